// Every report kind through its whole life: set-up with its holder, the options, the run's
// dispatch into the holders, clearing and deletion; the installation switches and the checks
// that depend on FIFO control and lots.
#include <gtest/gtest.h>

#include "platform/print/MPrintDocument.h"

#include <functional>
#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/utils/KonfiguracjaRap.h"
#include "reports/utils/NazwyIMagazyny.h"
#include "reports/utils/SumyOkresow.h"
#include "tests/reports/turnover/Skrypt.h"
#include "tests/support/TestDatabase.h"

namespace {

// Fixture data: two warehouses and one assortment. Supplier 10 and producer 20. Goods 1 and 2 come
// from producer 20, and goods 3 is of type 1 with no producer. Goods 1 has stock in warehouse 1
// and goods 2 in warehouse 2, and goods 3 has no stock row.
class RdzenRodzajow : public ::testing::Test {
protected:
  void SetUp() override {
    tdb = std::make_unique<kvtest::TestDatabase>(kvtest::Engine::SQLite);
    tdb->Exec("INSERT INTO Magazyn (MagId, Nazwa) VALUES (1, 'M1'), (2, 'M2')");
    tdb->Exec("INSERT INTO Asort (AsId, Nazwa) VALUES (1, 'Napoje')");
    tdb->Exec("INSERT INTO Kontrahent (KontrId, Nazwa, Skrot, Dostawca, Producent) VALUES "
              "(10, 'Hurtownia', 'H', 1, 0), (20, 'Browar', 'B', 0, 1)");
    tdb->Exec("INSERT INTO Towar (TowId, Nazwa, AsId, TypTowaru, Aktywny, Producent) VALUES "
              "(1, 'Woda', 1, 0, 1, 20), (2, 'Sok', 1, 0, 1, 20), (3, 'Skrzynka', 1, 1, 1, 0)");
    tdb->Exec("INSERT INTO Istw (TowId, MagId, StanMag, CenaMag, StanMin, StanMax) VALUES "
              "(1, 1, 5, 2, 0, 0), (2, 2, 3, 4, 0, 0)");
    Polacz();
  }
  // Builds a fresh lists module over the same database and reloads its goods buffer. Settings the
  // module reads once are read again only through this call.
  void Polacz() {
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, tdb->Db());
    wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  }
  // Adds one 'Instalacja' row to Konfig. The new row is seen only by a module created afterwards
  // by Polacz, as InstallationSwitches shows.
  void Przelacznik(const char* nazwa, const char* wartosc) {
    tdb->Exec(std::string("INSERT INTO Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc) VALUES ('Instalacja', '") +
              nazwa + "', '" + wartosc + "', 0)");
  }
  // The kind must be set before UstawRodzaj, which creates that kind's holders and bands.
  std::unique_ptr<TRapObrMag> Raport(int rodzaj) {
    auto r = std::make_unique<TRapObrMag>(wykazy.get());
    r->RodzajRaportu = rodzaj;
    r->UstawRodzaj();
    return r;
  }
  // Options every kind accepts: every goods item of the assortments, and a date range covering one
  // 31-day month.
  static TFiltrObrMagOpcje Opcje() {
    TFiltrObrMagOpcje o;
    o.Wybor = 1;
    o.Param2 = "30";
    o.DataPocz = StrToDate("2024-03-01");
    o.DataKon = StrToDate("2024-03-31");
    return o;
  }

  std::unique_ptr<kvtest::TestDatabase> tdb;
  std::unique_ptr<TDmORXWDWykazy> wykazy;
  // Records the texts of shown dialogs in teksty and answers questions from the queued odpowiedzi.
  kvtest::SkryptDialogow dialogi;
};

// What a kind's run leaves behind: its holder filled as far as this build gathers.
struct Rodzaj {
  // The report kind under test.
  int rodzaj;
  const char* brakujacyKrok;  // the first step of the kind's own loading not in this build; "" none
  // Checks the report after WczytajDane and before CzyscDane clears it.
  std::function<void(TRapObrMag&)> sprawdz;
};

