// Window services the suite's form bases share: the window's placement, size, maximised state
// and integer parameters under the current user's "SOFTWARE\BRELKO\ORXWin\<key>", bringing a
// control on hidden tab sheets into view, and a visible click of a speed button.
#pragma once

#include <vector>

#include "platform/vcl/Form.h"

class TMacListOfIntegers;
class TSpeedButton;

namespace vcl {
// Reads the stored placement (centred, fitted to the screen when nothing usable is stored)
// and, with a list, "Param1", "Param2" ... up to the first missing one; false when the key
// could not be opened.
bool WczytajUlozenieOkna(TForm* okno, const AnsiString& klucz, TMacListOfIntegers* parametry);
void ZapiszUlozenieOkna(TForm* okno, const AnsiString& klucz, TMacListOfIntegers* parametry);
// Activates the tab sheets that hold the control and focuses it.
void PokazKontrolke(TWinControl* kontrolka);
// Presses the button visibly, runs its click handler; true when the handler set its Tag.
bool KliknijPrzycisk(TSpeedButton* przycisk);

// Forms of a family F (a form base) embedded in one another:
// the outermost control holding the form, when it is another form of the family;
template <class F>
F* FormaNadrzedna(const TControl* forma) {
  const TControl* c = forma;
  while (c->GetParent()) c = c->GetParent();
  auto* top = dynamic_cast<F*>(const_cast<TControl*>(c));
  return top != forma ? top : nullptr;
}
// the visible forms of the family embedded directly in the form, in tab order;
template <class F>
std::vector<F*> FormyOsadzone(const TWinControl* forma) {
  std::vector<TWinControl*> lista;
  forma->GetTabOrderList(lista);
  std::vector<F*> wynik;
  for (TWinControl* w : lista) {
    auto* f = dynamic_cast<F*>(w);
    if (!f || f == forma || !f->GetVisible()) continue;
    TControl* p = f->GetParent();
    while (p && !dynamic_cast<F*>(p)) p = p->GetParent();
    if (p == forma) wynik.push_back(f);
  }
  return wynik;
}
// the outermost form of the family between a control and the form, or null.
template <class F>
F* FormaKontrolki(const TWinControl* forma, TWinControl* kontrolka) {
  if (!kontrolka || kontrolka == forma) return nullptr;
  F* ostatnia = nullptr;
  for (TControl* p = kontrolka->GetParent(); p && p != forma; p = p->GetParent())
    if (auto* f = dynamic_cast<F*>(p)) ostatnia = f;
  return ostatnia;
}
}  // namespace vcl
