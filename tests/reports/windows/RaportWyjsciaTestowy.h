// A small report for the output window tests: a table of goods with a name, a group, a
// quantity and a value, a totals row, notes and lists the test sets, highlight tests as the
// report base gives them, and a record of what the window asked and told.
#pragma once

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RaportWykresuTestowy.h"
#include "platform/brk/MConfig.h"
#include "platform/rtl/StringList.h"
#include "platform/suite/ORXAsTreeNode.h"
#include "platform/suite/ORXListaAsortymentow.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/StatusButtonBar.h"
#include "reports/base/FiltrWyroznienRec.h"
#include "reports/base/OrxRapOutput.h"
#include "reports/base/RapDescRec.h"
#include "reports/base/Wyroznienia.h"

// One row of the goods table; ilosc and wartosc are the two numeric columns, both shown through
// Liczba with two decimals.
struct TowarTestowy {
  std::string nazwa, grupa;
  double ilosc, wartosc;
};

// Answers the report interface from the Towary vector. The chart type, the two-period flag and the
// series lists come from the private wykres, while the chart's caption and points come from
// Towary. The public fields are settings a test changes before opening a window, and counters and
// logs it reads afterwards.
class RaportWyjsciaTestowy : public IOrxRapOutput {
public:
  // The index nodes and every filter record made by getFiltrWyroznien belong to this object, so
  // both are freed here.
  ~RaportWyjsciaTestowy() override {
    TORXAsIdxNode::WyczyscIndeks(&Indeks);
    for (auto& [k, f] : filtry) delete f;
  }

  // ---- chart (the points of RaportWykresuTestowy)
  int getChartType() override { return wykres.getChartType(); }
  // Answers this report's own Wykres field, not the flag of the inner wykres.
  bool CzyWykres() override { return Wykres; }
  bool CzyDwaOkresy(int s) override { return wykres.CzyDwaOkresy(s); }
  AnsiString getChartKey() override { return "Okna\\Raporty\\TestWyjscia\\Chart\\"; }
  void getChartParams(TStringList* l) override { wykres.getChartParams(l); }
  void getChartParams2(int s, TStringList* l) override { wykres.getChartParams2(s, l); }
  // Gives one point per good for any series; with the eight default goods that is 8 points.
  void getChartCaption(int s, int& punkty, AnsiString& tytul) override {
    punkty = static_cast<int>(Towary.size());
    tytul = "Wartość wg towarów";
    (void)s;
  }
  void getChartCaption2(int, int, int&, AnsiString&) override {}
  // x is the point's index and its label is the good's name; at throws for an index past the end
  // of Towary.
  void getChartX(int, int p, double& x, AnsiString& e) override { x = p, e = Towary.at(p).nazwa; }
  void getChartY(int, int p, double& y, AnsiString& e) override { y = Towary.at(p).wartosc, e = Towary.at(p).nazwa; }
  void getChartX2(int, int, int, double&, AnsiString&) override {}
  void getChartY2(int, int, int, double&, AnsiString&) override {}
  void getChartOkresy(int, int, double&, double&, AnsiString&) override {}
  // Only counts the calls, so a test can check that the window asked for the chart.
  void PokazWykres() override { ++PokazanWykres; }
  bool CzyStalyTypWykresu() override { return false; }

