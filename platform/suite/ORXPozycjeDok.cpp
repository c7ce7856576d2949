/*
 * Gives the values of a document's current position, either from an open query or, when wPamieci_
 * is set, from rows held in memory; every getter checks that flag first. In the query, fields are
 * looked up once by name, and a column the query lacks reads as 0 (TowId as -1). SetIndeks moves
 * the cursor and GetIloscPozycji counts the rows. Position texts are cached per document, and
 * Wycena prices a quantity of the position from stored amounts or from its prices.
 */
#include <cstdint>
#include "platform/suite/ORXPozycjeDok.h"

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXWartosci.h"

TDmORXPozycjeDok::TDmORXPozycjeDok(void*, TDmORXWDWykazy* wykazy, void*) : wykazy_(wykazy) {}

TDmORXPozycjeDok::~TDmORXPozycjeDok() = default;

void TDmORXPozycjeDok::WczytajZBazy() {
  // Each call builds a fresh query, which the przygotuj_ hook prepares before Open when it is set.
  query_ = std::make_unique<TKMQuery>(nullptr);
  wykazy_->GetBazaDanych()->PowiazQuery(query_.get());
  if (przygotuj_) przygotuj_(nullptr, query_.get());
  query_->Open();
  // -1 marks the count as unknown, so GetIloscPozycji counts the new query's rows again.
  ilosc_ = -1;
  // The getters treat a null field pointer as an absent column and fall back to their defaults.
  fPlus_ = query_->FindField("IloscPlus");
  fMinus_ = query_->FindField("IloscMinus");
  fCenaMag_ = query_->FindField("CenaMag");
  fCenaDet_ = query_->FindField("CenaDet");
  fCenaPoRabacie_ = query_->FindField("CenaPoRabacie");
  fWartosc_ = query_->FindField("Wartosc");
  fStawka_ = query_->FindField("Stawka");
  fNetto_ = query_->FindField("Netto");
  fPodatek_ = query_->FindField("Podatek");
  fTypPoz_ = query_->FindField("TypPoz");
  fKolejnosc_ = query_->FindField("Kolejnosc");
  fTowId_ = query_->FindField("TowId");
  fDokId_ = query_->FindField("DokId");
  fRabat_ = query_->FindField("RabatProcentowy");
  fIleWZgrzewce_ = query_->FindField("IleWZgrzewce");
  fCenaPrzedRabatem_ = query_->FindField("CenaPrzedRabatem");
  fCenaDomyslna_ = query_->FindField("CenaDomyslna");
  fTypTowaru_ = query_->FindField("TypTowaru");
}

int TDmORXPozycjeDok::GetTowId() const {
  if (wPamieci_) return Pamiec().TowId;
  return fTowId_ ? fTowId_->GetAsInteger() : -1;
}
int TDmORXPozycjeDok::GetDokId() const {
  if (wPamieci_) return dokId_;
  return fDokId_ ? fDokId_->GetAsInteger() : 0;
}
int TDmORXPozycjeDok::GetTypTowaru() const {
  if (wPamieci_) return Pamiec().TypTowaru;
  return fTypTowaru_ ? fTypTowaru_->GetAsInteger() : 0;
}
double TDmORXPozycjeDok::GetRabatProcentowy() const {
  return wPamieci_ ? Pamiec().RabatProcentowy : Wartosc(fRabat_);
}
int TDmORXPozycjeDok::GetMetoda() const {
  if (wPamieci_) return Pamiec().Metoda;
  // These columns are looked up on each call, and only while the cursor is not at the end.
  TMField* f = query_ && !query_->Eof() ? query_->FindField("Metoda") : nullptr;
  return f ? f->GetAsInteger() : 0;
}
double TDmORXPozycjeDok::GetIloscRzeczywista() const {
  if (wPamieci_) return Pamiec().IloscRzeczywista;
  TMField* f = query_ && !query_->Eof() ? query_->FindField("IloscRzeczywista") : nullptr;
  return f ? f->GetAsFloat() : 0.0;
}
bool TDmORXPozycjeDok::GetWpisanoIloscRzeczywista() const {
  if (wPamieci_) return Pamiec().WpisanoIloscRzeczywista;
  TMField* f = query_ && !query_->Eof() ? query_->FindField("WpisanoIloscRzeczywista") : nullptr;
  return f && f->GetAsInteger() != 0;
}
double TDmORXPozycjeDok::GetIleWZgrzewce() const { return wPamieci_ ? Pamiec().IleWZgrzewce : Wartosc(fIleWZgrzewce_); }

