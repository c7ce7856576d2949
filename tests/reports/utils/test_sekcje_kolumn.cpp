// Column sections added to a report table's header.
#include <gtest/gtest.h>

#include "platform/vcl/Header.h"
#include "reports/utils/SekcjeKolumn.h"

namespace {

// The last two ints choose the title alignment and then the content alignment, with 0 meaning
// left, 1 right and 2 centre. Sections added by DodajSekcjeKolumny are clickable.
// DodajSekcjeKolumnyKlikalnej takes the click flag explicitly.
TEST(SekcjeKolumn, AddsSectionsWithKeyTitleWidthAndAlignments) {
  TMHeader naglowek(nullptr);  // as reports fill it: no window
  DodajSekcjeKolumny(&naglowek, "Ilosc", "Ilość", 150, 2, 0);
  DodajSekcjeKolumny(&naglowek, "Wartosc", "Wartość netto", 120, 2, 1);
  DodajSekcjeKolumnyKlikalnej(&naglowek, "Nazwa", "Nazwa", 300, 0, 2, false);
  DodajSekcjeKolumnyKlikalnej(&naglowek, "Kod", "Kod", 80, 1, 0, true);

  // Sections are active in call order, so their indexes are 0 to 3. FindSection looks a section up
  // by the key given as the first text.
  ASSERT_EQ(naglowek.GetActiveSectionCount(), 4);
  const TMSection* il = naglowek.GetActiveSections(0);
  EXPECT_EQ(il->GetName(), AnsiString("Ilosc"));
  EXPECT_EQ(il->GetTitle(), AnsiString("Ilość"));
  EXPECT_EQ(il->GetSize(), 150);
  EXPECT_EQ(il->GetTitleAlignment(), maCenter);
  EXPECT_EQ(il->GetAlignment(), maLeft);
  const TMSection* wart = naglowek.GetActiveSections(1);
  EXPECT_EQ(wart->GetAlignment(), maRight);
  EXPECT_EQ(wart->GetSize(), 120);
  EXPECT_TRUE(wart->GetAllowClick());
  const TMSection* nazwa = naglowek.FindSection("Nazwa");
  EXPECT_EQ(nazwa->GetIndex(), 2);
  EXPECT_FALSE(nazwa->GetAllowClick());
  EXPECT_EQ(nazwa->GetAlignment(), maCenter);
  EXPECT_EQ(nazwa->GetTitleAlignment(), maLeft);
  const TMSection* kod = naglowek.FindSection("Kod");
  EXPECT_TRUE(kod->GetAllowClick());
  EXPECT_EQ(kod->GetTitleAlignment(), maRight);
}

}  // namespace
