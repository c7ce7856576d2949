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
//
// The whole thousandths are summed as double precision numbers: every sum of whole numbers is
// exact there while no partial sum reaches 2^53, and the server adds doubles in parallel far
// faster than the numerics a bigint's sum keeps. The last counterparty comes by a packed key
// (date, sequence, document in one bigint), which holds days from 2000 to 2179, sequences 0 to
// 65535 and ids from 0. Each goods item's row carries Zakres: the bound of its partial sums (the
// sum of the quantities' absolute values), infinite when a document of its with a counterparty
// does not fit the packed key. A goods item past the safe range is summed again exactly, as
// bigints with the key as an array (SumujEksportDokladnie).
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/brk/MLgTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodDates.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/turnover/export/WierszeEksportu.h"

namespace {

using rapobrmag::Tekst;

// The quantities of a position in thousandths; a null counts as 0, as the reader reads it.
const char* const kPlus = "(COALESCE(PD.IloscPlus, 0) * 1000)::bigint";
const char* const kMinus = "(COALESCE(PD.IloscMinus, 0) * 1000)::bigint";
const char* const kEfekt = "((COALESCE(PD.IloscPlus, 0) - COALESCE(PD.IloscMinus, 0)) * 1000)::bigint";
const char* const kEfektPrzeciwna = "((COALESCE(PD.IloscMinus, 0) - COALESCE(PD.IloscPlus, 0)) * 1000)::bigint";

}  // namespace

namespace {

// The periods summed: the compact rows' (day numbers), else the report's own.
std::vector<TWierszeEksportu::Okres> OkresySum(const TRapObrMag& r) {
  if (r.WierszeEksportu) return r.WierszeEksportu->Okresy();
  return {{static_cast<long>(std::floor(r.DataPocz.Val)), static_cast<long>(std::floor(r.DataKon.Val))}};
}

AnsiString Dzien(long d) { return Data2SQLString(TDateTime(static_cast<double>(d))); }

// The name of a period's column: the first period's plain, the others numbered.
AnsiString Kolumna(const char* nazwa, std::size_t okres) {
  return okres == 0 ? AnsiString(nazwa) : AnsiString(nazwa) + AnsiString(static_cast<int>(okres));
}

}  // namespace

