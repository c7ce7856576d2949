// Sending a package by SFTP and testing an SFTP connection. Password log-in; the server's key
// is checked against the program's known-hosts file (remembered on first contact, a changed
// key refuses the connection). Failures raise; Blad keeps the last file-operation error.
#pragma once

#include <memory>

#include "platform/net/SftpClient.h"
#include "transfer/DmBase.h"
#include "transfer/ParametryFTP.h"

class TDmSFtp : public TDmBase {
public:
  explicit TDmSFtp(TComponent* AOwner);
  ~TDmSFtp() override;

  void UstawWersje(int wersja);
  AnsiString Polacz(TParametryFTP parametry, bool ustawUprawnienia = false);
  bool WyslijPlik(const AnsiString& lokalny, const AnsiString& zdalny, bool nadpisz);
  bool ZmienNazwePliku(const AnsiString& stara, const AnsiString& nowa);
  bool ZmienNazweBezNadpisania(const AnsiString& stara, const AnsiString& nowa);
  bool UsunPlik(const AnsiString& zdalny);
  bool Testuj();
  void Rozlacz();

  // KV_KNOWN_HOSTS when set, else known_hosts in the per-user config folder of the program.
  static AnsiString DomyslnyPlikZnanychHostow();

  AnsiString Blad;
  // After a Polacz that met the server for the first time: its name, key type and SHA256
  // fingerprint as remembered; empty otherwise.
  AnsiString NowyKluczSerwera;
  TParametryFTP Parametry;
  AnsiString PlikZnanychHostow;

  net::SftpClient& SFtp() { return *sftp_; }

private:
  void ObsluzBlad(int operacja, const AnsiString& plik, int kod, const AnsiString& komunikat);
  std::unique_ptr<net::SftpClient> sftp_;
};
