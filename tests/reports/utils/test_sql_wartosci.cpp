// Golden texts of the value and margin columns.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "reports/utils/SqlMarza.h"
#include "reports/utils/SqlWartosci.h"
#include "tests/reports/utils/golden_sql.h"

namespace {

// Fills {x} placeholders of a golden template (independent of the builders' own helper).
std::string Fill(std::string s, const std::map<std::string, std::string>& vals) {
  // Keys are filled in map order. Each search restarts after the inserted value, so a value that
  // contains its own placeholder is not expanded again.
  for (const auto& [k, v] : vals) {
    const std::string key = "{" + k + "}";
    for (std::size_t pos = s.find(key); pos != std::string::npos; pos = s.find(key, pos + v.size()))
      s.replace(pos, key.size(), v);
  }
  return s;
}

// emplace never overrides, so an explicit "a" or "t" in extra wins over the defaults P and T.
std::string P(const char* tmpl, const std::map<std::string, std::string>& extra = {}) {
  auto vals = extra;
  vals.emplace("a", "P");
  vals.emplace("t", "T");
  return Fill(tmpl, vals);
}

// kSep is the separator the builders put between columns, so expected texts join their parts with
// it.
const std::string kSep = ",\r\n";

}  // namespace

TEST(SqlWartosci, IloscAndExplicitPurchaseColumns) {
  EXPECT_EQ(SqlIlosc("P").str(), golden::kPIlosc);
  // An empty alias is inserted as it stands, which leaves bare ".Column" references.
  EXPECT_EQ(SqlIlosc("").str(), "SUM(ROUND(.IloscPlus-.IloscMinus,3)) AS Ilosc");
  EXPECT_EQ(SqlWartoscZakupu("P", true, false, false, true, false).str(), golden::kPNettoZapisane);
  EXPECT_EQ(SqlWartoscZakupu("P", false, true, false, false, true).str(), golden::kPVatStawkaOdCeny);
  EXPECT_EQ(SqlWartoscZakupu("P", true, true, false, false, false).str(),
            std::string(golden::kPNetto) + kSep + golden::kPVat);
}

TEST(SqlWartosci, PurchaseVariantsFollowPrecisionAndWrapping) {
  struct Case {
    bool zapisane, odCeny;
  };
  for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << "zapisane=" << c.zapisane << " odCeny=" << c.odCeny);
    const std::string p = (c.zapisane || c.odCeny) ? "4" : "2";
    std::string n = P(golden::kZakN, {{"p", p}});
    std::string v = P(c.odCeny ? golden::kZakVStawkaOdCeny : golden::kZakV, {{"p", p}});
    std::string b = P(c.odCeny ? golden::kZakBStawkaOdCeny : golden::kZakB, {{"p", p}});
    // Stored values wrap each expression in COALESCE, and the gross expression falls back from
    // Netto + Podatek.
    if (c.zapisane) {
      n = "COALESCE(P.Netto, " + n + ")";
      v = "COALESCE(P.Podatek, " + v + ")";
      b = "COALESCE(P.Netto + P.Podatek, " + b + ")";
    }
    // Only the VAT and gross columns round their sums, and the net column sums without rounding.
    const std::string kn = "SUM(" + n + ") AS WartZakNetto";
    const std::string kv = "ROUND(SUM(" + v + ")," + p + ") AS WartZakVat";
    const std::string kb = "ROUND(SUM(" + b + ")," + p + ") AS WartZakBrutto";
    EXPECT_EQ(SqlWartoscZakupu("P", true, true, true, c.zapisane, c.odCeny).str(), kn + kSep + kv + kSep + kb);
    EXPECT_EQ(SqlWartoscZakupu("P", false, false, true, c.zapisane, c.odCeny).str(), kb);
    EXPECT_EQ(SqlWartoscZakupu("P", true, false, true, c.zapisane, c.odCeny).str(), kn + kSep + kb);
    // With all three columns off, the result is an empty text with no separator.
    EXPECT_EQ(SqlWartoscZakupu("P", false, false, false, c.zapisane, c.odCeny).str(), "");
  }
  // Rate on price alone: the net column differs from the plain one only by the digit.
  std::string plain = SqlWartoscZakupu("P", true, false, false, false, false).str();
  std::string odCeny = SqlWartoscZakupu("P", true, false, false, false, true).str();
  // Changing every '2' to '4' must give the rate-on-price text. So the plain net column differs
  // from it only in the precision digit and contains no other '2'.
  for (auto& ch : plain)
    if (ch == '2') ch = '4';
  EXPECT_EQ(odCeny, plain);
}

TEST(SqlWartosci, ThreeColumnBuildersJoinChosenColumns) {
  struct Builder {
    const char* name;
    std::function<AnsiString(bool, bool, bool)> fn;
    const char *n, *v, *b;
  };
  const Builder builders[] = {
      {"ewidencyjna", [](bool n, bool v, bool b) { return SqlWartoscEwidencyjna("P", "T", n, v, b); },
       golden::kEwN, golden::kEwV, golden::kEwB},
      {"sprzedazy", [](bool n, bool v, bool b) { return SqlWartoscSprzedazy("P", n, v, b); }, golden::kSpN,
       golden::kSpV, golden::kSpB},
      {"detaliczna", [](bool n, bool v, bool b) { return SqlWartoscDetaliczna("P", n, v, b); }, golden::kDetN,
       golden::kDetV, golden::kDetB},
  };
  for (const auto& bld : builders) {
    SCOPED_TRACE(bld.name);
    // Bit 0 selects net, bit 1 VAT and bit 2 gross. The expected text joins the chosen parts in
    // that order, so mask 5 gives net, separator, gross.
    for (int mask = 0; mask < 8; ++mask) {
      std::string expected;
      auto add = [&](bool on, const char* t) {
        if (!on) return;
        if (!expected.empty()) expected += kSep;
        expected += P(t);
      };
      add(mask & 1, bld.n);
      add(mask & 2, bld.v);
      add(mask & 4, bld.b);
      EXPECT_EQ(bld.fn(mask & 1, mask & 2, mask & 4).str(), expected) << "mask " << mask;
    }
  }
  EXPECT_EQ(SqlWartoscSprzedazyNetto("P").str(), P(golden::kSpNetto));
  // Another alias is carried into the lowercase round call of the gross sales column.
  EXPECT_NE(SqlWartoscSprzedazy("X", false, false, true).str().find("round(X.Wartosc"), std::string::npos);
}

