/*
 * Builds the command line for an unattended run, and writes, removes or tests the Run value. Each
 * public call creates its own registry object, rooted at the current user with a write or read
 * access mask, and drops it on return. No state is kept between calls.
 */
#include "export/AutoStartKVN.h"

#include <memory>

#include "platform/win/CommandLine.h"
#include "platform/win/Registry.h"

namespace kvn {

namespace {
constexpr unsigned DostepZapisu = 0x2021F;
constexpr unsigned DostepOdczytu = 0x20219;

std::unique_ptr<TRegistry> Rejestr(unsigned dostep) {
  auto reg = std::make_unique<TRegistry>();
  reg->SetRootKey(HKEY_CURRENT_USER);
  reg->SetAccess(dostep);
  return reg;
}
}  // namespace

AnsiString KomendaAutoStartu(const AnsiString& program, const AnsiString& baza, const AnsiString& ident) {
  AnsiString sciezka = win::JoinCommandLine({program.str()});
  // The program path is put in quotes only when JoinCommandLine left it unquoted. A path it
  // already quoted starts with a quote and is kept as it is.
  if (sciezka.IsEmpty() || sciezka.str().front() != '"') sciezka = "\"" + sciezka + "\"";
  return sciezka + " " + AnsiString(win::JoinCommandLine({"BAZA=" + baza.str(), "IDENT=" + ident.str()}));
}

void DodajAutoStart(const AnsiString& program, const AnsiString& baza, const AnsiString& ident) {
  auto reg = Rejestr(DostepZapisu);
  reg->OpenKey(KluczRun, true);
  // The old value is deleted first, so WriteString always sets a fresh value.
  if (reg->ValueExists(WartoscRun)) reg->DeleteValue(WartoscRun);
  reg->WriteString(WartoscRun, KomendaAutoStartu(program, baza, ident));
}

void UsunAutoStart() {
  auto reg = Rejestr(DostepZapisu);
  reg->OpenKey(KluczRun, true);
  if (reg->ValueExists(WartoscRun)) reg->DeleteValue(WartoscRun);
}

bool CzyAutoStart() {
  auto reg = Rejestr(DostepOdczytu);
  if (!reg->OpenKeyReadOnly(KluczRun)) return false;
  bool jest = reg->ValueExists(WartoscRun);
  reg->CloseKey();
  return jest;
}

}  // namespace kvn
