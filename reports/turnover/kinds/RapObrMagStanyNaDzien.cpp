// Stock on a day (kind 9): the loading that builds every row's stock per warehouse from the
// positions since the warehouse's start point (quantities with purchase and sale values, or
// quantities with the prices valid on the report date), and the summary that prices the rows
// and adds up their values, VAT, margins and the rows of every VAT rate.
//
// Directions: this system keeps an issue's quantity in IloscMinus, so the effective quantity
// of an issue position, and the values of it, are negative. The closures read quantities and
// values in the direction of the position (an issue positive) and add or subtract them as the
// movement says.
#include <cmath>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodNumbers.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXStawkiVat.h"
#include "platform/suite/ORXTypyTowaru.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/Narzedzia.h"
#include "reports/data/NormalnaPozDok.h"
#include "reports/filter/UstawieniaWykazow.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/turnover/kinds/StawkiVatStanow.h"
#include "reports/utils/MarzaIKomunikaty.h"

namespace {

// Zero treats magnitudes under 0.0001 as zero; T rounds to the given places; Jest tests membership
// in the list.
double T(double x, int miejsca) { return KvRound(x, miejsca); }
bool Zero(double x) { return std::fabs(x) < 0.0001; }
bool Jest(int v, std::initializer_list<int> lista) {
  for (int x : lista)
    if (x == v) return true;
  return false;
}

// Net and tax of one valuation of a position.
struct Wycena {
  double n = 0, v = 0;
};

using WycenaPozycji = void (IntfPozDok::*)(long double&, long double&);

// A valuation in the position's direction (kierunek -1 turns an issue's values positive).
Wycena W(NormalnaPozDok* p, WycenaPozycji f, double kierunek) {
  long double n = 0, v = 0;
  (p->*f)(n, v);
  return {kierunek * static_cast<double>(n), kierunek * static_cast<double>(v)};
}

// The valuation at the warehouse price: 0 effective, 1 plus, 2 minus quantity.
Wycena CM(NormalnaPozDok* p, int wariant, double kierunek) {
  double n = 0, v = 0;
  if (wariant == 0) p->WartoscWCenieMag(n, v);
  else if (wariant == 1) p->WartoscPlusWCenieMag(n, v);
  else p->WartoscMinusWCenieMag(n, v);
  return {kierunek * n, kierunek * v};
}

// Purchase-side values of a part: the net goes to WartPrzych, and net plus tax to WartPrzychBrt.
void Dodaj(ObrMagMagRec& m, const Wycena& w) {
  m.WartPrzych += w.n;
  m.WartPrzychBrt += w.n + w.v;
}
void Odejmij(ObrMagMagRec& m, const Wycena& w) {
  m.WartPrzych -= w.n;
  m.WartPrzychBrt -= w.n + w.v;
}

// -1 for positions that issue goods: their effective quantity and values are negative here.
double Kierunek(int typPoz, int typDok) {
  // Issues are types 4 and 7, plus type-0 positions of documents 33 and 34. An issue of 5 units
  // has an effective quantity of -5; times -1 it becomes 5, which case 4 then subtracts.
  return typPoz == 4 || typPoz == 7 || (typPoz == 0 && (typDok == 33 || typDok == 34)) ? -1 : 1;
}

// Whether the position lies before a start point (date, then day sequence).
bool PrzedStartem(NormalnaPozDok* p, TDateTime data, int kolejny) {
  // Whole days are compared first. On the start day, only positions with a smaller day sequence
  // lie before the start, so with kolejny -1 no position of that day with a sequence of 0 or more
  // does.
  const double d = std::floor(p->GetData().Val), s = std::floor(data.Val);
  return d < s || (d == s && p->GetKolejnyWDniu() < kolejny);
}

// The start point of the last FIFO-queue document up to the report date.
void ZnajdzOstatniDokKolejki(TRapObrMag& r) {
  // When no FIFO-queue document is found, the start keeps the default date and -1.
  r.DataStartuFifo = TDateTime();
  r.KolejnyStartuFifo = -1;
  TKMQuery q(nullptr);
  r.DmWykazy->GetBazaDanych()->PowiazQuery(&q);
  r.UstawSqlOstatniegoDokFifo(&q);
  q.Open();
  if (!q.Eof()) {
    r.DataStartuFifo = q.FieldByName("Data")->GetAsDateTime();
    r.KolejnyStartuFifo = q.FieldByName("KolejnyWDniu")->GetAsInteger();
  }
  q.Close();
}

// Whether the position is valued at its warehouse price (never with batches).
bool CzyWCenieMag(TRapObrMag& r, TDmPomBuf* m, NormalnaPozDok* p, int* klasa, int* wariant) {
  if (r.PracaZPartiami) return false;
  int k0 = -1, w0 = 0;
  // Null classification pointers are replaced by locals, so the purchase classification always
  // runs and fills the caller's pointers when they are given.
  const int k = r.KlasyfikujPozycjeZakupu(m, p, klasa ? klasa : &k0, wariant ? wariant : &w0);
  const double q = T(p->GetIloscEfektywna(), 3);
  const int t = p->GetTypDok(), pc = p->GetPoziomCen();
  bool wynik;
  // Class 1: type 16 uses its own price at price level 5, 6 or 7 with a positive quantity; types 1
  // and 26 use the warehouse price only at zero quantity; type 69 never does. Class 3 uses it
  // except for type 1 with a quantity. Other classes use it only for types 8, 20 and 21.
  if (k == 1) {
    if (t == 16) wynik = !((pc == 7 || pc == 6 || pc == 5) && q > 0);
    else if (t == 1 || t == 26) wynik = q == 0;
    else wynik = t != 69;
  } else if (k == 3) {
    wynik = t != 1 || q == 0;
  } else {
    wynik = t == 21 || t == 20 || t == 8;
  }
  // Types 6 and 7 with Opcja1 set use the warehouse price whatever their class.
  if ((t == 6 || t == 7) && p->GetOpcja1() != 0) wynik = true;
  return wynik;
}

}  // namespace

