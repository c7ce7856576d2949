// TSlownikKwotDwupoziomowy: amounts under two int keys, with adding and subtracting of whole
// inner tables.
#pragma once

#include <map>
#include <memory>

#include "platform/rtl/AnsiString.h"

using TMapaKwot = std::map<int, double>;

class TSlownikKwotDwupoziomowy {
public:
  TSlownikKwotDwupoziomowy() = default;
  ~TSlownikKwotDwupoziomowy() { Czysc(); }
  TSlownikKwotDwupoziomowy(const TSlownikKwotDwupoziomowy&) = delete;
  TSlownikKwotDwupoziomowy& operator=(const TSlownikKwotDwupoziomowy&) = delete;

  void Czysc() { mapa_.clear(); }
  // A new entry takes kwota as given; an existing one becomes the sum rounded to 2 places.
  void Dodaj(int klucz1, int klucz2, double kwota);
  // Drops the inner table of klucz1 (nothing when absent).
  void Usun(int klucz1);
  // The amount as FloatToStr writes it, or "" when either key is missing.
  AnsiString GetKwota(int klucz1, int klucz2) const;
  // The inner table of klucz1, or null.
  TMapaKwot* GetKwoty(int klucz1) const;

  // Operations on two inner tables; nothing happens when either is null. Kopiuj empties cel
  // first; Dodaj / Odejmij add / subtract entry by entry without rounding, a key cel lacks
  // entering with the amount (negated when subtracting).
  static void KopiujKwoty(const TMapaKwot* zrodlo, TMapaKwot* cel);
  static void DodajKwoty(TMapaKwot* cel, const TMapaKwot* zrodlo);
  static void OdejmijKwoty(TMapaKwot* cel, const TMapaKwot* zrodlo);

private:
  std::map<int, std::unique_ptr<TMapaKwot>> mapa_;
};
