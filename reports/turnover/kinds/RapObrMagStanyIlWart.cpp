// Stock quantities and values (kind 5): the rows' prices, values and VAT in the chosen price
// kind, their margins against the book price, the totals per VAT rate and overall.
#include "platform/dizod/DizodNumbers.h"
#include "platform/rtl/DateUtils.h"
#include "platform/suite/ORXAsTreeNode.h"
#include "platform/suite/ORXStawkiVat.h"
#include "reports/data/Narzedzia.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/turnover/kinds/StawkiVatStanow.h"

namespace {

// The per-warehouse stock sums of one part into another.
void DodajStanMagazynu(ObrMagMagRec& cel, const ObrMagMagRec& z) {
  cel.StanIlosc += z.StanIlosc;
  cel.StanWart += z.StanWart;
  cel.StanVAT += z.StanVAT;
  cel.StanMin += z.StanMin;
  cel.StanMax += z.StanMax;
}

// The margin of a row by the margin basis (0 net, 1 gross, 2 none); the value fields hold
// the purchase and sale values of that basis.
void MarzaWiersza(ObrMagRec& w, int marzaNetBrt) {
  switch (marzaNetBrt) {
    // Prices are rounded before they are multiplied, so the margin is the sale value minus the
    // purchase value. AktCenaEw 2.50, CenaDet 3.10 and 4 units give 10.00, 12.40 and a margin of
    // 2.40.
    case 0: {
      const double z = KvRound(w.AktCenaEw, 2), p = KvRound(w.CenaDet, 2);
      w.WartPrzych = KvRound(w.StanIlosc * z, 2);
      w.WartRozch = KvRound(w.StanIlosc * p, 2);
      w.MarzaKwota = KvRound(w.StanIlosc * (p - z), 2);
      break;
    }
    case 1: {
      // The gross basis turns both prices gross with the row's rate; at 23%, a CenaDet of 10
      // becomes 12.30.
      const double r = LkVatNaL(w.Stawka) * 0.01;
      const double p = KvRound((1 + r) * w.CenaDet, 2), z = KvRound((1 + r) * w.AktCenaEw, 2);
      w.WartPrzych = KvRound(w.StanIlosc * z, 2);
      w.WartRozch = KvRound(w.StanIlosc * p, 2);
      w.MarzaKwota = KvRound(w.StanIlosc * (p - z), 2);
      break;
    }
    // Basis 2 leaves the values as they are and only clears the margin amount.
    case 2: w.MarzaKwota = 0; break;
    default: break;
  }
}

// Price, value and VAT of a row in the price kind; what the row adds to its VAT-rate row (net
// and VAT). False for a price kind outside 0..7 (nothing changes, nothing is added).
bool CenaWiersza(ObrMagRec& w, int cenaIlWart, bool odKolejkiFifo, double& netto, double& vat) {
  const double r = LkVatNaL(w.Stawka) * 0.01;
  switch (cenaIlWart) {
    case 0:
    case 1:
    case 2:
    case 3: {
      // Kinds 0 to 3 give a gross stock value. Kind 0 takes the VAT out of the gross price; the
      // others compute it from the net price. Net price 10 at 23% and 3 units give a value of
      // 36.90, VAT of 6.90 and a returned net of 30.00.
      const double c = cenaIlWart == 0 ? w.CenaDet : cenaIlWart == 1 ? w.Cena2 : cenaIlWart == 2 ? w.Cena3 : w.Cena4;
      const double g = KvRound((1 + r) * c, 2);
      const double u = cenaIlWart == 0 ? KvRound(r * g / (1 + r), 2) : KvRound(r * c, 2);
      w.StanCena = g;
      w.StanWart = KvRound(g * w.StanIlosc, 2);
      w.StanVAT = KvRound(u * w.StanIlosc, 2);
      vat = w.StanVAT;
      netto = w.StanWart - w.StanVAT;
      return true;
    }
    case 4:
    case 5: {
      // Kind 4 prices at the purchase price. Kind 5 uses the stored value's average, falling back
      // to the purchase price for a zero quantity. The value is recomputed for kind 4, and for
      // kind 5 only with odKolejkiFifo.
      if (cenaIlWart == 4) w.StanCena = KvRound(w.AktCenaEw, 2);
      else w.StanCena = w.StanIlosc != 0 ? KvRound(w.StanWart / w.StanIlosc, 2) : KvRound(w.AktCenaEw, 2);
      const double u = KvRound(r * w.StanCena, 2);
      if (cenaIlWart == 4 || odKolejkiFifo) w.StanWart = KvRound(w.StanCena * w.StanIlosc, 2);
      w.StanVAT = KvRound(u * w.StanIlosc, 2);
      break;
    }
    // Kind 6 keeps the price and values set by WyliczWartosciFifo before the loop.
    case 6: break;
    case 7: {
      w.StanCena = KvRound(w.CenaDet, 2);
      const double u = KvRound(r * w.StanCena, 2);
      w.StanWart = KvRound(w.StanCena * w.StanIlosc, 2);
      w.StanVAT = KvRound(u * w.StanIlosc, 2);
      break;
    }
    default: return false;
  }
  // Kinds 4 to 7 hold a net stock value, which is returned whole as the net part.
  vat = w.StanVAT;
  netto = w.StanWart;
  return true;
}

}  // namespace

