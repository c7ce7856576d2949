// Column texts as the report SQL builders must produce them ({a}, {t}, {p} ... are the
// placeholders the builders fill in).
#pragma once

namespace golden {
inline constexpr const char* kIlosc = R"SQL(SUM(ROUND({a}.IloscPlus-{a}.IloscMinus,3)) AS Ilosc)SQL";
inline constexpr const char* kZakN = R"SQL(ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,{p}),{p}))SQL";
inline constexpr const char* kZakV = R"SQL(ROUND(CASE WHEN  {a}.Stawka>0 THEN ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,{p}),{p})* ({a}.Stawka/10000.0) ELSE 0.0 END ,{p}))SQL";
inline constexpr const char* kZakVStawkaOdCeny = R"SQL(ROUND(CASE WHEN {a}.Stawka>0 THEN ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND(ROUND(CenaMag,{p})*((CAST({a}.Stawka AS DECIMAL)/10000.0)),{p}),{p}) ELSE 0.0 END ,{p}))SQL";
inline constexpr const char* kZakB = R"SQL(ROUND(CASE WHEN  {a}.Stawka>0 THEN ROUND((({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,{p})),{p})*(1.0+({a}.Stawka/10000.0)) ELSE  ROUND((({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,{p})),{p})  END,{p}))SQL";
inline constexpr const char* kZakBStawkaOdCeny = R"SQL(ROUND(CASE WHEN {a}.Stawka>0 THEN ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND(ROUND(CenaMag,{p})*((CAST({a}.Stawka AS DECIMAL)/10000.0) + 1.0),{p}),{p}) ELSE ({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,{p}) END ,{p}))SQL";
inline constexpr const char* kEwN = R"SQL(SUM(ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND({t}.CenaEw,2),2)) AS WartEwNetto)SQL";
inline constexpr const char* kEwV = R"SQL(ROUND(SUM(ROUND(CASE WHEN  {t}.Stawka>0 THEN ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND({t}.CenaEw,2),2)*({t}.Stawka/10000.0) ELSE 0.0 END ,2)),2) AS WartEwVat)SQL";
inline constexpr const char* kEwB = R"SQL(ROUND(SUM(ROUND(CASE WHEN  {t}.Stawka>0 THEN ROUND((({a}.IloscPlus-{a}.IloscMinus)*ROUND({t}.CenaEw,2)),2)*(1.0+({t}.Stawka/10000.0)) ELSE  ROUND((({a}.IloscPlus-{a}.IloscMinus)*ROUND({t}.CenaEw,2)),2)  END,2)),2) AS WartEwBrutto)SQL";
inline constexpr const char* kSpN = R"SQL(ROUND(SUM({a}.Wartosc),2) AS WartSpNetto)SQL";
inline constexpr const char* kSpV = R"SQL(SUM(CASE WHEN {a}.Stawka>0 THEN ROUND(({a}.Stawka/10000.0)*ROUND(ROUND({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2),2) / ({a}.Stawka/10000.0+1.0),2) ELSE 0.0 END) AS WartSpVat)SQL";
inline constexpr const char* kSpB = R"SQL(ROUND(SUM(CASE WHEN {a}.Stawka>0 THEN round({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2) ELSE {a}.Wartosc END),2) AS WartSpBrutto)SQL";
inline constexpr const char* kDetN = R"SQL(ROUND(SUM(CASE WHEN {a}.Stawka>0 THEN ROUND(ROUND(({a}.IloscPlus-{a}.IloscMinus)*{a}.CenaDet,2)*(1.0+({a}.Stawka/10000.0)),2) ELSE ROUND(ROUND(({a}.IloscPlus-{a}.IloscMinus)*{a}.CenaDet,2),2) END),2)-SUM(CASE WHEN {a}.Stawka>0 THEN ROUND(({a}.Stawka/10000.0)*ROUND(ROUND(ROUND(({a}.IloscPlus-{a}.IloscMinus)*{a}.CenaDet,2)*(1.0+({a}.Stawka/10000.0)),2),2) / ({a}.Stawka/10000.0+1.0),2) ELSE 0.0 END) AS WartDetNetto)SQL";
inline constexpr const char* kDetV = R"SQL(SUM(CASE WHEN {a}.Stawka>0 THEN  ROUND((ROUND(ROUND((1.0+({a}.Stawka/10000.0))*{a}.CenaDet,2)*({a}.IloscPlus-{a}.IloscMinus),2)*({a}.Stawka/10000.0)) / (1.0+({a}.Stawka/10000.0)),2) ELSE 0.0 END) AS WartDetVat)SQL";
inline constexpr const char* kDetB = R"SQL(SUM(CASE WHEN {a}.Stawka>0 THEN  ROUND((ROUND(ROUND((1.0+({a}.Stawka/10000.0))*{a}.CenaDet,2)*({a}.IloscPlus-{a}.IloscMinus),2)),2) ELSE ROUND((ROUND(ROUND({a}.CenaDet,2)*({a}.IloscPlus-{a}.IloscMinus),2)),2) END) AS WartDetBrutto)SQL";
inline constexpr const char* kSpNetto = R"SQL(ROUND(SUM(CASE WHEN {a}.Stawka>0 THEN ROUND({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2) ELSE ROUND({a}.Wartosc,2) END),2)-SUM(CASE WHEN {a}.Stawka>0 THEN ROUND(({a}.Stawka/10000.0)*ROUND(ROUND({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2),2) / ({a}.Stawka/10000.0+1.0),2) ELSE 0.0 END) AS WartSpNetto)SQL";
inline constexpr const char* kMarzaKwotaBruttoWyr = R"SQL(ROUND(SUM(CASE WHEN {r}>0 THEN ROUND({w}*(1.0+({r}/10000.0)),2) ELSE ROUND({w},2) END - ROUND(CASE WHEN  {r}>0 THEN ROUND((({q})*ROUND({c},2)),2)*(1.0+({r}/10000.0)) ELSE  ROUND((({q})*ROUND({c},2)),2)  END,2)),2) AS MarzaKwota)SQL";
inline constexpr const char* kMarzaKwotaNettoWyr = R"SQL(ROUND(SUM(CASE WHEN {r}>0 THEN ROUND({w}*(1.0+( {r}/10000.0)),2) ELSE ROUND({w},2) END),2)-SUM(CASE WHEN {r}>0 THEN ROUND(( {r}/10000.0)*ROUND(ROUND({w}*(1.0+( {r}/10000.0)),2),2) / ( {r}/10000.0+1.0),2) ELSE 0.0 END)- SUM(ROUND(({q})*ROUND({c},2),2)) AS MarzaKwota)SQL";
inline constexpr const char* kMarzaKwotaBrutto = R"SQL(ROUND(SUM(CASE WHEN {a}.Stawka>0 THEN ROUND({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2) ELSE ROUND({a}.Wartosc,2) END - ROUND(CASE WHEN  {a}.Stawka>0 THEN ROUND((({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,2)),2)*(1.0+({a}.Stawka/10000.0)) ELSE  ROUND((({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,2)),2)  END,2)),2) AS MarzaKwota)SQL";
inline constexpr const char* kMarzaKwotaNetto = R"SQL(ROUND(SUM(CASE WHEN {a}.Stawka>0 THEN ROUND({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2) ELSE ROUND({a}.Wartosc,2) END),2)-SUM(CASE WHEN {a}.Stawka>0 THEN ROUND(({a}.Stawka/10000.0)*ROUND(ROUND({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2),2) / ({a}.Stawka/10000.0+1.0),2) ELSE 0.0 END)- SUM(ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,2),2)) AS MarzaKwota)SQL";
inline constexpr const char* kStraz = R"SQL(CASE WHEN SUM(({q})*{c})>0 AND SUM({w})>0 THEN )SQL";
inline constexpr const char* kKosztN = R"SQL(ROUND(SUM(ROUND(({q})*ROUND({c},2),2)),2))SQL";
inline constexpr const char* kKosztB = R"SQL(ROUND(SUM(ROUND(CASE WHEN  {r}>0 THEN ROUND((({q})*ROUND({c},2)),2)*(1.0+({r}/10000.0)) ELSE  ROUND((({q})*ROUND({c},2)),2)  END,2)),2))SQL";
inline constexpr const char* kSprzN = R"SQL(ROUND(SUM(ROUND({w},2)),2))SQL";
inline constexpr const char* kSprzB = R"SQL(ROUND(SUM(CASE WHEN {r}>0 THEN round({w}*(1.0+({r}/10000.0)),2) ELSE {w} END),2))SQL";
inline constexpr const char* kCialoWStu = R"SQL(ROUND((1-(({K})/({S}))),4)*100 ELSE 0.0 END AS )SQL";
inline constexpr const char* kCialoOdStu = R"SQL(ROUND(((({S})/({K}))-1),4)*100 ELSE 0.0 END AS )SQL";
inline constexpr const char* kPrzykladProc = R"SQL(CASE WHEN SUM(({q})*{c})>0 AND SUM({w})>0 THEN ROUND((1-((ROUND(SUM(ROUND(({q})*ROUND({c},2),2)),2))/(ROUND(SUM(ROUND({w},2)),2)))),4)*100 ELSE 0.0 END AS MarzaProcWStu)SQL";
// Complete columns for the positions alias "P".
inline constexpr const char* kPNettoZapisane = R"SQL(SUM(COALESCE(P.Netto, ROUND((P.IloscPlus-P.IloscMinus)*ROUND(CenaMag,4),4))) AS WartZakNetto)SQL";
inline constexpr const char* kPVatStawkaOdCeny = R"SQL(ROUND(SUM(ROUND(CASE WHEN P.Stawka>0 THEN ROUND((P.IloscPlus-P.IloscMinus)*ROUND(ROUND(CenaMag,4)*((CAST(P.Stawka AS DECIMAL)/10000.0)),4),4) ELSE 0.0 END ,4)),4) AS WartZakVat)SQL";
inline constexpr const char* kPNetto = R"SQL(SUM(ROUND((P.IloscPlus-P.IloscMinus)*ROUND(CenaMag,2),2)) AS WartZakNetto)SQL";
inline constexpr const char* kPVat = R"SQL(ROUND(SUM(ROUND(CASE WHEN  P.Stawka>0 THEN ROUND((P.IloscPlus-P.IloscMinus)*ROUND(CenaMag,2),2)* (P.Stawka/10000.0) ELSE 0.0 END ,2)),2) AS WartZakVat)SQL";
inline constexpr const char* kPIlosc = R"SQL(SUM(ROUND(P.IloscPlus-P.IloscMinus,3)) AS Ilosc)SQL";
}  // namespace golden
