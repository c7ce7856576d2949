// The suite's modal progress window as the report code uses it: Pokaz runs a closure under the
// window and answers whether it completed (false: cancelled). Without the window's layer in
// the build the closure runs directly with no window.
#pragma once

#include <functional>

class TFmORXProgress;
class TDmORXWDWykazy;

namespace kvrap {
using TPracaPostepu = std::function<void(TFmORXProgress*)>;
bool PokazPostep(TDmORXWDWykazy* wykazy, const TPracaPostepu& praca, bool przerywalny, int maks, bool opcja);
}  // namespace kvrap
