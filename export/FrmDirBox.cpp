/*
 * Builds the folder dialog in code and keeps its controls in step. The drive box sets the folder
 * list, and the folder list writes its folder into EdtDir. OK, the sub-folder button and the
 * remove button act on the typed or listed folder. Paths are joined with "/" after any trailing
 * "/" is dropped. A caller sets EdtDir before ShowModal and reads DirListBox's folder after mrOk.
 */
#include "export/FrmDirBox.h"

#include "export/NowaKontrolka.h"
#include "platform/brk/DialogService.h"
#include "platform/rtl/Files.h"
#include "platform/vcl/Messages.h"

using kvn::Nowa;

TFrmDirBox::TFrmDirBox(TComponent* AOwner) : TForm(AOwner) {
  SetName("FrmDirBox");
  SetCaption("Wskaż folder źródłowy");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  Font()->SetName("Arial");
  Font()->SetHeight(-13);
  SetClientWidth(311);
  SetClientHeight(322);

  EdtDir = Nowa<TEdit>(this, this, "EdtDir", 8, 8, 295, 23);
  DirListBox = Nowa<TDirectoryListBox>(this, this, "DirListBox", 8, 36, 295, 168);
  Label1 = new TLabel(this);
  Label1->SetName("Label1");
  Label1->SetParent(this);
  Label1->SetCaption("Dysk:");
  Label1->SetLeft(8);
  Label1->SetTop(214);
  DriveComboBox = Nowa<TDriveComboBox>(this, this, "DriveComboBox", 48, 210, 255, 23);
  EdPodFolder = Nowa<TEdit>(this, this, "EdPodFolder", 8, 244, 160, 23);
  BtnPodFolder = Nowa<TButton>(this, this, "BtnPodFolder", 174, 242, 129, 27);
  BtnPodFolder->SetCaption("Utwórz podfolder");
  BtnPodFolder->SetEnabled(false);
  BtnUsun = Nowa<TButton>(this, this, "BtnUsun", 8, 287, 140, 27);
  BtnUsun->SetCaption("Usuń (pusty) folder");
  BtnOK = Nowa<TButton>(this, this, "BtnOK", 156, 287, 70, 27);
  BtnOK->SetCaption("OK");
  BtnOK->SetDefault(true);
  BtnCancel = Nowa<TButton>(this, this, "BtnCancel", 233, 287, 70, 27);
  BtnCancel->SetCaption("Anuluj");
  BtnCancel->SetCancel(true);

  OnShow = [this](TObject* s) { FormShow(s); };
  DriveComboBox->OnChange = [this](TObject* s) { DriveComboBoxChange(s); };
  DirListBox->OnChange = [this](TObject* s) { DirListBoxChange(s); };
  EdPodFolder->OnChange = [this](TObject* s) { EdPodFolderChange(s); };
  BtnOK->OnClick = [this](TObject* s) { BtnOKClick(s); };
  BtnCancel->OnClick = [this](TObject* s) { BtnCancelClick(s); };
  BtnPodFolder->OnClick = [this](TObject* s) { BtnPodFolderClick(s); };
  BtnUsun->OnClick = [this](TObject* s) { BtnUsunClick(s); };
}

void TFrmDirBox::FormShow(TObject*) {
  // If the folder preset in EdtDir exists, the list shows it. Otherwise EdtDir takes the list's
  // current folder, so both show the same folder.
  if (DirectoryExists(EdtDir->GetText())) DirListBox->SetDirectory(EdtDir->GetText());
  else EdtDir->SetText(DirListBox->GetDirectory());
  DriveComboBox->UstawDlaKatalogu(DirListBox->GetDirectory());
}

void TFrmDirBox::DriveComboBoxChange(TObject*) { DirListBox->SetDirectory(DriveComboBox->GetDrive()); }

void TFrmDirBox::DirListBoxChange(TObject*) { EdtDir->SetText(DirListBox->GetDirectory()); }

