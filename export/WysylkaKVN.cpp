// Sending a package: the choice of a package for "Wyślij", the interactive send with its
// message box and the unattended send that only writes the log. SFTP when "sFTP" is selected
// on the transfer page, FTP otherwise; the stored transfer parameters are used.
#include <memory>

#include "export/FrmMain.h"
#include "platform/brk/DialogService.h"
#include "platform/rtl/Files.h"
#include "transfer/DmFtpBK.h"
#include "transfer/DmSFtp.h"

namespace {
// Description and mask pairs, separated by "|", in the form OpenDialog->Filter takes.
constexpr const char* FiltrPaczek = "Paczki Kestrovan (*.zip)|*.zip|Wszystkie pliki (*.*)|*";
}  // namespace

bool TFrmMain::WybierzPaczke() {
  try {
    // An empty folder field means no choice at all (no dialog, no message).
    AnsiString katalog = FDEksportDir->GetText();
    if (katalog.IsEmpty()) return false;
    // One trailing "/" is removed and written back to the field, except when the folder is just
    // "/".
    if (katalog.Length() > 1 && katalog[katalog.Length()] == '/') {
      katalog = katalog.SubString(1, katalog.Length() - 1);
      FDEksportDir->SetText(katalog);
    }
    OpenDialog->FileName = FPlikPaczki;
    // The last package name is proposed only while FPlikDat exists; otherwise the dialog opens
    // with no name.
    if (!FileExists(FPlikDat)) OpenDialog->FileName = "";
    OpenDialog->InitialDir = katalog;
    OpenDialog->Filter = FiltrPaczek;
    if (!OpenDialog->Execute()) return false;
    FPlikPaczki = OpenDialog->FileName;
    if (FileExists(FPlikPaczki)) return true;
    AnsiString tekst = "Nie znaleziono paczki: " + FPlikPaczki;
    ZapiszDoLogu(tekst);
    if (!FBezKomunikatow) dlg::Dialogs().MsgBox(tekst, "UWAGA", dlg::MB_OK);
    return false;
  } catch (...) {
    // Any exception from the field, the dialog or the file check answers false, as if nothing was
    // chosen.
    return false;
  }
}

// Completes the stored remote folder with a trailing "/" (an empty one becomes "./", the
// field's default, rather than the server's root) and answers the temporary remote path.
AnsiString TFrmMain::UzupelnijFolderSFtp() {
  AnsiString& folder = FParametryFTP.Folder;
  if (folder.IsEmpty()) folder = "./";
  else if (folder[folder.Length()] != '/') folder += "/";
  // With folder "out" and package "/x/a.zip", Folder becomes "out/" and the answer is
  // "out/a.zip_tmp".
  return folder + ExtractFileName(FPlikPaczki) + "_tmp";
}

bool TFrmMain::WyslijSFtp(bool automatycznie) {
  auto sftp = std::make_unique<TDmSFtp>(nullptr);
  AnsiString tekst;
  bool wyslano = false;
  try {
    if (automatycznie) sftp->UstawWersje(6);
    ZapiszDoLogu("Wysyłam plik: " + FPlikPaczki + " na sFTP...");
    AnsiString tymczasowa = UzupelnijFolderSFtp();
    // Dropping the four characters of "_tmp" gives the final name, "out/a.zip" in the example
    // above.
    AnsiString docelowa = tymczasowa.SubString(1, tymczasowa.Length() - 4);
    sftp->Polacz(FParametryFTP);
    ZglosNowyKlucz(*sftp);
    // The file is uploaded under the temporary name and renamed only after the upload returns, so
    // the final name never refers to a partly sent package.
    sftp->WyslijPlik(FPlikPaczki, tymczasowa, true);
    sftp->ZmienNazwePliku(tymczasowa, docelowa);
    ZapiszDoLogu("Wysłano plik: " + FPlikPaczki + " na sFTP");
    if (automatycznie) ZapiszDoLogu("Wysłano plik: " + FPlikPaczki + " na sFTP");
    tekst = "Wysłano plik: " + FPlikPaczki;
    wyslano = true;
  } catch (const Exception& e) {
    AnsiString opis;
    tekst = "Błąd podczas wysyłki pliku: " + FPlikPaczki + " na sFTP " +
            (automatycznie ? TekstWyjatku(opis, &e) : e.Message);
  } catch (...) {
    tekst = "Błąd podczas wysyłki pliku: " + FPlikPaczki + " na sFTP ";
  }
  if (!wyslano) {
    // The module's own error text is appended to the failure message, on a new line in the
    // interactive box.
    if (!sftp->Blad.IsEmpty()) tekst += (automatycznie ? ", " : ", \n") + sftp->Blad;
    ZapiszDoLogu(tekst);
  }
  sftp.reset();
  if (!automatycznie)
    dlg::Dialogs().MsgBox(tekst, wyslano ? "Informacja" : "Błąd wysyłki", wyslano ? dlg::MB_ICONINFORMATION : dlg::MB_ICONERROR);
  return wyslano;
}

