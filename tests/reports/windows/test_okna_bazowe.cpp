// The report window and dialog bases: right check, emulated click, dialog keys, the close
// guard, the status-bar dispatch, forwarding to embedded forms and the window placement.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/brk/MConfig.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/windows/FmORXRapDlgBase.h"
#include "tests/support/TestDatabase.h"

namespace {

// A dialog that records what the bases hand it.
class Dialog : public TFmORXRapDlgBase {
public:
  using TFmORXRapDlgBase::TFmORXRapDlgBase;
  // Records each dispatched button's name and its third flag, and always reports the button as
  // handled.
  bool ObsluzPrzycisk(TMStatusButton* p, bool a, bool b) override {
    przyciski.push_back(p->GetName().str());
    flagiB.push_back(b);
    return true;
  }
  // A control named "Zly" is rejected by throwing, which drives the rejection paths of
  // ZmianaKontrolki and ZatwierdzEdycje.
  void OdczytajKontrolke(TWinControl* k) override {
    odczytane.push_back(k->GetName().str());
    if (k->GetName() == "Zly") throw Exception("zła wartość");
  }
  void OdswiezKontrolke(TWinControl* k) override { odswiezone.push_back(k->GetName().str()); }
  std::vector<std::string> przyciski, odczytane, odswiezone;
  std::vector<bool> flagiB;
};

class Osadzony : public TFmORXRapBase {
public:
  using TFmORXRapBase::TFmORXRapBase;
  void OdswiezKontrolke(TWinControl* k) override { odswiezone.push_back(k->GetName().str()); }
  std::vector<std::string> odswiezone;
};

class OknaBazowe : public ::testing::Test {
protected:
  // mkdtemp fills the XXXXXX in place, hence the writable buffer. KV_REG_HKCU_DIR then points at
  // this fresh directory for the test, and TearDown removes it.
  void SetUp() override {
    std::string t = (std::filesystem::temp_directory_path() / "kv-okna-XXXXXX").string();
    kat = mkdtemp(t.data());
    setenv("KV_REG_HKCU_DIR", kat.c_str(), 1);
    Application->Initialize();
  }
  void TearDown() override {
    unsetenv("KV_REG_HKCU_DIR");
    // Drops the sleeper installed by EmulowaneKlikniecie, so later tests do not call a lambda
    // whose captures are gone.
    rtl::SetSleeper(nullptr);
    std::filesystem::remove_all(kat);
  }
  std::string kat;
};

}  // namespace

TEST_F(OknaBazowe, BrakUprawnieniaDoRaportu) {
  kvtest::TestDatabase tdb(kvtest::Engine::SQLite);
  TDmORXWDWykazy wykazy(nullptr, nullptr, tdb.Db());
  // Removes rights 111 and 202, so the cases below differ by which right is missing and which
  // flags the configuration carries.
  tdb.Exec("delete from Uprawnienie where Rodzaj in (111, 202)");
  tdb.Db()->OdswiezUprawnienia();
  TMConfig zakladka, sekcja;
  zakladka.SetValue("RaportZZakladki", "1");
  sekcja.SetValue("RaportZZakladki", "1");
  sekcja.SetValue("PrzyciskZSekcji", "1");
  struct P {
    int prawo;
    TMConfig* konfig;
    bool brak;
  };
  // Without configuration, missing right 111 denies the report, and 164 and 191 do not. Adding
  // RaportZZakladki lifts the denial for 111. Adding PrzyciskZSekcji as well denies 164 but not
  // 191.
  for (const P& p : {P{111, nullptr, true}, P{164, nullptr, false}, P{191, nullptr, false}, P{111, &zakladka, false},
                     P{164, &sekcja, true}, P{191, &sekcja, false}}) {
    EXPECT_EQ(BrakUprawnieniaDoRaportu(&wykazy, p.prawo, p.konfig), p.brak) << p.prawo;
  }
  EXPECT_TRUE(CzyRaportZZakladki(&zakladka));
  EXPECT_FALSE(CzyPrzyciskZSekcji(&zakladka));
  // A null configuration counts as the flag being off.
  EXPECT_FALSE(CzyRaportZZakladki(nullptr));
}

