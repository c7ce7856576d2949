// Dictionary and counterparty loaders on both engines: filters, progress, abort, sort order.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXProgress.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/RunMode.h"
#include "reports/data/KontrBuf.h"
#include "reports/data/ParamBuf.h"
#include "reports/data/Slowniki.h"
#include "tests/support/TestDatabase.h"

namespace {

// Fixture run once per database engine; each test gets a fresh TDmORXWDWykazy bound to that
// engine's test database, with the user marked absent for the whole test.
class Slowniki : public kvtest::EngineTest {
protected:
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    vcl::SetUserPresent(false);
    // Created after the base SetUp, so it is given the database the base has just prepared.
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, 0, Db(), 0);
  }
  void TearDown() override {
    // Undoes the SetUserPresent(false) from SetUp.
    vcl::SetUserPresent(true);
    // Released before the base TearDown, so the data module is gone before its database is.
    wykazy.reset();
    kvtest::EngineTest::TearDown();
  }
  // True only for the PostgreSQL instance; used where the schema needs an engine-specific change.
  bool Pg() const { return GetParam() == kvtest::Engine::PostgreSQL; }

  // n rows "(i, 'prefix i')" for i = 1..n, inserted in reverse order.
  void Wiersze(const std::string& tabela, const std::string& kolumny, int n, const std::string& reszta = "") {
    // One multi-row INSERT: for n = 3 the values part is (3, 'N3'),(2, 'N2'),(1, 'N1'). A loader
    // that returns rows by id therefore proves it sorts rather than keeping table order. kolumny
    // must name the id and name columns first, and reszta, if given, is pasted after the name and
    // must start with a comma.
    std::string sql = "INSERT INTO " + tabela + " (" + kolumny + ") VALUES ";
    for (int i = n; i >= 1; --i)
      sql += "(" + std::to_string(i) + ", 'N" + std::to_string(i) + "'" + reszta + ")" + (i > 1 ? "," : "");
    Exec(sql);
  }

  // Runs f inside a window-less progress window; przerwij: the user has asked to stop.
  template <class F>
  TFmORXProgress* WOknie(bool przerwij, F f) {
    // The stop request is made before f runs, so the loader finds it pending at its first abort
    // check.
    TFmORXProgress::Pokaz(nullptr, [&](TFmORXProgress* p) {
      if (przerwij) p->Przerwij();
      f(p);
      // Captured only when f returns; if f throws, as it does on an abort, linia1 and linia2 keep
      // the values of the previous call.
      linia1 = p->Tekst(1);
      linia2 = p->Tekst(2);
    }, true, -1, false);
    // Always null; callers use the captured lines, not the result.
    return nullptr;
  }

  // Data module the loaders read through; recreated for every test.
  std::unique_ptr<TDmORXWDWykazy> wykazy;
  AnsiString linia1, linia2;
};

// 150 rows in reverse id order. The loader returns 1, holds every row sorted by id, and treats an
// empty id set like no set. With a window it shows its row count after the 100th row scanned,
// whether or not that row passed the filter.
TEST_P(Slowniki, WarehouseFilterCountsEveryRowAndShowsTheCount) {
  Wiersze("Magazyn", "MagId, Nazwa", 150);
  MagBuf buf;
  TMacSetOfIntegers pusty, jeden;
  jeden.Add(3);
  EXPECT_EQ(buf.Wczytaj(wykazy.get(), nullptr, nullptr), 1);
  EXPECT_EQ(buf.GetIlosc(), 150);
  EXPECT_EQ(buf.Rek(0)->MagId, 1);  // sorted by id
  EXPECT_EQ(buf.Rek(149)->MagId, 150);
  buf.Wczytaj(wykazy.get(), &pusty, nullptr);
  EXPECT_EQ(buf.GetIlosc(), 150);  // an empty set means all
  WOknie(false, [&](TFmORXProgress* p) { buf.Wczytaj(wykazy.get(), &jeden, p); });
  ASSERT_EQ(buf.GetIlosc(), 1);
  EXPECT_EQ(buf.Rek(0)->Nazwa, "N3");
  EXPECT_EQ(linia1, "Wczytywanie danych do raportu");
  EXPECT_EQ(linia2, "100");  // rows not added are counted too
}

