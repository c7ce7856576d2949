// The named amounts of the current position (context kinds 10, 11, 12, 21, 22, 27 and 28):
// its quantities and unit prices, its values at own, retail and warehouse prices for the
// effective, increase and decrease quantities, the discounts over them, and through "HDR_"
// the amounts of the whole document.
#include <vector>

#include "platform/brk/NumberTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/rtl/AnsiString.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXKierunekDokumentu.h"
#include "platform/suite/ORXModyfikatory.h"
#include "platform/suite/ORXOplataCukrowa.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "print/document/amounts/ORXNazwyKwot.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

namespace {
namespace kwotypozycji {

using TW = TORXWyrazeniaWydrukuDok;
using TCena = TDmORXPozycjeDok::TORXWKtorejCenie;

// The module's position set; its current row is the position being printed.
TDmORXPozycjeDok* Poz(TW& w) { return w.GetModul()->GetPozycje(); }
double R2(long double x) { return static_cast<double>(TxfTools::Round(x, 2)); }
// The rate is in ten-thousandths, so 2300 gives 0.23. A zero or negative rate gives no tax.
long double Stopa(int stawka) { return stawka > 0 ? stawka / 10000.0L : 0; }
// Example: 100 net at rate 2300 gives 123.
long double NettoDoBrutto(int stawka, long double netto) { return netto * (1 + Stopa(stawka)); }
// Tax contained in a gross: 123 at rate 2300 gives 123 * 0.23 / 1.23 = 23.
long double PodatekZBrutto(int stawka, long double brutto) { return brutto * Stopa(stawka) / (1 + Stopa(stawka)); }
// A net price and its gross at the position's rate, the gross from the unrounded net.
double Brutto(TW& w, double netto) { return R2(NettoDoBrutto(Poz(w)->GetStawka(), netto)); }

// A quantity of the current position in its document's own direction.
template <class T>
T WKierunku(TW& w, T x) {
  // The position's own document, which can differ from the printed one. Without it the quantity is
  // returned unchanged.
  TDmORXDokument* d = w.GetModul()->GetDokumentPozycji();
  return d ? WKierunkuDokumentu(x, d->GetTypDok()) : x;
}

// The net value and the tax of the current position for a price kind; the values of the
// effective quantity in the document's direction, those of the increase or the decrease
// quantity as they are.
struct TWartosc {
  long double netto = 0, podatek = 0;
  long double brutto() const { return netto + podatek; }
};
// Reads the unrounded net and tax for price kind k. Only kinds ordered up to wkcMag in the
// price-kind enum are turned by the document direction, so this test depends on the
// effective-quantity kinds coming before the plus and minus kinds.
TWartosc Wartosc(TW& w, TCena k) {
  TWartosc v;
  Poz(w)->NettoIPodatek(v.netto, v.podatek, k);
  TDmORXDokument* d = w.GetModul()->GetDokumentPozycji();
  if (d && k <= TDmORXPozycjeDok::wkcMag) {
    // The effective quantity goes with each value so that the direction function can use it.
    const double q = Poz(w)->GetIloscEfektywna();
    v.netto = WartoscWKierunkuDokumentu(v.netto, q, d->GetTypDok());
    v.podatek = WartoscWKierunkuDokumentu(v.podatek, q, d->GetTypDok());
  }
  return v;
}
// N, P and B each compute Wartosc again and return it unrounded. B adds net and tax before any
// rounding.
template <TCena K>
double N(TW& w, int, bool) { return static_cast<double>(Wartosc(w, K).netto); }
template <TCena K>
double P(TW& w, int, bool) { return static_cast<double>(Wartosc(w, K).podatek); }
template <TCena K>
double B(TW& w, int, bool) { return static_cast<double>(Wartosc(w, K).brutto()); }
// Negated for a packaging sale (kind 1) of turnover kind 1.
double ZnakOpakowan(TW& w, long double v) {
  // Tests the printed document FDokument, not the position's document. Without a printed document
  // the value keeps its sign.
  TDmORXDokument* d = w.GetModul()->FDokument;
  return static_cast<double>(d && d->GetTypDok() == 1 && d->GetRodzajObrotuOpakowaniami() == 1 ? -v : v);
}

// A value read with one parameterised query over the current position (0 without a row).
double Zapytanie(TW& w, const char* sql, std::initializer_list<int> parametry, const char* pole) {
  // The query is bound to the module's database, and its parameters are added in the order of the
  // '?' marks. Only the first row's field is read, and no row gives 0.
  TKMQuery q(nullptr);
  w.GetModul()->GetWykazy()->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add(sql);
  for (int p : parametry) q.AddParam(p);
  q.Open();
  return q.Eof() ? 0.0 : q.FieldByName(pole)->GetAsFloat();
}
int TowId(TW& w) { return Poz(w)->GetTowId(); }
// The least logistic quantity kept as a position text; a text that is no number gives 0.
double MinLogistyczne(TW& w, int, bool) {
  // Position text 85 holds the quantity as text.
  AnsiString t = Poz(w)->GetTekstyPoz(85);
  if (t.Trim().IsEmpty()) return 0;
  // A text that FromString rejects with an Exception gives 0, as a blank text does.
  try {
    return static_cast<double>(TxfTools().FromString(t, 10, false).Value);
  } catch (const Exception&) {
    return 0;
  }
}
// A net price of the goods item at a further price level, and its gross at the line's rate.
template <bool ZBrutto>
double CenaTowaru(TW& w, const char* kolumna) {
  // The column name becomes part of the SQL text. Here it is only ever a fixed column name from
  // kNazwy.
  std::string sql = std::string("select ") + kolumna + " as Cena from Towar where TowId = ?";
  double c = Zapytanie(w, sql.c_str(), {TowId(w)}, "Cena");
  // The gross comes from the unrounded price, before rounding. A goods item without a row gives 0
  // for both variants.
  return ZBrutto ? Brutto(w, c) : R2(c);
}

using C = TDmORXPozycjeDok;

// The position's percentage discount as the customer-discount modifier gives it, times 100.
double RbProc(TW& w, int, bool) {
  // The stored percentage is passed through the modifier, then multiplied by 100 and rounded to 2
  // places.
  TORXRabatKontrahenta r(true, false);
  r.SetWartosc(Poz(w)->GetRabatProcentowy());
  return R2(r.GetWartosc() * 100.0L);
}
// The discount from the value at retail prices to the value at the position's own, in percent.
template <bool ZBrutto>
double RabatCalkowity(TW& w, int, bool) {
  // Both values are unrounded and in the document direction. ObliczRabat gets the retail value
  // first and the own value second.
  TWartosc det = Wartosc(w, C::wkcSprz), wlasna = Wartosc(w, C::wkcZak);
  TORXRabatKontrahenta r(true, false);
  r.ObliczRabat(static_cast<double>(ZBrutto ? det.brutto() : det.netto),
                static_cast<double>(ZBrutto ? wlasna.brutto() : wlasna.netto));
  // Unlike RbProc, this percentage is not rounded.
  return 100.0 * r.GetWartosc();
}

// The lowest sale price of a kind, net or gross at the line's rate.
template <int Rodzaj, bool ZBrutto>
double NajnizszaCena(TW& w, int, bool) {
  // Kinds as kNazwy uses them: 1 for DET, 2 for HURT, 3 for NOC, 4 for DOD. The position's rate is
  // passed for the gross variants.
  return w.GetModul()->GetNajnizszaCena(Rodzaj, ZBrutto, Poz(w)->GetStawka());
}

// The beverage fees of the line.
double OplataCukrowa(TW& w, int, bool) {
  // The module's fee flag is passed through unchanged.
  return TORXOplataCukrowa::ObliczOplateCukrowaDlaPozycji(Poz(w), w.GetModul()->FFlagaOplatyCukrowej);
}
double OplataAlkoholowa(TW& w, int, bool) { return TORXOplataCukrowa::ObliczOplateOdMalpekDlaPozycji(Poz(w)); }
template <int N>
double OplataSzczegolowa(TW& w, int, bool) {
  // Starts at zero, so a slot the calculation leaves unset reads 0. N picks slot N - 1; kNazwy
  // uses N from 2 to 8.
  double o[8] = {};
  TORXOplataCukrowa::ObliczSzczegoloweOplatyDlaPozycji(Poz(w), o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7],
                                                      w.GetModul()->FFlagaOplatyCukrowej);
  return o[N - 1];
}
// Evaluates another name in the same context k and converts it at the inverse of FKurs, so
// WALOPLATACUKROWA is OPLATACUKROWA converted this way.
double WalOplata(TW& w, int k, const char* nazwa) {
  return KwotaWgKursuOdwrotnego(w.GetModul()->FKurs, w.GetWartoscZmiennej(nazwa, k, false));
}

// Each entry holds the name, the rights class it needs and its reader. Readers ignore the int and
// bool except the WAL fee readers, which pass k on; CENAWAL and NETTOWAL always give 0.
const TNazwaKwoty kNazwy[] = {
    {"KURS", bezPraw, [](TW& w, int, bool) { return w.GetModul()->FKurs; }},
    {"JAKZMSTAN", bezPraw,
     [](TW& w, int, bool) {
       // Position types 1, 2 and 3 give 1, type 4 gives -1, type 7 gives 2, and any other type
       // gives 0.
       switch (Poz(w)->GetTypPozycji()) {
         case 1: case 2: case 3: return 1.0;
         case 4: return -1.0;
         case 7: return 2.0;
         default: return 0.0;
       }
     }},
    {"ILOSC", bezPraw, [](TW& w, int, bool) { return WKierunku(w, Poz(w)->GetIloscEfektywna()); }},
    {"ILOSCPLUS", bezPraw, [](TW& w, int, bool) { return Poz(w)->GetIloscPlus(); }},
    {"ILOSCMINUS", bezPraw, [](TW& w, int, bool) { return Poz(w)->GetIloscMinus(); }},
    {"CZYILOSCRZECZYWISTA", bezPraw,
     [](TW& w, int, bool) { return Poz(w)->GetWpisanoIloscRzeczywista() ? 1.0 : 0.0; }},
    {"ILOSCRZECZYWISTA", bezPraw, [](TW& w, int, bool) { return Poz(w)->GetIloscRzeczywista(); }},
    {"MINLOGISTYCZNE", bezPraw, MinLogistyczne},
    {"STAN", prawoStanow,
     [](TW& w, int, bool) {
       // Runs one query each time it is evaluated and adds StanMag over all Istw rows of the item.
       return Zapytanie(w, "select sum(StanMag) as Stan from Istw where TowId = ?", {TowId(w)}, "Stan");
     }},
    // The warehouse's stocks are read once and searched for each position.
    {"STANMAG", prawoStanow,
     [](TW& w, int, bool) { return w.GetStanMagazynowy(TowId(w), w.GetModul()->FDokument->GetMagId()); }},
    {"GRAMATURA", bezPraw, [](TW& w, int, bool) { return static_cast<double>(w.GetModul()->GetGramatura(TowId(w))); }},
    {"CENANEW", prawaMagazynowe, [](TW& w, int, bool) { return CenaTowaru<false>(w, "CenaEw"); }},
    {"CENABEW", prawaMagazynowe, [](TW& w, int, bool) { return CenaTowaru<true>(w, "CenaEw"); }},
    {"CENAN", prawaKwot, [](TW& w, int, bool) { return R2(Poz(w)->GetCenaPoRabacie()); }},
    {"CENAB", prawaKwot, [](TW& w, int, bool) { return Brutto(w, Poz(w)->GetCenaPoRabacie()); }},
    {"CENANBEZRB", bezPraw, [](TW& w, int, bool) { return R2(Poz(w)->GetCenaPrzedRabatem()); }},
    {"CENABBEZRB", bezPraw, [](TW& w, int, bool) { return Brutto(w, Poz(w)->GetCenaPrzedRabatem()); }},
    {"CENANDET", bezPraw, [](TW& w, int, bool) { return R2(Poz(w)->GetCenaDet()); }},
    {"CENABDET", bezPraw, [](TW& w, int, bool) { return Brutto(w, Poz(w)->GetCenaDet()); }},
    {"CENANREGDET", bezPraw, [](TW& w, int, bool) { return R2(GetCenaDetRegularna(Poz(w))); }},
    {"CENABREGDET", bezPraw, [](TW& w, int, bool) { return Brutto(w, GetCenaDetRegularna(Poz(w))); }},
    {"CENANMAG", prawaMagazynowe, [](TW& w, int, bool) { return R2(Poz(w)->GetCenaMag()); }},
    {"CENABMAG", prawaMagazynowe, [](TW& w, int, bool) { return Brutto(w, Poz(w)->GetCenaMag()); }},
    {"CENANDOM", bezPraw, [](TW& w, int, bool) { return R2(Poz(w)->GetCenaDomyslna()); }},
    {"CENABDOM", bezPraw, [](TW& w, int, bool) { return Brutto(w, Poz(w)->GetCenaDomyslna()); }},
    {"CENAWAL", bezPraw, [](TW&, int, bool) { return 0.0; }},
    {"CENANHURT", bezPraw, [](TW& w, int, bool) { return CenaTowaru<false>(w, "CenaHurt"); }},
    {"CENABHURT", bezPraw, [](TW& w, int, bool) { return CenaTowaru<true>(w, "CenaHurt"); }},
    {"CENANDOD", bezPraw, [](TW& w, int, bool) { return CenaTowaru<false>(w, "CenaDod"); }},
    {"CENABDOD", bezPraw, [](TW& w, int, bool) { return CenaTowaru<true>(w, "CenaDod"); }},
    {"CENANNOC", bezPraw, [](TW& w, int, bool) { return CenaTowaru<false>(w, "CenaNoc"); }},
    {"CENABNOC", bezPraw, [](TW& w, int, bool) { return CenaTowaru<true>(w, "CenaNoc"); }},
    {"NAJNIZSZACENANDET", bezPraw, NajnizszaCena<1, false>},
    {"NAJNIZSZACENABDET", bezPraw, NajnizszaCena<1, true>},
    {"NAJNIZSZACENANHURT", bezPraw, NajnizszaCena<2, false>},
    {"NAJNIZSZACENABHURT", bezPraw, NajnizszaCena<2, true>},
    {"NAJNIZSZACENANDOD", bezPraw, NajnizszaCena<4, false>},
    {"NAJNIZSZACENABDOD", bezPraw, NajnizszaCena<4, true>},
    {"NAJNIZSZACENANNOC", bezPraw, NajnizszaCena<3, false>},
    {"NAJNIZSZACENABNOC", bezPraw, NajnizszaCena<3, true>},
    // values
    {"AKCYZA", bezPraw,
     [](TW& w, int, bool) {
       // Excise is read only when the position has additional data; otherwise it is 0.
       const TDmORXPozycjeDok* p = Poz(w);
       return p->GetCzySaDodatkoweDanePozycji() ? p->GetDodatkoweDanePozycji()->SumaWartosciAkcyzy(false) : 0.0;
     }},
    {"NETTO", prawaKwot, [](TW& w, int, bool) { return ZnakOpakowan(w, Wartosc(w, C::wkcZak).netto); }},
    {"PODATEK", prawaKwot, [](TW& w, int, bool) { return ZnakOpakowan(w, Wartosc(w, C::wkcZak).podatek); }},
    {"BRUTTO", prawaKwot, [](TW& w, int, bool) { return ZnakOpakowan(w, Wartosc(w, C::wkcZak).brutto()); }},
    {"NETTODET", bezPraw, N<C::wkcSprz>},
    {"PODATEKDET", bezPraw, P<C::wkcSprz>},
    {"BRUTTODET", bezPraw, B<C::wkcSprz>},
    {"NETTOMAG", prawaMagazynowe, N<C::wkcMag>},
    {"PODATEKMAG", prawaMagazynowe, P<C::wkcMag>},
    {"BRUTTOMAG", prawaMagazynowe, B<C::wkcMag>},
    {"PODATEKRR", bezPraw,
     [](TW& w, int, bool) {
       // Uses the module's rate FStawkaVat instead of the line's rate. The gross is rounded to 2
       // places before the tax is taken from it: net 100 at rate 800 gives a gross of 108.00 and a
       // tax of 108 * 0.08 / 1.08 = 8.00.
       int s = w.GetModul()->FStawkaVat;
       return R2(PodatekZBrutto(s, R2(NettoDoBrutto(s, Wartosc(w, C::wkcZak).netto))));
     }},
    {"BRUTTORR", bezPraw,
     [](TW& w, int, bool) { return R2(NettoDoBrutto(w.GetModul()->FStawkaVat, Wartosc(w, C::wkcZak).netto)); }},
    {"NETTOWAL", bezPraw, [](TW&, int, bool) { return 0.0; }},
    {"RBPROC", bezPraw, RbProc},
    {"RBCALKOWITYN", bezPraw,
     [](TW& w, int, bool) { return static_cast<double>(Wartosc(w, C::wkcSprz).netto - Wartosc(w, C::wkcZak).netto); }},
    {"RBCALKOWITYB", bezPraw,
     [](TW& w, int, bool) {
       return static_cast<double>(Wartosc(w, C::wkcSprz).brutto() - Wartosc(w, C::wkcZak).brutto());
     }},
    {"RBCALKOWITYPROCN", bezPraw, RabatCalkowity<false>},
    {"RBCALKOWITYPROCB", bezPraw, RabatCalkowity<true>},
    {"NETTOPLUS", prawaKwot, N<C::wkcPlusZak>},
    {"PODATEKPLUS", prawaKwot, P<C::wkcPlusZak>},
    {"BRUTTOPLUS", prawaKwot, B<C::wkcPlusZak>},
    {"NETTODETPLUS", bezPraw, N<C::wkcPlusSprz>},
    {"PODATEKDETPLUS", bezPraw, P<C::wkcPlusSprz>},
    {"BRUTTODETPLUS", bezPraw, B<C::wkcPlusSprz>},
    {"NETTOMAGPLUS", prawaMagazynowe, N<C::wkcPlusMag>},
    {"PODATEKMAGPLUS", prawaMagazynowe, P<C::wkcPlusMag>},
    {"BRUTTOMAGPLUS", prawaMagazynowe, B<C::wkcPlusMag>},
    {"NETTOMINUS", prawaKwot, N<C::wkcMinusZak>},
    {"PODATEKMINUS", prawaKwot, P<C::wkcMinusZak>},
    {"BRUTTOMINUS", prawaKwot, B<C::wkcMinusZak>},
    {"NETTODETMINUS", bezPraw, N<C::wkcMinusSprz>},
    {"PODATEKDETMINUS", bezPraw, P<C::wkcMinusSprz>},
    {"BRUTTODETMINUS", bezPraw, B<C::wkcMinusSprz>},
    {"NETTOMAGMINUS", prawaMagazynowe, N<C::wkcMinusMag>},
    {"PODATEKMAGMINUS", prawaMagazynowe, P<C::wkcMinusMag>},
    {"BRUTTOMAGMINUS", prawaMagazynowe, B<C::wkcMinusMag>},
    {"MARZASPNETTO", bezPraw,
     [](TW& w, int, bool) { return static_cast<double>(Wartosc(w, C::wkcZak).netto - Wartosc(w, C::wkcMag).netto); }},
    {"OPLATACUKROWA", bezPraw, OplataCukrowa},
    {"WALOPLATACUKROWA", bezPraw, [](TW& w, int k, bool) { return WalOplata(w, k, "OPLATACUKROWA"); }},
    {"OPLATAALKOHOLOWA", bezPraw, OplataAlkoholowa},
    {"WALOPLATAALKOHOLOWA", bezPraw, [](TW& w, int k, bool) { return WalOplata(w, k, "OPLATAALKOHOLOWA"); }},
    {"OPLATASTALAGDYPOWYZEJ5GRAM", bezPraw, OplataSzczegolowa<2>},
    {"OPLATAZMIENNAPOWYZEJ5GRAM", bezPraw, OplataSzczegolowa<3>},
    {"OPLATASTALAKOFEINA", bezPraw, OplataSzczegolowa<4>},
    {"OPLATAZMIENNASOK", bezPraw, OplataSzczegolowa<5>},
    {"OPLATAZMIENNAROZTWORWE", bezPraw, OplataSzczegolowa<6>},
    {"REDUKCJAOPLATYZAILOSCGDYPONADLIMIT", bezPraw, OplataSzczegolowa<7>},
    {"OPLATAODMALPEK", bezPraw, OplataSzczegolowa<8>},
};

// The logistics data of the position's goods item.
template <int Rodzaj>
double Logistyka(TW& w, int, bool) {
  // Reads one logistics value of the position's goods item; Rodzaj selects which value.
  return w.GetLogistyka().GetDanaLogistyczna(TowId(w), Rodzaj);
}

// None of these names needs a rights class.
const TNazwaKwoty kNazwyLogistyki[] = {
    {"ILEWCALOSCI", bezPraw, Logistyka<TORXLogistykaTowarow::ileWCalosci>},
    {"WAGABRUTTO", bezPraw, Logistyka<TORXLogistykaTowarow::wagaBrutto>},
    {"WAGA", bezPraw, Logistyka<TORXLogistykaTowarow::waga>},
    {"SZEROKOSC", bezPraw, Logistyka<TORXLogistykaTowarow::szerokosc>},
    {"WYSOKOSC", bezPraw, Logistyka<TORXLogistykaTowarow::wysokosc>},
    {"GLEBOKOSC", bezPraw, Logistyka<TORXLogistykaTowarow::glebokosc>},
};

// "HDR_" and a name: the document-level amount of that name.
double Naglowek(TW& w, const std::string& reszta, int, bool) {
  // Trims the text after "HDR_" and evaluates it as a name in context 6, so "HDR_NETTO" gives
  // whatever NETTO gives there. The incoming context and flag are ignored.
  return w.GetWartoscZmiennej(AnsiString(reszta).Trim(), 6, false);
}

}  // namespace kwotypozycji
}  // namespace

