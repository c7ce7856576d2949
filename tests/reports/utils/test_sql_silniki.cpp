// The value, margin and lookup columns run on SQLite and PostgreSQL over a small fixture and
// give the sums computed here from the same rows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "reports/utils/SqlMarza.h"
#include "reports/utils/SqlWartosci.h"
#include "reports/utils/SqlWyszukiwania.h"
#include "tests/support/TestDatabase.h"

namespace {

// Poz is one PozDok row. The maNetto and maPodatek flags choose whether the stored Netto and
// Podatek are inserted or written as NULL.
struct Poz {
  int towId, stawka;
  double plus, minus, wartosc, cenaDet, cenaMag;
  bool maNetto;
  double netto;
  bool maPodatek;
  double podatek;
};

struct Tow {
  int towId, stawka, asId, typ, aktywny;
  double cenaEw;
  const char* nazwa;
};

// Products are listed by TowId 1 to 5 in order, because expected values index them as
// kTowary[towId - 1]. Product 5 points at AsId 13, which has no Asort row, so its category text
// comes back empty.
const Tow kTowary[] = {
    {1, 2300, 11, 0, 1, 2.345, "Mleko"},  {2, 800, 11, 2, 1, 10.0, "Usługa"}, {3, 0, 12, 0, 0, 6.0, "Zero"},
    {4, -1, 12, 1, 1, 3.21, "Zwolniony"}, {5, 850, 13, 0, 1, 1.0, "Osiem i pół"},
};

// The fifth row repeats product 1. Rows alternate between documents 100 and 101 by position. Row 3
// has CenaMag 0, and the zero-cost case relies on that.
const Poz kPozycje[] = {
    {1, 2300, 3, 0, 10.11, 4.567, 1.23456, false, 0, false, 0},
    {2, 800, 0, 2, -7.77, 5.55, 3.3333, true, -6.5, true, -0.52},
    {3, 0, 1.5, 0, 9.99, 6.666, 0, true, 0.0, false, 0},
    {4, -1, 2.25, 0.25, 12.34, 7.891, 2.5, false, 0, false, 0},
    {1, 2300, 1.001, 0, 0.87, 4.567, 1.23456, false, 0, false, 0},
    {5, 850, 4, 1, 33.33, 2.2222, 1.9999, false, 0, true, 0.77},
};

// Half away from zero at the given places.
double R(double x, int n) {
  // The 1e-9 nudge pushes values stored just below a half over it. For example, R(2.345, 2)
  // computes 234.49999999999997 + 1e-9, which rounds to 235 and gives 2.35.
  const double s = std::pow(10.0, n);
  return std::round(x * s + (x >= 0 ? 1e-9 : -1e-9)) / s;
}

double Q(const Poz& p) { return p.plus - p.minus; }
// The stored rate is divided by 10000, so 2300 becomes 0.23. Rates of 0 or below are treated as
// untaxed wherever the checks test stawka > 0.
double Rate(int stawka) { return stawka / 10000.0; }

class SqlSilniki : public kvtest::EngineTest {
protected:
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    // Each product gets two stock rows, 2.5 and 1.25, so each one's summed stock is 3.75.
    for (const Tow& t : kTowary) {
      Exec("insert into Towar (TowId, Nazwa, Kod, TypTowaru, AsId, Stawka, CenaEw, Aktywny) values (" +
           std::to_string(t.towId) + ", '" + t.nazwa + "', 'K" + std::to_string(t.towId) + "', " +
           std::to_string(t.typ) + ", " + std::to_string(t.asId) + ", " + std::to_string(t.stawka) + ", " +
           Num(t.cenaEw) + ", " + std::to_string(t.aktywny) + ")");
      Exec("insert into Istw (TowId, MagId, StanMag) values (" + std::to_string(t.towId) + ", 1, 2.5)");
      Exec("insert into Istw (TowId, MagId, StanMag) values (" + std::to_string(t.towId) + ", 2, 1.25)");
    }
    Exec("insert into Asort (AsId, Nazwa) values (11, 'Nabiał')");
    Exec("insert into Asort (AsId, Nazwa) values (12, 'Różne')");
    int kolejnosc = 0;
    for (const Poz& p : kPozycje) {
      // The position is taken before the increment inside the insert. Positions 0, 2 and 4 go to
      // document 100, and 1, 3 and 5 go to document 101.
      const int dokId = kolejnosc % 2 == 0 ? 100 : 101;
      Exec("insert into PozDok (DokId, Kolejnosc, TowId, Stawka, IloscPlus, IloscMinus, Wartosc, CenaDet, CenaMag, "
           "Netto, Podatek) values (" +
           std::to_string(dokId) + ", " + std::to_string(++kolejnosc) + ", " + std::to_string(p.towId) + ", " +
           std::to_string(p.stawka) + ", " + Num(p.plus) + ", " + Num(p.minus) + ", " + Num(p.wartosc) + ", " +
           Num(p.cenaDet) + ", " + Num(p.cenaMag) + ", " + (p.maNetto ? Num(p.netto) : "NULL") + ", " +
           (p.maPodatek ? Num(p.podatek) : "NULL") + ")");
    }
    Exec("insert into DokKasa (DokId, KasaId) values (100, 3)");
    Exec("insert into DokKasa (DokId, KasaId) values (101, 4)");
  }

