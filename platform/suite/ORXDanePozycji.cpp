/*
 * Splits the ';'-separated texts of a document position into typed values for the receipt, EDI and
 * order-generation data. Each decoder splits the text with PolaTekstu, then pads or checks the
 * number of fields. It converts fields with two helpers: one turns an unparsable number into 0 and
 * returns false, and the other accepts only a ten-character year-month-day date.
 */
#include "platform/suite/ORXDanePozycji.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXTekstyWartosci.h"

namespace {

bool Liczba(const AnsiString& s, double& v) {
  try {
    v = s.ToDouble();
    return true;
  } catch (const std::exception&) {
    v = 0;
    return false;
  }
}

TDateTime Data(const AnsiString& s) {
  unsigned short r = 0, m = 0, d = 0;
  TDateTime wynik;
  // A text that is not exactly ten characters, does not hold three numbers, or is not a real
  // calendar date (for example month 13) yields an empty TDateTime.
  if (s.Length() == 10 && sscanf(s.c_str(), "%hu-%hu-%hu", &r, &m, &d) == 3 && TryEncodeDate(r, m, d, wynik)) return wynik;
  return TDateTime();
}

}  // namespace

bool DekodujDanePozycjiPar(const AnsiString& tekst, int& dokId, int& kolejnosc, AnsiString& nrParagonu,
                           TDateTime& dataParagonu, AnsiString& nrSysParagonu, AnsiString& nrFiskParagonu) {
  if (!DekodujDanePozycjiPar(tekst, dokId, kolejnosc)) return false;
  std::vector<AnsiString> p = PolaTekstu(tekst);
  // Padding to six fields lets a text that ends after the order number yield empty strings and a
  // null date instead of indexing past the end.
  p.resize(6);
  nrParagonu = p[2];
  dataParagonu = Data(p[3]);
  nrSysParagonu = p[4];
  nrFiskParagonu = p[5];
  return true;
}

bool DekodujSubsysZEdi(const AnsiString& tekst, AnsiString& tekst1, AnsiString& tekst2, double& wartosc1,
                       double& wartosc2) {
  std::vector<AnsiString> p = PolaTekstu(tekst);
  if (p.empty()) return false;
  // The four fields are padded, so only a blank text fails; bad numbers become 0 without changing
  // the result.
  p.resize(4);
  tekst1 = p[0];
  tekst2 = p[1];
  Liczba(p[2], wartosc1);
  Liczba(p[3], wartosc2);
  return true;
}

bool DekodujDaneZGenZam(const AnsiString& tekst, double (&wartosci)[7], double& iloscProponowana) {
  std::vector<AnsiString> p = PolaTekstu(tekst);
  if (p.size() < 8) return false;
  // Decoding stops at the first field that is not a number, and the values read before it stay in
  // wartosci.
  for (size_t i = 0; i < 7; ++i)
    if (!Liczba(p[i], wartosci[i])) return false;
  return Liczba(p[7], iloscProponowana);
}

int WyliczZapasJakWGenZam(const double (&wartosci)[7], double ilosc) {
  if (wartosci[1] <= 0) return 0;
  // The result is truncated toward zero: a stock of 10 plus a quantity of 5 at 4 a day gives 15/4
  // = 3.75, so 3 days. A daily sale of 0 or below returns 0 before dividing.
  return static_cast<int>(std::trunc((wartosci[0] + ilosc) / wartosci[1]));
}
