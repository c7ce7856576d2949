// Document classifiers of the sales and purchase side and the valuation of one position
// at the price that fits its document type.
#pragma once

#include <bitset>

#include "reports/utils/PozycjaDokumentu.h"

// Sales-side document kinds 0..41 and purchase-side kinds 0..22 chosen in a report filter.
using TRodzajeDokSprzedazy = std::bitset<42>;
using TRodzajeDokZakupu = std::bitset<23>;

// Classification results.
enum TKlasaDokumentu : int {
  kdPomin = 0,            // the document does not count
  kdGlownyWybrany = 1,    // main direction, kind chosen
  kdGlownyInny = 2,       // main direction, kind not chosen
  kdOdwrotnyWybrany = 3,  // reverse direction, kind chosen
  kdOdwrotnyInny = 4,     // reverse direction, kind not chosen
};

// Types 14, 16, 17 and 100 count only with dolicz; 18 and 19 never; the rest always.
bool CzyTypDokumentuLiczony(int typDok, bool dolicz);

int KlasyfikujDokumentSprzedazy(const TRodzajeDokSprzedazy& rodzaje, int typDok, bool rozliczony, int opcja1,
                                double iloscPlus, double iloscMinus, int opcja2, int opcja4,
                                int uwzglednijPozostale, bool uwzglednijTyp66, int grupaPozycji,
                                int opakowaniaDRS);

// ilosc may be null (then it counts as not above 0).
int KlasyfikujDokumentZakupu(const TRodzajeDokZakupu& rodzaje, int typDok, int opcja1, int grupaPozycji,
                             int opakowaniaDRS, const double* ilosc);

void WycenPozycjeZakupu(const IPozycjaDokumentu* poz, int typDok, double& netto, double& podatek, double& ilosc,
                        double& cena, bool wgIlosciMinus, int przelacznikCeny, bool zestawSkrocony,
                        bool wgCenyMagazynowej);

// The last three flags have no effect.
void WycenPozycjeSprzedazy(const IPozycjaDokumentu* poz, int typDok, int wgCenyDetalicznej, double& netto,
                           double& podatek, double& ilosc, double& cena, bool = false, bool = false,
                           bool = false);
