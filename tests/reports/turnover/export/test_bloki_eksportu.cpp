// The compact rows' arithmetic and blocks: whole thousandths as the decimal rounding gives
// them, and the big blocks' allocator.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "reports/data/Narzedzia.h"
#include "reports/turnover/export/StronyDuze.h"
#include "reports/turnover/export/WierszeEksportu.h"

namespace {

int64_t PrzezZaokraglenie(double x) { return std::llround(KvRound(x, 3) * 1000.0); }

TEST(TysieczneEksportu, AsTheDecimalRoundingGivesThem) {
  // Halves of a thousandth (as decimals and one binary step off them), differences that are not
  // their decimal value, signs, and values beyond the short way's bound.
  for (double x : {0.0, -0.0, 0.001, -0.001, 0.0005, -0.0005, 0.0015, 2.0025, 1.0045, -1.0045, 0.3 - 0.1,
                   1.1 - 2.2, 0.1 + 0.2, 12.3456, -12.3455, 999.9995, 999.9994999, 1000.0005, 123456.7895,
                   -987654.3215, 5e-4 + 1e-12, 5e-4 - 1e-12, std::nextafter(0.0025, 1.0), std::nextafter(0.0025, 0.0)})
    EXPECT_EQ(Tysieczne(x), PrzezZaokraglenie(x)) << x;
  std::mt19937_64 g(7);
  std::uniform_int_distribution<int64_t> t(-50'000'000, 50'000'000);
  std::uniform_int_distribution<int> r(0, 9);
  for (int i = 0; i < 200'000; ++i) {
    // Four decimals, so that every tenth lies on a half.
    const double x = static_cast<double>(t(g) * 10 + r(g) * (i % 2 ? 5 : 1)) / 10000.0;
    ASSERT_EQ(Tysieczne(x), PrzezZaokraglenie(x)) << x;
    const double y = static_cast<double>(t(g)) / 1000.0, z = static_cast<double>(t(g) % 100000) / 1000.0;
    ASSERT_EQ(Tysieczne(y - z), PrzezZaokraglenie(y - z)) << y << " - " << z;
  }
}

TEST(StronyDuze, BigBlocksAreAlignedKeepTheirContentsAndGrow) {
  // Small blocks from the heap, big ones mapped at huge-page boundaries; growing across the
  // bound and across mapped blocks keeps every element.
  WektorDuzy<uint32_t> v;
  TekstDuzy t;
  for (uint32_t i = 0; i < 3'000'000; ++i) {
    v.push_back(i * 2654435761u);
    t += static_cast<char>('a' + i % 26);
  }
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(v.data()) % stronyduze::kDuzaStrona, 0u);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(t.data()) % stronyduze::kDuzaStrona, 0u);
  for (uint32_t i = 0; i < 3'000'000; ++i) {
    ASSERT_EQ(v[i], i * 2654435761u) << i;
    ASSERT_EQ(t[i], static_cast<char>('a' + i % 26)) << i;
  }
  WektorDuzy<uint32_t> maly(16);
  EXPECT_NE(reinterpret_cast<std::uintptr_t>(maly.data()) % stronyduze::kDuzaStrona, 0u);
  // A mapped block covers its size rounded up to huge pages, and is unmapped when given back.
  const long strona = sysconf(_SC_PAGESIZE);
  void* p = stronyduze::Mapuj(3 << 20);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % stronyduze::kDuzaStrona, 0u);
  EXPECT_EQ(msync(p, 4 << 20, MS_ASYNC), 0);
  stronyduze::Zwolnij(p, 3 << 20);
  EXPECT_EQ(msync(p, static_cast<std::size_t>(strona), MS_ASYNC), -1);
}

}  // namespace
