// Panel layout of the filter window by report kind (kinds 0 to 60). Kinds without a block
// (15, 28) keep the kind-independent set-up.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <span>

#include "platform/suite/ORXNazwyWyliczen.h"
#include "platform/suite/ORXStatusy.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/filter/FiltrTeksty.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/filter/KodInstalacji.h"
#include "reports/filter/UstawieniaWykazow.h"
#include "reports/filter/names/KatalogRodzajow.h"

namespace {

// Every listed control must be non-null, as each is dereferenced; the same holds for Ukryj. Later
// calls win, so a control named in both a show and a hide list ends in whichever state ran last.
void Pokaz(std::initializer_list<TControl*> c) {
  for (TControl* x : c) x->SetVisible(true);
}
void Ukryj(std::initializer_list<TControl*> c) {
  for (TControl* x : c) x->SetVisible(false);
}

// Clears the items and adds the given ones; chosen: the item to choose, -1 none.
void Pozycje(TComboBox* cb, std::initializer_list<AnsiString> pozycje, int wybrana = -1) {
  // Clearing first keeps a layout from inheriting items of the set-up that ran before it; items
  // keep the order given, so item i is the i-th text of the list.
  cb->Items()->Clear();
  for (const AnsiString& p : pozycje) cb->Items()->Add(p);
  // With the default -1 nothing is chosen, which ZapiszParametry stores as -1 while the panel is
  // visible.
  cb->SetItemIndex(wybrana);
}

// Item 0 is no and item 1 is yes, so wybrana 0 preselects no, 1 yes, and the default -1 leaves the
// box empty.
void TakNie(TComboBox* cb, int wybrana = -1) { Pozycje(cb, {TekstNie(), TekstTak()}, wybrana); }

// Moves the left edge by d and keeps the right edge.
void PrzesunLewa(TControl* c, int d) { c->SetBounds(c->GetLeft() + d, c->GetTop(), c->GetWidth() - d, c->GetHeight()); }

// Clears the items and the code list and adds the items with their codes.
void PozycjeZKodami(TComboBox* cb, TListaKodow& kody, std::initializer_list<std::pair<AnsiString, const char*>> pozycje) {
  // The code list is rebuilt in step with the items, so KodyCenyZak[i] or KodyCenaIlWart[i] is the
  // code of item i. Codes need not equal indexes: kind 0 gives item 1 the code "3".
  cb->Items()->Clear();
  kody.clear();
  for (const auto& [tekst, kod] : pozycje) {
    cb->Items()->Add(tekst);
    kody.push_back(kod);
  }
  cb->SetItemIndex(-1);
}

}  // namespace

void TFmRapFiltrObrMag::UstawInfo(std::span<const TTekstRodzaju> teksty) {
  // Starts from an empty description and appends each looked-up piece in array order; the pieces
  // carry their own line breaks, so nothing is put between them.
  InfoORaporcie = AnsiString();
  for (const TTekstRodzaju& t : teksty) InfoORaporcie += TekstFiltra(t.Id, t.Domyslny);
}

// Kind 0: the sales and internal document choosers are hidden, so ZapiszParametry writes neither
// DokSprzedazy nor DokWewn, while PanDokZakupu is in neither list and keeps its earlier state.
void TFmRapFiltrObrMag::UkladRodzaju0() {
  Pokaz({PanWyborTowarowGrupowanie, PanDaty2, PanDokument, PanWylWart, PanCenyZak, PanMarzaNetBrt, PanParam1,
         PanParam3});
  Ukryj({PanTypyTowarow, PanCzas, PanTowar, PanUzytkownik, PanKasy, PanDokSprzed, PanDokWewn, PanCenaObrMag,
         PanWyliczWartPocz, PanKestrovan, PanCenaIlWart, PanKodNaWydruku, PanStany, PanParam2, PanParam4, PanRemZamyka,
         PanDostawca});
  // The article panel follows UzywajArtykulow instead of a fixed show or hide, as in most sales
  // and purchase kinds.
  PanArtykul->SetVisible(UzywajArtykulow);
  LblWylWart->SetCaption(TekstFiltra("LblWylWaCaption_00003", "Rozbić dane wg kontrah."));
  TakNie(CbWylWart);
  // Two prices with codes "0" and "3": the first name comes from NazwaPoziomuCenMag, and item 1
  // means code "3", not "1".
  PozycjeZKodami(CbCenyZak, KodyCenyZak,
                 {{NazwaPoziomuCenMag(Wykazy, TekstFiltra("aItemsAddNazwaPozFWykazy_00003", "z dokumentów")), "0"},
                  {TekstFiltra("CbCenyZaItemsAdd_00008", "ceny ewidencyjne (aktualne)"), "3"}});
  LblParam1->SetCaption(TekstFiltra("LblParamCaption_00011", "Wczytaj stany towarów:"));
  // Param1 starts at no (index 0) and Param3, below, at yes (index 1).
  TakNie(CbParam1, 0);
  LblParam3->SetCaption(TekstFiltra("LblParamCaption_00012", "Uwzględniać usługi/kaucje DRS:"));
  // CbParam3 loses S(50) of width on its left while its right edge stays; kinds 1, 2, 4, 7, 9, 17,
  // 23 and 42 make the same move for the same caption.
  PrzesunLewa(CbParam3, S(50));
  TakNie(CbParam3, 1);
  SetCaption(TekstFiltra("Caption_00013", "Zakupy towarów"));
}

// Kind 1: the purchase chooser is hidden and the sales chooser keeps its earlier state; Param1
// (no), Param3 (yes) and CbCenaObrMag (no) get a preselection, while the chart and
// contractor-split boxes start empty.
void TFmRapFiltrObrMag::UkladRodzaju1() {
  Pokaz({PanWyborTowarowGrupowanie, PanDaty2, PanMagazyn, PanKategorie, PanMain, PanTypyTowarow, PanDostawca,
         PanUzytkownik, PanDokument, PanKontrahent, PanMarzaNetBrt, PanKodNaWydruku, PanWylWart, PanCenyZak, PanParam1,
         PanParam3, PanCenaObrMag});
  Ukryj({PanCzas, PanTowar, PanKasy, PanDokZakupu, PanWyliczWartPocz, PanKestrovan, PanCenaIlWart, PanStany, PanParam2,
         PanParam4, PanRemZamyka});
  PanArtykul->SetVisible(UzywajArtykulow);
  // Param5 is shown only when both parametric mode and lot work (PracaZPartiami) hold; otherwise
  // this layout leaves its visibility untouched. Its caption and items are literals, not looked
  // up.
  if (CzyTrybRapParam() && UstawieniaWykazow(Wykazy).PracaZPartiami) {
    PanParam5->SetVisible(true);
    LblParam5->SetCaption("Uwzgl. kor. partii wg daty dok.:");
    Pozycje(CbParam5, {"korekty", "z którego pochodzi korekta"});
  }
  LKodNaWydruku->SetCaption(TekstFiltra("LKodNaWyCaption_00001", "Rodzaj wykresu:"));
  Pozycje(CbKodNaWydruku, {TekstFiltra("CbKodNaWItemsAdd", "tortowy"), TekstFiltra("CbKodNaWItemsAdd_00001", "słupkowy"),
                           TekstFiltra("TFmRapFiCbKodNaWItemsAdd_00002", "obszarowy")});
  LblWylWart->SetCaption(TekstFiltra("LblWylWaCaption_00001", "Rozbić dane wg kontrah."));
  TakNie(CbWylWart);
  // The price list is built by hand so the kalkorn row can be left out: with it the items carry
  // codes "0", "1", "3", "2", without it "0", "3", "2", so item 1 then means code "3". An index's
  // meaning is found through KodyCenyZak, not in the index itself.
  CbCenyZak->Items()->Clear();
  KodyCenyZak.clear();
  auto cena = [this](const AnsiString& tekst, const char* kod) {
    CbCenyZak->Items()->Add(tekst);
    KodyCenyZak.push_back(kod);
  };
  cena(NazwaPoziomuCenMag(Wykazy, TekstFiltra("aItemsAddNazwaPozFWykazy_00001", "z dokumentów")), "0");
  if (!UstawieniaWykazow(Wykazy).UkrycPoziomCenKalkorn) cena(TekstFiltra("CbCenyZaItemsAdd_00002", "kalkorn"), "1");
  cena(TekstFiltra("CbCenyZaItemsAdd_00003", "ceny ewidencyjne (aktualne)"), "3");
  cena(TekstFiltra("CbCenyZaItemsAdd_00004", "brak"), "2");
  LblParam1->SetCaption(TekstFiltra("LblParamCaption_00001", "Wczytaj stany towarów:"));
  TakNie(CbParam1, 0);
  LblParam3->SetCaption(TekstFiltra("LblParamCaption_00002", "Uwzględniać usługi/kaucje DRS:"));
  PrzesunLewa(CbParam3, S(50));
  TakNie(CbParam3, 1);
  LblCenaObrMag->SetCaption(TekstFiltra("TFmRapFiLblCenaOCaption_00001", "Prezentować aktualne ceny z karty towaru:"));
  PrzesunLewa(CbCenaObrMag, S(100));
  TakNie(CbCenaObrMag, 0);
  // set() adds kinds 31 to 35 to those already allowed without clearing any, so the result depends
  // on the set-up before it; kinds 7, 14 and 16 add 31 and 32 the same way.
  DozwoloneDokSprzedazy.set(31).set(32).set(33).set(34).set(35);
  SetCaption(TekstFiltra("Caption_00004", "Sprzedaż towarów"));
  LblDostawca->SetCaption(TekstFiltra("LblDostaCaption_00005", "Odbiorcy:"));
  // No other layout in this file touches PanTekstDok; ZapiszParametry writes the document texts
  // whenever TekstyDok exists, whatever this panel shows.
  PanTekstDok->SetVisible(true);
}

// Kind 2: the three document-kind choosers and the contractor panel are hidden; PanCenaIlWart
// depends on configuration parameter 742 and PanParam2 on parametric mode.
void TFmRapFiltrObrMag::UkladRodzaju2() {
  Pokaz({PanWyborTowarowGrupowanie, PanDokument, PanKodNaWydruku, PanWylWart, PanParam1, PanParam3, PanRemZamyka});
  Ukryj({PanTypyTowarow, PanCzas, PanDaty2, PanTowar, PanUzytkownik, PanKasy, PanDokZakupu, PanDokSprzed, PanDokWewn,
         PanKontrahent, PanCenyZak, PanKestrovan, PanMarzaNetBrt, PanStany, PanParam4});
  // Parameter 742 of Wykazy is read once; a null Wykazy or a missing parameter counts as 0, which
  // hides PanCenaIlWart.
  TMCfgParam* p742 = Wykazy ? Wykazy->Parametr(742, true) : nullptr;
  if (p742 && p742->GetAsIntegerDef(0) != 0) {
    PanCenaIlWart->SetVisible(true);
    LblCenaIlWart->SetCaption(TekstFiltra("LblCenaICaption_00002", "Startuj od dok. kolejki FIFO"));
    // Codes "0" and "1" match the indexes here, and index 1 (yes) is chosen afterwards, because
    // PozycjeZKodami leaves the box with no choice.
    PozycjeZKodami(CbCenaIlWart, KodyCenaIlWart, {{TekstNie(), "0"}, {TekstTak(), "1"}});
    CbCenaIlWart->SetItemIndex(1);
  } else {
    PanCenaIlWart->SetVisible(false);
  }
  // The free-text Param2 appears only in parametric mode; ZapiszParametry saves its text as typed,
  // e.g. "2, 3".
  if (CzyTrybRapParam()) {
    PanParam2->SetVisible(true);
    LblParam2->SetCaption("Typy dok (np \"2, 3\"):");
  } else {
    PanParam2->SetVisible(false);
  }
  PanArtykul->SetVisible(UzywajArtykulow);
  LKodNaWydruku->SetCaption(TekstFiltra("TFmRapFiLKodNaWyCaption_00002", "Obrót opakowaniami"));
  // CbKodNaWydruku, CbWylWart and CbParam1 all receive the same two choices with the first
  // preselected, each under its own caption.
  Pozycje(CbKodNaWydruku, {TekstFiltra("TFmRapFiCbKodNaWItemsAdd_00009", "pozycje zgodne z ilością"),
                           TekstFiltra("TFmRapFiCbKodNaWItemsAdd_00010", "rozchodowe na przychód")},
          0);
  LblWylWart->SetCaption(TekstFiltra("LblWylWaCaption_00006", "Remanenty"));
  Pozycje(CbWylWart, {TekstFiltra("CbWylWarItemsAdd_00010", "pozycje zgodne z ilością"),
                      TekstFiltra("CbWylWarItemsAdd_00011", "rozchodowe na przychód")},
          0);
  LblParam1->SetCaption(TekstFiltra("LblParamCaption_00019", "Receptury/Przesunięcie: "));
  Pozycje(CbParam1, {TekstFiltra("CbParam1ItemsAdd_00018", "pozycje zgodne z ilością"),
                     TekstFiltra("CbParam1ItemsAdd_00019", "rozchodowe na przychód")},
          0);
  LblParam3->SetCaption(TekstFiltra("LblParamCaption_00020", "Uwzględniać usługi/kaucje DRS:"));
  PrzesunLewa(CbParam3, S(50));
  // Param3 gets a third choice beyond no and yes; index 2 is the yes that also takes in loose
  // invoices and sales corrections, and yes (1) is preselected.
  Pozycje(CbParam3,
          {TekstNie(), TekstTak(), TekstFiltra("TFmRapFiCbParam3ItemsAdd", "tak, z uwzgl. luźnych faktur i korekt sprzedaży")},
          1);
  SetCaption(TekstFiltra("Caption_00017", "Obroty magazynowe"));
  // Item 2 of CbCenaObrMag is renamed through NazwaPoziomuCenMag only with PrawoCenZakupu; the
  // count check keeps SetString in range when the box holds two items or fewer. Kind 12 does the
  // same.
  if (PrawoCenZakupu && CbCenaObrMag->Items()->Count() > 2)
    CbCenaObrMag->Items()->SetString(2, NazwaPoziomuCenMag(Wykazy, CbCenaObrMag->Items()->Strings(2)));
}

