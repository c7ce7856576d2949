/*
 * Main window of the export module. It has an export page (date range, assortments, categories,
 * folder, shop code, automatic reports) and an FTP page, each with its own button bar. On show it
 * connects to the database, unless a connection was handed in, and reads the stored settings set
 * once into the controls. PobierzUstawienia and PokazUstawienia move the settings between the
 * controls and TUstawieniaKVN, which reads and writes the set. Messages go to dialogs, or to the
 * log when FBezKomunikatow is set. ZapiszDoLogu writes the log through TDziennikKVN.
 */
#include "export/FrmMain.h"

#include <QPainter>
#include <cstdio>
#include <QPixmap>

#include "export/AutoStartKVN.h"
#include "export/FrmDirBox.h"
#include "export/NowaKontrolka.h"
#include "export/PakowanieKVN.h"
#include "platform/brk/DialogService.h"
#include "platform/brk/MException.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Files.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Application.h"
#include "platform/win/Folders.h"
#include "reports/turnover/core/UstawieniaInstalacji.h"

using kvn::Nowa;

namespace {

constexpr const char* TekstDnia = "Niedozwolona wartość - proszę podać liczbę z przedziału: 1 - 28.";
constexpr const char* TekstBrakKodu = "Nie podano kodu sklepu - eksport nie zostanie wykonany.";
constexpr const char* TekstBrakKatalogu = "Nie podano katalogu eksportu - eksport nie zostanie wykonany.";
// The shop code becomes part of file names and the first field of the ".inf" file.
// kvn::KodSklepuBezpieczny decides whether it passes; this text is shown when it does not.
constexpr const char* TekstKoduSklepu =
    "Niedozwolony kod sklepu - kod jest częścią nazwy pliku i pierwszym polem pliku \".inf\", nie może więc "
    "zawierać znaków \"/\", \"\\\", \"..\", \",\" ani znaków sterujących.";

// Creates a caption label owned by wlasciciel but placed on rodzic. The label is not kept in a
// field; the owner frees it with the form.
TLabel* Etykieta(TComponent* wlasciciel, TWinControl* rodzic, const char* tekst, int x, int y) {
  auto* l = new TLabel(wlasciciel);
  l->SetParent(rodzic);
  l->SetCaption(tekst);
  l->SetLeft(x);
  l->SetTop(y);
  return l;
}

// Loads every element sorted by name and keeps the chosen ones; when all were chosen the list
// is emptied, which stands for "all".
void ZostawWybrane(TDmORXListaElementow* lista, const TMacSetOfIntegers& wybrane) {
  lista->UstawPoleSortowania("Nazwa");
  lista->UstawWszystkie(true);
  lista->WczytajZBazy();
  bool usunieto = false;
  // n moves on only when the row at n is kept, because Usun shifts the later rows down to n.
  for (int n = 0; n < lista->GetIlosc();) {
    lista->SetPozycja(n);
    // New rows and rows whose id is not in wybrane are dropped.
    if (lista->GetNowy() || !wybrane.Contains(lista->GetId())) {
      lista->Usun();
      usunieto = true;
    } else {
      ++n;
    }
  }
  // For example, when 3 elements are loaded and all 3 are in wybrane, nothing is removed, so the
  // list is emptied to mean all.
  if (!usunieto) lista->UsunWszystko();
}

// The program's icon: a blue rounded square with a white "K".
QIcon IkonaProgramu() {
  QPixmap px(32, 32);
  px.fill(Qt::transparent);
  QPainter p(&px);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0x1f, 0x5f, 0xa8));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(1, 1, 30, 30, 6, 6);
  p.setPen(Qt::white);
  QFont f("Arial");
  f.setPixelSize(22);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, "K");
  return QIcon(px);
}

}  // namespace

TFrmMain::TFrmMain(TComponent* AOwner) : TForm(AOwner) { Zbuduj(); }

// Used when the caller already holds a connection. The form then never closes or frees baza or
// wykazy, and it builds the lists here because PolaczZBaza is not run on show.
TFrmMain::TFrmMain(TComponent* AOwner, TORXBazaDanych* baza, TDmORXWDWykazy* wykazy) : TForm(AOwner) {
  Zbuduj();
  FPolaczenieZewnetrzne = baza != nullptr;
  FBazaDanych = baza;
  FWykazy = wykazy;
  FListaAsortymentow = new TDmORXListaAsortymentow(nullptr, FWykazy, false);
  FListaKategorii = new TDmORXListaKategorii(nullptr, FWykazy, false);
  TORXBazaDanych::ZastosujNowyWygladKontrolek(this, 1);
}

// Frees the database objects only when the form opened them itself. The two lists are always its
// own.
TFrmMain::~TFrmMain() {
  FObrotyWspolne.reset();  // before the lists it reads go
  if (FBazaDanych && !FPolaczenieZewnetrzne) {
    delete FWykazy;
    FBazaDanych->Odlacz();
    delete FBazaDanych;
  }
  FWykazy = nullptr;
  FBazaDanych = nullptr;
  delete FListaAsortymentow;
  delete FListaKategorii;
}

void TFrmMain::AfterConstruction() {
  TORXBazaDanych::ZastosujNowyWygladKontrolek(this, 1);
  TForm::AfterConstruction();
}

