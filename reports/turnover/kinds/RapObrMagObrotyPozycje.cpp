// The turnover kind's accumulation: each position of the query adds its quantity, value and
// discount part to the row of its goods item or group, as opening stock before the period
// and as receipts or issues in it. The position object gives an issue its quantity in
// IloscMinus, so the effective quantity of a position counted as an issue, and its
// valuations, are the opposite of the issued amounts. Every valuation is taken in the direction
// of the quantity it values, whether the shop stores its amounts signed or not.
#include <cmath>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXTypyTowaru.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/IntfPozDok.h"
#include "reports/data/Narzedzia.h"
#include "reports/data/NormalnaPozDok.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"

namespace {

using Wycena = void (IntfPozDok::*)(long double&, long double&);
using WycenaMag = void (NormalnaPozDok::*)(double&, double&);

// A linear membership test over a short literal list.
bool Jest(int t, std::initializer_list<int> lista) {
  for (int v : lista)
    if (v == t) return true;
  return false;
}

// The quantity a valuation values: its plus or minus part, else the effective one (`qE`, the
// position's rounded effective quantity).
double IloscWyceny(NormalnaPozDok* p, Wycena w, double qE) {
  // A plus valuation values IloscPlus and a minus one IloscMinus. Any other valuation values the
  // effective quantity passed in.
  static const Wycena kPlus[] = {&IntfPozDok::NettoIPodatekPlusZak, &IntfPozDok::NettoIPodatekPlusSprz,
                                 &IntfPozDok::NettoIPodatekPlusMag};
  static const Wycena kMinus[] = {&IntfPozDok::NettoIPodatekMinusZak, &IntfPozDok::NettoIPodatekMinusSprz,
                                  &IntfPozDok::NettoIPodatekMinusMag};
  for (Wycena x : kPlus)
    if (x == w) return p->GetIloscPlus();
  for (Wycena x : kMinus)
    if (x == w) return p->GetIloscMinus();
  return qE;
}

// The price kind of a valuation member, as NormalnaPozDok::Netto numbers them.
int RodzajWyceny(Wycena w) {
  // The index in this table, 0 to 8, is the number passed to Netto. Any other member gives -1.
  static const Wycena kRodzaje[] = {
      &IntfPozDok::NettoIPodatekZak,      &IntfPozDok::NettoIPodatekSprz,      &IntfPozDok::NettoIPodatekMag,
      &IntfPozDok::NettoIPodatekPlusZak,  &IntfPozDok::NettoIPodatekPlusSprz,  &IntfPozDok::NettoIPodatekPlusMag,
      &IntfPozDok::NettoIPodatekMinusZak, &IntfPozDok::NettoIPodatekMinusSprz, &IntfPozDok::NettoIPodatekMinusMag};
  for (int i = 0; i < 9; ++i)
    if (kRodzaje[i] == w) return i;
  return -1;
}

// Net + tax (valuation 0) or net alone (1 and 2), each in the direction of its quantity.
double Wartosc(NormalnaPozDok* p, Wycena w, int cena, double qE) {
  const double q = IloscWyceny(p, w, qE);
  // For price kinds other than 0, a valuation listed in the table is read through Netto, and the
  // member is not called. Kind 0 calls the member and adds the tax.
  if (cena != 0) {
    if (const int rodzaj = RodzajWyceny(w); rodzaj >= 0) return WKierunku(static_cast<double>(p->Netto(rodzaj)), q);
  }
  long double n = 0, t = 0;
  (p->*w)(n, t);
  const double netto = WKierunku(static_cast<double>(n), q);
  return cena == 0 ? netto + WKierunku(static_cast<double>(t), q) : netto;
}

// The net of a warehouse-price valuation (valuation 2 counts net values).
double WartoscMag(NormalnaPozDok* p, WycenaMag w) {
  double n = 0, t = 0;
  (p->*w)(n, t);
  // Only the net is returned; the tax part is dropped.
  return n;
}

// The group key of a goods item by the goods choice, from the report goods buffer.
struct KluczGrupy {
  int wybor;
  int kolumna;  // PobierzPoleTowaruRapInt column
};
// Choices 2, 3, 4 and 15 group by a goods column. Any other choice gives -1 and so keys rows by
// goods id.
constexpr KluczGrupy kKluczeGrup[] = {{2, 0}, {3, 2}, {4, 3}, {15, 5}};

int KolumnaGrupy(int wybor) {
  for (const auto& k : kKluczeGrup)
    if (k.wybor == wybor) return k.kolumna;
  return -1;
}

// The new group row of a goods item: its id and name, or 0 and the language text when the
// goods item has none.
struct NowaGrupa {
  int wybor;
  int (TRapBuforTowarow::*id)() const;
  AnsiString (TRapBuforTowarow::*nazwa)() const;
  const char* idTekstu;
  const char* brak;
};
const NowaGrupa kNoweGrupy[] = {
    {3, &TRapBuforTowarow::GetKatId, &TRapBuforTowarow::GetKategoria, "RapObrMObrMagZaorecNazwa_00005",
     "<KATEGORIA NIEOKREŚLONA>"},
    {4, &TRapBuforTowarow::GetProducent, &TRapBuforTowarow::GetNazwaProducenta, "RapObrMObrMagZaorecNazwa_00004",
     "<PRODUCENT NIEOKREŚLONY>"},
    {15, &TRapBuforTowarow::GetArtId, &TRapBuforTowarow::GetArtykul, "RapObrMObrMagZaorecNazwa_00003",
     "<ARTYKUŁ NIEOKREŚLONY>"},
};

}  // namespace

