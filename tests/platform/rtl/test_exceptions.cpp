#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"

// Whatever the thrower gave, the user reads a cause.
TEST(Exceptions, AnEmptyOrBlankMessageReadsAsAnErrorWithoutDescription) {
  for (const char* m : {"", "   ", "\t\r\n"}) {
    EAbort e{AnsiString(m)};
    EXPECT_EQ(e.Message, "Błąd bez opisu") << '"' << m << '"';
    EXPECT_STREQ(e.what(), "Błąd bez opisu");
  }
  EXPECT_EQ(Exception("Brak pliku").Message, "Brak pliku");
  EXPECT_EQ(EConvertError(" x ").Message, " x ");
}