// Applies the suite's control look again when the form is moved into a new parent. Setting the
// same parent again does nothing extra.
void TFrmMain::SetParent(TWinControl* parent) {
  TWinControl* stary = GetParent();
  TForm::SetParent(parent);
  if (parent && parent != stary) TORXBazaDanych::ZastosujNowyWygladKontrolek(this, 1);
}

void TFrmMain::Zbuduj() {
  SetName("FrmMain");
  SetCaption("Kestrovan");
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetPosition(poDesktopCenter);
  Font()->SetName("Arial");
  Font()->SetHeight(-13);
  SetClientWidth(417);
  SetClientHeight(473);
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnDestroy = [this](TObject* s) { FormDestroy(s); };

  PageControl = Nowa<TPageControl>(this, this, "PageControl", 0, 0, 417, 473);
  PageControl->SetAlign(alClient);
  PageControl->OnChange = [this](TObject* s) { PageControlChange(s); };
  ZbudujStroneEksportu();
  ZbudujStroneFTP();
  // The FTP page is active while the form is built; FormShow switches to the export page after a
  // manual connection.
  PageControl->SetActivePage(TSFtp);

  OpenDialog = new TOpenDialog(this);
  OpenDialog->SetName("OpenDialog");
  TrayIconImageList = new TImageList(this);
  TrayIconImageList->SetName("TrayIconImageList");
  TrayIconImageList->Add(std::function<QIcon()>(IkonaProgramu));
  TrayTimer = new TTimer(this);
  TrayTimer->SetName("TrayTimer");
  TrayTimer->SetEnabled(false);
  // Each tick moves to the next image of TrayIconImageList and shows it in the tray.
  TrayTimer->SetOnTimer([this](TObject* s) { TrayTimerTimer(s); });
  StartTimer = new TTimer(this);
  StartTimer->SetName("StartTimer");
  StartTimer->SetInterval(100);
  // Errors in the start handler are caught by vcl::Guarded rather than escaping the timer event.
  StartTimer->SetOnTimer([this](TObject* s) { vcl::Guarded([&] { StartTimerTimer(s); }); });
  zasobnik_.OnMouse = [this](int m) { ObsluzZasobnik(m); };
}

void TFrmMain::ZbudujStroneEksportu() {
  TSEksport = Nowa<TTabSheet>(this, PageControl, "TSEksport", 0, 0, 0, 0);
  TSEksport->SetPageControl(PageControl);
  TSEksport->SetCaption("Eksport");

  GBDaty = Nowa<TGroupBox>(this, TSEksport, "GBDaty", 8, 6, 393, 58);
  GBDaty->SetCaption("Zakres dat");
  Etykieta(this, GBDaty, "Od", 16, 27);
  DTPDataPocz = Nowa<TORXDateTimePicker>(this, GBDaty, "DTPDataPocz", 42, 23, 130, 23);
  Etykieta(this, GBDaty, "Do", 206, 27);
  DTPDataKon = Nowa<TORXDateTimePicker>(this, GBDaty, "DTPDataKon", 232, 23, 130, 23);

  GBTypEksportu = Nowa<TGroupBox>(this, TSEksport, "GBTypEksportu", 8, 70, 393, 296);
  GBTypEksportu->SetCaption("Parametry eksportu");
  Etykieta(this, GBTypEksportu, "Asortymenty:", 12, 22);
  EdAsortyment = Nowa<TORXEdit>(this, GBTypEksportu, "EdAsortyment", 12, 39, 338, 23);
  EdAsortyment->SetReadOnly(true);
  SbAsortyment = Nowa<TORXSpeedButton>(this, GBTypEksportu, "SbAsortyment", 354, 39, 25, 23);
  SbAsortyment->SetCaption("...");
  SbAsortyment->SetHint("Wybór asortymentów");
  SbAsortyment->OnClick = [this](TObject* s) { SbAsortymentClick(s); };
  Etykieta(this, GBTypEksportu, "Kategorie:", 12, 68);
  EdKategoria = Nowa<TORXEdit>(this, GBTypEksportu, "EdKategoria", 12, 85, 338, 23);
  EdKategoria->SetReadOnly(true);
  SbKategorie = Nowa<TORXSpeedButton>(this, GBTypEksportu, "SbKategorie", 354, 85, 25, 23);
  SbKategorie->SetCaption("...");
  SbKategorie->SetHint("Wybór kategorii");
  SbKategorie->OnClick = [this](TObject* s) { SbKategorieClick(s); };
  Etykieta(this, GBTypEksportu, "Katalog eksportu", 12, 114);
  FDEksportDir = Nowa<TORXEdit>(this, GBTypEksportu, "FDEksportDir", 12, 131, 338, 23);
  SBKatalogEksportu = Nowa<TORXSpeedButton>(this, GBTypEksportu, "SBKatalogEksportu", 354, 131, 25, 23);
  SBKatalogEksportu->SetCaption("...");
  SBKatalogEksportu->SetHint("Wybór katalogu eksportu");
  SBKatalogEksportu->OnClick = [this](TObject* s) { SBKatalogEksportuClick(s); };
  Etykieta(this, GBTypEksportu, "Kod sklepu (Kestrovan)", 12, 167);
  EdIdSklepu = Nowa<TORXEdit>(this, GBTypEksportu, "EdIdSklepu", 178, 163, 100, 23);
  // Holds at most 8 characters, since the code goes into file names and fields.
  EdIdSklepu->SetMaxLength(8);
  EdIdSklepu->OnExit = [this](TObject* s) { EdIdSklepuExit(s); };
  CBZerowePozycje = Nowa<TORXCheckBox>(this, GBTypEksportu, "CBZerowePozycje", 12, 194, 250, 20);
  CBZerowePozycje->SetCaption("Opuść zerowe pozycje");
  Etykieta(this, GBTypEksportu, "Automatyczne generowanie raportów:", 12, 222);
  CBTydzien = Nowa<TORXCheckBox>(this, GBTypEksportu, "CBTydzien", 24, 241, 130, 20);
  CBTydzien->SetCaption("Tygodniowych");
  CBMiesiac = Nowa<TORXCheckBox>(this, GBTypEksportu, "CBMiesiac", 160, 241, 130, 20);
  CBMiesiac->SetCaption("Miesięcznych");
  CBMiesiac->OnClick = [this](TObject* s) { CBMiesiacClick(s); };
  Etykieta(this, GBTypEksportu, "Od którego dnia miesiąca eksport:", 24, 268);
  EdDzien = Nowa<TORXEdit>(this, GBTypEksportu, "EdDzien", 248, 264, 40, 23);
  EdDzien->SetMaxLength(8);
  EdDzien->SetText("1");
  EdDzien->SetEnabled(false);
  EdDzien->OnExit = [this](TObject* s) { EdDzienExit(s); };

  GroupBox3 = Nowa<TGroupBox>(this, TSEksport, "GroupBox3", 8, 372, 393, 40);
  GroupBox3->SetVisible(false);
  CBAutoStart = Nowa<TORXCheckBox>(this, GroupBox3, "CBAutoStart", 12, 14, 360, 20);
  CBAutoStart->SetCaption("Uruchamiaj program podczas startu systemu");
  CBAutoStart->OnClick = [this](TObject* s) { CBAutoStartClick(s); };

  MStatusButtonBar = Nowa<TMStatusButtonBar>(this, TSEksport, "MStatusButtonBar", 0, 0, 409, 36);
  MStatusButtonBar->SetAlign(alBottom);
  TMStatusButtons* b = MStatusButtonBar->Buttons();
  // F2 generates and Alt+F2 saves the settings here; Alt+F2 on the FTP page saves as well. The
  // handlers check the active page, so only the shown bar acts.
  b->Add("GenerujPlik", "Generuj plik", ShortCut(VK_F2, 0));
  b->Add("Wyslij", "Wyślij", ShortCut(VK_F3, 0));
  b->Add("Konfig", "Zap. Konfig.", ShortCut(VK_F2, scAlt));
  b->Add("Wyjscie", "Wyjście", ShortCut(VK_ESCAPE, 0));
  MStatusButtonBar->Rebuild();
  MStatusButtonBar->OnButtonClick = [this](TObject* s, TMStatusButton* btn, bool& h) {
    StatBarButtonBarButtonClick(s, btn, h);
  };
}

