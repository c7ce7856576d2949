// TFmORXPrintDlgBase: the base of the modal print dialogs: the status bar with its keyboard
// navigation buttons (invisible, their shortcuts working) and their handler, and modal showing
// registered with the suite's record of modal windows for the automatic log-out.
#pragma once

#include "print/FmORXPrintBase.h"

class TMStatusButtonBar;
class TMStatusButton;

class TFmORXPrintDlgBase : public TFmORXPrintBase {
public:
  explicit TFmORXPrintDlgBase(TComponent* owner);

  virtual bool CzyObslugaWylogowania() { return true; }
  virtual bool CzyMoznaZamknacPrzyWylogowaniu() { return true; }
  virtual bool ZamknijPrzyWylogowaniu();
  virtual bool CzyMoznaPokazac();

  void OdswiezPasekStatusu() override;
  void StatBarButtonClick(TObject* Sender, TMStatusButton* przycisk, bool& obsluzony);
  int ShowModal();
  bool CloseQuery();

  TMStatusButtonBar* StatBar;

protected:
  // The "OK" (edits committed, modal result 1) and "Anuluj" (modal result 2) buttons of a
  // dialog: true when `przycisk` is one of them, with `obsluzony` the handler's answer.
  bool PrzyciskZamykajacy(TMStatusButton* przycisk, bool wykonaj, bool& obsluzony);
};
