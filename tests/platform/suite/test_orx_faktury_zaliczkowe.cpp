// Advance invoices and payment splits of the document model: the split rule as a table, the
// stored split against the computed one, a shop copy by its identity pair, the advances an
// invoice accounts for (stored and in memory), on both engines.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXElementyDok.h"
#include "platform/suite/ORXFakturyZaliczkowe.h"
#include "platform/suite/ORXPowodyKorekty.h"
#include "platform/suite/ORXRozbicieDok.h"
#include "platform/suite/ORXWDWykazy.h"
#include "tests/support/TestDatabase.h"

namespace {

// One row of a payment split: the rate as the tables store it (2300 for 23 %, 800 for 8 %, 0 for
// zero rate, -1 for exempt goods), with its net and its tax.
struct Wiersz {
  int16_t stawka;
  double netto, podatek;
};

// Copies the split's rows in index order, from 0 up to GetIloscStawek() - 1, so that a split can
// be compared as plain values.
std::vector<Wiersz> Wiersze(const TDmORXRozbicieDok& r) {
  std::vector<Wiersz> w;
  for (int i = 0; i < r.GetIloscStawek(); ++i) w.push_back({r.GetStawka(i), r.GetNetto(i), r.GetPodatek(i)});
  return w;
}

// Sizes are asserted first; on a mismatch the helper returns before indexing past the shorter
// vector. Rates must match exactly. Amounts are doubles rounded to cents, so they are compared
// within 1e-9.
void Porownaj(const std::vector<Wiersz>& jest, const std::vector<Wiersz>& ma) {
  ASSERT_EQ(jest.size(), ma.size());
  for (size_t i = 0; i < ma.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(jest[i].stawka, ma[i].stawka);
    EXPECT_NEAR(jest[i].netto, ma[i].netto, 1e-9);
    EXPECT_NEAR(jest[i].podatek, ma[i].podatek, 1e-9);
  }
}

// Worked case one: gross 54 at 8 % and 246 at 23 % total 300, so 100 gives 18 and 82 gross. 18 /
// 1.08 is 16.67 net and 1.33 tax; 82 / 1.23 is 66.67 net and 15.33 tax. In case two, 33.33 three
// times leaves 0.01, which goes to the first of the equal rows. In case three, 0.025, 0.025 and
// 0.05 round to 0.11, and the largest row drops to 0.04.
TEST(RozbicieZaplaty, AmountSharedByGrossRoundedWithTheRestOnTheLargestRow) {
  struct Przypadek {
    const char* opis;
    std::vector<std::pair<int16_t, double>> brutto;  // rate, gross of the document's row
    double kwota;
    std::vector<Wiersz> wynik;
  };
  const Przypadek przypadki[] = {
      {"proportional, exact", {{800, 54}, {2300, 246}}, 100, {{800, 16.67, 1.33}, {2300, 66.67, 15.33}}},
      {"equal rows, the cent left goes to the first", {{2300, 10}, {800, 10}, {500, 10}}, 100,
       {{2300, 27.11, 6.23}, {800, 30.86, 2.47}, {500, 31.74, 1.59}}},
      {"rounding up too much: the largest row gives the cent back", {{800, 1}, {2300, 1}, {500, 2}}, 0.1,
       {{800, 0.03, 0}, {2300, 0.02, 0.01}, {500, 0.04, 0}}},
      {"a correction's negative amount", {{2300, -10}, {800, -10}, {500, -10}}, -100,
       {{2300, -27.11, -6.23}, {800, -30.86, -2.47}, {500, -31.74, -1.59}}},
      {"zero rate and exempt goods: all net", {{0, 50}, {-1, 50}}, 30, {{0, 15, 0}, {-1, 15, 0}}},
      {"nothing to weigh: all on the first row", {{2300, 0}, {800, 0}}, 50, {{2300, 40.65, 9.35}, {800, 0, 0}}},
      {"the amount rounded first", {{2300, 246}, {800, 54}}, 100.004, {{2300, 66.67, 15.33}, {800, 16.67, 1.33}}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TDmORXRozbicieDok wzor, wynik;
    // Each row carries the case's gross with no tax, so its weight in the split is b itself.
    for (const auto& [s, b] : p.brutto) wzor.Dodaj({s, b, 0, b, 0, 0, 0});
    TORXFakturyZaliczkowe::PodzielKwote(wzor, p.kwota, wynik);
    Porownaj(Wiersze(wynik), p.wynik);
    // Whatever the rounding, net plus tax over all rows must give the amount in whole cents. For
    // example, 100.004 must sum to 100.00 and 0.1 to 0.10.
    double suma = 0;
    for (const Wiersz& w : Wiersze(wynik)) suma += w.netto + w.podatek;
    EXPECT_NEAR(suma, std::round(p.kwota * 100) / 100, 1e-9);
  }
  // With no rows to weigh by, the amount has nowhere to go and the result stays empty.
  TDmORXRozbicieDok pusty, wynik;
  TORXFakturyZaliczkowe::PodzielKwote(pusty, 100, wynik);
  EXPECT_EQ(wynik.GetIloscStawek(), 0);
}

// KopiujRozbicie replaces b's own 800 row rather than merging with it. It takes a's currency
// breakdown along as a separate copy: the rate 500 added to a's breakdown afterwards does not show
// in b's. GetRozbicieDodDok creates the breakdown only when its second argument is true, and
// otherwise gives nullptr. ZnajdzLubDodajStawke returns an existing rate's index, or appends the
// rate and returns the new index.
TEST(RozbicieZaplaty, CopyTakesTheAdditionalBreakdownsAlong) {
  TDmORXRozbicieDok a, b;
  a.Dodaj({2300, 10, 2.3});
  a.GetRozbicieDodDok(rddWWalucie, true)->Dodaj({2300, 2, 0.46});
  EXPECT_EQ(b.GetRozbicieDodDok(rddWWalucie, false), nullptr);
  b.Dodaj({800, 1, 0.08});
  b.KopiujRozbicie(a);
  a.GetRozbicieDodDok(rddWWalucie, false)->ZnajdzLubDodajStawke(500);
  Porownaj(Wiersze(b), {{2300, 10, 2.3}});
  ASSERT_NE(b.GetRozbicieDodDok(rddWWalucie, false), nullptr);
  Porownaj(Wiersze(*b.GetRozbicieDodDok(rddWWalucie, false)), {{2300, 2, 0.46}});
  EXPECT_EQ(b.ZnajdzLubDodajStawke(2300), 0);
  EXPECT_EQ(b.ZnajdzLubDodajStawke(0), 1);
}

TEST(TekstStawki, ZeroRateNamedByTheSaleTreatment) {
  struct P {
    int typ, opcja1, opcja5;
    int16_t stawka;
    const char* tekst;
  };
  // In these cases, only a zero rate on types 33 to 35 with opcja1 0 gets a suffix chosen by
  // opcja5 (1 WDT, 2 EXP, 3 NP, 4 OO). Type 5, opcja1 1 and opcja5 9 all give plain "0". A
  // non-zero rate prints in whole percent (2300 as "23"), and -1 prints "ZW".
  const P przypadki[] = {{33, 0, 0, 0, "0"},    {33, 0, 1, 0, "0 WDT"}, {34, 0, 2, 0, "0 EXP"}, {35, 0, 3, 0, "NP"},
                         {33, 0, 4, 0, "OO"},   {33, 1, 2, 0, "0"},     {33, 0, 2, 2300, "23"}, {5, 0, 2, 0, "0"},
                         {33, 0, 9, 0, "0"},    {33, 0, 2, -1, "ZW"}};
  for (const P& p : przypadki)
    EXPECT_EQ(TORXPowodyKorekty::GetTekstStawki(p.typ, p.opcja1, p.opcja5, p.stawka, false).str(), p.tekst)
        << p.typ << " " << p.opcja1 << " " << p.opcja5 << " " << p.stawka;
}

class FakturyZaliczkoweTest : public kvtest::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The lists object is built over the current engine's database and shared by every document
    // the fixture reads.
    wykazy_ = std::make_unique<TDmORXWDWykazy>(nullptr, 0, Db(), 0);
    // An order of 300.00 (246.00 at 23 %, 54.00 at 8 %): advance invoices 1 (100.00, split
    // stored) and 2 (50.00, none stored, in euro at 4), the final invoice 3 settling both,
    // document 4 a shop's copy of invoice 1 (shop 7, its id 41 there).
    Exec("insert into Waluta (WalId, Kod, Nazwa, Skrot1, Skrot100, Znaczenie, Aktywny) values "
         "(1, 'PLN', 'złoty', 'zł', 'gr', 1, 1), (2, 'EUR', 'euro', 'EUR', 'ct', 0, 1)");
    // Maps shop 7's own currency id 5 to CZK; UstalKodWaluty resolves id 5 for shop 7 through this
    // row.
    Exec("insert into SklepWaluta (SklepId, SklepWalId, Kod) values (7, 5, 'CZK')");
    // Each entry gives DokId, NrDok, Data and DoZaplaty. The rest of the row is the same for all
    // four: type 33, net 250, tax 50.
    const char* dok[] = {"1, 'FZAL 1', '2024-03-01', 100", "2, 'FZAL 2', '2024-03-05', 50",
                         "3, 'FV 3', '2024-03-20', 150", "4, 'FZAL 1/F', '2024-03-01', 100"};
    for (const char* d : dok)
      Exec(std::string("insert into Dok (DokId, NrDok, Data, DoZaplaty, TypDok, KolejnyWDniu, Aktywny, MagId, UzId, "
                       "Netto, Podatek) values (") +
           d + ", 33, 1, 1, 1, 1, 250, 50)");
    // Every document gets 50 + 4 at 8 % and 200 + 46 at 23 %. These are gross 54 and 246, the
    // weights behind each computed split below.
    for (int id = 1; id <= 4; ++id)
      Exec("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) values (" + std::to_string(id) +
           ", 800, 50, 4, 50, 4), (" + std::to_string(id) + ", 2300, 200, 46, 200, 46)");
    // FakturaZaliczkowa is 1 for the advance invoices 1, 2 and 4, and 2 for the final invoice 3.
    // Only document 2 has a currency, WalId 2 (euro).
    Exec("insert into DokDane (DokId, FakturaZaliczkowa, WalId) values (1, 1, null), (2, 1, 2), (3, 2, null), (4, 1, null)");
    // A rate of 4 turns document 2's 50.00 into 12.50 euro for its currency split.
    Exec("insert into DokKurs (DokId, Znaczenie, WalId, Kurs) values (2, 1, 2, 4)");
    // Invoice 3 settles 2 before 1 in insertion order. The listing must still come out by date,
    // with FZAL 1 first.
    Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (3, 2), (3, 1)");
    // Document 1's stored split sums to exactly 100.00 and has no currency amounts. Document 4 has
    // 100.00 in złoty and 25.00 in its currency.
    Exec("insert into RozbicieZaplaty (DokId, Stawka, Netto, Podatek, WalNetto, WalPodatek) values "
         "(1, 800, 20, 1.6, null, null), (1, 2300, 63.74, 14.66, null, null), (4, 2300, 81.30, 18.70, 20.33, 4.67)");
    // Ties shop 7's document 41 to local document 4, the pair by which the shop copy is looked up.
    Exec("insert into SklepDok (SklepId, SklepDokId, DokId, SklepMagId, SklepUzId, TypDok, Data, KolejnyWDniu, NrDok, "
         "Aktywny) values (7, 41, 4, 1, 1, 33, '2024-03-01', 1, 'FZAL 1/F', 1)");
  }
  // Reads document id into a fresh document object over the fixture's lists; the caller owns it.
  std::unique_ptr<TDmORXDokument> Dok(int id) {
    auto d = std::make_unique<TDmORXDokument>(nullptr, wykazy_.get());
    d->Czytaj(id);
    return d;
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy_;
};

TEST_P(FakturyZaliczkoweTest, StoredSplitIsReadAndAMissingOneComputed) {
  TORXFakturyZaliczkowe z(wykazy_.get());
  // Stored: taken as it is (not the 82.00 / 18.00 the rule would give).
  ASSERT_TRUE(z.OdczytajRozbicieZaplaty(-1, 1, false));
  Porownaj(Wiersze(*z.GetRozbicieZaplaty()), {{800, 20, 1.6}, {2300, 63.74, 14.66}});
  EXPECT_EQ(z.GetRozbicieZaplaty()->GetRozbicieDodDok(rddWWalucie, false), nullptr);
  // A stored split summing to 100.00 against an amount to pay of 120.00 counts as missing
  // only when asked to agree with it.
  Exec("update Dok set DoZaplaty = 120 where DokId = 1");
  // With agreement not asked for, the stored 100.00 is still taken. With it asked for, the
  // mismatch against 120 returns false and leaves no split behind.
  EXPECT_TRUE(z.OdczytajRozbicieZaplaty(-1, 1, false));
  EXPECT_FALSE(z.OdczytajRozbicieZaplaty(-1, 1, true));
  EXPECT_FALSE(z.CzyJestRozbicieZaplaty());
  // Nothing stored: false and empty; computed from the amount to pay, in euro too.
  EXPECT_FALSE(z.OdczytajRozbicieZaplaty(-1, 2, false));
  EXPECT_FALSE(z.CzyJestRozbicieZaplaty());
  auto d2 = Dok(2);
  // 50 is shared as 9 gross at 8 % (8.33 + 0.67) and 41 gross at 23 % (33.33 + 7.67). At the rate
  // of 4 the 12.50 euro becomes 2.25 and 10.25 gross, which gives 2.08 + 0.17 and 8.33 + 1.92.
  z.ObliczRozbicieZaplaty(d2.get(), d2->GetDoZaplaty());
  ASSERT_TRUE(z.CzyJestRozbicieZaplaty());
  Porownaj(Wiersze(*z.GetRozbicieZaplaty()), {{800, 8.33, 0.67}, {2300, 33.33, 7.67}});
  ASSERT_NE(z.GetRozbicieZaplaty()->GetRozbicieDodDok(rddWWalucie, false), nullptr);
  Porownaj(Wiersze(*z.GetRozbicieZaplaty()->GetRozbicieDodDok(rddWWalucie, false)), {{800, 2.08, 0.17}, {2300, 8.33, 1.92}});
  // A rate kept only with the document's currency amounts (DokWaluta) serves as well, as it
  // serves the document's currency view.
  Exec("delete from DokKurs where DokId = 2");
  Exec("insert into DokWaluta (DokId, WalId, WalKwota, DokKwota, Kurs) values (2, 2, 12.5, 50, 4)");
  auto d2w = Dok(2);
  z.ObliczRozbicieZaplaty(d2w.get(), d2w->GetDoZaplaty());
  ASSERT_NE(z.GetRozbicieZaplaty()->GetRozbicieDodDok(rddWWalucie, false), nullptr);
  Porownaj(Wiersze(*z.GetRozbicieZaplaty()->GetRozbicieDodDok(rddWWalucie, false)), {{800, 2.08, 0.17}, {2300, 8.33, 1.92}});
  // Clearing also drops the currency breakdown, not just the main rows.
  z.WyczyscRozbicieZaplaty();
  EXPECT_FALSE(z.CzyJestRozbicieZaplaty());
  EXPECT_EQ(z.GetRozbicieZaplaty()->GetRozbicieDodDok(rddWWalucie, false), nullptr);
}

TEST_P(FakturyZaliczkoweTest, AShopCopyIsReadByItsShopIds) {
  TORXFakturyZaliczkowe z(wykazy_.get());
  // Shop 7 with its id 41 resolves through SklepDok to local document 4 and its stored split,
  // currency part included.
  ASSERT_TRUE(z.OdczytajRozbicieZaplaty(7, 41, true));
  Porownaj(Wiersze(*z.GetRozbicieZaplaty()), {{2300, 81.30, 18.70}});
  Porownaj(Wiersze(*z.GetRozbicieZaplaty()->GetRozbicieDodDok(rddWWalucie, false)), {{2300, 20.33, 4.67}});
  // The shop's id 41 is not the local document 41, nor is a shop without the copy.
  EXPECT_FALSE(z.OdczytajRozbicieZaplaty(-1, 41, false));
  EXPECT_FALSE(z.OdczytajRozbicieZaplaty(8, 41, false));
  // The shop copy is itself an advance invoice, so it lists only itself, under the shop copy's
  // number.
  z.WczytajDotychczasoweZaliczki(7, 41, nullptr);
  ASSERT_EQ(z.GetIleZaliczek(), 1);
  EXPECT_EQ(z.GetNumeryZaliczek(0).str(), "FZAL 1/F");
  // A shop's currency id is looked up in that shop's table (5 for shop 7 is CZK). Local ids come
  // from Waluta, and an unknown local id gives an empty code.
  EXPECT_EQ(TDmORXWaluta::UstalKodWaluty(wykazy_.get(), 5, 7).str(), "CZK");
  EXPECT_EQ(TDmORXWaluta::UstalKodWaluty(wykazy_.get(), 2, -1).str(), "EUR");
  EXPECT_EQ(TDmORXWaluta::UstalKodWaluty(wykazy_.get(), 5, -1).str(), "");
}

TEST_P(FakturyZaliczkoweTest, CopyOfTheOriginalTakesItsStoredOrComputedSplit) {
  TORXFakturyZaliczkowe z(wykazy_.get());
  // Document 1 has a stored split and keeps it. Document 3 has none, so its 150 to pay is
  // computed: 27 gross gives 25 + 2, and 123 gross gives 100 + 23. Document 99 does not exist and
  // leaves no split.
  z.UtworzRozbicieZaplatyDlaKopiiFakturyOryginalnej(-1, 1);
  Porownaj(Wiersze(*z.GetRozbicieZaplaty()), {{800, 20, 1.6}, {2300, 63.74, 14.66}});
  z.UtworzRozbicieZaplatyDlaKopiiFakturyOryginalnej(-1, 3);
  Porownaj(Wiersze(*z.GetRozbicieZaplaty()), {{800, 25, 2}, {2300, 100, 23}});
  z.UtworzRozbicieZaplatyDlaKopiiFakturyOryginalnej(-1, 99);
  EXPECT_FALSE(z.CzyJestRozbicieZaplaty());
}

TEST_P(FakturyZaliczkoweTest, AdvancesOfAnInvoiceStoredOrInMemory) {
  TORXFakturyZaliczkowe z(wykazy_.get());
  // The final invoice's settled advance invoices in date order, each with what it was paid.
  z.WczytajDotychczasoweZaliczki(-1, 3, nullptr);
  ASSERT_EQ(z.GetIleZaliczek(), 2);
  EXPECT_EQ(z.GetNumeryZaliczek(0).str(), "FZAL 1");
  EXPECT_EQ(z.GetNumeryZaliczek(1).str(), "FZAL 2");
  // Out-of-range indexes, 2 and -1, give an empty number and 0 instead of throwing.
  EXPECT_EQ(z.GetDatyZaliczek(1), TDateTime(2024, 3, 5));
  EXPECT_DOUBLE_EQ(z.GetKwotyZaliczek(0), 100);
  EXPECT_DOUBLE_EQ(z.GetSumaZaliczek(), 150);
  EXPECT_EQ(z.GetNumeryZaliczek(2).str(), "");
  EXPECT_DOUBLE_EQ(z.GetKwotyZaliczek(-1), 0);
  // An advance invoice lists itself; the final invoice is no advance of its own.
  z.WczytajDotychczasoweZaliczki(-1, 2, nullptr);
  ASSERT_EQ(z.GetIleZaliczek(), 1);
  EXPECT_EQ(z.GetNumeryZaliczek(0).str(), "FZAL 2");
  // The same from the documents in memory.
  auto d3 = Dok(3);
  // Zeros for shop and id make the advances come from the document object passed in rather than
  // from stored rows.
  z.WczytajDotychczasoweZaliczki(0, 0, d3.get());
  ASSERT_EQ(z.GetIleZaliczek(), 2);
  EXPECT_EQ(z.GetNumeryZaliczek(0).str(), "FZAL 1");
  auto d2 = Dok(2);
  z.WczytajDotychczasoweZaliczki(0, 0, d2.get());
  ASSERT_EQ(z.GetIleZaliczek(), 1);
  EXPECT_DOUBLE_EQ(z.GetKwotyZaliczek(0), 50);
  // UsunZaliczki empties both the list and its running sum.
  z.UsunZaliczki();
  EXPECT_EQ(z.GetIleZaliczek(), 0);
  EXPECT_DOUBLE_EQ(z.GetSumaZaliczek(), 0);
}

// Runs every TEST_P of the fixture once per engine.
KV_INSTANTIATE_BOTH_ENGINES(FakturyZaliczkoweTest);

}  // namespace
