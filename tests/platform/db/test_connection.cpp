// Connecting, users, rights, warehouses and configuration sets on both engines.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "db/Schema.h"
#include "platform/brk/MConfig.h"
#include "platform/db/Connections.h"
#include "platform/db/KMQuery.h"
#include "platform/db/LoginPrompt.h"
#include "tests/support/TestDatabase.h"

namespace {

// Runs f and returns the code of the EORXExceptionBase it throws, or -1 when nothing is thrown.
// Exceptions of other types pass through.
template <class F>
int CodeOf(F&& f) {
  try {
    f();
  } catch (const EORXExceptionBase& e) {
    return e.GetCode();
  }
  return -1;
}

// KV_INSTANTIATE_BOTH_ENGINES runs every TEST_P of this fixture once per engine. Db() and Exec
// come from the fixture.
class ConnectionTest : public kvtest::EngineTest {};

// The saved set holds an empty value, Polish letters, a 255-character value and 300 numbered
// parameters. It is read back on a second connection into a config that already holds "Stary".
TEST_P(ConnectionTest, ConfigurationSetsRoundTrip) {
  TMConfig cfg;
  cfg.GetParams()->Add("ParEksportDir", "/home/sklep/eksport/");
  cfg.GetParams()->Add("ParIdSklepu", "S01");
  cfg.GetParams()->Add("ParHasloFTP", "");
  cfg.GetParams()->Add("Opis", "Zażółć gęślą jaźń ŁÓDŹ");
  cfg.GetParams()->Add("Dlugi", AnsiString(std::string(255, 'x')));
  for (int i = 0; i < 300; ++i) cfg.GetParams()->Add(AnsiString::Format("ParAsort%d", i), IntToStr(1000 - i));
  Db()->ZapiszKonfiguracje(&cfg, "Kestrovan");

  auto other = TDb().Connect();
  TMConfig back;
  back.GetParams()->Add("Stary", "zostanie usunięty");
  other->WczytajKonfiguracje(&back, "Kestrovan", true);
  // Equal counts show that "Stary" was dropped by the read, and the loop checks that order, values
  // and status 0 survive.
  ASSERT_EQ(back.GetCount(), cfg.GetCount());
  for (int i = 0; i < cfg.GetCount(); ++i) {
    EXPECT_EQ(back.GetParam(i)->GetName(), cfg.GetParam(i)->GetName());
    EXPECT_EQ(back.GetParam(i)->GetValue(), cfg.GetParam(i)->GetValue());
    EXPECT_EQ(back.GetParam(i)->GetStatus(), 0);
  }
  // The lookup succeeds with "opis" against the stored "Opis", so names match regardless of case.
  EXPECT_EQ(back.ParamByName("opis")->GetValue(), "Zażółć gęślą jaźń ŁÓDŹ");

  // A set is replaced whole; other sets stay; a missing set reads as empty.
  TMConfig small;
  small.GetParams()->Add("ParDataOstEkspTyg", "45300");
  Db()->ZapiszKonfiguracje(&small, "KVN_Daty");
  TMConfig two;
  two.GetParams()->Add("ParIdSklepu", "S02");
  Db()->ZapiszKonfiguracje(&two, "Kestrovan");
  other->WczytajKonfiguracje(&back, "Kestrovan", true);
  ASSERT_EQ(back.GetCount(), 1);
  EXPECT_EQ(back.GetParam(0)->GetValue(), "S02");
  other->WczytajKonfiguracje(&back, "KVN_Daty", true);
  // A value stored as text reads back as an integer.
  EXPECT_EQ(back.ParamByName("ParDataOstEkspTyg")->GetAsInteger(), 45300);
  other->WczytajKonfiguracje(&back, "NieMaTakiego", true);
  EXPECT_EQ(back.GetCount(), 0);
}

// Each broken set must fail with orxBladKonfiguracji. Afterwards the old A/B set must still read
// back whole on another connection, and no transaction may remain open.
TEST_P(ConnectionTest, AFailedWriteLeavesTheOldSet) {
  TMConfig cfg;
  cfg.GetParams()->Add("A", "1");
  cfg.GetParams()->Add("B", "2");
  Db()->ZapiszKonfiguracje(&cfg, "Zestaw");
  // Too long a value, a name twice (in any case), a parameter without a name.
  std::vector<std::vector<std::pair<std::string, std::string>>> bad = {
      {{"Nowy", "x"}, {"A", std::string(256, 'y')}},
      {{"Nowy", "x"}, {"a", "1"}, {"NOWY", "dubel"}},
      {{"Nowy", "x"}, {"", "bez nazwy"}},
  };
  for (const auto& b : bad) {
    TMConfig broken;
    for (const auto& [n, v] : b) broken.GetParams()->Add(AnsiString(n), AnsiString(v));
    // b.back().first names the failing case in the message.
    EXPECT_EQ(CodeOf([&] { Db()->ZapiszKonfiguracje(&broken, "Zestaw"); }), orxBladKonfiguracji) << b.back().first;
  }
  auto other = TDb().Connect();
  TMConfig back;
  other->WczytajKonfiguracje(&back, "Zestaw", true);
  ASSERT_EQ(back.GetCount(), 2);
  EXPECT_EQ(back.GetParam(1)->GetValue(), "2");
  EXPECT_FALSE(Db()->GetWTransakcji());
}

TEST_P(ConnectionTest, RightsAndWarehousesOfTheUser) {
  Exec("insert into Magazyn (MagId, Nazwa) values (1, 'A'), (2, 'B'), (3, 'C')");
  // User 2 gets the rights {111, 256, 434} and the warehouses {3, 1}.
  kvschema::DodajUzytkownika(Db(), 2, "Kasjer", "Anna Nowak", {111, 256, 434}, {3, 1});
  // Logging in as "kasjer" reaches the user stored as "Kasjer".
  auto db = TDb().Connect("kasjer", 5);
  EXPECT_TRUE(db->GetPolaczenieAktywne());
  EXPECT_EQ(db->GetNazwaUzytkownika(), "Kasjer");
  EXPECT_EQ(db->GetUzId(), 2);
  EXPECT_EQ(db->GetNumerProgramu(), 5);
  EXPECT_EQ(db->GetRodzajBazy(), 3);
  auto prawa = db->GetUprawnienia();
  EXPECT_TRUE(prawa->Contains(256));
  EXPECT_TRUE(prawa->Contains(111));
  EXPECT_FALSE(prawa->Contains(257));
  EXPECT_EQ(prawa->GetCount(), 3);
  ASSERT_EQ(db->GetIleMagazynowUzytkownika(), 2);
  // The warehouses come back ascending, 1 then 3, although they were given as 3, 1. Index 2 is
  // past the count and throws.
  EXPECT_EQ(db->GetMagazynyUzytkownika(0), 1);
  EXPECT_EQ(db->GetMagazynyUzytkownika(1), 3);
  EXPECT_THROW(db->GetMagazynyUzytkownika(2), Exception);
  // The demo user holds every right, the export of report parameters too.
  auto demo = Db()->GetUprawnienia();
  EXPECT_TRUE(demo->Contains(256));
  EXPECT_TRUE(demo->Contains(435));
  EXPECT_TRUE(demo->Contains(432));
  db->Odlacz();
  EXPECT_FALSE(db->GetPolaczenieAktywne());
  // Once disconnected, every statement fails with orxBrakPolaczenia.
  EXPECT_EQ(CodeOf([&] { db->ExecSQL("select 1"); }), orxBrakPolaczenia);
}

TEST_P(ConnectionTest, NamedConnectionsAndFailures) {
  TDb().WriteConnectionsFile("Sklep testowy");
  // The file written here names "Sklep testowy" as its default.
  EXPECT_EQ(TORXBazaDanych::WczytajDomyslnePolaczenie(), "Sklep testowy");
  TORXBazaDanych db(4, "1.0", 0);
  // Connection names match regardless of case, and the stored spelling is reported.
  db.PolaczBezOkna("sklep TESTOWY", "demo", true);
  EXPECT_TRUE(db.GetPolaczenieAktywne());
  EXPECT_EQ(db.GetNazwaBazy(), "Sklep testowy");
  EXPECT_EQ(db.GetNazwaUzytkownika(), "demo");

  // An unknown connection name and an unknown user fail with different codes. The failed login
  // leaves db unconnected.
  EXPECT_EQ(CodeOf([&] { db.PolaczBezOkna("Inny sklep", "demo"); }), orxBladNazwyPolaczenia);
  EXPECT_EQ(CodeOf([&] { db.PolaczBezOkna("Sklep testowy", "nieznany"); }), orxBladLogowania);
  EXPECT_FALSE(db.GetPolaczenieAktywne());
  // Without a login window installed, connecting through it fails clearly.
  EXPECT_EQ(CodeOf([&] { db.Polacz("Sklep testowy", 3, "", "", true); }), orxBladLogowania);

  // Prompt records the names it is offered and the default. It answers with that default and the
  // user "demo", and returns ok.
  struct Prompt : ILoginPrompt {
    bool ok = true;
    std::vector<AnsiString> seen;
    AnsiString def;
    bool Zapytaj(const std::vector<AnsiString>& p, const AnsiString& d, const AnsiString&, TDaneLogowania& w) override {
      seen = p;
      def = d;
      w.Polaczenie = d;
      w.Uzytkownik = "demo";
      return ok;
    }
  } prompt;
  // SetLoginPrompt returns the prompt it replaces, which is put back at the end.
  ILoginPrompt* old = orxdb::SetLoginPrompt(&prompt);
  db.Polacz(TORXBazaDanych::WczytajDomyslnePolaczenie(), 3, "", "", true);
  EXPECT_TRUE(db.GetPolaczenieAktywne());
  // Only one connection name is offered.
  EXPECT_EQ(prompt.seen.size(), 1u);
  EXPECT_EQ(db.GetNazwaUzytkownika(), "demo");
  db.Odlacz();
  prompt.ok = false;
  db.Polacz("Sklep testowy", 3, "", "", true);  // cancelled: stays unconnected, no error
  EXPECT_FALSE(db.GetPolaczenieAktywne());
  orxdb::SetLoginPrompt(old);
}

TEST_P(ConnectionTest, SecondConnectionInheritsTheLogin) {
  TORXBazaDanych second(37, "", 0);
  second.PolaczBezSesji("test");
  second.OdziedziczSesjeZTegoPolaczenia(Db());
  EXPECT_TRUE(second.GetPolaczenieAktywne());
  EXPECT_EQ(second.GetNazwaUzytkownika(), "demo");
  // The program number comes from the constructor, not from the connection it inherits from.
  EXPECT_EQ(second.GetNumerProgramu(), 37);
}

// A helper thread runs a long statement through an object sharing the connection, while the
// owner works on a second connection swapped in; the owner stops the statement, which ends with
// an error, gets its own connection back (its temporary table), and both connections serve on.
TEST_P(ConnectionTest, ASharedConnectionsStatementIsStoppedAndTheSwapGivesItBack) {
  // The temporary table lives only on the owner's connection, so the insert further down proves
  // the owner has its own connection back.
  Db()->ExecSQL("CREATE TEMP TABLE kv_wlasne (x INTEGER)");
  const bool pg = GetParam() == kvtest::Engine::PostgreSQL;
  TORXBazaDanych widok(4), druga(4);
  const TORXBazaDanych::TSesja sesja = Db()->GetSesja();
  Db()->UdostepnijPolaczenie(widok);
  std::promise<std::string> koniec;
  std::future<std::string> wynik = koniec.get_future();
  std::thread watek([&widok, &koniec, pg] {
    TKMQuery q;
    widok.PowiazQuery(&q);
    // Both statements run far longer than the test: a 60-second sleep on PostgreSQL, and on the
    // other engine a recursive query with no end. Only a stop ends them early.
    q.GetSQL()->Add(pg ? "SELECT pg_sleep(60)"
                       : "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT max(i) FROM n");
    // The promise records whether Open returned normally or threw.
    try {
      q.Open();
      koniec.set_value("no error");
    } catch (const EORXExceptionBase&) {
      koniec.set_value("stopped");
    }
  });
  // druga takes the owner's session before the swap. The second swap further down exchanges the
  // connections back.
  druga.OdziedziczSesje(sesja);
  Db()->ZamienPolaczenie(druga);
  auto jeden = [](TORXBazaDanych* db) {
    TKMQuery q;
    db->PowiazQuery(&q);
    q.GetSQL()->Add("SELECT 1 AS x");
    q.Open();
    return q.FieldByName("x")->GetAsInteger();
  };
  EXPECT_EQ(jeden(Db()), 1);  // the second connection serves the owner meanwhile
  // A stop asked before the statement reached the engine is ignored: asked again until it ends.
  while (wynik.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) widok.PrzerwijPolecenie();
  watek.join();
  EXPECT_EQ(wynik.get(), "stopped");
  Db()->ZamienPolaczenie(druga);
  EXPECT_EQ(jeden(Db()), 1);
  EXPECT_EQ(Db()->ExecSQL("INSERT INTO kv_wlasne VALUES (1)"), 1);  // the owner's own connection again
  EXPECT_EQ(jeden(&druga), 1);
  Db()->PrzerwijPolecenie();  // nothing running: ignored
  EXPECT_EQ(jeden(Db()), 1);
}

// Every test database starts from the schema and the demo user alone, whatever another one holds
// (on PostgreSQL both are copies of one template), and outlives the other's drop.
TEST_P(ConnectionTest, EachTestDatabaseStartsFromTheSchemaAndTheDemoUserAlone) {
  // Returns the Identyfikator values ordered by UzId, each followed by ";".
  auto users = [](TORXBazaDanych* db) {
    TKMQuery q;
    db->PowiazQuery(&q);
    q.GetSQL()->Add("select Identyfikator from Uzytkownik order by UzId");
    q.Open();
    std::string out;
    for (; !q.Eof(); q.Next()) out += q.FieldByName("Identyfikator")->GetAsString().str() + ";";
    return out;
  };
  kvschema::DodajUzytkownika(Db(), 2, "jan", "Jan Kowalski", {1});
  ASSERT_EQ(users(Db()), "demo;jan;");
  {
    // The second database lives only in this block. The first one must keep "jan" after it is
    // dropped.
    kvtest::TestDatabase second(GetParam());
    EXPECT_EQ(users(second.Db()), "demo;");
    kvschema::DodajUzytkownika(second.Db(), 3, "ewa", "Ewa Nowak", {1});
    EXPECT_EQ(users(second.Db()), "demo;ewa;");
  }
  EXPECT_EQ(users(Db()), "demo;jan;");
  kvtest::TestDatabase third(GetParam());
  EXPECT_EQ(users(third.Db()), "demo;");
}

KV_INSTANTIATE_BOTH_ENGINES(ConnectionTest);

// Failures that need no schema.
TEST(ConnectionFailures, MissingDatabaseAndBadFiles) {
  // The connections file has a default section and two sections. The "; comment" after the path is
  // stripped, and the relative path brak.db resolves against the file's directory.
  std::string dir = testing::TempDir() + "kvconn";
  mkdir(dir.c_str(), 0700);
  std::string ini = dir + "/c.ini";
  {
    std::ofstream(ini) << "default = Druga\n[Pierwsza]\nengine = sqlite\npath = brak.db ; comment\n"
                          "[Druga]\nengine = postgresql\nconninfo = host=127.0.0.1 port=1 dbname=x\n";
  }
  chmod(ini.c_str(), 0644);
  auto f = orxdb::ConnectionsFile::Load(ini);
  ASSERT_EQ(f.All().size(), 2u);
  EXPECT_EQ(f.DefaultName(), "Druga");
  // Section lookup ignores case.
  EXPECT_EQ(f.Find("pierwsza")->Address, dir + "/brak.db");
  // KV_CONNECTIONS points connecting at this file, and it is unset at the end.
  setenv("KV_CONNECTIONS", ini.c_str(), 1);
  TORXBazaDanych db;
  try {
    db.PolaczBezOkna("Pierwsza", "demo");
    FAIL();
  } catch (const EORXExceptionBase& e) {
    EXPECT_EQ(e.GetCode(), orxBladPolaczenia);
    // Pos returns 0 when the text is absent, so this checks that the message names the missing
    // file.
    EXPECT_NE(e.Message.Pos("brak.db"), 0);
  }
  try {
    db.PolaczBezOkna("Druga", "demo");
    FAIL();
  } catch (const EORXExceptionBase& e) {
    EXPECT_EQ(e.GetCode(), orxBladPolaczenia);
    // Port 1 refuses the connection, and the engine's own message is kept.
    EXPECT_FALSE(e.GetEngineMessage().IsEmpty());
  }
  // A password in a file others may read is refused; a private file may hold one.
  { std::ofstream(ini) << "[P]\nengine = pg\nconninfo = dbname=x\npassword = tajne\n"; }
  try {
    orxdb::ConnectionsFile::Load(ini);
    FAIL();
  } catch (const EORXExceptionBase& e) {
    EXPECT_EQ(e.GetCode(), orxBladPlikuPolaczen);
    EXPECT_EQ(e.Message.Pos("tajne"), 0);
  }
  chmod(ini.c_str(), 0600);
  // With mode 0600 the same file loads, and "pg" is accepted as an engine name.
  EXPECT_EQ(orxdb::ConnectionsFile::Load(ini).Find("P")->Password, "tajne");
  { std::ofstream(ini) << "[P]\nengine = oracle\n"; }
  // An unknown engine name fails the load.
  EXPECT_EQ(CodeOf([&] { orxdb::ConnectionsFile::Load(ini); }), orxBladPlikuPolaczen);
  unsetenv("KV_CONNECTIONS");
}

TEST(ConnectionFailures, WrongPasswordAndLostServer) {
  // Needs a running PostgreSQL fixture server.
  kvtest::PgServer pg = kvtest::FindPgServer();
  ASSERT_TRUE(pg.Available()) << "pg fixture not running";
  TORXBazaDanych db;
  try {
    db.PolaczZAdresem(TORXBazaDanych::silnikPostgreSQL, AnsiString(pg.ConnInfo("postgres")), "", "", "zle-haslo");
    FAIL();
  } catch (const EORXExceptionBase& e) {
    EXPECT_EQ(e.GetCode(), orxBladPolaczenia);
    // The engine's message mentions the password, while the program's own message must not contain
    // it.
    EXPECT_NE(e.GetEngineMessage().Pos("password"), 0) << e.Message;
    EXPECT_EQ(e.Message.Pos("zle-haslo"), 0);
  }
  // The server ends the session: the next statement reports the lost connection.
  db.PolaczZAdresem(TORXBazaDanych::silnikPostgreSQL, AnsiString(pg.ConnInfo("postgres")), "", "", AnsiString(pg.password));
  // A second session ends db's backend by its process id. The next statement on db must report
  // orxUtrataPolaczenia and leave db marked unconnected.
  TORXBazaDanych admin;
  admin.PolaczZAdresem(TORXBazaDanych::silnikPostgreSQL, AnsiString(pg.ConnInfo("postgres")), "", "", AnsiString(pg.password));
  TKMQuery pid;
  db.PowiazQuery(&pid);
  pid.GetSQL()->Add("select pg_backend_pid() as Pid");
  pid.Open();
  int backend = pid.FieldByName("Pid")->GetAsInteger();
  pid.Close();
  admin.ExecSQL("select pg_terminate_backend(" + IntToStr(backend) + ")");
  EXPECT_EQ(CodeOf([&] { db.ExecSQL("select 1"); }), orxUtrataPolaczenia);
  EXPECT_FALSE(db.GetPolaczenieAktywne());
}

}  // namespace
