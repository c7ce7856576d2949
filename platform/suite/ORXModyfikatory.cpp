/*
 * Computes and formats the percent held by the price modifiers. Each Oblicz method stores a
 * percent only when it can be computed; otherwise it returns false and leaves the old value.
 */
#include "platform/suite/ORXModyfikatory.h"

#include "platform/brk/NumberTools.h"
#include "platform/dizod/LkMarzaProc.h"
#include <string>

#include "platform/rtl/Format.h"
#include "platform/suite/ORXWartosci.h"

AnsiString TORXModyfikatorBase::TekstFormatowany(int miejsc, bool zProcentem, bool zFormatem) const {
  // With miejsc 2 the pattern is "0.00": 7.456 rounds to 7.46 and gives "7,46%" with zFormatem and
  // zProcentem.
  std::string wzor = miejsc > 0 ? "0." + std::string(static_cast<size_t>(miejsc), '0') : "0";
  std::string t = FormatFloat(wzor.c_str(), static_cast<double>(TxfTools::Round(wartosc_, miejsc))).str();
  if (zFormatem)
    for (char& c : t)
      if (c == '.') c = ',';
  return AnsiString(zProcentem ? t + "%" : t);
}

bool TORXRabatKontrahenta::ObliczRabat(double przed, double po, void*) {
  if (przed == 0) return false;
  // przed 100 and po 90 give (1 - 0.9) * 100 = 10, a 10 % discount.
  wartosc_ = (1 - po / przed) * 100;
  return true;
}

bool TORXMarza::ObliczMarze(double zakup, double sprzedaz, void*) {
  bool niePoliczono = false;
  // Kind 0 passes tmpOdStu; any other kind passes tmpWStu.
  double v = TLkMarzaProc::WyliczMarze(sprzedaz, zakup, rodzaj_ ? tmpWStu : tmpOdStu, niePoliczono);
  if (niePoliczono) return false;
  wartosc_ = v;
  return true;
}

bool TORXMarzaNB::ObliczMarze(double zakupNetto, double sprzedazBrutto, int16_t stawka, void*) {
  // The gross price is brought to net using the rate as a fraction.
  double netto = sprzedazBrutto / (1 + orx::StawkaJakoUlamek(stawka));
  bool niePoliczono = false;
  double v = TLkMarzaProc::WyliczMarze(netto, zakupNetto, tmpWStu, niePoliczono);
  if (niePoliczono) return false;
  wartosc_ = v;
  return true;
}
