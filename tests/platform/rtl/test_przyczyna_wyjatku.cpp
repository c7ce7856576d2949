// The cause of an exception as the user reads it: its text; one made without a text reads
// "Błąd bez opisu", and one whose text was emptied later names its class.
#include <gtest/gtest.h>

#include "platform/rtl/PrzyczynaWyjatku.h"

TEST(PrzyczynaWyjatku, TextElseTheClass) {
  EXPECT_EQ(PrzyczynaWyjatku(EInOutError("Dysk pełny")).str(), "Dysk pełny");
  EXPECT_EQ(PrzyczynaWyjatku(EInOutError("")).str(), "Błąd bez opisu");
  EXPECT_EQ(PrzyczynaWyjatku(Exception("  ")).str(), "Błąd bez opisu");
  EInOutError oproznony("Dysk pełny");
  oproznony.Message = "";
  EXPECT_EQ(PrzyczynaWyjatku(oproznony).str(), "wyjątek bez opisu (EInOutError)");
}
