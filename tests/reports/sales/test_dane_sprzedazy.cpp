// The goods-sales data run on SQLite and PostgreSQL: sums per key of every grouping mode, one
// and two periods, by-warehouse sections, margins and discounts, against SQL aggregates written
// here and against a hand-built shop.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "db/DemoShop.h"
#include "platform/db/KMQuery.h"
#include "platform/dizod/DizodDates.h"
#include "platform/rtl/DateUtils.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/support/RapBuforTowarow.h"
#include "tests/reports/sales/RaportSprzedazy.h"
#include "tests/support/TestDatabase.h"

namespace {

// Checks the goods-sales report's loaded data against independent SQL. Each test builds a report
// with Raport and runs Przygotuj and then WczytajDane through Uruchom. Wiersze folds the current
// list into per-key Sumy, and Porownaj compares these with sums from one grouped query that
// Agregat builds over the same documents, dates and key. The fixture owns the lists object and the
// report. DaneSprzedazyDemo generates a shop of 400 documents before each test, and the suite is
// instantiated for both engines.
struct Sumy {
  // All three start at 0, so map operator[] yields a ready accumulator for a new key.
  double ilosc = 0, sprzNetto = 0, zakNetto = 0;
};

class DaneSprzedazy : public kvtest::EngineTest {
protected:
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    // Made before any report, because Raport hands this pointer both to the report and to its
    // goods buffer.
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db());
  }
  void TearDown() override {
    // Releases the report before the lists object it was constructed with, then the engine.
    rap.reset();
    wykazy.reset();
    kvtest::EngineTest::TearDown();
  }

  // A report over the kinds: invoices (own and for own needs), till and own receipts,
  // losses and internal issues.
  TRaportSprzedazy& Raport(int wybor, const char* od, const char* do_,
                           std::initializer_list<int> rodzaje = {0, 1, 4, 5, 10, 11}) {
    // Each call replaces the previous report, so the reference it returns is valid only until the
    // next Raport call.
    rap = std::make_unique<TRaportSprzedazy>(wykazy.get());
    TRapBuforTowarow* b = rap->GetBuforTowarow();
    b->Wykazy = wykazy.get();
    for (bool& k : b->Kolumny) k = true;
    b->KopiujTowaryZBazy(nullptr);
    rap->Wybor = wybor;
    // The acceptance always leaves the report its goods: here every goods item.
    TKMQuery q(nullptr);
    Db()->PowiazQuery(&q);
    q.GetSQL()->Add("select TowId from Towar order by TowId");
    q.Open();
    for (; !q.Eof(); q.Next()) rap->Towary.Add(q.FieldByName("TowId")->GetAsInteger());
    q.Close();
    // The default bits 0, 1, 4, 5, 10 and 11 match the default typy of Agregat.
    // SumyWgRodzajowDokumentow pairs them one by one: 4 with TypDok 20, 5 with 21, 10 with 23, 11
    // with 10, and 0 and 1 with 33 and Opcja4 = 0.
    for (int k : rodzaje) rap->DokSprzedazy.set(static_cast<std::size_t>(k));
    // As the acceptance sets them: receipts are read apart only when a receipt kind is chosen.
    rap->CzyParagonyWlasne = rap->DokSprzedazy[5];
    rap->CzySprzedazNaKasach = rap->DokSprzedazy[4];
    rap->CzyParagony = rap->CzyParagonyWlasne || rap->CzySprzedazNaKasach;
    // For modes outside this list, e.g. 3 or 17, the report reads no goods rows.
    rap->CzyWierszeTowarowe = wybor == 0 || wybor == 1 || wybor == 5 || wybor == 7 || wybor == 13 || wybor == 14;
    rap->DataPocz = StrToDate(od);
    rap->DataKon = StrToDate(do_);
    // Needed by Porownaj, which skips near-zero aggregate keys and demands that the report hold
    // exactly the rest.
    rap->PominZerowe = true;
    rap->MarzaWStu = 1;
    return *rap;
  }

  void Uruchom() {
    TORXRapSprzedazTowarow::Przygotuj(rap.get());
    rap->WczytajDane(nullptr);
  }

  // Per key of the mode: the report's own rows of the first list (values of one period).
  static std::map<int, Sumy> Wiersze(TSprzListaWierszy* l, int okres) {
    std::map<int, Sumy> r;
    // Rows sharing an Id are added together; okres 0 is the first period, and 1 is the second when
    // Okres2 is on.
    for (SprzWierszRec* w : l->GetWiersze()) {
      Sumy& s = r[w->Id];
      s.ilosc += w->Wartosci[okres].Ilosc;
      s.sprzNetto += w->Wartosci[okres].WartSprzNet;
      s.zakNetto += w->Wartosci[okres].WartZakNet;
    }
    return r;
  }

  // The same sums written as one grouped query over the positions the kinds count.
  std::map<int, Sumy> Agregat(int wybor, const char* od, const char* do_, const char* magazyn = nullptr,
                              const char* typy = "D.TypDok IN (20,21,10,23) OR (D.TypDok = 33 AND D.Opcja4 = 0)") {
    // Sales are issues, kept in IloscMinus: the sold quantity is IloscMinus - IloscPlus, and the
    // values computed from it follow it; the stored Wartosc and Netto are amounts.
    const std::string eff = "(P.IloscMinus-P.IloscPlus)";
    // The rate is Stawka over 10000, so 2300 gives 0.23; zero or negative Stawka gives 0.
    const std::string r = "(CASE WHEN P.Stawka>0 THEN P.Stawka/10000.0 ELSE 0 END)";
    // E.g. Wartosc 40.00 at rate 0.23 gives ROUND(49.2,2) = 49.20; without a positive rate, gross
    // is Wartosc.
    const std::string brutto = "(CASE WHEN P.Stawka>0 THEN ROUND(P.Wartosc*(1.0+" + r + "),2) ELSE P.Wartosc END)";
    // VAT taken back out of gross: 0.23 * 49.20 / 1.23 = 9.20, so gross minus this gives 40.00
    // again.
    const std::string vatPar = "(CASE WHEN P.Stawka>0 THEN ROUND(" + r + "*ROUND(" + brutto + ",2)/(" + r +
                               "+1.0),2) ELSE 0 END)";
    // The stored Wartosc wins unless it is null or the quantity is 0; otherwise e.g. 3 * 2.499
    // rounds to 7.50.
    const std::string sprz = "(CASE WHEN P.Wartosc IS NOT NULL AND " + eff + "<>0 THEN P.Wartosc ELSE ROUND(" + eff +
                             "*P.CenaPoRabacie,2) END)";
    const std::string zak = "(CASE WHEN P.Netto IS NOT NULL AND " + eff + "<>0 THEN P.Netto ELSE ROUND(" + eff +
                            "*P.CenaPoRabacie,2) END)";
    // The price is rounded before and after multiplying: 3 * ROUND(1.234,2) = 3.69.
    const std::string mag = "ROUND(" + eff + "*ROUND(P.CenaMag,2),2)";
    // TypDok 33 is dated by DataDod, the rest by Data. The first ten characters of the text are
    // compared as text with od and do_.
    const std::string dzien = "SUBSTR(CAST(CASE WHEN D.TypDok = 33 THEN D.DataDod ELSE D.Data END AS TEXT),1,10)";
    std::string klucz;
    // The default covers mode 1 and every mode not listed, keying by goods item.
    switch (wybor) {
      case 3: klucz = "CAST(COALESCE(T.KatId,0) AS TEXT)"; break;
      case 4: klucz = "CAST(COALESCE(T.Producent,0) AS TEXT)"; break;
      case 6: klucz = "CAST(D.UzId AS TEXT)"; break;
      case 17: klucz = "CAST(D.MagId AS TEXT)"; break;
      case 8: case 9: case 10: klucz = dzien; break;
      default: klucz = "CAST(P.TowId AS TEXT)";
    }
    // Each quantity is rounded to 3 places before summing. TypDok 20 and 21 take net as gross
    // minus VAT, 33 takes zak, and the rest take sprz. Both date bounds are inclusive, and magazyn
    // is appended as raw text.
    std::string sql = "SELECT " + klucz + " AS K, SUM(ROUND(" + eff + ",3)) AS Ilosc, " +
                      "SUM(CASE WHEN D.TypDok IN (20,21) THEN " + brutto + "-" + vatPar + " WHEN D.TypDok = 33 THEN " +
                      zak + " ELSE " + sprz + " END) AS Sprz, SUM(" + mag + ") AS Zak " +
                      "FROM PozDok P JOIN Dok D ON P.DokId = D.DokId JOIN Towar T ON T.TowId = P.TowId " +
                      "WHERE D.Aktywny <> 0 AND (" + typy + ") " +
                      "AND " + dzien + " >= '" + od + "' AND " + dzien + " <= '" + do_ + "' " +
                      (magazyn ? std::string("AND D.MagId = ") + magazyn + " " : std::string()) +
                      "GROUP BY " + klucz;
    TKMQuery q(nullptr);
    Db()->PowiazQuery(&q);
    q.GetSQL()->Add(AnsiString(sql.c_str()));
    q.Open();
    std::map<int, Sumy> wynik;
    for (; !q.Eof(); q.Next()) {
      const AnsiString k = q.FieldByName("K")->GetAsString();
      int id;
      if (wybor == 8 || wybor == 9 || wybor == 10) {
        const TDateTime d = StrToDate(k);
        int rok = 0;
        const int tydzien = WeekOfTheYear(d, rok);
        // Mode 8 keys by the day's serial, mode 9 by rok * 100 + week, and mode 10 by year * 100 +
        // month, so 2024-02-20 gives 202402.
        id = wybor == 8 ? static_cast<int>(d.Val) : wybor == 9 ? rok * 100 + tydzien : LkYear(d) * 100 + LkMonth(d);
      } else {
        id = StrToInt(k);
      }
      // Several days land on one week or month key, hence the adding.
      Sumy& s = wynik[id];
      s.ilosc += q.FieldByName("Ilosc")->GetAsFloat();
      s.sprzNetto += q.FieldByName("Sprz")->GetAsFloat();
      s.zakNetto += q.FieldByName("Zak")->GetAsFloat();
    }
    q.Close();
    return wynik;
  }

  static void Porownaj(const std::map<int, Sumy>& raport, const std::map<int, Sumy>& agregat, const char* opis) {
    // Stops an empty data set from passing vacuously. An ASSERT here returns only from Porownaj,
    // not from the calling test.
    ASSERT_FALSE(agregat.empty()) << opis;
    std::size_t niezerowe = 0;
    for (const auto& [k, a] : agregat) {
      // Keys below these limits are ones the report, with PominZerowe on, is expected to leave
      // out.
      if (std::fabs(a.ilosc) < 1e-4 && std::fabs(a.sprzNetto) < 0.009 && std::fabs(a.zakNetto) < 0.009) continue;
      ++niezerowe;
      auto it = raport.find(k);
      ASSERT_NE(it, raport.end()) << opis << " key " << k;
      EXPECT_NEAR(it->second.ilosc, a.ilosc, 1e-6) << opis << " key " << k;
      // Allows three half-cent roundings, 0.0153 in all.
      EXPECT_NEAR(it->second.sprzNetto, a.sprzNetto, 0.0051 * 3) << opis << " key " << k;
      EXPECT_NEAR(it->second.zakNetto, a.zakNetto, 0.0051 * 3) << opis << " key " << k;
    }
    // A report key missing from the aggregate shows only here, as a size larger than the count of
    // non-zero keys.
    EXPECT_EQ(raport.size(), niezerowe) << opis;
  }

  std::unique_ptr<TDmORXWDWykazy> wykazy;
  std::unique_ptr<TRaportSprzedazy> rap;
};

