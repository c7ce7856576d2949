// "Generuj plik" (F2) in the real offscreen main window: the turnover report over a small shop,
// the two export files, the real 7z package, the saved settings and the log, with the
// questions and messages answered by a script.
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "export/FrmMain.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/DateUtils.h"
#include "platform/suite/ORXLogowanie.h"
#include "platform/suite/WyborWielokrotny.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/win/CodePage.h"
#include "tests/export/KvnTestSupport.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"

using namespace kvntest;
namespace fs = std::filesystem;

namespace {

constexpr const char* kGotowe = "Eksport danych zakończony";
constexpr const char* kPytanieKoniec = "\njuż istnieje. Czy usunąć stary plik?";
constexpr const char* kBezZastapienia =
    "Eksport przerwany - nie zastąpiono istniejącego pliku eksportu, paczka nie zostanie utworzona.";

// The goods list window: records what it offers and confirms a scripted choice (or cancels).
class GoodsChoice : public IWyborWielokrotny {
public:
  GoodsChoice() { previous_ = UstawWyborWielokrotny(this); }
  ~GoodsChoice() override { UstawWyborWielokrotny(previous_); }
  bool Wybierz(const AnsiString& title, const std::vector<TElementListy>& e, TMacSetOfIntegers& s) override {
    titles.push_back(title.str());
    ticked = s.Values();
    offered.clear();
    for (const auto& x : e) offered.push_back(x.Opis.str());
    if (!confirm) return false;
    s.Clear();
    for (int id : choice) s.Add(id);
    return true;
  }
  bool confirm = true;
  std::vector<int> choice{1, 2, 3};
  std::vector<std::string> titles, offered;
  std::vector<int> ticked;  // what the list showed ticked when it opened

private:
  IWyborWielokrotny* previous_;
};



// The ".dat" bytes of UTF-8 lines: CP852, CR LF.
std::string Dat(std::initializer_list<const char*> lines) {
  std::string s;
  for (const char* l : lines) s += win::Utf8ToCp852(l) + "\r\n";
  return s;
}

const char* kCukier = "5904,Cukier,kg,10,1,Spożywcze,,1.25,1.25,0.00,4.59";
const char* kLody = "5906,Lody,szt,24,1,Spożywcze,Producent Żywiec,0.00,0.00,0.00,7.56";
const char* kZurek = "5901,Żurek,szt,6,1,Spożywcze,Producent Żywiec,20.00,32.00,3.00,5.40";
const char* kZurekPoSprzedazy = "5901,Żurek,szt,6,1,Spożywcze,Producent Żywiec,20.00,30.00,5.00,5.40";
const char* kInf = "ABC,30/11/2026,06/12/2026\r\n";

class Generowanie : public kvtest::EngineTest {
protected:
  void SetUp() override {
    alarm(150);
    EngineTest::SetUp();
    Sklep();
    TDb().WriteConnectionsFile("Sklep1");
    Application->Initialize();
    Application->Reset();
    vcl::SetUserPresent(true);
    dialogs.Install();
    fs::create_directories(folder);
  }
  void TearDown() override {
    Application->Reset();
    Application->ProcessMessages();
    EngineTest::TearDown();
    alarm(0);
  }

