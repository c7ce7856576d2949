/*
 * Reads a stored document, the rows tied to it, and its currency and rate tables into
 * TDmORXDokument. SqlWiersza supplies the row query, whose subqueries add the counterparty, till,
 * previous document and position count. Wczytaj receives that row and copies the Dok columns.
 * WczytajDane then reads DokDane, TekstDok, DokWaluta and DokKurs, and WczytajPowiazane reads the
 * following, settled and settling documents. Missing ids read as -1 and missing enumerations as 0.
 */
#include "platform/suite/ORXDokument.h"

#include <string>
#include <iterator>

#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"

using orxsuite::Otworz;
using orxsuite::Tekst;

namespace {

// The enumerations of DokDane, read by column name.
const char* const kEnumeracje[] = {
    "RodzajKontraktu", "RodzajSprzedazy", "TypSprzedazy", "FakturaRatalna", "TypSprzedazyKlienta",
    "RodzajRachunkuKlienta", "StatusWydaniaWorkowDRS", "StatusWysylkiKSeF", "RodzajWysylkiKSeF", "RodzajZakupu",
    "TypPlatnosci", "TypPlatnosciBank", "RodzajPlatnosci", "RozliczenieSieciowe", "StatusReklamacji",
    "StatusWezwania", "InterpretacjaZwrotu", "StatusPlanuProdukcji", "TypPlatnosciTesmaro", "RodzajMW",
    "ObrOpakAutomatyczny", "DokumentZPlanuProdukcji", "ZerowyVAT", "RodzajKartyPrzewozu", "WydrukKalkulacjiJakoReceptura",
    "PlatnoscSplitPayment", "RodzajPlatnosciBank", "TypOperacjiSejfowej", "RodzajFakturyRR", "TypZakupu",
    "FakturaZaliczkowa", "UslugiGastro", "AutoObrOpakDRS", "TypRozrachunkuBank", "JakRozliczacOpakowania",
    "PostepowanieObrOpak",
};

// FindField is used, so a column the query lacks reads as -1 just like a null one. For example, a
// document without DokKontr rows gets a null KontrIdDok and kontrId_ -1.
int IdLubBrak(const TKMQuery& q, const char* kolumna) {
  TMField* f = q.FindField(kolumna);
  return !f || f->GetIsNull() ? -1 : f->GetAsInteger();
}

}  // namespace

int TDmORXDokWaluty::IndeksWaluty(int walId) const {
  // This is a linear scan that returns the first entry of that currency.
  for (size_t i = 0; i < wpisy_.size(); ++i)
    if (wpisy_[i].WalId == walId) return static_cast<int>(i);
  return -1;
}

int TDmORXDokKursy::ZnajdzZnaczenie(int znaczenie) const {
  for (size_t i = 0; i < wpisy_.size(); ++i)
    if (wpisy_[i].Znaczenie == znaczenie) return static_cast<int>(i);
  return -1;
}

const TDmORXDokKursy::Wpis& TDmORXDokKursy::Wez(int znaczenie) const {
  // A missing meaning returns a static default entry, so callers get zeros and an empty table
  // number instead of an exception, and the returned reference stays valid.
  static const Wpis brak;
  int i = ZnajdzZnaczenie(znaczenie);
  return i < 0 ? brak : wpisy_[static_cast<size_t>(i)];
}

int TDmORXDokKursy::ZnajdzKolejneZnaczenieWaluty(int walId, int od) const {
  int najlepsze = -1;
  for (const Wpis& w : wpisy_)
    if (w.WalId == walId && w.Znaczenie >= od && (najlepsze < 0 || w.Znaczenie < najlepsze)) najlepsze = w.Znaczenie;
  return najlepsze;
}

const char* TDmORXDokument::SqlWiersza() const {
  // Each subquery takes a minimum or a count, so exactly one row comes back per document even with
  // several counterparties, tills or previous documents. A missing counterparty, till or previous
  // document gives null.
  return "select D.*, (select min(KontrId) from DokKontr K where K.DokId = D.DokId) as KontrIdDok, "
         "(select min(KasaId) from DokKasa KA where KA.DokId = D.DokId) as KasaIdDok, "
         "(select min(PoprzedniDokId) from Zaleznosc Z where Z.DokId = D.DokId) as PoprzedniDok, "
         "(select count(*) from PozDok P where P.DokId = D.DokId) as IloscPozycji "
         "from Dok D where D.DokId = ?";
}

