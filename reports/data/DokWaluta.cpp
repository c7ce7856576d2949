/*
 * Keeps one document's amounts per currency and merges repeated amounts into the rows already
 * held. DodajWgNazwy and DodajWgId each scan the rows in order and add both amounts to the first
 * match. When no row matches, they hand over to DodajNowy, which builds a fresh record and passes
 * it to the base buffer's Dodaj. SumaDokKwota and ZnajdzWgId read the rows back through Rek, and
 * Porownaj supplies the sort keys.
 */
#include "reports/data/DokWaluta.h"

#include "reports/data/TekstCmp.h"

// Key 1 sorts by currency name through KvTekstCmp and key 2 by WalId. A negative key reverses the
// sign, and any other key, 0 included, makes every pair compare equal.
int DokWalutaBuf::Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const {
  const auto* x = static_cast<const DokWalutaRec*>(a);
  const auto* y = static_cast<const DokWalutaRec*>(b);
  switch (klucz) {
    case 1: return KvTekstCmp(x->NazwaWaluty, y->NazwaWaluty);
    case -1: return -KvTekstCmp(x->NazwaWaluty, y->NazwaWaluty);
    case 2: return KvCmp(x->WalId, y->WalId);
    case -2: return -KvCmp(x->WalId, y->WalId);
    default: return 0;
  }
}

void DokWalutaBuf::DodajNowy(int32_t walId, const AnsiString& nazwa, double walKwota, double dokKwota, double kurs) {
  DokWalutaRec r;
  r.WalId = walId;
  r.NazwaWaluty = nazwa;
  r.WalKwota = walKwota;
  r.DokKwota = dokKwota;
  r.Kurs = kurs;
  Dodaj(r);
}

bool DokWalutaBuf::DodajWgNazwy(int32_t walId, const AnsiString& nazwa, double walKwota, double dokKwota, double kurs) {
  for (int i = 0; i < Ilosc; ++i) {
    DokWalutaRec* r = Rek(i);
    // Case is ignored, so "eur" after "EUR" lands in the EUR row. That row keeps its own WalId,
    // name and Kurs, and the walId and kurs passed now are dropped.
    if (r->NazwaWaluty.AnsiCompareIC(nazwa) == 0) {
      r->WalKwota += walKwota;
      r->DokKwota += dokKwota;
      return true;
    }
  }
  // A row is appended only when the scan found nothing, which is what the false return tells the
  // caller.
  DodajNowy(walId, nazwa, walKwota, dokKwota, kurs);
  return false;
}

bool DokWalutaBuf::DodajWgId(int32_t walId, const AnsiString& nazwa, double walKwota, double dokKwota, double kurs) {
  for (int i = 0; i < Ilosc; ++i) {
    DokWalutaRec* r = Rek(i);
    // Only the id is matched, so a different name under the same WalId still merges. For example,
    // amounts 10 and then 5 for WalId 3 leave one row with WalKwota 15.
    if (r->WalId == walId) {
      r->WalKwota += walKwota;
      r->DokKwota += dokKwota;
      return true;
    }
  }
  DodajNowy(walId, nazwa, walKwota, dokKwota, kurs);
  return false;
}

double DokWalutaBuf::SumaDokKwota() const {
  double s = 0;
  // Adds up the document-currency amounts of all rows; an empty buffer gives 0.
  for (int i = 0; i < Ilosc; ++i) s += Rek(i)->DokKwota;
  return s;
}

bool DokWalutaBuf::ZnajdzWgId(int32_t walId, DokWalutaRec*& rek) const {
  for (int i = 0; i < Ilosc; ++i)
    if (Rek(i)->WalId == walId) {
      // rek points at the held row itself, so writes through it change the buffer. When nothing
      // matches, rek is left as the caller passed it.
      rek = Rek(i);
      return true;
    }
  return false;
}
