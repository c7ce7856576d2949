// Construction of the filter window: the export's kind 3, the kind-independent set-up, the
// closing settings and the failure path.
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <stdexcept>

#include "platform/brk/MConfig.h"
#include "tests/reports/filter/FiltrTestSupport.h"

using namespace filtrtest;

// Kind 3 with right 111 and Okno's other defaults is the window as the export builds it; the
// constructor alone, with no show, must already fill every field checked here.
TEST_F(FiltrTest, OknoEksportuRodzaju3) {
  auto o = Okno();
  EXPECT_FALSE(o->GetVisible());
  EXPECT_EQ(Nazwy(o->WidocznePanele()),
            (std::vector<std::string>{"PanTop", "PanAsortyment", "PanKategorie", "PanDaty", "PanOpuscZerPoz",
                                      "PanKestrovan"}));
  EXPECT_EQ(o->GetCaption(), "Sprzedaż towarów");
  EXPECT_EQ(o->KluczOkna, "Okna\\Raporty\\Kestrovan\\Filtr\\");
  EXPECT_EQ(o->RodzajRaportu, 3);
  // Bity reads back the indices of the set bits, so kind 3 offers goods selection modes 0 to 5.
  EXPECT_EQ(Bity(o->DozwoloneWybory), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(o->Wybor, 0);
  EXPECT_FALSE(o->ZHarmonogramu);
  EXPECT_EQ(o->DataZleceniaHarmonogramu.Val, 0.0);
  EXPECT_EQ(o->KonfUzNS, -1);
  EXPECT_FALSE(o->TylkoOdczyt);
  EXPECT_EQ(o->MagazynZadany, -1);
  EXPECT_EQ(o->ListaParametrow, nullptr);
  EXPECT_TRUE(o->PierwszePokazanie);
  EXPECT_EQ(o->TrybUzytkownikow, 2);
  EXPECT_EQ(o->ListaWyboruTowaru, nullptr);
  ASSERT_NE(o->OkresyDat, nullptr);
  EXPECT_TRUE(o->OkresyDat->empty());
  EXPECT_TRUE(o->PrawoCenZakupu);
  EXPECT_TRUE(o->StatBar->ButtonByName("OK")->GetEnabled());
  // Periods D-1..D and D-3..D-2, whole days.
  const double d = TDateTime(2024, 3, 15).Val;
  // With the clock at noon of day d, the first period runs d-1 to d and the second d-3 to d-2, all
  // at midnight, so the noon fraction is dropped.
  EXPECT_EQ(o->DataPocz.Val, d - 1);
  EXPECT_EQ(o->DataKon.Val, d);
  EXPECT_EQ(o->Data2Pocz.Val, d - 3);
  EXPECT_EQ(o->Data2Kon.Val, d - 2);
  // The options not preset stay empty.
  EXPECT_TRUE(o->KVNKodSklepu.IsEmpty());
  EXPECT_TRUE(o->Magazyny.IsEmpty());
  EXPECT_FALSE(o->PominZerowe);
  // The code lists hold one string code per combo item, in item order; PoziomyCenZKodami shows how
  // switches thin them.
  EXPECT_EQ(o->KodyCenyZak, (TListaKodow{"0", "1", "2"}));
  EXPECT_EQ(o->KodyCenaIlWart, (TListaKodow{"0", "1", "2", "3", "4", "5", "6", "7"}));
  // Lists, goods element and counterparty-parameter element exist; contexts as set up.
  EXPECT_EQ(o->ListaKontrahentow->GetKontekst(), 0);
  EXPECT_EQ(o->ListaProducentow->GetKontekst(), 1);
  EXPECT_EQ(o->ListaDostawcow->GetKontekst(), 2);
  EXPECT_EQ(o->ListaKas->GetKontekst(), 4);
  EXPECT_TRUE(o->ListaMagazynow->Publiczne);
  EXPECT_TRUE(o->Towar->GetNowy());
  EXPECT_NE(o->KthParam, nullptr);
  // The visible panels get their tab order from the top.
  o->UporzadkujPanele();
  ASSERT_EQ(o->KolejnoscPaneli.size(), 6u);
  EXPECT_EQ(o->KolejnoscPaneli[0], o->PanTop);
  EXPECT_EQ(o->KolejnoscPaneli[5], o->PanKestrovan);
  EXPECT_LT(o->PanDaty->GetTabOrder(), o->PanKestrovan->GetTabOrder());
}

TEST_F(FiltrTest, Rodzaj3ZArtykulamiOferujeTryb15AleUkrywaArtykuly) {
  // Parameter 77 set to 1 adds mode 15 to kind 3, yet the article panel stays hidden, so six
  // panels remain.
  Parametr(77, 1);
  auto o = Okno();
  EXPECT_TRUE(o->UzywajArtykulow);
  EXPECT_EQ(Bity(o->DozwoloneWybory), (std::vector<int>{0, 1, 2, 3, 4, 5, 15}));
  EXPECT_FALSE(o->PanArtykul->GetVisible());
  EXPECT_EQ(o->WidocznePanele().size(), 6u);
}

TEST_F(FiltrTest, TylkoOdczytWgPrawaIListyParametrow) {
  {
    // With right 111 taken the window opens read-only for the default right, while one asked with
    // right 191 stays editable.
    OdbierzPrawo(111);
    EXPECT_TRUE(Okno()->TylkoOdczyt);
    EXPECT_FALSE(Okno(3, 191)->TylkoOdczyt);  // 191 never blocks
  }
  TMConfig lista;
  // PNarzZCentr in the parameter list makes the window read-only even with right 164 held;
  // PKonfUzNS is parsed as an integer, and a non-numeric value falls back to -1.
  lista.SetValue("PNarzZCentr", "");
  lista.SetValue("PKonfUzNS", "0");
  auto o = Okno(3, 164, &lista);
  EXPECT_TRUE(o->TylkoOdczyt);
  EXPECT_EQ(o->KonfUzNS, 0);
  lista.SetValue("PKonfUzNS", "abc");
  EXPECT_EQ(Okno(3, 164, &lista)->KonfUzNS, -1);
  // A tab report asks right 205 (202 with "PrzyciskZSekcji") instead of the given one.
  TMConfig zakladka;
  zakladka.SetValue("RaportZZakladki", "1");
  // With RaportZZakladki set, right 205 is checked, so taking it blocks; PrzyciskZSekcji switches
  // the check to 202, which the demo user still holds.
  OdbierzPrawo(205);
  EXPECT_TRUE(Okno(3, 164, &zakladka)->TylkoOdczyt);
  zakladka.SetValue("PrzyciskZSekcji", "1");
  EXPECT_FALSE(Okno(3, 164, &zakladka)->TylkoOdczyt);
}

TEST_F(FiltrTest, HarmonogramZListyParametrow) {
  TMConfig lista;
  lista.SetValue("RaportZHarmonogramu", "1");
  auto o = Okno(3, 164, &lista);
  EXPECT_TRUE(o->ZHarmonogramu);
  // The window keeps the caller's list by pointer, not a copy.
  EXPECT_EQ(o->ListaParametrow, &lista);
}

TEST_F(FiltrTest, PrzyciskOkWylaczonyArgumentem) {
  // The seventh argument false disables OK while Anuluj stays enabled; the eighth, 0, becomes
  // MagazynZadany in place of -1.
  std::unique_ptr<TFmRapFiltrObrMag> o(
      vcl::Create<TFmRapFiltrObrMag>(nullptr, 111, wykazy.get(), 3, nullptr, nullptr, false, 0, false, nullptr));
  EXPECT_FALSE(o->StatBar->ButtonByName("OK")->GetEnabled());
  EXPECT_TRUE(o->StatBar->ButtonByName("Anuluj")->GetEnabled());
  EXPECT_EQ(o->MagazynZadany, 0);
  EXPECT_EQ(o->WidocznePanele().size(), 6u);
}

TEST_F(FiltrTest, PasekStatusuDziesieciuPrzyciskow) {
  auto o = Okno();
  struct P {
    const char* nazwa;
    const char* tekst;
    bool widoczny;
    TShortCut skrot;
  };
  const P oczekiwane[] = {
      {"PrevCtrl", "Poprz. pole", false, 38},  {"NextCtrl", "Nast. pole", false, 40},
      {"Enter", "Zatw. pole", false, 13},      {"CtrlEnter", "Zatw. pole", false, 16397},
      {"OK", "Dalej", true, 113},              {"Anuluj", "Anuluj", true, 27},
      {"Zapisz", "Zapisz jako domyślne", true, 32881}, {"sbInfo", "sbInfo", false, 8383},
      {"ExpParam", "Eksport parametrów", true, 16453}, {"ImpParam", "Import parametrów", true, 16457},
  };
  // Buttons are checked by position, so the order of all ten matters; the four navigation buttons
  // and sbInfo exist but are hidden.
  ASSERT_EQ(o->StatBar->Buttons()->Count(), 10);
  for (int i = 0; i < 10; ++i) {
    TMStatusButton* b = o->StatBar->Buttons()->Items(i);
    SCOPED_TRACE(oczekiwane[i].nazwa);
    EXPECT_EQ(b->GetName(), oczekiwane[i].nazwa);
    EXPECT_EQ(b->GetText(), oczekiwane[i].tekst);
    EXPECT_EQ(b->GetVisible(), oczekiwane[i].widoczny);
    EXPECT_EQ(b->GetShortCut(), oczekiwane[i].skrot);
  }
}

// Price-level combo boxes and their codes under the kalkorn and right-256 switches.
TEST_F(FiltrTest, PoziomyCenZKodami) {
  struct Przypadek {
    bool kalkornUkryty;
    bool prawo256;
    TListaKodow kodyCenyZak;
    TListaKodow kodyCenaIlWart;
    int pozycjiCenaObrMag;
  };
  const Przypadek przypadki[] = {
      {false, true, {"0", "1", "2"}, {"0", "1", "2", "3", "4", "5", "6", "7"}, 3},
      {true, true, {"0", "2"}, {"0", "1", "2", "3", "4", "5", "7"}, 3},
      {false, false, {"0", "1", "2"}, {"0", "1", "2", "3", "6", "7"}, 2},
      {true, false, {"0", "2"}, {"0", "1", "2", "3", "7"}, 2},
  };
  // The installation's name for the warehouse level is set once, before the cases, and appears as
  // the first purchase-price item in each.
  NazwaPoziomuCenMag("ceny magazynowe (M)");
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.kalkornUkryty) + "/" + std::to_string(p.prawo256));
    TUstawieniaWykazow u;
    u.UkrycPoziomCenKalkorn = p.kalkornUkryty;
    Ustawienia(u);
    // A right taken stays taken for the later cases, which is why both cases holding right 256
    // come first.
    if (!p.prawo256) OdbierzPrawo(256);
    auto o = Okno();
    // Hiding the kalkorn level drops code 1 from the purchase list and code 6 from the
    // quantity-value list; lacking right 256 drops codes 4 and 5 and one CbCenaObrMag item, so
    // both together leave 0, 1, 2, 3, 7.
    EXPECT_EQ(o->KodyCenyZak, p.kodyCenyZak);
    EXPECT_EQ(o->CbCenyZak->Items()->Count(), static_cast<int>(p.kodyCenyZak.size()));
    EXPECT_EQ(o->CbCenyZak->Items()->Strings(0), "ceny magazynowe (M)");
    EXPECT_EQ(o->KodyCenaIlWart, p.kodyCenaIlWart);
    EXPECT_EQ(o->CbCenaIlWart->Items()->Count(), static_cast<int>(p.kodyCenaIlWart.size()));
    EXPECT_EQ(o->CbCenaIlWart->Items()->Strings(o->CbCenaIlWart->Items()->Count() - 1), "ceny detaliczne netto");
    EXPECT_EQ(o->CbCenaObrMag->Items()->Count(), p.pozycjiCenaObrMag);
  }
}

