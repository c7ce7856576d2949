// The drive list: the file system's root and the mounted media.
#pragma once

#include <vector>

#include "platform/vcl/ComboBox.h"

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
