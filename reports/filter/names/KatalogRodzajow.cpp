/*
 * Holds the report-kind catalogue as one compile-time array indexed by kind number, with the kind
 * 1002 row appended last. A static_assert checks that numbering at compile time, which lets
 * OpisRodzaju index the array directly instead of searching it. KatalogRodzajow exposes the whole
 * array, and TytulKarty picks stock-card titles, falling back to the kind 12 row. Every row handed
 * out lives for the whole program.
 */
#include "reports/filter/names/KatalogRodzajow.h"

#include <initializer_list>
#include <iterator>

namespace {

// Turns a list of mode numbers into a bit mask: W({0, 1, 5}) sets bits 0, 1 and 5, giving 1 + 2 +
// 32 = 35. Duplicate modes are harmless. Since the table uses it in a constant expression, a mode
// of 32 or more makes the shift undefined and the row fails to compile.
constexpr uint32_t W(std::initializer_list<int> tryby) {
  uint32_t w = 0;
  // 1u keeps the shift unsigned, so mode 31 sets the top bit of the mask.
  for (int t : tryby) w |= 1u << t;
  return w;
}

// Designated initializers must name fields in their declaration order in TOpisRodzaju, and every
// field left out keeps its default. For example, KluczOkna stays null (no filter window key, as
// for kinds 15, 46 and 49), KontekstKas stays 4 and Wybory stays 0. Rows must stay in kind order,
// because the static_assert below and the direct indexing in OpisRodzaju both depend on it. Kinds
// 14 and 16 share Nazwa, print project and table and chart keys; they differ in window key, title
// and counterparty kind.
constexpr TOpisRodzaju kKatalog[] = {
    // goods purchases
    {.Numer = 0, .Blok = TBlokUkladu::ZakupySprzedaz, .KluczOkna = "Okna\\Raporty\\ObrMag\\Zakupy\\Filtr\\",
     .Wybory = W({0, 1, 2, 3, 4, 5, 8, 9, 10, 11}), .WyborArtykulow = true, .WyborWgMagazynow = true,
     .Kontrahenci = 2, .JedenKontrahent = TJedenKontrahent::WgWyboru},
    // goods sales
    {.Numer = 1, .Blok = TBlokUkladu::ZakupySprzedaz, .KluczOkna = "Okna\\Raporty\\ObrMag\\Sprzedaz\\Filtr\\",
     .Wybory = W({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 17}), .WyborArtykulow = true, .Kontrahenci = 3},
    // warehouse turnover
    {.Numer = 2, .Nazwa = "ObrotyMagazynowe", .Blok = TBlokUkladu::ZakupySprzedaz, .Tabela = true, .Wykres = true,
     .Wydruk = true, .KluczOkna = "Okna\\Raporty\\ObrMag\\ObrMag\\Filtr\\",
     .KluczTabeli = "Okna\\Raporty\\ObrMag\\ObrotyMag\\Tabela\\",
     .KluczWykresu = "Okna\\Raporty\\ObrMag\\ObrotyMag\\Chart\\", .Tytul = {"return_00003", "Obroty magazynowe"},
     .Wybory = W({0, 1, 2, 3, 4, 5}), .WyborArtykulow = true},
    // recipient export
    {.Numer = 3, .Blok = TBlokUkladu::EksportIStany, .KluczOkna = "Okna\\Raporty\\Kestrovan\\Filtr\\",
     .Wybory = W({0, 1, 2, 3, 4, 5}), .WyborArtykulow = true},
    // sales on cash registers
    {.Numer = 4, .Nazwa = "SprzedażTowarów", .Blok = TBlokUkladu::EksportIStany, .Tabela = true, .Wykres = true,
     .Wydruk = true, .KluczOkna = "Okna\\Raporty\\ObrMag\\SprzKasy\\Filtr\\",
     .KluczTabeli = "Okna\\Raporty\\ObrMag\\SprzKas\\Tabela\\",
     .KluczWykresu = "Okna\\Raporty\\ObrMag\\SprzKasy\\Chart\\",
     .Tytul = {"return_00007", "Sprzedaż towarów na kasach"}, .Wybory = W({0, 1, 2, 3, 4, 5, 8, 9, 10, 16}),
     .WyborArtykulow = true},
    // stock quantities and values
    {.Numer = 5, .Nazwa = "StanyIlWart", .Blok = TBlokUkladu::EksportIStany, .Tabela = true, .Wykres = true,
     .Wydruk = true, .KluczOkna = "Okna\\Raporty\\StanyIlWart\\Filtr\\",
     .KluczTabeli = "Okna\\Raporty\\ObrMag\\StanyIlWart\\Tabela\\",
     .KluczWykresu = "Okna\\Raporty\\ObrMag\\StanyIlWart\\Chart\\",
     .Tytul = {"return_00008", "Stany ilościowo - wartościowe"}, .Wybory = W({0, 1, 2, 3, 4, 5, 11}),
     .WyborArtykulow = true},
    // purchases of goods
    {.Numer = 6, .Blok = TBlokUkladu::EksportIStany, .KluczOkna = "Okna\\Raporty\\ObrMag\\PeklZakupy\\Filtr\\",
     .Wybory = W({0, 1, 2, 3, 4, 5}), .WyborArtykulow = true, .Kontrahenci = 2,
     .JedenKontrahent = TJedenKontrahent::WgWyboru},
    // sales by warehouses
    {.Numer = 7, .Blok = TBlokUkladu::EksportIStany, .KluczOkna = "Okna\\Raporty\\ObrMag\\PeklSprzedaz\\Filtr\\",
     .Wybory = W({0, 1}), .Kontrahenci = 3},
    // slow-moving goods
    {.Numer = 8, .Nazwa = "TowaryZalegające", .Blok = TBlokUkladu::EksportIStany, .Tabela = true, .Wykres = true,
     .Wydruk = true, .KluczOkna = "Okna\\Raporty\\ObrMag\\TowZalegajace\\Filtr\\",
     .KluczTabeli = "Okna\\Raporty\\ObrMag\\TowZalegajace\\Tabela\\",
     .KluczWykresu = "Okna\\Raporty\\ObrMag\\TowZalegajace\\Chart\\", .Tytul = {"return_00011", "Towary zalegające"},
     .Wybory = W({0, 1, 2, 3, 4, 5}), .WyborArtykulow = true, .Kontrahenci = 2,
     .JedenKontrahent = TJedenKontrahent::Tak},
    // stock on a day
    {.Numer = 9, .Nazwa = "StanyNaDzień", .Blok = TBlokUkladu::EksportIStany, .Tabela = true, .Wykres = true,
     .Wydruk = true, .KluczOkna = "Okna\\Raporty\\StanyNaDzien\\Filtr\\",
     .KluczTabeli = "Okna\\Raporty\\StanyNaDzien\\Tabela\\", .KluczWykresu = "Okna\\Raporty\\StanyNaDzien\\Chart\\",
     .Tytul = {"return_00012", "Stany na dzień"}, .Wybory = W({0, 1, 2, 3, 4, 5, 11}), .WyborArtykulow = true,
     .WyborKalkorn = true},
    // stock history
    {.Numer = 10, .Nazwa = "HistoriaStanu", .Blok = TBlokUkladu::EksportIStany, .Tabela = true, .Wykres = true,
     .Wydruk = true, .KluczOkna = "Okna\\Raporty\\HistStanu\\Filtr\\",
     .KluczTabeli = "Okna\\Raporty\\HistoriaStanu\\Tabela\\",
     .KluczWykresu = "Okna\\Raporty\\HistoriaStanu\\Chart\\", .Tytul = {"return_00013", "Historia stanu"},
     .Wybory = W({0, 1, 2, 3, 4, 5}), .WyborArtykulow = true},
    // slow-moving packaging
    {.Numer = 11, .Nazwa = "OpakowaniaZalegające", .Blok = TBlokUkladu::EksportIStany, .Tabela = true,
     .Wydruk = true, .KluczOkna = "Okna\\Raporty\\OpakZalegajace\\Filtr\\",
     .KluczTabeli = "Okna\\Raporty\\ObrMag\\OpakZalegajace\\Tabela\\",
     .KluczWykresu = "Okna\\Raporty\\ObrMag\\OpakZalegajace\\Chart\\",
     .Tytul = {"return_00014", "Opakowania zalegające"}, .Kontrahenci = 2,
     .JedenKontrahent = TJedenKontrahent::WgWyboru},
    // stock card
    {.Numer = 12, .Nazwa = "KartaMagazynowa", .Blok = TBlokUkladu::KartyIRankingi, .Tabela = true, .Wydruk = true,
     .KluczOkna = "Okna\\Raporty\\KartaMag\\Filtr\\", .KluczTabeli = "Okna\\Raporty\\KartaMag\\Tabela\\",
     .KluczTabeliMinKolumn = "Okna\\Raporty\\KartaMagMinKolumn\\Tabela\\",
     .Tytul = {"return_00018", "Karta magazynowa"}, .TytulWgKarty = true, .Wybory = W({0, 1})},
    // packaging exchange balance
    {.Numer = 13, .Nazwa = "BilansWymianyOpakowań", .Blok = TBlokUkladu::KartyIRankingi, .Tabela = true,
     .Wydruk = true, .KluczOkna = "Okna\\Raporty\\ObrMag\\WymianaOpakowan\\Filtr\\",
     .KluczTabeli = "Okna\\Raporty\\ObrMag\\WymianaOpakowan\\Tabela\\",
     .KluczWykresu = "Okna\\Raporty\\ObrMag\\WymianaOpakowan\\Chart\\",
     .Tytul = {"return_00019", "Bilans wymiany opakowań"}, .Kontrahenci = 4},
    // supplier ranking
    {.Numer = 14, .Nazwa = "RankingDostawcow", .Blok = TBlokUkladu::KartyIRankingi, .Tabela = true, .Wykres = true,
     .Wydruk = true, .KluczOkna = "Okna\\Raporty\\ObrMag\\RankingDostawcow\\Filtr\\",
     .KluczTabeli = "Okna\\Raporty\\ObrMag\\RankingDostawcow\\Tabela\\",
     .KluczWykresu = "Okna\\Raporty\\ObrMag\\RankingDostawcow\\Chart\\",
     .Tytul = {"return_00020", "Ranking dostawców"}, .Projekt = "rankdost.m5p", .IdProjektu = "RANKDOST",
     .Wybory = W({0, 1}), .Kontrahenci = 2},
    // no layout of its own
    {.Numer = 15, .Blok = TBlokUkladu::Brak},
    // producer ranking
    {.Numer = 16, .Nazwa = "RankingDostawcow", .Blok = TBlokUkladu::KartyIRankingi, .Tabela = true, .Wykres = true,
     .Wydruk = true, .KluczOkna = "Okna\\Raporty\\ObrMag\\RankingProducentow\\Filtr\\",
     .KluczTabeli = "Okna\\Raporty\\ObrMag\\RankingDostawcow\\Tabela\\",
     .KluczWykresu = "Okna\\Raporty\\ObrMag\\RankingDostawcow\\Chart\\",
     .Tytul = {"return_00021", "Ranking producentów"}, .Projekt = "rankdost.m5p", .IdProjektu = "RANKDOST",
     .Wybory = W({0, 1}), .Kontrahenci = 1},
    // purchases by purchase invoices
    {.Numer = 17, .Blok = TBlokUkladu::KartyIRankingi,
     .KluczOkna = "Okna\\Raporty\\ObrMag\\ZakupyPoFakturach\\Filtr\\", .Wybory = W({0, 1, 2, 3, 4, 8, 9, 10, 11}),
     .WyborArtykulow = true, .WyborWgMagazynow = true, .Kontrahenci = 2,
     .JedenKontrahent = TJedenKontrahent::WgWyboru},
    // purchases by lots
    {.Numer = 18, .Blok = TBlokUkladu::KartyIRankingi, .KluczOkna = "Okna\\Raporty\\Partie\\Zakupy\\Filtr\\",
     .Wybory = W({0, 1, 5}), .Kontrahenci = 2, .JedenKontrahent = TJedenKontrahent::WgWyboru},
    // sales by lots
    {.Numer = 19, .Blok = TBlokUkladu::KartyIRankingi, .KluczOkna = "Okna\\Raportu\\Partie\\Sprzedaz\\Filtr\\",
     .Wybory = W({0, 1, 5, 7}), .Kontrahenci = 3},
    // stock of lots on a day
    {.Numer = 20, .Blok = TBlokUkladu::PartieIEksporty, .KluczOkna = "Okna\\Raporty\\Partie\\StanyNaDzien\\Filtr\\",
     .Wybory = W({0, 1, 5})},
    // stock card by lots
    {.Numer = 21, .Blok = TBlokUkladu::PartieIEksporty, .KluczOkna = "Okna\\Raporty\\Partie\\KartaMag\\Filtr\\"},
    // excise report
    {.Numer = 22, .Blok = TBlokUkladu::PartieIEksporty, .KluczOkna = "Okna\\Raporty\\Akcyza\\Filtr\\",
     .Wybory = W({0, 1})},
    // register of returns
    {.Numer = 23, .Blok = TBlokUkladu::PartieIEksporty,
     .KluczOkna = "Okna\\Raporty\\ObrMag\\RejestrZwrotow\\Filtr\\", .Wybory = W({0, 1}), .Kontrahenci = 3},
    // CITO export
    {.Numer = 24, .Blok = TBlokUkladu::PartieIEksporty, .KluczOkna = "Okna\\Raporty\\Eksporty\\Cito\\Filtr\\",
     .Wybory = W({0, 1})},
    // Intrastat export
    {.Numer = 25, .Blok = TBlokUkladu::PartieIEksporty, .KluczOkna = "Okna\\Raporty\\Eksporty\\Intrastat\\Filtr\\",
     .Kontrahenci = 3},
    // stocktaking analysis by lots
    {.Numer = 26, .Blok = TBlokUkladu::PartieIEksporty, .KluczOkna = "Okna\\Raporty\\Partie\\AnalizaRemPrt\\Filtr\\",
     .Wybory = W({0, 1})},
    // non-rotating goods
    {.Numer = 27, .Blok = TBlokUkladu::PartieIEksporty, .KluczOkna = "Okna\\Raporty\\NierotujaceTowary\\Filtr\\",
     .Wybory = W({0, 1})},
    // window key only
    {.Numer = 28, .Blok = TBlokUkladu::Brak, .KluczOkna = "Okna\\Raporty\\ObrotyKontrahenta\\Filtr\\"},
    // expired goods by lots
    {.Numer = 29, .Blok = TBlokUkladu::PartieIKlienci, .KluczOkna = "Okna\\Raporty\\TowPrzetermPartie\\Filtr\\",
     .Wybory = W({0, 1})},
    // supplier ranking by lots
    {.Numer = 30, .Blok = TBlokUkladu::PartieIKlienci, .KluczOkna = "Okna\\Raporty\\RankDostPartie\\Filtr\\",
     .Wybory = W({0, 1}), .Kontrahenci = 2},
    // goods near expiry by lots
    {.Numer = 31, .Blok = TBlokUkladu::PartieIKlienci, .KluczOkna = "Okna\\Raporty\\TowZagrPrzetPartie\\Filtr\\",
     .Wybory = W({0, 1})},
    // deliveries in transit
    {.Numer = 32, .Blok = TBlokUkladu::PartieIKlienci, .KluczOkna = "Okna\\Raporty\\DostawyWdrodze\\Filtr\\",
     .Kontrahenci = 2, .JedenKontrahent = TJedenKontrahent::WgWyboru},
    // turnover of regular customers
    {.Numer = 33, .Blok = TBlokUkladu::PartieIKlienci,
     .KluczOkna = "Okna\\Raporty\\ObrotyWedlugStalychklientow\\Filtr\\"},
    // order-processing aid
    {.Numer = 34, .Blok = TBlokUkladu::PartieIKlienci, .KluczOkna = "Okna\\Raporty\\WspomProcZam\\Filtr\\",
     .Wybory = W({0, 1})},
    // Krefeld export
    {.Numer = 35, .Blok = TBlokUkladu::PartieIKlienci, .KluczOkna = "Okna\\Raporty\\Eksporty\\Krefeld\\Filtr\\",
     .Wybory = W({0, 1})},
    // suppliers' deliveries against orders
    {.Numer = 36, .Blok = TBlokUkladu::PartieIKlienci, .KluczOkna = "Okna\\Raporty\\OcenaRealDost\\Filtr\\",
     .Wybory = W({0, 1}), .Kontrahenci = 2, .FlagaKontrahentow = true},
    // fiscal receipts against daily reports
    {.Numer = 37, .Blok = TBlokUkladu::PartieIKlienci, .KluczOkna = "Okna\\Raporty\\PrwnParFiskZRapDob\\Filtr\\",
     .KontekstKas = 3},
    // BUTIK export
    {.Numer = 38, .Blok = TBlokUkladu::SkladnikiIPromocje, .KluczOkna = "Okna\\Raporty\\Eksporty\\SpFPlatSt\\Filtr",
     .Wybory = W({0, 1}), .Skladniki = true},
    // components of production plans
    {.Numer = 39, .Blok = TBlokUkladu::SkladnikiIPromocje, .KluczOkna = "Okna\\Raporty\\SkladnikiPlanProd\\Filtr\\",
     .Skladniki = true},
    // regular customers by documents
    {.Numer = 40, .Blok = TBlokUkladu::SkladnikiIPromocje,
     .KluczOkna = "Okna\\Raporty\\ObrotyWedlugStalychklientowDok\\Filtr\\"},
    // turnover by document positions
    {.Numer = 41, .Blok = TBlokUkladu::SkladnikiIPromocje,
     .KluczOkna = "Okna\\Raporty\\ObrotyWedlugStalychklientowWRozbNaPoz\\Filtr\\"},
    // sales by category and VAT rate
    {.Numer = 42, .Blok = TBlokUkladu::SkladnikiIPromocje, .KluczOkna = "Okna\\Raporty\\SprzTowWgKatIStV\\Filtr\\"},
    // goods out of stock on a day
    {.Numer = 43, .Blok = TBlokUkladu::SkladnikiIPromocje, .KluczOkna = "Okna\\Raporty\\BrakStanTowNaMag\\Filtr\\"},
    // use of promotions
    {.Numer = 44, .Blok = TBlokUkladu::SkladnikiIPromocje, .KluczOkna = "Okna\\Raporty\\UzyciePromocji\\Filtr\\",
     .Wybory = W({0, 1, 5}), .KontekstKas = 3, .FlagaKas = true},
    // fulfilment of customers' orders
    {.Numer = 45, .Blok = TBlokUkladu::SkladnikiIPromocje, .KluczOkna = "Okna\\Raporty\\OcenaRealZamOdb\\Filtr\\",
     .Wybory = W({0, 1}), .Kontrahenci = 3, .FlagaKontrahentow = true},
    // date range of a stock-card report
    {.Numer = 46, .Blok = TBlokUkladu::Generatory},
    // goods ageing by lots
    {.Numer = 47, .Blok = TBlokUkladu::Generatory, .KluczOkna = "Okna\\Raporty\\PrtWiekowanieTowarow\\Filtr\\",
     .Wybory = W({0, 1, 2, 3, 4})},
    // use of promotions by rules
    {.Numer = 48, .Blok = TBlokUkladu::Generatory, .KluczOkna = "Okna\\Raporty\\UzyciePromocjiWgRegul\\Filtr\\",
     .KontekstKas = 3, .FlagaKas = true},
    // order generator for several suppliers
    {.Numer = 49, .Blok = TBlokUkladu::Generatory},
    // food waste
    {.Numer = 50, .Blok = TBlokUkladu::Generatory, .KluczOkna = "Okna\\Raporty\\MarnowanieZywnosci\\Filtr\\"},
    // minimum purchase: goods list
    {.Numer = 51, .Blok = TBlokUkladu::Generatory, .KluczOkna = "Okna\\Raporty\\MinZakListaTow\\Filtr\\",
     .Kontrahenci = 2},
    // minimum purchase: producers' goods
    {.Numer = 52, .Blok = TBlokUkladu::Generatory, .KluczOkna = "Okna\\Raporty\\MinZakObrNaTowProd\\Filtr\\",
     .Kontrahenci = 2},
    // minimum purchase: periodic loyalty
    {.Numer = 53, .Blok = TBlokUkladu::Generatory, .KluczOkna = "Okna\\Raporty\\MinZakLojOkr\\Filtr\\"},
    // Makro PCL report
    {.Numer = 54, .Blok = TBlokUkladu::Generatory, .KluczOkna = "Okna\\Raporty\\MakroPCL\\Filtr\\"},
    // recipe issues of a production plan
    {.Numer = 55, .Blok = TBlokUkladu::Generatory, .KluczOkna = "Okna\\Raporty\\PlanProdWydrWydRec\\Filtr\\"},
    // safe balance
    {.Numer = 56, .Blok = TBlokUkladu::Generatory, .KluczOkna = "Okna\\Raporty\\StanSejfu\\Filtr\\"},
    // food cost
    {.Numer = 57, .Blok = TBlokUkladu::Generatory, .KluczOkna = "Okna\\Raporty\\FoodCost\\Filtr\\",
     .Wybory = W({0, 1})},
    // gastronomic bills
    {.Numer = 58, .Blok = TBlokUkladu::Generatory, .KluczOkna = "Okna\\Raporty\\SrZam\\Filtr\\"},
    // daily reports against cashier shifts
    {.Numer = 59, .Blok = TBlokUkladu::Generatory, .KluczOkna = "Okna\\Raporty\\PorownRapDobZeZmKasj\\Filtr\\",
     .KontekstKas = 3},
    // turnover of DRS deposits
    {.Numer = 60, .Blok = TBlokUkladu::Generatory, .KluczOkna = "Okna\\Raporty\\ObrKaucDRS\\Filtr\\",
     .Wybory = W({0, 1})},
    // the two component panels only
    {.Numer = 1002, .Blok = TBlokUkladu::Brak, .Skladniki = true, .Skladniki2 = true},
};

// Row n holds kind n; the last row holds 1002.
constexpr bool KolejneNumery() {
  // Any row among 0 to 60 inserted out of place, removed or renumbered fails the build here.
  // Adding kind 61 means raising these bounds, the count 62 and the index of the 1002 row,
  // together with the bounds in OpisRodzaju.
  for (int i = 0; i <= 60; ++i)
    if (kKatalog[i].Numer != i) return false;
  // 61 consecutive rows plus the 1002 row make 62.
  return std::size(kKatalog) == 62 && kKatalog[61].Numer == 1002;
}
static_assert(KolejneNumery());

// Default-initialized, so it carries TOpisRodzaju's defaults: Numer -1, no modes, no window key,
// KontekstKas 4. Callers can recognize it by Numer -1.
const TOpisRodzaju kNieznany;

}  // namespace

// Maps a kind to its row by bounds alone: 5 gives kKatalog[5], 1002 gives kKatalog[61], and -1, 61
// or 1001 give kNieznany. The reference stays valid for the whole program.
const TOpisRodzaju& OpisRodzaju(int rodzaj) {
  // These bounds must match those in KolejneNumery, which guarantee that row i holds kind i.
  if (rodzaj >= 0 && rodzaj <= 60) return kKatalog[rodzaj];
  if (rodzaj == 1002) return kKatalog[61];
  return kNieznany;
}

// The span covers all 62 rows, so a loop over it sees kind 1002 last and never kNieznany.
std::span<const TOpisRodzaju> KatalogRodzajow() { return kKatalog; }

// The first true flag wins: sprzedaz and zakup both set give Rozchody. With no flag set, the
// result is the kind 12 row's title, "Karta magazynowa" under return_00018.
TTekstRodzaju TytulKarty(bool sprzedaz, bool zakup, bool wgDni) {
  if (sprzedaz) return {"return_00015", "Rozchody"};
  if (zakup) return {"return_00016", "Przychody"};
  if (wgDni) return {"return_00017", "Obroty"};
  return OpisRodzaju(12).Tytul;
}