void TFrmMain::ZbudujStroneFTP() {
  TSFtp = Nowa<TTabSheet>(this, PageControl, "TSFtp", 0, 0, 0, 0);
  TSFtp->SetPageControl(PageControl);
  TSFtp->SetCaption("Parametry FTP");

  GroupBox1 = Nowa<TGroupBox>(this, TSFtp, "GroupBox1", 8, 6, 393, 300);
  GroupBox1->SetCaption("Serwer FTP");
  RBFTP = Nowa<TRadioButton>(this, GroupBox1, "RBFTP", 16, 24, 70, 20);
  RBFTP->SetCaption("FTP");
  RBFTP->SetChecked(true);
  RBFTP->OnClick = [this](TObject* s) { RBFTPClick(s); };
  RBsFTP = Nowa<TRadioButton>(this, GroupBox1, "RBsFTP", 96, 24, 70, 20);
  RBsFTP->SetCaption("sFTP");
  RBsFTP->OnClick = [this](TObject* s) { RBsFTPClick(s); };
  Etykieta(this, GroupBox1, "Nazwa (adres) serwera FTP:", 16, 52);
  ed_hostFTP = Nowa<TORXEdit>(this, GroupBox1, "ed_hostFTP", 16, 69, 360, 23);
  Etykieta(this, GroupBox1, "Użytkownik:", 16, 98);
  ed_userFTP = Nowa<TORXEdit>(this, GroupBox1, "ed_userFTP", 16, 115, 172, 23);
  Etykieta(this, GroupBox1, "Hasło:", 204, 98);
  ed_hasloFTP = Nowa<TORXEdit>(this, GroupBox1, "ed_hasloFTP", 204, 115, 172, 23);
  ed_hasloFTP->SetPasswordChar('*');
  Etykieta(this, GroupBox1, "Port:", 16, 144);
  ed_portFTP = Nowa<TORXEdit>(this, GroupBox1, "ed_portFTP", 16, 161, 60, 23);
  ed_portFTP->SetText("21");
  // The up-down pair keeps the port in 1..65535 and writes it into ed_portFTP.
  ud_portFTP = Nowa<TUpDown>(this, GroupBox1, "ud_portFTP", 76, 161, 17, 23);
  ud_portFTP->SetMin(1);
  ud_portFTP->SetMax(65535);
  ud_portFTP->SetPosition(21);
  ud_portFTP->SetAssociate(ed_portFTP);
  cb_DomyslnyPortFTP = Nowa<TORXCheckBox>(this, GroupBox1, "cb_DomyslnyPortFTP", 112, 163, 200, 20);
  cb_DomyslnyPortFTP->SetCaption("Domyślny port FTP");
  cb_DomyslnyPortFTP->SetChecked(true);
  cb_DomyslnyPortFTP->OnClick = [this](TObject* s) { cb_DomyslnyPortFTPClick(s); };
  Etykieta(this, GroupBox1, "Zdalny katalog:", 16, 190);
  ed_folderFTP = Nowa<TORXEdit>(this, GroupBox1, "ed_folderFTP", 16, 207, 360, 23);
  ed_folderFTP->SetText("./");
  cb_trybpasywny = Nowa<TORXCheckBox>(this, GroupBox1, "cb_trybpasywny", 16, 238, 250, 20);
  cb_trybpasywny->SetCaption("Użyj trybu pasywnego");
  Etykieta(this, GroupBox1, "Timeout (ms.):", 16, 270);
  EdTimeoutFTP = Nowa<TORXEdit>(this, GroupBox1, "EdTimeoutFTP", 112, 266, 80, 23);
  EdTimeoutFTP->SetText("30000");
  EdTimeoutFTP->OnExit = [this](TObject* s) { EdTimeoutFTPExit(s); };
  FTPTest = Nowa<TButton>(this, GroupBox1, "FTPTest", 246, 264, 130, 27);
  FTPTest->SetCaption("Test połączenia");
  FTPTest->OnClick = [this](TObject* s) { FTPTestClick(s); };

  MStatusButtonBarFTP = Nowa<TMStatusButtonBar>(this, TSFtp, "MStatusButtonBarFTP", 0, 0, 409, 36);
  MStatusButtonBarFTP->SetAlign(alBottom);
  MStatusButtonBarFTP->Buttons()->Add("Zapisz", "Zapisz", ShortCut(VK_F2, scAlt));
  MStatusButtonBarFTP->Rebuild();
  MStatusButtonBarFTP->OnButtonClick = [this](TObject* s, TMStatusButton* btn, bool& h) {
    MStatusButtonBarFTPButtonClick(s, btn, h);
  };
}

