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

class TStrings;

class TDmFtpBK : public TDmBase {
public:
  explicit TDmFtpBK(TComponent* AOwner);
  ~TDmFtpBK() override;

  static bool WyslijPaczke(void* kontekst, TParametryFTP parametry, const AnsiString& plik, int* kod,
                           AnsiString* bledy);
  static bool TestujPolaczenie(void* kontekst, TParametryFTP parametry, int* kod, AnsiString* bledy);
  // Whether the server's folder holds a file of this name; false, with the reason appended to
  // bledy, when that could not be found out.
  static bool CzyPlikNaSerwerze(TParametryFTP parametry, const AnsiString& nazwa, bool& jest, AnsiString* bledy);

  // Fetches the files of the remote folder with the extension and name prefix that the filter
  // lets pass into the local folder, then deletes them on the server or moves them into the
  // done folder there. The local paths go to lista.
  static bool OdbierzPliki(void* kontekst, TParametryFTP parametry, const AnsiString& folderLokalny,
                           const AnsiString& prefiks, const AnsiString& rozszerzenie, TStrings* lista, int* kod,
                           AnsiString* bledy, std::function<bool(TObject*, const AnsiString&)> filtr,
                           const AnsiString& folderWykonanych);

  // Trusted CAs for FTP over TLS (empty: the system's); set for the static entries too.
  static void UstawPlikCA(const AnsiString& plik);

  bool Polacz();
  bool Rozlacz();
  bool ZmienKatalog(const AnsiString& sciezka);
  bool WyslijPlik(const AnsiString& lokalny);
  bool CzyPlikIstnieje(const AnsiString& nazwa, bool& istnieje);
  bool UsunPlik(const AnsiString& nazwa);
  bool Wyslij();
  void Odbierz(const AnsiString& folderLokalny, const AnsiString& prefiks, const AnsiString& rozszerzenie,
               TStrings* lista, const AnsiString& folderWykonanych);
  bool PobierzListePlikow(const AnsiString& prefiks, const AnsiString& rozszerzenie, TStrings* lista,
                          AnsiString* pierwszy, bool tylkoPierwszy);
  bool PobierzPlik(const AnsiString& zdalny, const AnsiString& lokalny);
  bool ZmienNazwePliku(const AnsiString& stara, const AnsiString& nowa);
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
