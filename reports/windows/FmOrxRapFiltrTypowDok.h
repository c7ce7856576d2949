// TFmOrxRapFiltrTypowDok: a check list whose items the caller reads and marks through three
// closures (reader, marker, default restorer). WybierzTypyDokumentow passes the caller's own;
// WybierzSkladniki points them at a copy of a component list and writes it back on OK.
#pragma once

#include <functional>

#include "platform/dizod/LkSkladniki.h"
#include "reports/windows/FmORXRapDlgBase.h"

class TMHeader;
class TMTextGrid;
class TORXPanel;

using TGetSkladnEvent = std::function<void(bool& jest, bool& zaznaczony, AnsiString& tekst, int indeks)>;
using TMarkSkladnEvent = std::function<void(bool zaznaczony, int indeks)>;
using TPrzywrocDomyslneRoleEvent = std::function<void()>;

class TFmOrxRapFiltrTypowDok : public TFmORXRapDlgBase {
public:
  explicit TFmOrxRapFiltrTypowDok(TComponent* owner);

  void OdswiezKontrolke(TWinControl* kontrolka) override;
  bool ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) override;
  void StatBarButtonClick(TObject* Sender, TMStatusButton* przycisk, bool& obsluzono);
  // Enter on a row: true when the current row is the only ticked one; otherwise ticks it
  // alone and answers false.
  bool CzyTylkoBiezacyZaznaczony();
  void GrDokKeyDown(TObject* Sender, int& key, int shift);
  // Makes the window tall enough to show every row, as far as the screen allows (a window
  // taller already stays so).
  void DopasujDoWierszy();

  TGetSkladnEvent Czytnik;
  TMarkSkladnEvent Znacznik;
  TPrzywrocDomyslneRoleEvent Przywroc;
  TLkSkladniki Skladniki;
  bool PustyWyborDozwolony = false;

  TORXPanel* PanDok = nullptr;
  TMHeader* HdDok = nullptr;
  TMTextGrid* GrDok = nullptr;

private:
  bool Pozycja(int indeks, bool& zaznaczony, AnsiString& tekst) const;
  bool Pozycja(int indeks, bool& zaznaczony) const;
  void Zaznacz(bool zaznaczony, int indeks) {
    if (Znacznik) Znacznik(zaznaczony, indeks);
  }
  // Every row with an active box gets the state wanted (given its current one).
  void ZaznaczWszystkie(const std::function<bool(int wiersz, bool zaznaczony)>& stan);
};

bool WybierzTypyDokumentow(TGetSkladnEvent czytnik, TMarkSkladnEvent znacznik, TPrzywrocDomyslneRoleEvent przywroc,
                           bool pustyWyborDozwolony);
bool WybierzSkladniki(TLkSkladniki* lista, bool pustyWyborDozwolony);
