// Reading a remote folder with filters and downloading through a temporary file over SFTP.
#include "platform/vcl/Strings.h"
#include "transfer/DmSFtp.h"
#include "transfer/PlikZSerwera.h"

namespace {

// The extension with its dot (".zip"), or "" when the name has none.
AnsiString Rozszerzenie(const AnsiString& nazwa) {
  // The last dot wins, so "pk.tar.gz" gives ".gz".
  const std::string& n = nazwa.str();
  std::size_t kropka = n.rfind('.');
  return kropka == std::string::npos ? AnsiString() : AnsiString(n.substr(kropka));
}

}  // namespace

// Called for each entry while ReadDirectory runs; the dot entries are skipped. Below protocol
// version 4 every entry is kept, otherwise only regular files.
void TDmSFtp::ObsluzWpisKatalogu(const AnsiString& nazwa, bool zwyklyPlik) {
  if (nazwa == "." || nazwa == "..") return;
  if (ListaPlikow && (sftp_->VersionInUse() < 4 || zwyklyPlik)) ListaPlikow->Add(nazwa);
}

bool TDmSFtp::PobierzListePlikow(TStrings* wynik, AnsiString folder, const AnsiString& rozszerzenie,
                                 const AnsiString& poczatek, const AnsiString& koniec,
                                 const std::function<bool(TObject*, const AnsiString&)>& filtr) {
  if (!folder.str().ends_with("/")) folder += "/";
  ListaPlikow = std::make_unique<TStrings>();
  // The guard clears ListaPlikow and the callback whenever the method leaves, including through an
  // exception from ReadDirectory.
  struct Sprzatanie {
    TDmSFtp* dm;
    ~Sprzatanie() {
      dm->ListaPlikow.reset();
      dm->SFtp().OnDirEntry = nullptr;
    }
  } sprzatanie{this};
  sftp_->OnDirEntry = [this](const AnsiString& n, bool plik) { ObsluzWpisKatalogu(n, plik); };
  sftp_->ReadDirectory(folder);
  // A null wynik only reads the folder.
  if (!wynik) return true;
  const AnsiString pocz = poczatek.UpperCase(), kon = koniec.UpperCase();
  for (int i = 0; i < ListaPlikow->Count(); ++i) {
    const AnsiString nazwa = ListaPlikow->Strings(i);
    if (nazwa.IsEmpty()) continue;
    if (!CzyBezpiecznaNazwaZSerwera(nazwa)) {
      // Blad keeps only the last rejected name.
      Blad = "Odrzucona nazwa pliku z serwera: " + nazwa;
      continue;
    }
    const AnsiString duza = nazwa.UpperCase();
    if (!rozszerzenie.IsEmpty()) {
      AnsiString wzor = rozszerzenie.UpperCase();
      const AnsiString jej = Rozszerzenie(duza);
      // A pattern given as "zip" is matched as ".zip"; names without an extension never match a
      // non-empty pattern.
      if (jej.str().starts_with(".") && !wzor.str().starts_with(".")) wzor = "." + wzor;
      if (jej != wzor) continue;
    }
    if (!pocz.IsEmpty() && !duza.str().starts_with(pocz.str())) continue;
    if (!kon.IsEmpty()) {
      // The ending must sit at the very end: for "PK_01.ZIP" and "_01.ZIP", the last occurrence at
      // 2 plus the length 7 equals the name's length 9.
      std::size_t ostatnie = duza.str().rfind(kon.str());
      if (ostatnie == std::string::npos || ostatnie + kon.str().size() != duza.str().size()) continue;
    }
    if (filtr && filtr(this, nazwa)) continue;
    wynik->Add(nazwa);
  }
  return true;
}

// The temporary name replaces the extension: "/in/pk.zip" with "tmp" gives "/in/pk.tmp", and a dot
// that appears only in a folder is ignored. When the path already carries that extension, it is
// appended instead: "/in/pk.tmp" gives "/in/pk.tmp.tmp".
bool TDmSFtp::PobierzPlik(const AnsiString& zdalny, const AnsiString& lokalny, const AnsiString& rozszerzenieTymczasowe) {
  AnsiString rozsz = rozszerzenieTymczasowe.IsEmpty() ? AnsiString(".tmp") : rozszerzenieTymczasowe;
  if (!rozsz.str().starts_with(".")) rozsz = "." + rozsz;
  const std::string& l = lokalny.str();
  std::size_t kropka = l.rfind('.'), ukosnik = l.rfind('/');
  std::string rdzen = kropka != std::string::npos && (ukosnik == std::string::npos || kropka > ukosnik) ? l.substr(0, kropka) : l;
  AnsiString tymczasowy = rdzen + rozsz.str();
  if (tymczasowy == lokalny) tymczasowy = lokalny + rozsz;
  PobierzPrzezPlikTymczasowy(lokalny, tymczasowy, false, [&] { sftp_->Download(zdalny, tymczasowy, true); });
  return true;
}
