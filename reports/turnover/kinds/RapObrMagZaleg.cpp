// Slow-moving goods (kind 8): from each goods item's current stock, the deliveries after the
// cut-off day are taken away newest first; what is left is explained by the deliveries on or
// before it, each recorded as a delivery entry. The summary shows the entries, or the goods
// (or groups) with their slow-moving quantity, value and share of the stock.
#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/dizod/DizodNumbers.h"
#include "reports/turnover/kinds/RapObrMagPozycje.h"

// The rows' fields: IloscPocz the slow-moving quantity (of an entry: its quantity), Kwota1 the
// remaining quantity of the walk, Znacznik the cap mark, WartPrzych and WartPrzychBrt the net
// and gross purchase values, WartRozchBrt the shown value, WartPrzec the share of the stock in
// percent, StanIlosc the current stock; an entry's shop id, document id, number and date in
// Liczba1, Liczba2, NrDok and DataDok. IloscZaleg repeats the slow-moving quantity for the
// row test.

namespace {

using Sumy = DaneTowZaleg;

// The gross retail value of a quantity at the row's net retail price.
double WartoscDetBrutto(const ObrMagRec& w, double ilosc) {
  return round(round((LkVatNaL(w.Stawka) * 0.01 + 1) * w.CenaDet, 2) * ilosc, 2);
}

}  // namespace

void TRapObrMag::WczytajZaleg(TFmORXProgress* okno) {
  DaneTowZaleg& dane = *DaneZaleg;
  for (int i = 0; i < dane.Wiersze.GetIlosc(); ++i) {
    ObrMagRec* w = dane.Wiersze.Rek(i);
    w->Kwota1 = w->StanIlosc;
    w->Znacznik = false;
  }
  dane.Wiersze2.Czysc();
  rapobrmag::CzytajPozycje(*this, &TRapObrMag::UstawSqlTowZalegajacych, &TRapObrMag::KlasyfikujPozycjeZaleg, nullptr,
                           &TRapObrMag::DodajPozycjeZaleg, okno,
                           rapobrmag::Tekst("DmPomWczytajOAnsiStri_00012", "Wczytanie danych o zakupach towarów"),
                           false);
}

void TRapObrMag::UstawSqlTowZalegajacych(TDmPomBuf* m) {
  m->CzyscSQL();
  m->DodajSQL(
      "SELECT PD.*, D.NrDok, D.KolejnyWDniu, D.Data, D.PoziomCen, D.TypDok, D.MagId, D.Opcja1, D.Opcja2, D.opcja3, "
      "D.Opcja4, D.Opcja9, D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, ");
  rapobrmag::DodajZrodloPozycji(m, !Dostawcy.IsEmpty(), true);
  if (std::floor(DataOstBO.Val) > 0) m->DodajSQL(" AND D.Data >= " + TdtTools(DataOstBO).ToDBField(9));
  m->DodajSQL(" AND D.Aktywny <> 0");
  AnsiString linia;
  if (CzyTowaryWSqlZaleg()) {
    const ObrMagBuf& wiersze = DaneZaleg->Wiersze;
    linia += TowaryPrzebiegu(m->GetNrPrzebiegu(), wiersze.GetIlosc(), [&](int i) { return wiersze.Rek(i)->Klucz; });
  }
  if (!Magazyn.IsEmpty()) linia += " AND D.MagId IN (" + ListaId(Magazyn) + ")";
  if (!linia.IsEmpty()) m->DodajSQL(linia);
  m->DodajSQL(" order by D.Data desc, D.KolejnyWDniu desc");
}

