// The summaries of the turnover kind and of sales on tills on rows built by hand: empty rows,
// VAT-rate texts, margins, net from gross and totals; the period keys of the till-sales group
// rows and the goods intervals of the FIFO loading.
#include <gtest/gtest.h>

#include <set>

#include "platform/dizod/DizodText.h"
#include "reports/data/ObrMagMini.h"
#include "reports/turnover/core/RapObrMag.h"

namespace {

TEST(PodsumowanieSprzedazyKas, MarginsNetFromGrossAndEmptyRows) {
  struct Przypadek {
    int marzaNetBrt, marzaWStu;
    double sprzNet, zakNet, sprzBrt, zakBrt;
    double kwota, procent;
  };
  const Przypadek przypadki[] = {
      {0, 0, 100, 80, 123, 98.4, 20, 25},
      {0, 1, 100, 80, 123, 98.4, 20, 20},
      {1, 0, 100, 80, 123, 98.4, 24.6, 25},
      {0, 0, 50, 0, 61.5, 0, 50, 100},   // no purchase value: 100 %
      {1, 0, 50, 0, 61.5, 0, 61.5, 100},
      {2, 0, 50, 0, 61.5, 0, 0, 0},      // no margin
      {2, 1, 100, 80, 123, 98.4, 0, 0},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(::testing::Message() << c.marzaNetBrt << "/" << c.marzaWStu << " " << c.sprzNet << "/" << c.zakNet);
    TRapObrMag r(nullptr);
    r.RodzajRaportu = 4;
    r.Wybor = 1;
    r.MarzaNetBrt = c.marzaNetBrt;
    r.MarzaWStu = c.marzaWStu;
    ObrMagRec w;
    w.Klucz = 1;
    w.IloscPocz = 2;
    w.WartRozch = c.sprzNet;
    w.WartRozchBrt = c.sprzBrt;
    w.WartPrzych = c.zakNet;
    w.WartPrzychBrt = c.zakBrt;
    r.BufObrotow.Dodaj(w);
    r.PodsumujSprzedazKas(nullptr);
    const ObrMagRec& o = *r.BufObrotow.Rek(0);
    EXPECT_NEAR(o.MarzaKwota, c.kwota, 1e-9);
    EXPECT_NEAR(o.MarzaProc, c.procent, 1e-9);
    EXPECT_NEAR(r.SumaMarzaKwota, c.kwota, 1e-9);
    EXPECT_NEAR(r.SumaMarzaProc, c.procent, 1e-9);
    EXPECT_DOUBLE_EQ(r.SumaIlosc, 2);
  }

  // Net from gross at the row's rate; rows empty after rounding dropped; totals rounded.
  TRapObrMag r(nullptr);
  r.RodzajRaportu = 4;
  r.Wybor = 1;
  r.SprzKasParam1 = true;
  r.PominZerowe = true;
  ObrMagRec w;
  w.Klucz = 1;
  w.Stawka = 2300;
  w.IloscPocz = 1;
  w.WartRozch = 90;
  w.WartRozchBrt = 123;
  w.WartPrzych = 50.12345;
  r.BufObrotow.Dodaj(w);
  ObrMagRec pusty;
  pusty.Klucz = 2;
  pusty.IloscPocz = 0.0004;
  pusty.WartRozch = 0.004;
  pusty.WartPrzych = 0.00004;
  r.BufObrotow.Dodaj(pusty);
  r.PodsumujSprzedazKas(nullptr);
  ASSERT_EQ(r.BufObrotow.GetIlosc(), 1);
  EXPECT_NEAR(r.BufObrotow.Rek(0)->WartRozch, 100, 1e-9);
  EXPECT_NEAR(r.BufObrotow.Rek(0)->WartPrzych, 50.12, 1e-9);
  EXPECT_NEAR(r.SumaWartZakNet, 50.12, 1e-9);
  EXPECT_NEAR(r.SumaMarzaKwota, 100 - 50.12, 1e-9);
}

TEST(PodsumowanieObrotow, EmptyRowsVatTextsAndTotals) {
  TRapObrMag r(nullptr);
  r.RodzajRaportu = 2;
  r.UstawRodzaj();
  r.Wybor = 1;
  r.PominZerowe = true;
  r.WierszeTowarowe = true;
  ObrMagMiniRec a;
  a.Klucz = 1;
  a.Nazwa = "a";
  a.IloscPocz = 5;  // an opening quantity without any value or movement: dropped
  ObrMagMiniRec b;
  b.Klucz = 2;
  b.Nazwa = "b";
  b.IloscPocz = 1;
  b.WartPocz = 10;
  b.IloscPrzych = 2;
  b.WartPrzych = 20;
  b.MarzaPrzych = 3;
  b.IloscRozch = 1.5;
  b.WartRozch = 15;
  b.MarzaRozch = 1;
  b.WartKorekt = 0.5;
  ObrMagMiniRec c;
  c.Klucz = 3;
  c.Nazwa = "c";
  c.WartRozch = 0.004;  // a value remainder that rounds to 0: dropped
  r.DaneObrotow->Wiersze.Dodaj(a);
  r.DaneObrotow->Wiersze.Dodaj(b);
  r.DaneObrotow->Wiersze.Dodaj(c);
  r.DaneObrotow->Wiersze.Rek(1)->Zbior.Add(800);
  r.DaneObrotow->Wiersze.Rek(1)->Zbior.Add(2300);
  r.PodsumujObrotyMag(nullptr);
  const ObrMagMiniBuf& w = r.DaneObrotow->Wiersze;
  ASSERT_EQ(w.GetIlosc(), 1);
  EXPECT_EQ(w.Rek(0)->Klucz, 2);
  EXPECT_EQ(w.Rek(0)->Tekst.Widok(), "8/23 %");
  const auto& s = r.DaneObrotow->Sumy;
  EXPECT_DOUBLE_EQ(s[0], 1);      // opening quantity
  EXPECT_DOUBLE_EQ(s[6], 1.5);    // closing quantity
  EXPECT_DOUBLE_EQ(s[11], 15);    // closing value
  EXPECT_DOUBLE_EQ(s[12], 0.5);   // price changes, received
  EXPECT_DOUBLE_EQ(s[13], 0.5);   // and at the close
  EXPECT_DOUBLE_EQ(s[17], 2);     // closing discount: 0 + 3 - 1
}

TEST(KluczeSprzedazyKas, WeeksMonthsAndDaysOverTheYearEnd) {
  EXPECT_EQ(KluczOkresuSprzedazy(9, StrToDate("2024-12-30")), 202501);
  EXPECT_EQ(KluczOkresuSprzedazy(10, StrToDate("2025-03-15")), 202503);
  std::set<int> dni;
  for (TDateTime d = StrToDate("2024-04-10"); d.Val <= StrToDate("2025-01-01").Val; d = d + 1)
    dni.insert(KluczOkresuSprzedazy(8, d));
  EXPECT_EQ(dni.size(), 267u);  // one key per calendar day
}

TEST(KluczeSprzedazyKas, GoodsIntervalsOfTheFifoLoading) {
  struct Przypadek {
    int pozycji, towarow, przedzialy, rozmiar;
  };
  const Przypadek przypadki[] = {
      {4200000, 25000, 3, 10000}, {12000000, 25000, 8, 3333}, {5000000, 10001, 2, 10000},
      {1, 0, 0, 10000},           {5000001, 10000, 2, 5000},
  };
  for (const auto& c : przypadki) {
    int rozmiar = 0;
    EXPECT_EQ(PrzedzialyTowarow(c.pozycji, c.towarow, rozmiar), c.przedzialy) << c.pozycji << "/" << c.towarow;
    EXPECT_EQ(rozmiar, c.rozmiar);
  }
}

}  // namespace
