/*
 * Keeps, in a function-local static list, the modal windows registered while shown, plus a flag
 * for the automatic log-out. Hiding a form removes every entry for it. The log-out asks each
 * window, last shown first, whether it may close, and then closes it.
 */
#include "platform/vcl/ORXDBGraphEnvResources.h"

#include <algorithm>

namespace {
std::vector<TORXOknoModalne>& Okna() {
  static std::vector<TORXOknoModalne> okna;
  return okna;
}
bool wylogowanie = false;
}  // namespace

bool TDmORXDBGraphEnvResources::WaitForAppRestoreBeforeShowingModalForm(TForm*,
                                                                       const std::function<bool()>& czyMoznaPokazac) {
  // With no callback the window may always be shown.
  return !czyMoznaPokazac || czyMoznaPokazac();
}

void TDmORXDBGraphEnvResources::OnModalFormShow(const TORXOknoModalne& okno) { Okna().push_back(okno); }

void TDmORXDBGraphEnvResources::OnModalFormHide(TForm* okno) {
  auto& o = Okna();
  o.erase(std::remove_if(o.begin(), o.end(), [okno](const TORXOknoModalne& w) { return w.okno == okno; }), o.end());
}

bool TDmORXDBGraphEnvResources::AutoLogoutInProgress() { return wylogowanie; }
void TDmORXDBGraphEnvResources::SetAutoLogoutInProgress(bool w) { wylogowanie = w; }
const std::vector<TORXOknoModalne>& TDmORXDBGraphEnvResources::OknaModalne() { return Okna(); }

bool TDmORXDBGraphEnvResources::ZamknijOknaPrzyWylogowaniu() {
  bool wszystkie = true;
  std::vector<TORXOknoModalne> kopia = Okna();  // closing unregisters
  for (auto it = kopia.rbegin(); it != kopia.rend(); ++it) {
    bool mozna = false, zamkniete = false;
    if (it->CzyMoznaZamknac) it->CzyMoznaZamknac(mozna);
    if (mozna && it->Zamknij) it->Zamknij(zamkniete);
    // A window that may not close, or that did not report closing, makes the answer false; with no
    // windows it is true.
    wszystkie = wszystkie && zamkniete;
  }
  return wszystkie;
}
