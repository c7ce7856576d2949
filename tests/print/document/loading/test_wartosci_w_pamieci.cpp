// Kind-specific values the printout computes in memory: the V7 type marks of the sale or the
// purchase evidence and the positions a kind-44 document gathers from its settled documents.
#include <gtest/gtest.h>

#include "platform/db/KMQuery.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "tests/print/document/DokumentyReczne.h"

namespace {

using WartosciWPamieciTest = kvtest::DokumentyReczneTest;

// Kinds 36 and 37 mark the sale evidence "FP", kinds 31 and 32 mark the purchase evidence "VAT_RR"
// only when RodzajFakturyRR is nonzero, and kind 33 or a kind 31 with 0 marks neither.
TEST_P(WartosciWPamieciTest, TypeMarksOfTheSaleOrPurchaseEvidence) {
  struct C {
    int typ, rr;
    const char *sprzedazy, *zakupu;
  };
  const C przypadki[] = {{36, 0, "FP", ""}, {37, 0, "FP", ""}, {33, 0, "", ""}, {31, 1, "", "VAT_RR"},
                         {32, 2, "", "VAT_RR"}, {31, 0, "", ""}};
  // The loop pre-increments, so the cases use ids 9991 to 9996.
  int id = 9990;
  for (const C& c : przypadki) {
    Dokument(++id, c.typ, {});
    if (c.typ == 37) {  // its second document
      // id + 100 keeps the kind-38 document clear of the 9991–9996 range the loop fills.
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
  // Goods 1 sums 1 + 2 + 3 = 6 and goods 2 sums 0.5 + 1.25 = 1.75 over the document and its two
  // settled ones, in goods order.
  const std::pair<int, double> oczekiwane[] = {{1, 6}, {2, 1.75}};
  for (int i = 0; i < 2; ++i) {
    p->SetIndeks(i);
    EXPECT_EQ(p->GetTowId(), oczekiwane[i].first) << i;
    EXPECT_DOUBLE_EQ(p->GetIloscEfektywna(), oczekiwane[i].second) << i;
  }
  // Other kinds leave their positions as stored.
  Dokument(9964, 33, {{1, 0}});
  // The same settlement row on kind 33 still leaves one position, so only kind 44 gathers.
  Db()->ExecSQL("insert into Rozlicza (DokId, RozliczanyDokId) values (9964, 9962)");
  EXPECT_EQ(Modul(9964).FDokument->GetPozycje()->GetIloscPozycji(), 1);
}

// The getters the printout's fillers read give the same over the positions query as over the
// positions held in memory, position by position.
TEST_P(WartosciWPamieciTest, PositionGettersReadAlikeInMemoryAndOverTheQuery) {
  Dokument(9971, 33, {{0, 2, 10, 12, 5, 800}, {1, 0, 3, 4.5, 0, 2300}});
  // Only the first row gets these columns; the second keeps the zeros the expectations below
  // check.
  Db()->ExecSQL("update PozDok set CenaPrzedRabatem = 12.6, CenaDomyslna = 13, TypTowaru = 2, IloscRzeczywista = 1.5, "
                "WpisanoIloscRzeczywista = 1 where DokId = 9971 and Kolejnosc = 1");
  // Both texts belong to position 2, so position 1 reads "" under meanings 85 and 11.
  Db()->ExecSQL("insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values (9971, 2, 85, '6'), "
                "(9971, 2, 11, '7;1')");
  TDmORXDokument d(nullptr, wykazy_.get());
  d.Czytaj(9971);
  TDmORXPozycjeDok& pamiec = *d.GetPozycje();
  // This list is bound to d but loads its rows through the query the callback builds, so the
  // callback must be set before WczytajZBazy.
  TDmORXPozycjeDok baza(nullptr, wykazy_.get(), &d);
  baza.SetOnPrzygotujQuery([](TObject*, TKMQuery* q) {
    q->GetSQL()->Add("select * from PozDok where DokId = 9971 order by Kolejnosc");
  });
  baza.WczytajZBazy();
  ASSERT_EQ(pamiec.GetIloscPozycji(), 2);
  ASSERT_EQ(baza.GetIloscPozycji(), 2);
  for (int i = 0; i < 2; ++i) {
    pamiec.SetIndeks(i);
    baza.SetIndeks(i);
    // Both lists sit at the same index, so each getter is compared row by row, with the trace
    // naming the source.
    for (const TDmORXPozycjeDok* p : {&pamiec, &baza}) {
      SCOPED_TRACE(testing::Message() << i << (p == &baza ? " query" : " memory"));
      EXPECT_EQ(p->GetDokId(), 9971);
      EXPECT_EQ(p->GetKolejnosc(), i + 1);
      EXPECT_EQ(p->GetTowId(), i + 1);
      EXPECT_EQ(p->GetStawka(), i == 0 ? 800 : 2300);
      EXPECT_EQ(p->GetTypTowaru(), i == 0 ? 2 : 0);
      EXPECT_DOUBLE_EQ(p->GetCenaPrzedRabatem(), i == 0 ? 12.6 : 0);
      EXPECT_DOUBLE_EQ(p->GetCenaDomyslna(), i == 0 ? 13 : 0);
      EXPECT_DOUBLE_EQ(p->GetRabatProcentowy(), i == 0 ? 5 : 0);
      EXPECT_DOUBLE_EQ(p->GetIloscRzeczywista(), i == 0 ? 1.5 : 0);
      EXPECT_EQ(p->GetWpisanoIloscRzeczywista(), i == 0);
      EXPECT_EQ(p->GetTekstyPoz(85).str(), i == 0 ? "" : "6");
      EXPECT_EQ(p->GetTekstyPoz(11).str(), i == 0 ? "" : "7;1");
      long double n = 0, t = 0;
      p->NettoIPodatek(n, t, TDmORXPozycjeDok::wkcSprz);
      // Under the sale reading the first position nets -24 and the second 4.5 from either source.
      EXPECT_NEAR(static_cast<double>(n), i == 0 ? -24 : 4.5, 1e-9);
    }
  }
}

KV_INSTANTIATE_BOTH_ENGINES(WartosciWPamieciTest);

}  // namespace
