/*
 * Answers the grid's cell questions by calling the matching closure. Most hooks preset their
 * out-values first, so an unbound or silent closure yields a default: empty text, an unticked but
 * enabled check, no tree row, no graphic. CellColors leaves the caller's colours as passed. The
 * hooks that return bool tell the grid whether to use the answer or fall back to its own drawing.
 */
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
  // A cell is a check box only when OnGetEditStyle answers esCheckBox. The flag it fills is not
  // used here.
  if (OnGetEditStyle) OnGetEditStyle(this, col, row, style, flag);
  if (style != esCheckBox) return false;
  ticked = false;
  enabled = true;
  if (OnGetCheckState) OnGetCheckState(this, col, row, ticked, enabled);
  return true;
}

void TMTextGrid::CellChecked(int col, int row, bool ticked) {
  if (OnButtonClick) OnButtonClick(this, col, row, ticked);
  // The row is repainted even without a handler, so the box shows whatever OnGetCheckState answers
  // next.
  InvalidateRowEx(row);
}

void TMTextGrid::ClickCheck(int col, int row) {
  bool ticked = false, enabled = true;
  // A cell that is not a check box, or a disabled one, ignores the click.
  if (!CellCheck(col, row, ticked, enabled) || !enabled) return;
  CellChecked(col, row, !ticked);
}

bool TMTextGrid::CellTree(int row, int& level, bool& hasChildren, bool& expanded) {
  if (!OnGetTreeNodeState) return false;
  // Presetting level to -1 makes a closure that leaves level alone mark the row as no tree row.
  level = -1;
  hasChildren = expanded = false;
  OnGetTreeNodeState(this, row, level, hasChildren, expanded);
  return level >= 0;  // a row the owner gives no level is no tree row
}

bool TMTextGrid::CellTreeBranches(int row, std::vector<char>& lines, int level) {
  // The vector's size is passed as the allocated count. With no closure bound, the grid draws the
  // lines itself.
  return OnTreeBranches && OnTreeBranches(row, lines.data(), static_cast<int>(lines.size()), level);
}

void TMTextGrid::CellTreeExpand(int row, int& selRow, bool expand) {
  if (OnExpandOrCollapseTreeBranch) OnExpandOrCollapseTreeBranch(this, row, selRow, expand);
}

bool TMTextGrid::CellGraphic(int col, int row, AnsiString& name, int& width, int& height) {
  if (!OnGetGraphicNames) return false;
  width = height = 0;
  name = AnsiString();
  OnGetGraphicNames(this, width, height, name, col, row);
  // A graphic counts only with a name and both sizes positive. For example, width 16 with height 0
  // makes the grid fall back.
  return !name.IsEmpty() && width > 0 && height > 0;
}

bool TMTextGrid::CellPaintTree(QPainter* p, QRect& r, int row, bool up, bool down, bool right, bool children,
                               bool expanded, bool highlighted, bool focused) {
  if (!OnPaintTreeStructure) return false;
  OnPaintTreeStructure(this, p, r, row, up, down, right, children, expanded, highlighted, focused);
  return true;
}
