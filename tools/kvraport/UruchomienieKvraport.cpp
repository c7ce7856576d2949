#include "tools/kvraport/UruchomienieKvraport.h"

#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/turnover/core/RapObrMag.h"

TSesjaKvraport::TSesjaKvraport(const AnsiString& polaczenie, const AnsiString& uzytkownik) {
  baza_ = std::make_unique<TORXBazaDanych>(4, "kvraport", 0);
  baza_->PolaczBezOkna(polaczenie, uzytkownik, true);
  if (!baza_->GetPolaczenieAktywne())
    throw Exception("Nie połączono się z bazą " + polaczenie + " jako " + uzytkownik);
  wykazy_ = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, baza_.get(), nullptr);
  wykazy_->WczytajKonfiguracje();
  wykazy_->WczytajWszystkieTowaryDoBufora(false, 0);
}

TSesjaKvraport::~TSesjaKvraport() {
  wykazy_.reset();
  if (baza_ && baza_->GetPolaczenieAktywne()) baza_->Odlacz();
}

bool WykonajRaportBezOkien(TDmORXWDWykazy* wykazy, const TRaportKvraport& raport, TMConfig* konfiguracja,
                           const TZapiszLogEvent& log) {
  if (raport.Rodzaj >= 0) return TRapObrMag::WykonajHarmonogram(wykazy, konfiguracja, log, nullptr, raport.Rodzaj);
  return TORXRapSprzedazTowarow::WykonajZHarmonogramu(wykazy, konfiguracja, log, nullptr, -1,
                                                       raport.SprzedazWgMagazynow);
}

bool PokazOknaRaportu(TDmORXWDWykazy* wykazy, const TRaportKvraport& raport, TMConfig* konfiguracja) {
  if (raport.Rodzaj >= 0) return TRapObrMag::WykonajRaportRodzaju(wykazy, raport.Rodzaj, konfiguracja, {});
  return TORXRapSprzedazTowarow::PokazRaport(wykazy, konfiguracja, {}, -1, raport.SprzedazWgMagazynow);
}
