// Kind-specific values the printout computes in memory: the V7 type marks of the sale or the
// purchase evidence and the positions a kind-44 document gathers from its settled documents.
#include <gtest/gtest.h>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "tests/print/document/DokumentyReczne.h"

namespace {

using WartosciWPamieciTest = kvtest::DokumentyReczneTest;

TEST_P(WartosciWPamieciTest, TypeMarksOfTheSaleOrPurchaseEvidence) {
  struct C {
    int typ, rr;
    const char *sprzedazy, *zakupu;
  };
  const C przypadki[] = {{36, 0, "FP", ""}, {37, 0, "FP", ""}, {33, 0, "", ""}, {31, 1, "", "VAT_RR"},
                         {32, 2, "", "VAT_RR"}, {31, 0, "", ""}};
  int id = 9990;
  for (const C& c : przypadki) {
    Dokument(++id, c.typ, {});
    if (c.typ == 37) {  // its second document
      Dokument(id + 100, 38, {}, id);
    }
    Db()->ExecSQL(AnsiString("insert into DokDane (DokId, RodzajFakturyRR) values (") + IntToStr(id) + ", " +
                  IntToStr(c.rr) + ")");
    TDmORXWydrukDok& m = Modul(id);
    EXPECT_EQ(m.FOznaczenieDowoduSprzedazy.str(), c.sprzedazy) << c.typ;
    EXPECT_EQ(m.FOznaczenieDowoduZakupu.str(), c.zakupu) << c.typ;
  }
}

TEST_P(WartosciWPamieciTest, Kind44GathersTheSettledPositionsByGoods) {
  // Its own goods 1; settled documents with goods 1, 2 and goods 1, 2 again.
  Dokument(9961, 44, {{1, 0}});
  Dokument(9962, 2, {{2, 0}, {0.5, 0}});
  Dokument(9963, 2, {{3, 0}, {1.25, 0}});
  Db()->ExecSQL("insert into Rozlicza (DokId, RozliczanyDokId) values (9961, 9962), (9961, 9963)");
  TDmORXWydrukDok& m = Modul(9961);
  TDmORXPozycjeDok* p = m.FDokument->GetPozycje();
  ASSERT_EQ(p->GetIloscPozycji(), 2);
  const std::pair<int, double> oczekiwane[] = {{1, 6}, {2, 1.75}};
  for (int i = 0; i < 2; ++i) {
    p->SetIndeks(i);
    EXPECT_EQ(p->GetTowId(), oczekiwane[i].first) << i;
    EXPECT_DOUBLE_EQ(p->GetIloscEfektywna(), oczekiwane[i].second) << i;
  }
  // Other kinds leave their positions as stored.
  Dokument(9964, 33, {{1, 0}});
  Db()->ExecSQL("insert into Rozlicza (DokId, RozliczanyDokId) values (9964, 9962)");
  EXPECT_EQ(Modul(9964).FDokument->GetPozycje()->GetIloscPozycji(), 1);
}

KV_INSTANTIATE_BOTH_ENGINES(WartosciWPamieciTest);

}  // namespace
