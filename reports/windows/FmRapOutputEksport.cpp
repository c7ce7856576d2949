// The output window's exports: text, spreadsheet and OpenOffice files of the current or the
// complete data by the export modes, and the e-mail exports. The exports are the report's;
// the window keeps its grids silent while they run.
#include <QCursor>
#include <QMenu>
#include <QToolButton>

#include "platform/brk/MLgTools.h"
#include "platform/vcl/FileDialogs.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/TextGrid.h"
#include "reports/base/OrxRapOutput.h"
#include "reports/windows/FmRapOutput.h"

namespace {

const char* const kSekcja = "OrxRap_frapout";

AnsiString Tekst(const char* id, const char* polski) { return TMLgTools::GetString(kSekcja, id, 0, polski); }

}  // namespace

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

void TFmRapOutput::PokazMenu(const char* przycisk, const std::vector<TPozycjaMenu>& pozycje) {
  if (!vcl::UserPresent()) {
    vcl::LogUnattended(AnsiString(przycisk) + ": no user to choose from the menu");
    return;
  }
  QMenu menu(Peer());
  for (const TPozycjaMenu& p : pozycje) {
    const std::function<void()> akcja = p.akcja;
    menu.addAction(QString::fromStdString(p.tekst.str()), [akcja] { akcja(); });
  }
  QPoint miejsce = QCursor::pos();
  if (TMStatusButton* b = StatBar->FindButton(przycisk))
    if (QToolButton* w = StatBar->ButtonPeer(b)) miejsce = w->mapToGlobal(QPoint(0, 0));
  menu.exec(miejsce);
}

void TFmRapOutput::Eksportuj(const char* przycisk, int tryb, void (TFmRapOutput::*eksport)(bool)) {
  switch (tryb) {
    case 0: (this->*eksport)(false); break;
    case 1: (this->*eksport)(true); break;
    case 2:
      PokazMenu(przycisk, {{Tekst("TxtBiezaceDane", "Bieżące dane z grida"), [this, eksport] { (this->*eksport)(false); }},
                           {Tekst("TxtKompletneDane", "Kompletne dane z raportu"),
                            [this, eksport] { (this->*eksport)(true); }}});
      break;
    default: break;  // an unknown mode does nothing
  }
}

void TFmRapOutput::EksportujTxt(bool komplet) {
  if (!SDlg->Execute() || !Raport) return;
  const AnsiString plik = SDlg->FileName;
  WykonajZajety([this, &plik, komplet] { Raport->EksportTxt(plik, komplet); });
}

void TFmRapOutput::EksportujXls(bool komplet) {
  if (Raport) WykonajZajety([this, komplet] { Raport->EksportXls(AnsiString(), komplet); });
}

void TFmRapOutput::EksportujOO(bool komplet) {
  if (Raport) WykonajZajety([this, komplet] { Raport->EksportOO(AnsiString(), komplet); });
}

void TFmRapOutput::EksportujXlsKompletne(const AnsiString& plik) {
  if (Raport) Raport->EksportXls(plik, true);
}

std::vector<TFmRapOutput::TPozycjaMenu> TFmRapOutput::PozycjeMenuEksportu() {
  std::vector<TPozycjaMenu> p;
  p.push_back({Tekst("PMEExportPDFNaEmail_Caption", "Eksport PDF na Email"), [this] {
                 if (Raport) Raport->WyslijPdfEmail();
               }});
  if (TrybEksportuXls != 2) {
    p.push_back({Tekst("PMEExportXlsNaEmail_Caption", "Eksport Xls na Email"), [this] {
                   if (Raport && (TrybEksportuXls == 0 || TrybEksportuXls == 1)) Raport->WyslijXlsEmail(TrybEksportuXls == 1);
                 }});
  } else {
    p.push_back({"Eksport Xls na Email - bieżące dane z grida", [this] {
                   if (Raport) Raport->WyslijXlsEmail(false);
                 }});
    p.push_back({"Eksport Xls na Email - kompletne dane z raportu", [this] {
                   if (Raport) Raport->WyslijXlsEmail(true);
                 }});
  }
  return p;
}
