// Value texts of report parameters: element lists from the database on both engines, report
// components, document-kind sets, shop dates and the language texts that translate them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/brk/MLgTools.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXListaUzytkownikow.h"
#include "platform/suite/ORXListySlownikowe.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/support/ORXRapParam.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"

namespace {

// A warehouse list filled without a database.
class ListaWPamieci : public TDmORXListaMagazynow {
public:
  using TDmORXListaMagazynow::TDmORXListaMagazynow;
  // Replaces the database read with three fixed elements, ids 1 to 3 named M1 to M3, so the list
  // needs no connection; the test below builds it with both constructor arguments null.
  void WczytajZBazy() override {
    for (int i = 0; i < 3; ++i) Dodaj({i + 1, "M" + std::to_string(i + 1), false});
  }
};

// Installs a language file for one test; defaults again afterwards.
class JezykTestowy {
public:
  // The file name carries the process id, so test processes running side by side on one machine
  // write separate files; the language tools are pointed at the file only after it is fully
  // written.
  explicit JezykTestowy(const std::string& tresc) {
    sciezka_ = std::filesystem::temp_directory_path() / ("kv_rapparam_" + std::to_string(::getpid()) + ".ini");
    kvtest::WriteAll(sciezka_, tresc);
    TMLgTools::SetLanguageFile(sciezka_.string());
  }
  // The language file is reset to empty before the file is deleted, so the tools never keep
  // pointing at a removed file and later tests get the built-in Polish texts.
  ~JezykTestowy() {
    TMLgTools::SetLanguageFile("");
    std::filesystem::remove(sciezka_);
  }

private:
  std::filesystem::path sciezka_;
};

// Each test of this fixture runs once per database engine, as set up by the instantiation after
// the last test.
class RapParamListy : public kvtest::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The register is created only after the base setup, since it is built on the connection
    // returned by Db().
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, 0, Db(), 0);
  }
  // Inserts warehouses with ids 1 to ile named with two digits, e.g. ile = 11 gives M01 … M11; the
  // padding keeps the names in the order the expected texts list them.
  void Magazyny(int ile) {
    for (int i = 1; i <= ile; ++i) {
      char nazwa[16];
      std::snprintf(nazwa, sizeof nazwa, "M%02d", i);
      Exec("insert into Magazyn (MagId, Nazwa) values (" + std::to_string(i) + ", '" + nazwa + "')");
    }
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

}  // namespace

// With every user deleted and no warehouses the lists are empty, and an empty list reads as "all"
// in the gender of its own noun, whatever text is passed; a null list gives an empty string.
TEST_P(RapParamListy, EmptyListsSayAllWithTheUsersOwnWord) {
  Exec("delete from Uzytkownik");
  TDmORXListaUzytkownikow u(nullptr, wykazy.get(), false);
  u.WczytajZBazy();
  EXPECT_EQ(TORXRapParam(&u, "Użytkownicy").toString(), "<wszyscy>");
  TDmORXListaMagazynow m(nullptr, wykazy.get(), false);
  m.WczytajZBazy();
  EXPECT_EQ(TORXRapParam(&m, "Magazyny").toString(), "<wszystkie>");
  EXPECT_EQ(TORXRapParam(nullptr, "Magazyny").toString(), "");
}

// A single element prints only the caller's text, not the element's own name.
TEST_P(RapParamListy, OneElementGivesTheDisplayText) {
  Magazyny(1);
  TDmORXListaMagazynow m(nullptr, wykazy.get(), false);
  m.WczytajZBazy();
  EXPECT_EQ(TORXRapParam(&m, "Sklep główny").toString(), "Sklep główny");
}

// Eleven warehouses: the first ten names follow the text in brackets and "..." marks the rest;
// toString also moves the list's cursor, which is left at index 10.
TEST_P(RapParamListy, AtMostTenNamesThenEllipsis) {
  Magazyny(11);
  TDmORXListaMagazynow m(nullptr, wykazy.get(), false);
  m.WczytajZBazy();
  EXPECT_EQ(TORXRapParam(&m, "wybrane").toString(),
            "wybrane (M01, M02, M03, M04, M05, M06, M07, M08, M09, M10, ...)");
  EXPECT_EQ(m.GetPozycja(), 10);
}

