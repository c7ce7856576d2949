// Recipient settings (set "OrxWinKestrovan"), the saved-filter key and the unattended
// confirmation, on SQLite and PostgreSQL.
#include <memory>

#include "platform/brk/MConfig.h"
#include "platform/win/ORXKonfigReg.h"
#include "tests/reports/filter/FiltrTestSupport.h"

using namespace filtrtest;

namespace {

// The fixture is parameterised by database engine. Silnik hands that engine to FiltrTest so the
// test database is built on it, and the instantiation at the end runs every test once per engine.
class OdbiorcaTest : public FiltrTest, public ::testing::WithParamInterface<kvtest::Engine> {
protected:
  kvtest::Engine Silnik() const override { return GetParam(); }

  // Writes the two recipient values into the set "OrxWinKestrovan", as an earlier session would
  // have left them.
  void ZapiszZestaw(const char* kod, const char* katalog) {
    TMConfig c;
    c.SetValue("KVNKodSklepu", kod);
    c.SetValue("KVNKatalog", katalog);
    tdb->Db()->ZapiszKonfiguracje(&c, "OrxWinKestrovan");
  }
  TMConfig CzytajZestaw() {
    TMConfig c;
    tdb->Db()->WczytajKonfiguracje(&c, "OrxWinKestrovan", true);
    return c;
  }
  // A window whose saved-filter key was read or written records the calls here.
  struct Okno2 : TFmRapFiltrObrMag {
    using TFmRapFiltrObrMag::TFmRapFiltrObrMag;
    void OdczytajParametry(TORXKonfigReg* reg) override { klucze.push_back(reg->GetCurrentPath().str()); }
    void ZapiszFiltr(TORXKonfigReg* reg) override { klucze.push_back(reg->GetCurrentPath().str()); }
    std::vector<std::string> klucze;
  };
  std::unique_ptr<Okno2> OknoZRejestrem(TMConfig* lista = nullptr, TDmORXWDWykazy* w = nullptr) {
    // Kind 3 is used; its saved-filter key is the one the key test below expects.
    return std::unique_ptr<Okno2>(vcl::Create<Okno2>(nullptr, 111, w ? w : wykazy.get(), 3, lista, nullptr, true, -1,
                                                     false, nullptr));
  }
};

}  // namespace

// With nothing saved, the fields stay empty and CbKVN is checked. The edits and labels stay
// enabled so that a first code can be typed, and no message box appears.
TEST_P(OdbiorcaTest, PierwszeUzycieOdblokowujeKodSklepu) {
  auto o = Okno();
  o->WczytajDaneOdbiorcy();
  EXPECT_TRUE(o->KVNKodSklepu.IsEmpty());
  EXPECT_TRUE(o->KVNKatalog.IsEmpty());
  EXPECT_EQ(o->EdKVNKodSklepu->GetText(), "");
  EXPECT_TRUE(o->CbKVN->GetChecked());
  for (TControl* c : std::initializer_list<TControl*>{o->EdKVNKodSklepu, o->EdKVNKatalog, o->LKVNKodSklepu,
                                                     o->LKVNKatalog})
    EXPECT_TRUE(c->GetEnabled()) << c->GetName().str();
  EXPECT_TRUE(dialogs.Boxes.empty());
}

// Once a code is saved, CbKVN is unchecked and the edits and labels are disabled.
TEST_P(OdbiorcaTest, ZapisanyKodSklepuBlokujePola) {
  ZapiszZestaw("S017", "/srv/kvn/Łódź");
  auto o = Okno();
  o->WczytajDaneOdbiorcy();
  EXPECT_EQ(o->KVNKodSklepu, "S017");
  EXPECT_EQ(o->KVNKatalog, "/srv/kvn/Łódź");
  EXPECT_EQ(o->EdKVNKatalog->GetText(), "/srv/kvn/Łódź");
  EXPECT_FALSE(o->CbKVN->GetChecked());
  EXPECT_FALSE(o->EdKVNKodSklepu->GetEnabled());
  EXPECT_FALSE(o->LKVNKatalog->GetEnabled());
}

// The texts are stored exactly as typed: an empty code stays empty, the spaces around the folder
// are kept, and the set holds exactly two entries.
TEST_P(OdbiorcaTest, ZapisPrzechowujeTekstyJakWpisane) {
  ZapiszZestaw("S017", "/stary");
  auto o = Okno();
  o->EdKVNKodSklepu->SetText("");
  o->EdKVNKatalog->SetText(" /nowy ");
  o->ZapiszDaneOdbiorcy();
  TMConfig c = CzytajZestaw();
  ASSERT_EQ(c.GetCount(), 2);
  EXPECT_EQ(c.GetParam(0)->GetName(), "KVNKodSklepu");
  EXPECT_EQ(c.GetParam(0)->GetValue(), "");
  EXPECT_EQ(c.GetValue("KVNKatalog"), " /nowy ");
  // The options are taken over by "OK", not by saving.
  EXPECT_TRUE(o->KVNKodSklepu.IsEmpty());
  EXPECT_TRUE(dialogs.Boxes.empty());
}

