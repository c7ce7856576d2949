// A price list taken from a document on both engines: its named amounts (totals, the row's
// quantity, stock, prices, values and logistics data), the stock of a warehouse, the sums over
// its rows and the price-list filler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/print/MPrintField.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXStawkiVat.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/core/ORXPrintError.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "tests/print/document/SrodowiskoWydruku.h"
#include "tests/print/document/TowaryTestowe.h"

namespace {

using namespace kvtest;

// Fixture for the price-list tests; the buffer is loaded after the goods are inserted so rows can
// lock their goods items.
class Cennik : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    s_ = std::make_unique<SrodowiskoWydruku>(TDb());
    WstawTowaryWydruku(TDb());
    s_->Wykazy()->WczytajWszystkieTowaryDoBufora(false, 0);
  }
  // The printed document's price list: 3 x 1.006 at 23 % and 2 x 10 at 8 %.
  static void Wypelnij(TORXWyrazeniaWydrukuDok& w) {
    // Rows are {goods, quantity, price, rate}, and PoliczSumyCennika must follow each change. The
    // price is rounded first: 1.006 becomes 1.01, 3 x 1.01 = 3.03 and 2 x 10 = 20, so netto is
    // 23.03. Gross is 1.01 x 1.23 = 1.24 x 3 = 3.72 plus 10.8 x 2 = 21.6, so 25.32.
    w.Cennik = {{1, 3, 1.006, 2300}, {2, 2, 10, 800}};
    w.PoliczSumyCennika();
  }
  TORXBuforTowarow* Bufor() { return s_->Wykazy()->GetBuforTowarow(); }
  std::unique_ptr<SrodowiskoWydruku> s_;
};

TEST_P(Cennik, NamedAmountsOfTheListAndItsRows) {
  TDmORXWydrukDok& m = s_->Modul(kFaktura, zCennik);
  TORXWyrazeniaWydrukuDok w(&m);
  Wypelnij(w);
  EXPECT_DOUBLE_EQ(w.CennikNetto, 23.03);
  EXPECT_DOUBLE_EQ(w.CennikBrutto, 25.32);
  // Kinds 0 and 1 read the list's totals, kinds 2 and 3 the current row.
  for (int k : {0, 1}) {
    EXPECT_DOUBLE_EQ(w.GetWartoscZmiennej("NETTO", k, false), 23.03);
    EXPECT_DOUBLE_EQ(w.GetWartoscZmiennej("BRUTTO", k, false), 25.32);
  }
  struct C {
    int wiersz;
    const char* nazwa;
    double wynik;
  };
  const C przypadki[] = {
      {0, "ILOSC", 3},       {0, "CENAN", 1.01},     {0, "CENAB", 1.24},  {0, "NETTO", 3.03},  {0, "BRUTTO", 3.72},
      {0, "STAN", 7.5},      {0, "STANMAG", 7.5},    {0, "WAGABRUTTO", 1.25}, {0, "ILEWCALOSCI", 1},
      {1, "ILOSC", 2},       {1, "CENAB", 10.8},     {1, "BRUTTO", 21.6}, {1, "STANMAG", 0},   {1, "STAN", 4},
  };
  for (const C& c : przypadki) {
    w.PozycjaCennika = c.wiersz;
    // Stock, weight and unit names read the locked buffer item, so each row locks its own goods
    // item and releases it after.
    Bufor()->ZablokujNaTowarze(w.Cennik[static_cast<size_t>(c.wiersz)].TowId);
    for (int k : {2, 3}) EXPECT_NEAR(w.GetWartoscZmiennej(c.nazwa, k, false), c.wynik, 1e-9) << c.nazwa << " " << k;
    Bufor()->Odblokuj();
  }
  // The row names are not names of the whole list, and the other way round.
  for (auto [nazwa, k] : {std::pair{"CENAN", 0}, std::pair{"KURS", 2}, std::pair{"KURS", 1}}) {
    try {
      w.GetWartoscZmiennej(nazwa, k, false);
      ADD_FAILURE() << nazwa;
    } catch (const EORXPrintError& e) {
      EXPECT_EQ(e.GetCode(), 4009) << nazwa;
    }
  }
  // The sums over the rows, each row rounded; the goods buffer is free after them.
  double v = 0;
  int p = -1;
  // With the opening parenthesis already consumed, mode 4 sums NETTO over the rows. Mode 5 rounds
  // each row to three decimals: 3 x 1.0005 gives 3.002 and 2 x 1.0005 gives 2.001, for 5.003. The
  // row cursor is left on the last row.
  EXPECT_TRUE(m.WyliczWyrazenie(v, "NETTO)", p, 4));
  EXPECT_DOUBLE_EQ(v, 23.03);
  p = -1;
  EXPECT_TRUE(m.WyliczWyrazenie(v, "ILOSC * 1.0005)", p, 5));
  EXPECT_DOUBLE_EQ(v, 5.003);
  EXPECT_EQ(w.PozycjaCennika, 1);
}

