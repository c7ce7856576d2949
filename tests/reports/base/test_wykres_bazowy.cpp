// The report base's chart answers: the neutral optional operations, the series key mapping
// and the opening of the chart window.
#include <gtest/gtest.h>

#include <vector>

#include "TestowyRaport.h"
#include "platform/rtl/Exceptions.h"
#include "reports/base/OknoWykresu.h"

namespace {

// Exercises the report base's chart support through two doubles: a report subclass that exposes
// MapujSerieWykresu and fills the chart parameter list, and a chart window that appends each call
// to a log vector it borrows from the test. The window is created by the factory set with
// UstawFabrykeOknaWykresu, and the fixture resets that factory after every test. The expected logs
// show the order PokazWykres keeps: inicjuj first, wykonaj and pokaz only when the window reports
// ready, and zwolnij in every case, even when wykonaj throws.
class RaportZSeriami : public TestowyRaport {
public:
  using TestowyRaport::TestowyRaport;
  using TOrxRapBase::MapujSerieWykresu;
  void getChartParams(TStringList* lista) override {
    // The tests expect these series keys: position 0 maps to 3, position 1 ("Marża", no '=') maps
    // to 1, position 2 fails to convert "x", position 3 maps to 7, and position 4 lies past the
    // list.
    for (const char* linia : {"Sprzedaż=3", "Marża", "Ilość=x", "=7"}) lista->Add(linia);
  }
};

// A chart window that records what the report base asks of it.
class OknoTestowe : public IOknoWykresu {
public:
  explicit OknoTestowe(std::vector<std::string>& dziennik, bool gotowe, bool blad)
      : dziennik_(dziennik), gotowe_(gotowe), blad_(blad) {}
  bool InicjujWykres(IOrxRapChart* r) override {
    dziennik_.push_back(r ? "inicjuj" : "inicjuj bez raportu");
    return gotowe_;
  }
  void WykonajWykres() override {
    dziennik_.push_back("wykonaj");
    if (blad_) throw Exception("błąd wykresu");
  }
  int PokazModalnie() override {
    dziennik_.push_back("pokaz");
    return 2;
  }
  void Zwolnij() override {
    dziennik_.push_back("zwolnij");
    // The window frees itself here, so neither the test nor the factory deletes it.
    delete this;
  }

private:
  // A borrowed reference, so the test's vector must outlive the window.
  std::vector<std::string>& dziennik_;
  bool gotowe_, blad_;
};

class WykresBazowy : public ::testing::Test {
protected:
  // Clears the factory so that a lambda holding references to a finished test's locals is not used
  // by a later test.
  void TearDown() override { UstawFabrykeOknaWykresu(nullptr); }
  TDmORXWDWykazy wykazy{nullptr, nullptr, nullptr, nullptr};
};

}  // namespace

TEST_F(WykresBazowy, OptionalOperationsAnswerNeutrally) {
  RaportZSeriami r(&wykazy);
  EXPECT_EQ(r.getChartType(), 0);
  EXPECT_FALSE(r.CzyDwaOkresy(0));
  EXPECT_FALSE(r.CzyStalyTypWykresu());
  TStringList lista;
  lista.Add("bez zmian");
  r.getChartParams2(0, &lista);
  EXPECT_EQ(lista.Count(), 1);
  int n = 5;
  AnsiString tytul = "t", etykieta = "e";
  r.getChartCaption2(0, 0, n, tytul);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(tytul, "t");
  // x values count the points with empty labels
  for (int punkt : {0, 1, 2}) {
    double x = -1;
    etykieta = "e";
    r.getChartX(0, punkt, x, etykieta);
    EXPECT_EQ(x, punkt);
    EXPECT_TRUE(etykieta.IsEmpty());
  }
  // Sentinel values; the assertions below show these neutral calls leave their outputs untouched.
  double x = 9, y1 = 8, y2 = 7;
  r.getChartX2(0, 0, 0, x, etykieta);
  r.getChartY2(0, 0, 0, x, etykieta);
  r.getChartOkresy(0, 0, y1, y2, etykieta);
  EXPECT_EQ(x, 9);
  EXPECT_EQ(y1, 8);
  EXPECT_EQ(y2, 7);
}

TEST_F(WykresBazowy, MapujSerieWykresuTurnsPositionsIntoKeys) {
  RaportZSeriami r(&wykazy);
  struct P {
    int pozycja, klucz;
  };
  for (P p : {P{0, 3}, P{1, 1}, P{3, 7}}) {
    int s = p.pozycja;
    r.MapujSerieWykresu(s);
    EXPECT_EQ(s, p.klucz) << p.pozycja;
  }
  int zly = 2;
  EXPECT_THROW(r.MapujSerieWykresu(zly), EConvertError);
  int poza = 4;
  EXPECT_THROW(r.MapujSerieWykresu(poza), EListError);
  int ujemna = -1;
  EXPECT_THROW(r.MapujSerieWykresu(ujemna), EListError);
}

TEST_F(WykresBazowy, PokazWykresPreparesBuildsShowsAndFreesTheWindow) {
  struct P {
    bool gotowe, blad;
    std::vector<std::string> oczekiwane;
  };
  const P przypadki[] = {
      {true, false, {"inicjuj", "wykonaj", "pokaz", "zwolnij"}},
      {false, false, {"inicjuj", "zwolnij"}},
      {true, true, {"inicjuj", "wykonaj", "zwolnij"}},
  };
  RaportZSeriami r(&wykazy);
  for (const P& p : przypadki) {
    std::vector<std::string> dziennik;
    // The lambda captures this iteration's log and case by reference, so it is replaced on each
    // pass.
    UstawFabrykeOknaWykresu([&] { return new OknoTestowe(dziennik, p.gotowe, p.blad); });
    // In the failing case the exception leaves PokazWykres, and the expected log has zwolnij but
    // no pokaz.
    if (p.blad) EXPECT_THROW(r.PokazWykres(), Exception);
    else r.PokazWykres();
    EXPECT_EQ(dziennik, p.oczekiwane);
  }
  UstawFabrykeOknaWykresu(nullptr);
  r.PokazWykres();  // no window layer: nothing opens
}