void TFmRapFiltrObrMag::UkladRodzaju() {
  // The descriptor check comes first, so a kind marked Brak gets no layout even if the table held
  // an entry for it.
  if (OpisRodzaju(RodzajRaportu).Blok == TBlokUkladu::Brak) return;
  // Maps each kind number to its layout member. Each number appears once, so the loop below runs
  // at most one layout, and a kind missing from the table, such as one above 60, gets none.
  static constexpr struct {
    int rodzaj;
    void (TFmRapFiltrObrMag::*uklad)();
  } kUklady[] = {
      {0, &TFmRapFiltrObrMag::UkladRodzaju0}, {1, &TFmRapFiltrObrMag::UkladRodzaju1},
      {2, &TFmRapFiltrObrMag::UkladRodzaju2}, {3, &TFmRapFiltrObrMag::UkladRodzaju3}, {4, &TFmRapFiltrObrMag::UkladRodzaju4},
      {5, &TFmRapFiltrObrMag::UkladRodzaju5}, {6, &TFmRapFiltrObrMag::UkladRodzaju6},
      {7, &TFmRapFiltrObrMag::UkladRodzaju7}, {8, &TFmRapFiltrObrMag::UkladRodzaju8},
      {9, &TFmRapFiltrObrMag::UkladRodzaju9}, {10, &TFmRapFiltrObrMag::UkladRodzaju10},
      {11, &TFmRapFiltrObrMag::UkladRodzaju11}, {12, &TFmRapFiltrObrMag::UkladRodzaju12},
      {13, &TFmRapFiltrObrMag::UkladRodzaju13}, {14, &TFmRapFiltrObrMag::UkladRodzaju14},
      {16, &TFmRapFiltrObrMag::UkladRodzaju16}, {17, &TFmRapFiltrObrMag::UkladRodzaju17},
      {18, &TFmRapFiltrObrMag::UkladRodzaju18}, {19, &TFmRapFiltrObrMag::UkladRodzaju19},
      {20, &TFmRapFiltrObrMag::UkladRodzaju20}, {21, &TFmRapFiltrObrMag::UkladRodzaju21},
      {22, &TFmRapFiltrObrMag::UkladRodzaju22}, {23, &TFmRapFiltrObrMag::UkladRodzaju23},
      {24, &TFmRapFiltrObrMag::UkladRodzaju24}, {25, &TFmRapFiltrObrMag::UkladRodzaju25},
      {26, &TFmRapFiltrObrMag::UkladRodzaju26}, {27, &TFmRapFiltrObrMag::UkladRodzaju27},
      {29, &TFmRapFiltrObrMag::UkladRodzaju29}, {30, &TFmRapFiltrObrMag::UkladRodzaju30},
      {31, &TFmRapFiltrObrMag::UkladRodzaju31}, {32, &TFmRapFiltrObrMag::UkladRodzaju32},
      {33, &TFmRapFiltrObrMag::UkladRodzaju33}, {34, &TFmRapFiltrObrMag::UkladRodzaju34},
      {35, &TFmRapFiltrObrMag::UkladRodzaju35}, {36, &TFmRapFiltrObrMag::UkladRodzaju36},
      {37, &TFmRapFiltrObrMag::UkladRodzaju37}, {38, &TFmRapFiltrObrMag::UkladRodzaju38},
      {39, &TFmRapFiltrObrMag::UkladRodzaju39}, {40, &TFmRapFiltrObrMag::UkladRodzaju40},
      {41, &TFmRapFiltrObrMag::UkladRodzaju41}, {42, &TFmRapFiltrObrMag::UkladRodzaju42},
      {43, &TFmRapFiltrObrMag::UkladRodzaju43}, {44, &TFmRapFiltrObrMag::UkladRodzaju44},
      {45, &TFmRapFiltrObrMag::UkladRodzaju45}, {46, &TFmRapFiltrObrMag::UkladRodzaju46},
      {47, &TFmRapFiltrObrMag::UkladRodzaju47}, {48, &TFmRapFiltrObrMag::UkladRodzaju48},
      {49, &TFmRapFiltrObrMag::UkladRodzaju49}, {50, &TFmRapFiltrObrMag::UkladRodzaju50},
      {51, &TFmRapFiltrObrMag::UkladRodzaju51}, {52, &TFmRapFiltrObrMag::UkladRodzaju52},
      {53, &TFmRapFiltrObrMag::UkladRodzaju53}, {54, &TFmRapFiltrObrMag::UkladRodzaju54},
      {55, &TFmRapFiltrObrMag::UkladRodzaju55}, {56, &TFmRapFiltrObrMag::UkladRodzaju56},
      {57, &TFmRapFiltrObrMag::UkladRodzaju57}, {58, &TFmRapFiltrObrMag::UkladRodzaju58},
      {59, &TFmRapFiltrObrMag::UkladRodzaju59}, {60, &TFmRapFiltrObrMag::UkladRodzaju60},
  };
  // A linear scan of the 59 entries; the matching member is called through its pointer on this
  // window.
  for (const auto& u : kUklady)
    if (u.rodzaj == RodzajRaportu) (this->*u.uklad)();
}

// Kind 3 keeps the dates, the KVN panel and the zero-positions option; the article panel is hidden
// outright instead of following UzywajArtykulow, and the KVN texts are saved only when the window
// runs from the schedule.
void TFmRapFiltrObrMag::UkladRodzaju3() {
  Pokaz({PanDaty, PanKestrovan, PanOpuscZerPoz});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, PanTowar, PanUzytkownik, PanDokument, PanKasy,
         PanWybor, PanMain, PanDokZakupu, PanMagazyn, PanDokSprzed, PanDokWewn, PanKontrahent, PanCenyZak,
         PanCenaObrMag, PanWyliczWartPocz, PanCenaIlWart, PanMarzaNetBrt, PanKodNaWydruku, PanWylWart, PanStany,
         PanParam1, PanParam2, PanParam3, PanParam4, PanRemZamyka, PanTowaryDostawcow});
  SetCaption(TekstFiltra("Caption_00018", "Sprzedaż towarów"));
  PanArtykul->SetVisible(false);
}

// Kind 4: document-kind choosers, contractors and warehouses are hidden, the start-value panel is
// shown with a new caption, and Param1 depends on SprzKasWyborLiczeniaVat.
void TFmRapFiltrObrMag::UkladRodzaju4() {
  Pokaz({PanWyborTowarowGrupowanie, PanDokument, PanWyliczWartPocz, PanMarzaNetBrt, PanKodNaWydruku, PanParam3,
         PanRemZamyka});
  Ukryj({PanTypyTowarow, PanCzas, PanDaty2, PanTowar, PanUzytkownik, PanDokZakupu, PanDokSprzed, PanDokWewn,
         PanKontrahent, PanMagazyn, PanCenaObrMag, PanKestrovan, PanCenaIlWart, PanWylWart, PanStany, PanParam2,
         PanParam4});
  LblWyliczWartPocz->SetCaption(TekstFiltra("LblWylicCaption_00002", "Wczytaj stany towarów:"));
  LKodNaWydruku->SetCaption(TekstFiltra("LKodNaWyCaption_00003", "Rodzaj wykresu:"));
  Pozycje(CbKodNaWydruku, {TekstFiltra("CbKodNaWItemsAdd_00004", "tortowy"),
                           TekstFiltra("CbKodNaWItemsAdd_00005", "słupkowy"),
                           TekstFiltra("TFmRapFiCbKodNaWItemsAdd_00003", "obszarowy")});
  // The VAT-method choice appears only when SprzKasWyborLiczeniaVat is set; otherwise PanParam1 is
  // hidden and ZapiszParametry stores no Param1.
  if (SprzKasWyborLiczeniaVat) {
    PanParam1->SetVisible(true);
    LblParam1->SetCaption(TekstFiltra("LblParamCaption_00017", "Jak liczyć VAT:"));
    Pozycje(CbParam1, {TekstFiltra("CbParam1ItemsAdd_00016", "wg wartości z pozycji paragonów"),
                       TekstFiltra("CbParam1ItemsAdd_00017", "od wartości brutto za okres raportu")},
            0);
  } else {
    PanParam1->SetVisible(false);
  }
  LblParam3->SetCaption(TekstFiltra("LblParamCaption_00018", "Uwzględniać usługi/kaucje DRS:"));
  TakNie(CbParam3, 1);
  PrzesunLewa(CbParam3, S(50));
  // CbRemZamyka asks the current card prices question here, preselected to no and narrowed by
  // S(100) from the left; kind 1 asks the same through CbCenaObrMag.
  LRemZamyka->SetCaption(TekstFiltra("TFmRapFiLRemZamyCaption_00003", "Prezentować aktualne ceny z karty towaru:"));
  TakNie(CbRemZamyka, 0);
  PrzesunLewa(CbRemZamyka, S(100));
  SetCaption(TekstFiltra("Caption_00016", "Sprzedaż towarów na kasach"));
  LblDostawca->SetCaption(TekstFiltra("LblDostaCaption_00012", "Odbiorcy:"));
  PanArtykul->SetVisible(UzywajArtykulow);
}

// Kind 5: PanDaty is hidden along with the second range, yet ZapiszParametry still writes DataPocz
// and DataKon from the hidden pickers, as it does for every kind.
void TFmRapFiltrObrMag::UkladRodzaju5() {
  Pokaz({PanWyborTowarowGrupowanie, PanDokument, PanWybor, PanMain, PanMagazyn, PanCenyZak, PanOpuscZerPoz,
         PanCenaObrMag, PanCenaIlWart, PanMarzaNetBrt, PanKodNaWydruku, PanWylWart, PanStany, PanParam1, PanParam3});
  Ukryj({PanTypyTowarow, PanCzas, PanDaty2, PanTowar, PanUzytkownik, PanKasy, PanDaty, PanKontrahent, PanDokZakupu,
         PanDokSprzed, PanDokWewn, PanKestrovan, PanWyliczWartPocz, PanParam2, PanParam4});
  LblCenyZak->SetCaption(TekstFiltra("LblCenyZCaption_00002", "Rodzaj wykresu:"));
  Pozycje(CbCenyZak, {TekstFiltra("CbCenyZaItemsAdd_00009", "tortowy"), TekstFiltra("CbCenyZaItemsAdd_00010", "słupkowy"),
                      TekstFiltra("TFmRapFiCbCenyZaItemsAdd", "obszarowy")});
  LblCenaObrMag->SetCaption(TekstFiltra("TFmRapFiLblCenaOCaption_00002", "Odchylenia od stanu min/max"));
  // CbCenaObrMag gets an absolute left and width instead of a relative PrzesunLewa move, so its
  // place no longer depends on its earlier bounds.
  CbCenaObrMag->SetBounds(S(180), CbCenaObrMag->GetTop(), S(165), CbCenaObrMag->GetHeight());
  // Four deviation choices: index 0 none, 1 minimum, 2 maximum, 3 both; none is preselected.
  Pozycje(CbCenaObrMag, {TekstFiltra("TFmRapFiCbCenaObItemsAdd_00004", "nie"),
                         TekstFiltra("TFmRapFiCbCenaObItemsAdd_00005", "stan min."),
                         TekstFiltra("TFmRapFiCbCenaObItemsAdd_00006", "stan max."),
                         TekstFiltra("TFmRapFiCbCenaObItemsAdd_00007", "stan min./max.")});
  LblParam1->SetCaption(TekstFiltra("LblParamCaption_00021", "Rozbij ilość na magazyny:"));
  TakNie(CbParam1, 0);
  LblParam3->SetCaption(TekstFiltra("LblParamCaption_00022", "Uwzględniać usługi:"));
  TakNie(CbParam3, 1);
  // The FIFO split is offered only when the Wykazy settings do not hide the kalkorn price level;
  // when they do, PanRemZamyka is hidden and no RemZamykaOkres is saved.
  if (UstawieniaWykazow(Wykazy).UkrycPoziomCenKalkorn) {
    PanRemZamyka->SetVisible(false);
  } else {
    PanRemZamyka->SetVisible(true);
    LRemZamyka->SetCaption(TekstFiltra("LRemZamyCaption_00001", "Rozbij wg dostaw (FIFO):"));
    TakNie(CbRemZamyka, 0);
  }
  PanArtykul->SetVisible(UzywajArtykulow);
  SetCaption(TekstFiltra("Caption_00019", "Stany ilościowo - wartościowe"));
}

// Kind 6 shows documents and margin; panels named in neither list, such as PanMagazyn or
// PanDokZakupu, keep the state they had before.
void TFmRapFiltrObrMag::UkladRodzaju6() {
  Pokaz({PanDokument, PanMarzaNetBrt});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, PanTowar, PanUzytkownik, PanWybor, PanKasy,
         PanDokSprzed, PanCenyZak, PanDokWewn, PanCenaObrMag, PanWyliczWartPocz, PanKestrovan, PanCenaIlWart,
         PanKodNaWydruku, PanWylWart, PanStany, PanParam1, PanParam2, PanParam3, PanParam4, PanRemZamyka,
         PanTowaryDostawcow});
  SetCaption(TekstFiltra("Caption_00002", "Zakupy towarów"));
  PanArtykul->SetVisible(false);
}

// Kind 7: PanDokSprzed and PanDokWewn are in neither list and keep their earlier state, while the
// allowed sales kinds gain 31 and 32.
void TFmRapFiltrObrMag::UkladRodzaju7() {
  Pokaz({PanUzytkownik, PanWybor, PanMarzaNetBrt, PanParam3});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanDaty2, PanTowar, PanDokument, PanKasy, PanDokZakupu,
         PanCenaObrMag, PanWyliczWartPocz, PanKestrovan, PanCenaIlWart, PanKodNaWydruku, PanWylWart, PanStany,
         PanParam1, PanParam2, PanParam4, PanRemZamyka});
  // The time panel appears only when CzyKodSpecjalny(Wykazy) holds, and it is then placed one
  // pixel below the top of the date panel.
  if (CzyKodSpecjalny(Wykazy)) {
    PanCzas->SetVisible(true);
    PanCzas->SetTop(PanDaty->GetTop() + 1);
  } else {
    PanCzas->SetVisible(false);
  }
  LblParam3->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00025", "Uwzględniać usługi/kaucje DRS:"));
  TakNie(CbParam3, 1);
  PrzesunLewa(CbParam3, S(50));
  DozwoloneDokSprzedazy.set(31).set(32);
  // This caption is a literal, not a language look-up.
  SetCaption("Sprzedaż towarów wg magazynów");
  LblDostawca->SetCaption(TekstFiltra("LblDostaCaption_00004", "Odbiorcy:"));
  PanArtykul->SetVisible(UzywajArtykulow);
}