  // Six decimals carry every fixture value exactly, such as 1.23456 and 1.001.
  static std::string Num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    return buf;
  }

  // Runs "select <kolumny> from PozDok P inner join Towar T on T.TowId = P.TowId [where]" and
  // answers the named columns of the single row.
  std::vector<double> Sumy(const AnsiString& kolumny, const std::vector<const char*>& nazwy,
                           const AnsiString& warunek = AnsiString()) {
    // The query has no group by, so the aggregate columns give exactly one row, and each named
    // column is read from it as a float.
    TKMQuery q(nullptr);
    Db()->PowiazQuery(&q);
    q.GetSQL()->Add("select " + kolumny);
    q.GetSQL()->Add("from PozDok P inner join Towar T on (T.TowId = P.TowId)");
    if (!warunek.IsEmpty()) q.GetSQL()->Add("where " + warunek);
    q.Open();
    std::vector<double> wynik;
    for (const char* n : nazwy) wynik.push_back(q.FieldByName(n)->GetAsFloat());
    q.Close();
    return wynik;
  }
};

}  // namespace

TEST_P(SqlSilniki, QuantityAndPurchaseValues) {
  for (bool zapisane : {false, true}) {
    for (bool odCeny : {false, true}) {
      SCOPED_TRACE(testing::Message() << "zapisane " << zapisane << " odCeny " << odCeny);
      // The precision is 4 when stored values or the rate on price are used, and otherwise 2.
      const int p = (zapisane || odCeny) ? 4 : 2;
      double n = 0, v = 0, b = 0, il = 0;
      for (const Poz& x : kPozycje) {
        // Each row's price is rounded to p and its quantity to 3 places. For row 1 at p = 2: cena
        // 1.23, q 3, net 3.69, VAT R(0.8487) = 0.85, gross R(4.5387) = 4.54.
        const double cena = R(x.cenaMag, p), q = Q(x), r = Rate(x.stawka);
        il += R(q, 3);
        double tn = R(q * cena, p), tv, tb;
        if (odCeny) {
          tv = x.stawka > 0 ? R(q * R(cena * r, p), p) : 0.0;
          tb = x.stawka > 0 ? R(q * R(cena * (r + 1.0), p), p) : R(q * cena, p);
        } else {
          tv = x.stawka > 0 ? R(tn * r, p) : 0.0;
          tb = x.stawka > 0 ? R(tn * (1.0 + r), p) : tn;
        }
        // Stored values take precedence when present. The stored gross is used only when both
        // Netto and Podatek are present.
        if (zapisane) {
          if (x.maNetto) tn = x.netto;
          if (x.maPodatek) tv = x.podatek;
          if (x.maNetto && x.maPodatek) tb = x.netto + x.podatek;
        }
        n += tn;
        v += tv;
        b += tb;
      }
      auto s = Sumy(SqlIlosc("P") + ",\r\n" + SqlWartoscZakupu("P", true, true, true, zapisane, odCeny),
                    {"Ilosc", "WartZakNetto", "WartZakVat", "WartZakBrutto"});
      // The net total is compared unrounded, while the VAT and gross totals are rounded again to p
      // after summing.
      EXPECT_NEAR(s[0], il, 1e-9);
      EXPECT_NEAR(s[1], n, 1e-9);
      EXPECT_NEAR(s[2], R(v, p), 1e-9);
      EXPECT_NEAR(s[3], R(b, p), 1e-9);
    }
  }
}

