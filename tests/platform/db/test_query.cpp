// Queries, columns and values on both engines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/KMQuery.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/TestDatabase.h"

namespace {

// Fixture instantiated by KV_INSTANTIATE_BOTH_ENGINES below, so every test here runs once on
// SQLite and once on PostgreSQL.
class QueryTest : public kvtest::EngineTest {
protected:
  // Builds a query bound to the test connection through PowiazQuery, with the given SQL as its
  // text and forward-only reading set; the caller owns it and opens it when ready.
  std::unique_ptr<TKMQuery> Q(const std::string& sql) {
    auto q = std::make_unique<TKMQuery>(nullptr);
    Db()->PowiazQuery(q.get());
    q->GetSQL()->Add(AnsiString(sql));
    q->SetForwardOnly(true);
    return q;
  }
  // Seeds the ids the tests rely on: document 2 has lines for goods 10 and 11, Rozlicza links
  // document 3 to document 2, document 3 has one line with null CenaMag, and document 5 is
  // inactive with null DataDod.
  void SeedDocs() {
    Exec("insert into Magazyn (MagId, Nazwa) values (1, 'Główny'), (2, 'Zapas')");
    Exec("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, DataDod, TerminPlat) values "
         "(1, 14, '2024-01-01', 1, 'BO/1', 1, 1, '2024-01-01 08:00:00', 0),"
         "(2, 2, '2024-01-05', 1, 'PZ/1', 1, 1, '2024-01-05 09:30:00', 7),"
         "(3, 33, '2024-01-05', 2, 'FV/1', 1, 2, '2024-01-06 10:00:00', 14),"
         "(4, 14, '2024-02-01', 1, 'BO/2', 1, 1, '2024-02-01 07:00:00', 0),"
         "(5, 14, '2024-02-01', 2, 'BO/3', 0, 1, null, 0)");
    Exec("insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, IloscPlus, CenaMag) values "
         "(2, 1, 10, 1, 2.00049, 3.5), (2, 2, 11, 1, 5, 1.25), (3, 1, 10, 4, 0, null)");
    Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (3, 2)");
  }
};

TEST_P(QueryTest, ColumnsByNameIgnoreCaseAndMissingOnesRaise) {
  SeedDocs();
  auto q = Q("select D.DokId, D.NrDok as NumerDok, D.Data from Dok D where D.DokId = 2");
  q->Open();
  ASSERT_FALSE(q->Eof());
  // Lookup ignores case and goes by the output name: numerdok finds the alias NumerDok, not the
  // source column NrDok.
  EXPECT_EQ(q->FieldByName("DOKID")->GetAsInteger(), 2);
  EXPECT_EQ(q->FieldByName("numerdok")->GetAsString(), "PZ/1");
  // Both lookups return the same TMField object, compared by pointer; for an absent name FindField
  // gives nullptr while FieldByName throws.
  EXPECT_EQ(q->FindField("NumerDok"), q->FieldByName("NUMERDOK"));
  EXPECT_EQ(q->FindField("Brak"), nullptr);
  try {
    q->FieldByName("Brak");
    FAIL() << "no exception";
  } catch (const EORXExceptionBase& e) {
    EXPECT_EQ(e.GetCode(), orxBrakKolumny);
    // Pos gives 0 when the text is absent, so this checks that the message names the missing
    // column.
    EXPECT_NE(e.Message.Pos("Brak"), 0);
  }
  q->Close();
  EXPECT_FALSE(q->GetActive());
}

TEST_P(QueryTest, DuplicateColumnNamesResolveToTheFirst) {
  SeedDocs();
  // PD.* beside D.* : both hold DokId and Kolejnosc-like names; the first one wins.
  auto q = Q("select 7 as Wartosc, 8 as WARTOSC, PD.TowId, D.TypDok as TowId from PozDok PD join Dok D on D.DokId = PD.DokId "
             "where PD.DokId = 2 order by PD.Kolejnosc");
  q->Open();
  // Wartosc and WARTOSC differ only in case, so they clash under case-free lookup; the first, 7,
  // wins.
  EXPECT_EQ(q->FieldByName("wartosc")->GetAsInteger(), 7);
  // TowId names column 2 (PD.TowId, 10 on document 2's first line) and column 3 (D.TypDok, 2); the
  // earlier index is returned.
  EXPECT_EQ(q->FieldByName("TowId")->GetAsInteger(), 10);
  EXPECT_EQ(q->FieldByName("TowId")->GetIndex(), 2);
}

TEST_P(QueryTest, ValuesAndNulls) {
  SeedDocs();
  auto q = Q("select PD.IloscPlus, PD.CenaMag, PD.Netto, D.Data, D.DataDod, D.NrDok, PD.TowId "
             "from PozDok PD, Dok D where D.DokId = PD.DokId order by PD.DokId, PD.Kolejnosc");
  q->Open();
  TMField* ilosc = q->FieldByName("IloscPlus");
  TMField* cena = q->FieldByName("CenaMag");
  TMField* netto = q->FieldByName("Netto");
  TMField* data = q->FieldByName("Data");
  TMField* dataDod = q->FieldByName("DataDod");
  // The stored 2.00049 is read three ways: exactly as a double, within 1e-12 as extended, and as
  // the whole number 2.
  EXPECT_DOUBLE_EQ(ilosc->GetAsFloat(), 2.00049);
  EXPECT_NEAR(static_cast<double>(ilosc->GetAsExtended()), 2.00049, 1e-12);
  EXPECT_EQ(ilosc->GetAsInteger(), 2);
  EXPECT_EQ(cena->GetAsString(), "3.5");
  // SeedDocs never sets Netto, so it is null and the typed getters fall back to 0, 0.0 and an
  // empty string.
  EXPECT_TRUE(netto->GetIsNull());
  EXPECT_EQ(netto->GetAsInteger(), 0);
  EXPECT_EQ(netto->GetAsFloat(), 0.0);
  EXPECT_EQ(netto->GetAsString(), "");
  EXPECT_EQ(data->GetAsDateTime().Val, EncodeDate(2024, 1, 5).Val);
  // Document 2's DataDod is at 09:30, that is 9.5 / 24 of a day added to its date value.
  EXPECT_NEAR(dataDod->GetAsDateTime().Val, EncodeDate(2024, 1, 5).Val + 9.5 / 24, 1e-9);
  q->Next();
  EXPECT_EQ(q->GetRecNo(), 2);
  EXPECT_EQ(ilosc->GetAsString(), "5");  // the same column objects read the next row
  q->Next();
  // The third row is document 3's only line, whose CenaMag is null; document 3 has the same Data
  // as document 2.
  EXPECT_TRUE(cena->GetIsNull());
  EXPECT_EQ(data->GetAsDateTime().Val, EncodeDate(2024, 1, 5).Val);
  q->Next();
  EXPECT_TRUE(q->Eof());
  EXPECT_THROW(ilosc->GetAsFloat(), EORXExceptionBase);  // no current row
  // First() after Next() runs the query again.
  q->First();
  EXPECT_FALSE(q->Eof());
  EXPECT_EQ(q->FieldByName("TowId")->GetAsInteger(), 10);
}

TEST_P(QueryTest, GetValueGivesWhatTheGettersGive) {
  SeedDocs();
  // Negative and large integers, whole and fractional numbers, a negative zero, texts.
  Exec("insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, IloscPlus, CenaMag, Netto) values "
       "(4, 1, -5, 1, 100, -2.5, 0.0001), (4, 2, 2147483647, -1, 1000000000000, 123456.789012, -7)");
  // An empty NrDok and one that begins with digits both stay Text, as checked below.
  Exec("update Dok set NrDok = '' where DokId = 4");
  Exec("update Dok set NrDok = '12.50 Łódź' where DokId = 3");
  auto q = Q("select PD.TowId, PD.TypPoz, PD.IloscPlus, PD.CenaMag, PD.Netto, D.NrDok, D.Data, D.DataDod, "
             "-0.0 as Zero, 1e20 as Duza, 9223372036854775807 as NajwiekszaCalkowita, -9223372036854775807 as Ujemna "
             "from PozDok PD join Dok D on D.DokId = PD.DokId order by PD.DokId, PD.Kolejnosc");
  q->Open();
  const int n = q->GetFieldCount();
  int wierszy = 0;
  for (; !q->Eof(); q->Next(), ++wierszy) {
    // Read every column first: one column's text stays valid while the others are read.
    std::vector<TMFieldValue> v;
    for (int k = 0; k < n; ++k) v.push_back(q->GetField(k)->GetValue());
    for (int k = 0; k < n; ++k) {
      TMField* f = q->GetField(k);
      SCOPED_TRACE(f->GetFieldName().str() + " in row " + std::to_string(wierszy));
      // GetValue must agree with the getters: the Null kind with GetIsNull, the text with
      // GetAsString, and the number with GetAsFloat for the Int and Float kinds, or 0.0 for any
      // other kind.
      EXPECT_EQ(v[k].kind == TMFieldValue::Null, f->GetIsNull());
      EXPECT_EQ(std::string(v[k].text), f->GetAsString().str());
      if (v[k].kind == TMFieldValue::Int || v[k].kind == TMFieldValue::Float)
        EXPECT_EQ(v[k].number, f->GetAsFloat());
      else
        EXPECT_EQ(v[k].number, 0.0);
    }
    EXPECT_EQ(v[0].kind, TMFieldValue::Int);
    EXPECT_EQ(v[5].kind, TMFieldValue::Text);
    // All nineteen digits survive as text, more than a double holds exactly.
    EXPECT_EQ(v[11].text, "-9223372036854775807");
  }
  EXPECT_EQ(wierszy, 5);
  EXPECT_THROW(q->GetField(0)->GetValue(), EORXExceptionBase);  // no current row
}

TEST_P(QueryTest, TopSubSelectsOfTheSuiteTextRun) {
  SeedDocs();
  // The BO search for one warehouse (newest BO first).
  auto bo = Q("/*Wyszukiwanie BO*/\r\nSELECT  TOP 1  MagId, DokId, Data, KolejnyWDniu, NrDok FROM Dok\r\nwhere TypDok = 14\r\n"
              "and   Aktywny <> 0  \r\nand   MagId in (1)order by MagId asc, Data desc, KolejnyWDniu desc");
  // The active TypDok 14 documents of warehouse 1 are BO/1 and BO/2 (BO/3 has Aktywny 0); Data
  // desc puts BO/2 first and TOP 1 leaves only it.
  bo->Open();
  EXPECT_EQ(bo->FieldByName("NrDok")->GetAsString(), "BO/2");
  bo->Next();
  EXPECT_TRUE(bo->Eof());
  // Correlated TOP 1 sub-selects, an EXISTS and a join on a TOP 1 sub-select.
  auto q = Q("select D.DokId, (Select Top 1 Nazwa from Magazyn where MagId = D.MagId) as Mag,\r\n"
             " (select top 1 (DataDod) from Rozlicza RO, Dok D1 where RO.RozliczanyDokId = D.DokId and D1.DokId = RO.DokId) as Rozl\n\r"
             " from Dok D left outer join Dok DF on (DF.DokId = (select top 1 F.DokId from Dok F, Rozlicza RO "
             "where RO.RozliczanyDokId = D.DokId and F.DokId = RO.DokId order by F.DokId))\r\n"
             "where exists (select top 1 DokId from PozDok where DokId = D.DokId and TowId = 10) \r\n order by D.DokId");
  q->Open();
  // Only documents 2 and 3 have a line for goods 10, so EXISTS keeps exactly those, in DokId
  // order.
  ASSERT_FALSE(q->Eof());
  EXPECT_EQ(q->FieldByName("DokId")->GetAsInteger(), 2);
  EXPECT_EQ(q->FieldByName("Mag")->GetAsString(), "Główny");
  // Rozlicza links document 3 to document 2, so Rozl is document 3's DataDod at 10:00 of its day;
  // nothing links to document 3, so its own Rozl is null.
  EXPECT_NEAR(q->FieldByName("Rozl")->GetAsDateTime().Val, EncodeDate(2024, 1, 6).Val + 10.0 / 24, 1e-9);
  q->Next();
  EXPECT_EQ(q->FieldByName("DokId")->GetAsInteger(), 3);
  EXPECT_TRUE(q->FieldByName("Rozl")->GetIsNull());
  q->Next();
  EXPECT_TRUE(q->Eof());
}

TEST_P(QueryTest, DialectFunctionsGiveTheSameAnswers) {
  SeedDocs();
  // Due dates (cast plus days), the connection's DateAdd text, round on doubles, || and like.
  auto q = Q("select DokId, " + Db()->DateAdd("D.Data", "1", false).str() + " as Jutro, "
             "round(CAST(2300 AS DECIMAL)/10000.0 * 3.0, 2) as Vat, CAST(2300/100 AS CHAR(5)) || ' %' as Label "
             "from Dok D where cast(D.Data as date) + D.TerminPlat <= '2024-01-12' and D.NrDok like 'pz/%'");
  q->Open();
  ASSERT_FALSE(q->Eof());
  EXPECT_EQ(q->FieldByName("DokId")->GetAsInteger(), 2);
  EXPECT_EQ(q->FieldByName("Jutro")->GetAsDateTime().Val, EncodeDate(2024, 1, 6).Val);
  // 2300 / 10000.0 is 0.23, times 3.0 is 0.69 after rounding to two places; 2300 / 100 is integer
  // 23, so Label reads 23 %.
  EXPECT_DOUBLE_EQ(q->FieldByName("Vat")->GetAsFloat(), 0.69);
  EXPECT_EQ(q->FieldByName("Label")->GetAsString().Trim(), "23 %");
  q->Next();
  EXPECT_TRUE(q->Eof());
}

TEST_P(QueryTest, BoundParametersCarryTextSafely) {
  SeedDocs();
  auto ins = Q("insert into Kontrahent (KontrId, Nazwa, KodKarty) values (?, ?, ?)");
  ins->AddParam(5);
  // The text carries both quote kinds, a semicolon and a second statement; bound as a parameter it
  // is stored as given and matched again by equality below.
  ins->AddParam("Zakład \"Łódź\" O'Brien; drop table Dok");
  // The third mark gets SQL null, read back as a null KodKarty.
  ins->AddParamNull();
  EXPECT_EQ(ins->ExecSQL(), 1);
  auto q = Q("select Nazwa, KodKarty from Kontrahent where Nazwa = ?");
  q->AddParam("Zakład \"Łódź\" O'Brien; drop table Dok");
  q->Open();
  ASSERT_FALSE(q->Eof());
  EXPECT_TRUE(q->FieldByName("KodKarty")->GetIsNull());
  // QuotedStr turns O'B into a literal the engine accepts, and the update hits the one Kontrahent
  // row.
  EXPECT_EQ(Db()->ExecSQL("update Kontrahent set Skrot = " + TORXBazaDanych::QuotedStr("O'B") + " where KontrId = 5"), 1);
}

TEST_P(QueryTest, LongResultsStreamAndOtherStatementsRunMeanwhile) {
  std::string values;
  Exec("insert into JM (JMId, Nazwa) values (1, 'szt')");
  // 5000 goods through one insert ... select.
  Exec("insert into Towar (TowId, Nazwa, JMId) "
       "with recursive n(i) as (select 1 union all select i + 1 from n where i < 5000) "
       "select i, 'Towar ' || i, 1 from n");
  auto q = Q("select TowId, Nazwa from Towar order by TowId");
  q->Open();
  TMField* id = q->FieldByName("TowId");
  long long sum = 0;
  int rows = 0;
  for (; !q->Eof(); q->Next()) {
    sum += id->GetAsInteger();
    if (++rows == 2500) {
      // A second query and a write while the first one is open.
      auto c = Q("select count(*) as Ile from Towar");
      c->Open();
      EXPECT_EQ(c->FieldByName("Ile")->GetAsInteger(), 5000);
      c->Close();
      // This write lands while q still has rows to read; the read of JM after the loop shows it
      // took effect.
      Db()->ExecSQL("update JM set Nazwa = 'kg' where JMId = 1");
    }
  }
  EXPECT_EQ(rows, 5000);
  // 1 + ... + 5000 is 12502500, so no row was skipped or read twice.
  EXPECT_EQ(sum, 5000LL * 5001 / 2);
  q->Close();
  auto jm = Q("select Nazwa from JM");
  jm->Open();
  EXPECT_EQ(jm->FieldByName("Nazwa")->GetAsString(), "kg");
}

// A plain query's rows read one by one as the server sends them: all of them in order, also
// when other statements run on the connection meanwhile (they first take in the rest); an
// error in the middle raises where it comes and leaves the connection working; a query closed
// after its first rows is stopped, not read to its end.
TEST_P(QueryTest, RowsReadAsTheyComeSurviveOtherStatementsErrorsAndAnEarlyClose) {
  const bool pg = GetParam() == kvtest::Engine::PostgreSQL;
  const std::string liczby = "with recursive n(i) as (select 1 union all select i + 1 from n where i < 5000) ";
  auto q = Q(liczby + "select i from n");
  // Turns on the row-by-row reading that the comment above describes.
  q->SetWierszeNaBiezaco(true);
  q->Open();
  TMField* i = q->FieldByName("i");
  long long suma = 0;
  int wierszy = 0, poprzedni = 0;
  bool wPorzadku = true;
  for (; !q->Eof(); q->Next()) {
    // Stays true only while each value is the previous one plus 1, starting from 1.
    wPorzadku = wPorzadku && i->GetAsInteger() == poprzedni + 1;
    poprzedni = i->GetAsInteger();
    suma += poprzedni;
    // At row 100 a second query runs on the same connection; this test seeds nothing, so the count
    // is 0.
    if (++wierszy == 100) {
      auto c = Q("select count(*) as Ile from Magazyn");
      c->Open();
      EXPECT_EQ(c->FieldByName("Ile")->GetAsInteger(), 0);
      c->Close();
    }
  }
  q->Close();
  EXPECT_TRUE(wPorzadku);
  EXPECT_EQ(wierszy, 5000);
  EXPECT_EQ(suma, 5000LL * 5001 / 2);

  auto jeden = [this] {
    auto c = Q("select 1 as x");
    c->Open();
    return c->FieldByName("x")->GetAsInteger();
  };
  // On SQLite integer division by zero yields null rather than an error, so the failing query runs
  // on PostgreSQL only.
  if (pg) {
    // 10 / (3000 - i) divides by zero at i = 3000, so the error arrives partway through the rows.
    auto blad = Q(liczby + "select 10 / (3000 - i) as x from n");
    blad->SetWierszeNaBiezaco(true);
    int przed = 0;
    EXPECT_THROW(
        {
          for (blad->Open(); !blad->Eof(); blad->Next()) ++przed;
        },
        EORXExceptionBase);
    // Fewer than 3000 rows are counted, since the row at i = 3000 never arrives.
    EXPECT_LT(przed, 3000);
    blad->Close();
    EXPECT_EQ(jeden(), 1);
  }

  // A billion rows: read to the end it would take minutes.
  auto dlugie = Q("with recursive n(i) as (select 1 union all select i + 1 from n where i < 1000000000) "
                 "select i from n");
  dlugie->SetWierszeNaBiezaco(true);
  dlugie->Open();
  // Ten Next calls from the first row leave the cursor on i = 11.
  for (int k = 0; k < 10 && !dlugie->Eof(); ++k) dlugie->Next();
  EXPECT_EQ(dlugie->FieldByName("i")->GetAsInteger(), 11);
  dlugie->Close();
  // Getting 1 back after Close shows the connection is usable without the rest of the billion rows
  // being read.
  EXPECT_EQ(jeden(), 1);
}

TEST_P(QueryTest, TwoLongResultsReadInTurnsWithStatementsBetweenBatches) {
  Exec("insert into JM (JMId, Nazwa) values (1, 'szt')");
  Exec("insert into Towar (TowId, Nazwa, JMId) "
       "with recursive n(i) as (select 1 union all select i + 1 from n where i < 6001) "
       "select i, 'Towar ' || i, 1 from n");
  // Sizes around whole batches of the streaming engine.
  for (int limit : {1999, 2000, 2001, 4000, 6001}) {
    SCOPED_TRACE(limit);
    auto up = Q("select TowId from Towar where TowId <= " + std::to_string(limit) + " order by TowId");
    auto down = Q("select TowId, Nazwa from Towar order by TowId desc");
    up->Open();
    down->Open();
    TMField* upId = up->FieldByName("TowId");
    TMField* downId = down->FieldByName("TowId");
    TMField* downName = down->FieldByName("Nazwa");
    int seenUp = 0, seenDown = 0;
    bool inOrder = true;
    // One row from each open result per turn, so both stay open and interleave until both reach
    // Eof.
    while (!up->Eof() || !down->Eof()) {
      if (!up->Eof()) {
        inOrder = inOrder && upId->GetAsInteger() == seenUp + 1;
        ++seenUp;
        up->Next();
      }
      if (!down->Eof()) {
        // down counts from 6001 downward, so after seenDown rows it must show 6001 - seenDown and
        // the name Towar followed by that number.
        inOrder = inOrder && downId->GetAsInteger() == 6001 - seenDown &&
                  downName->GetAsString() == "Towar " + IntToStr(6001 - seenDown);
        ++seenDown;
        down->Next();
      }
      // Every 1500 rows of down, while it still has rows, a write is made and rolled back and
      // Magazyn is counted; 0 shows the rollback held while both results were open.
      if (seenDown % 1500 == 0 && !down->Eof()) {
        // A rolled-back transaction and a counting query between rows of both.
        Db()->StartTransakcji();
        Exec("insert into Magazyn (MagId, Nazwa) values (" + std::to_string(seenDown) + ", 'X')");
        Db()->WycofTransakcji();
        auto c = Q("select count(*) as Ile from Magazyn");
        c->Open();
        EXPECT_EQ(c->FieldByName("Ile")->GetAsInteger(), 0);
      }
    }
    EXPECT_TRUE(inOrder);
    // up stops at its limit, each limit being a multiple of 2000 or one off one, while down always
    // yields all 6001.
    EXPECT_EQ(seenUp, limit);
    EXPECT_EQ(seenDown, 6001);
  }
  // A whole result (read at once, not in batches) while a streamed one stands halfway.
  {
    auto stream = Q("select TowId from Towar order by TowId");
    stream->Open();
    for (int i = 0; i < 2500; ++i) stream->Next();
    // TowId 1 to 6001 split by TowId % 3 gives remainders 0, 1 and 2 with 2000, 2001 and 2000
    // rows, summing to 6001.
    auto whole = Q("select TowId % 3 as Reszta, count(*) as Ile from Towar group by TowId % 3 order by 1");
    whole->SetCalyWynik(true);
    whole->Open();
    int rows = 0, sum = 0;
    for (; !whole->Eof(); whole->Next()) {
      EXPECT_EQ(whole->FieldByName("Reszta")->GetAsInteger(), rows);
      ++rows;
      sum += whole->FieldByName("Ile")->GetAsInteger();
    }
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(sum, 6001);
    int seen = 2500;
    // stream resumes at 2501: it opened on TowId 1 and took 2500 Next calls.
    for (; !stream->Eof(); stream->Next()) EXPECT_EQ(stream->FieldByName("TowId")->GetAsInteger(), ++seen);
    EXPECT_EQ(seen, 6001);
  }
  // A result closed halfway leaves the connection usable.
  {
    auto half = Q("select TowId from Towar order by TowId");
    half->Open();
    for (int i = 0; i < 3000; ++i) half->Next();
    // half is destroyed here with 3000 rows still unread, and only that ends it before the update
    // below.
    EXPECT_EQ(half->FieldByName("TowId")->GetAsInteger(), 3001);
  }
  EXPECT_EQ(Db()->ExecSQL("update JM set Nazwa = 'kg' where JMId = 1"), 1);
  auto jm = Q("select Nazwa from JM");
  jm->Open();
  EXPECT_EQ(jm->FieldByName("Nazwa")->GetAsString(), "kg");
}

TEST_P(QueryTest, SqlErrorsRaiseWithTheEngineMessage) {
  auto q = Q("select * from TabelaKtorejNieMa");
  try {
    q->Open();
    FAIL() << "no exception";
  } catch (const EORXExceptionBase& e) {
    // orxBladSQL marks an engine error and the engine's own text is kept apart; the message is
    // compared lowercased because the engines may report the table name in either case.
    EXPECT_EQ(e.GetCode(), orxBladSQL);
    EXPECT_FALSE(e.GetEngineMessage().IsEmpty());
    EXPECT_NE(e.Message.LowerCase().Pos("tabelaktorejniema"), 0) << e.Message;
  }
  EXPECT_FALSE(q->GetActive());
  // The connection stays usable after the error.
  auto ok = Q("select 1 as Jeden");
  ok->Open();
  EXPECT_EQ(ok->FieldByName("Jeden")->GetAsInteger(), 1);
  // unbound is never passed to PowiazQuery, so it has no connection and Open throws.
  TKMQuery unbound;
  unbound.GetSQL()->Add("select 1");
  EXPECT_THROW(unbound.Open(), EORXExceptionBase);
}

TEST_P(QueryTest, TransactionsCommitAndRollBack) {
  Db()->StartTransakcji();
  EXPECT_TRUE(Db()->GetWTransakcji());
  // A second start is refused while one transaction is open.
  EXPECT_THROW(Db()->StartTransakcji(), EORXExceptionBase);
  Exec("insert into Magazyn (MagId, Nazwa) values (7, 'A')");
  // The rollback drops MagId 7, so the committed MagId 8 is the only row read below.
  Db()->WycofTransakcji();
  Db()->StartTransakcji();
  Exec("insert into Magazyn (MagId, Nazwa) values (8, 'B')");
  Db()->KoniecTransakcji();
  EXPECT_FALSE(Db()->GetWTransakcji());
  EXPECT_THROW(Db()->KoniecTransakcji(), EORXExceptionBase);
  auto q = Q("select MagId from Magazyn");
  q->Open();
  EXPECT_EQ(q->FieldByName("MagId")->GetAsInteger(), 8);
  q->Next();
  EXPECT_TRUE(q->Eof());
}

TEST_P(QueryTest, LikeIgnoresCaseOfPolishLettersOnBothEngines) {
  Exec("insert into TekstDok (DokId, Znaczenie, Tekst) values (1, 71, 'Dostawa do Łodzi'), (2, 71, 'ŻÓŁTY ser'), "
       "(3, 71, 'zwykły_tekst'), (4, 71, 'zwykłyXtekst'), (5, 71, null)");
  struct Case {
    const char* wzorzec;
    const char* ids;
  } cases[] = {{"%łodzi", "1"}, {"żółty%", "2"}, {"%Ł%", "1,2,3,4"}, {"zwykły\\_%", "3"}, {"_wykły%", "3,4"}, {"", ""}};
  for (const auto& c : cases) {
    auto q = Q("select DokId from TekstDok where Tekst like ? escape '\\' order by DokId");
    q->AddParam(c.wzorzec);
    q->Open();
    std::string ids;
    for (; !q->Eof(); q->Next()) ids += (ids.empty() ? "" : ",") + q->FieldByName("DokId")->GetAsString().str();
    EXPECT_EQ(ids, c.ids) << c.wzorzec;
  }
}

// The whole result in memory: both ways, by number, searched and sorted through the events
// that compare the current row with a key, as the document printout's goods lookups use them.
TEST_P(QueryTest, FetchedResultMovesBothWaysIsSearchedAndSorted) {
  Exec("insert into KodDod (TowId, Kolejnosc, Kod) values (7, 2, 'B7'), (3, 1, 'A3'), (7, 1, 'A7'), (-2, 1, 'N'), "
       "(5, 1, 'A5')");
  auto q = Q("select TowId, Kolejnosc, Kod from KodDod order by Kod");
  q->Open();
  q->Next();  // a row passed already: the fetch still holds them all
  // FetchAll loads every row, even the one already passed, so this forward-only query can still
  // move back; the cursor stays on row 2.
  q->FetchAll();
  EXPECT_TRUE(q->GetFetchedAll());
  EXPECT_EQ(q->GetRecordCount(), 5);
  EXPECT_EQ(q->GetRecNo(), 2);
  TMField* tow = q->FieldByName("TowId");
  TMField* kol = q->FieldByName("Kolejnosc");
  TMField* kod = q->FieldByName("Kod");
  // Sorted by Kod the rows are A3, A5, A7, B7, N, so row 2 is A5.
  EXPECT_EQ(kod->GetAsString(), "A5");
  EXPECT_EQ(tow->GetAsInteger(), 5);  // a number read once per row: the next row reads anew
  q->Prior();
  EXPECT_EQ(kod->GetAsString(), "A3");
  EXPECT_EQ(tow->GetAsInteger(), 3);
  q->Prior();
  EXPECT_TRUE(q->Bof());
  q->Last();
  EXPECT_EQ(kod->GetAsString(), "N");
  q->Next();
  EXPECT_TRUE(q->Eof());
  q->SetRecNo(3);
  EXPECT_EQ(kod->GetAsString(), "A7");
  EXPECT_EQ(tow->GetAsFloat(), 7.0);
  EXPECT_THROW(q->SetRecNo(6), EORXExceptionBase);

  // Key: goods id and order number; order -1 matches any row of the goods item.
  int kluczTow = 0, kluczKol = -1;
  // Gives the three-way result of row value a against key k: a row below the key means the cache
  // is greater, e.g. a = 3 and k = 5 gives mcmpCacheGreater.
  auto porownaj = [](int a, int k) { return a < k ? mcmpCacheGreater : a > k ? mcmpCurrentGreater : mcmpCacheEqualsCurrent; };
  // Copies the current row's TowId and Kolejnosc into the key.
  q->OnCacheCurrentValue = [&](TMCustomDataSet*) {
    kluczTow = tow->GetAsInteger();
    kluczKol = kol->GetAsInteger();
  };
  // TowId decides first; Kolejnosc is compared only when the TowIds match and the key's order is
  // not -1.
  q->OnCompareCurrentValue = [&](TMCustomDataSet*, TMDSCompareResult& w) {
    w = porownaj(tow->GetAsInteger(), kluczTow);
    if (w == mcmpCacheEqualsCurrent && kluczKol >= 0) w = porownaj(kol->GetAsInteger(), kluczKol);
  };
  // QuickSort orders the rows through these events, by TowId then Kolejnosc: -2, 3, 5, 7/1, 7/2,
  // hence N, A3, A5, A7, B7.
  q->QuickSort();
  std::vector<std::string> kolejne;
  for (q->First(); !q->Eof(); q->Next()) kolejne.push_back(kod->GetAsString().str());
  EXPECT_EQ(kolejne, (std::vector<std::string>{"N", "A3", "A5", "A7", "B7"}));
  struct Szukane {
    int tow, kol;
    const char* kod;  // null: not found
  } przypadki[] = {{7, 2, "B7"}, {7, 1, "A7"}, {-2, -1, "N"}, {5, -1, "A5"}, {4, -1, nullptr}, {7, 3, nullptr},
                   {99, -1, nullptr}};
  // Each search starts on row 2 with the key set by hand; QuickFind returns 0 and moves onto the
  // match when one exists.
  for (const Szukane& c : przypadki) {
    q->SetRecNo(2);
    kluczTow = c.tow;
    kluczKol = c.kol;
    const int wynik = q->QuickFind();
    if (c.kod) {
      EXPECT_EQ(wynik, 0) << c.tow << "/" << c.kol;
      EXPECT_EQ(kod->GetAsString(), c.kod);
    } else {
      EXPECT_NE(wynik, 0) << c.tow << "/" << c.kol;
      EXPECT_EQ(q->GetRecNo(), 2);  // stays where it stood
    }
  }
  // An empty result.
  auto pusty = Q("select Kod from KodDod where TowId = 1000");
  pusty->Open();
  pusty->FetchAll();
  EXPECT_EQ(pusty->GetRecordCount(), 0);
  EXPECT_TRUE(pusty->Eof());
  pusty->OnCompareCurrentValue = [](TMCustomDataSet*, TMDSCompareResult& w) { w = mcmpCacheEqualsCurrent; };
  // There are no rows to land on, so even a compare event that calls every row equal finds
  // nothing.
  EXPECT_NE(pusty->QuickFind(), 0);
}

KV_INSTANTIATE_BOTH_ENGINES(QueryTest);

}  // namespace

