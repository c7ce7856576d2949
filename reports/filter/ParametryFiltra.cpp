/*
 * Maps filter options to their storage in a TMConfig list. A key found in kKlucze is stored as a
 * sub-value under its short form inside a packed parameter (P1, P3); without a short form, it is
 * stored as a whole parameter (P2, P4, ProdNazwa, ...). Keys containing DataOkres are stored as
 * parameters of their own name. Reading tries the stored form first, then a parameter named by the
 * long key, as a hand-written file gives it. PobierzKolejnyElement walks a comma list across calls
 * through the single state gSpacer. That walk must reach its false return before another list
 * starts.
 */
#include "reports/filter/ParametryFiltra.h"

#include <cstdio>

#include "platform/brk/MConfig.h"
#include "platform/rtl/StringList.h"
#include "reports/base/KomunikatyRaportu.h"
#include "reports/utils/KonfiguracjaRap.h"

namespace {

// Long key, short form (null: whole parameter) and parameter, tested in this order.
struct KluczFiltra {
  const char* dlugi;
  const char* krotki;
  const char* parametr;
};

// Znajdz searches this table linearly by exact long key, so the long keys must stay unique.
// KluczeFiltra exposes them in this order.
const KluczFiltra kKlucze[] = {
    {"TypDaty", "TDt", "P1"},
    {"Towar", "TowId", "P1"},
    {"Param1", "P1", "P1"},
    {"Param3", "P3", "P1"},
    {"Param5", "P5", "P1"},
    {"Wybor", "Wyb", "P1"},
    {"WybTowGrupowanie", "WybTowGrup", "P1"},
    {"PominZerowe", "PomZer", "P1"},
    {"WyliczWartPocz", "WylWartPocz", "P1"},
    {"PominUsunieteTow", "PomUsTow", "P1"},
    {"CenyZak", "CZak", "P1"},
    {"CenaObrMag", "CObrMag", "P1"},
    {"UwzglRabaty", "UwRab", "P1"},
    {"KodNaWydruku", "KodNaWydr", "P1"},
    {"OdKolejkiFifo", "OdKolFifo", "P1"},
    {"WylWart", "WyWart", "P1"},
    {"CenaIlWart", "CIlWart", "P1"},
    {"MarzaNetBrt", "MNetBr", "P1"},
    {"MarzaWStu", "MWStu", "P1"},
    {"DataPocz", "DPocz", "P1"},
    {"DataKon", "DKon", "P1"},
    {"StanMin", "StMin", "P1"},
    {"StanMax", "StMax", "P1"},
    {"Numer", "Numer", "P1"},
    {"RemZamykaOkres", "RemZ", "P1"},
    {"Okres2", "O2", "P3"},
    {"Typ2Daty", "T2Dt", "P3"},
    {"Data2Pocz", "D2Pocz", "P3"},
    {"Data2Kon", "D2Kon", "P3"},
    {"SklepDokId", "SDId", "P3"},
    {"SklepIdDokumentu", "SId", "P3"},
    {"Param2", nullptr, "P2"},
    {"Param4", nullptr, "P4"},
    {"ProducentNazwa", nullptr, "ProdNazwa"},
    {"DostawcaNazwa", nullptr, "DostNazwa"},
    {"KontrahentNazwa", nullptr, "KontrNazwa"},
    {"KVNKodSklepu", nullptr, "KVNKodSkl"},
    {"KVNKatalog", nullptr, "KVNKat"},
};

// Any key containing this text anywhere is stored and read under its own name, for example
// "DataOkres3".
const char* const kOkresDat = "DataOkres";

// The day number the window stores for a date option; a date option may also be written as
// a date (YYYY-MM-DD). Any other value is returned as it is.
AnsiString DzienZDaty(const AnsiString& klucz, const AnsiString& wartosc) {
  // Only these four keys are converted; every other value is returned unchanged.
  static const char* const kDaty[] = {"DataPocz", "DataKon", "Data2Pocz", "Data2Kon"};
  bool data = false;
  for (const char* d : kDaty) data = data || klucz == d;
  int r = 0, m = 0, d = 0;
  char reszta = 0;
  TDateTime dzien;
  // sscanf returns 3 only when nothing follows the day, because a trailing character fills reszta
  // and makes 4. TryEncodeDate rejects impossible dates such as month 13, which are then returned
  // unchanged.
  if (data && std::sscanf(wartosc.c_str(), "%4d-%2d-%2d%c", &r, &m, &d, &reszta) == 3 && TryEncodeDate(r, m, d, dzien))
    return AnsiString(static_cast<int>(dzien.Val));
  return wartosc;
}

const KluczFiltra* Znajdz(const AnsiString& klucz) {
  for (const auto& k : kKlucze)
    if (klucz == k.dlugi) return &k;
  return nullptr;
}

// State of the id-list walker.
struct Spacer {
  // reszta holds the unread tail. ostatniPodany records that the last, comma-free element was
  // already returned. wToku marks a walk in progress.
  AnsiString reszta;
  bool ostatniPodany = false;
  bool wToku = false;
};
// This is a single state for the whole program, so only one list can be walked at a time.
Spacer gSpacer;

}  // namespace

