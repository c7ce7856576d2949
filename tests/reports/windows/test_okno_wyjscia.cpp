// The output window over a small report: attaching, the option key, cell texts of both grids,
// the default order and sorting by a section, the highlight filter with its colours, hiding
// and navigation, notes and lists, the status bar, the column layout in a configuration, the
// chart beside the table, the test export, and a screenshot of the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "RaportWyjsciaTestowy.h"
#include "platform/brk/DialogService.h"
#include "platform/chart/ChartControl.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/print/MPrintBand.h"
#include "platform/rtl/Files.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Clipboard.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/Splitter.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/TextGrid.h"
#include "platform/win/ORXKonfigReg.h"
#include "platform/print/MPrintField.h"
#include "platform/vcl/Memo.h"
#include "reports/base/FiltrWyroznienRec.h"
#include "reports/data/ParamRapBuf.h"
#include "reports/windows/FmORXRapKonfiguracjaKolumn.h"
#include "reports/windows/FmRapOutput.h"
#include "reports/windows/MEditor.h"
#include "tests/support/TempDir.h"

namespace {

struct Zwalniacz {
  void operator()(TFmRapOutput* o) const { o->Free(); }
};
using Okno = std::unique_ptr<TFmRapOutput, Zwalniacz>;

// The user's choice of a list item.
void Wybierz(TComboBox* lista, int i) {
  auto* w = static_cast<QComboBox*>(lista->Peer());
  w->setCurrentIndex(i);
  emit w->activated(i);
}

class OknoWyjscia : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("KV_REG_HKCU_DIR", kat.Path().c_str(), 1);
    Application->Initialize();
    vcl::SetUserPresent(true);
    dialogi.Install();
  }
  void TearDown() override {
    rtl::SetCommandLine(std::vector<AnsiString>{"test"});
    unsetenv("KV_REG_HKCU_DIR");
    unsetenv("KV_BIN_DIR");
  }
  Okno Otworz() {
    Okno o(vcl::Create<TFmRapOutput>(nullptr));
    o->UstawRaport(&raport);
    return o;
  }
  static AnsiString Komorka(TMTextGrid* g, int k, int w) { return g->GetCellText(k, w); }
  static bool Nacisnij(TFmRapOutput* o, const char* nazwa, bool mozna = true) {
    TMStatusButton* b = o->StatBar->FindButton(nazwa);
    EXPECT_NE(b, nullptr) << nazwa;
    return b && o->ObsluzPrzycisk(b, mozna, mozna);
  }
  static bool Widoczny(TFmRapOutput* o, const char* nazwa) {
    TMStatusButton* b = o->StatBar->FindButton(nazwa);
    return b && b->GetVisible();
  }
  // A value condition on "Wartosc" chosen as a user does it.
  static void WarunekWartosci(TFmRapOutput* o, int akcja, const char* wartosc) {
    Wybierz(o->CbKolumnaFiltr, 1);
    o->MEdWartosc1->SetText(wartosc);
    o->MEditorAcceptText(o->MEdWartosc1, 0, 0, wartosc);
    Wybierz(o->CbAkcja1, akcja);
  }

  kvtest::TempDir kat;
  vcl::ScriptedDialogs dialogi;
  RaportWyjsciaTestowy raport;
};

TEST_F(OknoWyjscia, BuiltWithoutReportDoesNothingOnShow) {
  Okno o(vcl::Create<TFmRapOutput>(nullptr));
  EXPECT_EQ(o->Raport, nullptr);
  EXPECT_FALSE(o->PokazWykresObok);
  EXPECT_EQ(o->Wykres.Kolory[0], 0x998200);
  EXPECT_EQ(o->Wykres.Kolory[26], 0xF0FBFF);
  EXPECT_EQ(o->Wykres.LiczbaKolorow, 27);
  o->FormShow(nullptr);
  EXPECT_EQ(raport.Kolumny, 0);
  EXPECT_EQ(o->GrLista->GetRowCount(), 0);
  AnsiString t = "x";
  o->GrListaGetText(nullptr, 0, 0, t);
  EXPECT_EQ(t, "");
}

TEST_F(OknoWyjscia, AttachingFillsKeysColumnsRowsAndDefaultOrder) {
  Okno o = Otworz();
  EXPECT_EQ(o->GetCaption(), "Obroty magazynowe");
  EXPECT_EQ(o->KluczOkna, "Okna\\Raporty\\TestWyjscia\\");
  EXPECT_EQ(o->KluczWykresu, "Okna\\Raporty\\TestWyjscia\\Chart\\");
  EXPECT_EQ(o->HLista->GetActiveSectionCount(), 4);
  EXPECT_EQ(o->GrLista->GetRowCount(), 8);
  EXPECT_EQ(o->GrPodsum->GetRowCount(), 1);
  // The report's default column, in its default direction (descending).
  EXPECT_EQ(o->KolumnaSortowania, "Wartosc");
  EXPECT_EQ(o->KierunekSortowania, -1);
  EXPECT_EQ(Komorka(o->GrLista, 0, 0), "Kawa ziarnista");
  EXPECT_EQ(Komorka(o->GrLista, 3, 0), "299.94");
  EXPECT_EQ(Komorka(o->GrPodsum, 0, 0), "Razem");
  EXPECT_EQ(Komorka(o->GrPodsum, 2, 0), "214.50");
  // A column past the active sections is empty and never asked.
  const int pytania = raport.Pytania;
  AnsiString t = "x";
  o->GrListaGetText(nullptr, 4, 0, t);
  EXPECT_EQ(t, "");
  EXPECT_EQ(raport.Pytania, pytania);
  // The highlight area: value and text columns, the first of each chosen.
  EXPECT_EQ(o->CbKolumnaFiltr->Items()->Count(), 2);
  EXPECT_EQ(o->CbKolumnaFiltrTekst->Items()->Count(), 2);
  EXPECT_EQ(o->PobierzFiltrWyroznien()->FKolumna, 0);
  EXPECT_EQ(o->PobierzFiltrWyroznien()->FKolumnaTekst, 0);
  EXPECT_TRUE(o->PokazWyroznienia);
  EXPECT_TRUE(o->SbWyroznij->GetVisible());
}

TEST_F(OknoWyjscia, OptionKeyKeepsOneSeparatorPerPass) {
  struct Przypadek {
    std::map<int, std::string> opcje;
    const char* klucz;
    bool kolejnosc;
  };
  const Przypadek przypadki[] = {
      {{}, "", true},
      {{{0, "A"}}, "A___________", true},
      {{{0, "A"}, {2, "B"}}, "A__B_________", true},
      {{{10, "X"}}, "", false},
      {{{3, "C"}, {10, "X"}}, "C________", false},
  };
  for (const Przypadek& p : przypadki) {
    raport.Opcje = p.opcje;
    Okno o = Otworz();
    EXPECT_EQ(o->KluczOpcji, p.klucz) << p.klucz;
    EXPECT_EQ(o->KluczOkna, AnsiString("Okna\\Raporty\\TestWyjscia\\") + p.klucz);
    EXPECT_EQ(o->WczytajKolejnoscKolumn, p.kolejnosc) << p.klucz;
  }
}

