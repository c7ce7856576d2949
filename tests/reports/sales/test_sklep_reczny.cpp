// The goods-sales data run over a shop built by hand, on SQLite and PostgreSQL: receipts,
// an internal issue and a loose return, computed by hand: quantities, values, discounts and
// their percents, margins and margin shares, the receipts' deviations and a second period.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodDates.h"
#include "platform/suite/ORXAsTreeNode.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/base/RapDescRec.h"
#include "reports/utils/MapaInt.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/RapBuforTowarow.h"
#include "tests/reports/sales/RaportSprzedazy.h"
#include "tests/support/TestDatabase.h"

namespace {

class SklepReczny : public kvtest::EngineTest {
protected:
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    Exec("insert into Magazyn (MagId, Nazwa) values (1, 'Sklep'), (2, 'Zaplecze')");
    Exec("insert into Towar (TowId, Nazwa, Kod, Stawka, CenaDet, CenaEw, Aktywny, JMId, AsId, Producent) values "
         "(1, 'Mleko', 'M1', 2300, 12.30, 5, 1, 1, 1, 0), (2, 'Chleb', 'C2', 800, 10.80, 7, 1, 1, 1, 0)");
    // As everywhere in this system, a sale keeps its quantity in IloscMinus and a customer
    // return in IloscPlus.
    auto dok = [this](int id, int typ, const char* data, int mag, int aktywny) {
      Exec("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, UzId, PoziomCen) values (" +
           std::to_string(id) + ", " + std::to_string(typ) + ", '" + data + "', 1, 'D" + std::to_string(id) + "', " +
           std::to_string(aktywny) + ", " + std::to_string(mag) + ", 1, 1)");
    };
    auto poz = [this](int dok, int tow, int stawka, const char* plus, const char* minus, const char* wartosc,
                      const char* cenaDet, const char* cenaMag, const char* netto, const char* podatek) {
      Exec(std::string("insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, Stawka, IloscPlus, IloscMinus, Wartosc, "
                       "CenaDet, CenaMag, Netto, Podatek, CenaPoRabacie) values (") +
           std::to_string(dok) + ", 1, " + std::to_string(tow) + ", 1, " + std::to_string(stawka) + ", " + plus +
           ", " + minus + ", " + wartosc + ", " + cenaDet + ", " + cenaMag + ", " + netto + ", " + podatek + ", " + cenaDet + ")");
    };
    dok(1, 21, "2024-03-05", 1, 1);
    poz(1, 1, 2300, "0", "2", "20.00", "12.30", "6.00", "null", "null");
    dok(2, 20, "2024-03-20", 2, 1);
    poz(2, 2, 800, "0", "3", "30.00", "10.80", "8.00", "null", "null");
    dok(3, 10, "2024-03-10", 1, 1);  // an internal issue, valued at its sales value
    poz(3, 1, 2300, "0", "1", "9.00", "12.30", "6.00", "null", "null");
    dok(4, 21, "2024-03-06", 1, 0);  // inactive
    poz(4, 1, 2300, "0", "5", "50.00", "12.30", "6.00", "null", "null");
    dok(5, 21, "2024-04-02", 1, 1);  // in the second period only
    poz(5, 2, 800, "0", "1", "10.00", "10.80", "8.00", "null", "null");
    dok(6, 7, "2024-03-12", 1, 1);  // a loose return to the customer
    poz(6, 1, 2300, "1", "0", "8.00", "12.30", "6.00", "7.00", "1.61");
    Exec("insert into RozbicieDok (DokId, Stawka, Netto, Podatek) values (1, 2300, 19.90, 4.58), "
         "(2, 800, 30.00, 2.40), (5, 800, 10.00, 0.80)");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db());
    r = std::make_unique<TRaportSprzedazy>(wykazy.get());
    TRapBuforTowarow* b = r->GetBuforTowarow();
    b->Wykazy = wykazy.get();
    for (bool& k : b->Kolumny) k = true;
    b->KopiujTowaryZBazy(nullptr);
    for (int k : {3, 4, 5, 11}) r->DokSprzedazy.set(static_cast<std::size_t>(k));
    r->CzyParagonyWlasne = r->CzySprzedazNaKasach = true;
    r->Wybor = 1;
    r->CzyWierszeTowarowe = true;
    r->Towary.Add(1);
    r->Towary.Add(2);
    r->MarzaWStu = 1;  // margin within the sale
    r->DataPocz = StrToDate("2024-03-01");
    r->DataKon = StrToDate("2024-03-31");
  }
  void TearDown() override {
    r.reset();
    wykazy.reset();
    kvtest::EngineTest::TearDown();
  }
  const SprzWartosciRec& W(int tow, int okres = 0) {
    SprzWierszRec* w = r->BiezacaLista->Znajdz(tow);
    EXPECT_NE(w, nullptr) << tow;
    return w->Wartosci[static_cast<std::size_t>(okres)];
  }
  // Grouping mode 2 over the tree Nabiał (with Mleko, goods item 1, and the further
  // assortments given) and Pieczywo (goods item 2).
  void DrzewoAsortymentow(const std::string& dalsze) {
    Exec("insert into Asort (AsId, Nazwa, AsIdNadrz) values (1, 'Nabiał', null), (2, 'Mleko', 1), "
         "(3, 'Pieczywo', null)" + dalsze);
    Exec("update Towar set AsId = 2 where TowId = 1");
    Exec("update Towar set AsId = 3 where TowId = 2");
    r->Wybor = wtAsortymenty;
    r->CzyWierszeTowarowe = false;
    r->GetBuforTowarow()->KopiujTowaryZBazy(nullptr);
  }
  void Uruchom() {
    TORXRapSprzedazTowarow::Przygotuj(r.get());
    r->WczytajDane(nullptr);
    ASSERT_NE(r->BiezacaLista, nullptr);
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy;
  std::unique_ptr<TRaportSprzedazy> r;
};

