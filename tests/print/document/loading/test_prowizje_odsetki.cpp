// The settled list of a settlement document (kind 123) with the payments that covered a
// commission or interest inserted as rows of their own, and rows paid by their own
// commission or interest.
#include <gtest/gtest.h>

#include "platform/suite/ORXDokument.h"
#include "tests/print/document/DokumentyReczne.h"

namespace {

class ProwizjeOdsetkiTest : public kvtest::DokumentyReczneTest {
protected:
  void Sql(const std::string& s) { Db()->ExecSQL(AnsiString(s)); }
  // The settlement b+1 settles b+2 (commission 5, its following bank document b+3 of kind
  // 122 covered by b+4 of kind 121 paying 12.50; b+5 pays nothing), b+6 (commission 5 and
  // interest 7 paid itself) and b+7 (neither).
  void Uklad(int b, int typRozrachunku, const char* tekst17) {
    auto I = [b](int k) { return std::to_string(b + k); };
    Dokument(b + 1, 123, {});
    Sql("update Dok set Kwota5 = 100 where DokId = " + I(1));
    for (int k : {2, 6, 7}) Dokument(b + k, 33, {});
    Dokument(b + 3, 122, {});
    Dokument(b + 4, 121, {});
    Dokument(b + 5, 121, {});
    Sql("update Dok set Zaplacono = 12.5 where DokId = " + I(4));
    Sql("update Dok set DataDod = '2024-05-01 10:00:00' where DokId = " + I(2));
    Sql("insert into Zaleznosc (DokId, PoprzedniDokId, OpcjaZal) values (" + I(3) + ", " + I(2) + ", 3)");
    Sql("insert into Rozlicza (DokId, RozliczanyDokId, Opcja2) values (" + I(5) + ", " + I(3) + ", 4), (" + I(4) + ", " +
        I(3) + ", 4)");
    Sql("insert into Rozlicza (DokId, RozliczanyDokId, Opcja6, Prowizja, Odsetki) values (" + I(1) + ", " + I(2) +
        ", 0, 5, 0), (" + I(1) + ", " + I(6) + ", 1, 5, 7), (" + I(1) + ", " + I(7) + ", 0, 0, 0)");
    Sql("insert into DokDane (DokId, TypRozrachunkuBank) values (" + I(3) + ", " + std::to_string(typRozrachunku) + ")");
    Sql("insert into TekstDok (DokId, Znaczenie, Tekst) values (" + I(2) + ", 196, 'opłata'), (" + I(4) +
        ", 17, 'przelew 1')");
    if (*tekst17) Sql("insert into TekstDok (DokId, Znaczenie, Tekst) values (" + I(2) + ", 17, '" + tekst17 + "')");
  }
};

TEST_P(ProwizjeOdsetkiTest, CoveringPaymentsBecomeRowsOfTheirOwn) {
  struct C {
    int typRozrachunku;
    const char *tekst17, *komentarz, *zaCo;
  };
  const C przypadki[] = {{2, "Faktura 7", "[Prowizja] opłata", "Faktura 7 / przelew 1"},
                         {1, "", "[Odsetki] opłata", "przelew 1"}};
  int b = 9500;
  for (const C& c : przypadki) {
    Uklad(b, c.typRozrachunku, c.tekst17);
    TDmORXWydrukDok& m = Modul(b + 1);
    const auto& l = m.FDokument->GetDokumentyRozliczane();
    ASSERT_EQ(l.size(), 4u) << c.typRozrachunku;
    const int ids[] = {b + 2, b + 4, b + 6, b + 7};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(l[i].DokId, ids[i]) << i;
    EXPECT_EQ(l[1].KomentarzWB.str(), c.komentarz);
    EXPECT_EQ(l[1].ZaCo.str(), c.zaCo);
    EXPECT_DOUBLE_EQ(l[1].Zaplacono, 12.5);
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", l[1].DataDod).str(), "2024-05-01 10:00");
    EXPECT_DOUBLE_EQ(l[0].Zaplacono, 0);  // expanded, not paid itself
    EXPECT_DOUBLE_EQ(l[2].Zaplacono, 7);  // commission and interest: the interest
    EXPECT_DOUBLE_EQ(l[3].Zaplacono, 0);
    EXPECT_DOUBLE_EQ(m.FDokument->GetSaldoRozliczanych(), 80.5);
    b += 10;
  }
}

TEST_P(ProwizjeOdsetkiTest, NothingInsertedWithoutAnActiveCoveringPayment) {
  Uklad(9500, 2, "");
  Sql("update Dok set Aktywny = 0 where DokId = 9504");
  TDmORXWydrukDok& m = Modul(9501);
  EXPECT_EQ(m.FDokument->GetDokumentyRozliczane().size(), 3u);
  EXPECT_DOUBLE_EQ(m.FDokument->GetSaldoRozliczanych(), 93);
  Dokument(9508, 33, {});  // other kinds keep their list as stored
  Sql("insert into Rozlicza (DokId, RozliczanyDokId, Opcja6, Prowizja) values (9508, 9502, 1, 5)");
  EXPECT_DOUBLE_EQ(Modul(9508).FDokument->GetDokumentyRozliczane()[0].Zaplacono, 0);
}

KV_INSTANTIATE_BOTH_ENGINES(ProwizjeOdsetkiTest);

}  // namespace
