/*
 * Answers logistics values of goods items from rows loaded once by a single query sorted by goods
 * id. Lookups search the rows by binary search.
 */
#include "print/document/ORXLogistykaTowarow.h"

#include <algorithm>

#include "platform/brk/NumberTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"

void TORXLogistykaTowarow::Wczytaj() {
  // Set before the query, so a failing load is not repeated; the rows then stay empty and every
  // value reads 0.
  wczytana_ = true;
  TKMQuery q(nullptr);
  wykazy_->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add("select TowId, IleWCalosci, Waga, Szerokosc, Wysokosc, Glebokosc, Rezerwa1");
  q.GetSQL()->Add("from Towar");
  // The ascending order is what lets GetDanaLogistyczna use lower_bound.
  q.GetSQL()->Add("order by TowId asc");
  q.Open();
  TMField* pola[] = {q.FieldByName("TowId"), q.FieldByName("IleWCalosci"), q.FieldByName("Waga"),
                     q.FieldByName("Szerokosc"), q.FieldByName("Wysokosc"), q.FieldByName("Glebokosc")};
  std::vector<Wiersz> wiersze;
  for (; !q.Eof(); q.Next())
    wiersze.push_back({pola[0]->GetAsInteger(), pola[1]->GetAsFloat(),
                       {pola[2]->GetAsInteger(), pola[3]->GetAsInteger(), pola[4]->GetAsInteger(),
                        pola[5]->GetAsInteger()}});
  // Assigned only after every row is read, so an exception mid-read leaves wiersze_ empty.
  wiersze_ = std::move(wiersze);
}

double TORXLogistykaTowarow::GetDanaLogistyczna(int towId, int rodzaj) {
  if (!wczytana_) Wczytaj();
  auto w = std::lower_bound(wiersze_.begin(), wiersze_.end(), towId,
                            [](const Wiersz& r, int id) { return r.towId < id; });
  if (w == wiersze_.end() || w->towId != towId) return 0;
  if (rodzaj == ileWCalosci) {
    double v = static_cast<double>(TxfTools::Round(w->ileWCalosci, 4));
    // E.g. a stored 0 or -2 gives 1; 2.00004 rounds to 2.
    return v <= 0 ? 1 : v;
  }
  if (rodzaj < waga || rodzaj > glebokosc) return 0;
  // rodzaj - waga maps kinds 1..4 onto wymiary 0..3; e.g. a weight of 12345 gives 12.345.
  double v = static_cast<double>(TxfTools::Round(w->wymiary[rodzaj - waga] / 1000.0L, 3));
  return v < 0 ? 0 : v;
}
