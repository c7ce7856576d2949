/*Ladowanie danych do raportu sprzedazy towarow*/
SELECT PD.*
, D.KolejnyWDniu, D.PoziomCen, D.DataDod AS Data, D.TypDok, D.MagId, D.Opcja1, D.Opcja5, D.Opcja8,
D.Opcja2, D.Opcja3, D.Opcja4, D.Opcja9, D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, D.UzId, 
(select top 1 RD.DokId from Dok RD, Rozlicza R where RD.DokId = R.DokId and R.RozliczanyDokId = D.DokId and RD.TypDok not in ( 44, 51, 54, 121)) as CzyRozliczony
, (select top 1 HW.Opcje FROM  HarmWpis HW, HarmCeny HC WHERE HC.HarmId=HW.HarmId AND HC.TowId=PD.TowId
AND HW.WaznyOd<=date(D.Data, '+1 day') AND HW.WaznyDo>=D.Data) AS HarmOpcje
, (select top 1 (Opcja4) from Zaleznosc ZA, Dok D1 where ZA.PoprzedniDokId = D1.DokId and ZA.DokId = D.DokId) as PoprzedniOpcja4 
,(select DKOF.DokId from Dok DKOF, Zaleznosc Z where Z.DokId = D.DokId and Z.PoprzedniDokId = DKOF.DokId
 AND DKOF.DataDod >= '2024-03-01'
 AND DKOF.DataDod < '2024-04-01'
 and DKOF.TypDok = 37) as KOFVKL
FROM PozDok PD inner join Dok D on (PD.DokId = D.DokId)
WHERE D.Aktywny <> 0
 AND ( ( 
  D.DataDod >= '2024-03-01'
  AND D.DataDod < '2024-04-01' ) 
  )
 AND D.TypDok IN (34,37)
union 
SELECT PD.*
, D.KolejnyWDniu, D.PoziomCen, (select top 1 (DataDod) from Zaleznosc ZA, Dok D1 where ZA.PoprzedniDokId = D1.DokId and ZA.DokId = D.DokId) as Data, D.TypDok, D.MagId, D.Opcja1, D.Opcja5, D.Opcja8,
D.Opcja2, D.Opcja3, D.Opcja4, D.Opcja9, D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, D.UzId, 
(select top 1 RD.DokId from Dok RD, Rozlicza R where R.DokId = RD.DokId and R.RozliczanyDokId = D.DokId and RD.TypDok not in ( 44, 51, 54)) as CzyRozliczony
, (select top 1 HW.Opcje FROM  HarmWpis HW, HarmCeny HC WHERE HC.HarmId=HW.HarmId AND HC.TowId=PD.TowId
AND HW.WaznyOd<=date(D.Data, '+1 day') AND HW.WaznyDo>=D.Data) AS HarmOpcje
, (select top 1 (Opcja4) from Zaleznosc ZA, Dok D1 where ZA.PoprzedniDokId = D1.DokId and ZA.DokId = D.DokId) as PoprzedniOpcja4 
,(select DKOF.DokId from Dok DKOF, Zaleznosc Z where Z.DokId = D.DokId and Z.PoprzedniDokId = DKOF.DokId
 AND ( ( 
  DKOF.DataDod >= '2024-03-01'
  AND DKOF.DataDod < '2024-04-01' ) 
  )
 and DKOF.TypDok = 37) as KOFVKL
FROM PozDok PD join Dok D on (PD.DokId = D.DokId) join zaleznosc z on(z.dokid=d.dokid)
WHERE D.Aktywny <> 0
AND D.TypDok in(35, 38)
and z.poprzednidokid in 
(select dokid from dok d2 where d2.dokid=d2.dokid
 AND ( ( 
  D2.DataDod >= '2024-03-01'
  AND D2.DataDod < '2024-04-01' ) 
  )
AND d2.TYPDOK in (34, 37)
AND d2.Aktywny <> 0)
