// The purchase invoice (kinds 31, 32): the currency it prints with and the summary document
// that gathers the positions of the receipts it settles, printed in place of the invoice's own.
#include <initializer_list>

#include "platform/brk/DateTools.h"
#include "platform/brk/NumberTools.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXDokumentWalutowy.h"
#include "platform/suite/ORXElementyDok.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "print/document/core/DmORXWydrukDok.h"

namespace {

// Which settled kinds a purchase invoice gathers and which of them are negated.
struct RegulaZbiorczego {
  bool rr;
  int typDok;
  std::initializer_list<int> brane, negowane;
};

// Each pair of rr flag and invoice kind has one row, so the first match decides. For example, a
// non-rr kind-32 invoice takes kinds 2, 4 and 26 and negates 2 and 4, so a kind-26 document keeps
// its sign.
const RegulaZbiorczego kReguly[] = {
    {true, 31, {2, 4, 26}, {4}},
    {true, 32, {2, 4, 26}, {2, 26}},
    {false, 31, {2}, {}},
    {false, 32, {2, 4, 26}, {2, 4}},
};

bool Zawiera(std::initializer_list<int> l, int v) {
  for (int x : l)
    if (x == v) return true;
  return false;
}

double Suma(double a, double b, bool odejmij) {
  return static_cast<double>(TxfTools::Round(static_cast<long double>(a) + (odejmij ? -b : b), 2));
}

// A foreign receipt's currency view keeps its currency data in its positions' texts.
void ZapamietajDaneWalutowe(TDmORXDokument& r) {
  r.InicjujDokumentWalutowy(nullptr, false, false);
  // The currency data are stored only when the currency view did initialise.
  if (r.CzyZainicjowanoDokumentWalutowy()) r.GetDokumentWalutowy()->ZapamietajDaneWalutoweWTekstPozDokOryginalnego();
}

}  // namespace

bool TDmORXWydrukDok::CzyRozliczanyWZbiorczym(bool rr, int typDok, int k, bool& negacja) {
  // negacja is reset first, so it is false whenever the kind is not gathered.
  negacja = false;
  for (const RegulaZbiorczego& r : kReguly)
    if (r.rr == rr && r.typDok == typDok) {
      if (!Zawiera(r.brane, k)) return false;
      negacja = Zawiera(r.negowane, k);
      return true;
    }
  return false;
}

void TDmORXWydrukDok::WczytajFaktureZakupu() {
  if ((FTypDok != 31 && FTypDok != 32) || FCennik) return;
  const bool rr = FDokument->CzyFakturaVatRR(true);
  // RR invoices leave the currency fields as they were.
  if (!rr) WczytajWaluteFakturyZakupu();
  ZbierzDokumentZbiorczy(rr);
}

void TDmORXWydrukDok::WczytajWaluteFakturyZakupu() {
  TDmORXDokument& d = *FDokument;
  FNrDokWaluty = d.GetTekst(276);
  // A foreign invoice takes its rate and rate date from its first rate entry, when there is one,
  // and its code from the document.
  if (CzyDokumentZakupuWWalucieObcej(&d)) {
    const TDmORXDokKursy* kursy = d.GetKursy();
    if (kursy->GetIlosc() > 0) {
      FKurs = kursy->GetWpis(0).Kurs;
      FDataKursu = kursy->GetWpis(0).Data;
    }
    FKodWaluty = d.GetKodWaluty(0);
    FDataDokWaluty = d.GetDataDod();
    // Text 277, when present, replaces that date if it parses with format 13.
    const AnsiString data = d.GetTekst(277);
    if (!data.IsEmpty()) {
      // A date that does not read leaves the additional date.
      try {
        TdtTools t;
        t.FromString(data, 13);
        FDataDokWaluty = t.Value;
      } catch (const std::exception&) {
      }
    }
  } else {
    // Otherwise, the first active following document of kind 39 supplies the rate, date, code and
    // number. With none, the home currency is used at rate 1.
    bool jest = false;
    for (const TDmORXDokument::Powiazany& p : d.GetDokumentyNastepne()) {
      if (p.TypDok != 39 || !p.Aktywny) continue;
      TDmORXDokument w(nullptr, wykazy_);
      w.Czytaj(p.DokId);
      FKurs = w.GetKurs10();
      FDataKursu = w.GetDataPom();
      FKodWaluty = w.GetTekst(18);
      FNrDokWaluty = w.GetNrDok();
      FDataDokWaluty = w.GetDataDod();
      jest = true;
      break;
    }
    if (!jest) {
      FKodWaluty = FWalutaDomSkrot;
      FKurs = 1.0;
    }
  }
  // An empty code leaves the symbol unchanged.
  if (!FKodWaluty.IsEmpty()) FSymbolWaluty = FKodWaluty;
}

