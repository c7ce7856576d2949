#include "platform/suite/ORXRezerwaTowaru.h"

#include <vector>

#include "platform/suite/ORXTekstyWartosci.h"

namespace {

double Liczba(const AnsiString& s) {
  try {
    return s.IsEmpty() ? 0 : s.ToDouble();
  } catch (const std::exception&) {
    return 0;
  }
}

const char* const kSkladowanie[] = {"brak", "na paletach", "na regałach", "w chłodni", "w mroźni", "luzem"};

}  // namespace

bool DekodujRezerwa1(const AnsiString& rezerwa, int& skladowanie, double& ilePaleta, AnsiString& tekst,
                     int& wagaBrutto, double& ileWarstwa) {
  std::vector<AnsiString> p = PolaTekstu(rezerwa);
  bool jest = !p.empty();
  p.resize(5);
  skladowanie = p[0].ToIntDef(0);
  ilePaleta = Liczba(p[1]);
  tekst = p[2];
  wagaBrutto = p[3].ToIntDef(0);
  ileWarstwa = Liczba(p[4]);
  return jest;
}

AnsiString NazwaSkladowaniaTowaru(int skladowanie) {
  return skladowanie >= 0 && skladowanie < static_cast<int>(std::size(kSkladowanie)) ? kSkladowanie[skladowanie] : "";
}
