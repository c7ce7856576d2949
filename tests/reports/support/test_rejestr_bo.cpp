// Registers of opening balances and stocktakings, and the report date check, on both engines.
#include <gtest/gtest.h>

#include <memory>

#include "platform/brk/MConfig.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/WarunekDatyBO.h"
#include "tests/support/TestDatabase.h"

namespace {

// Builds a date with EncodeDate, so the register's answers can be compared through .Val.
TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }

class RejestrBO : public kvtest::EngineTest {
protected:
  // Three warehouses; BO documents are type 14 and stocktakings type 16; document 4 is inactive
  // and lies after every active BO, so it must be skipped.
  void SetUp() override {
    EngineTest::SetUp();
    for (int m : {1, 2, 3}) Exec("insert into Magazyn (MagId, Nazwa) values (" + std::to_string(m) + ", 'M')");
    // BO: warehouse 1 twice, warehouse 2 once on the same day as 1's latest, 3 none; one inactive.
    Bo(1, 14, "2024-01-10", 5, "BO/1/a", 1);
    Bo(2, 14, "2024-06-01", 3, "BO/1/b", 1);
    Bo(3, 14, "2024-06-01", 1, "BO/2/a", 2);
    Bo(4, 14, "2024-09-01", 1, "BO/X", 1, 0);
    // stocktakings
    Bo(10, 16, "2024-03-01", 2, "R/1", 1, 1, 1);
    Bo(11, 16, "2024-07-01", 2, "R/2", 1, 1, 0);
    // Only stocktaking 11 holds goods item 77; stocktaking 10 has Opcja2 = 1 instead.
    Exec("insert into PozDok (DokId, Kolejnosc, TowId) values (11, 1, 77)");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db(), nullptr);
  }
  // Inserts one Dok row; a document is active with Opcja2 = 0 unless the last two arguments say
  // otherwise. The values are spliced straight into the SQL text.
  void Bo(int id, int typ, const char* data, int kol, const char* nr, int mag, int aktywny = 1, int opcja2 = 0) {
    Exec("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, Opcja2) values (" +
         std::to_string(id) + ", " + std::to_string(typ) + ", '" + data + "', " + std::to_string(kol) + ", '" + nr +
         "', " + std::to_string(aktywny) + ", " + std::to_string(mag) + ", " + std::to_string(opcja2) + ")");
  }
  // Writes parameter 768 to the Parametry group and reloads the configuration, so registers
  // created afterwards see the new value, e.g. RaportOdWczesniejszegoBO becomes true once it is
  // set to 1.
  void UstawOpcje(int wartosc) {
    TMConfig c;
    c.SetValue("768", AnsiString(wartosc));
    Db()->ZapiszKonfiguracje(&c, "Parametry");
    wykazy->WczytajKonfiguracje();
  }
  // Builds a list that uses parameter 768, creates its default register and loads it for every
  // warehouse (null set) with an empty date and -1.
  std::unique_ptr<TORXRapListaBO> Lista(bool tylkoBO = true) {
    auto l = std::make_unique<TORXRapListaBO>(wykazy.get());
    l->UzyjParametru768 = true;
    l->UtworzDomyslny();
    l->GetDomyslny()->WczytajBezPostepu(nullptr, tylkoBO, TDateTime(), -1, false);
    return l;
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

TEST_P(RejestrBO, LoadsEveryWarehouseAndAnswersTheLastBO) {
  auto l = Lista(false);
  TORXRapSklepBO* r = l->GetDomyslny();
  // Indexes outside 0 to 2 make GetMagazyn return -1.
  ASSERT_EQ(r->GetIloscMagazynow(), 3);
  EXPECT_EQ(r->GetMagazyn(0), 1);
  EXPECT_EQ(r->GetMagazyn(-1), -1);
  EXPECT_EQ(r->GetMagazyn(3), -1);
  TDateTime d;
  int k = 0;
  AnsiString nr;
  // Warehouse 1 has BOs on 2024-01-10 and 2024-06-01; the later one wins, and the inactive
  // 2024-09-01 document is skipped.
  ASSERT_TRUE(r->GetBOINrDok(1, d, k, nr));
  EXPECT_EQ(d.Val, D(2024, 6, 1).Val);
  EXPECT_EQ(k, 3);
  EXPECT_EQ(nr, "BO/1/b");
  ASSERT_TRUE(r->GetBO(3, d, k));
  EXPECT_EQ(d.Val, 0);  // no BO, the inactive one does not count
  // An unknown warehouse makes GetBO return false and sets the sequence to -1.
  EXPECT_FALSE(r->GetBO(9, d, k));
  EXPECT_EQ(k, -1);
  r->GetOstatnieBO(d, k);
  EXPECT_EQ(d.Val, D(2024, 6, 1).Val);
  EXPECT_EQ(k, 1);  // smaller sequence of the two warehouses on that day
  // stocktakings with Opcja2 = 1 only (no goods item)
  ASSERT_TRUE(r->GetRemanent(1, d, k));
  EXPECT_EQ(d.Val, D(2024, 3, 1).Val);
  EXPECT_FALSE(r->GetRemanent(2, d, k));
  EXPECT_TRUE(r->ZnajdzRemanent(2, d, k));
  // with a goods item any stocktaking holding it counts
  r->WczytajRemanentyOd(nullptr, TDateTime(), 77, false);
  ASSERT_TRUE(r->GetRemanent(1, d, k));
  EXPECT_EQ(d.Val, D(2024, 7, 1).Val);
  r->WczytajRemanentyOd(nullptr, D(2024, 6, 30), 77, false);
  EXPECT_FALSE(r->GetRemanent(1, d, k));  // the limit cuts it off
  // history: earlier BO of warehouse 1 is there
  TDateTime w;
  // Searching back from 2024-05-01 finds warehouse 1's earlier BO of 2024-01-10; before 2024-01-10
  // nothing is found and the outputs are reset to 0 and -1.
  EXPECT_TRUE(r->Historia.ZnajdzBO(true, D(2024, 5, 1), w, k, 1));
  EXPECT_EQ(w.Val, D(2024, 1, 10).Val);
  EXPECT_FALSE(r->Historia.ZnajdzBO(true, D(2023, 12, 31), w, k, 0));
  EXPECT_EQ(w.Val, 0);
  EXPECT_EQ(k, -1);
  // Searching forward from 2024-02-01 finds 2024-06-01 with sequence 1.
  EXPECT_TRUE(r->Historia.ZnajdzBO(false, D(2024, 2, 1), w, k, 0));
  EXPECT_EQ(w.Val, D(2024, 6, 1).Val);
  EXPECT_EQ(k, 1);
  // A BO counts only strictly between the dates: widening each end by one day takes in the
  // 2024-06-01 BO.
  EXPECT_FALSE(r->Historia.CzyBOMiedzyDatami(D(2024, 1, 10), D(2024, 6, 1), w));  // not on either day
  EXPECT_TRUE(r->Historia.CzyBOMiedzyDatami(D(2024, 1, 9), D(2024, 6, 2), w));
}

// Without option 768 the BO query for one warehouse holds " TOP 1 ", so only the newest BO is read
// and the history has no earlier one; AnsiString::Pos returns 0 when the text is absent.
TEST_P(RejestrBO, OneWarehouseWithoutTheOptionReadsOnlyTheNewestBO) {
  TMacSetOfIntegers jeden;
  jeden.Add(1);
  TORXRapSklepBO r(wykazy.get(), false, -1, true);
  r.WczytajBezPostepu(&jeden, true, TDateTime(), -1, false);
  EXPECT_NE(r.SqlBO().Pos(" TOP 1 "), 0);
  TDateTime w;
  int k;
  EXPECT_FALSE(r.Historia.ZnajdzBO(true, D(2024, 5, 1), w, k, 1));
  UstawOpcje(1);
  TORXRapSklepBO r2(wykazy.get(), false, -1, true);
  EXPECT_TRUE(r2.RaportOdWczesniejszegoBO);
  r2.WczytajBezPostepu(&jeden, true, TDateTime(), -1, false);
  EXPECT_EQ(r2.SqlBO().Pos(" TOP 1 "), 0);
  EXPECT_TRUE(r2.Historia.ZnajdzBO(true, D(2024, 5, 1), w, k, 1));
}

// A second UtworzDomyslny replaces the default register instead of adding one; before the first
// call there is none.
TEST_P(RejestrBO, DefaultRegisterIsReplacedNotDoubled) {
  TORXRapListaBO l(wykazy.get());
  EXPECT_EQ(l.GetDomyslny(), nullptr);
  l.UtworzDomyslny();
  l.UtworzDomyslny();
  EXPECT_EQ(l.Rejestry.size(), 1u);
  EXPECT_NE(l.GetDomyslny(), nullptr);
}

// Each Sklep row gives one register keyed by its SklepId; shop 50 takes its BO number and date
// from its SklepDok and its name from the Kontrahent row with the same id.
TEST_P(RejestrBO, ShopRegistersFromTheShopTable) {
  Exec("insert into Kontrahent (KontrId, Nazwa) values (50, 'Sklep Pod Lipą')");
  Exec("insert into Sklep (SklepId, DataBO, KolejnyWDniuBO, OkrZamkniety) values (50, '2024-02-01', 4, '2024-03-31')");
  Exec("insert into Sklep (SklepId, KolejnyWDniuBO) values (51, 0)");
  Exec("insert into SklepDok (SklepId, SklepDokId, SklepMagId, SklepUzId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny) "
       "values (50, 1, 7, 1, 14, '2024-02-01', 4, 'SBO/1', 1)");
  Exec("insert into SklepMagazyn (SklepId, SklepMagId) values (50, 7)");
  TORXRapListaBO l(wykazy.get());
  l.WczytajSklepy(nullptr);
  ASSERT_EQ(l.Rejestry.size(), 2u);
  TORXRapSklepBO* s = l.GetRejestr(50);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->NrDokBO, "SBO/1");
  EXPECT_EQ(s->DataBO.Val, D(2024, 2, 1).Val);
  EXPECT_EQ(s->GetNazwaSklepu(), "Sklep Pod Lipą");
  // Shop 51 has no BO date: the date reads as 0 and the sequence as -1 even though 0 was stored.
  EXPECT_EQ(l.GetRejestr(51)->DataBO.Val, 0);
  EXPECT_EQ(l.GetRejestr(51)->KolejnyWDniuBO, -1);
  // without SQL search a shop register takes its shop's BO for every warehouse
  l.WczytajWszystkieBezPostepu(false, true, TDateTime(), -1, false);
  TDateTime d;
  int k;
  ASSERT_TRUE(s->GetBO(7, d, k));
  EXPECT_EQ(d.Val, D(2024, 2, 1).Val);
  EXPECT_EQ(k, 4);
}

