// TFrmMain: the module's main window with the export page and the transfer page. It owns the
// database connection, the lists object, the assortment and category choice, the transfer
// settings, the log and the flags of an unattended run.
#pragma once

#include <memory>
#include <optional>

#include "export/DziennikKVN.h"
#include "export/OkresyKVN.h"
#include "export/UstawieniaKVN.h"
#include "platform/brk/MExeVersion.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXListaAsortymentow.h"
#include "platform/suite/ORXListySlownikowe.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/FileDialogs.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/UpDown.h"
#include "platform/win/TrayIcon.h"
#include "transfer/ParametryFTP.h"

class TDmSFtp;
class TORXBazaDanych;
class TDmORXWDWykazy;

class TRapObrMag;

class TFrmMain : public TForm {
public:
  explicit TFrmMain(TComponent* AOwner);
  // Over a connection and lists object that the caller owns (neither connected nor released here).
  TFrmMain(TComponent* AOwner, TORXBazaDanych* baza, TDmORXWDWykazy* wykazy);
  ~TFrmMain() override;

  void AfterConstruction() override;
  void SetParent(TWinControl* parent) override;

  // ---- controls
  TPageControl* PageControl;
  TTabSheet* TSEksport;
  TGroupBox* GBDaty;
  TORXDateTimePicker* DTPDataPocz;
  TORXDateTimePicker* DTPDataKon;
  TGroupBox* GBTypEksportu;
  TORXEdit* EdAsortyment;
  TORXSpeedButton* SbAsortyment;
  TORXEdit* EdKategoria;
  TORXSpeedButton* SbKategorie;
  TORXEdit* FDEksportDir;
  TORXSpeedButton* SBKatalogEksportu;
  TORXEdit* EdIdSklepu;
  TORXCheckBox* CBZerowePozycje;
  TORXCheckBox* CBTydzien;
  TORXCheckBox* CBMiesiac;
  TORXEdit* EdDzien;
  TMStatusButtonBar* MStatusButtonBar;
  TGroupBox* GroupBox3;
  TORXCheckBox* CBAutoStart;
  TTabSheet* TSFtp;
  TGroupBox* GroupBox1;
  TRadioButton* RBFTP;
  TRadioButton* RBsFTP;
  TORXEdit* ed_hostFTP;
  TORXEdit* ed_userFTP;
  TORXEdit* ed_hasloFTP;
  TORXEdit* ed_portFTP;
  TUpDown* ud_portFTP;
  TORXCheckBox* cb_DomyslnyPortFTP;
  TORXEdit* ed_folderFTP;
  TORXCheckBox* cb_trybpasywny;
  TORXEdit* EdTimeoutFTP;
  TButton* FTPTest;
  TMStatusButtonBar* MStatusButtonBarFTP;
  TMExeVersion ExeVersion;
  TOpenDialog* OpenDialog;
  TTimer* StartTimer;
  TTimer* TrayTimer;
  TImageList* TrayIconImageList;

  // ---- event handlers
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void PageControlChange(TObject* Sender) {}
  void TrayTimerTimer(TObject* Sender);
  void StartTimerTimer(TObject* Sender);
  void StatBarButtonBarButtonClick(TObject* Sender, TMStatusButton* Button, bool& Handled);
  void MStatusButtonBarFTPButtonClick(TObject* Sender, TMStatusButton* Button, bool& Handled);
  void CBMiesiacClick(TObject* Sender);
  void EdDzienExit(TObject* Sender);
  void EdIdSklepuExit(TObject* Sender);
  void RBFTPClick(TObject* Sender) { UstawDomyslnyPort(); }
  void RBsFTPClick(TObject* Sender) { UstawDomyslnyPort(); }
  void cb_DomyslnyPortFTPClick(TObject* Sender);
  void EdTimeoutFTPExit(TObject* Sender);
  void FTPTestClick(TObject* Sender);
  void SbAsortymentClick(TObject* Sender);
  void SbKategorieClick(TObject* Sender);
  void SBKatalogEksportuClick(TObject* Sender);
  void CBAutoStartClick(TObject* Sender);

