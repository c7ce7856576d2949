/*
 * Sends one package file to a server through the FTP client while reporting each step into a
 * progress window. WyslijPaczke makes a short-lived module, gives it the window, file, parameters
 * and result pointer, presets the result to -1 and runs Wyslij: connect (modem, then server),
 * change directory, upload, then Zakoncz. Kod() carries 0 for success, -1 for failure and 100 for
 * a user abort, and WyslijPaczke succeeds only when the result reads 0. Polaczony is set only by
 * the client's status callback, and the progress callback reads TrwaTransfer and RozmiarPliku,
 * which are set around the upload.
 */
#include "transfer/DmFtp.h"

#include <exception>
#include <filesystem>

#include "platform/brk/TxTools.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "transfer/FmFullProgress.h"
#include "transfer/KlientFtp.h"

namespace {

// kNowaLinia opens a line under a label and kNowyStatus then gives that label's result, such as
// "OK".
enum { kZamkniecieBledu = 1, kNowaLinia = 101, kNowyStatus = 102 };

}  // namespace

TDmFtp::TDmFtp(TComponent* AOwner) : TDmBase(AOwner), ftp_(std::make_unique<net::FtpClient>()) {
  ftp_->OnStatus = [this](int st, const AnsiString& t) { IndyFtpStatus(this, st, t); };
  ftp_->OnWork = [this](long long n) { IndyFtpWork(this, 1, n); };
  // A failed check shows its cause in the window's status panel and in a message.
  auto blad = [this](const char* tekst) {
    if (!Okno) return;
    TFmFullProgress* okno = Okno;
    // The closure holds its own copy of the pointer and text because it runs later on the main
    // thread.
    okno->WGlownymWatku([okno, t = AnsiString(tekst)] {
      okno->UstawTekstPanelu(t);
      TxTools::MsgBox(t, "", 0);
    });
  };
  Modem.OnBladOdczytu = [blad] { blad("Błąd odczytu aktywnych połączeń"); };
  Modem.OnBladPolaczenia = [blad] { blad("Błąd ustanowienia połączenia modemowego"); };
  Modem.OnInformacja = [this](const AnsiString& t) {
    if (Okno) Okno->DodajKomunikat("Łączenie z internetem", t, kNowaLinia);
  };
}

TDmFtp::~TDmFtp() = default;

void TDmFtp::IndyFtpStatus(TObject*, int status, const AnsiString&) { Polaczony = status == net::ftpReady; }

void TDmFtp::IndyFtpWork(TObject*, int, long long ile) {
  // Progress is shown only during an upload of a non-empty file; 512 of 2048 bytes gives 25 %.
  if (!TrwaTransfer || RozmiarPliku <= 0) return;
  // Abort raises from inside Put, so WyslijPlik returns false and ZakonczBledem, seeing code 100,
  // only adds the abort line.
  if (Okno->CzyPrzerwac()) Przerwij();
  const int procent = static_cast<int>(ile * 100.0 / RozmiarPliku);
  Okno->DodajKomunikat("", AnsiString(procent) + " %", kNowyStatus);
  Postep = procent;
  Okno->UstawPostep(procent);
}

bool TDmFtp::Polacz() {
  Okno->DodajKomunikat("Łączenie z internetem", "...", kNowaLinia);
  try {
    if (!Modem.ModemPolaczony && Modem.PolaczZInternetem(Parametry, KodWyniku) == 0)
      throw EAbort("Brak połączenia z Internetem");
    Okno->DodajKomunikat("Łączenie z internetem", "OK", kNowyStatus);
    Okno->DodajKomunikat("Łączenie z " + Parametry.Serwer, "...", kNowaLinia);
    // Cleared so that only a ready status reported during this Connect makes the result true.
    Polaczony = false;
    UstawKlientaFtp(*ftp_, Parametry);
    ftp_->Connect();
    Okno->DodajKomunikat("Łączenie z " + Parametry.Serwer, Polaczony ? "OK" : "Błąd!!!", kNowyStatus);
    return Polaczony;
  } catch (const Exception&) {
    if (Polaczony) ftp_->Disconnect();
    Polaczony = false;
    if (Modem.ModemPolaczony) Modem.RozlaczModem();
    Okno->PokazWyjatek(std::current_exception());
    return false;
  }
}

