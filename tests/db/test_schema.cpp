// The suite schema and the demo shop on both engines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "db/DemoShop.h"
#include "db/Schema.h"
#include "platform/db/KMQuery.h"
#include "tests/support/TestDatabase.h"

namespace {

// TableNames uses the SQLite DDL whichever engine the test runs on. The prefix test keeps only
// CREATE TABLE statements, and 13 is the length of "CREATE TABLE ", so "CREATE TABLE Dok (DokId
// ..." yields "Dok".
std::vector<std::string> TableNames() {
  std::vector<std::string> out;
  for (const std::string& s : kvschema::SchemaDDL(TORXBazaDanych::silnikSQLite)) {
    if (s.rfind("CREATE TABLE ", 0) != 0) continue;
    out.push_back(s.substr(13, s.find(' ', 13) - 13));
  }
  return out;
}

// Columns runs a query that matches no rows, so only its field list is read. The names are
// lowercased so the checks match whatever case the engine reports.
std::vector<std::string> Columns(TORXBazaDanych* db, const std::string& table) {
  TKMQuery q;
  db->PowiazQuery(&q);
  q.GetSQL()->Add(AnsiString("select * from " + table + " where 1 = 0"));
  q.Open();
  std::vector<std::string> out;
  for (int i = 0; i < q.GetFieldCount(); ++i) out.push_back(q.GetField(i)->GetFieldName().LowerCase().str());
  return out;
}

// Every row of every table, in key order, as text: equal digests mean equal data.
std::string Digest(TORXBazaDanych* db) {
  std::string all;
  for (const std::string& t : TableNames()) {
    std::vector<std::string> cols = Columns(db, t);
    std::string order;
    // Rows are ordered by the first three columns by position. A table with 5 columns gets "1, 2,
    // 3", and one with 2 columns gets "1, 2".
    for (size_t i = 1; i <= std::min<size_t>(cols.size(), 3); ++i) order += (i > 1 ? ", " : "") + std::to_string(i);
    TKMQuery q;
    db->PowiazQuery(&q);
    q.GetSQL()->Add(AnsiString("select * from " + t + " order by " + order));
    q.Open();
    // The "#name" header keeps the rows of adjacent tables apart in the digest.
    all += "#" + t + "\n";
    for (; !q.Eof(); q.Next()) {
      for (int i = 0; i < q.GetFieldCount(); ++i) all += q.GetField(i)->GetAsString().str() + "|";
      all += "\n";
    }
  }
  return all;
}

class SchemaTest : public kvtest::EngineTest {};

TEST_P(SchemaTest, TablesAndNameRules) {
  std::map<std::string, std::vector<std::string>> cols;
  for (const std::string& t : TableNames()) cols[t] = Columns(Db(), t);
  // At least 50 tables must exist on the engine, counted from the columns each one reports.
  EXPECT_GE(cols.size(), 50u);
  // The map is indexed with operator[], so a table name it does not hold reads as a table with no
  // columns, and has returns false.
  auto has = [&](const std::string& t, const std::string& c) {
    const auto& v = cols[t];
    return std::find(v.begin(), v.end(), c) != v.end();
  };
  // Document columns selected beside PD.* never repeat in PozDok.
  for (const char* c : {"data", "datadod", "kolejnywdniu", "nrdok", "typdok", "magid", "uzid", "poziomcen", "opcja1",
                        "opcja2", "opcja9", "param1", "param3", "cenyzakbrutto", "cenyspbrutto", "kontrid"})
    EXPECT_FALSE(has("PozDok", c)) << c;
  // CenaMag only in PozDok and Istw; no DataDod/Opcja4 in Zaleznosc; Kolejnosc not in PrtMag.
  for (const auto& [t, v] : cols) {
    // SklepPozDok is exempt as well as PozDok and Istw.
    if (t != "PozDok" && t != "Istw" && t != "SklepPozDok") {
      EXPECT_FALSE(has(t, "cenamag")) << t;
    }
  }
  EXPECT_FALSE(has("Zaleznosc", "datadod"));
  EXPECT_FALSE(has("Zaleznosc", "opcja4"));
  EXPECT_FALSE(has("PrtMag", "kolejnosc"));
  for (const char* c : {"magid", "databo", "nrsklepu"}) EXPECT_FALSE(has("Kontrahent", c)) << c;
  // The article name reads under both names.
  Exec("insert into Artykul (ArtId, ArtNazwa) values (1, 'Mleko')");
  TKMQuery q;
  Db()->PowiazQuery(&q);
  q.GetSQL()->Add("select Nazwa, ArtNazwa from Artykul");
  q.Open();
  EXPECT_EQ(q.FieldByName("Nazwa")->GetAsString(), "Mleko");
}

TEST_P(SchemaTest, ValuesKeepTheirTypes) {
  // VAT codes stay integers (2300/100 = 23), quantities keep more than 3 decimals,
  // a day outside 'YYYY-MM-DD' is refused.
  Exec("insert into Towar (TowId, Nazwa, Stawka, IleWZgrzewce) values (1, 'A', 2300, 2.00049)");
  TKMQuery q;
  Db()->PowiazQuery(&q);
  q.GetSQL()->Add("select Stawka/100 as Proc, IleWZgrzewce, Aktywny, KatId from Towar");
  q.Open();
  EXPECT_EQ(q.FieldByName("Proc")->GetAsString(), "23");
  EXPECT_DOUBLE_EQ(q.FieldByName("IleWZgrzewce")->GetAsFloat(), 2.00049);
  // Aktywny and KatId were not given, so this checks their defaults: 0 and null.
  EXPECT_EQ(q.FieldByName("Aktywny")->GetAsInteger(), 0);
  EXPECT_TRUE(q.FieldByName("KatId")->GetIsNull());
  q.Close();
  // The query is closed first. '5.01.2024' does not follow 'YYYY-MM-DD', so both engines must
  // throw EORXExceptionBase.
  EXPECT_THROW(Exec("insert into Dok (DokId, TypDok, Data) values (1, 2, '5.01.2024')"), EORXExceptionBase);
}

TEST_P(SchemaTest, DemoShopIsDeterministicAndComplete) {
  kvschema::TParametryDemo p;
  p.Ziarno = 42;
  p.Towary = 60;
  p.Magazyny = 3;
  p.Dokumenty = 400;
  p.PozycjiNaDokument = 5;
  p.Dni = 30;
  kvschema::TWynikDemo w = kvschema::GenerujSklepDemo(Db(), p);
  EXPECT_EQ(w.Towary, 60);
  // The generator may write more documents than p.Dokumenty. With 400 asked, at least 403 are
  // expected.
  EXPECT_GE(w.Dokumenty, 403);

  // The same seed gives the same database on the other engine too; another seed does not.
  kvtest::TestDatabase same(kvtest::Engine::SQLite);
  kvschema::GenerujSklepDemo(same.Db(), p);
  std::string digest = Digest(Db());
  // On a PostgreSQL run this compares the fixture's database with a SQLite one, so equal seeds
  // must give equal data across engines.
  EXPECT_EQ(digest, Digest(same.Db()));
  kvtest::TestDatabase other(kvtest::Engine::SQLite);
  // Only the seed changes, from 42 to 43, and that alone must change the digest.
  p.Ziarno = 43;
  kvschema::GenerujSklepDemo(other.Db(), p);
  EXPECT_NE(digest, Digest(other.Db()));

  // What the export and the reports need is there.
  auto count = [&](const std::string& sql) {
    TKMQuery q;
    Db()->PowiazQuery(&q);
    q.GetSQL()->Add(AnsiString(sql));
    q.Open();
    return q.GetField(0)->GetAsInteger();
  };
  EXPECT_EQ(count("select count(*) from Dok where TypDok = 14"), 3);
  for (int typ : {2, 20, 21, 33, 16, 18, 1, 100})
    EXPECT_GT(count("select count(*) from Dok where TypDok = " + std::to_string(typ)), 0) << typ;
  EXPECT_GT(count("select count(*) from Dok where TypDok in (59, 60)"), 0);
  EXPECT_GT(count("select count(*) from Dok where Aktywny = 0"), 0);
  EXPECT_GT(count("select count(*) from Dok where TypDok = 33 and Opcja4 = 1"), 0);
  EXPECT_GT(count("select count(*) from PozDok where Netto is null"), 0);
  EXPECT_GT(count("select count(*) from Istw"), 0);
  // The number of DokKontr rows joined to TypDok 2 documents must equal the number of those
  // documents.
  EXPECT_EQ(count("select count(*) from DokKontr DK join Dok D on D.DokId = DK.DokId where D.TypDok = 2"),
            count("select count(*) from Dok where TypDok = 2"));
  // Every nonzero Producent must name an existing Kontrahent.
  EXPECT_EQ(count("select count(*) from Towar T where not exists (select 1 from Kontrahent K where K.KontrId = T.Producent) "
                  "and T.Producent <> 0"), 0);
  // The demo user sees every warehouse.
  auto demo = TDb().Connect("demo");
  // The demo user must see 3 warehouses, the same as p.Magazyny.
  EXPECT_EQ(demo->GetIleMagazynowUzytkownika(), 3);
  // The positions query of the export runs in date order.
  TKMQuery q;
  demo->PowiazQuery(&q);
  q.GetSQL()->Add("select PD.*, D.TypDok, D.Data, D.KolejnyWDniu, D.Opcja1, D.Opcja2, coalesce(DK.KontrId, 0) as KontrId");
  q.GetSQL()->Add("from PozDok PD join Dok D on D.DokId = PD.DokId left outer join DokKontr DK on DK.DokId = D.DokId");
  // The date cutoff is compared against a 'YYYY-MM-DD' literal.
  q.GetSQL()->Add("where D.Aktywny <> 0 and D.Data < '2024-01-15' order by D.Data, D.KolejnyWDniu, PD.Kolejnosc");
  q.Open();
  TMField* data = q.FieldByName("Data");
  double last = 0;
  int rows = 0;
  // last starts at 0, so the first row passes for any non-negative date; each later row must not
  // come before the one above it.
  for (; !q.Eof(); q.Next(), ++rows) {
    EXPECT_GE(data->GetAsDateTime().Val, last);
    last = data->GetAsDateTime().Val;
  }
  // More than 60 rows must pass the cutoff, so the order check really covers many rows.
  EXPECT_GT(rows, 60);
}

KV_INSTANTIATE_BOTH_ENGINES(SchemaTest);

}  // namespace
