// TFmORXProgress: the suite's modal progress window. Pokaz shows it, runs the work closure once
// with the window and returns when the closure returns (false when the user asked to stop).
// An exception of the closure closes the window and passes on. With no user present the
// closure gets a window-less object: texts are kept, nothing is shown, nothing is stopped.
#pragma once

#include <functional>
#include <memory>

#include "platform/rtl/AnsiString.h"
#include "platform/suite/RapPostep.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/ProgressBar.h"

class TDmORXWDWykazy;
class TFmORXProgress;

// The progress window: three lines of text, the bar and "Przerwij". Closing it asks the work
// to stop; it goes away when the work ends.
class TProgressForm : public TForm {
public:
  TProgressForm(TFmORXProgress* postep, bool przerywalny, int maks);
  TLabel* Linie[3];
  TProgressBar* Pasek;
  TButton* BtnPrzerwij;
};

class TFmORXProgress : public IRapPostep {
public:
  using TPraca = std::function<void(TFmORXProgress*)>;

  // przerywalny: the window offers "Przerwij"; maks: the progress bar's maximum (below 1: the
  // bar only shows that work goes on); the last flag is not used by this window.
  static bool Pokaz(TDmORXWDWykazy* wykazy, const TPraca& praca, bool przerywalny, int maks, bool opcja);

  void UstawTekst1(const AnsiString& tekst) override;
  void UstawTekst2(const AnsiString& tekst) override;
  void UstawTekst3(const AnsiString& tekst) override;
  void UstawProgress(int pozycja) override;
  // True once the user has asked to stop (keeps the window answering meanwhile).
  bool CzyPrzerwac() override;

  const AnsiString& Tekst(int linia) const { return teksty_[linia < 1 ? 0 : linia > 3 ? 2 : linia - 1]; }
  int Progress() const { return progress_; }
  // The window while Pokaz runs with a user present, else null (for tests).
  TProgressForm* Okno() const { return okno_.get(); }
  // As the user's click on "Przerwij".
  void Przerwij() { przerwij_ = true; }

  ~TFmORXProgress();

private:
  TFmORXProgress() = default;
  void UstawTekst(int i, const AnsiString& tekst);
  void Odswiez(bool teraz);

  AnsiString teksty_[3];
  int progress_ = 0;
  bool przerwij_ = false;
  std::unique_ptr<TProgressForm, void (*)(TProgressForm*)> okno_{nullptr, nullptr};
  long long ostatnieOdswiezenie_ = 0;
};
