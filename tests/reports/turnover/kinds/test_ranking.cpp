// The supplier and producer rankings: sales shared out over the deliveries they consumed or
// given to the goods' producer, the period bounds, losses at sale values, the limits, margins,
// ties and shares, and the general positions query.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "db/DemoShop.h"
#include "platform/db/KMQuery.h"
#include "reports/data/DmPomBuf.h"
#include "tests/reports/turnover/SklepStanow.h"

namespace {

class Ranking : public kvtest::SklepStanow {
protected:
  void SetUp() override {
    SklepStanow::SetUp();
    Exec("INSERT INTO Towar (TowId, Nazwa, AsId, TypTowaru, Aktywny, Producent, Stawka, CenaDet, CenaEw) VALUES "
         "(3, 'Piwo', 1, 0, 1, 20, 2300, 12, 2), (4, 'Nektar', 1, 0, 1, 21, 800, 2, 1)");
    Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, PoziomCen, Opcja1, Opcja2) VALUES "
         "(40, 2, '2024-05-01', 1, 'PZ/40', 1, 1, 1, 0, 0), (41, 2, '2024-05-02', 1, 'PZ/41', 1, 1, 1, 0, 0), "
         "(42, 5, '2024-05-10', 1, 'WZ/42', 1, 1, 1, 0, 0), (43, 23, '2024-05-31', 1, 'STR/43', 1, 1, 1, 0, 0), "
         "(44, 5, '2024-06-01', 1, 'WZ/44', 1, 1, 1, 0, 0)");
    Exec("INSERT INTO DokKontr (DokId, KontrId) VALUES (40, 10), (41, 11)");
    Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, CenaMag, "
         "CenaPoRabacie, CenaDet, Wartosc, Netto) VALUES "
         "(40, 1, 3, 1, 0, 2300, 4, 0, 2, 2, 12, 8, 8), "
         "(41, 1, 3, 1, 0, 2300, 6, 0, 3, 3, 12, 18, 18), (41, 2, 4, 1, 0, 800, 5, 0, 1, 1, 2, 5, 5), "
         "(42, 1, 3, 4, 0, 2300, 0, 10, 2.5, 10, 12, -110, -100), "  // sold for 100 net, 110 before discount
         "(43, 1, 4, 4, 0, 800, 0, 2, 1, 1.5, 2, -3, -2), "           // a loss on the last day
         "(44, 1, 4, 4, 0, 800, 0, 1, 1, 5, 5, -5, -5)");             // the day after the period
    wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  }
  std::unique_ptr<TRapObrMag> Uruchom(int rodzaj) {
    auto r = Raport(rodzaj, "2024-05-01", "2024-05-31", 0, {}, {3, 4});
    if (rodzaj == 14) r->CenyZak = 1;
    r->DokSprzedazy.set(25);  // every goods issue
    r->DokSprzedazy.set(10);  // losses
    r->DokZakupu.set(0);      // goods receipts
    r->Dostawcy.Add(10);      // a supplier chosen for another report
    r->WczytajDane(nullptr);
    return r;
  }
  static const ObrMagRec& Wiersz(TRapObrMag& r, int kontrId) {
    const ObrMagRec* w = r.Ranking->ZnajdzWiersz(kontrId);
    EXPECT_TRUE(w) << kontrId;
    static ObrMagRec pusty;
    return w ? *w : pusty;
  }
};

