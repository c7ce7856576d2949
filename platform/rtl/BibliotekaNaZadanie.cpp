#include "platform/rtl/BibliotekaNaZadanie.h"

#include <dlfcn.h>

void* FunkcjaBiblioteki(const char* soname, const char* nazwa) {
  // dlopen of a library already open only counts it again; it is never closed.
  void* uchwyt = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!uchwyt) {
    const char* powod = dlerror();
    throw EBrakBiblioteki(AnsiString("Nie można wczytać biblioteki ") + soname + ": " + (powod ? powod : "nieznany powód"));
  }
  dlerror();
  void* f = dlsym(uchwyt, nazwa);
  if (!f) {
    const char* powod = dlerror();
    throw EBrakBiblioteki(AnsiString("Biblioteka ") + soname + " nie ma funkcji " + nazwa + (powod ? AnsiString(": ") + powod : AnsiString()));
  }
  return f;
}
