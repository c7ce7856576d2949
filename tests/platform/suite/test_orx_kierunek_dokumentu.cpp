// A position read in its document's direction: the kind's sign turns the quantity, values
// follow the quantity so read whether stored signed or as plain amounts, and nothing reads -0.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/suite/ORXKierunekDokumentu.h"

namespace {

TEST(KierunekDokumentu, IssueKindsTurnTheirPositions) {
  for (int typ : {4, 5, 6, 10, 11, 20, 21, 23, 28, 33, 34, 35, 36, 37, 38, 55, 64, 75, 80, 120})
    EXPECT_EQ(ZnakKierunkuDokumentu(typ), -1) << typ;
  for (int typ : {0, 1, 2, 3, 7, 8, 9, 12, 14, 16, 26, 31, 32, 49, 50, 56, 91, 100})
    EXPECT_EQ(ZnakKierunkuDokumentu(typ), 1) << typ;
}

TEST(KierunekDokumentu, ValuesFollowTheQuantityReadInTheDocumentsDirection) {
  struct C {
    int typ;
    double ilosc, wartosc;  // effective quantity and value as stored
    double wynikIlosc, wynikWartosc;
  };
  const C przypadki[] = {
      {33, -2, -200, 2, 200},    // a sale, values stored signed
      {33, -2, 200, 2, 200},     // a sale, values stored as amounts
      {34, 1, 100, -1, -100},    // a sales correction taking goods back
      {34, 1, -100, -1, -100},
      {2, 10, 600, 10, 600},     // a goods receipt reads as stored
      {7, 1, 3.2, 1, 3.2},       // a customer return
      {33, 0, -5, 0, 5},         // a value without a quantity turns with the kind
      {2, 0, -5, 0, -5},
      {33, -3, 0, 3, 0},
      {33, 0, 0, 0, 0},
  };
  for (const C& c : przypadki) {
    const double q = WKierunkuDokumentu(c.ilosc, c.typ);
    const double v = WartoscWKierunkuDokumentu(c.wartosc, c.ilosc, c.typ);
    EXPECT_EQ(q, c.wynikIlosc) << c.typ << " " << c.ilosc << " " << c.wartosc;
    EXPECT_EQ(v, c.wynikWartosc) << c.typ << " " << c.ilosc << " " << c.wartosc;
    EXPECT_FALSE(std::signbit(q) && q == 0);
    EXPECT_FALSE(std::signbit(v) && v == 0);
  }
  const long double l = WartoscWKierunkuDokumentu(-0.0L, -1.0, 2);
  EXPECT_FALSE(std::signbit(l));
  EXPECT_EQ(KwotaWKierunkuIlosci(-4.0, 2), 4.0);
  EXPECT_EQ(KwotaWKierunkuIlosci(4.0, -2), -4.0);
}

}  // namespace
