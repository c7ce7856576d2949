// A report dialog that lives for one call: made with its AfterConstruction and freed (Free)
// when the call ends, also by an exception.
#pragma once

#include <memory>
#include <utility>

#include "platform/vcl/Component.h"

struct TZwolnijOkno {
  void operator()(TComponent* c) const { c->Free(); }
};

template <class T>
using TOknoDialogu = std::unique_ptr<T, TZwolnijOkno>;

template <class T, class... A>
TOknoDialogu<T> UtworzDialog(A&&... args) {
  return TOknoDialogu<T>(vcl::Create<T>(std::forward<A>(args)...));
}
