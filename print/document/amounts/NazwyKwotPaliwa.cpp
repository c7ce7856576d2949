// The position-level names of fuel documents (a delivery into a tank chamber, kind 91, with
// its normative and above-normative difference; a tank or hose state, kind 92) and of the
// batch a batch line prints; and the decoding of the current position's fuel data.
#include "platform/brk/NumberTools.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXWartosci.h"
#include "print/document/amounts/ORXNazwyKwot.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

// Decodes the current position's delivery text into the single member FDostawaPaliwa on every
// call. The result always shows the position being printed, and each call overwrites what an
// earlier pointer shows.
TORXDostawaPaliwa* TDmORXWydrukDok::GetDostawaPaliwa() {
  FDostawaPaliwa.Dekoduj(GetPozycje()->GetTekstyPoz(kTekstDostawyPaliwa));
  return &FDostawaPaliwa;
}

// Same pattern for the tank or hose state: the position text is decoded again into FStanZbiornika
// on each call.
TORXStanZbiornikaLubWeza* TDmORXWydrukDok::GetStanZbiornika() {
  FStanZbiornika.Dekoduj(GetPozycje()->GetTekstyPoz(kTekstStanuZbiornika));
  return &FStanZbiornika;
}

namespace {
namespace kwotypaliwa {

using TW = TORXWyrazeniaWydrukuDok;

// Every call decodes the position text again, so a name that reads several fields decodes it once
// per field.
const TORXDostawaPaliwa& D(TW& w) { return *w.GetDostawaPaliwa(); }
const TORXStanZbiornikaLubWeza& Z(TW& w) { return *w.GetStanZbiornika(); }
// Tests the module's document kind, not the kind of the position's document.
bool Dostawa(TW& w) { return w.GetModul()->FTypDok == 91; }
bool DokumentPaliwowy(TW& w) { return w.GetModul()->FTypDok == 91 || w.GetModul()->FTypDok == 92; }

// The delivery's difference against its norm (a thousandth of the delivered quantity at 15
// degrees): the part within the norm and the part above it, which add up to the difference.
struct TRoznica {
  // wNormie is the part of the difference up to the norm and ponad is the rest; both carry the
  // difference's sign.
  double wNormie, ponad;
};
TRoznica Roznica(TW& w) {
  const TORXDostawaPaliwa& d = D(w);
  // Example: 10000 delivered at 15 degrees gives a norm of 10.
  double norma = d.Ilosc15 / 1000.0;
  // The quantity after less the quantity before, less the delivered quantity, with the fuel sold
  // during the delivery added back.
  double roznica = static_cast<double>(d.Ilosc15Po - d.Ilosc15Przed - d.Ilosc15 + d.SprzedanoWTrakcie);
  // The norm takes the difference's sign, so one pair of comparisons serves both a shortage and a
  // surplus.
  if (roznica < 0) norma = -norma;
  bool wNormie = (roznica > 0 && roznica < norma) || (roznica < 0 && roznica > norma);
  // Example: norm 10 and difference -15 turn the norm into -10. Since -15 is not above -10, the
  // result is {-10, -5}, while a difference of -6 gives {-6, 0}. A difference exactly equal to the
  // norm counts as outside it and gives {norm, 0}.
  return wNormie ? TRoznica{roznica, 0} : TRoznica{norma, roznica - norma};
}

// A batch value of the batch line; 0 on any other line.
const TORXPartiaLinii* Partia(TW& w) { return w.LiniaPartii ? w.PartiaLinii : nullptr; }
// Quantities are rounded to 3 places; R2 rounds prices to 2.
double Ilosc3(double v) { return static_cast<double>(TxfTools::Round(v, 3)); }
double R2(long double v) { return static_cast<double>(TxfTools::Round(v, 2)); }

// Names without a fourth member read one decoded structure whatever the document kind. Names with
// DokumentPaliwowy have a lambda that picks the delivery on kind 91 and the tank state otherwise.
// The PRT names give 0 on any line but a batch line.
const TNazwaKwoty kNazwy[] = {
    {"KOMORA", bezPraw, [](TW& w, int, bool) { return static_cast<double>(D(w).NrKomory); }},
    {"STANKOMORY", bezPraw, [](TW& w, int, bool) { return D(w).StanKomory ? 1.0 : 0.0; }},
    {"ILOSCPALIWA", bezPraw,
     [](TW& w, int, bool) { return static_cast<double>(Dostawa(w) ? D(w).Ilosc : Z(w).IloscPaliwa); }, DokumentPaliwowy},
    {"ILOSCPALIWA15", bezPraw,
     [](TW& w, int, bool) { return static_cast<double>(Dostawa(w) ? D(w).Ilosc15 : Z(w).IloscPaliwa15); }, DokumentPaliwowy},
    {"CIEZAR", bezPraw, [](TW& w, int, bool) { return static_cast<double>(D(w).Ciezar); }},
    {"GESTOSC15", bezPraw, [](TW& w, int, bool) { return static_cast<double>(D(w).Gestosc15); }},
    {"TEMPPALIWA", bezPraw, [](TW& w, int, bool) { return Dostawa(w) ? D(w).Temperatura : Z(w).Temperatura; },
     DokumentPaliwowy},
    {"DONAPELNIENIA", bezPraw,
     [](TW& w, int, bool) { return static_cast<double>(Dostawa(w) ? D(w).DoNapelnienia : Z(w).DoNapelnienia); },
     DokumentPaliwowy},
    {"POZOSTALOWKOMORZE", bezPraw, [](TW& w, int, bool) { return static_cast<double>(D(w).PozostaloWKomorze); }},
    {"ILOSCPALIWAPRZED", bezPraw, [](TW& w, int, bool) { return static_cast<double>(D(w).IloscPrzed); }},
    {"ILOSCPALIWA15PRZED", bezPraw, [](TW& w, int, bool) { return static_cast<double>(D(w).Ilosc15Przed); }},
    {"TEMPPALIWAPRZED", bezPraw, [](TW& w, int, bool) { return D(w).TemperaturaPrzed; }},
    {"ILOSCPALIWAPO", bezPraw, [](TW& w, int, bool) { return static_cast<double>(D(w).IloscPo); }},
    {"ILOSCPALIWA15PO", bezPraw, [](TW& w, int, bool) { return static_cast<double>(D(w).Ilosc15Po); }},
    {"TEMPPALIWAPO", bezPraw, [](TW& w, int, bool) { return D(w).TemperaturaPo; }},
    {"TYPWPROWDANYCH", bezPraw, [](TW& w, int, bool) { return D(w).TypWprowadzania != 0 ? 1.0 : 0.0; }},
    {"PALIWOSPWTRAKCIEDOST", bezPraw, [](TW& w, int, bool) { return static_cast<double>(D(w).SprzedanoWTrakcie); }},
    {"PALIWOSPWTRAKCIEDOST15", bezPraw, [](TW& w, int, bool) { return static_cast<double>(D(w).SprzedanoWTrakcie); }},
    {"ILOSCNORMATYWNA", bezPraw, [](TW& w, int, bool) { return Roznica(w).wNormie; }},
    {"ILOSCPONADNORMATYWNA", bezPraw, [](TW& w, int, bool) { return Roznica(w).ponad; }},
    {"ILOSCPALIWATOTAL", bezPraw, [](TW& w, int, bool) { return static_cast<double>(Z(w).PaliwoTotal); }},
    {"KOREKTAPALIWATOTAL", bezPraw, [](TW& w, int, bool) { return static_cast<double>(Z(w).KorektaPaliwaTotal); }},
    {"POZIOMPALIWA", bezPraw, [](TW& w, int, bool) { return static_cast<double>(Z(w).PoziomPaliwa); }},
    {"POZIOMWODY", bezPraw, [](TW& w, int, bool) { return static_cast<double>(Z(w).PoziomWody); }},
    {"ILOSCWODY", bezPraw, [](TW& w, int, bool) { return static_cast<double>(Z(w).IloscWody); }},
    {"PRTILOSC", bezPraw, [](TW& w, int, bool) { return Partia(w) ? Ilosc3(Partia(w)->Ilosc) : 0; }},
    {"PRTSTPOCZ", bezPraw, [](TW& w, int, bool) { return Partia(w) ? Ilosc3(Partia(w)->StanPocz) : 0; }},
    {"PRTSTKONC", bezPraw, [](TW& w, int, bool) { return Partia(w) ? Ilosc3(Partia(w)->StanKonc) : 0; }},
    {"PRTCENANZAK", prawaMagazynowe, [](TW& w, int, bool) { return Partia(w) ? R2(Partia(w)->CenaZak) : 0; }},
    {"PRTCENABZAK", prawaMagazynowe,
     [](TW& w, int, bool) {
       // The gross uses the rate of the current position, not of the batch. It is taken from the
       // unrounded purchase price and rounded to 2 places afterwards.
       return Partia(w) ? R2(NettoDoBrutto(w.GetModul()->GetPozycje()->GetStawka(), Partia(w)->CenaZak)) : 0;
     }},
    {"PRTDOSTARCZONO", bezPraw, [](TW& w, int, bool) { return Partia(w) ? Ilosc3(Partia(w)->Dostarczono) : 0; }},
    {"PRTPOZOSTALO", bezPraw, [](TW& w, int, bool) { return Partia(w) ? Ilosc3(Partia(w)->Pozostalo) : 0; }},
};

}  // namespace kwotypaliwa
}  // namespace

// The group has no prefix and no prefix handler; NazwyKwotPozycji appends it to the position
// names.
TGrupaNazwKwot NazwyKwotPaliwaIPartii() {
  using kwotypaliwa::kNazwy;
  return {kNazwy, std::size(kNazwy), nullptr, nullptr};
}
