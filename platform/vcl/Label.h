// TLabel: a caption; AutoSize (the default) fits the size to the text.
#pragma once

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

protected:
  void ApplyText() override;

private:
  void Fit();
  bool autoSize_ = true;
  bool wordWrap_ = false;
  TAlignment alignment_ = taLeftJustify;
};
