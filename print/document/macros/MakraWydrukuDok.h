// The macro vocabulary of document print layouts as data: one row per name, in the order the
// names are tried after a "%" (a name that begins another stands after it), with the row's
// options and handler. The expander (DmORXWydrukDokMakra.cpp) walks the rows of the name's
// first letter in that order; the first row that handles the text wins.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "print/document/core/DmORXWydrukDok.h"

namespace makra {

// One step of the walk: the source text, the position (on the "%" when a row is tried,
// on the last character consumed when it has handled the macro), the text rebuilt so far
// and the outputs.
struct TKrok {
  TDmORXWydrukDok& m;
  const AnsiString& zrodlo;
  int& poz;
  AnsiString& wynik;
  TWynikMakr& out;
  bool zagniezdzony;
  bool czyFormat = false;  // the Format form of the name matched
};

enum : uint16_t {
  F = 1,              // the name has the Format form
  PoStopie = 2,       // the row stands after the stop for nested texts
  WCenniku = 4,       // band row passed on only in price-list mode (removed outside it)
  Zawsze = 8,         // band row passed on in every mode
  Osobowe = 16,       // band row passed on only when the counterparty's data may print
  Zastepuje = 32,     // the value replaces the text rebuilt so far
  BezDopasowania = 64,  // the handler matches the name itself
  CzytArg = 128,      // band row's argument: the argument reader
  CzytDwa = 256,      // ... the two-expression reader
  CzytFormat = 512,   // ... the field-format reader
};

struct TMakro;
using Obsluga = bool (*)(TKrok&, const TMakro&);
using Wartosc = AnsiString (*)(TDmORXWydrukDok&, bool czyFormat);
using Data = TDateTime (*)(TDmORXWydrukDok&, bool& jest);

struct TMakro {
  const char* nazwa;
  uint16_t opcje;
  Obsluga obsluga;
  Wartosc wartosc = nullptr;
  Data data = nullptr;
  int arg = 0;
  bool TWynikMakr::*flaga = nullptr;
};

// Every row, in the order tried.
const std::vector<TMakro>& Tabela();
// The rows whose name begins with the byte c, in the order tried.
const std::vector<const TMakro*>& Wiersze(unsigned char c);

// Steps `poz` to the next character of `s` into `c`; at the end of the text leaves `poz`
// on the last character and answers false.
inline bool Dalej(const std::string& s, int& poz, char& c) {
  if (++poz >= static_cast<int>(s.size())) {
    poz = static_cast<int>(s.size()) - 1;
    return false;
  }
  c = s[static_cast<size_t>(poz)];
  return true;
}

// Reads from the character after `pozycja` up to the ")" that closes the parenthesis
// opened before it (inner pairs counted); leaves `pozycja` on that ")" and returns what lay
// between. The end of the text first raises EORXPrintError `kod` with the whole text.
std::string DoNawiasu(const AnsiString& tekst, int& pozycja, int kod);

// Handlers shared by the family tables.
bool Dopisz(TKrok& k, const TMakro& w);        // appends (or replaces with) w.wartosc
bool DopiszDate(TKrok& k, const TMakro& w);    // a date text or date part of w.data (w.arg: -1 date, 0-3 part, 4 time)
bool Pasmo(TKrok& k, const TMakro& w);         // a band macro passed on or removed

}  // namespace makra
