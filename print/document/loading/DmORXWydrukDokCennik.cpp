// The price list taken from a document, the merging of article positions and the printer
// setup of the document printout.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/print/MPrinter.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXKierunekDokumentu.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXWartosci.h"
#include "platform/suite/ORXZapytanie.h"
#include "print/document/core/CenyDokumentu.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

namespace {

using C = TDmORXPozycjeDok;

// Unit price from a quantity and an amount, with 0 for a zero quantity instead of a division by
// zero; 3 units for 10.00 give 3.333….
double Cena(double ilosc, double kwota) { return ilosc != 0 ? kwota / ilosc : 0.0; }

// The shared goods buffer, loaded on first need; locked on a goods item for the life of the
// object.
class Blokada {
public:
  Blokada(TDmORXWDWykazy* wykazy, int towId) : b_(wykazy->GetBuforTowarowWczytany()) {
    b_->ZablokujNaTowarze(towId);
  }
  ~Blokada() { b_->Odblokuj(); }
  // Copying is deleted so that each lock is released exactly once, by the one destructor.
  Blokada(const Blokada&) = delete;
  Blokada& operator=(const Blokada&) = delete;
  TORXPoleBufora* Pole(const char* nazwa) const { return b_->FieldByName(nazwa); }

private:
  TORXBuforTowarow* b_;
};

// The article of a goods item, or -1 when ArtId is null; positions whose goods have no article are
// never merged.
int Artykul(TDmORXWDWykazy* wykazy, int towId) {
  Blokada b(wykazy, towId);
  TORXPoleBufora* a = b.Pole("ArtId");
  return a->GetIsNull() ? -1 : a->GetAsInteger();
}

// Quantities and the net and tax amounts of a position at the document price, the retail
// price and the warehouse price.
struct Wartosci {
  double plus = 0, minus = 0;
  // Index 0 holds the document price, 1 the retail price, 2 the warehouse price; Czytaj fills all
  // three from one position.
  double netto[3] = {}, podatek[3] = {};
  void Czytaj(const C& p, int typDok) {
    plus = p.GetIloscPlus();
    minus = p.GetIloscMinus();
    long double n = 0, t = 0;
    p.NettoIPodatek(n, t, CenaDokumentu(typDok, 0), false, 0, false, 0, false, 0);
    netto[0] = static_cast<double>(n);
    podatek[0] = static_cast<double>(t);
    // Retail prices are kept net (PozDok.CenaDet).
    netto[1] = orx::Zaokraglij(p.GetIloscEfektywna() * p.GetCenaDet(), 2);
    // Retail tax is the rounded net multiplied by the rate as a fraction, then rounded to 2
    // decimals.
    podatek[1] = orx::Zaokraglij(netto[1] * orx::StawkaJakoUlamek(p.GetStawka()), 2);
    p.NettoIPodatek(n, t, C::wkcMag, false, 0, false, 0, false, 0);
    netto[2] = static_cast<double>(n);
    podatek[2] = static_cast<double>(t);
  }
  // Each addition is rounded as it goes: quantities to 3 decimals, amounts to 2.
  void Dodaj(const Wartosci& w) {
    plus = orx::Zaokraglij(plus + w.plus, 3);
    minus = orx::Zaokraglij(minus + w.minus, 3);
    for (int i = 0; i < 3; ++i) {
      netto[i] = orx::Zaokraglij(netto[i] + w.netto[i], 2);
      podatek[i] = orx::Zaokraglij(podatek[i] + w.podatek[i], 2);
    }
  }
};

// True when the amount does not go against the quantity; a zero quantity is always false, q=2 with
// 0 is true, q=-1 with 5 is false.
bool TenSamZnak(double ilosc, double kwota) { return (ilosc > 0 && kwota >= 0) || (ilosc < 0 && kwota <= 0); }

}  // namespace

