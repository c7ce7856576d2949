/*
 * Checks a report's parameter list in a fixed order and returns the first fault as a message.
 * SprawdzOpcjeRaportu first runs SprawdzOkres over both date periods, reading each date through
 * Dzien. It then walks kListy, parsing each id option with Identyfikatory and, when a database is
 * given, asking KtorykolwiekIstnieje whether the ids name any row. Each helper reports only
 * through its return value, and nothing is kept between calls.
 */
#include "reports/filter/SprawdzenieOpcji.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/brk/MConfig.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/DateTime.h"
#include "reports/filter/ParametryFiltra.h"
#include "reports/utils/KonfiguracjaRap.h"

namespace {

// An id list option and the rows its ids name.
struct OpcjaIdentyfikatorow {
  // The option name read from the list, whole or in numbered parts.
  const char* opcja;
  // Table and key column are pasted into the SQL text of the existence query, so they must be
  // plain identifiers.
  const char* tabela;
  const char* klucz;
  const char* czego;  // "no such ..." in the message
};

// Kontrahent serves four options (Kontrahent, Dostawcy, TowaryDostawcow, Producent), which differ
// only in the word of the message. Rows are checked in this order and the first faulty one is
// reported.
const OpcjaIdentyfikatorow kListy[] = {
    {"Magazyn", "Magazyn", "MagId", "magazynu"},
    {"Kontrahent", "Kontrahent", "KontrId", "kontrahenta"},
    {"Dostawcy", "Kontrahent", "KontrId", "dostawcy"},
    {"TowaryDostawcow", "Kontrahent", "KontrId", "dostawcy"},
    {"Producent", "Kontrahent", "KontrId", "producenta"},
    {"Asortyment", "Asort", "AsId", "asortymentu"},
    {"Artykuly", "Artykul", "ArtId", "artykułu"},
    {"Kategoria", "Kategoria", "KatId", "kategorii"},
    {"Kasa", "Kasa", "KasaId", "kasy"},
    {"Uzytkownik", "Uzytkownik", "UzId", "użytkownika"},
};

struct Okres {
  const char* typ;
  const char* pocz;
  const char* kon;
};
// Two periods, each with its type option; the order of a period's dates is checked only when its
// type reads "0".
const Okres kOkresy[] = {{"TypDaty", "DataPocz", "DataKon"}, {"Typ2Daty", "Data2Pocz", "Data2Kon"}};

// The common start of every fault message; callers append a hint about the expected form, e.g.
// Wartosc("DataPocz", "x") + " (data RRRR-MM-DD)".
AnsiString Wartosc(const AnsiString& opcja, const AnsiString& wartosc) {
  return "niepoprawna wartość opcji " + opcja + ": \"" + wartosc + "\"";
}

// Accepts only a decimal integer filling all of t: "12" passes, while "12a" (parsing stops at
// 'a'), " 12", "+12" and "" fail. A value too large for long long sets ec and fails too.
bool Liczba(const std::string& t, long long& v) {
  if (t.empty()) return false;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return ec == std::errc() && p == t.data() + t.size();
}

// The day a date option gives (a date YYYY-MM-DD, or the window's day number); false for
// anything else. `wartosc` is the text as written.
bool Dzien(TMConfig* lista, const char* opcja, AnsiString& wartosc, bool& podana, long long& dzien) {
  // The raw text is kept only for the message; the number checked is always the one
  // OdczytajParametrFiltra yields. An option not given at all is no fault: the result is true,
  // podana is false and dzien stays unchanged.
  podana = PobierzParametr(lista, opcja, wartosc);
  AnsiString odczytana;
  if (!podana) {
    // the window's packed form holds day numbers it wrote itself
    if (!OdczytajParametrFiltra(lista, opcja, odczytana)) return true;
    wartosc = odczytana;
    podana = true;
  } else {
    // When the option is written but OdczytajParametrFiltra gives nothing, odczytana stays empty
    // and the check below fails, so the option is reported with its raw text.
    OdczytajParametrFiltra(lista, opcja, odczytana);
  }
  return Liczba(odczytana.Trim().str(), dzien) && dzien >= 0;
}

AnsiString SprawdzOkres(TMConfig* lista, const Okres& o) {
  AnsiString tPocz, tKon;
  bool jestPocz = false, jestKon = false;
  long long pocz = 0, kon = 0;
  // A date that is absent passes here with jestPocz or jestKon false, and that turns off the order
  // check below.
  if (!Dzien(lista, o.pocz, tPocz, jestPocz, pocz)) return Wartosc(o.pocz, tPocz) + " (data RRRR-MM-DD)";
  if (!Dzien(lista, o.kon, tKon, jestKon, kon)) return Wartosc(o.kon, tKon) + " (data RRRR-MM-DD)";
  AnsiString typ;
  // Example: with type "0", DataPocz giving 45010 and DataKon giving 45000, the "jest późniejsza
  // niż" message is returned. With type "1", or with either date absent, the same values pass.
  const bool zDat = OdczytajParametrFiltra(lista, o.typ, typ) && typ.Trim() == "0";
  if (zDat && jestPocz && jestKon && pocz > kon)
    return "opcja " + AnsiString(o.pocz) + " (\"" + tPocz + "\") jest późniejsza niż " + o.kon + " (\"" + tKon + "\")";
  return AnsiString();
}

// The ids of an option, as the window reads them (whole list under the option's name, or in
// parts name_0, name_1 ...); false at the first element that is no whole number.
bool Identyfikatory(TMConfig* lista, const char* opcja, std::vector<long long>& ids, AnsiString& zla) {
  // At i = 0 the part name is tried first, then the plain option name. From i = 1 on only parts
  // are read, and the first missing part ends the walk with true.
  for (int i = 0;; ++i) {
    AnsiString wartosc;
    if (!PobierzParametr(lista, NazwaCzesci(opcja, i), wartosc) && (i > 0 || !PobierzParametr(lista, opcja, wartosc)))
      return true;
    const std::string& s = wartosc.str();
    for (size_t start = 0;;) {
      const size_t p = s.find(',', start);
      // Each field is trimmed and empty fields are skipped, so "1,,2" gives ids 1 and 2 and ""
      // gives none.
      const std::string pole = AnsiString(s.substr(start, p == std::string::npos ? p : p - start)).Trim().str();
      long long id = 0;
      if (!pole.empty()) {
        // On failure zla holds the whole part text, e.g. "5, abc", not just the bad field.
        if (!Liczba(pole, id) || id < -2147483647 || id > 2147483647) {
          zla = wartosc;
          return false;
        }
        ids.push_back(id);
      }
      if (p == std::string::npos) break;
      start = p + 1;
    }
  }
}

// Whether any of the ids names a row of the table.
bool KtorykolwiekIstnieje(TORXBazaDanych* baza, const OpcjaIdentyfikatorow& o, const std::vector<long long>& ids) {
  std::string lista;
  // The ids are numbers formatted by std::to_string, so the IN list holds only digits, minus signs
  // and commas, e.g. "3,-1,17". The caller never passes an empty vector.
  for (long long id : ids) lista += (lista.empty() ? "" : ",") + std::to_string(id);
  TKMQuery q(nullptr);
  baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->Add(AnsiString("SELECT ") + o.klucz + " FROM " + o.tabela + " WHERE " + o.klucz + " IN (" +
                  AnsiString(lista) + ")");
  q.Open();
  // One existing row is enough: ids 3 and 999 pass when only 3 exists.
  const bool jest = !q.Eof();
  q.Close();
  return jest;
}

}  // namespace

AnsiString SprawdzOpcjeRaportu(TMConfig* lista, TORXBazaDanych* baza) {
  if (!lista) return AnsiString();
  for (const Okres& o : kOkresy) {
    AnsiString blad = SprawdzOkres(lista, o);
    if (!blad.IsEmpty()) return blad;
  }
  for (const OpcjaIdentyfikatorow& o : kListy) {
    std::vector<long long> ids;
    AnsiString zla;
    if (!Identyfikatory(lista, o.opcja, ids, zla)) return Wartosc(o.opcja, zla) + " (identyfikatory oddzielone przecinkami)";
    // Without a database only the form of the ids is checked.
    if (!ids.empty() && baza && !KtorykolwiekIstnieje(baza, o, ids)) {
      AnsiString tekst;
      // The message lists every id of the option, not only the missing ones.
      for (long long id : ids) tekst += AnsiString(tekst.IsEmpty() ? "" : ",") + AnsiString(std::to_string(id));
      return "opcja " + AnsiString(o.opcja) + ": nie ma " + o.czego + " o identyfikatorze " + tekst;
    }
  }
  return AnsiString();
}
