// The report base's run functions: the stored column layout applied to a header, the
// warehouses of shops, a document by its number, the shop-supervisor check and the text
// chosen by kind, and a new report made from a copy of a window's parameters.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestowyRaport.h"
#include "platform/brk/MConfig.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/HeaderSections.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "reports/base/FunkcjeUruchomienia.h"
#include "reports/utils/KonfiguracjaRap.h"
#include "tests/support/TestDatabase.h"

namespace {

// A report whose option texts the test sets (index 10 turns stored positions off).
class RaportZOpcjami : public TestowyRaport {
public:
  using TestowyRaport::TestowyRaport;
  bool getOpcjaTekst(int i, AnsiString& t) override {
    auto k = opcje.find(i);
    if (k == opcje.end()) return false;
    t = k->second;
    return true;
  }
  std::map<int, AnsiString> opcje;
};

struct Sekcja {
  std::string nazwa;
  int szerokosc;
  bool widoczna;
};

std::vector<Sekcja> Sekcje(TMMaster& n) {
  std::vector<Sekcja> w;
  for (int i = 0; i < n.GetSections()->GetCount(); ++i) {
    TMSection* s = n.GetSections()->GetItem(i);
    w.push_back({s->GetName().str(), s->GetSize(), s->GetActive()});
  }
  return w;
}

bool operator==(const Sekcja& a, const Sekcja& b) {
  return a.nazwa == b.nazwa && a.szerokosc == b.szerokosc && a.widoczna == b.widoczna;
}
void PrintTo(const Sekcja& s, std::ostream* os) { *os << s.nazwa << ":" << s.szerokosc << ":" << s.widoczna; }

class Uruchomienie : public kvtest::EngineTest {
protected:
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db());
  }
  void TearDown() override {
    wykazy.reset();
    kvtest::EngineTest::TearDown();
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

TEST_P(Uruchomienie, DokumentPoNumerzeISklepyOpiekuna) {
  Exec("insert into Dok (DokId, TypDok, Data, NrDok, MagId, Aktywny) values (5, 1, '2026-12-01', 'FV/7/2026', 1, 1), "
       "(6, 1, '2026-12-02', 'O''Brien/1', 1, 1)");
  Exec("insert into SklepDok (SklepId, SklepDokId, SklepMagId, SklepUzId, TypDok, Data, NrDok) values "
       "(3, 40, 1, 1, 1, '2026-12-01', 'FV/7/2026'), (4, 41, 1, 1, 1, '2026-12-01', 'FV/7/2026')");
  struct Przypadek {
    const char* numer;
    int sklep, dokId;
  } przypadki[] = {
      {"FV/7/2026", -1, 5},  {"  FV/7/2026 z dnia 1 grudnia", -1, 5}, {"O'Brien/1", -1, 6},
      {"FV/7/2026", 4, 41},  {"FV/7/2026", 9, -1},                    {"FV/8/2026", -1, -1},
      {"' or 1=1 --", -1, -1}, {"", -1, -1},
  };
  for (const Przypadek& p : przypadki) EXPECT_EQ(ZnajdzDokIdPoNumerze(wykazy.get(), p.numer, p.sklep), p.dokId) << p.numer;

  vcl::ScriptedDialogs okna;
  okna.Install();
  Exec("insert into Sklep (SklepId, NrSklepu, MagId) values (3, 1, 7), (4, 2, null), (5, 3, 9)");
  EXPECT_TRUE(SprawdzSklepyOpiekuna(wykazy.get()));  // not limited
  Exec("insert into UzytkownikSklep (UzId, SklepId) values (1, 8)");
  EXPECT_FALSE(SprawdzSklepyOpiekuna(wykazy.get()));  // limited to a shop that no longer exists
  ASSERT_EQ(okna.Boxes.size(), 1u);
  EXPECT_EQ(okna.Boxes[0].Text, "Brak przypisanych sklepów dla opiekuna sklepów. Nie można wykonać raportu.");
  Exec("insert into UzytkownikSklep (UzId, SklepId) values (1, 4)");
  EXPECT_TRUE(SprawdzSklepyOpiekuna(wykazy.get()));

  TestowyRaport raport(wykazy.get());
  TMacSetOfIntegers sklepy(100), magazyny(100);
  magazyny.Add(99);
  raport.GetMagazynySklepow(&sklepy, &magazyny);
  EXPECT_EQ(magazyny.Values(), (std::vector<int>{7, 9}));  // every shop with a warehouse
  sklepy.Add(4);
  sklepy.Add(5);
  raport.GetMagazynySklepow(&sklepy, &magazyny);
  EXPECT_EQ(magazyny.Values(), (std::vector<int>{9}));
}

KV_INSTANTIATE_BOTH_ENGINES(Uruchomienie);

TEST(UruchomienieRaportu, TekstWgRodzaju) {
  struct Przypadek {
    int rodzaj;
    const char *b, *wynik;
  } przypadki[] = {{0, "B", "A"}, {1, "B", "B"}, {1, "", "A"}, {2, "B", "C"}, {7, "B", "A"}, {-1, "B", "A"}};
  for (const Przypadek& p : przypadki) EXPECT_EQ(WybierzTekstWgRodzaju(p.rodzaj, "A", p.b, "C"), p.wynik) << p.rodzaj;
}

// The new report sees a new list with the copied window parameters and the written options;
// the window's own list comes back, also when the making throws.
TEST(UruchomienieRaportu, RaportZKopiiParametrow) {
  TMConfig wlasna;
  wlasna.SetValue("KonfKol", "Nazwa:10:0:1");
  wlasna.SetValue("Wybor", "3");
  TMConfig* lista = &wlasna;
  TMConfig* widziana = nullptr;
  UtworzZKopiiParametrow(
      lista, [&] { lista->SetValue("Wybor", "5"); },
      [&](TMConfig* nowa) {
        widziana = nowa;
        EXPECT_EQ(lista, nowa);
        EXPECT_EQ(nowa->GetValue("KonfKol"), "Nazwa:10:0:1");
        EXPECT_EQ(nowa->GetValue("Wybor"), "5");
        return nullptr;
      });
  ASSERT_NE(widziana, nullptr);
  EXPECT_NE(widziana, &wlasna);
  EXPECT_EQ(lista, &wlasna);
  EXPECT_EQ(wlasna.GetValue("Wybor"), "3");
  EXPECT_THROW(UtworzZKopiiParametrow(lista, [] {}, [](TMConfig*) -> TOrxRapBase* { throw std::runtime_error("x"); }),
               std::runtime_error);
  EXPECT_EQ(lista, &wlasna);
}

TEST(UruchomienieRaportu, KolumnyZKonfiguracjiHarmonogramu) {
  kvtest::TestDatabase tdb(kvtest::Engine::SQLite);
  TDmORXWDWykazy wykazy(nullptr, nullptr, tdb.Db());
  RaportZOpcjami raport(&wykazy);
  TMConfig konf;
  raport.UstawHarmonogram(&konf, nullptr, nullptr);
  auto naglowek = [] {
    std::unique_ptr<TMMaster> n = std::make_unique<TMHeader>(nullptr);
    for (const char* s : {"Nazwa", "Ilosc_1", "Kod", "Wartosc", "Ilosc_2", "Nowa"}) {
      TMSection* x = n->GetSections()->Add();
      x->SetName(s);
      x->SetSize(50);
      x->SetActive(true);
    }
    return n;
  };
  // Stored under the key of the report's options: "KonfKol_" + option texts, one "_" per option
  // after the first text, and a closing "_".
  raport.opcje = {{0, "M1"}};
  ZapiszDlugiTekst(&konf, "KonfKol_M1___________", "Kod:80:0:1;Wartosc:120:1:0;Ilosc_2:60:2:1;Nazwa:200:3:1;Ilosc_1:70:4:1");
  ZapiszDlugiTekst(&konf, "KonfKol", "Nazwa:10:0:1");

  auto n = naglowek();
  raport.UstawKolumnyZKonfiguracji(n.get());
  // The group "Ilosc_" stands together behind its first member; "Nowa" is not stored: behind.
  EXPECT_EQ(Sekcje(*n), (std::vector<Sekcja>{{"Kod", 80, true},
                                             {"Wartosc", 120, false},
                                             {"Ilosc_2", 60, true},
                                             {"Ilosc_1", 70, true},
                                             {"Nazwa", 200, true},
                                             {"Nowa", 50, true}}));

  // Option 10 keeps the current order but takes widths and visibility.
  raport.opcje = {{0, "M1"}, {10, "bez pozycji"}};
  n = naglowek();
  raport.UstawKolumnyZKonfiguracji(n.get());
  EXPECT_EQ(Sekcje(*n), (std::vector<Sekcja>{{"Nazwa", 200, true},
                                             {"Ilosc_1", 70, true},
                                             {"Ilosc_2", 60, true},
                                             {"Kod", 80, true},
                                             {"Wartosc", 120, false},
                                             {"Nowa", 50, true}}));

  // No option text: the plain key.
  raport.opcje.clear();
  n = naglowek();
  raport.UstawKolumnyZKonfiguracji(n.get());
  EXPECT_EQ(Sekcje(*n)[0], (Sekcja{"Nazwa", 10, true}));
  EXPECT_EQ(Sekcje(*n)[1].nazwa, "Ilosc_1");
}

}  // namespace
