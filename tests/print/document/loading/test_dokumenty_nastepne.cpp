// What the printout takes from the following documents (numbers, second warehouse, a
// correction's second document with aligned VAT rates, the rate by kind, the automatic
// packaging turnover) and the gastronomy split of a restaurant's invoice.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXElementyDok.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXRozbicieDok.h"
#include "tests/print/document/DokumentyReczne.h"

namespace {

using Poz = kvtest::PozReczna;
using DokumentyNastepneTest = kvtest::DokumentyReczneTest;

// Which followers enter the text depends on both kinds. Kind 27 lists only its kind-3 follower
// 9803, not the kind-5 one. Kind 81 lists all three kind-7 followers, joined by a comma and a
// space.
TEST_P(DokumentyNastepneTest, NumbersOfTheFollowingDocuments) {
  Dokument(9801, 27, {});
  Dokument(9802, 5, {}, 9801);
  Dokument(9803, 3, {}, 9801);
  Dokument(9811, 81, {});
  for (int id : {9812, 9813, 9814}) Dokument(id, 7, {}, 9811);
  Dokument(9821, 33, {});
  Dokument(9822, 3, {}, 9821);  // other kinds fill the text elsewhere
  EXPECT_EQ(Modul(9801).FNumeryDokNastepnych.str(), "H9803");
  EXPECT_EQ(Modul(9811).FNumeryDokNastepnych.str(), "H9812, H9813, H9814");
  // Only the absence of the comma-joined "H9822, " is checked, since the kind-33 document's text
  // may hold the follower in another form.
  EXPECT_EQ(Modul(9821).FNumeryDokNastepnych.str().find("H9822, "), std::string::npos);
}

TEST_P(DokumentyNastepneTest, SecondWarehouseOfATransfer) {
  Db()->ExecSQL("insert into Magazyn (MagId, Nazwa) values (71, 'Drugi'), (72, 'Trzeci')");
  Dokument(9831, 11, {});
  Dokument(9832, 12, {}, 9831);
  Dokument(9833, 7, {}, 9831);
  // The kind-12 follower's warehouse 71 is taken over the later kind-7 follower's 72. Modul is
  // called again after the kind changes and reads the new state.
  Db()->ExecSQL("update Dok set MagId = 71 where DokId = 9832");
  Db()->ExecSQL("update Dok set MagId = 72 where DokId = 9833");
  EXPECT_EQ(Modul(9831).FMagazyn2->GetNazwa().str(), "Drugi");
  Db()->ExecSQL("update Dok set TypDok = 5 where DokId = 9832");  // no kind 12: the last one
  EXPECT_EQ(Modul(9831).FMagazyn2->GetNazwa().str(), "Trzeci");
}

// The first document has rates 8 % (net 10, tax 0.8) and 23 % (20, 4.6), the second 5 % (5, 0.25)
// and 23 % (30, 6.9). After alignment each breakdown holds the union 5, 8 and 23 %, hence three
// rates in both.
TEST_P(DokumentyNastepneTest, CorrectionTakesItsSecondDocumentAndAlignsVatRates) {
  Dokument(9841, 34, {{1, 0}});
  // No following document of kind 35 or 38: the printout names what is missing.
  try {
    Modul(9841);
    ADD_FAILURE() << "a correction without its second document printed";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("w bazie nie ma jej drugiego dokumentu"), std::string::npos) << e.what();
  }
  Dokument(9842, 35, {{1, 0}}, 9841, 0);
  Dokument(9843, 35, {{1, 0}}, 9841, 0);
  EXPECT_EQ(Modul(9841).GetDokumentDrugi()->GetId(), 9843);  // all inactive: the last
  Dokument(9844, 35, {{1, 0}}, 9841);
  Dokument(9845, 35, {{1, 0}}, 9841);
  Stawka(9841, 800, 10, 0.8);
  Stawka(9841, 2300, 20, 4.6);
  Stawka(9844, 500, 5, 0.25);
  Stawka(9844, 2300, 30, 6.9);
  TDmORXWydrukDok& m = Modul(9841);
  TDmORXDokument* drugi = m.GetDokumentDrugi();
  EXPECT_EQ(drugi->GetId(), 9844);  // the first active one
  TDmORXRozbicieDok* r1 = m.FDokument->GetRozbicie();
  TDmORXRozbicieDok* r2 = drugi->GetRozbicie();
  ASSERT_EQ(r1->GetIloscStawek(), 3);
  ASSERT_EQ(r2->GetIloscStawek(), 3);
  for (int16_t s : {500, 800, 2300}) {
    EXPECT_GE(r1->IndeksStawki(s), 0) << s;
    EXPECT_GE(r2->IndeksStawki(s), 0) << s;
  }
  EXPECT_DOUBLE_EQ(r1->GetNetto(r1->IndeksStawki(2300)), 20);  // an existing rate is kept
  // Rate 800 was added to the second breakdown, which had none, so its net there is 0.
  EXPECT_DOUBLE_EQ(r2->GetNetto(r2->IndeksStawki(800)), 0);
}

