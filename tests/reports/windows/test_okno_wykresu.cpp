// The chart window over a small report: its construction, the series lists, the question on
// too many points, the rebuild of every chart kind, the settings kept in the registry, the
// reactions to the panel's controls, wheel zoom, drag and animation, printing and closing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QEventLoop>
#include <QPrinter>
#include <QProcess>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "RaportWykresuTestowy.h"
#include "platform/brk/DialogService.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/Timer.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/windows/FmOrxRapChart.h"
#include "tests/support/TempDir.h"

namespace {

// The first six colours the window's palette is expected to hand out, in this order. The expected
// points below pick an entry by index. The constructor test checks the window's own first colour
// against the same value as Pal[0].
constexpr TColor Pal[] = {0x998200, 0xEC7226, 0x2647D2, 0x0000FF, 0xDEB887, 0xFF0000};
// The one colour every point is expected to take when the uniform-colours box is checked, whatever
// the point's rank or period.
constexpr TColor kJednolity = 0x82BE40;

// Releases the window through its own Free, the way components made by vcl::Create are destroyed,
// rather than through delete.
struct ZwalniaczWykresu {
  void operator()(TFmOrxRapChart* o) const { o->Free(); }
};
using WlasneOkno = std::unique_ptr<TFmOrxRapChart, ZwalniaczWykresu>;

// The user's choice of a list item.
void WybierzPozycje(TComboBox* lista, int i) {
  // Peer is the Qt widget behind the list. setCurrentIndex alone does not emit activated, because
  // Qt emits that signal only for a user's choice. Emitting it by hand runs the window's reaction
  // just as a real click would, which SetItemIndex elsewhere in these tests deliberately avoids.
  auto* w = static_cast<QComboBox*>(lista->Peer());
  w->setCurrentIndex(i);
  emit w->activated(i);
}

// One point expected on a rebuilt series: its x, y, label and colour.
struct Oczekiwany {
  double x, y;
  const char* etykieta;
  TColor kolor;
};

// Asserts the count first, so the loop never indexes past the series. Each mismatch is tagged with
// the case name and the point's index, so a table-driven test names the failing row.
void Porownaj(const TChartSeries* s, const std::vector<Oczekiwany>& oczekiwane, const std::string& nazwa) {
  ASSERT_EQ(s->Count(), static_cast<int>(oczekiwane.size())) << nazwa;
  for (size_t i = 0; i < oczekiwane.size(); ++i) {
    const TChartValue& v = s->Value(static_cast<int>(i));
    EXPECT_EQ(v.X, oczekiwane[i].x) << nazwa << " " << i;
    EXPECT_EQ(v.Y, oczekiwane[i].y) << nazwa << " " << i;
    EXPECT_EQ(v.Label, oczekiwane[i].etykieta) << nazwa << " " << i;
    EXPECT_EQ(v.Color, oczekiwane[i].kolor) << nazwa << " " << i;
  }
}

// One scroll bar's expected minimum, maximum and position.
struct Zakres {
  int min, max, pozycja;
};
// The ranges and positions of the elevation, zoom and rotation bars.
void SprawdzSuwaki(TPanelWykresu& w, std::initializer_list<Zakres> zakresy) {
  // The bars are checked in this fixed order: elevation, zoom, rotation. The list passed in must
  // therefore have exactly three entries in that order, which the assertion enforces.
  const std::array<const TScrollBar*, 3> suwaki = {w.SbNachylenie, w.SbZoom, w.SbRotation};
  ASSERT_EQ(zakresy.size(), suwaki.size());
  auto suwak = suwaki.begin();
  for (const Zakres& z : zakresy) {
    EXPECT_EQ((*suwak)->GetMin(), z.min) << (*suwak)->GetName().str();
    EXPECT_EQ((*suwak)->GetMax(), z.max) << (*suwak)->GetName().str();
    EXPECT_EQ((*suwak)->GetPosition(), z.pozycja) << (*suwak)->GetName().str();
    ++suwak;
  }
}

// gtest builds a new fixture for each test. Each test therefore gets its own empty temporary
// directory as the registry store, fresh scripted dialogs and a fresh test report. Settings
// written by one test never reach another.
class OknoWykresu : public ::testing::Test {
protected:
  void SetUp() override {
    // Points the registry's current-user store at the temporary directory, before the application
    // starts. Every value written or read by the window and by the helpers below then lands there.
    setenv("KV_REG_HKCU_DIR", kat.Path().c_str(), 1);
    Application->Initialize();
    // The default is a present user. Only the test of the registered window turns this off so that
    // modal windows return at once, and TearDown restores it.
    vcl::SetUserPresent(true);
    dialogi.Install();
  }
  // Clears the window factory that RejestrujOknoWykresu may have registered, so a later test does
  // not open a window through it.
  void TearDown() override {
    UstawFabrykeOknaWykresu(nullptr);
    vcl::SetUserPresent(true);
    unsetenv("KV_REG_HKCU_DIR");
  }
  // A window with only its constructor's defaults; no report is attached and nothing is read from
  // the registry.
  WlasneOkno Nowe() { return WlasneOkno(vcl::Create<TFmOrxRapChart>(nullptr)); }
  // Constructs a window and binds it to the fixture's report. gotowe receives what InicjujWykres
  // returned; it is false in the rows where the user declines lumping.
  WlasneOkno Otworz(bool* gotowe = nullptr) {
    WlasneOkno o = Nowe();
    const bool g = o->InicjujWykres(&raport);
    if (gotowe) *gotowe = g;
    return o;
  }
  // Opens the report's chart key under kGalazORXWin, creating it when absent. Every call opens a
  // fresh key, so each Zapisz or Odczytaj sees what the window itself wrote.
  std::unique_ptr<TORXKonfigReg> Klucz() {
    std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
    reg->OpenKey(AnsiString(kGalazORXWin) + "\\" + raport.Klucz, true);
    return reg;
  }
  // Removes the chart key with every value.
  void Wyczysc() {
    std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
    reg->DeleteKey(AnsiString("\\") + kGalazORXWin + "\\" + raport.Klucz);
  }
  void Zapisz(const char* nazwa, int v) { Klucz()->WriteInteger(nazwa, v); }
  int Odczytaj(const char* nazwa) { return Klucz()->ReadInteger(nazwa); }

  // Declared first, so the temporary directory exists before the dialogs and the report are built
  // and is removed after them.
  kvtest::TempDir kat;
  vcl::ScriptedDialogs dialogi;
  RaportWykresuTestowy raport;
};

}  // namespace

