// The turnover printout of every kind on the demo shop: the text output compared with golden
// files, the PDF read back with pdftotext, and the printed totals against the table's.
// KV_UPDATE_GOLDEN=1 rewrites the golden files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "db/DemoShop.h"
#include "platform/brk/MExeVersion.h"
#include "platform/brk/NumberTools.h"
#include "platform/db/KMQuery.h"
#include "platform/rtl/Format.h"
#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrintProject.h"
#include "platform/print/MPrintRender.h"
#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/RunMode.h"
#include "reports/base/RapDescRec.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/turnover/core/RapObrMag.h"
#include "tests/reports/TekstPdf.h"
#include "tests/reports/turnover/NaglowekKarty.h"
#include "tests/reports/turnover/Skrypt.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"
#include "tests/support/XlsxDump.h"

namespace fs = std::filesystem;

namespace {

const fs::path kWzorce = fs::path(KV_SOURCE_DIR) / "tests/reports/turnover/printout/wydruki";

// A printout case: the kind, its option changes, and the table columns whose totals print.
struct Przypadek {
  const char* nazwa;
  int rodzaj;
  std::function<void(TFiltrObrMagOpcje&)> opcje;
  std::vector<const char*> sumy;
  std::function<void(TRapObrMag&)> raport = {};  // after loading: switches the table reads
  // Totals that come from the rows instead of the table's totals row.
  std::function<std::vector<std::string>(TRapObrMag&)> sumyWierszy = {};
};

// Kind 5 prints its stock totals; they must be the sums of its rows.
std::vector<std::string> SumyStanow(TRapObrMag& r) {
  double ilosc = 0, wartosc = 0;
  for (int i = 0; i < r.DaneIlWart->Wiersze.GetIlosc(); ++i) {
    ObrMagRec* w = nullptr;
    r.DaneIlWart->Wiersze.PobierzWsk(i, w);
    ilosc += w->StanIlosc;
    wartosc += w->StanWart;
  }
  char a[64], b[64];
  snprintf(a, sizeof a, "%.3f", ilosc);
  snprintf(b, sizeof b, "%.2f", wartosc);
  std::string q = a;
  while (q.back() == '0') q.pop_back();
  if (q.back() == '.') q.pop_back();
  return {q, b};
}

class WydrukObrotow : public ::testing::Test {
protected:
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
    Konfiguracja("0", "1");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, baza->Db(), nullptr);
    wykazy->WczytajKonfiguracje();
    wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
    wykazy->GetDmDrukarka()->KatalogPdf = AnsiString(dir.Path() + "/");
  }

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
      r->TowaryRaportu.Add(3);
      r->TowaryRaportu.Add(5);
      r->PrzygotujBuforTowarow(wykazy.get());
    }
    r->WczytajDane(nullptr);
    if (c.raport) c.raport(*r);
    r->DrukujTabele = true;
    r->DrukujWykres = false;
    r->FolderWydruku = r->KatalogWydruku(r->PlikProjektuWydruku);
    return r;
  }

  // The printout as text, the version line (host and user) left out.
  std::string Tekst(TRapObrMag& r) {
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

  // Configuration parameters 759 (place of the parameter band) and 874 (comment band).
  void Konfiguracja(const char* p759, const char* p874) {
    TMConfig c;
    c.SetValue("759", p759);
    c.SetValue("874", p874);
    baza->Db()->ZapiszKonfiguracje(&c, "Parametry");
    if (wykazy) wykazy->WczytajKonfiguracje();
  }

  void PorownajZWzorcem(const std::string& nazwa, const std::string& tekst) {
    fs::path plik = kWzorce / (nazwa + ".txt");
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
  kvtest::StalyZegar zegar{StrToDate("2024-02-21")};
  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

kvtest::TestDatabase* WydrukObrotow::baza = nullptr;

// The document kinds the filter window chooses by default (before the kind's allowed ones apply).
void DokumentyFiltru(TFiltrObrMagOpcje& o) {
  for (int b : {1, 2, 3, 4, 5, 6, 7, 29}) o.DokSprzedazy.set(b);
  for (int b : {0, 3, 14, 1}) o.DokZakupu.set(b);
}

const Przypadek kPrzypadki[] = {
    {"obroty", 2, {}, {"WartPocz", "WartPrzych", "WartRozch", "WartKon"}},
    {"sprzedaz", 4, {}, {"Ilosc", "WartSprzNet", "WartSprzBrt"}},
    {"stany", 5, {}, {"StanIlosc", "StanWart"}, {}, SumyStanow},
    {"zalegajace", 8, {}, {"Ilosc"}},
    {"stany_na_dzien", 9, {}, {"StanIlosc", "StanWart"}},
    {"historia", 10, {}, {"Stan_0", "Stan_1", "Stan_2"}},
    {"opakowania", 11, [](TFiltrObrMagOpcje& o) { o.Param2 = "10"; }, {"Ilosc", "WartSpBrt"},
     [](TRapObrMag& r) { r.SekcjaOpakZaleg = 1; }},
    {"karta", 12, {}, {"IloscRozchod", "WartRozch"}},
    {"bilans_opakowan", 13, {}, {"Rozchod"}},
    {"ranking_dostawcow", 14, DokumentyFiltru, {"WartSprzNet", "MarzaKwota"}},
    {"ranking_producentow", 16, DokumentyFiltru, {"WartSprzNet", "MarzaKwota"}},
    // variants: stock by warehouses on subpages, by deliveries, by suppliers, the tree of
    // assortments, the deviation line of the till sales
    {"stany_magazyny", 5, [](TFiltrObrMagOpcje& o) { o.Param1 = 1; }, {"StanIlosc", "StanWart"},
     {}, SumyStanow},
    {"zalegajace_dostawy", 8, [](TFiltrObrMagOpcje& o) { o.Param1 = 1; }, {"Ilosc"}},
    {"stany_dostawcy", 9, [](TFiltrObrMagOpcje& o) { o.Wybor = 12; o.CenaIlWart = 6; }, {}},
    {"obroty_drzewo", 2, [](TFiltrObrMagOpcje& o) { o.Wybor = 2; }, {"WartPocz", "WartKon"}},
    {"stany_parametr", 5, [](TFiltrObrMagOpcje& o) { o.Wybor = 11; }, {}},
    // stock with the deviations from both stock limits: the limits and deviations after the margin
    {"stany_odchylenia", 5, [](TFiltrObrMagOpcje& o) { o.CenaObrMag = 3; }, {"StanIlosc", "StanWart"}, {}, SumyStanow},
    {"stany_na_dzien_parametr", 9, [](TFiltrObrMagOpcje& o) { o.Wybor = 11; }, {}},
    // the stock card: every card with its goods header, and the summaries alone
    {"karta_zbiorcza", 12, {}, {}, [](TRapObrMag& r) { r.KartaCenaIlWart = true; }},
    {"karta_podsumowania", 12, {}, {}, [](TRapObrMag& r) { r.KartaCenaIlWart = true, r.Param1 = 1; }},
    {"sprzedaz_odchylenie", 4, [](TFiltrObrMagOpcje& o) { o.Param3 = 1; }, {"Ilosc", "WartSprzNet"}},
    // stock by FIFO deliveries: a line per delivery under its goods item
    {"stany_dostawy", 5,
     [](TFiltrObrMagOpcje& o) {
       o.RemZamykaOkres = true;
       o.CenaIlWart = 6;
     },
     {"StanIlosc", "StanWart"}, {}, SumyStanow},
};

// Every kind prints on the demo shop as its golden file holds it, and the line of its sums
// carries the table's totals in the order of the columns.
TEST_F(WydrukObrotow, EveryKindPrintsItsGoldenTextWithTheTableTotals) {
  for (const Przypadek& c : kPrzypadki) {
    SCOPED_TRACE(c.nazwa);
    auto r = Raport(c);
    std::string t = Tekst(*r);
    PorownajZWzorcem(c.nazwa, t);
    EXPECT_NE(t.find("1 / "), std::string::npos) << "page number";
    std::vector<std::string> sumy;
    for (const char* k : c.sumy) {
      AnsiString s;
      r->getSummaryText(s, 0, k);
      sumy.push_back(s.str());
    }
    if (c.sumyWierszy) {
      // the table's totals are the sums of its rows too
      if (!sumy.empty()) { EXPECT_EQ(sumy, c.sumyWierszy(*r)) << "table totals"; }
      sumy = c.sumyWierszy(*r);
    }
    if (sumy.empty()) continue;
    bool znaleziona = false;
    std::istringstream we(t);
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

// The column whose codes a case prints in full ("" none: groups, the card, the rankings).
const char* KolumnaKodow(const Przypadek& c) {
  const std::string n = c.nazwa;
  if (n == "obroty_drzewo" || n == "stany_parametr" || n == "stany_na_dzien_parametr" || n == "stany_dostawcy") return "";
  switch (c.rodzaj) {
    case 2: case 4: case 5: case 8: case 9: case 10: return "Kod";
    case 11: case 13: return "KodKreskowy";
    default: return "";
  }
}

// Every kind's PDF read back: no two numbers run together or a code merged with its neighbour
// (fields printed over each other), no decimal commas; every row's code and every printed
// value of a totals column whole, and the table's totals. KV_PNG_WYDRUKU=<folder> keeps the
// pages as pictures.
TEST_F(WydrukObrotow, PdfOfEveryKindHasNoOverlappingOrCutNumbers) {
  for (const Przypadek& c : kPrzypadki) {
    SCOPED_TRACE(c.nazwa);
    auto r = Raport(c);
    r->DodajParametrRaportu("Prezentować aktualne ceny z karty towaru:", "Tak");
    AnsiString sciezka;
    ASSERT_EQ(r->EksportujDoPdfPliku(std::string(c.nazwa) + ".pdf", sciezka), 0);
    if (const char* png = std::getenv("KV_PNG_WYDRUKU"))
      kvtest::CommandOutput("pdftoppm -png -r 60 '" + sciezka.str() + "' '" + png + "/" + c.nazwa + "'");
    const std::string tekst = kvtest::TekstPdf(sciezka.str());
    const std::vector<std::string> slowa = kvtest::Slowa(tekst);
    EXPECT_EQ(kvtest::NakladajaceSieSlowa(sciezka.str()), std::vector<std::string>{});
    EXPECT_EQ(kvtest::ZlaczoneLiczby(tekst), std::vector<std::string>{}) << tekst;
    // A long parameter label wraps beside its value instead of running into it.
    for (const char* w : {"Prezentować", "aktualne", "ceny", "karty", "towaru", "Tak"})
      EXPECT_TRUE(kvtest::JestSlowo(slowa, w)) << w << "\n" << tekst;
    const std::string kod = KolumnaKodow(c);
    const bool dostawy = std::string(c.nazwa) == "stany_dostawy";
    const int wierszy = c.rodzaj == 12 ? 0 : r->getRowCount();
    for (int i = 0; i < wierszy; ++i) {
      AnsiString t;
      if (!kod.empty()) {
        r->getCellText(t, i, kod);
        if (!t.IsEmpty()) {
          EXPECT_TRUE(kvtest::JestSlowo(slowa, t.str())) << "row " << i << " code " << t.str();
        }
      }
      if (dostawy) {
        // a delivery's document number
        r->getCellText(t, i, "DataDok");
        AnsiString nr;
        r->getCellText(nr, i, "NrDok");
        if (t.str() != "-") {
          EXPECT_TRUE(kvtest::JestSlowo(slowa, nr.str())) << "row " << i << " document " << nr.str();
        }
      }
      for (const char* k : c.sumy) {
        r->getCellText(t, i, k);
        if (!t.IsEmpty() && t.str().find(' ') == std::string::npos) {
          EXPECT_TRUE(kvtest::JestSlowo(slowa, t.str())) << "row " << i << " " << k << " " << t.str();
        }
      }
    }
    for (const char* k : c.sumy) {
      AnsiString s;
      r->getSummaryText(s, 0, k);
      if (!s.IsEmpty()) {
        EXPECT_TRUE(kvtest::JestSlowo(slowa, s.str())) << "total " << k << " " << s.str() << "\n" << tekst;
      }
    }
  }
}

}  // namespace

namespace {

// Parameter 759 puts the parameter band before the data (0), after it (1) or leaves it out
// (2); parameter 874 = 0 drops the comment band, which prints only with a comment.
TEST_F(WydrukObrotow, ParametersAndCommentBandsFollowTheConfiguration) {
  struct {
    const char *p759, *p874, *komentarz;
    int parametry;  // -1 none, 0 before the data, 1 after it
    bool zKomentarzem;
  } przypadki[] = {
      {"0", "1", "Sprawdzone.", 0, true},
      {"1", "1", "Sprawdzone.", 1, true},
      {"2", "0", "Sprawdzone.", -1, false},
      {"1", "1", "", 1, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.p759) + "/" + p.p874 + "/" + p.komentarz);
    Konfiguracja(p.p759, p.p874);
    auto r = Raport(kPrzypadki[0]);
    r->DodajParametrRaportu("Parametr testowy:", "wartość testowa");
    r->UstawKomentarz(p.komentarz);
    std::string t = Tekst(*r);
    size_t parametr = t.find("Parametr testowy:"), sumy = t.find("Razem:"), komentarz = t.find("Sprawdzone.");
    ASSERT_NE(sumy, std::string::npos);
    if (p.parametry < 0) EXPECT_EQ(parametr, std::string::npos);
    else if (p.parametry == 0) EXPECT_LT(parametr, sumy);
    else EXPECT_TRUE(parametr != std::string::npos && parametr > sumy);
    EXPECT_EQ(komentarz != std::string::npos, p.zKomentarzem);
    if (p.zKomentarzem) { EXPECT_GT(komentarz, sumy); }
  }
}

// The PDF of the history printout carries the header, every date column on its horizontal
// subpages with their page numbers, and the totals.
TEST_F(WydrukObrotow, PdfCarriesSubpagesPageNumbersAndTotals) {
  auto r = Raport(kPrzypadki[5]);
  r->DodajParametrRaportu("Parametr testowy:", "wartość testowa");
  AnsiString sciezka;
  ASSERT_EQ(r->EksportujDoPdfPliku("HistoriaStanu.pdf", sciezka), 0);
  const TMPrintDocument* doc = wykazy->GetDmDrukarka()->GetOstatniDokument();
  ASSERT_GT(doc->GetSheetCount(), doc->GetPageCount()) << "no horizontal subpages";
  // Every subpage of the first page carries the parameter block above its table.
  const std::string calosc = kvtest::TekstPdf(sciezka.str());
  size_t bloki = 0;
  for (size_t p = calosc.find("Parametr testowy:"); p != std::string::npos; p = calosc.find("Parametr testowy:", p + 1))
    ++bloki;
  int pierwszej = 0;
  for (int i = 0; i < doc->GetSheetCount(); ++i) pierwszej += doc->GetSheet(i)->GetPageIndex() == 0;
  EXPECT_EQ(bloki, size_t(pierwszej));
  std::string tekst = kvtest::CommandOutput("pdftotext -layout '" + sciezka.str() + "' -");
  for (const char* s : {"Historia stanu", "2024-01-15", "2024-02-20", "Razem:", "1a / 1", "1b / 1"})
    EXPECT_NE(tekst.find(s), std::string::npos) << s << "\n" << tekst;
  AnsiString suma;
  r->getSummaryText(suma, 0, "Stan_0");
  if (!suma.IsEmpty()) { EXPECT_NE(tekst.find(suma.str()), std::string::npos) << suma.str(); }
  if (const char* png = std::getenv("KV_PNG_WYDRUKU"))
    kvtest::CommandOutput("pdftoppm -png -r 60 -f 1 -l 1 '" + sciezka.str() + "' '" + png + "'");
}

}  // namespace

namespace {

// Under FIFO control in program 5 the turnover printout lists the closed-period dates once,
// however often it is printed; in program 4 it does not.
TEST_F(WydrukObrotow, ClosedPeriodLineOnceInTheProgramsThatKeepIt) {
  for (int program : {5, 4}) {
    SCOPED_TRACE(program);
    auto polaczenie = baza->Connect("demo", program);
    polaczenie->UstawSciezkeDoBinariow(AnsiString(std::string(KV_SOURCE_DIR) + "/resources/"));
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, polaczenie.get(), nullptr);
    wykazy->WczytajKonfiguracje();
    wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
    auto r = Raport(kPrzypadki[0]);
    r->KontrolaWgFIFO = true;
    r->DatyZamknieciaSklepow[static_cast<int>(StrToDate("2024-01-31").Val)] = {1, 2};
    Tekst(*r);
    std::string t = Tekst(*r);  // the second printout of the same report
    size_t p = t.find("Data okresu zamkniętego:");
    if (program == 4) {
      EXPECT_EQ(p, std::string::npos);
    } else {
      ASSERT_NE(p, std::string::npos) << t;
      EXPECT_EQ(t.find("Data okresu zamkniętego:", p + 1), std::string::npos);
      // The value may wrap inside its half of a paired parameter row.
      std::string dalej = t.substr(p, 200);
      dalej.erase(std::unique(dalej.begin(), dalej.end(), [](char a, char b) { return std::isspace(static_cast<unsigned char>(a)) && std::isspace(static_cast<unsigned char>(b)); }), dalej.end());
      std::replace_if(dalej.begin(), dalej.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }, ' ');
      EXPECT_NE(dalej.find("sklepy nr: 1, 2"), std::string::npos) << t.substr(p, 200);
    }
    r.reset();  // the report before the lists module it works with, that before its connection
    wykazy.reset();
  }
}

}  // namespace

