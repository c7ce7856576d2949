/*
 * Shows a grid of any number of rows through one QTableView whose model holds only counts and asks
 * the grid for each cell as the view paints it. Above 4096 rows the model shows a window of rows
 * starting at offset_, and an outer scroll bar beside the view spans all rows; scrolling near the
 * window's edge, keys, SetRow and Reshape move the window through PrzesunOkno, while syncing_
 * stops the two scroll bars from driving each other in a loop. The view's current-cell signal
 * flows into CurrentChanged, which asks OnSelectCell and may put the old cell back; moving_ marks
 * changes the grid makes itself, which are recorded without asking. A delegate paints tree slots,
 * named pictures and drop-down editors, and a viewport filter turns clicks on a tree marker into
 * expand or collapse.
 */
#include "platform/vcl/Grid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <cstring>

#include "platform/vcl/Application.h"
#include "platform/vcl/Header.h"

namespace {

// Red sits in the lowest byte: 0x0000FF gives red 255, green 0, blue 0.
QColor FromBgr(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Drops a trailing CR on each line so CRLF lists work, and one empty last line, so "a\nb\n" gives
// two items, not three.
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
  // A cell by the grid's row (the model's row plus the window's offset).
  struct Cell {
    int c, r;
    int column() const { return c; }
    int row() const { return r; }
  };

public:
  explicit TMGridModel(TMCustomGrid* grid) : grid_(grid) {}
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : grid_->ModelRows(); }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : grid_->GetColCount(); }

  QVariant data(const QModelIndex& mi, int role) const override {
    if (!mi.isValid()) return {};
    // Model rows run inside the window; adding offset_ gives the grid's row, e.g. model row 10
    // with offset_ 2000 asks for grid row 2010.
    const Cell i{mi.column(), grid_->offset_ + mi.row()};
    switch (role) {
      case Qt::DisplayRole: return QString::fromStdString(grid_->CellText(i.column(), i.row()).str());
      case Qt::EditRole: {
        AnsiString items;
        if (!grid_->CellPickList(i.column(), i.row(), items)) return {};
        // The item number of the cell's current text, -1 when the text is not among the items; the
        // delegate hands it to the combo box as its current index.
        return Lines(items).indexOf(QString::fromStdString(grid_->CellText(i.column(), i.row()).str()));
      }
      case Qt::UserRole: {
        AnsiString items;
        if (!grid_->CellPickList(i.column(), i.row(), items)) return {};
        return Lines(items);
      }
      case Qt::CheckStateRole: {
        bool ticked = false, enabled = true;
        // No value for a cell without a check box, so the view draws none.
        if (!grid_->CellCheck(i.column(), i.row(), ticked, enabled)) return {};
        return ticked ? Qt::Checked : Qt::Unchecked;
      }
      case Qt::BackgroundRole:
      case Qt::ForegroundRole: {
        int bg = -1, fg = -1;
        grid_->CellColors(i.column(), i.row(), bg, fg);
        const int c = role == Qt::BackgroundRole ? bg : fg;
        // A negative colour gives no value, leaving the view's palette in charge.
        if (c < 0) return {};
        return FromBgr(c);
      }
      default: return {};
    }
  }

  Qt::ItemFlags flags(const QModelIndex& mi) const override {
    if (!mi.isValid()) return Qt::NoItemFlags;
    const Cell i{mi.column(), grid_->offset_ + mi.row()};
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    bool ticked = false, enabled = true;
    // A disabled check box is still shown through CheckStateRole but cannot be toggled.
    if (grid_->CellCheck(i.column(), i.row(), ticked, enabled) && enabled) f |= Qt::ItemIsUserCheckable;
    AnsiString items;
    // Only cells with a list are editable, so the edit triggers open the combo box nowhere else.
    if (grid_->CellPickList(i.column(), i.row(), items)) f |= Qt::ItemIsEditable;
    return f;
  }

  bool setData(const QModelIndex& mi, const QVariant& v, int role) override {
    if (!mi.isValid()) return false;
    const Cell i{mi.column(), grid_->offset_ + mi.row()};
    if (role == Qt::CheckStateRole) {
      grid_->CellChecked(i.column(), i.row(), v.toInt() == Qt::Checked);
    } else if (role == Qt::EditRole) {
      grid_->CellPicked(i.column(), i.row(), v.toInt());
    } else {
      return false;
    }
    // The whole row is reported changed, so every column of that row is asked again when painted.
    emit dataChanged(index(mi.row(), 0), index(mi.row(), columnCount({}) - 1));
    return true;
  }

  // Nothing happens between begin and end: the view drops its rows, current index and selection,
  // then reads the counts again.
  void Reset() { beginResetModel(); endResetModel(); }
  void Changed(int r0, int c0, int r1, int c1) {
    // Takes model rows; an empty range is ignored.
    if (r1 < r0 || c1 < c0) return;
    emit dataChanged(index(r0, c0), index(r1, c1));
  }

