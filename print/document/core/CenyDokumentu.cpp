/*
 * Sorts document kinds into price groups by membership in fixed kind lists, checked in order. Maps
 * the printout's nine price kinds to the model's, raising basis 0 to basis 1 for sale documents.
 */
#include "print/document/core/CenyDokumentu.h"

#include <algorithm>
#include <iterator>

namespace {

const int kSprzedaz[] = {5, 8, 18, 19, 20, 21, 28, 33, 34, 35, 36, 37, 38, 40, 49, 66, 75, 76};
const int kRozchody[] = {6, 7, 80};
const int kRemanenty[] = {14, 16, 17};

template <size_t N>
bool Jest(const int (&t)[N], int v) {
  return std::find(std::begin(t), std::end(t), v) != std::end(t);
}

}  // namespace

int GrupaCenDokumentu(int typDok) {
  if (Jest(kSprzedaz, typDok)) return 1;
  if (Jest(kRozchody, typDok)) return 2;
  if (Jest(kRemanenty, typDok)) return 3;
  return 0;
}

TDmORXPozycjeDok::TORXWKtorejCenie CenaDokumentu(int typDok, int k) {
  // Example: k = 6 for kind 5 gives variant 2 and basis 0, raised to 1, so price kind 7.
  int wariant = k / 3, podstawa = k % 3;
  if (podstawa == 0 && GrupaCenDokumentu(typDok) == 1) podstawa = 1;
  return static_cast<TDmORXPozycjeDok::TORXWKtorejCenie>(wariant * 3 + podstawa);
}
