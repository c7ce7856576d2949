// The report goods buffer: copy from the shared goods buffer and the query path, on both engines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/RapPostep.h"
#include "reports/support/RapBuforTowarow.h"
#include "tests/support/TestDatabase.h"

namespace {

// Fills the report's goods buffer either from the shared goods buffer or by its own query and
// checks both ways give the same records, on both database engines through the parameterised
// fixture. The fixture inserts three goods: one with every dictionary, stock in two warehouses and
// a novelty window, one with category -1 and one with no category. The plain tests then cover the
// id filter's statement limit, abort questions through the counting sink, lookups of missing ids,
// field lookup on the shared buffer, ordered insertion and blocks held while the buffer changes.
// LicznikPostepu counts every abort question and answers yes once the count passes przerwijPo.
class LicznikPostepu : public IRapPostep {
public:
  void UstawTekst1(const AnsiString&) override {}
  void UstawTekst2(const AnsiString&) override {}
  void UstawTekst3(const AnsiString&) override {}
  void UstawProgress(int) override {}
  bool CzyPrzerwac() override { return ++pytania > przerwijPo; }
  int pytania = 0;
  int przerwijPo = 1 << 30;
};

class BuforTowarow : public kvtest::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    Exec("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0)");
    Exec("insert into Asort (AsId, Nazwa) values (3, 'Napoje')");
    Exec("insert into Kategoria (KatId, Nazwa) values (4, 'Zimne')");
    Exec("insert into Artykul (ArtId, ArtNazwa) values (5, 'Woda')");
    Exec("insert into Kontrahent (KontrId, Nazwa, Skrot) values (6, 'Producent Sp. z o.o.', 'PROD')");
    Exec("insert into Towar (TowId, Nazwa, Kod, JMId, AsId, KatId, ArtId, Producent, Stawka, CenaDet, IleWZgrzewce, "
         "NowoscOd, NowoscPrzez, Aktywny) values (10, 'Woda mineralna', '590123', 1, 3, 4, 5, 6, 2300, 1.5, 6, "
         "'2024-03-01', 10, 1)");
    Exec("insert into Towar (TowId, Nazwa, JMId, AsId, KatId, Stawka) values (11, 'Bez kategorii', 1, 3, -1, 800)");
    Exec("insert into Towar (TowId, Nazwa, JMId, AsId, Stawka) values (12, 'Kategoria pusta', 1, 3, 0)");
    Exec("insert into TowIntParam (TowId, Znaczenie, Param) values (10, 13, 2500)");
    // Stock of 4 and 3.5 in two warehouses sums to the quantity 7.5 read below.
    Exec("insert into Istw (TowId, MagId, StanMag) values (10, 1, 4), (10, 2, 3.5)");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db(), nullptr);
    // The shared buffer is loaded before any copy, since the copy path reads its goods from it.
    wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
    for (int f = 1; f <= kbIleFlag; ++f) bufor.Kolumny[f] = true;
    bufor.Wykazy = wykazy.get();
  }
  void TearDown() override {
    rtl::SetClock(nullptr);
    EngineTest::TearDown();
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy;
  TRapBuforTowarow bufor;
};

