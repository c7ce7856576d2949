#include "platform/suite/ORXPozycjeDok.h"

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXWartosci.h"

TDmORXPozycjeDok::TDmORXPozycjeDok(void*, TDmORXWDWykazy* wykazy, void*) : wykazy_(wykazy) {}

TDmORXPozycjeDok::~TDmORXPozycjeDok() = default;

void TDmORXPozycjeDok::WczytajZBazy() {
  query_ = std::make_unique<TKMQuery>(nullptr);
  wykazy_->GetBazaDanych()->PowiazQuery(query_.get());
  if (przygotuj_) przygotuj_(nullptr, query_.get());
  query_->Open();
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
}

double TDmORXPozycjeDok::Wartosc(const TMField* f) { return f ? f->GetAsFloat() : 0.0; }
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

bool DekodujDanePozycjiPar(const AnsiString& tekst, int& dokId, int& kolejnosc) {
  std::vector<AnsiString> p = PolaTekstu(tekst);
  if (p.size() < 2) return false;
  int d = p[0].ToIntDef(-1), k = p[1].ToIntDef(-1);
  if (d < 0 || k < 0) return false;
  dokId = d;
  kolejnosc = k;
  return true;
}
double TDmORXPozycjeDok::GetCenaDet() const { return wPamieci_ ? Pamiec().CenaDet : Wartosc(fCenaDet_); }
double TDmORXPozycjeDok::GetCenaMag() const { return wPamieci_ ? Pamiec().CenaMag : Wartosc(fCenaMag_); }
int16_t TDmORXPozycjeDok::GetStawka() const {
  if (wPamieci_) return Pamiec().Stawka;
  return fStawka_ ? static_cast<int16_t>(fStawka_->GetAsInteger()) : 0;
}

double TDmORXPozycjeDok::GetCenaPoRabacie() const {
  if (wPamieci_) {
    const TPozycjaDokRec& w = Pamiec();
    if (w.JestCenaPoRabacie) return w.CenaPoRabacie;
    double q = w.IloscPlus - w.IloscMinus;
    return w.JestWartosc && q != 0 ? w.Wartosc / q : 0.0;
  }
  if (fCenaPoRabacie_) return fCenaPoRabacie_->GetAsFloat();
  double q = GetIloscEfektywna();
  return (JestWartosc(fWartosc_) && q != 0) ? fWartosc_->GetAsFloat() / q : 0.0;
}

void TDmORXPozycjeDok::NettoIPodatek(long double& netto, long double& podatek, TORXWKtorejCenie k, bool, double,
                                     bool, double, bool, int) const {
  const int wariant = static_cast<int>(k) / 3;
  const int podstawa = static_cast<int>(k) % 3;
  const double plus = Plus(), minus = Minus();
  const double ef = plus - minus;
  const double q = wariant == 0 ? ef : (wariant == 1 ? plus : minus);
  const double r = orx::StawkaJakoUlamek(GetStawka());
  // Share of the stored whole-position values that this quantity carries.
  auto skaluj = [&](double zapisana) {
    if (q == ef) return zapisana;
    return orx::Zaokraglij(zapisana * (q / ef), 2);
  };
  const TPozycjaDokRec* w = wPamieci_ ? &Pamiec() : nullptr;
  const bool jestNetto = w ? w->JestNetto : JestWartosc(fNetto_);
  const bool jestPodatek = w ? w->JestPodatek : JestWartosc(fPodatek_);
  const bool jestWartosc = w ? w->JestWartosc : JestWartosc(fWartosc_);
  double n = 0, p = 0;
  switch (podstawa) {
    case 0:  // purchase
      if (jestNetto && ef != 0) {
        n = skaluj(w ? w->Netto : fNetto_->GetAsFloat());
        p = jestPodatek ? skaluj(w ? w->Podatek : fPodatek_->GetAsFloat()) : orx::Zaokraglij(n * r, 2);
      } else {
        n = orx::Zaokraglij(q * orx::Zaokraglij(GetCenaMag(), 2), 2);
        p = orx::Zaokraglij(n * r, 2);
      }
      break;
    case 1:  // sale
      if (jestWartosc && ef != 0) n = skaluj(w ? w->Wartosc : fWartosc_->GetAsFloat());
      else n = orx::Zaokraglij(q * GetCenaPoRabacie(), 2);
      p = r > 0 ? orx::Zaokraglij(r * orx::Zaokraglij(n * (1.0 + r), 2) / (1.0 + r), 2) : 0.0;
      break;
    default:  // warehouse
      n = orx::Zaokraglij(q * orx::Zaokraglij(GetCenaMag(), 2), 2);
      p = orx::Zaokraglij(n * r, 2);
      break;
  }
  netto = n;
  podatek = p;
}
