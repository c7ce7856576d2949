/*
 * Adds up the voucher or card components of a cash shift from the DokFormaSzczeg rows of up to 31
 * documents. ZaladujZDokumentow walks the id array and maps each slot to an amount column: the
 * settlement to opening, the others by kind through Kwota. It skips absent, unmapped and repeated
 * documents. Each row's amount is added to the component with the same name, and components are
 * created in the order they are first seen. With a shop id, rows come from the shop's copies
 * through SklepDok.
 */
#include "platform/suite/ORXSzczegoloweFormyPlatnosci.h"

#include <algorithm>

#include "platform/suite/ORXZapytanie.h"

// Slot k of the id array (k from 2) holds a document of kind kTypyDokumentow[k - 2]. Kinds 150 to
// 153 have no entry in Kwota, so their slots are always skipped.
const int TORXSzczegoloweFormyPlatnosci::kTypyDokumentow[kIleId - 2] = {
    57,  58,  94,  95,  96,  97,  98,  102, 103, 104, 105, 106, 107, 108, 109,
    110, 145, 147, 148, 149, 150, 151, 152, 153, 154, 155, 157, 158, 154, 155};

namespace {

// The amount a document of a kind adds to: 0 opening ... 7 bank payouts, -1 none.
int Kwota(int typ) {
  struct R {
    int typ, kwota;
  };
  // These column numbers match the getters, from 1 (closing) to 7 (bank payouts); column 0 is left
  // to the settlement in slot 1.
  static const R kRole[] = {{57, 1},  {58, 2},  {94, 3},  {95, 4},  {96, 5},  {97, 6},  {98, 7},  {102, 4},
                            {103, 5}, {104, 4}, {105, 4}, {106, 4}, {107, 4}, {108, 4}, {109, 5}, {110, 4},
                            {145, 5}, {147, 4}, {148, 5}, {149, 5}, {154, 5}, {155, 4}, {157, 4}, {158, 4}};
  for (const R& r : kRole)
    if (r.typ == typ) return r.kwota;
  return -1;
}

}  // namespace

void TORXSzczegoloweFormyPlatnosci::ZaladujZDokumentow(bool wyczysc, const std::array<int, kIleId>& id,
                                                       bool bezZerowych) {
  if (wyczysc) skladniki_.clear();
  const int sklepId = id[0];
  std::vector<int> przeczytane;
  for (int k = 1; k < kIleId; ++k) {
    const int dokId = id[static_cast<size_t>(k)];
    // Slot 3, for example, is kind 58, and its amounts go to column 2 (settled).
    const int kwota = k == 1 ? 0 : Kwota(kTypyDokumentow[k - 2]);
    // The read-once check means that when the repeated 154 and 155 slots name the same document
    // again, it is not counted twice.
    if (dokId < 1 || kwota < 0 || std::find(przeczytane.begin(), przeczytane.end(), dokId) != przeczytane.end())
      continue;
    przeczytane.push_back(dokId);
    auto q = sklepId >= 0
                 ? orxsuite::Otworz(wykazy_,
                                    "select F.Nazwa, F.Kwota from DokFormaSzczeg F join SklepDok S on S.DokId = F.DokId "
                                    "where S.SklepId = ? and S.SklepDokId = ? and F.Rodzaj = ? order by F.Kolejnosc",
                                    {sklepId, dokId, rodzaj_})
                 : orxsuite::Otworz(wykazy_,
                                    "select Nazwa, Kwota from DokFormaSzczeg where DokId = ? and Rodzaj = ? "
                                    "order by Kolejnosc",
                                    {dokId, rodzaj_});
    for (; !q->Eof(); q->Next()) {
      AnsiString nazwa = q->FieldByName("Nazwa")->GetAsString();
      Skladnik* s = nullptr;
      for (Skladnik& x : skladniki_)
        if (x.nazwa == nazwa) s = &x;
      if (!s) {
        skladniki_.emplace_back();
        // The pointer is taken after emplace_back, so the vector's reallocation cannot leave it
        // dangling.
        s = &skladniki_.back();
        s->nazwa = nazwa;
      }
      s->kwoty[kwota] += q->FieldByName("Kwota")->GetAsFloat();
    }
  }
  // Amounts are compared exactly with 0. A component named by the documents but holding only zero
  // amounts is dropped.
  if (bezZerowych)
    skladniki_.erase(std::remove_if(skladniki_.begin(), skladniki_.end(),
                                    [](const Skladnik& s) {
                                      return std::all_of(std::begin(s.kwoty), std::end(s.kwoty),
                                                         [](double v) { return v == 0; });
                                    }),
                     skladniki_.end());
}
