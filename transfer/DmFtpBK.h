// Sending a package by FTP (optionally over TLS) and testing an FTP connection. The package is
// stored under a temporary name and renamed once complete; an existing final file is never
// overwritten, and the send then fails (the package did not reach the server). Results go to the caller's code (0 done, -1 error, -100 missing folder in the
// test, 100 stopped) and error text.
#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "platform/net/FtpClient.h"
#include "transfer/DmBase.h"
#include "transfer/ParametryFTP.h"
#include "transfer/PolaczenieModemowe.h"

class TDmFtpBK : public TDmBase {
public:
  explicit TDmFtpBK(TComponent* AOwner);
  ~TDmFtpBK() override;

  static bool WyslijPaczke(void* kontekst, TParametryFTP parametry, const AnsiString& plik, int* kod,
                           AnsiString* bledy);
  static bool TestujPolaczenie(void* kontekst, TParametryFTP parametry, int* kod, AnsiString* bledy);

  // Trusted CAs for FTP over TLS (empty: the system's); set for the static entries too.
  static void UstawPlikCA(const AnsiString& plik);

  bool Polacz();
  bool Rozlacz();
  bool ZmienKatalog(const AnsiString& sciezka);
  bool WyslijPlik(const AnsiString& lokalny);
  bool CzyPlikIstnieje(const AnsiString& nazwa, bool& istnieje);
  bool UsunPlik(const AnsiString& nazwa);
  bool Wyslij();
  bool Testuj();
  void DodajOpisWyjatku(const std::exception* e, const AnsiString& prefiks);
  void ZakonczBledem();
  [[noreturn]] void Przerwij();
  int PolaczZInternetem();
  int RozlaczModem();

  void IndyFtpStatus(TObject* sender, int status, const AnsiString& tekst);
  void IndyFtpWork(TObject* sender, int tryb, long long ile);

  net::FtpClient& IndyFtp() { return *ftp_; }

  bool Polaczony = false;
  TPolaczenieModemowe Modem;  // ModemPolaczony, StanModemu, UchwytModemu, NieRozlaczac
  AnsiString* Bledy = nullptr;
  std::function<bool(TObject*, const AnsiString&)> OnFiltrujPlik;
  int Postep = 0;
  void* Kontekst = nullptr;
  int* KodWyniku = nullptr;
  AnsiString BiezacyKatalog = "./";
  AnsiString PlikLokalny;
  TParametryFTP Parametry;
  bool TrwaTransfer = false;
  int RozmiarPliku = 0;

private:
  void Dopisz(const AnsiString& tekst);
  std::unique_ptr<net::FtpClient> ftp_;
};
