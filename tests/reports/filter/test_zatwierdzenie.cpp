// The filter window's buttons: the OK checks and take-over, "Zapisz jako domyślne" restored by a
// new window, the parameter export and import, and the layouts of kinds 0 to 2.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "platform/brk/MConfig.h"
#include "platform/suite/ORXListaKas.h"
#include "reports/utils/KonfiguracjaRap.h"
#include "platform/vcl/StatusButtonBar.h"
#include "reports/windows/MEditor.h"
#include "tests/reports/filter/FiltrTestSupport.h"

using namespace filtrtest;

namespace {

// Tills 1 and 2 are of Rodzaj 1 and till 3 of Rodzaj 3. All three tills, like the assortments and
// warehouses, are used by the OK checks below.
class ZatwierdzenieTest : public FiltrTest {
protected:
  void SetUp() override {
    FiltrTest::SetUp();
    tdb->Exec("insert into Asort (AsId, Nazwa) values (1, 'Nabiał'), (2, 'Pieczywo'), (3, 'Napoje')");
    tdb->Exec("insert into Magazyn (MagId, Nazwa, Opis) values (1, 'Magazyn główny', ''), (2, 'Sklep', ''), "
              "(3, 'Hurtownia', '')");
    tdb->Exec("insert into Kasa (KasaId, Nazwa, Rodzaj) values (1, 'Kasa 1', 1), (2, 'Kasa 2', 1), (3, 'Kasa S', 3)");
  }
  void TearDown() override {
    // The blocked-tills source is static and outlives each window, so it is cleared before the
    // base teardown and cannot leak into later tests.
    TDmORXListaKas::UstawZrodloBlokad(nullptr);
    FiltrTest::TearDown();
  }
  static bool Nacisnij(TFmRapFiltrObrMag* o, const char* przycisk) {
    // Presses a status-bar button by its name through ObsluzPrzycisk and returns that call's
    // result, which the tests compare with what they expect.
    return o->ObsluzPrzycisk(o->StatBar->ButtonByName(przycisk), true, true);
  }
  // The goods-choice entries as the first showing builds them, with the entry of mode `tryb`.
  static void UstawWybor(TFmRapFiltrObrMag* o, int tryb) {
    // Mode tryb is added to the permitted modes before the list is rebuilt. Worked example: with
    // modes {0,3} permitted and tryb 5, the items are "0", "3", "5" and index 2 is selected.
    o->DozwoloneWybory.set(static_cast<size_t>(tryb));
    o->PanWybor->SetVisible(true);
    o->CbWybor->Items()->Clear();
    int indeks = -1;
    // The entries follow mode order from 0 to 17. indeks is the item count at the moment tryb's
    // entry is added.
    for (int w = 0; w <= 17; ++w)
      if (o->DozwoloneWybory.test(static_cast<size_t>(w))) {
        if (w == tryb) indeks = o->CbWybor->Items()->Count();
        o->CbWybor->Items()->Add(AnsiString(w));
      }
    o->CbWybor->SetItemIndex(indeks);
  }
  static void Daty(TFmRapFiltrObrMag* o, TDateTime p1, TDateTime k1) {
    o->DTPDataPocz->SetDateTime(p1);
    o->DTPDataKon->SetDateTime(k1);
  }
  static TDateTime Marzec(int dzien) { return TDateTime(2024, 3, dzien); }
};

TEST_F(ZatwierdzenieTest, KontroleOK) {
  const char* const M1 = "Data początkowa nie może być późniejsza niż data końcowa";
  const char* const M2 = "Data początkowa okresu drugiego nie może być późniejsza niż data końcowa tego okresu";
  const char* const M3 = "Daty analizowanych okresów nie mogą się powielać.";
  const char* const M4 = "Aby kontynuować musi być wybrana przynajmniej jedna kasa";
  const char* const M5 = "Czas początkowy nie może być późniejszy niż czas końcowy";
  const char* const M6 = "Najpierw wybierz dokument";
  const char* const M8 = "Ustaw ceny zakupu na FIFO";
  const char* const M9 = "Rozbicie danych wg kontrahentów musi być wyłączone";
  // okres2 sets both periods and the second-period checkbox in one step.
  auto okres2 = [](TFmRapFiltrObrMag* o, int p1, int k1, int p2, int k2, bool wl) {
    Daty(o, Marzec(p1), Marzec(k1));
    o->DTPDataPocz2->SetDateTime(Marzec(p2));
    o->DTPDataKon2->SetDateTime(Marzec(k2));
    o->CbOkres2->SetChecked(wl);
  };
  // wybor7 prepares mode 7 with or without one document, a two-entry purchase-price combo (index 0
  // "z dokumentów", index 1 "kalkorn") and a chosen value-split index.
  auto wybor7 = [](TFmRapFiltrObrMag* o, bool dokumenty, int cenyZak, int wylWart) {
    UstawWybor(o, 7);
    if (dokumenty) o->Dokumenty.Add(1);
    o->PanCenyZak->SetVisible(true);
    o->CbCenyZak->Items()->Clear();
    o->KodyCenyZak = {"0", "1"};
    o->CbCenyZak->Items()->Add("z dokumentów");
    o->CbCenyZak->Items()->Add("kalkorn");
    o->CbCenyZak->SetItemIndex(cenyZak);
    o->PanWylWart->SetVisible(true);
    o->CbWylWart->SetItemIndex(wylWart);
  };
  struct P {
    const char* opis;
    int rodzaj;
    std::function<void(TFmRapFiltrObrMag*)> ustaw;
    // odpowiedz is what ObsluzPrzycisk returns. It is false only in the cases that ask for a
    // document or a setting change.
    const char* komunikat;  // null: accepted
    bool odpowiedz;
  };
  const P przypadki[] = {
      {"start after end", 3, [](auto* o) { Daty(o, Marzec(16), Marzec(15)); }, M1, true},
      {"same day", 3, [](auto* o) { Daty(o, Marzec(15), Marzec(15)); }, nullptr, true},
      {"no period panel", 5, [](auto* o) { Daty(o, Marzec(16), Marzec(15)); }, nullptr, true},
      {"second period reversed", 0, [&](auto* o) { okres2(o, 1, 9, 20, 10, true); }, M2, true},
      {"periods share a day", 0, [&](auto* o) { okres2(o, 1, 10, 10, 20, true); }, M3, true},
      {"second inside first", 0, [&](auto* o) { okres2(o, 1, 20, 5, 6, true); }, M3, true},
      {"periods apart", 0, [&](auto* o) { okres2(o, 1, 9, 10, 20, true); }, nullptr, true},
      {"second period off", 0, [&](auto* o) { okres2(o, 1, 10, 10, 20, false); }, nullptr, true},
      {"every till blocked", 4,
       [](auto*) {
         TDmORXListaKas::UstawZrodloBlokad([](TDmORXWDWykazy*, int, TMacSetOfIntegers* z) {
           for (int id : {1, 2, 3}) z->Add(id);
         });
       },
       M4, true},
      {"one till allowed", 4,
       [](auto*) {
         TDmORXListaKas::UstawZrodloBlokad([](TDmORXWDWykazy*, int, TMacSetOfIntegers* z) { z->Add(1), z->Add(3); });
       },
       nullptr, true},
      {"times reversed on one day", 3,
       [](auto* o) {
         o->PanCzas->SetVisible(true);
         Daty(o, Marzec(15), Marzec(15));
         // Times are day fractions: 0.5 is 12:00 and 1/3 is 08:00. The reversed times fail only
         // when start and end fall on one day.
         o->DtpTime1->SetDateTime(0.5);
         o->DtpTime2->SetDateTime(1.0 / 3);
       },
       M5, true},
      {"times reversed over two days", 3,
       [](auto* o) {
         o->PanCzas->SetVisible(true);
         Daty(o, Marzec(14), Marzec(15));
         o->DtpTime1->SetDateTime(0.5);
         o->DtpTime2->SetDateTime(1.0 / 3);
       },
       nullptr, true},
      {"whole document without one", 5, [](auto* o) { UstawWybor(o, 5); }, M6, false},
      {"whole document in kind 44", 44, [](auto* o) { UstawWybor(o, 5); }, nullptr, true},
      {"commission without documents", 1, [&](auto* o) { wybor7(o, false, 1, 0); }, M6, false},
      {"commission without FIFO", 1, [&](auto* o) { wybor7(o, true, 0, 0); }, M8, false},
      {"commission split by counterparties", 1, [&](auto* o) { wybor7(o, true, 1, 1); }, M9, false},
      {"commission accepted", 1, [&](auto* o) { wybor7(o, true, 1, 0); }, nullptr, true},
  };
  for (const P& p : przypadki) {
    SCOPED_TRACE(p.opis);
    dialogs.Boxes.clear();
    // The source is cleared per case, so the blocking lambda of one till case does not reach the
    // next.
    TDmORXListaKas::UstawZrodloBlokad(nullptr);
    auto o = Okno(p.rodzaj);
    p.ustaw(o.get());
    EXPECT_EQ(Nacisnij(o.get(), "OK"), p.odpowiedz);
    if (p.komunikat) {
      ASSERT_EQ(dialogs.Boxes.size(), 1u);
      EXPECT_EQ(dialogs.Boxes[0].Text.str(), p.komunikat);
      EXPECT_EQ(o->GetModalResult(), 0);
    } else {
      // gtest evaluates the streamed message only when the expectation fails, that is, when a box
      // exists, so Boxes[0] is then in range.
      EXPECT_TRUE(dialogs.Boxes.empty()) << dialogs.Boxes[0].Text.str();
      EXPECT_EQ(o->GetModalResult(), mrOk);
    }
    // Even after acceptance the till list stays empty, meaning all tills.
    EXPECT_EQ(o->ListaKas->GetIlosc(), 0);  // no till chosen still means all
  }
}

// The tills blocked for the logged-in user are the user's rows of UzytkownikKasa: all three
// blocked stop the acceptance, one left lets it through; another user's rows block nothing.
TEST_F(ZatwierdzenieTest, TillsBlockedByTheUsersTable) {
  // The rows for user uz block tills 1 to 3. The row for user uz+1 names till 4 and must not
  // appear in the list.
  const int uz = tdb->Db()->GetUzId();
  ASSERT_GT(uz, 0);
  const std::string u = std::to_string(uz);
  tdb->Exec("insert into UzytkownikKasa (UzId, KasaId) values (" + u + ", 1), (" + u + ", 2), (" + u + ", 3), (" +
            std::to_string(uz + 1) + ", 4)");
  TMacSetOfIntegers zablokowane(100);
  // Context 4 is the till context. The other user's till 4 is missing from the result.
  TDmORXListaKas::SpiszZablokowaneUrzadzeniaUzytkownika(wykazy.get(), 4, &zablokowane, nullptr, false);
  EXPECT_EQ(zablokowane.Values(), (std::vector<int>{1, 2, 3}));
  {
    auto o = Okno(4);
    EXPECT_TRUE(Nacisnij(o.get(), "OK"));
    ASSERT_EQ(dialogs.Boxes.size(), 1u);
    EXPECT_EQ(dialogs.Boxes[0].Text.str(), "Aby kontynuować musi być wybrana przynajmniej jedna kasa");
    EXPECT_EQ(o->GetModalResult(), 0);
  }
  // With till 2 unblocked, one till remains and OK is accepted.
  tdb->Exec("delete from UzytkownikKasa where KasaId = 2");
  dialogs.Boxes.clear();
  auto o = Okno(4);
  EXPECT_TRUE(Nacisnij(o.get(), "OK"));
  EXPECT_TRUE(dialogs.Boxes.empty());
  EXPECT_EQ(o->GetModalResult(), mrOk);

  // Options restored from a parameter list at the first showing never choose a blocked till.
  TMConfig lista;
  TMacSetOfIntegers kasy(100);
  for (int k : {1, 2, 3}) kasy.Add(k);
  // The saved till set {1,2,3} comes from a parameter list. At FormShow the blocked tills 1 and 3
  // are dropped, leaving {2}.
  ZapiszZbior(&lista, "Kasa", &kasy);
  auto z = Okno(4, 111, &lista);
  z->FormShow(nullptr);
  EXPECT_EQ(z->Kasy.Values(), (std::vector<int>{2}));
}

TEST_F(ZatwierdzenieTest, KomunikatDoZdarzeniaZTytulem) {
  std::vector<std::string> log;
  // With the callback passed as the last argument, the message goes to it as "Informacja: " plus
  // the text, and no box is shown.
  std::unique_ptr<TFmRapFiltrObrMag> o(vcl::Create<TFmRapFiltrObrMag>(
      nullptr, 111, wykazy.get(), 5, nullptr, nullptr, true, -1, false,
      [&](int, const AnsiString& t) { log.push_back(t.str()); }));
  UstawWybor(o.get(), 5);
  EXPECT_FALSE(Nacisnij(o.get(), "OK"));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "Informacja: Najpierw wybierz dokument");
  EXPECT_TRUE(dialogs.Boxes.empty());
}

