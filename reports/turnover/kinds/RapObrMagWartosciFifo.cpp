// FIFO valuation of the stock rows of kinds 5 and 9: the positions of the chosen warehouses up
// to a day, newest first; the newest receipts cover each row's stock quantity, every covered
// part at its own receipt's price, the rest at the average price of the covered part. On
// request the rows become one row per delivery (batch).
#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/db/KMQuery.h"
#include "platform/dizod/DizodNumbers.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXStawkiVat.h"
#include "reports/data/Narzedzia.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"

namespace {

// Net value of a quantity at a unit price, and the unit price of a value.
double WartoscNetto(double ilosc, double cena) { return KvRound(ilosc * cena, 2); }
double CenaNetto(double ilosc, double wartosc) { return ilosc != 0 ? wartosc / ilosc : 0; }

// The state of one goods item while its positions are read back from the newest.
struct TowarFifo {
  // pozostalo is the stock still to cover and doPokrycia is the absolute stock. znak (+1 or -1)
  // signs the batch rows. pokryte is the value covered so far, cena is the price of the last
  // position read, and zaleglosc is a return quantity still to be taken off older receipts.
  ObrMagRec* wiersz = nullptr;
  // wazny means the goods item has a row to value. pokryty means its stock is fully covered, so
  // its remaining positions are skipped.
  double pozostalo = 0, doPokrycia = 0, znak = 1, pokryte = 0, cena = 0, zaleglosc = 0;
  bool wazny = false, pokryty = false;
};

// The columns of the FIFO positions query read by name (KontrId may be missing).
struct KolumnyFifo {
  // KontrId is looked up with FindField, so it is null when the query lacks the column; przetworz
  // checks it before use.
  explicit KolumnyFifo(TKMQuery* q)
      : TypDok(q->FieldByName("TypDok")), KontrId(q->FindField("KontrId")), TypPoz(q->FieldByName("TypPoz")),
        PoziomCen(q->FieldByName("PoziomCen")), Data(q->FieldByName("Data")),
        KolejnyWDniu(q->FieldByName("KolejnyWDniu")), MagId(q->FieldByName("MagId")), NrDok(q->FieldByName("NrDok")),
        TowId(q->FieldByName("TowId")) {}
  // Each pointer belongs to the query passed in and is only valid while that query stays open.
  TMField *TypDok, *KontrId, *TypPoz, *PoziomCen, *Data, *KolejnyWDniu, *MagId, *NrDok, *TowId;
};

}  // namespace

// Maps each row's Klucz to the row. A later row with the same key replaces the earlier one in the
// map.
void TRapObrMag::IndeksujWiersze(const ObrMagGrupBuf& wiersze) {
  // Clearing first drops pointers to rows of an earlier buffer.
  IndeksWierszy.clear();
  ObrMagRec* w = nullptr;
  for (int i = 0; i < wiersze.GetIlosc(); ++i)
    if (wiersze.PobierzWsk(i, w)) IndeksWierszy[w->Klucz] = w;
}

void TRapObrMag::IndeksujTowaryStanow() { IndeksujWiersze(DaneIlWart->Wiersze); }

// Gives null for a goods item without a row; WyliczWartosciFifo then skips every position of that
// item.
ObrMagRec* TRapObrMag::ZnajdzWierszTowaru(int towId) {
  auto it = IndeksWierszy.find(towId);
  return it == IndeksWierszy.end() ? nullptr : it->second;
}

