/*
 * Implements the report dialog base. The constructor builds the status bar with four hidden
 * navigation buttons and hooks the click and close-query handlers. Each status refresh hides the
 * navigation buttons, and then ModyfikujPrzyciski lets forms show what they need. A click is
 * routed by the active control: navigation moves focus, Enter calls WywolajWybor, and other
 * buttons go to ObsluzPrzycisk. ShowModal records the show time for the close guard and resets the
 * count that PeerEvent uses to keep the dialog on screen. This file also orders panels by their
 * Top and fits the dialog's height to them.
 */
#include "reports/windows/FmORXRapDlgBase.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <map>
#include <memory>

#include "platform/brk/MConfig.h"
#include "platform/brk/MLgTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXFastInfoKontrahenci.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/DateTimePicker.h"
#include "platform/vcl/Grid.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/StatusButtonBar.h"
#include "reports/windows/RamaNaEkranie.h"

namespace {

// Milliseconds of a steady clock (the system tick count).
uint32_t LicznikMs() {
  // The timer starts on the first call. The values are milliseconds since then, cut to 32 bits.
  static QElapsedTimer zegar = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return static_cast<uint32_t>(zegar.elapsed());
}

// The navigation buttons are added hidden. OdswiezPasekStatusu hides them on every refresh, and
// ModyfikujPrzyciski decides which ones to show.
const OpisPrzyciskuPaska kNawigacja[] = {
    {"PrevCtrl", "Poprz. pole", VK_UP, "StatBarButtons1Text_00001"},
    {"NextCtrl", "Nast. pole", VK_DOWN, "StatBarButtons1Text_00002"},
    {"Enter", "Zatw. pole", VK_RETURN, "StatBarButtons1Text_00003"},
    {"CtrlEnter", "Zatw. pole", ShortCut(VK_RETURN, scCtrl), "StatBarButtons1Text_00004"},
};

}  // namespace

TFmORXRapDlgBase::TFmORXRapDlgBase(TComponent* owner) : TFmORXRapBase(owner) {
  SetCaption("FmORXRapDlgBase");
  StatBar = new TMStatusButtonBar(this);
  StatBar->SetName("StatBar");
  StatBar->SetParent(this);
  StatBar->SetHeight(20);
  StatBar->SetAlign(alBottom);
  StatBar->OnButtonClick = [this](TObject* s, TMStatusButton* b, bool& h) { StatBarButtonClick(s, b, h); };
  for (const auto& p : kNawigacja) StatBar->Buttons()->Add(p.nazwa, p.tekst, p.skrot, false);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
  for (const auto& p : kNawigacja) {
    if (TMStatusButton* b = StatBar->FindButton(p.nazwa))
      b->SetText(TMLgTools::GetString(kSekcjaDialogu, p.identyfikator, 0, b->GetText()));
  }
  // The close guard is armed for the first close request.
  BlokadaZamkniecia = true;
  SklepyWszystkie.Clear();
  SklepyDozwolone.Clear();
  SklepyZNumerem.Clear();
  ZapisUstawien = false;
}

TFmORXRapDlgBase::~TFmORXRapDlgBase() = default;

bool TFmORXRapDlgBase::ZamknijPrzyWylogowaniu() {
  SetModalResult(mrCancel);
  return true;
}

bool TFmORXRapDlgBase::CzyMoznaPokazac() { return true; }

// Every refresh resets each navigation button to enabled and hidden before the forms adjust them.
void TFmORXRapDlgBase::OdswiezPasekStatusu() {
  for (const auto& p : kNawigacja) {
    if (TMStatusButton* b = StatBar->FindButton(p.nazwa)) {
      b->SetEnabled(true);
      b->SetVisible(false);
    }
  }
  ModyfikujPrzyciski(StatBar);
}

void TFmORXRapDlgBase::StatBarButtonClick(TObject*, TMStatusButton* przycisk, bool& obsluzono) {
  obsluzono = false;
  if (!przycisk) return;
  bool nav = true, enter = true, a = true, b = true;
  TWinControl* akt = GetActiveControl();
  // An open combo box, an open date drop-down or a menu owns the keys. Nothing is handled here,
  // and ObsluzPrzycisk receives false for both permissions.
  if (auto* cb = dynamic_cast<TComboBox*>(akt); cb && cb->GetDroppedDown()) {
    nav = enter = a = b = false;
  } else if (auto* dtp = dynamic_cast<TDateTimePicker*>(akt); dtp && dtp->GetDroppedDown()) {
    nav = enter = a = b = false;
  } else if (dynamic_cast<TORXMenu*>(akt)) {
    nav = enter = a = b = false;
  } else if (dynamic_cast<TMemo*>(akt)) {
    nav = enter = false;
  } else if (auto* siatka = dynamic_cast<TMCustomGrid*>(akt)) {
    if (siatka->GetExtendedEdition()) {
      nav = enter = a = b = false;
    } else {
      // Up and Down move inside the grid and leave it only past its first or last row.
      const int n = siatka->GetRowCount();
      // Example: in a grid of 10 rows, NextCtrl on row 9 leaves the grid, while on row 4 nav is
      // false and the grid moves its own row. An empty grid is always left.
      nav = n == 0 || (przycisk->HasName("PrevCtrl") && siatka->GetRow() <= 0) ||
            (przycisk->HasName("NextCtrl") && siatka->GetRow() >= n - 1);
    }
  }
  if (przycisk->HasName("PrevCtrl") || przycisk->HasName("NextCtrl")) {
    if (nav) {
      // The grid's editor is hidden without moving before focus leaves the grid.
      if (auto* siatka = dynamic_cast<TMCustomGrid*>(akt)) siatka->HideEditorNoMove();
      PrzejdzDoKontrolki(przycisk->HasName("NextCtrl"));
      obsluzono = true;
    }
  } else if (przycisk->HasName("Enter") || przycisk->HasName("CtrlEnter")) {
    if (enter) {
      obsluzono = true;
      const bool zCtrl = przycisk->HasName("CtrlEnter");
      // Plain Enter moves on unless WywolajWybor clears przejdzDalej. Ctrl+Enter stays put unless
      // WywolajWybor sets it.
      bool przejdzDalej = !zCtrl;
      // With no active control, the dialog itself is passed as the control.
      WywolajWybor(akt ? akt : this, przejdzDalej, zCtrl);
      if (przejdzDalej) PrzejdzDoKontrolki(true);
    }
  } else {
    obsluzono = ObsluzPrzycisk(przycisk, a, b);
  }
}