private:
  TMCustomGrid* grid_;
};

namespace {

// The pictures the grids know by name, drawn in the given size.
struct ObrazekSiatki {
  const char* nazwa;
  void (*rysuj)(QPainter& p, const QRect& r);
};

// Two outlined rectangles, a body from a quarter of the height and a tab a third of the width
// above it; for a 16 px high rect the body starts 4 px down and is 10 px high. With otwarta a
// lighter quadrilateral covers the lower body.
void Teczka(QPainter& p, const QRect& r, bool otwarta) {
  const QColor obrys(0x80, 0x60, 0x00), wnetrze(0xF0, 0xD0, 0x60), przod(0xFF, 0xE8, 0x90);
  p.setPen(obrys);
  p.setBrush(wnetrze);
  const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
  p.drawRect(x + 1, y + h / 4, w - 3, h * 5 / 8);
  p.drawRect(x + 1, y + h / 8, w / 3, h / 8);
  p.setBrush(przod);
  if (otwarta) {
    const QPointF pt[] = {{x + 3.0, y + h * 0.45}, {x + w - 1.0, y + h * 0.45}, {x + w - 3.0, y + h * 0.87},
                          {x + 1.0, y + h * 0.87}};
    p.drawPolygon(pt, 4);
  }
}

void Strona(QPainter& p, const QRect& r) {
  p.setPen(QColor(0x40, 0x40, 0x80));
  p.setBrush(Qt::white);
  // A white rectangle three fifths wide, centred, with three lines at the quarter heights.
  p.drawRect(r.x() + r.width() / 5, r.y() + 1, r.width() * 3 / 5, r.height() - 3);
  for (int i = 1; i <= 3; ++i)
    p.drawLine(r.x() + r.width() * 3 / 10, r.y() + r.height() * i / 4, r.x() + r.width() * 7 / 10,
               r.y() + r.height() * i / 4);
}

constexpr ObrazekSiatki kObrazki[] = {
    {"Asortyment", [](QPainter& p, const QRect& r) { Teczka(p, r, false); }},
    {"AsortymentOtwarty", [](QPainter& p, const QRect& r) { Teczka(p, r, true); }},
    {"AsortymentZawartosc", [](QPainter& p, const QRect& r) { Strona(p, r); }},
};

// Names are compared with SameText; an unknown name draws nothing and returns false. The painter
// is saved and restored so the antialiasing change does not leak into the cell.
bool RysujObrazek(QPainter& p, const AnsiString& nazwa, const QRect& r) {
  for (const ObrazekSiatki& o : kObrazki)
    if (SameText(nazwa, o.nazwa)) {
      p.save();
      p.setRenderHint(QPainter::Antialiasing, false);
      o.rysuj(p, r);
      p.restore();
      return true;
    }
  return false;
}

// The grid's view: beside it, while the rows are many, a scroll bar over all the rows (the
// view's own one covers only the window of rows the model shows).
class SiatkaWidok : public QTableView {
public:
  // Set by the grid's constructor right after the view is made, before any PokazPasek.
  QScrollBar* pasek = nullptr;
  bool bezPaskow = false;  // no scroll bars at all (the grid follows another one)
  // While the outer bar shows, the view's own vertical bar is hidden but still scrolls the rows;
  // the outer bar's width is reserved as a right viewport margin.
  void PokazPasek(bool widoczny) {
    widoczny = widoczny && !bezPaskow;
    szerokosc_ = widoczny ? pasek->sizeHint().width() : 0;
    setVerticalScrollBarPolicy(widoczny || bezPaskow ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(bezPaskow ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setViewportMargins(0, 0, szerokosc_, 0);
    pasek->setVisible(widoczny);
    Uloz();
  }
  // The scroll ranges of the columns now set, before the view would lay itself out.
  void Przelicz() { updateGeometries(); }
  void Uloz() {
    if (!pasek) return;
    const QRect v = viewport()->geometry();
    // Puts the outer bar just right of the viewport, in the reserved margin, at the viewport's
    // height.
    pasek->setGeometry(v.right() + 1, v.top(), szerokosc_, v.height());
  }

protected:
  void resizeEvent(QResizeEvent* e) override {
    QTableView::resizeEvent(e);
    Uloz();
  }
  // The table view sets the viewport's margins from its headers each time it lays itself out:
  // the room of the outer bar is given back after it, and the sideways range follows the
  // narrower viewport.
  void updateGeometries() override {
    // Guards re-entry, since the margin and range changes below may lead back here.
    if (uklad_) return;
    uklad_ = true;
    QTableView::updateGeometries();
    if (szerokosc_ > 0) {
      setViewportMargins(0, 0, szerokosc_, 0);
      if (horizontalScrollMode() == QAbstractItemView::ScrollPerPixel) {
        const int szer = viewport()->width();
        // E.g. 900 px of columns in a 700 px viewport give a range of 0..200 with a page of 700.
        horizontalScrollBar()->setRange(0, std::max(0, horizontalHeader()->length() - szer));
        horizontalScrollBar()->setPageStep(szer);
      }
    }
    // A grid that follows another one goes as far as that one does, whose view is narrower by
    // its vertical scroll bar.
    if (bezPaskow) horizontalScrollBar()->setRange(0, horizontalHeader()->length());
    uklad_ = false;
    Uloz();
  }

private:
  int szerokosc_ = 0;
  bool uklad_ = false;
};

// A drop-down list of the cell's items; the pick is the item's number. Column 0 of a tree
// grid gets its tree slots and picture before the text.
class PickListDelegate : public QStyledItemDelegate {
public:
  PickListDelegate(QObject* parent, TMCustomGrid* grid) : QStyledItemDelegate(parent), grid_(grid) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& i) const override;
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

private:
  TMCustomGrid* grid_;
};

// Plain cells go to the base delegate; a tree cell or a cell with a picture is painted in passes:
// background, slots, picture, text.
void PickListDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& i) const {
  const int wiersz = grid_->GridRow(i.row());
  int poziom = 0;
  bool dzieci = false, rozwiniety = false;
  const bool drzewo = i.column() == 0 && grid_->TreeNodeState(wiersz, poziom, dzieci, rozwiniety);
  AnsiString nazwa;
  int szer = 0, wys = 0;
  const bool obrazek = grid_->GraphicOf(i.column(), wiersz, nazwa, szer, wys);
  if (!drzewo && !obrazek) {
    QStyledItemDelegate::paint(p, option, i);
    return;
  }
  QStyleOptionViewItem o = option;
  initStyleOption(&o, i);
  const QWidget* w = option.widget;
  QStyle* styl = w ? w->style() : QApplication::style();
  // The background of the whole cell, then the slots, the picture and the text after them.
  QStyleOptionViewItem tlo = o;
  // The background pass has no text and no check box, so neither appears behind the slots.
  tlo.text.clear();
  tlo.features &= ~QStyleOptionViewItem::HasCheckIndicator;
  styl->drawControl(QStyle::CE_ItemViewItem, &tlo, p, w);
  int x = o.rect.left();
  if (drzewo) {
    const int s = TMCustomGrid::TreeSlotWidth();
    const std::vector<char> linie = grid_->TreeLines(wiersz, poziom);
    const bool wybrany = (option.state & QStyle::State_Selected) != 0;
    const bool biezacy = (option.state & QStyle::State_HasFocus) != 0;
    // Slots 0..poziom, each s wide: a row at level 2 gets slots at x, x+16 and x+32, and its
    // picture or text starts at x+48.
    for (int k = 0; k <= poziom; ++k, x += s) {
      QRect r(x, o.rect.top(), s, o.rect.height());
      const bool wlasny = k == poziom;
      // The row's own slot joins the row above except on row 0; an ancestor's slot uses its flag
      // for both ends, as a continuing branch passes through the whole row.
      const bool gora = wlasny ? wiersz > 0 : linie[static_cast<size_t>(k)] != 0;
      const bool dol = linie[static_cast<size_t>(k)] != 0;
      p->save();
      // Clipped to the cell so deep slots in a narrow column do not spill into the next cell.
      p->setClipRect(o.rect);
      // The owner's drawing gets the first try; false falls back to the grid's own style.
      if (!grid_->PaintTreeHandler(p, r, wiersz, gora, dol, wlasny, wlasny && dzieci, wlasny && rozwiniety, wybrany,
                                   biezacy))
        TMCustomGrid::PaintTreeSlot(p, r, gora, dol, wlasny, wlasny && dzieci, wlasny && rozwiniety);
      p->restore();
    }
  }
  if (obrazek) {
    // Centred vertically, 1 px into its space; the text starts 3 px after the picture.
    RysujObrazek(*p, nazwa, QRect(x + 1, o.rect.top() + (o.rect.height() - wys) / 2, szer, wys));
    x += szer + 3;
  }
  QStyleOptionViewItem tekst = o;
  // Clamped to the cell's right edge so a deep tree in a narrow column leaves an empty text rect
  // rather than an inverted one.
  tekst.rect.setLeft(std::min(x, o.rect.right()));
  tekst.backgroundBrush = Qt::NoBrush;
  tekst.state &= ~QStyle::State_HasFocus;
  const bool wybrany = tekst.state & QStyle::State_Selected;
  if (wybrany) {
    // The selection is painted already; the text only.
    tekst.palette.setBrush(QPalette::Highlight, Qt::NoBrush);
  }
  styl->drawControl(QStyle::CE_ItemViewItem, &tekst, p, w);
}

}  // namespace

