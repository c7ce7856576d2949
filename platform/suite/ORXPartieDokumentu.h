// TDmORXPartieDokumentu: the batches of a document's positions (RozPrtMag with PrtMag, the
// supplier from Kontrahent) and the print lines of a position band: one line per printed
// position, followed, when the band shows batches, by one line per batch of it.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/suite/ORXDaneDodatkoweDok.h"

class TDmORXWDWykazy;
class TDmORXPozycjeDok;
class TMacSetOfIntegers;

// How a position band presents batches: 0 no batch lines, 1 a line per batch under its position.
enum TORXJakPrezentowacPartieNaWydruku { ppBezPartii = 0, ppPartiePodPozycja = 1 };

class TDmORXPartieDokumentu {
public:
  explicit TDmORXPartieDokumentu(TDmORXWDWykazy* wykazy) : wykazy_(wykazy) {}

  // Reads the batches of every position of document `dokId` (and of `drugiId` when it is
  // not -1), by the position's order number, each position's in batch order.
  void Wczytaj(int dokId, int drugiId);
  bool CzyWczytane() const { return wczytane_; }
  // The batches of a position (its order number) of the first document, or of the second;
  // null: none.
  const std::vector<TORXPartiaLinii>* PartiePozycji(int kolejnosc, bool drugi = false) const;

  // Builds the print lines of a band over `pozycje` (standing on any position): each index of
  // `indeksy` is a line, followed by its position's batches when `jak` shows them. The other
  // flags are the caller's (kept for the document model's rules; not used here). Answers the
  // number of lines; `pozycje` is put back on its position.
  int UtworzIndeksPozycjiWydruku(TDmORXPozycjeDok* pozycje, const TMacSetOfIntegers& indeksy, int jak, bool,
                                 bool, bool);
  int GetIloscLinii() const { return static_cast<int>(linie_.size()); }
  // Line `rekord` of the last index: its position current in `pozycje`, its line number and
  // its batch index (-1 for the position's own line). False (nothing moved) outside the index.
  bool UstawSieNaPozycjiWydruku(int rekord, TDmORXPozycjeDok* pozycje, int& linia, int& partia);
  // The batch of the line last made current (null on a position's own line).
  const TORXPartiaLinii* GetBiezacaPartia() const { return biezaca_; }

private:
  struct Linia {
    int indeks, kolejnosc, partia;
  };
  void WczytajDokument(int dokId, std::map<int, std::vector<TORXPartiaLinii>>& do_);
  TDmORXWDWykazy* wykazy_;
  bool wczytane_ = false;
  std::map<int, std::vector<TORXPartiaLinii>> partie_, partieDrugiego_;
  std::vector<Linia> linie_;
  const TORXPartiaLinii* biezaca_ = nullptr;
};