TEST_P(SqlSilniki, RegisterSalesAndRetailValues) {
  double ewN = 0, ewV = 0, ewB = 0, spN = 0, spV = 0, spB = 0, spBr = 0, detN1 = 0, detN2 = 0, detV = 0, detB = 0;
  for (const Poz& x : kPozycje) {
    // Register values use the product's CenaEw rounded to cents and the product's own rate, not
    // the row's.
    const Tow& t = kTowary[x.towId - 1];
    const double q = Q(x), r = Rate(x.stawka), rt = Rate(t.stawka);
    // For row 1: q 3 times R(2.345) = 2.35 gives 7.05, and the VAT is R(1.6215) = 1.62.
    const double en = R(q * R(t.cenaEw, 2), 2);
    ewN += en;
    ewV += t.stawka > 0 ? R(en * rt, 2) : 0.0;
    ewB += t.stawka > 0 ? R(en * (1.0 + rt), 2) : en;
    spN += x.wartosc;
    const double brutto = x.stawka > 0 ? R(x.wartosc * (1.0 + r), 2) : x.wartosc;
    spB += brutto;
    spBr += x.stawka > 0 ? brutto : R(x.wartosc, 2);
    // The sales VAT is backed out of each row's rounded gross as r × gross / (1 + r), not added to
    // the net.
    spV += x.stawka > 0 ? R(r * R(brutto, 2) / (r + 1.0), 2) : 0.0;
    // Retail: the net column rounds q x price first; the VAT and gross columns the unit gross.
    const double dn = R(q * x.cenaDet, 2);
    const double db1 = x.stawka > 0 ? R(dn * (1.0 + r), 2) : R(dn, 2);
    detN1 += db1;
    detN2 += x.stawka > 0 ? R(r * R(db1, 2) / (r + 1.0), 2) : 0.0;
    const double db2 = x.stawka > 0 ? R(R(R((1.0 + r) * x.cenaDet, 2) * q, 2), 2) : R(R(R(x.cenaDet, 2) * q, 2), 2);
    detB += db2;
    detV += x.stawka > 0 ? R(R(R((1.0 + r) * x.cenaDet, 2) * q, 2) * r / (1.0 + r), 2) : 0.0;
  }
  auto s = Sumy(SqlWartoscEwidencyjna("P", "T", true, true, true) + ",\r\n" +
                    SqlWartoscSprzedazy("P", true, true, true) + ",\r\n" + SqlWartoscDetaliczna("P", true, true, true),
                {"WartEwNetto", "WartEwVat", "WartEwBrutto", "WartSpNetto", "WartSpVat", "WartSpBrutto",
                 "WartDetNetto", "WartDetVat", "WartDetBrutto"});
  EXPECT_NEAR(s[0], ewN, 1e-9);
  EXPECT_NEAR(s[1], R(ewV, 2), 1e-9);
  EXPECT_NEAR(s[2], R(ewB, 2), 1e-9);
  EXPECT_NEAR(s[3], R(spN, 2), 1e-9);
  EXPECT_NEAR(s[4], spV, 1e-9);
  EXPECT_NEAR(s[5], R(spB, 2), 1e-9);
  EXPECT_NEAR(s[6], R(detN1, 2) - detN2, 1e-9);
  EXPECT_NEAR(s[7], detV, 1e-9);
  EXPECT_NEAR(s[8], detB, 1e-9);
  auto n = Sumy(SqlWartoscSprzedazyNetto("P"), {"WartSpNetto"});
  // The net column is not the raw Wartosc sum. It is the rounded gross total minus the backed-out
  // VAT, and untaxed rows enter with their value rounded.
  EXPECT_NEAR(n[0], R(spBr, 2) - spV, 1e-9);
}

