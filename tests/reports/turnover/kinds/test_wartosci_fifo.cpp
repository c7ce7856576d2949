// FIFO valuation of stock rows: values against lots computed by hand (receipts at three prices,
// a return to the supplier, a customer return, a sale beyond the stock, lots on), batch rows,
// and the FIFO positions queries.
#include <gtest/gtest.h>

#include "platform/db/KMQuery.h"
#include "tests/reports/turnover/SklepStanow.h"

namespace {

class WartosciFifo : public kvtest::SklepStanow {
protected:
  // A kind-5 report of warehouse 1 with one row of goods 1 (23 %, book price 4).
  std::unique_ptr<TRapObrMag> RaportFifo(const char* dzien, double stan) {
    auto r = Raport(5, dzien, dzien, 6, {1});
    ObrMagRec w;
    w.Klucz = 1;
    w.Stawka = 2300;
    w.AktCenaEw = 4;
    w.StanIlosc = stan;
    r->DaneIlWart->Wiersze.Dodaj(w);
    r->IndeksujTowaryStanow();
    r->DataFifo = StrToDate(dzien);
    return r;
  }
};

TEST_P(WartosciFifo, ValuesAgainstLotsByHand) {
  struct Przypadek {
    const char* opis;
    const char* dzien;
    double stan;
    bool partie, odKolejki;
    double wart, vat, cena;
  };
  const Przypadek przypadki[] = {
      // newest first: the supplier return takes 3 off PZ/2; 7 x 7 + 5 x 6
      {"stock within the receipts", "2024-03-31", 12, false, false, 79, 18.17, 79.0 / 12},
      // 7 x 7 + 20 x 6 + 10 x 5 (opening balance), the 3 uncovered at 219 / 37; PZ/0 lies
      // before the opening balance
      {"stock beyond every receipt", "2024-03-31", 40, false, false, 236.76, 54.45, 236.76 / 40},
      {"sale beyond the stock", "2024-03-31", -6, false, false, -42, -9.66, 7},
      {"no stock", "2024-03-31", 0, false, false, 0, 0, 0},
      // with lots the customer return counts at its warehouse price and the supplier return
      // takes nothing off: 2 x 6.5 + 10 x 7
      {"lots on", "2024-03-31", 12, true, false, 83, 19.09, 83.0 / 12},
      {"an earlier day", "2024-02-15", 25, false, false, 145, 33.35, 5.8},
      // the average price rounded, times the stock
      {"from the FIFO queue", "2024-03-31", 12, false, true, 78.96, 18.16, 6.58},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    auto r = RaportFifo(c.dzien, c.stan);
    r->PracaZPartiami = c.partie;
    r->OdKolejkiFifo = c.odKolejki;
    r->WyliczWartosciFifo(nullptr, r->DaneIlWart->Wiersze.GetBuf());
    ObrMagRec* w = r->DaneIlWart->Wiersze.GetBuf()->Rek(0);
    EXPECT_NEAR(w->StanWart, c.wart, 1e-9);
    EXPECT_NEAR(w->StanVAT, c.vat, 1e-9);
    EXPECT_NEAR(w->StanCena, c.cena, 1e-9);
    EXPECT_EQ(r->TowIdFifo, -1);
  }
}

TEST_P(WartosciFifo, BatchRowsWithTheUncoveredRest) {
  auto r = RaportFifo("2024-03-31", 40);
  r->StanyRozbicieNaDostawy = true;
  r->WyliczWartosciFifo(nullptr, r->DaneIlWart->Wiersze.GetBuf());
  const ObrMagBuf& b = *r->DaneIlWart->Wiersze.GetBuf();
  struct Partia {
    const char* nr;
    double ilosc, wart;
  };
  const Partia oczekiwane[] = {{"PZ/2", 7, 49}, {"PZ/1", 20, 120}, {"BO/1", 10, 50}, {"-", 3, 17.76}};
  ASSERT_EQ(b.GetIlosc(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(oczekiwane[i].nr);
    EXPECT_EQ(b.Rek(i)->NrDok.str(), oczekiwane[i].nr);
    EXPECT_EQ(b.Rek(i)->Klucz, 1);
    EXPECT_DOUBLE_EQ(b.Rek(i)->StanIlosc, oczekiwane[i].ilosc);
    EXPECT_DOUBLE_EQ(b.Rek(i)->StanWart, oczekiwane[i].wart);
  }
  EXPECT_EQ(b.Rek(3)->DataDok.Val, 0);
  EXPECT_EQ(b.Rek(0)->DataDok.Val, StrToDate("2024-03-01").Val);

  // Negative stock: the batch rows carry negative quantities and values.
  auto n = RaportFifo("2024-03-31", -6);
  n->StanyRozbicieNaDostawy = true;
  n->WyliczWartosciFifo(nullptr, n->DaneIlWart->Wiersze.GetBuf());
  ASSERT_EQ(n->DaneIlWart->Wiersze.GetIlosc(), 1);
  EXPECT_DOUBLE_EQ(n->DaneIlWart->Wiersze.GetBuf()->Rek(0)->StanIlosc, -6);
  EXPECT_DOUBLE_EQ(n->DaneIlWart->Wiersze.GetBuf()->Rek(0)->StanWart, -42);
}

TEST_P(WartosciFifo, StockOnADayBySuppliersGetsTheDeliveriesCounterparties) {
  auto r = Raport(9, "2024-03-31", "2024-03-31", 6, {1});
  r->Wybor = 12;
  ObrMagRec w;
  w.Klucz = 1;
  w.Stawka = 2300;
  w.StanIlosc = 40;
  r->DaneStanow->Wiersze.Dodaj(w);
  r->IndeksujWierszeStanow();
  r->DataFifo = r->DataPocz;
  r->WyliczWartosciFifo(nullptr, r->DaneStanow->Wiersze.GetBuf());
  const ObrMagBuf& b = *r->DaneStanow->Wiersze.GetBuf();
  ASSERT_EQ(b.GetIlosc(), 4);
  EXPECT_EQ(b.Rek(0)->AsId, 11);  // PZ/2
  EXPECT_EQ(b.Rek(1)->AsId, 10);  // PZ/1
  EXPECT_EQ(b.Rek(2)->AsId, 0);   // the opening balance has no counterparty
  EXPECT_EQ(b.Rek(3)->AsId, -1);  // the uncovered rest
}

KV_INSTANTIATE_BOTH_ENGINES(WartosciFifo);

TEST(ZapytaniaFifo, PositionsQueryOfAPassAndOfOneGoodsItem) {
  TRapObrMag r(nullptr);
  r.RodzajRaportu = 5;
  r.UstawRodzaj();
  for (int id = 1; id <= 300; ++id) {
    ObrMagRec w;
    w.Klucz = id;
    r.DaneIlWart->Wiersze.Dodaj(w);
  }
  r.Magazyn.Add(2);
  r.Magazyn.Add(1);
  r.TowaryWSql = true;
  r.NrPrzebiegu = 1;
  r.CenaIlWart = 6;
  r.DataFifo = StrToDate("2024-03-31");
  TKMQuery q(nullptr);
  r.UstawSqlPozycjiFifo(nullptr, &q);
  std::string ids;
  for (int id = 256; id <= 300; ++id) ids += (ids.empty() ? "" : ",") + std::to_string(id);
  EXPECT_EQ(q.GetSQL()->GetText().str(),
            "/*Wczytanie pozycji dok. do liczenia FIFO*/SELECT PD.*,\r\n (select top 1 DokK.KontrId from DokKontr "
            "DokK where DokK.DokId = D.DokId) as KontrId, D.Data, D.KolejnyWDniu, D.MagId, D.NrDok, D.TypDok, "
            "D.Opcja9, D.PoziomCen FROM PozDok PD INNER JOIN Dok D ON (PD.DokId = D.DokId)  WHERE D.Data <= "
            "'2024-03-31' AND   D.Aktywny <> 0   AND  D.MagId IN (2,1) AND PD.TowId IN (" +
                ids + ") AND D.TypDok <> 100 ORDER BY PD.TowId ASC, D.Data DESC, D.KolejnyWDniu DESC, PD.Kolejnosc DESC \n");
  EXPECT_TRUE(q.GetForwardOnly());

  r.TowIdFifo = 7;
  r.TowaryWSql = false;
  r.CenaIlWart = 5;
  r.UstawSqlPozycjiTowaru(nullptr, &q);
  EXPECT_EQ(q.GetSQL()->GetText().str(),
            "select PD.*, D.NrDok, D.Data, D.KolejnyWDniu, D.MagId, D.TypDok, D.PoziomCen from PozDok PD, Dok D\n"
            "where PD.DokId = D.DokId\n"
            " and   PD.TowId = 7\n"
            " and   D.Aktywny <> 0\n"
            " and   D.Data > '2024-03-31'\n"
            " and  D.MagId in (2,1)\n"
            " order by D.Data asc, D.KolejnyWDniu asc, PD.Kolejnosc asc\n");
}

}  // namespace
