// The families of named amounts over one rich document on both engines: a sales invoice paid
// in euro at 4.5, with two automatic packaging turnovers, beverage fees on its lines and in
// its texts, fuel data on its lines and an advance invoice it settles. Every value below is
// worked out by hand from the rows the fixture writes.
#include <gtest/gtest.h>

#include <string>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "tests/print/document/SrodowiskoWydruku.h"

namespace {

using namespace kvtest;

constexpr int kBogaty = 200;

struct PrzypadekRodziny {
  const char* nazwa;
  double wynik;
};

class RodzinyKwot : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    s_ = std::make_unique<SrodowiskoWydruku>(TDb());
    const char* const sql[] = {
        // The invoice: 1000.00 + 230.00, 300.00 euro to pay, 100.00 euro paid, 40.00 paid at
        // the till, a discount of 12.5 %, the fees kept in its texts (one with a decimal comma).
        "insert into Dok (DokId, TypDok, Data, DataDod, KolejnyWDniu, NrDok, Aktywny, MagId, UzId, Netto, Podatek, "
        "Razem, DoZaplaty, Zaplacono) values (200, 33, '2024-03-05', '2024-03-05', 7, 'FV 9/2024', 1, 1, 2, 1000, "
        "230, 1230, 300, 100)",
        "insert into DokKontr (DokId, KontrId) values (200, 2)",
        "insert into DokDane (DokId, FormaPlat, WalId, WalIdPlatnosci, RabatProcentowy, ZaplaconoWKasie, ExtKontrId, "
        "FakturaZaliczkowa) values (200, 1, 2, 2, 12.5, 40, 4, 2)",
        "insert into DokKurs (DokId, Znaczenie, WalId, Kurs, Data, NrTabeli) values (200, 1, 2, 4.5, '2024-03-04', 'T-1')",
        "insert into TekstDok (DokId, Znaczenie, Tekst) values (200, 255, '1'), (200, 256, '21,75'), (200, 257, '1'), "
        "(200, 258, '40.00')",
        // Its lines: a sweetened drink with caffeine (24 x 0.5 l, 8 g), a juice drink over the
        // limit (10 x 2 l, 20 g, 30 % juice, caffeine), small bottles of vodka (20 x 0.2 l,
        // 40 %), a drink of 3 g (4 x 1 l). The first two carry fuel data.
        "insert into PozDok (DokId, Kolejnosc, TowId, Stawka, IloscPlus, IloscMinus, Netto, Podatek, Wartosc, "
        "CenaPoRabacie, CenaPrzedRabatem, CenaDet, CenaMag, RabatProcentowy) values "
        "(200, 1, 11, 2300, 0, 24, -100.8, -23.18, -120, 4.2, 5, 5, 3, 16), "
        "(200, 2, 12, 800, 0, 10, -65, -5.2, -65, 6.5, 6.5, 6.5, 4, 0), "
        "(200, 3, 13, 2300, 0, 20, -198, -45.54, -198, 9.9, 9.9, 9.9, 7, 0), "
        "(200, 4, 14, 500, 0, 4, -8, -0.4, -8, 2, 2, 2, 1, 0)",
        "insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values "
        "(200, 1, 55, 'V=0,5;C=8;K=1'), (200, 1, 7, '5,49'), (200, 1, 98, '0;0;2;1;10100;10000;8300;830;12.5;150'), "
        "(200, 2, 55, 'V=2;C=20;K=1;S=30'), (200, 2, 7, '0'), (200, 2, 63, '7,10;6;5;4;2300'), "
        "(200, 2, 98, '0;0;1;1;5000;4950;0;0;0;20'), (200, 3, 56, 'V=0,2;A=40'), (200, 4, 55, 'V=1;C=3')",
        "insert into Towar (TowId, Nazwa, Kod, KodDlaZamowien, NajnizszeCenySp) values "
        "(11, 'Napój energetyczny', 'E-11', '', '4,10;3,90;4,00;3,80'), (12, 'Napój sokowy', 'S-12', 'ZAM-12', ''), "
        "(13, 'Wódka 0,2 l', 'W-13', '  ', ''), (14, 'Woda smakowa', 'W-14', '', '')",
        "insert into TowarKalkulacja (TowId, Gramatura, IloscGlownegoSkladnika) values (11, 12.9, 0), (12, -3.7, 0)",
        // The automatic packaging turnovers, stored as packaging taken back.
        "insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, UzId, Netto, Podatek, Razem) values "
        "(201, 1, '2024-03-05', 8, 'OPA 9/2024', 1, 1, 2, -6, -1.38, -7.38), "
        "(202, 1, '2024-03-05', 9, 'OPZ 9/2024', 1, 1, 2, -2, -0.46, -2.46)",
        "insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) values "
        "(201, 2300, -6, -1.38, -6, -1.38), (202, 2300, -2, -0.46, -2, -0.46)",
        "insert into Zaleznosc (DokId, PoprzedniDokId) values (201, 200), (202, 200)",
        "insert into DokDane (DokId, ObrOpakAutomatyczny, AutoObrOpakDRS) values (201, 1, 1), (202, 1, 0)",
    };
    for (const char* q : sql) Exec(q);
  }
  double Wartosc(TORXWyrazeniaWydrukuDok& w, const char* nazwa, int kontekst, bool wWalucie = false) {
    return w.GetWartoscZmiennej(nazwa, kontekst, wWalucie);
  }
  void Sprawdz(TORXWyrazeniaWydrukuDok& w, std::initializer_list<PrzypadekRodziny> przypadki, int kontekst) {
    for (const PrzypadekRodziny& c : przypadki) EXPECT_NEAR(Wartosc(w, c.nazwa, kontekst), c.wynik, 1e-9) << c.nazwa;
  }
  std::unique_ptr<SrodowiskoWydruku> s_;
};

