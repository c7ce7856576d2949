// The entry through which a host program shows the export window modally over its own
// connection: the window runs, goes, and leaves the host's connection open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "export/OknoEksportu.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "tests/export/KvnTestSupport.h"
#include "tests/support/TestDatabase.h"

using namespace kvntest;

// Shows the export window modally on an SQLite test database, with the program, registry and
// config directories pointed into a temporary folder and scripted dialogs catching any message
// box.
TEST(OknoEksportu, ShownModallyOverTheHostsConnection) {
  TempDir dir;
  EnvVar programDir{"KV_PROGRAM_DIR", dir.Path()};
  EnvVar hkcu{"KV_REG_HKCU_DIR", dir / "reg"};
  EnvVar xdg{"XDG_CONFIG_HOME", dir / "config"};
  vcl::EnsureQt();
  vcl::SetUserPresent(true);
  vcl::ScriptedDialogs dialogs;
  dialogs.Install();
  kvtest::TestDatabase db(kvtest::Engine::SQLite);
  TDmORXWDWykazy wykazy(nullptr, 0, db.Db());
  QString caption;
  // Queued before the modal loop starts, so it runs inside that loop: it reads the modal window's
  // caption and closes it, which lets the call return.
  QTimer::singleShot(0, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      caption = w->windowTitle();
      w->close();
    }
  });
  EXPECT_TRUE(PokazOknoEksportu(db.Db(), &wykazy));
  EXPECT_TRUE(caption.startsWith("Eksport do Kestrovan")) << caption.toStdString();
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
              std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                           [](QWidget* w) { return w->isVisible(); }));
  // The window must leave open the connection it was handed, and no message box may have been
  // raised on the way.
  EXPECT_TRUE(db.Db()->GetPolaczenieAktywne());
  EXPECT_TRUE(dialogs.Boxes.empty());
}
