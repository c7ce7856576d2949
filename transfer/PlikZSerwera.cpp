/*
 * Checks names coming from a server and moves a fetched temporary file under its final name,
 * removing the temporary file when a step fails.
 */
#include "transfer/PlikZSerwera.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include "platform/rtl/BladSystemu.h"
#include "platform/rtl/Exceptions.h"

bool CzyBezpiecznaNazwaZSerwera(const AnsiString& nazwa) {
  const std::string& n = nazwa.str();
  // Any "..", even inside a name such as "a..b", is refused.
  return !n.empty() && n != "." && n.find_first_of("/\\") == std::string::npos && n.find("..") == std::string::npos;
}

void PobierzPrzezPlikTymczasowy(const AnsiString& docelowy, const AnsiString& tymczasowy, bool zastap,
                                const std::function<void()>& pobierz) {
  try {
    pobierz();
  } catch (...) {
    std::remove(tymczasowy.c_str());
    throw;
  }
  int rc = zastap ? std::rename(tymczasowy.c_str(), docelowy.c_str())
                  : renameat2(AT_FDCWD, tymczasowy.c_str(), AT_FDCWD, docelowy.c_str(), RENAME_NOREPLACE);
  if (rc != 0 && !zastap && errno == EINVAL) {
    // A file system without that rename: a new link fails on an existing name just the same.
    rc = link(tymczasowy.c_str(), docelowy.c_str());
    // The link leaves the data under both names, so the temporary name is removed.
    if (rc == 0) std::remove(tymczasowy.c_str());
  }
  if (rc != 0) {
    // errno is saved first because remove may change it.
    const int blad = errno;
    std::remove(tymczasowy.c_str());
    if (blad == EEXIST) throw Exception("Plik już istnieje: " + docelowy);
    throw Exception("Nie można nadać nazwy plikowi: " + docelowy + PowodBleduSystemu(blad));
  }
}