// ---------------------------------------------------------------- lifecycle

void TFrmMain::FormCreate(TObject*) { TORXBazaDanych::ZastosujNowyWygladKontrolek(this, 1); }

void TFrmMain::FormShow(TObject*) {
  // Does nothing but set the flag for an unattended run, for a run with command-line parameters,
  // or after the first showing. The tray icon and the connection are set up only once.
  if (FTrybAutomatyczny || FPokazano || ParamCount() > 0) {
    FPokazano = true;
    return;
  }
  try {
    IkonaZasobnika(win::TrayIcon::NIM_ADD);
    if (!FPolaczenieZewnetrzne) {
      try {
        PolaczZBaza();
      } catch (...) {
        EMException::ShowCurrentException();
      }
    }
    // A connection that did not come up closes the window.
    if (!PolaczenieAktywne()) Close();
    SetCaption("Eksport do Kestrovan (Baza: " + FBazaNazwa + ")");
    PageControl->SetActivePage(TSEksport);
  } catch (...) {
    EMException::ShowCurrentException();
  }
  FPokazano = true;
  if (!PolaczenieAktywne()) Close();
  // Describes the chosen assortments and categories, which the settings may already have loaded.
  if (FListaAsortymentow) OpiszWybor(EdAsortyment);
  if (FListaKategorii) OpiszWybor(EdKategoria);
}

void TFrmMain::FormDestroy(TObject*) { IkonaZasobnika(win::TrayIcon::NIM_DELETE); }

void TFrmMain::TrayTimerTimer(TObject*) {
  // Wraps to 0 after the last image, so a list of one image always shows image 0.
  if (++FIndeksIkony >= TrayIconImageList->Count()) FIndeksIkony = 0;
  IkonaZasobnika(win::TrayIcon::NIM_MODIFY);
}

bool TFrmMain::IkonaZasobnika(int akcja) {
  QIcon ikona;  // drawn only for a tray that shows it
  // The icon is drawn only for an add or modify while a tray is available. A delete, or a system
  // without a tray, sends an empty icon.
  if (akcja == win::TrayIcon::NIM_ADD && win::TrayIcon::Available()) ikona = TrayIconImageList->GetIcon(0);
  else if (akcja == win::TrayIcon::NIM_MODIFY && win::TrayIcon::Available())
    ikona = TrayIconImageList->GetIcon(FIndeksIkony);
  return zasobnik_.Notify(akcja, ikona, "Kestrovan");
}

void TFrmMain::ObsluzZasobnik(int komunikatMyszy) {
  // Only a right-button release matters: it shows the hidden window or brings a visible one
  // forward.
  if (komunikatMyszy != win::TrayIcon::WM_RBUTTONUP) return;
  if (GetVisible()) BringToFront();
  else Show();
}

// ---------------------------------------------------------------- database

bool TFrmMain::PolaczenieAktywne() const { return FBazaDanych && FBazaDanych->GetPolaczenieAktywne(); }

