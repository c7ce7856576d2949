// Kind-specific values the printout module computes: the fee of an interest note, the
// quantity sums of a document of kind 88, the excise of goods documents and the yield of a
// baking calculation.
#include <gtest/gtest.h>

#include "platform/suite/ORXPozycjeDok.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "tests/print/document/DemoWydruku.h"

namespace {

class WartosciRodzajowTest : public kvtest::DemoWydrukuTest {
protected:
  void Dokument(int id, int typ, int param1, int param2 = 0) {
    Db()->ExecSQL(AnsiString("insert into Dok (DokId, TypDok, Data, DataDod, KolejnyWDniu, NrDok, Aktywny, MagId, UzId, "
                             "Param1, Param2) values (") +
                  IntToStr(id) + ", " + IntToStr(typ) + ", '2024-05-06', '2024-05-06', 1, 'D', 1, 1, 1, " +
                  IntToStr(param1) + ", " + IntToStr(param2) + ")");
  }
  // A position of goods `towId` received (plus) or issued (minus).
  void Pozycja(int dokId, int kolejnosc, int towId, double plus, double minus) {
    Db()->ExecSQL(AnsiString("insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, Stawka, IloscPlus, IloscMinus) "
                             "values (") +
                  IntToStr(dokId) + ", " + IntToStr(kolejnosc) + ", " + IntToStr(towId) + ", 0, 2300, " +
                  FloatToStr(plus) + ", " + FloatToStr(minus) + ")");
  }
  int Towar(const char* rzad) {
    auto q = orxsuite::Otworz(wykazy_.get(), (AnsiString("select ") + rzad + "(TowId) as Id from Towar").c_str());
    return q->FieldByName("Id")->GetAsInteger();
  }
};

TEST_P(WartosciRodzajowTest, FeeOfAnInterestNote) {
  Db()->ExecSQL("insert into Oplata (OplataId, Nazwa, Komentarz) values (4, 'Opłata windykacyjna', 'art. 10')");
  Dokument(9501, 141, 4);
  Dokument(9502, 142, 0);
  Dokument(9503, 141, 77);  // no such fee
  Dokument(9504, 33, 4);
  TDmORXWydrukDok& m = Modul(9501);
  EXPECT_EQ(m.FOplataNazwa.str(), "Opłata windykacyjna");
  EXPECT_EQ(m.FOplataKomentarz.str(), "art. 10");
  // A shop's copy reads the shop's fee of that id.
  Db()->ExecSQL("insert into SklepOplata (SklepId, SklepOplataId, Nazwa, Komentarz) values (7, 4, 'Opłata sklepu', 's')");
  Dokument(9505, 141, 4);
  Db()->ExecSQL("insert into SklepDok (SklepId, SklepDokId, DokId, SklepMagId, SklepUzId, TypDok, Data, KolejnyWDniu, "
                "NrDok, Aktywny) values (7, 31, 9505, 1, 1, 141, '2024-05-06', 1, 'S', 1)");
  EXPECT_EQ(Modul(9505).FOplataNazwa.str(), "Opłata sklepu");
  EXPECT_EQ(Modul(9505).FOplataKomentarz.str(), "s");
  for (int id : {9502, 9503, 9504}) {
    EXPECT_EQ(Modul(id).FOplataNazwa.str(), "") << id;
    EXPECT_EQ(Modul(id).FOplataKomentarz.str(), "") << id;
  }
}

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
  TDmORXWydrukDok& fv = Modul("FV 1/DEMO");  // another kind: no sums
  EXPECT_EQ(fv.FIlosc1, 0);
  EXPECT_EQ(fv.FIlosc2, 0);
}

