// The issuer of a document: the company set up as a shop, the shop keeping a warehouse, and
// the issuer's historical data.
#include <cmath>

#include "platform/suite/ORXHistoryczneDaneKontrahenta.h"
#include "platform/suite/ORXKontrahent.h"
#include "platform/suite/ORXZapytanie.h"

using orxsuite::Otworz;

// For document types 31 and 32 whose additional date is set (value 1 or more), the search uses
// that date cut to its day; any other document uses its own date. For example, type 32 with
// DataDod 45000.7 yields day 45000, and type 33 always yields `data`.
TDateTime TORXHistoryczneDaneKontrahenta::UstalDateDoSzukaniaDanychHistorycznychKontrahenta(int typDok, TDateTime data,
                                                                                             TDateTime dataDod) {
  return (typDok == 31 || typDok == 32) && dataDod.Val >= 1 ? TDateTime(std::floor(dataDod.Val)) : data;
}

// Answers the HistId of the KontrHist record matched in direction `kierunek`, or -1 when the shop
// has no such record.
int TORXHistoryczneDaneKontrahenta::WyszukajDaneHistoryczneKontrahenta(TDmORXWDWykazy* wykazy, int sklepId,
                                                                       TDateTime data, int kierunek) {
  // Days are whole: a record of a day counts from its first moment.
  const int dzien = static_cast<int>(std::floor(data.Val));
  // With kierunek 0 the rows run newest first, so the first one starting on or before the day is
  // the record in force then. With any other value they run oldest first, and the first one
  // starting after the day is the next record. Ties within a day go to the higher or lower HistId
  // respectively.
  auto q = Otworz(wykazy,
                  kierunek == 0 ? "select HistId, OdDnia from KontrHist where SklepId = ? order by OdDnia desc, HistId desc"
                                : "select HistId, OdDnia from KontrHist where SklepId = ? order by OdDnia, HistId",
                  {sklepId});
  for (; !q->Eof(); q->Next()) {
    // OdDnia is floored as well, so a time part on a record never shifts it to a later day.
    const int od = static_cast<int>(std::floor(q->FieldByName("OdDnia")->GetAsDateTime().Val));
    if (kierunek == 0 ? od <= dzien : od > dzien) return q->FieldByName("HistId")->GetAsInteger();
  }
  return -1;
}

void TORXHistoryczneDaneKontrahenta::UstawWKontrahencieDaneHistoryczne(TDmORXKontrahent* k, int histId, int) {
  auto q = Otworz(k->GetWykazy(), "select * from KontrHist where HistId = ?", {histId});
  // An unknown histId leaves the counterparty exactly as it was read.
  if (q->Eof()) return;
  // Only the name, the address, the tax number and the bank account are replaced; every other
  // column keeps its current value.
  k->Nazwa = orxsuite::Tekst(*q, "Nazwa");
  k->Ulica = orxsuite::Tekst(*q, "Ulica");
  k->NrDomu = orxsuite::Tekst(*q, "NrDomu");
  k->NrLokalu = orxsuite::Tekst(*q, "NrLokalu");
  k->Kod = orxsuite::Tekst(*q, "Kod");
  k->Miasto = orxsuite::Tekst(*q, "Miasto");
  k->NIP = orxsuite::Tekst(*q, "NIP");
  k->Bank = orxsuite::Tekst(*q, "Bank");
  k->Konto = orxsuite::Tekst(*q, "Konto");
}

void TDmORXKontrahent::UstawJakDlaSklepu(int, int histId, int) {
  // The company's counterparty is the lowest KontrId in Firma. It must be read before the
  // historical data is applied, or Czytaj would overwrite that data.
  auto q = Otworz(GetWykazy(), "select min(KontrId) as KontrId from Firma");
  Czytaj(q->FieldByName("KontrId")->GetAsInteger());
  if (histId > 0) TORXHistoryczneDaneKontrahenta::UstawWKontrahencieDaneHistoryczne(this, histId, -1);
}

bool TDmORXKontrahent::CzyMagIdUzywanyPrzezSklep(TDmORXWDWykazy* wykazy, int magId, int, int& sklepId, AnsiString&,
                                                 bool&, int) {
  // coalesce turns "no shop" into -1. When several shops keep the warehouse, the lowest SklepId is
  // taken. The text and flag outputs are left untouched.
  auto q = Otworz(wykazy, "select coalesce(min(SklepId), -1) as SklepId from SklepMagazyn where MagId = ?", {magId});
  sklepId = q->FieldByName("SklepId")->GetAsInteger();
  return sklepId >= 0;
}
