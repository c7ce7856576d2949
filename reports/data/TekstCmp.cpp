#include "reports/data/TekstCmp.h"

#include "platform/dizod/DizodText.h"

int KvTekstCmp(const AnsiString& a, const AnsiString& b) {
  int r = LkStrCmp(a, b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}
