// The kvdruk command on a generated shop with its printout documents: an invoice by its number
// and by its id to PDF (number and total read back with pdftotext) and to text; a document that
// does not exist, a wrong id and a missing folder fail with the cause and the right exit code;
// the preview of the real program under Xvfb.
#include <gtest/gtest.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "db/DemoDokumentyWydrukow.h"
#include "db/DemoShop.h"
#include "platform/db/KMQuery.h"
#include "platform/rtl/StringList.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/MalyDysk.h"
#include "tests/reports/TekstPdf.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Xvfb.h"

namespace fs = std::filesystem;

namespace {

class Kvdruk : public kvtest::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    kvschema::TParametryDemo p;
    p.Towary = 30;
    p.Dokumenty = 10;
    kvschema::GenerujSklepDemo(Db(), p);
    kvschema::GenerujDokumentyWydrukow(Db(), p);
    polaczenia_ = TDb().WriteConnectionsFile("Sklep1");
  }
  // Runs kvdruk from a folder of its own (no print project beside it: the resource rule finds
  // the source tree's), so that it finds them as an installed program would.
  // With zasoby the print projects are read from that folder instead.
  int Uruchom(const std::string& args, const std::string& zasoby = std::string()) {
    // A run asking for the preview runs without a screen: its refusal is what the tests check.
    const std::string ekran = args.find("--preview") == std::string::npos ? "QT_QPA_PLATFORM=offscreen "
                                                                          : "-u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY ";
    const std::string binaria = zasoby.empty() ? "-u KV_BIN_DIR " : "KV_BIN_DIR='" + zasoby + "/' ";
    const std::string cmd = "env " + binaria + ekran + "KV_CONNECTIONS='" + polaczenia_ +
                            "' KV_REG_HKCU_DIR='" + dir_.Path() + "/reg' KV_REG_HKLM_DIR='" + dir_.Path() +
                            "/hklm' '" KVDRUK_EXE "' --connection Sklep1 " + args + " >'" + dir_.Path() +
                            "/log.txt' 2>&1";
    const int st = std::system(cmd.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  std::string Log() { return kvtest::ReadAll(dir_.Path() + "/log.txt"); }
  double Kwota(const std::string& sql) {
    TKMQuery q(nullptr);
    Db()->PowiazQuery(&q);
    q.GetSQL()->Add(AnsiString(sql));
    q.Open();
    const double w = q.FieldByName("W")->GetAsFloat();
    q.Close();
    return w;
  }
  int Liczba(const std::string& sql) { return static_cast<int>(Kwota(sql)); }
  kvtest::TempDir dir_;
  std::string polaczenia_;
};

std::string Kwota2(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

// An invoice by its number and by its id to PDF: the file holds its number and the total of its
// VAT breakdown (summed here in SQL); to text the same.
TEST_P(Kvdruk, PrintsAnInvoiceToPdfAndText) {
  const int id = Liczba("select min(DokId) as W from Dok where NrDok = 'FV 1/DEMO'");
  const std::string suma =
      Kwota2(Kwota("select sum(Netto + Podatek) as W from RozbicieDok where DokId = " + std::to_string(id)));
  const std::string pdf = dir_.Path() + "/faktura.pdf";
  ASSERT_EQ(Uruchom("--number 'FV 1/DEMO' --pdf '" + pdf + "'"), 0) << Log();
  std::string tekst = kvtest::CommandOutput("pdftotext -layout '" + pdf + "' -");
  EXPECT_NE(tekst.find("Faktura VAT nr FV 1/DEMO"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("Razem do zapłaty:"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find(suma + " zł"), std::string::npos) << suma << "\n" << tekst;
  EXPECT_NE(Log().find("dokument FV 1/DEMO wydrukowano"), std::string::npos) << Log();

  const std::string pdf2 = dir_.Path() + "/wg_id.pdf";
  ASSERT_EQ(Uruchom("--id " + std::to_string(id) + " --pdf '" + pdf2 + "'"), 0) << Log();
  EXPECT_NE(kvtest::CommandOutput("pdftotext -layout '" + pdf2 + "' -").find(suma + " zł"), std::string::npos);

  const std::string txt = dir_.Path() + "/faktura.txt";
  ASSERT_EQ(Uruchom("--number 'FV 1/DEMO' --text '" + txt + "'"), 0) << Log();
  tekst = kvtest::ReadAll(txt);
  EXPECT_NE(tekst.find("Faktura VAT nr FV 1/DEMO"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find(suma + " zł"), std::string::npos) << tekst;
}

// A text file is laid out in characters: its run reads no font configuration, where a PDF's is
// measured with the fonts (fontconfig, pointed at a file that is not there, says so on standard
// error when it is read). Both outputs hold the invoice.
TEST_P(Kvdruk, OnlyAPdfReadsTheFontConfiguration) {
  if (GetParam() != kvtest::Engine::SQLite) GTEST_SKIP() << "the fonts are the same on both engines";
  kvtest::EnvGuard czcionki("FONTCONFIG_FILE", dir_.Path() + "/brak/fonts.conf");
  const struct {
    const char* wyjscie;
    const char* plik;
    bool czcionki;
  } przypadki[] = {{"--text", "/faktura.txt", false}, {"--pdf", "/faktura.pdf", true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wyjscie);
    const std::string plik = dir_.Path() + p.plik;
    ASSERT_EQ(Uruchom("--number 'FV 1/DEMO' " + std::string(p.wyjscie) + " '" + plik + "'"), 0) << Log();
    EXPECT_EQ(Log().find("Fontconfig") != std::string::npos, p.czcionki) << Log();
    EXPECT_GT(fs::file_size(plik), 0u);
  }
}

// A PDF the disk cuts short (room for all of it but its last part, or for none of it): the run
// fails naming the file and the system's reason, and leaves no file behind.
TEST_P(Kvdruk, APdfCutShortByAFullDiskNamesTheReason) {
  if (GetParam() != kvtest::Engine::SQLite) GTEST_SKIP() << "the file's writing is the same on both engines";
  const std::string pelny = dir_.Path() + "/pelny.pdf";
  ASSERT_EQ(Uruchom("--number 'FV 1/DEMO' --pdf '" + pelny + "'"), 0) << Log();
  const auto rozmiar = fs::file_size(pelny);
  ASSERT_GT(rozmiar, 16384u);
  const fs::path dysk = kvtest::MalyDysk(1024);
  if (dysk.empty()) return;
  for (const std::uintmax_t wolne : {rozmiar / 4096 * 4096 - 4096, std::uintmax_t{4096}, std::uintmax_t{0}}) {
    SCOPED_TRACE(wolne);
    fs::remove(dysk / "zapelniacz");
    struct statvfs sv {};
    ASSERT_EQ(statvfs(dysk.c_str(), &sv), 0);
    const std::uintmax_t jest = static_cast<std::uintmax_t>(sv.f_bavail) * sv.f_frsize;
    ASSERT_GT(jest, wolne + 8192);
    {
      std::ofstream z(dysk / "zapelniacz", std::ios::binary);
      const std::string blok(4096, '\0');
      for (std::uintmax_t n = 0; n + wolne < jest; n += blok.size()) z << blok;
    }
    const std::string pdf = (dysk / "faktura.pdf").string();
    EXPECT_EQ(Uruchom("--number 'FV 1/DEMO' --pdf '" + pdf + "'"), 1) << Log();
    EXPECT_NE(Log().find("Nie można zapisać pliku PDF " + pdf + ": Brak wolnego miejsca na urządzeniu"),
              std::string::npos)
        << Log();
    EXPECT_EQ(kvtest::FileSet(dysk), (std::set<std::string>{"zapelniacz"}));
  }
}

// Documents print their numbers whole: no amount or quantity cut with an ellipsis, no words
// drawn over each other, in the PDF and in the text printout; the PDF's title is the
// printout's own title with the document's number. A number two documents share is told
// apart by the document kind; a document's price list is printed on request.
TEST_P(Kvdruk, DocumentsPrintTheirNumbersWholeUnderTheirOwnTitle) {
  struct {
    const char* wybor;
    const char* numer;
  } przypadki[] = {
      {"--number 'FV 1/DEMO'", "FV 1/DEMO"},     {"--number 'RZ 1/DEMO'", "RZ 1/DEMO"},
      {"--number 'FKE 1/DEMO' --kind 34", "FKE 1/DEMO"}, {"--number 'FZAL 2/DEMO'", "FZAL 2/DEMO"},
      {"--number 'MM 1/DEMO' --kind 11", "MM 1/DEMO"},
      {"--number 'KP 1/DEMO'", "KP 1/DEMO"},     {"--number 'PZ 1/DEMO'", "PZ 1/DEMO"},
      {"--number 'PZ 1/DEMO' --price-list", "PZ 1/DEMO"},
  };
  const std::string pdf = dir_.Path() + "/d.pdf", txt = dir_.Path() + "/d.txt";
  for (const auto& p : przypadki) {
    ASSERT_EQ(Uruchom(std::string(p.wybor) + " --pdf '" + pdf + "'"), 0) << p.wybor << "\n" << Log();
    const std::string tekst = kvtest::TekstPdf(pdf);
    EXPECT_EQ(kvtest::LiczbyZWielokropkiem(tekst), std::vector<std::string>{}) << p.wybor << "\n" << tekst;
    EXPECT_EQ(kvtest::NakladajaceSieSlowa(pdf), std::vector<std::string>{}) << p.wybor;
    const std::string tytul = kvtest::CommandOutput("pdfinfo '" + pdf + "' | sed -n 's/^Title: *//p'");
    EXPECT_NE(tytul.find(p.numer), std::string::npos) << p.wybor << ": " << tytul;
    EXPECT_EQ(tytul.find("Wydruk dokumentu"), std::string::npos) << tytul;
    EXPECT_NE(tekst.find(tytul.substr(0, tytul.find_last_not_of("\n") + 1)), std::string::npos) << tytul << tekst;
    ASSERT_EQ(Uruchom(std::string(p.wybor) + " --text '" + txt + "'"), 0) << p.wybor << "\n" << Log();
    EXPECT_EQ(kvtest::LiczbyZWielokropkiem(kvtest::ReadAll(txt)), std::vector<std::string>{}) << p.wybor;
  }
  // The number alone names both halves of the MM; its receipt half has no print form of its own.
  EXPECT_EQ(Uruchom("--number 'MM 1/DEMO' --kind 12 --pdf '" + pdf + "'"), 1);
  EXPECT_NE(Log().find("Program nie obsługuje wydruku tego typu dokumentów"), std::string::npos) << Log();
  EXPECT_EQ(Uruchom("--number 'MM 1/DEMO' --pdf '" + pdf + "'"), 1);
  EXPECT_NE(Log().find("podaj --kind albo --id"), std::string::npos) << Log();
  EXPECT_EQ(Uruchom("--number 'MM 1/DEMO' --kind 5 --pdf '" + pdf + "'"), 1);
  EXPECT_NE(Log().find("nie ma dokumentu o numerze \"MM 1/DEMO\" i typie 5"), std::string::npos) << Log();
  EXPECT_EQ(Uruchom("--id 1 --kind 11 --pdf '" + pdf + "'"), 2);
  EXPECT_EQ(Uruchom("--number 'MM 1/DEMO' --kind x --pdf '" + pdf + "'"), 2);
}

// An order names the one who orders by its direction: a customer's order the customer (the
// shop sells), an order to a supplier the shop; each party's label stands over its name.
TEST_P(Kvdruk, AnOrderNamesWhoOrders) {
  const std::string sklep = "Sklep Demonstracyjny Sp. z o.o.";
  struct {
    const char* numer;
    const char* lewa;   // the shop's label
    const char* prawa;  // the counterparty's label
  } przypadki[] = {{"ZO 1/DEMO", "Sprzedawca:", "Zamawiający:"}, {"ZAM 1/DEMO", "Zamawiający:", "Kontrahent:"}};
  const std::string txt = dir_.Path() + "/z.txt";
  for (const auto& p : przypadki) {
    TKMQuery q(nullptr);
    Db()->PowiazQuery(&q);
    q.GetSQL()->Add(AnsiString(std::string("select K.Nazwa as W from Dok D join DokKontr DK on DK.DokId = D.DokId join "
                                           "Kontrahent K on K.KontrId = DK.KontrId where D.NrDok = '") +
                               p.numer + "'"));
    q.Open();
    const std::string kontrahent = q.FieldByName("W")->GetAsString().str();
    q.Close();
    ASSERT_EQ(Uruchom(std::string("--number '") + p.numer + "' --text '" + txt + "'"), 0) << Log();
    const std::string t = kvtest::ReadAll(txt);
    const size_t etykiety = t.find(std::string(p.lewa) + " ");
    ASSERT_NE(etykiety, std::string::npos) << p.numer << "\n" << t;
    const size_t koniec = t.find('\n', etykiety);
    const std::string linia = t.substr(etykiety, koniec - etykiety);
    const std::string nazwy = t.substr(koniec + 1, t.find('\n', koniec + 1) - koniec - 1);
    EXPECT_EQ(nazwy.find(sklep), 0u) << p.numer << "\n" << t;
    // The column of a byte offset: the characters before it.
    auto kolumna = [](const std::string& l, size_t i) {
      return i == std::string::npos ? i : static_cast<size_t>(std::count_if(l.begin(), l.begin() + static_cast<long>(i),
                                                                            [](char c) { return (c & 0xC0) != 0x80; }));
    };
    const size_t prawa = linia.find(p.prawa);
    ASSERT_NE(prawa, std::string::npos) << p.numer << "\n" << t;
    EXPECT_EQ(kolumna(nazwy, nazwy.find(kontrahent)), kolumna(linia, prawa)) << p.numer << ": " << kontrahent << "\n" << t;
  }
}

// A purchase in euro (a receipt in euro, an invoice for it, an invoice in euro for a receipt in
// złoty) prints its amounts in euro beside those in złoty: the gross is the amount in euro the
// database keeps for the document; a purchase in złoty prints none.
TEST_P(Kvdruk, APurchaseInEuroPrintsItsEuroAmounts) {
  const std::string txt = dir_.Path() + "/w.txt";
  for (const char* numer : {"PZ 5/DEMO", "FZ 1/DEMO", "FZ 3/DEMO"}) {
    const double euro = Kwota(std::string("select W.WalKwota as W from DokWaluta W join Dok D on D.DokId = W.DokId "
                                          "where W.WalId = 2 and D.NrDok = '") + numer + "'");
    ASSERT_GT(euro, 0) << numer;
    ASSERT_EQ(Uruchom(std::string("--number '") + numer + "' --text '" + txt + "'"), 0) << Log();
    const std::string t = kvtest::ReadAll(txt);
    const size_t linia = t.find("W walucie:");
    ASSERT_NE(linia, std::string::npos) << numer << "\n" << t;
    const std::string w = t.substr(linia, t.find('\n', linia) - linia);
    EXPECT_NE(w.find("brutto " + Kwota2(euro) + " EUR"), std::string::npos) << numer << ": " << w;
    // and its rate
    EXPECT_TRUE(t.find("EUR, kurs") != std::string::npos || t.find("PLN/EUR") != std::string::npos) << t;
  }
  ASSERT_EQ(Uruchom("--number 'FZ 2/DEMO' --text '" + txt + "'"), 0) << Log();
  EXPECT_EQ(kvtest::ReadAll(txt).find("W walucie"), std::string::npos) << kvtest::ReadAll(txt);
}

// A goods name longer than its column, or with a line break, prints whole: in the PDF its row
// grows and every word is there, no ellipsis; in the text printout it breaks inside its column
// and a blank parts it from the unit.
TEST_P(Kvdruk, AnInvoicePrintsLongGoodsNamesWhole) {
  const int fv = Liczba("select min(DokId) as W from Dok where NrDok = 'FV 1/DEMO'");
  const std::string dluga =
      "Płyn do mycia naczyń koncentrat cytrynowy z aloesem butelka z pompką wielorazowego użytku 1,5 l";
  Db()->ExecSQL(AnsiString("update Towar set Nazwa = '" + dluga + "' where TowId = (select TowId from PozDok where DokId = " +
                           std::to_string(fv) + " and Kolejnosc = 1)"));
  Db()->ExecSQL(AnsiString("update Towar set Nazwa = 'Papryka słodka\nŁąkowa w proszku' where TowId = "
                           "(select TowId from PozDok where DokId = " + std::to_string(fv) + " and Kolejnosc = 2)"));
  const std::string pdf = dir_.Path() + "/f.pdf", txt = dir_.Path() + "/f.txt";
  ASSERT_EQ(Uruchom("--number 'FV 1/DEMO' --pdf '" + pdf + "'"), 0) << Log();
  const std::string tekst = kvtest::TekstPdf(pdf);
  const auto slowa = kvtest::Slowa(tekst);
  for (const std::string& s : kvtest::Slowa(dluga + " Papryka słodka Łąkowa w proszku"))
    EXPECT_TRUE(kvtest::JestSlowo(slowa, s)) << s << "\n" << tekst;
  EXPECT_EQ(tekst.find("\xE2\x80\xA6"), std::string::npos) << tekst;
  EXPECT_EQ(kvtest::NakladajaceSieSlowa(pdf), std::vector<std::string>{});
  ASSERT_EQ(Uruchom("--number 'FV 1/DEMO' --text '" + txt + "'"), 0) << Log();
  const std::string t = kvtest::ReadAll(txt);
  for (const std::string& s : kvtest::Slowa(dluga + " Papryka słodka Łąkowa w proszku"))
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  // The unit follows the name's column after a blank, on every line.
  std::istringstream linie(t);
  for (std::string l; std::getline(linie, l);) {
    const size_t j = l.find(" szt ");
    if (j == std::string::npos) continue;
    EXPECT_EQ(l[j - 1], ' ') << l;
  }
}

// A print project without a band the document kind needs is an error naming the project and
// the band, exit 1, and no file: the header of every document, the VAT breakdown and the
// summary of an invoice.
TEST_P(Kvdruk, AProjectWithoutABandTheDocumentNeedsIsRefused) {
  const std::string zasoby = dir_.Path() + "/zasoby";
  fs::copy(std::string(KV_SOURCE_DIR) + "/resources", zasoby, fs::copy_options::recursive);
  const std::string projekt = zasoby + "/Dokumenty/Faktura.m5p";
  const std::string oryginal = kvtest::ReadAll(projekt);
  struct {
    const char* pasmo;
    const char* opis;
  } przypadki[] = {
      {"BNaglowek", "nagłówka (\"Naglowek\""},
      {"BRozbicie", "rozliczenia podatku VAT (\"Rozbicie\""},
      {"BPodsumowanie", "podsumowania (\"Podsumowanie\""},
  };
  const std::string pdf = dir_.Path() + "/bez.pdf", txt = dir_.Path() + "/bez.txt";
  for (const auto& p : przypadki) {
    // The band's entry cut out of the project's list of bands.
    const std::string nazwa = std::string("\"name\": \"") + p.pasmo + "\"";
    const size_t n = oryginal.find(nazwa);
    ASSERT_NE(n, std::string::npos) << p.pasmo;
    const size_t od = oryginal.rfind("\n  {", n), doo = oryginal.find("\n  }", n);
    ASSERT_TRUE(od != std::string::npos && doo != std::string::npos) << p.pasmo;
    std::string bez = oryginal.substr(0, od) + oryginal.substr(doo + 4);
    // the comma of the band before or after it
    const size_t przecinek = bez.find_last_not_of(" \n", od);
    if (bez[przecinek] == ',' && bez.find_first_not_of(" \n", od) != std::string::npos &&
        bez[bez.find_first_not_of(" \n", od)] == ']')
      bez.erase(przecinek, 1);
    else if (bez.compare(od, 2, ",\n") == 0)
      bez.erase(od, 1);
    kvtest::WriteAll(projekt, bez);
    for (const std::string& wyjscie : {"--pdf '" + pdf + "'", "--text '" + txt + "'"}) {
      EXPECT_EQ(Uruchom("--number 'FV 1/DEMO' " + wyjscie, zasoby), 1) << p.pasmo << "\n" << Log();
      EXPECT_NE(Log().find("Projekt wydruku " + projekt + " nie ma pasma " + p.opis), std::string::npos)
          << p.pasmo << "\n" << Log();
    }
    EXPECT_FALSE(fs::exists(pdf)) << p.pasmo;
    EXPECT_FALSE(fs::exists(txt)) << p.pasmo;
  }
  // The whole project prints.
  kvtest::WriteAll(projekt, oryginal);
  EXPECT_EQ(Uruchom("--number 'FV 1/DEMO' --pdf '" + pdf + "'", zasoby), 0) << Log();
}

// What cannot be printed: the cause on standard error, exit 1; wrong arguments exit 2.
TEST_P(Kvdruk, FailuresNameTheirCause) {
  const std::string pdf = dir_.Path() + "/x.pdf";
  struct {
    std::string args;
    int kod;
    const char* powod;
  } przypadki[] = {
      {"--number 'FV 999/NIE' --pdf '" + pdf + "'", 1, "nie ma dokumentu o numerze \"FV 999/NIE\""},
      {"--id 99999999 --pdf '" + pdf + "'", 1, "nie ma dokumentu o identyfikatorze 99999999"},
      {"--id abc --pdf '" + pdf + "'", 2, "identyfikator dokumentu musi być liczbą"},
      {"--id 0 --pdf '" + pdf + "'", 2, "identyfikator dokumentu musi być liczbą"},
      {"--number 'FV 1/DEMO' --pdf '" + dir_.Path() + "/brak/x.pdf'", 2, "nie ma katalogu pliku wydruku"},
      // a folder names no file: nothing is written into it (no hidden ".pdf")
      {"--number 'FV 1/DEMO' --pdf '" + dir_.Path() + "'", 2, "jest katalogiem; podaj nazwę pliku"},
      {"--number 'FV 1/DEMO' --pdf '" + dir_.Path() + "/'", 2, "jest katalogiem; podaj nazwę pliku"},
      {"--number 'FV 1/DEMO' --pdf '" + dir_.Path() + "/nowy/'", 2, "nie ma katalogu pliku wydruku"},
      {"--number 'FV 1/DEMO' --text '" + dir_.Path() + "/'", 2, "jest katalogiem; podaj nazwę pliku"},
      {"--number 'FV 1/DEMO' --pdf a.pdf --text b.txt", 2, "podaj jedno wyjście wydruku"},
      {"--number 'FV 1/DEMO' --id 1", 2, "użycie: kvdruk"},
      {"--bez-sensu", 2, "nieznana opcja --bez-sensu"},
      // the preview without a screen would wait unseen
      {"--number 'FV 1/DEMO' --preview", 1, "podgląd i okno wydruku wymagają ekranu"},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(Uruchom(p.args), p.kod) << p.args << "\n" << Log();
    EXPECT_NE(Log().find(p.powod), std::string::npos) << p.args << "\n" << Log();
    EXPECT_FALSE(fs::exists(pdf)) << p.args;
    EXPECT_FALSE(fs::exists(dir_.Path() + "/.pdf")) << p.args;
    EXPECT_FALSE(fs::exists(dir_.Path() + "/.txt")) << p.args;
  }
}

// A correction whose second document (its lines before it) is missing from the database: the
// cause in Polish, nothing written.
TEST_P(Kvdruk, CorrectionWithoutItsSecondDocumentNamesTheCause) {
  Exec("delete from Dok where TypDok = 35 and NrDok = 'FK 1/DEMO'");
  const std::string txt = dir_.Path() + "/korekta.txt";
  EXPECT_EQ(Uruchom("--number 'FK 1/DEMO' --text '" + txt + "'"), 1) << Log();
  EXPECT_NE(Log().find("Nie można wydrukować korekty FK 1/DEMO: w bazie nie ma jej drugiego dokumentu (pozycji "
                       "sprzed korekty)"),
            std::string::npos)
      << Log();
  EXPECT_EQ(Log().find("Operation aborted"), std::string::npos) << Log();
  EXPECT_FALSE(fs::exists(txt));
}

// A document of more than a thousand positions: in the text printout every position number,
// 1000 and up included, stands apart from its goods name.
TEST_P(Kvdruk, PositionNumbersFromAThousandUpStandApartFromTheName) {
  const int wz = Liczba("select min(DokId) as W from Dok where NrDok = 'WZ 1/DEMO'");
  const std::string id = std::to_string(wz);
  ASSERT_EQ(Liczba("select count(*) as W from PozDok where DokId = " + id), 1);
  Exec("with recursive n(i) as (select 2 union all select i + 1 from n where i < 1012) "
       "insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, Stawka, IloscPlus, IloscMinus, Wartosc, CenaDet, CenaMag, "
       "Netto, Podatek, CenaPoRabacie, CenaPrzedRabatem, CenaDomyslna) select P.DokId, n.i, P.TowId, P.TypPoz, "
       "P.Stawka, P.IloscPlus, P.IloscMinus, P.Wartosc, P.CenaDet, P.CenaMag, P.Netto, P.Podatek, P.CenaPoRabacie, "
       "P.CenaPrzedRabatem, P.CenaDomyslna from PozDok P, n where P.DokId = " + id + " and P.Kolejnosc = 1");
  const std::string txt = dir_.Path() + "/wz.txt";
  ASSERT_EQ(Uruchom("--number 'WZ 1/DEMO' --text '" + txt + "'"), 0) << Log();
  const std::string t = kvtest::ReadAll(txt);
  TKMQuery q(nullptr);
  Db()->PowiazQuery(&q);
  q.GetSQL()->Add(AnsiString("select T.Nazwa from PozDok P join Towar T on T.TowId = P.TowId where P.DokId = " + id +
                             " and P.Kolejnosc = 1"));
  q.Open();
  const std::string nazwa = q.FieldByName("Nazwa")->GetAsString().str();
  q.Close();
  // Each position's line: its number, a blank, the name's first word; numbered 1 to 1012 in order.
  const std::regex linia("^ *([0-9]+) +" + nazwa.substr(0, nazwa.find(' ')) + " ");
  std::istringstream linie(t);
  std::smatch m;
  int nastepny = 1;
  for (std::string l; std::getline(linie, l);) {
    EXPECT_FALSE(std::regex_search(l, std::regex("[0-9][A-Za-z]"))) << l;
    if (std::regex_search(l, m, linia)) { EXPECT_EQ(std::stoi(m[1].str()), nastepny++) << l; }
  }
  EXPECT_EQ(nastepny, 1013) << t.substr(0, 3000);
}

// The rows of a printout's VAT table ("Rozliczenie podatku VAT:") that begin with `strona`
// (a correction's "przed korektą", "po korekcie", "różnica"; empty for an invoice's rows),
// each as its rate, net, tax and gross.
std::vector<std::string> WierszeVat(const std::string& tekst, const std::string& strona) {
  static const std::regex wiersz("^ *(przed korektą|po korekcie|różnica)? +([0-9]+) +(-?[0-9]+\\.[0-9]{2}) +"
                                 "(-?[0-9]+\\.[0-9]{2}) +(-?[0-9]+\\.[0-9]{2}) *$");
  std::vector<std::string> w;
  const size_t od = tekst.find("Rozliczenie podatku VAT:");
  if (od == std::string::npos) return w;
  std::istringstream linie(tekst.substr(od));
  std::smatch m;
  for (std::string l; std::getline(linie, l);)
    if (std::regex_match(l, m, wiersz) && m[1].str() == strona)
      w.push_back(m[2].str() + " " + m[3].str() + " " + m[4].str() + " " + m[5].str());
  return w;
}

// An advance invoice's correction corrects what the advance invoice invoiced: its VAT rows
// before the correction are the advance invoice's own VAT rows (the advance's split, every
// rate), and its differences add up to the refund; in the PDF and in the text printout.
TEST_P(Kvdruk, AnAdvanceInvoicesCorrectionStartsFromWhatTheAdvanceInvoiceInvoiced) {
  for (const std::string rodzaj : {"pdf", "text"}) {
    SCOPED_TRACE(rodzaj);
    const std::string zal = dir_.Path() + "/fzal." + rodzaj, kor = dir_.Path() + "/fkz." + rodzaj;
    ASSERT_EQ(Uruchom("--number 'FZAL 2/DEMO' --" + rodzaj + " '" + zal + "'"), 0) << Log();
    ASSERT_EQ(Uruchom("--number 'FKZ 1/DEMO' --kind 34 --" + rodzaj + " '" + kor + "'"), 0) << Log();
    const bool pdf = rodzaj == "pdf";
    const std::string zaliczka = pdf ? kvtest::TekstPdf(zal) : kvtest::ReadAll(zal);
    const std::string korekta = pdf ? kvtest::TekstPdf(kor) : kvtest::ReadAll(kor);
    const std::vector<std::string> zafakturowano = {"8 16.67 1.33 18.00", "23 66.67 15.33 82.00"};
    ASSERT_EQ(WierszeVat(zaliczka, ""), zafakturowano) << zaliczka;
    EXPECT_EQ(WierszeVat(korekta, "przed korektą"), zafakturowano) << korekta;
    EXPECT_EQ(WierszeVat(korekta, "po korekcie"), (std::vector<std::string>{"8 4.17 0.33 4.50", "23 66.67 15.33 82.00"}))
        << korekta;
    EXPECT_EQ(WierszeVat(korekta, "różnica"), (std::vector<std::string>{"8 -12.50 -1.00 -13.50", "23 0.00 0.00 0.00"}))
        << korekta;
    EXPECT_TRUE(std::regex_search(korekta, std::regex("Razem różnica: +-12\\.50 +-1\\.00 +-13\\.50"))) << korekta;
    EXPECT_TRUE(std::regex_search(korekta, std::regex("Do zwrotu: +13\\.50 zł"))) << korekta;
    if (pdf) { EXPECT_EQ(kvtest::NakladajaceSieSlowa(kor), std::vector<std::string>{}); }
  }
}

KV_INSTANTIATE_BOTH_ENGINES(Kvdruk);

// The real program under Xvfb with the default output: an invoice whose print form has one
// definition goes without the print dialog straight to the preview, which shows it.
class KvdrukPodglad : public Kvdruk {};

TEST_P(KvdrukPodglad, PreviewShowsTheInvoiceUnderXvfb) {
  const std::string kat = dir_.Path();
  const int st = kvtest::UruchomWXvfb(
      kat, "podglad.sh",
      "env -u KV_BIN_DIR KV_CONNECTIONS='" + polaczenia_ + "' KV_REG_HKCU_DIR='" + kat + "/reg' KV_REG_HKLM_DIR='" +
          kat + "/hklm' '" KVDRUK_EXE "' --connection Sklep1 --number 'FV 1/DEMO' >'" + kat +
          "/program.log' 2>&1 & p=$!\n"
          "ok=1; for i in $(seq 300); do\n"
          // the window once its page is drawn (more than a few colours)
          "  timeout 5 import -window 'Wydruk dokumentu' '" + kat + "/podglad.png' 2>/dev/null &&\n"
          "    [ \"$(identify -format %k '" + kat + "/podglad.png')\" -gt 10 ] && { ok=0; break; }\n"
          "  kill -0 $p 2>/dev/null || break; sleep 0.1\n"
          "done\n"
          "kill $p; wait $p; exit $ok\n");
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0)
      << kvtest::ReadAll(kat + "/xvfb.log") << kvtest::ReadAll(kat + "/program.log");
  // the preview window: wide and tall, not one colour
  const std::string wymiary = kvtest::CommandOutput("identify -format '%w %h %k' '" + kat + "/podglad.png' 2>&1");
  int w = 0, h = 0, kolory = 0;
  ASSERT_EQ(std::sscanf(wymiary.c_str(), "%d %d %d", &w, &h, &kolory), 3) << wymiary;
  EXPECT_GT(w, 400);
  EXPECT_GT(h, 400);
  EXPECT_GT(kolory, 10);
  if (const char* z = std::getenv("KV_ZRZUTY"))
    fs::copy_file(kat + "/podglad.png", std::string(z) + "/kvdruk_podglad.png", fs::copy_options::overwrite_existing);
}

// The preview of the real program with a window manager, from the keyboard: End shows the last
// page, F3 ("Zapisz PDF") opens the file dialog, and the PDF goes where it was told.
TEST_P(KvdrukPodglad, PreviewSavesAPdfThroughTheFileDialog) {
  const std::string kat = dir_.Path();
  const std::string pdf = kat + "/zapisany.pdf";
  const int st = kvtest::UruchomWXvfb(
      kat, "pdf.sh",
      std::string(kvtest::kFunkcjeOkien) + "menedzer || exit 3\n"
      "env -u KV_BIN_DIR KV_CONNECTIONS='" + polaczenia_ + "' KV_REG_HKCU_DIR='" + kat + "/reg' KV_REG_HKLM_DIR='" +
          kat + "/hklm' '" KVDRUK_EXE "' --connection Sklep1 --number 'FV 1/DEMO' >'" + kat +
          "/program.log' 2>&1 & p=$!\n"
          "w=$(okno '^Wydruk dokumentu$') || exit 4\n"
          "klawisze $w End F3\n"
          "d=$(okno '^Zapisz wydruk jako PDF$') || exit 5\n"
          "pisz $d '" + pdf + "' && klawisze $d Return\n"
          "for i in $(seq 100); do [ -s '" + pdf + "' ] && break; sleep 0.1; done\n"
          "klawisze $w Escape\n"
          "for i in $(seq 100); do kill -0 $p 2>/dev/null || break; sleep 0.1; done\n"
          "kill $p 2>/dev/null && exit 6; wait $p\n");
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0)
      << WEXITSTATUS(st) << kvtest::ReadAll(kat + "/xvfb.log") << kvtest::ReadAll(kat + "/program.log");
  const std::string tekst = kvtest::CommandOutput("pdftotext '" + pdf + "' - 2>&1");
  EXPECT_NE(tekst.find("FV 1/DEMO"), std::string::npos) << tekst;
}

// The simplified printout of an invoice sent to KSeF, chosen in the real program's print
// dialog under Xvfb ("Wydruk uproszczony: TAK"): the bands it keeps (the parties, what to pay,
// the footer) and the QR code of the invoice's KSeF address, without the page header and the
// positions the KSeF copy holds; exit 0.
TEST_P(KvdrukPodglad, SimplifiedKsefPrintoutChosenInThePrintDialog) {
  const std::string kat = dir_.Path();
  const std::string adres = "https://ksef.example/web/verify/5250001009-20240331-0A1B2C";
  Exec("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc) values ('Instalacja', 'ObslugaKSeF', '1', 0)");
  Exec("insert into TekstDok (DokId, Znaczenie, Tekst) select DokId, 382, '" + adres +
       "' from Dok where NrDok = 'FV 1/DEMO'");
  const std::string pdf = kat + "/uproszczony.pdf";
  const int st = kvtest::UruchomWXvfb(
      kat, "ksef.sh",
      std::string(kvtest::kFunkcjeOkien) + "menedzer || exit 3\n"
      "env -u KV_BIN_DIR KV_CONNECTIONS='" + polaczenia_ + "' KV_REG_HKCU_DIR='" + kat + "/reg' KV_REG_HKLM_DIR='" +
          kat + "/hklm' '" KVDRUK_EXE "' --connection Sklep1 --number 'FV 1/DEMO' --dialog --pdf '" + pdf + "' >'" +
          kat + "/program.log' 2>&1 & p=$!\n"
          "d=$(okno '^Wydruk dokumentu$') || exit 4\n"
          // the second choice of the dialog, the simplified printout, by its first letter
          "klawisze $d Tab t F2\n"
          "wait $p\n");
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0)
      << WEXITSTATUS(st) << kvtest::ReadAll(kat + "/xvfb.log") << kvtest::ReadAll(kat + "/program.log");
  const std::string tekst = kvtest::TekstPdf(pdf);
  for (const char* t : {"Sprzedawca:", "Nabywca:", "Razem do zapłaty:", "347.10 zł", "FV 1/DEMO"})
    EXPECT_NE(tekst.find(t), std::string::npos) << t << "\n" << tekst;
  for (const char* t : {"Faktura VAT nr", "Nazwa towaru", "Rozliczenie podatku VAT:"})
    EXPECT_EQ(tekst.find(t), std::string::npos) << t << "\n" << tekst;
  kvtest::CommandOutput("pdftoppm -r 150 -png -f 1 -l 1 '" + pdf + "' '" + kat + "/strona'");
  const std::string kod = kvtest::CommandOutput("zbarimg -q --raw '" + kat + "/strona-1.png'");
  EXPECT_EQ(kod.substr(0, adres.size()), adres) << kod;
}

INSTANTIATE_TEST_SUITE_P(SQLite, KvdrukPodglad, ::testing::Values(kvtest::Engine::SQLite), kvtest::EngineParamName);

}  // namespace
