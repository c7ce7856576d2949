// The exchange-rate list of a document printout (the currencies of a cash document with
// their rates, amounts, dates and rate tables) and its texts, and the correction lines of a
// printout. Lists own their entries.
#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TDmORXDokWaluty;
class TDmORXDokKursy;
class TDmORXWDWykazy;

struct KursWalutyRec {
  int WalId = 0;  // -1 for the home currency
  AnsiString Nazwa, Kod;
  double KwotaWal = 0, Kurs = 0, KwotaDok = 0;
  TDateTime DataKursu;
  AnsiString NrTabeli;
};
using TListaKursow = std::vector<std::unique_ptr<KursWalutyRec>>;

struct LiniaKorektyRec {
  AnsiString Opis, Przed, Po;
  bool Zmieniono = false;
};
using TListaKorekt = std::vector<std::unique_ptr<LiniaKorektyRec>>;

// Fills the list from the document's currencies with an amount (see the .cpp); false when
// there is none, the list then unchanged. `kursy` may be null: the rate table and date then
// come from the latest rate of the currency in the suite (TDmORXWaluta rule below).
bool PrzygotujListeKursow(TDmORXWDWykazy* wykazy, TListaKursow* lista, const TDmORXDokWaluty* waluty,
                          const TDmORXDokKursy* kursy, TDateTime data, bool wgDaty, int pozycjaKrajowej,
                          double kwotaKrajowa, int pomijanaWalId, const AnsiString& nazwaKrajowej,
                          const AnsiString& kodKrajowej);
void DodajKurs(TListaKursow* lista, int walId, const AnsiString& nazwa, const AnsiString& kod, double kwotaWal,
               double kurs, double kwotaDok, TDateTime dataKursu, const AnsiString& nrTabeli, int indeks);
void CzyscListeKursow(TListaKursow* lista);

AnsiString TekstKodowWalut(const TListaKursow* lista, const AnsiString& separator);
AnsiString TekstKursowWalut(const TListaKursow* lista, const AnsiString& separator);
AnsiString TekstDatKursow(const TListaKursow* lista, const AnsiString& separator);
AnsiString TekstKwotWalut(const TListaKursow* lista, const AnsiString& separator);
AnsiString TekstKwotDokumentu(const TListaKursow* lista, const AnsiString& separator);
AnsiString TekstTabelKursow(const TListaKursow* lista, const AnsiString& separator, bool unikalne);

// The rate table and date of a currency's latest rate on or before `data` (any date with
// wgDaty false) among the documents' rates; false when the currency has none.
bool UstalKursINrTabeliWgDatyDlaWaluty(TDmORXWDWykazy* wykazy, int walId, TDateTime data, bool wgDaty,
                                       AnsiString& nrTabeli, TDateTime& dataKursu);

void DodajLinieKorekty(TListaKorekt* lista, const AnsiString& opis, const AnsiString& przed, const AnsiString& po,
                       bool porownaj);
void CzyscListeKorekt(TListaKorekt* lista);

template <class T>
int IloscNaLiscie(const std::vector<std::unique_ptr<T>>* lista) {
  return lista ? static_cast<int>(lista->size()) : 0;
}
template <class T>
T* ElementNaLiscie(const std::vector<std::unique_ptr<T>>* lista, int i) {
  return lista && i >= 0 && i < IloscNaLiscie(lista) ? (*lista)[static_cast<size_t>(i)].get() : nullptr;
}
