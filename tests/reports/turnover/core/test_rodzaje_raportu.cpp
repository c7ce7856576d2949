// Set-up per kind, the option checks of the other kinds and the opening-balance preparation.
#include <gtest/gtest.h>

#include "platform/suite/ORXWDWykazy.h"
#include "reports/support/RapListaBO.h"
#include "reports/turnover/core/RapObrMag.h"
#include "tests/reports/turnover/Skrypt.h"
#include "tests/support/TestDatabase.h"

namespace {

// Every test starts from a fresh SQLite TestDatabase with warehouse 1, one type 14 document of
// 2024-01-10 with order 1 in it, and goods 1 and 2 with TypTowaru 0 and 1. Raport and Opcje then
// build reports and option sets on that data.
class RodzajeRaportu : public ::testing::Test {
protected:
  // The rows go in before WczytajWszystkieTowaryDoBufora, which reads the goods present at that
  // moment. Kind 11's check of TowaryRaportu relies on both goods being loaded here.
  void SetUp() override {
    tdb = std::make_unique<kvtest::TestDatabase>(kvtest::Engine::SQLite);
    tdb->Exec("INSERT INTO Magazyn (MagId, Nazwa) VALUES (1, 'M1')");
    tdb->Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, Aktywny, MagId) VALUES (1, 14, '2024-01-10', 1, 1, 1)");
    tdb->Exec("INSERT INTO Towar (TowId, Nazwa, AsId, TypTowaru, Aktywny) VALUES (1, 'a', 1, 0, 1), (2, 'b', 1, 1, 1)");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, tdb->Db());
    wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  }
  // RodzajRaportu must be set before UstawRodzaj, which prepares the report for that kind. Tests
  // that change flags do so only after this returns. The report is built on wykazy, which the
  // fixture keeps for the whole test.
  std::unique_ptr<TRapObrMag> Raport(int rodzaj) {
    auto r = std::make_unique<TRapObrMag>(wykazy.get());
    r->RodzajRaportu = rodzaj;
    r->UstawRodzaj();
    return r;
  }
  // Baseline options with Wybor 1 and March 2024 as the range, which kind 8 accepts unchanged.
  // Each test overrides only the fields it checks.
  TFiltrObrMagOpcje Opcje() {
    TFiltrObrMagOpcje o;
    o.Wybor = 1;
    o.DataPocz = StrToDate("2024-03-01");
    o.DataKon = StrToDate("2024-03-31");
    return o;
  }

  std::unique_ptr<kvtest::TestDatabase> tdb;
  std::unique_ptr<TDmORXWDWykazy> wykazy;
  // Collects dialog texts. The option checks clear teksty before each call, then expect exactly
  // one text on rejection and none on acceptance.
  kvtest::SkryptDialogow dialogi;
};

// A plain constructor leaves the kind at 0, the sort direction and last BO order at -1, and no
// helper buffer or goods list. Kind 3 gets them from UstawRodzaj.
TEST_F(RodzajeRaportu, NewReportAndSetUpPerKind) {
  TRapObrMag nowy(wykazy.get());
  EXPECT_EQ(nowy.RodzajRaportu, 0);
  EXPECT_EQ(nowy.KierunekSortowania, -1);
  EXPECT_EQ(nowy.KolejnyOstBO, -1);
  EXPECT_FALSE(nowy.DmPomBuf);
  EXPECT_FALSE(nowy.ListaTowarow);
  EXPECT_EQ(nowy.PlikProjektuWydruku.str(), "robrmag.m5p");

  auto r3 = Raport(3);
  EXPECT_TRUE(r3->DmPomBuf && r3->ListaTowarow && r3->ElementTowaru);
  EXPECT_TRUE(r3->NazwaRaportu.IsEmpty());
  EXPECT_TRUE(r3->getRapTitle().IsEmpty());
  // CzyscDane releases the helper buffer created for kind 3 and leaves BufObrotow with no rows.
  r3->CzyscDane();
  EXPECT_FALSE(r3->DmPomBuf);
  EXPECT_EQ(r3->BufObrotow.GetIlosc(), 0);

  auto r16 = Raport(16);
  EXPECT_EQ(r16->PlikProjektuWydruku.str(), "rankdost.m5p");
  EXPECT_EQ(r16->IdWydruku.str(), "RANKDOST");
  EXPECT_EQ(r16->getRapTitle().str(), "Ranking producentów");
  EXPECT_EQ(Raport(8)->NazwaRaportu.str(), "TowaryZalegające");
  // Kind 12 starts with discount positions and value output on, and with purchase, per-day and
  // Param3 off; the title test starts from this state.
  auto r12 = Raport(12);
  EXPECT_TRUE(r12->KartaPozycjeRabatowe && r12->KartaWylWart);
  EXPECT_FALSE(r12->KartaZakup || r12->KartaWgDni || r12->KartaParam3);
}

