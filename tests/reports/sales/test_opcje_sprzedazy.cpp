// The goods-sales report takes the options of a real filter window (offscreen): the refusals of
// the sales kinds and the printout's parameter description.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/support/RapTekstyDok.h"
#include "db/DemoShop.h"
#include "platform/suite/WyborWielokrotny.h"
#include "platform/vcl/TextGrid.h"
#include "reports/windows/FmRapOutput.h"
#include "tests/reports/filter/FiltrTestSupport.h"
#include "tests/reports/filter/KolejkaOkien.h"

namespace {

class OpcjeSprzedazy : public filtrtest::FiltrTest {
protected:
  std::unique_ptr<TORXRapSprzedazTowarow> Raport() { return std::make_unique<TORXRapSprzedazTowarow>(wykazy.get()); }
  static std::vector<std::string> Wpisy(TORXRapSprzedazTowarow& r) {
    std::vector<std::string> w;
    for (int i = 0; i < r.ParametryRaportu.GetIlosc(); ++i) {
      ParamRapRec* p = nullptr;
      r.ParametryRaportu.PobierzWsk(i, p);
      w.push_back(p->NazwaParam.str() + "=" + p->WartoscParam.str());
      if (!p->NazwaParam2.IsEmpty()) w.push_back(p->NazwaParam2.str() + "=" + p->WartoscParam2.str());
    }
    return w;
  }
};

// The sales kinds and the promotion split are checked first, in this order; each refusal says why.
TEST_F(OpcjeSprzedazy, SalesKindsAndPromotionSplitAreRefusedWithTheirMessage) {
  struct Przypadek {
    std::vector<int> rodzaje;
    int wybor, cenyZak;
    const char* poczatek;  // of the message; null: not refused by these checks
  } przypadki[] = {
      {{}, 0, 0, "Należy wybrać przynajmniej jeden dokument sprzedaży."},
      {{1, 31}, 1, 0, "W dokumentach sprzedaży nie można wybrać jednocześnie:\n\"faktury własne\""},
      {{1, 25}, 1, 0, "W dokumentach sprzedaży nie można wybrać jednocześnie:\n\"faktury własne\""},
      {{2, 32}, 1, 0, "W dokumentach sprzedaży nie można wybrać jednocześnie:\n\"faktury korygujące\""},
      {{5}, 13, 1, "Wybrane zostało rozbicie na czas promocji"},
  };
  auto o = Okno(1);
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.poczatek);
    dialogs.Boxes.clear();
    o->DokSprzedazy.reset();
    for (int b : p.rodzaje) o->DokSprzedazy.set(b);
    o->Wybor = p.wybor;
    o->CenyZak = p.cenyZak;
    auto r = Raport();
    EXPECT_EQ(r->AkceptujParametry(o.get()), 4);
    ASSERT_EQ(dialogs.Boxes.size(), 1u);
    EXPECT_EQ(dialogs.Boxes[0].Text.str().rfind(p.poczatek, 0), 0u) << dialogs.Boxes[0].Text.str();
    EXPECT_EQ(dialogs.Boxes[0].Flags, 48);
  }
}

// Only the shown panels are described, in the window's order: the dates with the end label
// between them, and the second period's state, with its dates only when it is on.
TEST_F(OpcjeSprzedazy, DescriptionOfTheShownPanels) {
  auto o = Okno(1);
  for (TORXPanel* p : o->WidocznePanele()) p->SetVisible(false);
  o->PanDaty->SetVisible(true);
  o->PanDaty2->SetVisible(true);
  o->DTPDataPocz->SetDate(TDateTime(2024, 3, 1));
  o->DTPDataKon->SetDate(TDateTime(2024, 3, 31));
  o->DTPDataPocz2->SetDate(TDateTime(2023, 3, 1));
  o->DTPDataKon2->SetDate(TDateTime(2023, 3, 31));
  o->CbOkres2->SetChecked(false);
  auto r = Raport();
  r->WczytajParametryWydruku(o.get());
  const std::string koniec = o->LblDoDaty->GetText().str(), koniec2 = o->LblDoDaty2->GetText().str();
  EXPECT_EQ(Wpisy(*r), (std::vector<std::string>{
                           o->LblOdDaty->GetText().str() + "=2024-03-01   " + koniec + " 2024-03-31",
                           o->CbOkres2->GetText().str() + "=wyłączone"}));
  o->CbOkres2->SetChecked(true);
  r->WczytajParametryWydruku(o.get());
  EXPECT_EQ(Wpisy(*r).back(), o->CbOkres2->GetText().str() + "=włączone - 2023-03-01   " + koniec2 + " 2023-03-31");
}

using namespace kolejkaokien;

