// The goods-sales table over a few hand-made rows: columns per grouping mode and period, column
// kinds, cell and totals texts, sorting, the chart series, the lists above the table and the
// joined list of an export for all counterparties.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/brk/MacSetOfCoords.h"
#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrintRender.h"
#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/HeaderSections.h"
#include "platform/vcl/RunMode.h"
#include "reports/base/RapDescRec.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/utils/MapaInt.h"
#include "tests/support/TestDatabase.h"

namespace {

// The values of a row in one period.
struct Wartosci {
  // The fields map one to one onto SprzWartosciRec's Ilosc, WartSprzNet, WartSprzBrt, WartZakNet,
  // WartZakBrt, MarzaKwota and MarzaProc, which Raport copies.
  double ilosc, sprzNet, sprzBrt, zakNet, zakBrt, marza, marzaProc;
};

// id, nazwa and kod feed the goods description; okres2 is read only by two-period reports.
struct Wiersz {
  int id;
  const char* nazwa;
  const char* kod;
  Wartosci okres1, okres2;
};

// Three goods rows: the first two sell 12.50 net each (a tie broken by name), the second
// sells nothing in period 2.
const Wiersz kWiersze[] = {
    {11, "Masło", "ab", {5, 12.5, 13.5, 10, 10.8, 2.5, 25}, {4, 0, 0, 0, 0, 0, 0}},
    {12, "Chleb", "CH1", {2.5, 12.5, 13.5, 9, 9.72, 3.5, 38.89}, {2, 10, 10.8, 8, 8.64, 2, 25}},
    {13, "Woda", "AA", {0.0004, 30, 32.4, 20, 21.6, 10, 50}, {1, 20, 21.6, 15, 16.2, 5, 33.33}},
};

// Reports are built by hand on an SQLite database: the rows come from kWiersze, not from queries.
class TabelaSprzedazy : public ::testing::Test {
protected:
  void SetUp() override {
    // Qt is readied before the lists module and the header and print objects of the tests are
    // made.
    vcl::EnsureQt();
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, db.Db(), nullptr);
  }

  // A report of the grouping mode with one list (or one per section name) of the rows above.
  TORXRapSprzedazTowarow& Raport(int wybor, bool dwaOkresy, std::vector<const char*> sekcje = {""}) {
    // Each call replaces the report, so every case in a loop starts from fresh defaults.
    r = std::make_unique<TORXRapSprzedazTowarow>(wykazy.get());
    r->Wybor = wybor;
    r->Okres2 = dwaOkresy;
    // Modes 0, 1, 5, 7, 13 and 14 have goods rows; in every other mode the same rows stand for
    // groups.
    r->CzyWierszeTowarowe = wybor == 0 || wybor == 1 || wybor == 5 || wybor == 7 || wybor == 13 || wybor == 14;
    r->PrawoMarzy = true;
    r->DataPocz = EncodeDate(2026, 3, 1);
    r->DataKon = EncodeDate(2026, 3, 31);
    r->Data2Pocz = EncodeDate(2025, 3, 1);
    r->Data2Kon = EncodeDate(2025, 3, 31);
    // Sections get keys 1, 2, 3 in the given order; the default single section is named "".
    r->ListyWierszy = std::make_unique<std::vector<TSprzListaWierszy*>>();
    int klucz = 1;
    for (const char* sekcja : sekcje) {
      auto* l = new TSprzListaWierszy(dwaOkresy);
      l->Klucz = klucz++;
      l->Nazwa = sekcja;
      int pozycja = 0;
      for (const Wiersz& w : kWiersze) {
        // A goods item's description is made once and shared by every section's row of it, so a
        // change to it shows in all sections.
        TowarOpisRec* opis = r->ListaOpisowTowarow.Znajdz(w.id);
        if (!opis) {
          opis = new TowarOpisRec;
          opis->Id = w.id;
          opis->Nazwa = w.nazwa;
          opis->Kod = w.kod;
          opis->StawkaNazwa = "23";
          r->ListaOpisowTowarow.Dodaj(opis);
        }
        auto* s = new SprzWierszRec(dwaOkresy);
        s->Id = w.id;
        s->Opis = opis;
        // Pozycja numbers the rows from 0, in kWiersze order, within each section.
        s->Pozycja = pozycja++;
        s->StawkaNazwa = "23 %";
        const Wartosci* okresy[] = {&w.okres1, &w.okres2};
        // Wartosci holds two records only when dwaOkresy is set, so okres2 is read only then.
        for (std::size_t i = 0; i < s->Wartosci.size(); ++i) {
          SprzWartosciRec& v = s->Wartosci[i];
          const Wartosci& z = *okresy[i];
          v.Ilosc = z.ilosc, v.WartSprzNet = z.sprzNet, v.WartSprzBrt = z.sprzBrt, v.WartZakNet = z.zakNet;
          v.WartZakBrt = z.zakBrt, v.MarzaKwota = z.marza, v.MarzaProc = z.marzaProc;
          // Every row has share base 16, so Masło's margin share is 2.5 / 16 × 100 = 15.625, shown
          // as "15.63".
          v.PodstawaUdzialuMarzy = 16;
          // Totals per period: quantity 5 + 2.5 + 0.0004 = 7.5004 and net sales 55.00 in period 1;
          // quantity 7 and net sales 30.00 in period 2.
          l->Sumy[i].DodajWiersz(v);
        }
        l->Dodaj(s);
      }
      r->ListyWierszy->push_back(l);
    }
    // The first section becomes current; cells, totals and sorting all read the current list.
    r->UstawBiezacaListe(0);
    return *r;
  }

