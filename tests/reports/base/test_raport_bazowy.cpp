// The report base: construction and destruction, the loading thread over a second connection,
// progress and abort routing, auxiliary objects and configuration.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestowyRaport.h"
#include "platform/suite/ORXPlatnosciKasowe.h"
#include "platform/brk/MConfig.h"
#include "platform/brk/MThread.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXProgress.h"
#include "platform/vcl/RunMode.h"
#include "reports/base/FiltrWyroznienRec.h"
#include "platform/print/MPrintBand.h"
#include "reports/base/RapDescRec.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/support/RapListaBO.h"
#include "tests/support/TestDatabase.h"

namespace {

// Progress receiver that records every text and progress value with a prefix naming its slot
// ("1:", "2:", "3:", "p:"). Tests can then compare the whole sequence at once. The mutex exists
// because the report's worker thread writes here while the test thread reads.
class Sink : public IRapPostep {
public:
  void UstawTekst1(const AnsiString& t) override { Zapisz("1:" + t); }
  void UstawTekst2(const AnsiString& t) override { Zapisz("2:" + t); }
  void UstawTekst3(const AnsiString& t) override { Zapisz("3:" + t); }
  void UstawProgress(int p) override { Zapisz("p:" + AnsiString(p)); }
  // Reads the atomic flag, so the test thread can set Przerwij before or during the run and the
  // worker sees it without a lock.
  bool CzyPrzerwac() override { return Przerwij.load(); }
  // Returns a copy taken under the lock, so the caller can compare or iterate it while the worker
  // may still be appending.
  std::vector<AnsiString> Teksty() {
    std::lock_guard<std::mutex> l(m);
    return teksty;
  }
  // Set by the test; once true, every later abort question from the report answers yes.
  std::atomic<bool> Przerwij{false};

private:
  // Shared by all four progress overrides, so entries keep the order in which the report sent
  // them.
  void Zapisz(const AnsiString& t) {
    std::lock_guard<std::mutex> l(m);
    teksty.push_back(t);
  }
  std::mutex m;
  std::vector<AnsiString> teksty;
};

// Runs once per database engine through KV_INSTANTIATE_BOTH_ENGINES. Each test starts with three
// goods and a lists module whose configuration has already been read.
class RaportBazowy : public kvtest::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Three goods: the row counts of 3 and the three "2:Towar n" progress texts below come from
    // these rows.
    Exec("insert into Towar (TowId, Nazwa) values (1, 'Chleb'), (2, 'Mleko'), (3, 'Masło')");
    // The fixture owns this module. Reports built on it in the tests use it as their main module,
    // and nothing here frees it through the report.
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db(), nullptr);
    wykazy->WczytajKonfiguracje();
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

