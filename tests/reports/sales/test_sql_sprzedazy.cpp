// The SQL texts of the goods-sales report: golden texts of the receipts' VAT sums, the data
// test, the receipt queries and the positions query, and every form of the positions query
// run on SQLite and PostgreSQL.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/db/KMQuery.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/DmPomBuf.h"
#include "reports/support/RapListaBO.h"
#include "tests/reports/sales/RaportSprzedazy.h"
#include "tests/support/TestDatabase.h"

namespace {

// Each line ends with "\n", the last one too. An empty vector gives an empty string, and one query
// gives its text plus a newline, the form the golden files hold.
std::string Tekst(const std::vector<AnsiString>& linie) {
  std::string t;
  for (const AnsiString& l : linie) t += l.str() + "\n";
  return t;
}

// The golden text of a query; with KV_NOWE_WZORCE=1 in the environment the text is written
// as the new golden file instead (then read it through before committing it).
void Sprawdz(const std::string& nazwa, const std::string& tekst) {
  // Golden files are read from the source tree, not the build tree, so every build directory
  // compares against the same files.
  const std::string plik = std::string(KV_SOURCE_DIR) + "/tests/reports/sales/golden/" + nazwa;
  const char* nowe = std::getenv("KV_NOWE_WZORCE");
  // Only the exact value "1" rewrites the file; any other value, or none, compares.
  if (nowe && std::string(nowe) == "1") {
    // Binary mode keeps the "\r\n" inside the query texts byte for byte. The test returns before
    // comparing, so it passes while it writes.
    std::ofstream(plik, std::ios::binary) << tekst;
    return;
  }
  // A missing golden file leaves the buffer empty, so the comparison then fails for any non-empty
  // query text.
  std::ifstream f(plik, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  EXPECT_EQ(tekst, s.str()) << nazwa;
}

// A report on a connection without data: the texts only need the dialect.
struct Sql : ::testing::Test {
  // Members are built in their declaration order: tdb, then wykazy, then r. The lists module needs
  // the database's connection and the report needs the lists module, so that order must stay.
  Sql() : tdb(kvtest::Engine::SQLite), wykazy(nullptr, nullptr, tdb.Db()), r(&wykazy) {
    r.DataPocz = StrToDate("2024-03-01");
    r.DataKon = StrToDate("2024-03-31");
    r.Data2Pocz = StrToDate("2024-02-01");
    r.Data2Kon = StrToDate("2024-02-29");
    // UstawSqlPozycji writes the positions query into this buffer, and Pozycje reads it back from
    // there.
    r.DmPomBuf = std::make_unique<TDmPomBuf>(nullptr, nullptr, &wykazy);
  }
  // The default register with a boundary on the given day and in-day order.
  void Granica(const char* dzien, int kolejny) {
    r.GetRejestrBO()->UtworzDomyslny();
    TORXRapSklepBO* bo = r.GetRejestrBO()->GetDomyslny();
    auto w = std::make_unique<RapBOWpisRec>();
    w->DataGranicy = StrToDate(dzien);
    w->KolejnyWDniuGranicy = kolejny;
    // The boundary is kept under key 1 of the default register's Magazyny. On 2024-03-31 with
    // order 7 it makes the VAT sums cut the last day at KolejnyWDniu < 7.
    bo->Magazyny[1] = std::move(w);
    bo->DatyPrzesuniete = true;
  }
  std::string Pozycje(int przebieg = 0) {
    // przebieg is not passed on; each call gives the query text that UstawSqlPozycji builds from
    // the report's current settings.
    r.UstawSqlPozycji(r.DmPomBuf.get());
    (void)przebieg;
    return Tekst(r.DmPomBuf->GetSQL());
  }
  kvtest::TestDatabase tdb;
  TDmORXWDWykazy wykazy;
  TRaportSprzedazy r;
};

TEST_F(Sql, SumyVatParagonow) {
  // With nothing set and both arguments false, no query text comes back at all.
  EXPECT_EQ(r.GetSqlSumVat(false, false).str(), "");
  // With NrOkresu 1 and DataOstatniegoBO set, the text runs from 2024-02-10 up to, but not
  // including, DataPocz 2024-03-01.
  r.NrOkresu = 1;
  r.DataOstatniegoBO = StrToDate("2024-02-10");
  r.Magazyn.Add(2);
  // The warehouses keep the order they were added in, so the text reads IN (2,1).
  r.Magazyn.Add(1);
  // As the two expected texts show, true as the first argument adds type 21 beside 20; false
  // leaves only 20.
  EXPECT_EQ(r.GetSqlSumVat(true, true).str(),
            "/*Wczytywanie netto i podatek dla paragonow z rozbicia dok dla raportu sprzedazy*/\r\n"
            " SELECT SUM(RD.Netto) AS Netto, SUM(RD.Podatek) AS Podatek  FROM RozbicieDok RD, Dok D"
            " WHERE RD.DokId=D.DokId AND D.Data < '2024-03-01' AND D.Data>='2024-02-10' AND D.Aktywny <> 0 "
            " AND D.TypDok IN (21, 20) AND D.MagId IN (2,1)");
  // A boundary on the period's last day cuts that day at the boundary's order.
  Granica("2024-03-31", 7);
  r.NrOkresu = 0;
  // Without warehouses the text has no MagId condition.
  r.Magazyn.Clear();
  EXPECT_EQ(r.GetSqlSumVat(false, true).str(),
            "/*Wczytywanie netto i podatek dla paragonow z rozbicia dok dla raportu sprzedazy*/\r\n"
            " SELECT SUM(RD.Netto) AS Netto, SUM(RD.Podatek) AS Podatek  FROM RozbicieDok RD, Dok D"
            " WHERE RD.DokId=D.DokId and ((D.Data < '2024-03-31')       or (D.Data = '2024-03-31' and "
            "D.KolejnyWDniu < 7)) AND D.Data>='2024-03-01' AND D.Aktywny <> 0  AND D.TypDok IN (20)");
}

TEST_F(Sql, TestDanych) {
  r.TypyDokFaktur.Add(35);
  r.TypyDokFaktur.Add(33);
  r.TypyDokSprzedazy.Add(21);
  r.TypyDokSprzedazy.Add(10);
  r.CzyParagonyWlasne = r.CzySprzedazNaKasach = true;
  // The period's end, 2024-03-31, becomes the exclusive bound '2024-04-01'. Of the two invoice
  // types only 33 appears, and type 20 follows the sales types.
  EXPECT_EQ(r.GetSqlTestuDanych().str(),
            "SELECT Top 1 D.DokId FROM Dok D WHERE D.Aktywny <> 0 AND  \r\n"
            "( ( D.Data < '2024-04-01'    AND D.Data >= '2024-03-01'  ) \r\n"
            ") \r\n"
            " AND D.TypDok IN (33,21,10,20)");
  r.Okres2 = true;
  r.DataOstatniegoBO = StrToDate("2024-02-15");
  r.Towary.Add(7);
  r.Towary.Add(3);
  r.Magazyn.Add(1);
  r.Uzytkownik.Add(4);
  r.Uzytkownik.Add(5);
  // Goods or users add the PozDok join and their IN lists. The second period runs from
  // DataOstatniegoBO 2024-02-15 up to the first period's start.
  EXPECT_EQ(r.GetSqlTestuDanych().str(),
            "SELECT Top 1 D.DokId FROM Dok D, PozDok PD WHERE D.Aktywny <> 0 AND PD.DokId = D.DokId AND \r\n"
            "( ( D.Data < '2024-04-01'    AND D.Data >= '2024-03-01'  ) \r\n"
            " OR ( D.Data < '2024-03-01'      AND D.Data >= '2024-02-15'    ) \r\n"
            ") \r\n"
            " AND D.TypDok IN (33,21,10,20) AND D.MagId IN (1) AND PD.TowId IN (7,3) AND D.UzId in (4, 5)");
  // 255 goods: no goods join and no list.
  for (int i = 100; i < 353; ++i) r.Towary.Add(i);
  EXPECT_EQ(r.GetSqlTestuDanych().str().find("PozDok"), std::string::npos);
}

TEST_F(Sql, Paragony) {
  r.DokSprzedazy.set(5);
  Sprawdz("paragony_towary.sql", Tekst({r.GetSqlParagonow()}));
  r.DokSprzedazy.set(4);
  r.WgMagazynow = r.KodSpecjalny = true;
  r.Wybor = wtMagazyny;
  r.CenyZak = 3;
  r.Kontrahent.Add(12);
  r.NrOkresu = 1;
  // The boundary falls on 2024-02-29, the fixture's Data2Kon, which is the last day of the second
  // period that NrOkresu 1 selects.
  Granica("2024-02-29", 3);
  Sprawdz("paragony_magazyny.sql", Tekst({r.GetSqlParagonow()}));
  Sprawdz("ilosci_paragonow.sql", Tekst({r.GetSqlIlosciParagonow()}));
}

TEST_F(Sql, PozycjeWgDatyDokumentu) {
  r.TypyDokSprzedazy.Add(10);
  r.TypyDokSprzedazy.Add(23);
  r.Towary.Add(5);
  // TowaryWSql puts the goods list into the positions query itself.
  r.TowaryWSql = true;
  r.Magazyn.Add(1);
  r.Uzytkownik.Add(2);
  r.Uzytkownik.Add(3);
  r.Kontrahent.Add(14);
  r.Okres2 = true;
  r.Wybor = wtDni;
  Granica("2024-03-31", 4);
  Sprawdz("pozycje_data_dok.sql", Pozycje());
}

TEST_F(Sql, PozycjeKorektyPartiiIUniaKorekt) {
  r.CzyPracaZPartiami = true;
  r.KorektyPartiiWgDatyDok = true;
  r.TypyDokSprzedazy.Add(73);
  r.TypyDokFaktur.Add(34);
  r.TypyDokFaktur.Add(35);
  r.TypyDokFaktur.Add(37);
  r.TypyDokFaktur.Add(38);
  r.Wybor = wtPromocje;
  Granica("2024-03-31", 4);
  Sprawdz("pozycje_korekty_partii.sql", Pozycje());
  r.RodzajDaty = 1;
  // The same settings with RodzajDaty 1 give the second golden text.
  Sprawdz("pozycje_data_dodania.sql", Pozycje());
}

TEST_F(Sql, PozycjeFifo) {
  r.CenyZak = 1;
  r.TowIdOd = 10;
  r.TowIdDo = -1;
  r.TypyDokSprzedazy.Add(5);
  r.Kontrahent.Add(3);
  Sprawdz("pozycje_fifo.sql", Pozycje());
}

TEST_F(Sql, TowaryPorcjamiPrzebiegow) {
  r.TypyDokSprzedazy.Add(10);
  for (int i = 1; i <= 300; ++i) r.Towary.Add(i);
  // 300 goods need two passes: 255 in the first, whose IN list runs from 1 to 255 as the text
  // checks, and the other 45 in the second.
  EXPECT_EQ(r.LiczbaPrzebiegowPozycji(), 2);
  // LiczbaPrzebiegowPozycji also sets TowaryWSql, which the test reads right after each call.
  EXPECT_TRUE(r.TowaryWSql);
  r.UstawSqlPozycji(r.DmPomBuf.get());
  const std::string t = Tekst(r.DmPomBuf->GetSQL());
  EXPECT_NE(t.find("PD.TowId IN (1,2,"), std::string::npos);
  EXPECT_NE(t.find(",255)"), std::string::npos);
  for (int i = 301; i <= 1001; ++i) r.Towary.Add(i);
  // With 1001 goods the list leaves the SQL: one pass and TowaryWSql false. With no goods there
  // are no passes.
  EXPECT_EQ(r.LiczbaPrzebiegowPozycji(), 1);
  EXPECT_FALSE(r.TowaryWSql);
  r.Towary.Clear();
  EXPECT_EQ(r.LiczbaPrzebiegowPozycji(), 0);
}

// Every form of the positions query, the receipts and the test run on both engines.
class SqlSilniki : public kvtest::EngineTest {};

TEST_P(SqlSilniki, KazdaPostacZapytaniaSieWykonuje) {
  TDmORXWDWykazy wykazy(nullptr, nullptr, Db());
  struct Postac {
    // Each form fixes the purchase prices, the date kind, the grouping mode, batch work, the
    // second period and the counterparty split.
    int cenyZak, rodzajDaty, wybor;
    bool partie, okres2, kontrahenci;
  } postacie[] = {
      {0, 0, 8, false, true, true}, {0, 0, 13, true, true, false}, {0, 1, 13, true, true, true},
      {1, 0, 1, false, false, true}, {1, 1, 1, false, true, false}, {3, 1, 10, false, false, false},
  };
  for (const Postac& p : postacie) {
    // A new report for each form, so no setting of one form carries into the next.
    TRaportSprzedazy r(&wykazy);
    r.DmPomBuf = std::make_unique<TDmPomBuf>(nullptr, nullptr, &wykazy);
    r.DataPocz = StrToDate("2024-03-01");
    r.DataKon = StrToDate("2024-03-31");
    r.Okres2 = p.okres2;
    r.Data2Pocz = StrToDate("2024-01-01");
    r.Data2Kon = StrToDate("2024-01-31");
    r.CenyZak = p.cenyZak;
    r.RodzajDaty = p.rodzajDaty;
    r.Wybor = p.wybor;
    r.CzyPracaZPartiami = p.partie;
    r.KorektyPartiiWgDatyDok = p.partie;
    r.RozbijWgKontrahentow = p.kontrahenci;
    r.PominUsunieteTow = true;
    for (int t : {73, 10, 5}) r.TypyDokSprzedazy.Add(t);
    for (int t : {33, 34, 35, 37, 38}) r.TypyDokFaktur.Add(t);
    r.Towary.Add(1);
    r.TowaryWSql = true;
    r.Magazyn.Add(1);
    r.Uzytkownik.Add(1);
    r.DokSprzedazy.set(4);
    r.DokSprzedazy.set(5);
    r.UstawSqlPozycji(r.DmPomBuf.get());
    // Each form runs five texts: positions, data test, receipts, receipt VAT sums and receipt
    // quantities.
    for (const std::string& sql :
         {Tekst(r.DmPomBuf->GetSQL()), r.GetSqlTestuDanych().str(), r.GetSqlParagonow().str(),
          r.GetSqlSumVat(true, true).str(), r.GetSqlIlosciParagonow().str()}) {
      TKMQuery q(nullptr);
      Db()->PowiazQuery(&q);
      q.GetSQL()->Add(AnsiString(sql.c_str()));
      // On failure the message gives the form's numbers and the failing text.
      EXPECT_NO_THROW(q.Open()) << p.cenyZak << "/" << p.rodzajDaty << "/" << p.wybor << "\n" << sql;
      // Open may have thrown, so the query is closed only when it is open.
      if (q.GetActive()) q.Close();
    }
  }
}

// Each test above runs once on SQLite and once on PostgreSQL.
KV_INSTANTIATE_BOTH_ENGINES(SqlSilniki);

}  // namespace
