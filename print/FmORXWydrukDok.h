// TFmORXWydrukDok: the document print dialog. Pokaz offers the layouts of a document's
// print-form code ("Dokumenty/DokDruki.def" or its copy in the printout language's folder)
// with the option rows that fit the print kind (price level of a price list, differences of a
// correction, a stock-taking or a receipt, duplicate, simplified KSeF printout, printout
// language, keeping the settings for a serial printout), writes the choices into the printout
// module and answers the chosen layout file. The price-list and differences choices are kept
// per print kind in the registry.
//
// Print kinds: 1 a price list from a document, 2 opening balance and stock-taking, 3 sale
// corrections, 4, 5 and 8 delivery breakdown, order confirmation and goods receipt, 7 the KSeF
// acknowledgment, 0 and 6 every other document.
#pragma once

#include <functional>

#include "platform/brk/MacSetOfIntegers.h"
#include "print/FmORXPrintDlgBase.h"
#include "print/document/core/DefinicjeWydrukowDok.h"

class TORXPanel;
class TORXComboBox;
class TORXEdit;
class TLabel;
class TDmORXWydrukDok;
class OpcjeWydrukuDok;
class TORXBazaDanych;

// The layout values of a definition line, as the dialog hands them to a printout module.
struct TUstawieniaUkladu {
  bool ZnacznikB = false;
  bool UstawOrientacje = false;
  uint8_t Orientacja = 0;  // 0 portrait, 1 landscape; kept when the line sets none
  int Marginesy[4] = {-1, -1, -1, -1};
  int PrzesuniecieX = 0, PrzesuniecieY = 0;
};

// What the consents printout tells the dialog and takes back from it.
class IWydrukZgod {
public:
  virtual ~IWydrukZgod() = default;
  virtual AnsiString TypWydruku() = 0;
  virtual AnsiString TytulWOkna() = 0;
  virtual TUstawieniaUkladu& Uklad() = 0;
};

class TFmORXWydrukDok : public TFmORXPrintDlgBase {
public:
  explicit TFmORXWydrukDok(TComponent* owner);

  // The layout file chosen for the module's document (empty: cancelled). `wariantZbart` is set
  // to 0 when a confirmed layout is no "_ZBART" one. Raises EORXPrintError 4011 and 4012.
  static AnsiString Pokaz(TDmORXWydrukDok* modul, int rodzajWydruku, const AnsiString& kodWydruku, int& wariantZbart,
                          bool tylkoGdyOpcje, bool bezOkna, bool bezOpcjiCennika, AnsiString* jezykWydruku,
                          OpcjeWydrukuDok* opcje);
  // The same window with the layout row alone, for the consents printout; the binaries folder
  // and the language are the connection's (without one, the program's).
  static AnsiString PokazDlaZgod(IWydrukZgod* modul, bool bezOkna, const TORXBazaDanych* baza = nullptr);

  // The stored price-list and differences choices of a print kind (start values kept where
  // nothing fitting is stored), and their storing.
  static void WczytajUstawieniaCennika(const AnsiString& klucz, int rodzajWydruku, int& poziomCennika,
                                       int& tylkoRoznice, int& rozniceRemanentu, int& tylkoNiezerowe);
  static void ZapiszUstawieniaCennika(const AnsiString& klucz, int rodzajWydruku, int poziomCennika,
                                      int tylkoRoznice, int rozniceRemanentu, int tylkoNiezerowe);

  // Reads the layouts of KodWydruku for the language into Definicje and CbPlik (the first one
  // selected).
  void WczytajListeWydrukow(const AnsiString& jezyk);

  void PobiezTekst(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  void OdczytajKontrolke(TWinControl* kontrolka) override;
  void WywolajWybor(TWinControl* kontrolka, bool& dalej, bool ctrlEnter) override;
  void OdswiezKontrolke(TWinControl* kontrolka) override;
  void ModyfikujPrzyciski(TMStatusButtonBar* pasek) override;
  bool ObsluzPrzycisk(TMStatusButton* przycisk, bool dozwolone, bool wykonaj) override;

  // The control whose Enter confirms the window: the first shown of the option rows in a fixed
  // order, else CbPlik.
  TWinControl* KontrolkaZamykajaca();

  TORXPanel *PanJezyk, *PanPlik, *PanDuplikatDokumentu, *PanWydrukUproszczonyKSeF, *PanCennik, *PanRoznice, *PanRem,
      *PanNiezerowe, *PanSeryjnyWydruk;
  TLabel *LblJezyk, *LblPlik, *LblDuplikatDokumentu, *LblWydrukUproszczonyKSeF, *LblPoziomCennika, *LblTylkoRoznice,
      *LblRem, *LblWartoscRoznicy, *LblTylkoNiezerowe, *LblSeryjnyWydruk;
  TORXComboBox *CbJezyk, *CbPlik, *CbDuplikatDokumentu, *CbWydrukUproszczonyKSeF, *CbPoziomCennika, *CbTylkoRoznice,
      *CbRem, *CbTylkoNiezerowe, *CbSeryjnyWydruk;
  TORXEdit* MEdWartoscRoznicy;

  // The layouts offered (lines, descriptions, "_ZBART" indexes, the code and its switches).
  TDefinicjeWydrukowDok Definicje;
  TDmORXWydrukDok* Modul = nullptr;
  AnsiString Jezyk;
  double WartoscRoznicy = 0;

  // Called once the dialog is shown modally (tests answer it from here).
  static std::function<void(TFmORXWydrukDok*)> OnPokazany;

private:
  // The kept line of the CbPlik choice; raises when no layout is left.
  const AnsiString& WybranaLinia() const;
  // Height of the layout row, the shown option rows and the status bar.
  void UstawWysokosc();
  // Shows modally when `pokaz`; answers whether the choice holds.
  bool Zatwierdz(bool pokaz);
  AnsiString binaria_;
};

// The layout values of a definition line: "B" in field 4, "L" or "P" in field 5 (anything
// else keeps `biezaca`'s orientation and clears its switch), the margins and the offsets.
TUstawieniaUkladu UstawieniaUkladu(const AnsiString& linia, const TUstawieniaUkladu& biezace);
