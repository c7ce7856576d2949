// Life of the filter window outside its constructor (first showing, placement, height fit)
// and the small queries its handlers and the saved filter share.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Screen.h"
#include "reports/filter/FiltrTeksty.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/filter/names/NazwyRapFiltra.h"
#include "reports/windows/RamaNaEkranie.h"

namespace {
// Width of a vertical scroll bar.
constexpr int kSzerokoscPaskaPionowego = 17;
}  // namespace

// On first showing, fills CbWybor with the names of the allowed choices in ascending number, the
// order GetWybor relies on to map an index back to a choice, and then loads the window's data.
// Every showing restores placement from KluczOkna, refreshes the controls and status bar, orders
// and lays out the panels, and fits the height.
void TFmRapFiltrObrMag::FormShow(TObject*) {
  if (PierwszePokazanie) {
    CbWybor->Items()->Clear();
    for (int w = 0; w <= 17; ++w)
      if (DozwoloneWybory.test(static_cast<size_t>(w))) CbWybor->Items()->Add(NazwaRapWyboru(w));
    WczytajDaneOdbiorcy();
    UstawOkres2();
  }
  WczytajPolozenie(KluczOkna);
  // Cleared before the refresh below, so OdswiezKontrolki and every later showing see the window
  // as already shown.
  PierwszePokazanie = false;
  OdswiezKontrolki();
  TFmORXRapDlgBase::OdswiezPasekStatusu();
  UporzadkujPanele();
  UlozEtykietyIPola();
  // false because placement was already restored above.
  DopasujWysokosc(false);
}

// Saves under the same key that FormShow reads, so the next showing restores this placement.
void TFmRapFiltrObrMag::FormClose(TObject*) { ZapiszPolozenie(KluczOkna); }

void TFmRapFiltrObrMag::WczytajPolozenie(const AnsiString& klucz) { WczytajParametryOkna(klucz, nullptr); }

void TFmRapFiltrObrMag::ZapiszPolozenie(const AnsiString& klucz) { ZapiszParametryOkna(klucz, nullptr); }

void TFmRapFiltrObrMag::DopasujWysokosc(bool wczytajPolozenie) {
  // Counts the status bar, a scaled margin of 10 and each visible panel placed directly in the
  // scroll box; controls inside panels add nothing.
  int h = StatBar->GetHeight() + S(10);
  for (int i = 0; i < ScrollBox->ControlCount(); ++i) {
    auto* p = dynamic_cast<TPanel*>(ScrollBox->Controls(i));
    if (p && p->GetParent() == ScrollBox && p->GetVisible()) h += p->GetHeight();
  }
  // The screen's room for the window's own area: the work area less the window's frame and as
  // much again, so that the window stands clear of the screen's edges.
  const int ekran = Screen->GetWorkAreaHeight() - 2 * FrameHeight();
  const bool przewijany = h > ekran;
  // Content that is too tall gets 90 percent of the room and scrolls: with a work area of 1000 and
  // a frame of 20 the room is 960, and the height becomes trunc(960 - 96) = 864.
  if (przewijany) h = static_cast<int>(std::trunc(ekran + ekran * -0.1));
  // Room for the scroll bar while the panels do not fit, given once and taken back.
  if (przewijany != MiejsceNaPasek) {
    SetClientWidth(GetClientWidth() + (przewijany ? kSzerokoscPaskaPionowego : -kSzerokoscPaskaPionowego));
    MiejsceNaPasek = przewijany;
  }
  SetClientHeight(h);
  // The saved placement, when asked for, is read after the resize, and the window is then moved to
  // lie wholly on the screen.
  if (wczytajPolozenie) WczytajPolozenie(KluczOkna);
  UmiescZRamaNaEkranie(this);
}

bool TFmRapFiltrObrMag::CzyWyborJednegoDokumentu() const {
  // Kinds 52 and 55 never take a single document; kind 1 takes one unless choice 7 is chosen.
  if (RodzajRaportu == 52 || RodzajRaportu == 55) return false;
  return !(RodzajRaportu == 1 && GetWybor() == 7);
}

bool TFmRapFiltrObrMag::CzyJednaData() const {
  return RodzajRaportu == 9 || RodzajRaportu == 20 || RodzajRaportu == 43;
}

void TFmRapFiltrObrMag::UstawOkres2() {
  const bool wl = CbOkres2->GetChecked();
  // The second period's list and pickers follow its check box, and the refresh then shows the new
  // state.
  for (TControl* c : std::initializer_list<TControl*>{CbDaty2, DTPDataPocz2, DTPDataKon2}) c->SetEnabled(wl);
  OdswiezKontrolki();
}

