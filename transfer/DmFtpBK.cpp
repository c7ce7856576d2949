/*
 * Drives one FTP session per static entry. WyslijPaczke, TestujPolaczenie and CzyPlikNaSerwerze
 * each build a private TDmFtpBK, fill in its parameters, result-code pointer and error-text
 * pointer, then chain Polacz, ZmienKatalog and the operation before Rozlacz. The client's status
 * callback sets Polaczony, and its work callback updates Postep only while TrwaTransfer is set.
 * Member operations catch their own exceptions, append a prefixed description to Bledy and answer
 * false, so callers combine them with boolean checks. The result code starts at -1 and becomes 0
 * only on success, while ZakonczBledem keeps a 100 set by Przerwij.
 */
#include "transfer/DmFtpBK.h"

#include <filesystem>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "transfer/KlientFtp.h"

namespace {

// A function-local static, so the CA path set by UstawPlikCA is shared by every instance,
// including those the static entries create.
AnsiString& PlikCA() {
  static AnsiString plik;
  return plik;
}

// Maps the stored method number to the lowest TLS version the client accepts: 3, 4 and 5 give TLS
// 1.0, 1.1 and 1.2, and any other value, such as 0, leaves the client's default.
net::TlsMinimum MetodaNaTls(std::uint8_t metoda) {
  // SSLv2 and SSLv3 are never offered; SSLv23 negotiates the best version.
  switch (metoda) {
    case 3: return net::TlsMinimum::Tls10;
    case 4: return net::TlsMinimum::Tls11;
    case 5: return net::TlsMinimum::Tls12;
    default: return net::TlsMinimum::Default;
  }
}

// Strips the folders, so "/data/out/pk.zip" gives "pk.zip", the name used on the server.
AnsiString NazwaPliku(const AnsiString& sciezka) {
  return std::filesystem::path(sciezka.str()).filename().string();
}

}  // namespace

void TDmFtpBK::UstawPlikCA(const AnsiString& plik) { PlikCA() = plik; }

// The client's callbacks capture this, which is why the client is owned by ftp_ and dies with the
// object. Modem messages are routed into the error text.
TDmFtpBK::TDmFtpBK(TComponent* AOwner) : TDmBase(AOwner), ftp_(std::make_unique<net::FtpClient>()) {
  ftp_->OnStatus = [this](int st, const AnsiString& t) { IndyFtpStatus(this, st, t); };
  ftp_->OnWork = [this](long long n) { IndyFtpWork(this, 1, n); };
  Modem.OnBladOdczytu = [this] { Dopisz(" Błąd odczytu aktywnych połączeń. "); };
  Modem.OnInformacja = [this](const AnsiString& t) { Dopisz(" " + t + " "); };
}

TDmFtpBK::~TDmFtpBK() = default;

// Appends with no separator, and does nothing when no error text was supplied.
void TDmFtpBK::Dopisz(const AnsiString& tekst) {
  if (Bledy) *Bledy += tekst;
}

// Only the platform Exception carries a Message. Any other exception, or the null passed from
// catch-all handlers, is described as unknown. Entries are separated by CRLF, with none before the
// first.
void TDmFtpBK::DodajOpisWyjatku(const std::exception* e, const AnsiString& prefiks) {
  AnsiString tekst;
  const auto* ex = dynamic_cast<const Exception*>(e);
  tekst = ex ? ex->Message : AnsiString("Nieznany wyjątek");
  if (!prefiks.IsEmpty()) tekst = prefiks + ": " + tekst;
  if (!Bledy) return;
  if (!Bledy->IsEmpty()) *Bledy += "\r\n";
  *Bledy += tekst;
}

// Answers 0 when no Internet link could be set up; Polacz records that and still tries the server.
int TDmFtpBK::PolaczZInternetem() { return Modem.PolaczZInternetem(Parametry, KodWyniku); }

int TDmFtpBK::RozlaczModem() { return Modem.RozlaczModem(); }

