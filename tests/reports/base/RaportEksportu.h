// A report with fixed sets, columns, rows and totals for the export tests.
#pragma once

#include <string>
#include <vector>

#include "platform/vcl/Header.h"
#include "reports/base/OrxRapBase.h"

// Serves a fixed in-memory report to the report base's export paths. Kolumny gives each section's
// key, title and kind, and Zestawy holds the sets, each with a title, a description, rows and
// total rows whose cells follow Kolumny's order. GetTXTLiczbaPoziomow and TXTUstawKomplet let the
// base walk the sets: TXTUstawKomplet stores the chosen set in Wybrany, and getRowCount,
// getCellText and getSummaryText then read that set. WczytajDane loads nothing and throws only
// when BladWczytania is set, so tests can make a load fail. Charts, sorting and list descriptions
// answer empty or false.
class RaportEksportu : public TOrxRapBase {
public:
  struct Kolumna {
    const char* Klucz;
    const char* Tytul;
    int Rodzaj;
  };
  struct Zestaw {
    AnsiString Tytul, Opis;
    std::vector<std::vector<AnsiString>> Wiersze;
    std::vector<std::vector<AnsiString>> Sumy;
  };

  using TOrxRapBase::TOrxRapBase;

  bool CzyWykres() override { return false; }
  AnsiString getChartKey() override { return "Test"; }
  void getChartParams(TStringList*) override {}
  void getChartCaption(int, int& punkty, AnsiString& tytul) override { punkty = 0, tytul = ""; }
  void getChartY(int, int, double& y, AnsiString& e) override { y = 0, e = ""; }
  bool getRapDesc(const AnsiString&, RapDescRec*) override { return false; }
  AnsiString getTableKey() override { return "RapEksport"; }
  AnsiString getRapTitle() override { return "Raport eksportu"; }
  void createColumns(TMMaster* n) override {
    n->GetSections()->Clear();
    for (const Kolumna& k : Kolumny) {
      TMSection* s = n->GetSections()->Add();
      s->SetName(k.Klucz);
      s->SetTitle(k.Tytul);
    }
  }
  int getRowCount() override { return static_cast<int>(Biezacy().Wiersze.size()); }
  int getSummaryRowCount() override { return static_cast<int>(Biezacy().Sumy.size()); }
  int getColumnKind(const AnsiString& klucz) override {
    for (const Kolumna& k : Kolumny)
      if (klucz == k.Klucz) return k.Rodzaj;
    return 0;
  }
  // The key is turned into its position in Kolumny, so "Cena" reads index 3 of the row; at()
  // throws for a row or column the set does not have.
  void getCellText(AnsiString& t, int w, const AnsiString& klucz) override { t = Biezacy().Wiersze.at(w).at(Kol(klucz)); }
  void getCellColors(int w, const AnsiString& klucz, int& tlo, int&, bool) override {
    // Only the first row's name cell gets a background; read in the byte order noted here, it
    // reaches the workbook as 0099CC, which the workbook test expects on B6.
    if (w == 0 && klucz == "Nazwa") tlo = 0xCC9900;  // blue 0xCC, green 0x99, red 0x00
  }
  void getSummaryText(AnsiString& t, int w, const AnsiString& klucz) override { t = Biezacy().Sumy.at(w).at(Kol(klucz)); }
  void ZmianaListy(const AnsiString&, const AnsiString&) override {}
  void Sortuj(const AnsiString&, int) override {}
  bool CzySortowalna(const AnsiString&) override { return false; }
  bool CzyDomyslnaKolumnaSortowania(const AnsiString&) override { return false; }
  bool CzySaDane() override { return !Zestawy.empty(); }
  void WczytajDane(TFmORXProgress*) override {
    if (BladWczytania) throw Exception("Brak połączenia z serwerem");
  }

  void GetTXTLiczbaPoziomow(int& ile) override { ile = static_cast<int>(Zestawy.size()); }
  AnsiString GetTXTTytul(int z) override { return Zestawy.at(z).Tytul; }
  AnsiString GetTXTOpis(int z) override { return Zestawy.at(z).Opis; }
  void TXTUstawKomplet(int z) override { Wybrany = z; }

  // Kinds 3 and 5 are the number columns: the table file turns Cena's "2.50" into "2,50", and the
  // workbook holds Ilość and Cena as numbers. Data's 45658 comes out in the workbook as
  // 2025-01-01.
  std::vector<Kolumna> Kolumny = {{"Nazwa", "Towar", 256}, {"Kod", "Kod", 256}, {"Ilosc", "Ilość", 3},
                                  {"Cena", "Cena", 5},     {"Data", "Data", 7}};
  std::vector<Zestaw> Zestawy;
  int Wybrany = 0;
  bool BladWczytania = false;

private:
  // Wybrany must index an existing set, and at() throws when Zestawy is empty, so every row or
  // total count needs at least one set.
  const Zestaw& Biezacy() const { return Zestawy.at(Wybrany); }
  int Kol(const AnsiString& klucz) const {
    for (std::size_t i = 0; i < Kolumny.size(); ++i)
      if (klucz == Kolumny[i].Klucz) return static_cast<int>(i);
    // A key not in Kolumny falls back to column 0.
    return 0;
  }
};