TEST_P(SklepReczny, WartosciRabatyIMarze) {
  Uruchom();
  ASSERT_EQ(r->BiezacaLista->GetWiersze().size(), 2u);
  const SprzWartosciRec& m = W(1);
  EXPECT_DOUBLE_EQ(m.Ilosc, 2);  // receipt 2 + issue 1 - return 1
  EXPECT_NEAR(m.WartSprzNet, 22.00, 1e-9);  // 20.00 + 9.00 - 7.00
  EXPECT_NEAR(m.WartSprzBrt, 27.06, 1e-9);  // 24.60 + 11.07 - 8.61
  EXPECT_NEAR(m.WartZakNet, 12.00, 1e-9);   // 12.00 + 6.00 - 6.00
  EXPECT_NEAR(m.WartZakBrt, 14.76, 1e-9);
  EXPECT_NEAR(m.RabatNetto, 3.60, 1e-9);    // receipt 4.60, return -1.00
  EXPECT_NEAR(m.RabatBrutto, 4.43, 1e-9);   // receipt 5.66, return -1.23
  EXPECT_NEAR(m.RabatProcNetto, (1 - 22.0 / 25.6) * 100, 1e-9);
  EXPECT_NEAR(m.MarzaKwota, 10.00, 1e-9);
  EXPECT_NEAR(m.MarzaProc, 45.45, 1e-9);
  EXPECT_EQ(r->BiezacaLista->Znajdz(1)->StawkaNazwa.str(), "23 %");
  const SprzWartosciRec& c = W(2);
  EXPECT_DOUBLE_EQ(c.Ilosc, 3);
  EXPECT_NEAR(c.WartSprzNet, 30.00, 1e-9);
  EXPECT_NEAR(c.WartSprzBrt, 32.40, 1e-9);
  EXPECT_NEAR(c.WartZakNet, 24.00, 1e-9);
  EXPECT_NEAR(c.RabatNetto, 2.39, 1e-9);
  EXPECT_NEAR(c.MarzaKwota, 6.00, 1e-9);
  EXPECT_NEAR(c.MarzaProc, 20.00, 1e-9);
  // The margin share is each row's part of the whole report's margin.
  EXPECT_NEAR(m.PodstawaUdzialuMarzy, 16.00, 1e-9);
  EXPECT_NEAR(m.GetUdzialMarzy(), 62.5, 1e-9);
  const SprzWartosciRec& t = r->BiezacaLista->Sumy[0];
  EXPECT_DOUBLE_EQ(t.Ilosc, 5);
  EXPECT_NEAR(t.WartSprzNet, 52.00, 1e-9);
  EXPECT_NEAR(t.MarzaKwota, 16.00, 1e-9);
  EXPECT_TRUE(r->CzySaDane());
}

