// Fuel documents and batch lines on both engines: the fuel-delivery and tank-state names
// with the delivery's difference against its norm, the batch names, and the position-line
// macros of fuel, hoses and press issues.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/db/KMQuery.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXPaliwa.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXRozliczanaDostawaPrasy.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/core/ORXPrintError.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "tests/print/document/SrodowiskoWydruku.h"
#include "tests/print/document/TowaryTestowe.h"

namespace {

using namespace kvtest;

// These are the fuel delivery (kind 91), the tank state (kind 92) and the press delivery (kind 81)
// that SetUp inserts.
constexpr int kDostawaPaliwa = 300, kStanZbiornika = 301, kPrasa = 302;

// SetUp adds the three fuel documents, their positions and the position texts that hold the fuel
// data. Linia fills one position's line of macros with the goods buffer locked on that position's
// item.
class Paliwa : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    s_ = std::make_unique<SrodowiskoWydruku>(TDb());
    WstawTowaryWydruku(TDb());
    Exec("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, UzId) values "
         "(300, 91, '2024-05-01', 1, 'DP 1', 1, 1, 1), (301, 92, '2024-05-01', 2, 'SZ 1', 1, 1, 1), "
         "(302, 81, '2024-05-02', 1, 'PR 1', 1, 1, 1)");
    Exec("insert into PozDok (DokId, Kolejnosc, TowId, IloscPlus, IloscMinus, Stawka) values "
         "(300, 1, 1, 10000, 0, 2300), (301, 1, 1, 0, 0, 0), (302, 1, 2, 5, 0, 0), (302, 2, 2, 0, 0, 0)");
    // Text 98 holds the delivery's data, text 99 the tank state's, and text 97 the press issue and
    // hose data. The row for document 100 is what the kFaktura cases print as D9|W9.
    Exec("insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values "
         "(300, 1, 98, '1;0;3;1;10100;10000;8300;830;12.5;100;11;5050;5000;12;15120;14990;2000;ZB1;"
         "2024-05-01 08:00:00;2024-05-01 09:30:15'), "
         "(301, 1, 99, '700;20;1500;30;9.5;690;300;123456;-12;ZB2;D4;W7'), "
         "(302, 1, 97, '0;12/Weekend;;'), (302, 2, 97, '0;13/Extra;;'), (100, 1, 97, '0;;D9;W9')");
    s_->Wykazy()->WczytajWszystkieTowaryDoBufora(false, 0);
  }
  // The module's positions on index `indeks` (and the goods buffer on its goods item).
  static void Ustaw(TDmORXWydrukDok& m, int indeks) { m.GetPozycje()->SetIndeks(indeks); }
  // Linia sets the index first, because both the buffer lock and the filler take the goods item
  // from the current position.
  std::string Linia(TDmORXWydrukDok& m, TORXWypelniaczePasm& p, int indeks, const char* szablon) {
    Ustaw(m, indeks);
    TORXBuforTowarow* b = s_->Wykazy()->GetBuforTowarow();
    b->ZablokujNaTowarze(m.GetPozycje()->GetTowId());
    AnsiString t = szablon;
    p.WypelnijPozycje(nullptr, t, indeks + 1, m.GetPozycje()->GetTowId());
    b->Odblokuj();
    return t.str();
  }
  std::unique_ptr<SrodowiskoWydruku> s_;
};

struct Przypadek {
  const char* nazwa;
  double wynik;
};

