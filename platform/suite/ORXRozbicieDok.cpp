/*
 * Loads a document's VAT breakdown rows from RozbicieDok in rate-code order and keeps them in a
 * vector, beside a map of additional breakdowns keyed by meaning, each owning a further breakdown.
 * Wczytaj clears both before reading. Lookups scan the rows linearly, and ZnajdzLubDodajStawke
 * appends a zeroed row for an unknown code. KopiujRozbicie, which the copy constructor and the
 * assignment use, copies the rows and deep-copies each additional breakdown, so copies share no
 * state.
 */
#include "platform/suite/ORXRozbicieDok.h"

#include "platform/suite/ORXZapytanie.h"

TDmORXRozbicieDok::~TDmORXRozbicieDok() = default;

void TDmORXRozbicieDok::Wczytaj(TDmORXWDWykazy* wykazy, int dokId) {
  // Clearing first means a reload also drops any additional breakdowns built before it.
  Czysc();
  auto q = orxsuite::Otworz(wykazy, "select * from RozbicieDok where DokId = ? order by Stawka", {dokId});
  // The warehouse amounts are kept only where the database has them.
  auto kwota = [&q](const char* k) {
    // A column missing from the result set gives null here, so its amount reads as 0 instead of
    // raising; Stawka, read through FieldByName, is required.
    TMField* f = q->FindField(k);
    return f ? f->GetAsFloat() : 0.0;
  };
  for (; !q->Eof(); q->Next())
    wiersze_.push_back({static_cast<int16_t>(q->FieldByName("Stawka")->GetAsInteger()), kwota("Netto"),
                        kwota("Podatek"), kwota("NettoDet"), kwota("PodatekDet"), kwota("NettoMag"),
                        kwota("PodatekMag")});
}

int TDmORXRozbicieDok::IndeksStawki(int16_t stawka) const {
  // The first row with the code wins. Codes stay unique through ZnajdzLubDodajStawke, but Dodaj
  // can append a second row with the same code, and that row is never found here.
  for (size_t i = 0; i < wiersze_.size(); ++i)
    if (wiersze_[i].Stawka == stawka) return static_cast<int>(i);
  return -1;
}

int TDmORXRozbicieDok::ZnajdzLubDodajStawke(int16_t stawka) {
  int i = IndeksStawki(stawka);
  if (i >= 0) return i;
  // Only Stawka is set and the amounts default to 0. The row goes last, not into code order: with
  // codes 500 and 2300, asking for 800 appends it at index 2.
  wiersze_.push_back({stawka});
  return GetIloscStawek() - 1;
}

void TDmORXRozbicieDok::KopiujRozbicie(const TDmORXRozbicieDok& inne) {
  // Without this guard, clearing dodatkowe_ would destroy the source's own additional breakdowns
  // before they were copied.
  if (&inne == this) return;
  wiersze_ = inne.wiersze_;
  dodatkowe_.clear();
  // Each copy goes through the copy constructor, which recurses through KopiujRozbicie for nested
  // breakdowns.
  for (const auto& [znaczenie, r] : inne.dodatkowe_) dodatkowe_[znaczenie] = std::make_unique<TDmORXRozbicieDok>(*r);
}

void TDmORXRozbicieDok::Czysc() {
  wiersze_.clear();
  dodatkowe_.clear();
}

TDmORXRozbicieDok* TDmORXRozbicieDok::GetRozbicieDodDok(TORXRozbDodDokZnaczenie znaczenie, bool utworz) {
  auto it = dodatkowe_.find(znaczenie);
  if (it != dodatkowe_.end()) return it->second.get();
  if (!utworz) return nullptr;
  // operator[] inserts the key and the assignment stores a fresh empty breakdown there; map nodes
  // stay put on later inserts, so the pointer lasts until Czysc, KopiujRozbicie or destruction
  // replaces the entry.
  return (dodatkowe_[znaczenie] = std::make_unique<TDmORXRozbicieDok>()).get();
}
