// Names of document kinds and goods-choice modes, window keys, the special installation check
// and the language texts of the window.
#include "reports/filter/names/NazwyRapFiltra.h"
#include "reports/filter/FiltrTeksty.h"
#include "reports/filter/KluczeOkien.h"
#include "tests/reports/filter/FiltrTestSupport.h"

using namespace filtrtest;

// Each case pairs a name function with a number and the expected text. The numbers cover values in
// range, the first number past each table, and -1. Past the end, the sales, internal and
// goods-choice names give an empty text, while the purchase name gives "PZ", the same as number 0.
TEST_F(FiltrTest, NazwyRodzajowDokumentowITrybow) {
  struct P {
    AnsiString (*f)(int);
    int numer;
    const char* nazwa;
  };
  const P przypadki[] = {
      {NazwaRapDokSprzedazy, 0, "rachunki na potrzeby własne"},
      {NazwaRapDokSprzedazy, 4, "sprzedaż na kasach"},
      {NazwaRapDokSprzedazy, 16, "Wydanie prezentu"},
      {NazwaRapDokSprzedazy, 24, "Zmiany Stawki VAT"},
      {NazwaRapDokSprzedazy, 29, "Korekta partii"},
      {NazwaRapDokSprzedazy, 38, "obrót opakowaniami DRS wewnętrzny "},
      {NazwaRapDokSprzedazy, 41, "faktura pro-forma"},
      {NazwaRapDokSprzedazy, 42, ""},
      {NazwaRapDokSprzedazy, -1, ""},
      {NazwaRapDokZakupu, 0, "PZ"},
      {NazwaRapDokZakupu, 9, "Obrót opakowaniami"},
      {NazwaRapDokZakupu, 16, "Zmiany stawki VAT"},
      {NazwaRapDokZakupu, 22, "Obrót opakowaniami DRS wewnętrzny"},
      {NazwaRapDokZakupu, 23, "PZ"},
      {NazwaRapDokZakupu, -1, "PZ"},
      {NazwaRapDokWewn, 1, "RW"},
      {NazwaRapDokWewn, 8, "Zwrot winiet"},
      {NazwaRapDokWewn, 9, ""},
      {NazwaRapDokWewn, -1, ""},
      {NazwaRapWyboru, 3, "grupowane w kategorie"},
      {NazwaRapWyboru, 15, "grupowane w artykuły"},
      {NazwaRapWyboru, 17, "grupowanie wg magazynów"},
      {NazwaRapWyboru, 18, ""},
      {NazwaRapWyboru, -1, ""},
  };
  // The number goes into the failure message because many cases share one function, so the
  // function alone would not show which case failed.
  for (const auto& p : przypadki) EXPECT_EQ(p.f(p.numer).str(), p.nazwa) << p.numer;
}

TEST_F(FiltrTest, NazwyTlumaczoneWgWlasnychIdentyfikatorow) {
  // Only entries whose identifiers the name functions look up replace the built-in texts, and
  // every other name keeps its own.
  TMLgTools::SetLanguageFile(JezykPlik(
      "[OrxRap_robrmagl]\nreturn_00031=GRN\nreturn_00011=IW\nreturn_00056=by category\nreturn_00014=Packaging S\n"));
  EXPECT_EQ(NazwaRapDokZakupu(0), "GRN");
  EXPECT_EQ(NazwaRapDokZakupu(23), "PZ");  // "return_00051", not translated
  EXPECT_EQ(NazwaRapDokSprzedazy(11), "IW");
  EXPECT_EQ(NazwaRapDokWewn(1), "RW");  // plain text
  EXPECT_EQ(NazwaRapWyboru(3), "by category");
  EXPECT_EQ(NazwaRapDokSprzedazy(14), "Packaging S");
  // Purchase kind 9 stays untranslated even though a "Packaging S" entry exists. That entry is
  // keyed to the identifier that sales kind 14 looks up, so lookups go by each name's own
  // identifier and not by its text.
  EXPECT_EQ(NazwaRapDokZakupu(9), "Obrót opakowaniami");
}