TEST_P(DokumentyNastepneTest, RateByKind) {
  struct C {
    int typ;
    bool zWaluta, kurs;
  };
  // Kinds 15, 43 and 33 read the rate without a currency. Kinds 49 and 1 read it only when DokDane
  // names currency 2, and otherwise give 1.0. Kind 5 with a currency is checked for nothing.
  const C przypadki[] = {{15, false, true}, {43, false, true}, {49, false, false}, {49, true, true},
                         {33, false, true}, {1, false, false}, {1, true, true},    {5, true, false}};
  int id = 9850;
  for (const C& c : przypadki) {
    Dokument(++id, c.typ, {});
    // Each document gets two rates of currency 2: meaning 3 at 4.5 dated 2024-05-02 and meaning 5
    // at 4.7. Every expected rate is the meaning-3 one.
    Db()->ExecSQL(AnsiString("insert into DokKurs (DokId, Znaczenie, WalId, Kurs, Data, NrTabeli) values (") +
                  IntToStr(id) + ", 3, 2, 4.5, '2024-05-02', 'T1'), (" + IntToStr(id) + ", 5, 2, 4.7, '2024-05-03', 'T2')");
    if (c.zWaluta) Db()->ExecSQL(AnsiString("insert into DokDane (DokId, WalId) values (") + IntToStr(id) + ", 2)");
    TDmORXWydrukDok& m = Modul(id);
    if (c.kurs) {
      EXPECT_DOUBLE_EQ(m.FKurs, 4.5) << c.typ;
      EXPECT_EQ(DateToStr(m.FDataKursu).str(), "2024-05-02") << c.typ;
    } else if (!c.zWaluta) {
      EXPECT_DOUBLE_EQ(m.FKurs, 1.0) << c.typ;
    }
  }
}

TEST_P(DokumentyNastepneTest, AutomaticPackagingTurnoverBecomesThePositionsToPrint) {
  Dokument(9871, 33, {{1, 0}});
  Dokument(9872, 1, {{2, 0}, {3, 0}}, 9871);
  Db()->ExecSQL("insert into DokDane (DokId, ObrOpakAutomatyczny, AutoObrOpakDRS) values (9872, 1, 1)");
  TDmORXWydrukDok& m = Modul(9871);
  EXPECT_TRUE(m.FDokument->CzySaPozycjeAutoObrOpak(false, true));
  EXPECT_FALSE(m.FDokument->CzySaPozycjeAutoObrOpak(true, false));
  // Both calls return false. Only the call with true sets the current turnover, after which
  // GetPozycje yields the turnover document's two positions instead of the invoice's one.
  EXPECT_FALSE(m.UstawBiezaceAutoObrOpak(false));
  EXPECT_EQ(m.FAutoObrOpakBiezacy, nullptr);
  EXPECT_FALSE(m.UstawBiezaceAutoObrOpak(true));
  ASSERT_NE(m.FAutoObrOpakBiezacy, nullptr);
  EXPECT_EQ(m.GetPozycje()->GetIloscPozycji(), 2);
  EXPECT_EQ(Modul(9871, true).FDokument->GetAutoObrOpak(true), nullptr);  // not read for a price list
}

