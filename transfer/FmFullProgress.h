// TFmFullProgress: the modal window that sends one package by FTP on a worker thread (TDmFtp)
// and shows the steps in a grid of lines, a progress bar, a status panel and a "Przerwij"
// button. The worker posts its lines into a queue that a 250 ms timer drains on the GUI
// thread; its changes to the controls travel the same way. When the worker has ended, the
// window shows the closing message, if any, and closes itself.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/brk/MQueue.h"
#include "platform/brk/MThread.h"
#include "platform/rtl/DateTime.h"
#include "transfer/FmDlgBase.h"
#include "transfer/MssgBuf.h"
#include "transfer/ParametryFTP.h"

class TMHeader;
class TMTextGrid;
class TORXPanel;
class TProgressBar;
class TTimer;

// One message of the worker. Kinds: 1 closing error, 2 closing information, 101 new line,
// 102 new status of the last line.
class TFtpThreadMessage {
public:
  int Rodzaj = 0;
  AnsiString Operacja;
  AnsiString Status;
  TDateTime Czas = 0;
};

class TFmFullProgress : public TFmDlgBase {
public:
  explicit TFmFullProgress(TComponent* owner);
  ~TFmFullProgress() override;

  // Sends the package; false when the user pressed "Przerwij".
  static bool WyslijPaczke(TParametryFTP parametry, const AnsiString& plik, int* kod);

  // Callable from the worker thread.
  void DodajKomunikat(const AnsiString& operacja, const AnsiString& status, int rodzaj);
  void UstawPostep(int procent);
  bool CzyPrzerwac() const { return FtpThread.GetShouldEnd(); }
  // Runs the work now on the GUI thread, or queues it for the timer from another thread.
  void WGlownymWatku(std::function<void()> praca);
  // Shows the exception on the GUI thread.
  void PokazWyjatek(std::exception_ptr wyjatek);

  // GUI thread only.
  void UstawTekstPanelu(const AnsiString& tekst);
  void WylaczPrzerwij();
  bool ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) override;
  void FormShow(TObject* Sender);
  void FormHide(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FtpThreadProcedure(TMThread* watek);
  void TimerTimer(TObject* Sender);
  void GrMssgGetText(TObject* Sender, int kolumna, int wiersz, AnsiString& tekst);
  // The window keeps no placement: both hooks do nothing.
  void WczytajUstawienia(const AnsiString&) {}
  void ZapiszUstawienia(const AnsiString&) {}

  TMHeader* HdMssg = nullptr;
  TMTextGrid* GrMssg = nullptr;
  TORXPanel* PanelProgressu = nullptr;
  TProgressBar* ProgressBar = nullptr;
  TMThread FtpThread;
  TMQueue<TFtpThreadMessage> MssgQueue;
  TTimer* Timer = nullptr;

  MssgBuf Komunikaty;
  AnsiString KomunikatKoncowy;
  bool PokazKomunikat = false;
  bool KomunikatBledu = false;
  bool Przerwano = false;
  int* KodWyniku = nullptr;
  AnsiString PlikLokalny;
  TParametryFTP Parametry;

private:
  void WykonajZadania();
  std::thread::id watekGUI_;
  std::mutex zadaniaMutex_;
  std::deque<std::function<void()>> zadania_;
};