  // A shop of three goods: an opening balance and a receipt before the period, a receipt on its
  // first day, a sale inside it, a receipt after it; "Lody" never moves.
  void Sklep() {
    for (const char* s : {
             "INSERT INTO JM (JMId, Nazwa, Precyzja) VALUES (1, 'szt', 0), (2, 'kg', 3)",
             "INSERT INTO Asort (AsId, Nazwa) VALUES (1, 'Spożywcze')",
             "INSERT INTO Magazyn (MagId, Nazwa) VALUES (1, 'Sklep')",
             "INSERT INTO Vat (Stawka) VALUES (800)",
             "INSERT INTO Kontrahent (KontrId, Nazwa, Producent, Dostawca) VALUES (100, 'Producent Żywiec', 1, 0)",
             "INSERT INTO Towar (TowId, Nazwa, Kod, TypTowaru, JMId, AsId, Producent, Stawka, CenaDet, IleWZgrzewce, "
             "Aktywny) VALUES (1, 'Żurek', '5901', 0, 1, 1, 100, 800, 5, 6, 1), "
             "(2, 'Cukier', '5904', 0, 2, 1, 0, 800, 4.25, 10, 1), (3, 'Lody', '5906', 0, 1, 1, 100, 800, 7, 24, 1)",
             "INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, Opcja1, Opcja4) VALUES "
             "(1, 14, '2026-11-01', 1, 'BO/1', 1, 1, 0, 0), (2, 2, '2026-11-20', 1, 'PZ/1', 1, 1, 0, 0), "
             "(3, 2, '2026-11-30', 1, 'PZ/2', 1, 1, 0, 0), (4, 21, '2026-12-03', 1, 'PA/1', 1, 1, 0, 0), "
             "(5, 2, '2026-12-07', 1, 'PZ/3', 1, 1, 0, 0)",
             "INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, CenaMag, "
             "CenaDet) VALUES (1, 1, 1, 1, 0, 800, 10, 0, 2, 5), (2, 1, 1, 1, 0, 800, 5, 0, 2, 5), "
             "(3, 1, 1, 1, 0, 800, 20, 0, 2, 5), (3, 2, 2, 1, 0, 800, 1.25, 0, 3, 4.25), "
             "(4, 1, 1, 4, 0, 800, 0, 3, 2, 5), (5, 1, 1, 1, 0, 800, 50, 0, 2, 5)",
         })
      Exec(s);
  }
  // One more sale of two "Żurek" inside the period.
  void Sprzedaz() {
    Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, Opcja1, Opcja4) VALUES "
         "(6, 21, '2026-12-04', 1, 'PA/2', 1, 1, 0, 0)");
    Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, CenaMag, "
         "CenaDet) VALUES (6, 1, 1, 4, 0, 800, 0, 2, 2, 5)");
  }

  // The real main window, logged in as "demo", its export page filled in.
  TFrmMain* Start() {
    dialogs.AnswerLogin("Sklep1", "demo", "");
    TFrmMain* f = nullptr;
    Application->CreateForm(f);
    f->Show();
    f->OtworzLog();
    f->FDEksportDir->SetText(AnsiString(folder.string()));
    f->EdIdSklepu->SetText("ABC");
    f->DTPDataPocz->SetDate(EncodeDate(2026, 11, 30));
    f->DTPDataKon->SetDate(EncodeDate(2026, 12, 6));
    dialogs.Boxes.clear();
    return f;
  }
  // F2 as the user presses it, on the control that has the focus.
  void F2(TFrmMain* f, TWinControl* on = nullptr) {
    QTest::keyClick((on ? on : f->EdIdSklepu)->Peer(), Qt::Key_F2);
    Application->ProcessMessages();
  }
  TMConfig StoredSet() {
    TMConfig c;
    Db()->WczytajKonfiguracje(&c, "Kestrovan", true);
    return c;
  }
  std::string Log() { return ReadAll(dir / "KVN.log"); }
  bool Logged(const std::string& line) { return Log().find("|" + line + "\r\n") != std::string::npos; }
  std::string Unzip(const char* name) { return kvtest::CommandOutput("7z e -so '" + Zip() + "' " + name + " 2>/dev/null"); }
  std::string Zip() const { return (folder / "ABC1209.zip").string(); }
  std::string Inf() const { return (folder / "ABC1209.inf").string(); }
  std::string DatFile() const { return (folder / "ABC1209.dat").string(); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& b : dialogs.Boxes) t.push_back(b.Text.str());
    return t;
  }

  TempDir dir;
  fs::path folder = fs::path(dir.Path()) / "eksport";
  EnvVar programDir{"KV_PROGRAM_DIR", dir.Path()};
  EnvVar hkcu{"KV_REG_HKCU_DIR", dir / "reg"};
  EnvVar xdg{"XDG_CONFIG_HOME", dir / "config"};
  FixedClock clock{EncodeDate(2026, 12, 9) + EncodeTime(10, 0, 0, 0)};
  SleepRecorder sleeps{5};  // the archiver is polled for real, briefly
  vcl::ScriptedDialogs dialogs;
  TORXLogowanie login;
  GoodsChoice goods;
};

class GenerowanieObieBazy : public Generowanie {};

}  // namespace

