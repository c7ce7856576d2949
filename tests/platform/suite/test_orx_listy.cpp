// The suite's list modules on both engines: flat loading in Polish name order, positions,
// the multi-choice seam, the assortment tree, the user list's columns and the counterparty
// contexts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXElement.h"
#include "platform/suite/ORXListaAsortymentow.h"
#include "platform/suite/ORXListaKas.h"
#include "platform/suite/ORXListaKontrahentow.h"
#include "platform/suite/ORXListaTowarow.h"
#include "platform/suite/ORXListaUzytkownikow.h"
#include "platform/suite/ORXListySlownikowe.h"
#include "platform/suite/ORXWDWykazy.h"
#include "tests/support/TestDatabase.h"

namespace {

// Scripted multi-choice window: records what it was offered, answers with a fixed choice.
class ScriptedChoice : public IWyborWielokrotny {
public:
  // Installs itself as the multi-choice window and keeps whatever was installed before. The
  // destructor puts that back, so the override lasts only for this object's scope.
  ScriptedChoice() { previous_ = UstawWyborWielokrotny(this); }
  ~ScriptedChoice() override { UstawWyborWielokrotny(previous_); }
  bool Wybierz(const AnsiString& tytul, const std::vector<TElementListy>& elementy,
               TMacSetOfIntegers& zaznaczone) override {
    title = tytul.str();
    offered.clear();
    for (const auto& e : elementy) offered.push_back(e.Opis.str());
    marked = zaznaczone.Values();
    // On cancel the caller's set is left exactly as it came in.
    if (!confirm) return false;
    // The set is refilled with the scripted ids as given. Reordering them into list order, as
    // expected below (7 before 5), is left to the list module.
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

class ListyModulow : public kvtest::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The names mix Polish letters with a lowercase first letter, so that sorting has to follow
    // Polish collation rather than byte order.
    Exec("insert into Asort (AsId, Nazwa) values (5, 'Żywność'), (7, 'Chemia'), (9, 'Ćwiczenia'), (3, 'zabawki')");
    Exec("insert into Kategoria (KatId, Nazwa) values (1, 'Nowości'), (2, 'Alkohole')");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, 0, Db(), 0);
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

std::vector<std::string> Opisy(const TDmORXListaElementow& l) {
  std::vector<std::string> out;
  for (const auto& e : l.Elementy()) out.push_back(e.Opis.str());
  return out;
}

std::vector<int> Idy(const TDmORXListaElementow& l) {
  std::vector<int> out;
  for (const auto& e : l.Elementy()) out.push_back(e.Id);
  return out;
}

// Children of a node as "name/kind" texts.
std::vector<std::string> Dzieci(const TORXAsTreeNode* w) {
  std::vector<std::string> out;
  // The loop stops at the first index for which GetKolejnyAsortyment returns null.
  for (int i = 0; const TORXAsTreeNode* d = w->GetKolejnyAsortyment(i); ++i)
    out.push_back(d->Nazwa.str() + "/" + std::to_string(d->Rodzaj));
  return out;
}

}  // namespace

TEST_P(ListyModulow, LoadsEveryElementInPolishNameOrder) {
  TDmORXListaAsortymentow a(nullptr, wykazy.get(), false);
  a.WczytajZBazy();
  // Polish order puts Ć after C and Ż last, and the lowercase "zabawki" sorts among the others
  // instead of after them.
  EXPECT_EQ(Opisy(a), (std::vector<std::string>{"Chemia", "Ćwiczenia", "zabawki", "Żywność"}));
  TDmORXListaKategorii k(nullptr, wykazy.get(), false);
  k.WczytajZBazy();
  EXPECT_EQ(Opisy(k), (std::vector<std::string>{"Alkohole", "Nowości"}));
  // Position 1 is the second element, Nowości, with id 1. A loaded element is not new.
  k.SetPozycja(1);
  EXPECT_EQ(k.GetId(), 1);
  EXPECT_FALSE(k.GetNowy());
}

TEST_P(ListyModulow, OtherDictionariesLoadTheirOwnTables) {
  Exec("insert into Artykul (ArtId, ArtNazwa) values (4, 'Mleko   '), (2, 'Chleb')");
  Exec("insert into Magazyn (MagId, Nazwa) values (11, 'Zaplecze'), (10, 'Sklep')");
  Exec("insert into Kasa (KasaId, Nazwa, Rodzaj) values (1, 'Kasa 1', 1)");
  TDmORXListaArtykulow art(nullptr, wykazy.get());
  art.WczytajZBazy();
  EXPECT_EQ(Opisy(art), (std::vector<std::string>{"Chleb", "Mleko"}));  // trailing blanks cut
  TDmORXListaMagazynow mag(nullptr, wykazy.get(), false);
  mag.WczytajZBazy();
  // The ids come out as 10, 11, which here is also the order of their names (Sklep, Zaplecze).
  EXPECT_EQ(Idy(mag), (std::vector<int>{10, 11}));
  TDmORXListaKas kasy(nullptr, wykazy.get(), 4, false, nullptr, nullptr);
  kasy.WczytajZBazy();
  EXPECT_EQ(Opisy(kasy), (std::vector<std::string>{"Kasa 1"}));
  // Loading again replaces, never appends.
  kasy.WczytajZBazy();
  EXPECT_EQ(kasy.GetIlosc(), 1);
}

TEST_P(ListyModulow, DeletingKeepsPositionOnNextElement) {
  TDmORXListaAsortymentow a(nullptr, wykazy.get(), false);
  a.WczytajZBazy();
  a.SetPozycja(1);
  // After Ćwiczenia at position 1 is deleted, the position stays 1 and now holds the next element,
  // zabawki. Valid positions become 0 to 2.
  a.Usun();
  EXPECT_EQ(a.GetIlosc(), 3);
  EXPECT_EQ(a.GetOpis(), "zabawki");
  EXPECT_THROW(a.SetPozycja(3), EListError);
  EXPECT_THROW(a.SetPozycja(-1), EListError);
  a.UsunWszystko();
  EXPECT_EQ(a.GetIlosc(), 0);
  // On an empty list, reading or deleting at the position throws EListError.
  EXPECT_THROW(a.GetId(), EListError);
  EXPECT_THROW(a.Usun(), EListError);
}

TEST_P(ListyModulow, MultiChoiceLoadsListMarksAndReturnsChosenInListOrder) {
  ScriptedChoice window;
  TDmORXListaAsortymentow a(nullptr, wykazy.get(), false);
  TMacSetOfIntegers s(100);
  s.Add(9);
  s.Add(5);
  window.choice = {5, 7};
  // The list loads itself for the window without WczytajZBazy being called first: all four fixture
  // assortments are offered. The incoming marks are passed in the order they were added, 9 then 5.
  EXPECT_TRUE(a.ZaznaczWieleWWykazie(&s, false, nullptr, false));
  EXPECT_EQ(window.title, "Asortymenty");
  EXPECT_EQ(window.offered.size(), 4u);
  EXPECT_EQ(window.marked, (std::vector<int>{9, 5}));
  EXPECT_EQ(s.Values(), (std::vector<int>{7, 5}));  // Chemia before Żywność

  window.confirm = false;
  EXPECT_FALSE(a.ZaznaczWieleWWykazie(&s, false, nullptr, false));
  EXPECT_EQ(s.Values(), (std::vector<int>{7, 5}));
}

TEST_P(ListyModulow, MultiChoiceWithoutWindowIsCancelled) {
  // With no window installed, the choice counts as cancelled. The previous window is restored
  // afterwards so other tests see it.
  IWyborWielokrotny* poprzedni = UstawWyborWielokrotny(nullptr);
  TDmORXListaKategorii k(nullptr, wykazy.get(), false);
  TMacSetOfIntegers s(100);
  s.Add(1);
  EXPECT_FALSE(k.ZaznaczWieleWWykazie(&s, false, nullptr, false));
  EXPECT_EQ(s.Values(), (std::vector<int>{1}));
  UstawWyborWielokrotny(poprzedni);
}

TEST_P(ListyModulow, AssortmentTreeAndFlatListFromOneLoad) {
  // 20 Napoje > {22 Soki > {23 Jabłkowe}, 21 Alkohole}; 30 names a missing parent, 31 itself.
  Exec("insert into Asort (AsId, Nazwa, AsIdNadrz) values (20, 'Napoje', null), (21, 'Alkohole', 20), "
       "(22, 'Soki', 20), (23, 'Jabłkowe', 22), (30, 'Sierota', 999), (31, 'Pętla', 31)");
  TDmORXListaAsortymentow a(nullptr, wykazy.get(), false);
  EXPECT_EQ(a.GetKorzen(), nullptr);
  a.UstawPoleSortowania("Nazwa");
  a.UstawWszystkie(true);
  // The flat list holds all 10 assortments, the fixture's four and these six. The tree is built
  // from the same load. Before loading there is no root.
  a.WczytajZBazy();
  EXPECT_EQ(a.GetIlosc(), 10);
  TORXAsTreeNode* korzen = a.GetKorzen();
  ASSERT_NE(korzen, nullptr);
  // Kinds as the expectations show them: 0 the root, 1 an assortment with children, 2 a leaf, 3 a
  // node's own entry placed last among its children. Sierota, whose parent 999 is missing, and
  // Pętla, its own parent, land at the top as leaves.
  EXPECT_EQ(korzen->Rodzaj, 0);
  EXPECT_EQ(Dzieci(korzen), (std::vector<std::string>{"Chemia/2", "Ćwiczenia/2", "Napoje/1", "Pętla/2", "Sierota/2",
                                                      "zabawki/2", "Żywność/2"}));
  // Index 2 of the root's children is Napoje, after Chemia and Ćwiczenia. Among Napoje's children,
  // index 1 is Soki and index 2 is Napoje's own entry with id 20.
  const TORXAsTreeNode* napoje = korzen->GetKolejnyAsortyment(2);
  EXPECT_EQ(Dzieci(napoje), (std::vector<std::string>{"Alkohole/2", "Soki/1", "Napoje/3"}));
  EXPECT_EQ(napoje->GetKolejnyAsortyment(2)->Id, 20);
  EXPECT_EQ(Dzieci(napoje->GetKolejnyAsortyment(1)), (std::vector<std::string>{"Jabłkowe/2", "Soki/3"}));
}

TEST_P(ListyModulow, UsersInIdOrderWithTheirColumns) {
  // Only user 1 is kept from what the database already holds, so the list is exactly 1, 3 and 7.
  Exec("delete from Uzytkownik where UzId <> 1");
  Exec("insert into Uzytkownik (UzId, Identyfikator, Nazwisko, NrKasjera) values (7, 'ak', 'Kowalska', 12), "
       "(3, 'bn', 'Nowak', 0)");
  TDmORXListaUzytkownikow u(nullptr, wykazy.get(), false);
  u.TrybListy = 2;
  u.FiltrLiczbowy = 5;
  u.WczytajZBazy();
  EXPECT_EQ(Idy(u), (std::vector<int>{1, 3, 7}));
  // Position 2 is user 7. Its description is its surname.
  u.SetPozycja(2);
  EXPECT_EQ(u.GetIdentyfikator(), "ak");
  EXPECT_EQ(u.GetNazwisko(), "Kowalska");
  EXPECT_EQ(u.GetOpis(), "Kowalska");
  EXPECT_EQ(u.GetNrKasjera(), 12);
  // Columns follow the element, not the place, after a deletion.
  u.SetPozycja(1);
  // Deleting user 3 at position 1 moves user 7 there, and the columns read user 7's values.
  u.Usun();
  EXPECT_EQ(u.GetIdentyfikator(), "ak");
}

TEST_P(ListyModulow, CounterpartyContextsChooseTheRows) {
  Exec("insert into Kontrahent (KontrId, Nazwa, Odbiorca, Dostawca, Producent) values "
       "(1, 'Odbiorca A', 1, 0, 0), (2, 'Dostawca B', 0, 1, 0), (3, 'Producent C', 0, 1, 1)");
  struct Przypadek {
    int kontekst;
    std::vector<int> idy;
  };
  // Context 0 and context 4 give all three in name order (2, 1, 3). Context 1 gives the row
  // flagged Producent, context 2 the rows flagged Dostawca, and context 3 the row flagged
  // Odbiorca. The context and the value -1 are kept as set.
  for (const Przypadek& p : {Przypadek{0, {2, 1, 3}}, Przypadek{1, {3}}, Przypadek{2, {2, 3}}, Przypadek{3, {1}},
                             Przypadek{4, {2, 1, 3}}}) {
    TORXBackwardCompatibilityListaKontrahentow k(nullptr, wykazy.get());
    k.UstawKontekstIFiltry(p.kontekst, -1, nullptr);
    k.WczytajZBazy();
    EXPECT_EQ(Idy(k), p.idy) << p.kontekst;
    EXPECT_EQ(k.GetKontekst(), p.kontekst);
    EXPECT_EQ(k.GetWartosc(), -1);
  }
}

KV_INSTANTIATE_BOTH_ENGINES(ListyModulow);

TEST(ListyModulowBezBazy, ClassNamesAndLiveCounts) {
  const int list = TDmORXListaElementow::IleIstnieje();
  const int elementow = TDmORXElement::IleIstnieje();
  {
    auto u = std::make_unique<TDmORXListaUzytkownikow>(nullptr, nullptr, false);
    std::unique_ptr<TDmORXListaElementow> m = std::make_unique<TDmORXListaMagazynow>(nullptr, nullptr);
    TDmORXTowar towar(nullptr, nullptr, nullptr);
    TDmORXKthParam param(nullptr, nullptr);
    // Two lists and two elements are alive inside the block. Leaving it destroys them and brings
    // both counts back to where they started.
    EXPECT_EQ(TDmORXListaElementow::IleIstnieje(), list + 2);
    EXPECT_EQ(TDmORXElement::IleIstnieje(), elementow + 2);
    EXPECT_EQ(u->ClassName(), "TDmORXListaUzytkownikow");
    // ClassNameIs ignores letter case, and a derived list's name does not match another list
    // class.
    EXPECT_TRUE(u->ClassNameIs("tdmorxlistauzytkownikow"));
    EXPECT_FALSE(m->ClassNameIs("TDmORXListaUzytkownikow"));
    EXPECT_TRUE(m->ClassNameIs("TDmORXListaMagazynow"));
    // Without a database, loading fails with an exception, never a crash.
    EXPECT_THROW(m->WczytajZBazy(), Exception);
    EXPECT_THROW(u->WczytajZBazy(), Exception);

    EXPECT_TRUE(towar.GetNowy());
    // Odczytaj sets the id and clears the new flag even with no database. OtworzNowy resets the id
    // to 0 and sets the flag again.
    towar.Odczytaj(15);
    EXPECT_FALSE(towar.GetNowy());
    EXPECT_EQ(towar.GetId(), 15);
    towar.OtworzNowy();
    EXPECT_TRUE(towar.GetNowy());
    EXPECT_EQ(towar.GetId(), 0);
  }
  EXPECT_EQ(TDmORXListaElementow::IleIstnieje(), list);
  EXPECT_EQ(TDmORXElement::IleIstnieje(), elementow);
}

TEST(ListyModulowBezBazy, GoodsTypeSettings) {
  TDmORXListaTowarow t(nullptr, nullptr);
  // The full set of goods types has 7 members.
  EXPECT_EQ(WszystkieTypyTowaru().count(), 7u);
  TTypyTowaru typy;
  typy.set(2);
  // The two type sets are stored separately and read back unchanged, each by its own getter.
  t.SetTypyTowaru(typy, WszystkieTypyTowaru());
  t.SetFiltrTypTowarSzczegolowo(true);
  EXPECT_EQ(t.GetTypyTowaru(), typy);
  EXPECT_EQ(t.GetTypyTowaru2(), WszystkieTypyTowaru());
  EXPECT_TRUE(t.GetFiltrTypTowarSzczegolowo());
}
