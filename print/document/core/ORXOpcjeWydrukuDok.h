// The options of a document printout kept across the documents of a serial printout, the
// names of the price-list and stock-taking options, and two small text functions of the
// printout (a date part, a weighed-goods code without its weight).
#pragma once

#include <cstdint>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TDmORXWydrukDok;

class OpcjeWydrukuDok {
public:
  OpcjeWydrukuDok() : DokumentySerii(100) {}

  void Ustaw(bool dlaSerii, bool znacznikB, bool ustawOrientacje, uint8_t orientacja, int margines0, int margines1,
             int margines2, int margines3, int przesuniecieX, int przesuniecieY, int poziomCennika, int tylkoRoznice,
             int rozniceRemanentu, int tylkoNiezerowe, bool duplikat, const AnsiString& plik,
             const AnsiString& jezyk);
  // Copies ZnacznikB .. Duplikat into the module's fields.
  void KopiujDo(TDmORXWydrukDok* modul) const;

  bool Ustawione = false;
  bool DlaSerii = false;
  TMacSetOfIntegers DokumentySerii;
  bool ZnacznikB = false;
  bool UstawOrientacje = false;
  uint8_t Orientacja = 0;  // 0 portrait, 1 landscape
  int Margines0 = 0, Margines1 = 0, Margines2 = 0, Margines3 = 0;
  int PrzesuniecieX = 0, PrzesuniecieY = 0;
  int PoziomCennika = 0;
  int TylkoRoznice = 0;
  int RozniceRemanentu = 0;
  int TylkoNiezerowe = 0;
  bool Duplikat = false;
  AnsiString PlikWydruku;
  AnsiString JezykWydruku;
  bool Zastosowano = false;
};

AnsiString NazwaPoziomuCennika(int poziom);
AnsiString NazwaWydrukuRoznic(int rodzaj);
AnsiString NazwaWydrukuRemanentu(int rodzaj);

// One part of a date, zero-padded: 0 the day (2), 1 the month (2), 2 the year mod 100 (2),
// any other value the year (4).
AnsiString TekstDaty(TDateTime data, int czesc);

// A weighed-goods barcode (13 characters with "?") without its prefix and weight marks.
AnsiString KodBezWagi(const AnsiString& kod, bool* czyKodZWaga);
