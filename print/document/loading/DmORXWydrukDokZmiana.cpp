// The documents of a cash-shift settlement (kind 56): its following documents by kind, the
// user of its closing document, the vouchers and cards breakdowns and the currencies the
// printout lists.
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXElementyDok.h"
#include "print/document/core/DmORXWydrukDok.h"

namespace {

// Kinds whose currencies follow those of the document and of kinds 57 and 58, in order.
const int kKolejnoscWalut[] = {94, 95, 102, 104, 107, 105, 106, 96, 97, 98, 103, 108, 109,
                               110, 145, 147, 148, 149, 150, 151, 152, 153, 154, 155, 157, 158};

}  // namespace

void TDmORXWydrukDok::WczytajDokumentyZmiany() {
  const bool kopia = FDokument->GetKopiaZeSklepu();
  int sklepIdZmiany = -1;
  for (const TDmORXDokument::Powiazany& p : FDokument->GetDokumentyNastepne()) {
    // A shop's copy is named by its shop and its id there, a local document by its id.
    const int sklepId = p.SklepId;
    const int dokId = sklepId >= 0 ? p.SklepDokId : p.DokId;
    if (dokId < 0 || !CzyTypZmiany(p.TypDok)) continue;
    if (p.TypDok == 57) sklepIdZmiany = sklepId;
    // A shop entry serves a shop copy, a local one a local document.
    if ((sklepId >= 0) != kopia) continue;
    TDmORXDokument*& slot = DokNastepny(p.TypDok);
    const size_t i = static_cast<size_t>(&slot - FDokNastepne.data());
    FDokNastepneWlasne[i] = std::make_unique<TDmORXDokument>(nullptr, wykazy_);
    slot = FDokNastepneWlasne[i].get();
    if (kopia) slot->OdczytajKopieZeSklepu(sklepId, dokId, false);
    else slot->Czytaj(dokId);
  }
  if (TDmORXDokument* zz = DokNastepny(57)) {
    FUzytkownikDokNastepnego = std::make_unique<TDmORXUzytkownik>(nullptr, wykazy_);
    if (zz->GetKopiaZeSklepu() && zz->GetSklepUzId() >= 0)
      FUzytkownikDokNastepnego->OdczytajKopieZeSklepu(zz->GetSklepId(), zz->GetSklepUzId(), false);
    else if (!zz->GetKopiaZeSklepu() && zz->GetUzId() >= 0)
      FUzytkownikDokNastepnego->Czytaj(zz->GetUzId());
  }
  ZaladujFormyPlatnosciZmiany(sklepIdZmiany);
  FWalutyId.Clear();
  FWalutyKursy.Clear();
  DodajWalutyDokumentu(FDokument);
  for (int typ : {57, 58})
    if (TDmORXDokument* d = DokNastepny(typ)) DodajWalutyDokumentu(d);
  for (int typ : kKolejnoscWalut)
    if (TDmORXDokument* d = DokNastepny(typ)) DodajWalutyDokumentu(d);
}