TEST_P(Ranking, SuppliersShareTheSalesOfTheirDeliveries) {
  auto r = Uruchom(14);
  EXPECT_TRUE(r->Dostawcy.IsEmpty());  // the supplier choice does not limit the ranking
  ASSERT_EQ(r->Ranking->GetIlosc(), 2);
  r->Ranking->Sortuj(11);
  struct Oczekiwany {
    int kontrId;
    double ilosc, zakNet, zakBrt, sprzNet, sprzBrt, rabat;
  };
  // The sale of 10 took 4 of A's delivery and 6 of B's: 40 % and 60 % of its 100 net (123
  // gross) and of its discount of 10. B also has the loss of 2 at its sale value of 3 (3.24
  // gross), without discount; the sale the day after the period counts nowhere.
  const Oczekiwany oczekiwane[] = {{10, 4, 8, 9.84, 40, 49.2, 4}, {11, 8, 20, 24.3, 63, 77.04, 6}};
  for (const auto& o : oczekiwane) {
    SCOPED_TRACE(o.kontrId);
    const ObrMagRec& w = Wiersz(*r, o.kontrId);
    EXPECT_NEAR(w.IloscPocz, o.ilosc, 1e-9);
    EXPECT_NEAR(w.WartPrzych, o.zakNet, 1e-9);
    EXPECT_NEAR(w.WartPrzychBrt, o.zakBrt, 1e-9);
    EXPECT_NEAR(w.WartRozch, o.sprzNet, 1e-9);
    EXPECT_NEAR(w.WartRozchBrt, o.sprzBrt, 1e-9);
    EXPECT_NEAR(w.RabatNetto, o.rabat, 1e-9);
    EXPECT_NEAR(w.MarzaKwota, o.sprzNet - o.zakNet, 1e-9);
    EXPECT_NEAR(w.UdzialWSprzed, 100 * o.sprzNet / 103, 1e-9);  // the share the table shows
  }
  const auto& s = r->Ranking->Sumy;
  EXPECT_NEAR(s[DaneRankingu::SumaWartSprzNet], 103, 1e-9);
  EXPECT_NEAR(s[DaneRankingu::SumaMarzaKwota], 75, 1e-9);
  EXPECT_NEAR(s[DaneRankingu::SumaMarzaProc], 100 * 75.0 / 28, 1e-9);
  EXPECT_EQ(r->BufTowarow.GetIlosc(), 0);
}

TEST_P(Ranking, ProducersTakeTheSalesOfTheirGoods) {
  auto r = Uruchom(16);
  ASSERT_EQ(r->Ranking->GetIlosc(), 2);
  // the sale at its warehouse value 10 x 2.50 and its net 100; the loss of 2 at 1 and its
  // sale value 3
  const ObrMagRec& browar = Wiersz(*r, 20);
  EXPECT_NEAR(browar.IloscPocz, 10, 1e-9);
  EXPECT_NEAR(browar.WartPrzych, 25, 1e-9);
  EXPECT_NEAR(browar.WartRozch, 100, 1e-9);
  EXPECT_NEAR(browar.RabatNetto, 10, 1e-9);
  const ObrMagRec& tlocznia = Wiersz(*r, 21);
  EXPECT_NEAR(tlocznia.IloscPocz, 2, 1e-9);
  EXPECT_NEAR(tlocznia.WartPrzych, 2, 1e-9);
  EXPECT_NEAR(tlocznia.WartRozch, 3, 1e-9);
  EXPECT_NEAR(tlocznia.RabatNetto, 0, 1e-9);
}

KV_INSTANTIATE_BOTH_ENGINES(Ranking);

// The rankings on the demo shop over the till sales: a producer's sales are the net values
// of its goods' sales, as an independent aggregate sums them (a stored value is an amount,
// the demo shop keeps it unsigned); a supplier's are shared out of the sales of the goods it
// delivered, so they lie within those.
class RankingSklepuDemo : public kvtest::EngineTest {
protected:
  static constexpr const char* kOd = "2024-01-15";
  static constexpr const char* kDo = "2024-02-20";

  void SetUp() override {
    EngineTest::SetUp();
    kvschema::TParametryDemo p;
    p.Towary = 40;
    p.Dokumenty = 120;
    p.Dni = 60;
    kvschema::GenerujSklepDemo(Db(), p);
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db());
    wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  }
  void TearDown() override {
    wykazy.reset();
    EngineTest::TearDown();
  }

  std::unique_ptr<TRapObrMag> Uruchom(int rodzaj) {
    TFiltrObrMagOpcje o;
    o.RodzajRaportu = rodzaj;
    o.Wybor = 1;
    o.DataPocz = StrToDate(kOd);
    o.DataKon = StrToDate(kDo);
    o.WyliczWartPocz = true;
    o.DokSprzedazy.set(4);  // sales on tills
    o.DokSprzedazy.set(5);  // own receipts
    o.DokZakupu.set(0);     // goods receipts
    auto r = std::make_unique<TRapObrMag>(wykazy.get());
    r->RodzajRaportu = rodzaj;
    r->UstawRodzaj();
    EXPECT_EQ(r->AkceptujParametry(&o), 1);
    r->PrzygotujBO(&o.Magazyny, o.DataPocz, o.DataKon, o.CenaIlWart, o.RemZamykaOkres, true, nullptr);
    r->WczytajDane(nullptr);
    return r;
  }

  // Net sales of the period's active till documents per key (a goods column or a subquery).
  std::map<int, double> SprzedazWg(const std::string& klucz, const std::string& warunek) {
    const std::string ef = "(PD.IloscPlus - PD.IloscMinus)";
    const std::string wartosc = "(CASE WHEN PD.Netto IS NOT NULL AND " + ef + " <> 0 THEN ABS(PD.Netto) ELSE ABS(ROUND(" +
                                ef + " * ROUND(PD.CenaMag, 2), 2)) END)";
    const std::string sprzedaz = "(CASE WHEN " + ef + " < 0 THEN " + wartosc + " ELSE -" + wartosc + " END)";
    TKMQuery q(nullptr);
    Db()->PowiazQuery(&q);
    q.GetSQL()->SetText("SELECT " + klucz + " AS Klucz, SUM(" + sprzedaz + ") AS Sprzedaz FROM PozDok PD JOIN Dok D ON "
                        "D.DokId = PD.DokId JOIN Towar T ON T.TowId = PD.TowId WHERE D.Aktywny <> 0 AND D.TypDok IN "
                        "(20, 21) AND D.Data >= '" + std::string(kOd) + "' AND D.Data <= '" + kDo + "' AND " + warunek +
                        " GROUP BY " + klucz);
    q.Open();
    std::map<int, double> m;
    for (; !q.Eof(); q.Next()) m[q.FieldByName("Klucz")->GetAsInteger()] = q.FieldByName("Sprzedaz")->GetAsFloat();
    q.Close();
    return m;
  }

  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

