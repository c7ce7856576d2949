// Small value records the reports share: a dated value, an id with a name, a two-text key
// with its order, and a holder of two ordered key sets.
#pragma once

#include <set>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

struct TWartoscDatowana {
  AnsiString TekstWartosci;
  double WartoscGlowna = 1.0;
  TDateTime DataWartosci;
  double WartoscDodatkowa = 0;

  TWartoscDatowana() = default;
  TWartoscDatowana(const AnsiString& tekst, double wartoscGlowna, TDateTime data, double wartoscDodatkowa = 0)
      : TekstWartosci(tekst), WartoscGlowna(wartoscGlowna), DataWartosci(data), WartoscDodatkowa(wartoscDodatkowa) {}
};

struct TParaIdNazwa {
  int IdPary = -1;
  AnsiString NazwaPary;

  TParaIdNazwa() = default;
  TParaIdNazwa(int id, const AnsiString& nazwa) : IdPary(id), NazwaPary(nazwa) {}
};

// By id, then by name.
bool operator<(const TParaIdNazwa& a, const TParaIdNazwa& b);

struct TKluczTekstowy {
  bool Flaga1 = false;
  bool Flaga2 = false;
  AnsiString Tekst1;
  AnsiString Tekst2;
  int Numer1 = 999;
  int Numer2 = 999;

  TKluczTekstowy() = default;
  TKluczTekstowy(const AnsiString& tekst1, const AnsiString& tekst2, bool flaga1, bool flaga2, int numer1 = 999,
                 int numer2 = 999)
      : Flaga1(flaga1), Flaga2(flaga2), Tekst1(tekst1), Tekst2(tekst2), Numer1(numer1), Numer2(numer2) {}
};

// Tekst1, Tekst2, Numer1, Numer2 (smaller first), then Flaga1 and Flaga2 (set flags first).
bool operator<(const TKluczTekstowy& a, const TKluczTekstowy& b);

// Two ordered key sets, built empty.
struct TDwaZbioryKluczy {
  std::set<TKluczTekstowy> Zbior1;
  std::set<TKluczTekstowy> Zbior2;
};
