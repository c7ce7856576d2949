// The output window's table: cell texts and colours asked of the report, the assortment tree,
// the copy of a cell, moving to highlighted rows, the column layout and sorting by a section.
#include <vector>

#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXAsTreeNode.h"
#include "platform/suite/ORXListaAsortymentow.h"
#include "platform/vcl/Clipboard.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/TextGrid.h"
#include "reports/base/FiltrWyroznienRec.h"
#include "reports/base/OrxRapOutput.h"
#include "reports/utils/KonfiguracjaRap.h"
#include "reports/utils/UkladKolumn.h"
#include "reports/windows/FmRapOutput.h"

namespace {

// The selected cell's shade of a highlight colour.
constexpr std::pair<int, int> kCiemniejsze[] = {
    {0x0000FF, 0x000080}, {0x008000, 0x808000}, {0x00FF00, 0x008000}, {0x00FFFF, 0x008080}, {0xC0C0C0, 0x808080},
    {0xFFFFFF, 0x808080}, {0xFF0000, 0x800000}, {0xFF00FF, 0x800080}, {0xFFFF00, 0xFF0000}};
// Highlight colours that take white text.
constexpr int kCiemne[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080, 0xFF0000};

constexpr int kSzaryNieaktywny = 0x808080;  // the text of inactive captions

// A column outside the active sections gives an empty name.
AnsiString NazwaAktywnej(TMHeader* h, int kolumna) {
  if (kolumna < 0 || kolumna >= h->GetActiveSectionCount()) return AnsiString();
  return h->GetActiveSections(kolumna)->GetName();
}

}  // namespace

int TFmRapOutput::WierszRaportu(int wiersz) const {
  // With hiding off, grid rows and report rows match one to one. With hiding on, they go through
  // MapaWierszy, and an unmapped row gives -1, which callers treat as empty.
  if (!CzyUkrywacPozostale()) return wiersz;
  auto it = MapaWierszy.find(wiersz);
  return it == MapaWierszy.end() ? -1 : it->second;
}

void TFmRapOutput::GrListaGetText(TObject*, int ACol, int ARow, AnsiString& Txt) {
  // While Zajety is set, Txt is left untouched, so the grid does not read the report during a
  // rebuild or an export.
  if (Zajety) return;
  Txt = AnsiString();
  if (!Raport || ACol < 0 || ACol >= HLista->GetActiveSectionCount()) return;
  const int wiersz = WierszRaportu(ARow);
  if (wiersz < 0) return;
  Raport->getCellText(Txt, wiersz, HLista->GetActiveSections(ACol)->GetName());
}

void TFmRapOutput::GrPodsumGetText(TObject*, int ACol, int ARow, AnsiString& Txt) {
  if (Zajety) return;
  Txt = AnsiString();
  if (!Raport || ACol < 0 || ACol >= HLista->GetActiveSectionCount()) return;
  Raport->getSummaryText(Txt, ARow, HLista->GetActiveSections(ACol)->GetName());
}

void TFmRapOutput::GrListaCellClick(TMTextGrid* grid, int ACol, int ARow, bool prawy) {
  // Only a right click on a row in range records the cell's text for KopiujClick.
  if (!prawy || ACol < 0 || ARow < 0 || ARow >= grid->GetRowCount()) return;
  TekstKomorki = grid->GetCellText(ACol, ARow);
}

void TFmRapOutput::KopiujClick(TObject*) {
  // With no recorded text, the clipboard is left unchanged.
  if (TekstKomorki.IsEmpty()) return;
  Clipboard()->SetAsText(TekstKomorki);
}

// ---- tree

void TFmRapOutput::GrListaGetTreeNodeState(TObject*, int ARow, int& ATreeLevel, bool& AHasChildren,
                                           bool& AIsExpanded) {
  if (!Raport) return;
  // The assortment index takes precedence over the report's own tree mode. When neither is
  // present, the outputs are left as the grid passed them.
  if (TORXAsIdxList* lista = Raport->GetIndeksDrzewa()) {
    ATreeLevel = TORXAsIdxNode::KolejnyPoziom(lista, ARow);
    if (TORXAsTreeNode* w = TORXAsIdxNode::KolejnyAsortyment(lista, ARow)) {
      // Nodes of kind 0 or 1 can have children, and they show as expanded only while Rozwiniety is
      // set.
      AHasChildren = w->Rodzaj == 0 || w->Rodzaj == 1;
      AIsExpanded = AHasChildren && w->Rozwiniety;
    }
  } else if (Raport->CzyTrybDrzewa()) {
    int poziom = 0, stan = 0, rodzaj = 0;
    Raport->getStanWezla(ARow, poziom, stan, rodzaj);
    ATreeLevel = poziom;
    AHasChildren = stan != 0;
    AIsExpanded = rodzaj != 0;
  }
}

