// Turnover (kind 2) and sales on tills (kind 4) on SQLite and PostgreSQL: every row's
// quantities and values equal an independent SQL aggregate over the same positions, on a
// hand-built shop with every position type around both ends of the period and on the demo
// shop; the summaries' totals equal the sums of their rows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <functional>
#include <map>

#include "db/DemoShop.h"
#include "platform/db/KMQuery.h"
#include "platform/dizod/DizodText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/RapPostep.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/HeaderSections.h"
#include "platform/vcl/Panel.h"
#include "platform/chart/ChartControl.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/TextGrid.h"
#include "reports/data/ObrMagMini.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/utils/SumyOkresow.h"
#include "reports/windows/FmRapOutput.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"

namespace {

struct Okres {
  const char* od;
  const char* do_;
};

// Per goods id: the figures a row must hold.
using Figury = std::map<int, std::vector<double>>;

// The value expressions of the positions object over PD (eff = plus - minus, q the quantity
// of the variant): stored values scaled to q, else computed from the prices (the value as
// charged at the price after discount, the warehouse value at the warehouse price).
const std::string kEf = "(PD.IloscPlus - PD.IloscMinus)";
const std::string kStawka = "(CASE WHEN PD.Stawka > 0 THEN PD.Stawka / 10000.0 ELSE 0 END)";

std::string Skaluj(const std::string& kol, const std::string& q) {
  return "(CASE WHEN " + q + " = " + kEf + " THEN " + kol + " ELSE ROUND(" + kol + " * 1.0 * " + q + " / " + kEf +
         ", 2) END)";
}
// Price kind 0: the stored net value, else at the price after discount (as charged, kind 2)
// or at the warehouse price (the positions object's own form, kind 4).
std::string Zak(const std::string& q, bool jakZaplacono = true) {
  return "(CASE WHEN PD.Netto IS NOT NULL AND " + kEf + " <> 0 THEN " + Skaluj("PD.Netto", q) + " ELSE ROUND(" + q +
         (jakZaplacono ? " * PD.CenaPoRabacie, 2) END)" : " * ROUND(PD.CenaMag, 2), 2) END)");
}
std::string ZakVat(const std::string& q) {
  return "(CASE WHEN PD.Netto IS NOT NULL AND PD.Podatek IS NOT NULL AND " + kEf + " <> 0 THEN " +
         Skaluj("PD.Podatek", q) + " ELSE ROUND(" + Zak(q) + " * " + kStawka + ", 2) END)";
}
std::string Sprz(const std::string& q) {
  return "(CASE WHEN PD.Wartosc IS NOT NULL AND " + kEf + " <> 0 THEN " + Skaluj("PD.Wartosc", q) + " ELSE ROUND(" +
         q + " * PD.CenaPoRabacie, 2) END)";
}
std::string Mag(const std::string& q) { return "ROUND(" + q + " * ROUND(PD.CenaMag, 2), 2)"; }

class ObrotySprzedazKas : public kvtest::EngineTest {
protected:
  // Runs a kind on the period through the report's own run; the report stays for checks.
  std::unique_ptr<TRapObrMag> Uruchom(int rodzaj, const Okres& okres, bool okres2, int cena = 1, int cenyZak = 0,
                                      int wybor = 1, const std::function<void(TFiltrObrMagOpcje&)>& opcje = {},
                                      const std::function<void(TRapObrMag&)>& raport = {}) {
    if (!wykazy) {
      wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db());
      wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
    }
    TFiltrObrMagOpcje o;
    o.RodzajRaportu = rodzaj;
    o.Wybor = wybor;
    o.DataPocz = StrToDate(okres.od);
    o.DataKon = StrToDate(okres.do_);
    o.WyliczWartPocz = true;
    o.CenaObrMag = cena;
    o.Okres2 = okres2;
    o.CenyZak = cenyZak;
    if (opcje) opcje(o);
    auto r = std::make_unique<TRapObrMag>(wykazy.get());
    r->RodzajRaportu = rodzaj;
    r->UstawRodzaj();
    EXPECT_EQ(r->AkceptujParametry(&o), 1);
    if (raport) raport(*r);
    r->PrzygotujBO(&o.Magazyny, o.DataPocz, o.DataKon, o.CenaIlWart, o.RemZamykaOkres, true, nullptr);
    if (rodzaj == 2) {
      // The run of kind 2 without its supplier-goods step: no supplier is chosen here.
      r->DaneObrotow->Czysc();
      r->WczytajObrotyMag(nullptr);
      r->PodsumujObrotyMag(nullptr);
    } else {
      r->WczytajDane(nullptr);
    }
    return r;
  }