TEST_F(ZatwierdzenieTest, PrzejecieOpcji) {
  auto o = Okno(0);
  // Start and end carry times 18:00 and 06:00 (0.75 and 0.25). The take-over truncates both to
  // midnight.
  Daty(o.get(), Marzec(1) + 0.75, Marzec(9) + 0.25);
  o->CbOkres2->SetChecked(true);
  o->DTPDataPocz2->SetDateTime(Marzec(10));
  o->DTPDataKon2->SetDateTime(Marzec(20));
  // Kind 0 codes are {"0","3"}, so index 1 becomes CenyZak 3.
  o->CbCenyZak->SetItemIndex(1);  // "ceny ewidencyjne (aktualne)", code 3
  o->CbMarzaNetBrt->Items()->Add("netto v7");
  o->CbMarzaNetBrt->Items()->Add("brutto v7");
  // Two entries are added to the margin combo. Index 4 turns into MarzaWgStarejWersji true with
  // MarzaNetBrt 1.
  o->CbMarzaNetBrt->SetItemIndex(4);
  o->CbWylWart->SetItemIndex(1);
  o->EdKVNKodSklepu->SetText("S1");
  o->Kontrahenci.Add(5);
  o->Uzytkownicy.Add(1);
  ASSERT_TRUE(Nacisnij(o.get(), "OK"));
  EXPECT_EQ(o->DataPocz.Val, Marzec(1).Val);
  EXPECT_EQ(o->DataKon.Val, Marzec(9).Val);
  EXPECT_TRUE(o->Okres2);
  EXPECT_EQ(o->CenyZak, 3);
  EXPECT_TRUE(o->MarzaWgStarejWersji);
  EXPECT_EQ(o->MarzaNetBrt, 1);
  EXPECT_TRUE(o->WylWart);
  EXPECT_EQ(o->KVNKodSklepu, "S1");
  EXPECT_EQ(o->Param1, 0);
  EXPECT_EQ(o->Param3, 1);
  EXPECT_EQ(o->Kontrahenci.GetCount(), 1);  // the panel is shown in kind 0
  EXPECT_TRUE(o->Uzytkownicy.IsEmpty());    // the users' panel is hidden
  EXPECT_EQ(o->GetModalResult(), mrOk);
}