// Kind 8 asks for one start date and a supplier; the show and hide lists overlap on the margin
// panel.
void TFmRapFiltrObrMag::UkladRodzaju8() {
  Pokaz({PanWyborTowarowGrupowanie, PanDokument, PanKontrahent, PanKodNaWydruku, PanWylWart, PanParam1, PanParam3,
         PanMarzaNetBrt});
  // PanMarzaNetBrt is in both lists and the hide list runs second, so it ends hidden. LblDoDaty
  // and DTPDataKon are hidden too, leaving only the start date, though DataKon is still saved from
  // its picker.
  Ukryj({PanTypyTowarow, PanCzas, PanDaty2, PanTowar, PanUzytkownik, PanKasy, PanDokSprzed, PanDokWewn, PanCenyZak,
         PanCenaObrMag, PanWyliczWartPocz, PanKestrovan, PanCenaIlWart, PanStany, PanOpuscZerPoz, PanMarzaNetBrt,
         PanParam2, PanParam4, PanRemZamyka, LblDoDaty, DTPDataKon});
  LblDostawca->SetCaption(TekstFiltra("LblDostaCaption_00011", "Dostawca:"));
  LKodNaWydruku->SetCaption(TekstFiltra("LKodNaWyCaption_00002", "Pokazać stan na mag."));
  TakNie(CbKodNaWydruku);
  LblWylWart->SetCaption(TekstFiltra("LblWylWaCaption_00005", "Pokazać % zalegania"));
  TakNie(CbWylWart);
  LblOdDaty->SetCaption(TekstFiltra("LblOdDatCaption_00001", "Od daty:"));
  LblParam1->SetCaption(TekstFiltra("LblParamCaption_00015", "Rozbicie na dostawy:"));
  TakNie(CbParam1, 0);
  LblParam3->SetCaption(TekstFiltra("LblParamCaption_00016", "Wartości w cenach:"));
  // Param3 chooses the price base: index 0 retail gross, 1 purchase net, with 0 preselected.
  Pozycje(CbParam3, {TekstFiltra("CbParam3ItemsAdd_00017", "detalicznych brt."),
                     TekstFiltra("CbParam3ItemsAdd_00018", "zakupu net.")},
          0);
  PanArtykul->SetVisible(UzywajArtykulow);
  SetCaption(TekstFiltra("Caption_00015", "Towary zalegające"));
}

// Kind 9: the end date is hidden; extra margin items and the FIFO panel depend on lot work and
// parameter 742, and item 5 of CbCenaIlWart may be renamed.
void TFmRapFiltrObrMag::UkladRodzaju9() {
  Pokaz({PanWyborTowarowGrupowanie, PanTypyTowarow, PanDokument, PanCenyZak, PanCenaObrMag, PanCenaIlWart,
         PanMarzaNetBrt, PanKodNaWydruku, PanStany, PanOpuscZerPoz, PanParam1, PanParam3, PanRemZamyka});
  Ukryj({PanCzas, PanDaty2, PanTowar, PanUzytkownik, PanKontrahent, PanKasy, PanDokZakupu, PanDokSprzed, PanDokWewn,
         PanWyliczWartPocz, PanKestrovan, PanParam4, LblDoDaty, DTPDataKon});
  // Reads parameter 742 afresh on each call, treating a null Wykazy or a missing parameter as 0;
  // it is called twice below.
  auto parametr742 = [this] {
    TMCfgParam* p = Wykazy ? Wykazy->Parametr(742, true) : nullptr;
    return p ? p->GetAsIntegerDef(0) : 0;
  };
  LblCenyZak->SetCaption(TekstFiltra("LblCenyZCaption_00003", "Rodzaj wykresu:"));
  Pozycje(CbCenyZak, {TekstFiltra("CbCenyZaItemsAdd_00011", "tortowy"), TekstFiltra("CbCenyZaItemsAdd_00012", "słupkowy"),
                      TekstFiltra("TFmRapFiCbCenyZaItemsAdd_00001", "obszarowy")});
  // CbCenaObrMag becomes the discount question here, which ZapiszParametry stores as "UwzglRabaty"
  // for this kind.
  LblCenaObrMag->SetCaption(TekstFiltra("TFmRapFiLblCenaOCaption", "Uwzględnij wart. rabatów"));
  TakNie(CbCenaObrMag);
  // Without lot work and with 742 at 0, two items are appended after the margin box's existing
  // items, not in place of them, and the box widens to the left by S(50) through a negative shift.
  if (!UstawieniaWykazow(Wykazy).PracaZPartiami && parametr742() == 0) {
    CbMarzaNetBrt->Items()->Add(TekstFiltra("TFmRapFiCbMarzaNItemsAdd", "netto - zgodnie z v. 7.3.117"));
    CbMarzaNetBrt->Items()->Add(TekstFiltra("TFmRapFiCbMarzaNItemsAdd_00001", "brutto - zgodnie z v. 7.3.117"));
    PrzesunLewa(CbMarzaNetBrt, -S(50));
  }
  // A non-zero 742 shows PanWylWart with its info button and preselects index 1 of CbWylWart,
  // whose items come from earlier set-up; ZapiszParametry saves that index as "OdKolejkiFifo" for
  // kind 9.
  if (parametr742() != 0) {
    PanWylWart->SetVisible(true);
    SBWylWartInfo->SetVisible(true);
    LblWylWart->SetCaption(TekstFiltra("LblWylWaCaption_00007", "Startuj od dok. kolejki FIFO"));
    CbWylWart->SetItemIndex(1);
  } else {
    PanWylWart->SetVisible(false);
  }
  LblOdDaty->SetCaption(TekstFiltra("LblOdDatCaption_00002", "Na dzień:"));
  LblParam1->SetCaption(TekstFiltra("LblParamCaption_00023", "Sposób ustalania cen:"));
  Pozycje(CbParam1, {TekstFiltra("CbParam1ItemsAdd_00022", "pierwsza po dacie raportu"),
                     TekstFiltra("CbParam1ItemsAdd_00023", "ostatnia przed datą raportu")},
          0);
  if (CzyTrybRapParam()) {
    PanParam2->SetVisible(true);
    LblParam2->SetCaption(TekstFiltra("LblParamCaption_00024", "Typy dok (np \"2, 3\"):"));
  } else {
    PanParam2->SetVisible(false);
  }
  LblParam3->SetCaption(TekstFiltra("LblParamCaption_00025", "Uwzględniać usługi/kaucje DRS:"));
  Pozycje(CbParam3,
          {TekstNie(), TekstTak(), TekstFiltra("TFmRapFiCbParam3ItemsAdd_00001", "tak, z uwzgl. luźnych faktur i korekt sprzedaży")},
          1);
  PrzesunLewa(CbParam3, S(50));
  PanArtykul->SetVisible(UzywajArtykulow);
  SetCaption(TekstFiltra("Caption_00020", "Stan na dzień"));
  // Item 5 of CbCenaIlWart is renamed only when it exists (six items or more) and PrawoCenZakupu
  // holds.
  if (PrawoCenZakupu && CbCenaIlWart->Items()->Count() > 5)
    CbCenaIlWart->Items()->SetString(5, NazwaPoziomuCenMag(Wykazy, CbCenaIlWart->Items()->Strings(5)));
}

// Kind 10 groups by days (index 0) or weeks (1), with days preselected.
void TFmRapFiltrObrMag::UkladRodzaju10() {
  Pokaz({PanWyborTowarowGrupowanie, PanDokument, PanParam1, PanCenaIlWart, PanMarzaNetBrt});
  // PanCenaIlWart and PanMarzaNetBrt, shown just above, are hidden again here, so both end hidden;
  // PanParam2 and PanTowaryDostawcow go in a second call below.
  Ukryj({PanTypyTowarow, PanCzas, PanDaty2, PanTowar, PanUzytkownik, PanKontrahent, PanKasy, PanDokZakupu,
         PanDokSprzed, PanDokWewn, PanCenyZak, PanCenaObrMag, PanWyliczWartPocz, PanKestrovan, PanKodNaWydruku,
         PanWylWart, PanStany, PanOpuscZerPoz, PanCenaIlWart, PanMarzaNetBrt, PanParam3, PanRemZamyka, PanParam4});
  LblParam1->SetCaption(TekstFiltra("LblParamCaption_00028", "Grupuj wg:"));
  Pozycje(CbParam1, {TekstFiltra("CbParam1ItemsAdd_00024", "dni"), TekstFiltra("CbParam1ItemsAdd_00025", "tygodni")}, 0);
  SetCaption(TekstFiltra("Caption_00022", "Historia stanu"));
  Ukryj({PanParam2, PanTowaryDostawcow});
  PanArtykul->SetVisible(UzywajArtykulow);
}

// Kind 11 leaves the free-text Param2 as its one visible option, for a number of days, saved by
// ZapiszParametry as typed.
void TFmRapFiltrObrMag::UkladRodzaju11() {
  Pokaz({PanParam2, PanMarzaNetBrt});
  // PanMarzaNetBrt is shown above and hidden here, so it ends hidden, and the date panel is hidden
  // too.
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, PanTowar, PanWybor, PanMain, PanDaty, PanKasy,
         PanDokument, PanUzytkownik, PanDokZakupu, PanDokSprzed, PanDokWewn, PanStany, PanOpuscZerPoz, PanCenyZak,
         PanCenaObrMag, PanCenaIlWart, PanMarzaNetBrt, PanWyliczWartPocz, PanKestrovan, PanKodNaWydruku, PanWylWart,
         PanParam1, PanParam3, PanParam4, PanRemZamyka});
  LblParam2->SetCaption(TekstFiltra("LblParamCaption_00029", "Od ilu dni zalegają:"));
  SetCaption(TekstFiltra("Caption_00023", "Opakowania zalegające"));
  PanArtykul->SetVisible(false);
}

// Kind 12 shows dates, warehouse and many option boxes and hides goods groupings and document
// choosers; reused boxes keep their fixed stored names, apart from CbWylWart, which also gets
// "UwzglRabaty".
void TFmRapFiltrObrMag::UkladRodzaju12() {
  Pokaz({PanWybor, PanDaty, PanMagazyn, PanCenyZak, PanCenaObrMag, PanCenaIlWart, PanWyliczWartPocz, PanWylWart,
         PanParam1, PanParam3, PanRemZamyka, PanKodNaWydruku});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, PanTowar, PanMain, PanKontrahent, PanKasy,
         PanDokument, PanUzytkownik, PanDokZakupu, PanDokSprzed, PanDokWewn, PanStany, PanOpuscZerPoz, PanMarzaNetBrt,
         PanKestrovan, PanParam2, PanParam4});
  // Yes/no boxes are refilled with no preselection, except Param1 and Param3, which start at no.
  LblCenyZak->SetCaption(TekstFiltra("TFmRapFiLblCenyZCaption_00002", "Sortuj po dacie rosnąco"));
  TakNie(CbCenyZak);
  LblCenaIlWart->SetCaption(TekstFiltra("TFmRapFiLblCenaICaption_00003", "Wydruk zbiorczy"));
  TakNie(CbCenaIlWart);
  // CbWylWart carries the discount question, which ZapiszParametry saves both as "UwzglRabaty" and
  // as "WylWart" for this kind.
  LblWylWart->SetCaption(TekstFiltra("TFmRapFiLblWylWaCaption", "Uwzględnij wart. rabatów"));
  TakNie(CbWylWart);
  LblParam1->SetCaption(TekstFiltra("LblParamCaption_00030", "Drukuj tylko podsumowania:"));
  TakNie(CbParam1, 0);
  LblParam3->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00001", "Pokaż zamówienia:"));
  TakNie(CbParam3, 0);
  if (PrawoCenZakupu && CbCenaObrMag->Items()->Count() > 2)
    CbCenaObrMag->Items()->SetString(2, NazwaPoziomuCenMag(Wykazy, CbCenaObrMag->Items()->Strings(2)));
  SetCaption(TekstFiltra("Caption_00024", "Karta magazynowa"));
  // The article panel is hidden outright; ZapiszParametry also never stores "TowaryDostawcow" for
  // kind 12, even though this layout leaves that panel untouched.
  PanArtykul->SetVisible(false);
  LKodNaWydruku->SetCaption(TekstFiltra("TFmRapFiLKodNaWyCaption_00001", "Uwzględniać WZ Paragonowe:"));
  TakNie(CbKodNaWydruku);
  // Fixed pixels: the right edge stays whatever the scaling.
  PrzesunLewa(CbKodNaWydruku, 17);
  // Three remnant choices: 0 no, 1 yes whatever the remnant kind, 2 plain yes; no (0) is
  // preselected.
  Pozycje(CbRemZamyka,
          {TekstNie(), TekstFiltra("TFmRapFiCbRemZamItemsAdd_00008", "tak, bez względu na rodzaj rem."), TekstTak()}, 0);
}

// Kind 13 keeps only the date range among the panels it names; the second hide call also removes
// the article and suppliers' goods panels.
void TFmRapFiltrObrMag::UkladRodzaju13() {
  Pokaz({PanDaty});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, PanTowar, PanWybor, PanMain, PanKasy,
         PanDokument, PanUzytkownik, PanDokZakupu, PanDokSprzed, PanDokWewn, PanStany, PanOpuscZerPoz, PanCenyZak,
         PanCenaObrMag, PanCenaIlWart, PanMarzaNetBrt, PanWyliczWartPocz, PanKestrovan, PanKodNaWydruku, PanWylWart,
         PanParam1, PanParam2, PanParam3, PanParam4, PanRemZamyka});
  SetCaption(TekstFiltra("Caption_00026", "Bilans wymiany opakowań"));
  Ukryj({PanArtykul, PanTowaryDostawcow});
}

// Rankings of suppliers (14) and producers (16).
void TFmRapFiltrObrMag::UkladRankingu(bool producenci) {
  // Shared by kinds 14 and 16: sales-document kinds and margin are shown and most panels hidden;
  // the variants differ in captions, in CbParam1 and in the ids of their texts.
  Pokaz({PanDokSprzed, PanMarzaNetBrt});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanTowaryDostawcow, PanCzas, PanDaty2, PanTowar, PanMain,
         PanKategorie, PanUzytkownik, PanDokument, PanKasy, PanDokZakupu, PanDokWewn, PanCenaObrMag, PanWyliczWartPocz,
         PanKestrovan, PanCenaIlWart, PanKodNaWydruku, PanWylWart, PanStany, PanCenyZak, PanParam1, PanParam2,
         PanParam3, PanParam4, PanRemZamyka});
  CbKodNaWydruku->Items()->Clear();
  if (producenci) {
    LKodNaWydruku->SetCaption(TekstFiltra("LKodNaWyCaption_00005", "Rodzaj wykresu:"));
    Pozycje(CbKodNaWydruku, {TekstFiltra("CbKodNaWItemsAdd_00008", "tortowy"),
                             TekstFiltra("CbKodNaWItemsAdd_00009", "słupkowy"),
                             TekstFiltra("TFmRapFiCbKodNaWItemsAdd_00006", "obszarowy")});
    // For producers CbParam1 is left with no items and PanParam1 stays hidden from the list above,
    // so no Param1 is saved.
    CbParam1->Items()->Clear();
  } else {
    LKodNaWydruku->SetCaption(TekstFiltra("LKodNaWyCaption_00004", "Rodzaj wykresu:"));
    Pozycje(CbKodNaWydruku, {TekstFiltra("CbKodNaWItemsAdd_00006", "tortowy"),
                             TekstFiltra("CbKodNaWItemsAdd_00007", "słupkowy"),
                             TekstFiltra("TFmRapFiCbKodNaWItemsAdd_00004", "obszarowy")});
    CbParam1->Items()->Clear();
    LblParam1->SetCaption(TekstFiltra("LblParamCaption_00033", "Grupować wg:"));
    Pozycje(CbParam1, {TekstFiltra("CbParam1ItemsAdd_00030", "dostawców"),
                       TekstFiltra("CbParam1ItemsAdd_00031", "producentów")},
            0);
  }
  if (producenci) {
    SetCaption(TekstFiltra("Caption_00028", "Ranking producentów"));
    LblNumer->SetCaption(TekstFiltra("TFmRapFiLblNumerCaption_00003", "Pokazywać max. najlepszych producentów"));
    LblPoziom->SetCaption(TekstFiltra("TFmRapFiLblPozioCaption_00002", "według:"));
    Pozycje(CbPoziom, {TekstFiltra("TFmRapFiCbPoziomItemsAdd_00004", "wartości"),
                       TekstFiltra("TFmRapFiCbPoziomItemsAdd_00005", "marży")});
  } else {
    SetCaption(TekstFiltra("Caption_00027", "Ranking dostawców"));
    LblNumer->SetCaption(TekstFiltra("TFmRapFiLblNumerCaption_00001", "Pokazywać max. najlepszych dostawców"));
    LblPoziom->SetCaption(TekstFiltra("TFmRapFiLblPozioCaption", "według:"));
    Pozycje(CbPoziom, {TekstFiltra("TFmRapFiCbPoziomItemsAdd", "wartości"),
                       TekstFiltra("TFmRapFiCbPoziomItemsAdd_00001", "marży")});
  }
  // PanNumer and PanPoziom are shown after the branch; CbPoziom holds value (0) and margin (1),
  // with none preselected.
  Pokaz({PanNumer, PanPoziom});
  PanArtykul->SetVisible(false);
  // Both rankings add kinds 31 and 32 to the allowed sales kinds.
  DozwoloneDokSprzedazy.set(31).set(32);
}

