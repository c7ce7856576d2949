/*
 * Builds a currency view of a document: a separate document object that copies the source's header
 * and holds its amounts divided by a rate. The rate comes from a pattern document, or from the
 * source itself. When no rate is above 0 nothing is built, and InicjujDokumentWalutowy then leaves
 * the source without a view. The view either converts each line and re-sums its breakdown, or,
 * without lines, converts the source's breakdown rate by rate; its totals are then summed from
 * that breakdown. ZapamietajDaneWalutoweWTekstPozDokOryginalnego writes the rate and converted
 * values back into the source's lines.
 */
#include "platform/suite/ORXDokumentWalutowy.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/brk/NumberTools.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXKierunekDokumentu.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXRozbicieDok.h"

namespace {

// The rate of the view and its currency: rate 0 of the pattern's rate list, else the
// pattern's DokWaluta rate of its own currency; 0 when neither is above 0.
void KursWzoru(TDmORXDokument* wzor, double& kurs, int& walId) {
  kurs = 0;
  walId = wzor->GetWalId();
  TDmORXDokKursy* k = wzor->GetKursy();
  if (k->GetIlosc() > 0 && k->GetWpis(0).Kurs > 0) {
    kurs = k->GetWpis(0).Kurs;
    // A rate-list entry's currency overrides the document's only when above 0.
    if (k->GetWpis(0).WalId > 0) walId = k->GetWpis(0).WalId;
    return;
  }
  TDmORXDokWaluty* w = wzor->GetWaluty();
  int i = w->IndeksWaluty(walId);
  if (i >= 0 && w->GetKurs(i) > 0) kurs = w->GetKurs(i);
}

}  // namespace

// Divides by the rate and rounds to miejsca places: 430 at rate 4.30 gives 100.00. Without a
// positive rate it returns 0.
double TORXDokumentWalutowy::NaWalute(double kwota, int miejsca) const {
  if (kurs_ <= 0) return 0;
  double v = static_cast<double>(TxfTools::Round(static_cast<long double>(kwota) / kurs_, miejsca));
  return v == 0 ? 0 : v;  // never -0
}

double TORXDokumentWalutowy::KursDokumentu(TDmORXDokument* dokument) {
  double kurs = 0;
  int walId = -1;
  KursWzoru(dokument, kurs, walId);
  return kurs;
}

// The first rate-list entry's date, else the day before the document's date with the time dropped:
// a date value of 45000.75 gives 44999.
TDateTime TORXDokumentWalutowy::UstalDateKursuDlaDokumentu(const TDmORXDokument* d) {
  if (d->GetKursy()->GetIlosc() > 0) return d->GetKursy()->GetWpis(0).Data;
  return TDateTime(std::floor(d->GetData().Val) - 1);
}

TORXDokumentWalutowy::~TORXDokumentWalutowy() = default;

