/*
 * Loads users in UzId order with the surname as description. The identifier and cashier number are
 * kept per id in a map that the current-user getters look up.
 */
#include "platform/suite/ORXListaUzytkownikow.h"

#include <utility>
#include <vector>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"

void TDmORXListaUzytkownikow::WczytajZBazy() {
  if (!GetWykazy() || !GetWykazy()->GetBazaDanych()) throw Exception("Brak połączenia z bazą danych");
  std::vector<TElementListy> elementy;
  // The map and list are built locally and installed only after the query finishes, so a failing
  // query leaves the previous list and map as they were.
  std::map<int, Dane> dane;
  TKMQuery q(nullptr);
  GetWykazy()->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add("select UzId, Identyfikator, Nazwisko, NrKasjera from Uzytkownik order by UzId");
  q.Open();
  TMField* id = q.FieldByName("UzId");
  TMField* ident = q.FieldByName("Identyfikator");
  TMField* nazwisko = q.FieldByName("Nazwisko");
  TMField* nr = q.FieldByName("NrKasjera");
  for (; !q.Eof(); q.Next()) {
    // Unlike in the base loader, surnames are neither trimmed nor re-sorted.
    elementy.push_back({id->GetAsInteger(), nazwisko->GetAsString(), false});
    dane[id->GetAsInteger()] = Dane{ident->GetAsString(), nr->GetAsInteger()};
  }
  q.Close();
  dane_ = std::move(dane);
  ZastapElementy(std::move(elementy));
}

AnsiString TDmORXListaUzytkownikow::GetIdentyfikator() const {
  // GetId throws EListError when nothing is current; an id missing from the map gives an empty
  // identifier.
  auto it = dane_.find(GetId());
  return it == dane_.end() ? AnsiString() : it->second.Identyfikator;
}

int TDmORXListaUzytkownikow::GetNrKasjera() const {
  auto it = dane_.find(GetId());
  return it == dane_.end() ? 0 : it->second.NrKasjera;
}
