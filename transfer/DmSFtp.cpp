/*
 * Wraps an SFTP client for connecting, uploading, renaming, deleting and a round-trip test. Polacz
 * and PolaczKluczem both end in PolaczSie, which copies the parameters into the client and
 * connects. Polacz first clears the key settings, so a previous key log-in does not carry over.
 * Client errors are formatted into Blad by the OnError callback, while the operations let
 * exceptions propagate and otherwise answer true.
 */
#include "transfer/DmSFtp.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/rtl/DateTime.h"
#include "platform/vcl/Strings.h"
#include "platform/win/Folders.h"
#include "transfer/CzasOczekiwania.h"

TDmSFtp::TDmSFtp(TComponent* AOwner)
    : TDmBase(AOwner), PlikZnanychHostow(DomyslnyPlikZnanychHostow()),
      sftp_(std::make_unique<net::SftpClient>()) {
  sftp_->OnError = [this](int op, const AnsiString& f, int kod, const AnsiString& m) { ObsluzBlad(op, f, kod, m); };
}

TDmSFtp::~TDmSFtp() = default;  // ListaPlikow's type is complete here

AnsiString TDmSFtp::DomyslnyPlikZnanychHostow() {
  // An empty KV_KNOWN_HOSTS counts as unset.
  const char* env = std::getenv("KV_KNOWN_HOSTS");
  if (env && *env) return env;
  return win::UserConfigHome() + "/kestrovan/known_hosts";
}

void TDmSFtp::ObsluzBlad(int operacja, const AnsiString& plik, int kod, const AnsiString& komunikat) {
  Blad = "Operation: " + AnsiString(operacja) + ", FileName: " + plik + ", ErrorCode: " + AnsiString(kod) +
         ", ErrorMessage: " + komunikat;
}

void TDmSFtp::UstawWersje(int wersja) { sftp_->Version = wersja; }

AnsiString TDmSFtp::Polacz(TParametryFTP parametry, bool ustawUprawnienia) {
  Blad = "";
  UwierzytelnianieHaslem = true;
  sftp_->PrivateKeyFile = "";
  sftp_->KeyPassphrase = "";
  PolaczSie(parametry, ustawUprawnienia);
  // Always answers ""; failures surface as exceptions.
  return "";
}

void TDmSFtp::PolaczSie(const TParametryFTP& parametry, bool ustawUprawnienia) {
  Parametry = parametry;
  net::SftpClient& s = *sftp_;
  s.Host = Parametry.Serwer;
  s.Username = Parametry.Uzytkownik;
  s.Password = Parametry.Haslo;
  s.Port = Parametry.Port;
  s.TimeoutSeconds = kvn::CzasOczekiwaniaSekundy(Parametry.Timeout);
  s.KnownHostsFile = PlikZnanychHostow;
  s.Connect();
  NowyKluczSerwera = s.NewHostKey;
  // Set to -1 on every connect; only a key log-in replaces it with 0777 through UstawUprawnienia.
  s.NewFilePermissions = -1;
  if (ustawUprawnienia) UstawUprawnienia(s.NewFilePermissions);
}

bool TDmSFtp::WyslijPlik(const AnsiString& lokalny, const AnsiString& zdalny, bool nadpisz) {
  sftp_->Upload(lokalny, zdalny, nadpisz);
  return true;
}

bool TDmSFtp::ZmienNazwePliku(const AnsiString& stara, const AnsiString& nowa) {
  sftp_->Rename(stara, nowa, true);
  return true;
}

bool TDmSFtp::ZmienNazweBezNadpisania(const AnsiString& stara, const AnsiString& nowa) {
  sftp_->Rename(stara, nowa, false);
  return true;
}

bool TDmSFtp::UsunPlik(const AnsiString& zdalny) {
  sftp_->Remove(zdalny);
  return true;
}

void TDmSFtp::Rozlacz() {
  sftp_->Disconnect();
  rtl::Sleep(100);
}

// Round trip: a local test.txt, created if missing, is uploaded as test.txt_tmp into
// Parametry.Folder, deleted locally, renamed on the server, downloaded back, removed there, and
// the session closed. The local file exists again only if the download worked. Parametry.Folder is
// used as given, so it needs its trailing slash.
bool TDmSFtp::Testuj() {
  std::string lokalny = win::ProgramDir() + "test.txt";
  if (!std::filesystem::exists(lokalny)) {
    std::ofstream out(lokalny, std::ios::binary);
    out << "Test sFTP\r\n";
  }
  AnsiString zdalny = Parametry.Folder + "test.txt";
  sftp_->Upload(lokalny, zdalny + "_tmp", true);
  std::filesystem::remove(lokalny);
  sftp_->Rename(zdalny + "_tmp", zdalny, true);
  sftp_->Download(zdalny, lokalny, true);
  sftp_->Remove(zdalny);
  sftp_->Disconnect();
  return std::filesystem::exists(lokalny);
}
