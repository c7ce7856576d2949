/*
 * Persists and applies the goods-type filter. Two name tables pair each flag with its registry
 * value name and its sub-value key. The save and load functions walk group 0's seven kinds and
 * groups 1..6 through Zapisz and Wczytaj. The SQL builder and the per-item check read the same
 * three bit sets, so a state filled by the loader drives both the sub-query and the thinning of an
 * id set.
 */
#include "reports/utils/FiltrTypowTowarow.h"

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/utils/UstawieniaRap.h"

namespace {

// Stored names of the flags: the seven kinds of ordinary goods (group 0), then groups 1..6.
struct UstawienieFiltru {
  const char* nazwa;  // registry value
  const char* klucz;  // sub-value key in "P1"
};

constexpr UstawienieFiltru kRodzaje[7] = {
    {"FiltrTowaryZwykle", "FTTTZ"},  {"FiltrTowaryPrasa", "FTTTP"},     {"FiltrTowaryPaliwa", "FTTTPa"},
    {"FiltrTowaryKartony", "FTTTK"}, {"FiltrTowaryWiniety", "FTTTW"},   {"FiltrTowaryZestawy", "FTTTZe"},
    {"FiltrTowaryReceptury", "FTTTR"},
};

// Indexed by group number. Entry 0 is empty because group 0 is stored through its seven kinds in
// kRodzaje.
constexpr UstawienieFiltru kGrupy[7] = {
    {nullptr, nullptr},          {"FiltrOpakowania", "FTTO"}, {"FiltrUslugi", "FTTU"},
    {"FiltrPrePaidy", "FTTPP"},  {"FiltrJednOpak", "FTTJOPK"}, {"FiltrJednOplata", "FTTJOPL"},
    {"FiltrKaucjaDRS", "FTTKD"},
};

constexpr const char* kParametrFiltru = "P1";

void Zapisz(TMConfig* config, TORXKonfigReg* rej, const UstawienieFiltru& u, bool wartosc) {
  ZapiszWartosc(config, rej, tuLiczba, wartosc ? "1" : "0", u.nazwa, kParametrFiltru, u.klucz, false);
}

int Wczytaj(TMConfig* config, TORXKonfigReg* rej, const UstawienieFiltru& u) {
  // A missing or non-integer value comes back as -1, which the loader treats as nothing stored.
  return StrToIntDef(WczytajWartosc(config, rej, tuLiczba, u.nazwa, kParametrFiltru, u.klucz, false), -1);
}

}  // namespace

void ZapiszFiltrTypowTowarow(const TStanFiltruTypowTowarow& lista, TMConfig* config, TORXKonfigReg* rej) {
  // Group 0's kinds are written only when the group is offered; each offered group 1..6 writes its
  // own on/off flag.
  if (lista.GrupyDostepne.test(0))
    for (int k = 0; k < 7; ++k) Zapisz(config, rej, kRodzaje[k], lista.RodzajeZwyklych.test(k));
  for (int t = 1; t <= 6; ++t)
    if (lista.GrupyDostepne.test(t)) Zapisz(config, rej, kGrupy[t], lista.GrupyWlaczone.test(t));
}

void WczytajFiltrTypowTowarow(TStanFiltruTypowTowarow& lista, TMConfig* config, TORXKonfigReg* rej) {
  std::bitset<7> grupy = lista.GrupyWlaczone;
  for (int t = 1; t <= 6; ++t) {
    if (!lista.GrupyDostepne.test(t)) {
      grupy.reset(t);
      continue;
    }
    // A read of 0 switches the group off, -1 keeps it as it was, and any other number switches it
    // on. Bit 0 is never touched here.
    const int v = Wczytaj(config, rej, kGrupy[t]);
    if (v == 0)
      grupy.reset(t);
    else if (v != -1)
      grupy.set(t);
  }
  lista.GrupyWlaczone = grupy;
  for (int k = 0; k < 7; ++k) {
    const int v = Wczytaj(config, rej, kRodzaje[k]);
    // A kind takes its stored flag only when group 0 is offered and a value of 0 or above was
    // read; otherwise it copies group 0's bit. For example, with nothing stored under FTTTP and
    // group 0 on, kind 1 is left on.
    lista.RodzajeZwyklych.set(k, lista.GrupyDostepne.test(0) && v >= 0 ? v != 0 : grupy.test(0));
  }
}

