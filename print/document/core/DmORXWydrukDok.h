// TDmORXWydrukDok: the document printout module. It holds the printed document and the data
// its print layout's macros read, and expands the macros of a band field's text
// (PodstawMakra): the document-level macros are replaced by the document's data, the macros
// of repeated bands are passed on for the band fillers and reported through output flags.
//
// Positions in the field texts are 0-based byte indexes; macro names are ASCII, so the walk
// copies every other byte (UTF-8 included) as it stands.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>
#include <memory>

#include "platform/brk/MacIntegerIndex.h"
#include "platform/brk/MacSetOfCoords.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "platform/print/MDataSet.h"
#include "platform/suite/ORXDaneDodatkoweDok.h"
#include "platform/suite/ORXDaneFakturyKorygowanej.h"
#include "platform/suite/ORXRozliczanaDostawaPrasy.h"
#include "platform/suite/ORXPaliwa.h"
#include "print/document/loading/ORXListaKursow.h"

class TDmORXWDWykazy;
class TDmORXDokument;
class TDmORXKontrahent;
class TDmORXUzytkownik;
class TDmORXMagazyn;
class TDmORXKasa;
class TDmORXKontoBankowe;
class TDmORXBank;
class TDmORXPozycjeDok;
class TORXListyTekstowDok;
class TORXRozliczenieFaktury;
class TORXFormyPlatnosci;
class TORXSzczegoloweFormyPlatnosci;
class TMPrintBand;
class TMPrintField;
class TMPrintProject;
class TDmORXDrukarka;
class TMPrintDocument;
class TMPrintPage;
struct TMPrintRecordDescription;
class TFmORXProgress;
class TPasmaWydrukuDok;
class TORXWypelniaczePasm;
class TORXBarcode;
class OpcjeWydrukuDok;
class TORXFakturyZaliczkowe;
class TDmORXPartieDokumentu;

// A band field whose text carries macros: the field, its text as designed and its kind.
struct PolePasmaRec {
  TMPrintField* Pole = nullptr;
  AnsiString Tekst;
  int Rodzaj = 0;  // 0 to 13
};

// The amount-expression evaluator the module calls for the macros that carry an expression:
// `pozycja` stands on the "(" that opens it (or is -1 with `tekst` a whole expression
// followed by ")"); it reads up to the matching ")", leaves `pozycja` there and answers
// whether a value came out. The module's own evaluator computes numbers and the operators
// + - * / with parentheses; the named amounts of a document come with the evaluator that the
// expression subsystem installs (UstawWyrazenia).
class IWyrazeniaWydrukuDok {
public:
  virtual ~IWyrazeniaWydrukuDok() = default;
  virtual bool WyliczWyrazenie(double& wynik, const AnsiString& tekst, int& pozycja, int kontekst) = 0;
};

// The outputs of one expansion, in the order of PodstawMakra's parameters.
struct TWynikMakr {
  bool czyStrona = false;
  int nrKopii = -1;
  bool czyVat = false, czyPozycje = false, czyRozliczenie = false, czyZaliczki = false, czyFaktury = false,
       czyAkcyza = false, czyRozOpak = false, czyAutoObrOpak = false, czyPlatnosciNaDzien = false,
       czyOdsetki = false, czyDuplikat = false, czyUsuniety = false, czyUPO = false, czyPowodKorekty = false;
};

class TDmORXWydrukDok {
public:
  // The module's section of the language file.
  static constexpr const char* kSekcjaJezykowa = "OrxPrint_DOrxPrnD";

  // Loads what the macros read of the stored document (see the .cpp); `cennik`: a price list
  // taken from the document is printed instead of the document. The document is not owned.
  TDmORXWydrukDok(TDmORXWDWykazy* wykazy, TDmORXDokument* dokument, bool cennik = false);
  virtual ~TDmORXWydrukDok();
  TDmORXWydrukDok(const TDmORXWydrukDok&) = delete;
  TDmORXWydrukDok& operator=(const TDmORXWydrukDok&) = delete;

  // ---- the expander
  bool PodstawMakra(AnsiString& tekst, bool* czyStrona, int* nrKopii, bool* czyVat, bool* czyPozycje,
                    bool* czyRozliczenie, bool* czyZaliczki, bool* czyFaktury, bool* czyAkcyza, bool* czyRozOpak,
                    bool* czyAutoObrOpak, bool* czyPlatnosciNaDzien, bool* czyOdsetki, bool zagniezdzony,
                    bool* czyDuplikat, bool* czyUsuniety, bool* czyUPO, bool* czyPowodKorekty);
  // The same with the outputs in one record.
  bool PodstawMakra(AnsiString& tekst, TWynikMakr& wynik, bool zagniezdzony = false);
  static bool SprawdzMakro(const AnsiString& tekst, int& pozycja, const AnsiString& nazwa, bool zFormatem,
                           bool* czyFormat);
  AnsiString CzytajTekstWKlamrach(const AnsiString& tekst, int& pozycja, bool* czyVat, bool* czyPozycje,
                                  bool* czyRozliczenie);

