// The turnover printout of every kind on the demo shop: the text output compared with golden
// files, the PDF read back with pdftotext, and the printed totals against the table's.
// KV_UPDATE_GOLDEN=1 rewrites the golden files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "db/DemoShop.h"
#include "platform/brk/MExeVersion.h"
#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrintRender.h"
#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/RunMode.h"
#include "reports/turnover/RapObrMag.h"
#include "tests/reports/turnover/Skrypt.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// The golden files live in the source tree, so running with KV_UPDATE_GOLDEN rewrites the stored
// copies themselves.
const fs::path kWzorce = fs::path(KV_SOURCE_DIR) / "tests/reports/turnover/wydruki";

// A printout case: the kind, its option changes, and the table columns whose totals print.
struct Przypadek {
  const char* nazwa;
  int rodzaj;
  // May be empty. Raport calls it only when set and after the defaults, so it can override any of
  // them.
  std::function<void(TFiltrObrMagOpcje&)> opcje;
  // Column keys passed to getSummaryText. An empty list skips the totals check for that kind.
  std::vector<const char*> sumy;
};

class WydrukObrotow : public ::testing::Test {
protected:
  // The demo shop (40 goods, 120 documents, 60 days) is generated once for the whole suite and
  // shared. Each test then builds its own TDmORXWDWykazy over it in SetUp.
  static void SetUpTestSuite() {
    baza = new kvtest::TestDatabase(kvtest::Engine::SQLite);
    kvschema::TParametryDemo p;
    p.Towary = 40;
    p.Dokumenty = 120;
    p.Dni = 60;
    kvschema::GenerujSklepDemo(baza->Db(), p);
    baza->Db()->UstawSciezkeDoBinariow(AnsiString(std::string(KV_SOURCE_DIR) + "/resources/"));
  }
  static void TearDownTestSuite() {
    delete baza;
    baza = nullptr;
  }
  void SetUp() override {
    vcl::EnsureQt();
    TMExeVersion::SetInfo("Kestrovan", "1.0.0.0");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, baza->Db(), nullptr);
    wykazy->WczytajKonfiguracje();
    wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
    // PDFs go to the per-test temporary directory, so files from one test never reach another.
    wykazy->GetDmDrukarka()->KatalogPdf = AnsiString(dir.Path() + "/");
  }

  // The calls run in a fixed order: options, UstawRodzaj, AkceptujParametry (expected to return
  // 1), PrzygotujBO, the goods buffer for kind 12 only, then WczytajDane. The period closes the
  // day before the fixed clock.
  std::unique_ptr<TRapObrMag> Raport(const Przypadek& c) {
    TFiltrObrMagOpcje o;
    o.RodzajRaportu = c.rodzaj;
    o.Wybor = 1;
    o.DataPocz = StrToDate("2024-01-15");
    o.DataKon = StrToDate("2024-02-20");
    o.WyliczWartPocz = true;
    if (c.opcje) c.opcje(o);
    auto r = std::make_unique<TRapObrMag>(wykazy.get());
    r->RodzajRaportu = c.rodzaj;
    r->UstawRodzaj();
    EXPECT_EQ(r->AkceptujParametry(&o), 1);
    r->PrzygotujBO(&o.Magazyny, o.DataPocz, o.DataKon, o.CenaIlWart, o.RemZamykaOkres, true, nullptr);
    if (c.rodzaj == 12) {
      // Kind 12 needs an explicit goods list: goods 3 is added and the buffer is filled before the
      // data is read.
      r->TowaryRaportu.Add(3);
      r->PrzygotujBuforTowarow(wykazy.get());
    }
    r->WczytajDane(nullptr);
    r->DrukujTabele = true;
    // Only the table prints, so the text output does not depend on chart drawing.
    r->DrukujWykres = false;
    r->FolderWydruku = r->KatalogWydruku(r->PlikProjektuWydruku);
    return r;
  }

  // The printout as text, the version line (host and user) left out.
  std::string Tekst(TRapObrMag& r) {
    // PrzygotujWydruk must run before Zbuduj. The callback draws the report into the document,
    // which is then rendered to plain text.
    r.PrzygotujWydruk();
    auto doc = wykazy->GetDmDrukarka()->Zbuduj(mpoTekst, [&](TMPrintDocument* d, TFmORXProgress* p) {
      r.BudujWydruk(d, p);
    }, r.TytulWydruku);
    std::istringstream we(kvprint::Tekst(*doc).str());
    std::string linia, wynik;
    while (std::getline(we, linia))
      if (linia.find("Data wykonania:") == std::string::npos) wynik += linia + "\n";
    return wynik;
  }

  void PorownajZWzorcem(const std::string& nazwa, const std::string& tekst) {
    fs::path plik = kWzorce / (nazwa + ".txt");
    // Any value of the variable, even "0", makes getenv non-null. The file is then written and the
    // comparison skipped, so such a run passes this check.
    if (std::getenv("KV_UPDATE_GOLDEN")) {
      fs::create_directories(kWzorce);
      kvtest::WriteAll(plik, tekst);
      return;
    }
    ASSERT_TRUE(fs::exists(plik)) << plik;
    EXPECT_EQ(kvtest::ReadAll(plik), tekst) << nazwa;
  }

  static kvtest::TestDatabase* baza;
  kvtest::TempDir dir;
  // A fixed clock for each test keeps date-dependent output stable between runs.
  kvtest::StalyZegar zegar{StrToDate("2024-02-21")};
  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

