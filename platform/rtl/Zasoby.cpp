#include "platform/rtl/Zasoby.h"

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
  if (!k.empty() && k.back() != '/') k += '/';
  return k;
}

}  // namespace

AnsiString KatalogZasobow(const AnsiString& katalogProgramu, const AnsiString& podkatalog) {
  const std::string program = ZUkosnikiem(katalogProgramu.str());
  const std::string kandydaci[] = {
      program,
      program.empty() ? std::string() : program + "../share/kestrovan/",
      ZUkosnikiem(KV_ZASOBY_INSTALACJI),
      ZUkosnikiem(KV_ZASOBY_ZRODEL),
  };
  std::error_code ec;
  for (const std::string& k : kandydaci) {
    if (k.empty()) continue;
    if (std::filesystem::is_directory(k + podkatalog.str(), ec)) {
      std::filesystem::path p = std::filesystem::weakly_canonical(k, ec);
      return AnsiString(ec ? k : ZUkosnikiem(p.string()));
    }
  }
  return AnsiString(program);
}