  Figury Zapytaj(const std::string& sql, int kolumny) {
    Figury f;
    TKMQuery q(nullptr);
    Db()->PowiazQuery(&q);
    q.GetSQL()->SetText(sql);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      std::vector<double> v;
      for (int i = 1; i <= kolumny; ++i) v.push_back(q.GetField(i)->GetAsFloat());
      f[q.GetField(0)->GetAsInteger()] = v;
    }
    q.Close();
    return f;
  }

  // The positions counted from the start point of each warehouse (its latest opening balance).
  std::string OdStartu() const {
    return "NOT EXISTS (SELECT 1 FROM Dok B WHERE B.TypDok = 14 AND B.Aktywny <> 0 AND B.MagId = D.MagId AND "
           "(B.Data > D.Data OR (B.Data = D.Data AND B.KolejnyWDniu > D.KolejnyWDniu)))";
  }

  // Kind 2 at net sale values: opening, received, issued quantities and values, discounts.
  // brutto: values net plus tax (valuation 0), else net (valuation 1). Net and tax are each
  // amounts in the direction of their quantity (the demo shop stores them unsigned).
  Figury Obroty(const Okres& o, bool brutto) {
    auto sprzVat = [](const std::string& q) {
      return "ROUND(" + kStawka + " * ROUND(" + Sprz(q) + " * (1 + " + kStawka + "), 2) / (1 + " + kStawka + "), 2)";
    };
    auto kier = [](const std::string& x, const std::string& q) {
      return "(CASE WHEN ROUND(" + q + ", 3) < 0 THEN -ABS(" + x + ") ELSE ABS(" + x + ") END)";
    };
    auto S = [&](const std::string& q) {
      return brutto ? "(" + kier(Sprz(q), q) + " + " + kier(sprzVat(q), q) + ")" : kier(Sprz(q), q);
    };
    auto Z = [&](const std::string& q) {
      return brutto ? "(" + kier(Zak(q), q) + " + " + kier(ZakVat(q), q) + ")" : kier(Zak(q), q);
    };
    const std::string przed = "D.Data < '" + std::string(o.od) + "'";
    const std::string odbior = "(CASE WHEN D.TypDok IN (1, 88) THEN " + S("PD.IloscPlus") + " ELSE " +
                               Z("PD.IloscPlus") + " END)";
    const std::string wydanie = "(CASE WHEN D.TypDok IN (1, 88) THEN " + S("PD.IloscMinus") + " ELSE " +
                                Z("PD.IloscMinus") + " END)";
    const std::string korekta = "(CASE WHEN D.PoziomCen = 1 THEN " + Z(kEf) + " ELSE " + S(kEf) + " END)";
    const std::string rabat = "(CASE WHEN D.TypDok IN (5, 8, 20, 21, 24, 36, 37, 38, 75, 76) OR (D.TypDok IN (6, 7, 80) "
                              "AND D.Opcja1 = 0) THEN " + S(kEf) + " - " + Z(kEf) + " ELSE 0 END)";
    // (received, issued) quantity and value of one position
    // quantities to 3 places, as the rows add them
    const std::string q3 = "ROUND(" + kEf + ", 3)";
    const std::string qIn = "(CASE PD.TypPoz WHEN 1 THEN " + q3 + " WHEN 2 THEN ROUND(PD.IloscPlus, 3) WHEN 3 THEN (CASE WHEN " +
                            kEf + " >= 0 THEN " + q3 + " ELSE 0 END) ELSE 0 END)";
    const std::string qOut = "(CASE PD.TypPoz WHEN 4 THEN -" + q3 + " WHEN 2 THEN ROUND(PD.IloscMinus, 3) WHEN 3 THEN (CASE WHEN " +
                             kEf + " < 0 THEN -" + q3 + " ELSE 0 END) ELSE 0 END)";
    const std::string vIn = "(CASE PD.TypPoz WHEN 1 THEN " + S(kEf) + " WHEN 2 THEN " + odbior +
                            " WHEN 3 THEN (CASE WHEN " + kEf + " >= 0 THEN " + korekta + " ELSE 0 END) ELSE 0 END)";
    const std::string vOut = "(CASE PD.TypPoz WHEN 4 THEN -" + S(kEf) + " WHEN 2 THEN " + wydanie +
                             " WHEN 3 THEN (CASE WHEN " + kEf + " < 0 THEN ABS(" + korekta + ") ELSE 0 END) ELSE 0 END)";
    // the opening value: a stocktaking difference with its value as it is
    const std::string vPocz = "(CASE WHEN PD.TypPoz = 3 THEN " + korekta + " ELSE " + vIn + " - " + vOut + " END)";
    const std::string rIn = "(CASE WHEN PD.TypPoz = 1 THEN " + rabat + " ELSE 0 END)";
    const std::string rOut = "(CASE WHEN PD.TypPoz = 4 THEN -" + rabat + " ELSE 0 END)";
    auto przedOkresem = [&](const std::string& x) { return "SUM(CASE WHEN " + przed + " THEN " + x + " ELSE 0 END)"; };
    auto wOkresie = [&](const std::string& x) { return "SUM(CASE WHEN " + przed + " THEN 0 ELSE " + x + " END)"; };
    return Zapytaj(
        "SELECT PD.TowId, " + przedOkresem(qIn + " - " + qOut) + ", " + wOkresie(qIn) + ", " + wOkresie(qOut) + ", " +
            przedOkresem(vPocz) + ", " + wOkresie(vIn) + ", " + wOkresie(vOut) + ", " +
            przedOkresem(rIn + " - " + rOut) + ", " + wOkresie(rIn) + ", " + wOkresie(rOut) +
            " FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId JOIN Towar T ON T.TowId = PD.TowId"
            " WHERE D.Aktywny <> 0 AND D.Data <= '" + std::string(o.do_) + "' AND " + OdStartu() +
            " AND D.TypDok NOT IN (28, 33, 34, 35, 93, 72, 92, 59, 60, 66) AND T.TypTowaru NOT IN (2, 3)"
            " AND PD.TypPoz IN (1, 2, 3, 4, 6) GROUP BY PD.TowId",
        9);
  }

  // Kind 4 with purchase values from the positions: sold quantity, purchase, sale and
  // discount values (net), receipts, receipt issues and the receipt VAT by rate.
  // A stored value is an amount: the demo shop keeps it unsigned, the hand-built shop with the
  // quantity's sign; either way the sale counts it in the direction of the quantity.
  Figury Sprzedaz(const Okres& o) {
    auto kier = [](const std::string& x) { return "(CASE WHEN " + kEf + " < 0 THEN -ABS(" + x + ") ELSE ABS(" + x + ") END)"; };
    auto sumuj = [&](const std::string& x) { return "SUM(-(" + kier(x) + "))"; };
    const std::string start =
        "(SELECT MAX(Data) FROM Dok WHERE TypDok = 14 AND Aktywny <> 0)";
    return Zapytaj("SELECT PD.TowId, " + sumuj("ROUND(" + kEf + ", 3)") + ", " + sumuj(Mag(kEf)) + ", " + sumuj(Zak(kEf, false)) + ", " +
                       "SUM(-(" + kier(Sprz(kEf)) + " - " + kier(Zak(kEf, false)) + "))" +
                       " FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId JOIN Towar T ON T.TowId = PD.TowId"
                       " WHERE D.Aktywny <> 0 AND D.TypDok IN (20, 21, 28) AND PD.TypPoz = 4"
                       " AND D.Data >= '" + std::string(o.od) + "' AND D.Data <= '" + std::string(o.do_) + "'"
                       " AND D.Data >= " + start + " AND T.TypTowaru NOT IN (2, 3) GROUP BY PD.TowId",
                   4);
  }

  void SklepRecznie() {
    const char* sql[] = {
        "INSERT INTO JM (JMId, Nazwa, Precyzja) VALUES (1, 'szt', 0), (2, 'kg', 3)",
        "INSERT INTO Asort (AsId, Nazwa) VALUES (1, 'Spożywcze')",
        "INSERT INTO Magazyn (MagId, Nazwa) VALUES (1, 'Sklep'), (2, 'Zaplecze')",
        "INSERT INTO Vat (Stawka) VALUES (800), (2300)",
        "INSERT INTO Kasa (KasaId, Nazwa, Rodzaj) VALUES (1, 'Kasa 1', 1), (2, 'Kasa 2', 1)",
        "INSERT INTO Towar (TowId, Nazwa, Kod, TypTowaru, JMId, AsId, Producent, Stawka, CenaDet, IleWCalosci, "
        "Aktywny) VALUES (1, 'Żurek', '1', 0, 1, 1, 0, 800, 5, 0.5, 1), (2, 'Cukier', '2', 0, 2, 1, 0, 800, 4, 1, 1), "
        "(3, 'Butelka', '3', 1, 1, 1, 0, 2300, 1, 0, 1), (4, 'Dowóz', '4', 2, 1, 1, 0, 2300, 15, 0, 1)",
        // id, type, date, sequence, active, warehouse, price level, Opcja1
        "INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, PoziomCen, Opcja1) VALUES "
        "(1, 2, '2024-01-20', 1, 'PZ/1', 1, 1, 1, 0), "     // before the opening balance
        "(2, 2, '2024-02-01', 1, 'PZ/2', 1, 1, 1, 0), "     // its day, a lower sequence
        "(3, 14, '2024-02-01', 2, 'BO/1', 1, 1, 1, 0), "
        "(4, 14, '2024-02-01', 1, 'BO/2', 1, 2, 1, 0), "
        "(5, 2, '2024-02-15', 1, 'PZ/3', 1, 2, 1, 0), "     // opening stock
        "(6, 20, '2024-02-29', 1, 'SK/1', 1, 1, 1, 0), "    // a sale the day before the period
        "(7, 2, '2024-03-01', 1, 'PZ/4', 1, 1, 1, 0), "     // the first day
        "(8, 20, '2024-03-01', 2, 'SK/2', 1, 1, 1, 0), "
        "(9, 21, '2024-03-10', 1, 'PA/1', 1, 2, 1, 0), "
        "(10, 16, '2024-03-15', 1, 'REM/1', 1, 1, 0, 0), "  // stocktaking differences of both signs
        "(11, 18, '2024-03-16', 1, 'PRZ/1', 1, 1, 1, 0), "  // price change
        "(12, 1, '2024-03-17', 1, 'OP/1', 1, 1, 1, 0), "    // packaging both ways
        "(13, 5, '2024-03-18', 1, 'WZ/1', 1, 1, 1, 0), "
        "(14, 10, '2024-03-19', 1, 'RW/1', 1, 2, 1, 0), "
        "(15, 20, '2024-03-20', 1, 'SK/3', 0, 1, 1, 0), "   // inactive
        "(16, 59, '2024-03-21', 1, 'X/59', 1, 1, 1, 0), "
        "(17, 28, '2024-03-22', 1, 'WZP/1', 1, 1, 1, 0), "
        "(18, 33, '2024-03-23', 1, 'FV/1', 1, 1, 1, 0), "
        "(19, 20, '2024-03-31', 5, 'SK/4', 1, 2, 1, 0), "   // the last day
        "(20, 20, '2024-04-01', 1, 'SK/5', 1, 1, 1, 0), "   // after the period
        "(21, 20, '2024-03-05', 1, 'SK/6', 1, 1, 1, 0)",
        "INSERT INTO DokKasa (DokId, KasaId) VALUES (6, 1), (8, 1), (9, 2), (15, 1), (19, 2), (20, 1), (21, 2)",
        // document, order, goods, position type, goods type, rate, plus, minus, stored values
        "INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, CenaMag, "
        "CenaPoRabacie, Wartosc, Netto, Podatek) VALUES "
        "(1, 1, 1, 1, 0, 800, 100, 0, 2, 5, 500, 200, 16), "
        "(2, 1, 1, 1, 0, 800, 50, 0, 2, 5, 250, 100, 8), "
        "(3, 1, 1, 1, 0, 800, 10, 0, 2, 5, 50, 20, 1.6), (3, 2, 2, 1, 0, 800, 20.5, 0, 3, 4, 82, 61.5, 4.92), "
        "(4, 1, 2, 1, 0, 800, 4, 0, 3, 4, 16, 12, 0.96), "
        "(5, 1, 1, 1, 0, 800, 12, 0, 2.004, 5, NULL, NULL, NULL), (5, 2, 2, 1, 0, 800, 1.2345, 0, 3, 4, 4.94, 3.7, 0.3), "
        "(6, 1, 1, 4, 0, 800, 0, 3, 2, 4.5, -13.5, -6, -0.48), "
        "(7, 1, 1, 1, 0, 800, 6, 0, 2, 5, 30, 12, 0.96), "
        "(8, 1, 1, 4, 0, 800, 0, 2, 2, 4.8, -9.6, NULL, NULL), (8, 2, 2, 4, 0, 800, 0, 0.5, 3, 4, -2, -1.5, -0.12), "
        "(8, 3, 4, 5, 2, 2300, 0, 1, 0, 15, -15, NULL, NULL), "
        "(9, 1, 2, 4, 0, 800, 0, 1.25, 3.333, 4.4, NULL, NULL, NULL), "
        "(10, 1, 1, 3, 0, 800, 0, 1.5, 2, 5, -7.5, -3, -0.24), (10, 2, 2, 3, 0, 800, 0.75, 0, 3, 4, 3, 2.25, 0.18), "
        "(11, 1, 1, 6, 0, 800, 0, 0, 2, 5.5, 0, 0, 0), "
        "(12, 1, 3, 2, 1, 2300, 3, 1, 0.5, 1, 2, 1, 0.23), "
        "(13, 1, 2, 4, 0, 800, 0, 2, 3, 4, -8, -6, -0.48), "
        "(14, 1, 1, 4, 0, 800, 0, 1, 2, 5, -5, -2, -0.16), "
        "(15, 1, 1, 4, 0, 800, 0, 7, 2, 5, -35, -14, -1.12), "
        "(16, 1, 1, 4, 0, 800, 0, 9, 2, 5, -45, -18, -1.44), "
        "(17, 1, 2, 4, 0, 800, 0, 0.3, 3, 4, -1.2, -0.9, -0.07), "
        "(18, 1, 1, 4, 0, 800, 0, 4, 2, 5, -20, -8, -0.64), "
        "(19, 1, 1, 4, 0, 800, 0, 1, 2, 5, -5, -2, -0.16), (19, 2, 3, 4, 1, 2300, 0, 2, 0.5, 1, -2, -1, -0.23), "
        "(20, 1, 1, 4, 0, 800, 0, 8, 2, 5, -40, -16, -1.28), "
        "(21, 1, 2, 4, 0, 800, 0, 0.001, 3, 4, -0.01, -0.01, 0)",
    };
    for (const char* s : sql) Exec(s);
  }

  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

