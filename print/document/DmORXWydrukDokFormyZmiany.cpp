// The vouchers and cards breakdowns of a cash-shift settlement and their macros: one line per
// kind of voucher or card with its name or an amount of the shift.
#include "print/document/DmORXWydrukDok.h"

#include <map>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXSzczegoloweFormyPlatnosci.h"

TORXSzczegoloweFormyPlatnosci* TDmORXWydrukDok::GetRozliczenieFormPlatnosci(int rodzaj) {
  std::shared_ptr<TORXSzczegoloweFormyPlatnosci>& r = FRozliczenieForm[rodzaj ? 1 : 0];
  if (!r) {
    r = std::make_shared<TORXSzczegoloweFormyPlatnosci>(rodzaj ? 1 : 0);
    if (FTypDok == 56 && DokNastepny(57) && DokNastepny(58)) {
      std::map<int, int> dokumenty;
      for (int typ : {57, 58, 94, 95, 96, 97, 98})
        if (TDmORXDokument* d = DokNastepny(typ)) dokumenty[typ] = d->GetId();
      r->ZaladujZDokumentow(wykazy_, FDokument->GetId(), dokumenty);
    }
  }
  return r.get();
}
