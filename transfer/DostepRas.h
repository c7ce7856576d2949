// The remote-access (dial-up) calls the dial-up check needs. On Linux the system is taken as
// on line: the default implementation reports one active connection. Tests install a fake.
#pragma once

#include <memory>

#include "platform/rtl/AnsiString.h"

// Connection states of a dialled connection.
constexpr unsigned RASCS_Connected = 0x2000;
constexpr unsigned RASCS_Disconnected = 0x2001;

struct RasDialParams {
  AnsiString NazwaPolaczenia;
  AnsiString NumerTelefonu;
  AnsiString NumerZwrotny;
  AnsiString Uzytkownik;
  AnsiString Haslo;
  AnsiString Domena;
};

using HRASCONN = void*;

class IDostepRas {
public:
  virtual ~IDostepRas() = default;
  // Each call answers 0 on success, else an error number.
  virtual unsigned EnumConnections(int& count) = 0;
  // Empty phonebook: the system's default phonebook.
  virtual unsigned Dial(const AnsiString& phonebook, const RasDialParams& params, HRASCONN& handle) = 0;
  virtual unsigned GetConnectStatus(HRASCONN handle, unsigned& state) = 0;
  virtual unsigned HangUp(HRASCONN handle) = 0;
  // Whether the service dials at all; the system's does not (the network is the system's).
  virtual bool WybieraPolaczenia() const { return true; }
};

// The process-wide implementation; SetDostepRas(nullptr) restores the default.
IDostepRas& DostepRas();
void SetDostepRas(std::shared_ptr<IDostepRas> impl);
