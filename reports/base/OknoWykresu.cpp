/*
 * Keeps the one registered chart-window factory in a function-local static and opens windows from
 * it. A local guard's destructor frees the window on every exit, including an exception from the
 * chart steps.
 */
#include "reports/base/OknoWykresu.h"

namespace {

TFabrykaOknaWykresu& Fabryka() {
  static TFabrykaOknaWykresu fabryka;
  return fabryka;
}

}  // namespace

void UstawFabrykeOknaWykresu(TFabrykaOknaWykresu fabryka) { Fabryka() = std::move(fabryka); }

void PokazOknoWykresu(IOrxRapChart* raport) {
  if (!Fabryka()) return;
  IOknoWykresu* okno = Fabryka()();
  if (!okno) return;
  struct Zwolnienie {
    IOknoWykresu* okno;
    ~Zwolnienie() { okno->Zwolnij(); }
  } zwolnienie{okno};
  if (okno->InicjujWykres(raport)) {
    okno->WykonajWykres();
    okno->PokazModalnie();
  }
}
