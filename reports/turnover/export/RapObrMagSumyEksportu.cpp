// Kind 3 summed by the server: the same positions and rules as the reader's accumulation
// (RapObrMagEksportSql.cpp), as one grouped query per pass. PostgreSQL SQL.
//
// Per goods item, over the positions the reader counts (active documents of the period or
// since the start point, from the start point's document on, not of the left-out types):
//   IloscPocz    before DataPocz: types 1, 3, 4 the effective quantity, type 2 plus - minus
//   IloscPrzych  from DataPocz: type 1 effective, 2 plus, 3 effective when not negative
//   IloscRozch   from DataPocz: type 2 minus, 3 and 4 the opposite of a negative effective
//   KontrId      the counterparty of the last such position (in the reader's order) with one
// Each quantity is rounded to 3 places before it is summed, as the reader rounds it: taken in
// whole thousandths (a numeric cast to bigint rounds half away from zero, as round does), so
// that the sums are integer sums; the client divides them by 1000, which gives the double
// nearest the decimal sum, as reading the decimal would.
#include <cmath>

#include "platform/brk/MLgTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodDates.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"

namespace {

using rapobrmag::Tekst;

// The quantities of a position in thousandths; a null counts as 0, as the reader reads it.
const char* const kPlus = "(COALESCE(PD.IloscPlus, 0) * 1000)::bigint";
const char* const kMinus = "(COALESCE(PD.IloscMinus, 0) * 1000)::bigint";
const char* const kEfekt = "((COALESCE(PD.IloscPlus, 0) - COALESCE(PD.IloscMinus, 0)) * 1000)::bigint";
const char* const kEfektPrzeciwna = "((COALESCE(PD.IloscMinus, 0) - COALESCE(PD.IloscPlus, 0)) * 1000)::bigint";

}  // namespace

AnsiString TRapObrMag::SqlSumEksportu(int przebieg, bool zwartyKlucz) {
  const AnsiString pocz = Data2SQLString(TDateTime(std::floor(DataPocz.Val)));
  const AnsiString start = Data2SQLString(TDateTime(std::floor(DataOstBO.Val)));
  const AnsiString plus = kPlus, minus = kMinus, efekt = kEfekt, przeciwna = kEfektPrzeciwna;
  AnsiString sql = "SELECT PD.TowId, ";
  sql += "SUM(CASE WHEN D.Data < " + pocz + " THEN CASE WHEN PD.TypPoz IN (1, 3, 4) THEN " + efekt +
         " WHEN PD.TypPoz = 2 THEN " + plus + " - " + minus + " END END) AS IloscPocz, ";
  sql += "SUM(CASE WHEN D.Data >= " + pocz + " THEN CASE PD.TypPoz WHEN 1 THEN " + efekt + " WHEN 2 THEN " + plus +
         " WHEN 3 THEN greatest(" + efekt + ", 0) END END) AS IloscPrzych, ";
  sql += "SUM(CASE WHEN D.Data >= " + pocz + " THEN CASE PD.TypPoz WHEN 2 THEN " + minus + " WHEN 3 THEN greatest(" +
         przeciwna + ", 0) WHEN 4 THEN " + przeciwna + " END END) AS IloscRozch, ";
  // The last position with a counterparty in the reader's order (date, sequence in the day,
  // document, position; the counterparty belongs to the document, so the position does not
  // matter). Compact: the first three packed in one bigint, the counterparty looked up by the
  // document after grouping. Otherwise arrays, compared element by element (a null sequence
  // sorts last there as in the reader's order).
  if (zwartyKlucz)
    sql += "max(((D.Data - DATE '2000-01-01')::bigint << 47) | (D.KolejnyWDniu::bigint << 31) | D.DokId) "
           "FILTER (WHERE DK.KontrId > 0) AS Ostatni ";
  else
    sql += "(max(ARRAY[D.Data - DATE '2000-01-01', D.KolejnyWDniu, D.DokId, DK.KontrId]) "
           "FILTER (WHERE DK.KontrId > 0))[4] AS KontrId ";
  sql += "FROM PozDok PD JOIN Dok D ON PD.DokId=D.DokId LEFT OUTER JOIN DokKontr DK ON DK.DokId=D.DokId ";
  sql += "WHERE D.Data<" + Data2SQLString(TDateTime(std::floor(DataKon.Val) + 1));
  if (!WyliczWartPocz) sql += " AND D.Data>=" + Data2SQLString(DataPocz);
  sql += " AND D.Aktywny <> 0";
  sql += " AND (D.Data > " + start + " OR (D.Data = " + start + " AND COALESCE(D.KolejnyWDniu, 0) >= " +
         AnsiString(KolejnyOstBO) + "))";
  sql += AnsiString(" AND COALESCE(D.TypDok, 0) NOT IN (59, 60, 100") + (UwzglTypDok66 ? "" : ", 66") + ")";
  sql += " AND NOT (COALESCE(D.TypDok, 0) = 33 AND COALESCE(D.Opcja4, 0) = 1)";
  sql += FiltrTowarowIMagazynow(przebieg);
  sql += " GROUP BY PD.TowId";
  if (!zwartyKlucz) return sql;
  return "SELECT S.TowId, S.IloscPocz, S.IloscPrzych, S.IloscRozch, K.KontrId FROM (" + sql +
         ") S LEFT OUTER JOIN DokKontr K ON K.DokId = (S.Ostatni & 2147483647)::integer";
}

