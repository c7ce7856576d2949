// Current stock of the rows, the stock query, the day number and the kind-4 group rows.
#include <gtest/gtest.h>

#include "platform/suite/ORXWDWykazy.h"
#include "reports/turnover/core/RapObrMag.h"
#include "tests/support/TestDatabase.h"

namespace {

// Appends a row keyed only by the goods id, its other fields left at their defaults; rows keep the
// order of the calls, so Rek(i) is the i-th call.
void DodajWiersz(ObrMagBuf& buf, int towId) {
  ObrMagRec w;
  w.Klucz = towId;
  buf.Dodaj(w);
}

// The day number counts from 0 on January 1 and drops the time of day (2024-01-01 plus 0.7 is
// still 0); a leap year ends on 365, another year on 364.
TEST(DzienRoku, DaysFromTheFirstOfJanuary) {
  EXPECT_EQ(DzienRoku(EncodeDate(2024, 1, 1) + 0.7), 0);
  EXPECT_EQ(DzienRoku(EncodeDate(2023, 12, 31)), 364);
  EXPECT_EQ(DzienRoku(EncodeDate(2024, 12, 31)), 365);
}

TEST(UstawSqlStanow, GoodsAndWarehouseConditions) {
  TRapObrMag rap(nullptr);
  // With no rows and no warehouses chosen the query has no WHERE clause at all.
  EXPECT_EQ(rap.UstawSqlStanow(&rap.BufObrotow).str(), "SELECT * FROM Istw");
  DodajWiersz(rap.BufObrotow, 5);
  DodajWiersz(rap.BufObrotow, 7);
  rap.Magazyn.Add(1);
  rap.Magazyn.Add(2);
  EXPECT_EQ(rap.UstawSqlStanow(&rap.BufObrotow).str(), "SELECT * FROM Istw WHERE  TowId IN (5,7) AND  MagId IN (1,2)");
  // Rows 8 to 260 add 253 to the two already there; at that count the expected query lists no
  // goods either, and the cleared warehouse set leaves it bare.
  for (int i = 8; i < 261; ++i) DodajWiersz(rap.BufObrotow, i);  // 255 rows
  rap.Magazyn.Clear();
  EXPECT_EQ(rap.UstawSqlStanow(&rap.BufObrotow).str(), "SELECT * FROM Istw");
}

class StanyIGrupy : public kvtest::EngineTest {};

TEST_P(StanyIGrupy, StockOfTwoWarehousesAndTheLimitFilter) {
  // Goods 9 has stock but no row in the buffer, so nothing of it is read.
  Exec("INSERT INTO Istw (TowId, MagId, StanMag, CenaMag, StanMin, StanMax) VALUES "
       "(1, 1, 4, 2.555, 1, 10), (1, 2, 6, 1, 0, 5), (2, 1, 9.5, 1, 0, 0), (3, 1, 9, 1, 0, 0), "
       "(4, 1, 10, 1, 0, 0), (9, 1, 100, 1, 0, 0)");
  TDmORXWDWykazy wykazy(nullptr, nullptr, Db());
  TRapObrMag rap(&wykazy);
  for (int id : {1, 2, 3, 4}) DodajWiersz(rap.BufObrotow, id);
  rap.WczytajStanyTowarow(nullptr, &rap.BufObrotow);
  const ObrMagRec* w = rap.BufObrotow.Rek(0);
  EXPECT_DOUBLE_EQ(w->StanIlosc, 10);
  EXPECT_DOUBLE_EQ(w->StanWart, 10.22 + 6);  // 4 x 2.555 rounded to 10.22
  EXPECT_DOUBLE_EQ(w->StanMax, 15);
  EXPECT_EQ(w->Magazyny.GetIlosc(), 2);

  TRapObrMag rap2(&wykazy);
  for (int id : {1, 2, 3, 4}) DodajWiersz(rap2.BufObrotow, id);
  // The limit is checked against the quantity summed over warehouses: goods 1 reaches 10 only with
  // both its warehouses.
  rap2.CzyStanMin = true;
  rap2.StanMin = 10;
  rap2.WczytajStanyTowarow(nullptr, &rap2.BufObrotow);
  ASSERT_EQ(rap2.BufObrotow.GetIlosc(), 2);  // 9.5 and 9, neighbours, both go
  EXPECT_EQ(rap2.BufObrotow.Rek(0)->Klucz, 1);
  EXPECT_EQ(rap2.BufObrotow.Rek(1)->Klucz, 4);  // exactly 10 stays
}

TEST_P(StanyIGrupy, GroupRowsOfSalesOnTills) {
  TDmORXWDWykazy wykazy(nullptr, nullptr, Db());
  TRapObrMag rap(&wykazy);
  rap.RodzajRaportu = 4;
  // One report serves every call; each call rebuilds the group rows from the choice and the dates,
  // replacing those of the call before.
  auto klucze = [&](int wybor, const char* od, const char* do_) {
    rap.Wybor = wybor;
    rap.DataPocz = StrToDate(od);
    rap.DataKon = StrToDate(do_);
    rap.UtworzWierszeGrup();
    std::vector<int> k;
    for (int i = 0; i < rap.BufGrupSprzedazy.GetIlosc(); ++i) k.push_back(rap.BufGrupSprzedazy.Rek(i)->Klucz);
    return k;
  };
  // A day row's key is its whole day number: days a year apart never share a row.
  EXPECT_EQ(klucze(8, "2024-01-01", "2024-01-03"), (std::vector<int>{45292, 45293, 45294}));
  // A week row's key is the year times 100 plus the week number.
  EXPECT_EQ(klucze(9, "2024-01-01", "2024-01-14"), (std::vector<int>{202401, 202402}));
  EXPECT_EQ(rap.BufGrupSprzedazy.Rek(0)->Nazwa.str(), "2024 tyd.: 1");
  // 2024-12-30 to 2025-01-05 make up a single week, counted as week 1 of 2025.
  EXPECT_EQ(klucze(9, "2024-12-30", "2025-01-05"), std::vector<int>{202501});
  EXPECT_EQ(klucze(10, "2024-01-30", "2024-03-01"), (std::vector<int>{202401, 202402, 202403}));
  // Choice 3 makes no group rows.
  EXPECT_EQ(klucze(3, "2024-01-01", "2024-01-03"), std::vector<int>{});
  EXPECT_TRUE(rap.CzyWierszNiezerowy(rap.BufObrotow.GetIlosc()));  // past the last row
}

KV_INSTANTIATE_BOTH_ENGINES(StanyIGrupy);

}  // namespace
