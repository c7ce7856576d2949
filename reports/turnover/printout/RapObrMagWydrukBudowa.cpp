// The turnover printout's build: the common build (kinds 2, 4 and 5), the builds of the kinds
// with their own body, the value-column groups of the wide kinds, the page frame and the
// page numbers.
#include <functional>

#include "platform/db/ORXBazaDanych.h"
#include "platform/print/MPrintDocument.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/support/ORXRapParam.h"
#include "platform/suite/ORXElement.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/HeaderSections.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/utils/SumyOkresow.h"

using namespace std::placeholders;

namespace {

// The line fields the handlers hold, in the order they are looked up.
const char* const kPolaWydruku[] = {
    "Wartosc", "RozchFakt", "Przychod", "Rozchod", "PrzychodFakt", "RozchodFakt", "DataIleDni", "NrDok", "DataDok",
    "Dzien", "LKod", "LMarza", "LCema", "LWartosc", "LTowar", "Lp", "MagNazwa", "Asortyment", "Asort", "Kat",
    "Producent", "Nazwa", "Sww", "Opis1", "Opis2", "Opis3", "Opis4", "Kod", "IdTowaru", "Jm", "SpVatProc", "Ilosc",
    "SpNetto", "SpBrutto", "SpVat", "ZakNetto", "ZakBrutto", "ZakVat", "MarzaNetto", "MarzaProc", "VatMarzaKwota",
    "IloscPocz", "WartPocz", "IloscPrzych", "WartPrzych", "IloscRozch", "WartRozch", "IloscKon", "WagaIlosc",
    "WagaIloscKon", "WagaIloscRozch", "WagaIloscPrzych", "WagaIloscPocz", "StanMin", "StanMax", "OdchMin", "OdchMax",
    "WartKon", "StanIlosc", "StanWMagCentr", "StanCena", "StanWart", "StanVat", "ProcStanu", "RabatNetto",
    "RabatBrutto", "RabatVat", "Rabat"};

// Columns a grouping by goods parameters hides on the stock bands.
const char* const kKolumnyBezParametrow[] = {"HSKod", "_CRKod", "CRIloscRozch", "CRIloscPrzych",
                                             "_CRamka3", "HSIloscPocz", "HSCena", "HSStawkaPodatek"};

// Switches a column off by name. A band without that column, where the lookup throws, is passed
// over, so callers can name columns that only some band layouts have.
void Wylacz(TMPrintBand* pasmo, const char* kolumna) {
  try {
    pasmo->ColumnByName(kolumna)->SetActive(false);
  } catch (...) {
  }
}

// Builds the number from zero-based indexes: the page index plus one, then a lowercase letter for
// a horizontal subpage (97 is 'a', so subpage 0 gives 'a' and 1 gives 'b'), then the document's
// page count. For example, page index 2, subpage 1 of 10 pages reads "3b / 10". A negative subpage
// index adds no letter.
AnsiString TekstNumeru(const TMPrintDocument* doc, int strona, int podstrona) {
  AnsiString t(strona + 1);
  if (podstrona >= 0) t += AnsiString(static_cast<char>(97 + podstrona));
  return t + " / " + AnsiString(doc->GetPageCount());
}

// Clears the field's lines before adding, so the field holds exactly one line of text.
void Wpisz(TMPrintField* f, const AnsiString& t) {
  f->GetLines()->Clear();
  f->GetLines()->Add(t);
}

}  // namespace

// ---- held fields

void TRapObrMag::ZnajdzPolaWydruku(TMPrintBand* pasmo) {
  // Refills the name-to-field pairs from scratch, so a later call with another band (the stock
  // card passes its summary band) leaves no fields of the earlier band. With a null band, every
  // listed name is paired with null.
  PolaWydruku.clear();
  for (const char* n : kPolaWydruku) PolaWydruku.emplace_back(n, pasmo ? pasmo->FindField(n) : nullptr);
  // These two pairs come from the line band whatever band was passed, so they stay bound to the
  // line band after the stock card re-points the others.
  for (const char* n : {"AktCenaEw", "AktCenaDet"}) PolaWydruku.emplace_back(n, PasmoLinia->FindField(n));
}