// Reads positions up to and including DataFifo, newest first within each goods item. The TowId
// ordering keeps an item's positions together, and the valuation loop relies on that to notice
// where one item ends.
void TRapObrMag::UstawSqlPozycjiFifo(TObject*, TKMQuery* zapytanie) {
  zapytanie->GetSQL()->Clear();
  AnsiString s = AnsiString("/*Wczytanie pozycji dok. do liczenia FIFO*/") + "SELECT PD.*,\r\n" +
                 " (select top 1 DokK.KontrId from DokKontr DokK where DokK.DokId = D.DokId) as KontrId, D.Data, "
                 "D.KolejnyWDniu, D.MagId, D.NrDok, D.TypDok, D.Opcja9, D.PoziomCen FROM PozDok PD" +
                 " INNER JOIN Dok D ON (PD.DokId = D.DokId) " + " WHERE D.Data <= " + TdtTools(DataFifo).ToDBField(9);
  // TowIdFifo of -1 means all goods.
  if (TowIdFifo != -1) s += " AND PD.TowId = " + AnsiString(TowIdFifo) + " ";
  s += AnsiString(" AND   D.Aktywny <> 0 ") + " ";
  if (!Magazyn.IsEmpty()) s += AnsiString(" AND ") + " D.MagId IN (" + ListaId(Magazyn) + ")";
  // The goods filter follows the kind: kind 9 takes the DaneStanow rows, kind 5 the DaneIlWart
  // rows, and any other kind adds no filter.
  const ObrMagGrupBuf* wiersze = RodzajRaportu == 9 && DaneStanow   ? &DaneStanow->Wiersze
                                 : RodzajRaportu == 5 && DaneIlWart ? &DaneIlWart->Wiersze
                                                                    : nullptr;
  if (TowaryWSql && wiersze) {
    const int n = getMaxIdWZapytaniu();
    AnsiString ids;
    ObrMagRec* w = nullptr;
    // Pass NrPrzebiegu takes the slice [p*n, (p+1)*n) of the rows. For example, with n = 500, pass
    // 2 lists the ids of rows 1000 to 1499.
    for (int i = NrPrzebiegu * n; i < (NrPrzebiegu + 1) * n && i < wiersze->GetIlosc(); ++i)
      if (wiersze->PobierzWsk(i, w)) ids += (ids.IsEmpty() ? AnsiString() : AnsiString(",")) + AnsiString(w->Klucz);
    s += " AND PD.TowId IN (" + ids + ")";
  }
  if (CenaIlWart == 6) s += AnsiString(" AND D.TypDok <> ") + "100";
  s += " ORDER BY ";
  // Without a single goods item, ordering by TowId first groups each item's positions.
  if (TowIdFifo == -1) s += "PD.TowId ASC, ";
  s += "D.Data DESC, D.KolejnyWDniu DESC, PD.Kolejnosc DESC ";
  zapytanie->GetSQL()->Add(s);
  zapytanie->SetCachedUpdates(false);
  // The valuation reads the result once, front to back.
  zapytanie->SetForwardOnly(true);
}

// This is the mirror of the FIFO query: one goods item's positions after DataFifo, oldest first.
void TRapObrMag::UstawSqlPozycjiTowaru(TObject*, TKMQuery* zapytanie) {
  TSQLLines* sql = zapytanie->GetSQL();
  sql->Clear();
  sql->Add("select PD.*, D.NrDok, D.Data, D.KolejnyWDniu, D.MagId, D.TypDok, D.PoziomCen from PozDok PD, Dok D");
  sql->Add("where PD.DokId = D.DokId");
  sql->Add(" and   PD.TowId = " + AnsiString(TowIdFifo));
  sql->Add(" and   D.Aktywny <> 0");
  sql->Add(" and   D.Data > " + TdtTools(DataFifo).ToDBField(9));
  if (!Magazyn.IsEmpty()) sql->Add(AnsiString(" and ") + " D.MagId in (" + ListaId(Magazyn) + ")");
  sql->Add(" order by D.Data asc, D.KolejnyWDniu asc, PD.Kolejnosc asc");
  zapytanie->SetCachedUpdates(false);
  zapytanie->SetForwardOnly(true);
}

