// TMCustomGrid: the grid of the component package over one QTableView. Its columns are the
// active sections of a TMHeader (one column when it has none), its rows a count; a derived
// grid answers cell texts, colours and check boxes from closures, and the view asks only for
// the cells it paints, so a grid of a million rows builds nothing per row. Row and Col are
// the current cell; Invalidate*Ex repaint part of the grid. In a windowless run the grid has no
// view (no rows are on screen: TopRow and BottomRow are -1).
#pragma once

#include <QModelIndex>
#include <QObject>
#include <functional>
#include <utility>
#include <vector>

#include "platform/vcl/Control.h"

class QPainter;
class QRect;
class QTableView;
class TMHeader;

// Selection of the grid: one cell, or whole rows.
enum TMGridSelectStyle { gsCell = 0, gsRow = 1 };

// Edit styles of a cell: 4 a drop-down list, 7 a check box.
enum TMEditStyle : int { esNone = 0, esSimple = 1, esEllipsis = 2, esSpin = 3, esPickList = 4, esCheckBox = 7 };

using TMGridKeyEvent = std::function<void(TObject* Sender, int& Key, int Shift)>;  // Shift: sc* bits
using TMSelectCellEvent = std::function<void(TObject* Sender, int col, int row, bool& canSelect)>;
using TMCellClickEvent = std::function<void(TObject* Sender, int col, int row, bool doubleClick)>;

// Clicks on the marker of a tree row (the view's viewport events).
class TreeClickFilter : public QObject {
public:
  TreeClickFilter(class TMCustomGrid* grid, QObject* parent);
  bool eventFilter(QObject* obj, QEvent* e) override;

private:
  class TMCustomGrid* grid_;
};

class TMCustomGrid : public TWinControl {
public:
  explicit TMCustomGrid(TComponent* AOwner);
  ~TMCustomGrid() override;

  // The header whose active sections are the columns (not owned; null: one column).
  TMHeader* GetHeader() const { return header_; }
  void SetHeader(TMHeader* header);
  int GetColCount() const;

  int GetRowCount() const { return rowCount_; }
  void SetRowCount(int n);
  // The current cell; -1 when the grid has no rows.
  int GetRow() const { return row_; }
  void SetRow(int r);
  int GetCol() const { return col_; }
  void SetCol(int c);
  // Whole rows are selected and shown (the row-select style); grid lines drawn.
  void SetRowSelect(bool v);
  TMGridSelectStyle GetSelectStyle() const { return selectStyle_; }
  void SetSelectStyle(TMGridSelectStyle s) { SetRowSelect(s == gsRow); }
  // A read-only grid takes no changes of its data from its window.
  bool GetReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  // Cells are changed through their check boxes and lists, which take effect at once: there
  // is never a typed text in an open cell editor, so arrows always move the current cell and
  // nothing waits to be committed when the grid is left.
  bool GetExtendedEdition() const { return false; }
  void HideEditorNoMove() {}
  void SetGridLines(bool v);
  // No scroll bars: the grid shows what fits and moves only as told (a totals grid under the
  // header of another one follows that one sideways).
  void SetScrollBarsHidden(bool v);

  void Invalidate();
  void InvalidateRowEx(int row);
  void InvalidateColEx(int col);
  // Repaints are held back between BeginUpdate and the last EndUpdate.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

  // The first and last rows the view shows now (-1 when none).
  int GetTopRow() const;
  int GetBottomRow() const;
  // Makes the row visible at the view's edge.
  void ScrollToRow(int row);

  // A key in the grid before its own handling (Key may be set to 0 to stop that).
  TMGridKeyEvent OnKeyDown;
  // The current cell is about to change.
  TMSelectCellEvent OnSelectCell;
  TMCellClickEvent OnCellClick;

  QTableView* View() const;
  // The grid's row of a row of the view's model (they differ while the rows are many), and
  // the model's index of a cell of the grid (invalid when the view does not hold it now).
  int GridRow(int modelRow) const { return offset_ + modelRow; }
  QModelIndex ModelIndex(int row, int col) const;
  // The rows the view's model holds: all of them, or a window of them that follows the view.
  int ModelRows() const;