TEST_P(Cennik, StockOfAWarehouse) {
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  const struct {
    int towId, magId;
    double stan;
  } przypadki[] = {{1, 1, 7.5}, {2, 1, 0}, {2, 2, 4}, {1, 2, 0}, {1, 1, 7.5}, {9, 1, 0}, {1, -1, 0}};
  for (const auto& c : przypadki) EXPECT_DOUBLE_EQ(w.GetStanMagazynowy(c.towId, c.magId), c.stan) << c.towId << " " << c.magId;
  // The stocks are read once per warehouse: a change after the first read is not seen until
  // another warehouse was asked.
  Exec("update Istw set StanMag = 9 where TowId = 1 and MagId = 1");
  EXPECT_DOUBLE_EQ(w.GetStanMagazynowy(1, 1), 7.5);
  EXPECT_DOUBLE_EQ(w.GetStanMagazynowy(2, 2), 4);
  EXPECT_DOUBLE_EQ(w.GetStanMagazynowy(1, 1), 9);
}

TEST_P(Cennik, PriceListFiller) {
  TDmORXWydrukDok& m = s_->Modul(kFaktura, zCennik);
  TORXWyrazeniaWydrukuDok w(&m);
  Wypelnij(w);
  TORXWypelniaczePasm p(&m, &w);
  struct C {
    int wiersz;
    const char* szablon;
    std::string wynik;
    int wyrownanie;  // the field's alignment after the fill
  };
  // The alignment starts at 2; only CenKodAuto changes it, to 1 for row 0 (printing the code
  // without weight) and to 0 for row 1. CenStawka names the rate with the flag true, unlike the
  // position's PozStawka, and lowercase, unknown or bare macros stay as written.
  const C przypadki[] = {
      {0, "%CenLP|%CenNazwa|%CenArtNazwa|%CenAsortyment|%CenKategoria|%CenSkrot|%CenJM|%CenIndeks2",
       "1|Mąka|Mąka pszenna|Spożywcze|Sypkie|MK|kg|IDX2", 2},
      {0, "%CenKodZWaga|%CenKodBezWagi|%CenKodAuto", "2100123?????4|1234|1234", 1},
      {0, "%CenKody(G)|%CenKody(V)|%CenKody(1)|%CenKody(G2)|%CenKody()", "2100123?????4, K1, K2|K1\r\nK2|K1|2100123?????4, K1|K1, K2", 2},
      {0, "[%CenNotatki]|%CenStawka", "[notatka mąki]|" + NazwaStawkiVat(2300, true).str(), 2},
      {0, "%CenKwota(NETTO)|%CenKwotaFormat(CENAB*1000)|%CenIlosc(ILOSC)", "3.03|1 240,00|3", 2},
      {1, "%CenLP|%CenKategoria|%CenKodAuto|%CenKody(G)|%CenStawka", "2|-|5901234|5901234, C1|" + NazwaStawkiVat(800, true).str(), 0},
      {1, "%cennazwa %CenKwota 100% %CenNieMa", "%cennazwa %CenKwota 100% %CenNieMa", 2},
      {1, "", "", 2},
  };
  for (const C& c : przypadki) {
    w.PozycjaCennika = c.wiersz;
    int towId = w.Cennik[static_cast<size_t>(c.wiersz)].TowId;
    Bufor()->ZablokujNaTowarze(towId);
    TMPrintField pole;
    pole.SetAlignmentH(2);
    AnsiString t = c.szablon;
    // The row number passed is one-based, matching CenLP.
    p.WypelnijCennik(&pole, t, c.wiersz + 1, towId);
    Bufor()->Odblokuj();
    EXPECT_EQ(t.str(), c.wynik) << c.szablon;
    EXPECT_EQ(pole.GetAlignmentH(), c.wyrownanie) << c.szablon;
  }
}

