// Packing the two export files into one zip package with the external archiver "7z":
// started from an argument vector in the program's folder (never through a shell), with
// absolute paths after "--", polled
// every 100 ms, terminated after a poll limit. The package is made under a name private to
// the run and renamed into place when complete. The two files are deleted after a success.
#pragma once

#include <functional>

#include "platform/rtl/AnsiString.h"

class TPakowanieKVN {
public:
  using TLog = std::function<void(const AnsiString&)>;

  // Inputs.
  AnsiString PlikDat;              // full path of the data file (".dat")
  AnsiString PlikInf;              // full path of the information file (".inf")
  bool EksportTygodniowy = false;  // automatic weekly run: the week number goes into the name
  int NrTygodnia = 0;
  bool BezKomunikatow = false;     // silent mode: failures are logged, not shown or raised
  AnsiString KatalogRoboczy;       // the archiver's working folder (the program's folder)
  AnsiString Archiwizator = "7z";  // found on PATH
  int LimitOdpytan = 1500;         // polls of 100 ms before the archiver is terminated
  // The log's lines; the archiver's own output (kept in a file private to the run) reaches it
  // only when the archiver fails, one log line for each of its lines.
  TLog Log;

  // Output: the package's path after a success; empty after any failure, so that no old or
  // partial package is taken for this one.
  AnsiString PlikPaczki;
  // The system error the archiver reported in its last failed run (errno), 0 when none.
  int BladSystemuArchiwizatora = 0;

  // Packs; true when the archiver ended with 0 (the export files are then deleted).
  // Interactively (not BezKomunikatow) an archiver failure raises Exception with its text.
  bool Spakuj();

  // The package name: the data file with ".zip", or "_<week>.zip" in a weekly run.
  static AnsiString NazwaPaczki(const AnsiString& plikDat, bool tygodniowy, int nrTygodnia);

  static constexpr const char* BrakPliku = "Błąd pakowania pliku: Nie znaleziono pliku eksportu - ";
  static constexpr const char* PrzekroczonyCzas = "Nie udało się spakować pliku eksportu!";
  static constexpr const char* BladArchiwizatora = "Wystąpił błąd podczas pakowania plików";
  static constexpr const char* BrakArchiwizatora = "Nie udało się uruchomić programu archiwizującego: ";
  static constexpr const char* BladZapisuPaczki = "Nie udało się zapisać paczki: ";

private:
  void Zapisz(const AnsiString& tekst) { if (Log) Log(tekst); }
  bool BrakujacyPlik(const AnsiString& plik);
  bool Niepowodzenie(const AnsiString& tekst, bool zapiszWLogu);
  // The archiver's output file into the log (when asked), then removed.
  void PrzepiszWyjscie(const AnsiString& plik, bool doLogu);
};