// Title and table key come from the kind's catalogue row; the stock card's follow its mode.
TEST_F(RodzajeRaportu, TitleAndTableKeyPerKind) {
  struct Przypadek {
    int rodzaj;
    bool sprzedaz, zakup, wgDni, minKolumn;
    const char* tytul;
    const char* klucz;
  };
  // Kinds 14 and 16 share one key under different titles. For kind 12 the flags pick the title:
  // none gives Karta magazynowa, KartaSprzedaz with KartaZakup gives Rozchody, KartaZakup with
  // KartaWgDni gives Przychody, and KartaWgDni alone gives Obroty. KartaMinKolumn moves the key to
  // the KartaMagMinKolumn table, and -1 shows that an unknown kind yields empty strings.
  const Przypadek przypadki[] = {
      {2, false, false, false, false, "Obroty magazynowe", "Okna\\Raporty\\ObrMag\\ObrotyMag\\Tabela\\"},
      {3, false, false, false, false, "", ""},
      {9, false, false, false, false, "Stany na dzień", "Okna\\Raporty\\StanyNaDzien\\Tabela\\"},
      {14, false, false, false, false, "Ranking dostawców", "Okna\\Raporty\\ObrMag\\RankingDostawcow\\Tabela\\"},
      {16, false, false, false, false, "Ranking producentów", "Okna\\Raporty\\ObrMag\\RankingDostawcow\\Tabela\\"},
      {12, false, false, false, false, "Karta magazynowa", "Okna\\Raporty\\KartaMag\\Tabela\\"},
      {12, true, true, false, true, "Rozchody", "Okna\\Raporty\\KartaMagMinKolumn\\Tabela\\"},
      {12, false, true, true, false, "Przychody", "Okna\\Raporty\\KartaMag\\Tabela\\"},
      {12, false, false, true, false, "Obroty", "Okna\\Raporty\\KartaMag\\Tabela\\"},
      {6, false, false, false, false, "", ""},
      {15, false, false, false, true, "", ""},
      {-1, false, false, false, false, "", ""},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    auto r = Raport(p.rodzaj);
    // Setting these after UstawRodzaj overrides its defaults, and both getters reflect them on the
    // next call.
    r->KartaSprzedaz = p.sprzedaz;
    r->KartaZakup = p.zakup;
    r->KartaWgDni = p.wgDni;
    r->KartaMinKolumn = p.minKolumn;
    EXPECT_EQ(r->getRapTitle().str(), p.tytul);
    EXPECT_EQ(r->getTableKey().str(), p.klucz);
  }
}

