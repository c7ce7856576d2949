/*
 * Loads currencies into a table keyed by id and offers lookup by id, where a negative id means the
 * default currency, plus a cursor walk through Pierwsza, Nastepna and Biezaca. Wczytaj clears the
 * table first and leaves the cursor at the end, so Pierwsza must be called before Biezaca returns
 * anything.
 */
#include "reports/utils/SlownikWalut.h"

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"

void TSlownikWalut::Czysc() {
  MapaWalut.clear();
  // The cursor is reset together with the table because clear invalidates its iterators.
  Kursor = MapaWalut.end();
  DomyslnaId = -1;
}

void TSlownikWalut::Wczytaj(TDmORXWDWykazy* wykazy) {
  Czysc();
  auto q = std::make_unique<TKMQuery>(nullptr);
  wykazy->GetBazaDanych()->PowiazQuery(q.get());
  q->SetForwardOnly(true);
  q->GetSQL()->SetText(kSql);
  q->Open();
  TMField* id = q->FieldByName("WalId");
  TMField* kod = q->FieldByName("Kod");
  TMField* nazwa = q->FieldByName("Nazwa");
  TMField* skrot1 = q->FieldByName("Skrot1");
  TMField* skrot100 = q->FieldByName("Skrot100");
  TMField* znaczenie = q->FieldByName("Znaczenie");
  TMField* aktywny = q->FieldByName("Aktywny");
  for (q->First(); !q->Eof(); q->Next()) {
    auto w = std::make_unique<WalutaRec>();
    w->WalId = id->GetAsInteger();
    w->Kod = kod->GetAsString();
    w->Nazwa = nazwa->GetAsString();
    w->Skrot1 = skrot1->GetAsString();
    w->Skrot100 = skrot100->GetAsString();
    w->Aktywny = aktywny->GetAsInteger() != 0;
    // Only bit 1 of Znaczenie marks the default currency; when several rows have it set, the last
    // one read wins.
    w->Znaczenie = (znaczenie->GetAsInteger() & 1) != 0;
    if (w->Znaczenie) DomyslnaId = w->WalId;
    MapaWalut[w->WalId] = std::move(w);
  }
  Kursor = MapaWalut.end();
}

WalutaRec* TSlownikWalut::Znajdz(int walId) const {
  // Znajdz(-1) with DomyslnaId 3 looks up id 3; when there is no default, it returns null.
  if (walId < 0) walId = DomyslnaId;
  if (walId < 0) return nullptr;
  auto it = MapaWalut.find(walId);
  return it == MapaWalut.end() ? nullptr : it->second.get();
}

AnsiString TSlownikWalut::GetTekst(int walId) const {
  const WalutaRec* w = Znajdz(walId);
  if (!w) return AnsiString();
  return w->Skrot1.IsEmpty() ? w->Kod : w->Skrot1;
}

bool TSlownikWalut::Pierwsza() {
  Kursor = MapaWalut.begin();
  return Kursor != MapaWalut.end();
}

bool TSlownikWalut::Nastepna() {
  // Once the cursor is at the end, Nastepna leaves it there and returns false.
  if (Kursor == MapaWalut.end()) return false;
  ++Kursor;
  return Kursor != MapaWalut.end();
}

WalutaRec* TSlownikWalut::Biezaca() const { return Kursor == MapaWalut.end() ? nullptr : Kursor->second.get(); }
