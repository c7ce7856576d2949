// Panel layouts of kinds 4 to 11 and the special option of the registry.
#include <memory>

#include "platform/win/ORXKonfigReg.h"
#include "tests/reports/filter/FiltrTestSupport.h"

using namespace filtrtest;

namespace {

// Writes SprzKasWyborLiczeniaVat under the OpcjeSpecjalne subkey of kGalazORXWin in
// HKEY_LOCAL_MACHINE. With jakoLiczba it writes the integer 1 and ignores wartosc. This lets a
// test check that a value stored as a number does not count as the option.
void OpcjaSpecjalna(const AnsiString& wartosc, bool jakoLiczba = false) {
  // The unique_ptr owns the object returned by KonfigReg(true). It is released on every way out of
  // the helper, including the early return of a failed ASSERT_TRUE.
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(true));
  reg->SetRootKey(HKEY_LOCAL_MACHINE);
  reg->SetAccess(KEY_ALL_ACCESS);
  // OpenKey's second argument is true, so a missing key is created. A gtest fatal assertion
  // returns only from this helper, not from the calling test, so the test carries on and its own
  // expectations then fail.
  ASSERT_TRUE(reg->OpenKey(AnsiString(kGalazORXWin) + "\\OpcjeSpecjalne", true));
  if (jakoLiczba)
    reg->WriteInteger("SprzKasWyborLiczeniaVat", 1);
  else
    reg->WriteString("SprzKasWyborLiczeniaVat", wartosc);
  reg->CloseKey();
}

}  // namespace

// Only the exact string "Y" turns the option on. Lower-case "y", "N" and an integer value all
// leave it off, and none of these reads may open a message box.
TEST_F(FiltrTest, OpcjaSpecjalnaZRejestru) {
  // Nothing has been written yet, so the window reads the option with no registry value present.
  EXPECT_FALSE(Okno(4)->SprzKasWyborLiczeniaVat);  // no key
  struct P {
    const char* wartosc;
    bool liczba;
    bool wynik;
  };
  // Every case overwrites the same registry value. The last case passes an empty string only
  // because the struct needs one; with liczba true the helper writes the number instead.
  for (const P& p : {P{"Y", false, true}, P{"y", false, false}, P{"N", false, false}, P{"", true, false}}) {
    SCOPED_TRACE(p.wartosc);
    OpcjaSpecjalna(p.wartosc, p.liczba);
    // A fresh kind-4 window is built per case, so each expectation sees the value written just
    // before it rather than an earlier one.
    EXPECT_EQ(Okno(4)->SprzKasWyborLiczeniaVat, p.wynik);
  }
  // dialogs.Boxes collects every message box shown so far. None of the five window builds above
  // may report anything.
  EXPECT_TRUE(dialogs.Boxes.empty());
}

