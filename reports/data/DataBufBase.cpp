/*
 * Stores owned records behind a pointer array whose slots past Ilosc are kept null or hold parked
 * record objects, so the deleting and pooling methods can tell the two apart. Dodaj merges
 * duplicates when Unikalne is set. Szukaj sorts on demand and then binary-searches.
 */
#include "reports/data/DataBufBase.h"

#include <cstdlib>
#include <cstring>
#include <new>

DataBufBase::~DataBufBase() { Czysc(); }

void DataBufBase::Czysc() {
  if (Elementy) {
    // Loops to Pojemnosc, not Ilosc, so pooled records parked past Ilosc are freed too; empty
    // slots are null.
    for (int i = 0; i < Pojemnosc; ++i) delete Elementy[i];
    std::free(Elementy);
  }
  Elementy = nullptr;
  Ilosc = 0;
  Pojemnosc = 0;
  KluczSortowania = -1;
}

// Grows by the fixed step: with Przyrost 16 the capacity goes 0, 16, 32, 48.
void DataBufBase::Powieksz() { Rozszerz(Pojemnosc + Przyrost); }

void DataBufBase::Rezerwuj(int ile) {
  if (ile > Pojemnosc) Rozszerz(ile);
}

void DataBufBase::Rozszerz(int nowa) {
  DataRecBase** p;
  if (!Elementy) {
    p = static_cast<DataRecBase**>(std::calloc(nowa, sizeof(DataRecBase*)));
  } else {
    p = static_cast<DataRecBase**>(std::realloc(Elementy, sizeof(DataRecBase*) * nowa));
    // The new tail is zeroed because realloc leaves it undefined, and Dodaj, Wstaw and Czysc
    // delete whatever a slot holds.
    if (p) std::memset(p + Pojemnosc, 0, sizeof(DataRecBase*) * (nowa - Pojemnosc));
  }
  if (!p) throw std::bad_alloc();
  Elementy = p;
  Pojemnosc = nowa;
}

void DataBufBase::Dodaj(const DataRecBase& rek) {
  if (Unikalne) {
    for (int i = 0; i < Ilosc; ++i) {
      // Duplicates are found by a linear scan with key 0, whatever the current order, and go to
      // Scal instead of being stored; the base Scal drops the new record.
      if (Porownaj(0, Elementy[i], &rek) == 0) {
        Scal(Elementy[i], &rek);
        return;
      }
    }
  }
  if (Ilosc >= Pojemnosc) Powieksz();
  DataRecBase* r = UtworzKopie(rek);
  // The slot may hold a pooled record left by the pooled variants (not mixed by callers).
  delete Elementy[Ilosc];
  Elementy[Ilosc] = r;
  ++Ilosc;
}

void DataBufBase::Wstaw(int idx, const DataRecBase& rek) {
  if (Ilosc >= Pojemnosc) Powieksz();
  DataRecBase* r = UtworzKopie(rek);
  // The shift below overwrites the slot at Ilosc, so a pooled record parked there is freed first.
  delete Elementy[Ilosc];
  std::memmove(Elementy + idx + 1, Elementy + idx, sizeof(DataRecBase*) * (Ilosc - idx));
  Elementy[idx] = r;
  ++Ilosc;
}

void DataBufBase::Usun(int idx) {
  if (idx < 0 || idx >= Ilosc) return;
  delete Elementy[idx];
  std::memmove(Elementy + idx, Elementy + idx + 1, sizeof(DataRecBase*) * (Ilosc - idx - 1));
  Elementy[Ilosc - 1] = nullptr;
  --Ilosc;
}

bool DataBufBase::Pobierz(int idx, DataRecBase& rek) const {
  if (idx < 0 || idx >= Ilosc) return false;
  KopiujRek(&rek, Elementy[idx]);
  return true;
}

bool DataBufBase::PobierzWsk(int idx, DataRecBase*& wsk) const {
  if (idx < 0 || idx >= Ilosc) return false;
  wsk = Elementy[idx];
  return true;
}