void TFmRapFiltrObrMag::UkladRodzaju14() { UkladRankingu(false); }

void TFmRapFiltrObrMag::UkladRodzaju16() { UkladRankingu(true); }

// Kind 17: the invoice date type lives in CbCenaIlWart, and a description shown through Info tells
// how the invoices pick the warehouse documents.
void TFmRapFiltrObrMag::UkladRodzaju17() {
  Pokaz({PanWyborTowarowGrupowanie});
  Ukryj({PanTypyTowarow, PanCzas});
  // The description is joined from three look-ups here instead of through UstawInfo, and Info is
  // shown right after it.
  InfoORaporcie = TekstFiltra("InfoORap",
                              "Raport podaje wartość zakupu wyliczoną z pozycji dokumentów magazynowych podpiętych do ");
  InfoORaporcie += TekstFiltra("InfoORap_00001", "Faktur dostawcy' lub 'Faktur korygujących dostawcy'.\r\n Ustalony na "
                                                 "filtrze raportu zakres dat oraz wybrany ");
  InfoORaporcie += TekstFiltra("InfoORap_00002",
                               "'Typ daty z FV zakupu' wyznaczają listę tych faktur, dla których powiązane z nimi dok. "
                               "magazynowe posłużą do wyliczenia wartości zakupu (nie jest uwzględniana data dok. "
                               "magazynowych).");
  Info->SetVisible(true);
  Ukryj({PanDaty2, PanTowar, PanUzytkownik, PanDokument, PanDokZakupu, PanKasy, PanDokSprzed, PanDokWewn,
         PanCenaObrMag, PanWyliczWartPocz, PanKestrovan, PanKodNaWydruku, PanStany, PanParam2, PanParam4,
         PanRemZamyka});
  Pokaz({PanCenaIlWart, PanWylWart, PanCenyZak, PanMarzaNetBrt, PanParam1, PanParam3});
  LblCenaIlWart->SetCaption(TekstFiltra("LblCenaICaption_00001", "Typ daty na FV zakupu:"));
  // Date types with codes "0" to "3" equal to their indexes; index 0 is chosen afterwards, since
  // PozycjeZKodami leaves none chosen.
  PozycjeZKodami(CbCenaIlWart, KodyCenaIlWart,
                 {{TekstFiltra("CbCenaIlItemsAdd", "Data wpływu"), "0"},
                  {TekstFiltra("CbCenaIlItemsAdd_00001", "Data wystawienia"), "1"},
                  {TekstFiltra("CbCenaIlItemsAdd_00002", "Data sprzedaży"), "2"},
                  {TekstFiltra("CbCenaIlItemsAdd_00003", "Data rejestru VAT"), "3"}});
  CbCenaIlWart->SetItemIndex(0);
  TakNie(CbWylWart);
  LblWylWart->SetCaption(TekstFiltra("LblWylWaCaption_00002", "Rozbić dane wg kontrah."));
  PozycjeZKodami(CbCenyZak, KodyCenyZak,
                 {{NazwaPoziomuCenMag(Wykazy, TekstFiltra("aItemsAddNazwaPozFWykazy_00002", "z dokumentów")), "0"},
                  {TekstFiltra("CbCenyZaItemsAdd_00007", "ceny ewidencyjne (aktualne)"), "3"}});
  LblParam1->SetCaption(TekstFiltra("LblParamCaption_00009", "Wczytaj stany towarów:"));
  TakNie(CbParam1, 0);
  LblParam3->SetCaption(TekstFiltra("LblParamCaption_00010", "Uwzględniać usługi/kaucje DRS:"));
  TakNie(CbParam3, 1);
  PrzesunLewa(CbParam3, S(50));
  PanArtykul->SetVisible(UzywajArtykulow);
  // The supplier panel is hidden after the show lists, as kind 18 also does.
  PanDostawca->SetVisible(false);
  SetCaption(TekstFiltra("TFmRapFiCaption_00010", "Zakupy towarów wg faktur"));
}

// Kind 18, like kind 0, hides the sales and internal choosers, but it shows the unsettled-purchase
// option and hides the supplier panel.
void TFmRapFiltrObrMag::UkladRodzaju18() {
  Pokaz({PanWyborTowarowGrupowanie, PanDokument, PanWyliczWartPocz, PanWylWart, PanCenyZak, PanMarzaNetBrt, PanParam1,
         PanParam3});
  // SBWylWartInfo, the info button of PanWylWart, is hidden here and in kind 47, while kind 9 may
  // show it.
  Ukryj({PanTypyTowarow, PanCzas, PanDaty2, PanTowar, PanUzytkownik, PanKasy, PanDokSprzed, PanDokWewn, PanCenaObrMag,
         SBWylWartInfo, PanKestrovan, PanCenaIlWart, PanKodNaWydruku, PanStany, PanParam2, PanParam4, PanRemZamyka});
  PanArtykul->SetVisible(UzywajArtykulow);
  PanDostawca->SetVisible(false);
  LblWyliczWartPocz->SetCaption(TekstFiltra("LblWylicCaption_00001", "Zakup nierozliczony:"));
  // Unsettled purchases: 0 summed, 1 by document; results below: 0 by goods, 1 by document;
  // neither box is preselected.
  Pozycje(CbWyliczWartPocz, {TekstFiltra("CbWyliczItemsAdd", "sumarycznie"),
                             TekstFiltra("CbWyliczItemsAdd_00001", "w rozbiciu na dokumenty")});
  LblWylWart->SetCaption(TekstFiltra("LblWylWaCaption_00004", "Wyniki:"));
  Pozycje(CbWylWart, {TekstFiltra("CbWylWarItemsAdd_00006", "po towarach"),
                      TekstFiltra("CbWylWarItemsAdd_00007", "po dokumentach")});
  LblCenyZak->SetCaption(TekstFiltra("TFmRapFiLblCenyZCaption_00001", "Prezentować dane faktur:"));
  TakNie(CbCenyZak);
  LblParam1->SetCaption(TekstFiltra("LblParamCaption_00013", "Wczytaj stany towarów:"));
  TakNie(CbParam1, 0);
  LblParam3->SetCaption(TekstFiltra("LblParamCaption_00014", "Uwzględniać usługi:"));
  TakNie(CbParam3, 1);
  SetCaption(TekstFiltra("Caption_00014", "Zakupy towarów"));
}

// Kind 19 reuses the start-value box for a yes/no about the stock after each document position and
// switches the allowed sales kinds to the lot kinds.
void TFmRapFiltrObrMag::UkladRodzaju19() {
  Pokaz({PanWyborTowarowGrupowanie, PanUzytkownik, PanDokument, PanWyliczWartPocz});
  // Two SetBounds steps: the first sets the left to S(256) keeping the width, the second reads
  // that new left and sets the width to S(89).
  CbWyliczWartPocz->SetBounds(S(256), CbWyliczWartPocz->GetTop(), CbWyliczWartPocz->GetWidth(),
                              CbWyliczWartPocz->GetHeight());
  CbWyliczWartPocz->SetBounds(CbWyliczWartPocz->GetLeft(), CbWyliczWartPocz->GetTop(), S(89),
                              CbWyliczWartPocz->GetHeight());
  LblWyliczWartPocz->SetCaption(TekstFiltra("TFmRapFiLblWylicCaption", "Pokaż stan prt. po każdej pozycji dokumentu:"));
  TakNie(CbWyliczWartPocz, 1);
  Pokaz({PanMarzaNetBrt, PanWylWart, PanCenyZak, PanParam1, PanParam3});
  Ukryj({PanTypyTowarow, PanCzas, PanDaty2, PanTowar, PanKasy, PanDokZakupu, PanCenaObrMag, PanKestrovan, PanCenaIlWart,
         PanKodNaWydruku, PanStany, PanParam2, PanParam4});
  // The same lot-correction choice as kind 1, again only in parametric mode with lots, under a
  // slightly longer literal caption.
  if (CzyTrybRapParam() && UstawieniaWykazow(Wykazy).PracaZPartiami) {
    PanParam5->SetVisible(true);
    LblParam5->SetCaption("Uwzgl. korekty partii wg daty dok.:");
    Pozycje(CbParam5, {"korekty", "z którego pochodzi korekta"});
  }
  // PanRemZamyka is hidden on its own, since it is in neither list above.
  PanRemZamyka->SetVisible(false);
  LblWylWart->SetCaption(TekstFiltra("TFmRapFiLblWylWaCaption_00001", "Wyniki:"));
  Pozycje(CbWylWart, {TekstFiltra("TFmRapFiCbWylWarItemsAdd_00002", "po towarach"),
                      TekstFiltra("TFmRapFiCbWylWarItemsAdd_00003", "po dokumentach")});
  LblCenyZak->SetCaption(TekstFiltra("TFmRapFiLblCenyZCaption", "Prezentować dane faktur:"));
  TakNie(CbCenyZak);
  LblParam1->SetCaption(TekstFiltra("LblParamCaption_00003", "Wczytaj stany towarów:"));
  TakNie(CbParam1, 0);
  LblParam3->SetCaption(TekstFiltra("LblParamCaption_00004", "Uwzględniać usługi:"));
  TakNie(CbParam3, 1);
  LblDostawca->SetCaption(TekstFiltra("LblDostaCaption_00006", "Odbiorcy:"));
  PanArtykul->SetVisible(false);
  // Allowed sales kinds lose 0, 1, 2, 15, 18 and 25 and gain 26 to 29; RodzajeSprzedazyPartii,
  // used by kinds 30 and 31, also clears 31 and 32.
  for (int b : {0, 1, 2, 15, 18, 25}) DozwoloneDokSprzedazy.reset(static_cast<size_t>(b));
  for (int b : {26, 27, 28, 29}) DozwoloneDokSprzedazy.set(static_cast<size_t>(b));
  SetCaption(TekstFiltra("Caption_00006", "Sprzedaż towarów - wg partii"));
}

// Kind 20 puts the chart type into CbCenyZak and the invoice-data question into CbCenaObrMag.
void TFmRapFiltrObrMag::UkladRodzaju20() {
  Pokaz({PanDokument, PanCenyZak, PanCenaObrMag, PanStany, PanOpuscZerPoz});
  // LblDoDaty and DTPDataKon are hidden, so the report takes one day, captioned by LblOdDaty
  // below.
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, PanTowar, PanUzytkownik, PanKontrahent, PanKasy,
         PanDokZakupu, PanDokSprzed, PanDokWewn, PanWyliczWartPocz, PanKestrovan, PanCenaIlWart, PanMarzaNetBrt,
         PanKodNaWydruku, PanWylWart, PanParam1, PanParam2, PanParam3, PanParam4, PanRemZamyka, PanArtykul, LblDoDaty,
         DTPDataKon});
  LblCenyZak->SetCaption(TekstFiltra("LblCenyZCaption_00004", "Rodzaj wykresu:"));
  Pozycje(CbCenyZak, {TekstFiltra("CbCenyZaItemsAdd_00013", "tortowy"), TekstFiltra("CbCenyZaItemsAdd_00014", "słupkowy"),
                      TekstFiltra("TFmRapFiCbCenyZaItemsAdd_00002", "obszarowy")});
  LblCenaObrMag->SetCaption(TekstFiltra("TFmRapFiLblCenaOCaption_00003", "Prezentować dane faktur:"));
  TakNie(CbCenaObrMag);
  LblOdDaty->SetCaption(TekstFiltra("LblOdDatCaption_00003", "Na dzień:"));
  LblParam1->SetCaption(TekstFiltra("LblParamCaption_00026", "Sposób ustalania cen:"));
  LblParam3->SetCaption(TekstFiltra("LblParamCaption_00027", "Uwzględniać usługi:"));
  TakNie(CbParam3, 1);
  SetCaption(TekstFiltra("Caption_00021", "Stan na dzień"));
}

// Kind 21 asks for one chosen goods item with dates and warehouse.
void TFmRapFiltrObrMag::UkladRodzaju21() {
  // PanTowar replaces the assortment and category panels; ZapiszParametry then stores the goods id
  // as "Towar".
  Pokaz({PanTowar, PanDaty, PanMagazyn, PanWyliczWartPocz, PanCenaObrMag, PanParam1, PanParam3});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, PanAsortyment, PanKategorie, PanWybor, PanMain,
         PanKontrahent, PanKasy, PanDokument, PanUzytkownik, PanDokZakupu, PanDokSprzed, PanDokWewn, PanStany,
         PanOpuscZerPoz, PanCenyZak, PanCenaIlWart, PanMarzaNetBrt, PanKestrovan, PanKodNaWydruku, PanWylWart,
         PanParam2, PanParam4, PanRemZamyka, PanArtykul, PanTowaryDostawcow});
  LblCenaObrMag->SetCaption(TekstFiltra("TFmRapFiLblCenaOCaption_00004", "Prezentować dane faktur:"));
  TakNie(CbCenaObrMag);
  LblParam1->SetCaption(TekstFiltra("LblParamCaption_00031", "Drukuj tylko podsumowania:"));
  TakNie(CbParam1, 0);
  LblParam3->SetCaption(TekstFiltra("LblParamCaption_00032", "Prezentacja wyników:"));
  // Param3 picks the presentation: 0 by document, 1 by lot.
  Pozycje(CbParam3, {TekstFiltra("CbParam3ItemsAdd_00029", "po dokumentach"),
                     TekstFiltra("CbParam3ItemsAdd_00030", "po partiach")},
          0);
  SetCaption(TekstFiltra("Caption_00025", "Karta magazynowa"));
}

