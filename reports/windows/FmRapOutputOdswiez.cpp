// The output window's refresh: columns and keys, highlight lists and area, rows, default
// order, notes and lists above the table, status-bar buttons, the chart beside the table.
#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <memory>

#include "platform/brk/MConfig.h"
#include "platform/brk/MLgTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/StringList.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/Splitter.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/TextGrid.h"
#include "reports/base/FiltrWyroznienRec.h"
#include "reports/base/LinieListy.h"
#include "reports/base/OrxRapOutput.h"
#include "reports/windows/FmOrxRapFiltrTypowDok.h"
#include "reports/windows/FmRapOutput.h"

namespace {

// A distance at 96 dpi scaled as the suite scales windows.
int S(int n) { return TORXBazaDanych::SkalujOdleglosc(n); }

// Characters, not bytes, of a UTF-8 text.
int LiczbaZnakow(const AnsiString& t) {
  int n = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. For example, "żółw"
  // is 7 bytes but 4 characters.
  for (unsigned char c : t.str()) n += (c & 0xC0) != 0x80;
  return n;
}

int Prawa(const TControl* c) { return c->GetLeft() + c->GetWidth(); }

int WysokoscPaska() {
  // Gives the extent of a scroll bar in the current style, or 17 pixels when the application has
  // no style.
  return QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 17;
}

// The text and the key of a "text=key" line: a name may hold "=", a key never does.
void PodzielLinie(const AnsiString& linia, AnsiString& tekst, AnsiString& klucz) {
  PodzielLinieListy(linia, tekst, klucz);
}

// The names (parts before "=") of the lines joined as a text, one a line.
AnsiString NazwyJakoTekst(const TStringList& linie) {
  // The keys are dropped so the result can be compared with a combo box's items, which hold only
  // the texts.
  AnsiString t;
  for (int i = 0; i < linie.Count(); ++i) {
    AnsiString tekst, klucz;
    PodzielLinie(linie[i], tekst, klucz);
    t += tekst + "\r\n";
  }
  return t;
}

AnsiString TytulyJakoTekst(const TLkSkladniki& s) {
  AnsiString t;
  for (int i = 0; i < s.getIloscSkladnikow(); ++i) t += s.getTytulSkladnika(s.getSkladnikByIndeks(i)) + "\r\n";
  return t;
}

AnsiString PozycjeJakoTekst(TStrings* pozycje) {
  AnsiString t;
  for (int i = 0; i < pozycje->Count(); ++i) t += (*pozycje)[i] + "\r\n";
  return t;
}

// The buttons that the refresh hides by the report's answer and that the export right enables.
struct StanPrzycisku {
  const char* nazwa;
  bool (IOrxRapOutput::*oferuje)();
  bool zPrawem;
};
// For each row, the button is hidden when the report's method returns false. Rows with zPrawem
// true are also enabled only when the user has the export right. A row whose button is not on the
// bar is skipped.
const StanPrzycisku kStanyPrzyciskow[] = {
    {"Wykres", &IOrxRapOutput::CzyWykres, false},     {"WykresObok", &IOrxRapOutput::CzyWykres, false},
    {"Xls", &IOrxRapOutput::CzyEksportXls, true},     {"OO", &IOrxRapOutput::CzyEksportOO, true},
    {"Edi", &IOrxRapOutput::CzyEksportTabeli, false}, {"Drukuj", &IOrxRapOutput::CzyDrukowanie, false},
    {"ZapiszTXT", &IOrxRapOutput::CzyEksportTxt, true}, {"ZapiszPDF", &IOrxRapOutput::CzyEksportPdf, true},
};

// This is the right number that UstawPrzyciskiRaportu looks up in the user's rights.
constexpr int kPrawoEksportu = 239;

}  // namespace

using F = TFmRapOutput;

// Describes one combo-box row above the table. It holds the name asked of the report and member
// pointers to the row's label, its combo box and the description that CbListaChange reads later.
struct TFmRapOutput::Lista {
  const char* nazwa;
  TLabel* TFmRapOutput::*etykieta;
  TComboBox* TFmRapOutput::*lista;
  RapDescRec TFmRapOutput::*opis;
};

