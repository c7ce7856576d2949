// The report base's lookups of opening balances (document type 14) and stocktakings (16) in
// the head office's documents (Dok) and a shop's documents (SklepDok).
#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXListySlownikowe.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/base/OrxRapBase.h"

namespace {

const char* const kCRLF = "\r\n";

// Cuts the time of day off, so stored dates compare by day alone.
TDateTime Dzien(TDateTime d) { return TdtTools(d).Date(); }
// A value whose whole-day part is 0 counts as no date; callers pass an empty TDateTime to leave
// the "Data <=" limit out of the query.
bool MaDzien(TDateTime d) { return std::floor(d.Val) != 0; }

// Builds the comma-separated body of an SQL "in (...)" list from the set's values, e.g. {3, 7}
// gives "3, 7"; an empty set gives an empty string.
AnsiString Lista(const TMacSetOfIntegers& ids) {
  AnsiString t;
  for (int v : ids.Values()) t += AnsiString(t.IsEmpty() ? "" : ", ") + AnsiString(v);
  return t;
}

// A query of its own on the lists module's connection, with the text set and opened.
std::unique_ptr<TKMQuery> Otworz(TDmORXWDWykazy* wykazy, const AnsiString& sql) {
  // The query has no owner; the returned unique_ptr frees it.
  auto q = std::make_unique<TKMQuery>(nullptr);
  // The query is bound to the lists module's database connection before its text is set, so it
  // runs on that connection.
  wykazy->GetBazaDanych()->PowiazQuery(q.get());
  q->GetSQL()->Clear();
  q->GetSQL()->Add(sql);
  // Opening and moving to the first row lets each caller read the current row at once, or test Eof
  // for an empty result.
  q->Open();
  q->First();
  return q;
}

// The shop lookups' walk: the latest date, its lowest order, the number and id of its latest.
int NajnowszyDokument(TKMQuery& q, const char* kolumnaId, TDateTime& data, int& kolejny, AnsiString& nrDok) {
  // Stays -1 when there are no rows or when kolumnaId is null.
  int wynik = -1;
  for (; !q.Eof(); q.Next()) {
    const TDateTime d = q.FieldByName("Data")->GetAsDateTime();
    const int k = q.FieldByName("KolejnyWDniu")->GetAsInteger();
    // Only a strictly later date replaces date, order, number and id. A row with the same date
    // only lowers the order. With rows sorted by date and then order, both descending, the number
    // and id come from the highest order of the latest date, while kolejny ends as that date's
    // lowest order. For example, rows (5 Mar, 3, "A"), (5 Mar, 1, "B"), (4 Mar, 7, "C") give 5
    // Mar, 1, "A". The dates are compared whole, not cut to the day.
    if (data.Val < d.Val) {
      data = d;
      kolejny = k;
      nrDok = q.FieldByName("NrDok")->GetAsString();
      // A null kolumnaId leaves the id unread, and the walk then returns -1.
      if (kolumnaId) wynik = q.FieldByName(kolumnaId)->GetAsInteger();
    } else if (data.Val == d.Val && k < kolejny) {
      kolejny = k;
    }
  }
  return wynik;
}

// The first row of every warehouse (rows come newest first) into its entry: the BO's or,
// with remanent, the stocktaking's day and order. spotkane, when given, collects the warehouses.
void PierwszeWgMagazynow(TDmORXWDWykazy* wykazy, const AnsiString& sql, const char* kolumnaMag,
                         TListaBOMagazynow* lista, bool remanent, TMacSetOfIntegers* spotkane = nullptr) {
  // A set of its own is used when the caller wants no list of the warehouses met.
  TMacSetOfIntegers wlasne(100);
  TMacSetOfIntegers& mag = spotkane ? *spotkane : wlasne;
  auto q = Otworz(wykazy, sql);
  for (; !q->Eof(); q->Next()) {
    const int m = q->FieldByName(kolumnaMag)->GetAsInteger();
    // A row is skipped when Add reports its warehouse already in the set. Only the first row of
    // each warehouse is written, and since each query sorts a warehouse's rows newest first, that
    // row is its latest document.
    if (!mag.Add(m)) continue;
    // Finds or appends the warehouse's entry. The date is stored cut to the day, and the order as
    // read.
    RapBOMagazynuRec* w = TOrxRapBase::ZnajdzWpisMagazynu(m, lista);
    (remanent ? w->DataRemanentu : w->DataBO) = Dzien(q->FieldByName("Data")->GetAsDateTime());
    (remanent ? w->KolejnyWDniuRemanentu : w->KolejnyWDniuBO) = q->FieldByName("KolejnyWDniu")->GetAsInteger();
  }
  q->Close();
}

// Over the newest row of every warehouse, the last one met: the warehouse whose newest is the oldest.
void NajstarszyZNajnowszych(TDmORXWDWykazy* wykazy, const AnsiString& sql, TMacSetOfIntegers& spotkane,
                            TDateTime& data, int& kolejny) {
  // Each warehouse's first row is its newest, and every newly met warehouse overwrites data and
  // kolejny. With rows sorted by date descending, the warehouse met last has the oldest newest
  // document. For example, newest documents of 10 Mar for warehouse 1 and 6 Mar for warehouse 2
  // leave 6 Mar.
  auto q = Otworz(wykazy, sql);
  for (; !q->Eof(); q->Next()) {
    if (!spotkane.Add(q->FieldByName("SklepMagId")->GetAsInteger())) continue;
    data = Dzien(q->FieldByName("Data")->GetAsDateTime());
    kolejny = q->FieldByName("KolejnyWDniu")->GetAsInteger();
  }
  q->Close();
}

}  // namespace

