// The first half of the band preparation on hand documents: which positions each pair of
// position bands prints (stock-taking filters, corrections against their second document,
// the split of kinds 88 and 115, the empty receipt of kind 18), the sums below the
// positions, the VAT rows and settled documents to print.
#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "tests/print/document/DokumentyReczne.h"

namespace {

using Poz = kvtest::PozReczna;
using PrzygotowaniePasmTest = kvtest::DokumentyReczneTest;

TEST_P(PrzygotowaniePasmTest, StockTakingFiltersByDifferenceAndNonZeroState) {
  Dokument(9701, 17, {{1, 2}, {3, 1}, {2, 2}, {0, 1}});
  struct C {
    int rodzajRoznic, tylkoNiezerowe;
    std::vector<int> linie;
  };
  const C przypadki[] = {
      {0, 1, {0}},       {0, 0, {0, 3}},       {1, 1, {1}},    {2, 1, {0, 1}},
      {3, 1, {0, 1, 2}}, {3, 2, {0, 1, 2, 3}}, {3, 0, {0, 1, 2, 3}}, {7, 1, {0, 1, 2}},
  };
  for (const C& c : przypadki) {
    TDmORXWydrukDok& m = Modul(9701);
    m.FRodzajRoznic = c.rodzajRoznic;
    m.FTylkoNiezerowe = c.tylkoNiezerowe;
    m.PrzygotujDanePasm();
    EXPECT_EQ(Zbior(m.FPozycjeLinii), c.linie) << c.rodzajRoznic << "/" << c.tylkoNiezerowe;
    EXPECT_EQ(Zbior(m.FPozycjeLinii2), c.linie) << c.rodzajRoznic << "/" << c.tylkoNiezerowe;
  }
}

TEST_P(PrzygotowaniePasmTest, StockTakingValueThresholdAndSwwSums) {
  // Differences at purchase price 10: 1 x 10, 3 x 10, 0.5 x 10.
  Dokument(9702, 16, {{2, 1}, {4, 1}, {1.5, 1}});
  Db()->ExecSQL("update Towar set Indeks1 = 'SWW1' where TowId = 2");
  Db()->ExecSQL("update Towar set Indeks1 = '' where TowId in (1, 3)");
  TDmORXWydrukDok& m = Modul(9702);
  m.FRodzajRoznic = 1;
  m.FProgWartosci = 9.99;
  m.PrzygotujDanePasm();
  EXPECT_EQ(Zbior(m.FPozycjeLinii), (std::vector<int>{0, 1}));
  EXPECT_DOUBLE_EQ(m.FIloscZSWW, 4);
  EXPECT_DOUBLE_EQ(m.FNettoZSWW, 40);
  EXPECT_DOUBLE_EQ(m.FIloscBezSWW, 2);
  EXPECT_DOUBLE_EQ(m.FNettoBezSWW, 20);
  // Retail gross of the plus quantity: the stored value scaled, plus VAT.
  EXPECT_GT(m.FBruttoDetZSWW, 0);
  TDmORXWydrukDok& wszystkie = Modul(9702);
  wszystkie.FRodzajRoznic = 3;
  wszystkie.FProgWartosci = 1000;  // not applied to all positions
  wszystkie.PrzygotujDanePasm();
  EXPECT_EQ(Zbior(wszystkie.FPozycjeLinii), (std::vector<int>{0, 1, 2}));
}

TEST_P(PrzygotowaniePasmTest, PositionSetsOfKinds88_92And115AndTheMargin) {
  Dokument(9703, 88, {{0, 2}, {3, 0}, {0, 0}});
  TDmORXWydrukDok& m = Modul(9703);
  m.PrzygotujDanePasm();
  EXPECT_EQ(Zbior(m.FPozycjeLinii), (std::vector<int>{0}));
  EXPECT_EQ(Zbior(m.FPozycjeLinii2), (std::vector<int>{1, 2}));
  Dokument(9704, 115, {{1, 0}, {2, 0}, {3, 0}});
  TDmORXWydrukDok& k = Modul(9704);
  k.PrzygotujDanePasm();
  EXPECT_EQ(Zbior(k.FPozycjeLinii), (std::vector<int>{0}));
  EXPECT_EQ(Zbior(k.FPozycjeLinii2), (std::vector<int>{1, 2}));
  // Net at purchase (stored value absent: price x quantity) minus net at warehouse price: 0.
  EXPECT_DOUBLE_EQ(k.FMarzaSpNetto, 0);
  // Kind 92: a position whose tank state holds a fuel quantity prints in the second bands,
  // one with none (or without a state) in the first.
  Dokument(9708, 92, {{0, 0}, {0, 0}, {0, 0}});
  Db()->ExecSQL("insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values "
                "(9708, 1, 99, '0;0;0;0;0;0;0;512340;-3;;D1;W3'), (9708, 2, 99, '15120;0;1620;0;12.1;14990;2000;0;0;ZB2')");
  TDmORXWydrukDok& z = Modul(9708);
  z.PrzygotujDanePasm();
  EXPECT_EQ(Zbior(z.FPozycjeLinii), (std::vector<int>{0, 2}));
  EXPECT_EQ(Zbior(z.FPozycjeLinii2), (std::vector<int>{1}));
}

TEST_P(PrzygotowaniePasmTest, EmptyReceiptEndsSilently) {
  Dokument(9705, 18, {{1, 1}, {0, 0}});
  wykazy_->Parametr(157, true)->SetAsInteger(1);
  EXPECT_THROW(Modul(9705).PrzygotujDanePasm(), EAbort);
  wykazy_->Parametr(157, true)->SetAsInteger(2);  // only 1 leaves zeros out
  TDmORXWydrukDok& m = Modul(9705);
  m.PrzygotujDanePasm();
  EXPECT_FALSE(m.FPomijajZeroweIlosci);
  EXPECT_EQ(Zbior(m.FPozycjeLinii), (std::vector<int>{0, 1}));
}

TEST_P(PrzygotowaniePasmTest, CorrectionPrintsChangedPositionsUpToTheSecondDocument) {
  // The correction holds three positions, its second document two: the first unchanged, the
  // second with another quantity.
  Dokument(9706, 34, {{1, 0}, {2, 0, 10, 12, 5}, {3, 0}});
  Dokument(9707, 35, {{1, 0}, {4, 0}}, 9706);
  struct C {
    int tylkoZmiany;
    std::vector<int> linie;
  };
  for (const C& c : {C{1, {1}}, C{2, {1}}, C{0, {0, 1}}}) {
    TDmORXWydrukDok& m = Modul(9706);
    m.FTylkoZmiany = c.tylkoZmiany;
    TDmORXWydrukDok::TFlagiPasm f = m.PrzygotujDanePasm();
    EXPECT_EQ(Zbior(m.FPozycjeLinii), c.linie) << c.tylkoZmiany;
    EXPECT_TRUE(f.Rabat) << c.tylkoZmiany;
    EXPECT_FALSE(f.IloscRzeczywista);
  }
  // A changed text 81 prints an otherwise unchanged position when texts count.
  Db()->ExecSQL("insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values (9707, 1, 81, 'inny opis')");
  TDmORXWydrukDok& m = Modul(9706);
  m.FTylkoZmiany = 2;
  m.PrzygotujDanePasm();
  EXPECT_EQ(Zbior(m.FPozycjeLinii), (std::vector<int>{0, 1}));
}

// A sale in euro: its positions in the currency stand on each printed position, and a discount
// only on the currency positions sets the discount flag.
TEST_P(PrzygotowaniePasmTest, CurrencyPositionsFollowThePrintedOnesAndTheirDiscountCounts) {
  Dokument(9720, 33, {{0, 2}, {0, 3}});
  Db()->ExecSQL("insert into DokDane (DokId, WalId) values (9720, 2)");
  Db()->ExecSQL("insert into DokKurs (DokId, Znaczenie, WalId, Kurs) values (9720, 1, 2, 4)");
  TDmORXWydrukDok& m = Modul(9720);
  TDmORXPozycjeDok* w = m.GetPozycjeWalutowe();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->GetIloscPozycji(), 2);
  EXPECT_FALSE(m.PrzygotujDanePasm().Rabat);
  EXPECT_EQ(w->GetIndeks(), 1);  // left on the last position walked, as the printed ones
  w->SetIndeks(0);
  w->Biezaca().RabatProcentowy = 5;
  EXPECT_TRUE(m.PrzygotujDanePasm().Rabat);
}

