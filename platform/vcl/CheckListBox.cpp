/*
 * Keeps each row's text, mark and hidden flag, plus the current row, in the control. When a widget
 * exists they are mirrored into a QListWidget, one item per row at the same index. Changes from
 * code reach the widget with its signals blocked. The widget's itemChanged, currentRowChanged and
 * itemDoubleClicked signals bring the user's mark, current row and double click back into
 * SetChecked, itemIndex_ and OnDblClick.
 */
#include "platform/vcl/CheckListBox.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "platform/vcl/Application.h"

TCheckListBox::TCheckListBox(TComponent* AOwner) : TWinControl(AOwner) {
  if (!Windowless()) {
    auto* w = new QListWidget;
    SetPeer(w);
    QObject::connect(w, &QListWidget::itemChanged, w, [this, w](QListWidgetItem* item) {
      const int i = w->row(item);
      // An item whose row lies outside rows_ is ignored, so SetChecked only ever gets an index of
      // an existing row.
      if (i < 0 || i >= Count()) return;
      vcl::Guarded([&] { SetChecked(i, item->checkState() == Qt::Checked); });
    });
    QObject::connect(w, &QListWidget::currentRowChanged, w, [this](int i) { itemIndex_ = i; });
    QObject::connect(w, &QListWidget::itemDoubleClicked, w, [this](QListWidgetItem*) {
      if (OnDblClick) vcl::Guarded([this] { OnDblClick(this); });
    });
  }
  SetBounds(0, 0, 121, 97);
}

QListWidget* TCheckListBox::Lista() const { return static_cast<QListWidget*>(Peer()); }

void TCheckListBox::Clear() {
  rows_.clear();
  itemIndex_ = -1;
  if (QListWidget* w = Lista()) {
    QSignalBlocker block(w);
    w->clear();
  }
}

int TCheckListBox::Add(const AnsiString& tekst, bool zaznaczony) {
  rows_.push_back({tekst, zaznaczony, false});
  if (QListWidget* w = Lista()) {
    auto* item = new QListWidgetItem(QString::fromStdString(tekst.str()));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(zaznaczony ? Qt::Checked : Qt::Unchecked);
    w->addItem(item);
  }
  return Count() - 1;
}

void TCheckListBox::SetChecked(int i, bool v) {
  rows_.at(static_cast<size_t>(i)).checked = v;
  QListWidget* w = Lista();
  QSignalBlocker block(w);
  // The widget is written only when its mark differs, and the blocker keeps that write from
  // returning through itemChanged into this method.
  if (w && (w->item(i)->checkState() == Qt::Checked) != v) w->item(i)->setCheckState(v ? Qt::Checked : Qt::Unchecked);
  // Example with one mark: rows 0 and 2 are checked, and SetChecked(1, true) unchecks both and
  // makes row 1 current. An unchecking, or a list without one mark, leaves the other rows and the
  // current row alone.
  if (!oneMark_ || !v) return;
  for (int k = 0; k < Count(); ++k)
    if (k != i && rows_[static_cast<size_t>(k)].checked) {
      rows_[static_cast<size_t>(k)].checked = false;
      if (w) w->item(k)->setCheckState(Qt::Unchecked);
    }
  SetItemIndex(i);
}

void TCheckListBox::SetRowHidden(int i, bool v) {
  rows_.at(static_cast<size_t>(i)).hidden = v;
  if (QListWidget* w = Lista()) w->item(i)->setHidden(v);
}

void TCheckListBox::SetItemIndex(int i) {
  itemIndex_ = i >= 0 && i < Count() ? i : -1;
  if (QListWidget* w = Lista()) {
    QSignalBlocker block(w);
    w->setCurrentRow(itemIndex_);
  }
}