// Kind 22 hides even the warehouse and producer panels; Param3 picks the destination, 0 inside and
// 1 outside the European Union, and Param1 starts at no.
void TFmRapFiltrObrMag::UkladRodzaju22() {
  Pokaz({PanParam1, PanParam3});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanTowaryDostawcow, PanCzas, PanDaty2, PanTowar, PanUzytkownik,
         PanDokument, PanKontrahent, PanKasy, PanDokZakupu, PanDokSprzed, PanDokWewn, PanCenyZak, PanCenaObrMag,
         PanWyliczWartPocz, PanKestrovan, PanCenaIlWart, PanMarzaNetBrt, PanKodNaWydruku, PanWylWart, PanStany,
         PanOpuscZerPoz, PanParam2, PanParam4, PanRemZamyka, PanArtykul, PanMain, PanMagazyn});
  LblParam1->SetCaption(TekstFiltra("LblParamCaption_00034", "Grupować wyniki po PKWiU:"));
  TakNie(CbParam1, 0);
  LblParam3->SetCaption(TekstFiltra("LblParamCaption_00035", "Rodzaj sprzedaży:"));
  Pozycje(CbParam3, {TekstFiltra("CbParam3ItemsAdd_00031", "Do Unii Europejskiej"),
                     TekstFiltra("CbParam3ItemsAdd_00032", "Poza Unię Europejską")},
          0);
  SetCaption(TekstFiltra("Caption_00029", "Raport akcyzy"));
}

// Kind 23 also hides the description button Info and PanPoziom, leaving Param3 the one option it
// shows.
void TFmRapFiltrObrMag::UkladRodzaju23() {
  Pokaz({PanParam3});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, Info, PanTowar, PanArtykul, PanKategorie,
         PanMain, PanKontrahent, PanDostawca, PanKasy, PanDokument, PanUzytkownik, PanDokZakupu, PanDokSprzed,
         PanDokWewn, PanStany, PanOpuscZerPoz, PanCenyZak, PanCenaObrMag, PanCenaIlWart, PanMarzaNetBrt,
         PanWyliczWartPocz, PanKestrovan, PanKodNaWydruku, PanWylWart, PanParam1, PanParam2, PanParam4, PanRemZamyka,
         PanPoziom, PanTowaryDostawcow});
  LblParam3->SetCaption(TekstFiltra("LblParamCaption_00005", "Uwzględniać usługi/kaucje DRS:"));
  TakNie(CbParam3, 1);
  PrzesunLewa(CbParam3, S(50));
  SetCaption(TekstFiltra("Caption_00007", "Rejestr zwrotów"));
}

// The CITO (24) and Intrastat (25) exports.
void TFmRapFiltrObrMag::UkladEksportu(bool intrastat) {
  // Both exports hide every optional panel of this list; PanDaty, in neither list, keeps its
  // earlier state.
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, Info, PanTowar, PanArtykul, PanKategorie,
         PanMain, PanDostawca, PanKasy, PanDokument, PanUzytkownik, PanDokZakupu, PanDokSprzed, PanDokWewn, PanStany,
         PanOpuscZerPoz, PanCenyZak, PanCenaObrMag, PanCenaIlWart, PanMarzaNetBrt, PanWyliczWartPocz, PanKestrovan,
         PanKodNaWydruku, PanWylWart, PanParam1, PanParam2, PanParam3, PanParam4, PanWybor, PanAsortyment,
         PanRemZamyka, PanPoziom, PanMagazyn, PanTowaryDostawcow});
  // Only Intrastat gets the contractor panel and the Odbiorcy caption; CITO leaves LblDostawca's
  // caption as it was.
  PanKontrahent->SetVisible(intrastat);
  if (intrastat) {
    LblDostawca->SetCaption(TekstFiltra("LblDostaCaption_00007", "Odbiorcy"));
    SetCaption(TekstFiltra("Caption_00011", "Raport Intrastat"));
  } else {
    SetCaption(TekstFiltra("Caption_00009", "Raport CITO"));
  }
}

void TFmRapFiltrObrMag::UkladRodzaju24() { UkladEksportu(false); }

void TFmRapFiltrObrMag::UkladRodzaju25() { UkladEksportu(true); }

// Kind 26 hides PanDaty and gives five option boxes new captions for remnant analysis by lots.
void TFmRapFiltrObrMag::UkladRodzaju26() {
  Pokaz({PanCenaIlWart, PanRemZamyka, PanParam1, PanParam3, PanCenyZak, PanCenaObrMag});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, Info, PanTowar, PanArtykul, PanKategorie,
         PanMain, PanKontrahent, PanDostawca, PanKasy, PanDokument, PanUzytkownik, PanDokZakupu, PanDokSprzed,
         PanDokWewn, PanStany, PanMarzaNetBrt, PanWyliczWartPocz, PanKestrovan, PanKodNaWydruku, PanWylWart, PanParam2,
         PanPoziom, PanMagazyn, PanDaty, PanOpuscZerPoz, PanParam4});
  // The static_casts give both controls the type TControl*, so the braced list has one element
  // type; each gets left S(220) and width S(125).
  for (TControl* c : {static_cast<TControl*>(CbCenaIlWart), static_cast<TControl*>(CbPominZerowe)})
    c->SetBounds(S(220), c->GetTop(), S(125), c->GetHeight());
  LblCenaIlWart->SetCaption(TekstFiltra("TFmRapFiLblCenaICaption_00002", "Uwzględnić korektę partii do rem.:"));
  TakNie(CbCenaIlWart);
  LRemZamyka->SetCaption(TekstFiltra("TFmRapFiLRemZamyCaption_00001", "Prezentować dane faktur:"));
  TakNie(CbRemZamyka);
  LblOpuscZerPoz->SetCaption(TekstFiltra("LblOpuscCaption_00001", "Pomiń poz. o zerowej il. końcowej:"));
  LblParam1->SetCaption(TekstFiltra("LblParamCaption_00006", "Pokazać tylko różnice:"));
  TakNie(CbParam1);
  LblParam3->SetCaption(TekstFiltra("LblParamCaption_00007", "Pokaż towary:"));
  // Goods shown: 0 those on the document, 1 those not on it, 2 all; none preselected.
  Pozycje(CbParam3, {TekstFiltra("CbParam3ItemsAdd_00008", "które są na dokumencie"),
                     TekstFiltra("CbParam3ItemsAdd_00009", "których nie ma na dokumencie"),
                     TekstFiltra("CbParam3ItemsAdd_00010", "wszystkie")});
  LblCenyZak->SetCaption(TekstFiltra("LblCenyZCaption_00001", "Wartości w cenach zak.:"));
  Pozycje(CbCenyZak, {TekstFiltra("CbCenyZaItemsAdd_00005", "tylko netto"),
                      TekstFiltra("CbCenyZaItemsAdd_00006", "netto, podatek, brutto")});
  LblCenaObrMag->SetCaption(TekstFiltra("LblCenaOCaption_00001", "Wartości w cenach sprz.:"));
  TakNie(CbCenaObrMag);
  SetCaption(TekstFiltra("Caption_00008", "Analiza remanentu wg partii"));
}

// Kind 27 shows the purchase and sales choosers with their allowed kinds replaced by exact lists,
// and fills Info's description through UstawInfo.
void TFmRapFiltrObrMag::UkladRodzaju27() {
  Pokaz({Info, PanParam1, PanParam3, PanRemZamyka, PanWybor, PanAsortyment, PanMagazyn, PanDokZakupu, PanDokSprzed});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, PanTowar, PanArtykul, PanKategorie, PanMain,
         PanKontrahent, PanDostawca, PanKasy, PanDokument, PanUzytkownik, PanStany, PanOpuscZerPoz, PanCenyZak,
         PanCenaObrMag, PanCenaIlWart, PanMarzaNetBrt, PanWyliczWartPocz, PanKestrovan, PanKodNaWydruku, PanWylWart,
         PanParam2, PanParam4, PanPoziom, PanDokWewn});
  LblParam1->SetCaption(TekstFiltra("LblParamCaption_00008", "Ukryj towary ze stanem zerowym:"));
  TakNie(CbParam1, 0);
  LblParam3->SetCaption(TekstFiltra("TFmRapFiLblParamCaption", "Pomiń towary rotujące dopiero po dacie końcowej:"));
  TakNie(CbParam3, 0);
  // Both boxes are placed from EdParam2's left plus S(130), though PanParam2 is hidden, each with
  // width S(55).
  for (TControl* c : {static_cast<TControl*>(CbParam1), static_cast<TControl*>(CbParam3)})
    c->SetBounds(EdParam2->GetLeft() + S(130), c->GetTop(), S(55), c->GetHeight());
  LRemZamyka->SetCaption(TekstFiltra("TFmRapFiLRemZamyCaption", "Wczytaj dane dostaw:"));
  TakNie(CbRemZamyka, 1);
  // reset() clears every allowed sales kind before the exact list is set, so this kind ignores
  // what earlier set-up allowed; purchase kinds are replaced the same way.
  DozwoloneDokSprzedazy.reset();
  for (int b : {4, 5, 10, 11, 16, 19, 25, 30}) DozwoloneDokSprzedazy.set(static_cast<size_t>(b));
  DozwoloneDokZakupu.reset();
  for (int b : {0, 4, 7, 8, 15, 19}) DozwoloneDokZakupu.set(static_cast<size_t>(b));
  // Purchase kind 17 is offered in addition only when StacjaPaliw is set.
  if (StacjaPaliw) DozwoloneDokZakupu.set(17);
  SetCaption(TekstFiltra("Caption_00010", "Nierotujące towary"));
  // A static array of id and default pairs; UstawInfo takes it as a span and joins the looked-up
  // texts in this order.
  static const TTekstRodzaju kInfo[] = {
      {"TFmRapFiInfoORap", "Raport prezentuje tylko towary, które we wskazanym okresie nie wystąpiły na"},
      {"TFmRapFiInfoORap_00001", " wybranych typach dokumentów sprzedaży.\r\n"},
      {"TFmRapFiInfoORap_00002", "Typy dok. zakupu wybierane są do ustalenia pierwszej i ostatniej dostawy towaru.\r\n"},
      {"TFmRapFiInfoORap_00003", "Stan towaru jest stanem bieżącym (ISTW).\r\n"},
      {"TFmRapFiInfoORap_00004", "Prezentowana cena jest ceną ewidencyjną z karty towaru.\r\n"},
      {"TFmRapFiInfoORap_00005", "Wartość liczona jako Stan * Cena ewidencyjna.\r\n"},
      {"TFmRapFiInfoORap_00006", "Parametr \"Ukryj towary ze stanem zerowym\" powoduje pominięcie w wynikach"},
      {"TFmRapFiInfoORap_00007", " towarów, których stan jest równy zero.\r\n"},
      {"TFmRapFiInfoORap_00008", "Parametr \"Pomiń towary rotujące dopiero po dacie końcowej\" powoduje"},
      {"TFmRapFiInfoORap_00009", " pominięcie w wynikach towarów, które wystąpiły na dowolnym dokumencie"},
      {"TFmRapFiInfoORap_00010", " magazynowym pierwszy raz dopiero po dacie końcowej raportu. \r\n"},
      {"TFmRapFiInfoORap_00011", "Nazwa szablonu wydruku: RapNRot.m5p"},
  };
  UstawInfo(kInfo);
}

namespace {
// The sales-side kinds of the lot reports: documents of lots in place of the plain ones.
void RodzajeSprzedazyPartii(TRodzajeDokSprzedazy& rodzaje) {
  // Clears kinds 0, 1, 2, 15, 18, 25, 31 and 32 and adds 26 to 29, leaving every other allowed bit
  // as it was.
  for (int b : {0, 1, 2, 15, 18, 25, 32, 31}) rodzaje.reset(static_cast<size_t>(b));
  for (int b : {26, 27, 28, 29}) rodzaje.set(static_cast<size_t>(b));
}
}  // namespace

// Kind 29 shows the invoice-data question, a supplier grouping and warehouses, and hides the date
// panel.
void TFmRapFiltrObrMag::UkladRodzaju29() {
  Pokaz({PanCenaObrMag, PanParam1, PanMagazyn});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, PanDaty, PanTowar, PanUzytkownik, PanDokument,
         PanKontrahent, PanKasy, PanDokZakupu, PanDokSprzed, PanDokWewn, PanCenyZak, PanWyliczWartPocz, PanKestrovan,
         PanCenaIlWart, PanMarzaNetBrt, PanKodNaWydruku, PanWylWart, PanStany, PanOpuscZerPoz, PanParam2, PanParam3,
         PanParam4, PanRemZamyka, PanArtykul, PanMain});
  LblCenaObrMag->SetCaption(TekstFiltra("TFmRapFiLblCenaOCaption_00005", "Prezentować dane faktur:"));
  TakNie(CbCenaObrMag);
  LblParam1->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00002", "Grupować wg dostawców:"));
  // Three grouping choices: 0 no, 1 yes, 2 yes as a tree, with no preselected; kind 31 offers the
  // same three.
  Pozycje(CbParam1, {TekstNie(), TekstTak(), TekstFiltra("TFmRapFiCbParam1ItemsAdd_00002", "tak, w formie drzewka")}, 0);
  SetCaption(TekstFiltra("TFmRapFiCaption", "Towary przeterminowane"));
}

// Kind 30 shows sales kinds, margin, grouping by suppliers (0) or goods (1), and the count and
// order of the best suppliers.
void TFmRapFiltrObrMag::UkladRodzaju30() {
  Pokaz({PanDokSprzed, PanMarzaNetBrt, PanParam1, PanNumer, PanPoziom});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanTowaryDostawcow, PanCzas, PanDaty2, PanTowar, PanMain,
         PanKategorie, PanUzytkownik, PanDokument, PanKasy, PanDokZakupu, PanDokWewn, PanCenaObrMag, PanWyliczWartPocz,
         PanKestrovan, PanCenaIlWart, PanKodNaWydruku, PanWylWart, PanStany, PanCenyZak, PanParam2, PanParam3,
         PanParam4, PanRemZamyka, PanArtykul});
  LKodNaWydruku->SetCaption(TekstFiltra("TFmRapFiLKodNaWyCaption", "Rodzaj wykresu:"));
  Pozycje(CbKodNaWydruku, {TekstFiltra("TFmRapFiCbKodNaWItemsAdd", "tortowy"),
                           TekstFiltra("TFmRapFiCbKodNaWItemsAdd_00001", "słupkowy"),
                           TekstFiltra("TFmRapFiCbKodNaWItemsAdd_00005", "obszarowy")});
  LblParam1->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00003", "Grupować wg:"));
  Pozycje(CbParam1, {TekstFiltra("TFmRapFiCbParam1ItemsAdd_00003", "dostawców"),
                     TekstFiltra("TFmRapFiCbParam1ItemsAdd_00004", "towarów")},
          0);
  LblNumer->SetCaption(TekstFiltra("TFmRapFiLblNumerCaption_00002", "Pokazywać max. najlepszych dostawców"));
  LblPoziom->SetCaption(TekstFiltra("TFmRapFiLblPozioCaption_00001", "według:"));
  Pozycje(CbPoziom, {TekstFiltra("TFmRapFiCbPoziomItemsAdd_00002", "wartości sp. brt."),
                     TekstFiltra("TFmRapFiCbPoziomItemsAdd_00003", "marży")});
  // Allowed sales kinds become the lot kinds through RodzajeSprzedazyPartii, on top of what the
  // set-up allowed.
  RodzajeSprzedazyPartii(DozwoloneDokSprzedazy);
  SetCaption(TekstFiltra("TFmRapFiCaption_00001", "Ranking dostawców - partie"));
}