TMCustomGrid::TMCustomGrid(TComponent* AOwner) : TWinControl(AOwner) {
  // Without a window system there is no view or model; methods that find no view keep the current
  // cell in cur_ alone.
  if (Windowless()) {
    SetBounds(0, 0, 200, 120);
    return;
  }
  auto* view = new SiatkaWidok;
  view->pasek = new QScrollBar(Qt::Vertical, view);
  view->pasek->hide();
  // Per-item scrolling makes the view bar's value the model row at the top, which UstawPasek and
  // PokazOdWiersza add to offset_.
  view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  QObject::connect(view->pasek, &QScrollBar::valueChanged, view, [this](int v) {
    // syncing_ is set whenever the grid sets bar values itself, so those moves do not come back
    // here.
    if (!syncing_) PokazOdWiersza(v);
  });
  QObject::connect(view->verticalScrollBar(), &QScrollBar::valueChanged, view, [this, view](int) {
    if (syncing_ || !Windowed()) return;
    // The outer bar is brought in step at once; only the window move waits.
    UstawPasek();
    // Near an edge of the window the window follows, once the view's own move is done.
    QMetaObject::invokeMethod(view, [this] { Przewinieto(); }, Qt::QueuedConnection);
  });
  // The header above the grid follows its sideways scroll, pixel by pixel.
  view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  QObject::connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, view, [this](int x) {
    if (header_) header_->SetScrollOffset(x, this);
  });
  model_ = new TMGridModel(this);
  view->setModel(model_);
  // Parented to the view so it is destroyed with it.
  model_->setParent(view);
  view->horizontalHeader()->hide();  // the TMHeader above the grid shows the titles
  view->verticalHeader()->hide();
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // E.g. a 16 px font gives 20 px rows, and a 200 px viewport then holds 10 rows in VisibleRows.
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                        QAbstractItemView::EditKeyPressed);
  view->setItemDelegate(new PickListDelegate(view, this));
  view->viewport()->installEventFilter(new TreeClickFilter(this, view));
  view->setWordWrap(false);
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                   [this](const QModelIndex& now, const QModelIndex&) {
                     // Model rows become grid rows; the invalid index left by a model reset is
                     // ignored.
                     if (now.isValid()) CurrentChanged(GridRow(now.row()), now.column());
                   });
  QObject::connect(view, &QTableView::clicked, view, [this](const QModelIndex& i) {
    if (OnCellClick) OnCellClick(this, i.column(), GridRow(i.row()), false);
  });
  QObject::connect(view, &QTableView::doubleClicked, view, [this](const QModelIndex& i) {
    if (OnCellClick) OnCellClick(this, i.column(), GridRow(i.row()), true);
  });
  SetPeer(view);
  SetBounds(0, 0, 200, 120);
}

