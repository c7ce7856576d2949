// TORXKwotyDokumentu: the stored amounts of a document that its printout's expressions read
// and the document model does not carry: the retail and warehouse totals, the total, the
// service parts, the free amounts Kwota1 to Kwota16, the options and parameters of the Dok row.
// A column the database does not keep reads as 0. (The VAT breakdown is the document's own,
// TDmORXDokument::GetRozbicie, as the band preparation leaves it.)
#pragma once

#include <array>

class TDmORXWDWykazy;

class TORXKwotyDokumentu {
public:
  TORXKwotyDokumentu(TDmORXWDWykazy* wykazy, int dokId);
  // The amounts of a document held in memory (a currency view): its total and free amounts,
  // the retail totals summed from its breakdown; no warehouse amounts.
  explicit TORXKwotyDokumentu(class TDmORXDokument& dokument);

  double NettoDet = 0, PodatekDet = 0, NettoMag = 0, PodatekMag = 0, Razem = 0;
  // The service parts: NettoUslugi, PodatekUslugi, and their retail and warehouse forms.
  double NettoUslugi = 0, PodatekUslugi = 0, NettoDetUslugi = 0, PodatekDetUslugi = 0, NettoMagUslugi = 0,
         PodatekMagUslugi = 0;
  std::array<double, 16> Kwoty{};  // Kwota1 .. Kwota16
  std::array<int, 12> Opcje{};     // Opcja1 .. Opcja12
  std::array<int, 6> Parametry{};  // Param1 .. Param6
};
