// The purchase invoice's printout: which settled documents its summary document gathers and
// negates, the amounts and rates it takes, the currency the invoice prints with, the invoice
// of a correction, that the summary document lives and dies with the module, and the flat rate
// a one-rate VAT breakdown names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXDokumentWalutowy.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "tests/print/document/DokumentyReczne.h"

namespace {

TEST(DokumentZbiorczy, SettledKindsTakenAndNegated) {
  struct Przypadek {
    bool rr;
    int typDok, k;
    bool brany, negacja;
  };
  const Przypadek przypadki[] = {
      {true, 31, 2, true, false},   {true, 31, 4, true, true},    {true, 31, 26, true, false},
      {true, 31, 3, false, false},  {true, 32, 2, true, true},    {true, 32, 4, true, false},
      {true, 32, 26, true, true},   {true, 32, 5, false, false},  {false, 31, 2, true, false},
      {false, 31, 4, false, false}, {false, 31, 26, false, false}, {false, 32, 2, true, true},
      {false, 32, 4, true, true},   {false, 32, 26, true, false}, {false, 32, 65, false, false},
      {false, 33, 2, false, false},
  };
  for (const Przypadek& c : przypadki) {
    bool negacja = !c.negacja;
    EXPECT_EQ(TDmORXWydrukDok::CzyRozliczanyWZbiorczym(c.rr, c.typDok, c.k, negacja), c.brany)
        << c.rr << " " << c.typDok << " " << c.k;
    if (c.brany) { EXPECT_EQ(negacja, c.negacja) << c.rr << " " << c.typDok << " " << c.k; }
  }
}

using Poz = kvtest::PozReczna;

class DokumentZbiorczyTest : public kvtest::DokumentyReczneTest {
protected:
  void Exec(const std::string& sql) { Db()->ExecSQL(AnsiString(sql)); }
  static std::string S(int v) { return std::to_string(v); }
  void Rozlicza(int dok, int rozliczany) {
    Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (" + S(dok) + ", " + S(rozliczany) + ")");
  }
  void Kwoty(int dok, double k1, double k2) {
    Exec("update Dok set Kwota1 = " + std::to_string(k1) + ", Kwota2 = " + std::to_string(k2) + " where DokId = " + S(dok));
  }
  void WEuro(int dok, double kurs) {
    Exec("insert into DokDane (DokId, WalId, RodzajZakupu) values (" + S(dok) + ", 2, 2)");
    Exec("insert into DokKurs (DokId, Znaczenie, WalId, Kurs, Data, NrTabeli) values (" + S(dok) + ", 1, 2, " +
         std::to_string(kurs) + ", '2024-05-03', 'T" + S(dok) + "')");
  }
  void RR(int dok) { Exec("insert into DokDane (DokId, RodzajFakturyRR) values (" + S(dok) + ", 1)"); }
  // The effective quantities of the summary document's positions, in their order.
  static std::vector<double> Ilosci(TDmORXDokument* d) {
    std::vector<double> v;
    TDmORXPozycjeDok* p = d->GetPozycje();
    for (int i = 0; i < p->GetIloscPozycji(); ++i) {
      p->SetIndeks(i);
      v.push_back(p->GetIloscEfektywna());
    }
    return v;
  }
};

TEST_P(DokumentZbiorczyTest, GathersTheSettledPositionsByTheTable) {
  // Each settled kind brings one position of goods 1 with a quantity of its own; the ordering
  // keeps them in the settled order.
  Dokument(101, 2, {{2, 0}});
  Dokument(102, 4, {{0, 1}});
  Dokument(103, 26, {{3, 0}});
  Dokument(104, 5, {{0, 4}});
  struct Przypadek {
    int id, typ;
    bool rr;
    std::vector<double> ilosci;
    int typZbiorczego;
  };
  const Przypadek przypadki[] = {
      {201, 31, false, {2}, 2},
      {202, 32, false, {-2, 1, 3}, 4},
      {203, 31, true, {2, 1, 3}, 2},
      {204, 32, true, {-2, -1, -3}, 4},
  };
  for (const Przypadek& c : przypadki) {
    Dokument(c.id, c.typ, {});
    if (c.rr) RR(c.id);
    for (int r : {101, 102, 103, 104}) Rozlicza(c.id, r);
    TDmORXWydrukDok& m = Modul(c.id);
    ASSERT_NE(m.FDokumentZbiorczy, nullptr) << c.id;
    EXPECT_EQ(m.FDokumentZbiorczy->GetTypDok(), c.typZbiorczego) << c.id;
    EXPECT_EQ(Ilosci(m.FDokumentZbiorczy), c.ilosci) << c.id;
    EXPECT_EQ(m.GetDokumentPozycji(), m.FDokumentZbiorczy);
  }
  // A price-list printout builds none.
  EXPECT_EQ(Modul(201, true).FDokumentZbiorczy, nullptr);
}

TEST_P(DokumentZbiorczyTest, OrdersByGoodsAndTotalsTheLines) {
  Dokument(101, 2, {{2, 0, 10}, {1, 0, 5}});           // goods 1: 20.00, goods 2: 5.00
  Dokument(102, 2, {{4, 0, 2.5, 12, 0, 800}});          // goods 1 at 8 %: 10.00
  Dokument(201, 31, {});
  Exec("update Dok set Kwota3 = 3.5, Kwota16 = 16 where DokId = 201");
  Exec("insert into DokDane (DokId, TypZakupu, RodzajZakupu) values (201, 3, 1)");
  Rozlicza(201, 101);
  Rozlicza(201, 102);
  TDmORXWydrukDok& m = Modul(201);
  TDmORXDokument* z = m.FDokumentZbiorczy;
  TDmORXPozycjeDok* p = z->GetPozycje();
  std::vector<std::pair<int, int>> towIKolejnosc;
  for (int i = 0; i < p->GetIloscPozycji(); ++i) {
    p->SetIndeks(i);
    towIKolejnosc.push_back({p->GetTowId(), p->GetKolejnosc()});
  }
  EXPECT_EQ(towIKolejnosc, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 3}}));
  EXPECT_DOUBLE_EQ(z->GetNetto(), 35);
  EXPECT_DOUBLE_EQ(z->GetPodatek(), 0.8 + 4.6 + 1.15);
  EXPECT_EQ(z->GetIloscPozycji(), 3);
  // Amounts 1 and 2 are cleared, the others are the invoice's; the purchase type is its.
  EXPECT_DOUBLE_EQ(z->GetKwota(1), 0);
  EXPECT_DOUBLE_EQ(z->GetKwota2(), 0);
  EXPECT_DOUBLE_EQ(z->GetKwota(3), 3.5);
  EXPECT_DOUBLE_EQ(z->GetKwota(16), 16);
  EXPECT_EQ(z->GetTypZakupu(), 3);
  EXPECT_EQ(z->GetRodzajZakupu(), 1);
  EXPECT_FALSE(z->CzyZainicjowanoDokumentWalutowy());
}

