// The report dialog base's shop services over a database of shops: the three sets, the
// check of a choice, its description and the chooser.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/suite/ORXFastInfoKontrahenci.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/WyborWielokrotny.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/SpeedButton.h"
#include "reports/windows/FmORXRapDlgBase.h"
#include "tests/support/TestDatabase.h"

namespace {

class Dialog : public TFmORXRapDlgBase {
public:
  using TFmORXRapDlgBase::TFmORXRapDlgBase;
  // Counts the refreshes so the test can check that the chooser refreshes its control.
  void OdswiezKontrolke(TWinControl*) override { ++odswiezenia; }
  int odswiezenia = 0;
};

// Answers the chooser with a fixed choice (or cancels) and notes what it was offered.
class Wybor : public IWyborWielokrotny {
public:
  // Records how many items were offered and the selection on entry. It then returns false with the
  // selection untouched, or replaces the selection with wybrane.
  bool Wybierz(const AnsiString&, const std::vector<TElementListy>& elementy, TMacSetOfIntegers& zaznaczone) override {
    oferowane = static_cast<int>(elementy.size());
    wstepne = zaznaczone.Values();
    if (!potwierdz) return false;
    zaznaczone.Clear();
    for (int id : wybrane) zaznaczone.Add(id);
    return true;
  }
  bool potwierdz = true;
  std::vector<int> wybrane, wstepne;
  int oferowane = 0;
};

std::vector<int> Ids(const TMacSetOfIntegers& s) { return s.Values(); }
// Values() is compared in the order it returns, so the tests check order as well as members.
TMacSetOfIntegers Zbior(std::initializer_list<int> ids) {
  TMacSetOfIntegers s(100);
  for (int id : ids) s.Add(id);
  return s;
}

class SklepyDialogu : public kvtest::EngineTest {
protected:
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    // mkdtemp gives a fresh directory for each test. KV_REG_HKCU_DIR points there before
    // Application->Initialize, and TearDown unsets it and removes the directory.
    std::string t = (std::filesystem::temp_directory_path() / "kv-sklepy-XXXXXX").string();
    kat_ = mkdtemp(t.data());
    setenv("KV_REG_HKCU_DIR", kat_.c_str(), 1);
    Application->Initialize();
    // Shops numbered 3, 1, 2; the central warehouse (role 2); a shop without a number; a
    // forgotten shop; and a counterparty that is no shop.
    Exec("insert into Kontrahent (KontrId, Nazwa, Zapomniana) values (10, 'Alfa', 0), (11, 'Beta', 0), "
         "(12, 'Gamma', 0), (13, 'Centrala', 0), (14, 'Delta', 0), (15, 'Zamknięty', 1), (20, 'Hurtownia', 0)");
    // Delta's number 0 is the shop without a number, Centrala has role 2, and Zamknięty belongs to
    // the forgotten counterparty.
    Exec("insert into Sklep (SklepId, NrSklepu, Rola) values (10, 3, 0), (11, 1, 0), (12, 2, 0), (13, 4, 2), "
         "(14, 0, 0), (15, 5, 0)");
    wykazy_ = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db());
    dlg_ = std::make_unique<Dialog>(nullptr);
  }
  void TearDown() override {
    // The dialog and the lists are released before the variable is unset and the engine is torn
    // down.
    dlg_.reset();
    wykazy_.reset();
    unsetenv("KV_REG_HKCU_DIR");
    std::filesystem::remove_all(kat_);
    kvtest::EngineTest::TearDown();
  }
  std::string kat_;
  std::unique_ptr<TDmORXWDWykazy> wykazy_;
  std::unique_ptr<Dialog> dlg_;
};