void DataBufBase::Ustaw(int idx, const DataRecBase& rek) {
  if (idx < 0 || idx >= Ilosc) return;
  KopiujRek(Elementy[idx], &rek);
}

void DataBufBase::Sortuj(int klucz, int parametr) {
  if (Ilosc == 0) return;
  ParamSortowania = parametr;
  SortujElementy(klucz);
  KluczSortowania = klucz;
}

bool DataBufBase::Szukaj(int klucz, const DataRecBase& rek, int& idx) {
  // Sorts again only when the buffer is not already in this key's order, passing parameter -1.
  if (klucz != KluczSortowania) Sortuj(klucz, -1);
  int lo = 0, hi = Ilosc - 1;
  while (lo != hi) {
    int mid = (lo + hi) / 2;
    int r = Porownaj(klucz, &rek, Elementy[mid]);
    if (r < 0) {
      hi = mid;
    } else if (r == 0) {
      idx = mid;
      return true;
    } else {
      // Stepping past mid when lo equals mid stops the search from looping forever. For example,
      // with lo 0 and hi 1, mid is 0; if rek is greater, lo becomes 1, the loop ends and
      // Elementy[1] is tested. Among equal keys, any matching index may be returned.
      lo = (lo == mid) ? mid + 1 : mid;
    }
  }
  if (Porownaj(klucz, &rek, Elementy[hi]) == 0) {
    idx = hi;
    return true;
  }
  return false;
}

bool DataBufBase::Znajdz(int klucz, DataRecBase& rek, int& idx) {
  if (Ilosc == 0) return false;
  int i;
  if (!Szukaj(klucz, rek, i)) return false;
  // rek is both the search key and the output, and is overwritten on success.
  KopiujRek(&rek, Elementy[i]);
  idx = i;
  return true;
}

bool DataBufBase::ZnajdzIdx(int klucz, const DataRecBase& rek, int& idx) {
  idx = 0;
  if (Ilosc == 0) return false;
  int i;
  if (!Szukaj(klucz, rek, i)) return false;
  idx = i;
  return true;
}

void DataBufBase::Kopiuj(const DataBufBase& zrodlo) {
  if (&zrodlo == this) return;
  // Czysc sets KluczSortowania to -1 and the source's order is not copied, so the first search
  // after a copy sorts again.
  Czysc();
  Unikalne = zrodlo.Unikalne;
  Przyrost = zrodlo.Przyrost;
  if (zrodlo.Pojemnosc > 0) {
    Elementy = static_cast<DataRecBase**>(std::calloc(zrodlo.Pojemnosc, sizeof(DataRecBase*)));
    if (!Elementy) throw std::bad_alloc();
    Pojemnosc = zrodlo.Pojemnosc;
  }
  for (int i = 0; i < zrodlo.Ilosc; ++i) {
    Elementy[i] = UtworzKopie(*zrodlo.Elementy[i]);
    Ilosc = i + 1;
  }
}

void DataBufBase::DodajZPuli(const DataRecBase& rek) {
  if (Ilosc >= Pojemnosc) Powieksz();
  // Reuses the object parked in the slot by UsunDoPuli or CzyscDoPuli and creates one only when
  // the slot is empty.
  if (!Elementy[Ilosc]) Elementy[Ilosc] = UtworzRek();
  KopiujRek(Elementy[Ilosc], &rek);
  ++Ilosc;
}

void DataBufBase::UsunDoPuli(int idx) {
  if (idx < 0 || idx >= Ilosc) return;
  DataRecBase* r = Elementy[idx];
  std::memmove(Elementy + idx, Elementy + idx + 1, sizeof(DataRecBase*) * (Ilosc - idx - 1));
  // The removed object is parked just past the new end instead of being deleted, ready for
  // DodajZPuli.
  Elementy[Ilosc - 1] = r;
  --Ilosc;
}

void DataBufBase::CzyscDoPuli() {
  Ilosc = 0;
  KluczSortowania = -1;
}