void TDmORXWydrukDok::WypelnijCennikZDokumentu() {
  // The field set is built on the first call only; later calls reuse it.
  if (DSCennik.GetFieldCount() == 0)
    for (const char* f : {"TowId", "Ilosc", "Cena", "Stawka"}) DSCennik.AddField(f);
  std::map<int, int> wiersze;  // goods id -> row number
  // Close and Open empty the rows of an earlier fill.
  DSCennik.Close();
  DSCennik.Open();
  FPoleCennikTowId = DSCennik.FieldByName("TowId");
  FPoleCennikIlosc = DSCennik.FieldByName("Ilosc");
  FPoleCennikCena = DSCennik.FieldByName("Cena");
  FPoleCennikStawka = DSCennik.FieldByName("Stawka");
  const int grupa = GrupaCenDokumentu(FTypDok);
  bool cenaDokumentu = false;
  if (grupa == 1) cenaDokumentu = true;
  else if (grupa == 2) cenaDokumentu = FDokument->GetRodzajMW() == 0;
  else if (grupa == 3) cenaDokumentu = FDokument->GetPoziomCen() >= 1 && FDokument->GetPoziomCen() <= 4;

  TDmORXPozycjeDok* poz = GetPozycje();
  std::vector<int> towary;
  poz->WyciagnijWszystkieTowary(towary);
  std::sort(towary.begin(), towary.end());
  // Each goods id is kept once, whatever the number of positions that carry it.
  towary.erase(std::unique(towary.begin(), towary.end()), towary.end());
  // The goods in name order (ids are integers written into the text, never outside input).
  std::vector<int> wgNazwy;
  if (!towary.empty()) {
    std::string in;
    for (int t : towary) in += (in.empty() ? "" : ", ") + std::to_string(t);
    // Ordering by name and then by id gives goods of equal name a fixed order.
    auto q = orxsuite::Otworz(wykazy_, ("select TowId from Towar where TowId in (" + in + ") order by Nazwa, TowId").c_str());
    for (; !q->Eof(); q->Next()) wgNazwy.push_back(q->FieldByName("TowId")->GetAsInteger());
  }
  // A count that differs from the distinct goods count stops the fill through Abort().
  if (wgNazwy.size() != towary.size()) Abort();  // goods the goods list does not hold

  for (int towId : wgNazwy) {
    if (FPoziomCennika == 0 || FPoziomCennika == 5) {
      int i = poz->IndeksKtorejkolwiekPozycjiZTowarem(towId);
      if (i < 0) continue;
      poz->SetIndeks(i);
    }
    Blokada b(wykazy_, towId);
    DSCennik.Append();
    // The row number is recorded for the quantity pass below.
    wiersze[towId] = DSCennik.GetRecNo();
    FPoleCennikTowId->SetAsInteger(towId);
    double cena = 0;
    int stawka = 0;
    // Entry 0 is never read; levels 1 to 4 index the names directly.
    static const char* const kCeny[] = {nullptr, "CenaDet", "CenaHurt", "CenaNoc", "CenaDod"};
    if (FPoziomCennika >= 1 && FPoziomCennika <= 4) {
      cena = b.Pole(kCeny[FPoziomCennika])->GetAsFloat();
      stawka = b.Pole("Stawka")->GetAsInteger();
    } else if (FPoziomCennika == 5) {
      cena = cenaDokumentu ? poz->GetCenaMag() : poz->GetCenaPoRabacie();
      stawka = poz->GetStawka();
    } else {
      cena = cenaDokumentu ? poz->GetCenaPoRabacie() : poz->GetCenaDet();
      stawka = poz->GetStawka();
    }
    // The quantity starts at 0 and is summed over the positions afterwards.
    FPoleCennikIlosc->SetAsFloat(0);
    FPoleCennikCena->SetAsFloat(cena);
    FPoleCennikStawka->SetAsInteger(stawka);
  }
  for (int i = 0; i < poz->GetIloscPozycji(); ++i) {
    poz->SetIndeks(i);
    auto w = wiersze.find(poz->GetTowId());
    if (w == wiersze.end()) continue;
    DSCennik.SetRecNo(w->second);
    // The effective quantity in the document's own direction: an invoice lists what it sold.
    double q = grupa == 3 ? poz->GetIloscPlus() : WKierunkuDokumentu(poz->GetIloscEfektywna(), FTypDok);
    // The running quantity is rounded to 3 decimals after each position is added.
    FPoleCennikIlosc->SetAsFloat(orx::Zaokraglij(FPoleCennikIlosc->GetAsFloat() + q, 3));
  }
  FCennikNetto = FCennikBrutto = 0;
  for (DSCennik.First(); !DSCennik.Eof(); DSCennik.Next()) {
    const double q = FPoleCennikIlosc->GetAsFloat(), cena = FPoleCennikCena->GetAsFloat();
    const auto stawka = static_cast<int16_t>(FPoleCennikStawka->GetAsInteger());
    // The price is rounded to 2 decimals, then the line, then the running total: q=3 at 1.234 adds
    // 3 × 1.23 = 3.69.
    FCennikNetto = orx::Zaokraglij(FCennikNetto + orx::Zaokraglij(q * orx::Zaokraglij(cena, 2), 2), 2);
    FCennikBrutto = orx::Zaokraglij(
        FCennikBrutto + orx::Zaokraglij(q * orx::Zaokraglij(NettoDoBrutto(stawka, cena), 2), 2), 2);
  }
  DSCennik.First();
}

