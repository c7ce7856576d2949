// What the filter window asks of the suite's lists object beyond its numbered parameters: the
// installation's switches (kalkorn price level hidden, lots, fuel station, DRS packaging), the
// name of the warehouse price level, and the report-parameter switch of the command line.
// They come from a provider the program (or a test) installs; without one every switch is off.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

struct TUstawieniaWykazow {
  bool UkrycPoziomCenKalkorn = false;  // the kalkorn (FIFO) price level is not offered
  bool PracaZPartiami = false;         // the installation works with lots
  AnsiString TekstPolaczenia;          // when not empty, StacjaPaliw is the stored flag
  bool StacjaPaliw = false;            // the stored fuel-station flag
  bool SaWpisyDlaStacjiPaliw = false;  // the database holds fuel-station entries
  bool OpakowaniaDRS = false;          // DRS deposit packaging is in use
};

using TDostawcaUstawienWykazow = std::function<TUstawieniaWykazow(TDmORXWDWykazy*)>;
void UstawDostawceUstawienWykazow(TDostawcaUstawienWykazow dostawca);
TUstawieniaWykazow UstawieniaWykazow(TDmORXWDWykazy* wykazy);

// The command line holds "-trybrapparam" or "/trybrapparam" (any case). The arguments come from
// /proc/self/cmdline unless a test sets them.
bool CzyTrybRapParam();
void UstawArgumentyProgramu(const std::vector<std::string>* argumenty);
