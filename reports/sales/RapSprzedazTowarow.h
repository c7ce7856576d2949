// TORXRapSprzedazTowarow: the goods-sales report. For one period, or two side by side, it reads
// the sales of documents and receipts into rows of a grouping mode (goods items, assortments,
// categories, producers, users, days, weeks, months, parameter values, warehouses ...), one row
// list per section (the whole report, a warehouse or a counterparty), completes, totals and
// orders them, and adds stock levels and goods parameters.
//
// The report's data and SQL live here: the class and its row lists (RapSprzedazTowarow.cpp),
// the SQL texts (RapSprzedazTowarowSql.cpp), the row of a key (RapSprzedazTowarowKlucze.cpp),
// the position passes (RapSprzedazTowarowPozycje.cpp), receipts (RapSprzedazTowarowParagony.cpp),
// completion (RapSprzedazTowarowKompletowanie.cpp), summaries (RapSprzedazTowarowPodsumowanie.cpp),
// stocks and goods parameters (RapSprzedazTowarowStany.cpp). The table, chart and printout
// answers of the output window are the output layer's: this class leaves them to it.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/brk/MacIntegerIndex.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "reports/base/OrxRapBase.h"
#include "reports/data/NormNaglDok.h"
#include "reports/filter/FiltrObrMagOpcje.h"
#include "reports/sales/SprzListaWierszy.h"
#include "reports/utils/FiltrTypowTowarow.h"
#include "reports/utils/KlasyfikacjaDok.h"
#include "reports/utils/RapListaIndeksowana.h"
#include "reports/utils/RapMapaDwupoziomowa.h"

class TDmPomBuf;
class ObrMagTowBuf;
class TDmORXListaTowarow;
class TMPrintBand;
class TMPrintField;
class NormalnaPozDok;
class TKMQuery;

// The grouping modes of the report (the values of TWyborTowarow).
enum : int {
  wtTowary = 0, wtWszystkieTowary = 1, wtAsortymenty = 2, wtKategorie = 3, wtProducenci = 4, wtDokument = 5,
  wtUzytkownicy = 6, wtDostawy = 7, wtDni = 8, wtTygodnie = 9, wtMiesiace = 10, wtParametry = 11, wtInne12 = 12,
  wtPromocje = 13, wtDostawcy = 14, wtArtykuly = 15, wtInne16 = 16, wtMagazyny = 17,
};

class TORXRapSprzedazTowarow : public TOrxRapBase {
public:
  explicit TORXRapSprzedazTowarow(TDmORXWDWykazy* wykazy);
  ~TORXRapSprzedazTowarow() override;

  // ---- base operations replaced
  bool CzySaDane() override;
  void CzyscDane() override;
  void WczytajDane(TFmORXProgress* okno) override;
  bool CzyWczytacBuforTowarow() override { return false; }

  // ---- own virtual operations, in their order
  virtual void UstawSqlPozycji(TDmPomBuf* dm);
  virtual AnsiString WarunekDatySql(bool czyOd, TDateTime data, TDateTime dataGranicy, int kolejnyGranicy);
  virtual TSprzListaWierszy* ZnajdzListeWierszy(int klucz);
  virtual bool CzyWierszNiezerowy(int wiersz);
  virtual void CzyscWiersze();
  virtual bool CzyUwzglednicHarmonogram(const AnsiString& opcje);
  virtual int GetWartoscDostawcy(int) { return 1; }
  virtual AnsiString GetSqlTestuDanych();
  virtual AnsiString GetSqlSumVat(bool paragonyWlasne, bool sprzedazNaKasach);
  virtual AnsiString GetSqlParagonow();
  virtual int GetWartoscDomyslna() { return 0; }
  virtual bool CzySumowacWgKlucza() { return SumujWgKlucza; }
  virtual double GetStanMagazynowy(int towId, TMacSetOfIntegers* magazyny);
  virtual void SumujWartosciVat();
  virtual void NowyMagazyn(int) {}
  virtual AnsiString GetSqlIlosciParagonow();

  // ---- preparation before a run (the run entries' common step)
  static void Przygotuj(TORXRapSprzedazTowarow* raport);
  void UstawTytuly();