void TDmORXWydrukDok::ZbierzDokumentZbiorczy(bool rr) {
  TDmORXDokument& d = *FDokument;
  auto zb = std::make_unique<TDmORXDokument>(nullptr, wykazy_);
  // Kind 31 gathers into an in-memory kind-2 document, and kind 32 into a kind-4 one.
  zb->NowyWPamieci(FTypDok == 31 ? 2 : 4);
  zb->SetCenyZakupuBrutto(d.GetCenyZakupuBrutto());
  zb->SetCenySprzedazyBrutto(d.GetCenySprzedazyBrutto());
  zb->SetParam2(d.GetParam2());
  zb->SetRodzajZakupu(d.GetRodzajZakupu());
  zb->SetTypZakupu(d.GetTypZakupu());
  TDmORXPozycjeDok* pozycje = zb->GetPozycje();
  bool kursySkopiowane = false;
  for (const TDmORXDokument::Powiazany& p : d.GetDokumentyRozliczane()) {
    TDmORXDokument czytany(nullptr, wykazy_);
    czytany.Czytaj(p.DokId);
    TDmORXDokument* r = &czytany;
    // A kind-65 document with an indicated replica is replaced by that replica, including for the
    // kind check below.
    if (r->GetTypDok() == 65 && r->GetReplikaWskazywana()) r = r->GetReplikaWskazywana();
    const int k = r->GetTypDok();
    bool negacja = false;
    if (!CzyRozliczanyWZbiorczym(rr, FTypDok, k, negacja)) continue;
    // Amounts and rates are gathered only for non-RR invoices, while positions are copied for
    // both.
    if (!rr) {
      zb->SetKwota(1, Suma(zb->GetKwota(1), r->GetKwota(1), negacja));
      zb->SetKwota(2, Suma(zb->GetKwota(2), r->GetKwota(2), negacja));
      // Each foreign receipt's rates overwrite the summary's, so the last one wins. Its currency
      // data are stored only when it has no positions or its first position's text 52 is empty.
      if (CzyDokumentZakupuWWalucieObcej(r)) {
        zb->GetKursy()->KopiujKursy(*r->GetKursy());
        kursySkopiowane = true;
        TDmORXPozycjeDok* rp = r->GetPozycje();
        bool pusty = true;
        if (rp->GetIloscPozycji() > 0) {
          rp->SetIndeks(0);
          pusty = rp->GetTekstyPoz(52).IsEmpty();
        }
        if (pusty) {
          ZapamietajDaneWalutowe(*r);
        }
      } else if (k == 4 || k == 26) {
        TDmORXDokument poprzedni(nullptr, wykazy_);
        bool jest = false;
        if (r->GetPoprzedniDokId() >= 0) {
          poprzedni.Czytaj(r->GetPoprzedniDokId());
          jest = true;
        } else if (r->GetKopiaZeSklepu() && r->GetPoprzedniSklepDokId() >= 0) {
          poprzedni.OdczytajKopieZeSklepu(r->GetPoprzedniSklepId(), r->GetPoprzedniSklepDokId(), false);
          jest = true;
        }
        if (jest && CzyDokumentZakupuWWalucieObcej(&poprzedni)) {
          r->GetKursy()->KopiujKursy(*poprzedni.GetKursy());
          zb->GetKursy()->KopiujKursy(*r->GetKursy());
          r->SetRodzajZakupu(poprzedni.GetRodzajZakupu());
          zb->SetRodzajZakupu(poprzedni.GetRodzajZakupu());
          ZapamietajDaneWalutowe(*r);
          kursySkopiowane = true;
        }
      }
    }
    TDmORXPozycjeDok* rp = r->GetPozycje();
    for (int i = 0; i < rp->GetIloscPozycji(); ++i) {
      rp->SetIndeks(i);
      pozycje->Dodaj(rp->GetTowId(), "");
      // Every position is copied, negated when the rule says so.
      pozycje->KopiujBiezacaPozycje(*rp, negacja);
    }
  }
  // For kind 32, the first kind-31 document settling the invoice's previous document becomes
  // FDokumentRozliczajacy.
  if (FTypDok == 32 && d.GetPoprzedniDokId() > 0) {
    TDmORXDokument poprzedni(nullptr, wykazy_);
    poprzedni.Czytaj(d.GetPoprzedniDokId());
    for (const TDmORXDokument::Powiazany& p : poprzedni.GetDokumentyRozliczajace()) {
      if (p.TypDok != 31) continue;
      FDokumentRozliczajacy = std::make_unique<TDmORXDokument>(nullptr, wykazy_);
      FDokumentRozliczajacy->Czytaj(p.DokId);
      break;
    }
  }
  pozycje->Uporzadkuj();
  // An invoice in a foreign currency for receipts in złoty prints its amounts at its own rate.
  if (!rr && !kursySkopiowane && CzyDokumentZakupuWWalucieObcej(&d) && d.GetKursy()->GetIlosc() > 0) {
    zb->GetKursy()->KopiujKursy(*d.GetKursy());
    kursySkopiowane = true;
  }
  // The currency view is set up only when some rates reached the summary.
  if (kursySkopiowane) zb->InicjujDokumentWalutowy(nullptr, false, false);
  zb->WysumujPozycje(false);
  // After summing, amounts 1 and 2 end at zero, and amounts 3 to 16 are the invoice's own.
  zb->SetKwota(1, 0);
  zb->SetKwota(2, 0);
  for (int i = 3; i <= 16; ++i) zb->SetKwota(i, d.GetKwota(i));
  // The summary is owned by dokumentZbiorczy_, and FDokumentZbiorczy only points to it.
  dokumentZbiorczy_ = std::move(zb);
  FDokumentZbiorczy = dokumentZbiorczy_.get();
}
