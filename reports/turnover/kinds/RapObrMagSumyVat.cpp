// Sales on tills (kind 4), after the loading: the VAT split that the receipts declare, held
// against what their positions summed, and the summary of the rows with margins and totals.
#include <cmath>

#include "platform/db/KMQuery.h"
#include "platform/dizod/DizodDates.h"
#include "platform/suite/ORXStawkiVat.h"
#include "reports/data/Narzedzia.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"

namespace {

// The margin percent of a sale and purchase value: 100 without a purchase value, 0 on a base
// too small to divide by.
double MarzaProcent(int marzaNetBrt, int marzaWStu, double kwota, double zakNet, double zakBrt) {
  // Mode 2 has no margin. A zero net purchase gives 100 even when margins are gross.
  if (marzaNetBrt == 2) return 0;
  if (zakNet == 0) return 100;
  const double z = marzaNetBrt == 0 ? zakNet : zakBrt;
  // With MarzaWStu set, the base is purchase plus margin. For example, margin 25 on purchase 100
  // gives 25% normally and 100*25/125 = 20% with MarzaWStu.
  const double podstawa = marzaWStu == 0 ? z : z + kwota;
  return std::fabs(podstawa) >= 0.0001 ? 100 * kwota / podstawa : 0;
}

// Net or gross sale minus purchase, depending on the mode; any other mode gives 0.
double MarzaKwota(int marzaNetBrt, double sprzNet, double zakNet, double sprzBrt, double zakBrt) {
  if (marzaNetBrt == 0) return sprzNet - zakNet;
  if (marzaNetBrt == 1) return sprzBrt - zakBrt;
  return 0;
}

}  // namespace

// Per-document sums of the VAT split. CzyRozliczony is the lowest settling DokId, or null when
// nothing settles the document. Returns empty text when there are no sales types.
AnsiString TRapObrMag::UstawSqlSumVat() {
  AnsiString s;
  if (TypyDokSprzedazy.IsEmpty()) return s;
  s += " SELECT SUM(RD.Netto) AS Netto,SUM(RD.Podatek) AS Podatek ";
  s += ",D.DokId,D.TypDok,D.Opcja1,D.Opcja2,D.Opcja4, (select min(DokId) from Rozlicza where RozliczanyDokId = "
       "D.DokId) as CzyRozliczony, ";
  s += "(select DK.KasaId from DokKasa DK where DK.DokId = D.DokId) as KasaId ";
  s += " FROM RozbicieDok RD, Dok D";
  s += " WHERE RD.DokId=D.DokId";
  // The bound is the start of the day after DataKon, so the whole last day counts; e.g. DataKon
  // 10.5 gives floor 10 + 1 = 11.
  s += " AND D.Data<" + Data2SQLString(TDateTime(std::floor(DataKon.Val) + 1));
  s += " AND D.Data>=" + Data2SQLString(DataPocz);
  s += " AND D.Aktywny <> 0";
  AnsiString warunki = " AND D.TypDok IN (" + TRapObrMag::ListaId(TypyDokSprzedazy) + ")";
  if (!Magazyn.IsEmpty()) warunki += " AND D.MagId IN (" + TRapObrMag::ListaId(Magazyn) + ")";
  // The supplier filter is added only below the per-query id limit; above it, suppliers are not
  // filtered here.
  if (!Dostawcy.IsEmpty() && Dostawcy.GetCount() < getMaxIdWZapytaniu())
    warunki += " AND D.DokId IN (SELECT DokId FROM DokKontr DK WHERE DK.KontrId IN (" + TRapObrMag::ListaId(Dostawcy) + ") )";
  s += warunki;
  s += " GROUP BY D.DokID,D.TypDok,D.Opcja1,D.Opcja2,D.Opcja4";
  return s;
}

// Returns 1 without touching netto and vat when there is no SQL, and 0 after summing.
int TRapObrMag::WczytajSumyVat(double& netto, double& vat, bool tylkoParagony) {
  const AnsiString sql = UstawSqlSumVat();
  if (sql.Trim().IsEmpty()) return 1;
  TKMQuery& q = *Zapytanie;
  try {
    q.GetSQL()->Clear();
    q.GetSQL()->Add(sql);
    q.Open();
    netto = vat = 0;
    TMField* fNetto = q.FieldByName("Netto");
    TMField* fPodatek = q.FieldByName("Podatek");
    TMField* fTypDok = q.FieldByName("TypDok");
    TMField* fOpcja1 = q.FieldByName("Opcja1");
    TMField* fOpcja2 = q.FieldByName("Opcja2");
    TMField* fOpcja4 = q.FieldByName("Opcja4");
    TMField* fKasaId = q.FieldByName("KasaId");
    TMField* fRozliczony = q.FieldByName("CzyRozliczony");
    for (; !q.Eof(); q.Next()) {
      const int typ = fTypDok->GetAsInteger();
      if (tylkoParagony && typ != 20 && typ != 21) continue;
      // The till filter applies only to types 20 and 21; other sales types pass it.
      if ((typ == 20 || typ == 21) && !Kasa.IsEmpty() && !Kasa.Contains(fKasaId->GetAsInteger())) continue;
      const int k = KlasyfikujTypDok(typ, !fRozliczony->GetIsNull(), fOpcja1->GetAsInteger(), 0,
                                     fOpcja2->GetAsInteger(), fOpcja4->GetAsInteger());
      // Only documents classified as 1 or 3 count, and each is rounded to 2 places before it is
      // added.
      if (k != 1 && k != 3) continue;
      netto += KvRound(fNetto->GetAsFloat(), 2);
      vat += KvRound(fPodatek->GetAsFloat(), 2);
    }
    q.Close();
  } catch (...) {
    if (q.GetActive()) q.Close();
    throw;
  }
  return 0;
}

