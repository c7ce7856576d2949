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
  // One element: `id` comes in as the element to start at (-1: none) and goes out as the
  // chosen one. A window that only marks many offers the same list and takes the first mark.
  virtual bool WybierzJeden(const AnsiString& tytul, const std::vector<TElementListy>& elementy, int& id);
  // The choice of many with a search text that narrows the shown rows: it comes in as the
  // text to start with and goes out as the text the user left. A window without a search
  // field chooses as Wybierz and leaves the text.
  virtual bool WybierzZFiltrem(const AnsiString& tytul, const std::vector<TElementListy>& elementy,
                               TMacSetOfIntegers& zaznaczone, AnsiString& filtr);
};

// Installs the window in force; returns the previous one.
IWyborWielokrotny* UstawWyborWielokrotny(IWyborWielokrotny* wybor);
IWyborWielokrotny* WyborWielokrotny();