// Offered document kinds under the DRS, fuel-station, lots and 742 switches.
TEST_F(FiltrTest, DozwoloneRodzajeDokumentow) {
  std::vector<int> sprzedaz, zakup;
  // By default sales kinds are bits 0 to 25 without 15, plus 37, and purchase kinds are bits 0 to
  // 16 plus 21.
  for (int b = 0; b <= 25; ++b)
    if (b != 15) sprzedaz.push_back(b);
  for (int b = 0; b <= 16; ++b) zakup.push_back(b);
  {
    auto o = Okno();
    auto s = sprzedaz;
    s.push_back(37);
    auto z = zakup;
    z.push_back(21);
    EXPECT_EQ(Bity(o->DozwoloneDokSprzedazy), s);
    EXPECT_EQ(Bity(o->DozwoloneDokZakupu), z);
  }
  TUstawieniaWykazow u;
  u.OpakowaniaDRS = true;
  u.PracaZPartiami = true;
  u.SaWpisyDlaStacjiPaliw = true;  // no connection text: the entries decide
  Ustawienia(u);
  // With DRS packaging, lots, fuel-station entries and parameter 742 all on, sales gain 15, 29,
  // 36, 38 and 39 and purchases gain 17, 18, 20 and 22; only the combined effect is checked.
  Parametr(742, 1);
  auto o = Okno();
  EXPECT_TRUE(o->StacjaPaliw);
  auto s = sprzedaz;
  s.insert(s.begin() + 15, 15);
  s.insert(s.end(), {29, 36, 37, 38, 39});
  std::sort(s.begin(), s.end());
  EXPECT_EQ(Bity(o->DozwoloneDokSprzedazy), s);
  auto z = zakup;
  z.insert(z.end(), {17, 18, 20, 21, 22});
  EXPECT_EQ(Bity(o->DozwoloneDokZakupu), z);
}

