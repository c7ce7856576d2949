/*
 * Runs the document print dialog from two static entries. Pokaz builds the window, loads the
 * layouts of a print-form code and shows the option rows that fit the print kind. It then decides
 * whether the window is needed at all. On confirmation it writes the layout and option values into
 * the printout module and stores the price-list and differences choices in the registry.
 * PokazDlaZgod reuses the window with the layout row alone. The overrides tie the amount edit to
 * CbRem, reload the layouts when the language changes, and make Enter on the closing control press
 * OK.
 */
#include "print/FmORXWydrukDok.h"

#include <algorithm>
#include <memory>

#include "platform/brk/MLgTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/ShortCut.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/win/ORXKonfigReg.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/core/ORXOpcjeWydrukuDok.h"

// Zatwierdz installs this as OnShow only when it is set, so an empty hook leaves OnShow alone.
std::function<void(TFmORXWydrukDok*)> TFmORXWydrukDok::OnPokazany;

namespace {

const char kSekcjaWydrukuDok[] = "OrxPrint_FOrxPrnD";
const char kKluczOkna[] = "Okna\\WydrukDok";
const char kNieTak[] = "NIE\nTAK";
const int kOdczytRejestru = 0x20219, kZapisRejestru = 0x2021F;

// The stored choices of a print kind and how a stored value is taken.
enum class Zakres { Pomin, Bez, Ogranicz };
// od and doo bound the stored value for Pomin and Ogranicz; Bez takes any stored integer.
struct WartoscRejestru {
  const char* nazwa;
  Zakres zakres;
  int od, doo;
};
// The registry methods index this table by position, so its order must match their cele and
// wartosci arrays. A stored PoziomCennika of 9 is ignored and the start value stays, while a
// stored TylkoNiezerowe of 7 is clamped to 2.
const WartoscRejestru kWartosci[] = {
    {"PoziomCennika", Zakres::Pomin, 0, 5},
    {"TylkoRoznice", Zakres::Bez, 0, 0},
    {"RozniceRemanentu", Zakres::Pomin, 0, 3},
    {"TylkoNiezerowe", Zakres::Ogranicz, 0, 2},
};

AnsiString KluczUstawien(const AnsiString& klucz, int rodzaj) {
  // With klucz "Okna\\WydrukDok" and rodzaj 3 the result is kGalazORXWin +
  // "\\Okna\\WydrukDok\\RW_3", one key per print kind.
  return AnsiString(kGalazORXWin) + "\\" + klucz + "\\RW_" + IntToStr(rodzaj);
}

// The selection of CbRem for a stored choice and back: 0 to 2 as they are, anything else 3.
int IndeksRem(int wartosc) { return wartosc >= 0 && wartosc <= 2 ? wartosc : 3; }

struct Wiersz {
  // The references bind to the form's member pointers, so assigning through a row in the
  // constructor loop fills the members themselves.
  TORXPanel*& panel;
  TLabel*& etykieta;
  TORXComboBox*& lista;
  const char* nazwa;
  // The panel height picks the row's layout in the constructor: above 24 a taller row with a wide
  // list, otherwise a single line.
  int wysokosc;
  const char* tekst;
  int lewa, szerokoscEtykiety;
};

// Language texts of the constructor: control caption or items, identifier.
template <class T>
void TekstKontrolki(T* kontrolka, const char* id) {
  // The current caption is the fallback when the language file has no text for id.
  kontrolka->SetCaption(TMLgTools::GetString(kSekcjaWydrukuDok, id, 0, kontrolka->GetCaption()));
}
void Pozycje(TORXComboBox* cb, const char* id) {
  cb->Items()->SetText(TMLgTools::GetString(kSekcjaWydrukuDok, id, 0, cb->Items()->GetText()));
}

// Deletes a window at the end of a scope, also when an exception passes.
struct Okno {
  TFmORXWydrukDok* f;
  ~Okno() { f->Free(); }
};

}  // namespace

