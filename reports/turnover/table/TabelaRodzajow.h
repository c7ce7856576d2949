// The turnover table's operations of one report kind: its columns, chart, lists, texts,
// totals, colours, drill-down objects and sort orders. A null entry means the kind has no
// operation of its own and the report's dispatcher gives the default. The table and the
// dispatchers are in RapObrMagTabela.cpp; each kind's operations in a file of its own.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/StringList.h"
#include "reports/base/OrxRapOutput.h"

class TMMaster;
class TMacSetOfCoords;
class TRapObrMag;
struct RapDescRec;

struct TOperacjeTabeli {
  // layout
  void (*ParametryWykresu)(TRapObrMag&, TStringList* lista) = nullptr;
  void (*TytulWykresu)(TRapObrMag&, int seria, int& punkty, AnsiString& tytul) = nullptr;
  void (*WykresX)(TRapObrMag&, int seria, int punkt, double& x, AnsiString& etykieta) = nullptr;
  void (*WykresY)(TRapObrMag&, int seria, int punkt, double& y, AnsiString& etykieta) = nullptr;
  bool (*Opis)(TRapObrMag&, const AnsiString& lista, RapDescRec* opis) = nullptr;
  bool (*OpcjaTekst)(TRapObrMag&, int opcja, AnsiString& tekst) = nullptr;
  void (*Kolumny)(TRapObrMag&, TMMaster* naglowek) = nullptr;
  bool (*SaDane)(TRapObrMag&) = nullptr;
  int (*LiczbaWierszy)(TRapObrMag&) = nullptr;
  int (*LiczbaSum)(TRapObrMag&) = nullptr;
  int (*RodzajKolumny)(TRapObrMag&, const AnsiString& kolumna) = nullptr;
  // content
  bool (*Obiekt)(TRapObrMag&, int wiersz, const AnsiString& kolumna, int& rodzaj, TMacSetOfCoords* ids) = nullptr;
  void (*TekstKomorki)(TRapObrMag&, AnsiString& tekst, int wiersz, const AnsiString& kolumna) = nullptr;
  // A reader of one column's cells with the key resolved once (null: TekstKomorki per cell).
  IOrxRapOutput::TCzytnikKomorek (*CzytnikKomorek)(TRapObrMag&, const AnsiString& kolumna) = nullptr;
  void (*TekstSumy)(TRapObrMag&, AnsiString& tekst, int wiersz, const AnsiString& kolumna) = nullptr;
  void (*Kolory)(TRapObrMag&, int wiersz, const AnsiString& kolumna, int& tlo, int& kolorTekstu,
                 bool zaznaczona) = nullptr;
  void (*ZmianaListy)(TRapObrMag&, const AnsiString& lista, const AnsiString& wartosc) = nullptr;
  void (*Sortuj)(TRapObrMag&, const AnsiString& kolumna, int kierunek) = nullptr;
  bool (*Sortowalna)(TRapObrMag&, const AnsiString& kolumna) = nullptr;
  bool (*DomyslnaKolumna)(TRapObrMag&, const AnsiString& kolumna) = nullptr;
  int (*KierunekSortowania)(TRapObrMag&) = nullptr;
  bool StalyTypWykresu = false;
};

// The operations of a kind; a kind without a table gets an entry of nulls.
const TOperacjeTabeli& OperacjeTabeli(int rodzaj);

// Each kind's operations (defined with the kind's table).
extern const TOperacjeTabeli kTabelaObrotow;         // 2
extern const TOperacjeTabeli kTabelaSprzedazyKas;    // 4
extern const TOperacjeTabeli kTabelaStanowIlWart;    // 5
extern const TOperacjeTabeli kTabelaZaleglych;       // 8
extern const TOperacjeTabeli kTabelaStanowNaDzien;   // 9
extern const TOperacjeTabeli kTabelaHistorii;        // 10
extern const TOperacjeTabeli kTabelaOpakZaleg;       // 11
extern const TOperacjeTabeli kTabelaKartyMag;        // 12
extern const TOperacjeTabeli kTabelaBilansuOpak;     // 13
extern const TOperacjeTabeli kTabelaRankingu;        // 14, 16

// The defaults that other kinds fall back on.
// Column kinds by key: 256 text, 5 number.
int RodzajKolumnyDomyslny(const AnsiString& kolumna);
// Sortability by key (AktCenaEw and AktCenaDet only in kind 4).
bool CzySortowalnaDomyslnie(TRapObrMag& r, const AnsiString& kolumna);
// The cell texts, totals and sort of kind 4, which serve every kind without its own.
void TekstKomorkiSprzedazy(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna);
void TekstSumySprzedazy(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna);
void SortujSprzedaz(TRapObrMag& r, const AnsiString& kolumna, int kierunek);
// The VAT-rate cell of a goods row: the current rate, or with the earlier rates (the report's
// mode 1: earlier "/" current; mode 2: the earlier one); empty for a group row (id below 0).
AnsiString TekstStawkiVat(TRapObrMag& r, int towId, int stawka);
