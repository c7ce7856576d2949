// Owning, growable, sortable and searchable array of records. A subclass supplies its
// growth step, Porownaj (exactly -1, 0 or 1), KopiujRek and UtworzRek, optionally Scal.
//
// The pointer array is calloc'ed and grown by realloc in steps of Przyrost (never doubled),
// or at once by Rezerwuj.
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
  // A new record holding a copy of `zrodlo`; a subclass may copy-construct in one step.
  virtual DataRecBase* UtworzKopie(const DataRecBase& zrodlo) const {
    DataRecBase* r = UtworzRek();
    KopiujRek(r, &zrodlo);
    return r;
  }

  void Czysc();
  // Room for at least `ile` records without growing (for owners that know the count).
  void Rezerwuj(int ile);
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
  // Puts Elementy[0..Ilosc-1] in the order of `klucz`. A subclass may override it to sort
  // with cheaper precomputed comparisons, provided they give Porownaj's results exactly
  // (then SortujHoare yields the same order, equal keys included).
  virtual void SortujElementy(int klucz) { SortujZakres(klucz, 0, Ilosc - 1); }
  void SortujZakres(int klucz, int lo, int hi) {
    SortujHoare(lo, hi, [&](int i, int j) { return PorownajIdx(klucz, i, j); }, [&](int i, int j) { Zamien(i, j); });
  }
  // The buffers' quicksort of positions lo..hi: cmp(i, j) compares the items at two
  // positions (-1, 0 or 1), swap(i, j) exchanges them.
  template <class Cmp, class Swap>
  static void SortujHoare(int lo, int hi, Cmp&& cmp, Swap&& swap);
  int PorownajIdx(int klucz, int i, int j) const { return Porownaj(klucz, Elementy[i], Elementy[j]); }
  void Zamien(int i, int j) {
    DataRecBase* t = Elementy[i];
    Elementy[i] = Elementy[j];
    Elementy[j] = t;
  }

private:
  void Powieksz();
  void Rozszerz(int nowa);
  bool Szukaj(int klucz, const DataRecBase& rek, int& idx);
};

template <class Cmp, class Swap>
void DataBufBase::SortujHoare(int lo, int hi, Cmp&& cmp, Swap&& swap) {
  // Hoare partition around the middle item, following the pivot as it moves.
  for (;;) {
    int i = lo, j = hi, m = (lo + hi) / 2;
    do {
      while (cmp(i, m) < 0) ++i;
      while (cmp(m, j) < 0) --j;
      if (i <= j) {
        if (m == i) m = j;
        else if (m == j) m = i;
        swap(i, j);
        ++i;
        --j;
      }
    } while (i <= j);
    // Recurse into the smaller side, loop on the larger one (same ranges as the plain form).
    if (j - lo < hi - i) {
      if (lo < j) SortujHoare(lo, j, cmp, swap);
      if (i >= hi) return;
      lo = i;
    } else {
      if (i < hi) SortujHoare(i, hi, cmp, swap);
      if (lo >= j) return;
      hi = j;
    }
  }
}

// Three-way comparison helpers for Porownaj implementations.
template <class T>
inline int KvCmp(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
