// TORXKwotyDokumentu: the stored amounts of a document that its printout's expressions read
// and the document model does not carry: the retail and warehouse totals, the total, the
// service parts, the free amounts Kwota1 to Kwota16, the options and parameters of the Dok row, and the VAT
// breakdown (RozbicieDok) with one row per rate, in the order of the rates. A column the
// database does not keep reads as 0.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

class TDmORXWDWykazy;

class TORXKwotyDokumentu {
public:
  struct Stawka {
    int Kod = 0;
    double Netto = 0, Podatek = 0, NettoDet = 0, PodatekDet = 0, NettoMag = 0, PodatekMag = 0;
  };

  TORXKwotyDokumentu(TDmORXWDWykazy* wykazy, int dokId);
  // The amounts of a document held in memory (a currency view): its total, free amounts and
  // VAT breakdown, the retail totals summed from the breakdown; no warehouse amounts.
  explicit TORXKwotyDokumentu(class TDmORXDokument& dokument);

  double NettoDet = 0, PodatekDet = 0, NettoMag = 0, PodatekMag = 0, Razem = 0;
  // The service parts: NettoUslugi, PodatekUslugi, and their retail and warehouse forms.
  double NettoUslugi = 0, PodatekUslugi = 0, NettoDetUslugi = 0, PodatekDetUslugi = 0, NettoMagUslugi = 0,
         PodatekMagUslugi = 0;
  std::array<double, 16> Kwoty{};  // Kwota1 .. Kwota16
  std::array<int, 12> Opcje{};     // Opcja1 .. Opcja12
  std::array<int, 6> Parametry{};  // Param1 .. Param6
  std::vector<Stawka> Rozbicie;

  int GetIloscStawek() const { return static_cast<int>(Rozbicie.size()); }
  // The row of index i, null outside the breakdown.
  const Stawka* GetStawka(int i) const {
    return i >= 0 && i < GetIloscStawek() ? &Rozbicie[static_cast<std::size_t>(i)] : nullptr;
  }
};
