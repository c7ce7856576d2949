// The output window's exports: text, spreadsheet and OpenOffice files of the current or the
// complete data by the export modes, and the e-mail exports. The exports are the report's;
// the window keeps its grids silent while they run.
#include <QCursor>

#include "platform/brk/MLgTools.h"
#include "platform/vcl/FileDialogs.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/TextGrid.h"
#include "reports/base/OrxRapOutput.h"
#include "reports/windows/FmRapOutput.h"

// Runs an export with Zajety set, so GrListaGetText and GrPodsumGetText return without reading the
// report while it works. The flag is cleared and the grids repainted on both the normal path and
// the exception path, and the exception then goes on to the caller.
void TFmRapOutput::WykonajZajety(const std::function<void()>& operacja) {
  Zajety = true;
  try {
    operacja();
  } catch (...) {
    Zajety = false;
    OdswiezGridy();
    throw;
  }
  Zajety = false;
  OdswiezGridy();
}

// Opens the menu under the named status-bar button; when the bar has no button of that name, the
// menu pops up at the mouse cursor instead.
void TFmRapOutput::PokazMenu(const char* przycisk, TPopupMenu* menu) {
  if (TMStatusButton* b = StatBar->FindButton(przycisk)) {
    b->DoPopupMenu(menu, false);
  } else {
    const QPoint miejsce = QCursor::pos();
    menu->Popup(miejsce.x(), miejsce.y());
  }
}

// Builds the e-mail export menu and the three file-export submenus. Every item's lambda captures
// this, and every menu is created with the window as its owner.
void TFmRapOutput::UtworzMenuEksportu() {
  PopMenExport = new TPopupMenu(this);
  PopMenExport->SetName("PopMenExport");
  PopMenExport->Add("PMEExportPDFNaEmail", Tekst("PMEExportPDFNaEmail_Caption", "Eksport PDF na Email"), [this](TObject*) {
    if (Raport) Raport->WyslijPdfEmail();
  });
  PopMenExport->Add("PMEExportXlsNaEmail", Tekst("PMEExportXlsNaEmail_Caption", "Eksport Xls na Email"), [this](TObject*) {
    // Modes 0 and 1 send current (0) or complete (1) data through this single item. In mode 2
    // PozycjeMenuEksportu hides this item and shows the two items below in its place.
    if (Raport && (TrybEksportuXls == 0 || TrybEksportuXls == 1)) Raport->WyslijXlsEmail(TrybEksportuXls == 1);
  });
  PopMenExport->Add("PMEExportXlsNaEmailBiezace", "Eksport Xls na Email - bieżące dane z grida", [this](TObject*) {
    if (Raport) Raport->WyslijXlsEmail(false);
  });
  PopMenExport->Add("PMEExportXlsNaEmailKompletne", "Eksport Xls na Email - kompletne dane z raportu", [this](TObject*) {
    if (Raport) Raport->WyslijXlsEmail(true);
  });
  // Each file export: the grid's current data or the report's complete data.
  struct MenuPliku {
    TPopupMenu* TFmRapOutput::*menu;
    const char* nazwa;
    void (TFmRapOutput::*eksport)(bool);
  };
  // Each row holds a pointer to the window field that receives the new menu and a pointer to the
  // export method that both of its items call.
  const MenuPliku menu[] = {{&TFmRapOutput::PopMenEkspTXT, "PopMenEkspTXT", &TFmRapOutput::EksportujTxt},
                            {&TFmRapOutput::PopMenEkspXLS, "PopMenEkspXLS", &TFmRapOutput::EksportujXls},
                            {&TFmRapOutput::PopMenEkspOO, "PopMenEkspOO", &TFmRapOutput::EksportujOO}};
  for (const MenuPliku& m : menu) {
    TPopupMenu* p = new TPopupMenu(this);
    p->SetName(m.nazwa);
    // The member pointer is copied into a local so the lambdas capture it by value and not through
    // m, which belongs to the loop.
    const auto eksport = m.eksport;
    p->Add(AnsiString(m.nazwa) + "Biezace", Tekst("TxtBiezaceDane", "Bieżące dane z grida"),
           [this, eksport](TObject*) { (this->*eksport)(false); });
    p->Add(AnsiString(m.nazwa) + "Kompletne", Tekst("TxtKompletneDane", "Kompletne dane z raportu"),
           [this, eksport](TObject*) { (this->*eksport)(true); });
    // Stores the finished menu in the field the row names, for example PopMenEkspXLS.
    this->*m.menu = p;
  }
}

// Mode 0 exports the grid's current data, mode 1 the report's complete data, and mode 2 lets the
// user choose from the button's menu.
void TFmRapOutput::Eksportuj(const char* przycisk, int tryb, TPopupMenu* menu, void (TFmRapOutput::*eksport)(bool)) {
  switch (tryb) {
    case 0: (this->*eksport)(false); break;
    case 1: (this->*eksport)(true); break;
    case 2: PokazMenu(przycisk, menu); break;
    default: break;  // an unknown mode does nothing
  }
}

void TFmRapOutput::EksportujTxt(bool komplet) {
  // Only the TXT export asks for a file name first; a cancelled dialog or a missing report ends
  // here before Zajety is set.
  if (!SDlg->Execute() || !Raport) return;
  const AnsiString plik = SDlg->FileName;
  // plik is captured by reference; the lambda runs inside WykonajZajety, before plik goes out of
  // scope.
  WykonajZajety([this, &plik, komplet] { Raport->EksportTxt(plik, komplet); });
}

void TFmRapOutput::EksportujXls(bool komplet) {
  if (Raport) WykonajZajety([this, komplet] { Raport->EksportXls(AnsiString(), komplet); });
}

void TFmRapOutput::EksportujOO(bool komplet) {
  if (Raport) WykonajZajety([this, komplet] { Raport->EksportOO(AnsiString(), komplet); });
}

// Calls the report directly, without WykonajZajety, so Zajety is not set during this export.
void TFmRapOutput::EksportujXlsKompletne(const AnsiString& plik) {
  if (Raport) Raport->EksportXls(plik, true);
}

// Shows one set of Xls e-mail items, chosen by the mode, before listing the visible items. As a
// result the returned captions and actions follow TrybEksportuXls. Each action clicks the real
// menu item and so runs its lambda.
std::vector<TFmRapOutput::TPozycjaMenu> TFmRapOutput::PozycjeMenuEksportu() {
  TMenuItems* p = PopMenExport->Items();
  p->Find("PMEExportXlsNaEmail")->SetVisible(TrybEksportuXls != 2);
  p->Find("PMEExportXlsNaEmailBiezace")->SetVisible(TrybEksportuXls == 2);
  p->Find("PMEExportXlsNaEmailKompletne")->SetVisible(TrybEksportuXls == 2);
  std::vector<TPozycjaMenu> wynik;
  for (TMenuItem* i : PopMenExport->VisibleItems()) wynik.push_back({i->GetCaption(), [i] { i->Click(); }});
  return wynik;
}
