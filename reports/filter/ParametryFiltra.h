// The filter window's named parameter list: the fixed table of long keys and their stored short
// forms (sub-values of "P1"/"P3" or whole parameters), the walker over comma-separated id lists
// and the schedule switches the constructor reads. Nothing here touches a control.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TMConfig;

// Stores one value under its long key (nothing for a null list or a key without a row);
// a value that would make its parameter 256 characters or longer is dropped.
void ZapiszParametrFiltra(TMConfig* lista, const AnsiString& klucz, const AnsiString& wartosc);
// Finds one value by its long key, else a parameter named by the long key itself (as a
// parameter file written by hand gives it; a date option may be a date YYYY-MM-DD there);
// false for a null or empty list, a key without a row or a value not stored.
bool OdczytajParametrFiltra(TMConfig* lista, const AnsiString& klucz, AnsiString& wartosc);
// The long keys of the table, in its order.
std::vector<AnsiString> KluczeFiltra();


// Next item of a comma-separated list; the walk's state lasts between calls (one walk at a
// time in the process). The list text is read only when a walk starts. The end of the list,
// or a last item of -1, ends the walk with item "0" and false; a last item that is not an
// integer raises EConvertError (the walk then ends too).
bool PobierzKolejnyElement(const AnsiString& lista, AnsiString& element);

// Schedule switches of a parameter list (false and 0 for a null list).
bool FiltrZHarmonogramu(TMConfig* lista);
TDateTime FiltrDataZleceniaHarmonogramu(TMConfig* lista);