void TRapObrMag::IndeksujWierszeStanow() { IndeksujWiersze(DaneStanow->Wiersze); }

// Class 1 is for incoming types 1 to 3, class 3 for issue types 4 and 7, and class 2 for type 6.
// Every other type, and every position of documents 59 and 60, gets 0.
int TRapObrMag::KlasaTypuPozycji(int typDok, int typPoz) {
  if (typDok == 59 || typDok == 60) return 0;
  switch (typPoz) {
    case 1: case 2: case 3: return 1;
    case 4: case 7: return 3;
    case 6: return 2;
    default: return 0;
  }
}

int TRapObrMag::KlasaPozycjiStanow(TDmPomBuf*, NormalnaPozDok* poz) {
  // DataStartu and KolejnyStartu are set by PozaOkresem for the position's warehouse;
  // DodajCenyStanow reaches this only after that call.
  if (PrzedStartem(poz, DataStartu, KolejnyStartu)) return 0;
  return KlasaTypuPozycji(poz->GetTypDok(), poz->GetTypPoz());
}

void TRapObrMag::DodajWartosciSprzedazyStanow(NormalnaPozDok* poz, ObrMagMagRec& czesc) {
  const int t = poz->GetTypPoz(), d = poz->GetTypDok(), l = poz->GetPoziomCen();
  const double k = Kierunek(t, d);
  bool plus;
  // Goods types without stock on documents 33 to 35 follow the document when Param3 is 2: 35 adds,
  // 33 and 34 subtract. Otherwise, type-0 positions are skipped except on document 18, and issues
  // subtract.
  if (Jest(d, {33, 34, 35}) && !CzyTypTowaruZmieniaStan(poz->GetTypTowaru()) && Param3 == 2) {
    plus = d == 35;
  } else {
    if (t == 0 && d != 18) return;
    plus = t != 4 && t != 7;
  }
  const bool remanent = RemZamykaOkres && d == 16 && poz->GetOpcja2() != 0;
  Wycena w, rabat;
  auto zRabatem = [&] {
    const Wycena zak = W(poz, &IntfPozDok::NettoIPodatekZak, k), sprz = W(poz, &IntfPozDok::NettoIPodatekSprz, k);
    // NaDzienCenaObrMag picks which of the two values is booked; the discount is always the Sprz
    // value minus the Zak value.
    w = NaDzienCenaObrMag ? zak : sprz;
    rabat = {sprz.n - zak.n, sprz.v - zak.v};
  };
  if (Jest(d, {5, 8, 20, 21, 33, 34, 35, 66, 75, 76}) || (Jest(d, {6, 7, 80}) && poz->GetOpcja1() == 0)) {
    zRabatem();
  } else if (d == 82) {
    // Document 82 takes its minus-side values in direction 1, as they come.
    w = W(poz, &IntfPozDok::NettoIPodatekMinusSprz, 1);
  } else if (d == 18) {
    // Document 18 books the Zak minus Sprz difference, and its gross also goes to WartPrzec.
    const Wycena zak = W(poz, &IntfPozDok::NettoIPodatekZak, k), sprz = W(poz, &IntfPozDok::NettoIPodatekSprz, k);
    w = {zak.n - sprz.n, zak.v - sprz.v};
    czesc.WartPrzec += w.n + w.v;
  } else if (d == 14 || d == 16) {
    // A closing stocktaking books its plus side in direction 1. Price level 1 picks the Zak
    // valuation, and any other level the Sprz one.
    if (remanent) w = W(poz, l == 1 ? &IntfPozDok::NettoIPodatekPlusZak : &IntfPozDok::NettoIPodatekPlusSprz, 1);
    else w = W(poz, l == 1 ? &IntfPozDok::NettoIPodatekZak : &IntfPozDok::NettoIPodatekSprz, k);
  } else {
    w = W(poz, &IntfPozDok::NettoIPodatekSprz, k);
  }
  // An issue with a Sprz net of -100 is turned to 100 by the direction and then subtracted,
  // lowering WartRozch by 100.
  const double z = plus ? 1 : -1;
  czesc.WartRozch += z * w.n;
  czesc.WartRozchBrt += z * (w.n + w.v);
  czesc.RabatNetto += z * rabat.n;
  czesc.Kwota2 += z * (rabat.n + rabat.v);  // the part's gross discount
}

