// TDmORXGridPrint: the grid printout. A caller collects parts of a table (columns, cell texts
// for graphic and text output, highlight colours, a heading) into TORXDaneDoWydruku objects;
// Drukuj lays them out under the report's header, parameter, filter and comment bands, adds
// the chart band, and previews the printout or writes it as a PDF file.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/print/MPrintBand.h"
#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

// One column of a part.
struct DfGrPrintRec {
  void Czysc() { *this = DfGrPrintRec(); }
  AnsiString NazwaKolumny;
  AnsiString TytulKolumny;
  int RodzajWartosci = 256;  // 5 right-aligned numbers, 256 left-aligned text
  int SzerokoscDruku = 100;  // tenths of a millimetre
  int SzerokoscTekstu = 10;  // characters
  unsigned char Przelacznik = 0;
};

class DataGrPrBufBase {
public:
  int PodajIlosc() const { return static_cast<int>(rek_.size()); }
  void DodajRec(const DfGrPrintRec& r) { rek_.push_back(r); }
  const DfGrPrintRec& Rec(int i) const { return rek_.at(static_cast<size_t>(i)); }

private:
  std::vector<DfGrPrintRec> rek_;
};

// One part of the printout: its columns, cells and heading.
class TORXDaneDoWydruku {
public:
  void UstawTekst(int kolumna, int wiersz, const AnsiString& tekst) { Komorka(kolumna, wiersz).tekst = tekst; }
  void UstawTekstTXT(int kolumna, int wiersz, const AnsiString& tekst) {
    Komorka(kolumna, wiersz).tekstTxt = tekst;
    Komorka(kolumna, wiersz).maTxt = true;
  }
  void UstawKolor(int kolumna, int wiersz, int kolor) { Komorka(kolumna, wiersz).kolor = kolor; }
  // The cell's text (for text output its text-output text when one was set); its colour or -1.
  AnsiString Tekst(int kolumna, int wiersz, bool txt) const;
  int Kolor(int kolumna, int wiersz) const;
  int LiczbaWierszy() const { return BiezacyWiersz; }

  DataGrPrBufBase Kolumny;
  int BiezacyWiersz = 0;
  unsigned char Flaga1 = 0;
  unsigned char Flaga2 = 0;  // the part prints its column titles
  unsigned char Flaga3 = 0;  // the part prints its rows framed
  unsigned char Flaga4 = 0;
  unsigned char FlagaDrzewa = 0;
  unsigned char FlagaNaglowka = 0;
  AnsiString Naglowek;

private:
  struct Cel {
    AnsiString tekst, tekstTxt;
    bool maTxt = false;
    int kolor = -1;
  };
  Cel& Komorka(int k, int w) { return komorki_[{w, k}]; }
  std::map<std::pair<int, int>, Cel> komorki_;
};

struct ParamRapGridPrint {
  AnsiString KluczUstawien;
  TMPrintBand* PasmoNaglowek = nullptr;
  TMPrintBand* PasmoParametry = nullptr;
  int IleParametrow = 0;
  TMPrintBand* PasmoWykres = nullptr;
  TMPrintBand* PasmoParametryWykresu = nullptr;
  TMPrintBand* PasmoFiltr = nullptr;
  TMPrintBand* PasmoKomentarz = nullptr;
  int IleParametrowWykresu = 0;
  unsigned char DrukujTabele = 0;
  unsigned char DrukujWykres = 0;
  unsigned char JestFirma = 0;
  unsigned char FiltrAktywny = 0;
  unsigned char JestParametry = 0;
  unsigned char JestKomentarz = 0;
  AnsiString Katalog;
  AnsiString NazwaPliku;
  unsigned char DoPliku = 0;
};

struct ParamDokGridPrint;

class TDmORXGridPrint {
public:
  // Prints the parts through the printer module of the lists module: the preview, or with
  // doPliku a PDF file "<folder>/<name>.pdf". Answers the PDF's path (empty for the preview).
  static AnsiString Drukuj(TDmORXWDWykazy* wykazy, std::deque<TORXDaneDoWydruku*>& czesci, const AnsiString& tytul,
                           const AnsiString& t1, const AnsiString& t2, const AnsiString& t3, const AnsiString& t4,
                           const AnsiString& t5, const AnsiString& t6, bool doPliku, ParamRapGridPrint* parametry,
                           ParamDokGridPrint* dokument);
  // Lays the parts out into a document (what Drukuj prints).
  static void Zbuduj(TMPrintDocument* doc, std::deque<TORXDaneDoWydruku*>& czesci, const AnsiString& tytul,
                     ParamRapGridPrint* parametry);
};