// A restaurant's correction folds both its documents into service lines (rate 8 % then 23 %,
// the demo shop's services): the lines compared are the folded ones, index by index, so only
// the 23 % line, whose value changed, prints, and it prints from both documents.
TEST_P(PrzygotowaniePasmTest, CorrectionOfFoldedServicesComparesTheServiceLines) {
  Dokument(9731, 34, {{1, 0, 10, 12, 0, 800}, {2, 0, 10, 12, 0, 2300}, {1, 0, 10, 12, 0, 800}});
  Dokument(9732, 35, {{1, 0, 10, 12, 0, 800}, {1, 0, 10, 12, 0, 2300}, {1, 0, 10, 12, 0, 800}}, 9731);
  Db()->ExecSQL("insert into DokDane (DokId, UslugiGastro) values (9731, 1)");
  TDmORXWydrukDok& m = Modul(9731);
  m.FTylkoZmiany = 1;
  m.PrzygotujDanePasm();
  ASSERT_EQ(m.GetPozycje()->GetIloscPozycji(), 2);
  ASSERT_EQ(m.GetDokumentDrugi()->GetPozycje()->GetIloscPozycji(), 2);
  EXPECT_EQ(Zbior(m.FPozycjeLinii), (std::vector<int>{1}));
  for (TDmORXDokument* d : {m.FDokument, m.GetDokumentDrugi()}) {
    TDmORXPozycjeDok* p = d->GetPozycje();
    p->SetIndeks(1);
    EXPECT_EQ(p->GetStawka(), 2300);
  }
}