// Every kind goes through the same steps: accept the base options with result 1, load with a null
// argument, check, then clear. After clearing, every holder must be released and BufObrotow
// emptied.
TEST_F(RdzenRodzajow, EveryKindSetsUpAcceptsRunsAndIsCleared) {
  // Check for kinds that own no holder: none exists after the run, and BufObrotow stays empty.
  auto bezHolderow = [](TRapObrMag& r) {
    EXPECT_FALSE(r.DaneObrotow || r.DaneIlWart || r.DaneZaleg || r.DaneStanow || r.Ranking || r.BilansOpak);
    EXPECT_EQ(r.BufObrotow.GetIlosc(), 0);
  };
  std::vector<Rodzaj> rodzaje = {
      {2, "", [](TRapObrMag& r) { ASSERT_TRUE(r.DaneObrotow); }},
      {3, "",
       [](TRapObrMag& r) {
         // There is one row per goods item, including goods 3, which has no stock.
         ASSERT_EQ(r.BufObrotow.GetIlosc(), 3);
         EXPECT_EQ(r.BufObrotow.Rek(0)->Nazwa.str(), "Skrzynka");  // sorted by name
       }},
      {4, "",
       [](TRapObrMag& r) {
         // Kind 4 builds its period sums next to the per-goods rows in BufObrotow.
         EXPECT_TRUE(r.SumyOkresow);
         EXPECT_EQ(r.BufObrotow.GetIlosc(), 3);
       }},
      {5, "",
       [](TRapObrMag& r) {
         ASSERT_TRUE(r.DaneIlWart);
         ASSERT_EQ(r.DaneIlWart->Wiersze.GetIlosc(), 3);
         ObrMagRec* w = nullptr;
         r.DaneIlWart->Wiersze.GetBuf()->Sortuj(11, -1);
         r.DaneIlWart->Wiersze.PobierzWsk(0, w);
         EXPECT_DOUBLE_EQ(w->StanIlosc, 5);  // the stock reached the holder's rows
         // Kind 5 keeps its rows in its holder, not in BufObrotow.
         EXPECT_EQ(r.BufObrotow.GetIlosc(), 0);
       }},
      {8, "",
       [](TRapObrMag& r) {
         ASSERT_TRUE(r.DaneZaleg);
         EXPECT_EQ(r.DaneZaleg->Wiersze.GetIlosc(), 0);  // no delivery explains the stock: no row lies
         EXPECT_EQ(r.DaneZaleg->Wiersze2.GetIlosc(), 0);
         EXPECT_TRUE(r.UsunZeroweZaleg);
       }},
      {9, "",
       [](TRapObrMag& r) {
         ASSERT_TRUE(r.DaneStanow);
         EXPECT_EQ(r.DaneStanow->Wiersze.GetIlosc(), 3);
         EXPECT_EQ(r.Magazyn.GetCount(), 2);  // no warehouse chosen: every warehouse
       }},
      {10, "",
       [](TRapObrMag& r) {
         // Kind 10 keeps a history for each of the three goods.
         ASSERT_TRUE(r.HistoriaStanow);
         ASSERT_EQ(r.HistoriaStanow->GetIlosc(), 3);
         EXPECT_EQ(r.HistoriaStanow->Rek(0)->Zmiany.GetIlosc(), 31);  // one entry per day of March
       }},
      {11, "",
       [](TRapObrMag& r) {
         EXPECT_EQ(r.BufObrotow.GetIlosc(), 1);  // packaging only
         EXPECT_EQ(r.OpakZalegObrot.GetIlosc() + r.OpakZalegInne.GetIlosc(), 0);
       }},
      {12, "",
       [](TRapObrMag& r) {
         // Kind 12 makes one card per goods item, and the first card becomes the current one.
         EXPECT_EQ(r.TowaryRaportu.GetCount(), 3);
         EXPECT_EQ(r.KartyMagazynowe.size(), 3u);
         EXPECT_EQ(r.GetKartaMag(), r.KartyMagazynowe.front().get());
       }},
      {13, "",
       [](TRapObrMag& r) {
         ASSERT_TRUE(r.BilansOpak);
         EXPECT_EQ(r.BilansOpak->GetIlosc(), 0);  // no counterparty moved packaging
       }},
      {14, "",
       [](TRapObrMag& r) {
         ASSERT_TRUE(r.Ranking);
         ASSERT_EQ(r.Ranking->GetIlosc(), 1);
         EXPECT_EQ(r.Ranking->GetWiersz(0)->Klucz, 10);  // the supplier
         // The ranking keeps the goods it covered, all three of them here.
         EXPECT_EQ(r.Ranking->Towary.GetCount(), 3);
         EXPECT_EQ(r.BufObrotow.GetIlosc(), 0);
       }},
      {16, "",
       [](TRapObrMag& r) {
         ASSERT_TRUE(r.Ranking);
         ASSERT_EQ(r.Ranking->GetIlosc(), 1);
         EXPECT_EQ(r.Ranking->GetWiersz(0)->Klucz, 20);  // the producer
         EXPECT_EQ(r.Ranking->GetWiersz(0)->NrDok.str(), "Browar");
       }},
  };
  // These kinds have no holder of their own, including the gaps in the numbering and kind 1002.
  // Each must still accept the options and run.
  for (int k : {0, 1, 6, 7, 15, 1002}) rodzaje.push_back({k, "", bezHolderow});
  for (int k = 17; k <= 60; ++k) rodzaje.push_back({k, "", bezHolderow});

  for (const Rodzaj& c : rodzaje) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.rodzaj);
    auto r = Raport(c.rodzaj);
    TFiltrObrMagOpcje o = Opcje();
    ASSERT_EQ(r->AkceptujParametry(&o), 1);
    // Every listed kind has an empty brakujacyKrok, so only the plain run is taken. A non-empty
    // step would require an Exception naming it.
    if (*c.brakujacyKrok) {
      try {
        r->WczytajDane(nullptr);
        ADD_FAILURE() << "the run of a kind without its loading ended as if done";
      } catch (const Exception& e) {
        EXPECT_NE(e.Message.str().find(c.brakujacyKrok), std::string::npos) << e.Message.str();
      }
    } else {
      r->WczytajDane(nullptr);
    }
    c.sprawdz(*r);
    r->CzyscDane();
    // HistoriaStanow and DmPomBuf are also released here, although HistoriaStanow exists right
    // after set-up for every kind.
    EXPECT_FALSE(r->DaneObrotow || r->DaneIlWart || r->DaneZaleg || r->DaneStanow || r->Ranking || r->BilansOpak ||
                 r->HistoriaStanow || r->DmPomBuf);
    EXPECT_EQ(r->BufObrotow.GetIlosc(), 0);
  }
}

