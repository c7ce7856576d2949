// TFrmDirBox: the export-folder dialog. The user picks a folder from the folder list or types
// one (a missing one is created on request), and can create a sub-folder or remove an empty
// folder. OK ends with mrOk and the folder in DirListBox.
#pragma once

#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/DriveComboBox.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"

class TFrmDirBox : public TForm {
public:
  explicit TFrmDirBox(TComponent* AOwner);

  TEdit* EdtDir;
  TDirectoryListBox* DirListBox;
  TLabel* Label1;
  TDriveComboBox* DriveComboBox;
  TButton* BtnOK;
  TButton* BtnCancel;
  TEdit* EdPodFolder;
  TButton* BtnPodFolder;
  TButton* BtnUsun;

  void FormShow(TObject* Sender);
  void DriveComboBoxChange(TObject* Sender);
  void DirListBoxChange(TObject* Sender);
  void EdPodFolderChange(TObject* Sender);
  void BtnOKClick(TObject* Sender);
  void BtnCancelClick(TObject* Sender);
  void BtnPodFolderClick(TObject* Sender);
  void BtnUsunClick(TObject* Sender);
};
