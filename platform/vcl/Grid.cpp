#include "platform/vcl/Grid.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

#include "platform/vcl/Header.h"

namespace {

QColor FromBgr(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QStringList Lines(const AnsiString& items) {
  QStringList l = QString::fromStdString(items.str()).split(QStringLiteral("\n"));
  for (QString& s : l)
    if (s.endsWith(QLatin1Char('\r'))) s.chop(1);
  if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
  return l;
}

}  // namespace

// The view's model: counts only; every cell is asked of the grid when the view paints it.
class TMGridModel : public QAbstractTableModel {
public:
  explicit TMGridModel(TMCustomGrid* grid) : grid_(grid) {}
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : grid_->rowCount_; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : grid_->GetColCount(); }

  QVariant data(const QModelIndex& i, int role) const override {
    if (!i.isValid()) return {};
    switch (role) {
      case Qt::DisplayRole: return QString::fromStdString(grid_->CellText(i.column(), i.row()).str());
      case Qt::EditRole: {
        AnsiString items;
        if (!grid_->CellPickList(i.column(), i.row(), items)) return {};
        return Lines(items).indexOf(QString::fromStdString(grid_->CellText(i.column(), i.row()).str()));
      }
      case Qt::UserRole: {
        AnsiString items;
        if (!grid_->CellPickList(i.column(), i.row(), items)) return {};
        return Lines(items);
      }
      case Qt::CheckStateRole: {
        bool ticked = false, enabled = true;
        if (!grid_->CellCheck(i.column(), i.row(), ticked, enabled)) return {};
        return ticked ? Qt::Checked : Qt::Unchecked;
      }
      case Qt::BackgroundRole:
      case Qt::ForegroundRole: {
        int bg = -1, fg = -1;
        grid_->CellColors(i.column(), i.row(), bg, fg);
        const int c = role == Qt::BackgroundRole ? bg : fg;
        if (c < 0) return {};
        return FromBgr(c);
      }
      default: return {};
    }
  }

  Qt::ItemFlags flags(const QModelIndex& i) const override {
    if (!i.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    bool ticked = false, enabled = true;
    if (grid_->CellCheck(i.column(), i.row(), ticked, enabled) && enabled) f |= Qt::ItemIsUserCheckable;
    AnsiString items;
    if (grid_->CellPickList(i.column(), i.row(), items)) f |= Qt::ItemIsEditable;
    return f;
  }

  bool setData(const QModelIndex& i, const QVariant& v, int role) override {
    if (!i.isValid()) return false;
    if (role == Qt::CheckStateRole) {
      grid_->CellChecked(i.column(), i.row(), v.toInt() == Qt::Checked);
    } else if (role == Qt::EditRole) {
      grid_->CellPicked(i.column(), i.row(), v.toInt());
    } else {
      return false;
    }
    emit dataChanged(index(i.row(), 0), index(i.row(), columnCount({}) - 1));
    return true;
  }

  void Reset() { beginResetModel(); endResetModel(); }
  void Changed(int r0, int c0, int r1, int c1) {
    if (r1 < r0 || c1 < c0) return;
    emit dataChanged(index(r0, c0), index(r1, c1));
  }

private:
  TMCustomGrid* grid_;
};

namespace {

// A drop-down list of the cell's items; the pick is the item's number.
class PickListDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& i) const override {
    auto* combo = new QComboBox(parent);
    const QVariant items = i.model()->data(i, Qt::UserRole);
    combo->addItems(items.toStringList());
    return combo;
  }
  void setEditorData(QWidget* editor, const QModelIndex& i) const override {
    static_cast<QComboBox*>(editor)->setCurrentIndex(i.model()->data(i, Qt::EditRole).toInt());
  }
  void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override {
    m->setData(i, static_cast<QComboBox*>(editor)->currentIndex(), Qt::EditRole);
  }
  // A cell the owner colours keeps its colours when selected: the owner's colour event is told
  // which row is current and decides how a selected cell looks.
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override {
    QStyledItemDelegate::initStyleOption(o, i);
    if ((o->state & QStyle::State_Selected) && i.data(Qt::BackgroundRole).isValid()) o->state &= ~QStyle::State_Selected;
  }
};

}  // namespace

TMCustomGrid::TMCustomGrid(TComponent* AOwner) : TWinControl(AOwner) {
  auto* view = new QTableView;
  model_ = new TMGridModel(this);
  view->setModel(model_);
  model_->setParent(view);
  view->horizontalHeader()->hide();  // the TMHeader above the grid shows the titles
  view->verticalHeader()->hide();
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                        QAbstractItemView::EditKeyPressed);
  view->setItemDelegate(new PickListDelegate(view));
  view->setWordWrap(false);
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                   [this](const QModelIndex& now, const QModelIndex&) {
                     if (now.isValid()) CurrentChanged(now.row(), now.column());
                   });
  QObject::connect(view, &QTableView::clicked, view, [this](const QModelIndex& i) {
    if (OnCellClick) OnCellClick(this, i.column(), i.row(), false);
  });
  QObject::connect(view, &QTableView::doubleClicked, view, [this](const QModelIndex& i) {
    if (OnCellClick) OnCellClick(this, i.column(), i.row(), true);
  });
  SetPeer(view);
  SetBounds(0, 0, 200, 120);
}