TEST_P(DokumentZbiorczyTest, ForeignReceiptsLendTheirRatesAndAmountsOutsideRR) {
  // A receipt in euro at 4 and one in złoty; the invoice negates nothing, the correction
  // negates both.
  Dokument(101, 2, {{2, 0, 10}});  // 20.00 zł
  WEuro(101, 4);
  Dokument(102, 2, {{1, 0, 8}});
  Kwoty(101, 40, 8);
  Kwoty(102, 20, 2);
  for (int id : {201, 202, 203}) {
    Dokument(id, id == 202 ? 32 : 31, {});
    Rozlicza(id, 101);
    Rozlicza(id, 102);
  }
  RR(203);
  struct Przypadek {
    int id;
    bool widok;
    double kwota1, kwota2;  // of the view, in euro
  };
  for (const Przypadek& c : {Przypadek{201, true, 15, 2.5}, Przypadek{202, true, -15, -2.5}, Przypadek{203, false, 0, 0}}) {
    TDmORXWydrukDok& m = Modul(c.id);
    TDmORXDokument* z = m.FDokumentZbiorczy;
    ASSERT_EQ(z->CzyZainicjowanoDokumentWalutowy(), c.widok) << c.id;
    EXPECT_DOUBLE_EQ(z->GetKwota(1), 0);
    if (!c.widok) continue;
    EXPECT_EQ(z->GetKursy()->GetIlosc(), 1);
    TDmORXDokument* w = z->GetDokumentWalutowy()->GetDokument();
    EXPECT_EQ(m.GetDokumentKwot(), w);
    EXPECT_DOUBLE_EQ(w->GetKwota(1), c.kwota1) << c.id;
    EXPECT_DOUBLE_EQ(w->GetKwota2(), c.kwota2) << c.id;
    // The euro receipt's line carries its currency data; the złoty one none.
    TDmORXPozycjeDok* p = z->GetPozycje();
    p->SetIndeks(0);
    EXPECT_EQ(p->GetTekstyPoz(52).str(), "EUR;4.000000;2.5000;5.00") << c.id;
    p->SetIndeks(1);
    EXPECT_EQ(p->GetTekstyPoz(52).str(), "") << c.id;
  }
  // Currency data the receipt stores already are kept.
  Exec("insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values (101, 1, 52, 'EUR;4;1;2')");
  TDmORXPozycjeDok* p = Modul(201).FDokumentZbiorczy->GetPozycje();
  p->SetIndeks(0);
  EXPECT_EQ(p->GetTekstyPoz(52).str(), "EUR;4;1;2");
}

