// A window's controls declared as data and made by one builder, the way the class library
// reads a form file: each row gives the control's kind, name, parent, caption, bounds, tab
// order and handlers; the window's code keeps only its behaviour.
//
//   static constexpr vcl::TControlDesc kKontrolki[] = {
//       {vcl::Field<&TFmX::PanDaty>(), "PanDaty", "", "", 0, 0, 368, 48, {.Align = alTop}},
//       {vcl::Field<&TFmX::CbDaty>(), "CbDaty", "PanDaty", "", 170, 1, 190, 21,
//        {.Items = "", .Events = {{vcl::TEvent::OnChange, "Zmiana"}}}},
//   };
//   vcl::BuildControls(this, kKontrolki, {{"Zmiana", [this](TObject* s) { ... }}});
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/vcl/Control.h"

namespace vcl {

// How a row makes its control and where the window keeps it (Store may be null).
struct TControlKind {
  TControl* (*Make)(TComponent* owner) = nullptr;
  void (*Store)(TComponent* form, TControl* control) = nullptr;
};

template <class T>
TControl* MakeControl(TComponent* owner) {
  return new T(owner);
}

template <auto Member>
struct FieldOf;
template <class Form, class T, T* Form::*Member>
struct FieldOf<Member> {
  static void Store(TComponent* form, TControl* control) { static_cast<Form*>(form)->*Member = static_cast<T*>(control); }
  static constexpr TControlKind Kind{&MakeControl<T>, &Store};
};

// A control of the field's class, kept in that field of the window.
template <auto Member>
constexpr TControlKind Field() {
  return FieldOf<Member>::Kind;
}
// A control of class T that the window keeps in no field (found by name).
template <class T>
constexpr TControlKind Kind() {
  return {&MakeControl<T>, nullptr};
}

enum class TEvent : uint8_t { None, OnClick, OnChange, OnCloseUp, OnEnter, OnExit };

struct TEventBinding {
  TEvent Event = TEvent::None;
  const char* Handler = nullptr;
};

// What a row sets beyond name, parent, caption and bounds (given by designators).
struct TControlProps {
  int TabOrder = -1;               // -1: the order of the rows
  TAlign Align = alNone;           // set before the bounds, as the class library streams it
  bool Visible = true;
  const char* Items = nullptr;     // a combo box's items, one a line: a drop-down list
  bool ReadOnly = false;           // an edit
  int MaxLength = 0;               // an edit; 0: no limit
  TEventBinding Events[2] = {};
};

struct TControlDesc {
  TControlKind Kind;
  const char* Name = "";
  const char* Parent = "";         // a control made by an earlier row; empty: the window
  const char* Caption = nullptr;   // caption or text; null keeps the control's own
  int Left = 0, Top = 0, Width = 0, Height = 0;
  TControlProps Props = {};
};

// A handler of the window by the name the rows use.
struct THandler {
  const char* Name;
  TNotifyEvent Event;
};

// Makes the controls of the rows in their order on the form; throws Exception on a parent or
// handler that is not there or an event the control does not have.
void BuildControls(TComponent* form, std::span<const TControlDesc> rows,
                   std::initializer_list<THandler> handlers = {});

}  // namespace vcl
