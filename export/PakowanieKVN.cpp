#include "export/PakowanieKVN.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

void TPakowanieKVN::PrzepiszWyjscie(const AnsiString& plik, bool doLogu) {
  if (doLogu) {
    std::ifstream f(plik.str(), std::ios::binary);
    std::string linia;
    while (std::getline(f, linia)) {
      // The archiver rewrites its progress line with CR: the last state of the line counts.
      while (!linia.empty() && (linia.back() == '\r' || linia.back() == ' ')) linia.pop_back();
      const size_t cr = linia.rfind('\r');
      if (cr != std::string::npos) linia.erase(0, cr + 1);
      if (AnsiString(linia).Trim().IsEmpty()) continue;
      Zapisz("Archiwizator: " + AnsiString(linia).Trim());
    }
  }
  DeleteFile(plik);
}

bool TPakowanieKVN::Spakuj() {
  PlikPaczki = "";
  if (!FileExists(PlikDat)) return BrakujacyPlik(PlikDat);
  if (!FileExists(PlikInf)) return BrakujacyPlik(PlikInf);

  AnsiString paczka = NazwaPaczki(PlikDat, EksportTygodniowy, NrTygodnia);
  // The archiver writes a name private to this run ("7z a" would also add to an existing
  // archive); only a complete package is renamed into place.
  AnsiString robocza = paczka + "." + IntToStr(static_cast<int>(getpid())) + ".tmp";
  DeleteFile(robocza);

  std::vector<std::string> argv = {Archiwizator.str(), "a", "-tzip", robocza.str(), PlikDat.str(), PlikInf.str()};
  AnsiString komenda = AnsiString::Format("%s a -tzip \"%s\" \"%s\" \"%s\"", Archiwizator.c_str(), paczka.c_str(),
                                          PlikDat.c_str(), PlikInf.c_str());
  Zapisz("Rozpoczynam pakowanie w katalogu: " + KatalogRoboczy + " Komenda: " + komenda);

  const AnsiString wyjscie = robocza + ".out";
  DeleteFile(wyjscie);
  win::Process proces;
  proces.OutputFile = wyjscie.str();
  if (!proces.Start(argv, KatalogRoboczy.str())) {
    DeleteFile(wyjscie);
    return Niepowodzenie(BrakArchiwizatora + Archiwizator + PowodBleduSystemu(proces.StartError()), true);
  }

  win::PollResult wynik = win::WaitPolling(proces, 10, 100, LimitOdpytan);
  const bool blad = wynik.timedOut || wynik.exitCode != 0;
  PrzepiszWyjscie(wyjscie, blad);
  if (blad) {
    DeleteFile(robocza);
    return Niepowodzenie(wynik.timedOut ? PrzekroczonyCzas : BladArchiwizatora, false);
  }
  if (std::rename(robocza.c_str(), paczka.c_str()) != 0) {
    AnsiString tekst = BladZapisuPaczki + paczka + PowodBleduSystemu(errno);
    DeleteFile(robocza);
    return Niepowodzenie(tekst, true);
  }

  PlikPaczki = paczka;
  Zapisz("Spakowano paczkę: " + PlikPaczki);
  DeleteFile(PlikDat);
  DeleteFile(PlikInf);
  return true;
}
