/*
 * Keeps an ordered list of text and pointer pairs in one vector, and every indexed accessor goes
 * through Check, which throws EListError outside 0..Count-1. Name and value lines are split at the
 * first '=', and the name and IndexOf look-ups compare with SameText, so the first match wins when
 * names repeat. Text and SetText convert between the list and CR LF text, which SaveToFile and
 * LoadFromFile write and read as raw bytes.
 */
#include "platform/rtl/StringList.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/rtl/Collate.h"
#include "platform/rtl/Exceptions.h"

void TStringList::Check(int index) const {
  if (index < 0 || index >= Count())
    throw EListError(AnsiString::Format("List index out of bounds (%d)", index));
}

int TStringList::Add(const AnsiString& s) { return AddObject(s, nullptr); }

int TStringList::AddObject(const AnsiString& s, void* obj) {
  items_.push_back({s, obj});
  return Count() - 1;
}

// Insert accepts index == Count, which appends at the end, so it checks its own range instead of
// calling Check.
void TStringList::Insert(int index, const AnsiString& s) {
  if (index < 0 || index > Count()) throw EListError(AnsiString::Format("List index out of bounds (%d)", index));
  items_.insert(items_.begin() + index, Item{s, nullptr});
}

void TStringList::Delete(int index) {
  Check(index);
  items_.erase(items_.begin() + index);
}

const AnsiString& TStringList::Get(int index) const {
  Check(index);
  return items_[index].text;
}

void TStringList::Put(int index, const AnsiString& s) {
  Check(index);
  items_[index].text = s;
}

AnsiString& TStringList::operator[](int index) {
  Check(index);
  return items_[index].text;
}

void* TStringList::Objects(int index) const {
  Check(index);
  return items_[index].obj;
}

void TStringList::SetObject(int index, void* obj) {
  Check(index);
  items_[index].obj = obj;
}

int TStringList::IndexOf(const AnsiString& s) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[i].text.SameText(s)) return i;
  return -1;
}

AnsiString TStringList::Names(int index) const {
  const std::string& t = Get(index).str();
  return AnsiString(t.substr(0, t.find('=')));
}

AnsiString TStringList::ValueFromIndex(int index) const {
  const std::string& t = Get(index).str();
  std::size_t eq = t.find('=');
  return eq == std::string::npos ? AnsiString() : AnsiString(t.substr(eq + 1));
}

int TStringList::IndexOfName(const AnsiString& name) const {
  for (int i = 0; i < Count(); ++i)
    if (Names(i).SameText(name)) return i;
  return -1;
}

AnsiString TStringList::Values(const AnsiString& name) const {
  int i = IndexOfName(name);
  return i < 0 ? AnsiString() : ValueFromIndex(i);
}

void TStringList::SetValue(const AnsiString& name, const AnsiString& value) {
  int i = IndexOfName(name);
  // An empty value removes the line rather than storing "name=", and only the first line with that
  // name is touched.
  if (value.IsEmpty()) {
    if (i >= 0) Delete(i);
    return;
  }
  if (i < 0) Add(name + "=" + value);
  else items_[i].text = name + "=" + value;
}

AnsiString TStringList::Text() const {
  std::string out;
  for (const auto& it : items_) {
    out += it.text.str();
    out += "\r\n";
  }
  return AnsiString(out);
}

void TStringList::SetText(const AnsiString& text) {
  items_.clear();
  const std::string& t = text.str();
  std::size_t start = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    // Each CR, LF or CR LF ends a line: "a\r\nb\n\nc" gives a, b, an empty line and c. A final
    // terminator adds no empty line, so SetText(Text()) gives back the same lines when no line
    // holds CR or LF.
    if (t[i] == '\r' || t[i] == '\n') {
      Add(AnsiString(t.substr(start, i - start)));
      if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < t.size()) Add(AnsiString(t.substr(start)));
}

AnsiString TStringList::CommaText() const {
  std::string out;
  for (int i = 0; i < Count(); ++i) {
    if (i) out += ',';
    const std::string& t = items_[i].text.str();
    // Empty lines and lines with a blank, comma or quote are quoted, with each inner quote
    // doubled: a"b becomes "a""b".
    if (t.find_first_of(" ,\"") == std::string::npos && !t.empty()) {
      out += t;
    } else {
      out += '"';
      for (char c : t) {
        if (c == '"') out += '"';
        out += c;
      }
      out += '"';
    }
  }
  return AnsiString(out);
}

void TStringList::Sort() {
  // The stable sort keeps lines that collate equal in their present order, and each object pointer
  // moves with its text.
  std::stable_sort(items_.begin(), items_.end(),
                   [](const Item& a, const Item& b) { return AnsiCompareText(a.text, b.text) < 0; });
}

void TStringList::AddStrings(const TStringList& o) {
  // Object pointers are appended as they are, so both lists point at the same objects.
  for (const auto& it : o.items_) items_.push_back(it);
}

void TStringList::SaveToFile(const AnsiString& path) const {
  // Binary mode writes the CR LF from Text unchanged, and trunc replaces any earlier content.
  std::ofstream f(path.str(), std::ios::binary | std::ios::trunc);
  if (!f) throw EFCreateError("Nie można utworzyć pliku \"" + path + "\"");
  std::string t = Text().str();
  f.write(t.data(), static_cast<std::streamsize>(t.size()));
  // Closing before the second check makes a failed flush count as a write error.
  f.close();
  if (!f) throw EFCreateError("Błąd zapisu pliku \"" + path + "\"");
}

void TStringList::LoadFromFile(const AnsiString& path) {
  std::ifstream f(path.str(), std::ios::binary);
  if (!f) throw EFOpenError("Nie można otworzyć pliku \"" + path + "\"");
  std::ostringstream ss;
  // Reads the whole file at once, and SetText then splits it, so CR, LF and CR LF endings are all
  // accepted.
  ss << f.rdbuf();
  SetText(AnsiString(ss.str()));
}
