// Percent modifiers of prices as the document printouts print them: a counterparty discount,
// a margin (markup on the purchase price, kind 0, or margin in the sale price, kind 1) and a
// margin of a gross sale price against a net purchase price.
#pragma once

#include <cstdint>

#include "platform/rtl/AnsiString.h"

// The modifier holds a percent: SetWartosc takes it (7.5 for 7.5 %), GetWartosc gives it as a
// fraction (0.075).
class TORXModyfikatorBase {
public:
  virtual ~TORXModyfikatorBase() = default;
  void SetWartosc(double procent) { wartosc_ = procent; }
  double GetWartosc() const { return wartosc_ / 100.0; }
  // The percent with `miejsc` decimals, followed by "%" when `zProcentem`; grouped thousands
  // and a decimal comma with `zFormatem`.
  AnsiString TekstFormatowany(int miejsc, bool zProcentem, bool zFormatem) const;

protected:
  double wartosc_ = 0;
};

class TORXRabatKontrahenta : public TORXModyfikatorBase {
public:
  TORXRabatKontrahenta(bool, bool) {}
  // The discount that takes price `przed` to price `po`; false (value unchanged) when `przed`
  // is 0.
  bool ObliczRabat(double przed, double po, void* = nullptr);
};

class TORXMarza : public TORXModyfikatorBase {
public:
  explicit TORXMarza(int rodzaj) : rodzaj_(rodzaj) {}
  // The margin of sale price `sprzedaz` over purchase price `zakup`; false when its divisor
  // is 0.
  bool ObliczMarze(double zakup, double sprzedaz, void* = nullptr);

private:
  int rodzaj_;
};

class TORXMarzaNB : public TORXModyfikatorBase {
public:
  // The margin in the sale value of a gross sale price at a VAT rate over a net purchase
  // price; false when the net sale price is 0.
  bool ObliczMarze(double zakupNetto, double sprzedazBrutto, int16_t stawka, void* = nullptr);
};
