// Document positions classed for the chosen document kinds: 0 not counted, 1 a movement of a
// chosen kind, 2 of a kind not chosen, 3 the reverse movement of a chosen kind, 4 of one not
// chosen. Also the document types that the chosen sales-side kinds stand for.
#include <cmath>

#include "reports/data/NormalnaPozDok.h"
#include "reports/turnover/core/RapObrMag.h"

namespace {

// A document type whose class is one bit's choice: tak when the bit is chosen, else nie; on
// the purchase side nieFifo replaces nie when CenyZak is 1.
struct Regula {
  int typDok;
  int bit;
  int tak;
  int nie;
  int nieFifo;
};

const Regula kSprzedaz[] = {
    {10, 11, 1, 2, 2}, {11, 17, 1, 2, 2}, {20, 4, 1, 2, 2},   {21, 5, 1, 2, 2},   {23, 10, 1, 2, 2},
    {25, 12, 1, 2, 2}, {28, 34, 1, 2, 2}, {34, 2, 1, 2, 2},   {37, 2, 1, 2, 2},   {35, 2, 3, 4, 4},
    {38, 2, 3, 4, 4},  {36, 18, 1, 0, 0}, {55, 16, 1, 2, 2},  {64, 13, 1, 2, 2},  {69, 15, 1, 2, 2},
    {73, 29, 3, 4, 4}, {75, 19, 1, 2, 2}, {76, 20, 3, 4, 4},  {78, 21, 1, 2, 2},  {88, 22, 1, 2, 2},
    {100, 24, 1, 2, 2},
};

const Regula kZakup[] = {
    {2, 0, 1, 0, 0},   {4, 1, 3, 0, 4},   {9, 4, 1, 0, 0},   {12, 10, 1, 0, 2}, {14, 8, 1, 0, 2},
    {25, 5, 1, 0, 0},  {26, 3, 1, 0, 0},  {27, 6, 3, 0, 0},  {73, 18, 1, 0, 0}, {78, 12, 1, 0, 0},
    {81, 15, 1, 0, 0}, {88, 13, 1, 0, 0}, {91, 17, 1, 0, 0}, {100, 16, 1, 0, 0},
};

template <size_t N, class Bity>
bool Klasa(const Regula (&reguly)[N], const Bity& bity, int typDok, bool fifo, int& klasa) {
  for (const Regula& r : reguly)
    if (r.typDok == typDok) {
      klasa = bity.test(r.bit) ? r.tak : (fifo ? r.nieFifo : r.nie);
      return true;
    }
  return false;
}

// The internal documents (types 33 to 38), alike on the sales side and in the internal classifier.
int KlasaWewn(const TRodzajeDokSprzedazy& b, int typDok, int opcja2, int opcja4) {
  if (typDok == 33) {
    if (opcja4 == 1) return 0;
    return opcja2 == 1 ? (b.test(0) ? 1 : 2) : (b.test(1) ? 1 : 2);
  }
  int klasa = 0;
  if (typDok >= 34 && typDok <= 38 && Klasa(kSprzedaz, b, typDok, false, klasa)) return klasa;
  return 0;
}

// Document types of the chosen sales-side kinds, in this order: the type and the one or two
// bits that bring it in.
struct TypDlaBitow {
  int typDok;
  int bit1;
  int bit2;
};
const TypDlaBitow kTypySprzedazy[] = {
    {7, 3, 32},  {20, 4, -1},  {21, 5, -1},  {8, 6, -1},   {6, 7, 8},    {64, 13, -1}, {5, 9, -1},  {23, 10, -1},
    {10, 11, -1}, {25, 12, -1}, {100, 24, -1}, {69, 15, -1}, {1, 14, -1}, {55, 16, -1}, {11, 17, -1}, {5, 25, -1},
    {75, 19, -1}, {76, 20, -1}, {78, 21, -1}, {88, 22, -1}, {80, 23, 31}, {73, 29, -1},
};

}  // namespace