// Any earlier connection is dropped first, so FBazaDanych and FWykazy always belong to one
// connection.
void TFrmMain::PolaczZBaza() {
  if (FBazaDanych) OdlaczOdBazy();
  try {
    FBazaDanych = new TORXBazaDanych(4, ExeVersion.GetFileVersion(), 0);
    // When neither the database nor the user is known, the stored default connection is used and
    // the names it reached are remembered. Otherwise it connects by those names with
    // PolaczBezOkna.
    if (FBazaNazwa.IsEmpty() && FIdent.IsEmpty()) {
      FBazaDanych->Polacz(TORXBazaDanych::WczytajDomyslnePolaczenie(), 3, "", "", true);
      FBazaNazwa = FBazaDanych->GetNazwaBazy();
      FIdent = FBazaDanych->GetNazwaUzytkownika();
    } else {
      FBazaDanych->PolaczBezOkna(FBazaNazwa, FIdent, true);
    }
    // Abort raises EAbort, which the handler below logs without an error text.
    if (!FBazaDanych->GetPolaczenieAktywne()) Abort();
    FWykazy = new TDmORXWDWykazy(nullptr, static_cast<TORXBiblioteki*>(nullptr), FBazaDanych, nullptr);
    FWykazy->WczytajKonfiguracje();
    UzyjUstawienInstalacji();
    // The goods list of the export page reads the shared goods buffer; the unattended run
    // only writes the files, whose goods the export reads itself.
    if (!FTrybAutomatyczny) FWykazy->WczytajWszystkieTowaryDoBufora(false, 0);
    if (!FListaAsortymentow) FListaAsortymentow = new TDmORXListaAsortymentow(nullptr, FWykazy, false);
    if (!FListaKategorii) FListaKategorii = new TDmORXListaKategorii(nullptr, FWykazy, false);
    // The stored settings are read into the controls only on the first successful connection of
    // this form. A reconnect keeps what the user edited.
    if (!FUstawieniaWczytane) ZastosujUstawienia();
    ZapiszDoLogu(AnsiString::Format("Połączono się z bazą %s", FBazaNazwa.c_str()));
  } catch (const Exception& e) {
    AnsiString tekst;
    ZapiszDoLogu(AnsiString::Format("Nie udało się połączyć z bazą %s", FBazaNazwa.c_str()) +
                 (e.InheritsFrom("EAbort") ? AnsiString() : ": " + TekstWyjatku(tekst, &e)));
    EMException::ShowExceptionNow(&e);
    ZerwijPoNieudanymPolaczeniu();
  } catch (...) {
    ZapiszDoLogu(AnsiString::Format("Nie udało się połączyć z bazą %s: Nieznany wyjątek", FBazaNazwa.c_str()));
    EMException::ShowExceptionNow(nullptr);
    ZerwijPoNieudanymPolaczeniu();
  }
}

void TFrmMain::ZerwijPoNieudanymPolaczeniu() {
  // An unattended run whose settings were not read must not go on as if the exports were off.
  if (FTrybAutomatyczny && FBazaDanych && FBazaDanych->GetPolaczenieAktywne()) FBazaDanych->Odlacz();
}

void TFrmMain::OdlaczOdBazy() {
  if (!FBazaDanych) return;
  bool polaczona = FBazaDanych->GetPolaczenieAktywne();  // a failed connection has nothing to end
  delete FWykazy;
  FWykazy = nullptr;
  FBazaDanych->Odlacz();
  delete FBazaDanych;
  FBazaDanych = nullptr;
  if (polaczona) ZapiszDoLogu(AnsiString::Format("Rozłączono się z bazą %s", FBazaNazwa.c_str()));
}

// Fills wynik and returns it, so a call can sit inside a concatenation. Each EMException topic
// adds "[code] title" and its description, each ended by CR LF. TDziennikKVN::Linia removes those
// pairs, so in the log the topics run together.
AnsiString& TFrmMain::TekstWyjatku(AnsiString& wynik, const Exception* e) {
  wynik = "";
  if (!e) {
    wynik += "Nieznany wyjątek";
  } else if (IsNameOfObjectParentClass(e, "EMException", true)) {
    if (auto* m = dynamic_cast<const EMException*>(e))
      for (int i = 0; i < m->GetTopicCount(); ++i) {
        const TMExceptionTopic* t = m->GetTopics(i);
        wynik += "[" + t->GetCode() + "] " + t->GetTitle() + "\r\n" + t->GetDescription() + "\r\n";
      }
  } else {
    wynik += e->Message;
  }
  return wynik;
}

// ---------------------------------------------------------------- settings

void TFrmMain::ZastosujUstawienia() {
  // Defaults come first, so an empty stored set leaves the defaults shown, and a partial one
  // overrides only the keys it holds.
  UstawDomyslne();
  TMConfig zestaw;
  FBazaDanych->WczytajKonfiguracje(&zestaw, TUstawieniaKVN::NazwaZestawu, true);
  if (zestaw.GetCount() > 0) WczytajUstawienia(zestaw);
  FUstawieniaWczytane = true;
}

void TFrmMain::UstawDomyslne() {
  ed_folderFTP->SetText("./");
  TDateTime niedziela = Date();
  while (DayOfTheWeek(niedziela) != 7) niedziela -= 1;
  // The loop above steps back to the last Sunday: on a Wednesday it goes back 3 days, on a Sunday
  // it stays. The default range is that Sunday and the Monday 6 days earlier.
  DTPDataKon->SetDate(niedziela);
  DTPDataPocz->SetDate(niedziela - 6);
  FDEksportDir->SetText(AnsiString(win::ProgramDir()));
  EdIdSklepu->SetText("");
  ed_hostFTP->SetText("");
  ed_userFTP->SetText("");
  ed_hasloFTP->SetText("");
  cb_DomyslnyPortFTP->SetChecked(true);
  ed_portFTP->SetText("21");
  ed_portFTP->SetEnabled(false);
  ud_portFTP->SetEnabled(false);
  EdTimeoutFTP->SetText("30000");
  CBTydzien->SetChecked(true);
  CBMiesiac->SetChecked(true);
  EdDzien->SetText("1");
  // Empty lists mean all assortments and all categories.
  if (FListaAsortymentow) FListaAsortymentow->UsunWszystko();
  FAsortymenty.Clear();
  if (FListaKategorii) FListaKategorii->UsunWszystko();
  FKategorie.Clear();
}