// The interactive run: the filter window of kind 1, the gathering, the output window with the
// demo shop's goods, the filter again (its options kept), cancelled; cancelled at once: nothing
// loaded.
TEST_F(OpcjeSprzedazy, InteractiveRunShowsTheFilterThenTheOutputUntilCancelled) {
  alarm(120);
  {
    KolejkaOkien kolejka({[](TForm* f) {
      auto* o = Jako<TFmRapFiltrObrMag>(f);
      // the report's document-text selection, over the sales document types
      ASSERT_NE(o->TekstyDok, nullptr);
      EXPECT_EQ(o->TekstyDok->Wybrane.GetCount(), 32);
      EXPECT_TRUE(o->TekstyDok->Wybrane.Contains(146));
      o->BlokadaZamkniecia = false;
      Nacisnij(o, "Anuluj");
    }});
    EXPECT_TRUE(TORXRapSprzedazTowarow::PokazRaport(wykazy.get(), nullptr, {}, -1, false));
  }
  kvschema::TParametryDemo p;
  p.Towary = 40;
  p.Dokumenty = 80;
  kvschema::GenerujSklepDemo(tdb->Db(), p);
  wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, tdb->Db());
  wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  int wiersze = -1;
  KolejkaOkien kolejka({
      [](TForm* f) {
        auto* o = Jako<TFmRapFiltrObrMag>(f);
        o->BlokadaZamkniecia = false;
        o->DTPDataPocz->SetDate(TDateTime(2024, 1, 1));
        o->DTPDataKon->SetDate(TDateTime(2024, 3, 31));
        for (int i = 0; i < o->CbWybor->Items()->Count() && o->GetWybor() != 1; ++i) o->CbWybor->SetItemIndex(i);
        Zrzut(o, "FiltrSprzedazy");
        Nacisnij(o, "OK");
      },
      [&](TForm* f) {
        auto* o = Jako<TFmRapOutput>(f);
        wiersze = o->GrLista->GetRowCount();
        Zrzut(o, "WynikSprzedazy");
        Zamknij(o);
      },
      [](TForm* f) {
        auto* o = Jako<TFmRapFiltrObrMag>(f);
        EXPECT_EQ(o->DTPDataKon->GetDate().Val, TDateTime(2024, 3, 31).Val);
        o->BlokadaZamkniecia = false;
        Nacisnij(o, "Anuluj");
      },
  });
  EXPECT_TRUE(TORXRapSprzedazTowarow::PokazRaport(wykazy.get(), nullptr, {}, -1, false));
  EXPECT_GT(wiersze, 1);
  for (const auto& b : dialogs.Boxes) ADD_FAILURE() << b.Text.str();
  alarm(0);
}

// The goods of the choice: a cancelled goods list refuses without a message; producers without
// goods refuse with the producer message; every goods item of the shop counts as all goods.
TEST_F(OpcjeSprzedazy, GoodsOfTheChoiceAndTheProducers) {
  kvschema::TParametryDemo p;
  p.Towary = 40;
  p.Dokumenty = 20;
  kvschema::GenerujSklepDemo(tdb->Db(), p);
  wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, tdb->Db());
  wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  auto o = Okno(1);
  o->DokSprzedazy.reset();
  o->DokSprzedazy.set(5);
  o->DataPocz = TDateTime(2024, 1, 1);
  o->DataKon = TDateTime(2024, 3, 31);
  o->Param3 = 1;  // services included

  o->Wybor = 0;  // goods from the list: the chooser is cancelled
  auto r = Raport();
  EXPECT_EQ(r->AkceptujParametry(o.get()), 4);
  EXPECT_TRUE(dialogs.Boxes.empty());

  o->Wybor = 1;
  r = Raport();
  EXPECT_EQ(r->AkceptujParametry(o.get()), 1);
  EXPECT_EQ(r->Towary.GetCount(), r->PoliczTowary());
  EXPECT_TRUE(r->WszystkieTowary);
  EXPECT_TRUE(r->CzyWierszeTowarowe);

  for (int producenci : {1, 2}) {
    dialogs.Boxes.clear();
    o->Producenci.Clear();
    for (int i = 0; i < producenci; ++i) o->Producenci.Add(900000 + i);
    r = Raport();
    EXPECT_EQ(r->AkceptujParametry(o.get()), 4);
    ASSERT_EQ(dialogs.Boxes.size(), 1u);
    EXPECT_EQ(dialogs.Boxes[0].Text.str(), std::string("Nie znaleziono żadnego towaru ") +
                                               (producenci == 1 ? "wskazanego producenta." : "wskazanych producentów.") +
                                               "\nProszę zmienić ustawienia raportu.");
  }
}

