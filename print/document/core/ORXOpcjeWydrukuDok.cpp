/*
 * Holds a printout's options between the documents of a series: Ustaw stores them all and marks
 * them set, and KopiujDo hands the layout and filter subset to a TDmORXWydrukDok module, while the
 * series flag, output file and language stay here. The option names come from small tables
 * translated through TMLgTools in the module's language section, with a -1 row for every value not
 * listed. TekstDaty and KodBezWagi are standalone text helpers for the printout.
 */
#include "print/document/core/ORXOpcjeWydrukuDok.h"

#include <algorithm>

#include "platform/brk/MLgTools.h"
#include "platform/rtl/DateTime.h"
#include "print/document/core/DmORXWydrukDok.h"

namespace {

struct NazwaOpcji {
  int wartosc;  // -1: any other value
  const char* id;
  const char* tekst;
};

// Returns the first row whose value matches exactly; otherwise the -1 row. Example: price-list
// level 7 gives the text of the "return" row, "sprzedaży na dokumencie".
AnsiString Nazwa(const NazwaOpcji* tabela, size_t n, int v) {
  const NazwaOpcji* inna = nullptr;
  for (size_t i = 0; i < n; ++i) {
    if (tabela[i].wartosc == v) return TMLgTools::GetString(TDmORXWydrukDok::kSekcjaJezykowa, tabela[i].id, 0, tabela[i].tekst);
    if (tabela[i].wartosc == -1) inna = &tabela[i];
  }
  return TMLgTools::GetString(TDmORXWydrukDok::kSekcjaJezykowa, inna->id, 0, inna->tekst);
}

const NazwaOpcji kPoziomyCennika[] = {
    {1, "return_00001", "detaliczna"}, {2, "return_00002", "hurtowa"}, {3, "return_00003", "nocna"},
    {4, "return_00004", "dodatkowa"}, {5, "NazwaPozreturn", "zakupu na dokumencie"},
    {-1, "return", "sprzedaży na dokumencie"},
};
const NazwaOpcji kWydrukiRoznic[] = {
    {0, "NazwaWydreturn", "TYLKO MANKO"}, {1, "NazwaWydreturn_00001", "TYLKO SUPERATA"},
    {2, "NazwaWydreturn_00002", "NIEZGODNOŚCI"}, {-1, "NazwaWydreturn_00003", "WSZYSTKIE POZYCJE"},
};
// Stock-taking value 1 has no row of its own and falls to the -1 row, "TAK".
const NazwaOpcji kWydrukiRemanentu[] = {
    {0, "NazwaWydreturn_00004", "NIE"}, {2, "NazwaWydreturn_00006", "TAK z Nadwyżkami"},
    {-1, "NazwaWydreturn_00005", "TAK"},
};

}  // namespace

// Sets Ustawione; DokumentySerii and Zastosowano are left as they were.
void OpcjeWydrukuDok::Ustaw(bool dlaSerii, bool znacznikB, bool ustawOrientacje, uint8_t orientacja, int margines0,
                            int margines1, int margines2, int margines3, int przesuniecieX, int przesuniecieY,
                            int poziomCennika, int tylkoRoznice, int rozniceRemanentu, int tylkoNiezerowe,
                            bool duplikat, const AnsiString& plik, const AnsiString& jezyk) {
  DlaSerii = dlaSerii;
  ZnacznikB = znacznikB;
  UstawOrientacje = ustawOrientacje;
  Orientacja = orientacja;
  Margines0 = margines0;
  Margines1 = margines1;
  Margines2 = margines2;
  Margines3 = margines3;
  PrzesuniecieX = przesuniecieX;
  PrzesuniecieY = przesuniecieY;
  PoziomCennika = poziomCennika;
  TylkoRoznice = tylkoRoznice;
  RozniceRemanentu = rozniceRemanentu;
  TylkoNiezerowe = tylkoNiezerowe;
  Duplikat = duplikat;
  PlikWydruku = plik;
  JezykWydruku = jezyk;
  Ustawione = true;
}

void OpcjeWydrukuDok::KopiujDo(TDmORXWydrukDok* m) const {
  m->FZnacznikB = ZnacznikB;
  m->FUstawOrientacje = UstawOrientacje;
  m->FOrientacja = Orientacja;
  m->FMarginesy[0] = Margines0;
  m->FMarginesy[1] = Margines1;
  m->FMarginesy[2] = Margines2;
  m->FMarginesy[3] = Margines3;
  m->FFormularzX = PrzesuniecieX;
  m->FFormularzY = PrzesuniecieY;
  m->FPoziomCennika = PoziomCennika;
  m->FTylkoZmiany = TylkoRoznice;
  m->FRodzajRoznic = RozniceRemanentu;
  m->FTylkoNiezerowe = TylkoNiezerowe;
  m->FDuplikat = Duplikat;
}

AnsiString NazwaPoziomuCennika(int poziom) { return Nazwa(kPoziomyCennika, std::size(kPoziomyCennika), poziom); }
AnsiString NazwaWydrukuRoznic(int rodzaj) { return Nazwa(kWydrukiRoznic, std::size(kWydrukiRoznic), rodzaj); }
AnsiString NazwaWydrukuRemanentu(int rodzaj) { return Nazwa(kWydrukiRemanentu, std::size(kWydrukiRemanentu), rodzaj); }

// Each part is clamped before padding, so day 0 prints "01" and the year stays within 0..9999; the
// "%0*d" width is 4 only for the full year.
AnsiString TekstDaty(TDateTime data, int czesc) {
  unsigned short r = 0, m = 0, d = 0;
  DecodeDate(data, r, m, d);
  int v = 0, szer = 2;
  switch (czesc) {
    case 0: v = std::clamp<int>(d, 1, 31); break;
    case 1: v = std::clamp<int>(m, 1, 12); break;
    case 2: v = std::clamp<int>(r, 0, 9999) % 100; break;
    default: v = std::clamp<int>(r, 0, 9999); szer = 4; break;
  }
  return AnsiString::Format("%0*d", szer, v);
}

// Any code that is not exactly 13 characters after trimming, or that has no "?", comes back
// trimmed with the flag false. Otherwise every "?" is removed, the first two characters are
// dropped and leading zeros are stripped. Example: "21?000123450?" becomes "21000123450", then
// "000123450", then "123450". A remainder that is empty or all zeros gives "0".
AnsiString KodBezWagi(const AnsiString& kod, bool* czyKodZWaga) {
  AnsiString wynik = kod.Trim();
  if (czyKodZWaga) *czyKodZWaga = false;
  if (wynik.Pos("?") == 0 || wynik.Length() != 13) return wynik;
  if (czyKodZWaga) *czyKodZWaga = true;
  std::string s;
  for (char c : wynik.str())
    if (c != '?') s += c;
  s = s.size() > 2 ? s.substr(2) : std::string();
  size_t nz = s.find_first_not_of('0');
  s = nz == std::string::npos ? "0" : s.substr(nz);
  return AnsiString(s);
}