// Linear search through the names of the table's active header sections, collected by BudujWydruk
// before any kind's build.
bool TRapObrMag::CzyKolumnaTabeli(const AnsiString& klucz) const {
  for (const AnsiString& k : KolumnyTabeliWydruku)
    if (k == klucz) return true;
  return false;
}

// Linear search over the pairs. It returns null when no pair matches or when the matched field was
// not found on its band, so callers must test the result.
TMPrintField* TRapObrMag::PoleWydruku(const char* nazwa) const {
  for (const auto& [n, f] : PolaWydruku)
    if (n == nazwa) return f;
  return nullptr;
}

// ---- page frame

void TRapObrMag::PoczatekStrony(TMPrintDocument*, TMPrintPage* strona, int liczba, const AnsiString& tekst, int& gora,
                                int& dol) {
  // The company band (when present) and the report header go only on the first page, index 0.
  // Later pages get only the two footer bands.
  if (strona->GetPageIndex() == 0) {
    if (JestFirma) strona->AddHeaderBandImage(PasmoFirma, gora, dol, 2, liczba, tekst, true);
    strona->AddHeaderBandImage(PasmoNaglowek, gora, dol, 2, liczba, tekst, true);
  }
  // The footer's page number field is blanked, so pages begun by this closure print no number.
  Wpisz(PasmoStopka->FieldByName("NrStrony"), AnsiString());
  strona->AddFooterBandImage(PasmoWersja, gora, dol, 2, liczba, tekst, true);
  strona->AddFooterBandImage(PasmoStopka, gora, dol, 2, liczba, tekst, true);
}

void TRapObrMag::PoczatekStronyZNumerem(TMPrintDocument* doc, TMPrintPage* strona, int liczba, const AnsiString& tekst,
                                        int& gora, int& dol) {
  // The number is taken from the page's own index and subpage index before any band is added to
  // the page.
  AnsiString numer = TekstNumeru(doc, strona->GetPageIndex(), strona->GetSubpageIndex());
  if (strona->GetPageIndex() == 0) {
    if (JestFirma) strona->AddHeaderBandImage(PasmoFirma, gora, dol, 2, liczba, tekst, true);
    strona->AddHeaderBandImage(PasmoNaglowek, gora, dol, 2, liczba, tekst, true);
  }
  // This is the only difference from PoczatekStrony: the footer carries the page number text.
  Wpisz(PasmoStopka->FieldByName("NrStrony"), numer);
  strona->AddFooterBandImage(PasmoWersja, gora, dol, 2, liczba, tekst, true);
  strona->AddFooterBandImage(PasmoStopka, gora, dol, 2, liczba, tekst, true);
}

// This variant runs per record rather than per page. It reads the page and subpage from the record
// description, for bands that print the number inside a record.
void TRapObrMag::BaseBNrStrony(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis) {
  Wpisz(pasmo->FieldByName("NrStrony"), TekstNumeru(doc, opis->PageIndex, opis->SubpageIndex));
}

// ---- value-column groups

