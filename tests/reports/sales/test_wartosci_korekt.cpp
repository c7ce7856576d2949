// The goods-sales report on SQLite and PostgreSQL over a shop built by hand, for figures a
// manager acts on: a sales correction's reversed document takes its goods back on both roads,
// a receipt line stored with signed amounts counts as a sale, a position without a stored net
// value counts at the value charged, and the chosen document texts limit every query.
#include <gtest/gtest.h>

#include "platform/dizod/DizodDates.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/support/RapTekstyDok.h"
#include "tests/reports/sales/RaportSprzedazy.h"
#include "tests/support/TestDatabase.h"

namespace {

class WartosciKorekt : public kvtest::EngineTest {
protected:
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    Exec("insert into Magazyn (MagId, Nazwa) values (1, 'Sklep')");
    Exec("insert into Towar (TowId, Nazwa, Kod, Stawka, CenaDet, CenaEw, Aktywny, JMId, AsId, Producent) values "
         "(1, 'Mleko', 'M1', 2300, 12.00, 5, 1, 1, 1, 0), (2, 'Chleb', 'C2', 800, 10.80, 7, 1, 1, 1, 0), "
         "(3, 'Ser', 'S3', 2300, 10.00, 4, 1, 1, 1, 0)");
    auto dok = [this](int id, int typ, const char* data) {
      Exec("insert into Dok (DokId, TypDok, Data, DataDod, KolejnyWDniu, NrDok, Aktywny, MagId, UzId, PoziomCen, "
           "Opcja1, Opcja2, Opcja4) values (" + std::to_string(id) + ", " + std::to_string(typ) + ", '" + data + "', '" +
           data + "', 1, 'D" + std::to_string(id) + "', 1, 1, 1, 1, 0, 0, 0)");
    };
    // The columns of a position after DokId and TowId: TypPoz, Stawka, IloscPlus, IloscMinus,
    // Wartosc, CenaDet, CenaMag, Netto, Podatek, CenaPoRabacie.
    auto poz = [this](int dok, int tow, const std::string& reszta) {
      Exec("insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, Stawka, IloscPlus, IloscMinus, Wartosc, CenaDet, "
           "CenaMag, Netto, Podatek, CenaPoRabacie) values (" + std::to_string(dok) + ", 1, " + std::to_string(tow) +
           ", " + reszta + ")");
    };
    dok(10, 2, "2024-02-01");  // a delivery, the FIFO layer of the milk
    poz(10, 1, "1, 2300, 10, 0, 60.00, 12.00, 6.00, 60.00, 13.80, 6.00");
    dok(1, 33, "2024-03-05");  // an invoice sells 3 milk
    poz(1, 1, "4, 2300, 0, 3, 30.00, 12.00, 6.00, 30.00, 6.90, 10.00");
    dok(2, 34, "2024-03-10");  // its correction; the reversed document takes 1 back
    dok(3, 35, "2024-03-10");
    poz(3, 1, "4, 2300, 0, 1, 10.00, 12.00, 6.00, 10.00, 2.30, 10.00");
    Exec("insert into Zaleznosc (DokId, PoprzedniDokId) values (3, 2)");
    Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (2, 1)");
    dok(4, 21, "2024-03-06");  // an own receipt of 2 bread kept with signed amounts
    poz(4, 2, "4, 800, 0, 2, -20.00, 10.80, 8.00, -20.00, -1.60, 10.00");
    dok(7, 21, "2024-03-07");  // another of 1 bread, unsigned
    poz(7, 2, "4, 800, 0, 1, 10.00, 10.80, 8.00, 10.00, 0.80, 10.00");
    Exec("insert into RozbicieDok (DokId, Stawka, Netto, Podatek) values (4, 800, 19.90, 1.59), "
         "(7, 800, 9.00, 0.72)");
    dok(5, 33, "2024-03-07");  // an invoice of 2 cheese without a stored net value
    poz(5, 3, "4, 2300, 0, 2, 18.00, 10.00, 5.00, null, null, 9.00");
    Exec("insert into TekstDok (DokId, Znaczenie, Tekst) values (1, 73, 'Kraków'), (4, 73, 'Kraków'), "
         "(5, 73, 'Gdańsk')");

    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db());
    r = std::make_unique<TRaportSprzedazy>(wykazy.get());
    TRapBuforTowarow* b = r->GetBuforTowarow();
    b->Wykazy = wykazy.get();
    for (bool& k : b->Kolumny) k = true;
    b->KopiujTowaryZBazy(nullptr);
    // Own invoices, corrections and own receipts.
    for (int k : {1, 2, 5}) r->DokSprzedazy.set(static_cast<std::size_t>(k));
    r->CzyParagony = r->CzyParagonyWlasne = true;
    r->Wybor = 1;
    r->CzyWierszeTowarowe = true;
    for (int t : {1, 2, 3}) r->Towary.Add(t);
    r->DataPocz = StrToDate("2024-03-01");
    r->DataKon = StrToDate("2024-03-31");
  }
  void TearDown() override {
    r.reset();
    wykazy.reset();
    kvtest::EngineTest::TearDown();
  }
  // The preparation builds the texts' tree anew: a choice of texts is made after it.
  void Uruchom(const char* tekst = nullptr) {
    TORXRapSprzedazTowarow::Przygotuj(r.get());
    if (tekst) WybierzTekst(tekst);
    r->WczytajDane(nullptr);
    ASSERT_NE(r->BiezacaLista, nullptr);
  }
  const SprzWierszRec* Wiersz(int tow) { return r->BiezacaLista->Znajdz(tow); }
  // The row's quantity; 0 without a row.
  double Ilosc(int tow) {
    const SprzWierszRec* w = Wiersz(tow);
    return w ? w->Wartosci[0].Ilosc : 0;
  }
  const SprzWartosciRec& W(int tow) {
    const SprzWierszRec* w = Wiersz(tow);
    EXPECT_NE(w, nullptr) << tow;
    static const SprzWartosciRec pusty{};
    return w ? w->Wartosci[0] : pusty;
  }
  // Ticks the texts' root with a value: documents that hold the text in any list.
  void WybierzTekst(const char* tekst) {
    TORXRapTekstyDok* t = r->GetTekstyDok();
    t->Korzen->Wybrany = true;
    t->Korzen->Wartosc = tekst;
  }

  std::unique_ptr<TDmORXWDWykazy> wykazy;
  std::unique_ptr<TRaportSprzedazy> r;
};