void TDmORXWydrukDok::UdostepnijCennik() {
  TORXWyrazeniaWydrukuDok* w = GetWypelniacze()->GetWyrazenia();
  w->Cennik.clear();
  // The row position is restored after the copy; an empty dataset has none to restore.
  const int biezacy = DSCennik.GetCount() > 0 ? DSCennik.GetPosition() : -1;
  for (DSCennik.First(); !DSCennik.Eof(); DSCennik.Next()) {
    TORXWyrazeniaWydrukuDok::TWierszCennika r;
    r.TowId = FPoleCennikTowId->GetAsInteger();
    r.Ilosc = FPoleCennikIlosc->GetAsFloat();
    r.Cena = FPoleCennikCena->GetAsFloat();
    r.Stawka = static_cast<int16_t>(FPoleCennikStawka->GetAsInteger());
    w->Cennik.push_back(r);
  }
  if (biezacy >= 0) DSCennik.SetPosition(biezacy);
  w->PozycjaCennika = 0;
  w->CennikNetto = FCennikNetto;
  w->CennikBrutto = FCennikBrutto;
}

void TDmORXWydrukDok::ScalPozycjeArtykulow(int tryb) {
  // Mode 0 leaves the positions alone, mode 2 resets merged positions invoice-style, and any other
  // mode resets them receipt-style with UstawJakPZ.
  if (tryb == 0) return;
  const bool detBrutto = false;  // retail prices are kept net (PozDok.CenaDet)
  TDmORXPozycjeDok& p = *FDokument->GetPozycje();
  // The bound is re-read on each pass because merging removes positions; the last position has
  // nothing after it to merge.
  for (int i = 0; i < p.GetIloscPozycji() - 1; ++i) {
    p.SetIndeks(i);
    const int towI = p.GetTowId();
    const int art = Artykul(wykazy_, towI);
    if (art < 0) continue;
    const int16_t stawka = p.GetStawka();
    Wartosci suma;
    suma.Czytaj(p, FTypDok);
    bool usunieto = false;
    // Going backwards means removing position k shifts only the positions above it, which are
    // already visited, while i and the unvisited ones keep their indices.
    for (int k = p.GetIloscPozycji() - 1; k > i; --k) {
      p.SetIndeks(k);
      // The same goods reuse the known article without locking the buffer again.
      const int artK = p.GetTowId() == towI ? art : Artykul(wykazy_, p.GetTowId());
      if (artK != art || p.GetStawka() != stawka) continue;
      Wartosci w;
      w.Czytaj(p, FTypDok);
      suma.Dodaj(w);
      p.UsunBiezaca();
      usunieto = true;
    }
    if (!usunieto) continue;
    // The inner loop moved the index, so position i is made current again before it is rewritten.
    p.SetIndeks(i);
    const double plus = suma.plus, minus = suma.minus;
    const double q = orx::Zaokraglij(plus - minus, 3);
    auto nettoPozycji = [&](bool zPodatkiem) {
      long double n = 0, t = 0;
      p.NettoIPodatek(n, t, CenaDokumentu(FTypDok, 0), false, 0, false, 0, false, 0);
      return static_cast<double>(zPodatkiem ? n + t : n);
    };
    if (tryb == 2) {
      if (FDokument->GetCenySprzedazyBrutto()) {
        const double wartosc = suma.netto[0] + suma.podatek[0];
        p.UstawJakFakture(Cena(q, wartosc), plus, 0, 0, minus);
        // When the gross recomputed from the unit price misses the summed value, the position is
        // set by value instead. Three units for 10.00 have a unit price of 3.333…, so the
        // recomputed gross can miss the summed 10.00.
        if (nettoPozycji(true) != wartosc) {
          const double netto = BruttoDoNetto(stawka, wartosc);
          p.UstawJakFakturePrzezWartosc(orx::Zaokraglij(Cena(q, netto), 2), netto, plus, 0, minus);
        }
      } else {
        p.UstawJakFakture(Cena(q, suma.netto[0]), plus, 0, 0, minus);
        if (nettoPozycji(false) != suma.netto[0])
          p.UstawJakFakturePrzezWartosc(Cena(q, suma.netto[0]), suma.netto[0], plus, 0, minus);
      }
    } else {
      const double baza = FDokument->GetCenyZakupuBrutto() ? BruttoDoNetto(stawka, suma.netto[0] + suma.podatek[0])
                                                           : suma.netto[0];
      bool sa = true;
      double wPlus = 0, wMinus = 0;
      // The base is split in proportion to the two quantities: plus 5, minus 2, q 3 and base 30
      // give 50 and 20, whose difference is 30.
      if (plus != 0 && minus != 0 && q != 0) {
        wPlus = plus * baza / q;
        wMinus = minus * baza / q;
      } else if (minus == 0) {
        wPlus = baza;
      } else if (plus == 0) {
        wMinus = -baza;
      } else {
        // Plus and minus both nonzero with a zero net quantity gives no split, and then UstawJakPZ
        // gets the price Cena(0, baza) = 0.
        sa = false;
      }
      // Setting by values needs both shares non-negative; otherwise the position is set from a
      // unit price.
      if (sa && wPlus >= 0 && wMinus >= 0) p.UstawJakPZPrzezWartosc(wPlus, plus, 0, wMinus, minus);
      else p.UstawJakPZ(Cena(q, baza), plus, 0, minus);
    }
    const double det = detBrutto ? orx::Zaokraglij(suma.netto[1] + suma.podatek[1], 2) : suma.netto[1];
    // The retail price is reset only when it agrees in sign with the quantity; otherwise the kept
    // position's own price stays.
    if (TenSamZnak(q, det)) {
      double cena = orx::Zaokraglij(Cena(q, det), 2);
      p.SetCenaDet(detBrutto ? BruttoDoNetto(stawka, cena) : cena);
    }
    if (TenSamZnak(q, suma.netto[2])) p.SetCenaMag(orx::Zaokraglij(Cena(q, suma.netto[2]), 2));
  }
}

void TDmORXWydrukDok::UstawDrukarke(TDmORXDrukarka* drukarka) {
  // Orientation is set only when asked for, landscape for any nonzero FOrientacja.
  if (FUstawOrientacje) Printer()->SetLandscape(FOrientacja != 0);
  // A negative margin leaves that side of the printer as it is.
  for (int strona = 0; strona < 4; ++strona)
    if (FMarginesy[strona] >= 0) drukarka->GetPrinter()->SetDeadMargins(strona, FMarginesy[strona]);
}
