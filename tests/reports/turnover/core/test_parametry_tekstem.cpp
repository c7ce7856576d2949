// Options of the stock card and of the rankings from a text of name=value lines.
#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/turnover/core/RapObrMag.h"
#include "tests/reports/turnover/Skrypt.h"
#include "tests/support/TestDatabase.h"

namespace {

// Collects each item PobierzElementListy takes from the list, converted with ToInt, and returns
// the set's values. The loop ends as soon as the call returns false.
std::vector<int> Elementy(const char* lista) {
  TMacSetOfIntegers z(100);
  AnsiString e;
  while (TRapObrMag::PobierzElementListy(lista, e)) z.Add(e.ToInt());
  return z.Values();
}

// The cases pin the list rules. A lone "-1" yields nothing. A "-1" after another id is dropped. A
// leading "-1" followed by more ids is kept with them.
TEST(PobierzElementListy, ListsOfIds) {
  EXPECT_EQ(Elementy("1,2,3"), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Elementy("-1"), std::vector<int>{});
  EXPECT_EQ(Elementy("4,-1"), std::vector<int>{4});
  EXPECT_EQ(Elementy("-1,4"), (std::vector<int>{-1, 4}));
  EXPECT_EQ(Elementy("7"), std::vector<int>{7});  // nothing left over from the lists before
}

// Each test starts with three warehouses, all granted to user 1, suppliers 5 and 6, and goods 1
// and 2 in assortments 1 and 2. The goods buffer is loaded from these rows before any report is
// built.
class ParametryTekstem : public ::testing::Test {
protected:
  void SetUp() override {
    tdb = std::make_unique<kvtest::TestDatabase>(kvtest::Engine::SQLite);
    tdb->Exec("INSERT INTO Magazyn (MagId, Nazwa) VALUES (1, 'Sklep'), (2, 'Zaplecze'), (3, 'Hala')");
    tdb->Exec("INSERT INTO UzytkownikMagazyn (UzId, MagId) VALUES (1, 1), (1, 2), (1, 3)");
    tdb->Exec("INSERT INTO Kontrahent (KontrId, Nazwa, Dostawca) VALUES (5, 'Hurt', 1), (6, 'Inny', 1)");
    tdb->Exec("INSERT INTO Towar (TowId, Nazwa, AsId, Aktywny) VALUES (1, 'a', 1, 1), (2, 'b', 2, 1)");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, tdb->Db());
    wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  }
  // The kind is set and UstawRodzaj called before the text is stored. The text only lands in
  // Parametry here; nothing is parsed until WczytajParametry runs.
  std::unique_ptr<TRapObrMag> Raport(int rodzaj, const char* tekst) {
    auto r = std::make_unique<TRapObrMag>(wykazy.get());
    r->RodzajRaportu = rodzaj;
    r->UstawRodzaj();
    r->Parametry.SetText(tekst);
    return r;
  }
  // Turns a failing parse into its exception message, so error cases compare as strings. An empty
  // result means WczytajParametry finished without throwing.
  std::string Blad(int rodzaj, const char* tekst) {
    try {
      Raport(rodzaj, tekst)->WczytajParametry();
    } catch (const Exception& e) {
      return e.Message.str();
    }
    return "";
  }

  std::unique_ptr<kvtest::TestDatabase> tdb;
  std::unique_ptr<TDmORXWDWykazy> wykazy;
  kvtest::SkryptDialogow dialogi;
};