// Polaczony mirrors the latest status, so any status that follows ftpReady clears it again.
void TDmFtpBK::IndyFtpStatus(TObject*, int status, const AnsiString&) {
  Polaczony = status == net::ftpReady;
}

void TDmFtpBK::IndyFtpWork(TObject*, int, long long ile) {
  // Percentage of the known size: 512 of 2048 bytes gives 25. A size of 0 skips the calculation,
  // avoiding a division by zero.
  if (TrwaTransfer && RozmiarPliku > 0) Postep = static_cast<int>(ile * 100.0 / RozmiarPliku);
}

bool TDmFtpBK::Polacz() {
  // A failed dial is only recorded; the connection attempt goes ahead regardless.
  if (!Modem.ModemPolaczony && PolaczZInternetem() == 0) Dopisz(" Brak połączenia z Internetem. ");
  try {
    // Reset before Connect so that only a ftpReady status raised during this Connect counts as
    // success.
    Polaczony = false;
    net::FtpClient& f = *ftp_;
    UstawKlientaFtp(f, Parametry);
    f.Tls = Parametry.CzyTLS ? net::FtpTls::Implicit : net::FtpTls::None;
    f.MinTls = MetodaNaTls(Parametry.MetodaSSL);
    f.CaFile = PlikCA();
    f.Connect();
    // Connect returning without an exception is not enough; success is judged by the status
    // callback.
    if (!Polaczony) Dopisz(" Błąd łączenia z " + Parametry.Serwer + ". ");
    return Polaczony;
  } catch (const std::exception& e) {
    // Disconnects only if the ready status had been reached, then drops any dial-up link before
    // describing the error.
    if (Polaczony) ftp_->Disconnect();
    Polaczony = false;
    if (Modem.ModemPolaczony) RozlaczModem();
    // The prefix says "Nieznany" for exceptions outside the platform's Exception hierarchy.
    bool obcy = dynamic_cast<const Exception*>(&e) == nullptr;
    DodajOpisWyjatku(&e, obcy ? "Nieznany błąd podczas łączenia do FTP" : "Błąd podczas łączenia do FTP");
    return false;
  }
}

// After an FTP disconnect it also hangs up the modem; when not connected it waits two seconds
// instead. Answers false only when the disconnect raised.
bool TDmFtpBK::Rozlacz() {
  try {
    if (Polaczony) {
      ftp_->Disconnect();
      Polaczony = false;
      RozlaczModem();
    } else {
      rtl::Sleep(2000);
    }
    return true;
  } catch (const std::exception& e) {
    bool obcy = dynamic_cast<const Exception*>(&e) == nullptr;
    DodajOpisWyjatku(&e, obcy ? "Nieznany błąd podczas rozłączania z FTP" : "Błąd podczas rozłączania z FTP");
    return false;
  }
}

bool TDmFtpBK::ZmienKatalog(const AnsiString& sciezka) {
  try {
    // Delegates to ZmienKatalogFtp together with BiezacyKatalog, which starts as "./".
    ZmienKatalogFtp(*ftp_, Parametry, BiezacyKatalog, sciezka);
    return true;
  } catch (const std::exception& e) {
    bool obcy = dynamic_cast<const Exception*>(&e) == nullptr;
    DodajOpisWyjatku(&e, (obcy ? "Nieznany błąd podczas zmiany katalogu na: " : "Błąd podczas zmiany katalogu na: ") +
                             sciezka);
    return false;
  }
}

// The value put into istnieje is meaningful only when true is returned.
bool TDmFtpBK::CzyPlikIstnieje(const AnsiString& nazwa, bool& istnieje) {
  try {
    istnieje = ftp_->Exists(nazwa);
    return true;
  } catch (const std::exception& e) {
    DodajOpisWyjatku(&e, "Błąd podczas sprawdzania czy plik: " + nazwa + " istnieje");
    return false;
  }
}

