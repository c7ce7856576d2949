/*
 * Tests the form wrapper around its Qt widget under the VclTest fixture: creation, keeping the
 * window on the screen's available area, stored placement, the order of show, hide, close-query
 * and close events, modal results, the unattended path, ownership, name lookup and timers.
 * TRecordingForm appends each event's name to its events vector as the event fires. Its
 * closeAction and allowClose fields decide what its OnClose and OnCloseQuery handlers answer, so a
 * test sets them before it calls Close. Each form is made with vcl::Create and released with Free.
 */
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "VclTestSupport.h"
#include "platform/vcl/DataModule.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/UlozenieOkna.h"

namespace {

// A form whose constructor wires its own events, as a form subclass does.
class TRecordingForm : public TForm {
public:
  // The handlers are assigned in the constructor body, yet the first test still sees "create", so
  // OnCreate must run only after the constructor has returned.
  explicit TRecordingForm(TComponent* owner) : TForm(owner) {
    SetCaption("Próba");
    SetBounds(0, 0, 200, 100);
    OnCreate = [this](TObject*) { events.push_back("create"); };
    OnShow = [this](TObject*) { events.push_back("show"); };
    OnHide = [this](TObject*) { events.push_back("hide"); };
    // Writing closeAction into the action is what lets caNone keep the window open in the
    // close-query test.
    OnClose = [this](TObject*, TCloseAction& a) { events.push_back("close"); a = closeAction; };
    // With allowClose false the query refuses, and neither "close" nor "hide" follows.
    OnCloseQuery = [this](TObject*, bool& can) { events.push_back("query"); can = allowClose; };
  }
  std::vector<std::string> events;
  TCloseAction closeAction = caHide;
  bool allowClose = true;
};

using FormTest = VclTest;

TEST_F(FormTest, CreatedHiddenAndOnCreateRunsAfterConstruction) {
  auto* f = vcl::Create<TRecordingForm>(nullptr);
  EXPECT_FALSE(f->GetVisible());
  EXPECT_FALSE(f->Peer()->isVisible());
  EXPECT_EQ(f->events, std::vector<std::string>{"create"});
  EXPECT_EQ(f->Peer()->windowTitle().toStdString(), "Próba");
  f->Free();
}

// A window is never larger than the screen's available area and never off it: when shown,
// when it grows while shown, and when its stored placement would not fit.
TEST_F(FormTest, WindowStaysInsideTheAvailableScreen) {
  // The available geometry leaves out the areas the desktop reserves, so the expected sizes below
  // are measured against that area and not the full screen.
  const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
  auto wewnatrz = [&](TForm* f) {
    return QRect(f->GetLeft(), f->GetTop(), f->GetWidth(), f->GetHeight());
  };
  auto* f = vcl::Create<TRecordingForm>(nullptr);
  // These bounds start 100 px before the right edge and are 600 px wider and 400 px taller than
  // the area, so after Show the window must be moved back and cut to size.
  f->SetBounds(ekran.right() - 100, 10, ekran.width() + 600, ekran.height() + 400);
  f->Show();
  QApplication::processEvents();
  // The window system's frame counts too: the close button stays on the screen.
  const int rama = f->Peer()->frameGeometry().width() - f->Peer()->width();
  EXPECT_TRUE(ekran.contains(wewnatrz(f))) << f->GetLeft() << "," << f->GetTop() << " " << f->GetWidth() << "x"
                                           << f->GetHeight();
  EXPECT_TRUE(ekran.contains(f->Peer()->frameGeometry()));
  // The client width is the area's width less the frame's extra width. For example, a 1920 px area
  // with a 16 px frame gives 1904.
  EXPECT_EQ(f->GetWidth(), ekran.width() - rama);
  EXPECT_EQ(f->Peer()->width(), ekran.width() - rama);
  // Grown while shown (a chart beside a table): moved left and cut to the screen.
  f->SetBounds(ekran.left() + 200, ekran.top(), ekran.width() / 2, ekran.height() / 2);
  // The expected width is the smaller of the framed screen width and the width asked for, so an
  // ask that fits keeps its width and the window only moves left.
  f->SetWidth(ekran.width() / 2 + 700);
  EXPECT_TRUE(ekran.contains(wewnatrz(f)));
  EXPECT_TRUE(ekran.contains(f->Peer()->frameGeometry()));
  EXPECT_EQ(f->GetWidth(), std::min(ekran.width() - rama, ekran.width() / 2 + 700));
  // A window that fits keeps its place.
  f->SetBounds(ekran.left() + 10, ekran.top() + 20, 300, 200);
  EXPECT_EQ(wewnatrz(f), QRect(ekran.left() + 10, ekran.top() + 20, 300, 200));
  f->Free();
}

TEST_F(FormTest, StoredPlacementIsKeptOnlyWhenItFits) {
  // The directory is named by process id, so parallel runs do not share stored placements. It is
  // set as KV_REG_HKCU_DIR for the save and load calls that follow.
  const std::string kat = ::testing::TempDir() + "kv-ulozenie-" + std::to_string(getpid());
  std::filesystem::create_directories(kat);
  setenv("KV_REG_HKCU_DIR", kat.c_str(), 1);
  const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
  auto* f = vcl::Create<TRecordingForm>(nullptr);
  struct Przypadek {
    const char* opis;
    QRect zapisane;
    bool wzieto;
  } przypadki[] = {
      {"fits", QRect(ekran.left() + 5, ekran.top() + 5, 300, 200), true},
      {"wider than the screen", QRect(ekran.left(), ekran.top(), ekran.width() + 500, 200), false},
      {"off the right edge", QRect(ekran.right() - 50, ekran.top(), 300, 200), false},
      {"taller than the screen", QRect(ekran.left(), ekran.top(), 300, ekran.height() + 342), false},
  };
  for (const Przypadek& p : przypadki) {
    f->SetBounds(p.zapisane.x(), p.zapisane.y(), p.zapisane.width(), p.zapisane.height());
    vcl::ZapiszUlozenieOkna(f, "Okna\\Proba", nullptr);
    // The window is reset to 250x150 between save and load, so a rejected placement is seen as
    // this size.
    f->SetBounds(0, 0, 250, 150);  // the window's own size
    vcl::WczytajUlozenieOkna(f, "Okna\\Proba", nullptr);
    const QRect r(f->GetLeft(), f->GetTop(), f->GetWidth(), f->GetHeight());
    EXPECT_TRUE(ekran.contains(r)) << p.opis;
    if (p.wzieto) EXPECT_EQ(r, p.zapisane) << p.opis;
    else EXPECT_EQ(r.size(), QSize(250, 150)) << p.opis;  // centred at its own size
  }
  f->Free();
  // The variable and the directory are removed so later tests do not read these placements.
  unsetenv("KV_REG_HKCU_DIR");
  std::filesystem::remove_all(kat);
}

TEST_F(FormTest, ShowAndHideFireTheirEventsOnce) {
  auto* f = vcl::Create<TRecordingForm>(nullptr);
  f->Show();
  // A second Show on a window that is already visible adds no second "show" event.
  f->Show();
  EXPECT_TRUE(f->Peer()->isVisible());
  f->Hide();
  EXPECT_EQ(f->events, (std::vector<std::string>{"create", "show", "hide"}));
  f->Free();
}

TEST_F(FormTest, CloseInsideAHandlerTakesEffectAfterIt) {
  auto* f = vcl::Create<TRecordingForm>(nullptr);
  f->Show();
  bool visibleAfterCloseCall = false;
  // The queued call runs from the event loop as a real handler would. Close inside it only marks
  // the window, so it is still visible and "handler end" is logged before "query".
  QMetaObject::invokeMethod(f->Peer(), [&] {
    f->Close();
    visibleAfterCloseCall = f->GetVisible();
    f->events.push_back("handler end");
  }, Qt::QueuedConnection);
  Application->ProcessMessages();
  EXPECT_TRUE(visibleAfterCloseCall);
  EXPECT_FALSE(f->GetVisible());
  EXPECT_EQ(f->events, (std::vector<std::string>{"create", "show", "handler end", "query", "close", "hide"}));
  f->Free();
}

TEST_F(FormTest, CloseQueryAndCaNoneKeepTheWindowOpen) {
  auto* f = vcl::Create<TRecordingForm>(nullptr);
  f->Show();
  f->allowClose = false;
  f->Close();
  Application->ProcessMessages();
  EXPECT_TRUE(f->GetVisible());
  f->allowClose = true;
  f->closeAction = caNone;
  f->Close();
  Application->ProcessMessages();
  EXPECT_TRUE(f->GetVisible());
  f->closeAction = caHide;
  // Closing the Qt widget runs the query and close handlers at once, with no ProcessMessages
  // needed.
  f->Peer()->close();  // the user closes the window: same rules
  EXPECT_FALSE(f->GetVisible());
  f->Free();
}

TEST_F(FormTest, ShowModalAnswersTheModalResult) {
  auto* f = vcl::Create<TRecordingForm>(nullptr);
  // Setting a modal result from OnShow ends the modal loop at once with that result, and the
  // window is hidden again.
  f->OnShow = [f](TObject*) { f->SetModalResult(mrOk); };
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_FALSE(f->GetVisible());

  // Close of a modal window answers mrCancel after the handler; a refused query keeps it open.
  int queries = 0;
  f->OnCloseQuery = [&](TObject*, bool& can) {
    // The first query refuses and the second accepts. The Close inside the handler causes the
    // second query, so queries ends at 2.
    can = ++queries > 1;
    if (!can) f->Close();  // asks again once this handler has returned
  };
  f->OnShow = [f](TObject*) { f->Close(); };
  EXPECT_EQ(f->ShowModal(), mrCancel);
  EXPECT_EQ(queries, 2);
  f->OnShow = nullptr;
  f->Show();
  // ShowModal on a window that is already shown throws.
  EXPECT_THROW(f->ShowModal(), Exception);
  f->Free();
}

TEST_F(FormTest, UnattendedShowModalIsLoggedNotShown) {
  std::vector<AnsiString> log;
  // With no user present, ShowModal shows nothing, answers mrCancel and writes one log line that
  // carries the caption.
  vcl::SetUserPresent(false);
  vcl::SetUnattendedLog([&](const AnsiString& s) { log.push_back(s); });
  auto* f = vcl::Create<TRecordingForm>(nullptr);
  EXPECT_EQ(f->ShowModal(), mrCancel);
  EXPECT_FALSE(f->GetVisible());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].Pos("Próba"), 0);
  f->Free();
}