// UtworzWlasneWykazy builds a private lists module over a second connection. The report's loading
// body then runs on its worker thread against that connection, leaving the main one alone.
TEST_P(RaportBazowy, LoadsOnItsThreadOverASecondConnection) {
  TDmORXWDWykazy* wlasne = TOrxRapBase::UtworzWlasneWykazy(wykazy.get());
  ASSERT_TRUE(wlasne->Prywatny);
  EXPECT_NE(wlasne->GetBazaDanych(), Db());
  // The second connection's program number is derived from the main connection's.
  // SecondConnectionProgramNumberFollowsTheMainOne checks the same rule from a different main
  // connection.
  EXPECT_EQ(wlasne->GetBazaDanych()->GetNumerProgramu(), 37);
  Sink sink;
  auto raport = std::make_unique<TestowyRaport>(wlasne);
  // Once DmWykazyGlowne is set, GetDmWykazyBiezace answers with the main module and not with the
  // private module the report was built on.
  raport->DmWykazyGlowne = wykazy.get();
  EXPECT_EQ(raport->GetDmWykazyBiezace(), wykazy.get());
  // Only a sink is given. The schedule configuration and the other argument stay null, so progress
  // goes to the sink alone.
  raport->UstawHarmonogram(nullptr, nullptr, &sink);
  ASSERT_TRUE(raport->UruchomWatek());
  // Blocks until the body ends, so every check that follows reads state the worker has already
  // written.
  raport->Watek->WaitFor();
  // ZglosBladWatku rethrows a failure stored by the body. After a clean run it returns quietly, in
  // contrast to the EAbort in the abort test.
  raport->ZglosBladWatku();  // no error
  // A body that succeeds clears the running flag; the abort test shows that a failed body leaves
  // it set.
  EXPECT_FALSE(raport->CzyWatekDziala());
  EXPECT_FALSE(raport->CzyWatekZajety());
  // UzytaBaza is atomic because the worker writes it; it records which connection the body
  // actually queried.
  EXPECT_EQ(raport->UzytaBaza.load(), wlasne->GetBazaDanych());
  ASSERT_EQ(raport->getRowCount(), 3);
  AnsiString t;
  raport->getCellText(t, 2, "Nazwa");
  EXPECT_EQ(t, "Masło");
  // the body filled the private module's goods buffer first, and reported to the sink only
  EXPECT_EQ(wlasne->GetBuforTowarow()->GetIlosc(), 3);
  // Expected order: the buffer-loading text, then the goods heading, then one slot-2 line per
  // good. No "p:" entries appear, so the body sent no progress values.
  std::vector<AnsiString> oczek = {"1:Wczytywanie danych do bufora towarów", "1:Wczytywanie towarów", "2:Towar 1",
                                   "2:Towar 2", "2:Towar 3"};
  EXPECT_EQ(sink.Teksty(), oczek);
  // a second start loads again; the main module and its connection stay untouched
  ASSERT_TRUE(raport->UruchomWatek());
  raport->Watek->WaitFor();
  EXPECT_EQ(raport->getRowCount(), 3);
  // Destroying the report after the second run must leave the fixture's main connection active.
  raport.reset();
  EXPECT_TRUE(Db()->GetPolaczenieAktywne());
  // A load time of zero shows that the main module's goods buffer was never filled; only the
  // private module's buffer was.
  EXPECT_EQ(wykazy->GetBuforTowarow()->GetCzasWczytania().Val, 0);
}

// The sink answers "abort" from the very first question. The body stops, the failure is stored and
// rethrown as EAbort, and no rows are loaded.
TEST_P(RaportBazowy, AbortsOnRequestAndReportsTheSilentAbort) {
  Sink sink;
  sink.Przerwij = true;
  TestowyRaport raport(wykazy.get());
  raport.UstawHarmonogram(nullptr, nullptr, &sink);
  ASSERT_TRUE(raport.UruchomWatek());
  raport.Watek->WaitFor();
  EXPECT_FALSE(raport.CzyWatekZajety());
  EXPECT_TRUE(raport.CzyWatekDziala());  // a failed body leaves it set
  EXPECT_THROW(raport.ZglosBladWatku(), EAbort);
  EXPECT_EQ(raport.getRowCount(), 0);
}

// Wstrzymaj keeps the body waiting, and CzekajNaStart returns only once the thread is inside it.
// That makes the busy check below deterministic.
TEST_P(RaportBazowy, BusyThreadRefusesARestartAndDestructionStopsIt) {
  auto raport = std::make_unique<TestowyRaport>(wykazy.get());
  raport->Wstrzymaj = true;
  ASSERT_TRUE(raport->UruchomWatek());
  raport->CzekajNaStart();
  EXPECT_TRUE(raport->CzyWatekZajety());
  // A start request while busy is refused with false; the running thread is not replaced or
  // stopped.
  EXPECT_FALSE(raport->UruchomWatek());
  EXPECT_TRUE(raport->Watek->GetAlive());  // left alone
  // destroying the report asks the body to end (its next abort question answers yes)
  std::thread zwalniacz([&] { raport->Zwolnij(); });
  zwalniacz.join();
  raport.reset();
}

// Here the main connection is opened with a different program argument, and the private
// connection's number is expected to follow it.
TEST_P(RaportBazowy, SecondConnectionProgramNumberFollowsTheMainOne) {
  auto glowna = TDb().Connect("demo", 5);
  TDmORXWDWykazy w(nullptr, nullptr, glowna.get(), nullptr);
  TDmORXWDWykazy* wlasne = TOrxRapBase::UtworzWlasneWykazy(&w);
  EXPECT_EQ(wlasne->GetBazaDanych()->GetNumerProgramu(), 39);
  TestowyRaport raport(wlasne);  // releases the private module and its connection
}

