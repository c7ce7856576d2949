// The report base's exports on a small fixed report: the text file against a golden file, the
// workbook read back with openpyxl, the office export without a spreadsheet program, the
// parameter file, split-level titles, tree-line characters, sheet names and scheduled runs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/brk/MConfig.h"
#include "platform/office/KonfigXls.h"
#include "platform/print/MPrintDocument.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXMail.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "reports/base/EksportWspolne.h"
#include "reports/base/PlikParametrowRaportu.h"
#include "reports/base/RejestrNazwArkuszy.h"
#include "tests/reports/base/RaportEksportu.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/MalyDysk.h"
#include "tests/support/KontoSmtp.h"
#include "tests/support/ServerEnv.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"
#include "tests/support/XlsxDump.h"

namespace fs = std::filesystem;

namespace {

// A plain substring test, used to find expected fragments in dumps, files and messages.
bool Zawiera(const std::string& t, const std::string& f) { return t.find(f) != std::string::npos; }

// Each test gets a fresh temporary folder with the registry folders redirected into it, an SQLite
// database, a lists module on that database, and a RaportEksportu holding two sets whose titles
// differ only in case.
class Eksport : public ::testing::Test {
protected:
  void SetUp() override {
    // Registry values that a test writes, such as the saved workbook settings, land in that test's
    // own temporary folder.
    env.Set("KV_REG_HKCU_DIR", dir / "hkcu");
    env.Set("KV_REG_HKLM_DIR", dir / "hklm");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, db.Db(), nullptr);
    raport = std::make_unique<RaportEksportu>(wykazy.get());
    raport->TytulWydruku = "Obroty magazynowe";
    raport->NazwaRaportu = "ObrotyMag";
    // The spaces around the period are trimmed on export, as the workbook's C5 and the mailed
    // description show.
    raport->DodajParametrRaportu("Okres", " 2025-01-01 - 2025-01-31 ");
    raport->DodajParametrRaportu("Magazyn", "Główny");
    // Cells follow Kolumny's order: Nazwa, Kod, Ilosc, Cena, Data. They cover a leading zero kept
    // as text ("00123") and one read as a number ("007" gives 7), a serial date, dotted and
    // non-numeric dates, and a second title, "sklep 1", that clashes with "Sklep 1" regardless of
    // case.
    raport->Zestawy = {
        {"Sklep 1",
         "Sklep w Łodzi",
         {{"Chleb", "00123", "007", "2.50", "45658"}, {"Masło", "M1", "3", "12.5", "31.12.2024"}},
         {{"Razem", "", "10", "15.00", ""}}},
        {"sklep 1", "", {{"Mleko", "X", "1", "3.10", "abc"}}, {{"Razem", "", "1", "3.10", ""}}},
    };
  }

  kvtest::TempDir dir;
  kvtest::EnvGuard env;
  kvtest::TestDatabase db{kvtest::Engine::SQLite};
  std::unique_ptr<TDmORXWDWykazy> wykazy;
  std::unique_ptr<RaportEksportu> raport;
};

TEST_F(Eksport, TextFileMatchesGoldenFile) {
  // The written file is compared byte for byte with the golden file.
  raport->NazwaPlikuEksportu = AnsiString(dir / "raport.txt");
  raport->EksportKomplet = true;
  raport->EksportTxtDoPliku(nullptr);
  // The busy flag has to be down again once the export returns.
  EXPECT_FALSE(raport->EksportTxtTrwa);
  EXPECT_EQ(kvtest::ReadAll(dir / "raport.txt"), kvtest::ReadAll(KV_SOURCE_DIR "/tests/reports/base/golden/eksport.txt"));
}

