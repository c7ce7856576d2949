// FIFO valuation: issues across batches, goods coming back, supplier returns, negative
// movements, dated batches, clean-up, abort and the trace file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/data/DmPomBuf.h"
#include "reports/data/ObrMagTowBuf.h"
#include "platform/suite/RapPostep.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// Sink whose every abort question answers yes. It ignores all texts and progress.
struct Stop : IRapPostep {
  void UstawTekst1(const AnsiString&) override {}
  void UstawTekst2(const AnsiString&) override {}
  void UstawTekst3(const AnsiString&) override {}
  void UstawProgress(int) override {}
  bool CzyPrzerwac() override { return true; }
};

// Plain fixture with no database. Each test gets its own temp folder named from the process id and
// test name, so runs do not share files.
class Fifo : public ::testing::Test {
protected:
  // The folder is wiped before use. KV_REG_HKLM_DIR is set to its reg subfolder before the module
  // is made, and TearDown unsets it and removes the folder again.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("kv_fifo_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "reg");
    setenv("KV_REG_HKLM_DIR", (dir / "reg").c_str(), 1);
    // The factory reads sink at the moment the module asks, so a test can swap in Stop later. No
    // wykazy is given here.
    modul = std::make_unique<TDmPomBuf>(nullptr, [this]() -> IRapPostep* { return sink; }, nullptr);
  }
  void TearDown() override {
    modul.reset();
    unsetenv("KV_REG_HKLM_DIR");
    fs::remove_all(dir);
  }

  // Batch builder. A negative pozostalo, the default -1, means "nothing used yet", so the
  // remaining quantity equals the quantity. Gross is net times 1.23. Date 10 places batches before
  // movements, which default to 20.
  static ZakupRec Partia(int dokId, int typ, double ilosc, double cena, double pozostalo = -1, double data = 10) {
    ZakupRec z;
    z.DokId = dokId;
    z.TypDok = typ;
    z.Ilosc = ilosc;
    z.IloscPozostala = pozostalo < 0 ? ilosc : pozostalo;
    z.CenaNetto = cena;
    z.CenaBrutto = cena * 1.23;
    z.WartoscNetto = ilosc * cena;
    z.WartoscBrutto = ilosc * cena * 1.23;
    z.WartoscZakNetto = ilosc * cena;
    z.Data = data;
    return z;
  }
  // Movement builder at rate 2300, dated 20 unless given, after the default batch date.
  static SprzedRec Ruch(int dokId, int typ, double ilosc, double data = 20) {
    SprzedRec s;
    s.DokId = dokId;
    s.TypDok = typ;
    s.Ilosc = ilosc;
    s.Stawka = 2300;
    s.Data = data;
    return s;
  }
  ZakupRec* Z(ObrMagTowRec& w, int i) { return static_cast<ZakupRec*>(w.Zakupy[i]); }
  SprzedRec* S(ObrMagTowRec& w, int i) { return static_cast<SprzedRec*>(w.Sprzedaze[i]); }

  fs::path dir;
  IRapPostep* sink = nullptr;
  std::unique_ptr<TDmPomBuf> modul;
};

// One batch of 10 at 2.5. Issue 4 takes 4 x 2.5 = 10. Issue 8 takes the remaining 6 x 2.5 = 15,
// and the 2 units beyond the stock are also priced at 2.5, not at CenaEw 9, giving 20.
TEST_F(Fifo, IssuesUseABatchUpAndTheRestAtTheLastPrice) {
  ObrMagTowRec w;
  w.CenaEw = 9;
  w.Zakupy.Dodaj(Partia(1, 2, 10, 2.5));
  SprzedRec s1 = Ruch(11, 2, 4), s2 = Ruch(12, 2, 8);
  AnsiString opis;
  modul->RozliczRozchodFIFO(&w, &s1, false, opis);
  EXPECT_EQ(opis, " [ E DokId: 1 Ilość: 4 Cena: 2.50 Wartość: 10.00] ");
  EXPECT_DOUBLE_EQ(s1.WartoscFIFONetto, 10.0);
  modul->RozliczRozchodFIFO(&w, &s2, false, opis);
  // opis is replaced on each call, not appended: the first issue's part is gone. The unit beyond
  // the stock is listed under DokId -3.
  EXPECT_EQ(opis, " [ F DokId: 1 Ilość: 6 Cena: 2.50 Wartość: 15.00]  [ G DokId: -3 Ilość: 2 Cena: 2.50 Wartość: 5.00] ");
  EXPECT_DOUBLE_EQ(s2.WartoscFIFONetto, 20.0);
  EXPECT_NEAR(s2.WartoscFIFOBrutto, 8 * 2.5 * 1.23, 1e-9);
  EXPECT_DOUBLE_EQ(Z(w, 0)->IloscPozostala, 0.0);
}