TEST_P(SqlSilniki, MarginAmountsAndPercents) {
  double sprzB = 0, sprzBRaw = 0, vatSp = 0, kosztN = 0, kosztB = 0, kwotaB = 0, sprzN = 0, kosztRaw = 0, w = 0;
  for (const Poz& x : kPozycje) {
    const double q = Q(x), r = Rate(x.stawka);
    // Cost is the quantity times CenaMag rounded to cents. Gross sale and gross cost add the row's
    // rate only when it is positive.
    const double sb = x.stawka > 0 ? R(x.wartosc * (1.0 + r), 2) : R(x.wartosc, 2);
    const double kn = R(q * R(x.cenaMag, 2), 2);
    const double kb = x.stawka > 0 ? R(kn * (1.0 + r), 2) : kn;
    sprzB += sb;
    sprzBRaw += x.stawka > 0 ? R(x.wartosc * (1.0 + r), 2) : x.wartosc;
    vatSp += x.stawka > 0 ? R(r * R(sb, 2) / (r + 1.0), 2) : 0.0;
    kosztN += kn;
    kosztB += kb;
    kwotaB += sb - kb;
    sprzN += R(x.wartosc, 2);
    kosztRaw += q * x.cenaMag;
    w += x.wartosc;
  }
  auto s = Sumy(SqlMarzaKwota("P", false), {"MarzaKwota"});
  EXPECT_NEAR(s[0], R(kwotaB, 2), 1e-9);
  s = Sumy(SqlMarzaKwota("P", true), {"MarzaKwota"});
  // The net amount is the rounded gross sales minus their backed-out VAT and the net cost.
  EXPECT_NEAR(s[0], R(sprzB, 2) - vatSp - kosztN, 1e-9);
  // These guards make sure the full fixture never reaches the zero branch of the percent columns.
  ASSERT_GT(kosztRaw, 0);
  ASSERT_GT(w, 0);
  struct Case {
    bool netto, wStu;
    double oczekiwany;
  } cases[] = {
      {true, true, R(1 - R(kosztN, 2) / R(sprzN, 2), 4) * 100},
      {true, false, R(R(sprzN, 2) / R(kosztN, 2) - 1, 4) * 100},
      {false, true, R(1 - R(kosztB, 2) / R(sprzBRaw, 2), 4) * 100},
      {false, false, R(R(sprzBRaw, 2) / R(kosztB, 2) - 1, 4) * 100},
  };
  for (const auto& c : cases) {
    auto p = Sumy(SqlMarzaProcent("P", c.netto, c.wStu), {"MarzaProc"});
    EXPECT_NEAR(p[0], c.oczekiwany, 1e-9) << c.netto << c.wStu;
    // The expression form, given the same columns, must produce the same number under a column
    // name chosen by the two flags.
    auto e = Sumy(SqlMarzaProcentZWyrazen("P.Stawka", "P.Wartosc", "P.IloscPlus-P.IloscMinus", "CenaMag", c.netto,
                                          c.wStu),
                  {c.netto ? (c.wStu ? "MarzaProcWStu" : "MarzaProcOdStu")
                           : (c.wStu ? "MarzaProcWStuBrutto" : "MarzaProcOdStuBrutto")});
    EXPECT_NEAR(e[0], c.oczekiwany, 1e-9);
  }
  // A zero cost total gives 0.0 in every variant (the guard tests the net sums).
  for (bool netto : {true, false})
    for (bool wStu : {true, false})
      EXPECT_EQ(Sumy(SqlMarzaProcent("P", netto, wStu), {"MarzaProc"}, "P.TowId = 3")[0], 0.0);
}