TEST_F(FiltrTest, StacjaPaliwZTekstuPolaczenia) {
  TUstawieniaWykazow u;
  // With a connection text present the stored StacjaPaliw flag decides and the entries are not
  // consulted, so no fuel station is reported.
  u.TekstPolaczenia = "stacja";
  u.StacjaPaliw = false;
  u.SaWpisyDlaStacjiPaliw = true;  // not asked: the stored flag decides
  Ustawienia(u);
  EXPECT_FALSE(Okno()->StacjaPaliw);
}

TEST_F(FiltrTest, KontekstListyKasIPaneleSkladnikow) {
  struct P {
    int rodzaj;
    int kontekst;
    bool flaga;
    bool skladniki, skladniki2;
  };
  // Kinds 37, 44, 48 and 59 give the till list context 3 and the others 4; Flaga is set only for
  // 44 and 48; 38 and 39 show one component panel and 1002 both.
  for (const P& p : {P{37, 3, false, false, false}, P{44, 3, true, false, false}, P{48, 3, true, false, false},
                     P{59, 3, false, false, false}, P{3, 4, false, false, false}, P{38, 4, false, true, false},
                     P{39, 4, false, true, false}, P{1002, 4, false, true, true}}) {
    SCOPED_TRACE(p.rodzaj);
    auto o = Okno(p.rodzaj);
    EXPECT_EQ(o->ListaKas->GetKontekst(), p.kontekst);
    EXPECT_EQ(o->ListaKas->Flaga, p.flaga);
    EXPECT_EQ(o->PanSkladniki->GetVisible(), p.skladniki);
    EXPECT_EQ(o->PanSkladniki2->GetVisible(), p.skladniki2);
  }
}