TUstawieniaUkladu UstawieniaUkladu(const AnsiString& linia, const TUstawieniaUkladu& biezace) {
  // The copy starts from biezace so that fields the definition does not set keep their values.
  TUstawieniaUkladu u = biezace;
  TUstawieniaDefinicji d = TDefinicjeWydrukowDok::Ustawienia(linia);
  u.ZnacznikB = d.ZnacznikB;
  u.UstawOrientacje = d.Orientacja != 0;
  // Orientation code 2 becomes 1 with UstawOrientacje true. Any other nonzero code becomes 0. Code
  // 0 keeps biezace's value with UstawOrientacje false.
  if (d.Orientacja != 0) u.Orientacja = d.Orientacja == 2 ? 1 : 0;
  std::copy(std::begin(d.Marginesy), std::end(d.Marginesy), u.Marginesy);
  u.PrzesuniecieX = d.PrzesuniecieX;
  u.PrzesuniecieY = d.PrzesuniecieY;
  return u;
}

TFmORXWydrukDok::TFmORXWydrukDok(TComponent* owner) : TFmORXPrintDlgBase(owner) {
  SetBorderStyle(bsDialog);
  SetClientWidth(764);
  SetClientHeight(294);
  const Wiersz wiersze[] = {
      {PanJezyk, LblJezyk, CbJezyk, "PanJezyk", 49, "Język wydruku:", 12, 140},
      {PanPlik, LblPlik, CbPlik, "PanPlik", 49, "Format wydruku:", 12, 140},
      {PanDuplikatDokumentu, LblDuplikatDokumentu, CbDuplikatDokumentu, "PanDuplikatDokumentu", 24,
       "Drukuj jako duplikat:", 12, 440},
      {PanWydrukUproszczonyKSeF, LblWydrukUproszczonyKSeF, CbWydrukUproszczonyKSeF, "PanWydrukUproszczonyKSeF", 24,
       "Wydruk uproszczony:", 12, 440},
      {PanCennik, LblPoziomCennika, CbPoziomCennika, "PanCennik", 24, "Cena na wydruku cennika:", 12, 440},
      {PanRoznice, LblTylkoRoznice, CbTylkoRoznice, "PanRoznice", 24, "Wydruk tylko różnic:", 12, 440},
      {PanRem, LblRem, CbRem, "PanRem", 24, "Wydruk pozycji ze wzgl. na różnice:", 12, 240},
      {PanNiezerowe, LblTylkoNiezerowe, CbTylkoNiezerowe, "PanNiezerowe", 24, "Wydruk tylko stanów niezerowych:", 12,
       440},
      {PanSeryjnyWydruk, LblSeryjnyWydruk, CbSeryjnyWydruk, "PanSeryjnyWydruk", 24,
       "Zapamiętać ustawienia dla kolejnych dokumentów w seryjnym wydruku:", 12, 440},
  };
  // Each row gets a borderless top-aligned panel holding its caption and a drop-down list whose
  // changes go to ZmianaKontrolki.
  for (const Wiersz& w : wiersze) {
    w.panel = new TORXPanel(this);
    w.panel->SetName(w.nazwa);
    w.panel->SetParent(this);
    w.panel->SetBevelOuter(bvNone);
    w.panel->SetHeight(w.wysokosc);
    w.panel->SetAlign(alTop);
    w.etykieta = new TLabel(this);
    w.etykieta->SetParent(w.panel);
    w.etykieta->SetCaption(w.tekst);
    w.lista = new TORXComboBox(this);
    w.lista->SetParent(w.panel);
    w.lista->SetStyle(csDropDownList);
    w.lista->OnChange = [this](TObject* s) { ZmianaKontrolki(s); };
    if (w.wysokosc > 24) {
      // A row with a line under its caption and a wide combo box.
      w.etykieta->SetBounds(w.lewa, 16, w.szerokoscEtykiety, 16);
      // For PanPlik the caption sits at 12 with width 140. The list starts at 152 with width 764 -
      // 140 - 24 = 600, so it ends 12 pixels from the right edge.
      w.lista->SetBounds(w.lewa + w.szerokoscEtykiety, 12, 764 - w.szerokoscEtykiety - 2 * w.lewa, 24);
      w.lista->SetShowLongItemsAsHints(true);
    } else {
      w.etykieta->SetBounds(w.lewa, 4, w.szerokoscEtykiety, 16);
      // Only the CbRem row (left 12, caption 240) gets a 200-wide list, ending at 452 before the
      // amount caption at 470. The other rows get 180.
      w.lista->SetBounds(w.lewa + w.szerokoscEtykiety, 0, w.lewa == 12 && w.szerokoscEtykiety == 240 ? 200 : 180, 24);
    }
  }
  // These two lists also report when their drop-down closes, so a choice made with the mouse is
  // taken at once.
  CbJezyk->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
  CbRem->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
  LblWartoscRoznicy = new TLabel(this);
  LblWartoscRoznicy->SetParent(PanRem);
  LblWartoscRoznicy->SetBounds(470, 4, 160, 16);
  LblWartoscRoznicy->SetCaption("o wartości większej niż:");
  MEdWartoscRoznicy = new TORXEdit(this);
  MEdWartoscRoznicy->SetParent(PanRem);
  MEdWartoscRoznicy->SetBounds(640, 0, 112, 24);
  // The amount is read when the edit loses focus, not on every keystroke.
  MEdWartoscRoznicy->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  // Index 0 is NIE and 1 TAK; Pokaz reads an index above 0 as yes.
  for (TORXComboBox* cb : {CbDuplikatDokumentu, CbWydrukUproszczonyKSeF, CbTylkoRoznice, CbSeryjnyWydruk})
    cb->Items()->SetText(kNieTak);
  // OK answers F2 and Anuluj answers Escape. Both go through ObsluzPrzycisk to PrzyciskZamykajacy.
  StatBar->Buttons()->Add("OK", "OK", VK_F2, true);
  StatBar->Buttons()->Add("Anuluj", "Anuluj", VK_ESCAPE, true);

  TekstKontrolki(LblPlik, "LblPlikCaption");
  TekstKontrolki(LblPoziomCennika, "LblPozioCaption");
  TekstKontrolki(LblTylkoRoznice, "LblTylkoCaption");
  Pozycje(CbTylkoRoznice, "CbTylkoRItems");
  TekstKontrolki(LblTylkoNiezerowe, "LblTylkoCaption_00001");
  TekstKontrolki(LblRem, "LblRemCaption");
  const char* const przyciski[] = {"PrevCtrl", "NextCtrl", "Enter", "CtrlEnter", "OK", "Anuluj"};
  // Identifiers follow the button's position: PrevCtrl takes StatBarButtons1Text_00001 and Anuluj
  // _00006. They come from this form's section and replace the texts the base dialog set.
  for (int i = 0; i < 6; ++i)
    if (TMStatusButton* b = StatBar->FindButton(przyciski[i]))
      b->SetText(TMLgTools::GetString(kSekcjaWydrukuDok, ("StatBarButtons1Text_0000" + IntToStr(i + 1)).c_str(), 0, b->GetText()));
  TekstKontrolki(LblDuplikatDokumentu, "LblDupliCaption");
  Pozycje(CbDuplikatDokumentu, "CbDuplikItems");
  TekstKontrolki(LblSeryjnyWydruk, "LblSeryjCaption");
  Pozycje(CbSeryjnyWydruk, "CbSeryjnItems");
  TekstKontrolki(LblWartoscRoznicy, "LblWartoCaption");
}

