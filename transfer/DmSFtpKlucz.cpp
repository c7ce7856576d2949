// SFTP log-in with a private key, and the permissions of the files it uploads.
#include <filesystem>

#include "platform/net/SshKeyFile.h"
#include "platform/vcl/Choosers.h"
#include "platform/win/Folders.h"
#include "transfer/DmSFtp.h"

AnsiString TDmSFtp::DomyslnyPlikKlucza() { return win::ProgramDir() + "Keys/Private.ssl"; }

void TDmSFtp::UstawUprawnienia(int& uprawnienia) {
  // Read, write and execute for owner, group and others; never set-user-id, set-group-id or
  // sticky on a file a client uploads.
  if (!UwierzytelnianieHaslem) uprawnienia = 0777;
}

AnsiString TDmSFtp::PolaczKluczem(TParametryFTP parametry, const AnsiString& hasloKlucza,
                                  const AnsiString& plikKlucza) {
  Blad = "";
  UwierzytelnianieHaslem = false;
  AnsiString plik = plikKlucza;
  std::error_code ec;
  if (plik.IsEmpty()) {
    plik = DomyslnyPlikKlucza();
    std::filesystem::create_directories(std::filesystem::path(plik.str()).parent_path(), ec);
  }
  if (!std::filesystem::is_regular_file(plik.str(), ec)) return "Nie znaleziono pliku klucza prywatnego: " + plik;
  AnsiString haslo = hasloKlucza;
  if (haslo.IsEmpty() && net::IsEncryptedPrivateKey(plik)) {
    vcl::PassPhraseRequest r;
    r.Caption = "Połączenie sFTP";
    r.KeyFile = plik;
    if (!vcl::Choosers().PassPhrase(r)) return "Nie podano hasła klucza prywatnego: " + plik;
    haslo = r.PassPhrase;
  }
  sftp_->PrivateKeyFile = plik;
  sftp_->KeyPassphrase = haslo;
  PolaczSie(parametry, true);
  return "";
}
