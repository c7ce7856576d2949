// The data holders of the turnover kinds that keep their rows apart from the report's plain
// row buffers: turnover (kind 2), stock quantities and values (5), slow-moving goods (8),
// stock on a day (9) and the supplier and producer rankings (14, 16). Three of them keep a
// list of goods parameters by which the user may regroup the rows; entry 0 of that list is
// the pseudo entry "<nie wybrany>" (rows not regrouped).
#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/AnsiString.h"
#include "reports/data/ObrMagBuf.h"
#include "reports/data/ObrMagGrupBuf.h"
#include "reports/data/ObrMagMini.h"
#include "reports/data/ParamBuf.h"
#include "reports/support/RapBuforTowarow.h"

// The goods parameters of a holder and the chosen one; the rows regrouped are the caller's.
struct ListaParamTowarow {
  ParamBuf Parametry;
  ParamRec BrakParametru;
  int WybranyParam = 0;

  void Czysc() {
    Parametry.Czysc();
    WybranyParam = 0;
  }
  int GetIloscParam() const { return Parametry.GetIlosc() + 1; }
  // Entry n: 0 the pseudo entry (named by the language text `idTekstu`), 1..count a parameter.
  ParamRec* GetParam(int n, const char* idTekstu);
  // Chooses entry n and regroups `wiersze` when the choice changed; an entry past the list
  // changes the choice but not the rows.
  void WybierzParam(int n, ObrMagGrupBuf& wiersze);
};

class DaneObrotowMag {
public:
  DaneObrotowMag() { Czysc(); }
  void Czysc();
  void UstawWiersze(const ObrMagMiniBuf& w) { Wiersze = w; }

  ObrMagMiniBuf Wiersze;
  std::array<double, 18> Sumy{};
  // The goods record of a goods row: the buffer's record of the id (the buffer set on it),
  // whose block is held here from before the row points into it.
  const RapTowarRec* TowarWiersza(TRapBuforTowarow& bufor, int towId);
  // The goods blocks the rows point into, and row key -> row index while loading.
  std::vector<TRapBuforTowarow::TBlok> BlokiTowarow;
  std::unordered_map<int, int> IndeksObrotow;
  // The places of the summary's totals in Sumy (in the assortment tree over the rows of a
  // positive Klucz); the weights are quantities times the weight per unit, the discounts the
  // discount parts of the values, closing = opening + received - issued.
  enum TSuma {
    SumIloscPocz, SumWagaIloscPocz, SumIloscPrzych, SumWagaIloscPrzych, SumIloscRozch, SumWagaIloscRozch,
    SumIloscKon, SumWagaIloscKon, SumWartPocz, SumWartPrzych, SumWartRozch, SumWartKon, SumPrzecPrzych,
    SumPrzecKon, SumRabatRozch, SumRabatPrzych, SumRabatPocz, SumRabatKon
  };
};

class DaneStanowIlWart {
public:
  DaneStanowIlWart() { Czysc(); }
  void Czysc();
  void UstawParametry(const ParamBuf& p) { Lista.Parametry = p; }
  int GetIloscParam() const { return Lista.GetIloscParam(); }
  ParamRec* GetParam(int n) { return Lista.GetParam(n, "rek0Nazwa_00002"); }
  ParamRec* GetWybranyParam() { return Lista.GetParam(Lista.WybranyParam, "rek0Nazwa_00003"); }
  int GetWybranyIndeks() const { return Lista.WybranyParam; }
  void WybierzParam(int n) { Lista.WybierzParam(n, Wiersze); }
  void UstawWiersze(const ObrMagBuf& w) { Wiersze.UstawBuf(w); }
  DaneStanowIlWart& operator=(const DaneStanowIlWart& o);

  ListaParamTowarow Lista;
  ObrMagGrupBuf Wiersze;
};

class DaneStanowNaDzien {
public:
  DaneStanowNaDzien() { Czysc(); }
  void Czysc();
  void UstawParametry(const ParamBuf& p) { Lista.Parametry = p; }
  int GetIloscParam() const { return Lista.GetIloscParam(); }
  ParamRec* GetParam(int n) { return Lista.GetParam(n, "rek0Nazwa_00001"); }
  ParamRec* GetWybranyParam() { return Lista.GetParam(Lista.WybranyParam, "rek0Nazwa"); }
  int GetWybranyIndeks() const { return Lista.WybranyParam; }
  void WybierzParam(int n) { Lista.WybierzParam(n, Wiersze); }
  // Copies only the rows and the totals.
  DaneStanowNaDzien& operator=(const DaneStanowNaDzien& o);

  ListaParamTowarow Lista;
  ObrMagGrupBuf Wiersze;
  std::array<double, 16> Sumy{};
  // The places of the summary's totals in Sumy: the totals of the rows, the values left on the
  // rows with a zero stock and their margin, and the margin of the totals with those values.
  enum TSuma {
    RazemIlosc, RazemWart, RazemVat, RazemMarzaKwota, RazemWartZakNet, RazemWartZakBrt, RazemWartSprzNet,
    RazemWartSprzBrt, RazemMarzaProc, RazemWaga, ZeroweWart, ZeroweVat, ZeroweMarzaKwota, ZeroweMarzaProc,
    OgolemMarzaKwota, OgolemMarzaProc
  };
};

class DaneTowZaleg {
public:
  DaneTowZaleg() { Czysc(); }
  void Czysc();

  std::array<std::array<double, 3>, 5> SumyCen{};
  std::array<double, 14> Sumy{};
  ObrMagBuf Wiersze;
  ObrMagBuf Wiersze2;
  // The totals the slow-moving summary writes, by their place in Sumy.
  enum : int { SumaIlosc = 0, SumaWartZakNet = 1, SumaWartosc = 2, SumaStan = 3, SumaProcent = 4 };
};

// Ranking rows: Klucz and Liczba2 hold the counterparty id, NrDok its name, Tekst1 its short name.
class DaneRankingu {
public:
  DaneRankingu() { Czysc(); }
  void Czysc();
  void DodajWiersz(int kontrId, const AnsiString& nazwa, const AnsiString& skrot);
  ObrMagRec* ZnajdzWiersz(int kontrId);
  int GetIlosc() const { return Wiersze.GetIlosc(); }
  ObrMagRec* GetWiersz(int i) const;
  void Sortuj(int klucz) { Wiersze.Sortuj(klucz, -1); }
  void CzyscWiersze() { Wiersze.Czysc(); }
  // Drops the rows whose quantity (3 places) and net sales (2 places) are both 0.
  void UsunZerowe();
  // Ranks by margin (wgMarzy; gross when trybCen is 1) or by net sales and keeps the first `ile`.
  void Ogranicz(int ile, bool wgMarzy, int trybCen);

  ObrMagBuf Wiersze;
  TMacSetOfIntegers Towary{100};
  std::array<double, 32> Sumy{};
  // The totals' places in Sumy.
  enum Suma {
    SumaIlosc, SumaWartZakNet, SumaWartZakBrt, SumaWartSprzNet, SumaWartSprzBrt, SumaRabatNetto, SumaMarzaKwota,
    SumaMarzaProc
  };
};