TEST_P(BuforTowarow, BothFillsGiveTheSameRecords) {
  // The clock stands within the first goods item's novelty window, which runs ten days from its
  // start.
  rtl::SetClock([] { return EncodeDate(2024, 3, 10); });
  for (int droga = 0; droga < 2; ++droga) {
    SCOPED_TRACE(droga ? "query" : "copy");
    if (droga) bufor.KopiujTowaryZBazy(nullptr);
    else bufor.KopiujTowaryZBufora(nullptr);
    ASSERT_EQ(bufor.GetLiczbaRekordow(), 3);
    ASSERT_TRUE(bufor.UstawNaTowarze(10));
    EXPECT_EQ(bufor.GetNazwa(), "Woda mineralna");
    EXPECT_EQ(bufor.GetKod(), "590123");
    EXPECT_EQ(bufor.GetJM(), "szt");
    EXPECT_EQ(bufor.GetAsortyment(), "Napoje");
    EXPECT_EQ(bufor.GetKategoria(), "Zimne");
    EXPECT_EQ(bufor.GetArtykul(), "Woda");
    EXPECT_EQ(bufor.GetNazwaProducenta(), "Producent Sp. z o.o.");
    EXPECT_EQ(bufor.GetProducentSkrot(), "PROD");
    EXPECT_EQ(bufor.GetStawka(), 2300);
    EXPECT_DOUBLE_EQ(bufor.GetCenaDet(), 1.5);
    EXPECT_DOUBLE_EQ(bufor.GetIlosc(), 7.5);
    EXPECT_DOUBLE_EQ(bufor.GetStanWMagCentr(), 2.5);
    EXPECT_TRUE(bufor.GetNowosc());  // 1..10 March
    ASSERT_TRUE(bufor.UstawNaTowarze(11));
    EXPECT_EQ(bufor.GetKategoria(), "");
    EXPECT_EQ(bufor.GetKatId(), -1);
    ASSERT_TRUE(bufor.UstawNaTowarze(12));
    EXPECT_EQ(bufor.GetKategoria(), "");
    EXPECT_FALSE(bufor.GetNowosc());  // no dates: never new
    // A dictionary's name is one text for all its goods.
    EXPECT_EQ(bufor.Biezacy().JM().c_str(), bufor.Blok()->front().JM().c_str());
    EXPECT_EQ(bufor.Biezacy().Asortyment().c_str(), bufor.Blok()->front().Asortyment().c_str());
  }
}

TEST_P(BuforTowarow, FlagsOffLeaveDefaultsAndTheWalkIsAscending) {
  TRapBuforTowarow pusty;
  pusty.Wykazy = wykazy.get();
  int id = 0;
  EXPECT_FALSE(pusty.Pierwszy(id));
  // With no column flags set the statement selects only the ids, and before any fill the walk has
  // no first record.
  EXPECT_EQ(pusty.UtworzSQLTowarow(), "select T.TowId as TowId from Towar T");
  pusty.KopiujTowaryZBazy(nullptr);
  ASSERT_TRUE(pusty.Pierwszy(id));
  EXPECT_EQ(id, 10);
  EXPECT_EQ(pusty.GetNazwa(), "");
  // A field whose flag is off keeps its default: empty name, rate -1.
  EXPECT_EQ(pusty.GetStawka(), -1);
  ASSERT_TRUE(pusty.Nastepny(id));
  EXPECT_EQ(id, 11);
  ASSERT_TRUE(pusty.Nastepny(id));
  EXPECT_EQ(id, 12);
  EXPECT_FALSE(pusty.Nastepny(id));
}

TEST_P(BuforTowarow, IdListInTheStatementOnlyBelow255) {
  TMacSetOfIntegers filtr;
  for (int i = 0; i < 254; ++i) filtr.Add(1000 + i);
  // With 255 ids the statement has no where clause and the ids are matched row by row; only 11
  // exists, so one record is kept.
  filtr.Add(11);  // 255 ids: no where clause, filtered row by row
  TRapBuforTowarow b;
  b.Wykazy = wykazy.get();
  b.FiltrTowarow = &filtr;
  EXPECT_EQ(b.UtworzSQLTowarow().Pos("where"), 0);
  b.KopiujTowaryZBazy(nullptr);
  ASSERT_EQ(b.GetLiczbaRekordow(), 1);
  filtr.Remove(1000);  // 254 ids: listed in the statement
  // At 254 ids the list goes into the statement, starting with 1001 now that 1000 is removed.
  EXPECT_NE(b.UtworzSQLTowarow().Pos(" where T.TowId in (1001,"), 0);
  b.KopiujTowaryZBazy(nullptr);
  EXPECT_EQ(b.GetLiczbaRekordow(), 1);
  b.KopiujTowaryZBufora(nullptr);
  EXPECT_EQ(b.GetLiczbaRekordow(), 1);
  filtr.Clear();  // empty set: all goods
  b.KopiujTowaryZBufora(nullptr);
  EXPECT_EQ(b.GetLiczbaRekordow(), 3);
}

