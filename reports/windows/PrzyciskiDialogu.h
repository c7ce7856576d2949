// The status-bar buttons of a report dialog as a table (name, text, shortcut, the shortcut's
// own text) and the language texts of a dialog as a table (identifier, what it replaces).
#pragma once

#include <span>

#include "platform/vcl/HeaderSections.h"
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

// A header section of a dialog: name, title, width, where its title stands, whether it may be
// clicked.
struct TSekcjaDialogu {
  const char* Nazwa;
  const char* Tytul;
  int Szerokosc;
  TMAlignment Tytulu = maCenter;
  bool Klikalna = false;
};

void DodajSekcje(TMHeader* naglowek, std::span<const TSekcjaDialogu> sekcje);

// One language text of a dialog: Cel names what it replaces: "" the caption, "Przycisk" a
// status-bar button (Nazwa), "Sekcja" the title of a header section (Nazwa).
struct TTekstDialogu {
  const char* Identyfikator;
  const char* Cel;
  const char* Nazwa = "";
};

// The hidden navigation buttons of the dialog base under the identifiers most dialogs give them.
inline constexpr TTekstDialogu kTekstyNawigacji[] = {
    {"StatBarButtons1Text_00001", "Przycisk", "PrevCtrl"},
    {"StatBarButtons1Text_00002", "Przycisk", "NextCtrl"},
    {"StatBarButtons1Text_00003", "Przycisk", "Enter"},
    {"StatBarButtons1Text_00004", "Przycisk", "CtrlEnter"},
};

// Replaces each text with the language text of the section (default: the text it has now);
// a button or a section that is not there is skipped.
void UstawTekstyDialogu(TForm* okno, TMStatusButtonBar* pasek, TMHeader* naglowek, const char* sekcja,
                        std::span<const TTekstDialogu> teksty);
