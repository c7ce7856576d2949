// The shared goods buffer: its values read as the database's own fields read, on both engines.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXWDWykazy.h"
#include "tests/support/TestDatabase.h"

namespace {

// Columns of Towar that the buffer gives under the same name; texts first.
const char* const kKolumnyTowaru[] = {
    "Nazwa", "Skrot", "Kod", "Indeks1", "Indeks2", "Opis1", "Opis2", "Opis3", "Opis4", "NowoscOd",
    "NazwaWSI", "CKU", "KodCN", "KodSklepu", "KrajPochodzenia", "Lokalizacja",
    "TowId", "TypTowaru", "SledzPartii", "JMId", "AsId", "CenaEw", "CenaDet", "CenaHurt", "CenaNoc", "CenaDod",
    "Stawka", "Marza", "KatId", "IleWZgrzewce", "IleWCalosci", "CenaOtwarta", "Producent", "TermWazn", "Aktywny",
    "NowoscPrzez", "StatusZam", "ArtId",
};
const int kTekstowych = 16;

class ORXBuforTowarow : public kvtest::EngineTest {};

TEST_P(ORXBuforTowarow, EveryValueReadsAsTheDatabaseGivesIt) {
  // Whole and fractional numbers, nulls, empty and long texts with Polish letters, dates.
  Exec("insert into Towar (TowId, Nazwa, Skrot, Kod, Opis1, Stawka, CenaDet, CenaHurt, Marza, IleWZgrzewce, KatId, "
       "NowoscOd, NowoscPrzez, Aktywny) values (7, 'Źdźbło trawy żółtej, długa nazwa towaru', '', '0012', "
       "'Opis, który nie mieści się w krótkim napisie', 2300, 1.5, 22.9, 0.125, 6, null, '2024-03-01', 10, 1)");
  Exec("insert into Towar (TowId, Nazwa, CenaDet, IleWZgrzewce, Aktywny, NazwaWSI, CKU, KodCN, KodSklepu, "
       "KrajPochodzenia, Lokalizacja) values (3, 'Krótki', 10, 0.001, 0, ' Nazwa WSI ', '00012345', '0401 10', "
       "'S-3', 'Węgry', 'R1-P2')");
  Exec("insert into Towar (TowId, Nazwa) values (2147483000, 'Duży identyfikator')");
  // Negative and whole numbers, a negative zero, a long and a many-digit one, an empty name.
  Exec("insert into Towar (TowId, Nazwa, TypTowaru, CenaEw, CenaHurt, Marza, IleWCalosci, StatusZam) values "
       "(5, '', -3, 123456.789012, -0.0, -0.5, 9999999.999999, -2147483000)");
  TORXBuforTowarow bufor;
  bufor.Wczytaj(Db());
  ASSERT_EQ(bufor.GetIlosc(), 4);

  TKMQuery q(nullptr);
  Db()->PowiazQuery(&q);
  q.GetSQL()->Add("select * from Towar order by TowId");
  q.Open();
  int poz = 0;
  for (; !q.Eof(); q.Next(), ++poz) {
    int towId = 0;
    ASSERT_TRUE(bufor.ZablokujNaKolejnymTowarze(poz, towId));
    EXPECT_EQ(towId, q.FieldByName("TowId")->GetAsInteger());
    for (int k = 0; k < static_cast<int>(std::size(kKolumnyTowaru)); ++k) {
      SCOPED_TRACE(std::string(kKolumnyTowaru[k]) + " of " + std::to_string(towId));
      TMField* f = q.FieldByName(kKolumnyTowaru[k]);
      TORXPoleBufora* p = bufor.FieldByName(kKolumnyTowaru[k]);
      EXPECT_EQ(p->GetIsNull(), f->GetIsNull());
      EXPECT_EQ(p->GetAsString(), f->GetAsString());
      if (k < kTekstowych) continue;
      EXPECT_EQ(p->GetAsFloat(), f->GetAsFloat());
      EXPECT_EQ(p->GetAsInteger(), f->GetAsInteger());
    }
    EXPECT_EQ(bufor.FieldByName("NowoscOd")->GetAsDateTime().Val, q.FieldByName("NowoscOd")->GetAsDateTime().Val);
    bufor.Odblokuj();
  }
  q.Close();
  EXPECT_EQ(poz, 4);
  int towId = 0;
  EXPECT_FALSE(bufor.ZablokujNaKolejnymTowarze(4, towId));
  // Joined columns: null without a row to join.
  bufor.ZablokujNaTowarze(3);
  EXPECT_TRUE(bufor.FieldByName("JM")->GetIsNull());
  EXPECT_EQ(bufor.FieldByName("Kategoria")->GetAsString(), "");
  EXPECT_EQ(bufor.FieldByName("StanWMagCentr")->GetAsFloat(), 0.0);
  bufor.Odblokuj();
}

KV_INSTANTIATE_BOTH_ENGINES(ORXBuforTowarow);

TEST(ORXBuforTowarowDuzy, ManyGoodsFoundByIdAndPositionAndReloaded) {
  kvtest::TestDatabase tdb(kvtest::Engine::SQLite);
  // Ids 2, 4, ..., 5000: more goods than one block of the buffer holds.
  tdb.Exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 2500) "
           "insert into Towar (TowId, Nazwa, CenaDet) select 2 * i, 'Towar nr ' || i, i * 0.25 from n");
  TORXBuforTowarow bufor;
  EXPECT_EQ(bufor.GetCzasWczytania().Val, 0);
  bufor.Wczytaj(tdb.Db());
  EXPECT_NE(bufor.GetCzasWczytania().Val, 0);
  ASSERT_EQ(bufor.GetIlosc(), 2500);
  TORXPoleBufora* nazwa = bufor.FieldByName("Nazwa");
  TORXPoleBufora* cena = bufor.FieldByName("CenaDet");
  for (int i : {1, 1024, 1025, 2048, 2049, 2500}) {
    SCOPED_TRACE(i);
    int towId = 0;
    ASSERT_TRUE(bufor.ZablokujNaKolejnymTowarze(i - 1, towId));
    EXPECT_EQ(towId, 2 * i);
    EXPECT_EQ(nazwa->GetAsString(), "Towar nr " + std::to_string(i));
    bufor.Odblokuj();
    ASSERT_TRUE(bufor.ZablokujNaTowarze(2 * i));
    EXPECT_EQ(cena->GetAsFloat(), i * 0.25);
    bufor.Odblokuj();
    EXPECT_TRUE(bufor.CzyJestTowar(2 * i));
    EXPECT_FALSE(bufor.CzyJestTowar(2 * i - 1));
    EXPECT_THROW(bufor.ZablokujNaTowarze(2 * i + 1), EORXDBError);
  }
  EXPECT_FALSE(bufor.CzyJestTowar(0));
  EXPECT_FALSE(bufor.CzyJestTowar(5002));

  // A second load sees the changes; Czysc empties the buffer and forgets the load time.
  tdb.Exec("delete from Towar where TowId > 2000");
  tdb.Exec("update Towar set Nazwa = 'Zmieniony' where TowId = 2000");
  bufor.Wczytaj(tdb.Db());
  ASSERT_EQ(bufor.GetIlosc(), 1000);
  EXPECT_FALSE(bufor.CzyJestTowar(2002));
  bufor.ZablokujNaTowarze(2000);
  EXPECT_EQ(nazwa->GetAsString(), "Zmieniony");
  bufor.Odblokuj();
  bufor.Czysc();
  EXPECT_EQ(bufor.GetIlosc(), 0);
  EXPECT_EQ(bufor.GetCzasWczytania().Val, 0);
  EXPECT_FALSE(bufor.CzyJestTowar(2));
  EXPECT_THROW(nazwa->GetAsString(), EORXExceptionBase);
}