TEST_F(OknoWyjscia, SectionClickSortsAscendingThenReverses) {
  Okno o = Otworz();
  TMSection* nazwa = o->HLista->GetSections()->Find("Nazwa");
  o->HLista->ClickSection(nazwa);
  EXPECT_EQ(o->KolumnaSortowania, "Nazwa");
  EXPECT_EQ(o->KierunekSortowania, 1);
  EXPECT_EQ(Komorka(o->GrLista, 0, 0), "Bułka kajzerka");
  EXPECT_EQ(nazwa->GetImageIndex2(), 0);
  EXPECT_TRUE(o->HLista->HeaderPeer()->isSortIndicatorShown());
  EXPECT_EQ(o->HLista->HeaderPeer()->sortIndicatorSection(), 0);
  EXPECT_EQ(o->HLista->HeaderPeer()->sortIndicatorOrder(), Qt::AscendingOrder);
  o->HLista->ClickSection(nazwa);
  EXPECT_EQ(o->KierunekSortowania, -1);
  EXPECT_EQ(Komorka(o->GrLista, 0, 0), "Ser żółty");
  EXPECT_EQ(nazwa->GetImageIndex2(), 1);
  EXPECT_EQ(o->HLista->HeaderPeer()->sortIndicatorOrder(), Qt::DescendingOrder);
  // A column the report does not sort keeps the order and the mark.
  o->HLista->ClickSection(o->HLista->GetSections()->Find("Grupa"));
  EXPECT_EQ(o->KolumnaSortowania, "Nazwa");
  EXPECT_EQ(nazwa->GetImageIndex2(), 1);
  // A refresh puts back the report's default order ("Wartosc" descending) and its mark.
  o->ReformatujOkno(false);
  EXPECT_EQ(o->KolumnaSortowania, "Wartosc");
  EXPECT_EQ(o->KierunekSortowania, -1);
  EXPECT_EQ(Komorka(o->GrLista, 0, 0), "Kawa ziarnista");
  EXPECT_EQ(o->HLista->GetSections()->Find("Wartosc")->GetImageIndex2(), 1);
  EXPECT_EQ(o->HLista->GetSections()->Find("Nazwa")->GetImageIndex2(), -1);
  // Without a default column the clicked order stays, marked on the rebuilt columns.
  raport.DomyslnaKolumna = "";
  o->HLista->ClickSection(o->HLista->GetSections()->Find("Nazwa"));
  o->ReformatujOkno(false);
  EXPECT_EQ(o->KolumnaSortowania, "Nazwa");
  EXPECT_EQ(Komorka(o->GrLista, 0, 0), "Bułka kajzerka");
  EXPECT_EQ(o->HLista->GetSections()->Find("Nazwa")->GetImageIndex2(), 0);
}

TEST_F(OknoWyjscia, HighlightColoursOfSelectedAndPlainCells) {
  struct Przypadek {
    int kolor;
    bool zaznaczona;
    int tlo, tekst;
  };
  const Przypadek przypadki[] = {
      {0x00FF00, true, 0x008000, 0x123456},  {0xFFFF00, true, 0xFF0000, 0x123456},
      {0x800000, false, 0x800000, 0xFFFFFF}, {0x00FF00, false, 0x00FF00, 0x123456},
      {0x0000FF, true, 0x000080, 0x123456},  {0x123456, true, 0x000000, 0x123456},
      {0x808080, false, 0x808080, 0xFFFFFF},
  };
  for (const Przypadek& p : przypadki) {
    int tekst = 0x123456;
    EXPECT_EQ(TFmRapOutput::KolorWyroznienia(p.kolor, tekst, p.zaznaczona), p.tlo) << std::hex << p.kolor;
    EXPECT_EQ(tekst, p.tekst) << std::hex << p.kolor;
  }
}

TEST_F(OknoWyjscia, ValueConditionHighlightsHidesAndNavigates) {
  Okno o = Otworz();
  WarunekWartosci(o.get(), 1, "100");  // Wartość > 100
  FiltrWyroznienRec* f = o->PobierzFiltrWyroznien();
  EXPECT_EQ(f->FAkcja1, 1);
  EXPECT_DOUBLE_EQ(f->FWartosc1, 100);
  // Sorted by value descending: 299.94, 165.00, 139.50, 89.90 ... The first match is selected.
  EXPECT_EQ(o->GrLista->GetRow(), 0);
  int tlo = 0xFFFFFF, tekst = 0;
  o->GrListaGetColors(nullptr, 3, 1, tlo, tekst, false);
  EXPECT_EQ(tlo, 0x00FF00);
  tlo = 0xFFFFFF;
  o->GrListaGetColors(nullptr, 3, 3, tlo, tekst, false);
  EXPECT_EQ(tlo, 0xFFFFFF);
  EXPECT_TRUE(Widoczny(o.get(), "NastepnaWartosc"));
  EXPECT_FALSE(Widoczny(o.get(), "NastepnyTekst"));
  EXPECT_TRUE(Nacisnij(o.get(), "NastepnaWartosc"));
  EXPECT_EQ(o->GrLista->GetRow(), 1);
  EXPECT_TRUE(Nacisnij(o.get(), "NastepnaWartosc"));
  EXPECT_EQ(o->GrLista->GetRow(), 2);
  EXPECT_TRUE(Nacisnij(o.get(), "NastepnaWartosc"));  // none below: stays
  EXPECT_EQ(o->GrLista->GetRow(), 2);
  EXPECT_TRUE(Nacisnij(o.get(), "PoprzedniaWartosc"));
  EXPECT_EQ(o->GrLista->GetRow(), 1);

  // Ctrl+U: only the highlighted rows; the totals grid goes.
  EXPECT_TRUE(Nacisnij(o.get(), "UkryjPozostale"));
  EXPECT_TRUE(f->TylkoWyroznione);
  EXPECT_TRUE(o->CzyUkrywacPozostale());
  EXPECT_EQ(o->GrLista->GetRowCount(), 3);
  EXPECT_EQ(o->GrPodsum->GetRowCount(), 0);
  EXPECT_EQ(Komorka(o->GrLista, 0, 2), "Ser żółty");
  // Ctrl+R: the opposite condition, applied to the rows at once; twice gives back the first.
  EXPECT_TRUE(Nacisnij(o.get(), "Pozostale"));
  EXPECT_EQ(f->FAkcja1, 4);
  EXPECT_TRUE(f->FCzyWarunekLub);
  EXPECT_EQ(o->GrLista->GetRowCount(), 5);
  EXPECT_EQ(o->CbAkcja1->GetItemIndex(), 4);
  EXPECT_TRUE(Nacisnij(o.get(), "Pozostale"));
  EXPECT_EQ(f->FAkcja1, 1);
  EXPECT_FALSE(f->FCzyWarunekLub);
  EXPECT_EQ(o->GrLista->GetRowCount(), 3);
  // Sorting keeps the hidden rows and renumbers them in the new order.
  o->HLista->ClickSection(o->HLista->GetSections()->Find("Nazwa"));
  EXPECT_EQ(Komorka(o->GrLista, 0, 0), "Chleb razowy");
  EXPECT_EQ(o->GrLista->GetRowCount(), 3);
  // Ctrl+W switches the highlight panels off: no highlight, no hiding, no navigation.
  EXPECT_TRUE(Nacisnij(o.get(), "WyroznieniaFiltry"));
  EXPECT_FALSE(o->PokazWyroznienia);
  EXPECT_FALSE(o->SbWyroznij->GetVisible());
  EXPECT_EQ(o->GrLista->GetRowCount(), 8);
  EXPECT_FALSE(Widoczny(o.get(), "NastepnaWartosc"));
}

