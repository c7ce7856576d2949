// Goods-field accessors over the shared goods buffer, and the name and warehouse loaders, on
// SQLite and PostgreSQL.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <thread>

#include "platform/brk/MConfig.h"
#include "platform/brk/MacIntegerIndex.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/utils/NazwyIMagazyny.h"
#include "reports/utils/PolaTowaru.h"
#include "reports/utils/RapListaIndeksowana.h"
#include "tests/support/TestDatabase.h"

namespace {

TMacSetOfIntegers Zbior(std::initializer_list<int> v) {
  TMacSetOfIntegers z;
  for (int x : v) z.Add(x);
  return z;
}

// Runs on both engines. Seeds two goods items: 100 with every field set, and 101 with NULL
// category and article, rate -1 and type 2. Adds stock, warehouses, tills and shop tills, then
// loads the shared goods buffer that the accessors read.
class TowaryINazwy : public kvtest::EngineTest {
protected:
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    Exec("insert into JM (JMId, Nazwa, Precyzja) values (3, 'szt', 0)");
    Exec("insert into Asort (AsId, Nazwa) values (1, 'Nabiał'), (2, 'Pieczywo'), (3, 'Napoje')");
    Exec("insert into Kategoria (KatId, Nazwa) values (5, 'Świeże')");
    Exec("insert into Artykul (ArtId, ArtNazwa) values (7, 'Mleko UHT')");
    Exec("insert into Kontrahent (KontrId, Nazwa, Producent) values (9, 'Mleczarnia', 1), (10, 'Hurtownia', 0),"
         " (11, 'Piekarnia', 1)");
    Exec("insert into Towar (TowId, Nazwa, Skrot, Kod, Indeks1, Indeks2, TypTowaru, SledzPartii, JMId, AsId, KatId,"
         " ArtId, Producent, Stawka, CenaEw, Aktywny, Opis1, Opis2, Opis3, Opis4) values"
         " (100, 'Mleko 2%', 'Mleko', '590001', 'I1', 'I2', 0, 0, 3, 1, 5, 7, 9, 800, 2.345, 1, 'a', 'b', 'c', 'd'),"
         " (101, 'Chleb', 'Chl', '590002', '', '', 2, 0, 3, 2, NULL, NULL, 11, -1, 3.5, 0, '', '', '', '')");
    // Item 100's stock across warehouses 1 and 2 is 4.5 + 1.25 = 5.75, which ptIlosc reads as a
    // double below.
    Exec("insert into Istw (TowId, MagId, StanMag, CenaMag) values (100, 1, 4.5, 2), (100, 2, 1.25, 2)");
    Exec("insert into Magazyn (MagId, Nazwa) values (1, 'Główny'), (2, 'Sklep'), (4, 'Hala'), (5, 'Rampa')");
    Exec("insert into Kasa (KasaId, Nazwa, Rodzaj) values (1, 'Kasa A', 1), (2, 'Kasa B', 3)");
    Exec("insert into SklepKasa (SklepId, SklepKasaId, Nazwa) values (8, 1, 'Kasa sklepu'), (9, 1, 'Inny sklep')");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db());
    wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  }
  // wykazy is reset first, while the database it was built on still exists.
  void TearDown() override {
    wykazy.reset();
    kvtest::EngineTest::TearDown();
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

TEST_P(TowaryINazwy, EveryAttributeThroughItsAccessor) {
  struct Przypadek {
    int pole;
    const char* tekst;
    int liczba;
    double zmienna;
  };
  // Each row gives what the text, int and double accessors return for item 100. Rate 800 reads as
  // "8" and as 800, CenaEw 2.345 reads as text "2.35", and ids give empty text but a number. The
  // codes 23 and -1 give empty text and zeros.
  const Przypadek kPrzypadki[] = {
      {ptNazwa, "Mleko 2%", 0, 0},      {ptKod, "590001", 0, 0},        {ptIndeks2, "I2", 0, 0},
      {ptIndeks1, "I1", 0, 0},          {ptSkrot, "Mleko", 0, 0},       {ptJM, "szt", 0, 0},
      {ptStawka, "8", 800, 800},        {ptAsortyment, "Nabiał", 0, 0}, {ptAsId, "", 1, 1},
      {ptKategoria, "Świeże", 0, 0},    {ptKatId, "", 5, 5},            {ptCenaEw, "2.35", 0, 2.345},
      {ptProducent, "", 9, 9},          {ptOpis1, "a", 0, 0},           {ptOpis4, "d", 0, 0},
      {ptArtykul, "Mleko UHT", 0, 0},   {ptArtId, "", 7, 7},            {ptNazwaProducenta, "Mleczarnia", 0, 0},
      {ptIlosc, "", 0, 5.75},           {ptAktywny, "1", 1, 1},         {ptJMId, "3", 3, 3},
      {23, "", 0, 0},                   {-1, "", 0, 0},
  };
  for (const Przypadek& p : kPrzypadki) {
    SCOPED_TRACE(p.pole);
    EXPECT_EQ(PobierzPoleTowaruTekst(wykazy.get(), 100, p.pole), AnsiString(p.tekst));
    EXPECT_EQ(PobierzPoleTowaruInt(wykazy.get(), 100, p.pole), p.liczba);
    EXPECT_DOUBLE_EQ(PobierzPoleTowaruDouble(wykazy.get(), 100, p.pole), p.zmienna);
  }
  // Item 101 was inserted with TypTowaru 2.
  EXPECT_EQ(PobierzTypTowaru(wykazy.get(), 101), 2);
}

// Item 101's NULL KatId reads as empty text and 0, and its rate -1 reads as "ZW".
TEST_P(TowaryINazwy, ItemWithoutCategoryAndExemptRate) {
  EXPECT_EQ(PobierzPoleTowaruTekst(wykazy.get(), 101, ptKategoria), AnsiString());
  EXPECT_EQ(PobierzPoleTowaruInt(wykazy.get(), 101, ptKatId), 0);
  EXPECT_EQ(PobierzPoleTowaruDouble(wykazy.get(), 101, ptKatId), 0.0);
  EXPECT_EQ(PobierzPoleTowaruTekst(wykazy.get(), 101, ptStawka), AnsiString("ZW"));
  EXPECT_EQ(PobierzPoleTowaruInt(wykazy.get(), 101, ptStawka), -1);
}

// Reading unknown item 999 throws. Another thread can then lock the buffer on item 100 only if the
// failed read released its hold, and a normal read still works afterwards.
TEST_P(TowaryINazwy, BufferIsReleasedAfterAFailedRead) {
  EXPECT_THROW(PobierzPoleTowaruTekst(wykazy.get(), 999, ptNazwa), EORXDBError);
  // Another thread can lock the buffer: nothing is left held.
  bool zablokowano = false;
  std::thread t([&] {
    TORXBuforTowarow* b = wykazy->GetBuforTowarow();
    zablokowano = b->ZablokujNaTowarze(100);
    b->Odblokuj();
  });
  t.join();
  EXPECT_TRUE(zablokowano);
  EXPECT_EQ(PobierzPoleTowaruTekst(wykazy.get(), 100, ptNazwa), AnsiString("Mleko 2%"));
}

// A caller that has not loaded the shared goods buffer: the first read loads it.
TEST_P(TowaryINazwy, TheFirstReadLoadsTheSharedBufferTheCallerDidNotLoad) {
  // Built without WczytajWszystkieTowaryDoBufora, so the buffer starts unloaded.
  TDmORXWDWykazy niewczytane(nullptr, nullptr, Db());
  EXPECT_EQ(PobierzTypTowaru(&niewczytane, 101), 2);
  EXPECT_TRUE(niewczytane.GetBuforTowarow()->CzyWczytany());
  EXPECT_EQ(PobierzPoleTowaruTekst(&niewczytane, 100, ptNazwa), AnsiString("Mleko 2%"));
}

// A second ZnajdzLubDodajTowar for 100 returns the same record and adds no row. DodajTowar for
// unknown 999 throws and leaves the count at 1.
TEST_P(TowaryINazwy, RowListAddsAGoodsItemOnce) {
  TRapListaIndeksowana lista;
  TowarOpisRec* a = ZnajdzLubDodajTowar(lista, 100, wykazy.get());
  TowarOpisRec* b = ZnajdzLubDodajTowar(lista, 100, wykazy.get());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(lista.GetIlosc(), 1);
  EXPECT_EQ(a->Nazwa, AnsiString("Mleko 2%"));
  EXPECT_THROW(DodajTowar(lista, 999, wykazy.get()), EORXDBError);
  EXPECT_EQ(lista.GetIlosc(), 1);
}

// Chosen {1, 2, 3} minus skipped {2} leaves 1 and 3. An empty chosen set does not restrict, so the
// same two come back. A chosen set that is wholly skipped returns false and clears wynik, so the
// earlier "stare" entry goes too.
TEST_P(TowaryINazwy, NamesOfChosenEntitiesLessSkippedOnes) {
  TMacSetOfIntegers wybrane = Zbior({1, 2, 3}), pominiete = Zbior({2});
  TNazwyPozycji wynik;
  ASSERT_TRUE(WczytajNazwyPozycji(wykazy.get(), &pominiete, wynik, &wybrane, npAsortymenty));
  ASSERT_EQ(wynik.size(), 2u);
  std::map<int, AnsiString> m(wynik.begin(), wynik.end());
  EXPECT_EQ(m[1], AnsiString("Nabiał"));
  EXPECT_EQ(m[3], AnsiString("Napoje"));

  TMacSetOfIntegers puste;
  ASSERT_TRUE(WczytajNazwyPozycji(wykazy.get(), &pominiete, wynik, &puste, npAsortymenty));
  EXPECT_EQ(wynik.size(), 2u);

  TMacSetOfIntegers podzbior = Zbior({2});
  wynik.emplace_back(0, "stare");
  EXPECT_FALSE(WczytajNazwyPozycji(wykazy.get(), &pominiete, wynik, &podzbior, npAsortymenty));
  EXPECT_TRUE(wynik.empty());

  // Null sets mean no restriction. Producers are counterparties 9 and 11, whose Producent is 1.
  // Kind 6 is not handled and returns false.
  ASSERT_TRUE(WczytajNazwyPozycji(wykazy.get(), nullptr, wynik, nullptr, npProducenci));
  EXPECT_EQ(wynik.size(), 2u);  // counterparties marked as producers only
  ASSERT_TRUE(WczytajNazwyPozycji(wykazy.get(), nullptr, wynik, nullptr, npUzytkownicy));
  ASSERT_TRUE(WczytajNazwyPozycji(wykazy.get(), nullptr, wynik, nullptr, npArtykuly));
  EXPECT_EQ(wynik[0].second, AnsiString("Mleko UHT"));
  EXPECT_FALSE(WczytajNazwyPozycji(wykazy.get(), nullptr, wynik, nullptr, 6));
}

// SqlNazwPozycji leaves out the IN list for large sets (see the 255-id case below). Here only
// assortments 1 and 3 of the seeded 1, 2, 3 are odd, so getting two names shows the ids were
// applied to the rows read.
TEST_P(TowaryINazwy, LargeIdSetsAreAppliedWhileReading) {
  TMacSetOfIntegers wybrane;
  for (int i = 0; i < 300; ++i) wybrane.Add(i * 2 + 1);  // odd ids 1..599
  TNazwyPozycji wynik;
  ASSERT_TRUE(WczytajNazwyPozycji(wykazy.get(), nullptr, wynik, &wybrane, npAsortymenty));
  ASSERT_EQ(wynik.size(), 2u);
  EXPECT_EQ((std::map<int, AnsiString>(wynik.begin(), wynik.end()).count(2)), 0u);
}

// Kind 0 reads warehouses, limited to the given ids, and replaces the map's old contents (77 is
// gone). Kind 1 reads tills, and with shop 8 only that shop's tills. Kind 2 leaves the map empty,
// and a null map is accepted.
TEST_P(TowaryINazwy, WarehouseAndTillNames) {
  std::map<int, AnsiString> nazwy{{77, "stara"}};
  TMacSetOfIntegers ids = Zbior({2, 4});
  WczytajNazwyMagazynowKas(wykazy.get(), &nazwy, 0, &ids, 0);
  EXPECT_EQ(nazwy, (std::map<int, AnsiString>{{2, "Sklep"}, {4, "Hala"}}));
  WczytajNazwyMagazynowKas(wykazy.get(), &nazwy, 1, nullptr, 0);
  EXPECT_EQ(nazwy, (std::map<int, AnsiString>{{1, "Kasa A"}, {2, "Kasa B"}}));
  WczytajNazwyMagazynowKas(wykazy.get(), &nazwy, 1, nullptr, 8);
  EXPECT_EQ(nazwy, (std::map<int, AnsiString>{{1, "Kasa sklepu"}}));
  WczytajNazwyMagazynowKas(wykazy.get(), &nazwy, 2, nullptr, 0);
  EXPECT_TRUE(nazwy.empty());
  WczytajNazwyMagazynowKas(wykazy.get(), nullptr, 0, nullptr, 0);

  // WczytajIdWszystkichMagazynow replaces the set: 99 is dropped and the four warehouses are left.
  // WczytajMagazyny adds to the set: 99 is kept, giving five.
  TMacSetOfIntegers wszystkie = Zbior({99});
  WczytajIdWszystkichMagazynow(wykazy.get(), &wszystkie);
  EXPECT_EQ(wszystkie.GetCount(), 4);
  EXPECT_FALSE(wszystkie.Contains(99));
  TMacSetOfIntegers dodane = Zbior({99});
  WczytajMagazyny(wykazy.get(), &dodane);
  EXPECT_EQ(dodane.GetCount(), 5);
}

// Once user 1 is given warehouses 4 and 5, an empty choice becomes {4, 5} and {1, 4} is cut to
// {4}. A choice of {1}, with no permitted warehouse, throws.
TEST_P(TowaryINazwy, ChoiceLimitedToTheUsersWarehouses) {
  TMacSetOfIntegers wybor;
  // Parameter 68 off: nothing changes.
  OgraniczMagazynyDoUzytkownika(&wybor, wykazy.get());
  EXPECT_TRUE(wybor.IsEmpty());
  wykazy->Parametr(68, true)->SetAsInteger(1);
  // No warehouses assigned: not limited, also when empty.
  OgraniczMagazynyDoUzytkownika(&wybor, wykazy.get());
  EXPECT_TRUE(wybor.IsEmpty());

  Exec("insert into UzytkownikMagazyn (UzId, MagId) values (1, 4), (1, 5)");
  // Permissions are refreshed so that the new assignment rows are seen.
  Db()->OdswiezUprawnienia();
  OgraniczMagazynyDoUzytkownika(&wybor, wykazy.get());
  EXPECT_EQ(wybor.Values(), (std::vector<int>{4, 5}));
  TMacSetOfIntegers czesc = Zbior({1, 4});
  OgraniczMagazynyDoUzytkownika(&czesc, wykazy.get());
  EXPECT_EQ(czesc.Values(), (std::vector<int>{4}));
  TMacSetOfIntegers obcy = Zbior({1});
  try {
    OgraniczMagazynyDoUzytkownika(&obcy, wykazy.get());
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, AnsiString("Użytkownik nie posiada uprawnień do żadnego z wybranych magazynów."));
  }
  // A null choice is accepted.
  OgraniczMagazynyDoUzytkownika(nullptr, wykazy.get());
}