// Shows which holder UstawRodzaj creates for each kind. Only kind 4 gets the period-summary band.
// The stock history, its working copy and two bands are created for every listed kind.
TEST_F(RdzenRodzajow, HoldersAndBandsPerKind) {
  struct Przypadek {
    int rodzaj;
    bool obroty, ilWart, zaleg, stany, ranking, bilans, sumyOkresow;
  };
  const Przypadek przypadki[] = {
      {2, true, false, false, false, false, false, false},  {3, false, false, false, false, false, false, false},
      {4, false, false, false, false, false, false, true},  {5, false, true, false, false, false, false, false},
      {8, false, false, true, false, false, false, false},  {9, false, false, false, true, false, false, false},
      {13, false, false, false, false, false, true, false}, {14, false, false, false, false, true, false, false},
      {16, false, false, false, false, true, false, false}, {12, false, false, false, false, false, false, false},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.rodzaj);
    auto r = Raport(c.rodzaj);
    EXPECT_EQ(bool(r->DaneObrotow), c.obroty);
    EXPECT_EQ(bool(r->DaneIlWart), c.ilWart);
    EXPECT_EQ(bool(r->DaneZaleg), c.zaleg);
    EXPECT_EQ(bool(r->DaneStanow), c.stany);
    EXPECT_EQ(bool(r->Ranking), c.ranking);
    EXPECT_EQ(bool(r->BilansOpak), c.bilans);
    EXPECT_EQ(bool(r->PasmoKartaPodsum), c.sumyOkresow);
    EXPECT_TRUE(r->HistoriaStanow && r->HistoriaStanuRob && r->PasmoVatStanow && r->PasmoKartaTowar);
  }
  // Kind 13 starts with no current counterparty in either list, which is marked as -1.
  auto r13 = Raport(13);
  EXPECT_EQ(r13->BiezacyKontr, -1);
  EXPECT_EQ(r13->BiezacyKontrBilansu, -1);
  // A kind set up again drops the holder of the kind before.
  auto r = Raport(5);
  // Setting up kind 9 on a kind-5 report frees the kind-5 holder and creates the kind-9 holder.
  r->RodzajRaportu = 9;
  r->UstawRodzaj();
  EXPECT_FALSE(r->DaneIlWart);
  EXPECT_TRUE(r->DaneStanow);
}

