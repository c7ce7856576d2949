// TORXDaneFakturyKorygowanej: an invoice a correction corrects, as its printout lists it:
// the invoices the correction settles (Rozlicza), or, when it holds none, rebuilt from the
// correction's previous document.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TDmORXWDWykazy;

struct TORXDaneFakturyKorygowanej {
  bool CzyJestInfo = false;  // its data are known
  AnsiString NrDok;
  TDateTime Data, DataRealizacji;  // the invoice's date and its date of sale
  int DokId = 0, TypDok = 0;

  using Lista = std::vector<TORXDaneFakturyKorygowanej>;
  static void WyczyscListe(Lista* lista) { lista->clear(); }
  static int IleFaktur(const Lista* lista) { return static_cast<int>(lista->size()); }
  // The invoices (kinds 33 and 36) the correction settles; a shop copy by its shop ids.
  static void OdczytajZBazy(TDmORXWDWykazy* wykazy, Lista* lista, int sklepId, int dokId);
  // The correction's previous document (a shop's by its shop ids) as its corrected invoice.
  static void NaprawiajDlaFakturyKorygujacej(TDmORXWDWykazy* wykazy, Lista* lista, int sklepId, int dokId,
                                             TDateTime data);
};
