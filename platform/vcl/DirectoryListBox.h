// The folder list: the current folder's ancestors and sub-folders; a double click opens one.
#pragma once

#include <vector>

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
