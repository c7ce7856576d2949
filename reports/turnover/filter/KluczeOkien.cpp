/*
 * Maps a report kind (0..60) to the settings key path under which that kind's filter window keeps
 * its choices. The paths sit in a fixed table indexed directly by the kind. Kinds 15, 46 and 49
 * have a null entry and get no key. KluczOknaFiltra is the only entry point: it checks the kind's
 * range and the table slot, then returns the path as an AnsiString.
 */
#include "reports/turnover/filter/KluczeOkien.h"

#include <cstdint>

namespace {

// Indexed by the report kind 0..60; null: no key.
const char* const kKlucze[] = {
    "Okna\\Raporty\\ObrMag\\Zakupy\\Filtr\\",
    "Okna\\Raporty\\ObrMag\\Sprzedaz\\Filtr\\",
    "Okna\\Raporty\\ObrMag\\ObrMag\\Filtr\\",
    "Okna\\Raporty\\Kestrovan\\Filtr\\",
    "Okna\\Raporty\\ObrMag\\SprzKasy\\Filtr\\",
    "Okna\\Raporty\\StanyIlWart\\Filtr\\",
    "Okna\\Raporty\\ObrMag\\PeklZakupy\\Filtr\\",
    "Okna\\Raporty\\ObrMag\\PeklSprzedaz\\Filtr\\",
    "Okna\\Raporty\\ObrMag\\TowZalegajace\\Filtr\\",
    "Okna\\Raporty\\StanyNaDzien\\Filtr\\",
    "Okna\\Raporty\\HistStanu\\Filtr\\",
    "Okna\\Raporty\\OpakZalegajace\\Filtr\\",
    "Okna\\Raporty\\KartaMag\\Filtr\\",
    "Okna\\Raporty\\ObrMag\\WymianaOpakowan\\Filtr\\",
    "Okna\\Raporty\\ObrMag\\RankingDostawcow\\Filtr\\",
    nullptr,
    "Okna\\Raporty\\ObrMag\\RankingProducentow\\Filtr\\",
    "Okna\\Raporty\\ObrMag\\ZakupyPoFakturach\\Filtr\\",
    "Okna\\Raporty\\Partie\\Zakupy\\Filtr\\",
    "Okna\\Raportu\\Partie\\Sprzedaz\\Filtr\\",
    "Okna\\Raporty\\Partie\\StanyNaDzien\\Filtr\\",
    "Okna\\Raporty\\Partie\\KartaMag\\Filtr\\",
    "Okna\\Raporty\\Akcyza\\Filtr\\",
    "Okna\\Raporty\\ObrMag\\RejestrZwrotow\\Filtr\\",
    "Okna\\Raporty\\Eksporty\\Cito\\Filtr\\",
    "Okna\\Raporty\\Eksporty\\Intrastat\\Filtr\\",
    "Okna\\Raporty\\Partie\\AnalizaRemPrt\\Filtr\\",
    "Okna\\Raporty\\NierotujaceTowary\\Filtr\\",
    "Okna\\Raporty\\ObrotyKontrahenta\\Filtr\\",
    "Okna\\Raporty\\TowPrzetermPartie\\Filtr\\",
    "Okna\\Raporty\\RankDostPartie\\Filtr\\",
    "Okna\\Raporty\\TowZagrPrzetPartie\\Filtr\\",
    "Okna\\Raporty\\DostawyWdrodze\\Filtr\\",
    "Okna\\Raporty\\ObrotyWedlugStalychklientow\\Filtr\\",
    "Okna\\Raporty\\WspomProcZam\\Filtr\\",
    "Okna\\Raporty\\Eksporty\\Krefeld\\Filtr\\",
    "Okna\\Raporty\\OcenaRealDost\\Filtr\\",
    "Okna\\Raporty\\PrwnParFiskZRapDob\\Filtr\\",
    "Okna\\Raporty\\Eksporty\\SpFPlatSt\\Filtr",
    "Okna\\Raporty\\SkladnikiPlanProd\\Filtr\\",
    "Okna\\Raporty\\ObrotyWedlugStalychklientowDok\\Filtr\\",
    "Okna\\Raporty\\ObrotyWedlugStalychklientowWRozbNaPoz\\Filtr\\",
    "Okna\\Raporty\\SprzTowWgKatIStV\\Filtr\\",
    "Okna\\Raporty\\BrakStanTowNaMag\\Filtr\\",
    "Okna\\Raporty\\UzyciePromocji\\Filtr\\",
    "Okna\\Raporty\\OcenaRealZamOdb\\Filtr\\",
    nullptr,
    "Okna\\Raporty\\PrtWiekowanieTowarow\\Filtr\\",
    "Okna\\Raporty\\UzyciePromocjiWgRegul\\Filtr\\",
    nullptr,
    "Okna\\Raporty\\MarnowanieZywnosci\\Filtr\\",
    "Okna\\Raporty\\MinZakListaTow\\Filtr\\",
    "Okna\\Raporty\\MinZakObrNaTowProd\\Filtr\\",
    "Okna\\Raporty\\MinZakLojOkr\\Filtr\\",
    "Okna\\Raporty\\MakroPCL\\Filtr\\",
    "Okna\\Raporty\\PlanProdWydrWydRec\\Filtr\\",
    "Okna\\Raporty\\StanSejfu\\Filtr\\",
    "Okna\\Raporty\\FoodCost\\Filtr\\",
    "Okna\\Raporty\\SrZam\\Filtr\\",
    "Okna\\Raporty\\PorownRapDobZeZmKasj\\Filtr\\",
    "Okna\\Raporty\\ObrKaucDRS\\Filtr\\",
};
// Ties the table's length to the bound of 60 that KluczOknaFiltra checks. Adding or removing an
// entry breaks the build until that bound and this count are changed together, so an index can
// never run past the table.
static_assert(sizeof(kKlucze) / sizeof(kKlucze[0]) == 61);

}  // namespace

// An empty string stands for "no key" both for a kind out of range and for a kind whose slot is
// null.
AnsiString KluczOknaFiltra(int rodzaj) {
  // The cast to an unsigned type makes any negative kind huge, so one comparison rejects both
  // ends: -1 becomes 4294967295, which is above 60. The null test runs only after the range test,
  // so the index is valid by then.
  if (static_cast<uint32_t>(rodzaj) > 60 || !kKlucze[rodzaj]) return AnsiString();
  return AnsiString(kKlucze[rodzaj]);
}
