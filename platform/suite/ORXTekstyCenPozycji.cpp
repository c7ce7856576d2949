/*
 * Decodes the prices and amounts that position texts keep: semicolon-separated number lists and
 * single numbers, each parsed by the number tools.
 */
#include <string>

#include "platform/brk/NumberTools.h"
#include "platform/suite/ORXPozycjeDok.h"

int TDmORXPozycjeDok::DekodujCeny(const AnsiString& tekst, double* ceny, int ile) {
  // The slots are zeroed first, so fields missing from the text read as 0.
  for (int i = 0; i < ile; ++i) ceny[i] = 0;
  const std::string t = tekst.str();
  int n = 0;
  size_t od = 0;
  // "1.5;2" with ile 5 fills 1.5 and 2, returns 2 and leaves three zeros.
  while (n < ile && od <= t.size() && !t.empty()) {
    size_t koniec = t.find(';', od);
    if (koniec == std::string::npos) koniec = t.size();
    ceny[n++] = static_cast<double>(TxfTools().FromString(AnsiString(t.substr(od, koniec - od)), 10, true).Value);
    od = koniec + 1;
  }
  return n;
}

bool TDmORXPozycjeDok::DekodujKwoteZTekstuPoz(double& kwota, const AnsiString& tekst) {
  kwota = 0;
  if (tekst.Trim().IsEmpty()) return false;
  try {
    // Any parse exception leaves kwota at 0 and returns false.
    kwota = static_cast<double>(TxfTools().FromString(tekst).Value);
    return true;
  } catch (...) {
    return false;
  }
}

bool TDmORXPozycjeDok::DekodujCenySprzedazyPrzedZmiana(const AnsiString& tekst, int16_t& stawka, double& c1,
                                                        double& c2, double& c3, double& c4) {
  double c[5];
  const int n = DekodujCeny(tekst, c, 5);
  c1 = c[0], c2 = c[1], c3 = c[2], c4 = c[3];
  // The fifth field is the rate code, cut to int16_t; when the text is shorter, it stays 0.
  stawka = static_cast<int16_t>(c[4]);
  // One field read is enough for true, even when the rate field is missing.
  return n > 0;
}