// Rebuilds the window from the report. With pelny true the chart is set up and the lists are
// refilled. With pelny false, used after a user change, the column layout is saved first and lists
// are refilled only when their names differ. Zajety keeps the grid text callbacks idle until the
// end, then the status bar and grids refresh.
void TFmRapOutput::ReformatujOkno(bool pelny) {
  Zajety = true;
  try {
    TLabel* uwagi[] = {LblUwaga11, Uwaga11, LblUwaga12, Uwaga12, LblUwaga13, Uwaga13,
                       LblUwaga21, Uwaga21, LblUwaga22, Uwaga22, LblUwaga23, Uwaga23};
    for (size_t i = 0; i < std::size(uwagi); ++i) {
      // The first call records each note control's designed left position; later calls restore
      // those positions first. This way the shifts made by UstawNotatki and UlozGore do not add up
      // from one refresh to the next.
      if (PozycjeUwagZapisane) uwagi[i]->SetLeft(PozycjeUwag[i]);
      else PozycjeUwag[i] = uwagi[i]->GetLeft();
    }
    PozycjeUwagZapisane = true;

    // BeginUpdate is matched by EndUpdate on both the normal path and the exception path, so the
    // header is not left in update mode.
    HLista->BeginUpdate();
    try {
      // On a partial refresh the user's current widths, order and visibility are saved before
      // createColumns replaces the sections.
      if (!pelny) ZapiszUstawieniaKolumn();
      AnsiString opcje;
      Raport->getOpcjeTekst(opcje);
      // The highlight filter is fetched again only when there is none or when the options text has
      // changed. With the same options, the user's highlight choices survive the refresh.
      if (!FiltrWyroznien || FiltrWyroznien->FKlucz != opcje) {
        FiltrWyroznien = Raport->getFiltrWyroznien(opcje);
        UstawKontrolkiWyroznien();
      }
      PobierzKluczOpcji(KluczOpcji);
      // The window key joins the report's table key with the options key, so different option sets
      // give different keys.
      KluczOkna = Raport->getTableKey() + KluczOpcji;
      KluczWykresu = Raport->getChartKey();
      Raport->createColumns(HLista);
      HLista->FitTitles();  // a user's saved widths come after
      WczytajUstawieniaKolumn(HLista);
    } catch (...) {
      HLista->EndUpdate();
      throw;
    }
    HLista->EndUpdate();

    // The highlight combo boxes are rebuilt from the new columns before UlozWyroznienia runs,
    // because that layout shows a panel only when its combo box has items.
    UstawKolumnyWyroznien();
    UlozWyroznienia();
    for (TComboBox* l : {CbKolumnaFiltr, CbKolumnaFiltrTekst})
      if (l->Items()->Count() > 0 && l->GetItemIndex() < 0) {
        l->SetItemIndex(0);
        if (FiltrWyroznien) (l == CbKolumnaFiltr ? FiltrWyroznien->FKolumna : FiltrWyroznien->FKolumnaTekst) = 0;
      }
    UstawWierszeGridow();
    // With ZachowajSortowanie set, the report keeps its current order and only the mark is redrawn
    // by the loop below.
    if (!ZachowajSortowanie) SortujDomyslnie();
    // The rebuilt columns show the mark of the order in force.
    for (int i = 0; i < HLista->GetActiveSectionCount(); ++i)
      if (HLista->GetActiveSections(i)->GetName() == KolumnaSortowania)
        OznaczSortowanie(HLista->GetActiveSections(i), KierunekSortowania);

    UstawNotatki();
    UstawListy(pelny);
    UstawCheckListy(pelny);
    UlozGore();
    UstawPrzyciskiRaportu();

    if (!pelny) {
      // On a partial refresh, active sections take image indices n+2 by their position n, but only
      // if they are clickable and n is below 10. n counts every section, so a non-clickable third
      // section still uses up index 4 and the next clickable one gets 5.
      int n = 0;
      for (int i = 0; i < HLista->GetSections()->GetCount(); ++i) {
        TMSection* s = HLista->GetActiveSections(i);
        if (!s) break;
        s->SetImageIndex(s->GetAllowClick() && n < 10 ? n + 2 : -1);
        ++n;
      }
    }
    // The chart is set up only on a full refresh, but it is shown or hidden on every refresh.
    if (pelny) UstawWykres();
    PokazLubUkryjWykres();

    // The highlight toggle shows only when highlighting is on and at least one highlight panel is
    // visible.
    SbWyroznij->SetVisible(PokazWyroznienia && (PanWyroznij->GetVisible() || PanWyroznijTekst->GetVisible()));
    BvlLinia->SetVisible(JestPanelGorny && PokazWyroznienia);
    bool komentarz = false;
    if (TDmORXWDWykazy* w = Raport->GetDmWykazy())
      if (TMCfgParam* p = w->Parametr(874, true)) komentarz = p->GetAsIntegerDef(0) == 1;
    PanKomentarz->SetVisible(komentarz);
  } catch (...) {
    // On the exception path only Zajety is cleared; the status bar and the grids are not refreshed
    // before the exception goes on.
    Zajety = false;
    throw;
  }
  Zajety = false;
  OdswiezPasekStatusu();
  OdswiezGridy();
}

void TFmRapOutput::UstawWierszeGridow() {
  // With hiding on, the grid shows only the rows that WyliczWyroznienia puts into MapaWierszy
  // (grid row to report row) and no totals. Otherwise it shows every report row and the report's
  // totals rows.
  if (CzyUkrywacPozostale()) {
    Raport->WyliczWyroznienia(FiltrWyroznien, MapaWierszy);
    GrLista->SetRowCount(static_cast<int>(MapaWierszy.size()));
    GrPodsum->SetRowCount(0);
  } else {
    MapaWierszy.clear();
    GrLista->SetRowCount(Raport->getRowCount());
    GrPodsum->SetRowCount(Raport->getSummaryRowCount());
  }
  const int n = GrPodsum->GetRowCount();
  GrPodsum->SetVisible(n > 0);
  PanSkip->SetVisible(n > 0);
  // Every totals line whole: the rows as the view draws them, inside its frame.
  if (n > 0) {
    QTableView* v = GrPodsum->View();
    // Sizes the totals grid to show every row in full. For example, 3 rows of 20 pixels inside a
    // 1-pixel frame give 3*20+2 = 62.
    GrPodsum->SetHeight(n * v->verticalHeader()->defaultSectionSize() + 2 * v->frameWidth());
  }
}

