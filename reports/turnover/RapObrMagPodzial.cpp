// The parts of the turnover report's printouts and exports: the kinds that show one table
// write one part; the rankings title it by their kind. The kinds that show one list item or one
// stock card at a time walk their lists and cards once those are built; until then they keep the
// report base's answers.
#include "platform/brk/MLgTools.h"
#include "reports/turnover/RapObrMag.h"

namespace {

// Kinds whose parts follow the items of their lists or their stock cards.
bool CzesciWgList(int rodzaj) { return rodzaj == 5 || rodzaj == 9 || rodzaj == 11 || rodzaj == 12 || rodzaj == 13; }

}  // namespace

void TRapObrMag::GetTXTLiczbaPoziomow(int& ile) {
  if (CzesciWgList(RodzajRaportu)) {
    TOrxRapBase::GetTXTLiczbaPoziomow(ile);
    return;
  }
  ile = 1;
}

AnsiString TRapObrMag::GetTXTTytul(int zestaw) {
  if (RodzajRaportu == 14) return TMLgTools::GetString("OrxRap_robrmag", "return_00023", 0, "Ranking dostawców");
  if (RodzajRaportu == 16) return TMLgTools::GetString("OrxRap_robrmag", "return_00024", 0, "Ranking producentów");
  return TOrxRapBase::GetTXTTytul(zestaw);
}
