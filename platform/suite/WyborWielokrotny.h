// The suite's multi-choice list window as a seam: shows elements with those in `zaznaczone`
// marked and, on confirmation, leaves the marked ids in `zaznaczone` and answers true. The
// program installs its window; tests install a scripted one; with none installed every
// choice is cancelled.
#pragma once

#include <vector>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/AnsiString.h"

// One element of a list module: id, description and the "added, not yet stored" flag.
struct TElementListy {
  int Id = 0;
  AnsiString Opis;
  bool Nowy = false;
};

class IWyborWielokrotny {
public:
  virtual ~IWyborWielokrotny() = default;
  virtual bool Wybierz(const AnsiString& tytul, const std::vector<TElementListy>& elementy,
                       TMacSetOfIntegers& zaznaczone) = 0;
};

// Installs the window in force; returns the previous one.
IWyborWielokrotny* UstawWyborWielokrotny(IWyborWielokrotny* wybor);
IWyborWielokrotny* WyborWielokrotny();