// Kind 31 analyses goods near expiry with dates, sales kinds, warehouses and a number of days.
void TFmRapFiltrObrMag::UkladRodzaju31() {
  Pokaz({PanDaty, PanDokSprzed, PanCenaObrMag, PanParam1, PanParam3, PanMagazyn, PanNumer});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, PanTowar, PanUzytkownik, PanDokument,
         PanKontrahent, PanKasy, PanDokZakupu, PanDokWewn, PanCenyZak, PanWyliczWartPocz, PanKestrovan, PanCenaIlWart,
         PanMarzaNetBrt, PanKodNaWydruku, PanWylWart, PanStany, PanOpuscZerPoz, PanParam2, PanParam4, PanRemZamyka,
         PanArtykul, PanMain});
  // The date-way and sales-document captions are renamed for rotation; the chooser still stores
  // its choice as "DokSprzedazy".
  LblSposobDat->SetCaption(TekstFiltra("TFmRapFiLblSposoCaption", "Rotacja za:"));
  LblDokSprzed->SetCaption(TekstFiltra("TFmRapFiLblDokSpCaption", "Dok. dla rotacji:"));
  LblCenaObrMag->SetCaption(TekstFiltra("TFmRapFiLblCenaOCaption_00006", "Prezentować dane faktur:"));
  TakNie(CbCenaObrMag);
  LblParam1->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00004", "Grupować wg dostawców:"));
  Pozycje(CbParam1, {TekstNie(), TekstTak(), TekstFiltra("TFmRapFiCbParam1ItemsAdd_00007", "tak, w formie drzewka")}, 0);
  LblParam3->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00005", "Pomiń przeterminowane:"));
  TakNie(CbParam3);
  // PanNumer asks for the number of days to analyse; ZapiszParametry saves it through FloatToStr
  // as "Numer".
  LblNumer->SetCaption(TekstFiltra("TFmRapFiLblNumerCaption", "Na ile dni przeprowadzić analizę:"));
  RodzajeSprzedazyPartii(DozwoloneDokSprzedazy);
  SetCaption(TekstFiltra("TFmRapFiCaption_00002", "Towary zagrożone przeterminowaniem"));
}

// Kind 32 shows the purchase and sales choosers with exact allowed lists and a four-way view
// choice in Param1.
void TFmRapFiltrObrMag::UkladRodzaju32() {
  Pokaz({PanParam1, PanKontrahent, PanMagazyn, PanDokZakupu, PanDokSprzed});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, Info, PanWybor, PanTowar, PanAsortyment,
         PanArtykul, PanKategorie, PanMain, PanDaty, PanParam4, PanParam3, PanDostawca, PanKasy, PanDokument,
         PanUzytkownik, PanDokWewn, PanSkladniki, PanStany, PanOpuscZerPoz, PanCenyZak, PanCenaObrMag, PanCenaIlWart,
         PanMarzaNetBrt, PanWyliczWartPocz, PanKestrovan, PanKodNaWydruku, PanWylWart, PanParam2, PanRemZamyka,
         PanNumer, PanPoziom, PanTowaryDostawcow});
  LblParam1->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00006", "Pokaż dane wg:"));
  Pozycje(CbParam1, {TekstFiltra("TFmRapFiCbParam1ItemsAdd_00008", "dokumentów"),
                     TekstFiltra("TFmRapFiCbParam1ItemsAdd_00009", "towarów"),
                     TekstFiltra("TFmRapFiCbParam1ItemsAdd_00010", "towarów i dat"),
                     TekstFiltra("TFmRapFiCbParam1ItemsAdd_00011", "towarów - drzewko")},
          0);
  // PustyWyborDok is handed to the document chooser dialog; this kind and kind 60 set it to true.
  PustyWyborDok = true;
  DozwoloneDokZakupu.reset();
  // Purchase kinds 0, 19 and 4 and sales kind 30 are then the only kinds offered, whatever the
  // set-up allowed.
  DozwoloneDokZakupu.set(0).set(19).set(4);
  DozwoloneDokSprzedazy.reset();
  DozwoloneDokSprzedazy.set(30);
  SetCaption(TekstFiltra("TFmRapFiCaption_00004", "Dostawy w drodze"));
}

void TFmRapFiltrObrMag::UkladRodzaju33() {
  Pokaz({PanKontrahent, PanDaty, PanOpuscZerPoz});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, PanWybor, PanAsortyment, Info, PanTowar,
         PanArtykul, PanKategorie, PanMain, PanDostawca, PanKasy, PanDokument, PanUzytkownik, PanMagazyn, PanDokZakupu,
         PanDokSprzed, PanDokWewn, PanStany, PanCenyZak, PanCenaObrMag, PanCenaIlWart, PanMarzaNetBrt,
         PanWyliczWartPocz, PanKestrovan, PanKodNaWydruku, PanWylWart, PanParam1, PanParam2, PanParam3, PanParam4,
         PanRemZamyka, PanPoziom, PanTowaryDostawcow});
  SetCaption(TekstFiltra("TFmRapFiCaption_00003", "Obroty według stałych klientów"));
}

// Kind 34 shows contractors, margin, goods grouping, assortment and warehouses, and hides the
// three document-kind choosers.
void TFmRapFiltrObrMag::UkladRodzaju34() {
  Pokaz({PanKontrahent, PanMarzaNetBrt, PanWybor, PanAsortyment, PanMagazyn});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanTowaryDostawcow, PanCzas, PanDaty2, Info, PanTowar, PanArtykul,
         PanKategorie, PanMain, PanDostawca, PanKasy, PanDokument, PanUzytkownik, PanStany, PanOpuscZerPoz, PanCenyZak,
         PanCenaObrMag, PanCenaIlWart, PanWyliczWartPocz, PanKestrovan, PanKodNaWydruku, PanWylWart, PanParam1,
         PanParam2, PanParam3, PanParam4, PanRemZamyka, PanPoziom, PanDokZakupu, PanDokSprzed, PanDokWewn});
  LblDostawca->SetCaption(TekstFiltra("TFmRapFiLblDostaCaption_00002", "Dostawca:"));
  // LblSposobDat is renamed for the sales period, as kind 31 renames it for rotation.
  LblSposobDat->SetCaption(TekstFiltra("TFmRapFiLblSposoCaption_00001", "Sprzedaż za: "));
  SetCaption(TekstFiltra("TFmRapFiCaption_00005", "Raport sprzedaży, stanu, ilości zamówionej"));
}

// Kind 35 shows cash registers, goods grouping and the free-text Param2.
void TFmRapFiltrObrMag::UkladRodzaju35() {
  Pokaz({PanKasy, PanParam2, PanWybor, PanAsortyment, PanMagazyn});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, Info, PanTowar, PanArtykul, PanKategorie,
         PanMain, PanKontrahent, PanDostawca, PanDokument, PanUzytkownik, PanDokZakupu, PanDokSprzed, PanDokWewn,
         PanStany, PanOpuscZerPoz, PanCenyZak, PanCenaObrMag, PanCenaIlWart, PanMarzaNetBrt, PanWyliczWartPocz,
         PanKestrovan, PanKodNaWydruku, PanWylWart, PanParam1, PanParam3, PanParam4, PanRemZamyka, PanPoziom,
         PanTowaryDostawcow});
  LblParam2->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00007", "Stawki (np: 900, 1700)"));
  // EdParam2 is prefilled with the text "900, 1700", which ZapiszParametry saves unchanged as
  // "Param2" unless the user edits it.
  EdParam2->SetText("900, 1700");
  SetCaption(TekstFiltra("TFmRapFiCaption_00006", "Raport Krefeld"));
}

// Kind 36 compares orders with deliveries; its description is filled through UstawInfo and Info is
// shown.
void TFmRapFiltrObrMag::UkladRodzaju36() {
  Pokaz({Info, PanKontrahent, PanOpuscZerPoz, PanKodNaWydruku, PanParam3, PanRemZamyka, PanWybor, PanAsortyment,
         PanMagazyn});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanTowaryDostawcow, PanCzas, PanDaty2, PanTowar, PanArtykul,
         PanKategorie, PanMain, PanDostawca, PanKasy, PanDokument, PanUzytkownik, PanStany, PanCenyZak, PanCenaObrMag,
         PanCenaIlWart, PanMarzaNetBrt, PanWyliczWartPocz, PanKestrovan, PanWylWart, PanParam1, PanParam2, PanParam4,
         PanPoziom, PanDokZakupu, PanDokSprzed, PanDokWewn});
  LblDostawca->SetCaption(TekstFiltra("TFmRapFiLblDostaCaption_00003", "Dostawca:"));
  LKodNaWydruku->SetCaption(TekstFiltra("TFmRapFiLKodNaWyCaption_00003", "Zbijać towary"));
  TakNie(CbKodNaWydruku, 0);
  LblParam3->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00012", "Prezentować \"brak zamówień\":"));
  // CbParam3 is narrowed by S(40) from the left; kind 45 makes the same move for the same caption.
  PrzesunLewa(CbParam3, S(40));
  TakNie(CbParam3, 0);
  LRemZamyka->SetCaption(TekstFiltra("TFmRapFiLRemZamyCaption_00002", "Prezentować tylko różnice:"));
  TakNie(CbRemZamyka, 0);
  SetCaption(TekstFiltra("TFmRapFiCaption_00007", "Ocena realizacji dostaw"));
  static const TTekstRodzaju kInfo[] = {
      {"TFmRapFiInfoORap_00023", "Raport w podziale na wybranych \"dostawców\" prezentuje dokumenty zamówień i dostaw, "
                                 "porównując ilościowo zamówione i przyjęte poszczególne towary.\r\n"},
      {"TFmRapFiInfoORap_00024", "Raport w ustalonym parametrami zakresie dat, gdzie:\r\n"},
      {"TFmRapFiInfoORap_00025", "- data początkowa - \"Data\" z dok. zamówień\r\n"},
      {"TFmRapFiInfoORap_00026", "- data końcowa - \"Data dostawy\" z dok. zamówienia\r\n"},
      {"TFmRapFiInfoORap_00027", "znajduje i wyświetla w wynikach pozycje towarowe z dokumentów zamówień i powiązanych z "
                                 "nimi dostaw\r\n"},
      {"TFmRapFiInfoORap_00028", "wg wypełnionego pola \"Zrealizowano dostawą\" w dok. zamówienia (powiązane dostawy "
                                 "mogą być spoza analizowanego zakresu dat).\r\n"},
      {"TFmRapFiInfoORap_00029", "Wykazywane są zamówienia, których okres \"Data-Data dostawy\" mieści się w ustalonym "
                                 "zakresie dat.\r\n"},
      {"TFmRapFiInfoORap_00030", "Dodatkowo w analizowanym okresie raport wyszukuje i pokazuje w wynikach dostawy, "
                                 "które:\r\n"},
      {"TFmRapFiInfoORap_00031", "- nie są powiązane z żadnym zamówieniem\r\n"},
      {"TFmRapFiInfoORap_00032", "- są powiązane z zamówieniami spoza analizowanego okresu.\r\n"},
      {"TFmRapFiInfoORap_00033", "Takie dostawy są umieszczone w wynikach w sekcji \"Brak zamówień\".\r\n"},
  };
  UstawInfo(kInfo);
}

// Kind 37 shows dates and cash registers, resets the register list, and offers four options, one
// with its yes first.
void TFmRapFiltrObrMag::UkladRodzaju37() {
  Pokaz({PanDaty, PanKasy});
  // ListaKas's options are cleared before its context and filters are set, in the same order as
  // kind 59.
  ListaKas->OpcjeListy.reset();
  ListaKas->UstawKontekstIFiltry(3, nullptr);
  Pokaz({PanCenyZak, PanParam1, PanParam3, PanRemZamyka});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanTowaryDostawcow, PanCzas, PanDaty2, Info, PanTowar, PanArtykul,
         PanKategorie, PanMain, PanKontrahent, PanDostawca, PanDokument, PanUzytkownik, PanStany, PanOpuscZerPoz,
         PanCenaObrMag, PanCenaIlWart, PanMarzaNetBrt, PanWyliczWartPocz, PanKestrovan, PanKodNaWydruku, PanWylWart,
         PanParam2, PanParam4, PanPoziom, PanWybor, PanAsortyment, PanMagazyn, PanDokZakupu, PanDokSprzed, PanDokWewn});
  LblCenyZak->SetCaption(TekstFiltra("TFmRapFiLblCenyZCaption_00003", "Uwzględniaj obrót opakowań:"));
  // Fixed pixels.
  PrzesunLewa(CbCenyZak, 15);
  TakNie(CbCenyZak);
  LblParam1->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00023", "Wartości po rabacie:"));
  // Here yes comes first, so index 0 means yes, the reverse of TakNie boxes; nothing is
  // preselected.
  Pozycje(CbParam1, {TekstTak(), TekstNie()});
  LblParam3->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00024", "Rozbicie wg:"));
  Pozycje(CbParam3, {TekstFiltra("TFmRapFiCbParam3ItemsAdd_00014", "Dni i stawek VAT(ceny sp.)"),
                     TekstFiltra("TFmRapFiCbParam3ItemsAdd_00010", "Dni ceny zak."),
                     TekstFiltra("TFmRapFiCbParam3ItemsAdd_00015", "Dok. utargu(ceny sp.)"),
                     TekstFiltra("TFmRapFiCbParam3ItemsAdd_00016", "Dok. utargu(ceny zak.)"),
                     "Dok. utargu(ceny sp.) formy płat."});
  CbParam3->SetShowLongItemsAsHints(true);
  LRemZamyka->SetCaption(TekstFiltra("TFmRapFiLRemZamyCaption_00004", "Pomijaj zerowe różnice:"));
  TakNie(CbRemZamyka);
  SetCaption(TekstFiltra("TFmRapFiCaption_00011", "Porówn. parag. fisk. z rap. dobowymi(Tesmaro)"));
}