// Reads every setting from the controls. An empty assortment or category list gives an empty id
// vector, which stands for all.
TUstawieniaKVN TFrmMain::PobierzUstawienia() const {
  TUstawieniaKVN u;
  u.EksportDir = FDEksportDir->GetText();
  u.IdSklepu = EdIdSklepu->GetText();
  u.OpuscZerowe = CBZerowePozycje->GetChecked();
  u.AutoTydzien = CBTydzien->GetChecked();
  u.AutoMiesiac = CBMiesiac->GetChecked();
  u.Dzien = EdDzien->GetText();
  if (FListaAsortymentow)
    for (const auto& e : FListaAsortymentow->Elementy()) u.Asortymenty.push_back(e.Id);
  if (FListaKategorii)
    for (const auto& e : FListaKategorii->Elementy()) u.Kategorie.push_back(e.Id);
  u.CzysFTP = RBsFTP->GetChecked();
  u.SerwerFTP = ed_hostFTP->GetText();
  u.UserFTP = ed_userFTP->GetText();
  u.HasloFTP = ed_hasloFTP->GetText();
  u.PortFTP = ed_portFTP->GetText();
  u.TimeoutFTP = EdTimeoutFTP->GetText();
  u.DomyslnyPortFTP = cb_DomyslnyPortFTP->GetChecked();
  u.FolderFTP = ed_folderFTP->GetText();
  u.TrybPasywnyFTP = cb_trybpasywny->GetChecked();
  return u;
}

void TFrmMain::PokazUstawienia(const TUstawieniaKVN& u) {
  FDEksportDir->SetText(u.EksportDir);
  EdIdSklepu->SetText(u.IdSklepu);
  CBZerowePozycje->SetChecked(u.OpuscZerowe);
  CBTydzien->SetChecked(u.AutoTydzien);
  CBMiesiac->SetChecked(u.AutoMiesiac);
  EdDzien->SetText(u.Dzien);
  // Only one of the two radio buttons is set; checking one clears the other.
  if (u.CzysFTP) RBsFTP->SetChecked(true);
  else RBFTP->SetChecked(true);
  ed_hostFTP->SetText(u.SerwerFTP);
  ed_userFTP->SetText(u.UserFTP);
  ed_hasloFTP->SetText(u.HasloFTP);
  ed_portFTP->SetText(u.PortFTP);
  EdTimeoutFTP->SetText(u.TimeoutFTP);
  cb_DomyslnyPortFTP->SetChecked(u.DomyslnyPortFTP);
  // The port is editable only when the default port is not used.
  ed_portFTP->SetEnabled(!u.DomyslnyPortFTP);
  ud_portFTP->SetEnabled(!u.DomyslnyPortFTP);
  ed_folderFTP->SetText(u.FolderFTP);
  cb_trybpasywny->SetChecked(u.TrybPasywnyFTP);
}

void TFrmMain::WczytajUstawienia(const TMConfig& zestaw) {
  // Starts from the values now shown, so a key missing from the stored set keeps its current
  // value.
  TUstawieniaKVN u = PobierzUstawienia();
  bool kompletny = u.Wczytaj(zestaw);
  PokazUstawienia(u);
  if (FListaAsortymentow) OdbudujWybor(FListaAsortymentow, u.Asortymenty, FAsortymenty);
  if (FListaKategorii) OdbudujWybor(FListaKategorii, u.Kategorie, FKategorie);
  // FParametryFTP follows the settings just read.
  FParametryFTP = u.ParametryFTP();
  // When the default port is ticked, the port shown is replaced by the default of the chosen
  // protocol, whatever port was stored.
  UstawDomyslnyPort();
  // A set that lacked a key is completed once, keeping every value it held. A database that
  // cannot be written now (locked, read-only) does not undo the connection: the set is
  // completed by a later start.
  if (kompletny) return;
  try {
    ZapiszUstawienia();
  } catch (const Exception& e) {
    AnsiString opis;
    ZapiszDoLogu("Nie udało się uzupełnić ustawień w bazie: " + TekstWyjatku(opis, &e));
  }
}

// Rebuilds the list from the stored ids. Ids that no longer exist in the database drop out in
// ZostawWybrane, while zbior still holds them all.
void TFrmMain::OdbudujWybor(TDmORXListaElementow* lista, const std::vector<int>& ids, TMacSetOfIntegers& zbior) {
  lista->UsunWszystko();
  zbior.Clear();
  for (int id : ids) zbior.Add(id);
  ZostawWybrane(lista, zbior);
}

