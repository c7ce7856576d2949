/*
 * Keeps the filter's document kinds, turns them into the list's SQL condition, and sets the
 * window's mode; PokazOkno then calls the list method that matches that mode.
 */
#include "platform/suite/ORXWykazDokumentow.h"

void TORXWykLadWTle_DokFiltryStale::UstawWyborDlaRapObrMag(int ktore, TDmORXWDWykazy*, const std::vector<int>& typy) {
  Ktore = ktore;
  Typy = typy;
}

AnsiString TDmORXListaDokumentow::Warunek() const {
  AnsiString w = "Aktywny = 1";
  if (filtry_ && !filtry_->Typy.empty()) {
    AnsiString typy;
    // The kinds {1, 5} give "Aktywny = 1 and TypDok in (1, 5)"; an empty list adds no restriction
    // on kind.
    for (int t : filtry_->Typy) typy += (typy.IsEmpty() ? "" : ", ") + IntToStr(t);
    w += " and TypDok in (" + typy + ")";
  }
  return w;
}

TORXWykLadWTle_Dokumenty::TORXWykLadWTle_Dokumenty(TDmORXWDWykazy* wykazy, TORXWykLadWTle_DokFiltryStale* filtry, bool)
    : lista_(wykazy, filtry) {}

void TORXWykLadWTle_Dokumenty::UstawWTrybieWybierzJeden(bool, const AnsiString&, const AnsiString&,
                                                       const AnsiString&) {
  wiele_ = false;
}

void TORXWykLadWTle_Dokumenty::UstawWTrybieZaznaczWiele(bool, bool, bool, const AnsiString&, const AnsiString&, bool,
                                                       bool, const AnsiString&) {
  wiele_ = true;
}

bool TORXWykLadWTle_Dokumenty::PokazOkno() {
  // Without a target set nothing can be marked, so the window counts as cancelled.
  if (wiele_) return ZbiorZaznaczonych && lista_.ZaznaczWieleWWykazie(ZbiorZaznaczonych, false, nullptr, false);
  int id = wybrany_;
  // The pick goes into a copy, so a cancelled choice leaves the earlier pick in place.
  if (!lista_.WybierzJedenZWykazu(nullptr, id)) return false;
  wybrany_ = id;
  return true;
}
