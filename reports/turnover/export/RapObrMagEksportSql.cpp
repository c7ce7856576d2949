// The loading passes with their goods chunks, and the export kind's positions query and its
// accumulation into the rows.
#include <algorithm>
#include <cmath>

#include "platform/dizod/DizodDates.h"
#include "reports/data/IntfPozDok.h"
#include "reports/data/Narzedzia.h"
#include "reports/turnover/core/RapObrMag.h"

namespace {

// Counting and valuation of a position by its document type: -1 left out, else the flag V.
int WycenaTypuDok(IntfPozDok* poz, bool uwzglTyp66) {
  switch (poz->GetTypDok()) {
    case 59: case 60: case 100:
      return -1;
    case 33:
      return poz->GetOpcja4() == 1 ? -1 : 1;
    case 66:
      return uwzglTyp66 ? 1 : -1;
    case 5: case 8: case 20: case 21: case 24: case 34: case 35: case 36: case 37: case 38:
      return 1;
    case 6: case 7: case 80:
      return poz->GetOpcja1() == 0 ? 1 : 0;
    default:
      return 0;
  }
}

using Wycena = void (IntfPozDok::*)(long double&, long double&);

// Net + tax (cena 0) or net alone (cena 1, 2) of one valuation.
double Wartosc(IntfPozDok* poz, Wycena w, int cena) {
  long double n = 0, p = 0;
  (poz->*w)(n, p);
  return static_cast<double>(cena == 0 ? n + p : n);
}

// A quantity rounded to 3 places; one that already is the double of its 3-place value is
// taken as it is (the reader's positions round their quantities already).
double Ilosc3(double q) {
  const double k = std::nearbyint(q * 1000.0);
  if (std::fabs(k) < 1e15 && k / 1000.0 == q) return q;
  return KvRound(q, 3);
}

}  // namespace

ObrMagRec* TRapObrMag::WierszTowaru(int towId) {
  if (!IndeksWierszyAktywny) {
    ObrMagRec wzor;
    wzor.Klucz = towId;
    int idx = 0;
    return BufObrotow.ZnajdzIdx(11, wzor, idx) ? BufObrotow.Rek(idx) : nullptr;
  }
  // While the reader runs the rows neither move nor change: an index by goods id stands in
  // for the binary search on key 11 (built on first use).
  if (IndeksWierszy.empty()) {
    BufObrotow.Sortuj(11, -1);
    for (int i = BufObrotow.GetIlosc() - 1; i >= 0; --i) IndeksWierszy[BufObrotow.Rek(i)->Klucz] = BufObrotow.Rek(i);
  }
  auto it = IndeksWierszy.find(towId);
  return it == IndeksWierszy.end() ? nullptr : it->second;
}

AnsiString TRapObrMag::FiltrTowarowIMagazynow(int przebieg) {
  AnsiString linia;
  if (CzyTowaryWSql()) {
    const int c = getMaxIdWZapytaniu();
    AnsiString ids;
    const int n = WierszeEksportu ? WierszeEksportu->Ilosc() : BufTowarow.GetIlosc();
    for (int i = c * przebieg; i < c * (przebieg + 1) && i < n; ++i) {
      if (!ids.IsEmpty()) ids += ",";
      ids += AnsiString(WierszeEksportu ? (*WierszeEksportu)[i].towId : static_cast<ObrMagTowRec*>(BufTowarow[i])->TowId);
    }
    linia += " AND PD.TowId IN (" + ids + ")";
  }
  if (!Magazyn.IsEmpty()) {
    AnsiString ids;
    for (int v : Magazyn.Values()) ids += AnsiString(ids.IsEmpty() ? "" : ",") + AnsiString(v);
    linia += " AND D.MagId IN (" + ids + ")";
  }
  return linia;
}

void TRapObrMag::UstawSqlEksportu(TDmPomBuf* m) {
  m->CzyscSQL();
  // Quantities only: the columns the reader requires and those the accumulation reads.
  if (IlosciEksportu)
    m->DodajSQL(
        "SELECT PD.TowId, PD.TypPoz, PD.TypTowaru, PD.IloscPlus, PD.IloscMinus, D.KolejnyWDniu, D.Data, D.TypDok, "
        "D.Opcja1, D.Opcja2, D.Opcja4, DK.KontrId ");
  else
    m->DodajSQL(
        "SELECT PD.*, D.KolejnyWDniu, D.Data, D.TypDok, D.MagId, D.Opcja1, D.Opcja2, D.opcja3, D.Opcja4, D.Opcja9, "
        "D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, DK.KontrId ");
  m->DodajSQL("FROM PozDok PD JOIN Dok D ON PD.DokId=D.DokId LEFT OUTER JOIN DokKontr DK ON DK.DokId=D.DokId");
  m->DodajSQL("WHERE D.Data<" + Data2SQLString(TDateTime(std::floor(DataKon.Val) + 1)));
  // Nothing before the start point's day counts (within that day the sequence decides, in
  // DodajPozycjeEksportu): the engine need not read it.
  double od = std::floor(DataOstBO.Val);
  if (!WyliczWartPocz) od = std::max(od, std::floor(DataPocz.Val));
  if (od > 0) m->DodajSQL(" AND D.Data>=" + Data2SQLString(TDateTime(od)));
  m->DodajSQL(" AND D.Aktywny <> 0");
  const AnsiString linia = FiltrTowarowIMagazynow(m->GetNrPrzebiegu());
  if (!linia.IsEmpty()) m->DodajSQL(linia);
  // Within a day by the document's sequence, then document and position: the last counted
  // counterparty (field 7 of the export) must not depend on the engine's row order.
  m->DodajSQL(" ORDER BY D.Data ASC, D.KolejnyWDniu ASC, D.DokId ASC, PD.Kolejnosc ASC");
}

