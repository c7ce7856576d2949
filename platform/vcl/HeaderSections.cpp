/*
 * Sections report each change to their owning collection. The collection calls OnChange at once,
 * or, between BeginUpdate and EndUpdate, marks the change pending and calls OnChange once when the
 * outermost EndUpdate ends. Setters return early when the value is unchanged, so nothing is
 * announced for them. The collection owns its sections through unique_ptr, and their vector order
 * is their position.
 */
#include "platform/vcl/HeaderSections.h"

#include <algorithm>

void TMSection::Changed() {
  if (owner_) owner_->Changed();
}

// This is the same compare, assign and announce pattern as SetName and SetTitle, with decltype
// giving each field's own parameter type.
#define KV_SETTER(Name, field)    \
  void TMSection::Name(decltype(field) v) { \
    if (field == v) return;       \
    field = v;                    \
    Changed();                    \
  }

void TMSection::SetName(const AnsiString& v) {
  if (name_ == v) return;
  name_ = v;
  Changed();
}

void TMSection::SetTitle(const AnsiString& v) {
  if (title_ == v) return;
  title_ = v;
  Changed();
}

KV_SETTER(SetSize, size_)
KV_SETTER(SetAlignment, alignment_)
KV_SETTER(SetTitleAlignment, titleAlignment_)
KV_SETTER(SetActive, active_)
KV_SETTER(SetAllowClick, allowClick_)
KV_SETTER(SetImageIndex, imageIndex_)
KV_SETTER(SetImageIndex2, imageIndex2_)
#undef KV_SETTER

bool TMSection::HasName(const AnsiString& name) const { return name_.UpperCase() == name.UpperCase(); }

// A section without an owner has index -1.
int TMSection::GetIndex() const { return owner_ ? owner_->IndexOf(this) : -1; }

void TMSection::SetIndex(int i) {
  // Move clamps the target. With three sections, SetIndex(10) on the first moves it to position 2.
  if (owner_) owner_->Move(GetIndex(), i);
}

void TMSection::Assign(const TMSection& src) {
  if (&src == this) return;
  // The batch turns up to nine announcements into one at EndUpdate, and none if nothing differed.
  // tag_ is copied quietly, as SetTag is.
  if (owner_) owner_->BeginUpdate();
  SetName(src.name_);
  SetTitle(src.title_);
  SetSize(src.size_);
  SetAlignment(src.alignment_);
  SetTitleAlignment(src.titleAlignment_);
  SetActive(src.active_);
  SetAllowClick(src.allowClick_);
  SetImageIndex(src.imageIndex_);
  SetImageIndex2(src.imageIndex2_);
  tag_ = src.tag_;
  if (owner_) owner_->EndUpdate();
}

TMSections::~TMSections() {
  OnChange = nullptr;
  items_.clear();
}

TMSection* TMSections::Add() {
  // The TMSection constructor is private and only TMSections is its friend, so std::make_unique
  // could not reach it and new is used here.
  items_.push_back(std::unique_ptr<TMSection>(new TMSection(this)));
  Changed();
  return items_.back().get();
}

TMSection* TMSections::GetItem(int i) const {
  return i >= 0 && i < GetCount() ? items_[static_cast<size_t>(i)].get() : nullptr;
}

TMSection* TMSections::Find(const AnsiString& name) const {
  for (const auto& s : items_)
    if (s->HasName(name)) return s.get();
  return nullptr;
}

int TMSections::IndexOf(const TMSection* s) const {
  for (int i = 0; i < GetCount(); ++i)
    if (items_[static_cast<size_t>(i)].get() == s) return i;
  return -1;
}

void TMSections::Delete(int i) {
  if (i < 0 || i >= GetCount()) return;
  items_.erase(items_.begin() + i);
  Changed();
}

void TMSections::Clear() {
  // Clearing an empty collection announces nothing.
  if (items_.empty()) return;
  items_.clear();
  Changed();
}

void TMSections::Assign(const TMSections& src) {
  if (&src == this) return;
  BeginUpdate();
  items_.clear();
  // This makes the clearing announced at EndUpdate even when the source is empty and no Add runs.
  pending_ = true;
  for (const auto& s : src.items_) Add()->Assign(*s);
  EndUpdate();
}

void TMSections::Move(int from, int to) {
  if (from < 0 || from >= GetCount()) return;
  // Past either end clamps to it: with three items, Move(0, 99) moves to position 2.
  to = std::clamp(to, 0, GetCount() - 1);
  if (from == to) return;
  // The pointer is taken out before erase, so erasing the slot does not destroy the section.
  auto s = std::move(items_[static_cast<size_t>(from)]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(s));
  Changed();
}

void TMSections::EndUpdate() {
  // An EndUpdate with no open BeginUpdate does nothing, and inner pairs only count down.
  if (updating_ > 0 && --updating_ == 0 && pending_) {
    pending_ = false;
    if (OnChange) OnChange();
  }
}

void TMSections::Changed() {
  if (updating_ > 0) {
    pending_ = true;
    return;
  }
  if (OnChange) OnChange();
}
