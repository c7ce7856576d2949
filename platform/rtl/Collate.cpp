#include "platform/rtl/Collate.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <unicode/ustring.h>

#include <memory>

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
  icu::Collator* c = Collator(ignoreCase);
  if (c) {
    UErrorCode err = U_ZERO_ERROR;
    UCollationResult r = c->compareUTF8(icu::StringPiece(a.c_str(), static_cast<int32_t>(a.Bytes())),
                                        icu::StringPiece(b.c_str(), static_cast<int32_t>(b.Bytes())), err);
    if (U_SUCCESS(err)) return r < 0 ? -1 : (r > 0 ? 1 : 0);
  }
  int r = ignoreCase ? a.AnsiCompareIC(b) : a.str().compare(b.str());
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

}  // namespace rtl

int AnsiCompareText(const AnsiString& a, const AnsiString& b) { return rtl::CollateCompare(a, b, true); }
int AnsiCompareStr(const AnsiString& a, const AnsiString& b) { return rtl::CollateCompare(a, b, false); }
bool AnsiSameText(const AnsiString& a, const AnsiString& b) { return a.AnsiCompareIC(b) == 0; }
AnsiString AnsiUpperCase(const AnsiString& s) { return s.UpperCase(); }
AnsiString AnsiLowerCase(const AnsiString& s) { return s.LowerCase(); }
