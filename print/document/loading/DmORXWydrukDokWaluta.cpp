// The currency of a purchase printout: a goods receipt in a foreign currency, and a return or
// breakdown of a delivery, which without rates of its own takes those of the receipt it
// follows.
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXElementyDok.h"
#include "print/document/core/DmORXWydrukDok.h"

void TDmORXWydrukDok::WczytajWaluteZakupu() {
  TDmORXDokument& d = *FDokument;
  bool walutowy = false;
  if (FTypDok == 2) {
    walutowy = CzyDokumentZakupuWWalucieObcej(&d);
  } else if (FTypDok == 4 || FTypDok == 26) {
    TDmORXDokKursy* kursy = d.GetKursy();
    if (kursy->GetIlosc() == 0 && d.GetPoprzedniDokId() >= 0) {
      TDmORXDokument poprzedni(nullptr, wykazy_);
      poprzedni.Czytaj(d.GetPoprzedniDokId());
      if (poprzedni.GetKursy()->GetIlosc() > 0) {
        kursy->KopiujKursy(*poprzedni.GetKursy());
        d.SetTekst(111, poprzedni.GetTekst(111));
      }
    }
    walutowy = kursy->GetIlosc() > 0;
  }
  if (!walutowy) return;
  d.InicjujDokumentWalutowy(nullptr, false, false);
  const TDmORXDokKursy* kursy = d.GetKursy();
  if (kursy->GetIlosc() == 0) return;
  const TDmORXDokKursy::Wpis& pierwszy = kursy->GetWpis(0);
  FKodWaluty = TDmORXWaluta::UstalKodWaluty(wykazy_, pierwszy.WalId, -1);
  if (!FKodWaluty.SameText("EUR")) FSymbolWaluty = FKodWaluty;
  FKurs = pierwszy.Kurs;
  FDataKursu = pierwszy.Data;
}
