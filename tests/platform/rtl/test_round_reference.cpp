// RoundDecimal against a plain decimal reference: the value's 15 significant digits rounded half
// away from zero at the place, read back as the nearest binary value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "platform/rtl/Format.h"

namespace {

long double Reference(long double x, int places) {
  if (x == 0) return 0.0L;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14Le", std::fabs(x));
  std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 14);
  int exp = std::atoi(std::strchr(buf, 'e') + 1);
  int keep = exp + 1 + places;
  if (keep >= 15) return x;
  unsigned long long n = 0;
  for (int i = 0; i < keep; ++i) n = n * 10 + static_cast<unsigned>(digits[i] - '0');
  if (keep >= 0 && digits[keep] >= '5') ++n;
  if (n == 0) return 0.0L;
  std::snprintf(buf, sizeof buf, "%llue%d", n, -places);
  long double v = std::strtold(buf, nullptr);
  return x < 0 ? -v : v;
}

}  // namespace

TEST(RoundDecimalReference, RandomValuesAndNearHalvesMatchTheDecimalRule) {
  std::mt19937_64 rng(20261212);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> placesDist(0, 4), magnitude(-3, 9), sign(0, 1);
  for (int i = 0; i < 200000; ++i) {
    int places = placesDist(rng);
    double x = unit(rng) * std::pow(10.0, magnitude(rng));
    if (i % 3 == 0) {
      // k + 0.5 at the place, nudged by a few units in the last place.
      double k = std::floor(x * std::pow(10.0, places));
      x = (k + 0.5) / std::pow(10.0, places);
      for (int u = i % 7; u > 3; --u) x = std::nextafter(x, 0.0);
      for (int u = i % 7; u > 0 && u <= 3; --u) x = std::nextafter(x, 1e300);
    }
    if (sign(rng)) x = -x;
    long double want = Reference(x, places);
    ASSERT_EQ(rtl::RoundDecimal(static_cast<long double>(x), places), want) << x << " @" << places;
    ASSERT_EQ(rtl::RoundDecimal(x, places), static_cast<double>(want)) << x << " @" << places;
  }
}
