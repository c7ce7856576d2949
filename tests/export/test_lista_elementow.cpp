/*
 * Tests the assortment and category lists on each database engine: loading from the database in
 * Polish name order, deleting by position, and picking several elements through a multi-choice
 * window that can be swapped out. ScriptedChoice installs itself as the current multi-choice
 * window for as long as it lives. It records the title, the offered descriptions and the
 * pre-marked ids, then answers with a fixed set or with a cancel. The fixture seeds four
 * assortments and two categories and builds the shared lookup object the lists are created with.
 */
#include <gtest/gtest.h>

#include "export/ListaElementow.h"
#include "platform/suite/ORXWDWykazy.h"
#include "tests/support/TestDatabase.h"

using kvn::TDmORXListaAsortymentow;
using kvn::TDmORXListaElementow;
using kvn::TDmORXListaKategorii;

namespace {

// Scripted multi-choice window: records what it was offered, answers with a fixed choice.
class ScriptedChoice : public IWyborWielokrotny {
public:
  // Keeps whichever window was installed before so the destructor can put it back, and later tests
  // are not left pointing at a destroyed object.
  ScriptedChoice() { previous_ = kvn::UstawWyborWielokrotny(this); }
  ~ScriptedChoice() override { kvn::UstawWyborWielokrotny(previous_); }
  bool Wybierz(const AnsiString& tytul, const std::vector<TElementListy>& elementy,
               TMacSetOfIntegers& zaznaczone) override {
    title = tytul.str();
    offered.clear();
    for (const auto& e : elementy) offered.push_back(e.Opis.str());
    marked = zaznaczone.Values();
    // On cancel the set is left exactly as passed in, which the second half of the multi-choice
    // test relies on.
    if (!confirm) return false;
    zaznaczone.Clear();
    for (int id : choice) zaznaczone.Add(id);
    return true;
  }
  bool confirm = true;
  std::vector<int> choice;
  std::string title;
  std::vector<std::string> offered;
  std::vector<int> marked;

private:
  IWyborWielokrotny* previous_;
};

class ListaElementow : public kvtest::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Mixed case and diacritics: 'Ćwiczenia' must sort right after 'Chemia' and lowercase
    // 'zabawki' before 'Żywność', which a plain byte comparison of these strings would not give.
    Exec("insert into Asort (AsId, Nazwa) values (5, 'Żywność'), (7, 'Chemia'), (9, 'Ćwiczenia'), (3, 'zabawki')");
    Exec("insert into Kategoria (KatId, Nazwa) values (1, 'Nowości'), (2, 'Alkohole')");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, 0, Db(), 0);
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

std::vector<std::string> Descriptions(const TDmORXListaElementow& l) {
  std::vector<std::string> out;
  for (const auto& e : l.Elementy()) out.push_back(e.Opis.str());
  return out;
}

}  // namespace

TEST_P(ListaElementow, LoadsEveryElementInPolishNameOrder) {
  TDmORXListaAsortymentow a(nullptr, wykazy.get(), false);
  a.WczytajZBazy();
  EXPECT_EQ(Descriptions(a), (std::vector<std::string>{"Chemia", "Ćwiczenia", "zabawki", "Żywność"}));
  TDmORXListaKategorii k(nullptr, wykazy.get(), false);
  k.WczytajZBazy();
  EXPECT_EQ(Descriptions(k), (std::vector<std::string>{"Alkohole", "Nowości"}));
  k.SetPozycja(1);
  EXPECT_EQ(k.GetId(), 1);
  EXPECT_FALSE(k.GetNowy());
}

TEST_P(ListaElementow, DeletingKeepsPositionOnNextElement) {
  TDmORXListaAsortymentow a(nullptr, wykazy.get(), false);
  a.WczytajZBazy();
  a.SetPozycja(1);
  // Deleting position 1 (Ćwiczenia) leaves the cursor on the element that moved into that slot, so
  // three elements remain and position 3 is now out of range.
  a.Usun();
  EXPECT_EQ(a.GetIlosc(), 3);
  EXPECT_EQ(a.GetOpis(), "zabawki");
  EXPECT_THROW(a.SetPozycja(3), EListError);
  a.UsunWszystko();
  EXPECT_EQ(a.GetIlosc(), 0);
  EXPECT_THROW(a.GetId(), EListError);
}

TEST_P(ListaElementow, MultiChoiceLoadsListMarksAndReturnsChosenInListOrder) {
  ScriptedChoice window;
  TDmORXListaAsortymentow a(nullptr, wykazy.get(), false);
  TMacSetOfIntegers s(100);
  s.Add(9);
  s.Add(5);
  window.choice = {5, 7};
  EXPECT_TRUE(a.ZaznaczWieleWWykazie(&s, false, nullptr, false));
  EXPECT_EQ(window.title, "Asortymenty");
  EXPECT_EQ(window.offered.size(), 4u);
  EXPECT_EQ(window.marked, (std::vector<int>{9, 5}));
  EXPECT_EQ(s.Values(), (std::vector<int>{7, 5}));  // Chemia before Żywność

  window.confirm = false;
  EXPECT_FALSE(a.ZaznaczWieleWWykazie(&s, false, nullptr, false));
  EXPECT_EQ(s.Values(), (std::vector<int>{7, 5}));
}

KV_INSTANTIATE_BOTH_ENGINES(ListaElementow);
