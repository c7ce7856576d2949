// The boundary of the default BO register that ends a positions query on its last day, and
// the small pieces the positions queries of kinds 8 to 13 share.
#include <algorithm>
#include <cmath>

#include "platform/brk/DateTools.h"
#include "reports/data/IntfPozDok.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/RapSklepBO.h"
#include "reports/turnover/core/RapObrMag.h"

// The register boundary is first reset to an empty date and -1, then filled only when a default
// register exists and has shifted dates; otherwise the caller keeps the reset values.
void TRapObrMag::GranicaRejestru(TDateTime& data, int& kolejny) {
  data = TDateTime();
  kolejny = -1;
  TORXRapSklepBO* r = GetRejestrBO()->GetDomyslny();
  if (r && r->DatyPrzesuniete) r->GetNajwczesniejszaGranice(data, kolejny);
}

std::vector<AnsiString> TRapObrMag::LinieGranicy(TDateTime data, int kolejny) {
  // Only the whole day counts, because floor drops the time of day. A boundary on any day other
  // than the end date DataKon yields no lines, so the query is left unlimited.
  if (std::floor(data.Val) != std::floor(DataKon.Val)) return {};
  const AnsiString d = TdtTools(data).ToDBField(9);
  // These two fragments keep documents from earlier days and, on the boundary day, only those with
  // a lower KolejnyWDniu. For example, kolejny 5 keeps that day's numbers 0 to 4.
  return {" and ((D.Data < " + d + ") ", "      or (D.Data = " + d + " and D.KolejnyWDniu < " + AnsiString(kolejny) + "))"};
}

AnsiString TRapObrMag::ListaId(const TMacSetOfIntegers& ids, const char* separator) {
  AnsiString s;
  for (int v : ids.Values()) {
    // The separator goes only between values, so an empty set gives an empty string.
    if (!s.IsEmpty()) s += separator;
    s += AnsiString(v);
  }
  return s;
}

bool TRapObrMag::PrzedStartem(double dzien, int kolejnyWDniu, TDateTime data, int kolejny) {
  const double start = std::floor(data.Val);
  // For example, with a start day d and kolejny 3, a position on day d numbered 2 is before the
  // start, but one numbered 3 is not.
  return dzien < start || (dzien == start && kolejnyWDniu < kolejny);
}

bool TRapObrMag::PrzedStartem(IntfPozDok* poz, TDateTime data, int kolejny) {
  // The position's date is floored so that only its day is compared, matching the floored start.
  return PrzedStartem(std::floor(poz->GetData().Val), poz->GetKolejnyWDniu(), data, kolejny);
}

int TRapObrMag::ZnakPozycji(IntfPozDok* poz) {
  const int typPoz = poz->GetTypPoz();
  // Position types 4 and 7 count with sign -1, and every other type counts with +1.
  return typPoz == 4 || typPoz == 7 ? -1 : 1;
}

AnsiString TRapObrMag::TowaryPrzebiegu(int przebieg, int wierszy, const std::function<int(int)>& towId,
                                       const char* kolumna) {
  // Pass przebieg takes rows from przebieg*c up to the smaller of (przebieg+1)*c and wierszy. For
  // example, with c = 1000, 2500 rows and pass 2, it takes rows 2000 to 2499.
  const int c = getMaxIdWZapytaniu();
  AnsiString ids;
  for (int i = przebieg * c; i < std::min((przebieg + 1) * c, wierszy); ++i)
    ids += AnsiString(ids.IsEmpty() ? "" : ",") + AnsiString(towId(i));
  return AnsiString(" AND ") + kolumna + " IN (" + ids + ")";
}
