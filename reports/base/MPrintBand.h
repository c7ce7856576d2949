// TMPrintBand: the report's print band as far as the report base needs it before the print
// engine exists: a name, the condensed-text switch and the placement closure that the base
// registers. The print engine's band replaces it.
#pragma once

#include <functional>

#include "platform/rtl/AnsiString.h"

class TMPrintBand;
using TPlacementEvent = std::function<void(TMPrintBand* pasmo)>;

class TMPrintBand {
public:
  explicit TMPrintBand(void* owner = nullptr) {}
  const AnsiString& GetName() const { return nazwa_; }
  void SetName(const AnsiString& n) { nazwa_ = n; }
  bool GetTextCondensed() const { return condensed_; }
  void SetTextCondensed(bool v) { condensed_ = v; }
  void SetOnPlacement(TPlacementEvent e) { onPlacement_ = std::move(e); }
  const TPlacementEvent& GetOnPlacement() const { return onPlacement_; }
  // Runs the placement closure, as the engine does before it places the band.
  void Placement() {
    if (onPlacement_) onPlacement_(this);
  }

private:
  AnsiString nazwa_;
  bool condensed_ = false;
  TPlacementEvent onPlacement_;
};
