// Goods-choice modes a filter window offers per report kind, and the price levels of stock
// values with their codes.
#pragma once

#include <vector>

#include "reports/filter/FiltrObrMagOpcje.h"

// Modes of the kind (its catalogue row) with those its conditions add.
TWyboryTowarow WyboryRodzaju(int rodzaj, bool artykuly, bool bezGrupowaniaWgMagazynow, bool kalkornUkryty);

struct TPoziomCen {
  enum Warunek { Zawsze, PrawoCenZakupu, BezUkrytegoKalkorn };
  const char* id;
  const char* tekst;
  const char* kod;
  Warunek warunek;
};
// The items of CbCenaIlWart with their codes and the condition each is offered under.
const std::vector<TPoziomCen>& PoziomyCenIlWart();
