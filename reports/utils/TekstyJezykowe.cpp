/*
 * Returns the default text; section and identifier are not consulted.
 */
#include "reports/utils/TekstyJezykowe.h"

AnsiString TekstJezykowy(const char* sekcja, const char* identyfikator, const char* domyslny) {
  (void)sekcja;
  (void)identyfikator;
  return AnsiString(domyslny);
}