void TDmORXDokument::Wczytaj(const TKMQuery& q) {
  int id = q.FieldByName("DokId")->GetAsInteger();
  typDok_ = q.FieldByName("TypDok")->GetAsInteger();
  nrDok_ = Tekst(q, "NrDok");
  data_ = q.FieldByName("Data")->GetAsDateTime();
  dataDod_ = q.FieldByName("DataDod")->GetAsDateTime();
  dataPom_ = q.FieldByName("DataPom")->GetAsDateTime();
  zmiana_ = q.FieldByName("Zmiana")->GetAsDateTime();
  aktywny_ = q.FieldByName("Aktywny")->GetAsInteger() != 0;
  magId_ = q.FieldByName("MagId")->GetAsInteger();
  uzId_ = q.FieldByName("UzId")->GetAsInteger();
  poziomCen_ = q.FieldByName("PoziomCen")->GetAsInteger();
  opcja8_ = q.FieldByName("Opcja8")->GetAsInteger();
  param1_ = q.FieldByName("Param1")->GetAsInteger();
  terminPlat_ = q.FieldByName("TerminPlat")->GetAsInteger();
  netto_ = q.FieldByName("Netto")->GetAsFloat();
  podatek_ = q.FieldByName("Podatek")->GetAsFloat();
  kwota2_ = q.FieldByName("Kwota2")->GetAsFloat();
  // kwoty_ has 17 slots, so Kwota1 to Kwota16 sit at their own numbers and slot 0 stays 0.
  for (int i = 1; i <= 16; ++i) kwoty_[i] = q.FieldByName(("Kwota" + std::to_string(i)).c_str())->GetAsFloat();
  doZaplaty_ = q.FieldByName("DoZaplaty")->GetAsFloat();
  zaplacono_ = q.FieldByName("Zaplacono")->GetAsFloat();
  kontrId_ = IdLubBrak(q, "KontrIdDok");
  // A document without a till gets 0, unlike the counterparty and previous document, which keep
  // -1.
  kasaId_ = std::max(0, IdLubBrak(q, "KasaIdDok"));
  poprzedniDokId_ = IdLubBrak(q, "PoprzedniDok");
  iloscPozycji_ = q.FieldByName("IloscPozycji")->GetAsInteger();
  // The dependent tables are read after the Dok fields, each by the id taken from this row.
  WczytajDane(id);
  WczytajPowiazane(id);
  WczytajPamiec(q);
}

int TDmORXDokument::E(const char* nazwa) const {
  auto it = e_.find(nazwa);
  // A name that is not in the map reads as 0, so a document without a DokDane row has every
  // enumeration at 0.
  return it == e_.end() ? 0 : it->second;
}

