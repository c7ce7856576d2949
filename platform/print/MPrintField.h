// TMPrintField: a text cell of a band spanning a range of columns and rows, with its style,
// alignment, frames, background and line-break switches.
#pragma once

#include <QImage>

#include "platform/print/MPrintItems.h"
#include "platform/rtl/StringList.h"
#include "platform/vcl/HeaderSections.h"

// Alignments are the component package's TMAlignment: horizontal 0 left, 1 right, 2 centred;
// vertical 0 top, 1 bottom, 2 centred.

class TMPrintField : public TMPrintItem {
public:
  // The field's text, one item per line; callers replace, clear or add to it.
  TStringList* GetLines() { return &lines_; }
  const TStringList& Lines() const { return lines_; }
  // The lines as printed: the text split at line ends and, with automatic line breaks, broken
  // to the width of the field's active columns (characters in text mode).
  std::vector<AnsiString> ComputeTrueLines(bool textMode = false) const;

  TMPrintColumn* GetColBegin() const { return colBegin_; }
  TMPrintColumn* GetColEnd() const { return colEnd_; }
  TMPrintRow* GetRowBegin() const { return rowBegin_; }
  TMPrintRow* GetRowEnd() const { return rowEnd_; }
  void SetColBegin(TMPrintColumn* c) { colBegin_ = c; }
  void SetColEnd(TMPrintColumn* c) { colEnd_ = c; }
  void SetRowBegin(TMPrintRow* r) { rowBegin_ = r; }
  void SetRowEnd(TMPrintRow* r) { rowEnd_ = r; }

  int GetAlignmentH() const { return alignH_; }
  void SetAlignmentH(int a) { alignH_ = a; }
  int GetAlignmentV() const { return alignV_; }
  void SetAlignmentV(int a) { alignV_ = a; }
  int GetRotation() const { return rotation_; }
  void SetRotation(int r) { rotation_ = r; }
  // Frame of side i (0 left, 1 top, 2 right, 3 bottom): above 0 draws the side, filling the
  // bounding column (left, right) or row (top, bottom).
  int GetFrame(int i) const { return frames_[i & 3]; }
  void SetFrame(int i, int v) { frames_[i & 3] = v; }
  // Frames of the text output: the same sides drawn with "|" and "-".
  int GetTextFrame(int i) const { return textFrames_[i & 3]; }
  void SetTextFrame(int i, int v) { textFrames_[i & 3] = v; }
  TMColor GetFrameColor() const { return frameColor_; }
  void SetFrameColor(TMColor c) { frameColor_ = c; }
  bool GetBackground() const { return background_; }
  void SetBackground(bool b) { background_ = b; }
  TMColor GetBackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(TMColor c) { backgroundColor_ = c; }
  TMPrintStyle* GetStyle() const { return style_.get(); }
  const std::shared_ptr<TMPrintStyle>& SharedStyle() const { return style_; }
  // The style of the field's band with that name (null clears it).
  void SetStyle(TMPrintStyle* s);
  void SetStyle(std::shared_ptr<TMPrintStyle> s) { style_ = std::move(s); }
  bool GetAutoBreak() const { return autoBreak_; }
  void SetAutoBreak(bool b) { autoBreak_ = b; }
  bool GetAdjustRows() const { return adjustRows_; }
  void SetAdjustRows(bool b) { adjustRows_ = b; }
  bool GetStoreDetails() const { return storeDetails_; }
  void SetStoreDetails(bool b) { storeDetails_ = b; }
  int GetPPI() const { return ppi_; }
  void SetPPI(int p) { ppi_ = p; }
  bool GetOwnerDraw() const { return ownerDraw_; }
  void SetOwnerDraw(bool b) { ownerDraw_ = b; }
  // A picture drawn in the field; its size refers to GetPPI dots per inch.
  QImage* GetPicture() { return &picture_; }
  const QImage& Picture() const { return picture_; }

  // A field kept in the band's design but never printed (a pre-printed form's frames).
  bool GetFinallyHidden() const { return finallyHidden_; }
  void SetFinallyHidden(bool h) { finallyHidden_ = h; }
  // The field is left out of the record being placed (the engine clears the mark after it).
  bool GetSkip() const { return skip_; }
  void SetSkip(bool s) { skip_ = s; }

  // Makes this field a copy of the other one, all but its name.
  void Assign(const TMPrintField& o);

private:
  TStringList lines_;
  TMPrintColumn *colBegin_ = nullptr, *colEnd_ = nullptr;
  TMPrintRow *rowBegin_ = nullptr, *rowEnd_ = nullptr;
  int alignH_ = maLeft, alignV_ = maCenter, rotation_ = 0;
  int frames_[4] = {0, 0, 0, 0};
  int textFrames_[4] = {0, 0, 0, 0};
  TMColor frameColor_ = clBlack;
  bool background_ = false;
  TMColor backgroundColor_ = clWhite;
  std::shared_ptr<TMPrintStyle> style_;
  bool autoBreak_ = false, adjustRows_ = false, storeDetails_ = false, ownerDraw_ = false, skip_ = false, finallyHidden_ = false;
  int ppi_ = 96;
  QImage picture_;
};