void Porownaj(const Figury& oczekiwane, const Figury& wyniki, double tolerancja) {
  for (const auto& [tow, w] : wyniki) {
    SCOPED_TRACE(::testing::Message() << "goods " << tow);
    auto it = oczekiwane.find(tow);
    if (it == oczekiwane.end()) {
      for (double x : w) EXPECT_NEAR(x, 0, tolerancja);
      continue;
    }
    ASSERT_EQ(it->second.size(), w.size());
    for (size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], it->second[i], tolerancja) << "figure " << i;
  }
  for (const auto& [tow, v] : oczekiwane) {
    double suma = 0;
    for (double x : v) suma += std::fabs(x);
    if (suma > tolerancja) { EXPECT_TRUE(wyniki.count(tow)) << "goods " << tow << " has no row"; }
  }
}

Figury WierszeObrotow(const TRapObrMag& r) {
  Figury f;
  const ObrMagMiniBuf& b = r.DaneObrotow->Wiersze;
  for (int i = 0; i < b.GetIlosc(); ++i) {
    const ObrMagMiniRec& w = *b.Rek(i);
    f[w.Klucz] = {w.IloscPocz, w.IloscPrzych, w.IloscRozch, w.WartPocz, w.WartPrzych, w.WartRozch,
                  w.MarzaPocz, w.MarzaPrzych, w.MarzaRozch};
  }
  return f;
}

