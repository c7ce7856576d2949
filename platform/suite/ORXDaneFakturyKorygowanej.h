// TORXDaneFakturyKorygowanej: an invoice a correction corrects, as its printout lists it:
// the invoices the correction settles (Rozlicza), or, when it holds none, rebuilt from the
// correction's previous document.
#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TDmORXWDWykazy;

struct TORXDaneFakturyKorygowanej {
  int DokId = 0, TypDok = 0;
  AnsiString NrDok;
  TDateTime Data;

  using Lista = std::vector<std::unique_ptr<TORXDaneFakturyKorygowanej>>;
  static void WyczyscListe(Lista* lista) { lista->clear(); }
  static int IleFaktur(const Lista* lista) { return static_cast<int>(lista->size()); }
  // The invoices (kinds 33 and 36) the correction settles; a shop copy by its shop ids.
  static void OdczytajZBazy(TDmORXWDWykazy* wykazy, Lista* lista, int sklepId, int dokId);
  // The correction's previous document (a shop's by its shop ids) as its corrected invoice.
  static void NaprawiajDlaFakturyKorygujacej(TDmORXWDWykazy* wykazy, Lista* lista, int sklepId, int dokId,
                                             TDateTime data);
};