namespace {

// What both accumulation closures share: start points, the row and its warehouse part, the
// sale values; `ruch` moves the quantity and the purchase-side value of the part.
template <class Ruch>
int AkumulujPozycje(TRapObrMag& r, NormalnaPozDok* poz, int* wariant, int typPoz, Ruch&& ruch) {
  // Returns 1 when the goods item has a row and its part is written back, and 0 otherwise.
  if (wariant) *wariant = 0;
  ObrMagRec* w = r.ZnajdzWierszTowaru(poz->GetTowId());
  if (!w) return 0;
  if (r.WierszeTowarowe) {
    // Clearing the set first leaves in it only the last position's rate.
    w->Zbior.Clear();
    w->Zbior.Add(poz->GetStawka());
  }
  const int magId = poz->GetMagId();
  ObrMagMagRec czesc;
  // The part is read into a copy, changed, and written back with UstawMag at the end.
  w->PobierzMag(magId, czesc);
  const int d = poz->GetTypDok();
  const bool remanent = r.RemZamykaOkres && d == 16 && poz->GetOpcja2() != 0;
  // A closing stocktaking replaces the part at its first position for the goods item.
  auto wyzeruj = [&] {
    if (!r.ZastosowaneRemanenty.Add(poz->GetTowId(), poz->GetDokId())) return;
    czesc.WartPrzych = czesc.WartPrzychBrt = czesc.WartRozch = czesc.WartRozchBrt = 0;
    czesc.StanIlosc = czesc.StanWart = czesc.StanVAT = 0;
  };
  // The quantity is passed in the position's direction, so an issue arrives positive.
  ruch(czesc, typPoz, Kierunek(typPoz, d) * poz->GetIloscEfektywna(), remanent, wyzeruj);
  // The running quantity is rounded to 3 places after each position.
  czesc.StanIlosc = T(czesc.StanIlosc, 3);
  r.DodajWartosciSprzedazyStanow(poz, czesc);
  w->UstawMag(magId, czesc);
  return 1;
}

// Leaves out a position before its warehouse's start point (and its last stocktaking when a
// stocktaking closes the period).
bool PozaOkresem(TRapObrMag& r, NormalnaPozDok* poz) {
  const int magId = poz->GetMagId();
  // GetBO stores the warehouse's start point in the shared DataStartu and KolejnyStartu, which
  // KlasaPozycjiStanow reads later.
  r.GetBO(magId, r.DataStartu, r.KolejnyStartu);
  if (PrzedStartem(poz, r.DataStartu, r.KolejnyStartu)) return true;
  if (r.RemZamykaOkres) {
    // A position is left out when it lies before either point, so in effect the later of the two
    // points applies.
    r.GetRemanent(magId, r.DataStartu2, r.KolejnyStartu2);
    if (PrzedStartem(poz, r.DataStartu2, r.KolejnyStartu2)) return true;
  }
  return false;
}

// The movements of goods types without stock on loose invoices (33, 34) and their corrections (35).
bool RuchBezStanu(NormalnaPozDok* poz, ObrMagMagRec& c, double q, int l) {
  const int d = poz->GetTypDok();
  // Returns false without any change for other documents, and for goods types that change stock.
  if (!Jest(d, {33, 34, 35}) || CzyTypTowaruZmieniaStan(poz->GetTypTowaru())) return false;
  const double k = Kierunek(0, d);
  // Price level 6 values at the Zak valuation, and any other level at the warehouse one.
  const Wycena w = W(poz, l == 6 ? &IntfPozDok::NettoIPodatekZak : &IntfPozDok::NettoIPodatekMag, k);
  if (d == 35) {
    c.StanIlosc += q;
    Dodaj(c, w);
  } else {
    c.StanIlosc -= q;
    Odejmij(c, w);
  }
  return true;
}

// Type 69: its value as entered leaves the purchase value.
void WartoscJakWpisano(NormalnaPozDok* poz, ObrMagMagRec& c) {
  // Without the positions query or the field, the entered value is 0.
  TMField* f = poz->Pozycje ? poz->Pozycje->GetQuery()->FindField("WartoscJakWpisano") : nullptr;
  const double j = f ? f->GetAsFloat() : 0;
  c.WartPrzych -= j;
  // The gross is the entered net plus the tax that PodatekZNetto computes for the rate.
  c.WartPrzychBrt -= j + PodatekZNetto(static_cast<int16_t>(poz->GetStawka()), j);
}

}  // namespace