// Fills the component list of a check-list choice: caption, prefix of the stored roles, the two
// roles "Pomiń" and "Uwzględnij", and the components numbered from 0 with their codes and names.
void TFmRapFiltrObrMag::UstawSkladniki(const AnsiString& tytul, const char* prefiks, const AnsiString& pomin,
                                       const AnsiString& uwzglednij, std::span<const char* const> kody,
                                       const std::function<AnsiString(int)>& nazwa) {
  // Clearing first drops the components of any earlier set-up; the caption and the stored-name
  // prefix are set before any entry is added.
  Skladniki.Czysc();
  Skladniki.RodzajWyboru = 1;
  Skladniki.setCaption(tytul);
  Skladniki.setPrefixNazwy(prefiks);
  // The roles are fixed: 0 is the omit entry and 1 the include entry; setNullWart gets 0, the
  // number of the omit entry.
  Skladniki.DodajPozycje(0, pomin, AnsiString());
  Skladniki.DodajPozycje(1, uwzglednij, AnsiString());
  Skladniki.setNullWart(0);
  // Component i gets code kody[i] and the name nazwa(i); e.g. kind 38 adds 0 "GOT", 1 "KAR" and 2
  // "PRZ", each named by NazwaSkladnika of its number.
  for (size_t i = 0; i < kody.size(); ++i)
    Skladniki.DodajSkladnik(static_cast<int>(i), 1, 1, kody[i], nazwa(static_cast<int>(i)));
}

// Kind 38 shows cash registers, users, warehouses and the payment-form check-list.
void TFmRapFiltrObrMag::UkladRodzaju38() {
  Pokaz({PanKasy, PanUzytkownik, PanMagazyn, PanSkladniki});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, Info, PanTowar, PanArtykul, PanKategorie,
         PanMain, PanKontrahent, PanDostawca, PanDokument, PanDokZakupu, PanDokSprzed, PanDokWewn, PanStany,
         PanOpuscZerPoz, PanCenyZak, PanCenaObrMag, PanCenaIlWart, PanMarzaNetBrt, PanWyliczWartPocz, PanKestrovan,
         PanKodNaWydruku, PanWylWart, PanParam1, PanParam2, PanParam3, PanParam4, PanWybor, PanAsortyment,
         PanRemZamyka, PanPoziom, PanTowaryDostawcow});
  static const char* const kKody[] = {"GOT", "KAR", "PRZ"};
  // The stored names of the roles start with "SkladnikSpFPlatSt_"; ZapiszParametry saves the
  // components as "Skladniki" while PanSkladniki is visible.
  UstawSkladniki(TekstFiltra("TFmRapFiSkladniksetCapti_00002", "Formy płatności:"), "SkladnikSpFPlatSt_",
                 TekstFiltra("TFmRapFiSkladnikDodajPoz_00004", "Pomiń"),
                 TekstFiltra("TFmRapFiSkladnikDodajPoz_00005", "Uwzględnij"), kKody, &NazwaSkladnika);
  SetCaption(TekstFiltra("TFmRapFiCaption_00025", "Raport BUTIK"));
}

// Kind 39 shows Param1, Param3, warehouses and the check-list of plan statuses.
void TFmRapFiltrObrMag::UkladRodzaju39() {
  Pokaz({PanParam1, PanParam3});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanTowaryDostawcow, PanCzas, PanDaty2, Info, PanTowar, PanArtykul,
         PanKategorie, PanMain, PanKontrahent, PanDostawca, PanKasy, PanDokument, PanUzytkownik, PanDokZakupu,
         PanDokSprzed, PanDokWewn, PanStany, PanOpuscZerPoz, PanCenyZak, PanCenaObrMag, PanCenaIlWart, PanMarzaNetBrt,
         PanWyliczWartPocz, PanKestrovan, PanKodNaWydruku, PanWylWart, PanParam2, PanParam4, PanWybor, PanAsortyment,
         PanRemZamyka, PanPoziom});
  LblParam1->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00014", "Wydruk w formie Towar - Odbiorca:"));
  // These two shifts use plain pixel counts, 50 and 105, where most kinds pass S(...) amounts.
  PrzesunLewa(CbParam1, 50);
  TakNie(CbParam1);
  LblParam3->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00015", "Filtrowanie wg wykazu dok. Planu produkcji:"));
  PrzesunLewa(CbParam3, 105);
  TakNie(CbParam3);
  Pokaz({PanMagazyn, PanSkladniki});
  // Seven status codes, numbered 0 to 6 in this order and named by NazwaStatusuPlanuProdukcji.
  static const char* const kKody[] = {"NOW", "PRO", "POP", "TOW", "ZAK", "PRS", "ODR"};
  UstawSkladniki(TekstFiltra("TFmRapFiSkladniksetCapti_00003", "Status:"), "SkladnikRapSPP_",
                 TekstFiltra("TFmRapFiSkladnikDodajPoz_00006", "Pomiń"),
                 TekstFiltra("TFmRapFiSkladnikDodajPoz_00007", "Uwzględnij"), kKody, &NazwaStatusuPlanuProdukcji);
  // PanParam3 is moved to start right under PanTop: its top becomes PanTop's top plus PanTop's
  // height.
  PanParam3->SetTop(PanTop->GetTop() + PanTop->GetHeight());
  SetCaption(TekstFiltra("TFmRapFiCaption_00012", "Składniki planów produkcji"));
}

// Turnover of regular customers by documents (40) and broken down into positions (41).
void TFmRapFiltrObrMag::UkladObrotowKlientow(bool pozycje) {
  // Shared by kinds 40 and 41: contractors and dates are shown, the rest of the list hidden.
  Pokaz({PanKontrahent, PanDaty});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanDaty2, PanWybor, PanAsortyment, Info, PanTowar, PanArtykul,
         PanKategorie, PanMain, PanDostawca, PanDokument, PanUzytkownik, PanDokZakupu, PanDokSprzed, PanDokWewn,
         PanStany, PanCenyZak, PanCenaObrMag, PanCenaIlWart, PanMarzaNetBrt, PanWyliczWartPocz, PanKestrovan,
         PanKodNaWydruku, PanWylWart, PanParam1, PanParam2, PanParam3, PanParam4, PanRemZamyka, PanPoziom,
         PanTowaryDostawcow});
  // Time, cash registers and warehouses appear only for the positions variant (41), and the
  // zero-positions option only for the documents variant (40).
  PanCzas->SetVisible(pozycje);
  PanKasy->SetVisible(pozycje);
  PanMagazyn->SetVisible(pozycje);
  PanOpuscZerPoz->SetVisible(!pozycje);
  SetCaption(pozycje ? TekstFiltra("TFmRapFiCaption_00013", "Obroty w rozbiciu na pozycje")
                     : TekstFiltra("TFmRapFiCaption_00014", "Obroty według stałych klientów po dokumentach"));
}

void TFmRapFiltrObrMag::UkladRodzaju40() { UkladObrotowKlientow(false); }

void TFmRapFiltrObrMag::UkladRodzaju41() { UkladObrotowKlientow(true); }

// Kind 42 shows cash registers, two options and Info; PanDokSprzed, in neither list, keeps its
// earlier state.
void TFmRapFiltrObrMag::UkladRodzaju42() {
  Pokaz({PanKasy, PanParam1, PanParam3, Info});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2});
  // Only sales kinds 4, 5 and 6 stay allowed, whatever the set-up allowed.
  DozwoloneDokSprzedazy.reset();
  DozwoloneDokSprzedazy.set(4).set(5).set(6);
  Ukryj({PanTowar, PanUzytkownik, PanDokument, PanWybor, PanDokZakupu, PanCenaObrMag, PanWyliczWartPocz, PanKestrovan,
         PanCenaIlWart, PanMarzaNetBrt, PanKodNaWydruku, PanWylWart, PanStany, PanParam2, PanParam4, PanRemZamyka,
         PanDostawca, PanArtykul, PanMain, PanCenyZak, PanOpuscZerPoz, PanKontrahent, PanTowaryDostawcow});
  LblParam1->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00008", "Uwzględniać usługi/kaucje DRS:"));
  TakNie(CbParam1, 1);
  PrzesunLewa(CbParam1, S(50));
  LblParam3->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00009", "Pomiń usunięte towary:"));
  TakNie(CbParam3, 1);
  SetCaption(TekstFiltra("TFmRapFiCaption_00008", "Sprzedaż towarów wg kategorii i stawek VAT"));
  // UstawInfo then replaces any earlier description with these pieces joined.
  static const TTekstRodzaju kInfo[] = {
      {"TFmRapFiInfoORap_00012", "Raport sprzedaż towarów wg kategorii i stawek VAT.\r\n"},
      {"TFmRapFiInfoORap_00013", "Raport wylicza sprzedaż kategorii towarów podzieloną na stawki VAT\r\n"},
      {"TFmRapFiInfoORap_00014", "w taki sposób jak dzieje się to na urządzeniach fiskalnych.\r\n"},
      {"TFmRapFiInfoORap_00015", "Wartość sprzedaży netto oraz podatku wyliczana jest na podstawie\r\n"},
      {"TFmRapFiInfoORap_00016", "stawki VAT od kwoty brutto."},
  };
  UstawInfo(kInfo);
}

// Kind 43 asks for one day and two options, with its description shown through Info.
void TFmRapFiltrObrMag::UkladRodzaju43() {
  Pokaz({PanParam1, PanParam3, Info});
  // LblDoDaty and DTPDataKon are hidden, so only the start date, captioned "Na dzień" below, is
  // asked for.
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas, PanDaty2, PanTowar, PanTowaryDostawcow, PanUzytkownik,
         PanDokument, PanKasy, PanWybor, PanDokSprzed, PanDokZakupu, PanDokWewn, PanCenaObrMag, PanWyliczWartPocz,
         PanKestrovan, PanCenaIlWart, PanMarzaNetBrt, PanKodNaWydruku, PanWylWart, PanStany, PanParam2, PanParam4,
         PanRemZamyka, PanDostawca, PanArtykul, PanMain, PanCenyZak, PanOpuscZerPoz, PanKontrahent, LblDoDaty,
         DTPDataKon});
  static const TTekstRodzaju kInfo[] = {
      {"TFmRapFiInfoORap_00017",
       "Raport wyszukuje godzinę zejścia towaru do stanu zerowego lub ujemnego we wskazanym dniu,\r\n"},
      {"TFmRapFiInfoORap_00018",
       "na podstawie ostatniego znanego czasu z dokumentów paragonów pochodzących z analizowanego dnia.\r\n"},
      {"TFmRapFiInfoORap_00019", "Raport prezentuje dane w podziale na magazyny. Raport pobiera dane o czasie braku "
                                 "stanu tylko z paragonów Varnok i Tesmaro.\r\n"},
      {"TFmRapFiInfoORap_00020", "Parametr \"Pomijać zerowe pozycje\": Pomija towary, dla których nie znaleziono "
                                 "dokumentów ściągających\r\n"},
      {"TFmRapFiInfoORap_00021", "stan do stanu zerowego/ujemnego lub nie wystąpiły paragony, których zapis miał "
                                 "miejsce gdy stan towaru był dodatni."},
  };
  UstawInfo(kInfo);
  LblOdDaty->SetCaption(TekstFiltra("TFmRapFiLblOdDatCaption", "Na dzień:"));
  LblParam1->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00010", "Pomijać dokumenty receptur:"));
  // Fixed pixels.
  PrzesunLewa(CbParam1, 15);
  TakNie(CbParam1, 0);
  LblParam3->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00011", "Pomijać zerowe pozycje:"));
  TakNie(CbParam3, 0);
  SetCaption(TekstFiltra("TFmRapFiCaption_00009", "Raport braku stanu towaru na magazynie"));
}

// Kind 44 shows cash registers, goods grouping, assortment and warehouses; PanParam1 is hidden
// with the others and its box is still set to index 0.
void TFmRapFiltrObrMag::UkladRodzaju44() {
  Pokaz({PanKasy, PanWybor, PanAsortyment, PanMagazyn});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanTowaryDostawcow, PanCzas, PanDaty2, Info, PanTowar, PanArtykul,
         PanKategorie, PanMain, PanKontrahent, PanDostawca, PanDokument, PanUzytkownik, PanStany, PanOpuscZerPoz,
         PanCenyZak, PanCenaObrMag, PanCenaIlWart, PanMarzaNetBrt, PanWyliczWartPocz, PanKestrovan, PanKodNaWydruku,
         PanWylWart, PanParam1});
  CbParam1->SetItemIndex(0);
  Ukryj({PanParam2, PanParam3, PanParam4, PanRemZamyka, PanPoziom, PanDokZakupu, PanDokSprzed, PanDokWewn});
  SetCaption(TekstFiltra("TFmRapFiCaption_00016", "Raport użyć promocji"));
}

// Kind 45 shows Param5 without any condition, unlike kinds 1 and 19, next to contractors, options
// and the order-status check-list.
void TFmRapFiltrObrMag::UkladRodzaju45() {
  Pokaz({PanKontrahent, PanOpuscZerPoz, PanParam1, PanParam3, PanRemZamyka, PanParam5, PanWybor, PanAsortyment,
         PanMagazyn});
  Ukryj({PanWyborTowarowGrupowanie, PanTypyTowarow, PanTowaryDostawcow, PanCzas, PanDaty2, Info, PanTowar, PanArtykul,
         PanKategorie, PanMain, PanDostawca, PanKasy, PanDokument, PanUzytkownik, PanStany, PanCenyZak, PanCenaObrMag,
         PanCenaIlWart, PanMarzaNetBrt, PanWyliczWartPocz, PanKestrovan, PanKodNaWydruku, PanWylWart, PanParam2,
         PanParam4, PanPoziom, PanDokZakupu, PanDokSprzed, PanDokWewn});
  LblDostawca->SetCaption(TekstFiltra("TFmRapFiLblDostaCaption_00004", "Odbiorca:"));
  LblParam1->SetCaption("Zamówienia odbiorcy wg:");
  // Literal items: 0 by order date, 1 by the realisation date taken from the order.
  Pozycje(CbParam1, {"daty zamówienia", "daty realizacji z zamówienia"});
  LblParam3->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00013", "Prezentować \"brak zamówień\":"));
  PrzesunLewa(CbParam3, S(40));
  TakNie(CbParam3, 0);
  LRemZamyka->SetCaption(TekstFiltra("TFmRapFiLRemZamyCaption_00005", "Prezentować tylko różnice:"));
  PrzesunLewa(CbRemZamyka, S(40));
  // Six difference choices, some literal: 0 no, 1 quantities, 2 shortages, 3 surpluses, 4 price, 5
  // everything.
  Pozycje(CbRemZamyka, {TekstFiltra("TFmRapFiCbRemZamItemsAdd", "nie"),
                        TekstFiltra("TFmRapFiCbRemZamItemsAdd_00001", "tak, tylko ilości"), "tak, tylko ilości braki",
                        "tak, tylko ilości nadwyżki", TekstFiltra("TFmRapFiCbRemZamItemsAdd_00002", "tak, tylko cena"),
                        TekstFiltra("TFmRapFiCbRemZamItemsAdd_00003", "tak, wszystko")});
  LblParam5->SetCaption("Prezentować zamówienia dla dok. realizujących:");
  // CbParam5 moves right by S(90) and its width is set so its right edge meets CbRemZamyka's right
  // edge, which was shifted above; e.g. CbRemZamyka at left 200 with width 100 and CbParam5 at
  // left 180 give width 120.
  CbParam5->SetLeft(CbParam5->GetLeft() + S(90));
  CbParam5->SetWidth(CbRemZamyka->GetLeft() + CbRemZamyka->GetWidth() - CbParam5->GetLeft());
  Pozycje(CbParam5, {"nie", "tak"});
  PanSkladniki->SetVisible(true);
  // Ten order-status codes numbered 0 to 9; caption, prefix and role names are literals here,
  // unlike kinds 38 and 39.
  static const char* const kKody[] = {"OCZ", "ODR", "POT", "WRE", "ZCZ", "ZRE", "PRZ", "ZPE", "NIE", "OPR"};
  UstawSkladniki("Status zamówienia:", "SkladnikORZOStatusZam_", "Pomiń", "Uwzględnij", kKody, &NazwaStatusuZamOdb);
  SetCaption(TekstFiltra("TFmRapFiCaption_00015", "Ocena realizacji zamówień odbiorców"));
}

