// The price list taken from a document: one row per goods item of the printed positions, at
// the price of the chosen level.
#include <algorithm>
#include <map>
#include <vector>

#include "platform/brk/NumberTools.h"
#include "platform/dizod/DizodText.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXKierunekDokumentu.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

namespace {

// Document kinds whose own prices make the list (and whether the quantity is the received
// one); other kinds take the retail price.
struct TGrupaCen {
  bool cenyDokumentu;
  bool iloscPlus;
};

TGrupaCen GrupaCen(const TDmORXDokument& d) {
  static const int kGrupa1[] = {5, 8, 18, 19, 20, 21, 28, 33, 34, 35, 36, 37, 38, 40, 49, 66, 75, 76};
  int typ = d.GetTypDok();
  if (std::find(std::begin(kGrupa1), std::end(kGrupa1), typ) != std::end(kGrupa1)) return {true, false};
  if (typ == 6 || typ == 7 || typ == 80) return {d.GetRodzajMW() == 0, false};
  if (typ == 14 || typ == 16 || typ == 17) return {d.GetPoziomCen() >= 1 && d.GetPoziomCen() <= 4, true};
  return {false, false};
}

// Holds the goods buffer on a goods item for a scope.
struct TBlokada {
  TORXBuforTowarow* b;
  TBlokada(TORXBuforTowarow* bufor, int towId) : b(bufor) { b->ZablokujNaTowarze(towId); }
  ~TBlokada() { b->Odblokuj(); }
  double Pole(const char* nazwa) const { return b->FieldByName(nazwa)->GetAsFloat(); }
};

}  // namespace

void TORXWyrazeniaWydrukuDok::WypelnijCennikZDokumentu() {
  Cennik.clear();
  PozycjaCennika = 0;
  TGrupaCen grupa = GrupaCen(*modul_->FDokument);
  int poziom = modul_->FPoziomCennika;
  TDmORXPozycjeDok* pozycje = modul_->GetPozycje();
  TORXBuforTowarow* bufor = modul_->GetWykazy()->GetBuforTowarow();

  // The goods of the positions, each with its first position, in goods-name order.
  std::map<int, int> pierwsza;  // goods id -> index of its first position
  for (int n = 0; n < pozycje->GetIloscPozycji(); ++n) {
    pozycje->SetIndeks(n);
    pierwsza.emplace(pozycje->GetTowId(), n);
  }
  std::vector<std::pair<AnsiString, int>> towary;
  for (const auto& [towId, indeks] : pierwsza) {
    TBlokada b(bufor, towId);
    towary.emplace_back(bufor->FieldByName("Nazwa")->GetAsString(), towId);
  }
  std::stable_sort(towary.begin(), towary.end(), [](const auto& a, const auto& b) { return LkStrCmp(a.first, b.first) < 0; });

  std::map<int, size_t> wiersze;  // goods id -> row
  for (const auto& [nazwa, towId] : towary) {
    pozycje->SetIndeks(pierwsza[towId]);
    TBlokada b(bufor, towId);
    TWierszCennika r;
    r.TowId = towId;
    static const char* const kCeny[] = {"CenaDet", "CenaHurt", "CenaNoc", "CenaDod"};
    if (poziom >= 1 && poziom <= 4) {
      r.Cena = b.Pole(kCeny[poziom - 1]);
      r.Stawka = static_cast<int16_t>(b.Pole("Stawka"));
    } else {
      if (poziom == 5) r.Cena = grupa.cenyDokumentu ? pozycje->GetCenaMag() : pozycje->GetCenaPoRabacie();
      else r.Cena = grupa.cenyDokumentu ? pozycje->GetCenaPoRabacie() : pozycje->GetCenaDet();
      r.Stawka = pozycje->GetStawka();
    }
    wiersze[towId] = Cennik.size();
    Cennik.push_back(r);
  }
  for (int i = 0; i < pozycje->GetIloscPozycji(); ++i) {
    pozycje->SetIndeks(i);
    TWierszCennika& r = Cennik[wiersze[pozycje->GetTowId()]];
    // The effective quantity in the document's own direction: an invoice lists what it sold.
    double ilosc = grupa.iloscPlus ? pozycje->GetIloscPlus()
                                   : WKierunkuDokumentu(pozycje->GetIloscEfektywna(), modul_->FDokument->GetTypDok());
    r.Ilosc = static_cast<double>(TxfTools::Round(static_cast<long double>(r.Ilosc) + ilosc, 3));
  }
  PoliczSumyCennika();
}
