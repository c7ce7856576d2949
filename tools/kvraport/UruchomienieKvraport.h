// What kvraport does once it knows the report: connect, load the shared goods buffer when the
// run reads it, then run the report's scheduled entry (no window) or its windows.
#pragma once

#include <memory>

#include "platform/rtl/AnsiString.h"
#include "reports/base/OrxRapBase.h"
#include "tools/kvraport/KatalogKvraport.h"

class TORXBazaDanych;
class TDmORXWDWykazy;
class TMConfig;

// One connection of kvraport with its lists module.
class TSesjaKvraport {
public:
  // Connects as the user without a login window and reads the configuration. Raises with the
  // cause when the connection fails. The shared goods buffer is loaded by the entries below
  // when the run reads it (the windows, and every report but the goods turnover).
  TSesjaKvraport(const AnsiString& polaczenie, const AnsiString& uzytkownik);
  ~TSesjaKvraport();
  TDmORXWDWykazy* Wykazy() const { return wykazy_.get(); }

private:
  std::unique_ptr<TORXBazaDanych> baza_;
  std::unique_ptr<TDmORXWDWykazy> wykazy_;
};

// The scheduled run of the report with the configuration read from a parameter file: true when
// it did what the file asked (or found no data). The log closure receives every step.
bool WykonajRaportBezOkien(TDmORXWDWykazy* wykazy, const TRaportKvraport& raport, TMConfig* konfiguracja,
                           const TZapiszLogEvent& log);
// The report's windows: its filter window (filled from the configuration when given), then the
// output window with its chart and print preview, again until the filter window is cancelled.
// False after a failure (shown to the user).
bool PokazOknaRaportu(TDmORXWDWykazy* wykazy, const TRaportKvraport& raport, TMConfig* konfiguracja);
// The options a parameter file may give the report, as a Markdown table read from the report's
// filter window as a schedule builds it.
AnsiString OpcjeRaportu(TDmORXWDWykazy* wykazy, const TRaportKvraport& raport);
