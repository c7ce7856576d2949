/*
 * Counterparty list whose loading condition and window title follow a context set by
 * UstawKontekstIFiltry. Its own elements hold the details of counterparties fetched by id through
 * DoczytajSzczegolyKontrahentow. The choice windows instead query the table anew through
 * CzytajZBazy.
 */
#include "platform/suite/ORXListaKontrahentow.h"

#include <algorithm>

#include "platform/dizod/DizodText.h"
#include "platform/suite/ORXZapytanie.h"

// Contexts 1 to 3 restrict loading to rows whose matching flag column is non-zero; any other
// context loads every counterparty.
void TORXBackwardCompatibilityListaKontrahentow::UstawKontekstIFiltry(int kontekst, int wartosc, const AnsiString*) {
  kontekst_ = kontekst;
  wartosc_ = wartosc;
}

AnsiString TORXBackwardCompatibilityListaKontrahentow::Warunek() const {
  switch (kontekst_) {
    case 1: return "Producent <> 0";
    case 2: return "Dostawca <> 0";
    case 3: return "Odbiorca <> 0";
    default: return AnsiString();
  }
}

AnsiString TORXBackwardCompatibilityListaKontrahentow::TytulWyboru() const {
  switch (kontekst_) {
    case 1: return "Producenci";
    case 2: return "Dostawcy";
    case 3: return "Odbiorcy";
    default: return "Kontrahenci";
  }
}

void TORXBackwardCompatibilityListaKontrahentow::DoczytajSzczegolyKontrahentow(TDmORXWDWykazy* wykazy,
                                                                              TMacSetOfIntegers* ids) {
  if (!ids || ids->IsEmpty()) return;
  AnsiString lista;
  // Builds a comma-separated id list for the in clause: ids 4 and 9 give "4,9".
  for (int id : ids->Values()) lista += (lista.IsEmpty() ? "" : ",") + IntToStr(id);
  std::vector<TElementListy> nowe(Elementy());
  auto q = orxsuite::Otworz(wykazy, ("select KontrId, Nazwa from Kontrahent where KontrId in (" + lista + ")").c_str());
  for (; !q->Eof(); q->Next()) {
    const int id = q->FieldByName("KontrId")->GetAsInteger();
    // Ids already in the list are skipped, so repeated calls add no duplicates; requested ids with
    // no row are simply absent.
    if (std::none_of(nowe.begin(), nowe.end(), [id](const TElementListy& e) { return e.Id == id; }))
      nowe.push_back({id, q->FieldByName("Nazwa")->GetAsString().TrimRight(), false});
  }
  std::stable_sort(nowe.begin(), nowe.end(), [](const TElementListy& a, const TElementListy& b) {
    const int c = LkStrCmp(a.Opis, b.Opis);
    return c != 0 ? c < 0 : a.Id < b.Id;
  });
  // Replacing the elements resets the position to 0.
  ZastapElementy(std::move(nowe));
}

void TORXBackwardCompatibilityListaKontrahentow::DoczytajSzczegolyKontrahenta(TDmORXWDWykazy* wykazy, int id) {
  TMacSetOfIntegers jeden(1);
  jeden.Add(id);
  DoczytajSzczegolyKontrahentow(wykazy, &jeden);
}

void TORXBackwardCompatibilityListaKontrahentow::SpiszIdWczytanychKontrahentow(TMacSetOfIntegers* ids) const {
  if (!ids) return;
  // The set is cleared and refilled with the ids in list order.
  ids->Clear();
  for (const TElementListy& e : Elementy()) ids->Add(e.Id);
}

void TORXBackwardCompatibilityListaKontrahentow::UsunKolejneSzczegolyKontrahenta(int i) {
  // SetPozycja throws for an index out of range before anything is deleted.
  SetPozycja(i);
  Usun();
}
