// TDmORXListaAsortymentow: the list module of assortments: loads every assortment of Asort
// into a tree (parent AsIdNadrz), siblings ordered by name; an assortment with sub-assortments
// gets a last child of kind 3 for its own goods.
#pragma once

#include <memory>

#include "platform/rtl/AnsiString.h"
#include "platform/suite/ORXAsTreeNode.h"

class TDmORXWDWykazy;

class TDmORXListaAsortymentow {
public:
  TDmORXListaAsortymentow(void* owner, TDmORXWDWykazy* wykazy, bool opcja) : wykazy_(wykazy) {}
  void UstawPoleSortowania(const AnsiString& pole) { pole_ = pole; }
  void WczytajZBazy();
  TORXAsTreeNode* GetKorzen() const { return korzen_.get(); }

private:
  TDmORXWDWykazy* wykazy_;
  AnsiString pole_ = "Nazwa";
  std::unique_ptr<TORXAsTreeNode> korzen_;
};