void TFmRapOutput::GrListaExpandOrCollapseTreeBranch(TObject*, int ARow, int& ASelRow, bool AExpand) {
  if (!Raport) return;
  if (TORXAsIdxList* lista = Raport->GetIndeksDrzewa()) {
    if (ARow < 0) {
      // A negative row expands or collapses everything from the first node down, with no rebuild
      // of the rows here.
      if (TORXAsTreeNode* w = TORXAsIdxNode::KolejnyAsortyment(lista, 0)) w->ZwinRozwinRazemZDziecmi(AExpand);
      return;
    }
    TORXAsTreeNode* w = TORXAsIdxNode::KolejnyAsortyment(lista, ARow);
    if (!w || (w->Rodzaj != 0 && w->Rodzaj != 1)) return;
    w->Rozwiniety = AExpand;
    ASelRow = ARow;
    // The tree is rebuilt with the current node remembered, so the selection can be found again.
    OdbudujDrzewo(true);
  } else if (Raport->CzyTrybDrzewa()) {
    Raport->RozwinGalaz(ARow, AExpand);
    ASelRow = ARow;
    // In the report's own tree mode the number of rows changes with the branch, so it is read
    // again.
    GrLista->SetRowCount(Raport->getRowCount());
    GrLista->Invalidate();
  }
}

void TFmRapOutput::GrListaGetGraphicNames(TObject*, int& AGraphic1Width, int& AGraphic1Height,
                                          AnsiString& AGraphic1Name, int ACol, int ARow) {
  AGraphic1Width = AGraphic1Height = 0;
  AGraphic1Name = AnsiString();
  if (!Raport || ACol != 0) return;
  if (TORXAsIdxList* lista = Raport->GetIndeksDrzewa()) {
    TORXAsTreeNode* w = TORXAsIdxNode::KolejnyAsortyment(lista, ARow);
    if (!w || w->Rodzaj == 0) return;
    // Kind 1 shows an open or closed icon by Rozwiniety and kind 3 a content icon; other kinds
    // except 0 show the plain icon.
    AGraphic1Name = w->Rodzaj == 1 ? (w->Rozwiniety ? "AsortymentOtwarty" : "Asortyment")
                    : w->Rodzaj == 3 ? "AsortymentZawartosc"
                                     : "Asortyment";
  } else if (Raport->CzyTrybDrzewa()) {
    int poziom = 0, stan = 0, rodzaj = 0;
    Raport->getStanWezla(ARow, poziom, stan, rodzaj);
    AGraphic1Name = stan != 0 && rodzaj != 0 ? "AsortymentOtwarty" : "Asortyment";
  } else {
    return;
  }
  // The size is set only after a name has been chosen; the other paths leave 0x0 and an empty
  // name.
  AGraphic1Width = AGraphic1Height = 16;
}

void TFmRapOutput::GrListaSelectCell(TObject*) {
  // Rebuilds only the index and the row count from the current tree, without rebuilding the tree
  // itself.
  if (Raport && Raport->GetIndeksDrzewa()) OdbudujDrzewo(false);
}

bool TFmRapOutput::GrListaTreeBranches(int ARow, void* ATreeBranches, int ATreeBranchesAllocated, int ATreeLevel) {
  // Branch lines come from the report only in its own tree mode, never when an assortment index is
  // present.
  if (!Raport || Raport->GetIndeksDrzewa() || !Raport->CzyTrybDrzewa()) return false;
  return Raport->getGalezieWezla(ARow, ATreeBranches, ATreeBranchesAllocated, ATreeLevel);
}

void TFmRapOutput::GrListaPaintTreeStructure(TObject* Sender, QPainter* CDest, QRect& RDest, int ARow, bool ABranchUp,
                                             bool ABranchDown, bool ABranchRight, bool AHasChildren, bool AIsExpanded,
                                             bool, bool) {
  auto* grid = dynamic_cast<TMCustomGrid*>(Sender);
  if (!grid) grid = GrLista;
  // The cell is painted first and the tree lines are drawn over it.
  grid->PaintCell(CDest, RDest, 0, ARow);
  TMCustomGrid::PaintTreeSlot(CDest, RDest, ABranchUp, ABranchDown, ABranchRight, AHasChildren, AIsExpanded,
                              &TORXBazaDanych::SkalujOdleglosc);
}