// The inner block destroys the first report before the configuration changes. The second report,
// built after the reload, then shows the new sorting setting.
TEST_P(RaportBazowy, ConstructionReadsRightsAndListSorting) {
  {
    TestowyRaport r(wykazy.get());
    EXPECT_FALSE(r.SortujListy);
    // PrawoMarzy simply mirrors whether the connection's rights set contains 256, whatever the
    // test database grants.
    EXPECT_EQ(r.PrawoMarzy, Db()->GetUprawnienia()->Contains(256));
    EXPECT_EQ(r.getMaxIdWZapytaniu(), 255);
    EXPECT_TRUE(r.PasmoWersja->GetTextCondensed());
    EXPECT_EQ(r.GetIndeksDrzewa(), nullptr);
    EXPECT_EQ(r.GetDrzewoAsortymentow(), nullptr);
  }
  // Parameter 810 is saved under "Parametry" and then reread into the module before the report is
  // built. The constructor reads SortujListy from the module, so this order matters.
  TMConfig c;
  c.SetValue("810", "1");
  Db()->ZapiszKonfiguracje(&c, "Parametry");
  wykazy->WczytajKonfiguracje();
  TestowyRaport r(wykazy.get());
  EXPECT_TRUE(r.SortujListy);
}

// The worker rereads a configuration that changed after the module last read it. It skips the
// goods buffer because that buffer is already loaded.
TEST_P(RaportBazowy, ThreadReloadsChangedConfigurationAndSkipsALoadedGoodsBuffer) {
  // Loads the three goods into the buffer and remembers the load time for comparison later.
  wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  TDateTime zaladowany = wykazy->GetBuforTowarow()->GetCzasWczytania();
  // Pins the clock to an old moment while the configuration is read. The save that follows, under
  // the real clock, is then newer than the read.
  rtl::SetClock([] { return EncodeDate(2000, 1, 1); });
  wykazy->WczytajKonfiguracje();  // read "long ago"
  rtl::SetClock(nullptr);
  TMConfig c;
  c.SetValue("810", "1");
  Db()->ZapiszKonfiguracje(&c, "Parametry");
  // The fourth good arrives after the buffer load. The buffer therefore still holds 3 while the
  // report's own query sees 4 rows.
  Exec("insert into Towar (TowId, Nazwa) values (4, 'Nowy')");
  TestowyRaport raport(wykazy.get());
  // The constructor still saw the old configuration. Only the thread's reload brings parameter 810
  // to 1.
  EXPECT_FALSE(raport.SortujListy);
  ASSERT_TRUE(raport.UruchomWatek());
  raport.Watek->WaitFor();
  EXPECT_EQ(wykazy->Parametr(810)->GetAsInteger(), 1);
  EXPECT_EQ(wykazy->GetBuforTowarow()->GetCzasWczytania().Val, zaladowany.Val);
  EXPECT_EQ(wykazy->GetBuforTowarow()->GetIlosc(), 3);
  EXPECT_EQ(raport.getRowCount(), 4);
}

// Registers every RaportBazowy test for both database engines.
KV_INSTANTIATE_BOTH_ENGINES(RaportBazowy);

// A lists module with every pointer null and no database. These tests cover only the report's
// in-memory parts.
class RaportBezBazy : public ::testing::Test {
protected:
  TDmORXWDWykazy wykazy{nullptr, nullptr, nullptr, nullptr};
};

// Each auxiliary object is created on the first getter call, and later calls return the same
// pointer.
TEST_F(RaportBezBazy, AuxiliaryObjectsAreCreatedOnceAndFreed) {
  TestowyRaport r(&wykazy);
  TORXRapListaBO* bo = r.GetRejestrBO();
  EXPECT_EQ(r.GetRejestrBO(), bo);
  Sink sink;
  TRapBuforTowarow* b = r.GetBuforTowarow();
  EXPECT_EQ(r.GetBuforTowarow(), b);
  // The goods buffer was created before any sink existed, so it has no progress receiver. A sink
  // set afterwards is not handed on to it.
  EXPECT_EQ(b->OdbiorcaPostepu, nullptr);
  r.UstawHarmonogram(nullptr, nullptr, &sink);
  EXPECT_EQ(r.GetBuforTowarow()->OdbiorcaPostepu, nullptr);  // a later sink does not reach it
  EXPECT_EQ(r.GetDmWykazyBiezace(), &wykazy);
  // Highlight filters are cached per key, so the same key returns the same record.
  FiltrWyroznienRec* f = r.getFiltrWyroznien("a");
  EXPECT_EQ(r.getFiltrWyroznien("a"), f);
}