// Each evaluator ends before the environment makes the next module.
TEST_P(Paliwa, DeliveryAndTankNames) {
  {
    // The evaluator lives in this block, so it is gone before the environment builds the next
    // module.
    TDmORXWydrukDok& m = s_->Modul(kDostawaPaliwa);
    TORXWyrazeniaWydrukuDok w(&m);
    Ustaw(m, 0);
    // The values in text 98 are mostly distinct, so most names pin down the field they read.
    // TYPWPROWDANYCH and STANKOMORY both expect 1, and the two PALIWOSPWTRAKCIEDOST names both
    // expect 0.
    const Przypadek dostawa[] = {
        {"KOMORA", 3},
        {"STANKOMORY", 1},
        {"ILOSCPALIWA", 10100},
        {"ILOSCPALIWA15", 10000},
        {"CIEZAR", 8300},
        {"GESTOSC15", 830},
        {"TEMPPALIWA", 12.5},
        {"DONAPELNIENIA", 2000},
        {"POZOSTALOWKOMORZE", 100},
        {"ILOSCPALIWAPRZED", 5050},
        {"ILOSCPALIWA15PRZED", 5000},
        {"TEMPPALIWAPRZED", 11},
        {"ILOSCPALIWAPO", 15120},
        {"ILOSCPALIWA15PO", 14990},
        {"TEMPPALIWAPO", 12},
        {"TYPWPROWDANYCH", 1},
        {"PALIWOSPWTRAKCIEDOST", 0},
        {"PALIWOSPWTRAKCIEDOST15", 0},
    };
    for (const Przypadek& c : dostawa) EXPECT_DOUBLE_EQ(w.GetWartoscZmiennej(c.nazwa, 10, false), c.wynik) << c.nazwa;
  }
  // The difference against the norm (a thousandth of 10 000, here -10) as the measurement
  // after the delivery changes.
  const struct {
    int po;
    double wNormie, ponad;
  } roznice[] = {{14990, -10, 0}, {14985, -10, -5}, {14995, -5, 0}, {15000, 10, -10}, {15005, 5, 0}, {15030, 10, 20}};
  for (const auto& r : roznice) {
    Exec("update TekstPoz set Tekst = '1;0;3;1;10100;10000;8300;830;12.5;100;11;5050;5000;12;15120;" +
         std::to_string(r.po) + ";2000' where DokId = 300 and Znaczenie = 98");
    // A new module is built per pass so it reads the updated text. Its evaluator ends with the
    // loop body.
    TDmORXWydrukDok& m2 = s_->Modul(kDostawaPaliwa);
    TORXWyrazeniaWydrukuDok w2(&m2);
    Ustaw(m2, 0);
    EXPECT_DOUBLE_EQ(w2.GetWartoscZmiennej("ILOSCNORMATYWNA", 11, false), r.wNormie) << r.po;
    EXPECT_DOUBLE_EQ(w2.GetWartoscZmiennej("ILOSCPONADNORMATYWNA", 11, false), r.ponad) << r.po;
  }

  {
  TDmORXWydrukDok& z = s_->Modul(kStanZbiornika);
  TORXWyrazeniaWydrukuDok wz(&z);
  Ustaw(z, 0);
  // Text 99 of the tank state fills these names. KOMORA, which the delivery sets to 3, is 0 here.
  const Przypadek stan[] = {
      {"ILOSCPALIWA", 700},      {"ILOSCWODY", 20},  {"POZIOMPALIWA", 1500}, {"POZIOMWODY", 30},
      {"TEMPPALIWA", 9.5},       {"ILOSCPALIWA15", 690}, {"DONAPELNIENIA", 300}, {"ILOSCPALIWATOTAL", 123456},
      {"KOREKTAPALIWATOTAL", -12}, {"KOMORA", 0},
  };
  for (const Przypadek& c : stan) EXPECT_DOUBLE_EQ(wz.GetWartoscZmiennej(c.nazwa, 10, false), c.wynik) << c.nazwa;
  }

  // On an invoice the kind-dependent names are unknown, the others read an empty decoding.
  TDmORXWydrukDok& f = s_->Modul(kFaktura);
  TORXWyrazeniaWydrukuDok wf(&f);
  Ustaw(f, 0);
  // KOMORA is known on an invoice and reads 0.
  EXPECT_DOUBLE_EQ(wf.GetWartoscZmiennej("KOMORA", 10, false), 0);
  // A kind-dependent name on an invoice throws EORXPrintError carrying code 4009 and the name
  // exactly as asked for. ADD_FAILURE catches the case where nothing is thrown.
  try {
    wf.GetWartoscZmiennej("IloscPaliwa", 10, false);
    ADD_FAILURE();
  } catch (const EORXPrintError& e) {
    EXPECT_EQ(e.GetCode(), 4009);
    EXPECT_EQ(e.GetTekstDodatkowy().str(), "IloscPaliwa");
  }
}

