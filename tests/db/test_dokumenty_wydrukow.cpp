// The printout documents of the demo shop on both engines.
#include <gtest/gtest.h>

#include "db/DemoDokumentyWydrukow.h"
#include "db/Schema.h"
#include "platform/db/KMQuery.h"
#include "tests/support/TestDatabase.h"

namespace {

// The helpers take the database as an argument, so the same code reads both the fixture's database
// and the second SQLite database made at the end of the test.
class DokumentyWydrukowTest : public kvtest::EngineTest {
protected:
  // Liczba returns the first field of the first row as an integer, so the query must produce
  // exactly one row, such as a count(*) or a min().
  int Liczba(TORXBazaDanych* db, const std::string& sql) {
    TKMQuery q;
    db->PowiazQuery(&q);
    q.GetSQL()->Add(AnsiString(sql));
    q.Open();
    return q.GetField(0)->GetAsInteger();
  }
  // Wiersze writes each document from DokId od upward as one line: its fields joined by "|", with
  // its PozDok count last. Ordering by DokId lets two databases be compared as plain text.
  std::string Wiersze(TORXBazaDanych* db, int od) {
    TKMQuery q;
    db->PowiazQuery(&q);
    q.GetSQL()->Add(AnsiString("select D.DokId, D.TypDok, D.NrDok, D.Netto, D.Podatek, (select count(*) from PozDok P "
                               "where P.DokId = D.DokId) as Poz from Dok D where D.DokId >= " +
                               std::to_string(od) + " order by D.DokId"));
    q.Open();
    std::string out;
    for (; !q.Eof(); q.Next()) {
      for (int i = 0; i < q.GetFieldCount(); ++i) out += q.GetField(i)->GetAsString().str() + "|";
      out += "\n";
    }
    return out;
  }
};

TEST_P(DokumentyWydrukowTest, EveryFamilyDeterministically) {
  kvschema::TParametryDemo p;
  p.Towary = 40;
  p.Dokumenty = 50;
  kvschema::GenerujSklepDemo(Db(), p);
  // The count is taken before generating, so the later equality proves that the number of new Dok
  // rows is exactly the w.Dokumenty the generator reports.
  int przed = Liczba(Db(), "select count(*) from Dok");
  kvschema::TWynikDokumentowWydrukow w = kvschema::GenerujDokumentyWydrukow(Db(), p);
  EXPECT_EQ(Liczba(Db(), "select count(*) from Dok"), przed + w.Dokumenty);
  // The reported first id must be the smallest DokId whose NrDok ends in "/DEMO". The od filter
  // below relies on this to count only the new documents.
  EXPECT_EQ(w.PierwszyDokId, Liczba(Db(), "select min(DokId) from Dok where NrDok like '%/DEMO'"));

  // Each family the printouts serve.
  const std::string od = " and DokId >= " + std::to_string(w.PierwszyDokId);
  // Each listed TypDok must occur at least once among the new documents. The type is streamed into
  // the failure message so the missing one is named.
  for (int typ : {33, 34, 35, 21, 2, 31, 5, 11, 12, 16, 49, 50, 56, 57, 58, 95, 1, 121, 91, 92, 81, 82, 124, 51})
    EXPECT_GT(Liczba(Db(), "select count(*) from Dok where TypDok = " + std::to_string(typ) + od), 0) << typ;
  EXPECT_EQ(Liczba(Db(), "select count(*) from RozbicieDok R join Dok D on D.DokId = R.DokId where D.NrDok = 'FV 1/DEMO'"), 3);
  // Rates in euro: the purchase invoice, the invoice in euro and its correction's two documents,
  // the import receipt and its invoice.
  EXPECT_EQ(Liczba(Db(), "select count(*) from DokKurs K join DokDane DD on DD.DokId = K.DokId where DD.WalId = 2"), 6);
  EXPECT_EQ(Liczba(Db(), "select count(*) from Rozlicza R join Dok D on D.DokId = R.DokId where D.NrDok = 'FV 2/DEMO'"), 1);
  // These exact counts pin down the generator's output, so a change to what it writes for these
  // document types must update them.
  EXPECT_EQ(Liczba(Db(), "select count(*) from Zaleznosc Z join Dok D on D.DokId = Z.PoprzedniDokId where D.TypDok = 56"), 3);
  EXPECT_EQ(Liczba(Db(), "select count(*) from DokWaluta W join Dok D on D.DokId = W.DokId where D.TypDok in (56, 57, 58, 95)"), 7);

  EXPECT_EQ(Liczba(Db(), "select count(*) from RozliczaDane R join Dok D on D.DokId = R.DokId where D.TypDok = 121"), 2);
  EXPECT_EQ(Liczba(Db(), "select count(*) from DokFormaSzczeg F join Dok D on D.DokId = F.DokId where D.TypDok = 57"), 4);
  EXPECT_EQ(Liczba(Db(), "select count(*) from DodatekWynagr W join Dok D on D.DokId = W.DokId where D.TypDok = 124"), 4);
  EXPECT_EQ(Liczba(Db(), "select count(*) from TekstPoz T join Dok D on D.DokId = T.DokId where D.TypDok = 82 and "
                         "T.Znaczenie = 97"), 2);

  // The same shop gets the same documents.
  kvtest::TestDatabase drugi(kvtest::Engine::SQLite);
  // The second database is always SQLite, so a PostgreSQL run of the fixture compares the two
  // engines. Both sides are read from the fixture's PierwszyDokId, which assumes the same ids are
  // assigned on both.
  kvschema::GenerujSklepDemo(drugi.Db(), p);
  kvschema::GenerujDokumentyWydrukow(drugi.Db(), p);
  EXPECT_EQ(Wiersze(Db(), w.PierwszyDokId), Wiersze(drugi.Db(), w.PierwszyDokId));
}

KV_INSTANTIATE_BOTH_ENGINES(DokumentyWydrukowTest);

}  // namespace