bool TDmFtpBK::UsunPlik(const AnsiString& nazwa) {
  try {
    ftp_->Delete(nazwa);
    return true;
  } catch (const std::exception& e) {
    DodajOpisWyjatku(&e, "Błąd podczas usuwania pliku: " + nazwa);
    return false;
  }
}

// Uploads under a temporary name and renames it afterwards, so the final name appears only once
// the whole upload is done. A name already ending in _tmp, in any case, is taken as the temporary
// name: "pk.zip_tmp" gives the final "pk.zip", while "pk.zip" is uploaded as "pk.zip_tmp".
bool TDmFtpBK::WyslijPlik(const AnsiString& lokalny) {
  try {
    std::error_code ec;
    // A missing or non-regular local file fails without adding any error text.
    if (!std::filesystem::is_regular_file(lokalny.str(), ec)) return false;
    AnsiString nazwa = NazwaPliku(lokalny);
    AnsiString koncowa, tymczasowa;
    int dl = nazwa.Length();
    // SubString is 1-based, so for length 10 it takes characters 7 to 10. Because dl must exceed
    // 4, a name that is just "_tmp" is not treated as temporary.
    if (dl > 4 && nazwa.SubString(dl - 3, 4).AnsiCompareIC("_tmp") == 0) {
      koncowa = nazwa.SubString(1, dl - 4);
      tymczasowa = nazwa;
    } else {
      koncowa = nazwa;
      tymczasowa = nazwa + "_tmp";
    }
    bool istnieje = false;
    if (!CzyPlikIstnieje(koncowa, istnieje)) return false;
    if (istnieje) {
      // The server's file is kept: this package did not reach the recipient.
      Dopisz("\tJuż istnieje plik o nazwie: " + koncowa + ", plik nie zostanie nadpisany.");
      return false;
    }
    // A temporary file left on the server by an earlier attempt is removed before uploading.
    if (!CzyPlikIstnieje(tymczasowa, istnieje)) return false;
    if (istnieje && !UsunPlik(tymczasowa)) return false;
    TrwaTransfer = true;
    // Keeps the low 32 bits of the size for the progress percentage.
    RozmiarPliku = static_cast<int>(std::filesystem::file_size(lokalny.str()) & 0xFFFFFFFFu);
    ftp_->Put(lokalny, tymczasowa);
    // Cleared as soon as Put returns, so later client work does not change Postep.
    TrwaTransfer = false;
    ftp_->Rename(tymczasowa, koncowa);
    RozmiarPliku = 0;
    return true;
  } catch (const std::exception& e) {
    DodajOpisWyjatku(&e, "Błąd podczas wysyłania pliku: " + lokalny);
    TrwaTransfer = false;
    RozmiarPliku = 0;
    return false;
  }
}

void TDmFtpBK::ZakonczBledem() {
  // Keeps the 100 set by Przerwij so a stop is not reported as an ordinary error; any other code
  // becomes -1.
  if (KodWyniku && *KodWyniku != 100) *KodWyniku = -1;
  Rozlacz();
}

// Records the stop as 100 and disconnects, then raises through Abort, so the method never returns.
void TDmFtpBK::Przerwij() {
  if (KodWyniku) *KodWyniku = 100;
  Rozlacz();
  Abort();
}

// Success sets Postep to -1 and the code to 0. Only the platform Exception is caught here; it is
// described, the session disconnected, and the exception rethrown to WyslijPaczke. Other exception
// types pass straight up.
bool TDmFtpBK::Wyslij() {
  try {
    if (!Polacz()) return false;
    if (!ZmienKatalog(Parametry.Folder)) {
      ZakonczBledem();
      Dopisz(" Błąd zmiany katalogu. ");
      return false;
    }
    if (WyslijPlik(PlikLokalny)) {
      Postep = -1;
      if (KodWyniku) *KodWyniku = 0;
      Rozlacz();
      return true;
    }
    ZakonczBledem();
    Dopisz(" Błąd wysyłania paczki. ");
    return false;
  } catch (const Exception& e) {
    DodajOpisWyjatku(&e, "Błąd podczas wysyłania pliku: " + PlikLokalny);
    Rozlacz();
    throw;
  }
}