  // ---- argument readers (pozycja on the "(" or "{" that ends the name)
  static AnsiString CzytajArgumentWNawiasie(const AnsiString& tekst, int& pozycja);
  static AnsiString CzytajArgumentDwochWyrazen(const AnsiString& tekst, int& pozycja);
  static AnsiString CzytajFormatPola(const AnsiString& tekst, int& pozycja, bool& zG, bool& zV, int& szerokosc);
  static int CzytajLiczbeWNawiasie(const AnsiString& tekst, int& pozycja);
  bool SprawdzWarunek(const AnsiString& tekst, int& pozycja, int kontekst);
  bool WyliczDwieKwoty(const AnsiString& tekst, int& pozycja, double& kwota1, double& kwota2, int kontekst);
  AnsiString PodstawAdresKontrahenta(const AnsiString& tekst, int& pozycja, int pole, bool caly, bool ulicaZNumerami);
  AnsiString PodstawDaneKursu(const AnsiString& tekst, int& pozycja, int tryb);
  AnsiString TekstZTabeliKursow(const class TDmORXDokKursy* kursy, int znaczenie, int tryb);
  AnsiString PodstawKwoteSlownieWgKursu(const AnsiString& tekst, int& pozycja, int kontekst);
  AnsiString KwotaSlowniePlatnosci(double wartosc);
  AnsiString PobierzTekstDokumentu(const AnsiString& tekst, int& pozycja, int znaczenie, bool zKontrahenta,
                                   bool zagniezdzony);
  bool WyliczWyrazenie(double& wynik, const AnsiString& tekst, int& pozycja, int kontekst);
  // A shop's order with an address that carries the address's data (texts 188-193).
  bool CzyAdresDodatkowy() const;

  // ---- cash-shift currency table
  void DodajWalutyDokumentu(TDmORXDokument* dokument);
  AnsiString PodstawWalutyRZK(bool zFormatem, int rodzaj, bool pln);
  // Documents of one amount column, each with its sign; the first must be present.
  AnsiString SumyWalutDokumentow(bool zFormatem, bool pln, const std::vector<std::pair<TDmORXDokument*, int>>& dok);
  // The slot of a linked document of a cash-shift settlement by its kind (null: none).
  TDmORXDokument*& DokNastepny(int typDok);
  static bool CzyTypZmiany(int typDok);

  // ---- print form
  // The print kind, the print-form code (assigned only where the kind has one) and the merge
  // mode of article positions; raises EORXPrintError 4013 for a price list without positions.
  void KodWydruku(int& rodzaj, AnsiString& kod, int& scalanie);
  // Whether the parties' texts of a VAT RR invoice are filled (the payer's when it is another).
  bool CzySaTekstyKontrahentaRR();
  bool CzyWydrukVatRR02();

  // ---- band building
  // The document went to KSeF: support on, send status 4 or 5, a sale invoice or its
  // correction (33, 34) of a sale kind other than 7 or a purchase invoice (31, 32) of
  // purchase type 3.
  bool CzyDokumentWKSeF() const;
  // False for every band but the description, summary, KSeF QR-code and footer bands of a
  // simplified printout of a document in KSeF.
  bool CzyPasmoDozwolone(TMPrintBand* pasmo) const;
  // Reads band `nazwa` from "PasmaWspolne.m5p" in the project's folder; false on any failure.
  bool WczytajPasmoWspolne(TMPrintProject* projekt, TMPrintBand* pasmo, const AnsiString& nazwa);
  // 1 when a row of the band is a batch row ("_1P_", "_2P_", "_WP_"), else 0.
  int CzyPasmoMaWierszePartii(TMPrintBand* pasmo);
  // The batch numbers of every position to print taken over from another document.
  void WczytajNumeryPartii();
  static AnsiString SqlNumerowPartii(int dokId, int kolejnosc);
  // Empties the extra-address block of a band, each field that is there.
  void CzyscAdresDodatkowy(TMPrintBand* pasmo);
  void CzyscPolaPasm();
  // The firm's BDO register line under the band's first non-empty field (added once).
  static void DodajNumerBDO(TMPrintBand* pasmo, TDmORXWDWykazy* wykazy);
  // A shop's order (kind 49) that names an address for the goods (text 178).
  bool CzyDokSklepuZAdresem() const;
  bool CzyTekstyDodatkowe() const { return CzyDokSklepuZAdresem(); }

