// TStrings: the item list of combo boxes and the lines of memos. Text is every item followed
// by a line break; setting it from a text of N lines gives N items.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/rtl/AnsiString.h"

class TStrings {
public:
  int Count() const { return static_cast<int>(items_.size()); }
  // Raises EListError outside 0..Count()-1.
  const AnsiString& Strings(int i) const;
  const AnsiString& operator[](int i) const { return Strings(i); }
  void SetString(int i, const AnsiString& s);
  intptr_t Objects(int i) const;
  int Add(const AnsiString& s) { return AddObject(s, 0); }
  int AddObject(const AnsiString& s, intptr_t obj);
  void Insert(int i, const AnsiString& s);
  void Delete(int i);
  void Clear();
  // Case-insensitive; -1 when absent.
  int IndexOf(const AnsiString& s) const;
  AnsiString GetText() const;
  void SetText(const AnsiString& text);
  // Batches changes: OnChange fires once at the outermost EndUpdate.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

  std::function<void()> OnChange;

private:
  void Check(int i) const;
  void Changed();
  std::vector<std::pair<AnsiString, intptr_t>> items_;
  int updating_ = 0;
  bool pending_ = false;
};