void TFrmMain::ZapiszUstawienia() {
  // Raises when there is no connection; the button handlers let this error reach the caller.
  if (!FBazaDanych) throw Exception("Brak połączenia z bazą danych");
  TUstawieniaKVN u = PobierzUstawienia();
  TMConfig zestaw;
  u.Zapisz(zestaw);
  FBazaDanych->ZapiszKonfiguracje(&zestaw, TUstawieniaKVN::NazwaZestawu);
  // FParametryFTP is updated only after the set was stored.
  FParametryFTP = u.ParametryFTP();
}

void TFrmMain::UstawDomyslnyPort() {
  if (!cb_DomyslnyPortFTP->GetChecked()) return;
  // The default depends on sFTP versus FTP, as given by kvn::DomyslnyPort.
  ed_portFTP->SetText(IntToStr(kvn::DomyslnyPort(RBsFTP->GetChecked())));
}

// ---------------------------------------------------------------- page handlers

void TFrmMain::Komunikat(const AnsiString& tekst, const AnsiString& tytul, int flagi) {
  // In quiet mode the text goes to the log, and the title and flags are not used.
  if (FBezKomunikatow) ZapiszDoLogu(tekst);
  else dlg::Dialogs().MsgBox(tekst, tytul, flagi);
}

bool TFrmMain::SprawdzDzien() {
  if (kvn::DzienPoprawny(EdDzien->GetText())) return true;
  Komunikat(TekstDnia, "UWAGA", dlg::MB_ICONWARNING);
  // A rejected day is replaced by 1 after the warning.
  EdDzien->SetText("1");
  return false;
}

// The shop code names the files and the folder holds them: neither may be empty.
bool TFrmMain::SprawdzParametryEksportu() {
  const char* tekst = nullptr;
  // The shop code is checked first, so with both fields empty only its message appears.
  if (EdIdSklepu->GetText().Trim().IsEmpty()) tekst = TekstBrakKodu;
  else if (FDEksportDir->GetText().Trim().IsEmpty()) tekst = TekstBrakKatalogu;
  if (!tekst) return true;
  Komunikat(tekst, "UWAGA", dlg::MB_ICONWARNING);
  return false;
}

bool TFrmMain::SprawdzKodSklepu() {
  if (kvn::KodSklepuBezpieczny(EdIdSklepu->GetText())) return true;
  Komunikat(TekstKoduSklepu, "UWAGA", dlg::MB_ICONWARNING);
  return false;
}

void TFrmMain::CBMiesiacClick(TObject*) { EdDzien->SetEnabled(CBMiesiac->GetChecked()); }
void TFrmMain::EdDzienExit(TObject*) { SprawdzDzien(); }
void TFrmMain::EdIdSklepuExit(TObject*) { SprawdzKodSklepu(); }

void TFrmMain::cb_DomyslnyPortFTPClick(TObject*) {
  bool domyslny = cb_DomyslnyPortFTP->GetChecked();
  if (domyslny) ed_portFTP->SetText(IntToStr(kvn::DomyslnyPort(RBsFTP->GetChecked())));
  ed_portFTP->SetEnabled(!domyslny);
  ud_portFTP->SetEnabled(!domyslny);
}

void TFrmMain::EdTimeoutFTPExit(TObject*) { EdTimeoutFTP->SetText(kvn::PoprawTimeout(EdTimeoutFTP->GetText())); }

void TFrmMain::StatBarButtonBarButtonClick(TObject*, TMStatusButton* Button, bool& Handled) {
  // A wrong day is answered by its warning: the key is used, the button is not carried out.
  if (EdDzien->Focused() && !SprawdzDzien()) {
    Handled = true;
    return;
  }
  // The export buttons act only while the export page is shown.
  if (PageControl->GetActivePageIndex() != 0) return;
  if (Button->IsTheSameName("Wyjscie")) {
    Handled = true;
    Close();
  } else if (Button->IsTheSameName("Konfig")) {
    Handled = true;
    ZapiszUstawienia();
  } else if (Button->IsTheSameName("GenerujPlik")) {
    Handled = true;
    Generuj();
    // The settings are saved after Generuj returns, whether it generated files or stopped at a
    // check.
    ZapiszUstawienia();
  } else if (Button->IsTheSameName("Wyslij")) {
    Handled = true;
    // Sends only when WybierzPaczke found a package.
    if (WybierzPaczke()) WyslijPaczke();
  }
}

void TFrmMain::MStatusButtonBarFTPButtonClick(TObject*, TMStatusButton* Button, bool& Handled) {
  // Only the Zapisz button acts, and only while the FTP page is shown.
  if (PageControl->GetActivePageIndex() != 1 || !Button->IsTheSameName("Zapisz")) return;
  Handled = true;
  ZapiszUstawienia();
}

// ---------------------------------------------------------------- choice of assortments and categories

void TFrmMain::OpiszWybor(TControl* kontrolka) {
  TDmORXListaElementow* lista = nullptr;
  const char* przedrostek = nullptr;
  if (kontrolka == EdAsortyment) {
    lista = FListaAsortymentow;
    przedrostek = "wybranych asortymentów: ";
  } else if (kontrolka == EdKategoria) {
    lista = FListaKategorii;
    przedrostek = "wybranych kategorii: ";
  }
  if (!lista) return;
  int ile = lista->GetIlosc();
  // An empty list reads as all, one element shows its description, and three show "wybranych
  // kategorii: 3" or the assortment form.
  AnsiString tekst = "<wszystkie>";
  if (ile > 1) {
    tekst = przedrostek + IntToStr(ile);
  } else if (ile == 1) {
    lista->SetPozycja(0);
    tekst = lista->GetOpis();
  }
  kontrolka->SetText(tekst);
}

