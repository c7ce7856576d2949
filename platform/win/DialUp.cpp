/*
 * Implements the always-online Linux service, the scripted test service, and a process-wide holder
 * for the one in use, guarded by a mutex.
 */
#include "platform/win/DialUp.h"

#include <mutex>

namespace win {

bool LinuxDialUp::EnumConnections(int& count) {
  // One active connection tells callers that the network is already up, so they never dial.
  count = 1;
  return true;
}

bool LinuxDialUp::Dial(const DialParams&, RasConn& conn) {
  conn = 1;
  return true;
}

bool LinuxDialUp::GetConnectStatus(RasConn, int& state) {
  state = kRasConnected;
  return true;
}

bool LinuxDialUp::HangUp(RasConn) { return true; }

bool FakeDialUp::EnumConnections(int& count) {
  calls.push_back("Enum");
  count = enumOk ? activeConnections : 0;
  return enumOk;
}

bool FakeDialUp::Dial(const DialParams& params, RasConn& conn) {
  calls.push_back("Dial");
  dialled.push_back(params);
  conn = dialHandle;
  return dialOk;
}

bool FakeDialUp::GetConnectStatus(RasConn, int& state) {
  calls.push_back("Status");
  if (!statusOk) return false;
  if (states.empty()) {
    state = kRasConnected;
  } else {
    // Once the list is used up, the last state repeats: with states {A, B} the calls get A, B, B.
    state = states[next_ < states.size() ? next_ : states.size() - 1];
    ++next_;
  }
  return true;
}

bool FakeDialUp::HangUp(RasConn) {
  calls.push_back("HangUp");
  return hangUpOk;
}

namespace {
std::mutex g_mu;
std::shared_ptr<IDialUp> g_service;
}  // namespace

// Creates a LinuxDialUp on first use or after it has been reset to null.
IDialUp& DialUp() {
  std::lock_guard<std::mutex> guard(g_mu);
  if (!g_service) g_service = std::make_shared<LinuxDialUp>();
  return *g_service;
}

// Passing nullptr makes the next DialUp() call create a fresh LinuxDialUp.
void SetDialUp(std::shared_ptr<IDialUp> service) {
  std::lock_guard<std::mutex> guard(g_mu);
  g_service = std::move(service);
}

}  // namespace win
