// SQL conditions that cut a document query at a BO document: documents after the BO (or on or
// after the report's start), or before a boundary BO (or on or before the report's end).
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

AnsiString WarunekDatyBO(const AnsiString& alias, const AnsiString& kolumna, bool po, TDateTime dataRaportu,
                         TDateTime dataBO, int kolejnyBO);
AnsiString WarunekDatyPoBO(const AnsiString& alias, const AnsiString& kolumna, TDateTime dataRaportu, TDateTime dataBO,
                           int kolejnyBO);
AnsiString WarunekDatyPrzedBO(const AnsiString& alias, const AnsiString& kolumna, TDateTime dataRaportu,
                              TDateTime dataBO, int kolejnyBO);
