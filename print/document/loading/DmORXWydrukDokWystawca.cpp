// Who issued the printed document: the issuing shop with its data as they stood on the
// document's day, the company, and the document's own records read from the shop's copies
// or locally.
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXElementyDok.h"
#include "platform/suite/ORXHistoryczneDaneKontrahenta.h"
#include "platform/suite/ORXKontrahent.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/core/DmORXWydrukDok.h"

using Hist = TORXHistoryczneDaneKontrahenta;

// Chooses the issuer and its historical data record, then loads both into k. It also loads them
// into zewn when zewn is given and new.
void TDmORXWydrukDok::UstawHistoryczneDaneWystawcy(TDmORXKontrahent* k, TDmORXKontrahent* zewn,
                                                    const TDmORXDokument& d) {
  int wystawca = -1, daneWyst = -1, sklepDanych = -1;
  if (d.GetKopiaZeSklepu()) {
    wystawca = d.GetSklepId();
    daneWyst = d.GetSklepDaneWystId();
    sklepDanych = wystawca;
  } else {
    daneWyst = d.GetDaneWystId();
  }
  const TPrzelacznikiInstalacji& p = wykazy_->Przelaczniki();
  // Without an issuer from a shop's copy, the issuer is the shop that uses the document's
  // warehouse, when that switch is on. It is -1 when no shop uses it.
  if (wystawca < 0 && p.WystawcaWgMagazynuSklepu) {
    int sklep = -1;
    AnsiString tekst;
    bool flaga = false;
    wystawca = TDmORXKontrahent::CzyMagIdUzywanyPrzezSklep(wykazy_, d.GetMagId(), -1, sklep, tekst, flaga, -1) ? sklep : -1;
  }
  // As a last fallback, the issuer is found by the warehouse, when both that switch and an
  // installation parameter allow it.
  if (wystawca < 0 && p.WystawcaWgMagazynu && wykazy_->Parametr(813, true)->GetAsInteger() != 0)
    wystawca = d.WystawcaDokumentuPoMagId();
  // When the document gives no data id, one is searched by issuer and day. A record found this way
  // is local, so its shop is reset to -1.
  if (daneWyst < 0) {
    // The last moment of the search day.
    TDateTime dzien = Hist::UstalDateDoSzukaniaDanychHistorycznychKontrahenta(d.GetTypDok(), d.GetData(), d.GetDataDod());
    TDateTime koniec(dzien.Val + (86400.0 - 0.001) / 86400.0);
    daneWyst = Hist::WyszukajDaneHistoryczneKontrahenta(wykazy_, wystawca, koniec, 0);
    // The search with last argument 1 runs only when the one with 0 finds nothing.
    if (daneWyst < 0) daneWyst = Hist::WyszukajDaneHistoryczneKontrahenta(wykazy_, wystawca, koniec, 1);
    sklepDanych = -1;
  }
  auto ext = [zewn] { return zewn && zewn->GetNowy(); };
  // With no issuer, k is set for the document's contractor with the chosen data.
  if (wystawca < 0) {
    k->UstawJakDlaSklepu(d.GetKontrId(), daneWyst, -1);
    if (ext()) zewn->UstawJakDlaSklepu(d.GetKontrId(), daneWyst, -1);
  } else {
    k->Czytaj(wystawca);
    if (ext()) zewn->Czytaj(wystawca);
    // A data id of 0 or less leaves the issuer's current data in place.
    if (daneWyst > 0) {
      Hist::UstawWKontrahencieDaneHistoryczne(k, daneWyst, sklepDanych);
      if (ext()) Hist::UstawWKontrahencieDaneHistoryczne(zewn, daneWyst, sklepDanych);
    }
  }
}

void TDmORXWydrukDok::WczytajWystawce() {
  TDmORXDokument& d = *FDokument;
  UstawHistoryczneDaneWystawcy(FSklep.get(), FKontrahentExt.get(), d);
  // The document's bank and account texts replace the issuer's only when they are not blank.
  if (!d.GetTekst(221).Trim().IsEmpty()) FSklep->Bank = d.GetTekst(221);
  if (!d.GetTekst(222).Trim().IsEmpty()) FSklep->Konto = d.GetTekst(222);

  // The company is reset, then set with its historical data for the document's day.
  FFirma->OtworzNowy();
  TDateTime dzien = Hist::UstalDateDoSzukaniaDanychHistorycznychKontrahenta(FTypDok, d.GetData(), d.GetDataDod());
  FFirma->UstawJakDlaSklepu(-1, Hist::WyszukajDaneHistoryczneKontrahenta(wykazy_, -1, dzien), -1);

  // A shop's copy reads each record by the shop's ids. A negative id leaves that record as it was.
  if (d.GetKopiaZeSklepu()) {
    const int sklep = d.GetSklepId();
    if (d.GetSklepUzId() >= 0) FUzytkownik->OdczytajKopieZeSklepu(sklep, d.GetSklepUzId(), false);
    if (d.GetSklepMagId() >= 0) FMagazyn->OdczytajKopieZeSklepu(sklep, d.GetSklepMagId(), false);
    if (d.GetSklepKasaId() >= 0) FKasa->OdczytajKopieZeSklepu(sklep, d.GetSklepKasaId(), false);
    const int kb = d.GetSklepKBId();
    // The bank follows the account. An account missing from the shop's copies leaves both new and
    // empty.
    if (kb >= 0 && TDmORXKontoBankowe::CzySklepKontoBankoweIstnieje(wykazy_, sklep, kb)) {
      FKontoBankowe->OdczytajKopieZeSklepu(sklep, kb, false);
      FBank->OdczytajKopieZeSklepu(sklep, FKontoBankowe->GetSklepBankId(), false);
    } else {
      FKontoBankowe->OtworzNowy();
      FBank->OtworzNowy();
    }
  } else {
    if (d.GetUzId() >= 0) FUzytkownik->Czytaj(d.GetUzId());
    if (d.GetMagId() >= 0) FMagazyn->Czytaj(d.GetMagId());
    if (d.GetKasaId() >= 0) FKasa->Czytaj(d.GetKasaId());
    if (d.GetKBId() >= 0) {
      FKontoBankowe->Czytaj(d.GetKBId());
      // When the account came back new, the bank is read with id -1.
      FBank->Czytaj(FKontoBankowe->GetNowy() ? -1 : FKontoBankowe->GetBankId());
    } else {
      FKontoBankowe->OtworzNowy();
      FBank->OtworzNowy();
    }
  }
}
