// The assortment tree of a report and the indexes between node positions (full tree, also the
// data row numbers), visible lines, lines with data and chart points.
#include "platform/brk/MLgTools.h"
#include "platform/suite/ORXAsTreeNode.h"
#include "platform/suite/ORXListaAsortymentow.h"
#include "reports/base/OrxRapBase.h"

// Returns -1 for an empty index, a negative number or a number the index lacks; otherwise the
// stored value.
int TOrxRapBase::Odczytaj(const TMacIntegerIndex& indeks, int numer) {
  if (indeks.GetCount() == 0 || numer < 0) return -1;
  int wartosc = -1;
  return indeks.IndexOf(numer, wartosc) < 0 ? -1 : wartosc;
}

// Each index's nodes are freed before the index itself. The pointers are nulled, so a repeated
// call frees nothing twice.
void TOrxRapBase::CzyscDrzewoAsortymentow() {
  for (TORXAsIdxList** lista : {&IndeksWidocznych, &IndeksWezlow}) {
    if (!*lista) continue;
    TORXAsIdxNode::WyczyscIndeks(*lista);
    delete *lista;
    *lista = nullptr;
  }
  delete DrzewoAsortymentow;
  DrzewoAsortymentow = nullptr;
  TrybDrzewa = false;
}

// Groups (Rodzaj 1) get their id negated, so a group and an assortment with the same id have
// different keys: group 5 gives -5 and item 5 gives 5. A null node and the root (Rodzaj 0) both
// give 0.
int TOrxRapBase::KluczWezla(const TORXAsTreeNode* w) {
  if (!w) return 0;
  if (w->Rodzaj == 1) return -w->Id;
  if (w->Rodzaj == 0) return 0;
  return w->Id;
}

int TOrxRapBase::UtworzDrzewoAsortymentow() {
  CzyscDrzewoAsortymentow();
  try {
    DrzewoAsortymentow = new TDmORXListaAsortymentow(nullptr, DmWykazy, false);
    IndeksWidocznych = new TORXAsIdxList();
    IndeksWezlow = new TORXAsIdxList();
    // Emptied so that OdbudujIndeksDrzewa refills the key map from the new full index.
    KluczNaWezel.Clear();
    KolejnoscWezlow.Clear();
    DrzewoAsortymentow->UstawPoleSortowania("Nazwa");
    DrzewoAsortymentow->WczytajZBazy();
    TORXAsTreeNode* korzen = DrzewoAsortymentow->GetKorzen();
    // The whole tree is expanded before IndeksWezlow is built, so the full index holds every node.
    // Branches without data are collapsed only afterwards, for the visible index.
    korzen->ZwinRozwinRazemZDziecmi(true);
    TORXAsIdxNode::OdbudujIndeks(IndeksWezlow, korzen, nullptr);
    ZwinGalezieBezDanych(korzen);
    TORXAsIdxNode::OdbudujIndeks(IndeksWidocznych, korzen, nullptr);
    OdbudujIndeksDrzewa();
    TrybDrzewa = true;
    return static_cast<int>(IndeksWidocznych->size());
  } catch (...) {
    // Any failure frees the half-built tree and indexes before rethrowing.
    CzyscDrzewoAsortymentow();
    throw;
  }
}

// z is computed before being or-ed in, so every subgroup is visited and collapsed where it lacks
// data even after data has been found. A node none of whose children has data is collapsed with
// its children.
bool TOrxRapBase::ZwinGalezieBezDanych(TORXAsTreeNode* wezel) {
  bool wynik = false;
  for (int i = 0; TORXAsTreeNode* d = wezel->GetKolejnyAsortyment(i); ++i) {
    bool z = (d->Rodzaj == 2 || d->Rodzaj == 3) ? CzyAsortymentZDanymi(d) : ZwinGalezieBezDanych(d);
    wynik = wynik || z;
  }
  if (!wynik) wezel->ZwinRozwinRazemZDziecmi(false);
  return wynik;
}