TEST_F(FormTest, ClosingTheMainFormEndsRun) {
  TRecordingForm* main = nullptr;
  // CreateForm fills the null pointer, and the first form made this way becomes the main form.
  Application->CreateForm(main);
  EXPECT_EQ(Application->GetMainForm(), main);
  main->OnShow = [main](TObject*) { main->Close(); };
  // Run returns only because closing the main form in its OnShow terminates the application.
  Application->Run();
  EXPECT_TRUE(Application->GetTerminated());
  EXPECT_FALSE(main->GetVisible());
}

TEST_F(FormTest, OwnerFreesWhatItOwnsAndFreeRunsOnDestroy) {
  std::vector<std::string> gone;
  auto* owner = vcl::Create<TRecordingForm>(nullptr);
  auto* dm = vcl::Create<TDataModule>(owner);
  dm->OnDestroy = [&](TObject*) { gone.push_back("dm"); };
  auto* child = vcl::Create<TRecordingForm>(owner);
  child->OnDestroy = [&](TObject*) { gone.push_back("child"); };
  owner->OnDestroy = [&](TObject*) { gone.push_back("owner"); };
  EXPECT_EQ(owner->ComponentCount(), 2);
  child->SetName("Dziecko");
  EXPECT_EQ(owner->FindComponent("dziecko"), child);
  owner->Free();
  // The owner's OnDestroy runs first, then its components are freed in reverse order of creation:
  // the child, made after the data module, goes before it.
  EXPECT_EQ(gone, (std::vector<std::string>{"owner", "child", "dm"}));
}

