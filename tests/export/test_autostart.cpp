/*
 * Checks the autostart helpers: the command line they build, the Run value they write under the
 * current user's registry key, and the desktop entry file written beside it. The fixture points
 * the registry and the XDG config folder into a private temporary folder through environment
 * guards, so each test starts with neither a Run key nor an entry. RunValue reads the value back
 * and returns a marker text when the key or the value is absent, so tests can tell those two
 * states apart.
 */
#include <gtest/gtest.h>

#include "export/AutoStartKVN.h"
#include "platform/win/AutoStart.h"
#include "platform/win/CommandLine.h"
#include "platform/win/Registry.h"
#include "tests/export/KvnTestSupport.h"

using namespace kvntest;

namespace {

class AutoStart : public ::testing::Test {
protected:
  TempDir dir;
  // Declared after dir, so both guards are built once its path exists and are destroyed, restoring
  // the variables, before the folder goes.
  EnvVar hkcu{"KV_REG_HKCU_DIR", dir / "reg"};
  EnvVar xdg{"XDG_CONFIG_HOME", dir / "config"};

  AnsiString RunValue() {
    TRegistry reg;
    reg.SetRootKey(HKEY_CURRENT_USER);
    if (!reg.OpenKeyReadOnly(kvn::KluczRun)) return "<no key>";
    return reg.ValueExists(kvn::WartoscRun) ? reg.ReadString(kvn::WartoscRun) : AnsiString("<no value>");
  }
};

}  // namespace

TEST(AutoStartKomenda, QuotedProgramAndNamesThatComeBackWhole) {
  EXPECT_EQ(kvn::KomendaAutoStartu("/opt/kv/kestrovan", "Sklep1", "Jan").str(),
            "\"/opt/kv/kestrovan\" BAZA=Sklep1 IDENT=Jan");
  AnsiString withBlanks = kvn::KomendaAutoStartu("/opt/k v/kestrovan", "Sklep 1", "Jan \"K\"");
  // Splitting must give back three whole arguments: the blanks in the path and names, and the
  // quotes inside the ident, survive the round trip.
  EXPECT_EQ(win::SplitCommandLine(withBlanks.str()),
            (std::vector<std::string>{"/opt/k v/kestrovan", "BAZA=Sklep 1", "IDENT=Jan \"K\""}));
}

TEST_F(AutoStart, AddReplaceAndRemoveTheRunValueAndItsDesktopEntry) {
  EXPECT_FALSE(kvn::CzyAutoStart());
  kvn::DodajAutoStart("/opt/kv/kestrovan", "Sklep1", "Jan");
  EXPECT_TRUE(kvn::CzyAutoStart());
  EXPECT_EQ(RunValue().str(), "\"/opt/kv/kestrovan\" BAZA=Sklep1 IDENT=Jan");
  std::string desktop = win::AutoStartFile("Kestrovan");
  // rfind at position 0 checks that the entry lies under the redirected config folder.
  EXPECT_EQ(desktop.rfind(dir / "config/autostart/", 0), 0u) << desktop;
  std::string entry = ReadAll(desktop);
  EXPECT_NE(entry.find("BAZA=Sklep1 IDENT=Jan"), std::string::npos) << entry;

  kvn::DodajAutoStart("/opt/kv/kestrovan", "Sklep2", "Ewa");  // replaces
  EXPECT_EQ(RunValue().str(), "\"/opt/kv/kestrovan\" BAZA=Sklep2 IDENT=Ewa");
  entry = ReadAll(desktop);
  EXPECT_NE(entry.find("BAZA=Sklep2 IDENT=Ewa"), std::string::npos) << entry;
  EXPECT_EQ(entry.find("Sklep1"), std::string::npos) << entry;

  kvn::UsunAutoStart();
  EXPECT_FALSE(kvn::CzyAutoStart());
  EXPECT_EQ(RunValue().str(), "<no value>");
  EXPECT_FALSE(Exists(desktop));
}

TEST_F(AutoStart, RemovingWithoutValueCreatesKeyAndChangesNothingElse) {
  EXPECT_EQ(RunValue().str(), "<no key>");
  EXPECT_NO_THROW(kvn::UsunAutoStart());
  EXPECT_EQ(RunValue().str(), "<no value>");
  EXPECT_FALSE(kvn::CzyAutoStart());
}
