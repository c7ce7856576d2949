// TFmORXRapTekstyDok: the dialog in which a report filter's user picks the document texts a
// report looks for: a tree of document kinds or groups, text lists and texts, each with a
// check box, and for the inner nodes a text pattern typed in the "Tekst" column. It works on
// a copy of the caller's selection and copies it back only on "OK".
#pragma once

#include <memory>

#include "reports/support/RapTekstyDok.h"
#include "reports/windows/FmORXRapDlgBase.h"

class TMHeader;
class TMTextGrid;
class TORXPanel;
class QLineEdit;

class TFmORXRapTekstyDok : public TFmORXRapDlgBase {
public:
  TFmORXRapTekstyDok(TComponent* owner, TORXRapTekstyDok* wybor);
  ~TFmORXRapTekstyDok() override;

  // The working copy from the caller's tree, opened fully expanded.
  void UstawDane();
  void OdswiezWiersze();
  bool ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) override;
  void WywolajWybor(TWinControl* kontrolka, bool& przejdzDalej, bool zCtrl) override;
  // While the pattern editor is open, Enter takes its text over and Esc drops it; the window's
  // buttons do not see them.
  bool DialogKey(TShortCut sc) override;

  // The grid's events (row r is Wiersze[r]).
  void GrTekstyGetText(int kolumna, int wiersz, AnsiString& tekst);
  // Style 0 no editor, 1 a text editor, 6 a check box with a partial state.
  void GrTekstyGetEditStyle(int kolumna, int wiersz, int& styl, bool& flaga);
  void GrTekstyGetCheckStateEx(int kolumna, int wiersz, bool& zaznaczony, bool& aktywny, bool& czesciowy);
  void GrTekstyButtonClick(int kolumna, int wiersz, bool stan);
  void GrTekstyAcceptText(int kolumna, int wiersz, const AnsiString& tekst);
  void GrTekstyGetColors(int kolumna, int wiersz, int& tlo, int& czcionka, bool podswietlona);
  void GrTekstyGetTreeNodeState(int wiersz, int& poziom, bool& maPotomkow, bool& rozwiniety);
  // A row index below 0 applies to the whole tree.
  void GrTekstyExpandOrCollapseTreeBranch(int wiersz, bool rozwin);
  // "Asortyment" or "AsortymentOtwarty" for column 0; "" elsewhere.
  AnsiString GrTekstyGetGraphicNames(int kolumna, int wiersz);
  // A letter or digit typed in the "Nazwa" column of a branch starts its pattern.
  void GrTekstyKeyPress(char znak);

  // The pattern editor over the current "Tekst" cell; a first character replaces the text.
  void PokazEdytor(char pierwszy = 0);
  // Closes the editor, taking its text over when asked.
  void UkryjEdytor(bool zatwierdz);
  bool EdytorOtwarty() const;
  QLineEdit* Edytor() const { return edytor_; }

  TORXRapTekstyDok* Wybor = nullptr;  // not owned
  std::unique_ptr<TORXRapTekstyDok> Kopia;
  TListaWierszyDrzewa Wiersze;
  bool CzyPrzejscieDoTekstu = false;
  int PelneWciecia = 1;

  TORXPanel* PanTop = nullptr;
  TORXPanel* PanGrid = nullptr;
  TMTextGrid* GrTeksty = nullptr;
  TMHeader* HTeksty = nullptr;

private:
  TORXDaneRapTD* Wezel(int wiersz) const;
  int Poziom(int wiersz) const;
  QLineEdit* edytor_ = nullptr;
  int wierszEdytora_ = -1;
};

// Sets every node of the branch collapsed or expanded, depth first.
void UstawZwiniecieGalezi(IDaneRapTreeObject* wezel, bool zwiniety);

// Shows the dialog over the selection; true when the user accepted.
bool WybierzTekstyDokumentow(TORXRapTekstyDok* wybor);
bool PokazOknoTekstow(TORXRapTekstyDok* teksty);
