// The names, captions and percent change of the columns that compare a second period.
#include <cmath>

#include "platform/brk/MLgTools.h"
#include "platform/brk/NumberTools.h"
#include "reports/base/OrxRapBase.h"

namespace {

// Indexed by the period kind, 0 to 4: key suffix, text id of the caption prefix, and its default
// text. Kind 0 has no prefix, and kinds 0 and 4 have no suffix.
const struct {
  const char* Przyrostek;
  const char* IdPrefiksu;
  const char* Prefiks;
} kRodzajeOkresu[] = {
    {"", nullptr, ""},
    {"Okr2", "getPrefix", "Okr. 2: "},
    {"ZmOkr2", "getPrefix_00001", "Zm.: "},
    {"ZmPOkr2", "getPrefix_00002", "Zm. %:"},
    {"", "getPrefix_00003", "Dwa okr.: "},
};
constexpr int kIleRodzajow = sizeof(kRodzajeOkresu) / sizeof(kRodzajeOkresu[0]);

}  // namespace

// Out-of-range kinds answer an empty suffix.
AnsiString TOrxRapBase::getKluczOkresu2(int rodzaj) {
  return rodzaj >= 0 && rodzaj < kIleRodzajow ? AnsiString(kRodzajeOkresu[rodzaj].Przyrostek) : AnsiString();
}

AnsiString TOrxRapBase::getPrefix(int rodzaj) {
  if (rodzaj < 0 || rodzaj >= kIleRodzajow || !kRodzajeOkresu[rodzaj].IdPrefiksu) return AnsiString();
  return TMLgTools::GetString("OrxRap_rapbase", kRodzajeOkresu[rodzaj].IdPrefiksu, 0, kRodzajeOkresu[rodzaj].Prefiks);
}

// Gives the change from b to a in percent, rounded to two places; a = 150, b = 120 gives 25. A
// base below 0.0001 in size gives 0 when a is also that small, and 100 otherwise.
double TOrxRapBase::ZmianaProcentowa(double a, double b) {
  if (std::abs(b) < 0.0001) return std::abs(a) < 0.0001 ? 0 : 100;
  return TfTools::Round((a - b) / b * 100, 2);
}