Figury WierszeSprzedazy(const TRapObrMag& r) {
  Figury f;
  for (int i = 0; i < r.BufObrotow.GetIlosc(); ++i) {
    const ObrMagRec& w = *r.BufObrotow.Rek(i);
    if (w.IloscPocz == 0 && w.WartRozch == 0 && w.WartPrzych == 0 && w.RabatNetto == 0) continue;
    f[w.Klucz] = {w.IloscPocz, w.WartPrzych, w.WartRozch, w.RabatNetto};
  }
  return f;
}

void SprawdzSumyObrotow(const TRapObrMag& r) {
  const auto& s = r.DaneObrotow->Sumy;
  double pocz = 0, przych = 0, rozch = 0, kon = 0, wkon = 0;
  for (int i = 0; i < r.DaneObrotow->Wiersze.GetIlosc(); ++i) {
    const ObrMagMiniRec& w = *r.DaneObrotow->Wiersze.Rek(i);
    pocz += w.IloscPocz;
    przych += w.IloscPrzych;
    rozch += w.IloscRozch;
    kon += w.IloscKoncowa();
    wkon += w.WartoscKoncowa();
  }
  EXPECT_NEAR(s[0], pocz, 1e-6);
  EXPECT_NEAR(s[2], przych, 1e-6);
  EXPECT_NEAR(s[4], rozch, 1e-6);
  EXPECT_NEAR(s[6], kon, 1e-6);
  EXPECT_NEAR(s[11], wkon, 1e-6);
}

void SprawdzSumySprzedazy(const TRapObrMag& r) {
  double ilosc = 0, sprz = 0, zak = 0;
  for (int i = 0; i < r.BufObrotow.GetIlosc(); ++i) {
    ilosc += r.BufObrotow.Rek(i)->IloscPocz;
    sprz += std::round(r.BufObrotow.Rek(i)->WartRozch * 100) / 100;
    zak += r.BufObrotow.Rek(i)->WartPrzych;
  }
  EXPECT_NEAR(r.SumaIlosc, ilosc, 1e-6);
  EXPECT_NEAR(r.SumaWartSprzNet, sprz, 1e-6);
  EXPECT_NEAR(r.SumaWartZakNet, zak, 1e-6);
  EXPECT_NEAR(r.SumaMarzaKwota, r.SumaWartSprzNet - r.SumaWartZakNet, 1e-6);
  // The per-rate sums hold the same sale value.
  r.SumyOkresow->Sumuj();
  EXPECT_NEAR(r.SumyOkresow->Suma(3, 0), sprz, 0.01 * (r.BufObrotow.GetIlosc() + 1));
}

const Okres kOkresy[] = {{"2024-03-01", "2024-03-31"}, {"2024-02-15", "2024-03-15"}};

TEST_P(ObrotySprzedazKas, HandBuiltShopMatchesTheIndependentAggregates) {
  SklepRecznie();
  for (const Okres& o : kOkresy)
    for (bool okres2 : {false, true}) {
      SCOPED_TRACE(::testing::Message() << o.od << ".." << o.do_ << (okres2 ? ", two periods" : ", one period"));
      for (int cena : {1, 0}) {
        SCOPED_TRACE(cena == 0 ? "gross" : "net");
        auto obroty = Uruchom(2, o, okres2, cena);
        Porownaj(Obroty(o, cena == 0), WierszeObrotow(*obroty), 1e-6);
        SprawdzSumyObrotow(*obroty);
      }
      auto kasy = Uruchom(4, o, okres2);
      Porownaj(Sprzedaz(o), WierszeSprzedazy(*kasy), 1e-6);
      SprawdzSumySprzedazy(*kasy);
    }
  // Spot checks of March: Żurek opened with 10 (balance) + 12 received - 3 sold the day before.
  auto r = Uruchom(2, kOkresy[0], false);
  Figury f = WierszeObrotow(*r);
  ASSERT_TRUE(f.count(1));
  EXPECT_DOUBLE_EQ(f[1][0], 19);
  EXPECT_DOUBLE_EQ(f[1][1], 6);             // the receipt of the first day
  EXPECT_DOUBLE_EQ(f[1][2], 2 + 1.5 + 1 + 1);  // sale, stocktaking loss, issue, last day's sale
  for (double x : f[4]) EXPECT_EQ(x, 0);    // a service moves no stock
  auto k = Uruchom(4, kOkresy[0], false);
  Figury s = WierszeSprzedazy(*k);
  EXPECT_DOUBLE_EQ(s[1][0], 3);  // first and last day; not the inactive, later or earlier ones
  EXPECT_DOUBLE_EQ(s[2][0], 0.5 + 1.25 + 0.3 + 0.001);
}