TORXDokumentWalutowy::TORXDokumentWalutowy(TDmORXDokument* zrodlo, TDmORXDokument* wzor, bool bezPozycji)
    : zrodlo_(zrodlo) {
  // Without a pattern the source's own rate is used.
  KursWzoru(wzor ? wzor : zrodlo, kurs_, walId_);
  // With no rate the view stays unbuilt and dokument_ stays empty.
  if (kurs_ <= 0) return;
  auto d = std::make_unique<TDmORXDokument>(nullptr, zrodlo->GetWykazy());
  TDmORXDokument& z = *zrodlo;
  // The header as the source has it.
  d->widokWalutowy_ = true;
  d->SetKopiaZeSklepu(z.GetKopiaZeSklepu());
  d->typDok_ = z.typDok_;
  d->magId_ = z.magId_;
  d->uzId_ = z.uzId_;
  d->kasaId_ = z.kasaId_;
  d->kontrId_ = z.kontrId_;
  d->platnikId_ = z.platnikId_;
  d->kbId_ = z.kbId_;
  d->poziomCen_ = z.poziomCen_;
  d->opcja8_ = z.opcja8_;
  d->param1_ = z.param1_;
  d->param2_ = z.param2_;
  d->opcja1_ = z.opcja1_;
  d->opcja5_ = z.opcja5_;
  d->terminPlat_ = z.terminPlat_;
  d->formaPlat_ = z.formaPlat_;
  d->walId_ = walId_;
  d->walIdPlatnosci_ = z.walIdPlatnosci_;
  d->poprzedniDokId_ = z.poprzedniDokId_;
  d->nrDok_ = z.nrDok_;
  d->data_ = z.data_;
  d->dataDod_ = z.dataDod_;
  d->dataPom_ = z.dataPom_;
  d->zmiana_ = z.zmiana_;
  d->dataKSeF_ = z.dataKSeF_;
  d->aktywny_ = z.aktywny_;
  d->rabat_ = z.rabat_;
  d->cenySpBrutto_ = z.cenySpBrutto_;
  d->cenyZakBrutto_ = z.cenyZakBrutto_;
  d->kolejnyWDniu_ = z.kolejnyWDniu_;
  d->e_ = z.e_;
  d->teksty_ = z.teksty_;
  d->waluty_ = z.waluty_;
  // The rate list comes from the pattern when there is one, so the view carries the rates it was
  // converted by.
  d->kursy_ = wzor ? wzor->kursy_ : z.kursy_;

  auto rozbicie = std::make_unique<TDmORXRozbicieDok>();
  const int typ = z.typDok_;
  // Without lines the source's breakdown is converted row by row, and the view gets an empty line
  // list.
  if (bezPozycji) {
    const TDmORXRozbicieDok& r = *z.GetRozbicie();
    for (int i = 0; i < r.GetIloscStawek(); ++i)
      rozbicie->Dodaj({r.GetStawka(i), NaWalute(r.GetNetto(i)), NaWalute(r.GetPodatek(i)), NaWalute(r.GetNettoDet(i)),
                       NaWalute(r.GetPodatekDet(i))});
    d->pozycjeDok_ = std::make_unique<TDmORXPozycjeDok>(nullptr, d->GetWykazy(), d.get());
    d->pozycjeDok_->UstawWPamieci({});
  } else {
    TDmORXPozycjeDok* zp = z.GetPozycje();
    const int zapis = zp->GetIloscPozycji() > 0 ? zp->GetIndeks() : -1;
    std::vector<TPozycjaDokRec> linie;
    linie.reserve(static_cast<size_t>(zp->GetIloscPozycji()));
    for (int i = 0; i < zp->GetIloscPozycji(); ++i) {
      zp->SetIndeks(i);
      // A copy, so the source's lines stay unchanged; prices are rounded to 4 places.
      TPozycjaDokRec p = zp->Biezaca();
      p.CenaMag = NaWalute(p.CenaMag, 4);
      p.CenaDet = NaWalute(p.CenaDet, 4);
      p.CenaPoRabacie = NaWalute(p.CenaPoRabacie, 4);
      p.CenaPrzedRabatem = NaWalute(p.CenaPrzedRabatem, 4);
      p.Wartosc = NaWalute(p.Wartosc);
      p.Netto = NaWalute(p.Netto);
      p.Podatek = NaWalute(p.Podatek);
      linie.push_back(std::move(p));
    }
    if (zapis >= 0) zp->SetIndeks(zapis);
    auto pozycje = std::make_unique<TDmORXPozycjeDok>(nullptr, d->GetWykazy(), d.get());
    pozycje->UstawWPamieci(std::move(linie));
    // Each rate's row sums its lines in the document's direction; the rows stand in the order
    // of the source's breakdown, so that one index names one rate in both.
    const TDmORXRozbicieDok& zr = *z.GetRozbicie();
    for (int i = 0; i < zr.GetIloscStawek(); ++i) rozbicie->ZnajdzLubDodajStawke(zr.GetStawka(i));
    DodajPozycjeDoRozbicia(*pozycje, typ, *rozbicie);
    if (pozycje->GetIloscPozycji() > 0) pozycje->SetIndeks(0);
    d->pozycjeDok_ = std::move(pozycje);
    d->iloscPozycji_ = d->pozycjeDok_->GetIloscPozycji();
  }
  // The totals follow the breakdown.
  long double netto = 0, podatek = 0;
  for (int i = 0; i < rozbicie->GetIloscStawek(); ++i) {
    netto += rozbicie->GetNetto(i);
    podatek += rozbicie->GetPodatek(i);
  }
  // Totals come from converted rows, so they can differ from converting the source's totals.
  // Example: if rows of 10 and 10 are converted at rate 3 to 2 places, each gives 3.33 and the sum
  // is 6.66, while 20 would give 6.67.
  d->netto_ = static_cast<double>(TxfTools::Round(netto, 2));
  d->podatek_ = static_cast<double>(TxfTools::Round(podatek, 2));
  d->razem_ = static_cast<double>(TxfTools::Round(netto + podatek, 2));
  d->kwota2_ = NaWalute(z.kwota2_);
  for (int i = 1; i <= 16; ++i) d->kwoty_[i] = NaWalute(z.kwoty_[i]);
  // Payment amounts already in the view's currency are taken as they are; a payment currency of -1
  // never matches.
  const bool wWalucie = z.walIdPlatnosci_ >= 0 && z.walIdPlatnosci_ == walId_;
  d->doZaplaty_ = wWalucie ? z.doZaplaty_ : NaWalute(z.doZaplaty_);
  d->zaplacono_ = wWalucie ? z.zaplacono_ : NaWalute(z.zaplacono_);
  d->rozbicie_ = std::move(rozbicie);
  dokument_ = std::move(d);
}

// A view already held is kept unless ponownie is set; a failed build clears it.
void TDmORXDokument::InicjujDokumentWalutowy(TDmORXDokument* wzor, bool ponownie, bool bezPozycji) {
  if (walutowy_ && !ponownie) return;
  auto w = std::make_unique<TORXDokumentWalutowy>(this, wzor, bezPozycji);
  if (w->CzyZainicjowany()) walutowy_ = std::move(w);
  else walutowy_.reset();
}

// Stores in text 52 of each source line the currency code followed by the rate, converted stock
// price and converted purchase netto. Example: kurs 4.3, CenaMag 43 and netto 86 give the code
// followed by ";4.300000;10.0000;20.00".
void TORXDokumentWalutowy::ZapamietajDaneWalutoweWTekstPozDokOryginalnego() {
  if (!CzyZainicjowany()) return;
  const AnsiString kod = TDmORXWaluta::UstalKodWaluty(zrodlo_->GetWykazy(), walId_, -1);
  TDmORXPozycjeDok* p = zrodlo_->GetPozycje();
  const int zapis = p->GetIloscPozycji() > 0 ? p->GetIndeks() : -1;
  for (int i = 0; i < p->GetIloscPozycji(); ++i) {
    p->SetIndeks(i);
    long double netto = 0, podatek = 0;
    p->NettoIPodatek(netto, podatek, TDmORXPozycjeDok::wkcZak);
    TPozycjaDokRec& r = p->Biezaca();
    char b[96];
    std::snprintf(b, sizeof b, ";%.6f;%.4f;%.2f", kurs_, NaWalute(r.CenaMag, 4), NaWalute(static_cast<double>(netto)));
    r.Teksty[52] = kod + b;
  }
  if (zapis >= 0) p->SetIndeks(zapis);
}
