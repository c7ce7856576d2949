/*
 * Fills the shop's tables with dictionaries, counterparties, goods, users and a run of documents,
 * all drawn from one seeded generator, so the drawn values depend only on the parameters.
 * GenerujSklepDemo writes the dictionaries and counterparties first and keeps the goods in memory.
 * The dokument lambda then draws each document's lines, tracking stock per warehouse so that
 * issues stay within it. The goods are written last, with the prices that price-change documents
 * left. Rows go through Wstaw batches; correction amounts are patched only after the Dok rows are
 * flushed, and ZapiszStanyMagazynowe rebuilds Istw from the active documents with the same sign
 * rules. Everything runs in one transaction, begun, committed or rolled back here only when the
 * caller had none open.
 */
#include "db/DemoShop.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <set>
#include <vector>

#include "db/Schema.h"
#include "db/DemoLiteraly.h"
#include "platform/db/KMQuery.h"

namespace kvschema {
namespace {

// splitmix64: the same numbers for a seed on every machine and library.
class Los {
public:
  explicit Los(std::uint64_t seed) : s_(seed) {}
  // Each call advances the state by a fixed step and mixes it, so a given seed yields one fixed
  // sequence of 64-bit values.
  std::uint64_t Next() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Inclusive on both ends, taken by modulo: Int(1, 100) gives 100 possible values. hi must not be
  // below lo.
  int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1)); }
  // The top 53 bits scaled by 2^-53 give a fraction in [0, 1), so the result lies in [lo, hi).
  double Real(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  // Chance(3) is true when the draw from 1..100 is 1, 2 or 3.
  bool Chance(int percent) { return Int(1, 100) <= percent; }
  // The vector must not be empty: an empty one makes Int(0, -1) take a modulo by zero. The
  // fallbacks after the goods loop keep the pick lists filled.
  template <class T>
  const T& Pick(const std::vector<T>& v) { return v[static_cast<size_t>(Int(0, static_cast<int>(v.size()) - 1))]; }

private:
  std::uint64_t s_;
};

// ---------------------------------------------------------------- dictionaries (data)

struct JmDef { const char* nazwa; int precyzja; };
// A unit's id is its 1-based position here, which the enum below and the JMId values written to JM
// rely on.
const JmDef kJm[] = {{"szt", 0}, {"kg", 3}, {"l", 3}, {"opak", 0}, {"m", 2}};
enum { JmSzt = 1, JmKg, JmL, JmOpak, JmM };

// Rates in hundredths of a percent: tax is netto * stawka / 10000, so 2300 gives 23%. The per-rate
// breakdown arrays in dokument are indexed in parallel with this table.
const int kStawki[] = {2300, 800, 500, 0, -1};

const char* const kAsort[] = {"Nabiał", "Pieczywo", "Napoje", "Słodycze", "Chemia gospodarcza", "Owoce i warzywa",
                              "Mięso i wędliny", "Kawa i herbata", "Przyprawy", "Alkohole", "Opakowania", "Usługi"};
// The 1-based ids of the last two kAsort entries, used by the special goods.
enum { AsOpakowania = 11, AsUslugi = 12 };

// Per assortment: the goods' CN code and country of origin (none for services).
struct CelneAsortymentu { const char* cn; const char* kraj; };
const CelneAsortymentu kCelne[] = {
    {"0401", "Polska"}, {"1905", "Polska"}, {"2201", "Polska"}, {"1806", "Polska"}, {"3402", "Niemcy"},
    {"0709", "Hiszpania"}, {"1601", "Polska"}, {"0901", "Brazylia"}, {"0904", "Indie"}, {"2203", "Czechy"},
    {"3923", "Polska"}, {"", ""}};
// Each per-assortment table is indexed by asort - 1, so each must have exactly one entry per
// assortment.
static_assert(std::size(kCelne) == std::size(kAsort));

// Per assortment: the shop's usual markup on the purchase price, in percent (each goods item
// varies around it); packaging is passed on at its deposit.
const int kNarzut[] = {18, 22, 30, 35, 28, 40, 20, 38, 50, 15, 0, 60};
static_assert(std::size(kNarzut) == std::size(kAsort));

const char* const kKategorie[] = {"Stały asortyment", "Nowość", "Promocja", "Sezonowe", "Marka własna"};
const char* const kArtykuly[] = {"Mleko", "Chleb", "Woda", "Czekolada", "Kawa"};

struct BazaTowaru {
  int asort;  // 1-based into kAsort
  const char* nazwa;
  int jm;
  double cena;  // typical net retail price
  int stawka;
};
// Each ordinary goods item draws one of these bases and one producer; the price varies around
// cena.
const BazaTowaru kBazy[] = {
    {1, "Mleko 3,2% 1 l", JmSzt, 3.29, 500}, {1, "Jogurt naturalny 400 g", JmSzt, 3.49, 500},
    {1, "Ser żółty gouda", JmKg, 32.90, 500}, {1, "Masło ekstra 200 g", JmSzt, 7.49, 500},
    {1, "Śmietana 18% 200 ml", JmSzt, 2.79, 500}, {1, "Kefir 1 l", JmSzt, 4.19, 500},
    {1, "Twaróg półtłusty 250 g", JmSzt, 4.59, 500}, {1, "Serek wiejski 200 g", JmSzt, 2.99, 500},
    {2, "Chleb żytni 500 g", JmSzt, 5.49, 500}, {2, "Bułka kajzerka", JmSzt, 0.69, 500},
    {2, "Rogal maślany", JmSzt, 1.99, 500}, {2, "Chleb graham 400 g", JmSzt, 4.99, 500},
    {2, "Bagietka francuska", JmSzt, 3.29, 500}, {3, "Woda mineralna 1,5 l", JmSzt, 1.79, 500},
    {3, "Sok jabłkowy 1 l", JmSzt, 4.49, 500}, {3, "Napój pomarańczowy 2 l", JmSzt, 5.29, 2300},
    {3, "Woda gazowana 0,5 l", JmSzt, 1.29, 500}, {3, "Napój izotoniczny 0,75 l", JmSzt, 4.99, 2300},
    {4, "Czekolada mleczna 100 g", JmSzt, 4.29, 500}, {4, "Wafelki kakaowe", JmSzt, 1.89, 500},
    {4, "Cukierki krówki", JmKg, 24.90, 500}, {4, "Żelki owocowe 200 g", JmSzt, 4.79, 500},
    {4, "Herbatniki maślane", JmSzt, 3.19, 500}, {5, "Płyn do naczyń 1 l", JmSzt, 7.99, 2300},
    {5, "Proszek do prania 2 kg", JmSzt, 29.99, 2300}, {5, "Mydło w płynie 500 ml", JmSzt, 8.49, 2300},
    {5, "Papier toaletowy 8 rolek", JmOpak, 14.99, 2300}, {5, "Ręczniki papierowe", JmOpak, 9.99, 2300},
    {6, "Jabłka Ligol", JmKg, 3.99, 500}, {6, "Ziemniaki młode", JmKg, 2.49, 500},
    {6, "Pomidory malinowe", JmKg, 12.99, 500}, {6, "Ogórki gruntowe", JmKg, 6.99, 500},
    {6, "Marchew", JmKg, 2.29, 500}, {6, "Banany", JmKg, 5.99, 500}, {6, "Cebula żółta", JmKg, 2.99, 500},
    {7, "Szynka wiejska", JmKg, 39.90, 500}, {7, "Kiełbasa śląska", JmKg, 24.90, 500},
    {7, "Filet z kurczaka", JmKg, 21.90, 500}, {7, "Parówki cielęce 250 g", JmSzt, 6.99, 500},
    {7, "Boczek wędzony", JmKg, 29.90, 500}, {8, "Kawa mielona 500 g", JmSzt, 24.99, 2300},
    {8, "Herbata czarna 100 torebek", JmOpak, 12.49, 2300}, {8, "Kawa rozpuszczalna 200 g", JmSzt, 27.99, 2300},
    {8, "Herbata owocowa 20 torebek", JmOpak, 5.49, 2300}, {9, "Sól kamienna 1 kg", JmSzt, 1.99, 500},
    {9, "Pieprz czarny mielony", JmSzt, 2.99, 800}, {9, "Majeranek", JmSzt, 2.49, 800},
    {9, "Papryka słodka", JmSzt, 2.79, 800}, {10, "Piwo jasne 0,5 l", JmSzt, 3.49, 2300},
    {10, "Wino czerwone wytrawne 0,75 l", JmSzt, 29.99, 2300}, {10, "Wódka czysta 0,5 l", JmSzt, 27.99, 2300},
};