TEST_P(GenerowanieObieBazy, F2WritesPacksAndSavesTheSettings) {
  TFrmMain* f = Start();
  EXPECT_EQ(StoredSet().GetCount(), 0);
  F2(f);

  // The goods list offered every goods item in name order; all three were confirmed.
  EXPECT_EQ(goods.titles, (std::vector<std::string>{"Towary"}));
  EXPECT_EQ(goods.offered, (std::vector<std::string>{"Cukier", "Lody", "Żurek"}));
  EXPECT_EQ(Texts(), (std::vector<std::string>{kGotowe}));
  EXPECT_EQ(dialogs.Boxes[0].Caption, "");
  EXPECT_EQ(dialogs.Boxes[0].Flags, 0);

  // Only the package is left: both export files went into it and were deleted.
  EXPECT_EQ(kvtest::FileSet(folder), (std::set<std::string>{"ABC1209.zip"}));
  EXPECT_EQ(f->FPlikPaczki.str(), Zip());
  EXPECT_EQ(f->FPlikDat.str(), DatFile());
  EXPECT_EQ(f->FPlikInf.str(), Inf());
  EXPECT_EQ(Unzip("ABC1209.inf"), kInf);
  EXPECT_EQ(Unzip("ABC1209.dat"), Dat({kCukier, kLody, kZurek}));

  TMConfig set = StoredSet();
  EXPECT_EQ(set.GetValue("ParIdSklepu"), "ABC");
  EXPECT_EQ(set.GetValue("ParEksportDir").str(), folder.string());

  for (const std::string& line :
       {std::string("Analiza danych z okresu: 2026-11-30 - 2026-12-06"), std::string("Tworzenie plików "),
        "Wygenerowano pliki: " + DatFile() + ", " + Inf(), "Spakowano paczkę: " + Zip()})
    EXPECT_TRUE(Logged(line)) << line << "\n" << Log();
  EXPECT_NE(Log().find("|Rozpoczynam pakowanie w katalogu: " + dir.Path() + "/ Komenda: 7z a -tzip -- \"" + Zip() +
                       "\" \"" + DatFile() + "\" \"" + Inf() + "\"\r\n"),
            std::string::npos)
      << Log();

  // "Opuść zerowe pozycje": the goods without movement are left out.
  f->CBZerowePozycje->SetChecked(true);
  F2(f);
  EXPECT_EQ(Unzip("ABC1209.dat"), Dat({kCukier, kZurek}));
  EXPECT_EQ(StoredSet().GetValue("ParOpuscZerowe"), "1");
}

TEST_P(Generowanie, GoodsChoiceCancelledEndsTheExportAndAChosenSubsetIsExported) {
  TFrmMain* f = Start();
  f->FPlikPaczki = "/stara.zip";
  goods.confirm = false;
  F2(f);
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"Eksport przerwany - raport nie przyjął parametrów, nie utworzono plików."}));
  EXPECT_TRUE(kvtest::FileSet(folder).empty());
  EXPECT_TRUE(f->FPlikPaczki.IsEmpty());
  EXPECT_FALSE(Logged("Tworzenie plików ")) << Log();

  goods.confirm = true;
  goods.choice = {2, 3};
  dialogs.Boxes.clear();
  F2(f);
  EXPECT_TRUE(goods.ticked.empty());  // nothing chosen before in this run
  EXPECT_EQ(Texts(), (std::vector<std::string>{kGotowe}));
  EXPECT_EQ(Unzip("ABC1209.dat"), Dat({kCukier, kLody}));
  // The next F2 opens the list with the goods chosen last time ticked.
  fs::remove(folder / "ABC1209.zip");
  dialogs.Boxes.clear();
  F2(f);
  EXPECT_EQ(goods.ticked, (std::vector<int>{2, 3}));
}

TEST_P(GenerowanieObieBazy, ExistingFilesAreReplacedOnlyWhenBothAreAllowed) {
  TFrmMain* f = Start();
  F2(f);
  ASSERT_TRUE(Exists(Zip()));
  const std::string oldPackage = ReadAll(Zip());
  // Files left by an earlier generation that was not packed; the shop has moved since.
  WriteAll(Inf(), "stary inf\r\n");
  WriteAll(DatFile(), "stary dat\r\n");
  Sprzedaz();
  auto question = [&](const std::string& path) { return "Plik: " + path + kPytanieKoniec; };

  // No at the information file: nothing is written, packed or left named for sending.
  dialogs.Boxes.clear();
  dialogs.Answer(dlg::IDNO);
  F2(f);
  EXPECT_EQ(Texts(), (std::vector<std::string>{question(Inf())}));
  EXPECT_EQ(dialogs.Boxes[0].Caption, "Pytanie");
  EXPECT_EQ(dialogs.Boxes[0].Flags & 0xF, 4);
  EXPECT_EQ(ReadAll(Inf()), "stary inf\r\n");
  EXPECT_EQ(ReadAll(DatFile()), "stary dat\r\n");
  EXPECT_EQ(ReadAll(Zip()), oldPackage);
  EXPECT_TRUE(f->FPlikPaczki.IsEmpty());
  EXPECT_TRUE(Logged(kBezZastapienia)) << Log();

  // Yes, then No at the data file: the new ".inf" is not packed with the old ".dat".
  f->FPlikPaczki = AnsiString(Zip());
  dialogs.Boxes.clear();
  dialogs.Answer(dlg::IDYES);
  dialogs.Answer(dlg::IDNO);
  F2(f);
  EXPECT_EQ(Texts(), (std::vector<std::string>{question(Inf()), question(DatFile())}));
  EXPECT_EQ(ReadAll(Inf()), kInf);
  EXPECT_EQ(ReadAll(DatFile()), "stary dat\r\n");
  EXPECT_EQ(ReadAll(Zip()), oldPackage);
  EXPECT_TRUE(f->FPlikPaczki.IsEmpty());

  // Yes to both: replaced, packed into a new package, deleted.
  dialogs.Boxes.clear();
  dialogs.Answer(dlg::IDYES);
  dialogs.Answer(dlg::IDYES);
  F2(f);
  EXPECT_EQ(Texts(), (std::vector<std::string>{question(Inf()), question(DatFile()), kGotowe}));
  EXPECT_EQ(kvtest::FileSet(folder), (std::set<std::string>{"ABC1209.zip"}));
  EXPECT_EQ(f->FPlikPaczki.str(), Zip());
  EXPECT_EQ(Unzip("ABC1209.inf"), kInf);
  EXPECT_EQ(Unzip("ABC1209.dat"), Dat({kCukier, kLody, kZurekPoSprzedazy}));
}

