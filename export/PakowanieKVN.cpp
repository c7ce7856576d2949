#include "export/PakowanieKVN.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/brk/DialogService.h"
#include "platform/brk/TxTools.h"
#include "platform/rtl/BladSystemu.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "platform/win/Process.h"

AnsiString TPakowanieKVN::NazwaPaczki(const AnsiString& plikDat, bool tygodniowy, int nrTygodnia) {
  return ChangeFileExt(plikDat, tygodniowy ? "_" + IntToStr(nrTygodnia) + ".zip" : AnsiString(".zip"));
}

bool TPakowanieKVN::BrakujacyPlik(const AnsiString& plik) {
  AnsiString tekst = BrakPliku + plik;
  if (!BezKomunikatow) TxTools::MsgBox(tekst, "Błąd", dlg::MB_OK);
  Zapisz(tekst);
  return false;
}

bool TPakowanieKVN::Niepowodzenie(const AnsiString& tekst, bool zapiszWLogu) {
  if (BezKomunikatow) {
    Zapisz(tekst);
    return false;
  }
  if (zapiszWLogu) Zapisz(tekst);
  throw Exception(tekst);
}

namespace {

// The path made absolute against this process's folder: the archiver runs in another one.
AnsiString Bezwzgledna(const AnsiString& sciezka) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(sciezka.str(), ec);
  return ec ? sciezka : AnsiString(p.string());
}

// A new empty file of this run for the archiver's output, in the system's temporary folder:
// not on the export disk, which may be the full one. Empty when none can be made.
AnsiString PlikWyjscia() {
  std::error_code ec;
  std::string wzor = (std::filesystem::temp_directory_path(ec) / "kvn-7z-XXXXXX").string();
  if (ec) wzor = "/tmp/kvn-7z-XXXXXX";
  int fd = mkstemp(wzor.data());
  if (fd < 0) return AnsiString();
  close(fd);
  return AnsiString(wzor);
}

// The system error the archiver names in its output ("errno=28 : ..."), 0 when none.
int BladZWyjscia(const std::string& linia) {
  const size_t p = linia.find("errno=");
  return p == std::string::npos ? 0 : std::atoi(linia.c_str() + p + 6);
}

}  // namespace

void TPakowanieKVN::PrzepiszWyjscie(const AnsiString& plik, bool doLogu) {
  BladSystemuArchiwizatora = 0;
  if (doLogu) {
    std::ifstream f(plik.str(), std::ios::binary);
    std::string linia;
    while (std::getline(f, linia)) {
      // The archiver rewrites its progress line with CR: the last state of the line counts.
      while (!linia.empty() && (linia.back() == '\r' || linia.back() == ' ')) linia.pop_back();
      const size_t cr = linia.rfind('\r');
      if (cr != std::string::npos) linia.erase(0, cr + 1);
      if (AnsiString(linia).Trim().IsEmpty()) continue;
      if (int kod = BladZWyjscia(linia)) BladSystemuArchiwizatora = kod;
      Zapisz("Archiwizator: " + AnsiString(linia).Trim());
    }
  }
  DeleteFile(plik);
}

bool TPakowanieKVN::Spakuj() {
  PlikPaczki = "";
  if (!FileExists(PlikDat)) return BrakujacyPlik(PlikDat);
  if (!FileExists(PlikInf)) return BrakujacyPlik(PlikInf);

  // Absolute paths, and "--" before them: a relative folder means the same as here, and a
  // name starting with "-" is never taken for a switch.
  const AnsiString dat = Bezwzgledna(PlikDat), inf = Bezwzgledna(PlikInf);
  AnsiString paczka = NazwaPaczki(dat, EksportTygodniowy, NrTygodnia);
  // The archiver writes a name private to this run ("7z a" would also add to an existing
  // archive); only a complete package is renamed into place.
  AnsiString robocza = paczka + "." + IntToStr(static_cast<int>(getpid())) + ".tmp";
  DeleteFile(robocza);

  std::vector<std::string> argv = {Archiwizator.str(), "a", "-tzip", "--", robocza.str(), dat.str(), inf.str()};
  AnsiString komenda = AnsiString::Format("%s a -tzip -- \"%s\" \"%s\" \"%s\"", Archiwizator.c_str(), paczka.c_str(),
                                          dat.c_str(), inf.c_str());
  Zapisz("Rozpoczynam pakowanie w katalogu: " + KatalogRoboczy + " Komenda: " + komenda);

  const AnsiString wyjscie = PlikWyjscia();
  win::Process proces;
  proces.OutputFile = wyjscie.str();
  if (!proces.Start(argv, KatalogRoboczy.str())) {
    if (!wyjscie.IsEmpty()) DeleteFile(wyjscie);
    return Niepowodzenie(BrakArchiwizatora + Archiwizator + PowodBleduSystemu(proces.StartError()), true);
  }

  win::PollResult wynik = win::WaitPolling(proces, 10, 100, LimitOdpytan);
  const bool blad = wynik.timedOut || wynik.exitCode != 0;
  if (!wyjscie.IsEmpty()) PrzepiszWyjscie(wyjscie, blad);
  if (blad) {
    DeleteFile(robocza);
    AnsiString tekst = wynik.timedOut ? AnsiString(PrzekroczonyCzas) : AnsiString(BladArchiwizatora);
    if (!wynik.timedOut && BladSystemuArchiwizatora) tekst += PowodBleduSystemu(BladSystemuArchiwizatora);
    return Niepowodzenie(tekst, false);
  }
  if (std::rename(robocza.c_str(), paczka.c_str()) != 0) {
    AnsiString tekst = BladZapisuPaczki + paczka + PowodBleduSystemu(errno);
    DeleteFile(robocza);
    return Niepowodzenie(tekst, true);
  }

  PlikPaczki = paczka;
  Zapisz("Spakowano paczkę: " + PlikPaczki);
  DeleteFile(dat);
  DeleteFile(inf);
  return true;
}
