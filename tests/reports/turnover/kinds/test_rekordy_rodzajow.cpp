// The record and buffer pairs of the turnover kinds and the kinds' data holders.
#include <gtest/gtest.h>

#include "reports/turnover/core/DaneRodzajow.h"
#include "reports/turnover/kinds/DaneSprzZakKontr.h"
#include "reports/turnover/kinds/HistoriaStanu.h"
#include "reports/turnover/kinds/KartaMag.h"
#include "reports/turnover/kinds/OpakZaleg.h"

namespace {

TEST(HistStanuRec, DaysAndWeeksOfThePeriod) {
  HistStanuRec h;
  // An end before the start gives no day entries, while a start with a time part on the end's own
  // day still gives one, so the count follows whole calendar days.
  h.UstawDni(StrToDate("2024-03-05"), StrToDate("2024-03-04"));
  EXPECT_EQ(h.Zmiany.GetIlosc(), 0);
  h.UstawDni(StrToDate("2024-03-04") + 0.5, StrToDate("2024-03-04"));
  EXPECT_EQ(h.Zmiany.GetIlosc(), 1);
  h.UstawDni(StrToDate("2024-03-01"), StrToDate("2024-03-03"));
  ASSERT_EQ(h.Zmiany.GetIlosc(), 3);
  // 2 March is entry 1 of the three days from 1 to 3 March. A date with a time part or outside the
  // period adds nothing, so entry 1 keeps only the 5 in and 1 out.
  h.DodajDzien(StrToDate("2024-03-02"), 5, 1);
  h.DodajDzien(StrToDate("2024-03-02") + 0.25, 7, 7);  // with a time part: no entry
  h.DodajDzien(StrToDate("2024-04-02"), 7, 7);         // outside the period
  EXPECT_DOUBLE_EQ(h.Zmiany.Rek(1)->IloscPlus, 5);
  EXPECT_DOUBLE_EQ(h.Zmiany.Rek(1)->IloscMinus, 1);

  struct Przypadek {
    const char* od;
    const char* do_;
    std::vector<const char*> daty;  // the entries' dates in week order
  };
  const Przypadek przypadki[] = {
      // Monday 4 March to Wednesday 13 March: Saturday 9, then the Wednesday itself
      {"2024-03-04", "2024-03-13", {"2024-03-09", "2024-03-13"}},
      // ending on a Saturday
      {"2024-03-04", "2024-03-16", {"2024-03-09", "2024-03-16"}},
      // starting on a Sunday: the week whose Saturday lies before the start has no entry
      {"2024-03-10", "2024-03-12", {"2024-03-12"}},
  };
  // UstawTygodnie replaces the entries on each call, so the same record serves every case.
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.od);
    h.UstawTygodnie(StrToDate(c.od), StrToDate(c.do_));
    ASSERT_EQ(h.Zmiany.GetIlosc(), static_cast<int>(c.daty.size()));
    for (size_t i = 0; i < c.daty.size(); ++i) EXPECT_EQ(h.Zmiany.Rek(i)->Data.Val, StrToDate(c.daty[i]).Val);
  }
  h.UstawTygodnie(StrToDate("2024-03-04"), StrToDate("2024-03-13"));
  // 12 March falls in the week closed by the period's last day, 13 March, which is the second
  // entry.
  h.DodajTydzien(StrToDate("2024-03-12"), 2, 0);
  EXPECT_DOUBLE_EQ(h.Zmiany.Rek(1)->IloscPlus, 2);
  // The copy carries its own entries, and a default record has key -1.
  HistStanuRec kopia = h;
  EXPECT_EQ(kopia.Zmiany.GetIlosc(), 2);
  EXPECT_EQ(HistStanuRec().Klucz, -1);
}