// A true result means the classes 1 and 4 split the value into purchase and discount. Types 66,
// 25, 73 and 78 also write *klasa, so it must be non-null for them. For example, quantity -2 with
// Param1 0 gives class 4, and quantity 2 gives 1.
bool TRapObrMag::CzyRabatPozycji(int t, int opcja1, double ilosc, int* klasa) const {
  if (Jest(t, {5, 8, 20, 21, 24, 33, 34, 35, 36, 37, 38, 75, 76})) return true;
  if (Jest(t, {6, 7, 80})) return opcja1 == 0;
  if (t == 66) {
    *klasa = 4;
    return true;
  }
  if (Jest(t, {25, 73, 78})) *klasa = (Param1 == 1 || ilosc >= 0) ? 1 : 4;
  return false;
}

bool TRapObrMag::CzyLiczycWCenieMag(TDmPomBuf* m, NormalnaPozDok* p, int* klasa, int* wariant) {
  // With batch work, positions are never valued at the warehouse price.
  if (PracaZPartiami) return false;
  const int k = KlasyfikujPozycjeZakupu(m, p, klasa, wariant);
  // The quantity is rounded to 3 places, so a tiny remainder counts as zero.
  const double q = KvRound(p->GetIloscEfektywna(), 3);
  const int t = p->GetTypDok(), pc = p->GetPoziomCen();
  bool wynik;
  // The result depends on the purchase class. For class 1, a document 16 at price level 5, 6 or 7
  // with a positive quantity gives false; types 1 and 26 give true only at zero quantity; any type
  // other than 69 gives true.
  if (k == 1) {
    if (t == 16) wynik = !(Jest(pc, {7, 6, 5}) && q > 0);
    else if (t == 1 || t == 26) wynik = q == 0;
    else wynik = t != 69;
  } else if (k == 3) {
    wynik = t == 1 ? q == 0 : true;
  } else {
    wynik = Jest(t, {21, 20, 8});
  }
  // Types 6 and 7 with a nonzero Opcja1 are always valued at the warehouse price, whatever the
  // class gave.
  if ((t == 6 || t == 7) && p->GetOpcja1() != 0) wynik = true;
  return wynik;
}

