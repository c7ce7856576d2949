#include "tools/kvraport/KatalogKvraport.h"

#include "reports/filter/names/KatalogRodzajow.h"

namespace {

// Names under which a report's window saves its parameter file where they differ from the
// catalogue's internal name and title (the window's caption is the file's report name).
struct TNazwaOkna {
  int Rodzaj;
  const char* Nazwa;
};
const TNazwaOkna kNazwyOkien[] = {
    {9, "Stan na dzień"},
};

// The goods-sales report: key, by warehouses, and its names (internal name, window caption).
struct TSprzedaz {
  const char* Klucz;
  bool WgMagazynow;
  const char* Nazwy[2];
};
const TSprzedaz kSprzedaz[] = {
    {"sprzedaz", false, {"SprzedażTowarów", "Sprzedaż towarów"}},
    {"sprzedaz-magazyny", true, {"SprzedazTowarowWgMagazynow", "Sprzedaż towarów wg magazynów"}},
};

// The recipient export has no name of its own: it runs by its kind number only.
constexpr int kRodzajEksportu = 3;

std::vector<TRaportKvraport> Zbuduj() {
  std::vector<TRaportKvraport> w;
  for (const TOpisRodzaju& o : KatalogRodzajow()) {
    const bool nazwany = o.Nazwa && *o.Nazwa;
    if (!nazwany && o.Numer != kRodzajEksportu) continue;
    TRaportKvraport r;
    r.Rodzaj = o.Numer;
    r.Klucz = AnsiString(o.Numer);
    if (nazwany) r.Nazwy.push_back(o.Nazwa);
    if (o.Tytul.Domyslny && *o.Tytul.Domyslny) r.Nazwy.push_back(o.Tytul.Domyslny);
    for (const TNazwaOkna& n : kNazwyOkien)
      if (n.Rodzaj == o.Numer) r.Nazwy.push_back(n.Nazwa);
    w.push_back(std::move(r));
  }
  for (const TSprzedaz& s : kSprzedaz) {
    TRaportKvraport r;
    r.SprzedazWgMagazynow = s.WgMagazynow;
    r.Klucz = s.Klucz;
    for (const char* n : s.Nazwy) r.Nazwy.push_back(n);
    w.push_back(std::move(r));
  }
  return w;
}

}  // namespace

AnsiString TRaportKvraport::Opis() const {
  return Rodzaj >= 0 ? AnsiString("--kind ") + AnsiString(Rodzaj) : AnsiString("--report ") + Klucz;
}

const std::vector<TRaportKvraport>& RaportyKvraport() {
  static const std::vector<TRaportKvraport> w = Zbuduj();
  return w;
}

const TRaportKvraport* RaportRodzaju(int rodzaj) {
  for (const TRaportKvraport& r : RaportyKvraport())
    if (r.Rodzaj >= 0 && r.Rodzaj == rodzaj) return &r;
  return nullptr;
}

std::vector<const TRaportKvraport*> RaportyONazwie(const AnsiString& nazwa) {
  std::vector<const TRaportKvraport*> w;
  const AnsiString szukana = nazwa.Trim();
  for (const TRaportKvraport& r : RaportyKvraport()) {
    bool pasuje = r.Rodzaj < 0 && r.Klucz.SameText(szukana);
    for (const AnsiString& n : r.Nazwy) pasuje = pasuje || n.SameText(szukana);
    if (pasuje) w.push_back(&r);
  }
  return w;
}

AnsiString ListaRodzajow() {
  AnsiString w;
  for (const TRaportKvraport& r : RaportyKvraport())
    if (r.Rodzaj >= 0) w += (w.IsEmpty() ? AnsiString() : AnsiString(", ")) + AnsiString(r.Rodzaj);
  return w;
}
