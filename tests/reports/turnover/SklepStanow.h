// A small shop for the stock kinds (5 and 9), the FIFO valuation and the rankings: two
// warehouses, two goods, an opening balance in warehouse 1 with an older receipt before it,
// receipts at three prices from two suppliers, sales, a return to the supplier, a customer
// return, a sale beyond the stock and an inactive document.
#pragma once

#include <memory>
#include <string>

#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/DmPomBuf.h"
#include "reports/turnover/core/RapObrMag.h"
#include "tests/support/TestDatabase.h"

namespace kvtest {

// The reader's SQL lines of one pass, joined as the reader joins them.
inline std::string TekstSql(const TDmPomBuf& dm) {
  std::string s;
  for (const AnsiString& l : dm.GetSQL()) s += l.str() + "\n";
  return s;
}

class SklepStanow : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    Exec("INSERT INTO Magazyn (MagId, Nazwa) VALUES (1, 'M1'), (2, 'M2')");
    Exec("INSERT INTO Asort (AsId, Nazwa) VALUES (1, 'Napoje')");
    Exec("INSERT INTO Vat (Stawka) VALUES (2300), (800)");
    Exec("INSERT INTO Kontrahent (KontrId, Nazwa, Skrot, Dostawca, Producent) VALUES "
         "(10, 'Hurtownia A', 'A', 1, 0), (11, 'Hurtownia B', 'B', 1, 0), (20, 'Browar', 'BR', 0, 1), "
         "(21, 'Tłocznia', 'TL', 0, 1)");
    Exec("INSERT INTO Towar (TowId, Nazwa, AsId, TypTowaru, Aktywny, Producent, Stawka, CenaDet, CenaHurt, CenaEw) "
         "VALUES (1, 'Woda', 1, 0, 1, 20, 2300, 10, 8, 4), (2, 'Sok', 1, 0, 1, 21, 800, 5, 4.5, 3)");
    // documents: id, type, date, order of the day, number, active, warehouse, price level
    Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, PoziomCen, Opcja1, Opcja2) VALUES "
         "(1, 2, '2023-12-01', 1, 'PZ/0', 1, 1, 1, 0, 0), "   // before the opening balance
         "(2, 14, '2024-01-01', 1, 'BO/1', 1, 1, 1, 0, 0), "
         "(3, 2, '2024-02-01', 1, 'PZ/1', 1, 1, 1, 0, 0), "
         "(4, 2, '2024-03-01', 1, 'PZ/2', 1, 1, 1, 0, 0), "
         "(5, 5, '2024-03-05', 1, 'WZ/1', 1, 1, 1, 0, 0), "
         "(6, 4, '2024-03-10', 1, 'ZW/1', 1, 1, 1, 0, 0), "   // return to the supplier
         "(7, 7, '2024-03-12', 1, 'ZO/1', 1, 1, 1, 0, 0), "   // customer return
         "(8, 5, '2024-03-15', 1, 'WZ/2', 1, 1, 1, 0, 0), "
         "(9, 2, '2024-02-10', 1, 'PZ/3', 1, 2, 1, 0, 0), "
         "(10, 5, '2024-03-20', 1, 'WZ/3', 1, 2, 1, 0, 0), "
         "(11, 5, '2024-03-21', 1, 'WZ/4', 0, 2, 1, 0, 0), "  // inactive
         "(12, 5, '2024-04-02', 1, 'WZ/5', 1, 1, 1, 0, 0)");
    Exec("INSERT INTO DokKontr (DokId, KontrId) VALUES (1, 11), (3, 10), (4, 11), (9, 10)");
    // positions: document, order, goods, position type, plus, minus, warehouse and discounted price, net
    Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, CenaMag, "
         "CenaPoRabacie, CenaDet, Wartosc, Netto) VALUES "
         "(1, 1, 1, 1, 0, 2300, 50, 0, 1, 1, 10, 50, 50), "
         "(2, 1, 1, 1, 0, 2300, 10, 0, 5, 5, 10, 50, 50), "
         "(3, 1, 1, 1, 0, 2300, 20, 0, 6, 6, 10, 120, 120), (3, 2, 2, 1, 0, 800, 8, 0, 3, 3, 5, 24, 24), "
         "(4, 1, 1, 1, 0, 2300, 10, 0, 7, 7, 10, 70, 70), "
         "(5, 1, 1, 4, 0, 2300, 0, 25, 6, 10, 10, -250, -250), (5, 2, 2, 4, 0, 800, 0, 2, 3, 5, 5, -10, -10), "
         "(6, 1, 1, 4, 0, 2300, 0, 3, 7, 7, 10, -21, -21), "
         "(7, 1, 1, 1, 0, 2300, 2, 0, 6.5, 10, 10, 20, 20), "
         "(8, 1, 1, 4, 0, 2300, 0, 20, 6, 10, 10, -200, -200), "
         "(9, 1, 1, 1, 0, 2300, 5, 0, 6.2, 6.2, 10, 31, 31), "
         "(10, 1, 1, 4, 0, 2300, 0, 1, 6.2, 10, 10, -10, -10), "
         "(11, 1, 1, 4, 0, 2300, 0, 4, 6.2, 10, 10, -40, -40), "
         "(12, 1, 2, 4, 0, 800, 0, 1, 3, 5, 5, -5, -5)");
    // the stored stock as the documents leave it (warehouse 1 from its opening balance)
    Exec("INSERT INTO Istw (TowId, MagId, StanMag, CenaMag, StanMin, StanMax) VALUES "
         "(1, 1, -6, 7, 0, 0), (2, 1, 5, 3, 0, 0), (1, 2, 4, 6.2, 0, 0)");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db());
    wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  }
  void TearDown() override {
    wykazy.reset();
    EngineTest::TearDown();
  }

  // A report of the kind over the goods (both, unless told) and the warehouses (none: all), its opening
  // balances read for the period.
  std::unique_ptr<TRapObrMag> Raport(int rodzaj, const char* od, const char* do_, int cenaIlWart,
                                     std::initializer_list<int> magazyny = {},
                                     std::initializer_list<int> towary = {1, 2}) {
    auto r = std::make_unique<TRapObrMag>(wykazy.get());
    r->RodzajRaportu = rodzaj;
    r->UstawRodzaj();
    r->Wybor = 1;
    for (int t : towary) r->TowaryRaportu.Add(t);
    for (int m : magazyny) r->Magazyn.Add(m);
    r->DataPocz = StrToDate(od);
    r->DataKon = StrToDate(do_);
    r->CenaIlWart = cenaIlWart;
    r->PrzygotujBuforTowarow(wykazy.get());
    r->PrzygotujBO(&r->Magazyn, r->DataPocz, r->DataKon, cenaIlWart, false, true, nullptr);
    return r;
  }

  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

}  // namespace kvtest
