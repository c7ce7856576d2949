// The turnover table's dispatchers: each interface operation of the table and chart asks the
// kind's row of the operations table, and a kind without an operation of its own gets the
// default given here. The small per-kind answers (window key, title) come from the kinds'
// catalogue; the assortment-tree mode of cell texts and objects and the recording of the last
// sort are done here before a kind is asked.
#include "platform/brk/MacSetOfCoords.h"
#include "platform/suite/ORXAsTreeNode.h"
#include "reports/base/RapDescRec.h"
#include "reports/filter/names/KatalogRodzajow.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/turnover/table/TabelaRodzajow.h"

namespace {

// The Wybor value of the assortment-tree mode. In this mode table rows are tree nodes, and
// getWierszDanych maps them to data rows.
constexpr int kWyborDrzewa = 2;

// Kind 3, the recipient export: rows without a table of their own.
const TOperacjeTabeli kTabelaEksportu = {
    .SaDane = [](TRapObrMag& r) { return r.BufObrotow.GetIlosc() > 0; },
    .LiczbaWierszy = [](TRapObrMag& r) { return r.BufObrotow.GetIlosc(); },
};

// Has no operations, so for an unlisted kind every dispatcher takes its default or does nothing.
const TOperacjeTabeli kBezTabeli;

}  // namespace

// Linear lookup by kind. Kinds 14 and 16 share one operations table.
const TOperacjeTabeli& OperacjeTabeli(int rodzaj) {
  struct Wpis {
    int Rodzaj;
    const TOperacjeTabeli* Operacje;
  };
  static const Wpis kRodzaje[] = {
      {2, &kTabelaObrotow},        {3, &kTabelaEksportu},       {4, &kTabelaSprzedazyKas},
      {5, &kTabelaStanowIlWart},   {8, &kTabelaZaleglych},      {9, &kTabelaStanowNaDzien},   {10, &kTabelaHistorii},      {11, &kTabelaOpakZaleg},     {12, &kTabelaKartyMag},      {13, &kTabelaBilansuOpak},
      {14, &kTabelaRankingu},      {16, &kTabelaRankingu},
  };
  for (const Wpis& w : kRodzaje)
    if (w.Rodzaj == rodzaj) return *w.Operacje;
  return kBezTabeli;
}

// ---- chart

// Whether a kind offers a chart, its settings key and first chart kind: RapObrMagWykres.cpp.

void TRapObrMag::getChartParams(TStringList* lista) {
  // Each chart dispatcher does nothing when the kind has no such operation.
  if (auto f = OperacjeTabeli(RodzajRaportu).ParametryWykresu) f(*this, lista);
}

void TRapObrMag::getChartCaption(int seria, int& punkty, AnsiString& tytul) {
  if (auto f = OperacjeTabeli(RodzajRaportu).TytulWykresu) f(*this, seria, punkty, tytul);
}

void TRapObrMag::getChartX(int seria, int punkt, double& x, AnsiString& etykieta) {
  if (auto f = OperacjeTabeli(RodzajRaportu).WykresX) f(*this, seria, punkt, x, etykieta);
}

void TRapObrMag::getChartY(int seria, int punkt, double& y, AnsiString& etykieta) {
  if (auto f = OperacjeTabeli(RodzajRaportu).WykresY) f(*this, seria, punkt, y, etykieta);
}

// For an unlisted kind this returns the default value of the empty table's flag.
bool TRapObrMag::CzyStalyTypWykresu() { return OperacjeTabeli(RodzajRaportu).StalyTypWykresu; }

// ---- layout

bool TRapObrMag::getRapDesc(const AnsiString& lista, RapDescRec* opis) {
  auto f = OperacjeTabeli(RodzajRaportu).Opis;
  // A kind without a layout description answers false.
  return f && f(*this, lista, opis);
}

AnsiString TRapObrMag::getTableKey() {
  const TOpisRodzaju& opis = OpisRodzaju(RodzajRaportu);
  if (!opis.Tabela) return AnsiString();
  // The minimal-columns key is used only when KartaMinKolumn is on and the kind has a non-empty
  // one. Otherwise the normal key is used.
  return AnsiString(KartaMinKolumn && *opis.KluczTabeliMinKolumn ? opis.KluczTabeliMinKolumn : opis.KluczTabeli);
}

