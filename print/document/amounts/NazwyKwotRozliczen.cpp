// The named amounts of the settlement rows (context kind 20: the current row of the printed
// document's settled documents, sums over the rows chosen for printing, interest and days
// overdue) and of the documents to pay (context kind 25: the current document to pay split
// into liabilities and receivables).
#include <cmath>
#include <memory>

#include "platform/brk/NumberTools.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXKierunekDokumentu.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "print/document/amounts/ORXNazwyKwot.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

// Both dates are cut to whole days before subtracting, so the time of day never counts. Example:
// amount 1000 at 10 from a due date of day 100.7 to a date of day 130.2 gives 30 days, 1000 * 10 /
// 100 * 30 / 365 = 8.219…, rounded to 8.22.
double ObliczOdsetkiOdDokumentu(double kwota, TDateTime termin, TDateTime data, double stopa) {
  double dni = std::trunc(data.Val) - std::trunc(termin.Val);
  // A date on or before the due date gives no interest, not a negative amount.
  if (dni <= 0) return 0;
  return static_cast<double>(TxfTools::Round(static_cast<long double>(kwota) * stopa / 100 * dni / 365, 2));
}

// The list is built on the first call for the printed document's id and kept after that. Every
// settlement name therefore reads and moves the same current row.
TDmORXListaDokumentowRozliczanych* TORXWyrazeniaWydrukuDok::GetListaRozliczanych() {
  if (!rozliczane_)
    rozliczane_ = std::make_unique<TDmORXListaDokumentowRozliczanych>(modul_->GetWykazy(), modul_->FDokument->GetId());
  return rozliczane_.get();
}

namespace {
namespace kwotyrozliczen {

using TW = TORXWyrazeniaWydrukuDok;

// Calls `naPozycji` on every position of a document, in their order.
template <class F>
void PrzejdzPozycjeDokumentu(TW& w, TDmORXDokument* d, F naPozycji) {
  // A row without a document has no positions, so the callback is never called.
  if (!d) return;
  TDmORXPozycjeDok& p = *d->GetPozycje();
  for (int i = 0; i < p.GetIloscPozycji(); ++i) {
    // This moves the position set's shared current index, and the loop leaves it on the last
    // position.
    p.SetIndeks(i);
    naPozycji(p);
  }
}

long double R2(long double x) { return TxfTools::Round(x, 2); }

}  // namespace kwotyrozliczen
}  // namespace

// Sums one mode over the rows in WierszeRozliczen, moving the list to each in turn. Modes 0–2 walk
// the positions of the row's document (net value, gross value, quantity). Modes 3–11 add the row's
// plain, warehouse and retail net, tax and gross. Modes 12–13 add the document's amount to pay and
// amount paid, and 14–15 add the additional and auxiliary settlement. Any other mode adds nothing.
double TORXWyrazeniaWydrukuDok::SumaRozliczen(int tryb) {
  TDmORXListaDokumentowRozliczanych* l = GetListaRozliczanych();
  // An empty list gives 0 and leaves its position untouched.
  if (l->GetIlosc() < 1) return 0;
  // The current row is saved so that the per-row names still see it after the loop moves the list.
  int p0 = l->GetPozycja();
  long double suma = 0;
  // The settled lines add up in the printed document's direction.
  const int typDok = modul_->FDokument ? modul_->FDokument->GetTypDok() : 0;
  for (int wiersz : WierszeRozliczen.Values()) {
    l->SetPozycja(wiersz);
    switch (tryb) {
      case 0: case 1: case 2:
        kwotyrozliczen::PrzejdzPozycjeDokumentu(*this, l->GetElement(), [&](TDmORXPozycjeDok& p) {
          // Quantities are added without rounding, unlike the values below.
          if (tryb == 2) {
            suma += WKierunkuDokumentu(p.GetIloscEfektywna(), typDok);
            return;
          }
          long double n = 0, v = 0;
          p.NettoIPodatek(n, v, TDmORXPozycjeDok::wkcZak);
          // Each position's value is rounded to 2 places before it is added, so the sum matches
          // the printed lines. Example: two lines of 0.334 give 0.33 + 0.33 = 0.66, not 0.668
          // rounded to 0.67.
          suma += kwotyrozliczen::R2(WartoscWKierunkuDokumentu(tryb == 0 ? n : n + v, p.GetIloscEfektywna(), typDok));
        });
        break;
      case 3: suma += l->GetNetto(); break;
      // Tax is not kept per row. It is gross minus net, as in modes 7 and 10.
      case 4: suma += l->GetBrutto() - l->GetNetto(); break;
      case 5: suma += l->GetBrutto(); break;
      case 6: suma += l->GetNettoMag(); break;
      case 7: suma += l->GetBruttoMag() - l->GetNettoMag(); break;
      case 8: suma += l->GetBruttoMag(); break;
      case 9: suma += l->GetNettoDet(); break;
      case 10: suma += l->GetBruttoDet() - l->GetNettoDet(); break;
      case 11: suma += l->GetBruttoDet(); break;
      // A row with no document adds nothing in modes 12 and 13.
      case 12: if (TDmORXDokument* d = l->GetElement()) suma += d->GetDoZaplaty(); break;
      case 13: if (TDmORXDokument* d = l->GetElement()) suma += d->GetZaplacono(); break;
      case 14: suma += l->GetDodRozliczenie(); break;
      case 15: suma += l->GetPomRozliczenie(); break;
      default: break;
    }
  }
  // The saved row is restored only when the list had a valid one (0 or above).
  if (p0 >= 0) l->SetPozycja(p0);
  return static_cast<double>(suma);
}