// With the fourth argument true, each batch an issue draws on is stored as a part in s.Partie.
TEST_F(Fifo, AnIssueAcrossSeveralReceiptsStoresItsParts) {
  ObrMagTowRec w;
  w.Zakupy.Dodaj(Partia(1, 2, 5, 2));
  w.Zakupy.Dodaj(Partia(2, 4, 5, 1));  // a supplier return is no batch for issues
  w.Zakupy.Dodaj(Partia(3, 2, 5, 3));
  SprzedRec s = Ruch(11, 2, 8);
  AnsiString opis;
  modul->RozliczRozchodFIFO(&w, &s, true, opis);
  // The type 4 batch is passed over. The issue of 8 takes 5 x 2 from document 1 and 3 x 3 from
  // document 3, giving 19. Document 3 keeps 2, and the return keeps its 5.
  EXPECT_DOUBLE_EQ(s.WartoscFIFONetto, 5 * 2 + 3 * 3);
  ASSERT_EQ(s.Partie.GetIlosc(), 2);
  ZakupRec* p0 = static_cast<ZakupRec*>(s.Partie[0]);
  ZakupRec* p1 = static_cast<ZakupRec*>(s.Partie[1]);
  EXPECT_EQ(p0->DokId, 1);
  EXPECT_DOUBLE_EQ(p0->Ilosc, 5);
  EXPECT_DOUBLE_EQ(p1->Ilosc, 3);
  EXPECT_DOUBLE_EQ(p1->WartoscNetto, 9);
  EXPECT_DOUBLE_EQ(p1->WartoscZakNetto, 9);  // the whole value block is scaled
  EXPECT_DOUBLE_EQ(Z(w, 2)->IloscPozostala, 2);
  EXPECT_DOUBLE_EQ(Z(w, 1)->IloscPozostala, 5);
}

// A batch of 10 with 5 left. Type 8 at -3 puts 3 back into it, up to 8, valued at -3 x 2.5 = -7.5.
// The description lists the quantity as 3 and the price as -2.50.
TEST_F(Fifo, GoodsComingBackRefillTheConsumedBatch) {
  ObrMagTowRec w;
  w.Zakupy.Dodaj(Partia(1, 2, 10, 2.5, 5));
  SprzedRec s = Ruch(13, 8, -3);
  AnsiString opis;
  modul->RozliczRozchodFIFO(&w, &s, true, opis);
  EXPECT_DOUBLE_EQ(Z(w, 0)->IloscPozostala, 8);
  EXPECT_DOUBLE_EQ(s.WartoscFIFONetto, -7.5);
  EXPECT_EQ(opis, " [ A DokId: 1 Ilość: 3 Cena: -2.50 Wartość: -7.50] ");
  ASSERT_EQ(s.Partie.GetIlosc(), 1);
  EXPECT_DOUBLE_EQ(static_cast<ZakupRec*>(s.Partie[0])->Ilosc, -3);
}