TMCustomGrid::~TMCustomGrid() {
  // Detaching stops the header from calling this grid's closures after it is gone.
  if (header_) {
    header_->OnSectionsChanged = nullptr;
    header_->OdlaczSiatke(this);
  }
}

QTableView* TMCustomGrid::View() const { return static_cast<QTableView*>(Peer()); }

// The old header is detached first; the new one gets closures for section changes, for its
// sideways scroll into the view's horizontal bar, and one that clears header_. Reshape then
// applies the new column count.
void TMCustomGrid::SetHeader(TMHeader* header) {
  if (header_) {
    header_->OnSectionsChanged = nullptr;
    header_->OdlaczSiatke(this);
  }
  header_ = header;
  if (header_) {
    header_->OnSectionsChanged = [this] { Reshape(); };
    header_->DolaczSiatke(
        this, [this](int x) {
          if (QTableView* v = View()) v->horizontalScrollBar()->setValue(x);
        },
        [this] { header_ = nullptr; });
  }
  Reshape();
}

int TMCustomGrid::GetColCount() const { return header_ ? header_->GetActiveSectionCount() : 1; }

// An unchanged count only repaints. row_ stays in range: row 9 with 5 rows becomes 4, any row with
// 0 rows becomes -1, and -1 becomes 0 when rows appear.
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

namespace {
// Above this many rows the model shows a window of kOkno rows of the grid, which follows the
// view: the view's row positions take memory for each row of its model.
constexpr int kOkno = 4096;
// The window moves when the rows on screen come this near its edge.
constexpr int kMargines = 512;
}  // namespace

// Strictly above: exactly 4096 rows still sit in the model whole.
bool TMCustomGrid::Windowed() const { return rowCount_ > kOkno; }

