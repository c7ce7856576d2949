/*
 * Turns production plan and customer order status values into display texts through two fixed
 * value/text tables, both read by one linear lookup over a span. A value missing from a table
 * yields an empty text rather than an error.
 */
#include "platform/suite/ORXStatusy.h"

#include <span>
#include <utility>

namespace {

using Wpis = std::pair<int, const char*>;

// The span built from each array carries the array's length, so a table can grow without any
// change to the lookup.
AnsiString Nazwa(std::span<const Wpis> tabela, int v) {
  for (const Wpis& w : tabela)
    if (w.first == v) return AnsiString(w.second);
  // Order status 10 or -1, for example, gives "".
  return AnsiString();
}

const Wpis kStatusyPlanu[] = {{0, "projekt"},   {1, "zatwierdzony"}, {2, "w realizacji"}, {3, "zakończony"},
                              {4, "zamknięty"}, {5, "przesunięty"},  {6, "odrzucony"}};
const Wpis kStatusyZamOdb[] = {{0, "oczekujące"},
                               {1, "odrzucone"},
                               {2, "potwierdzone"},
                               {3, "w realizacji"},
                               {4, "zrealizowane częściowo"},
                               {5, "zrealizowane"},
                               {6, "przeterminowane"},
                               {7, "zrealizowane z nadwyżką"},
                               {8, "niezrealizowane"},
                               {9, "w opracowaniu"}};

}  // namespace

AnsiString NazwaStatusuPlanuProdukcji(int v) { return Nazwa(kStatusyPlanu, v); }

AnsiString NazwaStatusuZamOdb(int v) { return Nazwa(kStatusyZamOdb, v); }
