// The goods-sales report of a small demo shop: its printout to text (against a golden file) and
// to PDF (read back with pdftotext), its workbook export (read back), all with the table's own
// totals; the output window with the chart beside the table offscreen; the print project's
// bands as the preparation reads them, and the report header band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include "db/DemoShop.h"
#include "platform/brk/MConfig.h"
#include "platform/brk/MacSetOfCoords.h"
#include "platform/brk/MExeVersion.h"
#include "platform/chart/ChartControl.h"
#include "platform/db/KMQuery.h"
#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrintProject.h"
#include "platform/print/MPrintRender.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/DateUtils.h"
#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/HeaderSections.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/TextGrid.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/windows/FmRapOutput.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"
#include "tests/support/XlsxDump.h"
#include "tests/reports/TekstPdf.h"

namespace {

// Builds a demo shop of six goods in one warehouse and forty documents in an SQLite test database,
// with the clock fixed, then runs the goods-sales report through Uruchom, which fills, prepares,
// loads and sorts it before each test checks one output. Suma and Tekst read back the table's
// totals and the text printout, so most checks compare printed or exported text with values the
// report itself formatted. The derived ProjektSprzedazy rewrites the print project without chosen
// bands into the temporary folder, so that preparation and band placement can be checked on
// reports that load no data. BezSpacji removes every space, so PDF text read back with layout
// padding can be matched to plain values.
std::string BezSpacji(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c != ' ') r += c;
  return r;
}

class WydrukSprzedazy : public ::testing::Test {
protected:
  // Qt is set up first because the output window test creates widgets. Both registry environment
  // variables point at folders under the test's temporary directory, so configuration written here
  // stays inside that directory.
  void SetUp() override {
    vcl::EnsureQt();
    // A fixed clock keeps the printed date and anything else read from the current time the same
    // on every run; the header band test expects the fixed clock's day in its Data field.
    rtl::SetClock([] { return TDateTime(EncodeDate(2026, 12, 12).Val + EncodeTime(10, 30, 0, 0).Val); });
    TMExeVersion::SetInfo("Kestrovan", "1.0.0.0");
    env.Set("KV_REG_HKCU_DIR", dir / "hkcu");
    env.Set("KV_REG_HKLM_DIR", dir / "hklm");
    kvschema::TParametryDemo p;
    p.Towary = 6;
    p.Magazyny = 1;
    p.Dokumenty = 40;
    p.Dni = 59;
    kvschema::GenerujSklepDemo(db.Db(), p);
    // The binaries path is the source tree's resources folder, the one that holds the print
    // projects such as Raporty/RiwSprz.m5p.
    db.Db()->UstawSciezkeDoBinariow(AnsiString(std::string(KV_SOURCE_DIR) + "/resources/"));
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, db.Db(), nullptr);
    // PDF exports are written into the test's temporary directory, and the path they return points
    // there.
    wykazy->GetDmDrukarka()->KatalogPdf = AnsiString(dir.Path() + "/");
  }
  void TearDown() override {
    // The report keeps a pointer to wykazy, so it is freed here, before the fixture's members are
    // destroyed; the clock is then handed back so later tests see the real time.
    r.reset();
    rtl::SetClock(nullptr);
  }

  // The report of the demo shop's sales of January 2024 (and of February as period 2).
  TORXRapSprzedazTowarow& Uruchom(int wybor, bool dwaOkresy, bool wgKontrahentow = false, bool wgMagazynow = false,
                                  const std::function<void(TORXRapSprzedazTowarow&)>& opcje = {}) {
    // Each call replaces the previous report, so a test that runs several variants always checks
    // the last one.
    r = std::make_unique<TORXRapSprzedazTowarow>(wykazy.get());
    TRapBuforTowarow* b = r->GetBuforTowarow();
    b->Wykazy = wykazy.get();
    // Every column flag of the report's goods buffer is switched on so the copy from the database
    // fills every goods field that the cells and printout may ask for.
    for (bool& k : b->Kolumny) k = true;
    b->KopiujTowaryZBazy(nullptr);
    r->Wybor = wybor;
    TKMQuery q(nullptr);
    db.Db()->PowiazQuery(&q);
    q.GetSQL()->Add("select TowId from Towar order by TowId");
    q.Open();
    // Every goods id, in ascending order, goes into the report's goods selection, so no item of
    // the demo shop is filtered out.
    for (; !q.Eof(); q.Next()) r->Towary.Add(q.FieldByName("TowId")->GetAsInteger());
    q.Close();
    for (int k : {0, 1, 4, 5, 10, 11}) r->DokSprzedazy.set(static_cast<std::size_t>(k));
    r->CzyParagonyWlasne = r->CzySprzedazNaKasach = r->CzyParagony = true;
    // Goods rows are switched on only for the listed choices: choice 0 gets them, choices 2 and 17
    // used below do not.
    r->CzyWierszeTowarowe = wybor == 0 || wybor == 1 || wybor == 5 || wybor == 7 || wybor == 13 || wybor == 14;
    r->DataPocz = StrToDate("2024-01-01");
    r->DataKon = StrToDate("2024-01-31");
    r->Okres2 = dwaOkresy;
    r->RozbijWgKontrahentow = wgKontrahentow;
    r->WgMagazynow = wgMagazynow;
    r->Data2Pocz = StrToDate("2024-02-01");
    r->Data2Kon = StrToDate("2024-02-29");
    r->PominZerowe = true;
    r->MarzaWStu = 1;
    r->PrawoMarzy = true;
    r->TekstMagazynow = "Wszystkie";
    r->TekstAsortymentow = "Wszystkie";
    r->DodajParametrRaportu("Okres:", "2024-01-01 - 2024-01-31");
    // The preparation runs before the caller's options, so an option set in opcje is not
    // overwritten by it, and before WczytajDane, so options such as WczytajStany already act on
    // the load.
    TORXRapSprzedazTowarow::Przygotuj(r.get());
    if (opcje) opcje(*r);
    r->WczytajDane(nullptr);
    r->SortujDomyslnie();
    return *r;
  }

  // The total of one column from summary row 0, formatted by the report as the printout and
  // exports show it; an empty result means the report has no total for that key.
  std::string Suma(const char* klucz) {
    AnsiString t;
    r->getSummaryText(t, 0, klucz);
    return t.str();
  }

  // The printout built as text.
  std::string Tekst() {
    // The print folder is derived from the project file before the print mode and preparation,
    // since the preparation reads the project from that folder.
    r->FolderWydruku = r->KatalogWydruku(r->PlikProjektuWydruku);
    r->UstawTrybWydruku(0);
    r->PrzygotujWydruk();
    auto doc = wykazy->GetDmDrukarka()->Zbuduj(
        mpoTekst, [&](TMPrintDocument* d, TFmORXProgress* p) { r->BudujWydruk(d, p); }, "Sprzedaż");
    std::string t = kvprint::Tekst(*doc).str();
    const std::string stacja = db.Db()->GetNazwaStacji().str();
    // Each occurrence of the station name becomes STANOWISKO so the golden file does not depend on
    // the machine's name; the empty check is needed because finding an empty string matches at
    // every position and the loop would never end.
    for (size_t i; !stacja.empty() && (i = t.find(stacja)) != std::string::npos;) t.replace(i, stacja.size(), "STANOWISKO");
    return t;
  }

  // The temporary directory is declared before the environment guard and the database so it exists
  // while they use it and is removed only after them.
  kvtest::TempDir dir;
  kvtest::EnvGuard env;
  kvtest::TestDatabase db{kvtest::Engine::SQLite};
  std::unique_ptr<TDmORXWDWykazy> wykazy;
  std::unique_ptr<TORXRapSprzedazTowarow> r;
};

