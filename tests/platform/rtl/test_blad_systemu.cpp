// The reason of a failed system call as the user reads it: Polish for the errors a file's
// writing meets most, the system's own text for any other.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "platform/rtl/BladSystemu.h"

TEST(BladSystemu, PolishForTheCommonErrorsElseTheSystemsText) {
  const struct {
    int kod;
    const char* opis;
  } przypadki[] = {
      {ENOSPC, "Brak wolnego miejsca na urządzeniu"},
      {EACCES, "Brak uprawnień"},
      {EROFS, "System plików tylko do odczytu"},
      {ENOENT, "Brak pliku lub katalogu"},
      {EDQUOT, "Przekroczony przydział miejsca na dysku"},
      {EIO, "Błąd wejścia/wyjścia"},
      {EEXIST, "Plik już istnieje"},
      {ENOTDIR, "To nie jest katalog"},
      {EISDIR, "To jest katalog"},
      {EMFILE, "Zbyt wiele otwartych plików"},
      {ENAMETOOLONG, "Zbyt długa nazwa pliku"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(OpisBleduSystemu(p.kod).str(), p.opis) << p.kod;
  EXPECT_EQ(OpisBleduSystemu(EFBIG).str(), std::strerror(EFBIG));
  EXPECT_FALSE(OpisBleduSystemu(0).IsEmpty());
  EXPECT_EQ(PowodBleduSystemu(ENOSPC).str(), " (Brak wolnego miejsca na urządzeniu)");
}
