// The parts of the main window's work that live outside this folder's window code: the
// export computation behind "Generuj plik", the sending behind "Wyślij", the connection test
// of the transfer page and the unattended run started with command-line parameters. The
// window calls them through this interface; the program installs the implementation.
#pragma once

class TFrmMain;

class IEksportSilnik {
public:
  virtual ~IEksportSilnik() = default;
  // Writes the two export files for the export page's period and options into
  // okno.FPlikDat / okno.FPlikInf and packs them (okno.SpakujPliki); on a writer error it
  // empties okno.FPlikPaczki. Exceptions pass to the caller.
  virtual void GenerujPlikiEksportu(TFrmMain& okno) = 0;
  // The "Wyślij" button: choose a package and send it with okno.FParametryFTP.
  virtual void Wyslij(TFrmMain& okno) = 0;
  // The "Test połączenia" button of the transfer page.
  virtual void TestujPolaczenie(TFrmMain& okno) = 0;
  // The unattended run, after the start timer's opening steps (log open, flags set).
  virtual void PrzebiegAutomatyczny(TFrmMain& okno) = 0;
};
