// The remote-access (dial-up) service the FTP modules ask before connecting: list the active
// connections, dial a phonebook entry, read a dialled line's state, hang up. Linux has no such
// service: its implementation reports one active connection, so callers use the network as it
// is and never dial. Tests install a FakeDialUp to script the answers.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace win {

// Connection states as the service reports them.
inline constexpr int kRasConnected = 0x2000;
inline constexpr int kRasDisconnected = 0x2001;

using RasConn = long;  // a dialled connection; 0 = none

struct DialParams {
  std::string entryName;
  std::string phonebook;  // empty: the system's default phonebook
  std::string user;
  std::string password;
  std::string domain = "*";
};

class IDialUp {
public:
  virtual ~IDialUp() = default;
  // False on an enumeration error; count is the number of active connections.
  virtual bool EnumConnections(int& count) = 0;
  // False on a dial error; conn may still be set then (and must be hung up).
  virtual bool Dial(const DialParams& params, RasConn& conn) = 0;
  // False when the status cannot be read.
  virtual bool GetConnectStatus(RasConn conn, int& state) = 0;
  virtual bool HangUp(RasConn conn) = 0;
};

// Linux: always on line.
class LinuxDialUp : public IDialUp {
public:
  bool EnumConnections(int& count) override;
  bool Dial(const DialParams& params, RasConn& conn) override;
  bool GetConnectStatus(RasConn conn, int& state) override;
  bool HangUp(RasConn conn) override;
};

// Scripted service for tests: set the answers, read the calls afterwards.
class FakeDialUp : public IDialUp {
public:
  bool enumOk = true;
  int activeConnections = 0;
  bool dialOk = true;
  RasConn dialHandle = 7;             // handed out by Dial (also when it fails, if non-zero)
  std::vector<int> states;            // answers of GetConnectStatus in turn; the last repeats
  bool statusOk = true;
  bool hangUpOk = true;

  std::vector<std::string> calls;     // "Enum", "Dial", "Status", "HangUp"
  std::vector<DialParams> dialled;

  bool EnumConnections(int& count) override;
  bool Dial(const DialParams& params, RasConn& conn) override;
  bool GetConnectStatus(RasConn conn, int& state) override;
  bool HangUp(RasConn conn) override;

private:
  std::size_t next_ = 0;
};

// The service in use (a LinuxDialUp unless replaced). SetDialUp(nullptr) restores it.
IDialUp& DialUp();
void SetDialUp(std::shared_ptr<IDialUp> service);

}  // namespace win
