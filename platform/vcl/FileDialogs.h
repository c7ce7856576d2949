// TOpenDialog and TSaveDialog components and the folder chooser, all answered by the chooser
// service in force (a real window for a user, a script in tests, "cancelled" unattended).
#pragma once

#include "platform/vcl/Choosers.h"
#include "platform/vcl/Component.h"

class TOpenDialog : public TComponent {
public:
  explicit TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}
  AnsiString FileName;
  AnsiString InitialDir;
  AnsiString Filter;  // "Opis|*.ext|Opis 2|*.*"
  AnsiString DefaultExt;
  AnsiString Title;
  // True with FileName set when the user chose a file.
  bool Execute();

protected:
  virtual vcl::FileRequest::Kind Kind() const { return vcl::FileRequest::Open; }
};

class TSaveDialog : public TOpenDialog {
public:
  using TOpenDialog::TOpenDialog;

protected:
  vcl::FileRequest::Kind Kind() const override { return vcl::FileRequest::Save; }
};

namespace vcl {
// The folder chooser: true with dir set to the chosen folder.
bool SelectDirectory(const AnsiString& caption, const AnsiString& root, AnsiString& dir);
// "Opis|*.a;*.b|..." as Qt's "Opis (*.a *.b);;..."; patterns the text shows itself in
// parentheses are replaced by the real ones, so each shows once.
AnsiString QtFilter(const AnsiString& filter);
}  // namespace vcl
