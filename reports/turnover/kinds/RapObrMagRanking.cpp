// The supplier and producer rankings (kinds 14 and 16): the general positions query, the
// rankings' SQL and classifiers, the loading with the FIFO pairing of sales with deliveries,
// and the two summaries (sales per counterparty; limits, margins, totals and shares).
#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/dizod/DizodDates.h"
#include "reports/data/Narzedzia.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/RapSklepBO.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/utils/KopiaZbioru.h"

namespace {

AnsiString Lista(const std::vector<int>& ids, const char* separator) {
  AnsiString s;
  // No separator goes before the first id. Example: {3, 7} with "," gives "3,7".
  for (size_t i = 0; i < ids.size(); ++i) s += (i ? AnsiString(separator) : AnsiString()) + AnsiString(ids[i]);
  return s;
}

// Whole day number, so dates compare by day and ignore the time.
long Dzien(TDateTime d) { return static_cast<long>(std::floor(d.Val)); }

// This system keeps an issue's quantity in IloscMinus, so a position's effective quantity is
// the change of the stock, while the reader signs a movement by its class (the reverse classes
// 3 and 4 negate it). The rankings' sale side therefore reads every movement as a reverse one
// (a sale comes positive, a customer return negative) and the purchase side every movement as
// a plain one (a receipt positive, a return to the supplier negative), as the FIFO pairing
// expects them.
int KlasaSprzedazy(int k) { return k == 1 ? 3 : k == 2 ? 4 : k; }
// Example: the sales classifier's 1 becomes 3 and its 2 becomes 4, while the purchase classifier's
// 3 becomes 1 and its 4 becomes 2. Any other value passes through unchanged.
int KlasaZakupu(int k) { return k == 3 ? 1 : k == 4 ? 2 : k; }

// The margin amount and percent of purchase and sale values on the margin basis (0 net,
// 1 gross, 2 none; any other leaves the amount as it is).
void Marza(int marzaNetBrt, int marzaWStu, double zakNet, double zakBrt, double sprzNet, double sprzBrt,
           double& kwota, double& proc) {
  // Example on the net basis: purchase 80 and sale 100 give an amount of 20. The percent is 25 on
  // the purchase value (marzaWStu 0) and 20 on the sale value (marzaWStu 1). A base below 0.0001
  // in magnitude leaves the percent at 0.
  if (marzaNetBrt == 0) kwota = sprzNet - zakNet;
  else if (marzaNetBrt == 1) kwota = sprzBrt - zakBrt;
  else if (marzaNetBrt == 2) kwota = 0;
  proc = 0;
  // For basis 2 or any other value, the percent stays 0.
  if (marzaNetBrt != 0 && marzaNetBrt != 1) return;
  const double baza = marzaNetBrt == 0 ? zakNet : zakBrt;
  if (marzaWStu == 0 && std::fabs(baza) >= 0.0001) proc = 100 * kwota / baza;
  else if (marzaWStu == 1 && std::fabs(baza + kwota) >= 0.0001) proc = 100 * kwota / (baza + kwota);
}

}  // namespace