namespace {
namespace kwotyrozliczen {

TDmORXListaDokumentowRozliczanych* L(TW& w) { return w.GetListaRozliczanych(); }

// A payment document paid in the home currency settling a row paid in another: the row's
// amount at the rate of that currency in the printed document's rate table.
double WgWalutyPlatnosci(TW& w, double a) {
  TDmORXWydrukDok* m = w.GetModul();
  TDmORXDokument* d = m->FDokument;
  int typ = d->GetTypDok();
  // A negative currency id counts as the home currency, the same as the home id itself.
  auto domowa = [&](int walId) { return walId < 0 || walId == m->FWalutaDomId; };
  int walWiersza = L(w)->GetWalIdPlatnosci();
  // The conversion applies only to document kinds 51 and 121. The printed document must pay in the
  // home currency while the row pays in another.
  if ((typ == 51 || typ == 121) && domowa(d->GetWalIdPlatnosci()) && !domowa(walWiersza)) {
    TDmORXDokKursy* k = d->GetKursy();
    int z = k->ZnajdzKolejneZnaczenieWaluty(walWiersza);
    // If no rate entry is found for the row's currency, the amount is returned unchanged.
    // Otherwise it is converted, for example 100 at rate 4.5 gives 450.00.
    if (z >= 0) return KwotaWgKursu(k->GetKurs(z), a);
  }
  return a;
}

// Fits SumaRozliczen to the table's value signature with the mode fixed per name; the context and
// currency flag are ignored.
template <int Tryb>
double Suma(TW& w, int, bool) { return w.SumaRozliczen(Tryb); }

TDateTime TerminDokumentu(const TDmORXDokument* d) {
  return TDmORXDokument::UstalDatePlatnosci(d->GetTypDok(), d->GetData(), d->GetDataDod(), d->GetTerminPlatnosci());
}

// Names are matched exactly by GetWartoscZmiennej. The WAL names read ZAPLACONO and DOZAPLATY back
// through that lookup in context 20. This applies the plain name's rights check and
// payment-currency conversion before dividing by the printed document's rate.
const TNazwaKwoty kNazwyRozliczen[] = {
    {"KURS", bezPraw, [](TW& w, int, bool) { return w.GetModul()->FKurs; }},
    {"KOMPENSATAPOZOSTALO", bezPraw, [](TW& w, int, bool) { return w.KompensataPozostalo; }},
    {"ROZLICZENIE", prawaKwot, [](TW& w, int, bool) { return WgWalutyPlatnosci(w, L(w)->GetRozliczenie()); }},
    {"DODROZLICZENIE", prawaKwot, [](TW& w, int, bool) { return L(w)->GetDodRozliczenie(); }},
    {"POMROZLICZENIE", prawaKwot, [](TW& w, int, bool) { return L(w)->GetPomRozliczenie(); }},
    {"ZAPLACONO", prawaKwot, [](TW& w, int, bool) { return WgWalutyPlatnosci(w, L(w)->GetZaplacono()); }},
    {"WALZAPLACONO", bezPraw,
     [](TW& w, int, bool) { return KwotaWgKursuOdwrotnego(w.GetModul()->FKurs, w.GetWartoscZmiennej("ZAPLACONO", 20, false)); }},
    {"ZAPLACONOPODATEK", bezPraw, [](TW& w, int, bool) { return L(w)->GetZaplaconoPodatek(); }},
    {"DOZAPLATY", bezPraw, [](TW& w, int, bool) { return WgWalutyPlatnosci(w, L(w)->GetDoZaplaty()); }},
    {"WALDOZAPLATY", bezPraw,
     [](TW& w, int, bool) { return KwotaWgKursuOdwrotnego(w.GetModul()->FKurs, w.GetWartoscZmiennej("DOZAPLATY", 20, false)); }},
    {"SALDO", bezPraw, [](TW& w, int, bool) { return L(w)->GetSaldo(); }},
    {"NETTO", prawaKwot, [](TW& w, int, bool) { return L(w)->GetNetto(); }},
    {"PODATEK", prawaKwot, [](TW& w, int, bool) { return L(w)->GetBrutto() - L(w)->GetNetto(); }},
    {"BRUTTO", prawaKwot, [](TW& w, int, bool) { return L(w)->GetBrutto(); }},
    {"NETTODET", bezPraw, [](TW& w, int, bool) { return L(w)->GetNettoDet(); }},
    {"PODATEKDET", bezPraw, [](TW& w, int, bool) { return L(w)->GetBruttoDet() - L(w)->GetNettoDet(); }},
    {"BRUTTODET", bezPraw, [](TW& w, int, bool) { return L(w)->GetBruttoDet(); }},
    {"NETTOMAG", prawaMagazynowe, [](TW& w, int, bool) { return L(w)->GetNettoMag(); }},
    {"PODATEKMAG", prawaMagazynowe, [](TW& w, int, bool) { return L(w)->GetBruttoMag() - L(w)->GetNettoMag(); }},
    {"BRUTTOMAG", prawaMagazynowe, [](TW& w, int, bool) { return L(w)->GetBruttoMag(); }},
    {"SUMPOZWARTOSCNETTO", prawaKwot, Suma<0>},
    {"SUMPOZWARTOSC", prawaKwot, Suma<1>},
    {"SUMDOZAPLATY", prawaKwot, Suma<12>},
    {"SUMZAPLACONO", prawaKwot, Suma<13>},
    {"SUMDODROZLICZENIE", prawaKwot, Suma<14>},
    {"SUMPOMROZLICZENIE", prawaKwot, Suma<15>},
    {"SUMPOZILOSC", bezPraw, Suma<2>},
    {"SUMNETTO", prawaKwot, Suma<3>},
    {"SUMPODATEK", prawaKwot, Suma<4>},
    {"SUMBRUTTO", prawaKwot, Suma<5>},
    {"SUMNETTOMAG", prawaMagazynowe, Suma<6>},
    {"SUMPODATEKMAG", prawaMagazynowe, Suma<7>},
    {"SUMBRUTTOMAG", prawaMagazynowe, Suma<8>},
    {"SUMNETTODET", bezPraw, Suma<9>},
    {"SUMPODATEKDET", bezPraw, Suma<10>},
    {"SUMBRUTTODET", bezPraw, Suma<11>},
    // The row's auxiliary amount when it has one, else the interest of its document from its
    // due date to the printed document's date at the printed document's rate (Kwota1).
    {"ODSETKI", prawaKwot,
     [](TW& w, int, bool) {
       TDmORXListaDokumentowRozliczanych* l = L(w);
       // A stored auxiliary amount wins even when it is 0; only a null one leads to computed
       // interest.
       if (!l->GetPomRozliczenieIsNull()) return l->GetPomRozliczenie();
       TDmORXDokument* d = l->GetElement();
       if (!d) return 0.0;
       TDmORXDokument* drukowany = w.GetModul()->FDokument;
       // Interest is charged on the row's additional settlement amount. Example: 500 at a rate of
       // 12 over 73 days gives 500 * 12 / 100 * 73 / 365 = 12.00.
       return ObliczOdsetkiOdDokumentu(l->GetDodRozliczenie(), TerminDokumentu(d), drukowany->GetData(),
                                       drukowany->GetKwota(1));
     }},
    // Whole days from the row document's due date to the printed document's date, 0 when not
    // overdue (and without a row document).
    {"DNIOPOZNIENIA", bezPraw,
     [](TW& w, int, bool) {
       TDmORXDokument* d = L(w)->GetElement();
       if (!d) return 0.0;
       // The difference is truncated, not each date, so times of day count here. A due date of
       // 100.9 and a date of 101.1 give 0 days, while ODSETKI counts 1.
       double dni = std::trunc(w.GetModul()->FDokument->GetData().Val - TerminDokumentu(d).Val);
       return dni > 0 ? dni : 0.0;
     }},
};

double Zobowiazanie(TW& w, bool naleznosc, bool pozostalo) {
  const TORXDokDoZaplaty* d = w.BiezacyDokDoZaplaty;
  // A missing current document, or one on the other side, gives 0. Each document therefore fills
  // only the liability pair or only the receivable pair.
  if (!d || d->Naleznosc != naleznosc) return 0;
  return pozostalo ? d->Pozostalo : d->Wartosc;
}

const TNazwaKwoty kNazwyDokDoZaplaty[] = {
    {"WARTOSCZOBOWIAZAN", bezPraw, [](TW& w, int, bool) { return Zobowiazanie(w, false, false); }},
    {"POZOSTALOZOBOWIAZAN", bezPraw, [](TW& w, int, bool) { return Zobowiazanie(w, false, true); }},
    {"WARTOSCNALEZNOSCI", bezPraw, [](TW& w, int, bool) { return Zobowiazanie(w, true, false); }},
    {"POZOSTALONALEZNOSCI", bezPraw, [](TW& w, int, bool) { return Zobowiazanie(w, true, true); }},
};

}  // namespace kwotyrozliczen
}  // namespace

TGrupaNazwKwot NazwyKwotRozliczen() {
  using kwotyrozliczen::kNazwyRozliczen;
  // Neither group has a prefix rule, so an unmatched name in context 20 or 25 ends in error 4009.
  return {kNazwyRozliczen, std::size(kNazwyRozliczen), nullptr, nullptr};
}
TGrupaNazwKwot NazwyKwotDokDoZaplaty() {
  using kwotyrozliczen::kNazwyDokDoZaplaty;
  return {kNazwyDokDoZaplaty, std::size(kNazwyDokDoZaplaty), nullptr, nullptr};
}