TEST_F(OknaBazowe, EmulowaneKlikniecie) {
  std::unique_ptr<Dialog> d(vcl::Create<Dialog>(nullptr));
  auto* sb = new TORXSpeedButton(d.get());
  sb->SetParent(d.get());
  std::vector<int> pauzy;
  // Pauses are recorded instead of slept, so the single 100 ms press delay can be checked without
  // waiting.
  rtl::SetSleeper([&](int ms) { pauzy.push_back(ms); });
  // Without an OnClick handler the emulated click does nothing and reports false, as it does for a
  // null button and for a disabled one.
  EXPECT_FALSE(d->KliknijPrzycisk(sb));  // no handler
  EXPECT_FALSE(d->KliknijPrzycisk(nullptr));
  int klik = 0;
  sb->OnClick = [&](TObject*) {
    ++klik;
    sb->SetTag(1);
  };
  sb->SetEnabled(false);
  EXPECT_FALSE(d->KliknijPrzycisk(sb));
  EXPECT_EQ(klik, 0);
  sb->SetEnabled(true);
  // The result follows the Tag the handler leaves: 1 here gives true, and 0 in the handler below
  // gives false. The button is also left released, with AllowAllUp set and GroupIndex 0.
  EXPECT_TRUE(d->KliknijPrzycisk(sb));
  EXPECT_EQ(klik, 1);
  EXPECT_EQ(pauzy, (std::vector<int>{100}));
  EXPECT_TRUE(sb->GetAllowAllUp());
  EXPECT_EQ(sb->GetGroupIndex(), 0);
  EXPECT_FALSE(sb->GetDown());
  sb->OnClick = [&](TObject*) { sb->SetTag(0); };
  EXPECT_FALSE(d->KliknijPrzycisk(sb));
}

TEST_F(OknaBazowe, KlawiszeDialogu) {
  std::unique_ptr<Dialog> d(vcl::Create<Dialog>(nullptr));
  // Ctrl+Tab, F5 and Up are each consumed by the base in a different way, while F12 is left to the
  // caller.
  EXPECT_TRUE(d->DialogKey(ShortCut(VK_TAB, scCtrl)));  // swallowed
  EXPECT_TRUE(d->DialogKey(VK_F5));             // marked handled after the broadcast
  EXPECT_TRUE(d->DialogKey(VK_UP));             // the hidden navigation button takes it
  EXPECT_FALSE(d->DialogKey(VK_F12));
  // F2 reaches the status bar's button of that shortcut.
  d->StatBar->Buttons()->Add("OK", "Dalej", VK_F2, true);
  d->DialogKey(VK_F2);
  EXPECT_EQ(d->przyciski, (std::vector<std::string>{"OK"}));
  // A key routed from DialogKey reaches the button with its third flag true.
  EXPECT_TRUE(d->flagiB.back());
}

TEST_F(OknaBazowe, PasekStatusuINawigacja) {
  std::unique_ptr<Dialog> d(vcl::Create<Dialog>(nullptr));
  // The base creates exactly these four navigation buttons, all hidden.
  ASSERT_EQ(d->StatBar->Buttons()->Count(), 4);
  for (const char* n : {"PrevCtrl", "NextCtrl", "Enter", "CtrlEnter"}) {
    TMStatusButton* b = d->StatBar->FindButton(n);
    ASSERT_NE(b, nullptr) << n;
    EXPECT_FALSE(b->GetVisible());
  }
  EXPECT_EQ(d->StatBar->FindButton("CtrlEnter")->GetShortCut(), 16397);
  d->StatBar->FindButton("Enter")->SetEnabled(false);
  // Refreshing the bar enables Enter again after it was disabled.
  d->OdswiezPasekStatusu();
  EXPECT_TRUE(d->StatBar->FindButton("Enter")->GetEnabled());
  TMStatusButton* anuluj = d->StatBar->Buttons()->Add("Anuluj", "Anuluj", 27, true);
  bool obsluzono = false;
  // The bar's click event is routed to ObsluzPrzycisk, and obsluzono takes its answer.
  d->StatBarButtonClick(nullptr, anuluj, obsluzono);
  EXPECT_TRUE(obsluzono);
  EXPECT_EQ(d->przyciski, (std::vector<std::string>{"Anuluj"}));
}

TEST_F(OknaBazowe, BlokadaZamknieciaTylkoRaz) {
  std::unique_ptr<Dialog> d(vcl::Create<Dialog>(nullptr));
  EXPECT_TRUE(d->BlokadaZamkniecia);
  // With the show time at UINT32_MAX the window counts as just shown, so the first close query is
  // refused. The refusal clears BlokadaZamkniecia, so the second query passes.
  d->CzasPokazania = UINT32_MAX;  // "just shown"
  bool moze = true;
  d->FormCloseQuery(nullptr, moze);
  EXPECT_FALSE(moze);
  EXPECT_FALSE(d->BlokadaZamkniecia);
  moze = true;
  d->FormCloseQuery(nullptr, moze);
  EXPECT_TRUE(moze);
}

