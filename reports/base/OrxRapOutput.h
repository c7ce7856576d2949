// IOrxRapOutput: what the output window, printouts and exports ask of a report, and the three
// closures an output window installs on the report it shows.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/StringList.h"
#include "reports/base/OrxRapChart.h"

class TMMaster;
class TMacSetOfCoords;
class TMConfig;
class TDmORXWDWykazy;
class TDmOrxMail;
class ParamRapBuf;
class TMPrintField;
class TORXAsTreeNode;
class TORXAsIdxNode;
class TDmORXListaAsortymentow;
struct RapDescRec;
struct FiltrWyroznienRec;

using TORXAsIdxList = std::vector<TORXAsIdxNode*>;
using TZapiszKolumnyEvent = std::function<void()>;
using TUstawKolumnyEvent = std::function<void(TMMaster* naglowek)>;
using TParametryWykresuEvent = std::function<void(ParamRapBuf* parametry, TMPrintField* pole)>;

class IOrxRapOutput : public IOrxRapChart {
public:
  // table and lists
  virtual bool getRapDesc(const AnsiString& lista, RapDescRec* opis) = 0;
  virtual void OdczytajParametrListy(const AnsiString& lista, void* wsk) = 0;
  virtual void ZapiszParametrListy(const AnsiString& lista, const AnsiString& wartosc) = 0;
  virtual AnsiString getTableKey() = 0;
  virtual AnsiString getRapTitle() = 0;
  virtual void createColumns(TMMaster* naglowek) = 0;
  virtual int getRowCount() = 0;
  virtual int getSummaryRowCount() = 0;
  virtual int getColumnKind(const AnsiString& kolumna) = 0;
  virtual void getCellText(AnsiString& tekst, int wiersz, const AnsiString& kolumna) = 0;
  // The cell texts of one column, for walks that read the same columns of many rows: a report
  // that resolves the key once answers a reader of its own; the default asks getCellText.
  // The reader holds while the report's columns and rows stay as they were.
  using TCzytnikKomorek = std::function<void(AnsiString& tekst, int wiersz)>;
  virtual TCzytnikKomorek CzytnikKolumny(const AnsiString& kolumna) {
    return [this, kolumna](AnsiString& tekst, int wiersz) { getCellText(tekst, wiersz, kolumna); };
  }
  virtual void getCellColors(int wiersz, const AnsiString& kolumna, int& tlo, int& kolorTekstu,
                             bool zaznaczona) = 0;
  virtual void getSummaryText(AnsiString& tekst, int wiersz, const AnsiString& kolumna) = 0;
  virtual void ZmianaListy(const AnsiString& lista, const AnsiString& wartosc) = 0;
  virtual void UstawWartoscListy(const AnsiString& lista, const AnsiString& wartosc) = 0;
  virtual void Sortuj(const AnsiString& kolumna, int kierunek) = 0;
  virtual bool CzySortowalna(const AnsiString& kolumna) = 0;
  virtual bool CzyDomyslnaKolumnaSortowania(const AnsiString& kolumna) = 0;
  virtual void PrzygotujOpis(RapDescRec* opis) = 0;
  virtual bool getListaWartosci(const AnsiString& lista, RapDescRec* opis) = 0;
  virtual bool CzyListaDostepna(const AnsiString& lista) = 0;
  virtual int getDomyslnyKierunekSortowania() = 0;
  virtual bool CzyKonfigurowalneKolumny() = 0;
  // printing and exports
  virtual void Drukuj(int tryb) = 0;
  virtual void DrukujZWykresem(const AnsiString& klucz, int tryb) = 0;
  virtual bool CzyDrukowanie() = 0;
  virtual void EksportTxt(const AnsiString& plik, bool komplet) = 0;
  virtual bool CzyEksportTxt() = 0;
  virtual void EksportXls(const AnsiString& plik, bool komplet) = 0;
  virtual bool CzyEksportXls() = 0;
  virtual void EksportOO(const AnsiString& plik, bool komplet) = 0;
  virtual bool CzyEksportOO() = 0;
  virtual bool CzyWierszDoEksportu(int wiersz) = 0;
  virtual void EksportTabeli(const AnsiString& tekst) = 0;
  virtual bool CzyEksportTabeli() = 0;
  virtual void EksportPdf() = 0;
  virtual void WyslijPdfEmail() = 0;
  virtual void WyslijXlsEmail(bool komplet) = 0;
  virtual TDmOrxMail* GetDmMail() = 0;
  virtual bool CzyEksportPdf() = 0;
  // additional values
  virtual int getWartoscDodatkowa() = 0;
  virtual void UstawWartoscDodatkowa(int wartosc, void* wsk) = 0;
  virtual bool CzyWartoscDodatkowa(const AnsiString& tekst) = 0;
  // assortment tree
  virtual TORXAsIdxList* GetIndeksDrzewa() = 0;
  virtual TDmORXListaAsortymentow* GetDrzewoAsortymentow() = 0;
  virtual void OdbudujIndeksDrzewa() = 0;
  virtual bool CzyAsortymentZDanymi(TORXAsTreeNode* wezel) = 0;
  virtual void PrzebudujDrzewo() = 0;
  virtual bool CzyTrybDrzewa() = 0;
  virtual TStringList* getListaLiniiDrzewa() = 0;
  virtual void RozwinGalaz(int wiersz, bool rozwin) = 0;
  virtual void getStanWezla(int wiersz, int& poziom, int& stan, int& rodzaj) = 0;
  virtual bool getGalezieWezla(int wiersz, void* wsk, int a, int b) = 0;
  // configuration, options and lists module
  virtual TMConfig* GetKonfiguracjaHarmonogramu() = 0;
  virtual void ZglosZmianeKonfiguracji(int nieczytany) = 0;
  virtual bool getOpcjaTekst(int opcja, AnsiString& tekst) = 0;
  virtual void getOpcjeTekst(AnsiString& tekst) = 0;
  virtual TDmORXWDWykazy* GetDmWykazy() = 0;
  // highlights and column rights
  virtual FiltrWyroznienRec* getFiltrWyroznien(const AnsiString& klucz) = 0;
  virtual bool CzyWyroznic(FiltrWyroznienRec* filtr, bool tekstowy, int wiersz, const AnsiString& kolumna) = 0;
  virtual void WyliczWyroznienia(FiltrWyroznienRec* filtr, std::map<int, int>& wiersze) = 0;
  virtual bool CzyPrawoKonfiguracjiKolumn() = 0;
  // cells and comment
  virtual int getObiektKomorki(int wiersz, const AnsiString& kolumna, int& rodzaj, TMacSetOfCoords* ids,
                               AnsiString& tekst) = 0;
  virtual int ObslugaKomorkiA(int wiersz, const AnsiString& kolumna, int a, int b, int c, int d, void* e) = 0;
  virtual int ObslugaKomorkiB(int wiersz, const AnsiString& kolumna, int a) = 0;
  virtual void UstawKomentarz(const AnsiString& tekst) = 0;
  // How an output window groups related columns of a stored layout: true by the part of a
  // column name up to its first "_", false by the part from it on.
  virtual bool CzyGrupowacWgPrzedrostka() { return true; }

  // Set by an output window; empty otherwise (scheduled runs).
  TZapiszKolumnyEvent OnZapiszKolumny;
  TUstawKolumnyEvent OnUstawKolumny;
  TParametryWykresuEvent OnParametryWykresu;

protected:
  IOrxRapOutput() = default;
  ~IOrxRapOutput() override = default;
};