struct Firma { const char* nazwa; const char* skrot; const char* miasto; };
// Counterparty ids are given in order: producers first (1..12), then suppliers, then customers,
// each continuing the count.
const Firma kProducenci[] = {
    {"Mleczarnia Łąkowa Sp. z o.o.", "Łąkowa", "Łowicz"}, {"Piekarnia Złoty Kłos", "Złoty Kłos", "Kraków"},
    {"Zakłady Mięsne Żubrowo S.A.", "Żubrowo", "Białystok"}, {"Browar Śląski Zdrój", "Zdrój", "Żywiec"},
    {"Cukiernia Słodka Chwila", "Słodka Chwila", "Poznań"}, {"Chemia Domowa Błysk", "Błysk", "Wrocław"},
    {"Sady Grójeckie Spółdzielnia", "Sady Grójeckie", "Grójec"}, {"Palarnia Kawy Aromat", "Aromat", "Gdańsk"},
    {"Przyprawy Kotlin", "Kotlin", "Kotlin"}, {"Winnica Zielonogórska", "Zielona Góra", "Zielona Góra"},
    {"Tłocznia Soków Jabłoń", "Jabłoń", "Sandomierz"}, {"Źródła Beskidzkie", "Beskidzkie", "Szczyrk"},
};
const Firma kDostawcy[] = {
    {"Hurtownia Spożywcza Kowalski i Syn", "Hurt Kowalski", "Łódź"},
    {"Eurocash Dystrybucja Sp. z o.o.", "Eurocash", "Komorniki"},
    {"Hurtownia Owoców Nowak", "Owoce Nowak", "Radom"},
    {"Makro Zaopatrzenie Śląsk", "Makro Śląsk", "Katowice"},
};
const Firma kOdbiorcy[] = {
    {"Restauracja Pod Wawelem", "Pod Wawelem", "Kraków"}, {"Szkoła Podstawowa nr 3", "SP 3", "Łódź"},
    {"Biuro Rachunkowe Bilans", "Bilans", "Toruń"}, {"Hotel Pałac Różany", "Pałac Różany", "Sopot"},
    {"Jan Wiśniewski", "Wiśniewski", "Łódź"}, {"Kawiarnia Ćma", "Ćma", "Lublin"},
};

const char* const kUlice[] = {"ul. Piotrkowska", "ul. Długa", "ul. Źródlana", "ul. Świętojańska", "al. Wolności",
                              "ul. Kościuszki", "ul. Żeromskiego"};

// Document kinds: type, number prefix, weight, stock side, counterparty.
enum Strona { Przychod, Rozchod, Korekta, ZmianaCen, Dwustronny, Bez, KorektaFaktury };
enum Kontr { KontrBrak, KontrDostawca, KontrOdbiorca };
struct RodzajDok {
  int typ;
  const char* prefiks;
  int waga;
  Strona strona;
  Kontr kontr;
};
// The weights sum to 96, and a draw w walks the list subtracting them. For example, w = 50 passes
// PZ (32 left) and SK (4 left), then lands on PAR. Weight-0 kinds built elsewhere are never drawn.
const RodzajDok kRodzaje[] = {
    {2, "PZ", 18, Przychod, KontrDostawca},   {20, "SK", 28, Rozchod, KontrBrak},
    {21, "PAR", 8, Rozchod, KontrBrak},       {33, "FV", 10, Rozchod, KontrOdbiorca},
    {34, "FKOR", 2, KorektaFaktury, KontrOdbiorca}, {7, "ZWO", 2, Przychod, KontrOdbiorca},
    {4, "ZWD", 2, Rozchod, KontrDostawca},    {5, "WZ", 3, Rozchod, KontrOdbiorca},
    {6, "MW", 3, Rozchod, KontrBrak},         {9, "PW", 2, Przychod, KontrBrak},
    {10, "RW", 3, Rozchod, KontrBrak},        {11, "MM", 2, Rozchod, KontrBrak},
    {23, "STR", 2, Rozchod, KontrBrak},       {16, "REM", 1, Korekta, KontrBrak},
    {18, "PRZEC", 2, ZmianaCen, KontrBrak},   {1, "OBROP", 2, Dwustronny, KontrOdbiorca},
    {36, "FPAR", 1, Rozchod, KontrOdbiorca},  {28, "WZPAR", 1, Rozchod, KontrBrak},
    {100, "ZMSTVAT", 1, Bez, KontrBrak},      {59, "D59", 1, Bez, KontrBrak},
    {60, "D60", 1, Bez, KontrBrak},           {66, "D66", 1, Rozchod, KontrBrak},
};