TEST_P(PrzygotowaniePasmTest, VatRowsAndSettledDocumentsToPrint) {
  Dokument(9710, 31, {{1, 0}});
  Dokument(9711, 33, {{1, 0}});
  Stawka(9710, 0, 0, 0);
  Stawka(9710, 800, 10, 0.8);
  Stawka(9711, 0, 0, 0);
  Stawka(9711, 2300, 10, 2.3);
  // Settled by both: a packaging document, a pro forma, advance invoices of type 1 and 2.
  Dokument(9712, 1, {});
  Dokument(9713, 40, {});
  Dokument(9714, 33, {});
  Dokument(9715, 33, {});
  Db()->ExecSQL("insert into DokDane (DokId, FakturaZaliczkowa) values (9714, 1), (9715, 2)");
  for (int dok : {9710, 9711})
    for (int r : {9712, 9713, 9714, 9715})
      Db()->ExecSQL(AnsiString("insert into Rozlicza (DokId, RozliczanyDokId) values (") + IntToStr(dok) + ", " +
                    IntToStr(r) + ")");
  TDmORXWydrukDok& zakup = Modul(9710);
  zakup.PrzygotujDanePasm();
  EXPECT_EQ(Zbior(zakup.FStawkiRozbicia), (std::vector<int>{1}));
  EXPECT_EQ(Zbior(zakup.FRozliczaneDoDruku), (std::vector<int>{0, 1, 2, 3}));
  TDmORXWydrukDok& sprzedaz = Modul(9711);
  sprzedaz.PrzygotujDanePasm();
  EXPECT_EQ(Zbior(sprzedaz.FStawkiRozbicia), (std::vector<int>{0, 1}));
  EXPECT_EQ(Zbior(sprzedaz.FRozliczaneDoDruku), (std::vector<int>{3}));
}

TEST_P(PrzygotowaniePasmTest, PriceListOnlyResetsAndReadsTheSwitches) {
  Dokument(9716, 18, {{0, 0}});
  wykazy_->Parametr(157, true)->SetAsInteger(1);
  wykazy_->Parametr(862, true)->SetAsInteger(3);
  TDmORXWydrukDok& m = Modul(9716, true);
  m.FPozycjeLinii.Add(5);
  m.PrzygotujDanePasm();  // no silent abort: nothing past the switches runs
  EXPECT_TRUE(m.FPomijajZeroweIlosci);
  EXPECT_EQ(m.FParametr862, 3);
  EXPECT_EQ(Zbior(m.FPozycjeLinii), (std::vector<int>{5}));
}

