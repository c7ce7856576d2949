// The document print dialog over the demo documents: rows and captions per print kind, the
// stored price-list choices, the layout values handed to the module, the "_ZBART" switch, the
// options of a serial printout, the language row, the threshold editor, Enter on the closing
// control, the consents entry and the errors of the definition file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "platform/db/ORXBazaDanych.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/win/ORXKonfigReg.h"
#include "print/FmORXWydrukDok.h"
#include "print/document/core/ORXOpcjeWydrukuDok.h"
#include "print/document/core/ORXPrintError.h"
#include "tests/print/document/DemoWydruku.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestFiles.h"

namespace {

using kvtest::DemoWydrukuTest;

// Definitions read from bin/Dokumenty, one layout per line as code;name;description, then optional
// fields. The tests show "Pierwszy" giving margins 10 and 40 at indexes 0 and 3, form offsets 5
// and 6 and orientation 0. The TEST_ZBART line is offered under code TEST, and its B field sets
// FZnacznikB. "Trzeci" holds orientation X and the non-numbers a and b. "JEDEN" has a single
// layout.
const char kDefinicje[] =
    "TEST;Pierwszy;Układ pierwszy;;P;10;20;30;40;5;6\r\n"
    "TEST_ZBART;Zbiorczy;Układ zbiorczy;B;L\r\n"
    "TEST;Trzeci;Układ trzeci;;X;a;;;;b\r\n"
    "JEDEN;Jedyny;Jedyny układ\r\n"
    "UPOKSEF;Upo;Potwierdzenie\r\n";

// Each test installs a lambda in the static OnPokazany hook to drive the window once it is shown,
// then checks what Pokaz returned and what it wrote back into the module.
class OknoWydrukuDokTest : public DemoWydrukuTest {
protected:
  // The base SetUp runs first because Db() is used below. The definition files and the binaries
  // path must exist before any test calls Pokaz, which reads them.
  void SetUp() override {
    DemoWydrukuTest::SetUp();
    vcl::EnsureQt();
    // Points KV_REG_HKCU_DIR into the fixture's temporary folder before any registry access, so
    // the stored window settings the tests write and read live there.
    env_.Set("KV_REG_HKCU_DIR", dir_.Path() + "/hkcu");
    std::filesystem::create_directories(dir_ / "bin/Dokumenty/EN");
    kvtest::WriteAll(dir_ / "bin/Dokumenty/DokDruki.def", kDefinicje);
    // English definitions with two TEST lines, read only once the language row switches to EN.
    kvtest::WriteAll(dir_ / "bin/Dokumenty/EN/DokDruki.def", "TEST;English;English layout\r\nTEST;Second;Second\r\n");
    // The layout paths returned by Pokaz are compared with Projekt(), which places them under
    // bin/Dokumenty inside this folder.
    Db()->UstawSciezkeDoBinariow(AnsiString(dir_.Path() + "/bin/"));
    Db()->UstawJezyk("PL");
  }
  void TearDown() override {
    // The hook is static and its lambdas capture test locals, so it is cleared before those locals
    // go away.
    TFmORXWydrukDok::OnPokazany = nullptr;
    DemoWydrukuTest::TearDown();
  }
  // Adds an "Instalacja" switch with value 1 to the Konfig table; the language test uses it to
  // make the language row appear.
  void Przelacznik(const char* nazwa) {
    Db()->ExecSQL(AnsiString("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc) values ('Instalacja', '") +
                  nazwa + "', '1', 0)");
  }
  // Expected path of a layout. For example, Projekt("Jedyny") gives
  // <tmp>/bin/Dokumenty/Jedyny.m5p. The jezyk text is glued directly in front of the name, so a
  // folder needs its own trailing slash.
  AnsiString Projekt(const char* nazwa, const char* jezyk = "") {
    return AnsiString(dir_.Path() + "/bin/Dokumenty/" + jezyk + nazwa + ".m5p");
  }
  // Calls the status-bar handler the way a click would, finding the button by its caption. It
  // fails the test when the handler leaves the click unhandled.
  static void Kliknij(TFmORXWydrukDok* d, const char* przycisk) {
    bool obsluzony = false;
    d->StatBarButtonClick(d->StatBar, d->StatBar->FindButton(przycisk), obsluzony);
    EXPECT_TRUE(obsluzony);
  }
  // Reorders arguments for TFmORXWydrukDok::Pokaz, always passing false as its seventh argument.
  // The result is the chosen layout path, or empty after a cancel.
  AnsiString Pokaz(TDmORXWydrukDok& m, int rodzaj, const char* kod, int& zbart, bool tylkoGdyOpcje = false,
                   bool bezOkna = false, OpcjeWydrukuDok* opcje = nullptr, AnsiString* jezyk = nullptr) {
    return TFmORXWydrukDok::Pokaz(&m, rodzaj, kod, zbart, tylkoGdyOpcje, bezOkna, false, jezyk, opcje);
  }
  // Counts OnPokazany calls, for the tests that expect the window to be skipped.
  int pokazane_ = 0;
  kvtest::TempDir dir_;
  kvtest::EnvGuard env_;
};

TEST_P(OknoWydrukuDokTest, RowsAndCaptionOfEachPrintKind) {
  struct Przypadek {
    int rodzaj;
    const char* dokument;
    const char* tytul;
    bool cennik, roznice, rem, niezerowe, duplikat, uproszczony;
    const char* pozycjeRoznic;
  };
  const Przypadek przypadki[] = {
      {1, "FV 1/DEMO", "Wydruk cennika z dokumentu", true, false, false, false, true, true, "NIE\nTAK"},
      {2, "REM 1/DEMO", "Wydruk dokumentu", false, false, true, true, false, false, "NIE\nTAK"},
      {3, "FK 1/DEMO", "Wydruk dokumentu", false, true, false, false, true, false,
       "NIE\nTAK - ILOŚĆ\nTAK - WSZYSTKIE"},
      {4, "PZ 1/DEMO", "Wydruk dokumentu", false, true, false, false, false, false, "NIE\nTAK"},
      {8, "PZ 1/DEMO", "Wydruk dokumentu", false, true, false, false, false, false, "NIE\nTAK"},
      {7, "FV 1/DEMO", "Wydruk UPO z KSeF", false, false, false, false, false, false, "NIE\nTAK"},
      {0, "FV 1/DEMO", "Wydruk dokumentu", false, false, false, false, true, true, "NIE\nTAK"},
  };
  // Set once, before any case opens its module.
  wykazy_->Parametr(830, true)->SetValue("1");
  for (const Przypadek& c : przypadki) {
    TDmORXWydrukDok& m = Modul(c.dokument);
    // Every case runs with FCzyKSeF set, so the visibility of the simplified KSeF row depends only
    // on the print kind.
    m.FCzyKSeF = true;
    bool pokazano = false;
    TFmORXWydrukDok::OnPokazany = [&](TFmORXWydrukDok* d) {
      pokazano = true;
      EXPECT_EQ(d->GetCaption(), c.tytul);
      EXPECT_EQ(d->PanCennik->GetVisible(), c.cennik);
      EXPECT_EQ(d->PanRoznice->GetVisible(), c.roznice);
      EXPECT_EQ(d->PanRem->GetVisible(), c.rem);
      EXPECT_EQ(d->PanNiezerowe->GetVisible(), c.niezerowe);
      EXPECT_EQ(d->PanDuplikatDokumentu->GetVisible(), c.duplikat);
      EXPECT_EQ(d->PanWydrukUproszczonyKSeF->GetVisible(), c.uproszczony);
      EXPECT_FALSE(d->PanJezyk->GetVisible());
      EXPECT_FALSE(d->PanSeryjnyWydruk->GetVisible());
      // Texts are trimmed because only the item lines matter. Kind 3 alone offers the three-item
      // list.
      EXPECT_EQ(d->CbTylkoRoznice->Items()->GetText().Trim(), AnsiString(c.pozycjeRoznic).Trim());
      // The stock-taking list keeps its four items even when its row is hidden.
      EXPECT_EQ(d->CbRem->Items()->Count(), 4);
      // Each visible option row adds 24 pixels. For example, kind 1 shows price list, duplicate
      // and simplified, so 3 × 24 = 72 is added. Kind 7 shows none, leaving just the layout panel
      // plus the status bar.
      int wysokosc = d->PanPlik->GetHeight() + d->StatBar->GetHeight() + 24 * (c.cennik + c.roznice + c.rem +
                                                                               c.niezerowe + c.duplikat + c.uproszczony);
      EXPECT_EQ(d->GetClientHeight(), wysokosc);
      Kliknij(d, "Anuluj");
    };
    int zbart = 0;
    // Each lambda cancels, so an empty result is expected for every kind.
    EXPECT_EQ(Pokaz(m, c.rodzaj, "TEST", zbart), "") << c.rodzaj;
    EXPECT_TRUE(pokazano) << c.rodzaj;
  }
}

TEST_P(OknoWydrukuDokTest, WindowOnlyWhenThereIsAChoice) {
  TDmORXWydrukDok& m = Modul("WZ 1/DEMO");
  TFmORXWydrukDok::OnPokazany = [&](TFmORXWydrukDok* d) {
    ++pokazane_;
    Kliknij(d, "OK");
  };
  int zbart = 0;
  // One layout and no option row: no window, whatever tylkoGdyOpcje says.
  EXPECT_EQ(Pokaz(m, 0, "JEDEN", zbart, false), Projekt("Jedyny"));
  // Two layouts with tylkoGdyOpcje, or without the window: the first layout.
  EXPECT_EQ(Pokaz(m, 0, "TEST", zbart, true), Projekt("Pierwszy"));
  // Sixth argument true: no window, and the first layout is taken.
  EXPECT_EQ(Pokaz(m, 0, "TEST", zbart, false, true), Projekt("Pierwszy"));
  EXPECT_EQ(pokazane_, 0);
  // The values of the "Pierwszy" line reach the module even though no window was shown.
  EXPECT_EQ(m.FMarginesy[0], 10);
  EXPECT_EQ(m.FMarginesy[3], 40);
  EXPECT_EQ(m.FFormularzX, 5);
  EXPECT_EQ(m.FFormularzY, 6);
  EXPECT_TRUE(m.FUstawOrientacje);
  EXPECT_EQ(m.FOrientacja, 0);
  // Two layouts: the window.
  EXPECT_EQ(Pokaz(m, 0, "TEST", zbart), Projekt("Pierwszy"));
  EXPECT_EQ(pokazane_, 1);
}

TEST_P(OknoWydrukuDokTest, ChosenLineSetsTheLayoutValuesAndTheZbartSwitch) {
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  // Index into the layout list, which holds "Pierwszy", "Zbiorczy" and "Trzeci".
  int wybor = 1;
  TFmORXWydrukDok::OnPokazany = [&](TFmORXWydrukDok* d) {
    ASSERT_EQ(d->CbPlik->Items()->Count(), 3);
    d->CbPlik->SetItemIndex(wybor);
    Kliknij(d, "OK");
  };
  int zbart = 2;
  EXPECT_EQ(Pokaz(m, 0, "TEST", zbart), Projekt("Zbiorczy"));
  // Choosing the TEST_ZBART line leaves the caller's switch at 2, while "Trzeci" below sets it to
  // 0.
  EXPECT_EQ(zbart, 2);
  EXPECT_TRUE(m.FZnacznikB);
  EXPECT_TRUE(m.FUstawOrientacje);
  EXPECT_EQ(m.FOrientacja, 1);
  // The "Zbiorczy" line has no margin fields, so margin 0 reads -1.
  EXPECT_EQ(m.FMarginesy[0], -1);
  // Orientation "X" clears the switch and keeps the orientation; bad numbers read -1 and 0.
  wybor = 2;
  EXPECT_EQ(Pokaz(m, 0, "TEST", zbart), Projekt("Trzeci"));
  EXPECT_EQ(zbart, 0);
  EXPECT_FALSE(m.FZnacznikB);
  EXPECT_FALSE(m.FUstawOrientacje);
  EXPECT_EQ(m.FOrientacja, 1);
  EXPECT_EQ(m.FMarginesy[0], -1);
  EXPECT_EQ(m.FFormularzY, 0);
  // A cancel leaves the switch.
  zbart = 3;
  TFmORXWydrukDok::OnPokazany = [&](TFmORXWydrukDok* d) { Kliknij(d, "Anuluj"); };
  EXPECT_EQ(Pokaz(m, 0, "TEST", zbart), "");
  EXPECT_EQ(zbart, 3);
}

TEST_P(OknoWydrukuDokTest, StoredPriceListChoices) {
  struct Przypadek {
    const char* nazwa;
    // Each case writes one named value, then expects the four module values given on its row.
    int wartosc;
    int poziom, roznice, rem, niezerowe;  // what the module gets after a confirmation
  };
  // Start values of the module: price level 9, differences 1, stock-taking -1, non-zero 1.
  const Przypadek przypadki[] = {
      {"PoziomCennika", 3, 3, 1, 3, 1},
      {"PoziomCennika", 6, 5, 1, 3, 1},  // ignored: 9 selects the last item
      {"RozniceRemanentu", 5, 5, 1, 3, 1},
      {"RozniceRemanentu", 2, 5, 1, 2, 1},
      {"TylkoNiezerowe", 7, 5, 1, 3, 2},
      {"TylkoNiezerowe", -3, 5, 1, 3, 0},
      {"TylkoRoznice", 0, 5, 0, 3, 1},
  };
  // Each case deletes the RW_2 key first, so only the one named value (plus the text entry) is
  // stored. The other values come from the start values, which are reset before every call. In the
  // first case, the stored level 3 wins over the start 9, while the stock-taking start of -1 shows
  // up as 3.
  for (const Przypadek& c : przypadki) {
    {
      std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
      // The key ends in RW_ followed by the print kind. Kind 2 here matches the read-back with
      // kind 2 below.
      reg->DeleteKey(AnsiString(kGalazORXWin) + "\\Okna\\WydrukDok\\RW_2");
      reg->OpenKey(AnsiString(kGalazORXWin) + "\\Okna\\WydrukDok\\RW_2", true);
      reg->WriteInteger(c.nazwa, c.wartosc);
      reg->WriteString("PoziomCennikaTekst", "x");
    }
    TDmORXWydrukDok& m = Modul("REM 1/DEMO");
    m.FPoziomCennika = 9;
    m.FTylkoZmiany = 1;
    m.FRodzajRoznic = -1;
    m.FTylkoNiezerowe = 1;
    int zbart = 0;
    // Without the window, the stored and start values are confirmed as they stand and saved again.
    Pokaz(m, 2, "TEST", zbart, false, true);
    EXPECT_EQ(m.FPoziomCennika, c.poziom) << c.nazwa << c.wartosc;
    EXPECT_EQ(m.FTylkoZmiany, c.roznice) << c.nazwa << c.wartosc;
    EXPECT_EQ(m.FRodzajRoznic, c.rem) << c.nazwa << c.wartosc;
    EXPECT_EQ(m.FTylkoNiezerowe, c.niezerowe) << c.nazwa << c.wartosc;
    // What was confirmed is stored.
    int p = -9, r = -9, rem = -9, n = -9;
    // Reads back what the confirmation saved. The differences value r is not checked.
    TFmORXWydrukDok::WczytajUstawieniaCennika("Okna\\WydrukDok", 2, p, r, rem, n);
    EXPECT_EQ(p, c.poziom);
    EXPECT_EQ(rem, c.rem);
    EXPECT_EQ(n, c.niezerowe);
  }
  // A value of another type leaves the start value.
  {
    std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
    reg->OpenKey(AnsiString(kGalazORXWin) + "\\Okna\\WydrukDok\\RW_1", true);
    // Stored as a string, not an integer, under the key for kind 1.
    reg->WriteString("PoziomCennika", "3");
  }
  int p = 4, r = 0, rem = 0, n = 0;
  TFmORXWydrukDok::WczytajUstawieniaCennika("Okna\\WydrukDok", 1, p, r, rem, n);
  EXPECT_EQ(p, 4);
}

TEST_P(OknoWydrukuDokTest, WithoutTheWindowTheStartValuesAreConfirmed) {
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  m.FDuplikat = true;
  m.FWydrukUproszczony = true;
  m.FProgWartosci = 12;
  m.FPoziomCennika = 2;
  int zbart = 0;
  // Kind 1 with no window still returns the first TEST layout.
  EXPECT_EQ(Pokaz(m, 1, "TEST", zbart, false, true), Projekt("Pierwszy"));
  // The duplicate, simplified and threshold values are reset, while the price level is kept and
  // stored for kind 1.
  EXPECT_FALSE(m.FDuplikat);
  EXPECT_FALSE(m.FWydrukUproszczony);
  EXPECT_EQ(m.FProgWartosci, 0);
  EXPECT_EQ(m.FPoziomCennika, 2);
  int p = -1, r = -1, rem = -1, n = -1;
  TFmORXWydrukDok::WczytajUstawieniaCennika("Okna\\WydrukDok", 1, p, r, rem, n);
  EXPECT_EQ(p, 2);
}

TEST_P(OknoWydrukuDokTest, SerialPrintoutOptions) {
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  OpcjeWydrukuDok opcje;
  // Two documents in the series make the series row visible.
  opcje.DokumentySerii.Add(1);
  opcje.DokumentySerii.Add(2);
  bool wiersz = false;
  // A cancel still fills the record: no series, no layout.
  TFmORXWydrukDok::OnPokazany = [&](TFmORXWydrukDok* d) {
    wiersz = d->PanSeryjnyWydruk->GetVisible();
    Kliknij(d, "Anuluj");
  };
  int zbart = 0;
  // "JEDEN" has a single layout, yet the window appears because a record was passed.
  EXPECT_EQ(Pokaz(m, 0, "JEDEN", zbart, false, false, &opcje), "");
  EXPECT_TRUE(wiersz);
  EXPECT_TRUE(opcje.Ustawione);
  EXPECT_FALSE(opcje.DlaSerii);
  EXPECT_EQ(opcje.PlikWydruku, "");
  // The record takes the suite language set in SetUp.
  EXPECT_EQ(opcje.JezykWydruku, "PL");
  // Confirmed with the series row on "TAK".
  OpcjeWydrukuDok druga;
  druga.DokumentySerii.Add(1);
  druga.DokumentySerii.Add(2);
  TFmORXWydrukDok::OnPokazany = [&](TFmORXWydrukDok* d) {
    // Item 1 is "TAK", which sets DlaSerii on confirmation.
    d->CbSeryjnyWydruk->SetItemIndex(1);
    Kliknij(d, "OK");
  };
  EXPECT_EQ(Pokaz(m, 0, "JEDEN", zbart, false, false, &druga), Projekt("Jedyny"));
  EXPECT_TRUE(druga.DlaSerii);
  EXPECT_EQ(druga.PlikWydruku, Projekt("Jedyny"));
  // One document in the series: no series row (the window still shows for the record).
  OpcjeWydrukuDok jedna;
  jedna.DokumentySerii.Add(1);
  TFmORXWydrukDok::OnPokazany = [&](TFmORXWydrukDok* d) {
    wiersz = d->PanSeryjnyWydruk->GetVisible();
    Kliknij(d, "OK");
  };
  Pokaz(m, 0, "JEDEN", zbart, false, false, &jedna);
  EXPECT_FALSE(wiersz);
}

TEST_P(OknoWydrukuDokTest, LanguageRowReadsTheLayoutsAgain) {
  // The switch must be in Konfig before the window opens, since the language row is decided when
  // the window is shown.
  Przelacznik("WyborJezykaWydruku");
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  std::vector<AnsiString> opisy;
  QImage obraz;
  TFmORXWydrukDok::OnPokazany = [&](TFmORXWydrukDok* d) {
    EXPECT_TRUE(d->PanJezyk->GetVisible());
    EXPECT_EQ(d->CbJezyk->GetItemIndex(), 0);
    d->CbJezyk->SetItemIndex(1);
    // Changing to EN reloads the list from the EN definitions, so its two descriptions replace the
    // three Polish ones.
    d->ZmianaKontrolki(d->CbJezyk);
    EXPECT_EQ(d->Jezyk, "EN");
    for (int i = 0; i < d->CbPlik->Items()->Count(); ++i) opisy.push_back(d->CbPlik->Items()->Strings(i));
    d->CbPlik->SetItemIndex(1);
    // Grabbing the peer widget checks that the window renders with the new list.
    obraz = d->Peer()->grab().toImage();
    Kliknij(d, "OK");
  };
  int zbart = 0;
  AnsiString jezyk;
  // The returned path has no EN folder in it, and the chosen language comes back through jezyk.
  EXPECT_EQ(Pokaz(m, 0, "TEST", zbart, false, false, nullptr, &jezyk), Projekt("Second"));
  EXPECT_EQ(jezyk, "EN");
  EXPECT_EQ(opisy, (std::vector<AnsiString>{"English layout", "Second"}));
  EXPECT_FALSE(obraz.isNull());
  // Another suite language selects "angielski" but keeps its own code until a change.
  Db()->UstawJezyk("DE");
  TFmORXWydrukDok::OnPokazany = [&](TFmORXWydrukDok* d) {
    EXPECT_EQ(d->CbJezyk->GetItemIndex(), 1);
    EXPECT_EQ(d->Jezyk, "DE");
    Kliknij(d, "Anuluj");
  };
  Pokaz(m, 0, "TEST", zbart, false, false, nullptr, &jezyk);
  EXPECT_EQ(jezyk, "DE");
}

TEST_P(OknoWydrukuDokTest, ThresholdEditorAndTheClosingControl) {
  TDmORXWydrukDok& m = Modul("REM 1/DEMO");
  // Start value -1 selects the last of the four stock-taking items, index 3, where the threshold
  // editor is disabled.
  m.FRodzajRoznic = -1;  // selects "WSZYSTKIE POZYCJE"
  QImage obraz;
  TFmORXWydrukDok::OnPokazany = [&](TFmORXWydrukDok* d) {
    // Stock-taking: the non-zero row closes the window.
    EXPECT_EQ(d->KontrolkaZamykajaca(), d->CbTylkoNiezerowe);
    EXPECT_EQ(d->CbRem->GetItemIndex(), 3);
    EXPECT_FALSE(d->MEdWartoscRoznicy->GetEnabled());
    d->CbRem->SetItemIndex(0);
    d->ZmianaKontrolki(d->CbRem);
    EXPECT_TRUE(d->MEdWartoscRoznicy->GetEnabled());
    // A space separates thousands and a comma marks decimals, so "1 234,5" reads as 1234.5. The
    // text "abc" throws and keeps the previous value.
    d->MEdWartoscRoznicy->SetText("1 234,5");
    d->ZmianaKontrolki(d->MEdWartoscRoznicy);
    EXPECT_EQ(d->WartoscRoznicy, 1234.5);
    d->MEdWartoscRoznicy->SetText("abc");
    EXPECT_ANY_THROW(d->ZmianaKontrolki(d->MEdWartoscRoznicy));
    EXPECT_EQ(d->WartoscRoznicy, 1234.5);
    d->MEdWartoscRoznicy->SetText("250");
    d->ZmianaKontrolki(d->MEdWartoscRoznicy);
    d->CbTylkoNiezerowe->SetFocus();
    // With focus on the closing control, the rebuilt OK button also answers Enter.
    d->OdswiezPasekStatusu();
    EXPECT_EQ(d->StatBar->FindButton("OK")->GetShortCutText(), "F2, Enter");
    QCoreApplication::processEvents();  // the status bar shows its rebuilt buttons
    obraz = d->Peer()->grab().toImage();
    bool dalej = true;
    // A choice on the closing control clears dalej.
    d->WywolajWybor(d->CbTylkoNiezerowe, dalej, false);
    EXPECT_FALSE(dalej);
  };
  int zbart = 0;
  EXPECT_EQ(Pokaz(m, 2, "TEST", zbart), Projekt("Pierwszy"));
  // The threshold 250 and stock-taking item 0 are handed to the module on confirmation.
  EXPECT_EQ(m.FProgWartosci, 250);
  EXPECT_EQ(m.FRodzajRoznic, 0);
  EXPECT_FALSE(obraz.isNull());
  // The screenshot is saved only when KV_SCREENSHOT_DIR is set.
  if (const char* k = std::getenv("KV_SCREENSHOT_DIR")) obraz.save(QString::fromUtf8(k) + "/wydruk_dokumentu.png");
}

// Both errors are thrown before the window is shown, and none of the caller's outputs are touched.
TEST_P(OknoWydrukuDokTest, DefinitionErrorsComeBeforeTheWindow) {
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  TFmORXWydrukDok::OnPokazany = [&](TFmORXWydrukDok*) { ++pokazane_; };
  OpcjeWydrukuDok opcje;
  int zbart = 5;
  AnsiString jezyk = "XX";
  try {
    Pokaz(m, 0, "BRAK", zbart, false, false, &opcje, &jezyk);
    ADD_FAILURE();
  } catch (const EORXPrintError& e) {
    // Code 4012 is thrown when the definitions have no line for the requested code "BRAK".
    EXPECT_EQ(e.GetCode(), 4012);
  }
  std::filesystem::remove(dir_ / "bin/Dokumenty/DokDruki.def");
  // One folder for all (KV_BIN_DIR): the missing file is not taken from another folder.
  setenv("KV_BIN_DIR", (dir_ / "bin").c_str(), 1);
  try {
    Pokaz(m, 0, "TEST", zbart, false, false, &opcje, &jezyk);
    ADD_FAILURE();
  } catch (const EORXPrintError& e) {
    EXPECT_EQ(e.GetCode(), 4011);
  }
  unsetenv("KV_BIN_DIR");
  EXPECT_EQ(pokazane_, 0);
  EXPECT_FALSE(opcje.Ustawione);
  EXPECT_EQ(zbart, 5);
  EXPECT_EQ(jezyk, "XX");
}

// A minimal consents source. kod can be switched between calls, and uklad receives the chosen
// layout's values.
class Zgody : public IWydrukZgod {
public:
  AnsiString TypWydruku() override { return kod; }
  AnsiString TytulWOkna() override { return "Wydruk zgód"; }
  TUstawieniaUkladu& Uklad() override { return uklad; }
  AnsiString kod = "TEST";
  TUstawieniaUkladu uklad;
};

TEST_P(OknoWydrukuDokTest, ConsentsWindowHasTheLayoutRowAlone) {
  Zgody z;
  bool pokazano = false;
  TFmORXWydrukDok::OnPokazany = [&](TFmORXWydrukDok* d) {
    pokazano = true;
    EXPECT_EQ(d->GetCaption(), "Wydruk zgód");
    EXPECT_EQ(d->GetClientHeight(), d->PanPlik->GetHeight() + d->StatBar->GetHeight());
    // No TEST_ZBART line is offered, so index 1 in the list is "Trzeci".
    EXPECT_EQ(d->Definicje.IndeksyZbart.GetCount(), 0);
    d->CbPlik->SetItemIndex(1);
    Kliknij(d, "OK");
  };
  // The "_ZBART" line is not offered: Trzeci is the second entry.
  EXPECT_EQ(TFmORXWydrukDok::PokazDlaZgod(&z, false, Db()), Projekt("Trzeci"));
  EXPECT_TRUE(pokazano);
  // The orientation X of "Trzeci" leaves UstawOrientacje unset.
  EXPECT_FALSE(z.uklad.UstawOrientacje);
  pokazano = false;
  // Passing true returns the first layout without the window, and so does "JEDEN" with its single
  // layout, which is why pokazano stays false.
  EXPECT_EQ(TFmORXWydrukDok::PokazDlaZgod(&z, true, Db()), Projekt("Pierwszy"));
  z.kod = "JEDEN";
  EXPECT_EQ(TFmORXWydrukDok::PokazDlaZgod(&z, false, Db()), Projekt("Jedyny"));
  EXPECT_FALSE(pokazano);
}

// Runs every test of the fixture for each parameter the macro supplies.
KV_INSTANTIATE_BOTH_ENGINES(OknoWydrukuDokTest);

}  // namespace
