/*
 * Builds a window's controls from rows of data, in order. Each control is made, named, parented,
 * aligned, sized and captioned, then given its kind-specific settings. Its events are then bound
 * to handlers looked up by name, and last the control is stored in its field. Slot finds an
 * event's TNotifyEvent member by trying control classes with dynamic_cast.
 */
#include "platform/vcl/FormBuilder.h"

#include <cstring>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/SpeedButton.h"

namespace vcl {

namespace {

// The control's slot for the event, or null when its class has no such event.
TNotifyEvent* Slot(TControl* c, TEvent e) {
  // Classes are tried in turn. OnEnter and OnExit fit any TWinControl, and the other events only
  // the classes listed.
  switch (e) {
    case TEvent::OnClick:
      if (auto* x = dynamic_cast<TButton*>(c)) return &x->OnClick;
      if (auto* x = dynamic_cast<TSpeedButton*>(c)) return &x->OnClick;
      if (auto* x = dynamic_cast<TCheckBox*>(c)) return &x->OnClick;
      if (auto* x = dynamic_cast<TComboBox*>(c)) return &x->OnClick;
      return nullptr;
    case TEvent::OnChange:
      if (auto* x = dynamic_cast<TComboBox*>(c)) return &x->OnChange;
      if (auto* x = dynamic_cast<TEdit*>(c)) return &x->OnChange;
      return nullptr;
    case TEvent::OnCloseUp:
      if (auto* x = dynamic_cast<TComboBox*>(c)) return &x->OnCloseUp;
      return nullptr;
    case TEvent::OnEnter:
      if (auto* x = dynamic_cast<TWinControl*>(c)) return &x->OnEnter;
      return nullptr;
    case TEvent::OnExit:
      if (auto* x = dynamic_cast<TWinControl*>(c)) return &x->OnExit;
      return nullptr;
    case TEvent::None:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

void BuildControls(TComponent* form, std::span<const TControlDesc> rows, std::initializer_list<THandler> handlers) {
  auto* okno = dynamic_cast<TWinControl*>(form);
  for (const TControlDesc& d : rows) {
    const TControlProps& p = d.Props;
    TWinControl* parent = okno;
    // A non-empty Parent is looked up by name, so it must be made by an earlier row.
    if (*d.Parent) {
      parent = dynamic_cast<TWinControl*>(form->FindComponent(d.Parent));
      if (!parent) throw Exception(AnsiString("No parent ") + d.Parent + " for " + d.Name);
    }
    TControl* c = d.Kind.Make(form);
    c->SetName(d.Name);
    // The control is hidden before it gets a parent.
    if (!p.Visible) c->SetVisible(false);
    c->SetParent(parent);
    if (p.Align != alNone) c->SetAlign(p.Align);
    c->SetBounds(d.Left, d.Top, d.Width, d.Height);
    if (d.Caption) c->SetText(d.Caption);
    // Any non-null Items, even "", turns a combo box into a drop-down list.
    if (auto* cb = dynamic_cast<TComboBox*>(c); cb && p.Items) {
      cb->SetStyle(csDropDownList);
      cb->Items()->SetText(p.Items);
    }
    if (auto* e = dynamic_cast<TEdit*>(c)) {
      if (p.ReadOnly) e->SetReadOnly(true);
      if (p.MaxLength) e->SetMaxLength(p.MaxLength);
    }
    // A TabOrder of -1 leaves the order in which the rows were made.
    if (auto* w = dynamic_cast<TWinControl*>(c); w && p.TabOrder >= 0) w->SetTabOrder(p.TabOrder);
    for (const TEventBinding& b : p.Events) {
      if (b.Event == TEvent::None) continue;
      TNotifyEvent* slot = Slot(c, b.Event);
      if (!slot) throw Exception(AnsiString("No such event on ") + d.Name);
      const THandler* h = nullptr;
      // The search does not stop at a match, so with duplicate names the last handler wins.
      for (const THandler& x : handlers)
        if (std::strcmp(x.Name, b.Handler) == 0) h = &x;
      if (!h) throw Exception(AnsiString("No handler ") + b.Handler + " for " + d.Name);
      *slot = h->Event;
    }
    // The field is filled only after the control is fully set up.
    if (d.Kind.Store) d.Kind.Store(form, c);
  }
}

}  // namespace vcl