  std::string Kolumny() {
    TMHeader h(nullptr);
    // createColumns fills the header's sections, and their names, joined in order with commas, are
    // compared as one text.
    r->createColumns(&h);
    std::string t;
    for (int i = 0; i < h.GetSections()->GetCount(); ++i) {
      if (!t.empty()) t += ",";
      t += h.GetSections()->GetItem(i)->GetName().str();
    }
    return t;
  }

  std::string Komorka(int wiersz, const char* klucz) {
    AnsiString t;
    // A row index past the last row gives an empty text.
    r->getCellText(t, wiersz, klucz);
    return t.str();
  }
  std::string Suma(int wiersz, const char* klucz) {
    AnsiString t;
    r->getSummaryText(t, wiersz, klucz);
    return t.str();
  }
  std::string Nazwy() {
    std::string t;
    // Every row needs a description here. Each name ends with ";", the last one too.
    for (SprzWierszRec* w : r->BiezacaLista->GetWiersze()) t += w->Opis->Nazwa.str() + ";";
    return t;
  }

  // Declared first, the database exists before the lists module that is built on its connection.
  kvtest::TestDatabase db{kvtest::Engine::SQLite};
  std::unique_ptr<TDmORXWDWykazy> wykazy;
  std::unique_ptr<TORXRapSprzedazTowarow> r;
};

const std::string kOpisTowaru = "Nazwa,Kod,IdTowaru,Sww,JMNazwa,Stawka,Asort,Kat,Producent,Opis1,Opis2,Opis3,Opis4";
const std::string kWartosci1 =
    "WartSprzNet,WartSprzVAT,WartSprzBrt,WartZakNet,WartZakVAT,WartZakBrt,MarzaProc,MarzaKwota,UdzialMarzy";
const std::string kRabaty = "RabatBrutto,RabatNetto,RabatVat,RabatProcBrutto,RabatProcNetto";

