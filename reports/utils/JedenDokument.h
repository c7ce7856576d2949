// Probe whether exactly one active document of a type matches dates, option values and tills.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TDmORXWDWykazy;
class TMacSetOfIntegers;

// The probe's SQL (zrodlo 0 or 2: Dok, 1: SklepDok; any other builds no table). Dates of
// day 0 or below and empty (or null) sets add no condition.
AnsiString SqlJednegoDokumentu(int zrodlo, int typDok, TDateTime od, TDateTime doDaty, TMacSetOfIntegers* opcje1,
                               TMacSetOfIntegers* opcje2, TMacSetOfIntegers* opcje3, TMacSetOfIntegers* kasy);

// True when exactly one document matches; dokId is the first row's id (-1 when none). sklepId
// stays -1: neither query selects a shop id. Database errors pass on.
bool CzyJedenDokument(TDmORXWDWykazy* wykazy, int zrodlo, int typDok, TDateTime od, TDateTime doDaty,
                      TMacSetOfIntegers* opcje1, TMacSetOfIntegers* opcje2, TMacSetOfIntegers* opcje3,
                      TMacSetOfIntegers* kasy, int& dokId, int& sklepId);