// ---------------------------------------------------------------- registry

void TFmORXWydrukDok::WczytajUstawieniaCennika(const AnsiString& klucz, int rodzajWydruku, int& poziomCennika,
                                               int& tylkoRoznice, int& rozniceRemanentu, int& tylkoNiezerowe) {
  // The unique_ptr frees the registry object on every return, the early one included.
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  reg->SetAccess(kOdczytRejestru);
  // When the key for the print kind is missing, all four start values stay untouched.
  if (!reg->OpenKeyReadOnly(KluczUstawien(klucz, rodzajWydruku))) return;
  int* cele[] = {&poziomCennika, &tylkoRoznice, &rozniceRemanentu, &tylkoNiezerowe};
  for (int i = 0; i < 4; ++i) {
    const WartoscRejestru& w = kWartosci[i];
    // Missing or non-integer values are skipped one by one, each keeping its start value.
    if (!reg->ValueExists(w.nazwa) || reg->GetDataType(w.nazwa) != rdInteger) continue;
    int v = reg->ReadInteger(w.nazwa);
    if (w.zakres == Zakres::Pomin && (v < w.od || v > w.doo)) continue;
    if (w.zakres == Zakres::Ogranicz) v = std::clamp(v, w.od, w.doo);
    *cele[i] = v;
  }
  reg->CloseKey();
}

