// Slow-moving goods, stock history, outstanding packaging, stock card and packaging balance
// over one small hand-computed shop, on both engines.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/db/KMQuery.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/turnover/core/RapObrMag.h"
#include "tests/reports/turnover/Skrypt.h"
#include "tests/support/TestDatabase.h"

namespace {

TDateTime D(const char* d) { return StrToDate(d); }

// One warehouse; goods 1 and 2 ordinary, 3 returnable packaging, 4 unit packaging; supplier
// 101 and customer 102.
//   1  BO (14)          2024-01-01  goods 1 +10 at 5
//   2  PZ (2), 101      2024-01-05  goods 1 +20 at 5, goods 2 +8 at 2
//   3  sale (21)        2024-01-10  goods 1 -7
//   4  PZ (2), 101      2024-02-10  goods 1 +5 at 6
//   5  return (4), 101  2024-02-12  goods 1 -3 at 6
//   6  packaging (1), 102, not invoiced  2024-01-03  goods 3 +10, goods 4 +3
//   7  packaging (1), 102, invoiced      2024-01-05  goods 3 +5
//   8  packaging (1), 102, not invoiced  2024-01-06  goods 3 -12
// Stock: goods 1 25, goods 2 8, goods 3 3.
class RodzajeMagazynowe : public kvtest::EngineTest {
protected:
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    Exec("INSERT INTO Magazyn (MagId, Nazwa) VALUES (1, 'M1')");
    Exec("INSERT INTO Towar (TowId, Nazwa, Kod, TypTowaru, Stawka, CenaDet, CenaEw, Aktywny, AsId) VALUES "
         "(1, 'Alfa', 'A1', 0, 2300, 10, 5, 1, 0), (2, 'Beta', 'B2', 0, 2300, 4, 2, 1, 0), "
         "(3, 'Butelka', 'BT', 1, 800, 0.40, 0.30, 1, 0), (4, 'Skrzynka', 'SK', 4, 800, 1, 1, 1, 0)");
    Exec("INSERT INTO Kontrahent (KontrId, Nazwa, Dostawca, Odbiorca) VALUES (101, 'Dostawca A', 1, 0), "
         "(102, 'Klient B', 0, 1)");
    Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, Opcja2) VALUES "
         "(1, 14, '2024-01-01', 1, 'BO/1', 1, 1, 0), (2, 2, '2024-01-05', 1, 'PZ/1', 1, 1, 0), "
         "(3, 21, '2024-01-10', 1, 'PA/1', 1, 1, 0), (4, 2, '2024-02-10', 1, 'PZ/2', 1, 1, 0), "
         "(5, 4, '2024-02-12', 1, 'ZD/1', 1, 1, 0), (6, 1, '2024-01-03', 1, 'OP/1', 1, 1, 1), "
         "(7, 1, '2024-01-05', 2, 'OP/2', 1, 1, 0), (8, 1, '2024-01-06', 1, 'OP/3', 1, 1, 1)");
    Exec("INSERT INTO DokKontr (DokId, KontrId) VALUES (2, 101), (4, 101), (5, 101), (6, 102), (7, 102), (8, 102)");
    Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, CenaDet, "
         "CenaMag, CenaPoRabacie) VALUES "
         "(1, 1, 1, 1, 0, 2300, 10, 0, 10, 5, 10), (2, 1, 1, 1, 0, 2300, 20, 0, 10, 5, 5), "
         "(2, 2, 2, 1, 0, 2300, 8, 0, 4, 2, 2), (3, 1, 1, 4, 0, 2300, 0, 7, 10, 5, 10), "
         "(4, 1, 1, 1, 0, 2300, 5, 0, 10, 6, 6), (5, 1, 1, 4, 0, 2300, 0, 3, 10, 6, 6), "
         "(6, 1, 3, 2, 1, 800, 10, 0, 0.40, 0.30, 0.30), (6, 2, 4, 2, 4, 800, 3, 0, 1, 1, 1), "
         "(7, 1, 3, 2, 1, 800, 5, 0, 0.40, 0.30, 0.35), (8, 1, 3, 2, 1, 800, 0, 12, 0.40, 0.30, 0.30)");
    Exec("INSERT INTO Istw (TowId, MagId, StanMag, CenaMag) VALUES (1, 1, 25, 5), (2, 1, 8, 2), (3, 1, 3, 0.3)");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db());
    wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  }
  void TearDown() override {
    wykazy.reset();
    kvtest::EngineTest::TearDown();
  }

  // A report of the kind over all goods, options taken as the filter window hands them.
  std::unique_ptr<TRapObrMag> Raport(int rodzaj, const char* od, const char* do_,
                                     const std::function<void(TFiltrObrMagOpcje&)>& ustaw = {}) {
    TFiltrObrMagOpcje o;
    o.RodzajRaportu = rodzaj;
    o.Wybor = 1;
    o.DataPocz = D(od);
    o.DataKon = D(do_);
    if (ustaw) ustaw(o);
    auto r = std::make_unique<TRapObrMag>(wykazy.get());
    r->RodzajRaportu = rodzaj;
    r->UstawRodzaj();
    EXPECT_EQ(r->AkceptujParametry(&o), 1);
    r->PrzygotujBO(&o.Magazyny, o.DataPocz, o.DataKon, o.CenaIlWart, o.RemZamykaOkres, true, nullptr);
    return r;
  }

  int Liczba(const std::string& sql) {
    TKMQuery q(nullptr);
    Db()->PowiazQuery(&q);
    q.GetSQL()->SetText(sql);
    q.Open();
    const int v = q.Eof() ? 0 : q.GetField(0)->GetAsInteger();
    q.Close();
    return v;
  }

  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