bool TRapObrMag::CzyTowarWRaporcie(int towId) {
  TRapBuforTowarow* b = GetBuforTowarow();
  // The buffer is positioned first, so every getter below reads this goods item.
  b->UstawNaTowarze(towId);
  // The goods set filters only for choices 0 and 5 or with WybTowGrupowanie. Like every set below,
  // it filters only when it is not empty.
  if ((Wybor == 0 || Wybor == 5 || WybTowGrupowanie) && !TowaryRaportu.IsEmpty() && !TowaryRaportu.Contains(towId))
    return false;
  if (!Producent.IsEmpty() && !Producent.Contains(b->GetProducent())) return false;
  if (!Kategoria.IsEmpty() && !Kategoria.Contains(b->GetKatId())) return false;
  if (!Artykuly.IsEmpty() && !Artykuly.Contains(b->GetArtId())) return false;
  if (!Asortyment.IsEmpty() && !Asortyment.Contains(b->GetAsId())) return false;
  if (PominUsunieteTow && b->GetAktywny() == 0) return false;
  // With Param3 0, goods whose type does not change stock are left out.
  if (Param3 == 0 && !CzyTypTowaruZmieniaStan(b->GetTypTowaru())) return false;
  if (!TowaryDostawcow.IsEmpty() && !TowaryDostawcow.Contains(towId)) return false;
  return true;
}