TEST_F(Eksport, TextFileOfAnUnwritablePathRaisesNamingItAndLeavesNoFlag) {
  raport->NazwaPlikuEksportu = "/nonexistent-folder/raport.txt";
  try {
    raport->EksportTxtDoPliku(nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const EInOutError& e) {
    // The message names the path and adds the system's reason in Polish.
    EXPECT_EQ(e.Message, AnsiString("Błąd utworzenia pliku: /nonexistent-folder/raport.txt (Brak pliku lub katalogu)"));
  }
  // The flag is down after a failure as well.
  EXPECT_FALSE(raport->EksportTxtTrwa);
}

TEST_F(Eksport, WorkbookFileHoldsParametersSetsAndTypedCells) {
  raport->EksportKomplet = true;
  raport->XlsHarmonogram = true;
  // A third set whose title is longer than 31 characters, the limit for a workbook sheet name,
  // checks how such a title is cut.
  raport->Zestawy.push_back({"Zestaw o bardzo długiej nazwie, ponad 31 znaków", "", {}, {}});
  // The name is given with .xls; the export writes .xlsx and updates PlikXlsDoEmail to that name,
  // as the next line checks.
  raport->PlikXlsDoEmail = AnsiString(dir / "raport.xls");
  raport->EksportXlsDoPliku(nullptr);
  EXPECT_EQ(raport->PlikXlsDoEmail.str(), dir / "raport.xlsx");
  std::string d = kvtest::XlsxDump(raport->PlikXlsDoEmail.str());
  // Each fragment is a line of XlsxDump: the cell, its type (s for text, n for number), its value
  // and its style. A set's sheet starts at column B. The title is merged across B2:F2, the
  // description is at B4, the column titles are at B5 and the rows start at B6, with the totals
  // after them. The parameter sheet is the active one.
  const char* oczekiwane[] = {
      "SHEET Parametry\n",
      "B2\ts\tObroty magazynowe\tbold\n",
      "B5\ts\tOkres\nC5\ts\t2025-01-01 - 2025-01-31\n",
      "SHEET Sklep 1\n",
      "MERGED B2:F2\n",
      "B4\ts\tSklep w Łodzi\tbold\n",
      "B5\ts\tTowar\tbold\n",
      "B6\ts\tChleb\tbg=0099CC\n",
      "C6\ts\t00123\n",
      "D6\tn\t7\n",
      "E6\tn\t2.5\n",
      "F6\ts\t2025-01-01\n",
      "F7\ts\t31.12.2024\n",
      "B8\ts\tRazem\nD8\tn\t10\nE8\tn\t15\n",
      "SHEET sklep 2\n",  // "sklep 1" is taken regardless of case
      "SHEET Zestaw o bardzo długiej nazwie,\n",  // the first 31 characters
      "ACTIVE Parametry",
  };
  // Fragments may appear anywhere in the dump, so neither their order nor the other cells are
  // checked.
  for (const char* o : oczekiwane) EXPECT_TRUE(Zawiera(d, o)) << o << "\n" << d;
}

TEST_F(Eksport, DrivenWorkbookSavedForMailHasOneSheetPerSet) {
  raport->EksportKomplet = true;
  raport->XlsDoEmail = true;
  TORXKonfigXls k;
  k.KatalogZapisu = AnsiString(dir / "xls");
  // The settings are saved and then read back through the report, so the save folder comes from
  // the stored configuration inside the redirected registry.
  k.ZapiszKonfiguracjeEksportu();
  raport->GetKonfigXls()->OdczytajKonfiguracjeEksportu();
  raport->EksportXlsOle(nullptr);
  // The file name starts with the folder and the print title, followed by "_".
  ASSERT_TRUE(raport->PlikXlsDoEmail.str().starts_with(dir / "xls/Obroty magazynowe_")) << raport->PlikXlsDoEmail.str();
  std::string d = kvtest::XlsxDump(raport->PlikXlsDoEmail.str());
  // Here a sheet starts at B1 with the set's description. The second set's description is empty,
  // so its B1 holds the title "sklep 1".
  const char* oczekiwane[] = {"SHEET Sklep 1\nB1\ts\tSklep w Łodzi\tbold\n", "B2\ts\tTowar\tbold\n", "D3\tn\t7\n",
                              "B5\ts\tRazem\n", "SHEET sklep 2\nB1\ts\tsklep 1\tbold\n"};
  for (const char* o : oczekiwane) EXPECT_TRUE(Zawiera(d, o)) << o << "\n" << d;
}

// A workbook saved to be opened, on a machine with no program to open it: the user is told
// where the file is.
TEST_F(Eksport, WorkbookWithNoOpenerTellsWhereItIs) {
  // With PATH pointing at an empty folder, no program can be found to open the workbook.
  env.Set("PATH", dir / "empty");
  // TMPDIR is redirected so the workbook written for opening can be found beneath it.
  env.Set("TMPDIR", dir / "tmp");
  fs::create_directories(dir / "tmp");
  vcl::ScriptedDialogs dialogi;
  dialogi.Install();
  raport->EksportKomplet = true;
  raport->EksportXlsOle(nullptr);
  std::string plik;
  // The last .xlsx met in the walk is taken; only one is expected.
  for (const auto& e : fs::recursive_directory_iterator(dir / "tmp"))
    if (e.path().extension() == ".xlsx") plik = e.path().string();
  ASSERT_FALSE(plik.empty());
  // There must be exactly one message box: it says that no program was found, and it gives the
  // file's full path.
  ASSERT_EQ(dialogi.Boxes.size(), 1u);
  EXPECT_NE(dialogi.Boxes[0].Text.str().find("Nie znaleziono programu"), std::string::npos) << dialogi.Boxes[0].Text;
  EXPECT_NE(dialogi.Boxes[0].Text.str().find(plik), std::string::npos) << dialogi.Boxes[0].Text;
  EXPECT_EQ(dialogi.Boxes[0].Caption.str(), "Informacja");
}

// The table file: per set its title, the column titles and the rows, fields apart by tabs,
// decimal points of number columns turned into commas; no totals.
TEST_F(Eksport, TableFileHoldsEverySetWithItsRows) {
  const std::string plik = dir / "tabela.txt";
  ASSERT_TRUE(raport->ZapiszTabeleDoPliku(AnsiString(plik)));
  // Cena's "2.50" becomes "2,50", while Data's "31.12.2024" keeps its dots and Kod keeps "00123".
  // Lines end with CRLF, and the total rows are absent.
  EXPECT_EQ(kvtest::ReadAll(plik),
            "Sklep 1\r\nTowar\tKod\tIlość\tCena\tData\r\nChleb\t00123\t007\t2,50\t45658\r\n"
            "Masło\tM1\t3\t12,5\t31.12.2024\r\nsklep 1\r\nTowar\tKod\tIlość\tCena\tData\r\n"
            "Mleko\tX\t1\t3,10\tabc\r\n");
  // A folder that does not exist makes the save throw rather than return false.
  EXPECT_THROW(raport->ZapiszTabeleDoPliku(AnsiString(dir / "brak/tabela.txt")), Exception);
}

TEST_F(Eksport, OfficeExportWithoutProgramAsksAndStopsWhenCancelled) {
  env.Set("PATH", dir / "empty");
  env.Set("TMPDIR", dir.Path());
  vcl::ScriptedDialogs dialogi;
  dialogi.Install();
  // The file dialog is answered with Cancel; exactly one such request is counted below.
  dialogi.CancelFile();
  raport->EksportOO("ignored.txt", true);
  ASSERT_EQ(dialogi.Boxes.size(), 1u);
  EXPECT_EQ(dialogi.Boxes[0].Text.str(), "Nie znaleziono arkusza kalkulacyjnego OpenOffice!");
  EXPECT_EQ(dialogi.Boxes[0].Caption.str(), "Błąd!!!");
  EXPECT_EQ(dialogi.FileRequests.size(), 1u);
  EXPECT_FALSE(raport->EksportOOTrwa);
  // After cancelling, no raport_ORX_ file is left in TMPDIR.
  for (auto& e : fs::directory_iterator(dir.Path())) EXPECT_FALSE(e.path().filename().string().starts_with("raport_ORX_"));
}

TEST_F(Eksport, OfficeExportWritesTheTextFileAndStartsTheFoundProgram) {
  fs::create_directories(dir / "bin");
  // A script named soffice that exits at once is the only program on PATH, so the export finds it
  // and starts it without opening anything.
  std::ofstream(dir / "bin/soffice") << "#!/bin/sh\nexit 0\n";
  // Without the execute bit, a PATH search would pass over the script.
  chmod((dir / "bin/soffice").c_str(), 0755);
  env.Set("PATH", dir / "bin");
  env.Set("TMPDIR", dir.Path());
  vcl::ScriptedDialogs dialogi;
  dialogi.Install();
  raport->EksportOO("ignored.txt", false);
  EXPECT_TRUE(dialogi.Boxes.empty());
  int pliki = 0;
  for (auto& e : fs::directory_iterator(dir.Path()))
    if (e.path().filename().string().starts_with("raport_ORX_")) {
      ++pliki;
      EXPECT_EQ(e.path().extension(), ".txt");
      EXPECT_TRUE(Zawiera(kvtest::ReadAll(e.path()), "Obroty magazynowe\r\n"));
    }
  // Exactly one raport_ORX_ text file is written, and it contains the print title followed by
  // CRLF.
  EXPECT_EQ(pliki, 1);
}

// A value goes to the first parameter of its name, compared as the configuration compares
// names (an existing one, or one given twice in the file); a value before any name is skipped.
TEST(PlikParametrow, AValueGoesToTheFirstParameterOfItsName) {
  // "sierota" comes before any ParamName, so it is dropped.
  TStringList linie;
  linie.SetText("RapName:Obroty\r\nParamValue:sierota\r\nParamName:Magazyny\r\nParamValue:1\r\n"
                "ParamName:ŁÓDŹ\r\nParamValue:2\r\nParamName:magazyny\r\nParamValue:3\r\n"
                "ParamName:Nowy\r\nParamValue:4\r\n");
  TMConfig konf;
  // The existing lower-case "łódź" has to match "ŁÓDŹ" from the file, so names are compared
  // without case, including non-ASCII letters.
  konf.SetValue("łódź", "0");
  ASSERT_TRUE(plikparam::Wczytaj(linie, &konf, "Obroty"));
  // Each ParamName adds an entry even when the name already exists, while the value goes to the
  // first entry of that name. The existing entry plus the four names read make five; the repeated
  // ones, at indexes 2 and 3, keep empty values.
  ASSERT_EQ(konf.GetCount(), 5);
  EXPECT_EQ(konf.GetParam(0)->GetValue().str(), "2");  // "ŁÓDŹ" is the existing "łódź"
  EXPECT_EQ(konf.GetParam(1)->GetValue().str(), "3");  // "Magazyny", set again by "magazyny"
  EXPECT_EQ(konf.GetParam(2)->GetValue().str(), "");   // the second "ŁÓDŹ"
  EXPECT_EQ(konf.GetParam(3)->GetValue().str(), "");   // the second "Magazyny"
  EXPECT_EQ(konf.GetParam(4)->GetName().str(), "Nowy");
  EXPECT_EQ(konf.GetParam(4)->GetValue().str(), "4");
}

TEST_F(Eksport, ParameterFileRoundTripsAndRefusesAnotherReport) {
  TMConfig konf;
  konf.SetValue("Magazyny", "1,2,3");
  konf.SetValue("Puste", "");
  vcl::ScriptedDialogs dialogi;
  dialogi.Install();
  dialogi.AnswerFile(AnsiString(dir / "param"));
  bool wypelniono = false;
  // The callback is run during the export. The chosen name gets .txt appended, as the read-back
  // path shows.
  ASSERT_TRUE(TOrxRapBase::ExportParametrow(&konf, "Obroty magazynowe", [&] { wypelniono = true; }, nullptr));
  EXPECT_TRUE(wypelniono);
  // The file holds the RapName line, then a name line and a value line for each parameter, all
  // ending in CRLF; an empty value still gets its line.
  EXPECT_EQ(kvtest::ReadAll(dir / "param.txt"),
            "RapName:Obroty magazynowe\r\nParamName:Magazyny\r\nParamValue:1,2,3\r\nParamName:Puste\r\nParamValue:\r\n");

  dialogi.AnswerFile(AnsiString(dir / "param.txt"));
  TMConfig wczytana;
  // "Obroty" is found inside "RapName:Obroty magazynowe", so a part of the window's name is
  // accepted.
  ASSERT_TRUE(TOrxRapBase::ImportParametrow(&wczytana, "Obroty"));  // the name is looked for in the line
  ASSERT_EQ(wczytana.GetCount(), 2);
  EXPECT_EQ(wczytana.GetParam(0)->GetName().str(), "Magazyny");
  EXPECT_EQ(wczytana.GetParam(0)->GetValue().str(), "1,2,3");
  EXPECT_EQ(wczytana.GetParam(1)->GetName().str(), "Puste");

  dialogi.AnswerFile(AnsiString(dir / "param.txt"));
  TMConfig inna;
  // A name not found in the RapName line is refused with a message box, and nothing is read in.
  EXPECT_FALSE(TOrxRapBase::ImportParametrow(&inna, "Sprzedaż"));
  EXPECT_EQ(inna.GetCount(), 0);
  ASSERT_FALSE(dialogi.Boxes.empty());
  EXPECT_TRUE(Zawiera(dialogi.Boxes.back().Text.str(), "nie jest zgodny z oknem raportu"));

  TMConfig pusta;  // nothing to write: no file, still true
  dialogi.AnswerFile(AnsiString(dir / "pusty"));
  EXPECT_TRUE(TOrxRapBase::ExportParametrow(&pusta, "Obroty", nullptr, nullptr));
  EXPECT_FALSE(fs::exists(dir / "pusty.txt"));
}

TEST(EksportTeksty, PartTitlesTreeLinesAndPoints) {
  struct {
    const char *t0, *t1, *t2, *tytul;
  } tytuly[] = {{"Sklep", "", "Magazyn", "Sklep - Magazyn"},
                {"", "Sklep", "Magazyn", "Sklep - Magazyn"},
                {"Sklep", " ", "Magazyn", "Sklep  - Magazyn"},
                {"", "", "", ""}};
  // In these cases the first two parts run together and the third follows after " - ". A blank
  // second part therefore leaves its space ("Sklep  - Magazyn"), and all-empty parts give an empty
  // title.
  for (auto& t : tytuly) EXPECT_EQ(eksport::TytulCzesci(t.t0, t.t1, t.t2).str(), t.tytul);
  struct {
    const char *kod, *znaki;
  } linie[] = {{"24", "-"}, {"301", "| ~"}, {"1", "~"}, {"0", " "}, {"3315", "||+"}, {"", ""}};
  // An empty code gives an empty string of characters.
  for (auto& l : linie) EXPECT_EQ(TOrxRapBase::getZnakiLiniiDrzewa(l.kod).str(), l.znaki) << l.kod;
  // Every dot becomes a comma without any check that the text is a number: "1.234.5" gives
  // "1,234,5", and text without dots is left as it is.
  EXPECT_EQ(TOrxRapBase::KropkaNaPrzecinek("1.234.5").str(), "1,234,5");
  EXPECT_EQ(TOrxRapBase::KropkaNaPrzecinek("abc").str(), "abc");
}

TEST(EksportTeksty, SheetNamesStayUniqueWithin31Characters) {
  TStringList uzyte;
  uzyte.Add("Sprzedaz");
  uzyte.Add("Sprzeda1");
  struct {
    const char *nazwa, *wynik;
  } przypadki[] = {
      {"Sprzedaz", "Sprzeda2"},
      {"sprzedaz", "sprzeda2"},
      {"Nowy", "Nowy"},
      {"1234567890123456789012345678901234567890", "1234567890123456789012345678901"},
  };
  // A taken name, compared regardless of case, is cut and given the next free digit: "Sprzedaz"
  // and "Sprzeda1" are taken, so the result is "Sprzeda2". A free name stays as it is, and a
  // 40-character name is cut to 31.
  for (auto& p : przypadki) {
    AnsiString n = p.nazwa;
    EXPECT_TRUE(TOrxRapBase::UnikalnaNazwaArkusza(n, &uzyte));
    EXPECT_EQ(n.str(), p.wynik);
  }
  // The registry keys names by number. Names that clash after cleaning get "_" and their number
  // appended.
  RejestrNazwArkuszy r;
  r.Dodaj(7, "Sklep: [Łódź]/1");
  r.Dodaj(9, "Sklep: [Łódź]/1");
  r.Dodaj(12, "1234567890123456789012345678901");
  r.Dodaj(13, "1234567890123456789012345678901");
  r.Dodaj(20, "Jeden");
  r.UstalNazwy();
  // The characters ':', '[', ']' and '/' are dropped, and "_7" is added because 9 has the same
  // name.
  EXPECT_EQ(r.GetNazwaArkusza(7).str(), "Sklep Łódź1_7");
  EXPECT_EQ(r.GetNazwaArkusza(9).str(), "Sklep Łódź1_9");
  // The suffix "_12" takes 3 characters, so the name is cut to 28 to stay within 31.
  EXPECT_EQ(r.GetNazwaArkusza(12).str(), "1234567890123456789012345678_12");
  EXPECT_EQ(r.GetNazwaArkusza(20).str(), "Jeden");
  // GetNazwa returns the name as it was given, and an unknown number gives an empty sheet name.
  EXPECT_EQ(r.GetNazwa(7).str(), "Sklep: [Łódź]/1");
  EXPECT_TRUE(r.GetNazwaArkusza(99).IsEmpty());
}

// A report whose printout notes whether the printer module was flagged as exporting.
class RaportFlagiEksportu : public RaportEksportu {
public:
  using RaportEksportu::RaportEksportu;
  // Records whether the printer module's Eksport flag is up while the printout is being built,
  // then adds a single version band to the document.
  void BudujWydruk(TMPrintDocument* doc, TFmORXProgress*) override {
    FlagaWTrakcie = GetDmWykazyBiezace()->GetDmDrukarka()->Eksport;
    UstawPasmoWersji();
    int a = 0, b = 0;
    doc->AddRecordsInOneColumnEx(1, PasmoWersja, 0, TMPageBeginEvent(), 0, "", a, b, true, 0);
  }
  bool FlagaWTrakcie = false;
};

// The PDF mailed from the window: written while the printer module's export flag is up, the flag
// down after it, the message's text the report's description.
TEST_F(Eksport, PdfMailIsWrittenUnderThePrintersExportFlag) {
  // The test's SMTP account is stored in the database so that sending can succeed.
  ASSERT_TRUE(kvtest::ZapiszKontoSmtp(db.Db()));
  fs::create_directories(dir / "pdf");
  wykazy->GetDmDrukarka()->KatalogPdf = AnsiString(dir / "pdf/");
  RaportFlagiEksportu r(wykazy.get());
  r.NazwaRaportu = "FlagaPdf";
  r.TytulWydruku = "Flaga eksportu";
  r.DodajParametrRaportu("Magazyn", "Zaplecze");
  vcl::ScriptedDialogs okna;
  okna.Install();
  okna.AnswerMail("biuro@example.com");
  // After sending, the flag was up while building and is down again, and DrukujTabele and
  // PdfDoEmail are both cleared.
  r.WyslijPdfEmail();
  EXPECT_TRUE(r.FlagaWTrakcie);
  EXPECT_FALSE(wykazy->GetDmDrukarka()->Eksport);
  EXPECT_FALSE(r.DrukujTabele);
  EXPECT_FALSE(r.PdfDoEmail);
  ASSERT_EQ(okna.MailRequests.size(), 1u);
  EXPECT_EQ(okna.MailRequests[0].Subject.str(), "Flaga eksportu");
  EXPECT_TRUE(Zawiera(okna.MailRequests[0].Body.str(), "Magazyn Zaplecze")) << okna.MailRequests[0].Body.str();
  ASSERT_EQ(okna.MailRequests[0].Attachments.size(), 1u);
}

// ---- scheduled runs

class Harmonogram : public Eksport {
protected:
  // Sets the scheduled export's folder, kind and file name, then hands the configuration to the
  // report with a logger that keeps every (level, text) line in log. In the tests below, kind 0
  // writes a PDF, kind 1 a workbook and kind 2 a text file.
  void Konfiguruj(const std::string& katalog, int rodzaj) {
    konf.SetValue("HarmonogramKatalogEksportu", katalog);
    konf.SetValue("HarmonogramRodzajEksportu", AnsiString(rodzaj));
    konf.SetValue("HarmonogramNazwaPlikuEksportu", "obroty.pdf");
    raport->UstawHarmonogram(&konf, [this](int poziom, const AnsiString& t) { log.push_back({poziom, t.str()}); },
                             nullptr);
  }
  // Names of the files in out, in the order the directory lists them.
  std::vector<std::string> Pliki() {
    std::vector<std::string> p;
    for (auto& e : fs::directory_iterator(dir / "out")) p.push_back(e.path().filename().string());
    return p;
  }
  TMConfig konf;
  std::vector<std::pair<int, std::string>> log;
};

TEST_F(Harmonogram, TextRunWritesTheFileAndMailsIt) {
  ASSERT_TRUE(kvtest::ZapiszKontoSmtp(db.Db()));
  const auto smtp = kvtest::ReadServerEnv("smtp");
  fs::create_directories(dir / "out");
  Konfiguruj(dir / "out", 2);
  konf.SetValue("HarmonogramWysylajEmail", "1");
  konf.SetValue("HarmonogramAdresEmail", "biuro@example.com");
  ASSERT_TRUE(raport->PrzygotujRaport());
  auto pliki = Pliki();
  ASSERT_EQ(pliki.size(), 1u);
  // The configured "obroty.pdf" yields "obroty_" plus more and ".txt": the extension follows the
  // kind, not the configured name.
  EXPECT_TRUE(pliki[0].starts_with("obroty_") && pliki[0].ends_with(".txt")) << pliki[0];
  bool wyslany = false;
  // The sent mail is found in the loopback server's mail folder by its attachment's file name.
  for (auto& e : fs::recursive_directory_iterator(smtp["MAILDIR"]))
    if (e.is_regular_file() && Zawiera(kvtest::ReadAll(e.path()), "filename=\"" + pliki[0] + "\"")) wyslany = true;
  EXPECT_TRUE(wyslany);
}

// With the dynamic layout the PDF is the table as the window shows it, and the message's text
// is the report's description (its parameters), not the comment.
TEST_F(Harmonogram, DynamicPdfRunWritesTheTableAndMailsTheDescription) {
  ASSERT_TRUE(kvtest::ZapiszKontoSmtp(db.Db()));
  const auto smtp = kvtest::ReadServerEnv("smtp");
  fs::create_directories(dir / "out");
  Konfiguruj(dir / "out", 0);
  konf.SetValue("HarmonogramEksportDynamiczny", "1");
  konf.SetValue("HarmonogramNazwaPlikuEksportu", "dynamiczny");
  konf.SetValue("HarmonogramWysylajEmail", "1");
  konf.SetValue("HarmonogramAdresEmail", "zarzad@example.com");
  raport->UstawKomentarz("Komentarz tylko do wydruku");
  ASSERT_TRUE(raport->PrzygotujRaport());
  auto pliki = Pliki();
  ASSERT_EQ(pliki.size(), 1u);
  ASSERT_TRUE(pliki[0].starts_with("dynamiczny_") && pliki[0].ends_with(".pdf")) << pliki[0];
  // The PDF's text, read back with pdftotext, holds the column titles, rows and totals as the
  // window shows them.
  const std::string pdf = kvtest::CommandOutput("pdftotext -layout '" + dir / ("out/" + pliki[0]) + "' -");
  for (const char* t : {"Towar", "Ilość", "Chleb", "00123", "Masło", "12.5", "Razem"})
    EXPECT_TRUE(Zawiera(pdf, t)) << t << "\n" << pdf;
  EXPECT_FALSE(raport->DrukujTabele);
  std::string wiadomosc;
  for (auto& e : fs::recursive_directory_iterator(smtp["MAILDIR"]))
    if (e.is_regular_file()) {
      const std::string t = kvtest::ReadAll(e.path());
      if (Zawiera(t, "filename=\"" + pliki[0] + "\"")) wiadomosc = t;
    }
  ASSERT_FALSE(wiadomosc.empty());
  EXPECT_TRUE(Zawiera(wiadomosc, "zarzad@example.com"));
  // The parameter's value appears after its name with its spaces trimmed.
  EXPECT_TRUE(Zawiera(wiadomosc, "Okres 2025-01-01 - 2025-01-31")) << wiadomosc;
  EXPECT_FALSE(Zawiera(wiadomosc, "Komentarz tylko do wydruku"));
}

TEST_F(Harmonogram, WorkbookRunWritesXlsx) {
  fs::create_directories(dir / "out");
  // A trailing slash on the folder is accepted too.
  Konfiguruj(dir / "out/", 1);
  ASSERT_TRUE(raport->PrzygotujRaport());
  auto pliki = Pliki();
  ASSERT_EQ(pliki.size(), 1u);
  EXPECT_TRUE(pliki[0].ends_with(".xlsx")) << pliki[0];
  EXPECT_TRUE(Zawiera(kvtest::XlsxDump(dir / ("out/" + pliki[0])), "SHEET Sklep 1\n"));
}

TEST_F(Harmonogram, WrongSettingsEndTheRunWithASevereLine) {
  struct {
    std::string katalog;
    const char* rodzaj;
    const char* adres;
    const char* linia;
  } przypadki[] = {
      {"", "2", nullptr, "Nie ustawiono katalogu eksportu dla raportu: ObrotyMag"},
      {"/nonexistent-folder", "2", nullptr, "Nie znaleziono katalogu eksportu: /nonexistent-folder/"},
      {"OUT", "3", nullptr, "Nie ustawono parametru rodzaju eksportu"},
      {"OUT", "x", nullptr, "Nie ustawono parametru rodzaju eksportu"},
      {"OUT", "2", "", "Nie podano adresu Email dla raportu: ObrotyMag"},
  };
  fs::create_directories(dir / "out");
  for (auto& p : przypadki) {
    log.clear();
    // "OUT" means the existing out folder; any other folder is passed as it is given.
    Konfiguruj(p.katalog == "OUT" ? dir / "out" : p.katalog, 0);
    konf.SetValue("HarmonogramRodzajEksportu", p.rodzaj);
    konf.SetValue("HarmonogramWysylajEmail", p.adres ? "1" : "0");
    konf.SetValue("HarmonogramAdresEmail", p.adres ? p.adres : "");
    // An empty folder, a missing one (reported with a slash added), kind 3 or a non-number, and
    // mail requested with an empty address each fail before anything is written.
    EXPECT_FALSE(raport->PrzygotujRaport()) << p.linia;
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().first, ksllSevere);
    EXPECT_TRUE(Zawiera(log.back().second, p.linia)) << log.back().second;
    EXPECT_TRUE(Pliki().empty());
  }
}

