// TFiltrObrMagOpcje: the typed options of the turnover filter window, which the turnover
// and goods-sales reports take over. The window inherits the record, so every option is a
// member of the window of the same name (okno->Wybor, okno->Magazyny ...).
#pragma once

#include <bitset>
#include <vector>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/dizod/LkSkladniki.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "reports/data/NormNaglDok.h"
#include "reports/utils/KlasyfikacjaDok.h"

// Report kind of the turnover family (0..60, and 1002).
using TRodzajRaportu = int;
// Goods choice or grouping mode (0..17).
using TWyborTowarow = int;
// Goods-choice modes 0..17 offered by the choice list.
using TWyboryTowarow = std::bitset<18>;
// Internal document kinds 0..8 chosen in a report filter.
using TRodzajeDokWewn = std::bitset<9>;
// Code texts of the entries of a choice list, in entry order.
using TListaKodow = std::vector<AnsiString>;

struct TFiltrObrMagOpcje {
  TFiltrObrMagOpcje() = default;
  TFiltrObrMagOpcje(const TFiltrObrMagOpcje&) = default;
  TFiltrObrMagOpcje& operator=(const TFiltrObrMagOpcje&) = default;

  TRodzajRaportu RodzajRaportu = 0;
  TWyboryTowarow DozwoloneWybory;
  TWyborTowarow Wybor = 0;
  AnsiString KVNKodSklepu;  // recipient's shop code
  AnsiString KVNKatalog;    // export folder
  bool PominZerowe = false;
  bool PominUsunieteTow = false;
  bool WyliczWartPocz = false;
  bool WylWart = false;
  int CenyZak = 0;       // purchase-price mode: 0 from documents, 1 FIFO
  int CenaObrMag = 0;    // 0 gross sales, 1 net sales, 2 purchase from documents
  int CenaIlWart = 0;    // price-level code of stock values
  int KodNaWydruku = 0;  // 0 barcode, 1 PKWiU, 2 short name, 3 SWW / central index
  int MarzaNetBrt = 0;   // 0 net, 1 gross, 2 none
  int MarzaWStu = 0;     // 0 "od stu", 1 "w stu"
  bool MarzaWgStarejWersji = false;
  TListaKodow KodyCenyZak;     // code of each entry of CbCenyZak
  TListaKodow KodyCenaIlWart;  // code of each entry of CbCenaIlWart
  bool CzyStanMin = false;
  bool CzyStanMax = false;
  bool CzyNumer = false;
  bool Okres2 = false;
  double StanMin = 0;
  double StanMax = 0;
  double Numer = 0;
  TDateTime DataPocz;  // whole days
  TDateTime DataKon;
  TDateTime Data2Pocz;
  TDateTime Data2Kon;
  TDateTime Czas1;
  TDateTime Czas2;
  int Param1 = 0;
  AnsiString Param2;  // at most 255 characters
  int Param3 = 0;
  AnsiString Param4;  // at most 255 characters
  int Param5 = 0;
  TMacSetOfIntegers Dokumenty{100};
  TMacSetOfIntegers Asortymenty{100};
  TMacSetOfIntegers Artykuly{100};
  TMacSetOfIntegers Producenci{100};
  TMacSetOfIntegers Kontrahenci{100};
  TMacSetOfIntegers Kategorie{100};
  TMacSetOfIntegers Magazyny{100};
  TMacSetOfIntegers Kasy{100};
  TMacSetOfIntegers Dostawcy{100};
  TMacSetOfIntegers Uzytkownicy{100};
  TMacSetOfIntegers TowaryDostawcow{100};
  TRodzajeDokSprzedazy DokSprzedazy;
  TRodzajeDokZakupu DokZakupu;
  TRodzajeDokWewn DokWewn;
  NormNaglDokRec NaglowekDokumentu;  // header of the single chosen document
  bool RemZamykaOkres = false;
  bool RemZamykaOkres2 = false;  // kind 12: the plain "tak" entry
  int Poziom = 0;
  bool WybTowGrupowanie = false;
  TLkSkladniki Skladniki;
  TLkSkladniki Skladniki2;
};
