/*
 * Writes amounts, quantities and exchange rates as texts by rounding and formatting them through
 * the number tools, optionally regrouped by Formatuj. Typed texts are read back by stripping
 * blanks and parsing. The field helpers split the semicolon-separated texts the document keeps and
 * read numbers from them.
 */
#include "platform/suite/ORXTekstyWartosci.h"

#include <exception>

#include "platform/brk/NumberTools.h"

namespace {

// "-1234.50" -> "-1 234,50".
AnsiString Formatuj(const AnsiString& s) {
  std::string t = s.str();
  size_t kropka = t.find('.');
  std::string calk = t.substr(0, kropka), ulamek = kropka == std::string::npos ? "" : t.substr(kropka + 1);
  bool minus = !calk.empty() && calk[0] == '-';
  if (minus) calk.erase(0, 1);
  std::string grupy;
  for (size_t i = 0; i < calk.size(); ++i) {
    // A blank goes before each digit whose count of remaining digits is a multiple of 3, so "1234"
    // gets one before the "2": "1 234".
    if (i && (calk.size() - i) % 3 == 0) grupy += ' ';
    grupy += calk[i];
  }
  // The decimal point becomes a comma; a text with no point stays without a decimal part.
  return AnsiString((minus ? "-" : "") + grupy + (ulamek.empty() ? "" : "," + ulamek));
}

}  // namespace

AnsiString TekstKwoty(long double kwota, bool zFormatem) {
  AnsiString s = TxfTools(TxfTools::Round(kwota, 2)).ToString(2, 2);
  return zFormatem ? Formatuj(s) : s;
}

AnsiString TekstIlosci(long double ilosc, int miejsc, bool, bool zFormatem) {
  AnsiString s = miejsc > 0 ? TxfTools(TxfTools::Round(ilosc, miejsc)).ToString(miejsc, miejsc)
                            : TxfTools(TxfTools::Round(ilosc, 3)).ToString(0, 3);
  return zFormatem ? Formatuj(s) : s;
}

AnsiString TekstKursu(long double kurs, bool) { return TxfTools(TxfTools::Round(kurs, 4)).ToString(4, 4); }

double AkceptujTekstKwoty(const AnsiString& tekst) {
  // The shown form is accepted back: blanks between the thousands, a comma or a point.
  const AnsiString przyciety = tekst.Trim();
  std::string s;
  for (char c : przyciety.str())
    if (c != ' ') s += c;
  double v = AnsiString(s).ToDouble();
  return static_cast<double>(TxfTools::Round(v, 2));
}

double AkceptujTekstIlosci(const AnsiString& tekst, int miejsc, bool wymagana) {
  const AnsiString przyciety = tekst.Trim();
  std::string s;
  for (char c : przyciety.str())
    if (c != ' ') s += c == ',' ? '.' : c;
  if (s.empty() && !wymagana) return 0;
  const double v = AnsiString(s).ToDouble();
  return static_cast<double>(TxfTools::Round(v, miejsc));
}

std::vector<AnsiString> PolaTekstu(const AnsiString& tekst) {
  std::vector<AnsiString> w;
  const std::string& s = tekst.str();
  // A blank text gives no fields. Otherwise "a;;b" gives three fields with the middle one empty.
  if (tekst.Trim().IsEmpty()) return w;
  for (size_t od = 0;;) {
    size_t sr = s.find(';', od);
    // A trailing ";" yields a final empty field.
    w.push_back(AnsiString(s.substr(od, sr == std::string::npos ? std::string::npos : sr - od)).Trim());
    if (sr == std::string::npos) break;
    od = sr + 1;
  }
  return w;
}

double LiczbaPola(const AnsiString& pole) {
  try {
    // An empty field gives 0 without parsing.
    return pole.IsEmpty() ? 0 : pole.ToDouble();
  } catch (const std::exception&) {
    return 0;
  }
}
