// TDmORXEksportXls: the suite's spreadsheet file writer. It keeps a whole workbook in memory
// (sheets, cells with typed values, merged ranges, colours, column widths) and writes it once,
// as xlsx through libxlsxwriter, at Zapisz. The same object stands in for the spreadsheet
// program that the automation export drives: its sheets, names and cells are set the way that
// export sets them, and Pokaz hands the saved file to the desktop's spreadsheet program.
// Rows and columns count from 1, as the spreadsheet program counts them; sheets count from 1.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exceptions.h"

KV_EXCEPTION_CLASS(EXlsError, Exception);

// Cell formats of UstawWartoscKomorki.
enum TORXFormatKomorkiXls { fkxBrak = 0, fkxCalkowita = 1, fkxLiczba = 2, fkxTekst = 3, fkxData = 4 };

class TDmORXEksportXls {
public:
  // Colour value meaning "no colour".
  static constexpr int kBrakKoloru = -1;
  static constexpr int kMaxDlugoscNazwy = 31;

  TDmORXEksportXls();

  // A new workbook with the given number of sheets (at least one), named "Arkusz1" ...
  // The file format (1 xlsx, else the older format) only chooses the extension that Zapisz
  // asks for: both are written as xlsx.
  void Utworz(int arkusze, int formatPliku);
  int GetLiczbaArkuszy() const { return static_cast<int>(Arkusze.size()); }
  // Appends a sheet, which becomes the current sheet; answers its number.
  int DodajArkusz();
  void UstawBiezacyArkusz(int arkusz);
  int GetBiezacyArkusz() const { return Biezacy + 1; }
  // Names a sheet. Raises EXlsError for a name the spreadsheet program refuses: empty, longer
  // than 31 characters, holding one of []:*?/\ , starting or ending with an apostrophe, or
  // already used by another sheet (compared without regard to case).
  void NazwaArkusza(int arkusz, const AnsiString& nazwa);
  AnsiString GetNazwaArkusza(int arkusz) const;
  // True when NazwaArkusza would accept the name for that sheet.
  bool CzyNazwaDozwolona(int arkusz, const AnsiString& nazwa) const;
  void AktywnyArkusz(int arkusz);

  // Writes a cell of the current sheet. Whole numbers and decimals that read as numbers are
  // stored as numbers (a point or a comma as decimal separator); the rest as text.
  void UstawWartoscKomorki(int wiersz, int kolumna, const AnsiString& tekst, TORXFormatKomorkiXls format,
                           bool naglowek, bool wierszParametru, const AnsiString& tekst2, bool dopasujSzerokosc);
  // Typed writes of the automation export.
  void UstawTekst(int wiersz, int kolumna, const AnsiString& tekst);
  void UstawLiczbe(int wiersz, int kolumna, double liczba);
  void UstawLiczbeCalkowita(int wiersz, int kolumna, long long liczba);
  void Pogrub(int wiersz, int kolumna);
  void FormatLiczb(int wiersz1, int kolumna1, int wiersz2, int kolumna2, const AnsiString& format);
  void ScalIWysrodkujKomorki(int wiersz1, int kolumna1, int wiersz2, int kolumna2, bool, bool);
  // Colours as red, green, blue 0-255.
  void UstawKolorKomorki(int wiersz, int kolumna, int r, int g, int b);
  void UstawKolorTekstu(int wiersz, int kolumna, int r, int g, int b);
  // Width in thousandths of a character, as the exports give it (16000: sixteen characters).
  void SzerokoscKolumn(int kolumna1, int kolumna2, int szerokosc);
  void DostosujSzerokoscOznaczonychKolumn();

  // Writes the workbook. A path ending in ".xls" is written as ".xlsx" under the same stem and
  // the path is changed to the file written. Raises EXlsError when the file cannot be written.
  void Zapisz(AnsiString& sciezka);
  // Opens a saved file with the desktop's spreadsheet program; false when nothing started it.
  static bool Pokaz(const AnsiString& sciezka);

  // What a cell holds, for the exports' callers and tests.
  enum class TRodzaj { Pusta, Liczba, Tekst };
  struct Komorka {
    TRodzaj Rodzaj = TRodzaj::Pusta;
    double Liczba = 0;
    bool Calkowita = false;
    std::string Tekst;
    bool Pogrubiona = false;
    int KolorTla = kBrakKoloru;
    int KolorTekstu = kBrakKoloru;
    std::string FormatLiczby;
    int Dziesietne = -1;  // decimals of a number given as text, -1 for none
  };
  const Komorka* GetKomorka(int arkusz, int wiersz, int kolumna) const;

private:
  struct Arkusz {
    std::string Nazwa;
    std::map<std::pair<int, int>, Komorka> Komorki;
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> Scalone;
    std::map<int, double> Szerokosci;  // in characters
    std::set<int> DoDopasowania;
  };
  Arkusz& Biez();
  Komorka& Kom(int wiersz, int kolumna);
  static void Sprawdz(int wiersz, int kolumna);

  std::vector<Arkusz> Arkusze;
  int Biezacy = 0;
  int Aktywny = 0;
};
