// Sending a package by SFTP and testing an SFTP connection; key log-in, filtered listing and
// downloads. Password or private-key log-in; the server's key is checked against the
// program's known-hosts file (remembered on first contact, a changed key refuses the
// connection). Failures raise; Blad keeps the last file-operation error.
#pragma once

#include <functional>
#include <memory>

#include "platform/net/SftpClient.h"
#include "transfer/DmBase.h"
#include "transfer/ParametryFTP.h"

class TStrings;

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

  // Log-in with a private key: the named key file, or Keys/Private.ssl in the program's
  // folder. An encrypted key without a given pass phrase is asked for through the chooser
  // service (an unattended run never asks). Answers "" when connected, else why not.
  AnsiString PolaczKluczem(TParametryFTP parametry, const AnsiString& hasloKlucza,
                           const AnsiString& plikKlucza = AnsiString());
  // Names in the remote folder passing the filters (extension, upper-case beginning and
  // ending, the closure: true drops a name). Names a server must not give (see
  // CzyBezpiecznaNazwaZSerwera) are dropped too.
  bool PobierzListePlikow(TStrings* wynik, AnsiString folder, const AnsiString& rozszerzenie,
                          const AnsiString& poczatek, const AnsiString& koniec,
                          const std::function<bool(TObject*, const AnsiString&)>& filtr);
  // Downloads into the local path with its extension changed to the temporary one (".tmp"
  // when none), then gives it the final name; an existing local file is not replaced.
  bool PobierzPlik(const AnsiString& zdalny, const AnsiString& lokalny, const AnsiString& rozszerzenieTymczasowe);
  void ObsluzWpisKatalogu(const AnsiString& nazwa, bool zwyklyPlik);
  // The permission bits for files the uploads create (key log-in only).
  void UstawUprawnienia(int& uprawnienia);
  static AnsiString DomyslnyPlikKlucza();

  // KV_KNOWN_HOSTS when set, else known_hosts in the per-user config folder of the program.
  static AnsiString DomyslnyPlikZnanychHostow();

  AnsiString Blad;
  // After a Polacz that met the server for the first time: its name, key type and SHA256
  // fingerprint as remembered; empty otherwise.
  AnsiString NowyKluczSerwera;
  TParametryFTP Parametry;
  AnsiString PlikZnanychHostow;
  std::unique_ptr<TStrings> ListaPlikow;  // names read from a folder, only while listing
  bool UwierzytelnianieHaslem = true;

  net::SftpClient& SFtp() { return *sftp_; }

private:
  void PolaczSie(const TParametryFTP& parametry, bool ustawUprawnienia);
  void ObsluzBlad(int operacja, const AnsiString& plik, int kod, const AnsiString& komunikat);
  std::unique_ptr<net::SftpClient> sftp_;
};