AnsiString TDmORXPozycjeDok::GetTekstyPoz(int znaczenie) const {
  if (wPamieci_) {
    const AnsiString* t = Pamiec().Teksty.Znajdz(znaczenie);
    return t ? *t : AnsiString();
  }
  // All texts of the position's document are read by one query on first use and cached by
  // document, order number and meaning. dokumentyTekstow_ records the document even when it has no
  // texts, so it is never queried twice.
  if (!query_ || query_->Eof()) return AnsiString();
  int dokId = GetDokId();
  bool wczytane = false;
  for (int d : dokumentyTekstow_) wczytane = wczytane || d == dokId;
  if (!wczytane) {
    TKMQuery q(nullptr);
    wykazy_->GetBazaDanych()->PowiazQuery(&q);
    q.GetSQL()->Add("select Kolejnosc, Znaczenie, Tekst from TekstPoz where DokId = ?");
    q.AddParam(dokId);
    q.Open();
    for (; !q.Eof(); q.Next())
      teksty_[{dokId, q.FieldByName("Kolejnosc")->GetAsInteger(), q.FieldByName("Znaczenie")->GetAsInteger()}] =
          q.FieldByName("Tekst")->GetAsString();
    dokumentyTekstow_.push_back(dokId);
  }
  auto it = teksty_.find({dokId, GetKolejnosc(), znaczenie});
  return it == teksty_.end() ? AnsiString() : it->second;
}

double TDmORXPozycjeDok::Wartosc(const TMField* f) { return f ? f->GetAsFloat() : 0.0; }
// Tells a stored NULL apart from a stored 0, which Wartosc reads alike.
bool TDmORXPozycjeDok::JestWartosc(const TMField* f) { return f && !f->GetIsNull(); }

double TDmORXPozycjeDok::Plus() const { return wPamieci_ ? Pamiec().IloscPlus : Wartosc(fPlus_); }
double TDmORXPozycjeDok::Minus() const { return wPamieci_ ? Pamiec().IloscMinus : Wartosc(fMinus_); }

int TDmORXPozycjeDok::GetTypPozycji() const {
  if (wPamieci_) return Pamiec().TypPoz;
  return fTypPoz_ ? fTypPoz_->GetAsInteger() : 0;
}
int TDmORXPozycjeDok::GetKolejnosc() const {
  if (wPamieci_) return Pamiec().Kolejnosc;
  return fKolejnosc_ ? fKolejnosc_->GetAsInteger() : 0;
}

int TDmORXPozycjeDok::GetIndeks() const {
  if (wPamieci_) return indeks_;
  // The record number counts from 1 and the index from 0.
  return query_ ? query_->GetRecNo() - 1 : -1;
}

void TDmORXPozycjeDok::SetIndeks(int i) {
  if (wPamieci_) {
    // In memory, an index outside the rows throws; the query branch below never throws.
    if (i < 0 || i >= GetIloscPozycji())
      throw Exception(AnsiString("Pozycja dokumentu poza zakresem: ") + IntToStr(i));
    indeks_ = i;
    return;
  }
  if (!query_) return;
  // The query only steps forward, so a target behind the cursor rewinds to the first row. A target
  // past the end stops at the end, leaving the index short of i.
  if (i < GetIndeks()) query_->First();
  while (!query_->Eof() && GetIndeks() < i) query_->Next();
}

int TDmORXPozycjeDok::GetIloscPozycji() const {
  if (wPamieci_) return static_cast<int>(wiersze_.size());
  // The count is found once by walking to the end, and then the cursor is brought back. Standing
  // on index 2 of 5 rows, it rewinds and steps forward twice.
  if (ilosc_ < 0 && query_) {
    int biezacy = GetIndeks();
    for (; !query_->Eof(); query_->Next()) {
    }
    ilosc_ = GetIndeks();
    if (biezacy < ilosc_) query_->First();
    while (!query_->Eof() && GetIndeks() < biezacy) query_->Next();
  }
  return ilosc_ < 0 ? 0 : ilosc_;
}

bool DekodujDanePozycjiPar(const AnsiString& tekst, int& dokId, int& kolejnosc) {
  std::vector<AnsiString> p = PolaTekstu(tekst);
  if (p.size() < 2) return false;
  // ToIntDef(-1) makes a non-number fail like a negative one, and on false the outputs keep their
  // values.
  int d = p[0].ToIntDef(-1), k = p[1].ToIntDef(-1);
  if (d < 0 || k < 0) return false;
  dokId = d;
  kolejnosc = k;
  return true;
}
double TDmORXPozycjeDok::GetCenaDet() const { return wPamieci_ ? Pamiec().CenaDet : Wartosc(fCenaDet_); }
double TDmORXPozycjeDok::GetCenaMag() const { return wPamieci_ ? Pamiec().CenaMag : Wartosc(fCenaMag_); }
double TDmORXPozycjeDok::GetCenaPrzedRabatem() const {
  return wPamieci_ ? Pamiec().CenaPrzedRabatem : Wartosc(fCenaPrzedRabatem_);
}
double TDmORXPozycjeDok::GetCenaDomyslna() const {
  return wPamieci_ ? Pamiec().CenaDomyslna : Wartosc(fCenaDomyslna_);
}
int16_t TDmORXPozycjeDok::GetStawka() const {
  if (wPamieci_) return Pamiec().Stawka;
  return fStawka_ ? static_cast<int16_t>(fStawka_->GetAsInteger()) : 0;
}