bool TRapObrMag::ZwartyKluczEksportu() {
  // Days from 2000 to 2179, sequences 0 to 65535 and ids from 0 fit the packed key; any
  // document with a counterparty outside these ranges (a superset of those counted) sends the
  // query to the array form.
  TKMQuery q(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add(
      "SELECT COUNT(*) AS Ile FROM Dok D JOIN DokKontr DK ON DK.DokId = D.DokId WHERE DK.KontrId > 0 AND D.Data<" +
      Data2SQLString(TDateTime(std::floor(DataKon.Val) + 1)) +
      " AND NOT COALESCE(D.Data >= DATE '2000-01-01' AND D.Data < DATE '2000-01-01' + 65536 AND D.KolejnyWDniu "
      "BETWEEN 0 AND 65535 AND D.DokId >= 0, false)");
  q.Open();
  const bool zwarty = q.FieldByName("Ile")->GetAsInteger() == 0;
  q.Close();
  return zwarty;
}

void TRapObrMag::SumujEksportWBazie(TFmORXProgress* okno) {
  const AnsiString tekst = Tekst("DmPomWczytajOAnsiStri_00008", "Wczytanie obrotów magazynowych");
  UstawTekst1(okno, tekst);
  UstawTekst2(okno, "");
  const int przebiegi = LiczbaPrzebiegow();
  const bool zwartyKlucz = ZwartyKluczEksportu();
  TKMQuery q(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.SetCalyWynik(true);  // one row per goods item; the server may sum in parallel
  int licznik = 0;
  for (int p = 0; p < przebiegi; ++p) {
    q.GetSQL()->Clear();
    q.GetSQL()->Add(SqlSumEksportu(p, zwartyKlucz));
    q.Open();
    TMField* towId = q.FieldByName("TowId");
    TMField* pocz = q.FieldByName("IloscPocz");
    TMField* przych = q.FieldByName("IloscPrzych");
    TMField* rozch = q.FieldByName("IloscRozch");
    TMField* kontr = q.FieldByName("KontrId");
    for (; !q.Eof(); q.Next()) {
      if (ObrMagRec* w = WierszTowaru(towId->GetAsInteger())) {
        w->IloscPocz += pocz->GetAsFloat() / 1000.0;
        w->IloscPrzych += przych->GetAsFloat() / 1000.0;
        w->IloscRozch += rozch->GetAsFloat() / 1000.0;
        if (!kontr->IsNull()) w->ProducentId = kontr->GetAsInteger();
      }
      if (++licznik % 1000 == 0) {
        if (CzyPrzerwac(okno)) Abort();
        UstawTekst2(okno, IntToStr(licznik));
      }
    }
    q.Close();
  }
}
