/*Ladowanie danych do raportu sprzedazy towarow*/
SELECT PD.*
, D.KolejnyWDniu, D.PoziomCen, D.TypDok, D.MagId, D.Opcja1, D.Opcja2, D.Opcja5, D.Opcja8,
D.Data,
D.Opcja3, D.Opcja4, D.Opcja9, D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, D.UzId 
,(select top 1 RD.DokId from Dok RD, Rozlicza R where RD.DokId = R.DokId and R.RozliczanyDokId = D.DokId and RD.TypDok not in ( 44, 51, 54, 121)) as CzyRozliczony 
, (case
  when D.TypDok in (35, 38) then 
 (select top 1 D1.DataDod from Zaleznosc ZA, Dok D1 where ZA.PoprzedniDokId = D1.DokId and ZA.DokId = D.DokId) 
 else D.DataDod end) as DataDod

,(select top 1 PoprzedniDokId from Zaleznosc where Zaleznosc.DokId = D.DokId) as PoprzedniDokId 
, (case
 when D.TypDok <> 35 then NULL 
 else (select DD.opcja3 From dok DD where DD.Dokid = (select top 1 PoprzedniDokId from Zaleznosc where Zaleznosc.DokId = D.DokId))
 end) as CzyLuznaFKor, 
 (case
 when D.TypDok = 35 then 
 (select DD.DataDod From dok DD where DD.Dokid = (select top 1 PoprzedniDokId from Zaleznosc where Zaleznosc.DokId = D.DokId))
 else NULL 
 end) as DataDodFKor 
, (select top 1 DK.KontrId from DokKontr DK where DK.DokId = D.DokId) as KontrId 
, (select top 1 K.Nazwa from Kontrahent K, DokKontr DK where DK.DokId = D.DokId and DK.KontrId = K.KontrId) as KontrNazwa 
FROM PozDok PD, Dok D
WHERE PD.DokId=D.DokId
AND D.Aktywny <> 0
and PD.TowId > 9
order by KontrId 
