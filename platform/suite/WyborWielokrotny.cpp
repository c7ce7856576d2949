/*
 * Keeps the one installed chooser in a file-level pointer and builds the default single and
 * filtered choices on top of Wybierz.
 */
#include "platform/suite/WyborWielokrotny.h"

#include <utility>

namespace {
IWyborWielokrotny* g_wybor = nullptr;
}

IWyborWielokrotny* UstawWyborWielokrotny(IWyborWielokrotny* wybor) { return std::exchange(g_wybor, wybor); }
IWyborWielokrotny* WyborWielokrotny() { return g_wybor; }

bool IWyborWielokrotny::WybierzJeden(const AnsiString& tytul, const std::vector<TElementListy>& elementy, int& id) {
  TMacSetOfIntegers zaznaczone(1);
  if (id >= 0) zaznaczone.Add(id);
  // A confirmed choice with nothing marked counts as cancelled; when several are marked, the first
  // value in the set wins.
  if (!Wybierz(tytul, elementy, zaznaczone) || zaznaczone.IsEmpty()) return false;
  id = zaznaczone.GetValues(0);
  return true;
}

bool IWyborWielokrotny::WybierzZFiltrem(const AnsiString& tytul, const std::vector<TElementListy>& elementy,
                                        TMacSetOfIntegers& zaznaczone, AnsiString&) {
  return Wybierz(tytul, elementy, zaznaczone);
}
