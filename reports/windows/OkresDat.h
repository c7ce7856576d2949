// TOkresDat: one date period of a period list, as whole day numbers (first and last day;
// -1: not given). A period list owns its periods.
#pragma once

#include <deque>
#include <memory>

struct TOkresDat {
  TOkresDat() = default;
  TOkresDat(int od, int do_) : Od(od), Do(do_) {}
  int Od = -1;
  int Do = -1;
};

using TListaOkresowDat = std::deque<std::unique_ptr<TOkresDat>>;
