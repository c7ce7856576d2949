// Owning, growable, sortable and searchable array of records. A subclass supplies its
// growth step, Porownaj (exactly -1, 0 or 1), KopiujRek and UtworzRek, optionally Scal.
//
// The pointer array is calloc'ed and grown by realloc in steps of Przyrost (never doubled).
// Records enter only as copies; sorting moves pointers, never records, so a pointer lent by
// PobierzWsk survives Sortuj. KluczSortowania is the key of the current order (-1 = none);
// Dodaj/Wstaw/Usun/Ustaw leave it alone, so owners that add rows and then search sort again.
#pragma once

#include <cstdint>

#include "reports/data/DataRecBase.h"

class DataBufBase {
public:
  DataBufBase() = default;
  DataBufBase(const DataBufBase&) = delete;
  DataBufBase& operator=(const DataBufBase& o) {
    if (this != &o) Kopiuj(o);
    return *this;
  }
  virtual ~DataBufBase();

  // Virtual slots, in order.
  virtual void Kopiuj(const DataBufBase& zrodlo);
  virtual int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const = 0;
  virtual void KopiujRek(DataRecBase* cel, const DataRecBase* zrodlo) const = 0;
  virtual void Scal(DataRecBase* /*trzymany*/, const DataRecBase* /*dodawany*/) {}
  virtual DataRecBase* UtworzRek() const = 0;

  void Czysc();
  void Dodaj(const DataRecBase& rek);
  void Wstaw(int idx, const DataRecBase& rek);
  void Usun(int idx);
  bool Pobierz(int idx, DataRecBase& rek) const;
  bool PobierzWsk(int idx, DataRecBase*& wsk) const;
  template <class R>
  bool PobierzWsk(int idx, R*& wsk) const {
    DataRecBase* p = nullptr;
    if (!PobierzWsk(idx, p)) return false;
    wsk = static_cast<R*>(p);
    return true;
  }
  void Ustaw(int idx, const DataRecBase& rek);
  int GetIlosc() const { return Ilosc; }
  void Sortuj(int klucz, int parametr);
  bool Znajdz(int klucz, DataRecBase& rek, int& idx);
  bool ZnajdzIdx(int klucz, const DataRecBase& rek, int& idx);

  // Pooled use: record objects beyond Ilosc stay allocated for reuse.
  void DodajZPuli(const DataRecBase& rek);
  void UsunDoPuli(int idx);
  void CzyscDoPuli();

  // Direct read access for hot loops (index not checked).
  DataRecBase* operator[](int idx) const { return Elementy[idx]; }

  DataRecBase** Elementy = nullptr;
  int32_t Ilosc = 0;
  int32_t Pojemnosc = 0;
  int32_t ParamSortowania = -1;
  int32_t KluczSortowania = -1;
  bool Unikalne = false;
  int32_t Przyrost = 16;

protected:
  void SortujZakres(int klucz, int lo, int hi);
  int PorownajIdx(int klucz, int i, int j) const { return Porownaj(klucz, Elementy[i], Elementy[j]); }
  void Zamien(int i, int j) {
    DataRecBase* t = Elementy[i];
    Elementy[i] = Elementy[j];
    Elementy[j] = t;
  }

private:
  void Powieksz();
  bool Szukaj(int klucz, const DataRecBase& rek, int& idx);
};

// Three-way comparison helpers for Porownaj implementations.
template <class T>
inline int KvCmp(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