std::vector<AnsiString> KluczeFiltra() {
  std::vector<AnsiString> w;
  for (const auto& k : kKlucze) w.emplace_back(k.dlugi);
  return w;
}

// A null list, and keys that are neither in kKlucze nor contain DataOkres, are ignored.
void ZapiszParametrFiltra(TMConfig* lista, const AnsiString& klucz, const AnsiString& wartosc) {
  if (!lista) return;
  if (const KluczFiltra* k = Znajdz(klucz)) {
    DodajPodwartosc(lista, k->krotki ? AnsiString(k->krotki) : AnsiString(), k->parametr, wartosc);
  } else if (klucz.Pos(kOkresDat) > 0) {
    DodajPodwartosc(lista, AnsiString(), klucz, wartosc);
  }
}

bool OdczytajParametrFiltra(TMConfig* lista, const AnsiString& klucz, AnsiString& wartosc) {
  // On false, wartosc may still have been changed by the lookups below.
  if (!lista || lista->GetCount() == 0) return false;
  if (const KluczFiltra* k = Znajdz(klucz)) {
    if (k->krotki ? PobierzPodwartosc(lista, k->krotki, k->parametr, wartosc)
                  : PobierzParametr(lista, k->parametr, wartosc))
      return true;
    // A parameter file written by hand gives the option as a parameter of its own name.
    if (!PobierzParametr(lista, k->dlugi, wartosc)) return false;
    wartosc = DzienZDaty(klucz, wartosc.Trim());
    return true;
  }
  if (klucz.Pos(kOkresDat) > 0) return PobierzParametr(lista, klucz, wartosc);
  return false;
}

// The lista argument is used only on the first call of a walk. Example "3,5,-1": returns "3", then
// "5"; the tail "-1" then ends the walk with "0" and false. For "3,5" the third call returns "5",
// and the fourth returns false with "0".
bool PobierzKolejnyElement(const AnsiString& lista, AnsiString& element) {
  Spacer& s = gSpacer;
  if (!s.wToku) {
    s = Spacer();
    s.reszta = lista;
    s.wToku = true;
  }
  // Pos is 1-based, so p > 0 means a comma was found.
  const int p = s.reszta.Pos(",");
  if (p > 0) {
    element = s.reszta.SubString(1, p - 1);
    s.reszta = s.reszta.SubString(p + 1, s.reszta.Length());
    return true;
  }
  bool koniec = s.ostatniPodany;
  if (!koniec) {
    int wartosc;
    try {
      wartosc = s.reszta.ToInt();
    } catch (...) {
      // Resets the state before rethrowing so that a non-numeric tail does not leave the walk
      // stuck; the next call then starts a new list.
      s = Spacer();
      throw;
    }
    koniec = wartosc == -1;
  }
  if (koniec) {
    s = Spacer();
    // At the end, element is set to "0" and the state is cleared for the next list.
    element = "0";
    return false;
  }
  element = s.reszta;
  s.ostatniPodany = true;
  return true;
}

// A null list counts as not from a schedule.
bool FiltrZHarmonogramu(TMConfig* lista) { return lista && CzyRaportZHarmonogramu(lista); }

TDateTime FiltrDataZleceniaHarmonogramu(TMConfig* lista) {
  // A null list gives the zero date.
  return lista ? GetDataZleceniaHarmonogramu(lista) : TDateTime(0.0);
}