TEST_F(TabelaSprzedazy, ColumnsFollowTheGroupingModeThePeriodsAndTheOptions) {
  struct Przypadek {
    int wybor;
    bool dwa, wgMagazynow, kontrahenciWszyscy, stany, stanyMagazynow, aktCeny;
    std::string kolumny;
  } przypadki[] = {
      {0, false, false, false, false, false, false,
       kOpisTowaru + ",Ilosc,IloscWOpakZb," + kWartosci1 + "," + kRabaty},
      {13, false, false, false, false, false, true,
       kOpisTowaru + ",AktCenaEw,AktCenaDet,Ilosc," + kWartosci1 + "," + kRabaty},
      {12, false, false, false, false, false, false, "Ilosc," + kWartosci1 + "," + kRabaty},
      {16, false, false, true, false, false, false, "Kontrahent,Ilosc," + kWartosci1 + "," + kRabaty},
      {7, false, false, false, false, false, false, kOpisTowaru + ",IloscPrzych,Ilosc," + kWartosci1 + "," + kRabaty},
      // By warehouses: the current list here is a warehouse's, so no warehouse column.
      {0, false, true, false, true, false, false,
       kOpisTowaru + ",AktCenaEw,Stan,StanWMagCentr,Ilosc,IloscWOpakZb," + kWartosci1 + ",StanIlosc"},
      {17, false, false, false, false, true, false, "Nazwa,Ilosc," + kWartosci1 + ",StanIlosc," + kRabaty},
      {9, false, false, false, false, false, false, "Tydzien,Ilosc," + kWartosci1 + "," + kRabaty},
      {8, true, false, false, false, false, false,
       "Dzien,Ilosc,Okr2Ilosc,ZmOkr2Ilosc,ZmPOkr2Ilosc,WartSprzNet,Okr2WartSprzNet,ZmOkr2WartSprzNet,"
       "ZmPOkr2WartSprzNet,WartSprzVAT"},
  };
  for (const Przypadek& p : przypadki) {
    Raport(p.wybor, p.dwa);
    r->WgMagazynow = p.wgMagazynow;
    r->RozbijWgKontrahentow = p.kontrahenciWszyscy;
    r->RodzajWydruku = p.kontrahenciWszyscy ? 1 : 0;
    r->WczytajStany = p.stany;
    r->WczytajStanyMagazynow = p.stanyMagazynow;
    r->AktualneCeny = p.aktCeny;
    const std::string k = Kolumny();
    // Only a prefix is compared, because two-period reports add further columns after the listed
    // ones.
    EXPECT_EQ(k.substr(0, p.kolumny.size()), p.kolumny) << p.wybor;
    // Single-period cases must match the whole column list, length included.
    if (!p.dwa) { EXPECT_EQ(k.size(), p.kolumny.size()) << p.wybor; }
  }
  // The warehouse column leads while the combined list of all warehouses is current.
  Raport(0, false);
  r->WgMagazynow = true;
  // Key -2 marks the combined list of all warehouses.
  r->BiezacaLista->Klucz = -2;
  EXPECT_EQ(Kolumny().substr(0, 13), "Magazyn,Nazwa");
  // Titles: the period prefixes of the base; the percent change without a blank.
  Raport(0, true);
  TMHeader h(nullptr);
  r->createColumns(&h);
  // The percent-change prefix is joined to the base title with no blank; the period prefix has
  // one.
  EXPECT_EQ(h.GetSections()->Find("ZmPOkr2MarzaProc")->GetTitle(), "Zm. %:Marża proc");
  EXPECT_EQ(h.GetSections()->Find("Okr2WartSprzNet")->GetTitle(), "Okr. 2: Sprzedaż netto");
  EXPECT_EQ(h.GetSections()->Find("IdTowaru")->GetTitle(), "Id towaru");
  EXPECT_EQ(h.GetSections()->Find("Nazwa")->GetSize(), 250);
}

TEST_F(TabelaSprzedazy, ColumnKindsAnswerTextOrNumber) {
  struct Przypadek {
    const char* klucz;
    bool dwa;
    int rodzaj;
  } przypadki[] = {{"Nazwa", false, 256},          {"Stawka", false, 256},        {"Ilosc", false, 5},
                   {"VatMarzaKwota", false, 5},    {"Opis2", false, 256},         {"Stan", false, 5},
                   {"IloscWOpakZb", false, 256},   {"IdTowaru", false, 256},      {"Okr2Ilosc", true, 5},
                   {"Okr2Ilosc", false, 256},      {"ZmPOkr2MarzaProc", true, 5}, {"ZmOkr2Kod", true, 256}};
  for (const Przypadek& p : przypadki) {
    Raport(0, p.dwa);
    // 256 answers text and 5 answers number. A second-period key is text in a one-period report,
    // and a change of a text column such as Kod stays text.
    EXPECT_EQ(r->getColumnKind(p.klucz), p.rodzaj) << p.klucz;
  }
}

