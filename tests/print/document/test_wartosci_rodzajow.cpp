// Kind-specific values the printout module computes: the fee of an interest note and the
// quantity sums of a document of kind 88.
#include <gtest/gtest.h>

#include "tests/print/document/DemoWydruku.h"

namespace {

// Adds a helper that stores bare documents on top of the demo fixture.
class WartosciRodzajowTest : public kvtest::DemoWydrukuTest {
protected:
  // Inserts an active document with fixed dates, number 'D', warehouse 1 and user 1. param1 goes
  // to Param1, which kind 141 uses as a fee id in the test below.
  void Dokument(int id, int typ, int param1) {
    Db()->ExecSQL(AnsiString("insert into Dok (DokId, TypDok, Data, DataDod, KolejnyWDniu, NrDok, Aktywny, MagId, UzId, "
                             "Param1) values (") +
                  IntToStr(id) + ", " + IntToStr(typ) + ", '2024-05-06', '2024-05-06', 1, 'D', 1, 1, 1, " +
                  IntToStr(param1) + ")");
  }
};

// Only kind 141 whose Param1 names an existing fee gets the fee's name and comment. Kind 142, the
// fee id 77 and kind 33 all leave both empty.
TEST_P(WartosciRodzajowTest, FeeOfAnInterestNote) {
  Db()->ExecSQL("insert into Oplata (OplataId, Nazwa, Komentarz) values (4, 'Opłata windykacyjna', 'art. 10')");
  Dokument(9501, 141, 4);
  Dokument(9502, 142, 0);
  Dokument(9503, 141, 77);  // no such fee
  Dokument(9504, 33, 4);
  TDmORXWydrukDok& m = Modul(9501);
  EXPECT_EQ(m.FOplataNazwa.str(), "Opłata windykacyjna");
  EXPECT_EQ(m.FOplataKomentarz.str(), "art. 10");
  for (int id : {9502, 9503, 9504}) {
    EXPECT_EQ(Modul(id).FOplataNazwa.str(), "") << id;
    EXPECT_EQ(Modul(id).FOplataKomentarz.str(), "") << id;
  }
}

// Plus quantities sum into FIlosc2 and minus quantities into FIlosc1. 2.0004 reads as exactly 2.0,
// so the sum is rounded, and the all-zero row adds nothing.
TEST_P(WartosciRodzajowTest, QuantitySumsOfKind88) {
  Dokument(9601, 88, 0);
  Db()->ExecSQL("insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, Wartosc, "
                "CenaDet, CenaMag, CenaPoRabacie, CenaPrzedRabatem, RabatProcentowy, CenaDomyslna, IloscRzeczywista, "
                "WpisanoIloscRzeczywista, WartoscJakWpisano, SledzeniePartii) values "
                "(9601, 1, 1, 0, 0, 2300, 2.0004, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
                "(9601, 2, 1, 0, 0, 2300, 0, 1.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
                "(9601, 3, 1, 0, 0, 2300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
  TDmORXWydrukDok& m = Modul(9601);
  EXPECT_DOUBLE_EQ(m.FIlosc2, 2.0);
  EXPECT_DOUBLE_EQ(m.FIlosc1, 1.5);
  // The demo invoice is another kind, so both sums stay 0.
  TDmORXWydrukDok& fv = Modul("FV 1/DEMO");  // another kind: no sums
  EXPECT_EQ(fv.FIlosc1, 0);
  EXPECT_EQ(fv.FIlosc2, 0);
}

KV_INSTANTIATE_BOTH_ENGINES(WartosciRodzajowTest);

}  // namespace