int TRapObrMag::KlasyfikujPozycjeZaleg(TDmPomBuf*, IntfPozDok* poz, int*, int* wariant) {
  if (wariant) *wariant = 0;
  if (PrzedStartem(poz, DataOstBO, KolejnyOstBO)) return 0;
  struct Regula {
    int rodzaj, typDok;
    int opcja1;  // -1 any, -2 any but 1, else that value
    int wynik;   // 1 receipt, 3 issue; -1: receipt when the quantity is positive, else none;
                 // -3: receipt when positive, else issue
  };
  static const Regula kReguly[] = {
      {0, 2, -1, 1},   {17, 91, -1, 1}, {1, 4, -1, 3},   {11, 82, -1, 3},  {15, 81, -1, 1},
      {10, 12, -1, 1}, {2, 3, -2, 1},   {14, 3, 1, 1},   {4, 9, -1, 1},    {5, 25, -1, -1},
      {16, 100, -1, -1}, {9, 1, -1, -3}, {6, 27, -1, 3}, {3, 26, -1, 1},   {12, 78, -1, -1},
      {13, 88, -1, -1},
  };
  const int typDok = poz->GetTypDok();
  const double ilosc = ZnakPozycji(poz) * poz->GetIloscEfektywna();
  for (const Regula& r : kReguly) {
    if (!DokZakupu.test(static_cast<size_t>(r.rodzaj)) || typDok != r.typDok) continue;
    if (r.opcja1 == -2 && poz->GetOpcja1() == 1) continue;
    if (r.opcja1 >= 0 && poz->GetOpcja1() != r.opcja1) continue;
    if (r.wynik == -1) return ilosc > 0 ? 1 : 0;
    if (r.wynik == -3) return ilosc > 0 ? 1 : 3;
    return r.wynik;
  }
  if (std::floor(poz->GetData().Val) > std::floor(DataPocz.Val)) return 0;
  if (typDok == 16) return ilosc >= 0 ? 1 : 0;
  if (typDok == 14) return 1;
  return poz->GetTypPoz() == 1 && ilosc > 0 ? 1 : 0;
}

int TRapObrMag::DodajPozycjeZaleg(TDmPomBuf* m, IntfPozDok* poz, int*, int* wariant) {
  const int klasa = KlasyfikujPozycjeZaleg(m, poz, nullptr, wariant);
  if (!Dostawcy.IsEmpty() && !Dostawcy.Contains(poz->GetKontrId())) return 0;
  if (klasa == 0) return 0;
  ObrMagBuf& wiersze = DaneZaleg->Wiersze;
  ObrMagRec wzor;
  wzor.Klucz = poz->GetTowId();
  int idx = 0;
  if (!wiersze.ZnajdzIdx(11, wzor, idx)) return 0;
  ObrMagRec* w = wiersze.Rek(idx);
  if (w->StanIlosc < 0) {
    w->IloscPocz = 0;
    return 0;
  }
  const int znak = ZnakPozycji(poz);
  const bool korektaPrasy = poz->GetTypDok() == 82;
  const double ilosc = round(znak * poz->GetIloscEfektywna(), 3);
  const double iloscWydana = korektaPrasy ? round(poz->GetIloscMinus(), 3) : ilosc;
  if (std::floor(poz->GetData().Val) > std::floor(DataPocz.Val)) {
    if (klasa == 1) w->Kwota1 -= ilosc;
    else w->Kwota1 += iloscWydana;
    return 0;
  }
  if (!(w->Kwota1 > 0.0001)) return 0;
  if (!w->Znacznik) {
    if (w->Kwota1 > w->StanIlosc) w->Kwota1 = w->StanIlosc;
    w->Znacznik = true;
  }
  ObrMagRec wpis(*w);
  long double netto = 0, podatek = 0;
  if (klasa == 1) {
    poz->NettoIPodatekZak(netto, podatek);
    netto *= znak;
    podatek *= znak;
    const double qSurowa = znak * poz->GetIloscEfektywna();
    if (qSurowa > w->Kwota1) {
      wpis.IloscPocz = round(w->Kwota1, 3);
      if (qSurowa != 0) {
        netto = netto * w->Kwota1 / qSurowa;
        podatek = podatek * w->Kwota1 / qSurowa;
      }
    } else {
      wpis.IloscPocz = ilosc;
    }
    w->Kwota1 -= ilosc;
    wpis.WartPrzych = static_cast<double>(netto);
    wpis.WartPrzychBrt = static_cast<double>(netto + podatek);
  } else {
    if (korektaPrasy) poz->NettoIPodatekMinusZak(netto, podatek);
    else {
      poz->NettoIPodatekZak(netto, podatek);
      netto *= znak;
      podatek *= znak;
    }
    w->Kwota1 += iloscWydana;
    wpis.IloscPocz = -iloscWydana;
    wpis.WartPrzych = -static_cast<double>(netto);
    wpis.WartPrzychBrt = -static_cast<double>(netto + podatek);
  }
  wpis.Liczba1 = poz->GetSklepId();
  wpis.Liczba2 = poz->GetDokId();
  wpis.NrDok = static_cast<NormalnaPozDok*>(poz)->GetNrDok();
  wpis.DataDok = poz->GetData();
  if (wpis.IloscPocz != 0) DaneZaleg->Wiersze2.Dodaj(wpis);
  return 0;
}

