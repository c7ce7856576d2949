// The options of a report parameter file written by hand: each option's name with the filter
// window's field it stands for, the window's label of that field and the values it takes, read
// from a window built for the report (its labels and lists are the report kind's own).
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"

class TFmRapFiltrObrMag;

struct TOpisOpcjiPliku {
  AnsiString Nazwa;     // the option's name in the file (ParamName:)
  AnsiString Etykieta;  // the window's label of its field
  AnsiString Wartosci;  // the values: a list's entries as "0 text; 1 text", else a description
};

// The options the window offers for its report kind, in the window's order; an option whose
// field the kind hides is left out.
std::vector<TOpisOpcjiPliku> OpiszOpcjePliku(TFmRapFiltrObrMag& okno);

// Whether a parameter name of a file is one the reports read: an option of any report kind,
// a part of a long option (name_N), a schedule parameter or a packed parameter of the window.
bool ZnanaNazwaParametru(const AnsiString& nazwa);

// The options as a Markdown table (header and one row per option).
AnsiString TabelaOpcjiPliku(const std::vector<TOpisOpcjiPliku>& opcje);
