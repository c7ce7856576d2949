// The filter window's choosers and small handlers over a small shop: element lists stored
// empty when everything is chosen, counterparties, users, Enter on a choice edit, clearing,
// the document-kind choosers and their warnings, the quantity editors, the status-bar buttons
// by use, context reports and the document-text selection saved and restored with the filter.
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "FiltrTestSupport.h"
#include "platform/suite/WyborWielokrotny.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/support/RapTekstyDok.h"
#include "reports/windows/FmOrxRapFiltrTypowDok.h"

namespace filtrtest {
namespace {

// The multi-choice window as a script: each call takes the next answer (none: cancel) and
// records the title and the ids offered.
class WyborSkryptowy : public IWyborWielokrotny {
public:
  using Odpowiedz = std::function<bool(const std::vector<TElementListy>&, TMacSetOfIntegers&)>;
  // The constructor installs this object as the multi-choice window and keeps the one returned.
  // The destructor reinstalls it, so the script is active exactly while the fixture member lives.
  WyborSkryptowy() { poprzedni_ = UstawWyborWielokrotny(this); }
  ~WyborSkryptowy() override { UstawWyborWielokrotny(poprzedni_); }
  // Every call is recorded, including calls with no answer queued. Oferowane holds only the latest
  // call's ids. Answers are used first in, first out, and an empty queue acts as a cancel that
  // leaves z untouched.
  bool Wybierz(const AnsiString& tytul, const std::vector<TElementListy>& el, TMacSetOfIntegers& z) override {
    Tytuly.push_back(tytul.str());
    Oferowane.clear();
    for (const auto& e : el) Oferowane.push_back(e.Id);
    if (odpowiedzi_.empty()) return false;
    // The answer is moved out before pop_front, because pop_front destroys the front element.
    Odpowiedz o = std::move(odpowiedzi_.front());
    odpowiedzi_.pop_front();
    return o(el, z);
  }
  // Adds every offered id to whatever z already holds and confirms the choice.
  void Wszystkie() {
    odpowiedzi_.push_back([](const auto& el, TMacSetOfIntegers& z) {
      for (const auto& e : el) z.Add(e.Id);
      return true;
    });
  }
  // Replaces z with exactly the given ids and confirms. An empty vector gives a confirmed empty
  // choice.
  void Tylko(std::vector<int> ids) {
    odpowiedzi_.push_back([ids](const auto&, TMacSetOfIntegers& z) {
      z.Clear();
      for (int i : ids) z.Add(i);
      return true;
    });
  }
  // Clears z and reports cancel. Tests then expect the window to keep its earlier choice, even
  // though the set it passed was emptied.
  void Anuluj() {
    odpowiedzi_.push_back([](const auto&, TMacSetOfIntegers& z) {
      z.Clear();
      return false;
    });
  }
  // Titles of all calls, in call order, accumulated over the whole test.
  std::vector<std::string> Tytuly;
  std::vector<int> Oferowane;

private:
  // Queued answers, consumed one per Wybierz call.
  std::deque<Odpowiedz> odpowiedzi_;
  // The chooser that was active before construction, restored by the destructor.
  IWyborWielokrotny* poprzedni_;
};

// Acts on the document-kind dialog once it is modal.
void PrzyDialoguTypow(std::function<void(TFmOrxRapFiltrTypowDok*)> akcja) {
  // The dialog blocks inside its own modal loop, so the work is done by a 1 ms timer that fires
  // within that loop. The timer has no parent and is freed with deleteLater once the dialog is
  // found.
  auto* zegar = new QTimer;
  QObject::connect(zegar, &QTimer::timeout, [zegar, akcja] {
    QWidget* w = QApplication::activeModalWidget();
    // The TForm is reached through the widget's "kvForm" property, which holds a void pointer.
    // dynamic_cast then rejects any other modal form.
    auto* forma = w ? static_cast<TForm*>(w->property("kvForm").value<void*>()) : nullptr;
    auto* okno = dynamic_cast<TFmOrxRapFiltrTypowDok*>(forma);
    // Until the type dialog is up and reports IsModal, the timer keeps polling.
    if (!okno || !okno->IsModal()) return;
    // The timer is stopped before the action runs, so the action runs once even if it re-enters
    // the event loop.
    zegar->stop();
    zegar->deleteLater();
    okno->BlokadaZamkniecia = false;
    akcja(okno);
  });
  zegar->start(1);
}

class Wybory : public FiltrTest {
protected:
  // The base SetUp runs first because the rows go through tdb. Counterparties 10 and 11 are
  // customers, 11 and 12 suppliers, 10 and 12 producers. Warehouse ids 3, 5 and 7 are deliberately
  // not consecutive.
  void SetUp() override {
    FiltrTest::SetUp();
    Application->Initialize();
    tdb->Exec("insert into Asort (AsId, Nazwa) values (1, 'Napoje'), (2, 'Pieczywo'), (3, 'Słodycze')");
    tdb->Exec("insert into Kategoria (KatId, Nazwa) values (1, 'A'), (2, 'B')");
    tdb->Exec("insert into Magazyn (MagId, Nazwa) values (3, 'M3'), (5, 'M5'), (7, 'M7')");
    tdb->Exec("insert into Kontrahent (KontrId, Nazwa, Odbiorca, Dostawca, Producent) values "
              "(10, 'Alfa', 1, 0, 1), (11, 'Beta', 1, 1, 0), (12, 'Gamma', 0, 1, 1)");
    tdb->Exec("insert into Uzytkownik (UzId, Identyfikator, Nazwisko, NrKasjera) values (7, 'ak', 'Kowalska', 12)");
  }
  WyborSkryptowy wybor;
};

// Each case is one chooser: its button, summary edit, element list, stored set, one id to pick and
// that id's name.
TEST_F(Wybory, ElementListsStoreEverythingAsEmptyAndAPartAsItIs) {
  auto o = Okno(1);
  const struct {
    TORXSpeedButton* przycisk;
    TORXEdit* edycja;
    TDmORXListaElementow* lista;
    TMacSetOfIntegers* zbior;
    int jeden;
    const char* opis;
  } przypadki[] = {
      {o->SbAsortyment, o->EdAsortyment, o->ListaAsortymentow.get(), &o->Asortymenty, 2, "Pieczywo"},
      {o->SbKategorie, o->EdKategoria, o->ListaKategorii.get(), &o->Kategorie, 1, "A"},
      {o->SbMagazyn, o->EdMagazyn, o->ListaMagazynow.get(), &o->Magazyny, 5, "M5"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Each chooser runs three steps. Picking one id gives tag 1, the name and one list row. A
    // cancel gives tag 0 and keeps that choice. Choosing everything stores an empty set and an
    // empty list and shows "<wszystkie>".
    wybor.Tylko({p.jeden});
    p.przycisk->Click();
    EXPECT_EQ(p.przycisk->GetTag(), 1);
    EXPECT_EQ(p.edycja->GetText().str(), p.opis);
    EXPECT_EQ(p.zbior->GetCount(), 1);
    EXPECT_EQ(p.lista->GetIlosc(), 1);
    wybor.Anuluj();
    p.przycisk->Click();
    EXPECT_EQ(p.przycisk->GetTag(), 0);
    EXPECT_EQ(p.edycja->GetText().str(), p.opis);
    EXPECT_EQ(p.zbior->GetCount(), 1);
    wybor.Wszystkie();
    p.przycisk->Click();
    EXPECT_EQ(p.edycja->GetText().str(), "<wszystkie>");
    EXPECT_TRUE(p.zbior->IsEmpty());
    EXPECT_EQ(p.lista->GetIlosc(), 0);
  }
  // The marks start from the current choice: all when the list is empty.
  wybor.Tylko({1, 3});
  o->SbAsortyment->Click();
  EXPECT_EQ(o->EdAsortyment->GetText().str(), "wybranych asortymentów: 2");
}

TEST_F(Wybory, UsersKeepTheFullListAndCounterpartiesOfTheKindAreStoredEmpty) {
  auto o = Okno(1);
  wybor.Wszystkie();
  o->SbUzytkownik->Click();
  // Choosing every user keeps both ids and sets WszyscyUzytkownicy instead of storing an empty
  // set.
  EXPECT_TRUE(o->WszyscyUzytkownicy);
  EXPECT_EQ(o->Uzytkownicy.GetCount(), 2);
  EXPECT_EQ(o->EdUzytkownik->GetText().str(), "<wszyscy>");
  o->SbUsUzytkownik->Click();
  EXPECT_TRUE(o->Uzytkownicy.IsEmpty());
  EXPECT_TRUE(o->WszyscyUzytkownicy);  // the clear button leaves it
  EXPECT_EQ(o->EdUzytkownik->GetText().str(), "<nie wybrany>");

  // Kind 1 chooses customers: both of them are "all".
  wybor.Wszystkie();
  o->SbKontrahent->Click();
  // Only counterparties flagged as customers (10 and 11) are offered in kind 1, and choosing both
  // is stored as empty.
  EXPECT_EQ(wybor.Oferowane, (std::vector<int>{10, 11}));
  EXPECT_TRUE(o->Kontrahenci.IsEmpty());
  EXPECT_EQ(o->EdKontrahent->GetText().str(), "<wszyscy>");
  wybor.Tylko({11});
  o->SbKontrahent->Click();
  EXPECT_EQ(o->EdKontrahent->GetText().str(), "Beta");
  // The key goes through a variable because the key-up handler takes it by reference. Delete
  // clears the chosen counterparty.
  int del = VK_DELETE;
  o->EdKontrahent->OnKeyUp(o->EdKontrahent, del, 0);
  EXPECT_TRUE(o->Kontrahenci.IsEmpty());

  // Producers: a full choice stays full.
  wybor.Wszystkie();
  o->SbProducent->Click();
  // Producers 10 and 12 are both chosen, yet the set keeps both ids and the edit shows a count,
  // not "<wszyscy>".
  EXPECT_EQ(o->Producenci.GetCount(), 2);
  EXPECT_EQ(o->EdProducent->GetText().str(), "wybranych: 2");
}

TEST_F(Wybory, EnterOnAChoiceEditMovesOnOnlyAfterAChoice) {
  auto o = Okno(1);
  // The window is shown for the Enter-handling calls and hidden again at the end of the test.
  o->Show();
  bool dalej = true;
  wybor.Anuluj();
  // A cancelled choice sets dalej to false, so Enter does not move on.
  o->WywolajWybor(o->EdKategoria, dalej, false);
  EXPECT_FALSE(dalej);
  wybor.Tylko({2});
  dalej = true;
  o->WywolajWybor(o->EdKategoria, dalej, false);
  EXPECT_TRUE(dalej);
  EXPECT_EQ(o->EdKategoria->GetText().str(), "B");
  wybor.Tylko({1});
  dalej = false;
  // With the last argument true, dalej ends false even after a confirmed choice.
  o->WywolajWybor(o->EdKategoria, dalej, true);
  EXPECT_FALSE(dalej);
  o->Hide();
}

TEST_F(Wybory, SalesKindsWarnAfterAConfirmedChoiceOnly) {
  auto o = Okno(1);
  const auto przed = o->DokSprzedazy;
  // The dialog is cancelled after a mark is set inside it. DokSprzedazy must stay as it was, and
  // no warning appears.
  PrzyDialoguTypow([](TFmOrxRapFiltrTypowDok* d) {
    d->Znacznik(true, 0);
    if (TMStatusButton* b = d->StatBar->FindButton("Anuluj")) b->DoClick();
  });
  o->SbDokSprzed->Click();
  EXPECT_EQ(o->DokSprzedazy, przed);
  EXPECT_TRUE(dialogs.Boxes.empty());

  const struct {
    std::vector<int> rodzaje;
    std::vector<std::string> teksty;
  } przypadki[] = {
      {{12, 5, 18},
       {"Uwzględnienie dokumentu receptury może spowodować podwójne \n\rzaliczenie wartości sprzedaży towarów, które "
        "były na recepturze,\n\rraz zaliczona zostanie sprzedaż składników, a drugi raz towarów\n\rbędących wynikiem "
        "tej receptury",
        "Jednoczesne uwzględnienie faktury do paragonu  oraz paragonu może spowodować,\n\rże wartości sprzedaży mogą "
        "ulec zniekształceniu. \n\r"}},
      {{35, 4}, {"Jednoczesne uwzględnienie obrotu opakowań na fakturze do par.  oraz paragonu może spowodować,\n\rże "
                 "wartości sprzedaży mogą ulec zniekształceniu. \n\r"}},
      {{18, 35, 5}, {"Jednoczesne uwzględnienie faktury do paragonu  i obrotu opakowań na fakturze do par.  oraz "
                     "paragonu może spowodować,\n\rże wartości sprzedaży mogą ulec zniekształceniu. \n\r"}},
      {{18}, {}},
  };
  // Bit 35 is added to the permitted sale kinds before the cases, two of which mark it.
  o->DozwoloneDokSprzedazy.set(35);
  for (const auto& p : przypadki) {
    dialogs.Boxes.clear();
    // p and o are captured by reference. The timer fires within the modal loop of the click below,
    // while both are still alive in this iteration.
    PrzyDialoguTypow([&p, &o](TFmOrxRapFiltrTypowDok* d) {
      o->EdycjaDokSprzedazy.reset();
      // The action sets the edited bits directly instead of clicking marks, then confirms with OK.
      for (int r : p.rodzaje) o->EdycjaDokSprzedazy.set(static_cast<size_t>(r));
      if (TMStatusButton* b = d->StatBar->FindButton("OK")) b->DoClick();
    });
    o->SbDokSprzed->Click();
    std::vector<std::string> teksty;
    for (const auto& b : dialogs.Boxes) teksty.push_back(b.Text.str());
    // Kinds {12,5,18} give the recipe warning and the invoice-to-receipt warning. {35,4} gives one
    // packaging warning. {18,35,5} gives one combined warning. {18} alone gives none.
    EXPECT_EQ(teksty, p.teksty);
    EXPECT_EQ(Bity(o->DokSprzedazy), p.rodzaje.size() == 3 && p.rodzaje[0] == 12
                                         ? (std::vector<int>{5, 12, 18})
                                         : Bity(o->EdycjaDokSprzedazy));
  }
}

TEST_F(Wybory, KindDialogReadsAndMarksTheOfferedKindsOnly) {
  auto o = Okno(1);
  // Permitted internal kinds are {2,5} and edited ones {5,7}. Row indexes of the dialog count only
  // permitted kinds, so row 1 is kind 5 (marked, "Remanent") and row 2 does not exist.
  o->DozwoloneDokWewn.reset();
  o->DozwoloneDokWewn.set(2).set(5);
  o->EdycjaDokWewn.reset();
  o->EdycjaDokWewn.set(5).set(7);
  bool jest = false, z = false;
  AnsiString n;
  o->PobierzTypDokWewn(jest, z, n, 1);
  EXPECT_TRUE(jest && z);
  EXPECT_EQ(n.str(), "Remanent");
  o->PobierzTypDokWewn(jest, z, n, 2);
  EXPECT_FALSE(jest);
  // Marking row 0 adds kind 2. Kind 7, which is not offered, stays set, giving {2,5,7}.
  o->ZaznaczTypDokWewn(true, 0);
  EXPECT_EQ(Bity(o->EdycjaDokWewn), (std::vector<int>{2, 5, 7}));
}

TEST_F(Wybory, QuantityEditorsKeepMinimumBelowMaximum) {
  auto o = Okno(2);
  AnsiString t;
  // An unset limit reads "bez limitu" when the third argument is true, and empty when it is false.
  o->PobiezTekst(t, o->MEdStanMin, true);
  EXPECT_EQ(t.str(), "bez limitu");
  o->PobiezTekst(t, o->MEdStanMin, false);
  EXPECT_EQ(t.str(), "");
  o->MEdStanMax->SetText("10");
  o->OdczytajKontrolke(o->MEdStanMax);
  // The comma decimal is accepted. A minimum of 12.5 above the maximum of 10 is clamped down to
  // 10.
  o->MEdStanMin->SetText("12,5");
  o->OdczytajKontrolke(o->MEdStanMin);
  EXPECT_TRUE(o->CzyStanMin && o->CzyStanMax);
  EXPECT_EQ(o->StanMin, 10);
  // A maximum of 4, below the current minimum, is not taken; StanMax stays 10 and is shown with
  // three decimals.
  o->MEdStanMax->SetText("4");
  o->OdczytajKontrolke(o->MEdStanMax);
  EXPECT_EQ(o->StanMax, 10);
  o->PobiezTekst(t, o->MEdStanMax, true);
  EXPECT_EQ(t.str(), "10.000");
  o->MEdStanMin->SetText("");
  o->OdczytajKontrolke(o->MEdStanMin);
  EXPECT_FALSE(o->CzyStanMin);
  // Non-numeric text throws and leaves the minimum unset, as the empty text before did.
  o->MEdStanMin->SetText("x");
  EXPECT_ANY_THROW(o->OdczytajKontrolke(o->MEdStanMin));
  EXPECT_FALSE(o->CzyStanMin);
}

TEST_F(Wybory, AUserConfigurationLocksChoosersAndHidesSaving) {
  TMConfig lista;
  // A parameter list with PKonfUzNS "3" makes OK read "OK", hides the save, export and import
  // buttons, and disables the category and goods-type choosers.
  lista.SetValue("PKonfUzNS", "3");
  auto o = Okno(1, 111, &lista);
  o->OdswiezPasekStatusu();
  EXPECT_EQ(o->StatBar->FindButton("OK")->GetText().str(), "OK");
  for (const char* n : {"Zapisz", "ExpParam", "ImpParam"}) EXPECT_FALSE(o->StatBar->FindButton(n)->GetVisible()) << n;
  EXPECT_FALSE(o->SbKategorie->GetEnabled());
  EXPECT_FALSE(o->SbTypyTowarow->GetEnabled());

  auto zwykle = Okno(1);
  zwykle->OdswiezPasekStatusu();
  EXPECT_EQ(zwykle->StatBar->FindButton("OK")->GetText().str(), "Dalej");
  EXPECT_TRUE(zwykle->StatBar->FindButton("Zapisz")->GetVisible());
  // Without right 432, only the export button disappears; saving stays.
  OdbierzPrawo(432);
  auto bezPrawa = Okno(1);
  bezPrawa->OdswiezPasekStatusu();
  EXPECT_FALSE(bezPrawa->StatBar->FindButton("ExpParam")->GetVisible());
  EXPECT_TRUE(bezPrawa->StatBar->FindButton("Zapisz")->GetVisible());
}

TEST_F(Wybory, ContextReportsFillTheOptionsFromNamedLines) {
  {
    auto o = Okno(1);
    for (const char* t : {"wybiorę z listy", "wszystkie z asortymentów", "grupowane w asortymenty"})
      o->CbWybor->Items()->Add(t);
    o->CbWybor->SetItemIndex(2);
    // MagId=3,5 stores two warehouses. "towary=wybrane" moves CbWybor from index 2 to 0. UzId=0
    // and DokId=-1 leave the documents empty, and lines that are not given leave their lists
    // empty.
    o->UstawParametryKontekstowe("MagId=3,5\ntowary=wybrane\nUzId=0\nDokId=-1", 1);
    EXPECT_EQ(o->ListaMagazynow->GetIlosc(), 2);
    EXPECT_EQ(o->EdMagazyn->GetText().str(), "wybranych magazynów: 2");
    EXPECT_EQ(o->CbWybor->GetItemIndex(), 0);
    EXPECT_TRUE(o->Dokumenty.IsEmpty());
    EXPECT_EQ(o->ListaKategorii->GetIlosc(), 0);
    EXPECT_EQ(o->ListaAsortymentow->GetIlosc(), 0);
  }
  {
    auto o = Okno(1);
    // MagId naming all three warehouses is stored as empty. In KatId=2,x only 2 is taken, and the
    // OdbId line after it is never applied.
    o->UstawParametryKontekstowe("MagId=3,5,7\nKatId=2,x\nOdbId=10", 1);
    EXPECT_EQ(o->ListaMagazynow->GetIlosc(), 0);  // every warehouse: all
    EXPECT_EQ(o->Kategorie.GetCount(), 1);
    EXPECT_EQ(o->EdKategoria->GetText().str(), "B");
    EXPECT_TRUE(o->Kontrahenci.IsEmpty());  // the walk ended at the letter
  }
  {
    auto o = Okno(12);
    const int cena = o->CbCenaObrMag->GetItemIndex();
    // "YC" puts CbRemZamyka on index 2.
    o->UstawParametryKontekstowe("RemZamykaOkres=YC\nPoziomCen = Magazynowe", 12);
    EXPECT_EQ(o->CbRemZamyka->GetItemIndex(), 2);
    EXPECT_EQ(o->CbCenaObrMag->GetItemIndex(), cena);  // a blank before "=" finds no value
  }
  // CbWybor is refilled with 11 numbered entries so any index up to 10 is valid. The same value
  // maps to index 8 in kind 1 and 9 in kind 14.
  for (const auto& [rodzaj, pozycja] : {std::pair{1, 8}, std::pair{14, 9}}) {
    auto o = Okno(rodzaj);
    o->CbWybor->Items()->Clear();
    for (int i = 0; i < 11; ++i) o->CbWybor->Items()->Add(IntToStr(i));
    o->UstawParametryKontekstowe("Towary=GrupowaneWgTygodni", rodzaj);
    EXPECT_EQ(o->CbWybor->GetItemIndex(), pozycja) << rodzaj;
  }
  auto eksport = Okno(3);
  // Kind 3 rejects context parameters by throwing Exception, even for an empty text.
  EXPECT_THROW(eksport->UstawParametryKontekstowe("", 3), Exception);
}

TEST_F(Wybory, DocumentTextsAreDescribedSavedAndRestoredWithTheFilter) {
  // One text group "33.1" with one list value "Kraków" is added for document type 33.
  tdb->Exec("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc) values ('TekstyDok', '33.1', 'Trasa', 0), "
            "('TekstyDokListy', '33.1.1', 'Kraków', 0)");
  // The text tree is built for type 33 only and loaded before the window uses it. The window holds
  // only a pointer, so teksty must outlive it.
  TORXRapTekstyDok teksty(wykazy.get());
  TMacSetOfIntegers typy(100);
  typy.Add(33);
  teksty.UstawWybrane(&typy);
  teksty.WczytajPozycje();
  auto o = Okno(1);
  o->TekstyDok = &teksty;
  o->PanTekstDok->SetVisible(true);
  o->OdswiezKontrolke(o->EdTekstDok);
  EXPECT_EQ(o->EdTekstDok->GetText().str(), "<wybór tekstów>");
  // The first leaf three levels down is the "Kraków" value. Marking it changes the summary from
  // the placeholder to a count.
  teksty.Korzen->GetPotomek(0)->GetPotomek(0)->GetPotomek(0)->Wybrany = true;
  o->OdswiezKontrolke(o->EdTekstDok);
  EXPECT_EQ(o->EdTekstDok->GetText().str(), "Wybranych tekstów: 1");
  o->Show();
  // The screenshot is taken only when KV_SHOT_DIR is set and is not checked by any assertion.
  if (const char* dir = std::getenv("KV_SHOT_DIR")) o->Peer()->grab().save(QString(dir) + "/filtr-1-teksty.png");
  o->Hide();
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  ASSERT_TRUE(reg->OpenKey("Software\\Test", true));
  // The selection is stored under a name built from the type, group and list positions, with the
  // chosen value as its text.
  o->ZapiszFiltr(reg.get());
  EXPECT_EQ(reg->ReadString("txttdk_33_zntx0_lista0_wybrany").str(), "Kraków");

  TORXRapTekstyDok nowe(wykazy.get());
  nowe.UstawWybrane(&typy);
  nowe.WczytajPozycje();
  auto drugie = Okno(1);
  drugie->TekstyDok = &nowe;
  // A fresh tree, loaded the same way, gets the same leaf marked from that registry value.
  drugie->OdczytajParametry(reg.get());
  EXPECT_TRUE(nowe.Korzen->GetPotomek(0)->GetPotomek(0)->GetPotomek(0)->Wybrany);

  TMConfig lista;
  drugie->ListaParametrow = &lista;
  // Saving to a parameter list writes the same name and value as the registry save.
  drugie->ZapiszParametry();
  EXPECT_EQ(lista.GetValue("txttdk_33_zntx0_lista0_wybrany").str(), "Kraków");
}

TEST_F(Wybory, GoodsDocumentsAndParametersAreReadWithTheirNames) {
  // Goods 40 and 41 are ordinary (TypTowaru 0); 42 is of type 2.
  tdb->Exec("insert into Towar (TowId, Nazwa, Aktywny, TypTowaru) values (40, 'Chleb razowy', 1, 0), "
            "(41, 'Bułka', 1, 0), (42, 'Usługa', 1, 2)");
  tdb->Exec("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, UzId, PoziomCen) values "
            "(1, 2, '2024-03-01', 1, 'PZ/1', 1, 3, 1, 0), (2, 3, '2024-03-02', 1, 'MP/7', 1, 3, 1, 0), "
            "(3, 33, '2024-03-02', 2, 'FV/1', 1, 3, 1, 0), (4, 2, '2024-03-03', 1, 'PZ/2', 0, 3, 1, 0)");
  tdb->Exec("insert into KthParam (KthParamId, Nazwa, Rodzaj) values (5, 'Sieć', 0), (6, 'Inny', 1)");
  auto o = Okno(0);
  wybor.Tylko({41});
  o->SbTowar->Click();
  EXPECT_EQ(o->SbTowar->GetTag(), 1);
  EXPECT_EQ(o->EdTowar->GetText().str(), "Bułka");
  wybor.Anuluj();
  o->SbTowar->Click();
  // A cancelled goods choice clears the tag but keeps goods item 41.
  EXPECT_EQ(o->SbTowar->GetTag(), 0);
  EXPECT_EQ(o->Towar->GetId(), 41);
  int del = VK_DELETE;
  o->EdTowar->OnKeyUp(o->EdTowar, del, 0);
  // Delete on the edit leaves Towar as a new, unset item.
  EXPECT_TRUE(o->Towar->GetNowy());
  auto zwykle = Okno(57);  // ordinary goods only
  wybor.Anuluj();
  zwykle->SbTowar->Click();
  // Kind 57 offers only the two ordinary goods, ordered by name: "Bułka" (41) before "Chleb
  // razowy" (40).
  EXPECT_EQ(wybor.Oferowane, (std::vector<int>{41, 40}));

  // A context report fixes the goods item and locks its controls; -1 changes nothing.
  auto karta = Okno(12);
  karta->UstawTowarKontekstowy(-1);
  EXPECT_FALSE(karta->TowarKontekstowy);
  EXPECT_TRUE(karta->EdTowar->GetEnabled());
  // Id 40 fixes the goods item by name and disables the choose and clear buttons.
  karta->UstawTowarKontekstowy(40);
  EXPECT_TRUE(karta->TowarKontekstowy);
  EXPECT_EQ(karta->Towar->GetNazwa().str(), "Chleb razowy");
  EXPECT_FALSE(karta->SbTowar->GetEnabled());
  EXPECT_FALSE(karta->SbUsTowar->GetEnabled());
  // Setting the item in the kind-12 window leaves the separate kind-0 window's emptied edit as it
  // was.
  EXPECT_EQ(o->EdTowar->GetText().str(), "");

  // Kind 0 picks one receipt (types 2 and 3, active only).
  wybor.Tylko({2});
  o->SbDokument->Click();
  EXPECT_EQ(wybor.Oferowane, (std::vector<int>{2, 1}));  // by number: "MP/7", "PZ/1"
  EXPECT_EQ(o->Dokumenty.Values(), std::vector<int>{2});
  EXPECT_EQ(o->NaglowekDokumentu.DokId, 2);
  // The handler is called directly because its button is disabled here.
  o->SbUsDokumentClick(o->SbUsDokument);  // the button is off outside the document goods choices
  // Clearing resets both the document set and the header id to 0.
  EXPECT_TRUE(o->Dokumenty.IsEmpty());
  EXPECT_EQ(o->NaglowekDokumentu.DokId, 0);

  // Kind 55 marks many straight into the set.
  auto wiele = Okno(55);
  wybor.Tylko({});
  // A confirmed empty choice in kind 55 still shows a count, "wybrano 0 dokumentów".
  wiele->SbDokument->Click();
  EXPECT_EQ(wiele->EdDokument->GetText().str(), "wybrano 0 dokumentów");

  wybor.Tylko({5});
  o->SbParametryKontrahentow->Click();
  // Only parameter 5 (Rodzaj 0) is offered; parameter 6 is left out.
  EXPECT_EQ(wybor.Oferowane, std::vector<int>{5});
  EXPECT_EQ(o->EdParametryKontrahentow->GetText().str(), "Sieć");
  AnsiString nazwa = "x";
  o->PobierzNazweKontrahenta(nazwa, 11);
  EXPECT_EQ(nazwa.str(), "Beta");
  // An unknown id 99 overwrites the name with an empty string instead of leaving "x".
  o->PobierzNazweKontrahenta(nazwa, 99);
  EXPECT_EQ(nazwa.str(), "");
}

TEST_F(Wybory, TheGoodsTypeFilterGoesThroughTheParameterListAndLimitsAgain) {
  auto o = Okno(1);
  o->StanTypowTowarow.Aktywny = true;
  // Type group 2 is switched off while the filter stays active.
  o->StanTypowTowarow.GrupyWlaczone.reset(2);  // no services
  TMConfig lista;
  o->ListaParametrow = &lista;
  o->ZapiszParametry();
  auto drugie = Okno(1, 111, &lista);
  // With a null registry, the options are read from the parameter list passed to Okno.
  drugie->OdczytajParametry(nullptr);
  EXPECT_TRUE(drugie->StanTypowTowarow.Aktywny);
  EXPECT_FALSE(drugie->StanTypowTowarow.GrupyWlaczone.test(2));
  drugie->OdswiezKontrolke(drugie->EdTypyTowarow);
  // Once a group is switched off, the summary is no longer "<wszystkie>".
  EXPECT_NE(drugie->EdTypyTowarow->GetText().str(), "<wszystkie>");
}

TEST_F(Wybory, DatePresetsAndInformationBoxes) {
  auto o = Okno(9);  // one date
  // In the one-date kind 9, index 8 sets DataPocz to 29 February 2024 and disables the picker.
  o->CbDaty->SetItemIndex(8);  // previous month
  o->CbDatyChange(o->CbDaty);
  EXPECT_EQ(o->DataPocz.Val, TDateTime(2024, 2, 29).Val);
  EXPECT_FALSE(o->DTPDataPocz->GetEnabled());
  o->DataPocz = TDateTime(2024, 1, 10);
  // Index 0 re-enables the picker and shows the DataPocz set just before.
  o->CbDaty->SetItemIndex(0);
  o->CbDatyChange(o->CbDaty);
  EXPECT_EQ(o->DTPDataPocz->GetDate().Val, TDateTime(2024, 1, 10).Val);
  EXPECT_TRUE(o->DTPDataPocz->GetEnabled());
  // In kind 9 the info button shows one box captioned with LblWylWart's text and mentioning
  // "kalkorn.exe". The kind-1 window below adds no box.
  o->SBWylWartInfoClick(nullptr);
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  EXPECT_EQ(dialogs.Boxes[0].Caption.str(), o->LblWylWart->GetCaption().str());
  EXPECT_NE(dialogs.Boxes[0].Text.Pos("kalkorn.exe"), 0);
  auto inny = Okno(1);
  inny->SBWylWartInfoClick(nullptr);
  EXPECT_EQ(dialogs.Boxes.size(), 1u);
  inny->InfoORaporcie = "Opis raportu";
  // InfoClick shows InfoORaporcie as it stands, under the caption "O raporcie".
  inny->InfoClick(nullptr);
  ASSERT_EQ(dialogs.Boxes.size(), 2u);
  EXPECT_EQ(dialogs.Boxes[1].Caption.str(), "O raporcie");
  EXPECT_EQ(dialogs.Boxes[1].Text.str(), "Opis raportu");
}

}  // namespace
}  // namespace filtrtest