  // ---- table and lists
  bool getRapDesc(const AnsiString& lista, RapDescRec* opis) override {
    // Looks the list name up in Opisy; an unknown name answers false and leaves opis untouched. A
    // known one copies the caption and appends each line to DescValues.
    auto it = Opisy.find(lista.str());
    if (it == Opisy.end()) return false;
    opis->Nazwa = lista;
    opis->DescCaption = it->second.first;
    for (const std::string& l : it->second.second) opis->DescValues.Add(l);
    return true;
  }
  void OdczytajParametrListy(const AnsiString&, void*) override {}
  // Keeps only the last value saved for each list name.
  void ZapiszParametrListy(const AnsiString& l, const AnsiString& w) override { Zapisane[l.str()] = w.str(); }
  AnsiString getTableKey() override { return "Okna\\Raporty\\TestWyjscia\\"; }
  AnsiString getRapTitle() override { return Tytul; }
  // Rebuilds the header from scratch with four clickable columns: Nazwa 220 wide, the rest 110.
  // Kolumny counts the rebuilds.
  void createColumns(TMMaster* naglowek) override {
    TMSections* s = naglowek->GetSections();
    s->Clear();
    const std::pair<const char*, const char*> kolumny[] = {
        {"Nazwa", "Nazwa"}, {"Grupa", "Grupa"}, {"Ilosc", "Ilość"}, {"Wartosc", "Wartość"}};
    for (auto [n, t] : kolumny) {
      TMSection* x = s->Add();
      x->SetName(n);
      x->SetTitle(t);
      // n is a const char*, so it is turned into a std::string to compare the text rather than the
      // pointer.
      x->SetSize(n == std::string("Nazwa") ? 220 : 110);
      x->SetAllowClick(true);
    }
    ++Kolumny;
  }
  int getRowCount() override { return static_cast<int>(Towary.size()); }
  int getSummaryRowCount() override { return Podsumowanie ? 1 : 0; }
  // Any key other than Nazwa and Grupa, Ilosc and Wartosc included, gets 5.
  int getColumnKind(const AnsiString& k) override {
    if (k == "Nazwa") return 256;
    if (k == "Grupa") return 7;
    return 5;
  }
  // Each call adds to Pytania. Any key other than Nazwa, Grupa and Ilosc falls through to the
  // value; for example row 0 with Wartosc gives "31.20".
  void getCellText(AnsiString& t, int w, const AnsiString& k) override {
    ++Pytania;
    const TowarTestowy& x = Towary.at(static_cast<size_t>(w));
    if (k == "Nazwa") t = x.nazwa;
    else if (k == "Grupa") t = x.grupa;
    else t = Liczba(k == "Ilosc" ? x.ilosc : x.wartosc);
  }
  void getCellColors(int, const AnsiString&, int&, int&, bool) override {}
  // The sum is recomputed over all rows on every call, whatever the row index. With the default
  // goods, Ilosc gives 12+30+8+4.5+120+24+6+10 = "214.50" and Wartosc gives "896.66".
  void getSummaryText(AnsiString& t, int, const AnsiString& k) override {
    ++Pytania;
    double suma = 0;
    for (const TowarTestowy& x : Towary) suma += k == "Ilosc" ? x.ilosc : x.wartosc;
    t = k == "Nazwa" ? AnsiString("Razem") : k == "Grupa" ? AnsiString() : Liczba(suma);
  }
  // Logs each change as "list:value", in call order.
  void ZmianaListy(const AnsiString& l, const AnsiString& w) override { Zmiany.push_back(l.str() + ":" + w.str()); }
  void UstawWartoscListy(const AnsiString& l, const AnsiString& w) override { Wartosci[l.str()] = w.str(); }
  // Logs the key with "+" when kierunek > 0 and "-" otherwise, then reorders Towary. A key other
  // than Nazwa or Wartosc sorts by quantity. The sort is stable, so rows that tie keep their
  // earlier order; for example Wartosc- puts Kawa ziarnista (299.94) first.
  void Sortuj(const AnsiString& k, int kierunek) override {
    Sortowania.push_back(k.str() + (kierunek > 0 ? "+" : "-"));
    std::stable_sort(Towary.begin(), Towary.end(), [&](const TowarTestowy& a, const TowarTestowy& b) {
      const bool mniejszy = k == "Nazwa"     ? a.nazwa < b.nazwa
                            : k == "Wartosc" ? a.wartosc < b.wartosc
                                             : a.ilosc < b.ilosc;
      // The descending test is its own strict comparison rather than !mniejszy, because a negation
      // would answer true for equal rows and break the strict ordering that stable_sort requires.
      const bool wiekszy = k == "Nazwa"     ? b.nazwa < a.nazwa
                           : k == "Wartosc" ? b.wartosc < a.wartosc
                                            : b.ilosc < a.ilosc;
      return kierunek > 0 ? mniejszy : wiekszy;
    });
  }
  // Every column except Grupa can be sorted.
  bool CzySortowalna(const AnsiString& k) override { return k != "Grupa"; }
  bool CzyDomyslnaKolumnaSortowania(const AnsiString& k) override { return k == DomyslnaKolumna; }
  void PrzygotujOpis(RapDescRec*) override {}
  // Works like getRapDesc but reads Listy and also sets DescItemIndex from WybranaPozycja, which
  // is -1 unless the test picks an item.
  bool getListaWartosci(const AnsiString& lista, RapDescRec* opis) override {
    auto it = Listy.find(lista.str());
    if (it == Listy.end()) return false;
    opis->Nazwa = lista;
    opis->DescCaption = it->second.first;
    for (const std::string& l : it->second.second) opis->DescValues.Add(l);
    opis->DescItemIndex = WybranaPozycja;
    return true;
  }
  bool CzyListaDostepna(const AnsiString& l) override { return Listy.count(l.str()) > 0; }
  // -1, which Sortuj logs as "-".
  int getDomyslnyKierunekSortowania() override { return -1; }
  bool CzyKonfigurowalneKolumny() override { return true; }
  // ---- printing and exports
  void Drukuj(int tryb) override { Wydruki.push_back("Drukuj " + std::to_string(tryb)); if (PrzyEksporcie) PrzyEksporcie(); }
  void DrukujZWykresem(const AnsiString& k, int tryb) override {
    Wydruki.push_back("DrukujZWykresem " + k.str() + " " + std::to_string(tryb));
  }
  bool CzyDrukowanie() override { return true; }
  // Writes a real file with one tab-separated name and quantity per good, so a test can read what
  // was exported, and logs the path with " komplet" when a full export is asked for.
  void EksportTxt(const AnsiString& plik, bool komplet) override {
    std::ofstream o(plik.str());
    for (const TowarTestowy& x : Towary) o << x.nazwa << "\t" << x.ilosc << "\n";
    Eksporty.push_back(plik.str() + (komplet ? " komplet" : ""));
  }
  bool CzyEksportTxt() override { return EksportTekstu; }
  void EksportXls(const AnsiString& plik, bool komplet) override {
    Eksporty.push_back("Xls " + plik.str() + (komplet ? " komplet" : ""));
  }
  // Xls and OO are reported as unavailable, although their export methods still log a call if one
  // is made.
  bool CzyEksportXls() override { return false; }
  void EksportOO(const AnsiString& plik, bool komplet) override {
    Eksporty.push_back("OO " + plik.str() + (komplet ? " komplet" : ""));
  }
  bool CzyEksportOO() override { return false; }
  bool CzyWierszDoEksportu(int) override { return true; }
  // Table and PDF exports log nothing and only run the PrzyEksporcie hook, if one is set.
  void EksportTabeli(const AnsiString&) override { if (PrzyEksporcie) PrzyEksporcie(); }
  bool CzyEksportTabeli() override { return true; }
  void EksportPdf() override { if (PrzyEksporcie) PrzyEksporcie(); }
  void WyslijPdfEmail() override { Eksporty.push_back("PdfEmail"); }
  void WyslijXlsEmail(bool komplet) override { Eksporty.push_back(std::string("XlsEmail") + (komplet ? " komplet" : "")); }
  TDmOrxMail* GetDmMail() override { return nullptr; }
  bool CzyEksportPdf() override { return true; }
  int getWartoscDodatkowa() override { return 0; }
  void UstawWartoscDodatkowa(int, void*) override {}
  // Only the text "Dodatkowy" counts as an additional value.
  bool CzyWartoscDodatkowa(const AnsiString& t) override { return t == "Dodatkowy"; }
  // The tree index is offered only while a Korzen is set; otherwise the answer is null.
  TORXAsIdxList* GetIndeksDrzewa() override { return Korzen ? &Indeks : nullptr; }
  TDmORXListaAsortymentow* GetDrzewoAsortymentow() override { return Asortymenty; }
  // The index is cleared before it is rebuilt, so nodes from an earlier build do not pile up;
  // without a Korzen nothing happens.
  void OdbudujIndeksDrzewa() override {
    if (!Korzen) return;
    TORXAsIdxNode::WyczyscIndeks(&Indeks);
    TORXAsIdxNode::OdbudujIndeks(&Indeks, Korzen, nullptr);
  }
  bool CzyAsortymentZDanymi(TORXAsTreeNode*) override { return true; }
  void PrzebudujDrzewo() override { OdbudujIndeksDrzewa(); }
  bool CzyTrybDrzewa() override { return false; }
  TStringList* getListaLiniiDrzewa() override { return nullptr; }
  void RozwinGalaz(int, bool) override {}
  void getStanWezla(int, int&, int&, int&) override {}
  bool getGalezieWezla(int, void*, int, int) override { return false; }
  TMConfig* GetKonfiguracjaHarmonogramu() override { return Konfiguracja; }
  void ZglosZmianeKonfiguracji(int) override { ++ZgloszoneZmiany; }
  bool getOpcjaTekst(int opcja, AnsiString& t) override {
    auto it = Opcje.find(opcja);
    if (it == Opcje.end()) return false;
    t = it->second;
    return true;
  }
  // Joins every option's text, each followed by "_", in ascending option number because Opcje is a
  // std::map; for example {2:"b", 1:"a"} gives "a_b_".
  void getOpcjeTekst(AnsiString& t) override {
    t = AnsiString();
    for (auto& [k, v] : Opcje) t += AnsiString(v) + "_";
  }
  TDmORXWDWykazy* GetDmWykazy() override { return nullptr; }
  // There is one record per key, made on first request and kept in filtry until the destructor, so
  // asking again with the same key returns the same pointer.
  FiltrWyroznienRec* getFiltrWyroznien(const AnsiString& k) override {
    FiltrWyroznienRec*& f = filtry[k.str()];
    if (!f) {
      f = new FiltrWyroznienRec();
      f->FKlucz = k;
    }
    return f;
  }
  // The report base's rule, read through this report's cells.
  bool CzyWyroznic(FiltrWyroznienRec* f, bool tekstowy, int w, const AnsiString& k) override {
    // A null filter or an empty key never highlights. The cell text is read through getCellText,
    // so highlight checks also add to Pytania.
    if (!f || k.IsEmpty()) return false;
    AnsiString komorka;
    getCellText(komorka, w, k);
    return KomorkaWyrozniona(*f, tekstowy, k, komorka);
  }
  // The rows are chosen by the report base's WierszeWyroznione, run against this report.
  void WyliczWyroznienia(FiltrWyroznienRec* f, std::map<int, int>& wiersze) override {
    WierszeWyroznione(*this, f, wiersze);
  }
  bool CzyPrawoKonfiguracjiKolumn() override { return PrawoKonfiguracji; }
  int getObiektKomorki(int, const AnsiString&, int&, TMacSetOfCoords*, AnsiString&) override { return 0; }
  int ObslugaKomorkiA(int, const AnsiString&, int, int, int, int, void*) override { return 0; }
  int ObslugaKomorkiB(int, const AnsiString&, int) override { return 0; }
  void UstawKomentarz(const AnsiString& t) override { Komentarz = t.str(); }
  bool CzyGrupowacWgPrzedrostka() override { return Przedrostek; }

