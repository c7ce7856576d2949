// TDmORXWydrukDok: values of some document kinds that the document model does not hold ready:
// the fee of an interest note and the quantity sums of the positions to print.
#include "platform/brk/NumberTools.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXElementyDok.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "print/document/core/DmORXWydrukDok.h"

void TDmORXWydrukDok::WczytajOplate() {
  if (FTypDok != 141 && FTypDok != 142) return;
  int id = FDokument->GetParam1();
  if (id <= 0) return;
  // A fee that has no row prints empty; an error of the database ends the printout with
  // its reason.
  TDmORXOplata oplata(nullptr, wykazy_);
  // A shop's copy names the shop's own fee.
  if (FDokument->GetKopiaZeSklepu()) oplata.OdczytajKopieZeSklepu(FDokument->GetSklepId(), id, false);
  else oplata.Czytaj(id);
  FOplataNazwa = oplata.GetNazwa();
  FOplataKomentarz = oplata.GetKomentarz();
}

void TDmORXWydrukDok::PoliczIlosci() {
  TDmORXPozycjeDok* poz = GetPozycje();
  for (int i = 0; i < poz->GetIloscPozycji(); ++i) {
    poz->SetIndeks(i);
    double ilosc = poz->GetIloscEfektywna();
    if (ilosc < 0) FIlosc1 += static_cast<double>(TxfTools::Round(-ilosc, 3));
    else FIlosc2 += static_cast<double>(TxfTools::Round(ilosc, 3));
  }
}
