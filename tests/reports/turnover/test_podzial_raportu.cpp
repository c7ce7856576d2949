// Parts of the turnover report's printouts and exports by kind.
#include <gtest/gtest.h>

#include "platform/suite/ORXWDWykazy.h"
#include "reports/turnover/RapObrMag.h"
#include "tests/support/TestDatabase.h"

namespace {

// Each kind is expected to export exactly one level holding one empty position. Only kinds 14 and
// 16 carry a level title; every other listed kind has an empty one.
TEST(PodzialRaportu, OneTablePerKindAndRankingTitles) {
  kvtest::TestDatabase db(kvtest::Engine::SQLite);
  TDmORXWDWykazy wykazy(nullptr, nullptr, db.Db());
  struct {
    int rodzaj;
    const char* tytul;
  } przypadki[] = {{2, ""}, {3, ""}, {4, ""}, {8, ""}, {10, ""}, {14, "Ranking dostawców"}, {16, "Ranking producentów"}};
  for (auto& p : przypadki) {
    TRapObrMag r(&wykazy);
    r.RodzajRaportu = p.rodzaj;
    r.UstawRodzaj();
    // Starts at -1 so the check proves GetTXTLiczbaPoziomow wrote the count.
    int ile = -1;
    r.GetTXTLiczbaPoziomow(ile);
    EXPECT_EQ(ile, 1) << p.rodzaj;
    EXPECT_EQ(r.GetTXTTytul(0).str(), p.tytul) << p.rodzaj;
    EXPECT_EQ(r.GetTXTLiczbaPozycji(0), 1) << p.rodzaj;
    EXPECT_TRUE(r.GetTXTPozycja(0, 0).IsEmpty()) << p.rodzaj;
  }
}

}  // namespace