// The footer is drawn as a single image of PasmoStopka. The top limit stays unchanged and the
// bottom limit can only move up, so the footer takes space from the foot of the page.
TEST_F(RdzenRodzajow, FrameFooterPutsTheBaseFooterBandAtTheFootOfThePage) {
  auto r = Raport(2);
  ASSERT_TRUE(r->PasmoStopka);
  TMPrintDocument doc;
  TMPrintPage strona(&doc, 0, 0);
  int gora = 100, dol = 2870;
  r->DrukujStopkeRamki(nullptr, &strona, 7, "x", gora, dol);
  ASSERT_EQ(strona.Images().size(), 1u);
  EXPECT_EQ(strona.Images()[0].band, r->PasmoStopka);
  EXPECT_EQ(gora, 100);
  EXPECT_LE(dol, 2870);
}

TEST_F(RdzenRodzajow, OneDayStockRunWithoutPositionsHandsNothingOn) {
  // Counts how many times the static builder hands a value on.
  int wywolania = 0;
  auto wartosc = [&](int, double) { ++wywolania; };
  TRapObrMag::UtworzRaportStanowNaDzien(wykazy.get(), StrToDate("2024-03-10"), 0, false, 5, false, wartosc, nullptr,
                                        nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(wywolania, 0);  // no position: no goods item in stock on the day
}

// Clearing must also null KartaMagAktualna, which pointed at a card in the vector being emptied.
TEST_F(RdzenRodzajow, StockCardsAreFreedLastFirst) {
  auto r = Raport(12);
  for (int id : {1, 2, 3}) {
    r->KartyMagazynowe.push_back(std::make_unique<KartaMagTow>());
    r->KartyMagazynowe.back()->TowId = id;
  }
  r->KartaMagAktualna = r->KartyMagazynowe[1].get();
  r->CzyscKartyMagazynowe();
  EXPECT_TRUE(r->KartyMagazynowe.empty());
  EXPECT_EQ(r->KartaMagAktualna, nullptr);
}

// With no Konfig rows, all three switches are off and the period-end date reads as 0.
TEST_F(RdzenRodzajow, InstallationSwitchesAreReadOncePerConnectionAndAbsentMeansOff) {
  auto r = Raport(2);
  EXPECT_FALSE(r->KontrolaWgFIFO || r->PracaZPartiami || r->StacjaPaliw);
  EXPECT_EQ(wykazy->WczytajZBazyBiezacaDateKoncaOkresu().Val, 0);

  // The rows are added while the module from SetUp still exists, so its cached values stay in
  // force.
  Przelacznik("KontrolaWgFIFO", "1");
  Przelacznik("PracaZPartiami", "Tak");
  Przelacznik("StacjaPaliw", "0");
  Przelacznik("DataKoncaOkresu", "2024-02-29");
  auto r2 = Raport(2);
  EXPECT_FALSE(r2->KontrolaWgFIFO);  // this connection's module read them already
  // Both reports are released before the module they point to is replaced.
  r.reset();
  r2.reset();
  Polacz();
  auto r3 = Raport(2);
  // Both "1" and "Tak" turn a switch on, while "0" leaves it off.
  EXPECT_TRUE(r3->KontrolaWgFIFO);
  EXPECT_TRUE(r3->PracaZPartiami);
  EXPECT_FALSE(r3->StacjaPaliw);
  EXPECT_EQ(wykazy->WczytajZBazyBiezacaDateKoncaOkresu().Val, StrToDate("2024-02-29").Val);
  EXPECT_EQ(GetDateKoncaOkresu(wykazy.get()).Val, StrToDate("2024-02-29").Val);
  // Without a module, the period-end date reads as 0.
  EXPECT_EQ(GetDateKoncaOkresu(nullptr).Val, 0);
}

// FIFO control and lots are both on. A 'Parametry' row stores a date as its integer day value, and
// WczytajKonfiguracje loads it after the reconnect.
TEST_F(RdzenRodzajow, ChecksThatDependOnFifoControlAndLots) {
  Przelacznik("KontrolaWgFIFO", "1");
  Przelacznik("PracaZPartiami", "1");
  tdb->Exec("INSERT INTO Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc) VALUES ('Parametry', '1006', '" +
            std::to_string(static_cast<int>(StrToDate("2024-02-01").Val)) + "', 0)");
  Polacz();
  wykazy->WczytajKonfiguracje();
  struct Przypadek {
    const char* opis;
    int rodzaj, cenaIlWart, marza;
    bool wylWart;
    int odpowiedz;  // the answer to a question (0: none asked)
    // The expected return of AkceptujParametry: 1 where the options are accepted, 4 in the cases
    // that are refused.
    int wynik;
    const char* komunikat;
  };
  const Przypadek przypadki[] = {
      {"kind 5 at warehouse prices asks, yes", 5, 5, 0, false, 6, 1, "Wartość magazynu liczona"},
      {"kind 5 at warehouse prices asks, no", 5, 5, 0, false, 7, 4, "Wartość magazynu liczona"},
      {"kind 5 at FIFO prices asks nothing", 5, 6, 0, false, 0, 1, ""},
      {"kind 9 FIFO start with a margin", 9, 0, 0, true, 0, 4, "Nie można jednocześnie wybrać opcji"},
      {"kind 9 FIFO start without a margin", 9, 0, 2, true, 0, 1, ""},
      {"kind 9 in the unsettled period, yes", 9, 5, 2, false, 6, 1, "UWAGA: Wybrana data raportu"},
      {"kind 9 in the unsettled period, no", 9, 5, 2, false, 7, 4, "UWAGA: Wybrana data raportu"},
  };
  // The dialog script is reset for each case, so a question asked without a queued answer cannot
  // borrow one from the case before.
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    auto r = Raport(c.rodzaj);
    TFiltrObrMagOpcje o = Opcje();
    o.CenaIlWart = c.cenaIlWart;
    o.MarzaNetBrt = c.marza;
    o.WylWart = c.wylWart;
    dialogi.teksty.clear();
    dialogi.odpowiedzi.clear();
    if (c.odpowiedz) dialogi.odpowiedzi.push_back(c.odpowiedz);
    EXPECT_EQ(r->AkceptujParametry(&o), c.wynik);
    if (*c.komunikat) {
      ASSERT_EQ(dialogi.teksty.size(), 1u);
      // rfind with position 0 equal to 0 means the dialog text starts with the expected message.
      EXPECT_EQ(dialogi.teksty[0].rfind(c.komunikat, 0), 0u) << dialogi.teksty[0];
      // With lots the unsettled-period question does not name the FIFO program.
      EXPECT_EQ(dialogi.teksty[0].find("kalkorn"), std::string::npos);
    } else {
      EXPECT_TRUE(dialogi.teksty.empty());
    }
  }
  // Kind 4 with lots counts the batch corrections among the sales documents; kind 2 starts
  // from the FIFO queue under FIFO control.
  auto r4 = Raport(4);
  TFiltrObrMagOpcje o = Opcje();
  ASSERT_EQ(r4->AkceptujParametry(&o), 1);
  // Document kind 29 joins the sales documents only because lots are on.
  EXPECT_TRUE(r4->DokSprzedazy.test(29));
  auto r2 = Raport(2);
  o = Opcje();
  // With FIFO control, a start value computed at price option 5 makes kind 2 start from the FIFO
  // queue.
  o.WyliczWartPocz = true;
  o.CenaIlWart = 5;
  ASSERT_EQ(r2->AkceptujParametry(&o), 1);
  EXPECT_TRUE(r2->StartOdKolejkiFifo);
}

