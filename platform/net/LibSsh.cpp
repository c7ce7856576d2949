/*
 * Opens libssh and libcrypto on first use, each through its own accessor.
 */
#include "platform/net/LibSsh.h"

const LibSsh& Ssh() { KV_WCZYTAJ_BIBLIOTEKE(LibSsh, KV_LIBSSH, KV_SONAME_LIBSSH); }

const LibCrypto& Crypto() { KV_WCZYTAJ_BIBLIOTEKE(LibCrypto, KV_LIBCRYPTO, KV_SONAME_LIBCRYPTO); }