int TMCustomGrid::ModelRows() const { return Windowed() ? kOkno : rowCount_; }

QModelIndex TMCustomGrid::ModelIndex(int row, int col) const {
  // The table model gives an invalid index for a row outside the window, e.g. a negative row -
  // offset_.
  return model_ ? model_->index(row - offset_, col) : QModelIndex();
}

int TMCustomGrid::VisibleRows() const {
  QTableView* v = View();
  const int h = v ? v->verticalHeader()->defaultSectionSize() : 0;
  // At least one row, also with no view or a zero row height.
  return v && h > 0 ? std::max(1, v->viewport()->height() / h) : 1;
}

void TMCustomGrid::Reshape() {
  // Held back until the last EndUpdate.
  if (updating_) {
    pending_ = true;
    return;
  }
  // While set, CurrentChanged records the view's new current cell without asking OnSelectCell.
  moving_ = true;
  // A new order or new rows leave the columns where the user scrolled them (the reset and the
  // current cell would take the view back to the first column).
  auto* v = static_cast<SiatkaWidok*>(View());
  const int x = v ? v->horizontalScrollBar()->value() : 0;
  if (!Windowed()) offset_ = 0;
  else offset_ = std::clamp(row_ - kOkno / 2, 0, rowCount_ - kOkno);
  if (model_) model_->Reset();
  // Cleared so UstawBiezaca without a view reports the row again.
  cur_ = {-1, -1};  // a reset model has no current cell (and says nothing)
  SyncColumns();
  if (v) {
    v->PokazPasek(Windowed());
    UstawPasek();
    v->Przelicz();
  }
  // The column is clamped to the new count, e.g. col_ 5 with 3 columns gives 2.
  if (row_ >= 0) UstawBiezaca(row_, std::min(col_, std::max(GetColCount() - 1, 0)));
  if (v) v->horizontalScrollBar()->setValue(x);
  moving_ = false;
}

void TMCustomGrid::PrzesunOkno(int offset) {
  // E.g. 5000 rows clamp any offset into 0..904.
  offset = std::clamp(offset, 0, std::max(rowCount_ - kOkno, 0));
  if (offset == offset_ || !View()) return;
  QTableView* v = View();
  const int gora = GetTopRow();
  // The flags are restored rather than cleared, since this also runs inside CurrentChanged's
  // restore with moving_ already set.
  const bool bylSync = syncing_, bylRuch = moving_;
  syncing_ = true;
  moving_ = true;
  // Autoscroll is off so setting the current index does not scroll the view away from the kept top
  // row.
  const bool autoScroll = v->hasAutoScroll();
  v->setAutoScroll(false);
  offset_ = offset;
  model_->Reset();
  SyncColumns();
  // When the current row falls outside the new window the view has no current cell until the row
  // comes back into it.
  if (row_ >= offset_ && row_ < offset_ + kOkno)
    v->setCurrentIndex(ModelIndex(row_, std::min(col_, std::max(GetColCount() - 1, 0))));
  // The top grid row stays on top: top row 6000 with a new offset 3952 sets the view's bar to
  // 2048.
  v->verticalScrollBar()->setValue(std::max(gora - offset_, 0));
  v->setAutoScroll(autoScroll);
  moving_ = bylRuch;
  syncing_ = bylSync;
}

void TMCustomGrid::PokazWiersz(int row) {
  if (!Windowed()) return;
  // E.g. offset 0 and row 3700 (at or past 4096 - 512 = 3584) moves the window to start at 3700 -
  // 2048 = 1652.
  if (row < offset_ + kMargines || row >= offset_ + kOkno - kMargines) PrzesunOkno(row - kOkno / 2);
}

void TMCustomGrid::PokazOdWiersza(int top) {
  if (!Windowed() || !View()) return;
  // Both the top and the bottom of the page are checked so the whole page falls inside the window.
  PokazWiersz(top);
  PokazWiersz(top + VisibleRows());
  syncing_ = true;
  View()->verticalScrollBar()->setValue(top - offset_);
  syncing_ = false;
}

void TMCustomGrid::UstawPasek() {
  auto* v = static_cast<SiatkaWidok*>(View());
  if (!v || !Windowed()) return;
  const int strona = VisibleRows();
  const bool byl = syncing_;
  syncing_ = true;
  // E.g. 100000 rows with 10 visible give a range of 0..99990; the value is the grid row at the
  // top.
  v->pasek->setRange(0, std::max(rowCount_ - strona, 0));
  v->pasek->setPageStep(strona);
  v->pasek->setSingleStep(1);
  v->pasek->setValue(offset_ + v->verticalScrollBar()->value());
  syncing_ = byl;
}