int TRapObrMag::UkladKolumnWartosci(TMPrintDocument* doc, TMPrintBand* b) {
  // One definition per value column. Each definition keeps the pass (column group) it was placed
  // in.
  const int n = KolumnyWydruku.GetIlosc();
  auto def = [this](int i) {
    DfPrintRec* d = nullptr;
    KolumnyWydruku.PobierzWsk(i, d);
    return d;
  };
  // -1 marks a definition not yet placed. A later pass skips only definitions with a pass of 0 or
  // more.
  for (int i = 0; i < n; ++i) def(i)->Przebieg = -1;
  const bool tekst = doc->GetTextMode();
  // The width limit is in text characters in text mode and in page width units otherwise, matching
  // the width measured below.
  const int limit = tekst ? doc->GetTextWidth() : doc->GetPageWidth();
  // Each pass g lays out one column group, that is, one horizontal subpage. The loop ends only on
  // a pass that runs through every definition without overflowing. For example, with a limit of
  // 500 and two columns of 300: pass 0 places the first and breaks on the second (600 > 500), pass
  // 1 places the second, and the result is 2.
  for (int g = 0;; ++g) {
    // Each pass starts from the same band state: the Lp column on, the base-value columns off and
    // every numbered value column and its frame off. The measured width then counts only this
    // pass's columns.
    b->ColumnByName("HSLp")->SetActive(true);
    b->ColumnByName("HSWartBase")->SetActive(false);
    b->ColumnByName("_CRWartBase")->SetActive(false);
    for (int i = 0; i < n; ++i) {
      b->ColumnByName("HSWart" + AnsiString(i))->SetActive(false);
      b->ColumnByName("_CRWart" + AnsiString(i))->SetActive(false);
    }
    bool umieszczona = false, przerwana = false;
    for (int i = 0; i < n; ++i) {
      DfPrintRec* d = def(i);
      // Definitions placed in an earlier pass are skipped. A wrapping definition never gets a pass
      // number, so it is switched on again in every pass.
      if (d->Przebieg >= 0) continue;
      // Any of the three columns may be null. The ones present are switched on before the width is
      // measured.
      for (TMPrintColumn* k : {d->KolPoprzednia, d->KolRamki, d->KolWartosci})
        if (k) k->SetActive(true);
      // The width is measured with this definition's columns already on, so the test below asks
      // whether adding it overflows.
      int szer = tekst ? b->GetTextTotalWidth() : b->GetTotalWidth();
      // A column repeated on every page never ends a pass that has placed nothing else.
      if (umieszczona && szer > limit) {
        // The overflowing definition stays unplaced, so the next pass starts with it.
        przerwana = true;
        break;
      }
      if (!d->ZawijajWartosc) {
        d->Przebieg = g;
        umieszczona = true;
      }
    }
    // A pass without a break has placed everything left, so g + 1 is the number of groups.
    if (!przerwana) return g + 1;
  }
}

// ---- the build

void TRapObrMag::DodajDateOkresuZamknietego(const char* id) {
  // A missing module or database gives program number 0. That fails the program check below, so
  // nothing is added.
  TORXBazaDanych* baza = DmWykazy ? DmWykazy->GetBazaDanych() : nullptr;
  const int program = baza ? baza->GetNumerProgramu() : 0;
  // The line is added only with FIFO control or batch work, and only for the two program numbers
  // tested.
  if (!(KontrolaWgFIFO || PracaZPartiami) || (program != 5 && program != 39)) return;
  const AnsiString nazwa = rapobrmag::Tekst(id, "Data okresu zamkniętego:");
  // A printout made again does not repeat the line.
  for (int i = 0; i < ParametryRaportu.GetIlosc(); ++i) {
    ParamRapRec r;
    ParametryRaportu.Pobierz(i, r);
    // A stored parameter matching the label in either of its two name fields counts as already
    // present.
    if (r.NazwaParam == nazwa || r.NazwaParam2 == nazwa) return;
  }
  // The shops' closing dates are formatted as text by TORXRapParam and added as one parameter
  // line.
  TORXRapParam daty(DatyZamknieciaSklepow);
  DodajParametrRaportu(nazwa, daty.toString(), true);
}

void TRapObrMag::PrzeliczSumyOkresow() {
  // Period totals are recomputed only for a sales-by-goods report that has a period totals object.
  if (CzySprzedazWgTowarow() && SumyOkresow) SumyOkresow->Sumuj();
}

namespace {

// What every build shares: the two position slots, the closures and the common steps.
class Budowa {
public:
  // The two position slots are references into the report's PozycjeWydruku. Every addition made
  // through this object therefore moves the report's own positions, which BudujWydruk zeroes
  // before building.
  Budowa(TRapObrMag& r, TMPrintDocument* d) : r_(r), d_(d), first_(r.PozycjeWydruku[0]), second_(r.PozycjeWydruku[1]) {}

