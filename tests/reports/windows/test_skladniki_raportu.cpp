// The report components dialog: roles picked from the list, rows moved, all left out at once,
// defaults; the caller's list changes only on OK.
#include "DialogiTestSupport.h"
#include "platform/vcl/CfgGrid.h"
#include "reports/windows/FmRapSkladniki.h"

namespace {

// The fixture has two roles, 0 "Pomiń" and 1 "Uwzględnij", and three components with ids 1–3.
class SkladnikiRaportu : public DialogiTest {
protected:
  void SetUp() override {
    DialogiTest::SetUp();
    lista.DodajPozycje(0, "Pomiń");
    lista.DodajPozycje(1, "Uwzględnij");
    // The second argument is the role, so Remanent starts as 0, as the role checks later confirm.
    lista.DodajSkladnik(1, 1, 1, "Zakup", "Zakupy");
    lista.DodajSkladnik(2, 1, 1, "Sprzedaz", "Sprzedaż");
    lista.DodajSkladnik(3, 0, 1, "Remanent", "Remanenty");
  }
  // Returns the component names in the list's index order. It shows whether a confirmed dialog
  // changed the order.
  std::vector<std::string> Kolejnosc() const {
    std::vector<std::string> v;
    for (int i = 0; i < lista.getIloscSkladnikow(); ++i) v.push_back(lista.getNazwaSkladnika(lista.getSkladnikByIndeks(i)).str());
    return v;
  }
  TLkSkladniki lista;
};

TEST_F(SkladnikiRaportu, RolePickedInTheGridComesBackOnOkOnly) {
  // The first pass cancels and the second confirms on the same list, so anything a cancel wrote
  // would show in the checks.
  for (bool zatwierdz : {false, true}) {
    PrzyPokazaniu<TFmRapSkladniki>([&](TFmRapSkladniki* d) {
      EXPECT_EQ(d->GetCaption(), "Składniki raportu");
      EXPECT_EQ(d->GrSkladniki->GetRowCount(), 3);
      EXPECT_EQ(d->GrSkladniki->GetCellText(0, 1), "Sprzedaż");
      EXPECT_EQ(d->GrSkladniki->GetCellText(1, 1), "Uwzględnij");
      EXPECT_EQ(d->GrSkladniki->GetCellText(1, 2), "Pomiń");
      // Pick takes the row and a role id. Row 1 is Sprzedaż, which is set to Pomiń here; id 7 is
      // not a listed role, so row 2 keeps its role.
      d->GrSkladniki->Pick(1, 0);
      d->GrSkladniki->Pick(2, 7);  // not a role: nothing
      EXPECT_EQ(d->GrSkladniki->GetCellText(1, 1), "Pomiń");
      d->OdswiezPasekStatusu();
      EXPECT_FALSE(d->StatBar->FindButton("Blizej")->GetVisible());  // no reordering
      EXPECT_FALSE(d->StatBar->FindButton("Wszystkie")->GetVisible());
      Kliknij(d, zatwierdz ? "OK" : "Anuluj");
    });
    EXPECT_EQ(UstawSkladnikiRaportu(&lista), zatwierdz);
    EXPECT_EQ(lista.getRolaSkladnika("Sprzedaz"), zatwierdz ? 0 : 1);
    EXPECT_EQ(lista.getRolaSkladnika("Remanent"), 0);
    // ZmianaKolejnosci is not set, so the order stays as added.
    EXPECT_EQ(Kolejnosc(), (std::vector<std::string>{"Zakup", "Sprzedaz", "Remanent"}));
  }
  EXPECT_TRUE(JestPolozenie("Okna\\SkladnikiRaportu"));
}

TEST_F(SkladnikiRaportu, RowsMovedGiveTheOrderOnOk) {
  lista.ZmianaKolejnosci = true;
  for (bool zatwierdz : {false, true}) {
    PrzyPokazaniu<TFmRapSkladniki>([&](TFmRapSkladniki* d) {
      struct P {
        int wiersz;
        bool blizej, dalej;
      };
      // The first row cannot move up and the last cannot move down.
      for (const P& p : {P{0, false, true}, P{1, true, true}, P{2, true, false}}) {
        d->GrSkladniki->SetRow(p.wiersz);
        d->OdswiezPasekStatusu();
        EXPECT_EQ(d->StatBar->FindButton("Blizej")->GetEnabled(), p.blizej) << p.wiersz;
        EXPECT_EQ(d->StatBar->FindButton("Dalej")->GetEnabled(), p.dalej) << p.wiersz;
      }
      EXPECT_FALSE(Kliknij(d, "Dalej"));  // the last row
      // Shift+Up and Blizej each move the selected row up by one. Remanenty goes from row 2 to row
      // 0, and the selection follows it.
      EXPECT_TRUE(d->StatBar->DialogKey(ShortCut(VK_UP, scShift)));
      EXPECT_TRUE(Kliknij(d, "Blizej"));
      EXPECT_EQ(d->GrSkladniki->GetRow(), 0);
      EXPECT_EQ(d->GrSkladniki->GetCellText(0, 0), "Remanenty");
      // Domyslne gives Remanenty the role Uwzględnij, although it started with Pomiń, and leaves
      // the moved order.
      Kliknij(d, "Domyslne");  // roles back, the order kept
      EXPECT_EQ(d->GrSkladniki->GetCellText(1, 0), "Uwzględnij");
      EXPECT_EQ(d->GrSkladniki->GetCellText(0, 0), "Remanenty");
      Kliknij(d, zatwierdz ? "OK" : "Anuluj");
    });
    EXPECT_EQ(UstawSkladnikiRaportu(&lista), zatwierdz);
  }
  EXPECT_EQ(Kolejnosc(), (std::vector<std::string>{"Remanent", "Zakup", "Sprzedaz"}));
  // The positions are counted from 1 and looked up by component id.
  EXPECT_EQ(lista.getKolejnoscSkladnika(3), 1);
  EXPECT_EQ(lista.getKolejnoscSkladnika(2), 3);
  EXPECT_EQ(lista.getRolaSkladnika("Remanent"), 1);
}

TEST_F(SkladnikiRaportu, SetAllGivesEveryComponentTheRole) {
  // UstawianieWszystkich shows the button, and its text comes from the name of role
  // RolaWszystkich.
  lista.UstawianieWszystkich = true;
  lista.RolaWszystkich = 0;
  PrzyPokazaniu<TFmRapSkladniki>([&](TFmRapSkladniki* d) {
    d->OdswiezPasekStatusu();
    TMStatusButton* b = d->StatBar->FindButton("Wszystkie");
    EXPECT_TRUE(b->GetVisible());
    EXPECT_EQ(b->GetText(), "Pomiń wszystkie");
    // The Delete key triggers the button for all rows at once.
    EXPECT_TRUE(d->StatBar->DialogKey(VK_DELETE));
    for (int w = 0; w < 3; ++w) EXPECT_EQ(d->GrSkladniki->GetCellText(1, w), "Pomiń");
    Kliknij(d, "OK");
  });
  EXPECT_TRUE(UstawSkladnikiRaportu(&lista));
  for (const char* n : {"Zakup", "Sprzedaz", "Remanent"}) EXPECT_EQ(lista.getRolaSkladnika(n), 0);
}

TEST_F(SkladnikiRaportu, EmptyListGivesAnEmptyGrid) {
  TLkSkladniki pusta;
  pusta.ZmianaKolejnosci = true;
  PrzyPokazaniu<TFmRapSkladniki>([&](TFmRapSkladniki* d) {
    EXPECT_EQ(d->GrSkladniki->GetRowCount(), 0);
    d->OdswiezPasekStatusu();
    EXPECT_FALSE(d->StatBar->FindButton("Blizej")->GetEnabled());
    EXPECT_FALSE(d->StatBar->FindButton("Dalej")->GetEnabled());
    Kliknij(d, "OK");
  });
  EXPECT_TRUE(UstawSkladnikiRaportu(&pusta));
  EXPECT_EQ(pusta.getIloscSkladnikow(), 0);
}

}  // namespace