TEST_P(Paliwa, BatchNames) {
  TDmORXWydrukDok& m = s_->Modul(kDostawaPaliwa);
  TORXWyrazeniaWydrukuDok w(&m);
  Ustaw(m, 0);
  // The batch values are set apart from any document data. Ilosc 2.0004 reads back as 2 and
  // CenaZak 1.005 as 1.01.
  TORXPartiaLinii partia;
  partia.Ilosc = 2.0004;
  partia.StanPocz = 10;
  partia.StanKonc = 7.5;
  partia.CenaZak = 1.005;
  partia.Dostarczono = 12;
  partia.Pozostalo = 4.25;
  w.PartiaLinii = &partia;
  const Przypadek przypadki[] = {{"PRTILOSC", 2},       {"PRTSTPOCZ", 10},     {"PRTSTKONC", 7.5}, {"PRTCENANZAK", 1.01},
                                 {"PRTCENABZAK", 1.24}, {"PRTDOSTARCZONO", 12}, {"PRTPOZOSTALO", 4.25}};
  // The same batch is attached both times, but every name reads 0 unless LiniaPartii is set.
  for (bool linia : {false, true}) {
    w.LiniaPartii = linia;
    for (const Przypadek& c : przypadki)
      EXPECT_DOUBLE_EQ(w.GetWartoscZmiennej(c.nazwa, 10, false), linia ? c.wynik : 0) << c.nazwa << " " << linia;
  }
}

TEST_P(Paliwa, PositionLineMacros) {
  struct C {
    int dok, indeks;
    const char* szablon;
    const char* wynik;
  };
  const C przypadki[] = {
      {kDostawaPaliwa, 0, "%PozKodZbiornika|%PozDataPrzedDost %PozCzasPrzedDost|%PozDataPoDost %PozCzasPoDost",
       "ZB1|2024-05-01 08:00:00|2024-05-01 09:30:15"},
      {kStanZbiornika, 0, "%PozKodZbiornika|%PozDystrybutor|%PozKodWeza|%PozDataPrzedDost", "ZB2|D4|W7|"},
      {kFaktura, 0, "%PozDystrybutor|%PozKodWeza|%PozKodZbiornika", "D9|W9|"},
      {kFaktura, 1, "[%PozDystrybutor|%PozKodWeza]", "[|]"},
      {kPrasa, 0, "%PozNrWyd %PozDodatek|%PozNrDostawy", "12 Weekend|"},
      {kPrasa, 1, "[%PozNrWyd %PozDodatek]", "[ ]"},
      {kFaktura, 0, "[%PozNrWyd]", "[]"},
  };
  for (const C& c : przypadki) {
    // Each case gets its own module, evaluator and filler.
    TDmORXWydrukDok& m = s_->Modul(c.dok);
    TORXWyrazeniaWydrukuDok w(&m);
    TORXWypelniaczePasm p(&m, &w);
    EXPECT_EQ(Linia(m, p, c.indeks, c.szablon), c.wynik) << c.szablon;
  }
}

// A press settlement's lines name the delivery each position settles (its first settled batch)
// and that delivery's issue; positions without settled batches, or settling a delivery that
// does not exist, print nothing.
TEST_P(Paliwa, PressSettlementPrintsItsSettledDelivery) {
  // Settlement 303 has five positions, all of goods 2. They are read back in
  // PressSettlementPrintsItsSettledDelivery.
  Exec("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, UzId) values "
       "(303, 82, '2024-05-20', 1, 'RP 1', 1, 1, 1)");
  Exec("insert into PozDok (DokId, Kolejnosc, TowId, IloscPlus, IloscMinus, Stawka) values "
       "(303, 1, 2, 0, 3, 0), (303, 2, 2, 0, 1, 0), (303, 3, 2, 0, 1, 0), (303, 4, 2, 0, 1, 0), (303, 5, 2, 0, 1, 0)");
  // The fifth field of text 97 lists settled batches as document/position. Position 2 lists 302/2
  // first, so it prints issue 13 Extra. Position 3 lists none, position 4 names document 999,
  // which does not exist, and position 5 has no text.
  Exec("insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values "
       "(303, 1, 97, '0;;;;302/1'), (303, 2, 97, '0;;;;302/2, 302/1'), (303, 3, 97, '0;;;'), "
       "(303, 4, 97, '0;;;;999/1')");
  struct C {
    int indeks;
    const char* szablon;
    const char* wynik;
  };
  // The delivery date 2024-05-02 is expected split as 02.05.24 and 2024.
  const char* wszystko = "%PozNrWyd %PozDodatek|%PozNrDostawy|%PozDataDostawy|%PozDzienDostawy.%PozMiesiacDostawy."
                         "%PozRok2Dostawy/%PozRok4Dostawy";
  const C przypadki[] = {
      {0, wszystko, "12 Weekend|PR 1|2024-05-02|02.05.24/2024"},
      {1, wszystko, "13 Extra|PR 1|2024-05-02|02.05.24/2024"},
      {2, wszystko, " |||../"},
      {3, wszystko, " |||../"},
      {4, wszystko, " |||../"},
  };
  TDmORXWydrukDok& m = s_->Modul(303);
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  for (const C& c : przypadki) EXPECT_EQ(Linia(m, p, c.indeks, c.szablon), c.wynik) << c.indeks;
  // Each delivery position is read once.
  EXPECT_EQ(m.DostawyPrasy.size(), 2u);
  // After the rename the line still prints PR 1, taken from the delivery already held in
  // DostawyPrasy.
  Exec("update Dok set NrDok = 'PR 1 zmieniony' where DokId = 302");
  EXPECT_EQ(Linia(m, p, 0, "%PozNrDostawy"), "PR 1");
}

