// Settings in a configuration set or in the registry, component selections, simple controls
// restored from texts, and the goods-type filter's save, load and thinning.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/brk/MConfig.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/dizod/LkSkladniki.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/DateTimePicker.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/utils/FiltrTypowTowarow.h"
#include "reports/utils/KonfiguracjaRap.h"
#include "reports/utils/SkladnikiKonfiguracji.h"
#include "reports/utils/UstawieniaRap.h"
#include "tests/support/TestDatabase.h"

namespace {

// Returns "<brak>" for a missing parameter, so absence can be told apart from an empty value.
AnsiString Wartosc(TMConfig& c, const char* nazwa) {
  AnsiString w;
  return PobierzParametr(&c, nazwa, w) ? w : AnsiString("<brak>");
}

// A registry key in a private current-user hive.
class Rejestr : public ::testing::Test {
protected:
  // The directory is named by process id and test name. KV_REG_HKCU_DIR is set before KonfigReg
  // creates the registry object, so the hive is opened there.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("kv_rej_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    setenv("KV_REG_HKCU_DIR", dir_.c_str(), 1);
    rej.reset(TORXKonfigReg::KonfigReg(false));
    ASSERT_TRUE(rej->OpenKey("SOFTWARE\\BRELKO\\ORXWin\\Test", true));
  }
  // The registry object is released before the variable is unset and the directory removed.
  void TearDown() override {
    rej.reset();
    unsetenv("KV_REG_HKCU_DIR");
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  std::unique_ptr<TORXKonfigReg> rej;
};

// With a configuration, both values go into parameter P1 as one text of key:value pairs joined by
// ";". The last bool set to true stores a 300-character text that reads back at full length.
TEST_F(Rejestr, OneSettingInEitherStore) {
  TMConfig config;
  ZapiszWartosc(&config, rej.get(), tuLiczba, "1", "FiltrOpakowania", "P1", "FTTO", false);
  ZapiszWartosc(&config, rej.get(), tuLiczba, "0", "FiltrUslugi", "P1", "FTTU", false);
  EXPECT_EQ(Wartosc(config, "P1"), AnsiString("FTTO:1;FTTU:0"));
  EXPECT_FALSE(rej->ValueExists("FiltrOpakowania"));  // the registry is not touched
  EXPECT_EQ(WczytajWartosc(&config, rej.get(), tuLiczba, "FiltrUslugi", "P1", "FTTU", false), AnsiString("0"));
  ZapiszWartosc(&config, nullptr, tuTekst, "abc", "Zwykly", "", "", false);
  EXPECT_EQ(WczytajWartosc(&config, nullptr, tuTekst, "Zwykly", "", "", false), AnsiString("abc"));
  ZapiszWartosc(&config, nullptr, tuTekst, AnsiString(std::string(300, 'x')), "Dlugi", "", "", true);
  EXPECT_EQ(WczytajWartosc(&config, nullptr, tuTekst, "Dlugi", "", "", true).Length(), 300);

  // Without a configuration: the registry, by kind.
  ZapiszWartosc(nullptr, rej.get(), tuLiczba, "17", "Liczba", "", "", false);
  ZapiszWartosc(nullptr, rej.get(), tuTekst, "tekst", "Tekst", "", "", false);
  ZapiszWartosc(nullptr, rej.get(), tuZmiennoprzecinkowa, "2.5", "Ulamek", "", "", false);
  // Integers are stored as registry integers and floats as binary data.
  EXPECT_EQ(rej->GetDataType("Liczba"), rdInteger);
  EXPECT_EQ(rej->GetDataType("Ulamek"), rdBinary);
  TMConfig pusta;  // no parameters at all: the registry answers
  // The configuration has no parameters, so the registry's 17 is returned despite the P1 and X
  // names.
  EXPECT_EQ(WczytajWartosc(&pusta, rej.get(), tuLiczba, "Liczba", "P1", "X", false), AnsiString("17"));
  EXPECT_EQ(WczytajWartosc(&pusta, rej.get(), tuZmiennoprzecinkowa, "Ulamek", "", "", false), AnsiString("2.5"));
  // A value of another kind counts as absent.
  EXPECT_EQ(WczytajWartosc(nullptr, rej.get(), tuLiczba, "Tekst", "", "", false), AnsiString());
  // The configuration has parameters but not this one: the registry still answers.
  EXPECT_EQ(WczytajWartosc(&config, rej.get(), tuTekst, "Tekst", "", "", false), AnsiString("tekst"));

  // A text that does not convert deletes the old value and writes nothing.
  ZapiszWartosc(nullptr, rej.get(), tuLiczba, "abc", "Liczba", "", "", false);
  // The 17 stored earlier under Liczba is gone after "abc" fails to convert.
  EXPECT_FALSE(rej->ValueExists("Liczba"));
  ZapiszWartosc(nullptr, rej.get(), tuZmiennoprzecinkowa, "x,y", "Ulamek", "", "", false);
  EXPECT_FALSE(rej->ValueExists("Ulamek"));
  // With neither store, the write is dropped and the read gives empty text.
  ZapiszWartosc(nullptr, nullptr, tuTekst, "a", "b", "", "", false);
  EXPECT_EQ(WczytajWartosc(nullptr, nullptr, tuTekst, "b", "", "", false), AnsiString());
}

// A set is stored as the name plus a 1-based index (Mag1, Mag2). Saving {7, 9} over {1, 2, 3}
// removes Mag3, and loading replaces the target's contents, so 42 is gone.
TEST_F(Rejestr, IdSetsInTheRegistryReplaceTheOldRun) {
  TMacSetOfIntegers stary, nowy, wynik;
  for (int v : {1, 2, 3}) stary.Add(v);
  for (int v : {7, 9}) nowy.Add(v);
  ZapiszZbiorWRejestrze(&stary, rej.get(), "Mag");
  ZapiszZbiorWRejestrze(&nowy, rej.get(), "Mag");
  EXPECT_EQ(rej->ReadInteger("Mag1"), 7);
  EXPECT_EQ(rej->ReadInteger("Mag2"), 9);
  EXPECT_FALSE(rej->ValueExists("Mag3"));
  wynik.Add(42);
  WczytajZbiorZRejestru(&wynik, rej.get(), "Mag");
  EXPECT_EQ(wynik.Values(), (std::vector<int>{7, 9}));
  // The run ends at a value that is not an integer.
  rej->WriteString("Mag2", "9");
  WczytajZbiorZRejestru(&wynik, rej.get(), "Mag");
  EXPECT_EQ(wynik.Values(), (std::vector<int>{7}));

  // Settings sets: the configuration first, the registry when it has no set.
  TMConfig config, pusta;
  // ZapiszZbiorUstawien writes both stores: Kasy_0 in the configuration as "7,9", and the indexed
  // values in the registry.
  ZapiszZbiorUstawien(&config, rej.get(), &nowy, "Kasy");
  EXPECT_EQ(Wartosc(config, "Kasy_0"), AnsiString("7,9"));
  EXPECT_EQ(rej->ReadInteger("Kasy2"), 9);
  // pusta has no set, so the registry's {7, 9} is read.
  WczytajZbiorUstawien(&pusta, rej.get(), "Kasy", &wynik);
  EXPECT_EQ(wynik.Values(), (std::vector<int>{7, 9}));
  TMConfig inna;
  TMacSetOfIntegers jeden;
  jeden.Add(5);
  ZapiszZbior(&inna, "Kasy", &jeden);
  // inna holds its own set {5}, which is read in preference to the registry's {7, 9}.
  WczytajZbiorUstawien(&inna, rej.get(), "Kasy", &wynik);
  EXPECT_EQ(wynik.Values(), (std::vector<int>{5}));
}

// The configuration form writes every filter key into P1 as key:flag pairs. Loading into g, which
// had group 2 on, restores exactly f's groups and kinds.
TEST_F(Rejestr, GoodsTypeFilterSavedAndLoaded) {
  TStanFiltruTypowTowarow f;
  f.GrupyWlaczone.set(1).set(3);
  f.RodzajeZwyklych.set(0).set(2);
  TMConfig config;
  ZapiszFiltrTypowTowarow(f, &config, rej.get());
  EXPECT_EQ(Wartosc(config, "P1"),
            AnsiString("FTTTZ:1;FTTTP:0;FTTTPa:1;FTTTK:0;FTTTW:0;FTTTZe:0;FTTTR:0;FTTO:1;FTTU:0;FTTPP:1;FTTJOPK:0;"
                       "FTTJOPL:0;FTTKD:0"));
  TStanFiltruTypowTowarow g;
  g.GrupyWlaczone.set(2);
  WczytajFiltrTypowTowarow(g, &config, nullptr);
  EXPECT_EQ(g.GrupyWlaczone, f.GrupyWlaczone);
  EXPECT_EQ(g.RodzajeZwyklych, f.RodzajeZwyklych);

  // Registry form, with group 2 not offered: not saved, and switched off by loading.
  TStanFiltruTypowTowarow r = f;
  r.GrupyDostepne.reset(2);
  r.GrupyWlaczone.set(2);
  ZapiszFiltrTypowTowarow(r, nullptr, rej.get());
  // Group 2 is skipped when saving, but the other groups and kinds are written as integers.
  EXPECT_EQ(rej->ReadInteger("FiltrOpakowania"), 1);
  EXPECT_EQ(rej->ReadInteger("FiltrTowaryPaliwa"), 1);
  EXPECT_FALSE(rej->ValueExists("FiltrUslugi"));
  TStanFiltruTypowTowarow s;
  s.GrupyDostepne.reset(2);
  s.GrupyWlaczone.set(2);
  // Loading switches off group 2 even though s had it on, and keeps the stored group 1 and kinds.
  WczytajFiltrTypowTowarow(s, nullptr, rej.get());
  EXPECT_FALSE(s.GrupyWlaczone.test(2));
  EXPECT_TRUE(s.GrupyWlaczone.test(1));
  EXPECT_EQ(s.RodzajeZwyklych, f.RodzajeZwyklych);

  // Nothing stored: groups stay, kinds follow group 0.
  TMConfig pusta;
  TStanFiltruTypowTowarow n;
  n.GrupyWlaczone.set(0).set(5);
  WczytajFiltrTypowTowarow(n, &pusta, nullptr);
  // 0x21 is bits 0 and 5, the groups set before loading.
  EXPECT_EQ(n.GrupyWlaczone.to_ulong(), 0x21u);
  EXPECT_TRUE(n.RodzajeZwyklych.all());
}

// Roles are saved under Skl_0 and order under Skl_KOL_0, each as prefixed name:value pairs in the
// order the components were added.
TEST(SkladnikiKonfiguracji, RolesAndOrderRoundTrip) {
  TLkSkladniki s;
  s.setPrefixNazwy("Obr");
  for (int r = 0; r < 3; ++r) s.DodajPozycje(r, "rola" + IntToStr(r));
  s.DodajSkladnik(10, 1, 0, "Ilosc", "Ilość");
  s.DodajSkladnik(11, 2, 1, "Wartosc", "Wartość");
  s.DodajSkladnik(12, 0, 2, "Marza", "Marża");
  s.setKolejnoscSkladnika("Ilosc", 3);
  s.setKolejnoscSkladnika("Wartosc", 1);
  s.setKolejnoscSkladnika("Marza", 2);
  TMConfig config;
  ZapiszSkladniki(&config, "Skl", &s);
  EXPECT_EQ(Wartosc(config, "Skl_0"), AnsiString("ObrIlosc:1;ObrWartosc:2;ObrMarza:0"));
  EXPECT_EQ(Wartosc(config, "Skl_KOL_0"), AnsiString("ObrIlosc:3;ObrWartosc:1;ObrMarza:2"));

  TLkSkladniki t;
  t.setPrefixNazwy("Obr");
  for (int r = 0; r < 3; ++r) t.DodajPozycje(r, "rola" + IntToStr(r));
  t.DodajSkladnik(10, 0, 0, "Ilosc", "Ilość");
  t.DodajSkladnik(11, 0, 1, "Wartosc", "Wartość");
  t.DodajSkladnik(12, 0, 2, "Marza", "Marża");
  t.DodajSkladnik(13, 0, 1, "Nowy", "Nowy");
  // With ZmianaKolejnosci on, loading reorders by stored order: Wartosc 1, Marza 2, Ilosc 3.
  t.ZmianaKolejnosci = true;
  ASSERT_TRUE(WczytajSkladniki(&config, "Skl", &t));
  EXPECT_EQ(t.getRolaSkladnika("Ilosc"), 1);
  EXPECT_EQ(t.getRolaSkladnika("Wartosc"), 2);
  EXPECT_EQ(t.getRolaSkladnika("Nowy"), 1);  // no entry: default role, order -1
  EXPECT_EQ(t.getKolejnoscSkladnika(13), -1);
  // Sorted by the stored order; the component without one stays last.
  EXPECT_EQ(t.getSkladnikByIndeks(0), 11);
  EXPECT_EQ(t.getSkladnikByIndeks(1), 12);
  EXPECT_EQ(t.getSkladnikByIndeks(2), 10);
  EXPECT_EQ(t.getSkladnikByIndeks(3), 13);
}

// Stored role 9 on a component with three roles on offer reads as 2, the highest index.
TEST(SkladnikiKonfiguracji, OutOfRangeRolesLongTextsAndMissingData) {
  TLkSkladniki s;
  s.DodajPozycje(0, "Pomiń");
  s.DodajPozycje(1, "Uwzględnij");
  s.DodajPozycje(2, "Grupuj");
  s.DodajSkladnik(1, 0, 2, "A", "A");
  TMConfig config;
  config.SetValue("Skl_0", "A:9");
  ASSERT_TRUE(WczytajSkladniki(&config, "Skl", &s));
  EXPECT_EQ(s.getRolaSkladnika(1), 2);
  // The spaces around the name and value are skipped when reading.
  config.GetParam(0)->SetValue(" A : 3 ");  // the role count itself is still in range
  ASSERT_TRUE(WczytajSkladniki(&config, "Skl", &s));
  EXPECT_EQ(s.getRolaSkladnika(1), 3);

  TMConfig pusta;
  s.setRolaSkladnika(1, 1);
  // An empty or null configuration returns false and leaves role 1, set just before, as it is.
  EXPECT_FALSE(WczytajSkladniki(&pusta, "Skl", &s));
  EXPECT_FALSE(WczytajSkladniki(nullptr, "Skl", &s));
  EXPECT_EQ(s.getRolaSkladnika(1), 1);

  // Many components: the roles text spans chunks of 255 characters and reads back whole.
  TLkSkladniki duzo, kopia;
  duzo.DodajPozycje(0, "x");
  duzo.DodajPozycje(1, "y");
  for (int i = 0; i < 60; ++i) {
    duzo.DodajSkladnik(i, i % 2, 0, "Składnik" + IntToStr(i), "t");
    kopia.DodajSkladnik(i, 0, 0, "Składnik" + IntToStr(i), "t");
  }
  for (int r = 0; r < 2; ++r) kopia.DodajPozycje(r, "r");
  TMConfig c2;
  ZapiszSkladniki(&c2, "S", &duzo);
  // The first chunk is full at 255 characters, so the 60 roles continue past S_0.
  EXPECT_EQ(Wartosc(c2, "S_0").Length(), 255);
  // kopia starts with every role 0, so reading back i % 2 for each component shows the chunks were
  // joined whole.
  ASSERT_TRUE(WczytajSkladniki(&c2, "S", &kopia));
  for (int i = 0; i < 60; ++i) EXPECT_EQ(kopia.getRolaSkladnika(i), i % 2) << i;
}

class Kontrolki : public ::testing::Test {
protected:
  // Controls need Application->Initialize before they are created.
  void SetUp() override { Application->Initialize(); }
};

TEST_F(Kontrolki, ControlsFromStoredTexts) {
  TComboBox lista(nullptr);
  for (const char* t : {"a", "b", "c"}) lista.Items()->Add(t);
  // Text 5 is out of range for three items, so the fallback index is used. Fallback 1 is kept,
  // while fallback 4, itself out of range, gives 0. Text 2 is in range and is used.
  UstawIndeksListyZTekstu("5", &lista, 1);
  EXPECT_EQ(lista.GetItemIndex(), 1);
  UstawIndeksListyZTekstu("5", &lista, 4);
  EXPECT_EQ(lista.GetItemIndex(), 0);
  UstawIndeksListyZTekstu("2", &lista, 0);
  EXPECT_EQ(lista.GetItemIndex(), 2);

  TCheckBox pole(nullptr);
  // Empty text takes the default 1 and checks the box, while "0" unchecks it.
  UstawPoleWyboruZTekstu("", &pole, 1);
  EXPECT_TRUE(pole.GetChecked());
  UstawPoleWyboruZTekstu("0", &pole, 1);
  EXPECT_FALSE(pole.GetChecked());

  // The clock is fixed at noon on 6 May 2024. Empty text with default 0 gives that day with no
  // time part, "x" gives the given default, and "45000" is taken as the date value itself.
  rtl::SetClock([] { return TDateTime(EncodeDate(2024, 5, 6).Val + 0.5); });
  TDateTimePicker data(nullptr);
  UstawDateZTekstu("", &data, TDateTime(0.0));
  EXPECT_EQ(data.GetDateTime().Val, EncodeDate(2024, 5, 6).Val);
  UstawDateZTekstu("x", &data, EncodeDate(2020, 1, 2));
  EXPECT_EQ(data.GetDateTime().Val, EncodeDate(2020, 1, 2).Val);
  UstawDateZTekstu("45000", &data, TDateTime(0.0));
  EXPECT_EQ(data.GetDateTime().Val, 45000.0);
  // The clock is restored so that later tests use the real time.
  rtl::SetClock(nullptr);
}

// Index 2 is saved and restored over 0. A stored 7 is out of range for three items and gives 0,
// and a missing value on an empty list leaves -1.
TEST_F(Rejestr, ListIndexInTheRegistry) {
  Application->Initialize();
  TComboBox lista(nullptr);
  for (const char* t : {"a", "b", "c"}) lista.Items()->Add(t);
  lista.SetItemIndex(2);
  ZapiszIndeksListyWRejestrze(&lista, rej.get(), "Wybor");
  lista.SetItemIndex(0);
  UstawIndeksListyZRejestru(&lista, rej.get(), "Wybor");
  EXPECT_EQ(lista.GetItemIndex(), 2);
  rej->WriteInteger("Wybor", 7);
  UstawIndeksListyZRejestru(&lista, rej.get(), "Wybor");
  EXPECT_EQ(lista.GetItemIndex(), 0);
  TComboBox pusta(nullptr);
  UstawIndeksListyZRejestru(&pusta, rej.get(), "Brak");
  EXPECT_EQ(pusta.GetItemIndex(), -1);
}

// Thinning a goods set by the filter over the shared goods buffer.
class FiltrTowarow : public kvtest::EngineTest {};

// With groups 1 and 2 on and only kind 0 allowed, item 2 (SledzPartii 1) is dropped. Excluding bit
// 2 then drops service item 3, and turning group 0 on keeps item 6. An inactive filter keeps all
// six even with exclusions.
TEST_P(FiltrTowarow, ThinsAGoodsSetByTypeAndKind) {
  Exec("insert into Towar (TowId, Nazwa, TypTowaru, SledzPartii) values (1, 'zwykly', 0, 0), (2, 'prasa', 0, 1),"
       " (3, 'usluga', 2, 0), (4, 'opakowanie', 1, 0), (5, 'rodzaj 9', 0, 9), (6, 'typ 8', 8, 0)");
  TDmORXWDWykazy wykazy(nullptr, nullptr, Db());
  wykazy.WczytajWszystkieTowaryDoBufora(false, 0);
  TStanFiltruTypowTowarow f;
  f.Aktywny = true;
  f.GrupyWlaczone.set(2).set(1);
  f.RodzajeZwyklych.set(0);
  auto wszystkie = [] {
    TMacSetOfIntegers z;
    for (int i = 1; i <= 6; ++i) z.Add(i);
    return z;
  };
  TMacSetOfIntegers t = wszystkie();
  FiltrujTowaryWgTypow(f, &wykazy, &t, nullptr);
  EXPECT_EQ(t.Values(), (std::vector<int>{1, 3, 4, 5}));  // kind 9 counts as ordinary; type 8 needs group 0
  std::bitset<7> wyklucz;
  wyklucz.set(2);
  t = wszystkie();
  FiltrujTowaryWgTypow(f, &wykazy, &t, &wyklucz);
  EXPECT_EQ(t.Values(), (std::vector<int>{1, 4, 5}));
  f.GrupyWlaczone.set(0);
  t = wszystkie();
  FiltrujTowaryWgTypow(f, &wykazy, &t, nullptr);
  EXPECT_TRUE(t.Contains(6));
  f.Aktywny = false;
  t = wszystkie();
  FiltrujTowaryWgTypow(f, &wykazy, &t, &wyklucz);
  EXPECT_EQ(t.GetCount(), 6);
}

// A caller that has not loaded the shared goods buffer (the recipient export's unattended runs
// do not): the filter loads it and thins the set as it would with the buffer loaded.
TEST_P(FiltrTowarow, LoadsTheSharedBufferTheCallerDidNotLoad) {
  Exec("insert into Towar (TowId, Nazwa, TypTowaru, SledzPartii) values (1, 'zwykly', 0, 0), (2, 'usluga', 2, 0)");
  TDmORXWDWykazy wykazy(nullptr, nullptr, Db());
  TStanFiltruTypowTowarow f;
  f.Aktywny = true;
  f.RodzajeZwyklych.set();
  TMacSetOfIntegers t;
  t.Add(1);
  t.Add(2);
  // Only kinds are set and no groups, so service item 2 (type 2) is dropped while item 1 stays.
  FiltrujTowaryWgTypow(f, &wykazy, &t, nullptr);
  EXPECT_EQ(t.Values(), (std::vector<int>{1}));
  EXPECT_TRUE(wykazy.GetBuforTowarow()->CzyWczytany());
}

KV_INSTANTIATE_BOTH_ENGINES(FiltrTowarow);

}  // namespace