// The value typed into the highlight editor is taken when the user leaves the editor (Tab, a
// click elsewhere, or Enter, which moves on), in either decimal notation, and only the chosen
// column is coloured.
TEST_F(OknoWyjscia, TypedHighlightValueIsTakenOnLeavingTheEditorForItsColumnOnly) {
  Okno o = Otworz();
  Wybierz(o->CbKolumnaFiltr, 1);  // Wartość
  Wybierz(o->CbAkcja1, 1);        // >
  FiltrWyroznienRec* f = o->PobierzFiltrWyroznien();
  QWidget* ed = o->MEdWartosc1->Peer();
  auto wpisz = [ed](const char* tekst) {
    QFocusEvent wejscie(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(ed, &wejscie);
    static_cast<QLineEdit*>(ed)->clear();
    QTest::keyClicks(ed, QString::fromUtf8(tekst));
  };
  QFocusEvent wyjscie(QEvent::FocusOut, Qt::TabFocusReason);  // Tab, Enter or a click elsewhere
  wpisz("100");
  QCoreApplication::sendEvent(ed, &wyjscie);
  EXPECT_DOUBLE_EQ(f->FWartosc1, 100);
  wpisz("150,5");
  QCoreApplication::sendEvent(ed, &wyjscie);
  EXPECT_DOUBLE_EQ(f->FWartosc1, 150.5);
  wpisz("abc");  // no number: the last value stays and shows again
  QCoreApplication::sendEvent(ed, &wyjscie);
  EXPECT_DOUBLE_EQ(f->FWartosc1, 150.5);
  EXPECT_EQ(o->MEdWartosc1->GetText(), "150.500");
  // Sorted by value descending: 299.94, 165.00, 139.50. The value column only is coloured.
  int tlo = 0xFFFFFF, tekst = 0;
  o->GrListaGetColors(nullptr, 3, 1, tlo, tekst, false);
  EXPECT_EQ(tlo, 0x00FF00);
  tlo = 0xFFFFFF;
  o->GrListaGetColors(nullptr, 2, 1, tlo, tekst, false);  // quantity of the same row
  EXPECT_EQ(tlo, 0xFFFFFF);
  tlo = 0xFFFFFF;
  o->GrListaGetColors(nullptr, 3, 2, tlo, tekst, false);  // 139.50
  EXPECT_EQ(tlo, 0xFFFFFF);
}

TEST_F(OknoWyjscia, TextConditionJoinedByAndNeedsBothTests) {
  Okno o = Otworz();
  FiltrWyroznienRec* f = o->PobierzFiltrWyroznien();
  o->MEdTekst->SetText("ka ZIAR");
  o->MEditorAcceptText(o->MEdTekst, 0, 0, "ka ZIAR");
  EXPECT_EQ(f->FTekst, "ka ZIAR");
  EXPECT_TRUE(Widoczny(o.get(), "NastepnyTekst"));
  EXPECT_EQ(o->GrLista->GetRow(), 0);  // "Kawa ziarnista" holds both words
  int tlo = 0, tekst = 0;
  o->GrListaGetColors(nullptr, 0, 0, tlo, tekst, true);
  EXPECT_EQ(tlo, 0xFF0000);  // aqua selected: blue
  // Joined by "i" to a value condition that the row fails: no highlight.
  Wybierz(o->CbTekstILub, 0);
  WarunekWartosci(o.get(), 3, "50");  // Wartość < 50
  tlo = 0xFFFFFF;
  o->GrListaGetColors(nullptr, 0, 0, tlo, tekst, false);
  EXPECT_EQ(tlo, 0xFFFFFF);
}

TEST_F(OknoWyjscia, HighlightSwitchIsKeptPerWindowKey) {
  {
    Okno o = Otworz();
    Nacisnij(o.get(), "WyroznieniaFiltry");
    o->FormClose(nullptr);
  }
  Okno o = Otworz();
  EXPECT_FALSE(o->PokazWyroznienia);
  // A value stored as text is passed over: the area is shown.
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->OpenKey(AnsiString(kGalazORXWin) + "\\" + o->KluczOkna, true);
  reg->DeleteValue("WyroznieniaFiltry");
  reg->WriteString("WyroznieniaFiltry", "0");
  reg->CloseKey();
  o->WczytajWyroznieniaFiltry();
  EXPECT_TRUE(o->PokazWyroznienia);
}

TEST_F(OknoWyjscia, NotesAndListsAboveTheTable) {
  raport.Opisy["Uwaga11"] = {"Okres:", {"01.01.2026 - 31.01.2026"}};
  raport.Opisy["Uwaga12"] = {"Magazyn:", {"Magazyn główny sklepu numer"}};
  raport.Listy["Lista11"] = {"Porównaj z:", {"poprzednim okresem=P", "rokiem wcześniej=R"}};
  raport.Listy["Lista21"] = {"Pokaż:", {"ilości", "wartości", "obie"}};
  raport.WybranaPozycja = 7;  // outside the lines: the first
  Okno o = Otworz();
  EXPECT_TRUE(o->JestPanelGorny);
  EXPECT_TRUE(o->Uwaga11->GetVisible());
  EXPECT_FALSE(o->Uwaga13->GetVisible());
  // 23 characters with the line break: no hint; 27 + 2: a hint with the whole text.
  EXPECT_FALSE(o->Uwaga11->GetShowHint());
  EXPECT_TRUE(o->Uwaga12->GetShowHint());
  EXPECT_EQ(o->PanUwagi1->GetHeight(), 24);
  EXPECT_EQ(o->PanUwagi2->GetHeight(), 1);
  EXPECT_EQ(o->CbLista11->Items()->Count(), 2);
  EXPECT_EQ(o->CbLista11->GetItemIndex(), 0);
  EXPECT_EQ(raport.Wartosci["Lista11"], "P");
  EXPECT_EQ(raport.Wartosci["Lista21"], "");   // a line without "=": empty on filling
  EXPECT_EQ(raport.Wartosci["Lista12"], "");   // not described: told empty
  EXPECT_EQ(o->CbLista11->GetLeft(), o->CbLista21->GetLeft());
  EXPECT_FALSE(Widoczny(o.get(), "EdytujCheckLista11"));
  const int kolumny = raport.Kolumny;
  Wybierz(o->CbLista21, 2);
  ASSERT_EQ(raport.Zmiany.size(), 1u);
  EXPECT_EQ(raport.Zmiany[0], "Lista21:2");  // the index when the line has no key
  EXPECT_EQ(raport.Wartosci["Lista21"], "2");
  EXPECT_EQ(raport.Kolumny, kolumny + 1);    // the window was refreshed
  EXPECT_EQ(o->CbLista21->GetItemIndex(), 2);
  Wybierz(o->CbLista11, 1);
  EXPECT_EQ(raport.Zmiany.back(), "Lista11:R");
}

// The highlight rows' lists of fixed items show each item whole in the desktop's font.
TEST_F(OknoWyjscia, HighlightListsShowEachItemWhole) {
  Okno o = Otworz();
  o->Show();
  QCoreApplication::processEvents();
  for (TComboBox* cb : {o->CbAkcja1, o->CbAkcja2, o->CbILub, o->CbTekstILub, o->CbColor, o->CbColorTekst}) {
    auto* w = qobject_cast<QComboBox*>(cb->Peer());
    ASSERT_NE(w, nullptr) << cb->GetName().str();
    QStyleOptionComboBox opcja;
    opcja.initFrom(w);
    opcja.editable = w->isEditable();
    const QRect pole = w->style()->subControlRect(QStyle::CC_ComboBox, &opcja, QStyle::SC_ComboBoxEditField, w);
    for (int i = 0; i < w->count(); ++i)
      EXPECT_LE(w->fontMetrics().horizontalAdvance(w->itemText(i)), pole.width())
          << cb->GetName().str() << ": " << w->itemText(i).toStdString();
  }
  o->Hide();
}

// A long goods name pushes the next note past the window's edge: the top area scrolls sideways
// to it (and only sideways), so "Stan początkowy:" and its value can be read.
TEST_F(OknoWyjscia, ANoteRowWiderThanTheWindowScrollsSidewaysToItsLastNote) {
  const std::string nazwa =
      "Płyn do mycia naczyń koncentrat cytrynowy z aloesem i witaminą E butelka z pompką wielorazowego użytku "
      "1,5 l opakowanie zbiorcze sześć sztuk w folii termokurczliwej do sprzedaży hurtowej i detalicznej [szt]";
  raport.Opisy["Uwaga11"] = {"Magazyn:", {"<wszystkie>"}};
  raport.Opisy["Uwaga21"] = {"Towar:", {nazwa}};
  raport.Opisy["Uwaga22"] = {"Stan początkowy:", {"nie wyliczony"}};
  Okno o = Otworz();
  o->SetWidth(800);
  o->Show();
  QCoreApplication::processEvents();
  EXPECT_GE(o->LblUwaga22->GetLeft(), o->Uwaga21->GetLeft() + o->Uwaga21->GetWidth() + 10);
  auto* gora = qobject_cast<QScrollArea*>(o->SbTop->Peer());
  ASSERT_NE(gora, nullptr);
  const int prawa = o->PanUwagi2->GetLeft() + o->Uwaga22->GetLeft() + o->Uwaga22->GetWidth();
  EXPECT_GT(prawa, gora->viewport()->width());
  QScrollBar* poziomy = gora->horizontalScrollBar();
  EXPECT_TRUE(poziomy->isVisible());
  EXPECT_GE(poziomy->maximum() + gora->viewport()->width(), prawa);
  EXPECT_EQ(gora->verticalScrollBar()->maximum(), 0);
  // Scrolled to its end, the last note stands whole across the area.
  poziomy->setValue(poziomy->maximum());
  QCoreApplication::processEvents();
  const QRect widac = o->Uwaga22->Peer()->rect().translated(o->Uwaga22->Peer()->mapTo(gora->viewport(), QPoint(0, 0)));
  EXPECT_GE(widac.left(), 0);
  EXPECT_LE(widac.left() + widac.width(), gora->viewport()->width());
  o->Hide();
}

// A supplier's name may hold "=": the window shows it whole and hands the report the key after
// the last "=", so the entry chosen is the one shown.
TEST_F(OknoWyjscia, NameHoldingEqualsSignShowsWholeAndChoosesItsEntry) {
  raport.Listy["Lista11"] = {"Dostawca:", {"Hurtownia \"A=B\"=0", "Hurtownia C=1"}};
  raport.WybranaPozycja = 0;
  Okno o = Otworz();
  ASSERT_EQ(o->CbLista11->Items()->Count(), 2);
  EXPECT_EQ((*o->CbLista11->Items())[0], "Hurtownia \"A=B\"");
  EXPECT_EQ((*o->CbLista11->Items())[1], "Hurtownia C");
  EXPECT_EQ(raport.Wartosci["Lista11"], "0");
  Wybierz(o->CbLista11, 1);
  EXPECT_EQ(raport.Zmiany.back(), "Lista11:1");
  Wybierz(o->CbLista11, 0);
  EXPECT_EQ(raport.Zmiany.back(), "Lista11:0");
  if (const char* dokad = std::getenv("KV_SCREENSHOT_DIR")) {
    o->Show();
    QCoreApplication::processEvents();
    o->Peer()->grab().toImage().save(QString::fromStdString(std::string(dokad) + "/lista-z-rownaniem.png"));
    o->Hide();
  }
}

TEST_F(OknoWyjscia, CheckListsHandTheReportTheChoices) {
  raport.Opisy["CheckLista11"] = {"Grupy:", {"Nabiał=N", "Pieczywo=P"}};
  Okno o = Otworz();
  EXPECT_TRUE(o->EdCheckLista11->GetVisible());
  EXPECT_FALSE(o->EdCheckLista12->GetVisible());
  EXPECT_TRUE(Widoczny(o.get(), "EdytujCheckLista11"));
  EXPECT_EQ(o->StatBar->FindButton("EdytujCheckLista11")->GetText(), "Grupy:");
  EXPECT_FALSE(Widoczny(o.get(), "EdytujCheckLista12"));
  EXPECT_EQ(o->SkladnikiCheckLista11.getIloscSkladnikow(), 2);
  EXPECT_EQ(o->SkladnikiCheckLista11.getNazwaSkladnika(0), "N");
  EXPECT_EQ(o->SkladnikiCheckLista11.getRolaSkladnika(0), 1);
  EXPECT_EQ(o->SkladnikiCheckLista11.getRolaSkladnika(1), 0);
  vcl::SetUserPresent(false);  // the dialog is left as it is
  o->SbCheckListaClick(1);
  EXPECT_EQ(raport.Zapisane["CheckLista11"], "N=1\r\nP=0\r\n");
  EXPECT_EQ(raport.Zmiany.back(), "CheckLista11:N=1\r\nP=0\r\n");
}

TEST_F(OknoWyjscia, StatusBarDispatch) {
  Okno o = Otworz();
  // With a drop-down open (no permission) Esc is not handled; PDF and EDI act all the same.
  EXPECT_FALSE(Nacisnij(o.get(), "Anuluj", false));
  bool cichy = false;
  raport.PrzyEksporcie = [&] {
    const int pytania = raport.Pytania;
    AnsiString t;
    o->GrListaGetText(nullptr, 0, 0, t);
    o->GrPodsumGetText(nullptr, 0, 0, t);
    cichy = o->Zajety && raport.Pytania == pytania;
  };
  EXPECT_TRUE(Nacisnij(o.get(), "ZapiszPDF", false));
  EXPECT_TRUE(cichy);
  EXPECT_FALSE(o->Zajety);
  cichy = false;
  EXPECT_TRUE(Nacisnij(o.get(), "Edi", false));
  EXPECT_TRUE(cichy);
  EXPECT_TRUE(Nacisnij(o.get(), "Wykres"));
  EXPECT_EQ(raport.PokazanWykres, 1);
  // Offered by the report's answers; the exports need the export right.
  EXPECT_TRUE(Widoczny(o.get(), "Drukuj"));
  EXPECT_TRUE(Widoczny(o.get(), "ZapiszTXT"));
  EXPECT_FALSE(o->StatBar->FindButton("ZapiszTXT")->GetEnabled());
  EXPECT_FALSE(o->StatBar->FindButton("Export")->GetEnabled());
  for (const char* n : {"Xls", "OO", "KonfigWydrukDynamiczny"}) EXPECT_FALSE(Widoczny(o.get(), n)) << n;
  EXPECT_TRUE(Widoczny(o.get(), "KonfiguracjaKol"));
  // A button the report adds refreshes the window.
  TMStatusButton dodatkowy;
  dodatkowy.SetName("Dodatkowy");
  const int kolumny = raport.Kolumny;
  EXPECT_TRUE(o->ObsluzPrzycisk(&dodatkowy, true, true));
  EXPECT_EQ(raport.Kolumny, kolumny + 1);
}

TEST_F(OknoWyjscia, PrintingByThePrintMode) {
  Okno o = Otworz();
  o->MEdKomentarz->SetText("Do zamówienia");
  bool cichy = false;
  raport.PrzyEksporcie = [&] { cichy = o->Zajety; };
  // Mode 0 without the chart: the standard printout at once, with the grids silent.
  EXPECT_TRUE(Nacisnij(o.get(), "Drukuj", false));
  ASSERT_EQ(raport.Wydruki.size(), 1u);
  EXPECT_EQ(raport.Wydruki[0], "Drukuj 0");
  EXPECT_TRUE(cichy);
  EXPECT_FALSE(o->Zajety);
  EXPECT_EQ(raport.Komentarz, "Do zamówienia\n");
  // Mode 1: the dynamic printout under the window's key, the row order kept.
  o->TrybDrukowania = 1;
  o->HLista->ClickSection(o->HLista->GetSections()->Find("Nazwa"));
  Nacisnij(o.get(), "Drukuj");
  EXPECT_EQ(raport.Wydruki.back(), "DrukujZWykresem Okna\\Raporty\\TestWyjscia\\ 0");
  EXPECT_EQ(o->KolumnaSortowania, "Nazwa");
  EXPECT_FALSE(o->ZachowajSortowanie);
  // The menu's items by the mode and the chart beside the table.
  struct Przypadek {
    int tryb;
    bool wykres;
    std::vector<std::string> pozycje;
  };
  const Przypadek przypadki[] = {
      {0, false, {"PMIGrid"}},
      {2, false, {"PMIGrid", "PMIGridDynamiczny"}},
      {0, true, {"PMIGrid", "PMIWykres", "PMIGridWykres"}},
      {2, true, {"PMIGrid", "PMIGridDynamiczny", "PMIWykres", "PMIWykresDynamiczny", "PMIGridWykres",
                 "PMIGridWykresDynamiczny"}},
  };
  for (const Przypadek& p : przypadki) {
    o->TrybDrukowania = p.tryb;
    o->PokazWykresObok = p.wykres;
    std::vector<std::string> pozycje;
    for (const AnsiString& a : o->PozycjeMenuDruku()) pozycje.push_back(a.str());
    EXPECT_EQ(pozycje, p.pozycje) << p.tryb << p.wykres;
  }
  o->PokazWykresObok = false;
  o->TrybDrukowania = 0;
  o->DrukujPozycje("PMIGridWykres");
  EXPECT_EQ(raport.Wydruki.back(), "Drukuj 1");
  o->DrukujPozycje("PMIWykresDynamiczny");
  EXPECT_EQ(raport.Wydruki.back(), "DrukujZWykresem Okna\\Raporty\\TestWyjscia\\ 2");
}

TEST_F(OknoWyjscia, ExportsByTheirModes) {
  Okno o = Otworz();
  const std::string plik = kat.Path() + "/raport.txt";
  struct Przypadek {
    const char* przycisk;
    int tryb;
    bool plik, anuluj;
    const char* eksport;  // "" none
  };
  const Przypadek przypadki[] = {
      {"ZapiszTXT", 1, true, false, " komplet"}, {"ZapiszTXT", 0, true, false, ""},
      {"ZapiszTXT", 1, true, true, nullptr},     {"ZapiszTXT", 3, false, false, nullptr},
      {"Xls", 0, false, false, "Xls "},          {"Xls", 1, false, false, "Xls  komplet"},
      {"OO", 1, false, false, "OO  komplet"},    {"OO", 5, false, false, nullptr},
  };
  for (const Przypadek& p : przypadki) {
    o->TrybEksportuTxt = o->TrybEksportuXls = o->TrybEksportuOO = p.tryb;
    if (p.plik) p.anuluj ? dialogi.CancelFile() : dialogi.AnswerFile(plik.c_str());
    raport.Eksporty.clear();
    EXPECT_TRUE(Nacisnij(o.get(), p.przycisk));
    if (!p.eksport) {
      EXPECT_TRUE(raport.Eksporty.empty()) << p.przycisk << p.tryb;
      continue;
    }
    ASSERT_EQ(raport.Eksporty.size(), 1u) << p.przycisk << p.tryb;
    EXPECT_EQ(raport.Eksporty[0], (p.plik ? plik : std::string()) + p.eksport) << p.przycisk << p.tryb;
  }
  // The e-mail menu by the spreadsheet mode.
  struct Menu {
    int tryb;
    std::vector<std::string> wyslane;
  };
  const Menu menu[] = {{0, {"PdfEmail", "XlsEmail"}},
                       {1, {"PdfEmail", "XlsEmail komplet"}},
                       {2, {"PdfEmail", "XlsEmail", "XlsEmail komplet"}}};
  for (const Menu& m : menu) {
    o->TrybEksportuXls = m.tryb;
    raport.Eksporty.clear();
    for (const auto& p : o->PozycjeMenuEksportu()) p.akcja();
    EXPECT_EQ(raport.Eksporty, m.wyslane) << m.tryb;
  }
}

TEST_F(OknoWyjscia, ChartSettingsAndPictureForAPrintout) {
  Okno o = Otworz();
  Nacisnij(o.get(), "WykresObok");
  ParamRapBuf parametry;
  // The print field "Wykres" of a band: 189 mm by 113.4 mm (a column and two rows).
  TMPrintBand pasmo;
  TMPrintColumn* kolumna = pasmo.GetColumns()->Add();
  kolumna->SetWidth(1890);
  TMPrintRow* gora = pasmo.GetRows()->Add();
  gora->SetHeight(1000);
  TMPrintRow* dol = pasmo.GetRows()->Add();
  dol->SetHeight(134);
  TMPrintField& pole = *pasmo.GetFields()->Add();
  pole.SetName("Wykres");
  pole.SetColBegin(kolumna);
  pole.SetColEnd(kolumna);
  pole.SetRowBegin(gora);
  pole.SetRowEnd(dol);
  raport.OnParametryWykresu(&parametry, &pole);
  ASSERT_EQ(parametry.GetIlosc(), 8);
  ParamRapRec* r = nullptr;
  parametry.PobierzWsk(0, r);
  EXPECT_EQ(r->NazwaParam, "Powiększenie:");
  EXPECT_EQ(r->WartoscParam, "100");
  EXPECT_EQ(r->NazwaParam2, "Nachylenie:");
  parametry.PobierzWsk(2, r);
  EXPECT_EQ(r->WartoscParam, "tortowy");
  EXPECT_EQ(r->NazwaParam2, "Szarość");
  EXPECT_EQ(r->WartoscParam2, "Nie");
  // The picture takes the field's rectangle, its right and bottom edge times 0.6.
  EXPECT_EQ(pole.Picture().size(), QSize(1134, 680));
}

TEST_F(OknoWyjscia, NoChartAndNoColumnRightHideTheirButtons) {
  raport.Wykres = false;
  raport.PrawoKonfiguracji = false;
  Okno o = Otworz();
  EXPECT_FALSE(Widoczny(o.get(), "Wykres"));
  EXPECT_FALSE(Widoczny(o.get(), "WykresObok"));
  EXPECT_FALSE(Widoczny(o.get(), "KonfiguracjaKol"));
  EXPECT_FALSE(Nacisnij(o.get(), "WykresObok") && o->PanWykres->GetVisible());
}

TEST_F(OknoWyjscia, ChartBesideTheTable) {
  Okno o = Otworz();
  const int szerokosc = o->GetWidth();
  EXPECT_TRUE(Nacisnij(o.get(), "WykresObok"));
  EXPECT_TRUE(o->PokazWykresObok);
  EXPECT_TRUE(o->PanWykres->GetVisible());
  EXPECT_EQ(o->GetWidth(), std::min(TFmRapOutput::SzerokoscEkranuOkna(), szerokosc + 690));
  // Hidden again: the window has its width from before, even when the chart was cut to the
  // screen.
  EXPECT_TRUE(Nacisnij(o.get(), "WykresObok"));
  EXPECT_FALSE(o->PanWykres->GetVisible());
  EXPECT_EQ(o->GetWidth(), szerokosc);
  EXPECT_TRUE(Nacisnij(o.get(), "WykresObok"));
  EXPECT_EQ(o->Chart->Series(0)->Count() > 0, true);
  // Closing takes the chart away before the placement is stored.
  o->FormClose(nullptr);
  EXPECT_FALSE(o->PokazWykresObok);
  EXPECT_FALSE(o->PanWykres->GetVisible());
}

// A table as a shop worker meets it: 100 000 rows with their bar over all of them, Down that
// stays in the table (the highlight condition untouched), titles that follow a sideways scroll,
// totals whole under the table.
TEST_F(OknoWyjscia, LongWideTableKeysBarTitlesAndTotals) {
  raport.Towary.clear();
  for (int i = 0; i < 100000; ++i)
    raport.Towary.push_back({"Towar " + std::to_string(i), i % 2 ? "Nabiał" : "Pieczywo", double(i % 97), i * 0.5});
  Okno o = Otworz();
  o->SetBounds(0, 0, 500, 400);  // narrower than the columns
  o->Show();
  QApplication::processEvents();
  QTableView* v = o->GrLista->View();
  ASSERT_EQ(o->GrLista->GetRowCount(), 100000);
  QScrollBar* pasek = nullptr;
  for (QScrollBar* b : v->findChildren<QScrollBar*>())
    if (b->orientation() == Qt::Vertical && b->isVisible()) pasek = b;
  ASSERT_NE(pasek, nullptr);
  EXPECT_GT(pasek->maximum(), 99000);
  EXPECT_TRUE(v->rect().contains(pasek->geometry()));

  o->GrLista->SetFocus();
  o->GrLista->SetRow(0);
  QApplication::processEvents();
  const int akcja = o->CbAkcja1->GetItemIndex();
  QTest::keyClick(v, Qt::Key_Down);
  QTest::keyClick(v, Qt::Key_Down);
  EXPECT_EQ(o->GrLista->GetRow(), 2);
  EXPECT_EQ(o->GetActiveControl(), o->GrLista);
  QTest::keyClick(v, Qt::Key_PageDown);
  EXPECT_GT(o->GrLista->GetRow(), 2);
  EXPECT_EQ(o->GetActiveControl(), o->GrLista);
  EXPECT_EQ(o->CbAkcja1->GetItemIndex(), akcja);

  QScrollBar* poziomy = v->horizontalScrollBar();
  ASSERT_GT(poziomy->maximum(), 0);
  poziomy->setValue(poziomy->maximum());
  QApplication::processEvents();
  QHeaderView* tytuly = o->HLista->HeaderPeer();
  EXPECT_EQ(tytuly->offset(), poziomy->maximum());
  EXPECT_EQ(tytuly->logicalIndexAt(5), v->columnAt(5));
  EXPECT_EQ(o->GrPodsum->View()->columnAt(5), v->columnAt(5));

  if (const char* dokad = std::getenv("KV_SCREENSHOT_DIR"))
    o->Peer()->grab().save(QString::fromStdString(std::string(dokad) + "/okno-wyjscia-100000-wierszy.png"));
  // The totals row whole: its grid holds the row and no scroll bar takes its place.
  QTableView* sumy = o->GrPodsum->View();
  EXPECT_GE(sumy->viewport()->height(), sumy->verticalHeader()->defaultSectionSize());
  EXPECT_FALSE(sumy->horizontalScrollBar()->isVisible());
  o->Hide();
}

// "Domyślne" of the column configuration brings back the report's own columns, not the layout
// the window shows now.
TEST_F(OknoWyjscia, ColumnDefaultsAreTheReportsColumns) {
  Okno o = Otworz();
  o->HLista->GetSections()->Find("Grupa")->SetActive(false);
  o->HLista->GetSections()->Find("Wartosc")->SetIndex(0);
  std::string uklad;
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [&, poll] {
    QWidget* w = QApplication::activeModalWidget();
    auto* d = w ? dynamic_cast<TFmORXRapKonfiguracjaKolumn*>(
                      static_cast<TForm*>(w->property("kvForm").value<void*>()))
                : nullptr;
    if (!d) return;
    poll->stop();
    poll->deleteLater();
    d->BlokadaZamkniecia = false;
    d->StatBar->FindButton("Domyslne")->DoClick();
    for (int i = 0; i < d->GrKolumny->GetRowCount(); ++i) {
      bool z = false, a = false;
      d->GrKolumny->GetCellCheck(0, i, z, a);
      uklad += d->GrKolumny->GetCellText(0, i).str() + (z ? "+ " : "- ");
    }
    d->StatBar->FindButton("OK")->DoClick();
  });
  poll->start(1);
  EXPECT_TRUE(Nacisnij(o.get(), "KonfiguracjaKol"));
  EXPECT_EQ(uklad, "Nazwa+ Grupa+ Ilość+ Wartość+ ");
  EXPECT_TRUE(o->HLista->GetSections()->Find("Grupa")->GetActive());
  EXPECT_EQ(o->HLista->GetSections()->Find("Nazwa")->GetIndex(), 0);
}

