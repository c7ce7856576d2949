// The advances a sale invoice (kind 33) or its correction (kind 34) accounts for, the payment
// split that takes the place of the VAT breakdown, the rates a correction and its second
// document share, and the currency texts of a foreign-currency sale.
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXDokumentWalutowy.h"
#include "platform/suite/ORXElementyDok.h"
#include "platform/suite/ORXFakturyZaliczkowe.h"
#include "platform/suite/ORXPowodyKorekty.h"
#include "platform/suite/ORXRozbicieDok.h"
#include "print/document/core/DmORXWydrukDok.h"

namespace {

// The identity pair of a document: a shop copy by its shop's ids, a local one by (-1, id).
void Identyfikuj(const TDmORXDokument& d, int& sklepId, int& dokId) {
  if (d.GetKopiaZeSklepu()) {
    sklepId = d.GetSklepId();
    dokId = d.GetSklepDokId();
  } else {
    sklepId = -1;
    dokId = d.GetId();
  }
}

// Every rate of `z` gets a row in `do_`, in the order of `z`.
void DodajStawki(const TDmORXRozbicieDok& z, TDmORXRozbicieDok& do_) {
  for (int i = 0; i < z.GetIloscStawek(); ++i) do_.ZnajdzLubDodajStawke(z.GetStawka(i));
}

// The VAT breakdown of a document's currency view.
TDmORXRozbicieDok* RozbicieWidoku(TDmORXDokument& d) {
  return d.GetDokumentWalutowy()->GetDokument()->GetRozbicie();
}

// The payment split's rows in the foreign currency.
TDmORXRozbicieDok* SplitWWalucie(TORXFakturyZaliczkowe& z) {
  return z.GetRozbicieZaplaty()->GetRozbicieDodDok(rddWWalucie, true);
}

// The correction's breakdown after a payment split `przed` took the place of its second
// document's: each rate's split amounts moved by what the correction changed at that rate
// (`po` less `bylo`, the lines after and before), so after less before is the change.
void PoZmianie(const TDmORXRozbicieDok& przed, const TDmORXRozbicieDok& po, const TDmORXRozbicieDok& bylo,
               TDmORXRozbicieDok& wynik) {
  TDmORXRozbicieDok r(przed);
  auto dodaj = [&r](const TDmORXRozbicieDok& z, double znak) {
    for (int i = 0; i < z.GetIloscStawek(); ++i) {
      const int j = r.ZnajdzLubDodajStawke(z.GetStawka(i));
      TDmORXRozbicieDok::Wiersz w = *r.GetWiersz(j);
      const TDmORXRozbicieDok::Wiersz& o = *z.GetWiersz(i);
      w.Netto += znak * o.Netto;
      w.Podatek += znak * o.Podatek;
      w.NettoDet += znak * o.NettoDet;
      w.PodatekDet += znak * o.PodatekDet;
      w.NettoMag += znak * o.NettoMag;
      w.PodatekMag += znak * o.PodatekMag;
      r.UstawWiersz(j, w);
    }
  };
  dodaj(po, 1);
  dodaj(bylo, -1);
  wynik.KopiujRozbicie(r);
}

}  // namespace