// Going by the tests, setting 1 uses Rodzaj 0 (service 21 at 8 %, 22 at 23 %) and setting 2 uses
// Rodzaj 1 (23 and 24, both at 8 %).
class GastronomiaTest : public kvtest::DokumentyReczneTest {
protected:
  void SetUp() override {
    DokumentyReczneTest::SetUp();
    Db()->ExecSQL("delete from UslugaGastro");  // the demo shop's list gives way to these
    Db()->ExecSQL("insert into UslugaGastro (Rodzaj, Kolejnosc, Stawka, TowId) values "
                  "(0, 1, 800, 21), (0, 2, 2300, 22), (1, 1, 800, 23), (1, 2, 800, 24)");
  }
  void Ustawienie(int dokId, int v) {
    Db()->ExecSQL(AnsiString("insert into DokDane (DokId, UslugiGastro) values (") + IntToStr(dokId) + ", " +
                  IntToStr(v) + ")");
  }
  struct Linia {
    int towId;
    double netto, ilosc;
  };
  // SetIndeks moves the position the getters read, so it must come before GetTowId and
  // GetIloscEfektywna. The tax from NettoIPodatek is discarded and only the sales net is kept.
  static std::vector<Linia> Linie(TDmORXPozycjeDok* p) {
    std::vector<Linia> l;
    for (int i = 0; i < p->GetIloscPozycji(); ++i) {
      p->SetIndeks(i);
      long double n = 0, t = 0;
      p->NettoIPodatek(n, t, TDmORXPozycjeDok::wkcSprz);
      l.push_back({p->GetTowId(), static_cast<double>(n), p->GetIloscEfektywna()});
    }
    return l;
  }
  // The size check stops only this helper, so the caller's test still records the failure. Nets
  // may differ by 1e-9 to absorb the long double conversion.
  static void Porownaj(const std::vector<Linia>& a, const std::vector<Linia>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].towId, b[i].towId) << i;
      EXPECT_NEAR(a[i].netto, b[i].netto, 1e-9) << i;
      EXPECT_DOUBLE_EQ(a[i].ilosc, b[i].ilosc) << i;
    }
  }
};

TEST_P(GastronomiaTest, ServicesFoldPositionsByRate) {
  // Rates 8 %, 23 %, 8 %, 5 % (no service): values 12, 24, 36, 48.
  Dokument(9901, 33, {{1, 0, 10, 12, 0, 800}, {2, 0, 10, 12, 0, 2300}, {3, 0, 10, 12, 0, 800}, {4, 0, 10, 12, 0, 500}});
  Dokument(9902, 33, {{1, 0, 10, 12, 0, 800}});
  Ustawienie(9901, 1);
  // The 8 % positions, values 12 and 36, fold into one line of service 21 with net 48 and quantity
  // 1. The 23 % value 24 becomes service 22. The 5 % position has no service and stays first,
  // unchanged.
  Porownaj(Linie(Modul(9901).FDokument->GetPozycje()), {{4, 48, 4}, {21, 48, 1}, {22, 24, 1}});
  Porownaj(Linie(Modul(9902).FDokument->GetPozycje()), {{1, 12, 1}});  // setting 0: untouched
}

TEST_P(GastronomiaTest, LineAlignedWithTheBreakdownAndZeroLines) {
  Dokument(9911, 36, {{1, 0, 10, 12, 0, 800}, {1, 1, 10, 12, 0, 2300}});
  Ustawienie(9911, 1);
  // The 8 % line takes the breakdown's net 11.99 rather than the positions' value.
  Stawka(9911, 800, 11.99, 0.96);
  // 8 %: the breakdown's net; 23 %: a line of nothing has quantity 0.
  Porownaj(Linie(Modul(9911).FDokument->GetPozycje()), {{21, 11.99, 1}, {22, 0, 0}});
  // List kind 2 holds two services of one rate: the second folds the first one's line.
  Dokument(9912, 33, {{1, 0, 10, 12, 0, 800}, {2, 0, 10, 12, 0, 800}});
  Ustawienie(9912, 2);
  // The two 8 % positions, values 12 and 24, end in service 24's single line of 36, and service 23
  // leaves no line.
  Porownaj(Linie(Modul(9912).FDokument->GetPozycje()), {{24, 36, 1}});
}

TEST_P(GastronomiaTest, CorrectionSplitsBothDocumentsInStep) {
  Dokument(9921, 34, {{1, 0, 10, 12, 0, 800}, {2, 0, 10, 12, 0, 2300}});
  Dokument(9922, 35, {{2, 0, 10, 12, 0, 800}, {1, 0, 10, 12, 0, 800}}, 9921);
  // Only the correction carries the setting, yet its second document is split along with it.
  // Position 1 is 8 % in both and folds into service 21. Position 2 changes rate between them and
  // stays a position in each.
  Ustawienie(9921, 1);
  TDmORXWydrukDok& m = Modul(9921);
  // Position 2 differs in rate: it stays in both and nothing is aligned; position 1 folds.
  Porownaj(Linie(m.FDokument->GetPozycje()), {{2, 24, 2}, {21, 12, 1}});
  Porownaj(Linie(m.GetDokumentDrugi()->GetPozycje()), {{2, 12, 1}, {21, 24, 1}});
}

KV_INSTANTIATE_BOTH_ENGINES(DokumentyNastepneTest);
KV_INSTANTIATE_BOTH_ENGINES(GastronomiaTest);

}  // namespace
