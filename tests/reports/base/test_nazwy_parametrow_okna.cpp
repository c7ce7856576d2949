// The report configuration's special parameters: the window parameter names, the test of a
// special name, keeping only the special parameters and copying them into a new configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/brk/MConfig.h"
#include "platform/rtl/StringList.h"
#include "reports/base/OrxRapBase.h"

namespace {

// Collects the configuration's parameter names in their stored order.
std::vector<std::string> Nazwy(TMConfig& k) {
  std::vector<std::string> v;
  for (int i = 0; i < k.GetCount(); ++i) v.push_back(k.GetParam(i)->GetName().str());
  return v;
}

// Each value is its name plus "-wartosc", so a test can tell which value survived a move or copy.
void Dodaj(TMConfig& k, std::initializer_list<const char*> nazwy) {
  for (const char* n : nazwy) k.GetParams()->Add(n, AnsiString(std::string(n) + "-wartosc"));
}

}  // namespace

// The five window names are appended after any existing entries, and a null list is ignored.
TEST(ParametryOkna, WindowNamesInTheirOrder) {
  TStringList l;
  l.Add("Pierwszy");
  TOrxRapBase::DodajNazwyParametrowOkna(&l);
  TOrxRapBase::DodajNazwyParametrowOkna(nullptr);
  ASSERT_EQ(l.Count(), 6);
  const char* const oczekiwane[] = {"Pierwszy", "KonfKol", "PNarzZCentr", "PKonfUzNS", "RaportZZakladki",
                                    "PrzyciskZSekcji"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(l[i].str(), oczekiwane[i]);
}

// Window names such as KonfKol are not special, while PNarzZCentr and PKonfUzNS are, matched
// exactly and with case. Names holding "Harmonogram" are special even with other letters around
// it, and the empty name is not.
TEST(ParametryOkna, SpecialNameTest) {
  const std::pair<const char*, bool> przypadki[] = {
      {"KonfKol", false},         {"RaportZZakladki", false},     {"PrzyciskZSekcji", false},
      {"PNarzZCentr", true},      {"PKonfUzNS", true},            {"pkonfuzns", false},
      {"PKonfUzNSx", false},      {"HarmonogramNazwaRaportu", true}, {"xHarmonogramEdIdy", true},
      {"Wybor", false},           {"", false},
  };
  for (const auto& [nazwa, specjalny] : przypadki) EXPECT_EQ(TOrxRapBase::CzyParametrSpecjalny(nazwa), specjalny) << nazwa;
}

// Wybor and PominZerowe are dropped, but KonfKol and KonfKol_2_ stay even though KonfKol fails the
// special test. The kept parameters keep their order and values, and a null configuration is
// ignored.
TEST(ParametryOkna, KeepOnlyTheSpecialOnesAndCopyThemBackwards) {
  TMConfig k;
  Dodaj(k, {"Wybor", "PominZerowe", "KonfKol", "HarmonogramEdId", "KonfKol_2_"});
  TOrxRapBase::ZostawParametrySpecjalne(&k);
  EXPECT_EQ(Nazwy(k), (std::vector<std::string>{"KonfKol", "HarmonogramEdId", "KonfKol_2_"}));
  EXPECT_EQ(k.GetParam(1)->GetValue().str(), "HarmonogramEdId-wartosc");
  TOrxRapBase::ZostawParametrySpecjalne(nullptr);

  // Copying appends after the target's own parameters in reverse source order, skips Wybor and
  // carries values across. A null on either side leaves the target at three parameters.
  TMConfig zrodlo, cel;
  Dodaj(zrodlo, {"RaportZHarmonogramu", "Wybor", "KonfKol"});
  Dodaj(cel, {"Istniejacy"});
  TOrxRapBase::KopiujParametryKonfiguracji(&zrodlo, &cel);
  EXPECT_EQ(Nazwy(cel), (std::vector<std::string>{"Istniejacy", "KonfKol", "RaportZHarmonogramu"}));
  EXPECT_EQ(cel.GetParam(2)->GetValue().str(), "RaportZHarmonogramu-wartosc");
  TOrxRapBase::KopiujParametryKonfiguracji(nullptr, &cel);
  TOrxRapBase::KopiujParametryKonfiguracji(&zrodlo, nullptr);
  EXPECT_EQ(cel.GetCount(), 3);
}
