// Stored formats of report options inside a configuration set: sub-values packed into one
// parameter ("k:v;k:v"), long texts in 255-character chunks (name_0, name_1 ...), and
// removal of parameters by part of their name. Every stored value stays below 256
// characters; cuts count characters, never bytes. A null configuration does nothing.
#pragma once

#include "platform/brk/MConfig.h"
#include "platform/rtl/AnsiString.h"

// Longest value these functions store, in characters.
inline constexpr int kMaksDlugoscWartosci = 255;

bool PobierzParametr(TMConfig* config, AnsiString nazwa, AnsiString& wartosc);
// First occurrence of klucz + ":" anywhere in the value (not anchored), up to the next ";".
bool PobierzPodwartosc(TMConfig* config, AnsiString klucz, AnsiString nazwa, AnsiString& wartosc);
// Appends "klucz:wartosc" (or the bare value when klucz is empty); never replaces. False
// when the result would reach 256 characters (the stored text is then unchanged).
bool DodajPodwartosc(TMConfig* config, AnsiString klucz, AnsiString nazwa, AnsiString wartosc);

bool ZapiszDlugiTekst(TMConfig* config, AnsiString nazwa, AnsiString tekst);
bool WczytajDlugiTekst(TMConfig* config, AnsiString nazwa, AnsiString& tekst);
void CzyscDlugiTekst(TMConfig* config, AnsiString nazwa);

// Deletes every parameter whose name contains czescNazwy (exact case).
void UsunParametry(TMConfig* config, AnsiString czescNazwy);

// "nazwa_i".
AnsiString NazwaCzesci(const AnsiString& nazwa, int i);

class TMacSetOfIntegers;

// Id sets: ids joined by "," in the set's order, cut only between ids into chunks of at most
// 255 characters (name_0, name_1 ...); an empty set is one empty name_0.
void ZapiszZbior(TMConfig* config, AnsiString nazwa, TMacSetOfIntegers* zbior);
// Empties the set (also without a configuration) and adds every readable id; without name_0
// the list may stand under the plain name (a parameter file written by hand).
bool WczytajZbior(TMConfig* config, AnsiString nazwa, TMacSetOfIntegers* zbior);