AnsiString TRapObrMag::getRapTitle() {
  const TOpisRodzaju& opis = OpisRodzaju(RodzajRaportu);
  if (!opis.Tabela) return AnsiString();
  // Kinds whose title depends on the card take it from the sales, purchase and per-day card flags.
  TTekstRodzaju tytul = opis.TytulWgKarty ? TytulKarty(KartaSprzedaz, KartaZakup, KartaWgDni) : opis.Tytul;
  // A title without an identifier yields an empty title instead of a lookup.
  if (!tytul.Id) return AnsiString();
  return TMLgTools::GetString(kSekcjaTytulow, tytul.Id, 0, tytul.Domyslny);
}

bool TRapObrMag::getOpcjaTekst(int opcja, AnsiString& tekst) {
  auto f = OperacjeTabeli(RodzajRaportu).OpcjaTekst;
  return f && f(*this, opcja, tekst);
}

void TRapObrMag::createColumns(TMMaster* naglowek) {
  if (auto f = OperacjeTabeli(RodzajRaportu).Kolumny) f(*this, naglowek);
}

bool TRapObrMag::CzySaDane() {
  auto f = OperacjeTabeli(RodzajRaportu).SaDane;
  return f && f(*this);
}

int TRapObrMag::getRowCount() {
  // In tree mode the row count is the number of visible nodes, or 0 without an index, whatever the
  // kind.
  if (Wybor == kWyborDrzewa) return IndeksWidocznych ? static_cast<int>(IndeksWidocznych->size()) : 0;
  auto f = OperacjeTabeli(RodzajRaportu).LiczbaWierszy;
  return f ? f(*this) : 0;
}

int TRapObrMag::getSummaryRowCount() {
  auto f = OperacjeTabeli(RodzajRaportu).LiczbaSum;
  return f ? f(*this) : 0;
}

int TRapObrMag::getColumnKind(const AnsiString& kolumna) {
  auto f = OperacjeTabeli(RodzajRaportu).RodzajKolumny;
  return f ? f(*this, kolumna) : RodzajKolumnyDomyslny(kolumna);
}

// ---- content

int TRapObrMag::getObiektKomorki(int wiersz, const AnsiString& kolumna, int& rodzaj, TMacSetOfCoords* ids,
                                 AnsiString& tekst) {
  // The outputs are cleared first, so every early return leaves them empty.
  if (ids) ids->Clear();
  tekst = AnsiString();
  auto f = OperacjeTabeli(RodzajRaportu).Obiekt;
  if (!f) return false;
  if (Wybor == kWyborDrzewa && !BezDrzewa) {
    wiersz = getWierszDanych(wiersz);
    // A negative data row marks a tree node with no data row behind it, so there is no object.
    if (wiersz < 0) return false;
  }
  return f(*this, wiersz, kolumna, rodzaj, ids);
}

void TRapObrMag::getCellText(AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  if (Wybor == kWyborDrzewa && !BezDrzewa) {
    // The price of a group level of the tree is no price of anything.
    if (kolumna == "StanCena") {
      const TORXAsTreeNode* wezel = TORXAsIdxNode::KolejnyAsortyment(IndeksWidocznych, wiersz);
      // Nodes of kind 0 and 1 leave the price cell empty before any mapping.
      if (wezel && (wezel->Rodzaj == 0 || wezel->Rodzaj == 1)) return;
    }
    wiersz = getWierszDanych(wiersz);
    if (wiersz < 0) return;
  }
  auto f = OperacjeTabeli(RodzajRaportu).TekstKomorki;
  (f ? f : TekstKomorkiSprzedazy)(*this, tekst, wiersz, kolumna);
}

IOrxRapOutput::TCzytnikKomorek TRapObrMag::CzytnikKolumny(const AnsiString& kolumna) {
  auto f = OperacjeTabeli(RodzajRaportu).CzytnikKomorek;
  // The tree's rows are mapped to data rows per cell, as getCellText does.
  if (!f || (Wybor == kWyborDrzewa && !BezDrzewa)) return TOrxRapBase::CzytnikKolumny(kolumna);
  return f(*this, kolumna);
}

