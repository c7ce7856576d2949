// The named amounts of the current position read from the original's facing line ("ORYG"),
// from the line in the document's currency ("WAL": the line of the currency view of the
// document whose positions print, else the printed line itself) and from the original's line
// in its currency ("ORYGWAL": the original's currency view, else the original's line). A
// currency line is read on the index of the line it belongs to.
#include "platform/brk/NumberTools.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXKierunekDokumentu.h"
#include "platform/suite/ORXModyfikatory.h"
#include "platform/suite/ORXOplataCukrowa.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "print/document/amounts/ORXNazwyKwot.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

namespace {
namespace kwotyoryginalu {

using TW = TORXWyrazeniaWydrukuDok;
using C = TDmORXPozycjeDok;

// The printed line, the original's facing line, the printed line's currency line, and the
// original's currency line.
enum TLinia { drukowana, oryginalu, walutowa, oryginaluWalutowa };
// Which part of a value to return: net, tax, or both added together.
enum TCzesc { netto, podatek, brutto };

// Both currency cases take the currency line at the index of the line it belongs to. Every reader
// in this file prints 0 when this returns null.
TDmORXPozycjeDok* Linia(TW& w, TLinia l) {
  switch (l) {
    case drukowana: return w.GetModul()->GetPozycje();
    case oryginalu: return w.GetPozycjeOryginalu();
    case walutowa: return TDmORXWydrukDok::NaIndeksiePozycji(w.GetModul()->GetPozycjeWalutowe(), w.GetModul()->GetPozycje());
    case oryginaluWalutowa:
      return TDmORXWydrukDok::NaIndeksiePozycji(TDmORXWydrukDok::PozycjeWidoku(w.DokumentOryginalny),
                                                w.GetPozycjeOryginalu());
  }
  // Reached only for a value outside the enum.
  return nullptr;
}
// The document of a line.
TDmORXDokument* Dokument(TW& w, TLinia l) {
  // Printed and currency lines belong to the position's document; the original's lines belong to
  // DokumentOryginalny.
  return l == drukowana || l == walutowa ? w.GetModul()->GetDokumentPozycji() : w.DokumentOryginalny;
}
// A quantity of a line in its own document's direction.
double WKierunku(TW& w, TLinia l, double x) {
  // Without a document the quantity keeps its stored sign.
  TDmORXDokument* d = Dokument(w, l);
  return d ? WKierunkuDokumentu(x, d->GetTypDok()) : x;
}
// A value of a line with the effective quantity `ilosc` in its own document's direction.
long double WKierunku(TW& w, TLinia l, long double x, double ilosc) {
  // Same as the quantity version, but passes the line's effective quantity so the direction
  // function can use it.
  TDmORXDokument* d = Dokument(w, l);
  return d ? WartoscWKierunkuDokumentu(x, ilosc, d->GetTypDok()) : x;
}

// n, t or n + t of a line in a price kind (those of the effective quantity in the line's
// document's direction), negated by the packaging sign when asked; 0
// without the line.
template <TLinia L, C::TORXWKtorejCenie K, TCzesc Cz, bool Znak = false>
double Wartosc(TW& w, int, bool) {
  // With no line for L, every part of the value is 0.
  TDmORXPozycjeDok* p = Linia(w, L);
  if (!p) return 0.0;
  long double n = 0, t = 0;
  p->NettoIPodatek(n, t, K);
  // brutto adds the unrounded net and tax; nothing in this function rounds.
  long double v = Cz == netto ? n : Cz == podatek ? t : n + t;
  // Only kinds ordered up to wkcMag are turned, using the chosen line's own effective quantity and
  // document.
  if (K <= C::wkcMag) v = WKierunku(w, L, v, p->GetIloscEfektywna());
  TDmORXDokument* d = w.GetModul()->FDokument;
  // The packaging sign tests the printed document FDokument. In kNazwy only WALNETTO, WALPODATEK
  // and WALBRUTTO pass Znak.
  if (Znak && d && d->GetTypDok() == 1 && d->GetRodzajObrotuOpakowaniami() == 1) v = -v;
  return static_cast<double>(v);
}

enum TCena { poRabacie, przedRabatem, detaliczna, magazynowa, domyslna };
// A net price of a line rounded to 2 places, or its gross at the line's rate.
template <TLinia L, TCena Cn, bool Brutto>
double Cena(TW& w, int, bool) {
  // A missing line gives 0 for every price kind and for both net and gross.
  TDmORXPozycjeDok* p = Linia(w, L);
  if (!p) return 0.0;
  long double c = Cn == poRabacie ? p->GetCenaPoRabacie() : Cn == detaliczna ? p->GetCenaDet()
                 : Cn == magazynowa ? p->GetCenaMag() : Cn == przedRabatem ? p->GetCenaPrzedRabatem()
                 : p->GetCenaDomyslna();
  if (Brutto) {
    int16_t s = p->GetStawka();
    // Same rate rule as the position names: rate 2300 multiplies the price by 1.23, and a zero or
    // negative rate leaves it as it is.
    c *= 1 + (s > 0 ? s / 10000.0L : 0);
  }
  // Rounds once, after the gross. Net 10.004 at 2300 gives 12.30492, printed as 12.30, while the
  // net prints 10.00.
  return static_cast<double>(TxfTools::Round(c, 2));
}

// Short names used by the kNazwy table.
constexpr TLinia O = oryginalu, P = drukowana, W = walutowa, OW = oryginaluWalutowa;

enum TIlosc { efektywna, plus, minus };
template <TIlosc I>
double Ilosc(TW& w, int, bool) {
  TDmORXPozycjeDok* p = Linia(w, oryginalu);
  if (!p) return 0.0;
  return I == efektywna ? WKierunku(w, oryginalu, p->GetIloscEfektywna()) : I == plus ? p->GetIloscPlus() : p->GetIloscMinus();
}

// The original line's discount and fees (0 without the original).
double RbProcOryg(TW& w, int, bool) {
  // The modifier is built before the null test, but a missing original still gives 0.
  TORXRabatKontrahenta r(true, false);
  TDmORXPozycjeDok* o = Linia(w, oryginalu);
  if (!o) return 0.0;
  r.SetWartosc(o->GetRabatProcentowy());
  // Like RbProc: the stored percentage through the modifier, multiplied by 100 and rounded to 2
  // places.
  return static_cast<double>(TxfTools::Round(r.GetWartosc() * 100.0L, 2));
}
// The module's fee flag is used with the original's line.
double OplataCukrowaOryg(TW& w, int, bool) {
  TDmORXPozycjeDok* o = Linia(w, oryginalu);
  return o ? TORXOplataCukrowa::ObliczOplateCukrowaDlaPozycji(o, w.GetModul()->FFlagaOplatyCukrowej) : 0.0;
}
double OplataAlkoholowaOryg(TW& w, int, bool) {
  TDmORXPozycjeDok* o = Linia(w, oryginalu);
  return o ? TORXOplataCukrowa::ObliczOplateOdMalpekDlaPozycji(o) : 0.0;
}
// Evaluates the ORYG fee name in the same context k and converts it at the inverse of FKurs.
double WalOplataOryg(TW& w, int k, const char* nazwa) {
  return KwotaWgKursuOdwrotnego(w.GetModul()->FKurs, w.GetWartoscZmiennej(nazwa, k, false));
}

// ORYG names read line O, WAL names line W, and ORYGWAL names line OW. WAL and ORYGWAL have only
// prices and the own and retail values; none of the three has magazine, plus or minus values in a
// currency.
const TNazwaKwoty kNazwy[] = {
    {"ORYGILOSC", bezPraw, Ilosc<efektywna>},
    {"ORYGILOSCPLUS", bezPraw, Ilosc<plus>},
    {"ORYGILOSCMINUS", bezPraw, Ilosc<minus>},
    {"ORYGCENAN", prawaKwot, Cena<O, poRabacie, false>},
    {"ORYGCENAB", prawaKwot, Cena<O, poRabacie, true>},
    {"ORYGCENANBEZRB", prawaKwot, Cena<O, przedRabatem, false>},
    {"ORYGCENABBEZRB", prawaKwot, Cena<O, przedRabatem, true>},
    {"ORYGCENANDET", bezPraw, Cena<O, detaliczna, false>},
    {"ORYGCENABDET", bezPraw, Cena<O, detaliczna, true>},
    {"ORYGCENANMAG", prawaMagazynowe, Cena<O, magazynowa, false>},
    {"ORYGCENABMAG", prawaMagazynowe, Cena<O, magazynowa, true>},
    {"ORYGCENANDOM", bezPraw, Cena<O, domyslna, false>},
    {"ORYGCENABDOM", bezPraw, Cena<O, domyslna, true>},
    {"ORYGNETTO", prawaKwot, Wartosc<O, C::wkcZak, netto>},
    {"ORYGPODATEK", prawaKwot, Wartosc<O, C::wkcZak, podatek>},
    {"ORYGBRUTTO", prawaKwot, Wartosc<O, C::wkcZak, brutto>},
    {"ORYGNETTODET", bezPraw, Wartosc<O, C::wkcSprz, netto>},
    {"ORYGPODATEKDET", bezPraw, Wartosc<O, C::wkcSprz, podatek>},
    {"ORYGBRUTTODET", bezPraw, Wartosc<O, C::wkcSprz, brutto>},
    {"ORYGNETTOMAG", prawaMagazynowe, Wartosc<O, C::wkcMag, netto>},
    {"ORYGPODATEKMAG", prawaMagazynowe, Wartosc<O, C::wkcMag, podatek>},
    {"ORYGBRUTTOMAG", prawaMagazynowe, Wartosc<O, C::wkcMag, brutto>},
    {"ORYGRBPROC", bezPraw, RbProcOryg},
    {"ORYGNETTOPLUS", prawaKwot, Wartosc<O, C::wkcPlusZak, netto>},
    {"ORYGPODATEKPLUS", prawaKwot, Wartosc<O, C::wkcPlusZak, podatek>},
    {"ORYGBRUTTOPLUS", prawaKwot, Wartosc<O, C::wkcPlusZak, brutto>},
    {"ORYGNETTODETPLUS", bezPraw, Wartosc<O, C::wkcPlusSprz, netto>},
    {"ORYGPODATEKDETPLUS", bezPraw, Wartosc<O, C::wkcPlusSprz, podatek>},
    {"ORYGBRUTTODETPLUS", bezPraw, Wartosc<O, C::wkcPlusSprz, brutto>},
    {"ORYGNETTOMAGPLUS", prawaMagazynowe, Wartosc<O, C::wkcPlusMag, netto>},
    {"ORYGPODATEKMAGPLUS", prawaMagazynowe, Wartosc<O, C::wkcPlusMag, podatek>},
    {"ORYGBRUTTOMAGPLUS", prawaMagazynowe, Wartosc<O, C::wkcPlusMag, brutto>},
    {"ORYGNETTOMINUS", prawaKwot, Wartosc<O, C::wkcMinusZak, netto>},
    {"ORYGPODATEKMINUS", prawaKwot, Wartosc<O, C::wkcMinusZak, podatek>},
    {"ORYGBRUTTOMINUS", prawaKwot, Wartosc<O, C::wkcMinusZak, brutto>},
    {"ORYGNETTODETMINUS", bezPraw, Wartosc<O, C::wkcMinusSprz, netto>},
    {"ORYGPODATEKDETMINUS", bezPraw, Wartosc<O, C::wkcMinusSprz, podatek>},
    {"ORYGBRUTTODETMINUS", bezPraw, Wartosc<O, C::wkcMinusSprz, brutto>},
    {"ORYGNETTOMAGMINUS", prawaMagazynowe, Wartosc<O, C::wkcMinusMag, netto>},
    {"ORYGPODATEKMAGMINUS", prawaMagazynowe, Wartosc<O, C::wkcMinusMag, podatek>},
    {"ORYGBRUTTOMAGMINUS", prawaMagazynowe, Wartosc<O, C::wkcMinusMag, brutto>},
    {"ORYGOPLATACUKROWA", bezPraw, OplataCukrowaOryg},
    {"ORYGWALOPLATACUKROWA", bezPraw, [](TW& w, int k, bool) { return WalOplataOryg(w, k, "ORYGOPLATACUKROWA"); }},
    {"ORYGOPLATAALKOHOLOWA", bezPraw, OplataAlkoholowaOryg},
    {"ORYGWALOPLATAALKOHOLOWA", bezPraw, [](TW& w, int k, bool) { return WalOplataOryg(w, k, "ORYGOPLATAALKOHOLOWA"); }},
    {"WALCENAN", prawaKwot, Cena<W, poRabacie, false>},
    {"WALCENAB", prawaKwot, Cena<W, poRabacie, true>},
    {"WALCENANBEZRB", bezPraw, Cena<W, przedRabatem, false>},
    {"WALCENABBEZRB", bezPraw, Cena<W, przedRabatem, true>},
    {"WALCENANDET", bezPraw, Cena<W, detaliczna, false>},
    {"WALCENABDET", bezPraw, Cena<W, detaliczna, true>},
    {"WALNETTO", prawaKwot, Wartosc<W, C::wkcZak, netto, true>},
    {"WALPODATEK", prawaKwot, Wartosc<W, C::wkcZak, podatek, true>},
    {"WALBRUTTO", prawaKwot, Wartosc<W, C::wkcZak, brutto, true>},
    {"WALNETTODET", bezPraw, Wartosc<W, C::wkcSprz, netto>},
    {"WALPODATEKDET", bezPraw, Wartosc<W, C::wkcSprz, podatek>},
    {"WALBRUTTODET", bezPraw, Wartosc<W, C::wkcSprz, brutto>},
    {"ORYGWALCENAN", prawaKwot, Cena<OW, poRabacie, false>},
    {"ORYGWALCENAB", prawaKwot, Cena<OW, poRabacie, true>},
    {"ORYGWALCENANBEZRB", prawaKwot, Cena<OW, przedRabatem, false>},
    {"ORYGWALCENABBEZRB", prawaKwot, Cena<OW, przedRabatem, true>},
    {"ORYGWALCENANDET", bezPraw, Cena<OW, detaliczna, false>},
    {"ORYGWALCENABDET", bezPraw, Cena<OW, detaliczna, true>},
    {"ORYGWALNETTO", prawaKwot, Wartosc<OW, C::wkcZak, netto>},
    {"ORYGWALPODATEK", prawaKwot, Wartosc<OW, C::wkcZak, podatek>},
    {"ORYGWALBRUTTO", prawaKwot, Wartosc<OW, C::wkcZak, brutto>},
    {"ORYGWALNETTODET", bezPraw, Wartosc<OW, C::wkcSprz, netto>},
    {"ORYGWALPODATEKDET", bezPraw, Wartosc<OW, C::wkcSprz, podatek>},
    {"ORYGWALBRUTTODET", bezPraw, Wartosc<OW, C::wkcSprz, brutto>},
};

}  // namespace kwotyoryginalu
}  // namespace

// No prefix and no prefix handler; NazwyKwotPozycji adds these names to the position group.
TGrupaNazwKwot NazwyKwotPozycjiOryginalu() {
  using kwotyoryginalu::kNazwy;
  return {kNazwy, std::size(kNazwy), nullptr, nullptr};
}