// The invoice kind, used when a drawn correction finds no invoice to correct.
const RodzajDok& kFaktura = kRodzaje[3];

// ---------------------------------------------------------------- writing

std::string Num(double v, int decimals) {
  char buf[64];
  // to_chars with a fixed format gives a dot decimal regardless of locale. A value that rounds to
  // negative zero, such as -0.001 with 2 decimals, becomes "0.00" rather than "-0.00".
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  std::string s(buf, r.ptr);
  return s == "-0.00" || s == "-0.000" || s == "-0.0000" ? s.substr(1) : s;
}
double Round(double v, int d) {
  // Half away from zero at d places: Round(3.14159, 2) takes round(314.159) = 314, which gives
  // 3.14.
  double f = std::pow(10.0, d);
  return std::round(v * f) / f;
}

// Rows gathered into multi-row inserts.
class Wstaw {
public:
  // head is the table and column list; each added row must list values in that column order.
  Wstaw(TORXBazaDanych* db, std::string head) : db_(db), head_("insert into " + std::move(head) + " values ") {}
  // The destructor writes nothing, so every batch needs a Flush before it goes out of scope or its
  // pending rows are lost.
  ~Wstaw() = default;
  // Rows gather into one multi-row insert, sent on reaching 400 rows so that a statement never
  // grows without bound.
  void Add(const std::string& row) {
    if (n_) buf_ += ",\n";
    buf_ += "(" + row + ")";
    if (++n_ == 400) Flush();
  }
  void Flush() {
    // An empty batch sends no statement.
    if (!n_) return;
    db_->ExecSQL(AnsiString(head_ + buf_));
    buf_.clear();
    n_ = 0;
  }

private:
  TORXBazaDanych* db_;
  std::string head_, buf_;
  int n_ = 0;
};

std::string Ean(int i) {
  // The id is padded to nine digits after the prefix. For example, i = 7 gives "590000000007",
  // whose digits weighted 1,3,1,3... sum to 5 + 27 + 21 = 53, so the check digit is (10 - 3) % 10
  // = 7.
  std::string d = "590" + std::string(9 - std::min<size_t>(9, std::to_string(i).size()), '0') + std::to_string(i % 1000000000);
  int sum = 0;
  for (int k = 0; k < 12; ++k) sum += (d[static_cast<size_t>(k)] - '0') * (k % 2 ? 3 : 1);
  return d + static_cast<char>('0' + (10 - sum % 10) % 10);
}

std::string Nip(Los& los) {
  // Nine digits are drawn (the first nonzero) and weighted by these factors. A sum whose remainder
  // mod 11 is 10 has no single-digit check, so the whole number is redrawn; otherwise the
  // remainder is appended.
  static const int w[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
  for (;;) {
    std::string d;
    int sum = 0;
    for (int k = 0; k < 9; ++k) {
      int c = k == 0 ? los.Int(1, 9) : los.Int(0, 9);
      d += static_cast<char>('0' + c);
      sum += c * w[k];
    }
    if (sum % 11 == 10) continue;
    return d + static_cast<char>('0' + sum % 11);
  }
}

// typ 0 marks ordinary goods, 1 and 6 packaging, and 2 goods without stock (services); cenaDet is
// the retail net price and cenaMag the purchase price.
struct Towar {
  int id, asort, jm, stawka, typ, producent;
  double cenaDet, cenaMag;
  std::string nazwa;
  bool aktywny;
};

// The goods item's WSI name (the assortment before the name; none for packaging and services,
// which print their name), central and shop codes, CN code, country of origin and location in
// the shop (rack by assortment, shelf by id), as insert values.
std::string DaneTowaruWSklepie(const Towar& t) {
  const CelneAsortymentu& c = kCelne[t.asort - 1];
  // Only ordinary goods get the assortment-prefixed name; other kinds write an empty text.
  std::string wsi = t.typ == 0 ? std::string(kAsort[t.asort - 1]) + ": " + t.nazwa : "";
  char lok[16];
  // Rack from the assortment and shelf from the id: asort 3 with id 12 gives "R03-P3" (12 % 5 + 1
  // = 3), and the shop code is "S000012".
  std::snprintf(lok, sizeof lok, "R%02d-P%d", t.asort, t.id % 5 + 1);
  char sklep[16];
  std::snprintf(sklep, sizeof sklep, "S%06d", t.id);
  return SqlTekst(wsi) + ", " + SqlTekst(SqlLiczba(10000000 + t.id)) + ", " + SqlTekst(c.cn) + ", " + SqlTekst(sklep) + ", " + SqlTekst(c.kraj) + ", " + SqlTekst(lok);
}

}  // namespace

void ZapiszStanyMagazynowe(TORXBazaDanych* db) {
  // A correction's second document (the lines before it) gives back what its correction's
  // lines no longer issue.
  db->ExecSQL("delete from Istw");
  // Rebuilt from scratch over all active documents. Types 59, 60 and 100 and position types
  // outside 1..4 are excluded, and type 35 lines count with reversed sign, matching the in-memory
  // stock in GenerujSklepDemo. CenaMag is the largest price seen per item and warehouse.
  db->ExecSQL("insert into Istw (TowId, MagId, StanMag, CenaMag) "
              "select PD.TowId, D.MagId, round(sum(case when D.TypDok = 35 then PD.IloscMinus - PD.IloscPlus "
              "else PD.IloscPlus - PD.IloscMinus end), 3), max(PD.CenaMag) "
              "from PozDok PD join Dok D on D.DokId = PD.DokId "
              "where D.Aktywny <> 0 and D.TypDok not in (59, 60, 100) and PD.TypPoz in (1, 2, 3, 4) "
              "group by PD.TowId, D.MagId");
}

