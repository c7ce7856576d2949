/*
 * Reads entity names, warehouse and till lists and central stocks, each call through its own
 * TKMQuery bound to the lists module's database, and restricts a warehouse choice to the current
 * user's warehouses. WczytajNazwyPozycji builds its select with SqlNazwPozycji from a per-kind
 * table of select list and id column, putting id sets into IN and NOT IN only while they are small
 * enough, and checks the same sets again on every row read. The warehouse restriction raises an
 * Exception when it leaves nothing.
 */
#include "reports/utils/NazwyIMagazyny.h"

#include <memory>

#include "platform/brk/MConfig.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXWDWykazy.h"

namespace {

// Longest id set written into an IN list.
constexpr int kMaksIdWZapytaniu = 254;

struct OpisRodzajuNazw {
  const char* lista;  // select list after "SELECT "
  const char* kolumnaId;
};

// Indexed by TRodzajNazwPozycji, so the rows must follow the enum's order 0..5; the producer kind
// reads the contractor table and gets its own condition in SqlNazwPozycji.
constexpr OpisRodzajuNazw kRodzajeNazw[] = {
    {"AsId AS Id, Nazwa FROM Asort ", "AsId"},
    {"ArtId AS Id, ArtNazwa as Nazwa FROM Artykul ", "ArtId"},
    {"KatId AS Id, Nazwa FROM Kategoria ", "KatId"},
    {"KontrId AS Id, Nazwa FROM Kontrahent ", "KontrId"},
    {"UzId AS Id, Nazwisko as Nazwa FROM Uzytkownik ", "UzId"},
    {"MagId As Id, Nazwa From Magazyn ", "MagId"},
};

// Joins in the set's order, e.g. {3, 7, 9} with ", " gives "3, 7, 9"; an empty set gives an empty
// text.
AnsiString ListaIdow(TMacSetOfIntegers* ids, const char* separator) {
  AnsiString lista;
  for (int i = 0; i < ids->GetCount(); ++i) {
    if (i > 0) lista += separator;
    lista += IntToStr(ids->GetValues(i));
  }
  return lista;
}

bool SaWybraneIdy(TMacSetOfIntegers* ids) { return ids && !ids->IsEmpty(); }
// A null, empty or over-254 set is left out of the SQL; WczytajNazwyPozycji still applies it row
// by row.
bool WZapytaniu(TMacSetOfIntegers* ids) { return SaWybraneIdy(ids) && ids->GetCount() <= kMaksIdWZapytaniu; }

std::unique_ptr<TKMQuery> NoweZapytanie(TDmORXWDWykazy* wykazy) {
  // Held by a unique_ptr, so the query object is freed when the loader returns or throws.
  auto q = std::make_unique<TKMQuery>(nullptr);
  wykazy->GetBazaDanych()->PowiazQuery(q.get());
  return q;
}

}  // namespace

AnsiString SqlNazwPozycji(int rodzaj, TMacSetOfIntegers* brakujace, TMacSetOfIntegers* pominiete) {
  if (rodzaj < 0 || rodzaj > 5) return AnsiString();
  const OpisRodzajuNazw& r = kRodzajeNazw[rodzaj];
  AnsiString sql = AnsiString("SELECT ") + r.lista;
  bool gdzie = false;
  // The first condition opens WHERE and each later one is joined with AND.
  auto warunek = [&](const AnsiString& tekst) {
    sql += gdzie ? " AND " : " WHERE ";
    sql += tekst;
    gdzie = true;
  };
  if (WZapytaniu(brakujace))
    warunek(AnsiString(" ") + r.kolumnaId + " IN (" + ListaIdow(brakujace, ", ") + ")");
  if (WZapytaniu(pominiete))
    warunek(AnsiString(" ") + r.kolumnaId + " NOT IN (" + ListaIdow(pominiete, ", ") + ")");
  // Added even when no id list went into the query, so producers are always only contractors
  // flagged Producent = 1.
  if (rodzaj == npProducenci) warunek(" Producent = 1 ");
  return sql;
}

