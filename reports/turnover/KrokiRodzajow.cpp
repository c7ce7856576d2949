// The kinds' own gathering steps by step: each kind's loading puts its functions here. A step
// without a function is a kind whose loading is not in this build; the dispatch reports it.
#include "platform/rtl/Exceptions.h"
#include "reports/turnover/RapObrMag.h"

namespace {

// Kind 4: the receipts' own VAT split, taken from what their positions summed.
void OdchyleniaVat(TRapObrMag& r, TFmORXProgress*) {
  // The receipts' net and VAT sums are read into NettoDokumentow and VatDokumentow first, because
  // both subtractions below use them.
  r.WczytajSumyVat(r.NettoDokumentow, r.VatDokumentow, true);
  // The sums are subtracted rather than assigned, so whatever the deviation totals already held is
  // kept and reduced by the documents' split.
  r.OdchylenieNetto -= r.NettoDokumentow;
  r.OdchylenieVat -= r.VatDokumentow;
}

// One dispatch row: the step, its name for the error text, and the function that runs it, or null
// when this build does not load that kind.
struct KrokRodzaju {
  TKrokRodzaju krok;
  const char* nazwa;
  TKrokGromadzenia wykonaj;
};

// WykonajKrok indexes this table by the enum value, so the rows must stay in TKrokRodzaju's order.
// Only the first six steps except SpiszTowaryDostawcow have a function; every other step raises
// the dispatch's exception.
const KrokRodzaju kKroki[] = {
    {TKrokRodzaju::SpiszTowaryDostawcow, "SpiszTowaryDostawcow", nullptr},
    {TKrokRodzaju::WczytajObrotyMag, "WczytajObrotyMag", [](TRapObrMag& r, TFmORXProgress* o) { r.WczytajObrotyMag(o); }},
    {TKrokRodzaju::PodsumujObrotyMag, "PodsumujObrotyMag", [](TRapObrMag& r, TFmORXProgress* o) { r.PodsumujObrotyMag(o); }},
    {TKrokRodzaju::WczytajSprzedazKas, "WczytajSprzedazKas", [](TRapObrMag& r, TFmORXProgress* o) { r.WczytajSprzedazKas(o); }},
    {TKrokRodzaju::WczytajSumyVat, "WczytajSumyVat", &OdchyleniaVat},
    {TKrokRodzaju::PodsumujSprzedazKas, "PodsumujSprzedazKas", [](TRapObrMag& r, TFmORXProgress* o) { r.PodsumujSprzedazKas(o); }},
    {TKrokRodzaju::WczytajStanyIlWart, "WczytajStanyIlWart", nullptr},
    {TKrokRodzaju::WczytajZaleg, "WczytajZaleg", nullptr},
    {TKrokRodzaju::PodsumujZaleg, "PodsumujZaleg", nullptr},
    {TKrokRodzaju::IndeksujWierszeStanow, "IndeksujWierszeStanow", nullptr},
    {TKrokRodzaju::WczytajStanyNaDzien, "WczytajStanyNaDzien", nullptr},
    {TKrokRodzaju::PodsumujStanyNaDzien, "PodsumujStanyNaDzien", nullptr},
    {TKrokRodzaju::UtworzWierszeHistorii, "UtworzWierszeHistorii", nullptr},
    {TKrokRodzaju::WczytajHistorieStanu, "WczytajHistorieStanu", nullptr},
    {TKrokRodzaju::PodsumujHistorieStanu, "PodsumujHistorieStanu", nullptr},
    {TKrokRodzaju::WczytajOpakZaleg, "WczytajOpakZaleg", nullptr},
    {TKrokRodzaju::PodsumujOpakZaleg, "PodsumujOpakZaleg", nullptr},
    {TKrokRodzaju::BudujKarteMag, "BudujKarteMag", nullptr},
    {TKrokRodzaju::UtworzBilansKontrahentow, "UtworzBilansKontrahentow", nullptr},
    {TKrokRodzaju::WczytajPozycjeOpakowan, "WczytajPozycjeOpakowan", nullptr},
    {TKrokRodzaju::PodsumujBilansOpakowan, "PodsumujBilansOpakowan", nullptr},
    {TKrokRodzaju::WczytajRanking, "WczytajRanking", nullptr},
    {TKrokRodzaju::PodsumujRanking, "PodsumujRanking", nullptr},
    {TKrokRodzaju::WyliczUdzialyRankingu, "WyliczUdzialyRankingu", nullptr},
};
// Adding an enum value without a row fails to compile. The order of the rows is not checked.
static_assert(sizeof(kKroki) / sizeof(kKroki[0]) == static_cast<size_t>(TKrokRodzaju::Ilosc));

}  // namespace

void TRapObrMag::WykonajKrok(TKrokRodzaju krok, TFmORXProgress* okno) {
  // The step must be below Ilosc, because Ilosc itself would read past the table.
  const KrokRodzaju& k = kKroki[static_cast<int>(krok)];
  // For example, kind 5 asking for WczytajStanyIlWart gets an exception that names the kind and
  // "WczytajStanyIlWart".
  if (!k.wykonaj)
    throw Exception(AnsiString("Raport rodzaju ") + AnsiString(RodzajRaportu) + ": krok \"" + k.nazwa +
                    "\" nie jest dostępny w tej wersji programu");
  k.wykonaj(*this, okno);
}
