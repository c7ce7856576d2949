// "Test połączenia" of the transfer page: tries the server typed on the page now (not the
// stored parameters), by SFTP with a test file sent there and back, or by FTP with a log-in
// and a change into the remote folder.
#include <memory>

#include "export/FrmMain.h"
#include "platform/brk/DialogService.h"
#include "transfer/DmFtpBK.h"
#include "transfer/DmSFtp.h"

void TFrmMain::FTPTestClick(TObject*) {
  // The folder field gets its trailing "/"; an empty one becomes the default "./".
  AnsiString folder = ed_folderFTP->GetText();
  if (folder.IsEmpty()) folder = "./";
  else if (folder[folder.Length()] != '/') folder += "/";
  ed_folderFTP->SetText(folder);

  bool sftp = RBsFTP->GetChecked();
  TParametryFTP p;
  p.Serwer = ed_hostFTP->GetText();
  p.Uzytkownik = ed_userFTP->GetText();
  p.Haslo = ed_hasloFTP->GetText();
  p.Folder = folder;
  p.Port = ed_portFTP->GetText().ToIntDef(kvn::DomyslnyPort(sftp));
  p.Timeout = EdTimeoutFTP->GetText().ToIntDef(30000);
  p.TrybPasywny = cb_trybpasywny->GetChecked();
  p.CzyModem = false;

  if (sftp) {
    ZapiszDoLogu("Test połączenia z serwerem sFTP: " + p.Serwer);
    auto modul = std::make_unique<TDmSFtp>(nullptr);
    modul->UstawWersje(4);
    try {
      AnsiString tekst = modul->Polacz(p);
      ZglosNowyKlucz(*modul);
      bool udany = tekst.IsEmpty() && modul->Testuj();
      if (udany) dlg::Dialogs().MsgBox("Test zakończony pomyślnie", "sFTP", dlg::MB_ICONINFORMATION);
      else dlg::Dialogs().MsgBox("Test zakończony błędem.\n" + tekst, "sFTP", dlg::MB_ICONWARNING);
      modul.reset();
    } catch (const Exception& e) {
      modul.reset();
      AnsiString opis;
      ZapiszDoLogu("Błąd podczas testu sFTP: " + TekstWyjatku(opis, &e));
      throw;
    } catch (...) {
      modul.reset();
      ZapiszDoLogu("Błąd podczas wysyłania pliku na sFTP: ");
      throw;
    }
    return;
  }

  ZapiszDoLogu("Test połączenia z serwerem ftp: " + p.Serwer);
  AnsiString bledy, tekst;
  int kod = -1;
  try {
    TDmFtpBK::TestujPolaczenie(nullptr, p, &kod, &bledy);
  } catch (const Exception& e) {
    tekst += e.Message + "\n";
    ZapiszDoLogu("UWAGA! " + e.Message);
    kod = -1;
  } catch (...) {
    kod = -1;
  }
  if (!bledy.IsEmpty()) {
    ZapiszDoLogu("UWAGA! " + bledy);
    tekst += bledy + "\n";
  }
  if (kod == 0) {
    dlg::Dialogs().MsgBox("Połączenie powiodło się", "Test połączenia", dlg::MB_ICONINFORMATION);
    ZapiszDoLogu("Test połączenia zakończony pomyślnie.");
    return;
  }
  if (kod == -100) tekst += "Nie znaleziono katalogu " + p.Folder + " na serwerze ftp.\n";
  else if (kod == -1) tekst += "Połączenie nie udane.";
  else return;
  ZapiszDoLogu("Błędy podczas testu połączenia z serwerem ftp: " + tekst);
  dlg::Dialogs().MsgBox("Połączenie nie powiodło się:\n\n" + tekst, "UWAGA", dlg::MB_ICONWARNING);
}