const ObrMagRec* Wiersz(const ObrMagBuf& b, int towId) {
  for (int i = 0; i < b.GetIlosc(); ++i)
    if (b.Rek(i)->Klucz == towId) return b.Rek(i);
  return nullptr;
}

TEST_P(RodzajeMagazynowe, StockHistoryByDays) {
  auto r = Raport(10, "2024-01-08", "2024-01-12", [](TFiltrObrMagOpcje& o) { o.Param1 = 0; });
  r->WczytajDane(nullptr);
  const HistStanuRec* alfa = nullptr;
  for (int i = 0; i < r->HistoriaStanow->GetIlosc(); ++i)
    if (r->HistoriaStanow->Rek(i)->Id == 1) alfa = r->HistoriaStanow->Rek(i);
  ASSERT_NE(alfa, nullptr);
  EXPECT_DOUBLE_EQ(alfa->StanPocz, 30);  // BO 10 and PZ 20 before the period
  ASSERT_EQ(alfa->Zmiany.GetIlosc(), 5);
  const double oczekiwane[5] = {30, 30, 23, 23, 23};
  for (int d = 0; d < 5; ++d) EXPECT_DOUBLE_EQ(alfa->Zmiany.Rek(d)->Stan, oczekiwane[d]) << d;
  EXPECT_DOUBLE_EQ(alfa->Zmiany.Rek(2)->IloscMinus, 7);
  // The total line: Alfa, Beta 8 and the packaging 10 + 5 - 12 = 3 on every day.
  EXPECT_DOUBLE_EQ(r->HistoriaStanuRob->Zmiany.Rek(0)->Stan, 30 + 8 + 3 + 3);
  // A cleared report (its holders freed) runs again.
  r->CzyscDane();
  r->UstawRodzaj();
  r->WczytajDane(nullptr);
  EXPECT_TRUE(r->HistoriaStanow && r->HistoriaStanuRob);
}

TEST_P(RodzajeMagazynowe, StockHistoryColumnsAtTheirBounds) {
  // One day, and 241 days (the most the table shows): entries on both ends keep the stock.
  struct Przypadek {
    const char* od;
    const char* do_;
    int param1, wpisy;
    double ostatni;
  };
  const Przypadek przypadki[] = {
      {"2024-01-10", "2024-01-10", 0, 1, 23},
      {"2024-01-01", "2024-08-28", 0, 241, 25},
      {"2024-01-08", "2024-01-19", 1, 2, 23},  // Saturday 13th, then the last day, not Saturday 20th
      {"2024-01-08", "2024-01-13", 1, 1, 23},  // ends on a Saturday: no extra week
      {"2024-01-08", "2024-01-12", 7, 0, 0},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(std::string(c.od) + ".." + c.do_);
    auto r = Raport(10, c.od, c.do_, [&](TFiltrObrMagOpcje& o) { o.Param1 = c.param1; });
    r->WczytajDane(nullptr);
    const HistStanuRec* alfa = nullptr;
    for (int i = 0; i < r->HistoriaStanow->GetIlosc(); ++i)
      if (r->HistoriaStanow->Rek(i)->Id == 1) alfa = r->HistoriaStanow->Rek(i);
    ASSERT_NE(alfa, nullptr);
    ASSERT_EQ(alfa->Zmiany.GetIlosc(), c.wpisy);
    if (c.wpisy == 0) continue;
    EXPECT_DOUBLE_EQ(alfa->Zmiany.Rek(c.wpisy - 1)->Stan, c.ostatni);
    if (c.param1 == 1) { EXPECT_EQ(alfa->Zmiany.Rek(c.wpisy - 1)->Data.Val, D(c.do_).Val); }
  }
}