namespace {

// The header band by kind and options: which option rows print and what they say.
TEST_F(WydrukObrotow, HeaderLinesByKindAndOptions) {
  struct {
    const char* nazwa;
    int rodzaj;
    std::function<void(TRapObrMag&)> ustaw;
    std::vector<std::pair<const char*, bool>> wiersze;
    std::vector<std::pair<const char*, const char*>> pola;
  } przypadki[] = {
      {"no till chosen", 4, {}, {{"VUwaga1", false}, {"VUwaga3", true}}, {{"Uwaga3", "Wszystkie"}}},
      {"three tills of seven", 4,
       [](TRapObrMag& r) {
         for (int k = 1; k <= 7; ++k) {
           KasaRec kasa;
           kasa.KasaId = k;
           kasa.Nazwa = "Kasa " + AnsiString(k);
           r.BufKas.Dodaj(kasa);
         }
         for (int k : {2, 4, 6}) r.Kasa.Add(k);
       },
       {}, {{"Uwaga3", "3 / 7"}}},
      {"price level outside the four", 2, [](TRapObrMag& r) { r.CenaObrMag = 7; },
       {{"VUwaga4", false}, {"VUwaga1", true}}, {{"Uwaga4", ""}, {"Nazwa", "Obroty magazynowe"}}},
      {"history by weeks", 10,
       [](TRapObrMag& r) {
         r.Param1 = 1;
         r.DataPocz = StrToDate("2024-01-01");
         r.DataKon = StrToDate("2024-01-31");
       },
       {}, {{"Typ", "2024-01-01 - 2024-01-31 / wg tygodni"}}},
      {"stock on a day with a range", 9,
       [](TRapObrMag& r) {
         r.CzyStanMax = true;
         r.StanMax = 5;
         r.CenaIlWart = 5;
       },
       {{"VUwaga3", true}, {"VUwaga5", true}}, {{"Uwaga5", " do 5"}, {"LTyp", "W cenach:"}}},
      {"ranking of every assortment", 16, [](TRapObrMag& r) { r.Wybor = 1; }, {{"VUwaga1", true}},
       {{"LUwaga1", "Asortyment:"}, {"Uwaga1", "wszystkie"}}},
      {"ranking of every goods item", 14, [](TRapObrMag& r) { r.Wybor = 0; }, {{"VUwaga1", true}},
       {{"LUwaga1", "Towary:"}, {"Uwaga1", "wszystkie"}}},
      {"ranking by goods choice 2", 14, [](TRapObrMag& r) { r.Wybor = 2; },
       {{"VTyp", false}, {"VUwaga1", true}, {"VUwaga3", false}}, {{"LUwaga1", ""}, {"Uwaga1", ""}}},
  };
  TMPrintProject projekt(nullptr);
  projekt.SetPath(AnsiString(std::string(KV_SOURCE_DIR) + "/resources/Raporty/robrmag.m5p"));
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TRapObrMag r(wykazy.get());
    r.RodzajRaportu = p.rodzaj;
    r.UstawRodzaj();
    if (p.ustaw) p.ustaw(r);
    TMPrintBand pasmo;
    projekt.ReadBand(&pasmo, "Naglowek", true);
    TMPrintDocument doc;
    doc.SetTextMode(true);
    TMPrintRecordDescription opis;
    r.BNaglowekPlacement(&pasmo, &doc, &opis);
    EXPECT_FALSE(pasmo.RowByName("VDane")->GetActive());
    for (const auto& [w, aktywny] : p.wiersze) EXPECT_EQ(pasmo.RowByName(w)->GetActive(), aktywny) << w;
    for (const auto& [pole, tekst] : p.pola) {
      const TStringList& l = pasmo.FieldByName(pole)->Lines();
      EXPECT_EQ(l.Count() ? l[0].str() : std::string(), tekst) << pole;
    }
  }
}

}  // namespace

