// Lookup dictionaries: names and amounts under two keys (in memory), payment forms and
// currencies read from the database on both engines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/ORXException.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/utils/SlownikFormPlatnosci.h"
#include "reports/utils/SlownikKwotDwupoziomowy.h"
#include "reports/utils/SlownikNazwDwupoziomowy.h"
#include "reports/utils/SlownikWalut.h"
#include "tests/support/TestDatabase.h"

namespace {

// Adding under an existing pair of keys overwrites the name. A missing outer or inner key answers
// an empty text. GetNazwy returns null for a missing outer key without creating it, and Czysc
// drops every outer key.
TEST(SlownikNazw, AddReplaceAndMissingKeys) {
  TSlownikNazwDwupoziomowy s;
  s.Dodaj(1, 10, "a");
  s.Dodaj(1, 10, "b");  // replaces
  s.Dodaj(2, 5, "c");
  EXPECT_EQ(s.GetNazwa(1, 10), AnsiString("b"));
  EXPECT_EQ(s.GetNazwa(1, 11), AnsiString());
  EXPECT_EQ(s.GetNazwa(3, 10), AnsiString());
  EXPECT_EQ(s.GetNazwy(3), nullptr);  // asking added nothing
  ASSERT_NE(s.GetNazwy(1), nullptr);
  EXPECT_EQ(s.GetNazwy(1)->size(), 1u);
  s.Czysc();
  EXPECT_EQ(s.GetNazwy(1), nullptr);
}

// A single amount is kept as given. A second Dodaj on the same keys adds to it and rounds the sum
// to cents, half away from zero. So 0.005 + 0.001 = 0.006 gives 0.01, and -1.235 + 0 gives -1.24.
// Usun removes a whole outer key, and an absent key is ignored.
TEST(SlownikKwot, SecondAddRoundsTheSumToCents) {
  TSlownikKwotDwupoziomowy s;
  s.Dodaj(1, 1, 0.005);
  EXPECT_EQ(s.GetKwota(1, 1), AnsiString("0.005"));  // a single amount stays as given
  s.Dodaj(1, 1, 0.001);
  EXPECT_EQ(s.GetKwota(1, 1), AnsiString("0.01"));
  s.Dodaj(1, 2, -1.235);
  s.Dodaj(1, 2, 0);
  EXPECT_EQ(s.GetKwota(1, 2), AnsiString("-1.24"));  // halves away from zero
  EXPECT_EQ(s.GetKwota(1, 3), AnsiString());
  EXPECT_EQ(s.GetKwota(2, 1), AnsiString());
  s.Usun(1);
  s.Usun(7);  // absent: nothing
  EXPECT_EQ(s.GetKwoty(1), nullptr);
}

// The three static helpers work key by key on inner maps and never round. Subtracting into an
// empty map creates negated entries. A null source or destination turns each helper into a no-op.
// Copying clears the destination first, except when the source and destination are the same map.
TEST(SlownikKwot, TableOperationsAndNullTables) {
  TSlownikKwotDwupoziomowy s;
  s.Dodaj(1, 1, 10);
  s.Dodaj(1, 2, 2.5);
  s.Dodaj(2, 2, 0.1);
  s.Dodaj(2, 3, 4);
  TMapaKwot* a = s.GetKwoty(1);
  TMapaKwot* b = s.GetKwoty(2);

  TMapaKwot suma;
  TSlownikKwotDwupoziomowy::KopiujKwoty(a, &suma);
  TSlownikKwotDwupoziomowy::DodajKwoty(&suma, b);
  EXPECT_EQ(suma, (TMapaKwot{{1, 10}, {2, 2.5 + 0.1}, {3, 4}}));  // no rounding
  TSlownikKwotDwupoziomowy::OdejmijKwoty(&suma, a);
  EXPECT_EQ(suma, (TMapaKwot{{1, 0}, {2, 2.5 + 0.1 - 2.5}, {3, 4}}));

  TMapaKwot pusta;
  TSlownikKwotDwupoziomowy::OdejmijKwoty(&pusta, b);
  EXPECT_EQ(pusta, (TMapaKwot{{2, -0.1}, {3, -4}}));

  TMapaKwot stala{{9, 9}};
  TSlownikKwotDwupoziomowy::DodajKwoty(&stala, nullptr);
  TSlownikKwotDwupoziomowy::OdejmijKwoty(&stala, nullptr);
  TSlownikKwotDwupoziomowy::KopiujKwoty(nullptr, &stala);
  TSlownikKwotDwupoziomowy::DodajKwoty(nullptr, a);
  EXPECT_EQ(stala, (TMapaKwot{{9, 9}}));
  TSlownikKwotDwupoziomowy::KopiujKwoty(&stala, &stala);  // onto itself: kept, not emptied
  EXPECT_EQ(stala, (TMapaKwot{{9, 9}}));
  TSlownikKwotDwupoziomowy::KopiujKwoty(b, &stala);  // emptied first
  EXPECT_EQ(stala, *b);
}

// A dictionary that has never been read reports no currencies and default id -1, and its cursor
// has nothing to show.
TEST(SlownikWalut, EmptyDictionary) {
  TSlownikWalut s;
  EXPECT_EQ(s.GetIlosc(), 0);
  EXPECT_EQ(s.GetDomyslnaId(), -1);
  EXPECT_EQ(s.Znajdz(-1), nullptr);
  EXPECT_EQ(s.GetTekst(1), AnsiString());
  EXPECT_FALSE(s.Pierwsza());
  EXPECT_FALSE(s.Nastepna());
  EXPECT_EQ(s.Biezaca(), nullptr);
}

// A new TDmORXWDWykazy is built over the test database before each test. It is destroyed before
// the base TearDown, so it never outlives the connection.
class Slowniki : public kvtest::EngineTest {
protected:
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db());
  }
  void TearDown() override {
    wykazy.reset();
    kvtest::EngineTest::TearDown();
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

// Type 1 and type 2 forms go to group 1, and type 4 forms to group 0. Types 0 and 3 belong to no
// group, so GetGrupe gives -1 and GetFormyGrupy(2) is null. The row with id -1 can be found
// neither by group nor by name.
TEST_P(Slowniki, PaymentFormsByTypeIntoGroups) {
  Exec("insert into FormaPlatnVarnok7 (FormaId, Nazwa, Typ) values (1, 'Gotówka', 1), (2, 'Karta', 2),"
       " (3, 'Bon', 4), (4, 'Przelew', 3), (-1, 'Ukryta', 1), (5, 'Czek', 0)");
  TSlownikFormPlatnosci s;
  s.Wczytaj(wykazy.get());
  ASSERT_NE(s.GetFormyGrupy(1), nullptr);
  EXPECT_EQ(*s.GetFormyGrupy(1), (TMapaNazw{{1, "Gotówka"}, {2, "Karta"}}));
  EXPECT_EQ(*s.GetFormyGrupy(0), (TMapaNazw{{3, "Bon"}}));
  EXPECT_EQ(s.GetFormyGrupy(2), nullptr);
  EXPECT_EQ(s.GetGrupe(2), 1);
  EXPECT_EQ(s.GetGrupe(3), 0);
  EXPECT_EQ(s.GetGrupe(4), -1);  // type 3: nowhere
  EXPECT_EQ(s.GetGrupe(-1), -1);
  EXPECT_EQ(s.ZnajdzId("Przelew"), -1);  // not even among all forms
  EXPECT_EQ(s.ZnajdzId("Ukryta"), -1);
  EXPECT_EQ(s.GetNazwa(3), AnsiString("Bon"));

  // An unknown id answers "" and is entered with an empty name.
  EXPECT_EQ(s.ZnajdzId(""), -1);
  EXPECT_EQ(s.GetNazwa(77), AnsiString());
  EXPECT_EQ(s.ZnajdzId(""), 77);
  EXPECT_EQ(s.GetGrupe(77), -1);

  // A second read keeps what was read and replaces forms read again.
  Exec("update FormaPlatnVarnok7 set Nazwa = 'Karta płatnicza' where FormaId = 2");
  Exec("delete from FormaPlatnVarnok7 where FormaId = 3");
  // A second Wczytaj merges into what is already held. The renamed form is replaced, and form 3,
  // deleted from the table, is still answered.
  s.Wczytaj(wykazy.get());
  EXPECT_EQ(s.GetNazwa(2), AnsiString("Karta płatnicza"));
  EXPECT_EQ(s.GetNazwa(3), AnsiString("Bon"));
  s.Czysc();
  EXPECT_EQ(s.GetFormyGrupy(1), nullptr);
  EXPECT_EQ(s.ZnajdzId("Gotówka"), -1);
}

// ZnajdzId first looks for an exact spelling. If none is found, a second walk compares without
// letter case, including Polish letters, and returns the lowest matching id. A trailing blank
// prevents any match.
TEST_P(Slowniki, PaymentFormByNameExactBeforeLetterCase) {
  Exec("insert into FormaPlatnVarnok7 (FormaId, Nazwa, Typ) values (1, 'KARTA', 1), (2, 'Karta', 2),"
       " (3, 'gotówka', 4), (4, 'GOTÓWKA', 4)");
  TSlownikFormPlatnosci s;
  s.Wczytaj(wykazy.get());
  EXPECT_EQ(s.ZnajdzId("Karta"), 2);    // spelled exactly, though a lower id differs in case only
  EXPECT_EQ(s.ZnajdzId("KARTA"), 1);
  EXPECT_EQ(s.ZnajdzId("kArTa"), 1);    // second walk: the lowest id
  EXPECT_EQ(s.ZnajdzId("Gotówka"), 3);  // Polish letters compared without case too
  EXPECT_EQ(s.ZnajdzId("Karta "), -1);
}

// The default currency is a row whose Znaczenie has bit 0 set. Rows 1 and 7 qualify, and the one
// read later wins. Aktywny 2 counts as true.
TEST_P(Slowniki, CurrenciesDefaultTextsAndCursor) {
  Exec("insert into Waluta (WalId, Kod, Nazwa, Skrot1, Skrot100, Znaczenie, Aktywny) values"
       " (3, 'EUR', 'Euro', '', 'ct', 0, 1), (1, 'PLN', 'Złoty', 'zł', 'gr', 1, 1),"
       " (7, 'USD', 'Dolar', '$', 'c', 3, 0), (5, 'CHF', 'Frank', 'Fr', 'Rp', 2, 2)");
  TSlownikWalut s;
  s.Wczytaj(wykazy.get());
  EXPECT_EQ(s.GetIlosc(), 4);
  EXPECT_EQ(s.GetDomyslnaId(), 7);  // two marked rows: the later one read
  const WalutaRec* chf = s.Znajdz(5);
  ASSERT_NE(chf, nullptr);
  EXPECT_FALSE(chf->Znaczenie);  // 2 has bit 0 clear
  EXPECT_TRUE(chf->Aktywny);
  EXPECT_EQ(chf->Skrot100, AnsiString("Rp"));
  EXPECT_FALSE(s.Znajdz(7)->Aktywny);
  // Negative ids, here -5 and -1, resolve to the default currency, both in Znajdz and in GetTekst.
  EXPECT_EQ(s.Znajdz(-5), s.Znajdz(7));
  EXPECT_EQ(s.Znajdz(2), nullptr);
  EXPECT_EQ(s.GetTekst(1), AnsiString("zł"));
  EXPECT_EQ(s.GetTekst(3), AnsiString("EUR"));  // no Skrot1: the code
  EXPECT_EQ(s.GetTekst(-1), AnsiString("$"));
  EXPECT_EQ(s.GetTekst(4), AnsiString());

  std::vector<int> ids;
  // The cursor walks in ascending WalId order, whatever order the rows were inserted in. Once past
  // the end, Biezaca is null and Nastepna keeps answering false.
  for (bool jest = s.Pierwsza(); jest; jest = s.Nastepna()) ids.push_back(s.Biezaca()->WalId);
  EXPECT_EQ(ids, (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(s.Biezaca(), nullptr);
  EXPECT_FALSE(s.Nastepna());  // stays past the end

  // Read again without a marked row: cleared first, no default.
  Exec("update Waluta set Znaczenie = 0");
  Exec("delete from Waluta where WalId = 7");
  // Reading again clears everything first, so the deleted currency is gone, the default goes back
  // to -1, and the cursor is reset.
  s.Wczytaj(wykazy.get());
  EXPECT_EQ(s.GetIlosc(), 3);
  EXPECT_EQ(s.GetDomyslnaId(), -1);
  EXPECT_EQ(s.Znajdz(-1), nullptr);
  EXPECT_EQ(s.Biezaca(), nullptr);
}

TEST_P(Slowniki, DatabaseErrorPassesOn) {
  Exec("drop table Waluta");
  TSlownikWalut s;
  // A failed query throws out of Wczytaj and leaves the dictionary empty.
  EXPECT_THROW(s.Wczytaj(wykazy.get()), Exception);
  EXPECT_EQ(s.GetIlosc(), 0);
}

// Every Slowniki test runs once on each database engine.
KV_INSTANTIATE_BOTH_ENGINES(Slowniki);

}  // namespace
