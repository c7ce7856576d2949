/*Wczytywanie danycj paragonow*/
SELECT
P.TowId, P.Stawka,
SUM(ROUND(P.IloscMinus-P.IloscPlus,3)) AS Ilosc,
SUM(CASE WHEN P.Stawka>0 THEN ROUND((P.Stawka/10000.0)*ROUND(ROUND((CASE WHEN P.IloscMinus-P.IloscPlus<0 THEN -ABS(P.Wartosc) ELSE ABS(P.Wartosc) END)*(1.0+(P.Stawka/10000.0)),2),2) / (P.Stawka/10000.0+1.0),2) ELSE 0.0 END) AS WartSpVat,
ROUND(SUM(CASE WHEN P.Stawka>0 THEN round((CASE WHEN P.IloscMinus-P.IloscPlus<0 THEN -ABS(P.Wartosc) ELSE ABS(P.Wartosc) END)*(1.0+(P.Stawka/10000.0)),2) ELSE (CASE WHEN P.IloscMinus-P.IloscPlus<0 THEN -ABS(P.Wartosc) ELSE ABS(P.Wartosc) END) END),2) AS WartSpBrutto,
SUM(CASE WHEN P.Stawka>0 THEN  ROUND((ROUND(ROUND((1.0+(P.Stawka/10000.0))*P.CenaDet,2)*(P.IloscMinus-P.IloscPlus),2)*(P.Stawka/10000.0)) / (1.0+(P.Stawka/10000.0)),2) ELSE 0.0 END) AS WartDetVat,
SUM(CASE WHEN P.Stawka>0 THEN  ROUND((ROUND(ROUND((1.0+(P.Stawka/10000.0))*P.CenaDet,2)*(P.IloscMinus-P.IloscPlus),2)),2) ELSE ROUND((ROUND(ROUND(P.CenaDet,2)*(P.IloscMinus-P.IloscPlus),2)),2) END) AS WartDetBrutto,
SUM(ROUND((P.IloscMinus-P.IloscPlus)*ROUND(CenaMag,2),2)) AS WartZakNetto,
ROUND(SUM(ROUND(CASE WHEN  P.Stawka>0 THEN ROUND((P.IloscMinus-P.IloscPlus)*ROUND(CenaMag,2),2)* (P.Stawka/10000.0) ELSE 0.0 END ,2)),2) AS WartZakVat
FROM
PozDok P INNER JOIN Dok D ON(P.DokId=D.DokId AND D.TypDok in(21) AND D.Aktywny<>0)
WHERE D.Data >= '2024-03-01'
AND D.Data < '2024-04-01'
GROUP BY P.TowId, P.Stawka

