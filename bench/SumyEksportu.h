// The per-goods quantities an export benchmark compares with its SQL yardstick.
#pragma once

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace bench {

struct Sumy {
  double pocz = 0, przych = 0, rozch = 0;
};
using SumyTowarow = std::map<int, Sumy>;

// Where the aggregate and the export differ (empty when they agree): the export leaves out the
// goods whose received, issued and closing quantities are all 0.
inline std::string Roznica(const SumyTowarow& agregat, const SumyTowarow& eksport) {
  auto zero = [](const Sumy& s) { return s.przych == 0 && s.rozch == 0 && std::fabs(s.pocz + s.przych - s.rozch) < 1e-9; };
  auto rowne = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
  auto opis = [](int towId, const Sumy& a, const Sumy& e) {
    char t[200];
    std::snprintf(t, sizeof t, "goods %d: aggregate %g/%g/%g, export %g/%g/%g", towId, a.pocz, a.przych, a.rozch,
                  e.pocz, e.przych, e.rozch);
    return std::string(t);
  };
  for (const auto& [towId, a] : agregat) {
    auto it = eksport.find(towId);
    const Sumy e = it == eksport.end() ? Sumy{} : it->second;
    if (it == eksport.end() ? !zero(a) : !(rowne(a.pocz, e.pocz) && rowne(a.przych, e.przych) && rowne(a.rozch, e.rozch)))
      return opis(towId, a, e);
  }
  for (const auto& [towId, e] : eksport)
    if (!agregat.count(towId) && !zero(e)) return opis(towId, Sumy{}, e);
  if (eksport.empty()) return "the export gave no rows";
  return {};
}

}  // namespace bench
