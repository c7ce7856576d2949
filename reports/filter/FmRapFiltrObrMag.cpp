#include "reports/filter/FmRapFiltrObrMag.h"

#include <memory>

#include "platform/brk/MException.h"
#include "platform/brk/MLgTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/filter/FiltrTeksty.h"
#include "reports/filter/KluczeOkien.h"
#include "reports/filter/ParametryFiltra.h"
#include "reports/filter/UstawieniaWykazow.h"
#include "reports/filter/WyboryTowarow.h"
#include "reports/filter/names/KatalogRodzajow.h"
#include "reports/utils/Okresy.h"

namespace {

// Design geometry of the controls inside a panel.
constexpr int kLewaEtykiety = 4;
constexpr int kLewaKontrolki = 170;
constexpr int kSzerKontrolki = 190;
constexpr int kWysKontrolki = 21;
constexpr int kSzerPrzycisku = 21;

template <class T>
T* Utworz(TFmRapFiltrObrMag* okno, TWinControl* rodzic, const char* nazwa, const AnsiString& tekst, int lewa, int gora,
          int szer, int wys = kWysKontrolki) {
  T* c = new T(okno);
  c->SetName(nazwa);
  c->SetParent(rodzic);
  c->SetBounds(lewa, gora, szer, wys);
  c->SetText(tekst);
  return c;
}

TLabel* Etykieta(TFmRapFiltrObrMag* o, TWinControl* p, const char* nazwa, const char* tekst, int gora = 4) {
  return Utworz<TLabel>(o, p, nazwa, tekst, kLewaEtykiety, gora, kLewaKontrolki - kLewaEtykiety - 4, 16);
}

TORXComboBox* Lista(TFmRapFiltrObrMag* o, TWinControl* p, const char* nazwa, const char* pozycje, int lewa = kLewaKontrolki,
                    int szer = kSzerKontrolki, int gora = 1) {
  auto* c = Utworz<TORXComboBox>(o, p, nazwa, AnsiString(), lewa, gora, szer);
  c->SetStyle(csDropDownList);
  c->Items()->SetText(pozycje);
  return c;
}

TORXEdit* Pole(TFmRapFiltrObrMag* o, TWinControl* p, const char* nazwa, int lewa, int szer, int gora = 1) {
  auto* e = Utworz<TORXEdit>(o, p, nazwa, nazwa, lewa, gora, szer);
  e->SetReadOnly(true);
  return e;
}

TORXSpeedButton* Przycisk(TFmRapFiltrObrMag* o, TWinControl* p, const char* nazwa, const char* tekst, int lewa,
                          TNotifyEvent zdarzenie = nullptr, int gora = 1) {
  auto* b = Utworz<TORXSpeedButton>(o, p, nazwa, tekst, lewa, gora, kSzerPrzycisku);
  b->OnClick = std::move(zdarzenie);
  return b;
}

// A chooser row: label, speed button(s) and the read-only edit beside them.
void WierszWyboru(TFmRapFiltrObrMag* o, TWinControl* p, TLabel*& lbl, const char* nLbl, const char* tLbl,
           TORXSpeedButton*& sb, const char* nSb, TORXSpeedButton** sbUs, const char* nSbUs, TORXEdit*& ed,
           const char* nEd) {
  lbl = Etykieta(o, p, nLbl, tLbl);
  int lewa = kLewaKontrolki;
  sb = Przycisk(o, p, nSb, "...", lewa);
  lewa += kSzerPrzycisku;
  if (sbUs) {
    *sbUs = Przycisk(o, p, nSbUs, "X", lewa);
    lewa += kSzerPrzycisku;
  }
  ed = Pole(o, p, nEd, lewa, kLewaKontrolki + kSzerKontrolki - lewa);
}

}  // namespace

TFmRapFiltrObrMag::TFmRapFiltrObrMag(TComponent* owner, int prawo, TDmORXWDWykazy* wykazy, int rodzaj,
                                     TMConfig* listaParametrow, TZdarzenieOK zdarzenieOK, bool okWlaczony,
                                     int magazynZadany, bool bezGrupowaniaWgMagazynow,
                                     TZdarzenieKomunikatu zdarzenieKomunikatu)
    : TFmORXRapDlgBase(owner) {
  // 1. The form.
  BudujFormularz();
  // 2. Members start as declared: dates 0, texts, code lists and sets empty.
  // 3. Language texts.
  UstawTekstyJezykowe();
  // 4. Presets.
  WybTowGrupowanie = false;
  ZdarzenieOdswiezenia = nullptr;
  BezGrupowaniaWgMagazynow = bezGrupowaniaWgMagazynow;
  ZdarzenieKomunikatu = std::move(zdarzenieKomunikatu);
  MagazynZadany = magazynZadany;
  TowarKontekstowy = false;
  SprzKasWyborLiczeniaVat = false;
  PierwszePokazanie = true;
  Okres2 = false;
  // 5. What every kind shares.
  UstawienieOgolne(rodzaj, wykazy, listaParametrow, zdarzenieOK, okWlaczony);
  // 6. The kind's layout.
  UkladRodzaju();
  // 7. Goods-choice modes, dates, window switches, rights.
  UstawieniaKoncowe(prawo);
}

TFmRapFiltrObrMag::~TFmRapFiltrObrMag() = default;

