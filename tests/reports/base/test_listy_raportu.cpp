// The report base's lists: the options key, re-applying remembered choices in the report's
// order, the standard list descriptions, and check-list choices kept in the configuration or
// in the registry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "TestowyRaport.h"
#include "platform/brk/MConfig.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/base/FiltrWyroznienRec.h"
#include "reports/base/RapDescRec.h"
#include "tests/support/TempDir.h"

namespace {

// The report serves options from a map and records each ZmianaListy call as "list:value". It gives
// the list order from Kolejnosc, notes each description request while returning none, and answers
// tree mode from Drzewo.
class RaportZListamiWyboru : public TestowyRaport {
public:
  using TestowyRaport::TestowyRaport;
  bool getOpcjaTekst(int i, AnsiString& t) override {
    auto it = Opcje.find(i);
    if (it == Opcje.end()) return false;
    t = it->second;
    return true;
  }
  void ZmianaListy(const AnsiString& l, const AnsiString& w) override { Zmiany.push_back(l.str() + ":" + w.str()); }
  bool getKolejnoscList(TStringList* l) override {
    for (const std::string& n : Kolejnosc) l->Add(n);
    return !Kolejnosc.empty();
  }
  bool getRapDesc(const AnsiString& lista, RapDescRec*) override {
    Pytane.push_back(lista.str());
    return false;
  }
  bool CzyTrybDrzewa() override { return Drzewo; }

  std::map<int, std::string> Opcje;
  std::vector<std::string> Zmiany, Kolejnosc, Pytane;
  bool Drzewo = false;
};

class ListyRaportu : public ::testing::Test {
protected:
  // Registry reads and writes go to this test's temporary directory through the environment
  // variable.
  void SetUp() override { setenv("KV_REG_HKCU_DIR", kat.Path().c_str(), 1); }
  void TearDown() override { unsetenv("KV_REG_HKCU_DIR"); }
  kvtest::TempDir kat;
  TDmORXWDWykazy wykazy{nullptr, nullptr, nullptr, nullptr};
};

}  // namespace

TEST_F(ListyRaportu, OptionsKeyKeepsASeparatorForEveryLaterOption) {
  struct Przypadek {
    std::map<int, std::string> opcje;
    const char* klucz;
  };
  // Option 0 alone gives its text and eleven underscores. Options 0 and 2 give two underscores
  // between them and nine after. Option 9 gives two after. An option at 10 adds nothing, and no
  // options give an empty key.
  const Przypadek przypadki[] = {
      {{}, ""},
      {{{10, "X"}}, ""},
      {{{0, "A"}}, "A___________"},
      {{{0, "A"}, {2, "B"}}, "A__B_________"},
      {{{9, "Z"}, {10, "X"}}, "Z__"},
  };
  for (const Przypadek& p : przypadki) {
    RaportZListamiWyboru r(&wykazy);
    r.Opcje = p.opcje;
    AnsiString k;
    r.getOpcjeTekst(k);
    EXPECT_EQ(k, p.klucz);
  }
}

// In tree mode the highlight filter is built with hiding off and text matching set to "or".
TEST_F(ListyRaportu, TreeReportsGetFiltersWithoutHiding) {
  RaportZListamiWyboru r(&wykazy);
  r.Drzewo = true;
  EXPECT_TRUE(r.getFiltrWyroznien("a")->FBezUkrywania);
  EXPECT_TRUE(r.getFiltrWyroznien("a")->FCzyTekstLub);
}

