/*
 * A form's window is a top-level QWidget tagged with its TForm pointer, so one application-wide
 * KeyRouter can find the form of any widget receiving a key and offer it to DialogKey. Showing
 * goes through PlaceOnScreen and FitToScreen. ShowModal runs a nested QEventLoop, which CheckModal
 * quits once a modal result gets past CloseQuery and OnClose. Close and SetModalResult queue their
 * work on Context(), so it runs after the current handler returns. In a windowless run there is no
 * QWidget, and Context is a plain QObject owned by the form.
 */
#include "platform/vcl/Form.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QPointer>
#include <QWidget>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/RunMode.h"

namespace {
const char kFormProperty[] = "kvForm";

// Only the form's top-level widget carries the property. Any widget of the window reaches it
// through window(), and a window without the property gives null.
TForm* FormOfWidget(QWidget* w) {
  if (!w) return nullptr;
  QWidget* win = w->window();
  return static_cast<TForm*>(win->property(kFormProperty).value<void*>());
}

// Gives a window's keys to its controls before the focused widget sees them (the status-button
// bars' shortcuts work from any control of the window).
class KeyRouter : public QObject {
public:
  bool eventFilter(QObject* obj, QEvent* e) override {
    // Returning false lets Qt deliver the event normally.
    if (e->type() != QEvent::KeyPress || !obj->isWidgetType()) return false;
    auto* ke = static_cast<QKeyEvent*>(e);
    TForm* form = FormOfWidget(static_cast<QWidget*>(obj));
    // Auto-repeat is ignored, so holding a key down does not run its shortcut again and again.
    if (!form || ke->isAutoRepeat()) return false;
    TShortCut sc = vcl::ShortCutFromQt(ke->key(), static_cast<int>(ke->modifiers()));
    if (sc == 0) return false;
    // A handler that raised has used the key: passing it on would run the shortcut again at
    // every parent widget.
    bool used = true;
    vcl::Guarded([&] { used = form->DialogKey(sc); });
    return used;
  }
};

void InstallKeyRouter() {
  // One router serves the whole application. The first form installs it and it is never removed.
  static KeyRouter* router = nullptr;
  if (router) return;
  router = new KeyRouter;
  qApp->installEventFilter(router);
}
}  // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  vcl::EnsureQt();
  InstallKeyRouter();
  InitVisible(false);
  // A windowless form gets no peer, so each Apply* method below returns at once.
  if (Windowless()) return;
  auto* w = new QWidget(nullptr, Qt::Window);
  // FormOfWidget reads this pointer back from any widget of the window.
  w->setProperty(kFormProperty, QVariant::fromValue<void*>(this));
  SetPeer(w);
  ApplyFlags();
}

TForm::~TForm() {
  // loop_ points at ShowModal's stack loop. Destroying the form while it is modal ends that loop.
  if (loop_) loop_->quit();
  // A windowless run shows no window and seldom runs the event loop: the polish request Qt
  // posts for every new widget waits in one list, which each widget deleted would search.
  if (vcl::WindowlessRun()) QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
  if (Application) Application->FormGone(this);
  delete context_;
}

QObject* TForm::Context() {
  if (!Windowless()) return Peer();
  // The object is made on first use and deleted in the destructor, which drops any calls still
  // queued on it.
  if (!context_) context_ = new QObject;
  return context_;
}

void TForm::AfterConstruction() {
  if (OnCreate) OnCreate(this);
}

void TForm::BeforeDestruction() {
  if (OnDestroy) OnDestroy(this);
}

void TForm::ApplyText() {
  if (QWidget* w = Peer()) w->setWindowTitle(QString::fromStdString(text_.str()));
}

void TForm::ApplyGeometry() {
  QWidget* w = Peer();
  if (!w) return;
  // Sizeable styles lift a fixed size left by an earlier fixed style. The other styles lock the
  // window to its current width and height.
  if (borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin) {
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    w->setFixedSize(GetWidth(), GetHeight());
  }
  w->move(GetLeft(), GetTop());
  w->resize(GetWidth(), GetHeight());
}