TEST_F(TabelaSprzedazy, CellTextsOfOneAndTwoPeriods) {
  struct Przypadek {
    bool dwa, prawo;
    int wiersz;
    const char* klucz;
    const char* tekst;
  } przypadki[] = {
      {false, true, 0, "Nazwa", "Masło"},
      {false, true, 1, "Kod", "CH1"},
      {false, true, 2, "IdTowaru", "13"},
      {false, true, 0, "Stawka", "23 %"},  // the rates the row's lines met
      {false, true, 0, "Ilosc", "5"},
      {false, true, 2, "Ilosc", "0"},  // a quantity: three places at most
      {false, true, 0, "WartSprzNet", "12.50"},
      {false, true, 0, "WartSprzVAT", "1.00"},
      {false, true, 0, "WartZakVAT", "0.80"},
      {false, true, 0, "UdzialMarzy", "15.63"},
      {false, true, 0, "MarzaProc", "25.00"},
      {false, false, 0, "MarzaKwota", ""},  // purchase side hidden without the right
      {false, false, 0, "WartSprzNet", "12.50"},
      {false, true, 3, "Nazwa", ""},  // beyond the last row
      {false, true, 0, "Okr2Ilosc", ""},
      {false, true, 0, "Opis1", ""},  // no goods column in this mode (see below)
      {true, true, 0, "Okr2Ilosc", "4"},
      {true, true, 0, "ZmOkr2Ilosc", "1"},
      {true, true, 0, "ZmPOkr2Ilosc", "25"},
      {true, true, 0, "ZmPOkr2WartSprzNet", "100.00"},  // period 2 sold nothing
      {true, true, 1, "ZmPOkr2WartSprzNet", "25.00"},
      {true, true, 1, "ZmOkr2WartSprzBrt", "2.70"},
      {true, false, 1, "ZmOkr2MarzaKwota", ""},
      {true, false, 1, "ZmOkr2WartSprzNet", "2.50"},
  };
  for (const Przypadek& p : przypadki) {
    // Only the Opis1 case uses mode 3, whose rows are not goods rows; all others use mode 0.
    // Masło's quantity change is (5 − 4) / 4 × 100 = 25. Chleb's net change is (12.50 − 10) / 10 ×
    // 100 = 25.00, and its gross change is 13.50 − 10.80 = 2.70.
    Raport(std::string(p.klucz) == "Opis1" ? 3 : 0, p.dwa);
    r->PrawoMarzy = p.prawo;
    EXPECT_EQ(Komorka(p.wiersz, p.klucz), p.tekst) << p.klucz << " " << p.wiersz << " " << p.dwa;
  }
  // The caller's colours stay.
  int tlo = 7, tekst = 9;
  // getCellColors leaves both colours as the caller passed them for this cell.
  r->getCellColors(0, "Nazwa", tlo, tekst, false);
  EXPECT_EQ(tlo, 7);
  EXPECT_EQ(tekst, 9);
}

TEST_F(TabelaSprzedazy, TotalsAndTheDeviationsRow) {
  Raport(0, true);
  r->BiezacaLista->StanIlosc = 7.25;
  // There is one totals row. With WszystkieTowary the deviations row follows as a second one.
  EXPECT_EQ(r->getSummaryRowCount(), 1);
  r->WszystkieTowary = true;
  r->BiezacaLista->Sumy[0].NettoParagonow = 0.04;
  r->BiezacaLista->Sumy[0].VatParagonow = -0.01;
  EXPECT_EQ(r->getSummaryRowCount(), 2);
  struct Przypadek {
    int wiersz;
    const char* klucz;
    const char* tekst;
  } przypadki[] = {
      {0, "Ilosc", "7.5"},           {0, "WartSprzNet", "55.00"},      {0, "WartSprzVAT", "4.40"},
      {0, "Okr2WartSprzNet", "30.00"}, {0, "ZmPOkr2WartSprzNet", "83.33"}, {0, "ZmOkr2Ilosc", "0.5"},
      {0, "StanIlosc", "7.25"},      {0, "Nazwa", "Razem:"},                 {0, "UdzialMarzy", ""},
      {1, "Nazwa", "Odchylenia:"},   {1, "WartSprzNet", "0.04"},       {1, "WartSprzVAT", "-0.01"},
      {1, "Ilosc", ""},              {1, "ZmOkr2WartSprzNet", "0.04"},
  };
  // In row 0 the quantity 7.5004 shows as "7.5" and VAT is 59.40 − 55.00 = 4.40. The quantity
  // change 7.5004 − 7 = 0.5004 shows as "0.5", and the net percent change is (55 − 30) / 30 × 100
  // = 83.33. The margin share has no total.
  for (const Przypadek& p : przypadki) EXPECT_EQ(Suma(p.wiersz, p.klucz), p.tekst) << p.wiersz << p.klucz;
  r->PrawoMarzy = false;
  // Without the margin right the purchase and margin totals are empty, while the sales totals
  // stay.
  EXPECT_EQ(Suma(0, "WartZakNet"), "");
  EXPECT_EQ(Suma(0, "ZmPOkr2MarzaKwota"), "");
  EXPECT_EQ(Suma(0, "WartSprzBrt"), "59.40");
  // An export of every counterparty's rows has no totals.
  r->RozbijWgKontrahentow = true;
  r->RodzajWydruku = 1;
  r->EksportXlsTrwa = true;
  // The counterparty split, print kind 1 and a running XLS export together leave no totals rows.
  EXPECT_EQ(r->getSummaryRowCount(), 0);
  r->EksportXlsTrwa = false;
}