TEST_P(BuforTowarow, AbortAsksTheSinkAndUnlocksTheSharedBuffer) {
  LicznikPostepu sink;
  sink.przerwijPo = 0;
  bufor.OdbiorcaPostepu = &sink;
  // With przerwijPo 0 the first question already aborts, so the copy throws EAbort after exactly
  // one question.
  EXPECT_THROW(bufor.KopiujTowaryZBufora(nullptr), EAbort);
  EXPECT_EQ(sink.pytania, 1);
  // the shared buffer is free again: another thread can lock it
  bool zablokowal = false;
  // A lock taken on another thread succeeds only if the aborted copy released the shared buffer.
  std::thread t([&] {
    int id;
    zablokowal = wykazy->GetBuforTowarow()->ZablokujNaKolejnymTowarze(0, id);
    wykazy->GetBuforTowarow()->Odblokuj();
  });
  t.join();
  EXPECT_TRUE(zablokowal);
}

TEST_P(BuforTowarow, MissingIdRaises1016AndTheReadersHandleEmptyBuffers) {
  bufor.KopiujTowaryZBufora(nullptr);
  try {
    bufor.UstawNaTowarze(99);
    FAIL() << "no exception";
  } catch (const EORXDBError& e) {
    EXPECT_EQ(e.GetCode(), 1016);
    EXPECT_EQ(e.Message, "Brak towaru o identyfikatorze 99 w buforze towarów raportu");
  }
  // Without a buffer the integer reader gives -1; an empty buffer gives the text -1 and the number
  // -1.0.
  EXPECT_EQ(PobierzPoleTowaruRapInt(nullptr, 5, ktrAsId), -1);
  TRapBuforTowarow pusty;
  EXPECT_EQ(PobierzPoleTowaruRapTekst(&pusty, 5, ktrNazwa), "-1");
  EXPECT_EQ(PobierzPoleTowaruRapDouble(&pusty, 5, ktrCenaEw), -1.0);
  EXPECT_EQ(PobierzPoleTowaruRapInt(&bufor, 10, ktrAsId), 3);
  // A field read through a reader of the wrong kind, or an unknown field code, gives -1 or an
  // empty text instead of a value.
  EXPECT_EQ(PobierzPoleTowaruRapInt(&bufor, 10, ktrIlosc), -1);
  EXPECT_EQ(PobierzPoleTowaruRapTekst(&bufor, 10, ktrCenaEw), "");
  EXPECT_EQ(PobierzPoleTowaruRapTekst(&bufor, 10, 25), "");
  EXPECT_EQ(PobierzPoleTowaruRapTekst(&bufor, 10, ktrNazwaProducenta), "Producent Sp. z o.o.");
  EXPECT_DOUBLE_EQ(PobierzPoleTowaruRapDouble(&bufor, 10, ktrCenaEw), 0);
  // A missing id still throws through the readers and through a lock on the shared buffer.
  EXPECT_THROW(PobierzPoleTowaruRapInt(&bufor, 99, ktrAsId), EORXDBError);
  EXPECT_THROW(wykazy->GetBuforTowarow()->ZablokujNaTowarze(99), EORXDBError);
}

KV_INSTANTIATE_BOTH_ENGINES(BuforTowarow);

TEST(BuforTowarow, AbortQuestionEvery500CreatedRecords) {
  // 1200 goods on SQLite: asked before the 1st, 501st and 1001st record.
  kvtest::TestDatabase tdb(kvtest::Engine::SQLite);
  // A recursive statement inserts 1200 goods numbered 1 to 1200; the first one's rate is then
  // stored as a fraction.
  tdb.Exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 1200) "
           "insert into Towar (TowId, Nazwa, Stawka) select i, 'T' || i, 2290 from n");
  tdb.Exec("update Towar set Stawka = 22.9 where TowId = 1");
  TDmORXWDWykazy w(nullptr, nullptr, tdb.Db(), nullptr);
  w.WczytajWszystkieTowaryDoBufora(false, 0);
  LicznikPostepu sink;
  TRapBuforTowarow b;
  b.Wykazy = &w;
  b.OdbiorcaPostepu = &sink;
  b.Kolumny[kbStawka] = true;
  b.KopiujTowaryZBufora(nullptr);
  // Three questions for 1200 records: before the 1st, the 501st and the 1001st.
  EXPECT_EQ(sink.pytania, 3);
  b.UstawNaTowarze(1);
  EXPECT_EQ(b.GetStawka(), 22);  // a stored fraction is cut off
  sink.pytania = 0;
  b.KopiujTowaryZBazy(nullptr);
  EXPECT_EQ(sink.pytania, 3);
  b.UstawNaTowarze(1);
  EXPECT_EQ(b.GetStawka(), 22);
}