TEST_P(SklepyDialogu, ZbioryZListySklepow) {
  auto lista = TORX_FastInfo_Kontrahenci::UtworzListeSklepow(wykazy_.get(), false, "NrSklepu", true, false);
  ASSERT_EQ(lista->GetIle(), 5);  // the forgotten shop and the plain counterparty are not listed
  // The list is sorted by the column named in the call, so Delta, whose number is 0, comes first.
  EXPECT_EQ(lista->GetId(0), 14);
  EXPECT_EQ(lista->GetDane(1)->Nazwa, "Beta");
  EXPECT_EQ(lista->ZnajdzDaneKontrahenta(13)->Numer, 4);
  EXPECT_EQ(lista->ZnajdzDaneKontrahenta(20), nullptr);
  EXPECT_THROW(lista->GetId(5), EListError);
  // A column text that is not plain ordering makes the call throw.
  EXPECT_THROW(TORX_FastInfo_Kontrahenci::UtworzListeSklepow(wykazy_.get(), false, "1; drop table Sklep", true, false),
               Exception);

  dlg_->WczytajListeSklepow(wykazy_.get());
  // SklepyWszystkie leaves out the role-2 shop, 13, and SklepyDozwolone keeps it. SklepyZNumerem
  // leaves out 14, whose number is 0.
  EXPECT_EQ(Ids(dlg_->SklepyWszystkie), (std::vector<int>{14, 11, 12, 10}));  // in number order, no central warehouse
  EXPECT_EQ(Ids(dlg_->SklepyDozwolone), (std::vector<int>{14, 11, 12, 10, 13}));
  EXPECT_EQ(Ids(dlg_->SklepyZNumerem), (std::vector<int>{11, 12, 10, 13}));

  // A user limited to shops 11 and 13 (and 15, which is not listed).
  Exec("insert into UzytkownikSklep (UzId, SklepId) values (1, 13), (1, 11), (1, 15)");
  dlg_->WczytajListeSklepow(wykazy_.get());
  EXPECT_EQ(Ids(dlg_->SklepyDozwolone), (std::vector<int>{11, 13}));
  TMacSetOfIntegers s(100);
  // With true, the call gives the allowed shops without the central one: {11, 13} minus 13 leaves
  // {11}. With false, it gives all four shops of SklepyWszystkie.
  EXPECT_EQ(dlg_->PobierzWszystkieSklepy(&s, true), 1);
  EXPECT_EQ(Ids(s), (std::vector<int>{11}));
  EXPECT_EQ(dlg_->PobierzWszystkieSklepy(&s, false), 4);
  EXPECT_TRUE(dlg_->CzyWszystkieSklepy(&s));
  // Same members but a different order, so the comparison is by sequence.
  TMacSetOfIntegers inna = Zbior({11, 14, 12, 10});  // the same shops in another order
  EXPECT_FALSE(dlg_->CzyWszystkieSklepy(&inna));
}

TEST_P(SklepyDialogu, SprawdzenieWyboru) {
  // User 1 is limited to shops 10 and 14.
  Exec("insert into UzytkownikSklep (UzId, SklepId) values (1, 10), (1, 14)");
  struct Przypadek {
    std::initializer_list<int> wybor;
    bool dozwolone, wszystkieGdyPusty, zNumerem;
    std::vector<int> zostaje;
  } przypadki[] = {
      {{20, 10, 99, 13}, false, false, false, {10, 13}},  // not shops dropped
      {{10, 11, 14}, true, false, false, {10, 14}},
      {{10, 11, 14}, false, false, true, {10, 11}},
      {{10, 11, 14}, true, false, true, {10}},
      {{}, false, false, false, {}},
      {{}, false, true, false, {14, 11, 12, 10}},
      {{}, true, true, true, {10}},
  };
  // Each call returns the number of ids kept. The flags filter in turn: 20 and 99 are not shops,
  // dozwolone keeps 10 and 14, and zNumerem drops 14. An empty choice with wszystkieGdyPusty
  // becomes all shops, filtered by the other flags.
  for (const Przypadek& p : przypadki) {
    TMacSetOfIntegers s = Zbior(p.wybor);
    EXPECT_EQ(dlg_->SprawdzWybraneSklepy(wykazy_.get(), &s, false, p.dozwolone, p.wszystkieGdyPusty, p.zNumerem),
              static_cast<int>(p.zostaje.size()));
    EXPECT_EQ(Ids(s), p.zostaje) << p.dozwolone << p.wszystkieGdyPusty << p.zNumerem;
  }
}