TEST(SqlMarza, AmountColumnsBothForms) {
  // These fill the {r}, {w}, {q} and {c} placeholders of the expression templates.
  const std::map<std::string, std::string> wyr = {
      {"r", "P.Stawka"}, {"w", "P.Wartosc"}, {"q", "P.IloscPlus-P.IloscMinus"}, {"c", "CenaMag"}};
  EXPECT_EQ(SqlMarzaKwota("P", false).str(), P(golden::kMarzaKwotaBrutto));
  EXPECT_EQ(SqlMarzaKwota("P", true).str(), P(golden::kMarzaKwotaNetto));
  EXPECT_EQ(SqlMarzaKwotaZWyrazen("P.Stawka", "P.Wartosc", "P.IloscPlus-P.IloscMinus", "CenaMag", false).str(),
            Fill(golden::kMarzaKwotaBruttoWyr, wyr));
  EXPECT_EQ(SqlMarzaKwotaZWyrazen("P.Stawka", "P.Wartosc", "P.IloscPlus-P.IloscMinus", "CenaMag", true).str(),
            Fill(golden::kMarzaKwotaNettoWyr, wyr));
  // The gross forms agree; the net forms differ only by the four blanks.
  EXPECT_EQ(SqlMarzaKwota("P", false), SqlMarzaKwotaZWyrazen("P.Stawka", "P.Wartosc", "P.IloscPlus-P.IloscMinus",
                                                             "CenaMag", false));
  std::string netWyr =
      SqlMarzaKwotaZWyrazen("P.Stawka", "P.Wartosc", "P.IloscPlus-P.IloscMinus", "CenaMag", true).str();
  int blanks = 0;
  // Each find resumes at the same position, which now reads "(P.Stawka", so the same spot is not
  // matched twice.
  for (std::size_t pos = netWyr.find("( P.Stawka"); pos != std::string::npos; pos = netWyr.find("( P.Stawka", pos)) {
    netWyr.erase(pos + 1, 1);
    ++blanks;
  }
  EXPECT_EQ(blanks, 4);
  EXPECT_EQ(netWyr, SqlMarzaKwota("P", true).str());
}

TEST(SqlMarza, PercentColumnsAllFlagsBothForms) {
  const std::map<std::string, std::string> wyr = {
      {"r", "R"}, {"w", "W"}, {"q", "Q"}, {"c", "C"}};
  struct Case {
    bool netto, wStu;
    const char* kolumna;
  };
  for (Case c : {Case{true, true, "MarzaProcWStu"}, Case{true, false, "MarzaProcOdStu"},
                 Case{false, true, "MarzaProcWStuBrutto"}, Case{false, false, "MarzaProcOdStuBrutto"}}) {
    SCOPED_TRACE(c.kolumna);
    // The cost and sales parts are filled first and then placed into the body's {K} and {S}. The
    // full text is the guard, then the body, then the column name.
    std::string k = Fill(c.netto ? golden::kKosztN : golden::kKosztB, wyr);
    std::string s = Fill(c.netto ? golden::kSprzN : golden::kSprzB, wyr);
    std::string body = Fill(c.wStu ? golden::kCialoWStu : golden::kCialoOdStu, {{"K", k}, {"S", s}});
    std::string expected = Fill(golden::kStraz, wyr) + body + c.kolumna;
    EXPECT_EQ(SqlMarzaProcentZWyrazen("R", "W", "Q", "C", c.netto, c.wStu).str(), expected);
    // The alias form: the same text over the alias's columns, always named MarzaProc.
    std::string alias = SqlMarzaProcent("P", c.netto, c.wStu).str();
    std::string zWyr =
        SqlMarzaProcentZWyrazen("P.Stawka", "P.Wartosc", "P.IloscPlus-P.IloscMinus", "CenaMag", c.netto, c.wStu).str();
    // The alias form must equal the expression form with the column name at its end replaced by
    // MarzaProc.
    EXPECT_EQ(alias, zWyr.substr(0, zWyr.size() - std::string(c.kolumna).size()) + "MarzaProc");
  }
  EXPECT_EQ(SqlMarzaProcentZWyrazen("R", "W", "Q", "C", true, true).str(),
            Fill(golden::kPrzykladProc, wyr));
  // rfind at position 0 checks a prefix. Even the gross "from hundred" form opens its CASE by
  // testing the net sums, quantity × CenaMag and Wartosc, both above zero.
  EXPECT_EQ(SqlMarzaProcent("P", false, false).str().rfind("CASE WHEN SUM((P.IloscPlus-P.IloscMinus)*CenaMag)>0 AND "
                                                          "SUM(P.Wartosc)>0 THEN ", 0),
            0u);
}
