// The turnover row holder: which rows the accessors see, and regrouping by a goods parameter.
#include <gtest/gtest.h>

#include "reports/data/ObrMagGrupBuf.h"
#include "reports/data/ParamBuf.h"

namespace {

// Kod becomes "K" plus the id and WartPrzych twice the quantity; only a nonzero parId attaches a
// goods parameter, so parId 0 leaves the row without one.
ObrMagRec Wiersz(int towId, const char* nazwa, double ilosc, int parId = 0, int wartosc = 0) {
  ObrMagRec r;
  r.Klucz = towId;
  r.Nazwa = nazwa;
  r.Kod = AnsiString("K") + AnsiString(towId);
  r.IloscPrzych = ilosc;
  r.WartPrzych = ilosc * 2;
  r.CenaDet = 1;
  if (parId) {
    TowParamRec p;
    p.ParId = parId;
    p.Wartosc = wartosc;
    r.ParametryTowaru.Dodaj(p);
  }
  return r;
}

// Value 7 has the text "zielony" and value 12 has none, so its group has to be named by its
// number.
ParamRec Kolor() {
  ParamRec p;
  p.ParId = 4;
  ParamWartRec w;
  w.Wartosc = 7;
  w.Tekst = "zielony";
  p.Wartosci.Dodaj(w);
  w.Wartosc = 12;
  w.Tekst = "";
  p.Wartosci.Dodaj(w);
  return p;
}

ObrMagRec* Rek(const ObrMagGrupBuf& b, int i) {
  ObrMagRec* r = nullptr;
  b.PobierzWsk(i, r);
  return r;
}

TEST(ObrMagGrupBuf, RegroupsByParameterValueWithSums) {
  ObrMagGrupBuf b;
  b.Dodaj(Wiersz(1, "Jabłko", 3, 4, 7));
  b.Dodaj(Wiersz(2, "Banan", 5));
  b.Dodaj(Wiersz(3, "Gruszka", 2, 4, 7));
  ParamRec kolor = Kolor();
  // Rows 1 and 3 share value 7, so that group sums quantity 3 + 2 = 5 and CenaDet 1 + 1 = 2; row 2
  // has no value and lands in the Klucz -1 group.
  b.Grupuj(&kolor);
  EXPECT_TRUE(b.Przegrupowane);
  ASSERT_EQ(b.GetIlosc(), 2);
  EXPECT_EQ(Rek(b, 0)->Nazwa, "<nie przypisany>");
  EXPECT_EQ(Rek(b, 0)->Klucz, -1);
  EXPECT_EQ(Rek(b, 1)->Nazwa, "zielony");
  EXPECT_EQ(Rek(b, 1)->Klucz, 7);
  EXPECT_DOUBLE_EQ(Rek(b, 1)->IloscPrzych, 5);
  EXPECT_DOUBLE_EQ(Rek(b, 1)->CenaDet, 2);   // prices are summed too
  EXPECT_EQ(Rek(b, 1)->Kod, "K1");           // descriptive fields of the first member
  EXPECT_EQ(b.Glowne.Rek(0)->Nazwa, "Jabłko");  // main rows untouched

  // While regrouped, Dodaj goes to the main rows.
  b.Dodaj(Wiersz(4, "Śliwka", 1, 4, 12));
  // GetIlosc still counts the two groups, while GetBuf shows the four main rows.
  EXPECT_EQ(b.GetIlosc(), 2);
  EXPECT_EQ(b.GetBuf()->GetIlosc(), 4);
  b.Grupuj(&kolor);
  ASSERT_EQ(b.GetIlosc(), 3);
  EXPECT_EQ(Rek(b, 1)->Nazwa, "12");  // a value without text: its number

  ObrMagRec* przed = Rek(b, 0);
  EXPECT_FALSE(b.PobierzWsk(3, przed));
  EXPECT_EQ(przed, Rek(b, 0));  // untouched out of range

  // A null parameter drops both the groups and the flag, so the accessors see the main rows again.
  b.Grupuj(nullptr);
  EXPECT_FALSE(b.Przegrupowane);
  EXPECT_EQ(b.GetIlosc(), 4);
  EXPECT_EQ(b.WgParametru.GetIlosc(), 0);
}

TEST(ObrMagGrupBuf, CopyKeepsTheTargetsFlagAndEmptyRegrouping) {
  ObrMagGrupBuf a, b;
  a.Dodaj(Wiersz(1, "A", 1, 4, 7));
  ParamRec kolor = Kolor();
  a.Grupuj(&kolor);
  // Kopiuj takes the groups but leaves b's own flag false, so b's accessors see the one copied
  // main row.
  b.Kopiuj(a);
  EXPECT_FALSE(b.Przegrupowane);
  EXPECT_EQ(b.WgParametru.GetIlosc(), 1);
  EXPECT_EQ(b.GetIlosc(), 1);

  ObrMagGrupBuf pusty;
  pusty.Grupuj(&kolor);
  EXPECT_TRUE(pusty.Przegrupowane);
  EXPECT_EQ(pusty.GetIlosc(), 0);
  a.Czysc();
  EXPECT_FALSE(a.Przegrupowane);
  EXPECT_EQ(a.GetBuf()->GetIlosc(), 0);
}

}  // namespace