TEST_P(RodzajeMagazynowe, SlowMovingGoodsPerGoodsItem) {
  // Cut-off 31 January: of Alfa's stock 25 the later PZ 5 is recent and the later return 3 was
  // old stock, so 23 lie: 20 of PZ/1 and 3 of the opening balance's 10.
  kvtest::StalyZegar zegar(D("2024-03-01"));
  auto r = Raport(8, "2024-01-31", "2024-03-01", [](TFiltrObrMagOpcje& o) {
    o.DokZakupu.set(0);
    o.DokZakupu.set(1);
    o.Param3 = 0;  // retail gross values
  });
  r->WczytajDane(nullptr);
  const ObrMagBuf& w = r->DaneZaleg->Wiersze;
  const ObrMagRec* alfa = Wiersz(w, 1);
  ASSERT_NE(alfa, nullptr);
  EXPECT_DOUBLE_EQ(alfa->IloscPocz, 23);
  EXPECT_DOUBLE_EQ(alfa->StanIlosc, 25);
  EXPECT_DOUBLE_EQ(alfa->WartRozchBrt, 12.30 * 23);  // 10.00 net at 23 % is 12.30 gross
  EXPECT_NEAR(alfa->WartPrzec, 100.0 * 23 / 25, 1e-9);
  EXPECT_DOUBLE_EQ(alfa->WartPrzych, 20 * 5 + 3 * 5);  // PZ/1 whole, 30 % of the BO
  const ObrMagRec* beta = Wiersz(w, 2);
  ASSERT_NE(beta, nullptr);
  EXPECT_DOUBLE_EQ(beta->IloscPocz, 8);
  EXPECT_TRUE(r->CzyWierszNiezerowy(0));
  const auto& s = r->DaneZaleg->Sumy;
  // The packaging came on two-sided positions, which no purchase kind counts: it has no row.
  EXPECT_EQ(Wiersz(w, 3), nullptr);
  EXPECT_DOUBLE_EQ(s[DaneTowZaleg::SumaIlosc], 23 + 8);
  EXPECT_DOUBLE_EQ(s[DaneTowZaleg::SumaStan], 25 + 8);
  EXPECT_NEAR(s[DaneTowZaleg::SumaProcent], 100.0 * 31 / 33, 1e-9);
}

TEST_P(RodzajeMagazynowe, SlowMovingGoodsDeliveries) {
  struct Przypadek {
    const char* odcieta;
    int param3;  // 0 retail gross values, 1 net purchase values
    std::vector<std::pair<std::string, double>> dostawy;  // document number, quantity of Alfa
    double wartosc;  // Alfa's shown value over its deliveries
  };
  const Przypadek przypadki[] = {
      {"2024-01-31", 0, {{"PZ/1", 20}, {"BO/1", 3}}, 12.30 * 23},
      {"2024-01-31", 1, {{"PZ/1", 20}, {"BO/1", 3}}, 100 + 15},
      // The later deliveries explain 22 of the 25 (sales are not counted): 3 of the BO lie.
      {"2024-01-04", 1, {{"BO/1", 3}}, 15},
      // The return after the cut-off would leave 28: capped at the stock of 25.
      {"2024-02-11", 1, {{"PZ/2", 5}, {"PZ/1", 20}}, 30 + 100},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(std::string(c.odcieta) + " " + std::to_string(c.param3));
    auto r = Raport(8, c.odcieta, "2024-03-01", [&](TFiltrObrMagOpcje& o) {
      o.DokZakupu.set(0);
      o.DokZakupu.set(1);
      o.Param1 = 1;  // deliveries
      o.Param3 = c.param3;
    });
    r->WczytajDane(nullptr);
    const ObrMagBuf& w = r->DaneZaleg->Wiersze;
    std::vector<std::pair<std::string, double>> dostawy;
    double wartosc = 0;
    int pierwszy = -1;
    for (int i = 0; i < w.GetIlosc(); ++i) {
      const ObrMagRec& d = *w.Rek(i);
      if (d.Klucz != 1) continue;
      if (pierwszy < 0) pierwszy = i;
      dostawy.emplace_back(d.NrDok.str(), d.IloscPocz);
      wartosc += d.WartRozchBrt;
      // Each delivery row names its document, so the days it has lain follow from its date.
      const std::map<std::string, int> dniDo1Marca = {{"BO/1", 60}, {"PZ/1", 56}, {"PZ/2", 20}};
      EXPECT_EQ(D("2024-03-01").Val - std::floor(d.DataDok.Val), dniDo1Marca.at(d.NrDok.str())) << d.NrDok.str();
      EXPECT_EQ(d.Liczba2, d.NrDok.str() == "BO/1" ? 1 : (d.NrDok.str() == "PZ/1" ? 2 : 4));
      EXPECT_DOUBLE_EQ(d.StanIlosc, 25);
    }
    EXPECT_EQ(dostawy, c.dostawy);
    EXPECT_NEAR(wartosc, c.wartosc, 1e-6);
    // The goods texts stand on the first delivery row of the goods item only.
    ASSERT_GE(pierwszy, 0);
    EXPECT_EQ(r->TekstGrupyTowZaleg(pierwszy, "Alfa").str(), "Alfa");
    if (dostawy.size() > 1) { EXPECT_EQ(r->TekstGrupyTowZaleg(pierwszy + 1, "Alfa").str(), ""); }
  }
}