  // ---- members
  void CzyscTeksty();
  TDmORXWDWykazy* GetWykazy() const { return wykazy_; }
  // The document whose positions and amounts print: the one an evaluated sum is using, else
  // the second document, else the printed one.
  TDmORXDokument* GetDokumentPozycji() const;
  // The document whose totals the named amounts read: the second document, else the printed
  // one; of it the inner document of its currency view when it has one.
  TDmORXDokument* GetDokumentKwot() const;
  void UstawWyrazenia(IWyrazeniaWydrukuDok* wyrazenia) { wyrazenia_ = wyrazenia; }
  // The positions of GetDokumentPozycji(), held in memory by that document: what the band
  // preparation and the page build changed in them is what prints.
  TDmORXPozycjeDok* GetPozycje();
  // How the printed document has been paid, made on first use and kept.
  TORXRozliczenieFaktury* GetRozliczenieFaktury();
  // The captions of the free texts: the own set of the counterparty or payer when one has
  // it, else the document kind's; read on first use.
  TORXListyTekstowDok* GetListyTekstow();
  // The positions of GetDokumentPozycji()'s currency view, null when it has none; their
  // index is not moved here (the readers set it to GetPozycje()'s).
  TDmORXPozycjeDok* GetPozycjeWalutowe() const;
  // The positions of a document's currency view, null without one (or without the document).
  static TDmORXPozycjeDok* PozycjeWidoku(TDmORXDokument* dokument);
  // The currency positions `walutowe` set on the index of the line `pozycje` stands on; the
  // line itself when there are no currency positions or they do not hold that index.
  static TDmORXPozycjeDok* NaIndeksiePozycji(TDmORXPozycjeDok* walutowe, TDmORXPozycjeDok* pozycje);

