// What the printouts of a document hold in memory: its positions and its VAT breakdown, read
// on first use and changed in place, and the Dok columns they read with them.
#include <algorithm>

#include "platform/brk/NumberTools.h"
#include "platform/db/KMQuery.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXDaneDodatkoweDok.h"
#include "platform/suite/ORXKierunekDokumentu.h"
#include "platform/suite/ORXDokumentWalutowy.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXRozbicieDok.h"
#include "platform/suite/ORXWartosci.h"
#include "platform/suite/ORXZapytanie.h"

TDmORXDokument::TDmORXDokument(void* owner, TDmORXWDWykazy* wykazy) : TDmORXElementDok(owner, wykazy) {}
TDmORXDokument::~TDmORXDokument() = default;

// Loads this class's header columns from q, then the DokDane, SklepDok and SklepZaleznosc rows for
// q's DokId. Each field is cleared before its read, so an absent row or column leaves -1 or 0,
// never the previous document's value.
void TDmORXDokument::WczytajPamiec(const TKMQuery& q) {
  auto calkowita = [&](const char* k) {
    TMField* f = q.FindField(k);
    return f ? f->GetAsInteger() : 0;
  };
  // A column missing from q reads as 0, so the two price flags then read as false.
  cenySpBrutto_ = calkowita("CenySpBrutto") != 0;
  cenyZakBrutto_ = calkowita("CenyZakBrutto") != 0;
  param2_ = calkowita("Param2");
  opcja1_ = calkowita("Opcja1");
  opcja5_ = calkowita("Opcja5");
  kolejnyWDniu_ = calkowita("KolejnyWDniu");
  TMField* r = q.FindField("Razem");
  razem_ = r ? r->GetAsFloat() : 0;
  // Dropping the cached lines and breakdown makes GetPozycje and GetRozbicie read them anew;
  // pointers they handed out earlier no longer hold.
  pozycjeDok_.reset();
  rozbicie_.reset();
  const int id = q.FieldByName("DokId")->GetAsInteger();
  idDanych_.clear();
  replika_.reset();
  auto d = orxsuite::Otworz(GetWykazy(),
                            "select DaneWystId, SklepDaneWystId, SklepKBId, ReplikaDokId from DokDane where DokId = ?", {id});
  replikaDokId_ = -1;
  if (!d->Eof() && !d->FieldByName("ReplikaDokId")->GetIsNull())
    replikaDokId_ = d->FieldByName("ReplikaDokId")->GetAsInteger();
  // With no DokDane row idDanych_ stays empty and IdDanych gives -1 for every column; a null
  // column is stored as -1 too, so callers see both cases alike.
  if (!d->Eof())
    for (const char* k : {"DaneWystId", "SklepDaneWystId", "SklepKBId"}) {
      TMField* f = d->FieldByName(k);
      idDanych_[k] = f->GetIsNull() ? -1 : f->GetAsInteger();
    }
  sklepId_ = sklepDokId_ = sklepUzId_ = sklepMagId_ = sklepKasaId_ = -1;
  auto k = orxsuite::Otworz(GetWykazy(),
                            "select SklepId, SklepDokId, SklepUzId, SklepMagId, SklepKasaId from SklepDok where DokId = ? "
                            "order by SklepId, SklepDokId",
                            {id});
  // The shop-copy flag follows whether any SklepDok row exists; of several rows only the first in
  // SklepId, SklepDokId order is read.
  SetKopiaZeSklepu(!k->Eof());
  if (!k->Eof()) {
    auto idLubBrak = [&](const char* c) {
      TMField* f = k->FieldByName(c);
      return f->GetIsNull() ? -1 : f->GetAsInteger();
    };
    sklepId_ = idLubBrak("SklepId");
    sklepDokId_ = idLubBrak("SklepDokId");
    sklepUzId_ = idLubBrak("SklepUzId");
    sklepMagId_ = idLubBrak("SklepMagId");
    sklepKasaId_ = idLubBrak("SklepKasaId");
  }
  poprzedniSklepId_ = poprzedniSklepDokId_ = -1;
  // A null SklepId stays -1, and then both predecessor ids stay -1 too.
  if (sklepId_ >= 0) {
    auto z = orxsuite::Otworz(GetWykazy(),
                              "select PoprzedniSklepId, PoprzedniSklepDokId from SklepZaleznosc where SklepId = ? and "
                              "SklepDokId = ?",
                              {sklepId_, sklepDokId_});
    if (!z->Eof()) {
      poprzedniSklepId_ = z->FieldByName("PoprzedniSklepId")->GetAsInteger();
      poprzedniSklepDokId_ = z->FieldByName("PoprzedniSklepDokId")->GetAsInteger();
    }
  }
}