AnsiString TRapObrMag::SqlSumEksportu(int przebieg, const AnsiString& dokladnieTowary) {
  const bool dokladnie = !dokladnieTowary.IsEmpty();
  const std::vector<TWierszeEksportu::Okres> okresy = OkresySum(*this);
  const auto [poczatek, koniec] = TWierszeEksportu::Zakres(okresy);
  const AnsiString plus = kPlus, minus = kMinus, efekt = kEfekt, przeciwna = kEfektPrzeciwna;
  AnsiString sql = "SELECT PD.TowId";
  // The sums of whole thousandths come back as whole numbers (bigint).
  const AnsiString suma = dokladnie ? "SUM(" : "SUM((", koniecSumy = dokladnie ? ")::bigint AS " : ")::float8)::bigint AS ";
  for (std::size_t i = 0; i < okresy.size(); ++i) {
    const AnsiString pocz = Dzien(okresy[i].pocz);
    // A period ending before the latest one leaves out the positions after its end.
    const AnsiString wOkresie =
        "D.Data >= " + pocz + (okresy[i].kon < koniec ? " AND D.Data < " + Dzien(okresy[i].kon + 1) : AnsiString());
    const AnsiString doKonca = okresy[i].kon < koniec ? " AND D.Data < " + Dzien(okresy[i].kon + 1) : AnsiString();
    sql += ", " + suma + "CASE WHEN D.Data < " + pocz + " THEN CASE WHEN PD.TypPoz IN (1, 3, 4) THEN " + efekt +
           " WHEN PD.TypPoz = 2 THEN " + plus + " - " + minus + " END END" + koniecSumy + Kolumna("IloscPocz", i);
    sql += ", " + suma + "CASE WHEN " + wOkresie + " THEN CASE PD.TypPoz WHEN 1 THEN " + efekt + " WHEN 2 THEN " +
           plus + " WHEN 3 THEN greatest(" + efekt + ", 0) END END" + koniecSumy + Kolumna("IloscPrzych", i);
    sql += ", " + suma + "CASE WHEN " + wOkresie + " THEN CASE PD.TypPoz WHEN 2 THEN " + minus +
           " WHEN 3 THEN greatest(" + przeciwna + ", 0) WHEN 4 THEN " + przeciwna + " END END" + koniecSumy +
           Kolumna("IloscRozch", i);
    // The last position with a counterparty in the reader's order (date, sequence in the day,
    // document, position; the counterparty belongs to the document, so the position does not
    // matter). Packed: the first three in one bigint, the counterparty looked up by the
    // document after grouping. Exactly: arrays, compared element by element (a null sequence
    // sorts last there as in the reader's order).
    if (!dokladnie)
      sql += ", max(((D.Data - DATE '2000-01-01')::bigint << 47) | (D.KolejnyWDniu::bigint << 31) | D.DokId) "
             "FILTER (WHERE DK.KontrId > 0" + doKonca + ") AS " + Kolumna("Ostatni", i);
    else
      sql += ", (max(ARRAY[D.Data - DATE '2000-01-01', D.KolejnyWDniu, D.DokId, DK.KontrId]) "
             "FILTER (WHERE DK.KontrId > 0" + doKonca + "))[4] AS " + Kolumna("KontrId", i);
  }
  if (!dokladnie)
    sql += ", SUM((abs(COALESCE(PD.IloscPlus, 0)) + abs(COALESCE(PD.IloscMinus, 0)))::float8) + "
           "max(CASE WHEN DK.KontrId > 0 AND NOT COALESCE(D.Data >= DATE '2000-01-01' AND D.Data < DATE '2000-01-01' "
           "+ 65536 AND D.KolejnyWDniu BETWEEN 0 AND 65535 AND D.DokId >= 0, false) THEN 'Infinity'::float8 "
           "ELSE 0::float8 END) AS Zakres";
  sql += " FROM PozDok PD JOIN Dok D ON PD.DokId=D.DokId LEFT OUTER JOIN DokKontr DK ON DK.DokId=D.DokId ";
  sql += "WHERE D.Data<" + Dzien(koniec + 1);
  if (!WyliczWartPocz) sql += " AND D.Data>=" + Dzien(poczatek);
  sql += " AND D.Aktywny <> 0";
  sql += WarunkiDokumentowEksportu();
  sql += FiltrTowarowIMagazynow(przebieg);
  sql += dokladnieTowary;
  sql += " GROUP BY PD.TowId";
  if (dokladnie) return sql;
  AnsiString wybor = "SELECT S.TowId, S.Zakres", zlaczenia;
  for (std::size_t i = 0; i < okresy.size(); ++i) {
    const AnsiString k = Kolumna("K", i);
    wybor += ", S." + Kolumna("IloscPocz", i) + ", S." + Kolumna("IloscPrzych", i) + ", S." +
             Kolumna("IloscRozch", i) + ", " + k + ".KontrId AS " + Kolumna("KontrId", i);
    zlaczenia += " LEFT OUTER JOIN DokKontr " + k + " ON " + k + ".DokId = (S." + Kolumna("Ostatni", i) +
                 " & 2147483647)::integer";
  }
  return wybor + " FROM (" + sql + ") S" + zlaczenia;
}

AnsiString TRapObrMag::WarunkiDokumentowEksportu() {
  // From the start point's document on: its day from its sequence in the day, later days whole
  // (a day's bounds, so that a date stored with a time of day counts by its day).
  const long start = static_cast<long>(std::floor(DataOstBO.Val));
  AnsiString sql = " AND D.Data >= " + Dzien(start) + " AND (D.Data >= " + Dzien(start + 1) +
                   " OR COALESCE(D.KolejnyWDniu, 0) >= " + AnsiString(KolejnyOstBO) + ")";
  sql += AnsiString(" AND COALESCE(D.TypDok, 0) NOT IN (59, 60, 100") + (UwzglTypDok66 ? "" : ", 66") + ")";
  sql += " AND NOT (COALESCE(D.TypDok, 0) = 33 AND COALESCE(D.Opcja4, 0) = 1)";
  return sql;
}