void TFmRapOutput::OdbudujDrzewo(bool zachowajPozycje) {
  TORXAsIdxList* lista = Raport ? Raport->GetIndeksDrzewa() : nullptr;
  if (!lista) return;
  TDmORXListaAsortymentow* asortymenty = Raport->GetDrzewoAsortymentow();
  int wybrany = GrLista->GetRow();
  // With zachowajPozycje, the current node is remembered and the index cleared before the report
  // rebuilds the tree. When PokazPonownie is set, the flag is cleared and the row of PokazId is
  // looked for.
  if (zachowajPozycje) {
    if (!lista->empty()) {
      ZapamietajWezel();
      TORXAsIdxNode::WyczyscIndeks(lista);
    }
    Raport->PrzebudujDrzewo();
    wybrany = GrLista->GetRow();
    if (asortymenty && asortymenty->PokazPonownie) {
      asortymenty->PokazPonownie = false;
      lista = Raport->GetIndeksDrzewa();
      for (int i = 0; lista; ++i) {
        TORXAsTreeNode* w = TORXAsIdxNode::KolejnyAsortyment(lista, i);
        if (!w) break;
        // A negative PokazId picks the first kind-0 row. Otherwise kind-0 rows are passed over and
        // never matched by id.
        if (w->Rodzaj == 0) {
          if (asortymenty->PokazId < 0) {
            wybrany = i;
            break;
          }
          continue;
        }
        if (w->Id != asortymenty->PokazId) continue;
        wybrany = i;
        // A match ends the search unless PokazZawartosc is set. In that case it goes on to a later
        // kind-3 row with the same id, keeping the last match if there is none.
        if (!asortymenty->PokazZawartosc || w->Rodzaj == 3) break;
      }
    }
  }
  OdswiezIndeksDrzewa();
  lista = Raport->GetIndeksDrzewa();
  GrLista->SetRowCount(lista ? static_cast<int>(lista->size()) : 0);
  GrLista->Invalidate();
  // The selection is restored only when the chosen row is still within the new row count.
  if (wybrany >= 0 && wybrany < GrLista->GetRowCount()) GrLista->SetRow(wybrany);
}

void TFmRapOutput::ZapamietajWezel() {
  TDmORXListaAsortymentow* asortymenty = Raport ? Raport->GetDrzewoAsortymentow() : nullptr;
  if (!asortymenty) return;
  // The remembered node is cleared first, so an empty row leaves -1 and kind 0.
  asortymenty->ZapamietanyId = -1;
  asortymenty->ZapamietanyRodzaj = 0;
  TORXAsTreeNode* w = TORXAsIdxNode::KolejnyAsortyment(Raport->GetIndeksDrzewa(), GrLista->GetRow());
  if (!w) return;
  asortymenty->ZapamietanyId = w->Id;
  asortymenty->ZapamietanyRodzaj = w->Rodzaj;
  if (w->Id >= 0) asortymenty->ZnajdzElement(w->Id);
  GrLista->Invalidate();
}

void TFmRapOutput::OdswiezIndeksDrzewa() {
  if (Raport) Raport->OdbudujIndeksDrzewa();
}

// ---- moving to highlighted rows

void TFmRapOutput::KluczeWyroznien(AnsiString& kw, AnsiString& kt) const {
  kw = kt = AnsiString();
  const FiltrWyroznienRec* f = FiltrWyroznien;
  const AnsiString wartosci = f->KluczKolumnyWartosci(), tekstu = f->KluczKolumnyTekstu();
  for (int i = 0; i < HLista->GetActiveSectionCount(); ++i) {
    const AnsiString n = HLista->GetActiveSections(i)->GetName();
    // A column name is returned only when the filter's chosen column is among the active sections.
    // A name that matches both keys goes to kt.
    if (f->FKolumnaTekst >= 0 && n == tekstu) kt = n;
    else if (f->FKolumna >= 0 && n == wartosci) kw = n;
  }
}

bool TFmRapOutput::MoznaSzukacWyroznien(bool tekstowe, bool oba) const {
  const FiltrWyroznienRec* f = FiltrWyroznien;
  if (!f) return false;
  // A value search needs at least one action set, and a text search needs a non-empty text;
  // searching both needs both.
  const bool wartosci = f->FAkcja1 != 0 || f->FAkcja2 != 0;
  if (oba) return !f->FTekst.IsEmpty() && wartosci;
  return tekstowe ? !f->FTekst.IsEmpty() : wartosci;
}

