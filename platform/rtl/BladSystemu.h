// The reason of a failed system call (an errno value) in the user's words.
#pragma once

#include "platform/rtl/AnsiString.h"

// The reason in Polish for the errors a file's writing meets most (no room, no right, no such
// folder ...); any other code gives the system's own text (strerror).
AnsiString OpisBleduSystemu(int kod);

// " (<the reason>)", to follow a file's name in a message.
AnsiString PowodBleduSystemu(int kod);
