// TMTextGrid: a grid whose cells the owner answers through closures: text, colours, edit
// style (check box or none) and check state; a click on a check box is reported with the
// new state.
#pragma once

#include "platform/vcl/Grid.h"

using TMGetTextEvent = std::function<void(TObject* Sender, int col, int row, AnsiString& text)>;
using TMGetColorsEvent = std::function<void(TObject* Sender, int col, int row, int& background, int& foreground)>;
using TMGetEditStyleEvent = std::function<void(TObject* Sender, int col, int row, TMEditStyle& style, bool& flag)>;
using TMGetCheckStateEvent = std::function<void(TObject* Sender, int col, int row, bool& ticked, bool& enabled)>;
using TMButtonClickEvent = std::function<void(TObject* Sender, int col, int row, bool newState)>;
using TMGetTreeNodeStateEvent =
    std::function<void(TObject* Sender, int row, int& level, bool& hasChildren, bool& isExpanded)>;
using TMExpandOrCollapseTreeBranchEvent = std::function<void(TObject* Sender, int row, int& selRow, bool expand)>;
// The lines of a row (an array of `allocated` chars, see TMCustomGrid::TreeLines); false
// leaves them to the grid.
using TMTreeBranchesEvent = std::function<bool(int row, void* branches, int allocated, int level)>;
using TMGetGraphicNamesEvent =
    std::function<void(TObject* Sender, int& width, int& height, AnsiString& name, int col, int row)>;
using TMPaintTreeStructureEvent =
    std::function<void(TObject* Sender, QPainter* canvas, QRect& rect, int row, bool branchUp, bool branchDown,
                       bool branchRight, bool hasChildren, bool isExpanded, bool highlighted, bool focused)>;

class TMTextGrid : public TMCustomGrid {
public:
  explicit TMTextGrid(TComponent* AOwner) : TMCustomGrid(AOwner) {}

  TMGetTextEvent OnGetText;
  TMGetColorsEvent OnGetColors;
  TMGetEditStyleEvent OnGetEditStyle;
  TMGetCheckStateEvent OnGetCheckState;
  TMButtonClickEvent OnButtonClick;
  // Tree rows: a row is drawn as a tree row when OnGetTreeNodeState gives it a level (the
  // level starts at -1).
  TMGetTreeNodeStateEvent OnGetTreeNodeState;
  TMExpandOrCollapseTreeBranchEvent OnExpandOrCollapseTreeBranch;
  TMTreeBranchesEvent OnTreeBranches;
  TMGetGraphicNamesEvent OnGetGraphicNames;
  // Draws a tree slot in place of the grid (unbound: the grid draws it).
  TMPaintTreeStructureEvent OnPaintTreeStructure;

  // What the grid shows in a cell (the closures' answers), for callers and tests.
  AnsiString GetCellText(int col, int row) { return CellText(col, row); }
  bool GetCellCheck(int col, int row, bool& ticked, bool& enabled) { return CellCheck(col, row, ticked, enabled); }
  // The user's click on the cell's check box: the opposite of its state when it is enabled.
  void ClickCheck(int col, int row);

protected:
  AnsiString CellText(int col, int row) override;
  void CellColors(int col, int row, int& background, int& foreground) override;
  bool CellCheck(int col, int row, bool& ticked, bool& enabled) override;
  void CellChecked(int col, int row, bool ticked) override;
  bool CellTree(int row, int& level, bool& hasChildren, bool& expanded) override;
  bool CellTreeBranches(int row, std::vector<char>& lines, int level) override;
  void CellTreeExpand(int row, int& selRow, bool expand) override;
  bool CellGraphic(int col, int row, AnsiString& name, int& width, int& height) override;
  bool CellPaintTree(QPainter* p, QRect& r, int row, bool up, bool down, bool right, bool children, bool expanded,
                     bool highlighted, bool focused) override;
};
