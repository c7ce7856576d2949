// Titles and the plain goods table of the turnover report's rows.
#include "reports/turnover/RapObrMag.h"

#include "platform/brk/MLgTools.h"
#include "reports/filter/names/KatalogRodzajow.h"

namespace {

// Column key, sort key of ObrMagBuf, text or number reader.
struct Kolumna {
  const char* klucz;
  int kluczSortowania;
  AnsiString (*tekst)(const ObrMagRec&);
  double (*liczba)(const ObrMagRec&);
};
// Each column sets exactly one of tekst and liczba. A sort key of 0, as on IloscRozch and
// IloscKon, makes Sortuj leave the order unchanged.
const Kolumna kKolumny[] = {
    {"Kod", 2, [](const ObrMagRec& w) { return w.Kod; }, nullptr},
    {"Nazwa", 1, [](const ObrMagRec& w) { return w.Nazwa; }, nullptr},
    {"JMNazwa", 10, [](const ObrMagRec& w) { return w.JMNazwa; }, nullptr},
    {"IloscPocz", 3, nullptr, [](const ObrMagRec& w) { return w.IloscPocz; }},
    {"IloscPrzych", 15, nullptr, [](const ObrMagRec& w) { return w.IloscPrzych; }},
    {"IloscRozch", 0, nullptr, [](const ObrMagRec& w) { return w.IloscRozch; }},
    {"IloscKon", 0, nullptr, [](const ObrMagRec& w) { return w.IloscKon; }},
};

// Searches linearly by key. An unknown column gives null, which getColumnKind reports as 256 and
// getCellText as an empty cell.
const Kolumna* ZnajdzKolumne(const AnsiString& klucz) {
  for (const auto& k : kKolumny)
    if (klucz == k.klucz) return &k;
  return nullptr;
}

}  // namespace

AnsiString TRapObrMag::getRapTitle() {
  const TOpisRodzaju& opis = OpisRodzaju(RodzajRaportu);
  TTekstRodzaju tytul = opis.TytulWgKarty ? TytulKarty(KartaSprzedaz, KartaZakup, KartaWgDni) : opis.Tytul;
  // A title Id of 0 means the kind has no title, and an empty string is returned.
  if (!tytul.Id) return AnsiString();
  return TMLgTools::GetString(kSekcjaTytulow, tytul.Id, 0, tytul.Domyslny);
}

AnsiString TRapObrMag::getTableKey() {
  const TOpisRodzaju& opis = OpisRodzaju(RodzajRaportu);
  // The minimal-column key is used only when KartaMinKolumn is set and the kind's minimal key is
  // not empty.
  return AnsiString(KartaMinKolumn && *opis.KluczTabeliMinKolumn ? opis.KluczTabeliMinKolumn : opis.KluczTabeli);
}

int TRapObrMag::getColumnKind(const AnsiString& kolumna) {
  const Kolumna* k = ZnajdzKolumne(kolumna);
  return k && k->liczba ? 3 : 256;
}

void TRapObrMag::getCellText(AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  const Kolumna* k = ZnajdzKolumne(kolumna);
  ObrMagRec* w = nullptr;
  if (!k || !BufObrotow.PobierzWsk(wiersz, w)) return;
  // Numbers are printed with three decimals, for example 12.5 as "12.500".
  tekst = k->tekst ? k->tekst(*w) : AnsiString::Format("%.3f", k->liczba(*w));
}

void TRapObrMag::Sortuj(const AnsiString& kolumna, int kierunek) {
  const Kolumna* k = ZnajdzKolumne(kolumna);
  // Descending order passes the negated key, so Nazwa sorted descending gives -1.
  if (k && k->kluczSortowania) BufObrotow.Sortuj(kierunek < 0 ? -k->kluczSortowania : k->kluczSortowania, -1);
}