// With exactly ten names there is no ellipsis, and an empty text drops the brackets too; the
// cursor ends at 9, the last element.
TEST_P(RapParamListy, ExactlyTenNamesHaveNoEllipsisAndEmptyTextNoBrackets) {
  Magazyny(10);
  TDmORXListaMagazynow m(nullptr, wykazy.get(), false);
  m.WczytajZBazy();
  EXPECT_EQ(TORXRapParam(&m, "").toString(), "M01, M02, M03, M04, M05, M06, M07, M08, M09, M10");
  EXPECT_EQ(m.GetPozycja(), 9);
  // Seven removals at position 0 delete M01 … M07, each removal letting the next element move up
  // under the cursor, so M08, M09 and M10 remain.
  m.SetPozycja(0);
  m.Usun();
  m.Usun();
  m.Usun();
  m.Usun();
  m.Usun();
  m.Usun();
  m.Usun();
  EXPECT_EQ(TORXRapParam(&m, "").toString(), "M08, M09, M10");
}

KV_INSTANTIATE_BOTH_ENGINES(RapParamListy);

// Several elements print as the text followed by their names in brackets; removing position 1
// takes out M2 and leaves M1 and M3.
TEST(RapParam, ListFilledInMemoryNamesItsElements) {
  ListaWPamieci l(nullptr, nullptr);
  l.WczytajZBazy();
  EXPECT_EQ(TORXRapParam(&l, "Magazyny").toString(), "Magazyny (M1, M2, M3)");
  l.SetPozycja(1);
  l.Usun();
  EXPECT_EQ(TORXRapParam(&l, "Magazyny").toString(), "Magazyny (M1, M3)");
}

// With RodzajWyboru 1 and every component in role 1 the set reads as "<wszystkie>"; once any
// component is in role 0, the components still in role 1 are listed by caption.
TEST(RapParam, ComponentsCheckListAndOrderedWithRoles) {
  TLkSkladniki s;
  s.RodzajWyboru = 1;
  s.setNullWart(0);
  s.DodajPozycje(0, "pomiń");
  s.DodajPozycje(1, "pokaż");
  s.DodajSkladnik(10, 1, 1, "Ilosc", "Ilość");
  s.DodajSkladnik(11, 1, 1, "Wartosc", "Wartość");
  s.DodajSkladnik(12, 1, 1, "Marza", "Marża");
  EXPECT_EQ(TORXRapParam(s, "Składniki").toString(), "<wszystkie>");
  s.setRolaSkladnika(11, 0);
  const TORXRapParam kopia(s, "Składniki");
  s.setRolaSkladnika(10, 0);  // the value holds its own copy
  EXPECT_EQ(TORXRapParam(kopia).toString(), "Składniki (Ilość, Marża)");

  // With RodzajWyboru 0 each component is followed by the text of its role, e.g. role 2 gives
  // "malejąco"; once every role is 0 the brackets stay, empty.
  TLkSkladniki r;
  r.RodzajWyboru = 0;
  r.setNullWart(0);
  r.DodajPozycje(0, "brak");
  r.DodajPozycje(1, "rosnąco");
  r.DodajPozycje(2, "malejąco");
  r.DodajSkladnik(1, 2, 0, "Data", "Data");
  r.DodajSkladnik(2, 1, 0, "Nazwa", "Nazwa");
  // Roles are named; with roles every component included still lists them.
  EXPECT_EQ(TORXRapParam(r, "Sortowanie").toString(), "Sortowanie (Data malejąco, Nazwa rosnąco)");
  r.setRolaSkladnika(1, 0);
  r.setRolaSkladnika(2, 0);
  EXPECT_EQ(TORXRapParam(r, "Sortowanie").toString(), "Sortowanie ()");
}