TEST_P(ObrotySprzedazKas, DemoShopMatchesTheIndependentAggregates) {
  kvschema::TParametryDemo p;
  p.Towary = 300;
  p.Dokumenty = 600;
  kvschema::GenerujSklepDemo(Db(), p);
  for (const Okres& o : {Okres{"2024-02-01", "2024-02-29"}, Okres{"2024-01-10", "2024-03-31"}}) {
    SCOPED_TRACE(::testing::Message() << o.od << ".." << o.do_);
    for (int cena : {1, 0}) {
      SCOPED_TRACE(cena == 0 ? "gross" : "net");
      auto obroty = Uruchom(2, o, false, cena);
      Porownaj(Obroty(o, cena == 0), WierszeObrotow(*obroty), 1e-4);
      SprawdzSumyObrotow(*obroty);
      // Issues are counted as issued amounts; the closing value is what came in less what went out.
      const ObrMagMiniBuf& w = obroty->DaneObrotow->Wiersze;
      for (int i = 0; i < w.GetIlosc(); ++i) {
        const ObrMagMiniRec& r = *w.Rek(i);
        SCOPED_TRACE(::testing::Message() << "goods " << r.Klucz);
        EXPECT_GE(r.WartRozch, 0);
        EXPECT_NEAR(r.WartoscKoncowa(), r.WartPocz + r.WartPrzych - r.WartRozch, 1e-6);
      }
    }
    auto kasy = Uruchom(4, o, false);
    Porownaj(Sprzedaz(o), WierszeSprzedazy(*kasy), 1e-4);
    SprawdzSumySprzedazy(*kasy);
  }
}

// The goods turnover of the demo shop in the output window: its rows, a header click sorting
// them through the report, and the chart beside the table.
TEST_P(ObrotySprzedazKas, DemoShopTurnoverShowsInTheOutputWindow) {
  kvschema::TParametryDemo p;
  p.Towary = 60;
  p.Dokumenty = 150;
  kvschema::GenerujSklepDemo(Db(), p);
  kvtest::TempDir kat;
  setenv("KV_REG_HKCU_DIR", kat.Path().c_str(), 1);
  Application->Initialize();
  auto r = Uruchom(2, Okres{"2024-01-10", "2024-03-31"}, false);
  ASSERT_GT(r->getRowCount(), 1);
  TFmRapOutput* o = vcl::Create<TFmRapOutput>(nullptr);
  r->PodlaczOkno(o);
  EXPECT_EQ(o->GrLista->GetRowCount(), r->getRowCount());
  TMSection* nazwa = o->HLista->GetSections()->Find("Nazwa");
  ASSERT_NE(nazwa, nullptr);
  AnsiString pierwsza;
  r->getCellText(pierwsza, 0, "Nazwa");
  EXPECT_EQ(o->GrLista->GetCellText(nazwa->GetIndex(), 0), pierwsza);

  TMSection* rozchod = o->HLista->GetSections()->Find("IloscRozch");
  ASSERT_NE(rozchod, nullptr);
  o->HLista->ClickSection(rozchod);
  o->HLista->ClickSection(rozchod);
  EXPECT_EQ(o->KolumnaSortowania, "IloscRozch");
  EXPECT_EQ(o->KierunekSortowania, -1);
  const ObrMagMiniBuf& w = r->DaneObrotow->Wiersze;
  for (int i = 1; i < w.GetIlosc(); ++i) EXPECT_GE(w.Rek(i - 1)->IloscRozch, w.Rek(i)->IloscRozch) << i;

  TMStatusButton* obok = o->StatBar->FindButton("WykresObok");
  ASSERT_NE(obok, nullptr);
  EXPECT_TRUE(o->ObsluzPrzycisk(obok, true, true));
  EXPECT_TRUE(o->PanWykres->GetVisible());
  EXPECT_GT(o->Chart->Series(0)->Count(), 0);
  o->FormClose(nullptr);
  o->Free();
  unsetenv("KV_REG_HKCU_DIR");
}

// By categories: a row per category met, its goods' figures together; a chosen category
// without a position gets a zero row with its name.
TEST_P(ObrotySprzedazKas, CategoryRowsHoldTheirGoodsAndEmptyCategories) {
  SklepRecznie();
  Exec("INSERT INTO Kategoria (KatId, Nazwa) VALUES (1, 'Zupy'), (2, 'Sypkie'), (3, 'Puste')");
  Exec("UPDATE Towar SET KatId = 1 WHERE TowId IN (1, 3)");
  Exec("UPDATE Towar SET KatId = 2 WHERE TowId = 2");
  const Figury towary = WierszeObrotow(*Uruchom(2, kOkresy[0], false));
  auto r = Uruchom(2, kOkresy[0], false, 1, 0, 3);
  const Figury grupy = WierszeObrotow(*r);
  ASSERT_TRUE(grupy.count(1) && grupy.count(2) && grupy.count(3));
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(grupy.at(1)[i], towary.at(1)[i] + towary.at(3)[i], 1e-9) << i;
    EXPECT_NEAR(grupy.at(2)[i], towary.at(2)[i], 1e-9) << i;
    EXPECT_EQ(grupy.at(3)[i], 0) << i;
  }
  const ObrMagMiniBuf& w = r->DaneObrotow->Wiersze;
  for (int i = 0; i < w.GetIlosc(); ++i)
    if (w.Rek(i)->Klucz == 3) { EXPECT_EQ(w.Rek(i)->Nazwa.Widok(), "Puste"); }
}

