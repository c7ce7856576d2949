/*
 * Maps the add, modify and delete actions onto one QSystemTrayIcon, which is made on the first add
 * that succeeds and kept afterwards; added_ records whether the icon is shown. Tray activations
 * reach OnMouse through Activated as button-release messages.
 */
#include "platform/win/TrayIcon.h"

#include <QGuiApplication>
#include <QSystemTrayIcon>

namespace win {

TrayIcon::TrayIcon() = default;

TrayIcon::~TrayIcon() {
  if (icon_) icon_->hide();
}

// A windowless run has no GUI application, and no tray to show an icon in.
bool TrayIcon::Available() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QSystemTrayIcon::isSystemTrayAvailable();
}

bool TrayIcon::Notify(int action, const QIcon& icon, const AnsiString& tip) {
  // The tip is stored before the action is checked, so Tip() changes even on a delete or a refused
  // call.
  tip_ = AnsiString(std::string(rtl::Utf8Prefix(tip.str(), kTipLimit)));
  if (action == NIM_DELETE) {
    bool was = added_;
    added_ = false;
    if (icon_) icon_->hide();
    // A delete answers whether an icon had been added. The Qt object is kept so a later add can
    // use it again.
    return was;
  }
  if (action != NIM_ADD && action != NIM_MODIFY) return false;
  // A modify needs an earlier add; an add while the icon is already added just updates it.
  if (action == NIM_MODIFY && !added_) return false;
  if (!Available()) return false;
  if (!icon_) {
    icon_ = std::make_unique<QSystemTrayIcon>();
    // The connection's context object is the icon itself, so the connection ends when the icon is
    // destroyed; this object owns the icon that the lambda's captured this points to.
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                     [this](QSystemTrayIcon::ActivationReason r) { Activated(static_cast<int>(r)); });
  }
  icon_->setIcon(icon);
  icon_->setToolTip(QString::fromStdString(tip_.str()));
  icon_->show();
  added_ = true;
  return true;
}

void TrayIcon::Activated(int qtReason) {
  if (!OnMouse) return;
  // Context (right click) and Trigger (left click) become the release messages; any other
  // activation reason is dropped.
  switch (static_cast<QSystemTrayIcon::ActivationReason>(qtReason)) {
    case QSystemTrayIcon::Context: OnMouse(WM_RBUTTONUP); break;
    case QSystemTrayIcon::Trigger: OnMouse(WM_LBUTTONUP); break;
    default: break;
  }
}

}  // namespace win
