/*
 * Both functions reduce the underlying comparison, LkStrCmp or string_view::compare, to its sign.
 */
#include "reports/data/TekstCmp.h"

#include "platform/dizod/DizodText.h"

int KvTekstCmp(const AnsiString& a, const AnsiString& b) {
  int r = LkStrCmp(a, b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int KvBajtyCmp(std::string_view a, std::string_view b) {
  const int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}