// With FIFO purchase prices every position of the goods is read and valued, and only the
// receipts (20 and 21) of the period on the chosen tills are summed.
TEST_P(ObrotySprzedazKas, FifoPurchasePricesSumTheReceiptsOfThePeriod) {
  SklepRecznie();
  for (const Okres& o : kOkresy) {
    SCOPED_TRACE(::testing::Message() << o.od << ".." << o.do_);
    auto r = Uruchom(4, o, false, 1, 1);
    EXPECT_EQ(r->TowIdOd, -1);  // one interval: no bounds
    EXPECT_EQ(r->BufTowarow.GetIlosc(), 0);
    Figury f = WierszeSprzedazy(*r);
    Figury q = Zapytaj("SELECT PD.TowId, SUM(-ROUND(PD.IloscPlus - PD.IloscMinus, 3)) FROM PozDok PD JOIN Dok D ON "
                       "D.DokId = PD.DokId JOIN Towar T ON T.TowId = PD.TowId WHERE D.Aktywny <> 0 AND D.TypDok IN "
                       "(20, 21) AND D.Data >= '" + std::string(o.od) + "' AND D.Data <= '" + std::string(o.do_) +
                       "' AND T.TypTowaru NOT IN (2, 3) GROUP BY PD.TowId", 1);
    for (const auto& [tow, v] : q) {
      ASSERT_TRUE(f.count(tow)) << tow;
      EXPECT_NEAR(f[tow][0], v[0], 1e-9) << tow;
      EXPECT_GE(f[tow][1], 0) << tow;  // a FIFO purchase value, never negative for a sale
    }
  }
}

// On PostgreSQL the server sums kind 2 at sale and purchase values: its rows equal the
// reader's, figure by figure, with their names and VAT-rate texts, for every option that
// changes a position's class or where its figures go.
TEST_P(ObrotySprzedazKas, ServerSumsEqualTheReadersRows) {
  if (GetParam() != kvtest::Engine::PostgreSQL) GTEST_SKIP() << "the server's sums are PostgreSQL SQL";
  SklepRecznie();
  // Quantity corrections of both signs, a discounted issue with a minus-only position, a
  // service of an invoice dated by its entry, an opening-balance line with a plus quantity
  // and a goods item with two VAT rates; categories for two goods, none for the service.
  Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, PoziomCen, Opcja1, Opcja2) VALUES "
       "(30, 25, '2024-03-12', 1, 'KI/1', 1, 1, 1, 0, 0), (31, 7, '2024-03-13', 1, 'MM/1', 1, 2, 6, 0, 0), "
       "(32, 88, '2024-02-20', 1, 'OP/2', 1, 1, 1, 0, 0), (33, 16, '2024-03-14', 1, 'REM/2', 1, 2, 1, 0, 1)");
  Exec("UPDATE Dok SET DataDod = '2024-03-24 10:00:00' WHERE DokId = 18");
  Exec("INSERT INTO Kategoria (KatId, Nazwa) VALUES (1, 'Zupy'), (2, 'Sypkie')");
  Exec("UPDATE Towar SET KatId = 1 WHERE TowId IN (1, 3)");
  Exec("UPDATE Towar SET KatId = 2 WHERE TowId = 2");
  Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, CenaMag, "
       "CenaPoRabacie, Wartosc, Netto, Podatek) VALUES "
       "(30, 1, 1, 1, 0, 800, 0, 2, 2, 5, -10, -4, -0.32), (30, 2, 2, 1, 0, 800, 1.5, 0, 3, 4, 6, 4.5, 0.36), "
       "(31, 1, 2, 4, 0, 800, 0, 1, 3.335, 4.125, NULL, NULL, NULL), (31, 2, 1, 7, 0, 800, 0, 2, 2, 5, -10, -4, -0.32), "
       "(32, 1, 3, 2, 1, 2300, 2, 0.5, 0.5, 1.5, 2.25, NULL, NULL), (33, 1, 2, 3, 0, 500, 2, 0.5, 3, 4, 6, 4.5, 0.23), "
       "(18, 2, 4, 4, 2, 2300, 0, 1, 0, 15, -15, NULL, NULL)");
  struct Przypadek {
    const char* opis;
    int cena, wybor, param1, param3;
    bool opakNaPrzychod, remNaPrzychod, remZamyka;
  };
  const Przypadek przypadki[] = {
      {"net", 1, 1, 0, 0, false, false, false},
      {"gross", 0, 1, 0, 0, false, false, false},
      {"corrections by Param1", 1, 1, 1, 0, false, false, false},
      {"entry-date services", 0, 1, 0, 2, false, false, false},
      {"both options on receipts", 1, 1, 0, 0, true, true, false},
      {"stocktakings close the period", 1, 1, 0, 0, false, false, true},
      {"categories", 0, 3, 0, 0, false, false, false},
  };
  auto wiersze = [](const TRapObrMag& r) {
    std::map<int, std::string> m;
    const ObrMagMiniBuf& b = r.DaneObrotow->Wiersze;
    for (int i = 0; i < b.GetIlosc(); ++i) {
      const ObrMagMiniRec& w = *b.Rek(i);
      char t[400];
      std::snprintf(t, sizeof t, "%s|%s|%.3f %.3f %.3f|%.2f %.2f %.2f|%.2f %.2f %.2f|%.2f", w.Nazwa.c_str(),
                    w.Tekst.c_str(), w.IloscPocz, w.IloscPrzych, w.IloscRozch, w.WartPocz, w.WartPrzych, w.WartRozch,
                    w.MarzaPocz, w.MarzaPrzych, w.MarzaRozch, w.WartKorekt);
      m[w.Klucz] = t;
    }
    return m;
  };
  for (const Przypadek& p : przypadki)
    for (const Okres& o : kOkresy) {
      SCOPED_TRACE(::testing::Message() << p.opis << ", " << o.od << ".." << o.do_);
      auto opcje = [&](TFiltrObrMagOpcje& f) {
        f.Param1 = p.param1;
        f.Param3 = p.param3;
        f.RemZamykaOkres = p.remZamyka;
      };
      auto uruchom = [&](TRapObrMag::TSumowanieEksportu s) {
        return Uruchom(2, o, false, p.cena, 0, p.wybor, opcje, [&](TRapObrMag& r) {
          r.SumowanieObrotow = s;
          r.OpakowaniaNaPrzychod = p.opakNaPrzychod;
          r.RemanentyNaPrzychod = p.remNaPrzychod;
        });
      };
      auto serwer = uruchom(TRapObrMag::TSumowanieEksportu::WBazie);
      ASSERT_TRUE(serwer->CzySumyObrotowWBazie());
      auto czytnik = uruchom(TRapObrMag::TSumowanieEksportu::Czytnikiem);
      ASSERT_FALSE(czytnik->CzySumyObrotowWBazie());
      const auto a = wiersze(*serwer), b = wiersze(*czytnik);
      EXPECT_EQ(a, b);
      EXPECT_GT(b.size(), 1u);
    }
}

