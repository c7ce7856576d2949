/*
 * Loads a document's additional data, the computed interest rows and the KSeF acknowledgment with
 * its listed invoices. It also creates that data and the payment-demand list on demand for
 * TDmORXDokument. Wczytaj fills the structure from DokOdsetki, DokUPO and DokUPODok. The two
 * getters build their object on the first call, read the database only when the document
 * qualifies, and return the same object on later calls.
 */
#include "platform/suite/ORXDaneDodatkoweDok.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXZapytanie.h"

namespace {

// Null dates become an empty TDateTime instead of whatever the field would convert to.
TDateTime Data(const TKMQuery& q, const char* kolumna) {
  const TMField* f = q.FieldByName(kolumna);
  return f->GetIsNull() ? TDateTime() : f->GetAsDateTime();
}

}  // namespace

void TORXDodatkoweDaneDok::Wczytaj(TDmORXWDWykazy* wykazy, int dokId) {
  // The interest list is cleared first, so calling Wczytaj again replaces the rows rather than
  // appending to them.
  Odsetki.clear();
  auto o = orxsuite::Otworz(wykazy, "select * from DokOdsetki where DokId = ? order by Numer", {dokId});
  for (; !o->Eof(); o->Next()) {
    TORXWyliczoneOdsetki r;
    r.Numer = o->FieldByName("Numer")->GetAsInteger();
    r.NrDok = o->FieldByName("NrDok")->GetAsString();
    r.Nazwa = o->FieldByName("Nazwa")->GetAsString();
    r.DataOd = Data(*o, "DataOd");
    r.DataDo = Data(*o, "DataDo");
    r.Zadluzenie = o->FieldByName("Zadluzenie")->GetAsFloat();
    r.Procent = o->FieldByName("Procent")->GetAsFloat();
    r.Odsetki = o->FieldByName("Odsetki")->GetAsFloat();
    Odsetki.push_back(r);
  }
  // The acknowledgment is reset before reading, so a document without a DokUPO row ends with Jest
  // false and no listed documents. DokUPODok is queried only when that row exists.
  UPO = TORXDaneUPOZKSeF();
  auto u = orxsuite::Otworz(wykazy, "select * from DokUPO where DokId = ?", {dokId});
  if (u->Eof()) return;
  UPO.Jest = true;
  UPO.NazwaPodmiotu = u->FieldByName("NazwaPodmiotu")->GetAsString();
  UPO.NumerReferencyjnySesji = u->FieldByName("NumerReferencyjnySesji")->GetAsString();
  UPO.TypKontekstu = u->FieldByName("TypKontekstu")->GetAsString();
  UPO.IdentyfikatorKontekstu = u->FieldByName("IdentyfikatorKontekstu")->GetAsString();
  UPO.NazwaStrukturyLogicznej = u->FieldByName("NazwaStrukturyLogicznej")->GetAsString();
  UPO.KodFormularza = u->FieldByName("KodFormularza")->GetAsString();
  auto l = orxsuite::Otworz(wykazy, "select * from DokUPODok where DokId = ? order by Kolejnosc", {dokId});
  for (; !l->Eof(); l->Next()) {
    TORXDokumentUPO d;
    d.NumerKSeF = l->FieldByName("NumerKSeF")->GetAsString();
    d.NumerFaktury = l->FieldByName("NumerFaktury")->GetAsString();
    d.NIPSprzedawcy = l->FieldByName("NIPSprzedawcy")->GetAsString();
    d.DataWystawienia = Data(*l, "DataWystawienia");
    d.DataPrzeslania = Data(*l, "DataPrzeslania");
    d.DataNadaniaNumeru = Data(*l, "DataNadaniaNumeru");
    d.SkrotDokumentu = l->FieldByName("SkrotDokumentu")->GetAsString();
    UPO.Dokumenty.push_back(d);
  }
}

TORXDodatkoweDaneDok* TDmORXDokument::GetDodatkoweDane() {
  if (!dodatkoweDane_) {
    auto d = std::make_unique<TORXDodatkoweDaneDok>();
    // A new document has no stored rows, so it gets an empty object, which is still kept and
    // returned on later calls.
    if (!GetNowy()) d->Wczytaj(GetWykazy(), GetId());
    dodatkoweDane_ = std::move(d);
  }
  return dodatkoweDane_.get();
}

TORXListaDokDoZaplaty* TDmORXDokument::GetListaDokDoZaplatyWgWalut() {
  if (!dokDoZaplaty_) {
    auto l = std::make_unique<TORXListaDokDoZaplaty>();
    // Only a payment demand (kind 141) with a counterparty id above 0 reads the list; any other
    // document gets an empty one.
    if (CzyJestListaDokDoZaplaty() && GetKontrId() > 0) l->Wczytaj(GetWykazy(), GetKontrId(), GetData());
    dokDoZaplaty_ = std::move(l);
  }
  return dokDoZaplaty_.get();
}