  // ---- the data run
  void UstawTypyDokumentow();
  void SprzWczytajDane(TFmORXProgress* okno, const AnsiString& tekst);
  int LiczbaPrzebiegowPozycji();
  int DodajPozycjeSprzedazy(TDmPomBuf* dm, NormalnaPozDok* poz, int* indeks, int* wariant);
  int KlasyfikujPozycje(TDmPomBuf* dm, NormalnaPozDok* poz, int* indeks, int* wariant);
  int KlasyfikujPozycjeFaktury(TDmPomBuf* dm, NormalnaPozDok* poz, int* indeks, int* wariant);
  void WczytajParagony(TFmORXProgress* okno, const AnsiString& tekst);
  void WczytajSumyVat();
  bool CzySaDokumentySprzedazy();
  void KompletujDane(TFmORXProgress* okno, const AnsiString& tekst);
  void PodsumujDane(std::vector<TSprzListaWierszy*>& listy, TFmORXProgress* okno, const AnsiString& tekst);
  void UstawBiezacaListe(int indeks);
  void UsunZeroweWiersze(TFmORXProgress* okno, const AnsiString& tekst);
  void WczytajNazwyGrup(TFmORXProgress* okno);
  static double WyliczRabatProc(double wartosc, double rabat);
  void WczytajStanyList(std::vector<TSprzListaWierszy*>& listy, TFmORXProgress* okno, const AnsiString& tekst);
  void WczytajStanyWgMagazynow(TFmORXProgress* okno);
  int LiczbaPozycjiDokumentow();
  void WczytajParametryTowarow(TFmORXProgress* okno);
  void WczytajPoprzednieStawkiVat(TFmORXProgress* okno);
  // The report's dates against the default opening-balance register of its warehouses,
  // without asking; the refusal's text goes to komunikat.
  bool SprawdzDatyBO(AnsiString& komunikat);

  // ---- rows of keys
  SprzWierszRec* PobierzWiersz(int id, TDateTime data, int klucz, const AnsiString& nazwa);
  int GetKluczWiersza(int id, TDateTime data);
  SprzWierszRec* UtworzWiersz(int id, TDateTime data, const AnsiString& nazwa, bool zNazwa);
  bool CzyNiezerowy(const SprzWierszRec* wiersz) const;

  // The period (0 or 1) of a movement's date; -1 when it falls into neither.
  int OkresDaty(TDateTime data) const;

  // ---- members, in order
  std::vector<std::pair<TMPrintField*, AnsiString>> PolaKolumnWydruku1, PolaKolumnWydruku2;
  int TowIdOd = -1, TowIdDo = -1;
  TMPrintBand* PasmoWydruku1 = nullptr;
  TMPrintBand* PasmoWydruku2 = nullptr;
  TMPrintBand* PasmoWydruku3 = nullptr;
  std::unique_ptr<TDmORXListaTowarow> DmListaTowarow;
  std::unique_ptr<TDmPomBuf> DmPomBuf;
  int KolejnyWDniuBO = -1;
  TMacSetOfIntegers TypyDokSprzedazy{100}, TypyDokFaktur{100};
  AnsiString TekstKontrahentow, TekstMagazynow, TekstAsortymentow, TekstDokumentow;
  NormNaglDokRec NaglowekDok;
  int RodzajWykresu = 0;
  int ZapamietanaLista = 0;
  int RodzajDaty = 0;
  bool CzyKontrolaFIFO = false;
  bool CzyPracaZPartiami = false;
  bool TowaryWSql = false;
  int TrybPoprzednichStawekVat = 0;
  TMacIntegerIndex PoprzednieStawkiVat{100};
  bool OdbudujDrzewo = false;
  bool CzyCentralaSieci = false;
  bool SumujWgKlucza = false;
  bool CzyWierszeTowarowe = false;
  int NrOkresu = 0;
  TRapListaIndeksowana ListaOpisowTowarow;
  TRapMapaDwupoziomowa MapaParametrow;
  std::map<int, AnsiString> NazwyParametrow;
  TRapListaIndeksowana ListaOpisowGrup;
  std::map<int, TSprzListaWierszy*> IndeksList;
  std::map<int, int> BuforKluczyGrup;
  std::unique_ptr<std::vector<TSprzListaWierszy*>> ListyWierszy;  // owns the lists
  std::map<int, AnsiString> NazwyMagazynow;
  TSumyOkresow* BiezaceSumy = nullptr;
  TWyborTowarow Wybor = 0;
  bool WybTowGrupowanie = false;
  int CenyZak = 0;
  TDateTime DataPocz, DataKon, Data2Pocz, Data2Kon;
  TDateTime DataZmianyStawekVat;
  TDateTime DataOstatniegoBO;
  TDateTime DataCzasPocz, DataCzasKon;
  bool PominZerowe = false, PominUsunieteTow = false, Okres2 = false, CzyParagonyWlasne = false,
       CzySprzedazNaKasach = false;
  bool WgMagazynow = false;
  bool KodSpecjalny = false;
  bool AktualneCeny = false;
  bool CzyParagony = true, RozbijWgKontrahentow = false, KorektyPartiiWgDatyDok = false;
  const TStanFiltruTypowTowarow* FiltrTypowTowarow = nullptr;  // not owned; null: no goods-type filter
  int RodzajWydruku = 0;
  bool WczytajStany = false, WczytajStanyMagazynow = false, PominUslugi = false;
  TRodzajeDokSprzedazy DokSprzedazy;
  int MarzaNetBrt = 0, MarzaWStu = 0;
  int IndeksBiezacejListy = 0;
  bool WszystkieTowary = false;
  TMacSetOfIntegers Producent{100}, Kontrahent{100}, Asortyment{100}, Kategoria{100}, Artykuly{100}, Magazyn{100},
      Dokument{100}, Uzytkownik{100}, Towary{100}, Dostawcy{100}, TowaryDostawcow{100}, TowaryHarmonogramu{100};
  bool ZbiorTowarowZWywolania = false;
  TSprzListaWierszy* BiezacaLista = nullptr;
  // Members the class table lacks: the supplier relation of grouping mode 14 (0 only the
  // chosen supplier delivers) and the one-shot flag of table sorting.
  int TrybDostawcy = 0;
  bool PominSortowanie = false;

