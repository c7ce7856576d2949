/*
 * Holds a report's component list: Czysc resets it, DodajPozycje and DodajSkladnik append roles
 * and components, and getOpis joins the titles of components whose role differs from nullWart_.
 */
#include "reports/turnover/filter/LkSkladniki.h"

#include <algorithm>

void TLkSkladniki::Czysc() {
  RodzajWyboru = 0;
  caption_ = AnsiString();
  prefix_ = AnsiString();
  nullWart_ = 0;
  pozycje_.clear();
  skladniki_.clear();
}

void TLkSkladniki::DodajPozycje(int kod, const AnsiString& tytul, const AnsiString& opis) {
  pozycje_.push_back({kod, tytul, opis});
}

AnsiString TLkSkladniki::getTytulPozycji(int kod) const {
  for (const auto& p : pozycje_)
    if (p.Kod == kod) return p.Tytul;
  return AnsiString();
}

void TLkSkladniki::DodajSkladnik(int numer, int rola, int rolaDomyslna, const AnsiString& nazwa,
                                 const AnsiString& tytul) {
  Skladnik s;
  s.Numer = numer;
  s.Rola = rola;
  s.RolaDomyslna = rolaDomyslna;
  // Kolejnosc starts as the adding index, so sorting before any setKolejnoscSkladnika call keeps
  // the adding order.
  s.Kolejnosc = static_cast<int>(skladniki_.size());
  s.Nazwa = nazwa;
  s.Tytul = tytul;
  skladniki_.push_back(s);
}

void TLkSkladniki::SortujSkladnikiWgKolejnosci() {
  // stable_sort keeps components with equal Kolejnosc in their current relative order.
  std::stable_sort(skladniki_.begin(), skladniki_.end(),
                   [](const Skladnik& a, const Skladnik& b) { return a.Kolejnosc < b.Kolejnosc; });
}

void TLkSkladniki::PrzywrocDomyslneRole() {
  for (auto& s : skladniki_) s.Rola = s.RolaDomyslna;
}

AnsiString TLkSkladniki::getOpis() const {
  AnsiString opis;
  for (const auto& s : skladniki_) {
    // Components whose role equals the left-out role are skipped; e.g. titles A, B, C with B left
    // out give "A, C".
    if (s.Rola == nullWart_) continue;
    if (!opis.IsEmpty()) opis += ", ";
    opis += s.Tytul;
  }
  return opis;
}