void TFmORXWydrukDok::ZapiszUstawieniaCennika(const AnsiString& klucz, int rodzajWydruku, int poziomCennika,
                                              int tylkoRoznice, int rozniceRemanentu, int tylkoNiezerowe) {
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  reg->SetAccess(kZapisRejestru);
  // The second argument creates the key when it does not exist yet.
  reg->OpenKey(KluczUstawien(klucz, rodzajWydruku), true);
  // Values are normalized the way Pokaz uses them: the price level is clamped to 0..5 and the
  // CbRem choice goes through IndeksRem. The other two are written as given.
  const int wartosci[] = {std::clamp(poziomCennika, 0, 5), tylkoRoznice, IndeksRem(rozniceRemanentu), tylkoNiezerowe};
  for (int i = 0; i < 4; ++i) {
    // A value held already, as that integer, stays: every change rewrites the settings file.
    if (reg->GetDataType(kWartosci[i].nazwa) == rdInteger && reg->ReadInteger(kWartosci[i].nazwa) == wartosci[i])
      continue;
    // A value of another type is deleted before the integer is written.
    if (reg->ValueExists(kWartosci[i].nazwa)) reg->DeleteValue(kWartosci[i].nazwa);
    reg->WriteInteger(kWartosci[i].nazwa, wartosci[i]);
  }
  reg->CloseKey();
}

// ---------------------------------------------------------------- layouts

void TFmORXWydrukDok::WczytajListeWydrukow(const AnsiString& jezyk) {
  CbPlik->Items()->Clear();
  Definicje.ListaDefinicji.clear();
  int poziomCen = 0;
  // Without a module or its document, price level 0 is used.
  if (Modul && Modul->FDokument) poziomCen = Modul->FDokument->GetPoziomCen();
  Definicje.WczytajListeWydrukow(binaria_, jezyk, poziomCen);
  for (const AnsiString& opis : Definicje.Opisy) CbPlik->Items()->Add(opis);
  // The first layout is selected, so a language change also resets the layout choice.
  CbPlik->SetItemIndex(0);
}

const AnsiString& TFmORXWydrukDok::WybranaLinia() const {
  const auto& lista = Definicje.ListaDefinicji;
  if (lista.empty()) throw Exception("Brak wydruków do wyboru");
  // An out-of-range selection is clamped; for example, -1 gives the first line.
  int i = std::clamp(CbPlik->GetItemIndex(), 0, static_cast<int>(lista.size()) - 1);
  return lista[static_cast<size_t>(i)];
}

// ---------------------------------------------------------------- layout of the window

TWinControl* TFmORXWydrukDok::KontrolkaZamykajaca() {
  const std::pair<TORXPanel*, TORXComboBox*> kolejnosc[] = {
      {PanNiezerowe, CbTylkoNiezerowe},         {PanRem, CbRem},
      {PanRoznice, CbTylkoRoznice},             {PanCennik, CbPoziomCennika},
      {PanDuplikatDokumentu, CbDuplikatDokumentu}, {PanWydrukUproszczonyKSeF, CbWydrukUproszczonyKSeF},
      {PanSeryjnyWydruk, CbSeryjnyWydruk},
  };
  // The first visible panel in this order wins. With only the layout row shown, Enter on CbPlik
  // confirms.
  for (const auto& [panel, kontrolka] : kolejnosc)
    if (panel->GetVisible()) return kontrolka;
  return CbPlik;
}