void TFmRapOutput::SortujDomyslnie() {
  auto sortuj = [this](TMSection* s, int kierunek) {
    KolumnaSortowania = s->GetName();
    KierunekSortowania = kierunek;
    OznaczSortowanie(s, kierunek);
    Raport->Sortuj(s->GetName(), kierunek);
    // Sorting changes the order of report rows, so the map from grid rows to report rows is
    // computed again afterwards.
    if (CzyUkrywacPozostale()) Raport->WyliczWyroznienia(FiltrWyroznien, MapaWierszy);
  };
  // The report's default column wins on every refresh; without one the order in force stays.
  const int n = HLista->GetActiveSectionCount();
  for (int i = 0; i < n; ++i) {
    TMSection* s = HLista->GetActiveSections(i);
    if (Raport->CzyDomyslnaKolumnaSortowania(s->GetName())) {
      sortuj(s, Raport->getDomyslnyKierunekSortowania());
      return;
    }
  }
  // When the report has no default column, a column is sorted only if none is sorted yet. The loop
  // stops after the first sortable column, because sortuj sets KolumnaSortowania; that column gets
  // direction 1.
  for (int i = 0; i < n && KolumnaSortowania.IsEmpty(); ++i) {
    TMSection* s = HLista->GetActiveSections(i);
    if (Raport->CzySortowalna(s->GetName())) sortuj(s, 1);
  }
}

// ---- highlight lists and area

void TFmRapOutput::UstawKolumnyWyroznien() {
  FiltrWyroznienRec* f = FiltrWyroznien;
  if (!f) return;
  // The keys of the selected columns are read before the lists are cleared. This lets the same
  // column be chosen again by name even when its position in the list has changed.
  const AnsiString bylaWartosc = f->KluczKolumnyWartosci();
  const AnsiString bylTekst = f->KluczKolumnyTekstu();
  for (TComboBox* l : {CbKolumnaFiltr, CbKolumnaFiltrTekst}) {
    l->SetItemIndex(-1);
    l->Items()->Clear();
  }
  // Both column indices go to -1 and the index maps are emptied, so a column that has gone from
  // the header leaves nothing selected.
  f->FKolumna = f->FKolumnaTekst = -1;
  f->FKolumnyWartosci.clear();
  f->FKolumnyTekstu.clear();
  const int n = HLista->GetActiveSectionCount();
  for (int i = 0; i < n; ++i) {
    TMSection* s = HLista->GetActiveSections(i);
    const int rodzaj = Raport->getColumnKind(s->GetName());
    const bool wartosc = rodzaj == 5 || rodzaj == 3;
    // Columns of kind 5 or 3 go to the value list and columns of kind 256 or 7 go to the text
    // list. Other kinds are not offered for highlighting.
    if (!wartosc && rodzaj != 256 && rodzaj != 7) continue;
    TComboBox* l = wartosc ? CbKolumnaFiltr : CbKolumnaFiltrTekst;
    const int nr = l->Items()->Add(s->GetTitle());
    (wartosc ? f->FKolumnyWartosci : f->FKolumnyTekstu)[nr] = s->GetName();
    const AnsiString& byla = wartosc ? bylaWartosc : bylTekst;
    if (!byla.IsEmpty() && byla == s->GetName()) {
      l->SetItemIndex(nr);
      (wartosc ? f->FKolumna : f->FKolumnaTekst) = nr;
    }
  }
}

