// The transfer progress window and its FTP worker on Qt's offscreen platform, against the
// loopback FTP server: the lines of a send, the percentage, the stop button, the failures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <filesystem>

#include "platform/rtl/DateTime.h"
#include "platform/vcl/TextGrid.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/ProgressBar.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/UnattendedDialogs.h"
#include "tests/support/LoopbackProxy.h"
#include "tests/support/ServerEnv.h"
#include "tests/support/TestFiles.h"
#include "tests/transfer/TransferTestSupport.h"
#include "transfer/DmFtp.h"
#include "transfer/FmFullProgress.h"

namespace fs = std::filesystem;
using kvtest::ReadAll;
using kvtest::WriteAll;

namespace {

// One queued message: its kind, operation and status. The defaulted == and the << operator let
// EXPECT_EQ compare Lines and print them on failure.
struct Line {
  int kind;
  std::string op, status;
  bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Line& l) { return o << l.kind << " [" << l.op << "] [" << l.status << "]"; }

std::vector<Line> Drain(TFmFullProgress& w) {
  std::vector<Line> out;
  while (auto m = w.MssgQueue.GetAny()) out.push_back({m->Rodzaj, m->Operacja.str(), m->Status.str()});
  return out;
}

std::vector<std::pair<std::string, std::string>> Rows(TFmFullProgress& w) {
  std::vector<std::pair<std::string, std::string>> rows;
  // Column 0 holds the operation and column 1 its status, read once for each grid row.
  for (int r = 0; r < w.GrMssg->GetRowCount(); ++r)
    rows.emplace_back(w.GrMssg->GetCellText(0, r).str(), w.GrMssg->GetCellText(1, r).str());
  return rows;
}

class ProgressWindow : public ::testing::Test {
protected:
  void SetUp() override {
    vcl::EnsureQt();
    // ScriptedDialogs records each message box in Boxes, where the tests check their count, text,
    // caption and flags.
    dialogs.Install();
    env = kvtest::ReadServerEnv("ftp");
    ASSERT_TRUE(env.ok);
    rtl::SetSleeper([](int) {});
    folder = kvtest::NazwaPrzypadku("prog_");
    remote = kvtest::PustyFolder(fs::path(env["ROOT"]) / folder);
    local = kvtest::FolderLokalny(folder);
    package = (local / "P.zip").string();
    WriteAll(package, std::string(3000000, 'p'));
    p = kvtest::ParametrySerwera(env, folder);
    p.TrybPasywny = 1;
  }
  void TearDown() override {
    rtl::SetSleeper(nullptr);
    fs::remove_all(local);
  }

  vcl::ScriptedDialogs dialogs;
  kvtest::ServerEnv env;
  TParametryFTP p;
  std::string folder, package;
  fs::path remote, local;
};

TEST_F(ProgressWindow, WorkerReportsEveryStepAndThePercentage) {
  WriteAll(remote / "P.zip", "stary");  // overwritten: no temporary name, no existence test
  TFmFullProgress w(nullptr);
  int code = 5;
  EXPECT_TRUE(TDmFtp::WyslijPaczke(&w, p, package, &code));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadAll(remote / "P.zip"), std::string(3000000, 'p'));
  std::vector<Line> lines = Drain(w);
  const std::string send = "Wysyłanie paczki: " + package;
  std::vector<Line> steps, percents;
  // Kind 102 with an empty operation is a percentage update. Every other message is a step, where
  // kind 101 opens a line with "..." and kind 102 with the same operation closes it with "OK".
  for (const Line& l : lines) (l.kind == 102 && l.op.empty() ? percents : steps).push_back(l);
  EXPECT_EQ(steps, (std::vector<Line>{{101, "Łączenie z internetem", "..."},
                                      {102, "Łączenie z internetem", "OK"},
                                      {101, "Łączenie z " + p.Serwer.str(), "..."},
                                      {102, "Łączenie z " + p.Serwer.str(), "OK"},
                                      {101, send, "..."},
                                      {102, send, "OK"}}));
  ASSERT_FALSE(percents.empty());
  EXPECT_EQ(percents.back().status, "100 %");
  int last = -1;
  for (const Line& l : percents) {
    // stoi reads the leading number of a status such as "63 %", so the loop checks that the
    // percentages never fall.
    int v = std::stoi(l.status);
    EXPECT_GE(v, last);
    last = v;
  }
  // The closing "OK" of the send comes after every percentage update.
  EXPECT_EQ(lines.back(), (Line{102, send, "OK"}));
  // A successful send hides the progress bar and the stop button, sets the panel caption and asks
  // for no closing message.
  EXPECT_FALSE(w.ProgressBar->GetVisible());
  EXPECT_EQ(w.PanelProgressu->GetCaption(), "Paczkę wysłano");
  EXPECT_FALSE(w.StatBar->FindButton("Przerwij")->GetVisible());
  EXPECT_FALSE(w.PokazKomunikat);
}

