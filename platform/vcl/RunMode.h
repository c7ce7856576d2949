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
// Declares, before the Qt application is made, a run that shows no window and writes nothing
// measured with fonts (an unattended export to text files). Its Qt application then gets the
// platform without a screen or fonts ("minimal"), whatever the display or QT_QPA_PLATFORM say:
// the hidden forms that hold the run's state measure their texts as boxes, and the font
// configuration (most of such a run's start) is never read.
void SetWindowlessRun();
// True once the Qt application runs on the platform of a windowless run: it has no fonts, so
// every character is drawn and measured as a box as wide and as high as the font's pixel size.
bool TextAsBoxes();
// True once the Qt application runs for a windowless run: no window will be shown.
bool WindowlessRun();
// Makes sure a Qt application object exists (offscreen when there is no display, minimal in a
// windowless run).
void EnsureQt();
}  // namespace vcl
