/*
 * Checks TFmORXProgress::Pokaz, which calls the given work once and hands it a progress object
 * whose texts, position and stop flag the work sets and reads. With a user present the work runs
 * under a modal window that is gone when Pokaz returns, whether the work ends or throws EAbort or
 * another exception. The stop button and the close box only raise the stop flag; after the close
 * box the work ends normally and Pokaz answers false. With no user there is no window, yet texts
 * and position are still kept, and TrasaPostepu sends messages to a given sink, else the window,
 * else nowhere.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <cstdlib>
#include <QPushButton>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXProgress.h"
#include "platform/suite/RapPostep.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/RunMode.h"

namespace {

// Each test starts with the application set up and a user present; TearDown restores the user
// because one test turns it off.
class ProgressTest : public ::testing::Test {
protected:
  void SetUp() override {
    Application->Initialize();
    vcl::SetUserPresent(true);
  }
  void TearDown() override { vcl::SetUserPresent(true); }
};

TEST_F(ProgressTest, RunsTheWorkOnceUnderAModalWindowWithItsTexts) {
  int calls = 0;
  bool modal = false;
  AnsiString line2;
  bool ok = TFmORXProgress::Pokaz(nullptr, [&](TFmORXProgress* p) {
    ++calls;
    ASSERT_NE(p->Okno(), nullptr);
    // Checked from inside the work, since the window only exists while Pokaz runs.
    modal = p->Okno()->Peer()->isVisible() && p->Okno()->Peer()->isModal();
    p->UstawTekst1("Wczytywanie bilansu otwarcia");
    p->UstawTekst2("1200");
    p->UstawProgress(40);
    // Linie[1] is the window's second line, the one UstawTekst2 writes.
    line2 = p->Okno()->Linie[1]->GetCaption();
    if (const char* dir = std::getenv("KV_SHOT_DIR")) p->Okno()->Peer()->grab().save(QString(dir) + "/progress.png");
    EXPECT_FALSE(p->CzyPrzerwac());
  }, true, 100, false);
  EXPECT_TRUE(ok);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(modal);
  EXPECT_EQ(line2, "1200");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // the window is gone
}


TEST_F(ProgressTest, AbortAfterStopPassesOnAndClosingTheWindowAsksToStop) {
  std::vector<bool> answers;
  EXPECT_THROW(TFmORXProgress::Pokaz(nullptr, [&](TFmORXProgress* p) {
    answers.push_back(p->CzyPrzerwac());
    // Clicking the stop button turns CzyPrzerwac from false to true; Abort then throws EAbort,
    // which leaves Pokaz as it is.
    static_cast<QPushButton*>(p->Okno()->BtnPrzerwij->Peer())->click();
    answers.push_back(p->CzyPrzerwac());
    if (p->CzyPrzerwac()) Abort();
  }, true, -1, false), EAbort);
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // The window's close box: the work is asked to stop, it ends normally, Pokaz answers false.
  bool visibleAfterClose = false;
  bool ok = TFmORXProgress::Pokaz(nullptr, [&](TFmORXProgress* p) {
    // Closing does not hide the window; it only raises the stop flag, which the loop below waits
    // for while letting events run.
    p->Okno()->Peer()->close();
    visibleAfterClose = p->Okno()->Peer()->isVisible();
    while (!p->CzyPrzerwac()) Application->ProcessMessages();
  }, true, 10, false);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(visibleAfterClose);
}

TEST_F(ProgressTest, OtherExceptionsCloseTheWindowAndPassOn) {
  EXPECT_THROW(TFmORXProgress::Pokaz(nullptr, [](TFmORXProgress*) { throw Exception("Błąd zapytania"); }, true, -1,
                                     false),
               Exception);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ProgressTest, WithoutAUserNothingIsShownAndTextsAreKept) {
  vcl::SetUserPresent(false);
  AnsiString t3;
  bool ok = TFmORXProgress::Pokaz(nullptr, [&](TFmORXProgress* p) {
    EXPECT_EQ(p->Okno(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    p->UstawTekst3("Kopiowanie towarów");
    p->UstawProgress(7);
    EXPECT_FALSE(p->CzyPrzerwac());
    t3 = p->Tekst(3);
    EXPECT_EQ(p->Progress(), 7);
  }, true, -1, false);
  EXPECT_TRUE(ok);
  EXPECT_EQ(t3, "Kopiowanie towarów");
}

}  // namespace

namespace {

// A scheduled run's sink: records what reaches it and answers abort as told.
struct Odbiorca : IRapPostep {
  void UstawTekst1(const AnsiString& t) override { linie.push_back("1:" + t.str()); }
  void UstawTekst2(const AnsiString& t) override { linie.push_back("2:" + t.str()); }
  void UstawTekst3(const AnsiString& t) override { linie.push_back("3:" + t.str()); }
  void UstawProgress(int p) override { linie.push_back("p:" + std::to_string(p)); }
  bool CzyPrzerwac() override { return przerwij; }
  std::vector<std::string> linie;
  // Starts true so a true answer from the route shows the sink was asked rather than the window,
  // which answers false.
  bool przerwij = true;
};

TEST_F(ProgressTest, MessagesTakeTheSinkWhenThereIsOneElseTheWindow) {
  TFmORXProgress::Pokaz(nullptr, [](TFmORXProgress* okno) {
    Odbiorca odbiorca;
    IRapPostep* trasa = TrasaPostepu(&odbiorca, okno);
    trasa->UstawTekst1("Wczytywanie");
    trasa->UstawTekst3("3 z 5");
    trasa->UstawProgress(60);
    EXPECT_TRUE(trasa->CzyPrzerwac());
    EXPECT_EQ(odbiorca.linie, (std::vector<std::string>{"1:Wczytywanie", "3:3 z 5", "p:60"}));
    // With a sink every message went there and the window kept its empty text and zero position.
    EXPECT_TRUE(okno->Tekst(1).IsEmpty());
    EXPECT_EQ(okno->Progress(), 0);

    trasa = TrasaPostepu(nullptr, okno);
    trasa->UstawTekst2("1200");
    trasa->UstawProgress(40);
    EXPECT_FALSE(trasa->CzyPrzerwac());
    EXPECT_EQ(okno->Tekst(2), "1200");
    EXPECT_EQ(okno->Progress(), 40);
    EXPECT_EQ(odbiorca.linie.size(), 3u);
  }, true, 100, false);
  // With neither sink nor window there is no route at all.
  EXPECT_EQ(TrasaPostepu(nullptr, nullptr), nullptr);
}

}  // namespace