int TFmRapFiltrObrMag::S(int n) const {
  TORXBazaDanych* baza = Wykazy ? Wykazy->GetBazaDanych() : nullptr;
  return baza ? baza->SkalujOdleglosc(n) : n;
}

void TFmRapFiltrObrMag::BudujFormularz() {
  SetName("FmRapFiltrObrMag");
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetCaption("Obroty magazynowe");
  SetClientWidth(372);
  SetClientHeight(1242);

  // Status bar: the four navigation buttons of the base, then the window's own.
  struct PrzyciskPaska {
    const char* nazwa;
    const char* tekst;
    bool widoczny;
    TShortCut skrot;
  };
  static const PrzyciskPaska kPrzyciski[] = {
      {"OK", "Dalej", true, 113},          {"Anuluj", "Anuluj", true, 27},
      {"Zapisz", "Zapisz jako domyślne", true, 32881}, {"sbInfo", "sbInfo", false, 8383},
      {"ExpParam", "Eksport parametrów", true, 16453}, {"ImpParam", "Import parametrów", true, 16457},
  };
  for (const auto& p : kPrzyciski) StatBar->Buttons()->Add(p.nazwa, p.tekst, p.skrot, p.widoczny);

  ScrollBox = new TScrollBox(this);
  ScrollBox->SetName("ScrollBox");
  ScrollBox->SetParent(this);
  ScrollBox->SetAlign(alClient);

  // Panels in their design order.
  struct Panel {
    const char* nazwa;
    TORXPanel* TFmRapFiltrObrMag::*pole;
    int gora;
    int wysokosc;
    bool widoczny;
  };
  using F = TFmRapFiltrObrMag;
  static const Panel kPanele[] = {
      {"PanTop", &F::PanTop, 0, 25, true},
      {"PanWybor", &F::PanWybor, 25, 24, true},
      {"PanWyborTowarowGrupowanie", &F::PanWyborTowarowGrupowanie, 49, 24, true},
      {"PanTowar", &F::PanTowar, 73, 24, true},
      {"PanAsortyment", &F::PanAsortyment, 97, 24, true},
      {"PanArtykul", &F::PanArtykul, 121, 24, false},
      {"PanKategorie", &F::PanKategorie, 145, 24, true},
      {"PanTowaryDostawcow", &F::PanTowaryDostawcow, 169, 24, true},
      {"PanMain", &F::PanMain, 193, 48, true},
      {"PanTypyTowarow", &F::PanTypyTowarow, 241, 24, true},
      {"PanDaty", &F::PanDaty, 265, 48, true},
      {"PanDaty2", &F::PanDaty2, 313, 48, false},
      {"PanOkresyDat", &F::PanOkresyDat, 361, 35, false},
      {"PanCzas", &F::PanCzas, 396, 27, true},
      {"PanKontrahent", &F::PanKontrahent, 423, 24, true},
      {"PanDostawca", &F::PanDostawca, 447, 24, false},
      {"PanMagazyn", &F::PanMagazyn, 471, 24, true},
      {"PanKasy", &F::PanKasy, 495, 24, true},
      {"PanDokument", &F::PanDokument, 519, 24, true},
      {"PanUzytkownik", &F::PanUzytkownik, 543, 24, true},
      {"PanDokZakupu", &F::PanDokZakupu, 567, 24, true},
      {"PanDokSprzed", &F::PanDokSprzed, 591, 24, true},
      {"PanDokWewn", &F::PanDokWewn, 615, 24, true},
      {"PanSkladniki", &F::PanSkladniki, 639, 24, true},
      {"PanSkladniki2", &F::PanSkladniki2, 663, 24, true},
      {"PanStany", &F::PanStany, 687, 24, true},
      {"PanOpuscZerPoz", &F::PanOpuscZerPoz, 711, 24, true},
      {"PanCenyZak", &F::PanCenyZak, 735, 24, true},
      {"PanCenaObrMag", &F::PanCenaObrMag, 759, 24, true},
      {"PanCenaIlWart", &F::PanCenaIlWart, 783, 24, true},
      {"PanMarzaNetBrt", &F::PanMarzaNetBrt, 807, 24, true},
      {"PanWyliczWartPocz", &F::PanWyliczWartPocz, 831, 24, true},
      {"PanKestrovan", &F::PanKestrovan, 855, 48, true},
      {"PanKodNaWydruku", &F::PanKodNaWydruku, 903, 24, true},
      {"PanWylWart", &F::PanWylWart, 927, 24, true},
      {"PanParam1", &F::PanParam1, 951, 24, true},
      {"PanParam2", &F::PanParam2, 975, 24, true},
      {"PanParam3", &F::PanParam3, 999, 24, true},
      {"PanParam4", &F::PanParam4, 1023, 24, true},
      {"PanParam5", &F::PanParam5, 1047, 24, true},
      {"PanRemZamyka", &F::PanRemZamyka, 1071, 24, true},
      {"PanNumer", &F::PanNumer, 1095, 24, true},
      {"PanPoziom", &F::PanPoziom, 1119, 24, true},
      {"PanNazwaSklepu", &F::PanNazwaSklepu, 1143, 24, true},
      {"PanParametryKontrahentow", &F::PanParametryKontrahentow, 1167, 24, true},
      {"PanTekstDok", &F::PanTekstDok, 1191, 24, true},
  };
  static_assert(sizeof(kPanele) / sizeof(kPanele[0]) == 46);
  for (const auto& d : kPanele) {
    auto* p = new TORXPanel(this);
    p->SetName(d.nazwa);
    p->SetText(AnsiString());
    p->SetBevelOuter(bvNone);
    p->SetVisible(d.widoczny);
    p->SetParent(ScrollBox);
    p->SetAlign(alTop);
    p->SetBounds(0, d.gora, 368, d.wysokosc);
    this->*(d.pole) = p;
  }

  auto zmiana = [this](TObject* s) { ZmianaKontrolki(s); };
  auto akcept = [this](TObject* s, int k, int w, const AnsiString& t) { MEditorAcceptText(s, k, w, t); };
  auto tekstEdycji = [this](TObject* s, int k, int w, AnsiString& t) { MEditorGetEditText(s, k, w, t); };
  auto tekstWidoku = [this](TObject* s, int k, int w, AnsiString& t) { MEditorGetText(s, k, w, t); };
  auto edytor = [&](TWinControl* p, const char* nazwa, int lewa, int szer) {
    auto* e = Utworz<TMEditor>(this, p, nazwa, nazwa, lewa, 1, szer);
    e->OnAcceptText = akcept;
    e->OnGetEditText = tekstEdycji;
    e->OnGetText = tekstWidoku;
    return e;
  };

  PanTop->SetText("PARAMETRY POCZĄTKOWE RAPORTU");
  PanTop->Font()->SetName("Arial");
  PanTop->Font()->SetStyle(fsBold | fsItalic);
  Info = Przycisk(this, PanTop, "Info", "?", 344);
  LblWybor = Etykieta(this, PanWybor, "LblWybor", "Wybór:");
  CbWybor = Lista(this, PanWybor, "CbWybor", "");
  LblWyborTowarowGrupowanie =
      Etykieta(this, PanWyborTowarowGrupowanie, "LblWyborTowarowGrupowanie", "LblWyborTowarowGrupowanie");
  CbWyborTowarowGrupowanie = Lista(this, PanWyborTowarowGrupowanie, "CbWyborTowarowGrupowanie",
                                   "wszystkie z asortymentów\nwybiorę z listy\n");
  CbWyborTowarowGrupowanie->OnCloseUp = zmiana;
  CbWyborTowarowGrupowanie->OnExit = zmiana;
  WierszWyboru(this, PanTowar, LblTowar, "LblTowar", "Towar / usługa:", SbTowar, "SbTowar", &SbUsTowar, "SbUsTowar", EdTowar,
        "EdTowar");
  WierszWyboru(this, PanAsortyment, LblAsortyment, "LblAsortyment", "Asortymenty:", SbAsortyment, "SbAsortyment", nullptr,
        nullptr, EdAsortyment, "EdAsortyment");
  WierszWyboru(this, PanArtykul, LblArtykul, "LblArtykul", "Artykuły:", SBArtykul, "SBArtykul", nullptr, nullptr, EdArtykul,
        "EdArtykul");
  WierszWyboru(this, PanKategorie, LblKategorie, "LblKategorie", "Kategorie:", SbKategorie, "SbKategorie", nullptr, nullptr,
        EdKategoria, "EdKategoria");
  WierszWyboru(this, PanTowaryDostawcow, LblTowaryDostawcow, "LblTowaryDostawcow", "Towary dostawców:", SbTowDostawcow,
        "SbTowDostawcow", &SbUsTowDostawcow, "SbUsTowDostawcow", EdTowDostawcow, "EdTowDostawcow");
  WierszWyboru(this, PanMain, LblProducenci, "LblProducenci", "Producenci:", SbProducent, "SbProducent", &SbUsProducent,
        "SbUsProducent", EdProducent, "EdProducent");
  LblPominUsTow = Etykieta(this, PanMain, "LblPominUsTow", "Pomiń usunięte towary", 28);
  CbPominUsTow = Lista(this, PanMain, "CbPominUsTow", "nie\ntak\n", kLewaKontrolki, kSzerKontrolki, 25);
  WierszWyboru(this, PanTypyTowarow, LblTypyTowarow, "LblTypyTowarow", "Typy towarów:", SbTypyTowarow, "SbTypyTowarow",
        nullptr, nullptr, EdTypyTowarow, "EdTypyTowarow");
  SbTypyTowarow->SetTag(12);
  SbTypyTowarow->SetMargin(0);
  SbTypyTowarow->SetHint("Wybór typów towaru");
  SbTypyTowarow->SetShowHint(true);

  LblSposobDat = Etykieta(this, PanDaty, "LblSposobDat", "Raport za:");
  CbDaty = Lista(this, PanDaty, "CbDaty", "");
  CbDaty->SetDropDownCount(11);
  LblOdDaty = Etykieta(this, PanDaty, "LblOdDaty", "Data początkowa:", 28);
  DTPDataPocz = Utworz<TORXDateTimePicker>(this, PanDaty, "DTPDataPocz", "", 110, 25, 90);
  LblDoDaty = Utworz<TLabel>(this, PanDaty, "LblDoDaty", "końcowa:", 205, 28, 60, 16);
  DTPDataKon = Utworz<TORXDateTimePicker>(this, PanDaty, "DTPDataKon", "", 270, 25, 90);

  CbOkres2 = Utworz<TORXCheckBox>(this, PanDaty2, "CbOkres2", "Okres II za:", kLewaEtykiety, 2, 150);
  CbDaty2 = Lista(this, PanDaty2, "CbDaty2", "");
  CbDaty2->SetDropDownCount(11);
  LblOdDaty2 = Etykieta(this, PanDaty2, "LblOdDaty2", "Okres II - data pocz.:", 28);
  DTPDataPocz2 = Utworz<TORXDateTimePicker>(this, PanDaty2, "DTPDataPocz2", "", 130, 25, 90);
  LblDoDaty2 = Utworz<TLabel>(this, PanDaty2, "LblDoDaty2", "końcowa:", 222, 28, 50, 16);
  DTPDataKon2 = Utworz<TORXDateTimePicker>(this, PanDaty2, "DTPDataKon2", "", 272, 25, 90);

  LblOkresyDat = Etykieta(this, PanOkresyDat, "LblOkresyDat", "Okresy dat:");
  SbOkresyDat = Przycisk(this, PanOkresyDat, "SbOkresyDat", "...", kLewaKontrolki);
  EdOkresyDat = Pole(this, PanOkresyDat, "EdOkresyDat", kLewaKontrolki + kSzerPrzycisku, kSzerKontrolki - kSzerPrzycisku);

  LblCzas1 = Etykieta(this, PanCzas, "LblCzas1", "Czas początkowy:");
  DtpTime1 = Utworz<TORXDateTimePicker>(this, PanCzas, "DtpTime1", "", 110, 2, 70);
  DtpTime1->SetKind(dtkTime);
  LblCzas2 = Utworz<TLabel>(this, PanCzas, "LblCzas2", "Czas końcowy:", 190, 5, 80, 16);
  DtpTime2 = Utworz<TORXDateTimePicker>(this, PanCzas, "DtpTime2", "", 280, 2, 70);
  DtpTime2->SetKind(dtkTime);

  WierszWyboru(this, PanKontrahent, LblDostawca, "LblDostawca", "Kontrahenci:", SbKontrahent, "SbKontrahent",
        &SbUsKontrahent, "SbUsKontrahent", EdKontrahent, "EdKontrahent");
  WierszWyboru(this, PanDostawca, LblDostawcy, "LblDostawcy", "Dostawca:", SbDostawcy, "SbDostawcy", &SbUsDostawcow,
        "SbUsDostawcow", EdDostawca, "EdDostawca");
  WierszWyboru(this, PanMagazyn, LblMagazyn, "LblMagazyn", "Magazyny:", SbMagazyn, "SbMagazyn", nullptr, nullptr, EdMagazyn,
        "EdMagazyn");
  WierszWyboru(this, PanKasy, LblKasa, "LblKasa", "Kasy / drukarki:", SbKasa, "SbKasa", nullptr, nullptr, EdKasa, "EdKasa");
  WierszWyboru(this, PanDokument, LblDokument, "LblDokument", "Dokument:", SbDokument, "SbDokument", &SbUsDokument,
        "SbUsDokument", EdDokument, "EdDokument");
  WierszWyboru(this, PanUzytkownik, LblUzytkownik, "LblUzytkownik", "Użytkownicy:", SbUzytkownik, "SbUzytkownik",
        &SbUsUzytkownik, "SbUsUzytkownik", EdUzytkownik, "EdUzytkownik");
  WierszWyboru(this, PanDokZakupu, LblDokumenty, "LblDokumenty", "Dokumenty zakupu:", SbDokZakupu, "SbDokZakupu", nullptr,
        nullptr, EdDokZakupu, "EdDokZakupu");
  WierszWyboru(this, PanDokSprzed, LblDokSprzed, "LblDokSprzed", "Dokumenty sprzed.:", SbDokSprzed, "SbDokSprzed", nullptr,
        nullptr, EdDokSprzed, "EdDokSprzed");
  WierszWyboru(this, PanDokWewn, LblDokWewn, "LblDokWewn", "LblDokWewn", SbDokWewn, "SbDokWewn", nullptr, nullptr, EdDokWewn,
        "EdDokWewn");
  WierszWyboru(this, PanSkladniki, LblSkladniki, "LblSkladniki", "LblSkladniki", SbSkladniki, "SbSkladniki", nullptr, nullptr,
        EdSkladniki, "EdSkladniki");
  WierszWyboru(this, PanSkladniki2, LblSkladniki2, "LblSkladniki2", "LblSkladniki2", SbSkladniki2, "SbSkladniki2", nullptr,
        nullptr, EdSkladniki2, "EdSkladniki2");

  LblStanMin = Etykieta(this, PanStany, "LblStanMin", "Stan minimalny:");
  MEdStanMin = edytor(PanStany, "MEdStanMin", kLewaKontrolki, 70);
  LblStanMax = Utworz<TLabel>(this, PanStany, "LblStanMax", "max:", 250, 4, 30, 16);
  MEdStanMax = edytor(PanStany, "MEdStanMax", 290, 70);

  LblOpuscZerPoz = Etykieta(this, PanOpuscZerPoz, "LblOpuscZerPoz", "Opuść zerowe pozycje:");
  CbPominZerowe = Lista(this, PanOpuscZerPoz, "CbPominZerowe", "nie\ntak\n");
  PanOpuscZerPoz->SetText("P");
  LblCenyZak = Etykieta(this, PanCenyZak, "LblCenyZak", "Ceny zakupu:");
  CbCenyZak = Lista(this, PanCenyZak, "CbCenyZak", "z dokumentów\nkalkorn\nbrak\n");
  LblCenaObrMag = Etykieta(this, PanCenaObrMag, "LblCenaObrMag", "Obroty magaz. w cenie:");
  CbCenaObrMag =
      Lista(this, PanCenaObrMag, "CbCenaObrMag", "sprzedaży brutto\nsprzedaży netto\nzakupu z dokumentów\n");
  LblCenaIlWart = Etykieta(this, PanCenaIlWart, "LblCenaIlWart", "Stany il. wart. w cenie:");
  CbCenaIlWart = Lista(this, PanCenaIlWart, "CbCenaIlWart",
                       "ceny detaliczne brutto\nceny hurtowe\nceny nocne\nceny dodatkowe\nceny ewidencyjne\n"
                       "ceny magazynowe\nceny zakupu FIFO\nceny detaliczne netto\n");
  CbCenaIlWart->OnClick = zmiana;
  CbCenaIlWart->OnCloseUp = zmiana;
  LblMarzaNetBrt = Etykieta(this, PanMarzaNetBrt, "LblMarzaNetBrt", "Marża:");
  CbMarzaNetBrt = Lista(this, PanMarzaNetBrt, "CbMarzaNetBrt", "netto\nbrutto\nbrak\n", kLewaKontrolki, 100);
  CbMarzaWStu = Lista(this, PanMarzaNetBrt, "CbMarzaWStu", "od stu\nw stu\n", kLewaKontrolki + 104, 86);
  LblWyliczWartPocz = Etykieta(this, PanWyliczWartPocz, "LblWyliczWartPocz", "Wylicz wart. początkowe:");
  CbWyliczWartPocz = Lista(this, PanWyliczWartPocz, "CbWyliczWartPocz", "nie\ntak\n");

  LKVNKodSklepu = Etykieta(this, PanKestrovan, "LKVNKodSklepu", "Kod sklepu (Kestrovan):");
  EdKVNKodSklepu = Utworz<TORXEdit>(this, PanKestrovan, "EdKVNKodSklepu", "EdKVNKodSklepu", kLewaKontrolki, 1, 150);
  CbKVN = Utworz<TORXCheckBox>(this, PanKestrovan, "CbKVN", "", kLewaKontrolki + 160, 3, 20, 16);
  LKVNKatalog = Etykieta(this, PanKestrovan, "LKVNKatalog", "Katalog (Kestrovan):", 28);
  EdKVNKatalog = Utworz<TORXEdit>(this, PanKestrovan, "EdKVNKatalog", "EdKVNKatalog", kLewaKontrolki, 25, kSzerKontrolki);

  LKodNaWydruku = Etykieta(this, PanKodNaWydruku, "LKodNaWydruku", "Kod na wydruku:");
  CbKodNaWydruku = Lista(this, PanKodNaWydruku, "CbKodNaWydruku",
                         "kod kreskowy\nPKWiU\nnazwa skrócona\nSWW / indeks centralny\n");
  LblWylWart = Etykieta(this, PanWylWart, "LblWylWart", "Wtórne wyliczanie wartości:");
  CbWylWart = Lista(this, PanWylWart, "CbWylWart", "nie\ntak\n", kLewaKontrolki, kSzerKontrolki - kSzerPrzycisku - 2);
  SBWylWartInfo = Przycisk(this, PanWylWart, "SBWylWartInfo", "?", kLewaKontrolki + kSzerKontrolki - kSzerPrzycisku);

  LblParam1 = Etykieta(this, PanParam1, "LblParam1", "LblParam1");
  CbParam1 = Lista(this, PanParam1, "CbParam1", "");
  LblParam2 = Etykieta(this, PanParam2, "LblParam2", "LblParam2");
  EdParam2 = Utworz<TORXEdit>(this, PanParam2, "EdParam2", "EdParam2", kLewaKontrolki, 1, kSzerKontrolki);
  EdParam2->SetMaxLength(255);
  LblParam3 = Etykieta(this, PanParam3, "LblParam3", "LblParam3");
  CbParam3 = Lista(this, PanParam3, "CbParam3", "");
  LblParam4 = Etykieta(this, PanParam4, "LblParam4", "LblParam4");
  EdParam4 = Utworz<TORXEdit>(this, PanParam4, "EdParam4", "EdParam4", kLewaKontrolki, 1, kSzerKontrolki);
  EdParam4->SetMaxLength(255);
  LblParam5 = Etykieta(this, PanParam5, "LblParam5", "LblParam5");
  CbParam5 = Lista(this, PanParam5, "CbParam5", "");
  for (TORXComboBox* c : {CbParam1, CbParam3, CbParam5}) c->SetShowLongItemsAsHints(true);
  LRemZamyka = Etykieta(this, PanRemZamyka, "LRemZamyka", "Remanent zamyka okres:");
  CbRemZamyka = Lista(this, PanRemZamyka, "CbRemZamyka", "nie\ntak\n");
  LblNumer = Etykieta(this, PanNumer, "LblNumer", "Numer");
  MEdNumer = edytor(PanNumer, "MEdNumer", kLewaKontrolki, 90);
  MEdNumer->OnExit = zmiana;
  LblPoziom = Etykieta(this, PanPoziom, "LblPoziom", "Max. ilość poziomów asort:");
  CbPoziom = Lista(this, PanPoziom, "CbPoziom", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
  LblNazwaSklepu = Etykieta(this, PanNazwaSklepu, "LblNazwaSklepu", "Nazwa sklepu:");
  CbNazwaSklepu = Lista(this, PanNazwaSklepu, "CbNazwaSklepu", "Nazwa sklepu\nNazwa skrócona sklepu\nNr sklepu\n");
  WierszWyboru(this, PanParametryKontrahentow, LblParametryKontrahentow, "LblParametryKontrahentow", "Parametr kontr.:",
        SbParametryKontrahentow, "SbParametryKontrahentow", nullptr, nullptr, EdParametryKontrahentow,
        "EdParametryKontrahentow");
  WierszWyboru(this, PanTekstDok, LblTekstDok, "LblTekstDok", "LblTekstDok", SbTekstDok, "SbTekstDok", nullptr, nullptr,
        EdTekstDok, "EdTekstDok");
}

void TFmRapFiltrObrMag::UstawTekstyJezykowe() {
  for (const TTekstFiltra& t : TekstyFiltra()) {
    if (t.rodzaj == TTekstFiltra::Przycisk) {
      if (TMStatusButton* b = StatBar->FindButton(t.kontrolka))
        b->SetText(TMLgTools::GetString(kSekcjaFiltra, t.id, 0, b->GetText()));
      continue;
    }
    TControl* c = t.kontrolka[0] ? dynamic_cast<TControl*>(FindComponent(t.kontrolka)) : this;
    if (!c) continue;
    switch (t.rodzaj) {
      case TTekstFiltra::Tytul:
        c->SetText(TMLgTools::GetString(kSekcjaFiltra, t.id, 0, c->GetText()));
        break;
      case TTekstFiltra::Podpowiedz:
        c->SetHint(TMLgTools::GetString(kSekcjaFiltra, t.id, 0, c->GetHint()));
        break;
      case TTekstFiltra::Pozycje:
        if (auto* cb = dynamic_cast<TComboBox*>(c))
          cb->Items()->SetText(TMLgTools::GetString(kSekcjaFiltra, t.id, 0, cb->Items()->GetText()));
        break;
      case TTekstFiltra::Przycisk:
        break;
    }
  }
}

void TFmRapFiltrObrMag::UstawienieOgolne(int rodzaj, TDmORXWDWykazy* wykazy, TMConfig* listaParametrow,
                                         const TZdarzenieOK& zdarzenieOK, bool okWlaczony) {
  // 1.
  RodzajRaportu = rodzaj;
  Wykazy = wykazy;
  TekstyDok = nullptr;
  const TUstawieniaWykazow ustawienia = UstawieniaWykazow(Wykazy);
  auto parametr = [this](int n) {
    TMCfgParam* p = Wykazy ? Wykazy->Parametr(n, true) : nullptr;
    return p ? p->GetAsIntegerDef(0) : 0;
  };
  // 2. Articles.
  UzywajArtykulow = parametr(77) != 0;
  PanArtykul->SetVisible(UzywajArtykulow);
  // 3. List modules.
  ListaAsortymentow = std::make_unique<TDmORXListaAsortymentow>(nullptr, Wykazy);
  ListaArtykulow = std::make_unique<TDmORXListaArtykulow>(nullptr, Wykazy);
  ListaKategorii = std::make_unique<TDmORXListaKategorii>(nullptr, Wykazy);
  ListaMagazynow = std::make_unique<TDmORXListaMagazynow>(nullptr, Wykazy);
  ListaProducentow = std::make_unique<TORXBackwardCompatibilityListaKontrahentow>(nullptr, Wykazy);
  ListaProducentow->UstawKontekstIFiltry(1, -1, nullptr);
  ListaProducentow->TrybListy = 2;
  ListaKontrahentow = std::make_unique<TORXBackwardCompatibilityListaKontrahentow>(nullptr, Wykazy);
  ListaKontrahentow->UstawKontekstIFiltry(GetRodzajKontrahentow(), -1, nullptr);
  ListaKontrahentow->TrybListy = 2;
  ListaDostawcow = std::make_unique<TORXBackwardCompatibilityListaKontrahentow>(nullptr, Wykazy);
  ListaDostawcow->UstawKontekstIFiltry(2, -1, nullptr);
  ListaTowDostawcow = std::make_unique<TORXBackwardCompatibilityListaKontrahentow>(nullptr, Wykazy);
  ListaTowDostawcow->UstawKontekstIFiltry(2, -1, nullptr);
  // 4. Goods-type filter.
  FiltrTypowFlaga = false;
  FiltrTypowWartosc1 = -1;
  FiltrTypowWartosc2 = -1;
  ListaTowarow = std::make_unique<TDmORXListaTowarow>(nullptr, Wykazy);
  ListaTowarow->SetFiltrTypTowarSzczegolowo(true);
  ListaTowarow->SetTypyTowaru(WszystkieTypyTowaru(), WszystkieTypyTowaru());
  // 5.
  ListaUzytkownikow = std::make_unique<TDmORXListaUzytkownikow>(nullptr, Wykazy);
  ListaMagazynow->Publiczne = true;
  ListaWyboruTowaru.reset();
  WszyscyUzytkownicy = false;
  // 6.
  ListaParametrow = listaParametrow;
  ZdarzenieOK = zdarzenieOK;
  // 7. Schedule.
  ZHarmonogramu = FiltrZHarmonogramu(ListaParametrow);
  DataZleceniaHarmonogramu = FiltrDataZleceniaHarmonogramu(ListaParametrow);
  // 8.-9.
  PustyWyborDok = false;
  Towar = std::make_unique<TDmORXTowar>(nullptr, Wykazy, nullptr);
  KthParam = std::make_unique<TDmORXKthParam>(nullptr, Wykazy);
  // 10. Fuel station.
  StacjaPaliw = !ustawienia.TekstPolaczenia.IsEmpty() ? ustawienia.StacjaPaliw : ustawienia.SaWpisyDlaStacjiPaliw;
  // 11.-12.
  if (TMStatusButton* ok = StatBar->Buttons()->ByName("OK")) ok->SetEnabled(okWlaczony);
  JedenTowar = false;
  // 13. Right 256.
  {
    TORXBazaDanych* baza = Wykazy ? Wykazy->GetBazaDanych() : nullptr;
    std::unique_ptr<TORXUprawnienia> prawa = baza ? baza->GetUprawnienia() : nullptr;
    PrawoCenZakupu = prawa && prawa->Contains(256);
  }
  // 14. Users.
  ListaUzytkownikow->TrybListy = 2;
  TrybUzytkownikow = 2;
  // 15. Cash registers.
  const TOpisRodzaju& opis = OpisRodzaju(RodzajRaportu);
  ListaKas = std::make_unique<TDmORXListaKas>(nullptr, Wykazy, opis.KontekstKas, false, nullptr, nullptr);
  if (opis.FlagaKas) ListaKas->Flaga = true;
  // 16.
  KluczOkna = KluczOknaFiltra(RodzajRaportu);
  // 17. Price levels with their codes.
  CbCenyZak->Items()->Clear();
  KodyCenyZak.clear();
  auto dodajCenyZak = [this](const AnsiString& tekst, const char* kod) {
    CbCenyZak->Items()->Add(tekst);
    KodyCenyZak.push_back(kod);
  };
  dodajCenyZak(NazwaPoziomuCenMag(Wykazy, TekstFiltra("aItemsAddNazwaPozFWykazy", "z dokumentów")), "0");
  if (!UstawieniaWykazow(Wykazy).UkrycPoziomCenKalkorn) dodajCenyZak(TekstFiltra("CbCenyZaItemsAdd", "kalkorn"), "1");
  dodajCenyZak(TekstFiltra("CbCenyZaItemsAdd_00001", "brak"), "2");
  KodyCenaIlWart.clear();
  CbCenaIlWart->Items()->Clear();
  const bool kalkornUkryty = UstawieniaWykazow(Wykazy).UkrycPoziomCenKalkorn;
  for (const TPoziomCen& p : PoziomyCenIlWart()) {
    if ((p.warunek == TPoziomCen::PrawoCenZakupu && !PrawoCenZakupu) ||
        (p.warunek == TPoziomCen::BezUkrytegoKalkorn && kalkornUkryty))
      continue;
    KodyCenaIlWart.push_back(p.kod);
    CbCenaIlWart->Items()->Add(TekstFiltra(p.id, p.tekst));
  }
  CbCenaObrMag->Items()->Clear();
  CbCenaObrMag->Items()->Add(TekstFiltra("TFmRapFiCbCenaObItemsAdd_00008", "sprzedaży brutto"));
  CbCenaObrMag->Items()->Add(TekstFiltra("TFmRapFiCbCenaObItemsAdd_00009", "sprzedaży netto"));
  if (PrawoCenZakupu) CbCenaObrMag->Items()->Add(TekstFiltra("TFmRapFiCbCenaObItemsAdd_00010", "zakupu z dokumentów"));
  // 18. Option resets.
  Asortymenty.Clear();
  Kategorie.Clear();
  Kontrahenci.Clear();
  Dostawcy.Clear();
  Dokumenty.Clear();
  NaglowekDokumentu.Czysc();
  CzyStanMin = false;
  StanMin = 0;
  CzyStanMax = false;
  StanMax = 0;
  CzyNumer = false;
  Numer = 0;
  // 19.
  WczytajOpcjeSpecjalne();
  // 20.
  Info->SetVisible(false);
  InfoORaporcie = AnsiString();
  // 21. Date periods.
  CbDaty->Items()->Clear();
  CbDaty2->Items()->Clear();
  for (int i = okWgDat; i <= okPoprzedniKwartal; ++i) {
    CbDaty->Items()->Add(GetNazwaOkresu(i));
    CbDaty2->Items()->Add(GetNazwaOkresu(i));
  }
  CbDaty->SetItemIndex(0);
  CbDaty2->SetItemIndex(0);
  // 22.
  SBWylWartInfo->SetVisible(false);
  PanPoziom->SetVisible(false);
  PanNumer->SetVisible(false);
  // 23.-25. Offered document kinds.
  const bool drs = ustawienia.OpakowaniaDRS;
  DozwoloneDokSprzedazy.reset();
  for (int b = 0; b <= 25; ++b)
    if (b != 15) DozwoloneDokSprzedazy.set(b);
  if (drs) DozwoloneDokSprzedazy.set(36);
  DozwoloneDokSprzedazy.set(37);
  if (drs) DozwoloneDokSprzedazy.set(38).set(39);
  DozwoloneDokZakupu.reset();
  for (int b = 0; b <= 16; ++b) DozwoloneDokZakupu.set(b);
  if (drs) DozwoloneDokZakupu.set(20);
  DozwoloneDokZakupu.set(21);
  if (drs) DozwoloneDokZakupu.set(22);
  if (StacjaPaliw) DozwoloneDokZakupu.set(17);
  if (ustawienia.PracaZPartiami) DozwoloneDokZakupu.set(18);
  if (UstawieniaWykazow(Wykazy).PracaZPartiami) DozwoloneDokSprzedazy.set(29);
  if (parametr(742) != 0) DozwoloneDokSprzedazy.set(15);
  // 26. Visibility common to all kinds.
  PanSkladniki->SetVisible(OpisRodzaju(RodzajRaportu).Skladniki);
  PanSkladniki2->SetVisible(OpisRodzaju(RodzajRaportu).Skladniki2);
  for (TORXPanel* p : {PanNazwaSklepu, PanOkresyDat, PanParametryKontrahentow, PanParam5, PanTekstDok})
    p->SetVisible(false);
}

void TFmRapFiltrObrMag::UstawieniaKoncowe(int prawo) {
  // 1. Goods-choice modes by kind.
  DozwoloneWybory = WyboryRodzaju(RodzajRaportu, UzywajArtykulow, BezGrupowaniaWgMagazynow,
                                  UstawieniaWykazow(Wykazy).UkrycPoziomCenKalkorn);
  // 2. Default dates.
  const double dzis = static_cast<double>(static_cast<long long>(Date().Val));
  DataPocz = dzis - 1;
  DataKon = dzis;
  Data2Pocz = dzis - 3;
  Data2Kon = dzis - 2;
  // 3.
  KonfUzNS = -1;
  if (ListaParametrow)
    if (TMCfgParam* p = ListaParametrow->FindParam("PKonfUzNS")) KonfUzNS = p->GetAsString().ToIntDef(-1);
  // 4.
  TylkoOdczyt = ListaParametrow && ListaParametrow->FindParam("PNarzZCentr");
  if (!TylkoOdczyt) TylkoOdczyt = BrakUprawnieniaDoRaportu(Wykazy, prawo, ListaParametrow);
  // 5.
  OkresyDat = std::make_unique<std::deque<std::unique_ptr<TOkresDat>>>();
}

int TFmRapFiltrObrMag::GetWybor() const {
  if (!PanWybor->GetVisible()) return 0;
  const int indeks = CbWybor->GetItemIndex();
  int n = 0;
  for (int w = 0; w <= 17; ++w) {
    if (!DozwoloneWybory.test(static_cast<size_t>(w))) continue;
    if (n == indeks) return w;
    ++n;
  }
  return 0;
}

int TFmRapFiltrObrMag::GetRodzajKontrahentow(bool* flaga, bool* jeden) const {
  const TOpisRodzaju& opis = OpisRodzaju(RodzajRaportu);
  if (flaga) *flaga = opis.FlagaKontrahentow;
  if (jeden)
    *jeden = opis.JedenKontrahent == TJedenKontrahent::Tak ||
             (opis.JedenKontrahent == TJedenKontrahent::WgWyboru && GetWybor() == 14);
  return opis.Kontrahenci;
}

void TFmRapFiltrObrMag::WczytajOpcjeSpecjalne() {
  std::unique_ptr<TORXKonfigReg> reg;
  try {
    reg.reset(TORXKonfigReg::KonfigReg(true));
    reg->SetRootKey(HKEY_LOCAL_MACHINE);
    reg->SetAccess(0x20219);
    if (reg->OpenKeyReadOnly(AnsiString(kGalazORXWin) + "\\OpcjeSpecjalne")) {
      if (reg->ValueExists("SprzKasWyborLiczeniaVat") && reg->GetDataType("SprzKasWyborLiczeniaVat") == rdString)
        SprzKasWyborLiczeniaVat = reg->ReadString("SprzKasWyborLiczeniaVat") == "Y";
      reg->CloseKey();
    }
  } catch (...) {
    EMException::ShowCurrentException();
  }
}

std::vector<TORXPanel*> TFmRapFiltrObrMag::WidocznePanele() const {
  std::vector<TORXPanel*> wynik;
  for (int i = 0; i < ScrollBox->ControlCount(); ++i) {
    auto* p = dynamic_cast<TORXPanel*>(ScrollBox->Controls(i));
    if (p && p->GetVisible()) wynik.push_back(p);
  }
  return wynik;
}

void TFmRapFiltrObrMag::ZapiszParametr(const AnsiString& klucz, const AnsiString& wartosc) {
  ZapiszParametrFiltra(ListaParametrow, klucz, wartosc);
}

bool TFmRapFiltrObrMag::OdczytajParametr(const AnsiString& klucz, AnsiString& wartosc) {
  return OdczytajParametrFiltra(ListaParametrow, klucz, wartosc);
}