// The same test as the collapsing walk, without collapsing, and it stops at the first child with
// data.
bool TOrxRapBase::CzyGalazZDanymi(TORXAsTreeNode* wezel) {
  for (int i = 0; TORXAsTreeNode* d = wezel->GetKolejnyAsortyment(i); ++i)
    if ((d->Rodzaj == 2 || d->Rodzaj == 3) ? CzyAsortymentZDanymi(d) : CzyGalazZDanymi(d)) return true;
  return false;
}

// Maps each visible line to its full-index position. Only lines with data get a consecutive data
// row number, which is mapped to both. The root always counts as having data, so visible lines
// root, empty group, item with data give row 0 for the root and row 1 for the item.
void TOrxRapBase::OdbudujIndeksDrzewa() {
  WidocznyNaWezel.Clear();
  WierszNaWezel.Clear();
  WierszNaWidoczny.Clear();
  if (!IndeksWidocznych || !IndeksWezlow) return;
  // The key map is built only when empty; it is cleared on tree creation and in PrzebudujDrzewo.
  if (KluczNaWezel.GetCount() == 0)
    for (int i = 0; i < static_cast<int>(IndeksWezlow->size()); ++i)
      KluczNaWezel.Add(KluczWezla((*IndeksWezlow)[i]->Wezel), i);
  int licznik = 0;
  for (int j = 0; j < static_cast<int>(IndeksWidocznych->size()); ++j) {
    TORXAsTreeNode* n = (*IndeksWidocznych)[j]->Wezel;
    bool dane = CzyAsortymentZDanymi(n) || n->Rodzaj == 0;
    if (!dane && n->Rodzaj == 1) dane = CzyGalazZDanymi(n);
    int poz = ZnajdzWezelAsortymentu(KluczWezla(n));
    // A visible line whose key is missing from the full index gets no mapping and no row.
    if (poz < 0) continue;
    WidocznyNaWezel.Add(j, poz);
    if (dane) {
      WierszNaWezel.Add(licznik, poz);
      WierszNaWidoczny.Add(licznik, j);
      ++licznik;
    }
  }
}

void TOrxRapBase::PrzebudujDrzewo() {
  DrugiKolor = false;
  if (!IndeksWidocznych || !IndeksWezlow || IndeksWezlow->empty()) return;
  // With no stored order, the visible index is rebuilt in tree order. Otherwise it is refilled in
  // the stored order.
  if (KolejnoscWezlow.GetCount() == 0) {
    TORXAsIdxNode::OdbudujIndeks(IndeksWidocznych, DrzewoAsortymentow->GetKorzen(), nullptr);
    return;
  }
  KluczNaWezel.Clear();
  TORXAsIdxNode::WyczyscIndeks(IndeksWidocznych);
  DodajWezlyWKolejnosci((*IndeksWezlow)[0]->Wezel, &KolejnoscWezlow);
}

// Appends the node as a line and flips the alternating colour flag for each line. A collapsed root
// stops here. Otherwise the children are placed by the rank stored for their keys, one level
// deeper.
void TOrxRapBase::DodajWezlyWKolejnosci(TORXAsTreeNode* wezel, TMacIntegerIndex* kolejnosc) {
  IndeksWidocznych->push_back(new TORXAsIdxNode(wezel, PoziomDrzewa, DrugiKolor));
  DrugiKolor = !DrugiKolor;
  if (wezel->Rodzaj == 0 && !wezel->Rozwiniety) return;
  ++PoziomDrzewa;
  TMacIntegerIndex dzieci(100);
  for (int c = 0; TORXAsTreeNode* d = wezel->GetKolejnyAsortyment(c); ++c) {
    // ranga starts as the child's tree position; IndexOf may replace it with the rank stored for
    // the child's key.
    int ranga = c;
    kolejnosc->IndexOf(KluczWezla(d), ranga);
    // Ranks are unique per key; equal ranks keep the tree order.
    while (dzieci.Contains(ranga)) ranga += 1000000;
    dzieci.Add(ranga, c);
  }
  for (int i = 0; i < dzieci.GetCount(); ++i) {
    TORXAsTreeNode* d = wezel->GetKolejnyAsortyment(dzieci.GetPointers(i));
    // Only expanded groups are descended into. Collapsed groups and assortments become single
    // lines.
    if (d->Rodzaj == 1 && d->Rozwiniety) {
      DodajWezlyWKolejnosci(d, kolejnosc);
    } else {
      IndeksWidocznych->push_back(new TORXAsIdxNode(d, PoziomDrzewa, DrugiKolor));
      DrugiKolor = !DrugiKolor;
    }
  }
  --PoziomDrzewa;
}

