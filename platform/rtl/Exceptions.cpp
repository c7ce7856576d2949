/*
 * Raises EAbort, the silent exception, with a fixed message.
 */
#include "platform/rtl/Exceptions.h"

void Abort() { throw EAbort("Operation aborted"); }
