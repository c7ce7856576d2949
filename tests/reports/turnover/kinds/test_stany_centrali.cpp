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

KV_INSTANTIATE_BOTH_ENGINES(StanyCentrali);

}  // namespace
