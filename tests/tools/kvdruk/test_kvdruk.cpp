// The kvdruk command on a generated shop with its printout documents: an invoice by its number
// and by its id to PDF (number and total read back with pdftotext) and to text; a document that
// does not exist, a wrong id and a missing folder fail with the cause and the right exit code;
// the preview of the real program under Xvfb.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "db/DemoDokumentyWydrukow.h"
#include "db/DemoShop.h"
#include "platform/db/KMQuery.h"
#include "platform/rtl/StringList.h"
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
  int Uruchom(const std::string& args) {
    // A run asking for the preview runs without a screen: its refusal is what the tests check.
    const std::string ekran = args.find("--preview") == std::string::npos ? "QT_QPA_PLATFORM=offscreen "
                                                                          : "-u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY ";
    const std::string cmd = "env -u KV_BIN_DIR " + ekran + "KV_CONNECTIONS='" + polaczenia_ +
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

INSTANTIATE_TEST_SUITE_P(SQLite, KvdrukPodglad, ::testing::Values(kvtest::Engine::SQLite), kvtest::EngineParamName);

}  // namespace
