/*
 * Works out the database time bounds in milliseconds from one environment variable, read again on
 * every call. The lock and reply bounds are both derived from the statement bound.
 */
#include "platform/db/LimitCzasu.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace orxdb {

namespace {
constexpr int kPolecenie = 900 * 1000;
constexpr int kBlokada = 60 * 1000;
constexpr int kZapas = 60 * 1000;

int ZeSrodowiska() {
  const char* t = std::getenv("KV_LIMIT_CZASU_SQL");
  if (!t || !*t) return kPolecenie;
  int s = 0;
  auto [p, ec] = std::from_chars(t, t + std::strlen(t), s);
  // The whole text must be a number from 1 to 86400: "30" gives 30000 ms, while "30s", "0" or
  // "90000" fall back to 900 s. The upper limit keeps s * 1000 within int.
  if (ec != std::errc() || *p || s <= 0 || s > 24 * 3600) return kPolecenie;
  return s * 1000;
}
}  // namespace

int LimitPolecenia() { return ZeSrodowiska(); }

// With KV_LIMIT_CZASU_SQL=30 this gives min(60000, 15000) = 15000; unset, it gives 60000.
int LimitBlokady() { return std::min(kBlokada, LimitPolecenia() / 2); }

// Unset, this is 900000 + 60000 = 960000; with 30 it is 30000 + 30000 = 60000.
int LimitOdpowiedzi() { return LimitPolecenia() + std::min(kZapas, LimitPolecenia()); }

}  // namespace orxdb