// Outputs are reset first, so that when nothing is found the caller gets an empty date, order -1
// and an empty number along with the -1 result. Only active full stocktakings (Opcja2 = 1) of the
// warehouse count, optionally up to doDaty.
int TOrxRapBase::ZnajdzRemanentMagazynu(int magId, TDateTime& data, int& kolejnyWDniu, AnsiString& nrDok,
                                        TDateTime doDaty) {
  data = TDateTime();
  kolejnyWDniu = -1;
  nrDok = AnsiString();
  AnsiString sql = "/*Wyszukiwanie Remanentu calosciowego dla magazynu: " + AnsiString(magId) + "*/" + kCRLF;
  sql += AnsiString("select DokId, Data, KolejnyWDniu, NrDok from Dok") + kCRLF;
  sql += AnsiString("where TypDok = 16") + kCRLF;
  sql += "and   MagId = " + AnsiString(magId) + kCRLF;
  sql += AnsiString("and   Aktywny <> 0") + kCRLF;
  sql += AnsiString("and   Opcja2 = 1") + kCRLF;
  // The day limit is added only when doDaty has a day part.
  if (MaDzien(doDaty)) sql += "and Data <= " + TdtTools(doDaty).ToDBField(9) + kCRLF;
  // With this order the first row is the latest stocktaking, with the highest order of its day,
  // and it alone is read.
  sql += "order by Data desc, KolejnyWDniu desc";
  auto q = Otworz(DmWykazy, sql);
  // No stocktaking: returns -1 with the outputs as reset above.
  if (q->Eof()) return -1;
  data = Dzien(q->FieldByName("Data")->GetAsDateTime());
  kolejnyWDniu = q->FieldByName("KolejnyWDniu")->GetAsInteger();
  // Only this lookup trims the document number; the shop lookups return it as stored.
  nrDok = q->FieldByName("NrDok")->GetAsString().Trim();
  return q->FieldByName("DokId")->GetAsInteger();
}

// Looks at every active stocktaking of the shop, with no Opcja2 or date filter. Returns the
// SklepDokId of the newest one, or -1 if none. kolejnyWDniu ends as the lowest order found on that
// newest date.
int TOrxRapBase::ZnajdzRemanentSklepu(int sklepId, TDateTime& data, int& kolejnyWDniu, AnsiString& nrDok) {
  data = TDateTime();
  kolejnyWDniu = -1;
  nrDok = AnsiString();
  AnsiString sql = "/*Wyszukiwanie Rem dla sklepu: " + AnsiString(sklepId) + "*/" + kCRLF;
  sql += AnsiString("select SklepDokId, Data, KolejnyWDniu, NrDok from SklepDok") + kCRLF;
  sql += AnsiString("where TypDok = 16") + kCRLF;
  sql += "and   SklepId = " + AnsiString(sklepId) + kCRLF;
  sql += AnsiString("and   Aktywny <> 0") + kCRLF;
  sql += "order by Data desc, KolejnyWDniu desc";
  auto q = Otworz(DmWykazy, sql);
  return NajnowszyDokument(*q, "SklepDokId", data, kolejnyWDniu, nrDok);
}