TEST_P(RodzajeMagazynowe, OutstandingPackaging) {
  // The issue of 12 uses up the first receipt of 10 and 2 of the second: 3 of the second
  // (5 January) stay outstanding at the customer.
  struct Przypadek {
    const char* dzis;
    int dni;
    double ilosc;  // listed for customer 102; 0: nothing listed
  };
  const Przypadek przypadki[] = {
      {"2024-03-01", 30, 3},
      {"2024-02-05", 30, 3},  // 31 days: listed
      {"2024-02-04", 30, 0},  // 30 days: not yet
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.dzis);
    kvtest::StalyZegar zegar(D(c.dzis));
    auto r = Raport(11, "2024-01-01", c.dzis, [&](TFiltrObrMagOpcje& o) { o.Param2 = std::to_string(c.dni); });
    r->WczytajDane(nullptr);
    EXPECT_EQ(r->OpakZalegInne.GetIlosc(), 0);
    if (c.ilosc == 0) {
      EXPECT_EQ(r->OpakZalegObrot.GetIlosc(), 0);
      continue;
    }
    ASSERT_EQ(r->OpakZalegObrot.GetIlosc(), 1);
    const OpakZalegRec& k = *r->OpakZalegObrot.Rek(0);
    EXPECT_EQ(k.KontrId, 102);
    EXPECT_DOUBLE_EQ(k.SumaIloscPocz, 3);
    ASSERT_EQ(k.Wiersze.GetIlosc(), 1);
    const ObrMagRec& w = *k.Wiersze.Rek(0);
    EXPECT_EQ(w.Klucz, 3);
    EXPECT_DOUBLE_EQ(w.StanIlosc, 3);
    EXPECT_DOUBLE_EQ(w.WartRozchBrt, 1.29);  // 0.40 at 8 % is 0.43 gross, times 3
  }
}

TEST_P(RodzajeMagazynowe, PackagingBalancePerCounterparty) {
  auto r = Raport(13, "2024-01-01", "2024-03-01");
  r->WczytajDane(nullptr);
  ASSERT_NE(r->BilansOpak, nullptr);
  std::map<int, const OpakZalegRec*> kontr;
  for (int i = 0; i < r->BilansOpak->GetIlosc(); ++i) kontr[r->BilansOpak->Rek(i)->KontrId] = r->BilansOpak->Rek(i);
  // The report's goods are the returnable packaging: supplier 101, who moved none, is dropped.
  ASSERT_EQ(kontr.size(), 1u);
  // Customer 102: returnable packaging 10 not invoiced and 5 invoiced in, 12 not invoiced out;
  // the unit packaging 3 is in no sum and its row is dropped (only its own quantities).
  const OpakZalegRec& b = *kontr.at(102);
  EXPECT_DOUBLE_EQ(b.SumaIloscPocz, 10);
  EXPECT_DOUBLE_EQ(b.SumaIloscPrzych, 5);
  EXPECT_DOUBLE_EQ(b.SumaIloscKon, 12);
  EXPECT_DOUBLE_EQ(b.SumaIloscRozch, 0);
  ASSERT_EQ(b.Wiersze.GetIlosc(), 1);
  EXPECT_EQ(b.Wiersze.Rek(0)->Klucz, 3);
  EXPECT_DOUBLE_EQ(b.Wiersze.Rek(0)->CenaOstatnia, 0.30);  // the last position's price
}

// The stock card of one goods item over the period, at warehouse prices.
std::unique_ptr<TRapObrMag> Karta(TDmORXWDWykazy* wykazy, int towId, const char* od, const char* do_, bool zakup,
                                  bool sprzedaz, bool wgDni) {
  auto r = std::make_unique<TRapObrMag>(wykazy);
  r->RodzajRaportu = 12;
  r->UstawRodzaj();
  r->TowaryRaportu.Add(towId);
  r->DataPocz = D(od);
  r->DataKon = D(do_);
  r->CenaObrMag = 2;
  r->WyliczWartPocz = true;
  r->KartaZakup = zakup;
  r->KartaSprzedaz = sprzedaz;
  r->KartaWgDni = wgDni;
  r->PrzygotujBO(&r->Magazyn, r->DataPocz, r->DataKon, 0, false, true, nullptr);
  r->PrzygotujBuforTowarow(wykazy);
  r->WczytajDane(nullptr);
  return r;
}

