// What the kvraport command tests share: a generated shop of 20 goods over a month in SQLite
// with its connections file, a parameter file written by the test, the schedule of a text
// file over the shop's first month, and kvraport run with the test's own connections and
// registry (its log in err.log, what it prints in out.log).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "db/DemoShop.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"

namespace kvraporttest {

using Parametry = std::vector<std::pair<std::string, std::string>>;

class KvraportNaSklepie : public ::testing::Test {
protected:
  void SetUp() override {
    kvschema::TParametryDemo p;
    p.Towary = 20;
    p.Dokumenty = 60;
    p.Dni = 30;
    kvschema::GenerujSklepDemo(db.Db(), p);
    connections = db.WriteConnectionsFile("Sklep1");
    std::filesystem::create_directories(dir / "out");
  }
  // Writes the parameter file: the report line, then name and value lines.
  void Plik(const std::string& raport, const Parametry& param) {
    std::ofstream f(dir / "param.txt", std::ios::binary);
    f << "RapName:" << raport << "\r\n";
    for (auto& [n, w] : param) f << "ParamName:" << n << "\r\nParamValue:" << w << "\r\n";
  }
  // The schedule of a text file into the folder `katalog` of the test (made here), over the
  // shop's first month; `dalsze` follow.
  Parametry HarmonogramDo(const std::string& katalog, const Parametry& dalsze = {}) {
    std::filesystem::create_directories(dir / katalog);
    Parametry p = {{"TypDaty", "0"},
                   {"DataPocz", "2024-01-01"},
                   {"DataKon", "2024-01-31"},
                   {"HarmonogramKatalogEksportu", dir / katalog},
                   {"HarmonogramRodzajEksportu", "2"}};
    p.insert(p.end(), dalsze.begin(), dalsze.end());
    return p;
  }
  // The command line of a run with these arguments, its output not yet redirected; `env`
  // goes before the program.
  std::string Polecenie(const std::string& args, const std::string& env = "") {
    return "env " + env + " QT_QPA_PLATFORM=offscreen KV_CONNECTIONS='" + connections + "' XDG_CONFIG_HOME='" +
           dir / "config" + "' KV_REG_HKCU_DIR='" + dir / "reg" + "' KV_REG_HKLM_DIR='" + dir / "hklm" + "' '" KVRAPORT_EXE
           "' " + args;
  }
  int Uruchom(const std::string& args, const std::string& env = "") {
    const int st = std::system((Polecenie(args, env) + " >'" + dir / "out.log" + "' 2>'" + dir / "err.log" + "'").c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  // A run of the parameter file as the user demo.
  int ZPlikiem(const std::string& args = "") {
    return Uruchom("--connection Sklep1 --user demo --file '" + dir / "param.txt" + "' " + args);
  }
  std::string Log() { return kvtest::ReadAll(dir / "err.log"); }
  std::string Wynik() { return kvtest::ReadAll(dir / "out.log"); }

  kvtest::TempDir dir;
  kvtest::TestDatabase db{kvtest::Engine::SQLite};
  std::string connections;
};

}  // namespace kvraporttest