// The goods choice of the sales report: a chooser that notes the search text it is given and
// leaves its own, ticking the first two goods offered.
class WyborZFiltrem : public IWyborWielokrotny {
public:
  WyborZFiltrem() { poprzedni_ = UstawWyborWielokrotny(this); }
  ~WyborZFiltrem() override { UstawWyborWielokrotny(poprzedni_); }
  bool Wybierz(const AnsiString&, const std::vector<TElementListy>&, TMacSetOfIntegers&) override { return false; }
  bool WybierzZFiltrem(const AnsiString&, const std::vector<TElementListy>& el, TMacSetOfIntegers& z,
                       AnsiString& filtr) override {
    Otrzymane.push_back(filtr.str());
    filtr = Zostaw;
    z.Clear();
    for (std::size_t i = 0; i < el.size() && i < 2; ++i) z.Add(el[i].Id);
    return true;
  }
  std::vector<std::string> Otrzymane;
  AnsiString Zostaw;

private:
  IWyborWielokrotny* poprzedni_;
};

// The search text the user left in the goods choice is there at the next run's choice, also
// for a new report object; it is kept for the user (the registry).
TEST_F(OpcjeSprzedazy, GoodsChoiceKeepsItsSearchTextBetweenRuns) {
  kvschema::TParametryDemo p;
  p.Towary = 10;
  p.Dokumenty = 5;
  kvschema::GenerujSklepDemo(tdb->Db(), p);
  wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, tdb->Db());
  wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  auto o = Okno(1);
  o->DokSprzedazy.reset();
  o->DokSprzedazy.set(5);
  o->DataPocz = TDateTime(2024, 1, 1);
  o->DataKon = TDateTime(2024, 3, 31);
  o->Wybor = 0;
  WyborZFiltrem wybor;
  wybor.Zostaw = "mleko";
  auto r = Raport();
  ASSERT_EQ(r->AkceptujParametry(o.get()), 1);
  EXPECT_EQ(r->Towary.GetCount(), 2);
  wybor.Zostaw = "ser żółty";
  r = Raport();
  ASSERT_EQ(r->AkceptujParametry(o.get()), 1);
  EXPECT_EQ(wybor.Otrzymane, (std::vector<std::string>{"", "mleko"}));
  r = Raport();
  ASSERT_EQ(r->AkceptujParametry(o.get()), 1);
  EXPECT_EQ(wybor.Otrzymane.back(), "ser żółty");
}

// A scheduled run from a stored configuration writes its text export; a configuration without
// sales kinds is refused through the log (kind 1) and writes nothing.
TEST_F(OpcjeSprzedazy, ScheduledRunWritesItsExportOrLogsTheRefusal) {
  kvschema::TParametryDemo p;
  p.Towary = 40;
  p.Dokumenty = 80;
  kvschema::GenerujSklepDemo(tdb->Db(), p);
  wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, tdb->Db());
  wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  const std::string katalog = kat.Sciezka() + "/harmonogram";
  std::filesystem::create_directories(katalog);
  struct Przypadek {
    std::vector<int> rodzaje;
    bool plik;
  } przypadki[] = {{{1, 4, 5}, true}, {{}, false}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.plik);
    std::filesystem::remove_all(katalog);
    std::filesystem::create_directories(katalog);
    TMConfig konfiguracja;
    {
      auto o = Okno(1, 164, &konfiguracja);
      o->DTPDataPocz->SetDate(TDateTime(2024, 1, 1));
      o->DokSprzedazy.reset();
      for (int b : c.rodzaje) o->DokSprzedazy.set(b);
      o->DTPDataKon->SetDate(TDateTime(2024, 3, 31));
      for (int i = 0; i < o->CbWybor->Items()->Count() && o->GetWybor() != 1; ++i) o->CbWybor->SetItemIndex(i);
      o->ZapiszParametry();
    }
    konfiguracja.SetValue("TowIdsyZHarmonogramu", "1,2,3,4,5");  // the goods a schedule lists
    konfiguracja.SetValue("HarmonogramKatalogEksportu", AnsiString(katalog));
    konfiguracja.SetValue("HarmonogramRodzajEksportu", "2");
    std::vector<std::pair<int, std::string>> log;
    TZapiszLogEvent zapis = [&](int poziom, const AnsiString& t) { log.emplace_back(poziom, t.str()); };
    const bool wynik = TORXRapSprzedazTowarow::WykonajZHarmonogramu(wykazy.get(), &konfiguracja, zapis, nullptr, -1,
                                                                    false);
    EXPECT_EQ(wynik, c.plik) << (log.empty() ? std::string() : log.back().second);
    int pliki = 0;
    for (const auto& e : std::filesystem::directory_iterator(katalog)) {
      ++pliki;
      EXPECT_GT(std::filesystem::file_size(e.path()), 0u);
    }
    EXPECT_EQ(pliki, c.plik ? 1 : 0);
    if (!c.plik) {
      ASSERT_FALSE(log.empty());
      EXPECT_EQ(log.back().first, 1);
      EXPECT_NE(log.back().second.find("Należy wybrać przynajmniej jeden dokument sprzedaży."), std::string::npos);
    }
  }
}

}  // namespace
