/*
 * Runs one package send on a worker thread while a modal window shows its progress. The worker
 * reaches the window through DodajKomunikat, which fills MssgQueue, and through WGlownymWatku,
 * which queues tasks under a mutex. TimerTimer on the GUI thread runs those tasks and turns queued
 * messages into grid lines. Once the thread is no longer alive, it shows the closing message and
 * closes the window. WyslijPaczke builds, runs and destroys the window, and its result tells
 * whether Przerwij was pressed.
 */
#include "transfer/FmFullProgress.h"

#include <QWidget>

#include "platform/brk/MException.h"
#include "platform/brk/TxTools.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/TextGrid.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/ProgressBar.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/Timer.h"
#include "transfer/DmFtp.h"

namespace {

const char* const kKluczOkna = "Okna\\FullProgress";
const char* const kPrzerwij = "Przerwij";

struct Kolumna {
  const char* nazwa;
  int szerokosc;
  TMAlignment tekst;
};
const Kolumna kKolumny[] = {{"Operacja", 400, maLeft}, {"Status", 50, maCenter}};

void UstawCzcionke(TControl* c, int wysokosc, unsigned kolor) {
  c->Font()->SetName("Arial");
  c->Font()->SetHeight(wysokosc);
  c->Font()->SetStyle(fsBold);
  c->Font()->SetColor(kolor);
}

}  // namespace

// The constructing thread is taken as the GUI thread, and WGlownymWatku compares against it.
TFmFullProgress::TFmFullProgress(TComponent* owner) : TFmDlgBase(owner), watekGUI_(std::this_thread::get_id()) {
  SetCaption("Transmisja FTP");
  SetBorderStyle(bsSingle);
  SetBorderIcons(0);
  SetPosition(poScreenCenter);
  SetClientWidth(460);
  SetClientHeight(257);
  StatBar->Buttons()->Add(kPrzerwij, "Przerwij", ShortCut('P', scCtrl), true);

  HdMssg = new TMHeader(this);
  HdMssg->SetName("HdMssg");
  HdMssg->SetParent(this);
  HdMssg->SetBounds(0, 0, 460, 19);
  HdMssg->SetAlign(alTop);
  UstawCzcionke(HdMssg, 12, 0x000000);
  for (const Kolumna& k : kKolumny) {
    TMSection* s = HdMssg->GetSections()->Add();
    s->SetName(k.nazwa);
    s->SetTitle(k.nazwa);
    s->SetSize(k.szerokosc);
    s->SetTitleAlignment(maCenter);
    s->SetAlignment(k.tekst);
  }

  GrMssg = new TMTextGrid(this);
  GrMssg->SetName("GrMssg");
  GrMssg->SetParent(this);
  GrMssg->SetBounds(0, 19, 460, 182);
  GrMssg->SetAlign(alTop);
  GrMssg->SetSelectStyle(gsRow);
  GrMssg->SetReadOnly(true);
  GrMssg->SetHeader(HdMssg);
  UstawCzcionke(GrMssg, 12, 0x008000);
  GrMssg->OnGetText = [this](TObject* s, int k, int w, AnsiString& t) { GrMssgGetText(s, k, w, t); };
  if (QWidget* w = GrMssg->Peer()) w->setStyleSheet("QTableView { background-color: #ffffe1; }");

  PanelProgressu = new TORXPanel(this);
  PanelProgressu->SetName("PanelProgressu");
  PanelProgressu->SetParent(this);
  PanelProgressu->SetAlign(alBottom);
  PanelProgressu->SetBounds(0, 0, 460, 34);  // above the status bar
  PanelProgressu->SetBevelOuter(bvLowered);
  PanelProgressu->SetCaption("");
  UstawCzcionke(PanelProgressu, 13, 0x0000FF);

  ProgressBar = new TProgressBar(this);
  ProgressBar->SetName("ProgressBar");
  ProgressBar->SetParent(PanelProgressu);
  ProgressBar->SetBounds(9, 9, 441, 16);
  ProgressBar->SetMin(0);
  ProgressBar->SetMax(100);

  Timer = new TTimer(this);
  Timer->SetEnabled(false);
  Timer->SetInterval(250);
  Timer->SetOnTimer([this](TObject* s) { TimerTimer(s); });

  FtpThread.SetOnProcedure([this](TMThread* t) { FtpThreadProcedure(t); });
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnHide = [this](TObject* s) { FormHide(s); };
}

