// Libraries opened on first use. The client libraries of PostgreSQL, FTP/SFTP, mail and
// spreadsheets (with the dozens of libraries they bring) are needed only by some runs; linked
// to the program they would be loaded and relocated at every start. Instead each is a table of
// function pointers, typed by the library's own header and filled from the library, opened by
// its soname, the first time the table is asked for.
//
//   #define KV_LIBPQ(X) X(PQexec) X(PQclear)
//   struct LibPq { KV_LIBPQ(KV_WSKAZNIK_FUNKCJI) };
//   const LibPq& Pq();   // in the .cpp: KV_WCZYTAJ_BIBLIOTEKE(LibPq, KV_LIBPQ, "libpq.so.5")
#pragma once

#include "platform/rtl/Exceptions.h"

KV_EXCEPTION_CLASS(EBrakBiblioteki, Exception);

// The function `nazwa` of the library `soname`. The library is opened (RTLD_NOW, RTLD_LOCAL) on
// the first call and stays open. Throws EBrakBiblioteki naming the library, the function and the
// system's reason when either cannot be had.
void* FunkcjaBiblioteki(const char* soname, const char* nazwa);

// A member of a library's table: a pointer named and typed as the library's function.
#define KV_WSKAZNIK_FUNKCJI(f) decltype(&::f) f;

// The body of a table's accessor: the table filled once (thread-safe); a library that cannot be
// opened throws at every call until it can.
#define KV_WCZYTAJ_BIBLIOTEKE(Typ, LISTA, soname)                                            \
  static const Typ tablica = [] {                                                         \
    const char* soname_ = soname;                                                         \
    Typ t;                                                                                \
    LISTA(KV_WCZYTAJ_FUNKCJE_)                                                            \
    return t;                                                                             \
  }();                                                                                    \
  return tablica
#define KV_WCZYTAJ_FUNKCJE_(f) t.f = reinterpret_cast<decltype(t.f)>(FunkcjaBiblioteki(soname_, #f));