// Stacks the value panel and the text panel inside the highlight scroll box and places the
// hide-others control beside the lower visible one. A panel with nothing to show is sized 1x1
// instead of hidden, so the height sums below still hold.
void TFmRapOutput::UlozWyroznienia() {
  FiltrWyroznienRec* f = FiltrWyroznien;
  const int w = GetWidth() - 15;
  if (!PokazWyroznienia) {
    PanWyroznij->SetVisible(false);
    PanWyroznijTekst->SetVisible(false);
    if (f) f->FWyroznijWartosci = f->FWyroznijTekst = false;
  } else {
    PanWyroznij->SetVisible(CbKolumnaFiltr->Items()->Count() > 0);
    PanWyroznijTekst->SetVisible(CbKolumnaFiltrTekst->Items()->Count() > 0);
    if (f) {
      f->FWyroznijWartosci = PanWyroznij->GetVisible();
      f->FWyroznijTekst = PanWyroznijTekst->GetVisible();
    }
  }
  // A filter with FBezUkrywania set hides the hide-others label and button.
  const bool drzewo = f && f->FBezUkrywania;
  LblUkryjPozostale->SetVisible(!drzewo);
  SbUkryjPozostale->SetVisible(!drzewo);
  const bool wartosci = PanWyroznij->GetVisible(), tekst = PanWyroznijTekst->GetVisible();
  if (tekst) {
    PanWyroznijTekst->SetBounds(PanWyroznijTekst->GetLeft(), PanWyroznijTekst->GetTop(), Prawa(CbColorTekst) + S(5), S(24));
    // The and/or combo box shows only when both panels are visible. In that case the text label
    // gets a short caption and sits right after the combo box; otherwise it takes the long caption
    // at the column label's position.
    CbTekstILub->SetVisible(wartosci);
    if (wartosci) {
      LblWyroznijTekst->SetCaption(Tekst("TxtTekst", "tekst"));
      LblWyroznijTekst->SetLeft(Prawa(CbTekstILub) + S(6));
    } else {
      LblWyroznijTekst->SetCaption(Tekst("TxtWyroznijTekst", "Wyróżnij tekst"));
      LblWyroznijTekst->SetLeft(LblKolumna->GetLeft());
    }
  } else {
    PanWyroznijTekst->SetBounds(PanWyroznijTekst->GetLeft(), PanWyroznijTekst->GetTop(), 1, 1);
  }
  if (wartosci) {
    PanWyroznij->SetBounds(PanWyroznij->GetLeft(), 0, Prawa(CbColor) + S(5), S(25));
  } else {
    PanWyroznij->SetBounds(PanWyroznij->GetLeft(), 0, 1, 1);
  }
  // The text panel sits directly under the value panel, and the scroll box is as tall as both
  // together. At 96 dpi with both shown, that is 25+24 = 49.
  PanWyroznijTekst->SetTop(PanWyroznij->GetTop() + PanWyroznij->GetHeight());
  SbWyroznij->SetHeight(PanWyroznij->GetHeight() + PanWyroznijTekst->GetHeight());
  if (wartosci && tekst) {
    LblUkryjPozostale->SetTop(PanWyroznijTekst->GetTop() + LblKolor2->GetTop());
    SbUkryjPozostale->SetTop(PanWyroznijTekst->GetTop() + S(1));
    LblUkryjPozostale->SetLeft(Prawa(PanWyroznijTekst) + S(8));
  } else if (wartosci) {
    LblUkryjPozostale->SetTop(PanWyroznij->GetTop() + LblColor->GetTop());
    SbUkryjPozostale->SetTop(PanWyroznij->GetTop() + SbPozostale->GetTop());
    LblUkryjPozostale->SetLeft(Prawa(PanWyroznij) + S(8));
  } else if (tekst) {
    LblUkryjPozostale->SetTop(PanWyroznij->GetTop() + LblColor->GetTop());
    SbUkryjPozostale->SetTop(PanWyroznij->GetTop() + SbPozostale->GetTop());
    // With only the text panel shown, its width is used as the right edge, since the value panel
    // starts at the same left.
    LblUkryjPozostale->SetLeft(PanWyroznijTekst->GetWidth() + S(8));
  }
  SbUkryjPozostale->SetLeft(LblUkryjPozostale->GetLeft() + S(104));
  WysokoscWyroznij = SbWyroznij->GetHeight();
  // When the value panel or the hide-others button reaches the window width minus 15, the scroll
  // box is made taller by a scroll bar's height and WyroznijBezPaska is set false.
  if (PanWyroznij->GetWidth() < w && Prawa(SbUkryjPozostale) < w) {
    WyroznijBezPaska = true;
  } else {
    SbWyroznij->SetHeight(SbWyroznij->GetHeight() + WysokoscPaska());
    WyroznijBezPaska = false;
  }
}

// ---- status-bar buttons that follow the report

