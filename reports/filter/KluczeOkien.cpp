/*
 * Reads the kind's window key from its catalog entry; a null key gives an empty string.
 */
#include "reports/filter/KluczeOkien.h"

#include "reports/filter/names/KatalogRodzajow.h"

AnsiString KluczOknaFiltra(int rodzaj) {
  const char* klucz = OpisRodzaju(rodzaj).KluczOkna;
  return klucz ? AnsiString(klucz) : AnsiString();
}
