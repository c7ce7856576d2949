// TDmORXListaDokumentowRozliczanych: the documents a document settles (Rozlicza), one row per
// settled document in the order of its id, with what the settlement stores of each
// (RozliczaDane: the settled, additional and auxiliary amounts, what was paid and its tax,
// what is left to pay and the balance, the payment currency, what it is for and a comment)
// and the settled document's own totals (Dok). A row without RozliczaDane reads its stored
// amounts as 0 and its auxiliary amount as null.
//
// The current row is the list position (SetPozycja); the getters read it. GetElement reads
// the row's own document on first use and keeps it as long as the list.
#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TDmORXWDWykazy;
class TDmORXDokument;

class TDmORXListaDokumentowRozliczanych {
public:
  TDmORXListaDokumentowRozliczanych(TDmORXWDWykazy* wykazy, int dokId);
  ~TDmORXListaDokumentowRozliczanych();
  TDmORXListaDokumentowRozliczanych(const TDmORXListaDokumentowRozliczanych&) = delete;
  TDmORXListaDokumentowRozliczanych& operator=(const TDmORXListaDokumentowRozliczanych&) = delete;

  int GetIlosc() const { return static_cast<int>(wiersze_.size()); }
  int GetPozycja() const { return pozycja_; }
  // Positions outside the rows are kept; the getters then read zeros.
  void SetPozycja(int p) { pozycja_ = p; }

  int GetDokId() const { return W().DokId; }
  int GetTypDok() const { return W().TypDok; }
  int GetKontrId() const { return W().KontrId; }  // -1 without a counterparty
  bool GetAktywny() const { return W().Aktywny; }
  const AnsiString& GetNrDok() const { return W().NrDok; }
  TDateTime GetData() const { return W().Data; }
  TDateTime GetDataDod() const { return W().DataDod; }
  const AnsiString& GetZaCo() const { return W().ZaCo; }
  const AnsiString& GetKomentarzWB() const { return W().KomentarzWB; }
  double GetRozliczenie() const { return W().Rozliczenie; }
  double GetDodRozliczenie() const { return W().DodRozliczenie; }
  double GetPomRozliczenie() const { return W().PomRozliczenie; }
  bool GetPomRozliczenieIsNull() const { return W().PomNull; }
  double GetZaplacono() const { return W().Zaplacono; }
  double GetZaplaconoPodatek() const { return W().ZaplaconoPodatek; }
  double GetDoZaplaty() const { return W().DoZaplaty; }
  double GetSaldo() const { return W().Saldo; }
  int GetWalIdPlatnosci() const { return W().WalIdPlatnosci; }  // -1: the home currency
  double GetNetto() const { return W().Netto; }
  double GetBrutto() const { return W().Netto + W().Podatek; }
  double GetNettoDet() const { return W().NettoDet; }
  double GetBruttoDet() const { return W().NettoDet + W().PodatekDet; }
  double GetNettoMag() const { return W().NettoMag; }
  double GetBruttoMag() const { return W().NettoMag + W().PodatekMag; }
  // The row's own document, read on first use; null outside the rows.
  TDmORXDokument* GetElement();

private:
  struct Wiersz {
    int DokId = 0, TypDok = 0, KontrId = -1, WalIdPlatnosci = -1;
    AnsiString NrDok, ZaCo, KomentarzWB;
    TDateTime Data, DataDod;
    double Rozliczenie = 0, DodRozliczenie = 0, PomRozliczenie = 0, Zaplacono = 0, ZaplaconoPodatek = 0,
           DoZaplaty = 0, Saldo = 0, Netto = 0, Podatek = 0, NettoDet = 0, PodatekDet = 0, NettoMag = 0,
           PodatekMag = 0;
    bool PomNull = true, Aktywny = false;
    std::unique_ptr<TDmORXDokument> Dokument;
  };
  const Wiersz& W() const;

  TDmORXWDWykazy* wykazy_;
  std::vector<Wiersz> wiersze_;
  int pozycja_ = 0;
};
