// The items of a print band: the collection that holds them, columns, rows and styles.
// Lengths are tenths of a millimetre; text widths count characters and text heights lines of
// the engine's text output.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exceptions.h"

class TMPrintBand;
class TMPrintField;

// Colours as the class library keeps them: 0xBBGGRR.
using TMColor = unsigned;
constexpr TMColor clBlack = 0x000000;
constexpr TMColor clWhite = 0xFFFFFF;
constexpr TMColor clWindowText = clBlack;

namespace kvprint {
// Index range of a field's columns or rows, begin <= end (either end may stand for both);
// false when it has none.
template <class T>
bool Zakres(const T* b, const T* e, int& od, int& doo) {
  if (!b && !e) return false;
  od = (b ? b : e)->GetIndex();
  doo = (e ? e : b)->GetIndex();
  if (od > doo) std::swap(od, doo);
  return od >= 0;
}
}  // namespace kvprint

// An ordered collection owned by a band. Items are shared so that the images of a laid-out
// document keep the styles they were made with after the band is rebuilt.
template <class T>
class TMPrintCollection {
public:
  explicit TMPrintCollection(TMPrintBand* band) : band_(band) {}
  T* Add() {
    items_.push_back(std::make_shared<T>());
    T* t = items_.back().get();
    t->band_ = band_;
    t->index_ = static_cast<int>(items_.size()) - 1;
    return t;
  }
  // A new item at position i (0 to the count); the items from i move one place on.
  T* Insert(int i) {
    if (i < 0 || i > GetCount()) throw EListError(AnsiString::Format("List index out of bounds (%d)", i));
    items_.insert(items_.begin() + i, std::make_shared<T>());
    items_[static_cast<size_t>(i)]->band_ = band_;
    for (size_t k = static_cast<size_t>(i); k < items_.size(); ++k) items_[k]->index_ = static_cast<int>(k);
    return items_[static_cast<size_t>(i)].get();
  }
  void Clear() { items_.clear(); }
  // The items of `from` become this collection's, in their order; `from` is left empty.
  void TakeFrom(TMPrintCollection& from) {
    items_ = std::move(from.items_);
    from.items_.clear();
    for (const auto& t : items_) t->band_ = band_;
  }
  void Delete(int i) {
    items_.erase(items_.begin() + Check(i));
    for (size_t k = static_cast<size_t>(i); k < items_.size(); ++k) items_[k]->index_ = static_cast<int>(k);
  }
  // Moves item `from` to index `to`, the others keeping their order.
  void Move(int from, int to) {
    Check(from);
    Check(to);
    auto t = items_[static_cast<size_t>(from)];
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, std::move(t));
    for (size_t k = 0; k < items_.size(); ++k) items_[k]->index_ = static_cast<int>(k);
  }
  int GetCount() const { return static_cast<int>(items_.size()); }
  int Count() const { return GetCount(); }
  T* GetItem(int i) const { return items_[static_cast<size_t>(Check(i))].get(); }
  T* operator[](int i) const { return GetItem(i); }
  const std::shared_ptr<T>& Shared(int i) const { return items_[static_cast<size_t>(Check(i))]; }
  // The item of that name (names compare without regard to case), or null.
  T* Find(const AnsiString& name) const {
    for (const auto& t : items_)
      if (t->GetName().AnsiCompareIC(name) == 0) return t.get();
    return nullptr;
  }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

private:
  int Check(int i) const {
    if (i < 0 || i >= GetCount()) throw EListError(AnsiString::Format("List index out of bounds (%d)", i));
    return i;
  }
  TMPrintBand* band_;
  std::vector<std::shared_ptr<T>> items_;
};

// What every item has: a name, its band and its place in the band's collection.
class TMPrintItem {
public:
  virtual ~TMPrintItem() = default;
  const AnsiString& GetName() const { return name_; }
  void SetName(const AnsiString& n) { name_ = n; }
  int GetIndex() const { return index_; }
  TMPrintBand* GetBand() const { return band_; }

private:
  template <class T>
  friend class TMPrintCollection;
  AnsiString name_;
  TMPrintBand* band_ = nullptr;
  int index_ = -1;
};

