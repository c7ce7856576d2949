// Stock on a day (kind 9): the stock of today against the stored stock, an earlier day against
// a computation of its own, the prices and values of the price kinds, the summary's zero rows,
// VAT rows and filters, and the positions query.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "platform/db/KMQuery.h"
#include "reports/data/DmPomBuf.h"
#include "reports/filter/UstawieniaWykazow.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/RapSklepBO.h"
#include "tests/reports/turnover/SklepStanow.h"

namespace {

using Stany = std::map<std::pair<int, int>, double>;  // (goods, warehouse) -> quantity

class StanyNaDzien : public kvtest::SklepStanow {
protected:
  Stany Zapytaj(const std::string& sql) {
    Stany s;
    TKMQuery q(nullptr);
    Db()->PowiazQuery(&q);
    q.GetSQL()->Add(sql.c_str());
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
      s[{q.GetField(0)->GetAsInteger(), q.GetField(1)->GetAsInteger()}] = q.GetField(2)->GetAsFloat();
    q.Close();
    return s;
  }
  static Stany ZRaportu(TRapObrMag& r) {
    Stany s;
    ObrMagRec* w = nullptr;
    for (int i = 0; i < r.DaneStanow->Wiersze.GetIlosc(); ++i) {
      r.DaneStanow->Wiersze.PobierzWsk(i, w);
      for (int m = 0; m < w->Magazyny.GetIlosc(); ++m)
        if (w->Magazyny.Rek(m)->StanIlosc != 0) s[{w->Klucz, w->Magazyny.Rek(m)->MagId}] = w->Magazyny.Rek(m)->StanIlosc;
    }
    return s;
  }
  static const ObrMagRec* Wiersz(TRapObrMag& r, int towId) {
    ObrMagRec* w = nullptr;
    for (int i = 0; i < r.DaneStanow->Wiersze.GetIlosc(); ++i)
      if (r.DaneStanow->Wiersze.PobierzWsk(i, w) && w->Klucz == towId) return w;
    return nullptr;
  }
};

// How the loading is chosen: value kinds plain and in the batches variant, the price kinds
// with the last price up to the day and the first after it, FIFO.
struct Wariant {
  const char* opis;
  int cenaIlWart;
  bool kontrolaFifo, cenaPoDacie;
};
const Wariant kWarianty[] = {
    {"warehouse values", 5, false, false}, {"warehouse values, FIFO control", 5, true, false},
    {"retail net", 7, false, false},       {"wholesale, last price", 1, false, false},
    {"wholesale, first price after", 1, false, true}, {"FIFO purchase prices", 6, false, false},
};

// The stock of every goods item and warehouse on the day, by every variant of the loading.
#define EXPECT_STANY_WARIANTOW(dzien, oczekiwane)                                     \
  for (const auto& c : kWarianty) {                                                  \
    SCOPED_TRACE(c.opis);                                                            \
    auto r = Raport(9, dzien, dzien, c.cenaIlWart);                                  \
    r->KontrolaWgFIFO = c.kontrolaFifo;                                              \
    r->NaDzienParam1 = c.cenaPoDacie;                                                \
    r->WczytajDane(nullptr);                                                         \
    EXPECT_EQ(ZRaportu(*r), oczekiwane);                                             \
  }

TEST_P(StanyNaDzien, TodaysStockIsTheStoredStock) {
  const Stany zapisane = Zapytaj("SELECT TowId, MagId, StanMag FROM Istw");
  EXPECT_STANY_WARIANTOW("2024-12-31", zapisane);
}

TEST_P(StanyNaDzien, EarlierDayMatchesThePositionsSinceTheOpeningBalance) {
  // Warehouse 1 counts from its opening balance of 2024-01-01; the inactive issue counts nowhere.
  const Stany oczekiwane = Zapytaj(
      "SELECT PD.TowId, D.MagId, SUM(PD.IloscPlus - PD.IloscMinus) FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId "
      "WHERE D.Aktywny <> 0 AND D.Data <= '2024-03-11' AND NOT (D.MagId = 1 AND D.Data < '2024-01-01') "
      "GROUP BY PD.TowId, D.MagId");
  ASSERT_EQ(oczekiwane.at({1, 1}), 12);
  EXPECT_STANY_WARIANTOW("2024-03-11", oczekiwane);
}

TEST_P(StanyNaDzien, PricesAndValuesOfThePriceKinds) {
  struct Przypadek {
    const char* opis;
    int cenaIlWart;
    bool cenaPoDacie;
    double ilosc, cena, wart, vat;
  };
  const Przypadek przypadki[] = {
      // purchase values of the positions: 50 + 120 + 70 in, 25 x 6 and the 21 returned out,
      // and warehouse 2's 5 x 6.20
      {"warehouse values", 5, false, 17, 5.88, 100, 23},
      // the book price of the last receipt up to the day (PZ/2 at 7)
      {"book price, last up to the day", 4, false, 17, 7, 119, 27.37},
      // no receipt after the day: the goods' own book price 4
      {"book price, first after the day", 4, true, 17, 4, 68, 15.64},
      {"wholesale", 1, false, 17, 9.84, 167.28, 31.28},
      // newest first over both warehouses: 7 x 7 (3 returned), 5 x 6.20, 5 x 6
      {"FIFO", 6, false, 17, 6.47, 110, 25.3},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    auto r = Raport(9, "2024-03-11", "2024-03-11", c.cenaIlWart);
    r->NaDzienParam1 = c.cenaPoDacie;
    r->WczytajDane(nullptr);
    const ObrMagRec* w = Wiersz(*r, 1);
    ASSERT_TRUE(w);
    EXPECT_DOUBLE_EQ(w->StanIlosc, c.ilosc);
    EXPECT_NEAR(w->StanCena, c.cena, 1e-9);
    EXPECT_NEAR(w->StanWart, c.wart, 1e-9);
    EXPECT_NEAR(w->StanVAT, c.vat, 1e-9);
  }
}

TEST_P(StanyNaDzien, ZeroStockRowsVatRowsAndTheStockFilter) {
  // Goods 1 is at -6 in warehouse 1 and at 4 in warehouse 2 on 2024-04-01; goods 2 at 6.
  auto r = Raport(9, "2024-04-01", "2024-04-01", 5);
  r->WczytajDane(nullptr);
  const ObrMagRec* w1 = Wiersz(*r, 1);
  ASSERT_TRUE(w1);
  EXPECT_DOUBLE_EQ(w1->StanIlosc, -2);
  const auto& s = r->DaneStanow->Sumy;
  EXPECT_DOUBLE_EQ(s[DaneStanowNaDzien::RazemIlosc], 4);
  // one row per rate of the VAT dictionary; the warehouse values are net, so the rate rows
  // add up to the rows' values
  EXPECT_EQ(r->StawkiVatStanow.GetIlosc(), 2);
  EXPECT_NEAR(r->SumaNettoStawek, s[DaneStanowNaDzien::RazemWart], 1e-9);
  EXPECT_NEAR(r->SumaVatStawek, s[DaneStanowNaDzien::RazemVat], 1e-9);

  // the stock filter compares the quantity only; a row equal to the limit stays
  auto f = Raport(9, "2024-04-01", "2024-04-01", 5);
  f->CzyStanMin = true;
  f->StanMin = 6;
  f->WczytajDane(nullptr);
  ASSERT_EQ(f->DaneStanow->Wiersze.GetIlosc(), 1);
  EXPECT_TRUE(Wiersz(*f, 2));

  // Warehouse 2 issues 8 of goods 2 at a higher warehouse price: on 2024-03-01 the goods is
  // at 8 and -8, its stock zero and its values -4 net and -0.32 VAT go to the zero totals.
  Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, PoziomCen, Opcja1, Opcja2) "
       "VALUES (30, 5, '2024-02-05', 1, 'WZ/9', 1, 2, 1, 0, 0)");
  Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, CenaMag, "
       "CenaPoRabacie, CenaDet, Wartosc, Netto) VALUES (30, 1, 2, 4, 0, 800, 0, 8, 3.5, 5, 5, -40, -40)");
  auto z = Raport(9, "2024-03-01", "2024-03-01", 5);
  z->WczytajDane(nullptr);
  const ObrMagRec* w2 = Wiersz(*z, 2);
  ASSERT_TRUE(w2);
  EXPECT_DOUBLE_EQ(w2->StanIlosc, 0);
  EXPECT_DOUBLE_EQ(w2->StanWart, 0);
  EXPECT_DOUBLE_EQ(w2->WartPrzych, 0);
  EXPECT_NEAR(z->DaneStanow->Sumy[DaneStanowNaDzien::ZeroweWart], -4, 1e-9);
  EXPECT_NEAR(z->DaneStanow->Sumy[DaneStanowNaDzien::ZeroweVat], -0.32, 1e-9);
  auto p = Raport(9, "2024-03-01", "2024-03-01", 5);
  p->PominZerowe = true;
  p->WczytajDane(nullptr);
  EXPECT_EQ(p->DaneStanow->Wiersze.GetIlosc(), 1);
  EXPECT_FALSE(Wiersz(*p, 2));
}

