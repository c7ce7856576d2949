/*
 * Builds and fills the per-day or per-week entries of a stock history row, and orders both the
 * entry and row buffers. UstawDni or UstawTygodnie creates every entry and sorts by the key that
 * DodajDzien or DodajTydzien then searches. A quantity for a day or week without an entry is
 * dropped.
 */
#include "reports/turnover/kinds/HistoriaStanu.h"

#include <cmath>
#include <cstdlib>

#include "platform/dizod/DizodDates.h"
#include "platform/dizod/DizodText.h"

namespace {
// The key's sign gives the direction; Tekst maps string results to -1, 0 or 1 so that the product
// keeps that sign.
int Znak(int klucz) { return klucz < 0 ? -1 : 1; }
int Tekst(const AnsiString& a, const AnsiString& b) {
  const int r = LkStrCmp(a, b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}
}  // namespace

int ZmStanuBuf::Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const {
  const auto* x = static_cast<const ZmStanuRec*>(a);
  const auto* y = static_cast<const ZmStanuRec*>(b);
  int r = 0;
  switch (std::abs(klucz)) {
    case 1: r = KvCmp(x->Data.Val, y->Data.Val); break;
    case 2: r = KvCmp(x->NrTygodnia, y->NrTygodnia); break;
    // Unknown keys, 0 included, compare as equal.
    default: return 0;
  }
  return r * Znak(klucz);
}

HistStanuRec& HistStanuRec::operator=(const HistStanuRec& o) {
  if (this == &o) return *this;
  Id = o.Id;
  Nazwa = o.Nazwa;
  Sww = o.Sww;
  Kat = o.Kat;
  Producent = o.Producent;
  ProducentId = o.ProducentId;
  KatId = o.KatId;
  Asort = o.Asort;
  AsId = o.AsId;
  ArtId = o.ArtId;
  Klucz = o.Klucz;
  Artykul = o.Artykul;
  Kod = o.Kod;
  JMNazwa = o.JMNazwa;
  StanPocz = o.StanPocz;
  Zmiany = o.Zmiany;
  Opis1 = o.Opis1;
  Opis2 = o.Opis2;
  Opis3 = o.Opis3;
  Opis4 = o.Opis4;
  return *this;
}

void HistStanuRec::Czysc() {
  Id = ProducentId = KatId = AsId = ArtId = 0;
  Klucz = -1;
  Nazwa = Sww = Kat = Producent = Asort = Artykul = Kod = JMNazwa = AnsiString();
  Opis1 = Opis2 = Opis3 = Opis4 = AnsiString();
  StanPocz = 0;
  Zmiany.Czysc();
}

void HistStanuRec::UstawDni(TDateTime od, TDateTime do_) {
  Zmiany.Czysc();
  ZmStanuRec z;
  // Both ends are cut to whole days and included: od 10.5 and do_ 12.2 give entries for days 10,
  // 11 and 12. A do_ before od gives none.
  for (double d = std::floor(od.Val); d <= std::floor(do_.Val); d += 1) {
    z.Data = TDateTime(d);
    Zmiany.Dodaj(z);
  }
  Zmiany.Sortuj(1, -1);
}

void HistStanuRec::UstawTygodnie(TDateTime od, TDateTime do_) {
  Zmiany.Czysc();
  ZmStanuRec z;
  int poprzedni = -1;
  const double koniec = std::floor(do_.Val);
  // Scans six days past do_ so that the closing Saturday of the last week is reached; that entry
  // is then dated do_. An entry is made on each Saturday whose week number differs from the last
  // one added.
  for (double d = std::floor(od.Val); d <= koniec + 6; d += 1) {
    const TDateTime dzien(d);
    const int tydzien = QFmtNrTygRoku(dzien);
    if (tydzien != poprzedni && DayOfWeek(dzien) == 7) {
      z.NrTygodnia = tydzien;
      z.Data = d > koniec ? do_ : dzien;
      Zmiany.Dodaj(z);
      poprzedni = tydzien;
    }
  }
  Zmiany.Sortuj(2, -1);
}

void HistStanuRec::Dodaj(int klucz, const ZmStanuRec& wzor, double iloscPlus, double iloscMinus) {
  int idx = 0;
  if (!Zmiany.ZnajdzIdx(klucz, wzor, idx)) return;
  ZmStanuRec z;
  Zmiany.Pobierz(idx, z);
  z.IloscPlus += iloscPlus;
  z.IloscMinus += iloscMinus;
  // The entry is copied out, changed, and written back with Ustaw.
  Zmiany.Ustaw(idx, z);
}

void HistStanuRec::DodajDzien(TDateTime data, double iloscPlus, double iloscMinus) {
  ZmStanuRec wzor;
  wzor.Data = data;
  Dodaj(1, wzor, iloscPlus, iloscMinus);
}

void HistStanuRec::DodajTydzien(TDateTime data, double iloscPlus, double iloscMinus) {
  ZmStanuRec wzor;
  wzor.NrTygodnia = QFmtNrTygRoku(data);
  Dodaj(2, wzor, iloscPlus, iloscMinus);
}

int HistStanuBuf::Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const {
  const auto* x = static_cast<const HistStanuRec*>(a);
  const auto* y = static_cast<const HistStanuRec*>(b);
  int r = 0;
  switch (std::abs(klucz)) {
    case 1: r = Tekst(x->Nazwa, y->Nazwa); break;
    case 2: r = Tekst(x->Kod, y->Kod); break;
    case 10: r = Tekst(x->JMNazwa, y->JMNazwa); break;
    case 11: r = KvCmp(x->Id, y->Id); break;
    case 29:
      // Keys 29 and 46 break ties by name.
      r = Tekst(x->Asort, y->Asort);
      if (r == 0) r = Tekst(x->Nazwa, y->Nazwa);
      break;
    case 46:
      r = Tekst(x->Kat, y->Kat);
      if (r == 0) r = Tekst(x->Nazwa, y->Nazwa);
      break;
    case 48: r = KvCmp(x->ArtId, y->ArtId); break;
    case 49: r = KvCmp(x->AsId, y->AsId); break;
    default: return 0;
  }
  return r * Znak(klucz);
}