void TDmORXDokument::WczytajDane(int id) {
  // Every DokDane value is reset first, so a document without a DokDane row, or one read after
  // another document, keeps no earlier values.
  e_.clear();
  platnikId_ = -1;
  kbId_ = -1;
  formaPlat_ = 0;
  walId_ = walIdPlatnosci_ = -1;
  rabat_ = zaplaconoWKasie_ = 0;
  extKontrId_ = -1;
  dataKSeF_ = TDateTime();
  FSprzedazDetaliczna = false;
  auto d = Otworz(GetWykazy(), "select * from DokDane where DokId = ?", {id});
  if (!d->Eof()) {
    for (const char* e : kEnumeracje) e_[e] = d->FieldByName(e)->GetAsInteger();
    platnikId_ = IdLubBrak(*d, "PlatnikId");
    kbId_ = IdLubBrak(*d, "KBId");
    formaPlat_ = d->FieldByName("FormaPlat")->GetAsInteger();
    walId_ = IdLubBrak(*d, "WalId");
    walIdPlatnosci_ = IdLubBrak(*d, "WalIdPlatnosci");
    rabat_ = d->FieldByName("RabatProcentowy")->GetAsFloat();
    zaplaconoWKasie_ = d->FieldByName("ZaplaconoWKasie")->GetAsFloat();
    extKontrId_ = IdLubBrak(*d, "ExtKontrId");
    dataKSeF_ = d->FieldByName("DataWystKSeF")->GetAsDateTime();
    FSprzedazDetaliczna = d->FieldByName("SprzedazDetaliczna")->GetAsInteger() != 0;
  }
  teksty_.clear();
  auto t = Otworz(GetWykazy(), "select Znaczenie, Tekst from TekstDok where DokId = ?", {id});
  // A later row of the same meaning overwrites an earlier one.
  for (; !t->Eof(); t->Next()) teksty_[t->FieldByName("Znaczenie")->GetAsInteger()] = t->FieldByName("Tekst")->GetAsString();
  waluty_.Czysc();
  // Ordering by WalId fixes the index order that GetWalId(i) and the other indexed getters use.
  auto w = Otworz(GetWykazy(), "select WalId, WalKwota, DokKwota, Kurs from DokWaluta where DokId = ? order by WalId", {id});
  for (; !w->Eof(); w->Next())
    waluty_.Dodaj({w->FieldByName("WalId")->GetAsInteger(), w->FieldByName("WalKwota")->GetAsFloat(),
                   w->FieldByName("DokKwota")->GetAsFloat(), w->FieldByName("Kurs")->GetAsFloat()});
  kursy_.Czysc();
  // Ordering by Znaczenie gives GetWpis its meaning order, so GetKurs10 takes the lowest meaning.
  auto k = Otworz(GetWykazy(), "select * from DokKurs where DokId = ? order by Znaczenie", {id});
  for (; !k->Eof(); k->Next())
    kursy_.Dodaj({k->FieldByName("Znaczenie")->GetAsInteger(), k->FieldByName("WalId")->GetAsInteger(),
                  k->FieldByName("Kurs")->GetAsFloat(), k->FieldByName("Data")->GetAsDateTime(), Tekst(*k, "NrTabeli")});
}

void TDmORXDokument::WczytajPowiazane(int id) {
  // The lambda clears its target and reads one Powiazany per row. Optional columns are probed with
  // FindField, so the three queries below can share it even though each selects different extra
  // columns.
  auto czytaj = [&](const char* sql, std::vector<Powiazany>& out) {
    out.clear();
    auto q = Otworz(GetWykazy(), sql, {id});
    for (; !q->Eof(); q->Next()) {
      Powiazany p{q->FieldByName("DokId")->GetAsInteger(), q->FieldByName("TypDok")->GetAsInteger(),
                  q->FieldByName("Aktywny")->GetAsInteger() != 0, Tekst(*q, "NrDok"),
                  q->FieldByName("Data")->GetAsDateTime()};
      p.Opcja = q->FieldByName("Opcja")->GetAsInteger();
      p.DataDod = q->FieldByName("DataDod")->GetAsDateTime();
      // Only the settled-documents query has Prowizja, and it also supplies Odsetki, ZaplaconoR
      // and ZaCo.
      if (TMField* f = q->FindField("Prowizja")) {
        p.Prowizja = f->GetAsFloat();
        p.Odsetki = q->FieldByName("Odsetki")->GetAsFloat();
        p.Zaplacono = q->FieldByName("ZaplaconoR")->GetAsFloat();
        p.ZaCo = Tekst(*q, "ZaCo");
      }
      if (TMField* f = q->FindField("KwotaR")) p.Rozliczenie = f->GetAsFloat();
      // A following document without a SklepDok row gets a null SklepId from the left join and
      // keeps -1 in both shop ids.
      if (TMField* f = q->FindField("SklepId"); f && !f->GetIsNull()) {
        p.SklepId = f->GetAsInteger();
        p.SklepDokId = q->FieldByName("SklepDokId")->GetAsInteger();
      }
      out.push_back(std::move(p));
    }
  };
  // Following documents are those whose Zaleznosc row names this one as the previous document.
  czytaj("select D.DokId, D.TypDok, D.Aktywny, D.NrDok, D.Data, D.DataDod, Z.OpcjaZal as Opcja, S.SklepId, "
         "S.SklepDokId from Zaleznosc Z join Dok D on D.DokId = Z.DokId left join SklepDok S on S.DokId = D.DokId "
         "where Z.PoprzedniDokId = ? order by D.DokId",
         nastepne_);
  // Settled documents are the Rozlicza rows of this document, joined on the settled id.
  czytaj("select D.DokId, D.TypDok, D.Aktywny, D.NrDok, D.Data, D.DataDod, R.Opcja6 as Opcja, R.Prowizja, R.Odsetki, "
         "R.Zaplacono as ZaplaconoR, R.ZaCo, R.Kwota as KwotaR from Rozlicza R join Dok D on D.DokId = R.RozliczanyDokId "
         "where R.DokId = ? order by D.DokId",
         rozliczane_);
  // Settling documents are the Rozlicza rows whose settled id is this document.
  czytaj("select D.DokId, D.TypDok, D.Aktywny, D.NrDok, D.Data, D.DataDod, R.Opcja2 as Opcja from Rozlicza R "
         "join Dok D on D.DokId = R.DokId where R.RozliczanyDokId = ? order by D.DokId",
         rozliczajace_);
}

