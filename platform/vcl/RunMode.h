// Whether a user is there to answer windows. In an unattended run no modal window is shown:
// what would have been shown goes to the unattended log instead.
#pragma once

#include <functional>

#include "platform/rtl/AnsiString.h"

namespace vcl {
bool UserPresent();
void SetUserPresent(bool present);
using LogFn = std::function<void(const AnsiString&)>;
void SetUnattendedLog(LogFn log);
// Writes a line to the unattended log (standard error when none is set).
void LogUnattended(const AnsiString& line);
// Makes sure a Qt application object exists (offscreen when there is no display).
void EnsureQt();
}  // namespace vcl