void TMCustomGrid::Przewinieto() {
  if (!Windowed() || !View()) return;
  const int gora = GetTopRow();
  const int dol = gora + VisibleRows();
  // Each edge moves the window only if rows lie beyond it, so near the grid's first or last rows
  // the window stays.
  if ((offset_ > 0 && gora < offset_ + kMargines) || (offset_ + kOkno < rowCount_ && dol >= offset_ + kOkno - kMargines))
    PrzesunOkno(gora - kOkno / 2);
  UstawPasek();
}

void TMCustomGrid::SyncColumns() {
  QTableView* view = View();
  if (!view) return;
  const int n = GetColCount();
  for (int c = 0; c < n; ++c) {
    if (header_) {
      view->setColumnWidth(c, header_->GetActiveSections(c)->GetSize());
    } else {
      // Without a header the single column stretches to the view's width.
      view->horizontalHeader()->setStretchLastSection(true);
    }
  }
}

void TMCustomGrid::SetRow(int r) {
  if (rowCount_ == 0) return;
  r = std::clamp(r, 0, rowCount_ - 1);
  // The window moves first so ModelIndex finds the row in the model.
  PokazWiersz(r);
  UstawBiezaca(r, std::min(col_, std::max(GetColCount() - 1, 0)));
  // Set here as well for a view whose current cell did not change.
  row_ = r;
}

void TMCustomGrid::SetCol(int c) {
  c = std::clamp(c, 0, std::max(GetColCount() - 1, 0));
  // Kept even with no current row, for when one appears.
  col_ = c;
  if (row_ >= 0) {
    PokazWiersz(row_);
    UstawBiezaca(row_, c);
  }
}

void TMCustomGrid::UstawBiezaca(int row, int col) {
  if (QTableView* v = View()) {
    // The view's currentChanged signal carries the change to CurrentChanged; a row outside the
    // window gives an invalid index and leaves no current cell.
    v->setCurrentIndex(ModelIndex(row, col));
    return;
  }
  // The view's rule: a cell outside the grid leaves none current, without a word; a new
  // current cell is told.
  if (row < 0 || row >= rowCount_ || col < 0 || col >= GetColCount()) {
    cur_ = {-1, -1};
    return;
  }
  if (cur_ == std::pair{row, col}) return;
  cur_ = {row, col};
  CurrentChanged(row, col);
}

