// The counterparty view of sales and purchases with classes of goods: one SprzZakKontrRec per
// counterparty, the goods that the ranking's positions query reads, and the totals of every
// counterparty and of the whole view, also per class of goods 0 to 2.
#pragma once

#include "platform/brk/MacIntegerIndex.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "reports/turnover/core/DaneRodzajow.h"
#include "reports/turnover/kinds/SprzZakKontr.h"

class PowiazaniaDostawcow;

class DaneSprzZakKontr {
public:
  DaneSprzZakKontr() { Czysc(); }
  DaneSprzZakKontr(const DaneSprzZakKontr&) = delete;
  DaneSprzZakKontr& operator=(const DaneSprzZakKontr& o);
  void Czysc();

  void UstawParametry(const ParamBuf& p) { Lista.Parametry = p; }
  int GetIloscParam() const { return Lista.GetIloscParam(); }
  ParamRec* GetParam(int n) { return Lista.GetParam(n, "rek0Nazwa_00004"); }
  ParamRec* GetWybranyParam() { return Lista.GetParam(Lista.WybranyParam, "rek0Nazwa_00005"); }
  int GetWybranyIndeks() const { return Lista.WybranyParam; }
  // Regroups Wiersze1 of every counterparty by the chosen parameter.
  void WybierzParam(int n);

  void DodajKontrahenta(const ObrMagBuf& wiersze, const ObrMagBuf& pozycje, int kontrId, const AnsiString& nazwa);
  int GetIloscKontrahentow() const { return Kontrahenci.GetIlosc(); }
  SprzZakKontrRec* GetKontrahent(int i) const;
  void Sortuj() { Kontrahenci.Sortuj(1, -1); }
  void CzyscKontrahentow() { Kontrahenci.Czysc(); }
  ObrMagRec* GetWiersz(int kontrId, int towId, bool drugie);
  ObrMagRec* GetPozycja(int kontrId, int towId);
  ObrMagBuf* GetWierszeKontrahenta(int kontrId);
  // Appends to Wiersze1 a copy of every promotion row of Wiersze2, named " <na promocji>".
  void DodajPromocje();
  // Drops rows with nothing sold or bought, then counterparties left without rows.
  void UsunZerowe();
  void UstawKlasy(TMacSetOfIntegers& dostawcy, PowiazaniaDostawcow& powiazania, int sklepId);
  // trybCen 0 net, 1 gross, 2 no margin; trybMarzy 0 on cost, 1 on sales.
  void Podsumuj(int trybCen, int trybMarzy, bool tylkoZAsortymentem);
  void PodsumujKlasy(int trybCen, int trybMarzy);
  void PodsumujKlase(int trybCen, int trybMarzy, int klasa);

  ListaParamTowarow Lista;
  SprzZakKontrBuf Kontrahenci;
  TMacSetOfIntegers Towary{100};
  SumyKlasRec SumyKlas[3];
  TMacIntegerIndex Indeks{100};
  SumyKlasRec Sumy;
  double SumyDod[2] = {0, 0};

private:
  SprzZakKontrRec* Znajdz(int kontrId);
};
