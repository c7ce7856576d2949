/*
 * Loads the id and name columns of a dictionary table, named by the subclass, into a vector sorted
 * by name and then id, and walks it through a position checked against its size. A process-wide
 * pointer holds the multi-choice window. ZaznaczWieleWWykazie loads the list when it is empty,
 * gives the window a copy of the marked ids and writes back only ids present in the list.
 */
#include "export/ListaElementow.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"

namespace kvn {
namespace {
// Null until UstawWyborWielokrotny installs a window; while it is null, every multi-choice request
// answers false.
IWyborWielokrotny* g_wybor = nullptr;
}
IWyborWielokrotny* UstawWyborWielokrotny(IWyborWielokrotny* wybor) { return std::exchange(g_wybor, wybor); }
IWyborWielokrotny* WyborWielokrotny() { return g_wybor; }

TDmORXListaElementow::TDmORXListaElementow(void*, TDmORXWDWykazy* wykazy, bool) : wykazy_(wykazy) {}

void TDmORXListaElementow::WczytajZBazy() {
  if (!wykazy_ || !wykazy_->GetBazaDanych()) throw Exception("Brak połączenia z bazą danych");
  std::vector<TElementListy> wynik;
  auto q = std::make_unique<TKMQuery>(nullptr);
  wykazy_->GetBazaDanych()->PowiazQuery(q.get());
  q->GetSQL()->Add(AnsiString("select ") + KolumnaId() + ", Nazwa from " + Tabela());
  q->Open();
  TMField* id = q->FieldByName(KolumnaId());
  TMField* nazwa = q->FieldByName("Nazwa");
  for (; !q->Eof(); q->Next()) wynik.push_back({id->GetAsInteger(), nazwa->GetAsString().TrimRight(), false});
  q->Close();
  // Ties in LkStrCmp fall back to the id: two equal names with ids 7 and 3 come out as 3, then 7.
  std::stable_sort(wynik.begin(), wynik.end(), [](const TElementListy& a, const TElementListy& b) {
    int c = LkStrCmp(a.Opis, b.Opis);
    return c != 0 ? c < 0 : a.Id < b.Id;
  });
  // Rows are gathered in a local vector, so a failing query leaves the old elements and position
  // untouched.
  elementy_ = std::move(wynik);
  pozycja_ = 0;
}

void TDmORXListaElementow::SetPozycja(int pozycja) {
  if (pozycja < 0 || pozycja >= GetIlosc()) throw EListError("Indeks listy poza zakresem: " + IntToStr(pozycja));
  pozycja_ = pozycja;
}

const TElementListy& TDmORXListaElementow::Biezacy() const {
  if (pozycja_ < 0 || pozycja_ >= GetIlosc()) throw EListError("Brak bieżącego elementu listy");
  return elementy_[static_cast<size_t>(pozycja_)];
}

int TDmORXListaElementow::GetId() const { return Biezacy().Id; }
AnsiString TDmORXListaElementow::GetOpis() const { return Biezacy().Opis; }
bool TDmORXListaElementow::GetNowy() const { return Biezacy().Nowy; }

void TDmORXListaElementow::Usun() {
  // Called only for its range check, which throws on an empty list. The position is kept, so after
  // deleting the last element it equals the count and Biezacy throws until SetPozycja.
  Biezacy();
  elementy_.erase(elementy_.begin() + pozycja_);
}

void TDmORXListaElementow::UsunWszystko() {
  elementy_.clear();
  pozycja_ = 0;
}

void TDmORXListaElementow::Dodaj(const TElementListy& element) { elementy_.push_back(element); }

bool TDmORXListaElementow::ZaznaczWieleWWykazie(TMacSetOfIntegers* zaznaczone, bool, TMacSetOfIntegers*, bool) {
  if (elementy_.empty()) WczytajZBazy();
  IWyborWielokrotny* wybor = kvn::WyborWielokrotny();
  if (!wybor || !zaznaczone) return false;
  TMacSetOfIntegers wynik(100);
  for (int v : zaznaczone->Values()) wynik.Add(v);
  if (!wybor->Wybierz(TytulWyboru(), elementy_, wynik)) return false;
  zaznaczone->Clear();
  for (const TElementListy& e : elementy_)
    if (wynik.Contains(e.Id)) zaznaczone->Add(e.Id);
  return true;
}

}  // namespace kvn