TEST_F(OknoWyjscia, ColumnLayoutInTheReportConfiguration) {
  TMConfig konfig;
  raport.Konfiguracja = &konfig;
  {
    Okno o = Otworz();
    TMSections* s = o->HLista->GetSections();
    s->Find("Wartosc")->SetIndex(0);
    s->Find("Grupa")->SetActive(false);
    s->Find("Nazwa")->SetSize(300);
    o->ZapiszUstawieniaKolumn();
    EXPECT_EQ(raport.ZgloszoneZmiany, 1);
  }
  AnsiString tekst;
  ASSERT_NE(konfig.FindParam("KonfKol_0"), nullptr);
  Okno o = Otworz();
  TMSections* s = o->HLista->GetSections();
  EXPECT_EQ(s->Find("Wartosc")->GetIndex(), 0);
  EXPECT_FALSE(s->Find("Grupa")->GetActive());
  EXPECT_EQ(s->Find("Nazwa")->GetSize(), 300);
  EXPECT_EQ(o->HLista->GetActiveSectionCount(), 3);
}

TEST_F(OknoWyjscia, ColumnGroupsBecomeContiguous) {
  struct Przypadek {
    bool przedrostek;
    const char* uklad;
    std::vector<const char*> kolejnosc;
  };
  // Sections A_x, B, A_y, C_y as the report makes them (grouped by "A_" or by "_y").
  const Przypadek przypadki[] = {
      {true, "A_x:50:0:1;B:50:1:1;A_y:50:2:1;C_y:50:3:1", {"A_x", "A_y", "B", "C_y"}},
      {false, "A_x:50:0:1;B:50:1:1;A_y:50:2:1;C_y:50:3:1", {"A_x", "B", "A_y", "C_y"}},
      {false, "C_y:50:0:1;B:50:1:1;A_x:50:2:1;A_y:50:3:1", {"C_y", "A_y", "B", "A_x"}},
  };
  for (const Przypadek& p : przypadki) {
    TMConfig konfig;
    konfig.SetValue("KonfKol_0", p.uklad);
    raport.Konfiguracja = &konfig;
    raport.Przedrostek = p.przedrostek;
    Okno o = Otworz();
    TMHeader naglowek(nullptr);
    for (const char* n : {"A_x", "B", "A_y", "C_y"}) naglowek.GetSections()->Add()->SetName(n);
    o->WczytajUstawieniaKolumn(&naglowek);
    for (size_t i = 0; i < p.kolejnosc.size(); ++i)
      EXPECT_EQ(naglowek.GetSections()->Find(p.kolejnosc[i])->GetIndex(), static_cast<int>(i)) << p.uklad << " " << i;
  }
}

