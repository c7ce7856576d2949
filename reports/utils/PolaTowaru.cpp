/*
 * Reads goods attributes by number from the suite's goods buffer: each read locks the buffer on
 * one item, takes one column named in kPola and releases it. The text, integer and floating-point
 * readers choose by the table's flags and treat the VAT rate, category and record-price columns
 * specially. DodajTowar and ZnajdzLubDodajTowar fill an indexed report list with id and name, and
 * OpisStawkiVat formats a VAT rate, optionally paired with an earlier one.
 */
#include "reports/utils/PolaTowaru.h"

#include <memory>

#include "platform/brk/MacIntegerIndex.h"
#include "platform/rtl/Format.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXStawkiVat.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/utils/RapListaIndeksowana.h"

namespace {


// Column of each attribute and how the text accessor reads it; attributes 9 and 10 test
// KatId for null first.
struct OpisPola {
  const char* kolumna;
  bool tekstowe;   // the text accessor gives the field's text
  bool liczbowe;   // the integer and floating-point accessors give its number
};

// Indexed by the attribute numbers (ptNazwa, ptStawka and so on), so the order must match them;
// CenaEw and Ilosc carry neither flag and are read only through special cases.
constexpr OpisPola kPola[] = {
    {"Nazwa", true, false},      {"Kod", true, false},       {"Indeks2", true, false},
    {"Indeks1", true, false},    {"Skrot", true, false},     {"JM", true, false},
    {"Stawka", false, true},     {"Asortyment", true, false}, {"AsId", false, true},
    {"Kategoria", true, false},  {"KatId", false, true},     {"CenaEw", false, false},
    {"Producent", false, true},  {"Opis1", true, false},     {"Opis2", true, false},
    {"Opis3", true, false},      {"Opis4", true, false},     {"Artykul", true, false},
    {"ArtId", false, true},      {"NazwaProducenta", true, false}, {"Ilosc", false, false},
    {"Aktywny", true, true},     {"JMId", true, true},
};
constexpr int kIlePol = static_cast<int>(sizeof kPola / sizeof kPola[0]);

// Runs the read with the buffer placed on the item, releasing it afterwards in every case.
template <class F>
auto NaTowarze(TDmORXWDWykazy* wykazy, int towId, F czytaj) {
  // Lock and release are paired by the Zwolnij destructor, so an exception from czytaj still
  // unlocks the buffer.
  TORXBuforTowarow* bufor = wykazy->GetBuforTowarowWczytany();
  bufor->ZablokujNaTowarze(towId);
  struct Zwolnij {
    TORXBuforTowarow* b;
    ~Zwolnij() { b->Odblokuj(); }
  } zwolnij{bufor};
  return czytaj(*bufor);
}

bool KategoriaPusta(const TORXBuforTowarow& b) { return b.FieldByName("KatId")->GetIsNull(); }

}  // namespace

AnsiString PobierzPoleTowaruTekst(TDmORXWDWykazy* wykazy, int towId, int pole) {
  if (pole < 0 || pole >= kIlePol) return AnsiString();
  const OpisPola& p = kPola[pole];
  return NaTowarze(wykazy, towId, [&](TORXBuforTowarow& b) -> AnsiString {
    switch (pole) {
      case ptStawka:
        // The stored rate number is turned into its name by NazwaStawkiVat.
        return NazwaStawkiVat(static_cast<int16_t>(b.FieldByName(p.kolumna)->GetAsInteger()), false);
      case ptKategoria:
        // A null KatId means no category, giving an empty text whatever the Kategoria column
        // holds.
        return KategoriaPusta(b) ? AnsiString() : b.FieldByName(p.kolumna)->GetAsString();
      case ptCenaEw:
        // Two decimals, e.g. 12.5 gives "12.50".
        return FormatFloat("0.00", b.FieldByName(p.kolumna)->GetAsFloat());
      default:
        // Numeric-only columns such as AsId give an empty text.
        return p.tekstowe ? b.FieldByName(p.kolumna)->GetAsString() : AnsiString();
    }
  });
}

int PobierzPoleTowaruInt(TDmORXWDWykazy* wykazy, int towId, int pole) {
  // Attributes without the numeric flag return 0 without touching the buffer.
  if (pole < 0 || pole >= kIlePol || !kPola[pole].liczbowe) return 0;
  return NaTowarze(wykazy, towId, [&](TORXBuforTowarow& b) -> int {
    if (pole == ptKatId && KategoriaPusta(b)) return 0;
    return b.FieldByName(kPola[pole].kolumna)->GetAsInteger();
  });
}

double PobierzPoleTowaruDouble(TDmORXWDWykazy* wykazy, int towId, int pole) {
  if (pole < 0 || pole >= kIlePol) return 0.0;
  // CenaEw and Ilosc are read as floats although they lack the numeric flag; the other numeric
  // columns are read as integers and widened.
  const bool zmiennoprzecinkowe = pole == ptCenaEw || pole == ptIlosc;
  if (!zmiennoprzecinkowe && !kPola[pole].liczbowe) return 0.0;
  return NaTowarze(wykazy, towId, [&](TORXBuforTowarow& b) -> double {
    if (pole == ptKatId && KategoriaPusta(b)) return 0.0;
    TORXPoleBufora* f = b.FieldByName(kPola[pole].kolumna);
    return zmiennoprzecinkowe ? f->GetAsFloat() : static_cast<double>(f->GetAsInteger());
  });
}

int PobierzTypTowaru(TDmORXWDWykazy* wykazy, int towId) {
  return NaTowarze(wykazy, towId,
                   [](TORXBuforTowarow& b) { return b.FieldByName("TypTowaru")->GetAsInteger(); });
}

void DodajTowar(TRapListaIndeksowana& lista, int towId, TDmORXWDWykazy* wykazy) {
  // An item already in the list is not added again, so its name is not read a second time.
  if (lista.Znajdz(towId)) return;
  auto rek = std::make_unique<TowarOpisRec>();
  rek->Id = towId;
  rek->Nazwa = PobierzPoleTowaruTekst(wykazy, towId, ptNazwa);
  // release hands the record to Dodaj; until then the unique_ptr frees it if reading the name
  // throws.
  lista.Dodaj(rek.release());
}

TowarOpisRec* ZnajdzLubDodajTowar(TRapListaIndeksowana& lista, int towId, TDmORXWDWykazy* wykazy) {
  TowarOpisRec* rek = lista.Znajdz(towId);
  if (rek) return rek;
  DodajTowar(lista, towId, wykazy);
  // Looked up again after adding, since DodajTowar returns nothing.
  return lista.Znajdz(towId);
}

AnsiString OpisStawkiVat(TMacIntegerIndex* poprzednie, int towId, short stawka, int tryb) {
  // A negative item id gives an empty text.
  if (towId < 0) return AnsiString();
  int poprzednia = 0;
  // poprzednia is used as the earlier rate only when IndexOf gives 0 or above; a null map counts
  // as not found.
  const bool jest = poprzednie && poprzednie->IndexOf(towId, poprzednia) >= 0;
  // tryb 1 gives "earlier/current", tryb 2 only the earlier rate; otherwise, or with no earlier
  // rate, the current rate alone.
  if (tryb == 1 && jest)
    return NazwaStawkiVat(static_cast<int16_t>(poprzednia), false) + "/" + NazwaStawkiVat(stawka, true);
  if (tryb == 2 && jest) return NazwaStawkiVat(static_cast<int16_t>(poprzednia), true);
  return NazwaStawkiVat(stawka, true);
}