void FiltrujTowaryWgTypow(const TStanFiltruTypowTowarow& lista, TDmORXWDWykazy* wykazy, TMacSetOfIntegers* towary,
                          const std::bitset<7>* wykluczone) {
  if (!lista.Aktywny || !towary) return;
  TORXBuforTowarow* bufor = wykazy->GetBuforTowarowWczytany();
  // Walks backwards so that removing the current id does not shift the ids still to visit.
  for (int i = towary->GetCount() - 1; i >= 0; --i) {
    const int towId = towary->GetValues(i);
    int typ, rodzaj;
    bufor->ZablokujNaTowarze(towId);
    // The buffer is locked on one item at a time; a failed field read unlocks it before
    // rethrowing, so both paths release the lock.
    try {
      typ = bufor->FieldByName("TypTowaru")->GetAsInteger();
      rodzaj = bufor->FieldByName("SledzPartii")->GetAsInteger();
    } catch (...) {
      bufor->Odblokuj();
      throw;
    }
    bufor->Odblokuj();
    const bool wykluczony = wykluczone && typ >= 0 && typ <= 6 && wykluczone->test(typ);
    if (wykluczony || !CzyTowarPrzechodziFiltrTypow(lista, typ, rodzaj)) towary->Remove(towId);
  }
}

bool UtworzSQLFiltruTypowTowarow(const TStanFiltruTypowTowarow& filtr, AnsiString& sql) {
  sql = AnsiString();
  if (!filtr.Aktywny) return false;
  AnsiString c;
  auto dodaj = [&c](const AnsiString& warunek) {
    if (!c.IsEmpty()) c += " OR ";
    c += warunek;
  };
  // For example, groups 2 and 5 on with kinds 0 and 3 give "(TypTowaru = 2) OR (TypTowaru = 5) OR
  // (TypTowaru = 0 and SledzPartii in ( 0, 3))".
  for (int t = 1; t <= 6; ++t)
    if (filtr.GrupyWlaczone.test(t)) dodaj("(TypTowaru = " + IntToStr(t) + ")");
  if (filtr.RodzajeZwyklych.all()) {
    dodaj("(TypTowaru = " + AnsiString("0") + ")");
  } else if (filtr.RodzajeZwyklych.any()) {
    AnsiString lista;
    for (int k = 0; k <= 6; ++k) {
      if (!filtr.RodzajeZwyklych.test(k)) continue;
      if (!lista.IsEmpty()) lista += ", ";
      lista += IntToStr(k);
    }
    dodaj("(TypTowaru = " + AnsiString("0") + " and SledzPartii in ( " + lista + "))");
  }
  if (c.IsEmpty()) c = "(1=0)";
  sql = "select TowId from Towar where " + c;
  return true;
}

bool CzyTowarPrzechodziFiltrTypow(const TStanFiltruTypowTowarow& filtr, int typTowaru, int sledzPartii) {
  if (!filtr.Aktywny) return true;
  if (typTowaru >= 1 && typTowaru <= 6) return filtr.GrupyWlaczone.test(typTowaru);
  if (typTowaru == 0) {
    // A kind outside 0..6 is judged as kind 0, and a type outside 0..6 falls through to group 0's
    // bit.
    const int rodzaj = (sledzPartii >= 0 && sledzPartii <= 6) ? sledzPartii : 0;
    return filtr.RodzajeZwyklych.test(rodzaj);
  }
  return filtr.GrupyWlaczone.test(0);
}
