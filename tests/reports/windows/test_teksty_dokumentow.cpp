// The document-text dialog over a selection built from a small set of text lists: ticks and
// patterns come back on OK and not on cancel, the boxes below a ticked kind are disabled, a
// kind shows the partial state, patterns are trimmed and cut, Enter and typed letters.
#include <QLineEdit>
#include <QTest>

#include "DialogiTestSupport.h"
#include "platform/brk/MConfig.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/TextGrid.h"
#include "reports/windows/FmORXRapTekstyDok.h"
#include "reports/windows/OknoDialogu.h"
#include "tests/support/TestDatabase.h"

namespace {

// Drives the document-text dialog over a selection built on a SQLite test database that holds one
// list with two texts. SetUp creates three objects in order: the database, the lists object over
// it with parameter 775 set to 1, and the selection over that. It then marks two document kinds
// and loads the selection's positions, and TearDown frees the objects in reverse. Each test either
// shows the dialog through PrzyPokazaniu and WybierzTekstyDokumentow, or creates it directly and
// calls UstawDane. It then checks the grid and the dialog's copy of the data, Kopia.
class TekstyDokumentow : public DialogiTest {
protected:
  void SetUp() override {
    DialogiTest::SetUp();
    baza = std::make_unique<kvtest::TestDatabase>(kvtest::Engine::SQLite);
    // These rows become the list Trasa and its two texts, which are rows 2 to 4 in the row map
    // below.
    baza->Exec("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc) values "
               "('TekstyDok', '33.1', 'Trasa', 0), ('TekstyDokListy', '33.1.1', 'Kraków', 0), "
               "('TekstyDokListy', '33.1.2', 'Gdańsk', 0)");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, 0, baza->Db());
    // The dialog reads this into PelneWciecia, which the first test expects to be 1.
    wykazy->Parametr(775, true)->SetAsInteger(1);  // full indents
    wybor = std::make_unique<TORXRapTekstyDok>(wykazy.get());
    // Two kinds are marked as chosen, and the grid shows a branch under the root for each.
    TMacSetOfIntegers typy(100);
    typy.Add(33);
    typy.Add(2);
    wybor->UstawWybrane(&typy);
    wybor->WczytajPozycje();
  }
  void TearDown() override {
    // Freed in reverse order of creation, because the selection is made over the lists object and
    // that object over the database.
    wybor.reset();
    wykazy.reset();
    baza.reset();
    DialogiTest::TearDown();
  }
  // Rows: 0 root, 1 FV, 2 list "Trasa", 3-4 its texts, 5-13 FV's other lists, 14 PZ ...
  TORXDaneRapTD* Fv() { return wybor->Korzen->GetPotomek(0); }

  std::unique_ptr<kvtest::TestDatabase> baza;
  std::unique_ptr<TDmORXWDWykazy> wykazy;
  std::unique_ptr<TORXRapTekstyDok> wybor;
};

// The same clicks run twice with cancel first, so the OK pass starts from a selection the
// cancelled pass left untouched.
TEST_F(TekstyDokumentow, OkBringsTicksAndPatternsOverAndCancelLeavesTheSelection) {
  for (const char* przycisk : {"Anuluj", "OK"}) {
    PrzyPokazaniu<TFmORXRapTekstyDok>([przycisk](TFmORXRapTekstyDok* d) {
      // 1 + 11 + 2 + 11 = 25 follows the row map: the root, FV and its ten lists, the two texts of
      // Trasa, and 11 rows from PZ onward.
      EXPECT_EQ(d->GrTeksty->GetRowCount(), 1 + 11 + 2 + 11);
      EXPECT_EQ(d->GrTeksty->GetCellText(0, 1).str(), "FV");
      EXPECT_EQ(d->PelneWciecia, 1);
      // The arguments are column then row, and column 0 holds the tick boxes.
      d->GrTeksty->ClickCheck(0, 3);  // "Kraków"
      d->GrTeksty->SetRow(2);
      d->GrTeksty->SetCol(1);
      bool dalej = true;
      d->WywolajWybor(d->GrTeksty, dalej, false);  // opens the pattern editor
      // dalej comes back false when the call handled the key itself, here by opening the editor.
      EXPECT_FALSE(dalej);
      ASSERT_TRUE(d->EdytorOtwarty());
      // The spaces around the pattern are trimmed on takeover, so the list's value becomes Kr%.
      d->Edytor()->setText("  Kr%  ");
      d->WywolajWybor(d->GrTeksty, dalej, false);  // takes it over
      EXPECT_FALSE(d->EdytorOtwarty());
      Kliknij(d, przycisk);
    });
    // Shows the dialog, and the handler above does its clicks once the dialog appears. The result
    // is true only when OK closed it.
    const bool ok = WybierzTekstyDokumentow(wybor.get());
    EXPECT_EQ(ok, std::string(przycisk) == "OK");
    // Trasa is FV's first child and Kraków is Trasa's first text, which are grid rows 2 and 3.
    TORXDaneRapTD* lista = Fv()->GetPotomek(0);
    EXPECT_EQ(lista->Wartosc.str(), ok ? "Kr%" : "");
    EXPECT_EQ(lista->GetPotomek(0)->Wybrany, ok);
    // The description counts ticked texts, giving 1 after OK. After cancel it keeps the
    // placeholder.
    EXPECT_EQ(wybor->GetOpis().str(), ok ? "Wybranych tekstów: 1" : "<wybór tekstów>");
  }
  // Closing the dialog leaves a stored window position under this key.
  EXPECT_TRUE(JestPolozenie("Okna\\FiltrTekstyDok"));
}