// Without batches, each position type is booked by the closure below. Type 0 books only document
// 69 and goods without stock; types 1 to 3 add; types 4 and 7 subtract.
int TRapObrMag::DodajPozycjeStanow(TDmPomBuf* modul, NormalnaPozDok* poz, int* klasa, int* wariant) {
  if (PozaOkresem(*this, poz)) return 0;
  const int d = poz->GetTypDok(), l = poz->GetPoziomCen();
  const bool dodano = AkumulujPozycje(
      *this, poz, wariant, poz->GetTypPoz(),
      [&](ObrMagMagRec& c, int t, double q, bool remanent, auto&& wyzeruj) {
        const double kr = Kierunek(t, d);
        auto wyc = [&](WycenaPozycji f) { return W(poz, f, kr); };
        switch (t) {
          case 0:
            if (d == 69) WartoscJakWpisano(poz, c);
            else RuchBezStanu(poz, c, q, l);
            break;
          case 1:
            c.StanIlosc += q;
            // Documents 7, 8 and 76 add at the warehouse valuation. 25, 78 and 100 add at Zak only
            // on price level 6. Other incoming documents add at Zak.
            if (Jest(d, {7, 8, 76})) Dodaj(c, wyc(&IntfPozDok::NettoIPodatekMag));
            else if (Jest(d, {25, 78, 100})) Dodaj(c, wyc(l == 6 ? &IntfPozDok::NettoIPodatekZak : &IntfPozDok::NettoIPodatekMag));
            else Dodaj(c, wyc(&IntfPozDok::NettoIPodatekZak));
            break;
          case 2:
            // Type 2 moves both sides, each rounded to 3 places, so a position with 5 in and 2 out
            // adds 3.
            c.StanIlosc += T(poz->GetIloscPlus(), 3);
            c.StanIlosc -= T(poz->GetIloscMinus(), 3);
            Dodaj(c, wyc(d == 1 || (d == 88 && l == 6) ? &IntfPozDok::NettoIPodatekZak : &IntfPozDok::NettoIPodatekMag));
            break;
          case 3:
            // A closing stocktaking first clears the part, only at its first position for the
            // goods item, then books its plus side in direction 1.
            if (remanent) {
              wyzeruj();
              c.StanIlosc += T(poz->GetIloscPlus(), 3);
              Dodaj(c, W(poz, l == 6 ? &IntfPozDok::NettoIPodatekPlusZak : &IntfPozDok::NettoIPodatekPlusMag, 1));
            } else {
              c.StanIlosc += q;
              Dodaj(c, wyc(l == 6 ? &IntfPozDok::NettoIPodatekZak : &IntfPozDok::NettoIPodatekMag));
            }
            break;
          case 4: {
            c.StanIlosc -= q;
            WycenaPozycji f = &IntfPozDok::NettoIPodatekMag;
            // Issues go out at the warehouse valuation, with these exceptions at Zak: documents 4,
            // 10, 11 and 27 always; 6 and 80 with Opcja1 on level 6; 23 and 100 on level 6.
            if (Jest(d, {4, 10, 11, 27})) f = &IntfPozDok::NettoIPodatekZak;
            else if (Jest(d, {6, 80}) && poz->GetOpcja1() != 0 && l == 6) f = &IntfPozDok::NettoIPodatekZak;
            else if (Jest(d, {23, 100}) && l == 6) f = &IntfPozDok::NettoIPodatekZak;
            Odejmij(c, wyc(f));
            break;
          }
          case 7:
            // Type 7 subtracts its minus side as it comes, without the direction.
            c.StanIlosc -= T(poz->GetIloscMinus(), 3);
            Odejmij(c, W(poz, &IntfPozDok::NettoIPodatekMinusZak, 1));
            break;
          default: break;
        }
      });
  // With NaDzienMarzaWgWersji the prices are collected here too; DodajCenyStanow then skips its
  // own start checks and quantity moves.
  if (dodano && NaDzienMarzaWgWersji) DodajCenyStanow(modul, poz, klasa, wariant);
  return 0;
}

