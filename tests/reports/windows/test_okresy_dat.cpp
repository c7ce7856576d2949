// The period dialog and the period-list dialogs driven as a user would: the days picked come
// back, cancel keeps the caller's values, the limit and the overlap rule of the ageing list.
#include <QTableView>
#include <QTest>
#include <cmath>

#include "DialogiTestSupport.h"
#include "platform/brk/DateTools.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/TextGrid.h"
#include "reports/windows/FmORXRapDatyOkres.h"
#include "reports/windows/FmORXRapWykazOkresyDat.h"
#include "reports/windows/OknoDialogu.h"

namespace {

class OkresyDat : public DialogiTest {};

// Reads the day number straight from TDateTime's Val, so periods and the values read back from the
// date fields compare as plain ints.
int Dzien(int r, int m, int d) { return static_cast<int>(TDateTime(r, m, d).Val); }
// The floor drops any time-of-day fraction before the cast, so today compares equal to the whole
// day the date fields hold.
int Dzis() { return static_cast<int>(std::floor(Date().Val)); }

TEST_F(OkresyDat, DatyOkresuPodpowiedziIWynik) {
  struct P {
    int od, do_;        // what the caller passes
    int pokazOd, pokazDo;  // what the dialog shows
  };
  // A bound of -1 means the caller gives none: the rows show a missing start filled with today
  // minus 30 and a missing end with today. For example, {-1, 2 Jan 2030} opens showing Dzis()-30
  // to 2 Jan 2030.
  const P przypadki[] = {
      {-1, -1, Dzis() - 30, Dzis()},
      {Dzien(2024, 3, 5), -1, Dzien(2024, 3, 5), Dzis()},
      {-1, Dzien(2030, 1, 2), Dzis() - 30, Dzien(2030, 1, 2)},
      {Dzien(2024, 3, 5), Dzien(2024, 3, 5), Dzien(2024, 3, 5), Dzien(2024, 3, 5)},
  };
  for (const P& p : przypadki) {
    int pokazOd = 0, pokazDo = 0;
    // The handler is set up before WybierzDatyOkresu opens the dialog. It notes what both fields
    // show and then confirms, so the call below can return.
    PrzyPokazaniu<TFmORXRapDatyOkres>([&](TFmORXRapDatyOkres* d) {
      pokazOd = static_cast<int>(d->DTPDataOd->GetDateTime().Val);
      pokazDo = static_cast<int>(d->DTPDataDo->GetDateTime().Val);
      EXPECT_EQ(d->GetCaption(), "Daty okresu");
      EXPECT_TRUE(Kliknij(d, "OK"));
    });
    int od = p.od, do_ = p.do_;
    // od and do_ are in-out: on OK they are overwritten with the days that were shown.
    EXPECT_TRUE(WybierzDatyOkresu(od, do_));
    EXPECT_EQ(pokazOd, p.pokazOd);
    EXPECT_EQ(pokazDo, p.pokazDo);
    EXPECT_EQ(od, p.pokazOd);  // confirmed: the shown days come back
    EXPECT_EQ(do_, p.pokazDo);
  }
  EXPECT_TRUE(JestPolozenie("Okna\\Raporty\\DatyOkres"));
}

// A start day after the end day must be refused with one message, and a cancel afterwards must
// leave the caller's values alone.
TEST_F(OkresyDat, PoczatekPoKoncuOstrzegaAnulujZostawiaWartosci) {
  PrzyPokazaniu<TFmORXRapDatyOkres>([&](TFmORXRapDatyOkres* d) {
    d->DTPDataOd->SetDateTime(TDateTime(Dzien(2024, 3, 11)));
    d->DTPDataDo->SetDateTime(TDateTime(Dzien(2024, 3, 10)));
    // Kliknij returns false because OK is refused. Exactly one message box is recorded in
    // odpowiedzi with the flags and caption checked below.
    EXPECT_FALSE(Kliknij(d, "OK"));  // warned, stays open
    ASSERT_EQ(odpowiedzi.Boxes.size(), 1u);
    EXPECT_EQ(odpowiedzi.Boxes[0].Flags, 48);
    EXPECT_EQ(odpowiedzi.Boxes[0].Caption, "Uwaga");
    EXPECT_TRUE(d->StatBar->DialogKey(VK_ESCAPE));  // Esc is "Anuluj"
  });
  // The two values differ and one of them is -1, so an overwrite of either would show up.
  int od = -1, do_ = Dzien(2024, 1, 1);
  // Cancelling makes the call return false and leave both arguments as they were passed.
  EXPECT_FALSE(WybierzDatyOkresu(od, do_));
  EXPECT_EQ(od, -1);
  EXPECT_EQ(do_, Dzien(2024, 1, 1));
  EXPECT_TRUE(JestPolozenie("Okna\\Raporty\\DatyOkres"));
}

TEST_F(OkresyDat, RozlacznoscIOdDnia) {
  auto lista = [](std::initializer_list<std::pair<int, int>> okresy) {
    TListaOkresowDat l;
    for (auto [a, b] : okresy) l.push_back(std::make_unique<TOkresDat>(Dzien(2024, 3, a), Dzien(2024, 3, b)));
    return l;
  };
  struct P {
    std::initializer_list<std::pair<int, int>> okresy;
    bool rozlaczne;
  };
  // The shared end day in row three counts as overlap, so both bounds are inclusive. Rows five and
  // six show that the order of entry plays no part.
  const P przypadki[] = {
      {{}, true},
      {{{1, 10}}, true},
      {{{1, 10}, {10, 20}}, false},  // a shared end day
      {{{1, 10}, {11, 20}}, true},
      {{{5, 6}, {1, 10}}, false},    // one inside the other
      {{{20, 25}, {1, 10}}, true},   // unordered
  };
  for (const P& p : przypadki) EXPECT_EQ(CzyOkresyRozlaczne(lista(p.okresy)), p.rozlaczne);
  // An empty list passes for any day.
  EXPECT_TRUE(CzyOkresyOdDnia(lista({}), TDateTime(Dzien(2030, 1, 1))));
  // Both periods start on or after 3 March. The 0.75 day added to the check day is ignored, which
  // shows that only the day is compared.
  EXPECT_TRUE(CzyOkresyOdDnia(lista({{5, 6}, {3, 4}}), TDateTime(Dzien(2024, 3, 3) + 0.75)));
  // The period starting 2 March begins before the day, so the list fails.
  EXPECT_FALSE(CzyOkresyOdDnia(lista({{5, 6}, {2, 4}}), TDateTime(Dzien(2024, 3, 3))));
}

TEST_F(OkresyDat, WiekowanieDodajUsunSzczegolyIOk) {
  TListaOkresowDat lista;
  lista.push_back(std::make_unique<TOkresDat>(Dzien(2024, 3, 1), Dzien(2024, 3, 10)));
  lista.push_back(std::make_unique<TOkresDat>(Dzien(2024, 3, 11), Dzien(2024, 3, 20)));
  lista.push_back(std::make_unique<TOkresDat>(Dzien(2024, 3, 21), Dzien(2024, 3, 31)));
  PrzyPokazaniu<TFmORXRapWykOkrDatWiekowTow>([&](TFmORXRapWykOkrDatWiekowTow* d) {
    EXPECT_EQ(d->GetCaption(), "Wiekowanie towarów - okresy dat");
    // GetCellText takes column then row. Column 0 holds the running number, column 1 the start and
    // column 2 the end.
    EXPECT_EQ(d->GrKolumny->GetRowCount(), 3);
    EXPECT_EQ(d->GrKolumny->GetCellText(0, 2), "3");
    EXPECT_EQ(d->GrKolumny->GetCellText(1, 0), "2024-03-01");
    EXPECT_EQ(d->GrKolumny->GetCellText(2, 0), "2024-03-10");
    // Another control focused: the row buttons are hidden and do nothing.
    auto* inna = new TORXEdit(d);
    inna->SetParent(d);
    d->SetActiveControl(inna);
    // Button visibility follows the focus only after OdswiezPasekStatusu, so it is called after
    // every change of focus or row.
    d->OdswiezPasekStatusu();
    EXPECT_FALSE(d->StatBar->FindButton("UsunOkres")->GetVisible());
    EXPECT_FALSE(Kliknij(d, "UsunOkres"));
    d->SetActiveControl(d->GrKolumny);
    // Row 1 is the middle period, 11–20 March.
    d->GrKolumny->SetRow(1);
    d->OdswiezPasekStatusu();
    EXPECT_TRUE(d->StatBar->FindButton("UsunOkres")->GetVisible());
    EXPECT_TRUE(Kliknij(d, "UsunOkres"));  // the numbers close up
    EXPECT_EQ(d->GrKolumny->GetRowCount(), 2);
    // After the removal, row 1 holds the period of 21–31 March and is renumbered 2.
    EXPECT_EQ(d->GrKolumny->GetCellText(1, 1), "2024-03-21");
    EXPECT_EQ(d->GrKolumny->GetCellText(0, 1), "2");
    // A new period through the period dialog, then the first one edited.
    PrzyPokazaniu<TFmORXRapDatyOkres>([](TFmORXRapDatyOkres* p) {
      p->DTPDataOd->SetDateTime(TDateTime(Dzien(2024, 4, 1)));
      p->DTPDataDo->SetDateTime(TDateTime(Dzien(2024, 4, 30)));
      Kliknij(p, "OK");
    });
    EXPECT_TRUE(Kliknij(d, "DodajOkres"));
    EXPECT_EQ(d->GrKolumny->GetRowCount(), 3);
    // Szczegoly opens the period dialog on the selected row. The handler checks that it shows row
    // 0's start and moves the end to 15 March.
    d->GrKolumny->SetRow(0);
    PrzyPokazaniu<TFmORXRapDatyOkres>([](TFmORXRapDatyOkres* p) {
      EXPECT_EQ(static_cast<int>(p->DTPDataOd->GetDateTime().Val), Dzien(2024, 3, 1));
      p->DTPDataDo->SetDateTime(TDateTime(Dzien(2024, 3, 15)));
      Kliknij(p, "OK");
    });
    EXPECT_TRUE(Kliknij(d, "Szczegoly"));
    EXPECT_EQ(d->GrKolumny->GetCellText(2, 0), "2024-03-15");
    EXPECT_TRUE(Kliknij(d, "OK"));
  });
  // Only OK writes back: the edited first period, 21–31 March, and the added April period last.
  EXPECT_TRUE(WybierzOkresyWiekowania(&lista));
  ASSERT_EQ(lista.size(), 3u);
  EXPECT_EQ(lista[0]->Do, Dzien(2024, 3, 15));
  EXPECT_EQ(lista[1]->Od, Dzien(2024, 3, 21));
  EXPECT_EQ(lista[2]->Od, Dzien(2024, 4, 1));
  EXPECT_TRUE(JestPolozenie("Okna\\Raporty\\RapWykOkrDatWiekowanieTowarow\\"));
}

// An empty list as the dialog opens: the list has the focus and "Dodaj okres" is offered at
// once; Insert in the list adds a period.
TEST_F(OkresyDat, WiekowaniePustaListaOdRazuDodajeOkres) {
  TListaOkresowDat lista;
  PrzyPokazaniu<TFmORXRapWykOkrDatWiekowTow>([&](TFmORXRapWykOkrDatWiekowTow* d) {
    // Pending events run first, so the focus the dialog sets as it opens is in place before it is
    // checked.
    QApplication::processEvents();
    EXPECT_EQ(d->GrKolumny->GetRowCount(), 0);
    EXPECT_EQ(d->GetActiveControl(), d->GrKolumny);
    TMStatusButton* dodaj = d->StatBar->FindButton("DodajOkres");
    EXPECT_TRUE(dodaj->GetVisible());
    EXPECT_TRUE(dodaj->GetEnabled());
    EXPECT_EQ(dodaj->GetShortCutText(), "Ins");
    PrzyPokazaniu<TFmORXRapDatyOkres>([](TFmORXRapDatyOkres* p) {
      p->DTPDataOd->SetDateTime(TDateTime(Dzien(2024, 5, 1)));
      p->DTPDataDo->SetDateTime(TDateTime(Dzien(2024, 5, 31)));
      Kliknij(p, "OK");
    });
    // The Insert key goes to the grid's view itself, not to the status bar.
    QTest::keyClick(d->GrKolumny->View(), Qt::Key_Insert);
    EXPECT_EQ(d->GrKolumny->GetRowCount(), 1);
    EXPECT_EQ(d->GrKolumny->GetCellText(1, 0), "2024-05-01");
    EXPECT_TRUE(Kliknij(d, "OK"));
  });
  EXPECT_TRUE(WybierzOkresyWiekowania(&lista));
  ASSERT_EQ(lista.size(), 1u);
  EXPECT_EQ(lista[0]->Do, Dzien(2024, 5, 31));
}

TEST_F(OkresyDat, WiekowaniePiecOkresowNakladanieIAnuluj) {
  TListaOkresowDat lista;
  // The five periods are 1–5, 6–10, 11–15, 16–20 and 21–25 March. For example, i = 4 gives 21–25.
  for (int i = 0; i < 5; ++i) lista.push_back(std::make_unique<TOkresDat>(Dzien(2024, 3, 1 + 5 * i), Dzien(2024, 3, 5 + 5 * i)));
  PrzyPokazaniu<TFmORXRapWykOkrDatWiekowTow>([&](TFmORXRapWykOkrDatWiekowTow* d) {
    d->SetActiveControl(d->GrKolumny);
    d->OdswiezPasekStatusu();
    EXPECT_FALSE(d->StatBar->FindButton("DodajOkres")->GetEnabled());  // five already
    // Row 4 is the last period, 21–25 March. Removing it leaves four, which makes room to add.
    d->GrKolumny->SetRow(4);
    EXPECT_TRUE(Kliknij(d, "UsunOkres"));
    EXPECT_TRUE(d->StatBar->FindButton("DodajOkres")->GetEnabled());
    // A period reaching into another: OK refused with the message.
    PrzyPokazaniu<TFmORXRapDatyOkres>([](TFmORXRapDatyOkres* p) {
      p->DTPDataOd->SetDateTime(TDateTime(Dzien(2024, 3, 5)));
      p->DTPDataDo->SetDateTime(TDateTime(Dzien(2024, 3, 6)));
      Kliknij(p, "OK");
    });
    EXPECT_TRUE(Kliknij(d, "DodajOkres"));
    // The overlap is caught only on OK, not when the period is added.
    EXPECT_FALSE(Kliknij(d, "OK"));
    ASSERT_EQ(odpowiedzi.Boxes.size(), 1u);
    EXPECT_EQ(odpowiedzi.Boxes[0].Text, "Wybrane przedziały dat nie mogą się zazębiać!");
    EXPECT_EQ(odpowiedzi.Boxes[0].Flags, 64);
    EXPECT_TRUE(Kliknij(d, "Anuluj"));
  });
  // Anuluj makes the call return false and leaves the caller's five periods as they were.
  EXPECT_FALSE(WybierzOkresyWiekowania(&lista));
  ASSERT_EQ(lista.size(), 5u);  // untouched
  EXPECT_EQ(lista[4]->Od, Dzien(2024, 3, 21));
}

TEST_F(OkresyDat, OgolnyWykazPrzyjmujeNakladanieIPustaListe) {
  TListaOkresowDat lista;
  lista.push_back(std::make_unique<TOkresDat>(Dzien(2024, 3, 20), Dzien(2024, 3, 25)));
  lista.push_back(std::make_unique<TOkresDat>(Dzien(2024, 3, 1), Dzien(2024, 3, 22)));
  {
    // The dialog is created directly, not through a Wybierz… call. The TZwolnijOkno deleter
    // releases it at the end of the block.
    auto d = std::unique_ptr<TFmORXRapWykazOkresyDat, TZwolnijOkno>(
        vcl::Create<TFmORXRapWykazOkresyDat>(nullptr, &lista));
    // -1 here, while the ageing dialog stops adding at five.
    EXPECT_EQ(d->MaksLiczbaOkresow(), -1);
    EXPECT_EQ(d->NazwaOkna(), "Okresy dat");
    EXPECT_TRUE(Kliknij(d.get(), "OK"));  // overlapping and unordered: accepted as entered
    EXPECT_EQ(d->GetModalResult(), mrOk);
  }
  // The list keeps the order in which it was entered.
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(lista[0]->Od, Dzien(2024, 3, 20));
  TListaOkresowDat pusta;
  auto d = std::unique_ptr<TFmORXRapWykazOkresyDat, TZwolnijOkno>(vcl::Create<TFmORXRapWykazOkresyDat>(nullptr, &pusta));
  // The grid is filled only after OdswiezKontrolki, which is called here before the row count is
  // read.
  d->OdswiezKontrolki();
  EXPECT_EQ(d->GrKolumny->GetRowCount(), 0);
  EXPECT_TRUE(Kliknij(d.get(), "OK"));
}

}  // namespace