int TRapObrMag::KlasyfikujTypDok(int typDok, bool rozliczony, int opcja1, int ilosc, int opcja2, int opcja4) const {
  const TRodzajeDokSprzedazy& b = DokSprzedazy;
  switch (typDok) {
    case 1: return opcja1 != 1 ? 2 : (b.test(14) ? 1 : 2);
    case 5:
      if (b.test(25)) return 1;
      if (rozliczony) return 0;
      return b.test(9) ? 1 : 2;
    case 6: return opcja1 != 0 ? (b.test(8) ? 1 : 2) : (b.test(7) ? 1 : 2);
    case 7:
      if (b.test(32)) return 3;
      if (rozliczony) return 0;
      return b.test(3) ? 3 : 4;
    case 8: return opcja1 == 1 ? 0 : (b.test(6) ? 3 : 4);
    case 16: return CenyZak == 1 && ilosc < 0 ? 4 : 0;
    case 33: return KlasaWewn(b, typDok, opcja2, opcja4);
    case 66: return UwzglTypDok66 ? (b.test(4) ? 1 : 2) : 0;
    case 80:
      if (b.test(31)) return 1;
      if (rozliczony) return 0;
      return b.test(23) ? 1 : 2;
    default: break;
  }
  int klasa = 0;
  return Klasa(kSprzedaz, b, typDok, false, klasa) ? klasa : 0;
}

int TRapObrMag::KlasyfikujPozycjeSprzedazy(TDmPomBuf*, NormalnaPozDok* p, int*, int* wariant) {
  if (wariant) *wariant = 0;
  if (PrzedStartem(p, DataOstBO, KolejnyOstBO)) return 0;
  return KlasyfikujTypDok(p->GetTypDok(), p->GetCzyRozliczony(), p->GetOpcja1(),
                          static_cast<int>(std::trunc(p->GetIloscEfektywna())), p->GetOpcja2(), p->GetOpcja4());
}

int TRapObrMag::KlasyfikujPozycjeWewn(TDmPomBuf*, NormalnaPozDok* p, int*, int* wariant) {
  if (wariant) *wariant = 0;
  if (PrzedStartem(p, DataOstBO, KolejnyOstBO)) return 0;
  return KlasaWewn(DokSprzedazy, p->GetTypDok(), p->GetOpcja2(), p->GetOpcja4());
}

int TRapObrMag::KlasyfikujSprzedazKas(TDmPomBuf* m, NormalnaPozDok* p, int* klasa, int* wariant) {
  const int k = KlasyfikujPozycjeSprzedazy(m, p, klasa, wariant);
  return k != 0 ? k : KlasyfikujPozycjeWewn(m, p, klasa, wariant);
}

int TRapObrMag::KlasyfikujPozycjeZakupu(TDmPomBuf*, NormalnaPozDok* p, int*, int* wariant) {
  if (wariant) *wariant = 0;
  if (PrzedStartem(p, DataOstBO, KolejnyOstBO)) return 0;
  const TRodzajeDokZakupu& b = DokZakupu;
  const bool fifo = CenyZak == 1;
  const int typDok = p->GetTypDok();
  int klasa = 0;
  switch (typDok) {
    case 1: klasa = p->GetOpcja1() == 0 ? (b.test(9) ? 1 : (fifo ? 2 : 0)) : 0; break;
    case 3: klasa = p->GetOpcja1() == 1 ? (b.test(14) ? 1 : 0) : (b.test(2) ? 1 : 0); break;
    case 16: klasa = b.test(7) ? 1 : (fifo && p->GetIloscEfektywna() > 0 ? 2 : 0); break;
    case 82: klasa = b.test(11) ? (RodzajRaportu == 0 ? 1 : 3) : 0; break;
    default: Klasa(kZakup, b, typDok, fifo, klasa); break;
  }
  if (klasa == 0 && fifo && p->GetTypPoz() == 1 && typDok != 7 && typDok != 8) klasa = 2;
  return klasa;
}

void TRapObrMag::UstawTypyDokSprzedazy() {
  TypyDokSprzedazy.Clear();
  TypyDokWewn.Clear();
  const TRodzajeDokSprzedazy& b = DokSprzedazy;
  if (b.test(0) || b.test(1)) TypyDokWewn.Add(33);
  if (b.test(2))
    for (int t : {34, 37, 35, 38}) TypyDokWewn.Add(t);
  if (b.test(18)) TypyDokWewn.Add(36);
  auto bit = [&](int n) { return n >= 0 && b.test(n); };
  for (const TypDlaBitow& t : kTypySprzedazy) {
    if (t.typDok == 20 && UwzglTypDok66 && (b.test(4) || b.test(5))) TypyDokSprzedazy.Add(66);
    if (bit(t.bit1) || bit(t.bit2)) TypyDokSprzedazy.Add(t.typDok);
  }
}
