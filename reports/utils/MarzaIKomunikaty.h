// A row's margin, the text of an exception, the explanation of the days-since-last-sale
// parameter and the right that forbids exporting report parameters.
#pragma once

#include "platform/dizod/LkMarzaProc.h"
#include "platform/rtl/AnsiString.h"

class Exception;
class TDmORXWDWykazy;

// tryb 0 net, 1 gross: marzaKwota = sale - purchase, marzaProc = the percent rounded to 2 places
// (kept when it cannot be computed or the computation fails); tryb 2 zeroes both; any other
// tryb changes nothing.
void WyliczMarzeRap(int tryb, TLkTypMarzyProc typMarzy, double& marzaProc, double& marzaKwota, double zakupNetto,
                    double zakupPodatek, double sprzedazNetto, double sprzedazPodatek);

// null: "Nieznany wyjątek"; an EMException (or descendant): its topic blocks
// "[code] title\r\ndescription\r\n"; any other exception: its message.
AnsiString OpisWyjatku(const Exception* e);

// The message about the days-since-last-sale parameter.
AnsiString OpisParametruDniSprzedazy(const AnsiString& nazwaOpcji);
// Shows it in an information box.
void PokazOpisParametruDniSprzedazy(AnsiString nazwaOpcji);

// True when the user holds right 432, or right 433 on a connection of program number 5: the
// right to export and import report parameters (a user without it is not offered them).
bool CzyZakazEksportuParametrow(TDmORXWDWykazy* wykazy);
// The same test under the name the filter window uses.
inline bool CzyPrawoEksportuParametrow(TDmORXWDWykazy* wykazy) { return CzyZakazEksportuParametrow(wykazy); }
