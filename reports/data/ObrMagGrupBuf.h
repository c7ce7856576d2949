// The rows of a warehouse-turnover report twice: the main rows, and on demand the same rows
// regrouped by the values of one goods parameter. While Przegrupowane is set the reading
// accessors work on the regrouped rows; adding, finding and removing always work on Glowne.
#pragma once

#include "reports/data/ObrMagBuf.h"

class ParamRec;

class ObrMagGrupBuf {
public:
  ObrMagGrupBuf() = default;
  ObrMagGrupBuf(const ObrMagGrupBuf&) = delete;
  ObrMagGrupBuf& operator=(const ObrMagGrupBuf&) = delete;

  void Czysc();
  int32_t GetIlosc() const { return Aktywny().GetIlosc(); }
  // An index outside the active rows leaves wsk untouched.
  bool PobierzWsk(int32_t idx, ObrMagRec*& wsk) const { return Aktywny().PobierzWsk(idx, wsk); }
  void Sortuj(int32_t klucz, int32_t parametr) { Aktywny().Sortuj(klucz, parametr); }
  void SortujStabilnie(int32_t klucz) { Aktywny().SortujStabilnie(klucz); }
  void Dodaj(const ObrMagRec& wiersz) { Glowne.Dodaj(wiersz); }
  bool ZnajdzIdx(int32_t klucz, const ObrMagRec& wiersz, int32_t& idx) { return Glowne.ZnajdzIdx(klucz, wiersz, idx); }
  void Usun(int32_t idx) { Glowne.Usun(idx); }
  ObrMagBuf* GetBuf() { return &Glowne; }
  void UstawBuf(const ObrMagBuf& zrodlo) { Glowne = zrodlo; }
  // Both buffers become copies; the flag stays.
  void Kopiuj(const ObrMagGrupBuf& zrodlo);
  // Regroups by the parameter (null: the main rows are active again).
  void Grupuj(const ParamRec* parametr);

  bool Przegrupowane = false;
  ObrMagBuf Glowne;
  ObrMagBuf WgParametru;

private:
  ObrMagBuf& Aktywny() { return Przegrupowane ? WgParametru : Glowne; }
  const ObrMagBuf& Aktywny() const { return Przegrupowane ? WgParametru : Glowne; }
};
