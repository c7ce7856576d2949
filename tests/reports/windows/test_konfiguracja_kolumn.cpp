// The column configuration dialog on a list's header sections: boxes, the first and the
// excluded sections, moving, defaults, cancel, and the layout copied back on OK.
#include <QTest>
#include <QTableView>

#include "DialogiTestSupport.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/Strings.h"
#include "platform/vcl/TextGrid.h"
#include "reports/windows/FmORXRapKonfiguracjaKolumn.h"

namespace {

// Each test starts from four sections with their own widths, Kod, Nazwa, Ilosc and Cena, with Cena
// hidden.
class KonfiguracjaKolumn : public DialogiTest {
protected:
  void SetUp() override {
    DialogiTest::SetUp();
    for (auto [n, t, w] : {std::tuple{"Kod", "Kod towaru", 80}, std::tuple{"Nazwa", "Nazwa", 200},
                           std::tuple{"Ilosc", "Ilość", 60}, std::tuple{"Cena", "Cena", 70}}) {
      TMSection* s = sekcje.Add();
      s->SetName(n);
      s->SetTitle(t);
      s->SetSize(w);
    }
    sekcje.GetItem(3)->SetActive(false);
  }
  // Lists each section's name with "+" when shown and "-" when hidden.
  std::string Uklad(const TMSections& s) const {
    std::string u;
    for (int i = 0; i < s.GetCount(); ++i)
      u += s.GetItem(i)->GetName().str() + (s.GetItem(i)->GetActive() ? "+" : "-") + " ";
    return u;
  }
  // Lists each grid row's text with "+" when ticked, "-" when not, and "!" when its box is
  // disabled.
  static std::string Pola(TFmORXRapKonfiguracjaKolumn* d) {
    std::string u;
    for (int w = 0; w < d->GrKolumny->GetRowCount(); ++w) {
      bool z = false, a = false;
      d->GrKolumny->GetCellCheck(0, w, z, a);
      u += d->GrKolumny->GetCellText(0, w).str() + (z ? "+" : "-") + (a ? "" : "!") + " ";
    }
    return u;
  }
  TMSections sekcje;
};

TEST_F(KonfiguracjaKolumn, BoxesMoveAndOkCopyTheLayoutBack) {
  PrzyPokazaniu<TFmORXRapKonfiguracjaKolumn>([&](TFmORXRapKonfiguracjaKolumn* d) {
    EXPECT_EQ(d->GetCaption(), "Konfiguracja kolumn raportu");
    EXPECT_EQ(Pola(d), "Kod towaru+ Nazwa+ Ilość+ Cena- ");
    // Ticking row 3 shows Cena and ticking row 1 hides Nazwa. Blizej then moves Cena from row 3 to
    // 2 and Shift+Up to 1, giving Kod, Cena, Nazwa, Ilość.
    d->GrKolumny->ClickCheck(0, 3);
    d->GrKolumny->ClickCheck(0, 1);
    d->SetActiveControl(d->GrKolumny);
    d->GrKolumny->SetRow(3);
    EXPECT_TRUE(Kliknij(d, "Blizej"));
    EXPECT_TRUE(d->StatBar->DialogKey(ShortCut(VK_UP, scShift)));
    EXPECT_EQ(d->GrKolumny->GetRow(), 1);
    EXPECT_EQ(Pola(d), "Kod towaru+ Cena+ Nazwa- Ilość+ ");
    EXPECT_EQ(Uklad(sekcje), "Kod+ Nazwa+ Ilosc+ Cena- ");  // the caller's untouched till OK
    // In the dialog's own copy, section 1 is now Cena, so the width 99 must reach the caller's
    // Cena on OK.
    d->GetSekcje()->GetItem(1)->SetSize(99);
    // F2 closes with OK, as the true result below shows.
    EXPECT_TRUE(d->StatBar->DialogKey(VK_F2));
  });
  EXPECT_TRUE(KonfigurujKolumnyRaportu(&sekcje, &sekcje, "", nullptr));
  EXPECT_EQ(Uklad(sekcje), "Kod+ Cena+ Nazwa- Ilosc+ ");
  EXPECT_EQ(sekcje.Find("Cena")->GetSize(), 99);
  // Closing also stored the window's placement under this key.
  EXPECT_TRUE(JestPolozenie("Formularze\\UstawieniaKolumnRaportow"));
}

// Zadna hides every row, so OK stays disabled. Even forced on, OK only refreshes the bar and
// leaves the dialog open with mrNone.
TEST_F(KonfiguracjaKolumn, NothingShownKeepsOkDisabledAndCancelChangesNothing) {
  PrzyPokazaniu<TFmORXRapKonfiguracjaKolumn>([&](TFmORXRapKonfiguracjaKolumn* d) {
    EXPECT_FALSE(d->StatBar->FindButton("Domyslne")->GetEnabled());  // no default layout
    EXPECT_FALSE(Kliknij(d, "Domyslne"));
    EXPECT_TRUE(Kliknij(d, "Zadna"));
    EXPECT_EQ(Pola(d), "Kod towaru- Nazwa- Ilość- Cena- ");
    EXPECT_FALSE(d->StatBar->FindButton("OK")->GetEnabled());
    d->StatBar->FindButton("OK")->SetEnabled(true);
    EXPECT_TRUE(Kliknij(d, "OK"));  // only refreshes the bar: stays open
    EXPECT_FALSE(d->StatBar->FindButton("OK")->GetEnabled());
    EXPECT_EQ(d->GetModalResult(), mrNone);
    Kliknij(d, "Anuluj");
  });
  // With no default layout, Domyslne is disabled.
  EXPECT_FALSE(KonfigurujKolumnyRaportu(&sekcje, nullptr, "", nullptr));
  EXPECT_EQ(Uklad(sekcje), "Kod+ Nazwa+ Ilosc+ Cena- ");
}

TEST_F(KonfiguracjaKolumn, FirstSectionStaysFirstAndShownExcludedStayHidden) {
  TStrings wykluczone;
  // The excluded name has spaces and a different case, yet it still matches Cena; the blank entry
  // matches nothing.
  wykluczone.Add(" cena ");
  wykluczone.Add("  ");
  sekcje.GetItem(3)->SetActive(true);
  sekcje.GetItem(2)->SetActive(false);
  PrzyPokazaniu<TFmORXRapKonfiguracjaKolumn>([&](TFmORXRapKonfiguracjaKolumn* d) {
    // The first section was moved and shown before the dialog opened.
    EXPECT_EQ(Uklad(sekcje), "Ilosc+ Kod+ Nazwa+ Cena+ ");
    // In the dialog the first section, Ilość, is shown with its box disabled, and the excluded
    // Cena is hidden with its box disabled.
    EXPECT_EQ(Pola(d), "Ilość+! Kod towaru+ Nazwa+ Cena-! ");
    d->SetActiveControl(d->GrKolumny);
    d->GrKolumny->SetRow(0);
    d->OdswiezPasekStatusu();
    // Dalej is disabled while row 0 is current.
    EXPECT_FALSE(d->StatBar->FindButton("Dalej")->GetEnabled());
    d->GrKolumny->SetRow(1);
    EXPECT_TRUE(Kliknij(d, "Blizej"));  // another section above the first one
    d->GrKolumny->SetFocus();
    QTest::keyClick(d->GrKolumny->View(), Qt::Key_Plus, Qt::KeypadModifier | Qt::ShiftModifier);
    QTest::keyClick(d->GrKolumny->View(), Qt::Key_Asterisk, Qt::KeypadModifier);
    QTest::keyClick(d->GrKolumny->View(), Qt::Key_Asterisk, Qt::KeypadModifier);
    // The keypad keys leave the rows as Blizej left them.
    EXPECT_EQ(Pola(d), "Kod towaru+ Ilość+! Nazwa+ Cena-! ");
    d->GrKolumny->ClickCheck(0, 3);  // disabled: stays hidden
    d->GrKolumnyButtonClick(1, false);  // the first section is never hidden
    EXPECT_EQ(Pola(d), "Kod towaru+ Ilość+! Nazwa+ Cena-! ");
    Kliknij(d, "OK");
  });
  EXPECT_TRUE(KonfigurujKolumnyRaportu(&sekcje, nullptr, " Ilosc ", &wykluczone));
  // After OK, the first section is back in front and the excluded Cena ends up hidden in the
  // caller's sections.
  EXPECT_EQ(Uklad(sekcje), "Ilosc+ Kod+ Nazwa+ Cena- ");
}

// Down and Up move the current row inside the list (they leave it only past its ends), so
// Space then ticks the row the user sees as current.
TEST_F(KonfiguracjaKolumn, DownAndUpStayInsideTheListAndSpaceTicksThatRow) {
  // The test ends by cancelling, so the dialog answers false.
  PrzyPokazaniu<TFmORXRapKonfiguracjaKolumn>([&](TFmORXRapKonfiguracjaKolumn* d) {
    QTableView* v = d->GrKolumny->View();
    d->SetActiveControl(d->GrKolumny);
    d->GrKolumny->SetRow(0);
    QApplication::processEvents();
    QTest::keyClick(v, Qt::Key_Down);
    EXPECT_EQ(d->GrKolumny->GetRow(), 1);
    EXPECT_EQ(d->GetActiveControl(), d->GrKolumny);
    QTest::keyClick(v, Qt::Key_Down);
    QTest::keyClick(v, Qt::Key_Down);
    EXPECT_EQ(d->GrKolumny->GetRow(), 3);
    QTest::keyClick(v, Qt::Key_Up);
    QTest::keyClick(v, Qt::Key_Up);
    EXPECT_EQ(d->GrKolumny->GetRow(), 1);
    EXPECT_EQ(d->GetActiveControl(), d->GrKolumny);
    QTest::keyClick(v, Qt::Key_Space);
    EXPECT_EQ(Pola(d), "Kod towaru+ Nazwa- Ilość+ Cena- ");
    // Up on the first row leaves the list.
    d->GrKolumny->SetRow(0);
    QTest::keyClick(v, Qt::Key_Up);
    EXPECT_EQ(d->GrKolumny->GetRow(), 0);
    Kliknij(d, "Anuluj");
  });
  EXPECT_FALSE(KonfigurujKolumnyRaportu(&sekcje, &sekcje, "", nullptr));
}

// The defaults hide Nazwa and add a section the caller's list does not have.
TEST_F(KonfiguracjaKolumn, DefaultsShownAgainAndMissingNamesSkipped) {
  TMSections domyslne;
  domyslne.Assign(sekcje);
  domyslne.GetItem(1)->SetActive(false);
  domyslne.Add()->SetName("Usunieta");
  PrzyPokazaniu<TFmORXRapKonfiguracjaKolumn>([&](TFmORXRapKonfiguracjaKolumn* d) {
    EXPECT_TRUE(Kliknij(d, "Domyslne"));
    // Domyslne shows all five default rows; the caller's sections stay as they were until OK.
    EXPECT_EQ(d->GrKolumny->GetRowCount(), 5);
    EXPECT_EQ(Uklad(sekcje), "Kod+ Nazwa+ Ilosc+ Cena- ");
    Kliknij(d, "OK");
  });
  EXPECT_TRUE(KonfigurujKolumnyRaportu(&sekcje, &domyslne, "", nullptr));
  // After OK, the unknown section is skipped and only Nazwa's hiding carries over.
  EXPECT_EQ(Uklad(sekcje), "Kod+ Nazwa- Ilosc+ Cena- ");
}

// Each source section takes the place, width and visibility of its namesake in cel, matched
// regardless of case. X has no namesake and is skipped; B and D keep the places left over.
TEST(KopiujUkladSekcji, NamesakesTakeActiveSizeAndOrder) {
  TMSections cel, zrodlo;
  for (const char* n : {"A", "B", "C", "D"}) cel.Add()->SetName(n);
  for (const char* n : {"c", "X", "a"}) zrodlo.Add()->SetName(n);
  zrodlo.GetItem(0)->SetSize(11);
  zrodlo.GetItem(2)->SetActive(false);
  KopiujUkladSekcji(&cel, &zrodlo);
  std::string u;
  for (int i = 0; i < cel.GetCount(); ++i) u += cel.GetItem(i)->GetName().str();
  EXPECT_EQ(u, "CBAD");  // C to 0, A to 2
  EXPECT_EQ(cel.Find("C")->GetSize(), 11);
  EXPECT_FALSE(cel.Find("A")->GetActive());
  EXPECT_TRUE(cel.Find("D")->GetActive());
}

}  // namespace
