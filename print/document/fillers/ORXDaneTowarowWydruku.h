// TORXDaneTowarowWydruku: goods data the position lines print that the document model does
// not carry on the position: the code for orders, the additional codes, the notes and the
// storage kind. Each table is read once (the notes of one order number until another is
// asked) and then searched in memory by goods id.
#pragma once

#include <map>
#include <vector>

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;
class TORXLogistykaTowarow;

class TORXDaneTowarowWydruku {
public:
  TORXDaneTowarowWydruku(TDmORXWDWykazy* wykazy, TORXLogistykaTowarow* logistyka)
      : wykazy_(wykazy), logistyka_(logistyka) {}

  // The code for orders: the goods item's own code for orders, its main code when it has
  // none, read once per goods item; "" for a goods item that does not exist.
  AnsiString GetKodDlaZamowien(int towId);
  // The additional codes in their order, after the code of the goods item the goods buffer is
  // locked on when `zKodemGlownym`, one per line (`wLiniach`) or separated by ", ", at most
  // `ileMaks` when it is above 0.
  AnsiString GetKodyDodatkowe(int towId, bool zKodemGlownym, bool wLiniach, int ileMaks);
  // The goods item's note of order number 0, trimmed; "" without one.
  AnsiString GetNotatkaTowaru(int towId);
  // The note of order number `nr` (nothing for 0 and below), trimmed.
  AnsiString GetNotatkaTowaruNr(int towId, int nr);
  // The storage kind's name for kind 6 ("0" for a goods item without logistics data).
  AnsiString GetDanaLogistycznaTekst(int towId, int rodzaj);

private:
  using Wiersze = std::vector<std::pair<int, AnsiString>>;  // (TowId, text) ascending
  void Czytaj(const char* sql, int parametr, Wiersze& wiersze);
  static const AnsiString* Znajdz(const Wiersze& w, int towId);

  TDmORXWDWykazy* wykazy_;
  TORXLogistykaTowarow* logistyka_;
  std::map<int, AnsiString> kodyDlaZamowien_;
  bool kodyWczytane_ = false, notatkiWczytane_ = false;
  Wiersze kodyDod_, notatki_, notatkiNr_;
  int nrNotatek_ = -1;
};
