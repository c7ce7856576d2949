// TStringList: an ordered list of texts with optional object pointers and "name=value" lines.
// IndexOf and the name look-ups ignore case; Sort uses the Polish case-insensitive collation.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"

class TStringList {
public:
  TStringList() = default;
  virtual ~TStringList() = default;

  int Add(const AnsiString& s);
  int AddObject(const AnsiString& s, void* obj);
  void Insert(int index, const AnsiString& s);  // raises EListError outside 0..Count
  void Delete(int index);                       // raises EListError out of range
  void Clear() { items_.clear(); }
  int Count() const { return static_cast<int>(items_.size()); }
  int GetCount() const { return Count(); }

  // Item access; raise EListError out of range.
  const AnsiString& Get(int index) const;
  void Put(int index, const AnsiString& s);
  AnsiString& operator[](int index);
  const AnsiString& operator[](int index) const { return Get(index); }
  const AnsiString& Strings(int index) const { return Get(index); }
  void* Objects(int index) const;
  void SetObject(int index, void* obj);

  int IndexOf(const AnsiString& s) const;  // -1 when absent; ignores case
  int IndexOfName(const AnsiString& name) const;
  // The part before / after the first '=' of line i (a line without '=' has that whole
  // text as its name and an empty value).
  AnsiString Names(int index) const;
  AnsiString ValueFromIndex(int index) const;
  // Value of the first line with that name; empty when none.
  AnsiString Values(const AnsiString& name) const;
  // Sets the value of that name, adding "name=value" when missing; an empty value deletes the line.
  void SetValue(const AnsiString& name, const AnsiString& value);

  // All lines, each followed by CR LF (the last one too).
  AnsiString Text() const;
  // Replaces the lines by those of text, split at CR, LF or CR LF.
  void SetText(const AnsiString& text);
  // Lines joined by ',' (lines with blanks, commas or quotes are double-quoted).
  AnsiString CommaText() const;

  void Sort();  // Polish collation, ignoring case; stable
  void Assign(const TStringList& o) { items_ = o.items_; }
  void AddStrings(const TStringList& o);

  // Text files: UTF-8, every line ended with CR LF; loading accepts CR, LF or CR LF.
  // Raise EFCreateError / EFOpenError when the file cannot be written / read.
  void SaveToFile(const AnsiString& path) const;
  void LoadFromFile(const AnsiString& path);

private:
  struct Item {
    AnsiString text;
    void* obj = nullptr;
  };
  void Check(int index) const;
  std::vector<Item> items_;
};

