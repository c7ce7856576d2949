/*
 * Stores string-and-number pairs in a vector. Each mutator ends in Changed, which fires OnChange
 * at once or, between BeginUpdate and EndUpdate, only marks it pending. Indexed reads and writes
 * go through Check, which throws EListError on a bad index.
 */
#include "platform/vcl/Strings.h"

#include "platform/rtl/Exceptions.h"

void TStrings::Check(int i) const {
  if (i < 0 || i >= Count()) throw EListError(AnsiString::Format("Indeks listy poza zakresem (%d)", i));
}

const AnsiString& TStrings::Strings(int i) const {
  Check(i);
  return items_[static_cast<size_t>(i)].first;
}

void TStrings::SetString(int i, const AnsiString& s) {
  Check(i);
  items_[static_cast<size_t>(i)].first = s;
  Changed();
}

intptr_t TStrings::Objects(int i) const {
  Check(i);
  return items_[static_cast<size_t>(i)].second;
}

int TStrings::AddObject(const AnsiString& s, intptr_t obj) {
  items_.emplace_back(s, obj);
  Changed();
  return Count() - 1;
}

void TStrings::Insert(int i, const AnsiString& s) {
  // Count() itself is accepted so Insert can append, and any other index is range-checked.
  if (i != Count()) Check(i);
  items_.insert(items_.begin() + i, {s, 0});
  Changed();
}

void TStrings::Delete(int i) {
  Check(i);
  items_.erase(items_.begin() + i);
  Changed();
}

void TStrings::Clear() {
  // Clearing an already empty list raises no OnChange.
  if (items_.empty()) return;
  items_.clear();
  Changed();
}

int TStrings::IndexOf(const AnsiString& s) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(items_[static_cast<size_t>(i)].first, s)) return i;
  return -1;
}

AnsiString TStrings::GetText() const {
  std::string out;
  for (const auto& it : items_) {
    out += it.first.str();
    out += '\n';
  }
  return AnsiString(std::move(out));
}

void TStrings::SetText(const AnsiString& text) {
  // SetText clears without Changed, then fires once. It splits on LF, CR or CRLF, and a trailing
  // break adds no empty item: "a\r\nb\n" gives two items, and an empty text leaves none.
  items_.clear();
  const std::string& s = text.str();
  size_t start = 0;
  while (start < s.size()) {
    size_t end = s.find_first_of("\r\n", start);
    if (end == std::string::npos) end = s.size();
    items_.emplace_back(AnsiString(s.substr(start, end - start)), 0);
    if (end < s.size() && s[end] == '\r' && end + 1 < s.size() && s[end + 1] == '\n') ++end;
    start = end + 1;
  }
  Changed();
}

void TStrings::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate does nothing. The pending OnChange fires only when
  // the count falls back to zero.
  if (updating_ > 0 && --updating_ == 0 && pending_) {
    pending_ = false;
    if (OnChange) OnChange();
  }
}

void TStrings::Changed() {
  if (updating_ > 0) {
    pending_ = true;
    return;
  }
  if (OnChange) OnChange();
}
