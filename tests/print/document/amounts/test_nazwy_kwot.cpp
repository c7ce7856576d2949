// The named amounts over the fixture documents on both engines: the document's totals, free
// amounts, options and parameters, its original's and its document of amounts' totals; the
// rows of the VAT breakdown; the values, prices and discounts of a position and the document
// amounts a position line reads through "HDR_".
#include <gtest/gtest.h>

#include <string>

#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXDokument.h"
#include "print/document/core/ORXPrintError.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "tests/print/document/SrodowiskoWydruku.h"

namespace {

using namespace kvtest;

// One named amount and the value a test expects it to give.
struct Przypadek {
  const char* nazwa;
  double wynik;
};

// Each test runs once per engine through KV_INSTANTIATE_BOTH_ENGINES at the end. SetUp builds a
// fresh SrodowiskoWydruku, which inserts the fixture documents, then fills in the amounts the
// names read.
class NazwyKwot : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    s_ = std::make_unique<SrodowiskoWydruku>(TDb());
    // Sets invoice 100's retail and warehouse totals, free amounts, options and parameters. With
    // its Netto 1000, Podatek 230 and Razem 1230, these give BRUTTODET 1100 + 253 = 1353 and
    // BRUTTOMAG 800 + 184 = 984.
    Exec("update Dok set NettoDet = 1100, PodatekDet = 253, NettoMag = 800, PodatekMag = 184, Kwota1 = 11, "
         "Kwota10 = 110, Kwota16 = 16.5, Opcja5 = 5, Opcja9 = 9, Param2 = 22, Param4 = -4, DoZaplaty = 200, "
         "Zaplacono = 50 where DokId = 100");
    // Totals of goods receipt 101, read through the ORYG names once it is set as the original.
    Exec("update Dok set NettoDet = 600, PodatekDet = 0, Razem = 615, Kwota1 = 1, DoZaplaty = 70 where DokId = 101");
    // Two breakdown rows for the invoice (rates 800 and 2300, net 300 + 700 = 1000) and one for
    // the receipt. The VAT-row test reads them by index.
    Exec("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) values "
         "(100, 800, 300, 24, 330, 26.4), (100, 2300, 700, 161, 770, 177.1), (101, 2300, 500, 115, 600, 138)");
  }
  // Forwards to GetWartoscZmiennej; wWalucie stays false unless a case asks for the currency
  // reading.
  double Wartosc(TORXWyrazeniaWydrukuDok& w, const char* nazwa, int kontekst, bool wWalucie = false) {
    return w.GetWartoscZmiennej(nazwa, kontekst, wWalucie);
  }
  std::unique_ptr<SrodowiskoWydruku> s_;
};

