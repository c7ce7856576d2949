/*
 * Loads id/name pairs from the table a subclass names, keeps them as a list walked by a current
 * position, and hands them to the multi-choice and one-choice windows. Loading runs in three
 * steps. ZapytanieWczytania builds the select from the subclass's table, columns and condition,
 * CzytajZBazy runs it and sorts the rows, and ZastapElementy installs them and resets the position
 * to 0. The choice methods get their rows through ElementyWyboru, which loads only when the list
 * is empty. The search text Filtr is kept in the current user's registry branch, one value per
 * table.
 */
#include "platform/suite/ORXListaElementow.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/win/ORXKonfigReg.h"

namespace {
// Live-instance counter shared by every list module: each constructor adds one, each destructor
// takes one away, and IleIstnieje reads it.
std::atomic<int> g_istnieje{0};
}

TDmORXListaElementow::TDmORXListaElementow(void*, TDmORXWDWykazy* wykazy, bool) : wykazy_(wykazy) { ++g_istnieje; }

TDmORXListaElementow::~TDmORXListaElementow() { --g_istnieje; }

int TDmORXListaElementow::IleIstnieje() { return g_istnieje.load(); }

AnsiString TDmORXListaElementow::ClassName() const {
  const char* surowa = typeid(*this).name();
  int stan = 0;
  // Demangles the RTTI name. The buffer comes from malloc, so it is freed with std::free when the
  // pointer leaves scope. On failure the raw name is returned.
  std::unique_ptr<char, void (*)(void*)> nazwa(abi::__cxa_demangle(surowa, nullptr, nullptr, &stan), std::free);
  return AnsiString(stan == 0 && nazwa ? nazwa.get() : surowa);
}

bool TDmORXListaElementow::ClassNameIs(const AnsiString& nazwa) const { return ClassName().SameText(nazwa); }

AnsiString TDmORXListaElementow::ZapytanieWczytania() const {
  // For the categories list with no condition this gives "select KatId, Nazwa from Kategoria"; a
  // subclass condition is appended after " where ".
  AnsiString sql = AnsiString("select ") + KolumnaId() + ", " + KolumnaNazwy() + " from " + Tabela();
  const AnsiString warunek = Warunek();
  if (!warunek.IsEmpty()) sql += " where " + warunek;
  return sql;
}

void TDmORXListaElementow::WczytajZBazy() { ZastapElementy(CzytajZBazy()); }

std::vector<TElementListy> TDmORXListaElementow::CzytajZBazy() const {
  // Both the lists object and its database must exist; otherwise an Exception is thrown before any
  // query is made.
  if (!wykazy_ || !wykazy_->GetBazaDanych()) throw Exception("Brak połączenia z bazą danych");
  std::vector<TElementListy> wynik;
  TKMQuery q(nullptr);
  wykazy_->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add(ZapytanieWczytania());
  q.Open();
  TMField* id = q.FieldByName(KolumnaId());
  TMField* nazwa = q.FieldByName(KolumnaNazwy());
  // Names are right-trimmed before sorting, so trailing padding does not affect the order.
  for (; !q.Eof(); q.Next()) wynik.push_back({id->GetAsInteger(), nazwa->GetAsString().TrimRight(), false});
  q.Close();
  // Stable sort by LkStrCmp on the description, with ties broken by id: two rows both named
  // "Kowalski" with ids 8 and 3 end up as 3, then 8.
  std::stable_sort(wynik.begin(), wynik.end(), [](const TElementListy& a, const TElementListy& b) {
    int c = LkStrCmp(a.Opis, b.Opis);
    return c != 0 ? c < 0 : a.Id < b.Id;
  });
  return wynik;
}

std::vector<TElementListy> TDmORXListaElementow::ElementyWyboru() {
  // An empty list counts as not loaded, so a table with no rows is queried again on every call.
  if (elementy_.empty()) WczytajZBazy();
  return elementy_;
}

void TDmORXListaElementow::ZastapElementy(std::vector<TElementListy> elementy) {
  elementy_ = std::move(elementy);
  // A new set of elements always starts at position 0.
  pozycja_ = 0;
}

void TDmORXListaElementow::SetPozycja(int pozycja) {
  // On an empty list every position is out of range, so the call always throws there.
  if (pozycja < 0 || pozycja >= GetIlosc()) throw EListError("Indeks listy poza zakresem: " + IntToStr(pozycja));
  pozycja_ = pozycja;
}