// The variant for batches or FIFO control. Most values go through x, which is the warehouse-price
// value whenever CzyWCenieMag says so.
int TRapObrMag::DodajPozycjeStanowPartie(TDmPomBuf* modul, NormalnaPozDok* poz, int* klasa, int* wariant) {
  if (PozaOkresem(*this, poz)) return 0;
  const int d = poz->GetTypDok(), l = poz->GetPoziomCen();
  int typ = poz->GetTypPoz();
  bool m = false;
  // Documents 59 and 60 are left out. 66 counts, as an issue, only with UwzglTypDok66. 25 is an
  // issue when its effective quantity is negative, and incoming otherwise.
  if (d == 59 || d == 60) return 0;
  if (d == 66) {
    if (!UwzglTypDok66) return 0;
    typ = 4;
    m = true;
  } else if (d == 25) {
    typ = poz->GetIloscEfektywna() < 0 ? 4 : 1;
  } else if (d == 6 || d == 7) {
    m = poz->GetOpcja1() == 0;
  } else {
    // m marks the documents whose incoming positions are booked at x.
    m = Jest(d, {5, 8, 20, 21, 24, 33, 34, 35, 36, 37, 38});
  }
  const bool wCenieMag = CzyWCenieMag(*this, modul, poz, klasa, wariant);
  AkumulujPozycje(*this, poz, wariant, typ, [&](ObrMagMagRec& c, int t, double q, bool remanent, auto&& wyzeruj) {
    const double kr = Kierunek(t, d);
    auto wyc = [&](WycenaPozycji f) { return W(poz, f, kr); };
    const Wycena x = wCenieMag ? CM(poz, 0, kr) : wyc(&IntfPozDok::NettoIPodatekMag);
    // Without batches, an incoming position at price level 5 or 7 is valued at its purchase price.
    const bool zakupemOtwarcia = !PracaZPartiami && (l == 7 || l == 5) && poz->GetIloscEfektywna() > 0;
    switch (t) {
      case 0:
        if (d == 69) {
          WartoscJakWpisano(poz, c);
        } else if (d == 68) {
          // Document 68 moves stock only with the queue start, and only on the day of the FIFO
          // start document.
          if (StartOdKolejkiFifo && std::floor(poz->GetData().Val) == std::floor(DataStartuFifo.Val)) {
            c.StanIlosc -= q;
            Odejmij(c, CM(poz, 0, kr));
          }
        } else {
          RuchBezStanu(poz, c, q, l);
        }
        break;
      case 1:
        c.StanIlosc += q;
        // Incoming positions go at x for documents marked by m, for negative quantities and for
        // the listed types. The rest go at the warehouse valuation with batches, and at Zak
        // without.
        if (m || q < 0 || Jest(d, {100, 73, 3, 7, 12, 78, 25})) Dodaj(c, x);
        else Dodaj(c, wyc(PracaZPartiami ? &IntfPozDok::NettoIPodatekMag : &IntfPozDok::NettoIPodatekZak));
        break;
      case 2:
        c.StanIlosc += T(poz->GetIloscPlus(), 3);
        c.StanIlosc -= T(poz->GetIloscMinus(), 3);
        // Document 1 without Opcja1 under FIFO control adds at Zak.
        if (d == 1 && poz->GetOpcja1() == 0 && KontrolaWgFIFO) Dodaj(c, wyc(&IntfPozDok::NettoIPodatekZak));
        else Dodaj(c, x);
        break;
      case 3:
        if (remanent) {
          wyzeruj();
          c.StanIlosc += T(poz->GetIloscPlus(), 3);
          Dodaj(c, W(poz, zakupemOtwarcia ? &IntfPozDok::NettoIPodatekPlusZak : &IntfPozDok::NettoIPodatekPlusMag, 1));
        } else {
          c.StanIlosc += q;
          if (zakupemOtwarcia) Dodaj(c, wyc(&IntfPozDok::NettoIPodatekZak));
          else if (wCenieMag && d != 16) Dodaj(c, CM(poz, 0, kr));
          else Dodaj(c, wyc(&IntfPozDok::NettoIPodatekMag));
        }
        break;
      case 4:
        // For document 25, an effective -3 arrives as 3. The absolute values make both quantity
        // and value go down, whatever their signs.
        if (d == 25) {
          c.StanIlosc -= std::fabs(q);
          c.WartPrzych -= std::fabs(x.n);
          c.WartPrzychBrt -= std::fabs(x.n + x.v);
        } else {
          c.StanIlosc -= q;
          Odejmij(c, x);
        }
        break;
      case 7:
        c.StanIlosc -= T(poz->GetIloscMinus(), 3);
        // The minus side is taken in direction 1; CM variant 2 is its minus-quantity valuation.
        Odejmij(c, wCenieMag ? CM(poz, 2, 1) : W(poz, &IntfPozDok::NettoIPodatekMinusMag, 1));
        break;
      default: break;
    }
  });
  return 0;
}

