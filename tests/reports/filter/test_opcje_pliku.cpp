// The option table of report parameter files against the window itself: every option a
// window of any kind saves is described for that kind and known as a parameter name.
#include <set>
#include <string>

#include "reports/filter/OpcjePlikuParametrow.h"
#include "reports/filter/ParametryFiltra.h"
#include "reports/filter/names/KatalogRodzajow.h"
#include "reports/filter/names/NazwyRapFiltra.h"
#include "tests/reports/filter/FiltrTestSupport.h"

using namespace filtrtest;

namespace {

// The option names a saved parameter list holds: the long keys it can give back, and the id
// sets and numbered runs under their own names (name_N, DataOkresN).
std::set<std::string> ZapisaneOpcje(TMConfig& lista) {
  std::set<std::string> w;
  for (const AnsiString& k : KluczeFiltra()) {
    AnsiString v;
    if (OdczytajParametrFiltra(&lista, k, v)) w.insert(k.str());
  }
  for (int i = 0; i < lista.GetCount(); ++i) {
    const std::string n = lista.GetParam(i)->GetName().str();
    const size_t kreska = n.rfind('_');
    if (kreska != std::string::npos && kreska + 1 < n.size() &&
        n.find_first_not_of("0123456789", kreska + 1) == std::string::npos)
      w.insert(n.substr(0, kreska));
    else if (n.rfind("DataOkres", 0) == 0)
      w.insert("DataOkres0");
  }
  return w;
}

// The options the window writes whatever its kind shows, with the control whose field they are:
// where the kind hides it they carry the window's default and no report reads them.
struct OpcjaZawsze {
  const char* nazwa;
  TControl* (*pole)(TFmRapFiltrObrMag& o);
};
#define POLE(x) [](TFmRapFiltrObrMag& o) -> TControl* { return o.x; }
const OpcjaZawsze kZawsze[] = {
    {"Wybor", POLE(PanWybor)},           {"WybTowGrupowanie", POLE(PanWyborTowarowGrupowanie)},
    {"TypDaty", POLE(PanDaty)},          {"DataPocz", POLE(PanDaty)},
    {"DataKon", POLE(PanDaty)},          {"Okres2", POLE(PanDaty2)},
    {"Typ2Daty", POLE(PanDaty2)},        {"Data2Pocz", POLE(PanDaty2)},
    {"Data2Kon", POLE(PanDaty2)},        {"PominZerowe", POLE(PanOpuscZerPoz)},
    {"PominUsunieteTow", POLE(CbPominUsTow)},
};
#undef POLE

bool UkrytePole(TFmRapFiltrObrMag& okno, const std::string& nazwa) {
  for (const OpcjaZawsze& o : kZawsze)
    if (nazwa == o.nazwa) return !o.pole(okno)->GetVisible();
  return false;
}

}  // namespace

// The windows of the reports a schedule runs (the kinds with a name, the recipient export and
// the goods-sales report's own): every option the window saves for a field it shows is
// described for that kind, one the kind hides is not, and every name saved is known.
TEST_F(FiltrTest, EveryOptionAWindowSavesIsDescribedForItsKind) {
  std::set<int> rodzaje{1, 7, 3};
  for (const TOpisRodzaju& o : KatalogRodzajow())
    if (*o.Nazwa) rodzaje.insert(o.Numer);
  for (int rodzaj : rodzaje) {
    TMConfig lista;
    lista.SetValue("RaportZHarmonogramu", "1");
    auto okno = Okno(rodzaj, 111, &lista);
    // Every id set holds something, so that each is written.
    for (TMacSetOfIntegers* z : {&okno->Asortymenty, &okno->Artykuly, &okno->Kategorie, &okno->Producenci,
                                 &okno->Kontrahenci, &okno->Dostawcy, &okno->Magazyny, &okno->Kasy,
                                 &okno->Uzytkownicy, &okno->Dokumenty, &okno->TowaryDostawcow})
      z->Add(1);
    okno->ZapiszParametry();

    std::set<std::string> opisane;
    for (const TOpisOpcjiPliku& op : OpiszOpcjePliku(*okno)) {
      EXPECT_TRUE(opisane.insert(op.Nazwa.str()).second) << "kind " << rodzaj << ": " << op.Nazwa.str() << " twice";
      EXPECT_FALSE(op.Etykieta.Trim().IsEmpty()) << "kind " << rodzaj << ": " << op.Nazwa.str() << " has no label";
      EXPECT_FALSE(op.Wartosci.Trim().IsEmpty()) << "kind " << rodzaj << ": " << op.Nazwa.str() << " has no values";
      EXPECT_FALSE(UkrytePole(*okno, op.Nazwa.str())) << "kind " << rodzaj << " hides " << op.Nazwa.str();
    }
    for (const std::string& n : ZapisaneOpcje(lista))
      EXPECT_TRUE(opisane.count(n) || UkrytePole(*okno, n))
          << "kind " << rodzaj << " saves " << n << ", which its table lacks";
    for (int i = 0; i < lista.GetCount(); ++i)
      EXPECT_TRUE(ZnanaNazwaParametru(lista.GetParam(i)->GetName()))
          << "kind " << rodzaj << " saves " << lista.GetParam(i)->GetName().str() << ", an unknown name";
  }
}

TEST_F(FiltrTest, ParameterNamesKnownAndUnknown) {
  const struct {
    const char* nazwa;
    bool znana;
  } przypadki[] = {
      {"Wybor", true},          {"TowIdsyZHarmonogramu", true}, {"TowIdsyZHarmonogramu_3", true},
      {"Magazyn_0", true},      {"DataOkres12", true},          {"HarmonogramKatalogEksportu", true},
      {"P1", true},             {"UwzglRabaty", true},          {"OdKolejkiFifo", true},
      {"CenaIlWart", true},     {"Wybur", false},               {"Magazyny", false},
      {"DataOkresX", false},    {"Magazyn_x", false},           {"cenaobrmag", false},
  };
  for (const auto& p : przypadki) EXPECT_EQ(ZnanaNazwaParametru(p.nazwa), p.znana) << p.nazwa;
}

// The goods choice is written as its mode: the modes the kind offers, by their names.
TEST_F(FiltrTest, TheGoodsChoiceIsDescribedByItsModes) {
  TMConfig lista;
  auto okno = Okno(2, 111, &lista);
  const TOpisOpcjiPliku* wybor = nullptr;
  const auto opcje = OpiszOpcjePliku(*okno);
  for (const auto& o : opcje)
    if (o.Nazwa == "Wybor") wybor = &o;
  ASSERT_NE(wybor, nullptr);
  ASSERT_TRUE(okno->DozwoloneWybory.test(0));
  for (int tryb = 0; tryb < static_cast<int>(okno->DozwoloneWybory.size()); ++tryb) {
    const std::string wpis = std::to_string(tryb) + " " + NazwaRapWyboru(tryb).str();
    EXPECT_EQ(wybor->Wartosci.str().find(wpis) != std::string::npos, okno->DozwoloneWybory.test(static_cast<size_t>(tryb)))
        << wpis << " in " << wybor->Wartosci.str();
  }
}