void TFmORXWydrukDok::UstawWysokosc() {
  // The layout row and the status bar always count. With PanCennik alone shown, the height is 49 +
  // 24 + the bar's height.
  int h = PanPlik->GetHeight() + StatBar->GetHeight();
  for (TORXPanel* p : {PanCennik, PanRoznice, PanRem, PanNiezerowe, PanDuplikatDokumentu, PanWydrukUproszczonyKSeF,
                       PanSeryjnyWydruk, PanJezyk})
    if (p->GetVisible()) h += p->GetHeight();
  SetClientHeight(h);
}

bool TFmORXWydrukDok::Zatwierdz(bool pokaz) {
  // Without showing, the choice stands as loaded: the first layout and the start options.
  if (!pokaz) return true;
  // The placement is read before showing and written after, also after a cancel.
  WczytajParametryOkna(kKluczOkna, nullptr);
  OdswiezKontrolki();
  if (OnPokazany) OnShow = [this](TObject*) { OnPokazany(this); };
  bool przyjete = ShowModal() == mrOk;
  ZapiszParametryOkna(kKluczOkna, nullptr);
  return przyjete;
}

// ---------------------------------------------------------------- entries

AnsiString TFmORXWydrukDok::Pokaz(TDmORXWydrukDok* modul, int rodzajWydruku, const AnsiString& kodWydruku,
                                  int& wariantZbart, bool tylkoGdyOpcje, bool bezOkna, bool bezOpcjiCennika,
                                  AnsiString* jezykWydruku, OpcjeWydrukuDok* opcje) {
  AnsiString wynik;
  TDmORXWDWykazy* w = modul->GetWykazy();
  TORXBazaDanych* baza = w->GetBazaDanych();
  AnsiString jezyk = baza->LangUsed();
  // The window has no owner; Okno frees it when Pokaz ends.
  Okno okno{vcl::Create<TFmORXWydrukDok>(nullptr)};
  TFmORXWydrukDok* f = okno.f;
  f->Jezyk = jezyk;
  f->Definicje.KodWydruku = kodWydruku;
  f->Definicje.CzyWariantZbart = wariantZbart != 0;
  f->Modul = modul;
  f->binaria_ = baza->WczytajSciezkeDoZasobow("Dokumenty");
  f->Definicje.CzyStacjaPaliw = w->CzySaWpisyDlaStacjiPaliw();
  f->Definicje.CzyGastronomia = w->Przelaczniki().Gastronomia;
  f->WczytajListeWydrukow(f->Jezyk);

  if (rodzajWydruku == 1) f->SetCaption(TMLgTools::GetString(kSekcjaWydrukuDok, "FmCaption", 0, "Wydruk cennika z dokumentu"));
  else if (rodzajWydruku == 7)
    f->SetCaption(TMLgTools::GetString(kSekcjaWydrukuDok, "TFmORXWyPokazFmCaption", 0, "Wydruk UPO z KSeF"));
  else f->SetCaption(TMLgTools::GetString(kSekcjaWydrukuDok, "FmCaption_00001", 0, "Wydruk dokumentu"));

  // Start values come from the module and are replaced by this print kind's stored choices where
  // the registry holds fitting ones.
  int p = modul->FPoziomCennika, r = modul->FTylkoZmiany, m = modul->FRodzajRoznic, n = modul->FTylkoNiezerowe;
  WczytajUstawieniaCennika(kKluczOkna, rodzajWydruku, p, r, m, n);
  for (int i = 0; i <= 5; ++i) f->CbPoziomCennika->Items()->Add(NazwaPoziomuCennika(i));
  // The value is clamped because the list holds exactly six levels, 0 to 5.
  f->CbPoziomCennika->SetItemIndex(std::clamp(p, 0, f->CbPoziomCennika->Items()->Count() - 1));
  f->CbTylkoRoznice->SetItemIndex(r);
  for (int i = 0; i <= 3; ++i) f->CbRem->Items()->Add(NazwaWydrukuRoznic(i));
  f->CbRem->SetItemIndex(IndeksRem(m));
  f->WartoscRoznicy = 0;
  for (int i = 0; i <= 2; ++i) f->CbTylkoNiezerowe->Items()->Add(NazwaWydrukuRemanentu(i));
  f->CbTylkoNiezerowe->SetItemIndex(n);
  // The duplicate, simplified and serial rows start at NIE.
  for (TORXComboBox* cb : {f->CbDuplikatDokumentu, f->CbWydrukUproszczonyKSeF, f->CbSeryjnyWydruk}) cb->SetItemIndex(0);

  f->PanCennik->SetVisible(rodzajWydruku == 1);
  // The differences row shows for kinds 3, 4, 5 and 8, the stock-taking rows for 2, and the price
  // level for 1.
  f->PanRoznice->SetVisible(rodzajWydruku == 3 || rodzajWydruku == 4 || rodzajWydruku == 5 || rodzajWydruku == 8);
  f->PanRem->SetVisible(rodzajWydruku == 2);
  f->PanNiezerowe->SetVisible(rodzajWydruku == 2);
  int typ = modul->FTypDok;
  // The duplicate row needs parameter 830 set for document types 33 and 34, or 831 for 36 and 37.
  // It never shows for kind 7.
  bool duplikat = rodzajWydruku != 7 &&
                  ((w->Parametr(830, true)->GetAsInteger() != 0 && (typ == 33 || typ == 34)) ||
                   (w->Parametr(831, true)->GetAsInteger() != 0 && (typ == 36 || typ == 37)));
  f->PanDuplikatDokumentu->SetVisible(duplikat);
  f->PanWydrukUproszczonyKSeF->SetVisible(rodzajWydruku != 7 && modul->CzyDokumentWKSeF());
  f->PanJezyk->SetVisible(w->Przelaczniki().WyborJezykaWydruku);
  if (f->PanJezyk->GetVisible()) {
    f->CbJezyk->Items()->SetText("polski\nangielski");
    // Index 0 is chosen for "PL"; any other language code selects angielski.
    f->CbJezyk->SetItemIndex(jezyk == "PL" ? 0 : 1);
  }
  if (bezOpcjiCennika)
    for (TORXPanel* pan : {f->PanCennik, f->PanRoznice, f->PanRem, f->PanNiezerowe}) pan->SetVisible(false);
  // Sale corrections (kind 3) get a third entry. The stored index is set again after the items are
  // replaced.
  if (f->PanRoznice->GetVisible() && rodzajWydruku == 3) {
    f->CbTylkoRoznice->Items()->SetText("NIE\nTAK - ILOŚĆ\nTAK - WSZYSTKIE");
    f->CbTylkoRoznice->SetItemIndex(r);
  }
  // Only a serial printout of more than one document, whose options are not yet fixed, offers to
  // keep the settings.
  f->PanSeryjnyWydruk->SetVisible(opcje && !opcje->Ustawione && opcje->DokumentySerii.GetCount() > 1);
  f->UstawWysokosc();

  // Example: with one layout, kind 0 and no duplicate, KSeF or language row, potrzebne is false
  // and no window opens. PanSeryjnyWydruk is left out of the loop because it shows only with
  // opcje, which already makes the window needed.
  bool potrzebne = (f->Definicje.ListaDefinicji.size() >= 2 && !tylkoGdyOpcje) || opcje;
  for (TORXPanel* pan : {f->PanCennik, f->PanRoznice, f->PanRem, f->PanNiezerowe, f->PanDuplikatDokumentu,
                         f->PanWydrukUproszczonyKSeF, f->PanJezyk})
    potrzebne = potrzebne || pan->GetVisible();
  // bezOkna suppresses the window even when it would be needed, and Zatwierdz then confirms the
  // loaded choice.
  bool przyjete = f->Zatwierdz(potrzebne && !bezOkna);

  if (przyjete) {
    // WybranaLinia throws when there are no layouts; Okno still frees the form.
    const AnsiString& linia = f->WybranaLinia();
    int i = std::clamp(f->CbPlik->GetItemIndex(), 0, static_cast<int>(f->Definicje.ListaDefinicji.size()) - 1);
    // IndeksyZbart holds the indexes of the "_ZBART" layouts, and choosing any other layout clears
    // the caller's variant.
    if (!f->Definicje.IndeksyZbart.Contains(i)) wariantZbart = 0;
    wynik = TDefinicjeWydrukowDok::PlikProjektu(f->binaria_, f->Jezyk, linia);
    TUstawieniaUkladu biezace;
    // The module's orientation is the current value, so a line without orientation keeps it.
    biezace.Orientacja = modul->FOrientacja;
    TUstawieniaUkladu u = UstawieniaUkladu(linia, biezace);
    modul->FZnacznikB = u.ZnacznikB;
    modul->FUstawOrientacje = u.UstawOrientacje;
    modul->FOrientacja = u.Orientacja;
    std::copy(std::begin(u.Marginesy), std::end(u.Marginesy), modul->FMarginesy);
    modul->FFormularzX = u.PrzesuniecieX;
    modul->FFormularzY = u.PrzesuniecieY;
    p = std::clamp(f->CbPoziomCennika->GetItemIndex(), 0, 5);
    r = f->CbTylkoRoznice->GetItemIndex();
    m = IndeksRem(f->CbRem->GetItemIndex());
    n = f->CbTylkoNiezerowe->GetItemIndex();
    // The choices are stored whenever the result holds, also when no window was shown.
    ZapiszUstawieniaCennika(kKluczOkna, rodzajWydruku, p, r, m, n);
    modul->FPoziomCennika = p;
    modul->FTylkoZmiany = r;
    modul->FRodzajRoznic = m;
    modul->FTylkoNiezerowe = n;
    modul->FDuplikat = f->CbDuplikatDokumentu->GetItemIndex() > 0;
    modul->FWydrukUproszczony = f->CbWydrukUproszczonyKSeF->GetItemIndex() > 0;
    modul->FProgWartosci = f->WartoscRoznicy;
  }
  // Unset serial options are filled also after a cancel, with the keep flag false and wynik empty.
  // The module fields passed then still hold their start values.
  if (opcje && !opcje->Ustawione)
    opcje->Ustaw(przyjete && f->CbSeryjnyWydruk->GetItemIndex() > 0, modul->FZnacznikB, modul->FUstawOrientacje,
                 modul->FOrientacja, modul->FMarginesy[0], modul->FMarginesy[1], modul->FMarginesy[2],
                 modul->FMarginesy[3], modul->FFormularzX, modul->FFormularzY, modul->FPoziomCennika,
                 modul->FTylkoZmiany, modul->FRodzajRoznic, modul->FTylkoNiezerowe, modul->FDuplikat, wynik, f->Jezyk);
  if (jezykWydruku) *jezykWydruku = f->Jezyk;
  return wynik;
}

