// What the printout takes from the documents that follow the printed one: the currency views
// of a foreign-currency sale, a bank payment's account, a transfer's second warehouse, a
// correction's second document with the VAT rates of both (and of their currency views)
// aligned, the numbers of the following documents, the automatic packaging turnover with the
// currency views of its documents, and the exchange rate of the kinds that print one.
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXDokumentWalutowy.h"
#include "platform/suite/ORXElementyDok.h"
#include "platform/suite/ORXListaWalut.h"
#include "platform/suite/ORXRozbicieDok.h"
#include "print/document/core/DmORXWydrukDok.h"

namespace {

// Adds to `do_` every rate of `z` it lacks.
void DodajStawki(TDmORXRozbicieDok& do_, const TDmORXRozbicieDok& z, int& indeks) {
  for (indeks = 0; indeks < z.GetIloscStawek(); ++indeks) do_.ZnajdzLubDodajStawke(z.GetStawka(indeks));
}

// The breakdown of a document's currency view, null without one.
TDmORXRozbicieDok* RozbicieWidoku(TDmORXDokument* d) {
  return d && d->CzyZainicjowanoDokumentWalutowy() ? d->GetDokumentWalutowy()->GetDokument()->GetRozbicie() : nullptr;
}

// The currency view of a document in a foreign currency.
void InicjujWalute(TDmORXDokument* d) {
  if (d && CzyDokumentWWalucieObcej(d)) d->InicjujDokumentWalutowy(nullptr, false, false);
}

}  // namespace

void TDmORXWydrukDok::WczytajDokumentyNastepne() {
  TDmORXDokument& d = *FDokument;
  const auto& nastepne = d.GetDokumentyNastepne();
  if (CzyDokumentSprzedazyWWalucieObcej(&d)) {
    d.InicjujDokumentWalutowy(nullptr, false, false);
    if (FDokumentBiezacy) FDokumentBiezacy->InicjujDokumentWalutowy(nullptr, false, false);
  }
  if (d.GetTypDok() == 121 && d.GetTypPlatnosciBank() == 2 && !nastepne.empty()) {
    TDmORXDokument n(nullptr, wykazy_);
    n.Czytaj(nastepne[0].DokId);
    if (n.GetKBId() >= 0) {
      FKontoBankowe2->Czytaj(n.GetKBId());
      FBank2->Czytaj(FKontoBankowe2->GetNowy() ? -1 : FKontoBankowe2->GetBankId());
    } else {
      FKontoBankowe2->OtworzNowy();
      FBank2->OtworzNowy();
    }
  }
  if (FTypDok == 11 && !nastepne.empty()) {
    size_t i = 0;
    while (i + 1 < nastepne.size() && nastepne[i].TypDok != 12) ++i;
    TDmORXDokument n(nullptr, wykazy_);
    n.Czytaj(nastepne[i].DokId);
    if (n.GetMagId() >= 0 && !n.GetNowy()) FMagazyn2->Czytaj(n.GetMagId());
  }
  if (FTypDok == 34 || FTypDok == 37) {
    for (const TDmORXDokument::Powiazany& p : nastepne) {
      if (p.TypDok != 35 && p.TypDok != 38) continue;
      FDokumentBiezacy = std::make_unique<TDmORXDokument>(nullptr, wykazy_);
      FDokumentBiezacy->Czytaj(p.DokId);
      if (p.Aktywny) break;
    }
    // A correction is stored with its second document (the lines before it): without one
    // there is nothing to print the change against.
    if (!FDokumentBiezacy)
      throw Exception("Nie można wydrukować korekty " + d.GetNrDok() +
                      ": w bazie nie ma jej drugiego dokumentu (pozycji sprzed korekty)");
    // A correction in a foreign currency prints its lines before the correction in that
    // currency too: the second document gets its currency view as the printed one has.
    if (d.CzyZainicjowanoDokumentWalutowy()) FDokumentBiezacy->InicjujDokumentWalutowy(nullptr, false, false);
    TDmORXRozbicieDok* r1 = d.GetRozbicie();
    TDmORXRozbicieDok* r2 = FDokumentBiezacy->GetRozbicie();
    DodajStawki(*r2, *r1, FIndeksStawki);
    DodajStawki(*r1, *r2, FIndeksStawki);
    // The second document's view is there only when something built it.
    if (TDmORXRozbicieDok* w1 = RozbicieWidoku(&d)) {
      TDmORXRozbicieDok* w2 = RozbicieWidoku(FDokumentBiezacy.get());
      for (FIndeksStawki = 0; FIndeksStawki < r1->GetIloscStawek(); ++FIndeksStawki) {
        w1->ZnajdzLubDodajStawke(r1->GetStawka(FIndeksStawki));
        if (w2) w2->ZnajdzLubDodajStawke(r1->GetStawka(FIndeksStawki));
      }
    }
  }
  if (FTypDok == 33 || FTypDok == 34 || FTypDok == 36 || FTypDok == 37) {
    ScalUslugiGastro();
    // The view follows the folded lines (its rows still those of the aligned breakdown).
    if (d.GetUslugiGastro() != 0 && d.CzyZainicjowanoDokumentWalutowy()) d.InicjujDokumentWalutowy(nullptr, true, false);
  }
  if (FTypDok == 27 || FTypDok == 81) {
    AnsiString numery;
    for (const TDmORXDokument::Powiazany& p : nastepne) {
      if (FTypDok == 27 && p.TypDok != 3) continue;
      if (!numery.IsEmpty()) numery += ", ";
      numery += p.NrDok;
    }
    FNumeryDokNastepnych = numery;
  }
  TDmORXDokKursy* kursy = d.GetKursy();
  // Rate 0 of the document's rate list and its date; a document without a rate list keeps
  // the rate it has (the home currency's 1).
  auto pierwszy = [&] {
    if (kursy->GetIlosc() == 0) return;
    FKurs = kursy->GetWpis(0).Kurs;
    FDataKursu = kursy->GetWpis(0).Data;
  };
  if (FTypDok == 33 || FTypDok == 34) {
    pierwszy();
    // A sale's rate of 0 takes the euro's last known rate; what is not repaired stays 0.
    if (FKurs == 0) {
      int walId;
      AnsiString kod, nrTabeli;
      double odwrotny;
      bool jestEuro, naprawiono;
      TDmORXListaWalut::NaprawiajEURO(wykazy_, walId, kod, nrTabeli, FKurs, odwrotny, jestEuro, naprawiono);
    }
  }
  if (!FCennik && (d.GetKopiaZeSklepu() || !d.GetNowy())) d.WczytajAutoObrOpak();
  if (d.CzySaPozycjeAutoObrOpak(true, true))
    for (bool drs : {false, true}) InicjujWalute(d.GetAutoObrOpak(drs));
  const int typ = d.GetTypDok();
  if (typ == 1) InicjujWalute(&d);
  if ((typ == 1 && CzyDokumentWWalucieObcej(&d)) ||
      ((typ == 49 || typ == 40) && CzyDokumentSprzedazyWWalucieObcej(&d)) || typ == 51 || typ == 121 || typ == 43 ||
      typ == 15)
    pierwszy();
}

bool TDmORXWydrukDok::UstawBiezaceAutoObrOpak(bool drs) {
  if (drs && FDokument->CzySaPozycjeAutoObrOpak(false, true)) FAutoObrOpakBiezacy = FDokument->GetAutoObrOpak(true);
  else if (!drs && FDokument->CzySaPozycjeAutoObrOpak(true, false)) FAutoObrOpakBiezacy = FDokument->GetAutoObrOpak(false);
  return false;
}
