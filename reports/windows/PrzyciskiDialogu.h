// The status-bar buttons of a report dialog as a table (name, text, shortcut, the shortcut's
// own text) and the language texts of a dialog as a table (identifier, what it replaces).
#pragma once

#include <span>

#include "platform/vcl/ShortCut.h"

class TMStatusButtonBar;
class TMHeader;
class TForm;

struct TPrzyciskDialogu {
  const char* Nazwa;
  const char* Tekst;
  TShortCut Skrot;
  const char* TekstSkrotu = nullptr;  // null: the key's own name
};

// Adds the buttons after those the bar has, shown.
void DodajPrzyciski(TMStatusButtonBar* pasek, std::span<const TPrzyciskDialogu> przyciski);

// One language text of a dialog: Cel names what it replaces: "" the caption, "Przycisk" a
// status-bar button (Nazwa), "Sekcja" the title of a header section (Nazwa).
struct TTekstDialogu {
  const char* Identyfikator;
  const char* Cel;
  const char* Nazwa = "";
};

// Replaces each text with the language text of the section (default: the text it has now);
// a button or a section that is not there is skipped.
void UstawTekstyDialogu(TForm* okno, TMStatusButtonBar* pasek, TMHeader* naglowek, const char* sekcja,
                        std::span<const TTekstDialogu> teksty);