namespace {

// Configuration parameter 810 = 1 makes the card whose goods name sorts first the current one
// after loading; without it the loading's card stays. The card list writes "=" as "-".
TEST_F(WydrukObrotow, FirstStockCardByNameWithParameter810) {
  for (const char* p810 : {"1", "0"}) {
    SCOPED_TRACE(p810);
    TMConfig c;
    c.SetValue("810", p810);
    baza->Db()->ZapiszKonfiguracje(&c, "Parametry");
    wykazy->WczytajKonfiguracje();
    Przypadek karta{"karta", 12, {}, {}};
    auto r = Raport(karta);
    ASSERT_GE(r->KartyMagazynowe.size(), 2u);
    KartaMagTow* poWczytaniu = r->KartaMagAktualna;
    r->KartyMagazynowe[0]->Nazwa = "Zeszyt";
    r->KartyMagazynowe[1]->Nazwa = "Atrament=niebieski";
    EXPECT_TRUE(r->PoWczytaniu());
    EXPECT_EQ(r->KartaMagAktualna, std::string(p810) == "1" ? r->KartyMagazynowe[1].get() : poWczytaniu);
    RapDescRec opis;
    ASSERT_TRUE(r->getKartaOpis("Lista11", &opis));
    EXPECT_EQ(opis.DescValues[1].str(), "Atrament-niebieski");
    EXPECT_FALSE(r->getKartaOpis("Lista12", &opis));
  }
}

}  // namespace

