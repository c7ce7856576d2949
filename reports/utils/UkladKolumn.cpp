/*
 * Converts a column layout map to and from its stored text, and names the long text that holds it.
 * Reading splits the text on ';' into entries and each entry on ':' into fields. Writing orders
 * the columns by position through a second map.
 */
#include "reports/utils/UkladKolumn.h"

#include <vector>

namespace {

std::vector<AnsiString> Podziel(const AnsiString& tekst, char separator) {
  std::vector<AnsiString> pola;
  const std::string& s = tekst.str();
  std::size_t start = 0;
  for (;;) {
    std::size_t p = s.find(separator, start);
    // Empty fields are kept, so "a;;b" gives three fields with an empty middle one.
    pola.emplace_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) break;
    start = p + 1;
  }
  return pola;
}

}  // namespace

void WczytajKolumny(TUkladKolumn& kolumny, AnsiString tekst) {
  kolumny.clear();
  if (tekst.IsEmpty()) return;
  for (const AnsiString& wpis : Podziel(tekst, ';')) {
    std::vector<AnsiString> pola = Podziel(wpis.Trim(), ':');
    if (pola.size() < 4) continue;
    KolumnaKonfRec k;
    k.Nazwa = pola[0];
    k.Szerokosc = StrToIntDef(pola[1], 50);
    k.Pozycja = StrToIntDef(pola[2], 0);
    // Any field other than exactly "0", including "", makes the column visible.
    k.Widoczna = !(pola[3] == "0");
    // When a name repeats, the later entry overwrites the earlier one.
    kolumny[k.Nazwa] = k;
  }
}

void ZapiszKolumny(const TUkladKolumn& kolumny, AnsiString& tekst) {
  tekst = AnsiString();
  std::map<int, const KolumnaKonfRec*> wgPozycji;
  // Keyed by position, so a later name at the same position replaces the earlier pointer; that is
  // why only one column per position is written.
  for (const auto& [nazwa, k] : kolumny) wgPozycji[k.Pozycja] = &k;
  bool pierwsza = true;
  for (const auto& [pozycja, k] : wgPozycji) {
    if (!pierwsza) tekst += ";";
    pierwsza = false;
    tekst += k->Nazwa + ":" + IntToStr(k->Szerokosc) + ":" + IntToStr(k->Pozycja) + ":" + (k->Widoczna ? "1" : "0");
  }
}

AnsiString NazwaUkladuKolumn(const AnsiString& przyrostek) {
  return przyrostek.IsEmpty() ? AnsiString("KonfKol") : "KonfKol_" + przyrostek;
}
