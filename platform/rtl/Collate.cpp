#include "platform/rtl/Collate.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace rtl {

namespace {
// One collator per thread and strength (a collator is not meant to be shared across threads).
icu::Collator* Collator(bool ignoreCase) {
  thread_local std::unique_ptr<icu::Collator> coll[2];
  auto& c = coll[ignoreCase ? 1 : 0];
  if (!c) {
    UErrorCode err = U_ZERO_ERROR;
    c.reset(icu::Collator::createInstance(icu::Locale("pl", "PL"), err));
    if (U_FAILURE(err) || !c) {
      err = U_ZERO_ERROR;
      c.reset(icu::Collator::createInstance(icu::Locale::getRoot(), err));
    }
    if (c) c->setStrength(ignoreCase ? icu::Collator::SECONDARY : icu::Collator::TERTIARY);
  }
  return c.get();
}
}  // namespace

int CollateCompare(const AnsiString& a, const AnsiString& b, bool ignoreCase) {
  return CollateCompareViews(std::string_view(a.c_str(), a.Bytes()), std::string_view(b.c_str(), b.Bytes()), ignoreCase);
}

int CollateCompareViews(std::string_view a, std::string_view b, bool ignoreCase) {
  icu::Collator* c = Collator(ignoreCase);
  if (c) {
    UErrorCode err = U_ZERO_ERROR;
    UCollationResult r = c->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                        icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), err);
    if (U_SUCCESS(err)) return r < 0 ? -1 : (r > 0 ? 1 : 0);
  }
  int r = ignoreCase ? AnsiString(std::string(a)).AnsiCompareIC(AnsiString(std::string(b))) : a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool CollateSortKey(const AnsiString& s, bool ignoreCase, std::string& key) {
  return CollateSortKey(std::string_view(s.c_str(), s.Bytes()), ignoreCase, key);
}

bool CollateSortKey(std::string_view s, bool ignoreCase, std::string& key) {
  icu::Collator* c = Collator(ignoreCase);
  if (!c) return false;
  // UTF-16 as compareUTF8 reads it: each ill-formed byte sequence stands for U+FFFD.
  thread_local std::u16string utf16;
  utf16.resize(s.size() + 1);
  int32_t len = 0;
  UErrorCode err = U_ZERO_ERROR;
  u_strFromUTF8WithSub(utf16.data(), static_cast<int32_t>(utf16.size()), &len, s.data(),
                       static_cast<int32_t>(s.size()), 0xFFFD, nullptr, &err);
  if (U_FAILURE(err)) return false;
  const std::size_t start = key.size();
  int32_t room = static_cast<int32_t>(2 * len + 16);
  for (;;) {
    key.resize(start + room);
    int32_t need = c->getSortKey(utf16.data(), len, reinterpret_cast<uint8_t*>(key.data() + start), room);
    if (need <= 0) {
      key.resize(start);
      return false;
    }
    if (need <= room) {
      key.resize(start + need - 1);  // without the closing zero byte
      return true;
    }
    room = need;
  }
}

