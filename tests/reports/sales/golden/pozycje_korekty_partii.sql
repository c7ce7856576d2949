/*Ladowanie danych do raportu sprzedazy towarow*/
SELECT PD.*
, D.KolejnyWDniu, D.PoziomCen, D.TypDok, D.MagId, D.Opcja1, D.Opcja2, D.Opcja5, D.Opcja8,
(case when D.TypDok = 73 then 
        coalesce((select top 1 DR.DataDod from Dok DR, Rozlicza R where DR.DokId = R.DokId and R.RozliczanyDokId = PoprzDok.DokId 
        and DR.TypDok in (34) ), PoprzDok.Data)  else D.Data end) as Data, 

D.Opcja3, D.Opcja4, D.Opcja9, D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, D.UzId 
,(select top 1 RD.DokId from Dok RD, Rozlicza R where RD.DokId = R.DokId and R.RozliczanyDokId = D.DokId and RD.TypDok not in ( 44, 51, 54, 121)) as CzyRozliczony 
, D.DataDod 

, (select top 1 HW.Opcje FROM  HarmWpis HW, HarmCeny HC WHERE HC.HarmId=HW.HarmId AND HC.TowId=PD.TowId
AND HW.WaznyOd<=date(D.Data, '+1 day') AND HW.WaznyDo>=D.Data) AS HarmOpcje
, PoprzDok.TypDok as PoprzTypDok, PoprzDok.Opcja1 as PoprzOpcja1
, (select top 1 DR.TypDok from Dok DR, Rozlicza R where DR.DokId = R.DokId and R.RozliczanyDokId = PoprzDok.DokId  and DR.TypDok in (33, 34)) as PoprzRozliczonyTypDok 
, (select top 1 DR.Opcja2 from Dok DR, Rozlicza R where DR.DokId = R.DokId and R.RozliczanyDokId = PoprzDok.DokId  and DR.TypDok in (33, 34)) as PoprzRozliczonyOpcja2 
FROM PozDok PD inner join Dok D on (PD.DokId = D.DokId)
left outer join Dok PoprzDok on (PoprzDok.DokId = (select top 1 Z.PoprzedniDokId from Zaleznosc Z where Z.DokId = D.DokId))
WHERE D.Aktywny <> 0
 and 
( (
    (  (D.TypDok = 73 and 
        coalesce((select top 1 DR.DataDod from Dok DR, Rozlicza R where DR.DokId = R.DokId and R.RozliczanyDokId = PoprzDok.DokId 
        and DR.TypDok in (34) ), PoprzDok.Data)   >='2024-03-01'       ) or (D.TypDok <> 73 and D.Data >='2024-03-01') 
    )
    and 
    (  (D.TypDok = 73 and 
        coalesce((select top 1 DR.DataDod from Dok DR, Rozlicza R where DR.DokId = R.DokId and R.RozliczanyDokId = PoprzDok.DokId 
        and DR.TypDok in (34) ), PoprzDok.Data)   <='2024-03-31'       ) or (D.TypDok <> 73 and ((D.Data < '2024-03-31')       or (D.Data = '2024-03-31' and D.KolejnyWDniu < 4))) 
    )
  ) )

 AND D.TypDok IN (73)
