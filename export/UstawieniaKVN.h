// The main window's settings as stored in the configuration set "Kestrovan": one value per
// key, read from and written to a TMConfig in the set's key order. Reading applies every key
// that is present and keeps the current value of each missing or unreadable one; the caller
// writes the set back once when it was incomplete.
#pragma once

#include <vector>

#include "platform/brk/MConfig.h"
#include "platform/rtl/AnsiString.h"
#include "transfer/ParametryFTP.h"

struct TUstawieniaKVN {
  static constexpr const char* NazwaZestawu = "Kestrovan";

  AnsiString EksportDir;        // ParEksportDir
  AnsiString IdSklepu;          // ParIdSklepu
  bool OpuscZerowe = false;     // ParOpuscZerowe
  bool AutoTydzien = false;     // ParAutoTydzien
  bool AutoMiesiac = false;     // ParAutoMiesiac
  AnsiString Dzien = "1";       // ParDzien (optional)
  std::vector<int> Asortymenty; // ParAsort0, ParAsort1, ...
  std::vector<int> Kategorie;   // ParKat0, ParKat1, ...
  bool CzysFTP = false;         // ParCzysFTP ("1" = SFTP)
  AnsiString SerwerFTP;         // ParSerwerFTP
  AnsiString UserFTP;           // ParUserFTP
  AnsiString HasloFTP;          // ParHasloFTP
  AnsiString PortFTP = "21";    // ParPortFTP
  AnsiString TimeoutFTP = "30000";  // ParTimeoutFTP (optional)
  bool DomyslnyPortFTP = true;  // ParDomyslnyPortFTP
  AnsiString FolderFTP = "./";  // ParFolderFTP
  bool TrybPasywnyFTP = false;  // ParTrybPasywnyFTP

  // Applies the set. Answers true when every required key was present and readable; the
  // names of the keys that were not are added to `brakujace` when given.
  bool Wczytaj(const TMConfig& zestaw, std::vector<AnsiString>* brakujace = nullptr);
  // Appends every key, in the set's order, to an empty configuration object.
  void Zapisz(TMConfig& zestaw) const;

  // The transfer record: port and time-out from their texts, with the protocol's default port
  // and 30000 ms for a text that is not a number.
  TParametryFTP ParametryFTP() const;
};

namespace kvn {
// The default port of the protocol: 22 for SFTP, 21 for FTP.
inline int DomyslnyPort(bool sftp) { return sftp ? 22 : 21; }
// The day of the month of the monthly export: 1..28, else invalid.
bool DzienPoprawny(const AnsiString& tekst);
// A time-out text as the field accepts it: a negative or non-numeric one becomes "30000".
AnsiString PoprawTimeout(const AnsiString& tekst);
// Whether a shop code may go into a file name and the ".inf" line: no "/", "\", "..", comma or
// control character.
bool KodSklepuBezpieczny(const AnsiString& kod);
}  // namespace kvn
