/*
 * Returns the exception message, or its class name when the message is blank.
 */
#include "platform/rtl/PrzyczynaWyjatku.h"

AnsiString PrzyczynaWyjatku(const Exception& e) {
  if (!e.Message.Trim().IsEmpty()) return e.Message;
  return AnsiString("wyjątek bez opisu (") + e.ClassName() + ")";
}
