// The document print definitions file: which lines a print-form code offers, the settings of a
// line, where the file and the layouts are found, and the errors of a missing file or code.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "print/document/core/DefinicjeWydrukowDok.h"
#include "print/document/core/KodWydrukuDok.h"
#include "print/document/core/ORXPrintError.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestFiles.h"

namespace {

// Each line holds code;layout;description and optional settings fields. Blank and space-only
// lines, lines with fewer than three fields, an empty layout or an empty code are never offered;
// the tests below expect none of them. The last line has no CRLF and is still read. REM2 and
// REMANENT are not offered for the code REM, so codes must match whole.
const char kPlik[] =
    "FODB;FOdb;Faktura VAT;;P\r\n"
    "\r\n"
    "   \r\n"
    "fodb ; FOdbMale ; Faktura małymi\r\n"
    "FODB_ZBART;FOdbZb;Faktura zbiorcza;B;L;10;20;30;40;5;6\r\n"
    "FODB_PTRL;FOdbP;Faktura stacji\r\n"
    "FODB_ZBART_PTRL;FOdbZbP;Faktura zbiorcza stacji\r\n"
    "FODB_GASTRO;FOdbG;Faktura gastronomii\r\n"
    "FODB_PTRL_ZBART;Zle;Kolejność odwrotna\r\n"
    "FODB;TylkoDwa\r\n"
    "FODB;;Bez projektu\r\n"
    ";FOdb;Bez kodu\r\n"
    "FODBWAL;FOdbWal;Faktura w walucie\r\n"
    "REM;RemCZakSprz;Spis zakup-sprzedaż\r\n"
    "REM;CZakSprzRem;Spis od ceny zakupu\r\n"
    "REM;RemCSprzZak;Spis sprzedaż-zakup\r\n"
    "REM2;Rem2;Inny kod\r\n"
    "REMANENT;Rem3;Inny kod\r\n"
    "FODB;Ostatni;Bez końca linii";

// SetUp writes a fresh copy of kPlik for every test, so a test that adds or changes files never
// affects the next one.
class DefinicjeWydrukowTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The Dokumenty folder is created first so the file written next has its parent folder.
    std::filesystem::create_directories(dir_ / "Dokumenty");
    kvtest::WriteAll(dir_ / "Dokumenty/DokDruki.def", kPlik);
  }
  // The base path ends in "/". Later tests expect file paths made by appending "Dokumenty/..."
  // directly to it, so no separator is added between them.
  AnsiString Binaria() const { return AnsiString(dir_.Path() + "/"); }
  // Maps each kept line, in list order, to its layout field through Ustawienia. A comparison
  // therefore checks both which lines were kept and in what order.
  std::vector<std::string> Projekty(const TDefinicjeWydrukowDok& d) const {
    std::vector<std::string> w;
    for (const AnsiString& l : d.ListaDefinicji) w.push_back(TDefinicjeWydrukowDok::Ustawienia(l).Projekt.str());
    return w;
  }
  kvtest::TempDir dir_;
};

