// The kinds' own gathering steps by step: each kind's loading puts its functions here. A step
// without a function is a kind whose loading is not in this build; the dispatch reports it.
#include "platform/rtl/Exceptions.h"
#include "reports/turnover/core/RapObrMag.h"

namespace {

// Kind 4: the receipts' own VAT split, taken from what their positions summed.
void OdchyleniaVat(TRapObrMag& r, TFmORXProgress*) {
  // Fills NettoDokumentow and VatDokumentow with the receipts' own sums; the last argument asks
  // for that variant.
  r.WczytajSumyVat(r.NettoDokumentow, r.VatDokumentow, true);
  // The deviation becomes what was accumulated before minus the receipts' own sum, e.g. 1000 − 990
  // leaves 10.
  r.OdchylenieNetto -= r.NettoDokumentow;
  r.OdchylenieVat -= r.VatDokumentow;
}

// One step: its enum value, the name shown in the error message, and the function to run. A null
// function makes WykonajKrok throw.
struct KrokRodzaju {
  TKrokRodzaju krok;
  const char* nazwa;
  TKrokGromadzenia wykonaj;
};

// WykonajKrok indexes this table by the enum's numeric value and never reads the krok field, so
// rows must stay in enum order. Every row here has a function.
const KrokRodzaju kKroki[] = {
    {TKrokRodzaju::SpiszTowaryDostawcow, "SpiszTowaryDostawcow",
     [](TRapObrMag& r, TFmORXProgress*) { r.SpiszTowaryDostawcow(); }},
    {TKrokRodzaju::WczytajObrotyMag, "WczytajObrotyMag", [](TRapObrMag& r, TFmORXProgress* o) { r.WczytajObrotyMag(o); }},
    {TKrokRodzaju::PodsumujObrotyMag, "PodsumujObrotyMag", [](TRapObrMag& r, TFmORXProgress* o) { r.PodsumujObrotyMag(o); }},
    {TKrokRodzaju::WczytajSprzedazKas, "WczytajSprzedazKas", [](TRapObrMag& r, TFmORXProgress* o) { r.WczytajSprzedazKas(o); }},
    {TKrokRodzaju::WczytajSumyVat, "WczytajSumyVat", &OdchyleniaVat},
    {TKrokRodzaju::PodsumujSprzedazKas, "PodsumujSprzedazKas", [](TRapObrMag& r, TFmORXProgress* o) { r.PodsumujSprzedazKas(o); }},
    {TKrokRodzaju::WczytajStanyIlWart, "WczytajStanyIlWart",
     [](TRapObrMag& r, TFmORXProgress* o) { r.WczytajStanyIlWart(o); }},
    {TKrokRodzaju::WczytajZaleg, "WczytajZaleg",
     [](TRapObrMag& r, TFmORXProgress* o) { r.WczytajZaleg(o); }},
    {TKrokRodzaju::PodsumujZaleg, "PodsumujZaleg",
     [](TRapObrMag& r, TFmORXProgress* o) { r.PodsumujZaleg(o); }},
    {TKrokRodzaju::IndeksujWierszeStanow, "IndeksujWierszeStanow",
     [](TRapObrMag& r, TFmORXProgress*) { r.IndeksujWierszeStanow(); }},
    {TKrokRodzaju::WczytajStanyNaDzien, "WczytajStanyNaDzien",
     [](TRapObrMag& r, TFmORXProgress* o) { r.WczytajStanyNaDzien(o, AnsiString()); }},
    {TKrokRodzaju::PodsumujStanyNaDzien, "PodsumujStanyNaDzien",
     [](TRapObrMag& r, TFmORXProgress* o) { r.PodsumujStanyNaDzien(o); }},
    {TKrokRodzaju::UtworzWierszeHistorii, "UtworzWierszeHistorii",
     [](TRapObrMag& r, TFmORXProgress*) { r.UtworzWierszeHistorii(); }},
    {TKrokRodzaju::WczytajHistorieStanu, "WczytajHistorieStanu",
     [](TRapObrMag& r, TFmORXProgress* o) { r.WczytajHistorieStanu(o); }},
    {TKrokRodzaju::PodsumujHistorieStanu, "PodsumujHistorieStanu",
     [](TRapObrMag& r, TFmORXProgress* o) { r.PodsumujHistorieStanu(o); }},
    {TKrokRodzaju::WczytajOpakZaleg, "WczytajOpakZaleg",
     [](TRapObrMag& r, TFmORXProgress* o) { r.WczytajOpakZaleg(o); }},
    {TKrokRodzaju::PodsumujOpakZaleg, "PodsumujOpakZaleg",
     [](TRapObrMag& r, TFmORXProgress* o) { r.PodsumujOpakZaleg(o); }},
    {TKrokRodzaju::BudujKarteMag, "BudujKarteMag",
     [](TRapObrMag& r, TFmORXProgress* o) { r.BudujKarteMag(o); }},
    {TKrokRodzaju::UtworzBilansKontrahentow, "UtworzBilansKontrahentow",
     [](TRapObrMag& r, TFmORXProgress* o) { r.UtworzBilansKontrahentow(o); }},
    {TKrokRodzaju::WczytajPozycjeOpakowan, "WczytajPozycjeOpakowan",
     [](TRapObrMag& r, TFmORXProgress* o) { r.WczytajPozycjeOpakowan(o, false); }},
    {TKrokRodzaju::PodsumujBilansOpakowan, "PodsumujBilansOpakowan",
     [](TRapObrMag& r, TFmORXProgress* o) { r.PodsumujBilansOpakowan(o); }},
    {TKrokRodzaju::WczytajRanking, "WczytajRanking", [](TRapObrMag& r, TFmORXProgress* o) { r.WczytajRanking(o); }},
    {TKrokRodzaju::PodsumujRanking, "PodsumujRanking", [](TRapObrMag& r, TFmORXProgress* o) { r.PodsumujRanking(o); }},
    {TKrokRodzaju::WyliczUdzialyRankingu, "WyliczUdzialyRankingu",
     [](TRapObrMag& r, TFmORXProgress* o) { r.WyliczUdzialyRankingu(o); }},
};
// Adding an enum value without a row, or a row without a value, fails to compile; the order of the
// rows is not checked.
static_assert(sizeof(kKroki) / sizeof(kKroki[0]) == static_cast<size_t>(TKrokRodzaju::Ilosc));

}  // namespace

void TRapObrMag::WykonajKrok(TKrokRodzaju krok, TFmORXProgress* okno) {
  // There is no range check, so krok must lie below TKrokRodzaju::Ilosc; Ilosc itself would index
  // past the table.
  const KrokRodzaju& k = kKroki[static_cast<int>(krok)];
  if (!k.wykonaj)
    throw Exception(AnsiString("Raport rodzaju ") + AnsiString(RodzajRaportu) + ": krok \"" + k.nazwa +
                    "\" nie jest dostępny w tej wersji programu");
  // Runs the step on this report, passing the progress window, which some steps ignore.
  k.wykonaj(*this, okno);
}
