// Attributes of one goods item read from the shared goods buffer of the lists module (loaded
// by the first read unless it is loaded). Every read places the buffer on the item, reads the
// column(s) and releases it again, also when a read throws.
#pragma once

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;
class TMacIntegerIndex;
class TRapListaIndeksowana;
class TowarOpisRec;

// Attribute numbers; anything outside 0..22 gives the empty value of every accessor.
enum TPoleTowaru : int {
  ptNazwa = 0, ptKod = 1, ptIndeks2 = 2, ptIndeks1 = 3, ptSkrot = 4, ptJM = 5, ptStawka = 6,
  ptAsortyment = 7, ptAsId = 8, ptKategoria = 9, ptKatId = 10, ptCenaEw = 11, ptProducent = 12,
  ptOpis1 = 13, ptOpis2 = 14, ptOpis3 = 15, ptOpis4 = 16, ptArtykul = 17, ptArtId = 18,
  ptNazwaProducenta = 19, ptIlosc = 20, ptAktywny = 21, ptJMId = 22,
};

AnsiString PobierzPoleTowaruTekst(TDmORXWDWykazy* wykazy, int towId, int pole);
int PobierzPoleTowaruInt(TDmORXWDWykazy* wykazy, int towId, int pole);
double PobierzPoleTowaruDouble(TDmORXWDWykazy* wykazy, int towId, int pole);
// The item's goods type (TypTowaru).
int PobierzTypTowaru(TDmORXWDWykazy* wykazy, int towId);

// Adds a row (towId, goods name) to the list unless the id is listed; a failed name read
// adds nothing and passes the exception on.
void DodajTowar(TRapListaIndeksowana& lista, int towId, TDmORXWDWykazy* wykazy);
TowarOpisRec* ZnajdzLubDodajTowar(TRapListaIndeksowana& lista, int towId, TDmORXWDWykazy* wykazy);

// VAT label of a goods row. poprzednie maps goods ids to the rate code the item had before.
// tryb 1: "previous/current %" when the item had a previous rate; tryb 2: the previous rate
// alone when there is one; otherwise the current rate. towId < 0 gives "".
AnsiString OpisStawkiVat(TMacIntegerIndex* poprzednie, int towId, short stawka, int tryb);