// When the folder is missing, the code is overwritten with -100 after ZakonczBledem has set -1.
bool TDmFtpBK::Testuj() {
  if (!Polacz()) {
    Dopisz(" Błąd połączenia z serwerem ftp. ");
    return false;
  }
  try {
    if (ZmienKatalog(Parametry.Folder)) {
      if (KodWyniku) *KodWyniku = 0;
      Rozlacz();
      return true;
    }
    ZakonczBledem();
    Dopisz(" Błąd zmiany katalogu. ");
    if (KodWyniku) *KodWyniku = -100;
    return false;
  } catch (const std::exception& e) {
    bool obcy = dynamic_cast<const Exception*>(&e) == nullptr;
    DodajOpisWyjatku(&e, obcy ? "Nieznany błąd podczas wykonywania testu " : "Błąd podczas wykonywania testu ");
    Rozlacz();
    throw;
  }
}

// The code is -1 until the send succeeds. Anything escaping Wyslij is caught and described, so
// this entry does not throw. True needs a non-null kod holding 0, so a null kod always gives
// false.
bool TDmFtpBK::WyslijPaczke(void* kontekst, TParametryFTP parametry, const AnsiString& plik, int* kod,
                            AnsiString* bledy) {
  if (kod) *kod = -1;
  std::unique_ptr<TDmFtpBK> dm(new TDmFtpBK(nullptr));
  dm->Kontekst = kontekst;
  dm->KodWyniku = kod;
  dm->Bledy = bledy;
  dm->PlikLokalny = plik;
  dm->Parametry = parametry;
  try {
    dm->Wyslij();
  } catch (const std::exception& e) {
    dm->DodajOpisWyjatku(&e, "Błąd podczas wysyłania pliku: " + plik);
    return false;
  } catch (...) {
    dm->DodajOpisWyjatku(nullptr, "Błąd podczas wysyłania pliku: " + plik);
    return false;
  }
  return kod && *kod == 0;
}

// Rozlacz runs on every path because the chain stops at its first false; jest stays false unless
// the existence check actually ran.
bool TDmFtpBK::CzyPlikNaSerwerze(TParametryFTP parametry, const AnsiString& nazwa, bool& jest, AnsiString* bledy) {
  jest = false;
  std::unique_ptr<TDmFtpBK> dm(new TDmFtpBK(nullptr));
  dm->Bledy = bledy;
  dm->Parametry = parametry;
  bool ok = false;
  try {
    ok = dm->Polacz() && dm->ZmienKatalog(parametry.Folder) && dm->CzyPlikIstnieje(nazwa, jest);
  } catch (const std::exception& e) {
    dm->DodajOpisWyjatku(&e, "Błąd podczas sprawdzania czy plik: " + nazwa + " istnieje");
    ok = false;
  }
  dm->Rozlacz();
  return ok;
}

// Same pattern around Testuj: the code stays -1 unless the folder was reached, and is -100 when
// only the folder was missing.
bool TDmFtpBK::TestujPolaczenie(void* kontekst, TParametryFTP parametry, int* kod, AnsiString* bledy) {
  if (kod) *kod = -1;
  std::unique_ptr<TDmFtpBK> dm(new TDmFtpBK(nullptr));
  dm->Kontekst = kontekst;
  dm->KodWyniku = kod;
  dm->Bledy = bledy;
  dm->Parametry = parametry;
  try {
    dm->Testuj();
  } catch (const std::exception& e) {
    bool obcy = dynamic_cast<const Exception*>(&e) == nullptr;
    dm->DodajOpisWyjatku(&e, obcy ? "Nieznany błąd podczas testu połączenia " : "Błąd podczas testu połączenia ");
    return false;
  } catch (...) {
    dm->DodajOpisWyjatku(nullptr, "Nieznany błąd podczas testu połączenia ");
    return false;
  }
  return kod && *kod == 0;
}