TEST_F(TabelaSprzedazy, SortingByColumnsAndTheSkippedSortAfterASectionChoice) {
  struct Przypadek {
    const char* klucz;
    int kierunek;
    const char* kolejnosc;
  } przypadki[] = {
      {"WartSprzNet", 1, "Woda;Chleb;Masło;"},  // ties by name A to Z
      {"WartSprzNet", -1, "Masło;Chleb;Woda;"},
      {"Kod", 1, "Woda;Masło;Chleb;"},  // AA, ab, CH1 without regard to case
      {"Nazwa", -1, "Woda;Masło;Chleb;"},
      {"IdTowaru", 1, "Woda;Chleb;Masło;"},
      {"ZmPOkr2WartSprzNet", 1, "Masło;Woda;Chleb;"},  // 100, 50, 25
      {"Okr2Ilosc", -1, "Woda;Chleb;Masło;"},
      {"Opis1", 1, "Masło;Chleb;Woda;"},  // no value anywhere: left as it was
  };
  for (const Przypadek& p : przypadki) {
    Raport(0, true);
    // Every key except Opis1 is sortable in a two-period report of mode 0.
    EXPECT_EQ(r->CzySortowalna(p.klucz), std::string(p.klucz) != "Opis1") << p.klucz;
    // As the cases show, direction 1 orders numbers from largest to smallest and texts from A to
    // Z, and -1 the reverse. Ties go by name in the same sense as texts.
    r->Sortuj(p.klucz, p.kierunek);
    EXPECT_EQ(Nazwy(), p.kolejnosc) << p.klucz << p.kierunek;
  }
  // Of the two VAT columns, only the purchase one sorts.
  EXPECT_FALSE(r->CzySortowalna("WartSprzVAT"));
  EXPECT_TRUE(r->CzySortowalna("WartZakVAT"));
  r->Okres2 = false;
  // Second-period columns stop being sortable once Okres2 is off.
  EXPECT_FALSE(r->CzySortowalna("Okr2Ilosc"));
  EXPECT_TRUE(r->CzyDomyslnaKolumnaSortowania("Nazwa"));
  EXPECT_FALSE(r->CzyDomyslnaKolumnaSortowania("Magazyn"));

  // A section chosen in a split report: the next sort does nothing, the one after sorts, and
  // every list was sorted together.
  Raport(0, false, {"Sklep A", "Sklep B"});
  r->RozbijWgKontrahentow = true;
  // Choosing section 1 makes "Sklep B" current and marks the next sort to be skipped.
  r->ZmianaListy("Lista11", "1");
  EXPECT_EQ(r->BiezacaLista->Nazwa, "Sklep B");
  r->Sortuj("WartSprzNet", 1);
  // This was the skipped sort: the rows are still in kWiersze order.
  EXPECT_EQ(Nazwy(), "Masło;Chleb;Woda;");
  r->Sortuj("WartSprzNet", 1);
  EXPECT_EQ(Nazwy(), "Woda;Chleb;Masło;");
  EXPECT_EQ(r->BiezacaLista->Nazwa, "Sklep B");
  r->UstawBiezacaListe(0);
  // The first section is already sorted when it comes back, because the last sort covered every
  // list.
  EXPECT_EQ(Nazwy(), "Woda;Chleb;Masło;");
}

TEST_F(TabelaSprzedazy, ChartSeriesOfOneAndTwoPeriods) {
  Raport(9, false);
  TStringList l;
  // With the margin right there are four series, numbered 0 to 3 after "=".
  r->getChartParams(&l);
  EXPECT_EQ(l.Text().str(), "Sprzedaż netto=0\r\nMarża netto=1\r\nOpłacalność względna=2\r\nIlość sprzedana=3\r\n");
  r->PrawoMarzy = false;
  r->getChartParams(&l);
  // Without the right the margin series drop. The quantity series keeps its number 3 but becomes
  // the third line.
  ASSERT_EQ(l.Count(), 3);
  EXPECT_EQ(l[2], "Ilość sprzedana=3");
  double y = 0;
  AnsiString e;
  r->getChartY(2, 0, y, e);  // the third line draws quantities
  EXPECT_EQ(y, 5);
  EXPECT_EQ(e, "Masło");
  int punkty = 0;
  AnsiString tytul;
  r->getChartCaption(0, punkty, tytul);
  // There are 3 points, one for each row, and the title names the period and the grouping.
  EXPECT_EQ(punkty, 3);
  EXPECT_EQ(tytul, "Sprzedaż netto 2026-03-01 - 2026-03-31 wg tygodni");
  // With one period, series 4 is not a two-period series.
  EXPECT_FALSE(r->CzyDwaOkresy(4));

  Raport(0, true);
  r->PrawoMarzy = false;
  r->getChartParams(&l);
  // With two periods and no margin right there are 15 series.
  ASSERT_EQ(l.Count(), 15);
  EXPECT_EQ(l[5], "Opłacalność względna=10");
  EXPECT_EQ(l[4], "Dwa okr.: Sprzedaż netto=4");
  r->getChartY(5, 1, y, e);
  EXPECT_EQ(y, 38.89);
  double a = 0, b = 0;
  r->getChartOkresy(5, 1, a, b, e);
  EXPECT_EQ(a, 38.89);
  EXPECT_EQ(b, 25);
  r->getChartY(3, 0, y, e);  // per cent change of net sales, period 2 zero
  EXPECT_EQ(y, 100);
  EXPECT_TRUE(r->CzyDwaOkresy(4));
  r->getChartCaption(2, punkty, tytul);
  EXPECT_EQ(tytul, "Zm.: Sprzedaż netto [2026-03-01 - 2026-03-31] [ 2025-03-01 - 2025-03-31]");
  r->getChartCaption(4, punkty, tytul);
  EXPECT_EQ(tytul, "Dwa okr.: Sprzedaż netto");
  // The chart type is 0 and cannot be changed.
  EXPECT_EQ(r->getChartType(), 0);
  EXPECT_TRUE(r->CzyStalyTypWykresu());
}

