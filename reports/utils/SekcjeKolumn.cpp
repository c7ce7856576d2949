/*
 * Adds header sections to a report table; both public functions go through one helper, and the
 * clickable variant also sets the click flag on the section it returns.
 */
#include "reports/utils/SekcjeKolumn.h"

#include "platform/vcl/Header.h"

namespace {

TMSection* Dodaj(TMMaster* naglowek, const AnsiString& nazwa, const AnsiString& tytul, int szerokosc,
                 int wyrownanieTytulu, int wyrownanie) {
  TMSection* s = naglowek->GetSections()->Add();
  s->SetName(nazwa);
  s->SetTitle(tytul);
  // The int alignments are cast straight to TMAlignment, so callers pass its numeric values.
  s->SetAlignment(static_cast<TMAlignment>(wyrownanie));
  s->SetTitleAlignment(static_cast<TMAlignment>(wyrownanieTytulu));
  s->SetSize(szerokosc);
  return s;
}

}  // namespace

void DodajSekcjeKolumny(TMMaster* naglowek, AnsiString nazwa, AnsiString tytul, int szerokosc, int wyrownanieTytulu,
                        int wyrownanie) {
  Dodaj(naglowek, nazwa, tytul, szerokosc, wyrownanieTytulu, wyrownanie);
}

void DodajSekcjeKolumnyKlikalnej(TMMaster* naglowek, AnsiString nazwa, AnsiString tytul, int szerokosc,
                                 int wyrownanieTytulu, int wyrownanie, bool klikalna) {
  // The flag is set on the returned section, after all the other properties.
  Dodaj(naglowek, nazwa, tytul, szerokosc, wyrownanieTytulu, wyrownanie)->SetAllowClick(klikalna);
}