void TFmRapOutput::UstawPrzyciskiRaportu() {
  bool prawo = false;
  if (TDmORXWDWykazy* w = Raport->GetDmWykazy())
    if (TORXBazaDanych* b = w->GetBazaDanych()) prawo = b->GetUprawnienia()->Contains(kPrawoEksportu);
  for (const StanPrzycisku& s : kStanyPrzyciskow)
    if (TMStatusButton* b = StatBar->FindButton(s.nazwa)) {
      // This method only hides buttons. A button that the report stopped offering stays hidden,
      // because nothing here shows it again.
      if (!(Raport->*s.oferuje)()) b->SetVisible(false);
      if (s.zPrawem) b->SetEnabled(prawo);
    }
  if (TMStatusButton* b = StatBar->FindButton("Export")) b->SetEnabled(prawo);
  // Each check-list edit button takes its label's caption as text, or is hidden when the check
  // list's edit box is hidden.
  const std::pair<const char*, std::pair<TEdit*, TLabel*>> listy[] = {
      {"EdytujCheckLista11", {EdCheckLista11, LblCheckLista11}}, {"EdytujCheckLista12", {EdCheckLista12, LblCheckLista12}}};
  for (const auto& [nazwa, kontrolki] : listy)
    if (TMStatusButton* b = StatBar->FindButton(nazwa)) {
      if (!kontrolki.first->GetVisible()) b->SetVisible(false);
      else b->SetText(kontrolki.second->GetCaption());
    }
  if (TMStatusButton* b = StatBar->FindButton("WyroznieniaFiltry"))
    if (CbKolumnaFiltr->Items()->Count() == 0 && CbKolumnaFiltrTekst->Items()->Count() == 0) b->SetVisible(false);

  const int dodatkowe = Raport->getWartoscDodatkowa();
  for (int i = 0; i < dodatkowe; ++i) {
    AnsiString nazwa;
    {
      // A temporary button is filled only to learn the name the report gives entry i. Entries
      // without a name are skipped.
      TMStatusButton tymczasowy;
      Raport->UstawWartoscDodatkowa(i, &tymczasowy);
      nazwa = tymczasowy.GetName();
    }
    if (nazwa.IsEmpty()) continue;
    TMStatusButton* b = StatBar->FindButton(nazwa);
    // A button with that name is reused, otherwise a new one is added. The report then fills the
    // real button, and the bar is rebuilt once after the loop.
    if (!b) b = StatBar->Buttons()->Add();
    Raport->UstawWartoscDodatkowa(i, b);
  }
  if (dodatkowe > 0) StatBar->Rebuild();
}

// ---- the chart beside the table

int TFmRapOutput::SzerokoscEkranuOkna() { return std::min(1920, Screen->GetWorkAreaWidth()); }

int TFmRapOutput::SzerokoscWykresuObok() const {
  // The chart may be at most its saved width and must leave a third of the client width plus the
  // splitter to the grid. With a saved width of 600 and a 5-pixel splitter, a 1200-pixel client
  // gives min(600, 795) = 600 and a 900-pixel client gives min(600, 595) = 595. The result is at
  // least 0.
  return std::max(0, std::min(SzerokoscWykresuPola, GetClientWidth() - SpWykres->GetWidth() - GetClientWidth() / 3));
}

void TFmRapOutput::DopasujDoEkranu() {
  // This applies only when the chart shows beside a left-aligned grid; the grid then shrinks until
  // the chart gets its allowed width.
  if (!PanWykres->GetVisible() || PanGrid->GetAlign() != alLeft) return;
  const int wykres = SzerokoscWykresuObok();
  if (PanWykres->GetWidth() >= wykres) return;
  PanGrid->SetWidth(GetClientWidth() - SpWykres->GetWidth() - wykres);
}

void TFmRapOutput::PokazLubUkryjWykres() {
  // To show the chart, the grid is fixed at its width on the left, the window grows by the chart's
  // saved width and the old width is kept. To hide it, the chart width is saved and the old window
  // width restored.
  if (PokazWykresObok && RaportWykres && RaportWykres->CzyWykres()) {
    if (!PanWykres->GetVisible()) {
      Wykres.WczytajUstawieniaWykresu();
      // The grid's width is read before switching to alLeft, so the change of alignment does not
      // change the grid's size.
      const int siatka = PanGrid->GetWidth();
      PanGrid->SetAlign(alLeft);
      PanGrid->SetWidth(siatka);
      PanWykres->SetWidth(SzerokoscWykresuPola);
      SzerokoscBezWykresu = GetWidth();
      SetWidth(GetWidth() + SzerokoscWykresuPola);
      SpWykres->SetLeft(Prawa(PanGrid));
      SpWykres->SetVisible(true);
      PanWykres->SetVisible(true);
      // No wider than the screen: the grid panel gives way to the chart's width, keeping a
      // third of the window (the window may have been kept on the screen already).
      const int limit = SzerokoscEkranuOkna();
      // The window is capped at the screen width first; then the grid gives way if the chart no
      // longer fits beside it.
      if (GetWidth() > limit) SetWidth(limit);
      if (PanGrid->GetWidth() + SpWykres->GetWidth() + SzerokoscWykresuObok() > GetClientWidth())
        PanGrid->SetWidth(GetClientWidth() - SpWykres->GetWidth() - SzerokoscWykresuObok());
    }
    WykonajWykres();
  } else if (PanWykres->GetVisible()) {
    SzerokoscWykresuPola = PanWykres->GetWidth();
    Wykres.ZapiszUstawieniaWykresu();
    // Restores the width the window had before the chart. If none was kept, the width of the chart
    // and the splitter is taken off instead.
    SetWidth(SzerokoscBezWykresu > 0 ? SzerokoscBezWykresu : GetWidth() - PanWykres->GetWidth() - SpWykres->GetWidth());
    // -1 marks that no width is kept, so the next showing records a fresh one.
    SzerokoscBezWykresu = -1;
    PanWykres->SetVisible(false);
    SpWykres->SetVisible(false);
    PanGrid->SetAlign(alClient);
  }
}

// ---- notes, compare lists, check lists