AnsiString TFmORXWydrukDok::PokazDlaZgod(IWydrukZgod* modul, bool bezOkna, const TORXBazaDanych* baza) {
  TORXBazaDanych domyslna(0, AnsiString(), 0);
  // Without a connection, a default database object supplies the language and the binaries folder.
  if (!baza) baza = &domyslna;
  AnsiString jezyk = baza->LangUsed();
  Okno okno{vcl::Create<TFmORXWydrukDok>(nullptr)};
  TFmORXWydrukDok* f = okno.f;
  f->Jezyk = jezyk;
  f->binaria_ = baza->WczytajSciezkeDoZasobow("Dokumenty");
  f->Definicje.KodWydruku = modul->TypWydruku();
  f->WczytajListeWydrukow(jezyk);
  f->SetCaption(modul->TytulWOkna());
  // With a single layout the list is disabled, and Zatwierdz below does not show the window.
  f->CbPlik->SetEnabled(f->Definicje.ListaDefinicji.size() >= 2);
  for (TORXPanel* pan : {f->PanCennik, f->PanRoznice, f->PanRem, f->PanNiezerowe, f->PanDuplikatDokumentu,
                         f->PanWydrukUproszczonyKSeF, f->PanJezyk, f->PanSeryjnyWydruk})
    pan->SetVisible(false);
  f->UstawWysokosc();
  // A cancel returns an empty file name and leaves modul->Uklad() unchanged.
  if (!f->Zatwierdz(f->Definicje.ListaDefinicji.size() >= 2 && !bezOkna)) return AnsiString();
  const AnsiString& linia = f->WybranaLinia();
  // The line's layout values are merged into the consents module's current ones.
  modul->Uklad() = UstawieniaUkladu(linia, modul->Uklad());
  return TDefinicjeWydrukowDok::PlikProjektu(f->binaria_, jezyk, linia);
}

