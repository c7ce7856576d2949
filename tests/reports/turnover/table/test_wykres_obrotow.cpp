// The turnover report's chart answers per report kind and its attaching to an output window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/TextGrid.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/windows/FmRapOutput.h"
#include "tests/support/TempDir.h"

namespace {

struct PrzypadekWykresu {
  int rodzaj;
  bool wykres;
  const char* klucz;
  int typ;
};

// Kinds 3, 12 and 7 expect an empty key, while kinds 11 and 13 expect a key even though CzyWykres
// is false, so a non-empty key does not by itself mean the kind has a chart. Kinds 14 and 16
// expect the same key.
TEST(WykresObrotow, ChartOfEveryKind) {
  TDmORXWDWykazy wykazy(nullptr, nullptr, nullptr, nullptr);
  const PrzypadekWykresu przypadki[] = {
      {2, true, "Okna\\Raporty\\ObrMag\\ObrotyMag\\Chart\\", 0},
      {3, false, "", 0},
      {4, true, "Okna\\Raporty\\ObrMag\\SprzKasy\\Chart\\", 2},
      {5, true, "Okna\\Raporty\\ObrMag\\StanyIlWart\\Chart\\", 1},
      {8, true, "Okna\\Raporty\\ObrMag\\TowZalegajace\\Chart\\", 0},
      {9, true, "Okna\\Raporty\\StanyNaDzien\\Chart\\", 2},
      {10, true, "Okna\\Raporty\\HistoriaStanu\\Chart\\", 1},
      {11, false, "Okna\\Raporty\\ObrMag\\OpakZalegajace\\Chart\\", 0},
      {12, false, "", 0},
      {13, false, "Okna\\Raporty\\ObrMag\\WymianaOpakowan\\Chart\\", 0},
      {14, true, "Okna\\Raporty\\ObrMag\\RankingDostawcow\\Chart\\", 1},
      {16, true, "Okna\\Raporty\\ObrMag\\RankingDostawcow\\Chart\\", 1},
      {7, false, "", 0},
  };
  for (const PrzypadekWykresu& p : przypadki) {
    // A fresh report for each case, so nothing set for the previous kind carries over.
    TRapObrMag r(&wykazy);
    r.RodzajRaportu = p.rodzaj;
    // The three chart choices are set to non-zero values so the expected types show which choice a
    // kind follows: kind 5 expects 1, the stock choice, and kinds 4 and 9 expect 2, the value of
    // both the sales and the on-day choice.
    r.RodzajWykresuSprzedazy = 2;
    r.RodzajWykresuStanow = 1;
    r.RodzajWykresuStanowNaDzien = 2;
    // The kind is streamed into each failure message so a failing row can be told apart.
    EXPECT_EQ(r.CzyWykres(), p.wykres) << p.rodzaj;
    EXPECT_EQ(r.getChartKey(), p.klucz) << p.rodzaj;
    EXPECT_EQ(r.getChartType(), p.typ) << p.rodzaj;
  }
}

// The stock choice is 2 here, yet kind 10 still expects 1, so its type does not follow
// RodzajWykresuStanow.
TEST(WykresObrotow, KindTenStartsWithBarsWhateverWasChosen) {
  TDmORXWDWykazy wykazy(nullptr, nullptr, nullptr, nullptr);
  TRapObrMag r(&wykazy);
  r.RodzajRaportu = 10;
  r.RodzajWykresuStanow = 2;
  r.RodzajWykresuSprzedazy = 2;
  EXPECT_EQ(r.getChartType(), 1);
}

TEST(WykresObrotow, AttachesItselfToAnOutputWindow) {
  kvtest::TempDir kat;
  // The variable points at a temporary directory before the application is initialized, and it is
  // unset at the end so later tests do not see it.
  setenv("KV_REG_HKCU_DIR", kat.Path().c_str(), 1);
  Application->Initialize();
  TDmORXWDWykazy wykazy(nullptr, nullptr, nullptr, nullptr);
  TRapObrMag r(&wykazy);
  r.RodzajRaportu = 3;
  r.UstawRodzaj();
  TFmRapOutput* o = vcl::Create<TFmRapOutput>(nullptr);
  // After attaching, the window is expected to hold the report, take its title as caption and its
  // row count in the grid, and hide the Wykres button, matching CzyWykres being false for kind 3
  // in the table above.
  r.PodlaczOkno(o);
  EXPECT_EQ(o->Raport, &r);
  EXPECT_EQ(o->GetCaption(), r.getRapTitle());
  EXPECT_EQ(o->GrLista->GetRowCount(), r.getRowCount());
  EXPECT_FALSE(o->StatBar->FindButton("Wykres")->GetVisible());  // kind 3 has no chart
  // The window was created with no owner, so it is released here.
  o->Free();
  unsetenv("KV_REG_HKCU_DIR");
}

}  // namespace