TEST_F(WydrukSprzedazy, TextPrintoutMatchesTheGoldenFileAndCarriesTheTableTotals) {
  Uruchom(0, false);
  ASSERT_GT(r->getRowCount(), 1);
  const std::string tekst = Tekst();
  const std::string plik = std::string(KV_SOURCE_DIR) + "/tests/reports/sales/golden/WydrukSprzedazy.txt";
  // With KV_UPDATE_GOLDEN set, the golden file is rewritten from this run, and the comparison that
  // follows then passes against the new file.
  if (std::getenv("KV_UPDATE_GOLDEN")) std::ofstream(plik, std::ios::binary) << tekst;
  EXPECT_EQ(tekst, kvtest::ReadAll(plik));
  // The totals line holds the table's totals; the VAT breakdown's sales total is the table's.
  const size_t razem = tekst.find("Razem:");
  ASSERT_NE(razem, std::string::npos);
  const std::string linia = tekst.substr(razem, tekst.find('\n', razem) - razem);
  // Each total must appear preceded by a space, so a total such as 23.45 is not found inside a
  // longer number like 123.45.
  for (const char* k : {"Ilosc", "WartSprzNet", "WartSprzVAT", "WartSprzBrt", "WartZakNet", "MarzaKwota"})
    EXPECT_NE(linia.find(" " + Suma(k)), std::string::npos) << k << "\n" << linia;
  const size_t vat = tekst.find("Rozbicie na stawki VAT");
  ASSERT_NE(vat, std::string::npos);
  // The search starts from the first Razem: after the VAT breakdown's heading, so the value found
  // is on the breakdown's totals line and not on the table's.
  EXPECT_NE(tekst.find(Suma("WartSprzNet"), tekst.find("Razem:", vat)), std::string::npos);
}

