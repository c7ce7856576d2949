// Stock quantities and values (kind 5): prices, values and VAT per price kind, the VAT-rate
// rows, margins, zero rows, warehouse totals, and a whole run valued at FIFO purchase prices,
// also split by deliveries.
#include <gtest/gtest.h>

#include <iterator>

#include "tests/reports/turnover/SklepStanow.h"

namespace {

// A kind-5 report without a database, its VAT dictionary holding 23 % and 8 %.
std::unique_ptr<TRapObrMag> RaportIlWart(int cenaIlWart) {
  auto r = std::make_unique<TRapObrMag>(nullptr);
  r->RodzajRaportu = 5;
  r->UstawRodzaj();
  r->CenaIlWart = cenaIlWart;
  r->Wybor = 1;
  for (int s : {2300, 800}) {
    StVatRec v;
    v.Stawka = s;
    v.Nazwa = AnsiString(s / 100);
    r->BufStawekVat.Dodaj(v);
  }
  return r;
}

ObrMagRec Wiersz(int towId, int stawka, double ilosc) {
  ObrMagRec w;
  w.Klucz = towId;
  w.Stawka = stawka;
  w.StanIlosc = ilosc;
  w.CenaDet = 10;
  w.Cena2 = 8;
  w.Cena3 = 9;
  w.Cena4 = 7;
  w.AktCenaEw = 6;
  return w;
}

// The summary over one row; the row as it leaves it.
const ObrMagRec& Podsumuj(TRapObrMag& r, const ObrMagRec& w) {
  r.DaneIlWart->Wiersze.Dodaj(w);
  r.WczytajStanyIlWart(nullptr);
  return *r.DaneIlWart->Wiersze.GetBuf()->Rek(0);
}

const ObrMagRec& StawkaVat(TRapObrMag& r, int stawka) {
  for (int i = 0; i < r.StawkiVatStanow.GetIlosc(); ++i)
    if (r.StawkiVatStanow.Rek(i)->Stawka == stawka) return *r.StawkiVatStanow.Rek(i);
  ADD_FAILURE() << "no VAT row " << stawka;
  return *r.StawkiVatStanow.Rek(0);
}

TEST(StanyIlWart, PriceValueAndVatPerPriceKind) {
  struct Przypadek {
    int cenaIlWart;
    double stanWart;  // as read from the stock
    double cena, wart, vat, nettoStawki;
  };
  const Przypadek przypadki[] = {
      {0, 16.5, 12.3, 36.9, 6.9, 30},     // retail gross from 10.00 net at 23 %
      {1, 16.5, 9.84, 29.52, 5.52, 24},   // wholesale 8.00: unit VAT 1.84
      {2, 16.5, 11.07, 33.21, 6.21, 27},  // night 9.00
      {3, 16.5, 8.61, 25.83, 4.83, 21},   // additional 7.00
      {4, 16.5, 6, 18, 4.14, 18},         // book price, net
      {5, 12, 4, 12, 2.76, 12},           // the stock's own value, its VAT from the unit VAT 0.92
      {7, 16.5, 10, 30, 6.9, 30},         // retail net
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.cenaIlWart);
    auto r = RaportIlWart(c.cenaIlWart);
    ObrMagRec w = Wiersz(1, 2300, 3);
    w.StanWart = c.stanWart;
    const ObrMagRec* x = &Podsumuj(*r, w);
    EXPECT_NEAR(x->StanCena, c.cena, 1e-9);
    EXPECT_NEAR(x->StanWart, c.wart, 1e-9);
    EXPECT_NEAR(x->StanVAT, c.vat, 1e-9);
    EXPECT_NEAR(StawkaVat(*r, 2300).StanWart, c.nettoStawki, 1e-9);
    EXPECT_NEAR(r->SumaNettoStawek, c.nettoStawki, 1e-9);
    EXPECT_NEAR(r->SumaStanWart, c.wart, 1e-9);
  }
}

