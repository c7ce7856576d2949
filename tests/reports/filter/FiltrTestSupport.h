// Fixture of the filter window tests: a SQLite suite database logged in as "demo" (all rights),
// its lists object, private registry hives, a fixed clock, a scripted dialog service, the
// default language texts and no installation switches.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/brk/MLgTools.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/filter/KodInstalacji.h"
#include "reports/filter/UstawieniaWykazow.h"
#include "tests/support/TestDatabase.h"

namespace filtrtest {

// 2024-03-15, noon.
inline TDateTime Dzis() { return TDateTime(2024, 3, 15).Val + 0.5; }

class Katalog {
public:
  Katalog() {
    std::string t = (std::filesystem::temp_directory_path() / "kv-filtr-XXXXXX").string();
    sciezka_ = mkdtemp(t.data());
  }
  ~Katalog() {
    std::error_code ec;
    std::filesystem::remove_all(sciezka_, ec);
  }
  const std::string& Sciezka() const { return sciezka_; }

private:
  std::string sciezka_;
};

class FiltrTest : public ::testing::Test {
protected:
  virtual kvtest::Engine Silnik() const { return kvtest::Engine::SQLite; }

  void SetUp() override {
    setenv("KV_REG_HKCU_DIR", (kat.Sciezka() + "/hkcu").c_str(), 1);
    setenv("KV_REG_HKLM_DIR", (kat.Sciezka() + "/hklm").c_str(), 1);
    std::filesystem::create_directories(kat.Sciezka() + "/hkcu");
    std::filesystem::create_directories(kat.Sciezka() + "/hklm");
    Application->Initialize();
    dialogs.Install();
    rtl::SetClock([] { return Dzis(); });
    TMLgTools::SetLanguageFile("");
    UstawDostawceUstawienWykazow(nullptr);
    UstawKodySpecjalne({});
    std::vector<std::string> argumenty{"kestrovan"};
    UstawArgumentyProgramu(&argumenty);
    tdb = std::make_unique<kvtest::TestDatabase>(Silnik());
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, tdb->Db());
  }
  void TearDown() override {
    wykazy.reset();
    tdb.reset();
    rtl::SetClock(nullptr);
    UstawDostawceUstawienWykazow(nullptr);
    UstawKodySpecjalne({});
    UstawArgumentyProgramu(nullptr);
    TMLgTools::SetLanguageFile("");
    unsetenv("KV_REG_HKCU_DIR");
    unsetenv("KV_REG_HKLM_DIR");
  }

  // The window as the export builds it, or with another kind, right and parameter list.
  std::unique_ptr<TFmRapFiltrObrMag> Okno(int rodzaj = 3, int prawo = 111, TMConfig* lista = nullptr) {
    return std::unique_ptr<TFmRapFiltrObrMag>(vcl::Create<TFmRapFiltrObrMag>(
        nullptr, prawo, wykazy.get(), rodzaj, lista, nullptr, true, -1, false, nullptr));
  }

  void Parametr(int n, int wartosc) { wykazy->Parametr(n, true)->SetAsInteger(wartosc); }

  void Ustawienia(const TUstawieniaWykazow& u) {
    UstawDostawceUstawienWykazow([u](TDmORXWDWykazy*) { return u; });
  }

  // The installation's own name of the warehouse price level; the switches are read once per
  // lists module, so a new one is made.
  void NazwaPoziomuCenMag(const char* nazwa) {
    TMConfig inst;
    inst.SetValue("NazwaPoziomuCenMag", nazwa);
    tdb->Db()->ZapiszKonfiguracje(&inst, "Instalacja");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, tdb->Db());
  }

  // Takes a right from the demo user.
  void OdbierzPrawo(int prawo) {
    tdb->Exec("delete from Uprawnienie where Rodzaj = " + std::to_string(prawo));
    tdb->Db()->OdswiezUprawnienia();
  }

  std::string JezykPlik(const std::string& tresc) {
    std::string p = kat.Sciezka() + "/jezyk.ini";
    std::ofstream(p) << tresc;
    return p;
  }

  Katalog kat;
  vcl::ScriptedDialogs dialogs;
  std::unique_ptr<kvtest::TestDatabase> tdb;
  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

inline std::vector<std::string> Nazwy(const std::vector<TORXPanel*>& panele) {
  std::vector<std::string> n;
  for (auto* p : panele) n.push_back(p->GetName().str());
  return n;
}

inline std::vector<std::string> Pozycje(TComboBox* cb) {
  std::vector<std::string> w;
  for (int i = 0; i < cb->Items()->Count(); ++i) w.push_back(cb->Items()->Strings(i).str());
  return w;
}

inline std::vector<int> Bity(const auto& zbior) {
  std::vector<int> w;
  for (size_t i = 0; i < zbior.size(); ++i)
    if (zbior.test(i)) w.push_back(static_cast<int>(i));
  return w;
}

}  // namespace filtrtest