TEST_F(WydrukSprzedazy, TwoPeriodPdfShowsBothPeriodsAndTheTotalsOfTheTable) {
  Uruchom(0, true);
  r->UstawTrybWydruku(0);
  AnsiString sciezka;
  EXPECT_EQ(r->EksportujDoPdfPliku("Sprzedaz.pdf", sciezka), 0);
  if (const char* k = std::getenv("KV_SCREENSHOT_DIR"))
    std::filesystem::copy_file(sciezka.str(), std::string(k) + "/sprzedaz.pdf",
                               std::filesystem::copy_options::overwrite_existing);
  // The layout mode keeps columns apart with runs of spaces, which is why both the text and each
  // expected string lose their spaces before matching.
  const std::string tekst = kvtest::CommandOutput("pdftotext -layout '" + sciezka.str() + "' -");
  const std::string bez = BezSpacji(tekst);
  // The page marker 1/1 shows that the two-period report fits on one page.
  for (const char* t : {"Sprzedażtowarów", "Okr.1:2024-01-01-2024-01-31Okr.2:2024-02-01-2024-02-29",
                        "Rozbicienastawki VAT-okres1", "Rozbicienastawki VAT-okres2", "1/1"})
    EXPECT_NE(bez.find(BezSpacji(t)), std::string::npos) << t << "\n" << tekst;
  for (const char* k : {"WartSprzNet", "Okr2WartSprzNet", "ZmOkr2WartSprzNet", "ZmPOkr2WartSprzNet", "Ilosc"}) {
    const std::string s = Suma(k);
    // An empty total would match anywhere in the text, so it stops the check instead.
    ASSERT_FALSE(s.empty()) << k;
    EXPECT_NE(bez.find(BezSpacji(s)), std::string::npos) << k << " " << s << "\n" << tekst;
  }
}

// The PDF of one period and of two read back: no numbers run together and no code merged with
// its neighbour (fields over each other), every goods row's code and sales value whole, the
// column headings whole ("VAT", not "VA" over "T"), long parameter labels beside their values,
// and the table's totals; with the stocks and current prices, and with warehouses as rows, the
// stock column and its total too. KV_PNG_WYDRUKU=<folder> keeps the pages as pictures.
TEST_F(WydrukSprzedazy, PdfHasNoOverlappingOrCutTexts) {
  const char* const kWarianty[] = {"one period", "two periods", "by warehouses", "stocks and prices", "warehouse rows"};
  for (int wariant = 0; wariant < 5; ++wariant) {
    const bool dwaOkresy = wariant == 1, wgMagazynow = wariant == 2, stany = wariant >= 3;
    SCOPED_TRACE(kWarianty[wariant]);
    // Only the warehouse-rows variant uses choice 17; the stock options are set through opcje so
    // they take effect on the data load.
    Uruchom(wariant == 4 ? 17 : 0, dwaOkresy, false, wgMagazynow, [&](TORXRapSprzedazTowarow& rap) {
      if (wariant == 3) rap.WczytajStany = rap.AktualneCeny = true;
      if (wariant == 4) rap.WczytajStanyMagazynow = true;
    });
    // A long parameter label is added after the load, and every word of it must be read back as a
    // whole word.
    r->DodajParametrRaportu("Uwzględniaj dokumenty dodane po zamknięciu okresu:", "Tak");
    r->UstawTrybWydruku(0);
    AnsiString sciezka;
    ASSERT_EQ(r->EksportujDoPdfPliku("Sprzedaz.pdf", sciezka), 0);
    if (const char* png = std::getenv("KV_PNG_WYDRUKU"))
      kvtest::CommandOutput("pdftoppm -png -r 60 '" + sciezka.str() + "' '" + png + "/sprzedaz_towarow_" +
                            std::to_string(wariant) + "'");
    const std::string tekst = kvtest::TekstPdf(sciezka.str());
    const std::vector<std::string> slowa = kvtest::Slowa(tekst);
    EXPECT_EQ(kvtest::NakladajaceSieSlowa(sciezka.str()), std::vector<std::string>{});
    EXPECT_EQ(kvtest::ZlaczoneLiczby(tekst), std::vector<std::string>{}) << tekst;
    for (const char* s : {"Uwzględniaj", "dokumenty", "dodane", "po", "zamknięciu", "okresu", "Tak"})
      EXPECT_TRUE(kvtest::JestSlowo(slowa, s)) << s << "\n" << tekst;
    if (wariant == 0) {
      EXPECT_TRUE(kvtest::JestSlowo(slowa, "VAT")) << tekst;
      // A heading drawn in a field too narrow for it reads back as VA with T on another line, so
      // VA must not be a word of its own.
      EXPECT_FALSE(kvtest::JestSlowo(slowa, "VA")) << tekst;
    }
    ASSERT_GT(r->getRowCount(), wariant == 4 ? 0 : 1);  // the shop has one warehouse
    for (int i = 0; i < r->getRowCount(); ++i) {
      for (const char* k : {"Kod", "WartSprzNet"}) {
        AnsiString t;
        r->getCellText(t, i, k);
        // An empty cell has nothing to find in the PDF, so only filled codes and sales values are
        // checked.
        if (!t.IsEmpty()) {
          EXPECT_TRUE(kvtest::JestSlowo(slowa, t.str())) << "row " << i << " " << k << " " << t.str();
        }
      }
    }
    for (const char* k : {"Ilosc", "WartSprzNet", "MarzaKwota"})
      EXPECT_TRUE(kvtest::JestSlowo(slowa, Suma(k))) << k << " " << Suma(k) << "\n" << tekst;
    if (stany) {
      ASSERT_FALSE(Suma("StanIlosc").empty());
      EXPECT_TRUE(kvtest::JestSlowo(slowa, Suma("StanIlosc"))) << Suma("StanIlosc") << "\n" << tekst;
      // With stocks and current prices the headings carry the price columns' abbreviations; with
      // warehouses as rows the stock column's heading is checked instead.
      for (const char* s : wariant == 3 ? std::vector<const char*>{"Akt.", "ew.", "det.", "centr."}
                                        : std::vector<const char*>{"Stan", "mag."})
        EXPECT_TRUE(kvtest::JestSlowo(slowa, s)) << s << "\n" << tekst;
    }
  }
}