// A receipt of 2^53 + 1 thousandths (a whole number no double holds) and one of 2^53 thousandths
// taken back: summed as doubles, in any order, the one thousandth between them is lost. The
// goods item's bound sends its groups to be summed again as integers: Cukier's March receipts
// grow by exactly 0.001.
TEST_P(ObrotySprzedazKas, AGoodsItemPastTheRangeOfExactDoubleSumsIsSummedExactly) {
  if (GetParam() != kvtest::Engine::PostgreSQL) GTEST_SKIP() << "the server's sums are PostgreSQL SQL";
  SklepRecznie();
  auto przyjete = [&] {
    auto r = Uruchom(2, kOkresy[0], false);
    EXPECT_TRUE(r->CzySumyObrotowWBazie());
    Figury f = WierszeObrotow(*r);
    EXPECT_TRUE(f.count(2));
    return f[2].at(1);
  };
  const double przed = przyjete();
  Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, PoziomCen, Opcja1) VALUES "
       "(40, 2, '2024-03-12', 2, 'PZ/9', 1, 1, 1, 0)");
  Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, CenaMag, "
       "CenaPoRabacie, Wartosc, Netto, Podatek) VALUES "
       "(40, 1, 2, 1, 0, 800, 9007199254740.993, 0, 0, 0, NULL, NULL, NULL), "
       "(40, 2, 2, 1, 0, 800, 0, 9007199254740.992, 0, 0, NULL, NULL, NULL)");
  EXPECT_NEAR(przyjete() - przed, 0.001, 1e-9);
}

// On PostgreSQL the server starts summing kind 2 on the caller's connection while the report's
// goods are read (the caller's object lent a second one meanwhile), on the passes the accepted
// options give. The run takes those sums only when its own passes are the same: a goods list
// of passes by ids swapped for another goods item, fewer warehouses or a rule of the client's
// adding set after the options stop them, and the rows equal the reader's for the options the
// run has. A stop during the run or while the goods are read and a report dropped unrun end
// them too. Every way, the caller's object is on its own connection once the run or the goods'
// reading ends (its temporary table is there). A login allowed one connection sums on it.
TEST_P(ObrotySprzedazKas, SumsStartedBeforeTheGoodsServeOnlyTheirOwnPassesAndGiveTheConnectionBack) {
  if (GetParam() != kvtest::Engine::PostgreSQL) GTEST_SKIP() << "the server's sums are PostgreSQL SQL";
  SklepRecznie();
  Exec("CREATE TEMP TABLE kv_wlasne (x INTEGER)");
  wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db());
  auto wlasnePolaczenie = [&] {
    TKMQuery q(nullptr);
    Db()->PowiazQuery(&q);
    q.GetSQL()->SetText("SELECT COUNT(*) FROM kv_wlasne");
    q.Open();  // raises on any other connection
    q.Close();
    return true;
  };
  struct Przerywajacy : IRapPostep {
    void UstawTekst1(const AnsiString&) override {}
    void UstawTekst2(const AnsiString&) override {}
    void UstawTekst3(const AnsiString&) override {}
    void UstawProgress(int) override {}
    bool CzyPrzerwac() override { return true; }
  } przerywajacy;
  // As a schedule prepares kind 2: the start points, then the options, which read the goods
  // (and start the sums); `zmiana` after them. With `stop`, the goods' reading is stopped.
  auto przygotuj = [&](TRapObrMag::TSumowanieEksportu s, int wybor, const std::function<void(TRapObrMag&)>& zmiana,
                       IRapPostep* stop = nullptr) {
    TFiltrObrMagOpcje o;
    o.RodzajRaportu = 2;
    o.Wybor = wybor;
    o.NaglowekDokumentu.DokId = 4;  // Wybor 5: the goods of BO/2, Cukier alone
    o.DataPocz = StrToDate("2024-03-01");
    o.DataKon = StrToDate("2024-03-31");
    o.WyliczWartPocz = true;
    o.CenaObrMag = 1;
    auto r = std::make_unique<TRapObrMag>(wykazy.get());
    r->RodzajRaportu = 2;
    r->UstawRodzaj();
    r->SumowanieObrotow = s;
    EXPECT_TRUE(r->PrzygotujBO(&o.Magazyny, o.DataPocz, o.DataKon, o.CenaIlWart, o.RemZamykaOkres, true, nullptr));
    r->Postep = stop;
    if (stop) EXPECT_THROW(r->AkceptujParametry(&o), EAbort);
    else EXPECT_EQ(r->AkceptujParametry(&o), 1);
    if (zmiana) zmiana(*r);
    return r;
  };
  struct Przypadek {
    const char* opis;
    int wybor;
    std::function<void(TRapObrMag&)> zmiana;
  };
  const Przypadek przypadki[] = {
      {"as started", 1, {}},
      {"the goods of a document as started", 5, {}},
      {"the goods list swapped for Żurek",
       5,
       [](TRapObrMag& r) {
         r.TowaryRaportu.Clear();
         r.TowaryRaportu.Add(1);
       }},
      {"one warehouse", 1, [](TRapObrMag& r) { r.Magazyn.Add(2); }},
      {"packaging as receipts", 1, [](TRapObrMag& r) { r.OpakowaniaNaPrzychod = true; }},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    auto serwer = przygotuj(TRapObrMag::TSumowanieEksportu::WBazie, p.wybor, p.zmiana);
    serwer->WczytajDane(nullptr);
    EXPECT_TRUE(wlasnePolaczenie());
    auto czytnik = przygotuj(TRapObrMag::TSumowanieEksportu::Czytnikiem, p.wybor, p.zmiana);
    czytnik->WczytajDane(nullptr);
    const Figury a = WierszeObrotow(*serwer), b = WierszeObrotow(*czytnik);
    EXPECT_FALSE(b.empty());
    Porownaj(b, a, 1e-6);
    EXPECT_EQ(a.size(), b.size());
  }

  {
    auto r = przygotuj(TRapObrMag::TSumowanieEksportu::WBazie, 1, {});
    r->Postep = &przerywajacy;
    EXPECT_THROW(r->WczytajDane(nullptr), EAbort);
    EXPECT_TRUE(wlasnePolaczenie());
    auto s = przygotuj(TRapObrMag::TSumowanieEksportu::WBazie, 1, {}, &przerywajacy);
    EXPECT_TRUE(wlasnePolaczenie());
  }
  przygotuj(TRapObrMag::TSumowanieEksportu::WBazie, 1, {}).reset();
  EXPECT_TRUE(wlasnePolaczenie());

  // A login allowed one connection: no second one opens, the sums run on the one connection
  // before the goods are read, and the rows are the reader's.
  const std::string rola = "kv_jedno_obroty_" + std::to_string(::getpid());
  Exec("CREATE ROLE " + rola + " LOGIN PASSWORD 'jedno' CONNECTION LIMIT 1");
  Exec("GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + rola);
  {
    TORXBazaDanych jedno(4);
    jedno.PolaczZAdresem(TORXBazaDanych::silnikPostgreSQL, AnsiString(TDb().Address() + " user=" + rola), "", "",
                         "jedno");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, &jedno);
    auto serwer = przygotuj(TRapObrMag::TSumowanieEksportu::WBazie, 1, {});
    serwer->WczytajDane(nullptr);
    auto czytnik = przygotuj(TRapObrMag::TSumowanieEksportu::Czytnikiem, 1, {});
    czytnik->WczytajDane(nullptr);
    const Figury a = WierszeObrotow(*serwer), b = WierszeObrotow(*czytnik);
    EXPECT_FALSE(b.empty());
    Porownaj(b, a, 1e-6);
    EXPECT_EQ(a.size(), b.size());
    serwer.reset();
    czytnik.reset();
    wykazy.reset();
  }
  Exec("DROP OWNED BY " + rola);
  Exec("DROP ROLE " + rola);
}