TEST_P(RodzajeMagazynowe, StockCardReconciles) {
  // Period 3 January to 20 February, ending "today": the opening balance lies before it.
  kvtest::StalyZegar zegar(D("2024-02-20"));
  for (int towId : {1, 2}) {
    SCOPED_TRACE(towId);
    auto r = Karta(wykazy.get(), towId, "2024-01-03", "2024-02-20", false, false, true);
    ASSERT_EQ(r->KartyMagazynowe.size(), 1u);
    const KartaMagTow& k = *r->GetKartaMag();
    const double otwarcie = k.BO.IloscPrzychod - k.BO.IloscRozchod;
    EXPECT_DOUBLE_EQ(otwarcie + k.IloscPrzychod - k.IloscRozchod, k.StanKonc);
    EXPECT_DOUBLE_EQ(k.StanKonc, Liczba("select StanMag from Istw where TowId = " + std::to_string(towId)));
    // Every row carries the running stock; the last one the closing stock.
    double stan = otwarcie;
    for (int i = 0; i < k.Wiersze.GetIlosc(); ++i) {
      stan += k.Wiersze.Rek(i)->GetIloscPrzychod() - k.Wiersze.Rek(i)->GetIloscRozchod();
      EXPECT_DOUBLE_EQ(k.Wiersze.Rek(i)->StanKonc, stan);
    }
    // The day rows, newest first: one per day, their sums those of the card, the newest day
    // the closing stock, the days before the first movement the opening stock.
    ASSERT_EQ(k.Dni.GetIlosc(), 49);
    double przychod = 0, rozchod = 0;
    for (int i = 0; i < k.Dni.GetIlosc(); ++i) {
      przychod += k.Dni.Rek(i)->IloscPrzychod;
      rozchod += k.Dni.Rek(i)->IloscRozchod;
    }
    EXPECT_DOUBLE_EQ(przychod, k.IloscPrzychod);
    EXPECT_DOUBLE_EQ(rozchod, k.IloscRozchod);
    EXPECT_DOUBLE_EQ(k.Dni.Rek(0)->StanKonc, k.StanKonc);
    EXPECT_DOUBLE_EQ(k.Dni.Rek(k.Dni.GetIlosc() - 1)->StanKonc, towId == 1 ? 10 : 0);
  }
  auto r = Karta(wykazy.get(), 1, "2024-01-03", "2024-02-20", false, false, false);
  const KartaMagTow& k = *r->GetKartaMag();
  EXPECT_DOUBLE_EQ(k.BO.IloscPrzychod, 10);
  EXPECT_DOUBLE_EQ(k.BO.WartKonc, 50);
  EXPECT_DOUBLE_EQ(k.IloscPrzychod, 25);
  EXPECT_DOUBLE_EQ(k.WartPrzych, 100 + 30);
  EXPECT_DOUBLE_EQ(k.IloscRozchod, 10);
  EXPECT_DOUBLE_EQ(k.WartRozch, 35 + 18);  // the sale at the warehouse price, the return at purchase
  EXPECT_DOUBLE_EQ(k.WartKonc, 50 + 130 - 53);
  EXPECT_EQ(k.Wiersze.GetIlosc(), 4);
  EXPECT_EQ(k.Dni.GetIlosc(), 0);  // not asked for
  // Per document type: PZ 25 received; the sale 7 and the return 3 issued.
  ASSERT_EQ(k.PodsPrzych.GetIlosc(), 1);
  EXPECT_DOUBLE_EQ(k.PodsPrzych.Rek(0)->IloscPrzychod, 25);
  ASSERT_EQ(k.PodsRozch.GetIlosc(), 2);
  EXPECT_DOUBLE_EQ(k.PodsRozch.Rek(0)->IloscRozchod, 7);  // the larger first
}

TEST_P(RodzajeMagazynowe, OneSidedCardsAgreeWithTheFullCard) {
  auto pelna = Karta(wykazy.get(), 1, "2024-01-03", "2024-02-20", false, false, false);
  auto przychody = Karta(wykazy.get(), 1, "2024-01-03", "2024-02-20", true, false, false);
  auto rozchody = Karta(wykazy.get(), 1, "2024-01-03", "2024-02-20", false, true, false);
  const KartaMagTow &p = *pelna->GetKartaMag(), &z = *przychody->GetKartaMag(), &s = *rozchody->GetKartaMag();
  // The receipts card shows the return to the supplier as a negative receipt; the issues card
  // leaves it out: together they move the stock as the full card does.
  EXPECT_DOUBLE_EQ(z.IloscPrzychod, 25 - 3);
  EXPECT_DOUBLE_EQ(z.IloscRozchod, 0);
  EXPECT_DOUBLE_EQ(s.IloscRozchod, 7);
  EXPECT_DOUBLE_EQ(s.IloscPrzychod, 0);
  EXPECT_DOUBLE_EQ(z.IloscPrzychod - s.IloscRozchod, p.IloscPrzychod - p.IloscRozchod);
  EXPECT_DOUBLE_EQ(z.WartPrzych - s.WartRozch, p.WartPrzych - p.WartRozch);
  ASSERT_EQ(z.Wiersze.GetIlosc(), 3);
  EXPECT_EQ(z.Wiersze.Rek(2)->TypDok, 4);
  EXPECT_DOUBLE_EQ(z.Wiersze.Rek(2)->WartPrzych, -18);
  // The one-sided cards name the warehouse and the counterparty of each row.
  EXPECT_EQ(z.Wiersze.Rek(0)->Magazyn.str(), "M1");
  EXPECT_EQ(z.Wiersze.Rek(0)->Kontrahent.str(), "Dostawca A");
}

