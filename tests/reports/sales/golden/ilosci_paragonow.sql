/*Wczytywanie danych paragonow*/
SELECT
D.Data, Count(D.DokId) as IloscDok
FROM Dok D, PozDok P
where D.DokId = P.DokId and D.TypDok in(21, 20) AND D.Aktywny <> 0
and D.Data >= '2024-03-01'
AND D.Data < '2024-04-01'
GROUP BY D.Data