// A sale without a stored net value counts as charged: its issue value is the quantity at the
// price after discount, and no discount appears that was never given (the reader and, on
// PostgreSQL, the server's sums alike).
TEST_P(ObrotySprzedazKas, SaleWithoutStoredNetHasNoDiscountItWasNeverGiven) {
  Exec("INSERT INTO Magazyn (MagId, Nazwa) VALUES (1, 'Sklep')");
  Exec("INSERT INTO Towar (TowId, Nazwa, Kod, TypTowaru, JMId, AsId, Producent, Stawka, CenaDet, Aktywny) VALUES "
       "(1, 'Ser', '1', 0, 1, 1, 0, 2300, 10, 1)");
  Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, PoziomCen, Opcja1) VALUES "
       "(1, 21, '2024-03-10', 1, 'PA/1', 1, 1, 1, 0)");
  Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, CenaMag, "
       "CenaPoRabacie, Wartosc, Netto, Podatek) VALUES (1, 1, 1, 4, 0, 2300, 0, 2, 5, 9, 18, NULL, NULL)");
  const Okres okres{"2024-03-01", "2024-03-31"};
  for (auto s : {TRapObrMag::TSumowanieEksportu::Czytnikiem, TRapObrMag::TSumowanieEksportu::WBazie}) {
    auto r = Uruchom(2, okres, false, 1, 0, 1, {}, [&](TRapObrMag& rap) { rap.SumowanieObrotow = s; });
    const ObrMagMiniBuf& b = r->DaneObrotow->Wiersze;
    ASSERT_EQ(b.GetIlosc(), 1);
    const ObrMagMiniRec& w = *b.Rek(0);
    EXPECT_DOUBLE_EQ(w.IloscRozch, 2);
    EXPECT_NEAR(w.WartRozch, 18.00, 1e-9);
    EXPECT_NEAR(w.MarzaRozch, 0.00, 1e-9);  // before: 18.00 - 2 x 5.00 at the warehouse price
  }
}

// Kind 2 at warehouse values (no FIFO control, no batches) on the hand-built shop: sales and
// stocktaking differences at the warehouse price, receipts and issues of a type valued at
// purchase at their stored net (else as charged). Żurek in March: opening 10 at 20.00 (balance)
// + 12 at 12 x 5.00 - 3 sold at 2.00; received 6 at 12.00; issued 2 sold and 1.5 lost at 2.00,
// 1 issued at its stored 2.00, 1 sold at 2.00.
TEST_P(ObrotySprzedazKas, WarehouseValuesTakeTheWarehousePriceWhereTheyValueByIt) {
  SklepRecznie();
  auto r = Uruchom(2, kOkresy[0], false, 2);
  Figury f = WierszeObrotow(*r);
  ASSERT_TRUE(f.count(1));
  const std::vector<double> zurek = {19, 6, 2 + 1.5 + 1 + 1, 20 + 60 - 6, 12, 4 + 3 + 2 + 2, 0, 0, 0};
  ASSERT_EQ(f[1].size(), zurek.size());
  for (size_t i = 0; i < zurek.size(); ++i) EXPECT_NEAR(f[1][i], zurek[i], 1e-9) << "figure " << i;
}

// With services and deposits counted by entry date (Param3 2) the positions query joins its
// selections by UNION: two equal positions of one invoice stay two issues, and a service's
// invoice is dated by its entry.
TEST_P(ObrotySprzedazKas, ServicesByEntryDateKeepEqualPositionsApart) {
  SklepRecznie();
  Exec("INSERT INTO Dok (DokId, TypDok, Data, DataDod, KolejnyWDniu, NrDok, Aktywny, MagId, PoziomCen, Opcja1) "
       "VALUES (22, 33, '2024-02-28', '2024-03-12', 1, 'FV/2', 1, 1, 1, 0)");
  Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, CenaMag, "
       "CenaPoRabacie, Wartosc, Netto, Podatek) VALUES (22, 1, 4, 4, 2, 2300, 0, 2, 0, 15, -30, -30, -6.9), "
       "(22, 2, 4, 4, 2, 2300, 0, 2, 0, 15, -30, -30, -6.9)");
  auto r = Uruchom(2, kOkresy[0], false, 1, 0, 1, [](TFiltrObrMagOpcje& o) { o.Param3 = 2; });
  ASSERT_TRUE(r->CzyPozycjeDataDod());
  Figury f = WierszeObrotow(*r);
  ASSERT_TRUE(f.count(4));
  EXPECT_NEAR(f[4][0], 0, 1e-9);
  EXPECT_NEAR(f[4][2], 4, 1e-9);
  EXPECT_NEAR(f[4][5], 60, 1e-9);
}

KV_INSTANTIATE_BOTH_ENGINES(ObrotySprzedazKas);

}  // namespace