// A shop's settlement settles the shop's own deliveries: number and date from the shop's copy,
// the issue from the texts of the document the copy maps to.
TEST_P(Paliwa, SettledDeliveryOfAShop) {
  // Shop 5's document 40 maps to local document 302 but has its own number PR 1/SKLEP and date
  // 2024-05-03.
  Exec("insert into SklepDok (SklepId, SklepDokId, DokId, SklepMagId, SklepUzId, TypDok, Data, KolejnyWDniu, NrDok, "
       "Aktywny) values (5, 40, 302, 1, 1, 81, '2024-05-03', 1, 'PR 1/SKLEP', 1)");
  Exec("insert into SklepPozDok (SklepId, SklepDokId, Kolejnosc, SklepTowId) values (5, 40, 1, 2)");
  TORXRozliczanaDostawaPrasy::Lista lista;
  AnsiString nr, dodatek;
  TDateTime data;
  int wydanie = -1;
  // The lookup takes the shop, the shop's document and the position, and fills the number, date,
  // issue and addition. It returns true when the position is found.
  ASSERT_TRUE(TORXRozliczanaDostawaPrasy::ZnajdzLubDodaj(lista, s_->Wykazy(), 5, 40, 1, nr, data, wydanie, dodatek));
  EXPECT_EQ(nr.str(), "PR 1/SKLEP");
  EXPECT_EQ(data.Val, TDateTime(2024, 5, 3).Val);
  EXPECT_EQ(wydanie, 12);
  EXPECT_EQ(dodatek.str(), "Weekend");
  // The shop's position 2 does not exist; locally document 302 is another delivery.
  EXPECT_FALSE(TORXRozliczanaDostawaPrasy::ZnajdzLubDodaj(lista, s_->Wykazy(), 5, 40, 2, nr, data, wydanie, dodatek));
  EXPECT_EQ(nr.str(), "PR 1/SKLEP");
  // Shop -1 looks up local document 302 itself, whose position 2 holds issue 13.
  ASSERT_TRUE(TORXRozliczanaDostawaPrasy::ZnajdzLubDodaj(lista, s_->Wykazy(), -1, 302, 2, nr, data, wydanie, dodatek));
  EXPECT_EQ(nr.str(), "PR 1");
  EXPECT_EQ(wydanie, 13);
  EXPECT_EQ(lista.size(), 2u);
}

KV_INSTANTIATE_BOTH_ENGINES(Paliwa);

// The settled batches of a press settlement's position in its additional data.
TEST(DaneDodatkowePozycji, SettledBatchesOfAPressSettlement) {
  struct C {
    const char* tekst;
    bool jest;
    std::vector<std::pair<int, int>> partie;
  };
  // Empty text leaves Jest false, and "0;;;" decodes with no batches. Spaces around items are
  // ignored and their order is kept. In the last case only 7/2 survives: x/1, 5/, /3, 0/1, 7/0 and
  // 9 are all dropped.
  const C przypadki[] = {
      {"", false, {}},
      {"0;;;", true, {}},
      {"0;14/Extra;D1;W2;302/1", true, {{302, 1}}},
      {"0;;;; 302/2 , 302/1", true, {{302, 2}, {302, 1}}},
      {"0;;;;x/1,5/,/3,0/1,7/0,7/2,9", true, {{7, 2}}},
  };
  for (const C& c : przypadki) {
    TORXDodatkoweDanePozycji d;
    d.Dekoduj(c.tekst);
    EXPECT_EQ(d.Jest, c.jest) << c.tekst;
    std::vector<std::pair<int, int>> partie;
    // The batches are collected through the count and the per-index getters, so the result can be
    // compared as one vector.
    for (int i = 0; i < d.GetIleRozliczenPartii(); ++i) partie.emplace_back(d.GetPrtDokId(i), d.GetKolejnosc(i));
    EXPECT_EQ(partie, c.partie) << c.tekst;
  }
}

}  // namespace
