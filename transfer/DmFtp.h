// TDmFtp: the older FTP sender that runs on the worker thread of the transfer progress window
// and reports every step there: a line per step with its status, the transfer percentage, a
// closing message and the status panel. It stops when the window's "Przerwij" was pressed and
// the upload reports progress. No TLS; the package is stored under its own name.
#pragma once

#include <memory>

#include "platform/net/FtpClient.h"
#include "transfer/DmBase.h"
#include "transfer/ParametryFTP.h"
#include "transfer/PolaczenieModemowe.h"

class TFmFullProgress;

class TDmFtp : public TDmBase {
public:
  explicit TDmFtp(TComponent* AOwner);
  ~TDmFtp() override;

  static bool WyslijPaczke(TFmFullProgress* okno, TParametryFTP parametry, const AnsiString& plik, int* kod);

  void Wyslij();
  bool Polacz();
  bool ZmienKatalog(const AnsiString& sciezka);
  bool WyslijPlik(const AnsiString& lokalny);
  void Zakoncz();
  void ZakonczBledem(const AnsiString& komunikat);
  [[noreturn]] void Przerwij();
  void IndyFtpStatus(TObject* sender, int status, const AnsiString& tekst);
  void IndyFtpWork(TObject* sender, int tryb, long long ile);

  net::FtpClient& IndyFtp() { return *ftp_; }

  bool Polaczony = false;
  TPolaczenieModemowe Modem;  // ModemPolaczony, StanModemu, UchwytModemu, NieRozlaczac
  int Postep = 0;
  TFmFullProgress* Okno = nullptr;
  int* KodWyniku = nullptr;
  AnsiString BiezacyKatalog = "./";
  AnsiString PlikLokalny;
  TParametryFTP Parametry;
  bool TrwaTransfer = false;
  int RozmiarPliku = 0;

private:
  void Kod(int k) {
    if (KodWyniku) *KodWyniku = k;
  }
  int Kod() const { return KodWyniku ? *KodWyniku : -1; }
  std::unique_ptr<net::FtpClient> ftp_;
};
