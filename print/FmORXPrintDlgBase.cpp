/*
 * Builds the shared frame of the modal print dialogs. The constructor adds a bottom status bar
 * with four navigation buttons, takes their texts from the language file and routes their clicks
 * to StatBarButtonClick. That handler looks at the active control to decide whether Up, Down,
 * Enter or Ctrl+Enter should move the focus, commit through WywolajWybor, or be left to the
 * control; any other button goes to ObsluzPrzycisk. ShowModal waits for the application to be
 * restored, registers the window with the suite's modal-window record for the automatic log-out,
 * and unregisters it on return.
 */
#include "print/FmORXPrintDlgBase.h"

#include "platform/brk/MLgTools.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/DateTimePicker.h"
#include "platform/vcl/Grid.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ORXDBGraphEnvResources.h"
#include "platform/vcl/ShortCut.h"
#include "platform/vcl/StatusButtonBar.h"

namespace {

struct PrzyciskNawigacji {
  const char* nazwa;
  const char* tekst;
  int skrot;
  const char* idTekstu;
};

// The navigation buttons of the design: name, text, shortcut, language text.
const PrzyciskNawigacji kNawigacja[] = {
    {"PrevCtrl", "Poprz. pole", VK_UP, "StatBarButtons1Text_00001"},
    {"NextCtrl", "Nast. pole", VK_DOWN, "StatBarButtons1Text_00002"},
    {"Enter", "Zatw. pole", VK_RETURN, "StatBarButtons1Text_00003"},
    {"CtrlEnter", "Zatw. pole", scCtrl | VK_RETURN, "StatBarButtons1Text_00004"},
};

}  // namespace

TFmORXPrintDlgBase::TFmORXPrintDlgBase(TComponent* owner) : TFmORXPrintBase(owner) {
  StatBar = new TMStatusButtonBar(this);
  StatBar->SetParent(this);
  StatBar->SetAlign(alBottom);
  for (const PrzyciskNawigacji& p : kNawigacja) StatBar->Buttons()->Add(p.nazwa, p.tekst, p.skrot, false);
  StatBar->OnButtonClick = [this](TObject* s, TMStatusButton* b, bool& h) { StatBarButtonClick(s, b, h); };
  // The design text is the fallback when the language section has no text for the identifier.
  for (const PrzyciskNawigacji& p : kNawigacja)
    if (TMStatusButton* b = StatBar->FindButton(p.nazwa))
      b->SetText(TMLgTools::GetString("OrxPrint_FORXPRDG", p.idTekstu, 0, b->GetText()));
}

bool TFmORXPrintDlgBase::ZamknijPrzyWylogowaniu() {
  SetModalResult(mrCancel);
  return true;
}

bool TFmORXPrintDlgBase::CzyMoznaPokazac() { return !TDmORXDBGraphEnvResources::AutoLogoutInProgress(); }

void TFmORXPrintDlgBase::OdswiezPasekStatusu() {
  for (const PrzyciskNawigacji& p : kNawigacja)
    if (TMStatusButton* b = StatBar->FindButton(p.nazwa)) {
      // The buttons are reset on each refresh before ModyfikujPrzyciski, so a derived form's
      // earlier changes to them do not carry over.
      b->SetEnabled(true);
      b->SetVisible(false);
    }
  ModyfikujPrzyciski(StatBar);
}

