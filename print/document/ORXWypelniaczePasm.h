// TORXWypelniaczePasm: the band fillers of a document printout and the questions the band
// preparation asks about the printed document. A filler walks a field's text, copies
// ordinary characters, and at a "%" tries its own macro names in its fixed order (a prefix
// test, the Format variant first where a name has one); the first that matches appends its
// value, a "%" that starts none of them is copied.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/AnsiString.h"

class TDmORXWydrukDok;
class TORXWyrazeniaWydrukuDok;

class TORXWypelniaczePasm;

// A matched macro: the filler, the field's text, the position on the name's last character
// (an action leaves it on the last character it consumed), the text to append, and whether
// the Format form matched.
struct TMakroWPasmie {
  TORXWypelniaczePasm& w;
  const AnsiString& zrodlo;
  int& pozycja;
  std::string& wynik;
  bool format;
};

// One macro of a filler: its name, whether it has the Format form, and its action.
struct TMakroPasma {
  const char* nazwa;
  bool zFormatem;
  void (*akcja)(TMakroWPasmie& m);
};

class TORXWypelniaczePasm {
public:
  TORXWypelniaczePasm(TDmORXWydrukDok* modul, TORXWyrazeniaWydrukuDok* wyrazenia)
      : modul_(modul), wyrazenia_(wyrazenia) {}

  // The page number and the page count of the header and footer bands.
  void WypelnijNaglowekStopke(AnsiString& tekst, const AnsiString& strona, const AnsiString& ileStron);
  // The texts of the copy macros: the text of copy `kopia` is kept, the others dropped.
  void WypelnijKopie(AnsiString& tekst, int kopia);
  // A row of the VAT breakdown: its number `lp`, its rate and its amounts.
  void WypelnijRozbicieVat(AnsiString& tekst, int lp);

  // The band questions.
  bool CzyDrukowacLinie2() const { return true; }
  bool CzyRozliczaDokumentTypu1Lub120() const;
  bool CzyDokumentTypu34Lub37() const;

  AnsiString TekstStawkiKorekty;  // the rate text of a correction's rows of rate code 0

  TDmORXWydrukDok* GetModul() const { return modul_; }
  TORXWyrazeniaWydrukuDok* GetWyrazenia() const { return wyrazenia_; }

  // What the macros of the call being filled read.
  AnsiString Strona, IleStron;
  int Kopia = 0, Lp = 0;

private:
  // The common walk of every filler over `tekst`.
  void Wypelnij(AnsiString& tekst, const std::vector<TMakroPasma>& makra);

  TDmORXWydrukDok* modul_;
  TORXWyrazeniaWydrukuDok* wyrazenia_;
};