void TFmRapFiltrObrMag::CbParam3Change(TObject*) {
  // Acts only for kind 39 in an editable window: item 0 enables the date, parameter 2, components
  // and store controls, and any other item disables them.
  if (RodzajRaportu != 39 || TylkoOdczyt) return;
  const bool wl = CbParam3->GetItemIndex() == 0;
  for (TControl* c : std::initializer_list<TControl*>{CbDaty, DTPDataPocz, DTPDataKon, EdParam2, SbSkladniki, SbMagazyn})
    c->SetEnabled(wl);
}

void TFmRapFiltrObrMag::UkryjUzytkownikow() {
  PanUzytkownik->SetVisible(false);
  Uzytkownicy.Clear();
}

// Indices 0, 1, 2 and 10 have names; every other index gives "-".
AnsiString TFmRapFiltrObrMag::NazwaSkladnika(int indeks) {
  switch (indeks) {
    case 0: return TekstFiltra("TFmRapFiNazwaSklreturn_00004", "Gotówka");
    case 1: return TekstFiltra("TFmRapFiNazwaSklreturn_00005", "Karta");
    case 2: return TekstFiltra("TFmRapFiNazwaSklreturn_00006", "Przelew");
    case 10: return TekstFiltra("TFmRapFiNazwaSklreturn_00007", "Łącznie");
    default: return "-";
  }
}

void TFmRapFiltrObrMag::TekstWybranychKontrahentow(AnsiString& tekst,
                                                   TORXBackwardCompatibilityListaKontrahentow* lista) const {
  bool jeden = false;
  GetRodzajKontrahentow(nullptr, &jeden);
  // An empty list reads as "<nie wybrano>" for the supplier list, and for the counterparty list
  // when the kind takes one counterparty; any other empty list means all.
  const bool nicWybrano = lista == ListaDostawcow.get() || (lista == ListaKontrahentow.get() && jeden);
  tekst = "";
  const int n = lista->GetIlosc();
  // A single entry shows its own description; more entries show their count.
  if (n == 1)
    tekst = lista->Elementy()[0].Opis;
  else if (n > 1)
    tekst = TekstFiltra("str_00022", "wybranych: ") + AnsiString(n);
  else
    tekst = nicWybrano ? TekstFiltra("str_00020", "<nie wybrano>") : TekstFiltra("str_00021", "<wszyscy>");
}

void TFmRapFiltrObrMag::WczytajWybranychKontrahentow(TORXBackwardCompatibilityListaKontrahentow* lista,
                                                     TMacSetOfIntegers& wybrani, bool wszyscyToNikt) {
  // Reloads the details for the ids in wybrani and writes the ids actually loaded back into it.
  // With wszyscyToNikt, a set that covers all counterparties is emptied, since an empty set
  // already means all.
  lista->WyczyscSzczegolyKontrahentow();
  lista->DoczytajSzczegolyKontrahentow(Wykazy, &wybrani);
  lista->SpiszIdWczytanychKontrahentow(&wybrani);
  if (wszyscyToNikt && CzyWszyscyKontrahenci(lista, wybrani)) {
    wybrani.Clear();
    lista->WyczyscSzczegolyKontrahentow();
  }
}

bool TFmRapFiltrObrMag::CzyWszyscyKontrahenci(TORXBackwardCompatibilityListaKontrahentow* lista,
                                              TMacSetOfIntegers& wybrani) const {
  // An empty set counts as all. Otherwise the full list of the relevant type (the kind's type, 2
  // for the supplier lists, 1 for producers) is loaded and compared: with loaded ids 1, 2 and 3,
  // the set {1, 2, 3} gives true and {1, 2, 4} gives false, even though the counts match.
  if (wybrani.IsEmpty()) return true;
  int rodzaj = GetRodzajKontrahentow();
  if (lista == ListaDostawcow.get() || lista == ListaTowDostawcow.get()) rodzaj = 2;
  if (lista == ListaProducentow.get()) rodzaj = 1;
  TORXBackwardCompatibilityListaKontrahentow wszyscy(nullptr, Wykazy);
  wszyscy.UstawKontekstIFiltry(rodzaj, -1, nullptr);
  wszyscy.WczytajZBazy();
  if (wszyscy.GetIlosc() != wybrani.GetCount()) return false;
  return std::all_of(wszyscy.Elementy().begin(), wszyscy.Elementy().end(),
                     [&](const TElementListy& e) { return wybrani.Contains(e.Id); });
}
