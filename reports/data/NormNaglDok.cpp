#include "reports/data/NormNaglDok.h"

#include "reports/data/TekstCmp.h"

int NormNaglDokBuf::Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const {
  const auto* x = static_cast<const NormNaglDokRec*>(a);
  const auto* y = static_cast<const NormNaglDokRec*>(b);
  switch (klucz) {
    case 1: return KvCmp(x->DokId, y->DokId);
    case 2: return KvCmp(x->Data.Val, y->Data.Val);
    case 3: return KvTekstCmp(x->NrDok, y->NrDok);
    case 4: return KvTekstCmp(x->Kontrahent, y->Kontrahent);
    case 5: return KvCmp(x->Netto, y->Netto);
    case 6: return KvCmp(x->Podatek, y->Podatek);
    case 7: return KvCmp(x->Netto + x->Podatek, y->Netto + y->Podatek);
    case 8: return KvCmp(x->NettoDet, y->NettoDet);
    case 9: return KvCmp(x->PodatekDet, y->PodatekDet);
    case 10: return KvCmp(x->NettoDet + x->PodatekDet, y->NettoDet + y->PodatekDet);
    case 11: {
      int r = KvCmp(x->OrgDokId, y->OrgDokId);
      return r != 0 ? r : KvCmp(x->TypDok, y->TypDok);
    }
    default: return 0;
  }
}

void NormNaglDokBuf::KopiujRek(DataRecBase* c, const DataRecBase* z) const {
  *static_cast<NormNaglDokRec*>(c) = *static_cast<const NormNaglDokRec*>(z);
}

DataRecBase* NormNaglDokBuf::UtworzRek() const { return new NormNaglDokRec; }

NormNaglDokRec& NormNaglDokRec::operator=(const NormNaglDokRec& o) {
  if (this == &o) return *this;
  static_cast<NormNaglDokPola&>(*this) = o;
  Teksty.clear();
  for (const AnsiString& t : o.Teksty) Teksty.push_back(t);
  Rozbicie.Kopiuj(o.Rozbicie);
  RozbicieNastepnego.Kopiuj(o.RozbicieNastepnego);
  Waluty.Kopiuj(o.Waluty);
  return *this;
}

void NormNaglDokRec::Czysc() {
  static_cast<NormNaglDokPola&>(*this) = NormNaglDokPola();
  Teksty.clear();
  Rozbicie.Czysc();
  RozbicieNastepnego.Czysc();
  Waluty.Czysc();
}

void NormNaglDokRec::DodajTekst(int32_t znaczenie, const AnsiString& tekst) {
  Teksty.push_back(IntToStr(znaczenie) + "=" + tekst);
}

void NormNaglDokRec::DodajStawke(int32_t stawka, double netto, double podatek, double nettoDet, double podatekDet) {
  Rozbicie.Dodaj(RozbicieDokRec(stawka, netto, podatek, nettoDet, podatekDet));
}

void NormNaglDokRec::DodajWalute(int32_t walId, const AnsiString& nazwa, double walKwota, double dokKwota, double kurs) {
  Waluty.DodajWgNazwy(walId, nazwa, walKwota, dokKwota, kurs);
}

bool NormNaglDokRec::ZnajdzStawke(int32_t stawka, RozbicieDokRec& rek) const {
  return CzyDokNastepny ? RozbicieNastepnego.ZnajdzStawke(stawka, rek) : Rozbicie.ZnajdzStawke(stawka, rek);
}

double NormNaglDokRec::Udzial() const {
  double mian = Netto + Podatek;
  return mian == 0 ? 0.0 : (NettoNastepnego + PodatekNastepnego) / mian;
}

double NormNaglDokRec::GetNetto() const { return CzyDokNastepny ? NettoNastepnego : Netto; }
double NormNaglDokRec::GetPodatek() const { return CzyDokNastepny ? PodatekNastepnego : Podatek; }
double NormNaglDokRec::GetZaplacono() const { return CzyDokNastepny ? NettoNastepnego + PodatekNastepnego : Zaplacono; }
double NormNaglDokRec::GetRazem() const { return CzyDokNastepny ? NettoNastepnego + PodatekNastepnego : Razem; }
double NormNaglDokRec::GetDoZaplaty() const { return CzyDokNastepny ? NettoNastepnego + PodatekNastepnego : DoZaplaty; }
double NormNaglDokRec::GetNettoMag() const { return CzyDokNastepny ? NettoMag * Udzial() : NettoMag; }
double NormNaglDokRec::GetPodatekMag() const { return CzyDokNastepny ? PodatekMag * Udzial() : PodatekMag; }
double NormNaglDokRec::GetNettoDet() const { return CzyDokNastepny ? NettoDet * Udzial() : NettoDet; }
double NormNaglDokRec::GetPodatekDet() const { return CzyDokNastepny ? PodatekDet * Udzial() : PodatekDet; }