void TDmORXDokument::OdczytajKopieZeSklepu(int sklepId, int sklepDokId, bool) {
  auto q = Otworz(GetWykazy(), "select DokId from SklepDok where SklepId = ? and SklepDokId = ?", {sklepId, sklepDokId});
  // With no mapping, or with a mapping that has no local id, the document is made new instead of
  // being read.
  if (q->Eof() || q->FieldByName("DokId")->GetIsNull()) {
    OtworzNowy();
    return;
  }
  Czytaj(q->FieldByName("DokId")->GetAsInteger());
}

AnsiString TDmORXDokument::GetTekst(int znaczenie) const {
  auto it = teksty_.find(znaczenie);
  return it == teksty_.end() ? AnsiString() : it->second;
}

void TDmORXDokument::AktualizujTekstDokumentu(TDmORXWDWykazy* wykazy, int dokId, int znaczenie,
                                              const AnsiString& tekst) {
  orxsuite::ZapiszTekst(wykazy, "TekstDok", "DokId", dokId, znaczenie, tekst);
}

AnsiString TDmORXDokument::GetKodWalutyPlatnosci() const {
  TDmORXWaluta w(nullptr, GetWykazy());
  // A payment currency of -1 reads the default currency instead, so the home currency's code is
  // returned.
  if (walIdPlatnosci_ >= 0) w.Czytaj(walIdPlatnosci_);
  else w.CzytajDomyslna();
  return w.GetKod();
}

TDateTime TDmORXDokument::UstalDatePlatnosci(int typDok, TDateTime data, TDateTime dataDod, int termin) {
  // Kinds 31 and 32 count from the additional date when it is set (a value of 1 or more). floor
  // drops the time, so 10:00 on some day plus a term of 14 gives midnight 14 days later.
  TDateTime od = (typDok == 31 || typDok == 32) && dataDod.Val >= 1 ? dataDod : data;
  return TDateTime(std::floor(od.Val) + termin);
}

bool TDmORXDokument::CzySaJakiesDaneKontrahentaDlaWydruku(bool platnik) const {
  static const int kKontrahent[] = {88, 89, 90, 91, 93, 145, 146};
  static const int kPlatnik[] = {157, 158, 159, 160, 162, 165, 166};
  const int* znaczenia = platnik ? kPlatnik : kKontrahent;
  // Both tables hold seven meanings, so the size of kKontrahent bounds either of them. A text of
  // blanks only does not count as data.
  for (size_t i = 0; i < std::size(kKontrahent); ++i)
    if (!GetTekst(znaczenia[i]).Trim().IsEmpty()) return true;
  return false;
}

// Any currency id above 0 counts as foreign, so -1 and 0 do not.
bool CzyDokumentWWalucieObcej(const TDmORXDokument* dokument) { return dokument && dokument->GetWalId() > 0; }

// The purchase and sale forms apply the same test and do not check the document's kind.
bool CzyDokumentZakupuWWalucieObcej(const TDmORXDokument* dokument) { return CzyDokumentWWalucieObcej(dokument); }

bool CzyDokumentSprzedazyWWalucieObcej(const TDmORXDokument* dokument) { return CzyDokumentWWalucieObcej(dokument); }

bool CzyRodzajZakupuWalutowy(int rodzajZakupu) { return rodzajZakupu == 2 || rodzajZakupu == 3; }