namespace {

// The first level's ranks of the characters up to U+017F (0: not in the table).
constexpr char32_t kRangi = 0x180;

std::array<uint8_t, kRangi> ZbudujRangi() {
  std::array<uint8_t, kRangi> rangi{};
  icu::Collator* c = Collator(false);
  if (!c) return rangi;
  // How many first-level weights a character has shows in the case level of a collator that
  // weighs the first level and the case: one case weight per first-level weight. (A collation
  // element iterator would count them too, but ICU builds its table of expansions for the first
  // one made, which costs more than the rest of a report's start.) An "A" after the character
  // ends its run of lowercase weights, which a key leaves out at its end.
  UErrorCode err = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> wielkosc(c->clone());
  if (!wielkosc) return rangi;
  wielkosc->setStrength(icu::Collator::PRIMARY);
  wielkosc->setAttribute(UCOL_CASE_LEVEL, UCOL_ON, err);
  if (U_FAILURE(err)) return rangi;
  auto poziomWielkosci = [&](icu::UnicodeString t) {
    t.append(static_cast<UChar32>('A'));
    uint8_t klucz[64];
    const int32_t n = wielkosc->getSortKey(t, klucz, sizeof klucz);
    if (n <= 0 || n > static_cast<int32_t>(sizeof klucz)) return std::string();
    const auto* poziom = std::find(klucz, klucz + n, uint8_t{1});
    return poziom == klucz + n ? std::string() : std::string(reinterpret_cast<const char*>(poziom + 1), reinterpret_cast<const char*>(klucz + n));
  };
  // The case level of one lowercase and of one uppercase weight.
  const std::string jedna = poziomWielkosci(icu::UnicodeString(static_cast<UChar32>('a')));
  const std::string jednaWielka = poziomWielkosci(icu::UnicodeString(static_cast<UChar32>('A')));
  if (jedna.empty() || jednaWielka.empty()) return rangi;
  // Each candidate's first-level weight: its sort key up to the first level's end (byte 01).
  std::vector<std::pair<std::string, char32_t>> wagi;
  for (char32_t z = 0x20; z < kRangi; ++z) {
    if (z >= 0x7f && z < 0xa0) continue;
    const icu::UnicodeString t(static_cast<UChar32>(z));
    // One first-level weight: an expansion (æ, ß) or a character ignorable on the first level
    // stays out.
    const std::string w = poziomWielkosci(t);
    if (w != jedna && w != jednaWielka) continue;
    uint8_t klucz[64];
    const int32_t n = c->getSortKey(t, klucz, sizeof klucz);
    if (n <= 0 || n > static_cast<int32_t>(sizeof klucz)) continue;
    const auto* koniec = std::find(klucz, klucz + n, uint8_t{1});
    if (koniec == klucz || koniec == klucz + n) continue;
    wagi.emplace_back(std::string(reinterpret_cast<const char*>(klucz), reinterpret_cast<const char*>(koniec)), z);
  }
  std::sort(wagi.begin(), wagi.end());
  unsigned ranga = 0;
  for (std::size_t i = 0; i < wagi.size(); ++i) {
    if (i == 0 || wagi[i].first != wagi[i - 1].first) ++ranga;
    if (ranga > 0xff) return {};
    rangi[wagi[i].second] = static_cast<uint8_t>(ranga);
  }
  return rangi;
}

}  // namespace

bool CollatePrimaryRanks(std::string_view s, std::string& key) {
  static const std::array<uint8_t, kRangi> rangi = ZbudujRangi();
  const std::size_t start = key.size();
  key.resize(start + s.size());
  char* w = key.data() + start;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    char32_t z;
    if (b < 0x80) {
      z = b;
      ++i;
    } else if (b >= 0xc2 && b <= 0xc5 && i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xc0) == 0x80) {
      z = static_cast<char32_t>((b & 0x1f) << 6 | (static_cast<unsigned char>(s[i + 1]) & 0x3f));
      i += 2;
    } else {
      z = 0;
    }
    const uint8_t r = z < kRangi ? rangi[z] : 0;
    if (!r) {
      key.resize(start);
      return false;
    }
    *w++ = static_cast<char>(r);
  }
  key.resize(static_cast<std::size_t>(w - key.data()));
  return true;
}

}  // namespace rtl

int AnsiCompareText(const AnsiString& a, const AnsiString& b) { return rtl::CollateCompare(a, b, true); }
int AnsiCompareStr(const AnsiString& a, const AnsiString& b) { return rtl::CollateCompare(a, b, false); }
bool AnsiSameText(const AnsiString& a, const AnsiString& b) { return a.AnsiCompareIC(b) == 0; }
AnsiString AnsiUpperCase(const AnsiString& s) { return s.UpperCase(); }
AnsiString AnsiLowerCase(const AnsiString& s) { return s.LowerCase(); }
