// The named amounts of the printout's expressions: the lookup by context kind, the rights
// check that hides amounts, and the names of each group as tables of name -> value.
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/brk/NumberTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/ORXPrintError.h"
#include "print/document/ORXWyrazeniaWydrukuDok.h"

namespace {

using TWyrazenia = TORXWyrazeniaWydrukuDok;

// How a name checks the rights: none, amounts (R) or warehouse amounts (RM).
enum TPrawa { bezPraw, prawaKwot, prawaMagazynowe };

// One named amount: the rights it needs and the function that computes it from the expressions
// object, the context kind and the currency flag.
struct TNazwaKwoty {
  const char* nazwa;
  TPrawa prawa;
  double (*wartosc)(TWyrazenia& w, int kontekst, bool wWalucie);
};

TDmORXDokument* Dok(TWyrazenia& w) { return w.GetModul()->FDokument; }

// A payment-currency amount in the home currency at the rate, and back.
double KwotaWgKursu(double kurs, double kwota) { return static_cast<double>(TxfTools::Round(kwota * kurs, 2)); }
// A rate of 0 gives 0 instead of dividing; e.g. 212.5 at rate 4.25 gives 50.
double KwotaWgKursuOdwrotnego(double kurs, double kwota) {
  return kurs == 0 ? 0 : static_cast<double>(TxfTools::Round(kwota / kurs, 2));
}
// A negative payment-currency id means the document is paid in the home currency.
bool PlatnoscWWalucie(TWyrazenia& w) { return Dok(w)->GetWalIdPlatnosci() >= 0; }

// Negated for a packaging sale whose turnover kind is 1.
double ZnakOpakowan(TWyrazenia& w, double v) {
  TDmORXDokument* d = Dok(w);
  // E.g. a net of 100 on kind 1 with packaging turnover kind 1 reads -100.
  return d->GetTypDok() == 1 && d->GetRodzajObrotuOpakowaniami() == 1 ? -v : v;
}
// Negated for a cash document of payment kind 1 (and, when `bank`, a bank document of kind 1).
double ZnakKasy(TWyrazenia& w, double v, bool bank) {
  TDmORXDokument* d = Dok(w);
  // Cash kind 15 with payment kind 1 negates both DOZAPLATY and ZAPLACONO; bank kind 122 with bank
  // payment kind 1 negates only ZAPLACONO, which passes bank true.
  bool minus = (d->GetTypDok() == 15 && d->GetRodzajPlatnosci() == 1) ||
               (bank && d->GetTypDok() == 122 && d->GetRodzajPlatnosciBank() == 1);
  return minus ? -v : v;
}

// The home-currency value of a payment amount: converted from the currency when the document
// is paid in one and the home currency is asked for.
template <double (*Wlasna)(TWyrazenia&)>
double WDomowej(TWyrazenia& w, int kontekst, bool wWalucie, const char* nazwa) {
  // For a currency-paid document asked in the home currency, the name is looked up again with
  // wWalucie true, which returns the document's own amount, then multiplied by FKurs and rounded
  // to 2 places; e.g. 50 at 4.25 gives 212.5.
  if (!wWalucie && PlatnoscWWalucie(w))
    return KwotaWgKursu(w.GetModul()->FKurs, w.GetWartoscZmiennej(nazwa, kontekst, true));
  // A failed rights check only clears KwotyDozwolone; the amount is still returned.
  if (!w.CzyPokazacKwoty(false)) w.KwotyDozwolone = false;
  return Wlasna(w);
}
// The currency value of a payment amount.
double WWalucie(TWyrazenia& w, int kontekst, const char* nazwa) {
  // For a home-currency document, the home amount is divided by FKurs; otherwise the document's
  // own amount is the currency amount.
  if (!PlatnoscWWalucie(w))
    return KwotaWgKursuOdwrotnego(w.GetModul()->FKurs, w.GetWartoscZmiennej(nazwa, kontekst, false));
  return w.GetWartoscZmiennej(nazwa, kontekst, true);
}

double DoZaplaty(TWyrazenia& w) { return ZnakKasy(w, Dok(w)->GetDoZaplaty(), false); }
double Zaplacono(TWyrazenia& w) { return ZnakKasy(w, Dok(w)->GetZaplacono(), true); }

// Document-level names, served for context kinds 6, 7 and 8 through kGrupy.
const TNazwaKwoty kNazwyDokumentu[] = {
    {"NETTO", prawaKwot, [](TWyrazenia& w, int, bool) { return ZnakOpakowan(w, Dok(w)->GetNetto()); }},
    {"PODATEK", prawaKwot, [](TWyrazenia& w, int, bool) { return ZnakOpakowan(w, Dok(w)->GetPodatek()); }},
    {"BRUTTO", prawaKwot,
     [](TWyrazenia& w, int, bool) { return ZnakOpakowan(w, Dok(w)->GetNetto() + Dok(w)->GetPodatek()); }},
    {"DOZAPLATY", bezPraw,
     [](TWyrazenia& w, int k, bool wal) { return WDomowej<DoZaplaty>(w, k, wal, "DOZAPLATY"); }},
    {"WALDOZAPLATY", bezPraw, [](TWyrazenia& w, int k, bool) { return WWalucie(w, k, "DOZAPLATY"); }},
    {"ZAPLACONO", bezPraw,
     [](TWyrazenia& w, int k, bool wal) { return WDomowej<Zaplacono>(w, k, wal, "ZAPLACONO"); }},
    {"WALZAPLACONO", bezPraw, [](TWyrazenia& w, int k, bool) { return WWalucie(w, k, "ZAPLACONO"); }},
    {"KURS", bezPraw, [](TWyrazenia& w, int, bool) { return w.GetModul()->FKurs; }},
    {"WART_EU", bezPraw,
     [](TWyrazenia& w, int, bool) {
       TDmORXDokument* drugi = w.GetModul()->FDokumentZbiorczy;
       // Without FDokumentZbiorczy the value is 0.
       return drugi ? drugi->GetNetto() : 0.0;
     }},
    {"RBPROC", bezPraw,
     [](TWyrazenia& w, int, bool) {
       // The discount is held as a fraction; e.g. 0.125 reads 12.5.
       return static_cast<double>(TxfTools::Round(Dok(w)->GetRabatProcentowy() * 100.0L, 2));
     }},
    {"PARAM1", bezPraw, [](TWyrazenia& w, int, bool) { return static_cast<double>(Dok(w)->GetParam1()); }},
    {"STATUSREKLAMACJI", bezPraw,
     [](TWyrazenia& w, int, bool) { return static_cast<double>(static_cast<unsigned>(Dok(w)->GetStatusReklamacji())); }},
};

// The current position of the printout and the gross of a net price at its VAT rate.
TDmORXPozycjeDok* Poz(TWyrazenia& w) { return w.GetModul()->GetPozycje(); }
double R2(long double x) { return static_cast<double>(TxfTools::Round(x, 2)); }
double Brutto(TWyrazenia& w, double netto) {
  int16_t s = Poz(w)->GetStawka();
  // s / 10000 is the rate as a fraction, and a rate of 0 or below adds nothing; e.g. s 2300 turns
  // a net 10.00 into 12.30.
  return R2(netto * (1.0L + (s > 0 ? s / 10000.0L : 0)));
}

const TNazwaKwoty kNazwyPozycji[] = {
    {"KURS", bezPraw, [](TWyrazenia& w, int, bool) { return w.GetModul()->FKurs; }},
    {"JAKZMSTAN", bezPraw,
     [](TWyrazenia& w, int, bool) {
       // The position kind maps to a stock-change sign: kinds 1 to 3 give 1, 4 gives -1, 7 gives
       // 2, and any other gives 0.
       switch (Poz(w)->GetTypPozycji()) {
         case 1: case 2: case 3: return 1.0;
         case 4: return -1.0;
         case 7: return 2.0;
         default: return 0.0;
       }
     }},
    {"ILOSC", bezPraw, [](TWyrazenia& w, int, bool) { return Poz(w)->GetIloscEfektywna(); }},
    {"ILOSCPLUS", bezPraw, [](TWyrazenia& w, int, bool) { return Poz(w)->GetIloscPlus(); }},
    {"ILOSCMINUS", bezPraw, [](TWyrazenia& w, int, bool) { return Poz(w)->GetIloscMinus(); }},
    {"CENAN", prawaKwot, [](TWyrazenia& w, int, bool) { return R2(Poz(w)->GetCenaPoRabacie()); }},
    {"CENAB", prawaKwot, [](TWyrazenia& w, int, bool) { return Brutto(w, Poz(w)->GetCenaPoRabacie()); }},
    {"CENANDET", bezPraw, [](TWyrazenia& w, int, bool) { return R2(Poz(w)->GetCenaDet()); }},
    {"CENABDET", bezPraw, [](TWyrazenia& w, int, bool) { return Brutto(w, Poz(w)->GetCenaDet()); }},
    {"CENANMAG", prawaMagazynowe, [](TWyrazenia& w, int, bool) { return R2(Poz(w)->GetCenaMag()); }},
    {"CENABMAG", prawaMagazynowe, [](TWyrazenia& w, int, bool) { return Brutto(w, Poz(w)->GetCenaMag()); }},
    {"CENAWAL", bezPraw, [](TWyrazenia&, int, bool) { return 0.0; }},
};

// A group of names and the context kinds it serves.
struct TGrupaNazw {
  // A fixed row of seven kinds; a group serving fewer kinds is padded with -1.
  int konteksty[7];
  const TNazwaKwoty* nazwy;
  size_t ilosc;
};

// GetWartoscZmiennej searches these in order, and the first group that serves the context is the
// only one searched.
const TGrupaNazw kGrupy[] = {
    {{6, 7, 8, -1, -1, -1, -1}, kNazwyDokumentu, std::size(kNazwyDokumentu)},
    {{11, 12, 10, 21, 22, 27, 28}, kNazwyPozycji, std::size(kNazwyPozycji)},
};

// Rights that let the user see the amounts of a document kind: own document / shop copy.
struct TPrawaRodzaju {
  std::initializer_list<int> rodzaje;
  int prawo, prawoKopii;
  // What still lets the amounts through when the user lacks the right: nothing (sam), or the named
  // condition.
  enum TWarunek { sam, lubNieMagazynowa, lubNieMagazynowaIPoziom, lubPoziomCennika, lubCennikNie5, lubNieRozlicza,
                  lubNieMagazynowaIRodzajMW } warunek;
};

// A kind is decided by the first entry listing it; a kind in no entry shows its amounts.
const TPrawaRodzaju kPrawaRodzajow[] = {
    {{2, 3, 4, 26, 27, 30, 81, 82, 85, 87, 116, 127, 143}, 233, 330, TPrawaRodzaju::sam},
    {{5, 8, 24, 33, 34, 36, 37, 40, 44}, 234, 332, TPrawaRodzaju::lubNieMagazynowa},
    {{6, 7, 80, 117}, 234, 332, TPrawaRodzaju::lubNieMagazynowaIPoziom},
    {{9, 10, 11, 100}, 235, 334, TPrawaRodzaju::sam},
    {{14}, 235, 334, TPrawaRodzaju::lubPoziomCennika},
    {{16, 18, 23, 25, 78, 88}, 235, 334, TPrawaRodzaju::lubNieMagazynowaIPoziom},
    {{20}, 355, 356, TPrawaRodzaju::sam},
    {{43}, 236, 338, TPrawaRodzaju::sam},
    {{47}, 231, 326, TPrawaRodzaju::lubCennikNie5},
    {{49}, 232, 328, TPrawaRodzaju::lubNieMagazynowa},
    {{50, 138}, 231, 326, TPrawaRodzaju::sam},
    {{51, 121}, 236, 338, TPrawaRodzaju::lubNieRozlicza},
    {{55}, 353, 354, TPrawaRodzaju::sam},
    {{61}, 360, 360, TPrawaRodzaju::sam},
    {{63}, 365, 365, TPrawaRodzaju::lubNieMagazynowaIRodzajMW},
    {{86, 128}, 376, 376, TPrawaRodzaju::sam},
};

}  // namespace