TEST_F(Harmonogram, MissingMailAccountFailsTheRunWithTheReasonAndPdfIsWritten) {
  fs::create_directories(dir / "out");
  Konfiguruj(dir / "out", 2);
  konf.SetValue("HarmonogramWysylajEmail", "1");
  konf.SetValue("HarmonogramAdresEmail", "biuro@example.com");
  EXPECT_FALSE(raport->PrzygotujRaport());  // no account in KontoEmail: the file stays, the mail fails
  EXPECT_EQ(Pliki().size(), 1u);
  ASSERT_FALSE(log.empty());
  // The last line is exactly the missing-account reason.
  EXPECT_EQ(log.back(), std::make_pair(static_cast<int>(ksllSevere), std::string("Brak domyślnego konta e-mail")));

  log.clear();
  Konfiguruj(dir / "out", 0);
  konf.SetValue("HarmonogramWysylajEmail", "0");
  EXPECT_TRUE(raport->PrzygotujRaport());  // the print engine writes the report's PDF
  int pdf = 0;
  for (const auto& n : Pliki())
    if (n.size() > 4 && n.substr(n.size() - 4) == ".pdf") ++pdf;
  EXPECT_EQ(pdf, 1);
  EXPECT_FALSE(raport->DrukujTabele);
}

// The loopback server refuses a malformed recipient: the run fails with a severe line that
// says so, and the written file stays.
TEST_F(Harmonogram, ARefusedRecipientFailsTheRunWithTheServersRefusal) {
  ASSERT_TRUE(kvtest::ZapiszKontoSmtp(db.Db()));
  const auto smtp = kvtest::ReadServerEnv("smtp");
  fs::create_directories(dir / "out");
  Konfiguruj(dir / "out", 2);
  konf.SetValue("HarmonogramWysylajEmail", "1");
  // The doubled "@" makes the server refuse the recipient with 501.
  konf.SetValue("HarmonogramAdresEmail", "biuro@@example.com");
  EXPECT_FALSE(raport->PrzygotujRaport());
  EXPECT_EQ(Pliki().size(), 1u);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().first, ksllSevere);
  // The logged line names the server's host and quotes the server's reply.
  EXPECT_EQ(log.back().second, "Nie wysłano wiadomości przez " + smtp["HOST"] +
                                   ": Serwer odmówił przyjęcia adresata <biuro@@example.com> (501 5.1.3 Illegal address syntax)");
}