void TRapObrMag::WyliczWartosciFifo(TFmORXProgress* okno, ObrMagBuf* wiersze) {
  UstawTekst1(okno, rapobrmag::Tekst("AFmProgrUstawTekAnsiStri_00010", "Obliczanie wartości FIFO"));
  UstawTekst2(okno, "0");
  TDmORXPozycjeDok poz(nullptr, DmWykazy, nullptr);
  // TowIdFifo of -1 makes the query cover every goods item.
  TowIdFifo = -1;
  // With dostawcy, each batch row carries the supplier of its delivery in AsId.
  const bool dostawcy = Wybor == 12 && RodzajRaportu == 9;
  // With partie, the result rows are replaced at the end by batch rows.
  const bool partie = StanyRozbicieNaDostawy || dostawcy;
  ObrMagBuf wierszePartii;
  ObrMagRec roboczy;
  int licznik = 0, poprzMag = -1, poprzTow = -1;
  TowarFifo t;

  // One batch row of the signed quantity and the value of a covered part (or of the rest).
  auto dodajPartie = [&](const AnsiString& nrDok, TDateTime data, int idGrupy, double ilosc, double wartosc) {
    // Copying roboczy, the current item's row, keeps the item's other fields on each batch row.
    ObrMagRec r = roboczy;
    r.NrDok = nrDok;
    r.DataDok = data;
    if (dostawcy) r.AsId = idGrupy;
    r.StanIlosc = ilosc;
    // Without OdKolejkiFifo, the price is derived from the rounded value. With it, the price is
    // rounded first and the value recomputed as price × quantity.
    if (!OdKolejkiFifo) {
      r.StanWart = KvRound(wartosc, 2);
      r.StanVAT = KvRound(PodatekZNetto(static_cast<int16_t>(roboczy.Stawka), r.StanWart), 2);
      if (r.StanIlosc != 0) r.StanCena = std::fabs(r.StanWart) / std::fabs(r.StanIlosc);
    } else {
      r.StanCena = KvRound(t.cena, 2);
      r.StanWart = KvRound(r.StanCena * r.StanIlosc, 2);
      r.StanVAT = KvRound(LkVatNaL(r.Stawka) * 0.01 * r.StanWart, 2);
    }
    wierszePartii.Dodaj(r);
  };

  // If nothing was covered, the last price read (or AktCenaEw when that is 0) values the whole
  // stock. Otherwise the rest takes the average price of the covered part. For example, stock 10
  // with 6 covered for 30.00 gives a price of 5 and a rest of 4 × 5 = 20.00, so 50.00 in total.
  auto zamknij = [&] {
    ObrMagRec& w = *t.wiersz;
    if (t.pozostalo >= t.doPokrycia) {
      if (t.cena == 0) t.cena = w.AktCenaEw;
    } else {
      t.cena = CenaNetto(t.doPokrycia - t.pozostalo, t.pokryte);
    }
    const double reszta = WartoscNetto(t.pozostalo, t.cena);
    t.pokryte += reszta;
    // The uncovered rest becomes a batch row with "-" as its number and an empty date.
    if (reszta != 0 && partie) dodajPartie("-", TDateTime(), -1, t.znak * t.pozostalo, t.znak * reszta);
    // A negative stock gets a negative value.
    if (w.StanIlosc < 0) t.pokryte = -t.pokryte;
    if (w.StanIlosc == 0) t.cena = 0;
    if (!OdKolejkiFifo) {
      w.StanWart = KvRound(t.pokryte, 2);
      w.StanVAT = KvRound(PodatekZNetto(static_cast<int16_t>(w.Stawka), w.StanWart), 2);
      w.StanCena = w.StanIlosc != 0 ? std::fabs(w.StanWart) / std::fabs(w.StanIlosc) : t.cena;
    } else {
      w.StanCena = KvRound(t.cena, 2);
      w.StanWart = KvRound(w.StanCena * w.StanIlosc, 2);
      w.StanVAT = KvRound(LkVatNaL(w.Stawka) * 0.01 * w.StanWart, 2);
    }
  };

  // Handles one position of the current item.
  auto przetworz = [&](const KolumnyFifo& k) {
    const int magId = k.MagId->GetAsInteger();
    // When the warehouse changes, its start point is refreshed by GetBO; this call is skipped
    // while consecutive positions share a warehouse.
    if (magId != poprzMag) {
      GetBO(magId, DataStartu, KolejnyStartu);
      poprzMag = magId;
    }
    const TDateTime data = k.Data->GetAsDateTime();
    // Positions before the warehouse's start point (an earlier day, or the same day with a lower
    // KolejnyWDniu) do not count.
    if (data.Val < DataStartu.Val || (data.Val == DataStartu.Val && k.KolejnyWDniu->GetAsInteger() < KolejnyStartu))
      return;
    const int typDok = k.TypDok->GetAsInteger();
    // Types 7 and 8 count only when KontrolaWgFIFO or PracaZPartiami is set.
    if (!KontrolaWgFIFO && !PracaZPartiami && (typDok == 7 || typDok == 8)) return;
    double q = poz.GetIloscEfektywna();
    if (typDok == 18) return;
    const int poziomCen = k.PoziomCen->GetAsInteger();
    long double netto = 0, podatek = 0;
    // The unit price is the net value at the given price kind divided by the quantity; it is only
    // called when q is non-zero.
    auto cenaZWartosci = [&](TDmORXPozycjeDok::TORXWKtorejCenie wycena) {
      poz.NettoIPodatek(netto, podatek, wycena, false, 0, false, 0, false, 0);
      return static_cast<double>(netto) / q;
    };
    if (typDok == 14 || typDok == 16) {
      // Price level 7, or type 16 at level 6, values the position at the purchase price.
      const bool zakupu = poziomCen == 7 || (typDok == 16 && poziomCen == 6);
      if (zakupu)
        t.cena = q != 0 ? cenaZWartosci(TDmORXPozycjeDok::wkcZak)
                        : (typDok == 14 ? KvRound(poz.GetCenaPoRabacie(), 2) : poz.GetCenaPoRabacie());
      else
        t.cena = q != 0 ? cenaZWartosci(TDmORXPozycjeDok::wkcMag) : poz.GetCenaMag();
    } else if (typDok == 7 || typDok == 8) {
      t.cena = poz.GetCenaMag();
    } else {
      t.cena = poz.GetCenaPoRabacie();
    }
    const int typPoz = k.TypPoz->GetAsInteger();
    if (typPoz == 1 || typPoz == 2 || typPoz == 3) {
      // A type-14 position with a non-positive quantity at price level 7 covers with its absolute
      // quantity, capped by what is left. The return carry-over is not applied to it.
      const bool otwarcie = typDok == 14 && q <= 0 && poziomCen == 7;
      if (!(q > 0 || otwarcie)) return;
      if (otwarcie) {
        q = std::min(-q, t.pozostalo);
      } else if (q >= t.zaleglosc) {
        q -= t.zaleglosc;
        t.zaleglosc = 0;
      } else {
        t.zaleglosc -= q;
        q = 0;
      }
      if (q <= 0) return;
      // Coverage is capped by the stock still open. For example, with 4 left a receipt of 6 covers
      // 4 and closes the item.
      if (q >= t.pozostalo) {
        q = t.pozostalo;
        t.pozostalo = 0;
      } else {
        t.pozostalo -= q;
      }
      const double v = WartoscNetto(q, t.cena);
      t.pokryte += v;
      // The batch row takes the document's counterparty, or the row's AsId when the column is
      // absent.
      if (partie)
        dodajPartie(k.NrDok->GetAsString(), data, k.KontrId ? k.KontrId->GetAsInteger() : roboczy.AsId, t.znak * q,
                    t.znak * v);
      if (t.pozostalo <= 0) t.pokryty = true;
    } else if (typPoz == 4) {
      // A return to the supplier lowers the older receipts read after it by its quantity
      // (an issue's effective quantity is negative here).
      if (typDok == 4 && !KontrolaWgFIFO && !PracaZPartiami) t.zaleglosc = -q;
    }
  };

  // Each pass reopens the query with its own slice of goods.
  const int przebiegi = LiczbaPrzebiegow();
  for (int p = 0; p < przebiegi; ++p) {
    NrPrzebiegu = p;
    poz.SetOnPrzygotujQuery([this](TObject* s, TKMQuery* q) { UstawSqlPozycjiFifo(s, q); });
    poz.WczytajZBazy();
    TKMQuery* q = poz.GetQuery();
    const KolumnyFifo k(q);
    // The reset keeps the item closed at the end of the previous pass from being closed again.
    t.wazny = t.pokryty = false;
    q->First();
    for (;;) {
      // The counter counts goods items. Progress and cancellation are checked on each position
      // read while the counter is a multiple of 100.
      if (licznik % 100 == 0) {
        if (CzyPrzerwac(okno)) Abort();
        UstawTekst2(okno, AnsiString(licznik));
      }
      const bool koniec = q->Eof();
      const int towId = koniec ? -1 : k.TowId->GetAsInteger();
      // Reaching Eof forces the close of the last item before leaving the pass.
      if (towId != poprzTow || koniec) {
        t.pokryty = false;
        if (t.wazny) zamknij();
        if (koniec) break;
        ++licznik;
        t.wiersz = ZnajdzWierszTowaru(towId);
        t.wazny = t.wiersz != nullptr;
        if (t.wazny) {
          t.pokryte = t.cena = t.zaleglosc = 0;
          // A zero stock gets znak -1 and nothing to cover.
          t.znak = t.wiersz->StanIlosc > 0 ? 1 : -1;
          t.pozostalo = t.doPokrycia = std::fabs(t.wiersz->StanIlosc);
          if (partie) roboczy = *t.wiersz;
        }
        poprzTow = towId;
      }
      if (t.wazny && !t.pokryty) przetworz(k);
      q->Next();
    }
    q->Close();
  }
  // The batch rows replace the result. The index is cleared because its pointers belonged to the
  // replaced rows.
  if (partie) {
    *wiersze = wierszePartii;
    IndeksWierszy.clear();  // its rows are gone
  }
}
