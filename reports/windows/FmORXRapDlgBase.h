// TFmORXRapDlgBase: the report dialog base: the status-button bar with its navigation
// buttons, modal showing with the close guard of the first 300 ms, the shop sets, the
// right check of a report, panel order and height fit.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/brk/MacSetOfIntegers.h"
#include "reports/windows/FmORXRapBase.h"

class TDmORXWDWykazy;
class TMConfig;
class TMStatusButtonBar;
class TMStatusButton;

// A status-bar button as a dialog declares it: its name, Polish text, shortcut and the
// identifier of its language text.
struct OpisPrzyciskuPaska {
  const char* nazwa;
  const char* tekst;
  TShortCut skrot;
  const char* identyfikator;
};

class TFmORXRapDlgBase : public TFmORXRapBase {
public:
  explicit TFmORXRapDlgBase(TComponent* owner);
  ~TFmORXRapDlgBase() override;

  virtual bool CzyObslugaWylogowania() { return true; }
  virtual bool CzyMoznaZamknacPrzyWylogowaniu() { return true; }
  virtual bool ZamknijPrzyWylogowaniu();
  virtual bool CzyMoznaPokazac();

  void OdswiezPasekStatusu() override;
  void StatBarButtonClick(TObject* Sender, TMStatusButton* przycisk, bool& obsluzono);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  int ShowModal();
  bool CloseQuery();

  // Gives the visible panels of the dialog (else of its scroll boxes) the tab orders 0, 1, ...
  // by their Top; the panels in that order are kept in KolejnoscPaneli.
  void UporzadkujPanele();
  void DopasujWysokoscDialogu();
  void WlaczZapisUstawien() { ZapisUstawien = true; }

  TMStatusButtonBar* StatBar = nullptr;  // owned by the form
  uint32_t CzasPokazania = 0;
  bool BlokadaZamkniecia = true;
  TMacSetOfIntegers SklepyWszystkie{100};
  TMacSetOfIntegers SklepyDozwolone{100};
  TMacSetOfIntegers SklepyZNumerem{100};
  bool ZapisUstawien = false;
  std::vector<TWinControl*> KolejnoscPaneli;
};

// True when the user lacks the right that opens the report (right 191 never blocks; a
// configuration with "RaportZZakladki" asks right 202 with "PrzyciskZSekcji", else 205).
bool BrakUprawnieniaDoRaportu(TDmORXWDWykazy* wykazy, int prawo, TMConfig* konfig);
bool CzyRaportZZakladki(TMConfig* konfig);
bool CzyPrzyciskZSekcji(TMConfig* konfig);
