// FiltrWyroznienRec: the highlight filter of one options text of a report: a value condition
// (two comparisons) and a text condition, each with its column, colour and switch.
// Comparison codes: 0 none, 1 ">", 2 ">=", 3 "<", 4 "<=", 5 "=", 6 "<>".
#pragma once

#include <map>

#include "platform/rtl/AnsiString.h"

struct FiltrWyroznienRec {
  // Both conditions switched on: FCzyTekstLub; otherwise true.
  bool CzyPokazac() const { return (FWyroznijWartosci && FWyroznijTekst) ? FCzyTekstLub : true; }
  AnsiString KluczKolumnyWartosci() const { return KluczKolumny(FKolumnyWartosci, FKolumna); }
  AnsiString KluczKolumnyTekstu() const { return KluczKolumny(FKolumnyTekstu, FKolumnaTekst); }

  double FWartosc1 = 0;
  int FAkcja1 = 0;
  bool FCzyWarunekLub = false;
  bool FCzyTekstLub = true;
  double FWartosc2 = 0;
  int FAkcja2 = 0;
  AnsiString FTekst;
  int FKolumna = -1;
  int FKolumnaTekst = -1;
  int FKolor = 0x00FF00;
  int FKolorTekst = 0xFFFF00;
  bool FWyroznijWartosci = true;
  bool FWyroznijTekst = true;
  AnsiString FKlucz;
  bool FBezUkrywania = false;
  bool TylkoWyroznione = false;
  std::map<int, AnsiString> FKolumnyWartosci;
  std::map<int, AnsiString> FKolumnyTekstu;

private:
  static AnsiString KluczKolumny(const std::map<int, AnsiString>& m, int k) {
    auto it = m.find(k);
    return it == m.end() ? AnsiString() : it->second;
  }
};
