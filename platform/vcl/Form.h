// TForm: a window built in code. Constructed hidden; Show/ShowModal/Close with the class
// library's events. Close takes effect after the current handler returns. In a windowless run
// the form has no window: it shows nothing and ShowModal answers mrCancel, as with no user.
#pragma once

#include <functional>

#include "platform/vcl/Control.h"

class QEventLoop;

enum TModalResult : int {
  mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
};
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poDefault, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TBorderIcon : int { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TForm : public TWinControl {
public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  void SetVisible(bool v) override;
  // A shown top-level window stays inside the screen's available area: no larger than it and
  // moved into it.
  void SetBounds(int left, int top, int width, int height) override;
  // The height of the frame the window system puts around the window: measured once the window
  // is framed, before that as the last framed window had it, else the style's title bar and
  // borders; none on a platform without a window system.
  int FrameHeight() const;
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Shows the window modally and answers its modal result (mrCancel at once, and logged, when
  // no user is there). A window already shown cannot be made modal (raises Exception).
  int ShowModal();
  bool IsModal() const { return modal_; }
  int GetModalResult() const { return modalResult_; }
  void SetModalResult(int r);
  // Closes the window once the current handler has returned.
  void Close();
  // Asks OnCloseQuery; true when the window may close.
  bool CloseQuery();
  void BringToFront();

  TFormBorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle s);
  int GetBorderIcons() const { return borderIcons_; }
  void SetBorderIcons(int icons);  // TBorderIcon bits
  TPosition GetPosition() const { return position_; }
  void SetPosition(TPosition p) { position_ = p; placed_ = false; }
  TWindowState GetWindowState() const { return windowState_; }
  void SetWindowState(TWindowState s);

  TWinControl* GetActiveControl() const;
  void SetActiveControl(TWinControl* c);

  void AfterConstruction() override;
  void BeforeDestruction() override;

  // Offers a key of the window to its controls (the status-button bars run their shortcuts).
  bool DialogKey(TShortCut sc) override;

  TNotifyEvent OnCreate, OnShow, OnHide, OnDestroy, OnResize, OnActivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

protected:
  void ApplyText() override;
  void ApplyVisible() override;
  void ApplyGeometry() override;
  bool PeerEvent(QEvent* e) override;

private:
  void DoClose();
  void CheckModal();
  void ApplyFlags();
  void PlaceOnScreen();
  void FitToScreen();
  // What a queued call of the form runs in: the window (null once Qt destroyed it), or in a
  // windowless run an object of the form's own (a call queued for a form gone is dropped).
  QObject* Context();

  int modalResult_ = mrNone;
  bool modal_ = false;
  QEventLoop* loop_ = nullptr;
  TFormBorderStyle borderStyle_ = bsSizeable;
  int borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  bool placed_ = false;
  bool closePending_ = false;
  QObject* context_ = nullptr;
  friend class TWinControl;
  TWinControl* focus_ = nullptr;  // the control with the focus, without a window
};