TEST_F(FiltrTest, Rodzaj4SprzedazNaKasach) {
  auto o = Okno(4);
  EXPECT_EQ(o->GetCaption(), "Sprzedaż towarów na kasach");
  EXPECT_EQ(o->KluczOkna, "Okna\\Raporty\\ObrMag\\SprzKasy\\Filtr\\");
  EXPECT_FALSE(o->PanParam1->GetVisible());
  EXPECT_EQ(o->LblParam1->GetCaption(), "");  // untouched
  EXPECT_EQ(o->LblDostawca->GetCaption(), "Odbiorcy:");
  EXPECT_FALSE(o->PanKontrahent->GetVisible());
  // The "Kod na wydruku" combo is refilled with three chart kinds and has no default entry (-1).
  EXPECT_EQ(Pozycje(o->CbKodNaWydruku), (std::vector<std::string>{"tortowy", "słupkowy", "obszarowy"}));
  EXPECT_EQ(o->CbKodNaWydruku->GetItemIndex(), -1);
  EXPECT_EQ(Pozycje(o->CbParam3), (std::vector<std::string>{"nie", "tak"}));
  // CbParam3 offers "nie"/"tak" and starts at index 1.
  EXPECT_EQ(o->CbParam3->GetItemIndex(), 1);
  EXPECT_EQ(o->CbRemZamyka->GetItemIndex(), 0);
  EXPECT_EQ(o->LRemZamyka->GetCaption(), "Prezentować aktualne ceny z karty towaru:");
  EXPECT_EQ(o->LblWyliczWartPocz->GetCaption(), "Wczytaj stany towarów:");
  EXPECT_EQ(Pozycje(o->CbWyliczWartPocz), (std::vector<std::string>{"nie", "tak"}));
  // Right edges stay, left edges move by 50 and 100.
  auto wzor = Okno(28);
  EXPECT_EQ(o->CbParam3->GetLeft(), wzor->CbParam3->GetLeft() + 50);
  EXPECT_EQ(o->CbParam3->GetLeft() + o->CbParam3->GetWidth(), wzor->CbParam3->GetLeft() + wzor->CbParam3->GetWidth());
  EXPECT_EQ(o->CbRemZamyka->GetLeft(), wzor->CbRemZamyka->GetLeft() + 100);
  // The names are compared as an ordered vector, so both the set of visible panels and their
  // top-to-bottom order must match. PanParam1 and PanKontrahent are absent.
  EXPECT_EQ(Nazwy(o->WidocznePanele()),
            (std::vector<std::string>{"PanTop", "PanWybor", "PanWyborTowarowGrupowanie", "PanAsortyment",
                                      "PanKategorie", "PanTowaryDostawcow", "PanMain", "PanDaty", "PanKasy",
                                      "PanDokument", "PanOpuscZerPoz", "PanCenyZak", "PanMarzaNetBrt",
                                      "PanWyliczWartPocz", "PanKodNaWydruku", "PanParam3", "PanRemZamyka"}));

  // After "Y" is written, a newly built window shows PanParam1 as the VAT chooser. It offers two
  // ways of counting and defaults to the first.
  OpcjaSpecjalna("Y");
  auto z = Okno(4);
  EXPECT_TRUE(z->PanParam1->GetVisible());
  EXPECT_EQ(z->LblParam1->GetCaption(), "Jak liczyć VAT:");
  EXPECT_EQ(Pozycje(z->CbParam1), (std::vector<std::string>{"wg wartości z pozycji paragonów",
                                                            "od wartości brutto za okres raportu"}));
  EXPECT_EQ(z->CbParam1->GetItemIndex(), 0);
}

// Runs the checks with UkrycPoziomCenKalkorn off and on. Off, PanRemZamyka is shown, relabelled as
// the FIFO split and set to index 0. On, the panel is hidden and keeps the "Remanent zamyka
// okres:" caption.
TEST_F(FiltrTest, Rodzaj5StanyIlosciowoWartosciowe) {
  for (bool kalkorn : {false, true}) {
    SCOPED_TRACE(kalkorn);
    TUstawieniaWykazow u;
    u.UkrycPoziomCenKalkorn = kalkorn;
    // Ustawienia is applied before Okno, so the window built next sees these settings.
    Ustawienia(u);
    auto o = Okno(5);
    EXPECT_EQ(o->GetCaption(), "Stany ilościowo - wartościowe");
    EXPECT_EQ(o->PanRemZamyka->GetVisible(), !kalkorn);
    if (kalkorn) {
      EXPECT_EQ(o->LRemZamyka->GetCaption(), "Remanent zamyka okres:");
    } else {
      EXPECT_EQ(o->LRemZamyka->GetCaption(), "Rozbij wg dostaw (FIFO):");
      EXPECT_EQ(o->CbRemZamyka->GetItemIndex(), 0);
    }
    // CbCenyZak shows the same three chart kinds in both cases, while KodyCenyZak keeps two or
    // three price-level codes. Item count and code count therefore need not match in this kind.
    EXPECT_EQ(Pozycje(o->CbCenyZak), (std::vector<std::string>{"tortowy", "słupkowy", "obszarowy"}));
    EXPECT_EQ(o->CbCenyZak->GetItemIndex(), -1);
    // The codes stay those of the price levels.
    EXPECT_EQ(o->KodyCenyZak, (kalkorn ? TListaKodow{"0", "2"} : TListaKodow{"0", "1", "2"}));
    EXPECT_EQ(Pozycje(o->CbCenaObrMag), (std::vector<std::string>{"nie", "stan min.", "stan max.", "stan min./max."}));
    // CbCenaObrMag gets a fixed position here, left 180 and width 165, not one relative to a
    // reference window.
    EXPECT_EQ(o->CbCenaObrMag->GetLeft(), 180);
    EXPECT_EQ(o->CbCenaObrMag->GetWidth(), 165);
    EXPECT_FALSE(o->PanDaty->GetVisible());
    EXPECT_TRUE(o->PanStany->GetVisible());
    EXPECT_EQ(o->CbParam1->GetItemIndex(), 0);
    EXPECT_EQ(o->CbParam3->GetItemIndex(), 1);
  }
}

