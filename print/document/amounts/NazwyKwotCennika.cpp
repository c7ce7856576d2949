// The named amounts of a price list taken from a document: its totals (context kinds 0 and 1)
// and its current row (context kinds 2 and 3: quantity, stock, prices, values and the goods
// item's logistics data), and the stock of a goods item in a warehouse.
#include <algorithm>

#include "platform/brk/NumberTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXWartosci.h"
#include "print/document/amounts/ORXNazwyKwot.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

namespace {

using TW = TORXWyrazeniaWydrukuDok;

// Every money amount in this file goes through this rounding to 2 places, done on long double.
double R2(long double x) { return static_cast<double>(TxfTools::Round(x, 2)); }
// The net value of a quantity at a price.
double WartoscNetto(double ilosc, double cena) { return R2(static_cast<long double>(ilosc) * cena); }

// When there is no current price list row, this returns a static default-built row, so the row
// names can read fields without a null check.
const TW::TWierszCennika& Wiersz(TW& w) {
  static const TW::TWierszCennika kPusty;
  const TW::TWierszCennika* r = w.GetWierszCennika();
  return r ? *r : kPusty;
}
// Quantities are rounded to 3 places and prices to 2 before any value is formed from them.
double Ilosc(TW& w) { return static_cast<double>(TxfTools::Round(Wiersz(w).Ilosc, 3)); }
double CenaN(TW& w) { return R2(Wiersz(w).Cena); }
// The gross price comes from the unrounded net price and the row's rate, and only then is rounded
// to 2 places.
double CenaB(TW& w) { return R2(NettoDoBrutto(Wiersz(w).Stawka, Wiersz(w).Cena)); }
// Rodzaj picks the logistics datum of the row's goods item; the row table binds each name to one
// of 0 to 5.
template <int Rodzaj>
double Logistyka(TW& w, int, bool) { return w.GetLogistyka().GetDanaLogistyczna(Wiersz(w).TowId, Rodzaj); }

// These totals read the sums that PoliczSumyCennika last stored, so they are current only after it
// has run.
const TNazwaKwoty kNazwyCennika[] = {
    {"NETTO", prawaKwot, [](TW& w, int, bool) { return w.CennikNetto; }},
    {"BRUTTO", prawaKwot, [](TW& w, int, bool) { return w.CennikBrutto; }},
};

// Row values are computed from the rounded parts: quantity 3 at net price 1.25 gives NETTO 3.75,
// and BRUTTO uses the gross price instead.
const TNazwaKwoty kNazwyWierszaCennika[] = {
    {"ILOSC", bezPraw, [](TW& w, int, bool) { return Ilosc(w); }},
    {"STAN", prawaMagazynowe,
     [](TW& w, int, bool) {
       // This reads the goods buffer's current record, not the row's TowId.
       TORXPoleBufora* f = w.GetModul()->GetWykazy()->GetBuforTowarow()->FieldByName("Ilosc");
       return static_cast<double>(TxfTools::Round(f->GetAsFloat(), 3));
     }},
    {"STANMAG", prawaMagazynowe,
     [](TW& w, int, bool) { return w.GetStanMagazynowy(Wiersz(w).TowId, w.GetModul()->FDokument->GetMagId()); }},
    {"CENAN", prawaKwot, [](TW& w, int, bool) { return CenaN(w); }},
    {"CENAB", prawaKwot, [](TW& w, int, bool) { return CenaB(w); }},
    {"NETTO", prawaKwot, [](TW& w, int, bool) { return WartoscNetto(Ilosc(w), CenaN(w)); }},
    {"BRUTTO", prawaKwot, [](TW& w, int, bool) { return WartoscNetto(Ilosc(w), CenaB(w)); }},
    {"ILEWCALOSCI", bezPraw, Logistyka<0>},
    {"WAGABRUTTO", bezPraw, Logistyka<5>},
    {"WAGA", bezPraw, Logistyka<1>},
    {"SZEROKOSC", bezPraw, Logistyka<2>},
    {"WYSOKOSC", bezPraw, Logistyka<3>},
    {"GLEBOKOSC", bezPraw, Logistyka<4>},
};

}  // namespace

TGrupaNazwKwot NazwyKwotCennika() { return {kNazwyCennika, std::size(kNazwyCennika), nullptr, nullptr}; }
TGrupaNazwKwot NazwyKwotWierszaCennika() {
  return {kNazwyWierszaCennika, std::size(kNazwyWierszaCennika), nullptr, nullptr};
}

// Each row adds the same rounded value its own NETTO or BRUTTO name would print. The running sum
// is re-rounded after each addition, so rows (2, 1.50) and (1, 0.25) total 3.25. An empty list
// leaves both sums at 0.
void TORXWyrazeniaWydrukuDok::PoliczSumyCennika() {
  CennikNetto = CennikBrutto = 0;
  for (const TWierszCennika& r : Cennik) {
    double q = static_cast<double>(TxfTools::Round(r.Ilosc, 3));
    CennikNetto = R2(static_cast<long double>(CennikNetto) + WartoscNetto(q, R2(r.Cena)));
    CennikBrutto = R2(static_cast<long double>(CennikBrutto) + WartoscNetto(q, R2(NettoDoBrutto(r.Stawka, r.Cena))));
  }
}

// Keeps the stocks of one warehouse at a time and reloads them whenever a different magId is asked
// for. A negative magId gives 0 without any query.
double TORXWyrazeniaWydrukuDok::GetStanMagazynowy(int towId, int magId) {
  if (magId < 0) return 0;
  if (magId != stanyMagMagId_) {
    // The warehouse counts as loaded before the query runs; a failed load leaves it empty.
    stanyMagMagId_ = magId;
    stanyMag_.clear();
    TKMQuery q(nullptr);
    modul_->GetWykazy()->GetBazaDanych()->PowiazQuery(&q);
    // The ascending TowId order is what the binary search below depends on.
    q.GetSQL()->Add("select TowId, StanMag from Istw where MagId = ? order by TowId asc");
    q.AddParam(magId);
    q.Open();
    TMField* t = q.FieldByName("TowId");
    TMField* s = q.FieldByName("StanMag");
    for (; !q.Eof(); q.Next()) stanyMag_.emplace_back(t->GetAsInteger(), s->GetAsFloat());
  }
  auto it = std::lower_bound(stanyMag_.begin(), stanyMag_.end(), towId,
                             [](const std::pair<int, double>& r, int id) { return r.first < id; });
  // A goods item with no stock row in the warehouse counts as 0; a found stock is rounded to 3
  // places.
  if (it == stanyMag_.end() || it->first != towId) return 0;
  return static_cast<double>(TxfTools::Round(it->second, 3));
}