TEST_P(RankingSklepuDemo, ProducerSalesEqualTheSalesOfTheirGoods) {
  auto r = Uruchom(16);
  const std::map<int, double> oczekiwane = SprzedazWg("T.Producent", "T.Producent > 0");
  ASSERT_GT(oczekiwane.size(), 3u);
  double razem = 0, udzialy = 0;
  for (int i = 0; i < r->Ranking->GetIlosc(); ++i) {
    const ObrMagRec& w = *r->Ranking->GetWiersz(i);
    auto it = oczekiwane.find(w.Klucz);
    SCOPED_TRACE(w.Klucz);
    EXPECT_NEAR(w.WartRozch, it == oczekiwane.end() ? 0.0 : it->second, 0.005);
    EXPECT_GE(w.MarzaKwota, 0);  // sold above the warehouse price
    razem += w.WartRozch;
    udzialy += w.UdzialWSprzed;
  }
  EXPECT_GT(razem, 0);
  EXPECT_NEAR(udzialy, 100, 1e-6);
  for (const auto& [producent, sprzedaz] : oczekiwane) EXPECT_TRUE(r->Ranking->ZnajdzWiersz(producent)) << producent;
}

TEST_P(RankingSklepuDemo, SupplierSalesLieWithinTheSalesOfTheGoodsTheyDelivered) {
  auto r = Uruchom(14);
  const std::map<int, double> wszystkie = SprzedazWg("1", "1 = 1");
  std::map<int, double> dostarczone;
  for (int i = 0; i < r->Ranking->GetIlosc(); ++i) {
    const int kontr = r->Ranking->GetWiersz(i)->Klucz;
    const auto m = SprzedazWg("1", "PD.TowId IN (SELECT P.TowId FROM PozDok P JOIN Dok Z ON Z.DokId = P.DokId JOIN "
                                   "DokKontr K ON K.DokId = Z.DokId WHERE Z.TypDok = 2 AND Z.Aktywny <> 0 AND "
                                   "K.KontrId = " + std::to_string(kontr) + ")");
    dostarczone[kontr] = m.empty() ? 0.0 : m.begin()->second;
  }
  double razem = 0;
  for (int i = 0; i < r->Ranking->GetIlosc(); ++i) {
    const ObrMagRec& w = *r->Ranking->GetWiersz(i);
    SCOPED_TRACE(w.Klucz);
    EXPECT_GE(w.WartRozch, 0);
    EXPECT_LE(w.WartRozch, dostarczone[w.Klucz] + 0.005);
    razem += w.WartRozch;
  }
  EXPECT_GT(razem, 0);
  EXPECT_LE(razem, wszystkie.at(1) + 0.005);
}

KV_INSTANTIATE_BOTH_ENGINES(RankingSklepuDemo);



// Ranking rows with a name, net purchase and sale values (gross = net x 1.1 for purchases and
// x 1.2 for sales) and a quantity.
struct WierszRankingu {
  int id;
  double zakNet, sprzNet, ilosc;
};

std::vector<int> Kolejnosc(const DaneRankingu& r) {
  std::vector<int> ids;
  for (int i = 0; i < r.GetIlosc(); ++i) ids.push_back(r.GetWiersz(i)->Klucz);
  return ids;
}

