// TFmDlgBase: the dialog of the transfer windows: the status bar with the four hidden
// navigation buttons, the button lock, and the one handler that turns the bar's keys into
// focus movement, Enter handling and button commands.
#pragma once

#include <cstdint>

#include "transfer/FmBase.h"

class TFmDlgBase : public TFmBase {
public:
  explicit TFmDlgBase(TComponent* owner);
  ~TFmDlgBase() override;

  void ZablokujPrzyciski() override { ++LicznikBlokady; }
  void OdblokujPrzyciski() override { --LicznikBlokady; }
  bool CzyPrzyciskiZablokowane() override { return LicznikBlokady > 0; }
  void OdswiezPasekStatusu() override;
  // Changes of the status bar that belong to the dialog level, after ModyfikujPrzyciski.
  virtual void ModyfikujPrzyciskiDlg(TMStatusButtonBar* pasek) {}

  void StatBarButtonClick(TObject* Sender, TMStatusButton* przycisk, bool& obsluzono);

  TMStatusButtonBar* StatBar = nullptr;  // owned by the form
  std::int32_t LicznikBlokady = 0;
};