  // ---- fields the macros read (filled by the constructor unless said)
  TDmORXDokument* FDokument;
  int FTypDok = 0;
  std::unique_ptr<TDmORXKontrahent> FKontrahent, FSklep, FKontrahentExt, FFirma, FPlatnik;
  std::unique_ptr<TDmORXKontrahent> FKontrahentPrzed, FKontrahentPo, FPlatnikPrzed, FPlatnikPo;
  // The counterparty and payer ids of the copies before and after a correction (-1 without a
  // previous document), whether each role may be shown, whether each document stores payer
  // texts of its own and which roles the correction changes.
  int FKontrIdPrzed = -1, FKontrIdPo = -1, FPlatnikIdPrzed = -1, FPlatnikIdPo = -1;
  bool FPokazKontrPrzed = true, FPokazPlatnikaPrzed = true, FPokazPlatnika = true;
  bool FDanePlatnikaWDokPrzed = false, FDanePlatnikaWDok = false;
  bool FKorektaDanychOdbiorcy = false, FKorektaDanychPlatnika = false;
  std::unique_ptr<TDmORXUzytkownik> FUzytkownik, FUzytkownikDokNastepnego;
  std::unique_ptr<TDmORXMagazyn> FMagazyn, FMagazyn2;
  std::unique_ptr<TDmORXKasa> FKasa;
  std::unique_ptr<TDmORXKontoBankowe> FKontoBankowe, FKontoBankowe2;
  std::unique_ptr<TDmORXBank> FBank, FBank2;
  std::unique_ptr<TDmORXDokument> FDokumentRozliczajacy;  // the invoice of the document
  std::unique_ptr<TDmORXDokument> FDokumentBiezacy;       // the following document of a correction
  // A second document of the printout: the summary of a purchase invoice, owned by the module.
  TDmORXDokument* FDokumentZbiorczy = nullptr;
  TDmORXDokument* FDokumentZastepczy = nullptr;  // set by an evaluated sum
  std::unique_ptr<TDmORXDokument> FAutoObrOpak[2];  // the packaging turnover documents: returnable, DRS
  std::array<TDmORXDokument*, 28> FDokNastepne{};   // linked documents of a cash-shift settlement
  bool FCennik = false, FOpcjaBezPodgladu = false, FDuplikat = false, FWydrukUproszczony = false;
  bool FZaznaczUsuniety = false, FCzyKSeF = false, FZnacznikB = false, FUstawOrientacje = false;
  uint8_t FOrientacja = 0;
  int FPoziomCennika = 0, FRodzajRoznic = 2, FTylkoZmiany = 1, FTylkoNiezerowe = 1;
  double FProgWartosci = 0;
  int FMarginesy[4] = {-1, -1, -1, -1};
  int FFormularzX = 0, FFormularzY = 0;
  int FLiczbaKopii = 0;
  TDateTime FDataWydruku;
  bool FPrawo74 = false, FPrawoOsobaFizyczna = false, FPokazKontr = true;
  int FAdresKontrId = -1;
  bool FAdresWczytany = false;
  bool FTekstUstawiony[10] = {};
  AnsiString FTeksty[10];
  AnsiString FNumeryDokRozliczajacych, FNumeryDokNastepnych, FNumerDokPoprzedniego, FNumerDokPoprzedniego2;
  AnsiString FListaWZ, FListaZwrotow, FListaRozbieznosci, FDokumentyRozliczane, FNiezaplacone;
  AnsiString FFormyPlatnosci;  // the payments taken at the till
  AnsiString FNrKarty, FLotnisko, FNrLotu, FNrKartyPokladowej, FNrSystemowyParagonu, FNrParagonowZDatami,
      FNrFiskParagonu, FNrUnikatowyKasy;
  AnsiString FOplataNazwa, FOplataKomentarz, FNazwaKraju, FOznaczenieDowoduSprzedazy, FOznaczenieDowoduZakupu;
  double FGramatura = 0, FWspolczynnikProdukcji = 0, FWydajnoscPrzypiekowa = 0;
  AnsiString FWalutaDomKod, FWalutaDomTekst3, FWalutaDomTekst4, FSymbolWaluty;
  int FWalutaDomId = -1;
  bool FKompensata = false;  // a compensation document (set by KodWydruku)
  double FKurs = 1.0;
  TDateTime FDataKursu;
  AnsiString FKodWaluty;                // the currency text of the document's rate
  AnsiString FNrDokWaluty;              // number of the internal invoice of a purchase invoice
  TDateTime FDataDokWaluty;             // its date
  int16_t FStawkaVat = 0;               // VAT rate of flat-rate invoices
  int FParametr433 = 0, FParametr434 = 0;
  bool FParametr816 = false;                 // frames without the payer
  std::unique_ptr<TListaKursow> FListaKursow;  // the rate list of a cash document, else null
  TMacIntegerIndex FLicznikiRozliczanych;
  TMacSetOfIntegers FPozycjeLinii, FPozycjeLinii2;
  bool FDrugieLinie = false;
  TMacListOfIntegers FWalutyId, FWalutyKursy;
  // The envelope of a safe operation (kind 140, read by KodWydruku): its denominations, those
  // of its first currency (denomination -> count, null for any other document) and that
  // currency's symbol.
  std::unique_ptr<class TORXNominaly> FNominaly;
  std::map<double, int>* FNominalyWaluty = nullptr;
  AnsiString FSymbolWalutyNominalow;
  // Reads the envelope's denominations of a safe operation.
  void PrzygotujNominaly();
  std::vector<std::unique_ptr<PolePasmaRec>> FPolaZMakrami;
  std::map<int, std::vector<AnsiString>> FNumeryPartii;  // position order number -> batch numbers
  std::unique_ptr<TDmORXDokument> FDokumentPoprzedniSklepu;  // source of an automatic packaging turnover
  std::unique_ptr<TORXFormyPlatnosci> FObiektFormPlatnosci;  // read on first need
  double FIlosc1 = 0, FIlosc2 = 0;  // quantities issued and received (kinds 88, 115)
  // The vouchers (0) and cards (1) breakdown of a cash-shift settlement: made empty by the
  // constructor for kind 56 and filled at band preparation (ZaladujFormyPlatnosciZmiany); null
  // for any other document.
  TORXSzczegoloweFormyPlatnosci* GetRozliczenieFormPlatnosci(int rodzaj) const {
    return (rodzaj ? FSzczegFormyPlatnosci2 : FSzczegFormyPlatnosci).get();
  }
  std::shared_ptr<TORXSzczegoloweFormyPlatnosci> FSzczegFormyPlatnosci, FSzczegFormyPlatnosci2;
  // The press deliveries the positions of a press settlement settle, read as the lines ask.
  TORXRozliczanaDostawaPrasy::Lista DostawyPrasy;

