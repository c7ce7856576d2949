// TDmORXWydrukDok: the print form of the printed document (KodWydruku) and what it prepares
// for the bands: the exchange-rate list of a cash document and the compensation switch.
#include <cmath>

#include "platform/brk/NumberTools.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXNominaly.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/core/KodWydrukuDok.h"
#include "print/document/core/ORXPrintError.h"

namespace {

// Whether a payment form settles by compensation.
bool CzyToKompensata(TDmORXWDWykazy* wykazy, int forma) {
  // Counts the payment forms with this id whose Kompensata column is nonzero; the form settles by
  // compensation when at least one row matches.
  auto q = orxsuite::Otworz(wykazy, "select count(*) as Ile from FormaPlatnosci where FormaId = ? and Kompensata <> 0",
                            {forma});
  return q->FieldByName("Ile")->GetAsInteger() > 0;
}

// Reads the parameter through Parametr(parametr, true); a value that reads as 0, including the
// default given to GetAsIntegerDef, counts as off.
bool Wlaczony(TDmORXWDWykazy* wykazy, int parametr) { return wykazy->Parametr(parametr, true)->GetAsIntegerDef(0) != 0; }

}  // namespace

// When the payer is the contractor itself, or no payer id (below 1) is set, texts 212 and 93 are
// tested, otherwise texts 213 and 162; either one non-blank after trimming is enough.
bool TDmORXWydrukDok::CzySaTekstyKontrahentaRR() {
  const TDmORXDokument& d = *FDokument;
  bool tenSam = d.GetPlatnikId() == d.GetKontrId() || d.GetPlatnikId() < 1;
  return !d.GetTekst(tenSam ? 212 : 213).Trim().IsEmpty() || !d.GetTekst(tenSam ? 93 : 162).Trim().IsEmpty();
}

bool TDmORXWydrukDok::CzyWydrukVatRR02() { return !CzySaTekstyKontrahentaRR(); }

// The steps run in this order: the KSeF acknowledgment returns at once, so parameter 77 is never
// read for it; a price list picks CENDOST or CEN by document kind; every other document gathers
// its features into TCechyKoduWydruku and takes the table's answer. Parameter 77 set to 0 then
// switches merging off for everything that did not return early.
void TDmORXWydrukDok::KodWydruku(int& rodzaj, AnsiString& kod, int& scalanie) {
  TDmORXDokument& d = *FDokument;
  scalanie = scBrak;
  if (d.FWydrukUPO) {
    rodzaj = rwUPO;
    kod = "UPOKSEF";
    return;
  }
  if (FCennik) {
    // A price list without positions cannot print and raises error 4013 before any output
    // parameter is set.
    if (GetPozycje()->GetIloscPozycji() < 1) throw EORXPrintError(4013, AnsiString());
    rodzaj = rwCennik;
    kod = FTypDok == 2 || FTypDok == 3 || FTypDok == 81 || FTypDok == 86 || FTypDok == 87 || FTypDok == 127 ||
                  FTypDok == 128
              ? "CENDOST"
              : "CEN";
  } else {
    // A kind 140 document loads its denominations before the form is chosen.
    if (FTypDok == 140) PrzygotujNominaly();
    TCechyKoduWydruku c;
    c.TypDok = FTypDok;
    c.WalutaObca = CzyDokumentWWalucieObcej(&d);
    c.WalutaZakupu = CzyDokumentZakupuWWalucieObcej(&d);
    c.WalutaSprzedazy = CzyDokumentSprzedazyWWalucieObcej(&d);
    c.ZakupMW = d.GetRodzajMW() == 1;
    c.ObrOpakAutomatyczny = d.GetObrOpakAutomatyczny();
    c.ZPlanuProdukcji = d.GetDokumentZPlanuProdukcji();
    c.Detaliczny = d.FSprzedazDetaliczna;
    c.Wplata = d.GetRodzajPlatnosci() == 0;
    c.InterpretacjaZwrotu = d.GetInterpretacjaZwrotu();
    c.RodzajZakupu = d.GetRodzajZakupu();
    c.ZakupWalutowy = CzyRodzajZakupuWalutowy(c.RodzajZakupu);
    c.RodzajSprzedazy = d.GetRodzajSprzedazy();
    c.ZerowyVAT = d.GetZerowyVAT();
    c.FakturaVatRR = d.CzyFakturaVatRR(true);
    c.FakturaVatRR03 = d.CzyFakturaVatRR(false);
    c.WydrukVatRR02 = c.FakturaVatRR && CzyWydrukVatRR02();
    c.Tekst214 = d.GetTekst(214).Trim().ToIntDef(0);
    c.RodzajKartyPrzewozu = d.GetRodzajKartyPrzewozu();
    c.FormaPlatnosci = d.GetFormaPlatnosci();
    // The query runs only for kind 51 documents, because the kind test comes first in the &&.
    c.FormaKompensaty = FTypDok == 51 && CzyToKompensata(wykazy_, c.FormaPlatnosci);
    c.WalIdPlatnosci = d.GetWalIdPlatnosci();
    c.Parametr735 = FTypDok == 56 && Wlaczony(wykazy_, 735);
    c.Parametr736 = FTypDok == 56 && Wlaczony(wykazy_, 736);
    c.KalkulacjaJakoReceptura = d.GetWydrukKalkulacjiJakoReceptura();
    c.TypPlatnosciBank = d.GetTypPlatnosciBank();
    c.RodzajPlatnosciBank = d.GetRodzajPlatnosciBank();
    c.SplitPayment = d.GetPlatnoscSplitPayment();
    c.TypOperacjiSejfowej = d.GetTypOperacjiSejfowej();
    TKodWydruku k = KodWydrukuDokumentu(c);
    rodzaj = k.Rodzaj;
    // An empty code from the table leaves kod as the caller passed it in, while rodzaj and
    // scalanie are still overwritten.
    if (!k.Kod.IsEmpty()) kod = k.Kod;
    scalanie = k.Scalanie;
    // FKompensata is only ever set here, never cleared.
    if (k.Kompensata) FKompensata = true;
    if (k.ListaKursow) PrzygotujListeKursowKasowego(c.Wplata);
  }
  if (wykazy_->Parametr(77, true)->GetAsIntegerDef(0) == 0) scalanie = scBrak;
}

