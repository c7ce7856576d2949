// What the position loaders of the slow-moving goods, stock history, outstanding packaging,
// stock card and packaging balance share: one run of the position reader with the report's
// closures, and the language texts of their progress lines.
#pragma once

#include "reports/data/DmPomBuf.h"
#include "reports/data/NormalnaPozDok.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"

namespace rapobrmag {

// A member closure of the report as a reader closure; a null member gives an empty closure.
using PozycjaRaportu = int (TRapObrMag::*)(TDmPomBuf*, IntfPozDok*, int*, int*);
inline TPomBufPozEvent Zamknij(TRapObrMag* r, PozycjaRaportu f) {
  if (!f) return TPomBufPozEvent();
  return [r, f](TDmPomBuf* m, NormalnaPozDok* p, int* klasa, int* wariant) { return (r->*f)(m, p, klasa, wariant); };
}

// One run of the reader on the report's module over the report's goods records.
inline void CzytajPozycje(TRapObrMag& r, void (TRapObrMag::*sql)(TDmPomBuf*), PozycjaRaportu przychod,
                          PozycjaRaportu rozchod, PozycjaRaportu wlasny, TFmORXProgress* okno, const AnsiString& tekst,
                          bool linia3) {
  TPomBufSQLEvent zdarzenieSql = [&r, sql](TDmPomBuf* m) { (r.*sql)(m); };
  TPomBufPozEvent zak = Zamknij(&r, przychod), sprz = Zamknij(&r, rozchod), wl = Zamknij(&r, wlasny);
  TPomBufWierszEvent poWierszu;
  const int przebiegi = r.LiczbaPrzebiegow();
  r.DmPomBuf->WczytajObroty(zdarzenieSql, r.DataPocz, r.DataKon, &r.BufTowarow, zak, sprz, wl, poWierszu, okno, tekst,
                            przebiegi, linia3, 1000);
}

// The settlement column and the tables of the slow-moving goods and stock history queries:
// with chosen counterparties only documents with a counterparty record (its id selected when
// `kontrId`).
inline void DodajZrodloPozycji(TDmPomBuf* m, bool zKontrahentem, bool kontrId) {
  m->DodajSQL("(select min(DokId) from Rozlicza where RozliczanyDokId = D.DokId) as CzyRozliczony");
  if (zKontrahentem) {
    if (kontrId) m->DodajSQL(", DK.KontrId");
    m->DodajSQL("FROM PozDok PD, Dok D, DokKontr DK");
    m->DodajSQL("WHERE PD.DokId=D.DokId");
    m->DodajSQL(" AND D.DokId=DK.DokId");
  } else {
    m->DodajSQL("FROM PozDok PD, Dok D");
    m->DodajSQL("WHERE PD.DokId=D.DokId");
  }
}

}  // namespace rapobrmag
