/*
 * Builds a report dialog's status-bar buttons and header sections from constant tables, then swaps
 * their texts for language texts. Buttons and sections are added in table order after any already
 * present. Each text entry is looked up by its target's name, and the text the target has now is
 * the default when the language section lacks the identifier.
 */
#include "reports/windows/PrzyciskiDialogu.h"

#include <cstring>

#include "platform/brk/MLgTools.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/StatusButtonBar.h"

void DodajPrzyciski(TMStatusButtonBar* pasek, std::span<const TPrzyciskDialogu> przyciski) {
  for (const TPrzyciskDialogu& p : przyciski) {
    TMStatusButton* b = pasek->Buttons()->Add(p.Nazwa, p.Tekst, p.Skrot);
    // A null TekstSkrotu leaves the shortcut showing the key's own name.
    if (p.TekstSkrotu) b->SetShortCutText(p.TekstSkrotu);
  }
}

void DodajSekcje(TMHeader* naglowek, std::span<const TSekcjaDialogu> sekcje) {
  for (const TSekcjaDialogu& d : sekcje) {
    TMSection* s = naglowek->GetSections()->Add();
    s->SetName(d.Nazwa);
    s->SetTitle(d.Tytul);
    s->SetSize(d.Szerokosc);
    s->SetTitleAlignment(d.Tytulu);
    s->SetAllowClick(d.Klikalna);
  }
}

void UstawTekstyDialogu(TForm* okno, TMStatusButtonBar* pasek, TMHeader* naglowek, const char* sekcja,
                        std::span<const TTekstDialogu> teksty) {
  for (const TTekstDialogu& t : teksty) {
    // An empty Cel means the window caption. Any Cel other than "Przycisk", not just "Sekcja", is
    // looked up as a header section.
    if (!*t.Cel) {
      okno->SetCaption(TMLgTools::GetString(sekcja, t.Identyfikator, 0, okno->GetCaption()));
    } else if (std::strcmp(t.Cel, "Przycisk") == 0) {
      // A null bar or an unknown button name skips the entry without any error.
      if (TMStatusButton* b = pasek ? pasek->FindButton(t.Nazwa) : nullptr)
        b->SetText(TMLgTools::GetString(sekcja, t.Identyfikator, 0, b->GetText()));
    } else if (TMSection* s = naglowek ? naglowek->FindSection(t.Nazwa) : nullptr) {
      s->SetTitle(TMLgTools::GetString(sekcja, t.Identyfikator, 0, s->GetTitle()));
    }
  }
}