  // ---- operations
  bool IkonaZasobnika(int akcja);
  void ObsluzZasobnik(int komunikatMyszy);
  void PolaczZBaza();
  // After a failed connection step of an unattended run: the connection is dropped, so the run
  // ends as not connected.
  void ZerwijPoNieudanymPolaczeniu();
  void OdlaczOdBazy();
  bool PolaczenieAktywne() const;
  static AnsiString& TekstWyjatku(AnsiString& wynik, const Exception* e);
  void OpiszWybor(TControl* kontrolka);
  void UstawDomyslne();
  void WczytajUstawienia(const TMConfig& zestaw);
  void ZapiszUstawienia();
  void UstawDomyslnyPort();
  void OtworzLog();
  void ZapiszDoLogu(const AnsiString& komunikat);
  // One generation: checks the day, the shop code and the export folder, then writes the
  // export files and packs them. Tests may replace the writing (GenerujPlikiEksportu).
  void Generuj();
  virtual void GenerujPlikiEksportu();
  // The report of the period with its options, gathered (and with FOkresWspolny when it can
  // be); null when the options were refused.
  std::shared_ptr<TRapObrMag> ZbierzObrotyEksportu(TDateTime od, TDateTime do_);
  bool SpakujPliki();
  // Sending: the package choice, the interactive send of "Wyślij" and the unattended send.
  bool WybierzPaczke();
  void WyslijPaczke();
  // True only when the package reached the server under its final name.
  bool WyslijAutomatycznie();
  // Logs a server key remembered for the first time by this SFTP connection.
  void ZglosNowyKlucz(const TDmSFtp& sftp);
  // Unattended run: the due checks (they set the period into the date pickers).
  bool CzyEksportTygodniowy();
  bool CzyEksportMiesieczny();
  void DodajAutoStart();
  void UsunAutoStart();
  bool CzyAutoStart();

  // The settings as the controls hold them now, and back into the controls.
  TUstawieniaKVN PobierzUstawienia() const;
  void PokazUstawienia(const TUstawieniaKVN& u);

  // The archiver's poll limit (tests make it short).
  int LimitOdpytanArchiwizatora = 1500;
  // The program's exit code: non-zero after an unattended run that failed (no connection, a due
  // export not sent, or its periods not recorded).
  int KodWyjscia = 0;

  // ---- own fields
  bool FPolaczenieZewnetrzne = false;
  TDmORXListaAsortymentow* FListaAsortymentow = nullptr;
  TDmORXListaKategorii* FListaKategorii = nullptr;
  TDateTime FDataOstEkspTyg, FDataOstEkspMies;
  // The package each unattended export is sending or sent without its period recorded yet:
  // "<day number of the period's end>;<file name>"; empty when none.
  AnsiString FWysylkaTyg, FWysylkaMies;
  bool FEksportTygodniowy = false, FEksportMiesieczny = false;
  int FNrTygodnia = 0;
  AnsiString FPlikDat, FPlikInf;
  TParametryFTP FParametryFTP;
  int FWynikFTP = 0;
  AnsiString FPlikPaczki;
  int FIndeksIkony = 0;
  bool FTrybAutomatyczny = false;
  bool FPokazano = false;
  bool FUstawieniaWczytane = false;
  bool FBezKomunikatow = false;
  std::unique_ptr<TDziennikKVN> FPlikLogu;
  AnsiString FBazaNazwa;
  AnsiString FIdent;
  TMacSetOfIntegers FAsortymenty{100};
  TMacSetOfIntegers FKategorie{100};
  // The goods ticked in the goods list at the last export of this run, ticked again next time.
  TMacSetOfIntegers FTowaryZListy{100};
  TORXBazaDanych* FBazaDanych = nullptr;
  TDmORXWDWykazy* FWykazy = nullptr;
  // When both automatic exports are due, the first one gathers the second one's period
  // (FOkresWspolny) in the same pass over the positions and leaves its gathered report in
  // FObrotyWspolne, whose files the second one then writes.
  std::optional<kvn::TOkres> FOkresWspolny;
  std::shared_ptr<TRapObrMag> FObrotyWspolne;

private:
  void Zbuduj();
  void ZbudujStroneEksportu();
  void ZbudujStroneFTP();
  void ZastosujUstawienia();
  void OdbudujWybor(TDmORXListaElementow* lista, const std::vector<int>& ids, TMacSetOfIntegers& zbior);
  void Wybierz(TDmORXListaElementow* lista, TMacSetOfIntegers& zbior, TControl* opis, bool zawszeWczytaj,
               std::unique_ptr<TDmORXListaElementow> tymczasowa);
  bool SprawdzDzien();
  bool SprawdzKodSklepu();
  bool SprawdzParametryEksportu();
  void Komunikat(const AnsiString& tekst, const AnsiString& tytul, int flagi);
  void PrzebiegAutomatyczny();
  void WczytajDatyEksportow();
  void ZapiszDatyEksportow();
  bool ZapiszWysylke();
  bool EksportAutomatyczny(bool& flaga, const char* poczatek, AnsiString& wysylka);
  bool WyslanaWczesniej(const AnsiString& wysylka);
  void ZglosPominietyOkres(const kvn::TOkres& okres, TDateTime ostatni, bool tygodniowy);
  AnsiString UzupelnijFolderSFtp();
  bool WyslijSFtp(bool automatycznie);
  bool WyslijFtpAutomatycznie();
  // Whether the recipient's server holds a file of this name in the transfer folder; false
  // (logged) when it could not be found out.
  bool PlikNaSerwerze(const AnsiString& nazwa, bool& jest);

  win::TrayIcon zasobnik_;
};