class DaneSprzedazyDemo : public DaneSprzedazy {
protected:
  void SetUp() override {
    DaneSprzedazy::SetUp();
    kvschema::TParametryDemo p;
    p.Dokumenty = 400;
    kvschema::GenerujSklepDemo(Db(), p);
  }
};

TEST_P(DaneSprzedazyDemo, SumyWgRodzajowDokumentow) {
  struct Przypadek {
    std::initializer_list<int> rodzaje;
    const char* typy;
  } przypadki[] = {
      {{4}, "D.TypDok = 20"},
      {{5}, "D.TypDok = 21"},
      {{10}, "D.TypDok = 23"},
      {{11}, "D.TypDok = 10"},
      {{0, 1}, "D.TypDok = 33 AND D.Opcja4 = 0"},
  };
  // Every case runs mode 1 on a fresh report, with one kind set in place of the defaults.
  for (const auto& p : przypadki) {
    Raport(1, "2024-01-10", "2024-02-20", p.rodzaje);
    Uruchom();
    ASSERT_NE(rap->BiezacaLista, nullptr) << p.typy;
    Porownaj(Wiersze(rap->BiezacaLista, 0), Agregat(1, "2024-01-10", "2024-02-20", nullptr, p.typy), p.typy);
  }
}

TEST_P(DaneSprzedazyDemo, SumyWgTrybowGrupowania) {
  for (int wybor : {1, 3, 4, 6, 8, 9, 10, 17}) {
    Raport(wybor, "2024-01-10", "2024-02-20");
    Uruchom();
    ASSERT_NE(rap->BiezacaLista, nullptr) << wybor;
    Porownaj(Wiersze(rap->BiezacaLista, 0), Agregat(wybor, "2024-01-10", "2024-02-20"),
             ("mode " + std::to_string(wybor)).c_str());
    // Sold quantities and purchase values come out positive, and the shop sells above cost.
    const SprzWartosciRec& suma = rap->BiezacaLista->Sumy[0];
    EXPECT_GT(suma.Ilosc, 0) << wybor;
    EXPECT_GT(suma.WartZakNet, 0) << wybor;
    EXPECT_GT(suma.WartSprzNet, suma.WartZakNet) << wybor;
    EXPECT_GT(suma.MarzaKwota, 0) << wybor;
    // Margins on the net basis, and the list total is the sum of its rows.
    double marza = 0;
    for (SprzWierszRec* w : rap->BiezacaLista->GetWiersze()) {
      const SprzWartosciRec& v = w->Wartosci[0];
      // Each row's margin must equal its net sales minus its purchase value, within half a cent.
      EXPECT_NEAR(v.MarzaKwota, v.WartSprzNet - v.WartZakNet, 0.0051);
      marza += v.MarzaKwota;
    }
    // 0.01 for rounding, plus a relative term for large totals.
    EXPECT_NEAR(rap->BiezacaLista->Sumy[0].MarzaKwota, marza, 0.01 + 1e-9 * std::fabs(marza));
  }
}