void TRapObrMag::CzytajSumyEksportu(TKMQuery& q, std::size_t okresow,
                                    const std::function<void(int, const TWierszeEksportu::Ilosci*)>& dodaj,
                                    const std::function<void(int)>& co1000, std::vector<int>* pozaZakresem) {
  // Half of 2^53 thousandths: the bound itself is a sum of doubles, so a margin stays.
  constexpr double kBezpieczneTysieczne = 4503599627370496.0;
  TMField* towId = q.FieldByName("TowId");
  TMField* zakres = q.FindField("Zakres");
  struct PolaOkresu {
    TMField *pocz, *przych, *rozch, *kontr;
  };
  std::vector<PolaOkresu> pola;
  for (std::size_t i = 0; i < okresow; ++i)
    pola.push_back({q.FieldByName(Kolumna("IloscPocz", i)), q.FieldByName(Kolumna("IloscPrzych", i)),
                    q.FieldByName(Kolumna("IloscRozch", i)), q.FieldByName(Kolumna("KontrId", i))});
  TWierszeEksportu::Ilosci sumy[TWierszeEksportu::kMaxOkresow];
  int licznik = 0;
  for (; !q.Eof(); q.Next()) {
    if (zakres && !(zakres->GetAsFloat() * 1000.0 < kBezpieczneTysieczne)) {
      pozaZakresem->push_back(towId->GetAsInteger());
      continue;
    }
    for (std::size_t i = 0; i < okresow; ++i) {
      // Whole thousandths, summed as whole numbers by the server.
      sumy[i].pocz = std::llround(pola[i].pocz->GetAsFloat());
      sumy[i].przych = std::llround(pola[i].przych->GetAsFloat());
      sumy[i].rozch = std::llround(pola[i].rozch->GetAsFloat());
      sumy[i].kontrId = pola[i].kontr->IsNull() ? 0 : pola[i].kontr->GetAsInteger();
    }
    dodaj(towId->GetAsInteger(), sumy);
    if (++licznik % 1000 == 0 && co1000) co1000(licznik);
  }
}

void TRapObrMag::SumujEksportWBazie(TFmORXProgress* okno) {
  const AnsiString tekst = Tekst("DmPomWczytajOAnsiStri_00008", "Wczytanie obrotów magazynowych");
  UstawTekst1(okno, tekst);
  UstawTekst2(okno, "");
  const int przebiegi = LiczbaPrzebiegow();
  TKMQuery q(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.SetCalyWynik(true);  // one row per goods item; the server may sum in parallel
  const std::size_t okresow = WierszeEksportu ? WierszeEksportu->Okresy().size() : 1;
  auto dodaj = [this](int id, const TWierszeEksportu::Ilosci* sumy) {
    if (WierszeEksportu) {
      WierszeEksportu->DodajSumy(id, sumy);
    } else if (ObrMagRec* w = WierszTowaru(id)) {
      w->IloscPocz += static_cast<double>(sumy[0].pocz) / 1000.0;
      w->IloscPrzych += static_cast<double>(sumy[0].przych) / 1000.0;
      w->IloscRozch += static_cast<double>(sumy[0].rozch) / 1000.0;
      if (sumy[0].kontrId != 0) w->ProducentId = sumy[0].kontrId;
    }
  };
  auto postep = [this, okno](int licznik) {
    if (CzyPrzerwac(okno)) Abort();
    UstawTekst2(okno, IntToStr(licznik));
  };
  for (int p = 0; p < przebiegi; ++p) {
    q.GetSQL()->Clear();
    q.GetSQL()->Add(SqlSumEksportu(p));
    q.Open();
    std::vector<int> pozaZakresem;
    CzytajSumyEksportu(q, okresow, dodaj, postep, &pozaZakresem);
    q.Close();
    SumujEksportDokladnie(pozaZakresem, p, dodaj);
  }
}

void TRapObrMag::SumujEksportDokladnie(const std::vector<int>& towary, int przebieg,
                                       const std::function<void(int, const TWierszeEksportu::Ilosci*)>& dodaj) {
  const std::size_t okresow = WierszeEksportu ? WierszeEksportu->Okresy().size() : 1;
  const int ile = static_cast<int>(towary.size()), c = getMaxIdWZapytaniu();
  for (int k = 0; k * c < ile; ++k) {
    TKMQuery q(nullptr);
    DmWykazy->GetBazaDanych()->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.SetCalyWynik(true);
    q.GetSQL()->Add(SqlSumEksportu(przebieg, TowaryPrzebiegu(k, ile, [&](int i) { return towary[i]; })));
    q.Open();
    CzytajSumyEksportu(q, okresow, dodaj, {}, nullptr);
    q.Close();
  }
}
