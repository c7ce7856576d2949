#include "platform/vcl/TextGrid.h"

AnsiString TMTextGrid::CellText(int col, int row) {
  AnsiString t;
  if (OnGetText) OnGetText(this, col, row, t);
  return t;
}

void TMTextGrid::CellColors(int col, int row, int& background, int& foreground) {
  if (OnGetColors) OnGetColors(this, col, row, background, foreground);
}

bool TMTextGrid::CellCheck(int col, int row, bool& ticked, bool& enabled) {
  TMEditStyle style = esNone;
  bool flag = false;
  if (OnGetEditStyle) OnGetEditStyle(this, col, row, style, flag);
  if (style != esCheckBox) return false;
  ticked = false;
  enabled = true;
  if (OnGetCheckState) OnGetCheckState(this, col, row, ticked, enabled);
  return true;
}

void TMTextGrid::CellChecked(int col, int row, bool ticked) {
  if (OnButtonClick) OnButtonClick(this, col, row, ticked);
  InvalidateRowEx(row);
}

void TMTextGrid::ClickCheck(int col, int row) {
  bool ticked = false, enabled = true;
  if (!CellCheck(col, row, ticked, enabled) || !enabled) return;
  CellChecked(col, row, !ticked);
}
