/*
 * Shows a table whose cells are never stored: the Qt model asks the grid's OnGetText for a cell
 * whenever the view needs it. The grid keeps only the row count, current row, header and select
 * style. Invalidate resets the model so every text is asked again, reapplies the selection
 * behaviour and the header's column widths, and selects the current row again.
 */
#include "platform/vcl/MTextGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>

#include "platform/vcl/Header.h"

class TMCustomGrid::Model : public QAbstractTableModel {
public:
  explicit Model(TMCustomGrid* g) : grid_(g) {}
  // A flat table: a valid parent has no children.
  int rowCount(const QModelIndex& p) const override { return p.isValid() ? 0 : grid_->rowCount_; }
  int columnCount(const QModelIndex& p) const override { return p.isValid() ? 0 : grid_->ColumnCount(); }
  QVariant data(const QModelIndex& i, int role) const override {
    if (role != Qt::DisplayRole) return {};
    // Asked each time the view needs the text; nothing is cached.
    return QString::fromStdString(grid_->CellText(i.column(), i.row()).str());
  }
  void Reset() {
    beginResetModel();
    endResetModel();
  }

private:
  TMCustomGrid* grid_;
};

TMCustomGrid::TMCustomGrid(TComponent* AOwner) : TWinControl(AOwner) {
  auto* view = new QTableView;
  model_ = new Model(this);
  // The view owns the model and deletes it with itself.
  model_->setParent(view);
  view->setModel(model_);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->setShowGrid(false);
  view->setWordWrap(false);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SetPeer(view);
  SetBounds(0, 0, 200, 100);
}

// With model_ null, an Invalidate reached during destruction returns at once.
TMCustomGrid::~TMCustomGrid() { model_ = nullptr; }

QTableView* TMCustomGrid::View() const { return static_cast<QTableView*>(Peer()); }

// Without a header the grid has one column.
int TMCustomGrid::ColumnCount() const { return header_ ? header_->GetActiveSectionCount() : 1; }

AnsiString TMCustomGrid::CellText(int kolumna, int wiersz) {
  AnsiString tekst;
  if (OnGetText) OnGetText(this, kolumna, wiersz, tekst);
  return tekst;
}

void TMCustomGrid::SetHeader(TMHeader* h) {
  header_ = h;
  Invalidate();
}

void TMCustomGrid::SetRowCount(int n) {
  rowCount_ = n < 0 ? 0 : n;
  // Keeps row_ inside the rows: shrinking 5 rows to 2 with row 4 current leaves row 1, 0 rows give
  // -1, and rows appearing while row_ is -1 make row 0 current.
  if (row_ >= rowCount_) row_ = rowCount_ - 1;
  if (row_ < 0 && rowCount_ > 0) row_ = 0;
  Invalidate();
}

void TMCustomGrid::SetRow(int r) {
  if (r < 0 || r >= rowCount_) return;
  row_ = r;
  if (QTableView* v = View()) {
    QModelIndex i = model_->index(r, 0);
    if (selectStyle_ == gsRow) v->selectRow(r);
    v->setCurrentIndex(i);
    v->scrollTo(i);
  }
}

void TMCustomGrid::Invalidate() {
  QTableView* v = View();
  if (!v || !model_) return;
  model_->Reset();
  v->setSelectionBehavior(selectStyle_ == gsRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  for (int i = 0; header_ && i < header_->GetActiveSectionCount(); ++i)
    v->setColumnWidth(i, header_->GetActiveSections(i)->GetSize());
  // The model reset drops the view's selection, so the current row is selected again.
  if (row_ >= 0) SetRow(row_);
  v->viewport()->update();
}