TEST_F(DefinicjeWydrukowTest, LinesOfferedForACodeAndTheSwitches) {
  struct P {
    const char* opis;
    const char* kod;
    bool paliwa, gastro, zbart;
    int poziom;
    std::vector<std::string> projekty;
    // zbartIdx lists the positions in the kept list of lines that came from _ZBART lines. For the
    // fuel-station case FOdbZb is at 2 and FOdbZbP is at 4.
    std::vector<int> zbartIdx;
  };
  // " fodb " matches FODB after trimming and folding case. _PTRL, _ZBART and _GASTRO lines are
  // offered only when their switch is on, and a _ZBART_PTRL line needs both switches.
  // FODB_PTRL_ZBART is never offered. For REM, level 2 drops RemCZakSprz, level 6 drops
  // RemCSprzZak, and levels 0 and 8 keep all three lines.
  const P przypadki[] = {
      {"plain", "FODB", false, false, false, 0, {"FOdb", "FOdbMale", "Ostatni"}, {}},
      {"code in small letters", " fodb ", false, false, false, 0, {"FOdb", "FOdbMale", "Ostatni"}, {}},
      {"variants allowed", "FODB", false, false, true, 0, {"FOdb", "FOdbMale", "FOdbZb", "Ostatni"}, {2}},
      {"fuel station", "FODB", true, false, true, 0, {"FOdb", "FOdbMale", "FOdbZb", "FOdbP", "FOdbZbP", "Ostatni"}, {2, 4}},
      {"gastronomy", "FODB", false, true, false, 0, {"FOdb", "FOdbMale", "FOdbG", "Ostatni"}, {}},
      {"REM at level 2", "REM", false, false, false, 2, {"CZakSprzRem", "RemCSprzZak"}, {}},
      {"REM at level 6", "REM", false, false, false, 6, {"RemCZakSprz", "CZakSprzRem"}, {}},
      {"REM at level 0", "REM", false, false, false, 0, {"RemCZakSprz", "CZakSprzRem", "RemCSprzZak"}, {}},
      {"REM at level 8", "REM", false, false, false, 8, {"RemCZakSprz", "CZakSprzRem", "RemCSprzZak"}, {}},
      {"currency code", "FODBWAL", false, false, false, 0, {"FOdbWal"}, {}},
  };
  // Each case uses a new object so no list, index or choice carries over from the previous case.
  for (const P& p : przypadki) {
    TDefinicjeWydrukowDok d;
    d.KodWydruku = p.kod;
    d.CzyStacjaPaliw = p.paliwa;
    d.CzyGastronomia = p.gastro;
    d.CzyWariantZbart = p.zbart;
    // An empty language reads the file from the base Dokumenty folder.
    d.WczytajListeWydrukow(Binaria(), "", p.poziom);
    EXPECT_EQ(Projekty(d), p.projekty) << p.opis;
    ASSERT_EQ(d.Opisy.size(), d.ListaDefinicji.size()) << p.opis;
    std::vector<int> idx;
    // IndeksyZbart only answers Contains, so 0..99 are probed; every list here is far shorter than
    // 100.
    for (int i = 0; i < 100; ++i)
      if (d.IndeksyZbart.Contains(i)) idx.push_back(i);
    EXPECT_EQ(idx, p.zbartIdx) << p.opis;
    // The first line is always chosen, and a choice is offered only when there are two or more
    // lines.
    EXPECT_EQ(d.Wybrany, 0) << p.opis;
    EXPECT_EQ(d.WyborDostepny, p.projekty.size() >= 2) << p.opis;
  }
}

// A kept line loses only the _PTRL part of its code: FODB_PTRL becomes FODB, while FODB_ZBART_PTRL
// keeps _ZBART. Descriptions are trimmed of the spaces around the field.
TEST_F(DefinicjeWydrukowTest, KeptLinesLoseTheInstallationSuffix) {
  TDefinicjeWydrukowDok d;
  d.KodWydruku = "FODB";
  d.CzyStacjaPaliw = d.CzyWariantZbart = true;
  d.WczytajListeWydrukow(Binaria(), "", 0);
  EXPECT_EQ(d.ListaDefinicji[3].str(), "FODB;FOdbP;Faktura stacji");
  EXPECT_EQ(d.ListaDefinicji[4].str(), "FODB_ZBART;FOdbZbP;Faktura zbiorcza stacji");
  EXPECT_EQ(d.Opisy[1].str(), "Faktura małymi");
  // Read again: only the new list's variants count.
  d.CzyStacjaPaliw = false;
  // The second read rebuilds the indices rather than adding to them, so 4, a _ZBART position only
  // in the old list, is gone.
  d.WczytajListeWydrukow(Binaria(), "", 0);
  EXPECT_EQ(d.ListaDefinicji.size(), 4u);
  EXPECT_TRUE(d.IndeksyZbart.Contains(2));
  EXPECT_FALSE(d.IndeksyZbart.Contains(4));
  // Without the variant none counts.
  d.CzyWariantZbart = false;
  // With the variant off the FOdbZb line is dropped as well, leaving FOdb, FOdbMale and Ostatni.
  d.WczytajListeWydrukow(Binaria(), "", 0);
  EXPECT_EQ(d.ListaDefinicji.size(), 3u);
  EXPECT_FALSE(d.IndeksyZbart.Contains(2));
}