TEST(KartaMagRec, GettersOfCorrectionAndUncountedRows) {
  KartaMagRec w;
  w.IloscPrzychod = 4;
  w.WartPrzych = 10;
  w.IloscRozchod = 0;
  // Prices are value over quantity, here 10 / 4 = 2.5. A zero quantity gives 0 rather than a
  // division.
  EXPECT_DOUBLE_EQ(w.GetCenaPrzych(), 2.5);
  EXPECT_DOUBLE_EQ(w.GetCenaRozch(), 0);  // no division by zero
  // A correction hides its quantity but keeps its value; an uncounted row hides the value as well.
  w.Korekta = true;
  EXPECT_DOUBLE_EQ(w.GetIloscPrzychod(), 0);
  EXPECT_DOUBLE_EQ(w.GetWartPrzych(), 10);
  w.NieLiczony = true;
  EXPECT_DOUBLE_EQ(w.GetWartPrzych(), 0);
  KartaMagRec r;
  // Type 6 rounds the helper price to two places, so 3.456 becomes 3.46. Type 4 returns it
  // unrounded.
  r.TypPoz = 6;
  r.CenaPom = 3.456;
  EXPECT_DOUBLE_EQ(r.GetCenaRozch(), 3.46);
  r.TypPoz = 4;
  EXPECT_DOUBLE_EQ(r.GetCenaRozch(), 3.456);  // stored issue price as it is
  // Rate 2300 means 23 %, so 10 net gives 12.3 gross.
  r.Stawka = 2300;
  r.CenaDet = 10;
  EXPECT_DOUBLE_EQ(r.GetCenaDetBrutto(), 12.3);
  EXPECT_EQ(KartaMagRec().TypDok, 2);
  EXPECT_EQ(KartaMagRec().TypPoz, 1);
}

TEST(KartaMagBuf, DateOrderWithCorrectionsAndSummaries) {
  KartaMagBuf b;
  KartaMagRec w;
  w.Data = StrToDate("2024-03-01");
  w.KolejnyWDniu = 1;
  w.Kolejnosc = -1;
  w.Korekta = true;
  w.NrDok = "K";
  b.Dodaj(w);
  w.Korekta = false;
  w.NrDok = "N";
  b.Dodaj(w);
  // Both rows share the date and the position. Ascending puts the ordinary row before the
  // correction, and descending reverses that.
  b.Sortuj(1, -1);
  EXPECT_EQ(b.Rek(0)->NrDok.str(), "N");  // equal positions: the correction after
  b.Sortuj(-1, -1);
  EXPECT_EQ(b.Rek(0)->NrDok.str(), "K");

  KartaMagTow karta;
  KartaMagRec p;
  p.TypDok = 2;
  p.IloscPrzychod = 5;
  p.WartPrzych = 50;
  karta.DodajDoPodsumowan(&p);
  karta.DodajDoPodsumowan(&p);
  // The two plain receipts sum to 10 and 100. The correction's value 3 goes only to KorektaPrzych,
  // since its quantity 5 and its value are not added again.
  p.Korekta = true;
  p.WartPrzych = 3;
  karta.DodajDoPodsumowan(&p);
  KartaMagRec r;
  r.TypDok = 10;
  r.IloscRozchod = 2;
  r.WartRozch = 8;
  r.NieLiczony = true;
  karta.DodajDoPodsumowan(&r);  // never counted
  ASSERT_EQ(karta.PodsPrzych.GetIlosc(), 1);
  EXPECT_DOUBLE_EQ(karta.PodsPrzych.Rek(0)->IloscPrzychod, 10);
  EXPECT_DOUBLE_EQ(karta.PodsPrzych.Rek(0)->WartPrzych, 100);
  EXPECT_DOUBLE_EQ(karta.PodsPrzych.Rek(0)->KorektaPrzych, 3);
  EXPECT_EQ(karta.PodsRozch.GetIlosc(), 0);
}

