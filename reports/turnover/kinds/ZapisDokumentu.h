// TZapisDokumentu: a new document of the suite written by SQL: the Dok row, its counterparty
// (DokKontr), its texts by meaning (TekstDok) and its positions (PozDok). The caller runs it
// inside its own transaction; nothing here commits.
#pragma once

#include <map>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TORXBazaDanych;

class TZapisDokumentu {
public:
  struct Pozycja {
    int TowId = 0, TypPoz = 0, TypTowaru = 0, SledzeniePartii = 0, Stawka = 0;
    double IloscPlus = 0, IloscMinus = 0, CenaDet = 0, CenaMag = 0, CenaPoRabacie = 0;
    // Stored net value; unset (NaN) leaves the column null.
    double Netto = kBrak;
  };
  static constexpr double kBrak = __builtin_nan("");

  explicit TZapisDokumentu(TORXBazaDanych* baza) : baza_(baza) { OtworzNowy(); }

  // Starts a new document: no positions, no texts, no counterparty (-1), zero options.
  void OtworzNowy();
  Pozycja& DodajPozycje(int towId);
  int GetIloscPozycji() const { return static_cast<int>(pozycje_.size()); }
  // Net and VAT of the document from its positions (quantity at the warehouse price).
  void WysumujPozycje();
  // Writes the document with a new id; answers it.
  int Zapisz();

  int TypDok = 0, MagId = 0, KontrId = -1, KolejnyWDniu = 0;
  int Opcja1 = 0, Opcja2 = 0, Opcja3 = 0;
  TDateTime Data;
  double Netto = 0, Podatek = 0;
  std::map<int, AnsiString> Teksty;

private:
  TORXBazaDanych* baza_;
  std::vector<Pozycja> pozycje_;
};