// AkceptujParametry answers 1 for accepted options and 4 for rejected ones, and each rejection
// shows one message whose start is compared.
TEST_F(RodzajeRaportu, ChecksOfTheOtherKinds) {
  struct Przypadek {
    int rodzaj, wybor, param1;
    bool remZamyka;
    int cenaIlWart;
    const char* od;
    const char* do_;
    const char* param2;
    int wynik;
    const char* komunikat;  // first words of the message, "" for none
  };
  // Kind 10 limits the range. With Param1 0, a gap of 240 days between the dates passes and 241
  // fails. With Param1 1 the unit is weeks: 1686 days pass, and 1687, exactly 241 × 7, fails.
  // Kinds 5, 8 and 9 reject conflicting split and price choices. Kind 11 needs Param2 to read as a
  // day count, and a leading space is accepted.
  const Przypadek przypadki[] = {
      {10, 1, 0, false, 0, "2024-01-01", "2024-08-28", "", 1, ""},  // 240 days
      {10, 1, 0, false, 0, "2024-01-01", "2024-08-29", "", 4, "Przekroczono dopuszczalną ilość dni"},
      {10, 1, 1, false, 0, "2020-01-01", "2024-08-13", "", 1, ""},  // 1686 days
      {10, 1, 1, false, 0, "2020-01-01", "2024-08-14", "", 4, "Przekroczono dopuszczalną ilość tygodni"},
      {5, 15, 1, true, 0, "2024-03-01", "2024-03-31", "", 4, "Wybrane zostało rozbicie na dostawy"},
      {5, 1, 1, true, 6, "2024-03-01", "2024-03-31", "", 4, "Należy wybrać albo rozbicie"},
      {5, 1, 0, true, 5, "2024-03-01", "2024-03-31", "", 4, "Należy ustawić poziom cen na FIFO"},
      {8, 3, 1, false, 0, "2024-03-01", "2024-03-31", "", 4, "Wybrane zostało rozbicie na dostawy"},
      {9, 12, 0, false, 5, "2024-03-01", "2024-03-31", "", 4, "Wybrane zostało rozbicie na dostawy, wtedy należy"},
      {11, 1, 0, false, 0, "2024-03-01", "2024-03-31", "x7", 4, "Błędnie wpisana ilość dni zalegania"},
      {11, 1, 0, false, 0, "2024-03-01", "2024-03-31", " 30", 1, ""},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.rodzaj << " " << c.od << ".." << c.do_);
    auto r = Raport(c.rodzaj);
    TFiltrObrMagOpcje o = Opcje();
    o.Wybor = c.wybor;
    o.Param1 = c.param1;
    o.RemZamykaOkres = c.remZamyka;
    o.CenaIlWart = c.cenaIlWart;
    o.DataPocz = StrToDate(c.od);
    o.DataKon = StrToDate(c.do_);
    o.Param2 = c.param2;
    // Cleared per row so that one row's messages are not counted against the next.
    dialogi.teksty.clear();
    EXPECT_EQ(r->AkceptujParametry(&o), c.wynik);
    // rfind from position 0 can only match at the start, so this is a prefix test. ASSERT ends the
    // whole test before teksty[0] is read from a wrong-sized list.
    if (*c.komunikat) {
      ASSERT_EQ(dialogi.teksty.size(), 1u);
      EXPECT_EQ(dialogi.teksty[0].rfind(c.komunikat, 0), 0u) << dialogi.teksty[0];
    } else {
      EXPECT_TRUE(dialogi.teksty.empty());
    }
  }
}

TEST_F(RodzajeRaportu, SettingsOfTheOtherKinds) {
  auto r8 = Raport(8);
  TFiltrObrMagOpcje o = Opcje();
  ASSERT_EQ(r8->AkceptujParametry(&o), 1);
  EXPECT_TRUE(r8->PominZerowe);  // kind 8 always leaves zero rows out

  auto r11 = Raport(11);
  o = Opcje();
  // Param2 is parsed into DniZalegania. The chosen assortment is dropped while the warehouse set
  // is kept, and TowaryRaportu ends with good 2, the SetUp row with TypTowaru 1.
  o.Param2 = "45";
  o.Magazyny.Add(1);
  o.Asortymenty.Add(1);
  ASSERT_EQ(r11->AkceptujParametry(&o), 1);
  EXPECT_EQ(r11->DniZalegania, 45);
  EXPECT_TRUE(r11->Asortyment.IsEmpty());
  EXPECT_FALSE(r11->Magazyn.IsEmpty());               // kind 11 keeps its warehouses
  EXPECT_EQ(r11->TowaryRaportu.Values(), std::vector<int>{2});  // packaging types only

  // For kind 4 these options give PodzialCzasu 1 and SprzKasParam1. Bit 0 of the options is not
  // carried over: DokSprzedazy ends with exactly bits 4, 5 and 34.
  auto r4 = Raport(4);
  o = Opcje();
  o.KodNaWydruku = 1;
  o.Param1 = 2;
  o.DokSprzedazy.set(0);
  ASSERT_EQ(r4->AkceptujParametry(&o), 1);
  EXPECT_EQ(r4->PodzialCzasu, 1);
  EXPECT_TRUE(r4->SprzKasParam1);
  EXPECT_EQ(r4->DokSprzedazy.count(), 3u);
  EXPECT_TRUE(r4->DokSprzedazy.test(4) && r4->DokSprzedazy.test(5) && r4->DokSprzedazy.test(34));
}

