/*
 * Builds the drive list once, at construction. "/" comes first, then each mount point in
 * /proc/mounts under /media/, /mnt/ or /run/media/, each added only once. The combo's items follow
 * the same order, so an item index is an index into dyski_.
 */
#include "platform/vcl/DriveComboBox.h"

#include <algorithm>
#include <fstream>
#include <sstream>

TDriveComboBox::TDriveComboBox(TComponent* AOwner) : TComboBox(AOwner) {
  SetStyle(csDropDownList);
  dyski_.push_back("/");
  std::ifstream mounts("/proc/mounts");
  std::string linia;
  while (std::getline(mounts, linia)) {
    std::istringstream pola(linia);
    std::string urzadzenie, punkt;
    pola >> urzadzenie >> punkt;
    for (const char* prefiks : {"/media/", "/mnt/", "/run/media/"})
      if (punkt.rfind(prefiks, 0) == 0 && std::find(dyski_.begin(), dyski_.end(), AnsiString(punkt)) == dyski_.end())
        dyski_.push_back(AnsiString(punkt));
  }
  for (const AnsiString& d : dyski_) Items()->Add(d);
  SetItemIndex(0);
}

AnsiString TDriveComboBox::GetDrive() const {
  int i = GetItemIndex();
  // With no item chosen, the root stands in.
  return i >= 0 && i < static_cast<int>(dyski_.size()) ? dyski_[static_cast<size_t>(i)] : AnsiString("/");
}

void TDriveComboBox::UstawDlaKatalogu(const AnsiString& katalog) {
  int najlepszy = 0;
  size_t dlugosc = 0;
  for (size_t i = 0; i < dyski_.size(); ++i) {
    const std::string& d = dyski_[i].str();
    // The root matches every folder. Any other root must equal the folder or be followed by "/" at
    // its start, so "/media/usb" does not match "/media/usb2". Among the matches the longest wins:
    // "/media/usb/x" picks "/media/usb" over "/".
    bool pasuje = d == "/" || katalog.str() == d || katalog.str().rfind(d + "/", 0) == 0;
    if (pasuje && d.size() >= dlugosc) {
      najlepszy = static_cast<int>(i);
      dlugosc = d.size();
    }
  }
  SetItemIndex(najlepszy);
}