void TFrmDirBox::EdPodFolderChange(TObject*) { BtnPodFolder->SetEnabled(!EdPodFolder->GetText().IsEmpty()); }

void TFrmDirBox::BtnOKClick(TObject*) {
  AnsiString katalog = EdtDir->GetText();
  // An existing folder ends the dialog at once. It is set into DirListBox because the caller reads
  // the result from there, not from EdtDir.
  if (DirectoryExists(katalog)) {
    DirListBox->SetDirectory(katalog);
    SetModalResult(mrOk);
    return;
  }
  if (dlg::Dialogs().MsgBox("Podany katalog jeszcze nie istnieje. Czy chcesz, aby został założony?", "Uwaga",
                      dlg::MB_YESNO | dlg::MB_ICONQUESTION) != dlg::IDYES)
    return;
  // ForceDirectories builds the whole missing chain. On failure the dialog stays open with the
  // typed text.
  if (ForceDirectories(katalog)) {
    DirListBox->SetDirectory(katalog);
    SetModalResult(mrOk);
  } else {
    ShowMessage("Nie można założyć katalogu o takiej nazwie");
  }
}

void TFrmDirBox::BtnCancelClick(TObject*) { SetModalResult(mrCancel); }

void TFrmDirBox::BtnPodFolderClick(TObject*) {
  if (EdPodFolder->GetText().IsEmpty()) return;
  AnsiString baza = EdtDir->GetText();
  // With EdtDir "/data/" and sub-folder "x", the path is "/data/x", not "/data//x".
  if (!baza.IsEmpty() && baza.str().back() == '/') baza.str().pop_back();
  AnsiString sciezka = AnsiString::Format("%s/%s", baza.c_str(), EdPodFolder->GetText().c_str());
  if (DirectoryExists(sciezka)) {
    dlg::Dialogs().MsgBox("Wskazany folder już istnieje", "Informacja", dlg::MB_OK);
    return;
  }
  if (!ForceDirectories(sciezka)) {
    dlg::Dialogs().MsgBox(AnsiString::Format("Błąd tworzenia folderu %s", sciezka.c_str()), "Informacja", dlg::MB_OK);
    return;
  }
  // The new folder becomes current in both EdtDir and the list. Clearing the name box disables its
  // button through EdPodFolderChange.
  EdtDir->SetText(sciezka);
  DirListBox->SetDirectory(sciezka);
  EdPodFolder->SetText("");
  DirListBox->Update();
}

void TFrmDirBox::BtnUsunClick(TObject*) {
  AnsiString biezacy = DirListBox->GetDirectory();
  std::string sciezka = biezacy.str();
  // Splits the current folder into parent and name: "/data/x/" gives parent "/data" and name "x",
  // while "/x" gives an empty parent, which is shown as "/".
  if (!sciezka.empty() && sciezka.back() == '/') sciezka.pop_back();
  std::string::size_type p = sciezka.rfind('/');
  // A path with no "/" has no parent to move to, so nothing is removed.
  if (sciezka.empty() || p == std::string::npos) return;
  std::string rodzic = sciezka.substr(0, p);
  std::string nazwa = sciezka.substr(p + 1);
  // The list moves to the parent before removal, so the folder being removed is no longer the
  // list's current one.
  DirListBox->SetDirectory(rodzic.empty() ? AnsiString("/") : AnsiString(rodzic));
  if (!RemoveDir(AnsiString((rodzic.empty() ? std::string() : rodzic) + "/" + nazwa))) {
    dlg::Dialogs().MsgBox(AnsiString::Format("Nie można usunąć podfolderu %s", nazwa.c_str()), "Informacja",
                          dlg::MB_OK);
    // When RemoveDir fails, for example on a non-empty folder, the list goes back to the folder it
    // showed.
    DirListBox->SetDirectory(biezacy);
    return;
  }
  EdtDir->SetText(DirListBox->GetDirectory());
  DirListBox->Update();
}