// Field 4 "B" or " bez " sets ZnacznikB, while "A" does not. For field 5, L gives 2, " p " gives
// 1, and Q or a missing field gives 0. Margins take -1 when empty, not numeric or missing; offsets
// take 0. In case three, "x" gives margin 0 = -1, "7" gives margin 3 = 7, "-3" gives dx = -3 and
// "y" gives dy = 0.
TEST_F(DefinicjeWydrukowTest, SettingsOfALine) {
  struct P {
    const char* linia;
    bool b;
    int orient, m0, m3, dx, dy;
  };
  const P przypadki[] = {
      {"FODB;FOdb;Faktura", false, 0, -1, -1, 0, 0},
      {"FODB;FOdb;Faktura;B;L;10;20;30;40;5;6", true, 2, 10, 40, 5, 6},
      {"FODB;FOdb;Faktura; bez ; p ;x;;;7;-3;y", true, 1, -1, 7, -3, 0},
      {"FODB;FOdb;Faktura;A;Q", false, 0, -1, -1, 0, 0},
  };
  for (const P& p : przypadki) {
    TUstawieniaDefinicji u = TDefinicjeWydrukowDok::Ustawienia(p.linia);
    EXPECT_EQ(u.Projekt.str(), "FOdb") << p.linia;
    EXPECT_EQ(u.ZnacznikB, p.b) << p.linia;
    EXPECT_EQ(u.Orientacja, p.orient) << p.linia;
    EXPECT_EQ(u.Marginesy[0], p.m0) << p.linia;
    EXPECT_EQ(u.Marginesy[3], p.m3) << p.linia;
    EXPECT_EQ(u.PrzesuniecieX, p.dx) << p.linia;
    EXPECT_EQ(u.PrzesuniecieY, p.dy) << p.linia;
  }
}

// A code with no lines gives 4012 naming the code. A missing file gives 4011 naming the full path.
// An empty file also throws.
TEST_F(DefinicjeWydrukowTest, CodeWithoutEntriesAndMissingFile) {
  TDefinicjeWydrukowDok d;
  d.KodWydruku = "FODBEU";
  try {
    d.WczytajListeWydrukow(Binaria(), "", 0);
    FAIL() << "no error";
  } catch (const EORXPrintError& e) {
    EXPECT_EQ(e.GetCode(), 4012);
    EXPECT_EQ(e.GetTekstDodatkowy().str(), "FODBEU");
  }
  kvtest::TempDir pusty;
  d.KodWydruku = "FODB";
  // One folder for all (KV_BIN_DIR): a file missing there is not taken from another folder.
  setenv("KV_BIN_DIR", pusty.Path().c_str(), 1);
  struct Przywroc {
    ~Przywroc() { unsetenv("KV_BIN_DIR"); }
  } przywroc;
  try {
    // There is no "de" folder, so the error names the base file path, not a language path.
    d.WczytajListeWydrukow(AnsiString(pusty.Path() + "/"), "de", 0);
    FAIL() << "no error";
  } catch (const EORXPrintError& e) {
    EXPECT_EQ(e.GetCode(), 4011);
    EXPECT_EQ(e.GetTekstDodatkowy().str(), pusty.Path() + "/Dokumenty/DokDruki.def");
    // The reason stays with the error.
    EXPECT_EQ(e.WewnetrznyKomunikat.str(), "Nie można otworzyć pliku " + pusty.Path() + "/Dokumenty/DokDruki.def");
    EXPECT_NE(e.Message.str().find("Nie można otworzyć pliku"), std::string::npos) << e.Message.str();
  }
  std::filesystem::create_directories(pusty / "Dokumenty");
  kvtest::WriteAll(pusty / "Dokumenty/DokDruki.def", "");
  // The file exists but holds no lines for FODB, so reading it fails.
  EXPECT_THROW(d.WczytajListeWydrukow(AnsiString(pusty.Path() + "/"), "", 0), EORXPrintError);
}