TEST_F(ParametryTekstem, StockCard) {
  auto r = Raport(12,
                  "TowId=2\nDataPocz=2024-03-01\nDataKon=2024-03-31\nMagId=1,2\nStrona=Inne\nwgdni=y\n"
                  "PoziomCen=Hurtowe\nRemZamykaOkres=YC\nSklepId=4");
  // Strona=Inne clears both the purchase and sale cards. PoziomCen=Hurtowe maps to price level 2.
  // RemZamykaOkres=YC sets the closing option without its full variant. SklepId is accepted for
  // this kind.
  ASSERT_TRUE(r->WczytajParametry());
  EXPECT_EQ(r->TowaryRaportu.Values(), std::vector<int>{2});
  EXPECT_EQ(r->Magazyn.Values(), (std::vector<int>{1, 2}));
  EXPECT_FALSE(r->KartaZakup || r->KartaSprzedaz);
  EXPECT_TRUE(r->KartaWgDni);
  EXPECT_EQ(r->CenaObrMag, 2);
  EXPECT_TRUE(r->RemZamykaOkres);
  EXPECT_FALSE(r->RemZamykaOkresPelny);
  // With two warehouses chosen, the description gives their count rather than their names.
  EXPECT_EQ(r->OpisMagazynu.str(), "wybranych magazynów: 2");

  // A missing required parameter is reported by name. TowId is checked before DataPocz. For kind
  // 12 an unknown name is an error, while kind 2 rejects the text as a context report it does not
  // handle.
  EXPECT_EQ(Blad(12, "DataPocz=2024-03-01\nDataKon=2024-03-31"), "Nie podany parametr TowId");
  EXPECT_EQ(Blad(12, "TowId=1\nDataKon=2024-03-31"), "Nie podany parametr DataPocz");
  EXPECT_EQ(Blad(12, "TowId=1\nGrupa=3"), "Nie rozpoznany parametr:Grupa");
  EXPECT_EQ(Blad(2, "TowId=1"), "Raport kontekstowy nie jest obsługiwany");
}

TEST_F(ParametryTekstem, Ranking) {
  auto r = Raport(14, "Towary=WszystkieZAsortymentow\nDataPocz=2024-03-01\nDataKon=2024-03-31\nDostId=5\nGrupa=3");
  ASSERT_TRUE(r->WczytajParametry());  // names outside the table are ignored
  // The goods choice "WszystkieZAsortymentow" becomes Wybor 1. DostId=5 gives the supplier's name
  // as the description, and no MagId means every warehouse.
  EXPECT_EQ(r->Wybor, 1);
  EXPECT_EQ(r->DokSprzedazy.count(), 41u);  // kinds 0 to 40
  EXPECT_FALSE(r->DokSprzedazy.test(41));
  // Neither RankingAktywny nor CenyZak is named in the text, so both values come from the kind's
  // defaults.
  EXPECT_EQ(r->RankingAktywny, 1);
  EXPECT_EQ(r->CenyZak, 1);
  EXPECT_EQ(r->OpisKontrahenta.str(), "Hurt");
  EXPECT_EQ(r->OpisMagazynu.str(), "<wszystkie>");
  EXPECT_EQ(r->TowaryRaportu.Values(), (std::vector<int>{1, 2}));  // every goods id

  // For kind 16, DokSprzed narrows the sales documents from the full range to the single kind
  // given. OpuscZerowePozycje=Y sets PominZerowe.
  auto r2 = Raport(16, "DataPocz=2024-03-01\nDataKon=2024-03-31\nDokSprzed=3\nOpuscZerowePozycje=Y");
  ASSERT_TRUE(r2->WczytajParametry());
  EXPECT_EQ(r2->DokSprzedazy.count(), 1u);
  EXPECT_TRUE(r2->DokSprzedazy.test(3));
  EXPECT_TRUE(r2->PominZerowe);
}

// PrzygotujZTekstu returns false because TowId is missing. The goods buffer still holds both goods
// from the fixture.
TEST_F(ParametryTekstem, PreparationShowsTheErrorAndStillFillsTheGoodsBuffer) {
  TRapObrMag r(wykazy.get());
  r.RodzajRaportu = 12;
  r.UstawRodzaj();
  EXPECT_FALSE(r.PrzygotujZTekstu("DataPocz=2024-03-01"));
  EXPECT_EQ(r.GetBuforTowarow()->GetLiczbaRekordow(), 2);
}

}  // namespace
