#include "export/ProgramKVN.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "export/DziennikKVN.h"
#include "export/FrmMain.h"
#include "platform/rtl/Files.h"
#include "platform/suite/UslugiOkien.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/RunMode.h"
#include "platform/win/Folders.h"
#include "platform/win/NamedMutex.h"

namespace kvn {

namespace {
// Whether someone can see the windows: a run with parameters has no user, nor has one on a
// platform without a screen.
bool JestUzytkownik(bool zParametrami) {
  if (zParametrami) return false;
  QString platforma = QGuiApplication::platformName();
  return platforma != "offscreen" && platforma != "minimal";
}

// The console of a run with parameters stays quiet (a scheduler mails what it prints): Qt's
// notes and warnings (a missing runtime folder, say) are dropped, its errors still told.
void KomunikatQtBezUzytkownika(QtMsgType typ, const QMessageLogContext&, const QString& tekst) {
  if (typ == QtCriticalMsg || typ == QtFatalMsg) std::fprintf(stderr, "%s\n", tekst.toLocal8Bit().constData());
}
}  // namespace

int UruchomProgram(int argc, char** argv) {
  rtl::SetCommandLine(argc, argv);
  bool zParametrami = ParamCount() > 0;
  if (zParametrami) qInstallMessageHandler(KomunikatQtBezUzytkownika);
  // Without a display nobody sees the window or its tray icon: the window that runs the export
  // stays unshown, and it measures nothing for the export files, which are text.
  const bool bezEkranu = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
  if (zParametrami && bezEkranu) {
    vcl::SetWindowlessRun();
    Application->SetShowMainForm(false);
  }
  Application->Initialize();
  Application->SetTitle("Kestrovan");

  // Boxes of a run with parameters go to the module's log; without a screen to standard error.
  std::unique_ptr<TDziennikKVN> dziennik;
  if (zParametrami) {
    dziennik = std::make_unique<TDziennikKVN>();
    dziennik->Otworz(AnsiString(win::ProgramDir()));
  }
  // Without a log (none, or it cannot be opened) the lines go to standard error.
  auto doDziennika = [&dziennik](const AnsiString& linia) {
    if (dziennik && dziennik->Otwarty()) dziennik->Zapisz(linia);
    else std::fprintf(stderr, "%s\n", linia.c_str());
  };
  TUslugiOkien uslugi(JestUzytkownik(zParametrami), doDziennika);

  win::NamedMutex mutex("KVN");
  if (!mutex.Created()) {
    const char* tekst = mutex.AlreadyExists() ? "Aplikacja jest już uruchomiona" : "Błąd utworzenia mutex";
    if (dziennik) doDziennika(tekst);  // nobody to answer a box: the log says it
    else dlg::Dialogs().MsgBox(tekst, "Kestrovan", dlg::MB_OK);
    // An unattended run refused here did nothing: its scheduler must see it.
    return zParametrami ? 1 : 0;
  }
  int kod = 0;
  try {
    TFrmMain* FrmMain = nullptr;
    Application->CreateForm(FrmMain);
    Application->Run();
    if (Application->GetMainForm() == FrmMain) kod = FrmMain->KodWyjscia;
    Application->Reset();
  } catch (const Exception& e) {
    mutex.Close();
    Application->ShowException(&e);
  } catch (const std::exception& e) {
    mutex.Close();
    Exception ex{AnsiString(e.what())};
    Application->ShowException(&ex);
  }
  return kod;
}

}  // namespace kvn