class TMPrintColumn : public TMPrintItem {
public:
  bool GetActive() const { return active_; }
  void SetActive(bool a) { active_ = a; }
  int GetWidth() const { return width_; }
  void SetWidth(int w) { width_ = w; }
  int GetDefaultWidth() const { return defaultWidth_; }
  void SetDefaultWidth(int w) { defaultWidth_ = w; }
  int GetTextWidth() const { return textWidth_; }
  void SetTextWidth(int w) { textWidth_ = w; }
  int GetDefaultTextWidth() const { return defaultTextWidth_; }
  void SetDefaultTextWidth(int w) { defaultTextWidth_ = w; }
  // The width the column prints with.
  int GetRealWidth() const { return width_; }

private:
  bool active_ = true;
  int width_ = 100, defaultWidth_ = 100;
  int textWidth_ = 10, defaultTextWidth_ = 10;
};

class TMPrintRow : public TMPrintItem {
public:
  bool GetActive() const { return active_; }
  void SetActive(bool a) { active_ = a; }
  int GetHeight() const { return height_; }
  // Sets the height and the height AdjustToFields starts from.
  void SetHeight(int h) { height_ = defaultHeight_ = h; }
  int GetTextHeight() const { return textHeight_; }
  void SetTextHeight(int h) { textHeight_ = defaultTextHeight_ = h; }
  int GetDefaultHeight() const { return defaultHeight_; }
  int GetDefaultTextHeight() const { return defaultTextHeight_; }
  int GetRealHeight() const { return height_; }
  // Fits the row to the text of the given fields: the designed height, grown where a field's
  // lines need more (in lines when textMode). The height holds until the next call.
  void AdjustToFields(TMPrintField* const* fields, int count, bool textMode, bool growOnly = true);

private:
  bool active_ = true;
  int height_ = 40, defaultHeight_ = 40;
  int textHeight_ = 1, defaultTextHeight_ = 1;
};

enum TMFontStyle : int { mfsBold = 1, mfsItalic = 2, mfsUnderline = 4, mfsStrikeOut = 8 };

// The font of a print style. Family names map to installed families when drawn (Arial to
// Liberation Sans, and so on).
class TMPrintFont {
public:
  const AnsiString& GetName() const { return name_; }
  void SetName(const AnsiString& n) { name_ = n; }
  double GetSize() const { return size_; }
  void SetSize(double s) { size_ = s; }
  int GetCharset() const { return charset_; }
  void SetCharset(int c) { charset_ = c; }
  TMColor GetColor() const { return color_; }
  void SetColor(TMColor c) { color_ = c; }
  int Style = 0;  // TMFontStyle bits
  bool operator==(const TMPrintFont& o) const = default;

private:
  AnsiString name_ = "Arial";
  double size_ = 10;
  int charset_ = 238;
  TMColor color_ = clBlack;
};

class TMPrintStyle : public TMPrintItem {
public:
  TMPrintFont* GetFont() { return &font_; }
  const TMPrintFont& Font() const { return font_; }
  double GetLineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(double v) { lineSpacing_ = v; }
  // Tenths of a millimetre per character; 0 for proportional text.
  int GetCharSpacing() const { return charSpacing_; }
  void SetCharSpacing(int v) { charSpacing_ = v; }
  // Margin i (0 left, 1 top, 2 right, 3 bottom) in character widths or line heights.
  double GetMargin(int i) const { return margins_[i & 3]; }
  void SetMargin(int i, double v) { margins_[i & 3] = v; }
  int GetBitmapText() const { return bitmapText_; }
  void SetBitmapText(int v) { bitmapText_ = v; }

private:
  TMPrintFont font_;
  double lineSpacing_ = 1.0;
  int charSpacing_ = 0;
  double margins_[4] = {0.3, 0.1, 0.3, 0.1};
  int bitmapText_ = 0;
};
