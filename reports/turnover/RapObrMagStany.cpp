// Current stock of the turnover rows, the day number within the year and the row tests.
#include <cmath>

#include "platform/brk/MLgTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/Narzedzia.h"
#include "reports/turnover/RapObrMag.h"

// Counts days from 1 January of the date's own year, so 1 January gives 0 and 1 February gives 31;
// both values are floored, so the time of day never changes the result.
int DzienRoku(TDateTime data) {
  unsigned short r, m, d;
  DecodeDate(data, r, m, d);
  return static_cast<int>(std::floor(data.Val) - std::floor(EncodeDate(r, 1, 1).Val));
}

// Limits the query to the rows' goods ids only when there are between 1 and getMaxIdWZapytaniu() -
// 1 rows. Otherwise all goods are read, and stock of goods without a row is dropped by the lookup
// in WczytajStanyTowarow. The warehouse filter is added whenever Magazyn is not empty.
AnsiString TRapObrMag::UstawSqlStanow(ObrMagBuf* wiersze) {
  AnsiString sql = "SELECT * FROM Istw", warunek;
  const int n = wiersze->GetIlosc();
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

// Runs inside a transaction. On success the query is closed and the transaction ended; on any
// exception the query is closed, the transaction rolled back and the exception rethrown. Each
// stock row adds its quantity, value, minimum and maximum to the goods row and to that row's
// warehouse entry.
void TRapObrMag::WczytajStanyTowarow(TFmORXProgress* okno, ObrMagBuf* wiersze) {
  TORXBazaDanych* baza = DmWykazy->GetBazaDanych();
  baza->StartTransakcji();
  TKMQuery q(nullptr);
  try {
    UstawTekst1(okno, TMLgTools::GetString("OrxRap_robrmag", "AFmProgrUstawTekAnsiStri_00002", 0,
                                           "Odczyt stanów towarów"));
    UstawTekst2(okno, "0");
    baza->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.GetSQL()->SetText(UstawSqlStanow(wiersze));
    q.Open();
    TMField* fTow = q.FieldByName("TowId");
    TMField* fStan = q.FieldByName("StanMag");
    TMField* fCena = q.FieldByName("CenaMag");
    TMField* fMag = q.FieldByName("MagId");
    TMField* fMin = q.FieldByName("StanMin");
    TMField* fMax = q.FieldByName("StanMax");
    ObrMagRec wzor;
    int licznik = 0;
    for (; !q.Eof(); q.Next()) {
      wzor.Klucz = fTow->GetAsInteger();
      int idx = 0;
      if (wiersze->ZnajdzIdx(11, wzor, idx)) {
        ObrMagRec* w = wiersze->Rek(idx);
        const double ilosc = fStan->GetAsFloat();
        // The value is rounded per stock row before summing: 2.5 units at 4.00 give 10.00.
        const double wart = KvRound(ilosc * fCena->GetAsFloat(), 2);
        const double min = fMin->GetAsFloat(), max = fMax->GetAsFloat();
        w->StanIlosc += ilosc;
        w->StanWart += wart;
        w->StanMin += min;
        w->StanMax += max;
        ObrMagMagRec m;
        const int magId = fMag->GetAsInteger();
        // The warehouse figures are read into the local m, so the additions are kept only through
        // UstawMag.
        w->PobierzMag(magId, m);
        m.StanIlosc += ilosc;
        m.StanWart += wart;
        m.StanMin += min;
        m.StanMax += max;
        w->UstawMag(magId, m);
      }
      if (++licznik % 100 == 0) {
        if (CzyPrzerwac(okno)) Abort();
        UstawTekst2(okno, AnsiString(licznik));
      }
    }
    q.Close();
    baza->KoniecTransakcji();
  } catch (...) {
    if (q.GetActive()) q.Close();
    baza->WycofTransakcji();
    throw;
  }
  // The minimum and maximum filters run after all warehouses are summed, so they test a goods
  // item's total stock. The index stays unchanged after a removal, so the row that moves into that
  // place is tested too.
  if (CzyStanMin || CzyStanMax) {
    for (int i = 0; i < wiersze->GetIlosc();) {
      const double s = wiersze->Rek(i)->StanIlosc;
      if ((CzyStanMin && s < StanMin) || (CzyStanMax && s > StanMax)) wiersze->Usun(i);
      else ++i;
    }
  }
}

// For kind 4 a row counts as non-zero when its opening quantity or its issue value is non-zero. A
// row the buffer cannot supply counts as non-zero.
bool TRapObrMag::CzyWierszNiezerowy(int wiersz) {
  if (RodzajRaportu != 4) return true;  // the row holders of kinds 2, 5 and 9 are not part of this module
  ObrMagRec* w = nullptr;
  if (!BufObrotow.PobierzWsk(wiersz, w)) return true;
  return w->IloscPocz != 0 || w->WartRozch != 0;
}
