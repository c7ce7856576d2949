// Current stock of the turnover rows, the day number within the year and the row tests.
#include <cmath>

#include "platform/brk/MLgTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/Narzedzia.h"
#include "platform/suite/ORXAsTreeNode.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/utils/NazwyIMagazyny.h"

#include <unordered_map>

// Counts the days since 1 January of the date's year. Both serial values are floored, so the time
// of day is dropped. For example, 1 January gives 0 and 3 February gives 33 (31 days of January
// plus 2).
int DzienRoku(TDateTime data) {
  unsigned short r, m, d;
  DecodeDate(data, r, m, d);
  return static_cast<int>(std::floor(data.Val) - std::floor(EncodeDate(r, 1, 1).Val));
}

// Builds the stock query over Istw. Each filter is joined with WHERE or AND depending on whether a
// condition is already present. Example: rows with keys 5 and 7 and warehouse 2 give "SELECT *
// FROM Istw WHERE  TowId IN (5,7) AND  MagId IN (2)".
AnsiString TRapObrMag::UstawSqlStanow(ObrMagBuf* wiersze) {
  AnsiString sql = "SELECT * FROM Istw", warunek;
  const int n = wiersze->GetIlosc();
  // The goods filter is added only for a non-empty buffer smaller than getMaxIdWZapytaniu().
  // Otherwise every goods item is read, and DodajStany skips the records that match no row.
  if (n > 0 && n < getMaxIdWZapytaniu()) {
    warunek += warunek.IsEmpty() ? " WHERE " : " AND ";
    warunek += " TowId IN (";
    for (int i = 0; i < n; ++i) warunek += AnsiString(i ? "," : "") + AnsiString(wiersze->Rek(i)->Klucz);
    warunek += ")";
  }
  if (!Magazyn.IsEmpty()) {
    warunek += warunek.IsEmpty() ? " WHERE " : " AND ";
    warunek += " MagId IN (";
    for (int i = 0; i < Magazyn.GetCount(); ++i) warunek += AnsiString(i ? "," : "") + AnsiString(Magazyn.GetValues(i));
    warunek += ")";
  }
  return sql + warunek;
}

namespace {
// Adds the current stock to the rows; zMinMax also adds the minimum and maximum stock levels.
void DodajStany(TRapObrMag& r, TFmORXProgress* okno, ObrMagBuf* wiersze, bool zMinMax, const AnsiString& tekst) {
  TORXBazaDanych* baza = r.DmWykazy->GetBazaDanych();
  // The query runs inside a transaction. It is committed after a normal close; on any exception,
  // including Abort after a user stop, the catch closes the query, rolls back and rethrows.
  baza->StartTransakcji();
  TKMQuery q(nullptr);
  try {
    r.UstawTekst1(okno, tekst);
    r.UstawTekst2(okno, "0");
    baza->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.GetSQL()->SetText(r.UstawSqlStanow(wiersze));
    q.Open();
    TMField* fTow = q.FieldByName("TowId");
    TMField* fStan = q.FieldByName("StanMag");
    TMField* fCena = q.FieldByName("CenaMag");
    TMField* fMag = q.FieldByName("MagId");
    // The minimum and maximum fields are looked up only when zMinMax is set; otherwise 0 is added
    // for them.
    TMField* fMin = zMinMax ? q.FieldByName("StanMin") : nullptr;
    TMField* fMax = zMinMax ? q.FieldByName("StanMax") : nullptr;
    ObrMagRec wzor;
    int licznik = 0;
    for (; !q.Eof(); q.Next()) {
      wzor.Klucz = fTow->GetAsInteger();
      int idx = 0;
      // Istw holds one record per goods item and warehouse. A record is applied only when its
      // TowId matches a row key; other records just count towards progress.
      if (wiersze->ZnajdzIdx(11, wzor, idx)) {
        ObrMagRec* w = wiersze->Rek(idx);
        const double ilosc = fStan->GetAsFloat();
        // Each warehouse record's value is rounded to 2 decimals before it is summed. For example,
        // 2 units at 1.25 add 2.50.
        const double wart = KvRound(ilosc * fCena->GetAsFloat(), 2);
        const double min = fMin ? fMin->GetAsFloat() : 0, max = fMax ? fMax->GetAsFloat() : 0;
        // The row totals sum the stock over every warehouse of the goods item.
        w->StanIlosc += ilosc;
        w->StanWart += wart;
        w->StanMin += min;
        w->StanMax += max;
        ObrMagMagRec m;
        const int magId = fMag->GetAsInteger();
        // The per-warehouse part is read into the local m, increased, then written back with
        // UstawMag, so the change reaches the row.
        w->PobierzMag(magId, m);
        m.StanIlosc += ilosc;
        m.StanWart += wart;
        m.StanMin += min;
        m.StanMax += max;
        w->UstawMag(magId, m);
      }
      // Every 100 records the stop request is checked and the counter shown.
      if (++licznik % 100 == 0) {
        if (r.CzyPrzerwac(okno)) Abort();
        r.UstawTekst2(okno, AnsiString(licznik));
      }
    }
    q.Close();
    baza->KoniecTransakcji();
  } catch (...) {
    if (q.GetActive()) q.Close();
    baza->WycofTransakcji();
    throw;
  }
  // The limits are tested only after all warehouses are summed, so they apply to the total stock.
  // The index moves on only for kept rows, so the same index is read again after Usun(i).
  if (r.CzyStanMin || r.CzyStanMax) {
    for (int i = 0; i < wiersze->GetIlosc();) {
      const double s = wiersze->Rek(i)->StanIlosc;
      if ((r.CzyStanMin && s < r.StanMin) || (r.CzyStanMax && s > r.StanMax)) wiersze->Usun(i);
      else ++i;
    }
  }
}

}  // namespace