  // ---- the printout: band loading, the page build and the band events
  // Prints the stored document (see DmORXWydrukDokWydrukuj.cpp for the output modes); answers
  // what a PDF export answers. Lives in the print dialogs' library, which it needs.
  static AnsiString Wydrukuj(TDmORXDokument* dokument, bool cennik,
                             const std::function<void(class TObject*)>& powiadomienie1,
                             const std::function<void(class TObject*)>& powiadomienie2, int tryb, const AnsiString& plik,
                             const AnsiString& nazwaZadania, bool bezDialogu, OpcjeWydrukuDok* opcje,
                             AnsiString* nazwaProjektu);
  // Loads every band from the project file under the name that fits the document, sets
  // FTrybWydruku and turns every band field into a template.
  void PrzygotujPasma(const AnsiString& sciezka);
  // Batch flags, the extra address, and a template of every band field with band macros.
  void PrzygotujPolaPasm();
  void ZbudujDokument(TMPrintDocument* doc, TFmORXProgress* postep);
  void PrintDocNewPage(TMPrintDocument* doc, TMPrintPage* strona, int tag, const AnsiString& tekst, int& pierwsza,
                       int& druga);
  bool UstawListeDokDoZaplaty(int indeksWaluty, int& ilosc);
  // Hands the document's documents to pay, on the currency made current, to the amount
  // evaluator that the payments-per-day filler and its sums read.
  void UdostepnijListeDokDoZaplaty();
  bool CzyDrukowacKodyQRKSeF() const;
  void PrzygotujLinieKorekty(int powod, bool platnik);
  void UkryjKorekteOdbiorcy(TMPrintBand* pasmo);
  void UkryjKorektePlatnika(TMPrintBand* pasmo);
  // The band events (bound by the module's form).
  using TZdarzeniePasma = void (TDmORXWydrukDok::*)(TMPrintBand*, TMPrintDocument*, TMPrintRecordDescription*);
  void BNaglowekStopkaPlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BNaglowekStopkaModification(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BPasmaRestore(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BRozbiciePlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BRozliczeniePlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BPowodKorektyPlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BLiniePlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BLinie2Placement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void GPodsumowaniePlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BGTUTypDokV7Placement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BKodyQRKSeFPlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BAkcyzaPlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BFakturyPlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  // The kind of a line band's row by the first four characters of its name (0 to 16).
  static int RodzajWierszaLinii(const AnsiString& nazwa);
  // Refills the templates of that kind on the band (the filler of the kind, when installed).
  void WypelnijPola(TMPrintBand* pasmo, int rodzaj, int lp, int towId);
  // A fee row of the line: the fees switched on for lines (parameter 108 1 or 3), the
  // document's fee switch text "1", and a fee of the line (or of the second document's
  // line) above 0, unless neither line has the fee text.
  bool OplataLinii(int tekstDok, int tekstPoz, const std::function<double(TDmORXPozycjeDok*)>& oplata);
  bool CzyOplataCukrowaPozycji();
  bool CzyOplataAlkoholowaPozycji();
  TPasmaWydrukuDok& Pasma();  // the module's form: its bands, bound to the handlers
  std::shared_ptr<TORXBarcode> BrcdQR;  // the KSeF QR code (made with the form)
  // The band of that module name ("GLinie"); null for another name.
  TMPrintBand* Pasmo(const AnsiString& nazwa);
  // The filler of a field-template kind: the field, its text (rewritten in place), the
  // printed ordinal and the goods id of a position line. A kind without one keeps its text.
  using TWypelniaczPola = std::function<void(TMPrintField* pole, AnsiString& tekst, int lp, int towId)>;
  std::array<TWypelniaczPola, 14> FWypelniacze;
  TORXWypelniaczePasm* GetWypelniacze();

  int FTrybWydruku = 2;  // 0 graphic only, 1 text only, 2 both
  bool FBezPodgladu = false, FEksportDoPliku = false, FBezCen = false, FLiniaPartii = false;
  int FPartieLinii = 0, FPartieLinii2 = 0, FPartieLiniiT = 0, FPartieLinii2T = 0;
  int FParametr108 = 0, FParametr862 = 0;
  bool FFlagaOplatyCukrowej = false;
  std::vector<TMPrintBand*> FListaPasm;
  TMPrintBand *FPasmoNaglowkaStrony = nullptr, *FPasmoStopkiStrony = nullptr;
  TMacSetOfIntegers FStawkiRozbicia, FRozliczaneDoDruku;
  // The settled documents of a compensation by side: printed row -> settled document.
  TMacIntegerIndex FIndeksRozliczen, FIndeksRozliczen2;
  int FIndeksStawki = -1;
  int FPozycjaRozliczanych = -1;  // the settled document of the settlement record printing
  // Correction lines of the last PrzygotujLinieKorekty and the one printing.
  struct LiniaKorekty {
    AnsiString Opis, Przed, Po;
    bool Rozne = false;
  };
  std::vector<LiniaKorekty> FListaKorekt;
  const LiniaKorekty* FPowodKorektyPozycja = nullptr;

  // ---- band preparation: the data the band choice, handlers and fillers read
  // (DmORXWydrukDokPrzygotowanie.cpp)
  // What the preparation found for the band choice.
  struct TFlagiPasm {
    bool Rabat = false;              // a printed position has a percentage discount
    bool IloscRzeczywista = false;   // a printed position has an actual quantity entered
    bool DaneSamochodu = false;      // configuration parameter 753 is not 0
  };
  // The first half of the band preparation: resets the printout state, reads the printing
  // switches and derives the country name, the VAT rows, the positions and the settled
  // documents to print and the amounts paid on the issue date. A kind-18 printout without a
  // position to print ends with the silent abort.
  TFlagiPasm PrzygotujDanePasm();
  // The printing switches (parameters 157, 816, 433, 434, 862, 108, 233, 302, 703).
  void WczytajParametryWydruku();
  // Which positions of GetPozycje() each pair of position bands prints, and the sums below
  // them; sets the discount and actual-quantity flags.
  void PrzygotujPozycjeDoDruku(TFlagiPasm& flagi);
  // The second document of a correction (its following document of kind 35 or 38), else null.
  TDmORXDokument* GetDokumentDrugi() const { return FDokumentBiezacy.get(); }
  AnsiString FTekstRozbicia;
  double FNettoZSWW = 0, FBruttoDetZSWW = 0, FNettoBezSWW = 0, FBruttoDetBezSWW = 0, FIloscBezSWW = 0,
         FIloscZSWW = 0, FMarzaSpNetto = 0, FZaplataObrOpak = 0;
  long double FZaplaconoNaDzien = 0, FZaplaconoNaDzien2 = 0;
  bool FPomijajZeroweIlosci = false;
  int FParametr233 = 0, FParametr302 = 0, FParametr703 = 0;
  // The invoices a correction (kinds 34, 37) corrects, read at band preparation.
  TORXDaneFakturyKorygowanej::Lista FFakturyKorygowane;
  void WczytajFakturyKorygowane();
  // The packaging documents an invoice settles (kinds 33, 36: positions to print and the
  // payment for packaging), the purchase flag of a cash or bank document and the totals of
  // a compensation (kinds 51, 121) (DmORXWydrukDokKompensata.cpp).
  void PrzygotujRozliczenieOpakowan();
  void PrzygotujKompensate();
  TMacSetOfCoords FWspolrzedne;
  // The orders a document of kind 6 or 33 realises (text 137): goods id -> ordered quantity
  // and order date.
  bool FSaDaneZZamowien = false;
  std::map<int, long double> FIlosciZZamowien;
  std::map<int, TDateTime> FDatyZZamowien;
  bool FFlagaZakupu = false;
  double FRozlKwota1 = 0, FRozlKwota2 = 0, FRozlKwota3 = 0;
  // The fuel delivery (document kind 91) and the tank or hose state (kind 92) of the current
  // position of GetPozycje(), decoded from its texts anew at each call (NazwyKwotPaliwa.cpp).
  TORXDostawaPaliwa* GetDostawaPaliwa();
  TORXStanZbiornikaLubWeza* GetStanZbiornika();
  TORXDostawaPaliwa FDostawaPaliwa;
  TORXStanZbiornikaLubWeza FStanZbiornika;
  // The packaging documents of FWspolrzedne by settled index, read once and held with their
  // currency views; null for an index that is not one.
  TDmORXDokument* GetDokumentOpakowan(int indeks) const;
  std::map<int, std::unique_ptr<TDmORXDokument>> FDokumentyOpakowan;

  // ---- data of the following documents (DmORXWydrukDokNastepne.cpp)
  // The bank account of a bank payment's following document, the second warehouse of a
  // transfer, the second document of a correction (silent abort without one) with the VAT
  // rates of both aligned, the gastronomy split, the numbers of the following documents of
  // kinds 27 and 81, the automatic packaging turnover and the exchange rate by kind.
  void WczytajDokumentyNastepne();
  // The currency of a purchase in a foreign currency (kind 2) and of a return or breakdown of
  // a delivery (kinds 4, 26) that takes its previous document's rates when it has none: the
  // document's currency view, the code and sign of its currency, its first rate and the
  // rate's date (DmORXWydrukDokWaluta.cpp).
  void WczytajWaluteZakupu();
  // The issuing shop with its data valid on the document's date (also the external
  // counterparty when the document names none), the company, and the document's user,
  // warehouse, till, bank account and bank, from the shop's copies or the local records
  // (DmORXWydrukDokWystawca.cpp).
  void WczytajWystawce();
  // Puts into `k` the issuer's data as they stood for document `d` (the shop's or the
  // company's historical record it names or that was valid on its day); `zewn`, when not
  // null and still new, gets the same (the external counterparty).
  void UstawHistoryczneDaneWystawcy(TDmORXKontrahent* k, TDmORXKontrahent* zewn, const TDmORXDokument& d);
  // Makes the automatic packaging-turnover document of the DRS kind (drs) or of the
  // returnable kind current for the positions to print, when the document has one with
  // positions; always false.
  bool UstawBiezaceAutoObrOpak(bool drs);
  // Folds the positions of each gastronomy service's VAT code into one service line, in the
  // printed and the second document (DmORXWydrukDokGastro.cpp).
  void ScalUslugiGastro();

  // ---- price list from the document, article merging, printer setup (DmORXWydrukDokCennik.cpp)
  // Fills DSCennik with one row per goods item of the positions to print, in goods-name
  // order: summed quantity, a price of FPoziomCennika and the VAT code; keeps the net and
  // gross totals of the list.
  void WypelnijCennikZDokumentu();
  // Hands DSCennik's rows and totals to the amount evaluator, whose current row the
  // price-list filler prints.
  void UdostepnijCennik();
  // Merges, in the document's positions, the positions of goods of one article and one VAT
  // rate into the first of them (tryb 1: purchase-like positions, 2: sale invoices, 0: none).
  void ScalPozycjeArtykulow(int tryb);
  // The printer-setup event: page orientation of Printer() and the dead margins of the
  // printer module's printer. The print entry binds it with its printer module.
  void UstawDrukarke(TDmORXDrukarka* drukarka);
  // ---- goods data of the position lines (DmORXWydrukDokTowary.cpp)
  // The grammage of a goods item cut to a whole number, read once per goods item and kept
  // for the printout (FGramatury).
  int GetGramatura(int towId);
  std::map<int, int> FGramatury;
  // One lowest sale price of the current position's goods item (Towar.NajnizszeCenySp):
  // kind 1 retail, 2 wholesale, 3 night, 4 additional price level (any other kind 0); net,
  // or gross at `stawka`, rounded to 2 places.
  double GetNajnizszaCena(int rodzaj, bool brutto, int16_t stawka);

  // ---- kind-specific values (DmORXWydrukDokWartosciRodzajow.cpp)
  // The V7 type marks of the document: of the purchase evidence for kinds 31 and 32, of
  // the sale evidence for the others.
  void WczytajOznaczenieDowodu();
  // Kind 44: the positions of the settled documents added to the document's own, one
  // position per goods item (in memory).
  void ZbierzPozycjeRozliczanych();
  // Kinds 2, 3, 4 and 26: the excise of the whole document (FAkcyza, also of a shop copy) and
  // the excise groups of its positions (FGrupyAkcyzowe: not for a price list or a shop copy,
  // null when there are none).
  void WczytajAkcyze();
  double FAkcyza = 0;
  std::unique_ptr<std::vector<TORXWartoscWGrupieAkcyzowej>> FGrupyAkcyzowe;
  // Kind 115, a baking calculation of more than one position: the product's grammage and main
  // component (its first position's goods), the quantity sums and the baking yield in percent.
  void PoliczKalkulacje();
  // Kind 56: the vouchers and cards breakdowns filled from the shift settlement and the slot
  // documents (ids within shop `sklepIdZmiany`, or local ids when it is below 0), when the
  // closing (57) and settlement (58) documents are there.
  void ZaladujFormyPlatnosciZmiany(int sklepIdZmiany);
  // Kind 123: a settled row whose commission or interest was paid by other documents gets
  // the covering payments as rows of their own after it; a row paid itself takes its
  // commission or interest as paid; then the list's balance (DmORXWydrukDokProwizje.cpp).
  void DodajWierszeProwizjiIOdsetek();
  // Kind 56: the following documents into the slots of their kinds (shop entries for a shop
  // copy, local ones otherwise), the user of the closing document (kind 57) and the
  // currencies of the document and its slots, in print order (DmORXWydrukDokZmiana.cpp).
  void WczytajDokumentyZmiany();
  // Owners of the documents in FDokNastepne.
  std::array<std::unique_ptr<TDmORXDokument>, 28> FDokNastepneWlasne;
  TMDataSet DSCennik;  // fields TowId, Ilosc, Cena, Stawka
  AnsiString FSciezkaProjektu;       // the print project the bands were read from
  bool FLiniePrzewidziane = false;   // the printout has a band of the positions
  TMDataField *FPoleCennikTowId = nullptr, *FPoleCennikIlosc = nullptr, *FPoleCennikCena = nullptr,
              *FPoleCennikStawka = nullptr;
  double FCennikNetto = 0, FCennikBrutto = 0;
  // The packaging-turnover document whose positions print (null: none).
  TDmORXDokument* FAutoObrOpakBiezacy = nullptr;
  // ---- advance invoices and payment splits (DmORXWydrukDokZaliczki.cpp)
  // The advances of the printed document and its payment split (made with the module).
  std::unique_ptr<TORXFakturyZaliczkowe> FFakturyZaliczkowe;
  // Kind 33: the advances of the first advance invoice it settles, its payment split copied
  // into its VAT breakdown, the currency code of a foreign-currency sale. Kind 34: the
  // advances of the corrected invoice, the split of an advance second document copied into
  // its breakdown with the rates of both aligned, the currency symbol and the text of the
  // zero rate where the two documents name it apart.
  void PrzygotujZaliczki();
  // The band event of the advance bands: the row's advance invoice.
  void BZaliczkiPlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);

  // ---- batches of the positions and the page build's lists (DmORXWydrukDokBudowa.cpp)
  // The batches of the printed positions and the print lines of the position band being
  // placed, made on first use.
  TDmORXPartieDokumentu* GetPartie();
  std::unique_ptr<TDmORXPartieDokumentu> FPartie;
  // The document's automatic packaging turnover of the DRS or the returnable kind, its
  // entries the positions of its document, made on first use.
  const struct TORX_AutoObrOpak_Dokument* GetAutoObrOpakObrot(bool drs);
  std::shared_ptr<struct TORX_AutoObrOpak_Dokument> FAutoObrOpakObroty[2];
  // The document of row `wiersz` of the settled list: the packaging document the settlement
  // keeps (GetDokumentOpakowan), else read once into the same store (null outside the list).
  TDmORXDokument* DokumentRozliczanyOpakowan(int wiersz);
  // The automatic packaging turnover whose records are measured or added (null otherwise)
  // and its entry printing.
  const struct TORX_AutoObrOpak_Dokument* FAutoObrOpakDane = nullptr;
  const struct TORX_AutoObrOpak_Pozycja* FAutoObrOpakPozycja = nullptr;
  // The record printing of the documents to pay, the interest and the KSeF acknowledgment
  // (null outside their placement).
  const struct TORXDokDoZaplaty* FDokDoZaplatyWWalucie = nullptr;
  const struct TORXWyliczoneOdsetki* FOdsetkiPozycja = nullptr;
  const struct TORXDokumentUPO* FUPOzKSeFPozycja = nullptr;
  void BRozlOpakPlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BAutoObrOpakPlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BAutoObrOpakPodsumowaniePlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BPlatNaDzienPlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BUPOzKSeFPlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);
  void BOdsetkiPlacement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r);

  // ---- the purchase invoice (kinds 31, 32) and its summary document (DmORXWydrukDokZbiorczy.cpp)
  // The home currency's second text (its short sign).
  AnsiString FWalutaDomSkrot;
  // Whether a settled document of kind `k` gives its positions to the summary document of a
  // purchase invoice of kind `typDok` (a VAT RR one when `rr`), and whether they are negated.
  static bool CzyRozliczanyWZbiorczym(bool rr, int typDok, int k, bool& negacja);
  // Outside a price-list printout: the currency of an invoice that is not a VAT RR one (the
  // number and date of its currency invoice, rate, rate date and code), then the summary
  // document of the settled receipts that prints in place of the invoice (FDokumentZbiorczy,
  // owned here) and, for a correction, the invoice that settles the corrected one.
  void WczytajFaktureZakupu();

