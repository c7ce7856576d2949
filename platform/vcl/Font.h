// TFont: a control's font. Height is in pixels (negative = character height, as the class
// library writes it); Size is in points. A change is pushed to the owning control's widget.
#pragma once

#include <functional>

#include "platform/rtl/AnsiString.h"

enum TFontStyle : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

class TFont {
public:
  const AnsiString& GetName() const { return name_; }
  void SetName(const AnsiString& v) { name_ = v; Changed(); }
  int GetHeight() const { return height_; }
  void SetHeight(int v) { height_ = v; size_ = 0; Changed(); }
  int GetSize() const { return size_; }
  void SetSize(int v) { size_ = v; height_ = 0; Changed(); }
  int GetStyle() const { return style_; }  // TFontStyle bits
  void SetStyle(int v) { style_ = v; Changed(); }
  unsigned GetColor() const { return color_; }  // 0xBBGGRR as the class library keeps it
  void SetColor(unsigned v) { color_ = v; hasColor_ = true; Changed(); }
  bool HasColor() const { return hasColor_; }
  // True once anything was set (an untouched font follows the parent's).
  bool IsSet() const { return set_; }

  std::function<void()> OnChange;

private:
  void Changed() { set_ = true; if (OnChange) OnChange(); }
  AnsiString name_;
  int height_ = 0;
  int size_ = 0;
  int style_ = 0;
  unsigned color_ = 0;
  bool hasColor_ = false;
  bool set_ = false;
};
