/*
 * Classifies a sales or purchase document into one of the TKlasaDokumentu results and values a
 * position. Simple types go through a rule table, where one bit of the chosen kinds picks between
 * two results. Types that need more inputs go through a switch. The valuation functions choose a
 * price kind per type and leave netto and tax to NettoIPodatek.
 */
#include "reports/utils/KlasyfikacjaDok.h"

#include <algorithm>
#include <initializer_list>

#include "platform/brk/NumberTools.h"
#include "platform/suite/ORXStawkiVat.h"

namespace {

// Types whose result is "bit ? tak : nie".
struct RegulaBitu {
  int typDok;
  int bit;
  int tak;
  int nie;
};

// There is one entry per type; for example, type 35 gives 3 when bit 2 is set and 4 when it is
// not. A type listed here never reaches the switch in the classifier.
constexpr RegulaBitu kRegulySprzedazy[] = {
    {10, 11, 1, 2}, {11, 17, 1, 2}, {18, 33, 1, 0}, {20, 4, 1, 2},  {21, 5, 1, 2},   {23, 10, 1, 2},
    {25, 12, 1, 2}, {28, 34, 1, 0}, {34, 2, 1, 2},  {37, 2, 1, 2},  {35, 2, 3, 4},   {38, 2, 3, 4},
    {36, 18, 1, 0}, {55, 16, 1, 2}, {64, 13, 1, 2}, {69, 15, 1, 2}, {73, 29, 3, 4},  {75, 19, 1, 2},
    {76, 20, 3, 4}, {78, 21, 1, 2}, {88, 22, 1, 2}, {100, 24, 1, 2}, {120, 35, 1, 0},
};

constexpr RegulaBitu kRegulyZakupu[] = {
    {2, 0, 1, 0},   {4, 1, 3, 0},   {9, 4, 1, 0},   {12, 10, 1, 0}, {14, 8, 1, 0},  {16, 7, 1, 0},
    {25, 5, 1, 0},  {26, 3, 1, 0},  {27, 6, 3, 0},  {73, 18, 1, 0}, {78, 12, 1, 0}, {81, 15, 1, 0},
    {88, 13, 1, 0}, {91, 17, 1, 0}, {100, 16, 1, 0},
};

// N is deduced from the bit set and M from the table's size; the first entry with the type decides
// the result.
template <std::size_t N, std::size_t M>
bool ZastosujRegule(const RegulaBitu (&reguly)[M], const std::bitset<N>& rodzaje, int typDok, int& wynik) {
  for (const RegulaBitu& r : reguly) {
    if (r.typDok == typDok) {
      wynik = rodzaje.test(r.bit) ? r.tak : r.nie;
      return true;
    }
  }
  return false;
}

bool Wsrod(int typDok, std::initializer_list<int> typy) {
  return std::find(typy.begin(), typy.end(), typDok) != typy.end();
}

double Zaokraglij(double v, int miejsca) { return static_cast<double>(TxfTools::Round(v, miejsca)); }

}  // namespace

bool CzyTypDokumentuLiczony(int typDok, bool dolicz) {
  if (Wsrod(typDok, {14, 16, 17, 100})) return dolicz;
  if (typDok == 18 || typDok == 19) return false;
  return true;
}