  void Dodaj(int ile, TMPrintBand* pasmo, bool zNumerem = false) {
    // A zero or negative count adds nothing and installs no page closure.
    if (ile <= 0) return;
    // zNumerem picks the page-begin closure the document calls for each new page: with or without
    // the footer page number.
    d_->AddRecordsInOneColumnEx(ile, pasmo, 0, Zamkniecie(zNumerem), 0, AnsiString(), first_, second_, true, 0);
  }
  // A small table (the VAT breakdowns) is not split over two pages: it starts a new page when
  // the rest of this one cannot hold it.
  void DodajRazem(int ile, TMPrintBand* pasmo, bool zNumerem = false) {
    if (ile <= 0) return;
    // Only tables of up to 12 records are kept together. A longer one is added where it falls and
    // split as needed. For example, 5 VAT rates at 20 units each need 100; with 80 left on the
    // page, the table moves to the next page.
    if (ile <= 12) NowaStronaGdyBrakMiejsca(d_->ComputeRecordsHeight(pasmo, ile, 0, AnsiString()));
    Dodaj(ile, pasmo, zNumerem);
  }
  // A heading kept with the first record after it.
  void DodajZNastepnym(TMPrintBand* pasmo, TMPrintBand* nastepne) {
    // The height is that of the heading plus one record of the following band, or the heading
    // alone when there is no following band.
    int wysokosc = d_->ComputeRecordsHeight(pasmo, 1, 0, AnsiString());
    if (nastepne) wysokosc += d_->ComputeRecordsHeight(nastepne, 1, 0, AnsiString());
    NowaStronaGdyBrakMiejsca(wysokosc);
    Dodaj(1, pasmo);
  }
  // Asks for a new page when the rest of this one cannot hold the height (at most half a page).
  void NowaStronaGdyBrakMiejsca(int wysokosc) {
    // The move happens only when the slots describe a remaining gap (second above first and
    // positive), the block is taller than that gap, and the block is no taller than half the page.
    // For example, on a page 1000 high, a 300-high block that meets a gap of 200 moves, while a
    // 600-high block is added where it falls.
    if (second_ > 0 && first_ < second_ && wysokosc > second_ - first_ &&
        wysokosc <= (d_->BottomOfPage() - d_->TopOfPage()) / 2)
      first_ = second_;
  }
  void DodajWieloStronicowo(int grupy, int ile, TMPrintBand* pasmo, bool zNumerem) {
    if (ile <= 0) return;
    // The document is given the group count minus one, together with the same closure and position
    // slots as a single-column addition.
    d_->AddMultipageRecords(grupy - 1, ile, pasmo, 0, Zamkniecie(zNumerem), 0, AnsiString(), first_, second_, true, 0);
  }
  // The page's bands to the page's width; the line band too, across the page when it is wider
  // than the page at its own column widths (columns the table does not show left out first).
  void Dopasuj() {
    // In text mode the bands keep their widths and the orientation is not changed.
    if (d_->GetTextMode()) return;
    // Columns outside the table are hidden before measuring, so their widths do not count toward
    // the landscape decision.
    r_.UkryjKolumnyPozaTabela(r_.PasmoLinia);
    int szerokosc = 0;
    TMPrintCollection<TMPrintColumn>* kolumny = r_.PasmoLinia->GetColumns();
    for (int i = 0; i < kolumny->GetCount(); ++i)
      if (kolumny->GetItem(i)->GetActive()) szerokosc += kolumny->GetItem(i)->GetDefaultWidth();
    if (szerokosc > d_->GetPageWidth()) d_->SetLandscape(true);
    for (TMPrintBand* b : {r_.PasmoNaglowek, r_.PasmoStopka}) {
      // The header and footer go back to their default widths before scaling, so repeated builds
      // scale from the same starting widths.
      b->RestoreDefaultColumnWidths();
      b->AdjustColumnsToNewWidth(d_->GetPageWidth());
    }
    // The line band is scaled from its current widths, without restoring defaults, after the
    // columns outside the table are hidden.
    r_.PasmoLinia->AdjustColumnsToNewWidth(d_->GetPageWidth());
  }
  void Parametry(bool naKoncu) {
    // Every build calls this once with false (before the table) and once with true (after it), so
    // the block is printed in exactly one of the two places.
    if (r_.JestParametry && r_.ParametryNaKoncu == naKoncu) Dodaj(r_.ParametryRaportu.GetIlosc(), r_.PasmoParametry);
  }
  // The parameter block on every horizontal subpage of a table split into column groups, so
  // that the subpages' tables start level with the first page's.
  void ParametryWieloStronicowo(bool naKoncu, int grupy, bool zNumerem) {
    if (r_.JestParametry && r_.ParametryNaKoncu == naKoncu)
      DodajWieloStronicowo(grupy, r_.ParametryRaportu.GetIlosc(), r_.PasmoParametry, zNumerem);
  }
  // The chart field must be looked up before Wykres, which hands it to the chart parameter
  // handler.
  void PoleWykresu() { r_.PoleWykresu = r_.PasmoWykres->FindField("Wykres"); }
  void Wykres() {
    // No chart is added in text mode, when no chart is requested, or when there is no handler to
    // fill its parameters.
    if (!r_.DrukujWykres || !r_.OnParametryWykresu || d_->GetTextMode()) return;
    if (r_.DrukujTabele) second_ = first_;
    // The handler fills the chart parameter list. That list's count is read only afterwards, for
    // the parameter band.
    r_.OnParametryWykresu(&r_.ParametryWykresu, r_.PoleWykresu);
    if (r_.JestParametry) Dodaj(r_.ParametryWykresu.GetIlosc(), r_.PasmoParametryWykresu);
    Dodaj(1, r_.PasmoWykres);
  }
  // The footer band is passed for counting and modifying records. Each build calls this last,
  // after all records are added.
  void Koniec() { d_->CountAndModifyRecords(r_.PasmoStopka); }
  // Rows of the line band: the printed tree lines with goods grouped in assortments.
  int Wiersze() { return r_.Wybor == 2 ? r_.WierszNaWezel.GetCount() : r_.getRowCount(); }
  TMPrintDocument* Dokument() { return d_; }

private:
  TMPageBeginEvent Zamkniecie(bool zNumerem) {
    // Both closures bind the report object. The six placeholders forward the document, the page,
    // the count, the text and the two position references unchanged.
    if (zNumerem) return std::bind(&TRapObrMag::PoczatekStronyZNumerem, &r_, _1, _2, _3, _4, _5, _6);
    return std::bind(&TRapObrMag::PoczatekStrony, &r_, _1, _2, _3, _4, _5, _6);
  }
  TRapObrMag& r_;
  TMPrintDocument* d_;
  int& first_;
  int& second_;
};

}  // namespace