TEST_F(FiltrTest, Rodzaj6I11IUkrywaneArtykuly) {
  // Parametr(77, 1) is set before any window is built, so all three windows in this test read it.
  Parametr(77, 1);
  auto o6 = Okno(6);
  EXPECT_EQ(o6->GetCaption(), "Zakupy towarów");
  EXPECT_FALSE(o6->PanArtykul->GetVisible());
  EXPECT_TRUE(o6->PanDokZakupu->GetVisible());
  auto o11 = Okno(11);
  EXPECT_EQ(o11->GetCaption(), "Opakowania zalegające");
  EXPECT_FALSE(o11->PanArtykul->GetVisible());
  EXPECT_FALSE(o11->PanMarzaNetBrt->GetVisible());
  EXPECT_FALSE(o11->PanDaty->GetVisible());
  EXPECT_EQ(o11->LblParam2->GetCaption(), "Od ilu dni zalegają:");
  // Kind 11 keeps only seven panels, without dates, margins or the article panel.
  EXPECT_EQ(Nazwy(o11->WidocznePanele()),
            (std::vector<std::string>{"PanTop", "PanAsortyment", "PanKategorie", "PanTowaryDostawcow", "PanKontrahent",
                                      "PanMagazyn", "PanParam2"}));
  // Other kinds show the article panel when articles are in use.
  EXPECT_TRUE(Okno(4)->PanArtykul->GetVisible());
}

TEST_F(FiltrTest, Rodzaj7CzasDlaInstalacjiSpecjalnej) {
  auto o = Okno(7);
  EXPECT_EQ(o->GetCaption(), "Sprzedaż towarów wg magazynów");
  EXPECT_FALSE(o->PanCzas->GetVisible());
  // Hidden, it keeps its place among the panels.
  auto kolejnosc = [](TFmRapFiltrObrMag* f) {
    std::vector<std::string> n;
    for (int i = 0; i < f->ScrollBox->ControlCount(); ++i) n.push_back(f->ScrollBox->Controls(i)->GetName().str());
    return n;
  };
  EXPECT_EQ(kolejnosc(o.get()), kolejnosc(Okno(28).get()));
  // Kind 7 allows sale-document bits 31, 32 and 0 among its permitted kinds.
  EXPECT_TRUE(o->DozwoloneDokSprzedazy.test(31));
  EXPECT_TRUE(o->DozwoloneDokSprzedazy.test(32));
  EXPECT_TRUE(o->DozwoloneDokSprzedazy.test(0));
  EXPECT_EQ(o->LblDostawca->GetCaption(), "Odbiorcy:");

  // Three special codes are registered and the installation code is set to the second. The window
  // built next must show PanCzas directly below PanDaty among the visible panels.
  UstawKodySpecjalne({"ABCDE12345", "XYZ123456", "Q1W2E3R4T5"});
  tdb->Db()->SetKodInstalacji("XYZ123456");
  auto s = Okno(7);
  EXPECT_TRUE(s->PanCzas->GetVisible());
  auto panele = Nazwy(s->WidocznePanele());
  auto daty = std::find(panele.begin(), panele.end(), "PanDaty");
  // ASSERT_NE ends the test before daty is dereferenced when PanDaty is not visible at all.
  ASSERT_NE(daty, panele.end());
  EXPECT_EQ(*(daty + 1), "PanCzas");
  // The title is plain text in every language.
  TMLgTools::SetLanguageFile(JezykPlik("[OrxRap_robrmagl]\nCaption_00018=Sales\n"));
  EXPECT_EQ(Okno(7)->GetCaption(), "Sprzedaż towarów wg magazynów");
  EXPECT_EQ(Okno(3)->GetCaption(), "Sales");
}

