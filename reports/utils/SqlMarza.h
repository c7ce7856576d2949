// SELECT-list columns of the margin of sold positions (amount or percent, net or gross).
// The expression forms take SQL for the rate, the sales value, the quantity and the
// purchase price; the alias forms build those from one position row.
#pragma once

#include "platform/rtl/AnsiString.h"

// Column MarzaKwota.
AnsiString SqlMarzaKwotaZWyrazen(AnsiString stawka, AnsiString wartosc, AnsiString ilosc,
                                 AnsiString cena, bool netto);
AnsiString SqlMarzaKwota(AnsiString alias, bool netto);

// Column MarzaProcWStu / MarzaProcOdStu / MarzaProcWStuBrutto / MarzaProcOdStuBrutto.
AnsiString SqlMarzaProcentZWyrazen(AnsiString stawka, AnsiString wartosc, AnsiString ilosc,
                                   AnsiString cena, bool netto, bool wStu);
// Column MarzaProc whatever the flags.
AnsiString SqlMarzaProcent(AnsiString alias, bool netto, bool wStu);