// Created on first call: empty for a new document, else read by the document's id. WczytajPamiec
// and NowyWPamieci replace it.
TDmORXPozycjeDok* TDmORXDokument::GetPozycje() {
  if (!pozycjeDok_) {
    auto p = std::make_unique<TDmORXPozycjeDok>(nullptr, GetWykazy(), this);
    if (GetNowy()) p->UstawWPamieci({});
    else p->WczytajDoPamieci(GetId());
    pozycjeDok_ = std::move(p);
  }
  return pozycjeDok_.get();
}

TDmORXRozbicieDok* TDmORXDokument::GetRozbicie() {
  if (!rozbicie_) {
    auto r = std::make_unique<TDmORXRozbicieDok>();
    if (!GetNowy()) r->Wczytaj(GetWykazy(), GetId());
    rozbicie_ = std::move(r);
  }
  return rozbicie_.get();
}

// Keeps at most one following document of TypDok 1 per slot: slot 1 when its AutoObrOpakDRS value
// is nonzero, else slot 0. The first in nastepne_ order wins each slot. Documents still GetNowy
// after Czytaj, or whose GetObrOpakAutomatyczny is false, are skipped.
void TDmORXDokument::WczytajAutoObrOpak() {
  autoObrOpak_[0].reset();
  autoObrOpak_[1].reset();
  for (const Powiazany& p : nastepne_) {
    if (p.TypDok != 1) continue;
    auto d = std::make_unique<TDmORXDokument>(nullptr, GetWykazy());
    d->Czytaj(p.DokId);
    if (d->GetNowy() || !d->GetObrOpakAutomatyczny()) continue;
    auto& slot = autoObrOpak_[d->E("AutoObrOpakDRS") != 0 ? 1 : 0];
    if (!slot) slot = std::move(d);
  }
}

// zwrotne asks about slot 0 and drs about slot 1; GetPozycje may read the held document's lines.
bool TDmORXDokument::CzySaPozycjeAutoObrOpak(bool zwrotne, bool drs) {
  for (int i : {0, 1})
    if ((i == 0 ? zwrotne : drs) && autoObrOpak_[i] && autoObrOpak_[i]->GetPozycje()->GetIloscPozycji() > 0) return true;
  return false;
}

namespace {

double PrzychodObrotu(TDmORXDokument* d, bool netto, bool podatek) {
  return (netto ? d->GetNetto() : 0.0) + (podatek ? d->GetPodatek() : 0.0);
}

}  // namespace

// Sums the chosen parts over the slots asked for, skipping with tylkoZFaktura any document whose
// GetJakRozliczacOpakowania is nonzero, and rounds once at the end. Example: slot 0 only, netto
// 100 and VAT 23 gives 123.00.
double TDmORXDokument::PrzychodAutoObrOpak(bool zwr, bool drs, bool netto, bool podatek, bool tylkoZFaktura) {
  long double suma = 0;
  for (int i : {0, 1}) {
    TDmORXDokument* d = autoObrOpak_[i].get();
    if (!d || !(i == 0 ? zwr : drs) || (tylkoZFaktura && d->GetJakRozliczacOpakowania() != 0)) continue;
    suma += PrzychodObrotu(d, netto, podatek);
  }
  return orx::Zaokraglij(static_cast<double>(suma), 2);
}

