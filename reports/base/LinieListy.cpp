/*
 * Splits report list lines into text and key at the last "=", makes the keys usable and sorts the
 * lines. NormalizujKluczeListy and SortujLinieListy both split through PodzielLinieListy. The
 * helper Liczba decides what counts as an integer, both for keys and for numeric sorting.
 */
#include "reports/base/LinieListy.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "reports/base/RapDescRec.h"

namespace {

// The text as an integer; false for anything else (blanks around it allowed).
bool Liczba(const AnsiString& t, long long& wynik) {
  const std::string s = t.Trim().str();
  if (s.empty()) return false;
  // One sign is allowed, but a sign alone is not a number. Every later character must be a digit,
  // and a value out of stoll's range gives false.
  std::size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i == s.size()) return false;
  for (std::size_t j = i; j < s.size(); ++j)
    if (s[j] < '0' || s[j] > '9') return false;
  try {
    wynik = std::stoll(s);
  } catch (...) {
    return false;
  }
  return true;
}

AnsiString Tekst(const AnsiString& linia) {
  AnsiString t, k;
  PodzielLinieListy(linia, t, k);
  return t;
}

}  // namespace

void PodzielLinieListy(const AnsiString& linia, AnsiString& tekst, AnsiString& klucz) {
  const std::string s = linia.str();
  // The last "=" splits, so "a=b=5" gives text "a=b" and key "5".
  const std::size_t p = s.rfind('=');
  if (p == std::string::npos) {
    tekst = linia;
    klucz = AnsiString();
    return;
  }
  tekst = AnsiString(s.substr(0, p));
  klucz = AnsiString(s.substr(p + 1));
}

void NormalizujKluczeListy(TStringList& linie) {
  std::set<long long> klucze;
  std::vector<bool> bezKlucza(static_cast<std::size_t>(linie.Count()), false);
  for (int i = 0; i < linie.Count(); ++i) {
    AnsiString tekst, klucz;
    PodzielLinieListy(linie[i], tekst, klucz);
    long long n = 0;
    if (!klucz.IsEmpty() && Liczba(klucz, n)) {
      klucze.insert(n);
      continue;
    }
    bezKlucza[static_cast<std::size_t>(i)] = true;
    // A line with an empty key, or with no "=", is marked keyless but left unchanged. A
    // non-integer key is joined to the text with "-", so "Ala=x" becomes "Ala-x".
    if (klucz.IsEmpty()) continue;
    std::string k = klucz.str();
    std::replace(k.begin(), k.end(), '=', '-');
    linie.Put(i, tekst + "-" + AnsiString(k));
  }
  // When the distinct integer keys are as many as the lines, every line already has its own key.
  // Otherwise each keyless line gets its position: "a=1", "b=1", "c" turns "c" into "c=2".
  if (static_cast<int>(klucze.size()) == linie.Count()) return;
  for (int i = 0; i < linie.Count(); ++i)
    if (bezKlucza[static_cast<std::size_t>(i)]) linie.Put(i, linie[i] + "=" + IntToStr(i));
}

bool CzyNazwyLiczbowe(const TStringList& linie) {
  for (int i = 0; i < linie.Count(); ++i) {
    long long n = 0;
    if (!Liczba(Tekst(linie[i]), n)) return false;
  }
  return true;
}

int PorownajNazwyLiczbowo(const AnsiString& a, const AnsiString& b) {
  long long x = 0, y = 0;
  // A non-integer counts as 0, so in a mixed comparison "x" ranks with "0".
  if (!Liczba(a, x)) x = 0;
  if (!Liczba(b, y)) y = 0;
  return x < y ? -1 : (x > y ? 1 : 0);
}

void SortujLinieListy(RapDescRec& opis) {
  TStringList& linie = opis.DescValues;
  const int n = linie.Count();
  const bool wybrany = opis.DescItemIndex >= 0 && opis.DescItemIndex < n;
  const bool pierwszy = opis.DescPierwszy >= 0 && opis.DescPierwszy < n;
  // The chosen line and the first line are saved by their text before sorting, since sorting
  // changes the indexes.
  const AnsiString liniaWybrana = wybrany ? linie[opis.DescItemIndex] : AnsiString();
  const AnsiString liniaPierwsza = pierwszy ? linie[opis.DescPierwszy] : AnsiString();
  if (CzyNazwyLiczbowe(linie)) {
    std::vector<AnsiString> v;
    for (int i = 0; i < n; ++i) v.push_back(linie[i]);
    // The stable sort keeps lines with equal numbers in their former order.
    std::stable_sort(v.begin(), v.end(), [](const AnsiString& a, const AnsiString& b) {
      return PorownajNazwyLiczbowo(Tekst(a), Tekst(b)) < 0;
    });
    linie.Clear();
    for (const AnsiString& l : v) linie.Add(l);
  } else {
    linie.Sort();
  }
  // Lines are found again by their whole text (with the key, so equal names stay apart).
  auto znajdz = [&linie](const AnsiString& l) {
    for (int i = 0; i < linie.Count(); ++i)
      if (linie[i] == l) return i;
    return -1;
  };
  if (pierwszy) {
    const int i = znajdz(liniaPierwsza);
    // A line already at 0 is not moved. When the saved line cannot be found, DescPierwszy keeps
    // its old value.
    if (i > 0) {
      linie.Delete(i);
      linie.Insert(0, liniaPierwsza);
    }
    if (i >= 0) opis.DescPierwszy = 0;
  }
  if (wybrany) {
    const int i = znajdz(liniaWybrana);
    if (i >= 0) opis.DescItemIndex = i;
  }
}
