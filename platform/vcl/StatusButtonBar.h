// TMStatusButtonBar: a bar of named buttons at the foot of a window. Buttons that do not fit
// its width go on to a further row, and the bar grows by a row's height for each (its set
// height is the height of one row); a button is never squeezed below its text. A button is clicked by
// the mouse, by DoClick or by its shortcut (also while the button is hidden, as long as it is
// enabled and its bar is not on a page that is not shown); each click calls the bar's
// OnButtonClick with the button and a Handled flag, and the shortcut counts as used only
// when the handler set it.
#pragma once

#include <memory>
#include <vector>

#include "platform/vcl/Control.h"

class QToolButton;
class TMStatusButtonBar;
class TPopupMenu;

class TMStatusButton : public TObject {
public:
  TMStatusButton() = default;  // a free-standing button (not on a bar)

  const AnsiString& GetName() const { return name_; }
  void SetName(const AnsiString& v) { name_ = v; }
  // Name comparison that ignores case and surrounding blanks.
  bool HasName(const AnsiString& name) const { return IsTheSameName(name_, name); }
  bool IsTheSameName(const AnsiString& name) const { return HasName(name); }
  static bool IsTheSameName(const AnsiString& a, const AnsiString& b);

  const AnsiString& GetText() const { return text_; }
  void SetText(const AnsiString& v);
  TShortCut GetShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut sc);
  // The shortcut as shown; defaults to the key's name.
  AnsiString GetShortCutText() const;
  void SetShortCutText(const AnsiString& v);
  bool GetVisible() const { return visible_; }
  void SetVisible(bool v);
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool v);
  int GetTag() const { return tag_; }
  void SetTag(int v) { tag_ = v; }
  const AnsiString& GetHint() const { return hint_; }
  void SetHint(const AnsiString& v) { hint_ = v; Changed(); }

  // Clicks the button (nothing when disabled); answers the Handled flag of the bar's event.
  bool DoClick();
  // Opens the menu at the button (at the mouse with atMouse, or when the button is not shown).
  void DoPopupMenu(TPopupMenu* menu, bool atMouse);
  TMStatusButtonBar* GetBar() const { return bar_; }

private:
  friend class TMStatusButtons;
  friend class TMStatusButtonBar;
  void Changed();
  TMStatusButtonBar* bar_ = nullptr;
  AnsiString name_, text_, shortCutText_, hint_;
  TShortCut shortCut_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  int tag_ = 0;
};

// The bar's buttons, in bar order. The collection owns them.
class TMStatusButtons {
public:
  explicit TMStatusButtons(TMStatusButtonBar* bar) : bar_(bar) {}
  int Count() const { return static_cast<int>(buttons_.size()); }
  TMStatusButton* Items(int i) const { return buttons_.at(static_cast<size_t>(i)).get(); }
  TMStatusButton* Add();
  // Adds a button with its name, text and shortcut.
  TMStatusButton* Add(const AnsiString& name, const AnsiString& text, TShortCut sc, bool visible = true);
  // The button of that name, or null.
  TMStatusButton* ByName(const AnsiString& name) const;
  void Delete(int i);
  void Remove(TMStatusButton* b);

private:
  TMStatusButtonBar* bar_;
  std::vector<std::unique_ptr<TMStatusButton>> buttons_;
};

using TMStatusButtonClickEvent = std::function<void(TObject* Sender, TMStatusButton* Button, bool& Handled)>;

class TMStatusButtonBar : public TWinControl {
public:
  explicit TMStatusButtonBar(TComponent* AOwner);
  ~TMStatusButtonBar() override;

  TMStatusButtons* Buttons() { return &buttons_; }
  TMStatusButton* FindButton(const AnsiString& name) const { return buttons_.ByName(name); }
  TMStatusButton* ButtonByName(const AnsiString& name) const { return buttons_.ByName(name); }

  // Runs the shortcut of an enabled button (visible or not) of a bar that is not on a hidden
  // page; true when the handler handled it.
  bool DialogKey(TShortCut sc) override;

  TMStatusButtonClickEvent OnButtonClick;

  // Rebuilds the bar's widgets from the buttons.
  void Rebuild();
  // The widget of a visible button (for tests and screenshots), or null.
  QToolButton* ButtonPeer(const TMStatusButton* b) const;
  // The rows the visible buttons take at the present width.
  int RowCount() const { return rows_; }

protected:
  void BoundsChanged(bool sizeChanged) override;

private:
  friend class TMStatusButton;
  bool Click(TMStatusButton* b);
  TMStatusButtons buttons_;
  // Places the buttons in rows and sets the bar's height for them.
  void LayOut();
  std::vector<std::pair<const TMStatusButton*, QToolButton*>> peers_;
  int rowHeight_ = 20;  // the height set from outside: one row
  int rows_ = 1;
  bool sizing_ = false;
  bool dying_ = false;
};