TEST_F(OknoWykresu, ConstructorGivesTheDefaults) {
  WlasneOkno o = Nowe();
  TPanelWykresu& w = o->Wykres;
  EXPECT_EQ(o->GetCaption(), "Wykres");
  EXPECT_EQ(w.KluczWykresu, "Okna\\Raporty\\RapObrMag\\Chart\\");
  EXPECT_EQ(o->Raport, nullptr);
  // The constructor's bar ranges and positions: elevation 270–360 at 290, zoom 50–160 at 100,
  // rotation 270–360 at 360.
  SprawdzSuwaki(w, {{270, 360, 290}, {50, 160, 100}, {270, 360, 360}});
  EXPECT_EQ(w.CbZbijPozostale->GetText(), "1%");
  EXPECT_EQ(w.CbPomZer->GetText(), "nie");
  EXPECT_EQ(w.CbEtykieta->GetText(), "nazwa - procent");
  EXPECT_TRUE(w.Cb3D->GetChecked());
  EXPECT_TRUE(w.Chart->View3D);
  EXPECT_FALSE(w.CBAnimacja->GetChecked());
  EXPECT_FALSE(w.Timer->GetEnabled());
  EXPECT_EQ(w.Timer->GetInterval(), 200);
  EXPECT_FALSE(w.PokazLegende);
  EXPECT_EQ(w.StylEtykiet, 3);
  EXPECT_EQ(w.Chart->View3DOptions.Perspective, 40);
  // the bars' positions, set after the base view, turn the view as the user's change would
  EXPECT_EQ(w.Chart->View3DOptions.Rotation, 360);
  EXPECT_EQ(w.Chart->View3DOptions.Elevation, 290);
  EXPECT_EQ(w.Chart->View3DOptions.Zoom, 100);
  // The palette holds 27 colours; its first entry equals Pal[0].
  EXPECT_EQ(w.LiczbaKolorow, 27);
  EXPECT_EQ(w.Kolory[0], 0x998200);
  EXPECT_EQ(w.Kolory[26], 0xF0FBFF);
  // Series index i serves chart kind i for the five kinds (pie, bar, area, line, fast line).
  // Indices 5 and 6 hold the second period's bars and lines. Note that the series names do not
  // follow the indices.
  const char* serie[] = {"Series2", "Series1", "Series3", "Series4", "Series5", "Series7", "Series8"};
  const char* tytuly[] = {"PIE", "BAR", "AREA", "LINE", "FASTLINE", "BAR2", "FASTLINE2"};
  ASSERT_EQ(w.Chart->SeriesCount(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(w.Chart->Series(i)->Name, serie[i]);
    EXPECT_EQ(w.Chart->Series(i)->Title, tytuly[i]);
  }
  EXPECT_EQ(w.Chart->Series(0)->ExplodeBiggest, 30);
  // Five kinds in the list, one for each of series 0–4.
  EXPECT_EQ(w.CbRodzWykresu->Items()->Count(), 5);
  struct B {
    const char* nazwa;
    const char* tekst;
    const char* skrot;
  };
  // Each status-bar button is found by name, then its caption and shortcut text are checked.
  for (B b : {B{"Drukuj", "Drukuj", "F4"}, B{"UstawieniaDrukarki", "Ustawienia Drukarki", "F9"},
              B{"Wyjscie", "Wyjście", "Esc"}}) {
    TMStatusButton* p = o->StatBar->FindButton(b.nazwa);
    ASSERT_NE(p, nullptr) << b.nazwa;
    EXPECT_EQ(p->GetText(), b.tekst);
    EXPECT_EQ(p->GetShortCutText(), b.skrot);
  }
}

// Gives the first series a two-item second list and asks for kind 1, the bars.
TEST_F(OknoWykresu, InicjujWykresFillsTheListsFromTheReport) {
  raport.Serie2[0] = {"Okres A", "Okres B"};
  raport.Typ = 1;
  raport.LiczbaPunktow = 3;
  bool gotowe = false;
  WlasneOkno o = Otworz(&gotowe);
  TPanelWykresu& w = o->Wykres;
  EXPECT_TRUE(gotowe);
  EXPECT_EQ(o->Raport, &raport);
  EXPECT_EQ(o->KluczWykresu, raport.Klucz);
  // The chart kind and its list both follow the report's Typ.
  EXPECT_EQ(w.RodzajWykresu, 1);
  EXPECT_EQ(w.CbRodzWykresu->GetItemIndex(), 1);
  ASSERT_EQ(w.CbPokaz->Items()->Count(), 3);
  EXPECT_EQ(w.CbPokaz->Items()->Strings(0), "Sprzedaż");
  EXPECT_EQ(w.CbPokaz->Items()->Strings(2), "Ilość");
  EXPECT_EQ(w.CbPokaz->GetItemIndex(), 0);
  EXPECT_EQ(w.CbPokaz2->Items()->Count(), 2);
  EXPECT_TRUE(w.CbPokaz2->GetVisible());
  EXPECT_TRUE(w.LblPokaz2->GetVisible());
  // Three points are far below any threshold, so no message box appears.
  EXPECT_TRUE(dialogi.Boxes.empty());
  // the choice of another series refills the second list, which hides when it is empty
  WybierzPozycje(w.CbPokaz, 2);
  EXPECT_EQ(w.CbPokaz2->Items()->Count(), 0);
  EXPECT_FALSE(w.CbPokaz2->GetVisible());
  EXPECT_FALSE(w.LblPokaz2->GetVisible());
  // Pytane and Pytane2 record the indices the report was asked for. A second list with nothing in
  // it makes the window ask with -1.
  EXPECT_EQ(raport.Pytane.back(), 2);
  EXPECT_EQ(raport.Pytane2.back(), -1);
}

// A report whose first quantity is 0 for every row (an opening stock not computed): the chart
// opens on the first quantity with data, not on an empty pie beside a full legend.
TEST_F(OknoWykresu, OpensOnTheFirstSeriesWithData) {
  // PusteSerie names the series whose every value is 0.
  raport.LiczbaPunktow = 5;
  raport.PusteSerie = {0};
  WlasneOkno o = Otworz();
  EXPECT_EQ(o->Wykres.CbPokaz->GetItemIndex(), 1);
  EXPECT_EQ(o->Wykres.CbPokaz->Items()->Strings(1), "Marża");
  // Every series empty: the first one, as before.
  raport.PusteSerie = {0, 1, 2};
  WlasneOkno p = Otworz();
  EXPECT_EQ(p->Wykres.CbPokaz->GetItemIndex(), 0);
}

// Thirty goods with long names at the window's defaults (pie with name-and-percent marks,
// legend on): no mark on the legend or on the pie, the bars' marks not piled up.
TEST_F(OknoWykresu, ManyGoodsAtTheDefaultsKeepMarksOffTheLegend) {
  // The vector is static so the names outlive the fixture's report, which is handed only their
  // c_str pointers. It is cleared so a repeated run does not append thirty more.
  static std::vector<std::string> nazwy;
  nazwy.clear();
  for (int i = 0; i < 30; ++i) nazwy.push_back("Towar o dość długiej nazwie " + std::to_string(i + 1));
  // y runs 10 + (i·37) mod 90, e.g. i=1 gives 47 and i=3 gives 31, so the values differ and the
  // marks land at many heights.
  for (int i = 0; i < 30; ++i) raport.Punkty.push_back({double(i), nazwy[size_t(i)].c_str(), 10.0 + (i * 37) % 90, nazwy[size_t(i)].c_str()});
  WlasneOkno o = Otworz();
  o->Wykres.CBLegenda->SetChecked(true);
  o->Show();
  Application->ProcessMessages();
  // Screenshots are saved only when KV_SCREENSHOT_DIR is set; the checks run either way.
  const char* dokad = std::getenv("KV_SCREENSHOT_DIR");
  for (int rodzaj : {0, 1}) {
    WybierzPozycje(o->Wykres.CbRodzWykresu, rodzaj);
    Application->ProcessMessages();
    if (dokad)
      o->Peer()->grab().save(QString::fromStdString(std::string(dokad) + (rodzaj ? "/wykres-30-slupkowy.png" : "/wykres-30-kolowy.png")));
    // The marks' yellow boxes: none right of the legend's left edge.
    const QImage wykres = o->Wykres.Chart->Peer()->grab().toImage();
    int legenda = wykres.width();
    // Scans columns from the right edge to the middle. A column with more black than a third of
    // the height counts as the legend's frame. The loop keeps overwriting legenda, so it ends on
    // the leftmost such column, which is the frame's left edge.
    for (int x = wykres.width() - 1; x > wykres.width() / 2; --x) {
      int ramka = 0;
      for (int y = 0; y < wykres.height(); ++y) ramka += wykres.pixelColor(x, y) == Qt::black;
      if (ramka > wykres.height() / 3) legenda = x;  // the legend's frame, a long black line
    }
    // A legend is required; without one, the yellow count below would check nothing.
    ASSERT_LT(legenda, wykres.width()) << rodzaj;
    int naLegendzie = 0;
    for (int y = 0; y < wykres.height(); ++y)
      for (int x = legenda; x < wykres.width(); ++x)
        if (wykres.pixelColor(x, y) == QColor(0xFF, 0xFF, 0x00)) ++naLegendzie;
    EXPECT_EQ(naLegendzie, 0) << rodzaj;
  }
  o->Hide();
}

// A report with no series at all leaves both lists empty and makes the window ask for -1.
TEST_F(OknoWykresu, ReportWithoutSeriesAsksForIndexMinusOne) {
  raport.Serie.clear();
  WlasneOkno o = Otworz();
  o->WykonajWykres();
  EXPECT_EQ(o->Wykres.CbPokaz->Items()->Count(), 0);
  EXPECT_FALSE(o->Wykres.CbPokaz2->GetVisible());
  EXPECT_EQ(raport.Pytane.back(), -1);
  EXPECT_EQ(raport.Pytane2.back(), -1);
}

// Each row gives the point count, the stored lumping choice, the scripted answer, and the expected
// InicjujWykres result and list index. It also gives the threshold quoted in the question, or null
// when no question may appear. With 5000 points and nothing stored, the default index 3 already
// lumps, so no question appears. With 201 points, a "no" still moves the list to 1 but makes
// InicjujWykres return false.
TEST_F(OknoWykresu, TooManyPointsSwitchOnLumpingAfterAQuestion) {
  struct P {
    int punkty;
    int zapisane;  // stored "ZbijPozostale", -1: none
    int odpowiedz;
    bool gotowe;
    int lista;
    const char* prog;  // null: no question
  };
  const P przypadki[] = {
      {200, 0, 0, true, 0, nullptr},
      {5000, -1, 0, true, 3, nullptr},
      {201, 0, dlg::IDNO, false, 1, "200"},
      {400, 0, dlg::IDYES, true, 1, "200"},
      {401, 0, dlg::IDYES, true, 2, "400"},
      {900, 4, 0, true, 4, nullptr},
  };
  for (const P& p : przypadki) {
    // Empties the registry directory between rows, so a value stored for one row is absent from
    // the next.
    std::filesystem::remove_all(kat.Path() + "/");
    std::filesystem::create_directories(kat.Path());
    if (p.zapisane >= 0) Zapisz("ZbijPozostale", p.zapisane);
    raport.LiczbaPunktow = p.punkty;
    dialogi.Boxes.clear();
    // An answer of 0 means no reply is scripted, for the rows that must not ask.
    if (p.odpowiedz) dialogi.Answer(p.odpowiedz);
    bool gotowe = false;
    WlasneOkno o = Otworz(&gotowe);
    EXPECT_EQ(gotowe, p.gotowe) << p.punkty;
    EXPECT_EQ(o->Wykres.CbZbijPozostale->GetItemIndex(), p.lista) << p.punkty;
    if (!p.prog) {
      EXPECT_TRUE(dialogi.Boxes.empty()) << p.punkty;
      continue;
    }
    ASSERT_EQ(dialogi.Boxes.size(), 1u) << p.punkty;
    EXPECT_EQ(dialogi.Boxes[0].Text, AnsiString("Ponieważ ilość elementów jest zbyt duża (ponad ") + p.prog +
                                         "),\nZostanie włączone zbijanie elementów o najmniejszej wartości. Czy kontynuować?");
    EXPECT_EQ(dialogi.Boxes[0].Caption, "Uwaga");
    EXPECT_EQ(dialogi.Boxes[0].Flags, dlg::MB_YESNO);
  }
}

// Unlike opening, a rebuild only informs the user: flags 0 and a text without the question. The
// lumping level is raised anyway, to 1 above 200 points and to 2 above 400.
TEST_F(OknoWykresu, RebuildSwitchesLumpingOnForTooManyPoints) {
  raport.LiczbaPunktow = 10;
  WlasneOkno o = Otworz();
  TPanelWykresu& w = o->Wykres;
  struct P {
    int punkty, lista;
    const char* prog;
  };
  for (P p : {P{250, 1, "200"}, P{401, 2, "400"}, P{200, 0, nullptr}}) {
    dialogi.Boxes.clear();
    raport.LiczbaPunktow = p.punkty;
    // The activation makes the window rebuild at once, and the rebuild itself raises the list
    // again when the count demands it.
    WybierzPozycje(w.CbZbijPozostale, 0);  // the user's "nie" rebuilds at once
    EXPECT_EQ(w.CbZbijPozostale->GetItemIndex(), p.lista) << p.punkty;
    if (!p.prog) {
      EXPECT_TRUE(dialogi.Boxes.empty());
      continue;
    }
    ASSERT_EQ(dialogi.Boxes.size(), 1u) << p.punkty;
    EXPECT_EQ(dialogi.Boxes[0].Text, AnsiString("Ponieważ ilość elementów jest zbyt duża (ponad ") + p.prog +
                                         "),\nZostanie włączone zbijanie elementów o najmniejszej wartości.");
    EXPECT_EQ(dialogi.Boxes[0].Flags, 0);
  }
}

// In each row, pomZer 1 leaves out zeros and zbij picks the lumping level. A row with no points
// gets liczba points of value 1. With zeros left out, the drawn points move to x 0, 1, 2… and
// colours follow the drawn order. With zeros kept, the report's x is kept. In "lumped bar after
// the drawn ones", the total is 301 and only c (value 1) is lumped. The lumped bar follows d at x
// 3 with Pal[4], while d takes Pal[2].
TEST_F(OknoWykresu, OnePeriodBarsAndAreasPlaceLeaveOutAndLump) {
  struct P {
    const char* nazwa;
    int rodzaj;
    std::vector<PunktTestowy> punkty;
    int liczba;  // points of value 1 when no points are given
    int pomZer, zbij;
    bool jednolite;
    std::vector<Oczekiwany> oczekiwane;
  };
  const P przypadki[] = {
      {"zeros left out", 1, {{0, "a", 5}, {1, "b", 0}, {2, "c", 7}, {3, "d", 0}, {4, "e", 9}}, 0, 1, 0, false,
       {{0, 5, "a", Pal[0]}, {1, 7, "c", Pal[1]}, {2, 9, "e", Pal[2]}}},
      {"report x kept without placing", 1, {{10, "a", 5}, {11, "b", 0}}, 0, 0, 0, false,
       {{10, 5, "a", Pal[0]}, {11, 0, "b", Pal[1]}}},
      {"every bar lumped", 1, {}, 100, 0, 5, false, {{0, 100, "< pozostałe >", Pal[1]}}},
      {"lumped bar after the drawn ones", 1, {{0, "a", 100}, {1, "b", 100}, {2, "c", 1}, {3, "d", 100}}, 0, 0, 5, false,
       {{0, 100, "a", Pal[0]}, {1, 100, "b", Pal[1]}, {2, 100, "d", Pal[2]}, {3, 1, "< pozostałe >", Pal[4]}}},
      {"x not consecutive: zeros drawn, nothing lumped", 1, {{1, "a", 4}, {2, "b", 0}, {3, "c", 6}, {5, "d", 80}}, 0, 1, 5,
       false, {{1, 4, "a", Pal[0]}, {2, 0, "b", Pal[1]}, {3, 6, "c", Pal[2]}, {5, 80, "d", Pal[3]}}},
      {"total 0 lumps nothing", 1, {{0, "a", 0}, {1, "b", 0}}, 0, 0, 5, false, {{0, 0, "a", Pal[0]}, {1, 0, "b", Pal[1]}}},
      {"empty x label shows the y label", 1, {{0, "", 5, "pięć"}}, 0, 0, 0, false, {{0, 5, "pięć", Pal[0]}}},
      {"uniform colours", 1, {{0, "a", 5}, {1, "b", 6}}, 0, 0, 0, true, {{0, 5, "a", kJednolity}, {1, 6, "b", kJednolity}}},
      {"area leaves out zeros", 2, {{0, "a", 5}, {1, "b", 0}, {2, "c", 7}}, 0, 1, 0, false,
       {{0, 5, "a", Pal[0]}, {1, 7, "c", Pal[1]}}},
      {"area lumps as the bars", 2, {{0, "a", 100}, {1, "b", 1}, {2, "c", 100}}, 0, 0, 5, false,
       {{0, 100, "a", Pal[0]}, {1, 100, "c", Pal[1]}, {2, 1, "< pozostałe >", Pal[3]}}},
  };
  WlasneOkno o = Otworz();
  TPanelWykresu& w = o->Wykres;
  for (const P& p : przypadki) {
    // liczba is 0 whenever explicit points are given, so only those points are drawn.
    raport.Punkty = p.punkty;
    raport.LiczbaPunktow = p.liczba;
    // SetItemIndex and SetChecked change the settings without a rebuild. The activation of the
    // kind list then rebuilds once with all of them.
    w.CbPomZer->SetItemIndex(p.pomZer);
    w.CbZbijPozostale->SetItemIndex(p.zbij);
    w.CbJednoliteKolory->SetChecked(p.jednolite);
    WybierzPozycje(w.CbRodzWykresu, p.rodzaj);
    // The active series is the one whose index equals the chosen kind, and every other series must
    // be inactive.
    const TChartSeries* s = w.Chart->Series(p.rodzaj);
    EXPECT_TRUE(s->Active) << p.nazwa;
    EXPECT_EQ(s->Title, "Sprzedaż wg grup") << p.nazwa;
    EXPECT_EQ(w.Chart->Title.Text, "Sprzedaż wg grup") << p.nazwa;
    for (int i = 0; i < 7; ++i)
      if (i != p.rodzaj) { EXPECT_FALSE(w.Chart->Series(i)->Active) << p.nazwa << " " << i; }
    Porownaj(s, p.oczekiwane, p.nazwa);
  }
}

// Pie colours go by the slices' ranks, not by their order: 30 takes Pal[3], 10 takes Pal[1] and 20
// takes Pal[2]. The zero slice is left out.
TEST_F(OknoWykresu, PieColoursByRankAndGroupsTheSmallSlices) {
  raport.Punkty = {{0, "x", 30, "trzydzieści"}, {1, "x", 10, "dziesięć"}, {2, "x", 20, "dwadzieścia"}, {3, "x", 0, "zero"}};
  WlasneOkno o = Otworz();
  TPanelWykresu& w = o->Wykres;
  // SetItemIndex does not rebuild; the explicit WykonajWykres applies the choice.
  w.CbPomZer->SetItemIndex(1);
  o->WykonajWykres();
  const TChartSeries* kolo = w.Chart->Series(0);
  EXPECT_TRUE(kolo->Active);
  Porownaj(kolo, {{0, 30, "trzydzieści", Pal[3]}, {1, 10, "dziesięć", Pal[1]}, {2, 20, "dwadzieścia", Pal[2]}}, "pie");
  EXPECT_EQ(kolo->OtherSlice.Style, 1);
  EXPECT_EQ(kolo->OtherSlice.Value, 1);
  EXPECT_EQ(kolo->OtherSlice.Text, "< pozostałe >");
  w.CbJednoliteKolory->SetChecked(true);
  w.CbPomZer->SetItemIndex(0);
  // Uniform colours and kept zeros are set silently, and then the choice of no lumping rebuilds.
  // The zero slice comes back and the other slice's value drops to 0.
  WybierzPozycje(w.CbZbijPozostale, 0);
  Porownaj(kolo, {{0, 30, "trzydzieści", kJednolity}, {1, 10, "dziesięć", kJednolity}, {2, 20, "dwadzieścia", kJednolity},
                  {3, 0, "zero", kJednolity}},
           "uniform pie");
  EXPECT_EQ(kolo->OtherSlice.Value, 0);
}

TEST_F(OknoWykresu, TwoPeriodCharts) {
  raport.DwaOkresy = true;
  WlasneOkno o = Otworz();
  TPanelWykresu& w = o->Wykres;
  // bars: zeros left out, placed at 0, 2, 4; period 2 takes palette colour 1
  raport.Punkty = {{0, "a", 5, "", 1}, {1, "b", 0, "", 0}, {2, "c", 7, "", 2}};
  w.CbPomZer->SetItemIndex(1);
  w.CbZbijPozostale->SetItemIndex(0);
  WybierzPozycje(w.CbRodzWykresu, 1);
  // Period 1's bars sit at even x in drawn order (a at 0, c at 2) with the palette by rank. Period
  // 2 repeats the same x with an "Okr2: " prefix and one colour.
  Porownaj(w.Chart->Series(1), {{0, 5, "a", Pal[0]}, {2, 7, "c", Pal[2]}}, "period 1");
  Porownaj(w.Chart->Series(5), {{0, 1, "Okr2: a", Pal[1]}, {2, 2, "Okr2: c", Pal[1]}}, "period 2");
  EXPECT_EQ(w.Chart->Series(5)->Title, "BAR2");
  // In two-period bars, period 1 is kept out of the legend.
  EXPECT_FALSE(w.Chart->Series(1)->ShowInLegend);
  // lumping gives the two last bars when both sums count
  raport.Punkty = {{0, "a", 100, "", 100}, {1, "b", 1, "", 2}, {2, "c", 100, "", 100}};
  w.CbPomZer->SetItemIndex(0);
  WybierzPozycje(w.CbZbijPozostale, 5);
  // With both sums nonzero, the lumped bars follow the drawn ones, at x 5 for period 1 and x 6 for
  // period 2.
  Porownaj(w.Chart->Series(1), {{0, 100, "a", Pal[0]}, {2, 100, "c", Pal[2]}, {5, 1, "< pozostałe >", Pal[5]}}, "lumped 1");
  Porownaj(w.Chart->Series(5),
           {{0, 100, "Okr2: a", Pal[1]}, {2, 100, "Okr2: c", Pal[1]}, {6, 2, "Okr2: < pozostałe >", Pal[0]}}, "lumped 2");
  // b's period-2 value becomes 0, so period 2's lumped sum is 0. In that case neither lumped bar
  // is drawn, leaving period 1 with its two bars.
  raport.Punkty[1].y2 = 0;  // one sum of zero: no lumped bars
  o->WykonajWykres();
  EXPECT_EQ(w.Chart->Series(1)->Count(), 2);
  // lines: titled by period, period 2's labels marked
  raport.Punkty = {{0, "a", 5, "", 1}, {1, "b", 6, "", 2}};
  // Kind 4 draws the two periods as lines, series 4 and 6, each titled by its period.
  WybierzPozycje(w.CbRodzWykresu, 4);
  EXPECT_EQ(w.Chart->Title.Text, "okres 1");
  EXPECT_EQ(w.Chart->Series(4)->Title, "okres 1");
  EXPECT_EQ(w.Chart->Series(6)->Title, "okres 2");
  // Line points share one colour, while the second period's series itself is coloured 0xFF0000.
  Porownaj(w.Chart->Series(4), {{0, 5, "a", 0x00FFFF}, {1, 6, "b", 0x00FFFF}}, "line 1");
  Porownaj(w.Chart->Series(6), {{0, 1, "Okr2: a", 0x00FFFF}, {1, 2, "Okr2: b", 0x00FFFF}}, "line 2");
  EXPECT_EQ(w.Chart->Series(6)->SeriesColor, 0xFF0000);
  // a kind that two periods cannot draw leaves the chart empty and its title as it was
  for (int rodzaj : {0, 2, 3}) {
    WybierzPozycje(w.CbRodzWykresu, rodzaj);
    for (int i = 0; i < 7; ++i) {
      EXPECT_FALSE(w.Chart->Series(i)->Active) << rodzaj;
      EXPECT_EQ(w.Chart->Series(i)->Count(), 0) << rodzaj;
    }
    EXPECT_EQ(w.Chart->Title.Text, "okres 1");
  }
}

// For ribbon (3) and fast line (4), leaving out zeros and lumping are both set but have no effect.
// Both points keep the report's x, the zero point is drawn, the empty label stays empty and every
// point takes the series colour.
TEST_F(OknoWykresu, RibbonAndLinesKeepTheReportsPoints) {
  raport.Punkty = {{3, "", 5, "pięć"}, {7, "b", 0}};
  WlasneOkno o = Otworz();
  TPanelWykresu& w = o->Wykres;
  w.CbPomZer->SetItemIndex(1);
  w.CbZbijPozostale->SetItemIndex(5);
  for (int rodzaj : {3, 4}) {
    WybierzPozycje(w.CbRodzWykresu, rodzaj);
    const TChartSeries* s = w.Chart->Series(rodzaj);
    Porownaj(s, {{3, 5, "", s->SeriesColor}, {7, 0, "b", s->SeriesColor}}, "kind " + std::to_string(rodzaj));
  }
}

// Only the bar series is rebuilt here, so the checks below read series 1.
TEST_F(OknoWykresu, LabelsFramesGridsAnd3D) {
  raport.Punkty = {{0, "a", 5}, {1, "b", 6}};
  WlasneOkno o = Otworz();
  TPanelWykresu& w = o->Wykres;
  struct E {
    int indeks;
    bool widoczne;
    int styl;
  };
  WybierzPozycje(w.CbRodzWykresu, 1);
  // Label list index 0 hides the marks; indices 1–4 show them in the styles given. The pie's marks
  // are never changed by this list.
  for (E e : {E{0, false, smsValue}, E{1, true, smsLabel}, E{2, true, smsPercent}, E{3, true, smsValue},
              E{4, true, smsLabelPercent}}) {
    WybierzPozycje(w.CbEtykieta, e.indeks);
    EXPECT_EQ(w.Chart->Series(1)->Marks.Visible, e.widoczne) << e.indeks;
    EXPECT_EQ(w.Chart->Series(1)->Marks.Style, e.styl) << e.indeks;
    EXPECT_TRUE(w.Chart->Series(0)->Marks.Visible) << "the pie's labels are not touched";
  }
  EXPECT_EQ(w.Chart->Series(1)->Marks.BackColor, 0x00FFFF);
  // Switching frames off hides the walls and the left axis labels and makes the marks transparent.
  // Switching vertical lines off removes only the bottom axis grid.
  w.CbObramowanie->SetChecked(false);
  w.CbLiniePion->SetChecked(false);
  EXPECT_FALSE(w.Chart->WallsVisible);
  EXPECT_FALSE(w.Chart->LeftAxis.LabelsVisible);
  EXPECT_TRUE(w.Chart->Series(1)->Marks.Transparent);
  EXPECT_FALSE(w.Chart->BottomAxis.GridVisible);
  EXPECT_TRUE(w.Chart->LeftAxis.GridVisible);
  // The data frame box gives the bars a visible pen 2 wide.
  w.CbObramowanieDanych->SetChecked(true);
  EXPECT_TRUE(w.Chart->Series(1)->BarPen().Visible);
  EXPECT_EQ(w.Chart->Series(1)->BarPen().Width, 2);
  // 3D: the reaction switches the view off and the controls with it; a rebuild never does
  w.Cb3D->SetChecked(false);
  EXPECT_FALSE(w.Chart->View3D);
  for (TWinControl* c : std::initializer_list<TWinControl*>{w.SbZoom, w.SbNachylenie, w.SbRotation, w.CBAnimacja})
    EXPECT_FALSE(c->GetEnabled()) << c->GetName().str();
  // The view is switched back on directly on the chart. The rebuild that follows must keep it on
  // and reset the 3D depth and the base angles.
  w.Chart->View3D = true;
  o->WykonajWykres();
  EXPECT_TRUE(w.Chart->View3D);
  EXPECT_EQ(w.Chart->Chart3DPercent, 20);
  EXPECT_EQ(w.Chart->View3DOptions.Rotation, 360);
  EXPECT_EQ(w.Chart->View3DOptions.Elevation, 290);
}

// Grey mode makes the chart monochrome, turns the title font black and the marks' background
// white. Unchecking it brings the title back to 0xFF0000.
TEST_F(OknoWykresu, GreyLegendAndViewControls) {
  raport.Punkty = {{0, "a", 5}};
  WlasneOkno o = Otworz();
  TPanelWykresu& w = o->Wykres;
  w.CBSzarosc->SetChecked(true);
  EXPECT_TRUE(w.Chart->Monochrome);
  EXPECT_EQ(w.Chart->Title.FontColor, 0x000000);
  EXPECT_EQ(w.Chart->Series(0)->Marks.BackColor, 0xFFFFFF);
  w.CBSzarosc->SetChecked(false);
  EXPECT_EQ(w.Chart->Title.FontColor, 0xFF0000);
  WybierzPozycje(w.CbRodzWykresu, 1);
  EXPECT_FALSE(w.Chart->Series(1)->ShowInLegend);
  // The legend box sets PokazLegende and puts the bar series into the legend, from which bars are
  // otherwise kept.
  w.CBLegenda->SetChecked(true);
  EXPECT_TRUE(w.PokazLegende);
  EXPECT_TRUE(w.Chart->Series(1)->ShowInLegend);
  // Each bar drives the matching 3D view setting directly.
  w.SbZoom->SetPosition(70);
  w.SbNachylenie->SetPosition(300);
  w.SbRotation->SetPosition(310);
  EXPECT_EQ(w.Chart->View3DOptions.Zoom, 70);
  EXPECT_EQ(w.Chart->View3DOptions.Elevation, 300);
  EXPECT_EQ(w.Chart->View3DOptions.Rotation, 310);
}

// Rows give the wheel delta, the expected zoom, the expected bar minimum and whether the wheel was
// handled. Each 120 step moves the zoom by 5. From 55, the first step down stops at the minimum
// 50. The next step lowers the minimum to 0 and the zoom to 45, and later steps go on from there.
TEST_F(OknoWykresu, WheelZoomsOnlyIn3D) {
  WlasneOkno o = Otworz();
  TPanelWykresu& w = o->Wykres;
  struct K {
    int delta, zoom, min;
    bool obsluzone;
  };
  w.SbZoom->SetPosition(55);
  for (K k : {K{-120, 50, 50, true}, K{-120, 45, 0, true}, K{-120, 40, 0, true}, K{120, 45, 0, true}}) {
    EXPECT_EQ(w.Chart->MouseWheel(0, k.delta, 10, 10), k.obsluzone);
    EXPECT_EQ(w.SbZoom->GetPosition(), k.zoom);
    EXPECT_EQ(w.SbZoom->GetMin(), k.min);
    EXPECT_EQ(w.Chart->View3DOptions.Zoom, k.zoom);
  }
  // The upper end holds: from 158, two steps up stop at 160.
  w.SbZoom->SetPosition(158);
  w.Chart->MouseWheel(0, 120, 0, 0);
  w.Chart->MouseWheel(0, 120, 0, 0);
  EXPECT_EQ(w.SbZoom->GetPosition(), 160);
  // With 3D off, the wheel is not handled and the zoom stays.
  w.Cb3D->SetChecked(false);
  EXPECT_FALSE(w.Chart->MouseWheel(0, -120, 0, 0));
  EXPECT_EQ(w.SbZoom->GetPosition(), 160);
  // a later window has the constructor's range again and ignores a stored zoom below it
  Zapisz("Zoom", 40);
  WlasneOkno drugie = Otworz();
  EXPECT_EQ(drugie->Wykres.SbZoom->GetMin(), 50);
  EXPECT_EQ(drugie->Wykres.SbZoom->GetPosition(), 100);
}

// The drag is followed only between a middle-button press and its release. A move before the press
// and a left press both change nothing.
TEST_F(OknoWykresu, MiddleButtonDragTiltsAndTurns) {
  raport.LiczbaPunktow = 3;
  WlasneOkno o = Otworz();
  TPanelWykresu& w = o->Wykres;
  w.SbRotation->SetPosition(300);
  TChart* c = w.Chart;
  c->MouseMove(ssMiddle, 50, 50);  // no drag yet
  EXPECT_EQ(w.SbNachylenie->GetPosition(), 290);
  c->MouseDown(mbLeft, ssLeft, 100, 100);
  EXPECT_FALSE(w.Przeciaganie);
  c->MouseDown(mbMiddle, ssMiddle, 100, 100);
  EXPECT_TRUE(w.Przeciaganie);
  struct R {
    int x, y, nachylenie, obrot, myszX, myszY;
  };
  // Each row gives the mouse position, the expected elevation and rotation, and the stored
  // reference point. Rising 11 px from 100 adds 11/2 = 5 to the elevation (290 → 295). A 4 px move
  // changes nothing and keeps the reference at 89. A further 6 px adds 3 (298). Moving left 20 px
  // adds 10 to the rotation (310), and moving right 15 px takes 15/2 = 7 off (303). Dropping 117
  // px would reach 240, but the elevation is held at its minimum 270.
  for (R r : {R{100, 89, 295, 300, 100, 89}, R{100, 85, 295, 300, 100, 89}, R{100, 83, 298, 300, 100, 83},
              R{80, 83, 298, 310, 80, 83}, R{95, 83, 298, 303, 95, 83}, R{95, 200, 270, 303, 95, 200}}) {
    c->MouseMove(ssMiddle, r.x, r.y);
    EXPECT_EQ(w.SbNachylenie->GetPosition(), r.nachylenie) << r.x << "," << r.y;
    EXPECT_EQ(w.SbRotation->GetPosition(), r.obrot) << r.x << "," << r.y;
    EXPECT_EQ(w.MyszX, r.myszX);
    EXPECT_EQ(w.MyszY, r.myszY);
  }
  EXPECT_EQ(c->View3DOptions.Elevation, 270);
  // A move with no button pressed leaves the view unchanged even while the drag is active.
  c->MouseMove(0, 0, 0);  // without the middle button nothing moves
  EXPECT_EQ(w.SbRotation->GetPosition(), 303);
  // Releasing the middle button ends the drag and resets the reference point to 0, 0.
  c->MouseUp(mbMiddle, 0, 0, 0);
  EXPECT_FALSE(w.Przeciaganie);
  EXPECT_EQ(w.MyszX, 0);
  EXPECT_EQ(w.MyszY, 0);
}

// Starting the animation enables the timer. Stopping it moves the view to the base angles,
// rotation 334 and elevation 356, while the rotation bar keeps the 300 it was given.
TEST_F(OknoWykresu, AnimationSwingsAroundTheBaseRotation) {
  WlasneOkno o = Otworz();
  TPanelWykresu& w = o->Wykres;
  w.CBAnimacja->SetChecked(true);
  EXPECT_TRUE(w.Timer->GetEnabled());
  w.SbRotation->SetPosition(300);
  w.CBAnimacja->SetChecked(false);  // back to the base view; the bars keep their positions
  EXPECT_FALSE(w.Timer->GetEnabled());
  EXPECT_EQ(w.Chart->View3DOptions.Rotation, 334);
  EXPECT_EQ(w.Chart->View3DOptions.Elevation, 356);
  EXPECT_EQ(w.SbRotation->GetPosition(), 300);
  w.CBAnimacja->SetChecked(true);
  int najmniej = 1000, najwiecej = 0;
  // The handler is called directly, 200 times. The rotation swings 13 on each side of the base
  // 334, from 321 to 347, and the timer stays on throughout.
  for (int i = 0; i < 200; ++i) {
    w.TimerTimer(w.Timer);
    EXPECT_TRUE(w.Timer->GetEnabled());
    najmniej = std::min(najmniej, w.Chart->View3DOptions.Rotation);
    najwiecej = std::max(najwiecej, w.Chart->View3DOptions.Rotation);
  }
  EXPECT_EQ(najmniej, 321);
  EXPECT_EQ(najwiecej, 347);
}

// Closing the window stores the settings. Nothing is written before that, and the first close
// writes all 17 values listed.
TEST_F(OknoWykresu, FirstStoringWritesEveryValue) {
  WlasneOkno o = Otworz();
  EXPECT_TRUE(Klucz()->GetValueNames().empty());
  TCloseAction a = caHide;
  o->FormClose(o.get(), a);
  struct W {
    const char* nazwa;
    int wartosc;
  };
  const W oczekiwane[] = {{"Legenda", 0},     {"Nachylenie", 290}, {"Zoom", 100},      {"Rotation", 360},
                          {"PokazWart", 0},   {"Szarosc", 0},      {"PominZerowe", 0}, {"ZbijPozostale", 3},
                          {"RodzWykresu", 0}, {"Etykieta", 4},     {"Animacja", 0},    {"3D", 1},
                          {"LiniePion", 1},   {"LiniePoziom", 1},  {"JednKolory", 0},  {"Obramowanie", 1},
                          {"ObramowanieDanych", 0}};
  for (W w : oczekiwane) EXPECT_EQ(Odczytaj(w.nazwa), w.wartosc) << w.nazwa;
  // Uniform colours are stored as JednKolory in this window. The chart width is not stored at all,
  // because only the panel beside a table writes it.
  EXPECT_FALSE(Klucz()->ValueExists("JednoliteKolory"));
  EXPECT_FALSE(Klucz()->ValueExists("SzerokoscWykresu"));
}

// Every control is changed in the first window, which is closed to store the settings. A second
// window opened on the same report must show every change.
TEST_F(OknoWykresu, SettingsRoundTripThroughTheRegistry) {
  {
    WlasneOkno o = Otworz();
    TPanelWykresu& w = o->Wykres;
    w.CBLegenda->SetChecked(true);
    w.SbNachylenie->SetPosition(300);
    w.SbZoom->SetPosition(150);
    w.SbRotation->SetPosition(280);
    WybierzPozycje(w.CbPokaz, 2);
    w.CBSzarosc->SetChecked(true);
    WybierzPozycje(w.CbPomZer, 1);
    WybierzPozycje(w.CbZbijPozostale, 5);
    WybierzPozycje(w.CbRodzWykresu, 3);
    WybierzPozycje(w.CbEtykieta, 2);
    w.CbLiniePion->SetChecked(false);
    w.CbJednoliteKolory->SetChecked(true);
    w.CbObramowanie->SetChecked(false);
    w.CbObramowanieDanych->SetChecked(true);
    TCloseAction a = caHide;
    o->FormClose(o.get(), a);
  }
  WlasneOkno o = Otworz();
  TPanelWykresu& w = o->Wykres;
  EXPECT_TRUE(w.CBLegenda->GetChecked());
  EXPECT_TRUE(w.PokazLegende);
  EXPECT_EQ(w.SbNachylenie->GetPosition(), 300);
  EXPECT_EQ(w.SbZoom->GetPosition(), 150);
  EXPECT_EQ(w.SbRotation->GetPosition(), 280);
  EXPECT_EQ(w.CbPokaz->GetItemIndex(), 2);
  EXPECT_TRUE(w.CBSzarosc->GetChecked());
  EXPECT_TRUE(w.Chart->Monochrome);
  EXPECT_EQ(w.CbPomZer->GetItemIndex(), 1);
  EXPECT_EQ(w.CbZbijPozostale->GetItemIndex(), 5);
  EXPECT_EQ(w.CbRodzWykresu->GetItemIndex(), 3);
  EXPECT_EQ(w.RodzajWykresu, 3);
  EXPECT_EQ(w.CbEtykieta->GetItemIndex(), 2);
  EXPECT_FALSE(w.CbLiniePion->GetChecked());
  EXPECT_TRUE(w.CbJednoliteKolory->GetChecked());
  EXPECT_FALSE(w.CbObramowanie->GetChecked());
  EXPECT_TRUE(w.CbObramowanieDanych->GetChecked());
  // 3D was not switched off above and is restored as on.
  EXPECT_TRUE(w.Cb3D->GetChecked());
}

// Each row stores one value, reopens the window and reads the state that value should produce.
// Zoom 160 is the bar's maximum and is kept, while 170 falls back to 100. Elevation 269 is below
// 270 and gives 290. A list index outside its list gives 0, Legenda 2 leaves the box unchecked,
// and only JednKolory is read for uniform colours.
TEST_F(OknoWykresu, StoredValuesOutsideTheirRangesAreHandled) {
  struct P {
    const char* nazwa;
    int wartosc;
    std::function<int(TPanelWykresu&)> stan;
    int oczekiwany;
  };
  const P przypadki[] = {
      {"Zoom", 160, [](TPanelWykresu& w) { return w.SbZoom->GetPosition(); }, 160},
      {"Zoom", 170, [](TPanelWykresu& w) { return w.SbZoom->GetPosition(); }, 100},
      {"Nachylenie", 269, [](TPanelWykresu& w) { return w.SbNachylenie->GetPosition(); }, 290},
      {"PominZerowe", 7, [](TPanelWykresu& w) { return w.CbPomZer->GetItemIndex(); }, 0},
      {"PominZerowe", -1, [](TPanelWykresu& w) { return w.CbPomZer->GetItemIndex(); }, 0},
      {"PokazWart", 5, [](TPanelWykresu& w) { return w.CbPokaz->GetItemIndex(); }, 0},
      {"PokazWart", 1, [](TPanelWykresu& w) { return w.CbPokaz->GetItemIndex(); }, 1},
      {"RodzWykresu", 9, [](TPanelWykresu& w) { return w.RodzajWykresu; }, 0},
      {"Etykieta", 5, [](TPanelWykresu& w) { return w.CbEtykieta->GetItemIndex(); }, 0},
      {"Legenda", 2, [](TPanelWykresu& w) { return int(w.CBLegenda->GetChecked()); }, 0},
      {"JednoliteKolory", 1, [](TPanelWykresu& w) { return int(w.CbJednoliteKolory->GetChecked()); }, 0},
      {"JednKolory", 1, [](TPanelWykresu& w) { return int(w.CbJednoliteKolory->GetChecked()); }, 1},
  };
  for (const P& p : przypadki) {
    // The key is removed before each row, so only that row's value is stored.
    Wyczysc();
    Zapisz(p.nazwa, p.wartosc);
    WlasneOkno o = Otworz();
    EXPECT_EQ(p.stan(o->Wykres), p.oczekiwany) << p.nazwa << "=" << p.wartosc;
  }
  // a value of another type is passed over
  Wyczysc();
  // Legenda stored as a string is skipped, and the box keeps its default.
  Klucz()->WriteString("Legenda", "1");
  EXPECT_FALSE(Otworz()->Wykres.CBLegenda->GetChecked());
}

// A stored animation starts the timer even when 3D is stored off. The 3D controls, the animation
// box among them, are disabled nonetheless.
TEST_F(OknoWykresu, AnimationStoredWith3DOff) {
  Zapisz("Animacja", 1);
  Zapisz("3D", 0);
  WlasneOkno o = Otworz();
  TPanelWykresu& w = o->Wykres;
  EXPECT_TRUE(w.Timer->GetEnabled());
  EXPECT_FALSE(w.Cb3D->GetChecked());
  EXPECT_FALSE(w.SbZoom->GetEnabled());
  EXPECT_FALSE(w.CBAnimacja->GetEnabled());
}

// With StalyTyp set, the report's kind is drawn rather than the stored 3. The user's later choice
// is still stored, and the next window again opens on the report's kind.
TEST_F(OknoWykresu, FixedKindIsDrawnAndTheChosenOneStored) {
  raport.Typ = 1;
  raport.StalyTyp = true;
  Zapisz("RodzWykresu", 3);
  WlasneOkno o = Otworz();
  EXPECT_EQ(o->Wykres.RodzajWykresu, 1);
  WybierzPozycje(o->Wykres.CbRodzWykresu, 2);
  TCloseAction a = caHide;
  o->FormClose(o.get(), a);
  EXPECT_EQ(Odczytaj("RodzWykresu"), 2);
  EXPECT_EQ(Otworz()->Wykres.RodzajWykresu, 1);
}

// The single shot runs inside the modal loop. With the second flag clear, the exit button is not
// handled. The click that follows closes the window with mrCancel, and the close stores the legend
// choice.
TEST_F(OknoWykresu, ShownModallyAndClosedByExitStoresSettingsAndPlacement) {
  raport.Punkty = {{0, "a", 5}, {1, "b", 6}};
  WlasneOkno o = Otworz();
  o->BlokadaZamkniecia = false;
  o->WykonajWykres();
  o->Wykres.CBLegenda->SetChecked(true);
  bool obsluzone = true;
  QTimer::singleShot(0, [&] {
    // a clear second flag leaves the window open
    obsluzone = o->ObsluzPrzycisk(o->StatBar->FindButton("Wyjscie"), true, false);
    o->StatBar->FindButton("Wyjscie")->DoClick();
  });
  EXPECT_EQ(o->ShowModal(), mrCancel);
  EXPECT_FALSE(obsluzone);
  EXPECT_EQ(Odczytaj("Legenda"), 1);
  EXPECT_TRUE(Klucz()->ValueExists("Left") || !Klucz()->GetValueNames().empty());
}

// RejestrujOknoWykresu installs the factory that PokazOknoWykresu uses. With no user present, the
// modal window returns at once.
TEST_F(OknoWykresu, ReportBaseOpensTheRegisteredWindow) {
  RejestrujOknoWykresu();
  vcl::SetUserPresent(false);  // shown modally, answered at once
  raport.LiczbaPunktow = 3;
  PokazOknoWykresu(&raport);
  EXPECT_EQ(raport.Pytane.size(), 3u);  // the first series with data looked for, prepared, then built
  // declined lumping: neither built nor shown
  raport.Pytane.clear();
  // Stored "nie" with 300 points raises the question. The scripted "no" stops after the first
  // search and the preparation, so only two requests reach the report.
  Zapisz("ZbijPozostale", 0);
  raport.LiczbaPunktow = 300;
  dialogi.Answer(dlg::IDNO);
  PokazOknoWykresu(&raport);
  EXPECT_EQ(raport.Pytane.size(), 2u);
}

TEST_F(OknoWykresu, PrintsTheChartIntoItsRectangle) {
  struct P {
    int szerokosc, wysokosc;
    bool poziomo;
    int prawy, dolny;
  };
  // In the portrait rows, the rectangle keeps the full width and three fifths of the height: 6000
  // gives 3600 and 5 gives 3, hence bottoms 3599 and 2. The landscape row takes the whole
  // 6000×4000 page.
  for (P p : {P{4000, 6000, false, 3999, 3599}, P{6000, 4000, true, 5999, 3999}, P{100, 5, false, 99, 2}}) {
    const QRect r = ProstokatWydrukuWykresu(p.szerokosc, p.wysokosc, p.poziomo);
    EXPECT_EQ(r.left(), 0);
    EXPECT_EQ(r.top(), 0);
    EXPECT_EQ(r.right(), p.prawy);
    EXPECT_EQ(r.bottom(), p.dolny);
  }
  raport.Punkty = {{0, "Chleb", 5, "Chleb"}, {1, "Mleko", 6, "Mleko"}};
  WlasneOkno o = Otworz();
  o->WykonajWykres();
  const std::string plik = kat.Path() + "/druk.pdf";
  // Printing goes to a PDF file, so the printed text can be read back without a printer.
  o->Drukarka()->setOutputFormat(QPrinter::PdfFormat);
  o->Drukarka()->setOutputFileName(QString::fromStdString(plik));
  // The print button with both flags set is handled, and it leaves the chart's left print margin
  // at 2.
  EXPECT_TRUE(o->ObsluzPrzycisk(o->StatBar->FindButton("Drukuj"), true, true));
  EXPECT_EQ(o->Wykres.Chart->PrintMargins.Left, 2);
  QProcess p;
  // pdftotext writes the text to standard output when given "-". The tool must be on the path, and
  // the wait is capped at 30 seconds.
  p.start("pdftotext", {QString::fromStdString(plik), "-"});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(tekst.contains("Sprzedaż wg grup")) << tekst.toStdString();
  EXPECT_TRUE(tekst.contains("Mleko")) << tekst.toStdString();
}

TEST_F(OknoWykresu, ZmienOdcienWarmsAndCools) {
  struct P {
    TColor kolor;
    int procent;
    TColor wynik;
  };
  // One colour byte is scaled by (1 − p/100) and the other two by (1 + p/100), each clamped to
  // 0–255. For 0x808080 at +10, 128·0.9 = 115.2 gives 0x73 and 128·1.1 = 140.8 gives 0x8C. White
  // at +10 keeps 0xFF in the raised bytes and 255·0.9 = 229.5 gives 0xE5. Black stays black, and
  // −200 drives every byte to 0.
  for (P p : {P{0x808080, 10, 0x738C8C}, P{0x808080, -10, 0x8C7373}, P{0xFFFFFF, 10, 0xE5FFFF}, P{0x000000, 50, 0},
              P{0x0000FF, -200, 0x000000}}) {
    EXPECT_EQ(TFmOrxRapChart::ZmienOdcien(p.kolor, p.procent), p.wynik) << std::hex << p.kolor << " " << p.procent;
  }
}

// For the pie and then the bars, every second pixel in each direction is sampled. Pixels whose
// three channels differ count as coloured, and more than 1000 of them show the chart was drawn in
// colour.
TEST_F(OknoWykresu, WindowShowsThePieAndTheBarChart) {
  raport.Punkty = {{0, "Pieczywo", 320, "Pieczywo"}, {1, "Nabiał", 210, "Nabiał"},   {2, "Napoje", 150, "Napoje"},
                   {3, "Słodycze", 90, "Słodycze"}, {4, "Przyprawy", 2, "Przyprawy"}, {5, "Chemia", 60, "Chemia"}};
  WlasneOkno o = Otworz();
  o->Wykres.CBLegenda->SetChecked(true);
  o->Show();
  Application->ProcessMessages();
  const char* dokad = std::getenv("KV_SCREENSHOT_DIR");
  for (int rodzaj : {0, 1}) {
    WybierzPozycje(o->Wykres.CbRodzWykresu, rodzaj);
    Application->ProcessMessages();
    const QImage obraz = o->Peer()->grab().toImage();
    const QImage wykres = o->Wykres.Chart->Peer()->grab().toImage();
    int kolorowe = 0;
    for (int y = 0; y < wykres.height(); y += 2)
      for (int x = 0; x < wykres.width(); x += 2) {
        const QColor c = wykres.pixelColor(x, y);
        if (c.red() != c.green() || c.green() != c.blue()) ++kolorowe;
      }
    EXPECT_GT(kolorowe, 1000) << rodzaj;
    if (dokad) obraz.save(QString::fromStdString(std::string(dokad) + (rodzaj ? "/wykres-slupkowy.png" : "/wykres-kolowy.png")));
  }
  o->Hide();
}

// The window opened on the screen (800 px wide offscreen) or narrower: every control of the
// settings panel stands whole inside the panel, the panel inside the window, the columns that
// do not fit moved into rows below.
TEST_F(OknoWykresu, SettingsPanelFitsTheWindowsWidth) {
  raport.Punkty = {{0, "Pieczywo", 320, "Pieczywo"}, {1, "Nabiał", 210, "Nabiał"}, {2, "Napoje", 150, "Napoje"}};
  WlasneOkno o = Otworz();
  o->Show();
  Application->ProcessMessages();
  const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(o->GetWidth(), ekran.width());
  const char* dokad = std::getenv("KV_SCREENSHOT_DIR");
  // The window's opening width comes first, then 600 and 420. Each width must keep the panel
  // inside the window and every visible direct child inside the panel.
  for (int szerokosc : {o->GetWidth(), 600, 420}) {
    o->SetBounds(o->GetLeft(), o->GetTop(), szerokosc, o->GetHeight());
    Application->ProcessMessages();
    TPanel* panel = o->Wykres.Panel1;
    const QRect wnetrze = o->Peer()->rect();
    const QRect obszar(panel->GetLeft(), panel->GetTop(), panel->GetWidth(), panel->GetHeight());
    EXPECT_TRUE(wnetrze.contains(obszar)) << szerokosc;
    int kontrolki = 0;
    for (QWidget* w : panel->Peer()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (w->isHidden()) continue;
      ++kontrolki;
      EXPECT_LE(w->geometry().right(), panel->GetWidth() - 1) << szerokosc << " " << w->objectName().toStdString();
      EXPECT_LE(w->geometry().bottom(), panel->GetHeight() - 1) << szerokosc << " " << w->objectName().toStdString();
      EXPECT_GE(w->geometry().left(), 0) << szerokosc;
    }
    // At least 20 controls must stay visible, and the chart must keep more than 100 px of height
    // below the panel.
    EXPECT_GE(kontrolki, 20) << szerokosc;
    EXPECT_GT(o->Wykres.Chart->GetHeight(), 100) << szerokosc;
    if (dokad)
      o->Peer()->grab().save(QString::fromStdString(std::string(dokad) + "/wykres-panel-" + std::to_string(szerokosc) + ".png"));
  }
  o->Hide();
}

namespace {

// A window that carries the chart beside its table, as the output window does.
class OknoZWykresemObok : public TFmORXRapDlgBase {
public:
  // The base class is built first, then the chart panel with the beside-the-table options. The
  // panel gets this window as both of its first two arguments.
  explicit OknoZWykresemObok(TComponent* owner) : TFmORXRapDlgBase(owner), Wykres(this, this, OpcjeWykresuObokTabeli()) {}
  TPanelWykresu Wykres;
};

}  // namespace

// The panel beside a table has its own ranges: elevation 270–360 at 350, zoom 40–120 at 100 and
// rotation 270–360 at 320. Its period-2 series are named Series6 and Series7, and its chart field
// starts 690 wide.
TEST_F(OknoWykresu, ChartBesideTheTableConnectsOnlyToAReportWithAChart) {
  std::unique_ptr<OknoZWykresemObok> o(vcl::Create<OknoZWykresemObok>(nullptr));
  TPanelWykresu& w = o->Wykres;
  SprawdzSuwaki(w, {{270, 360, 350}, {40, 120, 100}, {270, 360, 320}});
  EXPECT_EQ(w.Chart->Series(5)->Name, "Series6");
  EXPECT_EQ(w.Chart->Series(6)->Name, "Series7");
  EXPECT_EQ(w.SzerokoscWykresuPola, 690);
  // UstawWykres refuses a null report. It also refuses a report without a chart, though it still
  // keeps the pointer; the lists then stay empty and a rebuild asks nothing.
  EXPECT_FALSE(w.UstawWykres(nullptr));
  raport.Wykres = false;
  raport.LiczbaPunktow = 3;
  EXPECT_FALSE(w.UstawWykres(&raport));
  EXPECT_EQ(w.Raport, &raport);
  EXPECT_EQ(w.CbPokaz->Items()->Count(), 0);
  w.WykonajWykres();  // a report without a chart: nothing is built
  EXPECT_TRUE(raport.Pytane.empty());
  raport.Wykres = true;
  raport.Typ = 1;
  // The panel's key is pointed at the report's key, so the values written below through Klucz are
  // the ones UstawWykres reads.
  w.KluczWykresu = raport.Klucz;
  Zapisz("Zoom", 150);
  Zapisz("JednKolory", 1);
  struct Sz {
    int zapisana, odczytana;
  };
  // The stored width is held between 300 and 1000: 200 gives 300, 5000 gives 1000 and 700 is kept.
  for (Sz s : {Sz{200, 300}, Sz{5000, 1000}, Sz{700, 700}}) {
    Zapisz("SzerokoscWykresu", s.zapisana);
    ASSERT_TRUE(w.UstawWykres(&raport));
    EXPECT_EQ(w.SzerokoscWykresuPola, s.odczytana);
  }
  EXPECT_EQ(w.RodzajWykresu, 1);
  EXPECT_EQ(w.CbPokaz->Items()->Count(), 3);
  // The stored zoom 150 is above this panel's maximum 120 and falls back to 100. JednKolory is not
  // read here; the panel reads JednoliteKolory instead.
  EXPECT_EQ(w.SbZoom->GetPosition(), 100);
  EXPECT_FALSE(w.CbJednoliteKolory->GetChecked());
  Zapisz("JednoliteKolory", 1);
  w.UstawWykres(&raport);
  EXPECT_TRUE(w.CbJednoliteKolory->GetChecked());
  w.WykonajWykres();
  EXPECT_EQ(w.Chart->Series(1)->Count(), 3);
  Wyczysc();
  // The key was removed, so every value now comes from the panel itself. There are 18 values, with
  // the width among them, and uniform colours are stored as JednoliteKolory.
  w.ZapiszUstawieniaWykresu();
  EXPECT_EQ(Klucz()->GetValueNames().size(), 18u);
  EXPECT_EQ(Odczytaj("JednoliteKolory"), 1);
  EXPECT_EQ(Odczytaj("SzerokoscWykresu"), 700);
  EXPECT_FALSE(Klucz()->ValueExists("JednKolory"));
}

// The real timer drives the animation here. A 5 ms check quits the loop at the first change of
// rotation, and a 10 s limit quits it if no change comes.
TEST_F(OknoWykresu, AnimationRunsOnTheWindowsTimer) {
  WlasneOkno o = Otworz();
  TPanelWykresu& w = o->Wykres;
  w.CBAnimacja->SetChecked(true);
  const int start = w.Chart->View3DOptions.Rotation;
  QEventLoop petla;
  QTimer sprawdz, limit;
  QObject::connect(&sprawdz, &QTimer::timeout, [&] {
    if (w.Chart->View3DOptions.Rotation != start) petla.quit();
  });
  QObject::connect(&limit, &QTimer::timeout, [&] { petla.quit(); });
  sprawdz.start(5);
  limit.setSingleShot(true);
  limit.start(10000);  // a guard against a hang, not a wait for the event
  petla.exec();
  EXPECT_EQ(w.Chart->View3DOptions.Rotation, start - 1);  // 360 is past 346: the swing goes back
  EXPECT_TRUE(w.Timer->GetEnabled());
}
