#include "platform/rtl/Collate.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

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

}  // namespace rtl

int AnsiCompareText(const AnsiString& a, const AnsiString& b) { return rtl::CollateCompare(a, b, true); }
int AnsiCompareStr(const AnsiString& a, const AnsiString& b) { return rtl::CollateCompare(a, b, false); }
bool AnsiSameText(const AnsiString& a, const AnsiString& b) { return a.AnsiCompareIC(b) == 0; }
AnsiString AnsiUpperCase(const AnsiString& s) { return s.UpperCase(); }
AnsiString AnsiLowerCase(const AnsiString& s) { return s.LowerCase(); }
