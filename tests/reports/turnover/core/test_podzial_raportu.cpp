// Parts of the turnover report's printouts and exports by kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXElement.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/turnover/core/RapObrMag.h"
#include "tests/support/TestDatabase.h"

namespace {

TEST(PodzialRaportu, OneTablePerKindAndRankingTitles) {
  kvtest::TestDatabase db(kvtest::Engine::SQLite);
  TDmORXWDWykazy wykazy(nullptr, nullptr, db.Db());
  struct {
    int rodzaj;
    const char* tytul;
  } przypadki[] = {{2, ""}, {3, ""}, {4, ""}, {8, ""}, {10, ""}, {14, "Ranking dostawców"}, {16, "Ranking producentów"}};
  for (auto& p : przypadki) {
    TRapObrMag r(&wykazy);
    r.RodzajRaportu = p.rodzaj;
    r.UstawRodzaj();
    int ile = -1;
    r.GetTXTLiczbaPoziomow(ile);
    EXPECT_EQ(ile, 1) << p.rodzaj;
    EXPECT_EQ(r.GetTXTTytul(0).str(), p.tytul) << p.rodzaj;
    EXPECT_EQ(r.GetTXTLiczbaPozycji(0), 1) << p.rodzaj;
    EXPECT_TRUE(r.GetTXTPozycja(0, 0).IsEmpty()) << p.rodzaj;
  }
}

// A counterparty record of the packaging kinds.
OpakZalegRec Kontrahent(int id, const char* nazwa) {
  OpakZalegRec k;
  k.KontrId = id;
  k.Nazwa = nazwa;
  return k;
}

// The parts an output walks: per part its title and the headings of level 0.
std::vector<std::string> Czesci(TRapObrMag& r) {
  std::vector<std::string> wynik;
  r.PrzygotujDoWydruku();
  int n = 0;
  r.GetTXTLiczbaPoziomow(n);
  for (int k = 0; k < n; ++k) {
    r.TXTUstawKomplet(k);
    std::string czesc = r.GetTXTTytul(k).str();
    for (int i = 0; i < r.GetTXTLiczbaPozycji(0); ++i) {
      r.TXTWybierzPozycje(0, i);
      const AnsiString naglowek = r.GetTXTPozycja(0, i);
      if (!naglowek.IsEmpty()) czesc += " | " + naglowek.str();
    }
    EXPECT_EQ(r.GetTXTLiczbaPozycji(1), 1);
    EXPECT_TRUE(r.GetTXTPozycja(1, 0).IsEmpty());
    wynik.push_back(czesc);
  }
  r.PrzywrocPoWydruku();
  return wynik;
}

class PodzialWgList : public ::testing::Test {
protected:
  std::unique_ptr<TRapObrMag> Raport(int rodzaj) {
    auto r = std::make_unique<TRapObrMag>(&wykazy);
    r->RodzajRaportu = rodzaj;
    r->UstawRodzaj();
    return r;
  }
  kvtest::TestDatabase db{kvtest::Engine::SQLite};
  TDmORXWDWykazy wykazy{nullptr, nullptr, db.Db()};
};

// Packaging balance: a part per counterparty in list order, and afterwards the counterparty the
// user had chosen is shown again; without counterparties one part.
TEST_F(PodzialWgList, PackagingBalanceWritesAPartPerCounterparty) {
  auto r = Raport(13);
  for (auto [id, nazwa] : {std::pair{4, "Alfa"}, {9, "Beta"}, {2, "Gamma"}}) r->BilansOpak->Dodaj(Kontrahent(id, nazwa));
  r->UstawWartoscListy("Lista11", "1");
  r->ZmianaListy("Lista11", "1");
  std::vector<int> pokazane;
  int n = 0;
  r->GetTXTLiczbaPoziomow(n);
  for (int k = 0; k < n; ++k) {
    r->TXTUstawKomplet(k);
    pokazane.push_back(r->KontrahentBilansuOpak);
  }
  EXPECT_EQ(pokazane, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Czesci(*r), (std::vector<std::string>{"Alfa", "Beta", "Gamma"}));
  EXPECT_EQ(r->KontrahentBilansuOpak, 1);

  auto pusty = Raport(13);
  EXPECT_EQ(Czesci(*pusty), (std::vector<std::string>{""}));
}

// Outstanding packaging: a part per section and in it a heading per counterparty of that section.
TEST_F(PodzialWgList, OutstandingPackagingHeadsEachCounterpartyOfASection) {
  auto r = Raport(11);
  r->OpakZalegObrot.Dodaj(Kontrahent(1, "Alfa"));
  r->OpakZalegObrot.Dodaj(Kontrahent(2, "Beta"));
  r->OpakZalegInne.Dodaj(Kontrahent(3, "Gamma"));
  EXPECT_EQ(Czesci(*r), (std::vector<std::string>{"Obroty opakowaniami | Kontrahent: Alfa | Kontrahent: Beta",
                                                  "Zakup i Sprzedaż opakowań | Kontrahent: Gamma"}));
}

// Stock card: a part per card titled with its goods name; the card shown before comes back with
// its goods item; a card outside the list is an error.
TEST_F(PodzialWgList, StockCardWritesAPartPerCardAndRestoresTheShownOne) {
  db.Exec("INSERT INTO Towar (TowId, Nazwa, AsId, TypTowaru, Aktywny) VALUES (10, 'a', 1, 0, 1), (11, 'b', 1, 0, 1), "
          "(12, 'c', 1, 0, 1), (13, 'd', 1, 0, 1), (14, 'e', 1, 0, 1)");
  auto r = Raport(12);
  for (int i = 0; i < 5; ++i) {
    auto k = std::make_unique<KartaMagTow>();
    k->TowId = 10 + i;
    k->Nazwa = AnsiString("Towar ") + AnsiString(i + 1);
    r->KartyMagazynowe.push_back(std::move(k));
  }
  r->WybierzKarteMag(2);
  EXPECT_EQ(r->ElementTowaru->GetId(), 12);
  EXPECT_EQ(Czesci(*r), (std::vector<std::string>{"Towar 1", "Towar 2", "Towar 3", "Towar 4", "Towar 5"}));
  EXPECT_EQ(r->KartaMagAktualna, r->KartyMagazynowe[2].get());
  EXPECT_EQ(r->ElementTowaru->GetId(), 12);
  EXPECT_FALSE(r->ElementTowaru->GetNowy());
  EXPECT_THROW(r->WybierzKarteMag(5), EListError);
  r->KartyMagazynowe.clear();
  r->KartaMagAktualna = nullptr;
}

}  // namespace
