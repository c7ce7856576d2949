// The dial-up check run before an FTP connection: use an active remote-access connection,
// or dial the configured entry and wait until it is up; hang up only what was dialled here.
#pragma once

#include <functional>

#include "transfer/DostepRas.h"
#include "transfer/ParametryFTP.h"

class TPolaczenieModemowe {
public:
  // Reports of the failures; the FTP sender hands only the enumeration error to its text.
  std::function<void()> OnBladOdczytu;
  std::function<void()> OnBladPolaczenia;
  // A note for the log: asked to dial on a system that dials nothing.
  std::function<void(const AnsiString&)> OnInformacja;

  // The note of OnInformacja.
  static AnsiString KomunikatBezWybierania();
  // 1: on line (or nothing to check), 0: not on line (then *kod = -1).
  int PolaczZInternetem(const TParametryFTP& p, int* kod);
  // 1: nothing to do or hung up, 0: the hang-up failed.
  int RozlaczModem();

  bool NieRozlaczac = false;
  bool ModemPolaczony = false;
  HRASCONN UchwytModemu = nullptr;
  unsigned StanModemu = 0;
  int MaksCzekanie = 600;  // status queries (100 ms apart) before giving up on the line
};
