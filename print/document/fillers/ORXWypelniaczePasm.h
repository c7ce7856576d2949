// TORXWypelniaczePasm: the band fillers of a document printout and the questions the band
// preparation asks about the printed document. A filler walks a field's text, copies
// ordinary characters, and at a "%" tries its own macro names in its fixed order (a prefix
// test, the Format variant first where a name has one); the first that matches appends its
// value, a "%" that starts none of them is copied.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXDaneDodatkoweDok.h"

class TDmORXWydrukDok;
class TDmORXKontrahent;
class TMPrintField;
class TORXDaneTowarowWydruku;
class TORXWyrazeniaWydrukuDok;

class TORXWypelniaczePasm;

// A matched macro: the filler, the field's text, the position on the name's last character
// (an action leaves it on the last character it consumed), the text to append, and whether
// the Format form matched.
struct TMakroWPasmie {
  TORXWypelniaczePasm& w;
  const AnsiString& zrodlo;
  int& pozycja;
  std::string& wynik;
  bool format;
};

// One macro of a filler: its name, whether it has the Format form, and its action.
struct TMakroPasma {
  const char* nazwa;
  bool zFormatem;
  void (*akcja)(TMakroWPasmie& m);
};

// What a filler's own step in front of the names at a '%' decides: try the names (a '%' that
// starts none is copied), try them and end the walk when none matches, the '%' is done, or
// the walk ends here.
enum class TKrokPrzedNazwami { nazwy, nazwyLubKoniec, gotowe, koniec };

class TORXWypelniaczePasm {
public:
  TORXWypelniaczePasm(TDmORXWydrukDok* modul, TORXWyrazeniaWydrukuDok* wyrazenia);
  ~TORXWypelniaczePasm();

  // The page number and the page count of the header and footer bands.
  void WypelnijNaglowekStopke(AnsiString& tekst, const AnsiString& strona, const AnsiString& ileStron);
  // The texts of the copy macros: the text of copy `kopia` is kept, the others dropped.
  void WypelnijKopie(AnsiString& tekst, int kopia);
  // A row of the VAT breakdown: its number `lp`, its rate and its amounts.
  void WypelnijRozbicieVat(AnsiString& tekst, int lp);

  // The band questions.
  bool CzyDrukowacLinie2() const { return true; }
  bool CzyRozliczaDokumentTypu1Lub120() const;
  bool CzyDokumentTypu34Lub37() const;
  // The document has automatic packaging-turnover positions of the DRS kind (of the
  // returnable kind) and the option of that turnover's procedure (parameters 233, 302, 703
  // for procedures 0, 1, 2) is 2: they print as detailed records; never for a price list.
  bool CzyAutoObrOpakDRS() const;
  bool CzyAutoObrOpakZWR() const;

  AnsiString TekstStawkiKorekty;  // the rate text of a correction's rows of rate code 0

  TDmORXWydrukDok* GetModul() const { return modul_; }
  TORXWyrazeniaWydrukuDok* GetWyrazenia() const { return wyrazenia_; }

  // What the macros of the call being filled read.
  AnsiString Strona, IleStron;
  int Kopia = 0, Lp = 0;

  // ---- fillers of the list bands (one file each)
  // A row of the settled documents: the list stands on the row (compensation mode moves it
  // to the row's liability or receivable).
  void WypelnijRozliczenie(AnsiString& tekst, int lp);
  // Compensation mode: the settled rows split into liabilities (settlement below 0, their
  // total positive) and receivables, each numbered in list order; and what the settled
  // documents still had to pay after the settlements made up to the printed document.
  void PrzygotujKompensate();
  double PoliczPozostaloscKompensaty();
  std::vector<int> IndeksZobowiazan, IndeksNaleznosci;
  double SumaZobowiazan = 0, SumaNaleznosci = 0;
  bool NegacjaRozliczenia = false;  // a liability of a compensation prints with the sign reversed
  // A counterparty read once per filler object (null for an id below 0).
  TDmORXKontrahent* GetKontrahent(int kontrId);
  // The short name of a settled document's kind.
  static AnsiString SkrotTypuDokRozliczanego(int typDok);

