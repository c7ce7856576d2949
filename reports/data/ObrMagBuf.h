// One row of the warehouse-turnover table, its per-warehouse split and parameter values,
// and the row buffer with its 60 sort keys.
#pragma once

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "reports/data/DataBufBase.h"
#include "reports/data/ObrMagMagBuf.h"
#include "reports/data/TowParamBuf.h"

// The fields that Czysc clears and the assignment copies alike.
struct ObrMagPola {
  int32_t MagId = 0;
  AnsiString MagNazwa;
  int32_t Liczba1 = 0;
  int32_t Liczba2 = 0;
  AnsiString NrDok;
  AnsiString Tekst1;
  int32_t Klucz = 0;
  AnsiString Nazwa;
  AnsiString Opis1, Opis2, Opis3, Opis4;
  AnsiString NazwaSkr;
  AnsiString Pkwiu;
  AnsiString Sww;
  AnsiString Kat;
  AnsiString Producent;
  int32_t ProducentId = 0;
  int32_t KatId = 0;
  AnsiString Asort;
  int32_t AsId = 0;
  int32_t JMId = -1;
  AnsiString Kod;
  AnsiString JMNazwa;
  int32_t Liczba3 = 0;
  int32_t Stawka = -3;
  double CenaDet = 0;
  double Cena2 = 0, Cena3 = 0, Cena4 = 0;
  double AktCenaEw = 0;
  double Kwota1 = 0;
  double IleWZgrzewce = 0;
  double IloscPocz = 0;
  double IleKgL = 0;
  double WartPrzych = 0;
  double WartPrzychBrt = 0;
  double WartRozch = 0;
  double WartRozchBrt = 0;
  double MarzaProc = 0;
  double MarzaKwota = 0;
  double IloscPrzych = 0;
  double IloscRozch = 0;
  double IloscKon = 0;
  double RabatNetto = 0;
  double Kwota2 = 0;
  double Kwota3 = 0;
  double StanMin = 0;
  double StanMax = 0;
  double RabatBrutto = 0;
  double Kwota4 = 0, Kwota5 = 0, Kwota6 = 0;
  double WartPocz = 0;
  double WartKon = 0;
  double WartPrzec = 0;
  double StanCena = 0;
  double StanIlosc = 0;
  double StanWMagCentr = 0;
  double StanWart = 0;
  double StanVAT = 0;
  double VatMarzy = 0;
  bool Znacznik = false;
  TDateTime Data2;
  double Kwota7 = 0, Kwota8 = 0, Kwota9 = 0, Kwota10 = 0;
  int32_t ArtId = 0;
  AnsiString Tekst3;
  int32_t Liczba4 = 0;
  // The turnover kinds' summaries and regroupings.
  int32_t Klasa = 0;      // class of goods 0..2 in the counterparty views
  AnsiString NazwaGrupy;  // second name of a group row
  double CenaSrednia = 0;  // StanWart / StanIlosc of a group row
  double IloscZaleg = 0;   // slow-moving quantity (kind 8)
  double WartDod1 = 0, WartDod2 = 0, WartDod3 = 0, WartDod4 = 0;
  double WartDod5 = 0, WartDod6 = 0, WartDod7 = 0, WartDod8 = 0;
  // The packaging balance (kind 13): the last price after discount and the unit-packaging
  // quantities received and issued, invoiced or not.
  double CenaOstatnia = 0;
  double PrzychodJednFakt = 0, PrzychodJedn = 0, RozchodJednFakt = 0, RozchodJedn = 0;
  double UdzialWSprzed = 0;  // ranking rows: percent of the ranking's net sales
  AnsiString StawkaVatTekst;  // the VAT rates met in the row's positions, as shown
};

class ObrMagRec : public DataRecBase, public ObrMagPola {
public:
  // The members start clear, as Czysc leaves them. Zbior starts without reserved room.
  ObrMagRec() : Zbior(0) {}
  // Like a new record given operator= (Zbior, Tekst2 and the two flags stay clear).
  ObrMagRec(const ObrMagRec& o);
  // Copies every field except Zbior, Tekst2, CenaDetUstalona and CenaEwUstalona.
  ObrMagRec& operator=(const ObrMagRec& o);
  // Clears every field except DataDok and InniDostawcy.
  void Czysc();

  void PobierzMag(int32_t magId, ObrMagMagRec& out) { Magazyny.PobierzMag(magId, out); }
  void UstawMag(int32_t magId, const ObrMagMagRec& in) { Magazyny.UstawMag(magId, in); }
  // Stock and turnover values become the totals over Magazyny.
  void SumujMagazyny();

  TDateTime DataDok;
  TMacSetOfIntegers Zbior;
  AnsiString Tekst2;
  bool CenaDetUstalona = false;
  bool CenaEwUstalona = false;
  ObrMagMagBuf Magazyny;
  TowParamBuf ParametryTowaru;
  int32_t InniDostawcy = 0;
};

class ObrMagBuf : public DataBufBase {
public:
  ObrMagBuf() { Przyrost = 256; }
  ObrMagBuf(const ObrMagBuf& o) : ObrMagBuf() { *this = o; }
  ObrMagBuf& operator=(const ObrMagBuf& o) {
    DataBufBase::operator=(o);
    SumyMag = o.SumyMag;
    return *this;
  }

  // Keys 1..60, negative keys in the reverse direction; 0 and |key| > 60 compare equal.
  // Final: SortujElementy repeats this order with precomputed text keys.
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const final;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<ObrMagRec*>(c) = *static_cast<const ObrMagRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new ObrMagRec; }
  DataRecBase* UtworzKopie(const DataRecBase& z) const override {
    return new ObrMagRec(static_cast<const ObrMagRec&>(z));
  }

  // Appends the row, or adds its values into the first held row of the same Klucz.
  void DodajSumujac(const ObrMagRec& wiersz);

  ObrMagRec* Rek(int i) const { return static_cast<ObrMagRec*>(Elementy[i]); }

  // As Sortuj(klucz, -1), but rows equal under the key keep their present order.
  void SortujStabilnie(int klucz);

  ObrMagMagBuf SumyMag;

protected:
  // Text keys compare precomputed collation sort keys (same order as Porownaj).
  void SortujElementy(int klucz) override;

private:
  void Uporzadkuj(int klucz, bool stabilnie);
};