TEST_P(RodzinyKwot, DocumentLevelFamilies) {
  TDmORXWydrukDok& m = s_->Modul(kBogaty);
  m.FKurs = 4.5;
  // What the band preparation computes, as it would leave it.
  m.FZaplataObrOpak = -9.84;
  m.FMarzaSpNetto = 321.5;
  m.FBruttoDetZSWW = 61.5, m.FBruttoDetBezSWW = 1291.5, m.FNettoZSWW = 50, m.FNettoBezSWW = 950;
  m.FIloscZSWW = 24, m.FIloscBezSWW = 34;
  TORXWyrazeniaWydrukuDok w(&m);
  w.KompensataPozostalo = 12;
  Sprawdz(w,
          {
              // paid: 100 euro at 4.5; its tax share 100 x 230 / 1230; at the till
              {"ZAPLACONO", 450}, {"WALZAPLACONO", 100}, {"ZAPLACONOPODATEK", 18.70}, {"ZAPLACONOWKASIE", 40},
              {"ZAPLATAOBROPAK", -9.84}, {"WALZAPLATAOBROPAK", -2.19},  // -9.84 / 4.5
              // the turnovers shown with their sign changed; the currency ones at 4.5
              {"NETTOOPDRS", 6}, {"PODATEKOPDRS", 1.38}, {"BRUTTOOPDRS", 7.38},
              {"NETTOOPZWR", 2}, {"PODATEKOPZWR", 0.46}, {"BRUTTOOPZWR", 2.46},
              {"WALNETTOOPDRS", 1.33}, {"WALPODATEKOPDRS", 0.31}, {"WALBRUTTOOPDRS", 1.64},
              {"WALNETTOOPZWR", 0.44}, {"WALPODATEKOPZWR", 0.10}, {"WALBRUTTOOPZWR", 0.54},
              {"BRUTTODETZSWW", 61.5}, {"BRUTTODETBEZSWW", 1291.5}, {"NETTOZSWW", 50}, {"NETTOBEZSWW", 950},
              {"ILOSCZSWW", 24}, {"ILOSCBEZSWW", 34}, {"MARZASPNETTO", 321.5}, {"KOMPENSATAPOZOSTALO", 12},
              {"RBPROC", 12.5},
              // the fees of the texts: 21.75 / 4.5 = 4.83, 40 / 4.5 = 8.89
              {"OPLATACUKROWA", 21.75}, {"WALOPLATACUKROWA", 4.83}, {"OPLATAALKOHOLOWA", 40},
              {"WALOPLATAALKOHOLOWA", 8.89},
              // an invoice holds no fuel of its own; the chambers' remainders are summed anyway
              {"ILOSCPALIWA", 0}, {"ILOSCPALIWA15", 0}, {"POZOSTALOWKOMORZE", 170},
              // no original
              {"ORYGZAPLACONOWKASIE", 0}, {"ORYGZAPLACONOPODATEK", 0}, {"ORYGOPLATACUKROWA", 0},
              {"ORYGWALOPLATACUKROWA", 0}, {"ORYGOPLATAALKOHOLOWA", 0}, {"ORYGWALOPLATAALKOHOLOWA", 0},
              {"ORYGRBPROC", 0},
          },
          6);
  // The fuel walk leaves the positions on the last one.
  EXPECT_EQ(m.GetPozycje()->GetIndeks(), 3);
  // With the invoice as its own original.
  TDmORXDokument oryg(nullptr, s_->Wykazy());
  oryg.Czytaj(kBogaty);
  w.DokumentOryginalny = &oryg;
  Sprawdz(w,
          {{"ORYGZAPLACONOWKASIE", 40}, {"ORYGZAPLACONOPODATEK", 18.70}, {"ORYGOPLATACUKROWA", 21.75},
           {"ORYGWALOPLATACUKROWA", 4.83}, {"ORYGOPLATAALKOHOLOWA", 40}, {"ORYGWALOPLATAALKOHOLOWA", 8.89},
           {"ORYGRBPROC", 12.5}},
          7);
}

