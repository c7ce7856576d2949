/*
 * Sorts the sales report's row pointers and list pointers in place by a key chosen at run time,
 * held as a member pointer in a variant. std::visit turns the variant's alternative into a
 * concrete member-pointer type, so each key type gets its own comparison. Porownaj folds each
 * comparison to -1, 0 or 1, and Przed turns that and the tie-break result into the strict ordering
 * std::sort needs.
 */
#include "reports/sales/SprzSortowanie.h"

#include <algorithm>

#include "platform/rtl/Collate.h"

namespace {

// -1, 0 or 1 as a's key is below, equal to or above b's.
template <class T>
int Porownaj(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, AnsiString>) {
    const int c = AnsiCompareText(a, b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  } else {
    return a < b ? -1 : (b < a ? 1 : 0);
  }
}

// Whether a goes first, given the comparison c of the first keys and d of the tie-breaks.
bool Przed(int tryb, bool tekst, int c, int d) {
  // Text keys go A to Z only for a positive mode, while numeric keys go smaller first only for a
  // mode of 0 or below. For example, with mode 1 and numbers 5 and 3, c is 1 and rosnaco is false,
  // so 5 goes first.
  const bool rosnaco = tekst ? tryb > 0 : tryb <= 0;
  if (c != 0) return rosnaco ? c < 0 : c > 0;
  // The tie-break runs A to Z for a positive mode and Z to A otherwise, whatever the first key's
  // type.
  return tryb > 0 ? d < 0 : d > 0;
}

template <class E>
void Sortuj(std::vector<E*>& v, const SprzSortowanie<E>& p) {
  if (v.size() < 2) return;
  std::visit(
      [&](auto klucz) {
        using T = std::remove_cvref_t<decltype(std::declval<E>().*klucz)>;
        const bool tekst = std::is_same_v<T, AnsiString>;
        // The direct form has no tie-break: d is 0, so rows with equal keys compare false both
        // ways and std::sort leaves them in no set order.
        std::sort(v.begin(), v.end(),
                  [&](const E* a, const E* b) { return Przed(p.Tryb, tekst, Porownaj(a->*klucz, b->*klucz), 0); });
      },
      p.Klucz1);
}

}  // namespace

void SortujWiersze(TSprzWiersze& wiersze, const SprzSortowanie<SprzWierszRec>& porzadek) { Sortuj(wiersze, porzadek); }

void SortujWiersze(std::vector<TSprzListaWierszy*>& listy, const SprzSortowanie<TSprzListaWierszy>& porzadek) {
  Sortuj(listy, porzadek);
}

void SortujWiersze(TSprzWiersze& wiersze, const SprzSortowanieOpisu& p) {
  if (wiersze.size() < 2) return;
  auto remis = [&](const SprzWierszRec* a, const SprzWierszRec* b) {
    // A null Klucz2 makes every pair of equal first keys tie. In this form each row's Opis must be
    // non-null, both here and for description keys below.
    return p.Klucz2 ? Porownaj(a->Opis->*p.Klucz2, b->Opis->*p.Klucz2) : 0;
  };
  std::visit(
      [&](auto klucz) {
        using P = decltype(klucz);
        // A double of the row itself is the one key read from the row rather than through Opis,
        // and it is always compared as a number.
        if constexpr (std::is_same_v<P, double SprzWierszRec::*>) {
          std::sort(wiersze.begin(), wiersze.end(), [&](const SprzWierszRec* a, const SprzWierszRec* b) {
            return Przed(p.Tryb, false, Porownaj(a->*klucz, b->*klucz), remis(a, b));
          });
        } else {
          using T = std::remove_cvref_t<decltype(std::declval<TowarOpisRec>().*klucz)>;
          const bool tekst = std::is_same_v<T, AnsiString>;
          std::sort(wiersze.begin(), wiersze.end(), [&](const SprzWierszRec* a, const SprzWierszRec* b) {
            return Przed(p.Tryb, tekst, Porownaj(a->Opis->*klucz, b->Opis->*klucz), remis(a, b));
          });
        }
      },
      p.Klucz1);
}