TFmFullProgress::~TFmFullProgress() {
  Timer->SetEnabled(false);
  FtpThread.SetAlive(false);
  // The worker was handed this window, so it must end before any member is destroyed.
  FtpThread.WaitFor();
}

void TFmFullProgress::DodajKomunikat(const AnsiString& operacja, const AnsiString& status, int rodzaj) {
  // Kinds 1 and 2 set the closing message, and kind 2 does nothing more. Kind 1 is also queued,
  // but TimerTimer adds no line for it.
  if (rodzaj == 1 || rodzaj == 2) {
    KomunikatKoncowy = operacja;
    PokazKomunikat = true;
    KomunikatBledu = rodzaj == 1;
  }
  if (rodzaj == 2) return;
  auto m = std::make_unique<TFtpThreadMessage>();
  m->Rodzaj = rodzaj;
  m->Operacja = operacja;
  m->Status = status;
  m->Czas = Now();
  MssgQueue.Put(std::move(m), 0);
}

void TFmFullProgress::WGlownymWatku(std::function<void()> praca) {
  if (std::this_thread::get_id() == watekGUI_) {
    praca();
    return;
  }
  // From any other thread, the work waits for the next timer tick.
  std::lock_guard<std::mutex> lock(zadaniaMutex_);
  zadania_.push_back(std::move(praca));
}

void TFmFullProgress::WykonajZadania() {
  for (;;) {
    std::function<void()> praca;
    {
      std::lock_guard<std::mutex> lock(zadaniaMutex_);
      // Each task is taken alone under the lock and run outside it, so a task may queue more, and
      // those run in the same call.
      if (zadania_.empty()) return;
      praca = std::move(zadania_.front());
      zadania_.pop_front();
    }
    praca();
  }
}

void TFmFullProgress::PokazWyjatek(std::exception_ptr wyjatek) {
  WGlownymWatku([wyjatek] {
    try {
      // Rethrowing makes the stored exception the current one, which ShowCurrentException reports.
      std::rethrow_exception(wyjatek);
    } catch (...) {
      EMException::ShowCurrentException();
    }
  });
}

void TFmFullProgress::UstawPostep(int procent) {
  WGlownymWatku([this, procent] {
    // The value is -1 while the bar is hidden, so any value from 0 to 100 differs and shows the
    // bar. E.g. 40 sets and shows it, 40 again does nothing, and 150 hides it.
    const int biezaca = ProgressBar->GetVisible() ? ProgressBar->GetPosition() : -1;
    if (procent == biezaca) return;
    if (procent >= 0 && procent <= 100) {
      ProgressBar->SetPosition(procent);
      if (!ProgressBar->GetVisible()) ProgressBar->Show();
    } else if (ProgressBar->GetVisible()) {
      ProgressBar->Hide();
    }
  });
}

void TFmFullProgress::UstawTekstPanelu(const AnsiString& tekst) { PanelProgressu->SetCaption(tekst); }

void TFmFullProgress::WylaczPrzerwij() {
  if (TMStatusButton* b = StatBar->FindButton(kPrzerwij)) {
    b->SetEnabled(false);
    b->SetVisible(false);
  }
}

bool TFmFullProgress::ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) {
  if (!przycisk->HasName(kPrzerwij)) return TFmBase::ObsluzPrzycisk(przycisk, moznaA, moznaB);
  FtpThread.SetAlive(false);
  przycisk->SetEnabled(false);
  // Marks the send as stopped by the user, so WyslijPaczke returns false.
  Przerwano = true;
  return true;
}