void TRapObrMag::UstawSqlPozycji(TDmPomBuf* dm) {
  dm->CzyscSQL();
  dm->DodajSQL("SELECT PD.*, D.KolejnyWDniu, D.PoziomCen, D.Data, D.DataDod, D.TypDok, D.MagId, D.Opcja1, D.Opcja2, ");
  dm->DodajSQL("D.Opcja3, D.Opcja4, D.Opcja9, D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, D.UzId, ");
  dm->DodajSQL("(select min(DokId) from Rozlicza where RozliczanyDokId = D.DokId) as CzyRozliczony, ");
  dm->DodajSQL("(select min(PoprzedniDokId) from Zaleznosc where Zaleznosc.DokId = D.DokId) as PoprzedniDokId ");
  dm->DodajSQL(", (select min(DK.KontrId) from DokKontr DK where DK.DokId = D.DokId) as KontrId ");
  // With CenyZak 1 the query has no end-date, start-date, sales-type or counterparty filter, so
  // all positions from the start point reach the pairing.
  const bool fifo = CenyZak == 1;
  if (fifo) {
    dm->DodajSQL("FROM PozDok PD, Dok D");
    dm->DodajSQL("WHERE PD.DokId=D.DokId");
  } else {
    dm->DodajSQL("FROM PozDok PD join Dok D on (PD.DokId = D.DokId)");
    // The bound is earlier than DataKon plus one day, so the whole last day is included.
    dm->DodajSQL(" AND D.Data<" + Data2SQLString(TDateTime(DataKon.Val + 1)));
    if (!WyliczWartPocz) dm->DodajSQL(" AND D.Data>=" + Data2SQLString(DataPocz));
  }
  if (Dzien(DataOstBO) > 0) dm->DodajSQL(" AND D.Data>=" + Data2SQLString(DataOstBO));
  TDateTime granica;
  int kolejny = -1;
  // The limit comes from the default register only when one exists; otherwise granica keeps its
  // default value.
  if (TORXRapSklepBO* r = GetRejestrBO()->GetDomyslny()) r->GetNajwczesniejszaGranice(granica, kolejny);
  AnsiString typy;
  // When the limit falls on DataKon's day, positions at or after the limit's sequence on that day
  // are excluded. In that case the sales-type filter is never added.
  if (Dzien(granica) == Dzien(DataKon)) {
    const AnsiString b = TdtTools(granica).ToDBField(9);
    dm->DodajSQL(" and ((D.Data < " + b + ") ");
    dm->DodajSQL("      or (D.Data = " + b + " and D.KolejnyWDniu < " + AnsiString(kolejny) + "))");
  } else if (!fifo && !TypyDokSprzedazy.IsEmpty()) {
    typy = " AND D.TypDok IN (" + Lista(TypyDokSprzedazy.Values(), ",") + ")";
  }
  // Documents of type 100 are excluded for kinds 14 and 16.
  if (RodzajRaportu == 14 || RodzajRaportu == 16) dm->DodajSQL(AnsiString(" AND D.TypDok <> ") + "100");
  dm->DodajSQL(" AND D.Aktywny <> 0");

  AnsiString koniec = typy;
  const int n = getMaxIdWZapytaniu();
  if (CzyTowaryWSql() && DaneSprzZak) {
    const std::vector<int>& towary = DaneSprzZak->Towary.Values();
    const int p = dm->GetNrPrzebiegu();
    std::vector<int> czesc;
    // Goods ids are split into chunks of n per reader pass. Example: n 500 with 1200 goods gives
    // pass 2 ids 1000 to 1199.
    for (int i = p * n; i < (p + 1) * n && i < static_cast<int>(towary.size()); ++i) czesc.push_back(towary[i]);
    koniec += " AND PD.TowId IN (" + Lista(czesc, ",") + ")";
  }
  if (!Magazyn.IsEmpty()) koniec += " AND D.MagId IN (" + Lista(Magazyn.Values(), ",") + ")";
  if (!Uzytkownik.IsEmpty()) koniec += " AND D.UzId in (" + Lista(Uzytkownik.Values(), ", ") + ") ";
  // The counterparty subquery is used only outside FIFO mode and only below the id limit.
  if (!fifo && Dostawcy.GetCount() > 0 && Dostawcy.GetCount() < n)
    koniec += " and D.DokId IN (select DokId from DokKontr DK where DK.KontrId in (" + Lista(Dostawcy.Values(), ",") +
              ") )";
  if (!koniec.IsEmpty()) dm->DodajSQL(koniec);
}

void TRapObrMag::UstawSqlRankingu(TDmPomBuf* dm) {
  dm->CzyscSQL();
  // DaneSprzZak exists only while the query is built, carrying the ranking's goods for the chunked
  // IN list. Dostawcy is cleared before the build and stays cleared afterwards.
  DaneSprzZak = std::make_unique<DaneSprzZakKontr>();
  if (Ranking) KopiujZbior(DaneSprzZak->Towary, Ranking->Towary);
  Dostawcy.Clear();
  UstawSqlPozycji(dm);
  DaneSprzZak.reset();
}

int TRapObrMag::KlasyfikujSprzedazRankingu(TDmPomBuf* m, NormalnaPozDok* p, int* klasa, int* wariant) {
  const int k = KlasyfikujSprzedazZwyklaRankingu(m, p, klasa, wariant);
  // The ordinary sales classifier is tried first and the internal one only when it gives 0. Either
  // result is then moved to the reverse classes.
  return KlasaSprzedazy(k != 0 ? k : KlasyfikujWewnRankingu(m, p, klasa, wariant));
}

