// TFmORXPrintBase: the form base of every print window: dialog keys for the status bar,
// virtual operations that take values over from controls, commit edits and refresh controls
// (passed to the enclosing print form when embedded, or to the embedded print form that holds
// a control), the common change handler and the window placement in the registry.
#pragma once

#include <vector>

#include "platform/vcl/Form.h"

class TMEditor;
class TMStatusButton;
class TMStatusButtonBar;
class TMacListOfIntegers;
class TSpeedButton;

class TFmORXPrintBase : public TForm {
public:
  explicit TFmORXPrintBase(TComponent* owner);

  virtual bool CzyAktywny() { return true; }
  virtual void OdswiezPasekStatusu();
  virtual void ZatwierdzEdycje();
  virtual void OdswiezKontrolki();
  virtual void PobiezTekst(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia);
  virtual void OdczytajKontrolke(TWinControl* kontrolka);
  virtual void WywolajWybor(TWinControl* kontrolka, bool& dalej, bool ctrlEnter);
  virtual void OdswiezKontrolke(TWinControl* kontrolka);
  virtual void ModyfikujPrzyciski(TMStatusButtonBar* pasek);
  virtual bool ObsluzPrzycisk(TMStatusButton* przycisk, bool dozwolone, bool wykonaj);

  // The common change handler of controls (OnChange, OnCloseUp).
  void ZmianaKontrolki(TObject* Sender);
  // The one-cell editor's handlers: the typed text taken over, the texts to edit and to show.
  void MEditorAcceptText(TObject* Sender, int kolumna, int wiersz, const AnsiString& tekst);
  void MEditorGetEditText(TObject* Sender, int kolumna, int wiersz, AnsiString& tekst);
  void MEditorGetText(TObject* Sender, int kolumna, int wiersz, AnsiString& tekst);
  // Binds the three handlers to an editor of the window.
  void PodlaczEditor(TMEditor* editor);

  void PokazKontrolke(TWinControl* kontrolka);
  void PrzejdzDoKontrolki(bool naprzod);
  bool KliknijPrzycisk(TSpeedButton* przycisk);
  TWinControl* AktywnaKontrolka();
  TFmORXPrintBase* ZnajdzFormeOsadzona(TWinControl* kontrolka);

  bool WczytajParametryOkna(const AnsiString& klucz, TMacListOfIntegers* parametry);
  void ZapiszParametryOkna(const AnsiString& klucz, TMacListOfIntegers* parametry);

  bool DialogKey(TShortCut sc) override;

  bool Zajety = false;
  bool Skalowanie = false;

protected:
  // A rejected value: the control refreshed and shown, the busy flag cleared.
  void Odrzuc(TWinControl* kontrolka);
  TFmORXPrintBase* FormaNadrzedna() const;
  std::vector<TFmORXPrintBase*> FormyOsadzone() const;
  // Whether the form's active control is the suite's menu control.
  virtual bool CzyMenuAktywne();
};