const TElementListy& TDmORXListaElementow::Biezacy() const {
  // Throws for an empty list, and also when an earlier Usun removed the last element and left the
  // position one past the end.
  if (pozycja_ < 0 || pozycja_ >= GetIlosc()) throw EListError("Brak bieżącego elementu listy");
  return elementy_[static_cast<size_t>(pozycja_)];
}

int TDmORXListaElementow::GetId() const { return Biezacy().Id; }
AnsiString TDmORXListaElementow::GetOpis() const { return Biezacy().Opis; }
bool TDmORXListaElementow::GetNowy() const { return Biezacy().Nowy; }

void TDmORXListaElementow::Usun() {
  // Called only for its check: it throws before the erase when the position names no element. The
  // position is kept, so afterwards it names the element that followed.
  Biezacy();
  elementy_.erase(elementy_.begin() + pozycja_);
}

void TDmORXListaElementow::UsunWszystko() {
  elementy_.clear();
  pozycja_ = 0;
}

// Appends without moving the position.
void TDmORXListaElementow::Dodaj(const TElementListy& element) { elementy_.push_back(element); }

void TDmORXListaElementow::WstawNaPoczatek(const TElementListy& element) {
  elementy_.insert(elementy_.begin(), element);
  pozycja_ = 0;
}

bool TDmORXListaElementow::ZaznaczWieleWWykazie(TMacSetOfIntegers* zaznaczone, bool, TMacSetOfIntegers* zablokowane,
                                                bool) {
  // Elements are loaded, and loading may throw, before the window and the set are checked.
  std::vector<TElementListy> elementy = ElementyWyboru();
  if (zablokowane)
    std::erase_if(elementy, [zablokowane](const TElementListy& e) { return zablokowane->Contains(e.Id); });
  IWyborWielokrotny* wybor = WyborWielokrotny();
  if (!wybor || !zaznaczone) return false;
  TMacSetOfIntegers wynik(100);
  // The initial marks are the caller's ids minus the blocked ones; the caller's set is not touched
  // until confirmation.
  for (int v : zaznaczone->Values())
    if (!zablokowane || !zablokowane->Contains(v)) wynik.Add(v);
  if (!wybor->WybierzZFiltrem(TytulWyboru(), elementy, wynik, Filtr)) return false;
  // Reached only on confirmation. The set is rebuilt in list order, and any id the window returns
  // that is not among the offered elements is dropped.
  zaznaczone->Clear();
  for (const TElementListy& e : elementy)
    if (wynik.Contains(e.Id)) zaznaczone->Add(e.Id);
  return true;
}

bool TDmORXListaElementow::WybierzJedenZWykazu(void*, int& id) {
  std::vector<TElementListy> elementy = ElementyWyboru();
  IWyborWielokrotny* wybor = WyborWielokrotny();
  if (!wybor) return false;
  // The window starts at the caller's id. `id` changes only when the user confirms and the
  // returned id is one of the offered elements.
  int wynik = id;
  if (!wybor->WybierzJeden(TytulWyboru(), elementy, wynik)) return false;
  if (std::none_of(elementy.begin(), elementy.end(), [wynik](const TElementListy& e) { return e.Id == wynik; }))
    return false;
  id = wynik;
  return true;
}

namespace {

AnsiString KluczFiltrow(const AnsiString& klucz) { return AnsiString(kGalazORXWin) + "\\" + klucz + "\\FiltryListy"; }

}  // namespace

void TDmORXListaElementow::OdczytajFiltry(const AnsiString& klucz) {
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  // A missing key or value leaves Filtr as it was; the value's name is the table name.
  if (!reg->OpenKeyReadOnly(KluczFiltrow(klucz))) return;
  if (reg->ValueExists(Tabela())) Filtr = reg->ReadString(Tabela());
  reg->CloseKey();
}

void TDmORXListaElementow::ZapiszFiltry(const AnsiString& klucz) {
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  // The second argument lets the key be created when it does not exist yet.
  if (!reg->OpenKey(KluczFiltrow(klucz), true)) return;
  reg->WriteString(Tabela(), Filtr);
  reg->CloseKey();
}