int TRapObrMag::DodajPozycjeEksportu(TDmPomBuf*, IntfPozDok* poz, int*, int* wariant) {
  const TDateTime data = poz->GetData();
  const double dzien = std::floor(data.Val);
  const double start = std::floor(DataOstBO.Val);
  if (dzien < start || (dzien == start && poz->GetKolejnyWDniu() < KolejnyOstBO)) return 0;
  if (wariant) *wariant = 0;
  const int v = WycenaTypuDok(poz, UwzglTypDok66);
  if (v < 0) return 0;

  ObrMagRec* w = WierszTowaru(poz->GetTowId());
  if (!w) return 0;
  if (poz->GetKontrId() > 0) w->ProducentId = poz->GetKontrId();

  const int typPoz = poz->GetTypPoz();
  const int cena = CenaObrMag;
  // The position's value; none when quantities only are read (no type 0 is valued).
  double wart = 0, plus = 0, minus = 0;
  switch (IlosciEksportu ? 0 : typPoz) {
    case 1:
    case 4:
      if (cena == 2) wart = Wartosc(poz, v == 1 ? &IntfPozDok::NettoIPodatekMag : &IntfPozDok::NettoIPodatekZak, 1);
      else wart = Wartosc(poz, v == 1 ? &IntfPozDok::NettoIPodatekZak : &IntfPozDok::NettoIPodatekSprz, cena);
      break;
    case 2:
      plus = Wartosc(poz, cena == 2 ? &IntfPozDok::NettoIPodatekPlusMag : &IntfPozDok::NettoIPodatekPlusZak, cena);
      minus = Wartosc(poz, cena == 2 ? &IntfPozDok::NettoIPodatekMinusMag : &IntfPozDok::NettoIPodatekMinusZak, cena);
      break;
    case 3:
      wart = Wartosc(poz, cena == 2 ? &IntfPozDok::NettoIPodatekMag : &IntfPozDok::NettoIPodatekZak, cena);
      break;
    case 6:
      if (cena != 2)
        wart = Wartosc(poz, &IntfPozDok::NettoIPodatekZak, cena) - Wartosc(poz, &IntfPozDok::NettoIPodatekSprz, cena);
      break;
    default:
      break;
  }

  const bool przed = dzien < std::floor(DataPocz.Val);
  const double qE = Ilosc3(poz->GetIloscEfektywna());
  switch (typPoz) {
    case 1:
      if (przed) { w->IloscPocz += qE; w->WartPocz += wart; }
      else { w->IloscPrzych += qE; w->WartPrzych += wart; }
      break;
    case 2: {
      const double qP = Ilosc3(poz->GetIloscPlus()), qM = Ilosc3(poz->GetIloscMinus());
      if (przed) {
        w->IloscPocz += qP;
        w->IloscPocz -= qM;
        w->WartPocz += plus;
        w->WartPocz -= minus;
      } else {
        w->IloscPrzych += qP;
        w->IloscRozch += qM;
        w->WartPrzych += plus;
        w->WartRozch += minus;
      }
      break;
    }
    case 3:
      if (przed) { w->IloscPocz += qE; w->WartPocz += wart; }
      else if (poz->GetIloscEfektywna() >= 0) { w->IloscPrzych += qE; w->WartPrzych += wart; }
      else { w->IloscRozch += std::fabs(qE); w->WartRozch += std::fabs(wart); }
      break;
    case 4:
      // An issue holds its quantity in IloscMinus, so its effective quantity and its values
      // are negative: the issued amount is their opposite.
      if (przed) { w->IloscPocz += qE; w->WartPocz += wart; }
      else { w->IloscRozch -= qE; w->WartRozch -= wart; }
      break;
    case 6:
      if (przed) w->WartPocz += wart;
      else { w->WartPrzych += wart; w->WartPrzec += wart; }
      break;
    default:
      break;
  }
  return 0;
}