TEST_F(OknoWyjscia, TestModeWritesTheReportAndStartsTheRunner) {
  setenv("KV_BIN_DIR", kat.Path().c_str(), 1);
  raport.Tytul = "Obroty  magazynowe";
  const std::string plik = kat.Path() + "/Test/Raporty/Obroty__magazynowe.tst";
  {
    Okno o = Otworz();
    o->WykonajTrybTestowy();
    EXPECT_FALSE(std::filesystem::exists(plik));
  }
  rtl::SetCommandLine(std::vector<AnsiString>{"test", "/TRYBTESTOWY"});
  raport.EksportTekstu = false;
  {
    Okno o = Otworz();
    o->WykonajTrybTestowy();
    EXPECT_FALSE(std::filesystem::exists(plik));
  }
  raport.EksportTekstu = true;
  // The runner writes what it was given next to it.
  const std::string runner = kat.Path() + "/Test/OrxTest";
  std::filesystem::create_directories(kat.Path() + "/Test");
  {
    std::ofstream s(runner);
    s << "#!/bin/sh\nd=$(dirname \"$0\")\necho \"$@\" > \"$d/a.tmp\" && mv \"$d/a.tmp\" \"$d/argumenty\"\n";
  }
  std::filesystem::permissions(runner, std::filesystem::perms::owner_all);
  Okno o = Otworz();
  o->WykonajTrybTestowy();
  EXPECT_TRUE(std::filesystem::exists(plik));
  ASSERT_FALSE(raport.Eksporty.empty());
  EXPECT_NE(raport.Eksporty.back().find("komplet"), std::string::npos);
  // The runner ends on its own; its file appears when it has run.
  for (int i = 0; i < 3000 && !std::filesystem::exists(kat.Path() + "/Test/argumenty"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream a(kat.Path() + "/Test/argumenty");
  std::string linia;
  std::getline(a, linia);
  EXPECT_EQ(linia, "Obroty__magazynowe -r");
}

TEST_F(OknoWyjscia, AssortmentTreeStatesPicturesColoursAndPositions) {
  // Root, "Nabiał" with a sub-assortment and its own goods, "Pieczywo" plain.
  TORXAsTreeNode korzen(0, "Wszystkie", 0);
  TORXAsTreeNode* nabial = korzen.DodajDziecko(10, "Nabiał", 1);
  nabial->DodajDziecko(11, "Sery", 2);
  nabial->DodajDziecko(10, "Nabiał - towary", 3);
  korzen.DodajDziecko(20, "Pieczywo", 2);
  korzen.Rozwiniety = nabial->Rozwiniety = true;
  TDmORXListaAsortymentow asortymenty(nullptr, nullptr);
  asortymenty.Dodaj({10, "Nabiał"});
  asortymenty.Dodaj({20, "Pieczywo"});
  raport.Korzen = &korzen;
  raport.Asortymenty = &asortymenty;
  raport.OdbudujIndeksDrzewa();
  Okno o = Otworz();
  o->OdbudujDrzewo(false);
  ASSERT_EQ(o->GrLista->GetRowCount(), 5);
  struct Wiersz {
    int poziom;
    bool dzieci, rozwiniety;
    const char* obrazek;
  };
  const Wiersz wiersze[] = {{0, true, true, ""},
                            {1, true, true, "AsortymentOtwarty"},
                            {2, false, false, "Asortyment"},
                            {2, false, false, "AsortymentZawartosc"},
                            {1, false, false, "Asortyment"}};
  for (int r = 0; r < 5; ++r) {
    int poziom = -5, w = 0, h = 0;
    bool dzieci = false, rozwiniety = false;
    AnsiString obrazek = "x";
    o->GrListaGetTreeNodeState(nullptr, r, poziom, dzieci, rozwiniety);
    o->GrListaGetGraphicNames(nullptr, w, h, obrazek, 0, r);
    EXPECT_EQ(poziom, wiersze[r].poziom) << r;
    EXPECT_EQ(dzieci, wiersze[r].dzieci) << r;
    EXPECT_EQ(rozwiniety, wiersze[r].rozwiniety) << r;
    EXPECT_EQ(obrazek, wiersze[r].obrazek) << r;
  }
  // Colours: the current branch takes its tint, the selected cell the dark one.
  o->GrLista->SetRow(1);
  int tlo = 0, tekst = 0;
  o->GrListaGetColors(nullptr, 0, 2, tlo, tekst, false);
  EXPECT_TRUE(tlo == 0xFFDFDF || tlo == 0xB7DFDF) << std::hex << tlo;
  o->GrListaGetColors(nullptr, 0, 4, tlo, tekst, false);
  EXPECT_TRUE(tlo == 0xFFFFFF || tlo == 0xB7FFFF) << std::hex << tlo;
  EXPECT_EQ(tekst, 0x000000);
  o->GrListaGetColors(nullptr, 0, 3, tlo, tekst, true);
  EXPECT_EQ(tlo, 0x5F4F2F);
  EXPECT_EQ(tekst, 0xAFAFAF);
  // A content node cannot be expanded; an assortment with sub-assortments can be collapsed.
  int wybrany = -1;
  o->GrListaExpandOrCollapseTreeBranch(nullptr, 3, wybrany, false);
  EXPECT_EQ(wybrany, -1);
  o->GrListaExpandOrCollapseTreeBranch(nullptr, 1, wybrany, false);
  EXPECT_EQ(wybrany, 1);
  EXPECT_FALSE(nabial->Rozwiniety);
  EXPECT_EQ(o->GrLista->GetRowCount(), 3);
  EXPECT_EQ(asortymenty.ZapamietanyId, 10);  // the node of the row was remembered
  EXPECT_EQ(asortymenty.ZapamietanyRodzaj, 1);
  EXPECT_EQ(asortymenty.GetPozycja(), 0);
  // A request to show an element again, preferring its own goods.
  nabial->Rozwiniety = true;
  asortymenty.PokazPonownie = true;
  asortymenty.PokazId = 10;
  asortymenty.PokazZawartosc = true;
  o->GrListaExpandOrCollapseTreeBranch(nullptr, 0, wybrany, true);
  EXPECT_FALSE(asortymenty.PokazPonownie);
  EXPECT_EQ(o->GrLista->GetRow(), 3);
  raport.Korzen = nullptr;
}

// With the suite scaling windows, the window is built scaled and its refresh places the notes
// at scaled distances.
TEST_F(OknoWyjscia, ScaledWindowPlacesNotesAtScaledDistances) {
  raport.Opisy["Uwaga11"] = {"Okres:", {"01.01.2026 - 31.01.2026"}};
  TORXBazaDanych::UstawSkalowanieOkien(2, 1);
  Okno o = Otworz();
  TORXBazaDanych::UstawSkalowanieOkien(1, 1);
  EXPECT_EQ(o->GetClientWidth(), 2 * 1368);
  EXPECT_EQ(o->PanUwagi1->GetHeight(), 48);
  EXPECT_EQ(o->Uwaga11->GetLeft(), o->LblUwaga11->GetLeft() + o->LblUwaga11->GetWidth() + 20);
  Okno zwykle = Otworz();
  EXPECT_EQ(zwykle->PanUwagi1->GetHeight(), 24);
  EXPECT_EQ(zwykle->Uwaga11->GetLeft(), zwykle->LblUwaga11->GetLeft() + zwykle->LblUwaga11->GetWidth() + 10);
}

// The window's own tree paint handler draws a slot as the grid does: lines, branch, marker.
TEST_F(OknoWyjscia, TreeSlotPaintHandler) {
  Okno o = Otworz();
  // A report without a tree has no tree rows to draw.
  ASSERT_GT(o->GrLista->GetRowCount(), 0);
  EXPECT_FALSE(o->GrLista->IsTree(0));
  const QColor linia(0xFF, 0x8F, 0x8F), tloZwiniety(0xEF, 0xEF, 0x9F), rozwiniety(0x8F, 0x8F, 0x2F);
  struct Przypadek {
    bool gora, dol, prawo, dzieci, otwarty;
    QPoint punkt;  // from the slot's centre
    QColor kolor;  // invalid: the cell's own background
  } przypadki[] = {
      {true, false, false, false, false, {0, -9}, linia},       // up to the centre
      {true, false, false, false, false, {0, 5}, QColor()},     // not below it
      {false, true, false, false, false, {0, 9}, linia},        // down from the centre
      {false, false, true, false, false, {5, 0}, linia},        // the branch to the right
      {false, false, true, true, false, {0, 0}, tloZwiniety},   // closed marker filled
      {false, false, true, true, true, {2, 2}, rozwiniety},     // open marker
      {false, false, false, false, false, {0, 0}, QColor()},    // nothing
  };
  for (const Przypadek& c : przypadki) {
    QImage obraz(16, 20, QImage::Format_RGB32);
    obraz.fill(Qt::black);
    QPainter p(&obraz);
    QRect r(0, 0, 16, 20);
    o->GrListaPaintTreeStructure(o->GrLista, &p, r, 0, c.gora, c.dol, c.prawo, c.dzieci, c.otwarty, false, false);
    p.end();
    const QColor tlo = obraz.pixelColor(1, 1);
    EXPECT_NE(tlo, QColor(Qt::black));  // the grid's cell was drawn first
    EXPECT_EQ(obraz.pixelColor(QPoint(8, 10) + c.punkt), c.kolor.isValid() ? c.kolor : tlo)
        << c.gora << c.dol << c.prawo << c.dzieci << c.otwarty;
  }
}

// "Drukuj" with the chart beside the table opens the print menu at its button; the chosen
// item prints.
TEST_F(OknoWyjscia, PrintMenuOpensAtTheButton) {
  Okno o = Otworz();
  Nacisnij(o.get(), "WykresObok");
  QStringList pozycje;
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [&, poll] {
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!m) return;
    poll->stop();
    poll->deleteLater();
    for (QAction* a : m->actions()) pozycje << a->text();
    if (const char* dokad = std::getenv("KV_SCREENSHOT_DIR"))
      m->grab().toImage().save(QString::fromStdString(std::string(dokad) + "/menu-drukuj.png"));
    m->actions().at(1)->trigger();
    m->close();
  });
  poll->start(1);
  raport.Wydruki.clear();
  EXPECT_TRUE(Nacisnij(o.get(), "Drukuj"));
  EXPECT_EQ(pozycje, (QStringList{"Wydruk standardowy", "Wykres", "Wydruk standardowy z wykresem"}));
  ASSERT_EQ(raport.Wydruki.size(), 1u);
  EXPECT_EQ(raport.Wydruki.back(), "Drukuj 2");
}