TEST_P(NazwyKwot, DocumentTotalsFreeAmountsOptionsAndParameters) {
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  // With rate 4 the payment amounts are multiplied: DOZAPLATY is 200 × 4 = 800 and ZAPLACONO is 50
  // × 4 = 200, while the WAL names keep 200 and 50. RBCALKOWITYN matches 1100 − 1000 = 100, and
  // RBCALKOWITYB matches 1353 − 1230 = 123.
  m.FKurs = 4;
  TORXWyrazeniaWydrukuDok w(&m);
  const Przypadek przypadki[] = {
      {"NETTO", 1000},      {" podatek ", 230},    {"Brutto", 1230},     {"RAZEM", 1230},
      {"NETTODET", 1100},   {"PODATEKDET", 253},   {"BRUTTODET", 1353},  {"NETTOMAG", 800},
      {"PODATEKMAG", 184},  {"BRUTTOMAG", 984},    {"DOZAPLATY", 800},   {"WALDOZAPLATY", 200},
      {"ZAPLACONO", 200},   {"WALZAPLACONO", 50},  {"KWOTA1", 11},       {"KWOTA10", 110},
      {"KWOTA16", 16.5},    {"KWOTA2", 1234.5},    {"WALKWOTA1", 11},    {"KURS", 4},
      {"OPCJA05", 5},       {"OPCJA09", 9},        {"OPCJA12", 0},       {"PARAM1", 90},
      {"PARAM2", 22},       {"PARAM4", -4},        {"RBCALKOWITYN", 100}, {"RBCALKOWITYB", 123},
      {"ORYGNETTO", 0},     {"ORYGKWOTA1", 0},     {"ORYGWALNETTO", 0},  {"WALNETTO", 1000},
      {"WALBRUTTODET", 1353}, {"STATUSREKLAMACJI", 0},
  };
  for (const Przypadek& c : przypadki) EXPECT_DOUBLE_EQ(Wartosc(w, c.nazwa, 6), c.wynik) << c.nazwa;
  // In the currency the payment amounts are the document's own.
  EXPECT_DOUBLE_EQ(Wartosc(w, "DOZAPLATY", 7, true), 200);
  // The original and the second document.
  TDmORXDokument oryg(nullptr, s_->Wykazy());
  oryg.Czytaj(kPZ);
  // Both the original and the second document point to the receipt. The ORYG names then read its
  // totals (ORYGRAZEM 615), KWOTA1, WART_EU and WALNETTO follow it, and NETTO stays the invoice's
  // 1000.
  w.DokumentOryginalny = &oryg;
  m.FDokumentZbiorczy = &oryg;
  const Przypadek zOryginalem[] = {
      {"ORYGNETTO", 500},    {"ORYGBRUTTO", 500},   {"ORYGRAZEM", 615},     {"ORYGNETTODET", 600},
      {"ORYGDOZAPLATY", 70}, {"ORYGKWOTA1", 1},     {"ORYGWALNETTO", 500},  {"ORYGWALRAZEM", 615},
      {"KWOTA1", 1},         {"WART_EU", 500},      {"WALNETTO", 500},      {"RBCALKOWITYN", 0},
      {"NETTO", 1000},
  };
  for (const Przypadek& c : zOryginalem) EXPECT_DOUBLE_EQ(Wartosc(w, c.nazwa, 8), c.wynik) << c.nazwa;
  // Unknown names throw code 4009 with the name as given in TekstDodatkowy. The cases are an
  // option without its leading zero, a numbered NETTO, KWOTA17 though KWOTA16 is accepted, an ORYG
  // name with an unknown tail, the HDR_ prefix in this context and the empty name.
  for (const char* nieznana : {"OPCJA7", "NETTO1", "KWOTA17", "ORYGNETTODMAG", "HDR_NETTO", ""}) {
    try {
      Wartosc(w, nieznana, 6);
      ADD_FAILURE() << nieznana;
    } catch (const EORXPrintError& e) {
      EXPECT_EQ(e.GetCode(), 4009);
      EXPECT_EQ(e.TekstDodatkowy.str(), nieznana);
    }
  }
}

TEST_P(NazwyKwot, RowsOfTheVatBreakdown) {
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  struct C {
    int wiersz;
    bool oryginal;
    const char* nazwa;
    double wynik;
  };
  TDmORXDokument oryg(nullptr, s_->Wykazy());
  oryg.Czytaj(kPZ);
  // Rows are taken by index: row 0 is rate 800 (300 + 24 = 324), row 1 is rate 2300 (700 + 161,
  // retail 770 + 177.1 = 947.1), and rows 2 and −1 give 0. The original's rows are indexed the
  // same way, so the receipt's only row answers row 0 with 500 (retail 600 + 138 = 738) though its
  // rate is 2300. ORYG names give 0 when no original is set.
  const C przypadki[] = {
      {0, false, "NETTO", 300},          {0, false, "BRUTTO", 324},       {1, false, "PODATEK", 161},
      {1, false, "BRUTTODET", 947.1},    {1, false, "NETTOMAG", 0},       {2, false, "NETTO", 0},
      {-1, false, "BRUTTO", 0},          {1, false, "WALBRUTTO", 861},    {0, false, "ORYGNETTO", 0},
      {0, false, "ORYGWALNETTO", 0},     {0, true, "ORYGNETTO", 500},     {1, true, "ORYGNETTO", 0},
      {0, true, "ORYGWALBRUTTODET", 738}, {2, true, "ORYGNETTO", 0},
  };
  for (const C& c : przypadki) {
    w.IndeksStawkiVat = c.wiersz;
    w.DokumentOryginalny = c.oryginal ? &oryg : nullptr;
    EXPECT_NEAR(Wartosc(w, c.nazwa, 9), c.wynik, 1e-9) << c.nazwa << " " << c.wiersz;
  }
  // ORYGNETTOMAG throws, although NETTOMAG is accepted in the same context.
  EXPECT_THROW(Wartosc(w, "ORYGNETTOMAG", 9), EORXPrintError);
  // The sum over the chosen rows, each rounded.
  w.WierszeStawekVat.Add(1);
  w.WierszeStawekVat.Add(0);
  double v = 0;
  int p = -1;
  // The expression text ends with the closing parenthesis and p starts at −1, as in every
  // WyliczWyrazenie call here. Chosen rows 1 and 0 give 861 / 3 = 287 and 324 / 3 = 108.
  EXPECT_TRUE(m.WyliczWyrazenie(v, "BRUTTO/3)", p, 19));
  EXPECT_DOUBLE_EQ(v, 287 + 108);
}

