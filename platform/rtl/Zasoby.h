// Where a program finds its data files (print projects and print definition files): one rule
// for every program of the suite, wherever it is installed or built.
#pragma once

#include "platform/rtl/AnsiString.h"

// The first folder holding the subfolder `podkatalog` (e.g. "Raporty"), ending with "/":
// the program's folder `katalogProgramu`, then the installed data folder (share/kestrovan
// beside the program's bin folder, then the one of the installation prefix the build was
// configured with), then the source tree's resources/. When none holds it: katalogProgramu,
// so that a missing file is reported where the program first looked.
AnsiString KatalogZasobow(const AnsiString& katalogProgramu, const AnsiString& podkatalog);

// The data file `sciezka` (relative, e.g. "Dokumenty/Faktura.m5p") in the folder `katalog` when
// it is there, else the same file in the folders after it in the rule above (share/kestrovan
// beside katalog's bin folder, the installation's, the source tree's): a program's own
// Dokumenty/ may hold only the files it changes. With KV_BIN_DIR set (one folder for all), or
// when no folder has the file: katalog + sciezka.
AnsiString PlikZasobu(const AnsiString& katalog, const AnsiString& sciezka);