void TMCustomGrid::CurrentChanged(int row, int col) {
  // A move by the grid itself is recorded without asking the owner.
  if (moving_) {
    row_ = row;
    col_ = col;
    return;
  }
  bool can = true;
  if (OnSelectCell) {
    const int oldRow = row_, oldCol = col_;
    // Set before the call so the handler reads the new cell through Row and Col.
    row_ = row;
    col_ = col;
    OnSelectCell(this, col, row, can);
    // A refusal puts the old cell back, bringing its window first if needed, under moving_ so the
    // restore is not asked again; with no previous row there is nothing to return to and the
    // refusal is ignored.
    if (!can && oldRow >= 0) {
      moving_ = true;
      if (oldRow < offset_ || oldRow >= offset_ + ModelRows()) PrzesunOkno(oldRow - kOkno / 2);
      UstawBiezaca(oldRow, oldCol);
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
  if (QTableView* w = View()) w->setSelectionBehavior(v ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void TMCustomGrid::SetGridLines(bool v) {
  if (QTableView* w = View()) w->setShowGrid(v);
}

void TMCustomGrid::SetScrollBarsHidden(bool v) {
  auto* view = static_cast<SiatkaWidok*>(View());
  if (!view) return;
  view->bezPaskow = v;
  // Reapplied so the bars follow the new setting at once.
  view->PokazPasek(Windowed());
}

void TMCustomGrid::Invalidate() {
  if (updating_) {
    // A held-back repaint becomes a full Reshape at the last EndUpdate.
    pending_ = true;
    return;
  }
  if (View()) View()->viewport()->update();
}

void TMCustomGrid::InvalidateRowEx(int row) {
  // Rows outside the window are not in the model, so there is nothing to repaint.
  if (updating_ || !model_ || row < offset_ || row >= offset_ + ModelRows()) return;
  model_->Changed(row - offset_, 0, row - offset_, GetColCount() - 1);
}

void TMCustomGrid::InvalidateColEx(int col) {
  if (!updating_ && model_ && rowCount_ > 0) {
    // Only the rows on screen are asked again when painted.
    const int top = std::max(GetTopRow(), offset_);
    const int bottom = std::max(GetBottomRow(), top);
    // The bottom is clamped to the window's last row before conversion to model rows.
    model_->Changed(top - offset_, col, std::min(bottom, offset_ + ModelRows() - 1) - offset_, col);
    Invalidate();
  }
}

void TMCustomGrid::EndUpdate() {
  // Extra EndUpdate calls at zero are ignored; Reshape runs only if something was held back.
  if (updating_ > 0 && --updating_ == 0 && pending_) {
    pending_ = false;
    Reshape();
  }
}

int TMCustomGrid::GetTopRow() const {
  if (rowCount_ == 0 || !View()) return -1;
  // rowAt gives -1 when nothing lies under the top pixel; that is read as the window's first row.
  return offset_ + std::max(View()->rowAt(0), 0);
}

int TMCustomGrid::GetBottomRow() const {
  if (rowCount_ == 0 || !View()) return -1;
  const int r = View()->rowAt(View()->viewport()->height() - 1);
  // Below the last row rowAt gives -1, so the window's last row is taken: 5 rows in a tall
  // viewport give offset_ + 4.
  return r < 0 ? offset_ + ModelRows() - 1 : offset_ + r;
}

void TMCustomGrid::ScrollToRow(int row) {
  if (rowCount_ == 0 || !View()) return;
  row = std::clamp(row, 0, rowCount_ - 1);
  PokazWiersz(row);
  View()->scrollTo(ModelIndex(row, 0));
  UstawPasek();
}

bool TMCustomGrid::PeerEvent(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return TWinControl::PeerEvent(e);
  auto* ke = static_cast<QKeyEvent*>(e);
  // OnKeyDown gets the low byte of the shortcut as the key and its shift, ctrl and alt bits;
  // setting the key to 0 eats the press.
  const TShortCut sc = vcl::ShortCutFromQt(ke->key(), ke->modifiers());
  if (sc != 0 && OnKeyDown) {
    int key = sc & 0xFF;
    OnKeyDown(this, key, sc & (scShift | scCtrl | scAlt));
    if (key == 0) return true;
  }
  // Before the view moves by a key, a current row near the window's edge brings the window.
  if (Windowed() && row_ >= 0) {
    switch (ke->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      // The window moves before the view handles the key, so the row it moves to is already in the
      // model.
      case Qt::Key_PageDown: PokazWiersz(row_); break;
      default: break;
    }
  }
  // Ctrl+Home and Ctrl+End reach the first and last rows of the grid, not of the window.
  if (Windowed() && (ke->modifiers() & Qt::ControlModifier) && (ke->key() == Qt::Key_Home || ke->key() == Qt::Key_End)) {
    SetRow(ke->key() == Qt::Key_Home ? 0 : rowCount_ - 1);
    UstawPasek();
    return true;
  }
  // False lets the view do its own key handling.
  return false;
}

// ---------------------------------------------------------------- tree

namespace {
// How far ahead the lines of a row are looked for among the rows below it.
constexpr int kZasiegLinii = 20000;
}  // namespace

// Also the slot width PaintTreeSlot draws without scaling.
int TMCustomGrid::TreeSlotWidth() { return 16; }

bool TMCustomGrid::IsTree(int row) {
  int l = 0;
  bool c = false, e = false;
  return TreeNodeState(row, l, c, e);
}

bool TMCustomGrid::TreeNodeState(int row, int& level, bool& hasChildren, bool& expanded) {
  return row >= 0 && row < rowCount_ && CellTree(row, level, hasChildren, expanded);
}

bool TMCustomGrid::GraphicOf(int col, int row, AnsiString& name, int& width, int& height) {
  return row >= 0 && row < rowCount_ && CellGraphic(col, row, name, width, height);
}

bool TMCustomGrid::PaintTreeHandler(QPainter* p, QRect& r, int row, bool up, bool down, bool right, bool children,
                                    bool expanded, bool highlighted, bool focused) {
  return CellPaintTree(p, r, row, up, down, right, children, expanded, highlighted, focused);
}

std::vector<char> TMCustomGrid::TreeLines(int row, int level) {
  std::vector<char> linie(static_cast<size_t>(level) + 1, 0);
  // The owner's answer wins; otherwise the flags are cleared and read from the rows below.
  if (CellTreeBranches(row, linie, level)) return linie;
  std::fill(linie.begin(), linie.end(), 0);
  // The first row below at a level up to k, before any row at a lower level, tells whether
  // the branch at k goes on.
  int najnizszy = level + 1;
  const int koniec = std::min(rowCount_, row + 1 + kZasiegLinii);
  for (int r = row + 1; r < koniec && najnizszy > 0; ++r) {
    int l = 0;
    bool c = false, e = false;
    // A row that is no tree ends the scan.
    if (!CellTree(r, l, c, e)) break;
    if (l < najnizszy) {
      // E.g. a row at level 2 followed by rows at 3, 2 and 0 gives [1, 0, 1]: the level-2 sibling
      // sets 2, the level-0 row sets 0 and ends the scan, and level 1 has no later child in
      // between.
      if (l <= level) linie[static_cast<size_t>(l)] = 1;
      najnizszy = l;
    }
  }
  return linie;
}

void TMCustomGrid::ToggleTreeNode(int row) {
  int l = 0;
  bool dzieci = false, rozwiniety = false;
  // Only nodes with children toggle.
  if (!TreeNodeState(row, l, dzieci, rozwiniety) || !dzieci) return;
  int wybrany = row;
  CellTreeExpand(row, wybrany, !rozwiniety);
  Invalidate();
  // The owner may have changed the row to select; it becomes current only when in range.
  if (wybrany >= 0 && wybrany < rowCount_) SetRow(wybrany);
}

void TMCustomGrid::PaintTreeSlot(QPainter* p, const QRect& r, bool branchUp, bool branchDown, bool branchRight,
                                 bool hasChildren, bool expanded, int (*scale)(int)) {
  auto S = [scale](int n) { return scale ? scale(n) : n; };
  // The centre uses the 16 px slot width, not r's width: a slot at left 32 gives cx 40.
  const int w = S(16), cx = r.left() + w / 2, cy = r.top() + r.height() / 2;
  p->save();
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setPen(QPen(QColor(0xFF, 0x8F, 0x8F), 1, Qt::SolidLine));
  if (branchUp && branchDown) {
    p->drawLine(cx, r.top(), cx, r.bottom());
  } else if (branchUp) {
    p->drawLine(cx, r.top(), cx, cy);
  } else if (branchDown) {
    p->drawLine(cx, cy, cx, r.bottom());
  }
  // The branch stops 2 px before the slot's end, or 3 px when a marker follows.
  if (branchRight) p->drawLine(cx, cy, r.left() + w - (hasChildren ? S(3) : S(2)), cy);
  if (hasChildren) {
    // The marker: an outline through its corners, filled inside.
    QPainterPath znak;
    QColor obrys, wypelnienie;
    // Collapsed: a triangle pointing right; expanded: a triangle filling the lower right corner in
    // one colour.
    if (!expanded) {
      znak.moveTo(cx - S(2), cy + S(6));
      znak.lineTo(cx + S(4), cy);
      znak.lineTo(cx - S(2), cy - S(6));
      obrys = QColor(0x7F, 0x7F, 0x23);
      wypelnienie = QColor(0xEF, 0xEF, 0x9F);
    } else {
      znak.moveTo(cx - S(4), cy + S(4));
      znak.lineTo(cx + S(4), cy + S(4));
      znak.lineTo(cx + S(4), cy - S(4));
      obrys = wypelnienie = QColor(0x8F, 0x8F, 0x2F);
    }
    znak.closeSubpath();
    p->setPen(QPen(obrys, 1, Qt::SolidLine));
    p->setBrush(wypelnienie);
    p->drawPath(znak);
  }
  p->restore();
}

void TMCustomGrid::PaintCell(QPainter* p, const QRect& r, int col, int row) {
  int bg = -1, fg = -1;
  if (row >= 0 && row < rowCount_) CellColors(col, row, bg, fg);
  // The current row counts as selected only in the row-select style.
  const bool wybrany = row == row_ && selectStyle_ == gsRow;
  // Owner's colour first, then the highlight for a selected row, then the base colour; white
  // without a view.
  QColor kolor = bg >= 0 ? FromBgr(bg)
                 : wybrany && View() ? View()->palette().color(QPalette::Highlight)
                 : View() ? View()->palette().color(QPalette::Base) : QColor(Qt::white);
  p->fillRect(r, kolor);
}

TreeClickFilter::TreeClickFilter(TMCustomGrid* grid, QObject* parent) : QObject(parent), grid_(grid) {}

// Acts only on a left press in column 0 of a node with children, inside that row's own slot.
bool TreeClickFilter::eventFilter(QObject* obj, QEvent* e) {
  if (e->type() != QEvent::MouseButtonPress) return false;
  auto* m = static_cast<QMouseEvent*>(e);
  if (m->button() != Qt::LeftButton) return false;
  QTableView* v = grid_->View();
  const QModelIndex i = v->indexAt(m->position().toPoint());
  if (!i.isValid() || i.column() != 0) return false;
  int poziom = 0;
  bool dzieci = false, rozwiniety = false;
  const int wiersz = grid_->GridRow(i.row());
  if (!grid_->TreeNodeState(wiersz, poziom, dzieci, rozwiniety) || !dzieci) return false;
  const int s = TMCustomGrid::TreeSlotWidth();
  const int x = m->position().toPoint().x() - v->visualRect(i).left();
  // E.g. a level-1 row reacts to x in 16..31 from the cell's left edge.
  if (x < poziom * s || x >= (poziom + 1) * s) return false;
  vcl::Guarded([this, wiersz] { grid_->ToggleTreeNode(wiersz); });
  // True keeps the view from also selecting or editing on this press.
  return true;
}