void TRapObrMag::BudujWydruk(TMPrintDocument* doc, TFmORXProgress*) {
  // The restorer's destructor puts BezDrzewa back to its value on entry, on every exit: the early
  // returns of the kinds' builds, the end of the common build and exceptions.
  struct Przywroc {
    TRapObrMag* r;
    bool bezDrzewa;
    ~Przywroc() { r->BezDrzewa = bezDrzewa; }
  } przywroc{this, BezDrzewa};
  // Both slots are zeroed, so each build starts from the top of a new document.
  PozycjeWydruku[0] = PozycjeWydruku[1] = 0;
  BezDrzewa = true;
  if (CzySprzedazWgTowarow()) PrzeliczSumyOkresow();
  // The line band's fields are looked up before any kind's build. The stock card later re-points
  // them to its summary band.
  ZnajdzPolaWydruku(PasmoLinia);
  {
    // A throwaway header is filled by createColumns only to collect the names of its active
    // sections, which CzyKolumnaTabeli consults.
    TMHeader naglowek(nullptr);
    createColumns(&naglowek);
    KolumnyTabeliWydruku.clear();
    for (int i = 0; i < naglowek.GetActiveSectionCount(); ++i)
      KolumnyTabeliWydruku.push_back(naglowek.GetActiveSections(i)->GetName());
  }
  // Kinds with their own body return from here. Kind 5 has its own body only with StanyParam1 set,
  // otherwise it falls to the common build. Kind 9 adds the closing-date line before its build.
  switch (RodzajRaportu) {
    case 5:
      if (StanyParam1) return StanyIlWartBudujWydruk(doc);
      break;
    case 9:
      DodajDateOkresuZamknietego("TRapObrMBudujWydDodajPar");
      return StanyNaDzienBudujWydruk(doc);
    case 10: return HistoriaBudujWydruk(doc);
    case 11: return OpakZalegBudujWydruk(doc);
    case 8: return TowZalegBudujWydruk(doc);
    case 13: return BilansOpakBudujWydruk(doc);
    case 12: return KartaMagBudujWydruk(doc);
    case 14: case 16: return RankingBudujWydruk(doc);
    default: break;
  }
  // Reached for kinds 2 and 4, for kind 5 without StanyParam1, and for any kind not listed in the
  // switch.
  WspolnyBudujWydruk(doc);
}