TEST_F(ZatwierdzenieTest, OknoParametrowZamykaSieJakoAnulowane) {
  TMConfig lista;
  lista.SetValue("PKonfUzNS", "0");
  int wywolan = 0;
  std::unique_ptr<TFmRapFiltrObrMag> o(vcl::Create<TFmRapFiltrObrMag>(
      nullptr, 111, wykazy.get(), 3, &lista, [&](TMConfig* l) {
        ++wywolan;
        EXPECT_EQ(l, &lista);
      }, true, -1, false,
      nullptr));
  ASSERT_TRUE(Nacisnij(o.get(), "OK"));
  EXPECT_EQ(wywolan, 1);
  EXPECT_EQ(o->GetModalResult(), mrCancel);
  EXPECT_TRUE(lista.FindParam("PKonfUzNS"));  // kept
  EXPECT_TRUE(lista.FindParam("P1"));         // the options
  EXPECT_TRUE(Nacisnij(o.get(), "Anuluj"));
  // After Anuluj, OK called with the last flag false returns false.
  EXPECT_FALSE(o->ObsluzPrzycisk(o->StatBar->ButtonByName("OK"), true, false));
}

// Sets options of a kind 1 window that every restore must bring back.
void UstawOpcje(TFmRapFiltrObrMag* o) {
  o->CbParam1->SetItemIndex(1);
  o->CbParam3->SetItemIndex(0);
  o->CbWylWart->SetItemIndex(1);
  o->CbCenyZak->SetItemIndex(2);
  o->CbKodNaWydruku->SetItemIndex(2);
  o->CbCenaObrMag->SetItemIndex(1);
  o->CbMarzaNetBrt->SetItemIndex(1);
  o->CbPominZerowe->SetItemIndex(1);
  o->CbDaty->SetItemIndex(0);
  o->DTPDataPocz->SetDateTime(TDateTime(2024, 2, 1));
  o->DTPDataKon->SetDateTime(TDateTime(2024, 2, 29));
  o->CbOkres2->SetChecked(true);
  o->DTPDataPocz2->SetDateTime(TDateTime(2024, 1, 1));
  o->DTPDataKon2->SetDateTime(TDateTime(2024, 1, 31));
  for (TDmORXListaElementow* l : {static_cast<TDmORXListaElementow*>(o->ListaAsortymentow.get()),
                                  static_cast<TDmORXListaElementow*>(o->ListaMagazynow.get())}) {
    l->WczytajZBazy();
    // The last row is removed until two remain: three loaded rows become two.
    while (l->GetIlosc() > 2) {
      l->SetPozycja(l->GetIlosc() - 1);
      l->Usun();
    }
  }
  o->Asortymenty.Clear();
  // The sets are rebuilt from the trimmed lists, so list and set agree before saving.
  for (const auto& e : o->ListaAsortymentow->Elementy()) o->Asortymenty.Add(e.Id);
  o->Magazyny.Clear();
  for (const auto& e : o->ListaMagazynow->Elementy()) o->Magazyny.Add(e.Id);
  o->DokSprzedazy.reset();
  o->DokSprzedazy.set(4).set(31);
  // Counterparties are left empty, which is stored as "all".
  o->Kontrahenci.Clear();
}

// The options as "OK" takes them over.
struct Opcje {
  // indeksy holds the combo results in a fixed order that Przejete fills. The defaulted ==
  // compares the dates as exact doubles, so restored dates must be equal to the bit.
  std::vector<int> indeksy;
  double daty[4];
  bool okres2;
  std::vector<int> asortymenty, magazyny, dokSprzedazy;
  bool operator==(const Opcje&) const = default;
};
Opcje Przejete(TFmRapFiltrObrMag* o) {
  // The snapshot is taken only after OK, from the fields the take-over fills, not from the
  // controls.
  EXPECT_TRUE(o->ObsluzPrzycisk(o->StatBar->ButtonByName("OK"), true, true));
  Opcje w;
  w.indeksy = {o->Param1, o->Param3, o->WylWart, o->CenyZak, o->KodNaWydruku, o->CenaObrMag, o->MarzaNetBrt,
               o->PominZerowe, o->Wybor};
  w.daty[0] = o->DataPocz.Val, w.daty[1] = o->DataKon.Val, w.daty[2] = o->Data2Pocz.Val, w.daty[3] = o->Data2Kon.Val;
  w.okres2 = o->Okres2;
  // Assortments are read from the list and warehouses from the set, so both stores are covered.
  for (const auto& e : o->ListaAsortymentow->Elementy()) w.asortymenty.push_back(e.Id);
  w.magazyny = o->Magazyny.Values();
  w.dokSprzedazy = Bity(o->DokSprzedazy);
  return w;
}

TEST_F(ZatwierdzenieTest, ZapiszJakoDomyslneOdtwarzaNoweOkno) {
  Opcje przed;
  {
    auto o = Okno(1);
    // FormShow runs before the options are set, as in the new window below, so both windows start
    // from what the first showing builds.
    o->FormShow(nullptr);
    UstawOpcje(o.get());
    o->CbWybor->SetItemIndex(3);
    // Zapisz must succeed before the snapshot, because Przejete's OK changes the fields but not
    // what was saved.
    ASSERT_TRUE(Nacisnij(o.get(), "Zapisz"));
    przed = Przejete(o.get());
  }
  // Two assortments survive the trim in UstawOpcje and must be restored in the new window.
  EXPECT_EQ(przed.asortymenty.size(), 2u);
  auto n = Okno(1);
  n->FormShow(nullptr);
  const Opcje po = Przejete(n.get());
  EXPECT_EQ(po, przed);
  EXPECT_EQ(n->CbWybor->GetItemIndex(), 3);
  EXPECT_TRUE(n->CbOkres2->GetChecked());
  EXPECT_TRUE(n->CbDaty2->GetEnabled());
  // The save said so, and nothing else asked or refused.
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  EXPECT_EQ(dialogs.Boxes[0].Text, "Ustawienia okna zapisano jako domyślne.");
}

// A stock limit typed as text that is no number: OK refuses with a message naming the field,
// the window stays open with its last good value; a number is taken.
TEST_F(ZatwierdzenieTest, StanMinimalnyNieLiczbaOdmowionyZNazwaPola) {
  auto o = Okno(20);
  o->FormShow(nullptr);
  ASSERT_TRUE(o->PanStany->GetVisible());
  o->Show();
  // Events are processed so that the shown window, and later the focus change, settle before keys
  // are typed.
  QApplication::processEvents();
  auto wpisz = [&](TMEditor* e, const char* tekst) {
    e->SetFocus();
    QApplication::processEvents();
    auto* pole = static_cast<QLineEdit*>(e->Peer());
    // selectAll makes the typed text replace the previous value instead of adding to it.
    pole->selectAll();
    // Real key clicks go through the line-edit peer, so the editor reads the text the way user
    // input arrives.
    QTest::keyClicks(pole, tekst);
  };
  wpisz(o->MEdStanMin, "abc");
  std::string komunikat;
  // The refusal arrives as an Exception. If nothing is thrown, komunikat stays empty and both find
  // checks fail.
  try {
    Nacisnij(o.get(), "OK");
  } catch (const Exception& e) {
    komunikat = e.Message.str();
  }
  EXPECT_NE(komunikat.find("Stan minimalny"), std::string::npos) << komunikat;
  EXPECT_NE(komunikat.find("\"abc\" nie jest liczbą"), std::string::npos) << komunikat;
  EXPECT_FALSE(o->CzyStanMin);
  EXPECT_NE(o->GetModalResult(), mrOk);
  // "2,5" with a comma decimal is taken as 2.5 by a second OK.
  wpisz(o->MEdStanMin, "2,5");
  Nacisnij(o.get(), "OK");
  EXPECT_TRUE(o->CzyStanMin);
  EXPECT_DOUBLE_EQ(o->StanMin, 2.5);
  o->Hide();
}