// The table's split columns follow the accepted options: kind 5 per warehouse (Param1 1) or
// per delivery (RemZamykaOkres, at FIFO prices), kind 8 per delivery (Param1 1); a later
// acceptance without them clears them.
TEST_F(RodzajeRaportu, SplitColumnsFollowTheAcceptedOptions) {
  struct Przypadek {
    int rodzaj, param1;
    bool remZamyka;
    int cenaIlWart;
    bool magazyny, dostawy, zaleg;
  };
  const Przypadek przypadki[] = {
      {5, 1, false, 0, true, false, false}, {5, 0, true, 6, false, true, false},
      {5, 0, false, 0, false, false, false}, {8, 1, false, 0, false, false, true},
      {8, 0, false, 0, false, false, false}, {9, 1, true, 6, false, false, false},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.rodzaj << " Param1 " << c.param1 << " deliveries " << c.remZamyka);
    auto r = Raport(c.rodzaj);
    // All three flags start true, so each row shows that acceptance also clears the flags it does
    // not set; kind 9 with both choices ends with all three off.
    r->RozbijNaMagazyny = r->RozbijWgDostaw = r->TowZalegRozbicieNaDostawy = true;  // left from before
    TFiltrObrMagOpcje o = Opcje();
    o.Param1 = c.param1;
    o.RemZamykaOkres = c.remZamyka;
    o.CenaIlWart = c.cenaIlWart;
    ASSERT_EQ(r->AkceptujParametry(&o), 1);
    EXPECT_EQ(r->RozbijNaMagazyny, c.magazyny);
    EXPECT_EQ(r->RozbijWgDostaw, c.dostawy);
    EXPECT_EQ(r->TowZalegRozbicieNaDostawy, c.zaleg);
  }
}

TEST_F(RodzajeRaportu, OpeningBalancePreparationPerKind) {
  // Kinds 6, 7 and 15 answer true without a register; kind 5 loads one only at FIFO prices.
  for (int rodzaj : {6, 7, 15}) {
    auto r = Raport(rodzaj);
    // For kinds 6, 7 and 15, PrzygotujBO succeeds without creating the register's default list, so
    // GetDomyslny stays empty.
    EXPECT_TRUE(r->PrzygotujBO(nullptr, StrToDate("2024-03-01"), StrToDate("2024-03-31"), 0, false, false, nullptr));
    EXPECT_FALSE(r->GetRejestrBO()->GetDomyslny());
  }
  auto r5 = Raport(5);
  EXPECT_TRUE(r5->PrzygotujBO(nullptr, StrToDate("2024-03-01"), StrToDate("2024-03-31"), 0, false, false, nullptr));
  EXPECT_FALSE(r5->GetRejestrBO()->GetDomyslny());
  EXPECT_TRUE(r5->PrzygotujBO(nullptr, StrToDate("2024-03-01"), StrToDate("2024-03-31"), 6, false, false, nullptr));
  EXPECT_TRUE(r5->GetRejestrBO()->GetDomyslny());

  // Kind 3: BO documents only, then the date check; the run takes its start point from them.
  auto r3 = Raport(3);
  // After PrzygotujBO with the sixth argument true, WczytajDane fills DataOstBO and KolejnyOstBO
  // from SetUp's only document (2024-01-10, order 1), replacing the -1 left by the constructor.
  EXPECT_TRUE(r3->PrzygotujBO(nullptr, StrToDate("2024-03-01"), StrToDate("2024-03-31"), 0, false, true, nullptr));
  r3->WczytajDane(nullptr);
  EXPECT_EQ(r3->DataOstBO.Val, StrToDate("2024-01-10").Val);
  EXPECT_EQ(r3->KolejnyOstBO, 1);
}

}  // namespace