// With Wybor 0, a report tied to a schedule takes its goods from the set saved under
// "TowIdsyZHarmonogramu" in its configuration.
TEST_F(RdzenRodzajow, ScheduledRunTakesItsGoodsFromTheConfiguration) {
  TMConfig konfiguracja;
  auto r = Raport(5);
  r->UstawHarmonogram(&konfiguracja, nullptr, nullptr);
  // Konfiguracja is assigned separately from UstawHarmonogram, and AkceptujParametry reads the
  // goods from it.
  r->Konfiguracja = &konfiguracja;
  TMacSetOfIntegers zapisane(100);
  zapisane.Add(2);
  zapisane.Add(3);
  ZapiszZbior(&konfiguracja, "TowIdsyZHarmonogramu", &zapisane);
  TFiltrObrMagOpcje o = Opcje();
  o.Wybor = 0;
  ASSERT_EQ(r->AkceptujParametry(&o), 1);  // no goods list window: the schedule's goods
  EXPECT_EQ(r->TowaryRaportu.Values(), (std::vector<int>{2, 3}));
}

// Each case fills the source the kind draws goods from, then reads the number of loading passes
// and whether the goods go into the SQL text. The counts agree with 255 goods per pass: 256 gives
// 2, and 3000 gives 12.
TEST_F(RdzenRodzajow, LoadingPassesPerKind) {
  struct Przypadek {
    int rodzaj, wybor, towary, przebiegi;
    bool wSql;
  };
  const Przypadek przypadki[] = {
      {3, 1, 255, 1, true},   {3, 1, 256, 2, true},  {3, 1, 3000, 12, true}, {3, 1, 3001, 1, false},
      {3, 1, 0, 0, true},     {8, 1, 2000, 8, true}, {8, 1, 2001, 1, false}, {2, 3, 10, 1, false},
      {2, 0, 10, 1, true},    {11, 1, 10, 1, false}, {12, 1, 10, 1, false},  {14, 1, 300, 2, true},
      {5, 1, 256, 2, true},   {9, 1, 10, 1, true},   {10, 1, 10, 1, true},   {4, 1, 10, 1, true},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.rodzaj << " goods " << c.towary);
    auto r = Raport(c.rodzaj);
    r->Wybor = c.wybor;
    r->TowaryWSql = !c.wSql;  // every call starts from the flag cleared
    ObrMagRec w;
    ObrMagTowRec t;
    for (int i = 1; i <= c.towary; ++i) {
      w.Klucz = t.TowId = i;
      // Kind 3 reads BufTowarow, kind 2 reads TowaryRaportu, and kinds 5, 8, 9, 10 and 14 read
      // their own holders. Any other kind reads BufObrotow.
      switch (c.rodzaj) {
        case 3: r->BufTowarow.Dodaj(t); break;
        case 2: r->TowaryRaportu.Add(i); break;
        case 5: r->DaneIlWart->Wiersze.Dodaj(w); break;
        case 8: r->DaneZaleg->Wiersze.Dodaj(w); break;
        case 9: r->DaneStanow->Wiersze.Dodaj(w); break;
        case 10: {
          HistStanuRec h;
          h.Id = i;
          r->HistoriaStanow->Dodaj(h);
          break;
        }
        case 14: r->Ranking->Towary.Add(i); break;
        default: r->BufObrotow.Dodaj(w); break;
      }
    }
    EXPECT_EQ(r->LiczbaPrzebiegow(), c.przebiegi);
    EXPECT_EQ(r->CzyTowaryWSql(), c.wSql);
  }
}