TEST_P(Generowanie, PackingFailureKeepsTheFilesAndSkipsTheSaving) {
  TFrmMain* f = Start();
  fs::create_directories(Zip());  // the package cannot be made where a folder stands
  QTest::mouseClick(f->MStatusButtonBar->ButtonPeer(f->MStatusButtonBar->ButtonByName("GenerujPlik")),
                    Qt::LeftButton);
  Application->ProcessMessages();
  ASSERT_EQ(dialogs.Boxes.size(), 2u) << Log();
  EXPECT_EQ(dialogs.Boxes[0].Text, kGotowe);
  // The archive was made under its private name; the folder in the way is named with the reason.
  EXPECT_EQ(dialogs.Boxes[1].Text, "Nie udało się zapisać paczki: " + Zip() + " (To jest katalog)");
  EXPECT_EQ(ReadAll(DatFile()), Dat({kCukier, kLody, kZurek}));
  EXPECT_EQ(ReadAll(Inf()), kInf);
  EXPECT_TRUE(f->FPlikPaczki.IsEmpty());
  EXPECT_EQ(StoredSet().GetCount(), 0);
}

TEST_P(Generowanie, DayOutsideOneToTwentyEightStopsF2) {
  TFrmMain* f = Start();
  for (const char* bad : {"29", "0", "x"}) {
    dialogs.Boxes.clear();
    f->EdDzien->SetText(bad);
    f->EdDzien->SetFocus();
    Application->ProcessMessages();
    ASSERT_TRUE(f->EdDzien->Focused());
    F2(f, f->EdDzien);
    ASSERT_EQ(dialogs.Boxes.size(), 1u) << bad;
    EXPECT_EQ(dialogs.Boxes[0].Text, "Niedozwolona wartość - proszę podać liczbę z przedziału: 1 - 28.");
    EXPECT_EQ(dialogs.Boxes[0].Caption, "UWAGA");
    EXPECT_EQ(dialogs.Boxes[0].Flags, 48);
    EXPECT_EQ(f->EdDzien->GetText(), "1");
    EXPECT_TRUE(goods.titles.empty()) << bad;
    EXPECT_TRUE(kvtest::FileSet(folder).empty()) << bad;
    EXPECT_EQ(StoredSet().GetCount(), 0) << bad;
  }
  // "28" is allowed: the generation runs.
  f->EdDzien->SetText("28");
  F2(f, f->EdDzien);
  EXPECT_EQ(kvtest::FileSet(folder), (std::set<std::string>{"ABC1209.zip"}));
  EXPECT_EQ(StoredSet().GetValue("ParDzien"), "28");
}

TEST_P(Generowanie, EmptyShopCodeOrFolderIsRefusedAndNothingIsWritten) {
  TFrmMain* f = Start();
  struct {
    const char* code;
    bool folder;
    const char* text;
  } cases[] = {
      {"", true, "Nie podano kodu sklepu - eksport nie zostanie wykonany."},
      {"ABC", false, "Nie podano katalogu eksportu - eksport nie zostanie wykonany."},
  };
  for (const auto& c : cases) {
    dialogs.Boxes.clear();
    f->EdIdSklepu->SetText(c.code);
    f->FDEksportDir->SetText(c.folder ? AnsiString(folder.string()) : AnsiString());
    f->FPlikPaczki = "/stara.zip";
    F2(f, f->FDEksportDir);
    EXPECT_EQ(Texts(), (std::vector<std::string>{c.text}));
    EXPECT_EQ(dialogs.Boxes[0].Caption, "UWAGA");
    EXPECT_TRUE(f->FPlikPaczki.IsEmpty());
    EXPECT_TRUE(goods.titles.empty());
    EXPECT_TRUE(kvtest::FileSet(folder).empty());
    EXPECT_EQ(kvtest::FileSet(dir.Path()).count("ABC1209.dat"), 0u);
    EXPECT_EQ(kvtest::FileSet(dir.Path()).count("1209.dat"), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(SQLite, Generowanie, ::testing::Values(kvtest::Engine::SQLite), kvtest::EngineParamName);
KV_INSTANTIATE_BOTH_ENGINES(GenerowanieObieBazy);
