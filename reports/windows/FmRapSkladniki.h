// TFmRapSkladniki: the dialog that edits an ordered component list on a copy: one row per
// component with its role chosen from the role titles; rows may move when the list allows it,
// and one role may be given to all. UstawSkladnikiRaportu runs it.
#pragma once

#include "platform/brk/MConfig.h"
#include "platform/dizod/LkSkladniki.h"
#include "reports/windows/FmOrxRapFiltrTypowDok.h"

class TMCfgGrid;
class TMHeader;

class TFmRapSkladniki : public TFmORXRapDlgBase {
public:
  explicit TFmRapSkladniki(TComponent* owner);

  void ModyfikujPrzyciski(TMStatusButtonBar* pasek) override;
  bool ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) override;
  // Gives the components the order of the rows (only when the list allows reordering).
  void ZapiszKolejnosc();
  // Every component gets the set-all role (only when the list allows it).
  void PominWszystkie();

  TMConfig Konfiguracja;
  TLkSkladniki Skladniki;
  TPrzywrocDomyslneRoleEvent Przywroc;

  TMHeader* HdSkladniki = nullptr;
  TMCfgGrid* GrSkladniki = nullptr;

private:
  // Moves the current row by krok; false when it cannot.
  bool Przesun(int krok);
};

// True when the user confirmed; only then is the list replaced by the edited copy.
bool UstawSkladnikiRaportu(TLkSkladniki* lista);
