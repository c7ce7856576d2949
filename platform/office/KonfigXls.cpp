/*
 * Keeps the user's export settings in the registry and builds the paths that reports are saved
 * under. Reading opens the key read-only and changes only the fields whose values exist there;
 * saving creates the key when needed and writes all four values. The report path prefers the
 * scheduled run's folder, then the saved folder, then "Raporty" under the user data folder.
 */
#include "platform/office/KonfigXls.h"

#include <memory>

#include "platform/win/Folders.h"
#include "platform/win/ORXKonfigReg.h"

namespace {

const AnsiString kKlucz = AnsiString(kGalazORXWin) + "\\EksportXls";

// Adds a trailing slash unless the folder is empty or already ends in one: "C:/x" becomes "C:/x/",
// while an empty folder stays empty.
AnsiString Folder(AnsiString f) {
  if (!f.IsEmpty() && f.str().back() != '/') f += "/";
  return f;
}

}  // namespace

void TORXKonfigXls::OdczytajKonfiguracjeEksportu() {
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  reg->SetAccess(KEY_READ | KEY_WOW64_32KEY);
  // Without the key, every setting keeps its current value.
  if (!reg->OpenKeyReadOnly(kKlucz)) return;
  if (reg->ValueExists("FormatPliku")) FormatPliku = reg->ReadInteger("FormatPliku");
  if (reg->ValueExists("AkcjaPoZapisie")) AkcjaPoZapisie = reg->ReadInteger("AkcjaPoZapisie");
  if (reg->ValueExists("MetodaEksportu")) MetodaEksportu = reg->ReadInteger("MetodaEksportu");
  if (reg->ValueExists("Katalog")) KatalogZapisu = reg->ReadString("Katalog").Trim();
  reg->CloseKey();
}

void TORXKonfigXls::ZapiszKonfiguracjeEksportu() const {
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  reg->SetAccess(KEY_READ | KEY_WRITE | KEY_WOW64_32KEY);
  // When the key cannot be opened or created, nothing is written and no error is raised.
  if (!reg->OpenKey(kKlucz, true)) return;
  reg->WriteInteger("FormatPliku", FormatPliku);
  reg->WriteInteger("AkcjaPoZapisie", AkcjaPoZapisie);
  reg->WriteInteger("MetodaEksportu", MetodaEksportu);
  reg->WriteString("Katalog", KatalogZapisu);
  reg->CloseKey();
}

AnsiString TORXKonfigXls::UstawSciezkeZapisuRaport(const AnsiString& nazwa, TDmORXWDWykazy*) const {
  AnsiString katalog = !KatalogHarmonogramu.IsEmpty() ? KatalogHarmonogramu
                       : !KatalogZapisu.IsEmpty()     ? KatalogZapisu
                                                      : AnsiString(win::UserDataDir() + "/Raporty");
  win::MakeDirs(katalog.str());
  // For example, nazwa "R1" with FormatPliku 2 in folder "/d" gives "/d/R1.xls", and with
  // FormatPliku 1 it gives "/d/R1.xlsx".
  return Folder(katalog) + nazwa + (FormatPliku == 1 ? ".xlsx" : ".xls");
}
