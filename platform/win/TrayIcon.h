// The program's icon in the desktop's notification area (Shell_NotifyIcon): add, modify and
// delete with a tip and an icon; mouse releases come back as the messages 0x202 (left) and
// 0x205 (right). Where the desktop has no tray nothing is shown and every call answers false,
// without an error.
#pragma once

#include <QIcon>
#include <functional>
#include <memory>

#include "platform/rtl/AnsiString.h"

class QSystemTrayIcon;

namespace win {

class TrayIcon {
public:
  enum Action { NIM_ADD = 0, NIM_MODIFY = 1, NIM_DELETE = 2 };
  enum MouseMessage { WM_LBUTTONUP = 0x202, WM_RBUTTONUP = 0x205 };
  static constexpr int kTipLimit = 127;  // characters of the tip kept

  TrayIcon();
  ~TrayIcon();

  // Whether the desktop offers a tray now.
  static bool Available();
  // Carries out the action; true when the tray took it.
  bool Notify(int action, const QIcon& icon, const AnsiString& tip);
  bool Added() const { return added_; }
  const AnsiString& Tip() const { return tip_; }

  // A mouse button was released on the icon (WM_LBUTTONUP or WM_RBUTTONUP).
  std::function<void(int mouseMessage)> OnMouse;

  // Hands a tray activation to OnMouse as the matching message (used by the tray, and tests).
  void Activated(int qtReason);

private:
  std::unique_ptr<QSystemTrayIcon> icon_;
  AnsiString tip_;
  bool added_ = false;
};

}  // namespace win
