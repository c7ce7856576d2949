// TFmORXRapBase: the form every report window and dialog derives from: one keyboard model,
// committing and refreshing edited values through ten virtual operations that forward to
// the enclosing form (upward) or to the embedded form of a control (down and out), and the
// window placement kept in the registry.
#pragma once

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/AnsiString.h"
#include <vector>

#include "platform/vcl/Form.h"

class TSpeedButton;
class TMStatusButton;
class TMStatusButtonBar;
class TMEditor;

class TFmORXRapBase : public TForm {
public:
  explicit TFmORXRapBase(TComponent* owner);
  ~TFmORXRapBase() override;

  // Virtual operations of the family (see the class comment for the forwarding).
  virtual bool CzySkalowac() { return true; }
  virtual void OdswiezPasekStatusu();
  virtual void ZatwierdzEdycje();
  virtual void OdswiezKontrolki();
  virtual void PobiezTekst(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia);
  virtual void OdczytajKontrolke(TWinControl* kontrolka);
  virtual void WywolajWybor(TWinControl* kontrolka, bool& przejdzDalej, bool zCtrl);
  virtual void OdswiezKontrolke(TWinControl* kontrolka);
  virtual void ModyfikujPrzyciski(TMStatusButtonBar* pasek);
  virtual bool ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB);

  // Handlers that derived forms bind to their controls' events.
  void MEditorAcceptText(TObject* Sender, int kolumna, int wiersz, const AnsiString& tekst);
  void MEditorGetEditText(TObject* Sender, int kolumna, int wiersz, AnsiString& tekst);
  void MEditorGetText(TObject* Sender, int kolumna, int wiersz, AnsiString& tekst);
  void ZmianaKontrolki(TObject* Sender);

  void PrzejdzDoKontrolki(bool naprzod);
  // Shows the button pressed for a moment, runs its OnClick and answers whether its Tag
  // says that the chooser behind it was confirmed.
  bool KliknijPrzycisk(TSpeedButton* przycisk);
  void PokazKontrolke(TWinControl* kontrolka);
  // The outermost embedded report form between the control and this form, or null.
  TFmORXRapBase* ZnajdzFormeKontrolki(TWinControl* kontrolka);
  TWinControl* AktywnaKontrolka();

  // Placement (and integer parameters) under HKCU "SOFTWARE\BRELKO\ORXWin\" + klucz.
  void WczytajParametryOkna(const AnsiString& klucz, TMacListOfIntegers* parametry);
  void ZapiszParametryOkna(const AnsiString& klucz, TMacListOfIntegers* parametry);

  void AfterConstruction() override;
  bool DialogKey(TShortCut sc) override;

  bool ZmianaWToku = false;
  bool SkalowanieWToku = false;

protected:
  // The top-level form holding this one when that is another report form, else null.
  TFmORXRapBase* FormaNadrzedna() const;
  // Report forms embedded directly in this one, visible, in tab order.
  std::vector<TFmORXRapBase*> FormyOsadzone() const;
};

