#include "reports/windows/RamaNaEkranie.h"

#include <QMargins>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/vcl/Form.h"
#include "platform/vcl/Screen.h"

namespace {

// The frame the window manager gave the shown window (empty while it has none). The window's
// own area is where the window system reports it; the frame stands around it.
QMargins Rama(QWidget* w) {
  QWindow* okno = w && w->isVisible() ? w->windowHandle() : nullptr;
  return okno ? okno->frameMargins() : QMargins();
}

}  // namespace

int ZmierzonaRama(TForm* okno) {
  if (!okno || okno->GetParent()) return 0;
  const QMargins m = Rama(okno->Peer());
  return m.top() + m.bottom();
}

bool NaEkranie(TForm* okno) {
  QWidget* w = okno ? okno->Peer() : nullptr;
  const QMargins m = Rama(w);
  if (m.top() + m.bottom() <= 0) return true;
  const int obszarGora = Screen->GetWorkAreaTop();
  return w->geometry().top() - m.top() >= obszarGora &&
         w->geometry().bottom() + m.bottom() < obszarGora + Screen->GetWorkAreaHeight();
}

bool UmiescZRamaNaEkranie(TForm* okno) {
  if (!okno || okno->GetParent()) return false;
  QWidget* w = okno->Peer();
  int lewo = okno->GetLeft(), gora = okno->GetTop(), rama = okno->FrameHeight();
  const QMargins m = Rama(w);
  const bool zmierzona = m.top() + m.bottom() > 0;
  if (zmierzona) {
    lewo = w->geometry().left() - m.left();
    gora = w->geometry().top() - m.top();
    rama = m.top() + m.bottom();
  }
  const int obszarGora = Screen->GetWorkAreaTop(), obszarWys = Screen->GetWorkAreaHeight();
  const int wys = std::min(okno->GetHeight(), obszarWys - rama);
  // A window partly off the screen goes to the middle of its room, clear of both edges.
  int nowaGora = gora;
  if (gora < obszarGora || gora + rama + wys > obszarGora + obszarWys)
    nowaGora = obszarGora + std::max(0, obszarWys - rama - wys) / 2;
  if (nowaGora != gora || wys != okno->GetHeight() || lewo != okno->GetLeft())
    okno->SetBounds(lewo, nowaGora, okno->GetWidth(), wys);
  return zmierzona;
}