TEST_P(NazwyKwot, ValuesPricesAndDiscountsOfAPosition) {
  Exec("delete from PozDok where DokId = 100");
  Exec("insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, Stawka, IloscPlus, IloscMinus, Wartosc, CenaDet, CenaMag, "
       "CenaPoRabacie, CenaPrzedRabatem, CenaDomyslna, IloscRzeczywista, WpisanoIloscRzeczywista) values "
       "(100, 1, 1, 4, 2300, 0, 2, -20, 12.5, 7.255, 10, 11, 9.99, 1.5, 1), "
       "(100, 2, 2, 1, 800, 3, 0, 30, 11, 9, 10, 10, 10, 0, 0)");
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  // The RR amounts use this rate: 14.52 × 7% = 1.0164, shown as 1.02, and 14.52 + 1.0164 =
  // 15.5364, shown as 15.54.
  m.FStawkaVat = 700;
  // The values follow the positions object's price kinds: kind 0 values the quantity at the
  // rounded warehouse price when no net value is stored, kind 1 takes the stored value.
  TORXWyrazeniaWydrukuDok w(&m);
  // The first position has a stored value of −20 with minus 2. NETTO is 2 × 7.26 = 14.52, where
  // 7.26 is CENANMAG, the rounded 7.255. PODATEK is 3.34 at 23%, NETTODET is 20, BRUTTODET is
  // 24.6, and RBCALKOWITYN is 20 − 14.52 = 5.48. Gross prices are net × 1.23 rounded, so 12.5
  // gives 15.375, shown as 15.38, and CENABMAG 8.92 comes from the unrounded 7.255.
  const Przypadek pierwsza[] = {
      {"ILOSC", 2},            {"ILOSCMINUS", 2},       {"JAKZMSTAN", -1},       {"CZYILOSCRZECZYWISTA", 1},
      {"ILOSCRZECZYWISTA", 1.5}, {"CENAN", 10},         {"CENAB", 12.3},         {"CENANBEZRB", 11},
      {"CENANDET", 12.5},      {"CENABDET", 15.38},     {"CENANMAG", 7.26},      {"CENABMAG", 8.92},
      {"CENANDOM", 9.99},      {"CENABDOM", 12.29},     {"CENAWAL", 0},          {"NETTOWAL", 0},
      {"NETTO", 14.52},        {"PODATEK", 3.34},       {"BRUTTO", 17.86},       {"NETTODET", 20},
      {"BRUTTODET", 24.6},     {"NETTOMAG", 14.52},     {"PODATEKMAG", 3.34},    {"NETTOMINUS", 14.52},
      {"BRUTTODETMINUS", 24.6}, {"NETTOPLUS", 0},       {"RBCALKOWITYN", 5.48},  {"RBCALKOWITYB", 6.74},
      {"MARZASPNETTO", 0},
      {"BRUTTORR", 15.54},     {"PODATEKRR", 1.02},     {"HDR_NETTO", 1000},     {"hdr_ kurs", 4.321},  // the invoice's first rate
  };
  for (const Przypadek& c : pierwsza) EXPECT_NEAR(Wartosc(w, c.nazwa, 10), c.wynik, 1e-9) << c.nazwa;
  // The line sums run over positions 0 and 1; ILOSCPLUS × CENANDET gives 0 for the first and 3 ×
  // 11 = 33 for the second.
  m.FPozycjeLinii.Add(0);
  m.FPozycjeLinii.Add(1);
  double v = 0;
  int p = -1;
  EXPECT_TRUE(m.WyliczWyrazenie(v, "NETTO+PODATEK)", p, 13));
  EXPECT_DOUBLE_EQ(v, -11.3);  // 17.86 sold and 27 + 2.16 taken back
  p = -1;
  EXPECT_TRUE(m.WyliczWyrazenie(v, "ILOSCPLUS*CENANDET)", p, 14));
  EXPECT_DOUBLE_EQ(v, 33);
  // The bare prefix, a doubled prefix and RAZEM, a document name, all throw in this context.
  for (const char* nieznana : {"HDR_", "HDR_HDR_NETTO", "RAZEM"}) EXPECT_THROW(Wartosc(w, nieznana, 11), EORXPrintError);
}