TEST_P(Cennik, PriceListTakenFromTheDocument) {
  // The invoice: goods 1 twice, then 2, 3 and 4; a goods receipt of goods 2.
  Exec("update PozDok set CenaPoRabacie = 10 * Kolejnosc, CenaDet = Kolejnosc, CenaMag = 0.5 * Kolejnosc, "
       "Stawka = 800 where DokId = 100");
  Exec("insert into PozDok (DokId, Kolejnosc, TowId, IloscPlus, IloscMinus, CenaPoRabacie, CenaDet, Stawka) values "
       "(100, 5, 1, 0, 2.0004, 99, 9, 2300), (101, 1, 2, 5, 0, 2, 3.5, 500)");
  // Each goods item's wholesale price is its id + 0.25 at 23 %, which is what level 2 returns.
  Exec("update Towar set CenaHurt = TowId + 0.25, Stawka = 2300");
  s_->Wykazy()->WczytajWszystkieTowaryDoBufora(false, 0);
  struct C {
    int dok, poziom;
    std::vector<TORXWyrazeniaWydrukuDok::TWierszCennika> wiersze;
  };
  // Goods in name order: Cukier (2), Mąka (1), Pieprz (4), Sól (3); the invoice's quantities
  // as sold.
  const C przypadki[] = {
      {kFaktura, 2, {{2, 2, 2.25, 2300}, {1, 3, 1.25, 2300}, {4, 4, 4.25, 2300}, {3, 3, 3.25, 2300}}},
      {kFaktura, 0, {{2, 2, 20, 800}, {1, 3, 10, 800}, {4, 4, 40, 800}, {3, 3, 30, 800}}},
      {kFaktura, 5, {{2, 2, 1, 800}, {1, 3, 0.5, 800}, {4, 4, 2, 800}, {3, 3, 1.5, 800}}},
      {kFaktura, 9, {{2, 2, 20, 800}, {1, 3, 10, 800}, {4, 4, 40, 800}, {3, 3, 30, 800}}},
      {kPZ, 0, {{2, 5, 3.5, 500}}},
      {kPZ, 5, {{2, 5, 2, 500}}},
  };
  for (const C& c : przypadki) {
    TDmORXWydrukDok& m = s_->Modul(c.dok, zCennik);
    m.FPoziomCennika = c.poziom;
    TORXWyrazeniaWydrukuDok w(&m);
    w.WypelnijCennikZDokumentu();
    ASSERT_EQ(w.Cennik.size(), c.wiersze.size()) << c.dok << " " << c.poziom;
    long double netto = 0;
    for (size_t i = 0; i < c.wiersze.size(); ++i) {
      EXPECT_EQ(w.Cennik[i].TowId, c.wiersze[i].TowId) << c.poziom << " " << i;
      EXPECT_DOUBLE_EQ(w.Cennik[i].Ilosc, c.wiersze[i].Ilosc) << c.poziom << " " << i;
      EXPECT_DOUBLE_EQ(w.Cennik[i].Cena, c.wiersze[i].Cena) << c.poziom << " " << i;
      EXPECT_EQ(w.Cennik[i].Stawka, c.wiersze[i].Stawka) << c.poziom << " " << i;
      netto += static_cast<long double>(c.wiersze[i].Ilosc) * c.wiersze[i].Cena;
    }
    // The list netto is checked against the unrounded sum of quantity x price over the expected
    // rows.
    EXPECT_NEAR(w.CennikNetto, static_cast<double>(netto), 1e-9) << c.dok << " " << c.poziom;
  }
}

KV_INSTANTIATE_BOTH_ENGINES(Cennik);

}  // namespace
