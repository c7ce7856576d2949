/*
 * Builds the report filter window and sets up its state. The constructor first builds the form
 * from a table of controls and applies the language texts. It then sets the lists, price codes and
 * allowed sets that every kind shares, applies the kind's own layout, and ends with default dates
 * and access. GetWybor and GetRodzajKontrahentow turn the combo choices and the kind's description
 * into the numbers the other handlers use. Parameter reads and writes go through ListaParametrow,
 * which the export and import buttons swap for a scratch list.
 */
#include "reports/filter/FmRapFiltrObrMag.h"

#include <memory>

#include "platform/brk/MException.h"
#include "platform/brk/MLgTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXNazwyWyliczen.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/FormBuilder.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/filter/FiltrTeksty.h"
#include "reports/filter/KluczeOkien.h"
#include "reports/filter/ParametryFiltra.h"
#include "reports/filter/UstawieniaWykazow.h"
#include "reports/filter/WyboryTowarow.h"
#include "reports/filter/names/KatalogRodzajow.h"
#include "reports/utils/Okresy.h"

TFmRapFiltrObrMag::TFmRapFiltrObrMag(TComponent* owner, int prawo, TDmORXWDWykazy* wykazy, int rodzaj,
                                     TMConfig* listaParametrow, TZdarzenieOK zdarzenieOK, bool okWlaczony,
                                     int magazynZadany, bool bezGrupowaniaWgMagazynow,
                                     TZdarzenieKomunikatu zdarzenieKomunikatu)
    : TFmORXRapDlgBase(owner) {
  // The form, fitted to its panels and kept whole on the screen.
  BudujFormularz();
  TrzymajNaEkranie = true;
  PodlaczWybory();
  // Members start as declared: dates 0, texts, code lists and sets empty.
  // Language texts.
  UstawTekstyJezykowe();
  // Presets.
  WybTowGrupowanie = false;
  ZdarzenieOdswiezenia = nullptr;
  BezGrupowaniaWgMagazynow = bezGrupowaniaWgMagazynow;
  // Every message that ObsluzPrzycisk shows goes through this event.
  ZdarzenieKomunikatu = std::move(zdarzenieKomunikatu);
  MagazynZadany = magazynZadany;
  TowarKontekstowy = false;
  // Set before UstawienieOgolne, whose registry read can then change it.
  SprzKasWyborLiczeniaVat = false;
  PierwszePokazanie = true;
  Okres2 = false;
  // What every kind shares.
  UstawienieOgolne(rodzaj, wykazy, listaParametrow, zdarzenieOK, okWlaczony);
  // The kind's layout.
  UkladRodzaju();
  // Goods-choice modes, dates, window switches, rights.
  UstawieniaKoncowe(prawo);
}

// The list modules held in unique_ptr members are released by their own destructors.
TFmRapFiltrObrMag::~TFmRapFiltrObrMag() = default;