void TFmRapOutput::UstawNotatki() {
  // Each note is asked of the report by its text label's name. A note the report does not give
  // hides both its labels. JestPanelGorny is set by any shown note and is not cleared here.
  const std::pair<TLabel*, TLabel*> uwagi[] = {{LblUwaga11, Uwaga11}, {LblUwaga12, Uwaga12}, {LblUwaga13, Uwaga13},
                                               {LblUwaga21, Uwaga21}, {LblUwaga22, Uwaga22}, {LblUwaga23, Uwaga23}};
  RapDescRec opis;
  for (const auto& [etykieta, tekst] : uwagi) {
    opis.Czysc();
    if (!Raport->getRapDesc(tekst->GetName(), &opis)) {
      etykieta->SetVisible(false);
      tekst->SetVisible(false);
      continue;
    }
    etykieta->SetVisible(true);
    tekst->SetVisible(true);
    etykieta->SetCaption(opis.DescCaption);
    const AnsiString t = opis.DescValues.Text();
    tekst->SetCaption(t);
    JestPanelGorny = true;
    // A text of 29 or more characters gets the whole text as its hint. The count is in characters,
    // so each Polish letter counts once.
    const bool podpowiedz = LiczbaZnakow(t) >= 29;
    tekst->SetShowHint(podpowiedz);
    tekst->SetHint(podpowiedz ? t : AnsiString());
    tekst->SetLeft(Prawa(etykieta) + S(10));
    // The parent panel is widened to end just past this text; the note rows are aligned later in
    // UlozGore.
    if (auto* p = dynamic_cast<TPanel*>(tekst->GetParent())) p->SetWidth(Prawa(tekst) + S(5));
  }
}

void TFmRapOutput::UstawListy(bool pelny) {
  static const Lista kListy[] = {{"Lista11", &F::LblLista11, &F::CbLista11, &F::OpisLista11},
                                 {"Lista12", &F::LblLista12, &F::CbLista12, &F::OpisLista12},
                                 {"Lista21", &F::LblLista21, &F::CbLista21, &F::OpisLista21},
                                 {"Lista22", &F::LblLista22, &F::CbLista22, &F::OpisLista22}};
  for (const Lista& l : kListy) {
    TLabel* etykieta = this->*l.etykieta;
    TComboBox* lista = this->*l.lista;
    RapDescRec& opis = this->*l.opis;
    opis.Czysc();
    if (!Raport->getListaWartosci(l.nazwa, &opis)) {
      etykieta->SetVisible(false);
      lista->SetVisible(false);
      // When the report no longer offers a list, its stored value in the report is cleared as
      // well.
      Raport->UstawWartoscListy(l.nazwa, AnsiString());
      continue;
    }
    const bool byla = etykieta->GetVisible();
    etykieta->SetVisible(true);
    lista->SetVisible(true);
    etykieta->SetCaption(opis.DescCaption);
    JestPanelGorny = true;
    // The items are rebuilt only when the list has just appeared, on a full refresh, or when the
    // report's names differ from the shown items. In all other cases the user's selection stays.
    if (!byla || pelny || NazwyJakoTekst(opis.DescValues) != PozycjeJakoTekst(lista->Items())) {
      lista->Items()->Clear();
      for (int i = 0; i < opis.DescValues.Count(); ++i) {
        AnsiString tekst, klucz;
        PodzielLinie(opis.DescValues[i], tekst, klucz);
        lista->Items()->Add(tekst);
      }
      const int n = lista->Items()->Count();
      // An index outside the items falls back to the first item; for example, index 5 with 3 items
      // gives 0.
      lista->SetItemIndex(opis.DescItemIndex >= 0 && opis.DescItemIndex < n ? opis.DescItemIndex : 0);
      AnsiString tekst, klucz;
      if (lista->GetItemIndex() >= 0) PodzielLinie(opis.DescValues[lista->GetItemIndex()], tekst, klucz);
      // The key of the selected line goes to the report. It stays empty when nothing is selected
      // or the line has no key.
      Raport->UstawWartoscListy(l.nazwa, klucz);
    }
    lista->SetLeft(Prawa(etykieta) + S(10));
    if (opis.DescWidth >= 0) lista->SetWidth(opis.DescWidth);
  }
}

struct TFmRapOutput::CheckLista {
  const char* nazwa;
  const char* przedrostek;
  TLabel* TFmRapOutput::*etykieta;
  TEdit* TFmRapOutput::*edycja;
  TSpeedButton* TFmRapOutput::*przycisk;
  RapDescRec TFmRapOutput::*opis;
  TLkSkladniki TFmRapOutput::*skladniki;
};

