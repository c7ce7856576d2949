// TORXSzczegoloweFormyPlatnosci: the breakdown of a cash shift's money by kind of voucher
// (rodzaj 0) or payment card (rodzaj 1). Each component (a kind, by its name) carries the
// amounts the shift's documents hold of it (DokFormaSzczeg): the opening state on the shift
// settlement itself, the closing (document kind 57), settled (58), collected (94), paid-in
// (95), paid-out (96), refund (97) and bank payout (98) amounts. Components come in the order
// in which the documents first name them; an absent document contributes nothing.
#pragma once

#include <map>
#include <vector>

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

class TORXSzczegoloweFormyPlatnosci {
public:
  explicit TORXSzczegoloweFormyPlatnosci(int rodzaj) : rodzaj_(rodzaj) {}

  // Reads the components from the shift settlement `dokZmiany` and its linked documents by
  // kind (an id below 1: absent).
  void ZaladujZDokumentow(TDmORXWDWykazy* wykazy, int dokZmiany, const std::map<int, int>& dokumentyWgTypu);

  int GetIleSkladnikow() const { return static_cast<int>(skladniki_.size()); }
  const AnsiString& GetNazwa(int i) const { return S(i).nazwa; }
  double GetOtwarcie(int i) const { return S(i).kwoty[0]; }
  double GetZamkniecie(int i) const { return S(i).kwoty[1]; }
  double GetRozliczenie(int i) const { return S(i).kwoty[2]; }
  double GetOdbiory(int i) const { return S(i).kwoty[3]; }
  double GetWplaty(int i) const { return S(i).kwoty[4]; }
  double GetWyplaty(int i) const { return S(i).kwoty[5]; }
  double GetWyplatyZwroty(int i) const { return S(i).kwoty[6]; }
  double GetWyplatyBank(int i) const { return S(i).kwoty[7]; }

private:
  struct Skladnik {
    AnsiString nazwa;
    double kwoty[8] = {};
  };
  const Skladnik& S(int i) const { return skladniki_.at(static_cast<size_t>(i)); }

  int rodzaj_;
  std::vector<Skladnik> skladniki_;
};