TEST_P(RodzinyKwot, PaidAmountsOfADuplicateAreThoseOfTheIssueDay) {
  TDmORXWydrukDok& m = s_->Modul(kBogaty, zDuplikat);
  m.FKurs = 4.5;
  m.FZaplaconoNaDzien = 246;
  TORXWyrazeniaWydrukuDok w(&m);
  // 246 euro at 4.5; the tax share of 246: 246 x 230 / 1230 = 46.
  Sprawdz(w, {{"ZAPLACONO", 1107}, {"ZAPLACONOPODATEK", 46}}, 6);
}

TEST_P(RodzinyKwot, FuelSumsOfAFuelDelivery) {
  Exec("update Dok set TypDok = 91 where DokId = 200");
  TDmORXWydrukDok& m = s_->Modul(kBogaty);
  TORXWyrazeniaWydrukuDok w(&m);
  Sprawdz(w, {{"ILOSCPALIWA", 15100}, {"ILOSCPALIWA15", 14950}, {"POZOSTALOWKOMORZE", 170}}, 8);
}

TEST_P(RodzinyKwot, FuelSumsOfATankState) {
  // Tank states of two lines (fuel, water, levels, temperature, fuel at 15 degrees); the
  // chambers' remainders still come from the delivery data.
  Exec("update Dok set TypDok = 92 where DokId = 200");
  Exec("insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values (200, 1, 99, '15120;0;1620;0;12.1;14990'), "
       "(200, 3, 99, '800;5;90;1;11.0;795')");
  TDmORXWydrukDok& m = s_->Modul(kBogaty);
  TORXWyrazeniaWydrukuDok w(&m);
  Sprawdz(w, {{"ILOSCPALIWA", 15920}, {"ILOSCPALIWA15", 15785}, {"POZOSTALOWKOMORZE", 170}}, 6);
}