// The reversed document of a correction keeps what it takes back in the issue column, as a
// sale; counted as a return it lowers the sales, on the position road and on the FIFO road.
TEST_P(WartosciKorekt, ReversedCorrectionTakesTheGoodsBack) {
  for (int cenyZak : {0, 1}) {
    SCOPED_TRACE(cenyZak);
    r->CenyZak = cenyZak;
    Uruchom();
    const SprzWartosciRec& m = W(1);
    EXPECT_DOUBLE_EQ(m.Ilosc, 2);  // 3 sold, 1 taken back
    EXPECT_NEAR(m.WartSprzNet, 20.00, 1e-9);
    EXPECT_NEAR(m.WartSprzBrt, 24.60, 1e-9);
    EXPECT_NEAR(m.WartZakNet, 12.00, 1e-9);  // 2 at the warehouse price, or at the delivery's layer
  }
}

// Signed amounts of a receipt line follow its sold quantity: the line counts as a sale of its
// value, and the discount is only what the retail price exceeds it by.
TEST_P(WartosciKorekt, SignedReceiptAmountsCountAsASale) {
  Uruchom();
  const SprzWartosciRec& c = W(2);
  EXPECT_DOUBLE_EQ(c.Ilosc, 3);
  EXPECT_NEAR(c.WartSprzNet, 30.00, 1e-9);  // 20.00 + 10.00
  EXPECT_NEAR(c.WartSprzBrt, 32.40, 1e-9);  // 21.60 + 10.80
  EXPECT_NEAR(c.WartZakNet, 24.00, 1e-9);   // 3 at 8.00
  // Retail 23.32 + 11.66 gross against 32.40: 2.58; its VAT 1.73 + 0.86 against 2.40.
  EXPECT_NEAR(c.RabatBrutto, 2.58, 1e-9);
  EXPECT_NEAR(c.RabatNetto, 2.39, 1e-9);
  EXPECT_NEAR(c.MarzaKwota, 6.00, 1e-9);
}

// A position without a stored net value is valued as charged: its quantity at the price after
// discount, not at the warehouse price, so no discount appears that was never given.
TEST_P(WartosciKorekt, PositionWithoutStoredNetCountsAsCharged) {
  Uruchom();
  const SprzWartosciRec& s = W(3);
  EXPECT_DOUBLE_EQ(s.Ilosc, 2);
  EXPECT_NEAR(s.WartSprzNet, 18.00, 1e-9);
  EXPECT_NEAR(s.WartSprzBrt, 22.14, 1e-9);
  EXPECT_NEAR(s.RabatNetto, 0.00, 1e-9);
  EXPECT_NEAR(s.WartZakNet, 10.00, 1e-9);  // the purchase at the warehouse price
  EXPECT_NEAR(s.MarzaKwota, 8.00, 1e-9);
}

// Chosen document texts limit the positions, the receipts, the receipts' VAT breakdown and the
// data test of the FIFO road.
TEST_P(WartosciKorekt, ChosenTextsLimitEveryQuery) {
  r->WszystkieTowary = true;
  Uruchom("Kraków");
  EXPECT_DOUBLE_EQ(W(1).Ilosc, 3);  // the invoice; its correction holds no such text
  EXPECT_DOUBLE_EQ(W(2).Ilosc, 2);  // the first receipt only
  EXPECT_NEAR(W(2).WartSprzNet, 20.00, 1e-9);
  EXPECT_DOUBLE_EQ(Ilosc(3), 0);  // the cheese invoice holds another text
  // The deviation of the receipts against their breakdown: only the chosen receipt's.
  const SprzWartosciRec& t = r->BiezacaLista->Sumy[0];
  EXPECT_NEAR(t.NettoParagonow, 0.10, 1e-9);  // 20.00 - 19.90
  EXPECT_NEAR(t.VatParagonow, 0.01, 1e-9);    // 1.60 - 1.59

  // No document holds the text: the FIFO road's data test finds nothing to read.
  r->CenyZak = 1;
  r->WszystkieTowary = false;
  TORXRapSprzedazTowarow::Przygotuj(r.get());
  WybierzTekst("Nikt");
  EXPECT_FALSE(r->CzySaDokumentySprzedazy());
  r->WczytajDane(nullptr);
  if (r->BiezacaLista) {
    for (int tow : {1, 2, 3}) EXPECT_DOUBLE_EQ(Ilosc(tow), 0) << tow;
  }
}

KV_INSTANTIATE_BOTH_ENGINES(WartosciKorekt);

}  // namespace
