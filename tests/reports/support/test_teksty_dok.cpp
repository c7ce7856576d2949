// Document-text selections: the tree built from the installation's text lists (common, by
// group of document kinds, by document kind), its visible rows, the SQL condition and count,
// and storing and restoring the ticks in the registry and in a parameter list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/brk/MConfig.h"
#include "platform/db/KMQuery.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/support/RapTekstyDok.h"
#include "tests/support/TestDatabase.h"

namespace {

// Each test runs once per engine and builds the text tree from Konfig rows it inserts itself.
class TekstyDok : public kvtest::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    wykazy_ = std::make_unique<TDmORXWDWykazy>(nullptr, 0, Db());
  }
  // Values are spliced into the SQL as they are, so a caller must double any apostrophe, as in
  // "O''Hara".
  void Konfig(const std::string& grupa, const std::string& nazwa, const std::string& wartosc, int kolejnosc = 0) {
    Exec("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc) values ('" + grupa + "', '" + nazwa +
         "', '" + wartosc + "', " + std::to_string(kolejnosc) + ")");
  }
  // The chosen document kinds must be set before WczytajPozycje, since only chosen kinds, and the
  // groups holding them, get nodes.
  std::unique_ptr<TORXRapTekstyDok> Zbuduj(std::initializer_list<int> typy) {
    auto t = std::make_unique<TORXRapTekstyDok>(wykazy_.get());
    TMacSetOfIntegers w(100);
    for (int v : typy) w.Add(v);
    t->UstawWybrane(&w);
    t->WczytajPozycje();
    return t;
  }
  // Lists 1 and 3 of document kind 33 with captions, list 3 with three texts.
  void ListyFaktury() {
    Konfig("TekstyDok", "33.1", "Zamówienie");
    Konfig("TekstyDok", "33.3", "Trasa");
    Konfig("TekstyDokListy", "33.3.1", "Kraków");
    // Stored as O'Hara; the condition test shows the apostrophe doubled again inside the LIKE.
    Konfig("TekstyDokListy", "33.3.2", "O''Hara");
    Konfig("TekstyDokListy", "33.3.3", "Gdańsk");
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy_;
};

// Turns AnsiString into std::string so EXPECT_EQ can compare and print it.
std::string S(const AnsiString& a) { return a.str(); }