TEST_F(FiltrTest, KluczeOkien) {
  struct P {
    int rodzaj;
    const char* klucz;
  };
  // Within 0..60 only kinds 15, 46 and 49 have no key. Kinds 61 and 1002 and the negative kind
  // fall outside the table and also give an empty key.
  const P przypadki[] = {
      {0, "Okna\\Raporty\\ObrMag\\Zakupy\\Filtr\\"},
      {3, "Okna\\Raporty\\Kestrovan\\Filtr\\"},
      {15, ""},
      {19, "Okna\\Raportu\\Partie\\Sprzedaz\\Filtr\\"},
      {28, "Okna\\Raporty\\ObrotyKontrahenta\\Filtr\\"},
      {38, "Okna\\Raporty\\Eksporty\\SpFPlatSt\\Filtr"},
      {46, ""},
      {49, ""},
      {60, "Okna\\Raporty\\ObrKaucDRS\\Filtr\\"},
      {61, ""},
      {1002, ""},
      {-1, ""},
  };
  for (const auto& p : przypadki) EXPECT_EQ(KluczOknaFiltra(p.rodzaj).str(), p.klucz) << p.rodzaj;
  int zKluczem = 0;
  // Counting over 0..60 gives 61 kinds minus the three without a key, which is 58. Any kind that
  // gains or loses a key changes this total.
  for (int r = 0; r <= 60; ++r) zKluczem += !KluczOknaFiltra(r).IsEmpty();
  EXPECT_EQ(zKluczem, 58);
  // A window built for a kind takes the same key that KluczOknaFiltra returns for that kind,
  // spelled exactly the same.
  EXPECT_EQ(Okno(19)->KluczOkna, "Okna\\Raportu\\Partie\\Sprzedaz\\Filtr\\");
}

TEST_F(FiltrTest, KodSpecjalnyPorownywanyDokladnie) {
  EXPECT_FALSE(CzyKodSpecjalny(wykazy.get()));  // nothing configured, empty code
  // The comparison is exact: a change of letter case, a leading or trailing space, or a code one
  // character shorter all fail, and an empty code never matches.
  UstawKodySpecjalne({"ABCDE12345", "XYZ123456", "Q1W2E3R4T5"});
  struct P {
    const char* kod;
    bool specjalny;
  };
  for (const P& p : {P{"ABCDE12345", true}, P{"XYZ123456", true}, P{"Q1W2E3R4T5", true}, P{"abcde12345", false},
                     P{" XYZ123456", false}, P{"XYZ123456 ", false}, P{"XYZ12345", false}, P{"", false}}) {
    // The code is changed between calls without rebuilding anything, so CzyKodSpecjalny has to see
    // the code that is current at each call.
    tdb->Db()->SetKodInstalacji(p.kod);
    EXPECT_EQ(CzyKodSpecjalny(wykazy.get()), p.specjalny) << "[" << p.kod << "]";
  }
}

TEST_F(FiltrTest, TekstyProjektuBezTlumaczen) {
  auto o = Okno(28);  // no layout block: the design texts stay
  EXPECT_EQ(o->GetCaption(), "Obroty magazynowe");
  EXPECT_EQ(o->PanOpuscZerPoz->GetCaption(), "P");
  EXPECT_EQ(o->PanTop->GetCaption(), "PARAMETRY POCZĄTKOWE RAPORTU");
  EXPECT_EQ(o->LblStanMax->GetCaption(), "max:");
  EXPECT_EQ(o->LblDoDaty2->GetCaption(), "końcowa:");
  EXPECT_EQ(o->LKVNKodSklepu->GetCaption(), "Kod sklepu (Kestrovan):");
  EXPECT_EQ(o->SbTypyTowarow->GetHint(), "Wybór typów towaru");
  EXPECT_EQ(Pozycje(o->CbPominZerowe), (std::vector<std::string>{"nie", "tak"}));
  EXPECT_EQ(Pozycje(o->CbKodNaWydruku).size(), 4u);
  EXPECT_EQ(o->StatBar->ButtonByName("Zapisz")->GetText(), "Zapisz jako domyślne");
  // TekstyFiltra holds 70 texts, so adding or removing a translatable text changes this count.
  EXPECT_EQ(TekstyFiltra().size(), 70u);
}

TEST_F(FiltrTest, TlumaczeniaTekstowOkna) {
  // Keys are shortened control names followed by the property name. Where two shortened names
  // clash, one of them takes a numbered suffix, as LblStanMin and LblStanMax do below.
  TMLgTools::SetLanguageFile(JezykPlik(
      "[OrxRap_robrmagl]\n"
      "CbPominZItems=zawsze\n"
      "LblStanMCaption=Minimum:\n"
      "LblStanMCaption_00001=Maximum:\n"
      "StatBarButtons1Text_00005=Next\n"
      "SbTypyToHint=Goods types\n"
      "Caption=Turnover\n"));
  auto o = Okno(28);
  EXPECT_EQ(o->GetCaption(), "Turnover");
  EXPECT_EQ(o->LblStanMin->GetCaption(), "Minimum:");
  EXPECT_EQ(o->LblStanMax->GetCaption(), "Maximum:");
  EXPECT_EQ(o->StatBar->ButtonByName("OK")->GetText(), "Next");
  EXPECT_EQ(o->SbTypyTowarow->GetHint(), "Goods types");
  // The item list is one text: a translation of one line leaves one item.
  EXPECT_EQ(Pozycje(o->CbPominZerowe), (std::vector<std::string>{"zawsze"}));
  // CbPominUsTow has no entry in the file, so it keeps the items from its design.
  EXPECT_EQ(Pozycje(o->CbPominUsTow), (std::vector<std::string>{"nie", "tak"}));
}