void TForm::ApplyFlags() {
  QWidget* w = Peer();
  if (!w) return;
  // With CustomizeWindowHint, Qt shows only the title-bar buttons added below.
  Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint;
  if (borderStyle_ == bsNone) {
    f |= Qt::FramelessWindowHint;
  } else {
    f |= Qt::WindowTitleHint;
    if (borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin) f |= Qt::Tool;
    if (borderIcons_ & biSystemMenu) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // A dialog never gets a minimise button, and only bsSizeable gets maximise (bsSizeToolWin does
    // not).
    if ((borderIcons_ & biMinimize) && borderStyle_ != bsDialog) f |= Qt::WindowMinimizeButtonHint;
    if ((borderIcons_ & biMaximize) && (borderStyle_ == bsSizeable)) f |= Qt::WindowMaximizeButtonHint;
  }
  // setWindowFlags hides a shown widget, so the visibility is remembered and restored after the
  // geometry is reapplied.
  bool shown = w->isVisible();
  w->setWindowFlags(f);
  ApplyGeometry();
  if (shown) w->show();
}

void TForm::SetBorderStyle(TFormBorderStyle s) {
  borderStyle_ = s;
  ApplyFlags();
}

void TForm::SetBorderIcons(int icons) {
  borderIcons_ = icons;
  ApplyFlags();
}

void TForm::SetWindowState(TWindowState s) {
  windowState_ = s;
  QWidget* w = Peer();
  // The state is only stored while the form is hidden. SetVisible applies it when the form is
  // shown.
  if (!w || !GetVisible()) return;
  w->setWindowState(s == wsMinimized ? Qt::WindowMinimized : s == wsMaximized ? Qt::WindowMaximized
                                                                           : Qt::WindowNoState);
}

namespace {
// The frame height of the last framed window.
int g_ramaWys = -1;

bool ZSystememOkien() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;  // a windowless run
  const QString p = QGuiApplication::platformName();
  return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

void ZmierzRame(QWidget* w) {
  if (!w || !w->isVisible()) return;
  // For example, a frame geometry 630 high around a client area 600 high gives 30. A result of
  // zero or less keeps the last value measured.
  const int wys = w->frameGeometry().height() - w->geometry().height();
  if (wys <= 0) return;
  g_ramaWys = wys;
}
}  // namespace

int TForm::FrameHeight() const {
  // A form embedded in another control has no frame of its own.
  if (GetParent()) return 0;
  // A frame measured on a shown window counts on any platform; an estimate only where a window
  // system draws one.
  ZmierzRame(Peer());
  if (g_ramaWys > 0) return g_ramaWys;
  if (!ZSystememOkien()) return 0;
  QStyle* s = QApplication::style();
  const int brzeg = s ? s->pixelMetric(QStyle::PM_DefaultFrameWidth) : 2;
  // For example, a frame width of 1 is raised to 2 and a title bar of 24 gives 24 + 4 = 28. 24 and
  // 2 stand in when there is no style.
  return (s ? s->pixelMetric(QStyle::PM_TitleBarHeight) : 24) + 2 * std::max(brzeg, 2);
}

void TForm::PlaceOnScreen() {
  // The form is placed once per SetPosition, which clears placed_.
  if (placed_) return;
  placed_ = true;
  if (position_ == poDesigned || position_ == poDefault) return;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect r = screen->availableGeometry();
  // The form centres on the main or owner form only when that form is visible and is not this one.
  // Otherwise it centres on the screen's available area.
  if (position_ == poMainFormCenter || position_ == poOwnerFormCenter) {
    TForm* other = position_ == poMainFormCenter ? Application->GetMainForm()
                                                 : dynamic_cast<TForm*>(GetOwner());
    if (other && other != this && other->GetVisible())
      r = QRect(other->GetLeft(), other->GetTop(), other->GetWidth(), other->GetHeight());
  }
  // For example, an area of 1920×1040 at 0,0 and a form of 400×300 give left 760 and top 370.
  PlaceAt(r.x() + (r.width() - GetWidth()) / 2, r.y() + (r.height() - GetHeight()) / 2, GetWidth(),
          GetHeight());
}

