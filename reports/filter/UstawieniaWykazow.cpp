/*
 * Keeps process-wide state under one mutex: the installed settings provider and the command-line
 * arguments a test may set. UstawieniaWykazow calls the provider on a copy, and CzyTrybRapParam
 * scans either the test arguments or the process's own.
 */
#include "reports/filter/UstawieniaWykazow.h"

#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

namespace {
std::mutex gMutex;
TDostawcaUstawienWykazow gDostawca;
std::optional<std::vector<std::string>> gArgumenty;

std::vector<std::string> ArgumentyProcesu() {
  std::ifstream f("/proc/self/cmdline", std::ios::binary);
  std::vector<std::string> wynik;
  std::string a;
  while (std::getline(f, a, '\0')) wynik.push_back(a);
  return wynik;
}
}  // namespace

void UstawDostawceUstawienWykazow(TDostawcaUstawienWykazow dostawca) {
  std::lock_guard<std::mutex> l(gMutex);
  gDostawca = std::move(dostawca);
}

TUstawieniaWykazow UstawieniaWykazow(TDmORXWDWykazy* wykazy) {
  TDostawcaUstawienWykazow d;
  {
    std::lock_guard<std::mutex> l(gMutex);
    // The provider is copied under the lock and called outside it. That lets it call
    // UstawDostawceUstawienWykazow itself without relocking the non-recursive mutex.
    d = gDostawca;
  }
  return d ? d(wykazy) : TUstawieniaWykazow();
}

void UstawArgumentyProgramu(const std::vector<std::string>* argumenty) {
  std::lock_guard<std::mutex> l(gMutex);
  if (argumenty)
    gArgumenty = *argumenty;
  else
    gArgumenty.reset();
}

bool CzyTrybRapParam() {
  std::vector<std::string> argumenty;
  {
    std::lock_guard<std::mutex> l(gMutex);
    argumenty = gArgumenty ? *gArgumenty : ArgumentyProcesu();
  }
  for (size_t i = 1; i < argumenty.size(); ++i) {
    const std::string& a = argumenty[i];
    // Size 13 is the sign plus the 12 letters of trybrapparam. Index 0, the program itself, is
    // skipped by the loop.
    if (a.size() != 13 || (a[0] != '-' && a[0] != '/')) continue;
    std::string reszta;
    for (size_t k = 1; k < a.size(); ++k) reszta += static_cast<char>(std::tolower(static_cast<unsigned char>(a[k])));
    if (reszta == "trybrapparam") return true;
  }
  return false;
}