namespace {

// Print mode with the chart: the graphic printout asks the window's closure for the chart and
// its settings and places them after the table; the text printout has no chart; chart alone
// adds no line records.
TEST_F(WydrukObrotow, ChartFollowsTheTableInGraphicPrintoutsOnly) {
  struct {
    bool tekst, tabela;
    int wywolania;
    bool linie;
  } przypadki[] = {{false, true, 1, true}, {true, true, 0, true}, {false, false, 1, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.tekst ? "text" : "graphic") + (p.tabela ? " with table" : " chart only"));
    auto r = Raport(kPrzypadki[9]);  // the supplier ranking
    int wywolania = 0;
    r->OnParametryWykresu = [&](ParamRapBuf* lista, TMPrintField* pole) {
      ++wywolania;
      ASSERT_NE(pole, nullptr);
      ParamRapRec rek;
      rek.NazwaParam = "Rodzaj wykresu:";
      rek.WartoscParam = "słupkowy";
      lista->Dodaj(rek);
    };
    r->DrukujTabele = p.tabela;
    r->DrukujWykres = true;
    r->PrzygotujWydruk();
    auto doc = wykazy->GetDmDrukarka()->Zbuduj(p.tekst ? mpoTekst : mpoGrafika,
                                               [&](TMPrintDocument* d, TFmORXProgress* o) { r->BudujWydruk(d, o); },
                                               r->TytulWydruku);
    EXPECT_EQ(wywolania, p.wywolania);
    bool wykres = false, linie = false;
    for (int i = 0; i < doc->GetSheetCount(); ++i)
      for (const TMPrintBandImage& obraz : doc->GetSheet(i)->Images()) {
        wykres = wykres || obraz.band == r->PasmoWykres;
        linie = linie || obraz.band == r->PasmoLinia;
      }
    EXPECT_EQ(wykres, p.wywolania > 0);
    EXPECT_EQ(linie, p.linie);
  }
}

}  // namespace

