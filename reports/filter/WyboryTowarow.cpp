/*
 * Combines a kind's catalogue row with installation switches into the goods-choice modes a window
 * offers. It also lists the stock-value price levels with the codes they carry.
 */
#include "reports/filter/WyboryTowarow.h"

#include "reports/filter/names/KatalogRodzajow.h"

TWyboryTowarow WyboryRodzaju(int rodzaj, bool artykuly, bool bezGrupowaniaWgMagazynow, bool kalkornUkryty) {
  const TOpisRodzaju& opis = OpisRodzaju(rodzaj);
  TWyboryTowarow w(opis.Wybory);
  // Example: kind 9 starts from modes 0 to 5 and 11, gains 12 unless kalkorn is hidden and 15 when
  // articles are on. An unknown kind's empty row starts from no modes and adds none.
  if (opis.WyborWgMagazynow && !bezGrupowaniaWgMagazynow) w.set(17);
  if (opis.WyborKalkorn && !kalkornUkryty) w.set(12);
  if (opis.WyborArtykulow && artykuly) w.set(15);
  return w;
}

const std::vector<TPoziomCen>& PoziomyCenIlWart() {
  // Built once, on the first call. Each item carries its code "0" to "7"; items 4 and 5 depend on
  // the purchase-price right, and item 6 on the kalkorn level not being hidden.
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