// With tylkoOstatni the query reads only the newest row, so kolejnyWDniu is that row's order.
// Without it, kolejnyWDniu is the lowest order on the latest BO date, while nrDok still comes from
// the newest row.
void TOrxRapBase::ZnajdzBOSklepu(int sklepId, TDateTime& data, int& kolejnyWDniu, AnsiString& nrDok,
                                 bool tylkoOstatni) {
  data = TDateTime();
  kolejnyWDniu = -1;
  nrDok = AnsiString();
  AnsiString sql = AnsiString("/*Wyszukiwanie BO*/") + kCRLF +
                   (tylkoOstatni ? "SELECT Top 1 * FROM SklepDok WHERE SklepId=" : "SELECT * FROM SklepDok WHERE SklepId=") +
                   AnsiString(sklepId) + " AND TypDok=14 AND Aktywny <> 0 ORDER BY Data DESC, KolejnyWDniu DESC";
  auto q = Otworz(DmWykazy, sql);
  NajnowszyDokument(*q, nullptr, data, kolejnyWDniu, nrDok);
  q->Close();
}

std::unique_ptr<TListaBOMagazynow> TOrxRapBase::ZnajdzBOIRemanentyMagazynow(TMacSetOfIntegers* magazyny,
                                                                            TDmORXWDWykazy* wykazy, TDateTime doDaty,
                                                                            bool tylkoBO, int towId,
                                                                            bool tylkoCalosciowe) {
  // Works on a copy of the given set. A null or empty set means every warehouse in the lists
  // module's list.
  TMacSetOfIntegers mag(100);
  if (magazyny)
    for (int v : magazyny->Values()) mag.Add(v);
  if (mag.IsEmpty()) {
    TDmORXListaMagazynow lista(nullptr, wykazy, false);
    lista.WczytajZBazy();
    for (int i = 0; i < lista.GetIlosc(); ++i) {
      lista.SetPozycja(i);
      mag.Add(lista.GetId());
    }
  }
  auto wynik = std::make_unique<TListaBOMagazynow>();
  // TOP 1 is used only for a single warehouse. Because rows are ordered by warehouse and then
  // newest first, that one row is its latest. With more warehouses it would cover only the first.
  const AnsiString top = mag.GetCount() == 1 ? " TOP 1 " : "";
  AnsiString sql = AnsiString("/*Wyszukiwanie BO*/") + kCRLF + "SELECT " + top +
                   " MagId, DokId, Data, KolejnyWDniu, NrDok FROM Dok" + kCRLF + "where TypDok = 14" + kCRLF +
                   "and   Aktywny <> 0  " + kCRLF;
  if (!mag.IsEmpty()) sql += "and   MagId in (" + Lista(mag) + ")";
  sql += "order by MagId asc, Data desc, KolejnyWDniu desc";
  // The BO query has no date limit; only the stocktaking query below honours doDaty.
  PierwszeWgMagazynow(wykazy, sql, "MagId", wynik.get(), false);
  if (!tylkoBO) {
    sql = AnsiString("/*Wyszukiwanie remanentu*/") + kCRLF + "SELECT " + top +
          " D.MagId, D.DokId, D.Data, D.KolejnyWDniu, D.NrDok FROM Dok D" + kCRLF + "where D.TypDok = 16" + kCRLF;
    // With no product (towId <= 0) only full stocktakings count. With a product, a stocktaking
    // counts when it has a position of that product, and it must also be full when tylkoCalosciowe
    // is set.
    if (towId <= 0) {
      sql += AnsiString("and D.Opcja2 = 1 ") + kCRLF;
    } else {
      sql += "and exists (select top 1 DokId from PozDok where DokId = D.DokId and TowId = " + AnsiString(towId) + ") " +
             kCRLF;
      if (tylkoCalosciowe) sql += AnsiString("and D.Opcja2 = 1 ") + kCRLF;
    }
    sql += AnsiString("and D.Aktywny <> 0  ") + kCRLF;
    if (MaDzien(doDaty)) sql += "and D.Data <= " + TdtTools(doDaty).ToDBField(9) + kCRLF;
    if (!mag.IsEmpty()) sql += "and   D.MagId in (" + Lista(mag) + ")";
    sql += "order by D.MagId asc, D.Data desc, D.KolejnyWDniu desc";
    PierwszeWgMagazynow(wykazy, sql, "MagId", wynik.get(), true);
  }
  // Appends an entry for every requested warehouse that had no document, so callers find an entry
  // for each one.
  for (int m : mag.Values()) ZnajdzWpisMagazynu(m, wynik.get());
  return wynik;
}