namespace {

// The print project per kind: titles, report name and the line band read.
TEST_F(WydrukObrotow, PrintProjectByKind) {
  struct {
    int rodzaj, wybor, param1;
    const char *tytul, *nazwa, *linia;
  } przypadki[] = {
      {2, 1, 0, "Obroty magazynowe", "ObrotyMagazynowe", "LiniaObrMag"},
      {3, 1, 0, "Eksport Kestrovan", "", ""},
      {4, 16, 0, "Sprzedaż towarów na kasach", "SprzedażTowarów", "LiniaSprzBezTow"},
      {4, 17, 0, "Sprzedaż towarów na kasach", "SprzedażTowarów", "LiniaSprz"},
      {10, 1, 0, "Historia stanu", "HistoriaStanu", "LiniaRapExt"},
      {12, 1, 1, "Karta magazynowa", "KartaMagazynowa", ""},
      {16, 1, 0, "Ranking producentów", "RankingDostawcow", "RankingDostawcow"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    TRapObrMag r(wykazy.get());
    r.RodzajRaportu = p.rodzaj;
    r.UstawRodzaj();
    r.Wybor = p.wybor;
    r.Param1 = p.param1;
    r.FolderWydruku = r.KatalogWydruku(r.PlikProjektuWydruku);
    r.PrzygotujWydruk();
    EXPECT_EQ(r.TytulOkna.str(), p.tytul);
    EXPECT_EQ(r.TytulWydruku.str(), p.tytul);
    EXPECT_EQ(r.NazwaRaportu.str(), p.nazwa);
    EXPECT_EQ(r.PasmoLinia->GetName().str(), p.linia);
    EXPECT_TRUE(r.JestFirma && r.JestParametry && !r.ParametryNaKoncu);
  }
}

}  // namespace

namespace {

// The stock card of every goods item at net sale values: each line's closing value is the one
// before it plus the receipt and minus the issue, an issue lowers the value, and the closing
// value of goods moved only by plain receipts and issues is the SQL sum of their positions'
// values from the warehouse's opening balance on. The printout shows the closing value and the
// summary names the document kinds, amounts with decimal points.
// The stock card's goods header with a long name, alone (the card a user picked) and in the
// collective printout: the name wraps whole beside its label, the codes and the rate stay
// beside their own labels.
TEST_F(WydrukObrotow, StockCardHeaderKeepsEachLabelBesideItsValue) {
  const std::string dluga =
      "Płyn do mycia naczyń koncentrat cytrynowy z aloesem i witaminą E butelka z pompką wielorazowego użytku "
      "1,5 l opakowanie zbiorcze sześć sztuk w folii termokurczliwej do sprzedaży hurtowej i detalicznej";
  for (const bool zbiorcza : {false, true}) {
    SCOPED_TRACE(zbiorcza ? "collective" : "one card");
    const Przypadek c{"karta_naglowek", 12, {}, {}, [&](TRapObrMag& r) {
                        r.KartaCenaIlWart = zbiorcza;
                        for (auto& k : r.KartyMagazynowe) k->Nazwa = AnsiString(dluga);
                      }};
    auto r = Raport(c);
    // the barcodes of the cards: the first one printed heads the printout
    std::string kody;
    for (auto& k : r->KartyMagazynowe) {
      ASSERT_TRUE(r->GetBuforTowarow()->UstawNaTowarze(k->TowId));
      kody += (kody.empty() ? "(" : "|") + r->GetBuforTowarow()->GetKod().str();
    }
    ASSERT_FALSE(kody.empty());
    AnsiString sciezka;
    ASSERT_EQ(r->EksportujDoPdfPliku(std::string("karta_naglowek_") + (zbiorcza ? "zbiorcza" : "pojedyncza") + ".pdf",
                                     sciezka),
              0);
    if (const char* png = std::getenv("KV_PNG_WYDRUKU"))
      kvtest::CommandOutput("pdftoppm -png -r 80 -f 1 -l 1 '" + sciezka.str() + "' '" + png + "/karta_naglowek_" +
                            (zbiorcza ? "zbiorcza" : "pojedyncza") + "'");
    const std::string tekst = kvtest::TekstPdf(sciezka.str());
    EXPECT_EQ(kvtest::BledyNaglowkaKarty(tekst, dluga, kody + ")"), std::vector<std::string>{}) << tekst;
    EXPECT_EQ(kvtest::NakladajaceSieSlowa(sciezka.str()), std::vector<std::string>{});
  }
}

TEST_F(WydrukObrotow, StockCardValueFallsOnIssuesAndClosesAtTheSqlSum) {
  TFiltrObrMagOpcje o;
  o.RodzajRaportu = 12;
  o.Wybor = 1;
  o.DataPocz = StrToDate("2024-01-15");
  o.DataKon = StrToDate("2024-02-20");
  o.WyliczWartPocz = true;
  o.CenaObrMag = 1;
  auto r = std::make_unique<TRapObrMag>(wykazy.get());
  r->RodzajRaportu = 12;
  r->UstawRodzaj();
  ASSERT_EQ(r->AkceptujParametry(&o), 1);
  r->PrzygotujBO(&o.Magazyny, o.DataPocz, o.DataKon, o.CenaIlWart, o.RemZamykaOkres, true, nullptr);
  // The rows of a query, each column as read.
  auto zapytanie = [&](const std::string& sql) {
    std::vector<std::pair<int, double>> wiersze;
    TKMQuery q(nullptr);
    baza->Db()->PowiazQuery(&q);
    q.GetSQL()->Add(AnsiString(sql));
    q.Open();
    for (; !q.Eof(); q.Next())
      wiersze.emplace_back(q.GetField(0)->GetAsInteger(), q.GetFieldCount() > 1 ? q.GetField(1)->GetAsFloat() : 0.0);
    q.Close();
    return wiersze;
  };
  for (const auto& w : zapytanie("SELECT TowId FROM Towar WHERE TypTowaru = 0 ORDER BY TowId"))
    r->TowaryRaportu.Add(w.first);
  r->PrzygotujBuforTowarow(wykazy.get());
  r->WczytajDane(nullptr);
  ASSERT_GE(r->KartyMagazynowe.size(), 10u);
  // Net sale values of the receipts and issues from each warehouse's opening balance to the
  // end, for goods whose positions are receipts and issues of ordinary documents (no price
  // change, correction, release or packaging settlement).
  const std::string proste =
      "SELECT PD.TowId, SUM(CASE PD.TypPoz WHEN 1 THEN ABS(PD.Wartosc) WHEN 4 THEN -ABS(PD.Wartosc) ELSE 0 END) "
      "FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId "
      "WHERE D.Aktywny = 1 AND D.Data <= '2024-02-20' AND D.Data >= COALESCE((SELECT MAX(B.Data) FROM Dok B "
      "  WHERE B.TypDok = 14 AND B.Aktywny = 1 AND B.MagId = D.MagId AND B.Data <= '2024-01-15'), '1900-01-01') "
      "GROUP BY PD.TowId HAVING SUM(CASE WHEN PD.TypPoz = 5 THEN 0 WHEN PD.TypPoz IN (1, 4) AND D.TypDok NOT IN "
      "(25, 34, 35, 37, 59, 60, 66, 73, 78, 100) AND PD.IloscPlus <> PD.IloscMinus THEN 0 ELSE 1 END) = 0";
  std::map<int, double> sumy;
  for (const auto& [towar, suma] : zapytanie(proste)) sumy[towar] = suma;
  int porownane = 0, wydania = 0;
  for (const auto& k : r->KartyMagazynowe) {
    SCOPED_TRACE(k->Nazwa.str());
    double wartosc = k->BO.GetWartPrzych() - k->BO.GetWartRozch();
    for (int i = 0; i < k->Wiersze.GetIlosc(); ++i) {
      const KartaMagRec* w = k->Wiersze.Rek(i);
      if (w->Korekta) continue;
      wartosc += w->GetWartPrzych() - w->GetWartRozch();
      EXPECT_NEAR(w->WartKonc, wartosc, 0.005) << "line " << i + 1;
      if (w->TypPoz == 4 && w->IloscRozchod > 0) {
        EXPECT_GE(w->WartRozch, 0) << "line " << i + 1;
        ++wydania;
      }
    }
    EXPECT_NEAR(k->WartKonc, wartosc, 0.005);
    if (auto s = sumy.find(k->TowId); s != sumy.end()) {
      EXPECT_NEAR(k->WartKonc, s->second, 0.005);
      ++porownane;
    }
  }
  EXPECT_GT(wydania, 10);
  EXPECT_GE(porownane, 3);
  r->KartaCenaIlWart = true;
  r->Param1 = 1;
  r->DrukujTabele = true;
  r->FolderWydruku = r->KatalogWydruku(r->PlikProjektuWydruku);
  const std::string t = Tekst(*r);
  EXPECT_EQ(t.find("20:"), std::string::npos) << t;
  EXPECT_NE(t.find("SK:"), std::string::npos) << t;
  for (const auto& k : r->KartyMagazynowe)
    if (k->Wiersze.GetIlosc()) {
      EXPECT_NE(t.find(FormatFloat("0.00", k->WartKonc).str()), std::string::npos) << k->Nazwa.str();
    }
}

}  // namespace

namespace {

// The stock lines of kinds 5 (plain and by deliveries) and 9: the code column prints the code
// chosen for the printout under its own heading and is never left out; the row's descriptions,
// stock levels and their deviations, share and discount reach the band's fields of those names.
TEST_F(WydrukObrotow, StockLinesWriteTheRowFieldsAndTheChosenCode) {
  struct {
    int rodzaj, kod;
    bool wgDostaw;
    const char* etykieta;
  } przypadki[] = {{5, 0, false, "Kod\nkreskowy"}, {5, 2, false, "Nazwa\nskrócona"}, {5, 1, false, "PKWiU"},
                   {9, 2, false, "Nazwa\nskrócona"}, {9, 3, false, "SWW / Indeks\ncentralny"},
                   {5, 2, true, "Nazwa\nskrócona"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.rodzaj) + " code " + std::to_string(p.kod) + (p.wgDostaw ? " by deliveries" : ""));
    Przypadek c{"", p.rodzaj, [&](TFiltrObrMagOpcje& o) {
                  o.KodNaWydruku = p.kod;
                  o.RemZamykaOkres = p.wgDostaw;
                  if (p.wgDostaw) o.CenaIlWart = 6;
                }, {}};
    auto r = Raport(c);
    ASSERT_EQ(r->StanyRozbicieNaDostawy, p.wgDostaw);
    r->PrzygotujWydruk();
    TMPrintBand* b = r->PasmoLinia;
    // Fields the shipped band does not hold, added for the test on the line row.
    for (const char* n : {"Sww", "Opis1", "Opis4", "StanMin", "StanMax", "OdchMin", "OdchMax", "ProcStanu",
                          "RabatNetto", "Asortyment"}) {
      TMPrintField* f = b->GetFields()->Add();
      f->SetName(n);
      f->SetColBegin(b->ColumnByName("HSTowar"));
      f->SetColEnd(b->ColumnByName("HSTowar"));
      f->SetRowBegin(b->RowByName("VSLinia"));
      f->SetRowEnd(b->RowByName("VSLinia"));
    }
    r->ZnajdzPolaWydruku(b);
    TMPrintDocument doc;
    doc.SetTextMode(true);
    TMPrintRecordDescription opis;
    b->Placement(&doc, &opis);
    ObrMagRec* w = nullptr;
    ObrMagGrupBuf& wiersze = p.rodzaj == 5 ? r->DaneIlWart->Wiersze : r->GetDaneStanow()->Wiersze;
    ASSERT_TRUE(wiersze.PobierzWsk(0, w));
    auto tekst = [&](const char* pole) {
      const TStringList& l = b->FieldByName(pole)->Lines();
      std::string t;
      for (int i = 0; i < l.Count(); ++i) t += (i ? "\n" : "") + l[i].str();
      return t;
    };
    const AnsiString kody[] = {w->Kod, w->Pkwiu, w->NazwaSkr, w->Sww};
    EXPECT_EQ(tekst("Kod"), kody[p.kod].str());
    EXPECT_EQ(tekst("LKod"), p.etykieta);
    EXPECT_EQ(tekst("Sww"), w->Sww.str());
    EXPECT_EQ(tekst("Opis1"), w->Opis1.str());
    EXPECT_EQ(tekst("Opis4"), w->Opis4.str());
    EXPECT_EQ(tekst("Asortyment"), w->Asort.str());
    EXPECT_EQ(tekst("StanMin"), TfTools(w->StanMin).ToString(0, 3).str());
    EXPECT_EQ(tekst("OdchMax"), TfTools(w->StanIlosc - w->StanMax).ToString(0, 3).str());
    EXPECT_EQ(tekst("ProcStanu"), FormatFloat("0.00", w->WartPrzec).str());
    EXPECT_EQ(tekst("RabatNetto"), FormatFloat("0.00", w->RabatNetto).str());
    // The printout keeps the code column under the heading of the chosen code.
    const std::string t = Tekst(*r);
    std::string naglowek = p.etykieta;
    naglowek = naglowek.substr(0, naglowek.find('\n'));
    EXPECT_NE(t.find(naglowek), std::string::npos) << t;
    if (!kody[p.kod].IsEmpty()) {
      EXPECT_NE(t.find(kody[p.kod].str()), std::string::npos) << t;
    }
  }
}

}  // namespace

