// Column texts as the report SQL builders must produce them ({a}, {t}, {p} ... are the
// placeholders the builders fill in).
#pragma once

namespace golden {
// Quantity per row is IloscPlus minus IloscMinus rounded to 3 places, then summed: 2.0004 - 0
// gives 2.000.
inline constexpr const char* kIlosc = R"SQL(SUM(ROUND({a}.IloscPlus-{a}.IloscMinus,3)) AS Ilosc)SQL";
// A row expression with no SUM or alias. CenaMag is unqualified and rounded to {p} before the
// product is rounded again to {p}.
inline constexpr const char* kZakN = R"SQL(ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,{p}),{p}))SQL";
// VAT is net times Stawka/10000.0 and applies only when Stawka > 0, so zero and negative rates
// give 0.0. For example, net 10.00 with Stawka 2300 gives 2.30. The comparison is on exact text,
// so the double space after WHEN must stay.
inline constexpr const char* kZakV = R"SQL(ROUND(CASE WHEN  {a}.Stawka>0 THEN ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,{p}),{p})* ({a}.Stawka/10000.0) ELSE 0.0 END ,{p}))SQL";
// The rate is applied to the rounded unit price first, then multiplied by quantity. For example,
// CenaMag 1.23456 at {p}=2 is 1.23; 1.23 × 0.23 = 0.2829 → 0.28, and × 3 = 0.84. Applying the rate
// to the value instead gives 3.69 × 0.23 = 0.8487 → 0.85.
inline constexpr const char* kZakVStawkaOdCeny = R"SQL(ROUND(CASE WHEN {a}.Stawka>0 THEN ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND(ROUND(CenaMag,{p})*((CAST({a}.Stawka AS DECIMAL)/10000.0)),{p}),{p}) ELSE 0.0 END ,{p}))SQL";
// Gross is the rounded net times (1 + rate) when Stawka > 0, otherwise the rounded net unchanged.
inline constexpr const char* kZakB = R"SQL(ROUND(CASE WHEN  {a}.Stawka>0 THEN ROUND((({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,{p})),{p})*(1.0+({a}.Stawka/10000.0)) ELSE  ROUND((({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,{p})),{p})  END,{p}))SQL";
// Gross from the unit price with the rate added. Its ELSE branch leaves the product unrounded
// until the outer ROUND.
inline constexpr const char* kZakBStawkaOdCeny = R"SQL(ROUND(CASE WHEN {a}.Stawka>0 THEN ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND(ROUND(CenaMag,{p})*((CAST({a}.Stawka AS DECIMAL)/10000.0) + 1.0),{p}),{p}) ELSE ({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,{p}) END ,{p}))SQL";
// Uses CenaEw from alias {t} at a fixed 2 places, while the quantity still comes from {a}.
inline constexpr const char* kEwN = R"SQL(SUM(ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND({t}.CenaEw,2),2)) AS WartEwNetto)SQL";
// The VAT and gross of these values take Stawka from {t}, not from {a}.
inline constexpr const char* kEwV = R"SQL(ROUND(SUM(ROUND(CASE WHEN  {t}.Stawka>0 THEN ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND({t}.CenaEw,2),2)*({t}.Stawka/10000.0) ELSE 0.0 END ,2)),2) AS WartEwVat)SQL";
inline constexpr const char* kEwB = R"SQL(ROUND(SUM(ROUND(CASE WHEN  {t}.Stawka>0 THEN ROUND((({a}.IloscPlus-{a}.IloscMinus)*ROUND({t}.CenaEw,2)),2)*(1.0+({t}.Stawka/10000.0)) ELSE  ROUND((({a}.IloscPlus-{a}.IloscMinus)*ROUND({t}.CenaEw,2)),2)  END,2)),2) AS WartEwBrutto)SQL";
// Sums Wartosc first and rounds once at the end.
inline constexpr const char* kSpN = R"SQL(ROUND(SUM({a}.Wartosc),2) AS WartSpNetto)SQL";
// VAT is taken back out of the rounded gross as rate × gross / (1 + rate). For example, Wartosc
// 10.00 at 2300 gives gross 12.30, and 0.23 × 12.30 / 1.23 = 2.30.
inline constexpr const char* kSpV = R"SQL(SUM(CASE WHEN {a}.Stawka>0 THEN ROUND(({a}.Stawka/10000.0)*ROUND(ROUND({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2),2) / ({a}.Stawka/10000.0+1.0),2) ELSE 0.0 END) AS WartSpVat)SQL";
// Written with a lowercase round; the texts are compared exactly, so case matters.
inline constexpr const char* kSpB = R"SQL(ROUND(SUM(CASE WHEN {a}.Stawka>0 THEN round({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2) ELSE {a}.Wartosc END),2) AS WartSpBrutto)SQL";
// Retail net is gross minus the VAT taken out of that gross, so net plus VAT always equals gross.
// CenaDet is used unrounded in the quantity product.
inline constexpr const char* kDetN = R"SQL(ROUND(SUM(CASE WHEN {a}.Stawka>0 THEN ROUND(ROUND(({a}.IloscPlus-{a}.IloscMinus)*{a}.CenaDet,2)*(1.0+({a}.Stawka/10000.0)),2) ELSE ROUND(ROUND(({a}.IloscPlus-{a}.IloscMinus)*{a}.CenaDet,2),2) END),2)-SUM(CASE WHEN {a}.Stawka>0 THEN ROUND(({a}.Stawka/10000.0)*ROUND(ROUND(ROUND(({a}.IloscPlus-{a}.IloscMinus)*{a}.CenaDet,2)*(1.0+({a}.Stawka/10000.0)),2),2) / ({a}.Stawka/10000.0+1.0),2) ELSE 0.0 END) AS WartDetNetto)SQL";
// The unit retail price is grossed and rounded before being multiplied by quantity. For example,
// CenaDet 1.00, rate 0.23, quantity 3 gives unit gross 1.23, value 3.69, and VAT 3.69 × 0.23 /
// 1.23 = 0.69.
inline constexpr const char* kDetV = R"SQL(SUM(CASE WHEN {a}.Stawka>0 THEN  ROUND((ROUND(ROUND((1.0+({a}.Stawka/10000.0))*{a}.CenaDet,2)*({a}.IloscPlus-{a}.IloscMinus),2)*({a}.Stawka/10000.0)) / (1.0+({a}.Stawka/10000.0)),2) ELSE 0.0 END) AS WartDetVat)SQL";
// Same unit gross as above. The ELSE branch rounds CenaDet itself before multiplying.
inline constexpr const char* kDetB = R"SQL(SUM(CASE WHEN {a}.Stawka>0 THEN  ROUND((ROUND(ROUND((1.0+({a}.Stawka/10000.0))*{a}.CenaDet,2)*({a}.IloscPlus-{a}.IloscMinus),2)),2) ELSE ROUND((ROUND(ROUND({a}.CenaDet,2)*({a}.IloscPlus-{a}.IloscMinus),2)),2) END) AS WartDetBrutto)SQL";
// Unlike kSpN, sale net here is recomputed as gross minus extracted VAT, so it can differ from the
// plain sum of Wartosc by rounding.
inline constexpr const char* kSpNetto = R"SQL(ROUND(SUM(CASE WHEN {a}.Stawka>0 THEN ROUND({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2) ELSE ROUND({a}.Wartosc,2) END),2)-SUM(CASE WHEN {a}.Stawka>0 THEN ROUND(({a}.Stawka/10000.0)*ROUND(ROUND({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2),2) / ({a}.Stawka/10000.0+1.0),2) ELSE 0.0 END) AS WartSpNetto)SQL";
// Generic form: {r} is the rate, {w} the sale value, {q} the quantity and {c} the cost price.
// Margin is gross sale minus gross cost per row, summed and rounded to 2 places.
inline constexpr const char* kMarzaKwotaBruttoWyr = R"SQL(ROUND(SUM(CASE WHEN {r}>0 THEN ROUND({w}*(1.0+({r}/10000.0)),2) ELSE ROUND({w},2) END - ROUND(CASE WHEN  {r}>0 THEN ROUND((({q})*ROUND({c},2)),2)*(1.0+({r}/10000.0)) ELSE  ROUND((({q})*ROUND({c},2)),2)  END,2)),2) AS MarzaKwota)SQL";
// Net margin is net sale (gross minus extracted VAT) minus the summed net cost. The space inside
// "( {r}" is part of the expected text.
inline constexpr const char* kMarzaKwotaNettoWyr = R"SQL(ROUND(SUM(CASE WHEN {r}>0 THEN ROUND({w}*(1.0+( {r}/10000.0)),2) ELSE ROUND({w},2) END),2)-SUM(CASE WHEN {r}>0 THEN ROUND(( {r}/10000.0)*ROUND(ROUND({w}*(1.0+( {r}/10000.0)),2),2) / ( {r}/10000.0+1.0),2) ELSE 0.0 END)- SUM(ROUND(({q})*ROUND({c},2),2)) AS MarzaKwota)SQL";
// The gross margin above with {a}.Stawka, {a}.Wartosc, the {a} quantity and CenaMag at 2 places
// filled in.
inline constexpr const char* kMarzaKwotaBrutto = R"SQL(ROUND(SUM(CASE WHEN {a}.Stawka>0 THEN ROUND({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2) ELSE ROUND({a}.Wartosc,2) END - ROUND(CASE WHEN  {a}.Stawka>0 THEN ROUND((({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,2)),2)*(1.0+({a}.Stawka/10000.0)) ELSE  ROUND((({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,2)),2)  END,2)),2) AS MarzaKwota)SQL";
// The net margin with the same substitution.
inline constexpr const char* kMarzaKwotaNetto = R"SQL(ROUND(SUM(CASE WHEN {a}.Stawka>0 THEN ROUND({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2) ELSE ROUND({a}.Wartosc,2) END),2)-SUM(CASE WHEN {a}.Stawka>0 THEN ROUND(({a}.Stawka/10000.0)*ROUND(ROUND({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2),2) / ({a}.Stawka/10000.0+1.0),2) ELSE 0.0 END)- SUM(ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,2),2)) AS MarzaKwota)SQL";
// Only the opening of a CASE that keeps the percentage at 0.0 unless both cost and sales sums are
// positive. It is completed by kCialoWStu or kCialoOdStu, as kPrzykladProc shows.
inline constexpr const char* kStraz = R"SQL(CASE WHEN SUM(({q})*{c})>0 AND SUM({w})>0 THEN )SQL";
// Net cost sum, used as {K} in the percentage bodies.
inline constexpr const char* kKosztN = R"SQL(ROUND(SUM(ROUND(({q})*ROUND({c},2),2)),2))SQL";
inline constexpr const char* kKosztB = R"SQL(ROUND(SUM(ROUND(CASE WHEN  {r}>0 THEN ROUND((({q})*ROUND({c},2)),2)*(1.0+({r}/10000.0)) ELSE  ROUND((({q})*ROUND({c},2)),2)  END,2)),2))SQL";
// Net sale sum, used as {S}.
inline constexpr const char* kSprzN = R"SQL(ROUND(SUM(ROUND({w},2)),2))SQL";
inline constexpr const char* kSprzB = R"SQL(ROUND(SUM(CASE WHEN {r}>0 THEN round({w}*(1.0+({r}/10000.0)),2) ELSE {w} END),2))SQL";
// Margin as a share of sales: (1 − K/S), rounded to 4 places, times 100. For example, K 80 and S
// 100 give 0.2000 → 20.
inline constexpr const char* kCialoWStu = R"SQL(ROUND((1-(({K})/({S}))),4)*100 ELSE 0.0 END AS )SQL";
// Markup on cost: (S/K − 1), rounded to 4 places, times 100. For example, K 80 and S 100 give
// 0.2500 → 25.
inline constexpr const char* kCialoOdStu = R"SQL(ROUND(((({S})/({K}))-1),4)*100 ELSE 0.0 END AS )SQL";
// The guard and the share-of-sales body assembled, with K = kKosztN, S = kSprzN and the alias
// MarzaProcWStu.
inline constexpr const char* kPrzykladProc = R"SQL(CASE WHEN SUM(({q})*{c})>0 AND SUM({w})>0 THEN ROUND((1-((ROUND(SUM(ROUND(({q})*ROUND({c},2),2)),2))/(ROUND(SUM(ROUND({w},2)),2)))),4)*100 ELSE 0.0 END AS MarzaProcWStu)SQL";
// Complete columns for the positions alias "P".
inline constexpr const char* kPNettoZapisane = R"SQL(SUM(COALESCE(P.Netto, ROUND((P.IloscPlus-P.IloscMinus)*ROUND(CenaMag,4),4))) AS WartZakNetto)SQL";
// Per-unit-price VAT at 4 places for alias P, with no COALESCE of a stored value as the net column
// above has.
inline constexpr const char* kPVatStawkaOdCeny = R"SQL(ROUND(SUM(ROUND(CASE WHEN P.Stawka>0 THEN ROUND((P.IloscPlus-P.IloscMinus)*ROUND(ROUND(CenaMag,4)*((CAST(P.Stawka AS DECIMAL)/10000.0)),4),4) ELSE 0.0 END ,4)),4) AS WartZakVat)SQL";
// The net column for P at 2 places, with no stored value preferred.
inline constexpr const char* kPNetto = R"SQL(SUM(ROUND((P.IloscPlus-P.IloscMinus)*ROUND(CenaMag,2),2)) AS WartZakNetto)SQL";
inline constexpr const char* kPVat = R"SQL(ROUND(SUM(ROUND(CASE WHEN  P.Stawka>0 THEN ROUND((P.IloscPlus-P.IloscMinus)*ROUND(CenaMag,2),2)* (P.Stawka/10000.0) ELSE 0.0 END ,2)),2) AS WartZakVat)SQL";
inline constexpr const char* kPIlosc = R"SQL(SUM(ROUND(P.IloscPlus-P.IloscMinus,3)) AS Ilosc)SQL";
// Lookup columns ({a} the alias) and the filter conditions for alias "P".
inline constexpr const char* kStanMag = R"SQL((SELECT SUM(StanMag) FROM Istw WHERE TowId={a}.TowId) AS StanMag)SQL";
// Shop forms identify goods by the SklepId and SklepTowId pair rather than TowId; the name, code,
// group and rate lookups join SklepTowar to Towar for this.
inline constexpr const char* kStanMagSklep = R"SQL((SELECT SUM(StanMag) FROM SklepIstw WHERE SklepTowId={a}.SklepTowId AND SklepId = {a}.SklepId) AS StanMag)SQL";
// TOP 1 returns a single row for each lookup.
inline constexpr const char* kNazwa = R"SQL((SELECT TOP 1 Nazwa FROM Towar WHERE TowId={a}.TowId) AS Nazwa)SQL";
inline constexpr const char* kNazwaSklep = R"SQL((Select TOP 1 T.Nazwa FROM Towar T INNER JOIN SklepTowar ST ON (T.TowId = ST.TowId) where ST.SklepId = {a}.SklepId AND ST.SklepTowId = {a}.SklepTowId) AS Nazwa)SQL";
inline constexpr const char* kKod = R"SQL((SELECT TOP 1 Kod FROM Towar WHERE TowId={a}.TowId) AS Kod)SQL";
inline constexpr const char* kKodSklep = R"SQL((Select TOP 1 T.Kod FROM Towar T INNER JOIN SklepTowar ST ON (T.TowId = ST.TowId) where ST.SklepId = {a}.SklepId AND ST.SklepTowId = {a}.SklepTowId) AS Kod)SQL";
// The group name is reached through the goods item's AsId.
inline constexpr const char* kAsort = R"SQL((SELECT TOP 1 Nazwa FROM Asort WHERE AsId = (SELECT TOP 1 AsId FROM Towar WHERE TowId={a}.TowId)) AS Asort)SQL";
inline constexpr const char* kAsortSklep = R"SQL((SELECT TOP 1 Nazwa FROM Asort WHERE AsId = (Select TOP 1 T.AsId FROM Towar T INNER JOIN SklepTowar ST ON (T.TowId = ST.TowId) where ST.SklepId = {a}.SklepId AND ST.SklepTowId = {a}.SklepTowId)) AS Asort)SQL";
inline constexpr const char* kNazwaAsort = R"SQL((SELECT TOP 1 Nazwa FROM Asort WHERE {a}.AsId = AsId) AS Nazwa)SQL";
inline constexpr const char* kAsortyment = R"SQL((SELECT TOP 1 Nazwa FROM Asort WHERE {a}.AsId=AsId) AS Asortyment)SQL";
// The three rate texts differ only in how the string is joined (||, CONCAT or +). Stawka/100 gives
// the percent, so 2300 prints as 23; negative rates print 'ZW %' and zero '0 %'.
inline constexpr const char* kVat3 = R"SQL((SELECT TOP 1 CASE WHEN Stawka>0 THEN CAST(Stawka/100 AS CHAR(5)) || ' %' WHEN Stawka<0 THEN 'ZW %' ELSE '0 %' END FROM Towar WHERE TowId={a}.TowId) AS Stawka)SQL";
inline constexpr const char* kVat3Sklep = R"SQL((SELECT TOP 1 CASE WHEN T.Stawka>0 THEN CAST(T.Stawka/100 AS CHAR(5)) || ' %' WHEN T.Stawka<0 THEN 'ZW %' ELSE '0 %' END FROM Towar T INNER JOIN SklepTowar ST ON (T.TowId = ST.TowId) where ST.SklepId = {a}.SklepId AND ST.SklepTowId = {a}.SklepTowId) AS Stawka)SQL";
inline constexpr const char* kVat5 = R"SQL((SELECT TOP 1 CASE WHEN Stawka>0 THEN CONCAT(CAST(Stawka/100 AS CHAR(5)), ' %') WHEN Stawka<0 THEN 'ZW %' ELSE '0 %' END FROM Towar WHERE TowId={a}.TowId) AS Stawka)SQL";
inline constexpr const char* kVat5Sklep = R"SQL((SELECT TOP 1 CASE WHEN T.Stawka>0 THEN CONCAT(CAST(T.Stawka/100 AS CHAR(5)), ' %') WHEN T.Stawka<0 THEN 'ZW %' ELSE '0 %' END FROM Towar T INNER JOIN SklepTowar ST ON (T.TowId = ST.TowId) where ST.SklepId = {a}.SklepId AND ST.SklepTowId = {a}.SklepTowId) AS Stawka)SQL";
inline constexpr const char* kVatInny = R"SQL((SELECT TOP 1 CASE WHEN Stawka>0 THEN CAST(Stawka/100 AS CHAR(5))+' %' WHEN Stawka<0 THEN 'ZW %' ELSE '0 %' END FROM Towar WHERE TowId={a}.TowId) AS Stawka)SQL";
inline constexpr const char* kVatInnySklep = R"SQL((SELECT TOP 1 CASE WHEN T.Stawka>0 THEN CAST(T.Stawka/100 AS CHAR(5))+' %' WHEN T.Stawka<0 THEN 'ZW %' ELSE '0 %' END FROM Towar T INNER JOIN SklepTowar ST ON (T.TowId = ST.TowId) where ST.SklepId = {a}.SklepId AND ST.SklepTowId = {a}.SklepTowId) AS Stawka)SQL";
// The id list keeps the given order. The central form checks DokKasa with EXISTS, while the shop
// form compares P.SklepKasaId directly; its double space is part of the expected text.
inline constexpr const char* kKasyCentr = R"SQL(EXISTS(SELECT * FROM DokKasa WHERE DokId=P.DokId AND KasaId IN(3, -1, 12)))SQL";
inline constexpr const char* kKasySklep = R"SQL(P.SklepKasaId  IN(3, -1, 12))SQL";
// With no conditions the filter still checks that the goods item exists in Towar; the trailing
// space before ")" is expected.
inline constexpr const char* kFiltrPusty = R"SQL(EXISTS(SELECT * FROM Towar WHERE TowId=P.TowId ))SQL";
inline constexpr const char* kFiltrPustySklep = R"SQL(EXISTS(SELECT * FROM Towar WHERE TowId= (Select TOP 1 TowId FROM SklepTowar WHERE SklepId = P.SklepId AND SklepTowId = P.SklepTowId ) ))SQL";
// Each condition is appended with AND inside the same EXISTS.
inline constexpr const char* kFiltrAktywne = R"SQL(EXISTS(SELECT * FROM Towar WHERE TowId=P.TowId AND Aktywny <> 0 ))SQL";
inline constexpr const char* kFiltrBezTypu2 = R"SQL(EXISTS(SELECT * FROM Towar WHERE TowId=P.TowId AND TypTowaru <> 2))SQL";
inline constexpr const char* kFiltrOba11 = R"SQL(EXISTS(SELECT * FROM Towar WHERE TowId=P.TowId AND Aktywny <> 0 AND TypTowaru <> 2 AND AsId IN (11)))SQL";
// Absent conditions leave their space behind, hence the two spaces before AND.
inline constexpr const char* kFiltrTylko11 = R"SQL(EXISTS(SELECT * FROM Towar WHERE TowId=P.TowId  AND AsId IN (11)))SQL";
// Every condition is present: active, type other than 2, AsId, KatId and TowId lists, each
// resolved through SklepTowar.
inline constexpr const char* kFiltrSklepPelny = R"SQL(EXISTS(SELECT * FROM Towar WHERE TowId= (Select TOP 1 TowId FROM SklepTowar WHERE SklepId = P.SklepId AND SklepTowId = P.SklepTowId ) AND Aktywny <> 0 AND TypTowaru <> 2 AND AsId IN (11)  AND KatId IN (33, 34)  AND TowId IN (22) ))SQL";
}  // namespace golden