std::unique_ptr<TListaBOMagazynow> TOrxRapBase::ZnajdzBOIRemanentySklepu(int sklepId, TDateTime doDaty,
                                                                         bool wgMagazynow, bool tylkoBO, int towId) {
  // magazynySklepu holds the shop's warehouses. spotkane collects the warehouses that have the
  // document being looked up.
  TMacSetOfIntegers magazynySklepu(100), spotkane(100);
  {
    auto q = Otworz(DmWykazy, AnsiString("/*Wyszukiwanie SklepMagazynu dla sklepu*/") + kCRLF +
                                  "SELECT * FROM SklepMagazyn WHERE SklepId = " + AnsiString(sklepId));
    for (; !q->Eof(); q->Next()) magazynySklepu.Add(q->FieldByName("SklepMagId")->GetAsInteger());
    q->Close();
  }
  auto wynik = std::make_unique<TListaBOMagazynow>();
  RapBOMagazynuRec sklep;
  {
    AnsiString sql = AnsiString("/*Wyszukiwanie BO dla sklepu*/") + kCRLF + "SELECT " +
                     " SklepMagId, SklepDokId, Data, KolejnyWDniu, NrDok FROM SklepDok" + kCRLF + "where TypDok = 14" +
                     kCRLF + "and   Aktywny <> 0  " + kCRLF + "and   SklepId = " + AnsiString(sklepId) + kCRLF +
                     "order by Data desc, KolejnyWDniu desc";
    // Per warehouse, each entry gets its latest BO. Otherwise the single shop entry takes the
    // oldest of the warehouses' latest BOs, and its MagId is set to the shop id only when some BO
    // exists.
    if (wgMagazynow) {
      PierwszeWgMagazynow(DmWykazy, sql, "SklepMagId", wynik.get(), false, &spotkane);
    } else {
      NajstarszyZNajnowszych(DmWykazy, sql, spotkane, sklep.DataBO, sklep.KolejnyWDniuBO);
      if (!spotkane.IsEmpty()) sklep.MagId = sklepId;
    }
  }
  if (!tylkoBO) {
    AnsiString sql = AnsiString("/*Wyszukiwanie remanentu dla sklepu*/") + kCRLF +
                     "SELECT D.SklepMagId, D.SklepDokId, D.Data, D.KolejnyWDniu, D.NrDok FROM SklepDok D" + kCRLF +
                     "where D.TypDok = 16" + kCRLF + "and   D.Aktywny <> 0  " + kCRLF +
                     "and   D.SklepId = " + AnsiString(sklepId) + kCRLF;
    // Here only a negative towId means full stocktakings. A towId of 0 or above requires a
    // position whose shop product maps to that TowId.
    if (towId < 0) {
      sql += AnsiString("and D.Opcja2 = 1 ") + kCRLF;
    } else {
      sql += AnsiString("and exists (select top 1 PD.SklepDokId from SklepPozDok PD, SklepTowar ST where ") +
             "PD.SklepDokId = D.SklepDokId and PD.SklepId = D.SklepId " +
             "and PD.SklepTowId = ST.SklepTowId and PD.SklepId = ST.SklepId " + "and ST.TowId = " + AnsiString(towId) +
             ") " + kCRLF;
    }
    if (MaDzien(doDaty)) sql += "and D.Data <= " + TdtTools(doDaty).ToDBField(9) + kCRLF;
    sql += "order by D.Data desc, D.KolejnyWDniu desc";
    // Emptied so the warehouses met in the BO query don't hide the stocktaking rows.
    spotkane.Clear();
    if (wgMagazynow) {
      PierwszeWgMagazynow(DmWykazy, sql, "SklepMagId", wynik.get(), true, &spotkane);
    } else {
      NajstarszyZNajnowszych(DmWykazy, sql, spotkane, sklep.DataRemanentu, sklep.KolejnyWDniuRemanentu);
      if (!spotkane.IsEmpty()) sklep.MagId = sklepId;
    }
    // For the shop as a whole, the stocktaking date holds only when every one of the shop's
    // warehouses has a matching stocktaking. Any warehouse without one resets the date to empty
    // and the order to 0.
    if (!wgMagazynow)
      for (int m : magazynySklepu.Values())
        if (!spotkane.Contains(m)) {
          sklep.DataRemanentu = TDateTime();
          sklep.KolejnyWDniuRemanentu = 0;
        }
  }
  if (wgMagazynow) {
    // Per warehouse, every shop warehouse gets an entry even without documents. Otherwise the list
    // gets one copy of the shop entry.
    for (int m : magazynySklepu.Values()) ZnajdzWpisMagazynu(m, wynik.get());
  } else {
    wynik->push_back(std::make_unique<RapBOMagazynuRec>(sklep));
  }
  return wynik;
}