void TDmORXWydrukDok::PrzygotujZaliczki() {
  TDmORXDokument& d = *FDokument;
  TORXFakturyZaliczkowe& z = *FFakturyZaliczkowe;
  int s = -1, id = -1;
  if (FTypDok == 33) {
    for (const TDmORXDokument::Powiazany& r : d.GetDokumentyRozliczane())
      if (r.TypDok == 33) {
        z.WczytajDotychczasoweZaliczki(-1, r.DokId, nullptr);
        break;
      }
    if (z.GetIleZaliczek() >= 1 || d.GetFakturaZaliczkowa() != 0) {
      Identyfikuj(d, s, id);
      if (!z.OdczytajRozbicieZaplaty(s, id, false)) z.ObliczRozbicieZaplaty(&d, d.GetDoZaplaty());
      d.GetRozbicie()->KopiujRozbicie(*z.GetRozbicieZaplaty());
      if (d.CzyZainicjowanoDokumentWalutowy()) RozbicieWidoku(d)->KopiujRozbicie(*SplitWWalucie(z));
    }
    if (CzyDokumentSprzedazyWWalucieObcej(&d)) {
      TDmORXDokKursy* kursy = d.GetKursy();
      const int walId = kursy->GetIlosc() > 0 ? kursy->GetWpis(0).WalId : -1;
      FSymbolWaluty = TDmORXWaluta::UstalKodWaluty(wykazy_, walId, -1);
      FKodWaluty = FSymbolWaluty;
    }
    return;
  }
  if (FTypDok != 34 || !FDokumentBiezacy) return;
  TDmORXDokument& drugi = *FDokumentBiezacy;
  const bool zaliczkowa = drugi.GetFakturaZaliczkowa() == 2;
  bool kopiaRozbicia = false;
  if (zaliczkowa) {
    Identyfikuj(drugi, s, id);
    if (!z.OdczytajRozbicieZaplaty(s, id, true)) kopiaRozbicia = true;
  }
  if (FDokumentRozliczajacy) {
    Identyfikuj(*FDokumentRozliczajacy, s, id);
    z.WczytajDotychczasoweZaliczki(s, id, nullptr);
    if (kopiaRozbicia) z.UtworzRozbicieZaplatyDlaKopiiFakturyOryginalnej(s, id);
  }
  if (zaliczkowa && z.CzyJestRozbicieZaplaty()) {
    TDmORXRozbicieDok& rd = *drugi.GetRozbicie();
    TDmORXRozbicieDok& rk = *d.GetRozbicie();
    // Before: what the corrected invoice left to pay by rate; after: that moved by the
    // correction's lines, so the rows' differences add up to what is paid or refunded.
    const TDmORXRozbicieDok bylo(rd);
    PoZmianie(*z.GetRozbicieZaplaty(), TDmORXRozbicieDok(rk), bylo, rk);
    rd.KopiujRozbicie(*z.GetRozbicieZaplaty());
    DodajStawki(rk, rd);
    for (FIndeksStawki = 0; FIndeksStawki < rd.GetIloscStawek(); ++FIndeksStawki)
      rk.ZnajdzLubDodajStawke(rd.GetStawka(FIndeksStawki));
    // The currency views: the second document's takes the split in its currency, the
    // correction's that split moved by the change, then both views get the correction's
    // rates. A view that was never initialised is left alone.
    if (drugi.CzyZainicjowanoDokumentWalutowy()) {
      const TDmORXRozbicieDok byloWWalucie(*RozbicieWidoku(drugi));
      if (d.CzyZainicjowanoDokumentWalutowy())
        PoZmianie(*SplitWWalucie(z), TDmORXRozbicieDok(*RozbicieWidoku(d)), byloWWalucie, *RozbicieWidoku(d));
      RozbicieWidoku(drugi)->KopiujRozbicie(*SplitWWalucie(z));
      for (FIndeksStawki = 0; FIndeksStawki < rk.GetIloscStawek(); ++FIndeksStawki) {
        if (d.CzyZainicjowanoDokumentWalutowy())
          RozbicieWidoku(d)->ZnajdzLubDodajStawke(rk.GetStawka(FIndeksStawki));
        RozbicieWidoku(drugi)->ZnajdzLubDodajStawke(rk.GetStawka(FIndeksStawki));
      }
    }
  }
  if (CzyDokumentSprzedazyWWalucieObcej(&d)) FSymbolWaluty = d.GetTekst(121);
  const AnsiString tekst = TORXPowodyKorekty::GetTekstStawki(FTypDok, d.GetOpcja1(), d.GetOpcja5(), 0, false);
  const AnsiString tekstDrugiego =
      TORXPowodyKorekty::GetTekstStawki(drugi.GetTypDok(), drugi.GetOpcja1(), drugi.GetOpcja5(), 0, false);
  if (tekst != tekstDrugiego) FTekstRozbicia = tekstDrugiego + "/" + tekst;
}