// ---------------------------------------------------------------- overrides

void TFmORXWydrukDok::PobiezTekst(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  // The amount edit shows WartoscRoznicy formatted by TekstKwoty; the base call receives that text
  // afterwards.
  if (kontrolka == MEdWartoscRoznicy) tekst = TekstKwoty(WartoscRoznicy, doWyswietlenia);
  TFmORXPrintDlgBase::PobiezTekst(tekst, kontrolka, doWyswietlenia);
}

void TFmORXWydrukDok::OdczytajKontrolke(TWinControl* kontrolka) {
  if (kontrolka == MEdWartoscRoznicy) {
    AnsiString t = MEdWartoscRoznicy->GetText().Trim();
    // Empty text means no threshold, stored as 0.
    WartoscRoznicy = t.IsEmpty() ? 0 : AkceptujTekstKwoty(t);
  } else if (kontrolka == CbRem) {
    // Changing CbRem updates the amount edit's enabled state and color.
    OdswiezKontrolke(MEdWartoscRoznicy);
  } else if (kontrolka == CbJezyk && PanJezyk->GetVisible()) {
    AnsiString kod = CbJezyk->GetItemIndex() != 0 ? "EN" : "PL";
    // Only a real change of language reloads the layouts, which reselects the first one.
    if (kod != Jezyk) {
      Jezyk = kod;
      WczytajListeWydrukow(Jezyk);
    }
  }
  TFmORXPrintDlgBase::OdczytajKontrolke(kontrolka);
}

