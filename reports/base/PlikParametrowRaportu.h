// The report parameter file: a report configuration saved as plain text, one item a line
// ("RapName:" + report name, then "ParamName:" + name and "ParamValue:" + value for every
// parameter in order; CR LF line ends), and read back only into a window of the same report.
#pragma once

#include "platform/rtl/AnsiString.h"

class TMConfig;
class TStringList;

namespace plikparam {

// The language texts of the file: the three prefixes and the dialogs' filter.
AnsiString PrzedrostekRaportu();   // "RapName:"
AnsiString PrzedrostekNazwy();     // "ParamName:"
AnsiString PrzedrostekWartosci();  // "ParamValue:"
AnsiString FiltrPlikow();          // "Plik txt (*.txt)|*.TXT|Dowolny plik (*.*)|*.*"

// The lines of the file for a configuration.
void BudujLinie(TMConfig* konfiguracja, const AnsiString& nazwaRaportu, TStringList& linie);
// Writes the file when the configuration holds a parameter; false when it holds none (no file).
// A file that cannot be written raises EFCreateError.
bool Zapisz(const AnsiString& plik, TMConfig* konfiguracja, const AnsiString& nazwaRaportu);
// Reads the lines into the configuration when their first line holds the report prefix and
// the report name; false (configuration unchanged) otherwise. No line at all raises EListError.
bool Wczytaj(const TStringList& linie, TMConfig* konfiguracja, const AnsiString& nazwaRaportu);
// Reads a report name out of the first line: the text after the report prefix.
AnsiString NazwaRaportuZPliku(const TStringList& linie);

}  // namespace plikparam
