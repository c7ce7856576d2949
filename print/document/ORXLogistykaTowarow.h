// TORXLogistykaTowarow: the logistics data of the goods items a printout reads: units in a
// whole pack, weight, width, height and depth. The first value asked loads the columns of
// every goods item with one query, in ascending goods id; later values search the loaded
// rows. A load that fails is not tried again (its values are then 0).
#pragma once

#include <vector>

class TDmORXWDWykazy;

class TORXLogistykaTowarow {
public:
  enum TRodzaj { ileWCalosci = 0, waga = 1, szerokosc = 2, wysokosc = 3, glebokosc = 4 };

  explicit TORXLogistykaTowarow(TDmORXWDWykazy* wykazy) : wykazy_(wykazy) {}
  // The value of a kind for a goods item; 0 for a goods item that is not loaded and for a
  // kind this data does not hold. Units in a whole pack of 0 or below count as 1; the
  // sizes, kept in thousandths, are given in units rounded to 3 places, never below 0.
  double GetDanaLogistyczna(int towId, int rodzaj);

private:
  struct Wiersz {
    int towId;
    double ileWCalosci;
    int wymiary[4];  // weight, width, height, depth
  };
  void Wczytaj();

  TDmORXWDWykazy* wykazy_;
  bool wczytana_ = false;
  std::vector<Wiersz> wiersze_;
};