TEST_F(FiltrTest, Rodzaj8JednaData) {
  auto o = Okno(8);
  EXPECT_EQ(o->GetCaption(), "Towary zalegające");
  EXPECT_TRUE(o->PanDaty->GetVisible());
  // Kind 8 shows one date: the end label and end picker are hidden, and the start label reads "Od
  // daty:".
  EXPECT_FALSE(o->LblDoDaty->GetVisible());
  EXPECT_FALSE(o->DTPDataKon->GetVisible());
  EXPECT_TRUE(o->DTPDataPocz->GetVisible());
  EXPECT_EQ(o->LblOdDaty->GetCaption(), "Od daty:");
  EXPECT_FALSE(o->PanMarzaNetBrt->GetVisible());
  EXPECT_FALSE(o->PanOpuscZerPoz->GetVisible());
  EXPECT_EQ(o->CbKodNaWydruku->GetItemIndex(), -1);
  EXPECT_EQ(o->CbWylWart->GetItemIndex(), -1);
  // In kind 8, CbParam3 offers two price kinds instead of "nie"/"tak".
  EXPECT_EQ(Pozycje(o->CbParam3), (std::vector<std::string>{"detalicznych brt.", "zakupu net."}));
  EXPECT_EQ(o->LblDostawca->GetCaption(), "Dostawca:");
}