// The stop request is checked only when the 100th row is reached. 99 rows load fully and show no
// count; 101 rows stop with EAbort after the 100th; a load without a window ignores the request
// and reads all 101.
TEST_P(Slowniki, AbortIsAskedAtTheHundredthRowOnly) {
  Wiersze("Kategoria", "KatId, Nazwa", 99);
  KatBuf buf;
  WOknie(true, [&](TFmORXProgress* p) { EXPECT_EQ(buf.Wczytaj(wykazy.get(), nullptr, p), 1); });
  EXPECT_EQ(buf.GetIlosc(), 99);
  EXPECT_EQ(linia2, "");  // 99 rows: no count shown, no question asked
  Exec("INSERT INTO Kategoria (KatId, Nazwa) VALUES (100, 'N100'), (101, 'N101')");
  EXPECT_THROW(WOknie(true, [&](TFmORXProgress* p) { buf.Wczytaj(wykazy.get(), nullptr, p); }), EAbort);
  // Rows read before the abort stay in the buffer: 100 of 101.
  EXPECT_EQ(buf.GetIlosc(), 100);
  // Without a window a load cannot be aborted.
  EXPECT_EQ(buf.Wczytaj(wykazy.get(), nullptr, nullptr), 1);
  EXPECT_EQ(buf.GetIlosc(), 101);
}

