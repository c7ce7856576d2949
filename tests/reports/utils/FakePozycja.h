// A document position with fixed values that records the price kinds asked for.
#pragma once

#include <vector>

#include "reports/utils/PozycjaDokumentu.h"

struct FakePozycja : IPozycjaDokumentu {
  double efektywna = 0, plus = 0, minus = 0;
  double poRabacie = 0, det = 0, mag = 0, jakWpisano = 0;
  int poziomCen = 0, stawka = 0;
  mutable std::vector<int> rodzaje;  // price kinds asked of NettoIPodatek

  double GetIloscEfektywna() const override { return efektywna; }
  double GetIloscPlus() const override { return plus; }
  double GetIloscMinus() const override { return minus; }
  double GetCenaPoRabacie() const override { return poRabacie; }
  double GetCenaDet() const override { return det; }
  double GetCenaMag() const override { return mag; }
  int GetPoziomCen() const override { return poziomCen; }
  int GetStawka() const override { return stawka; }
  double GetWartoscJakWpisano() const override { return jakWpisano; }
  // Net = 100 x kind + 1, tax = kind + 0.5: tells the kinds apart in the results.
  void NettoIPodatek(int rodzaj, double& netto, double& podatek) const override {
    rodzaje.push_back(rodzaj);
    netto = 100.0 * rodzaj + 1;
    podatek = rodzaj + 0.5;
  }
};