TEST_F(OknaBazowe, ZmianaKontrolkiIZatwierdzanie) {
  std::unique_ptr<Dialog> d(vcl::Create<Dialog>(nullptr));
  auto* e = new TORXEdit(d.get());
  e->SetName("Dobry");
  e->SetParent(d.get());
  auto* z = new TORXEdit(d.get());
  z->SetName("Zly");
  z->SetParent(d.get());
  // A change reads the control and then refreshes it, and ZmianaWToku is cleared afterwards.
  d->ZmianaKontrolki(e);
  EXPECT_EQ(d->odczytane, (std::vector<std::string>{"Dobry"}));
  EXPECT_EQ(d->odswiezone, (std::vector<std::string>{"Dobry"}));
  EXPECT_FALSE(d->ZmianaWToku);
  // The rejection propagates as an exception, yet ZmianaWToku is still reset and the control is
  // refreshed.
  EXPECT_THROW(d->ZmianaKontrolki(z), Exception);
  EXPECT_FALSE(d->ZmianaWToku);
  EXPECT_EQ(d->odswiezone.back(), "Zly");  // refreshed also when rejected
  d->odczytane.clear();
  // The commit reads controls in tab order and stops by throwing at the rejected one.
  EXPECT_THROW(d->ZatwierdzEdycje(), Exception);
  EXPECT_FALSE(d->ZmianaWToku);
  // Controls of the tab order up to the rejected one, which stops the commit.
  EXPECT_EQ(d->odczytane.back(), "Zly");
  // While a change is handled, nested change events are ignored.
  d->ZmianaWToku = true;
  // With ZmianaWToku set by hand, a change event returns without reading anything.
  d->odczytane.clear();
  d->ZmianaKontrolki(e);
  EXPECT_TRUE(d->odczytane.empty());
}

TEST_F(OknaBazowe, FormaOsadzonaOdbieraKontrolkiSwojeITylko) {
  std::unique_ptr<Dialog> d(vcl::Create<Dialog>(nullptr));
  auto* panel = new TORXPanel(d.get());
  panel->SetParent(d.get());
  auto* o = new Osadzony(d.get());
  o->SetParent(panel);
  auto* wOsadzonym = new TORXEdit(o);
  wOsadzonym->SetName("W");
  wOsadzonym->SetParent(o);
  auto* obok = new TORXEdit(d.get());
  obok->SetName("Obok");
  obok->SetParent(d.get());
  // The owning embedded form is found for a control placed inside it. A control placed straight on
  // the top form, or the top form itself, gives nullptr.
  EXPECT_EQ(d->ZnajdzFormeKontrolki(wOsadzonym), o);
  EXPECT_EQ(d->ZnajdzFormeKontrolki(obok), nullptr);
  EXPECT_EQ(d->ZnajdzFormeKontrolki(d.get()), nullptr);
  // The embedded form's refresh of everything is done once, by the top-level form.
  o->OdswiezKontrolki();
  // The embedded form's full refresh runs on the top-level form, so a control outside the embedded
  // form, Obok, is refreshed too.
  EXPECT_NE(std::find(d->odswiezone.begin(), d->odswiezone.end(), "Obok"), d->odswiezone.end());
  AnsiString tekst = "bez zmian";
  d->PobiezTekst(tekst, obok, true);
  EXPECT_EQ(tekst, "bez zmian");
}