void TRapObrMag::WspolnyBudujWydruk(TMPrintDocument* doc) {
  Budowa b(*this, doc);
  // Kind 2 adds the closing-date line here with its own text id. Kind 9 adds its line in
  // BudujWydruk.
  if (RodzajRaportu == 2) DodajDateOkresuZamknietego("TRapObrMBudujWydDodajPar_00001");
  b.PoleWykresu();
  // Grouped by goods parameters, the stock band has no goods columns (before the fitting).
  if (RodzajRaportu == 5 && Wybor == 11)
    for (const char* k : kKolumnyBezParametrow) PasmoLinia->ColumnByName(k)->SetActive(false);
  // The fitting runs after the parameter grouping's columns are hidden, so their widths do not
  // count.
  b.Dopasuj();
  b.Parametry(false);
  // For tree lines (Wybor 2), the code column and its frame are dropped. In text mode the goods
  // column gains 16 characters, except for kind 4. In graphic mode the line band is rescaled to
  // the page width after the columns are gone.
  if (Wybor == 2) {
    Wylacz(PasmoLinia, "HSKod");
    Wylacz(PasmoLinia, "_CRamka3");
    if (doc->GetTextMode()) {
      if (RodzajRaportu != 4)
        if (TMPrintColumn* c = PasmoLinia->GetColumns()->Find("HSTowar")) c->SetTextWidth(c->GetTextWidth() + 16);
    } else {
      PasmoLinia->AdjustColumnsToNewWidth(doc->GetPageWidth());
    }
  }
  if (RodzajRaportu == 5) {
    // Kind 5 passes true for both its tables, so its pages carry the page number in the footer.
    if (DrukujTabele) b.Dodaj(b.Wiersze(), PasmoLinia, true);
    if (DrukujTabele) b.DodajRazem(StawkiVatStanow.GetIlosc(), PasmoVatStanow.get(), true);
  } else if (DrukujTabele) {
    int n = b.Wiersze();
    // With all goods in kind 4, one record beyond the row count is added; for example, 20 rows
    // give 21 records.
    b.Dodaj(WszystkieTowary && RodzajRaportu == 4 ? n + 1 : n, PasmoLinia);
  }
  // The period totals table is added only for sales by goods, and it is kept on one page when it
  // has at most 12 records.
  if (CzySprzedazWgTowarow() && DrukujTabele && SumyOkresow) b.DodajRazem(SumyOkresow->GetIlosc(), PasmoDwaRozbicia.get());
  b.Parametry(true);
  b.Wykres();
  // The comment band is added only when comments are on and the comment text is not empty.
  if (JestKomentarz && !Komentarz.IsEmpty()) b.Dodaj(1, PasmoKomentarz);
  b.Koniec();
}

void TRapObrMag::StanyIlWartBudujWydruk(TMPrintDocument* doc) {
  Budowa b(*this, doc);
  // The column groups are computed first, because both the parameter blocks and the table need the
  // group count.
  int grupy = UkladKolumnWartosci(doc, PasmoRapExt.get());
  b.ParametryWieloStronicowo(false, grupy, true);
  // For tree lines in graphic mode, the extended band is rescaled to the page width after the
  // column groups are set.
  if (Wybor == 2 && !doc->GetTextMode()) PasmoRapExt->AdjustColumnsToNewWidth(doc->GetPageWidth());
  b.DodajWieloStronicowo(grupy, b.Wiersze(), PasmoRapExt.get(), true);
  b.ParametryWieloStronicowo(true, grupy, true);
  b.Koniec();
}

