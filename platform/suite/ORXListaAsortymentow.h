// TDmORXListaAsortymentow: the list module of assortments. Loading reads every assortment of
// Asort once and keeps it two ways: as the flat list of elements in Polish name order, and
// as a tree (parent AsIdNadrz), siblings ordered by name, where an assortment with
// sub-assortments gets a last child of kind 3 for its own goods.
#pragma once

#include <memory>

#include "platform/suite/ORXAsTreeNode.h"
#include "platform/suite/ORXListaElementow.h"

class TDmORXListaAsortymentow : public TDmORXListaElementow {
public:
  using TDmORXListaElementow::TDmORXListaElementow;
  ~TDmORXListaAsortymentow() override;

  void WczytajZBazy() override;
  // Root of the tree (kind 0); null before loading.
  TORXAsTreeNode* GetKorzen() const { return korzen_.get(); }
  // Positions the list on the element of that id; false when the list has none.
  bool ZnajdzElement(int id);

  // The node a report window remembers (id -1: none) and its kind.
  int ZapamietanyId = -1;
  int ZapamietanyRodzaj = 0;
  // A request to show an element again in the tree: its id, and whether the node of the
  // element's own goods is preferred.
  bool PokazPonownie = false;
  int PokazId = -1;
  bool PokazZawartosc = false;

protected:
  const char* Tabela() const override { return "Asort"; }
  const char* KolumnaId() const override { return "AsId"; }
  AnsiString TytulWyboru() const override { return "Asortymenty"; }

private:
  std::unique_ptr<TORXAsTreeNode> korzen_;
};