bool TFmRapOutput::WierszWyrozniony(int wiersz, bool tekstowe, bool oba, const AnsiString& kw, const AnsiString& kt) {
  const int r = WierszRaportu(wiersz);
  if (r < 0) return false;
  // With oba, a row counts only when it passes both the text test on the text column and the value
  // test on the value column.
  if (oba) return Raport->CzyWyroznic(FiltrWyroznien, true, r, kt) && Raport->CzyWyroznic(FiltrWyroznien, false, r, kw);
  return Raport->CzyWyroznic(FiltrWyroznien, tekstowe, r, tekstowe ? kt : kw);
}

void TFmRapOutput::PrzejdzDoPoprzedniegoWyroznienia(bool tekstowe) {
  const FiltrWyroznienRec* f = FiltrWyroznien;
  if (!Raport || !f) return;
  // Both conditions must hold when both panels are in use and FCzyTekstLub is false.
  const bool oba = f->FWyroznijWartosci && f->FWyroznijTekst && !f->FCzyTekstLub;
  if (!MoznaSzukacWyroznien(tekstowe, oba) || GrLista->GetRow() <= 0) return;
  AnsiString kw, kt;
  KluczeWyroznien(kw, kt);
  // The search stops when a column it needs is not shown in the header.
  if (oba ? (kw.IsEmpty() || kt.IsEmpty()) : (tekstowe ? kt : kw).IsEmpty()) return;
  for (int r = GrLista->GetRow() - 1; r >= 0; --r)
    if (WierszWyrozniony(r, tekstowe, oba, kw, kt)) {
      GrLista->SetRow(r);
      GrLista->Invalidate();
      return;
    }
}

void TFmRapOutput::PrzejdzDoNastepnegoWyroznienia(bool tekstowe, bool odGory) {
  const FiltrWyroznienRec* f = FiltrWyroznien;
  if (!Raport || !f) return;
  int od = GrLista->GetRow() + 1;
  if (odGory) {
    // With odGory, the selection moves to the top row before the search, even when no highlighted
    // row is found.
    if (GrLista->GetRowCount() > 0) GrLista->SetRow(0);
    od = 0;
  }
  const bool oba = f->FWyroznijWartosci && f->FWyroznijTekst && !f->FCzyTekstLub;
  if (!MoznaSzukacWyroznien(tekstowe, oba) || GrLista->GetRowCount() == 0 || od >= GrLista->GetRowCount()) return;
  AnsiString kw, kt;
  KluczeWyroznien(kw, kt);
  if (oba ? (kw.IsEmpty() || kt.IsEmpty()) : (tekstowe ? kt : kw).IsEmpty()) return;
  for (int r = od; r < GrLista->GetRowCount(); ++r)
    if (WierszWyrozniony(r, tekstowe, oba, kw, kt)) {
      GrLista->SetRow(r);
      GrLista->Invalidate();
      return;
    }
}

// ---- colours

int TFmRapOutput::KolorWyroznienia(int kolor, int& kolorTekstu, bool zaznaczona) {
  if (zaznaczona) {
    // A selected cell gets the darker shade from kCiemniejsze, and a colour not in the table gives
    // black. For example, 0x00FF00 gives 0x008000.
    for (const auto& [jasny, ciemny] : kCiemniejsze)
      if (jasny == kolor) return ciemny;
    return 0x000000;
  }
  // An unselected cell keeps the highlight colour, and its text turns white when the colour is in
  // kCiemne.
  for (int c : kCiemne)
    if (c == kolor) kolorTekstu = 0xFFFFFF;
  return kolor;
}

