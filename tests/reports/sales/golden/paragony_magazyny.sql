/*Wczytywanie danycj paragonow*/
SELECT
D.Data, D.Param3, D.MagId ,
(SELECT Top 1 Nazwa FROM Magazyn WHERE MagId = D.MagId) as MagazynNazwa ,
DK.KontrId,
P.TowId, P.Stawka,
D.MagId ,
SUM(ROUND(P.IloscMinus-P.IloscPlus,3)) AS Ilosc,
SUM(CASE WHEN P.Stawka>0 THEN ROUND((P.Stawka/10000.0)*ROUND(ROUND((CASE WHEN P.IloscMinus-P.IloscPlus<0 THEN -ABS(P.Wartosc) ELSE ABS(P.Wartosc) END)*(1.0+(P.Stawka/10000.0)),2),2) / (P.Stawka/10000.0+1.0),2) ELSE 0.0 END) AS WartSpVat,
ROUND(SUM(CASE WHEN P.Stawka>0 THEN round((CASE WHEN P.IloscMinus-P.IloscPlus<0 THEN -ABS(P.Wartosc) ELSE ABS(P.Wartosc) END)*(1.0+(P.Stawka/10000.0)),2) ELSE (CASE WHEN P.IloscMinus-P.IloscPlus<0 THEN -ABS(P.Wartosc) ELSE ABS(P.Wartosc) END) END),2) AS WartSpBrutto,
SUM(CASE WHEN P.Stawka>0 THEN  ROUND((ROUND(ROUND((1.0+(P.Stawka/10000.0))*P.CenaDet,2)*(P.IloscMinus-P.IloscPlus),2)*(P.Stawka/10000.0)) / (1.0+(P.Stawka/10000.0)),2) ELSE 0.0 END) AS WartDetVat,
SUM(CASE WHEN P.Stawka>0 THEN  ROUND((ROUND(ROUND((1.0+(P.Stawka/10000.0))*P.CenaDet,2)*(P.IloscMinus-P.IloscPlus),2)),2) ELSE ROUND((ROUND(ROUND(P.CenaDet,2)*(P.IloscMinus-P.IloscPlus),2)),2) END) AS WartDetBrutto,
SUM(ROUND((P.IloscMinus-P.IloscPlus)*ROUND(T.CenaEw,2),2)) AS WartEwNetto,
ROUND(SUM(ROUND(CASE WHEN  T.Stawka>0 THEN ROUND((P.IloscMinus-P.IloscPlus)*ROUND(T.CenaEw,2),2)*(T.Stawka/10000.0) ELSE 0.0 END ,2)),2) AS WartEwVat
FROM
PozDok P INNER JOIN Dok D ON(P.DokId=D.DokId AND D.TypDok in(21, 20) AND D.Aktywny<>0)
INNER JOIN Towar T ON(P.TowId=T.TowId)
LEFT JOIN DokKontr DK ON (P.DokId = DK.DokId)
WHERE D.Data >= '2024-02-01'
 and ((D.Data < '2024-02-29')       or (D.Data = '2024-02-29' and D.KolejnyWDniu < 3)) and DK.KontrId in (12)
GROUP BY D.Data, D.Param3, D.MagId, DK.KontrId, P.TowId, P.Stawka