TEST_P(SqlSilniki, LookupColumnsAndConditions) {
  TKMQuery q(nullptr);
  Db()->PowiazQuery(&q);
  // SqlStawkaVat takes the engine kind, so the rate text can be built for either engine.
  q.GetSQL()->Add("select P.TowId, " + SqlStanMag("P", false) + ", " + SqlNazwaTowaru("P", false) + ", " +
                  SqlKodTowaru("P", false) + ", " + SqlAsortymentTowaru("P", false) + ", " +
                  SqlStawkaVat("P", Db()->GetRodzajBazy(), false));
  q.GetSQL()->Add("from PozDok P");
  q.GetSQL()->Add("order by P.Kolejnosc");
  q.Open();
  std::vector<std::string> wiersze;
  for (; !q.Eof(); q.Next()) {
    wiersze.push_back(std::to_string(q.FieldByName("TowId")->GetAsInteger()) + "|" +
                      q.FieldByName("Nazwa")->GetAsString().str() + "|" + q.FieldByName("Kod")->GetAsString().str() +
                      "|" + q.FieldByName("Asort")->GetAsString().str() + "|" +
                      q.FieldByName("Stawka")->GetAsString().str() + "|" +
                      std::to_string(q.FieldByName("StanMag")->GetAsFloat()));
  }
  q.Close();
  ASSERT_EQ(wiersze.size(), 6u);
  EXPECT_EQ(wiersze[0], "1|Mleko|K1|Nabiał|23 %|3.750000");
  EXPECT_EQ(wiersze[1], "2|Usługa|K2|Nabiał|8 %|3.750000");
  EXPECT_EQ(wiersze[2], "3|Zero|K3|Różne|0 %|3.750000");
  // A rate of -1 is shown as "ZW %".
  EXPECT_EQ(wiersze[3], "4|Zwolniony|K4|Różne|ZW %|3.750000");
  EXPECT_EQ(wiersze[5], "5|Osiem i pół|K5||8 %|3.750000");

  TMacSetOfIntegers asort, kasy;
  asort.Add(11);
  kasy.Add(3);
  // Each count runs as a single aggregate over the same join, with the condition built by the
  // filter function.
  auto ile = [&](const AnsiString& warunek) { return Sumy("count(*) AS Ile", {"Ile"}, warunek)[0]; };
  // Category 11 holds products 1 and 2, which appear in rows 1, 2 and 5, giving 3.
  EXPECT_EQ(ile(SqlFiltrTowarow("P", false, false, &asort, nullptr, nullptr, false)), 3);
  EXPECT_EQ(ile(SqlFiltrTowarow("P", true, true, &asort, nullptr, nullptr, false)), 2);
  // Passed as the category set, {3} matches no product.
  EXPECT_EQ(ile(SqlFiltrTowarow("P", true, false, &kasy, nullptr, nullptr, false)), 0);
  // The till filter with {3} keeps document 100, which holds rows 1, 3 and 5. Together with
  // category 11 only rows 1 and 5 remain, both product 1.
  EXPECT_EQ(ile(SqlFiltrTowarow("P", true, false, &asort, nullptr, nullptr, false) + " AND " +
                SqlFiltrKas("P", &kasy, false)),
            2);
}

KV_INSTANTIATE_BOTH_ENGINES(SqlSilniki);