// Checks three sources in order. The first is position text 7 decoded as an amount, used if it is
// positive. The second is position text 63 decoded as prices before a change, whose first price is
// used if positive. Otherwise it falls back to the current retail price. A text 7 that decodes to
// 0 falls through to text 63.
double GetCenaDetRegularna(TDmORXPozycjeDok* pozycje) {
  double k = 0;
  if (TDmORXPozycjeDok::DekodujKwoteZTekstuPoz(k, pozycje->GetTekstyPoz(7)) && k > 0) return k;
  int16_t stawka = 0;
  // Only c1 is read after decoding.
  double c1 = 0, c2 = 0, c3 = 0, c4 = 0;
  if (TDmORXPozycjeDok::DekodujCenySprzedazyPrzedZmiana(pozycje->GetTekstyPoz(63), stawka, c1, c2, c3, c4) && c1 > 0)
    return c1;
  return pozycje->GetCenaDet();
}

// The vector is built once, on the first call, and kept for the life of the program, so every call
// returns the same pointer and size.
TGrupaNazwKwot NazwyKwotPozycji() {
  // The line's own names, those of the original's and the currency lines, the logistics data.
  static const std::vector<TNazwaKwoty> wszystkie = [] {
    // Appending in this order puts the line's own names first and the fuel and batch names last.
    std::vector<TNazwaKwoty> v(std::begin(kwotypozycji::kNazwy), std::end(kwotypozycji::kNazwy));
    TGrupaNazwKwot o = NazwyKwotPozycjiOryginalu();
    v.insert(v.end(), o.nazwy, o.nazwy + o.ilosc);
    v.insert(v.end(), std::begin(kwotypozycji::kNazwyLogistyki), std::end(kwotypozycji::kNazwyLogistyki));
    TGrupaNazwKwot p = NazwyKwotPaliwaIPartii();
    v.insert(v.end(), p.nazwy, p.nazwy + p.ilosc);
    return v;
  }();
  // Names that start with "HDR_" go to Naglowek with the prefix removed.
  return {wszystkie.data(), wszystkie.size(), "HDR_", kwotypozycji::Naglowek};
}