AnsiString TRapObrMag::TekstGrupyTowZaleg(int wiersz, const AnsiString& tekst) {
  if (!ZalegParam1 || wiersz <= 0 || !DaneZaleg || wiersz >= DaneZaleg->Wiersze.GetIlosc()) return tekst;
  return DaneZaleg->Wiersze.Rek(wiersz - 1)->Klucz == DaneZaleg->Wiersze.Rek(wiersz)->Klucz ? AnsiString() : tekst;
}

void TRapObrMag::PodsumujZaleg(TFmORXProgress* okno) {
  UstawTekst1(okno, rapobrmag::Tekst("AFmProgrUstawTekAnsiStri_00014", "Podsumowanie danych"));
  UstawTekst2(okno, "0");
  DaneTowZaleg& dane = *DaneZaleg;
  auto& s = dane.Sumy;
  const bool wCenachDet = ZalegParam3;  // retail gross prices, else net purchase values
  if (ZalegParam1) {
    dane.Wiersze.Czysc();
    dane.Wiersze = dane.Wiersze2;
    dane.Wiersze2.Czysc();
    dane.Wiersze.Sortuj(34, -1);
    s[Sumy::SumaIlosc] = s[Sumy::SumaStan] = s[Sumy::SumaProcent] = s[Sumy::SumaWartosc] = 0;
    for (int i = 0; i < dane.Wiersze.GetIlosc(); ++i) {
      ObrMagRec* w = dane.Wiersze.Rek(i);
      w->WartRozchBrt = wCenachDet ? WartoscDetBrutto(*w, w->IloscPocz) : w->WartPrzych;
      s[Sumy::SumaIlosc] += w->IloscPocz;
      s[Sumy::SumaStan] += w->StanIlosc;
      s[Sumy::SumaWartosc] += w->WartRozchBrt;
      w->WartPrzec = w->StanIlosc != 0 ? 100 * w->IloscPocz / w->StanIlosc : 0;
      w->IloscZaleg = w->IloscPocz;
    }
    return;
  }
  for (int i = 0; i < dane.Wiersze.GetIlosc(); ++i) dane.Wiersze.Rek(i)->IloscPocz = 0;
  for (int i = 0; i < dane.Wiersze2.GetIlosc(); ++i) {
    const ObrMagRec* e = dane.Wiersze2.Rek(i);
    ObrMagRec wzor;
    wzor.Klucz = e->Klucz;
    int idx = 0;
    if (!dane.Wiersze.ZnajdzIdx(11, wzor, idx)) continue;
    ObrMagRec* w = dane.Wiersze.Rek(idx);
    w->IloscPocz += e->IloscPocz;
    w->WartPrzych += e->WartPrzych;
    w->WartPrzychBrt += e->WartPrzychBrt;
    w->WartRozchBrt = WartoscDetBrutto(*w, w->IloscPocz);
  }
  s[Sumy::SumaIlosc] = s[Sumy::SumaWartZakNet] = s[Sumy::SumaWartosc] = s[Sumy::SumaStan] = s[Sumy::SumaProcent] = 0;
  GrupujWiersze(okno, dane.Wiersze, BufGrupSprzedazy);
  for (int i = 0; i < dane.Wiersze.GetIlosc();) {
    ObrMagRec* w = dane.Wiersze.Rek(i);
    if (std::fabs(w->IloscPocz) < 0.001 && Wybor != 2) {
      dane.Wiersze.Usun(i);
      continue;
    }
    ++i;
    w->IloscZaleg = w->IloscPocz;
    if (!wCenachDet) w->WartRozchBrt = w->WartPrzych;
    if (Wybor == 2 && w->AsId <= 0) continue;
    s[Sumy::SumaIlosc] += w->IloscPocz;
    s[Sumy::SumaStan] += w->StanIlosc;
    s[Sumy::SumaWartosc] += w->WartRozchBrt;
    s[Sumy::SumaWartZakNet] += w->WartPrzych;
    if (w->StanIlosc != 0) w->WartPrzec = 100 * w->IloscPocz / w->StanIlosc;
  }
  if (s[Sumy::SumaStan] != 0) s[Sumy::SumaProcent] = 100 * s[Sumy::SumaIlosc] / s[Sumy::SumaStan];
  dane.Wiersze2.Czysc();
}
