// The document print definitions: the lines of "Dokumenty/DokDruki.def" that offer a print
// layout for a print-form code. A line is "code;layout;description;B;P|L;m0;m1;m2;m3;dx;dy",
// fields trimmed, the last eight optional. The code may carry "_ZBART" (the variant that merges
// positions of collective goods), then "_PTRL" (fuel stations) or "_GASTRO" (gastronomy).
// The document print dialog offers the description of every kept line.
#pragma once

#include <vector>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/AnsiString.h"

// The settings of one definition line past its description.
struct TUstawieniaDefinicji {
  AnsiString Projekt;        // field 2: the layout file name without extension
  bool ZnacznikB = false;    // field 4 begins with "B": print without the preview
  int Orientacja = 0;        // field 5: 1 portrait, 2 landscape, 0 unchanged
  int Marginesy[4] = {-1, -1, -1, -1};
  int PrzesuniecieX = 0, PrzesuniecieY = 0;
};

class TDefinicjeWydrukowDok {
public:
  // What the reading offers.
  bool CzyStacjaPaliw = false, CzyGastronomia = false, CzyWariantZbart = false;
  AnsiString KodWydruku;

  // One kept line per offered entry, in file order; the descriptions shown; the indexes of the
  // variant ("_ZBART") entries.
  std::vector<AnsiString> ListaDefinicji;
  std::vector<AnsiString> Opisy;
  TMacSetOfIntegers IndeksyZbart{100};
  int Wybrany = -1;         // the entry selected after reading
  bool WyborDostepny = false;  // two entries or more: the user may choose

  // Reads `plik` for `kod`; `indeksyZbart` null: variant entries are not offered. `poziomCen`:
  // the price level of the printed document (stock-taking sheets offer the layouts of its
  // prices only). Errors of opening or reading the file pass to the caller.
  void WczytajDefinicje(const AnsiString& plik, const AnsiString& kod, TMacSetOfIntegers* indeksyZbart, int poziomCen);
  // Finds the file for the language (its folder's file when there is one, else the default),
  // reads it for KodWydruku; EORXPrintError 4011 when it cannot be read, 4012 when it offers
  // nothing for the code. `binaria`: the suite's binaries folder, ending with "/".
  void WczytajListeWydrukow(const AnsiString& binaria, const AnsiString& jezyk, int poziomCen);

  // The settings of a kept line.
  static TUstawieniaDefinicji Ustawienia(const AnsiString& linia);
  // The layout file of a kept line: the language folder's when it exists there, else the default.
  static AnsiString PlikProjektu(const AnsiString& binaria, const AnsiString& jezyk, const AnsiString& linia);
  // Field n (from 1) of a line split at ";", trimmed; false when the line has fewer fields.
  static bool Pole(const AnsiString& linia, int n, AnsiString& pole);
};