TEST_F(FiltrTest, RodzajKontrahentowWgRodzaju) {
  struct P {
    int rodzaj;
    int wynik;
    bool flaga, jeden;
  };
  for (const P& p : {P{0, 2, false, false}, P{32, 2, false, false}, P{8, 2, false, true}, P{14, 2, false, false},
                     P{36, 2, true, false}, P{1, 3, false, false}, P{25, 3, false, false}, P{45, 3, true, false},
                     P{13, 4, false, false}, P{16, 1, false, false}, P{2, 0, false, false}, P{1002, 0, false, false},
                     P{-1, 0, false, false}}) {
    SCOPED_TRACE(p.rodzaj);
    auto o = Okno(p.rodzaj);
    // The out-parameters start opposite to the expected values, so each check proves the call
    // wrote them, and the overload without arguments must return the same kind; -1 and 1002 give
    // 0.
    bool flaga = !p.flaga, jeden = !p.jeden;
    EXPECT_EQ(o->GetRodzajKontrahentow(&flaga, &jeden), p.wynik);
    EXPECT_EQ(flaga, p.flaga);
    EXPECT_EQ(jeden, p.jeden);
    EXPECT_EQ(o->GetRodzajKontrahentow(), p.wynik);
  }
}

// With parameter 77 on, each kind offers its own set of goods selection modes, and kinds such as
// 11, 15, 1002, 61 and -1 offer none.
TEST_F(FiltrTest, TrybyWyboruTowarowWgRodzaju) {
  Parametr(77, 1);
  struct P {
    int rodzaj;
    std::vector<int> tryby;
  };
  const P przypadki[] = {
      {0, {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 15, 17}},
      {17, {0, 1, 2, 3, 4, 8, 9, 10, 11, 15, 17}},
      {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17}},
      {4, {0, 1, 2, 3, 4, 5, 8, 9, 10, 15, 16}},
      {5, {0, 1, 2, 3, 4, 5, 11, 15}},
      {9, {0, 1, 2, 3, 4, 5, 11, 12, 15}},
      {19, {0, 1, 5, 7}},
      {47, {0, 1, 2, 3, 4}},
      {7, {0, 1}},
      {11, {}},
      {15, {}},
      {1002, {}},
      {61, {}},
      {-1, {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    EXPECT_EQ(Bity(Okno(p.rodzaj)->DozwoloneWybory), p.tryby);
  }
  TUstawieniaWykazow u;
  u.UkrycPoziomCenKalkorn = true;
  Ustawienia(u);
  // Hiding the kalkorn level also removes mode 12 from kind 9.
  EXPECT_FALSE(Okno(9)->DozwoloneWybory.test(12));
}

TEST_F(FiltrTest, RodzajBezBlokuMaKompletneOkno) {
  // Kinds 15, 28 and 1002 have no layout block and 75 is outside the catalogue; each still gets
  // the default caption, no modes, a hidden info control and eleven date choices with the first
  // selected, and only 28 keeps a window key.
  for (int rodzaj : {15, 28, 1002, 75}) {
    SCOPED_TRACE(rodzaj);
    auto o = Okno(rodzaj);
    EXPECT_EQ(o->GetCaption(), "Obroty magazynowe");
    EXPECT_TRUE(o->DozwoloneWybory.none());
    EXPECT_EQ(o->KluczOkna.IsEmpty(), rodzaj != 28);
    EXPECT_FALSE(o->Info->GetVisible());
    EXPECT_EQ(o->CbDaty->Items()->Count(), 11);
    EXPECT_EQ(o->CbDaty->GetItemIndex(), 0);
  }
}

// Every kind builds and goes away with its list modules and elements.
TEST_F(FiltrTest, KazdyRodzajTworzyIUsuwaBezWyciekow) {
  // The live counts are taken first, so a leak shows up as a difference from them.
  const int przed = TDmORXListaElementow::IleIstnieje();
  const int elementowPrzed = TDmORXElement::IleIstnieje();
  for (int rodzaj = 0; rodzaj <= 60; ++rodzaj) {
    auto o = Okno(rodzaj);
    EXPECT_GT(TDmORXListaElementow::IleIstnieje(), przed) << rodzaj;
    // While a window lives it holds exactly two more elements, for every kind from 0 to 60; each o
    // is destroyed at the end of its iteration.
    EXPECT_EQ(TDmORXElement::IleIstnieje(), elementowPrzed + 2) << rodzaj;
  }
  // This temporary is destroyed at the end of the statement, so afterwards both counts must be
  // back at their starting values.
  Okno(1002);
  EXPECT_EQ(TDmORXListaElementow::IleIstnieje(), przed);
  EXPECT_EQ(TDmORXElement::IleIstnieje(), elementowPrzed);
}

// An exception in the middle of the set-up leaves no window and no list module behind.
TEST_F(FiltrTest, WyjatekWKonstruktorzeNieZostawiaObiektow) {
  const int przed = TDmORXListaElementow::IleIstnieje();
  const int elementowPrzed = TDmORXElement::IleIstnieje();
  int wywolan = 0;
  // The settings provider is called during construction; throwing on its second call fails the
  // set-up partway, so the counts check that everything made before the failure is released.
  UstawDostawceUstawienWykazow([&](TDmORXWDWykazy*) -> TUstawieniaWykazow {
    if (++wywolan == 2) throw std::runtime_error("lista");
    return {};
  });
  EXPECT_THROW(Okno(), std::runtime_error);
  EXPECT_EQ(wywolan, 2);
  EXPECT_EQ(TDmORXListaElementow::IleIstnieje(), przed);
  EXPECT_EQ(TDmORXElement::IleIstnieje(), elementowPrzed);
}

// Shown, the visible panels of a kind stack from the top without gaps, each as wide as the
// scroll box, and every control lies inside its panel. With KV_SHOT_DIR set the window is saved.
TEST_F(FiltrTest, PanelePokazanegoOknaLezaJedenPodDrugim) {
  // DopasujWysokosc lays the panels out before showing; each visible panel's top must equal the
  // summed heights of those above it, e.g. the second starts at the first's height.
  for (int rodzaj : {3, 4, 9, 1, 2, 12, 45}) {
    SCOPED_TRACE(rodzaj);
    auto o = Okno(rodzaj);
    o->DopasujWysokosc(false);
    o->Show();
    int gora = 0;
    for (TORXPanel* p : o->WidocznePanele()) {
      SCOPED_TRACE(p->GetName().str());
      EXPECT_EQ(p->GetTop(), gora);
      EXPECT_EQ(p->GetWidth(), o->ScrollBox->GetClientWidth());
      gora += p->GetHeight();
      for (int i = 0; i < p->ControlCount(); ++i) {
        TControl* c = p->Controls(i);
        EXPECT_GE(c->GetLeft(), 0) << c->GetName().str();
        EXPECT_LE(c->GetLeft() + c->GetWidth(), p->GetWidth()) << c->GetName().str();
        EXPECT_LE(c->GetTop() + c->GetHeight(), p->GetHeight()) << c->GetName().str();
      }
    }
    // Pictures here go to KV_SHOT_DIR as filtr-<kind>.png.
    if (const char* dir = std::getenv("KV_SHOT_DIR"))
      o->Peer()->grab().save(QString(dir) + "/filtr-" + QString::number(rodzaj) + ".png");
    o->Hide();
  }
}
