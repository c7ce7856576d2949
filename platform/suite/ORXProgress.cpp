/*
 * Runs a long job on the GUI thread behind a modal progress window. Pokaz creates a TFmORXProgress
 * on its stack, builds the window only when a user is present, and hands the object to the work
 * closure. The setters store the value, update the window when there is one and pump messages at
 * most every 50 ms. "Przerwij" or closing the window sets the flag that CzyPrzerwac returns. The
 * window is freed by ZwolnijOkno when the object goes out of scope, which also happens on an
 * exception.
 */
#include "platform/suite/ORXProgress.h"

#include <QWidget>
#include <chrono>

#include "platform/vcl/Application.h"
#include "platform/vcl/RunMode.h"

TProgressForm::TProgressForm(TFmORXProgress* postep, bool przerywalny, int maks) : TForm(nullptr) {
  SetCaption("Proszę czekać");
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  SetPosition(poScreenCenter);
  Font()->SetName("Arial");
  Font()->SetHeight(-13);
  SetBounds(0, 0, 400, 150);
  for (int i = 0; i < 3; ++i) {
    Linie[i] = new TLabel(this);
    Linie[i]->SetParent(this);
    Linie[i]->SetAutoSize(false);
    Linie[i]->SetBounds(12, 10 + 20 * i, 376, 18);
  }
  Pasek = new TProgressBar(this);
  Pasek->SetParent(this);
  Pasek->SetBounds(12, 74, 376, 16);
  Pasek->SetMax(maks > 0 ? maks : 0);  // 0..0: a busy bar
  BtnPrzerwij = new TButton(this);
  BtnPrzerwij->SetParent(this);
  BtnPrzerwij->SetCaption("Przerwij");
  BtnPrzerwij->SetBounds(162, 108, 75, 25);
  BtnPrzerwij->SetVisible(przerywalny);
  // The button disables itself after a click, so stopping is asked for only once.
  BtnPrzerwij->OnClick = [this, postep](TObject*) {
    postep->Przerwij();
    BtnPrzerwij->SetEnabled(false);
  };
  // Closing the window asks to stop; the window itself goes when the work ends.
  OnCloseQuery = [this, postep, przerywalny](TObject*, bool& can) {
    if (przerywalny) {
      postep->Przerwij();
      BtnPrzerwij->SetEnabled(false);
    }
    // The window never closes at the user's request. Without "Przerwij" on offer, closing it does
    // nothing.
    can = false;
  };
}

namespace {
long long Teraz() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
// The window's modality is dropped before the form is freed.
void ZwolnijOkno(TProgressForm* f) {
  if (!f) return;
  f->Hide();
  if (QWidget* w = f->Peer()) w->setWindowModality(Qt::NonModal);
  f->Free();
}
}  // namespace

TFmORXProgress::~TFmORXProgress() = default;

bool TFmORXProgress::Pokaz(TDmORXWDWykazy*, const TPraca& praca, bool przerywalny, int maks, bool) {
  TFmORXProgress postep;
  if (vcl::UserPresent()) {
    vcl::EnsureQt();
    postep.okno_ = std::unique_ptr<TProgressForm, void (*)(TProgressForm*)>(
        vcl::Create<TProgressForm>(&postep, przerywalny, maks), &ZwolnijOkno);
    // While the work runs, the application's other windows take no input.
    if (QWidget* w = postep.okno_->Peer()) w->setWindowModality(Qt::ApplicationModal);
    postep.okno_->Show();
    // Passing true paints at once, past the 50 ms throttle.
    postep.Odswiez(true);
  }
  praca(&postep);  // an exception leaves through here; the window goes with postep
  // Returns false whenever stopping was asked for, even if the work went on to the end.
  return !postep.przerwij_;
}

void TFmORXProgress::UstawTekst(int i, const AnsiString& tekst) {
  teksty_[i] = tekst;
  if (okno_) {
    okno_->Linie[i]->SetCaption(tekst);
    Odswiez(false);
  }
}

void TFmORXProgress::UstawTekst1(const AnsiString& tekst) { UstawTekst(0, tekst); }
void TFmORXProgress::UstawTekst2(const AnsiString& tekst) { UstawTekst(1, tekst); }
void TFmORXProgress::UstawTekst3(const AnsiString& tekst) { UstawTekst(2, tekst); }

void TFmORXProgress::UstawProgress(int pozycja) {
  progress_ = pozycja;
  if (okno_) {
    okno_->Pasek->SetPosition(pozycja);
    Odswiez(false);
  }
}

bool TFmORXProgress::CzyPrzerwac() {
  if (okno_) Odswiez(false);
  return przerwij_;
}

void TFmORXProgress::Odswiez(bool teraz) {
  // The work runs on the GUI thread: let the window paint and take clicks now and then.
  long long t = Teraz();
  // For example, after a pump at 1000 ms a call at 1030 ms returns at once and a call at 1050 ms
  // pumps again.
  if (!teraz && t - ostatnieOdswiezenie_ < 50) return;
  ostatnieOdswiezenie_ = t;
  Application->ProcessMessages();
}