void TRapObrMag::ZnajdzOstatniDokKolejkiFifo() {
  // The start is reset first, so an empty query leaves no FIFO start.
  DataStartuFifo = TDateTime();
  KolejnyStartuFifo = -1;
  TKMQuery q(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(&q);
  UstawSqlOstatniegoDokFifo(&q);
  q.Open();
  if (!q.Eof()) {
    DataStartuFifo = q.FieldByName("Data")->GetAsDateTime();
    KolejnyStartuFifo = q.FieldByName("KolejnyWDniu")->GetAsInteger();
  }
  q.Close();
}

// The row of a goods item's positions: found by its goods or group key, or made; null when the
// goods item is not in the report.
ObrMagMiniRec* TRapObrMag::WierszObrotow(int towId) {
  DaneObrotowMag& dane = *DaneObrotow;
  TRapBuforTowarow* bufor = GetBuforTowarow();
  const int kolumna = KolumnaGrupy(Wybor);
  int klucz = towId;
  if (kolumna >= 0) {
    // For grouped choices, the report filter runs before the lookup, because a group row may
    // already exist through other goods.
    if (!CzyTowarWRaporcie(towId)) return nullptr;
    klucz = PobierzPoleTowaruRapInt(bufor, towId, kolumna);
    // Goods without a category, producer or article share the one row filed under 0.
    if (Wybor != 2 && klucz < 0) klucz = 0;
  }
  ObrMagMiniRec* w = nullptr;
  if (const auto it = dane.IndeksObrotow.find(klucz); it != dane.IndeksObrotow.end()) {
    w = dane.Wiersze.Rek(it->second);
  } else {
    // For goods rows, the filter runs only when a row is made; a goods item that already has a row
    // passed it earlier.
    if (kolumna < 0 && !CzyTowarWRaporcie(towId)) return nullptr;
    ObrMagMiniRec nowy;
    bufor->UstawNaTowarze(towId);
    if (Wybor == 2) {
      nowy.Klucz = bufor->GetAsId();
      nowy.Nazwa = bufor->GetAsortyment();
    } else if (kolumna >= 0) {
      for (const auto& g : kNoweGrupy) {
        if (g.wybor != Wybor) continue;
        const int id = (bufor->*g.id)();
        // A negative id gives key 0 and the language text. Such goods then share the row that the
        // earlier key mapping files under 0.
        if (id < 0) {
          nowy.Klucz = 0;
          nowy.Nazwa = rapobrmag::Tekst(g.idTekstu, g.brak);
        } else {
          nowy.Klucz = id;
          nowy.Nazwa = (bufor->*g.nazwa)();
        }
      }
    } else {
      nowy.Klucz = towId;
      nowy.Towar = dane.TowarWiersza(*bufor, towId);
      nowy.Nazwa = nowy.Towar->Nazwa();
    }
    dane.Wiersze.Dodaj(nowy);
    // The index is updated at once, so the next position with the same key finds this row.
    dane.IndeksObrotow[nowy.Klucz] = dane.Wiersze.GetIlosc() - 1;
    w = dane.Wiersze.Rek(dane.Wiersze.GetIlosc() - 1);
  }
  return w;
}

int TRapObrMag::ObrMagZaliczPozycje(TDmPomBuf* m, NormalnaPozDok* p, int* klasaCzytnika, int* wariant) {
  if (wariant) *wariant = 0;
  // The document's columns and start points at its first position; without the DokId column
  // (0) at every position.
  DokumentObrotow& dok = OstatniDokumentObrotow;
  const int dokId = p->GetDokId();
  // A DokId of 0 never matches the cache, so the start points are read again at each position.
  if (dokId == 0 || dokId != dok.DokId) {
    dok.DokId = dokId;
    dok.TypDok = p->GetTypDok();
    dok.Liczony = false;
    // These types return before Liczony is set, so every later position of the same document is
    // skipped at the next check.
    if (dok.TypDok == 59 || dok.TypDok == 60 || dok.TypDok == 66) return 0;
    dok.Dzien = std::floor(p->GetData().Val);
    dok.KolejnyWDniu = p->GetKolejnyWDniu();
    dok.MagId = p->GetMagId();
    dok.Opcja1 = p->GetOpcja1();
    dok.PoziomCen = p->GetPoziomCen();
    // GetBO fills the opening-balance start of the document's warehouse. With RemZamykaOkres, the
    // stock-taking start also cuts off earlier documents.
    GetBO(dok.MagId, DataOstBO, KolejnyOstBO);
    if (PrzedStartem(dok.Dzien, dok.KolejnyWDniu, DataOstBO, KolejnyOstBO)) return 0;
    if (RemZamykaOkres) {
      GetRemanent(dok.MagId, DataStartu2, KolejnyStartu2);
      if (PrzedStartem(dok.Dzien, dok.KolejnyWDniu, DataStartu2, KolejnyStartu2)) return 0;
    }
    dok.Liczony = true;
  }
  if (!dok.Liczony) return 0;
  const int t = dok.TypDok;
  const double dzien = dok.Dzien;
  // Quantities of the position view come rounded to 3 places.
  const double qE = p->GetIloscEfektywna();
  // The class starts as the position's own type. CzyRabatPozycji may override it, and Param3 2 may
  // force it to 4 below.
  int klasa = p->GetTypPoz();
  const bool rabat = CzyRabatPozycji(t, dok.Opcja1, qE, &klasa);
  const int towId = p->GetTowId();
  // The row filters run after the discount test, so a position without goods still has its class
  // set before it is dropped.
  if (towId <= 0) return 0;

  ObrMagMiniRec* w = WierszObrotow(towId);
  if (!w) return 0;

  if (Param3 == 2 && Jest(t, {33, 35, 34}) && !CzyTypTowaruZmieniaStan(p->GetTypTowaru())) klasa = 4;
  // A goods item's positions mostly share one rate: the set is asked only when it changes.
  if (WierszeTowarowe) {
    const int stawka = p->GetStawka();
    const auto stawki = w->Zbior.Values();
    // Only the last of the rates is compared. A rate seen earlier but not last is added again, and
    // the set's own rules settle duplicates.
    if (stawki.empty() || stawki.back() != stawka) w->Zbior.Add(stawka);
  }

  const int cena = CenaObrMag;
  const bool flaga = KontrolaWgFIFO || PracaZPartiami;
  const int pc = dok.PoziomCen;
  // F(x, y): y when the position counts at its warehouse price.
  auto wgMag = [&](Wycena x, WycenaMag y) {
    return CzyLiczycWCenieMag(m, p, klasaCzytnika, wariant) ? WartoscMag(p, y) : Wartosc(p, x, 2, qE);
  };
  auto wart = [&](Wycena x) { return Wartosc(p, x, cena, qE); };
  // A document dated before the period's first day counts as opening stock.
  const bool przed = dzien < std::floor(DataPocz.Val);
  double v = 0, d = 0, plus = 0, minus = 0;

  switch (klasa) {
    case 1:
    case 4: {
      // Outside price kind 2, a discount position splits its value. For example, purchase 80 and
      // sale 100 give v 80 and d 20; the row then takes 100 as value and 20 as discount.
      if (cena != 2) {
        if (rabat) {
          v = wart(&IntfPozDok::NettoIPodatekZak);
          d = wart(&IntfPozDok::NettoIPodatekSprz) - v;
        } else {
          v = wart(&IntfPozDok::NettoIPodatekSprz);
        }
      } else if (klasa == 1) {
        if (flaga) {
          if (t == 73 || PracaZPartiami) v = wart(&IntfPozDok::NettoIPodatekMag);
          else if (rabat || qE < 0 || Jest(t, {100, 78, 3, 26, 25, 7, 12}))
            v = wgMag(&IntfPozDok::NettoIPodatekMag, &NormalnaPozDok::WartoscWCenieMag);
          else v = wart(&IntfPozDok::NettoIPodatekZak);
        } else if (Jest(t, {7, 8, 76})) {
          v = wart(&IntfPozDok::NettoIPodatekMag);
        } else if (Jest(t, {25, 78, 100})) {
          v = wart(pc == 6 ? &IntfPozDok::NettoIPodatekZak : &IntfPozDok::NettoIPodatekMag);
        } else {
          v = wart(&IntfPozDok::NettoIPodatekZak);
        }
      } else {
        if (flaga) v = wgMag(&IntfPozDok::NettoIPodatekMag, &NormalnaPozDok::WartoscWCenieMag);
        else if (Jest(t, {4, 10, 11, 27})) v = wart(&IntfPozDok::NettoIPodatekZak);
        else if (Jest(t, {23, 100})) v = wart(pc == 6 ? &IntfPozDok::NettoIPodatekZak : &IntfPozDok::NettoIPodatekMag);
        else if (Jest(t, {6, 80}))
          v = wart(dok.Opcja1 != 0 && pc == 6 ? &IntfPozDok::NettoIPodatekZak : &IntfPozDok::NettoIPodatekMag);
        else v = wart(&IntfPozDok::NettoIPodatekMag);
      }
      break;
    }
    case 2: {
      Wycena wp = &IntfPozDok::NettoIPodatekPlusZak, wm = &IntfPozDok::NettoIPodatekMinusZak;
      if (cena != 2) {
        if (t == 1 || t == 88) wp = &IntfPozDok::NettoIPodatekPlusSprz, wm = &IntfPozDok::NettoIPodatekMinusSprz;
      } else if (KontrolaWgFIFO) {
        // Under FIFO control, both sides are valued by wgMag, except a document 1 with Opcja1 0.
        // The break skips the common valuation at the end of the case.
        if (!(t == 1 && dok.Opcja1 == 0)) {
          plus = wgMag(&IntfPozDok::NettoIPodatekPlusMag, &NormalnaPozDok::WartoscPlusWCenieMag);
          minus = wgMag(&IntfPozDok::NettoIPodatekMinusMag, &NormalnaPozDok::WartoscMinusWCenieMag);
          break;
        }
      } else if (t == 1 ? PracaZPartiami : !(!PracaZPartiami && t == 88 && pc == 6)) {
        wp = &IntfPozDok::NettoIPodatekPlusMag, wm = &IntfPozDok::NettoIPodatekMinusMag;
      }
      plus = wart(wp);
      minus = wart(wm);
      break;
    }
    case 3: {
      // Type 14, or with RemZamykaOkres a nonzero Opcja2, values the plus side. IloscPlus is then
      // added here directly, and the return skips the second switch.
      const bool zPlusa = t == 14 || (RemZamykaOkres && p->GetOpcja2() != 0);
      const Wycena zak = zPlusa ? &IntfPozDok::NettoIPodatekPlusZak : &IntfPozDok::NettoIPodatekZak;
      const Wycena mag = zPlusa ? &IntfPozDok::NettoIPodatekPlusMag : &IntfPozDok::NettoIPodatekMag;
      const Wycena sprz = zPlusa ? &IntfPozDok::NettoIPodatekPlusSprz : &IntfPozDok::NettoIPodatekSprz;
      const WycenaMag w2 = zPlusa ? &NormalnaPozDok::WartoscPlusWCenieMag : &NormalnaPozDok::WartoscWCenieMag;
      if (cena != 2) {
        v = wart(t == 14 ? sprz : (pc == 1 ? zak : sprz));
      } else if (t == 14) {
        v = wart(flaga || pc != 6 ? mag : zak);
      } else if (KontrolaWgFIFO) {
        // Price levels 7 and 5 with a positive quantity take the purchase value.
        if (Jest(pc, {7, 5}) && qE > 0) v = wart(zak);
        else if (CzyLiczycWCenieMag(m, p, klasaCzytnika, wariant)) v = t == 16 ? wart(mag) : WartoscMag(p, w2);
        else v = wart(mag);
      } else {
        v = wart(PracaZPartiami || pc != 6 ? mag : zak);
      }
      if (zPlusa) {
        const double qP = p->GetIloscPlus();
        if (przed) { w->IloscPocz += qP; w->WartPocz += v; }
        else { w->IloscPrzych += qP; w->WartPrzych += v; }
        return 0;
      }
      break;
    }
    case 6:
      // Class 6 carries only a value: purchase minus sale, and 0 under price kind 2.
      if (cena != 2) v = wart(&IntfPozDok::NettoIPodatekZak) - wart(&IntfPozDok::NettoIPodatekSprz);
      break;
    case 7:
      if (cena != 2) v = wart(&IntfPozDok::NettoIPodatekMinusSprz);
      else if (flaga) v = wgMag(&IntfPozDok::NettoIPodatekMinusMag, &NormalnaPozDok::WartoscMinusWCenieMag);
      else v = wart(&IntfPozDok::NettoIPodatekMinusZak);
      break;
    default:
      break;
  }

  switch (klasa) {
    case 1:
      if (przed) { w->IloscPocz += qE; w->WartPocz += v + d; w->MarzaPocz += d; }
      else { w->IloscPrzych += qE; w->WartPrzych += v + d; w->MarzaPrzych += d; }
      break;
    case 4: {
      // For types 25, 78 and 73, absolute values are used, so the issue grows or the opening falls
      // whatever the sign stored.
      if (Jest(t, {25, 78, 73})) {
        if (przed) { w->IloscPocz -= std::fabs(qE); w->WartPocz -= std::fabs(v); }
        else { w->IloscRozch += std::fabs(qE); w->WartRozch += std::fabs(v); }
        break;
      }
      // The issued amounts: the opposite of the effective ones, once more for a document 35.
      const double z = t == 35 ? 1.0 : -1.0;
      const double qI = z * qE, vI = z * v, dI = z * d;
      if (przed) { w->IloscPocz -= qI; w->WartPocz -= vI + dI; w->MarzaPocz -= dI; }
      else { w->IloscRozch += qI; w->WartRozch += vI + dI; w->MarzaRozch += dI; }
      break;
    }
    case 2: {
      const double qP = p->GetIloscPlus(), qM = p->GetIloscMinus();
      if (przed) {
        w->IloscPocz += qP;
        w->IloscPocz -= qM;
        w->WartPocz += plus;
        w->WartPocz -= minus;
      } else if (t == 1 && OpakowaniaNaPrzychod) {
        w->IloscPrzych += qP;
        w->IloscPrzych -= qM;
        w->WartPrzych += plus;
        w->WartPrzych -= minus;
      } else {
        w->IloscPrzych += qP;
        w->IloscRozch += qM;
        w->WartPrzych += plus;
        w->WartRozch += minus;
      }
      break;
    }
    case 3:
      if (przed) { w->IloscPocz += qE; w->WartPocz += v; }
      else if (qE >= 0 || RemanentyNaPrzychod) { w->IloscPrzych += qE; w->WartPrzych += v; }
      else { w->IloscRozch += std::fabs(qE); w->WartRozch += std::fabs(v); }
      break;
    case 6:
      if (przed) w->WartPocz += v;
      else { w->WartPrzych += v; w->WartKorekt += v; }
      break;
    case 7: {
      const double qM = p->GetIloscMinus();
      if (przed) { w->IloscPocz -= qM; w->WartPocz -= v; }
      else { w->IloscRozch += qM; w->WartRozch += v; }
      break;
    }
    case 0: {
      // A type 68 on the FIFO start day leaves the opening stock, at its warehouse value.
      if (StartOdKolejkiFifo && t == 68 && dzien == std::floor(DataStartuFifo.Val) &&
          cena == 2) {
        w->IloscPocz -= qE;
        w->WartPocz -= WartoscMag(p, &NormalnaPozDok::WartoscWCenieMag);
      } else if (flaga && t == 69 && cena == 2 && p->Pozycje) {
        const double j = p->Pozycje->GetWartoscJakWpisano();
        if (przed) w->WartPocz -= j;
        else w->WartRozch += j;
      }
      break;
    }
    default:
      break;
  }
  // The result is always 0. The work is the change made to the row.
  return 0;
}