// The window on a screen of a given size. The offscreen platform takes its screen when the
// application starts, so each size needs a process of its own, which CTest gives every test;
// run in one process with other tests, or on a display of another size, a size that is not the
// screen's skips.
struct Ekran {
  int szerokosc, wysokosc;
};

class OknoWyjsciaNaEkranie : public OknoWyjscia, public ::testing::WithParamInterface<Ekran> {
protected:
  void SetUp() override {
    const std::string konfiguracja = kat / "ekran.json";
    std::ofstream(konfiguracja) << "{\"screens\":[{\"name\":\"ekran\",\"x\":0,\"y\":0,\"width\":"
                                << GetParam().szerokosc << ",\"height\":" << GetParam().wysokosc
                                << ",\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}";
    const char* platforma = std::getenv("QT_QPA_PLATFORM");
    if (!QCoreApplication::instance() && (!platforma || std::string(platforma).rfind("offscreen", 0) == 0))
      setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + konfiguracja).c_str(), 1);
    OknoWyjscia::SetUp();
    if (Screen->GetWidth() != GetParam().szerokosc || Screen->GetHeight() != GetParam().wysokosc)
      GTEST_SKIP() << "the screen was set by an earlier test of this process";
  }
};

TEST_P(OknoWyjsciaNaEkranie, ChartTreeSplitterStatusBarAndCopyFitTheScreen) {
  // Rows as the assortment tree: root, "Nabiał" open with a sub-assortment and its own goods,
  // "Pieczywo" plain.
  TORXAsTreeNode korzen(0, "Wszystkie", 0);
  TORXAsTreeNode* nabial = korzen.DodajDziecko(10, "Nabiał", 1);
  nabial->DodajDziecko(11, "Sery", 2);
  nabial->DodajDziecko(10, "Nabiał - towary", 3);
  korzen.DodajDziecko(20, "Pieczywo", 2);
  korzen.Rozwiniety = nabial->Rozwiniety = true;
  TDmORXListaAsortymentow asortymenty(nullptr, nullptr);
  raport.Korzen = &korzen;
  raport.Asortymenty = &asortymenty;
  raport.OdbudujIndeksDrzewa();
  raport.Opisy["Uwaga11"] = {"Okres:", {"01.01.2026 - 31.01.2026"}};
  Okno o = Otworz();
  o->OdbudujDrzewo(false);
  WarunekWartosci(o.get(), 1, "100");
  Nacisnij(o.get(), "WykresObok");
  o->OdbudujDrzewo(false);  // the refresh counted the report's rows
  o->Show();
  QCoreApplication::processEvents();
  const int ekran = GetParam().szerokosc;
  const std::string rozmiar = std::to_string(ekran) + "x" + std::to_string(GetParam().wysokosc);
  auto zapisz = [&](QWidget* w, const std::string& nazwa) {
    if (const char* dokad = std::getenv("KV_SCREENSHOT_DIR"))
      w->grab().toImage().save(QString::fromStdString(std::string(dokad) + "/" + nazwa + "-" + rozmiar + ".png"));
  };
  zapisz(o->Peer(), "okno-wyjscia");

  // The window within the screen, the chart whole beside the table.
  EXPECT_LE(o->GetWidth(), std::min(1920, ekran));
  ASSERT_TRUE(o->PanWykres->GetVisible());
  const int klient = o->GetClientWidth();
  EXPECT_EQ(o->PanWykres->GetWidth(), std::min(690, klient - o->SpWykres->GetWidth() - klient / 3));
  EXPECT_EQ(o->PanWykres->GetLeft() + o->PanWykres->GetWidth(), klient);
  EXPECT_EQ(o->PanGrid->GetWidth() + o->SpWykres->GetWidth() + o->PanWykres->GetWidth(), klient);
  EXPECT_GT(o->Chart->GetWidth(), 0);

  // Every button of the status bar whole, none over another, inside the bar.
  std::vector<QRect> przyciski;
  for (int i = 0; i < o->StatBar->Buttons()->Count(); ++i) {
    QToolButton* b = o->StatBar->ButtonPeer(o->StatBar->Buttons()->Items(i));
    if (!b) continue;
    EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    EXPECT_LE(b->geometry().right(), o->StatBar->GetWidth()) << b->text().toStdString();
    for (const QRect& r : przyciski) EXPECT_FALSE(r.intersects(b->geometry())) << b->text().toStdString();
    przyciski.push_back(b->geometry());
  }
  EXPECT_EQ(o->StatBar->GetTop() + o->StatBar->GetHeight(), o->GetClientHeight());

  // Tree cells: the root's open marker, and the line from "Nabiał" down to "Pieczywo" passing
  // "Sery".
  QTableView* v = o->GrLista->View();
  const QImage siatka = v->viewport()->grab().toImage();
  const int slot = TMCustomGrid::TreeSlotWidth();
  const QRect r0 = v->visualRect(v->model()->index(0, 0));
  EXPECT_EQ(siatka.pixelColor(r0.left() + slot / 2 + 2, r0.center().y() + 2), QColor(0x8F, 0x8F, 0x2F));
  const QRect r2 = v->visualRect(v->model()->index(2, 0));
  EXPECT_EQ(siatka.pixelColor(r2.left() + slot + slot / 2, r2.top() + 1), QColor(0xFF, 0x8F, 0x8F));
  EXPECT_NE(siatka.pixelColor(r2.left() + slot / 2, r2.top() + 1), QColor(0xFF, 0x8F, 0x8F));
  // A click on the marker of "Nabiał" closes it.
  const QRect r1 = v->visualRect(v->model()->index(1, 0));
  QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r1.left() + slot + slot / 2, r1.center().y()));
  EXPECT_FALSE(nabial->Rozwiniety);
  EXPECT_EQ(o->GrLista->GetRowCount(), 3);
  nabial->Rozwiniety = true;
  o->OdbudujDrzewo(true);

  // A right click on a cell offers "Kopiuj", which copies the cell's text.
  Clipboard()->Clear();
  const QRect komorka = v->visualRect(v->model()->index(1, 0));
  QStringList pozycje;
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [&, poll] {
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!m) return;
    poll->stop();
    poll->deleteLater();
    zapisz(m, "menu-kopiuj");
    for (QAction* a : m->actions()) pozycje << a->text();
    m->actions().first()->trigger();
    m->close();
  });
  poll->start(1);
  QContextMenuEvent klik(QContextMenuEvent::Mouse, komorka.center(), v->viewport()->mapToGlobal(komorka.center()));
  QApplication::sendEvent(v->viewport(), &klik);
  EXPECT_EQ(pozycje, QStringList{"Kopiuj"});
  EXPECT_EQ(Clipboard()->GetAsText(), o->GrLista->GetCellText(0, 1));
  EXPECT_FALSE(Clipboard()->GetAsText().IsEmpty());

  // The splitter gives the table 100 pixels of the chart; hiding the chart keeps its width.
  const int grid = o->PanGrid->GetWidth(), wykres = o->PanWykres->GetWidth();
  EXPECT_EQ(o->SpWykres->MoveBy(100), grid + 100);
  EXPECT_EQ(o->PanWykres->GetWidth(), wykres - 100);
  Nacisnij(o.get(), "WykresObok");
  EXPECT_FALSE(o->PanWykres->GetVisible());
  EXPECT_EQ(o->SzerokoscWykresuPola, wykres - 100);
  o->Hide();
  raport.Korzen = nullptr;
}