TEST_P(SklepReczny, OdchyleniaParagonow) {
  r->WszystkieTowary = true;
  Uruchom();
  const SprzWartosciRec& t = r->BiezacaLista->Sumy[0];
  EXPECT_NEAR(t.NettoParagonow, 0.10, 1e-9);  // 20.00 + 30.00 - (19.90 + 30.00)
  EXPECT_NEAR(t.VatParagonow, 0.02, 1e-9);    // 4.60 + 2.40 - (4.58 + 2.40)
}

TEST_P(SklepReczny, DrugiOkres) {
  r->Okres2 = true;
  r->Data2Pocz = StrToDate("2024-04-01");
  r->Data2Kon = StrToDate("2024-04-30");
  Uruchom();
  EXPECT_DOUBLE_EQ(W(2, 0).Ilosc, 3);
  EXPECT_DOUBLE_EQ(W(2, 1).Ilosc, 1);
  EXPECT_NEAR(W(2, 1).WartSprzBrt, 10.80, 1e-9);
  EXPECT_DOUBLE_EQ(W(1, 1).Ilosc, 0);
  EXPECT_NEAR(r->BiezacaLista->Sumy[1].WartSprzNet, 10.00, 1e-9);
}

TEST_P(SklepReczny, WgMagazynowIStany) {
  Exec("insert into Istw (TowId, MagId, StanMag) values (1, 1, 7), (1, 2, 4), (2, 2, 11)");
  r->WgMagazynow = true;
  r->WczytajStany = true;
  Uruchom();
  ASSERT_EQ(r->ListyWierszy->size(), 3u);
  EXPECT_EQ((*r->ListyWierszy)[0]->Klucz, -2);
  TSprzListaWierszy* sklep = r->ZnajdzListeWierszy(1);
  TSprzListaWierszy* zaplecze = r->ZnajdzListeWierszy(2);
  ASSERT_TRUE(sklep && zaplecze);
  EXPECT_EQ(sklep->Nazwa.str(), "Sklep");
  // Completion gives every section a row of every goods item; each section adds the stock of
  // its own warehouse.
  EXPECT_EQ(zaplecze->GetWiersze().size(), 2u);
  EXPECT_DOUBLE_EQ(sklep->StanIlosc, 7);
  EXPECT_DOUBLE_EQ(zaplecze->StanIlosc, 15);
  EXPECT_DOUBLE_EQ(r->ZnajdzListeWierszy(-2)->StanIlosc, 22);
  EXPECT_DOUBLE_EQ(r->ZnajdzListeWierszy(-2)->Sumy[0].Ilosc, 5);
}