// CzyWierszNiezerowy picks the row source by kind. An index past the last row always counts as
// non-zero.
TEST_F(RdzenRodzajow, RowTestsPerKind) {
  auto r2 = Raport(2);
  ObrMagMiniRec m;
  m.WartPrzych = 0.004;  // rounds to 0
  r2->DaneObrotow->Wiersze.Dodaj(m);
  // 0.005 rounds away from zero, so this row counts as non-zero.
  m.WartPrzych = 0.005;
  r2->DaneObrotow->Wiersze.Dodaj(m);
  EXPECT_FALSE(r2->CzyWierszNiezerowy(0));
  EXPECT_TRUE(r2->CzyWierszNiezerowy(1));
  EXPECT_TRUE(r2->CzyWierszNiezerowy(2));  // past the end

  auto r4 = Raport(4);
  ObrMagRec w;
  r4->BufObrotow.Dodaj(w);
  // Kind 4 applies no such rounding: even 0.001 marks the row as non-zero.
  w.WartRozch = 0.001;
  r4->BufObrotow.Dodaj(w);
  EXPECT_FALSE(r4->CzyWierszNiezerowy(0));
  EXPECT_TRUE(r4->CzyWierszNiezerowy(1));
  EXPECT_TRUE(r4->CzyWierszNiezerowy(2));

  for (int rodzaj : {5, 9}) {
    auto r = Raport(rodzaj);
    ObrMagGrupBuf& wiersze = rodzaj == 5 ? r->DaneIlWart->Wiersze : r->DaneStanow->Wiersze;
    ObrMagRec s;
    wiersze.Dodaj(s);
    // Kinds 5 and 9 test the stock value.
    s.StanWart = 1;
    wiersze.Dodaj(s);
    EXPECT_FALSE(r->CzyWierszNiezerowy(0));
    EXPECT_TRUE(r->CzyWierszNiezerowy(1));
    EXPECT_TRUE(r->CzyWierszNiezerowy(5));
  }
  auto r8 = Raport(8);
  ObrMagRec z;
  r8->DaneZaleg->Wiersze.Dodaj(z);
  // Kind 8 tests the outstanding quantity.
  z.IloscZaleg = 2;
  r8->DaneZaleg->Wiersze.Dodaj(z);
  EXPECT_FALSE(r8->CzyWierszNiezerowy(0));
  EXPECT_TRUE(r8->CzyWierszNiezerowy(1));
  EXPECT_TRUE(Raport(13)->CzyWierszNiezerowy(0));  // other kinds: always
}

}  // namespace
