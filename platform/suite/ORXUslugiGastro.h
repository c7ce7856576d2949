// TORXUslugiGastro: the gastronomy services of a list kind (UslugaGastro): one service goods
// item per VAT code, in list order. Invoices of a restaurant may print these services in
// place of the dishes and drinks sold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TDmORXWDWykazy;

enum TORXRodzajUslugiGastro { rugPierwsza = 0, rugDruga = 1 };

class TORXUslugiGastro {
public:
  TORXUslugiGastro(TDmORXWDWykazy* wykazy, TORXRodzajUslugiGastro rodzaj) : wykazy_(wykazy), rodzaj_(rodzaj) {}
  // Reads the services of the list kind (the argument asks for active services only; the
  // table keeps no inactive ones).
  void WczytajUslugiGastro(bool);
  int GetIloscUslug() const { return static_cast<int>(uslugi_.size()); }
  int16_t GetStawka(int i) const { return uslugi_.at(static_cast<std::size_t>(i)).Stawka; }
  int GetTowId(int i) const { return uslugi_.at(static_cast<std::size_t>(i)).TowId; }

private:
  struct Usluga {
    int16_t Stawka;
    int TowId;
  };
  TDmORXWDWykazy* wykazy_;
  TORXRodzajUslugiGastro rodzaj_;
  std::vector<Usluga> uslugi_;
};
