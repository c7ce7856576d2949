// The check-list dialog over the caller's closures and over a component list: ticking by
// keys and buttons, the single choice of Enter, the empty-choice message, cancel.
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include "DialogiTestSupport.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/TextGrid.h"
#include "reports/windows/FmOrxRapFiltrTypowDok.h"

namespace {

// The caller's items: texts, ticks and their defaults.
struct Pozycje {
  // Parallel vectors indexed by item number; all three must have the same length.
  std::vector<AnsiString> teksty;
  std::vector<bool> zaznaczone, domyslne;
  TGetSkladnEvent Czytnik() {
    // j reports whether index i exists, and only then are z and t filled. With three items, i = 3
    // gives j false and leaves z and t untouched.
    return [this](bool& j, bool& z, AnsiString& t, int i) {
      j = i >= 0 && i < static_cast<int>(teksty.size());
      if (j) {
        z = zaznaczone[static_cast<size_t>(i)];
        t = teksty[static_cast<size_t>(i)];
      }
    };
  }
  TMarkSkladnEvent Znacznik() {
    // at() throws on an index outside the items instead of writing past the vector.
    return [this](bool z, int i) { zaznaczone.at(static_cast<size_t>(i)) = z; };
  }
  TPrzywrocDomyslneRoleEvent Przywroc() {
    // Restores every tick at once from domyslne.
    return [this] { zaznaczone = domyslne; };
  }
};

class ListaWyboru : public DialogiTest {
protected:
  // Faktury and Przesunięcia start ticked, and the defaults are the reverse, so restoring the
  // defaults is visible in every item.
  Pozycje trzy{{"Faktury", "Paragony", "Przesunięcia"}, {true, false, true}, {false, true, false}};
  // The action is registered to run once the dialog is shown. The dialog is then opened modally,
  // and its result is returned: true after OK or a confirming Enter, false after cancel.
  bool Uruchom(Pozycje& p, bool pusty, std::function<void(TFmOrxRapFiltrTypowDok*)> akcja) {
    PrzyPokazaniu<TFmOrxRapFiltrTypowDok>(std::move(akcja));
    return WybierzTypyDokumentow(p.Czytnik(), p.Znacznik(), p.Przywroc(), pusty);
  }
  // The default modifier is the keypad one, because the tick keys tested below are the keypad's +,
  // - and *.
  static void Klawisz(TFmOrxRapFiltrTypowDok* d, Qt::Key k, Qt::KeyboardModifiers m = Qt::KeypadModifier) {
    QTest::keyClick(d->GrDok->View(), k, m);
  }
};

TEST_F(ListaWyboru, GridShowsTheItemsAndEnterPicksOneAtATime) {
  EXPECT_TRUE(Uruchom(trzy, false, [&](TFmOrxRapFiltrTypowDok* d) {
    EXPECT_EQ(d->GetCaption(), "Wybierz typy dokumentów");
    EXPECT_EQ(d->HdDok->GetSections()->GetItem(0)->GetTitle(), "Zostaną uwzględnione dokumenty:");
    EXPECT_EQ(d->GrDok->GetRowCount(), 3);
    EXPECT_EQ(d->GrDok->GetCellText(0, 2), "Przesunięcia");
    d->GrDok->SetRow(2);
    // The first Enter ticks only the current row and does not close the dialog: row 2 of {true,
    // false, true} leaves {false, false, true}.
    EXPECT_FALSE(Kliknij(d, "Enter"));  // first Enter: the third item alone
    EXPECT_EQ(trzy.zaznaczone, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(d->StatBar->DialogKey(VK_RETURN));  // second Enter confirms
  }));
  // Closing stores the window placement under the dialog's own key.
  EXPECT_TRUE(JestPolozenie("Okna\\FiltrTypyDok"));
}

// 31 kinds of documents: the window is tall enough to show them all, as far as the screen
// allows, and stays on the screen.
TEST_F(ListaWyboru, WindowShowsEveryRowTheScreenHasRoomFor) {
  Pozycje wiele;
  for (int i = 0; i < 31; ++i) {
    wiele.teksty.push_back("Rodzaj dokumentu " + AnsiString(i + 1));
    wiele.zaznaczone.push_back(i % 2 == 0);
    wiele.domyslne.push_back(true);
  }
  EXPECT_TRUE(Uruchom(wiele, false, [&](TFmOrxRapFiltrTypowDok* d) {
    QApplication::processEvents();
    QTableView* v = d->GrDok->View();
    const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(ekran.contains(d->Peer()->frameGeometry()));
    // Rows that fit the viewport are compared with rows the screen could hold, (screen height -
    // 80) / row height, less 4. For example, a 1000-pixel screen and 20-pixel rows give 920 / 20 =
    // 46, so at least min(31, 42) = 31 rows must show.
    const int widoczne = v->viewport()->height() / v->verticalHeader()->defaultSectionSize();
    const int miesci = (ekran.height() - 80) / v->verticalHeader()->defaultSectionSize();
    EXPECT_GE(widoczne, std::min(31, miesci - 4)) << d->GetHeight();
    EXPECT_GT(d->GetClientHeight(), 111);
    EXPECT_TRUE(d->StatBar->DialogKey(VK_F2));
  }));
}

TEST_F(ListaWyboru, KeypadKeysTickClearFlipAndMoveDown) {
  struct P {
    Qt::Key klawisz;
    Qt::KeyboardModifiers mod;
    int wiersz;
    std::vector<bool> po;
    int wierszPo;
  };
  // Keypad + ticks the row and moves down, and - clears it and moves down. * flips every row:
  // {true, false, true} becomes {false, true, false}. With Shift, - clears all and + ticks all
  // without moving. With Ctrl, + does nothing.
  const P przypadki[] = {
      {Qt::Key_Plus, Qt::KeypadModifier, 1, {true, true, true}, 2},
      {Qt::Key_Minus, Qt::KeypadModifier, 0, {false, false, true}, 1},
      {Qt::Key_Asterisk, Qt::KeypadModifier, 0, {false, true, false}, 0},
      {Qt::Key_Minus, Qt::KeypadModifier | Qt::ShiftModifier, 0, {false, false, false}, 0},
      {Qt::Key_Plus, Qt::KeypadModifier | Qt::ShiftModifier, 0, {true, true, true}, 0},
      {Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier, 1, {true, false, true}, 1},  // Ctrl: nothing
  };
  for (const P& p : przypadki) {
    // A fresh copy of trzy for each case, so one key's effect does not carry into the next.
    Pozycje x = trzy;
    Uruchom(x, true, [&](TFmOrxRapFiltrTypowDok* d) {
      d->GrDok->SetFocus();
      d->GrDok->SetRow(p.wiersz);
      Klawisz(d, p.klawisz, p.mod);
      EXPECT_EQ(x.zaznaczone, p.po) << p.klawisz;
      EXPECT_EQ(d->GrDok->GetRow(), p.wierszPo) << p.klawisz;
      Kliknij(d, "Anuluj");
    });
  }
}

TEST_F(ListaWyboru, NothingTickedNeedsTheFlagCancelKeepsTheMarkersWork) {
  Pozycje pusta;
  // An empty list, with an empty choice not allowed in the call.
  EXPECT_TRUE(Uruchom(pusta, false, [&](TFmOrxRapFiltrTypowDok* d) {
    EXPECT_EQ(d->GrDok->GetRowCount(), 0);
    // OK is handled but refused: one message box appears, and the modal result stays other than
    // mrOk.
    EXPECT_TRUE(Kliknij(d, "OK"));  // handled, but with the message: stays open
    ASSERT_EQ(odpowiedzi.Boxes.size(), 1u);
    EXPECT_EQ(odpowiedzi.Boxes[0].Text, "Należy wybrać przynajmniej jeden składnik");
    EXPECT_EQ(odpowiedzi.Boxes[0].Caption, "Uwaga");
    EXPECT_FALSE(d->GetModalResult() == mrOk);
    // Once an empty choice is allowed, the same OK closes the dialog, and Uruchom returns true.
    d->PustyWyborDozwolony = true;
    Kliknij(d, "OK");
  }));
  // Zadne clears, Domyslne restores the defaults, and Anuluj makes the call return false. The
  // ticks are written through the marker as they change, so cancel does not undo them.
  EXPECT_FALSE(Uruchom(trzy, false, [&](TFmOrxRapFiltrTypowDok* d) {
    Kliknij(d, "Zadne");
    Kliknij(d, "Domyslne");
    EXPECT_EQ(trzy.zaznaczone, trzy.domyslne);
    Kliknij(d, "Anuluj");
  }));
  EXPECT_EQ(trzy.zaznaczone, trzy.domyslne);  // the caller's data keep what the marker did
}

// Roles start at Netto 1 and Vat 0. The grid lists the descriptions, so row 1 shows "Podatek VAT".
// Both rows are clicked, which swaps the roles only when OK follows; after Anuluj the list is
// unchanged.
TEST_F(ListaWyboru, SkladnikiOnACopyWrittenBackOnlyOnOk) {
  TLkSkladniki lista;
  lista.DodajPozycje(0, "Pomiń");
  lista.DodajPozycje(1, "Uwzględnij");
  lista.DodajSkladnik(1, 1, 1, "Netto", "Wartość netto");
  lista.DodajSkladnik(2, 0, 1, "Vat", "Podatek VAT");
  for (bool zatwierdz : {false, true}) {
    PrzyPokazaniu<TFmOrxRapFiltrTypowDok>([&](TFmOrxRapFiltrTypowDok* d) {
      EXPECT_EQ(d->GetCaption(), "Wybierz składniki");
      EXPECT_EQ(d->HdDok->GetSections()->GetItem(0)->GetTitle(), "Zostaną uwzględnione składniki");
      EXPECT_EQ(d->GrDok->GetCellText(0, 1), "Podatek VAT");
      d->GrDok->ClickCheck(0, 0);
      d->GrDok->ClickCheck(0, 1);
      Kliknij(d, zatwierdz ? "OK" : "Anuluj");
    });
    EXPECT_EQ(WybierzSkladniki(&lista, false), zatwierdz);
    EXPECT_EQ(lista.getRolaSkladnika("Netto"), zatwierdz ? 0 : 1);
    EXPECT_EQ(lista.getRolaSkladnika("Vat"), zatwierdz ? 1 : 0);
  }
}

}  // namespace