// Linear search by MagId. When no entry matches, a new default entry for magId is appended and
// returned, so the result is never null but the list grows even for read-only lookups. The list
// pointer must not be null.
RapBOMagazynuRec* TOrxRapBase::ZnajdzWpisMagazynu(int magId, TListaBOMagazynow* lista) {
  for (auto& w : *lista)
    if (w->MagId == magId) return w.get();
  lista->push_back(std::make_unique<RapBOMagazynuRec>());
  lista->back()->MagId = magId;
  return lista->back().get();
}

void TOrxRapBase::GetBOIRemanentMagazynu(TListaBOMagazynow* lista, int magId, TDateTime& dataBO, int& kolejnyBO,
                                         TDateTime& dataRem, int& kolejnyRem) {
  // Reading a warehouse absent from the list adds an entry and returns that entry's default
  // values.
  const RapBOMagazynuRec* w = ZnajdzWpisMagazynu(magId, lista);
  dataBO = w->DataBO;
  kolejnyBO = w->KolejnyWDniuBO;
  dataRem = w->DataRemanentu;
  kolejnyRem = w->KolejnyWDniuRemanentu;
}

void TOrxRapBase::GetBOMagazynu(TListaBOMagazynow* lista, int magId, TDateTime& dataBO, int& kolejnyBO) {
  const RapBOMagazynuRec* w = ZnajdzWpisMagazynu(magId, lista);
  dataBO = w->DataBO;
  kolejnyBO = w->KolejnyWDniuBO;
}

// Finds the latest BO date among the entries and the lowest order on that date. For example, (5
// Mar, 2), (5 Mar, 1), (3 Mar, 4) give 5 Mar, 1. kolejny is not reset here, so with a null list or
// no later entry it keeps the caller's value.
void TOrxRapBase::NajpozniejszeBO(const TListaBOMagazynow* lista, TDateTime& data, int& kolejny) {
  data = TDateTime();
  if (!lista) return;
  for (const auto& w : *lista) {
    if (w->DataBO.Val > data.Val) {
      data = w->DataBO;
      kolejny = w->KolejnyWDniuBO;
    } else if (w->DataBO.Val == data.Val && w->KolejnyWDniuBO < kolejny) {
      kolejny = w->KolejnyWDniuBO;
    }
  }
}

void TOrxRapBase::ZnajdzNajpozniejszeBO(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* magazyny, TDateTime& data,
                                        int& kolejny) {
  kolejny = -1;
  data = TDateTime();
  // BO only, with no date limit and no product. A null or empty set of warehouses means all of
  // them.
  auto lista = ZnajdzBOIRemanentyMagazynow(magazyny, wykazy, TDateTime(), true, -1, false);
  NajpozniejszeBO(lista.get(), data, kolejny);
}