TEST_P(SklepyDialogu, OpisWyboru) {
  TMacSetOfIntegers puste(100);
  // Before WczytajListeSklepow no names are known, so only the count is shown.
  EXPECT_EQ(dlg_->OpisWybranychSklepow(&puste, 2, false), "wybranych sklepów: 0");  // before the list
  dlg_->WczytajListeSklepow(wykazy_.get());
  // Level 0 gives the count only. Level 1 gives a name only for one known shop. Level 2 lists
  // names, with "..." for unknown ids, or no names if none is known. The exact SklepyWszystkie set
  // gives "<wszystkie>", and bezLiczby drops the count.
  struct Przypadek {
    std::initializer_list<int> wybor;
    int szczegoly;
    bool bezLiczby;
    const char* opis;
  } przypadki[] = {
      {{14, 11, 12, 10}, 2, false, "<wszystkie>"},
      {{}, 2, false, "wybranych sklepów: 0"},
      {{10}, 0, false, "wybranych sklepów: 1"},
      {{10}, 1, false, "Alfa"},
      {{99}, 1, false, "wybranych sklepów: 1"},
      {{10}, 2, true, "Alfa"},
      {{10, 11, 12}, 1, false, "wybranych sklepów: 3"},
      {{10, 11, 12}, 2, false, "wybranych sklepów: 3 (Alfa, Beta, Gamma)"},
      {{10, 11, 12}, 2, true, "Alfa, Beta, Gamma"},
      {{10, 99, 12}, 2, false, "wybranych sklepów: 3 (Alfa, Gamma, ...)"},
      {{99, 98}, 2, false, "wybranych sklepów: 2"},
  };
  for (const Przypadek& p : przypadki) {
    TMacSetOfIntegers s = Zbior(p.wybor);
    EXPECT_EQ(dlg_->OpisWybranychSklepow(&s, p.szczegoly, p.bezLiczby), p.opis);
  }
}

TEST_P(SklepyDialogu, WyborSklepow) {
  Wybor wybor;
  // The test chooser replaces the installed one, which is restored at the end.
  IWyborWielokrotny* poprzedni = UstawWyborWielokrotny(&wybor);
  TSpeedButton przycisk(nullptr);
  TWinControl kontrolka(nullptr);
  przycisk.SetTag(7);

  wybor.wybrane = {20, 12, 10};
  TMacSetOfIntegers s = Zbior({11});
  // Seven items are offered, one for every counterparty in the database. From the answer, 20 is
  // dropped as not a shop, and 10 and 12 come back in name order, Alfa before Gamma.
  EXPECT_TRUE(dlg_->WybierzSklepy(wykazy_.get(), &s, &przycisk, &kontrolka, false, false, false));
  EXPECT_EQ(wybor.wstepne, (std::vector<int>{11}));
  EXPECT_EQ(wybor.oferowane, 7);  // the chooser offers every counterparty
  EXPECT_EQ(Ids(s), (std::vector<int>{10, 12}));  // in the list's name order
  // The button's tag goes from 7 to 1 on confirm, and to 0 on cancel below.
  EXPECT_EQ(przycisk.GetTag(), 1);
  EXPECT_EQ(dlg_->odswiezenia, 1);

  wybor.potwierdz = false;
  EXPECT_FALSE(dlg_->WybierzSklepy(wykazy_.get(), &s, &przycisk, &kontrolka, false, false, false));
  EXPECT_EQ(Ids(s), (std::vector<int>{10, 12}));  // in the list's name order
  EXPECT_EQ(przycisk.GetTag(), 0);
  EXPECT_EQ(dlg_->odswiezenia, 2);  // refreshed also when cancelled
  UstawWyborWielokrotny(poprzedni);
}

// Each test runs on both database engines.
KV_INSTANTIATE_BOTH_ENGINES(SklepyDialogu);

}  // namespace
