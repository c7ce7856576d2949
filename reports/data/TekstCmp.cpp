#include "reports/data/TekstCmp.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace {
icu::Collator* Polski() {
  static std::unique_ptr<icu::Collator> c = [] {
    UErrorCode st = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> k(icu::Collator::createInstance(icu::Locale("pl"), st));
    return U_SUCCESS(st) ? std::move(k) : nullptr;
  }();
  return c.get();
}
}  // namespace

int KvTekstCmp(const AnsiString& a, const AnsiString& b) {
  if (a.str() == b.str()) return 0;
  icu::Collator* c = Polski();
  if (!c) return a.str() < b.str() ? -1 : 1;
  UErrorCode st = U_ZERO_ERROR;
  UCollationResult r = c->compareUTF8(icu::StringPiece(a.str()), icu::StringPiece(b.str()), st);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}
