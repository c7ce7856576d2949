/*
 * Creates the schema and adds suite users; each public entry point joins the caller's open
 * transaction or else opens its own, commits it on success, and on any exception rolls it back and
 * rethrows. DodajUzytkownika wraps the transaction-less helper, which inserts the user row, then
 * one Uprawnienie row per right and one UzytkownikMagazyn row per warehouse. DodajUzytkownikaDemo
 * calls it with UzId 1 and every right.
 */
#include "db/Schema.h"

#include "platform/db/KMQuery.h"

namespace kvschema {

namespace {
void DodajUzytkownikaBezTransakcji(TORXBazaDanych* db, int uzId, const std::string& identyfikator,
                                   const std::string& nazwisko, const std::set<int>& prawa,
                                   const std::vector<int>& magazyny);
}

void UtworzSchemat(TORXBazaDanych* db) {
  // own is true only when no transaction is open yet; a caller's transaction is left open, so the
  // DDL commits or rolls back with the caller's work.
  bool own = !db->GetWTransakcji();
  if (own) db->StartTransakcji();
  try {
    for (const std::string& sql : SchemaDDL(db->GetSilnik())) db->ExecSQL(AnsiString(sql));
    if (own) db->KoniecTransakcji();
  } catch (...) {
    // Rolls back only a transaction this call opened and that is still open, then rethrows the
    // original exception unchanged.
    if (own && db->GetWTransakcji()) db->WycofTransakcji();
    throw;
  }
}

std::set<int> WszystkiePrawa() {
  std::set<int> out;
  // Yields 999 rights, so DodajUzytkownika writes 999 Uprawnienie rows for such a user.
  for (int i = 1; i <= 999; ++i) out.insert(i);
  return out;
}

void DodajUzytkownika(TORXBazaDanych* db, int uzId, const std::string& identyfikator, const std::string& nazwisko,
                      const std::set<int>& prawa, const std::vector<int>& magazyny) {
  bool own = !db->GetWTransakcji();
  if (own) db->StartTransakcji();
  try {
    DodajUzytkownikaBezTransakcji(db, uzId, identyfikator, nazwisko, prawa, magazyny);
    if (own) db->KoniecTransakcji();
  } catch (...) {
    if (own && db->GetWTransakcji()) db->WycofTransakcji();
    throw;
  }
}

namespace {
void DodajUzytkownikaBezTransakcji(TORXBazaDanych* db, int uzId, const std::string& identyfikator,
                                   const std::string& nazwisko, const std::set<int>& prawa,
                                   const std::vector<int>& magazyny) {
  TKMQuery q;
  db->PowiazQuery(&q);
  // NrKasjera gets the same value as UzId, which is why uzId is bound twice; a UzId already
  // present violates Uzytkownik's primary key and the insert throws.
  q.GetSQL()->Add("insert into Uzytkownik (UzId, Identyfikator, Nazwisko, NrKasjera) values (?, ?, ?, ?)");
  q.AddParam(uzId);
  q.AddParam(AnsiString(identyfikator));
  q.AddParam(AnsiString(nazwisko));
  q.AddParam(uzId);
  q.ExecSQL();
  // prawa is a std::set, so no right repeats; a warehouse listed twice in magazyny breaks the
  // (UzId, MagId) key and throws, undoing the whole user when the caller owns no transaction.
  for (int p : prawa) {
    TKMQuery r;
    db->PowiazQuery(&r);
    r.GetSQL()->Add("insert into Uprawnienie (UzId, Rodzaj) values (?, ?)");
    r.AddParam(uzId);
    r.AddParam(p);
    r.ExecSQL();
  }
  for (int m : magazyny) {
    TKMQuery r;
    db->PowiazQuery(&r);
    r.GetSQL()->Add("insert into UzytkownikMagazyn (UzId, MagId) values (?, ?)");
    r.AddParam(uzId);
    r.AddParam(m);
    r.ExecSQL();
  }
}
}  // namespace

void DodajUzytkownikaDemo(TORXBazaDanych* db, const std::vector<int>& magazyny) {
  // UzId is fixed at 1, so a second call on the same database fails on Uzytkownik's key.
  DodajUzytkownika(db, 1, kUzytkownikDemo, "Użytkownik demonstracyjny", WszystkiePrawa(), magazyny);
}

}  // namespace kvschema