void TRapObrMag::WczytajStanyIlWart(TFmORXProgress* okno) {
  DaneStanowIlWart& dane = *DaneIlWart;
  ObrMagBuf& wiersze = *dane.Wiersze.GetBuf();
  // For kind 6, FIFO values are computed as of the current date before any row is priced.
  if (CenaIlWart == 6) {
    IndeksujTowaryStanow();
    DataFifo = Date();
    WyliczWartosciFifo(okno, &wiersze);
  }
  UstawTekst1(okno, rapobrmag::Tekst("AFmProgrUstawTekAnsiStri_00011", "Podsumowanie danych"));
  UstawTekst2(okno, "0");

  BufTowarow.Czysc();
  TStawkiVatStanow stawki(StawkiVatStanow, BufStawekVat);
  for (int i = 0; i < wiersze.GetIlosc(); ++i) {
    ObrMagRec& w = *wiersze.Rek(i);
    ObrMagRec& stawka = stawki.Wiersz(w.Stawka, w.Stawka);
    MarzaWiersza(w, MarzaNetBrt);
    double netto = 0, vat = 0;
    if (CenaWiersza(w, CenaIlWart, OdKolejkiFifo, netto, vat)) {
      stawka.StanVAT += vat;
      stawka.StanWart += netto;
    }
  }

  // Rows are grouped before zero rows are removed. Removal runs from the end, so the indexes still
  // to visit stay valid; assortment reports (Wybor 2) keep every row.
  GrupujWiersze(okno, wiersze, BufGrupSprzedazy);
  if (PominZerowe && Wybor != 2)
    for (int i = wiersze.GetIlosc() - 1; i >= 0; --i)
      if (wiersze.Rek(i)->StanIlosc == 0 && wiersze.Rek(i)->StanWart == 0) wiersze.Usun(i);
  stawki.Sumuj(SumaNettoStawek, SumaVatStawek);

  // The per-warehouse totals and all report totals are rebuilt from the rows.
  wiersze.SumyMag.Czysc();
  SumaWartZakNet = SumaWaga = SumaMarzaProc = SumaMarzaKwota = SumaStanWart = SumaStanIlosc = SumaStanVAT = 0;
  for (int i = 0; i < wiersze.GetIlosc(); ++i) {
    ObrMagRec& w = *wiersze.Rek(i);
    // In assortment reports, rows with AsId 0 or less are left out of every total.
    if (Wybor == 2 && w.AsId <= 0) continue;
    for (int m = 0; m < w.Magazyny.GetIlosc(); ++m) {
      const ObrMagMagRec& czesc = *w.Magazyny.Rek(m);
      ObrMagMagRec suma;
      wiersze.SumyMag.PobierzMag(czesc.MagId, suma);
      DodajStanMagazynu(suma, czesc);
      wiersze.SumyMag.UstawMag(czesc.MagId, suma);
    }
    SumaStanIlosc += w.StanIlosc;
    SumaStanWart += w.StanWart;
    SumaStanVAT += w.StanVAT;
    SumaMarzaKwota += w.MarzaKwota;
    SumaWartZakNet += w.WartPrzych;
    SumaWaga += w.StanIlosc * w.IleKgL;
    // MarzaWStu 0 relates the margin to the purchase value, and 1 to the sale value: purchase 80
    // with margin 20 gives 25% or 20%. Any other MarzaWStu leaves MarzaProc unchanged.
    if (w.WartPrzych == 0) w.MarzaProc = 0;
    else if (MarzaWStu == 0) w.MarzaProc = 100 * w.MarzaKwota / w.WartPrzych;
    else if (MarzaWStu == 1) w.MarzaProc = 100 * w.MarzaKwota / (w.WartPrzych + w.MarzaKwota);
  }

  // The leaf assortments' warehouse parts carried up to every ancestor row.
  if (Wybor == 2 && StanyParam1 && IndeksWezlow) {
    // Sorting by key 49 lets ZnajdzIdx find a row by AsId; the rows are sorted back by key 11
    // afterwards.
    wiersze.Sortuj(49, -1);
    auto wiersz = [&wiersze](int klucz) -> ObrMagRec* {
      ObrMagRec wzor;
      wzor.AsId = klucz;
      int idx = 0;
      return wiersze.ZnajdzIdx(49, wzor, idx) ? wiersze.Rek(idx) : nullptr;
    };
    for (const TORXAsIdxNode* linia : *IndeksWezlow) {
      const TORXAsTreeNode* n = linia->Wezel;
      // Only nodes of kind 2 or 3 are carried up. The climb stops at the first ancestor without a
      // row, or after adding to an ancestor of kind 0.
      if (n->Rodzaj != 2 && n->Rodzaj != 3) continue;
      const ObrMagRec* lisc = wiersz(KluczWezla(n));
      if (!lisc) continue;
      for (const TORXAsTreeNode* p = n->Rodzic; p; p = p->Rodzic) {
        ObrMagRec* rodzic = wiersz(KluczWezla(p));
        if (!rodzic) break;
        for (int m = 0; m < lisc->Magazyny.GetIlosc(); ++m) {
          const ObrMagMagRec& czesc = *lisc->Magazyny.Rek(m);
          ObrMagMagRec suma;
          rodzic->PobierzMag(czesc.MagId, suma);
          DodajStanMagazynu(suma, czesc);
          rodzic->UstawMag(czesc.MagId, suma);
        }
        if (p->Rodzaj == 0) break;
      }
    }
    wiersze.Sortuj(11, -1);
  }

  // The total margin percent uses the same basis as the rows, and stays 0 without a purchase
  // value.
  SumaMarzaProc = 0;
  if (SumaWartZakNet != 0) {
    if (MarzaWStu == 0) SumaMarzaProc = 100 * SumaMarzaKwota / SumaWartZakNet;
    else if (MarzaWStu == 1) SumaMarzaProc = 100 * SumaMarzaKwota / (SumaWartZakNet + SumaMarzaKwota);
  }
}
