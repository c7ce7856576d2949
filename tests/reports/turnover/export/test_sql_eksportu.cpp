// The export kind's positions query, pass by pass, as the reader runs it, and the option
// step of the export kind.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/NormalnaPozDok.h"
#include "reports/turnover/core/RapObrMag.h"
#include "tests/reports/turnover/Skrypt.h"
#include "tests/support/TestDatabase.h"

namespace {

using Linie = std::vector<std::string>;

// The column list of the full positions query: every position column, then the document fields and
// the counterparty that the accumulation may read.
const char* kSelect =
    "SELECT PD.*, D.KolejnyWDniu, D.Data, D.TypDok, D.MagId, D.Opcja1, D.Opcja2, D.opcja3, D.Opcja4, D.Opcja9, "
    "D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, DK.KontrId ";
// The counterparty join is outer, so a document with no DokKontr row still returns its positions,
// with a null KontrId.
const char* kFrom = "FROM PozDok PD JOIN Dok D ON PD.DokId=D.DokId LEFT OUTER JOIN DokKontr DK ON DK.DokId=D.DokId";
// The expected order: date, then sequence within the day, then document and position order, so
// each pass returns positions in document order.
const char* kOrder = " ORDER BY D.Data ASC, D.KolejnyWDniu ASC, D.DokId ASC, PD.Kolejnosc ASC";

// Builds the comma-separated ids from od to do_ inclusive, e.g. Ids(1, 3) gives "1,2,3"; od
// greater than do_ gives an empty string.
std::string Ids(int od, int do_) {
  std::string s;
  for (int i = od; i <= do_; ++i) s += (s.empty() ? "" : ",") + std::to_string(i);
  return s;
}

class SqlEksportu : public kvtest::EngineTest {
protected:
  // The SQL of every pass the reader runs for n goods.
  // ilosci: quantities only, as the automatic loading on SQLite reads them.
  std::vector<Linie> Przebiegi(int n, bool wyliczWartPocz = true, std::vector<int> magazyny = {},
                               bool ilosci = false, const char* start = nullptr) {
    // A kind-3 report over the test database; only the options below differ from case to case.
    TDmORXWDWykazy wykazy(nullptr, nullptr, Db());
    TRapObrMag rap(&wykazy);
    rap.RodzajRaportu = 3;
    rap.UstawRodzaj();
    rap.DataPocz = StrToDate("2024-03-01");
    rap.DataKon = StrToDate("2024-03-31");
    rap.WyliczWartPocz = wyliczWartPocz;
    rap.IlosciEksportu = ilosci;
    // Without a start the report keeps the start point it was constructed with.
    if (start) rap.DataOstBO = StrToDate(start);
    for (int m : magazyny) rap.Magazyn.Add(m);
    // Goods ids 1..n go into BufTowarow, and the number of passes and their id lists follow from
    // them.
    for (int i = 1; i <= n; ++i) {
      ObrMagTowRec t;
      t.TowId = i;
      rap.BufTowarow.Dodaj(t);
    }
    std::vector<Linie> wynik;
    // Called once per pass: the report writes that pass's SQL into the buffer module, and its
    // lines are recorded, so wynik holds one entry per pass.
    TPomBufSQLEvent sql = [&](TDmPomBuf* m) {
      rap.UstawSqlEksportu(m);
      Linie l;
      for (const auto& s : m->GetSQL()) l.push_back(s.str());
      wynik.push_back(l);
    };
    // Empty events stand for the callbacks the export kind leaves unused; only the position event
    // is routed to DodajPozycjeEksportu.
    TPomBufPozEvent brak;
    TPomBufPozEvent wlasny = [&](TDmPomBuf* m, NormalnaPozDok* p, int* i, int* w) {
      return rap.DodajPozycjeEksportu(m, p, i, w);
    };
    TPomBufWierszEvent poWierszu;
    rap.DmPomBuf->WczytajObroty(sql, rap.DataPocz, rap.DataKon, &rap.BufTowarow, brak, brak, wlasny, poWierszu,
                                nullptr, "", rap.LiczbaPrzebiegow(), false, 1000);
    return wynik;
  }
};

TEST_P(SqlEksportu, GoldenTextPerPass) {
  auto tekst = [](const std::string& towary) {
    Linie l = {kSelect, kFrom, "WHERE D.Data<'2024-04-01'", " AND D.Aktywny <> 0"};
    if (!towary.empty()) l.push_back(" AND PD.TowId IN (" + towary + ")");
    l.push_back(kOrder);
    return l;
  };
  // With no goods the reader runs no pass, so the event is never called.
  EXPECT_TRUE(Przebiegi(0).empty());  // no goods: no query at all
  EXPECT_EQ(Przebiegi(1), std::vector<Linie>{tekst("1")});
  EXPECT_EQ(Przebiegi(255), std::vector<Linie>{tekst(Ids(1, 255))});
  // A pass lists at most 255 ids, so 256 goods give a second pass holding only 256.
  EXPECT_EQ(Przebiegi(256), (std::vector<Linie>{tekst(Ids(1, 255)), tekst("256")}));
  auto p3000 = Przebiegi(3000);
  // 3000 goods need 12 passes of up to 255 ids: pass 4 starts at 4 x 255 + 1 = 1021, and pass 11
  // starts at 11 x 255 + 1 = 2806.
  ASSERT_EQ(p3000.size(), 12u);
  EXPECT_EQ(p3000[4], tekst(Ids(1021, 1275)));
  EXPECT_EQ(p3000[11], tekst(Ids(2806, 3000)));  // 195 ids in the last pass
  // At 3001 goods one pass reads every goods item with no id filter.
  EXPECT_EQ(Przebiegi(3001), std::vector<Linie>{tekst("")});  // all goods, no list
}

TEST_P(SqlEksportu, LowerDateBoundAndWarehousesWhenAsked) {
  // Without opening values the query gets a lower bound at the period's start; chosen warehouses
  // add their MagId filter on the goods-list line.
  EXPECT_EQ(Przebiegi(2, false, {1, 2}),
            (std::vector<Linie>{{kSelect, kFrom, "WHERE D.Data<'2024-04-01'", " AND D.Data>='2024-03-01'",
                                 " AND D.Aktywny <> 0", " AND PD.TowId IN (1,2) AND D.MagId IN (1,2)", kOrder}}));
}

// Nothing before the start point's day is read: the later of that day and the period's start
// when the opening values are not computed.
TEST_P(SqlEksportu, LowerDateBoundAtTheStartPoint) {
  // Each pair is (opening values computed, start day); with them the start day bounds the query,
  // without them the later of the start day and 2024-03-01 does.
  const std::vector<std::pair<bool, const char*>> przypadki = {
      {true, "2024-01-15"}, {false, "2024-01-15"}, {true, "2024-03-20"}, {false, "2024-03-20"}};
  const char* oczekiwane[] = {"2024-01-15", "2024-03-01", "2024-03-20", "2024-03-20"};
  for (std::size_t i = 0; i < przypadki.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Przebiegi(1, przypadki[i].first, {}, false, przypadki[i].second),
              (std::vector<Linie>{{kSelect, kFrom, "WHERE D.Data<'2024-04-01'",
                                   std::string(" AND D.Data>='") + oczekiwane[i] + "'", " AND D.Aktywny <> 0",
                                   " AND PD.TowId IN (1)", kOrder}}));
  }
}

