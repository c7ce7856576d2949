// The named parameter list of the filter window: the key table with its short forms,
// ZapiszParametry and the id-list walker.
#include "platform/brk/MConfig.h"
#include "reports/filter/ParametryFiltra.h"
#include "tests/reports/filter/FiltrTestSupport.h"

using namespace filtrtest;

namespace {
// Returns "<brak>" when the entry is absent, which lets tests tell a missing entry from an empty
// one.
AnsiString Wartosc(TMConfig& l, const char* nazwa) { return l.GetValue(nazwa, "<brak>"); }
}  // namespace

// A window built without a parameter list ignores both saving and reading. Nothing throws, and the
// output argument keeps "x".
TEST_F(FiltrTest, BezListyNicSieNieZapisuje) {
  auto o = Okno();
  o->ZapiszParametry();
  o->ZapiszParametr("Wybor", "1");
  AnsiString w = "x";
  EXPECT_FALSE(o->OdczytajParametr("Wybor", w));
  EXPECT_EQ(w, "x");
}

// Every long key lands in its parameter under its short form and reads back.
TEST_F(FiltrTest, TabelaKluczyZKrotkimiFormami) {
  struct P {
    const char* klucz;
    const char* wartosc;
    const char* parametr;
    const char* zapis;  // the stored text of the parameter
  };
  // Most keys are packed into P1 or P3 as "short:value" pairs. Param2, Param4, the name fields,
  // the KVN fields and DataOkresN each get their own entry holding the bare value.
  const P przypadki[] = {
      {"TypDaty", "3", "P1", "TDt:3"},
      {"Towar", "17", "P1", "TowId:17"},
      {"Param1", "2", "P1", "P1:2"},
      {"Param3", "1", "P1", "P3:1"},
      {"Param5", "0", "P1", "P5:0"},
      {"Wybor", "1", "P1", "Wyb:1"},
      {"WybTowGrupowanie", "1", "P1", "WybTowGrup:1"},
      {"PominZerowe", "1", "P1", "PomZer:1"},
      {"WyliczWartPocz", "0", "P1", "WylWartPocz:0"},
      {"PominUsunieteTow", "1", "P1", "PomUsTow:1"},
      {"CenyZak", "2", "P1", "CZak:2"},
      {"CenaObrMag", "1", "P1", "CObrMag:1"},
      {"UwzglRabaty", "1", "P1", "UwRab:1"},
      {"KodNaWydruku", "3", "P1", "KodNaWydr:3"},
      {"OdKolejkiFifo", "1", "P1", "OdKolFifo:1"},
      {"WylWart", "1", "P1", "WyWart:1"},
      {"CenaIlWart", "7", "P1", "CIlWart:7"},
      {"MarzaNetBrt", "2", "P1", "MNetBr:2"},
      {"MarzaWStu", "1", "P1", "MWStu:1"},
      {"DataPocz", "45365", "P1", "DPocz:45365"},
      {"DataKon", "45366", "P1", "DKon:45366"},
      {"StanMin", "1.5", "P1", "StMin:1.5"},
      {"StanMax", "9", "P1", "StMax:9"},
      {"Numer", "4", "P1", "Numer:4"},
      {"RemZamykaOkres", "1", "P1", "RemZ:1"},
      {"Okres2", "1", "P3", "O2:1"},
      {"Typ2Daty", "2", "P3", "T2Dt:2"},
      {"Data2Pocz", "45300", "P3", "D2Pocz:45300"},
      {"Data2Kon", "45301", "P3", "D2Kon:45301"},
      {"SklepDokId", "8", "P3", "SDId:8"},
      {"SklepIdDokumentu", "2", "P3", "SId:2"},
      {"Param2", "30", "P2", "30"},
      {"Param4", "abc", "P4", "abc"},
      {"ProducentNazwa", "Firma", "ProdNazwa", "Firma"},
      {"DostawcaNazwa", "Hurt", "DostNazwa", "Hurt"},
      {"KontrahentNazwa", "Klient", "KontrNazwa", "Klient"},
      {"KVNKodSklepu", "S001", "KVNKodSkl", "S001"},
      {"KVNKatalog", "/srv/kvn", "KVNKat", "/srv/kvn"},
      {"DataOkres3", "45000_45010", "DataOkres3", "45000_45010"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.klucz);
    // A fresh list for each case means the stored text holds only that one pair.
    TMConfig lista;
    ZapiszParametrFiltra(&lista, p.klucz, p.wartosc);
    EXPECT_EQ(Wartosc(lista, p.parametr), p.zapis);
    AnsiString w;
    EXPECT_TRUE(OdczytajParametrFiltra(&lista, p.klucz, w));
    EXPECT_EQ(w, p.wartosc);
  }
  TMConfig lista;
  // Czas1 is not in the key table, so nothing is written and reading it fails. Reading from a null
  // list also fails.
  ZapiszParametrFiltra(&lista, "Czas1", "12:00");
  EXPECT_EQ(lista.GetCount(), 0);
  AnsiString w;
  EXPECT_FALSE(OdczytajParametrFiltra(&lista, "Czas1", w));
  EXPECT_FALSE(OdczytajParametrFiltra(nullptr, "Wybor", w));
}

