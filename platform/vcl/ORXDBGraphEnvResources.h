// TDmORXDBGraphEnvResources: the suite's record of the modal windows on screen, for the
// automatic log-out: a modal dialog registers itself with four callbacks while it is shown;
// the log-out asks each whether it may close, closes it and brings dialogs to the front.
#pragma once

#include <functional>
#include <vector>

class TForm;

struct TORXOknoModalne {
  TForm* okno = nullptr;
  std::function<void(bool& mozna)> CzyMoznaZamknac;
  std::function<void(bool& zamkniete)> Zamknij;
  std::function<void(bool& aktywne, bool& naWierzchu)> Stan;
  std::function<void()> NaWierzch;
};

class TDmORXDBGraphEnvResources {
public:
  // Waits until the program is restored (ours never is minimised away) and answers whether the
  // window may be shown: what the callback says.
  static bool WaitForAppRestoreBeforeShowingModalForm(TForm* okno, const std::function<bool()>& czyMoznaPokazac);
  static void OnModalFormShow(const TORXOknoModalne& okno);
  static void OnModalFormHide(TForm* okno);
  // The automatic log-out in progress.
  static bool AutoLogoutInProgress();
  static void SetAutoLogoutInProgress(bool w);
  // The registered windows, last shown last.
  static const std::vector<TORXOknoModalne>& OknaModalne();
  // The log-out: closes every registered window that may be closed; true when all closed.
  static bool ZamknijOknaPrzyWylogowaniu();
};