TEST_F(TabelaSprzedazy, ObjectsBehindNameCellsByGroupingMode) {
  struct Przypadek {
    int wybor, id;
    bool jest;
    int rodzaj, idObiektu;
  } przypadki[] = {{3, 11, true, 3, 11}, {3, 0, false, 3, 0},  {4, 11, true, 1, 11}, {15, -1, false, 5, -1},
                   {6, 11, true, 7, 11}, {17, 11, true, 6, 11}, {7, 11, false, -1, 0}, {11, 11, false, -1, 0},
                   {1, 0, true, 0, 0}};
  for (const Przypadek& p : przypadki) {
    Raport(p.wybor, false);
    r->BiezacaLista->GetWiersze()[0]->Id = p.id;
    int rodzaj = -1;
    TMacSetOfCoords ids;
    AnsiString tekst = "x";
    // The result says whether row 0's name cell points at an object, rodzaj gives its kind, and
    // ids gets the id paired with -1 whenever rodzaj is not negative, even for mode 3 with id 0,
    // where the result is zero. tekst starts as "x" to show it is always emptied.
    EXPECT_EQ(r->getObiektKomorki(0, "Nazwa", rodzaj, &ids, tekst) != 0, p.jest) << p.wybor << " " << p.id;
    EXPECT_EQ(rodzaj, p.rodzaj) << p.wybor;
    EXPECT_EQ(ids.Contains(p.idObiektu, -1), p.rodzaj >= 0) << p.wybor;
    EXPECT_TRUE(tekst.IsEmpty());
  }
}

TEST_F(TabelaSprzedazy, ListsTitlesAndOptionTexts) {
  Raport(0, false);
  RapDescRec d;
  // With one section and one period, none of the four lists is offered.
  for (const char* n : {"Lista11", "Lista12", "Lista21", "Lista22"}) EXPECT_FALSE(r->getRapDesc(n, &d)) << n;
  EXPECT_EQ(r->getRapTitle(), "Sprzedaż towarów");

  Raport(0, true, {"Główny", "Sklep", " <wszystkie>"});
  r->WgMagazynow = true;
  (*r->ListyWierszy)[2]->Klucz = -2;
  ASSERT_TRUE(r->getRapDesc("Lista11", &d));
  // With warehouse sections the first list names them under "Magazyn:".
  EXPECT_EQ(d.DescCaption, "Magazyn:");
  // Keyed by position: a warehouse's name may hold "=".
  EXPECT_EQ(d.DescValues.Text().str(), "Główny=0\r\nSklep=1\r\n <wszystkie>=2\r\n");
  ASSERT_TRUE(r->getRapDesc("Lista22", &d));
  EXPECT_EQ(d.DescValues[1], "Wszyscy kontrahenci=1");
  // The counterparty list's second entry chooses all counterparties, and entry 0 is the one
  // selected.
  EXPECT_EQ(d.DescItemIndex, 0);
  EXPECT_EQ(r->getRapTitle(), "Sprzedaż towarów wg magazynów");
  AnsiString t;
  r->ZmianaListy("Lista11", "abc");  // not a number: the first list
  EXPECT_TRUE(r->getOpcjaTekst(7, t));
  EXPECT_EQ(t, "0");
  r->ZmianaListy("Lista11", "2");
  // Choosing a section sets PominSortowanie, the skip seen in the sorting test.
  EXPECT_TRUE(r->PominSortowanie);
  r->getOpcjaTekst(7, t);
  EXPECT_EQ(t, "1");
  r->getOpcjaTekst(9, t);
  EXPECT_EQ(t, "3");
  r->getOpcjaTekst(6, t);
  EXPECT_EQ(t, "0");
  EXPECT_FALSE(r->getOpcjaTekst(5, t));
  // With the all-warehouses list current, the default sort column is Magazyn, not Nazwa.
  EXPECT_TRUE(r->CzyDomyslnaKolumnaSortowania("Magazyn"));
  EXPECT_FALSE(r->CzyDomyslnaKolumnaSortowania("Nazwa"));
}

