/*
 * Implements a configuration as an ordered list of owned parameters whose names are matched
 * case-insensitively. TMConfig finds names through TMCfgParams::IndexOf and Get. Its SetValue adds
 * a missing parameter before assigning to it. Each parameter tracks a status: Add marks it added,
 * and a later change of value marks a normal one as changed.
 */
#include "platform/brk/MConfig.h"

#include <algorithm>

void TMCfgParam::SetValue(const AnsiString& v) {
  // Assigning the same text leaves the status alone. An added parameter stays added after a
  // change; only a normal one turns changed.
  if (v == value_) return;
  value_ = v;
  if (status_ == StatusNormal) status_ = StatusChanged;
}

int TMCfgParam::GetAsInteger() const {
  AnsiString t = value_.Trim();
  // A blank or all-space value reads as 0 instead of going to ToInt.
  if (t.IsEmpty()) return 0;
  return t.ToInt();
}

double TMCfgParam::GetAsFloat() const {
  AnsiString t = value_.Trim();
  if (t.IsEmpty()) return 0.0;
  return t.ToDouble();
}

TMCfgParam* TMCfgParams::Add(const AnsiString& name, const AnsiString& value) {
  items_.push_back(std::make_unique<TMCfgParam>(name, value));
  items_.back()->SetStatus(TMCfgParam::StatusAdded);
  return items_.back().get();
}

TMCfgParam* TMCfgParams::Get(int i) const {
  if (i < 0 || i >= GetCount()) throw EListError(AnsiString::Format("List index out of bounds (%d)", i));
  return items_[i].get();
}

int TMCfgParams::IndexOf(const AnsiString& name) const {
  // The first case-insensitive match wins. Add does not check names, so duplicates can exist.
  for (int i = 0; i < GetCount(); ++i)
    if (items_[i]->GetName().SameText(name)) return i;
  return -1;
}

void TMCfgParams::Delete(int i) {
  // Called only for its range check, so a bad index raises EListError before anything is erased.
  Get(i);
  items_.erase(items_.begin() + i);
}

TMConfig::TMConfig(const TMConfig& o) { *this = o; }

// Copies only the name, value and status of each parameter. The status is restored after Add,
// which would otherwise mark every copy as added.
TMConfig& TMConfig::operator=(const TMConfig& o) {
  if (this == &o) return *this;
  params_.Clear();
  for (int i = 0; i < o.GetCount(); ++i) {
    TMCfgParam* p = params_.Add(o.GetParam(i)->GetName(), o.GetParam(i)->GetValue());
    p->SetStatus(o.GetParam(i)->GetStatus());
  }
  return *this;
}

TMCfgParam* TMConfig::FindParam(const AnsiString& name) const {
  int i = params_.IndexOf(name);
  return i < 0 ? nullptr : params_.Get(i);
}

TMCfgParam* TMConfig::ParamByName(const AnsiString& name) const {
  TMCfgParam* p = FindParam(name);
  if (!p) throw EConfigError("Nie znaleziono parametru: " + name);
  return p;
}

TMCfgParam* TMConfig::SetValue(const AnsiString& name, const AnsiString& value) {
  TMCfgParam* p = FindParam(name);
  // A new parameter starts with an empty value and the added status, which SetValue keeps.
  if (!p) p = params_.Add(name);
  p->SetValue(value);
  return p;
}

AnsiString TMConfig::GetValue(const AnsiString& name, const AnsiString& def) const {
  TMCfgParam* p = FindParam(name);
  return p ? p->GetValue() : def;
}

void TMCfgParams::Move(int from, int to) {
  const int n = GetCount();
  if (n == 0 || from < 0 || from >= n) return;
  // Example: with 3 items, Move(0, 5) clamps to to 2, so the first item goes last. A from outside
  // the list does nothing.
  to = std::clamp(to, 0, n - 1);
  auto p = std::move(items_[static_cast<size_t>(from)]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(p));
}
