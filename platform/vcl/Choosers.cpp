/*
 * Holds the installed chooser service. Without one, Choosers() answers with NoChoosers. Each
 * NoChoosers request logs a line through LogUnattended naming the request's title, caption, key
 * file or subject, then returns false, the cancelled answer.
 */
#include "platform/vcl/Choosers.h"

#include "platform/vcl/RunMode.h"

namespace vcl {
namespace {
class NoChoosers : public IChooserService {
public:
  bool ChooseFile(FileRequest& r) override {
    LogUnattended(AnsiString("Wybór pliku \"") + r.Title + "\" pominięty.");
    return false;
  }
  bool Login(LoginRequest& r) override {
    LogUnattended(AnsiString("Okno logowania \"") + r.Caption + "\" pominięte.");
    return false;
  }
  bool PassPhrase(PassPhraseRequest& r) override {
    LogUnattended(AnsiString("Pytanie o hasło klucza ") + r.KeyFile + " pominięte.");
    return false;
  }
  bool EditMail(MailRequest& r) override {
    LogUnattended(AnsiString("Okno wiadomości \"") + r.Subject + "\" pominięte.");
    return false;
  }
};
NoChoosers g_none;
// Null until SetChoosers installs a service; SetChoosers(nullptr) brings back the fallback.
IChooserService* g_service = nullptr;
}  // namespace

IChooserService& Choosers() { return g_service ? *g_service : g_none; }

IChooserService* SetChoosers(IChooserService* s) {
  IChooserService* old = g_service;
  g_service = s;
  return old;
}
}  // namespace vcl