TEST(BuforTowarow, NoveltyDays) {
  TDateTime od = EncodeDate(2024, 3, 1);
  // The window includes its start day and lasts the given number of days, so from the 1st with 10
  // days it covers the 1st to the 10th; zero days is never new.
  EXPECT_TRUE(CzyNowoscTowaru(od, 10, EncodeDate(2024, 3, 1)));
  EXPECT_TRUE(CzyNowoscTowaru(od, 10, EncodeDate(2024, 3, 10)));
  EXPECT_FALSE(CzyNowoscTowaru(od, 10, EncodeDate(2024, 3, 11)));
  EXPECT_FALSE(CzyNowoscTowaru(od, 10, EncodeDate(2024, 2, 28)));
  EXPECT_FALSE(CzyNowoscTowaru(od, 0, od));
}

}  // namespace

TEST(BuforTowarow, AFieldLookedUpOnceReadsEachLockedItem) {
  kvtest::TestDatabase tdb(kvtest::Engine::SQLite);
  tdb.Exec("insert into Towar (TowId, Nazwa, Stawka) values (1, 'Pierwszy', 800), (2, 'Drugi', 2300)");
  TDmORXWDWykazy w(nullptr, nullptr, tdb.Db(), nullptr);
  w.WczytajWszystkieTowaryDoBufora(false, 0);
  TORXBuforTowarow* b = w.GetBuforTowarow();
  // Field names are found regardless of case, and FindField returns the same field object, or null
  // when there is none.
  TORXPoleBufora* nazwa = b->FieldByName("nazwa");
  TORXPoleBufora* stawka = b->FieldByName("STAWKA");
  EXPECT_EQ(b->FindField("Nazwa"), nazwa);
  EXPECT_EQ(b->FindField("Brak"), nullptr);
  // A field read with no goods item locked throws.
  EXPECT_THROW(nazwa->GetAsString(), Exception);  // no item locked
  const struct { int towId; const char* nazwa; int stawka; } oczekiwane[] = {{1, "Pierwszy", 800}, {2, "Drugi", 2300}};
  int id = 0;
  // Each position is locked in turn until the lock fails, and each lock must be released before
  // the next.
  for (int poz = 0; b->ZablokujNaKolejnymTowarze(poz, id); ++poz) {
    EXPECT_EQ(id, oczekiwane[poz].towId);
    EXPECT_EQ(nazwa->GetAsString(), oczekiwane[poz].nazwa);
    EXPECT_EQ(stawka->GetAsInteger(), oczekiwane[poz].stawka);
    b->Odblokuj();
  }
  b->ZablokujNaTowarze(1);
  EXPECT_EQ(nazwa->GetAsString(), "Pierwszy");
  b->Odblokuj();
}

// A goods record of the given id and name, for the buffer to own.
RapTowarRec* RekordTowaru(int id, const char* nazwa) {
  // The record is handed to Dodaj, which keeps it.
  auto* r = new RapTowarRec;
  r->TowId = id;
  r->Wlasne.Ustaw(TTekstyWlasneTowaru::Nazwa, nazwa);
  return r;
}

