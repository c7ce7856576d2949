// The resource rule: the data folder is the program's own, else share/kestrovan beside the
// program's bin folder, else the source tree's resources/ (the installed prefix's folder holds
// none in a test machine's build).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/rtl/Zasoby.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

TEST(Zasoby, FirstFolderHoldingTheSubfolderWins) {
  kvtest::TempDir kat;
  const fs::path bin = fs::path(kat.Path()) / "bin";
  const fs::path dane = fs::path(kat.Path()) / "share" / "kestrovan";
  fs::create_directories(bin);
  const std::string zrodla = fs::canonical(std::string(KV_SOURCE_DIR) + "/resources").string() + "/";
  // nothing installed: the source tree
  EXPECT_EQ(KatalogZasobow(AnsiString(bin.string()), "Raporty").str(), zrodla);
  // installed beside bin/
  fs::create_directories(dane / "Raporty");
  EXPECT_EQ(KatalogZasobow(AnsiString(bin.string() + "/"), "Raporty").str(), fs::canonical(dane).string() + "/");
  // beside the program
  fs::create_directories(bin / "Raporty");
  EXPECT_EQ(KatalogZasobow(AnsiString(bin.string()), "Raporty").str(), bin.string() + "/");
  // a subfolder nobody holds: the program's folder, where the missing file is then reported
  EXPECT_EQ(KatalogZasobow(AnsiString(bin.string()), "NieMaTakiego").str(), bin.string() + "/");
}

// A document print file is taken file by file: the program's own folder may hold only the
// projects it changes; KV_BIN_DIR names one folder for all.
TEST(Zasoby, APrintFileComesFromTheFirstFolderHoldingIt) {
  kvtest::EnvGuard env;
  env.Unset("KV_BIN_DIR");
  kvtest::TempDir kat;
  const fs::path bin = fs::path(kat.Path()) / "bin";
  const fs::path dane = fs::path(kat.Path()) / "share" / "kestrovan";
  fs::create_directories(bin / "Dokumenty");
  fs::create_directories(dane / "Dokumenty");
  for (const fs::path& p : {bin / "Dokumenty" / "wlasny.m5p", dane / "Dokumenty" / "wlasny.m5p",
                            dane / "Dokumenty" / "instalacji.m5p"})
    std::ofstream(p) << "x";
  const std::string zrodla = std::string(KV_SOURCE_DIR) + "/resources/";
  const std::string zrodlowy = "Dokumenty/DokDruki.def";  // only the source tree has it here
  ASSERT_TRUE(fs::exists(zrodla + zrodlowy));
  const AnsiString program(bin.string() + "/");
  const struct {
    const char* plik;
    std::string oczekiwany;
  } przypadki[] = {
      {"Dokumenty/wlasny.m5p", (bin / "Dokumenty" / "wlasny.m5p").string()},
      {"Dokumenty/instalacji.m5p", bin.string() + "/../share/kestrovan/Dokumenty/instalacji.m5p"},
      {"Dokumenty/DokDruki.def", zrodla + zrodlowy},
      {"Dokumenty/nikt.m5p", (bin / "Dokumenty" / "nikt.m5p").string()},
  };
  for (const auto& p : przypadki) {
    const std::string w = PlikZasobu(program, p.plik).str();
    EXPECT_EQ(fs::weakly_canonical(w), fs::weakly_canonical(p.oczekiwany)) << p.plik;
  }
  // One folder for all: nothing is taken from elsewhere.
  env.Set("KV_BIN_DIR", bin.string());
  EXPECT_EQ(PlikZasobu(program, "Dokumenty/instalacji.m5p").str(), (bin / "Dokumenty" / "instalacji.m5p").string());
}
