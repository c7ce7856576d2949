// The check of a report's options given in a parameter file, before a run without windows
// reads them: a date that is no date, a period that ends before it starts, an id list with
// an element that is no number or naming nothing in the database. The window's reading
// drops such a value and widens the filter; a run nobody watches must stop instead.
#pragma once

#include "platform/rtl/AnsiString.h"

class TMConfig;
class TORXBazaDanych;

// Empty when the options may be read; else the first fault, naming the option and its value.
AnsiString SprawdzOpcjeRaportu(TMConfig* lista, TORXBazaDanych* baza);