// Each document is read through a currency view without lines at this document's rate, reusing a
// view already built; when none can be built, its own amounts are summed.
double TDmORXDokument::WalPrzychodAutoObrOpak(bool zwr, bool drs, bool netto, bool podatek, bool tylkoZFaktura) {
  long double suma = 0;
  for (int i : {0, 1}) {
    TDmORXDokument* d = autoObrOpak_[i].get();
    if (!d || !(i == 0 ? zwr : drs) || (tylkoZFaktura && d->GetJakRozliczacOpakowania() != 0)) continue;
    d->InicjujDokumentWalutowy(this, false, true);
    suma += PrzychodObrotu(d->CzyZainicjowanoDokumentWalutowy() ? d->GetDokumentWalutowy()->GetDokument() : d, netto,
                           podatek);
  }
  return orx::Zaokraglij(static_cast<double>(suma), 2);
}

bool TDmORXDokument::CzyZmienicZnakDlaWyswietlanychKwotAutoObrOpak() {
  long double suma = 0;
  for (const auto& d : autoObrOpak_)
    if (d) suma += d->GetNetto() + d->GetPodatek();
  return suma < 0;
}

double TDmORXDokument::PoliczIleDotychczasZaplaconoVat(bool) const {
  const double razem = netto_ + podatek_;
  if (razem == 0) return 0;
  return orx::Zaokraglij(zaplacono_ * podatek_ / razem, 2);
}

// TypDok 36 or 37 adds FP and either CzyFakturaVatRR call adds VAT_RR, separated by a space: both
// give "FP VAT_RR", neither gives an empty string.
AnsiString TDmORXDokument::OznaczeniaTypDokV7(const TDmORXDokument* d) {
  AnsiString wynik;
  auto dodaj = [&](const char* o) { wynik += AnsiString(wynik.IsEmpty() ? "" : " ") + o; };
  if (d->GetTypDok() == 36 || d->GetTypDok() == 37) dodaj("FP");
  if (d->CzyFakturaVatRR(true) || d->CzyFakturaVatRR(false)) dodaj("VAT_RR");
  return wynik;
}

int TDmORXDokument::IdDanych(const char* kolumna) const {
  auto it = idDanych_.find(kolumna);
  return it == idDanych_.end() ? -1 : it->second;
}

// coalesce gives -1 when no shop has this MagId; the aggregate always yields one row, so no Eof
// check is made.
int TDmORXDokument::WystawcaDokumentuPoMagId() const {
  auto q = orxsuite::Otworz(GetWykazy(), "select coalesce(min(SklepId), -1) as SklepId from Sklep where MagId = ?",
                            {GetMagId()});
  return q->FieldByName("SklepId")->GetAsInteger();
}

namespace {

TDmORXDokument::Powiazany Wiersz(TDmORXWDWykazy* wykazy, int dokId) {
  TDmORXDokument d(nullptr, wykazy);
  d.Czytaj(dokId);
  TDmORXDokument::Powiazany p{dokId, d.GetTypDok(), d.GetAktywny(), d.GetNrDok(), d.GetData()};
  p.DataDod = d.GetDataDod();
  return p;
}

}  // namespace

int TDmORXDokument::DodajStary(int dokId) {
  rozliczane_.push_back(Wiersz(GetWykazy(), dokId));
  return static_cast<int>(rozliczane_.size()) - 1;
}

// Clamps the index into 0..size and returns where the row went: with 3 rows, 7 becomes 3 and -2
// becomes 0.
int TDmORXDokument::WstawStary(int indeks, int dokId) {
  indeks = std::max(0, std::min(indeks, static_cast<int>(rozliczane_.size())));
  rozliczane_.insert(rozliczane_.begin() + indeks, Wiersz(GetWykazy(), dokId));
  return indeks;
}

// Example: 500 with settled rows paid 120.50 and 79.50 gives 300.00. The flag is unused.
void TDmORXDokument::AktualizujSaldo(double kwota, bool) {
  double zaplacono = 0;
  for (const Powiazany& p : rozliczane_) zaplacono += p.Zaplacono;
  saldoRozliczanych_ = orx::Zaokraglij(kwota - zaplacono, 2);
}

