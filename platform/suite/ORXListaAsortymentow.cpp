/*
 * Loads the assortments of Asort and keeps them both as a flat list and as a tree. WczytajZBazy
 * reads every row into Asort records and sorts copies of them by name into the list elements. It
 * then groups the records by parent and lets Buduj add the tree nodes recursively from the root.
 * The new tree and list replace the loaded ones only after both are built, so a failing query
 * leaves the earlier state in place. ZnajdzElement searches the flat list.
 */
#include "platform/suite/ORXListaAsortymentow.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"

namespace {
struct Asort {
  int id;
  AnsiString nazwa;
  int nadrz;
};

// Orders by LkStrCmp, with the id breaking ties, so assortments of equal names always come out in
// the same order. For example, two named "Napoje" with ids 4 and 9 sort as 4, then 9.
bool PrzedWgNazwy(const AnsiString& a, int idA, const AnsiString& b, int idB) {
  int c = LkStrCmp(a, b);
  return c != 0 ? c < 0 : idA < idB;
}

// Every assortment is placed once, so a parent loop in the table cannot recurse for ever.
void Buduj(TORXAsTreeNode* wezel, int id, std::map<int, std::vector<const Asort*>>& dzieci,
           std::set<int>& umieszczone) {
  auto it = dzieci.find(id);
  if (it == dzieci.end()) return;
  for (const Asort* a : it->second) {
    // An id that is already in the tree is skipped, which also stops any repeated descent through
    // a loop.
    if (!umieszczone.insert(a->id).second) continue;
    bool maDzieci = dzieci.count(a->id) != 0;
    // Kind 1 marks a node with sub-assortments and kind 2 a leaf. The kind-3 node of the same id
    // is added only after the recursion, so it always ends up as the last child.
    TORXAsTreeNode* d = wezel->DodajDziecko(a->id, a->nazwa, maDzieci ? 1 : 2);
    if (maDzieci) {
      Buduj(d, a->id, dzieci, umieszczone);
      d->DodajDziecko(a->id, a->nazwa, 3);
    }
  }
}
}  // namespace

TDmORXListaAsortymentow::~TDmORXListaAsortymentow() = default;

void TDmORXListaAsortymentow::WczytajZBazy() {
  if (!GetWykazy() || !GetWykazy()->GetBazaDanych()) throw Exception("Brak połączenia z bazą danych");
  std::vector<Asort> wszystkie;
  TKMQuery q(nullptr);
  GetWykazy()->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add("select AsId, Nazwa, AsIdNadrz from Asort");
  q.Open();
  TMField* fId = q.FieldByName("AsId");
  TMField* fNazwa = q.FieldByName("Nazwa");
  TMField* fNadrz = q.FieldByName("AsIdNadrz");
  for (; !q.Eof(); q.Next())
    wszystkie.push_back({fId->GetAsInteger(), fNazwa->GetAsString(), fNadrz->GetIsNull() ? 0 : fNadrz->GetAsInteger()});
  q.Close();

  // The flat list: every assortment, names without trailing blanks.
  std::vector<TElementListy> elementy;
  elementy.reserve(wszystkie.size());
  for (const Asort& a : wszystkie) elementy.push_back({a.id, a.nazwa.TrimRight(), false});
  std::stable_sort(elementy.begin(), elementy.end(), [](const TElementListy& x, const TElementListy& y) {
    return PrzedWgNazwy(x.Opis, x.Id, y.Opis, y.Id);
  });

  // The tree: a parent that is missing (or the assortment itself) puts it under the root.
  std::map<int, const Asort*> wgId;
  // These pointers point into `wszystkie`, which does not change after this point, so they stay
  // valid while the tree is built.
  for (const Asort& a : wszystkie) wgId[a.id] = &a;
  std::map<int, std::vector<const Asort*>> dzieci;
  // For example, assortment 7 whose AsIdNadrz is 99, with no assortment 99, goes under key 0; so
  // does one whose parent is itself.
  for (const Asort& a : wszystkie) dzieci[wgId.count(a.nadrz) && a.nadrz != a.id ? a.nadrz : 0].push_back(&a);
  for (auto& [id, lista] : dzieci)
    std::stable_sort(lista.begin(), lista.end(),
                     [](const Asort* x, const Asort* y) { return PrzedWgNazwy(x->nazwa, x->id, y->nazwa, y->id); });
  auto korzen = std::make_unique<TORXAsTreeNode>(0, AnsiString(), 0);
  std::set<int> umieszczone;
  Buduj(korzen.get(), 0, dzieci, umieszczone);

  // Assigned only now, so an exception thrown earlier keeps the previous tree and list.
  korzen_ = std::move(korzen);
  ZastapElementy(std::move(elementy));
}

bool TDmORXListaAsortymentow::ZnajdzElement(int id) {
  const std::vector<TElementListy>& e = Elementy();
  for (size_t i = 0; i < e.size(); ++i)
    if (e[i].Id == id) {
      // The first element with that id wins.
      SetPozycja(static_cast<int>(i));
      return true;
    }
  return false;
}
