/*
 * Keeps two lists: the roles (code, title, description) and the components, whose role, default
 * role and order number can be read or changed by number or by exact name. Lookups scan linearly
 * and take the first match, so with duplicate numbers or names only the earliest entry is reached.
 * The left-out role nullWart_ decides which components count as chosen in getOpis, getSkladn and
 * markSkladn. Sorting by order number rearranges the places that getSkladnikByIndeks, getSkladn
 * and markSkladn address.
 */
#include "platform/dizod/LkSkladniki.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"

void TLkSkladniki::Czysc() {
  pozycje_.clear();
  skladniki_.clear();
}

void TLkSkladniki::DodajPozycje(int kod, const AnsiString& tytul, const AnsiString& opis) {
  pozycje_.push_back(Pozycja{kod, tytul, opis});
}

const TLkSkladniki::Pozycja& TLkSkladniki::getPozycja(int i) const {
  // An out-of-range place raises here instead of returning a default, unlike the lookups by code
  // or number.
  if (i < 0 || i >= getIloscPozycji()) throw EListError("Indeks roli poza zakresem");
  return pozycje_[static_cast<size_t>(i)];
}

// The first role with the code wins, and an unknown code yields an empty title.
AnsiString TLkSkladniki::getTytulPozycji(int kod) const {
  for (const Pozycja& p : pozycje_)
    if (p.Kod == kod) return p.Tytul;
  return AnsiString();
}

void TLkSkladniki::DodajSkladnik(int numer, int rola, int rolaDomyslna, const AnsiString& nazwa,
                                 const AnsiString& tytul) {
  // A new component keeps order -1, so it sorts after every ordered component until
  // setKolejnoscSkladnika gives it a number.
  Skladnik s;
  s.Numer = numer;
  s.Rola = rola;
  s.RolaDomyslna = rolaDomyslna;
  s.Nazwa = nazwa;
  s.Tytul = tytul;
  skladniki_.push_back(s);
}

int TLkSkladniki::getSkladnikByIndeks(int i) const {
  if (i < 0 || i >= getIloscSkladnikow()) return -1;
  return skladniki_[static_cast<size_t>(i)].Numer;
}

TLkSkladniki::Skladnik* TLkSkladniki::Znajdz(int numer) {
  for (Skladnik& s : skladniki_)
    if (s.Numer == numer) return &s;
  return nullptr;
}
const TLkSkladniki::Skladnik* TLkSkladniki::Znajdz(int numer) const {
  // The const lookups reuse the non-const search and modify nothing through the cast.
  return const_cast<TLkSkladniki*>(this)->Znajdz(numer);
}
TLkSkladniki::Skladnik* TLkSkladniki::Znajdz(const AnsiString& nazwa) {
  for (Skladnik& s : skladniki_)
    if (s.Nazwa == nazwa) return &s;
  return nullptr;
}
const TLkSkladniki::Skladnik* TLkSkladniki::Znajdz(const AnsiString& nazwa) const {
  return const_cast<TLkSkladniki*>(this)->Znajdz(nazwa);
}

AnsiString TLkSkladniki::getNazwaSkladnika(int numer) const {
  const Skladnik* s = Znajdz(numer);
  return s ? s->Nazwa : AnsiString();
}
AnsiString TLkSkladniki::getTytulSkladnika(int numer) const {
  const Skladnik* s = Znajdz(numer);
  return s ? s->Tytul : AnsiString();
}
int TLkSkladniki::getRolaSkladnika(int numer) const {
  const Skladnik* s = Znajdz(numer);
  return s ? s->Rola : -1;
}
int TLkSkladniki::getDomyslnaRolaSkladnika(int numer) const {
  const Skladnik* s = Znajdz(numer);
  return s ? s->RolaDomyslna : -1;
}
int TLkSkladniki::getKolejnoscSkladnika(int numer) const {
  const Skladnik* s = Znajdz(numer);
  return s ? s->Kolejnosc : -1;
}
void TLkSkladniki::setRolaSkladnika(int numer, int rola) {
  if (Skladnik* s = Znajdz(numer)) s->Rola = rola;
}
void TLkSkladniki::setKolejnoscSkladnika(int numer, int kolejnosc) {
  if (Skladnik* s = Znajdz(numer)) s->Kolejnosc = kolejnosc;
}
int TLkSkladniki::getRolaSkladnika(const AnsiString& nazwa) const {
  const Skladnik* s = Znajdz(nazwa);
  return s ? s->Rola : -1;
}
void TLkSkladniki::setRolaSkladnika(const AnsiString& nazwa, int rola) {
  if (Skladnik* s = Znajdz(nazwa)) s->Rola = rola;
}
void TLkSkladniki::setKolejnoscSkladnika(const AnsiString& nazwa, int kolejnosc) {
  if (Skladnik* s = Znajdz(nazwa)) s->Kolejnosc = kolejnosc;
}

void TLkSkladniki::SortujSkladnikiWgKolejnosci() {
  std::stable_sort(skladniki_.begin(), skladniki_.end(), [](const Skladnik& a, const Skladnik& b) {
    // Negative orders go last. For orders {2, -1, 0} the result is 0, 2, -1. Ties, and the
    // negatives among themselves, keep their relative places because the sort is stable.
    if ((a.Kolejnosc < 0) != (b.Kolejnosc < 0)) return b.Kolejnosc < 0;
    if (a.Kolejnosc < 0) return false;
    return a.Kolejnosc < b.Kolejnosc;
  });
}

// Every component, including left-out ones, gets back the role it was added with.
void TLkSkladniki::PrzywrocDomyslneRole() {
  for (Skladnik& s : skladniki_) s.Rola = s.RolaDomyslna;
}

AnsiString TLkSkladniki::getOpis() const {
  AnsiString opis;
  for (const Skladnik& s : skladniki_) {
    // Left-out components are skipped. In the ordered kind, title "Date" with role title "desc"
    // gives "Date desc", and a role with no title leaves a trailing space.
    if (s.Rola == nullWart_) continue;
    if (!opis.IsEmpty()) opis += ", ";
    opis += s.Tytul;
    if (RodzajWyboru == 0) opis += " " + getTytulPozycji(s.Rola);
  }
  return opis;
}

void TLkSkladniki::getSkladn(bool& jest, bool& zaznaczony, AnsiString& tekst, int indeks) const {
  jest = indeks >= 0 && indeks < getIloscSkladnikow();
  // Outside the list all three outputs are cleared rather than left as they were.
  zaznaczony = jest && skladniki_[static_cast<size_t>(indeks)].Rola != nullWart_;
  tekst = jest ? skladniki_[static_cast<size_t>(indeks)].Tytul : AnsiString();
}

void TLkSkladniki::markSkladn(bool zaznaczony, int indeks) {
  // Places outside the list are ignored.
  if (indeks < 0 || indeks >= getIloscSkladnikow()) return;
  int rola = nullWart_;
  if (zaznaczony) {
    // This fallback applies when no role differs from nullWart_: it is 0, or 1 when nullWart_ is
    // 1, so a ticked component never gets the left-out role. Example: with nullWart_ 0 and role
    // codes {0, 3}, marking sets 3.
    rola = nullWart_ == 1 ? 0 : 1;
    for (const Pozycja& p : pozycje_)
      if (p.Kod != nullWart_) {
        rola = p.Kod;
        break;
      }
  }
  skladniki_[static_cast<size_t>(indeks)].Rola = rola;
}
