/*
 * Classifies a document type into a class, a sign and a flag under mode 1, mode 2 or no mode,
 * tests a position against its document type, and values a position's quantity at the warehouse
 * price with its VAT. Classification first fixes the sign from fixed type lists. It then looks the
 * type up in the chosen mode's two tables and, when neither matches, applies that mode's rule to
 * the conditional types.
 */
#include "reports/utils/TypyDokumentow.h"

#include <algorithm>
#include <initializer_list>

#include "platform/brk/NumberTools.h"
#include "platform/dizod/DizodNumbers.h"

namespace {

double Zaokraglij(double v, int miejsca) { return static_cast<double>(TxfTools::Round(v, miejsca)); }

bool Wsrod(int t, std::initializer_list<int> typy) { return std::find(typy.begin(), typy.end(), t) != typy.end(); }

// One mode's table: types that give class 0 without the flag, types that give class 0 with
// it; the conditional rows (6, 7, 80 and 14, 16) are decided by the mode's rule.
struct TrybKlasyfikacji {
  std::initializer_list<int> bezFlagi;
  std::initializer_list<int> zFlaga;
};

const TrybKlasyfikacji kTryb1 = {{9, 69, 73, 81, 91}, {1, 2, 3, 4, 10, 11, 12, 23, 25, 26, 27, 78, 88, 100}};
const TrybKlasyfikacji kTryb2 = {{2, 9, 73, 81, 91}, {3, 4, 11, 12, 23, 25, 26, 27, 78, 88, 100}};
// With no mode, the table never sets the flag; the flag can come only from the rule in the last
// branch.
const TrybKlasyfikacji kBezTrybu = {{1, 2, 3, 4, 9, 10, 11, 12, 26, 27, 69, 73, 81, 82, 91}, {}};

void WartoscWCenieMag(const IPozycjaDokumentu* p, double ilosc, double& netto, double& podatek) {
  netto = Zaokraglij(ilosc * p->GetCenaMag(), 4);
  // The tax is taken from the already rounded net value, and both are rounded to 4 places.
  podatek = Zaokraglij(0.01 * LkVatNaL(p->GetStawka()) * netto, 4);
}

}  // namespace

void KlasyfikujTypDokumentu(int t, int a, int rodzaj, bool tryb1, bool tryb2, int& klasa, int& znak, bool& flaga) {
  flaga = false;
  if (Wsrod(t, {5, 8, 20, 21, 33, 34, 35, 52, 75, 76}))
    znak = 0;
  else if (Wsrod(t, {6, 7, 80}))
    znak = a != 0 ? 1 : 0;
  else if (Wsrod(t, {14, 16}))
    znak = rodzaj == 1 ? 0 : 1;
  else
    znak = 1;

  // When both mode flags are true, mode 1 is used.
  const TrybKlasyfikacji& tryb = tryb1 ? kTryb1 : (tryb2 ? kTryb2 : kBezTrybu);
  // Class 2 stays for any type that no table and no rule matches.
  klasa = 2;
  if (Wsrod(t, tryb.bezFlagi)) {
    klasa = 0;
  } else if (Wsrod(t, tryb.zFlaga)) {
    klasa = 0;
    flaga = true;
  } else if (tryb1 || tryb2) {
    if (Wsrod(t, {6, 7, 80}) && a == 1) {
      klasa = 0;
      flaga = true;
    } else if (Wsrod(t, {14, 16}) && (tryb1 ? rodzaj == 6 : (rodzaj >= 5 && rodzaj <= 7))) {
      klasa = 0;
      flaga = true;
    }
  } else {
    // With no mode, these types are class 0 for any rodzaj, and only rodzaj 6 sets the flag. For
    // example, type 7 with rodzaj 5 gives class 0 without the flag.
    if (Wsrod(t, {6, 7, 23, 25, 78, 80, 88, 100})) {
      klasa = 0;
      flaga = rodzaj == 6;
    } else if (Wsrod(t, {14, 16}) && (rodzaj == 6 || rodzaj == 5)) {
      klasa = 0;
      flaga = rodzaj == 5;
    }
  }
}

bool SprawdzPozycjeDokumentu(const IPozycjaDokumentu* pozycja, int typDok, int a) {
  // Rounding to 3 places lets tiny residues count as zero, so 0.0004 compares equal to 0.
  const double q = Zaokraglij(pozycja->GetIloscEfektywna(), 3);
  switch (typDok) {
    case 1:
      return a == 0 && q == 0;
    case 26:
      return q == 0;
    case 6:
    case 7:
      return a != 0;
    case 16: {
      const int poziom = pozycja->GetPoziomCen();
      // At price levels 5 to 7, the position passes only with a quantity of 0 or below; at other
      // levels it always passes.
      return (poziom >= 5 && poziom <= 7) ? !(q > 0) : true;
    }
    default:
      // The listed types pass whatever the position holds, and every unlisted type fails.
      return Wsrod(typDok, {2, 3, 4, 8, 9, 12, 14, 20, 21, 25, 27, 55, 78, 81, 82, 88, 91, 100});
  }
}

void WartoscMagPozycji(const IPozycjaDokumentu* p, double& netto, double& podatek) {
  WartoscWCenieMag(p, p->GetIloscEfektywna(), netto, podatek);
}

void WartoscMagPozycjiPlus(const IPozycjaDokumentu* p, double& netto, double& podatek) {
  WartoscWCenieMag(p, p->GetIloscPlus(), netto, podatek);
}

void WartoscMagPozycjiMinus(const IPozycjaDokumentu* p, double& netto, double& podatek) {
  WartoscWCenieMag(p, p->GetIloscMinus(), netto, podatek);
}