TEST_P(NazwyKwot, TheOriginalsFacingLineAndTheCurrencyLine) {
  Exec("delete from PozDok where DokId in (100, 101)");
  Exec("insert into PozDok (DokId, Kolejnosc, TowId, Stawka, IloscPlus, IloscMinus, Wartosc, CenaDet, CenaMag, "
       "CenaPoRabacie, CenaPrzedRabatem) values "
       "(100, 1, 1, 2300, 0, 2, -20, 12.5, 7.255, 10, 11), (100, 2, 2, 800, 3, 0, 30, 11, 9, 10, 10), "
       "(100, 3, 3, 800, 1, 0, 5, 5, 5, 5, 5), "
       "(101, 1, 1, 2300, 0, 1, -12, 13, 8, 12, 12.345), (101, 2, 2, 800, 5, 0, 45, 10, 9, 9, 9)");
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  // Without an original every ORYG name is 0; the currency line is the line itself.
  const Przypadek bezOryginalu[] = {
      {"ORYGNETTO", 0},   {"ORYGBRUTTOMAGMINUS", 0}, {"ORYGWALCENAN", 0}, {"WALNETTO", 14.52},
      {"WALCENANDET", 12.5}, {"WALCENAB", 12.3},     {"WALCENANBEZRB", 11}, {"WALBRUTTODET", 24.6},
  };
  for (const Przypadek& c : bezOryginalu) EXPECT_NEAR(Wartosc(w, c.nazwa, 10), c.wynik, 1e-9) << c.nazwa;
  TDmORXDokument oryg(nullptr, s_->Wykazy());
  oryg.Czytaj(kPZ);
  w.DokumentOryginalny = &oryg;
  // The receipt's first line faces the invoice's first. Its minus 1 at warehouse price 8 gives
  // ORYGNETTO −8 and tax −1.84; retail is −12 and gross retail −14.76. Its 12.345 shows as 12.35,
  // and 13 × 1.23 gives 15.99.
  const Przypadek zOryginalem[] = {
      {"ORYGNETTO", -8},          {"ORYGPODATEK", -1.84},      {"ORYGBRUTTODET", -14.76},
      {"ORYGNETTOMINUS", 8},      {"ORYGNETTOPLUS", 0},        {"ORYGWALNETTO", -8},
      {"ORYGWALCENANBEZRB", 12.35}, {"ORYGWALCENABDET", 15.99}, {"ORYGWALNETTODET", -12},
  };
  for (const Przypadek& c : zOryginalem) EXPECT_NEAR(Wartosc(w, c.nazwa, 11), c.wynik, 1e-9) << c.nazwa;
  // The sums over the lines keep the original on the facing line and skip the lines it lacks.
  for (int i : {0, 1, 2}) m.FPozycjeLinii.Add(i);
  double v = 0;
  int p = -1;
  EXPECT_TRUE(m.WyliczWyrazenie(v, "NETTO-ORYGNETTO)", p, 13));
  EXPECT_DOUBLE_EQ(v, (14.52 + 8) + (-27 - 45));
  p = -1;
  EXPECT_TRUE(m.WyliczWyrazenie(v, "1)", p, 13));
  EXPECT_DOUBLE_EQ(v, 2);
}

