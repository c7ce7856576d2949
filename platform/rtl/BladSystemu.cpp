#include "platform/rtl/BladSystemu.h"

#include <cerrno>
#include <cstring>

namespace {

struct TOpisBledu {
  int Kod;
  const char* Opis;
};

// The wording of the first four follows the Polish texts of the Qt library's file errors, so
// that the PDF writer (whose reason comes from Qt) and the other writers say the same.
const TOpisBledu kOpisy[] = {
    {ENOSPC, "Brak wolnego miejsca na urządzeniu"},
    {EACCES, "Brak uprawnień"},
    {ENOENT, "Brak pliku lub katalogu"},
    {EMFILE, "Zbyt wiele otwartych plików"},
    {EROFS, "System plików tylko do odczytu"},
    {EDQUOT, "Przekroczony przydział miejsca na dysku"},
    {EIO, "Błąd wejścia/wyjścia"},
    {EEXIST, "Plik już istnieje"},
    {ENOTDIR, "To nie jest katalog"},
    {EISDIR, "To jest katalog"},
    {ENAMETOOLONG, "Zbyt długa nazwa pliku"},
};

}  // namespace

AnsiString OpisBleduSystemu(int kod) {
  for (const TOpisBledu& o : kOpisy)
    if (o.Kod == kod) return o.Opis;
  return std::strerror(kod);
}

AnsiString PowodBleduSystemu(int kod) { return " (" + OpisBleduSystemu(kod) + ")"; }
