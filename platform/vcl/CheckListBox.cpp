#include "platform/vcl/CheckListBox.h"

#include <QListWidget>

TCheckListBox::TCheckListBox(TComponent* AOwner) : TWinControl(AOwner) {
  SetPeer(new QListWidget);
  SetBounds(0, 0, 121, 97);
}

QListWidget* TCheckListBox::Lista() const { return static_cast<QListWidget*>(Peer()); }

void TCheckListBox::Clear() { Lista()->clear(); }

int TCheckListBox::Add(const AnsiString& tekst, bool zaznaczony) {
  auto* item = new QListWidgetItem(QString::fromStdString(tekst.str()));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
  item->setCheckState(zaznaczony ? Qt::Checked : Qt::Unchecked);
  Lista()->addItem(item);
  return Lista()->count() - 1;
}

int TCheckListBox::Count() const { return Lista()->count(); }
bool TCheckListBox::GetChecked(int i) const { return Lista()->item(i)->checkState() == Qt::Checked; }
void TCheckListBox::SetChecked(int i, bool v) { Lista()->item(i)->setCheckState(v ? Qt::Checked : Qt::Unchecked); }
AnsiString TCheckListBox::GetText(int i) const { return AnsiString(Lista()->item(i)->text().toStdString()); }
bool TCheckListBox::GetRowHidden(int i) const { return Lista()->item(i)->isHidden(); }
void TCheckListBox::SetRowHidden(int i, bool v) { Lista()->item(i)->setHidden(v); }