// Reads text 137 as ';'-separated order numbers; for each TypDok 49 document with that number it
// adds IloscPlus less IloscMinus per TowId into ilosci and a date into daty. Both maps must be
// non-null and are added to, not cleared; sa tells whether any line was found.
void TDmORXDokument::OdczytajDatyIIlosciZZamowienDlaDokRealizujacego(TDmORXDokument* d, bool& sa,
                                                                    std::map<int, long double>* ilosci,
                                                                    std::map<int, TDateTime>* daty) {
  sa = false;
  const std::string t = d->GetTekst(137).str();
  size_t od = 0;
  // The <= reads the piece after the last ';': "A;B" reads A, then B up to the end, then stops.
  // Blank pieces, as from "A;;B" or a trailing ';', are skipped.
  while (od <= t.size()) {
    size_t k = t.find(';', od);
    if (k == std::string::npos) k = t.size();
    AnsiString nr = AnsiString(t.substr(od, k - od)).Trim();
    od = k + 1;
    if (nr.IsEmpty()) continue;
    auto q = orxsuite::Otworz(d->GetWykazy(),
                              "select D.Data, P.TowId, P.IloscPlus, P.IloscMinus from Dok D join PozDok P on P.DokId = "
                              "D.DokId where D.TypDok = 49 and D.NrDok = ? order by D.Data, D.DokId, P.Kolejnosc",
                              {nr});
    for (; !q->Eof(); q->Next()) {
      sa = true;
      const int tow = q->FieldByName("TowId")->GetAsInteger();
      (*ilosci)[tow] += q->FieldByName("IloscPlus")->GetAsExtended() - q->FieldByName("IloscMinus")->GetAsExtended();
      // emplace keeps a date already present, so with rows in date order each item keeps its
      // earliest one.
      daty->emplace(tow, q->FieldByName("Data")->GetAsDateTime());
    }
  }
}

// Makes this an unsaved in-memory document of the given type. Lines and breakdown are created
// empty at once so GetPozycje and GetRozbicie do not read; the currency view and replica are
// dropped.
void TDmORXDokument::NowyWPamieci(int typDok) {
  OtworzNowy();
  SetKopiaZeSklepu(false);
  typDok_ = typDok;
  kbId_ = -1;
  magId_ = uzId_ = kasaId_ = poziomCen_ = opcja8_ = param1_ = terminPlat_ = formaPlat_ = 0;
  kontrId_ = platnikId_ = walId_ = walIdPlatnosci_ = poprzedniDokId_ = replikaDokId_ = -1;
  iloscPozycji_ = 0;
  nrDok_ = AnsiString();
  data_ = dataDod_ = dataPom_ = zmiana_ = dataKSeF_ = TDateTime();
  aktywny_ = true;
  std::fill(std::begin(kwoty_), std::end(kwoty_), 0.0);
  netto_ = podatek_ = kwota2_ = doZaplaty_ = zaplacono_ = rabat_ = razem_ = 0;
  e_.clear();
  teksty_.clear();
  waluty_.Czysc();
  kursy_.Czysc();
  nastepne_.clear();
  rozliczane_.clear();
  rozliczajace_.clear();
  idDanych_.clear();
  sklepId_ = sklepDokId_ = sklepUzId_ = sklepMagId_ = sklepKasaId_ = poprzedniSklepId_ = poprzedniSklepDokId_ = -1;
  cenySpBrutto_ = cenyZakBrutto_ = false;
  param2_ = opcja1_ = opcja5_ = 0;
  pozycjeDok_ = std::make_unique<TDmORXPozycjeDok>(nullptr, GetWykazy(), this);
  pozycjeDok_->UstawWPamieci({});
  rozbicie_ = std::make_unique<TDmORXRozbicieDok>();
  walutowy_.reset();
  replika_.reset();
}

// Other numbers are ignored; slot 2 is mirrored into kwota2_.
void TDmORXDokument::SetKwota(int n, double v) {
  if (n < 1 || n > 16) return;
  kwoty_[n] = v;
  if (n == 2) kwota2_ = v;
}

