// TORXKonfigXls: the spreadsheet export settings of the current user, kept in the registry under
// the suite's branch, key "EksportXls": the file format, the action after saving, whether the
// export drives the spreadsheet program (automation) and the folder reports are saved in.
#pragma once

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

class TORXKonfigXls {
public:
  // Reads the settings; missing values keep the defaults below.
  void OdczytajKonfiguracjeEksportu();
  void ZapiszKonfiguracjeEksportu() const;

  // The full path of a report file named nazwa (no folder, no extension): in the scheduled
  // run's folder when one was handed over, else in the saving folder of the settings, else in
  // the user's documents folder; the extension follows the file format. Creates the folder.
  AnsiString UstawSciezkeZapisuRaport(const AnsiString& nazwa, TDmORXWDWykazy* wykazy) const;

  int FormatPliku = 1;     // 1 xlsx, else the older format (also written as xlsx)
  int AkcjaPoZapisie = 0;  // 1 save only; 0 and 2 save and open; others leave the workbook unsaved
  int MetodaEksportu = 0;  // 0 the file export, else the automation export
  AnsiString KatalogZapisu;
  AnsiString KatalogHarmonogramu;  // the export folder of a scheduled run, set by the export
};