TEST_P(DokumentZbiorczyTest, ABreakdownTakesTheRatesOfItsForeignReceipt) {
  Dokument(100, 2, {{5, 0}});
  WEuro(100, 4.5);
  Dokument(101, 4, {{0, 1, 9}}, 100);  // follows the euro receipt, no rates of its own
  Dokument(201, 32, {});
  Rozlicza(201, 101);
  TDmORXWydrukDok& m = Modul(201);
  TDmORXDokument* z = m.FDokumentZbiorczy;
  ASSERT_EQ(z->GetKursy()->GetIlosc(), 1);
  EXPECT_DOUBLE_EQ(z->GetKursy()->GetWpis(0).Kurs, 4.5);
  EXPECT_EQ(z->GetRodzajZakupu(), 2);
  ASSERT_TRUE(z->CzyZainicjowanoDokumentWalutowy());
  z->GetPozycje()->SetIndeks(0);
  EXPECT_EQ(z->GetPozycje()->GetTekstyPoz(52).str(), "EUR;4.500000;2.0000;-2.00");
  EXPECT_DOUBLE_EQ(z->GetPozycje()->GetIloscEfektywna(), 1);  // negated

  // A shop's copy without a local previous document: the previous document of the copy in its
  // shop lends the rates.
  Dokument(110, 2, {{5, 0}});
  WEuro(110, 4.75);
  Dokument(111, 26, {{2, 0, 9.5}});
  Exec("insert into SklepDok (SklepId, SklepDokId, DokId, SklepMagId, SklepUzId, TypDok, Data, KolejnyWDniu, NrDok, "
       "Aktywny) values (5, 10, 110, 1, 1, 2, '2024-05-06', 1, 'S10', 1), (5, 11, 111, 1, 1, 26, '2024-05-06', 2, "
       "'S11', 1)");
  Exec("insert into SklepZaleznosc (SklepId, SklepDokId, PoprzedniSklepId, PoprzedniSklepDokId) values (5, 11, 5, 10)");
  Dokument(202, 32, {});
  Rozlicza(202, 111);
  TDmORXDokument* s = Modul(202).FDokumentZbiorczy;
  ASSERT_TRUE(s->CzyZainicjowanoDokumentWalutowy());
  EXPECT_DOUBLE_EQ(s->GetKursy()->GetWpis(0).Kurs, 4.75);
  s->GetPozycje()->SetIndeks(0);
  EXPECT_EQ(s->GetPozycje()->GetTekstyPoz(52).str(), "EUR;4.750000;2.0000;4.00");
  EXPECT_DOUBLE_EQ(s->GetPozycje()->GetIloscEfektywna(), 2);  // kind 26 is not negated
}

TEST_P(DokumentZbiorczyTest, AReplicaStandsForTheDocumentItPointsAt) {
  Dokument(100, 2, {{7, 0}});
  Dokument(101, 65, {{1, 0}});
  Dokument(102, 65, {{1, 0}});  // points at none: a kind 65 is not gathered
  Exec("insert into DokDane (DokId, ReplikaDokId) values (101, 100)");
  Dokument(201, 31, {});
  Rozlicza(201, 101);
  Rozlicza(201, 102);
  EXPECT_EQ(Ilosci(Modul(201).FDokumentZbiorczy), std::vector<double>{7});
}

