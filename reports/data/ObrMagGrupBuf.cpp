/*
 * Clears, copies and regroups the two row buffers. Grupuj rebuilds WgParametru from Glowne as one
 * merged row per parameter value, then sets the flag that routes reading to those rows.
 */
#include "reports/data/ObrMagGrupBuf.h"

#include "reports/data/Narzedzia.h"
#include "reports/data/ParamBuf.h"

void ObrMagGrupBuf::Czysc() {
  Glowne.Czysc();
  WgParametru.Czysc();
  Przegrupowane = false;
}

void ObrMagGrupBuf::Kopiuj(const ObrMagGrupBuf& zrodlo) {
  // Przegrupowane is left as it was, so after copying this object may read a different buffer than
  // the source.
  if (this == &zrodlo) return;
  Glowne = zrodlo.Glowne;
  WgParametru = zrodlo.WgParametru;
}

void ObrMagGrupBuf::Grupuj(const ParamRec* parametr) {
  WgParametru.Czysc();
  if (!parametr) {
    Przegrupowane = false;
    return;
  }
  const AnsiString bezWartosci = KvTekstJezyka("OrxRap_obrmagbf", "rNazwa", "<nie przypisany>");
  ObrMagRec grupa;
  for (int i = 0; i < Glowne.GetIlosc(); ++i) {
    const ObrMagRec* wiersz = Glowne.Rek(i);
    grupa = *wiersz;
    // Rows without the parameter merge under Klucz -1 with the "not assigned" name, and a value
    // without a text is named by its number, e.g. 7 becomes "7".
    if (const TowParamRec* p = wiersz->ParametryTowaru.ZnajdzParametr(parametr->ParId)) {
      grupa.Klucz = p->Wartosc;
      grupa.Nazwa = parametr->PobierzTekstWartosci(p->Wartosc);
      if (grupa.Nazwa.IsEmpty()) grupa.Nazwa = AnsiString(p->Wartosc);
    } else {
      grupa.Klucz = -1;
      grupa.Nazwa = bezWartosci;
    }
    WgParametru.DodajSumujac(grupa);
  }
  Przegrupowane = true;
  // Sorts by key 1, that is by group name and then Klucz.
  WgParametru.Sortuj(1, -1);
}