bool WczytajNazwyPozycji(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* pominiete, TNazwyPozycji& wynik,
                         TMacSetOfIntegers* wybrane, int rodzaj) {
  wynik.clear();
  if (rodzaj < 0 || rodzaj > 5) return false;
  TMacSetOfIntegers brakujace;
  // The chosen ids less the skipped ones, e.g. chosen {1, 2, 3} and skipped {2} give {1, 3}; with
  // no choice it stays empty, which means all.
  if (wybrane)
    for (int v : wybrane->Values())
      if (!pominiete || !pominiete->Contains(v)) brakujace.Add(v);
  // Every chosen id was skipped, so nothing can match; without this return the empty brakujace
  // would load every entity.
  if (SaWybraneIdy(wybrane) && brakujace.IsEmpty()) return false;

  auto q = NoweZapytanie(wykazy);
  q->GetSQL()->Add("/*Ladowanie danych dla niezorowych pozycji na potrzeby raportu*/");
  q->GetSQL()->Add(SqlNazwPozycji(rodzaj, &brakujace, pominiete));
  q->Open();
  TMField* id = q->FieldByName("Id");
  TMField* nazwa = q->FieldByName("Nazwa");
  for (; !q->Eof(); q->Next()) {
    const int v = id->GetAsInteger();
    // Repeats the SQL's filters so that sets left out of the query for their size still take
    // effect.
    if (!brakujace.IsEmpty() && !brakujace.Contains(v)) continue;
    if (pominiete && pominiete->Contains(v)) continue;
    wynik.emplace_back(v, nazwa->GetAsString());
  }
  q->Close();
  // False also when rows came back but all were filtered out.
  return !wynik.empty();
}

void WczytajIdWszystkichMagazynow(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* magazyny) {
  magazyny->Clear();
  auto q = NoweZapytanie(wykazy);
  q->GetSQL()->Add("/*Ladowanie id wszystkich magazynow*/");
  q->GetSQL()->Add("SELECT MagId FROM Magazyn");
  q->Open();
  TMField* f = q->FieldByName("MagId");
  for (; !q->Eof(); q->Next()) magazyny->Add(f->GetAsInteger());
  q->Close();
}

void WczytajNazwyMagazynowKas(TDmORXWDWykazy* wykazy, std::map<int, AnsiString>* nazwy, int rodzaj,
                              TMacSetOfIntegers* ids, int sklepId) {
  if (!nazwy) return;
  nazwy->clear();
  const bool zIdami = SaWybraneIdy(ids);
  const AnsiString lista = zIdami ? TDmORXWDWykazy::SpiszIdsyDoSQL(ids, 1, 16, true, 0, 0) : AnsiString();
  AnsiString sql;
  if (rodzaj == 0) {
    sql = "select MagId as Id, Nazwa from Magazyn";
    if (zIdami) sql += " where MagId in (" + lista + ") \r\n";
  } else if (rodzaj == 1 && sklepId > 0) {
    sql = AnsiString("select SklepKasaId as Id, Nazwa from SklepKasa ") + " where SklepId = " + IntToStr(sklepId);
    if (zIdami) sql += " and SklepKasaId in (" + lista + ") \r\n";
  } else if (rodzaj == 1) {
    sql = "select KasaId as Id, Nazwa from Kasa ";
    if (zIdami) sql += " where KasaId in (" + lista + ") \r\n";
  }
  // A kind other than 0 or 1 builds no text: no query runs and the map stays cleared.
  if (sql.IsEmpty()) return;
  auto q = NoweZapytanie(wykazy);
  q->GetSQL()->SetText(sql);
  q->SetForwardOnly(true);
  q->Open();
  TMField* id = q->FieldByName("Id");
  TMField* nazwa = q->FieldByName("Nazwa");
  // A repeated id overwrites the earlier name, so the last row wins.
  for (; !q->Eof(); q->Next()) (*nazwy)[id->GetAsInteger()] = nazwa->GetAsString();
  q->Close();
}

// Unlike WczytajIdWszystkichMagazynow the set is not emptied, and rows come ordered by MagId.
void WczytajMagazyny(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* magazyny) {
  auto q = NoweZapytanie(wykazy);
  q->GetSQL()->Add("SELECT MagId FROM Magazyn ORDER BY MagId");
  q->Open();
  TMField* f = q->FieldByName("MagId");
  for (; !q->Eof(); q->Next()) magazyny->Add(f->GetAsInteger());
  q->Close();
}