bool TORXWyrazeniaWydrukuDok::CzyPokazacKwoty(bool magazynowa) {
  TDmORXDokument* d = modul_->FDokument;
  // Without a document the amounts are shown.
  if (!d) return true;
  int k = d->GetTypDok();
  bool kopia = d->GetKopiaZeSklepu();
  TORXBazaDanych* baza = modul_->GetWykazy()->GetBazaDanych();
  std::unique_ptr<TORXUprawnienia> prawa = baza->GetUprawnienia();
  // A shop copy checks the shop right, and an own document checks its own right.
  auto ma = [&](int wlasne, int sklepu) { return prawa->Contains(kopia ? sklepu : wlasne); };
  // Kind 1 is decided by its packaging turnover kind before the table: 0, 1, or anything else.
  if (k == 1) {
    switch (d->GetRodzajObrotuOpakowaniami()) {
      case 0: return ma(233, 330);
      case 1: return ma(234, 332);
      default: return ma(235, 334);
    }
  }
  // On a database of kind 5, local documents of kinds 85, 116 and 2 use their own rights, ahead of
  // the table.
  if (!kopia && baza->GetRodzajBazy() == 5) {
    if (k == 85 || k == 116) return ma(382, 382);
    if (k == 2) return ma(370, 370);
  }
  // True when the price level is neither 5 nor 6.
  auto poziomCen = [&] { return d->GetPoziomCen() != 5 && d->GetPoziomCen() != 6; };
  for (const TPrawaRodzaju& p : kPrawaRodzajow) {
    bool jest = false;
    for (int r : p.rodzaje) jest = jest || r == k;
    if (!jest) continue;
    bool r = ma(p.prawo, p.prawoKopii);
    switch (p.warunek) {
      case TPrawaRodzaju::sam: return r;
      case TPrawaRodzaju::lubNieMagazynowa: return r || !magazynowa;
      case TPrawaRodzaju::lubNieMagazynowaIPoziom: return r || (!magazynowa && poziomCen());
      // Without FCennik, only the right decides.
      case TPrawaRodzaju::lubPoziomCennika: return r || (modul_->FCennik && modul_->FPoziomCennika != 5);
      case TPrawaRodzaju::lubCennikNie5: return r || modul_->FPoziomCennika != 5;
      case TPrawaRodzaju::lubNieRozlicza: return r || !RozliczaDokumentTowarowy;
      case TPrawaRodzaju::lubNieMagazynowaIRodzajMW: return r || (!magazynowa && d->GetRodzajMW() != 1);
    }
  }
  // Reached only for a kind listed in no entry.
  return true;
}