TEST_P(StanyNaDzien, ClosingStocktakingReplacesTheStock) {
  // A complete stocktaking of warehouse 1 on 2024-03-20 counts goods 1 at 3 and, in a second
  // position, 1 more; it closes the period.
  Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, PoziomCen, Opcja1, Opcja2) "
       "VALUES (31, 16, '2024-03-20', 1, 'REM/1', 1, 1, 1, 0, 1)");
  Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, CenaMag, "
       "CenaPoRabacie, CenaDet, Wartosc, Netto) VALUES (31, 1, 1, 3, 0, 2300, 3, 0, 6, 6, 10, 18, 18), "
       "(31, 2, 1, 3, 0, 2300, 1, 0, 6, 6, 10, 6, 6)");
  struct Przypadek {
    const char* opis;
    int cenaIlWart;
    bool kontrolaFifo;
  };
  const Przypadek przypadki[] = {{"warehouse values", 5, false}, {"batches variant", 5, true}, {"wholesale", 1, false}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    auto r = Raport(9, "2024-03-31", "2024-03-31", c.cenaIlWart);
    r->RemZamykaOkres = true;
    r->KontrolaWgFIFO = c.kontrolaFifo;
    TORXRapListaBO* lista = r->GetRejestrBO();
    lista->UtworzDomyslny();
    lista->GetDomyslny()->WczytajBezPostepu(&r->Magazyn, false, r->DataPocz, -1, false);
    r->WczytajDane(nullptr);
    const Stany s = ZRaportu(*r);
    EXPECT_EQ(s.at({1, 1}), 4);  // the count; nothing before it
    EXPECT_EQ(s.at({1, 2}), 4);  // warehouse 2 has no stocktaking: from its first position
    if (c.cenaIlWart == 5) {
      const ObrMagRec* w = Wiersz(*r, 1);
      ASSERT_TRUE(w);
      // warehouse 1 at the stocktaking's purchase values 18 + 6, warehouse 2 at 31 - 6.20
      EXPECT_NEAR(w->WartPrzych, 24 + 31 - 6.2, 1e-9);
    }
    // the query bounds warehouse 1 by its stocktaking
    TDmPomBuf dm(nullptr, {}, nullptr);
    r->UstawSqlStanowNaDzien(&dm);
    const std::string sql = kvtest::TekstSql(dm);
    EXPECT_NE(sql.find(" and (\r\n( D.MagId = 1 and D.Data >= '2024-03-20')"), std::string::npos) << sql;
  }
}

