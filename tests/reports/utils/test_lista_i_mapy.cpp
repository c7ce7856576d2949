// Row list by id, two-level row map and int maps.
#include <gtest/gtest.h>

#include <map>

#include "reports/utils/MapaInt.h"
#include "reports/utils/RapListaIndeksowana.h"
#include "reports/utils/RapMapaDwupoziomowa.h"

namespace {

// Allocates a row on the heap. Once Dodaj accepts it, the list owns it.
TowarOpisRec* Rek(int id, const char* nazwa) {
  auto* r = new TowarOpisRec();
  r->Id = id;
  r->Nazwa = nazwa;
  return r;
}

// The list keeps insertion order and indexes rows by Id. It rejects a second row with an existing
// Id, a DodajNazwe for an existing Id, and a null row, so only three rows remain.
TEST(RapListaIndeksowana, KeepsOrderFindsByIdAndRefusesDuplicates) {
  TRapListaIndeksowana l;
  l.Dodaj(Rek(30, "c"));
  l.Dodaj(Rek(10, "a"));
  TowarOpisRec* dubel = Rek(30, "inny");
  l.Dodaj(dubel);  // refused: the caller keeps it
  l.DodajNazwe(20, "b");
  l.DodajNazwe(10, "nie");
  l.Dodaj(nullptr);
  ASSERT_EQ(l.GetIlosc(), 3);
  EXPECT_EQ(l.GetPozycja(0)->Nazwa, "c");
  EXPECT_EQ(l.GetPozycja(1)->Nazwa, "a");
  EXPECT_EQ(l.GetPozycja(2)->Nazwa, "b");
  EXPECT_EQ(l.Znajdz(30)->Nazwa, "c");
  EXPECT_EQ(l.Znajdz(10)->Nazwa, "a");
  EXPECT_EQ(l.Znajdz(99), nullptr);
  EXPECT_EQ(l.GetPozycja(-1), nullptr);
  EXPECT_EQ(l.GetPozycja(3), nullptr);
  // The refused duplicate still belongs to the test, so it is freed here. OdbudujIndeks rebuilds
  // the id index from the current rows, and a lookup must then give the same pointer as position
  // 2.
  delete dubel;
  l.OdbudujIndeks();
  EXPECT_EQ(l.Znajdz(20), l.GetPozycja(2));
  // Czysc empties both the rows and the id index.
  l.Czysc();
  EXPECT_EQ(l.GetIlosc(), 0);
  EXPECT_EQ(l.Znajdz(30), nullptr);
}

// Nothing is asserted here. The list must free the row together with its Parametry map when it is
// destroyed, or a leak checker reports them.
TEST(RapListaIndeksowana, FreesRowsWithTheirParameterMaps) {
  TRapListaIndeksowana l;  // leaks show under AddressSanitizer
  TowarOpisRec* r = Rek(1, "x");
  r->Parametry = new TMapaInt();
  r->Parametry->Ustaw(5, 1);
  l.Dodaj(r);
}

// Ustaw keeps the first record set for each (first id, second id) pair and ignores later ones. The
// map holds plain pointers, so rows on the stack are enough here.
TEST(RapMapaDwupoziomowa, FirstRecordPerPairStays) {
  TowarOpisRec a, b;
  TRapMapaDwupoziomowa m;
  m.Ustaw(1, 2, &a);
  m.Ustaw(1, 2, &b);
  m.Ustaw(1, 3, &b);
  EXPECT_EQ(m.Znajdz(1, 2), &a);
  EXPECT_EQ(m.Znajdz(1, 3), &b);
  EXPECT_EQ(m.Znajdz(1, 4), nullptr);
  EXPECT_EQ(m.Znajdz(7, 2), nullptr);
  m.Czysc();
  EXPECT_EQ(m.Znajdz(1, 2), nullptr);
}

// Nastepny walks the keys in ascending order, and only after Pierwszy. Before that, and after
// Czysc in the middle of a walk, it returns false.
TEST(MapaInt, WalksInKeyOrderAndSurvivesClear) {
  TMapaInt m;
  int k = 0, w = 0;
  EXPECT_FALSE(m.Nastepny(k, w));  // no walk started: nothing
  m.Ustaw(5, 1);
  m.Ustaw(2, 7);
  m.Pierwszy();
  ASSERT_TRUE(m.Nastepny(k, w));
  EXPECT_EQ(k, 2);
  EXPECT_EQ(w, 7);
  ASSERT_TRUE(m.Nastepny(k, w));
  EXPECT_EQ(k, 5);
  EXPECT_EQ(w, 1);
  EXPECT_FALSE(m.Nastepny(k, w));
  EXPECT_TRUE(m.Znajdz(5, w));
  EXPECT_EQ(w, 1);
  w = 42;
  // On a miss Znajdz leaves the output value untouched.
  EXPECT_FALSE(m.Znajdz(3, w));
  EXPECT_EQ(w, 42);
  m.Pierwszy();
  m.Czysc();
  EXPECT_FALSE(m.Nastepny(k, w));  // a cleared map ends the walk safely
}

// For a missing key PobierzZMapyInt returns the fixed value -1215752191. UstawWMapieInt overwrites
// an existing entry.
TEST(MapaInt, PlainMapAbsentValue) {
  std::map<int, int> m;
  EXPECT_EQ(PobierzZMapyInt(m, 1), -1215752191);
  UstawWMapieInt(m, 1, 4);
  UstawWMapieInt(m, 1, 5);
  EXPECT_EQ(PobierzZMapyInt(m, 1), 5);
  EXPECT_EQ(PobierzZMapyInt(m, 2), -1215752191);
  CzyscMapeInt(m);
  EXPECT_TRUE(m.empty());
}

}  // namespace
