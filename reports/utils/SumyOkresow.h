// TSumyOkresow: per int key (a VAT-rate code) six running values for each of two periods,
// and their totals. Values: 0 purchase net, 1 purchase tax, 2 purchase gross, 3 sales net,
// 4 sales tax, 5 sales gross; stored value-major, period fastest: index 2 * value + period.
#pragma once

#include <map>

struct SumyOkresowRec {
  SumyOkresowRec() { Czysc(); }
  ~SumyOkresowRec() { Czysc(); }
  void Czysc();
  double Wartosc(int wartosc, int okres) const { return Wartosci[2 * wartosc + okres]; }

  int Klucz;
  double Wartosci[12];
};

class TSumyOkresow {
public:
  TSumyOkresow() { Czysc(); }
  ~TSumyOkresow() { Czysc(); }
  TSumyOkresow(const TSumyOkresow&) = delete;
  TSumyOkresow& operator=(const TSumyOkresow&) = delete;

  void Czysc();
  int GetIlosc() const { return static_cast<int>(Wpisy.size()); }
  // The entry of the key, created with zeros when absent; never null.
  SumyOkresowRec* Znajdz(int klucz);
  // Adds to period okres (0 or 1; any other period is ignored).
  void Dodaj(int klucz, int okres, double zakNetto, double zakPodatek, double sprzNetto, double sprzPodatek);
  // Recomputes the totals; gross totals from each entry's net and tax.
  void Sumuj();
  double Suma(int wartosc, int okres) const { return Sumy[2 * wartosc + okres]; }

  double Sumy[12];
  std::map<int, SumyOkresowRec*> Wpisy;  // ascending key; entries owned
};