// Organizacja 0 gives ten common lists under the root named txtwsl__zntx0 to txtwsl__zntx9; list n
// has Znaczenie 70 + n, so W.10 is node 9 with 80.
TEST_P(TekstyDok, CommonListsHangBelowTheRoot) {
  Konfig("TekstyDok", "Organizacja", "0");
  Konfig("TekstyDok", "W.10", "Uwagi");
  Konfig("TekstyDokListy", "W.1.2", "drugi");
  Konfig("TekstyDokListy", "W.1.1", "pierwszy");
  auto t = Zbuduj({33});
  TORXDaneRapTD* k = t->Korzen;
  EXPECT_EQ(S(k->Tekst), "<wszystkie dokumenty - wpólna lista>");
  ASSERT_EQ(k->GetLiczbaPotomkow(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(S(k->GetPotomek(i)->NazwaWezla), "txtwsl__zntx" + std::to_string(i));
    EXPECT_EQ(k->GetPotomek(i)->Rodzaj, 2);
  }
  EXPECT_EQ(k->GetPotomek(9)->Znaczenie, 80);
  EXPECT_EQ(S(k->GetPotomek(9)->Tekst), "Uwagi");
  EXPECT_EQ(k->GetPotomek(9)->GetLiczbaPotomkow(), 0);  // a list without texts keeps its node
  // Texts are ordered by their number, not by insertion: W.1.1 "pierwszy" comes first; each text
  // node is named with a _lista suffix and a zero-based index.
  TORXDaneRapTD* l0 = k->GetPotomek(0);
  ASSERT_EQ(l0->GetLiczbaPotomkow(), 2);
  EXPECT_EQ(S(l0->GetPotomek(0)->Wartosc), "pierwszy");
  EXPECT_EQ(S(l0->GetPotomek(1)->NazwaWezla), "txtwsl__zntx0_lista1");
  EXPECT_EQ(S(l0->GetPotomek(1)->Tekst), "<wybór z listy>");
  EXPECT_EQ(l0->ZnajdzPotomka("txtwsl__zntx0_lista1"), l0->GetPotomek(1));
}

TEST_P(TekstyDok, KindsComeInTheOrderOfTheirShortNames) {
  ListyFaktury();
  // Kinds are sorted by short name (FV, PZ, WZ), not by id; each kind has ten list nodes, list 3
  // being child 2.
  auto t = Zbuduj({2, 5, 33});  // PZ, WZ, FV
  TORXDaneRapTD* k = t->Korzen;
  EXPECT_EQ(S(k->Tekst), "<wszystko>");
  ASSERT_EQ(k->GetLiczbaPotomkow(), 3);
  EXPECT_EQ(S(k->GetPotomek(0)->NazwaWezla), "txttdk_33");
  EXPECT_EQ(S(k->GetPotomek(0)->Tekst), "FV");
  EXPECT_EQ(S(k->GetPotomek(1)->Tekst), "PZ");
  EXPECT_EQ(S(k->GetPotomek(2)->Tekst), "WZ");
  TORXDaneRapTD* fv = k->GetPotomek(0);
  EXPECT_EQ(S(fv->GetPotomek(2)->Tekst), "Trasa");
  ASSERT_EQ(fv->GetPotomek(2)->GetLiczbaPotomkow(), 3);
  EXPECT_TRUE(fv->GetPotomek(2)->GetPotomek(1)->Idsy.Contains(33));
  EXPECT_EQ(k->GetPotomek(1)->GetPotomek(2)->GetLiczbaPotomkow(), 0);  // PZ has no texts
}

// A kind without a short name and a free text without a caption are named, never shown as a
// bare number or an empty row.
TEST_P(TekstyDok, KindsAndTextsWithoutNamesAreNamed) {
  ListyFaktury();
  auto t = Zbuduj({33, 35});
  TORXDaneRapTD* k = t->Korzen;
  ASSERT_EQ(k->GetLiczbaPotomkow(), 2);
  EXPECT_EQ(S(k->GetPotomek(0)->NazwaWezla), "txttdk_35");
  // Kind 35 has no short name, reads "dokumenty typu 35" and sorts ahead of FV; uncaptioned lists
  // read "Tekst dodatkowy n".
  EXPECT_EQ(S(k->GetPotomek(0)->Tekst), "dokumenty typu 35");
  EXPECT_EQ(S(k->GetPotomek(1)->Tekst), "FV");
  TORXDaneRapTD* fv = k->GetPotomek(1);
  EXPECT_EQ(S(fv->GetPotomek(2)->Tekst), "Trasa");
  EXPECT_EQ(S(fv->GetPotomek(0)->Tekst), "Zamówienie");
  EXPECT_EQ(S(fv->GetPotomek(1)->Tekst), "Tekst dodatkowy 2");
  EXPECT_EQ(S(k->GetPotomek(0)->GetPotomek(9)->Tekst), "Tekst dodatkowy 10");
}

// Organizacja 1 groups kinds: kind 10 belongs to no group and gets no node at all, and group 4
// covers both its kinds, 33 and 36, though only 33 is chosen.
TEST_P(TekstyDok, AGroupAppearsOnlyForAChosenKindAndCoversAllItsKinds) {
  Konfig("TekstyDok", "Organizacja", "1");
  Konfig("TekstyDokGrupy", "5", "Zakup", 2);
  Konfig("TekstyDokGrupy", "4", "Sprzedaż", 1);
  Konfig("TekstyDokTypy", "33", "4");
  Konfig("TekstyDokTypy", "36", "4");
  Konfig("TekstyDokTypy", "2", "5");
  Konfig("TekstyDok", "G4.2", "Kierowca");
  auto t = Zbuduj({33, 10});
  ASSERT_EQ(t->Korzen->GetLiczbaPotomkow(), 1);
  TORXDaneRapTD* g = t->Korzen->GetPotomek(0);
  EXPECT_EQ(S(g->NazwaWezla), "txtgrp_4");
  EXPECT_EQ(S(g->Tekst), "Sprzedaż");
  EXPECT_EQ(g->Idsy.GetCount(), 2);
  EXPECT_TRUE(g->Idsy.Contains(36));
  EXPECT_EQ(S(g->GetPotomek(1)->Tekst), "Kierowca");
  // Groups follow their Kolejnosc: Sprzedaż (1) before Zakup (2).
  auto oba = Zbuduj({2, 33});
  ASSERT_EQ(oba->Korzen->GetLiczbaPotomkow(), 2);
  EXPECT_EQ(S(oba->Korzen->GetPotomek(1)->Tekst), "Zakup");  // the index's order
}

TEST_P(TekstyDok, ConditionAndCountFollowTheTicks) {
  ListyFaktury();
  auto t = Zbuduj({33, 2});
  TORXDaneRapTD* fv = t->Korzen->GetPotomek(0);
  TORXDaneRapTD* lista = fv->GetPotomek(2);
  // With nothing ticked the description is "<wybór tekstów>" and the condition is empty.
  EXPECT_EQ(S(t->GetOpis()), "<wybór tekstów>");
  EXPECT_EQ(S(t->UtworzWarunekSQL("D", "TD")), "");

  // A ticked kind without a value hides the ticks below it and gives nothing.
  fv->Wybrany = true;
  lista->Wybrany = true;
  lista->Wartosc = "K%";
  EXPECT_EQ(S(t->UtworzWarunekSQL("D", "TD")), "");
  // The count of true comes to 0 while the count of false comes to 2, both ticks.
  EXPECT_EQ(t->IloscWybranych(true), 0);
  EXPECT_EQ(t->IloscWybranych(false), 2);

  // A ticked list with a value and two ticked texts: three parts, the texts first.
  fv->Wybrany = false;
  lista->GetPotomek(0)->Wybrany = true;
  lista->GetPotomek(1)->Wybrany = true;
  // Each part repeats the kind and Znaczenie 73 of list 3; the ticked texts come first, then the
  // list's own value.
  EXPECT_EQ(S(t->UtworzWarunekSQL("D", "TD")),
            "(D.TypDok in (33) and TD.Znaczenie = 73 and TD.Tekst like 'Kraków')\r\n  or "
            "(D.TypDok in (33) and TD.Znaczenie = 73 and TD.Tekst like 'O''Hara')\r\n  or "
            "(D.TypDok in (33) and TD.Znaczenie = 73 and TD.Tekst like 'K%')");
  EXPECT_EQ(t->IloscWybranych(true), 3);
  EXPECT_EQ(S(t->GetOpis()), "Wybranych tekstów: 3");

  // A ticked root with a value stands for every list.
  t->Korzen->Wybrany = true;
  t->Korzen->Wartosc = "X";
  EXPECT_EQ(S(t->UtworzWarunekSQL("D", "TD")),
            "(TD.Znaczenie in (71, 72, 73, 74, 75, 76, 77, 78, 79, 80) and TD.Tekst like 'X')");
  EXPECT_EQ(t->IloscWybranych(true), 1);
}

// Document 2 holds an unticked text, and document 3 holds the ticked text but is kind 2, outside
// "TypDok in (33)", so only document 1 is picked.
TEST_P(TekstyDok, TheConditionRunsAsSqlAndPicksTheDocumentsWithTheText) {
  ListyFaktury();
  Exec("insert into Dok (DokId, TypDok, Data, NrDok, Aktywny) values (1, 33, '2023-03-15', 'FV/1', 1), "
       "(2, 33, '2023-03-15', 'FV/2', 1), (3, 2, '2023-03-15', 'PZ/1', 1)");
  Exec("insert into TekstDok (DokId, Znaczenie, Tekst) values (1, 73, 'O''Hara'), (2, 73, 'Kraków'), "
       "(3, 73, 'O''Hara')");
  auto t = Zbuduj({33, 2});
  TORXDaneRapTD* tekst = t->Korzen->GetPotomek(0)->GetPotomek(2)->GetPotomek(1);
  tekst->Wybrany = true;
  TKMQuery q(nullptr);
  Db()->PowiazQuery(&q);
  q.GetSQL()->Add("select D.DokId from Dok D where exists (select 1 from TekstDok TD where TD.DokId = D.DokId and (" +
                  t->UtworzWarunekSQL("D", "TD") + ")) order by D.DokId");
  q.Open();
  ASSERT_FALSE(q.Eof());
  EXPECT_EQ(q.FieldByName("DokId")->GetAsInteger(), 1);
  q.Next();
  EXPECT_TRUE(q.Eof());
}

TEST_P(TekstyDok, RowsCarryTheTreeLineCodes) {
  Konfig("TekstyDok", "Organizacja", "0");
  Konfig("TekstyDokListy", "W.1.1", "a");
  Konfig("TekstyDokListy", "W.2.1", "b");
  Konfig("TekstyDokListy", "W.2.2", "c");
  auto t = Zbuduj({});
  TListaWierszyDrzewa wiersze;
  t->WypelnijListe(&wiersze);
  // Order is root, list 0, text a, list 1, texts b and c, lists 2 to 9; row 5 is text c.
  ASSERT_EQ(wiersze.size(), 14u);  // root, ten lists, three texts
  EXPECT_EQ(S(wiersze[0]->LinieDrzewa), "_");
  EXPECT_EQ(wiersze[0]->Stan, 0);
  EXPECT_EQ(S(wiersze[1]->LinieDrzewa), "15_");
  EXPECT_EQ(S(wiersze[2]->LinieDrzewa), "32_");
  EXPECT_EQ(S(wiersze[3]->LinieDrzewa), "15_");
  EXPECT_EQ(S(wiersze[5]->LinieDrzewa), "32_");
  EXPECT_EQ(wiersze[5]->Stan, 2);
  EXPECT_EQ(S(wiersze[13]->LinieDrzewa), "2_");
  // Collapsing list 1 hides its two texts, leaving 12 rows, and changes the code on its own row; a
  // collapsed root leaves only itself.
  t->Korzen->GetPotomek(1)->Zwiniety = true;
  t->WypelnijListe(&wiersze);
  ASSERT_EQ(wiersze.size(), 12u);
  EXPECT_EQ(S(wiersze[3]->LinieDrzewa), "14_");
  t->Korzen->Zwiniety = true;
  t->WypelnijListe(&wiersze);
  EXPECT_EQ(wiersze.size(), 1u);
}

TEST_P(TekstyDok, TicksSurviveTheRegistryAndTheParameterListAndFollowMovedTexts) {
  // The directory name carries the process id and the engine, so the two engine runs never share
  // registry files.
  const std::string kat = (std::filesystem::temp_directory_path() /
                           ("kv-teksty-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam() == kvtest::Engine::SQLite)))
                              .string();
  std::filesystem::create_directories(kat);
  setenv("KV_REG_HKCU_DIR", kat.c_str(), 1);
  ListyFaktury();
  auto t = Zbuduj({33});
  TORXDaneRapTD* fv = t->Korzen->GetPotomek(0);
  fv->GetPotomek(0)->Wartosc = "ZAM%";                // typed, not ticked
  fv->GetPotomek(2)->GetPotomek(2)->Wybrany = true;  // "Gdańsk"
  t->Korzen->Wybrany = true;
  t->Korzen->Wartosc = "korzeń";

  TMConfig lista;
  // Typed values are stored under the node name and ticked texts under a _wybrany key holding the
  // text itself, not its index; the root is stored as "root_wybrany".
  t->ZapiszDoRejestru(nullptr, &lista);
  EXPECT_EQ(S(lista.GetValue("txttdk_33_zntx0")), "ZAM%");
  EXPECT_EQ(S(lista.GetValue("txttdk_33_zntx2_lista2_wybrany")), "Gdańsk");
  EXPECT_EQ(S(lista.GetValue("root_wybrany")), "korzeń");

  {
    // The block closes the key before the tree is read back; saving deletes older txttdk_ values
    // but keeps values of other names.
    std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
    ASSERT_TRUE(reg->OpenKey("Software\\Test", true));
    reg->WriteString("txttdk_99_stary", "x");
    reg->WriteString("inny", "y");
    t->ZapiszDoRejestru(reg.get(), nullptr);
    std::vector<AnsiString> nazwy = reg->GetValueNames();
    EXPECT_FALSE(reg->ValueExists("txttdk_99_stary"));
    EXPECT_TRUE(reg->ValueExists("inny"));
    EXPECT_TRUE(reg->ValueExists("root_wybrany"));
  }

  // The installation moves "Gdańsk" to the front of the list.
  Exec("update Konfig set ParWartosc = 'Gdańsk' where ParNazwa = '33.3.1'");
  Exec("update Konfig set ParWartosc = 'Kraków' where ParNazwa = '33.3.3'");
  // Pass 0 reads the parameter list, pass 1 the registry with an empty list; both must find
  // "Gdańsk" at its new index 0, because ticks are matched by text.
  for (int zRejestru = 0; zRejestru < 2; ++zRejestru) {
    auto nowy = Zbuduj({33});
    if (zRejestru) {
      std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
      ASSERT_TRUE(reg->OpenKey("Software\\Test", true));
      TMConfig pusta;
      nowy->WczytajZRejestru(reg.get(), &pusta);
    } else {
      nowy->WczytajZRejestru(nullptr, &lista);
    }
    TORXDaneRapTD* f = nowy->Korzen->GetPotomek(0);
    EXPECT_EQ(S(f->GetPotomek(0)->Wartosc), "ZAM%");
    EXPECT_FALSE(f->GetPotomek(0)->Wybrany);
    EXPECT_TRUE(f->GetPotomek(2)->GetPotomek(0)->Wybrany) << zRejestru;
    EXPECT_FALSE(f->GetPotomek(2)->GetPotomek(2)->Wybrany);
    EXPECT_FALSE(nowy->Korzen->Wybrany);  // "root" holds no prefix
  }
  // The variable is cleared and the directory removed so later tests do not use this registry.
  unsetenv("KV_REG_HKCU_DIR");
  std::filesystem::remove_all(kat);
}

// The copy takes values and ticks, gives every node a parent in the new tree and leaves nodes
// expanded, so both trees yield the same condition.
TEST_P(TekstyDok, ACopyShowsTheSameTreeExpanded) {
  ListyFaktury();
  auto t = Zbuduj({33});
  TORXDaneRapTD* fv = t->Korzen->GetPotomek(0);
  fv->Zwiniety = true;
  fv->GetPotomek(2)->Wartosc = "W%";
  fv->GetPotomek(2)->GetPotomek(1)->Wybrany = true;
  TORXRapTekstyDok kopia(wykazy_.get());
  KopiujDrzewoTekstow(t->Korzen, kopia.Korzen);
  TORXDaneRapTD* k = kopia.Korzen->GetPotomek(0);
  EXPECT_EQ(S(kopia.Korzen->NazwaWezla), "root");
  EXPECT_FALSE(k->Zwiniety);
  EXPECT_EQ(k->Rodzic, kopia.Korzen);
  EXPECT_EQ(S(k->GetPotomek(2)->Wartosc), "W%");
  EXPECT_TRUE(k->GetPotomek(2)->GetPotomek(1)->Wybrany);
  EXPECT_EQ(S(kopia.UtworzWarunekSQL("D", "TD")), S(t->UtworzWarunekSQL("D", "TD")));
}

KV_INSTANTIATE_BOTH_ENGINES(TekstyDok);

}  // namespace