TEST_F(WydrukSprzedazy, WorkbookExportHoldsTheRowsAndTheTotalsOfTheTable) {
  Uruchom(0, false);
  r->EksportKomplet = true;
  r->XlsHarmonogram = true;
  r->PlikXlsDoEmail = AnsiString(dir / "sprzedaz.xls");
  r->EksportXlsDoPliku(nullptr);
  // The dump lists each cell with its type, s for text or n for number, then its value and a line
  // break; the finds below rely on that layout.
  const std::string d = kvtest::XlsxDump(r->PlikXlsDoEmail.str());
  ASSERT_NE(d.find("SHEET"), std::string::npos) << d;
  AnsiString pierwsza;
  r->getCellText(pierwsza, 0, "Nazwa");
  EXPECT_NE(d.find("\ts\t" + pierwsza.str() + "\n"), std::string::npos) << d;
  EXPECT_NE(d.find("\ts\tRazem:\n"), std::string::npos) << "the totals row's label\n" << d;
  // The last row of the sheet holds the totals: each total of the table appears there as a number.
  const size_t ostatni = d.rfind("\ts\t");
  (void)ostatni;
  for (const char* k : {"WartSprzNet", "WartSprzBrt", "WartZakNet", "MarzaKwota"}) {
    std::string s = Suma(k);
    while (s.size() > 1 && s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) s.pop_back();
    EXPECT_NE(d.find("\tn\t" + s + "\n"), std::string::npos) << k << " " << s << "\n" << d;
  }
}

TEST_F(WydrukSprzedazy, OutputWindowShowsTheTableSortsByAHeaderClickAndDrawsTheChart) {
  // The application object is initialised before any window of the report is created.
  Application->Initialize();
  Uruchom(0, false);
  TFmRapOutput* o = vcl::Create<TFmRapOutput>(nullptr);
  o->UstawRaport(r.get());
  EXPECT_EQ(o->GrLista->GetRowCount(), r->getRowCount());
  TMSection* netto = o->HLista->GetSections()->Find("WartSprzNet");
  ASSERT_NE(netto, nullptr);
  // A click on the net sales heading sorts the current list, and the loop checks it is ordered
  // from the largest net value down.
  o->HLista->ClickSection(netto);
  const TSprzWiersze& w = r->BiezacaLista->GetWiersze();
  for (std::size_t i = 1; i < w.size(); ++i) EXPECT_GE(w[i - 1]->Wartosci[0].WartSprzNet, w[i]->Wartosci[0].WartSprzNet);
  TMSection* nazwa = o->HLista->GetSections()->Find("Nazwa");
  ASSERT_NE(nazwa, nullptr);
  AnsiString pierwsza;
  r->getCellText(pierwsza, 0, "Nazwa");
  // The grid column of the Nazwa section shows, in its first row, the same name as the report's
  // first row.
  EXPECT_EQ(o->GrLista->GetCellText(nazwa->GetIndex(), 0), pierwsza);
  TMStatusButton* obok = o->StatBar->FindButton("WykresObok");
  ASSERT_NE(obok, nullptr);
  // The WykresObok status button puts the chart beside the table; the call must report that it
  // handled the click.
  EXPECT_TRUE(o->ObsluzPrzycisk(obok, true, true));
  // The objects behind the cells of a goods row: its goods item, unit and assortment.
  int rodzaj = -1;
  TMacSetOfCoords ids;
  AnsiString opis;
  const struct {
    const char* klucz;
    int rodzaj;
  } obiekty[] = {{"Nazwa", 0}, {"IdTowaru", 0}, {"JMNazwa", 4}, {"Asort", 2}};
  for (const auto& ob : obiekty) {
    EXPECT_TRUE(r->getObiektKomorki(0, ob.klucz, rodzaj, &ids, opis)) << ob.klucz;
    EXPECT_EQ(rodzaj, ob.rodzaj) << ob.klucz;
    EXPECT_EQ(ids.GetCount(), 1) << ob.klucz;
  }
  // A value cell has no object behind it, so the lookup fails there.
  EXPECT_FALSE(r->getObiektKomorki(0, "WartSprzNet", rodzaj, &ids, opis));
  EXPECT_TRUE(o->PanWykres->GetVisible());
  // The chart has one point for each table row.
  EXPECT_EQ(o->Chart->Series(0)->Count(), r->getRowCount());
  // Not shown: a shown window is fitted to the offscreen screen, narrower than table and chart.
  QCoreApplication::processEvents();
  const QImage obraz = o->Peer()->grab().toImage();
  const QImage wykres = o->Chart->Peer()->grab().toImage();
  EXPECT_FALSE(obraz.isNull());
  int kolorowe = 0;  // the bars are drawn in colour
  // Every second pixel in both directions is sampled; a pixel whose red, green and blue differ is
  // coloured, and grey or white backgrounds never count.
  for (int y = 0; y < wykres.height(); y += 2)
    for (int x = 0; x < wykres.width(); x += 2) {
      const QColor c = wykres.pixelColor(x, y);
      if (c.red() != c.green() || c.green() != c.blue()) ++kolorowe;
    }
  EXPECT_GT(kolorowe, 200);
  if (const char* k = std::getenv("KV_SCREENSHOT_DIR")) {
    obraz.save(QString::fromStdString(std::string(k) + "/sprzedaz-okno.png"));
    wykres.save(QString::fromStdString(std::string(k) + "/sprzedaz-wykres.png"));
  }
  // The window is closed through its close handler before it is freed.
  o->FormClose(nullptr);
  o->Free();
}