TEST_P(OknoWyjsciaNaEkranie, Screenshot) {
  raport.Opisy["Uwaga11"] = {"Okres:", {"01.01.2026 - 31.01.2026"}};
  raport.Listy["Lista11"] = {"Porównaj z:", {"poprzednim okresem=P", "rokiem wcześniej=R"}};
  Okno o = Otworz();
  WarunekWartosci(o.get(), 1, "100");
  o->MEdTekst->SetText("nabiał");
  o->MEditorAcceptText(o->MEdTekst, 0, 0, "nabiał");
  Wybierz(o->CbKolumnaFiltrTekst, 1);
  Nacisnij(o.get(), "WykresObok");
  o->Show();
  QCoreApplication::processEvents();
  const QImage obraz = o->Peer()->grab().toImage();
  EXPECT_FALSE(obraz.isNull());
  if (const char* dokad = std::getenv("KV_SCREENSHOT_DIR"))
    obraz.save(QString::fromStdString(std::string(dokad) + "/okno-wyjscia-wyroznienia-" + std::to_string(GetParam().szerokosc) + ".png"));

  // The current row's highlighted value shows the colour event's shade for a chosen row, not the
  // selection's colour; the totals row is never shown as chosen.
  auto piksel = [](QTableView* v, int wiersz, int kolumna) {
    const QRect r = v->visualRect(v->model()->index(wiersz, kolumna));
    return v->viewport()->grab().toImage().pixelColor(r.right() - 3, r.center().y());
  };
  const int wiersz = o->GrLista->GetRow();
  int tlo = -1, tekst = -1;
  o->GrListaGetColors(nullptr, 3, wiersz, tlo, tekst, true);
  ASSERT_GE(tlo, 0);
  EXPECT_EQ(piksel(o->GrLista->View(), wiersz, 3), QColor(tlo & 0xFF, (tlo >> 8) & 0xFF, (tlo >> 16) & 0xFF));
  QTableView* podsum = o->GrPodsum->View();
  EXPECT_NE(piksel(podsum, 0, 0), podsum->palette().color(QPalette::Active, QPalette::Highlight));
  EXPECT_NE(piksel(podsum, 0, 0), podsum->palette().color(QPalette::Inactive, QPalette::Highlight));
  o->Hide();
}

INSTANTIATE_TEST_SUITE_P(Ekrany, OknoWyjsciaNaEkranie, ::testing::Values(Ekran{1280, 1024}, Ekran{1920, 1080}),
                         [](const ::testing::TestParamInfo<Ekran>& i) {
                           return std::to_string(i.param.szerokosc) + "x" + std::to_string(i.param.wysokosc);
                         });

}  // namespace