void TFmORXWydrukDok::WywolajWybor(TWinControl* kontrolka, bool& dalej, bool ctrlEnter) {
  if (kontrolka != KontrolkaZamykajaca()) {
    TFmORXPrintDlgBase::WywolajWybor(kontrolka, dalej, ctrlEnter);
    return;
  }
  // On the closing control the focus stays: Enter presses OK, and Ctrl+Enter does nothing.
  dalej = false;
  if (!ctrlEnter)
    if (TMStatusButton* ok = StatBar->ButtonByName("OK")) ok->DoClick();
}

void TFmORXWydrukDok::OdswiezKontrolke(TWinControl* kontrolka) {
  if (kontrolka == MEdWartoscRoznicy) {
    // Index 3 of CbRem, the entry IndeksRem folds all other values into, disables the threshold
    // and grays it together with its caption.
    bool aktywny = CbRem->GetItemIndex() != 3;
    MEdWartoscRoznicy->SetEnabled(aktywny);
    const unsigned kGrayText = 0x808080;
    unsigned kolor = aktywny ? PanRem->Font()->GetColor() : kGrayText;
    MEdWartoscRoznicy->Font()->SetColor(kolor);
    LblWartoscRoznicy->Font()->SetColor(kolor);
    AnsiString t;
    // The text is rebuilt from WartoscRoznicy, so after a refresh the edit shows the amount as
    // held.
    PobiezTekst(t, MEdWartoscRoznicy, true);
    MEdWartoscRoznicy->SetText(t);
  }
  TFmORXPrintDlgBase::OdswiezKontrolke(kontrolka);
}

void TFmORXWydrukDok::ModyfikujPrzyciski(TMStatusButtonBar* pasek) {
  if (TMStatusButton* ok = pasek->ButtonByName("OK"))
    ok->SetShortCutText(AktywnaKontrolka() == KontrolkaZamykajaca() ? "F2, Enter" : "");
  TFmORXPrintDlgBase::ModyfikujPrzyciski(pasek);
}

bool TFmORXWydrukDok::ObsluzPrzycisk(TMStatusButton* przycisk, bool dozwolone, bool wykonaj) {
  bool obsluzony = false;
  // OK and Anuluj are handled here; every other button goes to the base.
  if (PrzyciskZamykajacy(przycisk, wykonaj, obsluzony)) return obsluzony;
  return TFmORXPrintDlgBase::ObsluzPrzycisk(przycisk, dozwolone, wykonaj);
}