void TFmORXRapDlgBase::FormCloseQuery(TObject*, bool& CanClose) {
  // A close within 300 ms of showing is refused. The difference is computed in double, so a clock
  // value below CzasPokazania gives a negative number instead of wrapping around as unsigned.
  if (BlokadaZamkniecia && static_cast<double>(LicznikMs()) - static_cast<double>(CzasPokazania) < 300.0)
    CanClose = false;
  // The guard is cleared after the first query whatever the outcome, so later close requests are
  // not timed.
  BlokadaZamkniecia = false;
}

int TFmORXRapDlgBase::ShowModal() {
  bool moznaPokazac = CzyMoznaPokazac();
  if (!moznaPokazac) return mrCancel;
  CzasPokazania = LicznikMs();
  // Resets the count of corrective moves for this showing; PeerEvent stops correcting after 5.
  PoprawkiPolozenia = 0;
  if (TrzymajNaEkranie) UmiescZRamaNaEkranie(this);
  return TForm::ShowModal();
}

bool TFmORXRapDlgBase::PeerEvent(QEvent* e) {
  const bool wynik = TFmORXRapBase::PeerEvent(e);
  // A correction is made only for a visible dialog whose frame has been measured and that stands
  // partly off the screen. It is queued, so it runs after the current move, resize or activation
  // event has been handled.
  if (TrzymajNaEkranie && PoprawkiPolozenia < 5 && GetVisible() &&
      (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::WindowActivate) &&
      ZmierzonaRama(this) > 0 &&
      !NaEkranie(this))
    QMetaObject::invokeMethod(
        Peer(),
        [this] {
          ++PoprawkiPolozenia;
          UmiescZRamaNaEkranie(this);
        },
        Qt::QueuedConnection);
  return wynik;
}

bool TFmORXRapDlgBase::CloseQuery() { return TForm::CloseQuery(); }

void TFmORXRapDlgBase::UporzadkujPanele() {
  auto zbierz = [](TWinControl* rodzic, std::map<int, TWinControl*>& mapa) {
    for (int i = 0; i < rodzic->ControlCount(); ++i) {
      auto* p = dynamic_cast<TORXPanel*>(rodzic->Controls(i));
      // Panels are keyed by Top, so a later panel with the same Top as an earlier one replaces it.
      if (p && p->GetVisible()) mapa[p->GetTop()] = p;
    }
  };
  std::map<int, TWinControl*> panele;
  zbierz(this, panele);
  // Scroll boxes are searched only when no visible panel sits directly on the dialog.
  if (panele.empty()) {
    for (int i = 0; i < ControlCount(); ++i)
      if (auto* sb = dynamic_cast<TScrollBox*>(Controls(i))) zbierz(sb, panele);
  }
  KolejnoscPaneli.clear();
  int nr = 0;
  // The map iterates in ascending Top, so tab orders run from top to bottom. For example, Tops 8,
  // 40 and 90 get orders 0, 1 and 2.
  for (auto& [top, panel] : panele) {
    panel->SetTabOrder(nr++);
    KolejnoscPaneli.push_back(panel);
  }
}

void TFmORXRapDlgBase::DopasujWysokoscDialogu() {
  // Distances are not scaled (the database's scaling is the identity).
  int h = StatBar->GetHeight() + 8;
  for (int i = 0; i < ControlCount(); ++i) {
    auto* p = dynamic_cast<TPanel*>(Controls(i));
    if (p && p->GetVisible()) h += p->GetHeight();
  }
  SetClientHeight(h);
}

bool CzyRaportZZakladki(TMConfig* konfig) { return konfig && konfig->FindParam("RaportZZakladki"); }

bool CzyPrzyciskZSekcji(TMConfig* konfig) { return konfig && konfig->FindParam("PrzyciskZSekcji"); }

bool BrakUprawnieniaDoRaportu(TDmORXWDWykazy* wykazy, int prawo, TMConfig* konfig) {
  if (prawo == 191) return false;
  TORXBazaDanych* baza = wykazy ? wykazy->GetBazaDanych() : nullptr;
  auto brak = [&](int p) {
    if (!baza) return true;
    // Permissions are fetched anew for each check; no database or no permissions means the right
    // is missing.
    std::unique_ptr<TORXUprawnienia> u = baza->GetUprawnienia();
    return !u || !u->Contains(p);
  };
  // Without "RaportZZakladki", the report's own right is checked.
  if (!CzyRaportZZakladki(konfig)) return brak(prawo);
  return brak(CzyPrzyciskZSekcji(konfig) ? 202 : 205);
}