// The central stock beside each goods item: the stock of the warehouses of the shops of role 2,
// or, in a network shop with the installation switch, what the goods data carry.
TEST_P(SklepReczny, StanWMagazynieCentralnym) {
  Exec("insert into Istw (TowId, MagId, StanMag) values (1, 1, 7), (1, 2, 4), (2, 2, 11)");
  Exec("insert into Sklep (SklepId, NrSklepu, KolejnyWDniuBO, MagId, Rola) values (1, 1, 0, 1, 1), (2, 2, 0, 2, 2)");
  Exec("insert into TowIntParam (TowId, Znaczenie, Param) values (2, 13, 3250)");
  r->WczytajStany = true;
  Uruchom();
  EXPECT_DOUBLE_EQ(r->BiezacaLista->Znajdz(1)->Opis->StanWMagCentr, 4);
  EXPECT_DOUBLE_EQ(r->BiezacaLista->Znajdz(2)->Opis->StanWMagCentr, 11);
  EXPECT_DOUBLE_EQ(r->BiezacaLista->Znajdz(1)->Opis->StanIlosc, 11);  // both warehouses

  Exec("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc) values "
       "('Instalacja', 'StanMagCentrZCentrali', '1', 0)");
  // A new connection's lists module reads the switches again.
  r.reset();
  wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db());
  r = std::make_unique<TRaportSprzedazy>(wykazy.get());
  TRapBuforTowarow* b = r->GetBuforTowarow();
  b->Wykazy = wykazy.get();
  for (bool& k : b->Kolumny) k = true;
  b->KopiujTowaryZBazy(nullptr);
  for (int k : {3, 4, 5, 11}) r->DokSprzedazy.set(static_cast<std::size_t>(k));
  r->CzyParagonyWlasne = r->CzySprzedazNaKasach = true;
  r->Wybor = 1;
  r->CzyWierszeTowarowe = true;
  r->Towary.Add(1);
  r->Towary.Add(2);
  r->DataPocz = StrToDate("2024-03-01");
  r->DataKon = StrToDate("2024-03-31");
  r->WczytajStany = true;
  Uruchom();
  EXPECT_DOUBLE_EQ(r->BiezacaLista->Znajdz(1)->Opis->StanWMagCentr, 0);  // sent none
  EXPECT_DOUBLE_EQ(r->BiezacaLista->Znajdz(2)->Opis->StanWMagCentr, 3.25);
}

// Grouping by a goods parameter: the parameters' names for the choice, a record per value and
// one for goods without a value, each goods row's own values; the chosen parameter groups the
// rows. Without parameters only the two fixed entries are there.
TEST_P(SklepReczny, ParametryTowarow) {
  r->Wybor = wtParametry;
  Uruchom();
  EXPECT_EQ(r->NazwyParametrow.size(), 1u);
  EXPECT_EQ(r->NazwyParametrow[0].str(), "<nie wybrany>");
  ASSERT_NE(r->MapaParametrow.Znajdz(0, -1), nullptr);
  EXPECT_EQ(r->MapaParametrow.Znajdz(0, -1)->Nazwa.str(), "<nie przydzielony>");

  Exec("insert into Parametr (ParId, Nazwa) values (5, 'Tłuszcz'), (6, 'Opakowanie')");
  Exec("insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (5, 2, 1, '2%'), (5, 3, 2, '3,2%'), "
       "(6, 1, 1, 'karton')");
  Exec("insert into TowWartosc (TowId, ParId, Wartosc) values (1, 5, 3), (1, 6, 1), (9, 5, 2)");
  Uruchom();
  EXPECT_EQ(r->NazwyParametrow.size(), 3u);
  EXPECT_EQ(r->NazwyParametrow[5].str(), "Tłuszcz");
  EXPECT_EQ(r->NazwyParametrow[6].str(), "Opakowanie");
  const TowarOpisRec* w = r->MapaParametrow.Znajdz(5, 3);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Nazwa.str(), "3,2%");
  EXPECT_DOUBLE_EQ(w->WartoscParametru, 3);
  // The milk carries both its values; the bread none; goods item 9 is not in the report.
  const TowarOpisRec* mleko = r->BiezacaLista->Znajdz(1)->Opis;
  ASSERT_NE(mleko->Parametry, nullptr);
  int v = 0;
  EXPECT_TRUE(mleko->Parametry->Znajdz(5, v));
  EXPECT_EQ(v, 3);
  EXPECT_TRUE(mleko->Parametry->Znajdz(6, v));
  EXPECT_EQ(v, 1);
  EXPECT_EQ(r->BiezacaLista->Znajdz(2)->Opis->Parametry, nullptr);
  // The list offers the parameters by position; grouped by "Tłuszcz" the milk stands under "3,2%".
  RapDescRec opis;
  ASSERT_TRUE(r->TORXRapSprzedazTowarow::getRapDesc("Lista21", &opis));
  ASSERT_EQ(opis.DescValues.Count(), 3);
  EXPECT_EQ(opis.DescValues[1].str(), "Tłuszcz=1");
  r->BiezacaLista->Grupuj(5, &r->MapaParametrow, false);
  std::vector<std::string> grupy;
  for (const SprzWierszRec* g : r->BiezacaLista->GetWiersze()) grupy.push_back(g->Opis ? g->Opis->Nazwa.str() : "?");
  EXPECT_NE(std::find(grupy.begin(), grupy.end(), "3,2%"), grupy.end()) << ::testing::PrintToString(grupy);
  EXPECT_NE(std::find(grupy.begin(), grupy.end(), "<nie przydzielony>"), grupy.end());
}

