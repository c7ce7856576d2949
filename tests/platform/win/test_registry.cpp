/*
 * Tests of TRegistry, which keeps each hive as one text file in the registry editor's export
 * format, in folders named by KV_REG_HKCU_DIR and KV_REG_HKLM_DIR. Key and value names match
 * without regard to case but keep their first spelling. Failed reads either answer empty or throw
 * ERegistryException, depending on the type read. RegFile parses and serializes that text and
 * rereads the file before each change. It writes through a temporary file under a lock, so readers
 * in other processes see whole files. Values written to the user's Run key are also kept as
 * autostart desktop entries.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "WinTestSupport.h"
#include "platform/win/ORXKonfigReg.h"
#include "platform/win/RegFile.h"
#include "platform/win/RegHives.h"
#include "platform/win/Registry.h"

using win::RegFile;
using win::RegValue;

namespace {

class RegistryTest : public ::testing::Test {
protected:
  // Both hive folders go into the test's temporary folder, and XDG_CONFIG_HOME catches the
  // autostart entries.
  void SetUp() override {
    env.Set("KV_REG_HKCU_DIR", dir / "hkcu");
    env.Set("KV_REG_HKLM_DIR", dir / "hklm");
    env.Set("XDG_CONFIG_HOME", dir / "config");
  }
  // A hive file is named after its root key, plus .reg.
  std::string HkcuFile() const { return dir / "hkcu/HKEY_CURRENT_USER.reg"; }
  std::string HklmFile() const { return dir / "hklm/HKEY_LOCAL_MACHINE.reg"; }

  wintest::TempDir dir;
  wintest::EnvGuard env;
};

// A deep key whose spelling the case-insensitive reads below change.
const std::string kOkna = "SOFTWARE\\BRELKO\\ORXWin\\Okna\\Raporty\\Kestrovan\\Filtr";

}  // namespace

TEST_F(RegistryTest, TypedValuesSurviveAWriteAndAReadThroughNewObjects) {
  const std::string text = "Zażółć \"gęślą\" C:\\jaźń";
  const std::string multiline = "linia 1\r\nlinia 2\ttab";
  const unsigned char blob[] = {0x00, 0x01, 0xfe, 0xff, 0x00};
  {
    // The writes happen in a nested scope, so this object is gone before new objects read the file
    // back.
    TRegistry reg(0x2021F);
    ASSERT_TRUE(reg.OpenKey(AnsiString(kOkna), true));
    reg.WriteString("Nazwa", text);
    reg.WriteString("Wiele", multiline);
    reg.WriteString("Pusty", "");
    // An empty name is the key's default value, written @ in the file.
    reg.WriteString("", "domyślna");
    reg.WriteExpandString("Sciezka", "%HOME%/x");
    reg.WriteInteger("Left", 100);
    reg.WriteInteger("Ujemna", -999997);
    reg.WriteInteger("Max", 0x7fffffff);
    reg.WriteBinaryData("Dane", blob, sizeof blob);
    reg.WriteFloat("Kurs", 4.3215);
    reg.WriteBool("Maximized", true);
  }
  // A new file object reads the file back.
  RegFile file(HkcuFile(), "HKEY_CURRENT_USER");
  // Lookups ignore case: nazwa finds Nazwa.
  auto v = file.GetValue(kOkna, "nazwa");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->type, win::kRegSz);
  EXPECT_EQ(v->text, text);
  // ValueNames keeps the order of the writes and the spelling given, including the empty default
  // name.
  EXPECT_EQ(file.ValueNames(kOkna),
            (std::vector<std::string>{"Nazwa", "Wiele", "Pusty", "", "Sciezka", "Left", "Ujemna", "Max", "Dane",
                                      "Kurs", "Maximized"}));

  // A new registry object with other letter case in key and value names.
  TRegistry reg(0x20219);
  ASSERT_TRUE(reg.OpenKeyReadOnly("software\\brelko\\orxwin\\OKNA\\raporty\\KESTROVAN\\filtr"));
  EXPECT_EQ(reg.ReadString("NAZWA"), text);
  EXPECT_EQ(reg.ReadString("wiele"), multiline);
  EXPECT_EQ(reg.ReadString("pusty"), "");
  EXPECT_TRUE(reg.ValueExists("Pusty"));
  EXPECT_EQ(reg.ReadString(""), "domyślna");
  EXPECT_EQ(reg.ReadString("SCIEZKA"), "%HOME%/x");
  EXPECT_EQ(reg.ReadInteger("LEFT"), 100);
  EXPECT_EQ(reg.ReadInteger("ujemna"), -999997);
  EXPECT_EQ(reg.ReadInteger("max"), 0x7fffffff);
  EXPECT_DOUBLE_EQ(reg.ReadFloat("KURS"), 4.3215);
  EXPECT_TRUE(reg.ReadBool("maximized"));
  unsigned char buf[16] = {};
  // The byte count, 5, comes back even though the buffer holds 16.
  ASSERT_EQ(reg.ReadBinaryData("DANE", buf, sizeof buf), 5);
  EXPECT_EQ(std::memcmp(buf, blob, sizeof blob), 0);

  // A string's size counts its terminating zero, so %HOME%/x gives 8 + 1 = 9. A float is 8 bytes
  // reported as rdBinary, and a missing value is rdUnknown with size -1.
  const struct {
    const char* name;
    TRegDataType type;
    int size;
  } types[] = {{"Nazwa", rdString, static_cast<int>(text.size()) + 1},
               {"Sciezka", rdExpandString, 9},
               {"Left", rdInteger, 4},
               {"Dane", rdBinary, 5},
               {"Kurs", rdBinary, 8},
               {"Brak", rdUnknown, -1}};
  for (const auto& t : types) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(reg.GetDataType(t.name), t.type);
    EXPECT_EQ(reg.GetDataSize(t.name), t.size);
  }
}

TEST_F(RegistryTest, NamesDifferingOnlyInCaseAreOneValueAndKeepTheFirstSpelling) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(AnsiString(kOkna), true));
  // A second write in other case reaches the same value: the first spelling stays and the data
  // becomes 0. The same holds for Polish capitals and small letters.
  reg.WriteInteger("WyliczwartPocz", 1);
  reg.WriteInteger("WyliczWartPocz", 0);
  reg.WriteString("ŁÓDŹ", "a");
  reg.WriteString("łódź", "b");
  EXPECT_EQ(reg.GetValueNames(), (std::vector<AnsiString>{"WyliczwartPocz", "ŁÓDŹ"}));
  EXPECT_EQ(reg.ReadInteger("WYLICZWARTPOCZ"), 0);
  EXPECT_EQ(reg.ReadString("Łódź"), "b");
  // Key names too: the second spelling opens the first key.
  ASSERT_TRUE(reg.OpenKey("\\Software\\Brelko\\ORXWIN\\Okna\\RAPORTY", false));
  EXPECT_EQ(reg.GetKeyNames(), (std::vector<AnsiString>{"Kestrovan"}));
  EXPECT_EQ(reg.GetCurrentPath(), AnsiString("Software\\Brelko\\ORXWIN\\Okna\\RAPORTY"));  // as opened
}

TEST_F(RegistryTest, ReadsRaiseOrAnswerEmptyLikeTheClassLibrary) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("Test", true));
  reg.WriteString("Tekst", "12");
  reg.WriteInteger("Liczba", 12);
  unsigned char small[2];
  // A missing string or missing binary data answers empty or 0, whereas integers and floats throw.
  EXPECT_EQ(reg.ReadString("Brak"), "");
  EXPECT_EQ(reg.ReadBinaryData("Brak", small, sizeof small), 0);
  EXPECT_THROW(reg.ReadInteger("Brak"), ERegistryException);
  EXPECT_THROW(reg.ReadFloat("Brak"), ERegistryException);
  // Reading a value as another type throws, and so does binary data larger than the buffer, here 6
  // bytes into 2.
  EXPECT_THROW(reg.ReadInteger("Tekst"), ERegistryException);
  EXPECT_THROW(reg.ReadString("Liczba"), ERegistryException);
  EXPECT_THROW(reg.ReadFloat("Liczba"), ERegistryException);
  EXPECT_THROW(reg.ReadBinaryData("Tekst", small, sizeof small), ERegistryException);
  reg.WriteBinaryData("Duze", "abcdef", 6);
  EXPECT_THROW(reg.ReadBinaryData("Duze", small, sizeof small), ERegistryException);
  try {
    reg.ReadInteger("Tekst");
  } catch (const ERegistryException& e) {
    // The message names the value as it was asked for.
    EXPECT_EQ(e.Message, "Invalid data type for 'Tekst'");
  }
  // DeleteValue ignores case and answers false once the value is gone.
  EXPECT_TRUE(reg.DeleteValue("TEKST"));
  EXPECT_FALSE(reg.DeleteValue("Tekst"));
  EXPECT_FALSE(reg.ValueExists("Tekst"));
}

TEST_F(RegistryTest, OpeningKeysRelativeAbsoluteAndWithAccessRights) {
  TRegistry reg(0x2021F);
  // Without create, a missing key does not open, whatever the object's rights.
  EXPECT_FALSE(reg.OpenKey("A\\B", false));
  EXPECT_FALSE(reg.OpenKeyReadOnly("A\\B"));
  ASSERT_TRUE(reg.OpenKey("A\\B", true));
  // A path without a leading backslash is relative to the open key; one with it starts at the
  // root.
  ASSERT_TRUE(reg.OpenKey("C\\", true));  // relative to A\B, trailing "\" ignored
  EXPECT_EQ(reg.GetCurrentPath(), "A\\B\\C");
  ASSERT_TRUE(reg.OpenKey("\\A", false));  // absolute
  EXPECT_EQ(reg.GetCurrentPath(), "A");
  // KeyExists resolves relative paths against the open key, and after CloseKey against the root.
  EXPECT_TRUE(reg.KeyExists("B\\C"));
  EXPECT_TRUE(reg.KeyExists("\\a\\b\\c"));
  reg.CloseKey();
  EXPECT_TRUE(reg.KeyExists("A\\B"));

  // Read-only access opens existing keys but neither creates nor writes.
  TRegistry ro(0x20219);
  // The object built with 0x20219 cannot create A\Nowy, and the failed open leaves no key behind.
  EXPECT_FALSE(ro.OpenKey("A\\Nowy", true));
  EXPECT_FALSE(reg.KeyExists("A\\Nowy"));
  ASSERT_TRUE(ro.OpenKey("A", false));
  EXPECT_THROW(ro.WriteString("x", "y"), ERegistryException);
  // A key opened read-only stays so, whatever the object's rights.
  ASSERT_TRUE(reg.OpenKeyReadOnly("A"));
  EXPECT_THROW(reg.WriteInteger("x", 1), ERegistryException);
  EXPECT_FALSE(reg.DeleteValue("x"));
  ASSERT_TRUE(reg.OpenKey("\\A", false));
  reg.WriteInteger("x", 1);
  EXPECT_EQ(reg.ReadInteger("x"), 1);

  // Deleting a key takes its sub-keys and values.
  reg.CloseKey();
  // DeleteKey ignores case and removes the whole subtree; a second call finds nothing and answers
  // false.
  EXPECT_TRUE(reg.DeleteKey("a"));
  EXPECT_FALSE(reg.KeyExists("A\\B\\C"));
  EXPECT_FALSE(reg.KeyExists("A"));
  EXPECT_FALSE(reg.DeleteKey("A"));
}

TEST_F(RegistryTest, HivesAreSeparateFiles) {
  // KonfigReg(true) gives the machine hive and KonfigReg(false) the user hive.
  std::unique_ptr<TORXKonfigReg> machine(TORXKonfigReg::KonfigReg(true));
  EXPECT_EQ(machine->GetRootKey(), HKEY_LOCAL_MACHINE);
  EXPECT_EQ(machine->GetAccess(), 0x2021Fu);
  ASSERT_TRUE(machine->OpenKey(AnsiString(kGalazORXWin) + "\\OpenOffice", true));
  machine->WriteString("Sciezka", "/usr/bin/soffice");

  std::unique_ptr<TORXKonfigReg> user(TORXKonfigReg::KonfigReg(false));
  EXPECT_EQ(user->GetRootKey(), HKEY_CURRENT_USER);
  user->SetAccess(0x20219);
  // The user hive has no such key; after SetRootKey the same object reads the machine hive.
  EXPECT_FALSE(user->OpenKeyReadOnly(AnsiString(kGalazORXWin) + "\\OpenOffice"));
  user->SetRootKey(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(user->OpenKeyReadOnly(AnsiString(kGalazORXWin) + "\\OpenOffice"));
  EXPECT_EQ(user->ReadString("sciezka"), "/usr/bin/soffice");

  // Only the machine file is written, because opening the user hive to read made no file.
  EXPECT_TRUE(wintest::FileExists(HklmFile()));
  EXPECT_FALSE(wintest::FileExists(HkcuFile()));
  EXPECT_NE(wintest::ReadAll(HklmFile()).find("[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRELKO\\ORXWin\\OpenOffice]"),
            std::string::npos);

  TRegistry other;
  // With HKEY_USERS as the root key, keys do not open and writes throw.
  other.SetRootKey(HKEY_USERS);
  EXPECT_FALSE(other.OpenKey("X", true));
  EXPECT_THROW(other.WriteString("x", "y"), ERegistryException);
}

TEST_F(RegistryTest, FileIsRegExportTextAndHandWrittenFilesAreRead) {
  {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\BRELKO\\ORXWin\\Okna", true));
    reg.WriteInteger("Left", 100);
    reg.WriteString("Tytuł", "a\"b\\c");
    reg.WriteBinaryData("B", "\x01\xff", 2);
  }
  std::string text = wintest::ReadAll(HkcuFile());
  // The file starts with the export header and uses CRLF line ends. Dwords are eight hex digits,
  // so 100 is dword:00000064; quotes and backslashes in strings are escaped, and binary data is
  // comma-separated hex.
  EXPECT_EQ(text.rfind("Windows Registry Editor Version 5.00\r\n", 0), 0u);
  EXPECT_NE(text.find("[HKEY_CURRENT_USER\\SOFTWARE\\BRELKO\\ORXWin\\Okna]\r\n"
                      "\"Left\"=dword:00000064\r\n"
                      "\"Tytuł\"=\"a\\\"b\\\\c\"\r\n"
                      "\"B\"=hex:01,ff\r\n"),
            std::string::npos)
      << text;

  // A file written by hand (or exported on Windows): continuations, default value, deletions.
  const std::string hand =
      "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n"
      "; comment\n"
      "[HKEY_CURRENT_USER\\Software\\X]\n"
      "@=\"default\"\n"
      "\"Bin\"=hex:01,02,\\\n  03,04\n"
      "\"Wide\"=hex(2):25,00,41,00,00,00\n"
      "\"Dw\"=hex(4):10,00,00,00\n"
      "\"Gone\"=\"x\"\n"
      "\"Gone\"=-\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Other]\n"
      "\"Skip\"=dword:1\n"
      "[HKEY_CURRENT_USER\\Software\\Old\\Sub]\n"
      "[-HKEY_CURRENT_USER\\Software\\Old]\n"
      "\"Broken line\n";
  // The hand-written text shows what the parser accepts: a UTF-8 byte order mark, LF ends,
  // comments, @ for the default value, a hex line continued after a backslash, and hex(2) and
  // hex(4) data. Other hives' sections are skipped, =- deletes a value, a [- section removes a key
  // with its sub-keys, and a broken line is dropped.
  auto keys = RegFile::Parse(hand, "HKEY_CURRENT_USER");
  // Keys come back upper-cased, and each parent of a key is a key of its own, as SOFTWARE shows.
  ASSERT_TRUE(keys.count("SOFTWARE\\X"));
  EXPECT_TRUE(keys.count("SOFTWARE"));
  EXPECT_FALSE(keys.count("SOFTWARE\\OTHER"));
  EXPECT_FALSE(keys.count("SOFTWARE\\OLD"));
  EXPECT_FALSE(keys.count("SOFTWARE\\OLD\\SUB"));
  const auto& vals = keys["SOFTWARE\\X"].values;
  ASSERT_EQ(vals.size(), 4u);
  EXPECT_EQ(vals[0], RegValue::String("", "default"));
  EXPECT_EQ(vals[1], RegValue::Binary("Bin", {1, 2, 3, 4}));
  EXPECT_EQ(vals[2], RegValue::String("Wide", "%A", win::kRegExpandSz));
  EXPECT_EQ(vals[3], RegValue::Dword("Dw", 16));
  // And what it reads it writes back the same.
  EXPECT_EQ(RegFile::Parse(RegFile::Serialize(keys, "HKEY_CURRENT_USER"), "HKEY_CURRENT_USER"), keys);
}

TEST_F(RegistryTest, ChangesThroughOneObjectAreSeenByAnother) {
  RegFile a(dir / "shared.reg", "HKEY_CURRENT_USER");
  RegFile b(dir / "shared.reg", "HKEY_CURRENT_USER");
  ASSERT_TRUE(a.SetValue("K", RegValue::Dword("v", 1)));
  // Each SetValue rereads the file first, so b keeps a's v and a keeps b's w. V then overwrites v
  // under its first spelling: v=3, w=2.
  ASSERT_TRUE(b.SetValue("K", RegValue::Dword("w", 2)));  // b reloads before changing
  ASSERT_TRUE(a.SetValue("K", RegValue::Dword("V", 3)));
  EXPECT_EQ(b.GetValue("k", "v")->dword, 3u);
  EXPECT_EQ(a.ValueNames("K"), (std::vector<std::string>{"v", "w"}));
}

TEST_F(RegistryTest, AFolderThatCannotBeWrittenRaises) {
  // No folder can be made under /dev/null, so opening with create fails, writes and CreateKey
  // throw, and reads answer empty.
  env.Set("KV_REG_HKCU_DIR", "/dev/null/kestrovan");
  TRegistry reg;
  EXPECT_FALSE(reg.OpenKey("X", true));
  EXPECT_THROW(reg.WriteString("x", "y"), ERegistryException);
  EXPECT_THROW(reg.CreateKey("X"), ERegistryException);
  EXPECT_EQ(reg.ReadString("x"), "");
}

TEST_F(RegistryTest, RunValueWritesAndRemovesTheAutostartEntry) {
  const std::string desktop = dir / "config/autostart/kestrovan.desktop";
  // Under HKEY_CURRENT_USER, this key's values are kept as desktop entries in
  // XDG_CONFIG_HOME/autostart, each named after its value in lower case.
  const char* run = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
  TRegistry reg(0x2021F);
  reg.SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(reg.OpenKey(run, true));
  reg.WriteString("Kestrovan", "\"/opt/kv dir/kestrovan\" BAZA=Sklep1 IDENT=Jan");
  ASSERT_TRUE(wintest::FileExists(desktop));
  std::string text = wintest::ReadAll(desktop);
  EXPECT_NE(text.find("[Desktop Entry]\n"), std::string::npos);
  EXPECT_NE(text.find("\nType=Application\n"), std::string::npos);
  EXPECT_NE(text.find("\nExec=\"/opt/kv dir/kestrovan\" BAZA=Sklep1 IDENT=Jan\n"), std::string::npos) << text;

  // Writing again replaces it; the registry holds the value as well.
  reg.WriteString("Kestrovan", "\"/opt/kestrovan\" BAZA=Sklep2 IDENT=Ewa");
  // Quotes stay only where the path needs them: the quoted path without spaces comes out bare.
  EXPECT_NE(wintest::ReadAll(desktop).find("\nExec=/opt/kestrovan BAZA=Sklep2 IDENT=Ewa\n"), std::string::npos);
  TRegistry check(0x20219);
  ASSERT_TRUE(check.OpenKeyReadOnly(run));
  EXPECT_TRUE(check.ValueExists("Kestrovan"));

  // Deleting the value, in any case, removes its entry; a second delete finds nothing.
  EXPECT_TRUE(reg.DeleteValue("kestrovan"));
  EXPECT_FALSE(wintest::FileExists(desktop));
  EXPECT_FALSE(reg.DeleteValue("Kestrovan"));
  EXPECT_FALSE(check.ValueExists("Kestrovan"));

  // Deleting the key takes its entries along.
  reg.WriteString("Kestrovan", "/opt/kestrovan");
  ASSERT_TRUE(wintest::FileExists(desktop));
  reg.CloseKey();
  // Deleting a key above Run removes the entries of the values beneath it.
  EXPECT_TRUE(reg.DeleteKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion"));
  EXPECT_FALSE(wintest::FileExists(desktop));

  // Other keys and the machine's Run key write no entry.
  ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce", true));
  reg.WriteString("Kestrovan", "/opt/kestrovan");
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(reg.OpenKey(run, true));
  reg.WriteString("Kestrovan", "/opt/kestrovan");
  EXPECT_FALSE(wintest::FileExists(desktop));
}

TEST_F(RegistryTest, MachineHiveFallsBackToAPerUserCopyWhenTheSystemFolderIsReadOnly) {
  const std::string system = dir / "etc";
  const std::string user = dir / "user";
  const std::string sysFile = system + "/HKEY_LOCAL_MACHINE.reg";
  const std::string userFile = user + "/HKEY_LOCAL_MACHINE.reg";
  std::filesystem::create_directories(system);
  // Writable system folder: reads and writes go there.
  EXPECT_EQ(win::MachineHivePath(system, user, false), sysFile);
  EXPECT_EQ(win::MachineHivePath(system, user, true), sysFile);
  RegFile(sysFile, "HKEY_LOCAL_MACHINE").SetValue("SOFTWARE\\BRELKO\\ORXWin\\OpcjeSpecjalne",
                                                 RegValue::String("SprzKasWyborLiczeniaVat", "Y"));
  // A system folder that cannot be made: writes go to the per-user file.
  EXPECT_EQ(win::MachineHivePath("/dev/null/etc", user, false), "/dev/null/etc/HKEY_LOCAL_MACHINE.reg");
  EXPECT_EQ(win::MachineHivePath("/dev/null/etc", user, true), userFile);
  // Mode bits do not stop the superuser, so the read-only case runs only as another user.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  chmod(system.c_str(), 0555);
  // A read-only system folder with no per-user copy yet still reads the system file.
  EXPECT_EQ(win::MachineHivePath(system, user, false), sysFile);
  // A write copies the system file to the per-user folder; from then on both use the copy.
  EXPECT_EQ(win::MachineHivePath(system, user, true), userFile);
  EXPECT_EQ(win::MachineHivePath(system, user, false), userFile);
  // Write permission comes back so the temporary folder can be removed; the copy holds the value
  // first written to the system file.
  chmod(system.c_str(), 0755);
  RegFile copy(userFile, "HKEY_LOCAL_MACHINE");
  EXPECT_EQ(copy.GetValue("software\\brelko\\orxwin\\opcjespecjalne", "sprzkaswyborliczeniavat")->text, "Y");
}

// Another program of the same user rewrites the hive while this one reads it: every read sees
// a whole file (the writer writes a temporary file and renames it; the reader takes the
// writers' lock), never one cut short.
TEST_F(RegistryTest, AReaderNeverSeesAHiveAnotherProcessIsRewriting) {
  const std::string plik = HkcuFile();
  {
    RegFile f(plik, "HKEY_CURRENT_USER");
    // With 200 values, a file read while cut short would show fewer names, which the size check
    // below catches.
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(f.SetValue("Ustawienia", RegValue::Dword("Poziom" + std::to_string(i), i)));
  }
  const int kZapisy = 300;
  // The child rewrites the hive 300 times and exits 0 only if every write succeeded. _exit ends it
  // without running the test framework's exit handlers or destructors in the copied process.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    RegFile f(plik, "HKEY_CURRENT_USER");
    bool ok = true;
    for (int i = 0; i < kZapisy && ok; ++i) ok = f.SetValue("Licznik", RegValue::Dword("N", static_cast<std::uint32_t>(i)));
    _exit(ok ? 0 : 1);
  }
  RegFile czytelnik(plik, "HKEY_CURRENT_USER");
  int odczyty = 0, status = 0;
  bool koniec = false;
  while (!koniec) {
    // The child's end is checked before reading, so at least one read follows its last write.
    koniec = waitpid(pid, &status, WNOHANG) == pid;
    // A new object each time: it reads the file, not a cache.
    RegFile r(plik, "HKEY_CURRENT_USER");
    std::vector<std::string> nazwy = r.ValueNames("Ustawienia");
    ASSERT_EQ(nazwy.size(), 200u) << "read " << odczyty;
    // One long-lived reader object has to see whole files too.
    auto v = czytelnik.GetValue("Ustawienia", "Poziom199");
    ASSERT_TRUE(v.has_value()) << "read " << odczyty;
    EXPECT_EQ(v->dword, 199u);
    ++odczyty;
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The last write stored 300 - 1 = 299.
  EXPECT_EQ(RegFile(plik, "HKEY_CURRENT_USER").GetValue("Licznik", "N")->dword, static_cast<std::uint32_t>(kZapisy - 1));
  // No temporary file stays beside the hive.
  for (const auto& e : std::filesystem::directory_iterator(dir / "hkcu"))
    EXPECT_TRUE(e.path().filename() == "HKEY_CURRENT_USER.reg" || e.path().filename() == "HKEY_CURRENT_USER.reg.lock")
        << e.path();
}

// A test process that names no registry folder gets one of its own: tests never share hives.
TEST(RejestrTestow, EveryTestProcessHasHivesOfItsOwn) {
  // Nothing in this test sets the two variables, so they are present only if the process got them
  // before the test ran.
  const char* hkcu = std::getenv("KV_REG_HKCU_DIR");
  const char* hklm = std::getenv("KV_REG_HKLM_DIR");
  EXPECT_NE(hkcu, nullptr);
  EXPECT_NE(hklm, nullptr);
}