// Every file a scheduled run writes meets a really full disk: the run fails naming the file and
// the system's reason, leaves no file behind (nor a temporary one) and mails nothing.
TEST_F(Harmonogram, AFullDiskFailsEveryKindOfFileAndLeavesNothing) {
  fs::path dysk = kvtest::MalyDysk(64);
  // An empty path means no small disk could be made here, and the test ends without checking
  // anything.
  if (dysk.empty()) return;
  ASSERT_TRUE(kvtest::ZapiszKontoSmtp(db.Db()));
  const auto smtp = kvtest::ReadServerEnv("smtp");
  const fs::path out = dysk / "out";
  fs::create_directories(out);
  // The filler lies outside out, so every later write meets a full disk while out starts empty.
  kvtest::ZapelnijDysk(dysk / "zapelniacz");  // outside the export folder
  // The process id keeps the name distinct, so the mail search at the end matches only this run's
  // file.
  const std::string nazwa = "pelny" + std::to_string(::getpid());
  struct {
    int rodzaj;
    const char* poczatek;  // the message up to the file's name
  } przypadki[] = {
      {0, "Nie można zapisać pliku PDF "},
      {1, "Błąd zapisu pliku "},
      {2, "Błąd zapisu pliku: "},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    log.clear();
    Konfiguruj(out, p.rodzaj);
    konf.SetValue("HarmonogramNazwaPlikuEksportu", nazwa);
    konf.SetValue("HarmonogramWysylajEmail", "1");
    konf.SetValue("HarmonogramAdresEmail", "biuro@example.com");
    std::string blad;
    try {
      // Any run that returns counts as a failure here; the log is printed to show how it ended.
      bool wynik = raport->PrzygotujRaport();
      std::string linie;
      for (const auto& [poziom, tekst] : log) linie += std::to_string(poziom) + " " + tekst + "\n";
      ADD_FAILURE() << "the run ended without an error (" << wynik << "):\n" << linie;
    } catch (const Exception& e) {
      blad = e.Message.str();
    }
    // Each writer's message starts with its own wording, followed by the full path with the
    // configured name.
    EXPECT_TRUE(blad.starts_with(std::string(p.poczatek) + out.string() + "/" + nazwa)) << blad;
    // The system's reason, in Polish whichever writer met it.
    EXPECT_TRUE(blad.ends_with(": Brak wolnego miejsca na urządzeniu") ||
                blad.ends_with(" (Brak wolnego miejsca na urządzeniu)"))
        << blad;
    // Nothing is left in out, not even a temporary file.
    EXPECT_TRUE(kvtest::FileNames(out).empty()) << kvtest::FileNames(out).front();
  }
  // No stored mail may mention the file's name, so nothing was sent for any kind.
  for (auto& e : fs::recursive_directory_iterator(smtp["MAILDIR"]))
    if (e.is_regular_file()) { EXPECT_FALSE(Zawiera(kvtest::ReadAll(e.path()), nazwa)) << e.path(); }
}

TEST_F(Harmonogram, LoadFailureIsLoggedAndPassedOn) {
  fs::create_directories(dir / "out");
  Konfiguruj(dir / "out", 2);
  // WczytajDane now throws its connection message; the run logs it as a severe line and lets the
  // exception through.
  raport->BladWczytania = true;
  EXPECT_THROW(raport->PrzygotujRaport(), Exception);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().first, ksllSevere);
  EXPECT_TRUE(Zawiera(log.back().second, "Brak połączenia z serwerem")) << log.back().second;
}

}  // namespace