void TFmRapOutput::GrListaGetColors(TObject*, int ACol, int ARow, int& tlo, int& tekst, bool zaznaczona) {
  if (!Raport) return;
  const AnsiString kolumna = NazwaAktywnej(HLista, ACol);
  if (TORXAsIdxList* lista = Raport->GetIndeksDrzewa()) {
    TORXAsTreeNode* w = TORXAsIdxNode::KolejnyAsortyment(lista, ARow);
    if (!w) return;
    const bool drugi = TORXAsIdxNode::KolejnyCzyDrugiKolor(lista, ARow);
    // Nodes of kind 1 or 2 use full-strength text, other kinds a dimmer grey.
    const bool pelny = w->Rodzaj == 1 || w->Rodzaj == 2;
    if (zaznaczona) {
      tekst = pelny ? 0xFFFFFF : 0xAFAFAF;
      tlo = 0x5F4F2F;
    } else {
      tekst = pelny ? 0x000000 : 0x4F4F4F;
      bool wGalezi = false;
      if (TORXAsTreeNode* biezacy = TORXAsIdxNode::KolejnyAsortyment(lista, GrLista->GetRow()))
        for (TORXAsTreeNode* p = w; p && !wGalezi; p = p->Rodzic) wGalezi = p->Id == biezacy->Id;
      tlo = wGalezi ? (drugi ? 0xB7DFDF : 0xFFDFDF) : (drugi ? 0xB7FFFF : 0xFFFFFF);
    }
    if (!Raport->CzyAsortymentZDanymi(w)) tekst = kSzaryNieaktywny;
  } else {
    const int r = WierszRaportu(ARow);
    if (r < 0) return;
    Raport->getCellColors(r, kolumna, tlo, tekst, zaznaczona);
  }
  const FiltrWyroznienRec* f = FiltrWyroznien;
  if (!f) return;
  const int r = WierszRaportu(ARow);
  if (r < 0) return;
  auto wyrozn = [&](bool tekstowe, const AnsiString& k) {
    return Raport->CzyWyroznic(const_cast<FiltrWyroznienRec*>(f), tekstowe, r, k);
  };
  // When CzyPokazac holds, the value test decides first and the text test second. Otherwise a cell
  // is coloured only when its own column passes one test and the row also passes the other test on
  // the other chosen column.
  if (f->CzyPokazac()) {
    if (wyrozn(false, kolumna)) tlo = KolorWyroznienia(f->FKolor, tekst, zaznaczona);
    else if (wyrozn(true, kolumna)) tlo = KolorWyroznienia(f->FKolorTekst, tekst, zaznaczona);
    return;
  }
  if (wyrozn(false, kolumna) && f->FKolumnaTekst >= 0 && wyrozn(true, f->KluczKolumnyTekstu()))
    tlo = KolorWyroznienia(f->FKolor, tekst, zaznaczona);
  else if (wyrozn(true, kolumna) && f->FKolumna >= 0 && wyrozn(false, f->KluczKolumnyWartosci()))
    tlo = KolorWyroznienia(f->FKolorTekst, tekst, zaznaczona);
}

// ---- columns and sorting

bool TFmRapOutput::CzyGrupowacWgPrzedrostka() { return !Raport || Raport->CzyGrupowacWgPrzedrostka(); }

void TFmRapOutput::ZapiszUstawieniaKolumn() {
  TMConfig* konfig = Raport ? Raport->GetKonfiguracjaHarmonogramu() : nullptr;
  // Without a schedule configuration, the base class saves the layout.
  if (!konfig) {
    TFmRapBase::ZapiszUstawieniaKolumn();
    return;
  }
  const AnsiString nazwa = NazwaUkladuKolumn(KluczOpcji);
  TMSections* s = HLista->GetSections();
  // An empty header saves nothing, so a stored layout is not overwritten by an empty one.
  if (s->GetCount() == 0) return;
  TUkladKolumn uklad;
  for (int i = 0; i < s->GetCount(); ++i) {
    TMSection* x = s->GetItem(i);
    // Every section is stored, including hidden ones, with its width, index and visibility. The
    // old text is cleared before the new one is written, and the report is told that the
    // configuration changed.
    uklad[x->GetName()] = KolumnaKonfRec{x->GetName(), x->GetSize(), x->GetIndex(), x->GetActive()};
  }
  AnsiString tekst;
  ZapiszKolumny(uklad, tekst);
  CzyscDlugiTekst(konfig, nazwa);
  ZapiszDlugiTekst(konfig, nazwa, tekst);
  Raport->ZglosZmianeKonfiguracji(0);
}