// Marks the user as absent for the length of this test and restores it at the end.
TEST_F(RaportBezBazy, ProgressGoesToTheSinkElseTheWindowElseNowhere) {
  vcl::SetUserPresent(false);
  TestowyRaport r(&wykazy);
  // With no sink and no window, there is nothing that could ask for an abort, so the answer is
  // false.
  EXPECT_FALSE(r.CzyPrzerwac(nullptr));  // no sink, no window: cannot be stopped
  // A text sent with a null window and no sink is dropped without error.
  r.UstawTekst1(nullptr, "nigdzie");
  AnsiString widziane;
  bool przerwij = false;
  TFmORXProgress::Pokaz(
      &wykazy,
      [&](TFmORXProgress* okno) {
        r.UstawTekst2(okno, "okno");
        widziane = okno->Tekst(2);
        // The window's own abort button decides, because no sink is set yet.
        okno->Przerwij();
        przerwij = r.CzyPrzerwac(okno);
      },
      true, -1, false);
  EXPECT_EQ(widziane, "okno");
  EXPECT_TRUE(przerwij);
  Sink sink;
  // Once a sink is installed, texts go to it instead of the window. Its "no" overrides the abort
  // pressed in the window, which also never receives the text.
  r.UstawHarmonogram(nullptr, nullptr, &sink);
  TFmORXProgress::Pokaz(
      &wykazy,
      [&](TFmORXProgress* okno) {
        r.UstawTekst3(okno, "ujście");
        okno->Przerwij();
        widziane = okno->Tekst(3);
        przerwij = r.CzyPrzerwac(okno);  // the sink answers alone
      },
      true, -1, false);
  EXPECT_EQ(widziane, "");
  EXPECT_FALSE(przerwij);
  EXPECT_EQ(sink.Teksty(), std::vector<AnsiString>{"3:ujście"});
  vcl::SetUserPresent(true);
}

// UstawKonfiguracje copies the source's entries into the report's own configuration. Passing the
// report's own object is a no-op. Copying the same source again appends, so a name can stand twice
// (count 1 then 2).
TEST_F(RaportBezBazy, ConfigurationAndScheduleAnswers) {
  TestowyRaport r(&wykazy);
  TMConfig zrodlo;
  zrodlo.SetValue("A", "1");
  r.UstawKonfiguracje(&zrodlo);
  ASSERT_TRUE(r.WlasnaKonfiguracja);
  r.UstawKonfiguracje(r.Konfiguracja);  // its own: nothing
  EXPECT_EQ(r.Konfiguracja->GetCount(), 1);
  r.UstawKonfiguracje(&zrodlo);  // a name already there stands twice
  EXPECT_EQ(r.Konfiguracja->GetCount(), 2);
  // With no schedule configuration and no callback this returns null. Once OnZmianaKonfiguracji is
  // set, it returns the report's own configuration.
  EXPECT_EQ(r.GetKonfiguracjaHarmonogramu(), nullptr);  // interactive, no callback
  int zgloszenia = 0;
  r.OnZmianaKonfiguracji = [&](TMConfig* k) { zgloszenia += k == r.Konfiguracja; };
  EXPECT_EQ(r.GetKonfiguracjaHarmonogramu(), r.Konfiguracja);
  // The callback is handed the report's own configuration. The lambda counts only calls carrying
  // that object, so a count of 1 proves it.
  r.ZglosZmianeKonfiguracji(0);
  EXPECT_EQ(zgloszenia, 1);
  RapDescRec opis;
  // The known list name fills the description. Czysc then resets the caption and values to empty,
  // and the width, item index and first index to -1.
  EXPECT_TRUE(r.getListaWartosci("Lista", &opis));
  EXPECT_EQ(opis.DescCaption, "Lista testowa");
  opis.DescItemIndex = 3;
  opis.Czysc();
  EXPECT_TRUE(opis.DescCaption.IsEmpty());
  EXPECT_EQ(opis.DescValues.Count(), 0);
  EXPECT_EQ(opis.DescWidth, -1);
  EXPECT_EQ(opis.DescItemIndex, -1);
  EXPECT_EQ(opis.DescPierwszy, -1);
  // An unknown list name is answered with false.
  EXPECT_FALSE(r.getListaWartosci("Inna", &opis));
  // The chosen value is stored in WyborList under the list's name.
  r.UstawWartoscListy("Lista", "1");
  EXPECT_EQ(r.WyborList["Lista"], "1");
  EXPECT_FALSE(r.OnZapiszKolumny);
  EXPECT_FALSE(r.OnUstawKolumny);
  EXPECT_FALSE(r.OnParametryWykresu);
}

