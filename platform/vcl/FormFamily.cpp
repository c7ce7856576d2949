/*
 * Shows a control by making each enclosing tab sheet active, innermost first, then focusing it.
 * Also chooses the route of a window's shortcut.
 */
#include "platform/vcl/FormFamily.h"

#include "platform/vcl/PageControl.h"

namespace vcl {

void ShowControl(TWinControl* control) {
  if (!control) return;
  for (TControl* p = control->GetParent(); p; p = p->GetParent()) {
    if (auto* ts = dynamic_cast<TTabSheet*>(p)) {
      // A hidden sheet, or one outside a page control, stops here with no focus, and inner sheets
      // stay activated.
      if (!ts->GetTabVisible() || !ts->GetPageControl()) return;
      ts->GetPageControl()->SetActivePage(ts);
    }
  }
  if (control->CanFocus())
    if (TForm* f = GetParentForm(control)) f->SetActiveControl(control);
}

KeyRoute RouteDialogKey(TShortCut sc) {
  const int key = sc & 0xFF;
  // Alt is tested first, so any Alt combination goes to the form.
  if (sc & scAlt) return KeyRoute::Form;
  if (key == VK_TAB && (sc & scCtrl)) return KeyRoute::Swallow;
  if (key == VK_UP || key == VK_DOWN) return KeyRoute::ControlsThenFocused;
  if (key >= 113 && key <= 121) return KeyRoute::Controls;
  return KeyRoute::Form;
}

}  // namespace vcl
