/*
 * Builds the SQL condition on Towar from the list's assortment and goods id sets and its goods
 * type bits, reads the matching goods ids in id order, and drives the interactive choice. There,
 * the suite's goods list is pruned to those ids before the multi-choice window opens.
 */
#include "reports/turnover/core/ListaTowarowRaportu.h"

#include <unordered_set>

#include "platform/suite/ORXListaTowarow.h"

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"

namespace {

// "Kol IN (a,b,...) OR Kol IN (...)" in chunks of 255 ids, in brackets.
AnsiString WarunekIn(const char* kolumna, TMacSetOfIntegers* ids) {
  // Ids go in chunks of 255, e.g. 300 ids give "(AsId IN (first 255) OR AsId IN (last 45))".
  // Callers pass only non-empty sets.
  AnsiString s = "(";
  for (int i = 0; i < ids->GetCount(); ++i) {
    if (i % 255 == 0) s += AnsiString(i ? ") OR " : "") + kolumna + " IN (";
    else s += ",";
    s += AnsiString(ids->GetValues(i));
  }
  return s + "))";
}

}  // namespace

AnsiString TListaTowarowRaportu::UtworzSQL() const {
  return "SELECT TowId FROM Towar WHERE " + Warunek() + " ORDER BY TowId";
}

AnsiString TListaTowarowRaportu::Warunek() const {
  AnsiString sql = "1=1";
  if (FiltrAsortymentow && !FiltrAsortymentow->IsEmpty()) sql += " AND " + WarunekIn("AsId", FiltrAsortymentow);
  if (FiltrTowarow && !FiltrTowarow->IsEmpty()) sql += " AND " + WarunekIn("TowId", FiltrTowarow);
  // All seven bits set add no condition. No bits set add "1=0", which matches nothing. Bits 1 and
  // 3 add "TypTowaru IN (1,3)".
  if (!TypyTowaru.all()) {
    AnsiString typy;
    for (int t = 0; t < 7; ++t)
      if (TypyTowaru.test(t)) typy += AnsiString(typy.IsEmpty() ? "" : ",") + AnsiString(t);
    sql += typy.IsEmpty() ? AnsiString(" AND 1=0") : " AND TypTowaru IN (" + typy + ")";
  }
  return sql;
}

int TListaTowarowRaportu::WczytajZBazy() {
  Ids.clear();
  TKMQuery q(nullptr);
  Wykazy->GetBazaDanych()->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->SetText(UtworzSQL());
  q.Open();
  TMField* f = q.FieldByName("TowId");
  // The field is looked up once, before the loop.
  for (; !q.Eof(); q.Next()) Ids.push_back(f->GetAsInteger());
  q.Close();
  return GetIlosc();
}

bool WybierzTowaryZListy(TDmORXWDWykazy* wykazy, TListaTowarowRaportu& lista, TMacSetOfIntegers& zaznaczone) {
  lista.WczytajZBazy();
  std::unordered_set<int> dozwolone(lista.Ids.begin(), lista.Ids.end());
  TDmORXListaTowarow towary(nullptr, wykazy);
  towary.WczytajZBazy();
  // Walks backwards because Usun removes the current position.
  for (int i = towary.GetIlosc() - 1; i >= 0; --i) {
    towary.SetPozycja(i);
    if (!dozwolone.count(towary.GetId())) towary.Usun();
  }
  // The window's answer is returned as it is.
  return towary.ZaznaczWieleWWykazie(&zaznaczone, false, nullptr, false);
}
