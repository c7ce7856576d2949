// TDmORXRozbicieDok: the VAT breakdown of a document (RozbicieDok), one row per VAT code in
// code order: net, tax and their retail counterparts. Rows can be added and the whole
// breakdown copied in memory; nothing is written back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TDmORXWDWykazy;

class TDmORXRozbicieDok {
public:
  struct Wiersz {
    int16_t Stawka = 0;
    double Netto = 0, Podatek = 0, NettoDet = 0, PodatekDet = 0;
  };
  void Wczytaj(TDmORXWDWykazy* wykazy, int dokId);
  int GetIloscStawek() const { return static_cast<int>(wiersze_.size()); }
  int16_t GetStawka(int i) const { return W(i).Stawka; }
  double GetNetto(int i) const { return W(i).Netto; }
  double GetPodatek(int i) const { return W(i).Podatek; }
  double GetNettoDet(int i) const { return W(i).NettoDet; }
  double GetPodatekDet(int i) const { return W(i).PodatekDet; }
  // Index of the row of a code, -1 when there is none.
  int IndeksStawki(int16_t stawka) const;
  // Index of the row of a code; a missing code gets a row of zeros at the end.
  int ZnajdzLubDodajStawke(int16_t stawka);
  void KopiujRozbicie(const TDmORXRozbicieDok& inne) { wiersze_ = inne.wiersze_; }
  void Dodaj(const Wiersz& w) { wiersze_.push_back(w); }
  // Replaces row i (raises outside the breakdown).
  void UstawWiersz(int i, const Wiersz& w) { wiersze_.at(static_cast<std::size_t>(i)) = w; }

private:
  const Wiersz& W(int i) const { return wiersze_.at(static_cast<std::size_t>(i)); }
  std::vector<Wiersz> wiersze_;
};
