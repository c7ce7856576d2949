#include "platform/suite/ORXListaAsortymentow.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodText.h"
#include "platform/suite/ORXWDWykazy.h"

namespace {
struct Asort {
  int id;
  AnsiString nazwa;
  int nadrz;
};

void Buduj(TORXAsTreeNode* wezel, int id, std::map<int, std::vector<const Asort*>>& dzieci) {
  auto it = dzieci.find(id);
  if (it == dzieci.end()) return;
  for (const Asort* a : it->second) {
    bool maDzieci = dzieci.count(a->id) != 0;
    TORXAsTreeNode* d = wezel->DodajDziecko(a->id, a->nazwa, maDzieci ? 1 : 2);
    if (maDzieci) {
      Buduj(d, a->id, dzieci);
      d->DodajDziecko(a->id, a->nazwa, 3);
    }
  }
}
}  // namespace

void TDmORXListaAsortymentow::WczytajZBazy() {
  std::vector<Asort> wszystkie;
  TKMQuery q(nullptr);
  wykazy_->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add("select AsId, Nazwa, AsIdNadrz from Asort");
  q.Open();
  for (; !q.Eof(); q.Next())
    wszystkie.push_back({q.FieldByName("AsId")->GetAsInteger(), q.FieldByName("Nazwa")->GetAsString(),
                         q.FieldByName("AsIdNadrz")->GetIsNull() ? 0 : q.FieldByName("AsIdNadrz")->GetAsInteger()});
  q.Close();
  std::map<int, const Asort*> wgId;
  for (const Asort& a : wszystkie) wgId[a.id] = &a;
  std::map<int, std::vector<const Asort*>> dzieci;
  for (const Asort& a : wszystkie) dzieci[wgId.count(a.nadrz) && a.nadrz != a.id ? a.nadrz : 0].push_back(&a);
  for (auto& [id, lista] : dzieci)
    std::stable_sort(lista.begin(), lista.end(), [](const Asort* x, const Asort* y) {
      int c = LkStrCmp(x->nazwa, y->nazwa);
      return c != 0 ? c < 0 : x->id < y->id;
    });
  korzen_ = std::make_unique<TORXAsTreeNode>(0, AnsiString(), 0);
  Buduj(korzen_.get(), 0, dzieci);
}