void TForm::FitToScreen() {
  // Child forms and runs without a GUI application are not fitted.
  if (GetParent() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect r = screen->availableGeometry();
  // The frame the window system adds around the window's own area.
  int ramaX = 0, ramaY = 0;
  // The frame can only be measured on a shown window, so before the show it counts as zero.
  if (QWidget* w = Peer(); w && w->isVisible()) {
    ramaX = std::max(0, w->frameGeometry().width() - w->geometry().width());
    ramaY = std::max(0, w->frameGeometry().height() - w->geometry().height());
  }
  // For example, a 1920×1040 area at 0,0, a frame of 0×30 and an 800×1200 form at 1500,100 give
  // height 1010 and left clamp(1500, 0, 1120) = 1120. Top becomes clamp(100, 0, 0) = 0. The max()
  // keeps each upper bound at least the lower one, as std::clamp requires, and right()+1 is used
  // because QRect::right() is left+width-1.
  const int szer = std::min(GetWidth(), r.width() - ramaX), wys = std::min(GetHeight(), r.height() - ramaY);
  const int lewo = std::clamp(GetLeft(), r.left(), std::max(r.left(), r.right() + 1 - ramaX - szer));
  const int gora = std::clamp(GetTop(), r.top(), std::max(r.top(), r.bottom() + 1 - ramaY - wys));
  // PlaceAt runs only when something changed.
  if (szer != GetWidth() || wys != GetHeight() || lewo != GetLeft() || gora != GetTop()) PlaceAt(lewo, gora, szer, wys);
}

void TForm::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  if (GetVisible()) FitToScreen();
}

void TForm::SetVisible(bool v) {
  // Repeated calls do nothing, so OnShow and OnHide fire only on a real change.
  if (v == GetVisible()) return;
  if (v) {
    PlaceOnScreen();
    FitToScreen();
  }
  TWinControl::SetVisible(v);
  if (v) {
    if (windowState_ != wsNormal) SetWindowState(windowState_);
    if (OnShow) OnShow(this);
    // The form is fitted again after showing, now with the frame that can be measured.
    FitToScreen();
  } else {
    if (OnHide) OnHide(this);
  }
}

void TForm::ApplyVisible() {
  QWidget* w = Peer();
  if (!w) return;
  // An embedded form is shown like any child control.
  if (GetParent()) {
    TWinControl::ApplyVisible();
    return;
  }
  w->setVisible(GetVisible());
}

void TForm::BringToFront() {
  if (QWidget* w = Peer()) {
    w->raise();
    w->activateWindow();
  }
}

TWinControl* TForm::GetActiveControl() const {
  QWidget* w = Peer();
  // Without a window, the focus is the control recorded in focus_.
  if (!w) return focus_;
  QWidget* focus = w ? w->focusWidget() : nullptr;
  // A depth-first search over the child controls finds the control whose widget, or whose widget's
  // focus proxy, has the focus.
  std::function<TWinControl*(const TWinControl*)> find = [&](const TWinControl* p) -> TWinControl* {
    for (int i = 0; i < p->ControlCount(); ++i) {
      auto* c = dynamic_cast<TWinControl*>(p->Controls(i));
      if (!c) continue;
      if (c->Peer() && (c->Peer() == focus || c->Peer()->focusProxy() == focus)) return c;
      if (TWinControl* r = find(c)) return r;
    }
    return nullptr;
  };
  return focus ? find(this) : nullptr;
}

void TForm::SetActiveControl(TWinControl* c) {
  if (c) c->SetFocus();
}

bool TForm::DialogKey(TShortCut sc) { return TWinControl::DialogKey(sc); }