void TFrmMain::Wybierz(TDmORXListaElementow* lista, TMacSetOfIntegers& zbior, TControl* opis, bool zawszeWczytaj,
                       std::unique_ptr<TDmORXListaElementow> tymczasowa) {
  try {
    // s is seeded with the current choice. When the list is empty, which means all, every id from
    // the database is put in, so the picker opens with everything marked.
    TMacSetOfIntegers s(100);
    if (lista->GetIlosc() == 0) {
      tymczasowa->WczytajZBazy();
      for (const auto& e : tymczasowa->Elementy()) s.Add(e.Id);
    } else {
      for (const auto& e : lista->Elementy()) s.Add(e.Id);
    }
    // Categories are loaded again before the picker opens, while assortments reuse what was loaded
    // for an empty list.
    if (zawszeWczytaj) tymczasowa->WczytajZBazy();
    // Only a confirmed choice changes the list and zbior. A cancel leaves them as they were.
    if (tymczasowa->ZaznaczWieleWWykazie(&s, false, nullptr, false)) {
      ZostawWybrane(lista, s);
      zbior.Clear();
      for (int id : s.Values()) zbior.Add(id);
    }
  } catch (...) {
    tymczasowa.reset();
    OpiszWybor(opis);
    throw;
  }
  tymczasowa.reset();
  OpiszWybor(opis);
}

void TFrmMain::SbAsortymentClick(TObject*) {
  if (!FListaAsortymentow) return;
  Wybierz(FListaAsortymentow, FAsortymenty, EdAsortyment, false,
          std::make_unique<TDmORXListaAsortymentow>(nullptr, FWykazy, false));
}

void TFrmMain::SbKategorieClick(TObject*) {
  if (!FListaKategorii) return;
  Wybierz(FListaKategorii, FKategorie, EdKategoria, true,
          std::make_unique<TDmORXListaKategorii>(nullptr, FWykazy, false));
}

// ---------------------------------------------------------------- export folder, autostart

void TFrmMain::SBKatalogEksportuClick(TObject*) {
  // The dialog has no owner, so it is freed here on both the normal and the error path.
  auto* okno = vcl::Create<TFrmDirBox>(nullptr);
  try {
    okno->EdtDir->SetText(FDEksportDir->GetText());
    // The folder is taken from DirListBox, where the dialog leaves the result.
    if (okno->ShowModal() == mrOk) FDEksportDir->SetText(okno->DirListBox->GetDirectory());
  } catch (...) {
    okno->Free();
    throw;
  }
  okno->Free();
}

void TFrmMain::CBAutoStartClick(TObject*) {
  if (CBAutoStart->GetChecked()) DodajAutoStart();
  else UsunAutoStart();
}

// The autostart line names this program and the current database and user, so the unattended run
// reconnects to the same ones.
void TFrmMain::DodajAutoStart() { kvn::DodajAutoStart(AnsiString(win::ProgramPath()), FBazaNazwa, FIdent); }
void TFrmMain::UsunAutoStart() { kvn::UsunAutoStart(); }
bool TFrmMain::CzyAutoStart() { return kvn::CzyAutoStart(); }

// ---------------------------------------------------------------- log, generation, packing

void TFrmMain::OtworzLog() {
  FPlikLogu = std::make_unique<TDziennikKVN>();
  FPlikLogu->Otworz(AnsiString(win::ProgramDir()));
  // If the log could not be opened, FPlikLogu stays empty, and ZapiszDoLogu falls back to standard
  // error or drops the line.
  if (!FPlikLogu->Otwarty()) FPlikLogu.reset();
}

void TFrmMain::ZapiszDoLogu(const AnsiString& komunikat) {
  if (FPlikLogu) {
    FPlikLogu->Zapisz(komunikat);
  } else {
    // No log: an unattended run tells standard error instead; otherwise the line is lost.
    if (FTrybAutomatyczny) std::fprintf(stderr, "%s\n", komunikat.c_str());
    TDziennikKVN zamkniety;  // the pause stays
    zamkniety.Zapisz(komunikat);
  }
}

void TFrmMain::Generuj() {
  if (EdDzien->Focused() && !SprawdzDzien()) return;
  if (!SprawdzKodSklepu() || !SprawdzParametryEksportu()) {
    // A failed check clears FPlikPaczki, so no earlier package name is left behind.
    FPlikPaczki = "";
    return;
  }
  GenerujPlikiEksportu();
}

bool TFrmMain::SpakujPliki() {
  TPakowanieKVN p;
  p.PlikDat = FPlikDat;
  p.PlikInf = FPlikInf;
  p.EksportTygodniowy = FEksportTygodniowy;
  p.NrTygodnia = FNrTygodnia;
  p.BezKomunikatow = FBezKomunikatow;
  // The packer works in the program's folder and writes its messages through this form's log.
  p.KatalogRoboczy = AnsiString(win::ProgramDir());
  p.LimitOdpytan = LimitOdpytanArchiwizatora;
  p.Log = [this](const AnsiString& s) { ZapiszDoLogu(s); };
  try {
    bool ok = p.Spakuj();
    // FPlikPaczki takes whatever package name the packer set, both on success and when it raised.
    FPlikPaczki = p.PlikPaczki;
    return ok;
  } catch (...) {
    FPlikPaczki = p.PlikPaczki;
    throw;
  }
}
