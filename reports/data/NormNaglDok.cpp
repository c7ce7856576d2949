/*
 * Holds and fills document headers for the reports. A record copies or clears its plain fields in
 * one step through NormNaglDokPola, then handles the text list, the two VAT splits and the
 * currency rows one by one. Uzytkownik and Rozliczane are left out of both the copy and the clear.
 * When CzyDokNastepny is set, the Get methods answer for the follow-up document. They return
 * either its own net and tax or the main document's warehouse and retail amounts scaled by Udzial.
 * Wczytaj and WczytajTowary read either head-office tables or shop tables depending on SklepId.
 */
#include "reports/data/NormNaglDok.h"

#include <memory>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"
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
    // Keys 7 and 10 compare gross sums, and key 11 orders by OrgDokId and then by TypDok.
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
  // Without this check, a self-assignment would empty Teksty before copying from it.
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
  // The meaning and the text are stored together; for example, 4 and "abc" give "4=abc".
  Teksty.push_back(IntToStr(znaczenie) + "=" + tekst);
}

void NormNaglDokRec::DodajStawke(int32_t stawka, double netto, double podatek, double nettoDet, double podatekDet) {
  // Only the main split is filled here; RozbicieNastepnego is never filled by this record's
  // methods.
  Rozbicie.Dodaj(RozbicieDokRec(stawka, netto, podatek, nettoDet, podatekDet));
}

void NormNaglDokRec::DodajWalute(int32_t walId, const AnsiString& nazwa, double walKwota, double dokKwota, double kurs) {
  // Rows merge by name, ignoring case, through DokWalutaBuf::DodajWgNazwy.
  Waluty.DodajWgNazwy(walId, nazwa, walKwota, dokKwota, kurs);
}

bool NormNaglDokRec::ZnajdzStawke(int32_t stawka, RozbicieDokRec& rek) const {
  // Searches the split that belongs to the document the record currently stands for.
  return CzyDokNastepny ? RozbicieNastepnego.ZnajdzStawke(stawka, rek) : Rozbicie.ZnajdzStawke(stawka, rek);
}

double NormNaglDokRec::Udzial() const {
  double mian = Netto + Podatek;
  // Gives the follow-up gross as a share of the main gross, or 0 when the main gross is 0. For
  // example, 50 + 11.5 against 100 + 23 gives 61.5 / 123 = 0.5.
  return mian == 0 ? 0.0 : (NettoNastepnego + PodatekNastepnego) / mian;
}

double NormNaglDokRec::GetNetto() const { return CzyDokNastepny ? NettoNastepnego : Netto; }
double NormNaglDokRec::GetPodatek() const { return CzyDokNastepny ? PodatekNastepnego : Podatek; }
// For a follow-up document, the paid, total and to-pay amounts are all taken as its gross.
double NormNaglDokRec::GetZaplacono() const { return CzyDokNastepny ? NettoNastepnego + PodatekNastepnego : Zaplacono; }
double NormNaglDokRec::GetRazem() const { return CzyDokNastepny ? NettoNastepnego + PodatekNastepnego : Razem; }
double NormNaglDokRec::GetDoZaplaty() const { return CzyDokNastepny ? NettoNastepnego + PodatekNastepnego : DoZaplaty; }
// Warehouse and retail amounts are scaled by the share; for example, NettoMag 80 with a share of
// 0.5 gives 40.
double NormNaglDokRec::GetNettoMag() const { return CzyDokNastepny ? NettoMag * Udzial() : NettoMag; }
double NormNaglDokRec::GetPodatekMag() const { return CzyDokNastepny ? PodatekMag * Udzial() : PodatekMag; }
double NormNaglDokRec::GetNettoDet() const { return CzyDokNastepny ? NettoDet * Udzial() : NettoDet; }
double NormNaglDokRec::GetPodatekDet() const { return CzyDokNastepny ? PodatekDet * Udzial() : PodatekDet; }

