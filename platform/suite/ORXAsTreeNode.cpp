/*
 * Builds the assortment tree and flattens it into an index list for display. Each node owns its
 * children through unique_ptr, while the list holds raw lines that point into the tree and are
 * freed with WyczyscIndeks. OdbudujIndeks appends lines in tree order, going only into expanded
 * nodes, and alternates the stripe flag line by line.
 */
#include "platform/suite/ORXAsTreeNode.h"

TORXAsTreeNode* TORXAsTreeNode::GetKolejnyAsortyment(int i) const {
  if (i < 0 || i >= static_cast<int>(Dzieci.size())) return nullptr;
  return Dzieci[i].get();
}

void TORXAsTreeNode::ZwinRozwinRazemZDziecmi(bool rozwin) {
  Rozwiniety = rozwin;
  for (auto& d : Dzieci) d->ZwinRozwinRazemZDziecmi(rozwin);
}

// The child is owned by this node's vector. The returned pointer stays valid when later children
// make the vector grow, because only the unique_ptr moves.
TORXAsTreeNode* TORXAsTreeNode::DodajDziecko(int id, const AnsiString& nazwa, int rodzaj) {
  Dzieci.push_back(std::make_unique<TORXAsTreeNode>(id, nazwa, rodzaj));
  Dzieci.back()->Rodzic = this;
  return Dzieci.back().get();
}

TORXAsTreeNode* TORXAsIdxNode::KolejnyAsortyment(const TORXAsIdxList* lista, int i) {
  if (!lista || i < 0 || i >= static_cast<int>(lista->size())) return nullptr;
  return (*lista)[i]->Wezel;
}

int TORXAsIdxNode::KolejnyPoziom(const TORXAsIdxList* lista, int i) {
  if (!lista || i < 0 || i >= static_cast<int>(lista->size())) return -1;
  return (*lista)[i]->Poziom;
}

bool TORXAsIdxNode::KolejnyCzyDrugiKolor(const TORXAsIdxList* lista, int i) {
  if (!lista || i < 0 || i >= static_cast<int>(lista->size())) return false;
  return (*lista)[i]->DrugiKolor;
}

namespace {
// The node itself is added even when collapsed; only its children are skipped. The stripe flag is
// false for the first line of an empty list, then the opposite of the line before, whatever the
// level. For example, root, expanded child and grandchild give false, true, false.
void Dodaj(TORXAsIdxList* lista, TORXAsTreeNode* w, int poziom) {
  bool drugi = !lista->empty() && !lista->back()->DrugiKolor;
  lista->push_back(new TORXAsIdxNode(w, poziom, drugi));
  if (!w->Rozwiniety) return;
  for (auto& d : w->Dzieci) Dodaj(lista, d.get(), poziom + 1);
}
}  // namespace

// Appends without clearing, so rebuilding over an old list repeats its lines; call WyczyscIndeks
// first.
void TORXAsIdxNode::OdbudujIndeks(TORXAsIdxList* lista, TORXAsTreeNode* korzen, void*) {
  if (lista && korzen) Dodaj(lista, korzen, 0);
}

// Frees only the lines. The tree nodes they point to stay owned by their parents.
void TORXAsIdxNode::WyczyscIndeks(TORXAsIdxList* lista) {
  if (!lista) return;
  for (TORXAsIdxNode* n : *lista) delete n;
  lista->clear();
}
