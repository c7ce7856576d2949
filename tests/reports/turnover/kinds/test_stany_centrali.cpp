// The stock of the central warehouses beside the rows of the sales on tills, on both engines.
#include <gtest/gtest.h>

#include "platform/suite/ORXWDWykazy.h"
#include "reports/turnover/core/RapObrMag.h"
#include "tests/support/TestDatabase.h"

namespace {

class StanyCentrali : public kvtest::EngineTest {};

TEST_P(StanyCentrali, CentralWarehousesSumTheirStock) {
  Exec("INSERT INTO Sklep (SklepId, NrSklepu, KolejnyWDniuBO, MagId, Rola) VALUES (1, 1, 0, 2, 2), (2, 2, 0, 3, 2), "
       "(3, 3, 0, 1, 1)");
  Exec("INSERT INTO Istw (TowId, MagId, StanMag, CenaMag, StanMin, StanMax) VALUES "
       "(1, 1, 100, 1, 0, 0), (1, 2, 4, 1, 0, 0), (1, 3, 1.5, 1, 0, 0), (2, 1, 7, 1, 0, 0)");
  TDmORXWDWykazy wykazy(nullptr, nullptr, Db());
  TRapObrMag rap(&wykazy);
  rap.RodzajRaportu = 4;
  rap.UstawRodzaj();
  for (int id : {1, 2}) {
    ObrMagRec w;
    w.Klucz = id;
    w.StanWMagCentr = 9;
    rap.BufObrotow.Dodaj(w);
  }
  rap.WyliczWartPocz = false;
  rap.WczytajStanyMagCentralnego(nullptr);
  EXPECT_DOUBLE_EQ(rap.BufObrotow.Rek(0)->StanWMagCentr, 9);  // only when opening values are computed
  rap.WyliczWartPocz = true;
  rap.WczytajStanyMagCentralnego(nullptr);
  EXPECT_DOUBLE_EQ(rap.BufObrotow.Rek(0)->StanWMagCentr, 5.5);
  EXPECT_DOUBLE_EQ(rap.BufObrotow.Rek(1)->StanWMagCentr, 0);  // no stock in the central warehouses

  TMacSetOfIntegers magazyny(100);
  EXPECT_DOUBLE_EQ(rap.StanWMagazynach(1, magazyny), 0);
  magazyny.Add(1);
  magazyny.Add(3);
  EXPECT_DOUBLE_EQ(rap.StanWMagazynach(1, magazyny), 101.5);
}

// The installation switch of a chain shop: the central stock comes with the goods data
// (coded in thousandths), whatever the central warehouses hold; a goods item without it has 0.
// Without the switch, and without central warehouses, the rows keep their values.
TEST_P(StanyCentrali, CentralStockSentByTheHeadOfficeWithTheSwitch) {
  Exec("INSERT INTO Sklep (SklepId, NrSklepu, KolejnyWDniuBO, MagId, Rola) VALUES (1, 1, 0, 1, 1)");
  Exec("INSERT INTO Istw (TowId, MagId, StanMag, CenaMag, StanMin, StanMax) VALUES (1, 1, 100, 1, 0, 0)");
  Exec("INSERT INTO TowIntParam (TowId, Znaczenie, Param) VALUES (1, 13, 12500), (2, 12, 777)");
  auto uruchom = [&](bool przelacznik) {
    TDmORXWDWykazy wykazy(nullptr, nullptr, Db());
    TRapObrMag rap(&wykazy);
    rap.RodzajRaportu = 4;
    rap.UstawRodzaj();
    for (int id : {1, 2}) {
      ObrMagRec w;
      w.Klucz = id;
      w.StanWMagCentr = 9;
      rap.BufObrotow.Dodaj(w);
    }
    rap.WyliczWartPocz = true;
    EXPECT_EQ(wykazy.Przelaczniki().StanMagCentrZCentrali, przelacznik);
    rap.WczytajStanyMagCentralnego(nullptr);
    return std::make_pair(rap.BufObrotow.Rek(0)->StanWMagCentr, rap.BufObrotow.Rek(1)->StanWMagCentr);
  };
  EXPECT_EQ(uruchom(false), std::make_pair(9.0, 9.0));  // no shop of role 2
  Exec("INSERT INTO Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc) VALUES "
       "('Instalacja', 'StanMagCentrZCentrali', '1', 0)");
  EXPECT_EQ(uruchom(true), std::make_pair(12.5, 0.0));
}

KV_INSTANTIATE_BOTH_ENGINES(StanyCentrali);

}  // namespace
