// The shared libraries a kvraport run opens, as the dynamic loader reports them (LD_DEBUG=files):
// the client libraries of other work (PostgreSQL, FTP and mail, SFTP, spreadsheets) are opened
// only by the run that needs them, so a run on SQLite writing a text file starts without them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/kvraport/KvraportNaSklepie.h"

namespace {

// The libraries opened on first use, by the beginning of their file names.
const char* const kNaZadanie[] = {"libpq.so", "libcurl.so", "libssh.so", "libcrypto.so", "libxlsxwriter.so"};

// Those of kNaZadanie the loader's report names as opened.
std::set<std::string> Otwarte(const std::string& raport) {
  std::set<std::string> otwarte;
  std::istringstream in(raport);
  for (std::string linia; std::getline(in, linia);) {
    const auto p = linia.find("file=");
    if (p == std::string::npos) continue;
    for (const char* b : kNaZadanie)
      if (linia.compare(p + 5, std::strlen(b), b) == 0) otwarte.insert(b);
  }
  return otwarte;
}

class BibliotekiKvraport : public kvraporttest::KvraportNaSklepie {};

TEST_F(BibliotekiKvraport, ARunOpensOnlyTheClientLibrariesItsWorkNeeds) {
  const struct {
    const char* rodzaj;
    const char* rozszerzenie;
    std::set<std::string> otwarte;
  } przypadki[] = {{"2", ".txt", {}}, {"1", ".xlsx", {"libxlsxwriter.so", "libcrypto.so"}}};  // libxlsxwriter needs libcrypto
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rozszerzenie);
    const std::string katalog = std::string("out") + p.rozszerzenie;
    Plik("ObrotyMagazynowe", HarmonogramDo(katalog, {{"Wybor", "1"},
                                                     {"HarmonogramRodzajEksportu", p.rodzaj},
                                                     {"HarmonogramNazwaPlikuEksportu", "obroty"}}));
    ASSERT_EQ(Uruchom("--connection Sklep1 --user demo --kind 2 --file '" + dir / "param.txt" + "'", "LD_DEBUG=files"), 0)
        << Log();
    std::vector<std::filesystem::path> pliki;
    for (const auto& e : std::filesystem::directory_iterator(dir / katalog)) pliki.push_back(e.path());
    ASSERT_EQ(pliki.size(), 1u);
    EXPECT_EQ(pliki[0].extension(), p.rozszerzenie);
    EXPECT_GT(std::filesystem::file_size(pliki[0]), 0u);
    const std::string raport = Log();
    ASSERT_NE(raport.find("file=libQt6Core.so"), std::string::npos) << "no loader report";
    EXPECT_EQ(Otwarte(raport), p.otwarte);
  }
}

}  // namespace
