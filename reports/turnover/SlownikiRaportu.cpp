/*
 * Fills the turnover report's dictionary buffers from the database. Each loader supplies its SQL,
 * an optional id filter, a caption and a lambda that copies one row's columns into a record. The
 * shared Laduj empties the buffer, runs the query forward-only, fills a reused record for each
 * row, keeps it if the filter allows, and checks for a user abort every 100 rows. It then sorts by
 * key 0 (the id) whether or not an exception ended the read, so Znajdz, which searches on key 0,
 * works after every load, even a partial one.
 */
#include "reports/turnover/SlownikiRaportu.h"

#include <functional>

#include "platform/brk/MLgTools.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/base/OrxRapBase.h"

namespace {

using Wypelnij = std::function<void(TKMQuery& q, SlownikRec& r)>;

// Joins the set's ids with commas in the set's own order, e.g. {3,7} gives "3,7". SqlKontrahentow
// calls it only for a non-empty set.
AnsiString ListaIdow(TMacSetOfIntegers* ids) {
  AnsiString s;
  for (int i = 0; i < ids->GetCount(); ++i) {
    if (i) s += ",";
    s += AnsiString(ids->GetValues(i));
  }
  return s;
}

// The common loader: empties the buffer, reads every row, keeps the ids of a non-empty set.
int Laduj(SlownikBuf& buf, TDmORXWDWykazy* wykazy, const AnsiString& sql, TMacSetOfIntegers* filtr,
          TFmORXProgress* okno, TOrxRapBase* raport, const AnsiString& tekst, const Wypelnij& wypelnij) {
  // Emptied before the try, so a query that fails to open leaves an empty buffer rather than the
  // previous load's rows.
  buf.Czysc();
  try {
    if (raport) {
      raport->UstawTekst1(okno, tekst);
      raport->UstawTekst2(okno, "0");
    }
    // A query with no owner, bound to the database of `wykazy`; forward-only because each row is
    // read once in order.
    TKMQuery q(nullptr);
    wykazy->GetBazaDanych()->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.GetSQL()->SetText(sql);
    q.Open();
    SlownikRec r;
    int licznik = 0;
    for (; !q.Eof(); q.Next()) {
      // The one record is reused for every row; clearing it stops a field the lambda does not set
      // from carrying over from the previous row, e.g. Param1 when Asort has no Param1 column.
      r.Czysc();
      wypelnij(q, r);
      // A null or empty filter keeps every row; otherwise only the ids in the set are kept, and
      // the whole table is still read.
      if (!filtr || filtr->IsEmpty() || filtr->Contains(r.Id)) buf.Dodaj(r);
      // With a report given, rows 100, 200, … update the counter text and ask for an abort;
      // Abort's exception ends the loop in the catch below, so the call answers 0.
      if (++licznik % 100 == 0 && raport) {
        if (raport->CzyPrzerwac(okno)) Abort();
        raport->UstawTekst2(okno, AnsiString(licznik));
      }
    }
    q.Close();
  } catch (...) {
    // Rows read before the exception stay in the buffer and are sorted, so a partial dictionary is
    // still searchable by id.
    buf.Sortuj(0, -1);
    return 0;
  }
  buf.Sortuj(0, -1);
  return 1;
}

// The caption shared by every loader except the VAT one, a language text with a Polish default.
AnsiString TekstWczytywania() {
  return TMLgTools::GetString("OrxRap_robrmag", "SlownikWczytywanie", 0, "Wczytywanie danych do raportu");
}

}  // namespace

// Only the key's magnitude picks the field: 0 and 7 compare ids, 1 compares names, and any other
// key gives 0 (equal). A negative key negates the result, e.g. -1 orders by name in reverse.
int SlownikBuf::Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const {
  const auto* x = static_cast<const SlownikRec*>(a);
  const auto* y = static_cast<const SlownikRec*>(b);
  int k = klucz < 0 ? -klucz : klucz;
  int w = 0;
  if (k == 0 || k == 7) w = KvCmp(x->Id, y->Id);
  else if (k == 1) w = LkStrCmp(x->Nazwa, y->Nazwa);
  return klucz < 0 ? -w : w;
}

// Searches with a pattern holding only the id on key 0, which relies on the buffer being sorted by
// id as every loader leaves it.
SlownikRec* SlownikBuf::Znajdz(int id) {
  SlownikRec wzor;
  wzor.Id = id;
  int idx = 0;
  if (!ZnajdzIdx(0, wzor, idx)) return nullptr;
  return Rek(idx);
}

int AsBuf::Wczytaj(TDmORXWDWykazy* w, TFmORXProgress* okno, TOrxRapBase* raport) {
  return Laduj(*this, w, "SELECT * FROM Asort", nullptr, okno, raport, TekstWczytywania(),
               [](TKMQuery& q, SlownikRec& r) {
                 r.Id = q.FieldByName("AsId")->GetAsInteger();
                 r.Nazwa = q.FieldByName("Nazwa")->GetAsString();
                 // Param1 is optional; when present its float value is truncated to int, e.g. 2.9
                 // becomes 2.
                 if (TMField* f = q.FindField("Param1")) r.Param1 = static_cast<int>(f->GetAsFloat());
               });
}