double TORXWyrazeniaWydrukuDok::GetWartoscZmiennej(const AnsiString& nazwa, int kontekst, bool wWalucie) {
  // Names are matched trimmed and upper-cased; e.g. " netto " matches NETTO.
  std::string n = nazwa.UpperCase().Trim().str();
  if (TDmORXDokument* d = modul_->FDokument) {
    int k = d->GetTypDok();
    // These kinds always take the currency path, whatever the caller passed.
    if (k == 51 || k == 121 || k == 43 || k == 15) wWalucie = true;
  }
  for (const TGrupaNazw& g : kGrupy) {
    bool sluzy = false;
    for (int k : g.konteksty) sluzy = sluzy || k == kontekst;
    if (!sluzy) continue;
    for (size_t i = 0; i < g.ilosc; ++i) {
      const TNazwaKwoty& nk = g.nazwy[i];
      if (n != nk.nazwa) continue;
      // A failed rights check only clears KwotyDozwolone; the value is still computed and
      // returned.
      if (nk.prawa != bezPraw && !CzyPokazacKwoty(nk.prawa == prawaMagazynowe)) KwotyDozwolone = false;
      return nk.wartosc(*this, kontekst, wWalucie);
    }
    // A name missing from the first group that serves the context is not searched for in later
    // groups.
    break;
  }
  // An unknown name, or a context that no group serves, raises error 4009 with the name as given.
  throw EORXPrintError(4009, nazwa);
}
