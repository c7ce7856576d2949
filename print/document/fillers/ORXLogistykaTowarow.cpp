/*
 * Loads the logistics columns of the Towar table once, on the first lookup, into rows sorted by
 * goods id, and answers each value by binary search on those rows. Sizes and gross weight are
 * stored as integers and divided by 1000 on the way out. The storage kind, pallet and layer
 * figures and gross weight come from each row's Rezerwa1 text.
 */
#include "print/document/fillers/ORXLogistykaTowarow.h"

#include <algorithm>

#include "platform/brk/NumberTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXRezerwaTowaru.h"
#include "platform/suite/ORXWDWykazy.h"

void TORXLogistykaTowarow::Wczytaj() {
  // Set before the query, so a query that throws leaves the flag set and no rows loaded.
  wczytana_ = true;
  TKMQuery q(nullptr);
  wykazy_->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add("select TowId, IleWCalosci, Waga, Szerokosc, Wysokosc, Glebokosc, Rezerwa1");
  q.GetSQL()->Add("from Towar");
  q.GetSQL()->Add("order by TowId asc");
  q.Open();
  TMField* pola[] = {q.FieldByName("TowId"), q.FieldByName("IleWCalosci"), q.FieldByName("Waga"),
                     q.FieldByName("Szerokosc"), q.FieldByName("Wysokosc"), q.FieldByName("Glebokosc")};
  TMField* rezerwa = q.FieldByName("Rezerwa1");
  std::vector<Wiersz> wiersze;
  for (; !q.Eof(); q.Next()) {
    Wiersz w{pola[0]->GetAsInteger(), pola[1]->GetAsFloat(),
             {pola[2]->GetAsInteger(), pola[3]->GetAsInteger(), pola[4]->GetAsInteger(), pola[5]->GetAsInteger()},
             0, 0, 0, 0};
    AnsiString tekst;
    // The decoded text is dropped; the row keeps the storage kind, pallet figure, gross weight and
    // layer figure.
    DekodujRezerwa1(rezerwa->GetAsString(), w.skladowanie, w.ilePaleta, tekst, w.wagaBrutto, w.ileWarstwa);
    wiersze.push_back(w);
  }
  // Moved in only after the whole read, so a failure partway through leaves wiersze_ empty.
  wiersze_ = std::move(wiersze);
}

const TORXLogistykaTowarow::Wiersz* TORXLogistykaTowarow::Znajdz(int towId) {
  if (!wczytana_) Wczytaj();
  auto w = std::lower_bound(wiersze_.begin(), wiersze_.end(), towId,
                            [](const Wiersz& r, int id) { return r.towId < id; });
  return w == wiersze_.end() || w->towId != towId ? nullptr : &*w;
}

AnsiString TORXLogistykaTowarow::GetDanaLogistycznaTekst(int towId, int rodzaj) {
  const Wiersz* w = Znajdz(towId);
  if (!w) return "0";
  return rodzaj == skladowanie ? NazwaSkladowaniaTowaru(w->skladowanie) : AnsiString();
}

double TORXLogistykaTowarow::GetDanaLogistyczna(int towId, int rodzaj) {
  const Wiersz* w = Znajdz(towId);
  if (!w) return 0;
  auto nieUjemna = [](double v) { return v < 0 ? 0 : v; };
  // A gross weight of 12345 gives 12.345.
  if (rodzaj == wagaBrutto) return nieUjemna(static_cast<double>(TxfTools::Round(w->wagaBrutto / 1000.0L, 3)));
  if (rodzaj == naPalecie) return nieUjemna(w->ilePaleta);
  if (rodzaj == naWarstwie) return nieUjemna(w->skladowanie == 1 ? w->ileWarstwa : w->ilePaleta);
  if (rodzaj == ileWCalosci) {
    double v = static_cast<double>(TxfTools::Round(w->ileWCalosci, 4));
    // A count of 0 or below prints as 1, unlike the other kinds, which floor at 0.
    return v <= 0 ? 1 : v;
  }
  if (rodzaj < waga || rodzaj > glebokosc) return 0;
  // Kinds 1 to 4 index the sizes from 0: kind 3 (wysokosc) reads wymiary[2], and 250 gives 0.25.
  double v = static_cast<double>(TxfTools::Round(w->wymiary[rodzaj - waga] / 1000.0L, 3));
  return v < 0 ? 0 : v;
}