void TRapObrMag::StanyNaDzienBudujWydruk(TMPrintDocument* doc) {
  Budowa b(*this, doc);
  // The parameter grouping hides its columns through ColumnByName, while the tree lines use
  // Wylacz, which passes over columns a band lacks.
  if (Wybor == 11) {
    for (const char* k : kKolumnyBezParametrow) PasmoLinia->ColumnByName(k)->SetActive(false);
  } else if (Wybor == 2) {
    Wylacz(PasmoLinia, "HSKod");
    Wylacz(PasmoLinia, "_CRamka3");
    if (doc->GetTextMode())
      if (TMPrintColumn* c = PasmoLinia->GetColumns()->Find("HSTowar")) c->SetTextWidth(c->GetTextWidth() + 16);
  }
  b.PoleWykresu();
  b.Dopasuj();
  b.Parametry(false);
  if (Wybor == 12) {
    // Each supplier group is printed in turn: a supplier band, then that group's lines.
    // WybranyDostawca is set per group so that getRowCount and the band handlers read that group.
    // The saved value is restored afterwards, and also when an addition throws.
    int zachowany = WybranyDostawca;
    try {
      for (int i = 0; i < GrupyDostawcow.GetIlosc(); ++i) {
        WybranyDostawca = i;
        if (DrukujTabele) b.Dodaj(1, PasmoKontrahent.get());
        if (DrukujTabele) b.Dodaj(getRowCount(), PasmoLinia);
      }
    } catch (...) {
      WybranyDostawca = zachowany;
      throw;
    }
    WybranyDostawca = zachowany;
  } else if (DrukujTabele) {
    b.Dodaj(b.Wiersze(), PasmoLinia);
  }
  if (DrukujTabele) b.DodajRazem(StawkiVatStanow.GetIlosc(), PasmoVatStanow.get());
  b.Parametry(true);
  b.Wykres();
  b.Koniec();
}

void TRapObrMag::HistoriaBudujWydruk(TMPrintDocument* doc) {
  Budowa b(*this, doc);
  b.PoleWykresu();
  // The history table uses column groups on the line band itself. Its pages carry no page number
  // (false).
  int grupy = UkladKolumnWartosci(doc, PasmoLinia);
  b.ParametryWieloStronicowo(false, grupy, false);
  if (DrukujTabele) b.DodajWieloStronicowo(grupy, b.Wiersze(), PasmoLinia, false);
  b.ParametryWieloStronicowo(true, grupy, false);
  b.Wykres();
  b.Koniec();
}

void TRapObrMag::OpakZalegBudujWydruk(TMPrintDocument* doc) {
  Budowa b(*this, doc);
  b.Dopasuj();
  b.Parametry(false);
  // The restorer puts the section and contractor indexes back on every exit. The stream label set
  // in the loop is not restored.
  struct Przywroc {
    TRapObrMag* r;
    int sekcja, kontr;
    ~Przywroc() {
      r->SekcjaOpakZaleg = sekcja;
      r->KontrOpakZaleg = kontr;
    }
  } przywroc{this, SekcjaOpakZaleg, KontrOpakZaleg};
  const std::pair<const char*, const char*> strumienie[] = {
      {"OpakZale", "Wg dokumentów obrotu opakowaniami"}, {"OpakZale_00001", "Wg dokumentów sprzedaży i zakupu"}};
  OpakZalegBuf* bufory[] = {&OpakZalegObrot, &OpakZalegInne};
  // Two streams in order: packaging movement documents, then sales and purchase documents. Each
  // stream gets its label, then one block of lines per contractor index. getRowCount reads the
  // current section and contractor.
  for (int s = 0; s < 2; ++s) {
    OpakZalegStrumien = rapobrmag::Tekst(strumienie[s].first, strumienie[s].second);
    SekcjaOpakZaleg = s;
    for (int k = 0; k < bufory[s]->GetIlosc(); ++k) {
      KontrOpakZaleg = k;
      b.Dodaj(getRowCount(), PasmoLinia);
    }
  }
  b.Parametry(true);
  b.Koniec();
}