// Lista21 comes first from the report's order, and Lista22 is skipped because it has nothing
// remembered. The rest follow by name, so CheckLista11 comes before Lista11. Lista12, remembered
// as empty, is never replayed.
TEST_F(ListyRaportu, RemembrancesGoBackInTheReportsOrderThenByName) {
  RaportZListamiWyboru r(&wykazy);
  r.UstawWartoscListy("Lista21", "2");
  r.UstawWartoscListy("Lista11", "P");
  r.UstawWartoscListy("Lista12", "");
  r.UstawWartoscListy("CheckLista11", "N=1\r\n");
  r.Kolejnosc = {"Lista21", "Lista22"};
  r.PrzywrocWyborList();
  const std::vector<std::string> oczekiwane = {"Lista21:2", "CheckLista11:N=1\r\n", "Lista11:P"};
  EXPECT_EQ(r.Zmiany, oczekiwane);
  r.Zmiany.clear();
  r.Kolejnosc.clear();
  r.PrzywrocWyborList();  // the remembered choices themselves are kept
  EXPECT_EQ(r.Zmiany.size(), 3u);
}

TEST_F(ListyRaportu, StandardListsAreAskedInOrder) {
  RaportZListamiWyboru r(&wykazy);
  // All four standard lists are asked for, even though every request returns no description.
  r.WczytajOpisyList();
  const std::vector<std::string> oczekiwane = {"Lista11", "Lista12", "Lista21", "Lista22"};
  EXPECT_EQ(r.Pytane, oczekiwane);
}

// With no configuration attached, choices are kept in the registry. Reading when nothing is stored
// leaves the set with its 99.
TEST_F(ListyRaportu, CheckListChoicesInTheRegistry) {
  RaportZListamiWyboru r(&wykazy);
  TMacSetOfIntegers ids;
  ids.Add(99);
  r.OdczytajParametrCheckListy("CheckLista11", &ids);  // nothing stored: unchanged
  EXPECT_EQ(ids.GetCount(), 1);
  r.ZapiszParametrListy("CheckLista11", "3=1\r\n5=0\r\n7=2\r\nx=1\r\n");
  r.ZapiszParametrListy("CheckLista11", "3=1\r\n5=0\r\n7=2\r\nx=1\r\n");  // written again over
  // After the stored text is read, the set holds exactly 3, 7 and 0, with 99 gone. Items marked 1
  // or 2 are taken, 5=0 is left out, "x" counts as 0, and the double write did not double
  // anything.
  r.OdczytajParametrCheckListy("CheckLista11", &ids);
  EXPECT_EQ(ids.GetCount(), 3);
  EXPECT_TRUE(ids.Contains(3));
  EXPECT_TRUE(ids.Contains(7));
  EXPECT_TRUE(ids.Contains(0));  // an item that is no number
  EXPECT_FALSE(ids.Contains(5));
  // The registry keeps the raw text unchanged under the report's CheckListyParam key.
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  ASSERT_TRUE(reg->OpenKeyReadOnly(AnsiString(kGalazORXWin) + "\\RapTest\\CheckListyParam"));
  EXPECT_EQ(reg->ReadString("CheckLista11"), "3=1\r\n5=0\r\n7=2\r\nx=1\r\n");
}

// With a configuration attached, choices go into its parameters instead of the registry.
TEST_F(ListyRaportu, CheckListChoicesInTheConfiguration) {
  RaportZListamiWyboru r(&wykazy);
  TMConfig konfig;
  r.Konfiguracja = &konfig;
  r.OnZmianaKonfiguracji = [](TMConfig*) {};
  std::string dlugi;
  for (int i = 0; i < 60; ++i) dlugi += std::to_string(i) + "=1\r\n";
  // Sixty entries are too long for one parameter, so a CheckLista12_1 part appears.
  r.ZapiszParametrListy("CheckLista12", dlugi.c_str());
  EXPECT_NE(konfig.FindParam("CheckLista12_1"), nullptr);  // cut into parts
  // A shorter text empties the old part rather than removing it, and reading back gives only 4.
  r.ZapiszParametrListy("CheckLista12", "4=1\r\n");
  EXPECT_EQ(konfig.FindParam("CheckLista12_1")->GetValue(), "");  // the old parts are cleared
  TMacSetOfIntegers ids;
  r.OdczytajParametrCheckListy("CheckLista12", &ids);
  EXPECT_EQ(ids.GetCount(), 1);
  EXPECT_TRUE(ids.Contains(4));
}
