// TMCustomGrid and TMTextGrid: the component package's grid whose cells are texts asked from
// the owner (OnGetText) row by row; it keeps no data. The column header is a TMHeader beside
// it, whose active sections give the columns and their widths. Shown in a QTableView.
#pragma once

#include <functional>

#include "platform/vcl/Control.h"

class QTableView;
class TMHeader;

enum TMGridSelectStyle { gsCell = 0, gsRow = 1 };

using TMGridGetTextEvent = std::function<void(TObject* Sender, int kolumna, int wiersz, AnsiString& tekst)>;

class TMCustomGrid : public TWinControl {
public:
  explicit TMCustomGrid(TComponent* AOwner);
  ~TMCustomGrid() override;

  int GetRowCount() const { return rowCount_; }
  void SetRowCount(int n);
  // The current row, -1 when there are no rows.
  int GetRow() const { return row_; }
  void SetRow(int r);
  TMHeader* GetHeader() const { return header_; }
  void SetHeader(TMHeader* h);
  TMGridSelectStyle GetSelectStyle() const { return selectStyle_; }
  void SetSelectStyle(TMGridSelectStyle s) { selectStyle_ = s; }
  bool GetReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  // A cell editor that takes the arrow keys (never in a text grid).
  bool GetExtendedEdition() const { return false; }
  // Closes the in-place editor keeping the current cell (a text grid has none).
  void HideEditorNoMove() {}
  // Asks the texts again.
  void Invalidate();
  AnsiString CellText(int kolumna, int wiersz);
  int ColumnCount() const;

  TMGridGetTextEvent OnGetText;

private:
  class Model;
  QTableView* View() const;
  Model* model_ = nullptr;
  TMHeader* header_ = nullptr;
  int rowCount_ = 0, row_ = -1;
  TMGridSelectStyle selectStyle_ = gsCell;
  bool readOnly_ = false;
};

class TMTextGrid : public TMCustomGrid {
public:
  using TMCustomGrid::TMCustomGrid;
};
