// The named amounts of the current VAT-breakdown row (context kind 9): the row of the
// printed document's breakdown, of its original's ("ORYG"), and of their currency views ("WAL",
// "ORYGWAL"). A row outside a breakdown gives 0.
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXDokumentWalutowy.h"
#include "platform/suite/ORXRozbicieDok.h"
#include "print/document/amounts/ORXNazwyKwot.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

namespace {
namespace kwotystawekvat {

using TW = TORXWyrazeniaWydrukuDok;
using TStawka = TDmORXRozbicieDok::Wiersz;

// The current row of a document's breakdown as the preparation left it in memory, null
// outside it or without the document.
const TStawka* Wiersz(TW& w, TDmORXDokument* d) {
  return d ? d->GetRozbicie()->GetWiersz(w.IndeksStawkiVat) : nullptr;
}
// The original's row exists only beside the printed document's row.
const TStawka* WierszOryg(TW& w) {
  return Wiersz(w, w.GetModul()->FDokument) ? Wiersz(w, w.DokumentOryginalny) : nullptr;
}

double Netto(const TStawka& s) { return s.Netto; }
double Podatek(const TStawka& s) { return s.Podatek; }
double Brutto(const TStawka& s) { return s.Netto + s.Podatek; }
double NettoDet(const TStawka& s) { return s.NettoDet; }
double PodatekDet(const TStawka& s) { return s.PodatekDet; }
double BruttoDet(const TStawka& s) { return s.NettoDet + s.PodatekDet; }
double NettoMag(const TStawka& s) { return s.NettoMag; }
double PodatekMag(const TStawka& s) { return s.PodatekMag; }
double BruttoMag(const TStawka& s) { return s.NettoMag + s.PodatekMag; }

template <double (*F)(const TStawka&)>
double Dok(TW& w, int, bool) {
  const TStawka* s = Wiersz(w, w.GetModul()->FDokument);
  return s ? F(*s) : 0.0;
}
template <double (*F)(const TStawka&)>
double Oryg(TW& w, int, bool) {
  const TStawka* s = WierszOryg(w);
  return s ? F(*s) : 0.0;
}

// The current row of a currency view's breakdown (W and OW), null outside it.
const TStawka* WierszWidoku(TW& w, TDmORXDokument* d) {
  return d->GetDokumentWalutowy()->GetDokument()->GetRozbicie()->GetWiersz(w.IndeksStawkiVat);
}

// A "WAL" name: without the printed document's currency view the plain name's value; else,
// after the amounts check of the net, tax and gross, the row of the view's breakdown (0
// outside it).
template <double (*F)(const TStawka&), bool Kwota>
double Wal(TW& w, const char* nazwa, int kontekst, bool wWalucie) {
  TDmORXDokument* d = w.GetModul()->FDokument;
  if (!d->CzyZainicjowanoDokumentWalutowy()) return w.GetWartoscZmiennej(nazwa, kontekst, wWalucie);
  if (Kwota && !w.CzyPokazacKwoty(false)) w.KwotyDozwolone = false;
  const TStawka* s = WierszWidoku(w, d);
  return s ? F(*s) : 0.0;
}
// An "ORYGWAL" name: an original without a currency view gives the "ORYG" name's value; else,
// after the amounts check, the row of the original's view (0 without an original).
template <double (*F)(const TStawka&), bool Kwota>
double OrygWal(TW& w, const char* nazwa, int kontekst, bool wWalucie) {
  TDmORXDokument* o = w.DokumentOryginalny;
  if (o && !o->CzyZainicjowanoDokumentWalutowy()) return w.GetWartoscZmiennej(nazwa, kontekst, wWalucie);
  if (Kwota && !w.CzyPokazacKwoty(false)) w.KwotyDozwolone = false;
  if (!o) return 0.0;
  const TStawka* s = WierszWidoku(w, o);
  return s ? F(*s) : 0.0;
}

const TNazwaKwoty kNazwy[] = {
    {"KURS", bezPraw, [](TW& w, int, bool) { return w.GetModul()->FKurs; }},
    {"NETTO", prawaKwot, Dok<Netto>},
    {"PODATEK", prawaKwot, Dok<Podatek>},
    {"BRUTTO", prawaKwot, Dok<Brutto>},
    {"NETTODET", bezPraw, Dok<NettoDet>},
    {"PODATEKDET", bezPraw, Dok<PodatekDet>},
    {"BRUTTODET", bezPraw, Dok<BruttoDet>},
    {"NETTOMAG", prawaKwot, Dok<NettoMag>},
    {"PODATEKMAG", prawaKwot, Dok<PodatekMag>},
    {"BRUTTOMAG", prawaKwot, Dok<BruttoMag>},
    {"ORYGNETTO", prawaKwot, Oryg<Netto>},
    {"ORYGPODATEK", prawaKwot, Oryg<Podatek>},
    {"ORYGBRUTTO", prawaKwot, Oryg<Brutto>},
    {"ORYGNETTODET", bezPraw, Oryg<NettoDet>},
    {"ORYGPODATEKDET", bezPraw, Oryg<PodatekDet>},
    {"ORYGBRUTTODET", bezPraw, Oryg<BruttoDet>},
    {"ORYGNETTODMAG", prawaKwot, Oryg<NettoMag>},
    {"ORYGPODATEKMAG", prawaKwot, Oryg<PodatekMag>},
    {"ORYGBRUTTOMAG", prawaKwot, Oryg<BruttoMag>},
    {"WALNETTO", bezPraw, [](TW& w, int k, bool wal) { return Wal<Netto, true>(w, "NETTO", k, wal); }},
    {"WALPODATEK", bezPraw, [](TW& w, int k, bool wal) { return Wal<Podatek, true>(w, "PODATEK", k, wal); }},
    {"WALBRUTTO", bezPraw, [](TW& w, int k, bool wal) { return Wal<Brutto, true>(w, "BRUTTO", k, wal); }},
    {"WALNETTODET", bezPraw, [](TW& w, int k, bool wal) { return Wal<NettoDet, false>(w, "NETTODET", k, wal); }},
    {"WALPODATEKDET", bezPraw, [](TW& w, int k, bool wal) { return Wal<PodatekDet, false>(w, "PODATEKDET", k, wal); }},
    {"WALBRUTTODET", bezPraw, [](TW& w, int k, bool wal) { return Wal<BruttoDet, false>(w, "BRUTTODET", k, wal); }},
    {"ORYGWALNETTO", bezPraw, [](TW& w, int k, bool wal) { return OrygWal<Netto, true>(w, "ORYGNETTO", k, wal); }},
    {"ORYGWALPODATEK", bezPraw, [](TW& w, int k, bool wal) { return OrygWal<Podatek, true>(w, "ORYGPODATEK", k, wal); }},
    {"ORYGWALBRUTTO", bezPraw, [](TW& w, int k, bool wal) { return OrygWal<Brutto, true>(w, "ORYGBRUTTO", k, wal); }},
    {"ORYGWALNETTODET", bezPraw, [](TW& w, int k, bool wal) { return OrygWal<NettoDet, false>(w, "ORYGNETTODET", k, wal); }},
    {"ORYGWALPODATEKDET", bezPraw, [](TW& w, int k, bool wal) { return OrygWal<PodatekDet, false>(w, "ORYGPODATEKDET", k, wal); }},
    {"ORYGWALBRUTTODET", bezPraw, [](TW& w, int k, bool wal) { return OrygWal<BruttoDet, false>(w, "ORYGBRUTTODET", k, wal); }},
};

}  // namespace kwotystawekvat
}  // namespace

TGrupaNazwKwot NazwyKwotStawkiVat() {
  using kwotystawekvat::kNazwy;
  return {kNazwy, std::size(kNazwy), nullptr, nullptr};
}