TEST_F(TekstyDokumentow, TickedKindDisablesItsListsAndAKindShowsWhatIsTickedBelow) {
  auto d = UtworzDialog<TFmORXRapTekstyDok>(nullptr, wybor.get());
  d->UstawDane();
  bool z = false, a = false, cz = false;
  // FV starts with no tick anywhere below it, so a is true and cz is false.
  d->GrTekstyGetCheckStateEx(0, 1, z, a, cz);
  EXPECT_TRUE(a);
  EXPECT_FALSE(cz);
  d->GrTeksty->ClickCheck(0, 4);  // a text of "Trasa"
  d->GrTekstyGetCheckStateEx(0, 1, z, a, cz);
  // Ticking a single text below FV is enough to turn on cz for FV.
  EXPECT_TRUE(cz);
  d->GrTeksty->ClickCheck(0, 1);  // FV itself
  // Once FV itself is ticked, z is set and cz goes off, although a text below it is still ticked.
  d->GrTekstyGetCheckStateEx(0, 1, z, a, cz);
  EXPECT_TRUE(z);
  EXPECT_FALSE(cz);
  // Row 2, the list, and row 4, the ticked text, lose a once their kind is ticked.
  for (int wiersz : {2, 4}) {
    d->GrTekstyGetCheckStateEx(0, wiersz, z, a, cz);
    EXPECT_FALSE(a) << wiersz;
  }
  EXPECT_TRUE(d->GrTeksty->GetCellCheck(0, 4, z, a) && z);  // keeps its own tick
  int styl = -1;
  bool flaga = true;
  d->GrTekstyGetEditStyle(0, 0, styl, flaga);
  EXPECT_EQ(styl, 0);  // the root has no box
  // Column 1 is the pattern column, with style 0 on rows that take no pattern and 1 on list row 2.
  d->GrTekstyGetEditStyle(1, 4, styl, flaga);
  EXPECT_EQ(styl, 0);  // a text's pattern is its own
  d->GrTekstyGetEditStyle(1, 2, styl, flaga);
  EXPECT_EQ(styl, 1);
  EXPECT_TRUE(flaga);
  int tlo = -1, czcionka = -1;
  // The ticked text row, disabled under its ticked kind, gets font colour 0xFF0000.
  d->GrTekstyGetColors(0, 4, tlo, czcionka, false);
  EXPECT_EQ(czcionka, 0xFF0000);
}