TEST_P(PrzygotowaniePasmTest, CorrectedInvoicesOfACorrection) {
  // The demo correction settles its invoice; a local correction settling nothing takes its
  // previous document; a shop's correction its previous document in the shop.
  TDmORXWydrukDok& fk = Modul(Id("FK 1/DEMO"));
  fk.PrzygotujDanePasm();
  ASSERT_EQ(TORXDaneFakturyKorygowanej::IleFaktur(&fk.FFakturyKorygowane), 1);
  EXPECT_EQ(fk.FFakturyKorygowane[0].NrDok.str(), "FV 1/DEMO");
  Dokument(9720, 33, {});
  Dokument(9721, 34, {}, 9720);
  Dokument(9722, 35, {}, 9721);
  TDmORXWydrukDok& m = Modul(9721);
  m.PrzygotujDanePasm();
  ASSERT_EQ(m.FFakturyKorygowane.size(), 1u);
  EXPECT_EQ(m.FFakturyKorygowane[0].DokId, 9720);
  Db()->ExecSQL("insert into SklepDok (SklepId, SklepDokId, DokId, SklepMagId, SklepUzId, TypDok, Data, KolejnyWDniu, "
                "NrDok, Aktywny) values (5, 21, 9721, 1, 1, 34, '2024-05-06', 1, 'S', 1), "
                "(5, 20, 9723, 1, 1, 33, '2024-05-06', 1, 'S', 1)");
  Db()->ExecSQL("insert into SklepZaleznosc (SklepId, SklepDokId, PoprzedniSklepId, PoprzedniSklepDokId) values "
                "(5, 21, 5, 20)");
  Dokument(9723, 33, {});
  TDmORXWydrukDok& s = Modul(9721);
  s.PrzygotujDanePasm();
  ASSERT_EQ(s.FFakturyKorygowane.size(), 1u);
  EXPECT_EQ(s.FFakturyKorygowane[0].DokId, 9723);
  TDmORXWydrukDok& inny = Modul(9720);  // other kinds: none
  inny.PrzygotujDanePasm();
  EXPECT_TRUE(inny.FFakturyKorygowane.empty());
}

TEST_P(PrzygotowaniePasmTest, OrdersTheInvoiceRealises) {
  const int zo = Id("ZO 1/DEMO");
  auto q = orxsuite::Otworz(wykazy_.get(), "select TowId, IloscPlus from PozDok where DokId = ?", {zo});
  const int tow = q->FieldByName("TowId")->GetAsInteger();
  const double ilosc = q->FieldByName("IloscPlus")->GetAsFloat();
  Dokument(9730, 33, {});
  Db()->ExecSQL("insert into TekstDok (DokId, Znaczenie, Tekst) values (9730, 137, 'ZO 1/DEMO; ZO 9/BRAK')");
  TDmORXWydrukDok& m = Modul(9730);
  m.PrzygotujDanePasm();
  EXPECT_TRUE(m.FSaDaneZZamowien);
  ASSERT_EQ(m.FIlosciZZamowien.size(), 1u);
  EXPECT_DOUBLE_EQ(static_cast<double>(m.FIlosciZZamowien[tow]), ilosc);
  EXPECT_EQ(m.FDatyZZamowien.count(tow), 1u);
  Dokument(9731, 5, {});  // another kind: nothing read
  Db()->ExecSQL("insert into TekstDok (DokId, Znaczenie, Tekst) values (9731, 137, 'ZO 1/DEMO')");
  TDmORXWydrukDok& wz = Modul(9731);
  wz.PrzygotujDanePasm();
  EXPECT_FALSE(wz.FSaDaneZZamowien);
  EXPECT_TRUE(wz.FIlosciZZamowien.empty());
}

KV_INSTANTIATE_BOTH_ENGINES(PrzygotowaniePasmTest);

}  // namespace
