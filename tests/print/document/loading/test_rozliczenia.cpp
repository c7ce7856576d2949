// The settled documents of a payment document on both engines: the named amounts of a
// settlement row and their sums, interest and days overdue, the documents to pay, and the
// settlement filler with and without compensation.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXDodatkiDoWynagrodzenia.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/core/ORXPrintError.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "tests/print/document/SrodowiskoWydruku.h"

namespace {

using namespace kvtest;

// Tests how the printout reads the settled documents of the bank payment 200, on both engines.
// SetUp stores the payment, its two settlement rows and their amounts. Each test then takes the
// print module from the environment and builds an expression evaluator on it. The evaluator's
// settled list is positioned with SetPozycja before named values are read with GetWartoscZmiennej,
// or before band templates are filled through TORXWypelniaczePasm::WypelnijRozliczenie.
// WierszeRozliczen picks the rows that sums run over. Compensation needs FKompensata set before
// the filler's PrzygotujKompensate.
constexpr int kWplataBankowa = 200;  // kind 121, settles kFaktura (row 0) and kPZ (row 1)

// A variable name the evaluator is asked for and the value it must return.
struct PrzypadekRozliczen {
  const char* nazwa;
  double wynik;
};

class Rozliczenia : public EngineTest {
protected:
  // Every test starts from a fresh environment on the base class's database, so the changes one
  // test makes to rows 100, 101 or 200 never reach another.
  void SetUp() override {
    EngineTest::SetUp();
    s_ = std::make_unique<SrodowiskoWydruku>(TDb());
    Exec("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, UzId, Kwota1) values "
         "(200, 121, '2024-04-18', 1, 'WB 3/2024', 1, 1, 1, 10)");
    Exec("insert into DokDane (DokId, WalIdPlatnosci) values (200, null)");
    // The payment's rate table holds only currency 2, at 4.321. Row 0 pays in currency 2, so its
    // amounts are multiplied by 4.321, while row 1's currency 4 is left unconverted.
    Exec("insert into DokKurs (DokId, Znaczenie, WalId, Kurs, Data, NrTabeli) values (200, 1, 2, 4.321, null, '')");
    Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (200, 100), (200, 101)");
    Exec("insert into RozliczaDane (DokId, RozliczanyDokId, Rozliczenie, DodRozliczenie, PomRozliczenie, Zaplacono, "
         "ZaplaconoPodatek, DoZaplaty, Saldo, WalIdPlatnosci, ZaCo, KomentarzWB) values "
         "(200, 100, 100, 365, null, 50, 5, 70, -30, 2, 'za towar', 'pilne'), "
         "(200, 101, -40, 3, 7.5, 0, 0, 0, 0, 4, '', '')");
    // These document-level totals of 100 are what the row's NETTODET, NETTOMAG and related values
    // read, and what DOZAPLATY and ZAPLACONO sum to.
    Exec("update Dok set NettoDet = 1100, PodatekDet = 253, NettoMag = 800, PodatekMag = 184, DoZaplaty = 200, "
         "Zaplacono = 50 where DokId = 100");
    Exec("update Dok set Param6 = 3725 where DokId = 101");
    // The single line of 101 feeds the line sums and the row's price and value tokens. Its Stawka
    // is 2300 for a 23% rate, so a net value of 2.02 grows to 2.48 gross.
    Exec("insert into PozDok (DokId, Kolejnosc, TowId, IloscPlus, IloscMinus, CenaMag, CenaPoRabacie, Stawka) values "
         "(101, 1, 5, 2, 0, 1.005, 1.004, 2300)");
    Exec("insert into Towar (TowId, Nazwa) values (1, 'Mąka'), (2, 'Cukier'), (3, 'Sól'), (4, 'Pieprz'), (5, 'Kasza')");
    // Loads every stored good into the lists' buffer, so that the filler's %RozTowary can name the
    // goods.
    s_->Wykazy()->WczytajWszystkieTowaryDoBufora(false, 0);
  }
  std::unique_ptr<SrodowiskoWydruku> s_;
};

TEST_P(Rozliczenia, NamesOfASettledRow) {
  TDmORXWydrukDok& m = s_->Modul(kWplataBankowa);
  // FKurs is the printout's own rate. The WAL values divide the converted amounts by it: 216.05 /
  // 4 gives 54.01, and 302.47 / 4 gives 75.62.
  m.FKurs = 4;
  TORXWyrazeniaWydrukuDok w(&m);
  w.KompensataPozostalo = 12.5;
  TDmORXListaDokumentowRozliczanych* l = w.GetListaRozliczanych();
  ASSERT_EQ(l->GetIlosc(), 2);
  // Row 0 is paid in euro, which the printed document's rate table holds; row 1 in koruny,
  // which it does not.
  const PrzypadekRozliczen wiersz0[] = {
      {"KURS", 4},            {"KOMPENSATAPOZOSTALO", 12.5}, {"ROZLICZENIE", 432.1}, {"DODROZLICZENIE", 365},
      {"POMROZLICZENIE", 0},  {"ZAPLACONO", 216.05},   {"WALZAPLACONO", 54.01},  {"ZAPLACONOPODATEK", 5},
      {"DOZAPLATY", 302.47},  {"WALDOZAPLATY", 75.62}, {"SALDO", -30},           {"NETTO", 1000},
      {"PODATEK", 230},       {"BRUTTO", 1230},        {"NETTODET", 1100},       {"PODATEKDET", 253},
      {"BRUTTODET", 1353},    {"NETTOMAG", 800},       {"PODATEKMAG", 184},      {"BRUTTOMAG", 984},
      {"ODSETKI", 3},         {"DNIOPOZNIENIA", 30},
  };
  // Row 0's stored amounts of 100, 50 and 70 become 432.1, 216.05 and 302.47 at 4.321. SALDO,
  // DODROZLICZENIE and ZAPLACONOPODATEK keep their stored values.
  l->SetPozycja(0);
  for (const PrzypadekRozliczen& c : wiersz0) EXPECT_NEAR(w.GetWartoscZmiennej(c.nazwa, 20, false), c.wynik, 1e-9) << c.nazwa;
  const PrzypadekRozliczen wiersz1[] = {
      {"ROZLICZENIE", -40}, {"POMROZLICZENIE", 7.5}, {"ODSETKI", 7.5}, {"DNIOPOZNIENIA", 48}, {"NETTO", 500},
  };
  l->SetPozycja(1);
  for (const PrzypadekRozliczen& c : wiersz1) EXPECT_NEAR(w.GetWartoscZmiennej(c.nazwa, 20, false), c.wynik, 1e-9) << c.nazwa;
  // These names are known only in other contexts. Asking for them in context 20 throws a print
  // error with code 4009.
  for (const char* n : {"CENAN", "WARTOSCNALEZNOSCI"}) {
    try {
      w.GetWartoscZmiennej(n, 20, false);
      ADD_FAILURE() << n;
    } catch (const EORXPrintError& e) {
      EXPECT_EQ(e.GetCode(), 4009) << n;
    }
  }
}

TEST_P(Rozliczenia, SumsOverTheChosenRows) {
  {
    TDmORXWydrukDok& m = s_->Modul(kWplataBankowa);
    TORXWyrazeniaWydrukuDok w(&m);
    TDmORXListaDokumentowRozliczanych* l = w.GetListaRozliczanych();
    struct C {
      std::initializer_list<int> wiersze;
      PrzypadekRozliczen suma;
    };
    const C przypadki[] = {
        {{0, 1}, {"SUMNETTO", 1500}},
        {{0, 1}, {"SUMPODATEK", 230}},
        {{0, 1}, {"SUMBRUTTO", 1730}},
        {{0, 1}, {"SUMNETTOMAG", 800}},
        {{0, 1}, {"SUMBRUTTODET", 1353}},
        {{0, 1}, {"SUMPOZILOSC", -8}},
        {{0, 1}, {"SUMPOZWARTOSCNETTO", 2.02}},
        {{0, 1}, {"SUMPOZWARTOSC", 2.48}},
        {{0, 1}, {"SUMDOZAPLATY", 200}},
        {{0, 1}, {"SUMZAPLACONO", 50}},
        {{0, 1}, {"SUMDODROZLICZENIE", 368}},
        {{0, 1}, {"SUMPOMROZLICZENIE", 7.5}},
        {{1}, {"SUMNETTO", 500}},
        {{}, {"SUMNETTO", 0}},
        {{}, {"SUMPOZILOSC", 0}},
    };
    for (const C& c : przypadki) {
      // Each case chooses its rows from scratch. SUMNETTO adds 1000 and 500 to give 1500, and
      // SUMDODROZLICZENIE adds 365 and 3 to give 368. An empty choice gives 0.
      w.WierszeRozliczen.Clear();
      for (int r : c.wiersze) w.WierszeRozliczen.Add(r);
      // The sum walks the chosen rows and then puts the list back on the row it found, so the
      // current row is set before each case and checked afterwards.
      l->SetPozycja(1);
      EXPECT_NEAR(w.GetWartoscZmiennej(c.suma.nazwa, 20, false), c.suma.wynik, 1e-9) << c.suma.nazwa;
      EXPECT_EQ(l->GetPozycja(), 1) << c.suma.nazwa;  // the band's row stays current
    }
  }
  // A document that settles nothing sums to 0.
  TDmORXWydrukDok& bez = s_->Modul(kPZ);
  TORXWyrazeniaWydrukuDok w2(&bez);
  // Row 0 does not exist in an empty list, and the sum still gives 0 instead of failing.
  w2.WierszeRozliczen.Add(0);
  EXPECT_DOUBLE_EQ(w2.GetWartoscZmiennej("SUMBRUTTO", 20, false), 0);
}

TEST_P(Rozliczenia, PaymentCurrencyRuleAndRights) {
  // Paid in the home currency: the euro row converts at the table's rate; paid in euro: the
  // row's own amount.
  const std::pair<const char*, double> przypadki[] = {{"null", 432.1}, {"1", 432.1}, {"2", 100}};
  // The payment's currency decides the conversion. A null currency and currency 1 both convert row
  // 0's 100 to 432.1, while currency 2 matches the row and gives the plain 100.
  for (const auto& [wal, wynik] : przypadki) {
    Exec(std::string("update DokDane set WalIdPlatnosci = ") + wal + " where DokId = 200");
    TDmORXWydrukDok& m = s_->Modul(kWplataBankowa);
    TORXWyrazeniaWydrukuDok w(&m);
    w.GetListaRozliczanych()->SetPozycja(0);
    EXPECT_NEAR(w.GetWartoscZmiennej("ROZLICZENIE", 20, false), wynik, 1e-9) << wal;
  }
  // A user without the right to see bank documents that settle goods documents still gets
  // the value, and the evaluator says it may not be shown.
  TDmORXWydrukDok& m = s_->Modul(kWplataBankowa);
  TORXWyrazeniaWydrukuDok w(&m);
  w.RozliczaDokumentTowarowy = true;
  TORXBazaDanych* baza = TDb().Db();
  // Taking away right 236 from the current user and refreshing the rights changes only what
  // WyliczWyrazenie returns. The value is still stored in v.
  Exec("delete from Uprawnienie where UzId = " + std::to_string(baza->GetUzId()) + " and Rodzaj = 236");
  baza->OdswiezUprawnienia();
  double v = 0;
  int p = -1;
  // A false return for NETTO means it may not be shown, while SALDO stays showable. The position p
  // is reset to -1 before each call.
  EXPECT_FALSE(m.WyliczWyrazenie(v, "NETTO)", p, 20));
  EXPECT_DOUBLE_EQ(v, 1000);
  p = -1;
  EXPECT_TRUE(m.WyliczWyrazenie(v, "SALDO)", p, 20));
  EXPECT_DOUBLE_EQ(v, -30);
}

TEST_P(Rozliczenia, DocumentsToPay) {
  TDmORXWydrukDok& m = s_->Modul(kWplataBankowa);
  TORXWyrazeniaWydrukuDok w(&m);
  // Two documents in euro. The flag marks a receivable (100, with 40 left) or a liability (70,
  // with 65 left). Each document answers only the names of its own side.
  TORXDokDoZaplatyWWalucie eur;
  eur.KodWaluty = "EUR";
  eur.Dokumenty = {{true, {}, {}, "FV 1", 3, 100, 40}, {false, {}, {}, "FZ 2", 0, 70, 65}};
  w.DokDoZaplaty.Waluty = {eur};
  // Ustawiona selects the euro list. GetDokDoZaplatyWWalucie(-1) gives no current document, and
  // then every name reads 0.
  w.DokDoZaplaty.Ustawiona = 0;
  struct C {
    int wiersz;
    PrzypadekRozliczen p;
  };
  const C przypadki[] = {
      {0, {"WARTOSCNALEZNOSCI", 100}}, {0, {"POZOSTALONALEZNOSCI", 40}}, {0, {"WARTOSCZOBOWIAZAN", 0}},
      {0, {"POZOSTALOZOBOWIAZAN", 0}}, {1, {"WARTOSCZOBOWIAZAN", 70}},   {1, {"POZOSTALOZOBOWIAZAN", 65}},
      {1, {"WARTOSCNALEZNOSCI", 0}},   {-1, {"WARTOSCNALEZNOSCI", 0}},   {-1, {"POZOSTALOZOBOWIAZAN", 0}},
  };
  for (const C& c : przypadki) {
    w.BiezacyDokDoZaplaty = w.DokDoZaplaty.GetDokDoZaplatyWWalucie(c.wiersz);
    EXPECT_DOUBLE_EQ(w.GetWartoscZmiennej(c.p.nazwa, 25, false), c.p.wynik) << c.p.nazwa << " " << c.wiersz;
  }
  EXPECT_THROW(w.GetWartoscZmiennej("KURS", 25, false), EORXPrintError);
  // The sum over the documents to pay, without a list 0; the current one is cleared after.
  for (bool jest : {true, false}) {
    w.JestListaDokDoZaplaty = jest;
    w.BiezacyDokDoZaplaty = w.DokDoZaplaty.GetDokDoZaplatyWWalucie(1);
    double v = -1;
    int p = -1;
    EXPECT_TRUE(m.WyliczWyrazenie(v, "WARTOSCNALEZNOSCI + POZOSTALOZOBOWIAZAN)", p, 26));
    EXPECT_DOUBLE_EQ(v, jest ? 165 : 0);
    EXPECT_EQ(w.BiezacyDokDoZaplaty, nullptr);
  }
}

TEST_P(Rozliczenia, DocumentsToPayOfTheCounterparty) {
  // Besides the euro invoice: an unpaid purchase invoice in złoty, a paid one and an inactive one.
  Exec("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, UzId, Netto, Podatek, DoZaplaty, "
       "Zaplacono, TerminPlat) values "
       "(210, 31, '2024-04-01', 1, 'FZ 10', 1, 1, 1, 80, 0, 80, 0, 10), "
       "(211, 31, '2024-04-01', 2, 'FZ 11', 1, 1, 1, 50, 0, 50, 50, 10), "
       "(212, 33, '2024-04-01', 3, 'FV 12', 0, 1, 1, 50, 0, 50, 0, 10)");
  Exec("insert into DokKontr (DokId, KontrId) values (210, 2), (211, 2), (212, 2)");
  TORXListaDokDoZaplaty l;
  // Loads the open documents of counterparty 2 as of 18 April, grouped by currency with złoty
  // first. The paid FZ 11 and the inactive FV 12 are left out.
  l.Wczytaj(s_->Wykazy(), 2, TDateTime(2024, 4, 18));
  ASSERT_EQ(l.Waluty.size(), 2u);
  EXPECT_EQ(l.Ustawiona, 0);
  EXPECT_EQ(l.Waluty[0].KodWaluty.str(), "PLN");
  ASSERT_EQ(l.Waluty[0].Dokumenty.size(), 1u);
  const TORXDokDoZaplaty& fz = l.Waluty[0].Dokumenty[0];
  EXPECT_FALSE(fz.Naleznosc);
  EXPECT_EQ(fz.NrDok.str(), "FZ 10");
  // The due date is the document date plus TerminPlat. 1 April plus 10 days gives 11 April, which
  // is 7 days overdue on 18 April.
  EXPECT_DOUBLE_EQ(fz.Termin.Val, TDateTime(2024, 4, 11).Val);
  EXPECT_EQ(fz.DniSpoznienia, 7);
  EXPECT_DOUBLE_EQ(fz.Pozostalo, 80);
  EXPECT_EQ(l.Waluty[1].KodWaluty.str(), "EUR");
  ASSERT_EQ(l.Waluty[1].Dokumenty.size(), 1u);
  const TORXDokDoZaplaty& fv = l.Waluty[1].Dokumenty[0];
  EXPECT_TRUE(fv.Naleznosc);
  EXPECT_EQ(fv.DniSpoznienia, 30);
  EXPECT_DOUBLE_EQ(fv.Wartosc, 1230);
  EXPECT_DOUBLE_EQ(fv.Pozostalo, 150);
  // A counterparty without open documents has no currency chosen.
  l.Wczytaj(s_->Wykazy(), 4, TDateTime(2024, 4, 18));
  EXPECT_TRUE(l.Waluty.empty());
  EXPECT_EQ(l.GetUstawionaLista(), nullptr);
}

TEST_P(Rozliczenia, SettlementFiller) {
  TDmORXWydrukDok& m = s_->Modul(kWplataBankowa);
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  TDmORXListaDokumentowRozliczanych* l = w.GetListaRozliczanych();
  w.WierszeRozliczen.Add(0);
  w.WierszeRozliczen.Add(1);
  struct C {
    int wiersz;
    const char* szablon;
    const char* wynik;
  };
  // Templates are filled for the current row. Amounts use two decimals and quantities three. The
  // Format variants group thousands with a space and use a decimal comma. Tokens the filler does
  // not know, and the lower-case %rozLP, stay as written, and so do the Zobow tokens outside
  // compensation.
  const C przypadki[] = {
      {0, "%RozLP|%RozNrDok|%RozTypDok|%RozDataDok|%RozDataKsiegowania|%RozZaCo|%RozKomentarz",
       "1|FV 1/2024|faktura|2024-03-05|2024-03-04|za towar|pilne"},
      {0, "%RozDzienDok.%RozMiesiacDok.%RozRok2Dok/%RozRok4Dok %RozDataTerminuPlatnosci", "05.03.24/2024 2024-03-19"},
      {0, "%RozKwota(ROZLICZENIE) %RozKwotaFormat(NETTO*2) %RozIlosc(SUMPOZILOSC)", "432.10 2 000,00 -8.000"},
      {0, "%RozFormaPlatnosci|%RozUwagi|%RozKierowca|%RozNrPlomby", "P|Uwaga|Adam Kierowca|"},
      {0, "%RozTowary", "Mąka\nCukier\nSól\nPieprz"},
      {0, "%RozIlosci", "-1.000\n-2.000\n-3.000\n-4.000"},
      {0, "%RozKthNazwa|%RozKthNIP|%RozKthMiasto|%RozKthNrAnal", "Hurtownia Alfa|6770065406|Kraków|"},
      {1, "%RozTypDok %RozNCeny|%RozCeny|%RozWartosci|%RozNWartosci", "PZ 1.00|1.23|2.48|2.02"},
      {1, "%RozCzasTank / %RozDataCzasTank", "01:02:05 / 2024-03-01 01:02:05"},
      {1, "%RozKthNazwa", "Beta S.A."},
      {1, "%RozNieMa 100% %rozLP", "%RozNieMa 100% %rozLP"},
      {1, "%ZobowRozNrDok", "%ZobowRozNrDok"},
  };
  for (const C& c : przypadki) {
    l->SetPozycja(c.wiersz);
    AnsiString t = c.szablon;
    // The second argument is the row's ordinal number, which is one more than its list position.
    p.WypelnijRozliczenie(t, c.wiersz + 1);
    EXPECT_EQ(t.str(), c.wynik) << c.szablon;
  }
}

// The settled invoice stands for a payroll list: supplements of two employees (7 and 9).
TEST_P(Rozliczenia, PaySupplementsOfTheSettledDocument) {
  // Stored out of order. The printout lists counterparty 7's items by Kolejnosc first, then
  // counterparty 9's.
  Exec("insert into DodatekWynagr (DokId, KontrId, Kolejnosc, Nazwa, Kwota) values "
       "(100, 9, 1, 'Premia', 50), (100, 7, 2, 'Dodatek stażowy', 125.5), (100, 7, 1, 'Premia', 300), "
       "(100, 7, 3, 'Potrącenie', -20)");
  TDmORXWydrukDok& m = s_->Modul(kWplataBankowa);
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  TDmORXListaDokumentowRozliczanych* l = w.GetListaRozliczanych();
  w.WierszeRozliczen.Add(0);
  w.WierszeRozliczen.Add(1);
  // A payment without a counterparty prints every supplement of the list; a row without
  // supplements prints nothing.
  struct C {
    int wiersz;
    const char* szablon;
    const char* wynik;
  };
  const C przypadki[] = {
      {0, "%RozOpisWartosci|%RozKwotyWynagrodzenia",
       "Premia\nDodatek stażowy\nPotrącenie\nPremia|300.00\n125.50\n-20.00\n50.00"},
      {1, "[%RozOpisWartosci|%RozKwotyWynagrodzenia]", "[|]"},
  };
  for (const C& c : przypadki) {
    l->SetPozycja(c.wiersz);
    AnsiString t = c.szablon;
    p.WypelnijRozliczenie(t, c.wiersz + 1);
    EXPECT_EQ(t.str(), c.wynik) << c.szablon;
  }
  // A payment to one employee prints that employee's supplements only.
  Exec("insert into DokKontr (DokId, KontrId) values (200, 9)");
  // Once the payment has counterparty 9, TekstDodatkowDoWydruku returns only that employee's
  // items. The flag selects amounts instead of names, and a null list gives an empty text.
  TDmORXDokument wyplata(nullptr, s_->Wykazy()), lista(nullptr, s_->Wykazy());
  wyplata.Czytaj(kWplataBankowa);
  lista.Czytaj(100);
  EXPECT_EQ(TORXDodatkiDoWynagrodzenia::TekstDodatkowDoWydruku(&lista, &wyplata, false).str(), "Premia");
  EXPECT_EQ(TORXDodatkiDoWynagrodzenia::TekstDodatkowDoWydruku(&lista, &wyplata, true).str(), "50.00");
  EXPECT_EQ(TORXDodatkiDoWynagrodzenia::TekstDodatkowDoWydruku(nullptr, &wyplata, true).str(), "");
}

TEST_P(Rozliczenia, CompensationSides) {
  TDmORXWydrukDok& m = s_->Modul(kWplataBankowa);
  m.FKompensata = true;
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  // Splits the chosen rows into liabilities (the receipt, row 1) and receivables (the invoice, row
  // 0), and sets KompensataPozostalo.
  p.PrzygotujKompensate();
  EXPECT_EQ(p.IndeksZobowiazan, std::vector<int>{1});
  EXPECT_EQ(p.IndeksNaleznosci, std::vector<int>{0});
  // The invoice's 200 to pay less this payment's 100; the receipt's 0 less this payment's -40
  // and the invoice's settlement of it (0), but not the later cash document's.
  EXPECT_DOUBLE_EQ(w.KompensataPozostalo, 140);
  struct C {
    int lp;
    const char* szablon;
    const char* wynik;
  };
  // The ordinal number picks the n-th entry on each side. At ordinal 2 both sides are exhausted
  // and the tokens print nothing. In this mode a plain %Roz token or an unknown Zobow token drops
  // the rest of the template. The liability prints as a positive 40.00, and the receivable sum
  // shows the unconverted 100.
  const C przypadki[] = {
      {1, "%ZobowRozNrDok", "PZ 5/2024"},
      {1, "%NalezRozNrDok", "FV 1/2024"},
      {1, "%ZobowRozKwota(ROZLICZENIE)", "40.00"},
      {1, "%NalezRozKwota(ROZLICZENIE)", "432.10"},
      {1, "x %ZobowSumaKwot y %NalezSumaKwotFormat z %KompensataPozostalo", "x 40.00 y 100,00 z 140.00"},
      {1, "tekst %RozNrDok dalej", "tekst "},
      {1, "a %ZobowNieMa b", "a "},
      {2, "a %ZobowRozNrDok b", "a "},
      {2, "%NalezRozLP", ""},
  };
  for (const C& c : przypadki) {
    AnsiString t = c.szablon;
    p.WypelnijRozliczenie(t, c.lp);
    EXPECT_EQ(t.str(), c.wynik) << c.szablon << " " << c.lp;
  }
}

KV_INSTANTIATE_BOTH_ENGINES(Rozliczenia);

}  // namespace
