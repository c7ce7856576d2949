/*
 * Finds and starts the office spreadsheet program. A path stored under the machine-wide key is
 * used only when it names a regular executable file; otherwise each PATH directory is searched in
 * order for soffice. Reading the stored path turns registry exceptions into an empty answer, while
 * storing lets them propagate.
 */
#include "platform/office/ProgramOO.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <sys/stat.h>

#include "platform/win/ORXKonfigReg.h"
#include "platform/win/Process.h"

namespace office {
namespace {

const AnsiString kKluczOO = AnsiString(kGalazORXWin) + "\\OpenOffice";

// The file must exist, be a regular file and be executable by this process; an empty path fails
// before stat is called.
bool CzyProgram(const std::string& sciezka) {
  struct stat st {};
  return !sciezka.empty() && stat(sciezka.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         access(sciezka.c_str(), X_OK) == 0;
}

std::string SzukajNaPath(const std::string& nazwa) {
  const char* path = std::getenv("PATH");
  if (!path) return std::string();
  std::stringstream ss(path);
  std::string dir;
  while (std::getline(ss, dir, ':')) {
    // Empty PATH entries are skipped instead of being taken as the current directory.
    if (dir.empty()) continue;
    std::string p = dir + "/" + nazwa;
    if (CzyProgram(p)) return p;
  }
  return std::string();
}

}  // namespace

AnsiString OdczytajSciezkeOO() {
  try {
    std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
    reg->SetRootKey(HKEY_LOCAL_MACHINE);
    reg->SetAccess(KEY_READ | KEY_WOW64_32KEY);
    AnsiString sciezka;
    // Only a value of string type is read; a value of any other type leaves the path empty.
    if (reg->OpenKeyReadOnly(kKluczOO) && reg->ValueExists("Sciezka") && reg->GetDataType("Sciezka") == rdString)
      sciezka = reg->ReadString("Sciezka").Trim();
    reg->CloseKey();
    return sciezka;
  } catch (const Exception&) {
    return AnsiString();
  }
}

void ZapiszSciezkeOO(const AnsiString& sciezka) {
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(true));
  reg->SetRootKey(HKEY_LOCAL_MACHINE);
  reg->SetAccess(KEY_READ | KEY_WRITE | KEY_WOW64_32KEY);
  reg->OpenKey(kKluczOO, true);
  // The old value is deleted first, so a blank path leaves no value stored.
  if (reg->ValueExists("Sciezka")) reg->DeleteValue("Sciezka");
  AnsiString s = sciezka.Trim();
  if (!s.IsEmpty()) reg->WriteString("Sciezka", s);
  reg->CloseKey();
}

AnsiString ZnajdzProgramOO() {
  AnsiString zapisana = OdczytajSciezkeOO();
  // An empty or stale stored path fails this check, and the answer falls back to the PATH search.
  if (CzyProgram(zapisana.str())) return zapisana;
  return SzukajNaPath("soffice");
}

bool UruchomProgramOO(const AnsiString& program, const AnsiString& plik, const AnsiString& folder) {
  if (program.IsEmpty()) return false;
  // Arguments are passed separately, so spaces in the file name need no quoting.
  return win::StartDetached({program.str(), "--calc", plik.str()}, folder.str());
}

}  // namespace office