TEST_F(TabelaSprzedazy, ExportForAllCounterpartiesJoinsTheSectionsAndPutsThemBack) {
  Raport(0, false, {"Kontrahent A", "Kontrahent B"});
  r->RozbijWgKontrahentow = true;
  r->RodzajWydruku = 1;
  int czesci = 0;
  r->GetTXTLiczbaPoziomow(czesci);
  // For a printout, each of the two sections is a part.
  EXPECT_EQ(czesci, 2);  // a printout: the sections
  r->EksportTxtTrwa = true;
  r->GetTXTLiczbaPoziomow(czesci);
  // During a text export of all counterparties there is a single part, titled "Wszyscy".
  EXPECT_EQ(czesci, 1);
  EXPECT_EQ(r->GetTXTTytul(0), "Wszyscy");
  // The complete part appends a list joining both sections: three lists, 6 rows and no totals. The
  // Kontrahent column gives each row's own section, "Kontrahent A" for rows 0 to 2 and "Kontrahent
  // B" for rows 3 to 5.
  r->TXTUstawKomplet(0);
  ASSERT_EQ(r->ListyWierszy->size(), 3u);
  EXPECT_EQ(r->getRowCount(), 6);
  EXPECT_EQ(r->getSummaryRowCount(), 0);
  EXPECT_EQ(Komorka(0, "Kontrahent"), "Kontrahent A");
  EXPECT_EQ(Komorka(5, "Kontrahent"), "Kontrahent B");
  r->EksportTxtTrwa = false;
  // Afterwards the joined list is gone, each section still has its 3 rows, and the first section
  // is current.
  r->PrzywrocPoWydruku();
  ASSERT_EQ(r->ListyWierszy->size(), 2u);
  for (TSprzListaWierszy* l : *r->ListyWierszy) EXPECT_EQ(l->Wiersze.size(), 3u);
  EXPECT_EQ(r->BiezacaLista, (*r->ListyWierszy)[0]);
  // Outside the export the column shows the current section's name.
  EXPECT_EQ(Komorka(2, "Kontrahent"), "Kontrahent A");
}

