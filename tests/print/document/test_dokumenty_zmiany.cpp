// The documents of a cash-shift settlement read at band preparation: the slots by kind, the
// closing document's user and the currencies in print order.
#include <gtest/gtest.h>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXElementyDok.h"
#include "tests/print/document/DokumentyReczne.h"

namespace {

using DokumentyZmianyTest = kvtest::DokumentyReczneTest;

TEST_P(DokumentyZmianyTest, DemoShiftSettlement) {
  TDmORXWydrukDok& m = Modul("RZ 1/DEMO");
  m.PrzygotujDanePasm();
  for (int typ : {57, 58, 95}) ASSERT_NE(m.DokNastepny(typ), nullptr) << typ;
  EXPECT_EQ(m.DokNastepny(57)->GetNrDok().str(), "ZZ 1/DEMO");
  EXPECT_EQ(m.DokNastepny(94), nullptr);
  ASSERT_NE(m.FUzytkownikDokNastepnego, nullptr);
  EXPECT_FALSE(m.FUzytkownikDokNastepnego->GetNowy());
  ASSERT_EQ(m.FWalutyId.GetCount(), 2);
  EXPECT_EQ(m.FWalutyId.GetValues(0), 1);
  EXPECT_EQ(m.FWalutyId.GetValues(1), 2);
  EXPECT_EQ(m.FWalutyKursy.GetValues(1), 43125);
}

TEST_P(DokumentyZmianyTest, LastOfAKindAndLocalEntriesOnly) {
  Dokument(9301, 56, {});
  Dokument(9302, 95, {}, 9301);
  Dokument(9303, 95, {}, 9301);
  Dokument(9304, 94, {}, 9301);
  Dokument(9305, 33, {}, 9301);  // a kind without a slot
  // The kind-94 document is a shop's copy: a local settlement does not take it.
  Db()->ExecSQL("insert into SklepDok (SklepId, SklepDokId, DokId, SklepMagId, SklepUzId, TypDok, Data, KolejnyWDniu, "
                "NrDok, Aktywny) values (5, 1, 9304, 1, 1, 94, '2024-05-06', 1, 'S', 1)");
  Db()->ExecSQL("insert into DokWaluta (DokId, WalId, WalKwota, DokKwota, Kurs) values (9303, 2, 10, 43, 4.3), "
                "(9301, 2, 1, 4.31, 4.31)");
  TDmORXWydrukDok& m = Modul(9301);
  m.PrzygotujDanePasm();
  ASSERT_NE(m.DokNastepny(95), nullptr);
  EXPECT_EQ(m.DokNastepny(95)->GetId(), 9303);
  EXPECT_EQ(m.DokNastepny(94), nullptr);
  EXPECT_EQ(m.FUzytkownikDokNastepnego, nullptr);  // no closing document
  ASSERT_EQ(m.FWalutyId.GetCount(), 1);  // listed once, with the settlement's rate
  EXPECT_EQ(m.FWalutyKursy.GetValues(0), 43100);
}

KV_INSTANTIATE_BOTH_ENGINES(DokumentyZmianyTest);

}  // namespace