TEST(UdzialyRankingu, LimitsMarginsTiesAndShares) {
  const std::vector<WierszRankingu> wiersze = {
      {1, 10, 50, 5}, {2, 40, 60, 6}, {3, 0, 30, 3}, {4, 20, 30, 2}, {5, 0, 0, 0}, {6, 0, 0.004, 0.0004}};
  struct Przypadek {
    const char* opis;
    bool pominZerowe;
    int limit;
    bool wgMarzy;
    int marzaNetBrt, marzaWStu;
    std::vector<int> kolejnosc;
  };
  const Przypadek przypadki[] = {
      {"all rows in the holder's order", false, 0, false, 0, 0, {1, 2, 3, 4, 5, 6}},
      // rows whose quantity and net sales round to 0 go (the sale of 0.004 rounds to 0)
      {"without zero rows", true, 0, false, 0, 0, {1, 2, 3, 4}},
      {"the best two by sales", false, 2, false, 0, 0, {2, 1}},
      // margins 40, 20, 30, 10: the best three by margin, in descending order
      {"the best three by net margin", false, 3, true, 0, 0, {1, 3, 2}},
      // gross margins 49, 28, 36, 14
      {"by gross margin", false, 2, true, 1, 0, {1, 3}},
      {"a limit above the rows", true, 10, false, 0, 0, {2, 1, 3, 4}},
      // 3 and 4 sell 30 each: at the limit the lower id stays
      {"a tie at the limit", false, 3, false, 0, 0, {2, 1, 3}},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    TRapObrMag r(nullptr);
    r.Ranking = std::make_unique<DaneRankingu>();
    for (const auto& w : wiersze) {
      r.Ranking->DodajWiersz(w.id, AnsiString("K") + AnsiString(w.id), AnsiString());
      ObrMagRec* x = r.Ranking->GetWiersz(r.Ranking->GetIlosc() - 1);
      x->WartPrzych = w.zakNet;
      x->WartPrzychBrt = w.zakNet * 1.1;
      x->WartRozch = w.sprzNet;
      x->WartRozchBrt = w.sprzNet * 1.2;
      x->IloscPocz = w.ilosc;
    }
    r.PominZerowe = c.pominZerowe;
    r.RankingLimit = c.limit;
    r.RankingLimitOpcja = c.wgMarzy;
    r.MarzaNetBrt = c.marzaNetBrt;
    r.MarzaWStu = c.marzaWStu;
    r.WyliczUdzialyRankingu(nullptr);
    EXPECT_EQ(Kolejnosc(*r.Ranking), c.kolejnosc);
    double udzialy = 0, sprzedaz = 0;
    for (int i = 0; i < r.Ranking->GetIlosc(); ++i) {
      udzialy += r.Ranking->GetWiersz(i)->UdzialWSprzed;
      sprzedaz += r.Ranking->GetWiersz(i)->WartRozch;
    }
    EXPECT_NEAR(udzialy, 100, 1e-9);  // the shares are of the rows kept
    EXPECT_NEAR(r.Ranking->Sumy[DaneRankingu::SumaWartSprzNet], sprzedaz, 1e-9);
  }
}

TEST(UdzialyRankingu, MarginPercentOfPurchaseOrSaleAndItsThreshold) {
  struct Przypadek {
    int marzaNetBrt, marzaWStu;
    double zakNet, sprzNet, kwota, proc;
  };
  const Przypadek przypadki[] = {
      {0, 0, 40, 60, 20, 50},       // of the purchase value
      {0, 1, 40, 60, 20, 100.0 / 3},  // of the sale value
      {0, 1, 20, 40, 20, 50},       // a margin equal to the purchase value: half the sale
      {0, 0, 0, 30, 30, 0},         // no purchase value: no percent
      {0, 0, 0.00005, 30, 29.99995, 0},  // below the threshold of 0.0001
      {2, 0, 40, 60, 0, 0},         // no margin
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(::testing::Message() << c.marzaNetBrt << "/" << c.marzaWStu << " " << c.zakNet);
    TRapObrMag r(nullptr);
    r.Ranking = std::make_unique<DaneRankingu>();
    r.Ranking->DodajWiersz(1, "K", "");
    ObrMagRec* x = r.Ranking->GetWiersz(0);
    x->WartPrzych = c.zakNet;
    x->WartRozch = c.sprzNet;
    x->IloscPocz = 1;
    r.MarzaNetBrt = c.marzaNetBrt;
    r.MarzaWStu = c.marzaWStu;
    r.WyliczUdzialyRankingu(nullptr);
    EXPECT_NEAR(x->MarzaKwota, c.kwota, 1e-9);
    EXPECT_NEAR(x->MarzaProc, c.proc, 1e-9);
    EXPECT_NEAR(r.Ranking->Sumy[DaneRankingu::SumaMarzaProc], c.proc, 1e-9);
  }
}

