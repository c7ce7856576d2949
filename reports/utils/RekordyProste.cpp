/*
 * Strict orderings for the shared records used as set and map keys, comparing field by field and
 * deciding at the first difference.
 */
#include "reports/utils/RekordyProste.h"

bool operator<(const TParaIdNazwa& a, const TParaIdNazwa& b) {
  if (a.IdPary != b.IdPary) return a.IdPary < b.IdPary;
  return a.NazwaPary < b.NazwaPary;
}

bool operator<(const TKluczTekstowy& a, const TKluczTekstowy& b) {
  if (a.Tekst1 != b.Tekst1) return a.Tekst1 < b.Tekst1;
  if (a.Tekst2 != b.Tekst2) return a.Tekst2 < b.Tekst2;
  if (a.Numer1 != b.Numer1) return a.Numer1 < b.Numer1;
  if (a.Numer2 != b.Numer2) return a.Numer2 < b.Numer2;
  // When flags differ, the key with the flag set sorts first.
  if (a.Flaga1 != b.Flaga1) return a.Flaga1;
  if (a.Flaga2 != b.Flaga2) return a.Flaga2;
  return false;
}