TEST(StanyIlWart, ZeroStockFifoQueueAndAMissingRate) {
  // warehouse price kind without stock: the book price, the value as read
  auto r = RaportIlWart(5);
  r->DaneIlWart->Wiersze.Dodaj(Wiersz(1, 2300, 0));
  // a rate the dictionary lacks gets its own row marked with a star
  r->DaneIlWart->Wiersze.Dodaj(Wiersz(2, 500, 2));
  r->DaneIlWart->Wiersze.GetBuf()->Rek(1)->StanWart = 9;
  r->WczytajStanyIlWart(nullptr);
  const ObrMagBuf& b = *r->DaneIlWart->Wiersze.GetBuf();
  EXPECT_DOUBLE_EQ(b.Rek(0)->StanCena, 6);
  EXPECT_DOUBLE_EQ(b.Rek(0)->StanWart, 0);
  ASSERT_EQ(r->StawkiVatStanow.GetIlosc(), 3);
  EXPECT_EQ(StawkaVat(*r, 500).Nazwa.str(), "5 %*");
  EXPECT_DOUBLE_EQ(StawkaVat(*r, 500).StanWart, 9);

  // from the FIFO queue the warehouse value is the rounded price times the stock
  auto f = RaportIlWart(5);
  f->OdKolejkiFifo = true;
  ObrMagRec w = Wiersz(1, 2300, 3);
  w.StanWart = 10;  // 3.333 a piece
  f->DaneIlWart->Wiersze.Dodaj(w);
  f->WczytajStanyIlWart(nullptr);
  EXPECT_DOUBLE_EQ(f->DaneIlWart->Wiersze.GetBuf()->Rek(0)->StanCena, 3.33);
  EXPECT_DOUBLE_EQ(f->DaneIlWart->Wiersze.GetBuf()->Rek(0)->StanWart, 9.99);
}

TEST(StanyIlWart, MarginsOnTheBookPrice) {
  struct Przypadek {
    int marzaNetBrt, marzaWStu;
    double cenaEw, zak, sprz, kwota, proc;
  };
  const Przypadek przypadki[] = {
      {0, 0, 6, 18, 30, 12, 200.0 / 3},
      {0, 1, 5, 15, 30, 15, 50},  // a margin equal to the purchase value: 50 % of the sale
      {1, 0, 6, 22.14, 36.9, 14.76, 100 * 14.76 / 22.14},  // gross prices 12.30 and 7.38
      {2, 0, 6, 0, 0, 0, 0},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(::testing::Message() << c.marzaNetBrt << "/" << c.marzaWStu);
    auto r = RaportIlWart(4);
    r->MarzaNetBrt = c.marzaNetBrt;
    r->MarzaWStu = c.marzaWStu;
    ObrMagRec w = Wiersz(1, 2300, 3);
    w.AktCenaEw = c.cenaEw;
    const ObrMagRec* x = &Podsumuj(*r, w);
    EXPECT_NEAR(x->WartPrzych, c.zak, 1e-9);
    EXPECT_NEAR(x->WartRozch, c.sprz, 1e-9);
    EXPECT_NEAR(x->MarzaKwota, c.kwota, 1e-9);
    EXPECT_NEAR(x->MarzaProc, c.proc, 1e-9);
    EXPECT_NEAR(r->SumaMarzaProc, c.proc, 1e-9);
  }
}