// Hides the controls the last kinds share as their hide list, except those the kind shows.
void TFmRapFiltrObrMag::UkryjWspolne(std::initializer_list<TControl*> poza) {
  // The list leaves out PanDaty, PanNumer, PanSkladniki, PanOkresyDat, PanParam5 and PanTekstDok,
  // so kinds using it show or hide those themselves, as kinds 49, 52, 53, 54 and 55 do with
  // PanDaty.
  TControl* const wspolne[] = {
      PanWyborTowarowGrupowanie, PanTypyTowarow, PanCzas,        PanDaty2,       Info,           PanTowar,
      PanArtykul,                PanKategorie,   PanMain,        PanKontrahent,  PanDostawca,    PanKasy,
      PanDokument,               PanUzytkownik,  PanDokZakupu,   PanDokSprzed,   PanDokWewn,     PanStany,
      PanOpuscZerPoz,            PanCenyZak,     PanCenaObrMag,  PanCenaIlWart,  PanMarzaNetBrt, PanWyliczWartPocz,
      PanKestrovan,              PanKodNaWydruku, PanWylWart,    PanParam1,      PanParam2,      PanParam3,
      PanParam4,                 PanWybor,       PanAsortyment,  PanRemZamyka,   PanPoziom,      PanMagazyn,
      PanTowaryDostawcow};
  // Each shared control is hidden unless std::find finds it in poza; an empty poza hides all 37.
  for (TControl* c : wspolne)
    if (std::find(poza.begin(), poza.end(), c) == poza.end()) c->SetVisible(false);
}

// Shows the kind's panels and hides the rest of the shared hide list.
void TFmRapFiltrObrMag::TylkoPanele(std::initializer_list<TControl*> panele) {
  // The order of the two steps does not matter, since the hide step skips every control listed
  // here; e.g. TylkoPanele({PanKasy, PanParam1}) leaves both visible and hides the other 35 shared
  // controls.
  Pokaz(panele);
  UkryjWspolne(panele);
}

void TFmRapFiltrObrMag::UkladRodzaju46() {
  // Every shared panel is hidden; the date panel, not in that list, keeps its earlier state.
  UkryjWspolne({});
  SetCaption(TekstFiltra("TFmRapFiCaption_00017", "Zakres dat dla raportu z karty towaru"));
}

// Kind 47 uses the date-period list (PanOkresyDat), whose periods ZapiszParametry writes as
// DataOkres0, DataOkres1 and so on while the panel is visible.
void TFmRapFiltrObrMag::UkladRodzaju47() {
  Pokaz({PanWyborTowarowGrupowanie, PanMagazyn, PanOkresyDat, PanParam1, PanMain});
  Ukryj({PanTypyTowarow, PanCzas, PanDaty2, PanTowar, PanUzytkownik, PanDokument, PanKasy, PanDokSprzed, PanDokWewn,
         PanCenaObrMag, PanWyliczWartPocz, PanWylWart, SBWylWartInfo, PanKestrovan, PanCenaIlWart, PanKodNaWydruku,
         PanStany, PanCenyZak, PanMarzaNetBrt, PanParam2, PanParam3, PanParam4, PanRemZamyka, PanDostawca,
         PanTowaryDostawcow, PanKontrahent, PanOpuscZerPoz});
  PanArtykul->SetVisible(UzywajArtykulow);
  // The date-way row and the end date are hidden, the start date's label and picker move up into
  // the date-way row, and PanDaty shrinks to a fixed 24 pixels, leaving one row.
  Ukryj({LblSposobDat, CbDaty, LblDoDaty, DTPDataKon});
  LblOdDaty->SetTop(LblSposobDat->GetTop());
  DTPDataPocz->SetTop(CbDaty->GetTop());
  PanDaty->SetHeight(24);
  LblOdDaty->SetCaption(TekstFiltra("TFmRapFiLblOdDatCaption_00001", "Stan na dzień:"));
  LblParam1->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00018", "Wyliczanie wartości wg:"));
  Pozycje(CbParam1, {TekstFiltra("TFmRapFiCbParam1ItemsAdd_00005", "zakup wg partii - netto"),
                     TekstFiltra("TFmRapFiCbParam1ItemsAdd_00006", "zakup wg partii - brutto"),
                     TekstFiltra("TFmRapFiCbParam1ItemsAdd_00012", "ceny detaliczne - netto"),
                     TekstFiltra("TFmRapFiCbParam1ItemsAdd_00013", "ceny detaliczne - brutto")},
          0);
  SetCaption(TekstFiltra("TFmRapFiCaption_00019", "Wiekowanie towarów"));
}

// Kind 48 shows cash registers, warehouses and one yes/no option starting at no.
void TFmRapFiltrObrMag::UkladRodzaju48() {
  TylkoPanele({PanKasy, PanParam1, PanMagazyn});
  LblParam1->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00019", "Dane z dokumentu:"));
  TakNie(CbParam1, 0);
  SetCaption(TekstFiltra("TFmRapFiCaption_00020", "Raport użyć promocji - reguły"));
}

// Kind 49 hides PanTop and the date panel and lines up its two text fields with the number field.
void TFmRapFiltrObrMag::UkladRodzaju49() {
  TylkoPanele({PanParam1, PanParam2});
  // PanNumer is outside the shared list, so it is shown on its own, and PanDaty is hidden the same
  // way.
  Pokaz({PanNumer});
  PanDaty->SetVisible(false);
  LblParam1->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00016", "Analiza kontraktów:"));
  Pozycje(CbParam1, {TekstFiltra("TFmRapFiCbParam1ItemsAdd", "tylko gdy towar powiązany z dostawcą"),
                     TekstFiltra("TFmRapFiCbParam1ItemsAdd_00001", "zawsze")});
  // CbParam1 widens by S(23) on each side: the left moves by S(23) and the width grows by S(46).
  CbParam1->SetLeft(CbParam1->GetLeft() - S(23));
  CbParam1->SetWidth(CbParam1->GetWidth() + S(46));
  LblParam2->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00017", "Czas realizacji zamówienia (dni):"));
  // EdParam2 takes MEdNumer's left and width, so the two fields line up.
  EdParam2->SetLeft(MEdNumer->GetLeft());
  EdParam2->SetWidth(MEdNumer->GetWidth());
  LblNumer->SetCaption(TekstFiltra("TFmRapFiLblNumerCaption_00004", "Analizuj dostawy z ostatnich dni:"));
  MEdNumer->SetAlignment(taLeftJustify);
  SetCaption(TekstFiltra("TFmRapFiCaption_00018", "Generator zamówień do wielu dostawców z inwentaryzatora"));
  PanTop->SetVisible(false);
}

// Kind 50 shows a grouping choice and two free-text cost fields, Param2 and Param4, both saved as
// typed.
void TFmRapFiltrObrMag::UkladRodzaju50() {
  TylkoPanele({PanParam1, PanParam2, PanParam4});
  LblParam1->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00020", "Grupowanie:"));
  Pozycje(CbParam1, {TekstFiltra("TFmRapFiCbParam1ItemsAdd_00014", "wg towarów"),
                     TekstFiltra("TFmRapFiCbParam1ItemsAdd_00015", "wg dokumentów")},
          0);
  LblParam2->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00021", "koszty kampanii informacyjnej z OPP:"));
  PrzesunLewa(EdParam2, S(100));
  LblParam4->SetCaption(TekstFiltra("TFmRapFiLblParamCaption_00022", "koszty transportu i dystrybucji do OPP:"));
  // EdParam4 gets a hint with the longer text, and ShowHint is turned on next so the hint appears.
  EdParam4->SetHint(
      TekstFiltra("TFmRapFiEdParam4Hint", "koszty transportu i dystrybucji przekazania żywności do OPP:"));
  EdParam4->SetShowHint(true);
  PrzesunLewa(EdParam4, S(100));
  SetCaption(TekstFiltra("TFmRapFiCaption_00021", "Raport marnowanie żywności"));
}

void TFmRapFiltrObrMag::UkladRodzaju51() {
  // Kind 51 shows producers and documents only.
  TylkoPanele({PanMain, PanDokument});
  // Only the producers' line of the panel stays.
  PanMain->SetHeight(CbPominUsTow->GetTop());
  // The deleted-goods row is hidden as well; ZapiszParametry still writes PominUsunieteTow, as it
  // does for every kind.
  Ukryj({PanDaty, LblPominUsTow, CbPominUsTow});
  SetCaption(TekstFiltra("TFmRapFiCaption_00022", "Minimum zakupowe - lista towarów"));
}

// Kind 52 shows contractors and documents and hides the date panel, which the shared list leaves
// alone.
void TFmRapFiltrObrMag::UkladRodzaju52() {
  TylkoPanele({PanKontrahent, PanDokument});
  PanDaty->SetVisible(false);
  SetCaption(TekstFiltra("TFmRapFiCaption_00023", "Obroty na towarach wybranych producentów"));
}

void TFmRapFiltrObrMag::UkladRodzaju53() {
  // PanDaty is outside the shared list, so kinds 53 and 54 show it explicitly.
  UkryjWspolne({});
  PanDaty->SetVisible(true);
  SetCaption(TekstFiltra("TFmRapFiCaption_00024", "Lojalność okresowa"));
}

void TFmRapFiltrObrMag::UkladRodzaju54() {
  UkryjWspolne({});
  // PanNumer is likewise outside the shared list and is shown here with PanDaty.
  Pokaz({PanDaty, PanNumer});
  LblNumer->SetCaption(TekstFiltra("TFmRapFiLblNumerCaption_00005", "Sprz. przed prom. z dni:"));
  MEdNumer->SetAlignment(taLeftJustify);
  SetCaption(TekstFiltra("TFmRapFiCaption_00026", "Makro PCL"));
}

// Kind 55 shows documents only and hides the date panel; its caption is a literal.
void TFmRapFiltrObrMag::UkladRodzaju55() {
  TylkoPanele({PanDokument});
  PanDaty->SetVisible(false);
  SetCaption("Wydruk wydań (recepturowy)");
}

void TFmRapFiltrObrMag::UkladRodzaju56() {
  // No caption is set for kind 56, so the window keeps the caption it already had.
  TylkoPanele({PanKasy, PanParam1});
  PanDaty->SetVisible(false);
  LblParam1->SetCaption("Rozbicie po kasach:");
  TakNie(CbParam1, 1);
}

// Food cost (57) and the analysis of gastronomic bills (58).
void TFmRapFiltrObrMag::UkladGastronomii(bool rachunki) {
  // Both variants allow sales kinds 0, 1, 4, 5, 9, 11 and 25 and clear every purchase kind, so the
  // purchase chooser offers no rows.
  DozwoloneDokSprzedazy.reset();
  for (int b : {0, 1, 4, 5, 9, 11, 25}) DozwoloneDokSprzedazy.set(static_cast<size_t>(b));
  DozwoloneDokZakupu.reset();
  if (rachunki) {
    TylkoPanele({PanKasy, PanUzytkownik, PanDokSprzed, PanMagazyn});
    // Only the bills variant sets the user list's numeric and logical filters, right after the
    // user panel is shown.
    ListaUzytkownikow->FiltrLiczbowy = 3;
    ListaUzytkownikow->FiltrLogiczny = false;
    SetCaption("Raport Analiza rachunków gastronomicznych");
  } else {
    TylkoPanele({PanKasy, PanDokSprzed, PanWybor, PanAsortyment, PanMagazyn});
    SetCaption("Raport Foodcost");
  }
}

void TFmRapFiltrObrMag::UkladRodzaju57() { UkladGastronomii(false); }

void TFmRapFiltrObrMag::UkladRodzaju58() { UkladGastronomii(true); }

void TFmRapFiltrObrMag::UkladRodzaju59() {
  TylkoPanele({PanDaty, PanKasy, PanParam1});
  // The cash-register list gets the same reset and context as in kind 37.
  ListaKas->OpcjeListy.reset();
  ListaKas->UstawKontekstIFiltry(3, nullptr);
  LblParam1->SetCaption("Pomijaj zerowe różnice:");
  TakNie(CbParam1);
  SetCaption("Porówn. rap. dobowych ze zmianami kasjera");
}

void TFmRapFiltrObrMag::UkladRodzaju60() {
  // Both visibilities are read before TylkoPanele, which hides them, so they can be put back
  // afterwards.
  const bool info = Info->GetVisible();
  const bool towaryDostawcow = PanTowaryDostawcow->GetVisible();
  TylkoPanele({PanWybor, PanAsortyment, PanMagazyn, PanDokZakupu, PanDokSprzed, PanDokWewn});
  // The goods of suppliers stay as they were; the "?" button is shown only with a description.
  PanTowaryDostawcow->SetVisible(towaryDostawcow);
  Info->SetVisible(info && !InfoORaporcie.IsEmpty());
  // The three chooser sets are replaced by exact lists, and PustyWyborDok is set as in kind 32.
  PustyWyborDok = true;
  DozwoloneDokSprzedazy.reset();
  for (int b : {1, 2, 3, 5, 6, 9, 16, 23, 25, 30, 31, 32, 40, 41}) DozwoloneDokSprzedazy.set(static_cast<size_t>(b));
  DozwoloneDokZakupu.reset();
  for (int b : {0, 1, 3, 6, 11, 15, 19}) DozwoloneDokZakupu.set(static_cast<size_t>(b));
  DozwoloneDokWewn.reset();
  for (int b : {0, 1, 2, 3, 4, 5, 6}) DozwoloneDokWewn.set(static_cast<size_t>(b));
  SetCaption("Obroty kaucjami DRS");
}
