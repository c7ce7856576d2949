/*
 * Stores and restores a component selection's roles and order. Saving writes a roles text and an
 * order text, each built by TekstSkladnikow. Loading parses both with DlaWpisow into one map keyed
 * by prefix plus name, then sets each component's role and order and may re-sort the selection.
 */
#include "reports/utils/SkladnikiKonfiguracji.h"

#include <map>
#include <utility>

#include "platform/brk/MConfig.h"
#include "platform/brk/TxTools.h"
#include "platform/dizod/LkSkladniki.h"
#include "platform/rtl/StringList.h"
#include "reports/utils/KonfiguracjaRap.h"

namespace {

// The order text's key is the roles key plus "_KOL", so "SKL" gives "SKL_KOL".
AnsiString NazwaKolejnosci(const AnsiString& nazwa) { return nazwa + "_KOL"; }

template <class Wartosc>
AnsiString TekstSkladnikow(TLkSkladniki* s, Wartosc wartosc) {
  AnsiString tekst;
  for (int j = 0; j < s->getIloscSkladnikow(); ++j) {
    const int c = s->getSkladnikByIndeks(j);
    // Entries are joined by ";" with none after the last, as in "Pa:1;Pb:0".
    if (j > 0) tekst += ";";
    tekst += s->getPrefixNazwy() + s->getNazwaSkladnika(c) + ":" + IntToStr(wartosc(c));
  }
  return tekst;
}

struct Wpis {
  bool maWartosc;
  int wartosc;
};

// Each entry "key:value" of the text, trimmed; a value that is missing or not a number is -1.
template <class F>
void DlaWpisow(const AnsiString& tekst, F f) {
  TStringList wpisy;
  TxTools(tekst).ParseLineFields(wpisy, ';');
  for (int i = 0; i < wpisy.Count(); ++i) {
    TStringList pola;
    TxTools(wpisy[i].Trim()).ParseLineFields(pola, ':');
    if (pola.Count() == 0) continue;
    // An entry without ':' still passes on its key, with maWartosc false and the value -1.
    const bool ma = pola.Count() > 1;
    f(pola[0].Trim(), Wpis{ma, ma ? StrToIntDef(pola[1].Trim(), -1) : -1});
  }
}

}  // namespace

void ZapiszSkladniki(TMConfig* config, AnsiString nazwa, TLkSkladniki* skladniki) {
  if (!config || !skladniki) return;
  ZapiszDlugiTekst(config, nazwa, TekstSkladnikow(skladniki, [&](int c) { return skladniki->getRolaSkladnika(c); }));
  ZapiszDlugiTekst(config, NazwaKolejnosci(nazwa),
                   TekstSkladnikow(skladniki, [&](int c) { return skladniki->getKolejnoscSkladnika(c); }));
}

bool WczytajSkladniki(TMConfig* config, AnsiString nazwa, TLkSkladniki* skladniki) {
  if (!config || !skladniki) return false;
  AnsiString role, kolejnosc;
  if (!WczytajDlugiTekst(config, nazwa, role)) return false;
  WczytajDlugiTekst(config, NazwaKolejnosci(nazwa), kolejnosc);

  std::map<AnsiString, std::pair<int, int>> zapisane;  // key -> (role, order)
  DlaWpisow(role, [&](const AnsiString& klucz, Wpis w) { zapisane[klucz] = {w.wartosc, -1}; });
  bool jestKolejnosc = false;
  // Order entries whose key has no role entry are dropped, yet any entry with a value part still
  // sets jestKolejnosc.
  DlaWpisow(kolejnosc, [&](const AnsiString& klucz, Wpis w) {
    if (w.maWartosc) jestKolejnosc = true;
    auto it = zapisane.find(klucz);
    if (it != zapisane.end()) it->second.second = w.wartosc;
  });

  for (int j = 0; j < skladniki->getIloscSkladnikow(); ++j) {
    const int c = skladniki->getSkladnikByIndeks(j);
    const AnsiString n = skladniki->getNazwaSkladnika(c);
    auto it = zapisane.find(skladniki->getPrefixNazwy() + n);
    int rola = it != zapisane.end() ? it->second.first : -1;
    const int kol = it != zapisane.end() ? it->second.second : -1;
    // With getIloscPozycji() 3, roles 0..3 are kept and 4 falls back to the default, as does the
    // -1 that comes from a missing or non-numeric entry.
    if (rola < 0 || rola > skladniki->getIloscPozycji()) rola = skladniki->getDomyslnaRolaSkladnika(c);
    skladniki->setRolaSkladnika(n, rola);
    skladniki->setKolejnoscSkladnika(n, kol);
  }
  // Re-sorting needs both the selection's ZmianaKolejnosci and at least one order entry with a
  // value part.
  if (skladniki->ZmianaKolejnosci && jestKolejnosc) skladniki->SortujSkladnikiWgKolejnosci();
  return true;
}