void TOrxRapBase::OdbudujIndeksAsortymentow(TMacIntegerIndex* kolejnosc, bool wgDrzewa) {
  if (!IndeksWidocznych || !IndeksWezlow || IndeksWezlow->empty()) return;
  PoziomDrzewa = 0;
  TORXAsIdxNode::WyczyscIndeks(IndeksWidocznych);
  KolejnoscWezlow.Clear();
  // A tree-order rebuild also leaves the stored order empty, so a later PrzebudujDrzewo keeps tree
  // order.
  if (wgDrzewa || !kolejnosc) {
    TORXAsIdxNode::OdbudujIndeks(IndeksWidocznych, DrzewoAsortymentow->GetKorzen(), nullptr);
    return;
  }
  // The order is copied, so PrzebudujDrzewo can apply it again after the caller's index is gone.
  for (int i = 0; i < kolejnosc->GetCount(); ++i) KolejnoscWezlow.Add(kolejnosc->GetKeys(i), kolejnosc->GetPointers(i));
  DrugiKolor = false;
  DodajWezlyWKolejnosci((*IndeksWezlow)[0]->Wezel, &KolejnoscWezlow);
}

int TOrxRapBase::ZnajdzWezelAsortymentu(int klucz) const {
  // Keys of groups are negative: no "below 0" rule here.
  int poz = -1;
  return KluczNaWezel.IndexOf(klucz, poz) < 0 ? -1 : poz;
}

// Gives chart points, numbered from 0 in data row order, to assortments and collapsed groups.
// Expanded groups get none, since their children carry their own points. Returns the number of
// points.
int TOrxRapBase::PrzeliczWidoczneWezly() {
  PunktNaWezel.Clear();
  int punkty = 0;
  if (!IndeksWezlow) return 0;
  for (int i = 0; i < WierszNaWezel.GetCount(); ++i) {
    int poz = WierszNaWezel.GetPointers(i);
    TORXAsTreeNode* n = (*IndeksWezlow)[poz]->Wezel;
    if (n->Rodzaj == 2 || n->Rodzaj == 3 || !n->Rozwiniety) PunktNaWezel.Add(punkty++, poz);
  }
  return punkty;
}

int TOrxRapBase::getWierszDrzewa(int punkt, AnsiString& nazwa) const {
  nazwa = AnsiString();
  if (PunktNaWezel.GetCount() == 0 || punkt < 0 || !IndeksWezlow) return -1;
  int poz = Odczytaj(PunktNaWezel, punkt);
  if (poz < 0) return -1;
  TORXAsTreeNode* n = (*IndeksWezlow)[poz]->Wezel;
  AnsiString przyrostek;
  // For Rodzaj 3 the name comes from the group whose id equals this node's id, with the localized
  // suffix added. If no such group is found, the node's own name is used without the suffix.
  if (n->Rodzaj == 3) {
    int grupa = ZnajdzWezelAsortymentu(-n->Id);
    if (grupa >= 0) {
      n = (*IndeksWezlow)[grupa]->Wezel;
      przyrostek = TMLgTools::GetString("OrxRap_rapbase", "pom", 0, " <bez podasort.>");
    }
  }
  nazwa = n->Nazwa + przyrostek;
  return poz;
}