double TDmORXPozycjeDok::GetCenaPoRabacie() const {
  if (wPamieci_) {
    const TPozycjaDokRec& w = Pamiec();
    // Without a stored price, the value is divided by the net quantity: a value of 25 over 10 in
    // and 0 out gives 2.5. No value or a zero quantity gives 0.
    if (w.JestCenaPoRabacie) return w.CenaPoRabacie;
    double q = w.IloscPlus - w.IloscMinus;
    return w.JestWartosc && q != 0 ? w.Wartosc / q : 0.0;
  }
  if (fCenaPoRabacie_) return fCenaPoRabacie_->GetAsFloat();
  double q = GetIloscEfektywna();
  return (JestWartosc(fWartosc_) && q != 0) ? fWartosc_->GetAsFloat() / q : 0.0;
}

bool TDmORXPozycjeDok::CzyNettoZapisane() const {
  const TPozycjaDokRec* w = wPamieci_ ? &Pamiec() : nullptr;
  const bool jestNetto = w ? w->JestNetto : JestWartosc(fNetto_);
  // Matches Wycena, which uses the stored net only for a nonzero net quantity.
  return jestNetto && Plus() - Minus() != 0;
}

void TDmORXPozycjeDok::NettoIPodatek(long double& netto, long double& podatek, TORXWKtorejCenie k, bool, double,
                                     bool, double, bool, int) const {
  double p = 0;
  netto = Wycena(k, &p);
  podatek = p;
}

// A null tax pointer skips the tax, including any read of the stored tax.
long double TDmORXPozycjeDok::Netto(TORXWKtorejCenie k) const { return Wycena(k, nullptr); }

double TDmORXPozycjeDok::Wycena(TORXWKtorejCenie k, double* podatek) const {
  // k packs two choices as variant * 3 + base. The variant picks the quantity: 0 net, 1 plus, 2
  // minus. The base picks the pricing: 0 purchase, 1 sale, 2 warehouse. So k = 4 prices the plus
  // quantity at sale.
  const int wariant = static_cast<int>(k) / 3;
  const int podstawa = static_cast<int>(k) % 3;
  const double plus = Plus(), minus = Minus();
  const double ef = plus - minus;
  const double q = wariant == 0 ? ef : (wariant == 1 ? plus : minus);
  const double r = orx::StawkaJakoUlamek(GetStawka());
  // Share of the stored whole-position values that this quantity carries.
  auto skaluj = [&](double zapisana) {
    // Stored amounts belong to the net quantity, and another quantity takes its share. Net 100 for
    // 10 in and 2 out, priced on the 10 in, gives 100 * 10 / 8 = 125.00.
    if (q == ef) return zapisana;
    return orx::Zaokraglij(zapisana * (q / ef), 2);
  };
  const TPozycjaDokRec* w = wPamieci_ ? &Pamiec() : nullptr;
  const bool jestNetto = w ? w->JestNetto : JestWartosc(fNetto_);
  const bool jestPodatek = podatek && (w ? w->JestPodatek : JestWartosc(fPodatek_));
  const bool jestWartosc = w ? w->JestWartosc : JestWartosc(fWartosc_);
  double n = 0;
  switch (podstawa) {
    case 0:  // purchase
      // ef != 0 keeps skaluj from dividing by zero. Otherwise the quantity is priced at CenaMag
      // rounded to 2 places.
      if (jestNetto && ef != 0) {
        n = skaluj(w ? w->Netto : fNetto_->GetAsFloat());
        if (podatek)
          *podatek = jestPodatek ? skaluj(w ? w->Podatek : fPodatek_->GetAsFloat()) : orx::Zaokraglij(n * r, 2);
      } else {
        n = orx::Zaokraglij(q * orx::Zaokraglij(GetCenaMag(), 2), 2);
        if (podatek) *podatek = orx::Zaokraglij(n * r, 2);
      }
      break;
    case 1:  // sale
      if (jestWartosc && ef != 0) n = skaluj(w ? w->Wartosc : fWartosc_->GetAsFloat());
      else n = orx::Zaokraglij(q * GetCenaPoRabacie(), 2);
      // The net is grossed up and rounded before the tax is taken back out: net 100 at a rate
      // fraction of 0.23 gives 123.00 gross and 23.00 tax.
      if (podatek) *podatek = r > 0 ? orx::Zaokraglij(r * orx::Zaokraglij(n * (1.0 + r), 2) / (1.0 + r), 2) : 0.0;
      break;
    default:  // warehouse
      // The warehouse base always prices at CenaMag and ignores stored amounts.
      n = orx::Zaokraglij(q * orx::Zaokraglij(GetCenaMag(), 2), 2);
      if (podatek) *podatek = orx::Zaokraglij(n * r, 2);
      break;
  }
  return n;
}