TEST_F(TekstyDokumentow, PatternsAreTrimmedAndCutAndLettersStartThem) {
  auto d = UtworzDialog<TFmORXRapTekstyDok>(nullptr, wybor.get());
  d->UstawDane();
  // The value is 304 characters with two spaces on each side. Trimming leaves 300 x's, which are
  // then cut to 255.
  d->GrTekstyAcceptText(1, 2, AnsiString("  " + std::string(300, 'x') + "  "));
  EXPECT_EQ(d->Kopia->Korzen->GetPotomek(0)->GetPotomek(0)->Wartosc.Length(), 255);
  d->GrTekstyAcceptText(1, 3, "nie");  // a text row keeps its wording
  EXPECT_EQ(d->Kopia->Korzen->GetPotomek(0)->GetPotomek(0)->GetPotomek(0)->Wartosc.str(), "Kraków");

  // Shown before the key tests, which open the editor and type into it.
  d->Show();
  d->GrTeksty->SetRow(2);
  d->GrTeksty->SetCol(0);
  // A letter typed on column 0 of a list row moves the cursor to column 1 and opens the editor
  // with that letter in it.
  d->GrTekstyKeyPress('w');
  EXPECT_EQ(d->GrTeksty->GetCol(), 1);
  ASSERT_TRUE(d->EdytorOtwarty());
  EXPECT_EQ(d->Edytor()->text().toStdString(), "w");
  QTest::keyClicks(d->Edytor(), "ro%");
  // Return takes the text over, so w plus ro% gives wro%.
  QTest::keyClick(d->Edytor(), Qt::Key_Return);
  EXPECT_FALSE(d->EdytorOtwarty());
  EXPECT_EQ(d->Kopia->Korzen->GetPotomek(0)->GetPotomek(0)->Wartosc.str(), "wro%");
  d->PokazEdytor();
  QTest::keyClicks(d->Edytor(), "zz");
  // Escape closes the editor and drops zz, so the stored value stays wro%.
  QTest::keyClick(d->Edytor(), Qt::Key_Escape);
  EXPECT_EQ(d->Kopia->Korzen->GetPotomek(0)->GetPotomek(0)->Wartosc.str(), "wro%");
  d->GrTeksty->SetRow(3);
  d->GrTeksty->SetCol(0);
  d->GrTekstyKeyPress('w');  // nothing on a text row
  EXPECT_EQ(d->GrTeksty->GetCol(), 0);
  d->Hide();
}

// On column 0, WywolajWybor folds or unfolds a list row and swaps its graphic. On a text row it
// leaves dalej true, so the caller moves on.
TEST_F(TekstyDokumentow, EnterFoldsBranchesAndMovesOnFromTexts) {
  auto d = UtworzDialog<TFmORXRapTekstyDok>(nullptr, wybor.get());
  d->UstawDane();
  const int wszystkie = d->GrTeksty->GetRowCount();
  EXPECT_EQ(d->GrTekstyGetGraphicNames(0, 2).str(), "AsortymentOtwarty");
  d->GrTeksty->SetRow(2);
  d->GrTeksty->SetCol(0);
  bool dalej = true;
  d->WywolajWybor(d->GrTeksty, dalej, false);
  EXPECT_FALSE(dalej);
  // Folding Trasa hides its two text rows.
  EXPECT_EQ(d->GrTeksty->GetRowCount(), wszystkie - 2);
  EXPECT_EQ(d->GrTekstyGetGraphicNames(0, 2).str(), "Asortyment");
  d->WywolajWybor(d->GrTeksty, dalej, false);
  EXPECT_EQ(d->GrTeksty->GetRowCount(), wszystkie);
  d->GrTeksty->SetRow(3);
  dalej = true;
  d->WywolajWybor(d->GrTeksty, dalej, false);
  EXPECT_TRUE(dalej);
  // Row -1 acts on the whole tree, so folding leaves only the root row.
  d->GrTekstyExpandOrCollapseTreeBranch(-1, false);
  EXPECT_EQ(d->GrTeksty->GetRowCount(), 1);
  d->GrTekstyExpandOrCollapseTreeBranch(-1, true);
  EXPECT_EQ(d->GrTeksty->GetRowCount(), wszystkie);
}

// With PelneWciecia at 0, rows below the root report a level one lower while the root stays at 0.
// Text row 3 goes from 3 to 2 and list row 2 from 2 to 1.
TEST_F(TekstyDokumentow, WithoutFullIndentsLevelsAreOneStepNearerTheRoot) {
  auto d = UtworzDialog<TFmORXRapTekstyDok>(nullptr, wybor.get());
  d->UstawDane();
  int poziom = -1;
  bool ma = false, rozw = false;
  for (int wciecia : {1, 0}) {
    // Set directly on the dialog, and GrTekstyGetTreeNodeState reads it on every call, so nothing
    // needs reloading.
    d->PelneWciecia = wciecia;
    d->GrTekstyGetTreeNodeState(3, poziom, ma, rozw);
    EXPECT_EQ(poziom, wciecia ? 3 : 2);
    EXPECT_FALSE(ma);
    d->GrTekstyGetTreeNodeState(2, poziom, ma, rozw);
    EXPECT_EQ(poziom, wciecia ? 2 : 1);
    EXPECT_TRUE(ma && rozw);
    d->GrTekstyGetTreeNodeState(0, poziom, ma, rozw);
    EXPECT_EQ(poziom, 0);
  }
}

}  // namespace
