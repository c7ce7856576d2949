// DfPrintRec / DfPrintBuf: the value-column definitions of a report printout (field name,
// title, kind, widths, pass and the print columns the printout builds for it).
#pragma once

#include "platform/rtl/AnsiString.h"
#include "reports/data/DataBufBase.h"

class TMPrintColumn;

class DfPrintRec : public DataRecBase {
public:
  DfPrintRec() { Czysc(); }
  void Czysc() {
    NazwaPola = Tytul = AnsiString();
    RodzajKolumny = 256;
    Szerokosc = 100;
    SzerokoscTekstu = 10;
    ZawijajTytul = false;
    ZawijajWartosc = false;
    Przebieg = -1;
    WlasneWyrownanie = false;
    Wyrownanie = 0;
    KolPoprzednia = KolRamki = KolWartosci = nullptr;
    KolPoprzednia2 = KolRamki2 = KolWartosci2 = nullptr;
  }

  AnsiString NazwaPola;
  AnsiString Tytul;
  int RodzajKolumny;
  int Szerokosc;
  int SzerokoscTekstu;
  bool ZawijajTytul;
  bool ZawijajWartosc;
  int Przebieg;
  bool WlasneWyrownanie;
  int Wyrownanie;
  TMPrintColumn* KolPoprzednia;  // not owned
  TMPrintColumn* KolRamki;
  TMPrintColumn* KolWartosci;
  TMPrintColumn* KolPoprzednia2;
  TMPrintColumn* KolRamki2;
  TMPrintColumn* KolWartosci2;
};

class DfPrintBuf : public DataBufBase {
public:
  DfPrintBuf() { Przyrost = 16; }
  DfPrintBuf(const DfPrintBuf& o) : DfPrintBuf() { Kopiuj(o); }
  DfPrintBuf& operator=(const DfPrintBuf& o) {
    DataBufBase::operator=(o);
    return *this;
  }
  // Kept in the order of adding: no key compares equal.
  int Porownaj(int, const DataRecBase*, const DataRecBase*) const override { return 1; }
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<DfPrintRec*>(c) = *static_cast<const DfPrintRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new DfPrintRec; }
};