// Scales a layout distance through the database when there is one; without a lists object or
// database, n comes back unchanged.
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
  // Only a starting size; DopasujWysokosc later fits the height to the panels that are shown.
  SetClientHeight(1242);

  // Status bar: the four navigation buttons of the base, then the window's own.
  struct PrzyciskPaska {
    const char* nazwa;
    const char* tekst;
    bool widoczny;
    TShortCut skrot;
  };
  // Each button's name is what ObsluzPrzycisk and UstawTekstyJezykowe look it up by; sbInfo starts
  // hidden.
  static const PrzyciskPaska kPrzyciski[] = {
      {"OK", "Dalej", true, 113},          {"Anuluj", "Anuluj", true, 27},
      {"Zapisz", "Zapisz jako domyślne", true, 32881}, {"sbInfo", "sbInfo", false, 8383},
      {"ExpParam", "Eksport parametrów", true, 16453}, {"ImpParam", "Import parametrów", true, 16457},
  };
  // Buttons are added in table order, each with its text, shortcut and starting visibility.
  for (const auto& p : kPrzyciski) StatBar->Buttons()->Add(p.nazwa, p.tekst, p.skrot, p.widoczny);

  // The controls as the form declares them: the scroll box, the panels in their design order
  // (top-aligned, so the shown ones stack by Top), then each panel's controls.
  using F = TFmRapFiltrObrMag;
  // Each entry gives the member it fills, the control name, the parent's name, the caption, left,
  // top, width, height and optional settings; each parent appears in the table above its children.
  static constexpr vcl::TControlDesc kKontrolki[] = {
      {vcl::Field<&F::ScrollBox>(), "ScrollBox", "", nullptr, 0, 0, 0, 0, {.Align = alClient}},
      {vcl::Field<&F::PanTop>(), "PanTop", "ScrollBox", "PARAMETRY POCZĄTKOWE RAPORTU", 0, 0, 368, 25,
       {.Align = alTop}},
      {vcl::Field<&F::PanWybor>(), "PanWybor", "ScrollBox", "", 0, 25, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanWyborTowarowGrupowanie>(), "PanWyborTowarowGrupowanie", "ScrollBox", "", 0, 49, 368, 24,
       {.Align = alTop}},
      {vcl::Field<&F::PanTowar>(), "PanTowar", "ScrollBox", "", 0, 73, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanAsortyment>(), "PanAsortyment", "ScrollBox", "", 0, 97, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanArtykul>(), "PanArtykul", "ScrollBox", "", 0, 121, 368, 24,
       {.Align = alTop, .Visible = false}},
      {vcl::Field<&F::PanKategorie>(), "PanKategorie", "ScrollBox", "", 0, 145, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanTowaryDostawcow>(), "PanTowaryDostawcow", "ScrollBox", "", 0, 169, 368, 24,
       {.Align = alTop}},
      {vcl::Field<&F::PanMain>(), "PanMain", "ScrollBox", "", 0, 193, 368, 48, {.Align = alTop}},
      {vcl::Field<&F::PanTypyTowarow>(), "PanTypyTowarow", "ScrollBox", "", 0, 241, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanDaty>(), "PanDaty", "ScrollBox", "", 0, 265, 368, 48, {.Align = alTop}},
      {vcl::Field<&F::PanDaty2>(), "PanDaty2", "ScrollBox", "", 0, 313, 368, 48, {.Align = alTop, .Visible = false}},
      {vcl::Field<&F::PanOkresyDat>(), "PanOkresyDat", "ScrollBox", "", 0, 361, 368, 35,
       {.Align = alTop, .Visible = false}},
      {vcl::Field<&F::PanCzas>(), "PanCzas", "ScrollBox", "", 0, 396, 368, 27, {.Align = alTop}},
      {vcl::Field<&F::PanKontrahent>(), "PanKontrahent", "ScrollBox", "", 0, 423, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanDostawca>(), "PanDostawca", "ScrollBox", "", 0, 447, 368, 24,
       {.Align = alTop, .Visible = false}},
      {vcl::Field<&F::PanMagazyn>(), "PanMagazyn", "ScrollBox", "", 0, 471, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanKasy>(), "PanKasy", "ScrollBox", "", 0, 495, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanDokument>(), "PanDokument", "ScrollBox", "", 0, 519, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanUzytkownik>(), "PanUzytkownik", "ScrollBox", "", 0, 543, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanDokZakupu>(), "PanDokZakupu", "ScrollBox", "", 0, 567, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanDokSprzed>(), "PanDokSprzed", "ScrollBox", "", 0, 591, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanDokWewn>(), "PanDokWewn", "ScrollBox", "", 0, 615, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanSkladniki>(), "PanSkladniki", "ScrollBox", "", 0, 639, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanSkladniki2>(), "PanSkladniki2", "ScrollBox", "", 0, 663, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanStany>(), "PanStany", "ScrollBox", "", 0, 687, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanOpuscZerPoz>(), "PanOpuscZerPoz", "ScrollBox", "P", 0, 711, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanCenyZak>(), "PanCenyZak", "ScrollBox", "", 0, 735, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanCenaObrMag>(), "PanCenaObrMag", "ScrollBox", "", 0, 759, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanCenaIlWart>(), "PanCenaIlWart", "ScrollBox", "", 0, 783, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanMarzaNetBrt>(), "PanMarzaNetBrt", "ScrollBox", "", 0, 807, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanWyliczWartPocz>(), "PanWyliczWartPocz", "ScrollBox", "", 0, 831, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanKestrovan>(), "PanKestrovan", "ScrollBox", "", 0, 855, 368, 48, {.Align = alTop}},
      {vcl::Field<&F::PanKodNaWydruku>(), "PanKodNaWydruku", "ScrollBox", "", 0, 903, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanWylWart>(), "PanWylWart", "ScrollBox", "", 0, 927, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanParam1>(), "PanParam1", "ScrollBox", "", 0, 951, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanParam2>(), "PanParam2", "ScrollBox", "", 0, 975, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanParam3>(), "PanParam3", "ScrollBox", "", 0, 999, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanParam4>(), "PanParam4", "ScrollBox", "", 0, 1023, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanParam5>(), "PanParam5", "ScrollBox", "", 0, 1047, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanRemZamyka>(), "PanRemZamyka", "ScrollBox", "", 0, 1071, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanNumer>(), "PanNumer", "ScrollBox", "", 0, 1095, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanPoziom>(), "PanPoziom", "ScrollBox", "", 0, 1119, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanNazwaSklepu>(), "PanNazwaSklepu", "ScrollBox", "", 0, 1143, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::PanParametryKontrahentow>(), "PanParametryKontrahentow", "ScrollBox", "", 0, 1167, 368, 24,
       {.Align = alTop}},
      {vcl::Field<&F::PanTekstDok>(), "PanTekstDok", "ScrollBox", "", 0, 1191, 368, 24, {.Align = alTop}},
      {vcl::Field<&F::Info>(), "Info", "PanTop", "?", 344, 1, 21, 21},
      {vcl::Field<&F::LblWybor>(), "LblWybor", "PanWybor", "Wybór:", 4, 4, 162, 16},
      {vcl::Field<&F::CbWybor>(), "CbWybor", "PanWybor", "", 170, 1, 190, 21, {.Items = ""}},
      {vcl::Field<&F::LblWyborTowarowGrupowanie>(), "LblWyborTowarowGrupowanie", "PanWyborTowarowGrupowanie",
       "Dla wybranego grupowania:", 4, 4, 162, 16},
      {vcl::Field<&F::CbWyborTowarowGrupowanie>(), "CbWyborTowarowGrupowanie", "PanWyborTowarowGrupowanie",
       "", 170, 1, 190, 21,
       {.Items = "wszystkie z asortymentów\nwybiorę z listy\n",
        .Events = {{vcl::TEvent::OnCloseUp, "Zmiana"}, {vcl::TEvent::OnExit, "Zmiana"}}}},
      {vcl::Field<&F::LblTowar>(), "LblTowar", "PanTowar", "Towar / usługa:", 4, 4, 162, 16},
      {vcl::Field<&F::SbTowar>(), "SbTowar", "PanTowar", "...", 170, 1, 21, 21},
      {vcl::Field<&F::SbUsTowar>(), "SbUsTowar", "PanTowar", "X", 191, 1, 21, 21},
      {vcl::Field<&F::EdTowar>(), "EdTowar", "PanTowar", "", 212, 1, 148, 21, {.ReadOnly = true}},
      {vcl::Field<&F::LblAsortyment>(), "LblAsortyment", "PanAsortyment", "Asortymenty:", 4, 4, 162, 16},
      {vcl::Field<&F::SbAsortyment>(), "SbAsortyment", "PanAsortyment", "...", 170, 1, 21, 21},
      {vcl::Field<&F::EdAsortyment>(), "EdAsortyment", "PanAsortyment", "", 191, 1, 169, 21,
       {.ReadOnly = true}},
      {vcl::Field<&F::LblArtykul>(), "LblArtykul", "PanArtykul", "Artykuły:", 4, 4, 162, 16},
      {vcl::Field<&F::SBArtykul>(), "SBArtykul", "PanArtykul", "...", 170, 1, 21, 21},
      {vcl::Field<&F::EdArtykul>(), "EdArtykul", "PanArtykul", "", 191, 1, 169, 21, {.ReadOnly = true}},
      {vcl::Field<&F::LblKategorie>(), "LblKategorie", "PanKategorie", "Kategorie:", 4, 4, 162, 16},
      {vcl::Field<&F::SbKategorie>(), "SbKategorie", "PanKategorie", "...", 170, 1, 21, 21},
      {vcl::Field<&F::EdKategoria>(), "EdKategoria", "PanKategorie", "", 191, 1, 169, 21,
       {.ReadOnly = true}},
      {vcl::Field<&F::LblTowaryDostawcow>(), "LblTowaryDostawcow", "PanTowaryDostawcow",
       "Towary dostawców:", 4, 4, 162, 16},
      {vcl::Field<&F::SbTowDostawcow>(), "SbTowDostawcow", "PanTowaryDostawcow", "...", 170, 1, 21, 21},
      {vcl::Field<&F::SbUsTowDostawcow>(), "SbUsTowDostawcow", "PanTowaryDostawcow", "X", 191, 1, 21, 21},
      {vcl::Field<&F::EdTowDostawcow>(), "EdTowDostawcow", "PanTowaryDostawcow", "", 212, 1, 148, 21,
       {.ReadOnly = true}},
      {vcl::Field<&F::LblProducenci>(), "LblProducenci", "PanMain", "Producenci:", 4, 4, 162, 16},
      {vcl::Field<&F::SbProducent>(), "SbProducent", "PanMain", "...", 170, 1, 21, 21},
      {vcl::Field<&F::SbUsProducent>(), "SbUsProducent", "PanMain", "X", 191, 1, 21, 21},
      {vcl::Field<&F::EdProducent>(), "EdProducent", "PanMain", "", 212, 1, 148, 21, {.ReadOnly = true}},
      {vcl::Field<&F::LblPominUsTow>(), "LblPominUsTow", "PanMain", "Pomiń usunięte towary", 4, 28, 162, 16},
      {vcl::Field<&F::CbPominUsTow>(), "CbPominUsTow", "PanMain", "", 170, 25, 190, 21, {.Items = "nie\ntak\n"}},
      {vcl::Field<&F::LblTypyTowarow>(), "LblTypyTowarow", "PanTypyTowarow", "Typy towarów:", 4, 4, 162, 16},
      {vcl::Field<&F::SbTypyTowarow>(), "SbTypyTowarow", "PanTypyTowarow", "...", 170, 1, 21, 21},
      {vcl::Field<&F::EdTypyTowarow>(), "EdTypyTowarow", "PanTypyTowarow", "", 191, 1, 169, 21,
       {.ReadOnly = true}},
      {vcl::Field<&F::LblSposobDat>(), "LblSposobDat", "PanDaty", "Raport za:", 4, 4, 162, 16},
      {vcl::Field<&F::CbDaty>(), "CbDaty", "PanDaty", "", 170, 1, 190, 21, {.Items = ""}},
      {vcl::Field<&F::LblOdDaty>(), "LblOdDaty", "PanDaty", "Data początkowa:", 4, 28, 162, 16},
      {vcl::Field<&F::DTPDataPocz>(), "DTPDataPocz", "PanDaty", "", 110, 25, 90, 21},
      {vcl::Field<&F::LblDoDaty>(), "LblDoDaty", "PanDaty", "końcowa:", 205, 28, 60, 16},
      {vcl::Field<&F::DTPDataKon>(), "DTPDataKon", "PanDaty", "", 270, 25, 90, 21},
      {vcl::Field<&F::CbOkres2>(), "CbOkres2", "PanDaty2", "Okres II za:", 4, 2, 150, 21},
      {vcl::Field<&F::CbDaty2>(), "CbDaty2", "PanDaty2", "", 170, 1, 190, 21, {.Items = ""}},
      {vcl::Field<&F::LblOdDaty2>(), "LblOdDaty2", "PanDaty2", "Okres II - data pocz.:", 4, 28, 162, 16},
      {vcl::Field<&F::DTPDataPocz2>(), "DTPDataPocz2", "PanDaty2", "", 130, 25, 90, 21},
      {vcl::Field<&F::LblDoDaty2>(), "LblDoDaty2", "PanDaty2", "końcowa:", 222, 28, 50, 16},
      {vcl::Field<&F::DTPDataKon2>(), "DTPDataKon2", "PanDaty2", "", 272, 25, 90, 21},
      {vcl::Field<&F::LblOkresyDat>(), "LblOkresyDat", "PanOkresyDat", "Okresy dat:", 4, 4, 162, 16},
      {vcl::Field<&F::SbOkresyDat>(), "SbOkresyDat", "PanOkresyDat", "...", 170, 1, 21, 21},
      {vcl::Field<&F::EdOkresyDat>(), "EdOkresyDat", "PanOkresyDat", "", 191, 1, 169, 21,
       {.ReadOnly = true}},
      {vcl::Field<&F::LblCzas1>(), "LblCzas1", "PanCzas", "Czas początkowy:", 4, 4, 162, 16},
      {vcl::Field<&F::DtpTime1>(), "DtpTime1", "PanCzas", "", 110, 2, 70, 21},
      {vcl::Field<&F::LblCzas2>(), "LblCzas2", "PanCzas", "Czas końcowy:", 190, 5, 80, 16},
      {vcl::Field<&F::DtpTime2>(), "DtpTime2", "PanCzas", "", 280, 2, 70, 21},
      {vcl::Field<&F::LblDostawca>(), "LblDostawca", "PanKontrahent", "Kontrahenci:", 4, 4, 162, 16},
      {vcl::Field<&F::SbKontrahent>(), "SbKontrahent", "PanKontrahent", "...", 170, 1, 21, 21},
      {vcl::Field<&F::SbUsKontrahent>(), "SbUsKontrahent", "PanKontrahent", "X", 191, 1, 21, 21},
      {vcl::Field<&F::EdKontrahent>(), "EdKontrahent", "PanKontrahent", "", 212, 1, 148, 21,
       {.ReadOnly = true}},
      {vcl::Field<&F::LblDostawcy>(), "LblDostawcy", "PanDostawca", "Dostawca:", 4, 4, 162, 16},
      {vcl::Field<&F::SbDostawcy>(), "SbDostawcy", "PanDostawca", "...", 170, 1, 21, 21},
      {vcl::Field<&F::SbUsDostawcow>(), "SbUsDostawcow", "PanDostawca", "X", 191, 1, 21, 21},
      {vcl::Field<&F::EdDostawca>(), "EdDostawca", "PanDostawca", "", 212, 1, 148, 21, {.ReadOnly = true}},
      {vcl::Field<&F::LblMagazyn>(), "LblMagazyn", "PanMagazyn", "Magazyny:", 4, 4, 162, 16},
      {vcl::Field<&F::SbMagazyn>(), "SbMagazyn", "PanMagazyn", "...", 170, 1, 21, 21},
      {vcl::Field<&F::EdMagazyn>(), "EdMagazyn", "PanMagazyn", "", 191, 1, 169, 21, {.ReadOnly = true}},
      {vcl::Field<&F::LblKasa>(), "LblKasa", "PanKasy", "Kasy / drukarki:", 4, 4, 162, 16},
      {vcl::Field<&F::SbKasa>(), "SbKasa", "PanKasy", "...", 170, 1, 21, 21},
      {vcl::Field<&F::EdKasa>(), "EdKasa", "PanKasy", "", 191, 1, 169, 21, {.ReadOnly = true}},
      {vcl::Field<&F::LblDokument>(), "LblDokument", "PanDokument", "Dokument:", 4, 4, 162, 16},
      {vcl::Field<&F::SbDokument>(), "SbDokument", "PanDokument", "...", 170, 1, 21, 21},
      {vcl::Field<&F::SbUsDokument>(), "SbUsDokument", "PanDokument", "X", 191, 1, 21, 21},
      {vcl::Field<&F::EdDokument>(), "EdDokument", "PanDokument", "", 212, 1, 148, 21, {.ReadOnly = true}},
      {vcl::Field<&F::LblUzytkownik>(), "LblUzytkownik", "PanUzytkownik", "Użytkownicy:", 4, 4, 162, 16},
      {vcl::Field<&F::SbUzytkownik>(), "SbUzytkownik", "PanUzytkownik", "...", 170, 1, 21, 21},
      {vcl::Field<&F::SbUsUzytkownik>(), "SbUsUzytkownik", "PanUzytkownik", "X", 191, 1, 21, 21},
      {vcl::Field<&F::EdUzytkownik>(), "EdUzytkownik", "PanUzytkownik", "", 212, 1, 148, 21,
       {.ReadOnly = true}},
      {vcl::Field<&F::LblDokumenty>(), "LblDokumenty", "PanDokZakupu", "Dokumenty zakupu:", 4, 4, 162, 16},
      {vcl::Field<&F::SbDokZakupu>(), "SbDokZakupu", "PanDokZakupu", "...", 170, 1, 21, 21},
      {vcl::Field<&F::EdDokZakupu>(), "EdDokZakupu", "PanDokZakupu", "", 191, 1, 169, 21,
       {.ReadOnly = true}},
      {vcl::Field<&F::LblDokSprzed>(), "LblDokSprzed", "PanDokSprzed", "Dokumenty sprzed.:", 4, 4, 162, 16},
      {vcl::Field<&F::SbDokSprzed>(), "SbDokSprzed", "PanDokSprzed", "...", 170, 1, 21, 21},
      {vcl::Field<&F::EdDokSprzed>(), "EdDokSprzed", "PanDokSprzed", "", 191, 1, 169, 21,
       {.ReadOnly = true}},
      {vcl::Field<&F::LblDokWewn>(), "LblDokWewn", "PanDokWewn", "Dokumenty wewn.:", 4, 4, 162, 16},
      {vcl::Field<&F::SbDokWewn>(), "SbDokWewn", "PanDokWewn", "...", 170, 1, 21, 21},
      {vcl::Field<&F::EdDokWewn>(), "EdDokWewn", "PanDokWewn", "", 191, 1, 169, 21, {.ReadOnly = true}},
      {vcl::Field<&F::LblSkladniki>(), "LblSkladniki", "PanSkladniki", "", 4, 4, 162, 16},
      {vcl::Field<&F::SbSkladniki>(), "SbSkladniki", "PanSkladniki", "...", 170, 1, 21, 21},
      {vcl::Field<&F::EdSkladniki>(), "EdSkladniki", "PanSkladniki", "", 191, 1, 169, 21,
       {.ReadOnly = true}},
      {vcl::Field<&F::LblSkladniki2>(), "LblSkladniki2", "PanSkladniki2", "", 4, 4, 162, 16},
      {vcl::Field<&F::SbSkladniki2>(), "SbSkladniki2", "PanSkladniki2", "...", 170, 1, 21, 21},
      {vcl::Field<&F::EdSkladniki2>(), "EdSkladniki2", "PanSkladniki2", "", 191, 1, 169, 21,
       {.ReadOnly = true}},
      {vcl::Field<&F::LblStanMin>(), "LblStanMin", "PanStany", "Stan minimalny:", 4, 4, 162, 16},
      {vcl::Field<&F::MEdStanMin>(), "MEdStanMin", "PanStany", "MEdStanMin", 170, 1, 70, 21},
      {vcl::Field<&F::LblStanMax>(), "LblStanMax", "PanStany", "max:", 250, 4, 30, 16},
      {vcl::Field<&F::MEdStanMax>(), "MEdStanMax", "PanStany", "MEdStanMax", 290, 1, 70, 21},
      {vcl::Field<&F::LblOpuscZerPoz>(), "LblOpuscZerPoz", "PanOpuscZerPoz", "Opuść zerowe pozycje:", 4, 4, 162, 16},
      {vcl::Field<&F::CbPominZerowe>(), "CbPominZerowe", "PanOpuscZerPoz", "", 170, 1, 190, 21,
       {.Items = "nie\ntak\n"}},
      {vcl::Field<&F::LblCenyZak>(), "LblCenyZak", "PanCenyZak", "Ceny zakupu:", 4, 4, 162, 16},
      {vcl::Field<&F::CbCenyZak>(), "CbCenyZak", "PanCenyZak", "", 170, 1, 190, 21,
       {.Items = "z dokumentów\nkalkorn\nbrak\n"}},
      {vcl::Field<&F::LblCenaObrMag>(), "LblCenaObrMag", "PanCenaObrMag", "Obroty magaz. w cenie:", 4, 4, 162, 16},
      {vcl::Field<&F::CbCenaObrMag>(), "CbCenaObrMag", "PanCenaObrMag", "", 170, 1, 190, 21,
       {.Items = "sprzedaży brutto\nsprzedaży netto\nzakupu z dokumentów\n"}},
      {vcl::Field<&F::LblCenaIlWart>(), "LblCenaIlWart", "PanCenaIlWart", "Stany il. wart. w cenie:", 4, 4, 162, 16},
      {vcl::Field<&F::CbCenaIlWart>(), "CbCenaIlWart", "PanCenaIlWart", "", 170, 1, 190, 21,
       {.Items = "ceny detaliczne brutto\nceny hurtowe\nceny nocne\nceny dodatkowe\nceny ewidencyjne\n"
        "ceny magazynowe\nceny zakupu FIFO\nceny detaliczne netto\n",
        .Events = {{vcl::TEvent::OnClick, "Zmiana"}, {vcl::TEvent::OnCloseUp, "Zmiana"}}}},
      {vcl::Field<&F::LblMarzaNetBrt>(), "LblMarzaNetBrt", "PanMarzaNetBrt", "Marża:", 4, 4, 162, 16},
      {vcl::Field<&F::CbMarzaNetBrt>(), "CbMarzaNetBrt", "PanMarzaNetBrt", "", 170, 1, 100, 21,
       {.Items = "netto\nbrutto\nbrak\n"}},
      {vcl::Field<&F::CbMarzaWStu>(), "CbMarzaWStu", "PanMarzaNetBrt", "", 274, 1, 86, 21,
       {.Items = "od stu\nw stu\n"}},
      {vcl::Field<&F::LblWyliczWartPocz>(), "LblWyliczWartPocz", "PanWyliczWartPocz",
       "Wylicz wart. początkowe:", 4, 4, 162, 16},
      {vcl::Field<&F::CbWyliczWartPocz>(), "CbWyliczWartPocz", "PanWyliczWartPocz", "", 170, 1, 190, 21,
       {.Items = "nie\ntak\n"}},
      {vcl::Field<&F::LKVNKodSklepu>(), "LKVNKodSklepu", "PanKestrovan", "Kod sklepu (Kestrovan):", 4, 4, 162, 16},
      {vcl::Field<&F::EdKVNKodSklepu>(), "EdKVNKodSklepu", "PanKestrovan", "", 170, 1, 150, 21},
      {vcl::Field<&F::CbKVN>(), "CbKVN", "PanKestrovan", "", 330, 3, 20, 16},
      {vcl::Field<&F::LKVNKatalog>(), "LKVNKatalog", "PanKestrovan", "Katalog (Kestrovan):", 4, 28, 162, 16},
      {vcl::Field<&F::EdKVNKatalog>(), "EdKVNKatalog", "PanKestrovan", "", 170, 25, 190, 21},
      {vcl::Field<&F::LKodNaWydruku>(), "LKodNaWydruku", "PanKodNaWydruku", "Kod na wydruku:", 4, 4, 162, 16},
      {vcl::Field<&F::CbKodNaWydruku>(), "CbKodNaWydruku", "PanKodNaWydruku", "", 170, 1, 190, 21,
       {.Items = "kod kreskowy\nPKWiU\nnazwa skrócona\nSWW / indeks centralny\n"}},
      {vcl::Field<&F::LblWylWart>(), "LblWylWart", "PanWylWart", "Wtórne wyliczanie wartości:", 4, 4, 162, 16},
      {vcl::Field<&F::CbWylWart>(), "CbWylWart", "PanWylWart", "", 170, 1, 167, 21, {.Items = "nie\ntak\n"}},
      {vcl::Field<&F::SBWylWartInfo>(), "SBWylWartInfo", "PanWylWart", "?", 339, 1, 21, 21},
      {vcl::Field<&F::LblParam1>(), "LblParam1", "PanParam1", "", 4, 4, 162, 16},
      {vcl::Field<&F::CbParam1>(), "CbParam1", "PanParam1", "", 170, 1, 190, 21, {.Items = ""}},
      {vcl::Field<&F::LblParam2>(), "LblParam2", "PanParam2", "", 4, 4, 162, 16},
      {vcl::Field<&F::EdParam2>(), "EdParam2", "PanParam2", "", 170, 1, 190, 21, {.MaxLength = 255}},
      {vcl::Field<&F::LblParam3>(), "LblParam3", "PanParam3", "", 4, 4, 162, 16},
      {vcl::Field<&F::CbParam3>(), "CbParam3", "PanParam3", "", 170, 1, 190, 21, {.Items = ""}},
      {vcl::Field<&F::LblParam4>(), "LblParam4", "PanParam4", "", 4, 4, 162, 16},
      {vcl::Field<&F::EdParam4>(), "EdParam4", "PanParam4", "", 170, 1, 190, 21, {.MaxLength = 255}},
      {vcl::Field<&F::LblParam5>(), "LblParam5", "PanParam5", "", 4, 4, 162, 16},
      {vcl::Field<&F::CbParam5>(), "CbParam5", "PanParam5", "", 170, 1, 190, 21, {.Items = ""}},
      {vcl::Field<&F::LRemZamyka>(), "LRemZamyka", "PanRemZamyka", "Remanent zamyka okres:", 4, 4, 162, 16},
      {vcl::Field<&F::CbRemZamyka>(), "CbRemZamyka", "PanRemZamyka", "", 170, 1, 190, 21, {.Items = "nie\ntak\n"}},
      {vcl::Field<&F::LblNumer>(), "LblNumer", "PanNumer", "Numer", 4, 4, 162, 16},
      {vcl::Field<&F::MEdNumer>(), "MEdNumer", "PanNumer", "MEdNumer", 170, 1, 90, 21,
       {.Events = {{vcl::TEvent::OnExit, "Zmiana"}}}},
      {vcl::Field<&F::LblPoziom>(), "LblPoziom", "PanPoziom", "Max. ilość poziomów asort:", 4, 4, 162, 16},
      {vcl::Field<&F::CbPoziom>(), "CbPoziom", "PanPoziom", "", 170, 1, 190, 21,
       {.Items = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n"}},
      {vcl::Field<&F::LblNazwaSklepu>(), "LblNazwaSklepu", "PanNazwaSklepu", "Nazwa sklepu:", 4, 4, 162, 16},
      {vcl::Field<&F::CbNazwaSklepu>(), "CbNazwaSklepu", "PanNazwaSklepu", "", 170, 1, 190, 21,
       {.Items = "Nazwa sklepu\nNazwa skrócona sklepu\nNr sklepu\n"}},
      {vcl::Field<&F::LblParametryKontrahentow>(), "LblParametryKontrahentow", "PanParametryKontrahentow",
       "Parametr kontr.:", 4, 4, 162, 16},
      {vcl::Field<&F::SbParametryKontrahentow>(), "SbParametryKontrahentow", "PanParametryKontrahentow",
       "...", 170, 1, 21, 21},
      {vcl::Field<&F::EdParametryKontrahentow>(), "EdParametryKontrahentow", "PanParametryKontrahentow",
       "", 191, 1, 169, 21,
       {.ReadOnly = true}},
      {vcl::Field<&F::LblTekstDok>(), "LblTekstDok", "PanTekstDok", "Teksty dokumentów:", 4, 4, 162, 16},
      {vcl::Field<&F::SbTekstDok>(), "SbTekstDok", "PanTekstDok", "...", 170, 1, 21, 21},
      {vcl::Field<&F::EdTekstDok>(), "EdTekstDok", "PanTekstDok", "", 191, 1, 169, 21, {.ReadOnly = true}},
  };
  // The "Zmiana" named in the table's events is bound here, so any control that raises it reaches
  // ZmianaKontrolki with itself as sender.
  vcl::BuildControls(this, kKontrolki, {{"Zmiana", [this](TObject* s) { ZmianaKontrolki(s); }}});

  // Only TORXPanel children of the scroll box lose their outer bevel.
  for (int i = 0; i < ScrollBox->ControlCount(); ++i)
    if (auto* p = dynamic_cast<TORXPanel*>(ScrollBox->Controls(i))) p->SetBevelOuter(bvNone);
  PanTop->Font()->SetName("Arial");
  PanTop->Font()->SetStyle(fsBold | fsItalic);
  SbTypyTowarow->SetTag(12);
  SbTypyTowarow->SetMargin(0);
  SbTypyTowarow->SetHint("Wybór typów towaru");
  SbTypyTowarow->SetShowHint(true);
  for (TORXComboBox* c : {CbDaty, CbDaty2}) c->SetDropDownCount(11);
  for (TORXDateTimePicker* t : {DtpTime1, DtpTime2}) t->SetKind(dtkTime);
  for (TORXComboBox* c : {CbParam1, CbParam3, CbParam5}) c->SetShowLongItemsAsHints(true);
  // Show and close go to FormShow and FormClose; the close action is left as given.
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
  // Both boxes run CbParam3Change, which reads only CbParam3 whatever the sender.
  for (TORXComboBox* c : {CbParam3, CbParam5}) c->OnChange = [this](TObject* s) { CbParam3Change(s); };
  // The three editors share one set of text handlers, which receive the sender to tell them apart.
  for (TMEditor* e : {MEdStanMin, MEdStanMax, MEdNumer}) {
    e->OnAcceptText = [this](TObject* s, int k, int w, const AnsiString& t) { MEditorAcceptText(s, k, w, t); };
    e->OnGetEditText = [this](TObject* s, int k, int w, AnsiString& t) { MEditorGetEditText(s, k, w, t); };
    e->OnGetText = [this](TObject* s, int k, int w, AnsiString& t) { MEditorGetText(s, k, w, t); };
  }
}

void TFmRapFiltrObrMag::UstawTekstyJezykowe() {
  // Each text looks up its id in kSekcjaFiltra, with the control's current text passed along as
  // the default.
  for (const TTekstFiltra& t : TekstyFiltra()) {
    // Button texts belong to the status bar, not to the form's components, so they are handled
    // before the component lookup.
    if (t.rodzaj == TTekstFiltra::Przycisk) {
      if (TMStatusButton* b = StatBar->FindButton(t.kontrolka))
        b->SetText(TMLgTools::GetString(kSekcjaFiltra, t.id, 0, b->GetText()));
      continue;
    }
    // An empty control name means the form itself, so its caption can be translated as well.
    TControl* c = t.kontrolka[0] ? dynamic_cast<TControl*>(FindComponent(t.kontrolka)) : this;
    // Names that match no control are skipped.
    if (!c) continue;
    switch (t.rodzaj) {
      case TTekstFiltra::Tytul:
        c->SetText(TMLgTools::GetString(kSekcjaFiltra, t.id, 0, c->GetText()));
        break;
      case TTekstFiltra::Podpowiedz:
        c->SetHint(TMLgTools::GetString(kSekcjaFiltra, t.id, 0, c->GetHint()));
        break;
      case TTekstFiltra::Pozycje:
        // Only combo boxes take an item list; any other control given such a text is left alone.
        if (auto* cb = dynamic_cast<TComboBox*>(c))
          cb->Items()->SetText(TMLgTools::GetString(kSekcjaFiltra, t.id, 0, cb->Items()->GetText()));
        break;
      // Already handled before the switch.
      case TTekstFiltra::Przycisk:
        break;
    }
  }
}

// Sets the state that every kind shares, before the kind's own layout: the list modules, price
// levels with their codes, allowed document kinds and the panels that start hidden.
void TFmRapFiltrObrMag::UstawienieOgolne(int rodzaj, TDmORXWDWykazy* wykazy, TMConfig* listaParametrow,
                                         const TZdarzenieOK& zdarzenieOK, bool okWlaczony) {
  // The kind and the lists object.
  RodzajRaportu = rodzaj;
  Wykazy = wykazy;
  TekstyDok = nullptr;
  const TUstawieniaWykazow ustawienia = UstawieniaWykazow(Wykazy);
  // A missing lists object or parameter reads as 0.
  auto parametr = [this](int n) {
    TMCfgParam* p = Wykazy ? Wykazy->Parametr(n, true) : nullptr;
    return p ? p->GetAsIntegerDef(0) : 0;
  };
  // Articles.
  UzywajArtykulow = parametr(77) != 0;
  PanArtykul->SetVisible(UzywajArtykulow);
  // List modules.
  ListaAsortymentow = std::make_unique<TDmORXListaAsortymentow>(nullptr, Wykazy);
  ListaArtykulow = std::make_unique<TDmORXListaArtykulow>(nullptr, Wykazy);
  ListaKategorii = std::make_unique<TDmORXListaKategorii>(nullptr, Wykazy);
  ListaMagazynow = std::make_unique<TDmORXListaMagazynow>(nullptr, Wykazy);
  ListaProducentow = std::make_unique<TORXBackwardCompatibilityListaKontrahentow>(nullptr, Wykazy);
  ListaProducentow->UstawKontekstIFiltry(1, -1, nullptr);
  ListaProducentow->TrybListy = 2;
  ListaKontrahentow = std::make_unique<TORXBackwardCompatibilityListaKontrahentow>(nullptr, Wykazy);
  // The counterparty type comes from the kind's description; no out pointers are passed, so
  // GetWybor is not read before the choices are set.
  ListaKontrahentow->UstawKontekstIFiltry(GetRodzajKontrahentow(), -1, nullptr);
  ListaKontrahentow->TrybListy = 2;
  ListaDostawcow = std::make_unique<TORXBackwardCompatibilityListaKontrahentow>(nullptr, Wykazy);
  ListaDostawcow->UstawKontekstIFiltry(2, -1, nullptr);
  ListaTowDostawcow = std::make_unique<TORXBackwardCompatibilityListaKontrahentow>(nullptr, Wykazy);
  ListaTowDostawcow->UstawKontekstIFiltry(2, -1, nullptr);
  // Goods-type filter.
  FiltrTypowFlaga = false;
  FiltrTypowWartosc1 = -1;
  FiltrTypowWartosc2 = -1;
  // Every goods type passes until the user or a saved filter says otherwise.
  StanTypowTowarow.GrupyWlaczone.set();
  StanTypowTowarow.RodzajeZwyklych.set();
  // The date-period list.
  ListaUzytkownikow = std::make_unique<TDmORXListaUzytkownikow>(nullptr, Wykazy);
  ListaMagazynow->Publiczne = true;
  ListaWyboruTowaru.reset();
  WszyscyUzytkownicy = false;
  // The parameter list and the OK closure.
  ListaParametrow = listaParametrow;
  ZdarzenieOK = zdarzenieOK;
  // Schedule.
  ZHarmonogramu = FiltrZHarmonogramu(ListaParametrow);
  DataZleceniaHarmonogramu = FiltrDataZleceniaHarmonogramu(ListaParametrow);
  // Document-kind choice, the goods element and the counterparty parameters.
  PustyWyborDok = false;
  Towar = std::make_unique<TDmORXTowar>(nullptr, Wykazy, nullptr);
  KthParam = std::make_unique<TDmORXKthParam>(nullptr, Wykazy);
  // Fuel station.
  StacjaPaliw = !ustawienia.TekstPolaczenia.IsEmpty() ? ustawienia.StacjaPaliw : ustawienia.SaWpisyDlaStacjiPaliw;
  // OK as the caller wants it; no single goods item.
  if (TMStatusButton* ok = StatBar->Buttons()->ByName("OK")) ok->SetEnabled(okWlaczony);
  JedenTowar = false;
  // Right 256.
  {
    TORXBazaDanych* baza = Wykazy ? Wykazy->GetBazaDanych() : nullptr;
    // Without a lists object, database or rights object, PrawoCenZakupu stays false; the rights
    // object is owned here and freed at the end of the block.
    std::unique_ptr<TORXUprawnienia> prawa = baza ? baza->GetUprawnienia() : nullptr;
    PrawoCenZakupu = prawa && prawa->Contains(256);
  }
  // Users.
  ListaUzytkownikow->TrybListy = 2;
  TrybUzytkownikow = 2;
  // Cash registers.
  const TOpisRodzaju& opis = OpisRodzaju(RodzajRaportu);
  // The till context and flag come from the kind's description.
  ListaKas = std::make_unique<TDmORXListaKas>(nullptr, Wykazy, opis.KontekstKas, false, nullptr, nullptr);
  if (opis.FlagaKas) ListaKas->Flaga = true;
  // The window key.
  KluczOkna = KluczOknaFiltra(RodzajRaportu);
  // Price levels with their codes.
  CbCenyZak->Items()->Clear();
  KodyCenyZak.clear();
  // Item and code are added together so that KodyCenyZak stays paired with the items index by
  // index, as KodWybranego needs.
  auto dodajCenyZak = [this](const AnsiString& tekst, const char* kod) {
    CbCenyZak->Items()->Add(tekst);
    KodyCenyZak.push_back(kod);
  };
  dodajCenyZak(NazwaPoziomuCenMag(Wykazy, TekstFiltra("aItemsAddNazwaPozFWykazy", "z dokumentów")), "0");
  // With kalkorn hidden this item is skipped, and "brak" moves to index 1 while keeping code "2".
  if (!UstawieniaWykazow(Wykazy).UkrycPoziomCenKalkorn) dodajCenyZak(TekstFiltra("CbCenyZaItemsAdd", "kalkorn"), "1");
  dodajCenyZak(TekstFiltra("CbCenyZaItemsAdd_00001", "brak"), "2");
  KodyCenaIlWart.clear();
  CbCenaIlWart->Items()->Clear();
  const bool kalkornUkryty = UstawieniaWykazow(Wykazy).UkrycPoziomCenKalkorn;
  // Levels that need the purchase-price right, or a kalkorn level that is not hidden, are skipped
  // as item and code together, so the indices stay paired.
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
  // Without the right this list has only two items.
  if (PrawoCenZakupu) CbCenaObrMag->Items()->Add(TekstFiltra("TFmRapFiCbCenaObItemsAdd_00010", "zakupu z dokumentów"));
  // Option resets.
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
  // The registry's special options.
  WczytajOpcjeSpecjalne();
  // No report description yet.
  Info->SetVisible(false);
  InfoORaporcie = AnsiString();
  // Date periods.
  CbDaty->Items()->Clear();
  CbDaty2->Items()->Clear();
  // Both period lists get the same names, from okWgDat through okPoprzedniKwartal, and both start
  // at the first.
  for (int i = okWgDat; i <= okPoprzedniKwartal; ++i) {
    CbDaty->Items()->Add(GetNazwaOkresu(i));
    CbDaty2->Items()->Add(GetNazwaOkresu(i));
  }
  CbDaty->SetItemIndex(0);
  CbDaty2->SetItemIndex(0);
  // Panels the kinds show themselves.
  SBWylWartInfo->SetVisible(false);
  PanPoziom->SetVisible(false);
  PanNumer->SetVisible(false);
  // Offered document kinds.
  const bool drs = ustawienia.OpakowaniaDRS;
  DozwoloneDokSprzedazy.reset();
  // Sales kinds 0 to 25 are offered except 15, which needs parameter 742; 37 is always added, 36,
  // 38 and 39 only with OpakowaniaDRS, and 29 only with PracaZPartiami.
  for (int b = 0; b <= 25; ++b)
    if (b != 15) DozwoloneDokSprzedazy.set(b);
  if (drs) DozwoloneDokSprzedazy.set(36);
  DozwoloneDokSprzedazy.set(37);
  if (drs) DozwoloneDokSprzedazy.set(38).set(39);
  DozwoloneDokZakupu.reset();
  // Purchase kinds 0 to 16 and 21 are always offered; 20 and 22 need OpakowaniaDRS, 17 a fuel
  // station and 18 PracaZPartiami.
  for (int b = 0; b <= 16; ++b) DozwoloneDokZakupu.set(b);
  if (drs) DozwoloneDokZakupu.set(20);
  DozwoloneDokZakupu.set(21);
  if (drs) DozwoloneDokZakupu.set(22);
  if (StacjaPaliw) DozwoloneDokZakupu.set(17);
  if (ustawienia.PracaZPartiami) DozwoloneDokZakupu.set(18);
  if (UstawieniaWykazow(Wykazy).PracaZPartiami) DozwoloneDokSprzedazy.set(29);
  if (parametr(742) != 0) DozwoloneDokSprzedazy.set(15);
  // Visibility common to all kinds.
  PanSkladniki->SetVisible(OpisRodzaju(RodzajRaportu).Skladniki);
  PanSkladniki2->SetVisible(OpisRodzaju(RodzajRaportu).Skladniki2);
  // These panels start hidden here, before the kind's layout runs.
  for (TORXPanel* p : {PanNazwaSklepu, PanOkresyDat, PanParametryKontrahentow, PanParam5, PanTekstDok})
    p->SetVisible(false);
}

// Runs last, because DozwoloneWybory needs the kind and the UzywajArtykulow set earlier.
void TFmRapFiltrObrMag::UstawieniaKoncowe(int prawo) {
  // Goods-choice modes by kind.
  DozwoloneWybory = WyboryRodzaju(RodzajRaportu, UzywajArtykulow, BezGrupowaniaWgMagazynow,
                                  UstawieniaWykazow(Wykazy).UkrycPoziomCenKalkorn);
  // Default dates.
  const double dzis = static_cast<double>(static_cast<long long>(Date().Val));
  DataPocz = dzis - 1;
  DataKon = dzis;
  Data2Pocz = dzis - 3;
  Data2Kon = dzis - 2;
  // The user's configuration of the non-sales documents.
  KonfUzNS = -1;
  if (ListaParametrow)
    if (TMCfgParam* p = ListaParametrow->FindParam("PKonfUzNS")) KonfUzNS = p->GetAsString().ToIntDef(-1);
  // Read-only when run from the head office or without the right.
  TylkoOdczyt = ListaParametrow && ListaParametrow->FindParam("PNarzZCentr");
  if (!TylkoOdczyt) TylkoOdczyt = BrakUprawnieniaDoRaportu(Wykazy, prawo, ListaParametrow);
  // The date-period list.
  OkresyDat = std::make_unique<std::deque<std::unique_ptr<TOkresDat>>>();
}

// Maps the combo index to a choice number by counting the allowed choices in ascending order, the
// order FormShow adds them: with choices 0, 3 and 7 allowed, index 2 gives 7. A hidden panel, no
// selection or an index past the list gives 0.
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

// Both out pointers are optional. jeden is true when the kind always takes one counterparty, or
// when it takes one only under choice 14 and that choice is made.
int TFmRapFiltrObrMag::GetRodzajKontrahentow(bool* flaga, bool* jeden) const {
  const TOpisRodzaju& opis = OpisRodzaju(RodzajRaportu);
  if (flaga) *flaga = opis.FlagaKontrahentow;
  if (jeden)
    *jeden = opis.JedenKontrahent == TJedenKontrahent::Tak ||
             (opis.JedenKontrahent == TJedenKontrahent::WgWyboru && GetWybor() == 14);
  return opis.Kontrahenci;
}

// Reads one optional switch from the local machine's registry, opened read-only. It is set only
// when the value exists as a string, and to true only for "Y". Any exception is shown to the user,
// and the switch keeps its value.
void TFmRapFiltrObrMag::WczytajOpcjeSpecjalne() {
  std::unique_ptr<TORXKonfigReg> reg;
  try {
    reg.reset(TORXKonfigReg::KonfigReg(true));
    reg->SetRootKey(HKEY_LOCAL_MACHINE);
    reg->SetAccess(0x20219);
    if (reg->OpenKeyReadOnly(AnsiString(kGalazORXWin) + "\\OpcjeSpecjalne")) {
      // A value of any other type is ignored instead of read.
      if (reg->ValueExists("SprzKasWyborLiczeniaVat") && reg->GetDataType("SprzKasWyborLiczeniaVat") == rdString)
        SprzKasWyborLiczeniaVat = reg->ReadString("SprzKasWyborLiczeniaVat") == "Y";
      reg->CloseKey();
    }
  } catch (...) {
    EMException::ShowCurrentException();
  }
}

// Lists the visible panels placed directly in the scroll box, in control order; hidden panels and
// controls of other types are left out.
std::vector<TORXPanel*> TFmRapFiltrObrMag::WidocznePanele() const {
  std::vector<TORXPanel*> wynik;
  for (int i = 0; i < ScrollBox->ControlCount(); ++i) {
    auto* p = dynamic_cast<TORXPanel*>(ScrollBox->Controls(i));
    if (p && p->GetVisible()) wynik.push_back(p);
  }
  return wynik;
}

// Writes through ListaParametrow, so during an export or import the value lands in the scratch
// list.
void TFmRapFiltrObrMag::ZapiszParametr(const AnsiString& klucz, const AnsiString& wartosc) {
  ZapiszParametrFiltra(ListaParametrow, klucz, wartosc);
}

// Reads through the same pointer, so while an import runs it sees the imported scratch list.
bool TFmRapFiltrObrMag::OdczytajParametr(const AnsiString& klucz, AnsiString& wartosc) {
  return OdczytajParametrFiltra(ListaParametrow, klucz, wartosc);
}
