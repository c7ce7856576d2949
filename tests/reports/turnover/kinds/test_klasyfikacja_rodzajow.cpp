// The per-position decisions of the slow-moving goods, stock history, outstanding packaging
// and packaging balance, on a position whose fields the test sets.
#include <gtest/gtest.h>

#include "tests/reports/turnover/PozTestowa.h"
#include "reports/turnover/core/RapObrMag.h"

namespace {

using Poz = kvtest::PozTestowa;

TEST(KlasyfikacjaRodzajow, SlowMovingGoods) {
  TRapObrMag r(nullptr);
  r.DataOstBO = EncodeDate(2024, 1, 15);
  r.KolejnyOstBO = 3;
  r.DataPocz = EncodeDate(2024, 3, 1);  // the cut-off
  struct Przypadek {
    int rodzaj;  // purchase kind chosen (-1 none)
    int typDok, typPoz, opcja1;
    double plus, minus;
    const char* data;
    int kolejny, klasa;
  };
  const Przypadek przypadki[] = {
      {0, 2, 1, 0, 5, 0, "2024-03-10", 5, 1},    // PZ
      {-1, 2, 1, 0, 5, 0, "2024-03-10", 5, 0},   // PZ not chosen, after the cut-off
      {-1, 2, 1, 0, 5, 0, "2024-02-10", 5, 1},   // ... on or before it: a receipt position
      {1, 4, 4, 0, 0, 3, "2024-03-10", 5, 3},    // return to a supplier
      {2, 3, 1, 0, 4, 0, "2024-03-10", 5, 1},    // MP, loose
      {2, 3, 1, 1, 4, 0, "2024-03-10", 5, 0},    // MP of a goods exchange needs kind 14
      {14, 3, 1, 1, 4, 0, "2024-03-10", 5, 1},
      {5, 25, 1, 0, 0, 2, "2024-03-10", 5, 0},   // recipe: only a positive quantity
      {9, 1, 2, 0, 3, 0, "2024-03-10", 5, 1},    // packaging turnover in
      {9, 1, 2, 0, 0, 2, "2024-03-10", 5, 3},    // ... and out
      {-1, 16, 3, 0, 0, 1, "2024-02-10", 5, 0},  // stocktaking with a negative difference
      {-1, 16, 3, 0, 0, 0, "2024-02-10", 5, 1},
      {-1, 14, 1, 0, 9, 0, "2024-02-10", 5, 1},  // opening balance before the cut-off
      {-1, 21, 4, 0, 0, 1, "2024-02-10", 5, 0},  // sales never count
      {0, 2, 1, 0, 5, 0, "2024-01-15", 2, 0},    // before the start point's sequence
      {0, 2, 1, 0, 5, 0, "2024-01-15", 3, 1},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(::testing::Message() << c.typDok << "/" << c.typPoz << " " << c.data << " kind " << c.rodzaj);
    r.DokZakupu.reset();
    if (c.rodzaj >= 0) r.DokZakupu.set(static_cast<size_t>(c.rodzaj));
    Poz p;
    p.typDok = c.typDok;
    p.typPoz = c.typPoz;
    p.opcja1 = c.opcja1;
    p.plus = c.plus;
    p.minus = c.minus;
    p.data = StrToDate(c.data);
    p.kolejny = c.kolejny;
    int wariant = 9;
    EXPECT_EQ(r.KlasyfikujPozycjeZaleg(nullptr, &p, nullptr, &wariant), c.klasa);
    EXPECT_EQ(wariant, 0);
  }
}

TEST(KlasyfikacjaRodzajow, StockHistoryAndPackagingSides) {
  TRapObrMag r(nullptr);
  r.DataOstBO = EncodeDate(2024, 1, 15);
  r.KolejnyOstBO = 3;
  struct Przypadek {
    int typDok, typPoz;
    double plus, minus;
    int historia, przychodOpak, rozchodOpak, przychodBilansu, rozchodBilansu;
  };
  const Przypadek przypadki[] = {
      {2, 1, 5, 0, 1, 1, 0, 1, 0},
      {21, 4, 0, 5, 3, 0, 1, 0, 1},
      {21, 7, 0, 5, 3, 0, 0, 0, 0},
      {1, 2, 5, 0, 1, 1, 0, 1, 0},
      {1, 2, 0, 5, 1, 0, 1, 0, 1},
      {1, 2, 0, 0, 1, 0, 0, 0, 0},  // type 2 with quantity 0: neither side
      {16, 3, 2, 0, 1, 1, 0, 1, 0},
      {60, 1, 5, 0, 0, 1, 0, 1, 0},  // 59 and 60: a receipt still is one
      {59, 4, 0, 5, 0, 0, 0, 0, 0},  // ... an issue is not
      {2, 5, 5, 0, 0, 0, 0, 0, 0},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(::testing::Message() << c.typDok << "/" << c.typPoz << " " << c.plus << "-" << c.minus);
    Poz p;
    p.typDok = c.typDok;
    p.typPoz = c.typPoz;
    p.plus = c.plus;
    p.minus = c.minus;
    EXPECT_EQ(r.KlasyfikujPozycjeHistorii(nullptr, &p), c.historia);
    EXPECT_EQ(r.KlasyfikujPrzychodOpak(nullptr, &p, nullptr, nullptr), c.przychodOpak);
    EXPECT_EQ(r.KlasyfikujRozchodOpak(nullptr, &p, nullptr, nullptr), c.rozchodOpak);
    EXPECT_EQ(r.CzyPrzychodBilansuOpak(nullptr, &p, nullptr, nullptr), c.przychodBilansu);
    EXPECT_EQ(r.CzyRozchodBilansuOpak(nullptr, &p, nullptr, nullptr), c.rozchodBilansu);
  }
  // Chosen counterparties: a position of another one, or of none, is refused by both sides.
  r.Dostawcy.Add(101);
  Poz p;
  for (int kontr : {0, 102}) {
    p.kontrId = kontr;
    EXPECT_EQ(r.KlasyfikujPrzychodOpak(nullptr, &p, nullptr, nullptr), 0);
    EXPECT_EQ(r.CzyPrzychodBilansuOpak(nullptr, &p, nullptr, nullptr), 0);
  }
  p.kontrId = 101;
  EXPECT_EQ(r.KlasyfikujPrzychodOpak(nullptr, &p, nullptr, nullptr), 1);
  // Before the start point nothing counts.
  p.data = EncodeDate(2024, 1, 15);
  p.kolejny = 2;
  EXPECT_EQ(r.KlasyfikujPozycjeHistorii(nullptr, &p), 0);
  EXPECT_EQ(r.KlasyfikujPrzychodOpak(nullptr, &p, nullptr, nullptr), 0);
}

}  // namespace
