// Controls of the folder dialog and the multi-choice list that the GUI layer lacks: the
// folder list (the current folder's ancestors and sub-folders; a double click opens one),
// the drive list (the file system's root and the mounted media) and a list of check boxes.
#pragma once

#include <vector>

#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Control.h"

class QListWidget;

class TDirectoryListBox : public TWinControl {
public:
  explicit TDirectoryListBox(TComponent* AOwner);
  // The current folder, without a trailing "/" (the root is "/").
  const AnsiString& GetDirectory() const { return katalog_; }
  // Moves to the folder and lists it again (fires OnChange when it changed).
  void SetDirectory(const AnsiString& katalog);
  // Lists the current folder again.
  void Update();
  // The folders shown, top to bottom (full paths).
  const std::vector<AnsiString>& Pozycje() const { return pozycje_; }
  // Opens the folder shown at a row, as a double click does.
  void OtworzPozycje(int wiersz);
  TNotifyEvent OnChange;

private:
  QListWidget* Lista() const;
  AnsiString katalog_;
  std::vector<AnsiString> pozycje_;
};

class TDriveComboBox : public TComboBox {
public:
  explicit TDriveComboBox(TComponent* AOwner);
  // The chosen drive's root folder.
  AnsiString GetDrive() const;
  // Chooses the drive that holds the folder (the longest root that starts it).
  void UstawDlaKatalogu(const AnsiString& katalog);
  const std::vector<AnsiString>& Dyski() const { return dyski_; }

private:
  std::vector<AnsiString> dyski_;
};

class TCheckListBox : public TWinControl {
public:
  explicit TCheckListBox(TComponent* AOwner);
  void Clear();
  int Add(const AnsiString& tekst, bool zaznaczony);
  int Count() const;
  bool GetChecked(int i) const;
  void SetChecked(int i, bool v);

private:
  QListWidget* Lista() const;
};

namespace kvn {
// Normalises a folder path: "/" separators, no trailing "/" except for the root.
AnsiString BezKoncowegoUkosnika(const AnsiString& katalog);
}  // namespace kvn