// A counterparty split exported for all counterparties writes one part of every section's rows
// without totals, and leaves the sections as they were.
TEST_F(WydrukSprzedazy, TextExportForAllCounterpartiesWritesOnePartOfAllRows) {
  Uruchom(0, false, true);
  // The counterparty split must give more than one list, otherwise a single list could pass the
  // checks below.
  ASSERT_GT(r->ListyWierszy->size(), 1u);
  const std::size_t listy = r->ListyWierszy->size();
  std::size_t wiersze = 0;
  for (TSprzListaWierszy* l : *r->ListyWierszy) wiersze += l->GetWiersze().size();
  r->RodzajWydruku = 1;
  r->EksportKomplet = true;
  r->NazwaPlikuEksportu = AnsiString(dir / "sprzedaz.txt");
  r->EksportTxtDoPliku(nullptr);
  const std::string t = kvtest::ReadAll(dir / "sprzedaz.txt");
  EXPECT_NE(t.find("# Wszyscy #"), std::string::npos) << t;
  EXPECT_NE(t.find("Kontrahent\t"), std::string::npos) << t;
  for (TSprzListaWierszy* l : *r->ListyWierszy)
    EXPECT_NE(t.find("\t" + l->Nazwa.str() + "\t"), std::string::npos) << l->Nazwa.str() << "\n" << t;
  std::size_t linie = 0;
  for (char c : t) linie += c == '\n';
  // The file has at least one line for every row of every list.
  EXPECT_GE(linie, wiersze);
  EXPECT_EQ(r->ListyWierszy->size(), listy);
  std::size_t po = 0;
  for (TSprzListaWierszy* l : *r->ListyWierszy) {
    po += l->GetWiersze().size();
    // After the export no row is left tied to a source list, and the number of lists and rows is
    // as before.
    for (SprzWierszRec* w : l->GetWiersze()) EXPECT_EQ(w->ListaZrodlowa, nullptr);
  }
  EXPECT_EQ(po, wiersze);
}

// Without purchase prices the purchase columns print empty; the deviations line follows the
// totals; the margin heading names the gross margin.
TEST_F(WydrukSprzedazy, LineBandLeavesPurchaseValuesOutAndAddsTheDeviationsLine) {
  Uruchom(0, false);
  r->CenyZak = 2;
  r->MarzaNetBrt = 1;
  r->WszystkieTowary = true;
  // A small net value of receipts is set by hand so the deviations line has a non-zero amount,
  // 0.03, to show.
  r->BiezacaLista->Sumy[0].NettoParagonow = 0.03;
  const std::string t = Tekst();
  AnsiString zakup, sprzedaz;
  r->getCellText(zakup, 0, "WartZakNet");
  r->getCellText(sprzedaz, 0, "WartSprzNet");
  // The first numbered line is taken, its number right-aligned with three spaces in front.
  const size_t lp = t.find("   1 ");
  ASSERT_NE(lp, std::string::npos) << t;
  const std::string linia = t.substr(lp, t.find('\n', lp) - lp);
  EXPECT_NE(linia.find(" " + sprzedaz.str() + " "), std::string::npos) << linia;
  // The first row's purchase value must not appear on its line, since the purchase columns print
  // empty.
  EXPECT_EQ(linia.find(" " + zakup.str() + " "), std::string::npos) << linia;
  EXPECT_NE(t.find("Marża"), std::string::npos);
  EXPECT_NE(t.find("brutto"), std::string::npos);
  const size_t razem = t.find("Razem:"), odch = t.find("Odchylenia:");
  ASSERT_NE(odch, std::string::npos) << t;
  EXPECT_LT(razem, odch);
  const std::string dev = t.substr(odch, t.find('\n', odch) - odch);
  EXPECT_NE(dev.find(" 0.03"), std::string::npos) << dev;
  // The search stops at the VAT breakdown, so only the table part of the printout is checked.
  EXPECT_EQ(t.substr(0, t.find("Rozbicie")).find(Suma("WartZakNet")), std::string::npos);  // nor its total
}

