// The splitter between aligned panels, popup menus and the suite's menu control, the
// clipboard, the screen, scaling a form and the status bar's rows on a narrow window.
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "VclTestSupport.h"
#include "platform/vcl/Clipboard.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/Splitter.h"
#include "platform/vcl/StatusButtonBar.h"

namespace {

class MenuSplitterTest : public VclTest {};

// A window of 600 x 300: a 200-wide panel on the left, the splitter, a panel taking the rest.
struct Podzial {
  // Members are built in declaration order, so the form exists before the panels and the splitter
  // take it as their owner.
  TForm* okno = vcl::Create<TForm>(nullptr);
  TPanel* lewy = new TPanel(okno);
  TSplitter* sp = new TSplitter(okno);
  TPanel* reszta = new TPanel(okno);
  Podzial() {
    okno->SetClientWidth(600);
    okno->SetClientHeight(300);
    lewy->SetParent(okno);
    lewy->SetWidth(200);
    // The checks below show the layout: the left panel spans 0 to 200, the splitter starts at 200,
    // and the client-aligned panel takes the remaining 396.
    lewy->SetAlign(alLeft);
    sp->SetParent(okno);
    sp->SetWidth(4);
    sp->SetAlign(alLeft);
    reszta->SetParent(okno);
    reszta->SetAlign(alClient);
  }
  // Freeing the window here lets each loop pass build a fresh one.
  ~Podzial() { okno->Free(); }
};

TEST_F(MenuSplitterTest, SplitterResizesItsNeighbourWithinTheMinimum) {
  struct Przypadek {
    int przesuniecie, szerokosc;
  } przypadki[] = {{50, 250}, {-100, 100}, {-500, 30}, {1000, 600 - 4 - 30}};
  for (const Przypadek& c : przypadki) {
    Podzial p;
    EXPECT_EQ(p.sp->Neighbour(), p.lewy);
    // MoveBy returns the neighbour's new width. The splitter then sits at that width and the rest
    // starts 4 pixels later.
    EXPECT_EQ(p.sp->MoveBy(c.przesuniecie), c.szerokosc) << c.przesuniecie;
    EXPECT_EQ(p.lewy->GetWidth(), c.szerokosc);
    EXPECT_EQ(p.sp->GetLeft(), c.szerokosc);
    EXPECT_EQ(p.reszta->GetLeft(), c.szerokosc + 4);
    EXPECT_EQ(p.reszta->GetWidth(), 600 - 4 - c.szerokosc);
  }
  // The mouse drags it; OnMoved follows the release.
  Podzial p;
  int ruchy = 0;
  p.sp->OnMoved = [&](TObject*) { ++ruchy; };
  p.okno->Show();
  QWidget* w = p.sp->Peer();
  // Pressing at x 2 inside the 4-wide splitter, moving 70 to the right with the left button held,
  // then releasing makes the panel grow from 200 to 270.
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(2, 100));
  QMouseEvent ruch(QEvent::MouseMove, QPointF(2 + 70, 100), w->mapToGlobal(QPointF(2 + 70, 100)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &ruch);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(2 + 70, 100));
  EXPECT_EQ(p.lewy->GetWidth(), 270);
  // OnMoved ran exactly once, for the release.
  EXPECT_EQ(ruchy, 1);
  // A hidden neighbour leaves nothing to resize.
  p.lewy->SetVisible(false);
  // MoveBy returns -1 when the neighbour is hidden.
  EXPECT_EQ(p.sp->MoveBy(10), -1);
}