private:
  void WczytajWaluteFakturyZakupu();
  void ZbierzDokumentZbiorczy(bool rr);
  std::unique_ptr<TDmORXDokument> dokumentZbiorczy_;

private:
  void Wczytaj();
  void WczytajKopieKontrahentow();
  void WczytajNiezaplacone();
  // The related documents: the settled lists, the issue of a discrepancy report, the invoice or
  // the source document, the delivery and return numbers, the complaint's documents, the
  // count of settled documents per kind.
  void WczytajListyRozliczanych();
  void WczytajNumerWydania();
  void WczytajDokumentRozliczajacy();
  void WczytajDostaweIZwrot();
  void WczytajDokumentyReklamacji();
  void PoliczRozliczane();
  // Reads the previous document of `d` into `poprzedni`; false when it has none.
  bool CzytajPoprzedni(const TDmORXDokument& d, TDmORXDokument& poprzedni) const;
  // The till's numbers of the document and the flight data of its source receipt.
  void WczytajNumeryParagonow();
  void WczytajDaneLotu();
  // The payments of a till document and the loyalty card of a receipt.
  void WczytajPlatnosci();
  // The fee of an interest note; the quantity sums of the positions to print (issued, received).
  void WczytajOplate();
  void PoliczIlosci();
  // A person's data may be shown: not forgotten, and no natural person or the user may see them.
  bool CzyPokazacKontrahenta(const TDmORXKontrahent& k) const;
  void PrzygotujListeKursowKasowego(bool wplata);
  TDmORXWDWykazy* wykazy_;
  IWyrazeniaWydrukuDok* wyrazenia_ = nullptr;
  std::unique_ptr<TORXListyTekstowDok> listyTekstow_;
  std::unique_ptr<TORXRozliczenieFaktury> rozliczenieFaktury_;
  std::shared_ptr<TPasmaWydrukuDok> pasma_;
  std::shared_ptr<IWyrazeniaWydrukuDok> wlasneWyrazenia_;
  std::shared_ptr<TORXWypelniaczePasm> wypelniacze_;
};
