// A named child control placed on its parent at the given bounds (the windows build their
// controls in code).
#pragma once

#include "platform/vcl/Control.h"

namespace kvn {

template <class T>
T* Nowa(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, int x, int y, int w, int h) {
  T* c = new T(wlasciciel);
  c->SetName(nazwa);
  c->SetParent(rodzic);
  c->SetBounds(x, y, w, h);
  return c;
}

}  // namespace kvn