TEST_P(RodzajeMagazynowe, PackagingBalanceDocuments) {
  // January at warehouse 1: customer 102 (a customer only: turnover kind 1) gets a not invoiced
  // and an invoiced document of returnable packaging and one of unit packaging.
  TRapObrMag::ZapiszBilansWymianyOpakowan(wykazy.get(), nullptr, 1, D("2024-01-01"), -1, D("2024-01-31"), 99, {}, {});
  EXPECT_EQ(Liczba("select count(*) from Dok where TypDok = 30"), 3);
  struct Przypadek {
    int opcja2, opcja3, towId;
    double plus, minus;
  };
  const Przypadek przypadki[] = {{1, 0, 3, 10, 12}, {0, 0, 3, 5, 0}, {1, 1, 4, 3, 0}};
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(std::to_string(c.opcja2) + std::to_string(c.opcja3));
    const std::string dok = "(select DokId from Dok where TypDok = 30 and Opcja2 = " + std::to_string(c.opcja2) +
                            " and Opcja3 = " + std::to_string(c.opcja3) + ")";
    EXPECT_EQ(Liczba("select count(*) from Dok where TypDok = 30 and Opcja1 = 1 and Data = '2024-01-31' and "
                     "MagId = 1 and DokId = " + dok),
              1);
    EXPECT_EQ(Liczba("select KontrId from DokKontr where DokId = " + dok), 102);
    EXPECT_EQ(Liczba("select count(*) from PozDok where DokId = " + dok), 1);
    EXPECT_EQ(Liczba("select TowId from PozDok where DokId = " + dok), c.towId);
    EXPECT_EQ(Liczba("select round(IloscPlus * 1000) from PozDok where DokId = " + dok), c.plus * 1000);
    EXPECT_EQ(Liczba("select round(IloscMinus * 1000) from PozDok where DokId = " + dok), c.minus * 1000);
  }
  // Prices and VAT codes from the closures where they answer.
  Exec("delete from PozDok where DokId in (select DokId from Dok where TypDok = 30)");
  Exec("delete from DokKontr where DokId in (select DokId from Dok where TypDok = 30)");
  Exec("delete from Dok where TypDok = 30");
  TRapObrMag::ZapiszBilansWymianyOpakowan(
      wykazy.get(), nullptr, 1, D("2024-01-01"), -1, D("2024-01-31"), 99,
      [](int rodzaj, int, double& cena) {
        cena = rodzaj == 1 ? 0.5 : 0.25;
        return true;
      },
      [](int towId, short& stawka) {
        stawka = 500;
        return towId == 3;
      });
  const std::string nowe = " and DokId in (select DokId from Dok where TypDok = 30)";
  EXPECT_EQ(Liczba("select count(*) from PozDok where TowId = 3 and Stawka = 500 and round(CenaDet * 100) = 50 "
                   "and round(CenaMag * 100) = 25" + nowe),
            2);
  EXPECT_EQ(Liczba("select count(*) from PozDok where TowId = 4 and Stawka = 800" + nowe), 1);
}

TEST_P(RodzajeMagazynowe, PackagingBalanceDocumentsRollBackOnFailure) {
  // The second document's price fails: nothing of the run stays.
  int wywolania = 0;
  EXPECT_THROW(TRapObrMag::ZapiszBilansWymianyOpakowan(
                   wykazy.get(), nullptr, 1, D("2024-01-01"), -1, D("2024-01-31"), 99,
                   [&](int, int, double&) -> bool {
                     if (++wywolania > 2) throw Exception("awaria ceny");
                     return false;
                   },
                   {}),
               Exception);
  EXPECT_GT(wywolania, 2);
  EXPECT_EQ(Liczba("select count(*) from Dok where TypDok = 30"), 0);
  EXPECT_EQ(Liczba("select count(*) from Dok"), 8);
  EXPECT_EQ(Liczba("select count(*) from PozDok"), 10);
}

// The closing rows a warehouse's turnover gives the repair, by warehouse; a warehouse marked
// to fail raises.
TRapObrMag::TObrotyMagazynuEvent Obroty(std::map<int, std::vector<TRapObrMag::WierszKorektyOpak>> wiersze,
                                        int awaria = 0) {
  return [wiersze, awaria](TRapObrMag& r) {
    const int mag = r.Magazyn.GetValues(0);
    if (mag == awaria) throw Exception("awaria obrotów");
    auto it = wiersze.find(mag);
    return it == wiersze.end() ? std::vector<TRapObrMag::WierszKorektyOpak>() : it->second;
  };
}

