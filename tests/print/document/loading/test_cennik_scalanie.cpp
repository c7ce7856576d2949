// The price list taken from a document, the merging of article positions and the printer
// setup, on hand documents whose goods 1 to 4 are named, priced and grouped into articles
// here.
#include <gtest/gtest.h>

#include "platform/print/MPrinter.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "tests/print/document/DokumentyReczne.h"

namespace {

using Poz = kvtest::PozReczna;

class CennikScalanieTest : public kvtest::DokumentyReczneTest {
protected:
  void SetUp() override {
    DokumentyReczneTest::SetUp();
    // Goods 1 and 2 belong to article 1, goods 3 has no article, goods 4 article 2.
    const char* const towary[] = {
        "update Towar set Nazwa = 'Cukier', ArtId = 1, CenaDet = 5, CenaHurt = 4, Stawka = 500 where TowId = 1",
        "update Towar set Nazwa = 'Ananas', ArtId = 1, CenaDet = 7, CenaHurt = 6.125, Stawka = 2300 where TowId = 2",
        "update Towar set Nazwa = 'Bułka', ArtId = null, CenaDet = 1, CenaHurt = 0.5, Stawka = 800 where TowId = 3",
        "update Towar set Nazwa = 'Dżem', ArtId = 2, CenaDet = 9, CenaHurt = 8, Stawka = 800 where TowId = 4",
    };
    for (const char* t : towary) Db()->ExecSQL(t);
  }
  // Goods of each position of a document: position k holds goods k unless set here.
  void Towar(int dokId, int kolejnosc, int towId) {
    Db()->ExecSQL(AnsiString("update PozDok set TowId = ") + IntToStr(towId) + " where DokId = " + IntToStr(dokId) +
                  " and Kolejnosc = " + IntToStr(kolejnosc));
  }
  struct Wiersz {
    int towId;
    double ilosc, cena;
    int stawka;
  };
  static std::vector<Wiersz> Cennik(TDmORXWydrukDok& m) {
    std::vector<Wiersz> w;
    for (m.DSCennik.First(); !m.DSCennik.Eof(); m.DSCennik.Next())
      w.push_back({m.FPoleCennikTowId->GetAsInteger(), m.FPoleCennikIlosc->GetAsFloat(),
                   m.FPoleCennikCena->GetAsFloat(), m.FPoleCennikStawka->GetAsInteger()});
    return w;
  }
  static void Porownaj(const std::vector<Wiersz>& a, const std::vector<Wiersz>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].towId, b[i].towId) << i;
      EXPECT_DOUBLE_EQ(a[i].ilosc, b[i].ilosc) << i;
      EXPECT_DOUBLE_EQ(a[i].cena, b[i].cena) << i;
      EXPECT_EQ(a[i].stawka, b[i].stawka) << i;
    }
  }
};

TEST_P(CennikScalanieTest, PriceListByLevelInGoodsNameOrder) {
  // An invoice selling goods 1, 2, 3, and goods 1 again (quantities 1.0004 and 2.0004: the
  // sum is rounded at each step); sold quantities are kept as issues and listed as sold.
  Dokument(9951, 33, {{0, 1.0004, 3, 4.5, 0, 500}, {0, 2, 3, 8, 0, 2300}, {0, 1, 3, 1.2, 0, 800},
                      {0, 2.0004, 3, 4.5, 0, 500}});
  Towar(9951, 4, 1);
  struct C {
    int poziom;
    std::vector<Wiersz> wiersze;
    double netto, brutto;
  };
  const C przypadki[] = {
      // Totals from prices rounded to 2 (6.125 -> 6.13; gross 7.53375 -> 7.53).
      {2, {{2, 2, 6.125, 2300}, {3, 1, 0.5, 800}, {1, 3, 4, 500}}, 12.26 + 0.5 + 12, 15.06 + 0.54 + 12.6},
      {0, {{2, 2, 8, 2300}, {3, 1, 1.2, 800}, {1, 3, 4.5, 500}}, 16 + 1.2 + 13.5, 19.68 + 1.3 + 14.19},
      {5, {{2, 2, 3, 2300}, {3, 1, 3, 800}, {1, 3, 3, 500}}, 6 + 3 + 9, 7.38 + 3.24 + 9.45},
  };
  for (const C& c : przypadki) {
    TDmORXWydrukDok& m = Modul(9951, true);
    m.FPoziomCennika = c.poziom;
    m.WypelnijCennikZDokumentu();
    Porownaj(Cennik(m), c.wiersze);
    EXPECT_NEAR(m.FCennikNetto, c.netto, 1e-9) << c.poziom;
    EXPECT_NEAR(m.FCennikBrutto, c.brutto, 1e-9) << c.poziom;
  }
  // A goods receipt has no document price: level 0 takes the positions' retail price.
  Dokument(9952, 1, {{1, 0}});
  TDmORXWydrukDok& pz = Modul(9952, true);
  pz.WypelnijCennikZDokumentu();
  Porownaj(Cennik(pz), {{1, 1, 15, 2300}});
}