namespace {

std::unique_ptr<TKMQuery> ZapytanieNaglowka(TDmORXWDWykazy* wykazy, const AnsiString& sql) {
  // The query is built without an owner and bound to the database, so the returned unique_ptr
  // alone frees it.
  auto q = std::make_unique<TKMQuery>(nullptr);
  wykazy->GetBazaDanych()->PowiazQuery(q.get());
  q->GetSQL()->Clear();
  q->GetSQL()->SetText(sql);
  return q;
}

}  // namespace

void NormNaglDokRec::Wczytaj(TDmORXWDWykazy* wykazy, int32_t dokId, int32_t sklepId) {
  Czysc();
  AnsiString sql;
  // A head-office document comes from Dok, with SklepId forced to -1. A shop document comes from
  // SklepDok, keyed by both SklepDokId and SklepId. The ids enter the SQL as integer text.
  if (sklepId < 0) {
    sql = AnsiString(
              "SELECT D.DokId, -1 as SklepId, D.KolejnyWDniu, D.TypDok, D.Data, D.DataDod, D.DataPom, D.NrDok \r\n") +
          ", (select K.Nazwa from Kontrahent K, DokKontr DK where K.KontrId = DK.KontrId and DK.DokId = D.DokId) as "
          "Kontrahent \r\n" +
          " FROM Dok D WHERE D.DokId = " + IntToStr(dokId);
  } else {
    sql = AnsiString("SELECT D.SklepDokId as DokId, D.SklepId, D.KolejnyWDniu, D.TypDok, D.Data, D.DataDod, "
                     "D.DataPom, D.NrDok \r\n") +
          ", (select K.Nazwa from Kontrahent K, SklepKontr SK where K.KontrId = SK.KontrId and SK.SklepKontrId = "
          "D.SklepKontrId and SK.SklepId = D.SklepId) as Kontrahent \r\n" +
          " FROM SklepDok D WHERE D.SklepDokId = " + IntToStr(dokId) + "\r\n" + " and D.SklepId = " +
          IntToStr(sklepId);
  }
  auto q = ZapytanieNaglowka(wykazy, sql);
  q->Open();
  if (!q->Eof()) {
    DokId = q->FieldByName("DokId")->GetAsInteger();
    SklepId = q->FieldByName("SklepId")->GetAsInteger();
    KolejnyWDniu = q->FieldByName("KolejnyWDniu")->GetAsInteger();
    TypDok = q->FieldByName("TypDok")->GetAsInteger();
    Data = q->FieldByName("Data")->GetAsDateTime();
    DataDod = q->FieldByName("DataDod")->GetAsDateTime();
    DataPom = q->FieldByName("DataPom")->GetAsDateTime();
    NrDok = q->FieldByName("NrDok")->GetAsString();
    Kontrahent = q->FieldByName("Kontrahent")->GetAsString();
    // For a shop document the selected DokId is its SklepDokId, so both fields hold it; a
    // head-office header keeps SklepDokId at -1.
    if (SklepId >= 0) SklepDokId = DokId;
  }
  q->Close();
}

void NormNaglDokRec::WczytajTowary(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* towary) const {
  towary->Clear();
  AnsiString sql;
  // SklepId and SklepDokId come from this record, so they must be filled before this call.
  // Head-office positions give TowId directly, while shop positions map SklepTowId to TowId
  // through SklepTowar.
  if (SklepId < 0)
    sql = "SELECT TowId FROM PozDok WHERE DokId=" + IntToStr(DokId);
  else
    sql = AnsiString("SELECT ST.TowId FROM SklepPozDok SPD, SklepTowar ST WHERE \r\n") +
          " SPD.SklepId = ST.SklepId and SPD.SklepTowId = ST.SklepTowId and SPD.SklepId = ST.SklepId \r\n" +
          " and SPD.SklepId = " + IntToStr(SklepId) + " and SPD.SklepDokId = " + IntToStr(SklepDokId);
  auto q = ZapytanieNaglowka(wykazy, sql);
  q->Open();
  for (TMField* f = q->FieldByName("TowId"); !q->Eof(); q->Next())
    if (!f->GetIsNull()) towary->Add(f->GetAsInteger());
  q->Close();
}