TEST(SprzZakKontrBuf, EveryKeyOrdersByCounterparty) {
  SprzZakKontrBuf b;
  SprzZakKontrRec r;
  for (int id : {5, -1, 3}) {
    r.KontrId = id;
    b.Dodaj(r);
  }
  // Keys 5 and -1 both order by counterparty: ascending gives -1 first, descending gives 5 first.
  b.Sortuj(5, -1);
  EXPECT_EQ(b.Rek(0)->KontrId, -1);
  b.Sortuj(-1, -1);
  EXPECT_EQ(b.Rek(0)->KontrId, 5);
  OpakZalegBuf o;
  OpakZalegRec z;
  z.KontrId = 2;
  z.Nazwa = "b";
  o.Dodaj(z);
  z.KontrId = 1;
  z.Nazwa = "c";
  o.Dodaj(z);
  o.Sortuj(2, -1);
  EXPECT_EQ(o.Rek(0)->KontrId, 2);
}

// Gross values are net × 1.23, to match rate 2300.
ObrMagRec Wiersz(int id, double ilosc, double zakNet, double sprzNet) {
  ObrMagRec w;
  w.Klucz = id;
  w.IloscPocz = ilosc;
  w.WartPrzych = zakNet;
  w.WartPrzychBrt = zakNet * 1.23;
  w.WartRozch = sprzNet;
  w.WartRozchBrt = sprzNet * 1.23;
  w.Stawka = 2300;
  w.AsId = 1;
  return w;
}

TEST(DaneRankingu, RanksCutsAndDropsEmptyRows) {
  DaneRankingu d;
  d.DodajWiersz(10, "A", "a");
  d.DodajWiersz(20, "B", "b");
  d.DodajWiersz(30, "C", "c");
  d.ZnajdzWiersz(10)->WartRozch = 5;
  d.ZnajdzWiersz(20)->WartRozch = 50;
  d.ZnajdzWiersz(20)->WartPrzych = 49;
  // Row 30 has no sales and a quantity that rounds to 0, so UsunZerowe drops it. Row 10 stays on
  // its sales of 5.
  d.ZnajdzWiersz(30)->IloscPocz = 0.0004;  // zero at three places
  EXPECT_EQ(d.ZnajdzWiersz(20)->NrDok.str(), "B");
  EXPECT_EQ(d.ZnajdzWiersz(99), nullptr);
  d.UsunZerowe();
  EXPECT_EQ(d.GetIlosc(), 2);
  // A limit of 1 by net sales keeps 20 (50) over 10 (5).
  d.Ogranicz(1, false, 0);
  ASSERT_EQ(d.GetIlosc(), 1);
  EXPECT_EQ(d.GetWiersz(0)->Klucz, 20);  // by net sales
  d.DodajWiersz(10, "A", "a");
  d.GetWiersz(1)->WartRozch = 5;
  // By margin, 10 has 5 - 0 = 5 and 20 has 50 - 49 = 1, so 10 leads.
  d.Ogranicz(5, true, 0);
  EXPECT_EQ(d.GetWiersz(0)->Klucz, 10);  // by margin: 5 before 1
  // A limit of 0 leaves no rows, and an index past the end then reads as null.
  d.Ogranicz(0, false, 0);
  EXPECT_EQ(d.GetIlosc(), 0);
  EXPECT_EQ(d.GetWiersz(0), nullptr);
}

TEST(DaneStanowIlWart, ParameterListWithItsPseudoEntry) {
  DaneStanowIlWart d;
  ParamBuf p;
  ParamRec r;
  r.ParId = 7;
  r.Nazwa = "Kolor";
  p.Dodaj(r);
  d.UstawParametry(p);
  // A pseudo entry stands at index 0 ahead of the given parameters, so one parameter gives two
  // entries.
  EXPECT_EQ(d.GetIloscParam(), 2);
  EXPECT_EQ(d.GetParam(0)->Nazwa.str(), "<nie wybrany>");
  EXPECT_EQ(d.GetParam(1)->ParId, 7);
  EXPECT_EQ(d.GetParam(2), nullptr);
  EXPECT_EQ(d.GetParam(-1), nullptr);
  ObrMagBuf w;
  w.Dodaj(Wiersz(1, 1, 1, 2));
  d.UstawWiersze(w);
  // Choosing a real parameter regroups the rows, and choosing the pseudo entry at index 0 undoes
  // it.
  d.WybierzParam(1);
  EXPECT_TRUE(d.Wiersze.Przegrupowane);
  d.WybierzParam(5);  // past the list: chosen, rows as they were
  EXPECT_EQ(d.GetWybranyIndeks(), 5);
  EXPECT_TRUE(d.Wiersze.Przegrupowane);
  d.WybierzParam(0);
  EXPECT_FALSE(d.Wiersze.Przegrupowane);
  // Czysc leaves only the pseudo entry and empties the rows.
  d.Czysc();
  EXPECT_EQ(d.GetIloscParam(), 1);
  EXPECT_EQ(d.Wiersze.GetIlosc(), 0);
}