bool TDmFtp::ZmienKatalog(const AnsiString& sciezka) {
  try {
    ZmienKatalogFtp(*ftp_, Parametry, BiezacyKatalog, sciezka);
    return true;
  } catch (...) {
    return false;
  }
}

bool TDmFtp::WyslijPlik(const AnsiString& lokalny) {
  try {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(lokalny.str(), ec)) return false;
    TrwaTransfer = true;
    RozmiarPliku = static_cast<int>(std::filesystem::file_size(lokalny.str()) & 0xFFFFFFFFu);
    // The remote name is the bare file name, placed in the directory ZmienKatalog entered.
    ftp_->Put(lokalny, std::filesystem::path(lokalny.str()).filename().string());
    TrwaTransfer = false;
    RozmiarPliku = 0;
    return true;
  } catch (...) {
    TrwaTransfer = false;
    RozmiarPliku = 0;
    return false;
  }
}

void TDmFtp::Zakoncz() {
  const int kod = Kod();
  TFmFullProgress* okno = Okno;
  okno->WGlownymWatku([okno, kod] {
    okno->WylaczPrzerwij();
    if (kod == -1) okno->UstawTekstPanelu("Operacja nie powiodła się");
    if (kod == 100) okno->UstawTekstPanelu("Operacja przerwana przez użytkownika");
  });
  if (Polaczony) {
    ftp_->Disconnect();
    Polaczony = false;
    Modem.RozlaczModem();
  } else {
    rtl::Sleep(2000);
  }
}

void TDmFtp::ZakonczBledem(const AnsiString& komunikat) {
  // Przerwij has already set 100 and called Zakoncz, so the code is kept and the connection is not
  // closed twice.
  if (Kod() == 100) {
    Okno->DodajKomunikat("Operacja przerwana przez użytkownika", "", kZamkniecieBledu);
    return;
  }
  Okno->DodajKomunikat(komunikat, "", kZamkniecieBledu);
  Kod(-1);
  Zakoncz();
}

void TDmFtp::Przerwij() {
  Kod(100);
  Zakoncz();
  Abort();
}

void TDmFtp::Wyslij() {
  if (!Polacz()) return;
  if (!ZmienKatalog(Parametry.Folder)) {
    ZakonczBledem("Błąd zmiany katalogu " + Parametry.Folder);
    return;
  }
  const AnsiString linia = "Wysyłanie paczki: " + PlikLokalny;
  Okno->DodajKomunikat(linia, "...", kNowaLinia);
  if (!WyslijPlik(PlikLokalny)) {
    ZakonczBledem("Błąd wysyłania paczki " + PlikLokalny);
    return;
  }
  Postep = -1;
  Okno->UstawPostep(-1);
  Okno->DodajKomunikat(linia, "OK", kNowyStatus);
  Kod(0);
  TFmFullProgress* okno = Okno;
  okno->WGlownymWatku([okno] { okno->UstawTekstPanelu("Paczkę wysłano"); });
  Zakoncz();
}

bool TDmFtp::WyslijPaczke(TFmFullProgress* okno, TParametryFTP parametry, const AnsiString& plik, int* kod) {
  std::unique_ptr<TDmFtp> dm(new TDmFtp(nullptr));
  dm->Okno = okno;
  dm->PlikLokalny = plik;
  dm->Parametry = parametry;
  dm->KodWyniku = kod;
  // Preset to failure so that an early return after Polacz fails, which skips Zakoncz, reads as
  // not sent.
  if (kod) *kod = -1;
  try {
    dm->Wyslij();
  } catch (...) {
    return false;
  }
  return kod && *kod == 0;
}
