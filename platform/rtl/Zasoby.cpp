/*
 * Finds data folders and files by trying, in order, the program's folder, share/kestrovan beside
 * it, and two folders fixed at build time, skipping empty candidates. KatalogZasobow picks the
 * first candidate holding a subfolder, and PlikZasobu the first holding a file. When nothing
 * matches, each falls back to its first folder.
 */
#include "platform/rtl/Zasoby.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#ifndef KV_ZASOBY_INSTALACJI
#define KV_ZASOBY_INSTALACJI ""
#endif
#ifndef KV_ZASOBY_ZRODEL
#define KV_ZASOBY_ZRODEL ""
#endif

namespace {

std::string ZUkosnikiem(std::string k) {
  // An empty folder stays empty, so an unset build-time folder gives an empty candidate that the
  // callers skip.
  if (!k.empty() && k.back() != '/') k += '/';
  return k;
}

// The folders looked in, in order, for a program in katalogProgramu ("/"-ended).
struct Kandydaci {
  std::string k[4];
  explicit Kandydaci(const std::string& program)
      : k{program, program.empty() ? std::string() : program + "../share/kestrovan/", ZUkosnikiem(KV_ZASOBY_INSTALACJI),
          ZUkosnikiem(KV_ZASOBY_ZRODEL)} {}
};

bool JestPlikiem(const std::string& sciezka) {
  std::error_code ec;
  return std::filesystem::is_regular_file(sciezka, ec);
}

}  // namespace

AnsiString KatalogZasobow(const AnsiString& katalogProgramu, const AnsiString& podkatalog) {
  const std::string program = ZUkosnikiem(katalogProgramu.str());
  std::error_code ec;
  for (const std::string& k : Kandydaci(program).k) {
    if (k.empty()) continue;
    if (std::filesystem::is_directory(k + podkatalog.str(), ec)) {
      // The folder found is made canonical, which resolves the ../ of the second candidate; on
      // failure it is returned as built.
      std::filesystem::path p = std::filesystem::weakly_canonical(k, ec);
      return AnsiString(ec ? k : ZUkosnikiem(p.string()));
    }
  }
  return AnsiString(program);
}

AnsiString PlikZasobu(const AnsiString& katalog, const AnsiString& sciezka) {
  const std::string pierwszy = ZUkosnikiem(katalog.str()) + sciezka.str();
  const char* jedenKatalog = std::getenv("KV_BIN_DIR");
  // With KV_BIN_DIR set non-empty, or no katalog given, no other folder is tried.
  if (JestPlikiem(pierwszy) || (jedenKatalog && *jedenKatalog) || katalog.IsEmpty()) return AnsiString(pierwszy);
  for (const std::string& k : Kandydaci(ZUkosnikiem(katalog.str())).k)
    if (!k.empty() && JestPlikiem(k + sciezka.str())) return AnsiString(k + sciezka.str());
  return AnsiString(pierwszy);
}
