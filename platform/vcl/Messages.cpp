#include "platform/vcl/Messages.h"

#include "platform/brk/DialogService.h"
#include "platform/vcl/Application.h"

// An OK-only box through the dialog service, titled with the application's title.
void ShowMessage(const AnsiString& text) { dlg::Dialogs().MsgBox(text, Application->GetTitle(), dlg::MB_OK); }