TEST_P(DaneSprzedazyDemo, DwaOkresy) {
  TRaportSprzedazy& r = Raport(1, "2024-01-05", "2024-01-31");
  r.Okres2 = true;
  r.Data2Pocz = StrToDate("2024-02-10");
  r.Data2Kon = StrToDate("2024-03-15");
  Uruchom();
  ASSERT_NE(r.BiezacaLista, nullptr);
  // A row carries both periods, so an item sold in only one period shows zeros in the other. Those
  // zeros are dropped to match the non-zero count that Porownaj expects.
  auto bezZer = [](std::map<int, Sumy> m) {
    for (auto it = m.begin(); it != m.end();)
      it = (std::fabs(it->second.ilosc) < 1e-4 && std::fabs(it->second.sprzNetto) < 0.009 &&
            std::fabs(it->second.zakNetto) < 0.009)
               ? m.erase(it)
               : std::next(it);
    return m;
  };
  std::map<int, Sumy> o1 = bezZer(Wiersze(r.BiezacaLista, 0)), o2 = bezZer(Wiersze(r.BiezacaLista, 1));
  Porownaj(o1, Agregat(1, "2024-01-05", "2024-01-31"), "period 1");
  Porownaj(o2, Agregat(1, "2024-02-10", "2024-03-15"), "period 2");
}

