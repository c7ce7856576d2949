// The turnover report's dictionaries through the shared report buffers: filters, pseudo
// entries, producer names of the summary and a failed load ending the run.
#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/turnover/core/RapObrMag.h"
#include "tests/support/TestDatabase.h"

namespace {

// Each test runs on both engines with its own EngineTest database. Asort and Artykul rows go in
// with the higher key first, so the first-record checks show the buffers are not in insertion
// order. Kontrahent 10 is the only Producent, and the two Kasa rows differ in Rodzaj.
class SlownikiRaportu : public kvtest::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    Exec("insert into Asort (AsId, Nazwa) values (2, 'B'), (1, 'A')");
    Exec("insert into Artykul (ArtId, ArtNazwa) values (8, 'Mleko'), (3, 'Chleb')");
    Exec("insert into Kategoria (KatId, Nazwa) values (1, 'K1'), (2, 'K2'), (3, 'K3')");
    Exec("insert into Kontrahent (KontrId, Nazwa, Producent, Dostawca) values (10, 'Prod', 1, 0), (11, 'Dost', 0, 1)");
    Exec("insert into Kasa (KasaId, Nazwa, Rodzaj) values (1, 'K1', 1), (2, 'K2', 2)");
    Exec("insert into Magazyn (MagId, Nazwa) values (1, 'M1'), (2, 'M2')");
  }
};

}  // namespace

// For kind 3, the Kategoria and Magazyn sets limit those buffers to id 2, and the category buffer
// then gains a pseudo entry. Articles get every row plus an ArtId 0 pseudo entry at the end,
// producers get only the Producent row, and contractors and tills are all loaded.
TEST_P(SlownikiRaportu, LoadsFiltersAndAppendsPseudoEntries) {
  TDmORXWDWykazy wykazy(nullptr, nullptr, Db());
  TRapObrMag rap(&wykazy);
  rap.RodzajRaportu = 3;
  rap.Kategoria.Add(2);
  rap.Magazyn.Add(2);
  rap.WczytajSlowniki(nullptr, false);
  ASSERT_EQ(rap.BufAsortymentow.GetIlosc(), 2);
  EXPECT_EQ(rap.BufAsortymentow.Rek(0)->AsId, 1);
  ASSERT_EQ(rap.BufArtykulow.GetIlosc(), 3);
  EXPECT_EQ(rap.BufArtykulow.Rek(0)->ArtId, 3);
  EXPECT_EQ(rap.BufArtykulow.Rek(2)->ArtId, 0);
  EXPECT_EQ(rap.BufArtykulow.Rek(2)->ArtNazwa, "<ARTYKUŁ NIEOKREŚLONY>");
  ASSERT_EQ(rap.BufKategorii.GetIlosc(), 2);
  EXPECT_EQ(rap.BufKategorii.Rek(0)->KatId, 2);
  EXPECT_EQ(rap.BufKategorii.Rek(1)->Nazwa, "<KATEGORIA NIEOKREŚLONA>");
  ASSERT_EQ(rap.BufProducentow.GetIlosc(), 1);
  EXPECT_EQ(rap.BufProducentow.Rek(0)->KontrId, 10);
  EXPECT_EQ(rap.BufKontrahentow.GetIlosc(), 2);
  EXPECT_EQ(rap.BufKas.GetIlosc(), 2);
  ASSERT_EQ(rap.BufMagazynow.GetIlosc(), 1);
  EXPECT_EQ(rap.BufMagazynow.Rek(0)->MagId, 2);
}

// Kind 4 with Wybor 16 keeps only the till whose Rodzaj is 1, out of the two.
TEST_P(SlownikiRaportu, TillGroupingLoadsFiscalTillsOnly) {
  TDmORXWDWykazy wykazy(nullptr, nullptr, Db());
  TRapObrMag rap(&wykazy);
  rap.RodzajRaportu = 4;
  rap.Wybor = 16;
  rap.WczytajSlowniki(nullptr, false);
  ASSERT_EQ(rap.BufKas.GetIlosc(), 1);
  EXPECT_EQ(rap.BufKas.Rek(0)->KasaId, 1);
}

// Dropping Kasa makes the till load fail, and WczytajSlowniki throws EAbort with that message. The
// FAIL line catches a call that returns normally instead.
TEST_P(SlownikiRaportu, FailedLoadEndsWithItsSilentAbort) {
  Exec("drop table Kasa");
  TDmORXWDWykazy wykazy(nullptr, nullptr, Db());
  TRapObrMag rap(&wykazy);
  rap.RodzajRaportu = 3;
  try {
    rap.WczytajSlowniki(nullptr, false);
    FAIL() << "no abort";
  } catch (const EAbort& e) {
    EXPECT_EQ(e.Message, "Błąd wczytania kas");
  }
  EXPECT_EQ(rap.BufMagazynow.GetIlosc(), 0);  // the steps after it did not run
}

KV_INSTANTIATE_BOTH_ENGINES(SlownikiRaportu);
