// Row margins, exception texts, the parameter-export right and the one-document probe.
#include <gtest/gtest.h>

#include <memory>

#include "platform/brk/DialogService.h"
#include "platform/brk/MException.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/utils/JedenDokument.h"
#include "reports/utils/MarzaIKomunikaty.h"
#include "tests/support/TestDatabase.h"

namespace {

// Trace of the gross case (mode 1): sale 150 + 34.5 = 184.5 and purchase 100 + 23 = 123 give an
// amount of 61.5. The percent of 50 is 61.5 measured against the purchase.
TEST(MarzaRap, NetGrossAndNoMargin) {
  double proc = -5, kwota = -5;
  WyliczMarzeRap(1, tmpOdStu, proc, kwota, 100, 23, 150, 34.5);
  EXPECT_DOUBLE_EQ(kwota, 61.5);
  EXPECT_DOUBLE_EQ(proc, 50.0);  // 184.5 against 123
  // Net case: 150 − 100 = 50. Measured against the sale, 50 / 150 gives 33.33, rounded to two
  // decimal places.
  WyliczMarzeRap(0, tmpWStu, proc, kwota, 100, 23, 150, 34.5);
  EXPECT_DOUBLE_EQ(kwota, 50.0);
  EXPECT_DOUBLE_EQ(proc, 33.33);
  // Mode 3 leaves both outputs as they were, so the previous 50 and 33.33 survive.
  WyliczMarzeRap(3, tmpWStu, proc, kwota, 1, 1, 1, 1);
  EXPECT_DOUBLE_EQ(kwota, 50.0);
  EXPECT_DOUBLE_EQ(proc, 33.33);
  // Percent not computed (zero purchase): kept, while the amount is set.
  WyliczMarzeRap(0, tmpOdStu, proc, kwota, 0, 0, 20, 0);
  EXPECT_DOUBLE_EQ(kwota, 20.0);
  EXPECT_DOUBLE_EQ(proc, 33.33);
  // Mode 2 sets both outputs to zero whatever the prices are.
  WyliczMarzeRap(2, tmpWStu, proc, kwota, 100, 23, 150, 34.5);
  EXPECT_EQ(proc, 0.0);
  EXPECT_EQ(kwota, 0.0);
}

// A null pointer gives a fixed text, and a plain exception gives its message. An exception with
// topics gives only its topics, each as "[code] title", CRLF, description, CRLF. With no topics
// the result is empty, and the exception's own message is not used.
TEST(OpisWyjatku, TopicsMessageAndNull) {
  EXPECT_EQ(OpisWyjatku(nullptr), AnsiString("Nieznany wyjątek"));
  Exception zwykly("Błąd zapisu");
  EXPECT_EQ(OpisWyjatku(&zwykly), AnsiString("Błąd zapisu"));
  EMException bezTematow("komunikat");
  EXPECT_EQ(OpisWyjatku(&bezTematow), AnsiString());
  EMException dwa("x");
  dwa.AddTopic("E1", "Tytuł", "Opis");
  dwa.AddTopic("E2", "T2", "O2");
  EXPECT_EQ(OpisWyjatku(&dwa), AnsiString("[E1] Tytuł\r\nOpis\r\n[E2] T2\r\nO2\r\n"));
}

// Pos is 1-based, so a result of 1 means the explanation begins with the quoted option name and
// the given checkbox text.
TEST(OpisParametru, MessageJoinsTheTextsAndTheOptionName) {
  const AnsiString t = OpisParametruDniSprzedazy("Pomiń towary");
  EXPECT_EQ(t.Pos("Parametr: \"Ilość dni od ostatniej sprzedaży nie większa niż:\"\nbrany jest pod uwagę TYLKO I "
                  "WYŁĄCZNIE gdy zaznaczone jest: \"Pomiń towary\".\n\nDziałanie parametru:"),
            1);
  EXPECT_GT(t.Pos(" to taki towar jest pomijany."), 0);
}

// Database-backed fixture, instantiated for both engines at the end of the file.
class MarzaIDokumenty : public kvtest::EngineTest {};

// User 1 gets only right 432. A connection for program 4 sees exports forbidden; program 5 does
// not, until right 433 is added and its rights are reloaded.
TEST_P(MarzaIDokumenty, ExportOfParametersForbiddenByRight) {
  Exec("delete from Uprawnienie where UzId = 1 and Rodzaj in (432, 433)");
  Exec("insert into Uprawnienie (UzId, Rodzaj) values (1, 432)");
  auto zwykle = TDb().Connect("demo", 4);
  TDmORXWDWykazy w4(nullptr, nullptr, zwykle.get());
  EXPECT_TRUE(CzyZakazEksportuParametrow(&w4));
  auto piatka = TDb().Connect("demo", 5);
  TDmORXWDWykazy w5(nullptr, nullptr, piatka.get());
  EXPECT_FALSE(CzyZakazEksportuParametrow(&w5));  // program 5 asks 433 only
  Exec("insert into Uprawnienie (UzId, Rodzaj) values (1, 433)");
  piatka->OdswiezUprawnienia();
  EXPECT_TRUE(CzyZakazEksportuParametrow(&w5));
}

// Data set: documents 1 and 2 are active and of type 5, document 3 is inactive, and document 4 is
// of type 6. The shop table holds one active type-21 document. The probe returns true only when
// exactly one row matches.
TEST_P(MarzaIDokumenty, ExactlyOneDocumentMatches) {
  Exec("insert into Dok (DokId, TypDok, Data, Aktywny, Opcja1, NrDok) values (1, 5, '2024-02-01', 1, 3, 'a'),"
       " (2, 5, '2024-02-10', 1, 4, 'b'), (3, 5, '2024-02-10', 0, 4, 'c'), (4, 6, '2024-02-10', 1, 4, 'd')");
  Exec("insert into DokKasa (DokId, KasaId) values (1, 7), (2, 8)");
  Exec("insert into SklepDok (SklepId, SklepDokId, SklepMagId, SklepUzId, SklepKasaId, TypDok, Data, Aktywny, NrDok)"
       " values (9, 50, 1, 1, 2, 21, '2024-02-10', 1, 'p')");
  TDmORXWDWykazy w(nullptr, nullptr, Db());
  int dokId = 0, sklepId = 0;
  // Two rows match, so the result is false. dokId still gets one of them, and sklepId is -1.
  EXPECT_FALSE(CzyJedenDokument(&w, 0, 5, TDateTime(), TDateTime(), nullptr, nullptr, nullptr, nullptr, dokId, sklepId));
  EXPECT_TRUE(dokId == 1 || dokId == 2);  // two match: the first row's id
  EXPECT_EQ(sklepId, -1);
  // A start date of 5 February leaves only document 2.
  EXPECT_TRUE(CzyJedenDokument(&w, 0, 5, EncodeDate(2024, 2, 5), TDateTime(), nullptr, nullptr, nullptr, nullptr,
                               dokId, sklepId));
  EXPECT_EQ(dokId, 2);
  TMacSetOfIntegers opcje, kasy;
  opcje.Add(3);
  // The option set {3} together with an end date of 1 February leaves only document 1.
  EXPECT_TRUE(CzyJedenDokument(&w, 2, 5, TDateTime(), EncodeDate(2024, 2, 1), &opcje, nullptr, nullptr, nullptr,
                               dokId, sklepId));
  EXPECT_EQ(dokId, 1);
  // The register set {8} matches only through the DokKasa row of document 2.
  kasy.Add(8);
  EXPECT_TRUE(CzyJedenDokument(&w, 0, 5, TDateTime(), TDateTime(), nullptr, nullptr, nullptr, &kasy, dokId, sklepId));
  EXPECT_EQ(dokId, 2);
  // No document has type 77, so the result is false and dokId is -1.
  EXPECT_FALSE(CzyJedenDokument(&w, 0, 77, TDateTime(), TDateTime(), nullptr, nullptr, nullptr, nullptr, dokId,
                                sklepId));
  EXPECT_EQ(dokId, -1);
  // Mode 1 searches the shop table and returns its SklepDokId, 50.
  TMacSetOfIntegers kasySklepu;
  kasySklepu.Add(2);
  EXPECT_TRUE(CzyJedenDokument(&w, 1, 21, TDateTime(), TDateTime(), nullptr, nullptr, nullptr, &kasySklepu, dokId,
                               sklepId));
  EXPECT_EQ(dokId, 50);
}

KV_INSTANTIATE_BOTH_ENGINES(MarzaIDokumenty);

// The query takes "top 2", so one extra row is enough to tell a single match from many. Only the
// filters that were passed are added, each on its own CRLF line, and dates are written as
// yyyy-mm-dd. Mode 1 reads SklepDok, returns SklepDokId as DokId, and filters Opcja2 and
// SklepKasaId by the given sets.
TEST(JedenDokumentSql, OnlyTypeAndActivityWithoutFilters) {
  EXPECT_EQ(SqlJednegoDokumentu(0, 5, TDateTime(), TDateTime(), nullptr, nullptr, nullptr, nullptr),
            AnsiString("select top 2  D.DokId from Dok D \r\n where D.Aktywny <> 0 \r\n and D.TypDok = 5\r\n"));
  TMacSetOfIntegers k;
  k.Add(1);
  k.Add(2);
  EXPECT_EQ(SqlJednegoDokumentu(1, 21, EncodeDate(2024, 1, 2), TDateTime(), nullptr, &k, nullptr, &k),
            AnsiString("select top 2  D.SklepDokId as DokId from SklepDok D \r\n where D.Aktywny <> 0 \r\n"
                       " and D.TypDok = 21\r\n and D.Data >= '2024-01-02' \r\n and D.Opcja2 in (1,2) \r\n"
                       " and D.SklepKasaId in (1,2) \r\n"));
}

}  // namespace