// Rates come back highest first whatever the insert order; the name of 2300 is "23" and that of -1
// is "ZW". This loader takes no id set, only the progress window.
TEST_P(Slowniki, VatRatesHighestFirstWithTheirNames) {
  Exec("INSERT INTO Vat (Stawka) VALUES (800), (2300), (0), (-1), (500)");
  StVatBuf buf;
  WOknie(false, [&](TFmORXProgress* p) { buf.Wczytaj(wykazy.get(), p); });
  ASSERT_EQ(buf.GetIlosc(), 5);
  EXPECT_EQ(linia1, "Wczytywanie stawek VAT");
  const int kody[] = {2300, 800, 500, 0, -1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(buf.Rek(i)->Stawka, kody[i]);
  EXPECT_EQ(buf.Rek(0)->Nazwa, "23");
  EXPECT_EQ(buf.Rek(4)->Nazwa, "ZW");
}

TEST_P(Slowniki, AssortmentParam1IsTruncatedAndOptional) {
  // On PostgreSQL the column is switched to numeric(10,2) so the fractional values below are
  // stored as written.
  if (Pg()) Exec("ALTER TABLE Asort ALTER COLUMN Param1 TYPE numeric(10,2)");
  Exec("INSERT INTO Asort (AsId, Nazwa, Param1) VALUES (1, 'A', 12.7), (2, 'B', -1.5), (3, 'C', NULL)");
  AsBuf buf;
  buf.Wczytaj(wykazy.get(), nullptr);
  ASSERT_EQ(buf.GetIlosc(), 3);
  // Truncation toward zero: 12.7 gives 12, -1.5 gives -1, and NULL gives 0.
  EXPECT_EQ(buf.Rek(0)->Param1, 12);
  EXPECT_EQ(buf.Rek(1)->Param1, -1);
  EXPECT_EQ(buf.Rek(2)->Param1, 0);
  // With the column gone the loader still succeeds and leaves Param1 at 0.
  Exec("ALTER TABLE Asort DROP COLUMN Param1");
  buf.Wczytaj(wykazy.get(), nullptr);
  ASSERT_EQ(buf.GetIlosc(), 3);
  EXPECT_EQ(buf.Rek(0)->Param1, 0);
}

// Passing true keeps registers of Rodzaj 1 and 3 only, so K2 (2) and K4 (0) drop; false keeps all
// four.
TEST_P(Slowniki, RegistersOfKindsOneAndThreeAndArticles) {
  Exec("INSERT INTO Kasa (KasaId, Nazwa, Rodzaj) VALUES (1, 'K1', 1), (2, 'K2', 2), (3, 'K3', 3), (4, 'K4', 0)");
  KasaBuf kasy;
  kasy.Wczytaj(wykazy.get(), nullptr, true);
  ASSERT_EQ(kasy.GetIlosc(), 2);
  EXPECT_EQ(kasy.Rek(0)->KasaId, 1);
  EXPECT_EQ(kasy.Rek(1)->KasaId, 3);
  kasy.Wczytaj(wykazy.get(), nullptr, false);
  EXPECT_EQ(kasy.GetIlosc(), 4);

  // Ala has both the lower id and the first name, so it leads under either order; Sortuj(1, -1) is
  // then expected to put Łopata second.
  Exec("INSERT INTO Artykul (ArtId, ArtNazwa) VALUES (5, 'Łopata'), (2, 'Ala')");
  ArtBuf art;
  art.Wczytaj(wykazy.get(), nullptr);
  ASSERT_EQ(art.GetIlosc(), 2);
  EXPECT_EQ(art.Rek(0)->ArtNazwa, "Ala");
  art.Sortuj(1, -1);
  EXPECT_EQ(art.Rek(1)->ArtNazwa, "Łopata");
}

// Ids 7 and 2 of three units are loaded, and under sort key 1 the first record is id 2.
TEST_P(Slowniki, UnitsAndTheirPrecision) {
  Exec("INSERT INTO JM (JMId, Nazwa, Precyzja) VALUES (7, 'kg', 3), (2, 'szt', 0), (9, 'l', 2)");
  JMBuf buf;
  TMacSetOfIntegers ids;
  ids.Add(7);
  ids.Add(2);
  WOknie(false, [&](TFmORXProgress* p) { EXPECT_EQ(buf.Wczytaj(wykazy.get(), &ids, p), 1); });
  EXPECT_EQ(linia1, "Wczytywanie danych o jednostkach miary");
  ASSERT_EQ(buf.GetIlosc(), 2);
  EXPECT_EQ(buf.KluczSortowania, 1);
  EXPECT_EQ(static_cast<JMRec*>(buf[0])->JMId, 2);
  EXPECT_EQ(buf.GetPrecyzja(2), 0);
  EXPECT_EQ(buf.GetPrecyzja(9), 3);  // not loaded
}

// An empty parameter table still returns 1. Parameters are expected in ParId order, so Kolor (4)
// sits at index 1 after Rozmiar (1). Each one's values follow KolejnoscListy, so Kolor's first
// value is 3, listed first.
TEST_P(Slowniki, ParametersWithTheirValuesInListOrder) {
  ParamBuf buf;
  EXPECT_EQ(buf.Wczytaj(wykazy.get(), nullptr), 1);  // no parameters
  EXPECT_EQ(buf.GetIlosc(), 0);
  Exec("INSERT INTO Parametr (ParId, Nazwa) VALUES (4, 'Kolor'), (1, 'Rozmiar')");
  Exec("INSERT INTO ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) VALUES "
       "(4, 7, 2, 'zielony'), (4, 3, 1, ''), (4, 9, 3, 'czerwony'), (1, 1, 1, 'XL')");
  buf.Wczytaj(wykazy.get(), nullptr);
  ASSERT_EQ(buf.GetIlosc(), 2);
  ParamRec* kolor = nullptr;
  ASSERT_TRUE(buf.PobierzWsk(1, kolor));
  EXPECT_EQ(kolor->ParId, 4);
  ASSERT_EQ(kolor->Wartosci.GetIlosc(), 3);
  EXPECT_EQ(static_cast<ParamWartRec*>(kolor->Wartosci[0])->Wartosc, 3);
  EXPECT_EQ(kolor->PobierzTekstWartosci(7), "zielony");
  EXPECT_EQ(kolor->PobierzTekstWartosci(3), "3");  // empty text: the number
  EXPECT_EQ(kolor->PobierzTekstWartosci(8), "");   // not in the list
  // After copy assignment the copy's Kolor still holds its three values.
  ParamBuf kopia;
  kopia = buf;
  ASSERT_TRUE(kopia.PobierzWsk(1, kolor));
  EXPECT_EQ(kolor->Wartosci.GetIlosc(), 3);
}

// Runs every TEST_P of this fixture once per engine.
KV_INSTANTIATE_BOTH_ENGINES(Slowniki);

// ---- counterparties ----

class Kontrahenci : public Slowniki {
protected:
  // Inserts one counterparty with Skrot S<id>, Dostawca 1, Odbiorca 0 and RabatDost 2.5. Only
  // karta has its quotes doubled. nazwa and zmiana go in as written, so zmiana must already be a
  // SQL literal such as NULL or a quoted timestamp.
  void Kontr(int id, const std::string& nazwa, int producent = 0, const std::string& karta = "",
             const std::string& zmiana = "NULL") {
    std::string k;
    // Each ' becomes '', so O'Brien is stored as O'Brien.
    for (char c : karta) k += c == '\'' ? std::string("''") : std::string(1, c);
    Exec("INSERT INTO Kontrahent (KontrId, Nazwa, Skrot, Producent, Dostawca, Odbiorca, KodKarty, RabatDost, Zmiana) "
         "VALUES (" + std::to_string(id) + ", '" + nazwa + "', 'S" + std::to_string(id) + "', " +
         std::to_string(producent) + ", 1, 0, '" + k + "', 2.5, " + zmiana + ")");
  }
};

// Parts of the condition are joined with \n\r. A set of 50 ids gives no condition at all, while 49
// still give an in-list, and a null set also gives no condition.
TEST(KontrBufWarunek, ConditionLineOfTheLoader) {
  TMacSetOfIntegers ids, duzo, prawie;
  ids.Add(3);
  ids.Add(7);
  for (int i = 1; i <= 50; ++i) duzo.Add(i);
  for (int i = 1; i <= 49; ++i) prawie.Add(i);
  EXPECT_EQ(KontrBuf::WarunekWczytaj(&ids, true), "where Producent <> 0\n\rand KontrId in (3, 7) \n\r");
  EXPECT_EQ(KontrBuf::WarunekWczytaj(&ids, false), "where KontrId in (3, 7) \n\r");
  EXPECT_EQ(KontrBuf::WarunekWczytaj(&duzo, false), "");
  AnsiString w49 = KontrBuf::WarunekWczytaj(&prawie, false);
  EXPECT_EQ(w49.Pos("where KontrId in (1, 2, "), 1);
  EXPECT_NE(w49.Pos(", 48, 49) \n\r"), 0);
  EXPECT_EQ(KontrBuf::WarunekWczytaj(nullptr, false), "");
}

// Three records with ids 3, 2, 1 added in that order. Key -1 leaves insertion order, key 7 orders
// by KontrId, and keys 11 and 0 compare these two different records as equal.
TEST(KontrBufPorownaj, KeysAndDirections) {
  KontrBuf buf;
  KontrRec r;
  const char* nazwy[] = {"Beta", "ąbc", "Alfa"};
  for (int i = 0; i < 3; ++i) {
    r.KontrId = 3 - i;
    r.Nazwa = nazwy[i];
    buf.Dodaj(r);
  }
  buf.Sortuj(-1, -1);
  EXPECT_EQ(buf.Rek(0)->Nazwa, "Beta");
  EXPECT_EQ(buf.Rek(2)->Nazwa, "Alfa");
  buf.Sortuj(7, -1);
  EXPECT_EQ(buf.Rek(0)->KontrId, 1);
  EXPECT_EQ(buf.Porownaj(11, buf[0], buf[1]), 0);
  EXPECT_EQ(buf.Porownaj(0, buf[0], buf[1]), 0);
  // GetKontrahent walks the records whatever their order.
  buf.Sortuj(1, -1);
  EXPECT_EQ(buf.GetKontrahent(2)->Nazwa, "ąbc");
  // A missing id raises Exception instead of returning null.
  try {
    buf.GetKontrahent(99);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(AnsiString(e.Message), "Kontrahent o podanym KontrId nie został znaleziony");
  }
}

// 120 counterparties, of which the odd ids are producers. The set {3, 4, 7} with producers only
// gives 3 and 7. 50 ids pass the filter without an SQL condition and still yield exactly those 50,
// and an empty set loads all 120.
TEST_P(Kontrahenci, ProducersAndIdSetsInSqlOrInMemory) {
  for (int i = 1; i <= 120; ++i) Kontr(i, "K" + std::to_string(i), i % 2);
  KontrBuf buf;
  TMacSetOfIntegers ids, duzo;
  ids.Add(3);
  ids.Add(4);
  ids.Add(7);
  for (int i = 1; i <= 100; i += 2) duzo.Add(i);  // 50 ids
  EXPECT_TRUE(buf.Wczytaj(wykazy.get(), &ids, nullptr, true));
  ASSERT_EQ(buf.GetIlosc(), 2);
  EXPECT_EQ(buf.Rek(0)->KontrId, 3);
  EXPECT_EQ(buf.Rek(1)->Producent, 1);
  EXPECT_DOUBLE_EQ(buf.Rek(1)->RabatDost, 2.5);
  EXPECT_TRUE(buf.Wczytaj(wykazy.get(), &duzo, nullptr, false));
  EXPECT_EQ(buf.GetIlosc(), 50);
  TMacSetOfIntegers pusty;
  EXPECT_TRUE(buf.Wczytaj(wykazy.get(), &pusty, nullptr, false));
  EXPECT_EQ(buf.GetIlosc(), 120);
}

// A stop pending in the window ends the load at the 100th row with false instead of EAbort,
// leaving those rows unsorted.
TEST_P(Kontrahenci, AbortGivesFalseAndKeepsTheRowsRead) {
  for (int i = 1; i <= 150; ++i) Kontr(i, "K" + std::to_string(i));
  KontrBuf buf;
  bool wynik = true;
  WOknie(true, [&](TFmORXProgress* p) { wynik = buf.Wczytaj(wykazy.get(), nullptr, p, false); });
  EXPECT_FALSE(wynik);
  EXPECT_EQ(buf.GetIlosc(), 100);
  EXPECT_EQ(buf.KluczSortowania, -1);  // not sorted
  // With Sklep gone the single loader fails after it has already set KontrId.
  Exec("DROP TABLE Sklep");
  KontrRec r;
  EXPECT_FALSE(WczytajKontrahenta(wykazy.get(), 5, r));  // a database error: false
  EXPECT_EQ(r.KontrId, 5);                                // filled as far as it got
}

// WczytajSklepy loads only counterparties with a Sklep row, id 2 here, with a NULL MagId read as
// -1. WczytajZmienione then takes rows changed after its date. From 1 Feb it replaces id 2 in
// place, appends id 3 and skips id 1; from date zero it adds id 1 too.
TEST_P(Kontrahenci, ChangedSinceADateOverwritesAndAdds) {
  Kontr(1, "Stary", 0, "", "'2026-01-01 10:00:00'");
  Kontr(2, "Sklep", 0, "", "'2026-03-01 10:00:00'");
  Exec("INSERT INTO Sklep (SklepId, NrSklepu, KolejnyWDniuBO, Rola) VALUES (2, 12, 0, 0)");
  KontrBuf buf;
  ASSERT_TRUE(buf.WczytajSklepy(wykazy.get(), nullptr, nullptr));
  ASSERT_EQ(buf.GetIlosc(), 1);
  EXPECT_EQ(buf.Rek(0)->NrSklepu, 12);
  EXPECT_EQ(buf.Rek(0)->MagId, -1);  // null warehouse
  Kontr(3, "Nowy", 0, "", "'2026-03-02 08:00:00'");
  ASSERT_TRUE(buf.WczytajZmienione(wykazy.get(), nullptr, nullptr, TDateTime(2026, 2, 1)));
  ASSERT_EQ(buf.GetIlosc(), 2);
  EXPECT_EQ(buf.Rek(0)->KontrId, 2);
  EXPECT_EQ(buf.Rek(0)->NrSklepu, -1);  // overwritten with the plain counterparty
  EXPECT_EQ(buf.Rek(1)->Nazwa, "Nowy");
  ASSERT_TRUE(buf.WczytajZmienione(wykazy.get(), nullptr, nullptr, TDateTime(0.0)));
  EXPECT_EQ(buf.GetIlosc(), 3);
}

TEST_P(Kontrahenci, SingleCounterpartyByIdAndByCardCode) {
  // Card code with a quote, stored doubled by Kontr.
  Kontr(5, "Piekarnia", 0, "O'Brien");
  Kontr(6, "Inny", 0, "K6");
  Exec("INSERT INTO Sklep (SklepId, NrSklepu, KolejnyWDniuBO, Rola) VALUES (5, 31, 0, 0), (8, 44, 0, 0)");
  KontrRec r;
  ASSERT_TRUE(WczytajKontrahentaPoKodzieKarty(wykazy.get(), "O'Brien", r));
  EXPECT_EQ(r.KontrId, 5);
  EXPECT_EQ(r.NrSklepu, 31);
  EXPECT_DOUBLE_EQ(r.RabatDost, 0);  // not read by the single loaders
  // No match still returns true, and the record is reset, so KontrId falls from 5 to 0.
  ASSERT_TRUE(WczytajKontrahentaPoKodzieKarty(wykazy.get(), "x' OR '1'='1", r));
  EXPECT_EQ(r.KontrId, 0);  // the text is a value, never SQL
  r.Nazwa = "zostaje";
  ASSERT_TRUE(WczytajKontrahenta(wykazy.get(), 8, r));  // a shop that is no counterparty
  // Nothing from Kontrahent overwrites Nazwa; only the shop fields are filled.
  EXPECT_EQ(r.Nazwa, "zostaje");
  EXPECT_EQ(r.NrSklepu, 44);
}

// Shop 3's users are read. The text is replaced by each one's Nazwisko, or Identyfikator when
// Nazwisko is empty, each followed by \n\r. The id set is replaced by their ids, so 77 is gone,
// and the buffer's one record is cleared.
TEST_P(Kontrahenci, UsersOfAShop) {
  Exec("INSERT INTO SklepUzytkownik (SklepId, SklepUzId, Identyfikator, Nazwisko, NrKasjera) VALUES "
       "(3, 1, 'jan', 'Kowalski', 1), (3, 2, 'ewa', '', 2), (4, 9, 'x', 'y', 3)");
  KontrBuf buf;
  KontrRec r;
  buf.Dodaj(r);
  TMacSetOfIntegers uz;
  uz.Add(77);
  AnsiString tekst = "stary";
  ASSERT_TRUE(buf.WczytajUzytkownikowSklepu(wykazy.get(), 3, &uz, nullptr, tekst));
  EXPECT_EQ(tekst, "Kowalski\n\rewa\n\r");
  EXPECT_EQ(uz.GetCount(), 2);
  EXPECT_TRUE(uz.Contains(2));
  EXPECT_EQ(buf.GetIlosc(), 0);
}

KV_INSTANTIATE_BOTH_ENGINES(Kontrahenci);

}  // namespace