  // ---- the FIFO road of the sales loading (RapSprzedazTowarowFifo.cpp)
  void WczytajSprzedazFifo(TFmORXProgress* okno);
  void PrzygotujTowaryFifo(TFmORXProgress* okno, ObrMagTowBuf& towary);
  int KlasyfikujZakupFifo(TDmPomBuf* dm, NormalnaPozDok* poz, int* indeks, int* wariant);
  int KlasyfikujSprzedazFifo(TDmPomBuf* dm, NormalnaPozDok* poz, int* indeks, int* wariant);
  void PodsumujObroty(TFmORXProgress* okno, ObrMagTowBuf& towary);

  // ---- the assortment tree of grouping mode 2 (RapSprzedazTowarowPodsumowanie.cpp)
  void UtworzDrzewaList(std::vector<TSprzListaWierszy*>& listy);
  bool CzyAsortymentZDanymi(TORXAsTreeNode* wezel) override;
  void PodsumujDrzewo(std::vector<TSprzListaWierszy*>& listy, TFmORXProgress* okno);

private:
  // The default register's earliest boundary when its date check stored one, else (0, -1).
  void GranicaBO(TDateTime& data, int& kolejny);
  bool CzyGranicaBO();
  // The receipt flags of the chosen kinds: own receipts (type 21) and till sales (type 20).
  bool KlasyfikujParagon(int typDok) const;
  // The receipts' period (the second or the first): start, end, upper bound and type list.
  void OkresParagonow(bool drugi, TDateTime& s, TDateTime& e, AnsiString& koniec, AnsiString& typy);
  AnsiString FiltrTowarowParagonow();
  // The goods item's integer column of the report goods buffer.
  int PoleTowaru(int towId, int kolumna);
  // Whether the goods item passes the producer, category, article and assortment sets.
  bool TowarWZbiorach(int towId);
  void DodajSprzedaz(SprzWartosciRec& v, NormalnaPozDok* poz, int typ, double& zn, double& zv, double& sn,
                     double& sv);
  void DodajZwrot(SprzWartosciRec& v, NormalnaPozDok* poz, int typ, double& zn, double& zv, double& sn, double& sv);
  void WartoscZakupu(NormalnaPozDok* poz, int wariant, bool minus, double& n, double& v);
  void PodsumujWiersz(SprzWierszRec* w, TSprzListaWierszy* lista, int okresy);
  void UsunListe(TSprzListaWierszy* lista);
};