TEST_P(NazwyKwot, StockFurtherPriceLevelsTextsAndTheOriginalsQuantities) {
  // Goods 1 has stock 7.5 + 2.5 = 10 over both warehouses and 7.5 in warehouse 1. Price levels
  // show two places (2.345 becomes 2.35, 4.004 becomes 4), and MINLOGISTYCZNE reads the text ' 2,5
  // ' as 2.5.
  Exec("insert into Towar (TowId, Nazwa, CenaEw, CenaHurt, CenaDod, CenaNoc) values (1, 'Mąka', 2.345, 3, 4.004, 5)");
  Exec("insert into Istw (TowId, MagId, StanMag) values (1, 1, 7.5), (1, 2, 2.5), (2, 1, 1)");
  Exec("insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values (100, 1, 85, ' 2,5 '), (100, 2, 85, 'abc'), "
       "(100, 3, 85, '   ')");
  Exec("insert into PozDok (DokId, Kolejnosc, TowId, Stawka, IloscPlus, IloscMinus, CenaMag, CenaDomyslna) values "
       "(101, 1, 1, 2300, 6, 1, 4.444, 1.01)");
  TDmORXWydrukDok& m = s_->Modul(kFaktura);  // stands on its first position, goods 1 in warehouse 1
  TORXWyrazeniaWydrukuDok w(&m);
  const Przypadek przypadki[] = {
      {"STAN", 10},          {"STANMAG", 7.5},      {"CENANEW", 2.35},    {"CENABEW", 2.35},
      {"CENANHURT", 3},      {"CENANDOD", 4},       {"CENANNOC", 5},      {"MINLOGISTYCZNE", 2.5},
      {"ORYGILOSC", 0},      {"ORYGCENAB", 0},
  };
  for (const Przypadek& c : przypadki) EXPECT_NEAR(Wartosc(w, c.nazwa, 12), c.wynik, 1e-9) << c.nazwa;
  TDmORXDokument oryg(nullptr, s_->Wykazy());
  // The receipt's line of goods 1 has plus 6 and minus 1, so ORYGILOSC is 5. Its warehouse price
  // 4.444 shows as 4.44 with gross 5.47, and its default price 1.01 has gross 1.24.
  oryg.Czytaj(kPZ);
  w.DokumentOryginalny = &oryg;
  const Przypadek zOryginalem[] = {
      {"ORYGILOSC", 5},       {"ORYGILOSCPLUS", 6},   {"ORYGILOSCMINUS", 1}, {"ORYGCENANMAG", 4.44},
      {"ORYGCENABMAG", 5.47}, {"ORYGCENANDOM", 1.01}, {"ORYGCENABDOM", 1.24},
  };
  for (const Przypadek& c : zOryginalem) EXPECT_NEAR(Wartosc(w, c.nazwa, 21), c.wynik, 1e-9) << c.nazwa;
  // The texts of the other lines: one that is no number and one of blanks give 0.
  w.DokumentOryginalny = nullptr;
  m.FPozycjeLinii.Add(1);
  m.FPozycjeLinii.Add(2);
  double v = -1;
  int p = -1;
  EXPECT_TRUE(m.WyliczWyrazenie(v, "MINLOGISTYCZNE+1)", p, 13));
  EXPECT_DOUBLE_EQ(v, 2);
  // Without the right to see the stock the value still counts but the call says false.
  TORXBazaDanych* baza = TDb().Db();
  Exec("delete from Uprawnienie where UzId = " + std::to_string(baza->GetUzId()) + " and Rodzaj = 26");
  baza->OdswiezUprawnienia();
  m.FPozycjeLinii.Clear();
  m.FPozycjeLinii.Add(0);
  p = -1;
  EXPECT_FALSE(m.WyliczWyrazenie(v, "STAN)", p, 13));
  EXPECT_DOUBLE_EQ(v, 10);
}

TEST_P(NazwyKwot, AmountsOfTheFollowingDocuments) {
  Exec("update Dok set Netto = 40, Kwota1 = 4.5, Param6 = 66, Opcja3 = 3 where DokId = 105");
  TDmORXWydrukDok& m = s_->Modul(kZmiana);
  TORXWyrazeniaWydrukuDok w(&m);
  TDmORXDokument zamkniecie(nullptr, s_->Wykazy()), wplata(nullptr, s_->Wykazy());
  zamkniecie.Czytaj(kZamkniecie);
  wplata.Czytaj(kWplata);
  // Following documents are set by kind through the reference DokNastepny returns: 57 is the
  // closing and 95 the deposit.
  m.DokNastepny(57) = &zamkniecie;
  m.DokNastepny(95) = &wplata;
  m.FPrawo74 = false;  // without right 74 the document of number 3 counts 0
  // Names ignore letter case and blanks in the suffix, as "rzkKwota1_ 2 " shows. RZKSWALUTY_2 is
  // the closing's 25 EUR, or 107.5 in zloty. RZKSWALUTY_5 adds the deposit's 5 + 100 = 105, or
  // 21.5 + 17.2 = 38.7 in zloty. The other suffixes listed and the names without a suffix give 0
  // here.
  const Przypadek przypadki[] = {
      {"RZKNETTO_1", 0},        {"RZKNETTO_2", 40},        {"rzkKwota1_ 2 ", 4.5},  {"RZKKWOTA1_2", 4.5},
      {"RZKPARAM6_2", 66},      {"RZKOPCJA3_2", 3},        {"RZKSWALUTY_2", 25},    {"RZKSWALUTYPLN_2", 107.5},
      {"RZKSWALUTY_5", 105},    {"RZKSWALUTYPLN_5", 38.7}, {"RZKNETTO_9", 0},       {"RZKNETTO_19", 0},
      {"RZKNETTO_30", 0},       {"RZKNETTO_3", 0},         {"RZKNETTO", 0},         {"RZK", 0},
      {"RZK_1", 0},             {"RZKNETTOUSLUGI_1", 0},
  };
  for (const Przypadek& c : przypadki) EXPECT_NEAR(Wartosc(w, c.nazwa, 6), c.wynik, 1e-9) << c.nazwa;
  m.FPrawo74 = true;
  // With right 74, suffix 3 now throws. So do suffixes 4, 0 and 31, an empty, non-numeric or
  // negative suffix, and an unknown or out-of-range amount. Each throws code 4006 with the name
  // stripped of its RZK prefix.
  const std::pair<const char*, const char*> bledy[] = {
      {"RZKNETTO_3", "NETTO_3"}, {"RZKNETTO_4", "NETTO_4"}, {"RZKNETTO_0", "NETTO_0"}, {"RZKNETTO_31", "NETTO_31"},
      {"RZKNETTO_", "NETTO_"},   {"RZKNETTO_X", "NETTO_X"}, {"RZKNETTO_-1", "NETTO_-1"}, {"RZKFOO_1", "FOO_1"},
      {"RZKKWOTA17_1", "KWOTA17_1"},
  };
  for (const auto& [nazwa, tekst] : bledy) {
    try {
      Wartosc(w, nazwa, 7);
      ADD_FAILURE() << nazwa;
    } catch (const EORXPrintError& e) {
      EXPECT_EQ(e.GetCode(), 4006) << nazwa;
      EXPECT_EQ(e.TekstDodatkowy.str(), tekst);
    }
  }
  EXPECT_THROW(Wartosc(w, "RZKNETTO_1", 10), EORXPrintError) << "a position line has no RZK names";
}

