// TORXWyrazeniaWydrukuDok: the amount expressions of a document printout over its module.
// WyliczWyrazenie reads an expression (TORXWyrazenieKwot), resolves its names in a context
// kind through GetWartoscZmiennej and rounds the value to the kind's places; the aggregate
// kinds walk a collection of the printout (the positions of the lines band, the positions
// the lines band leaves out, the VAT-breakdown rows), evaluate the expression once per
// element in the element's kind and add the rounded values.
//
// A name the context's group does not know raises EORXPrintError 4009; the evaluator turns
// every fault into 4006 with the fault as its inner exception. A name of an amount the user
// may not see clears KwotyDozwolone: the value is computed all the same and the evaluator
// answers false.
#pragma once

#include <cstdint>
#include <map>
#include <vector>
#include <memory>

#include "platform/brk/MacSetOfIntegers.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/amounts/ORXKwotyDokumentu.h"
#include "print/document/fillers/ORXLogistykaTowarow.h"
#include "print/document/amounts/ORXWyrazenieKwot.h"
#include "platform/suite/ORXDaneDodatkoweDok.h"
#include "platform/suite/ORXListaDokRozliczanych.h"
#include "platform/suite/ORXPaliwa.h"

struct TPrzejscieWyrazenia;
class TDmORXPozycjeDok;

class TORXWyrazeniaWydrukuDok : public IWyrazeniaWydrukuDok {
public:
  // Installs itself as the module's evaluator; the module must outlive it.
  explicit TORXWyrazeniaWydrukuDok(TDmORXWydrukDok* modul);
  ~TORXWyrazeniaWydrukuDok() override;

  bool WyliczWyrazenie(double& wynik, const AnsiString& tekst, int& pozycja, int kontekst) override;
  double GetWartoscZmiennej(const AnsiString& nazwa, int kontekst, bool wWalucie);
  // Whether the current user may see the amounts of the printed document.
  bool CzyPokazacKwoty(bool magazynowa);

  // Places of the value of an expression evaluated once in a context kind.
  static int MiejscaKontekstu(int kontekst);

  TDmORXWydrukDok* GetModul() const { return modul_; }
  // The positions of DokumentOryginalny held in memory (null without it); the walks over the
  // positions keep them on the printed position's index.
  TDmORXPozycjeDok* GetPozycjeOryginalu();
  TORXLogistykaTowarow& GetLogistyka() { return logistyka_; }
  // The stored amounts of a document, read on first use.
  const TORXKwotyDokumentu& GetKwoty(TDmORXDokument* dokument);

  bool KwotyDozwolone = true;
  TMacSetOfIntegers WierszeStawekVat;  // the VAT-breakdown rows to print
  int IndeksStawkiVat = -1;            // the current VAT-breakdown row
  bool LiniaPartii = false;            // a batch line is printing
  TDmORXDokument* DokumentOryginalny = nullptr;  // the original of a correction, not owned
  bool RozliczaDokumentTowarowy = false;  // the printed document settles a goods document

  // ---- settled documents and documents to pay
  // The documents the printed document settles, read on first use.
  TDmORXListaDokumentowRozliczanych* GetListaRozliczanych();
  // One amount summed over the settled rows chosen for printing (WierszeRozliczen); the list
  // position is put back. Modes: 0 net and 1 gross of the row documents' positions (each
  // rounded to 2), 2 their effective quantities, 3-11 the rows' net, tax and gross at
  // document, warehouse and retail prices, 12 to pay, 13 paid, 14 additional and 15
  // auxiliary settlement.
  double SumaRozliczen(int tryb);
  TMacSetOfIntegers WierszeRozliczen;  // rows of the settled list to print
  double KompensataPozostalo = 0;      // what a compensation leaves
  // The documents to pay of the printed document (JestListaDokDoZaplaty: it has a list) and
  // the current one.
  TORXListaDokDoZaplaty DokDoZaplaty;
  bool JestListaDokDoZaplaty = false;
  const TORXDokDoZaplaty* BiezacyDokDoZaplaty = nullptr;

  // ---- automatic packaging turnovers
  // The turnover whose band prints and its current entry. The sums over a turnover (kinds 29
  // and 30) walk its entries with the positions of its document, which GetPozycje must give
  // while they run.
  const TORX_AutoObrOpak_Dokument* BiezacyAutoObrOpak = nullptr;
  const TORX_AutoObrOpak_Pozycja* BiezacaPozycjaAutoObrOpak = nullptr;

  // ---- fuel documents and batch lines
  // The fuel delivery (document kind 91) and the tank or hose state (kind 92) of the current
  // position of GetPozycje: the module's (TDmORXWydrukDok::GetDostawaPaliwa, GetStanZbiornika).
  const TORXDostawaPaliwa* GetDostawaPaliwa() { return modul_->GetDostawaPaliwa(); }
  const TORXStanZbiornikaLubWeza* GetStanZbiornika() { return modul_->GetStanZbiornika(); }
  // The batch of the line while LiniaPartii is set.
  const TORXPartiaLinii* PartiaLinii = nullptr;

  // ---- price list taken from the document
  struct TWierszCennika {
    int TowId = 0;
    double Ilosc = 0, Cena = 0;  // quantity and net price
    int16_t Stawka = 0;
  };
  std::vector<TWierszCennika> Cennik;  // DSCennik's rows
  int PozycjaCennika = 0;              // the current row
  double CennikNetto = 0, CennikBrutto = 0;
  const TWierszCennika* GetWierszCennika() const {
    return PozycjaCennika >= 0 && PozycjaCennika < static_cast<int>(Cennik.size())
               ? &Cennik[static_cast<size_t>(PozycjaCennika)] : nullptr;
  }
  // Fills the price list from the printed positions (GetPozycje): one row per goods item in
  // goods-name order, with its quantity summed over the positions, a price of the module's
  // price level (FPoziomCennika) and its VAT rate; then the totals.
  void WypelnijCennikZDokumentu();
  // The net and gross totals of the rows, each row's value added and the sum rounded to 2.
  void PoliczSumyCennika();
  // The stock of a goods item in a warehouse (0 for a negative warehouse or no stock row):
  // the warehouse's stocks are read with one query and kept until another warehouse is asked.
  double GetStanMagazynowy(int towId, int magId);

private:
  double Wylicz(TORXWyrazenieKwot::Tablica& t, const AnsiString& tekst, int kontekst);
  void PrzejdzPozycje(const TPrzejscieWyrazenia& p, const std::function<void()>& naElement);
  void PrzejdzAutoObrOpak(const std::function<void()>& naElement);

  TDmORXWydrukDok* modul_;
  std::map<int, std::unique_ptr<TORXKwotyDokumentu>> kwoty_;
  std::unique_ptr<TORXKwotyDokumentu> kwotyWalutowe_;  // of the last currency view asked
  TORXLogistykaTowarow logistyka_;
  std::unique_ptr<TDmORXListaDokumentowRozliczanych> rozliczane_;
  int stanyMagMagId_ = -1;
  std::vector<std::pair<int, double>> stanyMag_;  // (TowId, StanMag) ascending
};
