// TORXWyrazenieKwot: the amount expressions of a print layout's band fields. Czytaj reads one
// expression into the token table, from the character after the given position up to the ")"
// that closes it; Redukuj computes the table's value once every name has its value.
//
// Operands are decimal numbers ("." or "," as the point), names and the digit of RND. Each
// operand takes one record together with the operator after it. "+" and "-" bind at the level
// base L, "*" and "/" at L + 1, the ";" of MIN, MAX and RND at L - 1; every parenthesis adds 3.
// A unary minus is read as 0 - A at the additive priority. Any fault of the text raises
// EORXPrintError 4006 with the whole text as its extra text.
#pragma once

#include <array>

#include "platform/rtl/AnsiString.h"

struct ElementWyrazenia {
  enum : int { opBrak = 0, opPlus = 1, opMinus = 2, opRazy = 3, opDziel = 4, opMin = 5, opMax = 6, opRnd = 7 };
  double Wartosc = 0;
  AnsiString Nazwa;  // "" for a number, the digit of RND and the zero of a unary minus
  int Operator = opBrak;
  int Priorytet = 0;
};

class TORXWyrazenieKwot {
public:
  static constexpr int kRekordy = 200;
  using Tablica = std::array<ElementWyrazenia, kRekordy>;

  // Reads the expression of `tekst` that starts after `pozycja`; leaves `pozycja` on its
  // closing ")". Characters after it are not read.
  void Czytaj(const AnsiString& tekst, int& pozycja);
  Tablica& GetTablica() { return tablica_; }
  const Tablica& GetTablica() const { return tablica_; }

  // The value of a table; the table is consumed. A division by zero or a value out of the
  // range of a double raises 4006 with `tekst`.
  static double Redukuj(Tablica& tablica, const AnsiString& tekst);

private:
  Tablica tablica_;
};