int TRapObrMag::KlasyfikujSprzedazZwyklaRankingu(TDmPomBuf* m, NormalnaPozDok* p, int* klasa, int* wariant) {
  return KlasyfikujPozycjeSprzedazy(m, p, klasa, wariant);
}

int TRapObrMag::KlasyfikujWewnRankingu(TDmPomBuf* m, NormalnaPozDok* p, int* klasa, int* wariant) {
  return KlasyfikujPozycjeWewn(m, p, klasa, wariant);
}

int TRapObrMag::KlasyfikujZakupRankingu(TDmPomBuf* m, NormalnaPozDok* p, int* klasa, int* wariant) {
  return KlasaZakupu(KlasyfikujPozycjeZakupu(m, p, klasa, wariant));
}

void TRapObrMag::WczytajRanking(TFmORXProgress* okno) {
  // TypyDokSprzedazy must be set before the load, because UstawSqlPozycji reads it while the query
  // is built.
  UstawTypyDokSprzedazy();
  TPomBufSQLEvent sql = [this](TDmPomBuf* m) { UstawSqlRankingu(m); };
  TPomBufPozEvent zakup = [this](TDmPomBuf* m, NormalnaPozDok* p, int* k, int* w) {
    return KlasyfikujZakupRankingu(m, p, k, w);
  };
  TPomBufPozEvent sprzedaz = [this](TDmPomBuf* m, NormalnaPozDok* p, int* k, int* w) {
    return KlasyfikujSprzedazRankingu(m, p, k, w);
  };
  TPomBufPozEvent brak;
  TPomBufWierszEvent poWierszu;
  DmPomBuf->WczytajObroty(sql, DataPocz, DataKon, &BufTowarow, zakup, sprzedaz, brak, poWierszu, okno,
                          rapobrmag::Tekst("DmPomWczytajOAnsiStri_00020", "Wczytanie danych o sprzedaży"),
                          LiczbaPrzebiegow(), false, 1000);
  ObrMagTowRec* t = nullptr;
  for (int i = 0; i < BufTowarow.GetIlosc(); ++i) {
    BufTowarow.PobierzWsk(i, t);
    // Each goods item's lists are sorted after loading, before the FIFO pairing or the removal.
    t->Zakupy.Sortuj(1, -1);
    t->Sprzedaze.Sortuj(1, -1);
  }
  if (RodzajRaportu == 14) {
    // Kind 14 pairs sales with deliveries in WyliczFIFO. Other kinds instead drop every record
    // marked Pomocniczy, walking backwards so that Usun keeps the unvisited indices.
    DmPomBuf->WyliczFIFO(&BufTowarow, okno, true, true, true, true);
    return;
  }
  for (int i = 0; i < BufTowarow.GetIlosc(); ++i) {
    BufTowarow.PobierzWsk(i, t);
    for (int j = t->Sprzedaze.GetIlosc() - 1; j >= 0; --j) {
      SprzedRec* s = nullptr;
      if (t->Sprzedaze.PobierzWsk(j, s) && s->Pomocniczy) t->Sprzedaze.Usun(j);
    }
    for (int j = t->Zakupy.GetIlosc() - 1; j >= 0; --j) {
      ZakupRec* z = nullptr;
      if (t->Zakupy.PobierzWsk(j, z) && z->Pomocniczy) t->Zakupy.Usun(j);
    }
  }
}

