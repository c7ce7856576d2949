// The turnover report's run entries with their real windows (offscreen): the filter window, the
// gathering, the output window and the loop back to the filter; the factories; the export of a
// result into a file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "db/DemoShop.h"
#include "platform/brk/MConfig.h"
#include "platform/suite/ORXProgress.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/Splitter.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/TextGrid.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/windows/FmOrxRapChart.h"
#include "reports/windows/FmRapOutput.h"
#include "tests/reports/filter/FiltrTestSupport.h"
#include "tests/reports/filter/KolejkaOkien.h"

namespace {

using namespace kolejkaokien;

class UruchomienieRaportu : public filtrtest::FiltrTest {
protected:
  void SetUp() override {
    alarm(120);  // a window left open ends the run instead of hanging it
    FiltrTest::SetUp();
  }
  void TearDown() override {
    FiltrTest::TearDown();
    alarm(0);
  }
  void Demo() {
    kvschema::TParametryDemo p;
    p.Towary = 40;
    p.Dokumenty = 80;
    kvschema::GenerujSklepDemo(tdb->Db(), p);
    // The program's folder: the print projects of the source tree, and room for what a run writes.
    const std::string program = kat.Sciezka() + "/program/";
    std::filesystem::create_directories(program);
    std::filesystem::create_directory_symlink(std::string(KV_SOURCE_DIR) + "/resources/Raporty", program + "Raporty");
    tdb->Db()->UstawSciezkeDoBinariow(AnsiString(program));
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, tdb->Db());
    wykazy->WczytajWszystkieTowaryDoBufora(false, 0);  // as the program does when it connects
  }
  // The filter window of a kind-2 report over the demo shop's first quarter, confirmed.
  static KolejkaOkien::Krok Zatwierdz(const char* zrzut = nullptr) {
    return [zrzut](TForm* f) {
      auto* o = Jako<TFmRapFiltrObrMag>(f);
      o->BlokadaZamkniecia = false;
      o->DTPDataPocz->SetDate(TDateTime(2024, 1, 1));
      o->DTPDataKon->SetDate(TDateTime(2024, 3, 31));
      // every goods item of the assortments, so no goods list opens
      for (int i = 0; i < o->CbWybor->Items()->Count() && o->GetWybor() != 1; ++i) o->CbWybor->SetItemIndex(i);
      if (zrzut) Zrzut(o, zrzut);
      Nacisnij(o, "OK");
    };
  }
  static KolejkaOkien::Krok Anuluj() {
    return [](TForm* f) {
      auto* o = Jako<TFmRapFiltrObrMag>(f);
      o->BlokadaZamkniecia = false;
      Nacisnij(o, "Anuluj");
    };
  }
};

// A run of kind 2: filter, output window with the report's rows (first sorted by date), the
// filter again with the options kept, then cancelled; the chart window of the output window
// opens (the run entry registered it).
TEST_F(UruchomienieRaportu, KindRunShowsTheFilterThenTheOutputUntilCancelled) {
  Demo();
  int wiersze = -1;
  bool wykresOtwarty = false;
  KolejkaOkien kolejka({
      Zatwierdz("FiltrObrotow"),
      [&](TForm* f) {
        auto* o = Jako<TFmRapOutput>(f);
        o->BlokadaZamkniecia = false;
        wiersze = o->GrLista->GetRowCount();
        EXPECT_EQ(o->KolumnaSortowania, "Data");
        Zrzut(o, "WynikObrotow");
        TMStatusButton* wykres = o->StatBar->FindButton("Wykres");
        ASSERT_NE(wykres, nullptr);
        // pressed once this step has returned: the chart window is modal in its turn
        QTimer::singleShot(0, [o, wykres] { o->ObsluzPrzycisk(wykres, true, true); });
      },
      [&](TForm* f) {
        wykresOtwarty = dynamic_cast<TFmOrxRapChart*>(f) != nullptr;
        Zamknij(f);
      },
      [](TForm* f) { Zamknij(Jako<TFmRapOutput>(f)); },
      [](TForm* f) {
        auto* o = Jako<TFmRapFiltrObrMag>(f);
        EXPECT_EQ(o->DTPDataPocz->GetDate().Val, TDateTime(2024, 1, 1).Val);
        o->BlokadaZamkniecia = false;
        Nacisnij(o, "Anuluj");
      },
  });
  EXPECT_TRUE(TRapObrMag::WykonajRaportRodzaju(wykazy.get(), 2, nullptr, {}));
  EXPECT_GT(wiersze, 1);
  EXPECT_TRUE(wykresOtwarty);
  for (const auto& b : dialogs.Boxes) ADD_FAILURE() << b.Text.str();
}

