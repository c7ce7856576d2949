/*
 * Uruchom has to run before Dolacz or Zakoncz. The object moves to the second connection only
 * after the work has started and that connection has opened. Zakoncz, which the destructor also
 * runs, gives the connection back with the same call that lent it.
 */
#include "platform/db/PolaczenieObok.h"

#include <utility>

#include "platform/rtl/Exceptions.h"

TPolaczenieObok::TPolaczenieObok(TORXBazaDanych* baza)
    : baza_(baza), widok_(baza->GetNumerProgramu(), baza->GetNazwaProgramu()) {}

TPolaczenieObok::~TPolaczenieObok() { Zakoncz(); }

void TPolaczenieObok::Uruchom(std::function<void(TORXBazaDanych& widok)> praca) {
  // The session first: the connection is the helper thread's once it runs.
  const TORXBazaDanych::TSesja sesja = baza_->GetSesja();
  baza_->UdostepnijPolaczenie(widok_);
  watek_.Uruchom([this, praca = std::move(praca)] { praca(widok_); });
  auto d = std::make_unique<TORXBazaDanych>(baza_->GetNumerProgramu(), baza_->GetNazwaProgramu());
  try {
    d->OdziedziczSesje(sesja);
  } catch (const Exception&) {
    if (watek_.t.joinable()) watek_.t.join();  // its error, if any, stays for Dolacz
    return;
  }
  druga_ = std::move(d);
  baza_->ZamienPolaczenie(*druga_);
  pozyczone_ = true;
}

void TPolaczenieObok::Dolacz() { watek_.Dolacz(); }

void TPolaczenieObok::Zakoncz() {
  if (watek_.t.joinable()) {
    // Set before the cancel so that work which has not yet sent its statement sees Zatrzymana and
    // stops by itself.
    stop_ = true;
    widok_.PrzerwijPolecenie();
    watek_.t.join();
  }
  // The same call with druga_ gives back what Uruchom lent, and clearing pozyczone_ keeps it from
  // running twice.
  if (pozyczone_) baza_->ZamienPolaczenie(*druga_);
  pozyczone_ = false;
  druga_.reset();
}