TEST_P(DaneSprzedazyDemo, WgMagazynow) {
  TRaportSprzedazy& r = Raport(1, "2024-01-10", "2024-02-20");
  r.WgMagazynow = true;
  Uruchom();
  // Expects one combined list and one per warehouse, 1 and 2.
  ASSERT_EQ(r.ListyWierszy->size(), 3u);
  // The combined list is found under key -2.
  TSprzListaWierszy* razem = r.ZnajdzListeWierszy(-2);
  ASSERT_NE(razem, nullptr);
  EXPECT_EQ((*r.ListyWierszy)[0], razem);  // " <wszystkie>" sorts first
  double ilosc = 0, marza = 0;
  for (int mag : {1, 2}) {
    TSprzListaWierszy* l = r.ZnajdzListeWierszy(mag);
    ASSERT_NE(l, nullptr);
    Porownaj(Wiersze(l, 0), Agregat(1, "2024-01-10", "2024-02-20", mag == 1 ? "1" : "2"),
             ("warehouse " + std::to_string(mag)).c_str());
    ilosc += l->Sumy[0].Ilosc;
    marza += l->Sumy[0].MarzaKwota;
    for (SprzWierszRec* w : l->GetWiersze()) EXPECT_EQ(w->MagId, mag);
  }
  EXPECT_NEAR(razem->Sumy[0].Ilosc, ilosc, 1e-6);
  // The combined list holds every row of both warehouses, not merged per goods item.
  EXPECT_EQ(razem->GetWiersze().size(),
            r.ZnajdzListeWierszy(1)->GetWiersze().size() + r.ZnajdzListeWierszy(2)->GetWiersze().size());
  // The margin share of every row is its part of the whole report's margin.
  for (SprzWierszRec* w : razem->GetWiersze()) EXPECT_NEAR(w->Wartosci[0].PodstawaUdzialuMarzy, marza, 0.011);
}

// Runs each DaneSprzedazyDemo test on each engine.
KV_INSTANTIATE_BOTH_ENGINES(DaneSprzedazyDemo);

}  // namespace