namespace {

// The value-column printouts define their own columns: stock by warehouses (the goods columns
// by the goods choice, a column per warehouse, the totals, the deviations by the option) and the
// stock history (the goods columns, a column per date).
TEST_F(WydrukObrotow, ValueColumnPrintoutsDefineTheirOwnColumns) {
  struct Kolumna {
    std::string klucz, tytul;
    int szerokosc;
    bool zawijaWartosc;
  };
  auto kolumny = [](TRapObrMag& r) {
    std::vector<Kolumna> k;
    for (int i = 0; i < r.KolumnyWydruku.GetIlosc(); ++i) {
      DfPrintRec d;
      r.KolumnyWydruku.Pobierz(i, d);
      k.push_back({d.NazwaPola.str(), d.Tytul.str(), d.Szerokosc, d.ZawijajWartosc});
    }
    return k;
  };
  for (int odchylenia : {0, 3}) {
    SCOPED_TRACE(odchylenia);
    auto r = Raport({"", 5, [](TFiltrObrMagOpcje& o) { o.Param1 = 1; }, {}});
    r->OdchyleniaStanow = odchylenia;
    r->PrzygotujWydruk();
    std::vector<Kolumna> k = kolumny(*r);
    const int magazyny = r->BufMagazynow.GetIlosc();
    ASSERT_EQ(k.size(), size_t(3 + magazyny + 2 + (odchylenia ? 4 : 0)));
    EXPECT_EQ(k[0].klucz + k[0].tytul + std::to_string(k[0].szerokosc), "NazwaNazwa towaru550");
    EXPECT_EQ(k[1].klucz + k[1].tytul + std::to_string(k[1].szerokosc), "KodKod240");
    EXPECT_EQ(k[2].klucz + k[2].tytul + std::to_string(k[2].szerokosc), "JMJM110");
    MagRec m;
    r->BufMagazynow.Pobierz(0, m);
    EXPECT_EQ(k[3].klucz, "MagId_" + std::to_string(m.MagId) + "_StanIlosc");
    EXPECT_EQ(k[3].tytul, m.Nazwa.str() + " Stan");
    EXPECT_EQ(k[3 + magazyny].tytul, "Razem Ilość");
    EXPECT_EQ(k[4 + magazyny].tytul, "Razem Wartość");
    if (odchylenia) {
      EXPECT_EQ(k[5 + magazyny].klucz + k[6 + magazyny].klucz + k[7 + magazyny].klucz + k[8 + magazyny].klucz,
                "OdchMinStanMinOdchMaxStanMax");
    }
    // The band's own name column gave way to the defined one: one field "Nazwa".
    int nazwy = 0;
    for (int i = 0; i < r->PasmoRapExt->GetFields()->GetCount(); ++i)
      nazwy += r->PasmoRapExt->GetFields()->GetItem(i)->GetName() == "Nazwa";
    EXPECT_EQ(nazwy, 1);
  }
  for (int wybor : {1, 2}) {
    SCOPED_TRACE(wybor);
    auto r = Raport({"", 10, [wybor](TFiltrObrMagOpcje& o) { o.Wybor = wybor; }, {}});
    r->PrzygotujWydruk();
    std::vector<Kolumna> k = kolumny(*r);
    const size_t dni = size_t(r->HistoriaStanuRob->Zmiany.GetIlosc());
    ASSERT_EQ(k.size(), (wybor == 1 ? 2 : 1) + dni);
    EXPECT_EQ(k[0].klucz + k[0].tytul + std::to_string(k[0].szerokosc), wybor == 1 ? "NazwaNazwa towaru380" : "NazwaNazwa towaru350");
    EXPECT_TRUE(k[0].zawijaWartosc);
    if (wybor == 1) { EXPECT_EQ(k[1].klucz + std::to_string(k[1].szerokosc), "Kod220"); }
    EXPECT_EQ(k.back().klucz, "Stan_" + std::to_string(dni - 1));
    EXPECT_EQ(k.back().tytul, "2024-02-20");
  }
}

}  // namespace