TEST_F(MenuSplitterTest, PopupMenuOffersTheVisibleItemsAndRunsTheChosenOne) {
  TPopupMenu menu(nullptr);
  // The menu's name is what the unattended log line must contain at the end.
  menu.SetName("PopMenDruk");
  std::vector<AnsiString> klikniete;
  for (const char* n : {"PMIGrid", "PMIWykres", "PMIGridWykres"})
    menu.Add(n, AnsiString("Poz ") + n, [&klikniete, n](TObject*) { klikniete.push_back(n); });
  menu.Items()->Find("PMIWykres")->SetVisible(false);
  menu.Items()->Find("PMIGridWykres")->SetEnabled(false);
  int przed = 0;
  menu.OnPopup = [&](TObject*) { ++przed; };
  QStringList pokazane;
  // The results are checked right after Popup returns, so the open menu is handled from a timer.
  // The timer polls every millisecond for the active popup, records its actions, triggers the
  // first one, closes the menu and deletes itself.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [&, poll] {
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!m) return;
    poll->stop();
    poll->deleteLater();
    for (QAction* a : m->actions()) pokazane << a->text() + (a->isEnabled() ? "" : " (off)");
    m->actions().first()->trigger();
    m->close();
  });
  poll->start(1);
  menu.Popup(10, 10);
  // The hidden item is left out; the disabled one is listed but marked off.
  EXPECT_EQ(pokazane, (QStringList{"Poz PMIGrid", "Poz PMIGridWykres (off)"}));
  EXPECT_EQ(klikniete, std::vector<AnsiString>{"PMIGrid"});
  EXPECT_EQ(przed, 1);
  // A disabled item does not run; without a user nothing opens.
  menu.Items()->Find("PMIGridWykres")->Click();
  EXPECT_EQ(klikniete.size(), 1u);
  std::vector<AnsiString> log;
  // With no user present, Popup opens nothing and writes one log line that names the menu.
  vcl::SetUnattendedLog([&](const AnsiString& l) { log.push_back(l); });
  vcl::SetUserPresent(false);
  menu.Popup(10, 10);
  EXPECT_EQ(klikniete.size(), 1u);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].Pos("PopMenDruk"), 0);
}