TEST_P(StanyNaDzien, BatchesVariantLeavesOutTypes59And60AndIssuesNegativeRecipes) {
  // goods 2 in warehouse 1 on 2024-03-31: 8 received, 2 sold; then a type-59 line of 100 and a
  // recipe (25) whose receipt line holds -2
  Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, PoziomCen, Opcja1, Opcja2) "
       "VALUES (32, 59, '2024-03-20', 1, 'X/1', 1, 1, 1, 0, 0), (33, 25, '2024-03-21', 1, 'REC/1', 1, 1, 1, 0, 0)");
  Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, CenaMag, "
       "CenaPoRabacie, CenaDet, Wartosc, Netto) VALUES (32, 1, 2, 1, 0, 800, 100, 0, 3, 3, 5, 300, 300), "
       "(33, 1, 2, 1, 0, 800, 0, 2, 3, 3, 5, -6, -6)");
  struct Przypadek {
    const char* opis;
    bool kontrolaFifo;
    double stan;
  };
  const Przypadek przypadki[] = {{"plain: type 59 moves the stock", false, 104}, {"batches", true, 4}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    auto r = Raport(9, "2024-03-31", "2024-03-31", 5);
    r->KontrolaWgFIFO = c.kontrolaFifo;
    r->WczytajDane(nullptr);
    EXPECT_EQ(ZRaportu(*r).at({2, 1}), c.stan);
  }
}