TWynikDemo GenerujSklepDemo(TORXBazaDanych* db, const TParametryDemo& p) {
  // At least one goods item, warehouse, line and day are required, and the document count must not
  // be negative.
  if (p.Towary < 1 || p.Magazyny < 1 || p.Dokumenty < 0 || p.PozycjiNaDokument < 1 || p.Dni < 1)
    throw EORXExceptionBase(orxBladZapytania, "Niepoprawne parametry sklepu demonstracyjnego");
  Los los(p.Ziarno);
  TWynikDemo wynik;
  // Begins a transaction only when none is open; the caller's own transaction is then left for the
  // caller to commit or roll back.
  bool own = !db->GetWTransakcji();
  if (own) db->StartTransakcji();
  try {
    // Dictionaries.
    {
      // Ids are positions + 1, so they match the JmSzt.. enum and the 1-based asort values.
      Wstaw jm(db, "JM (JMId, Nazwa, Precyzja)");
      for (size_t i = 0; i < std::size(kJm); ++i) jm.Add(SqlLiczba(i + 1) + ", " + SqlTekst(kJm[i].nazwa) + ", " + SqlLiczba(kJm[i].precyzja));
      jm.Flush();
      Wstaw vat(db, "Vat (Stawka)");
      for (int s : kStawki) vat.Add(SqlLiczba(s));
      vat.Flush();
      Wstaw as(db, "Asort (AsId, Nazwa)");
      for (size_t i = 0; i < std::size(kAsort); ++i) as.Add(SqlLiczba(i + 1) + ", " + SqlTekst(kAsort[i]));
      as.Flush();
      Wstaw kat(db, "Kategoria (KatId, Nazwa)");
      for (size_t i = 0; i < std::size(kKategorie); ++i) kat.Add(SqlLiczba(i + 1) + ", " + SqlTekst(kKategorie[i]));
      kat.Flush();
      Wstaw art(db, "Artykul (ArtId, ArtNazwa)");
      for (size_t i = 0; i < std::size(kArtykuly); ++i) art.Add(SqlLiczba(i + 1) + ", " + SqlTekst(kArtykuly[i]));
      art.Flush();
      Wstaw mag(db, "Magazyn (MagId, Nazwa, Opis)");
      for (int m = 1; m <= p.Magazyny; ++m) {
        // The first two warehouses get fixed names; the rest are numbered.
        std::string n = m == 1 ? "Magazyn główny" : m == 2 ? "Magazyn sklepowy" : "Magazyn nr " + SqlLiczba(m);
        mag.Add(SqlLiczba(m) + ", " + SqlTekst(n) + ", " + SqlTekst("Magazyn " + SqlLiczba(m)));
      }
      mag.Flush();
      // Till ids 1..3 are the range drawn for receipts' DokKasa rows.
      db->ExecSQL("insert into Kasa (KasaId, Nazwa, Rodzaj) values (1, 'Kasa 1', 1), (2, 'Kasa 2', 1), (3, 'Kasa samoobsługowa', 3)");
      db->ExecSQL("insert into Waluta (WalId, Kod, Nazwa, Skrot1, Skrot100, Znaczenie, Aktywny) values "
                  "(1, 'PLN', 'złoty polski', 'zł', 'gr', 1, 1), (2, 'EUR', 'euro', 'EUR', 'ct', 0, 1)");
      db->ExecSQL("insert into FormaPlatnVarnok7 (FormaId, Nazwa, Typ) values (1, 'Gotówka', 1), (2, 'Karta', 2), "
                  "(3, 'Przelew', 4)");
    }
    // Counterparties: producers, suppliers, customers.
    std::vector<int> producenci, dostawcy, odbiorcy;
    {
      Wstaw k(db, "Kontrahent (KontrId, Nazwa, Skrot, Kod, Ulica, Miasto, NIP, Odbiorca, Dostawca, Producent, "
                  "TermPlatOdb, TermPlatDost, Zmiana)");
      int id = 0;
      // Each call takes the next id and records it in the list of its role, so a later pick from
      // that list yields a valid KontrId.
      auto add = [&](const Firma& f, int odb, int dost, int prod, std::vector<int>& into) {
        ++id;
        into.push_back(id);
        std::string kod = SqlLiczba(los.Int(10, 99)) + "-" + SqlLiczba(los.Int(100, 999));
        k.Add(SqlLiczba(id) + ", " + SqlTekst(f.nazwa) + ", " + SqlTekst(f.skrot) + ", " + SqlTekst(kod) + ", " +
              SqlTekst(std::string(kUlice[los.Int(0, static_cast<int>(std::size(kUlice)) - 1)]) + " " + SqlLiczba(los.Int(1, 120))) +
              ", " + SqlTekst(f.miasto) + ", " + SqlTekst(Nip(los)) + ", " + SqlLiczba(odb) + ", " + SqlLiczba(dost) + ", " + SqlLiczba(prod) + ", " +
              SqlLiczba(odb ? 14 : 0) + ", " + SqlLiczba(dost ? 21 : 0) + ", " +
              SqlTekst(FormatDateTime("yyyy-mm-dd hh:nn:ss", p.DataPoczatkowa - 30).str()));
      };
      for (const auto& f : kProducenci) add(f, 0, 0, 1, producenci);
      for (const auto& f : kDostawcy) add(f, 0, 1, 0, dostawcy);
      for (const auto& f : kOdbiorcy) add(f, 1, 0, 0, odbiorcy);
      k.Flush();
    }
    // Goods (kept in memory; written after the documents with their final prices).
    std::vector<Towar> towary;
    std::vector<int> zwykle, opakowania, wszystkie, naStanie;
    {
      std::set<std::string> nazwy;
      struct Specjalny { const char* nazwa; int typ; int asort; double cena; };
      const Specjalny spec[] = {{"Butelka zwrotna 0,5 l", 1, AsOpakowania, 0.50},
                                {"Skrzynka na butelki", 1, AsOpakowania, 12.00},
                                {"Kaucja DRS puszka", 6, AsOpakowania, 0.50},
                                {"Usługa dowozu zakupów", 2, AsUslugi, 15.00}};
      // The four special items (packaging and a service) take ids 1..4, and only when there are at
      // least 20 goods.
      int nSpec = p.Towary >= 20 ? static_cast<int>(std::size(spec)) : 0;
      for (int i = 1; i <= p.Towary; ++i) {
        Towar t{};
        t.id = i;
        // Drawn for every item to keep the sequence of draws the same; special items are then
        // forced active.
        t.aktywny = !los.Chance(3);
        if (i <= nSpec) {
          const auto& s = spec[i - 1];
          t.nazwa = s.nazwa;
          t.typ = s.typ;
          t.asort = s.asort;
          t.jm = JmSzt;
          t.stawka = s.typ == 2 ? 2300 : 2300;
          t.cenaDet = s.cena;
          t.producent = 0;
          t.aktywny = true;
        } else {
          const BazaTowaru& b = kBazy[los.Int(0, static_cast<int>(std::size(kBazy)) - 1)];
          const Firma& f = kProducenci[los.Int(0, static_cast<int>(std::size(kProducenci)) - 1)];
          // The drawn producer's position in kProducenci gives its id, because producers were
          // added first in the same order; 10% of goods get producer 0.
          t.producent = los.Chance(90) ? producenci[static_cast<size_t>(&f - kProducenci)] : 0;
          std::string n = std::string(b.nazwa) + " " + f.skrot;
          // Repeated names get a counter: the second "Mleko 3,2% 1 l Łąkowa" becomes "... Łąkowa
          // (2)", then "(3)".
          for (int k = 2; nazwy.count(n); ++k) n = std::string(b.nazwa) + " " + f.skrot + " (" + SqlLiczba(k) + ")";
          t.nazwa = n;
          t.typ = 0;
          t.asort = b.asort;
          t.jm = b.jm;
          t.stawka = b.stawka;
          t.cenaDet = Round(b.cena * los.Real(0.8, 1.25), 2);
        }
        nazwy.insert(t.nazwa);
        // Purchase price from the assortment markup, varied by ±20%. For example, retail 10.00
        // with a 22% markup and factor 1 gives 10 / 1.22 = 8.197, which rounds to 8.20. Packaging,
        // with a 0% markup, keeps its deposit price.
        t.cenaMag = Round(t.cenaDet / (1 + kNarzut[t.asort - 1] / 100.0 * los.Real(0.8, 1.2)), 2);
        towary.push_back(t);
        wszystkie.push_back(i);
        // zwykle holds ordinary goods, naStanie everything with stock (all but services), and
        // opakowania the packaging; these lists feed the line draws.
        if (t.typ == 0) zwykle.push_back(i);
        if (t.typ != 2) naStanie.push_back(i);
        if (t.typ == 1 || t.typ == 6) opakowania.push_back(i);
      }
      // With fewer than 20 goods there is no packaging and possibly no ordinary goods, so the
      // lists fall back to keep Pick away from an empty vector.
      if (zwykle.empty()) zwykle = wszystkie;
      if (opakowania.empty()) opakowania = zwykle;
    }
    // Users.
    {
      TKMQuery q;
      db->PowiazQuery(&q);
      // User 1 may already exist; then it only gains links to the new warehouses.
      q.GetSQL()->Add("select count(*) as Ile from Uzytkownik where UzId = 1");
      q.Open();
      bool maDemo = q.FieldByName("Ile")->GetAsInteger() > 0;
      q.Close();
      std::vector<int> mags;
      for (int m = 1; m <= p.Magazyny; ++m) mags.push_back(m);
      if (!maDemo) DodajUzytkownika(db, 1, kUzytkownikDemo, "Użytkownik demonstracyjny", WszystkiePrawa(), mags);
      else
        for (int m : mags) db->ExecSQL("insert into UzytkownikMagazyn (UzId, MagId) values (1, " + IntToStr(m) + ")");
      // The cashier is linked only to warehouse 1; receipts of type 20 are written under user 2.
      DodajUzytkownika(db, 2, "kasjer", "Katarzyna Żak", {111, 164, 191, 202, 205}, {1});
    }

    // Documents.
    Wstaw dok(db, "Dok (DokId, TypDok, Data, KolejnyWDniu, DataDod, NrDok, Aktywny, MagId, UzId, PoziomCen, Opcja1, "
                  "Opcja2, Opcja4, CenySpBrutto, Netto, Podatek, Razem, DoZaplaty, TerminPlat, Zmiana)");
    Wstaw poz(db, "PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, Wartosc, "
                  "CenaDet, CenaMag, Netto, Podatek, CenaPoRabacie, CenaPrzedRabatem, CenaDomyslna)");
    Wstaw rozb(db, "RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet)");
    Wstaw kontr(db, "DokKontr (DokId, KontrId)");
    Wstaw kasa(db, "DokKasa (DokId, KasaId)");
    Wstaw zal(db, "Zaleznosc (DokId, PoprzedniDokId)");
    Wstaw rozl(db, "Rozlicza (DokId, RozliczanyDokId)");
    Wstaw teksty(db, "TekstDok (DokId, Znaczenie, Tekst)");
    // Ids are given here in creation order, so a document's id is known before its row is flushed.
    int dokId = 0;
    int wagaSuma = 0;
    for (const auto& r : kRodzaje) wagaSuma += r.waga;
    // Per-type counters for document numbers, indexed by the type value, so every type used must
    // be below 200.
    std::vector<int> numery(200, 0);
    // Documents come in day order, so KolejnyWDniu restarts at 1 whenever the day changes.
    int dzien = -1, kolejny = 0;
    // The stock of each goods item in each warehouse as the active documents leave it, so that
    // nothing is issued that is not there.
    const size_t nMag = static_cast<size_t>(p.Magazyny) + 1;
    // Row 0 and column 0 stay unused because goods and warehouse ids are 1-based.
    std::vector<double> stany((towary.size() + 1) * nMag, 0.0);
    auto stan = [&](int towId, int magId) -> double& { return stany[static_cast<size_t>(towId) * nMag + static_cast<size_t>(magId)]; };
    // The active sales invoices not yet corrected, with their lines.
    struct Linia {
      int towId;
      double plus, minus, cenaDet;
    };
    struct Faktura {
      int id, magId, kontrId;
      std::vector<Linia> linie;
    };
    // An invoice leaves this list when it is corrected, so each one is corrected at most once.
    std::vector<Faktura> faktury;
    // Corrections' amounts to pay, written to Dok after its rows are flushed.
    std::vector<std::pair<int, double>> doZaplatyKorekt;

    auto dataTxt = [&](int d) { return FormatDateTime("yyyy-mm-dd", p.DataPoczatkowa + d).str(); };
    auto czasTxt = [&](int d) {
      // A random time from 7:00 to 20:00 plus up to 59 seconds on the document's day.
      double t = p.DataPoczatkowa + d + (los.Int(7 * 60, 20 * 60) * 60 + los.Int(0, 59)) / 86400.0;
      return FormatDateTime("yyyy-mm-dd hh:nn:ss", t).str();
    };
    auto ilosc = [&](const Towar& t, bool duza) {
      // Weighed units get 3 decimals, up to 50 or 5; other units get whole counts of 10..120 or
      // 1..12.
      if (t.jm == JmKg || t.jm == JmL) return Round(los.Real(0.1, duza ? 50.0 : 5.0), 3);
      return static_cast<double>(duza ? los.Int(10, 120) : los.Int(1, 12));
    };
    // What can be issued of a wanted quantity: no more than the stock, in the unit's steps.
    auto wydanie = [&](const Towar& t, int magId, double chce) {
      // For example, wanting 5 kg with 3.7 kg in stock gives 3.7, and wanting 5 pieces with 2 in
      // stock gives 2. With no stock the line keeps a zero quantity.
      const double jest = stan(t.id, magId);
      if (chce <= jest) return chce;
      if (jest <= 0) return 0.0;
      return t.jm == JmKg || t.jm == JmL ? std::floor(jest * 1000) / 1000 : std::floor(jest);
    };
    // A goods item to issue: one with stock, when a few tries find one; a service (no stock)
    // as often as it is drawn first.
    auto doWydania = [&](const std::vector<int>& z, int magId) {
      // Up to six redraws replace an item with less than one unit in stock, never with a service;
      // the result may still have no stock.
      int towId = los.Pick(z);
      if (towary[static_cast<size_t>(towId - 1)].typ == 2) return towId;
      for (int proba = 0; proba < 6 && stan(towId, magId) < 1; ++proba) {
        const int inny = los.Pick(z);
        if (towary[static_cast<size_t>(inny - 1)].typ != 2) towId = inny;
      }
      return towId;
    };
    // These types value their lines at the purchase price rather than the retail price.
    auto zakupowa = [](int typ) { return typ == 2 || typ == 9 || typ == 12 || typ == 14; };
    // Only these types write their gross total as the amount to pay.
    auto doZaplaty = [](int typ) { return typ == 20 || typ == 21 || typ == 33 || typ == 36; };

    // One document with its positions (given, or drawn by its kind), VAT breakdown and links;
    // answers its id. `razem` receives the document's gross total.
    std::vector<Linia> linieDok;
    // dane gives the lines (quantities and prices) instead of drawing them, numer the document
    // number, kontrId a counterparty (0 or less draws one), and razem receives the gross total.
    // The lines end up in linieDok until the next call.
    auto dokument = [&](const RodzajDok& r, int d, int magId, bool aktywny, const std::vector<Linia>* dane,
                        const std::string* numer, int kontrId, double* razem) {
      if (d != dzien) {
        dzien = d;
        kolejny = 0;
      }
      int id = ++dokId;
      // By default the number is prefix/counter/year of the document day, counted per type across
      // all years.
      std::string nrDok = numer ? *numer
                                : std::string(r.prefiks) + "/" + SqlLiczba(++numery[static_cast<size_t>(r.typ)]) + "/" +
                                      dataTxt(d).substr(0, 4);
      // Type 14 lists every item with stock once; drawn documents get 1..2P-1 lines, averaging P.
      int n = dane ? static_cast<int>(dane->size())
                   : (r.typ == 14 ? static_cast<int>(naStanie.size()) : los.Int(1, 2 * p.PozycjiNaDokument - 1));
      int opcja1 = r.typ == 6 ? los.Int(0, 1) : 0;
      int opcja2 = r.typ == 33 && los.Chance(10) ? 1 : 0;
      int opcja4 = r.typ == 33 && los.Chance(12) ? 1 : 0;
      // Inactive documents and types 59, 60 and 100 write lines but leave the in-memory stock
      // unchanged.
      const bool ruch = aktywny && r.typ != 59 && r.typ != 60 && r.typ != 100;
      double sNetto = 0, sPodatek = 0;
      double rNetto[std::size(kStawki)] = {}, rPodatek[std::size(kStawki)] = {}, rNettoDet[std::size(kStawki)] = {},
             rPodatekDet[std::size(kStawki)] = {};
      linieDok.clear();
      for (int k = 0; k < n; ++k) {
        // Packaging turnover draws packaging, issues draw goods with stock (transfers only
        // ordinary goods), and other kinds draw ordinary goods.
        int towId = dane ? (*dane)[static_cast<size_t>(k)].towId
                    : r.typ == 14 ? naStanie[static_cast<size_t>(k)]
                    : r.strona == Dwustronny ? los.Pick(opakowania)
                    : r.strona == Rozchod ? doWydania(r.typ != 11 ? wszystkie : zwykle, magId)
                    : los.Pick(zwykle);
        Towar& t = towary[static_cast<size_t>(towId - 1)];
        double plus = 0, minus = 0;
        int typPoz = 1;
        double cenaDet = t.cenaDet;
        if (dane) {
          const Linia& l = (*dane)[static_cast<size_t>(k)];
          plus = l.plus;
          minus = l.minus;
          cenaDet = l.cenaDet;
          // Given lines are issues (4) unless they only add to a receipt-side kind.
          typPoz = minus > 0 || r.strona != Przychod ? 4 : 1;
        } else {
          switch (r.strona) {
            case Przychod: plus = ilosc(t, r.typ == 2 || r.typ == 14 || r.typ == 12); typPoz = 1; break;
            case Rozchod: minus = ilosc(t, false); typPoz = 4; break;
            // A stock correction goes up or down with equal chance.
            case Korekta: (los.Chance(50) ? plus : minus) = ilosc(t, false); typPoz = 3; break;
            case ZmianaCen:
              typPoz = 6;
              // a new price, never below the purchase price and a small margin
              cenaDet = std::max(Round(t.cenaDet * los.Real(0.85, 1.15), 2), Round(t.cenaMag * 1.05, 2));
              // Only an active change updates the item, so later lines and the final Towar row
              // carry the new price.
              if (aktywny) t.cenaDet = cenaDet;
              break;
            case Dwustronny: plus = los.Int(0, 10); minus = los.Int(0, 10); typPoz = 2; break;
            case Bez: minus = r.typ == 100 ? 0 : ilosc(t, false); typPoz = 4; break;
            case KorektaFaktury: break;
          }
          // Issues are cut to what is in stock, except for services and packaging turnover.
          if (ruch && t.typ != 2 && minus > 0 && typPoz != 2) minus = wydanie(t, magId, minus);
          // packaging handed out: no more than is there with what came back on the same line
          if (ruch && typPoz == 2) minus = std::min(minus, std::max(0.0, std::floor(stan(towId, magId) + plus)));
        }
        // Position type 5 lies outside 1..4, so neither the stock here nor Istw counts it.
        if (t.typ == 2) {  // services change no stock
          typPoz = 5;
        }
        double q = plus - minus;
        double cena = zakupowa(r.typ) ? t.cenaMag : cenaDet;
        double netto = Round(std::fabs(q) * cena, 2);
        // For example, netto 100.00 at 2300 gives 23.00. Rates of 0 or below add no tax.
        double podatek = t.stawka > 0 ? Round(netto * t.stawka / 10000.0, 2) : 0;
        double nettoDet = Round(std::fabs(q) * cenaDet, 2);
        double podatekDet = t.stawka > 0 ? Round(nettoDet * t.stawka / 10000.0, 2) : 0;
        // About 10% of lines leave Netto and Podatek null, while the document totals still include
        // them.
        bool zapisane = !los.Chance(10);
        sNetto += netto;
        sPodatek += podatek;
        // Each line adds into the slot of its rate; a price change (q = 0) adds only zeros.
        for (size_t s = 0; s < std::size(kStawki); ++s)
          if (kStawki[s] == t.stawka) {
            rNetto[s] += netto;
            rPodatek[s] += podatek;
            rNettoDet[s] += nettoDet;
            rPodatekDet[s] += podatekDet;
          }
        // Type 35 reverses the sign, the same rule ZapiszStanyMagazynowe applies.
        if (ruch && typPoz >= 1 && typPoz <= 4) stan(towId, magId) += r.typ == 35 ? -q : q;
        linieDok.push_back({towId, plus, minus, cenaDet});
        poz.Add(SqlLiczba(id) + ", " + SqlLiczba(k + 1) + ", " + SqlLiczba(towId) + ", " + SqlLiczba(typPoz) + ", " + SqlLiczba(t.typ) + ", " + SqlLiczba(t.stawka) +
                ", " + Num(plus, 3) + ", " + Num(minus, 3) + ", " + Num(nettoDet, 2) + ", " + Num(cenaDet, 2) + ", " +
                Num(t.cenaMag, 4) + ", " + (zapisane ? Num(netto, 2) : "null") + ", " +
                (zapisane ? Num(podatek, 2) : "null") + ", " + Num(cena, 2) + ", " + Num(cena, 2) + ", " +
                Num(cena, 2));
        ++wynik.Pozycje;
      }
      // Only rates with some value get a breakdown row.
      for (size_t s = 0; s < std::size(kStawki); ++s)
        if (rNetto[s] != 0 || rPodatek[s] != 0 || rNettoDet[s] != 0)
          rozb.Add(SqlLiczba(id) + ", " + SqlLiczba(kStawki[s]) + ", " + Num(rNetto[s], 2) + ", " + Num(rPodatek[s], 2) + ", " +
                   Num(rNettoDet[s], 2) + ", " + Num(rPodatekDet[s], 2));
      const double brutto = Round(sNetto + sPodatek, 2);
      if (razem) *razem = brutto;
      std::string czas = czasTxt(d);
      // Receipts of type 20 go under the cashier; customer documents get a 14-day term.
      dok.Add(SqlLiczba(id) + ", " + SqlLiczba(r.typ) + ", " + SqlTekst(dataTxt(d)) + ", " + SqlLiczba(++kolejny) + ", " + SqlTekst(czas) + ", " + SqlTekst(nrDok) +
              ", " + SqlLiczba(aktywny ? 1 : 0) + ", " + SqlLiczba(magId) + ", " + SqlLiczba(r.typ == 20 ? 2 : 1) + ", 1, " + SqlLiczba(opcja1) + ", " +
              SqlLiczba(opcja2) + ", " + SqlLiczba(opcja4) + ", " + SqlLiczba(r.typ == 20 || r.typ == 21 ? 1 : 0) + ", " + Num(sNetto, 2) +
              ", " + Num(sPodatek, 2) + ", " + Num(brutto, 2) + ", " + Num(doZaplaty(r.typ) ? brutto : 0, 2) + ", " +
              SqlLiczba(r.kontr == KontrOdbiorca ? 14 : 0) + ", " + SqlTekst(czas));
      if (r.kontr != KontrBrak) {
        // A counterparty is drawn from the list of the kind's side when none is given.
        if (kontrId <= 0) kontrId = los.Pick(r.kontr == KontrDostawca ? dostawcy : odbiorcy);
        kontr.Add(SqlLiczba(id) + ", " + SqlLiczba(kontrId));
      }
      if (r.typ == 20 || r.typ == 21) kasa.Add(SqlLiczba(id) + ", " + SqlLiczba(los.Int(1, 3)));
      // Only active invoices are kept for correction, with copies of their lines.
      if (r.typ == 33 && aktywny) faktury.push_back({id, magId, kontrId, linieDok});
      ++wynik.Dokumenty;
      return id;
    };

    // A correction of a sales invoice: some of its customer's goods came back. It is two
    // documents: the correction with the corrected lines as they stand after it, and its
    // second document with the same lines as they stood before; what is to pay (a refund) is
    // the difference. Answers false when there is no invoice to correct.
    auto korekta = [&](const RodzajDok& r, int d, bool aktywny) {
      // The invoice is picked at random and removed by moving the last one into its place, so list
      // order is not kept.
      if (faktury.empty()) return false;
      const size_t f = static_cast<size_t>(los.Int(0, static_cast<int>(faktury.size()) - 1));
      Faktura fv = std::move(faktury[f]);
      faktury[f] = std::move(faktury.back());
      faktury.pop_back();
      std::vector<Linia> sprzedane, przed, po;
      for (const Linia& l : fv.linie)
        if (l.minus > 0) sprzedane.push_back(l);
      // An invoice with no issued lines is dropped without a correction; the caller then writes an
      // invoice instead.
      if (sprzedane.empty()) return false;
      // A contiguous run of 1 to 3 issued lines, starting where the whole run still fits.
      const int ile = los.Int(1, std::min<int>(3, static_cast<int>(sprzedane.size())));
      const int od = los.Int(0, static_cast<int>(sprzedane.size()) - ile);
      for (int k = od; k < od + ile; ++k) {
        const Linia& l = sprzedane[static_cast<size_t>(k)];
        const Towar& t = towary[static_cast<size_t>(l.towId - 1)];
        // Weighed goods return 20..100% of the sold quantity, counted goods 1 up to the sold
        // count.
        double zwrot = t.jm == JmKg || t.jm == JmL ? Round(l.minus * los.Real(0.2, 1.0), 3)
                                                   : static_cast<double>(los.Int(1, std::max(1, static_cast<int>(l.minus))));
        zwrot = std::min(zwrot, l.minus);
        przed.push_back(l);
        // With 5 sold and 2 returned, the corrected line issues 3.
        po.push_back({l.towId, 0, Round(l.minus - zwrot, 3), l.cenaDet});
      }
      const std::string nr = std::string(r.prefiks) + "/" + SqlLiczba(++numery[static_cast<size_t>(r.typ)]) + "/" +
                             dataTxt(d).substr(0, 4);
      double razemPo = 0, razemPrzed = 0;
      // Both documents share one number. The correction's line (-3) takes 3 from stock, and the
      // type 35 document's line (5 before) gives 5 back, leaving +2 for the returned goods.
      const int k1 = dokument(r, d, fv.magId, aktywny, &po, &nr, fv.kontrId, &razemPo);
      const RodzajDok drugi{35, r.prefiks, 0, KorektaFaktury, KontrOdbiorca};
      const int k2 = dokument(drugi, d, fv.magId, aktywny, &przed, &nr, fv.kontrId, &razemPrzed);
      zal.Add(SqlLiczba(k1) + ", " + SqlLiczba(fv.id));
      // The second document depends on the correction and the correction on the invoice; only the
      // correction settles the invoice.
      zal.Add(SqlLiczba(k2) + ", " + SqlLiczba(k1));
      rozl.Add(SqlLiczba(k1) + ", " + SqlLiczba(fv.id));
      teksty.Add(SqlLiczba(k1) + ", 17, " + SqlTekst("zwrot towaru"));
      // For example, 60.00 after and 100.00 before gives -40.00 to pay, a refund.
      doZaplatyKorekt.push_back({k1, Round(razemPo - razemPrzed, 2)});
      return true;
    };

    // Opening balances on the first day, one per warehouse.
    const RodzajDok bo{14, "BO", 0, Przychod, KontrBrak};
    // Opening balances fill each warehouse with every stocked item before any issue, on day 0.
    for (int m = 1; m <= p.Magazyny; ++m) dokument(bo, 0, m, true, nullptr, nullptr, 0, nullptr);
    // The documents, spread evenly over the days.
    for (int i = 0; i < p.Dokumenty; ++i) {
      // Day 1..Dni in document order. With 100 documents over 10 days, i = 0..9 fall on day 1 and
      // i = 99 on day 10.
      int d = 1 + static_cast<int>(static_cast<long long>(i) * p.Dni / std::max(1, p.Dokumenty));
      int w = los.Int(1, wagaSuma);
      const RodzajDok* r = &kRodzaje[0];
      for (const auto& k : kRodzaje) {
        if ((w -= k.waga) <= 0) {
          r = &k;
          break;
        }
      }
      // The warehouse and the 3% chance of an inactive document are drawn for every kind.
      int mag = los.Int(1, p.Magazyny);
      bool aktywny = !los.Chance(3);
      // With a single warehouse a transfer is written as a plain issue.
      if (r->typ == 11 && p.Magazyny > 1) {
        // A transfer: the issue side here, the receipt side (type 12) of the same goods and
        // quantities in another warehouse.
        int wyd = dokument(*r, d, mag, aktywny, nullptr, nullptr, 0, nullptr);
        std::vector<Linia> lista;
        for (const Linia& l : linieDok)
          if (l.minus > 0) lista.push_back({l.towId, l.minus, 0, l.cenaDet});
        const RodzajDok przyj{12, "MMP", 0, Przychod, KontrBrak};
        // The next warehouse in a ring: with 3 warehouses, 1→2, 2→3 and 3→1.
        int cel = mag % p.Magazyny + 1;
        if (!lista.empty()) {
          int prz = dokument(przyj, d, cel, aktywny, &lista, nullptr, 0, nullptr);
          zal.Add(SqlLiczba(prz) + ", " + SqlLiczba(wyd));
          // The receipt side counts as one of the requested documents; a transfer with nothing
          // issued writes no receipt.
          ++i;
        }
      } else if (r->strona == KorektaFaktury) {
        // Before the first invoice there is nothing to correct: an invoice instead.
        if (korekta(*r, d, aktywny)) ++i;
        else dokument(kFaktura, d, mag, aktywny, nullptr, nullptr, 0, nullptr);
      } else {
        dokument(*r, d, mag, aktywny, nullptr, nullptr, 0, nullptr);
      }
    }
    // All document tables are flushed before the updates below, which need the Dok rows.
    dok.Flush();
    poz.Flush();
    rozb.Flush();
    kontr.Flush();
    kasa.Flush();
    zal.Flush();
    rozl.Flush();
    teksty.Flush();
    // Replaces the zero written for corrections, whose type is not among those paying their gross.
    for (const auto& k : doZaplatyKorekt)
      db->ExecSQL(AnsiString("update Dok set DoZaplaty = " + Num(k.second, 2) + " where DokId = " + SqlLiczba(k.first)));

    // Goods with their final prices; the register price (CenaEw) is the purchase price.
    {
      // Written after the documents so CenaDet carries the last active price change.
      Wstaw tw(db, "Towar (TowId, Nazwa, Skrot, Kod, TypTowaru, SledzPartii, JMId, AsId, KatId, ArtId, Producent, "
                   "Stawka, CenaDet, CenaHurt, CenaNoc, CenaDod, CenaEw, Marza, IleWZgrzewce, IleWCalosci, Aktywny, Opis1, "
                   "NazwaWSI, CKU, KodCN, KodSklepu, KrajPochodzenia, Lokalizacja)");
      for (const Towar& t : towary) {
        int kat = los.Chance(70) ? los.Int(1, static_cast<int>(std::size(kKategorie))) : 0;
        int art = los.Chance(15) ? los.Int(1, static_cast<int>(std::size(kArtykuly))) : 0;
        // Counted goods come 6 or 12 to a pack and four packs to a whole; other units use 1.
        int zgrz = t.jm == JmSzt ? (los.Chance(50) ? 6 : 12) : 1;
        // The wholesale price is 90% of retail, the night and extra prices equal retail, CenaEw is
        // the purchase price and Marza the difference between the two.
        tw.Add(SqlLiczba(t.id) + ", " + SqlTekst(t.nazwa) + ", " + SqlTekst(std::string(rtl::Utf8Prefix(t.nazwa, 20))) + ", " +
               SqlTekst(Ean(t.id)) + ", " + SqlLiczba(t.typ) + ", 0, " + SqlLiczba(t.jm) + ", " + SqlLiczba(t.asort) + ", " + (kat ? SqlLiczba(kat) : "null") +
               ", " + (art ? SqlLiczba(art) : "null") + ", " + SqlLiczba(t.producent) + ", " + SqlLiczba(t.stawka) + ", " + Num(t.cenaDet, 2) +
               ", " + Num(Round(t.cenaDet * 0.9, 2), 2) + ", " + Num(t.cenaDet, 2) + ", " + Num(t.cenaDet, 2) + ", " +
               Num(t.cenaMag, 2) + ", " + Num(Round(t.cenaDet - t.cenaMag, 2), 2) + ", " + SqlLiczba(zgrz) + ", " + SqlLiczba(zgrz * 4) +
               ", " + SqlLiczba(t.aktywny ? 1 : 0) + ", " + SqlTekst(kAsort[t.asort - 1]) + ", " + DaneTowaruWSklepie(t));
      }
      tw.Flush();
      wynik.Towary = static_cast<long long>(towary.size());
    }
    // Istw is rebuilt only after all documents are written.
    ZapiszStanyMagazynowe(db);
    if (own) db->KoniecTransakcji();
  } catch (...) {
    // Rolls back only a transaction begun here and still open, then rethrows the same exception.
    if (own && db->GetWTransakcji()) db->WycofTransakcji();
    throw;
  }
  return wynik;
}

}  // namespace kvschema