// The batch has 8 of 10 left. Type 35 for 5 first restores 2, up to 10. The other 3 become a new
// batch at index 0 with DokId 0, priced at the batch's 2.5 rather than CenaEw 4. Total 5 x 2.5 =
// 12.5.
TEST_F(Fifo, AReturnBeyondTheConsumptionBecomesANewBatch) {
  ObrMagTowRec w;
  w.CenaEw = 4;
  w.Zakupy.Dodaj(Partia(1, 2, 10, 2.5, 8));
  SprzedRec s = Ruch(13, 35, 5);
  AnsiString opis;
  modul->RozliczRozchodFIFO(&w, &s, false, opis);
  ASSERT_EQ(w.Zakupy.GetIlosc(), 2);
  ZakupRec* nowa = Z(w, 0);
  EXPECT_EQ(nowa->DokId, 0);
  EXPECT_DOUBLE_EQ(nowa->Ilosc, 3);
  EXPECT_DOUBLE_EQ(nowa->IloscPozostala, 3);
  EXPECT_DOUBLE_EQ(nowa->CenaNetto, 2.5);
  EXPECT_DOUBLE_EQ(nowa->WartoscNetto, 7.5);
  EXPECT_DOUBLE_EQ(Z(w, 1)->IloscPozostala, 10);  // "B": fully restored
  EXPECT_DOUBLE_EQ(s.WartoscFIFONetto, 12.5);
  EXPECT_NE(opis.Pos("[ B DokId: 1 Ilość: 2"), 0);
  EXPECT_NE(opis.Pos("[ C DokId: -1 Ilość: 3"), 0);

  // No batch at all: the whole return is a new batch at the row's book price.
  ObrMagTowRec pusty;
  pusty.CenaEw = 4;
  SprzedRec r = Ruch(14, 8, -2);
  // With no batch at all, a -2 return becomes a batch at CenaEw 4, valued at -8.
  modul->RozliczRozchodFIFO(&pusty, &r, false, opis);
  ASSERT_EQ(pusty.Zakupy.GetIlosc(), 1);
  EXPECT_DOUBLE_EQ(Z(pusty, 0)->CenaNetto, 4);
  EXPECT_DOUBLE_EQ(r.WartoscFIFONetto, -8);
}

// Runs once removing quantity and once not. The return of -3 names document 1 through
// PoprzedniDokId.
TEST_F(Fifo, SupplierReturnNetsIntoTheNamedBatch) {
  for (bool zmniejsz : {true, false}) {
    ObrMagTowRec w;
    w.Zakupy.Dodaj(Partia(1, 2, 10, 2.5));
    ZakupRec zwrot = Partia(2, 4, -3, 9);
    zwrot.PoprzedniDokId = 1;
    w.Zakupy.Dodaj(zwrot);
    modul->PowiazZwrotyFIFO(&w, false, zmniejsz);
    ASSERT_EQ(w.Zakupy.GetIlosc(), 2);
    // Either way, document 1 keeps 7 of 10. Only with zmniejsz do its Ilosc and value shrink too:
    // 7 and 7 x 2.5 = 17.5. The return is valued at the batch's 2.5, giving -7.5, not at its own
    // 9.
    EXPECT_DOUBLE_EQ(Z(w, 0)->IloscPozostala, 7);
    EXPECT_DOUBLE_EQ(Z(w, 0)->Ilosc, zmniejsz ? 7 : 10);
    EXPECT_DOUBLE_EQ(Z(w, 0)->WartoscNetto, zmniejsz ? 17.5 : 25);
    EXPECT_DOUBLE_EQ(Z(w, 1)->WartoscNetto, -7.5);
    EXPECT_DOUBLE_EQ(Z(w, 1)->Ilosc, 0);  // fully netted
    modul->PowiazZwrotyFIFO(&w, true, zmniejsz);
  }
  // Without a previous document: the older batches, newest first; removed when asked.
  ObrMagTowRec w;
  w.Zakupy.Dodaj(Partia(1, 2, 2, 1));
  w.Zakupy.Dodaj(Partia(2, 2, 2, 3));
  // Type 27 for -3 has no previous document. It takes all 2 from document 2 first, then 1 from
  // document 1, which leaves 1 unit worth 1. With removal requested, the return row itself is
  // dropped, so two rows remain.
  w.Zakupy.Dodaj(Partia(3, 27, -3, 0));
  modul->PowiazZwrotyFIFO(&w, true, true);
  ASSERT_EQ(w.Zakupy.GetIlosc(), 2);
  EXPECT_DOUBLE_EQ(Z(w, 1)->Ilosc, 0);
  EXPECT_DOUBLE_EQ(Z(w, 0)->Ilosc, 1);
  EXPECT_DOUBLE_EQ(Z(w, 0)->WartoscNetto, 1);
}