// A copy from a shop loads the denominations of the shop's document (shop document id and shop
// id), any other document its own id with -1; the currency at index 0 then gives the symbol and
// its denominations.
void TDmORXWydrukDok::PrzygotujNominaly() {
  const TDmORXDokument& d = *FDokument;
  FNominaly = std::make_unique<TORXNominaly>(wykazy_);
  if (d.GetKopiaZeSklepu())
    FNominaly->ZaladujZDokumentu(d.GetSklepDokId(), d.GetSklepId());
  else
    FNominaly->ZaladujZDokumentu(d.GetId(), -1);
  FSymbolWalutyNominalow = FNominaly->GetSymbolWaluty(0);
  FNominalyWaluty = FNominaly->GetNominalyWaluty(FSymbolWalutyNominalow);
}

// The currencies of a cash receipt or payment with their rates; the home-currency row last
// with what the currencies leave of the paid amount. No list when no currency has an amount.
void TDmORXWydrukDok::PrzygotujListeKursowKasowego(bool wplata) {
  TDmORXDokument& d = *FDokument;
  if (!FListaKursow) FListaKursow = std::make_unique<TListaKursow>();
  // A payment takes the paid amount negated. Example: a receipt paid 100.00 with currency amounts
  // summing to 80.50 leaves 19.50 for the home-currency row.
  double zaplacono = wplata ? d.GetZaplacono() : -d.GetZaplacono();
  double suma = 0;
  const TDmORXDokWaluty* waluty = d.GetWaluty();
  for (int i = 0; i < waluty->GetIloscWalut(); ++i) suma += waluty->GetDokKwota(i);
  double roznica = TfTools::Round(zaplacono - suma, 2);
  // Rates are read for the day before the document date. When the list cannot be built it is
  // cleared and freed, so a null FListaKursow means no list is printed.
  if (!PrzygotujListeKursow(wykazy_, FListaKursow.get(), waluty, d.GetKursy(), TDateTime(d.GetData().Val - 1.0), true, 1, roznica,
                            FWalutaDomId, FWalutaDomKod, FWalutaDomTekst3)) {
    CzyscListeKursow(FListaKursow.get());
    FListaKursow.reset();
  }
}