int ArtBuf::Wczytaj(TDmORXWDWykazy* w, TFmORXProgress* okno, TOrxRapBase* raport) {
  return Laduj(*this, w, "SELECT * FROM Artykul", nullptr, okno, raport, TekstWczytywania(),
               [](TKMQuery& q, SlownikRec& r) {
                 r.Id = q.FieldByName("ArtId")->GetAsInteger();
                 r.Nazwa = q.FieldByName("ArtNazwa")->GetAsString();
               });
}

// The id filter is applied row by row in Laduj, not in the SQL.
int KatBuf::Wczytaj(TDmORXWDWykazy* w, TMacSetOfIntegers* ids, TFmORXProgress* okno, TOrxRapBase* raport) {
  return Laduj(*this, w, "SELECT * FROM Kategoria", ids, okno, raport, TekstWczytywania(),
               [](TKMQuery& q, SlownikRec& r) {
                 r.Id = q.FieldByName("KatId")->GetAsInteger();
                 r.Nazwa = q.FieldByName("Nazwa")->GetAsString();
               });
}

// Example: producenci true and ids {5,9} give "select * from Kontrahent where Producent <> 0 and
// KontrId in (5,9)". A null or empty set adds no id clause.
AnsiString SqlKontrahentow(TMacSetOfIntegers* ids, bool producenci) {
  AnsiString sql = "select * from Kontrahent";
  bool jest = false;
  if (producenci) {
    sql += " where Producent <> 0";
    jest = true;
  }
  if (ids && !ids->IsEmpty()) sql += AnsiString(jest ? " and" : " where") + " KontrId in (" + ListaIdow(ids) + ")";
  return sql;
}

int KontrBuf::Wczytaj(TDmORXWDWykazy* w, TMacSetOfIntegers* ids, TFmORXProgress* okno, bool producenci,
                      TOrxRapBase* raport) {
  // The ids are already in the SQL, so Laduj gets no filter.
  return Laduj(*this, w, SqlKontrahentow(ids, producenci), nullptr, okno, raport, TekstWczytywania(),
               [](TKMQuery& q, SlownikRec& r) {
                 r.Id = q.FieldByName("KontrId")->GetAsInteger();
                 r.Nazwa = q.FieldByName("Nazwa")->GetAsString();
                 // A missing column counts as a false flag.
                 auto flaga = [&](const char* n) {
                   TMField* f = q.FindField(n);
                   return f && f->GetAsInteger() != 0;
                 };
                 // Example: Odbiorca 1, Dostawca 0 and Producent 1 give 1|4 = 5.
                 r.Flagi = (flaga("Odbiorca") ? 1 : 0) | (flaga("Dostawca") ? 2 : 0) | (flaga("Producent") ? 4 : 0);
               });
}

int KasaBuf::Wczytaj(TDmORXWDWykazy* w, TFmORXProgress* okno, bool tylkoFiskalne, TOrxRapBase* raport) {
  AnsiString sql = "SELECT * FROM Kasa";
  // Rodzaj is copied into Param1 below, so callers can tell the register kinds apart.
  if (tylkoFiskalne) sql += " WHERE Rodzaj IN (1,3)";
  return Laduj(*this, w, sql, nullptr, okno, raport, TekstWczytywania(), [](TKMQuery& q, SlownikRec& r) {
    r.Id = q.FieldByName("KasaId")->GetAsInteger();
    r.Nazwa = q.FieldByName("Nazwa")->GetAsString();
    r.Param1 = q.FieldByName("Rodzaj")->GetAsInteger();
  });
}

int StVatBuf::Wczytaj(TDmORXWDWykazy* w, TFmORXProgress* okno, TOrxRapBase* raport) {
  return Laduj(*this, w, "SELECT * FROM Vat", nullptr, okno, raport,
               TMLgTools::GetString("OrxRap_robrmag", "SlownikStawekVat", 0, "Wczytywanie stawek VAT"),
               [](TKMQuery& q, SlownikRec& r) {
                 // The rate itself is the id, and its decimal text is the name, e.g. 23 becomes
                 // "23".
                 r.Id = q.FieldByName("Stawka")->GetAsInteger();
                 r.Nazwa = AnsiString(r.Id);
               });
}

// Like the categories, the warehouse id set is applied in Laduj after reading the whole table.
int MagBuf::Wczytaj(TDmORXWDWykazy* w, TMacSetOfIntegers* ids, TFmORXProgress* okno, TOrxRapBase* raport) {
  return Laduj(*this, w, "SELECT * FROM Magazyn", ids, okno, raport, TekstWczytywania(),
               [](TKMQuery& q, SlownikRec& r) {
                 r.Id = q.FieldByName("MagId")->GetAsInteger();
                 r.Nazwa = q.FieldByName("Nazwa")->GetAsString();
               });
}
