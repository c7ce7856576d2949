// Kind-specific values of the printout computed in memory: the V7 type marks of the
// document and the positions a kind-44 document gathers from the documents it settles.
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "print/document/DmORXWydrukDok.h"

void TDmORXWydrukDok::WczytajOznaczenieDowodu() {
  AnsiString o = TDmORXDokument::OznaczeniaTypDokV7(FDokument);
  if (FTypDok == 31 || FTypDok == 32) FOznaczenieDowoduZakupu = o;
  else FOznaczenieDowoduSprzedazy = o;
}

void TDmORXWydrukDok::ZbierzPozycjeRozliczanych() {
  TDmORXPozycjeDok* wlasne = FDokument->GetPozycje();
  for (const TDmORXDokument::Powiazany& r : FDokument->GetDokumentyRozliczane()) {
    TDmORXDokument rozliczany(nullptr, wykazy_);
    rozliczany.Czytaj(r.DokId);
    TDmORXPozycjeDok* p = rozliczany.GetPozycje();
    for (int i = 0; i < p->GetIloscPozycji(); ++i) {
      p->SetIndeks(i);
      const double q = p->GetIloscEfektywna();
      if (wlasne->ZnajdzPierwszaPozycjeZTowarem(p->GetTowId()) >= 0) {
        wlasne->UstawJakPZ(0, wlasne->GetIloscEfektywna() + q, 0, 0);
      } else {
        wlasne->Dodaj(p->GetTowId(), "");
        wlasne->UstawJakPZ(0, q, 0, 0);
      }
    }
  }
}
