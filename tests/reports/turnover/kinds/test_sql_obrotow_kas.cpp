// The turnover kind's and the till-sales kind's positions queries pass by pass, as the reader
// runs them, for the goods counts around the chunk size, and the receipts' VAT-sums query.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/NormalnaPozDok.h"
#include "reports/turnover/core/RapObrMag.h"
#include "tests/support/TestDatabase.h"

namespace {

using LinieSql = std::vector<std::string>;

// Builds the inclusive range od..do_ as comma-separated text, adding a comma only once the string
// is non-empty, so ListaIdow(1, 3) gives "1,2,3" and od > do_ gives an empty string.
std::string ListaIdow(int od, int do_) {
  std::string s;
  for (int i = od; i <= do_; ++i) s += (s.empty() ? "" : ",") + std::to_string(i);
  return s;
}

// Value-parameterised fixture: every TEST_P below runs once for each parameter supplied by
// KV_INSTANTIATE_BOTH_ENGINES at the end, and Db() and Exec() come from kvtest::EngineTest.
class SqlObrotowKas : public kvtest::EngineTest {
protected:
  // The SQL of every pass the reader runs for n goods of kind 2 (chosen goods) or 4 (rows).
  std::vector<LinieSql> Przebiegi(int rodzaj, int n) {
    // The report keeps a pointer to wykazy, so wykazy is declared first; locals are destroyed in
    // reverse order, so it outlives rap.
    TDmORXWDWykazy wykazy(nullptr, nullptr, Db());
    TRapObrMag rap(&wykazy);
    rap.RodzajRaportu = rodzaj;
    // UstawRodzaj runs right after RodzajRaportu is assigned and before the dates, warehouses and
    // goods are filled in; the other two tests keep the same order.
    rap.UstawRodzaj();
    rap.DataPocz = StrToDate("2024-03-01");
    rap.DataKon = StrToDate("2024-03-31");
    // With WyliczWartPocz on, the kind-2 golden text opens its window at this date ('2024-02-01'),
    // not at DataPocz, and closes it at '2024-04-01', the day after DataKon.
    rap.DataOstBO = StrToDate("2024-02-01");
    rap.WyliczWartPocz = true;
    rap.Wybor = 0;
    // Warehouses go in as 2 then 1, and the golden text expects "IN (2,1)", so the list keeps
    // insertion order rather than being sorted.
    rap.Magazyn.Add(2);
    rap.Magazyn.Add(1);
    // Each good i is entered three times: as a chosen good, in the goods buffer, and as a turnover
    // row keyed i. With n = 0 the loop adds nothing, which the tests expect to produce no pass at
    // all.
    for (int i = 1; i <= n; ++i) {
      rap.TowaryRaportu.Add(i);
      ObrMagTowRec t;
      t.TowId = i;
      rap.BufTowarow.Dodaj(t);
      ObrMagRec w;
      w.Klucz = i;
      rap.BufObrotow.Dodaj(w);
    }
    // In the receipts-VAT test the VAT query text is empty before this call and contains "D.TypDok
    // IN (20,21,28)" after it, which is where the kind-4 golden text gets its type list.
    rap.UstawTypyDokSprzedazyKas();
    std::vector<LinieSql> wynik;
    // WczytajObroty calls this event once per pass. The event sets the pass's SQL through the
    // kind's own setter and copies each line of m->GetSQL() as a string, so wynik ends up with one
    // line vector per pass, in pass order.
    TPomBufSQLEvent sql = [&](TDmPomBuf* m) {
      if (rodzaj == 2) rap.UstawSqlObrotow(m);
      else rap.UstawSqlSprzedazyKas(m);
      LinieSql l;
      for (const auto& s : m->GetSQL()) l.push_back(s.str());
      wynik.push_back(l);
    };
    // brak and poWierszu are default-constructed, so they hold no target. Only wlasny is a real
    // handler, and it returns 0 for every position.
    TPomBufPozEvent brak;
    TPomBufPozEvent wlasny = [](TDmPomBuf*, NormalnaPozDok*, int*, int*) { return 0; };
    TPomBufWierszEvent poWierszu;
    // The pass count comes from rap.LiczbaPrzebiegow(). With 256 goods the reader runs two passes,
    // ids 1..255 and then 256, as the chunk test below asserts.
    rap.DmPomBuf->WczytajObroty(sql, rap.DataPocz, rap.DataKon, &rap.BufTowarow, brak, brak, wlasny, poWierszu,
                                nullptr, "", rap.LiczbaPrzebiegow(), false, 1000);
    return wynik;
  }
};

// The kind-2 positions query at gross values (CenaObrMag 0) or, with `netto`, at net ones: the
// tax column is read only at gross values.
LinieSql LinieObrotowWCenie(bool netto, const std::string& towary) {
  // The "\r\n" inside the next-to-last line and the spacing in the other lines are part of the
  // expected text, so they must match byte for byte.
  return {std::string("SELECT PD.DokId, PD.TowId, PD.TypPoz, PD.TypTowaru, PD.Stawka, PD.IloscPlus, PD.IloscMinus, "
                      "PD.Wartosc, PD.Netto, ") +
              (netto ? "" : "PD.Podatek, ") +
              "PD.CenaPoRabacie, D.KolejnyWDniu, D.Data, D.PoziomCen, D.TypDok, D.MagId, D.Opcja1, D.Opcja2 ",
          "FROM PozDok PD, Dok D",
          "WHERE PD.DokId=D.DokId",
          " AND D.Data >= '2024-02-01'",
          " and D.TypDok not in (",
          "28, ",
          "33, 34, 35,",
          "93, 72, 92)",
          " AND D.Aktywny <> 0 AND D.Data < '2024-04-01'\r\n AND PD.TowId IN (" + towary + ") AND D.MagId IN (2,1)",
          " order by Data asc, KolejnyWDniu asc"};
}
// Przebiegi never assigns CenaObrMag, and the kind-2 per-pass test expects this gross variant, the
// one that reads PD.Podatek.
LinieSql LinieObrotow(const std::string& towary) { return LinieObrotowWCenie(false, towary); }

// Unlike the kind-2 text, this one has a leading SQL comment line, reads from DataPocz
// ('2024-03-01') rather than the opening-balance date, and restricts D.TypDok to the till-sales
// types 20, 21 and 28.
LinieSql Kasy(const std::string& towary) {
  return {"/*Wczytanie danych rap. sprzedazy na kasach*/",
          "SELECT PD.*, D.KolejnyWDniu, D.Data, D.DataDod, D.PoziomCen, D.TypDok, D.MagId, D.Opcja1, D.Opcja2, "
          "D.opcja3, D.Opcja4, D.Opcja9, D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, ",
          "(select top 1 DokId from Rozlicza where RozliczanyDokId = D.DokId) as CzyRozliczony, ",
          "(select top 1 PoprzedniDokId from Zaleznosc where Zaleznosc.DokId = D.DokId) as PoprzedniDokId, ",
          "(select top 1 DK.KasaId from DokKasa DK where DK.DokId = D.DokId) as KasaId",
          "from PozDok PD, Dok D ",
          "where PD.DokId = D.DokId and D.Aktywny <> 0",
          " and D.Data<'2024-04-01'",
          " and D.Data>='2024-03-01'",
          " and D.TypDok in (20,21,28) and PD.TowId in (" + towary + ") and D.MagId in (2,1)"};
}

// The server's sums query around a pass's positions query: the classing of the positions and
// their grouping, as text.
const char* const kSumyPrzed =
    "SELECT X.Grupa, MIN(X.Stawka) AS StawkaMin, MAX(X.Stawka) AS StawkaMax, SUM(X.QE::float8) AS QE, "
    "SUM(X.QP::float8) AS QP, SUM(X.QM::float8) AS QM, SUM(X.VZ::float8) AS VZ, SUM(X.VS::float8) AS "
    "VS, SUM(X.VPL::float8) AS VPL, SUM(X.VMI::float8) AS VMI, SUM(X.VA::float8) AS VA, "
    "SUM(greatest(abs(X.QE), abs(X.QP), abs(X.QM), abs(X.VZ), abs(X.VS), abs(X.VPL), abs(X.VMI), X.VA)::float8) AS "
    "Zakres FROM (SELECT "
    "P.TowId, P.Stawka, P.Data, COALESCE(P.KolejnyWDniu, 0) AS Kolejny, P.TowId::bigint * 65536 + CASE "
    "WHEN P.Data >= '2024-03-01' THEN 0 ELSE 32768 END + (CASE WHEN COALESCE(P.TypDok, 0) IN (25, 73, "
    "78) THEN CASE WHEN ((COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)) <= -0.0005) THEN 4 "
    "ELSE 1 END WHEN P.TypPoz BETWEEN 0 AND 15 THEN P.TypPoz ELSE 15 END) * 2048 + (CASE WHEN "
    "COALESCE(P.TypDok, 0) BETWEEN 0 AND 126 THEN COALESCE(P.TypDok, 0) ELSE 127 END) * 16 + CASE WHEN "
    "COALESCE(P.Opcja1, 0) = 0 THEN 1 ELSE 0 END + CASE WHEN COALESCE(P.PoziomCen, 0) = 1 THEN 2 ELSE "
    "0 END + CASE WHEN (COALESCE(P.TypPoz, 0) = 3 OR COALESCE(P.TypDok, 0) IN (25, 73, 78)) AND "
    "((COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)) <= -0.0005) THEN 8 ELSE 0 END AS Grupa, "
    "(((COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0))) * 1000)::bigint AS QE, CASE WHEN "
    "COALESCE(P.TypPoz, 0) IN (2, 3, 7) THEN ((COALESCE(P.IloscPlus, 0)) * 1000)::bigint END AS QP, "
    "CASE WHEN COALESCE(P.TypPoz, 0) IN (2, 3, 7) THEN ((COALESCE(P.IloscMinus, 0)) * 1000)::bigint "
    "END AS QM, CASE WHEN "
    "(COALESCE(('{f,f,f,f,f,t,f,f,t,f,f,f,f,f,f,f,f,f,f,f,t,t,f,f,t,f,f,f,f,f,f,f,f,t,t,t,t,t,t,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,t,f,f,f,f,f,f,f,f,t,t,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f}'::boolean[])[COALESCE(P.TypDok, "
    "0) + 1], false) OR (COALESCE(P.TypDok, 0) IN (6, 7, 80) AND COALESCE(P.Opcja1, 0) = 0)) OR "
    "COALESCE(P.TypPoz, 0) IN (3, 6) THEN ((CASE WHEN (COALESCE(P.IloscPlus, 0) - "
    "COALESCE(P.IloscMinus, 0)) <= -0.0005 THEN -1 ELSE 1 END) * abs((CASE WHEN P.Netto IS NOT NULL "
    "AND COALESCE(P.IloscPlus, 0) <> COALESCE(P.IloscMinus, 0) THEN ((P.Netto) * 10000)::bigint ELSE "
    "((COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)) * COALESCE(P.CenaPoRabacie, 0) * "
    "100)::bigint * 100 END))) END AS VZ, CASE WHEN COALESCE(P.TypPoz, 0) IN (2, 7) AND NOT "
    "(COALESCE(P.TypDok, 0) IN (25, 73, 78, 33, 34, 35)) THEN NULL ELSE ((CASE WHEN "
    "(COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)) <= -0.0005 THEN -1 ELSE 1 END) * abs((CASE "
    "WHEN P.Wartosc IS NOT NULL AND COALESCE(P.IloscPlus, 0) <> COALESCE(P.IloscMinus, 0) THEN "
    "((P.Wartosc) * 10000)::bigint ELSE ((COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)) * "
    "COALESCE(P.CenaPoRabacie, 0) * 100)::bigint * 100 END))) END AS VS, CASE WHEN COALESCE(P.TypPoz, "
    "0) = 2 THEN CASE WHEN (COALESCE(P.TypDok, 0) IN (1, 88)) THEN ((CASE WHEN COALESCE(P.IloscPlus, "
    "0) <= -0.0005 THEN -1 ELSE 1 END) * abs((CASE WHEN P.Wartosc IS NOT NULL AND "
    "COALESCE(P.IloscPlus, 0) <> COALESCE(P.IloscMinus, 0) THEN (((CASE WHEN COALESCE(P.IloscPlus, 0) "
    "= (COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)) THEN P.Wartosc ELSE round(P.Wartosc * "
    "COALESCE(P.IloscPlus, 0) / (COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)), 2) END)) * "
    "10000)::bigint ELSE (COALESCE(P.IloscPlus, 0) * COALESCE(P.CenaPoRabacie, 0) * 100)::bigint * 100 "
    "END))) ELSE ((CASE WHEN COALESCE(P.IloscPlus, 0) <= -0.0005 THEN -1 ELSE 1 END) * abs((CASE WHEN "
    "P.Netto IS NOT NULL AND COALESCE(P.IloscPlus, 0) <> COALESCE(P.IloscMinus, 0) THEN (((CASE WHEN "
    "COALESCE(P.IloscPlus, 0) = (COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)) THEN P.Netto "
    "ELSE round(P.Netto * COALESCE(P.IloscPlus, 0) / (COALESCE(P.IloscPlus, 0) - "
    "COALESCE(P.IloscMinus, 0)), 2) END)) * 10000)::bigint ELSE (COALESCE(P.IloscPlus, 0) * "
    "COALESCE(P.CenaPoRabacie, 0) * 100)::bigint * 100 END))) END WHEN COALESCE(P.TypPoz, 0) = 3 "
    "AND (COALESCE(P.TypDok, 0) = 14) THEN CASE WHEN (COALESCE(P.PoziomCen, 0) = 1 AND "
    "COALESCE(P.TypDok, 0) <> 14) THEN ((CASE WHEN COALESCE(P.IloscPlus, 0) <= -0.0005 THEN -1 ELSE 1 "
    "END) * abs((CASE WHEN P.Netto IS NOT NULL AND COALESCE(P.IloscPlus, 0) <> COALESCE(P.IloscMinus, "
    "0) THEN (((CASE WHEN COALESCE(P.IloscPlus, 0) = (COALESCE(P.IloscPlus, 0) - "
    "COALESCE(P.IloscMinus, 0)) THEN P.Netto ELSE round(P.Netto * COALESCE(P.IloscPlus, 0) / "
    "(COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)), 2) END)) * 10000)::bigint ELSE "
    "(COALESCE(P.IloscPlus, 0) * COALESCE(P.CenaPoRabacie, 0) * 100)::bigint * 100 END))) ELSE "
    "((CASE WHEN COALESCE(P.IloscPlus, 0) <= -0.0005 THEN -1 ELSE 1 END) * abs((CASE WHEN P.Wartosc IS "
    "NOT NULL AND COALESCE(P.IloscPlus, 0) <> COALESCE(P.IloscMinus, 0) THEN (((CASE WHEN "
    "COALESCE(P.IloscPlus, 0) = (COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)) THEN P.Wartosc "
    "ELSE round(P.Wartosc * COALESCE(P.IloscPlus, 0) / (COALESCE(P.IloscPlus, 0) - "
    "COALESCE(P.IloscMinus, 0)), 2) END)) * 10000)::bigint ELSE (COALESCE(P.IloscPlus, 0) * "
    "COALESCE(P.CenaPoRabacie, 0) * 100)::bigint * 100 END))) END END AS VPL, CASE WHEN "
    "COALESCE(P.TypPoz, 0) = 2 THEN CASE WHEN (COALESCE(P.TypDok, 0) IN (1, 88)) THEN ((CASE WHEN "
    "COALESCE(P.IloscMinus, 0) <= -0.0005 THEN -1 ELSE 1 END) * abs((CASE WHEN P.Wartosc IS NOT NULL "
    "AND COALESCE(P.IloscPlus, 0) <> COALESCE(P.IloscMinus, 0) THEN (((CASE WHEN "
    "COALESCE(P.IloscMinus, 0) = (COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)) THEN P.Wartosc "
    "ELSE round(P.Wartosc * COALESCE(P.IloscMinus, 0) / (COALESCE(P.IloscPlus, 0) - "
    "COALESCE(P.IloscMinus, 0)), 2) END)) * 10000)::bigint ELSE (COALESCE(P.IloscMinus, 0) * "
    "COALESCE(P.CenaPoRabacie, 0) * 100)::bigint * 100 END))) ELSE ((CASE WHEN COALESCE(P.IloscMinus, "
    "0) <= -0.0005 THEN -1 ELSE 1 END) * abs((CASE WHEN P.Netto IS NOT NULL AND COALESCE(P.IloscPlus, "
    "0) <> COALESCE(P.IloscMinus, 0) THEN (((CASE WHEN COALESCE(P.IloscMinus, 0) = "
    "(COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)) THEN P.Netto ELSE round(P.Netto * "
    "COALESCE(P.IloscMinus, 0) / (COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)), 2) END)) * "
    "10000)::bigint ELSE (COALESCE(P.IloscMinus, 0) * COALESCE(P.CenaPoRabacie, 0) * 100)::bigint "
    "* 100 END))) END WHEN COALESCE(P.TypPoz, 0) = 7 THEN ((CASE WHEN COALESCE(P.IloscMinus, 0) <= "
    "-0.0005 THEN -1 ELSE 1 END) * abs((CASE WHEN P.Wartosc IS NOT NULL AND COALESCE(P.IloscPlus, 0) "
    "<> COALESCE(P.IloscMinus, 0) THEN (((CASE WHEN COALESCE(P.IloscMinus, 0) = (COALESCE(P.IloscPlus, "
    "0) - COALESCE(P.IloscMinus, 0)) THEN P.Wartosc ELSE round(P.Wartosc * COALESCE(P.IloscMinus, 0) / "
    "(COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)), 2) END)) * 10000)::bigint ELSE "
    "(COALESCE(P.IloscMinus, 0) * COALESCE(P.CenaPoRabacie, 0) * 100)::bigint * 100 END))) END AS VMI, "
    "CASE WHEN COALESCE(P.TypDok, 0) IN (25, 73, 78) AND ((COALESCE(P.IloscPlus, 0) - "
    "COALESCE(P.IloscMinus, 0)) <= -0.0005) THEN abs(((CASE WHEN (COALESCE(P.IloscPlus, 0) - "
    "COALESCE(P.IloscMinus, 0)) <= -0.0005 THEN -1 ELSE 1 END) * abs((CASE WHEN P.Wartosc IS NOT NULL "
    "AND COALESCE(P.IloscPlus, 0) <> COALESCE(P.IloscMinus, 0) THEN ((P.Wartosc) * 10000)::bigint ELSE "
    "((COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)) * COALESCE(P.CenaPoRabacie, 0) * "
    "100)::bigint * 100 END)))) WHEN COALESCE(P.TypPoz, 0) = 3 AND NOT (COALESCE(P.TypDok, 0) = 14) "
    "AND ((COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)) <= -0.0005) THEN abs(CASE WHEN "
    "(COALESCE(P.PoziomCen, 0) = 1 AND COALESCE(P.TypDok, 0) <> 14) THEN ((CASE WHEN "
    "(COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)) <= -0.0005 THEN -1 ELSE 1 END) * abs((CASE "
    "WHEN P.Netto IS NOT NULL AND COALESCE(P.IloscPlus, 0) <> COALESCE(P.IloscMinus, 0) THEN "
    "((P.Netto) * 10000)::bigint ELSE ((COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)) * "
    "COALESCE(P.CenaPoRabacie, 0) * 100)::bigint * 100 END))) ELSE ((CASE WHEN "
    "(COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)) <= -0.0005 THEN -1 ELSE 1 END) * abs((CASE "
    "WHEN P.Wartosc IS NOT NULL AND COALESCE(P.IloscPlus, 0) <> COALESCE(P.IloscMinus, 0) THEN "
    "((P.Wartosc) * 10000)::bigint ELSE ((COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0)) * "
    "COALESCE(P.CenaPoRabacie, 0) * 100)::bigint * 100 END))) END) END AS VA "
    "FROM (\n";
// Closes the wrapped positions query, drops document types 59, 60 and 66 and rows with TowId 0 or
// below, and sums per Grupa.
const char* const kSumyPo =
    ") P WHERE COALESCE(P.TypDok, 0) NOT IN (59, 60, 66) AND P.TowId > 0 OFFSET 0) X GROUP BY X.Grupa";

// For both kinds, 0 goods give no pass, 1 and 255 goods give a single pass naming every id, and
// 256 goods split into 1..255 plus 256, so a pass holds at most 255 goods.
TEST_P(SqlObrotowKas, GoldenTextPerPassAroundTheChunkSize) {
  for (int rodzaj : {2, 4}) {
    SCOPED_TRACE(::testing::Message() << "kind " << rodzaj);
    // A pointer to whichever golden-text builder matches the kind, so both kinds share the same
    // four assertions.
    auto tekst = rodzaj == 2 ? &LinieObrotow : &Kasy;
    EXPECT_TRUE(Przebiegi(rodzaj, 0).empty());  // no goods: no query at all
    EXPECT_EQ(Przebiegi(rodzaj, 1), std::vector<LinieSql>{tekst("1")});
    EXPECT_EQ(Przebiegi(rodzaj, 255), std::vector<LinieSql>{tekst(ListaIdow(1, 255))});
    EXPECT_EQ(Przebiegi(rodzaj, 256), (std::vector<LinieSql>{tekst(ListaIdow(1, 255)), tekst("256")}));
  }
}

// The server's sums of kind 2 (PostgreSQL) per pass: the pass's positions query, without its
// order, inside the classing and the grouping.
TEST_P(SqlObrotowKas, ServerSumsGoldenTextPerPass) {
  // Sets up the report as Przebiegi does, but with no turnover rows and no till-sales types. It
  // asks SqlSumObrotow for each pass index 0..LiczbaPrzebiegow()-1 directly instead of going
  // through the reader.
  auto sumy = [&](int n) {
    TDmORXWDWykazy wykazy(nullptr, nullptr, Db());
    TRapObrMag rap(&wykazy);
    rap.RodzajRaportu = 2;
    rap.UstawRodzaj();
    rap.DataPocz = StrToDate("2024-03-01");
    rap.DataKon = StrToDate("2024-03-31");
    rap.DataOstBO = StrToDate("2024-02-01");
    rap.WyliczWartPocz = true;
    // CenaObrMag 1 is why the expected positions query below is the net variant, with no
    // PD.Podatek column.
    rap.CenaObrMag = 1;
    rap.Wybor = 0;
    rap.Magazyn.Add(2);
    rap.Magazyn.Add(1);
    for (int i = 1; i <= n; ++i) {
      rap.TowaryRaportu.Add(i);
      ObrMagTowRec t;
      t.TowId = i;
      rap.BufTowarow.Dodaj(t);
    }
    std::vector<std::string> wynik;
    for (int p = 0; p < rap.LiczbaPrzebiegow(); ++p) wynik.push_back(rap.SqlSumObrotow(p).str());
    return wynik;
  };
  // Grupa in kSumyPrzed packs several fields into one key: TowId*65536, plus 32768 for rows dated
  // before DataPocz, plus the position class times 2048, plus TypDok (capped at 127) times 16,
  // plus the flags 1, 2 and 8. For example, TowId 3 with TypPoz 2, TypDok 20, Opcja1 0, PoziomCen
  // 0 and a positive quantity dated in March gives 196608 + 4096 + 320 + 1 = 201025.
  auto tekst = [](const std::string& towary) {
    std::string pozycje;
    LinieSql l = LinieObrotowWCenie(true, towary);
    l.pop_back();  // the order
    // Every line, the last one included, is followed by "\n", so the inner query ends "...MagId IN
    // (2,1)\n" right before kSumyPo's ") P WHERE".
    for (const auto& s : l) pozycje += s + "\n";
    return std::string(kSumyPrzed) + pozycje + kSumyPo;
  };
  EXPECT_TRUE(sumy(0).empty());
  EXPECT_EQ(sumy(1), std::vector<std::string>{tekst("1")});
  EXPECT_EQ(sumy(255), std::vector<std::string>{tekst(ListaIdow(1, 255))});
  EXPECT_EQ(sumy(256), (std::vector<std::string>{tekst(ListaIdow(1, 255)), tekst("256")}));
}

TEST_P(SqlObrotowKas, VatSumsOfTheReceipts) {
  TDmORXWDWykazy wykazy(nullptr, nullptr, Db());
  TRapObrMag rap(&wykazy);
  rap.RodzajRaportu = 4;
  rap.UstawRodzaj();
  rap.DataPocz = StrToDate("2024-03-01");
  rap.DataKon = StrToDate("2024-03-31");
  EXPECT_EQ(rap.UstawSqlSumVat().str(), "");  // no document types: nothing to read
  double netto = 7, vat = 8;
  // With no document types chosen, WczytajSumyVat returns 1 and leaves netto at the value it had
  // on entry (7).
  EXPECT_EQ(rap.WczytajSumyVat(netto, vat, true), 1);
  EXPECT_EQ(netto, 7);
  rap.UstawTypyDokSprzedazyKas();
  rap.Magazyn.Add(1);
  rap.Magazyn.Add(3);
  // The expected head of the VAT query: the window runs from DataPocz to the day after DataKon,
  // the types come from UstawTypyDokSprzedazyKas, and the warehouses appear in the order they were
  // added, 1 then 3.
  const std::string poczatek =
      " SELECT SUM(RD.Netto) AS Netto,SUM(RD.Podatek) AS Podatek ,D.DokId,D.TypDok,D.Opcja1,D.Opcja2,D.Opcja4, "
      "(select min(DokId) from Rozlicza where RozliczanyDokId = D.DokId) as CzyRozliczony, (select DK.KasaId from "
      "DokKasa DK where DK.DokId = D.DokId) as KasaId  FROM RozbicieDok RD, Dok D WHERE RD.DokId=D.DokId AND "
      "D.Data<'2024-04-01' AND D.Data>='2024-03-01' AND D.Aktywny <> 0 AND D.TypDok IN (20,21,28) AND D.MagId IN (1,3)";
  const std::string koniec = " GROUP BY D.DokID,D.TypDok,D.Opcja1,D.Opcja2,D.Opcja4";
  EXPECT_EQ(rap.UstawSqlSumVat().str(), poczatek + koniec);
  // A single counterparty adds a DokKontr subquery, placed between the head and the GROUP BY.
  rap.Dostawcy.Add(5);
  EXPECT_EQ(rap.UstawSqlSumVat().str(),
            poczatek + " AND D.DokId IN (SELECT DokId FROM DokKontr DK WHERE DK.KontrId IN (5) )" + koniec);
  // This adds 6..299, 294 more ids, for 295 counterparties in all. At that count the expected text
  // is back to having no counterparty filter.
  for (int i = 6; i < 300; ++i) rap.Dostawcy.Add(i);
  EXPECT_EQ(rap.UstawSqlSumVat().str(), poczatek + koniec);  // too many counterparties: none named

  // Receipts on a till outside the chosen ones and other document types add nothing.
  rap.Dostawcy.Clear();
  // Clears the counterparty and warehouse lists that were filled only for the text checks above,
  // before real rows are read.
  rap.Magazyn.Clear();
  // Documents 1 to 4 fall inside March. Document 5 is dated '2024-04-01' and fails D.Data <
  // '2024-04-01', so it is outside the window.
  Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId) VALUES "
       "(1, 20, '2024-03-05', 1, 'SK/1', 1, 1), (2, 21, '2024-03-06', 1, 'PA/1', 1, 1), "
       "(3, 20, '2024-03-07', 1, 'SK/2', 1, 1), (4, 28, '2024-03-08', 1, 'WZP/1', 1, 1), "
       "(5, 20, '2024-04-01', 1, 'SK/3', 1, 1)");
  // Document 2 is on till 2 and document 3 on till 3. Document 4 has no DokKasa row at all.
  Exec("INSERT INTO DokKasa (DokId, KasaId) VALUES (1, 1), (2, 2), (3, 3), (5, 1)");
  // Document 1 has two VAT-rate rows, and those are summed together with the single-row documents.
  Exec("INSERT INTO RozbicieDok (DokId, Stawka, Netto, Podatek) VALUES (1, 800, 10.004, 0.8), (1, 2300, 20, 4.6), "
       "(2, 800, 5, 0.4), (3, 800, 100, 8), (4, 800, 50, 4), (5, 800, 70, 5.6)");
  // Only tills 1 and 2 are chosen, so document 3, on till 3, is excluded.
  rap.Kasa.Add(1);
  rap.Kasa.Add(2);
  for (int bit : {4, 5, 34}) rap.DokSprzedazy.set(bit);  // as the option step chooses them for kind 4
  // With types, tills and the window in place, the call now returns 0, where it returned 1 earlier
  // when no document types were set.
  EXPECT_EQ(rap.WczytajSumyVat(netto, vat, true), 0);
  // VAT adds up as 0.8 + 4.6 (document 1) + 0.4 (document 2) = 5.8. The expected netto of 35 means
  // document 1's 10.004 row is counted as 10, alongside its 20 and document 2's 5.
  EXPECT_NEAR(netto, 35, 1e-9);
  EXPECT_NEAR(vat, 5.8, 1e-9);
}

// Registers the SqlObrotowKas tests once for each parameter this macro supplies, so every TEST_P
// above runs for each of them.
KV_INSTANTIATE_BOTH_ENGINES(SqlObrotowKas);

}  // namespace
