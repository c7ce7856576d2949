// Document-type classification under three modes, a position test by document type and
// the warehouse-price value of a position.
#pragma once

#include "reports/utils/PozycjaDokumentu.h"

void KlasyfikujTypDokumentu(int typDok, int a, int rodzaj, bool tryb1, bool tryb2, int& klasa, int& znak,
                            bool& flaga);

bool SprawdzPozycjeDokumentu(const IPozycjaDokumentu* pozycja, int typDok, int a);

// Value at the warehouse price of the effective, plus or minus quantity, and its VAT,
// both rounded to 4 places.
void WartoscMagPozycji(const IPozycjaDokumentu* pozycja, double& netto, double& podatek);
void WartoscMagPozycjiPlus(const IPozycjaDokumentu* pozycja, double& netto, double& podatek);
void WartoscMagPozycjiMinus(const IPozycjaDokumentu* pozycja, double& netto, double& podatek);