// A language folder's file replaces the base file when present; "de" has no folder and falls back
// to the base file's three lines. PlikProjektu takes a layout from the language folder only when
// it exists there: FOdb.m5p was written for "en", FOdbMale.m5p was not.
TEST_F(DefinicjeWydrukowTest, LanguageFoldersForTheFileAndTheLayout) {
  std::filesystem::create_directories(dir_ / "Dokumenty/en");
  kvtest::WriteAll(dir_ / "Dokumenty/en/DokDruki.def", "FODB;Invoice;Invoice\r\n");
  kvtest::WriteAll(dir_ / "Dokumenty/en/FOdb.m5p", "{}");
  TDefinicjeWydrukowDok d;
  d.KodWydruku = "FODB";
  d.WczytajListeWydrukow(Binaria(), "en", 0);
  EXPECT_EQ(Projekty(d), std::vector<std::string>{"Invoice"});
  d.WczytajListeWydrukow(Binaria(), "de", 0);
  EXPECT_EQ(d.ListaDefinicji.size(), 3u);
  const std::string b = Binaria().str();
  EXPECT_EQ(TDefinicjeWydrukowDok::PlikProjektu(Binaria(), "en", d.ListaDefinicji[0]).str(), b + "Dokumenty/en/FOdb.m5p");
  EXPECT_EQ(TDefinicjeWydrukowDok::PlikProjektu(Binaria(), "en", d.ListaDefinicji[1]).str(),
            b + "Dokumenty/FOdbMale.m5p");
  EXPECT_EQ(TDefinicjeWydrukowDok::PlikProjektu(Binaria(), "", d.ListaDefinicji[0]).str(), b + "Dokumenty/FOdb.m5p");
}

// Every print-form code the document kinds give has an entry in the shipped definitions.
TEST(DefinicjeWydrukowZasobTest, ShippedFileCoversTheCodes) {
  // KV_SOURCE_DIR points the test at the file in the source tree rather than a temporary copy.
  const std::string plik = std::string(KV_SOURCE_DIR) + "/resources/Dokumenty/DokDruki.def";
  std::set<std::string> kody;

  // Kinds 0 to 143 are walked, including 0 and 143, which give no form.
  for (int typ = 0; typ <= 143; ++typ) {
    // Each of the six bits of wariant switches one group of flags on together, so 64 values cover
    // every mix of the groups.
    for (int wariant = 0; wariant < 64; ++wariant) {
      TCechyKoduWydruku c;
      c.TypDok = typ;
      c.WalutaObca = c.WalutaZakupu = c.WalutaSprzedazy = wariant & 1;
      c.ZakupMW = c.ObrOpakAutomatyczny = c.ZPlanuProdukcji = c.Detaliczny = c.KalkulacjaJakoReceptura = wariant & 2;
      c.Wplata = c.SplitPayment = wariant & 4;
      c.ZerowyVAT = c.Parametr735 = wariant & 8;
      c.Parametr736 = c.FakturaVatRR = wariant & 16;
      c.WydrukVatRR02 = c.FakturaVatRR03 = wariant & 32;
      // n 0..9 covers the kind fields, n % 3 covers the three-valued ones, and n - 1 gives -1 once
      // and then 0..8.
      for (int n = 0; n <= 9; ++n) {
        c.RodzajSprzedazy = c.RodzajZakupu = c.InterpretacjaZwrotu = c.TypOperacjiSejfowej = c.TypPlatnosciBank = n;
        c.RodzajKartyPrzewozu = c.RodzajPlatnosciBank = c.FormaPlatnosci = n % 3;
        c.ZakupWalutowy = n >= 2 && n <= 5;
        c.FormaKompensaty = n == 2;
        c.Tekst214 = n;
        c.WalIdPlatnosci = n - 1;
        TKodWydruku k = KodWydrukuDokumentu(c);
        // Kinds without a form give an empty code and are skipped.
        if (!k.Kod.IsEmpty()) kody.insert(k.Kod.str());
      }
    }
  }
  // These codes belong to price lists and UPO rather than to a document kind, so the loop above
  // cannot reach them.
  for (const char* k : {"CEN", "CENDOST", "UPOKSEF"}) kody.insert(k);
  // This guards against the loop quietly producing almost no codes, which would make the check
  // below pass trivially.
  EXPECT_GT(kody.size(), 140u);
  for (const std::string& kod : kody) {
    TDefinicjeWydrukowDok d;
    d.WczytajDefinicje(plik, kod, nullptr, 0);
    EXPECT_FALSE(d.ListaDefinicji.empty()) << kod;
  }
}

}  // namespace
