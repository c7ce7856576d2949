// The export module's log "KVN.log" in the program's folder: one dated line per event,
// "dd-mm-yy|hh:nn:ss|message" (year modulo 1000), CR LF line ends, append only. The file is
// opened and closed for every line; every line is followed by a 500 ms pause (rtl::Sleep).
#pragma once

#include <memory>

#include "platform/brk/MFile.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TDziennikKVN {
public:
  TDziennikKVN();
  ~TDziennikKVN();
  TDziennikKVN(const TDziennikKVN&) = delete;
  TDziennikKVN& operator=(const TDziennikKVN&) = delete;

  // Opens "<folder>/KVN.log" (a trailing "/" of the folder is dropped), creating it when
  // missing. A failure leaves the log closed for the whole run, without a message.
  void Otworz(const AnsiString& folder);
  bool Otwarty() const { return plik_ != nullptr; }
  AnsiString Sciezka() const;

  // Appends one line (lost when the log is not open) and pauses 500 ms. An empty line goes
  // before "Uruchomiono program" when the file is not empty. File errors reach the caller.
  void Zapisz(const AnsiString& komunikat);

  // The line of a message at a moment: CR LF pairs removed, lone CR or LF kept.
  static AnsiString Linia(TDateTime kiedy, const AnsiString& komunikat);

  static constexpr int PauzaMs = 500;

private:
  std::unique_ptr<TMFile> plik_;
};
