/*
 * Splits the goods item's reserve field into its storage kind, pallet and layer figures, gross
 * weight and text, and names the storage kinds.
 */
#include "platform/suite/ORXRezerwaTowaru.h"

#include <vector>

#include "platform/suite/ORXTekstyWartosci.h"

namespace {

const char* const kSkladowanie[] = {"brak", "na paletach", "na regałach", "w chłodni", "w mroźni", "luzem"};

}  // namespace

bool DekodujRezerwa1(const AnsiString& rezerwa, int& skladowanie, double& ilePaleta, AnsiString& tekst,
                     int& wagaBrutto, double& ileWarstwa) {
  std::vector<AnsiString> p = PolaTekstu(rezerwa);
  // The result is false only when PolaTekstu yields no field.
  bool jest = !p.empty();
  // Padding to five fields makes missing trailing fields read as empty, so "2;40" gives kind 2, 40
  // per pallet, and 0 or "" for the rest. Extra fields are ignored.
  p.resize(5);
  skladowanie = p[0].ToIntDef(0);
  ilePaleta = LiczbaPola(p[1]);
  tekst = p[2];
  wagaBrutto = p[3].ToIntDef(0);
  ileWarstwa = LiczbaPola(p[4]);
  return jest;
}

AnsiString NazwaSkladowaniaTowaru(int skladowanie) {
  // Any kind outside the table, negative ones included, gives "".
  return skladowanie >= 0 && skladowanie < static_cast<int>(std::size(kSkladowanie)) ? kSkladowanie[skladowanie] : "";
}