  // A position line: `pole` (may be null) gets the alignment of a code macro, `lp` is the
  // line's number and `towId` the position's goods item, on which the goods buffer is locked.
  void WypelnijPozycje(TMPrintField* pole, AnsiString& tekst, int lp, int towId);
  // A price-list row: the evaluator's current row, its goods item locked in the goods buffer.
  void WypelnijCennik(TMPrintField* pole, AnsiString& tekst, int lp, int towId);
  TMPrintField* Pole = nullptr;  // the field being filled
  int TowId = 0;                 // the goods item of the row being filled
  TORXDaneTowarowWydruku& GetDaneTowarow();
  // The orders a document realises: ordered quantity and order date by key (the position's
  // order number when ZamowieniaWgPozycji, else its goods id).
  std::map<int, long double> IlosciZZamowien;
  std::map<int, TDateTime> DatyZamowien;
  bool ZamowieniaWgPozycji = false;

  // Packaging rows: a packaging position of a settled document (DokumentRozliczany, whose
  // positions GetPozycje gives during the call and which stand on the row's position), and an
  // entry of the evaluator's current automatic packaging turnover (its document's positions
  // stand on the entry's row).
  void WypelnijRozliczenieOpakowan(TMPrintField* pole, AnsiString& tekst, int lp);
  void WypelnijAutoObrOpak(TMPrintField* pole, AnsiString& tekst, int lp);
  class TDmORXDokument* DokumentRozliczany = nullptr;

  // Payments per day (the evaluator's current document to pay) and interest rows.
  void WypelnijPlatnosciNaDzien(AnsiString& tekst, int lp);
  void WypelnijOdsetki(AnsiString& tekst, int lp);
  const TORXWyliczoneOdsetki* BiezaceOdsetki = nullptr;
  // The KSeF acknowledgment (null: the document has none) and its current entry.
  void WypelnijUPOzKSeF(AnsiString& tekst, int lp);
  const TORXDaneUPOZKSeF* DaneUPO = nullptr;
  const TORXDokumentUPO* BiezacyDokumentUPO = nullptr;
  // Advance invoices (the module's, prepared with the bands) and corrected invoices, row
  // `lp` - 1 of their lists.
  void WypelnijZaliczki(AnsiString& tekst, int lp);
  void WypelnijFaktury(AnsiString& tekst, int lp);
  std::vector<TORXDaneFakturyKorygowanej> FakturyKorygowane;
  // The invoices a correction (kinds 34 and 37) corrects, as the module reads them; none for
  // other kinds.
  void WczytajFakturyKorygowane();
  // Excise groups (null: the document has none), GTU marks and correction reasons.
  void WypelnijAkcyze(AnsiString& tekst, int lp);
  void WypelnijGTU(AnsiString& tekst, int lp);
  void WypelnijPowodKorekty(AnsiString& tekst, int lp);
  const std::vector<TORXWartoscWGrupieAkcyzowej>* GrupyAkcyzowe = nullptr;
  const TORXPowodKorekty* BiezacyPowodKorekty = nullptr;

  // The common walk of every filler over `tekst`; `przed` (may be null) runs at every '%'
  // before the names are tried.
  void Wypelnij(AnsiString& tekst, const std::vector<TMakroPasma>& makra);
  void Wypelnij(AnsiString& tekst, const std::vector<TMakroPasma>& makra, TKrokPrzedNazwami (*przed)(TMakroWPasmie& m));

private:
  std::map<int, std::unique_ptr<TDmORXKontrahent>> kontrahenci_;
  std::unique_ptr<TORXDaneTowarowWydruku> daneTowarow_;

  TDmORXWydrukDok* modul_;
  TORXWyrazeniaWydrukuDok* wyrazenia_;
};
