// TDmORXWydrukRODO: the consents printout. Personal-data consent forms and reports of one
// person from a print layout the user chooses: four print kinds (a form for a type of person,
// a form for a person, the person's data and consents, the person's log of decisions). The
// layout's fields are expanded once with the printout's own macros (company, shop, person and
// its addresses, user, print date, number of consents); page and consent macros are filled
// per page and per consent by the band events.
#pragma once

#include <memory>
#include <vector>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/print/MPrintBand.h"
#include "platform/rtl/DateTime.h"
#include "print/FmORXWydrukDok.h"

class TDmORXWDWykazy;
class TDmORXKontrahent;
class TDmORXListaZgod;
class TDmORXZgoda;
class TMPrintDocument;
class TMPrintPage;
class TMPrintField;
class TMPrintRow;
class TFmORXProgress;
class TStringList;

// A field that needs work per page or per consent: its text after the expansion, the kind of
// the macros left in it (1 page, 2 consent) and its "_Z1_"/"_Z0_" and "_W1_"/"_W0_" markers.
struct PoleWydrukuRec {
  TMPrintField* Pole = nullptr;
  AnsiString Tekst;
  int RodzajMakr = 0;
  int TrybZ = 0;
  int TrybW = 0;
};

class TDmORXWydrukRODO : public IWydrukZgod {
public:
  static void Wydrukuj(TDmORXWDWykazy* wykazy, int rodzaj, const TMacListOfIntegers* idZgod,
                       const TMacSetOfIntegers* zrodloW, const TStringList* wersje, const TStringList* kiedy,
                       const TMacSetOfIntegers* zrodloZ, TDmORXKontrahent* osoba, void* dane);

  TDmORXWydrukRODO(void* owner, TDmORXWDWykazy* wykazy, int rodzaj, TDmORXListaZgod* lista, TMacSetOfIntegers* w,
                   TMacSetOfIntegers* z, TDmORXKontrahent* osoba, void* dane);
  ~TDmORXWydrukRODO() override;

  AnsiString TytulWOkna() override;
  AnsiString TypWydruku() override;
  AnsiString JobWydruku();
  TUstawieniaUkladu& Uklad() override { return Uklad_; }

  void WczytajProjekt();
  void BudujWydruk(TMPrintDocument* doc, TFmORXProgress* postep);
  void PrintDocNewPage(TMPrintDocument* doc, TMPrintPage* strona, int tag, const AnsiString& tekst, int& pierwsza,
                       int& druga);
  void CzyscListePol() { ListaPol.clear(); }
  void PrzygotujListePol() { ListaPol.clear(); }

  // The expansion of a field's text; the kind of the page or consent macros left (0 none).
  bool PodstawMakra(AnsiString& tekst, int& rodzajMakr);
  static bool SprawdzMakro(const AnsiString& tekst, int& pozycja, const char* nazwa);
  void AdresKontrahenta(AnsiString& wynik, const AnsiString& tekst, int& pozycja, int pole, bool caly, bool ulica);
  static void CzescDaty(AnsiString& wynik, TDateTime data, int czesc);

  void BNaglowekStopkaPlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BNaglowekStopkaModification(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BZgodyPlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BZdarzeniaPlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r) {}
  static int KodWiersza(const TMPrintRow* wiersz);
  static void PodstawNumeryStron(AnsiString& tekst, const AnsiString& strona, const AnsiString& ileStron);
  static void PodstawMakraZgody(AnsiString& tekst, int lp, const TDmORXZgoda* zgoda);
  static void DataCzasStatusu(AnsiString& wynik, const AnsiString& kiedy);

  TMPrintBand GNaglowek, TNaglowek, GOpis1, TOpis1, GOpis2, TOpis2, GZgody, TZgody, GZdarzenia, TZdarzenia,
      GPodsumowanie, TPodsumowanie, GPodpisy, TPodpisy, GStopka, TStopka;
  TDmORXWDWykazy* Wykazy;
  std::unique_ptr<TDmORXKontrahent> KontrFirma, KontrSklep;
  TDmORXKontrahent* Osoba;
  int NrAdresu = -1;
  bool CzyWybranoAdres = false;
  int RodzajWydruku;
  TDateTime DataWydruku;
  TDmORXListaZgod* ListaZgod;
  TMacSetOfIntegers *ZbiorW, *ZbiorZ;
  TUstawieniaUkladu Uklad_;
  int OpcjeDruku = 2;  // 0 graphic bands only, 1 text bands only, 2 both
  std::vector<PoleWydrukuRec> ListaPol;
  TMPrintBand *PasmoNaglowka = nullptr, *PasmoStopki = nullptr;
  void* Dane;
};