TEST_F(ZatwierdzenieTest, OknoBezZapisanegoFiltraBierzeDomyslne) {
  auto o = Okno(1);
  o->FormShow(nullptr);
  EXPECT_EQ(o->CbWybor->GetItemIndex(), 0);
  // Kind 1 has no saved filter, so CbParam3 falls back to index 0 although its built default may
  // differ.
  EXPECT_EQ(o->CbParam3->GetItemIndex(), 0);  // fallback of a missing value
  EXPECT_EQ(o->CbDaty->GetItemIndex(), 0);
  EXPECT_EQ(o->ListaAsortymentow->GetIlosc(), 0);  // all
  EXPECT_EQ(o->ListaMagazynow->GetIlosc(), 0);
  // The default sale kinds are bits 1 to 7.
  EXPECT_EQ(Bity(o->DokSprzedazy), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  // The default start date lies exactly 1.5 days before Dzis().
  EXPECT_EQ(o->DTPDataPocz->GetDate().Val, Dzis().Val - 0.5 - 1);
}

TEST_F(ZatwierdzenieTest, EksportIImportParametrow) {
  const std::string plik = kat.Sciezka() + "/parametry.txt";
  Opcje przed;
  {
    auto o = Okno(1);
    o->FormShow(nullptr);
    UstawOpcje(o.get());
    o->CbWybor->SetItemIndex(4);
    // AnswerFile sets the name that the next file dialog returns.
    dialogs.AnswerFile(plik.c_str());
    ASSERT_TRUE(Nacisnij(o.get(), "ExpParam"));
    // During export the window uses its own list and then restores the caller's one, which is null
    // here.
    EXPECT_EQ(o->ListaParametrow, nullptr);  // the caller's list is back
    przed = Przejete(o.get());
  }
  ASSERT_TRUE(std::filesystem::exists(plik));
  auto n = Okno(1);
  n->FormShow(nullptr);
  dialogs.AnswerFile(plik.c_str());
  ASSERT_TRUE(Nacisnij(n.get(), "ImpParam"));
  EXPECT_EQ(n->ListaParametrow, nullptr);
  // Importing the file into a new kind-1 window gives the same snapshot as the exporting window.
  EXPECT_EQ(Przejete(n.get()), przed);

  // A file of another report is refused and nothing changes.
  auto inne = Okno(0);
  inne->FormShow(nullptr);
  const int param1 = inne->CbParam1->GetItemIndex();
  dialogs.AnswerFile(plik.c_str());
  // Importing a kind-1 file into kind 0 still returns true. It shows at least one box and leaves
  // CbParam1 as it was.
  ASSERT_TRUE(Nacisnij(inne.get(), "ImpParam"));
  EXPECT_EQ(inne->CbParam1->GetItemIndex(), param1);
  ASSERT_FALSE(dialogs.Boxes.empty());
}

TEST_F(ZatwierdzenieTest, ZatwierdzenieAutomatyczneZostawiaOpcje) {
  {
    auto o = Okno(3);
    o->FormShow(nullptr);
    o->CbPominZerowe->SetItemIndex(1);
    Daty(o.get(), Marzec(1), Marzec(10));
    ASSERT_TRUE(Nacisnij(o.get(), "Zapisz"));
  }
  auto o = Okno(3);
  // ZatwierdzAutomatycznie takes the saved options without FormShow or a button press and ends
  // with mrOk.
  o->ZatwierdzAutomatycznie();
  EXPECT_TRUE(o->PominZerowe);
  EXPECT_EQ(o->DataPocz.Val, Marzec(1).Val);
  EXPECT_EQ(o->DataKon.Val, Marzec(10).Val);
  EXPECT_EQ(o->GetModalResult(), mrOk);
}

// Visible panels and captions of kinds 0 to 2.
TEST_F(ZatwierdzenieTest, UkladRodzajow0Do2) {
  struct P {
    int rodzaj;
    const char* tytul;
    std::vector<std::string> panele;
  };
  const P przypadki[] = {
      {0, "Zakupy towarów",
       {"PanTop", "PanWybor", "PanWyborTowarowGrupowanie", "PanAsortyment", "PanKategorie", "PanTowaryDostawcow",
        "PanMain", "PanDaty", "PanDaty2", "PanKontrahent", "PanMagazyn", "PanDokument", "PanDokZakupu",
        "PanOpuscZerPoz", "PanCenyZak", "PanMarzaNetBrt", "PanWylWart", "PanParam1", "PanParam3"}},
      {1, "Sprzedaż towarów",
       {"PanTop", "PanWybor", "PanWyborTowarowGrupowanie", "PanAsortyment", "PanKategorie", "PanTowaryDostawcow",
        "PanMain", "PanTypyTowarow", "PanDaty", "PanDaty2", "PanKontrahent", "PanDostawca", "PanMagazyn",
        "PanDokument", "PanUzytkownik", "PanDokSprzed", "PanDokWewn", "PanOpuscZerPoz", "PanCenyZak", "PanCenaObrMag", "PanMarzaNetBrt",
        "PanKodNaWydruku", "PanWylWart", "PanParam1", "PanParam3", "PanTekstDok"}},
      {2, "Obroty magazynowe",
       {"PanTop", "PanWybor", "PanWyborTowarowGrupowanie", "PanAsortyment", "PanKategorie", "PanTowaryDostawcow",
        "PanMain", "PanDaty", "PanMagazyn", "PanDokument", "PanOpuscZerPoz", "PanCenaObrMag", "PanWyliczWartPocz",
        "PanKodNaWydruku", "PanWylWart", "PanParam1", "PanParam3", "PanRemZamyka"}},
  };
  // Captions and ordered visible panels are compared case by case; kind 1 alone shows the
  // document-text panel.
  for (const P& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    auto o = Okno(p.rodzaj);
    EXPECT_EQ(o->GetCaption().str(), p.tytul);
    EXPECT_EQ(Nazwy(o->WidocznePanele()), p.panele);
  }
}

TEST_F(ZatwierdzenieTest, Rodzaje0Do2ListyIKody) {
  auto o0 = Okno(0);
  EXPECT_EQ(Pozycje(o0->CbCenyZak), (std::vector<std::string>{"z dokumentów", "ceny ewidencyjne (aktualne)"}));
  // Kind 0 offers two purchase-price entries with codes "0" and "3" and no default.
  EXPECT_EQ(o0->KodyCenyZak, (TListaKodow{"0", "3"}));
  EXPECT_EQ(o0->CbCenyZak->GetItemIndex(), -1);
  EXPECT_EQ(o0->CbWylWart->GetItemIndex(), -1);
  EXPECT_EQ(o0->LblWylWart->GetCaption(), "Rozbić dane wg kontrah.");

  for (bool kalkorn : {false, true}) {
    SCOPED_TRACE(kalkorn);
    TUstawieniaWykazow u;
    u.UkrycPoziomCenKalkorn = kalkorn;
    Ustawienia(u);
    auto o1 = Okno(1);
    // With kalkorn hidden, code "1" is dropped and the rest keep their order: "0","3","2". In both
    // cases the combo has one item per code.
    EXPECT_EQ(o1->KodyCenyZak, (kalkorn ? TListaKodow{"0", "3", "2"} : TListaKodow{"0", "1", "3", "2"}));
    EXPECT_EQ(o1->CbCenyZak->Items()->Count(), static_cast<int>(o1->KodyCenyZak.size()));
    EXPECT_EQ(Pozycje(o1->CbCenaObrMag), (std::vector<std::string>{"nie", "tak"}));
    EXPECT_EQ(o1->CbCenaObrMag->GetItemIndex(), 0);
    EXPECT_EQ(o1->LblDostawca->GetCaption(), "Odbiorcy:");
    EXPECT_FALSE(o1->PanParam5->GetVisible());
    // Kind 1 permits sale bits 31 to 35 and 37.
    for (int b : {31, 32, 33, 34, 35, 37}) EXPECT_TRUE(o1->DozwoloneDokSprzedazy.test(b)) << b;
  }
  // Default settings are restored, so the kind-2 windows below are not built with kalkorn hidden.
  Ustawienia({});

  auto o2 = Okno(2);
  EXPECT_EQ(Pozycje(o2->CbParam3), (std::vector<std::string>{"nie", "tak", "tak, z uwzgl. luźnych faktur i korekt sprzedaży"}));
  EXPECT_EQ(o2->CbParam3->GetItemIndex(), 1);
  EXPECT_EQ(o2->LblParam1->GetCaption(), "Receptury/Przesunięcie: ");
  EXPECT_FALSE(o2->PanCenaIlWart->GetVisible());
  EXPECT_FALSE(o2->DozwoloneDokSprzedazy.test(31));
  // Parameter 742 shows PanCenaIlWart in kind 2, with codes {"0","1"} and the second entry
  // selected.
  Parametr(742, 1);
  auto f = Okno(2);
  EXPECT_TRUE(f->PanCenaIlWart->GetVisible());
  EXPECT_EQ(f->KodyCenaIlWart, (TListaKodow{"0", "1"}));
  EXPECT_EQ(f->CbCenaIlWart->GetItemIndex(), 1);
  EXPECT_EQ(f->LblCenaIlWart->GetCaption(), "Startuj od dok. kolejki FIFO");
}

}  // namespace