TEST_F(OknaBazowe, PolozenieOknaWRejestrze) {
  std::unique_ptr<Dialog> d(vcl::Create<Dialog>(nullptr));
  d->SetBorderStyle(bsSizeable);
  d->SetBounds(10, 20, 300, 200);
  TMacListOfIntegers parametry;
  parametry.Add(7);
  parametry.Add(-3);
  // The parameters go out as Param1, Param2 and so on, next to Maximized and the bounds, under the
  // given key in the suite's branch.
  d->ZapiszParametryOkna("Okna\\Test", &parametry);
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(reg->OpenKey("SOFTWARE\\BRELKO\\ORXWin\\Okna\\Test", false));
  EXPECT_EQ(reg->ReadInteger("Param1"), 7);
  EXPECT_EQ(reg->ReadInteger("Param2"), -3);
  EXPECT_FALSE(reg->ValueExists("Param3"));
  EXPECT_EQ(reg->ReadInteger("Maximized"), 0);
  EXPECT_EQ(reg->ReadInteger("Width"), 300);
  // Param3 is written behind the list so the read below shows that stale values beyond it are
  // still picked up, giving a count of 3.
  reg->WriteInteger("Param3", 99);  // a stale value beyond the list
  reg->CloseKey();

  std::unique_ptr<Dialog> n(vcl::Create<Dialog>(nullptr));
  n->SetBorderStyle(bsSizeable);
  n->SetBounds(0, 0, 50, 50);
  TMacListOfIntegers wczytane;
  n->WczytajParametryOkna("Okna\\Test", &wczytane);
  EXPECT_EQ(wczytane.GetCount(), 3);
  EXPECT_EQ(n->GetLeft(), 10);
  EXPECT_EQ(n->GetTop(), 20);
  EXPECT_EQ(n->GetWidth(), 300);
  EXPECT_EQ(n->GetHeight(), 200);
  // Writing one parameter removes exactly the stale one after it.
  TMacListOfIntegers jeden;
  jeden.Add(1);
  n->ZapiszParametryOkna("Okna\\Test", &jeden);
  n->WczytajParametryOkna("Okna\\Test", &wczytane);
  // After writing one parameter, reading back gives a single one, so both the old Param2 and the
  // stale Param3 are gone.
  EXPECT_EQ(wczytane.GetCount(), 1);
  // A key never written leaves the window centred at its size.
  std::unique_ptr<Dialog> c(vcl::Create<Dialog>(nullptr));
  c->SetBorderStyle(bsSingle);
  c->SetBounds(0, 0, 100, 80);
  c->WczytajParametryOkna("Okna\\Brak", nullptr);
  EXPECT_EQ(c->GetWidth(), 100);
  // The key was never written, so the size stays 100 by 80, and the window is moved off the origin
  // to the centre.
  EXPECT_GT(c->GetLeft(), 0);
}

// With the suite's menu control focused a button gets nothing to act on; Tab and the arrows
// walk the menu instead of the form.
TEST_F(OknaBazowe, MenuSkupioneBlokujePrzyciskiIBierzeStrzalki) {
  std::unique_ptr<Dialog> d(vcl::Create<Dialog>(nullptr));
  auto* menu = new TORXMenu(d.get());
  menu->SetParent(d.get());
  for (const char* n : {"A", "B", "C"}) menu->Add(n, n);
  d->Show();
  d->SetActiveControl(menu);
  menu->SetFocus();
  Application->ProcessMessages();
  TMStatusButton* ok = d->StatBar->Buttons()->Add("OK", "OK", VK_F2, true);
  bool obsluzono = false;
  d->StatBarButtonClick(nullptr, ok, obsluzono);
  ASSERT_EQ(d->flagiB.size(), 1u);
  // With the menu focused, the status-bar button arrives with its third flag false.
  EXPECT_FALSE(d->flagiB.back());
  ASSERT_TRUE(menu->Focused());
  EXPECT_TRUE(d->DialogKey(VK_RIGHT));
  EXPECT_TRUE(d->DialogKey(VK_TAB));
  // Right and Tab are consumed by the focused menu, which leaves its item index at 2.
  EXPECT_EQ(menu->GetItemIndex(), 2);
  d->Hide();
}

// A scaling factor of the suite scales every report window once it is built.
TEST_F(OknaBazowe, SkalowanieOkien) {
  // The factor is taken when a window is built, so the reset to 1/1 before the second window
  // leaves that one unscaled. Font 12 becomes 12 * 5 / 4 = 15, and the status bar is scaled by the
  // same 5/4.
  TORXBazaDanych::UstawSkalowanieOkien(5, 4);
  std::unique_ptr<Dialog> d(vcl::Create<Dialog>(nullptr));
  TORXBazaDanych::UstawSkalowanieOkien(1, 1);
  std::unique_ptr<Dialog> zwykly(vcl::Create<Dialog>(nullptr));
  EXPECT_EQ(d->Font()->GetHeight(), 15);
  EXPECT_EQ(zwykly->Font()->GetHeight(), 12);
  EXPECT_EQ(d->StatBar->GetHeight(), zwykly->StatBar->GetHeight() * 5 / 4);
  EXPECT_FALSE(d->SkalowanieWToku);
  // After the reset to 1/1, distances pass through unchanged.
  EXPECT_EQ(TORXBazaDanych::SkalujOdleglosc(16), 16);
}
