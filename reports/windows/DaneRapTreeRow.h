// A tree of report texts as a grid shows it: IDaneRapTreeObject is a node (its text, whether it
// has children, whether they are hidden); TDaneRapTreeRow is one visible row: the node, its
// level, the codes of the tree lines in front of it and its place among its siblings.
//
// Tree-line codes, one a level: for each ancestor below the root "3" when it has later
// siblings, else "0"; for the node "1" when it has later siblings, else "2"; for a node with
// children "4" collapsed or "5" expanded; then "_". The root row holds only "_".
#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/AnsiString.h"

class IDaneRapTreeObject {
public:
  IDaneRapTreeObject() = default;
  virtual ~IDaneRapTreeObject() = default;
  virtual void GetTekst(AnsiString& tekst, int a, int b) = 0;
  virtual bool MaPotomkow() = 0;

  bool Zwiniety = false;
};

class TDaneRapTreeRow {
public:
  TDaneRapTreeRow(int poziom, IDaneRapTreeObject* obiekt, const AnsiString& linie, int stan)
      : Poziom(poziom), Obiekt(obiekt), LinieDrzewa(linie + "_"), Stan(stan) {}

  // A row without a node, or whose node has no children, counts as collapsed.
  bool CzyZwiniety() const { return !Obiekt || !Obiekt->MaPotomkow() || Obiekt->Zwiniety; }
  void UstawZwiniety(bool v) {
    if (Obiekt) Obiekt->Zwiniety = v;
  }
  bool CzyMaPodrzedne() const { return !Obiekt || Obiekt->MaPotomkow(); }
  void GetTekst(AnsiString& tekst, int a, int b) const {
    if (Obiekt) Obiekt->GetTekst(tekst, a, b);
    else tekst = "";
  }

  int Poziom;
  IDaneRapTreeObject* Obiekt;  // not owned
  AnsiString LinieDrzewa;
  int Stan;  // place among the siblings from 1; 0 for the root
};

using TListaWierszyDrzewa = std::vector<std::unique_ptr<TDaneRapTreeRow>>;

// Frees every row of the list and empties it; nothing for a null list.
inline void CzyscListeWierszy(TListaWierszyDrzewa* lista) {
  if (lista) lista->clear();
}