int KlasyfikujDokumentSprzedazy(const TRodzajeDokSprzedazy& rodzaje, int typDok, bool rozliczony, int opcja1,
                                double iloscPlus, double iloscMinus, int opcja2, int opcja4,
                                int uwzglednijPozostale, bool uwzglednijTyp66, int grupaPozycji,
                                int opakowaniaDRS) {
  int wynik = kdPomin;
  if (ZastosujRegule(kRegulySprzedazy, rodzaje, typDok, wynik)) return wynik;
  auto bit = [&rodzaje](int n, int tak, int nie) { return rodzaje.test(n) ? tak : nie; };
  switch (typDok) {
    case 1:
      if (grupaPozycji != 0 && grupaPozycji != 2) return kdPomin;
      // Positions with opcja1 of 1 or 2 test a separate bit for DRS packaging. Opcja1 2 counts
      // only with a positive minus quantity, and any other opcja1 gives reverse, not chosen.
      if (opcja1 == 1) return bit(opakowaniaDRS == 1 ? 36 : 14, 3, 4);
      if (opcja1 == 2) return iloscMinus > 0 ? bit(opakowaniaDRS == 1 ? 38 : 37, 3, 4) : kdPomin;
      return kdOdwrotnyInny;
    case 5:
      // Bit 25 counts the document as chosen even when it is settled; otherwise a settled document
      // is skipped.
      if (rodzaje.test(25)) return kdGlownyWybrany;
      return rozliczony ? kdPomin : bit(9, 1, 2);
    case 6:
      return bit(opcja1 != 0 ? 8 : 7, 1, 2);
    case 7:
      if (rodzaje.test(32)) return kdOdwrotnyWybrany;
      return rozliczony ? kdPomin : bit(3, 3, 4);
    case 8:
      return opcja1 == 1 ? kdPomin : bit(6, 3, 4);
    case 16:
      if (uwzglednijPozostale != 1) return kdPomin;
      // The net quantity decides: plus 2 and minus 5 give -3, so the document counts as reverse,
      // not chosen.
      return iloscPlus - iloscMinus < 0 ? kdOdwrotnyInny : kdPomin;
    case 33:
      // Opcja4 of 1 skips the document; otherwise opcja2 picks bit 0 when it is 1 and bit 1 in
      // every other case.
      return opcja4 == 1 ? kdPomin : bit(opcja2 != 1 ? 1 : 0, 1, 2);
    case 66:
      if (!uwzglednijTyp66) return kdPomin;
      return (rodzaje.test(4) || rodzaje.test(5)) ? kdGlownyWybrany : kdGlownyInny;
    case 80:
      if (rodzaje.test(31)) return kdGlownyWybrany;
      return rozliczony ? kdPomin : bit(23, 1, 2);
    case 146:
      return opcja1 != 4 ? kdPomin : bit(39, 1, 2);
    default:
      return kdPomin;
  }
}

int KlasyfikujDokumentZakupu(const TRodzajeDokZakupu& rodzaje, int typDok, int opcja1, int grupaPozycji,
                             int opakowaniaDRS, const double* ilosc) {
  int wynik = kdPomin;
  if (ZastosujRegule(kRegulyZakupu, rodzaje, typDok, wynik)) return wynik;
  switch (typDok) {
    case 1:
      if (grupaPozycji != 0 && grupaPozycji != 2) return kdPomin;
      if (opcja1 == 0) return rodzaje.test(opakowaniaDRS == 1 ? 20 : 9) ? kdGlownyWybrany : kdPomin;
      if (opcja1 == 2 && ilosc && *ilosc > 0)
        return rodzaje.test(opakowaniaDRS == 1 ? 22 : 21) ? kdGlownyWybrany : kdPomin;
      return kdPomin;
    case 3:
      return rodzaje.test(opcja1 == 1 ? 14 : 2) ? kdGlownyWybrany : kdPomin;
    case 82:
      // Bit 11 lets the type count at all; bit 15 then turns it to the reverse direction.
      if (!rodzaje.test(11)) return kdPomin;
      return rodzaje.test(15) ? kdOdwrotnyWybrany : kdGlownyWybrany;
    default:
      return kdPomin;
  }
}