KV_INSTANTIATE_BOTH_ENGINES(StanyNaDzien);

TEST(ZapytanieStanowNaDzien, ValueKindWithTheFifoQueueStartAndLooseInvoices) {
  TRapObrMag r(nullptr);
  r.RodzajRaportu = 9;
  r.UstawRodzaj();
  TDmPomBuf dm(nullptr, {}, nullptr);
  r.DataPocz = StrToDate("2024-03-11");
  r.CenaIlWart = 5;
  r.DataStartuFifo = StrToDate("2024-02-01");
  r.KolejnyStartuFifo = 3;
  r.Param3 = 2;
  r.Magazyn.Add(1);
  r.UstawSqlStanowNaDzien(&dm);
  const std::string warunek = " AND D.Aktywny <> 0 AND D.MagId IN (1)\r\n";
  const std::string kolumny =
      "D.PoziomCen, D.TypDok, D.MagId, D.Opcja1, D.Opcja2, D.opcja3, D.Opcja4, D.Opcja9, D.Param1, D.Param2, "
      "D.CenyZakBrutto, D.CenySpBrutto \n";
  const std::string nieRozliczone =
      " and not exists (select top 1 DM.DokId from Dok DM, Rozlicza R, PozDok PDM where R.DokId = D.DokId and "
      "R.RozliczanyDokId = DM.DokId\n"
      "    and DM.TypDok in (5, 80, 7, 1) \n"
      "    and DM.Aktywny <> 0 and PDM.DokId = DM.DokId and PDM.TowId = PD.TowId) \n";
  EXPECT_EQ(kvtest::TekstSql(dm),
            "/*Wczytanie danych raportu stany na dzien*/\n"
            "SELECT PD.*, D.KolejnyWDniu, D.Data, " + kolumny +
                "FROM PozDok PD, Dok D\n"
                "WHERE PD.DokId=D.DokId\n"
                " AND ( D.Data > '2024-02-01' OR ( D.Data = '2024-02-01' AND D.KolejnyWDniu >= 3 )) \n"
                " and D.TypDok not in (33, 34, 35) \r\n\n"
                " AND D.Data<='2024-03-11'\n" +
                warunek + "\n" +
                " and D.TypDok not in (28, 93, 92, 19, 126)\n"
                " union \n"
                "SELECT PD.*, D.KolejnyWDniu, D.DataDod as Data, " + kolumny +
                "FROM PozDok PD, Dok D\n"
                "WHERE PD.DokId = D.DokId\n"
                " and PD.TypTowaru in (2, 3)\n"
                " and D.TypDok in (33, 34)\n" +
                nieRozliczone + warunek + "\n" +
                " AND D.DataDod<='2024-03-11'\n"
                " union \n"
                "SELECT PD.*, DFK.KolejnyWDniu, DFK.DataDod as Data, " + kolumny +
                "FROM PozDok PD, Dok D, Zaleznosc Z, Dok DFK\n"
                " WHERE PD.DokId = D.DokId and Z.DokID = D.DokId and Z.PoprzedniDokId = DFK.DokId and DFK.TypDok = 34\n"
                " and PD.TypTowaru in (2, 3)\n"
                " and D.TypDok = 35\n" +
                nieRozliczone + warunek + "\n" +
                " AND DFK.DataDod <= '2024-03-11'\n"
                " order by Data asc, KolejnyWDniu asc, Kolejnosc asc\n");
}