// Grouped by a goods parameter: the parameter list regroups the current list; without a split
// every parameter is a part of a complete export, with a split an item of each part.
TEST_F(TabelaSprzedazy, ParameterListRegroupsTheRowsAndNamesTheParts) {
  // Mode 11 with hand-made parameter values: Masło and Chleb carry parameter 5, Woda only
  // parameter 6.
  Raport(11, false);
  const struct {
    int id, parametr, wartosc;
  } wartosci[] = {{11, 5, 100}, {12, 5, 200}, {13, 6, 1}};
  for (const auto& w : wartosci) {
    TowarOpisRec* o = r->ListaOpisowTowarow.Znajdz(w.id);
    o->Parametry = new TMapaInt;
    o->Parametry->Ustaw(w.parametr, w.wartosc);
  }
  const struct {
    int parametr, wartosc;
    const char* nazwa;
  } grupy[] = {{5, 100, "czerwony"}, {5, 200, "zielony"}, {6, 1, "M"}, {0, -1, "<brak>"}};
  for (const auto& g : grupy) {
    auto* o = new TowarOpisRec;
    o->Id = g.wartosc;
    o->Nazwa = g.nazwa;
    r->ListaOpisowGrup.Dodaj(o);
    // Groups are found by parameter and value; (0, -1) is the group for goods without a value of
    // the chosen parameter.
    r->MapaParametrow.Ustaw(g.parametr, g.wartosc, o);
  }
  // Names are keyed by parameter id, and the list offers them by position: 0, 5, 6.
  r->NazwyParametrow = {{0, "<nie wybrany>"}, {5, "Kolor"}, {6, "Rozmiar"}};
  RapDescRec d;
  ASSERT_TRUE(r->getRapDesc("Lista21", &d));
  EXPECT_EQ(d.DescCaption, "Parametr:");
  EXPECT_EQ(d.DescValues.Count(), 3);
  // Item 1 is parameter 5. Masło goes under "czerwony", Chleb under "zielony", and Woda, which
  // lacks parameter 5, under "<brak>". The totals stay 55.00.
  r->ZmianaListy("Lista21", "1");
  EXPECT_EQ(r->BiezacaLista->Grupowanie, 5);
  EXPECT_EQ(Nazwy(), "czerwony;zielony;<brak>;");
  EXPECT_EQ(Suma(0, "WartSprzNet"), "55.00");
  int czesci = 0;
  r->GetTXTLiczbaPoziomow(czesci);
  // Without a split, each of the three parameters is a part, titled by its name.
  EXPECT_EQ(czesci, 3);
  EXPECT_EQ(r->GetTXTTytul(0), "<nie wybrany>");
  EXPECT_EQ(r->GetTXTTytul(2), "Rozmiar");
  r->TXTUstawKomplet(2);
  EXPECT_EQ(r->BiezacaLista->Grupowanie, 6);
  r->TXTUstawKomplet(0);
  // Part 0, no parameter, brings the goods rows back in kWiersze order.
  EXPECT_EQ(r->BiezacaLista->Grupowanie, 0);
  EXPECT_EQ(Nazwy(), "Masło;Chleb;Woda;");
  EXPECT_EQ(r->GetTXTLiczbaPozycji(0), 1);
  r->RozbijWgKontrahentow = true;
  // With the split, part 0 offers the three parameters as items and part 1 has one item.
  EXPECT_EQ(r->GetTXTLiczbaPozycji(0), 3);
  EXPECT_EQ(r->GetTXTLiczbaPozycji(1), 1);
  EXPECT_EQ(r->GetTXTPozycja(0, 1), "Parametr: Kolor");
  // Item 2 of part 0 is "Rozmiar", so the grouping becomes 6.
  r->TXTWybierzPozycje(0, 2);
  EXPECT_EQ(r->BiezacaLista->Grupowanie, 6);
}

// A counterparty split printed for all counterparties: each section under its heading, then
// each section's VAT breakdown under its heading; in chart-only mode the headings alone.
TEST_F(TabelaSprzedazy, PrintoutForAllCounterpartiesHeadsEverySection) {
  Raport(0, false, {"Kontrahent A", "Kontrahent B"});
  r->RozbijWgKontrahentow = true;
  r->RodzajWydruku = 1;
  // Each section gets one VAT-rate line, so a breakdown is printed for both.
  for (TSprzListaWierszy* l : *r->ListyWierszy) l->SumyOkresow->Dodaj(2300, 0, 39, 8.97, 55, 12.65);
  // Section 1 is made current before printing, so that its return can be checked afterwards.
  r->UstawBiezacaListe(1);
  // FolderWydruku points into the source tree's resources.
  r->FolderWydruku = KV_SOURCE_DIR "/resources/Raporty/";
  r->PrzygotujWydruk();
  // Builds the printout in the given mode as a text document through the lists module's printer.
  auto tekst = [&](int tryb) {
    r->UstawTrybWydruku(tryb);
    auto doc = wykazy->GetDmDrukarka()->Zbuduj(
        mpoTekst, [&](TMPrintDocument* d, TFmORXProgress* p) { r->BudujWydruk(d, p); }, "Sprzedaż");
    return kvprint::Tekst(*doc).str();
  };
  const std::string t = tekst(0);
  std::vector<size_t> miejsca;
  for (const char* s : {"Kontrahent: Kontrahent A", "Masło", "Kontrahent: Kontrahent B", "Masło",
                        "Kontrahent: Kontrahent A", "Rozbicie na stawki VAT", "Kontrahent: Kontrahent B",
                        "Rozbicie na stawki VAT"}) {
    // Each text is searched from just after the previous find, which checks the order: both
    // sections' tables first, then both breakdowns.
    const size_t od = miejsca.empty() ? 0 : miejsca.back() + 1;
    miejsca.push_back(t.find(s, od));
    ASSERT_NE(miejsca.back(), std::string::npos) << s << "\n" << t;
  }
  EXPECT_EQ(r->BiezacaLista->Nazwa, "Kontrahent B");  // the current list comes back
  // Mode 2 is the chart-only printout: headings, but no rows and no breakdown.
  const std::string wykres = tekst(2);
  EXPECT_NE(wykres.find("Kontrahent: Kontrahent B"), std::string::npos);
  EXPECT_EQ(wykres.find("Masło"), std::string::npos);
  EXPECT_EQ(wykres.find("Rozbicie"), std::string::npos);
}

}  // namespace
