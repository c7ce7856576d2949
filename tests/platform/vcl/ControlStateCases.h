// What the controls of a form keep and which events they raise when driven from code: one row
// per control kind, each answering a line of its state and event counts. A run with widgets
// and a windowless run (no widgets) answer the same lines.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/vcl/Button.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/CheckListBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/DateTimePicker.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Grid.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ProgressBar.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/UpDown.h"

namespace control_state {

// One checked control kind: run builds its controls on the given form and returns the state line,
// which must equal expected.
struct Case {
  const char* kind;
  std::function<std::string(TForm*)> run;
  const char* expected;
};

// Creates a control owned by the form and placed in parent, or in the form itself when no parent
// is given, e.g. Put<TRadioButton>(f, panel) puts the radio button inside the panel.
template <class T>
T* Put(TForm* form, TWinControl* parent = nullptr) {
  auto* c = new T(form);
  c->SetParent(parent ? parent : form);
  return c;
}

inline const std::vector<Case>& Cases() {
  // Built once on first call and shared by every run; each run lambda makes fresh controls on the
  // form it is passed.
  static const std::vector<Case> cases = {
      {"edit",
       [](TForm* f) {
         auto* e = Put<TEdit>(f);
         int changes = 0;
         e->OnChange = [&](TObject*) { ++changes; };
         std::ostringstream o;
         e->SetMaxLength(5);
         e->SetText("zażółć gęślą");  // longer than the limit, set from code: kept whole
         // Setting the same text again raises no change, so changes stays 1.
         e->SetText("zażółć gęślą");
         // The text counts 12 characters, not bytes, and a text set from code leaves the caret at
         // its end: caret=12/0.
         o << e->GetText().c_str() << " max=" << e->GetMaxLength() << " changes=" << changes;
         o << " caret=" << e->GetSelStart() << "/" << e->GetSelLength();
         e->SetSelStart(2);
         e->SetSelLength(3);
         o << " sel=" << e->GetSelStart() << "/" << e->GetSelLength();
         // Too long a selection is cut at the text's end: from 2 there are 10 characters left,
         // giving 2/10.
         e->SetSelLength(100);
         o << " all=" << e->GetSelStart() << "/" << e->GetSelLength();
         // Changing the limit drops the selection and puts the caret back at the end, 12/0.
         e->SetMaxLength(20);
         o << " newmax=" << e->GetSelStart() << "/" << e->GetSelLength();
         // A start past the end is held at 12.
         e->SetSelStart(50);
         o << " far=" << e->GetSelStart() << "/" << e->GetSelLength();
         // Emptying the text puts the caret at 0 and counts as the second change.
         e->SetText("");
         o << " empty=" << e->GetSelStart() << "/" << e->GetSelLength() << " changes=" << changes;
         e->SetPasswordChar('*');
         e->SetReadOnly(true);
         o << " pwd=" << e->GetPasswordChar() << " ro=" << e->GetReadOnly();
         return o.str();
       },
       "zażółć gęślą max=5 changes=1 caret=12/0 sel=2/3 all=2/10 newmax=12/0 far=12/0 empty=0/0 changes=2 "
       "pwd=* ro=1"},
      {"check box and radio buttons",
       [](TForm* f) {
         auto* c = Put<TCheckBox>(f);
         int clicks = 0;
         c->OnClick = [&](TObject*) { ++clicks; };
         c->SetChecked(true);
         // A repeat of the same state raises no click; unchecking on the next line does, giving
         // clicks=2.
         c->SetChecked(true);
         std::ostringstream o;
         o << "checked=" << c->GetChecked() << " clicks=" << clicks;
         c->SetChecked(false);
         o << " checked=" << c->GetChecked() << " clicks=" << clicks;
         auto* panel = Put<TPanel>(f);
         auto* r1 = Put<TRadioButton>(f, panel);
         auto* r2 = Put<TRadioButton>(f, panel);
         int radio = 0;
         r1->OnClick = r2->OnClick = [&](TObject*) { ++radio; };
         r1->SetChecked(true);
         // Radio buttons in one panel exclude each other: checking r2 clears r1, and the two calls
         // count two clicks.
         r2->SetChecked(true);
         o << " radio=" << r1->GetChecked() << r2->GetChecked() << " clicks=" << radio;
         return o.str();
       },
       "checked=1 clicks=1 checked=0 clicks=2 radio=01 clicks=2"},
      {"combo box",
       [](TForm* f) {
         auto* c = Put<TComboBox>(f);
         int events = 0;
         c->OnChange = c->OnClick = [&](TObject*) { ++events; };
         c->Items()->Add("jeden");
         c->Items()->Add("dwa");
         c->Items()->Add("trzy");
         std::ostringstream o;
         // A new combo box has items but no choice, i=-1.
         o << "n=" << c->Items()->Count() << " i=" << c->GetItemIndex();
         c->SetItemIndex(1);
         o << " i=" << c->GetItemIndex() << " '" << c->GetText().c_str() << "'";
         // Text equal to an item selects it (index 2); text matching none gives -1 but is kept as
         // typed.
         c->SetText("trzy");
         o << " i=" << c->GetItemIndex();
         c->SetText("cztery");
         o << " i=" << c->GetItemIndex() << " '" << c->GetText().c_str() << "'";
         c->SetStyle(csDropDownList);
         // In drop-down list style an index out of range gives -1 and an empty text.
         c->SetItemIndex(7);
         o << " list i=" << c->GetItemIndex() << " '" << c->GetText().c_str() << "'";
         c->SetItemIndex(0);
         // Deleting another item keeps the choice on 0.
         c->Items()->Delete(2);
         o << " i=" << c->GetItemIndex() << " '" << c->GetText().c_str() << "'";
         c->Items()->Clear();
         // None of the changes made from code raised OnChange or OnClick, so events=0.
         o << " cleared i=" << c->GetItemIndex() << " dropped=" << c->GetDroppedDown() << " events=" << events;
         return o.str();
       },
       "n=3 i=-1 i=1 'dwa' i=2 i=-1 'cztery' list i=-1 '' i=0 'jeden' cleared i=-1 dropped=0 events=0"},
      {"date picker",
       [](TForm* f) {
         auto* d = Put<TDateTimePicker>(f);
         int changes = 0;
         d->OnChange = [&](TObject*) { ++changes; };
         std::ostringstream o;
         // A new picker starts on today's date.
         o << "today=" << (d->GetDate().Val == Date().Val);
         d->SetDateTime(45000.75);
         d->SetKind(dtkTime);
         // SetDate replaces only the date part and keeps the time 0.75 from 45000.75; kind=1 is
         // how dtkTime prints.
         d->SetDate(45100.0);
         o << " kind=" << d->GetKind() << " date=" << d->GetDate().Val << " time=" << d->GetTime().Val;
         d->SetTime(0.25);
         // SetTime 0.25 gives 45100.25, shown as 45100.2 at the stream's default six significant
         // digits; no change from code raised OnChange.
         o << " value=" << d->GetDateTime().Val << " dropped=" << d->GetDroppedDown() << " changes=" << changes;
         return o.str();
       },
       "today=1 kind=1 date=45100 time=0.75 value=45100.2 dropped=0 changes=0"},
      {"memo",
       [](TForm* f) {
         auto* m = Put<TMemo>(f);
         int changes = 0;
         m->OnChange = [&](TObject*) { ++changes; };
         m->Lines()->Add("pierwsza");
         // Each added line counts as a change, giving changes=2.
         m->Lines()->Add("łódź");
         std::ostringstream o;
         o << "lines=" << m->Lines()->Count() << " changes=" << changes;
         m->SetSelStart(3);
         // The text "pierwsza", a line break and "łódź" is 13 characters, so length 100 from 3 is
         // cut to 10.
         m->SetSelLength(100);
         o << " sel=" << m->GetSelStart() << "/" << m->GetSelLength();
         // A start past the end is held at 13.
         m->SetSelStart(99);
         o << " end=" << m->GetSelStart() << "/" << m->GetSelLength();
         // One more change; the caret goes to 0 and the trailing line break adds no fourth line.
         m->SetText("a\nb\nc\n");
         o << " set=" << m->GetSelStart() << "/" << m->GetSelLength() << " lines=" << m->Lines()->Count()
           << " changes=" << changes;
         return o.str();
       },
       "lines=2 changes=2 sel=3/10 end=13/0 set=0/0 lines=3 changes=3"},
      {"panel and scroll box children",
       [](TForm* f) {
         f->SetBounds(0, 0, 400, 300);
         auto* panel = Put<TPanel>(f);
         panel->SetAlign(alClient);
         // The top panel keeps its own height, 41 here, so the scroll box fills the rest of the
         // 400x300 form: top 41, size 400x259.
         auto* top = Put<TPanel>(f, panel);
         top->SetAlign(alTop);
         auto* box = Put<TScrollBox>(f, panel);
         box->SetAlign(alClient);
         for (int i = 0; i < 3; ++i) {
           auto* p = Put<TPanel>(f, box);
           p->SetHeight(100);
           p->SetAlign(alTop);
         }
         std::ostringstream o;
         // Three 100-high panels stacked at the top make content 300 with the last at 200.
         o << "panel=" << panel->ControlCount() << " box=" << box->ControlCount() << " at=" << box->GetTop() << ","
           << box->GetWidth() << "x" << box->GetHeight() << " content=" << box->GetContentHeight()
           << " last=" << box->Controls(2)->GetTop();
         // A hidden child leaves the stack: content falls to 200 and the last panel moves up to
         // 100.
         box->Controls(1)->SetVisible(false);
         o << " content=" << box->GetContentHeight() << " last=" << box->Controls(2)->GetTop();
         return o.str();
       },
       "panel=2 box=3 at=41,400x259 content=300 last=200 content=200 last=100"},
      {"page control",
       [](TForm* f) {
         auto* pc = Put<TPageControl>(f);
         int changes = 0;
         pc->OnChange = [&](TObject*) { ++changes; };
         TTabSheet* pages[4];
         for (auto*& p : pages) {
           p = new TTabSheet(f);
           p->SetPageControl(pc);
         }
         std::ostringstream o;
         // The first page added becomes the active one, active=0.
         o << "active=" << pc->GetActivePageIndex();
         pc->SetActivePageIndex(3);
         // An index past the last page is ignored and 3 stays active.
         pc->SetActivePageIndex(9);
         o << " active=" << pc->GetActivePageIndex();
         pages[3]->SetTabVisible(false);  // the shown tab goes: the nearest shown one takes over
         o << " hidden=" << pc->GetActivePageIndex() << " changes=" << changes;
         pc->SetActivePage(pages[1]);
         // Deleting the page before the active one shifts it from 1 to 0; three pages remain.
         delete pages[0];
         o << " after=" << pc->GetActivePageIndex() << " count=" << pc->PageCount();
         delete pages[1];  // the active page goes
         // Page 2 is now first and active, and changes is still 1.
         o << " next=" << pc->GetActivePageIndex() << " page=" << pages[2]->GetPageIndex() << " changes=" << changes;
         return o.str();
       },
       "active=0 active=3 hidden=2 changes=1 after=0 count=3 next=0 page=0 changes=1"},
      {"check list box",
       [](TForm* f) {
         auto* l = Put<TCheckListBox>(f);
         l->Add("a", false);
         l->Add("b", true);
         l->Add("c", false);
         std::ostringstream o;
         o << "n=" << l->Count() << " marks=" << l->GetChecked(0) << l->GetChecked(1) << l->GetChecked(2)
           << " i=" << l->GetItemIndex();
         // A hidden row keeps its mark, as marks=011 shows.
         l->SetRowHidden(1, true);
         l->SetChecked(2, true);
         o << " marks=" << l->GetChecked(0) << l->GetChecked(1) << l->GetChecked(2) << " hidden=" << l->GetRowHidden(1)
           << " '" << l->GetText(2).c_str() << "'";
         l->SetOneMark(true);
         // With one mark allowed, ticking row 0 clears the others and makes row 0 current.
         l->SetChecked(0, true);
         o << " one=" << l->GetChecked(0) << l->GetChecked(1) << l->GetChecked(2) << " i=" << l->GetItemIndex();
         l->SetItemIndex(2);
         o << " i=" << l->GetItemIndex();
         // Clearing leaves no rows and no current row.
         l->Clear();
         o << " n=" << l->Count() << " i=" << l->GetItemIndex();
         return o.str();
       },
       "n=3 marks=010 i=-1 marks=011 hidden=1 'c' one=100 i=0 i=2 n=0 i=-1"},
      {"status buttons on pages",
       [](TForm* f) {
         auto* pc = Put<TPageControl>(f);
         auto* p0 = new TTabSheet(f);
         p0->SetPageControl(pc);
         auto* p1 = new TTabSheet(f);
         p1->SetPageControl(pc);
         auto* shown = Put<TMStatusButtonBar>(f, p0);
         auto* other = Put<TMStatusButtonBar>(f, p1);
         int clicks = 0;
         shown->OnButtonClick = other->OnButtonClick = [&](TObject*, TMStatusButton*, bool& h) {
           ++clicks;
           h = true;
         };
         shown->Buttons()->Add("ok", "OK", VK_RETURN);
         other->Buttons()->Add("f2", "Dalej", VK_F2);
         // Added with false as its last argument, this button still answers F3 on the next line
         // until it is disabled.
         auto* hidden = shown->Buttons()->Add("f3", "Ukryty", VK_F3, false);
         std::ostringstream o;
         // Only keys of the bar on the shown page are taken: Enter and F3 answer 1, F2 on the
         // other page answers 0.
         o << "enter=" << f->DialogKey(VK_RETURN) << " f2=" << f->DialogKey(VK_F2) << " f3=" << f->DialogKey(VK_F3);
         hidden->SetEnabled(false);
         // After switching pages the first bar's Enter goes quiet and the second bar's F2 answers.
         pc->SetActivePageIndex(1);
         o << " f3=" << f->DialogKey(VK_F3) << " enter=" << f->DialogKey(VK_RETURN) << " f2=" << f->DialogKey(VK_F2);
         other->SetVisible(false);
         // A hidden bar answers nothing; the three keys that did answer each ran the handler once,
         // clicks=3.
         o << " f2=" << f->DialogKey(VK_F2) << " clicks=" << clicks;
         return o.str();
       },
       "enter=1 f2=0 f3=1 f3=0 enter=0 f2=1 f2=0 clicks=3"},
      {"button, up-down, scroll bar, progress bar",
       [](TForm* f) {
         auto* b = Put<TButton>(f);
         int clicks = 0;
         b->OnClick = [&](TObject*) { ++clicks; };
         b->SetDefault(true);
         const bool enter = f->DialogKey(VK_RETURN);  // a hidden window's button is not showing
         // A click from code still runs OnClick, so clicks=1 while enter=0.
         b->Click();
         auto* e = Put<TEdit>(f);
         auto* ud = Put<TUpDown>(f);
         ud->SetAssociate(e);
         // Two steps up and one down leave the associated edit showing 1.
         ud->Click(btNext);
         ud->Click(btNext);
         ud->Click(btPrev);
         auto* sb = Put<TScrollBar>(f);
         int moves = 0;
         sb->OnChange = [&](TObject*) { ++moves; };
         // Over these three calls OnChange counts two moves and the bar ends at 10.
         sb->SetParams(50, 0, 40);
         sb->SetPosition(40);
         sb->SetPosition(10);
         auto* pb = Put<TProgressBar>(f);
         pb->SetMax(10);
         // A position above the maximum is held at 10.
         pb->SetPosition(30);
         std::ostringstream o;
         o << "enter=" << enter << " clicks=" << clicks << " updown='" << e->GetText().c_str() << "'"
           << " bar=" << sb->GetPosition() << " moves=" << moves << " progress=" << pb->GetPosition();
         return o.str();
       },
       "enter=0 clicks=1 updown='1' bar=10 moves=2 progress=10"},
      {"grid's current cell",
       [](TForm* f) {
         auto* g = Put<TMCustomGrid>(f);
         int asks = 0;
         bool allow = true;
         g->OnSelectCell = [&](TObject*, int, int, bool& can) {
           ++asks;
           can = allow;
         };
         std::ostringstream o;
         o << "row=" << g->GetRow();
         // Giving the grid rows puts the current row on 0 without asking OnSelectCell.
         g->SetRowCount(5);
         o << " row=" << g->GetRow() << " asks=" << asks;
         g->SetRow(3);
         // Neither the repeated row nor SetCol(0) adds an ask, so asks=1.
         g->SetRow(3);
         g->SetCol(0);
         o << " row=" << g->GetRow() << " asks=" << asks;
         allow = false;
         g->SetRow(1);  // refused: the view stays on row 3, the grid's Row takes 1
         o << " refused=" << g->GetRow() << " asks=" << asks;
         allow = true;
         // Row 9 is held at the last row, 4, after one ask.
         g->SetRow(9);
         o << " last=" << g->GetRow() << " asks=" << asks;
         // Cutting to two rows moves the row to 1 without asking.
         g->SetRowCount(2);
         o << " cut=" << g->GetRow() << " asks=" << asks;
         g->SetRow(0);
         // SetRow(0) is the fourth ask; with no rows left the row is -1, while one column remains.
         g->SetRowCount(0);
         o << " none=" << g->GetRow() << " asks=" << asks << " cols=" << g->GetColCount();
         return o.str();
       },
       "row=-1 row=0 asks=0 row=3 asks=1 refused=1 asks=2 last=4 asks=3 cut=1 asks=3 none=-1 asks=4 cols=1"},
      {"focus and tab order",
       [](TForm* f) {
         auto* a = Put<TEdit>(f);
         auto* b = Put<TEdit>(f);
         auto* c = Put<TEdit>(f);
         c->SetEnabled(false);
         // A disabled edit takes no focus, so the form has no active control.
         c->SetFocus();
         std::ostringstream o;
         o << "none=" << (f->GetActiveControl() == nullptr);
         // In the unshown form b becomes the active control, yet reports neither focus nor the
         // ability to take it.
         b->SetFocus();
         o << " b=" << (f->GetActiveControl() == b) << " focused=" << b->Focused() << " canfocus=" << b->CanFocus();
         // Moving a to tab order 2 renumbers the others: b 0, c 1.
         a->SetTabOrder(2);
         o << " order=" << a->GetTabOrder() << b->GetTabOrder() << c->GetTabOrder() << " showing=" << a->Showing();
         // Deleting the active control clears the form's active control.
         delete b;
         o << " gone=" << (f->GetActiveControl() == nullptr);
         return o.str();
       },
       "none=1 b=1 focused=0 canfocus=0 order=201 showing=0 gone=1"},
  };
  return cases;
}

}  // namespace control_state