// Without NaDzienMarzaWgWersji, this checks the start point and moves the quantity itself. With
// it, DodajPozycjeStanow has already done both.
int TRapObrMag::DodajCenyStanow(TDmPomBuf* modul, NormalnaPozDok* poz, int*, int* wariant) {
  if (!NaDzienMarzaWgWersji) {
    if (PozaOkresem(*this, poz)) return 0;
    if (wariant) *wariant = 0;
  }
  const int k = KlasaPozycjiStanow(modul, poz);
  if (k == 0) return 0;
  ObrMagRec* w = ZnajdzWierszTowaru(poz->GetTowId());
  if (!w) return 0;
  if (WierszeTowarowe) {
    w->Zbior.Clear();
    w->Zbior.Add(poz->GetStawka());
  }
  const int magId = poz->GetMagId(), t = poz->GetTypPoz(), d = poz->GetTypDok(), l = poz->GetPoziomCen();
  ObrMagMagRec c;
  w->PobierzMag(magId, c);
  // Documents 2, 91 and 3, and the listed documents on price level 5, also set the purchase price
  // AktCenaEw.
  const bool sprzedazy = Jest(d, {2, 91, 3}) || (Jest(d, {16, 23, 6, 25, 78, 88, 100}) && l == 5);
  const double dzien = std::floor(poz->GetData().Val), dzienRaportu = std::floor(DataPocz.Val);
  // NaDzienParam1 takes the first price after the report day. Otherwise each position up to that
  // day overwrites the prices, so the last one remains.
  if (NaDzienParam1) {
    // the first price after the report date; such a position moves no quantity
    if (dzien > dzienRaportu) {
      bool zmiana = false;
      // The Ustalona flags latch the first value, so later positions after the day change nothing.
      if (!w->CenaDetUstalona) {
        w->CenaDet = (d == 16 || d == 14) && l == 1 ? poz->GetCenaPoRabacie() : poz->GetCenaDet();
        w->CenaDetUstalona = true;
        w->Stawka = poz->GetStawka();
        zmiana = true;
      }
      if (sprzedazy && !w->CenaEwUstalona) {
        w->AktCenaEw = poz->GetCenaPoRabacie();
        w->CenaEwUstalona = true;
        zmiana = true;
      }
      if (!c.CenaUstalona && !NaDzienMarzaWgWersji) {
        c.StanCena = poz->GetCenaMag();
        c.StanWart = c.StanIlosc * c.StanCena;
        c.CenaUstalona = true;
        zmiana = true;
      }
      if (zmiana) w->UstawMag(magId, c);
      return 0;
    }
  } else if (dzien <= dzienRaportu) {
    // the last price up to the report date
    w->CenaDet = t == 6 || ((d == 16 || d == 14) && l == 1) ? poz->GetCenaPoRabacie() : poz->GetCenaDet();
    if (sprzedazy) w->AktCenaEw = poz->GetCenaPoRabacie();
    if (!NaDzienMarzaWgWersji) c.StanCena = poz->GetCenaMag();
    w->Stawka = poz->GetStawka();
  }
  // The quantity follows the class. Incoming positions add their effective quantity, or their plus
  // side for document 14 and a closing stocktaking. Issues subtract, and document 82 subtracts its
  // minus side. The value is then the quantity times the part's price.
  if (!NaDzienMarzaWgWersji) {
    if (k == 1) {
      const bool plus = d == 14 || (d == 16 && RemZamykaOkres && poz->GetOpcja2() != 0);
      c.StanIlosc += T(plus ? poz->GetIloscPlus() : poz->GetIloscEfektywna(), 3);
    } else if (k == 3) {
      c.StanIlosc -= d == 82 ? T(poz->GetIloscMinus(), 3) : T(Kierunek(t, d) * poz->GetIloscEfektywna(), 3);
    }
    c.StanWart = c.StanIlosc * c.StanCena;
  }
  w->UstawMag(magId, c);
  return 0;
}

void TRapObrMag::WczytajStanyNaDzien(TFmORXProgress* okno, const AnsiString& tekst) {
  // The FIFO start is looked up only for kind 5 with the queue start; otherwise it is cleared.
  if (CenaIlWart == 5 && StartOdKolejkiFifo) {
    ZnajdzOstatniDokKolejki(*this);
  } else {
    KolejnyStartuFifo = -1;
    DataStartuFifo = TDateTime();
  }
  // Each loading starts with no stocktaking applied.
  ZastosowaneRemanenty.Clear();
  TPomBufPozEvent wlasny;
  // Price kinds other than 0, 5 and 7 send positions only to DodajCenyStanow. Kinds 0, 5 and 7
  // build values, through the batch variant with FIFO control or batches.
  if (CenaIlWart != 0 && CenaIlWart != 5 && CenaIlWart != 7) {
    wlasny = [this](TDmPomBuf* m, NormalnaPozDok* p, int* k, int* w) { return DodajCenyStanow(m, p, k, w); };
  } else if (KontrolaWgFIFO || PracaZPartiami) {
    DokZakupu.reset();
    DokZakupu.set();
    wlasny = [this](TDmPomBuf* m, NormalnaPozDok* p, int* k, int* w) { return DodajPozycjeStanowPartie(m, p, k, w); };
  } else {
    wlasny = [this](TDmPomBuf* m, NormalnaPozDok* p, int* k, int* w) { return DodajPozycjeStanow(m, p, k, w); };
  }
  TPomBufSQLEvent sql = [this](TDmPomBuf* m) { UstawSqlStanowNaDzien(m); };
  TPomBufPozEvent brak;
  TPomBufWierszEvent poWierszu;
  DmPomBuf->WczytajObroty(sql, DataPocz, DataKon, &BufTowarow, brak, brak, wlasny, poWierszu, okno,
                          rapobrmag::Tekst("DmPomWczytajOAnsiStri_00013", "Wczytanie danych o stanach towarów") + tekst,
                          LiczbaPrzebiegow(), false, 10000);
}

