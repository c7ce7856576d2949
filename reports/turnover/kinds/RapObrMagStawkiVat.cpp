// The VAT-rate text of a goods row when the rates changed inside or after the report period.
#include "platform/dizod/DizodNumbers.h"
#include "platform/suite/ORXStawkiVat.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/table/TabelaRodzajow.h"

AnsiString TekstStawkiVat(TRapObrMag& r, int towId, int stawka) {
  if (towId < 0) return AnsiString();
  int wczesniejsza = 0;
  const bool jest = r.PoprzStawkiVat.IndexOf(towId, wczesniejsza) >= 0;
  if (r.TrybPoprzStawekVat == 1 && jest)
    return NazwaStawkiVat(static_cast<int16_t>(wczesniejsza), false) + "/" + LkVatNaS(stawka);
  if (r.TrybPoprzStawekVat == 2 && jest) return LkVatNaS(wczesniejsza);
  return LkVatNaS(stawka);
}
