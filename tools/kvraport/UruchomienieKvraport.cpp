/*
 * Opens kvraport's database connection with its lists module and hands a chosen report to one of
 * three entries: the scheduled run, the windows, or a description of its filter options. A report
 * with a turnover kind (Rodzaj >= 0) goes to TRapObrMag; the goods-sales report goes to
 * TORXRapSprzedazTowarow, with SprzedazWgMagazynow choosing its variant. The session must outlive
 * every call that uses its Wykazy().
 */
#include "tools/kvraport/UruchomienieKvraport.h"

#include "platform/brk/MConfig.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/vcl/Component.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/filter/OpcjePlikuParametrow.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/turnover/core/RapObrMag.h"

TSesjaKvraport::TSesjaKvraport(const AnsiString& polaczenie, const AnsiString& uzytkownik) {
  baza_ = std::make_unique<TORXBazaDanych>(4, "kvraport", 0);
  baza_->PolaczBezOkna(polaczenie, uzytkownik, true);
  // The connection is checked after the attempt, so an inactive one raises with the connection and
  // user named.
  if (!baza_->GetPolaczenieAktywne())
    throw Exception("Nie połączono się z bazą " + polaczenie + " jako " + uzytkownik);
  wykazy_ = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, baza_.get(), nullptr);
  wykazy_->WczytajKonfiguracje();
}

TSesjaKvraport::~TSesjaKvraport() {
  // The lists module was built on the raw database pointer, so it goes first, before the
  // connection is closed.
  wykazy_.reset();
  if (baza_ && baza_->GetPolaczenieAktywne()) baza_->Odlacz();
}

bool WykonajRaportBezOkien(TDmORXWDWykazy* wykazy, const TRaportKvraport& raport, TMConfig* konfiguracja,
                           const TZapiszLogEvent& log) {
  // The shared goods buffer, loaded first as the program of the report windows loads it.
  if (raport.Rodzaj < 0 || TRapObrMag::CzytaBuforTowarow(raport.Rodzaj)) wykazy->GetBuforTowarowWczytany();
  if (raport.Rodzaj >= 0) return TRapObrMag::WykonajHarmonogram(wykazy, konfiguracja, log, nullptr, raport.Rodzaj);
  return TORXRapSprzedazTowarow::WykonajZHarmonogramu(wykazy, konfiguracja, log, nullptr, -1,
                                                       raport.SprzedazWgMagazynow);
}

bool PokazOknaRaportu(TDmORXWDWykazy* wykazy, const TRaportKvraport& raport, TMConfig* konfiguracja) {
  // Unlike the scheduled run, the windows always load the goods buffer.
  wykazy->GetBuforTowarowWczytany();
  if (raport.Rodzaj >= 0) return TRapObrMag::WykonajRaportRodzaju(wykazy, raport.Rodzaj, konfiguracja, {});
  return TORXRapSprzedazTowarow::PokazRaport(wykazy, konfiguracja, {}, -1, raport.SprzedazWgMagazynow);
}

AnsiString OpcjeRaportu(TDmORXWDWykazy* wykazy, const TRaportKvraport& raport) {
  wykazy->GetBuforTowarowWczytany();
  TMConfig konfiguracja;
  // Set before the window is made so it builds its options as for a schedule.
  konfiguracja.SetValue("RaportZHarmonogramu", "1");
  // The goods-sales report shows the turnover filter of its own kinds.
  const int rodzaj = raport.Rodzaj >= 0 ? raport.Rodzaj : raport.SprzedazWgMagazynow ? 7 : 1;
  std::unique_ptr<TFmRapFiltrObrMag> okno(
      vcl::Create<TFmRapFiltrObrMag>(nullptr, 164, wykazy, rodzaj, &konfiguracja, nullptr, true, -1, false, nullptr));
  return TabelaOpcjiPliku(OpiszOpcjePliku(*okno));
}