TEST(BuforTowarow, RecordsAddedInAnyOrderStayInIdOrder) {
  TRapBuforTowarow b;
  b.Dodaj(RekordTowaru(5, "pięć"));
  b.Dodaj(RekordTowaru(1, "jeden"));
  b.Dodaj(RekordTowaru(3, "trzy"));
  // A null record adds nothing: the count stays 3.
  b.Dodaj(nullptr);
  ASSERT_EQ(b.GetLiczbaRekordow(), 3);

  // A walk goes on from the record it would give next: it visits a record added after that one,
  // not one added before it.
  std::vector<int> odwiedzone;
  int id = 0;
  ASSERT_TRUE(b.Pierwszy(id));
  odwiedzone.push_back(id);
  ASSERT_TRUE(b.Nastepny(id));
  odwiedzone.push_back(id);  // 3
  b.Dodaj(RekordTowaru(2, "dwa"));
  b.Dodaj(RekordTowaru(4, "cztery"));
  b.Dodaj(RekordTowaru(7, "siedem"));
  EXPECT_EQ(b.GetNazwa(), "trzy");  // the current record stays current
  while (b.Nastepny(id)) odwiedzone.push_back(id);
  // Records 2 and 4 were added before the walk's position, 3, and are skipped; 7 comes after it
  // and is visited.
  EXPECT_EQ(odwiedzone, (std::vector<int>{1, 3, 5, 7}));
  b.Dodaj(RekordTowaru(9, "dziewięć"));  // after the walk's end: still at the end
  EXPECT_FALSE(b.Nastepny(id));

  ASSERT_TRUE(b.UstawNaTowarze(4));
  b.Dodaj(RekordTowaru(0, "zero"));
  EXPECT_EQ(b.GetNazwa(), "cztery");
  // Adding a record with the current record's id replaces it, so Biezacy throws until a goods item
  // is set again.
  b.Dodaj(RekordTowaru(4, "nowe cztery"));  // replacing the current record leaves none current
  EXPECT_THROW(b.Biezacy(), EORXExceptionBase);
  b.UstawNaTowarze(4);
  EXPECT_EQ(b.GetNazwa(), "nowe cztery");

  odwiedzone.clear();
  for (bool jest = b.Pierwszy(id); jest; jest = b.Nastepny(id)) odwiedzone.push_back(id);
  EXPECT_EQ(odwiedzone, (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 9}));
  b.Czysc();
  EXPECT_EQ(b.GetLiczbaRekordow(), 0);
  EXPECT_FALSE(b.Pierwszy(id));
  // After Czysc an id that was there before is missing and throws.
  EXPECT_THROW(b.UstawNaTowarze(4), EORXDBError);
}

// Rows point into a block of the records they hold: while it is held, changes and refills of
// the buffer go to a block of its own and the held records stay where and as they were.
TEST(BuforTowarow, AHeldBlockStaysAsItWasWhileTheBufferChanges) {
  TRapBuforTowarow b;
  b.Dodaj(RekordTowaru(1, "jeden"));
  b.Dodaj(RekordTowaru(2, "dwa"));
  b.UstawNaTowarze(2);
  const RapTowarRec* dwa = &b.Biezacy();
  // Holding the block keeps its records alive and in place while the buffer moves on to a new
  // block.
  TRapBuforTowarow::TBlok blok = b.Blok();
  b.Dodaj(RekordTowaru(0, "zero"));      // before it: the records would move up
  b.Dodaj(RekordTowaru(2, "nowe dwa"));  // the record itself replaced
  EXPECT_EQ(dwa->Nazwa(), "dwa");
  EXPECT_EQ(dwa, &(*blok)[1]);
  ASSERT_EQ(blok->size(), 2u);
  EXPECT_EQ(b.GetLiczbaRekordow(), 3);
  b.UstawNaTowarze(2);
  EXPECT_EQ(b.GetNazwa(), "nowe dwa");

  TRapBuforTowarow::TBlok drugi = b.Blok();
  b.Czysc();
  EXPECT_EQ(b.GetLiczbaRekordow(), 0);
  // The held second block keeps its three records after the buffer is cleared.
  EXPECT_EQ(drugi->size(), 3u);
  EXPECT_EQ(dwa->Nazwa(), "dwa");

  // Held by nobody else, the block is the buffer's to change in place.
  blok.reset();
  drugi.reset();
  b.Dodaj(RekordTowaru(5, "pięć"));
  const auto* wlasny = b.Blok().get();
  b.Dodaj(RekordTowaru(4, "cztery"));
  // Once no one else holds the block, a second insertion changes it in place and the block stays
  // the same object.
  EXPECT_EQ(b.Blok().get(), wlasny);
}