  // Always prints two decimals: 4.5 becomes "4.50" and 299.94 stays "299.94".
  static AnsiString Liczba(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return AnsiString(b);
  }

  // Eight goods in three groups; this order is the row order until Sortuj rearranges it.
  std::vector<TowarTestowy> Towary = {
      {"Mleko 2%", "Nabiał", 12, 31.20},     {"Chleb razowy", "Pieczywo", 30, 165.00},
      {"Masło ekstra", "Nabiał", 8, 55.92},  {"Ser żółty", "Nabiał", 4.5, 139.50},
      {"Bułka kajzerka", "Pieczywo", 120, 72.00}, {"Jogurt naturalny", "Nabiał", 24, 43.20},
      {"Kawa ziarnista", "Kawa i herbata", 6, 299.94}, {"Herbata czarna", "Kawa i herbata", 10, 89.90},
  };
  std::string Tytul = "Obroty magazynowe";
  // The one column CzyDomyslnaKolumnaSortowania accepts.
  std::string DomyslnaKolumna = "Wartosc";
  std::map<int, std::string> Opcje;
  // Both map a list name to its caption and lines: Opisy feeds getRapDesc, and Listy feeds
  // getListaWartosci and CzyListaDostepna.
  std::map<std::string, std::pair<std::string, std::vector<std::string>>> Opisy, Listy;
  int WybranaPozycja = -1;
  // These switch the summary row, the chart, text export, column configuration rights and grouping
  // by prefix.
  bool Podsumowanie = true, Wykres = true, EksportTekstu = true, PrawoKonfiguracji = true, Przedrostek = true;
  TMConfig* Konfiguracja = nullptr;
  // Counters a test reads: cell and summary texts asked, header rebuilds, chart shows and
  // configuration changes reported.
  int Pytania = 0, Kolumny = 0, PokazanWykres = 0, ZgloszoneZmiany = 0;
  // Runs, when set, from Drukuj, EksportTabeli and EksportPdf, so a test can act while the window
  // is inside one of them.
  std::function<void()> PrzyEksporcie;
  // An assortment tree shown instead of the goods (the tree is the test's).
  TORXAsTreeNode* Korzen = nullptr;
  // Filled only by OdbudujIndeksDrzewa and cleared again in the destructor.
  TORXAsIdxList Indeks;
  TDmORXListaAsortymentow* Asortymenty = nullptr;
  // Logs of sorts, list changes, exports and prints, kept in call order.
  std::vector<std::string> Sortowania, Zmiany, Eksporty, Wydruki;
  std::string Komentarz;
  // Wartosci holds the last value set for each list, and Zapisane the last value saved.
  std::map<std::string, std::string> Wartosci, Zapisane;

private:
  RaportWykresuTestowy wykres;
  std::map<std::string, FiltrWyroznienRec*> filtry;
};
