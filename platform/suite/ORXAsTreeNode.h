// The assortment tree of the suite: TORXAsTreeNode is one node (kind 0 root, 1 assortment with
// sub-assortments, 2 assortment without, 3 the own goods of a kind-1 assortment, carrying its
// id); TORXAsIdxNode is one line of an index list of nodes (node, level, stripe flag).
#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/AnsiString.h"

class TORXAsTreeNode {
public:
  TORXAsTreeNode(int id, const AnsiString& nazwa, int rodzaj) : Id(id), Nazwa(nazwa), Rodzaj(rodzaj) {}
  // Child i, null past the last child.
  TORXAsTreeNode* GetKolejnyAsortyment(int i) const;
  // Sets the expanded flag of the node and all its descendants.
  void ZwinRozwinRazemZDziecmi(bool rozwin);
  TORXAsTreeNode* DodajDziecko(int id, const AnsiString& nazwa, int rodzaj);

  int Id;
  AnsiString Nazwa;
  int Rodzaj;
  bool Rozwiniety = false;
  TORXAsTreeNode* Rodzic = nullptr;
  std::vector<std::unique_ptr<TORXAsTreeNode>> Dzieci;
};

class TORXAsIdxNode;
using TORXAsIdxList = std::vector<TORXAsIdxNode*>;

class TORXAsIdxNode {
public:
  TORXAsIdxNode(TORXAsTreeNode* wezel, int poziom, bool drugiKolor)
      : Wezel(wezel), Poziom(poziom), DrugiKolor(drugiKolor) {}

  static TORXAsTreeNode* KolejnyAsortyment(const TORXAsIdxList* lista, int i);
  static int KolejnyPoziom(const TORXAsIdxList* lista, int i);       // -1 past the end
  static bool KolejnyCzyDrugiKolor(const TORXAsIdxList* lista, int i);
  // Appends the lines of the tree from korzen in tree order, into expanded nodes only.
  static void OdbudujIndeks(TORXAsIdxList* lista, TORXAsTreeNode* korzen, void*);
  // Deletes the lines of a list.
  static void WyczyscIndeks(TORXAsIdxList* lista);

  TORXAsTreeNode* Wezel;
  int Poziom;
  bool DrugiKolor;
};