TEST_F(FiltrTest, WartoscZaDlugaPomijanaKolejneZapisywane) {
  TMConfig lista;
  ZapiszParametrFiltra(&lista, "Wybor", "1");
  // A value of 260 characters is skipped rather than cut short, and keys written after it are
  // still appended with ';', which gives "Wyb:1;CZak:2".
  ZapiszParametrFiltra(&lista, "PominZerowe", AnsiString(std::string(260, '7').c_str()));
  ZapiszParametrFiltra(&lista, "CenyZak", "2");
  EXPECT_EQ(Wartosc(lista, "P1"), "Wyb:1;CZak:2");
  AnsiString w;
  EXPECT_FALSE(OdczytajParametrFiltra(&lista, "PominZerowe", w));
}

// The export's window writes its options under the short keys and reads them back.
TEST_F(FiltrTest, ZapiszParametryOknaEksportu) {
  TMConfig lista;
  // Saving keeps PKonfUzNS and RaportZHarmonogramu but removes the unknown entry Smieci.
  lista.SetValue("PKonfUzNS", "2");
  lista.SetValue("RaportZHarmonogramu", "1");
  lista.SetValue("Smieci", "x");
  auto o = Okno(3, 111, &lista);
  o->CbPominZerowe->SetItemIndex(1);
  o->CbPominUsTow->SetItemIndex(0);
  const double dzien = TDateTime(2024, 3, 1).Val;
  o->DTPDataPocz->SetDateTime(dzien + 0.75);  // the time of day is not stored
  o->DTPDataKon->SetDateTime(dzien + 13.25);
  o->EdKVNKodSklepu->SetText("S017");
  o->EdKVNKatalog->SetText("/srv/kvn/out");
  o->Asortymenty.Add(5);
  o->Asortymenty.Add(9);
  o->ZapiszParametry();

  EXPECT_EQ(lista.FindParam("Smieci"), nullptr);
  EXPECT_EQ(Wartosc(lista, "PKonfUzNS"), "2");
  EXPECT_EQ(Wartosc(lista, "RaportZHarmonogramu"), "1");
  struct P {
    const char* klucz;
    AnsiString wartosc;
  };
  // Dates are stored as whole day numbers: dzien+0.75 is stored as dzien, and dzien+13.25 as
  // dzien+13.
  const P oczekiwane[] = {
      {"Wybor", "0"},        {"PominZerowe", "1"},   {"PominUsunieteTow", "0"},
      {"TypDaty", "0"},      {"DataPocz", AnsiString(static_cast<int>(dzien))},
      {"DataKon", AnsiString(static_cast<int>(dzien) + 13)},
      {"Okres2", "0"},       {"KVNKodSklepu", "S017"}, {"KVNKatalog", "/srv/kvn/out"},
  };
  for (const auto& p : oczekiwane) {
    AnsiString w;
    EXPECT_TRUE(o->OdczytajParametr(p.klucz, w)) << p.klucz;
    EXPECT_EQ(w, p.wartosc) << p.klucz;
  }
  // Hidden panels write nothing.
  AnsiString w;
  EXPECT_FALSE(o->OdczytajParametr("CenaIlWart", w));
  EXPECT_FALSE(o->OdczytajParametr("Param1", w));
  // Each id set is written as a comma-joined list under its name with _0. The set {5,9} gives
  // "5,9", the empty Kategorie gives an empty entry, and Magazyn_0 is not written at all.
  EXPECT_EQ(Wartosc(lista, "Asortyment_0"), "5,9");
  EXPECT_EQ(Wartosc(lista, "Kategoria_0"), "");
  EXPECT_EQ(lista.FindParam("Magazyn_0"), nullptr);

  // Saving again gives the same list.
  std::vector<std::pair<std::string, std::string>> pierwszy, drugi;
  for (int i = 0; i < lista.GetCount(); ++i)
    pierwszy.emplace_back(lista.GetParam(i)->GetName().str(), lista.GetParam(i)->GetValue().str());
  // A second save must reproduce the same names, values and order, so repeated saving neither
  // duplicates nor reorders entries.
  o->ZapiszParametry();
  for (int i = 0; i < lista.GetCount(); ++i)
    drugi.emplace_back(lista.GetParam(i)->GetName().str(), lista.GetParam(i)->GetValue().str());
  EXPECT_EQ(pierwszy, drugi);
}