TEST(ZapytanieStanowNaDzien, PriceKindsWithoutAnUpperBoundAndTheGoodsOfAPass) {
  TRapObrMag r(nullptr);
  r.RodzajRaportu = 9;
  r.UstawRodzaj();
  TDmPomBuf dm(nullptr, {}, nullptr);
  for (int id : {4, 5}) {
    ObrMagRec w;
    w.Klucz = id;
    r.DaneStanow->Wiersze.Dodaj(w);
  }
  r.TowaryWSql = true;
  r.DataPocz = StrToDate("2024-03-11");
  r.CenaIlWart = 6;
  r.NaDzienParam1 = true;  // prices from the first position after the day: no upper bound
  r.UstawSqlStanowNaDzien(&dm);
  EXPECT_EQ(kvtest::TekstSql(dm),
            "/*Wczytanie danych raportu stany na dzien*/\n"
            "SELECT PD.*, D.KolejnyWDniu, D.Data, D.PoziomCen, D.TypDok, D.MagId, D.Opcja1, D.Opcja2, D.opcja3, "
            "D.Opcja4, D.Opcja9, D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto \n"
            "FROM PozDok PD, Dok D\n"
            "WHERE PD.DokId=D.DokId\n"
            " AND PD.TypPoz <> 0\n"
            " AND D.Aktywny <> 0 AND PD.TowId IN (4,5)\n"
            " AND D.TypDok <> 100\n"
            " and D.TypDok not in (28, 93, 92)\n"
            " order by Data asc, KolejnyWDniu asc, Kolejnosc asc\n");
}

TEST(ZapytanieStanowNaDzien, DocumentTypesOfTheParameterModeOnlyAsAListOfNumbers) {
  std::vector<std::string> argumenty{"kestrovan", "-trybrapparam"};
  UstawArgumentyProgramu(&argumenty);
  TRapObrMag r(nullptr);
  r.RodzajRaportu = 9;
  r.UstawRodzaj();
  TDmPomBuf dm(nullptr, {}, nullptr);
  struct Przypadek {
    const char* param2;
    const char* warunek;
  };
  const Przypadek przypadki[] = {
      {"2, 3", " AND D.Aktywny <> 0 and D.TypDok in (2,3) \r\n"},
      {" 14 ", " AND D.Aktywny <> 0 and D.TypDok in (14) \r\n"},
      {"2) or (1=1", " AND D.Aktywny <> 0"},
      {"2,,3", " AND D.Aktywny <> 0"},
      {"", " AND D.Aktywny <> 0"},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.param2);
    r.Param2 = c.param2;
    EXPECT_EQ(r.WarunekStanowNaDzien(&dm, "D.Data").str(), c.warunek);
  }
  UstawArgumentyProgramu(nullptr);
  r.Param2 = "2, 3";
  EXPECT_EQ(r.WarunekStanowNaDzien(&dm, "D.Data").str(), " AND D.Aktywny <> 0");  // outside that mode
}

}  // namespace
