// How a till document was paid, as the document keeps it for the printouts.
//
// Text 27 of an invoice made from receipts (kind 36): ten whole numbers separated by ";", the
// amounts in hundredths taken at the till: cash, vouchers, cheques, cards, two not printed,
// euro, euro in the home currency, two not printed. Text 27 of a return to a receipt (kind 8):
// ten amounts separated by ";": cheque, card, vouchers, three other forms, cash, euro, euro in
// the home currency, one not printed. Text 33 of a receipt: the loyalty card,
// "discount;card number;level;yyyy-mm-dd". Missing or unreadable fields read as 0 or empty.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

#include <utility>
#include <vector>

class TDmORXDokument;
class TDmORXWDWykazy;

// False when the text holds no field at all.
bool DekodujLicznikiPlatnosciDetNaFakturzeDoPar(int (&liczniki)[10], const AnsiString& tekst);
bool DekodujPlatnosciZwParKas(const AnsiString& tekst, const TDmORXDokument* dokument, double (&kwoty)[10]);

class TDmORXRabatyKasowe {
public:
  static bool Dekoduj(AnsiString& rabat, AnsiString& nrKarty, int& poziom, TDateTime& data, const AnsiString& tekst);
};

// The payment forms of the suite (table FormaPlatnosci), read once.
class TORXFormyPlatnosci {
public:
  explicit TORXFormyPlatnosci(TDmORXWDWykazy* wykazy) : wykazy_(wykazy) {}
  void OdczytajZBazy();
  // The abbreviation of a form, empty for an unknown one.
  AnsiString GetSkroty(int formaId) const;
  int GetIlosc() const { return static_cast<int>(formy_.size()); }

private:
  TDmORXWDWykazy* wykazy_;
  std::vector<std::pair<int, AnsiString>> formy_;
};