void TFmORXPrintDlgBase::StatBarButtonClick(TObject*, TMStatusButton* przycisk, bool& obsluzony) {
  obsluzony = false;
  // The four flags start true. An open drop-down, a grid in extended edition or the suite menu
  // clears them all, which keeps every key for that control. dozwolone and wykonaj reach only
  // ObsluzPrzycisk.
  bool ruch = true, zatwierdz = true, dozwolone = true, wykonaj = true;
  TWinControl* a = GetActiveControl();
  auto wszystkie = [&](bool v) { ruch = zatwierdz = dozwolone = wykonaj = v; };
  if (auto* cb = dynamic_cast<TComboBox*>(a)) {
    if (cb->GetDroppedDown()) wszystkie(false);
  } else if (auto* dt = dynamic_cast<TDateTimePicker*>(a)) {
    if (dt->GetDroppedDown()) wszystkie(false);
  } else if (auto* g = dynamic_cast<TMCustomGrid*>(a)) {
    // A grid moves between its rows itself: the focus leaves it only upwards from its first
    // row, downwards from its last, or when it has no rows.
    if (g->GetExtendedEdition()) {
      wszystkie(false);
    } else if (g->GetRowCount() >= 1) {
      // With 5 rows, PrevCtrl moves on only at row 0 and NextCtrl only at row 4. Enter is not
      // limited here.
      ruch = (przycisk->HasName("PrevCtrl") && g->GetRow() == 0) ||
             (przycisk->HasName("NextCtrl") && g->GetRow() == g->GetRowCount() - 1);
    }
  } else if (dynamic_cast<TORXMenu*>(a)) {
    wszystkie(false);
  } else if (auto* m = dynamic_cast<TMemo*>(a)) {
    // A memo with selected text keeps the arrows, and one that wants Return keeps Enter for new
    // lines.
    ruch = m->GetSelLength() <= 0;
    zatwierdz = !m->GetWantReturns();
  }
  if (przycisk->HasName("PrevCtrl") || przycisk->HasName("NextCtrl")) {
    if (!ruch) return;
    if (auto* g = dynamic_cast<TMCustomGrid*>(a)) g->HideEditorNoMove();
    SelectNext(a, przycisk->HasName("NextCtrl"), true);
    obsluzony = true;
    return;
  }
  if (przycisk->HasName("Enter") || przycisk->HasName("CtrlEnter")) {
    if (!zatwierdz) return;
    obsluzony = true;
    bool ctrl = przycisk->HasName("CtrlEnter");
    // Plain Enter moves on unless WywolajWybor clears dalej. Ctrl+Enter starts with dalej false
    // and moves only if an override sets it. With no active control, the form itself is passed.
    bool dalej = !ctrl;
    WywolajWybor(a ? a : this, dalej, ctrl);
    if (dalej) {
      // The active control is read again because WywolajWybor may have moved the focus.
      if (auto* g = dynamic_cast<TMCustomGrid*>(GetActiveControl())) g->HideEditorNoMove();
      SelectNext(GetActiveControl(), true, true);
    }
    return;
  }
  obsluzony = ObsluzPrzycisk(przycisk, dozwolone, wykonaj);
}

int TFmORXPrintDlgBase::ShowModal() {
  // When the wait answers false, the dialog is not shown and the caller gets mrCancel.
  if (!TDmORXDBGraphEnvResources::WaitForAppRestoreBeforeShowingModalForm(this, [this] { return CzyMoznaPokazac(); }))
    return mrCancel;
  if (CzyObslugaWylogowania()) {
    TORXOknoModalne o;
    o.okno = this;
    o.CzyMoznaZamknac = [this](bool& m) { m = CzyMoznaZamknacPrzyWylogowaniu(); };
    o.Zamknij = [this](bool& z) { z = CzyMoznaZamknacPrzyWylogowaniu() && ZamknijPrzyWylogowaniu(); };
    o.Stan = [this](bool& aktywne, bool& naWierzchu) { aktywne = naWierzchu = GetVisible() && IsModal(); };
    o.NaWierzch = [this] {
      if (GetVisible() && GetEnabled()) BringToFront();
    };
    TDmORXDBGraphEnvResources::OnModalFormShow(o);
  }
  // The guard's destructor unregisters the form on every exit from TForm::ShowModal, an exception
  // included.
  struct Zwolnij {
    TForm* f;
    ~Zwolnij() { TDmORXDBGraphEnvResources::OnModalFormHide(f); }
  } zwolnij{this};
  return TForm::ShowModal();
}

bool TFmORXPrintDlgBase::PrzyciskZamykajacy(TMStatusButton* przycisk, bool wykonaj, bool& obsluzony) {
  bool ok = przycisk->HasName("OK");
  if (!ok && !przycisk->HasName("Anuluj")) return false;
  // With wykonaj false the button is only recognized: the method returns true with obsluzony
  // false, and nothing is committed or closed.
  obsluzony = wykonaj;
  if (!wykonaj) return true;
  if (ok) ZatwierdzEdycje();
  SetModalResult(ok ? mrOk : mrCancel);
  return true;
}

bool TFmORXPrintDlgBase::CloseQuery() {
  // During an automatic log-out, a dialog that may close skips TForm::CloseQuery.
  if (CzyMoznaZamknacPrzyWylogowaniu() && TDmORXDBGraphEnvResources::AutoLogoutInProgress()) return true;
  return TForm::CloseQuery();
}
