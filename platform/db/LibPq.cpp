/*
 * Defines Pq(), whose body is the library macro applied to libpq's function list.
 */
#include "platform/db/LibPq.h"

// The first call loads the library named by KV_SONAME_LIBPQ; a load failure raises
// EBrakBiblioteki.
const LibPq& Pq() { KV_WCZYTAJ_BIBLIOTEKE(LibPq, KV_LIBPQ, KV_SONAME_LIBPQ); }
