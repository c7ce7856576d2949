// One setting or one id set kept either in a configuration set or in the registry (under a
// key the caller opened), and simple controls restored from stored texts. Registry value
// kinds: 1 string, 3 integer, 4 floating point (binary); a value of another kind than the one
// asked for counts as absent.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TMConfig;
class TORXKonfigReg;
class TMacSetOfIntegers;
class TComboBox;
class TCheckBox;
class TDateTimePicker;

enum TTypUstawienia : int { tuTekst = 1, tuLiczba = 3, tuZmiennoprzecinkowa = 4 };

// With a configuration: a long text (dlugiTekst), a plain parameter nazwa (no key and no
// parameter name) or the sub-value klucz of nazwaParametru. Otherwise in the registry: the value
// nazwa is deleted and written by typ; an integer or number that does not convert is not
// written.
void ZapiszWartosc(TMConfig* config, TORXKonfigReg* rej, int typ, AnsiString wartosc, AnsiString nazwa,
                   AnsiString nazwaParametru, AnsiString klucz, bool dlugiTekst);
// The configuration answers when it holds any parameter and has the setting; otherwise the
// registry value nazwa of kind typ; otherwise "".
AnsiString WczytajWartosc(TMConfig* config, TORXKonfigReg* rej, int typ, AnsiString nazwa,
                          AnsiString nazwaParametru, AnsiString klucz, bool dlugiTekst);

void ZapiszZbiorUstawien(TMConfig* config, TORXKonfigReg* rej, TMacSetOfIntegers* zbior, AnsiString nazwa);
void WczytajZbiorUstawien(TMConfig* config, TORXKonfigReg* rej, AnsiString nazwa, TMacSetOfIntegers* zbior);
// Integer values prefiks1 .. prefiksN; writing deletes the old run of values first. Reading
// stops at the first value that is missing or not an integer. Nothing without a registry or set.
void ZapiszZbiorWRejestrze(TMacSetOfIntegers* zbior, TORXKonfigReg* rej, AnsiString prefiks);
void WczytajZbiorZRejestru(TMacSetOfIntegers* zbior, TORXKonfigReg* rej, AnsiString prefiks);

void ZapiszIndeksListyWRejestrze(TComboBox* lista, TORXKonfigReg* rej, AnsiString nazwa);
void UstawIndeksListyZRejestru(TComboBox* lista, TORXKonfigReg* rej, AnsiString nazwa);
void UstawPoleWyboruZTekstu(AnsiString tekst, TCheckBox* pole, int domyslna);
void UstawIndeksListyZTekstu(AnsiString tekst, TComboBox* lista, int domyslny);
// The text is a whole day number; below 0 the default's day, and when that is 0 or below, today.
void UstawDateZTekstu(AnsiString tekst, TDateTimePicker* data, TDateTime domyslna);
