// The SSH library (libssh) of SFTP, opened at the first SFTP connection, and the two
// few functions of the crypto library that known_hosts needs (platform/rtl/BibliotekaNaZadanie.h).
#pragma once

#include <libssh/libssh.h>
#include <libssh/sftp.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "platform/rtl/BibliotekaNaZadanie.h"

#define KV_LIBSSH(X)                                                                                      \
  X(sftp_attributes_free) X(sftp_close) X(sftp_closedir) X(sftp_dir_eof) X(sftp_free) X(sftp_get_error)  \
  X(sftp_init) X(sftp_new) X(sftp_open) X(sftp_opendir) X(sftp_read) X(sftp_readdir) X(sftp_rename)      \
  X(sftp_stat) X(sftp_unlink) X(sftp_write) X(ssh_connect) X(ssh_disconnect) X(ssh_free) X(ssh_get_error) \
  X(ssh_get_error_code) X(ssh_get_fd) X(ssh_get_server_publickey) X(ssh_key_free) X(ssh_new)             \
  X(ssh_options_set) X(ssh_pki_export_pubkey_base64) X(ssh_pki_import_privkey_file)                      \
  X(ssh_string_free_char) X(ssh_userauth_password) X(ssh_userauth_publickey)

#define KV_LIBCRYPTO(X) X(EVP_DecodeBlock) X(EVP_Digest) X(EVP_EncodeBlock) X(EVP_sha1) X(EVP_sha256) X(HMAC)

struct LibSsh {
  KV_LIBSSH(KV_WSKAZNIK_FUNKCJI)
};

struct LibCrypto {
  KV_LIBCRYPTO(KV_WSKAZNIK_FUNKCJI)
};

// libssh's and libcrypto's functions; throw EBrakBiblioteki when the library cannot be opened.
const LibSsh& Ssh();
const LibCrypto& Crypto();
