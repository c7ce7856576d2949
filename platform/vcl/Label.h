// TLabel: a caption; AutoSize (the default) fits the size to the text.
#pragma once

#include <optional>

#include "platform/vcl/Control.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public TControl {
public:
  explicit TLabel(TComponent* AOwner);
  bool GetAutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  bool GetWordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  // The font the text is drawn in; set apart from Font, it leaves the label's size as it is.
  QFont TextFont() const;
  void SetTextFont(const QFont& f);
  // The width of the text in that font.
  int TextWidth() const;

protected:
  void ApplyText() override;

private:
  void Fit();
  bool autoSize_ = true;
  bool wordWrap_ = false;
  TAlignment alignment_ = taLeftJustify;
  std::optional<QFont> textFont_;  // set apart from Font, without a widget
  bool textLabel_ = false;         // given a text once, without a widget
};
