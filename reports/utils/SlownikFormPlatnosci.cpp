/*
 * Loads payment forms from the database into a per-group table and a flat id-to-name table, then
 * answers lookups by id, by name and by group. Wczytaj fills both tables together.
 */
#include "reports/utils/SlownikFormPlatnosci.h"

#include "platform/brk/TxTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"

void TSlownikFormPlatnosci::Czysc() {
  Grupy.clear();
  Formy.clear();
}

void TSlownikFormPlatnosci::Wczytaj(TDmORXWDWykazy* wykazy) {
  auto q = std::make_unique<TKMQuery>(nullptr);
  wykazy->GetBazaDanych()->PowiazQuery(q.get());
  q->GetSQL()->SetText(kSql);
  q->Open();
  TMField* id = q->FieldByName("FormaId");
  TMField* nazwa = q->FieldByName("Nazwa");
  TMField* typ = q->FieldByName("Typ");
  for (q->First(); !q->Eof(); q->Next()) {
    const int formaId = id->GetAsInteger();
    if (formaId < 0) continue;
    const AnsiString n = nazwa->GetAsString();
    int grupa;
    // Types 1 and 2 go to group 1 and type 4 to group 0; any other type skips the row, so that
    // form is in neither table.
    switch (typ->GetAsInteger()) {
      case 1:
      case 2: grupa = 1; break;
      case 4: grupa = 0; break;
      default: continue;
    }
    auto& formy = Grupy[grupa];
    if (!formy) formy = std::make_unique<TMapaNazw>();
    (*formy)[formaId] = n;
    Formy[formaId] = n;
  }
}

TMapaNazw* TSlownikFormPlatnosci::GetFormyGrupy(int grupa) const {
  auto it = Grupy.find(grupa);
  return it == Grupy.end() ? nullptr : it->second.get();
}

int TSlownikFormPlatnosci::ZnajdzId(const AnsiString& nazwa) const {
  // The exact-match pass covers every form before the case-insensitive pass starts; each pass
  // walks the ids in ascending order.
  for (bool bezWielkosciLiter : {false, true})
    for (const auto& [id, n] : Formy)
      if (TxTools(nazwa).Compare(n, bezWielkosciLiter) == 0) return id;
  return -1;
}

// operator[] inserts an empty entry for an unknown id, so this method cannot be const.
AnsiString TSlownikFormPlatnosci::GetNazwa(int formaId) { return Formy[formaId]; }

int TSlownikFormPlatnosci::GetGrupe(int formaId) const {
  for (const auto& [grupa, formy] : Grupy)
    if (formy->count(formaId)) return grupa;
  return -1;
}
