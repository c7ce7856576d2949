// The parameter file the filter window exports ("Eksport parametrów") is one the scheduled
// report command runs: written through the window's button on a demo shop, given the schedule
// parameters a user adds, run by the built kvraport, its text export read back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "db/DemoShop.h"
#include "platform/rtl/StringList.h"
#include "platform/vcl/StatusButtonBar.h"
#include "reports/base/PlikParametrowRaportu.h"
#include "tests/reports/filter/FiltrTestSupport.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

class PlikParametrowHarmonogramu : public filtrtest::FiltrTest {
protected:
  int Kvraport(const std::string& argumenty) {
    const std::string k = kat.Sciezka();
    const std::string cmd = "env QT_QPA_PLATFORM=offscreen KV_CONNECTIONS='" + polaczenia + "' XDG_CONFIG_HOME='" + k +
                            "/config' KV_REG_HKCU_DIR='" + k + "/kvraport-hkcu' KV_REG_HKLM_DIR='" + k +
                            "/kvraport-hklm' '" KVRAPORT_EXE "' " + argumenty + " >'" + k + "/kvraport.log' 2>&1";
    const int st = std::system(cmd.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  std::string Log() { return kvtest::ReadAll(kat.Sciezka() + "/kvraport.log"); }
  std::string polaczenia;
};

TEST_F(PlikParametrowHarmonogramu, ExportedFileRunsInKvraport) {
  kvschema::TParametryDemo p;
  p.Towary = 20;
  p.Dokumenty = 60;
  p.Dni = 30;
  p.DataPoczatkowa = TDateTime(2024, 2, 10);
  kvschema::GenerujSklepDemo(tdb->Db(), p);
  tdb->Db()->OdswiezUprawnienia();
  polaczenia = tdb->WriteConnectionsFile("Sklep1");

  // The demo user holds the right to export parameters: the button is offered.
  const std::string plik = kat.Sciezka() + "/obroty.txt";
  {
    auto o = Okno(2);
    o->FormShow(nullptr);
    TMStatusButton* eksport = o->StatBar->FindButton("ExpParam");
    ASSERT_NE(eksport, nullptr);
    EXPECT_TRUE(eksport->GetVisible());
    EXPECT_TRUE(eksport->GetEnabled());
    o->DTPDataPocz->SetDate(TDateTime(2024, 2, 10));
    o->DTPDataKon->SetDate(TDateTime(2024, 3, 10));
    for (int i = 0; i < o->CbWybor->Items()->Count() && o->GetWybor() != 1; ++i) o->CbWybor->SetItemIndex(i);
    ASSERT_EQ(o->GetWybor(), 1);  // every goods item of the assortments: no goods list to tick
    dialogs.AnswerFile(plik.c_str());
    ASSERT_TRUE(o->ObsluzPrzycisk(eksport, true, true));
  }
  ASSERT_TRUE(fs::exists(plik));
  TStringList linie;
  linie.LoadFromFile(AnsiString(plik));
  // The report's name in the file is the window's caption.
  EXPECT_EQ(plikparam::NazwaRaportuZPliku(linie), "Obroty magazynowe");

  // The schedule's parameters, as a user adds them to the file.
  const std::string wyniki = kat.Sciezka() + "/wyniki";
  fs::create_directories(wyniki);
  {
    std::ofstream f(plik, std::ios::binary | std::ios::app);
    for (auto [n, w] : {std::pair<std::string, std::string>{"HarmonogramKatalogEksportu", wyniki},
                        {"HarmonogramRodzajEksportu", "2"},
                        {"HarmonogramNazwaPlikuEksportu", "obroty"}})
      f << "ParamName:" << n << "\r\nParamValue:" << w << "\r\n";
  }
  // kvraport finds the report by the caption the file names.
  ASSERT_EQ(Kvraport("--connection Sklep1 --user demo --file '" + plik + "'"), 0) << Log();
  EXPECT_NE(Log().find("wykonany"), std::string::npos) << Log();
  std::string tekst;
  for (const auto& e : fs::directory_iterator(wyniki)) tekst += kvtest::ReadAll(e.path());
  EXPECT_FALSE(tekst.empty()) << Log();
}

}  // namespace
