/*
 * Builds SQL text for margin columns by filling fixed templates through Wypelnij. The amount is
 * the sales value less the purchase cost; the percent compares the two sums. Each public function
 * either takes ready SQL for rate, value, quantity and price, or derives them from a row alias
 * through WyrazeniaAliasu, then hands them to Kwota or Procent. Gross forms add VAT to both sides
 * only where the rate is above 0.
 */
#include "reports/utils/SqlMarza.h"

#include "reports/utils/SqlWartosci.h"

using rapsql::Wypelnij;

namespace {

constexpr std::string_view kKwotaBrutto =
    "ROUND(SUM(CASE WHEN {r}>0 THEN ROUND({w}*(1.0+({r}/10000.0)),2) ELSE ROUND({w},2) END - ROUND(CASE WHEN  {r}>0 "
    "THEN ROUND((({q})*ROUND({c},2)),2)*(1.0+({r}/10000.0)) ELSE  ROUND((({q})*ROUND({c},2)),2)  END,2)),2) AS MarzaKwota";

// {s} is the blank the expression form puts after four opening parentheses.
constexpr std::string_view kKwotaNetto =
    "ROUND(SUM(CASE WHEN {r}>0 THEN ROUND({w}*(1.0+({s}{r}/10000.0)),2) ELSE ROUND({w},2) END),2)-SUM(CASE WHEN {r}>0 "
    "THEN ROUND(({s}{r}/10000.0)*ROUND(ROUND({w}*(1.0+({s}{r}/10000.0)),2),2) / ({s}{r}/10000.0+1.0),2) ELSE 0.0 END)"
    "- SUM(ROUND(({q})*ROUND({c},2),2)) AS MarzaKwota";

AnsiString Kwota(const AnsiString& r, const AnsiString& w, const AnsiString& q, const AnsiString& c, bool netto,
                 std::string_view odstep) {
  // Only the net template contains {s}, so odstep changes the net text alone.
  return Wypelnij(netto ? kKwotaNetto : kKwotaBrutto, {{"r", r}, {"w", w}, {"q", q}, {"c", c}, {"s", odstep}});
}

AnsiString Procent(const AnsiString& r, const AnsiString& w, const AnsiString& q, const AnsiString& c, bool netto,
                   bool wStu, std::string_view kolumna) {
  std::string_view koszt =
      netto ? "ROUND(SUM(ROUND(({q})*ROUND({c},2),2)),2)"
            : "ROUND(SUM(ROUND(CASE WHEN  {r}>0 THEN ROUND((({q})*ROUND({c},2)),2)*(1.0+({r}/10000.0)) ELSE  "
              "ROUND((({q})*ROUND({c},2)),2)  END,2)),2)";
  std::string_view sprzedaz =
      netto ? "ROUND(SUM(ROUND({w},2)),2)"
            : "ROUND(SUM(CASE WHEN {r}>0 THEN round({w}*(1.0+({r}/10000.0)),2) ELSE {w} END),2)";
  // The opening CASE yields 0.0 unless both raw sums are above 0, which keeps the divisor off
  // zero. wStu gives 1 - cost/sale, otherwise sale/cost - 1, both times 100: cost 80 and sale 100
  // give 20 and 25.
  std::string_view cialo = wStu ? "ROUND((1-(({K})/({S}))),4)*100 ELSE 0.0 END AS "
                                : "ROUND(((({S})/({K}))-1),4)*100 ELSE 0.0 END AS ";
  // The cost and sale sums are filled first and inserted whole as K and S, because Wypelnij does
  // not rescan inserted values.
  AnsiString k = Wypelnij(koszt, {{"r", r}, {"q", q}, {"c", c}});
  AnsiString s = Wypelnij(sprzedaz, {{"r", r}, {"w", w}});
  return Wypelnij("CASE WHEN SUM(({q})*{c})>0 AND SUM({w})>0 THEN ", {{"q", q}, {"c", c}, {"w", w}}) +
         Wypelnij(cialo, {{"K", k}, {"S", s}}) + AnsiString(kolumna);
}

struct WyrazeniaAliasu {
  AnsiString r, w, q, c;
  // The quantity is IloscPlus less IloscMinus; CenaMag stays unqualified, so the caller's FROM
  // clause must resolve it.
  explicit WyrazeniaAliasu(const AnsiString& a)
      : r(a + ".Stawka"), w(a + ".Wartosc"), q(a + ".IloscPlus-" + a + ".IloscMinus"), c("CenaMag") {}
};

}  // namespace

AnsiString SqlMarzaKwotaZWyrazen(AnsiString stawka, AnsiString wartosc, AnsiString ilosc, AnsiString cena,
                                 bool netto) {
  // The expression form passes a blank for {s} and the alias form passes none, so only their net
  // texts differ.
  return Kwota(stawka, wartosc, ilosc, cena, netto, " ");
}

AnsiString SqlMarzaKwota(AnsiString alias, bool netto) {
  WyrazeniaAliasu x(alias);
  return Kwota(x.r, x.w, x.q, x.c, netto, "");
}

AnsiString SqlMarzaProcentZWyrazen(AnsiString stawka, AnsiString wartosc, AnsiString ilosc, AnsiString cena,
                                   bool netto, bool wStu) {
  std::string_view kolumna = netto ? (wStu ? "MarzaProcWStu" : "MarzaProcOdStu")
                                   : (wStu ? "MarzaProcWStuBrutto" : "MarzaProcOdStuBrutto");
  return Procent(stawka, wartosc, ilosc, cena, netto, wStu, kolumna);
}

AnsiString SqlMarzaProcent(AnsiString alias, bool netto, bool wStu) {
  WyrazeniaAliasu x(alias);
  return Procent(x.r, x.w, x.q, x.c, netto, wStu, "MarzaProc");
}
