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
// measured with fonts (an unattended export to text files). Its Qt application is then Qt Core's
// alone, whatever the display or QT_QPA_PLATFORM say: no window system's platform, font
// configuration or style is loaded, and the hidden forms that hold the run's state measure their
// texts as boxes (TextBoxes.h).
void SetWindowlessRun();
// True once the Qt application runs for a windowless run: there are no fonts, so every character
// is measured as a box as wide and as high as the font's pixel size.
bool TextAsBoxes();
// True once the Qt application runs for a windowless run: no window will be shown.
bool WindowlessRun();
// Makes sure a Qt application object exists (a GUI application, offscreen when there is no
// display; Qt Core's alone in a windowless run).
void EnsureQt();
}  // namespace vcl