namespace {

// The visible panels, from the top, that each kind's window ends its construction with.
struct UkladOkna {
  // Kind number passed to Okno.
  int rodzaj;
  // Expected window caption.
  const char* tytul;
  // Visible panel names in top-to-bottom order.
  std::vector<std::string> panele;
};

// Turns a brace list of names into the vector that Nazwy's result is compared with.
std::vector<std::string> Panele(std::initializer_list<const char*> n) { return {n.begin(), n.end()}; }

// The table covers kinds 12 to 60 except 15 and 28, which serve elsewhere as reference layouts.
// Kind 49 is the only entry without PanTop.
const UkladOkna kUklady[] = {
    {12, "Karta magazynowa",
     Panele({"PanTop", "PanWybor", "PanAsortyment", "PanKategorie", "PanTowaryDostawcow", "PanDaty", "PanMagazyn",
             "PanCenyZak", "PanCenaObrMag", "PanCenaIlWart", "PanWyliczWartPocz", "PanKodNaWydruku", "PanWylWart",
             "PanParam1", "PanParam3", "PanRemZamyka"})},
    {13, "Bilans wymiany opakowań",
     Panele({"PanTop", "PanAsortyment", "PanKategorie", "PanDaty", "PanKontrahent", "PanMagazyn"})},
    {14, "Ranking dostawców",
     Panele({"PanTop", "PanWybor", "PanAsortyment", "PanDaty", "PanKontrahent", "PanMagazyn", "PanDokSprzed",
             "PanOpuscZerPoz", "PanMarzaNetBrt", "PanNumer", "PanPoziom"})},
    {16, "Ranking producentów",
     Panele({"PanTop", "PanWybor", "PanAsortyment", "PanDaty", "PanKontrahent", "PanMagazyn", "PanDokSprzed",
             "PanOpuscZerPoz", "PanMarzaNetBrt", "PanNumer", "PanPoziom"})},
    {17, "Zakupy towarów wg faktur",
     Panele({"PanTop", "PanWybor", "PanWyborTowarowGrupowanie", "PanAsortyment", "PanKategorie", "PanTowaryDostawcow",
             "PanMain", "PanDaty", "PanKontrahent", "PanMagazyn", "PanOpuscZerPoz", "PanCenyZak", "PanCenaIlWart",
             "PanMarzaNetBrt", "PanWylWart", "PanParam1", "PanParam3"})},
    {18, "Zakupy towarów",
     Panele({"PanTop", "PanWybor", "PanWyborTowarowGrupowanie", "PanAsortyment", "PanKategorie", "PanTowaryDostawcow",
             "PanMain", "PanDaty", "PanKontrahent", "PanMagazyn", "PanDokument", "PanDokZakupu", "PanOpuscZerPoz",
             "PanCenyZak", "PanMarzaNetBrt", "PanWyliczWartPocz", "PanWylWart", "PanParam1", "PanParam3"})},
    {19, "Sprzedaż towarów - wg partii",
     Panele({"PanTop", "PanWybor", "PanWyborTowarowGrupowanie", "PanAsortyment", "PanKategorie", "PanTowaryDostawcow",
             "PanMain", "PanDaty", "PanKontrahent", "PanMagazyn", "PanDokument", "PanUzytkownik", "PanDokSprzed",
             "PanDokWewn", "PanOpuscZerPoz", "PanCenyZak", "PanMarzaNetBrt", "PanWyliczWartPocz", "PanWylWart",
             "PanParam1", "PanParam3"})},
    {20, "Stan na dzień",
     Panele({"PanTop", "PanWybor", "PanAsortyment", "PanKategorie", "PanTowaryDostawcow", "PanMain", "PanDaty",
             "PanMagazyn", "PanDokument", "PanStany", "PanOpuscZerPoz", "PanCenyZak", "PanCenaObrMag"})},
    {21, "Karta magazynowa",
     Panele({"PanTop", "PanTowar", "PanDaty", "PanMagazyn", "PanCenaObrMag", "PanWyliczWartPocz", "PanParam1",
             "PanParam3"})},
    {22, "Raport akcyzy",
     Panele({"PanTop", "PanWybor", "PanAsortyment", "PanKategorie", "PanDaty", "PanParam1", "PanParam3"})},
    {23, "Rejestr zwrotów", Panele({"PanTop", "PanWybor", "PanAsortyment", "PanDaty", "PanMagazyn", "PanParam3"})},
    {24, "Raport CITO", Panele({"PanTop", "PanDaty"})},
    {25, "Raport Intrastat", Panele({"PanTop", "PanDaty", "PanKontrahent"})},
    {26, "Analiza remanentu wg partii",
     Panele({"PanTop", "PanWybor", "PanAsortyment", "PanTowaryDostawcow", "PanCenyZak", "PanCenaObrMag",
             "PanCenaIlWart", "PanParam1", "PanParam3", "PanRemZamyka"})},
    {27, "Nierotujące towary",
     Panele({"PanTop", "PanWybor", "PanAsortyment", "PanTowaryDostawcow", "PanDaty", "PanMagazyn", "PanDokZakupu",
             "PanDokSprzed", "PanParam1", "PanParam3", "PanRemZamyka"})},
    {29, "Towary przeterminowane",
     Panele({"PanTop", "PanWybor", "PanAsortyment", "PanKategorie", "PanTowaryDostawcow", "PanMagazyn",
             "PanCenaObrMag", "PanParam1"})},
    {30, "Ranking dostawców - partie",
     Panele({"PanTop", "PanWybor", "PanAsortyment", "PanDaty", "PanKontrahent", "PanMagazyn", "PanDokSprzed",
             "PanOpuscZerPoz", "PanMarzaNetBrt", "PanParam1", "PanNumer", "PanPoziom"})},
    {31, "Towary zagrożone przeterminowaniem",
     Panele({"PanTop", "PanWybor", "PanAsortyment", "PanKategorie", "PanTowaryDostawcow", "PanDaty", "PanMagazyn",
             "PanDokSprzed", "PanCenaObrMag", "PanParam1", "PanParam3", "PanNumer"})},
    {32, "Dostawy w drodze",
     Panele({"PanTop", "PanKontrahent", "PanMagazyn", "PanDokZakupu", "PanDokSprzed", "PanParam1"})},
    {33, "Obroty według stałych klientów", Panele({"PanTop", "PanDaty", "PanKontrahent", "PanOpuscZerPoz"})},
    {34, "Raport sprzedaży, stanu, ilości zamówionej",
     Panele({"PanTop", "PanWybor", "PanAsortyment", "PanDaty", "PanKontrahent", "PanMagazyn", "PanMarzaNetBrt"})},
    {35, "Raport Krefeld",
     Panele({"PanTop", "PanWybor", "PanAsortyment", "PanDaty", "PanMagazyn", "PanKasy", "PanParam2"})},
    {36, "Ocena realizacji dostaw",
     Panele({"PanTop", "PanWybor", "PanAsortyment", "PanDaty", "PanKontrahent", "PanMagazyn", "PanOpuscZerPoz",
             "PanKodNaWydruku", "PanParam3", "PanRemZamyka"})},
    {37, "Porówn. parag. fisk. z rap. dobowymi(Tesmaro)",
     Panele({"PanTop", "PanDaty", "PanKasy", "PanCenyZak", "PanParam1", "PanParam3", "PanRemZamyka"})},
    {38, "Raport BUTIK", Panele({"PanTop", "PanDaty", "PanMagazyn", "PanKasy", "PanUzytkownik", "PanSkladniki"})},
    {39, "Składniki planów produkcji",
     Panele({"PanTop", "PanParam3", "PanDaty", "PanMagazyn", "PanSkladniki", "PanParam1"})},
    {40, "Obroty według stałych klientów po dokumentach",
     Panele({"PanTop", "PanDaty", "PanKontrahent", "PanOpuscZerPoz"})},
    {41, "Obroty w rozbiciu na pozycje",
     Panele({"PanTop", "PanDaty", "PanCzas", "PanKontrahent", "PanMagazyn", "PanKasy"})},
    {42, "Sprzedaż towarów wg kategorii i stawek VAT",
     Panele({"PanTop", "PanAsortyment", "PanKategorie", "PanDaty", "PanMagazyn", "PanKasy", "PanDokSprzed",
             "PanDokWewn", "PanParam1", "PanParam3"})},
    {43, "Raport braku stanu towaru na magazynie",
     Panele({"PanTop", "PanAsortyment", "PanKategorie", "PanDaty", "PanMagazyn", "PanParam1", "PanParam3"})},
    {44, "Raport użyć promocji", Panele({"PanTop", "PanWybor", "PanAsortyment", "PanDaty", "PanMagazyn", "PanKasy"})},
    {45, "Ocena realizacji zamówień odbiorców",
     Panele({"PanTop", "PanWybor", "PanAsortyment", "PanDaty", "PanKontrahent", "PanMagazyn", "PanSkladniki",
             "PanOpuscZerPoz", "PanParam1", "PanParam3", "PanParam5", "PanRemZamyka"})},
    {46, "Zakres dat dla raportu z karty towaru", Panele({"PanTop", "PanDaty"})},
    {47, "Wiekowanie towarów",
     Panele({"PanTop", "PanWybor", "PanWyborTowarowGrupowanie", "PanAsortyment", "PanKategorie", "PanMain", "PanDaty",
             "PanOkresyDat", "PanMagazyn", "PanDokZakupu", "PanParam1"})},
    {48, "Raport użyć promocji - reguły", Panele({"PanTop", "PanDaty", "PanMagazyn", "PanKasy", "PanParam1"})},
    {49, "Generator zamówień do wielu dostawców z inwentaryzatora", Panele({"PanParam1", "PanParam2", "PanNumer"})},
    {50, "Raport marnowanie żywności", Panele({"PanTop", "PanDaty", "PanParam1", "PanParam2", "PanParam4"})},
    {51, "Minimum zakupowe - lista towarów", Panele({"PanTop", "PanMain", "PanDokument"})},
    {52, "Obroty na towarach wybranych producentów", Panele({"PanTop", "PanKontrahent", "PanDokument"})},
    {53, "Lojalność okresowa", Panele({"PanTop", "PanDaty"})},
    {54, "Makro PCL", Panele({"PanTop", "PanDaty", "PanNumer"})},
    {55, "Wydruk wydań (recepturowy)", Panele({"PanTop", "PanDokument"})},
    {56, "Obroty magazynowe", Panele({"PanTop", "PanKasy", "PanParam1"})},
    {57, "Raport Foodcost",
     Panele({"PanTop", "PanWybor", "PanAsortyment", "PanDaty", "PanMagazyn", "PanKasy", "PanDokSprzed"})},
    {58, "Raport Analiza rachunków gastronomicznych",
     Panele({"PanTop", "PanDaty", "PanMagazyn", "PanKasy", "PanUzytkownik", "PanDokSprzed"})},
    {59, "Porówn. rap. dobowych ze zmianami kasjera", Panele({"PanTop", "PanDaty", "PanKasy", "PanParam1"})},
    {60, "Obroty kaucjami DRS",
     Panele({"PanTop", "PanWybor", "PanAsortyment", "PanTowaryDostawcow", "PanDaty", "PanMagazyn", "PanDokZakupu",
             "PanDokSprzed", "PanDokWewn"})},
};

TEST_F(ZatwierdzenieTest, WidocznePaneleWgRodzaju) {
  // A fresh window is built per kind, so settings left by one entry cannot affect another.
  for (const UkladOkna& u : kUklady) {
    SCOPED_TRACE(u.rodzaj);
    auto o = Okno(u.rodzaj);
    EXPECT_EQ(o->GetCaption().str(), u.tytul);
    EXPECT_EQ(Nazwy(o->WidocznePanele()), u.panele);
  }
}

TEST_F(ZatwierdzenieTest, Rodzaje12Do19ListyIZbiory) {
  auto o12 = Okno(12);
  EXPECT_EQ(Pozycje(o12->CbCenyZak), (std::vector<std::string>{"nie", "tak"}));
  // Kind 12 shows "nie"/"tak" in CbCenyZak but keeps three price-level codes.
  EXPECT_EQ(o12->KodyCenyZak.size(), 3u);  // the price-level codes stay
  EXPECT_EQ(Pozycje(o12->CbRemZamyka), (std::vector<std::string>{"nie", "tak, bez względu na rodzaj rem.", "tak"}));
  EXPECT_EQ(o12->CbRemZamyka->GetItemIndex(), 0);
  auto wzor = Okno(15);  // no block
  // Against kind 15, CbKodNaWydruku moves 17 to the right while its right edge stays put.
  EXPECT_EQ(o12->CbKodNaWydruku->GetLeft(), wzor->CbKodNaWydruku->GetLeft() + 17);
  EXPECT_EQ(o12->CbKodNaWydruku->GetLeft() + o12->CbKodNaWydruku->GetWidth(),
            wzor->CbKodNaWydruku->GetLeft() + wzor->CbKodNaWydruku->GetWidth());

  auto o14 = Okno(14), o16 = Okno(16);
  EXPECT_EQ(Pozycje(o14->CbParam1), (std::vector<std::string>{"dostawców", "producentów"}));
  EXPECT_EQ(o14->CbParam1->GetItemIndex(), 0);
  // Kind 16 leaves CbParam1 empty, while kind 14 offers suppliers or producers.
  EXPECT_EQ(o16->CbParam1->Items()->Count(), 0);
  EXPECT_EQ(o16->LblNumer->GetCaption(), "Pokazywać max. najlepszych producentów");
  for (auto* o : {o14.get(), o16.get()}) {
    EXPECT_TRUE(o->DozwoloneDokSprzedazy.test(31) && o->DozwoloneDokSprzedazy.test(32));
    EXPECT_EQ(Pozycje(o->CbPoziom), (std::vector<std::string>{"wartości", "marży"}));
  }

  auto o17 = Okno(17);
  EXPECT_TRUE(o17->Info->GetVisible());
  EXPECT_EQ(o17->KodyCenyZak, (TListaKodow{"0", "3"}));
  EXPECT_EQ(o17->KodyCenaIlWart, (TListaKodow{"0", "1", "2", "3"}));
  EXPECT_NE(o17->InfoORaporcie.str().find("podpiętych do Faktur dostawcy'"), std::string::npos);
  EXPECT_NE(o17->InfoORaporcie.str().find(".\r\n Ustalony"), std::string::npos);

  auto o19 = Okno(19);
  // Kind 19 removes bits 0, 1, 2, 15, 18 and 25 from the sale kinds and permits 26 to 29.
  for (int b : {0, 1, 2, 15, 18, 25}) EXPECT_FALSE(o19->DozwoloneDokSprzedazy.test(b)) << b;
  for (int b : {26, 27, 28, 29}) EXPECT_TRUE(o19->DozwoloneDokSprzedazy.test(b)) << b;
  // CbWyliczWartPocz gets fixed left 256 and width 89 and defaults to index 1.
  EXPECT_EQ(o19->CbWyliczWartPocz->GetLeft(), 256);
  EXPECT_EQ(o19->CbWyliczWartPocz->GetWidth(), 89);
  EXPECT_EQ(o19->CbWyliczWartPocz->GetItemIndex(), 1);
  EXPECT_EQ(o19->LblDostawca->GetCaption(), "Odbiorcy:");
}

TEST_F(ZatwierdzenieTest, Rodzaje20Do60) {
  auto o20 = Okno(20);
  EXPECT_FALSE(o20->DTPDataKon->GetVisible());
  EXPECT_EQ(o20->LblOdDaty->GetCaption(), "Na dzień:");
  EXPECT_EQ(o20->CbParam3->GetItemIndex(), 1);
  auto o23 = Okno(23), wzor = Okno(15);
  EXPECT_EQ(o23->CbParam3->GetLeft(), wzor->CbParam3->GetLeft() + 50);
  EXPECT_FALSE(o23->Info->GetVisible());
  for (bool paliwa : {false, true}) {
    TUstawieniaWykazow u;
    // Both fuel-station flags are switched together. Only purchase kind 17 depends on them; the
    // sale kinds of kind 27 stay the same.
    u.StacjaPaliw = u.SaWpisyDlaStacjiPaliw = paliwa;
    Ustawienia(u);
    auto o27 = Okno(27);
    EXPECT_EQ(Bity(o27->DozwoloneDokSprzedazy), (std::vector<int>{4, 5, 10, 11, 16, 19, 25, 30}));
    const std::vector<int> zakup = paliwa ? std::vector<int>{0, 4, 7, 8, 15, 17, 19} : std::vector<int>{0, 4, 7, 8, 15, 19};
    EXPECT_EQ(Bity(o27->DozwoloneDokZakupu), zakup);
    EXPECT_TRUE(o27->Info->GetVisible());
    // CbParam1 is placed 130 to the right of EdParam2.
    EXPECT_EQ(o27->CbParam1->GetLeft(), o27->EdParam2->GetLeft() + 130);
    EXPECT_EQ(o27->CbParam3->GetWidth(), 55);
    EXPECT_EQ(o27->CbRemZamyka->GetItemIndex(), 1);
    const std::string info = o27->InfoORaporcie.str();
    // substr needs at least 11 characters, otherwise it throws out_of_range, which fails the test.
    EXPECT_EQ(info.substr(info.size() - 11), "RapNRot.m5p");
    EXPECT_NE(info.find("na wybranych typach dokumentów sprzedaży.\r\nTypy dok."), std::string::npos);
  }
  auto o30 = Okno(30), o32 = Okno(32), o37 = Okno(37), o36 = Okno(36);
  for (int b : {0, 1, 2, 15, 18, 25, 31, 32}) EXPECT_FALSE(o30->DozwoloneDokSprzedazy.test(b)) << b;
  EXPECT_EQ(Bity(o32->DozwoloneDokZakupu), (std::vector<int>{0, 4, 19}));
  EXPECT_EQ(Bity(o32->DozwoloneDokSprzedazy), (std::vector<int>{30}));
  // Kinds 32 and 60 set PustyWyborDok.
  EXPECT_TRUE(o32->PustyWyborDok);
  EXPECT_EQ(Pozycje(o37->CbParam1), (std::vector<std::string>{"tak", "nie"}));
  EXPECT_EQ(o37->CbCenyZak->GetLeft(), wzor->CbCenyZak->GetLeft() + 15);
  // Kind 37's till list uses context 3 and has no list options set.
  EXPECT_EQ(o37->ListaKas->GetKontekst(), 3);
  EXPECT_TRUE(o37->ListaKas->OpcjeListy.none());
  EXPECT_EQ(o36->CbParam3->GetLeft(), wzor->CbParam3->GetLeft() + 40);
  const std::string info = o36->InfoORaporcie.str();
  // The kind-36 description has exactly 11 line feeds and ends with CR LF.
  EXPECT_EQ(std::count(info.begin(), info.end(), '\n'), 11);
  EXPECT_EQ(info.substr(info.size() - 2), "\r\n");
  auto o38 = Okno(38), o39 = Okno(39), o45 = Okno(45);
  // kody lists the component names in index order, through getSkladnikByIndeks.
  auto kody = [](const TLkSkladniki& s) {
    std::vector<std::string> w;
    for (int i = 0; i < s.getIloscSkladnikow(); ++i) w.push_back(s.getNazwaSkladnika(s.getSkladnikByIndeks(i)).str());
    return w;
  };
  EXPECT_EQ(kody(o38->Skladniki), (std::vector<std::string>{"GOT", "KAR", "PRZ"}));
  EXPECT_EQ(o38->Skladniki.getTytulSkladnika(0), "Gotówka");
  // Kind 38 has three components with RodzajWyboru 1. Kind 39 has seven and kind 45 ten.
  EXPECT_EQ(o38->Skladniki.RodzajWyboru, 1);
  EXPECT_EQ(o39->Skladniki.getIloscSkladnikow(), 7);
  EXPECT_EQ(o39->Skladniki.getNazwaSkladnika(6), "ODR");
  EXPECT_EQ(o45->Skladniki.getIloscSkladnikow(), 10);
  EXPECT_EQ(o45->Skladniki.getNazwaSkladnika(1), "ODR");
  EXPECT_EQ(o45->Skladniki.getPrefixNazwy(), "SkladnikORZOStatusZam_");
  // In kind 39, PanParam3 sits directly below PanTop.
  EXPECT_EQ(o39->PanParam3->GetTop(), o39->PanTop->GetTop() + o39->PanTop->GetHeight());
  EXPECT_EQ(o39->CbParam3->GetLeft(), wzor->CbParam3->GetLeft() + 105);
  // In kind 45, the right edges of CbParam5 and CbRemZamyka line up; CbRemZamyka has six entries.
  EXPECT_EQ(o45->CbParam5->GetLeft() + o45->CbParam5->GetWidth(),
            o45->CbRemZamyka->GetLeft() + o45->CbRemZamyka->GetWidth());
  EXPECT_EQ(Pozycje(o45->CbParam5), (std::vector<std::string>{"nie", "tak"}));
  EXPECT_EQ(o45->CbRemZamyka->Items()->Count(), 6);
  auto o42 = Okno(42), o43 = Okno(43), o44 = Okno(44);
  EXPECT_EQ(Bity(o42->DozwoloneDokSprzedazy), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(o42->CbParam1->GetItemIndex(), 1);
  EXPECT_EQ(o43->CbParam1->GetLeft(), wzor->CbParam1->GetLeft() + 15);
  EXPECT_FALSE(o43->DTPDataKon->GetVisible());
  // The kind-43 description ends with the 13-character tail "był dodatni.".
  EXPECT_EQ(o43->InfoORaporcie.str().substr(o43->InfoORaporcie.str().size() - 13), "był dodatni.");
  EXPECT_EQ(o44->CbParam1->GetItemIndex(), -1);
  auto o47 = Okno(47), o49 = Okno(49), o50 = Okno(50), o51 = Okno(51), o60 = Okno(60);
  // In kind 47 the date panel is cut to height 24 and the start picker takes the hidden CbDaty's
  // top.
  EXPECT_EQ(o47->PanDaty->GetHeight(), 24);
  EXPECT_FALSE(o47->CbDaty->GetVisible());
  EXPECT_EQ(o47->DTPDataPocz->GetTop(), o47->CbDaty->GetTop());
  EXPECT_EQ(o49->CbParam1->GetLeft(), wzor->CbParam1->GetLeft() - 23);
  // Kind 49 aligns EdParam2 with MEdNumer and left-justifies the number editor.
  EXPECT_EQ(o49->EdParam2->GetLeft(), o49->MEdNumer->GetLeft());
  EXPECT_EQ(o49->MEdNumer->GetAlignment(), taLeftJustify);
  EXPECT_EQ(o50->EdParam4->GetHint(), "koszty transportu i dystrybucji przekazania żywności do OPP:");
  EXPECT_EQ(o50->EdParam2->GetLeft(), wzor->EdParam2->GetLeft() + 100);
  // Kind 51's PanMain ends where CbPominUsTow begins.
  EXPECT_EQ(o51->PanMain->GetHeight(), o51->CbPominUsTow->GetTop());
  EXPECT_EQ(Bity(o60->DozwoloneDokWewn), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Bity(o60->DozwoloneDokZakupu), (std::vector<int>{0, 1, 3, 6, 11, 15, 19}));
  // Kind 60 permits 14 sale kinds, internal kinds 0 to 6 and purchase kinds {0,1,3,6,11,15,19}.
  EXPECT_EQ(o60->DozwoloneDokSprzedazy.count(), 14u);
  EXPECT_TRUE(o60->PustyWyborDok);
  EXPECT_FALSE(o60->Info->GetVisible());  // no description to show
  auto o58 = Okno(58);
  // Kind 58's user list has FiltrLiczbowy 3 and FiltrLogiczny false, and the window permits no
  // purchase kinds.
  EXPECT_EQ(o58->ListaUzytkownikow->FiltrLiczbowy, 3);
  EXPECT_FALSE(o58->ListaUzytkownikow->FiltrLogiczny);
  EXPECT_EQ(Bity(o58->DozwoloneDokSprzedazy), (std::vector<int>{0, 1, 4, 5, 9, 11, 25}));
  EXPECT_TRUE(o58->DozwoloneDokZakupu.none());
  auto o26 = Okno(26);
  // Kind 26 places CbPominZerowe at left 220, sets CbCenaIlWart's width to 125 and leaves CbParam3
  // unselected.
  EXPECT_EQ(o26->CbPominZerowe->GetLeft(), 220);
  EXPECT_EQ(o26->CbCenaIlWart->GetWidth(), 125);
  EXPECT_EQ(o26->CbParam3->GetItemIndex(), -1);
}

}  // namespace

namespace {

TEST_F(ZatwierdzenieTest, PodsumowaniaWyborow) {
  auto o = Okno(1);
  o->FormShow(nullptr);
  EXPECT_EQ(o->EdAsortyment->GetText(), "<wszystkie>");
  EXPECT_EQ(o->EdDokument->GetText(), "<nie wybrany>");
  EXPECT_EQ(o->EdUzytkownik->GetText(), "<nie wybrany>");
  EXPECT_EQ(o->EdKontrahent->GetText(), "<wszyscy>");
  EXPECT_EQ(o->LblDostawca->GetCaption(), "Odbiorcy:");
  // The sale-kind summary shows the 7 defaults against the number of permitted kinds.
  EXPECT_EQ(o->EdDokSprzed->GetText(), "wybranych: 7 / " + std::to_string(o->DozwoloneDokSprzedazy.count()));
  // A list loaded with all three assortments is summarised by count, unlike an empty list, which
  // reads "<wszystkie>".
  o->ListaAsortymentow->WczytajZBazy();
  o->OdswiezKontrolke(o->EdAsortyment);
  EXPECT_EQ(o->EdAsortyment->GetText(), "wybranych asortymentów: 3");
  // Row 1 is removed repeatedly, 3 to 2 to 1, so row 0 remains and the summary shows that row's
  // Opis.
  while (o->ListaAsortymentow->GetIlosc() > 1) {
    o->ListaAsortymentow->SetPozycja(1);
    o->ListaAsortymentow->Usun();
  }
  o->OdswiezKontrolke(o->EdAsortyment);
  EXPECT_EQ(o->EdAsortyment->GetText(), o->ListaAsortymentow->Elementy()[0].Opis);
  EXPECT_TRUE(o->SbAsortyment->GetEnabled());

  // A window without the report's right locks its choosers.
  OdbierzPrawo(111);
  auto z = Okno(1);
  z->FormShow(nullptr);
  // Without right 111, the window is read-only after FormShow and disables both choosers and
  // combos.
  EXPECT_TRUE(z->TylkoOdczyt);
  EXPECT_FALSE(z->SbAsortyment->GetEnabled());
  EXPECT_FALSE(z->CbParam1->GetEnabled());
}

}  // namespace