// The demo's excise goods receipt: the document's excise, its groups (a set in the group of
// sets) and the excise amounts of the document and of a position; only kinds 2, 3, 4 and 26
// read excise, a price list and a shop's copy read no groups.
TEST_P(WartosciRodzajowTest, ExciseOfGoodsDocuments) {
  TDmORXWydrukDok& m = Modul("PZ 2/DEMO");
  EXPECT_NEAR(m.FAkcyza, 136.065, 1e-9);
  ASSERT_NE(m.FGrupyAkcyzowe, nullptr);
  struct G {
    int id;
    const char *kod, *nazwa;
    int ile;
    double wartosc;
  };
  const G grupy[] = {{1, "2208", "Wyroby spirytusowe", 1, 98.765}, {2, "2203", "Piwo", 1, 21.6}, {-1, "", "", 1, 15.7}};
  ASSERT_EQ(m.FGrupyAkcyzowe->size(), std::size(grupy));
  for (size_t i = 0; i < std::size(grupy); ++i) {
    const TORXWartoscWGrupieAkcyzowej& g = (*m.FGrupyAkcyzowe)[i];
    EXPECT_EQ(g.Id, grupy[i].id) << i;
    EXPECT_EQ(g.Kod.str(), grupy[i].kod) << i;
    EXPECT_EQ(g.Nazwa.str(), grupy[i].nazwa) << i;
    EXPECT_EQ(g.IlePozycji, grupy[i].ile) << i;
    EXPECT_NEAR(g.Wartosc, grupy[i].wartosc, 1e-9) << i;
  }
  {
    TORXWyrazeniaWydrukuDok w(&m);
    EXPECT_NEAR(w.GetWartoscZmiennej("AKCYZA", 6, false), 136.065, 1e-9);
    const double pozycje[] = {98.765, 21.6, 15.7};
    for (int i = 0; i < 3; ++i) {
      m.GetPozycje()->SetIndeks(i);
      EXPECT_NEAR(w.GetWartoscZmiennej("AKCYZA", 10, false), pozycje[i], 1e-9) << i;
    }
  }

  // The same positions on other kinds, a shop's copy and a price list.
  const int id = Id("PZ 2/DEMO");
  for (int dok : {9701, 9702, 9703}) {
    Db()->ExecSQL(AnsiString("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, UzId) select ") +
                  IntToStr(dok) + ", " + (dok == 9701 ? "5" : dok == 9702 ? "26" : "3") +
                  ", Data, 1, 'A', 1, MagId, UzId from Dok where DokId = " + IntToStr(id));
    Db()->ExecSQL(AnsiString("insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, Stawka, IloscPlus, IloscMinus) select ") +
                  IntToStr(dok) + ", Kolejnosc, TowId, TypPoz, Stawka, IloscPlus, IloscMinus from PozDok where DokId = " +
                  IntToStr(id));
    Db()->ExecSQL(AnsiString("insert into PozDokAkcyza (DokId, Kolejnosc, Lp, GrupaAkcId, Wartosc) select ") +
                  IntToStr(dok) + ", Kolejnosc, Lp, GrupaAkcId, Wartosc from PozDokAkcyza where DokId = " + IntToStr(id));
  }
  Db()->ExecSQL("insert into SklepDok (SklepId, SklepDokId, DokId, SklepMagId, SklepUzId, TypDok, Data, KolejnyWDniu, "
                "NrDok, Aktywny) values (7, 21, 9703, 1, 1, 3, '2024-05-06', 1, 'S', 1)");
  struct P {
    int dok;
    bool cennik;
    double akcyza;
    bool grupy;
  };
  const P przypadki[] = {{9701, false, 0, false}, {9702, false, 136.065, true}, {9703, false, 136.065, false},
                         {9702, true, 136.065, false}};
  for (const P& p : przypadki) {
    SCOPED_TRACE(p.dok);
    TDmORXWydrukDok& k = Modul(p.dok, p.cennik);
    EXPECT_NEAR(k.FAkcyza, p.akcyza, 1e-9);
    EXPECT_EQ(k.FGrupyAkcyzowe != nullptr, p.grupy);
  }
}

// A baking calculation: its first position's goods give the grammage and the main
// component; the yield is received x grammage / 1000 / main component x 100 (the component
// scaled for a recipe of several batches); one position or a main component below 0.001
// leaves the yield 0.
TEST_P(WartosciRodzajowTest, YieldOfABakingCalculation) {
  const int chleb = Towar("max"), maka = Towar("min");
  struct K {
    int dok;
    double glowny;
    int pozycji;
    bool receptura;
    int param1, param2;
    double gramatura, wspolczynnik, wydajnosc, ilosc1, ilosc2;
  };
  const K przypadki[] = {
      {9801, 25, 2, false, 0, 0, 600, 25, 120, 25, 50},
      {9802, 25, 1, false, 0, 0, 0, 0, 0, 0, 0},
      {9803, 0.0005, 2, false, 0, 0, 600, 0.0005, 0, 25, 50},
      {9804, 25, 2, true, 2, 1, 600, 50, 60, 25, 50},
      {9805, 25, 2, false, 2, 1, 600, 25, 120, 25, 50},  // not printed as a recipe
  };
  for (const K& k : przypadki) {
    SCOPED_TRACE(k.dok);
    Db()->ExecSQL("delete from TowarKalkulacja");
    Db()->ExecSQL(AnsiString("insert into TowarKalkulacja (TowId, Gramatura, IloscGlownegoSkladnika) values (") +
                  IntToStr(chleb) + ", 600, " + FloatToStr(k.glowny) + ")");
    Dokument(k.dok, 115, k.param1, k.param2);
    if (k.receptura)
      Db()->ExecSQL(AnsiString("insert into DokDane (DokId, WydrukKalkulacjiJakoReceptura) values (") + IntToStr(k.dok) +
                    ", 1)");
    Pozycja(k.dok, 1, chleb, 50, 0);
    if (k.pozycji > 1) Pozycja(k.dok, 2, maka, 0, 25);
    TDmORXWydrukDok& m = Modul(k.dok);
    EXPECT_DOUBLE_EQ(m.FGramatura, k.gramatura);
    EXPECT_DOUBLE_EQ(m.FWspolczynnikProdukcji, k.wspolczynnik);
    EXPECT_DOUBLE_EQ(m.FWydajnoscPrzypiekowa, k.wydajnosc);
    EXPECT_DOUBLE_EQ(m.FIlosc1, k.ilosc1);
    EXPECT_DOUBLE_EQ(m.FIlosc2, k.ilosc2);
  }
}

KV_INSTANTIATE_BOTH_ENGINES(WartosciRodzajowTest);

}  // namespace