// A name is found whatever its letters' case, and only the whole name.
TEST_F(FormTest, FindComponentMatchesTheNameIgnoringCase) {
  auto* owner = vcl::Create<TRecordingForm>(nullptr);
  const struct {
    const char* name;
    const char* asked;
    bool found;
  } cases[] = {{"PanDaty", "pandaty", true}, {"PanDaty", "PANDATY", true}, {"PanDaty", "PanDat", false},
               {"Pan", "Pan_1", false},      {"Pole@", "Pole`", false},   {"Pole[", "Pole{", false},
               {"ŻółtyPas", "żÓŁTYpAS", true}, {"ŻółtyPas", "ZoltyPas", false}};
  // Each case makes a fresh data module and frees it afterwards, so the owner holds one named
  // component at a time.
  for (const auto& c : cases) {
    auto* dm = vcl::Create<TDataModule>(owner);
    dm->SetName(c.name);
    // The pairs "@" and "`", and "[" and "{", differ in the same bit as ASCII upper and lower case
    // letters but are not letters, so they must not match. Polish letters fold case, but do not
    // match their unaccented forms.
    EXPECT_EQ(owner->FindComponent(c.asked) == dm, c.found) << c.name << " / " << c.asked;
    dm->Free();
  }
  owner->Free();
}

TEST_F(FormTest, SelfDisablingTimerFiresOnce) {
  auto* t = new TTimer(nullptr);
  int fired = 0;
  // The interval is 1 ms, so the 30 ms wait below covers many intervals.
  t->SetInterval(1);
  t->SetOnTimer([&](TObject* s) {
    ++fired;
    // Disabling the timer from inside its own handler must stop every later call.
    static_cast<TTimer*>(s)->SetEnabled(false);
  });
  ASSERT_TRUE(RunUntil([&] { return fired > 0; }));
  // Several more intervals pass without another call.
  bool later = false;
  QTimer::singleShot(30, [&] { later = true; });
  RunUntil([&] { return later; });
  EXPECT_EQ(fired, 1);
  t->Free();
}

TEST_F(FormTest, DisabledTimerOrTimerWithoutHandlerNeverFires) {
  auto* t = new TTimer(nullptr);
  int fired = 0;
  // The timer is disabled before its interval and handler are set, so neither of those calls may
  // start it.
  t->SetEnabled(false);
  t->SetInterval(1);
  t->SetOnTimer([&](TObject*) { ++fired; });
  bool later = false;
  QTimer::singleShot(20, [&] { later = true; });
  RunUntil([&] { return later; });
  EXPECT_EQ(fired, 0);
  t->Free();
}

}  // namespace