// Rows are warehouses: each row's stock is that warehouse's stock of the report's goods,
// as an independent sum over the stock table gives it.
TEST_P(SklepReczny, MagazynyJakoWierszeStany) {
  Exec("insert into Istw (TowId, MagId, StanMag) values (1, 1, 7), (2, 1, 2.5), (1, 2, 4), (2, 2, 11), (3, 2, 100)");
  r->Wybor = wtMagazyny;
  r->CzyWierszeTowarowe = false;
  r->WczytajStanyMagazynow = true;
  Uruchom();
  double razem = 0;
  for (int mag : {1, 2}) {
    SprzWierszRec* w = r->BiezacaLista->Znajdz(mag);
    ASSERT_NE(w, nullptr) << mag;
    TKMQuery q(nullptr);
    Db()->PowiazQuery(&q);
    q.GetSQL()->Add(("select sum(StanMag) as S from Istw where TowId in (1, 2) and MagId = " +
                     std::to_string(mag)).c_str());
    q.Open();
    const double oczekiwany = q.FieldByName("S")->GetAsFloat();
    q.Close();
    EXPECT_DOUBLE_EQ(w->StanIlosc, oczekiwany) << mag;
    razem += oczekiwany;
  }
  EXPECT_DOUBLE_EQ(r->BiezacaLista->StanIlosc, razem);
}

TEST_P(SklepReczny, BezRodzajowNicNieCzyta) {
  r->DokSprzedazy.reset();
  r->CzyParagonyWlasne = r->CzySprzedazNaKasach = false;
  r->CzyParagony = false;

  TORXRapSprzedazTowarow::Przygotuj(r.get());
  r->WczytajDane(nullptr);
  EXPECT_EQ(r->BiezacaLista, nullptr);
  EXPECT_FALSE(r->CzySaDane());
}

TEST_P(SklepReczny, PoprzednieStawkiVat) {
  // A rate change of goods item 1 on 15 March: before it the item had the 8 % code.
  Exec("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, UzId) values "
       "(9, 100, '2024-03-15', 1, 'ZS', 1, 1, 1)");
  Exec("insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, Stawka, IloscPlus, IloscMinus) values "
       "(9, 1, 1, 4, 800, 0, 1), (9, 2, 1, 1, 2300, 1, 0)");
  r->DataZmianyStawekVat = StrToDate("2024-03-15");
  r->WczytajPoprzednieStawkiVat(nullptr);
  EXPECT_EQ(r->TrybPoprzednichStawekVat, 1);  // the change lies inside the period
  ASSERT_EQ(r->PoprzednieStawkiVat.GetCount(), 1);
  EXPECT_EQ(r->PoprzednieStawkiVat.GetKeys(0), 1);
  r->DataKon = StrToDate("2024-03-10");
  r->WczytajPoprzednieStawkiVat(nullptr);
  EXPECT_EQ(r->TrybPoprzednichStawekVat, 2);  // the whole period lies before it
  r->DataZmianyStawekVat = TDateTime();
  r->WczytajPoprzednieStawkiVat(nullptr);
  EXPECT_EQ(r->TrybPoprzednichStawekVat, 0);
}