void TRapObrMag::PodsumujSprzedazKas(TFmORXProgress* okno) {
  UstawTekst1(okno, rapobrmag::Tekst("AFmProgrUstawTekAnsiStri_00009", "Podsumowanie danych"));
  UstawTekst2(okno, "0");
  GrupujWiersze(okno, BufObrotow, BufGrupSprzedazy);
  if (PominZerowe && Wybor != 2) {
    // The i-- after removal keeps the row that shifts into index i from being skipped.
    for (int i = 0; i < BufObrotow.GetIlosc(); ++i) {
      const ObrMagRec* w = BufObrotow.Rek(i);
      if (KvRound(w->IloscPocz, 3) == 0 && KvRound(w->WartRozch, 2) == 0 && KvRound(w->WartPrzych, 4) == 0)
        BufObrotow.Usun(i--);
    }
  }
  SumaRabatNetto = SumaRabatBrutto = SumaStanIlosc = 0;
  SumaIlosc = SumaWartZakNet = SumaWartZakBrt = SumaWartSprzNet = SumaWartSprzBrt = 0;
  // Purchase values keep 4 decimals when working with batches, 2 otherwise.
  const int miejscaZak = PracaZPartiami ? 4 : 2;
  for (int i = 0; i < BufObrotow.GetIlosc(); ++i) {
    ObrMagRec& w = *BufObrotow.Rek(i);
    // With Wybor == 2, rows with AsId <= 0 stay in the buffer but are left out of the totals.
    if (Wybor == 2 && w.AsId <= 0) continue;
    if (WierszeTowarowe) {
      w.Tekst2 = AnsiString();
      // When a row collected no rates, the goods' own rate is used; the rate names are joined with
      // "/" and followed by " %".
      if (w.Zbior.IsEmpty()) w.Zbior.Add(PobierzPoleTowaruRapInt(GetBuforTowarow(), w.Klucz, ktrStawka));
      for (int kod : w.Zbior.Values()) {
        if (!w.Tekst2.IsEmpty()) w.Tekst2 += "/";
        w.Tekst2 += NazwaStawkiVat(static_cast<int16_t>(kod), false);
      }
      w.Tekst2 += " %";
    }
    // Recomputes net from gross. For a rate of 23, v = 0.23, so gross 123 gives tax 123*0.23/1.23
    // = 23 and net 100.
    if (SprzKasParam1) {
      const double v = KvVatNaL(w.Stawka) * 0.01;
      const double podatek = KvRound(w.WartRozchBrt * v / (v + 1), 2);
      w.WartRozch = w.WartRozchBrt - podatek;
    }
    // The margin uses purchase values before they are rounded on the next two lines.
    w.MarzaKwota = MarzaKwota(MarzaNetBrt, w.WartRozch, w.WartPrzych, w.WartRozchBrt, w.WartPrzychBrt);
    w.WartPrzych = KvRound(w.WartPrzych, miejscaZak);
    w.WartPrzychBrt = KvRound(w.WartPrzychBrt, miejscaZak);
    w.MarzaProc = MarzaProcent(MarzaNetBrt, MarzaWStu, w.MarzaKwota, w.WartPrzych, w.WartPrzychBrt);
    SumaIlosc += w.IloscPocz;
    SumaWartZakNet += KvRound(w.WartPrzych, miejscaZak);
    SumaWartZakBrt += KvRound(w.WartPrzychBrt, miejscaZak);
    SumaWartSprzNet += KvRound(w.WartRozch, 2);
    SumaWartSprzBrt += KvRound(w.WartRozchBrt, 2);
    SumaRabatNetto += KvRound(w.RabatNetto, 2);
    SumaRabatBrutto += KvRound(w.RabatBrutto, 2);
    SumaStanIlosc += w.StanIlosc;
  }
  // The total margin is computed from the summed rounded values, not by adding the row margins.
  SumaMarzaKwota = MarzaKwota(MarzaNetBrt, SumaWartSprzNet, SumaWartZakNet, SumaWartSprzBrt, SumaWartZakBrt);
  SumaMarzaProc = MarzaProcent(MarzaNetBrt, MarzaWStu, SumaMarzaKwota, SumaWartZakNet, SumaWartZakBrt);
}
