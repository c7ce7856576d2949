/*
 * Implements the shared query factory and the row counter; Naglowek and Wiersz only touch a window
 * when one was given.
 */
#include "reports/data/WczytywanieSlownika.h"

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/Narzedzia.h"
#include "platform/suite/ORXProgress.h"

namespace kvslownik {

std::unique_ptr<TKMQuery> NoweZapytanie(TDmORXWDWykazy* wykazy) {
  auto q = std::make_unique<TKMQuery>(nullptr);
  wykazy->GetBazaDanych()->PowiazQuery(q.get());
  q->GetSQL()->Clear();
  return q;
}

void Licznik::Naglowek(const char* id, const char* domyslny) {
  if (okno_) okno_->UstawTekst1(KvTekstJezyka("OrxRap_dpombuf", id, domyslny));
}

void Licznik::Wiersz() {
  // The count is raised before the window check, so Ile stays correct even without a window.
  ++licznik_;
  if (!okno_ || licznik_ % 100 != 0) return;
  if (okno_->CzyPrzerwac()) Abort();
  okno_->UstawTekst2(AnsiString(licznik_));
}

}  // namespace kvslownik
