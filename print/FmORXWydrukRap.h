// TFmORXWydrukRap: the report print-layout dialog. Pokaz reads the layouts of one report from
// "Raporty/RapDruki.def" (or the current language's copy), offers them in a combo box when
// there is a choice and answers the chosen layout file with its print switches.
//
// A line of the file: report identifier; layout file without ".m5p"; description; "B" to
// print without the preview; "P" portrait or "L" landscape. Fields are separated by ";".
#pragma once

#include "print/FmORXPrintDlgBase.h"

class TORXPanel;
class TORXComboBox;
class TLabel;
class TStringList;
class TORXBazaDanych;

// The caller's print options: exactly one of Pionowo and Poziomo set by the caller.
struct OpcjeWydrukuRap {
  bool ZnacznikB = false;    // print without the preview
  bool Pionowo = false;
  bool Poziomo = false;
  bool SaDefinicje = false;  // some line of the file fits the report
};

class TFmORXWydrukRap : public TFmORXPrintDlgBase {
public:
  explicit TFmORXWydrukRap(TComponent* owner);
  // The chosen layout file name with ".m5p", or empty (no fitting line, or cancelled). The
  // file is looked up in the binaries folder and language of the connection (without one, of
  // the program).
  static AnsiString Pokaz(OpcjeWydrukuRap* opcje, const AnsiString& tytul, const AnsiString& identyfikator,
                          const TORXBazaDanych* baza = nullptr);
  // Reads the lines of the report into lista and their descriptions into the combo box.
  void WczytajDefinicje(const AnsiString& plik, TStringList* lista, const AnsiString& identyfikator);
  bool ObsluzPrzycisk(TMStatusButton* przycisk, bool dozwolone, bool wykonaj) override;

  TORXPanel* PanPlik;
  TLabel* LblPlik;
  TORXComboBox* CbPlik;

  // Called once the dialog is shown modally (tests answer it from here).
  static std::function<void(TFmORXWydrukRap*)> OnPokazany;
};