void TRapObrMag::TowZalegBudujWydruk(TMPrintDocument* doc) {
  Budowa b(*this, doc);
  b.PoleWykresu();
  b.Dopasuj();
  b.Parametry(false);
  if (DrukujTabele) b.Dodaj(b.Wiersze(), PasmoLinia);
  // In this kind the chart comes before the trailing parameter block, unlike the other kinds that
  // print a chart.
  b.Wykres();
  b.Parametry(true);
  b.Koniec();
}

void TRapObrMag::BilansOpakBudujWydruk(TMPrintDocument* doc) {
  Budowa b(*this, doc);
  b.Dopasuj();
  b.Parametry(false);
  int zachowany = KontrahentBilansuOpak;
  // With no balance object the loop does not run, so only the parameter blocks and the footer are
  // built.
  for (int k = 0; BilansOpak && k < BilansOpak->GetIlosc(); ++k) {
    KontrahentBilansuOpak = k;
    try {
      b.Dodaj(getRowCount(), PasmoLinia);
    } catch (...) {
      KontrahentBilansuOpak = zachowany;
      throw;
    }
  }
  KontrahentBilansuOpak = zachowany;
  b.Parametry(true);
  b.Koniec();
}

void TRapObrMag::KartaMagBudujWydruk(TMPrintDocument* doc) {
  Budowa b(*this, doc);
  b.Dopasuj();
  b.Parametry(false);
  KartaMagTow* zachowana = KartaMagAktualna;
  // The goods element is re-read only when it is new or holds another goods id, so consecutive
  // cards for the same goods skip the read.
  auto czytajTowar = [this] {
    if (KartaMagAktualna && ElementTowaru &&
        (ElementTowaru->GetNowy() || ElementTowaru->GetId() != KartaMagAktualna->TowId))
      ElementTowaru->Odczytaj(KartaMagAktualna->TowId);
  };
  try {
    // In the collective printout each card becomes current in turn. Otherwise the loop breaks
    // after its first pass and prints only the card that was already current.
    for (const auto& karta : KartyMagazynowe) {
      if (KartaZbiorcza()) {
        KartaMagAktualna = karta.get();
        czytajTowar();
        // The goods header is added only for a card with any lines, days or summaries. It is kept
        // with the first line record when lines are printed (Param1 0) and rows exist, otherwise
        // with the first summary record, otherwise alone.
        if (karta->Wiersze.GetIlosc() || karta->Dni.GetIlosc() || karta->PodsPrzych.GetIlosc() ||
            karta->PodsRozch.GetIlosc())
          b.DodajZNastepnym(PasmoKartaTowar.get(),
                            Param1 == 0 && getRowCount() > 0                              ? PasmoLinia
                            : karta->PodsPrzych.GetIlosc() + karta->PodsRozch.GetIlosc() > 0 ? PasmoKartaPodsum.get()
                                                                                             : nullptr);
      }
      // Card lines are printed only when Param1 is 0.
      if (Param1 == 0) b.Dodaj(getRowCount(), PasmoLinia);
      // The handlers' fields are re-pointed to the summary band, so PoleWydruku in
      // KartaMagPodsumDrukujLinie finds that band's fields.
      ZnajdzPolaWydruku(PasmoKartaPodsum.get());
      KartaMagTow* k = KartaMagAktualna;
      // One summary record per receipt entry plus one per issue entry.
      if (k) b.Dodaj(k->PodsPrzych.GetIlosc() + k->PodsRozch.GetIlosc(), PasmoKartaPodsum.get());
      if (!KartaZbiorcza()) break;
    }
  } catch (...) {
    // On an exception, and after a normal run, the previously current card is restored and the
    // goods element is re-read to match it.
    KartaMagAktualna = zachowana;
    czytajTowar();
    throw;
  }
  KartaMagAktualna = zachowana;
  czytajTowar();
  b.Parametry(true);
  b.Koniec();
}

void TRapObrMag::RankingBudujWydruk(TMPrintDocument* doc) {
  Budowa b(*this, doc);
  b.PoleWykresu();
  b.Dopasuj();
  b.Parametry(false);
  // Without a ranking object no table is added, though parameter blocks and chart still are.
  if (DrukujTabele && Ranking) b.Dodaj(Ranking->GetIlosc(), PasmoLinia);
  b.Parametry(true);
  b.Wykres();
  b.Koniec();
}
