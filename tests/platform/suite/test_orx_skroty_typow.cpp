// The one table of document-kind short names: the kinds lists, printouts and settlements name,
// and the kind's number for a kind without a short name.
#include <gtest/gtest.h>

#include "platform/suite/ORXSkrotyTypowDok.h"

namespace {

TEST(SkrotyTypowDok, KindsByTheirShortNamesElseTheirNumber) {
  const struct {
    int typ;
    const char* skrot;
  } przypadki[] = {{2, "PZ"},   {11, "MM-"}, {12, "MM+"},  {20, "SK"},  {21, "PAR"}, {31, "FZ"},
                   {33, "FV"},  {51, "KP/KW"}, {95, "KW"}, {124, "LP"}, {146, "WOREKDRS"},
                   {0, "0"},    {13, "13"},  {999, "999"}, {-1, "-1"}};
  for (const auto& p : przypadki) {
    EXPECT_EQ(SkrotTypuDokumentu(p.typ).str(), p.skrot) << p.typ;
    EXPECT_EQ(SkrotTypuDokumentu(p.typ, nullptr, nullptr).str(), p.skrot) << p.typ;
  }
}

}  // namespace