bool CzyUzytkownikMaMagazyn(TDmORXWDWykazy* wykazy, int magId) {
  TORXBazaDanych* baza = wykazy->GetBazaDanych();
  const int n = baza->GetIleMagazynowUzytkownika();
  // A user with no assigned warehouses is not restricted, so any id passes.
  if (n < 1) return true;
  for (int i = 0; i < n; ++i)
    if (baza->GetMagazynyUzytkownika(i) == magId) return true;
  return false;
}

void OgraniczMagazynyDoUzytkownika(TMacSetOfIntegers* magazyny, TDmORXWDWykazy* wykazy) {
  if (!magazyny) return;
  TMCfgParam* p = wykazy->Parametr(68, true);
  // Parameter 68 missing or 0 leaves the choice as it is.
  if (!p || p->GetAsIntegerDef(0) == 0) return;
  TORXBazaDanych* baza = wykazy->GetBazaDanych();
  const int n = baza->GetIleMagazynowUzytkownika();
  if (n < 1) return;
  // An empty choice stands for all warehouses, so it becomes the user's own list.
  if (magazyny->IsEmpty()) {
    for (int i = 0; i < n; ++i) magazyny->Add(baza->GetMagazynyUzytkownika(i));
  } else {
    // Walks from the last index down, so removing an id leaves the indexes still to visit
    // unchanged.
    for (int i = magazyny->GetCount() - 1; i >= 0; --i) {
      const int id = magazyny->GetValues(i);
      if (!CzyUzytkownikMaMagazyn(wykazy, id)) magazyny->Remove(id);
    }
  }
  if (magazyny->IsEmpty())
    throw Exception(TMLgTools::GetString("OrxRap_RapUtils", "Exceptio", 0,
                                         "Użytkownik nie posiada uprawnień do żadnego z wybranych magazynów."));
}

int NumerDniaWRoku(TDateTime data) {
  unsigned short y, m, d;
  data.DecodeDate(&y, &m, &d);
  // Whole-day difference from 1 January of the same year, e.g. 3 February gives 33; the int casts
  // drop the time of day.
  return static_cast<int>(data.Val) - static_cast<int>(EncodeDate(y, 1, 1).Val);
}

TDateTime GetDateKoncaOkresu(TDmORXWDWykazy* wykazy) {
  return wykazy ? wykazy->WczytajZBazyBiezacaDateKoncaOkresu() : TDateTime();
}

bool CzyStanyCentraliZTowarow(TDmORXWDWykazy* wykazy) {
  int sklepId = -1, centralaId = -1;
  // sklepId and centralaId only receive CzySklepWSieci's outputs and are then dropped; the switch
  // is tested first, so the network check runs only with it on.
  return wykazy && wykazy->Przelaczniki().StanMagCentrZCentrali && wykazy->CzySklepWSieci(sklepId, centralaId, false);
}

void WczytajStanyCentraliZTowarow(TDmORXWDWykazy* wykazy, std::unordered_map<int, double>& stany) {
  TKMQuery q(nullptr);
  wykazy->GetBazaDanych()->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->Add("select TowId, Param from TowIntParam where Znaczenie = 13");
  q.Open();
  // Rows with a null Param are skipped, so those goods stay out of the map; a repeated TowId keeps
  // the last row's value.
  for (; !q.Eof(); q.Next())
    if (!q.FieldByName("Param")->GetIsNull())
      stany[q.FieldByName("TowId")->GetAsInteger()] = OdkodujStanMagCentrZParam(q.FieldByName("Param")->GetAsInteger());
  q.Close();
}

void WczytajMagazynyCentralne(TDmORXWDWykazy* wykazy, TMacSetOfIntegers& magazyny) {
  TKMQuery q(nullptr);
  wykazy->GetBazaDanych()->PowiazQuery(&q);
  q.SetForwardOnly(true);
  // AnsiString(2) turns the role number into text appended to the query.
  q.GetSQL()->Add("select MagId from Sklep where Rola = " + AnsiString(2));
  q.Open();
  for (; !q.Eof(); q.Next())
    if (!q.FieldByName("MagId")->GetIsNull()) magazyny.Add(q.FieldByName("MagId")->GetAsInteger());
  q.Close();
}
