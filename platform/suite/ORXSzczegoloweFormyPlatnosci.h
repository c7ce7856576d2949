// TORXSzczegoloweFormyPlatnosci: the breakdown of a cash shift's money by kind of voucher
// (rodzaj 0) or payment card (rodzaj 1). Each component (a kind, by its name) carries the
// amounts the shift's documents hold of it (DokFormaSzczeg): the opening state on the shift
// settlement itself, the closing (document kind 57), settled (58), collected (94), paid-in
// (95 and the further payments in), paid-out (96 and the further payouts), refund (97) and
// bank payout (98) amounts. Components come in the order in which the documents first name
// them; an absent document contributes nothing.
#pragma once

#include <array>
#include <vector>

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

class TORXSzczegoloweFormyPlatnosci {
public:
  TORXSzczegoloweFormyPlatnosci(TDmORXWDWykazy* wykazy, int rodzaj) : wykazy_(wykazy), rodzaj_(rodzaj) {}

  // The ids ZaladujZDokumentow takes, in this order: the shop whose copies the documents are
  // (below 0: local documents), the shift settlement, one document of each kind of
  // kTypyDokumentow (below 1: absent).
  static constexpr int kIleId = 32;
  static const int kTypyDokumentow[kIleId - 2];
  // Reads the components of the shift's documents: `wyczysc` drops the components held
  // before, else the amounts are added to them. A document counts once, in the first place
  // that names it (kinds 154 and 155 come twice in kTypyDokumentow). Payments in of further
  // kinds (102, 104 to 108, 110, 147, 155, 157, 158) add to the paid-in amounts, payouts of
  // further kinds (103, 109, 145, 148, 149, 154) to the paid-out ones; kinds 150 to 153 carry
  // no voucher or card amounts. `bezZerowych` drops the components whose amounts are all 0.
  void ZaladujZDokumentow(bool wyczysc, const std::array<int, kIleId>& id, bool bezZerowych);

  int GetRodzaj() const { return rodzaj_; }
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

  TDmORXWDWykazy* wykazy_;
  int rodzaj_;
  std::vector<Skladnik> skladniki_;
};