// A period without data: the message, then the filter again; cancelling ends the entry.
TEST_F(UruchomienieRaportu, NoDataShowsTheMessageAndTheFilterAgain) {
  KolejkaOkien kolejka({Zatwierdz(), Anuluj()});
  EXPECT_TRUE(TRapObrMag::WykonajRaportRodzaju(wykazy.get(), 2, nullptr, {}));
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  EXPECT_EQ(dialogs.Boxes[0].Text, "Brak danych do raportu");
  EXPECT_EQ(kolejka.Klasy.size(), 2u);
}

// The factory: cancelled gives nothing; accepted gives the report on its own connection with its
// filter window, and a new report of the same kind comes from it with the window's options.
TEST_F(UruchomienieRaportu, FactoryHandsOverTheAcceptedReportOrNothing) {
  {
    KolejkaOkien kolejka({Anuluj()});
    EXPECT_EQ(TRapObrMag::UtworzRaport(wykazy.get(), 2, nullptr, {}, false, -1), nullptr);
  }
  Demo();
  TMConfig konfiguracja;
  konfiguracja.SetValue("HarmonogramNazwaRaportu", "Obroty");
  konfiguracja.SetValue("Wybor", "0");
  std::unique_ptr<TRapObrMag> r;
  {
    KolejkaOkien kolejka({Zatwierdz()});
    r = TRapObrMag::UtworzRaport(wykazy.get(), 2, &konfiguracja, {}, false, -1);
  }
  ASSERT_NE(r, nullptr);
  EXPECT_NE(r->DmWykazy, wykazy.get());
  EXPECT_EQ(r->DmWykazyGlowne, wykazy.get());
  EXPECT_TRUE(r->CzyJestOknoFiltru());
  EXPECT_EQ(r->DataKon.Val, TDateTime(2024, 3, 31).Val);

  bool obslugiwany = false;
  EXPECT_EQ(r->UtworzNowyRaport(r.get(), obslugiwany, true), nullptr);
  EXPECT_TRUE(obslugiwany);
  TMConfig* lista = static_cast<TFmRapFiltrObrMag*>(r->OknoFiltru)->ListaParametrow;
  std::unique_ptr<TOrxRapBase> nowy;
  {
    KolejkaOkien kolejka({[](TForm* f) {
      auto* o = Jako<TFmRapFiltrObrMag>(f);
      // The new window starts from the model's options and its schedule parameters.
      EXPECT_EQ(o->DTPDataKon->GetDate().Val, TDateTime(2024, 3, 31).Val);
      EXPECT_EQ(o->ListaParametrow->GetValue("HarmonogramNazwaRaportu"), "Obroty");
      o->BlokadaZamkniecia = false;
      Nacisnij(o, "OK");
    }});
    nowy.reset(r->UtworzNowyRaport(r.get(), obslugiwany, false));
  }
  ASSERT_NE(nowy, nullptr);
  EXPECT_EQ(static_cast<TFmRapFiltrObrMag*>(r->OknoFiltru)->ListaParametrow, lista);
  EXPECT_EQ(static_cast<TRapObrMag*>(nowy.get())->RodzajRaportu, 2);
}