void TRapObrMag::WczytajStanyTowarow(TFmORXProgress* okno, ObrMagBuf* wiersze) {
  DodajStany(*this, okno, wiersze, true,
             rapobrmag::Tekst("AFmProgrUstawTekAnsiStri_00002", "Odczyt stanów towarów"));
}

void TRapObrMag::WczytajStanyTowarowProste(TFmORXProgress* okno, ObrMagBuf* wiersze) {
  DodajStany(*this, okno, wiersze, false,
             rapobrmag::Tekst("AFmProgrUstawTekAnsiStri_00003", "Odczyt stanów towarów"));
}

// Does nothing unless WyliczWartPocz is set. When CzyStanyCentraliZTowarow is true, the values
// come from the goods items and the warehouse query is skipped.
void TRapObrMag::WczytajStanyMagCentralnego(TFmORXProgress* okno) {
  if (!WyliczWartPocz) return;
  UstawTekst1(okno, "Ładowanie stanów z magazynu centralnego");
  UstawTekst2(okno, "");
  std::unordered_map<int, double> stany;
  if (CzyStanyCentraliZTowarow(DmWykazy)) {
    // Every row takes what its goods item carries (0 without it).
    WczytajStanyCentraliZTowarow(DmWykazy, stany);
    for (int i = 0; i < BufObrotow.GetIlosc(); ++i) {
      ObrMagRec* w = BufObrotow.Rek(i);
      auto it = stany.find(w->Klucz);
      w->StanWMagCentr = it == stany.end() ? 0 : it->second;
    }
    return;
  }
  TMacSetOfIntegers centrala(100);
  WczytajMagazynyCentralne(DmWykazy, centrala);
  // Without central warehouses the rows keep their values.
  if (centrala.IsEmpty()) return;
  // One query for every goods item: the stock over the central warehouses by goods id.
  TKMQuery q(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->Add("select TowId, sum(StanMag) as Stan from Istw where MagId in (" + TRapObrMag::ListaId(centrala) +
                  ") group by TowId");
  q.Open();
  // Maps each TowId to its stock summed over the central warehouses. Rows with no entry get 0.
  for (; !q.Eof(); q.Next()) stany[q.FieldByName("TowId")->GetAsInteger()] = q.FieldByName("Stan")->GetAsFloat();
  q.Close();
  for (int i = 0; i < BufObrotow.GetIlosc(); ++i) {
    ObrMagRec* w = BufObrotow.Rek(i);
    auto it = stany.find(w->Klucz);
    w->StanWMagCentr = it == stany.end() ? 0 : it->second;
  }
}

// Returns the summed stock of one goods item over the given warehouses. The result is 0 for an
// empty set, for no result row, or for a NULL sum.
double TRapObrMag::StanWMagazynach(int towId, TMacSetOfIntegers& magazyny) {
  if (magazyny.IsEmpty()) return 0;
  TKMQuery q(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add("select sum(StanMag) as Stan from Istw where TowId = " + AnsiString(towId) + " and MagId in (" +
                  TRapObrMag::ListaId(magazyny) + ")");
  q.Open();
  const double stan = q.Eof() || q.FieldByName("Stan")->GetIsNull() ? 0 : q.FieldByName("Stan")->GetAsFloat();
  q.Close();
  return stan;
}

namespace {
// True for a null buffer or an index at or past its row count; negative indexes are not tested
// here.
bool ZaKoncem(const ObrMagBuf* w, int wiersz) { return !w || wiersz >= w->GetIlosc(); }
}  // namespace

// An index outside the data counts as non-zero (true), so such a row is kept. Unlisted report
// kinds also return true.
bool TRapObrMag::CzyWierszNiezerowy(int wiersz) {
  switch (RodzajRaportu) {
    case 2: {
      if (!DaneObrotow || wiersz >= DaneObrotow->Wiersze.GetIlosc()) return true;
      const ObrMagMiniRec* w = DaneObrotow->Wiersze.Rek(wiersz);
      // Values are rounded to 2 decimals first, so 0.004 counts as zero.
      return KvRound(w->WartPrzych, 2) != 0 || KvRound(w->WartRozch, 2) != 0 || KvRound(w->WartPocz, 2) != 0 ||
             KvRound(w->WartoscKoncowa(), 2) != 0;
    }
    case 4: {
      if (ZaKoncem(&BufObrotow, wiersz)) return true;
      const ObrMagRec* w = BufObrotow.Rek(wiersz);
      return w->IloscPocz != 0 || w->WartRozch != 0;
    }
    case 5:
    case 9: {
      // Kind 5 tests the quantity-value rows and kind 9 the stock rows; a missing buffer or row
      // gives true.
      ObrMagGrupBuf* wiersze = RodzajRaportu == 5 ? (DaneIlWart ? &DaneIlWart->Wiersze : nullptr)
                                                   : (DaneStanow ? &DaneStanow->Wiersze : nullptr);
      ObrMagRec* w = nullptr;
      if (!wiersze || !wiersze->PobierzWsk(wiersz, w)) return true;
      return w->StanIlosc != 0 || w->StanWart != 0;
    }
    case 8: return CzyWierszZalegNiezerowy(wiersz);
    default: return true;
  }
}

bool TRapObrMag::CzyWierszZalegNiezerowy(int wiersz) {
  if (!DaneZaleg || ZaKoncem(&DaneZaleg->Wiersze, wiersz)) return true;
  return DaneZaleg->Wiersze.Rek(wiersz)->IloscZaleg != 0;
}

// Filters only when Wybor is 2; nodes of Rodzaj 0 always pass. A chosen node passes unless
// PominZerowe is set and its found row is zero. Chosen means: the selection is empty, or it holds
// the id or its negative. Rodzaj 1 nodes are looked up under the negated id. A node that does not
// pass this way is kept only when it is of Rodzaj 1 and CzyGalazZDanymi finds data in its branch.
bool TRapObrMag::CzyAsortymentZDanymi(TORXAsTreeNode* wezel) {
  if (Wybor != 2 || wezel->Rodzaj == 0) return true;
  const bool zWyboru = Asortyment.IsEmpty() || Asortyment.Contains(wezel->Id) || Asortyment.Contains(-wezel->Id);
  if (zWyboru) {
    if (!PominZerowe) return true;
    const int wiersz = ZnajdzWezelAsortymentu(wezel->Rodzaj == 1 ? -wezel->Id : wezel->Id);
    if (wiersz <= -1 || CzyWierszNiezerowy(wiersz)) return true;
  }
  return wezel->Rodzaj == 1 ? CzyGalazZDanymi(wezel) : false;
}