// The date check: answer, message boxes (scripted) and error text.
struct PrzypadekDaty {
  const char* nazwa;
  // Value written to parameter 768 before the list is built.
  int opcja;
  // Report start and end; an empty end date means the report has no end.
  TDateTime od, do_;
  int odpowiedz;  // scripted answer to a question
  // Expected result of ZweryfikujDatyRaportu.
  bool wynik;
  const char* tekst;     // expected box text ("" none)
  // Expected caption of the box.
  const char* tytul;
  // Expected DatyPrzesuniete of the default register after the check.
  bool przesuniete;
};


TEST_P(RejestrBO, DateCheckCases) {
  // Option off: an end on the last BO day (2024-06-01) passes, an end one day earlier fails.
  // Option on: a start on the earlier BO day asks a question, where answer 6 accepts and 7 refuses
  // as the case names show, while 2024-01-09 to 2024-06-02 takes in the last BO itself and fails
  // outright.
  const PrzypadekDaty przypadki[] = {
      {"option off, end on the BO day", 0, D(2024, 1, 1), D(2024, 6, 1), 0, true, "", "", false},
      {"option off, end before the BO", 0, D(2024, 1, 1), D(2024, 5, 31), 0, false,
       "Data końcowa raportu przed ostatnim BO: 2024-06-01\n\nNie można wykonać raportu.", "Błędne daty", false},
      {"option off, no end, start before", 0, D(2024, 5, 1), TDateTime(), 0, false,
       "Data raportu przed ostatnim BO: 2024-06-01\r\nNie można wykonać raportu.", "Błędne daty", false},
      // the last BO itself lies strictly inside the period: the first BO found collides
      {"option on, colliding BO", 1, D(2024, 1, 9), D(2024, 6, 2), 0, false,
       "BO między datami raportu: data początkowa rap. 2024-01-09 przed BO: 2024-06-01 a BO kolidujące na dzień: "
       "2024-06-01\r\nNie można wykonać raportu.",
       "Błędne daty", false},
      {"option on, no collision, yes", 1, D(2024, 1, 10), D(2024, 6, 1), 6, true,
       "Data początkowa raportu przed ostatnim BO: 2024-06-01\r\n\nCzy uruchomić raport od daty wcześniejszego BO?",
       "Data raportu sprzed inicjacji bazy", true},
      {"option on, no collision, no", 1, D(2024, 1, 10), D(2024, 6, 1), 7, false,
       "Data początkowa raportu przed ostatnim BO: 2024-06-01\r\n\nCzy uruchomić raport od daty wcześniejszego BO?",
       "Data raportu sprzed inicjacji bazy", true},
      {"option on, start after the BO", 1, D(2024, 6, 2), D(2024, 7, 1), 0, true, "", "", false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // The option is set before Lista, so each case's register reads it fresh.
    UstawOpcje(p.opcja);
    auto l = Lista();
    // A new scripted dialog set per case keeps Boxes down to that case's boxes.
    vcl::ScriptedDialogs dialogi;
    dialogi.Install();
    // Only cases that ask a question script an answer.
    if (p.odpowiedz) dialogi.Answer(p.odpowiedz);
    AnsiString kom;
    EXPECT_EQ(l->ZweryfikujDatyRaportu(p.od, p.do_, true, false, &kom), p.wynik);
    // An empty expected text means no box may appear.
    if (*p.tekst) {
      ASSERT_EQ(dialogi.Boxes.size(), 1u);
      EXPECT_EQ(dialogi.Boxes[0].Text, p.tekst);
      EXPECT_EQ(dialogi.Boxes[0].Caption, p.tytul);
      // Question boxes, the ones in cases that pass or that script an answer, must carry 0x34;
      // error boxes carry 0x30.
      EXPECT_EQ(dialogi.Boxes[0].Flags, p.wynik || p.odpowiedz ? 0x34 : 0x30);
    } else {
      EXPECT_TRUE(dialogi.Boxes.empty());
    }
    // A failure with no question also returns the box text through kom, character for character.
    if (!p.wynik && !p.odpowiedz) {
      EXPECT_EQ(kom, p.tekst);
    }
    EXPECT_EQ(l->GetDomyslny()->DatyPrzesuniete, p.przesuniete);
    // Accepting the question moves warehouse 1's BO back to 2024-01-10, while the earliest limit
    // stays at the last BO, 2024-06-01.
    if (p.przesuniete) {
      TDateTime d;
      int k;
      l->GetDomyslny()->GetBO(1, d, k);
      EXPECT_EQ(d.Val, D(2024, 1, 10).Val);  // moved to the earlier BO
      l->GetDomyslny()->GetNajwczesniejszaGranice(d, k);
      EXPECT_EQ(d.Val, D(2024, 6, 1).Val);
    }
  }
}

// With boxes off the earlier-BO case still passes and moves the dates without asking, and the
// colliding case fails; a null message pointer is accepted.
TEST_P(RejestrBO, DateCheckWithoutBoxesIsSilent) {
  UstawOpcje(1);
  auto l = Lista();
  vcl::ScriptedDialogs dialogi;
  dialogi.Install();
  EXPECT_TRUE(l->ZweryfikujDatyRaportu(D(2024, 1, 10), D(2024, 6, 1), false, false, nullptr));
  EXPECT_TRUE(l->GetDomyslny()->DatyPrzesuniete);
  EXPECT_FALSE(l->ZweryfikujDatyRaportu(D(2024, 1, 9), D(2024, 6, 2), false, false, nullptr));
  EXPECT_TRUE(dialogi.Boxes.empty());
}

// With no documents there is no BO at all, so any period passes without a box.
TEST_P(RejestrBO, NoBOAtAllPasses) {
  Exec("delete from Dok");
  auto l = Lista();
  vcl::ScriptedDialogs dialogi;
  dialogi.Install();
  EXPECT_TRUE(l->ZweryfikujDatyRaportu(D(2000, 1, 1), D(2000, 1, 2), true, false, nullptr));
  EXPECT_TRUE(dialogi.Boxes.empty());
}

KV_INSTANTIATE_BOTH_ENGINES(RejestrBO);

// After-BO condition: a date past the BO day gives one comparison against the day before,
// 2024-06-05 giving "> '2024-06-04'"; a date on the BO day adds the sequence test KolejnyWDniu >
// 3.
TEST(WarunekDatyBO, OneAndTwoPartConditions) {
  TDateTime bo = EncodeDate(2024, 6, 1);
  EXPECT_EQ(WarunekDatyPoBO("D", "Data", EncodeDate(2024, 6, 5), bo, 3), "D.Data > '2024-06-04'\r\n");
  EXPECT_EQ(WarunekDatyPoBO("D", "Data", bo, bo, 3),
            " ((D.Data > '2024-06-01')       or (D.Data = '2024-06-01' and D.KolejnyWDniu  > 3)) \r\n");
  // Before-BO condition: with no BO date it compares against the day after, 2024-06-06; with a BO
  // date the BO day and sequence replace the date given. An empty alias leaves column names bare.
  EXPECT_EQ(WarunekDatyPrzedBO("", "Data", EncodeDate(2024, 6, 5), TDateTime(), 3), "Data < '2024-06-06'\r\n");
  EXPECT_EQ(WarunekDatyPrzedBO("", "Data", EncodeDate(2024, 6, 5), bo, 2),
            " ((Data < '2024-06-01')       or (Data = '2024-06-01' and KolejnyWDniu  < 2)) \r\n");
}

}  // namespace