TEST_P(RodzinyKwot, PositionLevelFamilies) {
  TDmORXWydrukDok& m = s_->Modul(kBogaty);
  m.FKurs = 4.5;
  TORXWyrazeniaWydrukuDok w(&m);
  TDmORXDokument oryg(nullptr, s_->Wykazy());
  oryg.Czytaj(kBogaty);
  w.DokumentOryginalny = &oryg;
  struct Linia {
    int indeks;
    std::initializer_list<PrzypadekRodziny> przypadki;
  };
  const Linia linie[] = {
      {0,
       {// 12.9 g cut to 12; the regular price of text 7 and its gross at 23 %
        {"GRAMATURA", 12}, {"CENANREGDET", 5.49}, {"CENABREGDET", 6.75},
        // the lowest prices: retail, wholesale, additional (third), night (fourth)
        {"NAJNIZSZACENANDET", 4.10}, {"NAJNIZSZACENABDET", 5.04}, {"NAJNIZSZACENANHURT", 3.90},
        {"NAJNIZSZACENABHURT", 4.80}, {"NAJNIZSZACENANDOD", 4.00}, {"NAJNIZSZACENABDOD", 4.92},
        {"NAJNIZSZACENANNOC", 3.80}, {"NAJNIZSZACENABNOC", 4.67},
        // 120.00 at retail against 100.80 sold: 16 %; gross 147.60 against 123.98
        {"RBPROC", 16}, {"RBCALKOWITYPROCN", 16}, {"RBCALKOWITYPROCB", (1 - 123.98 / 147.60) * 100},
        // 12 l: 0.50 x 12, 0.05 x 3 g x 12, 0.10 x 12 = 9.00 (the limit 14.40 is not reached)
        {"OPLATACUKROWA", 9}, {"WALOPLATACUKROWA", 2}, {"OPLATASTALAGDYPOWYZEJ5GRAM", 6},
        {"OPLATAZMIENNAPOWYZEJ5GRAM", 1.80}, {"OPLATASTALAKOFEINA", 1.20}, {"OPLATAZMIENNASOK", 0},
        {"OPLATAZMIENNAROZTWORWE", 0}, {"REDUKCJAOPLATYZAILOSCGDYPONADLIMIT", 0}, {"OPLATAODMALPEK", 0},
        {"OPLATAALKOHOLOWA", 0}, {"ORYGRBPROC", 16}, {"ORYGOPLATACUKROWA", 9}, {"ORYGWALOPLATACUKROWA", 2}}},
      {1,
       {// -3.7 g cut to -3; text 7 holds 0: the retail price before the change, at 8 %
        {"GRAMATURA", -3}, {"CENANREGDET", 7.10}, {"CENABREGDET", 7.67}, {"NAJNIZSZACENANDET", 0},
        // 20 l: 10.00 fixed, 0.05 x 15 g x 20 = 15.00 of a juice drink, 2.00 caffeine: 27.00
        // cut to 1.20 x 20 = 24.00
        {"OPLATACUKROWA", 24}, {"WALOPLATACUKROWA", 5.33}, {"OPLATASTALAGDYPOWYZEJ5GRAM", 10},
        {"OPLATAZMIENNAPOWYZEJ5GRAM", 0}, {"OPLATAZMIENNASOK", 15}, {"OPLATASTALAKOFEINA", 2},
        {"REDUKCJAOPLATYZAILOSCGDYPONADLIMIT", 3}, {"ORYGOPLATACUKROWA", 24}}},
      {2,
       {// no price texts: the retail price; 4 l of 40 %: 25.00 x 4 x 0.4
        {"CENANREGDET", 9.90}, {"OPLATAALKOHOLOWA", 40}, {"WALOPLATAALKOHOLOWA", 8.89}, {"OPLATAODMALPEK", 40},
        {"OPLATACUKROWA", 0}, {"ORYGOPLATAALKOHOLOWA", 40}, {"ORYGWALOPLATAALKOHOLOWA", 8.89}}},
      {3,
       {// 3 g in 4 l: the fixed fee of a drink at or below 5 g
        {"OPLATAZMIENNAROZTWORWE", 2}, {"OPLATACUKROWA", 2}, {"OPLATASTALAGDYPOWYZEJ5GRAM", 0}}},
  };
  for (const Linia& l : linie) {
    SCOPED_TRACE(l.indeks);
    m.GetPozycje()->SetIndeks(l.indeks);
    w.GetPozycjeOryginalu()->SetIndeks(l.indeks);
    Sprawdz(w, l.przypadki, 10);
  }
  // The grammage is read once per goods item.
  Exec("update TowarKalkulacja set Gramatura = 99 where TowId = 11");
  m.GetPozycje()->SetIndeks(0);
  EXPECT_DOUBLE_EQ(Wartosc(w, "GRAMATURA", 10), 12);
  // Without the original the original's discount and fees are 0.
  w.DokumentOryginalny = nullptr;
  Sprawdz(w, {{"ORYGRBPROC", 0}, {"ORYGOPLATACUKROWA", 0}, {"ORYGWALOPLATAALKOHOLOWA", 0}}, 10);
}

KV_INSTANTIATE_BOTH_ENGINES(RodzinyKwot);

}  // namespace