void WycenPozycjeZakupu(const IPozycjaDokumentu* poz, int typDok, double& netto, double& podatek, double& ilosc,
                        double& cena, bool wgIlosciMinus, int przelacznikCeny, bool zestawSkrocony,
                        bool wgCenyMagazynowej) {
  netto = podatek = ilosc = cena = 0;
  // Type 82 with wgIlosciMinus uses the minus quantity and selects the press price kinds below.
  const bool prasaMinus = typDok == 82 && wgIlosciMinus;
  ilosc = Zaokraglij(prasaMinus ? poz->GetIloscMinus() : poz->GetIloscEfektywna(), 3);
  int rodzaj = cpMagazynowa;
  // The lambdas set the shown price and the valuation kind in one step. In the short set, type 82
  // pairs the after-discount price with a warehouse kind.
  auto poRabacie = [&](int r) {
    cena = poz->GetCenaPoRabacie();
    rodzaj = r;
  };
  auto magazynowa = [&]() {
    cena = poz->GetCenaMag();
    rodzaj = cpMagazynowa;
  };
  // The warehouse-price switch overrides every per-type choice below it.
  if (wgCenyMagazynowej) {
    cena = poz->GetCenaMag();
    rodzaj = prasaMinus ? cpPrasaMagazynowa : cpMagazynowa;
  } else if (zestawSkrocony) {
    if (Wsrod(typDok, {2, 9, 69, 73, 81, 91}) || (typDok == 1 && przelacznikCeny == 0))
      poRabacie(cpPoRabacie);
    else if (typDok == 82)
      poRabacie(wgIlosciMinus ? cpPrasaMagazynowa : cpMagazynowa);
    else
      magazynowa();
  } else {
    if (Wsrod(typDok, {1, 2, 3, 4, 9, 10, 11, 12, 26, 27, 73, 81, 91})) {
      poRabacie(cpPoRabacie);
    } else if (Wsrod(typDok, {16, 23, 25, 78, 88, 100}) ||
               (Wsrod(typDok, {6, 7, 80}) && przelacznikCeny != 0)) {
      // For these types, price level 6 is valued after discount and any other level at the
      // warehouse price.
      if (poz->GetPoziomCen() == 6)
        poRabacie(cpPoRabacie);
      else
        magazynowa();
    } else if (typDok == 82) {
      poRabacie(wgIlosciMinus ? cpPrasaPoRabacie : cpPoRabacie);
    } else if (typDok == 69) {
      // Type 69 is valued as entered: tax comes from the rate and the net value, the quantity is
      // reported as 0, and NettoIPodatek is not called.
      cena = poz->GetCenaPoRabacie();
      netto = poz->GetWartoscJakWpisano();
      podatek = PodatekZNetto(static_cast<int16_t>(poz->GetStawka()), netto);
      ilosc = 0;
      return;
    } else {
      magazynowa();
    }
  }
  poz->NettoIPodatek(rodzaj, netto, podatek);
}

void WycenPozycjeSprzedazy(const IPozycjaDokumentu* poz, int typDok, int wgCenyDetalicznej, double& netto,
                           double& podatek, double& ilosc, double& cena, bool, bool, bool) {
  netto = podatek = 0;
  ilosc = Zaokraglij(poz->GetIloscEfektywna(), 3);
  int rodzaj = cpDetaliczna;
  // These types, plus 6, 7 and 80 when wgCenyDetalicznej is 0, are valued after discount; the
  // remaining types fall back to the retail price.
  if (Wsrod(typDok, {5, 8, 20, 21, 33, 34, 35, 36, 37, 38, 40, 66, 75, 76}) ||
      (Wsrod(typDok, {6, 7, 80}) && wgCenyDetalicznej == 0)) {
    cena = poz->GetCenaPoRabacie();
    rodzaj = cpPoRabacie;
  } else if (typDok == 16 && poz->GetPoziomCen() == 1) {
    cena = poz->GetCenaPoRabacie();
    rodzaj = cpPoRabacie;
  } else if (typDok == 18) {
    cena = poz->GetCenaPoRabacie();
    double nSprz = 0, pSprz = 0, nDet = 0, pDet = 0;
    poz->NettoIPodatek(cpPoRabacie, nSprz, pSprz);
    poz->NettoIPodatek(cpDetaliczna, nDet, pDet);
    // Type 18 reports the difference of two valuations; for example, an after-discount net of 100
    // minus a retail net of 90 gives 10.
    netto = nSprz - nDet;
    podatek = pSprz - pDet;
    return;
  } else {
    cena = poz->GetCenaDet();
    rodzaj = cpDetaliczna;
  }
  poz->NettoIPodatek(rodzaj, netto, podatek);
}
