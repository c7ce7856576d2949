/*
 * Checks the tray icon on a platform with no tray: Notify fails for every command and nothing is
 * added. Also checks that the tip is cut to kTipLimit and that activations reach OnMouse as mouse
 * messages.
 */
#include <QPixmap>
#include <QSystemTrayIcon>
#include <vector>

#include "VclTestSupport.h"
#include "platform/win/TrayIcon.h"

namespace {

using TrayIconTest = VclTest;

TEST_F(TrayIconTest, NoTrayMeansNothingShownAndNoError) {
  ASSERT_FALSE(win::TrayIcon::Available());  // the offscreen platform has no tray
  win::TrayIcon tray;
  QPixmap px(16, 16);
  px.fill(Qt::blue);
  EXPECT_FALSE(tray.Notify(win::TrayIcon::NIM_ADD, QIcon(px), "Kestrovan"));
  EXPECT_FALSE(tray.Added());
  EXPECT_FALSE(tray.Notify(win::TrayIcon::NIM_MODIFY, QIcon(px), "Kestrovan"));
  EXPECT_FALSE(tray.Notify(win::TrayIcon::NIM_DELETE, QIcon(), "Kestrovan"));
  // An unknown command also returns false.
  EXPECT_FALSE(tray.Notify(7, QIcon(), "Kestrovan"));
}

TEST_F(TrayIconTest, TipIsCutAndClicksBecomeMouseMessages) {
  win::TrayIcon tray;
  std::string longTip(100, 'a');
  longTip += std::string(40, 'z');
  // A tip longer than the limit, ending in a non-ASCII letter, comes back exactly kTipLimit long.
  tray.Notify(win::TrayIcon::NIM_ADD, QIcon(), AnsiString(longTip + "ł"));
  EXPECT_EQ(tray.Tip().Length(), win::TrayIcon::kTipLimit);
  std::vector<int> msgs;
  tray.OnMouse = [&](int m) { msgs.push_back(m); };
  tray.Activated(QSystemTrayIcon::Context);
  tray.Activated(QSystemTrayIcon::Trigger);
  tray.Activated(QSystemTrayIcon::DoubleClick);
  // Context and Trigger each give one message, in that order; DoubleClick gives none.
  EXPECT_EQ(msgs, (std::vector<int>{0x205, 0x202}));
}

}  // namespace
