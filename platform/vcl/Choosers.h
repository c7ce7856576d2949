// The chooser service beside the message boxes: file, folder and login windows. Like the
// dialog service (platform/brk/DialogService.h) it has a Qt implementation for a user, a
// scripted one for tests and an unattended one that answers "cancelled".
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"

namespace vcl {

struct FileRequest {
  enum Kind { Open, Save, Folder };
  Kind kind = Open;
  AnsiString Title;
  AnsiString InitialDir;
  AnsiString FileName;    // in: proposed name; out: the chosen path
  AnsiString Filter;      // "Opis|*.ext;*.ext2|Opis 2|*.*"
  AnsiString DefaultExt;  // without the dot
};

struct LoginRequest {
  AnsiString Caption;
  std::vector<AnsiString> Connections;  // names to choose from
  AnsiString Connection;                // in: proposed; out: chosen
  AnsiString User;
  AnsiString Password;                  // out only; never logged
};

struct PassPhraseRequest {
  AnsiString Caption;
  AnsiString KeyFile;     // the key the pass phrase opens
  AnsiString PassPhrase;  // out only; never logged
};

// A message about to be mailed, shown for the user to address and edit before it goes.
struct MailRequest {
  AnsiString Caption;
  AnsiString To;       // in: proposed; out: the addresses, separated by ";" or ","
  AnsiString Subject;  // in and out
  AnsiString Body;     // in and out
  std::vector<AnsiString> Attachments;  // shown, not changed
};

class IChooserService {
public:
  virtual ~IChooserService() = default;
  // True with r.FileName set when the user chose; false when cancelled.
  virtual bool ChooseFile(FileRequest& r) = 0;
  // True with the connection, user and password filled in; false when cancelled.
  virtual bool Login(LoginRequest& r) = 0;
  // True with the pass phrase of a private key filled in; false when cancelled.
  virtual bool PassPhrase(PassPhraseRequest& r) = 0;
  // True when the user sends the message (with r's fields as edited); false when cancelled.
  virtual bool EditMail(MailRequest& r) = 0;
};

// The service in force (never null: without one installed every chooser answers cancelled).
IChooserService& Choosers();
// Installs a service; returns the previous one. The caller keeps ownership.
IChooserService* SetChoosers(IChooserService* s);

}  // namespace vcl