void TRapObrMag::PodsumujStanyNaDzien(TFmORXProgress* okno) {
  DaneStanowNaDzien& dane = *DaneStanow;
  auto& s = dane.Sumy;
  using S = DaneStanowNaDzien;
  for (int i : {S::ZeroweWart, S::ZeroweVat, S::ZeroweMarzaKwota, S::ZeroweMarzaProc, S::OgolemMarzaKwota,
                S::OgolemMarzaProc})
    s[i] = 0;
  // zn, zb, sn and sb gather the purchase and sale values of rows whose quantity is zero.
  double zn = 0, zb = 0, sn = 0, sb = 0;
  ObrMagBuf& wiersze = *dane.Wiersze.GetBuf();
  for (int i = 0; i < wiersze.GetIlosc(); ++i) {
    ObrMagRec& w = *wiersze.Rek(i);
    // SumujMagazyny runs on each row before its quantity is rounded to 3 places.
    w.SumujMagazyny();
    w.StanIlosc = T(w.StanIlosc, 3);
  }
  if (CenaIlWart == 6) {
    DataFifo = DataPocz;
    WyliczWartosciFifo(okno, &wiersze);
  }
  // Purchase totals keep 4 places with batches, and 2 otherwise.
  const int p = PracaZPartiami ? 4 : 2;
  UstawTekst1(okno, rapobrmag::Tekst("AFmProgrUstawTekAnsiStri_00016", "Podsumowanie danych"));
  UstawTekst2(okno, "0");
  // Rows outside the minimum or maximum stock are removed from the end, so the indexes still to
  // visit stay valid.
  if (CzyStanMin || CzyStanMax)
    for (int i = wiersze.GetIlosc() - 1; i >= 0; --i) {
      const double q = wiersze.Rek(i)->StanIlosc;
      if ((CzyStanMin && StanMin > q) || (CzyStanMax && q > StanMax)) wiersze.Usun(i);
    }
  for (int i = 0; i < wiersze.GetIlosc(); ++i) {
    ObrMagRec& w = *wiersze.Rek(i);
    // Kinds 0, 5 and 7 take the stock value from the loaded values: gross sale, net purchase and
    // net sale. The VAT is gross minus net.
    if (CenaIlWart == 0) {
      w.StanWart = w.WartRozchBrt;
      w.StanVAT = w.WartRozchBrt - w.WartRozch;
    } else if (CenaIlWart == 5) {
      w.StanWart = w.WartPrzych;
      w.StanVAT = w.WartPrzychBrt - w.WartPrzych;
    } else if (CenaIlWart == 7) {
      w.StanWart = w.WartRozch;
      w.StanVAT = w.WartRozchBrt - w.WartRozch;
    }
    // A zero quantity leaves the price as it was.
    if (!Zero(w.StanIlosc)) w.StanCena = T(w.StanWart / w.StanIlosc, 2);
  }
  // Outside the parametric mode, a zero-quantity row keeps no values. What is left, such as a
  // StanWart of 0.37, goes to the zero-row totals, and the row is cleared.
  if (!CzyTrybRapParam())
    for (int i = 0; i < wiersze.GetIlosc(); ++i) {
      ObrMagRec& w = *wiersze.Rek(i);
      if (!Zero(w.StanIlosc)) continue;
      if (!Zero(w.StanWart)) s[S::ZeroweWart] += w.StanWart;
      if (!Zero(w.StanVAT)) s[S::ZeroweVat] += w.StanVAT;
      zn += w.WartPrzych;
      zb += w.WartPrzychBrt;
      sn += w.WartRozch;
      sb += w.WartRozchBrt;
      w.WartRozchBrt = w.WartRozch = w.StanWart = w.WartPrzychBrt = w.WartPrzych = w.StanVAT = 0;
    }
  // Runs before pricing and again after grouping, so group rows with zero quantity go too;
  // assortment reports keep all rows.
  auto usunZerowe = [&] {
    if (!PominZerowe || Wybor == 2) return;
    for (int i = wiersze.GetIlosc() - 1; i >= 0; --i)
      if (Zero(wiersze.Rek(i)->StanIlosc)) wiersze.Usun(i);
  };
  usunZerowe();

  TStawkiVatStanow stawki(StawkiVatStanow, BufStawekVat);
  for (int i = S::RazemIlosc; i <= S::RazemWaga; ++i) s[i] = 0;
  const TLkTypMarzyProc typMarzy = MarzaWStu == 1 ? tmpWStu : tmpOdStu;
  // Stock totals keep the purchase precision p in kind 5, and 2 places in the other kinds.
  const int q = CenaIlWart == 5 ? p : 2;
  for (int i = 0; i < wiersze.GetIlosc(); ++i) {
    ObrMagRec& w = *wiersze.Rek(i);
    int kod = w.Stawka;
    if (WierszeTowarowe) {
      w.Tekst2 = AnsiString();
      // An empty rate set takes the goods' own rate from the goods buffer, so the text always
      // names a rate.
      if (w.Zbior.IsEmpty()) w.Zbior.Add(PobierzPoleTowaruRapInt(GetBuforTowarow(), w.Klucz, ktrStawka));
      kod = w.Zbior.Values().front();
      w.Tekst2 = NazwaStawkiVat(static_cast<int16_t>(kod), false) + " %";
    }
    ObrMagRec& stawka = stawki.Wiersz(kod, w.Stawka);
    const double r = LkVatNaL(w.Stawka) * 0.01;
    // Net price 10 at 23% with 3 units gives a gross price of 12.30, a value of 36.90 and VAT of
    // 6.90.
    if (CenaIlWart >= 1 && CenaIlWart <= 3) {
      const double c = CenaIlWart == 1 ? w.Cena2 : CenaIlWart == 2 ? w.Cena3 : w.Cena4;
      const double g = T((1 + r) * c, 2);
      w.StanCena = g;
      w.StanWart = T(g * w.StanIlosc, 2);
      w.StanVAT = T(T(r * c, 2) * w.StanIlosc, 2);
      w.WartPrzych = w.StanIlosc * w.AktCenaEw;
      w.WartPrzychBrt = w.StanIlosc * T((1 + r) * w.AktCenaEw, 2);
      w.WartRozch = w.StanIlosc * c;
      w.WartRozchBrt = w.StanIlosc * g;
    } else if (CenaIlWart == 4 || CenaIlWart == 6) {
      if (CenaIlWart == 4) {
        w.StanCena = w.AktCenaEw;
        w.StanWart = T(w.StanCena * w.StanIlosc, 2);
        w.StanVAT = T(T(r * w.AktCenaEw, 2) * w.StanIlosc, 2);
      }
      w.WartPrzych = w.StanWart;
      w.WartPrzychBrt = w.StanWart + w.StanVAT;
      w.WartRozch = w.StanIlosc * w.CenaDet;
      w.WartRozchBrt = w.StanIlosc * T((1 + r) * w.CenaDet, 2);
    }
    stawka.StanVAT += w.StanVAT;
    stawka.StanWart += w.StanWart;
    // Kinds 0 to 3 hold a gross stock value, so its VAT is taken off to give the rate row a net
    // value.
    if (CenaIlWart >= 0 && CenaIlWart <= 3) stawka.StanWart -= w.StanVAT;
    // With NaDzienMarzaWgWersji, the margin rests on the collected prices rather than on the
    // loaded values.
    if (NaDzienMarzaWgWersji) {
      w.WartPrzych = w.StanIlosc * w.AktCenaEw;
      w.WartPrzychBrt = w.StanIlosc * T((1 + r) * w.AktCenaEw, 2);
      w.WartRozch = w.StanIlosc * w.CenaDet;
      w.WartRozchBrt = w.StanIlosc * T((1 + r) * w.CenaDet, 2);
    }
    WyliczMarzeRap(MarzaNetBrt, typMarzy, w.MarzaProc, w.MarzaKwota, w.WartPrzych, w.WartPrzychBrt - w.WartPrzych,
                   w.WartRozch, w.WartRozchBrt - w.WartRozch);
    s[S::RazemIlosc] += w.StanIlosc;
    s[S::RazemWart] += T(w.StanWart, q);
    s[S::RazemVat] += T(w.StanVAT, q);
    s[S::RazemWartZakNet] += T(w.WartPrzych, p);
    s[S::RazemWartZakBrt] += T(w.WartPrzychBrt, p);
    s[S::RazemWartSprzNet] += T(w.WartRozch, 2);
    s[S::RazemWartSprzBrt] += T(w.WartRozchBrt, 2);
    s[S::RazemWaga] += w.StanIlosc * w.IleKgL;
  }
  WyliczMarzeRap(MarzaNetBrt, typMarzy, s[S::RazemMarzaProc], s[S::RazemMarzaKwota], s[S::RazemWartZakNet],
                 s[S::RazemWartZakBrt] - s[S::RazemWartZakNet], s[S::RazemWartSprzNet],
                 s[S::RazemWartSprzBrt] - s[S::RazemWartSprzNet]);
  stawki.Sumuj(SumaNettoStawek, SumaVatStawek);
  // The zero-row margin uses the values moved out above; the overall margin adds them to the row
  // totals.
  WyliczMarzeRap(MarzaNetBrt, typMarzy, s[S::ZeroweMarzaProc], s[S::ZeroweMarzaKwota], zn, zb - zn, sn, sb - sn);
  WyliczMarzeRap(MarzaNetBrt, typMarzy, s[S::OgolemMarzaProc], s[S::OgolemMarzaKwota], s[S::RazemWartZakNet] + zn,
                 (s[S::RazemWartZakBrt] - s[S::RazemWartZakNet]) + (zb - zn), s[S::RazemWartSprzNet] + sn,
                 (s[S::RazemWartSprzBrt] - s[S::RazemWartSprzNet]) + (sb - sn));
  // Grouping comes after the totals, so the totals are sums of the goods rows only.
  GrupujWiersze(okno, wiersze, BufGrupSprzedazy);
  usunZerowe();
}