TEST_P(CennikScalanieTest, ArticlePositionsOfOneRateMergeIntoTheFirst) {
  // Goods 1 and 2 (one article) at 23 %, goods 3 without an article twice, goods 4 alone,
  // goods 2 at 8 % (another rate).
  Dokument(9961, 33, {{1, 0, 3, 10, 0, 2300}, {2, 0, 3, 10, 0, 2300}, {1, 0, 3, 1, 0, 800}, {1, 0, 3, 1, 0, 800},
                      {1, 0, 3, 9, 0, 800}, {3, 0, 3, 10, 0, 800}});
  Towar(9961, 2, 2);
  Towar(9961, 4, 3);
  Towar(9961, 5, 4);
  Towar(9961, 6, 2);
  TDmORXWydrukDok& m = Modul(9961);
  TDmORXPozycjeDok* p = m.FDokument->GetPozycje();
  m.ScalPozycjeArtykulow(0);
  EXPECT_EQ(p->GetIloscPozycji(), 6);
  m.ScalPozycjeArtykulow(2);
  ASSERT_EQ(p->GetIloscPozycji(), 5);
  p->SetIndeks(0);
  EXPECT_EQ(p->GetTowId(), 1);
  EXPECT_DOUBLE_EQ(p->GetIloscEfektywna(), 3);
  long double n = 0, t = 0;
  p->NettoIPodatek(n, t, TDmORXPozycjeDok::wkcSprz);
  EXPECT_NEAR(static_cast<double>(n), 30, 1e-9);
  EXPECT_DOUBLE_EQ(p->GetCenaMag(), 3);
  EXPECT_DOUBLE_EQ(p->GetCenaDet(), 15);
  p->SetIndeks(4);  // goods 2 at 8 % stays apart
  EXPECT_EQ(p->GetTowId(), 2);
  EXPECT_DOUBLE_EQ(p->GetIloscEfektywna(), 3);
}

TEST_P(CennikScalanieTest, PurchaseMergeByValueOrByPrice) {
  struct C {
    std::vector<Poz> poz;
    double ilosc, netto, cenaMag;
  };
  const C przypadki[] = {
      // Received only: set by the summed value; the warehouse price follows, rounded.
      {{{2, 0, 3}, {1, 0, 5}}, 3, 11, 3.67},
      // Received and issued cancel out: set by price (0).
      {{{1, 0, 4}, {0, 1, 4}}, 0, 0, 0},
  };
  int id = 9970;
  for (const C& c : przypadki) {
    Dokument(++id, 1, c.poz);
    Towar(id, 2, 2);
    TDmORXWydrukDok& m = Modul(id);
    m.ScalPozycjeArtykulow(1);
    TDmORXPozycjeDok* p = m.FDokument->GetPozycje();
    ASSERT_EQ(p->GetIloscPozycji(), 1) << id;
    p->SetIndeks(0);
    EXPECT_DOUBLE_EQ(p->GetIloscEfektywna(), c.ilosc) << id;
    long double n = 0, t = 0;
    p->NettoIPodatek(n, t, TDmORXPozycjeDok::wkcZak);
    EXPECT_NEAR(static_cast<double>(n), c.netto, 1e-9) << id;
    EXPECT_NEAR(p->GetCenaMag(), c.cenaMag, 1e-9) << id;
  }
}

TEST_P(CennikScalanieTest, PrinterSetupSetsOnlyTheMarginsGiven) {
  Dokument(9981, 33, {{1, 0}});
  TDmORXWydrukDok& m = Modul(9981);
  TDmORXDrukarka drukarka(wykazy_.get());
  m.FMarginesy[0] = -1;
  m.FMarginesy[1] = 0;
  m.FMarginesy[2] = 25;
  m.FMarginesy[3] = -1;
  drukarka.GetPrinter()->SetDeadMargins(0, 7);
  m.UstawDrukarke(&drukarka);
  const int oczekiwane[] = {7, 0, 25, -1};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(drukarka.GetPrinter()->GetDeadMargin(s), oczekiwane[s]) << s;
}

KV_INSTANTIATE_BOTH_ENGINES(CennikScalanieTest);

}  // namespace
