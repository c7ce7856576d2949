// The stock card's positions query (kind 12): every position of the card's goods item from the
// start point to the end of the period, with the counterparty, invoice and comment columns the
// card shows, in document order.
#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXElement.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/RapSklepBO.h"
#include "reports/turnover/kinds/RapObrMagPozycje.h"

namespace {

// Joins the numbers with `sep`, with no separator before the first. For example, {8, 7, 1} gives
// "8, 7, 1", and an empty list gives an empty string.
AnsiString Lista(std::initializer_list<int> typy, const char* sep = ", ") {
  AnsiString s;
  for (int t : typy) s += AnsiString(s.IsEmpty() ? "" : sep) + AnsiString(t);
  return s;
}

// Date literal for the SQL text, in the form TdtTools produces for ToDBField(9).
AnsiString Data(TDateTime d) { return TdtTools(d).ToDBField(9); }

// The payer columns of a document `dok` ("DF" or "D"): the text of meaning 157 or the payer
// (DokDodKth meaning 1), else the text of meaning 88 or the counterparty; by short names when
// `skrot`.
AnsiString Platnik(const char* dok, bool skrot) {
  // Builds a coalesce of the payer part and the counterparty part, closed by the final ") ". It is
  // written to sit right after a "when … then".
  const AnsiString d(dok);
  AnsiString s;
  // NULLIF turns an empty short name into NULL, so the coalesce falls through to the full name,
  // just as a missing text does.
  if (skrot)
    s += "  coalesce( ( coalesce ( NULLIF((select top 1 KF.Skrot From Kontrahent KF, DokDodKth DKF where DKF.DokId = " +
         d + ".DokId and DKF.KontrId = KF.KontrId and DKF.Znaczenie = 1 ),''), ";
  else
    s += "  coalesce( ( coalesce ( (select top 1 TD.Tekst from TekstDok TD where TD.DokId = " + d +
         ".DokId and TD.Znaczenie = 157 ), ";
  // "top 1" keeps each subquery to a single value when a document has several linked
  // counterparties.
  s += "                       (select top 1 KF.Nazwa From Kontrahent KF, DokDodKth DKF where DKF.DokId = " + d +
       ".DokId and DKF.KontrId = KF.KontrId and DKF.Znaczenie = 1 ) ) ), \r\n";
  if (skrot)
    s += "            ( coalesce ( NULLIF((select top 1 KF.Skrot From Kontrahent KF, DokKontr DKF where DKF.DokId = " +
         d + ".DokId and DKF.KontrId = KF.KontrId),''), ";
  else
    s += "            ( coalesce ( (select top 1 TD.Tekst from TekstDok TD where TD.DokId = " + d +
         ".DokId and TD.Znaczenie = 88 ), ";
  s += "                       (select top 1 KF.Nazwa From Kontrahent KF, DokKontr DKF where DKF.DokId = " + d +
       ".DokId and DKF.KontrId = KF.KontrId) ) ) \r\n";
  return s + "          ) \r\n";
}

// The counterparty of the document itself (the third payer branch).
AnsiString KontrahentDokumentu(bool skrot) {
  // The same two-step choice as the counterparty half of Platnik, always on alias D: the short
  // name or the meaning-88 text, then the full name.
  AnsiString s = skrot ? "  ( coalesce ( NULLIF((select top 1 KF.Skrot From Kontrahent KF, DokKontr DKF where DKF.DokId = "
                         "D.DokId and DKF.KontrId = KF.KontrId),''), "
                       : "  ( coalesce ( (select top 1 TD.Tekst from TekstDok TD where TD.DokId = D.DokId and "
                         "TD.Znaczenie = 88 ), ";
  s += "                       (select top 1 KF.Nazwa From Kontrahent KF, DokKontr DKF where DKF.DokId = D.DokId and "
       "DKF.KontrId = KF.KontrId) ) \r\n";
  return s + "  ) \r\n";
}

}  // namespace

