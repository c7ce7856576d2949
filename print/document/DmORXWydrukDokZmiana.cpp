// The documents of a cash-shift settlement (kind 56): its following documents by kind, the
// user of its closing document and the currencies the printout lists.
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXElementyDok.h"
#include "print/document/DmORXWydrukDok.h"

namespace {

// Kinds whose currencies follow those of the document and of kinds 57 and 58, in order.
const int kKolejnoscWalut[] = {94, 95, 102, 104, 107, 105, 106, 96, 97, 98, 103, 108, 109,
                               110, 145, 147, 148, 149, 150, 151, 152, 153, 154, 155, 157, 158};

}  // namespace

void TDmORXWydrukDok::WczytajDokumentyZmiany() {
  const bool kopia = FDokument->GetKopiaZeSklepu();
  for (const TDmORXDokument::Powiazany& p : FDokument->GetDokumentyNastepne()) {
    if (!CzyTypZmiany(p.TypDok)) continue;
    TDmORXDokument*& slot = DokNastepny(p.TypDok);
    const size_t i = static_cast<size_t>(&slot - FDokNastepne.data());
    auto d = std::make_unique<TDmORXDokument>(nullptr, wykazy_);
    d->Czytaj(p.DokId);
    if (d->GetNowy()) continue;
    // A shop entry serves a shop copy, a local one a local document.
    if (d->GetKopiaZeSklepu() != kopia) continue;
    FDokNastepneWlasne[i] = std::move(d);
    slot = FDokNastepneWlasne[i].get();
  }
  if (TDmORXDokument* zz = DokNastepny(57)) {
    FUzytkownikDokNastepnego = std::make_unique<TDmORXUzytkownik>(nullptr, wykazy_);
    if (zz->GetKopiaZeSklepu() && zz->GetSklepUzId() >= 0)
      FUzytkownikDokNastepnego->OdczytajKopieZeSklepu(zz->GetSklepId(), zz->GetSklepUzId(), false);
    else if (!zz->GetKopiaZeSklepu() && zz->GetUzId() >= 0)
      FUzytkownikDokNastepnego->Czytaj(zz->GetUzId());
  }
  FWalutyId.Clear();
  FWalutyKursy.Clear();
  DodajWalutyDokumentu(FDokument);
  for (int typ : {57, 58})
    if (TDmORXDokument* d = DokNastepny(typ)) DodajWalutyDokumentu(d);
  for (int typ : kKolejnoscWalut)
    if (TDmORXDokument* d = DokNastepny(typ)) DodajWalutyDokumentu(d);
}