KV_INSTANTIATE_BOTH_ENGINES(TowaryINazwy);

// Kind 0 builds IN and NOT IN over Asort. Kind 3 with an empty chosen set keeps only the producer
// condition. Kind 5 with 255 ids drops the WHERE clause entirely, and kind 6 gives empty text.
TEST(NazwyPozycjiSql, InListsAndProducerCondition) {
  TMacSetOfIntegers brak = Zbior({1, 3}), pom = Zbior({2});
  EXPECT_EQ(SqlNazwPozycji(0, &brak, &pom),
            AnsiString("SELECT AsId AS Id, Nazwa FROM Asort  WHERE  AsId IN (1, 3) AND  AsId NOT IN (2)"));
  TMacSetOfIntegers pusty;
  EXPECT_EQ(SqlNazwPozycji(3, &pusty, nullptr),
            AnsiString("SELECT KontrId AS Id, Nazwa FROM Kontrahent  WHERE  Producent = 1 "));
  TMacSetOfIntegers duzy;
  for (int i = 1; i <= 255; ++i) duzy.Add(i);
  EXPECT_EQ(SqlNazwPozycji(5, &duzy, nullptr), AnsiString("SELECT MagId As Id, Nazwa From Magazyn "));
  EXPECT_EQ(SqlNazwPozycji(6, nullptr, nullptr), AnsiString());
}