// The stock card of one goods item: its window fixes the goods item and hides the choice and
// price panels; cancelled, nothing is handed over. Editing a schedule's options cancelled: false.
TEST_F(UruchomienieRaportu, StockCardWindowIsForOneGoodsItem) {
  Demo();
  {
    KolejkaOkien kolejka({[](TForm* f) {
      auto* o = Jako<TFmRapFiltrObrMag>(f);
      EXPECT_TRUE(o->TowarKontekstowy);
      EXPECT_EQ(o->Towar->GetId(), 5);
      EXPECT_FALSE(o->EdTowar->GetEnabled());
      EXPECT_FALSE(o->SbTowar->GetEnabled());
      EXPECT_TRUE(o->PanTowar->GetVisible());
      EXPECT_FALSE(o->PanWybor->GetVisible());
      EXPECT_FALSE(o->PanCenaIlWart->GetVisible());
      o->BlokadaZamkniecia = false;
      Nacisnij(o, "Anuluj");
    }});
    EXPECT_EQ(TRapObrMag::UtworzKarteTowaru(wykazy.get(), 5, -1, false), nullptr);
  }
  TMConfig konfiguracja;
  KolejkaOkien kolejka({Anuluj()});
  EXPECT_FALSE(TRapObrMag::KonfigurujRaport(wykazy.get(), &konfiguracja, 2));
}

// The stock card opened for one goods item: the filter asks nothing about goods, the card is
// gathered for that item alone and every line of its totals shows whole.
TEST_F(UruchomienieRaportu, StockCardForOneGoodsItemNeedsNoGoodsList) {
  Demo();
  int wiersze = -1, sumy = -1;
  KolejkaOkien kolejka({
      [](TForm* f) {
        auto* o = Jako<TFmRapFiltrObrMag>(f);
        o->BlokadaZamkniecia = false;
        o->DTPDataPocz->SetDate(TDateTime(2024, 1, 1));
        o->DTPDataKon->SetDate(TDateTime(2024, 3, 31));
        Zrzut(o, "FiltrKartyTowaru");
        Nacisnij(o, "OK");
      },
      [&](TForm* f) {
        auto* o = Jako<TFmRapOutput>(f);
        wiersze = o->GrLista->GetRowCount();
        sumy = o->GrPodsum->GetRowCount();
        QTableView* v = o->GrPodsum->View();
        EXPECT_GE(v->viewport()->height(), sumy * v->verticalHeader()->defaultSectionSize());
        Zrzut(o, "KartaTowaru");
        Zamknij(o);
      },
  });
  EXPECT_TRUE(TRapObrMag::WykonajKarteTowaru(wykazy.get(), 5, -1, false));
  EXPECT_GT(wiersze, 0);
  EXPECT_GT(sumy, 0);
  ASSERT_EQ(kolejka.Klasy.size(), 2u);  // no goods list between the filter and the card
  for (const auto& b : dialogs.Boxes) ADD_FAILURE() << b.Text.str();
}