void TFmRapOutput::UstawCheckListy(bool pelny) {
  static const CheckLista kCheckListy[] = {
      {"CheckLista11", "CheckSkladn11_", &F::LblCheckLista11, &F::EdCheckLista11, &F::SbCheckLista11,
       &F::OpisCheckLista11, &F::SkladnikiCheckLista11},
      {"CheckLista12", "CheckSkladn12_", &F::LblCheckLista12, &F::EdCheckLista12, &F::SbCheckLista12,
       &F::OpisCheckLista12, &F::SkladnikiCheckLista12}};
  for (const CheckLista& c : kCheckListy) {
    TLabel* etykieta = this->*c.etykieta;
    TEdit* edycja = this->*c.edycja;
    TSpeedButton* przycisk = this->*c.przycisk;
    RapDescRec& opis = this->*c.opis;
    TLkSkladniki& skladniki = this->*c.skladniki;
    opis.Czysc();
    // A check list that the report does not describe hides its label, edit box and button. Its
    // components are left as they were.
    if (!Raport->getRapDesc(c.nazwa, &opis)) {
      etykieta->SetVisible(false);
      edycja->SetVisible(false);
      przycisk->SetVisible(false);
      continue;
    }
    const bool byla = etykieta->GetVisible();
    etykieta->SetVisible(true);
    edycja->SetVisible(true);
    przycisk->SetVisible(true);
    etykieta->SetCaption(opis.DescCaption);
    JestPanelGorny = true;
    // As with the combo lists, the components are rebuilt only when the check list has just
    // appeared, on a full refresh, or when its titles differ from the report's names.
    if (!byla || pelny || NazwyJakoTekst(opis.DescValues) != TytulyJakoTekst(skladniki)) {
      skladniki.Czysc();
      skladniki.RodzajWyboru = 1;
      skladniki.setPrefixNazwy(c.przedrostek);
      // Each component gets two roles, 0 and 1, with 0 as the null value.
      skladniki.DodajPozycje(0, Tekst("TxtPomin", "Pomiń"), AnsiString());
      skladniki.DodajPozycje(1, Tekst("TxtUwzglednij", "Uwzględnij"), AnsiString());
      skladniki.setNullWart(0);
      for (int i = 0; i < opis.DescValues.Count(); ++i) {
        AnsiString tytul, klucz;
        PodzielLinie(opis.DescValues[i], tytul, klucz);
        // A line without "=" is keyed by its index; for example, the third such line gets the key
        // "2".
        if (opis.DescValues[i].Pos("=") <= 0) klucz = IntToStr(i);
        // The first entry is added with 1 and the rest with 0. OdczytajParametrListy then loads
        // the report's saved state on top of these.
        skladniki.DodajSkladnik(i, i == 0 ? 1 : 0, 0, klucz, tytul);
      }
      Raport->OdczytajParametrListy(c.nazwa, &skladniki);
    }
    if (opis.DescWidth >= 0) edycja->SetWidth(opis.DescWidth);
    edycja->SetLeft(Prawa(etykieta) + S(10));
  }
}

