// User loaders and the short document header read, on SQLite and PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXListaUzytkownikow.h"
#include "platform/suite/ORXProgress.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/RunMode.h"
#include "reports/data/NormNaglDok.h"
#include "reports/data/UzytkBuf.h"
#include "tests/support/TestDatabase.h"

namespace {

// UzId of each record in buffer order, so one comparison checks both which users were loaded and
// their order.
std::vector<int> Idy(const UzytkBuf& b) {
  std::vector<int> v;
  for (int i = 0; i < b.Ilosc; ++i) v.push_back(static_cast<const UzytkRec*>(b[i])->UzId);
  return v;
}

// Fixture with users 2 to 4 beside the built-in user 1; rights are set so that user 2 holds 58,
// user 3 holds 59 and 12, and user 4 holds none.
class UzytkownicyINaglowki : public kvtest::EngineTest {
protected:
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    // User 1 is the test database's own "demo" user (every right, 58 and 59 among them).
    Exec("insert into Uzytkownik (UzId, Identyfikator, Nazwisko, NrKasjera) values (2, 'ak', 'Kowalska', 7),"
         " (3, 'bn', 'Nowak', 8), (4, 'cw', 'Wiśniewski', 9)");
    // Removes any rights other users already have, so only the rows inserted below count.
    Exec("delete from Uprawnienie where UzId > 1");
    Exec("insert into Uprawnienie (UzId, Rodzaj) values (2, 58), (3, 59), (3, 12)");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db());
  }
  void TearDown() override {
    wykazy.reset();
    kvtest::EngineTest::TearDown();
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

// A fourth argument of true drops users holding 58 or 59, which removes 1, 2 and 3. Adding true as
// the sixth drops only holders of 59, so 2 comes back. An id set {3, 4} limits the load to those
// users.
TEST_P(UzytkownicyINaglowki, UsersOfTheListWithTheRightsSwitch) {
  UzytkBuf b;
  ASSERT_TRUE(b.Wczytaj(wykazy.get(), nullptr, nullptr, false, 0, false, false));
  EXPECT_EQ(Idy(b), (std::vector<int>{1, 2, 3, 4}));
  const auto* r = static_cast<const UzytkRec*>(b[1]);
  EXPECT_EQ(r->Nazwisko, AnsiString("Kowalska"));
  EXPECT_EQ(r->Identyfikator, AnsiString("ak"));
  EXPECT_EQ(r->NrKasjera, 0);  // the list loader leaves the cashier number out

  ASSERT_TRUE(b.Wczytaj(wykazy.get(), nullptr, nullptr, true, 0, false, false));
  EXPECT_EQ(Idy(b), (std::vector<int>{4}));  // 58 and 59 both drop
  ASSERT_TRUE(b.Wczytaj(wykazy.get(), nullptr, nullptr, true, 0, true, false));
  EXPECT_EQ(Idy(b), (std::vector<int>{2, 4}));  // only 59 drops

  TMacSetOfIntegers ids;
  ids.Add(3);
  ids.Add(4);
  ASSERT_TRUE(b.Wczytaj(wykazy.get(), &ids, nullptr, false, 0, false, true));
  EXPECT_EQ(Idy(b), (std::vector<int>{3, 4}));
}

// The single loader also reads NrKasjera; an unknown id returns true and leaves the record as it
// was. The shop loader takes the shop user id, then the shop, and puts the SklepUzId into UzId.
TEST_P(UzytkownicyINaglowki, OneUserAndOneShopUser) {
  Exec("insert into SklepUzytkownik (SklepId, SklepUzId, Identyfikator, Nazwisko, NrKasjera) values"
       " (5, 1, 'x', 'Sklepowy', 12)");
  UzytkRec r;
  ASSERT_TRUE(WczytajUzytkownika(wykazy.get(), 4, r));
  EXPECT_EQ(r.UzId, 4);
  EXPECT_EQ(r.Nazwisko, AnsiString("Wiśniewski"));
  EXPECT_EQ(r.NrKasjera, 9);
  ASSERT_TRUE(WczytajUzytkownika(wykazy.get(), 99, r));  // missing: record unchanged
  EXPECT_EQ(r.UzId, 4);
  ASSERT_TRUE(WczytajUzytkownikaSklepu(wykazy.get(), 1, r, 5));
  EXPECT_EQ(r.UzId, 1);
  EXPECT_EQ(r.Nazwisko, AnsiString("Sklepowy"));
  EXPECT_EQ(r.NrKasjera, 12);
}

// Shop 5's users come back sorted by SklepUzId, though inserted as 30, 10, 20, 40. With the rights
// flag only 10 and 20 stay: 30 holds just 60 and 40 holds nothing. Shop 6's right 57 is ignored
// for shop 5.
TEST_P(UzytkownicyINaglowki, ShopUsersSortedAndFilteredByShopRights) {
  Exec("insert into SklepUzytkownik (SklepId, SklepUzId, Identyfikator, Nazwisko, NrKasjera) values"
       " (5, 30, 'a', 'A', 1), (5, 10, 'b', 'B', 2), (5, 20, 'c', 'C', 3), (5, 40, 'd', 'D', 4), (6, 1, 'e', 'E', 5)");
  Exec("insert into SklepUprawnienie (SklepId, SklepUzId, Rodzaj) values (5, 10, 57), (5, 20, 60), (5, 20, 18),"
       " (5, 30, 60), (6, 1, 57)");
  UzytkBuf b;
  ASSERT_TRUE(b.WczytajSklepu(wykazy.get(), nullptr, 5, nullptr, false));
  EXPECT_EQ(Idy(b), (std::vector<int>{10, 20, 30, 40}));
  ASSERT_TRUE(b.WczytajSklepu(wykazy.get(), nullptr, 5, nullptr, true));
  EXPECT_EQ(Idy(b), (std::vector<int>{10, 20}));
  TMacSetOfIntegers ids;
  ids.Add(20);
  ASSERT_TRUE(b.WczytajSklepu(wykazy.get(), &ids, 5, nullptr, false));
  EXPECT_EQ(Idy(b), (std::vector<int>{20}));
}

// 150 shop users with ids 1000 down to 851. The stop is requested before loading, so the loader
// returns false after its 100th row and leaves those rows unsorted. Application is initialised and
// the user marked absent before the window is shown, and the flag is restored afterwards.
TEST_P(UzytkownicyINaglowki, StoppingAfterAHundredShopUsersKeepsWhatWasRead) {
  std::string sql = "insert into SklepUzytkownik (SklepId, SklepUzId, Identyfikator, Nazwisko, NrKasjera) values ";
  for (int i = 0; i < 150; ++i) sql += (i ? ", (5, " : "(5, ") + std::to_string(1000 - i) + ", 'u', 'U', 0)";
  Exec(sql);
  Application->Initialize();
  vcl::SetUserPresent(false);
  UzytkBuf b;
  bool wynik = true;
  TFmORXProgress::Pokaz(wykazy.get(), [&](TFmORXProgress* p) {
    p->Przerwij();
    wynik = b.WczytajSklepu(wykazy.get(), nullptr, 5, p, false);
    EXPECT_EQ(p->Tekst(1), AnsiString("Wczytywanie danych do raportu"));
  }, true, -1, false);
  vcl::SetUserPresent(true);
  EXPECT_FALSE(wynik);
  EXPECT_EQ(b.Ilosc, 100);
  EXPECT_EQ(b.KluczSortowania, -1);  // not sorted
}

// Central document 10 and shop 6's document 20 are read into the same header object. Each Wczytaj
// replaces the previous values, and WczytajTowary replaces the given set with the document's
// distinct goods.
TEST_P(UzytkownicyINaglowki, ShortHeaderAndGoodsOfADocument) {
  Exec("insert into Kontrahent (KontrId, Nazwa) values (3, 'Dostawca'), (4, 'Sklepowy kontrahent')");
  Exec("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, DataDod) values"
       " (10, 1, '2024-03-05', 2, 'PZ 1/24', 1, 1, '2024-03-05 10:20:00')");
  Exec("insert into DokKontr (DokId, KontrId) values (10, 3)");
  Exec("insert into PozDok (DokId, Kolejnosc, TowId) values (10, 1, 7), (10, 2, 8), (10, 3, 7)");
  Exec("insert into SklepDok (SklepId, SklepDokId, SklepKontrId, SklepMagId, SklepUzId, TypDok, Data, KolejnyWDniu,"
       " NrDok, Aktywny) values (6, 20, 1, 1, 1, 21, '2024-03-06', 1, 'PA 5', 1)");
  Exec("insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (6, 1, 4)");
  Exec("insert into SklepTowar (SklepId, SklepTowId, TowId) values (6, 100, 70), (6, 101, 71), (5, 100, 99)");
  Exec("insert into SklepPozDok (SklepId, SklepDokId, Kolejnosc, SklepTowId) values (6, 20, 1, 100), (6, 20, 2, 101)");

  NormNaglDokRec n;
  n.Wczytaj(wykazy.get(), 10, -1);
  EXPECT_EQ(n.DokId, 10);
  EXPECT_EQ(n.SklepId, -1);
  EXPECT_EQ(n.SklepDokId, -1);
  EXPECT_EQ(n.TypDok, 1);
  EXPECT_EQ(n.KolejnyWDniu, 2);
  EXPECT_EQ(n.Data.Val, EncodeDate(2024, 3, 5).Val);
  // 10:20 is 620 minutes, so 620 / 1440 ≈ 0.4306 of a day after midnight.
  EXPECT_NEAR(n.DataDod.Val, EncodeDate(2024, 3, 5).Val + (10 * 60 + 20) / 1440.0, 1e-6);
  EXPECT_EQ(n.NrDok, AnsiString("PZ 1/24"));
  EXPECT_EQ(n.Kontrahent, AnsiString("Dostawca"));
  TMacSetOfIntegers towary;
  towary.Add(555);
  // The set already holds 555; after the call it holds only 7 and 8, with the repeated 7 counted
  // once.
  n.WczytajTowary(wykazy.get(), &towary);
  EXPECT_EQ(towary.Values(), (std::vector<int>{7, 8}));

  // Shop document: SklepId 6 is passed, the counterparty comes through SklepKontr, and goods come
  // through shop 6's SklepTowar, so shop 5's mapping of 100 to 99 is not used.
  n.Wczytaj(wykazy.get(), 20, 6);
  EXPECT_EQ(n.DokId, 20);
  EXPECT_EQ(n.SklepId, 6);
  EXPECT_EQ(n.SklepDokId, 20);
  EXPECT_EQ(n.TypDok, 21);
  EXPECT_EQ(n.Kontrahent, AnsiString("Sklepowy kontrahent"));
  n.WczytajTowary(wykazy.get(), &towary);
  EXPECT_EQ(towary.Values(), (std::vector<int>{70, 71}));

  n.Wczytaj(wykazy.get(), 999, -1);  // missing: the cleared header
  EXPECT_EQ(n.DokId, 0);
  // A cleared header has TypDok 2, not 0.
  EXPECT_EQ(n.TypDok, 2);
  EXPECT_EQ(n.NrDok, AnsiString());
}

KV_INSTANTIATE_BOTH_ENGINES(UzytkownicyINaglowki);

}  // namespace
