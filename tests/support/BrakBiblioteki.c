/* Preloaded into a program under test (LD_PRELOAD) to make the libraries it opens on first use
 * missing: a dlopen of a name starting with one of the comma-separated prefixes in
 * KV_BRAK_BIBLIOTEK fails as the loader fails for a library that is not installed, with its
 * own reason. Libraries the loader opens as dependencies are not touched. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int Ukryta(const char* nazwa) {
  const char* lista = getenv("KV_BRAK_BIBLIOTEK");
  if (!nazwa || !lista) return 0;
  while (*lista) {
    const char* koniec = strchr(lista, ',');
    size_t n = koniec ? (size_t)(koniec - lista) : strlen(lista);
    if (n > 0 && strncmp(nazwa, lista, n) == 0) return 1;
    if (!koniec) break;
    lista = koniec + 1;
  }
  return 0;
}

void* dlopen(const char* nazwa, int flagi) {
  static void* (*prawdziwy)(const char*, int);
  if (!prawdziwy) prawdziwy = (void* (*)(const char*, int))dlsym(RTLD_NEXT, "dlopen");
  if (Ukryta(nazwa)) {
    char brak[512];
    snprintf(brak, sizeof brak, "/nonexistent/%s", nazwa);
    return prawdziwy(brak, flagi);
  }
  return prawdziwy(nazwa, flagi);
}