void TFmRapOutput::UlozGore() {
  // Each of the five top panels is 24 scaled pixels tall when any of its controls is visible,
  // otherwise 1.
  auto wysokosc = [](TPanel* p, std::initializer_list<TControl*> wartosci) {
    const bool jest = std::any_of(wartosci.begin(), wartosci.end(), [](TControl* c) { return c->GetVisible(); });
    p->SetHeight(jest ? S(24) : 1);
  };
  wysokosc(PanUwagi1, {Uwaga11, Uwaga12, Uwaga13});
  wysokosc(PanUwagi2, {Uwaga21, Uwaga22, Uwaga23});
  wysokosc(PanUwagiLista1, {CbLista11, CbLista12});
  wysokosc(PanUwagiLista2, {CbLista21, CbLista22});
  wysokosc(PanCheckLista1, {EdCheckLista11, EdCheckLista12});
  auto wyrownaj = [](std::initializer_list<TControl*> kolumna) {
    // Gives the visible controls of one column the largest left among them. For example, lefts 80
    // and 95 both become 95.
    int lewo = -1;
    for (TControl* c : kolumna)
      if (c->GetVisible()) lewo = std::max(lewo, c->GetLeft());
    for (TControl* c : kolumna)
      if (c->GetVisible()) c->SetLeft(lewo);
  };
  wyrownaj({CbLista11, CbLista21, EdCheckLista11});
  wyrownaj({CbLista12, CbLista22, EdCheckLista12});
  SbCheckLista11->SetLeft(Prawa(EdCheckLista11) + S(1));
  SbCheckLista12->SetLeft(Prawa(EdCheckLista12) + S(1));
  // The controls are given from right to left; the first visible one sets the panel width to its
  // right edge plus 5 scaled pixels.
  auto szerokosc = [](TPanel* p, std::initializer_list<TControl*> odPrawej) {
    for (TControl* c : odPrawej)
      if (c->GetVisible()) {
        p->SetWidth(Prawa(c) + S(5));
        return;
      }
  };
  szerokosc(PanUwagiLista1, {CbLista12, CbLista11});
  szerokosc(PanUwagiLista2, {CbLista22, CbLista21});
  szerokosc(PanCheckLista1, {SbCheckLista12, SbCheckLista11});
  int gora = 0;
  for (TPanel* p : {PanUwagi1, PanUwagi2, PanUwagiLista1, PanUwagiLista2, PanCheckLista1}) {
    // A panel of height 1 is also made 1 wide, so an empty row takes almost no room in the stack.
    if (p->GetHeight() == 1) p->SetWidth(1);
    p->SetTop(gora);
    gora += p->GetHeight();
  }
  SbTop->SetHeight(gora);
  // Both list rows get the greater of their two widths.
  const int listy = std::max(PanUwagiLista1->GetWidth(), PanUwagiLista2->GetWidth());
  PanUwagiLista1->SetWidth(listy);
  PanUwagiLista2->SetWidth(listy);
  for (const auto& [panel, rzad] :
       {std::pair<TPanel*, std::array<TLabel*, 6>>{PanUwagi1, {LblUwaga11, Uwaga11, LblUwaga12, Uwaga12, LblUwaga13, Uwaga13}},
        std::pair<TPanel*, std::array<TLabel*, 6>>{PanUwagi2, {LblUwaga21, Uwaga21, LblUwaga22, Uwaga22, LblUwaga23, Uwaga23}}}) {
    // Checks the label pairs at positions 2-3 and 4-5. When a label starts before the previous
    // text ends, the label moves 10 scaled pixels past that text and its text follows it. A shown
    // panel then grows to hold its last text.
    for (size_t i = 2; i < 6; i += 2) {
      TLabel* poprzedni = rzad[i - 1];
      if (rzad[i]->GetLeft() < Prawa(poprzedni)) {
        rzad[i]->SetLeft(Prawa(poprzedni) + S(10));
        rzad[i + 1]->SetLeft(Prawa(rzad[i]) + S(10));
      }
    }
    if (panel->GetHeight() > 1 && panel->GetWidth() < Prawa(rzad[5]) + S(10)) panel->SetWidth(Prawa(rzad[5]) + S(10));
  }
  WysokoscGory = SbTop->GetHeight();
  const int w = GetWidth() - 15;
  // When a row does not fit in the window width minus 15, the scroll box is made taller by a
  // scroll bar's height and GoraBezPaska is set false.
  if (w <= PanUwagi1->GetWidth() || w < PanUwagi2->GetWidth() || w <= PanUwagiLista1->GetWidth() ||
      w <= PanUwagiLista2->GetWidth() || w <= PanCheckLista1->GetWidth()) {
    SbTop->SetHeight(SbTop->GetHeight() + WysokoscPaska());
    GoraBezPaska = false;
  } else {
    GoraBezPaska = true;
  }
  SbTop->SetVisible(true);
}

void TFmRapOutput::CbListaChange(TComboBox* lista) {
  if (!Raport) return;
  const std::pair<TComboBox*, RapDescRec*> opisy[] = {
      {CbLista11, &OpisLista11}, {CbLista12, &OpisLista12}, {CbLista21, &OpisLista21}, {CbLista22, &OpisLista22}};
  RapDescRec* opis = nullptr;
  // Finds the stored description of the combo box that changed; a combo box not in the table is
  // ignored.
  for (const auto& [l, o] : opisy)
    if (l == lista) opis = o;
  if (!opis) return;
  const int i = lista->GetItemIndex();
  AnsiString tekst, klucz;
  if (i >= 0 && i < opis->DescValues.Count()) PodzielLinie(opis->DescValues[i], tekst, klucz);
  // A line without a key is sent as its index in text. For example, the third item gives "2".
  if (klucz.IsEmpty()) klucz = IntToStr(i);
  Raport->ZmianaListy(opis->Nazwa, klucz);
  Raport->UstawWartoscListy(opis->Nazwa, klucz);
  // The report is told of the change and given the new value, then the window is rebuilt in part.
  ReformatujOkno(false);
  OdswiezGridy();
}

void TFmRapOutput::SbCheckListaClick(int nr) {
  // nr 1 picks the first check list and any other value picks the second.
  TLkSkladniki& skladniki = nr == 1 ? SkladnikiCheckLista11 : SkladnikiCheckLista12;
  RapDescRec& opis = nr == 1 ? OpisCheckLista11 : OpisCheckLista12;
  TEdit* edycja = nr == 1 ? EdCheckLista11 : EdCheckLista12;
  WybierzSkladniki(&skladniki, false);
  edycja->SetText(skladniki.getOpis());
  if (!Raport) return;
  AnsiString tekst;
  // Writes one "name=role" line per component in index order. The report saves this text and also
  // receives it as the new value of the list.
  for (int i = 0; i < skladniki.getIloscSkladnikow(); ++i) {
    const int numer = skladniki.getSkladnikByIndeks(i);
    tekst += skladniki.getNazwaSkladnika(numer) + "=" + IntToStr(skladniki.getRolaSkladnika(numer)) + "\r\n";
  }
  Raport->ZapiszParametrListy(opis.Nazwa, tekst);
  Raport->ZmianaListy(opis.Nazwa, tekst);
  ReformatujOkno(false);
  OdswiezGridy();
}

void TFmRapOutput::UstawWykres() { Wykres.UstawWykres(Raport); }
