// The print form of a document: from what a document is (its kind and the few of its values
// that choose a variant) the print kind that steers the print entry and the print dialog, the
// code the print definitions carry and the mode of merging article positions.
#pragma once

#include "platform/rtl/AnsiString.h"

// Print kinds.
enum : int {
  rwBrak = 0,           // no print form
  rwCennik = 1,         // price list taken from the document
  rwBilansOtwarcia = 2, // opening balance and stock-taking documents
  rwKorektaFaktury = 3, // sale invoice corrections
  rwRozbicieDostawy = 4,
  rwPotwierdzenieZamowienia = 5,
  rwDokument = 6,
  rwUPO = 7,            // KSeF acknowledgment
  rwPrzyjecie = 8,      // goods receipt
};

// Merge modes of article positions.
enum : int { scBrak = 0, scZakup = 1, scFakturaSprzedazy = 2 };

// What the choice of a document kind's print form reads of the document.
struct TCechyKoduWydruku {
  int TypDok = 0;
  bool WalutaObca = false, WalutaZakupu = false, WalutaSprzedazy = false;
  bool ZakupMW = false, ObrOpakAutomatyczny = false, ZPlanuProdukcji = false, Detaliczny = false;
  bool Wplata = false;  // a receipt of money (payment kind 0)
  int InterpretacjaZwrotu = 0, RodzajZakupu = 0, RodzajSprzedazy = 0;
  bool ZakupWalutowy = false;  // the purchase kind is a foreign-currency kind
  bool ZerowyVAT = false;
  bool FakturaVatRR = false, FakturaVatRR03 = false, WydrukVatRR02 = false;
  int Tekst214 = 0;  // document text 214 as a whole number, 0 when it is none
  int RodzajKartyPrzewozu = 0, FormaPlatnosci = 0;
  bool FormaKompensaty = false;
  int WalIdPlatnosci = -1;
  bool Parametr735 = false, Parametr736 = false;
  bool KalkulacjaJakoReceptura = false;
  int TypPlatnosciBank = 0, RodzajPlatnosciBank = 0;
  bool SplitPayment = false;
  int TypOperacjiSejfowej = 0;
};

struct TKodWydruku {
  int Rodzaj = rwBrak;
  AnsiString Kod;
  int Scalanie = scBrak;
  bool Kompensata = false;   // a compensation document
  bool ListaKursow = false;  // a cash document that prints its exchange-rate list
};

// The print form of a document kind (not of a price list or an acknowledgment). Kinds without
// one give print kind 0 and an empty code.
TKodWydruku KodWydrukuDokumentu(const TCechyKoduWydruku& c);