TEST_P(OdbiorcaTest, BladZapisuJestPokazany) {
  ZapiszZestaw("S017", "/stary");
  auto o = Okno();
  o->EdKVNKodSklepu->SetText("S018");
  // A folder of 300 characters makes the save fail.
  o->EdKVNKatalog->SetText(AnsiString(std::string(300, 'k').c_str()));
  o->ZapiszDaneOdbiorcy();
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  EXPECT_NE(dialogs.Boxes[0].Text.Pos("OrxWinKestrovan"), 0);
  // The error box names the set, and the old code is still there after the failed save.
  EXPECT_EQ(CzytajZestaw().GetValue("KVNKodSklepu"), "S017");  // nothing half-written
}

TEST_P(OdbiorcaTest, BladOdczytuJestPokazany) {
  auto o = Okno();
  // Dropping the Konfig table makes the read fail, and that failure is shown in the same kind of
  // box.
  tdb->Exec("drop table Konfig");
  o->WczytajDaneOdbiorcy();
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  EXPECT_NE(dialogs.Boxes[0].Text.Pos("OrxWinKestrovan"), 0);
}

// With RaportZHarmonogramu set to "1", the window neither reads the set (the code stays empty) nor
// writes it (the stored code stays S017).
TEST_P(OdbiorcaTest, HarmonogramNieCzytaNieZapisujeZestawu) {
  ZapiszZestaw("S017", "/srv");
  TMConfig lista;
  lista.SetValue("RaportZHarmonogramu", "1");
  auto o = OknoZRejestrem(&lista);
  o->WczytajDaneOdbiorcy();
  EXPECT_TRUE(o->KVNKodSklepu.IsEmpty());
  o->EdKVNKodSklepu->SetText("S099");
  o->ZapiszDaneOdbiorcy();
  EXPECT_EQ(CzytajZestaw().GetValue("KVNKodSklepu"), "S017");
  // The saved filter is still restored and saved.
  EXPECT_EQ(o->klucze.size(), 2u);
}

TEST_P(OdbiorcaTest, KluczZapisanegoFiltraWgNazwyBazy) {
  auto baza = std::make_unique<TORXBazaDanych>(4, "test", 0);
  // The database name "Sklep-1 Centrum" becomes the last part of the key, "Sklep1Centrum", with
  // the hyphen and the space dropped.
  baza->PolaczZAdresem(tdb->Silnik(), AnsiString(tdb->Address()), "demo", "Sklep-1 Centrum", AnsiString(tdb->Password()));
  TDmORXWDWykazy w(nullptr, nullptr, baza.get());
  auto o = OknoZRejestrem(nullptr, &w);
  const std::string klucz = "SOFTWARE\\BRELKO\\ORXWin\\Okna\\Raporty\\Kestrovan\\Filtr\\Sklep1Centrum";
  EXPECT_EQ(o->KluczZapisanegoFiltra().str(), klucz);
  o->WczytajDaneOdbiorcy();
  ASSERT_EQ(o->klucze.size(), 1u);
  EXPECT_EQ(o->klucze[0], klucz);
  // The registry is opened directly here so that the check does not depend on the overridden
  // window methods.
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  EXPECT_TRUE(reg->KeyExists(AnsiString(klucz.c_str())));  // created when missing
}

TEST_P(OdbiorcaTest, ZatwierdzenieAutomatyczne) {
  ZapiszZestaw("S017", "/srv/kvn");
  auto o = Okno();
  int klikniec = 0;
  auto poprzedni = o->StatBar->OnButtonClick;
  // The wrapper counts clicks on OK and still calls the original handler, so the window's own
  // confirmation runs as usual.
  o->StatBar->OnButtonClick = [&](TObject* s, TMStatusButton* b, bool& h) {
    if (b->HasName("OK")) ++klikniec;
    poprzedni(s, b, h);
  };
  // A single call fills the goods-choice list, puts the saved code into its field, presses OK
  // exactly once and hides the window.
  o->ZatwierdzAutomatycznie();
  EXPECT_EQ(Pozycje(o->CbWybor),
            (std::vector<std::string>{"wybiorę z listy", "wszystkie z asortymentów", "grupowane w asortymenty",
                                      "grupowane w kategorie", "grupowanie wg producentów", "wszystkie z dokumentu"}));
  EXPECT_EQ(o->EdKVNKodSklepu->GetText(), "S017");
  EXPECT_EQ(klikniec, 1);
  EXPECT_FALSE(o->GetVisible());
}

KV_INSTANTIATE_BOTH_ENGINES(OdbiorcaTest);
