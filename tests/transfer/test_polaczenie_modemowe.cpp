// The dial-up check with a scripted remote-access service.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "transfer/DmFtp.h"
#include "transfer/DmFtpBK.h"
#include "transfer/FmFullProgress.h"
#include "transfer/PolaczenieModemowe.h"

namespace {

// Each call is counted and answered from the public fields. The states queue gives one answer per
// status query. An empty queue answers 1, so a wait loop that outruns the script ends on an error
// instead of hanging.
struct FakeRas : IDostepRas {
  unsigned enumError = 0;
  int active = 0;
  unsigned dialError = 0;
  bool dialHandle = true;
  std::deque<unsigned> states;  // answers of the status query
  unsigned hangUpError = 0;
  int enumCalls = 0, dials = 0, hangUps = 0;
  AnsiString phonebook, domain;

  unsigned EnumConnections(int& count) override {
    ++enumCalls;
    count = active;
    return enumError;
  }
  unsigned Dial(const AnsiString& pb, const RasDialParams& dp, HRASCONN& h) override {
    ++dials;
    phonebook = pb;
    domain = dp.Domena;
    // A non-null handle lets the code under test go on to query the status and hang up. With
    // dialHandle false it gets nullptr instead.
    h = dialHandle ? reinterpret_cast<HRASCONN>(0x10) : nullptr;
    return dialError;
  }
  unsigned GetConnectStatus(HRASCONN, unsigned& state) override {
    if (states.empty()) return 1;
    state = states.front();
    states.pop_front();
    return 0;
  }
  unsigned HangUp(HRASCONN) override {
    ++hangUps;
    return hangUpError;
  }
};

class DialUp : public ::testing::Test {
protected:
  // The fake becomes the process-wide remote-access service, and sleeping becomes a no-op so wait
  // loops run without delay. TearDown undoes both, so later tests see neither.
  void SetUp() override {
    ras = std::make_shared<FakeRas>();
    SetDostepRas(ras);
    rtl::SetSleeper([](int) {});
    p.CzyModem = true;
    p.NazwaPolaczenia = "Modem";
  }
  void TearDown() override {
    SetDostepRas(nullptr);
    rtl::SetSleeper(nullptr);
  }
  std::shared_ptr<FakeRas> ras;
  TParametryFTP p;
  TPolaczenieModemowe m;
  int kod = 0;
};

TEST_F(DialUp, SwitchedOffTouchesNothing) {
  p.CzyModem = false;
  // With CzyModem off, both calls answer 1 without asking the service anything.
  EXPECT_EQ(m.PolaczZInternetem(p, &kod), 1);
  EXPECT_EQ(ras->enumCalls, 0);
  EXPECT_EQ(m.RozlaczModem(), 1);
  EXPECT_EQ(ras->hangUps, 0);
}

TEST_F(DialUp, ActiveConnectionOfAnotherProgramIsUsedAndKept) {
  // One connection is already active, so it is used without dialling. RozlaczModem then leaves it
  // up, because it was not dialled here.
  ras->active = 1;
  EXPECT_EQ(m.PolaczZInternetem(p, &kod), 1);
  EXPECT_EQ(ras->dials, 0);
  EXPECT_EQ(m.RozlaczModem(), 1);
  EXPECT_EQ(ras->hangUps, 0);
}

TEST_F(DialUp, DialsDefaultPhonebookUntilConnectedThenHangsUp) {
  // Two states other than RASCS_Connected come before it, so the wait polls three times. The dial
  // gets an empty phonebook and the domain "*".
  ras->states = {0, 0x100, RASCS_Connected};
  EXPECT_EQ(m.PolaczZInternetem(p, &kod), 1);
  EXPECT_EQ(ras->phonebook, "");
  EXPECT_EQ(ras->domain, "*");
  EXPECT_TRUE(m.ModemPolaczony);
  // A failed hang-up keeps the line marked up, so a later one tries again.
  ras->hangUpError = 5;
  EXPECT_EQ(m.RozlaczModem(), 0);
  EXPECT_TRUE(m.ModemPolaczony);
  ras->hangUpError = 0;
  EXPECT_EQ(m.RozlaczModem(), 1);
  EXPECT_FALSE(m.ModemPolaczony);
  EXPECT_EQ(ras->hangUps, 2);
}

// Each failure answers 0 and sets the code to -1. A line that reports RASCS_Disconnected is also
// hung up once.
TEST_F(DialUp, FailuresAnswerZeroWithCodeMinusOne) {
  ras->states = {RASCS_Disconnected};
  EXPECT_EQ(m.PolaczZInternetem(p, &kod), 0);
  EXPECT_EQ(kod, -1);
  EXPECT_EQ(ras->hangUps, 1);

  kod = 0;
  ras->dialError = 7;
  EXPECT_EQ(m.PolaczZInternetem(p, &kod), 0);
  EXPECT_EQ(kod, -1);

  // A line that never comes up is given up after the bounded wait.
  ras->dialError = 0;
  // There are 1000 non-final states against MaksCzekanie = 20. The call must therefore stop on its
  // own bound, not because the queue ran empty.
  ras->states = std::deque<unsigned>(1000, 0x100);
  m.MaksCzekanie = 20;
  kod = 0;
  EXPECT_EQ(m.PolaczZInternetem(p, &kod), 0);
  EXPECT_EQ(kod, -1);
}

TEST_F(DialUp, FtpSenderNotesReadErrorAndStillConnects) {
  // Error 600 from the connection count makes the active-connection read fail. The FTP connect is
  // then still tried, and fails on the unused port. bledy must begin with the read-error note,
  // followed by the FTP connect error.
  ras->enumError = 600;
  p.Serwer = "127.0.0.1";
  p.Port = 1;  // nothing listens there
  int code = 0;
  AnsiString bledy;
  EXPECT_FALSE(TDmFtpBK::TestujPolaczenie(nullptr, p, &code, &bledy));
  EXPECT_EQ(code, -1);
  EXPECT_EQ(bledy.str().rfind(" Błąd odczytu aktywnych połączeń.  Brak połączenia z Internetem. \r\nBłąd podczas łączenia do FTP: ", 0), 0u)
      << bledy;
}

// On this system nothing is dialled: asked to dial, the check says so for the log and goes on
// with the system's network.
TEST(DialUpSystem, AskedToDialTheLogSaysNothingIsDialled) {
  // With no remote-access service installed, a request to dial answers 1 and produces exactly one
  // OnInformacja note.
  SetDostepRas(nullptr);
  TParametryFTP p;
  p.CzyModem = true;
  TPolaczenieModemowe m;
  std::vector<std::string> notes;
  m.OnInformacja = [&](const AnsiString& t) { notes.push_back(t.str()); };
  int kod = 0;
  EXPECT_EQ(m.PolaczZInternetem(p, &kod), 1);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0], "Połączenie modemowe nie jest wybierane w tym systemie: używane jest bieżące połączenie z siecią.");
  EXPECT_EQ(m.RozlaczModem(), 1);
  p.CzyModem = false;
  EXPECT_EQ(m.PolaczZInternetem(p, &kod), 1);
  EXPECT_EQ(notes.size(), 1u);  // not asked: no note
}

