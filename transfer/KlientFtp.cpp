/*
 * Copies the connection parameters into an FTP client and changes its remote folder while tracking
 * where it stands.
 */
#include "transfer/KlientFtp.h"

#include "transfer/CzasOczekiwania.h"

void UstawKlientaFtp(net::FtpClient& klient, const TParametryFTP& p) {
  klient.Host = p.Serwer;
  klient.Username = p.Uzytkownik;
  klient.Password = p.Haslo;
  klient.Port = p.Port;
  klient.Passive = p.TrybPasywny != 0;
  klient.ReadTimeout = kvn::CzasOczekiwania(p.Timeout);
  klient.ConnectTimeout = klient.ReadTimeout;
}

void ZmienKatalogFtp(net::FtpClient& klient, const TParametryFTP& p, AnsiString& biezacy, const AnsiString& sciezka) {
  if (sciezka == biezacy) return;
  // From the configured folder it first goes up, so sciezka is taken from the parent.
  if (biezacy == p.Folder) {
    klient.ChangeDir("..");
    biezacy = "./";
  }
  klient.ChangeDir(sciezka);
  biezacy = sciezka;
}