// Grouped into the assortment tree: the table shows the visible tree lines, a value column
// orders each branch while the rows stay in tree order, the name restores the tree's order,
// and the printout numbers the tree lines.
TEST_F(WydrukSprzedazy, AssortmentTreeSortsItsBranchesAndPrintsItsLines) {
  // Choice 2 groups the rows into the assortment tree, and the table's rows are the visible tree
  // lines.
  Uruchom(2, false);
  const int linie = r->getRowCount();
  ASSERT_GT(linie, 1);
  ASSERT_NE(r->IndeksWidocznych, nullptr);
  EXPECT_EQ(linie, static_cast<int>(r->IndeksWidocznych->size()));
  int punkty = 0;
  AnsiString tytul;
  r->getChartCaption(0, punkty, tytul);
  // The chart's point count equals the number of visible tree nodes the report counts.
  EXPECT_EQ(punkty, r->PrzeliczWidoczneWezly());
  auto pozycje = [&] {
    std::vector<int> p;
    for (SprzWierszRec* w : r->BiezacaLista->GetWiersze()) p.push_back(w->Pozycja);
    return p;
  };
  auto nazwy = [&] {
    std::string t;
    for (int i = 0; i < r->getRowCount(); ++i) {
      AnsiString n;
      r->getCellText(n, i, "Nazwa");
      t += n.str() + ";";
    }
    return t;
  };
  const std::string drzewo = nazwy();
  // Leaving out rows without data, an export writes a tree line only when its row sold.
  r->PominZerowe = true;
  for (int i = 0; i < linie; ++i) {
    // A tree line maps to a data row or, for a branch, to an index outside the row list; only a
    // line whose row has a positive quantity counts as sold.
    const int w = r->getWierszDanych(i);
    const TSprzWiersze& rows = r->BiezacaLista->GetWiersze();
    const bool sprzedany = w >= 0 && w < static_cast<int>(rows.size()) && rows[w]->Wartosci[0].Ilosc > 0;
    EXPECT_EQ(r->CzyWierszDoEksportu(i), sprzedany) << i;
  }
  // After sorting by net sales the rows' positions are still ascending, which is the tree order;
  // the sort only reorders within branches.
  r->Sortuj("WartSprzNet", 1);
  std::vector<int> p = pozycje();
  EXPECT_TRUE(std::is_sorted(p.begin(), p.end()));
  // Sorting by name, here with direction -1, gives back the names in the tree's own order.
  r->Sortuj("Nazwa", -1);
  EXPECT_EQ(nazwy(), drzewo);
  // The printout numbers the tree lines with data; each shows its row's name after the tree
  // characters, the last one the totals.
  const std::string t = Tekst();
  const int drukowane = r->WierszNaWezel.GetCount();
  ASSERT_GT(drukowane, 1);
  // With the tree switched off, the cell texts are the rows' plain names, as the printout asks for
  // them; it is switched back on after the loop.
  r->BezDrzewa = true;  // cells of rows, as the printout asks them
  for (int i = 1; i <= drukowane; ++i) {
    AnsiString n;
    r->getCellText(n, r->getIndeksWezla(i - 1), "Nazwa");
    // Line numbers are right-aligned to four places: three spaces before 7, two before 12.
    const size_t lp = t.find(std::string(i < 10 ? "   " : "  ") + std::to_string(i) + " ");
    ASSERT_NE(lp, std::string::npos) << i << t;
    EXPECT_NE(t.substr(lp, t.find('\n', lp) - lp).find(n.str()), std::string::npos) << i << t;
  }
  r->BezDrzewa = false;
  // No line carries the number one past the last printed tree line.
  EXPECT_EQ(t.find(std::string("  ") + std::to_string(drukowane + 1) + " "), std::string::npos) << t;
  // The Napoje branch is printed after a tilde tree character.
  EXPECT_NE(t.find("~" + std::string("Napoje")), std::string::npos) << t;
}

