// The named amounts of the current VAT-breakdown row (context kind 9): the row of the
// printed document's breakdown, of its original's ("ORYG"), and their currency forms. A row
// outside a breakdown gives 0.
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXRozbicieDok.h"
#include "print/document/ORXNazwyKwot.h"
#include "print/document/ORXWyrazeniaWydrukuDok.h"

namespace {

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

// The model keeps no currency documents: a "WAL" name is the plain name of the row, an
// "ORYGWAL" name the "ORYG" name when there is an original, else 0 after its amounts check.
double Wal(TW& w, const char* nazwa, int kontekst, bool wWalucie) {
  return w.GetWartoscZmiennej(nazwa, kontekst, wWalucie);
}
double OrygWal(TW& w, const char* nazwa, bool kwota, int kontekst, bool wWalucie) {
  if (w.DokumentOryginalny) return w.GetWartoscZmiennej(nazwa, kontekst, wWalucie);
  if (kwota && !w.CzyPokazacKwoty(false)) w.KwotyDozwolone = false;
  return 0.0;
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
    {"WALNETTO", bezPraw, [](TW& w, int k, bool wal) { return Wal(w, "NETTO", k, wal); }},
    {"WALPODATEK", bezPraw, [](TW& w, int k, bool wal) { return Wal(w, "PODATEK", k, wal); }},
    {"WALBRUTTO", bezPraw, [](TW& w, int k, bool wal) { return Wal(w, "BRUTTO", k, wal); }},
    {"WALNETTODET", bezPraw, [](TW& w, int k, bool wal) { return Wal(w, "NETTODET", k, wal); }},
    {"WALPODATEKDET", bezPraw, [](TW& w, int k, bool wal) { return Wal(w, "PODATEKDET", k, wal); }},
    {"WALBRUTTODET", bezPraw, [](TW& w, int k, bool wal) { return Wal(w, "BRUTTODET", k, wal); }},
    {"ORYGWALNETTO", bezPraw, [](TW& w, int k, bool wal) { return OrygWal(w, "ORYGNETTO", true, k, wal); }},
    {"ORYGWALPODATEK", bezPraw, [](TW& w, int k, bool wal) { return OrygWal(w, "ORYGPODATEK", true, k, wal); }},
    {"ORYGWALBRUTTO", bezPraw, [](TW& w, int k, bool wal) { return OrygWal(w, "ORYGBRUTTO", true, k, wal); }},
    {"ORYGWALNETTODET", bezPraw,
     [](TW& w, int k, bool wal) { return OrygWal(w, "ORYGNETTODET", false, k, wal); }},
    {"ORYGWALPODATEKDET", bezPraw,
     [](TW& w, int k, bool wal) { return OrygWal(w, "ORYGPODATEKDET", false, k, wal); }},
    {"ORYGWALBRUTTODET", bezPraw,
     [](TW& w, int k, bool wal) { return OrygWal(w, "ORYGBRUTTODET", false, k, wal); }},
};

}  // namespace

TGrupaNazwKwot NazwyKwotStawkiVat() { return {kNazwy, std::size(kNazwy), nullptr, nullptr}; }