  // ---- tree: a grid whose owner answers the tree state of its rows draws, in column 0, one
  // slot of TreeSlotWidth() pixels for each level above the row (the lines of the branches
  // that go on), the row's own slot (line, branch, the marker of a node with children), its
  // picture and then the text. A click on the marker expands or collapses the node.
  bool IsTree(int row);
  bool TreeNodeState(int row, int& level, bool& hasChildren, bool& expanded);
  bool GraphicOf(int col, int row, AnsiString& name, int& width, int& height);
  bool PaintTreeHandler(QPainter* p, QRect& r, int row, bool up, bool down, bool right, bool children, bool expanded,
                        bool highlighted, bool focused);
  // The lines of a row: for every level k below the row's, whether the branch of its
  // ancestor at level k goes on below the row; at index level, whether the row has a later
  // sibling. Asked of TreeBranches first, else read from the levels of the rows below.
  std::vector<char> TreeLines(int row, int level);
  static int TreeSlotWidth();
  // The row's expand or collapse, as a click on its marker does.
  void ToggleTreeNode(int row);
  // Draws one slot of a tree cell in the grid's style; the distances (a slot is 16 wide) pass
  // through scale when one is given.
  static void PaintTreeSlot(QPainter* p, const QRect& r, bool branchUp, bool branchDown, bool branchRight,
                            bool hasChildren, bool expanded, int (*scale)(int) = nullptr);
  // Paints the cell as the view does (background, picture, text) into the painter; for a
  // tree slot handler that first lets the grid draw its cell.
  void PaintCell(QPainter* p, const QRect& r, int col, int row);

protected:
  // The tree state of a row; false when the grid is no tree (the default).
  virtual bool CellTree(int row, int& level, bool& hasChildren, bool& expanded) { return false; }
  // The owner's lines of a row (see TreeLines); false leaves them to the grid.
  virtual bool CellTreeBranches(int row, std::vector<char>& lines, int level) { return false; }
  // The owner expands or collapses the node; selRow is the row to make current.
  virtual void CellTreeExpand(int row, int& selRow, bool expand) {}
  // The picture of a cell by name ("" none) and its size.
  virtual bool CellGraphic(int col, int row, AnsiString& name, int& width, int& height) { return false; }
  // Draws a tree slot; false leaves it to the grid's own drawing.
  virtual bool CellPaintTree(QPainter* p, QRect& r, int row, bool up, bool down, bool right, bool children,
                             bool expanded, bool highlighted, bool focused) {
    return false;
  }

  friend class TMGridModel;
  // The cell's text, background and text colours (0xBBGGRR; -1 the view's own).
  virtual AnsiString CellText(int col, int row) { return AnsiString(); }
  virtual void CellColors(int col, int row, int& background, int& foreground) {}
  // A check box of the cell: shown, ticked, enabled.
  virtual bool CellCheck(int col, int row, bool& ticked, bool& enabled) { return false; }
  // The user set the check box of the cell.
  virtual void CellChecked(int col, int row, bool ticked) {}
  // Items of the cell's drop-down list (one a line) and the user's pick; false: no list.
  virtual bool CellPickList(int col, int row, AnsiString& items) { return false; }
  virtual void CellPicked(int col, int row, int item) {}
  bool PeerEvent(QEvent* e) override;
  // Columns or rows changed shape: the view is told once.
  void Reshape();

private:
  void SyncColumns();
  void CurrentChanged(int row, int col);
  // Makes the cell the view's current one (a new one is told to CurrentChanged).
  void UstawBiezaca(int row, int col);
  bool Windowed() const;
  int VisibleRows() const;
  // The window of rows starts at offset.
  void PrzesunOkno(int offset);
  // Moves the window when the row is near its edge or outside it.
  void PokazWiersz(int row);
  // The outer scroll bar moved: the view shows the rows from top on.
  void PokazOdWiersza(int top);
  // The outer scroll bar follows the view.
  void UstawPasek();
  // The view scrolled inside the window.
  void Przewinieto();

  class TMGridModel* model_ = nullptr;  // owned by the peer
  TMHeader* header_ = nullptr;
  int rowCount_ = 0;
  int offset_ = 0;  // the grid's row of the model's row 0
  bool syncing_ = false;
  int row_ = -1;
  int col_ = 0;
  int updating_ = 0;
  bool pending_ = false;
  bool moving_ = false;
  TMGridSelectStyle selectStyle_ = gsCell;
  bool readOnly_ = false;
  std::pair<int, int> cur_{-1, -1};  // the view's current cell (row, col) without a view
};