// The progress-window worker's failed check: its cause in the status panel and in a message.
TEST_F(DialUp, ProgressWorkerShowsTheCauseOfAFailedCheck) {
  vcl::ScriptedDialogs dialogs;
  dialogs.Install();
  TFmFullProgress okno(nullptr);
  TDmFtp d(nullptr);
  d.Okno = &okno;
  d.Parametry = p;
  // Each pair scripts one failure and gives the text that must appear both as the progress panel
  // caption and as the single message box. The second setup also resets enumError, which the first
  // one set.
  const std::pair<const char*, std::function<void()>> przypadki[] = {
      {"Błąd odczytu aktywnych połączeń", [this] { ras->enumError = 600; }},
      {"Błąd ustanowienia połączenia modemowego", [this] { ras->enumError = 0, ras->dialError = 7; }},
  };
  // All cases share one window and one module, so Boxes is cleared each time and counts only this
  // case's message.
  for (const auto& [tekst, ustaw] : przypadki) {
    ustaw();
    dialogs.Boxes.clear();
    EXPECT_EQ(d.Modem.PolaczZInternetem(d.Parametry, &kod), 0);
    EXPECT_EQ(okno.PanelProgressu->GetCaption().str(), tekst);
    ASSERT_EQ(dialogs.Boxes.size(), 1u);
    EXPECT_EQ(dialogs.Boxes[0].Text.str(), tekst);
  }
}

}  // namespace