TEST_F(Fifo, SettledType7IsAnIssueAndNegativeMovementsTakeTheOldestPrice) {
  ObrMagTowRec w;
  w.Zakupy.Dodaj(Partia(1, 7, 5, 1));  // skipped
  w.Zakupy.Dodaj(Partia(2, 2, 10, 2.5));
  // With CzyRozliczony set, type 7 counts as an issue. 2 units from document 2 at 2.5 give 5,
  // leaving 8.
  SprzedRec s = Ruch(11, 7, 2);
  s.CzyRozliczony = true;
  AnsiString opis;
  modul->RozliczRozchodFIFO(&w, &s, false, opis);
  EXPECT_DOUBLE_EQ(s.WartoscFIFONetto, 5);
  EXPECT_DOUBLE_EQ(Z(w, 1)->IloscPozostala, 8);

  // A settled negative movement takes the price of the oldest usable batch, document 2 at 2.5. It
  // overwrites 99 with -5 and changes no batch.
  SprzedRec d = Ruch(12, 7, -2);
  d.CzyRozliczony = true;
  d.WartoscFIFONetto = 99;  // set, not added
  modul->RozliczRozchodFIFO(&w, &d, false, opis);
  EXPECT_DOUBLE_EQ(d.WartoscFIFONetto, -5);
  EXPECT_EQ(opis, " [ D DokId: 2 Ilość: -2 Cena: 2.50 Wartość: -5.00] ");
  EXPECT_DOUBLE_EQ(Z(w, 1)->IloscPozostala, 8);  // no batch changes

  // Type 100 is not valued here: its preset 7 survives and opis comes back empty.
  SprzedRec sto = Ruch(13, 100, 4);
  sto.WartoscFIFONetto = 7;
  modul->RozliczRozchodFIFO(&w, &sto, false, opis);
  EXPECT_DOUBLE_EQ(sto.WartoscFIFONetto, 7);
  EXPECT_EQ(opis, "");
}

// A batch of 1 at 2 is dated 10. A stocktaking batch, type 14, holds 10 units worth 30 and is
// dated 30.
TEST_F(Fifo, AnIssueBeforeALaterStocktakingBatchKeepsThePreviousPrice) {
  ObrMagTowRec w;
  w.Zakupy.Dodaj(Partia(1, 2, 1, 2, -1, 10));
  ZakupRec rem = Partia(2, 14, 10, 0, -1, 30);
  rem.WartoscNetto = 30;
  w.Zakupy.Dodaj(rem);
  SprzedRec s = Ruch(11, 2, 5, 20);
  AnsiString opis;
  modul->RozliczRozchodFIFO(&w, &s, false, opis);
  // The issue is dated 20, before the stocktaking batch. It takes the 1 unit at 2 and prices the
  // other 4 at that same 2, giving 10.
  EXPECT_DOUBLE_EQ(s.WartoscFIFONetto, 1 * 2 + 4 * 2);
  SprzedRec pozniej = Ruch(12, 2, 1, 40);
  modul->RozliczRozchodFIFO(&w, &pozniej, false, opis);
  // The stocktaking batch's unit value is 30 / 10 = 3.
  EXPECT_DOUBLE_EQ(pozniej.WartoscFIFONetto, 3);  // on or after its date: its unit value
}