// The buffer as its readers ask for it: loaded by the first of them, kept while loaded (a goods
// item added since is not in it), loaded again after Czysc.
TEST(ORXBuforTowarowNaZadanie, LoadedByTheFirstReaderAndAgainOnlyOnceEmptied) {
  kvtest::TestDatabase tdb(kvtest::Engine::SQLite);
  tdb.Exec("insert into Towar (TowId, Nazwa) values (1, 'Pierwszy')");
  TDmORXWDWykazy wykazy(nullptr, nullptr, tdb.Db());
  EXPECT_FALSE(wykazy.GetBuforTowarow()->CzyWczytany());
  TORXBuforTowarow* bufor = wykazy.GetBuforTowarowWczytany();
  EXPECT_EQ(bufor, wykazy.GetBuforTowarow());
  EXPECT_TRUE(bufor->CzyWczytany());
  EXPECT_TRUE(bufor->CzyJestTowar(1));
  tdb.Exec("insert into Towar (TowId, Nazwa) values (2, 'Drugi')");
  EXPECT_FALSE(wykazy.GetBuforTowarowWczytany()->CzyJestTowar(2));
  bufor->Czysc();
  EXPECT_TRUE(wykazy.GetBuforTowarowWczytany()->CzyJestTowar(2));
  EXPECT_EQ(bufor->GetIlosc(), 2);
}

}  // namespace