// WyliczWyroznienia replaces the map on each call: keys are output positions from 0 and values are
// row indices. With Id > 10 only rows 1 (Id 15) and 2 (Id 25) stay, giving {0:1, 1:2}. Adding "CH"
// with both conditions required leaves only Chałka, giving {0:2}.
TEST_F(RaportBezBazy, HighlightedRows) {
  TestowyRaport r(&wykazy);
  r.Wiersze = {{5, "Chleb"}, {15, "Mleko"}, {25, "Chałka"}};
  FiltrWyroznienRec* f = r.getFiltrWyroznien("k");
  std::map<int, int> w;
  r.WyliczWyroznienia(f, w);
  EXPECT_EQ(w, (std::map<int, int>{{0, 0}, {1, 1}, {2, 2}}));  // no column: every row
  f->FKolumna = 0;
  f->FKolumnyWartosci[0] = "Id";
  f->FAkcja1 = 1;  // > 10
  f->FWartosc1 = 10;
  f->FWyroznijTekst = false;
  r.WyliczWyroznienia(f, w);
  EXPECT_EQ(w, (std::map<int, int>{{0, 1}, {1, 2}}));
  f->FWyroznijTekst = true;
  f->FKolumnaTekst = 1;
  f->FKolumnyTekstu[1] = "Nazwa";
  f->FTekst = "CH";
  f->FCzyTekstLub = false;  // both conditions
  r.WyliczWyroznienia(f, w);
  EXPECT_EQ(w, (std::map<int, int>{{0, 2}}));
}