// Builds the whole positions query from the report's flags and puts it into `m`. It runs nothing
// itself. The goods id comes from ElementTowaru and is 0 when there is none.
void TRapObrMag::UstawSqlKartyMag(TDmPomBuf* m) {
  TDateTime granica;
  int kolejnyGranicy = -1;
  // GranicaRejestru gives a date and an in-day sequence. They replace the DataKon bound when they
  // fall on the period's last day.
  GranicaRejestru(granica, kolejnyGranicy);
  // The query starts at DataPocz unless WyliczWartPocz is set, or the period begins before the
  // last BO and the card is not shown before the BO. In both cases it starts at DataOstBO. Rows
  // dated before DataPocz still reach the card, but the row builder adds them to no totals.
  TDateTime start = DataPocz;
  if (WyliczWartPocz) start = DataOstBO;
  else if (DataPocz.Val < DataOstBO.Val && !KartaPrzedBO) start = DataOstBO;
  // Receipt and issue cards take counterparty names from subqueries and may add invoice columns.
  // The full card joins Kontrahent as K for the name, NIP and address columns.
  const bool jednaStrona = KartaZakup || KartaSprzedaz;
  const int towId = ElementTowaru ? ElementTowaru->GetId() : 0;
  // Parameter 771 counts as 0 without DmWykazy. It affects the excluded types and the type-73
  // filter below.
  const int p771 = DmWykazy ? DmWykazy->Parametr(771, true)->GetAsIntegerDef(0) : 0;

  AnsiString s = "/*Wczytywanie danych do raportu karta magazynowa*/\r\n";
  s += "select D.UzId, D.Data, D.KolejnyWDniu, D.NrDok, D.TypDok, D.CenyZakBrutto, D.CenySpBrutto, D.Opcja1, D.MagId,";
  s += "(Select Nazwa from Magazyn where MagId = D.MagId) as MagazynNazwa,\r\n";
  s += " D.Opcja2, D.Opcja3, D.Opcja4, D.Opcja9, DK.KontrId, PD.*,\r\n";
  // The row builder reads these two columns only when the same flag is set.
  if (KartaKomentarzePozycji) {
    s += "(Select Tekst from TekstPoz where DokId = D.DokId and Kolejnosc = PD.Kolejnosc and Znaczenie = 0) as "
         "Komentarz1,\r\n";
    s += "(Select Tekst from TekstPoz where DokId = D.DokId and Kolejnosc = PD.Kolejnosc and Znaczenie = 13) as "
         "Komentarz2,\r\n";
  }
  // This closes the COALESCE opened by either name variant below. When KartaNazwaKontrahenta is
  // neither 0 nor 1, no KontrNazwa column is produced at all.
  const AnsiString pelnaNazwa =
      " (SELECT TOP 1 K.Nazwa FROM DokKontr DK INNER JOIN Kontrahent K ON(K.KontrId=DK.KontrId) WHERE "
      "DK.DokId=D.DokId)) AS KontrNazwa,\r\n";
  if (jednaStrona) {
    if (KartaNazwaKontrahenta == 0)
      s += " COALESCE((select TOP 1 tekst from TekstDok where DokId = D.Dokid and znaczenie = 88),\r\n" + pelnaNazwa;
    else if (KartaNazwaKontrahenta == 1)
      s += " COALESCE(NULLIF((SELECT TOP 1 K.Skrot FROM DokKontr DK INNER JOIN Kontrahent K "
           "ON(K.KontrId=DK.KontrId) WHERE DK.DokId=D.DokId),''),\r\n" +
           pelnaNazwa;
    // These columns use alias DF, which is joined further down only under the same two flags, so
    // the two conditions must change together.
    if (KartaDaneFaktur) {
      const bool skrot = KartaNazwaKontrahenta == 1;
      s += " DF.NrDok as NrFaktury, \r\n";
      s += " DF.DokId as DokIdFaktury, \r\n";
      // SQL takes the first matching branch. Documents of types 31–34, 36 and 37 that have a payer
      // of meaning 1 get the second branch. The rest of those types get the document's own
      // counterparty.
      s += " ( case \r\n";
      s += " when DF.DokId is not null then " + Platnik("DF", skrot);
      s += " when D.TypDok in (" + Lista({5, 7, 80, 49, 31, 32, 36, 37, 33, 34}) +
           ") and exists (select top 1 DDK.KontrId from DokDodKth DDK where DDK.DokID = D.DokId and DDK.Znaczenie = "
           "1) then \r\n" +
           Platnik("D", skrot);
      s += " when D.TypDok in (" + Lista({31, 32, 36, 37, 33, 34}) + ") then \r\n" + KontrahentDokumentu(skrot);
      s += " else \r\n";
      s += "   null \r\n";
      s += " end) as PlatnikNazwa, \r\n";
    }
  } else {
    if (KartaNazwaKontrahenta == 0)
      s += " COALESCE((select TOP 1 tekst from TekstDok where DokId = D.Dokid and znaczenie = 88), K.Nazwa) AS "
           "KontrNazwa,\r\n";
    else if (KartaNazwaKontrahenta == 1)
      s += " COALESCE(NULLIF(K.Skrot,''), K.Nazwa) AS KontrNazwa,\r\n";
    s += " COALESCE((select TOP 1 tekst from TekstDok where DokId = D.Dokid and znaczenie = 93), K.NIP) AS KontrNIP,\r\n";
    s += " (select TOP 1 tekst from TekstDok where DokId = D.Dokid and znaczenie = 120) AS NipKlienta,\r\n";
    s += " COALESCE((select TOP 1 tekst from TekstDok where DokId = D.Dokid and znaczenie = 89), K.Ulica) AS "
         "KontrUlica,\r\n";
    s += " COALESCE((select TOP 1 tekst from TekstDok where DokId = D.Dokid and znaczenie = 90), K.Kod) AS KontrKod,\r\n";
    s += " COALESCE((select TOP 1 tekst from TekstDok where DokId = D.Dokid and znaczenie = 91), K.Miasto) AS "
         "KontrMiasto,\r\n";
  }
  s += "(SELECT TOP 1 PoprzedniDokId from Zaleznosc where Zaleznosc.DokId = D.DokId) as PoprzedniDokId ";
  // CzyRozliczony is 1 for a type-34 document that settles at least one document of type 8, 7 or 1
  // holding the same goods, and NULL otherwise. The issues and full cards look at it through
  // GetCzyRozliczony.
  s += ", (case when (D.TypDok = 34 and  ( Select Count(D1.DokId) from Dok D1, PozDok PD1 where D1.DokId = PD1.DokId "
       "and D1.DokId in (select RozliczanyDokId From Rozlicza R where R.DokId = D.DokId) and D1.TypDok in (" +
       Lista({8, 7, 1}) + ") and PD1.TowId = " + AnsiString(towId) + ") > 0 ) then 1 else NULL end) as CzyRozliczony ";
  // Added only for goods type 2 when this is not the receipts card. For a type-33 document it
  // holds a settled document with the same goods. The row builder drops such positions when the
  // column is not null, on exactly these sides.
  if (TypTowaruKarty == 2 && !KartaZakup)
    s += ", (case when (D.TypDok = 33 and PD.TypTowaru = 2 ) \r\n"
         "   then (select top 1 DU.DokId from Dok DU, PozDok PU, Rozlicza RU where DU.DokId = PU.DokId and \r\n"
         "         RU.DokId = D.DokId and RU.RozliczanyDokId = DU.DokId and PD.TowId = PU.TowId) else NULL end) as "
         "IleUslugNaWz\r\n";
  // Database kinds 1 to 5 use explicit outer joins; any other kind uses "*=" outer joins in the
  // where clause. Without DmWykazy the kind is taken as 3.
  const int rodzajBazy = DmWykazy ? DmWykazy->GetBazaDanych()->GetRodzajBazy() : 3;
  if (rodzajBazy >= 1 && rodzajBazy <= 5) {
    s += "from PozDok PD,\r\n";
    s += " Dok D left outer join DokKontr DK on (D.DokId = DK.DokId)\r\n";
    if (!jednaStrona) s += " left outer join Kontrahent K on (DK.KontrId=K.KontrId)\r\n";
    // DF is the first active document of the listed types that settles D. When there is none, its
    // columns stay NULL and the payer case moves on to its later branches.
    if (jednaStrona && KartaDaneFaktur)
      s += " left outer join Dok DF on (DF.DokId = (select top 1 F.DokId from Dok F, Rozlicza RO where "
           "RO.RozliczanyDokId = D.DokId and F.DokId = RO.DokId \r\n   and F.Aktywny <> 0 and F.TypDok in (" +
           Lista({31, 32, 36, 37, 33, 34}) + ") ) ) \r\n";
    s += "where PD.DokId = D.DokId\r\n";
  } else {
    s += "from PozDok PD, Dok D, DokKontr DK\n\r";
    if (!jednaStrona) s += ", Kontrahent K\r\n";
    s += "where PD.DokId = D.DokId\r\n";
    s += " and   D.DokId *= DK.DokId\r\n";
    if (!jednaStrona) s += " and DK.KontrId *= K.KontrId\r\n";
  }
  s += " and   PD.TowId = " + AnsiString(towId) + "\r\n";
  // Position type 6 is included only at price levels 0 and 1. For example, CenaObrMag 2 gives "1,
  // 2, 3, 4, 7, 0".
  s += " and   PD.TypPoz in (" + Lista({1, 2, 3, 4, 7, 0}) + (CenaObrMag == 0 || CenaObrMag == 1 ? ", 6" : "") + ")\r\n";
  // The excluded types are a fixed base list, then 28 unless KartaWZParagonowe is set, then 93,
  // then a receipts-card or issues-card list. The closing parenthesis is added only after the
  // optional 73.
  s += " and D.TypDok not in (" + Lista({74, 60, 59, 35});
  if (!KartaWZParagonowe) s += ", 28";
  s += ", 93";
  if (KartaZakup) s += ", 21, 20,60, 6,5, 33, 35, 34,69, 10, 66, 68, 11, 23, 55";
  else if (KartaSprzedaz) s += ", 2, 3, 91, 81,9, 68, 26, 4, 12, 14";
  // Type 73 is kept only at level 2 when ZTekstuParametrow is off or p771 is nonzero. For example,
  // level 2 with ZTekstuParametrow on and p771 0 excludes 73, while p771 1 keeps it.
  if (!(CenaObrMag == 2 && (!ZTekstuParametrow || p771 != 0))) s += ", 73";
  s += "    )\r\n";
  // With batches, p771 and ZTekstuParametrow on a one-sided card, type-73 documents are filtered
  // by the type of their previous document. The receipts card keeps those whose previous type is
  // in the list, and the issues card keeps the rest.
  if (PracaZPartiami && p771 != 0 && ZTekstuParametrow && jednaStrona) {
    const AnsiString poprzedni =
        " and ( select top 1 DPom.TypDok from Dok DPom, Zaleznosc Z where Z.DokId = D.DokId and Z.PoprzedniDokId = "
        "DPom.DokId)";
    s += " and (D.TypDok <> 73 or (D.TypDok = 73  ";
    s += poprzedni + (KartaZakup ? " in (" : " not in (") + Lista({4, 26, 82, 27}) + ")" + (KartaZakup ? " \r\n" : "\r\n");
    // With p771 2 the document must also carry a nonzero net or tax sum for this goods item.
    if (p771 == 2)
      s += "    and ((select sum(Netto) from PozDok where DokId = D.DokId and TowId = PD.TowId) <> 0 or (select "
           "sum(Podatek) from PozDok where DokId = D.DokId and TowId = PD.TowId) <> 0) \r\n";
    s += "   )\r\n";
    s += ")\r\n";
  }
  s += " and   D.Aktywny <> 0\r\n";
  s += " and   D.Data >= " + Data(start) + "\r\n";
  // When the register limit falls on DataKon's day, the query ends at that limit instead. For
  // example, with sequence 5 that day keeps only KolejnyWDniu 0 to 4.
  if (std::floor(granica.Val) == std::floor(DataKon.Val))
    s += " and ((D.Data < " + Data(granica) + ") " + "      or (D.Data = " + Data(granica) +
         " and D.KolejnyWDniu < " + AnsiString(kolejnyGranicy) + "))";
  else
    s += " and   D.Data <= " + Data(DataKon) + "\r\n";
  // The default register may be null. In that case, or without warehouses, the Magazyn list
  // filters instead.
  TORXRapSklepBO* rejestr = GetRejestrBO()->GetDomyslny();
  // Each warehouse of the register adds one OR branch. A warehouse with a stocktaking keeps only
  // positions after it, or on its day from its sequence on. A warehouse without one matches on
  // MagId alone. In this branch the Magazyn list is not applied.
  if (RemZamykaOkres && rejestr && rejestr->GetIloscMagazynow() > 0) {
    AnsiString warunki;
    for (int i = 0; i < rejestr->GetIloscMagazynow(); ++i) {
      const int magId = rejestr->GetMagazyn(i);
      AnsiString w = "( D.MagId = " + AnsiString(magId);
      TDateTime data;
      int kolejny = -1;
      if (rejestr->GetRemanent(magId, data, kolejny))
        w += " and (D.Data >" + Data(data) + "    or (D.Data = " + Data(data) + " and D.KolejnyWDniu >= " +
             AnsiString(kolejny) + ")) \r\n";
      w += ")";
      warunki += (warunki.IsEmpty() ? "" : " or ") + w;
    }
    if (!warunki.IsEmpty()) s += " and (\r\n" + warunki + ")\r\n";
  } else if (!Magazyn.IsEmpty()) {
    s += " and   D.MagId in (" + ListaId(Magazyn, ", ") + ")\r\n";
  }
  // With KartaPrzedBO and no computed starting values, type-14 documents are left out.
  if (KartaPrzedBO && !WyliczWartPocz) s += " and D.TypDok not in (14)\r\n";
  // The positions come out by date, then in-day sequence, then position order.
  s += " order by D.Data asc, D.KolejnyWDniu asc, PD.Kolejnosc asc";
  // Clearing first replaces any earlier query held by `m`.
  m->CzyscSQL();
  m->DodajSQL(s);
}