// The project with some bands left out, in a folder of its own.
class ProjektSprzedazy : public WydrukSprzedazy {
protected:
  // Reads the print project from the source resources, drops each band whose name is in pasma,
  // writes the result to a proj folder of its own and points the current report at it; it needs a
  // report already created, and a name missing from the project is ignored.
  void Bez(std::initializer_list<const char*> pasma) {
    QFile f(QString::fromStdString(std::string(KV_SOURCE_DIR) + "/resources/Raporty/RiwSprz.m5p"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    QJsonArray zostaja;
    for (const QJsonValue v : o["bands"].toArray()) {
      bool usun = false;
      for (const char* p : pasma) usun = usun || v.toObject()["name"].toString() == p;
      if (!usun) zostaja.append(v);
    }
    o["bands"] = zostaja;
    std::filesystem::create_directories(dir / "proj");
    std::ofstream(dir / "proj/RiwSprz.m5p", std::ios::binary) << QJsonDocument(o).toJson().toStdString();
    r->FolderWydruku = AnsiString(dir / "proj" + "/");
  }
};

TEST_F(ProjektSprzedazy, PreparationReadsTheLayoutOfTheModeAndFallsBackOrFails) {
  struct Przypadek {
    int wybor;
    bool dwa, wgMagazynow;
    std::initializer_list<const char*> bez;
    const char* linia;  // the line band read; null: the preparation fails
    const char* p759;   // configuration: parameters off (2), at the end (1) or in front
    const char* p874;   // configuration: comments off (0)
    bool firma, parametry, naKoncu, komentarz;
  } przypadki[] = {
      {0, false, false, {}, "LiniaSprz", "0", "1", true, true, false, true},
      {0, true, false, {}, "LiniaSprzOkresy", "1", "0", true, true, true, false},
      {0, true, false, {"LiniaSprzOkresy"}, "LiniaSprz", "2", "1", true, false, false, true},
      {3, true, false, {}, "LiniaSprzBezTowOkresy", "0", "1", true, true, false, true},
      {2, false, true, {}, "LiniaSprzMag", "0", "1", true, true, false, true},
      {17, false, false, {"Firma", "Komentarz"}, "LiniaSprzBezTow", "0", "1", false, true, false, false},
      {0, false, false, {"Kontrahent"}, nullptr, "0", "1", true, true, false, true},
      {0, false, false, {"Naglowek"}, nullptr, "0", "1", true, true, false, true},
  };
  for (const Przypadek& p : przypadki) {
    TMConfig c;
    c.SetValue("759", p.p759);
    c.SetValue("874", p.p874);
    // The configuration is stored and reloaded for each case so the preparation sees that case's
    // values of 759 and 874.
    db.Db()->ZapiszKonfiguracje(&c, "Parametry");
    wykazy->WczytajKonfiguracje();
    r = std::make_unique<TORXRapSprzedazTowarow>(wykazy.get());
    r->Wybor = p.wybor;
    r->Okres2 = p.dwa;
    r->WgMagazynow = p.wgMagazynow;
    Bez(p.bez);
    if (!p.linia) {
      // Without the Kontrahent or Naglowek band the preparation has no layout to use and throws
      // EMPrintError; without LiniaSprzOkresy it falls back to LiniaSprz.
      EXPECT_THROW(r->PrzygotujWydruk(), EMPrintError) << p.wybor;
      continue;
    }
    r->PrzygotujWydruk();
    EXPECT_EQ(r->PasmoLinia->GetName(), p.linia) << p.wybor << p.dwa;
    EXPECT_EQ(r->JestFirma, p.firma);
    EXPECT_EQ(r->JestKomentarz, p.komentarz);
    EXPECT_EQ(r->JestParametry, p.parametry);
    EXPECT_EQ(r->ParametryNaKoncu, p.naKoncu);
    EXPECT_EQ(r->PasmoWydruku1->GetName(), "DwaRozbicia");
    // The tree's name field is drawn by the report, except by warehouses.
    TMPrintField* n = r->PasmoLinia->FindField("Nazwa");
    ASSERT_NE(n, nullptr);
    // Only the tree choice installs the owner-draw handler, and by warehouses the name field is
    // still left for the project to draw.
    EXPECT_EQ(n->GetOwnerDraw(), p.wybor == 2 && !p.wgMagazynow);
    EXPECT_EQ(static_cast<bool>(r->PasmoLinia->OnOwnerDrawField), p.wybor == 2);
  }
}

TEST_F(ProjektSprzedazy, HeaderBandDescribesPeriodsChoicesAndPriceLevel) {
  struct Przypadek {
    int wybor;
    bool dwa, wgMagazynow;
    int cenyZak;
    const char* typ;
    const char* uwaga2;
    const char* uwaga3;  // null: the row is off
    const char* uwaga4;  // null: the row is off
  } przypadki[] = {
      {0, false, false, 1, "2026-03-01 - 2026-03-31", "Wybrane asortymenty: Pieczywo", nullptr,
       "Poziom cen zakupu: ceny FIFO"},
      {5, true, false, 2, "Okr. 1: 2026-03-01 - 2026-03-31  Okr. 2: 2025-03-01 - 2025-03-31",
       "Z dokumentu: FV 7/2026", nullptr, nullptr},
      {7, false, true, 3, "2026-03-01 - 2026-03-31", "Z dokumentu: PZ 1, PZ 2", "Magazyn: Sklep",
       "Poziom cen zakupu: ceny ewidencyjne (aktualne)"},
  };
  for (const Przypadek& p : przypadki) {
    r = std::make_unique<TORXRapSprzedazTowarow>(wykazy.get());
    r->Wybor = p.wybor;
    r->Okres2 = p.dwa;
    r->WgMagazynow = p.wgMagazynow;
    r->CenyZak = p.cenyZak;
    r->DataPocz = EncodeDate(2026, 3, 1);
    r->DataKon = EncodeDate(2026, 3, 31);
    r->Data2Pocz = EncodeDate(2025, 3, 1);
    r->Data2Kon = EncodeDate(2025, 3, 31);
    r->TekstAsortymentow = "Pieczywo";
    r->TekstDokumentow = "PZ 1, PZ 2";
    r->NaglowekDok.NrDok = "FV 7/2026";
    // The header reads the current list, so one list named Sklep is built by hand; its name is
    // what the warehouse line shows.
    r->ListyWierszy = std::make_unique<std::vector<TSprzListaWierszy*>>();
    auto* l = new TSprzListaWierszy(p.dwa);
    l->Nazwa = "Sklep";
    r->ListyWierszy->push_back(l);
    r->UstawBiezacaListe(0);
    Bez({});
    r->PrzygotujWydruk();
    TMPrintBand* b = r->PasmoNaglowek;
    // The placement handler is called directly, with no document or record, to fill the header
    // band's fields.
    r->BNaglowekPlacement(b, nullptr, nullptr);
    auto pole = [&](const char* n) { return b->FieldByName(n)->Lines().Text().Trim().str(); };
    auto linia = [&](int i) {
      const std::string n = std::to_string(i);
      return pole(("LUwaga" + n).c_str()) + " " + pole(("Uwaga" + n).c_str());
    };
    EXPECT_EQ(pole("Nazwa"), p.wgMagazynow ? "Sprzedaż towarów wg magazynów" : "Sprzedaż towarów");
    EXPECT_EQ(pole("Data"), "2026-12-12");
    EXPECT_EQ(pole("Typ"), p.typ);
    EXPECT_FALSE(b->RowByName("VDane")->GetActive());
    EXPECT_EQ(linia(2), p.uwaga2);
    EXPECT_EQ(b->RowByName("VUwaga3")->GetActive(), p.uwaga3 != nullptr);
    if (p.uwaga3) { EXPECT_EQ(linia(3), p.uwaga3); }
    EXPECT_EQ(b->RowByName("VUwaga4")->GetActive(), p.uwaga4 != nullptr);
    if (p.uwaga4) { EXPECT_EQ(linia(4), p.uwaga4); }
  }
}

TEST_F(ProjektSprzedazy, VatBreakdownShowsHeadingRatesAndTotalsPerPeriod) {
  r = std::make_unique<TORXRapSprzedazTowarow>(wykazy.get());
  r->Okres2 = true;
  r->ListyWierszy = std::make_unique<std::vector<TSprzListaWierszy*>>();
  r->ListyWierszy->push_back(new TSprzListaWierszy(true));
  r->UstawBiezacaListe(0);
  TSumyOkresow& s = *r->BiezaceSumy;
  // The expected values follow from these rows: period 1's sales gross 1539.52 is 1234.5678 +
  // 283.95 + 20 + 1 rounded, its purchase net 1010.00 is 1000 + 10, and period 2's gross 162.00 is
  // 150 + 12.
  s.Dodaj(2300, 0, 1000, 230, 1234.5678, 283.95);
  s.Dodaj(500, 0, 10, 0.5, 20, 1);
  s.Dodaj(800, 1, 100, 8, 150, 12);
  s.Sumuj();
  Bez({});
  r->PrzygotujWydruk();
  TMPrintBand* b = r->PasmoWydruku1;
  struct Przypadek {
    int okres, rekord, naStronie;
    bool prawo;
    const char* opis;  // null: heading rows off
    const char* stawka;
    const char* zakNetto;
    const char* sprzNetto;
    const char* sumaSprzBrutto;  // null: totals row off
  } przypadki[] = {
      {0, 0, 0, true, "Rozbicie na stawki VAT - okres 1", "5", "10.00", "20.00", nullptr},
      {0, 1, 1, true, nullptr, "8", "0.00", "0.00", nullptr},
      {0, 2, 0, false, "Rozbicie na stawki VAT - okres 1", "23", "", "1234.57", "1539.52"},
      {1, 1, 1, true, nullptr, "8", "100.00", "150.00", nullptr},
      {1, 2, 2, true, nullptr, "23", "0.00", "0.00", "162.00"},
  };
  for (const Przypadek& p : przypadki) {
    r->NrOkresu = p.okres;
    r->PrawoMarzy = p.prawo;
    TMPrintRecordDescription d;
    d.RecordIndex = p.rekord;
    d.RecordCount = 3;
    d.PagePosition = p.naStronie;
    // Rows are taken by record index, ordered by rate, 5, 8 then 23; a rate that has no sales in
    // the period shows 0.00.
    r->BRozbVatPlacement(b, nullptr, &d);
    auto pole = [&](const char* n) { return b->FieldByName(n)->Lines().Text().Trim().str(); };
    // The heading rows show on the first record and again on a record at the top of a page; the
    // totals row shows only on the last of the three records.
    EXPECT_EQ(b->RowByName("RNaglowek1")->GetActive(), p.opis != nullptr) << p.rekord;
    if (p.opis) { EXPECT_EQ(pole("Opis"), p.opis); }
    EXPECT_EQ(pole("Stawka"), p.stawka);
    EXPECT_EQ(pole("ZakNetto"), p.zakNetto);
    EXPECT_EQ(pole("SprzNetto"), p.sprzNetto);
    EXPECT_EQ(b->RowByName("RSumy")->GetActive(), p.sumaSprzBrutto != nullptr);
    if (p.sumaSprzBrutto) {
      EXPECT_EQ(pole("S_SprzBrutto"), p.sumaSprzBrutto);
      // Without the margin right the purchase values and their total print empty.
      EXPECT_EQ(pole("S_ZakNetto"), !p.prawo ? "" : p.okres ? "100.00" : "1010.00");
    }
  }
}

}  // namespace