// Counting starts at 0 on 1 January. 31 December is 365 in leap 2024 and 364 in 2023. 1 March 2023
// is 31 + 28 = 59, and the time of day does not change it.
TEST(NumerDnia, DaysSinceNewYear) {
  EXPECT_EQ(NumerDniaWRoku(EncodeDate(2024, 1, 1)), 0);
  EXPECT_EQ(NumerDniaWRoku(EncodeDate(2024, 12, 31)), 365);
  EXPECT_EQ(NumerDniaWRoku(EncodeDate(2023, 12, 31)), 364);
  EXPECT_EQ(NumerDniaWRoku(TDateTime(EncodeDate(2023, 3, 1).Val + 0.75)), 59);
}

// Rates are in hundredths of a percent, so 800 shows as 8 and 2300 as 23. With last argument 1 the
// previous rate from the index comes first, with 2 only the previous rate shows, and with 0 only
// the current one. An id missing from the index shows the current rate, id -1 gives empty text,
// and rate -1 gives "ZW".
TEST(OpisStawki, PreviousAndCurrentRate) {
  TMacIntegerIndex poprzednie;
  poprzednie.Add(5, 800);
  EXPECT_EQ(OpisStawkiVat(&poprzednie, 5, 2300, 1), AnsiString("8/23 %"));
  EXPECT_EQ(OpisStawkiVat(&poprzednie, 6, 2300, 1), AnsiString("23 %"));
  EXPECT_EQ(OpisStawkiVat(&poprzednie, 5, 2300, 2), AnsiString("8 %"));
  EXPECT_EQ(OpisStawkiVat(&poprzednie, 5, 2300, 0), AnsiString("23 %"));
  EXPECT_EQ(OpisStawkiVat(&poprzednie, -1, 2300, 1), AnsiString());
  EXPECT_EQ(OpisStawkiVat(nullptr, 5, -1, 1), AnsiString("ZW"));
}

}  // namespace