// One cell against one condition: the text condition's words in any order anywhere in the
// cell, case aside; the value condition's comparisons, "=" and "<>" within 0.0001; a condition
// answers only for its own column.
TEST_F(RaportBezBazy, HighlightRuleForOneCell) {
  // One case of the table; opis is streamed on failure so the failing case can be identified.
  struct Przypadek {
    const char* opis;
    bool tekstowy;
    const char* komorka;
    const char* kolumna;  // the column asked about; the filter's own is "Nazwa"
    const char* tekst;
    int akcja1;
    double wartosc1;
    int akcja2;
    double wartosc2;
    bool warunekLub;
    bool wynik;
  };
  // Worked cases: "1 250.50" parses as 1250.5, which is > 1000. With "> 100 and <= 200", 100 fails
  // the strict bound while 200 passes. With "< 10 or > 100", 50 fails both. A text of blanks only
  // has no words and always matches. Both actions 0 never match.
  const Przypadek przypadki[] = {
      {"two words in order", true, "Mleko UHT 2%", "Nazwa", "mleko 2%", 0, 0, 0, 0, false, true},
      {"two words reversed", true, "Mleko 2% UHT", "Nazwa", "2% mleko", 0, 0, 0, 0, false, true},
      {"a word missing", true, "Mleko UHT", "Nazwa", "mleko 2%", 0, 0, 0, 0, false, false},
      {"blanks around and between", true, "Chleb razowy", "Nazwa", "  RAZ   chl ", 0, 0, 0, 0, false, true},
      {"blanks only", true, "Chleb", "Nazwa", "   ", 0, 0, 0, 0, false, true},
      {"empty cell", true, "", "Nazwa", "chleb", 0, 0, 0, 0, false, false},
      {"Polish capitals", true, "Łosoś wędzony", "Nazwa", "ŁOSOŚ WĘDZ", 0, 0, 0, 0, false, true},
      {"text: foreign column", true, "Mleko", "Id", "mleko", 0, 0, 0, 0, false, false},
      {"= within 0.0001", false, "5.00005", "Nazwa", "", 5, 5, 0, 0, false, true},
      {"= beyond 0.0001", false, "5.0002", "Nazwa", "", 5, 5, 0, 0, false, false},
      {"<> beyond 0.0001", false, "5.0002", "Nazwa", "", 6, 5, 0, 0, false, true},
      {"<> within 0.0001", false, "4.99995", "Nazwa", "", 6, 5, 0, 0, false, false},
      {"decimal comma", false, "5,00005", "Nazwa", "", 5, 5, 0, 0, false, true},
      {"thousands blank", false, "1 250.50", "Nazwa", "", 1, 1000, 0, 0, false, true},
      {"> 100 i <= 200: 150", false, "150", "Nazwa", "", 1, 100, 4, 200, false, true},
      {"> 100 i <= 200: 100", false, "100", "Nazwa", "", 1, 100, 4, 200, false, false},
      {"> 100 i <= 200: 200", false, "200", "Nazwa", "", 1, 100, 4, 200, false, true},
      {"< 10 lub > 100: 50", false, "50", "Nazwa", "", 3, 10, 1, 100, true, false},
      {"< 10 lub > 100: 500", false, "500", "Nazwa", "", 3, 10, 1, 100, true, true},
      {"second alone", false, "7", "Nazwa", "", 0, 0, 2, 7, false, true},
      {"no comparison", false, "7", "Nazwa", "", 0, 0, 0, 0, false, false},
      {"value: foreign column", false, "7", "Id", "", 2, 0, 0, 0, false, false},
  };
  // A fresh report per case, so the cached filter "k" from the previous case cannot leak its
  // settings.
  for (const auto& p : przypadki) {
    TestowyRaport r(&wykazy);
    r.Wiersze = {{7, p.komorka}};
    FiltrWyroznienRec* f = r.getFiltrWyroznien("k");
    // Both conditions name only "Nazwa" at index 0, so asking about "Id" falls outside the
    // filter's column.
    f->FKolumnyWartosci[0] = f->FKolumnyTekstu[0] = "Nazwa";
    f->FKolumna = f->FKolumnaTekst = 0;
    f->FTekst = p.tekst;
    f->FAkcja1 = p.akcja1;
    f->FWartosc1 = p.wartosc1;
    f->FAkcja2 = p.akcja2;
    f->FWartosc2 = p.wartosc2;
    f->FCzyWarunekLub = p.warunekLub;
    // Arguments: the filter, whether the text condition is asked, row 0, and the column name asked
    // about.
    EXPECT_EQ(r.CzyWyroznic(f, p.tekstowy, 0, p.kolumna), p.wynik) << p.opis;
  }
}

}  // namespace

namespace {

// The payment forms are read on the first call and the same object serves every later one.
TEST_P(RaportBazowy, PaymentFormsAreReadOnceOnFirstUse) {
  // Two payment forms exist at the first call; the second one's short name is "P".
  Exec("insert into FormaPlatnosci (FormaId, Nazwa, Skrot, ZTerminem) values (1, 'gotówka', 'G', 0), "
       "(2, 'przelew', 'P', 1)");
  TestowyRaport raport(wykazy.get());
  TORXFormyPlatnosci* formy = raport.GetFormyPlatnosci();
  ASSERT_NE(formy, nullptr);
  EXPECT_EQ(formy->GetIlosc(), 2);
  EXPECT_EQ(formy->GetSkroty(2), "P");
  // The table is emptied after the first call. The unchanged pointer and count show the forms are
  // not read again.
  Exec("delete from FormaPlatnosci");
  EXPECT_EQ(raport.GetFormyPlatnosci(), formy);
  EXPECT_EQ(raport.GetFormyPlatnosci()->GetIlosc(), 2);  // not read again
}

}  // namespace