// The output windows of kinds 2 and 5 as a shop worker sees them: the chart beside the table
// keeps the window on the screen, and the totals show whole.
TEST_F(UruchomienieRaportu, OutputWindowsFitTheScreenWithTheirTotals) {
  Demo();
  for (int rodzaj : {2, 5}) {
    KolejkaOkien kolejka({
        Zatwierdz(rodzaj == 2 ? "FiltrObrotowMagazynowych" : "FiltrStanow"),
        [&](TForm* f) {
          auto* o = Jako<TFmRapOutput>(f);
          QApplication::processEvents();
          const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
          QTableView* v = o->GrPodsum->View();
          EXPECT_GE(v->viewport()->height(), o->GrPodsum->GetRowCount() * v->verticalHeader()->defaultSectionSize());
          if (rodzaj == 2) {
            Nacisnij(o, "WykresObok");
            QApplication::processEvents();
            EXPECT_TRUE(o->PanWykres->GetVisible());
            // the chart has its room beside the table, both inside the window
            EXPECT_GE(o->PanWykres->GetWidth(), o->GetClientWidth() / 4);
            EXPECT_EQ(o->PanGrid->GetWidth() + o->SpWykres->GetWidth() + o->PanWykres->GetWidth(), o->GetClientWidth());
          }
          EXPECT_TRUE(ekran.contains(o->Peer()->frameGeometry())) << rodzaj;
          Zrzut(o, rodzaj == 2 ? "WynikObrotowZWykresem" : "WynikStanow");
          Zamknij(o);
        },
        Anuluj(),
    });
    EXPECT_TRUE(TRapObrMag::WykonajRaportRodzaju(wykazy.get(), rodzaj, nullptr, {})) << rodzaj;
  }
  for (const auto& b : dialogs.Boxes) ADD_FAILURE() << b.Text.str();
}

// A stock card from a parameter text with receipt-issue notes counted: the warning once, before
// the gathering, then the card in the output window.
TEST_F(UruchomienieRaportu, StockCardFromTextWarnsOnceBeforeGathering) {
  Demo();
  Parametr(803, 1);
  int wiersze = -1;
  KolejkaOkien kolejka({[&](TForm* f) {
    auto* o = Jako<TFmRapOutput>(f);
    wiersze = o->GrLista->GetRowCount();
    Zamknij(o);
  }});
  EXPECT_TRUE(TRapObrMag::WykonajRaport(wykazy.get(), 12, "TowId=1\nDataPocz=2024-01-01\nDataKon=2024-03-31"));
  for (const auto& b : dialogs.Boxes) SCOPED_TRACE(b.Text.str());
  ASSERT_EQ(dialogs.Boxes.size(), 1u) << dialogs.Boxes.back().Text.str();
  EXPECT_EQ(dialogs.Boxes[0].Caption, "Uwaga");
  EXPECT_EQ(dialogs.Boxes[0].Flags, 64);
  EXPECT_NE(dialogs.Boxes[0].Text.Pos("WZ paragonowych"), 0);
  EXPECT_GT(wiersze, 0);
}

// The export of a result: the file name of the kind, the time stamp, "_rap" and the number, in
// the order's folder also when it lacks the trailing separator; text and PDF.
TEST_F(UruchomienieRaportu, ResultExportNamesItsFileByKindAndNumber) {
  Demo();
  const std::string katalog = kat.Sciezka() + "/wyniki";
  std::filesystem::create_directories(katalog);
  for (int rodzajEksportu : {1, 0}) {
    ZlecenieRaportu z;
    z.Parametry = "TowId=1\nDataPocz=2024-01-01\nDataKon=2024-03-31";
    z.Katalog = katalog;
    z.RodzajEksportu = rodzajEksportu;
    z.Numer = 7;
    try {
      EXPECT_TRUE(WykonajEksportRaportu(wykazy.get(), 12, z, nullptr));
    } catch (const Exception& e) {
      ADD_FAILURE() << e.Message.str();
    }
  }
  std::vector<std::string> pliki;
  for (const auto& e : std::filesystem::directory_iterator(katalog)) {
    pliki.push_back(e.path().filename().string());
    EXPECT_GT(std::filesystem::file_size(e.path()), 0u) << pliki.back();
  }
  std::sort(pliki.begin(), pliki.end());
  ASSERT_EQ(pliki.size(), 2u);
  for (const std::string& p : pliki) {
    EXPECT_EQ(p.rfind("KartaMagazynowaRaport2", 0), 0u) << p;
    EXPECT_NE(p.find("_rap7."), std::string::npos) << p;
  }
  EXPECT_EQ(pliki[0].substr(pliki[0].size() - 4), ".pdf");
  EXPECT_EQ(pliki[1].substr(pliki[1].size() - 4), ".txt");
}

}  // namespace