void TFmFullProgress::FormShow(TObject*) {
  WczytajUstawienia(kKluczOkna);
  ProgressBar->SetPosition(-1);
  ProgressBar->Hide();
}

void TFmFullProgress::FormHide(TObject*) { ZapiszUstawienia(kKluczOkna); }

void TFmFullProgress::FormCloseQuery(TObject*, bool& CanClose) { CanClose = !FtpThread.GetAlive(); }

void TFmFullProgress::FtpThreadProcedure(TMThread*) { TDmFtp::WyslijPaczke(this, Parametry, PlikLokalny, KodWyniku); }

void TFmFullProgress::TimerTimer(TObject*) {
  // The timer is off while this runs so a tick cannot nest, e.g. inside the modal message box
  // below. It is armed again only while the thread lives.
  Timer->SetEnabled(false);
  // Read before draining, because once it reads false the worker has posted all it will, and this
  // tick drains everything before closing.
  const bool zyje = FtpThread.GetAlive();
  WykonajZadania();
  while (std::unique_ptr<TFtpThreadMessage> m = MssgQueue.GetAny()) {
    if (m->Rodzaj == 101) {
      MssgRec r;
      r.Operacja = m->Operacja;
      r.Status = m->Status;
      Komunikaty.Dodaj(r);
    } else if (m->Rodzaj == 102 && Komunikaty.GetIlosc() > 0) {
      // A new status for the last line; it is ignored while the buffer is still empty.
      static_cast<MssgRec*>(Komunikaty[Komunikaty.GetIlosc() - 1])->Status = m->Status;
    }
    GrMssg->SetRowCount(Komunikaty.GetIlosc());
    if (Komunikaty.GetIlosc() > 0) GrMssg->SetRow(Komunikaty.GetIlosc() - 1);
    GrMssg->Invalidate();
  }
  if (zyje) {
    Timer->SetEnabled(true);
    return;
  }
  if (PokazKomunikat) TxTools::MsgBox(KomunikatKoncowy, KomunikatBledu ? "Błąd" : "Informacja", 0);
  // A result code of -1 makes the thread show its exit error, and no code is read when no pointer
  // was given.
  if (KodWyniku && *KodWyniku == -1) FtpThread.ShowExitError(false);
  Close();
}

void TFmFullProgress::GrMssgGetText(TObject*, int kolumna, int wiersz, AnsiString& tekst) {
  MssgRec* r = nullptr;
  // Rows outside the buffer leave the text as the grid passed it.
  if (!Komunikaty.PobierzWsk(wiersz, r)) return;
  tekst = kolumna == 0 ? r->Operacja : r->Status;
}

bool TFmFullProgress::WyslijPaczke(TParametryFTP parametry, const AnsiString& plik, int* kod) {
  // The window has no owner component and is destroyed when this returns.
  std::unique_ptr<TFmFullProgress> okno(new TFmFullProgress(nullptr));
  okno->Parametry = parametry;
  okno->PlikLokalny = plik;
  okno->KodWyniku = kod;
  okno->SetCaption("Transmisja paczki");
  okno->OdswiezKontrolki();
  okno->Przerwano = false;
  okno->FtpThread.SetAlive(true);
  // The timer runs from before the modal loop, so it can drain messages and close the window once
  // the worker ends.
  okno->Timer->SetEnabled(true);
  okno->ShowModal();
  // Without a user the window is not shown: the send runs to its end all the same, and its
  // closing message goes where the dialog service puts it.
  if (okno->FtpThread.GetAlive()) {
    okno->FtpThread.WaitFor();
    // One last tick drains what the worker posted, shows the closing message and closes the
    // window.
    okno->TimerTimer(nullptr);
  }
  Application->ProcessMessages();
  return !okno->Przerwano;
}
