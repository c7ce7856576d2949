// The vouchers and cards breakdowns of a cash-shift settlement, filled from the shift and its
// linked documents.
#include "print/document/core/DmORXWydrukDok.h"

#include <array>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXSzczegoloweFormyPlatnosci.h"

void TDmORXWydrukDok::ZaladujFormyPlatnosciZmiany(int sklepIdZmiany) {
  if (!FSzczegFormyPlatnosci || !FSzczegFormyPlatnosci2 || !DokNastepny(57) || !DokNastepny(58)) return;
  // A slot's id is the one its document was read by: its id within the shop for a copy.
  auto id = [&](TDmORXDokument* d) { return !d ? -1 : sklepIdZmiany >= 0 ? d->GetSklepDokId() : d->GetId(); };
  std::array<int, TORXSzczegoloweFormyPlatnosci::kIleId> ids{};
  ids[0] = sklepIdZmiany;
  ids[1] = id(FDokument);
  for (int k = 2; k < TORXSzczegoloweFormyPlatnosci::kIleId; ++k)
    ids[static_cast<size_t>(k)] = id(DokNastepny(TORXSzczegoloweFormyPlatnosci::kTypyDokumentow[k - 2]));
  FSzczegFormyPlatnosci->ZaladujZDokumentow(true, ids, true);
  FSzczegFormyPlatnosci2->ZaladujZDokumentow(true, ids, true);
}
