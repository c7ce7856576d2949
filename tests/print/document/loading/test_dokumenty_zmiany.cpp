// The documents of a cash-shift settlement read at band preparation: the slots by kind, the
// closing document's user and the currencies in print order.
#include <gtest/gtest.h>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXElementyDok.h"
#include "platform/suite/ORXSzczegoloweFormyPlatnosci.h"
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
  EXPECT_EQ(m.GetRozliczenieFormPlatnosci(0)->GetIleSkladnikow(), 0);
  ASSERT_EQ(m.FWalutyId.GetCount(), 1);  // listed once, with the settlement's rate
  EXPECT_EQ(m.FWalutyKursy.GetValues(0), 43100);
}

// A shift settlement copied from a shop takes its shop entries only, the last of a kind, and
// fills the breakdowns by the ids within the shop; a local one with a closing document but no
// settlement reads the closing user and leaves the breakdowns empty.
TEST_P(DokumentyZmianyTest, ShopCopyLoadsTheBreakdownsFromShopEntries) {
  Dokument(9401, 56, {});
  Dokument(9402, 57, {}, 9401);
  Dokument(9403, 58, {}, 9401);
  Dokument(9404, 95, {}, 9401);  // local: not taken by a shop's settlement
  Dokument(9405, 95, {}, 9401);
  Dokument(9406, 95, {}, 9401);  // the last kind-95 copy replaces the one before
  Db()->ExecSQL("insert into SklepDok (SklepId, SklepDokId, DokId, SklepMagId, SklepUzId, TypDok, Data, KolejnyWDniu, "
                "NrDok, Aktywny) values (7, 11, 9401, 1, 1, 56, '2024-05-06', 1, 'S1', 1), "
                "(7, 12, 9402, 1, 1, 57, '2024-05-06', 2, 'S2', 1), (7, 13, 9403, 1, 1, 58, '2024-05-06', 3, 'S3', 1), "
                "(7, 15, 9405, 1, 1, 95, '2024-05-06', 4, 'S5', 1), (7, 16, 9406, 1, 1, 95, '2024-05-06', 5, 'S6', 1)");
  Db()->ExecSQL("insert into SklepUzytkownik (SklepId, SklepUzId, Identyfikator, Nazwisko, NrKasjera) values "
                "(7, 1, 'K7', 'Kasjer Sklepu', 1)");
  Db()->ExecSQL("insert into DokFormaSzczeg (DokId, Rodzaj, Kolejnosc, Nazwa, Kwota) values "
                "(9401, 0, 1, 'A', 100), (9402, 0, 1, 'A', 350), (9403, 0, 1, 'A', 240), (9404, 0, 1, 'A', 999), "
                "(9405, 0, 1, 'A', 50), (9406, 0, 1, 'A', 70), (9402, 1, 1, 'Visa', 30), (9402, 1, 2, 'Amex', 0)");
  TDmORXWydrukDok& m = Modul(9401);
  m.PrzygotujDanePasm();
  ASSERT_NE(m.DokNastepny(57), nullptr);
  EXPECT_EQ(m.DokNastepny(57)->GetId(), 9402);
  ASSERT_NE(m.DokNastepny(95), nullptr);
  EXPECT_EQ(m.DokNastepny(95)->GetId(), 9406);
  ASSERT_NE(m.FUzytkownikDokNastepnego, nullptr);
  EXPECT_EQ(m.FUzytkownikDokNastepnego->GetNazwisko().str(), "Kasjer Sklepu");
  const TORXSzczegoloweFormyPlatnosci* b = m.GetRozliczenieFormPlatnosci(0);
  ASSERT_EQ(b->GetIleSkladnikow(), 1);
  EXPECT_DOUBLE_EQ(b->GetOtwarcie(0), 100);
  EXPECT_DOUBLE_EQ(b->GetZamkniecie(0), 350);
  EXPECT_DOUBLE_EQ(b->GetRozliczenie(0), 240);
  EXPECT_DOUBLE_EQ(b->GetWplaty(0), 70);
  // A card kind with nothing in the shift is left out.
  const TORXSzczegoloweFormyPlatnosci* k = m.GetRozliczenieFormPlatnosci(1);
  ASSERT_EQ(k->GetIleSkladnikow(), 1);
  EXPECT_EQ(k->GetNazwa(0).str(), "Visa");

  Dokument(9501, 56, {});
  Dokument(9502, 57, {}, 9501);
  Db()->ExecSQL("insert into DokFormaSzczeg (DokId, Rodzaj, Kolejnosc, Nazwa, Kwota) values (9502, 0, 1, 'A', 5)");
  TDmORXWydrukDok& z = Modul(9501);
  z.PrzygotujDanePasm();
  ASSERT_NE(z.FUzytkownikDokNastepnego, nullptr);
  EXPECT_FALSE(z.FUzytkownikDokNastepnego->GetNowy());
  EXPECT_EQ(z.GetRozliczenieFormPlatnosci(0)->GetIleSkladnikow(), 0);
  EXPECT_EQ(Modul("FV 1/DEMO").GetRozliczenieFormPlatnosci(0), nullptr);
}

// Which amount each kind's document adds to; a document passed twice counts once; kinds 150
// to 153 carry none.
TEST_P(DokumentyZmianyTest, BreakdownRolesOfTheFurtherKinds) {
  struct Przypadek {
    int typ;
    double wplaty, wyplaty;
  };
  const Przypadek przypadki[] = {{102, 5, 0}, {110, 5, 0}, {147, 5, 0}, {155, 5, 0}, {103, 0, 5},
                                 {145, 0, 5}, {154, 0, 5}, {150, 0, 0}, {153, 0, 0}};
  Db()->ExecSQL("insert into DokFormaSzczeg (DokId, Rodzaj, Kolejnosc, Nazwa, Kwota) values (9601, 0, 1, 'A', 5)");
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.typ);
    std::array<int, TORXSzczegoloweFormyPlatnosci::kIleId> ids;
    ids.fill(-1);
    for (int k = 2; k < TORXSzczegoloweFormyPlatnosci::kIleId; ++k)
      if (TORXSzczegoloweFormyPlatnosci::kTypyDokumentow[k - 2] == p.typ) ids[static_cast<size_t>(k)] = 9601;
    TORXSzczegoloweFormyPlatnosci f(wykazy_.get(), 0);
    f.ZaladujZDokumentow(true, ids, false);
    const int ile = p.wplaty + p.wyplaty > 0 ? 1 : 0;
    ASSERT_EQ(f.GetIleSkladnikow(), ile);
    if (!ile) continue;
    EXPECT_DOUBLE_EQ(f.GetWplaty(0), p.wplaty);
    EXPECT_DOUBLE_EQ(f.GetWyplaty(0), p.wyplaty);
    f.ZaladujZDokumentow(false, ids, true);  // added to the held amounts
    EXPECT_DOUBLE_EQ(f.GetWplaty(0) + f.GetWyplaty(0), 10);
  }
}

KV_INSTANTIATE_BOTH_ENGINES(DokumentyZmianyTest);

}  // namespace
