// TDmPomBuf: the reports' auxiliary data module. It carries the lists object, the SQL text
// of the next reader pass, the pass number, the nested-read state of the whole-document
// reader and the way to the report's progress display; the position reader runs on it.
#pragma once

#include <functional>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "reports/data/NormNaglDok.h"

class TDmORXWDWykazy;
class TFmORXProgress;
class TKMQuery;
class TObject;
class IRapPostep;
class NormalnaPozDok;
class ObrMagTowBuf;
class ObrMagTowRec;
class SprzedRec;
class TDmPomBuf;

// A closure is empty when it holds no target; optional closures are tested before a call.
using TGetPostepEvent = std::function<IRapPostep*()>;
// Writes the SQL of one pass through CzyscSQL/DodajSQL (may ask GetNrPrzebiegu).
using TPomBufSQLEvent = std::function<void(TDmPomBuf* modul)>;
// Classifier (returns the movement kind, may set the index and, on the receipt side, the
// quantity variant) or own-row closure (result ignored).
using TPomBufPozEvent = std::function<int(TDmPomBuf* modul, NormalnaPozDok* poz, int* indeks, int* wariant)>;
// Called after every row with the row count and the goods row of the position (or null).
using TPomBufWierszEvent = std::function<void(TDmPomBuf* modul, int licznik, ObrMagTowRec* wiersz)>;
// Whole-document readers: writes the documents query into the (cleared) query; receives each
// finished document (the record is the reader's: copy what you keep; result ignored); may
// change the texts query of one document before it is opened.
using TPomBufDokSQLEvent = std::function<void(TDmPomBuf* modul, TKMQuery* query)>;
using TPomBufDokEvent = std::function<int(TDmPomBuf* modul, NormNaglDokRec* dokument)>;
using TPomBufTekstSQLEvent = std::function<void(TDmPomBuf* modul, TKMQuery* query, int dokId)>;

class TDmPomBuf {
public:
  TDmPomBuf(void* owner, TGetPostepEvent getPostep, TDmORXWDWykazy* wykazy);
  virtual ~TDmPomBuf();
  TDmPomBuf(const TDmPomBuf&) = delete;
  TDmPomBuf& operator=(const TDmPomBuf&) = delete;

  // The report's progress sink, asked afresh; null without a getter.
  IRapPostep* GetPostep() const;
  void CzyscSQL() { sql_.clear(); }
  void DodajSQL(const AnsiString& linia) { sql_.push_back(linia); }
  const std::vector<AnsiString>& GetSQL() const { return sql_; }
  int GetNrPrzebiegu() const { return nrPrzebiegu_; }
  // For SQL written outside a reader's run (a pass's text wrapped in another query).
  void UstawNrPrzebiegu(int p) { nrPrzebiegu_ = p; }
  // The positions handed to the closures value price kind 0 as charged (NettoIPodatekRaportu):
  // the goods-sales report and the turnover kind set it.
  bool ZakJakZaplacono = false;
  // Query preparation for the positions object: the module's SQL, forward-only.
  void PrzygotujQuery(TObject* sender, TKMQuery* query);

  // Progress: to the sink when the report has one, else to the window, else nowhere.
  void UstawTekst1(TFmORXProgress* okno, const AnsiString& tekst);
  void UstawTekst2(TFmORXProgress* okno, const AnsiString& tekst);
  void UstawTekst3(TFmORXProgress* okno, const AnsiString& tekst);
  void UstawPostep(TFmORXProgress* okno, int pozycja);
  bool CzyPrzerwac(TFmORXProgress* okno);
  // Counts one record; every coIle-th a stop request aborts, else the count goes to line 2.
  void Odlicz(TFmORXProgress* okno, int& licznik, int coIle);

  // Reads the positions of the passes that the SQL closure writes; see DmPomBufObroty.cpp.
  bool WczytajObroty(TPomBufSQLEvent& sqlEvent, TDateTime dataOd, TDateTime dataDo, ObrMagTowBuf* towary,
                     TPomBufPozEvent& klasyfikatorZak, TPomBufPozEvent& klasyfikatorSprz,
                     TPomBufPozEvent& wlasnyWiersz, TPomBufWierszEvent& poWierszu, TFmORXProgress* okno,
                     AnsiString tekst, int przebiegi, bool linia3, int coIle);

  // Whole documents with texts, VAT split, currencies, follow-ups and settled documents, from
  // the head-office or (czySklep) the shop tables; see DmPomBufDokumenty.cpp.
  bool WczytajDokumenty(TPomBufDokSQLEvent& sql, TPomBufDokEvent& naDokument, TFmORXProgress* okno,
                        AnsiString tekst, bool czyTeksty, bool czyRozbicie, bool czyOdejmijNastepny, bool czyKorekta,
                        bool czyWaluty, bool czySklep, bool czyRozliczane, TPomBufTekstSQLEvent& sqlTekstow);
  // Shop documents that carry their head-office id; see DmPomBufDokumentySklepu.cpp.
  bool WczytajDokumentySklepu(TPomBufDokSQLEvent& sql, TPomBufDokEvent& naDokument, TFmORXProgress* okno,
                              AnsiString tekst, bool czyTeksty, bool czyRozbicie, bool czyOdejmijNastepny,
                              bool czyKorekta, TPomBufTekstSQLEvent& sqlTekstow, bool czyUzytkownik);
  // The settled-documents query of RozliczajacyDokId (and RozliczajacySklepId).
  void SQLRozliczane(TDmPomBuf* modul, TKMQuery* query);
  void SQLRozliczaneSklep(TDmPomBuf* modul, TKMQuery* query);
  // Keeps documents of types 1, 2, 4, 26, 82 and 91 in Rozliczane.
  int FiltrRozliczane(TDmPomBuf* modul, NormNaglDokRec* dokument);

  // FIFO valuation of the sale-side movements of every goods row; see DmPomBufFIFO.cpp.
  bool WyliczFIFO(ObrMagTowBuf* towary, TFmORXProgress* okno, bool usunPomocnicze, bool zapiszPartie,
                  bool usunZwroty, bool zmniejszPartie);
  void PowiazZwrotyFIFO(ObrMagTowRec* wiersz, bool usunZwroty, bool zmniejszPartie);
  void RozliczRozchodFIFO(ObrMagTowRec* wiersz, SprzedRec* ruch, bool zapiszPartie, AnsiString& opis);
  AnsiString OpisPartiiFIFO(AnsiString znacznik, int dokId, double ilosc, double wartosc);
  // The trace folder from the registry store ("LogFIFO"), ending in "/"; empty: no trace.
  AnsiString GetLogFIFO();

  TDmORXWDWykazy* Wykazy;
  NormNaglDokBuf Rozliczane;
  int RozliczajacyDokId = 0;
  int RozliczajacySklepId = 0;

private:
  TGetPostepEvent getPostep_;
  std::vector<AnsiString> sql_;
  int nrPrzebiegu_ = 0;
};