namespace {

// The exports of stock quantities and values carry the kind's title; the workbook's data sheet
// is named by it and keeps the VAT rate as a number; its totals row carries the totals.
TEST_F(WydrukObrotow, StockExportsCarryTheKindsTitle) {
  auto r = Raport(kPrzypadki[2]);
  r->DodajParametrRaportu("Parametr testowy:", "wartość testowa");
  r->NazwaPlikuEksportu = AnsiString(dir.Path() + "/stany.txt");
  r->EksportTxtDoPliku(nullptr);
  const std::string tekst = kvtest::ReadAll(dir.Path() + "/stany.txt");
  EXPECT_EQ(tekst.rfind("Stany ilościowo - wartościowe", 0), 0u) << tekst.substr(0, 200);
  r->XlsHarmonogram = true;
  r->PlikXlsDoEmail = AnsiString(dir.Path() + "/stany.xlsx");
  r->EksportXlsDoPliku(nullptr);
  const std::string d = kvtest::XlsxDump(r->PlikXlsDoEmail.str());
  EXPECT_NE(d.find("SHEET Parametry\n"), std::string::npos) << d;
  EXPECT_NE(d.find("SHEET Stany ilościowo - wartościowe\n"), std::string::npos) << d;
  EXPECT_EQ(d.find("Obroty magazynowe"), std::string::npos) << d;
  EXPECT_TRUE(d.find("\tn\t23\n") != std::string::npos || d.find("\tn\t5\n") != std::string::npos)
      << "VAT rate as a number\n" << d;
  AnsiString suma;
  r->getSummaryText(suma, 0, "StanWart");
  std::string s = suma.str();
  while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) s.pop_back();
  EXPECT_NE(d.find("\tn\t" + s + "\n"), std::string::npos) << s << "\n" << d;
}

}  // namespace