TEST(StanyIlWart, ZeroRowsWarehouseTotalsAndWeight) {
  auto r = RaportIlWart(5);
  r->PominZerowe = true;
  ObrMagRec a = Wiersz(1, 2300, 0);
  a.StanWart = 4;  // no quantity but a value: kept
  ObrMagRec b = Wiersz(2, 2300, 0);  // nothing: removed
  ObrMagRec c = Wiersz(3, 800, 2);
  c.StanWart = 6;
  c.IleKgL = 1.5;
  ObrMagMagRec m;
  m.MagId = 1;
  m.StanIlosc = 2;
  m.StanWart = 6;
  m.StanMin = 1;
  c.Magazyny.Dodaj(m);
  a.Magazyny.Dodaj(m);
  for (const ObrMagRec& w : {a, b, c}) r->DaneIlWart->Wiersze.Dodaj(w);
  r->WczytajStanyIlWart(nullptr);
  const ObrMagBuf& buf = *r->DaneIlWart->Wiersze.GetBuf();
  ASSERT_EQ(buf.GetIlosc(), 2);
  EXPECT_EQ(buf.Rek(0)->Klucz, 1);
  EXPECT_EQ(buf.Rek(1)->Klucz, 3);
  EXPECT_DOUBLE_EQ(r->SumaStanIlosc, 2);
  EXPECT_DOUBLE_EQ(r->SumaStanWart, 10);
  EXPECT_DOUBLE_EQ(r->SumaWaga, 3);
  ASSERT_EQ(buf.SumyMag.GetIlosc(), 1);
  EXPECT_DOUBLE_EQ(buf.SumyMag.Rek(0)->StanIlosc, 4);
  EXPECT_DOUBLE_EQ(buf.SumyMag.Rek(0)->StanMin, 2);
}

TEST(StanyIlWart, WarehousePartsCarriedUpTheAssortmentTree) {
  // Napoje > Soki > Jabłkowe, and Chemia beside them; goods in Jabłkowe and Napoje's own goods
  // in warehouse 1, goods in Chemia in warehouse 2.
  kvtest::TestDatabase tdb(kvtest::Engine::SQLite);
  tdb.Exec("INSERT INTO Asort (AsId, Nazwa, AsIdNadrz) VALUES (1, 'Napoje', NULL), (2, 'Soki', 1), "
           "(3, 'Jabłkowe', 2), (4, 'Chemia', NULL)");
  TDmORXWDWykazy wykazy(nullptr, nullptr, tdb.Db());
  for (bool wgMagazynow : {true, false}) {
    SCOPED_TRACE(wgMagazynow ? "split by warehouses" : "not split");
    TRapObrMag r(&wykazy);
    r.RodzajRaportu = 5;
    r.UstawRodzaj();
    r.CenaIlWart = 5;
    r.Wybor = 2;
    r.StanyParam1 = wgMagazynow;
    const int towary[][3] = {{1, 3, 1}, {2, 1, 1}, {3, 4, 2}};  // goods, assortment, warehouse
    for (const auto& t : towary) {
      ObrMagRec w = Wiersz(t[0], 2300, 2);
      w.AsId = t[1];
      w.StanWart = 4;
      ObrMagMagRec m;
      m.MagId = t[2];
      m.StanIlosc = 2;
      m.StanWart = 4;
      w.Magazyny.Dodaj(m);
      r.DaneIlWart->Wiersze.Dodaj(w);
    }
    r.WczytajStanyIlWart(nullptr);
    auto czesc = [&](int asId, int magId) {
      const ObrMagBuf& b = *r.DaneIlWart->Wiersze.GetBuf();
      for (int i = 0; i < b.GetIlosc(); ++i) {
        if (b.Rek(i)->AsId != asId) continue;
        const int k = b.Rek(i)->Magazyny.IndeksMag(magId);
        return k < 0 ? 0.0 : b.Rek(i)->Magazyny.Rek(k)->StanIlosc;
      }
      ADD_FAILURE() << "no row of assortment " << asId;
      return 0.0;
    };
    // the root (0) and the top group Napoje (-1) receive the parts of every leaf below them
    EXPECT_DOUBLE_EQ(czesc(0, 1), wgMagazynow ? 4 : 0);
    EXPECT_DOUBLE_EQ(czesc(0, 2), wgMagazynow ? 2 : 0);
    EXPECT_DOUBLE_EQ(czesc(-1, 1), wgMagazynow ? 4 : 0);
    EXPECT_DOUBLE_EQ(czesc(-1, 2), 0);
    EXPECT_DOUBLE_EQ(czesc(3, 1), 2);  // a leaf keeps its own
    // rows of the root and the top groups take no part in the totals
    EXPECT_DOUBLE_EQ(r.DaneIlWart->Wiersze.GetBuf()->SumyMag.Rek(0)->StanIlosc +
                         r.DaneIlWart->Wiersze.GetBuf()->SumyMag.Rek(1)->StanIlosc,
                     r.SumaStanIlosc);
  }
}

