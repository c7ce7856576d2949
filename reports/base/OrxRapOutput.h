// IOrxRapOutput: what the output window, printouts and exports ask of a report (operations 15
// to 79), and the three closures an output window installs on the report it shows.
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
  virtual bool getRapDesc(const AnsiString& lista, RapDescRec* opis) = 0;                    // 15
  virtual void OdczytajParametrListy(const AnsiString& lista, void* wsk) = 0;               // 16
  virtual void ZapiszParametrListy(const AnsiString& lista, const AnsiString& wartosc) = 0;  // 17
  virtual AnsiString getTableKey() = 0;                                                      // 18
  virtual AnsiString getRapTitle() = 0;                                                      // 19
  virtual void createColumns(TMMaster* naglowek) = 0;                                        // 20
  virtual int getRowCount() = 0;                                                             // 21
  virtual int getSummaryRowCount() = 0;                                                      // 22
  virtual int getColumnKind(const AnsiString& kolumna) = 0;                                  // 23
  virtual void getCellText(AnsiString& tekst, int wiersz, const AnsiString& kolumna) = 0;   // 24
  virtual void getCellColors(int wiersz, const AnsiString& kolumna, int& tlo, int& kolorTekstu,
                             bool zaznaczona) = 0;                                           // 25
  virtual void getSummaryText(AnsiString& tekst, int wiersz, const AnsiString& kolumna) = 0;  // 26
  virtual void ZmianaListy(const AnsiString& lista, const AnsiString& wartosc) = 0;          // 27
  virtual void UstawWartoscListy(const AnsiString& lista, const AnsiString& wartosc) = 0;    // 28
  virtual void Sortuj(const AnsiString& kolumna, int kierunek) = 0;                          // 29
  virtual bool CzySortowalna(const AnsiString& kolumna) = 0;                                 // 30
  virtual bool CzyDomyslnaKolumnaSortowania(const AnsiString& kolumna) = 0;                  // 31
  virtual void PrzygotujOpis(RapDescRec* opis) = 0;                                          // 32
  virtual bool getListaWartosci(const AnsiString& lista, RapDescRec* opis) = 0;              // 33
  virtual bool CzyListaDostepna(const AnsiString& lista) = 0;                                // 34
  virtual int getDomyslnyKierunekSortowania() = 0;                                           // 35
  virtual bool CzyKonfigurowalneKolumny() = 0;                                               // 36
  // printing and exports
  virtual void Drukuj(int tryb) = 0;                                                         // 37
  virtual void DrukujZWykresem(const AnsiString& klucz, int tryb) = 0;                       // 38
  virtual bool CzyDrukowanie() = 0;                                                          // 39
  virtual void EksportTxt(const AnsiString& plik, bool komplet) = 0;                         // 40
  virtual bool CzyEksportTxt() = 0;                                                          // 41
  virtual void EksportXls(const AnsiString& plik, bool komplet) = 0;                         // 42
  virtual bool CzyEksportXls() = 0;                                                          // 43
  virtual void EksportOO(const AnsiString& plik, bool komplet) = 0;                          // 44
  virtual bool CzyEksportOO() = 0;                                                           // 45
  virtual bool CzyWierszDoEksportu(int wiersz) = 0;                                          // 46
  virtual void EksportTabeli(const AnsiString& tekst) = 0;                                   // 47
  virtual bool CzyEksportTabeli() = 0;                                                       // 48
  virtual void EksportPdf() = 0;                                                             // 49
  virtual void WyslijPdfEmail() = 0;                                                         // 50
  virtual void WyslijXlsEmail(bool komplet) = 0;                                             // 51
  virtual TDmOrxMail* GetDmMail() = 0;                                                       // 52
  virtual bool CzyEksportPdf() = 0;                                                          // 53
  // additional values
  virtual int getWartoscDodatkowa() = 0;                                                     // 54
  virtual void UstawWartoscDodatkowa(int wartosc, void* wsk) = 0;                            // 55
  virtual bool CzyWartoscDodatkowa(const AnsiString& tekst) = 0;                             // 56
  // assortment tree
  virtual TORXAsIdxList* GetIndeksDrzewa() = 0;                                              // 57
  virtual TDmORXListaAsortymentow* GetDrzewoAsortymentow() = 0;                              // 58
  virtual void OdbudujIndeksDrzewa() = 0;                                                    // 59
  virtual bool CzyAsortymentZDanymi(TORXAsTreeNode* wezel) = 0;                              // 60
  virtual void PrzebudujDrzewo() = 0;                                                        // 61
  virtual bool CzyTrybDrzewa() = 0;                                                          // 62
  virtual TStringList* getListaLiniiDrzewa() = 0;                                            // 63
  virtual void RozwinGalaz(int wiersz, bool rozwin) = 0;                                     // 64
  virtual void getStanWezla(int wiersz, int& poziom, int& stan, int& rodzaj) = 0;            // 65
  virtual bool getGalezieWezla(int wiersz, void* wsk, int a, int b) = 0;                     // 66
  // configuration, options and lists module
  virtual TMConfig* GetKonfiguracjaHarmonogramu() = 0;                                       // 67
  virtual void ZglosZmianeKonfiguracji(int nieczytany) = 0;                                  // 68
  virtual bool getOpcjaTekst(int opcja, AnsiString& tekst) = 0;                              // 69
  virtual void getOpcjeTekst(AnsiString& tekst) = 0;                                         // 70
  virtual TDmORXWDWykazy* GetDmWykazy() = 0;                                                 // 71
  // highlights and column rights
  virtual FiltrWyroznienRec* getFiltrWyroznien(const AnsiString& klucz) = 0;                 // 72
  virtual bool CzyWyroznic(FiltrWyroznienRec* filtr, bool tekstowy, int wiersz, const AnsiString& kolumna) = 0;  // 73
  virtual void WyliczWyroznienia(FiltrWyroznienRec* filtr, std::map<int, int>& wiersze) = 0;  // 74
  virtual bool CzyPrawoKonfiguracjiKolumn() = 0;                                             // 75
  // cells and comment
  virtual int getObiektKomorki(int wiersz, const AnsiString& kolumna, int& rodzaj, TMacSetOfCoords* ids,
                               AnsiString& tekst) = 0;                                       // 76
  virtual int ObslugaKomorkiA(int wiersz, const AnsiString& kolumna, int a, int b, int c, int d, void* e) = 0;  // 77
  virtual int ObslugaKomorkiB(int wiersz, const AnsiString& kolumna, int a) = 0;             // 78
  virtual void UstawKomentarz(const AnsiString& tekst) = 0;                                  // 79

  // Set by an output window; empty otherwise (scheduled runs).
  TZapiszKolumnyEvent OnZapiszKolumny;
  TUstawKolumnyEvent OnUstawKolumny;
  TParametryWykresuEvent OnParametryWykresu;

protected:
  IOrxRapOutput() = default;
  ~IOrxRapOutput() override = default;
};