TEST_F(ProgressWindow, EmptyPackagePostsNoPercentage) {
  WriteAll(package, "");
  TFmFullProgress w(nullptr);
  int code = 5;
  EXPECT_TRUE(TDmFtp::WyslijPaczke(&w, p, package, &code));
  // An empty package posts no percentage update at all, yet it still arrives on the server.
  for (const Line& l : Drain(w)) EXPECT_FALSE(l.kind == 102 && l.op.empty()) << l;
  EXPECT_TRUE(fs::exists(remote / "P.zip"));
}

TEST_F(ProgressWindow, WorkerFailures) {
  struct Case {
    const char* name;
    std::function<void(TParametryFTP&, std::string&)> change;
    // An empty closing message means the case expects no closing message, no error flag and an
    // empty panel caption.
    std::string closing;  // empty: none
    std::string panel;
  } cases[] = {
      {"missing folder", [](TParametryFTP& q, std::string&) { q.Folder += "/brak"; },
       "Błąd zmiany katalogu " + folder + "/brak", "Operacja nie powiodła się"},
      {"missing package", [](TParametryFTP&, std::string& f) { f += ".brak"; },
       "Błąd wysyłania paczki " + package + ".brak", "Operacja nie powiodła się"},
      {"wrong password", [](TParametryFTP& q, std::string&) { q.Haslo = "zle"; }, "", ""},
  };
  for (const Case& c : cases) {
    // Each case changes its own copy of the parameters and the file path, so the cases do not
    // affect one another.
    TParametryFTP q = p;
    std::string file = package;
    c.change(q, file);
    TFmFullProgress w(nullptr);
    int code = 5;
    dialogs.Boxes.clear();
    EXPECT_FALSE(TDmFtp::WyslijPaczke(&w, q, file, &code)) << c.name;
    EXPECT_EQ(code, -1) << c.name;
    EXPECT_EQ(w.PokazKomunikat, !c.closing.empty()) << c.name;
    EXPECT_EQ(w.KomunikatKoncowy.str(), c.closing) << c.name;
    // KomunikatBledu is set exactly when there is a closing message.
    EXPECT_TRUE(w.KomunikatBledu == !c.closing.empty()) << c.name;
    EXPECT_EQ(w.PanelProgressu->GetCaption().str(), c.panel) << c.name;
    // A failed log-in is shown at once as an error; the connect line stays at "...".
    if (c.closing.empty()) {
      ASSERT_EQ(dialogs.Boxes.size(), 1u) << c.name;
      std::vector<Line> lines = Drain(w);
      EXPECT_EQ(lines.back(), (Line{101, "Łączenie z " + p.Serwer.str(), "..."}));
    }
  }
}

TEST_F(ProgressWindow, SendThroughTheWindow) {
  int code = 5;
  // The static WyslijPaczke runs the window itself; on success no message box is shown.
  EXPECT_TRUE(TFmFullProgress::WyslijPaczke(p, package, &code));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadAll(remote / "P.zip"), std::string(3000000, 'p'));
  EXPECT_TRUE(dialogs.Boxes.empty());
}