TEST_P(SklepReczny, DatyWobecBOBezPytania) {
  Exec("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, UzId) values "
       "(8, 14, '2024-03-15', 1, 'BO', 1, 1, 1)");
  r->Magazyn.Add(1);
  AnsiString komunikat;
  // The check loads the default register for the chosen warehouses without a window and
  // answers without asking.
  EXPECT_TRUE(r->SprawdzDatyBO(komunikat));
  TORXRapSklepBO* bo = r->GetRejestrBO()->GetDomyslny();
  ASSERT_NE(bo, nullptr);
  TDateTime data;
  int kolejny = -1;
  bo->GetOstatnieBO(data, kolejny);
  EXPECT_EQ(Data2String(data).str(), "2024-03-15");
}

TEST_P(SklepReczny, DrzewoAsortymentow) {
  DrzewoAsortymentow("");
  Uruchom();
  // Every node has its row, in tree order: the root, the group Nabiał, Mleko, Nabiał's own
  // goods, Pieczywo.
  std::vector<int> klucze;
  for (SprzWierszRec* w : r->BiezacaLista->GetWiersze()) klucze.push_back(w->Id);
  EXPECT_EQ(klucze, (std::vector<int>{0, -1, 2, 1, 3}));
  EXPECT_EQ(r->BiezacaLista->Znajdz(-1)->Opis->Nazwa.str(), "Nabiał");
  // Leaves carry their values up to every parent.
  const SprzWartosciRec& grupa = W(-1);
  EXPECT_DOUBLE_EQ(grupa.Ilosc, 2);
  EXPECT_NEAR(grupa.WartSprzNet, 22.00, 1e-9);
  EXPECT_NEAR(grupa.WartZakNet, 12.00, 1e-9);
  EXPECT_NEAR(grupa.MarzaKwota, 10.00, 1e-9);
  const SprzWartosciRec& korzen = W(0);
  EXPECT_DOUBLE_EQ(korzen.Ilosc, 5);
  EXPECT_NEAR(korzen.WartSprzNet, 52.00, 1e-9);
  EXPECT_NEAR(korzen.MarzaKwota, 16.00, 1e-9);
  EXPECT_DOUBLE_EQ(W(1).Ilosc, 0);
  // The list's totals count the goods rows only, not the tree's sums again.
  EXPECT_DOUBLE_EQ(r->BiezacaLista->Sumy[0].Ilosc, 5);
}

TEST_P(SklepReczny, DrzewoBezZerowychGalezi) {
  DrzewoAsortymentow(", (4, 'Sery', 1)");
  r->PominZerowe = true;
  Uruchom();
  // Sery sold nothing: its node has no data, while the branches with sales keep theirs.
  TORXAsTreeNode* sery = nullptr;
  TORXAsTreeNode* nabial = nullptr;
  ASSERT_NE(r->IndeksWezlow, nullptr);
  for (TORXAsIdxNode* l : *r->IndeksWezlow) {
    if (l->Wezel->Id == 4) sery = l->Wezel;
    if (l->Wezel->Id == 1 && l->Wezel->Rodzaj == 1) nabial = l->Wezel;
  }
  ASSERT_TRUE(sery && nabial);
  EXPECT_FALSE(r->CzyAsortymentZDanymi(sery));
  EXPECT_TRUE(r->CzyAsortymentZDanymi(nabial));
  // With Sery alone chosen, Nabiał has data only through Sery, which sold nothing.
  r->Asortyment.Add(4);
  EXPECT_FALSE(r->CzyAsortymentZDanymi(nabial));
}

KV_INSTANTIATE_BOTH_ENGINES(SklepReczny);

}  // namespace