// Without RaportZHarmonogramu in the list, the recipient fields are not written even when they are
// filled in.
TEST_F(FiltrTest, OdbiorcaZapisywanyTylkoDlaHarmonogramu) {
  TMConfig lista;
  auto o = Okno(3, 111, &lista);
  o->EdKVNKodSklepu->SetText("S017");
  o->ZapiszParametry();
  EXPECT_EQ(lista.FindParam("KVNKodSkl"), nullptr);
  EXPECT_EQ(lista.FindParam("KVNKat"), nullptr);
}

TEST_F(FiltrTest, WyborZListyTrybow) {
  auto o = Okno(5);
  o->CbWybor->Items()->Clear();
  for (int i = 0; i < 7; ++i) o->CbWybor->Items()->Add("x");
  struct P {
    int indeks;
    int wybor;
  };
  // With seven items, indices 0 to 5 map to themselves and index 6 maps to 11. Out-of-range
  // indices -1 and 7 give 0.
  for (const P& p : {P{0, 0}, P{5, 5}, P{6, 11}, P{-1, 0}, P{7, 0}}) {
    o->CbWybor->SetItemIndex(p.indeks);
    EXPECT_EQ(o->GetWybor(), p.wybor) << p.indeks;
  }
  o->PanWybor->SetVisible(false);
  o->CbWybor->SetItemIndex(6);
  // When PanWybor is hidden, the choice is 0 whatever item is selected.
  EXPECT_EQ(o->GetWybor(), 0);
}

TEST_F(FiltrTest, KolejneElementyListy) {
  struct P {
    const char* lista;
    std::vector<std::string> elementy;
  };
  // The element "-1" ends a list, so "12,-1" yields only "12".
  const P przypadki[] = {
      {"5,7,9", {"5", "7", "9"}},
      {"-1", {}},
      {"12", {"12"}},
      {"12,-1", {"12"}},
      {"3,0", {"3", "0"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.lista);
    std::vector<std::string> dane;
    AnsiString e;
    while (PobierzKolejnyElement(p.lista, e)) dane.push_back(e.str());
    EXPECT_EQ(dane, p.elementy);
    // When a walk ends, the output argument is left as "0".
    EXPECT_EQ(e, "0");
  }
  AnsiString e;
  // An empty list throws an Exception.
  EXPECT_THROW(PobierzKolejnyElement("", e), Exception);
  // After the error a new walk starts.
  EXPECT_TRUE(PobierzKolejnyElement("4", e));
  EXPECT_EQ(e, "4");
  // The walker keeps its position between calls. After "4" has been returned, the next call ends
  // the walk whatever text it is given.
  EXPECT_FALSE(PobierzKolejnyElement("ignored", e));
}

// The report-parameter mode: "trybrapparam" after '-' or '/', in any case; the bare word or a
// longer switch does not count.
TEST(TrybRapParam, SwitchWithEitherCharacterInAnyCase) {
  // The first argument is the program's own name and is never taken as a switch.
  const std::pair<std::vector<std::string>, bool> przypadki[] = {
      {{"kvraport", "-trybrapparam"}, true},
      {{"kvraport", "/TrybRapParam"}, true},
      {{"kvraport", "--connection", "Sklep1", "-TRYBRAPPARAM"}, true},
      {{"kvraport", "trybrapparam"}, false},
      {{"kvraport", "-trybrapparam2"}, false},
      {{"-trybrapparam"}, false},  // the program's own name is no switch
  };
  for (const auto& [argumenty, tak] : przypadki) {
    // A pointer to the local vector is handed over. Resetting it to nullptr after the loop keeps
    // later calls from reading this vector once it has gone out of scope.
    UstawArgumentyProgramu(&argumenty);
    EXPECT_EQ(CzyTrybRapParam(), tak) << argumenty.back();
  }
  UstawArgumentyProgramu(nullptr);
}
