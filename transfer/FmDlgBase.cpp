/*
 * Gives the transfer dialogs a bottom status bar with four navigation buttons (previous and next
 * field, Enter, Ctrl+Enter) and turns their presses into focus moves, commits and choices.
 * OdswiezPasekStatusu hides the four and lets embedded forms, then the dialog, show what fits.
 * StatBarButtonClick checks the lock and what the active control allows, and passes any other
 * button to the embedded forms.
 */
#include "transfer/FmDlgBase.h"

#include "platform/vcl/ComboBox.h"
#include "platform/vcl/DateTimePicker.h"
#include "platform/vcl/TextGrid.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StatusButtonBar.h"

namespace {

struct PrzyciskNawigacji {
  const char* nazwa;
  const char* tekst;
  TShortCut skrot;
};
const PrzyciskNawigacji kNawigacja[] = {
    {"PrevCtrl", "Poprz. pole", VK_UP},
    {"NextCtrl", "Nast. pole", VK_DOWN},
    {"Enter", "Zatw. pole", VK_RETURN},
    {"CtrlEnter", "Zatw. pole", ShortCut(VK_RETURN, scCtrl)},
};

// What the bar's buttons may do with the active control.
struct Mozliwosci {
  bool nav = true, enter = true, a = true, b = true;
};

Mozliwosci MozliwosciKontrolki(TWinControl* akt) {
  Mozliwosci m;
  const Mozliwosci nic{false, false, false, false};
  if (!akt) return m;
  if (auto* cb = dynamic_cast<TComboBox*>(akt)) return cb->GetDroppedDown() ? nic : m;
  if (auto* dtp = dynamic_cast<TDateTimePicker*>(akt)) return dtp->GetDroppedDown() ? nic : m;
  if (auto* g = dynamic_cast<TMCustomGrid*>(akt)) {
    if (g->GetExtendedEdition()) return nic;
    m.b = !(g->GetSelectStyle() == gsRow && g->GetReadOnly());
    return m;
  }
  if (dynamic_cast<TORXMenu*>(akt)) return nic;
  if (auto* memo = dynamic_cast<TMemo*>(akt)) {
    // A memo with a selection keeps the arrow buttons from moving, and one that takes Enter as a
    // new line keeps Enter.
    m.nav = memo->GetSelLength() <= 0;
    m.enter = !memo->GetWantReturns();
  }
  return m;
}

// True when the caret of the memo is not on its first line (wstecz) or last line (naprzod).
bool KursorWewnatrz(TMemo* memo, bool naprzod) {
  const AnsiString tekst = memo->GetText();
  const std::string& t = tekst.str();
  // The caret as a byte offset: the byte length of the text's first SelStart characters.
  std::size_t poz = AnsiString(t).SubString(1, memo->GetSelStart()).str().size();
  if (naprzod) {
    std::string reszta = t.substr(std::min(poz, t.size()));
    while (!reszta.empty() && (reszta.back() == '\n' || reszta.back() == '\r')) reszta.pop_back();
    return reszta.find_first_of("\r\n") != std::string::npos;
  }
  // E.g. "ab\ncd" with the caret at 4: the prefix "ab\nc" holds a break, so the caret is not on
  // the first line.
  return t.substr(0, std::min(poz, t.size())).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

TFmDlgBase::TFmDlgBase(TComponent* owner) : TFmBase(owner) {
  SetCaption("FmDlgBase");
  StatBar = new TMStatusButtonBar(this);
  StatBar->SetName("StatBar");
  StatBar->SetParent(this);
  StatBar->SetHeight(20);
  StatBar->SetAlign(alBottom);
  StatBar->Font()->SetName("Arial");
  StatBar->Font()->SetHeight(13);
  StatBar->OnButtonClick = [this](TObject* s, TMStatusButton* b, bool& h) { StatBarButtonClick(s, b, h); };
  for (const auto& p : kNawigacja) StatBar->Buttons()->Add(p.nazwa, p.tekst, p.skrot, false);
  LicznikBlokady = 0;
}

TFmDlgBase::~TFmDlgBase() = default;

void TFmDlgBase::OdswiezPasekStatusu() {
  // Each refresh starts with all four hidden and enabled, so a form's earlier changes do not
  // linger.
  for (const auto& p : kNawigacja) {
    if (TMStatusButton* b = StatBar->FindButton(p.nazwa)) {
      b->SetEnabled(true);
      b->SetVisible(false);
    }
  }
  ModyfikujPrzyciski(StatBar);
  ModyfikujPrzyciskiDlg(StatBar);
}

void TFmDlgBase::StatBarButtonClick(TObject*, TMStatusButton* przycisk, bool& obsluzono) {
  obsluzono = false;
  if (!przycisk || CzyPrzyciskiZablokowane()) return;
  TWinControl* akt = AktywnaKontrolka();
  Mozliwosci m = MozliwosciKontrolki(akt);
  auto* siatka = dynamic_cast<TMCustomGrid*>(akt);
  const bool poprz = przycisk->HasName("PrevCtrl"), nast = przycisk->HasName("NextCtrl");
  if (poprz || nast) {
    if (siatka) {
      const int n = siatka->GetRowCount(), r = siatka->GetRow();
      // In a grid the buttons leave only from the edge. E.g. with 5 rows, NextCtrl on row 4
      // leaves, but on row 2 it does not and the grid keeps the key. CzyWyjscZSiatki may still
      // veto.
      m.nav = n == 0 || (poprz && r <= 0) || (nast && r >= n - 1);
      if (m.nav) CzyWyjscZSiatki(m.nav, siatka, nast);
    }
    if (!m.nav) return;
    // With the caret inside the memo, the press stays unhandled and the key is left to the memo.
    if (auto* memo = dynamic_cast<TMemo*>(akt); memo && KursorWewnatrz(memo, nast)) return;
    if (siatka) siatka->HideEditorNoMove();
    ZatwierdzKontrolke();
    SelectNext(akt, nast, true);
    obsluzono = true;
  } else if (przycisk->HasName("Enter") || przycisk->HasName("CtrlEnter")) {
    if (!m.enter) return;
    obsluzono = true;
    const bool zCtrl = przycisk->HasName("CtrlEnter");
    // Plain Enter moves on by default and Ctrl+Enter stays, and WywolajWybor may change either.
    bool przejdzDalej = !zCtrl;
    WywolajWybor(akt, przejdzDalej, zCtrl);
    if (przejdzDalej) {
      if (siatka) siatka->HideEditorNoMove();
      ZatwierdzKontrolke();
      // The active control is asked again because the choice may have moved the focus.
      SelectNext(AktywnaKontrolka(), true, true);
    }
  } else {
    obsluzono = ObsluzPrzycisk(przycisk, m.a, m.b);
  }
}
