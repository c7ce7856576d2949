// TFmBase: the form of the file-transfer windows: the keyboard model and the committing and
// refreshing of edited values of the report windows, through thirteen virtual operations that
// forward to the enclosing form (upward) or to the embedded form of a control (down and out).
// The status bar is refreshed whenever the focused control changes.
#pragma once

#include <vector>

#include "platform/vcl/Form.h"

class TMCustomGrid;
class TMStatusButton;
class TMStatusButtonBar;

class TFmBase : public TForm {
public:
  explicit TFmBase(TComponent* owner);
  ~TFmBase() override;

  virtual void ZablokujPrzyciski();
  virtual void OdblokujPrzyciski();
  virtual bool CzyPrzyciskiZablokowane();
  virtual void OdswiezPasekStatusu();
  virtual void CzyWyjscZSiatki(bool& mozna, TMCustomGrid* siatka, bool naprzod);
  virtual void ZatwierdzEdycje();
  virtual void OdswiezKontrolki();
  virtual void PobiezTekst(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia);
  virtual void OdczytajKontrolke(TWinControl* kontrolka);
  virtual void WywolajWybor(TWinControl* kontrolka, bool& przejdzDalej, bool zCtrl);
  virtual void OdswiezKontrolke(TWinControl* kontrolka);
  virtual void ModyfikujPrzyciski(TMStatusButtonBar* pasek);
  virtual bool ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB);

  // Commits the active control (not a grid) before the focus moves on.
  void ZatwierdzKontrolke();
  // The outermost embedded transfer form between the control and this form, or null.
  TFmBase* ZnajdzFormeKontrolki(TWinControl* kontrolka);
  TWinControl* AktywnaKontrolka();
  void PokazKontrolke(TWinControl* kontrolka);
  bool DialogKey(TShortCut sc) override;

  bool ZmianaWToku = false;

protected:
  // The top-level form holding this one when that is another transfer form, else null.
  TFmBase* FormaNadrzedna() const;
  // Transfer forms embedded directly in this one, hidden ones included, in tab order.
  std::vector<TFmBase*> FormyOsadzone() const;

private:
  void* polaczenie_ = nullptr;  // the focus-change connection
};
