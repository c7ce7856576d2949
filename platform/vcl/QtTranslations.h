// Qt's own texts (the buttons and labels of the file dialog, the calendar, the standard
// buttons) in the program's language: Qt's translation files installed with Qt
// (Debian: qt6-translations-l10n).
#pragma once

namespace vcl {

// Installs Qt's translations for the language ("pl") into the running application; true when
// they were found. Safe to call more than once.
bool LoadQtTranslations(const char* language = "pl");

}  // namespace vcl
