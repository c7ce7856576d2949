// What an invoice prints of the packaging it settles, and a compensation's liabilities,
// receivables and what is left to pay.
#include <gtest/gtest.h>

#include "platform/suite/ORXDokument.h"
#include "tests/print/document/DokumentyReczne.h"

namespace {

class KompensataTest : public kvtest::DokumentyReczneTest {
protected:
  void Sql(const std::string& s) { Db()->ExecSQL(AnsiString(s)); }
};

TEST_P(KompensataTest, PackagingSettledByAnInvoice) {
  Dokument(9601, 33, {{1, 0}});
  Dokument(9602, 1, {{1, 0}, {2, 0}});  // entered by hand
  Dokument(9603, 1, {{1, 0}});          // automatic
  Dokument(9604, 1, {{1, 0}});          // settled otherwise
  Sql("update Dok set Razem = 10.004 where DokId = 9602");
  Sql("update Dok set Razem = 2.504 where DokId = 9603");
  Sql("update Dok set Razem = 99 where DokId = 9604");
  Sql("insert into DokDane (DokId, ObrOpakAutomatyczny, JakRozliczacOpakowania) values (9603, 1, 0), (9604, 0, 1)");
  Sql("insert into Rozlicza (DokId, RozliczanyDokId) values (9601, 9602), (9601, 9603), (9601, 9604)");
  TDmORXWydrukDok& m = Modul(9601);
  m.PrzygotujDanePasm();
  ASSERT_EQ(m.FWspolrzedne.GetCount(), 3);  // both positions of 9602 and the one of 9604
  int a = 0, b = 0;
  m.FWspolrzedne.GetValues(1, a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_DOUBLE_EQ(m.FZaplataObrOpak, -12.5);  // each step rounded: -10.00, -12.50
}

TEST_P(KompensataTest, CompensationTotalsUpToThePrintedDocument) {
  Dokument(9611, 121, {});
  Dokument(9612, 33, {});
  Dokument(9613, 31, {});
  Dokument(9614, 33, {}, -1, 0);  // inactive
  Dokument(9615, 121, {});         // the same day, later in its numbering
  Sql("update Dok set DoZaplaty = 150 where DokId = 9612");
  Sql("update Dok set DoZaplaty = 40 where DokId = 9613");
  Sql("update Dok set KolejnyWDniu = 5 where DokId = 9615");
  Sql("insert into Rozlicza (DokId, RozliczanyDokId, Kwota) values (9611, 9612, 100), (9611, 9613, -40), "
      "(9611, 9614, 5), (9615, 9612, 30)");
  TDmORXWydrukDok& m = Modul(9611);
  m.FKompensata = true;
  m.PrzygotujDanePasm();
  EXPECT_TRUE(m.FFlagaZakupu);
  EXPECT_DOUBLE_EQ(m.FRozlKwota1, 40);
  EXPECT_DOUBLE_EQ(m.FRozlKwota2, 100);
  EXPECT_DOUBLE_EQ(m.FRozlKwota3, 150 - 100 + 40 + 40);
  ASSERT_EQ(m.FIndeksRozliczen.GetCount(), 1);
  EXPECT_EQ(m.FIndeksRozliczen.GetPointers(0), 1);
  ASSERT_EQ(m.FIndeksRozliczen2.GetCount(), 1);
  EXPECT_EQ(m.FIndeksRozliczen2.GetPointers(0), 0);
  TDmORXWydrukDok& bez = Modul(9611);  // no compensation: flag only
  bez.PrzygotujDanePasm();
  EXPECT_TRUE(bez.FFlagaZakupu);
  EXPECT_EQ(bez.FIndeksRozliczen.GetCount(), 0);
}

KV_INSTANTIATE_BOTH_ENGINES(KompensataTest);

}  // namespace