// Batch 1 holds 10 at 2.5, a helper batch holds 3 at 1, and a return of -1 is tied to batch 1.
// There is a real sale of 12 and a helper sale. kopia is taken before valuing, so it still holds
// the unvalued rows.
TEST_F(Fifo, WholeValuationCleansUpHelpersAndStopsOnAbort) {
  ObrMagTowBuf towary;
  ObrMagTowRec w;
  w.TowId = 15;
  w.Zakupy.Dodaj(Partia(1, 2, 10, 2.5));
  ZakupRec pom = Partia(2, 2, 3, 1);
  pom.Pomocniczy = true;
  w.Zakupy.Dodaj(pom);
  ZakupRec zwrot = Partia(3, 4, -1, 2.5);
  zwrot.PoprzedniDokId = 1;
  w.Zakupy.Dodaj(zwrot);
  w.Sprzedaze.Dodaj(Ruch(11, 2, 12));
  SprzedRec sp = Ruch(12, 2, 1);
  sp.Pomocniczy = true;
  w.Sprzedaze.Dodaj(sp);
  towary.Dodaj(w);
  ObrMagTowBuf kopia;
  kopia = towary;

  EXPECT_TRUE(modul->WyliczFIFO(&towary, nullptr, false, false, true, true));
  ObrMagTowRec* r = static_cast<ObrMagTowRec*>(towary[0]);
  ASSERT_EQ(r->Sprzedaze.GetIlosc(), 1);
  // The return cuts batch 1 to 9. The sale of 12 then takes 9 x 2.5 and 3 x 1 from the helper
  // batch: 25.5. The helper sale is gone afterwards.
  EXPECT_DOUBLE_EQ(S(*r, 0)->WartoscFIFONetto, 9 * 2.5 + 3 * 1);
  ASSERT_EQ(r->Zakupy.GetIlosc(), 1);  // return removed, used-up helper batch removed

  Stop stop;
  sink = &stop;
  // Stop answers every abort question with yes. The run throws, but the row was already valued, as
  // the next check shows.
  EXPECT_THROW(modul->WyliczFIFO(&kopia, nullptr, true, false, true, true), EAbort);
  r = static_cast<ObrMagTowRec*>(kopia[0]);
  EXPECT_DOUBLE_EQ(S(*r, 0)->WartoscFIFONetto, 9 * 2.5 + 3 * 1);  // valued before the question
  sink = nullptr;
}

// The database is opened as "Baza Łódź-1" on a SQLite file in the test folder. GetLogFIFO reads
// LogFIFO from the RaportyDebug subkey BazaLodz1.
TEST_F(Fifo, TraceFileOnlyWhenTheRegistryNamesAFolder) {
  TORXBazaDanych baza;
  baza.PolaczZAdresem(TORXBazaDanych::silnikSQLite, (dir / "b.db").c_str(), "", "Baza Łódź-1");
  TDmORXWDWykazy wykazy(nullptr, 0, &baza, 0);
  TDmPomBuf m(nullptr, nullptr, &wykazy);
  ObrMagTowBuf towary;
  ObrMagTowRec w;
  w.TowId = 15;
  w.Zakupy.Dodaj(Partia(1, 2, 10, 2.5));
  w.Sprzedaze.Dodaj(Ruch(11, 2, 4, 46000));
  towary.Dodaj(w);

  EXPECT_EQ(m.GetLogFIFO(), "");
  fs::create_directories(dir / "slad");
  m.WyliczFIFO(&towary, nullptr, true, false, true, true);
  // With no registry value, no trace file is written, even though the folder exists.
  EXPECT_FALSE(fs::exists(dir / "slad" / "fifo_15.txt"));

  {
    // The key is written and closed at the end of this block, before GetLogFIFO reads it.
    std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(true));
    ASSERT_TRUE(reg->OpenKey(AnsiString(kGalazORXWin) + "\\RaportyDebug\\BazaLodz1", true));
    reg->WriteString("LogFIFO", (dir / "slad").c_str());
  }
  // The folder name comes back with a trailing "/" added.
  EXPECT_EQ(m.GetLogFIFO(), AnsiString((dir / "slad").c_str()) + "/");
  towary.Dodaj(w);  // a fresh copy of the row: valued again
  towary.Usun(0);
  m.WyliczFIFO(&towary, nullptr, true, false, true, true);
  std::string tekst = kvtest::ReadAll((dir / "slad" / "fifo_15.txt").string());
  // One line per valued movement, named after TowId 15. The quantity has three decimals, the value
  // two, the issue's own description follows, and the line ends in \r\n.
  EXPECT_EQ(tekst,
            "2025-12-09; DokId: 11; Ilość: 4.000; Wartość: 10.00 Rozliczenie:  [ E DokId: 1 Ilość: 4 Cena: 2.50 "
            "Wartość: 10.00] \r\n");
  EXPECT_EQ(m.OpisPartiiFIFO("E", 1, 0, 5), "");
}

}  // namespace