void TRapObrMag::PodsumujRanking(TFmORXProgress* okno) {
  UstawTekst1(okno, rapobrmag::Tekst("AFmProgrUstawTekAnsiStri_00024", "Podsumowanie danych"));
  UstawTekst2(okno, "0");
  const long od = Dzien(DataPocz), do_ = Dzien(DataKon);
  ObrMagTowRec* t = nullptr;
  for (int i = 0; i < BufTowarow.GetIlosc(); ++i) {
    BufTowarow.PobierzWsk(i, t);
    for (int j = 0; j < t->Sprzedaze.GetIlosc(); ++j) {
      SprzedRec* s = nullptr;
      t->Sprzedaze.PobierzWsk(j, s);
      const long d = Dzien(s->Data);
      // Only sales whose day lies in the period, ends included, are summed.
      if (d < od || d > do_) continue;
      // Sales of a till document (type 23) count at their sale values, the others at the
      // values after discount, the difference being the discount.
      auto dodaj = [s](ObrMagRec& w, double udzial) {
        if (s->TypDok == 23) {
          w.WartRozch += udzial * s->WartoscSprzNetto;
          w.WartRozchBrt += udzial * s->WartoscSprzBrutto;
        } else {
          w.WartRozch += udzial * s->WartoscZakNetto;
          w.WartRozchBrt += udzial * s->WartoscZakBrutto;
          w.RabatNetto += udzial * (s->WartoscSprzNetto - s->WartoscZakNetto);
        }
      };
      // Kind 14 credits each batch to its supplier's row, with the sale values shared by the
      // batch's part of the sale. Example: a sale of 10 from batches of 6 and 4 gives shares 0.6
      // and 0.4. Batches whose supplier has no row are skipped.
      if (RodzajRaportu == 14) {
        for (int b = 0; b < s->Partie.GetIlosc(); ++b) {
          ZakupRec* partia = nullptr;
          s->Partie.PobierzWsk(b, partia);
          ObrMagRec* w = Ranking->ZnajdzWiersz(partia->KontrId);
          if (!w) continue;
          w->IloscPocz += partia->Ilosc;
          w->WartPrzych += partia->WartoscNetto;
          w->WartPrzychBrt += partia->WartoscBrutto;
          // A sale of no quantity shares out no sale value.
          dodaj(*w, s->Ilosc != 0 ? partia->Ilosc / s->Ilosc : 0);
        }
      } else if (ObrMagRec* w = Ranking->ZnajdzWiersz(t->Producent)) {
        w->IloscPocz += s->Ilosc;
        w->WartPrzych += s->WartoscMagNetto;
        w->WartPrzychBrt += s->WartoscMagBrutto;
        dodaj(*w, 1);
      }
    }
    // Each goods item's lists and then the whole buffer are emptied, so a summary needs a fresh
    // load.
    t->Sprzedaze.Czysc();
    t->Zakupy.Czysc();
  }
  BufTowarow.Czysc();
}

void TRapObrMag::WyliczUdzialyRankingu(TFmORXProgress* okno) {
  UstawTekst1(okno, rapobrmag::Tekst("AFmProgrUstawTekAnsiStri_00025", "Podsumowanie danych"));
  UstawTekst2(okno, "0");
  DaneRankingu& r = *Ranking;
  // Zero rows are removed and the limit is applied before the totals, so totals and shares cover
  // only the remaining rows.
  if (PominZerowe) r.UsunZerowe();
  if (RankingLimit > 0) r.Ogranicz(RankingLimit, RankingLimitOpcja, MarzaNetBrt);
  r.Sumy.fill(0);
  for (int i = 0; i < r.GetIlosc(); ++i) {
    ObrMagRec& w = *r.GetWiersz(i);
    Marza(MarzaNetBrt, MarzaWStu, w.WartPrzych, w.WartPrzychBrt, w.WartRozch, w.WartRozchBrt, w.MarzaKwota,
          w.MarzaProc);
    r.Sumy[DaneRankingu::SumaIlosc] += w.IloscPocz;
    r.Sumy[DaneRankingu::SumaWartZakNet] += w.WartPrzych;
    r.Sumy[DaneRankingu::SumaWartZakBrt] += w.WartPrzychBrt;
    r.Sumy[DaneRankingu::SumaWartSprzNet] += w.WartRozch;
    r.Sumy[DaneRankingu::SumaWartSprzBrt] += w.WartRozchBrt;
    r.Sumy[DaneRankingu::SumaRabatNetto] += w.RabatNetto;
  }
  const double sprzNet = r.Sumy[DaneRankingu::SumaWartSprzNet];
  for (int i = 0; i < r.GetIlosc(); ++i) {
    ObrMagRec& w = *r.GetWiersz(i);
    // Example: a row net sale of 250 out of a total of 1000 gives a share of 25. A zero total
    // gives 0.
    w.UdzialWSprzed = sprzNet != 0 ? 100 * w.WartRozch / sprzNet : 0;
  }
  // The total margin comes from the summed values by the same rules, not from the row margins.
  Marza(MarzaNetBrt, MarzaWStu, r.Sumy[DaneRankingu::SumaWartZakNet], r.Sumy[DaneRankingu::SumaWartZakBrt], sprzNet,
        r.Sumy[DaneRankingu::SumaWartSprzBrt], r.Sumy[DaneRankingu::SumaMarzaKwota],
        r.Sumy[DaneRankingu::SumaMarzaProc]);
}