TEST_P(SqlEksportu, QuantitiesOnlySelectTheColumnsTheAccumulationReads) {
  // The quantities-only columns: no prices, values or warehouse, just the fields the accumulation
  // reads.
  const char* select =
      "SELECT PD.TowId, PD.TypPoz, PD.TypTowaru, PD.IloscPlus, PD.IloscMinus, D.KolejnyWDniu, D.Data, D.TypDok, "
      "D.Opcja1, D.Opcja2, D.Opcja4, DK.KontrId ";
  EXPECT_EQ(Przebiegi(2, true, {}, true),
            (std::vector<Linie>{{select, kFrom, "WHERE D.Data<'2024-04-01'", " AND D.Aktywny <> 0",
                                 " AND PD.TowId IN (1,2)", kOrder}}));
}

TEST_P(SqlEksportu, OptionStepOfTheExportKind) {
  Exec("INSERT INTO Asort (AsId, Nazwa) VALUES (1, 'A'), (2, 'B')");
  Exec("INSERT INTO Towar (TowId, Nazwa, AsId, Aktywny) VALUES (1, 'x', 1, 1), (2, 'y', 2, 0), (3, 'z', 1, 1)");
  TDmORXWDWykazy wykazy(nullptr, nullptr, Db());
  wykazy.WczytajWszystkieTowaryDoBufora(false, 0);
  kvtest::SkryptDialogow dialogi;
  TRapObrMag rap(&wykazy);
  rap.RodzajRaportu = 3;
  rap.UstawRodzaj();
  TFiltrObrMagOpcje o;
  o.Wybor = 1;
  o.KVNKodSklepu = "K1";
  o.KVNKatalog = "/tmp/x";
  o.CenaObrMag = 2;
  o.PominUsunieteTow = true;
  o.DataPocz = StrToDate("2024-03-01") + 0.4;
  o.DataKon = StrToDate("2024-03-31");
  // Every selection set gets id 7 so the acceptance below can be shown to empty each of them.
  for (auto* z : {&o.Magazyny, &o.Kontrahenci, &o.Producenci, &o.Kategorie, &o.Artykuly}) z->Add(7);

  // Purchase prices at FIFO with 'Faktura do Paragonu' are refused with a message.
  o.CenyZak = 1;
  o.DokSprzedazy.set(18);
  // Refusal returns 4, and the message goes through the scripted dialogs with the title checked
  // next.
  EXPECT_EQ(rap.AkceptujParametry(&o), 4);
  ASSERT_EQ(dialogi.teksty.size(), 1u);
  EXPECT_EQ(dialogi.tytuly[0], "Decyzja");
  o.CenyZak = 0;

  // Once accepted, the export kind forces opening values on, price kind 0 and deleted goods kept,
  // whatever the options held.
  EXPECT_EQ(rap.AkceptujParametry(&o), 1);
  EXPECT_EQ(rap.Wybor, 1);
  EXPECT_TRUE(rap.WyliczWartPocz);
  EXPECT_EQ(rap.CenaObrMag, 0);
  EXPECT_FALSE(rap.PominUsunieteTow);
  for (auto* z : {&rap.Magazyn, &rap.Kontrahent, &rap.Producent, &rap.Kategoria, &rap.Artykuly, &rap.Asortyment})
    EXPECT_TRUE(z->IsEmpty());
  EXPECT_EQ(rap.KodSklepu.str(), "K1");
  // The 0.4 day fraction of the option's start date is dropped.
  EXPECT_EQ(rap.DataPocz.Val, StrToDate("2024-03-01").Val);
  EXPECT_EQ(rap.TowaryRaportu.Values(), (std::vector<int>{1, 2, 3}));  // deleted goods kept

  // The goods of a chosen assortment stay although the assortment set is emptied.
  o.Asortymenty.Add(1);
  EXPECT_EQ(rap.AkceptujParametry(&o), 1);
  EXPECT_EQ(rap.TowaryRaportu.Values(), (std::vector<int>{1, 3}));
  EXPECT_TRUE(rap.Asortyment.IsEmpty());

  // A list choice without a goods list window, or cancelled in it, is refused silently.
  o.Wybor = 0;
  // The message count before the silent refusals, so they can be shown to add no box.
  const size_t boksy = dialogi.teksty.size();
  EXPECT_EQ(rap.AkceptujParametry(&o), 4);
  rap.WybierzTowary = [](TListaTowarowRaportu&, TMacSetOfIntegers&) { return false; };
  EXPECT_EQ(rap.AkceptujParametry(&o), 4);
  EXPECT_EQ(dialogi.teksty.size(), boksy);
  rap.WybierzTowary = [](TListaTowarowRaportu&, TMacSetOfIntegers& z) {
    z.Clear();
    z.Add(3);
    return true;
  };
  // The set the callback fills becomes the report's goods.
  EXPECT_EQ(rap.AkceptujParametry(&o), 1);
  EXPECT_EQ(rap.TowaryRaportu.Values(), (std::vector<int>{3}));
}

KV_INSTANTIATE_BOTH_ENGINES(SqlEksportu);

}  // namespace