namespace {

// Connections opened under a bound of one second: a statement that would never end and a
// write waiting for another connection's lock both end at their bound, naming it.
class LimitCzasuTest : public kvtest::EngineTest {};

TEST_P(LimitCzasuTest, AnEndlessStatementAndALockWaitEndAtTheirBounds) {
  // Sets KV_LIMIT_CZASU_SQL to 1; both expected messages name that bound as (1 s).
  kvtest::EnvGuard limit("KV_LIMIT_CZASU_SQL", "1");
  Exec("insert into Magazyn (MagId, Nazwa) values (5, 'Główny')");
  // A second connection, so its write has to wait for the lock held by Db()'s transaction.
  auto druga = TDb().Connect();
  const bool sqlite = GetParam() == kvtest::Engine::SQLite;
  // On SQLite, count(*) over the unbounded recursion never finishes; on PostgreSQL, pg_sleep(600)
  // waits far past the bound.
  const struct {
    const char* sql;
    const char* powod;
  } przypadki[] = {
      {sqlite ? "with recursive n(i) as (select 1 union all select i + 1 from n) select count(*) as Ile from n where i < 0"
              : "select pg_sleep(600) as Ile",
       "Przekroczono limit czasu polecenia SQL (1 s)"},
      {"update Magazyn set Nazwa = 'Zapas' where MagId = 5",
       "Przekroczono czas oczekiwania na blokadę w bazie danych (1 s)"},
  };
  Db()->StartTransakcji();
  Exec("update Magazyn set Nazwa = 'Sklep' where MagId = 5");  // held until the end
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.sql);
    TKMQuery q(nullptr);
    druga->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.GetSQL()->Add(p.sql);
    try {
      // Pos equal to 1 sends the statement that starts with update through ExecSQL; the select
      // goes through Open.
      if (AnsiString(p.sql).Pos("update") == 1) druga->ExecSQL(p.sql);
      else q.Open();
      ADD_FAILURE() << "no exception";
    } catch (const EORXExceptionBase& e) {
      // Only the cause text is checked, anywhere in the message.
      EXPECT_NE(e.Message.Pos(p.powod), 0) << e.Message;
    }
  }
  // Ends Db()'s transaction, dropping its change to MagId 5.
  Db()->WycofTransakcji();
  // Without the lock the same write goes through on the same connection.
  EXPECT_EQ(druga->ExecSQL("update Magazyn set Nazwa = 'Zapas' where MagId = 5"), 1);
}

KV_INSTANTIATE_BOTH_ENGINES(LimitCzasuTest);

}  // namespace