const char* const kPoczatek =
    "SELECT PD.*, D.KolejnyWDniu, D.PoziomCen, D.Data, D.DataDod, D.TypDok, D.MagId, D.Opcja1, D.Opcja2, \n"
    "D.Opcja3, D.Opcja4, D.Opcja9, D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, D.UzId, \n"
    "(select min(DokId) from Rozlicza where RozliczanyDokId = D.DokId) as CzyRozliczony, \n"
    "(select min(PoprzedniDokId) from Zaleznosc where Zaleznosc.DokId = D.DokId) as PoprzedniDokId \n"
    ", (select min(DK.KontrId) from DokKontr DK where DK.DokId = D.DokId) as KontrId \n";

TEST(ZapytanieRankingu, FifoPurchasePricesReadTheWholeHistoryOfThePassGoods) {
  TRapObrMag r(nullptr);
  r.RodzajRaportu = 14;
  r.UstawRodzaj();
  for (int id = 1; id <= 260; ++id) r.Ranking->Towary.Add(id);
  r.TowaryWSql = true;
  r.CenyZak = 1;
  r.DataPocz = StrToDate("2024-05-01");
  r.DataKon = StrToDate("2024-05-31");
  r.DataOstBO = StrToDate("2024-01-01");
  r.Magazyn.Add(1);
  r.Uzytkownik.Add(7);
  r.Uzytkownik.Add(8);
  r.Dostawcy.Add(10);
  r.TypyDokSprzedazy.Add(5);
  TDmPomBuf dm(nullptr, {}, nullptr);
  r.UstawSqlRankingu(&dm);  // the first pass: goods 1 to 255
  EXPECT_FALSE(r.DaneSprzZak);
  EXPECT_TRUE(r.Dostawcy.IsEmpty());
  std::string ids;
  for (int id = 1; id <= 255; ++id) ids += (ids.empty() ? "" : ",") + std::to_string(id);
  EXPECT_EQ(kvtest::TekstSql(dm), std::string(kPoczatek) +
                           "FROM PozDok PD, Dok D\n"
                           "WHERE PD.DokId=D.DokId\n"
                           " AND D.Data>='2024-01-01'\n"
                           " AND D.TypDok <> 100\n"
                           " AND D.Aktywny <> 0\n"
                           " AND PD.TowId IN (" + ids + ") AND D.MagId IN (1) AND D.UzId in (7, 8) \n");
}

TEST(ZapytanieRankingu, PeriodDocumentTypesAndSuppliersWithoutFifo) {
  TRapObrMag r(nullptr);
  r.RodzajRaportu = 16;
  r.UstawRodzaj();
  r.CenyZak = 0;
  r.DataPocz = StrToDate("2024-05-01");
  r.DataKon = StrToDate("2024-05-31");
  r.TypyDokSprzedazy.Add(5);
  r.TypyDokSprzedazy.Add(23);
  r.Dostawcy.Add(10);
  r.Dostawcy.Add(11);
  TDmPomBuf dm(nullptr, {}, nullptr);
  r.UstawSqlPozycji(&dm);
  EXPECT_EQ(kvtest::TekstSql(dm), std::string(kPoczatek) +
                           "FROM PozDok PD join Dok D on (PD.DokId = D.DokId)\n"
                           " AND D.Data<'2024-06-01'\n"
                           " AND D.Data>='2024-05-01'\n"
                           " AND D.TypDok <> 100\n"
                           " AND D.Aktywny <> 0\n"
                           " AND D.TypDok IN (5,23) and D.DokId IN (select DokId from DokKontr DK where DK.KontrId "
                           "in (10,11) )\n");
  // 255 suppliers or more write no supplier condition
  for (int id = 100; id < 355; ++id) r.Dostawcy.Add(id);
  r.WyliczWartPocz = true;
  r.UstawSqlPozycji(&dm);
  const std::string t = kvtest::TekstSql(dm);
  EXPECT_EQ(t.find("DokKontr DK where DK.KontrId"), std::string::npos);
  EXPECT_EQ(t.find("D.Data>='2024-05-01'"), std::string::npos);  // opening values: no lower bound
}

}  // namespace
