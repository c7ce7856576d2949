// The cause of an exception as the user reads it: its text, or its class when it has none.
#include <gtest/gtest.h>

#include "platform/rtl/PrzyczynaWyjatku.h"

TEST(PrzyczynaWyjatku, TextElseTheClass) {
  EXPECT_EQ(PrzyczynaWyjatku(EInOutError("Dysk pełny")).str(), "Dysk pełny");
  EXPECT_EQ(PrzyczynaWyjatku(EInOutError("")).str(), "wyjątek bez opisu (EInOutError)");
  EXPECT_EQ(PrzyczynaWyjatku(Exception("  ")).str(), "wyjątek bez opisu (Exception)");
}
