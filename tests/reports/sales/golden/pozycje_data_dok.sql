/*Ladowanie danych do raportu sprzedazy towarow*/
SELECT PD.*
, D.KolejnyWDniu, D.PoziomCen, D.TypDok, D.MagId, D.Opcja1, D.Opcja2, D.Opcja5, D.Opcja8,
D.Data,
D.Opcja3, D.Opcja4, D.Opcja9, D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, D.UzId 
,(select top 1 RD.DokId from Dok RD, Rozlicza R where RD.DokId = R.DokId and R.RozliczanyDokId = D.DokId and RD.TypDok not in ( 44, 51, 54, 121)) as CzyRozliczony 
, D.DataDod 

, (select top 1 DK.KontrId from DokKontr DK where DK.DokId = D.DokId) as KontrId 
, (select top 1 K.Nazwa from Kontrahent K, DokKontr DK where DK.DokId = D.DokId and DK.KontrId = K.KontrId) as KontrNazwa 
FROM PozDok PD inner join Dok D on (PD.DokId = D.DokId)
WHERE D.Aktywny <> 0
 AND ( ( 
D.Data >= '2024-03-01'
 and ((D.Data < '2024-03-31') 
      or (D.Data = '2024-03-31' and D.KolejnyWDniu < 4))
) 
 OR (
D.Data >= '2024-02-01'
 and D.Data < '2024-03-01'
)
  )
 AND D.TypDok IN (10,23) AND PD.TowId IN (5) AND D.MagId IN (1) AND D.UzId in (2, 3)  and (D.DokId IN (select DokId from DokKontr DK where DK.KontrId in (14) ))
order by KontrId 
, Data
