#include "platform/vcl/ComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/vcl/Application.h"

// The combo widget, reporting the closing of its list.
class ComboPeer : public QComboBox {
public:
  explicit ComboPeer(TComboBox* owner) : owner_(owner) {}
  // A free-text combo gets its line edit when first shown: making it costs more than the rest
  // of the combo, and a window filled only to be read (a scheduled run) never shows it.
  void showEvent(QShowEvent* e) override {
    if (owner_->GetStyle() == csDropDown && !isEditable()) {
      setEditable(true);
      setInsertPolicy(QComboBox::NoInsert);
      owner_->Push();
    }
    QComboBox::showEvent(e);
  }
  // Placing the combo in a window tells it its font changed, and the combo makes its drop-down
  // list (a list view with its model and delegate links) only to hand it the font. While no
  // list is made, no edit shows and the combo has not measured itself, nothing reads that font
  // yet: the list, made when first needed, inherits the combo's font as it is then.
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::FontChange && !measured_ && !lineEdit() && !ListMade()) {
      QWidget::changeEvent(e);
      return;
    }
    QComboBox::changeEvent(e);
  }
  QSize sizeHint() const override {
    measured_ = true;  // from now on the combo keeps a size worked out with its font
    return QComboBox::sizeHint();
  }
  void hidePopup() override {
    bool wasOpen = ListMade() && view()->isVisible();
    QComboBox::hidePopup();
    if (wasOpen && owner_->OnCloseUp) vcl::Guarded([this] { owner_->OnCloseUp(owner_); });
  }

private:
  // The list is the combo's only child window.
  bool ListMade() const {
    for (QObject* o : children())
      if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) return true;
    return false;
  }

  TComboBox* owner_;
  mutable bool measured_ = false;
};

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner) {
  items_.OnChange = [this] {
    if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
    if (items_.Count() == 0) itemIndex_ = -1;
    if (itemIndex_ >= 0) text_ = items_[itemIndex_];
    Push();
  };
  if (Windowless()) {
    SetTabStop(true);
    SetBounds(0, 0, 145, 21);
    return;
  }
  auto* w = new ComboPeer(this);
  SetPeer(w);
  SetTabStop(true);
  SetBounds(0, 0, 145, 21);
  QObject::connect(w, &QComboBox::activated, w, [this](int i) { vcl::Guarded([this, i] { Select(i); }); });
  QObject::connect(w, &QComboBox::editTextChanged, w, [this, w](const QString& s) {
    if (!w->lineEdit() || !w->lineEdit()->isModified()) return;  // only the user's typing
    w->lineEdit()->setModified(false);
    text_ = AnsiString(s.toStdString());
    itemIndex_ = -1;
    if (OnChange) vcl::Guarded([this] { OnChange(this); });
  });
}

void TComboBox::Select(int i) {
  itemIndex_ = (i >= 0 && i < items_.Count()) ? i : -1;
  text_ = itemIndex_ >= 0 ? items_[itemIndex_] : AnsiString();
  if (OnClick) OnClick(this);
  if (OnChange) OnChange(this);
}

void TComboBox::Push() {
  auto* w = static_cast<QComboBox*>(Peer());
  if (!w) return;
  QSignalBlocker block(w);
  // The widget's items are brought to the list's: the surplus removed, a changed text set, the
  // missing appended. A list filled an item at a time (each Add pushes) appends one item, where
  // clearing and filling the widget anew would make every earlier item again.
  const int n = items_.Count();
  if (n == 0 && w->count() > 0) w->clear();
  for (int i = w->count(); i > n; --i) w->removeItem(i - 1);
  for (int i = 0; i < w->count(); ++i) {
    const QString tekst = QString::fromStdString(items_[i].str());
    if (w->itemText(i) != tekst) w->setItemText(i, tekst);
  }
  for (int i = w->count(); i < n; ++i) w->addItem(QString::fromStdString(items_[i].str()));
  for (int i = 0; i < items_.Count(); ++i) {
    // A hint the item has already is not set again: Qt's model would note it anew each time.
    QVariant wskazowka = longHints_ ? QVariant(QString::fromStdString(items_[i].str())) : QVariant();
    if (w->itemData(i, Qt::ToolTipRole) != wskazowka) w->setItemData(i, wskazowka, Qt::ToolTipRole);
  }
  w->setCurrentIndex(itemIndex_);
  if (w->isEditable()) w->setEditText(QString::fromStdString(GetText().str()));
}

void TComboBox::SetItemIndex(int i) {
  itemIndex_ = (i >= 0 && i < items_.Count()) ? i : -1;
  if (itemIndex_ >= 0) text_ = items_[itemIndex_];
  else if (style_ == csDropDownList) text_ = AnsiString();
  Push();
}

AnsiString TComboBox::GetText() const {
  if (style_ == csDropDownList) return itemIndex_ >= 0 ? items_[itemIndex_] : AnsiString();
  return text_;
}

void TComboBox::SetText(const AnsiString& v) {
  int i = -1;
  for (int k = 0; k < items_.Count(); ++k)
    if (items_[k] == v) { i = k; break; }
  if (style_ == csDropDownList) {
    if (i >= 0) SetItemIndex(i);  // a text not on the list leaves the choice as it is
    return;
  }
  text_ = v;
  itemIndex_ = i;
  Push();
}

void TComboBox::SetStyle(TComboBoxStyle s) {
  style_ = s;
  if (auto* w = static_cast<QComboBox*>(Peer())) {
    if (s == csDropDownList) w->setEditable(false);
    else if (w->isVisible() && !w->isEditable()) {
      w->setEditable(true);
      w->setInsertPolicy(QComboBox::NoInsert);
    }
  }
  Push();
}

void TComboBox::SetDropDownCount(int n) {
  dropDownCount_ = n;
  if (auto* w = static_cast<QComboBox*>(Peer())) w->setMaxVisibleItems(std::max(1, n));
}

bool TComboBox::GetDroppedDown() const {
  auto* w = static_cast<QComboBox*>(Peer());
  return w && w->view() && w->view()->isVisible();
}

void TComboBox::SetDroppedDown(bool v) {
  auto* w = static_cast<QComboBox*>(Peer());
  if (!w || v == GetDroppedDown()) return;
  if (v) w->showPopup();
  else w->hidePopup();
}

void TComboBox::SetShowLongItemsAsHints(bool v) {
  longHints_ = v;
  Push();
}
