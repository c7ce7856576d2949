#include <QWidget>
#include <vector>

#include "VclTestSupport.h"
#include "platform/vcl/DataModule.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Timer.h"

namespace {

// A form whose constructor wires its own events, as a form subclass does.
class TRecordingForm : public TForm {
public:
  explicit TRecordingForm(TComponent* owner) : TForm(owner) {
    SetCaption("Próba");
    SetBounds(0, 0, 200, 100);
    OnCreate = [this](TObject*) { events.push_back("create"); };
    OnShow = [this](TObject*) { events.push_back("show"); };
    OnHide = [this](TObject*) { events.push_back("hide"); };
    OnClose = [this](TObject*, TCloseAction& a) { events.push_back("close"); a = closeAction; };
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

TEST_F(FormTest, ShowAndHideFireTheirEventsOnce) {
  auto* f = vcl::Create<TRecordingForm>(nullptr);
  f->Show();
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
  f->Peer()->close();  // the user closes the window: same rules
  EXPECT_FALSE(f->GetVisible());
  f->Free();
}

TEST_F(FormTest, ShowModalAnswersTheModalResult) {
  auto* f = vcl::Create<TRecordingForm>(nullptr);
  f->OnShow = [f](TObject*) { f->SetModalResult(mrOk); };
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_FALSE(f->GetVisible());

  // Close of a modal window answers mrCancel after the handler; a refused query keeps it open.
  int queries = 0;
  f->OnCloseQuery = [&](TObject*, bool& can) {
    can = ++queries > 1;
    if (!can) f->Close();  // asks again once this handler has returned
  };
  f->OnShow = [f](TObject*) { f->Close(); };
  EXPECT_EQ(f->ShowModal(), mrCancel);
  EXPECT_EQ(queries, 2);
  f->OnShow = nullptr;
  f->Show();
  EXPECT_THROW(f->ShowModal(), Exception);
  f->Free();
}

TEST_F(FormTest, UnattendedShowModalIsLoggedNotShown) {
  std::vector<AnsiString> log;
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
  Application->CreateForm(main);
  EXPECT_EQ(Application->GetMainForm(), main);
  main->OnShow = [main](TObject*) { main->Close(); };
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
  EXPECT_EQ(gone, (std::vector<std::string>{"owner", "child", "dm"}));
}

TEST_F(FormTest, SelfDisablingTimerFiresOnce) {
  auto* t = new TTimer(nullptr);
  int fired = 0;
  t->SetInterval(1);
  t->SetOnTimer([&](TObject* s) {
    ++fired;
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