void TRapObrMag::getSummaryText(AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  auto f = OperacjeTabeli(RodzajRaportu).TekstSumy;
  (f ? f : TekstSumySprzedazy)(*this, tekst, wiersz, kolumna);
}

void TRapObrMag::getCellColors(int wiersz, const AnsiString& kolumna, int& tlo, int& kolorTekstu, bool zaznaczona) {
  if (auto f = OperacjeTabeli(RodzajRaportu).Kolory) f(*this, wiersz, kolumna, tlo, kolorTekstu, zaznaczona);
}

void TRapObrMag::ZmianaListy(const AnsiString& lista, const AnsiString& wartosc) {
  if (auto f = OperacjeTabeli(RodzajRaportu).ZmianaListy) f(*this, lista, wartosc);
}

void TRapObrMag::Sortuj(const AnsiString& kolumna, int kierunek) {
  // The sort is recorded before dispatching, so it is kept even when the default sales sort runs.
  KolumnaSortowania = kolumna;
  KierunekSortowania = kierunek;
  auto f = OperacjeTabeli(RodzajRaportu).Sortuj;
  (f ? f : SortujSprzedaz)(*this, kolumna, kierunek);
}

bool TRapObrMag::CzySortowalna(const AnsiString& kolumna) {
  auto f = OperacjeTabeli(RodzajRaportu).Sortowalna;
  return (f ? f : CzySortowalnaDomyslnie)(*this, kolumna);
}

bool TRapObrMag::CzyDomyslnaKolumnaSortowania(const AnsiString& kolumna) {
  // In tree mode Nazwa is the default sort column for every kind.
  if (Wybor == kWyborDrzewa) return kolumna == "Nazwa";
  auto f = OperacjeTabeli(RodzajRaportu).DomyslnaKolumna;
  return f && f(*this, kolumna);
}

int TRapObrMag::getDomyslnyKierunekSortowania() {
  auto f = OperacjeTabeli(RodzajRaportu).KierunekSortowania;
  // Without an operation the default direction is 1.
  return f ? f(*this) : 1;
}

// ---- parameter description

AnsiString TRapObrMag::TlumaczWartoscParametru(const AnsiString& nazwa, const AnsiString& wartosc,
                                               const char* const (*tabela)[11]) {
  // A plain value, with neither '-' nor ',', is read as a number from 0 to 9 and translated
  // through tabela. Each row holds the parameter name and then texts for values 0 to 9, and a row
  // with a null name ends the table. For example, "3" selects column 4 of the row whose first
  // entry equals nazwa. A null text, an unknown name or an out-of-range number returns the value
  // unchanged.
  const int myslnik = wartosc.Pos("-");
  if (!myslnik && !wartosc.Pos(",")) {
    const int n = StrToInt(wartosc);
    if (n < 0 || n > 9 || !tabela) return wartosc;
    for (auto w = tabela; (*w)[0]; ++w)
      if (nazwa == (*w)[0]) return (*w)[n + 1] ? AnsiString((*w)[n + 1]) : wartosc;
    return wartosc;
  }
  // A dash at position 1 or 2, or a value with a comma but no dash, is returned as it is.
  if (myslnik < 3) return wartosc;
  AnsiString t = wartosc;
  // Every dash becomes a dot and the first three dot-separated parts are reversed. For example,
  // "aaaa-bb-cc" becomes "cc.bb.aaaa", and "abc-d" becomes ".d.abc" because the third part is
  // empty.
  for (int i = t.Pos("-"); i > 0; i = t.Pos("-")) t = t.SubString(1, i - 1) + "." + t.SubString(i + 1, t.Length());
  const int k1 = t.Pos(".");
  const AnsiString pierwsza = t.SubString(1, k1 - 1);
  const AnsiString reszta = t.SubString(k1 + 1, t.Length());
  const int k2 = reszta.Pos(".");
  const AnsiString druga = k2 ? reszta.SubString(1, k2 - 1) : reszta;
  const AnsiString trzecia = k2 ? reszta.SubString(k2 + 1, reszta.Length()) : AnsiString();
  return trzecia + "." + druga + "." + pierwsza;
}
