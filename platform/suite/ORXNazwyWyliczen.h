// Display texts of the suite's enumerations that documents carry (one table per
// enumeration, value -> text; a value outside a table gives ""), and of the price levels.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/suite/ORXStatusy.h"

class TDmORXWDWykazy;

AnsiString GetNazwaRodzajuKontraktu(int v);
AnsiString NazwaStatusuWydaniaWorkowDRS(int v);
AnsiString NazwaTypOpakowan(int v);
AnsiString NazwaRodzajuRachunkuKlienta(int v);
AnsiString NazwaRodzajuSprzedazy(int v);
AnsiString NazwaTypuSprzedazy(int v);
AnsiString NazwaTypuSprzedazyFKL(int v);
AnsiString NazwaStatusuWysylkiDoKSeF(int v);
AnsiString NazwaRodzajuWysylkiDoKSeF(int v);
AnsiString NazwaPodstawyZwolnienia(int v);
AnsiString NazwaTypuKontaBankowego(int v);
AnsiString NazwaStatusuReklamacji(int v);
AnsiString NazwaStatusuWezwaniaDoZaplaty(int v);
AnsiString NazwaTypuPlatnosciBank(int v);
AnsiString NazwaTypuPlatnosci(int v);
AnsiString NazwaInterpretacjiZwrotu(int v, bool);
// The payment type as the fiscal-printing program names it.
AnsiString NazwaTypuPlatnosciTesmaro(int v, bool);
// The name of the additional payment form: the installation's name (configuration group
// "FormyPlatnosci", name "DodFPlatNazwa") in place of `nazwa` when one is set.
void KorygujNazweDodFPlatWgKonfiguracji(TDmORXWDWykazy* wykazy, AnsiString& nazwa);
// Price levels 0-6 ("detaliczna" ...); 6 is the warehouse price.
AnsiString NazwaPoziomuCen(int poziom);
// The text under which the warehouse price level is shown: the installation's own name
// (switch "NazwaPoziomuCenMag" of the set "Instalacja"), else `domyslny`.
AnsiString NazwaPoziomuCenMag(TDmORXWDWykazy* wykazy, const AnsiString& domyslny);
