/*
 * Maps a report kind to the set of goods-choice modes it offers, and lists the price levels of the
 * quantity-value choice. WyboryRodzaju builds the set from a fixed group per kind with Z, then
 * adds bits that depend on its flags; PoziomyCenIlWart returns one static table shared by every
 * caller.
 */
#include "reports/turnover/filter/WyboryTowarow.h"

#include <initializer_list>

namespace {
// Sets one bit per listed mode; an empty list gives an empty set.
TWyboryTowarow Z(std::initializer_list<int> tryby) {
  TWyboryTowarow w;
  for (int t : tryby) w.set(static_cast<size_t>(t));
  return w;
}
}  // namespace

TWyboryTowarow WyboryRodzaju(int rodzaj, bool artykuly, bool bezGrupowaniaWgMagazynow, bool kalkornUkryty) {
  TWyboryTowarow w;
  // Only kinds handled by the outer switch can get mode 15.
  bool zArtykulami = true;
  switch (rodzaj) {
    case 0:
    case 17:
      // Kinds 0 and 17 share this base; only 0 adds 5, and both add 17 unless grouping by
      // warehouse is off. E.g. kind 0 with grouping and artykuly gives 0-5, 8-11, 15 and 17.
      w = Z({0, 1, 2, 3, 4, 8, 9, 10, 11});
      if (rodzaj == 0) w.set(5);
      if (!bezGrupowaniaWgMagazynow) w.set(17);
      break;
    case 1:
      w = Z({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 17});
      break;
    case 2: case 3: case 10: case 6: case 8:
      w = Z({0, 1, 2, 3, 4, 5});
      break;
    case 4:
      w = Z({0, 1, 2, 3, 4, 5, 8, 9, 10, 16});
      break;
    case 5:
      w = Z({0, 1, 2, 3, 4, 5, 11});
      break;
    case 9:
      w = Z({0, 1, 2, 3, 4, 5, 11});
      if (!kalkornUkryty) w.set(12);
      break;
    default:
      zArtykulami = false;
      switch (rodzaj) {
        case 18: case 20: case 44:
          w = Z({0, 1, 5});
          break;
        case 19:
          w = Z({0, 1, 5, 7});
          break;
        case 47:
          w = Z({0, 1, 2, 3, 4});
          break;
        case 7: case 12: case 14: case 16: case 22: case 23: case 24: case 26: case 27: case 29: case 30:
        case 31: case 34: case 35: case 36: case 38: case 45: case 57: case 60:
          w = Z({0, 1});
          break;
        // Any other kind gets an empty set, and no mode 15 whatever artykuly says.
        default:
          break;
      }
  }
  if (zArtykulami && artykuly) w.set(15);
  return w;
}

const std::vector<TPoziomCen>& PoziomyCenIlWart() {
  // Built once, on the first call; each entry carries the condition under which its level is
  // offered.
  static const std::vector<TPoziomCen> kPoziomy = {
      {"TFmRapFiCbCenaIlItemsAdd", "ceny detaliczne brutto", "0", TPoziomCen::Zawsze},
      {"TFmRapFiCbCenaIlItemsAdd_00001", "ceny hurtowe", "1", TPoziomCen::Zawsze},
      {"TFmRapFiCbCenaIlItemsAdd_00002", "ceny nocne", "2", TPoziomCen::Zawsze},
      {"TFmRapFiCbCenaIlItemsAdd_00003", "ceny dodatkowe", "3", TPoziomCen::Zawsze},
      {"TFmRapFiCbCenaIlItemsAdd_00004", "ceny ewidencyjne", "4", TPoziomCen::PrawoCenZakupu},
      {"TFmRapFiCbCenaIlItemsAdd_00005", "ceny magazynowe", "5", TPoziomCen::PrawoCenZakupu},
      {"TFmRapFiCbCenaIlItemsAdd_00006", "ceny zakupu FIFO", "6", TPoziomCen::BezUkrytegoKalkorn},
      {"TFmRapFiCbCenaIlItemsAdd_00007", "ceny detaliczne netto", "7", TPoziomCen::Zawsze},
  };
  return kPoziomy;
}
