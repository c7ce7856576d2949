// TDmORXRozbicieDok: the VAT breakdown of a document (RozbicieDok), one row per VAT code in
// code order: net, tax and their retail and warehouse counterparts. Rows can be added and
// the whole breakdown copied in memory; nothing is written back. A breakdown may carry
// additional breakdowns of the same rows, by meaning (TORXRozbDodDokZnaczenie).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class TDmORXWDWykazy;

// Meanings of a breakdown's additional breakdowns: rddWWalucie holds the same rows in the
// document's foreign currency.
enum TORXRozbDodDokZnaczenie { rddWWalucie = 4 };

class TDmORXRozbicieDok {
public:
  struct Wiersz {
    int16_t Stawka = 0;
    double Netto = 0, Podatek = 0, NettoDet = 0, PodatekDet = 0, NettoMag = 0, PodatekMag = 0;
  };
  TDmORXRozbicieDok() = default;
  TDmORXRozbicieDok(const TDmORXRozbicieDok& inne) { KopiujRozbicie(inne); }
  TDmORXRozbicieDok& operator=(const TDmORXRozbicieDok& inne) {
    KopiujRozbicie(inne);
    return *this;
  }
  ~TDmORXRozbicieDok();

  void Wczytaj(TDmORXWDWykazy* wykazy, int dokId);
  int GetIloscStawek() const { return static_cast<int>(wiersze_.size()); }
  int16_t GetStawka(int i) const { return W(i).Stawka; }
  double GetNetto(int i) const { return W(i).Netto; }
  double GetPodatek(int i) const { return W(i).Podatek; }
  double GetNettoDet(int i) const { return W(i).NettoDet; }
  double GetPodatekDet(int i) const { return W(i).PodatekDet; }
  double GetNettoMag(int i) const { return W(i).NettoMag; }
  double GetPodatekMag(int i) const { return W(i).PodatekMag; }
  // Row i, null outside the breakdown.
  const Wiersz* GetWiersz(int i) const {
    return i >= 0 && i < GetIloscStawek() ? &wiersze_[static_cast<std::size_t>(i)] : nullptr;
  }
  // Index of the row of a code, -1 when there is none.
  int IndeksStawki(int16_t stawka) const;
  // Index of the row of a code; a missing code gets a row of zeros at the end.
  int ZnajdzLubDodajStawke(int16_t stawka);
  // Makes this breakdown a copy of the other one, its additional breakdowns included.
  void KopiujRozbicie(const TDmORXRozbicieDok& inne);
  void Dodaj(const Wiersz& w) { wiersze_.push_back(w); }
  // Replaces row i (raises outside the breakdown).
  void UstawWiersz(int i, const Wiersz& w) { wiersze_.at(static_cast<std::size_t>(i)) = w; }
  // No rows and no additional breakdowns.
  void Czysc();
  // The additional breakdown of a meaning; a missing one is made empty when `utworz`, else null.
  TDmORXRozbicieDok* GetRozbicieDodDok(TORXRozbDodDokZnaczenie znaczenie, bool utworz);

private:
  const Wiersz& W(int i) const { return wiersze_.at(static_cast<std::size_t>(i)); }
  std::vector<Wiersz> wiersze_;
  std::map<int, std::unique_ptr<TDmORXRozbicieDok>> dodatkowe_;
};
