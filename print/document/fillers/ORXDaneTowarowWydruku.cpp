/*
 * Reads goods data in bulk and keeps it as (goods id, text) rows in the query's order, then finds
 * a goods item's row by binary search. The additional codes and the notes of order number 0 are
 * loaded once per object. The notes of another order number are reloaded whenever the number asked
 * changes. The code for orders is cached per goods item in a map, and the logistics text is passed
 * on to the logistics object.
 */
#include "print/document/fillers/ORXDaneTowarowWydruku.h"

#include <algorithm>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/fillers/ORXLogistykaTowarow.h"

// Takes the goods id from the TowId column and the text from the second column; Znajdz relies on
// the SQL ordering by TowId. A parameter below 0 means the query gets none.
void TORXDaneTowarowWydruku::Czytaj(const char* sql, int parametr, Wiersze& wiersze) {
  wiersze.clear();
  TKMQuery q(nullptr);
  wykazy_->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add(sql);
  if (parametr >= 0) q.AddParam(parametr);
  q.Open();
  TMField* t = q.FieldByName("TowId");
  TMField* x = q.GetField(1);
  for (; !q.Eof(); q.Next()) wiersze.emplace_back(t->GetAsInteger(), x->GetAsString());
}

// Points at the first row of towId, or null when there is none.
const AnsiString* TORXDaneTowarowWydruku::Znajdz(const Wiersze& w, int towId) {
  auto it = std::lower_bound(w.begin(), w.end(), towId, [](const auto& r, int id) { return r.first < id; });
  return it != w.end() && it->first == towId ? &it->second : nullptr;
}

AnsiString TORXDaneTowarowWydruku::GetKodDlaZamowien(int towId) {
  auto it = kodyDlaZamowien_.find(towId);
  if (it != kodyDlaZamowien_.end()) return it->second;
  TKMQuery q(nullptr);
  wykazy_->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add("select KodDlaZamowien, Kod from Towar where TowId = ?");
  q.AddParam(towId);
  q.Open();
  AnsiString kod;
  if (!q.Eof()) {
    kod = q.FieldByName("KodDlaZamowien")->GetAsString();
    if (kod.Trim().IsEmpty()) kod = q.FieldByName("Kod")->GetAsString();
  }
  // Stored even when empty, so a goods item that does not exist is also queried only once.
  kodyDlaZamowien_[towId] = kod;
  return kod;
}

AnsiString TORXDaneTowarowWydruku::GetKodyDodatkowe(int towId, bool zKodemGlownym, bool wLiniach, int ileMaks) {
  std::string wynik;
  int ile = 0;
  if (zKodemGlownym) {
    wynik = wykazy_->GetBuforTowarow()->FieldByName("Kod")->GetAsString().Trim().str();
    ile = 1;
    // With ileMaks 1, only the main code is returned and the additional-code table is not read.
    if (ileMaks > 0 && ile >= ileMaks) return AnsiString(wynik);
  }
  if (!kodyWczytane_) {
    kodyWczytane_ = true;
    Czytaj("select TowId, Kod from KodDod order by TowId, Kolejnosc", -1, kodyDod_);
  }
  auto it = std::lower_bound(kodyDod_.begin(), kodyDod_.end(), towId,
                             [](const auto& r, int id) { return r.first < id; });
  for (; it != kodyDod_.end() && it->first == towId; ++it) {
    if (ile > 0) wynik += wLiniach ? "\r\n" : ", ";
    wynik += it->second.Trim().str();
    // Counts before the test: ileMaks 2 with main code "A" and additional codes "B" and "C" gives
    // "A, B".
    if (++ile, ileMaks > 0 && ile >= ileMaks) break;
  }
  return AnsiString(wynik);
}

AnsiString TORXDaneTowarowWydruku::GetNotatkaTowaru(int towId) {
  if (!notatkiWczytane_) {
    notatkiWczytane_ = true;
    Czytaj("select TowId, Tekst from Notatki where Kolejnosc = 0 order by TowId, Kolejnosc", -1, notatki_);
  }
  const AnsiString* t = Znajdz(notatki_, towId);
  return t ? t->Trim() : AnsiString();
}

AnsiString TORXDaneTowarowWydruku::GetNotatkaTowaruNr(int towId, int nr) {
  if (nr <= 0) return AnsiString();
  // Only one order number's notes are kept; asking for 1, then 2, then 1 reads the table three
  // times.
  if (nr != nrNotatek_) {
    nrNotatek_ = nr;
    notatkiNr_.clear();
    Czytaj("select TowId, Tekst from Notatki where Kolejnosc = ? order by TowId, Kolejnosc asc", nr, notatkiNr_);
  }
  const AnsiString* t = Znajdz(notatkiNr_, towId);
  return t ? t->Trim() : AnsiString();
}

AnsiString TORXDaneTowarowWydruku::GetDanaLogistycznaTekst(int towId, int rodzaj) {
  return logistyka_->GetDanaLogistycznaTekst(towId, rodzaj);
}
