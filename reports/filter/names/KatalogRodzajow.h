// The catalogue of report kinds: one row per kind of the turnover report, its filter window
// and the goods-sales report (0 to 60, and 1002, which only shows the component panels).
// Code that depends on the kind reads its row instead of testing kind numbers.
#pragma once

#include <cstdint>
#include <span>

// The group of panel layouts of the filter window that holds the kind's own layout.
enum class TBlokUkladu : uint8_t {
  Brak,               // none: the window keeps its kind-independent state
  ZakupySprzedaz,     // purchases, sales, warehouse turnover
  EksportIStany,      // recipient export, tills, stocks, slow-moving goods, stock history
  KartyIRankingi,     // stock card, packaging balance, rankings, invoices, lots
  PartieIEksporty,    // lots, excise, returns, CITO and Intrastat exports
  PartieIKlienci,     // expiry, deliveries, regular customers, fiscal comparison
  SkladnikiIPromocje, // components, categories, promotions, orders
  Generatory,         // the remaining reports
};

// Whether the counterparty chooser takes one counterparty only.
enum class TJedenKontrahent : uint8_t { Nie, Tak, WgWyboru /* when the goods choice is 14 */ };

// The language-text section of the report titles.
inline constexpr const char* kSekcjaTytulow = "OrxRap_robrmag";

// A language text of that section: identifier and Polish default.
struct TTekstRodzaju {
  const char* Id = nullptr;
  const char* Domyslny = "";
};

struct TOpisRodzaju {
  int Numer = -1;
  // The report's internal name; empty where the kind has none.
  const char* Nazwa = "";
  TBlokUkladu Blok = TBlokUkladu::Brak;
  // What the turnover report offers for the kind: a table, a chart, a printout.
  bool Tabela = false;
  bool Wykres = false;
  bool Wydruk = false;
  // Registry keys below the suite's branch: the filter window (null: none), the table window
  // (kind 12 keeps a second one for the card with fewer columns) and the chart window.
  const char* KluczOkna = nullptr;
  const char* KluczTabeli = "";
  const char* KluczTabeliMinKolumn = "";
  const char* KluczWykresu = "";
  // The report title; the stock card takes it from its mode instead (TytulKarty).
  TTekstRodzaju Tytul{};
  bool TytulWgKarty = false;
  // The print project and its id where the kind does not use the report's default.
  const char* Projekt = nullptr;
  const char* IdProjektu = nullptr;
  // Goods-choice modes of the filter window (bit n: mode n), and the modes added on
  // conditions: articles (15) when in use, by warehouses (17) unless grouping by warehouses
  // is off, the kalkorn valuation (12) unless its price level is hidden.
  uint32_t Wybory = 0;
  bool WyborArtykulow = false;
  bool WyborWgMagazynow = false;
  bool WyborKalkorn = false;
  // The counterparty list's kind (0 none), its flag, and the one-counterparty rule.
  int Kontrahenci = 0;
  bool FlagaKontrahentow = false;
  TJedenKontrahent JedenKontrahent = TJedenKontrahent::Nie;
  // The cash-register list's context and flag.
  int KontekstKas = 4;
  bool FlagaKas = false;
  // The component panels shown.
  bool Skladniki = false;
  bool Skladniki2 = false;
};

// The row of a kind; a kind outside the catalogue gets an empty row (Numer -1).
const TOpisRodzaju& OpisRodzaju(int rodzaj);
// Every row, in the order of the kind numbers.
std::span<const TOpisRodzaju> KatalogRodzajow();

// The stock card's title by its mode, as a language text (Rozchody, Przychody, Obroty or the
// plain card, tested in that order).
TTekstRodzaju TytulKarty(bool sprzedaz, bool zakup, bool wgDni);