void TFmRapOutput::WczytajUstawieniaKolumn(TMHeader* naglowek) {
  TMConfig* konfig = Raport ? Raport->GetKonfiguracjaHarmonogramu() : nullptr;
  if (!konfig) {
    TFmRapBase::WczytajUstawieniaKolumn(naglowek);
    return;
  }
  AnsiString opcje;
  // The options key is fetched again here rather than taken from KluczOpcji.
  PobierzKluczOpcji(opcje);
  AnsiString tekst;
  WczytajDlugiTekst(konfig, NazwaUkladuKolumn(opcje), tekst);
  TUkladKolumn uklad;
  WczytajKolumny(uklad, tekst);
  TMSections* s = naglowek->GetSections();
  const int n = s->GetCount();
  std::vector<AnsiString> nazwy;
  std::vector<int> miejsca;
  std::map<std::string, int> grupy;
  for (int i = 0; i < n; ++i) {
    TMSection* x = s->GetItem(i);
    // A section missing from the saved layout gets place n+i, so it goes after the saved ones in
    // its present order. For example, with n=4 an unsaved section 1 gets place 5.
    int miejsce = n + i;
    if (auto it = uklad.find(x->GetName()); it != uklad.end()) {
      // With WczytajKolejnoscKolumn off, the saved width and visibility still apply, but the
      // section keeps its current index.
      miejsce = WczytajKolejnoscKolumn ? it->second.Pozycja : x->GetIndex();
      x->SetSize(it->second.Szerokosc);
      x->SetActive(it->second.Widoczna);
    }
    nazwy.push_back(x->GetName());
    miejsca.push_back(miejsce);
    const std::string t = x->GetName().str();
    // A name with "_" adds to a group: the prefix up to and including the first "_" when grouping
    // by prefix, otherwise the rest of the name from that "_".
    if (const size_t p = t.find('_'); p != std::string::npos)
      ++grupy[CzyGrupowacWgPrzedrostka() ? t.substr(0, p + 1) : t.substr(p)];
  }
  // Neighbours swap only when the left place is strictly greater; equal places keep order.
  for (size_t i = 0; i + 1 < miejsca.size();) {
    if (miejsca[i] > miejsca[i + 1]) {
      std::swap(miejsca[i], miejsca[i + 1]);
      std::swap(nazwy[i], nazwy[i + 1]);
      // The scan starts again from the first pair after each swap.
      i = 0;
    } else {
      ++i;
    }
  }
  // For each group of two or more, the later members are moved right after its first member, and
  // all other names keep their order. For example, A_x, B, A_y becomes A_x, A_y, B. A member is
  // found anywhere in the trimmed name, not only at its start.
  for (const auto& [grupa, ile] : grupy) {
    if (ile < 2) continue;
    auto zawiera = [&grupa](const AnsiString& x) { return x.Trim().str().find(grupa) != std::string::npos; };
    auto pierwszy = std::find_if(nazwy.begin(), nazwy.end(), zawiera);
    if (pierwszy == nazwy.end()) continue;
    const size_t poz = static_cast<size_t>(pierwszy - nazwy.begin());
    std::vector<AnsiString> czlonkowie, reszta;
    for (size_t i = 0; i < nazwy.size(); ++i)
      if (i != poz && zawiera(nazwy[i]) && i > poz) czlonkowie.push_back(nazwy[i]);
    for (size_t i = 0; i < nazwy.size(); ++i)
      if (i <= poz || !zawiera(nazwy[i])) reszta.push_back(nazwy[i]);
    reszta.insert(reszta.begin() + static_cast<long>(poz) + 1, czlonkowie.begin(), czlonkowie.end());
    nazwy = std::move(reszta);
  }
  for (size_t i = 0; i < nazwy.size(); ++i)
    if (TMSection* x = s->Find(nazwy[i])) x->SetIndex(static_cast<int>(i));
}

void TFmRapOutput::OznaczSortowanie(TMSection* sekcja, int kierunek) {
  TMSections* s = HLista->GetSections();
  // The mark is cleared on all sections first, then this section gets image 1 for direction -1 and
  // image 0 for any other direction.
  for (int i = 0; i < s->GetCount(); ++i) s->GetItem(i)->SetImageIndex2(-1);
  sekcja->SetImageIndex2(kierunek == -1 ? 1 : 0);
}

void TFmRapOutput::SortujWgSekcji(TMHeader*, TMSection* sekcja, TMouseButton, TShiftState) {
  if (!Raport || !sekcja || !Raport->CzySortowalna(sekcja->GetName())) return;
  // Clicking the column already sorted reverses its direction, while a new column starts with
  // direction 1.
  const int kierunek = sekcja->GetName() == KolumnaSortowania ? -KierunekSortowania : 1;
  Raport->Sortuj(sekcja->GetName(), kierunek);
  if (CzyUkrywacPozostale()) Raport->WyliczWyroznienia(FiltrWyroznien, MapaWierszy);
  KolumnaSortowania = sekcja->GetName();
  KierunekSortowania = kierunek;
  OznaczSortowanie(sekcja, kierunek);
  OdswiezGridy();
}