TEST_F(ProgressWindow, SendWithoutAUserRunsToItsEnd) {
  std::vector<std::string> log;
  {
    vcl::UnattendedDialogs unattended([&](const AnsiString& l) { log.push_back(l.str()); });
    unattended.Install();
    int code = 5;
    // Here both sends return true, and the second, into the missing folder, reports its failure
    // only through code = -1 and the logged message.
    EXPECT_TRUE(TFmFullProgress::WyslijPaczke(p, package, &code));
    EXPECT_EQ(code, 0);
    p.Folder += "/brak";
    EXPECT_TRUE(TFmFullProgress::WyslijPaczke(p, package, &code));
    EXPECT_EQ(code, -1);
  }
  // The log is checked only after the block ends; the first send's package is still on the server.
  EXPECT_EQ(ReadAll(remote / "P.zip"), std::string(3000000, 'p'));
  bool logged = false;
  for (const std::string& l : log) logged = logged || l.find("Błąd zmiany katalogu " + folder + "/brak") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(ProgressWindow, WindowShowsTheLinesAndClosesItself) {
  TFmFullProgress w(nullptr);
  int code = 5;
  w.Parametry = p;
  w.PlikLokalny = package;
  w.KodWyniku = &code;
  // These are set by hand before ShowModal: the parameters, the result pointer, the worker marked
  // alive and the timer turned on. ShowModal returns once the window closes itself.
  w.FtpThread.SetAlive(true);
  w.Timer->SetEnabled(true);
  w.ShowModal();
  EXPECT_EQ(code, 0);
  const std::string server = "Łączenie z " + p.Serwer.str();
  EXPECT_EQ(Rows(w), (std::vector<std::pair<std::string, std::string>>{
                         {"Łączenie z internetem", "OK"}, {server, "OK"}, {"Wysyłanie paczki: " + package, "OK"}}));
  // The selected row is 2, the last of the three lines.
  EXPECT_EQ(w.GrMssg->GetRow(), 2);
  EXPECT_EQ(w.PanelProgressu->GetCaption(), "Paczkę wysłano");
  // Once the window has closed itself, the worker is no longer alive.
  EXPECT_FALSE(w.FtpThread.GetAlive());
  // A screenshot is saved only when KV_SCREENSHOT_DIR is set.
  if (const char* dir = std::getenv("KV_SCREENSHOT_DIR")) {
    w.Show();
    QApplication::processEvents();
    w.Peer()->grab().save(QString::fromStdString(std::string(dir) + "/okno_postepu_koniec.png"));
  }
}

TEST_F(ProgressWindow, StopButtonEndsTheUpload) {
  // The server is reached only after the button was pressed, so the stop always comes before
  // the upload's first progress report.
  kvtest::LoopbackProxy proxy(env.Port(), {-1, true, true});
  p.Port = proxy.Port();
  bool pressed = false, disabledAtOnce = false;
  // The single shot runs once the modal loop is running. It clicks the visible "Przerwij" tool
  // button, checks at once that the button became disabled or hidden, and only then opens the
  // proxy.
  QTimer::singleShot(0, [&] {
    for (QWidget* top : QApplication::topLevelWidgets())
      for (QToolButton* b : top->findChildren<QToolButton*>())
        if (b->isVisible() && b->text().contains("Przerwij")) {
          b->click();
          pressed = true;
          disabledAtOnce = !b->isEnabled() || !b->isVisible();
        }
    proxy.Open();
  });
  int code = 5;
  EXPECT_FALSE(TFmFullProgress::WyslijPaczke(p, package, &code));
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(disabledAtOnce);
  // A stop ends with code 100 and one error box, "Operacja przerwana przez użytkownika", captioned
  // "Błąd".
  EXPECT_EQ(code, 100);
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  EXPECT_EQ(dialogs.Boxes[0].Text, "Operacja przerwana przez użytkownika");
  EXPECT_EQ(dialogs.Boxes[0].Caption, "Błąd");
}

TEST_F(ProgressWindow, TimerAppliesTheQueueInOrder) {
  TFmFullProgress w(nullptr);
  w.DodajKomunikat("", "przed linią", 102);  // no line yet: dropped
  w.DodajKomunikat("Krok 1", "...", 101);
  w.DodajKomunikat("", "OK", 102);
  w.DodajKomunikat("Krok 2", "...", 101);
  w.DodajKomunikat("", "50 %", 102);
  w.DodajKomunikat("Koniec", "", 2);  // closing information, not queued
  // Six calls but five queued messages: the kind-2 message is not queued, while the status posted
  // before any line is queued and only dropped when the timer applies it.
  EXPECT_EQ(w.MssgQueue.GetCount(), 5);
  // The timer applies the queue in order: each kind-101 message opens a row, and each status that
  // follows replaces that row's status, so "Krok 2" ends with "50 %". The selected row is 1, the
  // last one.
  w.TimerTimer(nullptr);
  EXPECT_EQ(Rows(w), (std::vector<std::pair<std::string, std::string>>{{"Krok 1", "OK"}, {"Krok 2", "50 %"}}));
  EXPECT_EQ(w.GrMssg->GetRow(), 1);
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  EXPECT_EQ(dialogs.Boxes[0].Text, "Koniec");
  EXPECT_EQ(dialogs.Boxes[0].Caption, "Informacja");
  // The kind-2 message ends up as one information box with flags 0.
  EXPECT_EQ(dialogs.Boxes[0].Flags, 0);

  // A position from 0 up shows the bar at that value; -1 hides it.
  w.UstawPostep(40);
  EXPECT_TRUE(w.ProgressBar->GetVisible());
  EXPECT_EQ(w.ProgressBar->GetPosition(), 40);
  w.UstawPostep(-1);
  EXPECT_FALSE(w.ProgressBar->GetVisible());

  if (const char* dir = std::getenv("KV_SCREENSHOT_DIR")) {
    w.DodajKomunikat("Łączenie z 127.0.0.1", "OK", 101);
    w.DodajKomunikat("Wysyłanie paczki: /home/sklep/eksport/KVN0012.zip", "...", 101);
    w.DodajKomunikat("", "63 %", 102);
    w.TimerTimer(nullptr);
    w.Show();
    w.UstawPostep(63);
    w.UstawTekstPanelu("");
    QApplication::processEvents();
    w.Peer()->grab().save(QString::fromStdString(std::string(dir) + "/okno_postepu.png"));
  }
}

TEST_F(ProgressWindow, ButtonLockAndTheStopButton) {
  TFmFullProgress w(nullptr);
  TMStatusButton* stop = w.StatBar->FindButton("Przerwij");
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(stop->GetText(), "Przerwij");
  EXPECT_EQ(stop->GetShortCut(), ShortCut('P', scCtrl));
  w.ZablokujPrzyciski();
  // Two locks and one unlock still leave the buttons locked, so locks are counted. A locked click
  // returns false and leaves Przerwano unset.
  w.ZablokujPrzyciski();
  w.OdblokujPrzyciski();
  EXPECT_TRUE(w.CzyPrzyciskiZablokowane());
  EXPECT_FALSE(stop->DoClick());
  EXPECT_FALSE(w.Przerwano);
  w.OdblokujPrzyciski();
  // After the second unlock, the click sets Przerwano, disables the stop button and makes
  // CzyPrzerwac return true.
  EXPECT_TRUE(stop->DoClick());
  EXPECT_TRUE(w.Przerwano);
  EXPECT_FALSE(stop->GetEnabled());
  EXPECT_TRUE(w.CzyPrzerwac());
  // The four navigation buttons exist on the bar but are hidden in this window.
  for (const char* nav : {"PrevCtrl", "NextCtrl", "Enter", "CtrlEnter"}) {
    ASSERT_NE(w.StatBar->FindButton(nav), nullptr) << nav;
    EXPECT_FALSE(w.StatBar->FindButton(nav)->GetVisible()) << nav;
  }
}

}  // namespace