TEST_F(FiltrTest, Rodzaj9StanNaDzien) {
  // Each case gives partie (PracaZPartiami), the value of parameter 742, the expected margin-combo
  // item count and whether the value-split panel shows.
  struct P {
    bool partie;
    int p742;
    int pozycjiMarzy;
    bool wylWart;
  };
  auto wzor = Okno(28);
  for (const P& p : {P{false, 0, 5, false}, P{true, 0, 3, false}, P{false, 1, 3, true}, P{true, 1, 3, true}}) {
    SCOPED_TRACE(std::to_string(p.partie) + "/" + std::to_string(p.p742));
    TUstawieniaWykazow u;
    u.PracaZPartiami = p.partie;
    Ustawienia(u);
    Parametr(742, p.p742);
    auto o = Okno(9);
    EXPECT_EQ(o->GetCaption(), "Stan na dzień");
    EXPECT_EQ(o->CbMarzaNetBrt->Items()->Count(), p.pozycjiMarzy);
    // Only the five-item combo moves. Worked example: with a reference left of 200 and width 100,
    // it gets left 150 and width 150, so its right edge stays at 300.
    const int przesuniecie = p.pozycjiMarzy == 5 ? -50 : 0;
    EXPECT_EQ(o->CbMarzaNetBrt->GetLeft(), wzor->CbMarzaNetBrt->GetLeft() + przesuniecie);
    EXPECT_EQ(o->CbMarzaNetBrt->GetLeft() + o->CbMarzaNetBrt->GetWidth(),
              wzor->CbMarzaNetBrt->GetLeft() + wzor->CbMarzaNetBrt->GetWidth());
    EXPECT_EQ(o->PanWylWart->GetVisible(), p.wylWart);
    EXPECT_EQ(o->SBWylWartInfo->GetVisible(), p.wylWart);
    // With the panel shown, CbWylWart defaults to index 1; otherwise it has no selection.
    EXPECT_EQ(o->CbWylWart->GetItemIndex(), p.wylWart ? 1 : -1);
  }
  // This window is built with the last loop case still in force: PracaZPartiami true and parameter
  // 742 set to 1.
  auto o = Okno(9);
  EXPECT_FALSE(o->LblDoDaty->GetVisible());
  EXPECT_EQ(o->LblOdDaty->GetCaption(), "Na dzień:");
  EXPECT_EQ(Pozycje(o->CbParam3),
            (std::vector<std::string>{"nie", "tak", "tak, z uwzgl. luźnych faktur i korekt sprzedaży"}));
  EXPECT_EQ(o->CbParam3->GetItemIndex(), 1);
  EXPECT_EQ(Pozycje(o->CbCenaObrMag), (std::vector<std::string>{"nie", "tak"}));
  EXPECT_FALSE(o->PanParam2->GetVisible());
  // PanParam2 stays hidden and its label empty unless the program was started with the argument
  // checked below.
  EXPECT_EQ(o->LblParam2->GetCaption(), "");

  // The second program argument, "/TrybRapParam", makes the next window show PanParam2 for typing
  // document types. The vector must outlive that window's construction, since only its address is
  // passed.
  std::vector<std::string> argumenty{"kestrovan", "/TrybRapParam"};
  UstawArgumentyProgramu(&argumenty);
  auto t = Okno(9);
  EXPECT_TRUE(t->PanParam2->GetVisible());
  EXPECT_EQ(t->LblParam2->GetCaption(), "Typy dok (np \"2, 3\"):");
}

TEST_F(FiltrTest, Rodzaj9NazwaPoziomuCenMagazynowych) {
  // A named shop price level appears as item 5 of CbCenaIlWart with code "5".
  NazwaPoziomuCenMag("ceny ewid. sklepu");
  auto o = Okno(9);
  EXPECT_EQ(o->CbCenaIlWart->Items()->Strings(5), "ceny ewid. sklepu");
  EXPECT_EQ(o->KodyCenaIlWart[5], "5");
  // Without right 256, codes "4" and "5" are dropped while the others keep their values. Item 4 is
  // then the FIFO entry with code "6": {"0","1","2","3","6","7"}.
  OdbierzPrawo(256);
  auto b = Okno(9);
  EXPECT_EQ(b->CbCenaIlWart->Items()->Strings(4), "ceny zakupu FIFO");
  EXPECT_EQ(b->KodyCenaIlWart, (TListaKodow{"0", "1", "2", "3", "6", "7"}));
}

TEST_F(FiltrTest, Rodzaj10HistoriaStanu) {
  auto o = Okno(10);
  EXPECT_EQ(o->GetCaption(), "Historia stanu");
  // Kind 10 hides the price, margin, second-parameter and supplier-goods panels, and groups by
  // days or weeks with days first.
  EXPECT_FALSE(o->PanCenaIlWart->GetVisible());
  EXPECT_FALSE(o->PanMarzaNetBrt->GetVisible());
  EXPECT_FALSE(o->PanParam2->GetVisible());
  EXPECT_FALSE(o->PanTowaryDostawcow->GetVisible());
  EXPECT_EQ(Pozycje(o->CbParam1), (std::vector<std::string>{"dni", "tygodni"}));
  EXPECT_EQ(o->CbParam1->GetItemIndex(), 0);
  EXPECT_EQ(o->LblParam1->GetCaption(), "Grupuj wg:");
}
