// The line of the counterparty's other unpaid invoices that are due or fall due soon.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "tests/support/TestDatabase.h"

namespace {

// Every invoice made by Faktura belongs to this one counterparty.
const int kKontr = 9001;

// The clock is fixed, Faktura inserts the counterparty's invoices, and Tekst builds a printout
// module for one of them and returns its unpaid-invoices line.
class NiezaplaconeTest : public kvtest::EngineTest {
protected:
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    // Fixing today at 2024-04-01 lets due dates be compared against a known day. TearDown clears
    // the clock again.
    rtl::SetClock([] { return StrToDate("2024-04-01"); });
    Exec("insert into Kontrahent (KontrId, Nazwa, Odbiorca) values (" + S(kKontr) + ", 'Dłużnik', 1)");
    wykazy_ = std::make_unique<TDmORXWDWykazy>(nullptr, 0, Db(), 0);
    // Parameter 384 is set to 10. In DueInvoicesOfTheCounterparty an invoice due on 2024-04-11 is
    // listed and one due on 2024-04-12 is not, so the parameter acts as a window of ten days after
    // today.
    wykazy_->Parametr(384, true)->SetAsInteger(10);
  }
  void TearDown() override {
    rtl::SetClock(nullptr);
    kvtest::EngineTest::TearDown();
  }
  static std::string S(int i) { return std::to_string(i); }
  // An invoice of the counterparty: its kind, number, date, term, amount to pay, paid, Kwota12.
  int Faktura(int typ, const std::string& nr, const std::string& data, int termin, double doZaplaty, double zaplacono,
              const char* kwota12 = "null", int aktywny = 1) {
    // Ids count up from 50001. KindsParameterAndEmptyResult also takes ostatni_ directly for a
    // document that Faktura does not insert.
    int id = ++ostatni_;
    // The amounts go in through std::to_string, while kwota12 is pasted in as raw SQL text and
    // defaults to null.
    Exec("insert into Dok (DokId, TypDok, Data, NrDok, Aktywny, MagId, UzId, TerminPlat, DoZaplaty, Zaplacono, "
         "Kwota12) values (" + S(id) + ", " + S(typ) + ", '" + data + "', '" + nr + "', " + S(aktywny) + ", 1, 1, " +
         S(termin) + ", " + std::to_string(doZaplaty) + ", " + std::to_string(zaplacono) + ", " + kwota12 + ")");
    Exec("insert into DokKontr (DokId, KontrId) values (" + S(id) + ", " + S(kKontr) + ")");
    return id;
  }
  std::string Tekst(int dokId) {
    // A fresh document and module are built on each call, so later parameter changes and new
    // invoices are seen. The line is read right after the module is constructed.
    TDmORXDokument d(nullptr, wykazy_.get());
    d.Czytaj(dokId);
    TDmORXWydrukDok m(wykazy_.get(), &d);
    return m.FNiezaplacone.str();
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy_;
  int ostatni_ = 50000;
};

TEST_P(NiezaplaconeTest, DueInvoicesOfTheCounterparty) {
  // The printed invoice is itself unpaid and overdue, yet it is never listed on its own printout.
  int drukowana = Faktura(33, "FV 9", "2024-01-01", 0, 500, 0);
  Faktura(33, "FV 1", "2024-03-01", 14, 100, 40);
  Faktura(37, "FP 2", "2024-04-05", 6, 80, 0);               // due on the cut-off day
  Faktura(37, "FP 3", "2024-04-05", 7, 80, 0);               // a day later
  Faktura(33, "FV 4", "2024-03-01", 0, 100, 0, "null", 0);   // inactive
  Faktura(34, "FK 5", "2024-03-01", 0, 100, 0);              // a correction
  Faktura(33, "FV 6", "2024-03-01", 0, 100, 100);            // paid
  std::string t = Tekst(drukowana);
  // FV 1 is due on 2024-03-01 plus 14 days, which is 2024-03-15. The amount shown is 100 to pay
  // minus 40 paid, which is 60.
  EXPECT_NE(t.find("FV 1 (2024-03-15 60"), std::string::npos) << t;
  EXPECT_NE(t.find("FP 2 (2024-04-11 80"), std::string::npos) << t;
  for (const char* nie : {"FV 9", "FP 3", "FV 4", "FK 5", "FV 6", "..."}) EXPECT_EQ(t.find(nie), std::string::npos) << nie;
  // Entries are separated by ", ".
  EXPECT_NE(t.find(", "), std::string::npos);
}

TEST_P(NiezaplaconeTest, KindsParameterAndEmptyResult) {
  int wz = Faktura(5, "WZ 1", "2024-01-01", 0, 0, 0);
  int korekta = Faktura(34, "FK 1", "2024-01-01", 0, 0, 0);
  // The correction's following document of kind 35, which its printout needs.
  Exec("insert into Dok (DokId, TypDok, Data, NrDok, Aktywny, MagId, UzId) values (" + S(++ostatni_) +
       ", 35, '2024-01-01', 'FK 1/2', 1, 1, 1)");
  Exec("insert into Zaleznosc (DokId, PoprzedniDokId) values (" + S(ostatni_) + ", " + S(korekta) + ")");
  Faktura(33, "FV 1", "2024-03-01", 0, 100, 0);
  // A printout of kind 5 gets an empty line, while the correction of kind 34 lists FV 1.
  EXPECT_EQ(Tekst(wz), "");
  EXPECT_NE(Tekst(korekta), "");
  // A window of 0 days, and a negative one, both leave the line empty.
  wykazy_->Parametr(384, true)->SetAsInteger(0);
  EXPECT_EQ(Tekst(korekta), "");
  wykazy_->Parametr(384, true)->SetAsInteger(-3);
  EXPECT_EQ(Tekst(korekta), "");
}

TEST_P(NiezaplaconeTest, NetworkCountsTheAmountKeptApart) {
  int drukowana = Faktura(33, "FV 9", "2024-04-01", 30, 0, 0);
  Faktura(33, "FV 1", "2024-03-01", 0, 50, 40, "10");
  // Without a Sklep row, FV 1 is listed with 0 after its date. Once a Sklep row exists, the line
  // is empty.
  EXPECT_NE(Tekst(drukowana).find("FV 1 (2024-03-01 0"), std::string::npos);
  Exec("insert into Sklep (SklepId, NrSklepu, Rola) values (1, 1, 0)");
  EXPECT_EQ(Tekst(drukowana), "");
}

TEST_P(NiezaplaconeTest, AtMostTwentyOneInvoices) {
  int drukowana = Faktura(33, "FV 0", "2024-04-01", 30, 0, 0);
  // There are 21 other invoices, besides the printed one, which is never listed.
  for (int i = 1; i <= 21; ++i) Faktura(33, "N" + S(i), "2024-03-01", 0, 10, 0);
  std::string t = Tekst(drukowana);
  // Even with exactly 21 other invoices the line already ends in ", ...".
  EXPECT_EQ(t.substr(t.size() - 5), ", ...");
  EXPECT_EQ(std::count(t.begin(), t.end(), '('), 21);
  Faktura(33, "N22", "2024-03-01", 0, 10, 0);
  t = Tekst(drukowana);
  // A 22nd invoice still leaves 21 entries in the line.
  EXPECT_EQ(std::count(t.begin(), t.end(), '('), 21);
  EXPECT_EQ(t.substr(t.size() - 5), ", ...");
}

KV_INSTANTIATE_BOTH_ENGINES(NiezaplaconeTest);

}  // namespace
