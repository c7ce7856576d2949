// Connection parameters of the recipient's server, passed by value to the transfer modules.
#pragma once

#include <cstdint>

#include "platform/rtl/AnsiString.h"

struct TParametryFTP {
  AnsiString Serwer;
  AnsiString Uzytkownik;
  AnsiString Haslo;
  int Port = 0;
  std::int32_t TrybPasywny = 0;  // non-zero: passive data connections
  AnsiString Folder;
  int Timeout = -1;              // ms; -1: not set
  bool CzyTLS = false;
  std::uint8_t MetodaSSL = 5;    // 0 SSLv2, 1 SSLv23, 2 SSLv3, 3 TLSv1, 4 TLSv1.1, 5 TLSv1.2
  bool CzyModem = false;         // check or dial a dial-up connection before FTP
  AnsiString KsiazkaTelefoniczna;
  AnsiString NazwaPolaczenia;
  AnsiString UzytkownikModemu;
  AnsiString HasloModemu;
};