TEST(RapParam, DocumentKindSets) {
  using Z = TORXRapParam::TDokZakupu;
  using S = TORXRapParam::TDokSprzedazy;
  using W = TORXRapParam::TDokWewn;
  // One case: a report value and the text it must print.
  struct Przypadek {
    TORXRapParam wartosc;
    const char* opis;
  };
  const Przypadek przypadki[] = {
      {TORXRapParam(Z().set(), "Zakup"), "<wszystkie>"},
      {TORXRapParam(Z().set(0), "Zakup"), "Zakup"},
      {TORXRapParam(Z(), "Zakup"), "Zakup ()"},
      {TORXRapParam(Z().set(0).set(22), "Zakup"), "Zakup (PZ, Obrót opakowaniami DRS wewnętrzny)"},
      {TORXRapParam(S().set(), "Sprzedaż"), "<wszystkie>"},
      {TORXRapParam(S().set(4), "Sprzedaż"), "Sprzedaż (sprzedaż na kasach)"},
      {TORXRapParam(S(), "Sprzedaż"), "Sprzedaż ()"},
      {TORXRapParam(S().set(1).set(41), "S"), "S (faktury własne, faktura pro-forma)"},
      {TORXRapParam(W().set(), "Wewn"), "<wszystkie>"},
      {TORXRapParam(W().set(1), "Wewn"), "Wewn"},
      {TORXRapParam(W().set(1).set(8), "Wewn"), "Wewn (RW, Zwrot winiet)"},
      {TORXRapParam(W(), "Wewn"), "Wewn ()"},
  };
  for (const Przypadek& p : przypadki) {
    // toString is called on a non-const local copy, not on the const array element.
    TORXRapParam w = p.wartosc;
    EXPECT_EQ(w.toString().str(), p.opis) << p.opis;
  }
}

// Days are whole day numbers, with -1 meaning no day; the -1 entry prints first as " - ", entries
// are separated by ";\t", and one shop reads "sklep nr:" where several read "sklepy nr:".
TEST(RapParam, ShopDatesInDayOrder) {
  const int dzien = static_cast<int>(TDateTime(2024, 3, 31).Val);
  TORXRapParam::TDniSklepow dni{{dzien, {1, 2}}, {-1, {3}}};
  TORXRapParam w(dni);
  dni.clear();  // copied
  EXPECT_EQ(w.Tekst, "");
  EXPECT_EQ(w.toString(), " -  sklep nr: 3;\t2024-03-31 sklepy nr: 1, 2");
  EXPECT_EQ(TORXRapParam(TORXRapParam::TDniSklepow{}).toString(), "");
}

// A value built from a document-kind set prints nothing once its Rodzaj is changed to 6 or to -1.
TEST(RapParam, KindOutsideTheRangeGivesNothing) {
  TORXRapParam w(TORXRapParam::TDokWewn().set(), "x");
  w.Rodzaj = 6;
  EXPECT_EQ(w.toString(), "");
  w.Rodzaj = -1;
  EXPECT_EQ(w.toString(), "");
}

TEST(RapParam, LanguageTextsTranslateAllButTheInternalKindsAll) {
  // Keys in the OrxRap_rapparam section replace the built-in texts for as long as this object
  // lives; the other kind set ends up with no key of its own and keeps "<wszystkie>".
  JezykTestowy jezyk(
      "[OrxRap_rapparam]\nret=<all components>\nreturn=<everybody>\nreturn_00001=<all>\nret_00001=<all purchase>\n"
      "ret_00002=<all sales>\nTORXRapPtoStringret= shop no: \nTORXRapPtoStringret_00001= shops no: \n");
  EXPECT_EQ(TORXRapParam(TORXRapParam::TDokZakupu().set(), "").toString(), "<all purchase>");
  EXPECT_EQ(TORXRapParam(TORXRapParam::TDokSprzedazy().set(), "").toString(), "<all sales>");
  EXPECT_EQ(TORXRapParam(TORXRapParam::TDokWewn().set(), "").toString(), "<wszystkie>");
  TLkSkladniki s;
  s.RodzajWyboru = 1;
  s.DodajSkladnik(1, 1, 1, "A", "A");
  EXPECT_EQ(TORXRapParam(s, "").toString(), "<all components>");
  // Neither list is loaded, so both are empty and print their translated "all" text.
  TDmORXListaUzytkownikow u(nullptr, nullptr, false);
  EXPECT_EQ(TORXRapParam(&u, "").toString(), "<everybody>");
  TDmORXListaKategorii k(nullptr, nullptr, false);
  EXPECT_EQ(TORXRapParam(&k, "").toString(), "<all>");
  const int dzien = static_cast<int>(TDateTime(2025, 1, 2).Val);
  EXPECT_EQ(TORXRapParam(TORXRapParam::TDniSklepow{{-1, {4}}, {dzien, {5, 6}}}).toString(),
            " -  shop no: 4;\t2025-01-02 shops no: 5, 6");
}
