// TMapaInt: an int-to-int map with its own walking cursor (the parameter values of a goods
// row: parameter id -> value). Plus three functions on a caller's plain int map, where
// PUSTA_WARTOSC_MAPY stands for "absent" (only returned, never stored).
#pragma once

#include <map>

class TMapaInt {
public:
  TMapaInt() : Kursor(Mapa.end()) {}
  TMapaInt(const TMapaInt&) = delete;
  TMapaInt& operator=(const TMapaInt&) = delete;

  // Empties the map; the cursor is set to the end, so a walk must start with Pierwszy.
  void Czysc();
  void Ustaw(int klucz, int wartosc);
  bool Znajdz(int klucz, int& wartosc) const;
  void Pierwszy();
  // Gives the entry at the cursor and moves on; false at the end.
  bool Nastepny(int& klucz, int& wartosc);
  int GetIlosc() const { return static_cast<int>(Mapa.size()); }

private:
  std::map<int, int> Mapa;
  std::map<int, int>::iterator Kursor;
};

constexpr int PUSTA_WARTOSC_MAPY = -1215752191;

void CzyscMapeInt(std::map<int, int>& mapa);
void UstawWMapieInt(std::map<int, int>& mapa, int klucz, int wartosc);
int PobierzZMapyInt(const std::map<int, int>& mapa, int klucz);