TMCustomGrid::~TMCustomGrid() {
  if (header_) header_->OnSectionsChanged = nullptr;
}

QTableView* TMCustomGrid::View() const { return static_cast<QTableView*>(Peer()); }

void TMCustomGrid::SetHeader(TMHeader* header) {
  if (header_) header_->OnSectionsChanged = nullptr;
  header_ = header;
  if (header_) header_->OnSectionsChanged = [this] { Reshape(); };
  Reshape();
}

int TMCustomGrid::GetColCount() const { return header_ ? header_->GetActiveSectionCount() : 1; }

void TMCustomGrid::SetRowCount(int n) {
  n = std::max(n, 0);
  if (n == rowCount_) {
    Invalidate();
    return;
  }
  rowCount_ = n;
  if (row_ >= n) row_ = n - 1;
  if (row_ < 0 && n > 0) row_ = 0;
  Reshape();
}

void TMCustomGrid::Reshape() {
  if (updating_) {
    pending_ = true;
    return;
  }
  if (!model_) return;
  moving_ = true;
  model_->Reset();
  SyncColumns();
  if (row_ >= 0 && View()) View()->setCurrentIndex(model_->index(row_, std::min(col_, std::max(GetColCount() - 1, 0))));
  moving_ = false;
}

void TMCustomGrid::SyncColumns() {
  QTableView* view = View();
  if (!view) return;
  const int n = GetColCount();
  for (int c = 0; c < n; ++c) {
    if (header_) {
      view->setColumnWidth(c, header_->GetActiveSections(c)->GetSize());
    } else {
      view->horizontalHeader()->setStretchLastSection(true);
    }
  }
}

void TMCustomGrid::SetRow(int r) {
  if (rowCount_ == 0) return;
  r = std::clamp(r, 0, rowCount_ - 1);
  if (View()) View()->setCurrentIndex(model_->index(r, std::min(col_, std::max(GetColCount() - 1, 0))));
  row_ = r;
}

void TMCustomGrid::SetCol(int c) {
  c = std::clamp(c, 0, std::max(GetColCount() - 1, 0));
  col_ = c;
  if (row_ >= 0 && View()) View()->setCurrentIndex(model_->index(row_, c));
}

void TMCustomGrid::CurrentChanged(int row, int col) {
  if (moving_) {
    row_ = row;
    col_ = col;
    return;
  }
  bool can = true;
  if (OnSelectCell) {
    const int oldRow = row_, oldCol = col_;
    row_ = row;
    col_ = col;
    OnSelectCell(this, col, row, can);
    if (!can && oldRow >= 0) {
      moving_ = true;
      View()->setCurrentIndex(model_->index(oldRow, oldCol));
      row_ = oldRow;
      col_ = oldCol;
      moving_ = false;
    }
    return;
  }
  row_ = row;
  col_ = col;
}

void TMCustomGrid::SetRowSelect(bool v) {
  selectStyle_ = v ? gsRow : gsCell;
  View()->setSelectionBehavior(v ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void TMCustomGrid::SetGridLines(bool v) { View()->setShowGrid(v); }

void TMCustomGrid::Invalidate() {
  if (updating_) {
    pending_ = true;
    return;
  }
  if (View()) View()->viewport()->update();
}

void TMCustomGrid::InvalidateRowEx(int row) {
  if (!updating_ && model_) model_->Changed(row, 0, row, GetColCount() - 1);
}

void TMCustomGrid::InvalidateColEx(int col) {
  if (!updating_ && model_ && rowCount_ > 0) {
    // Only the rows on screen are asked again when painted.
    const int top = std::max(GetTopRow(), 0);
    const int bottom = std::max(GetBottomRow(), top);
    model_->Changed(top, col, std::min(bottom, rowCount_ - 1), col);
    Invalidate();
  }
}

void TMCustomGrid::EndUpdate() {
  if (updating_ > 0 && --updating_ == 0 && pending_) {
    pending_ = false;
    Reshape();
  }
}

int TMCustomGrid::GetTopRow() const {
  if (rowCount_ == 0 || !View()) return -1;
  return std::max(View()->rowAt(0), 0);
}

int TMCustomGrid::GetBottomRow() const {
  if (rowCount_ == 0 || !View()) return -1;
  const int r = View()->rowAt(View()->viewport()->height() - 1);
  return r < 0 ? rowCount_ - 1 : r;
}

void TMCustomGrid::ScrollToRow(int row) {
  if (rowCount_ == 0 || !View()) return;
  View()->scrollTo(model_->index(std::clamp(row, 0, rowCount_ - 1), 0));
}

bool TMCustomGrid::PeerEvent(QEvent* e) {
  if (e->type() != QEvent::KeyPress || !OnKeyDown) return false;
  auto* ke = static_cast<QKeyEvent*>(e);
  const TShortCut sc = vcl::ShortCutFromQt(ke->key(), ke->modifiers());
  if (sc == 0) return false;
  int key = sc & 0xFF;
  OnKeyDown(this, key, sc & (scShift | scCtrl | scAlt));
  return key == 0;
}
