// TControl and TWinControl: the state and rules of a visual control; each owns a QWidget peer
// that shows the state, except in a windowless run, where no window is shown and a control is
// its state alone (Peer() is null). Visible is the control's own flag (a child of a hidden form
// stays Visible); aligned children are laid out by TWinControl::Realign.
#pragma once

#include <QFont>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "platform/vcl/Component.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/ShortCut.h"

class QWidget;
class QEvent;
class TWinControl;
class TForm;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// A window message handed to a control's Dispatch (e.g. the tray icon's callback message).
struct TMessage {
  unsigned Msg = 0;
  intptr_t WParam = 0;
  intptr_t LParam = 0;
  intptr_t Result = 0;
};

class TControl : public TComponent {
public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* GetParent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  int GetLeft() const { return left_; }
  int GetTop() const { return top_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);

  TAlign GetAlign() const { return align_; }
  void SetAlign(TAlign a);

  // The control's own flag, independent of its parents.
  bool GetVisible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible together with every parent up to a shown window.
  bool Showing() const;

  bool GetEnabled() const { return enabled_; }
  virtual void SetEnabled(bool v);

  // Caption and Text are one text, as in the class library (labels, buttons, edits).
  const AnsiString& GetCaption() const { return text_; }
  void SetCaption(const AnsiString& v) { SetText(v); }
  virtual AnsiString GetText() const { return text_; }
  virtual void SetText(const AnsiString& v);

  const AnsiString& GetHint() const { return hint_; }
  void SetHint(const AnsiString& v);
  bool GetShowHint() const { return showHint_; }
  void SetShowHint(bool v);

  TFont* Font() { return &font_; }
  // The font the control's text is drawn in: the widget's, or without one the parent's (the
  // application's for a window) with what Font sets, as Qt would resolve it.
  QFont DrawnFont() const;

  // The Qt widget showing this control (null in a windowless run, and once Qt destroyed it).
  QWidget* Peer() const;

  // Message handling: a form overrides Dispatch to take its own messages and passes the rest
  // on; Perform builds the message and dispatches it.
  virtual void Dispatch(TMessage& m) {}
  intptr_t Perform(unsigned msg, intptr_t wparam, intptr_t lparam) {
    TMessage m{msg, wparam, lparam, 0};
    Dispatch(m);
    return m.Result;
  }

  // Keyboard broadcast of the form (dialog keys): true when a control used the key.
  virtual bool DialogKey(TShortCut sc) { return false; }

  // Scales the control by M/D: its place and size, and its font's height when it has one; a
  // windowed control scales its children too, a form its client area but not its place.
  virtual void ChangeScale(int M, int D);

protected:
  // True when the controls get no widgets: a windowless run.
  static bool Windowless();
  // Takes ownership of the widget that shows this control.
  void SetPeer(QWidget* w);
  // Pushes the text to the widget.
  virtual void ApplyText() {}
  // Pushes the visibility to the widget.
  virtual void ApplyVisible();
  // Events of the widget; true consumes the event.
  virtual bool PeerEvent(QEvent* e) { return false; }
  // Geometry without the alignment rules (used by Realign).
  void PlaceAt(int left, int top, int width, int height);
  virtual void ApplyGeometry();
  void ApplyFont();
  // Sets the own flag without touching the widget (a form starts hidden).
  void InitVisible(bool v) { visible_ = v; }
  // After the bounds changed (a container lays out its children again).
  virtual void BoundsChanged(bool sizeChanged) {}

  AnsiString text_;

private:
  friend class TWinControl;
  friend class PeerFilter;

  TWinControl* parent_ = nullptr;
  QPointer<QWidget> peer_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  bool visible_ = true;
  bool enabled_ = true;
  bool showHint_ = false;
  AnsiString hint_;
  TFont font_;
};

class TWinControl : public TControl {
public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int i) const { return controls_.at(static_cast<size_t>(i)); }

  // Client area for the children and for alignment.
  virtual int GetClientWidth() const { return GetWidth(); }
  virtual int GetClientHeight() const { return GetHeight(); }
  void SetClientWidth(int v) { SetWidth(v + GetWidth() - GetClientWidth()); }
  void SetClientHeight(int v) { SetHeight(v + GetHeight() - GetClientHeight()); }
  // The widget the children's widgets live in.
  virtual QWidget* ClientPeer() const { return Peer(); }

  // Lays out the aligned children: alTop in order from the top, alBottom from the bottom,
  // alLeft, alRight, then alClient in what is left. Hidden children take no space. The order
  // is the order the children were added in (build forms in their design order); setting
  // Top (Left) moves a child before the first shown sibling at or past the new position.
  void Realign();

  // True when this control has the input focus of its window.
  bool Focused() const;
  void SetFocus();
  // Enabled and showing, with every parent enabled.
  bool CanFocus() const;

  // Tab order: the order the children were added in unless SetTabOrder moves one.
  bool GetTabStop() const { return tabStop_; }
  void SetTabStop(bool v);
  int GetTabOrder() const;
  void SetTabOrder(int n);
  // Every windowed control inside, in tab order (each child followed by its own list).
  void GetTabOrderList(std::vector<TWinControl*>& list) const;
  // Moves the focus from cur to the next (or previous) control that can take it, wrapping
  // around; with checkTabStop only controls with a tab stop count.
  void SelectNext(TWinControl* cur, bool forward, bool checkTabStop);
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

  // Offers the key to every child until one uses it.
  bool DialogKey(TShortCut sc) override;

  void ChangeScale(int M, int D) override;
  // Alignment of the children held back (DisableAlign) until the last EnableAlign, which
  // lays them out once.
  void DisableAlign() { ++alignDisabled_; }
  void EnableAlign();

protected:
  bool PeerEvent(QEvent* e) override;
  void BoundsChanged(bool sizeChanged) override;
  // Called after the children were placed (a scroll box sizes its content here).
  virtual void Realigned(int contentBottom) {}
  // Called after a child was placed, sized, shown or hidden.
  virtual void ChildPlaced(TControl* child) {}
  // True while the aligned children are being placed (Realigned follows).
  bool Realigning() const { return realigning_; }
  void ApplyVisible() override;

private:
  friend class TControl;
  void AddChild(TControl* c);
  void RemoveChild(TControl* c);
  // Puts an aligned child at the place its Top (or Left) asks for among its visible siblings.
  void Reorder(TControl* c);
  // One placing of the aligned children.
  void RealignOnce();

  std::vector<TControl*> controls_;  // the alignment order
  std::vector<TWinControl*> tabList_;  // windowed children in tab order
  bool tabStop_ = false;
  bool realigning_ = false, realignAgain_ = false;
  bool dying_ = false;
  int alignDisabled_ = 0;
};

// The form that holds the control, or null.
TForm* GetParentForm(const TControl* c);