TEST_P(RodzajeMagazynowe, PackagingRepairWritesOnceAndRollsBack) {
  Exec("INSERT INTO Konfig (ParGrupa, ParNazwa, ParWartosc) VALUES ('NaprawaOpakKorekty', '3', '1'), "
       "('NaprawaOpakKorekty', '5', '1'), ('NaprawaOpakKorekty', 'x', '1')");
  const std::map<int, std::vector<TRapObrMag::WierszKorektyOpak>> wiersze = {
      {2, {{3, 800, 4, 1.2}, {4, 800, 2, 2}}}, {3, {{3, 800, 9, 9}}}, {6, {{3, 800, 1, 0.3}}}};
  kvtest::SkryptDialogow dialogi;
  // A failure at warehouse 6 leaves neither documents nor markers.
  EXPECT_THROW(TRapObrMag::NaprawKorektyOpakowan(wykazy.get(), Obroty(wiersze, 6)), Exception);
  EXPECT_EQ(Liczba("select count(*) from Dok where TypDok = 69"), 0);
  EXPECT_EQ(Liczba("select count(*) from Konfig where ParGrupa = 'NaprawaOpakKorekty'"), 3);
  EXPECT_TRUE(dialogi.teksty.empty());

  // Warehouses 3 and 5 are marked: 2 gets a document of two positions, 4 and 7 only their
  // markers, 6 a document.
  EXPECT_EQ(TRapObrMag::NaprawKorektyOpakowan(wykazy.get(), Obroty(wiersze)), 2);
  EXPECT_EQ(Liczba("select count(*) from Dok where TypDok = 69 and Data = '2012-09-30' and KolejnyWDniu = 19"), 2);
  EXPECT_EQ(Liczba("select count(*) from PozDok where DokId in (select DokId from Dok where TypDok = 69 and MagId = 2)"),
            2);
  EXPECT_EQ(Liczba("select round(Netto * 100) from Dok where TypDok = 69 and MagId = 2"), 320);
  EXPECT_EQ(Liczba("select count(*) from TekstDok where Znaczenie = 17 and Tekst = 'Korekta rozliczeń w wartościach "
                   "FIFO'"),
            2);
  for (int mag : {2, 4, 6, 7})
    EXPECT_EQ(Liczba("select count(*) from Konfig where ParGrupa = 'NaprawaOpakKorekty' and ParNazwa = '" +
                     std::to_string(mag) + "' and ParWartosc = '1'"),
              1)
        << mag;
  ASSERT_EQ(dialogi.teksty.size(), 1u);
  EXPECT_EQ(dialogi.teksty[0], "Operacja zakończona.\nUtworzono 2 dokumentów korekt.");
  EXPECT_EQ(dialogi.tytuly[0], "Info");
  // A second call finds every warehouse marked.
  EXPECT_EQ(TRapObrMag::NaprawKorektyOpakowan(wykazy.get(), Obroty(wiersze)), 0);
  EXPECT_EQ(dialogi.teksty.back(), "Operacja zakończona.");
  EXPECT_EQ(Liczba("select count(*) from Dok where TypDok = 69"), 2);
}

TEST_P(RodzajeMagazynowe, StockCardColumnsByOption) {
  // Invoice 9 (type 31, payer 102 by text 157) settles PZ/1; the PZ's position has comments.
  Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId) VALUES "
       "(9, 31, '2024-01-06', 1, 'FV/1', 1, 1)");
  Exec("INSERT INTO DokKontr (DokId, KontrId) VALUES (9, 101)");
  Exec("INSERT INTO Rozlicza (DokId, RozliczanyDokId) VALUES (9, 2)");
  Exec("INSERT INTO TekstDok (DokId, Znaczenie, Tekst) VALUES (9, 157, 'Płatnik X')");
  Exec("INSERT INTO TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) VALUES (2, 1, 0, 'uwaga 1'), (2, 1, 13, 'uwaga 2')");
  Exec("UPDATE Kontrahent SET Skrot = 'DA', NIP = '111', Ulica = 'Polna 1', Kod = '00-001', Miasto = 'Gród' "
       "WHERE KontrId = 101");
  Exec("UPDATE PozDok SET Wartosc = 200 WHERE DokId = 2 AND Kolejnosc = 1");
  struct Przypadek {
    bool zakup, sprzedaz;
    int nazwa;
    const char* kontrahent;  // of the PZ/1 row
    const char* faktura;
    const char* platnik;  // short names take the place of the document texts
  };
  const Przypadek przypadki[] = {
      {true, false, 0, "Dostawca A", "FV/1", "Płatnik X"},
      {true, false, 1, "DA", "FV/1", "DA"},
      {false, false, 1, "DA", "", ""},  // the full card has no invoice columns
      {false, false, 2, "", "", ""},     // no name column at all
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(std::to_string(c.zakup) + std::to_string(c.nazwa));
    auto r = std::make_unique<TRapObrMag>(wykazy.get());
    r->RodzajRaportu = 12;
    r->UstawRodzaj();
    r->TowaryRaportu.Add(1);
    r->DataPocz = D("2024-01-01");
    r->DataKon = D("2024-02-20");
    r->CenaObrMag = 1;
    r->KartaZakup = c.zakup;
    r->KartaSprzedaz = c.sprzedaz;
    r->KartaDaneFaktur = true;
    r->KartaKomentarzePozycji = true;
    r->KartaNazwaKontrahenta = c.nazwa;
    r->PrzygotujBO(&r->Magazyn, r->DataPocz, r->DataKon, 0, false, true, nullptr);
    r->PrzygotujBuforTowarow(wykazy.get());
    r->WczytajDane(nullptr);
    const KartaMagTow& k = *r->GetKartaMag();
    const KartaMagRec* pz = nullptr;
    for (int i = 0; i < k.Wiersze.GetIlosc(); ++i)
      if (k.Wiersze.Rek(i)->DokId == 2) pz = k.Wiersze.Rek(i);
    ASSERT_NE(pz, nullptr);
    EXPECT_EQ(pz->Kontrahent.str(), c.kontrahent);
    EXPECT_EQ(pz->NrFaktury.str(), c.faktura);
    EXPECT_EQ(pz->PlatnikNazwa.str(), c.platnik);
    EXPECT_EQ(pz->Komentarz1.str(), "uwaga 1");
    EXPECT_EQ(pz->Komentarz2.str(), "uwaga 2");
    if (!c.zakup) {
      EXPECT_EQ(pz->Nip.str(), "111");
      EXPECT_EQ(pz->Adres.str(), "Polna 1, 00-001, Gród");
    }
    // At net sale prices the PZ is valued by its sale value: 20 at 10.
    EXPECT_DOUBLE_EQ(pz->WartPrzych, 200);
  }
}