// Rebuilds the breakdown and totals from the lines; with zCen each line's stored Netto, Podatek,
// Wartosc and Jest flags are cleared first. The total comes from the rounded parts. The breakdown
// object is replaced, so older GetRozbicie pointers no longer hold.
void TDmORXDokument::WysumujPozycje(bool zCen) {
  TDmORXPozycjeDok* p = GetPozycje();
  auto rozbicie = std::make_unique<TDmORXRozbicieDok>();
  // The rates stand in the order of the breakdown held so far, then as the lines bring them.
  if (rozbicie_)
    for (int i = 0; i < rozbicie_->GetIloscStawek(); ++i) rozbicie->ZnajdzLubDodajStawke(rozbicie_->GetStawka(i));
  // The current line is put back afterwards; with no lines there is none to restore.
  const int zapis = p->GetIloscPozycji() > 0 ? p->GetIndeks() : -1;
  if (zCen)
    for (int i = 0; i < p->GetIloscPozycji(); ++i) {
      p->SetIndeks(i);
      TPozycjaDokRec& r = p->Biezaca();
      r.JestNetto = r.JestPodatek = r.JestWartosc = false;
      r.Netto = r.Podatek = r.Wartosc = 0;
    }
  if (zapis >= 0) p->SetIndeks(zapis);
  DodajPozycjeDoRozbicia(*p, typDok_, *rozbicie);
  long double netto = 0, podatek = 0;
  for (int i = 0; i < rozbicie->GetIloscStawek(); ++i) {
    netto += rozbicie->GetNetto(i);
    podatek += rozbicie->GetPodatek(i);
  }
  netto_ = orx::Zaokraglij(static_cast<double>(netto), 2);
  podatek_ = orx::Zaokraglij(static_cast<double>(podatek), 2);
  razem_ = orx::Zaokraglij(netto_ + podatek_, 2);
  iloscPozycji_ = p->GetIloscPozycji();
  rozbicie_ = std::move(rozbicie);
}

AnsiString TDmORXDokument::GetKodWaluty(int i) const {
  if (i < 0 || i >= waluty_.GetIloscWalut()) return AnsiString();
  return TDmORXWaluta::UstalKodWaluty(GetWykazy(), waluty_.GetWalId(i), -1);
}

// Read once and kept; a read that is still GetNowy returns null and is not kept, so the next call
// tries again.
TDmORXDokument* TDmORXDokument::GetReplikaWskazywana() {
  if (replikaDokId_ < 0) return nullptr;
  if (!replika_) {
    auto r = std::make_unique<TDmORXDokument>(nullptr, GetWykazy());
    r->Czytaj(replikaDokId_);
    if (r->GetNowy()) return nullptr;
    replika_ = std::move(r);
  }
  return replika_.get();
}

// Adds each line into its VAT rate's row in r: purchase-kind netto and VAT into Netto and Podatek,
// sale-kind into NettoDet and PodatekDet. Each value is turned by WartoscWKierunkuDokumentu with
// the effective quantity and typDok. Existing rows are added to, and each running total is rounded
// to 2 places after every addition.
void DodajPozycjeDoRozbicia(TDmORXPozycjeDok& p, int typDok, TDmORXRozbicieDok& r) {
  const int zapis = p.GetIloscPozycji() > 0 ? p.GetIndeks() : -1;
  for (int i = 0; i < p.GetIloscPozycji(); ++i) {
    p.SetIndeks(i);
    const double q = p.GetIloscEfektywna();
    long double n = 0, t = 0, nd = 0, td = 0;
    p.NettoIPodatek(n, t, TDmORXPozycjeDok::wkcZak);
    p.NettoIPodatek(nd, td, TDmORXPozycjeDok::wkcSprz);
    int k = r.ZnajdzLubDodajStawke(p.GetStawka());
    TDmORXRozbicieDok::Wiersz w{r.GetStawka(k), r.GetNetto(k), r.GetPodatek(k), r.GetNettoDet(k), r.GetPodatekDet(k)};
    auto dodaj = [&](double& x, long double v) {
      x = static_cast<double>(TxfTools::Round(x + WartoscWKierunkuDokumentu(v, q, typDok), 2));
    };
    dodaj(w.Netto, n);
    dodaj(w.Podatek, t);
    dodaj(w.NettoDet, nd);
    dodaj(w.PodatekDet, td);
    r.UstawWiersz(k, w);
  }
  if (zapis >= 0) p.SetIndeks(zapis);
}
