// TORXLogistykaTowarow: the logistics data of the goods items a printout reads: units in a
// whole pack, weight, width, height and depth. The first value asked loads the columns of
// every goods item with one query, in ascending goods id; later values search the loaded
// rows. A load that fails is not tried again (its values are then 0).
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

class TORXLogistykaTowarow {
public:
  enum TRodzaj {
    ileWCalosci = 0, waga = 1, szerokosc = 2, wysokosc = 3, glebokosc = 4, wagaBrutto = 5, skladowanie = 6,
    naPalecie = 7, naWarstwie = 8
  };

  explicit TORXLogistykaTowarow(TDmORXWDWykazy* wykazy) : wykazy_(wykazy) {}
  // The value of a kind for a goods item; 0 for a goods item that is not loaded and for a
  // kind this data does not hold. Units in a whole pack of 0 or below count as 1; the
  // sizes, kept in thousandths, are given in units rounded to 3 places, never below 0.
  // Gross weight (kept in grams) is given in units rounded to 3; the pallet figure and the
  // layer figure (the second pallet figure for storage kind 1) come from the reserve field.
  double GetDanaLogistyczna(int towId, int rodzaj);
  // The text of a kind: the storage kind's name for kind 6, "" for other kinds, "0" for a
  // goods item that is not loaded.
  AnsiString GetDanaLogistycznaTekst(int towId, int rodzaj);

private:
  struct Wiersz {
    int towId;
    double ileWCalosci;
    int wymiary[4];  // weight, width, height, depth
    int skladowanie, wagaBrutto;
    double ilePaleta, ileWarstwa;
  };
  const Wiersz* Znajdz(int towId);
  void Wczytaj();

  TDmORXWDWykazy* wykazy_;
  bool wczytana_ = false;
  std::vector<Wiersz> wiersze_;
};