TEST_P(RodzajeMagazynowe, RegisterBoundaryEndsTheQueriesOnTheLastDay) {
  auto r = Raport(10, "2024-01-01", "2024-01-31");
  struct Przypadek {
    const char* granica;
    size_t linii;
  };
  for (const Przypadek& c : {Przypadek{"2024-01-31", 2}, Przypadek{"2024-01-30", 0}, Przypadek{"1899-12-30", 0}}) {
    const std::vector<AnsiString> l = r->LinieGranicy(D(c.granica), 4);
    ASSERT_EQ(l.size(), c.linii) << c.granica;
    if (c.linii) {
      EXPECT_EQ((l[0] + l[1]).str(),
                " and ((D.Data < '2024-01-31')       or (D.Data = '2024-01-31' and D.KolejnyWDniu < 4))");
    }
  }
}

TEST_P(RodzajeMagazynowe, OutstandingPackagingOtherDocumentTypes) {
  // A PZ of 4 bottles from supplier 101 on 2 January; its return of 4 on 4 January uses it up
  // (issues of other types never touch packaging-turnover receipts); a correction of that return
  // (-1) is a reversal: it gives 1 back to the receipt used last, the customer's of 5 January.
  struct Przypadek {
    bool zwrot, korekta;
    double obrot, inne;  // outstanding at customer 102 and at supplier 101 (0: not listed)
  };
  const Przypadek przypadki[] = {{false, false, 3, 4}, {true, false, 3, 0}, {true, true, 4, 0}};
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(std::to_string(c.zwrot) + std::to_string(c.korekta));
    Exec("DELETE FROM PozDok WHERE DokId >= 10");
    Exec("DELETE FROM DokKontr WHERE DokId >= 10");
    Exec("DELETE FROM Dok WHERE DokId >= 10");
    Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId) VALUES "
         "(10, 2, '2024-01-02', 1, 'PZ/3', 1, 1), (11, 4, '2024-01-04', 1, 'ZD/2', 1, 1), "
         "(12, 4, '2024-01-07', 1, 'ZD/3', 1, 1)");
    Exec("INSERT INTO DokKontr (DokId, KontrId) VALUES (10, 101), (11, 101), (12, 101)");
    Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, IloscPlus, IloscMinus) VALUES "
         "(10, 1, 3, 1, 1, 4, 0)");
    if (c.zwrot) Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, IloscPlus, IloscMinus) VALUES "
                      "(11, 1, 3, 4, 1, 0, 4)");
    if (c.korekta) Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, IloscPlus, IloscMinus) VALUES "
                        "(12, 1, 3, 4, 1, 0, -1)");
    kvtest::StalyZegar zegar(D("2024-03-01"));
    auto r = Raport(11, "2024-01-01", "2024-03-01", [](TFiltrObrMagOpcje& o) { o.Param2 = "30"; });
    r->WczytajDane(nullptr);
    ASSERT_EQ(r->OpakZalegObrot.GetIlosc(), 1);
    EXPECT_DOUBLE_EQ(r->OpakZalegObrot.Rek(0)->SumaIloscPocz, c.obrot);
    if (c.inne == 0) {
      EXPECT_EQ(r->OpakZalegInne.GetIlosc(), 0);
    } else {
      ASSERT_EQ(r->OpakZalegInne.GetIlosc(), 1);
      EXPECT_EQ(r->OpakZalegInne.Rek(0)->KontrId, 101);
      EXPECT_DOUBLE_EQ(r->OpakZalegInne.Rek(0)->SumaIloscPocz, c.inne);
    }
  }
}

KV_INSTANTIATE_BOTH_ENGINES(RodzajeMagazynowe);

}  // namespace