TEST_P(DokumentZbiorczyTest, TheInvoiceCurrencyAndItsCurrencyInvoice) {
  // An invoice in euro with the date of its currency invoice in text 277.
  Dokument(201, 31, {});
  WEuro(201, 4.25);
  Exec("insert into DokWaluta (DokId, WalId, WalKwota, DokKwota, Kurs) values (201, 2, 10, 42.5, 4.25)");
  Exec("update Dok set DataDod = '2024-05-04' where DokId = 201");
  Exec("insert into TekstDok (DokId, Znaczenie, Tekst) values (201, 276, 'FW 7'), (201, 277, '2024-05-02_10-00-00')");
  TDmORXWydrukDok& e = Modul(201);
  EXPECT_DOUBLE_EQ(e.FKurs, 4.25);
  EXPECT_EQ(e.FKodWaluty.str(), "EUR");
  EXPECT_EQ(e.FSymbolWaluty.str(), "EUR");
  EXPECT_EQ(e.FNrDokWaluty.str(), "FW 7");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", e.FDataDokWaluty).str(), "2024-05-02 10:00");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd", e.FDataKursu).str(), "2024-05-03");
  // A date that does not read leaves the additional date.
  Exec("update TekstDok set Tekst = '2.5.2024' where DokId = 201 and Znaczenie = 277");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd", Modul(201).FDataDokWaluty).str(), "2024-05-04");

  // An invoice in złoty followed by an inactive and an active currency invoice (kind 39).
  Dokument(202, 31, {});
  Exec("insert into TekstDok (DokId, Znaczenie, Tekst) values (202, 276, 'stary')");
  Dokument(301, 39, {}, 202, 0);
  Dokument(302, 39, {}, 202);
  Exec("update Dok set DataPom = '2024-05-01', DataDod = '2024-05-07' where DokId = 302");
  Exec("insert into DokKurs (DokId, Znaczenie, WalId, Kurs, Data, NrTabeli) values (302, 1, 2, 3.9, '2024-05-01', 'X')");
  Exec("insert into TekstDok (DokId, Znaczenie, Tekst) values (302, 18, 'USD')");
  TDmORXWydrukDok& n = Modul(202);
  EXPECT_DOUBLE_EQ(n.FKurs, 3.9);
  EXPECT_EQ(n.FKodWaluty.str(), "USD");
  EXPECT_EQ(n.FSymbolWaluty.str(), "USD");
  EXPECT_EQ(n.FNrDokWaluty.str(), "H302");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd", n.FDataKursu).str(), "2024-05-01");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd", n.FDataDokWaluty).str(), "2024-05-07");

  // Without one: rate 1 in the home currency.
  Dokument(203, 31, {});
  TDmORXWydrukDok& d = Modul(203);
  EXPECT_DOUBLE_EQ(d.FKurs, 1.0);
  EXPECT_EQ(d.FKodWaluty.str(), "zł");
  EXPECT_EQ(d.FKodWaluty.str(), d.FWalutaDomSkrot.str());

  // A VAT RR invoice takes none of it.
  Dokument(204, 31, {});
  RR(204);
  Exec("insert into TekstDok (DokId, Znaczenie, Tekst) values (204, 276, 'FW 9')");
  TDmORXWydrukDok& r = Modul(204);
  EXPECT_EQ(r.FNrDokWaluty.str(), "");
  EXPECT_EQ(r.FKodWaluty.str(), "");
}

TEST_P(DokumentZbiorczyTest, ACorrectionNamesTheInvoiceOfTheCorrectedReceipt) {
  Dokument(100, 2, {{1, 0}});
  Dokument(150, 33, {});
  Dokument(151, 31, {});
  Rozlicza(150, 100);
  Rozlicza(151, 100);
  Dokument(201, 32, {}, 100);
  TDmORXWydrukDok& m = Modul(201);
  ASSERT_TRUE(m.FDokumentRozliczajacy);
  EXPECT_EQ(m.FDokumentRozliczajacy->GetId(), 151);
}

TEST_P(DokumentZbiorczyTest, TheSummaryDocumentIsTheModulesOwn) {
  Dokument(101, 2, {{2, 0}, {1, 0}});
  Dokument(201, 31, {});
  Rozlicza(201, 101);
  auto dok = std::make_unique<TDmORXDokument>(nullptr, wykazy_.get());
  dok->Czytaj(201);
  const int przed = TDmORXElement::IleIstnieje();
  {
    TDmORXWydrukDok m(wykazy_.get(), dok.get(), false);
    ASSERT_NE(m.FDokumentZbiorczy, nullptr);
    EXPECT_GT(TDmORXElement::IleIstnieje(), przed);
  }
  EXPECT_EQ(TDmORXElement::IleIstnieje(), przed);
}

TEST_P(DokumentZbiorczyTest, OneTaxedRateNamesTheFlatRate) {
  const int parametr = static_cast<int16_t>(wykazy_->Parametr(183)->GetAsInteger());
  Dokument(201, 31, {});
  Stawka(201, 800, 100, 8);
  Stawka(201, 0, 50, 0);  // no tax: does not count
  EXPECT_EQ(Modul(201).FStawkaVat, 800);
  Dokument(202, 31, {});
  Stawka(202, 800, 100, 8);
  Stawka(202, 2300, 10, 2.3);
  EXPECT_EQ(Modul(202).FStawkaVat, parametr);
  Dokument(203, 31, {});
  EXPECT_EQ(Modul(203).FStawkaVat, parametr);
}

KV_INSTANTIATE_BOTH_ENGINES(DokumentZbiorczyTest);

}  // namespace
