// The spreadsheet writer read back with openpyxl, its sheet-name rules, and the search for the
// office spreadsheet program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/office/EksportXls.h"
#include "platform/office/KonfigXls.h"
#include "platform/office/ProgramOO.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/TempDir.h"
#include "tests/support/XlsxDump.h"

namespace {

// Reports whether fragment occurs anywhere in tekst.
bool Zawiera(const std::string& tekst, const std::string& fragment) { return tekst.find(fragment) != std::string::npos; }

TEST(EksportXls, WorkbookReadsBackWithTypesColoursAndMerges) {
  kvtest::TempDir dir;
  TDmORXEksportXls xls;
  xls.Utworz(1, 1);
  xls.NazwaArkusza(1, "Sprzedaż łódzka");
  xls.UstawWartoscKomorki(2, 2, "Tytuł", fkxTekst, true, false, "", false);
  // The arguments are first row, first column, last row, last column, each counted from 1. For
  // example, (2,2,2,6) spans row 2 from column B to F, so the dump shows B2:F2.
  xls.ScalIWysrodkujKomorki(2, 2, 2, 6, false, false);
  struct Przypadek {
    int kolumna;
    const char* tekst;
    TORXFormatKomorkiXls format;
    const char* oczekiwane;
  } przypadki[] = {
      {2, "007", fkxCalkowita, "B4\tn\t7"},       // a whole number loses its zeros
      {3, "12,5", fkxLiczba, "C4\tn\t12.5"},      // comma or point as separator
      {4, "3.25", fkxLiczba, "D4\tn\t3.25"},
      {5, "1 234,50", fkxLiczba, "E4\ts\t1 234,50"},  // not a number: stays text
      {6, "007", fkxTekst, "F4\ts\t007"},
      {7, "2024-01-31", fkxData, "G4\ts\t2024-01-31"},
      {8, "x12", fkxCalkowita, "H4\ts\tx12"},
  };
  // Every case goes to row 4. The column number becomes the letter in the expected text, for
  // example 2 becomes B4.
  for (auto& p : przypadki) xls.UstawWartoscKomorki(4, p.kolumna, p.tekst, p.format, false, false, "", true);
  // Each colour component becomes two hex digits in the dump: 0, 153, 204 gives 0099CC.
  xls.UstawKolorKomorki(4, 2, 0, 153, 204);
  xls.UstawKolorTekstu(4, 3, 255, 0, 0);
  EXPECT_EQ(xls.DodajArkusz(), 2);
  xls.UstawLiczbeCalkowita(1, 1, 42);
  xls.AktywnyArkusz(2);
  AnsiString sciezka = dir / "raport.xls";
  xls.Zapisz(sciezka);
  // Zapisz rewrites the path it was given. An .xls request is saved as .xlsx with the same stem.
  EXPECT_EQ(sciezka.str(), dir / "raport.xlsx");  // the older format is asked: xlsx under the stem

  // The dump has SHEET, MERGED and ACTIVE lines. Cell lines hold the reference, the type (n for a
  // number, s for text), the value, then style tags, separated by tabs.
  std::string dump = kvtest::XlsxDump(sciezka.str());
  EXPECT_TRUE(Zawiera(dump, "SHEET Sprzedaż łódzka\n")) << dump;
  EXPECT_TRUE(Zawiera(dump, "B2\ts\tTytuł\tbold\n")) << dump;
  EXPECT_TRUE(Zawiera(dump, "MERGED B2:F2\n")) << dump;
  for (auto& p : przypadki) EXPECT_TRUE(Zawiera(dump, p.oczekiwane)) << p.oczekiwane << "\n" << dump;
  EXPECT_TRUE(Zawiera(dump, "B4\tn\t7\tbg=0099CC")) << dump;
  EXPECT_TRUE(Zawiera(dump, "C4\tn\t12.5\tfg=FF0000")) << dump;
  EXPECT_TRUE(Zawiera(dump, "SHEET Arkusz2\nA1\tn\t42\n")) << dump;
  EXPECT_TRUE(Zawiera(dump, "ACTIVE Arkusz2")) << dump;
}

TEST(EksportXls, SheetNamesFollowTheSpreadsheetRules) {
  TDmORXEksportXls xls;
  xls.Utworz(2, 1);
  xls.NazwaArkusza(1, "Sklep 1");
  struct Przypadek {
    const char* nazwa;
    bool dozwolona;
  } przypadki[] = {
      {"", false},
      {"sklep 1", false},  // case does not make a name new
      {"Sklep 2", true},
      {"a/b", false},
      {"a:b", false},
      {"[x]", false},
      {"'x", false},
      {"1234567890123456789012345678901", true},    // 31 characters
      {"12345678901234567890123456789012", false},  // 32
      {"ąęółżźćńśąęółżźćńśąęółżźćńśąęó", true},      // 31 letters, more bytes
  };
  for (auto& p : przypadki) {
    // Sheet 2 is checked against the other sheets, so "sklep 1" clashes with "Sklep 1" despite the
    // case. Length counts letters, so 31 two-byte letters still pass.
    EXPECT_EQ(xls.CzyNazwaDozwolona(2, p.nazwa), p.dozwolona) << p.nazwa;
    if (!p.dozwolona) {
      EXPECT_THROW(xls.NazwaArkusza(2, p.nazwa), EXlsError) << p.nazwa;
    }
  }
  EXPECT_EQ(xls.GetNazwaArkusza(2).str(), "Arkusz2");
}

TEST(EksportXls, UnwritableFileRaises) {
  TDmORXEksportXls xls;
  AnsiString sciezka = "/nonexistent-folder/x.xlsx";
  // The folder does not exist, so saving must raise EXlsError.
  EXPECT_THROW(xls.Zapisz(sciezka), EXlsError);
}

TEST(KonfigXls, SettingsRoundTripAndSavingPath) {
  kvtest::TempDir dir;
  // Points the user settings folder at this test's temporary folder, so saved settings go there.
  kvtest::EnvGuard env("KV_REG_HKCU_DIR", dir / "hkcu");
  TORXKonfigXls k;
  k.FormatPliku = 0;
  k.AkcjaPoZapisie = 1;
  k.MetodaEksportu = 1;
  k.KatalogZapisu = AnsiString(dir / "raporty");
  k.ZapiszKonfiguracjeEksportu();
  // A fresh object must read back each value the first one saved.
  TORXKonfigXls w;
  w.OdczytajKonfiguracjeEksportu();
  EXPECT_EQ(w.FormatPliku, 0);
  EXPECT_EQ(w.AkcjaPoZapisie, 1);
  EXPECT_EQ(w.MetodaEksportu, 1);
  // With no schedule folder set, the path is KatalogZapisu plus the name. FormatPliku 0 gives the
  // .xls extension.
  EXPECT_EQ(w.UstawSciezkeZapisuRaport("Obroty_1", nullptr).str(), dir / "raporty/Obroty_1.xls");
  // Once set, the schedule folder takes the place of KatalogZapisu. Its trailing slash is not
  // doubled, and FormatPliku 1 gives .xlsx.
  w.KatalogHarmonogramu = AnsiString(dir / "harm/");
  w.FormatPliku = 1;
  EXPECT_EQ(w.UstawSciezkeZapisuRaport("Obroty_1", nullptr).str(), dir / "harm/Obroty_1.xlsx");
  struct stat st {};
  // Building the path also creates the schedule folder.
  EXPECT_EQ(stat((dir / "harm").c_str(), &st), 0);
}

// Writes a shell script that exits 0 and makes it executable, so a path search treats it as a
// program.
void Program(const std::string& sciezka) {
  std::ofstream(sciezka) << "#!/bin/sh\nexit 0\n";
  chmod(sciezka.c_str(), 0755);
}

TEST(ProgramOO, StoredPathThenPathSearchThenNothing) {
  kvtest::TempDir dir;
  kvtest::EnvGuard env("KV_REG_HKLM_DIR", dir / "hklm");
  env.Set("KV_REG_HKCU_DIR", dir / "hkcu");
  mkdir((dir / "bin").c_str(), 0755);
  mkdir((dir / "lo").c_str(), 0755);
  Program(dir / "bin/soffice");
  Program(dir / "lo/scalc");

  // PATH names only a folder that holds no program, and nothing is stored yet, so the search finds
  // nothing.
  env.Set("PATH", dir / "empty");
  EXPECT_TRUE(office::ZnajdzProgramOO().IsEmpty());  // nothing stored, nothing on PATH

  // soffice is found through the second PATH entry. The lo folder, holding scalc, is not on PATH.
  env.Set("PATH", dir / "empty:" + dir / "bin");
  EXPECT_EQ(office::ZnajdzProgramOO().str(), dir / "bin/soffice");

  // The path is stored with surrounding blanks and read back trimmed.
  office::ZapiszSciezkeOO("  " + dir / "lo/scalc" + " ");
  EXPECT_EQ(office::OdczytajSciezkeOO().str(), dir / "lo/scalc");
  EXPECT_EQ(office::ZnajdzProgramOO().str(), dir / "lo/scalc");  // the stored path wins

  // A stored path that names no file is passed over, and the search falls back to PATH.
  office::ZapiszSciezkeOO(dir / "lo/missing");  // a stored path that names no program
  EXPECT_EQ(office::ZnajdzProgramOO().str(), dir / "bin/soffice");

  // A path of only blanks deletes the stored value rather than storing it.
  office::ZapiszSciezkeOO("   ");  // a blank path deletes the value
  EXPECT_TRUE(office::OdczytajSciezkeOO().IsEmpty());
}

}  // namespace
