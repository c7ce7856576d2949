// What the window bases of a family of forms that embed one another share (the report and the
// transfer window bases): finding the enclosing and the embedded form of the family, showing
// a control on its tab sheet, and where a dialog key goes.
#pragma once

#include <vector>

#include "platform/vcl/Form.h"
#include "platform/vcl/ShortCut.h"

namespace vcl {

// The top-level form holding self when it is another form of family T, else null.
template <class T>
T* EnclosingForm(const TControl* self) {
  const TControl* c = self;
  while (c->GetParent()) c = c->GetParent();
  auto* top = dynamic_cast<T*>(const_cast<TControl*>(c));
  return top != self ? top : nullptr;
}

// The outermost form of family T between the control and stop (excluded), or null.
template <class T>
T* EmbeddingForm(TWinControl* control, const TControl* stop) {
  if (!control || control == stop) return nullptr;
  T* outer = nullptr;
  for (TControl* p = control->GetParent(); p && p != stop; p = p->GetParent())
    if (auto* f = dynamic_cast<T*>(p)) outer = f;
  return outer;
}

// The visible forms of family T embedded directly in the form, in tab order.
template <class T>
std::vector<T*> EmbeddedForms(const TWinControl* form) {
  std::vector<TWinControl*> list;
  form->GetTabOrderList(list);
  std::vector<T*> result;
  for (TWinControl* w : list) {
    auto* f = dynamic_cast<T*>(w);
    if (!f || f == form || !f->GetVisible()) continue;
    TControl* p = f->GetParent();
    while (p && !dynamic_cast<T*>(p)) p = p->GetParent();
    if (p == form) result.push_back(f);
  }
  return result;
}

// Brings the tab sheets holding the control forward and focuses it (nothing when one of
// them is hidden).
void ShowControl(TWinControl* control);

// Where a key of the window goes: to the form's own handling, to the controls (F2 to F10: the
// status-bar shortcuts), to the controls and, when none used it, on to the focused control
// (arrows up and down: a grid moves its row with them), or nowhere (Ctrl+Tab).
enum class KeyRoute { Form, Controls, ControlsThenFocused, Swallow };
KeyRoute RouteDialogKey(TShortCut sc);

}  // namespace vcl