void TFrmMain::ZglosNowyKlucz(const TDmSFtp& sftp) {
  if (!sftp.NowyKluczSerwera.IsEmpty())
    ZapiszDoLogu("Zapamiętano klucz serwera sFTP widzianego pierwszy raz: " + sftp.NowyKluczSerwera + " (plik " +
                 sftp.PlikZnanychHostow + ")");
}

void TFrmMain::WyslijPaczke() {
  if (RBsFTP->GetChecked()) {
    // The SFTP path shows its own box and leaves FWynikFTP untouched.
    WyslijSFtp(false);
    return;
  }
  AnsiString bledy;
  // The result code stays in FWynikFTP after the box. Unlike in WyslijFtpAutomatycznie, exceptions
  // from this call pass to the caller.
  TDmFtpBK::WyslijPaczke(nullptr, FParametryFTP, FPlikPaczki, &FWynikFTP, &bledy);
  AnsiString tekst;
  switch (FWynikFTP) {
    case -100: tekst = "Brak katalogu"; break;
    case 0: tekst = "Wysyłanie zakończono pomyślnie"; break;
    case 100: tekst = "Przerwano na życzenie użytkownika"; break;
    default: tekst = "Wystąpiły błędy"; break;
  }
  if (!bledy.IsEmpty()) tekst += "\n" + bledy;
  // A send that did not end well is shown as an error, not as a piece of information.
  const bool udana = FWynikFTP == 0;
  // A code of 100 gets the caption "Uwaga" with a warning icon, 0 gets an information icon, and
  // every other code gets an error icon.
  dlg::Dialogs().MsgBox(tekst, udana ? "Informacja" : FWynikFTP == 100 ? "Uwaga" : "Błąd wysyłki",
                        udana ? dlg::MB_ICONINFORMATION : FWynikFTP == 100 ? dlg::MB_ICONWARNING : dlg::MB_ICONERROR);
}

bool TFrmMain::WyslijAutomatycznie() {
  return RBsFTP->GetChecked() ? WyslijSFtp(true) : WyslijFtpAutomatycznie();
}

bool TFrmMain::WyslijFtpAutomatycznie() {
  ZapiszDoLogu("Rozpoczęto wysyłanie pliku na serwer ftp...");
  AnsiString bledy;
  // The code stays -1 until the call sets one, so a call that throws counts as a failed send.
  int kod = -1;
  try {
    TDmFtpBK::WyslijPaczke(nullptr, FParametryFTP, FPlikPaczki, &kod, &bledy);
  } catch (const Exception& e) {
    ZapiszDoLogu("UWAGA! " + e.Message);
    kod = -1;
  } catch (...) {
    kod = -1;
  }
  if (!bledy.IsEmpty()) ZapiszDoLogu("UWAGA! " + bledy);
  if (kod == 0) ZapiszDoLogu("Wysłano: " + FPlikPaczki);
  else if (kod == -100) ZapiszDoLogu("UWAGA! Nie znaleziono katalogu na serwerze ftp.");
  else if (kod == -1) ZapiszDoLogu("UWAGA! Błąd podczas wysyłania pliku.");
  // Codes other than 0, -100 and -1, such as 100, log no line of their own but still answer false.
  return kod == 0;
}

// Answers whether the check could be made; jest carries the result and stays false when the check
// could not be made.
bool TFrmMain::PlikNaSerwerze(const AnsiString& nazwa, bool& jest) {
  jest = false;
  if (RBsFTP->GetChecked()) {
    try {
      TDmSFtp sftp(nullptr);
      sftp.Polacz(FParametryFTP);
      ZglosNowyKlucz(sftp);
      // Called for its effect on FParametryFTP.Folder, which the existence check then uses; the
      // temporary path it returns is not used.
      UzupelnijFolderSFtp();
      jest = sftp.SFtp().Exists(FParametryFTP.Folder + nazwa);
      sftp.Rozlacz();
      return true;
    } catch (const Exception& e) {
      AnsiString opis;
      ZapiszDoLogu("Nie sprawdzono, czy paczka " + nazwa + " jest już na serwerze sFTP: " + TekstWyjatku(opis, &e));
      return false;
    }
  }
  AnsiString bledy;
  if (TDmFtpBK::CzyPlikNaSerwerze(FParametryFTP, nazwa, jest, &bledy)) return true;
  ZapiszDoLogu("Nie sprawdzono, czy paczka " + nazwa + " jest już na serwerze ftp: " + bledy);
  return false;
}