int TForm::ShowModal() {
  if (!vcl::UserPresent() || !Peer()) {
    vcl::LogUnattended(AnsiString("Okno \"") + GetCaption() + "\" nie zostało pokazane (brak użytkownika).");
    return mrCancel;
  }
  // The check comes after the no-user case, so an unattended run never raises here.
  if (GetVisible() || modal_) throw Exception("Nie można pokazać modalnie okna, które jest już widoczne");
  QWidget* w = Peer();
  modalResult_ = mrNone;
  modal_ = true;
  // The modality is set before showing, while the widget is still hidden.
  w->setWindowModality(Qt::ApplicationModal);
  Show();
  QEventLoop loop;
  loop_ = &loop;
  if (modalResult_ != mrNone) CheckModal();  // OnShow may have answered already
  // The loop runs until CheckModal or the destructor quits it.
  if (modal_) loop.exec();
  loop_ = nullptr;
  modal_ = false;
  // The result is taken before Hide, so an OnHide handler that sets ModalResult does not change
  // the answer.
  int result = modalResult_;
  Hide();
  w->setWindowModality(Qt::NonModal);
  return result;
}

void TForm::SetModalResult(int r) {
  modalResult_ = r;
  // The check is queued so the handler that set the result finishes first.
  if (modal_ && r != mrNone && Context())
    QMetaObject::invokeMethod(Context(), [this] { CheckModal(); }, Qt::QueuedConnection);
}

void TForm::CheckModal() {
  // A queued check arriving after the loop has ended does nothing.
  if (!modal_ || modalResult_ == mrNone) return;
  TCloseAction action = caHide;
  bool ok = CloseQuery();
  if (ok && OnClose) OnClose(this, action);
  // A refusal resets the result to mrNone, so the window stays modal and a later SetModalResult
  // asks again.
  if (!ok || action == caNone) {
    modalResult_ = mrNone;
    return;
  }
  modal_ = false;
  if (loop_) loop_->quit();
}

bool TForm::CloseQuery() {
  bool can = true;
  if (OnCloseQuery) OnCloseQuery(this, can);
  return can;
}

void TForm::Close() {
  // Repeated Close calls share one queued DoClose. Once the window is destroyed, Close does
  // nothing.
  if (closePending_ || !Context()) return;
  closePending_ = true;
  QMetaObject::invokeMethod(
      Context(),
      [this] {
        closePending_ = false;
        vcl::Guarded([this] { DoClose(); });
      },
      Qt::QueuedConnection);
}

void TForm::DoClose() {
  if (modal_) {
    // A modal form answers mrCancel instead, so CheckModal runs CloseQuery and OnClose.
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (action == caNone) return;
  bool mainForm = Application->GetMainForm() == this;
  if (action == caMinimize) {
    SetWindowState(wsMinimized);
  } else {
    Hide();
  }
  // Closing the main form ends the application whatever the action, even caFree.
  if (mainForm) {
    Application->Terminate();
  } else if (action == caFree) {
    // The QPointer goes null if the context is destroyed first, so Free is skipped for a form
    // already gone.
    QPointer<QObject> alive = Context();
    QTimer::singleShot(0, qApp, [this, alive] { if (alive) Free(); });
  }
}

bool TForm::PeerEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::Close:
      // The user closed the window: run the class library's close instead of Qt's.
      e->ignore();
      vcl::Guarded([this] { DoClose(); });
      return true;
    case QEvent::Resize: {
      QSize s = static_cast<QResizeEvent*>(e)->size();
      // Only a real size change updates the bounds and fires OnResize. Returning false lets Qt
      // still handle the resize.
      if (s.width() != GetWidth() || s.height() != GetHeight()) {
        PlaceAt(GetLeft(), GetTop(), s.width(), s.height());
        if (OnResize) OnResize(this);
      }
      return false;
    }
    case QEvent::WindowActivate:
      if (OnActivate) OnActivate(this);
      return false;
    default:
      return TWinControl::PeerEvent(e);
  }
}
