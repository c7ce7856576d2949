// Schedule parameters of a report configuration and the report's message functions: a
// message goes to the log closure of a scheduled run when one is set, else to a message box.
#pragma once

#include <functional>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"

class TMConfig;

// Log closure of a scheduled run: (level, text). Empty until a scheduled run sets it.
using TZapiszLogEvent = std::function<void(int poziom, const AnsiString& tekst)>;

enum TPoziomLogu { ksllSevere = 0, ksllWarning = 1, ksllInfo = 2, ksllFine = 4 };

bool CzyRaportZHarmonogramu(TMConfig* konfiguracja);
bool CzyUruchomionyRapZHarmonogramu(TMConfig* konfiguracja);
// The order date (whole day) of "DataZleceniaHarmonogramu", 0 when absent or unreadable.
TDateTime GetDataZleceniaHarmonogramu(TMConfig* konfiguracja);
AnsiString GetParametrHarmonogramu(TMConfig* konfiguracja, const AnsiString& nazwa);
// -1 for a missing, empty or non-integer value.
int GetParametrHarmonogramuInt(TMConfig* konfiguracja, const AnsiString& nazwa);
// Appends the 19 schedule parameter names in their order.
void DodajNazwyParametrowHarmonogramu(TStringList* lista);
void UstawRaportZZakladki(TMConfig* konfiguracja, bool zPrzyciskiem);

// Without a closure: the message box's answer. With one: logs (rodzaj, "tytul: tekst") and
// answers wynik, the answer that stands for the user's.
int PokazKomunikat(const TZapiszLogEvent& zdarzenie, const AnsiString& tekst, const AnsiString& tytul, int flagi,
                   int rodzaj, int wynik);
// Passes the text to the closure; without one nothing happens.
void PrzekazKomunikat(const TZapiszLogEvent& zdarzenie, const AnsiString& tekst, int rodzaj);
// The refusal of a scheduled run whose goods come from a list (Wybor 0 or 13) that is empty.
AnsiString TekstPustejListyTowarowHarmonogramu();