TEST_P(NazwyKwot, LogisticsDataOfTheGoodsItem) {
  Exec("insert into Towar (TowId, Nazwa, IleWCalosci, Waga, Szerokosc, Wysokosc, Glebokosc) values "
       "(1, 'Mąka', 12, 1234, 999, 1, 0), (2, 'Cukier', 0, -5, 250, 300, 400), (4, 'Sól', -3, 7, 7, 7, 7)");
  TDmORXWydrukDok& m = s_->Modul(kFaktura);  // positions of goods 1, 2, 3 and 4
  TORXWyrazeniaWydrukuDok w(&m);
  struct C {
    int pozycja;
    const char* nazwa;
    double wynik;
  };
  // Weights and sizes come out divided by 1000 (1234 gives 1.234, 1 gives 0.001). A count of 0 or
  // below reads as 1 and a negative weight as 0. Goods 3 has no goods row, so it gives 0.
  const C przypadki[] = {
      {0, "ILEWCALOSCI", 12}, {0, "WAGA", 1.234},    {0, "SZEROKOSC", 0.999}, {0, "WYSOKOSC", 0.001},
      {0, "GLEBOKOSC", 0},    {1, "ILEWCALOSCI", 1}, {1, "WAGA", 0},          {1, "GLEBOKOSC", 0.4},
      {2, "ILEWCALOSCI", 0},  {2, "WAGA", 0},        {3, "ILEWCALOSCI", 1},   {3, "WYSOKOSC", 0.007},
  };
  for (const C& c : przypadki) {
    m.FPozycjeLinii.Clear();
    m.FPozycjeLinii.Add(c.pozycja);
    double v = -1;
    int p = -1;
    EXPECT_TRUE(m.WyliczWyrazenie(v, std::string(c.nazwa) + ")", p, 15));  // the sum over the one line
    EXPECT_DOUBLE_EQ(v, c.wynik) << c.nazwa << " " << c.pozycja;
  }
  // The rows stay loaded: a goods item added later is not seen.
  Exec("insert into Towar (TowId, Nazwa, IleWCalosci) values (3, 'Pieprz', 6)");
  // The goods row added later is not seen, and item indexes 9 and −1 give 0 rather than throwing.
  EXPECT_DOUBLE_EQ(w.GetLogistyka().GetDanaLogistyczna(3, 0), 0);
  EXPECT_DOUBLE_EQ(w.GetLogistyka().GetDanaLogistyczna(1, 9), 0);
  EXPECT_DOUBLE_EQ(w.GetLogistyka().GetDanaLogistyczna(1, -1), 0);
}

KV_INSTANTIATE_BOTH_ENGINES(NazwyKwot);

}  // namespace
