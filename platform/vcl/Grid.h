// TMCustomGrid: the grid of the component package over one QTableView. Its columns are the
// active sections of a TMHeader (one column when it has none), its rows a count; a derived
// grid answers cell texts, colours and check boxes from closures, and the view asks only for
// the cells it paints, so a grid of a million rows builds nothing per row. Row and Col are
// the current cell; Invalidate*Ex repaint part of the grid.
#pragma once

#include <functional>

#include "platform/vcl/Control.h"

class QTableView;
class TMHeader;

// Selection of the grid: one cell, or whole rows.
enum TMGridSelectStyle { gsCell = 0, gsRow = 1 };

// Edit styles of a cell: 4 a drop-down list, 7 a check box.
enum TMEditStyle : int { esNone = 0, esSimple = 1, esEllipsis = 2, esSpin = 3, esPickList = 4, esCheckBox = 7 };

using TMGridKeyEvent = std::function<void(TObject* Sender, int& Key, int Shift)>;  // Shift: sc* bits
using TMSelectCellEvent = std::function<void(TObject* Sender, int col, int row, bool& canSelect)>;
using TMCellClickEvent = std::function<void(TObject* Sender, int col, int row, bool doubleClick)>;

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

protected:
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

  class TMGridModel* model_ = nullptr;  // owned by the peer
  TMHeader* header_ = nullptr;
  int rowCount_ = 0;
  int row_ = -1;
  int col_ = 0;
  int updating_ = 0;
  bool pending_ = false;
  bool moving_ = false;
  TMGridSelectStyle selectStyle_ = gsCell;
  bool readOnly_ = false;
};