TEST(DaneSprzZakKontr, MarginsAndTotalsPerCounterpartyAndClass) {
  struct Przypadek {
    int trybCen, trybMarzy;
    double marza, procent;
  };
  // Sales 200 net on cost 150 net: margin 50; on cost 33.33 %, on sales 25 %.
  const Przypadek przypadki[] = {{0, 0, 50, 100.0 * 50 / 150}, {0, 1, 50, 25}, {1, 0, 61.5, 100.0 * 61.5 / 184.5},
                                 {2, 0, 0, 0}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(::testing::Message() << c.trybCen << "/" << c.trybMarzy);
    DaneSprzZakKontr d;
    ObrMagBuf w, poz;
    w.Dodaj(Wiersz(1, 2, 100, 120));
    w.Dodaj(Wiersz(2, 1, 50, 80));
    d.DodajKontrahenta(w, poz, 10, "Hurtownia");
    w.Czysc();
    w.Dodaj(Wiersz(3, 0, 0, 0));
    d.DodajKontrahenta(w, poz, 11, "Pusta");
    d.Sortuj();
    // After sorting, the second row is goods 2 (quantity 1, sales 80). Placing it in class 1 makes
    // that class total 1 and 80, leaving quantity 2 in class 0.
    d.GetWierszeKontrahenta(10)->Rek(1)->Klasa = 1;
    d.Podsumuj(c.trybCen, c.trybMarzy, true);
    EXPECT_NEAR(d.Sumy[16], c.marza, 1e-9);
    EXPECT_NEAR(d.Sumy[15], c.procent, 1e-9);
    // Sumy[0] adds the quantities over all rows: 2 + 1 + 0 = 3.
    EXPECT_DOUBLE_EQ(d.Sumy[0], 3);
    EXPECT_NEAR(d.GetKontrahent(0)->Sumy[16], c.marza, 1e-9);
    d.PodsumujKlasy(c.trybCen, c.trybMarzy);
    EXPECT_DOUBLE_EQ(d.SumyKlas[0][0], 2);
    EXPECT_DOUBLE_EQ(d.SumyKlas[1][0], 1);
    EXPECT_DOUBLE_EQ(d.GetKontrahent(0)->SumyKlas[1][9], 80);
    // Counterparty 11 has only an all-zero row, so it goes with that row.
    d.UsunZerowe();
    EXPECT_EQ(d.GetIloscKontrahentow(), 1);  // the counterparty without a row goes
    EXPECT_EQ(d.GetWiersz(10, 2, false)->Klucz, 2);
    EXPECT_EQ(d.GetWiersz(11, 3, false), nullptr);
  }
  DaneSprzZakKontr d;
  ObrMagBuf w, poz;
  w.Dodaj(Wiersz(1, 1, 1, 2));
  d.DodajKontrahenta(w, poz, 10, "H");
  // DodajPromocje appends a promotion row after each counterparty's rows.
  d.DodajPromocje();
  ASSERT_EQ(d.GetKontrahent(0)->Wiersze1.GetIlosc(), 2);
  EXPECT_EQ(d.GetKontrahent(0)->Wiersze1.GetBuf()->Rek(1)->Nazwa.str(), " <na promocji>");
}

}  // namespace
