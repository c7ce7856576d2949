/*
 * Keeps each warehouse's BO entries in the order Dodaj receives them and answers date questions
 * over them by whole days (DzienBO), so the time of day never matters.
 */
#include "reports/support/RapHistoriaBO.h"

void TORXRapHistoriaBO::Dodaj(int magId, TDateTime data, int kolejny, const AnsiString& nrDok) {
  auto w = std::make_unique<RapBOWpisRec>();
  w->DataBO = data;
  w->KolejnyWDniu = kolejny;
  w->NrDok = nrDok;
  // GetLista creates an empty list for an unseen warehouse, and push_back keeps the caller's
  // order, so rows fed newest first stay newest first.
  GetLista(magId).push_back(std::move(w));
}

bool TORXRapHistoriaBO::CzyBOMiedzyDatami(TDateTime od, TDateTime do_, TDateTime& wynik) const {
  for (const auto& [mag, lista] : mapa_)
    for (const auto& w : lista) {
      long d = DzienBO(w->DataBO);
      if (d > DzienBO(od) && d < DzienBO(do_)) {
        wynik = w->DataBO;
        return true;
      }
    }
  return false;
}

bool TORXRapHistoriaBO::ZnajdzBO(bool wczesniej, TDateTime data, TDateTime& wynik, int& kolejny, int magId) const {
  wynik = TDateTime();
  kolejny = -1;
  long dzien = DzienBO(data);
  for (const auto& [mag, lista] : mapa_) {
    if (magId >= 1 && mag != magId) continue;
    const RapBOWpisRec* kand = nullptr;
    if (wczesniej) {
      // With a newest-first list, the front scan meets the latest entry on or before the day and
      // the back scan the earliest on or after it.
      for (auto it = lista.begin(); it != lista.end(); ++it)
        if (DzienBO((*it)->DataBO) <= dzien) {
          kand = it->get();
          break;
        }
    } else {
      for (auto it = lista.rbegin(); it != lista.rend(); ++it)
        if (DzienBO((*it)->DataBO) >= dzien) {
          kand = it->get();
          break;
        }
    }
    if (!kand || DzienBO(kand->DataBO) <= 0) continue;
    long k = DzienBO(kand->DataBO), w = DzienBO(wynik);
    // Across warehouses the latest day (wczesniej) or the earliest wins; on an equal day the
    // smaller order in the day is kept.
    bool lepszy = wczesniej ? k > w : (k < w || w <= 0);
    if (lepszy) {
      wynik = kand->DataBO;
      kolejny = kand->KolejnyWDniu;
    } else if (k == w && kand->KolejnyWDniu < kolejny) {
      kolejny = kand->KolejnyWDniu;
    }
  }
  return DzienBO(wynik) > 0;
}