TEST_F(MenuSplitterTest, SuiteMenuWalksItsItemsByKeys) {
  TForm* okno = vcl::Create<TForm>(nullptr);
  auto* m = new TORXMenu(okno);
  m->SetParent(okno);
  std::vector<AnsiString> uruchomione;
  for (const char* n : {"Plik", "Edycja", "Pomoc"}) m->Add(n, n, [&uruchomione, n](TObject*) { uruchomione.push_back(n); });
  m->Items()->Find("Edycja")->SetVisible(false);
  // The control is rebuilt after Edycja is hidden, and the key moves below skip that item.
  m->Rebuild();
  okno->Show();
  m->SetFocus();
  // Focus arrives through the event loop, so the test waits for it.
  ASSERT_TRUE(RunUntil([&] { return m->Focused(); }));
  EXPECT_EQ(m->CurrentItem()->GetName(), "Plik");
  // Right from Plik skips the hidden Edycja and lands on Pomoc.
  QTest::keyClick(m->Peer(), Qt::Key_Right);
  EXPECT_EQ(m->CurrentItem()->GetName(), "Pomoc");
  QTest::keyClick(m->Peer(), Qt::Key_Tab);  // wraps round, the focus stays
  EXPECT_EQ(m->CurrentItem()->GetName(), "Plik");
  EXPECT_TRUE(m->Focused());
  // Left from Plik wraps round to Pomoc, and Return runs it.
  QTest::keyClick(m->Peer(), Qt::Key_Left);
  QTest::keyClick(m->Peer(), Qt::Key_Return);
  EXPECT_EQ(uruchomione, std::vector<AnsiString>{"Pomoc"});
  // A click on an item makes it current and runs it.
  QToolButton* plik = nullptr;
  // The item's button is found by its visible text among the control's tool buttons.
  for (QToolButton* b : m->Peer()->findChildren<QToolButton*>())
    if (b->isVisible() && b->text() == "Plik") plik = b;
  ASSERT_NE(plik, nullptr);
  QTest::mouseClick(plik, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(uruchomione, (std::vector<AnsiString>{"Pomoc", "Plik"}));
  // The click also makes Plik current, at index 0.
  EXPECT_EQ(m->GetItemIndex(), 0);
  okno->Free();
}

TEST_F(MenuSplitterTest, ClipboardAndScreen) {
  Clipboard()->SetAsText("Razem 214.50");
  EXPECT_TRUE(Clipboard()->HasText());
  EXPECT_EQ(Clipboard()->GetAsText(), "Razem 214.50");
  Clipboard()->Clear();
  EXPECT_FALSE(Clipboard()->HasText());
  QScreen* s = QGuiApplication::primaryScreen();
  ASSERT_NE(s, nullptr);
  // The screen's sizes match the primary screen's geometry, and the work area is no wider than the
  // screen.
  EXPECT_EQ(Screen->GetWidth(), s->geometry().width());
  EXPECT_EQ(Screen->GetHeight(), s->geometry().height());
  EXPECT_LE(Screen->GetWorkAreaWidth(), Screen->GetWidth());
  EXPECT_GT(Screen->GetPixelsPerInch(), 0);
}

TEST_F(MenuSplitterTest, ChangeScaleScalesPlacesSizesAndFonts) {
  TForm* okno = vcl::Create<TForm>(nullptr);
  okno->SetClientWidth(400);
  okno->SetClientHeight(200);
  okno->Font()->SetHeight(12);
  auto* gora = new TPanel(okno);
  gora->SetParent(okno);
  gora->SetHeight(40);
  gora->SetAlign(alTop);
  auto* l = new TPanel(okno);
  l->SetParent(gora);
  l->SetBounds(10, 8, 100, 14);
  l->Font()->SetHeight(-11);
  // ChangeScale(3, 2) multiplies by 3/2. 400 x 200 becomes 600 x 300, heights 12 and 40 become 18
  // and 60, and bounds 10, 8, 100 become 15, 12, 150. The font height -11 gives -16.5, which ends
  // as -16.
  okno->ChangeScale(3, 2);
  EXPECT_EQ(okno->GetClientWidth(), 600);
  EXPECT_EQ(okno->GetClientHeight(), 300);
  EXPECT_EQ(okno->Font()->GetHeight(), 18);
  EXPECT_EQ(gora->GetHeight(), 60);
  EXPECT_EQ(gora->GetWidth(), 600);  // still aligned to the top, across the whole form
  EXPECT_EQ(l->GetLeft(), 15);
  EXPECT_EQ(l->GetTop(), 12);
  EXPECT_EQ(l->GetWidth(), 150);
  EXPECT_EQ(l->Font()->GetHeight(), -16);
  okno->Free();
}

TEST_F(MenuSplitterTest, StatusBarPutsButtonsThatDoNotFitOnFurtherRows) {
  TForm* okno = vcl::Create<TForm>(nullptr);
  okno->SetClientWidth(300);
  okno->SetClientHeight(200);
  auto* bar = new TMStatusButtonBar(okno);
  bar->SetParent(okno);
  bar->SetHeight(20);
  // Twelve buttons with long captions cannot share one row of a 300-wide window.
  for (int i = 0; i < 12; ++i)
    bar->Buttons()->Add(AnsiString("B") + AnsiString(i), AnsiString("Przycisk numer ") + AnsiString(i), 0);
  okno->Show();
  ASSERT_GT(bar->RowCount(), 1);
  // Each row adds the set height of 20, and the bar's bottom stays at the bottom of the window.
  EXPECT_EQ(bar->GetHeight(), 20 * bar->RowCount());
  EXPECT_EQ(bar->GetTop() + bar->GetHeight(), okno->GetClientHeight());  // still at the foot
  std::vector<QRect> miejsca;
  for (int i = 0; i < bar->Buttons()->Count(); ++i) {
    QToolButton* b = bar->ButtonPeer(bar->Buttons()->Items(i));
    ASSERT_NE(b, nullptr);
    // Every button is at least as wide as its size hint, ends within 300, and overlaps none of the
    // buttons placed before it.
    EXPECT_GE(b->width(), b->sizeHint().width()) << i;  // the whole text
    EXPECT_LE(b->geometry().right(), 300) << i;
    for (const QRect& r : miejsca) EXPECT_FALSE(r.intersects(b->geometry())) << i;
    miejsca.push_back(b->geometry());
  }
  // Wide enough: one row of the set height again (a hidden window, as a shown one is kept
  // on the screen).
  okno->Hide();
  okno->SetClientWidth(4000);
  EXPECT_EQ(bar->RowCount(), 1);
  EXPECT_EQ(bar->GetHeight(), 20);
  okno->Free();
}

}  // namespace