class StanyIlWartFifo : public kvtest::SklepStanow {};

TEST_P(StanyIlWartFifo, WholeRunAtFifoPurchasePrices) {
  // The stored stock of goods 1 is -6 and 4: -2 valued on the newest receipt PZ/2 at 7 (the
  // return to the supplier took 3 of it); goods 2 at 5 on PZ/1 at 3.
  auto r = Raport(5, "2024-12-31", "2024-12-31", 6);
  r->WczytajDane(nullptr);
  const ObrMagBuf& b = *r->DaneIlWart->Wiersze.GetBuf();
  ASSERT_EQ(b.GetIlosc(), 2);
  const ObrMagRec* sok = b.Rek(0);  // sorted by name
  const ObrMagRec* woda = b.Rek(1);
  EXPECT_EQ(woda->Nazwa.str(), "Woda");
  EXPECT_DOUBLE_EQ(woda->StanIlosc, -2);
  EXPECT_DOUBLE_EQ(woda->StanWart, -14);
  EXPECT_DOUBLE_EQ(woda->StanVAT, -3.22);
  EXPECT_DOUBLE_EQ(woda->StanCena, 7);
  EXPECT_DOUBLE_EQ(sok->StanWart, 15);
  EXPECT_DOUBLE_EQ(sok->StanVAT, 1.2);
  EXPECT_NEAR(r->SumaStanWart, 1, 1e-9);
  EXPECT_NEAR(r->SumaNettoStawek, 1, 1e-9);
  EXPECT_NEAR(r->SumaVatStawek, -2.02, 1e-9);
}

TEST_P(StanyIlWartFifo, DeliveryRowsOfAGoodsItemNewestFirstAfterTheSortByName) {
  // 45 of goods 1 over both warehouses: PZ/2 (7 left after the return to the supplier), PZ/3 of
  // warehouse 2, PZ/1, the opening balance, and 3 that no receipt covers.
  Exec("UPDATE Istw SET StanMag = 41 WHERE TowId = 1 AND MagId = 1");
  auto r = Raport(5, "2024-12-31", "2024-12-31", 6);
  r->StanyRozbicieNaDostawy = true;
  r->WczytajDane(nullptr);
  const ObrMagBuf& b = *r->DaneIlWart->Wiersze.GetBuf();
  struct Wiersz {
    const char *nazwa, *nrDok, *data;
    double ilosc;
  };
  const Wiersz oczekiwane[] = {{"Sok", "PZ/1", "2024-02-01", 5},  {"Woda", "PZ/2", "2024-03-01", 7},
                               {"Woda", "PZ/3", "2024-02-10", 5}, {"Woda", "PZ/1", "2024-02-01", 20},
                               {"Woda", "BO/1", "2024-01-01", 10}, {"Woda", "-", nullptr, 3}};
  ASSERT_EQ(b.GetIlosc(), static_cast<int>(std::size(oczekiwane)));
  for (int i = 0; i < b.GetIlosc(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b.Rek(i)->Nazwa.str(), oczekiwane[i].nazwa);
    EXPECT_EQ(b.Rek(i)->NrDok.str(), oczekiwane[i].nrDok);
    EXPECT_EQ(b.Rek(i)->DataDok.Val, oczekiwane[i].data ? StrToDate(oczekiwane[i].data).Val : 0);
    EXPECT_DOUBLE_EQ(b.Rek(i)->StanIlosc, oczekiwane[i].ilosc);
  }
}

KV_INSTANTIATE_BOTH_ENGINES(StanyIlWartFifo);

}  // namespace