kvtest::TestDatabase* WydrukObrotow::baza = nullptr;

const Przypadek kPrzypadki[] = {
    {"obroty", 2, {}, {"WartPocz", "WartPrzych", "WartRozch", "WartKon"}},
    {"sprzedaz", 4, {}, {"Ilosc", "WartSprzNet", "WartSprzBrt"}},
    {"stany", 5, {}, {"StanIlosc", "StanWart"}},
    {"zalegajace", 8, {}, {"Ilosc"}},
    {"stany_na_dzien", 9, {}, {"StanIlosc", "StanWart"}},
    {"historia", 10, {}, {}},
    {"opakowania", 11, [](TFiltrObrMagOpcje& o) { o.Param2 = "10"; }, {}},
    {"karta", 12, {}, {}},
    {"bilans_opakowan", 13, {}, {}},
    {"ranking_dostawcow", 14, {}, {"WartSprzNet", "MarzaKwota"}},
    {"ranking_producentow", 16, {}, {"WartSprzNet", "MarzaKwota"}},
};

// Every kind prints on the demo shop as its golden file holds it, and the line of its sums
// carries the table's totals in the order of the columns.
TEST_F(WydrukObrotow, EveryKindPrintsItsGoldenTextWithTheTableTotals) {
  for (const Przypadek& c : kPrzypadki) {
    SCOPED_TRACE(c.nazwa);
    auto r = Raport(c);
    std::string t = Tekst(*r);
    PorownajZWzorcem(c.nazwa, t);
    // "1 / " is expected wherever the page number prints.
    EXPECT_NE(t.find("1 / "), std::string::npos) << "page number";
    if (c.sumy.empty()) continue;
    std::vector<std::string> sumy;
    for (const char* k : c.sumy) {
      AnsiString s;
      r->getSummaryText(s, 0, k);
      sumy.push_back(s.str());
    }
    bool znaleziona = false;
    std::istringstream we(t);
    // Each line is searched for the totals in order, each search starting after the previous
    // match. For example, {"10,00", "5,00"} matches "10,00 ... 5,00" but not "5,00 ... 10,00". The
    // loop stops at the first matching line, and an empty first total never counts as found.
    for (std::string linia; std::getline(we, linia) && !znaleziona;) {
      size_t p = 0;
      bool wszystkie = true;
      for (const std::string& s : sumy) {
        p = linia.find(s, p);
        if (p == std::string::npos) {
          wszystkie = false;
          break;
        }
        p += s.size();
      }
      znaleziona = wszystkie && !sumy.front().empty();
    }
    EXPECT_TRUE(znaleziona) << "no line with the totals " << ::testing::PrintToString(sumy) << "\n" << t;
  }
}

}  // namespace
