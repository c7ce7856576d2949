// Value columns of the report base's printouts: columns cloned per definition, their passes
// over page-wide parts of the table, and the framed rows filled pass by pass.
#include <vector>

#include "platform/print/MPrintDocument.h"
#include "reports/base/OrxRapBase.h"
#include "reports/support/KolumnyWydruku.h"

namespace {

// Adds a new field to the band and copies into it the settings of the template field named wzor;
// the template stays in place.
TMPrintField* Klon(TMPrintBand* pasmo, const char* wzor) {
  TMPrintField* f = pasmo->GetFields()->Add();
  KopiujUstawieniaPola(f, pasmo->FieldByName(wzor));
  return f;
}

// Replaces all lines of the field with the single line t.
void Tekst(TMPrintField* f, const AnsiString& t) {
  f->GetLines()->Clear();
  f->GetLines()->Add(t);
}

// Spans the field from column od to column doo. With both the same, the field sits in that one
// column.
void Kolumny(TMPrintField* f, TMPrintColumn* od, TMPrintColumn* doo) {
  f->SetColBegin(od);
  f->SetColEnd(doo);
}

// Column kinds 3 and 5 align right and 256 aligns left. Any other kind keeps the alignment copied
// from the template.
void Wyrownaj(TMPrintField* f, int rodzaj) {
  if (rodzaj == 3 || rodzaj == 5) f->SetAlignmentH(maRight);
  else if (rodzaj == 256) f->SetAlignmentH(maLeft);
}

// Null columns are skipped, so callers may pass column members that were never set.
void Aktywna(TMPrintColumn* c, bool a) {
  if (c) c->SetActive(a);
}

// Answers null when PobierzWsk leaves the pointer unset.
DfPrintRec* Definicja(DfPrintBuf& b, int i) {
  DfPrintRec* d = nullptr;
  b.PobierzWsk(i, d);
  return d;
}

// Value column, separator column and label of definition j (the steps both builders share).
TMPrintColumn* KolumnaWartosci(TMPrintBand* b, DfPrintRec* d, int j, TMPrintColumn*& ramka) {
  // Both new columns are appended and named by the index. For example j = 2 gives HSWart2 and
  // _CRWart2, the names BaseBWartosci and SumaIRamka use to find them.
  AnsiString n(j);
  TMPrintColumn* v = b->GetColumns()->Add();
  KopiujUstawieniaKolumny(v, b->ColumnByName("HSWartBase"));
  v->SetName("HSWart" + n);
  // Width and text width take the definition's values, which are also stored as the defaults.
  v->SetTextWidth(d->SzerokoscTekstu);
  v->SetDefaultTextWidth(d->SzerokoscTekstu);
  v->SetWidth(d->Szerokosc);
  v->SetDefaultWidth(d->Szerokosc);
  // The separator column goes back through ramka, because the caller needs both columns.
  ramka = b->GetColumns()->Add();
  KopiujUstawieniaKolumny(ramka, b->ColumnByName("_CRWartBase"));
  ramka->SetName("_CRWart" + n);
  TMPrintField* etykieta = Klon(b, "LblWartBase");
  etykieta->SetName("LblWart" + n);
  etykieta->SetAutoBreak(d->ZawijajTytul);
  Tekst(etykieta, d->Tytul);
  // The label spans only the value column.
  Kolumny(etykieta, v, v);
  return v;
}

// A value field of definition d on the column v, cloned from the template, named and holding
// its name.
TMPrintField* PoleWartosci(TMPrintBand* b, const char* wzor, DfPrintRec* d, const AnsiString& nazwa, TMPrintColumn* v) {
  // The field's text is its own name. WypelnijPolaRamki finds the field by that name and replaces
  // the text with the value.
  TMPrintField* f = Klon(b, wzor);
  f->SetAutoBreak(d->ZawijajWartosc);
  f->SetName(nazwa);
  Tekst(f, nazwa);
  Kolumny(f, v, v);
  Wyrownaj(f, d->RodzajKolumny);
  return f;
}

// The sum field and the header frame of definition j; answers the column left of it.
TMPrintColumn* SumaIRamka(TMPrintBand* b, DfPrintRec* d, int j, TMPrintColumn* v, TMPrintColumn* ramka) {
  // The sum field is named 'S' plus the definition's field name. Its left neighbour is the
  // previous definition's separator, or _CRamka2 for the first, so the header frame of j = 1 spans
  // _CRWart0 to _CRWart1.
  PoleWartosci(b, "SWartBase", d, "S" + d->NazwaPola, v);
  TMPrintField* naglowek = Klon(b, "RNaglWart");
  TMPrintColumn* lewa = b->ColumnByName(j == 0 ? AnsiString("_CRamka2") : "_CRWart" + AnsiString(j - 1));
  // The three columns are stored on the definition, so the passes and the row fillers switch them
  // without name lookups.
  d->KolPoprzednia = lewa;
  d->KolWartosci = v;
  d->KolRamki = ramka;
  Kolumny(naglowek, lewa, ramka);
  return lewa;
}


// The value of definition i for record r, the total at the last record (its failure ignored),
// and the leading fields the record line grows to.
void WypelnijPolaRamki(TOrxRapBase& rap, TMPrintBand* pasmo, DfPrintRec* d, int r, int i, int ile,
                       std::vector<TMPrintField*>& zawijane) {
  // getWartoscRamki gives the text of definition i for record r. It goes into the field named
  // after the definition.
  AnsiString t;
  rap.getWartoscRamki(t, r, i);
  Tekst(pasmo->FieldByName(d->NazwaPola), t);
  // Only the last record, r == ile - 1, fills the sum field. When getSumaRamki throws, the sum
  // field keeps its previous text.
  if (r == ile - 1) {
    try {
      AnsiString s;
      rap.getSumaRamki(s, i);
      Tekst(pasmo->FieldByName("S" + d->NazwaPola), s);
    } catch (...) {
    }
  }
  // At most 16 wrapping fields are collected; any further ones take no part in the row height fit.
  if (d->ZawijajWartosc && zawijane.size() < 16) zawijane.push_back(pasmo->FieldByName(d->NazwaPola));
}

void DopasujWierszRamki(TMPrintBand* pasmo, TMPrintDocument* doc, std::vector<TMPrintField*>& zawijane) {
  // The VSLinia row is fitted to the collected fields. With none, it keeps its height.
  if (!zawijane.empty())
    pasmo->RowByName("VSLinia")->AdjustToFields(zawijane.data(), static_cast<int>(zawijane.size()), doc->GetTextMode(), true);
}

}  // namespace

// For each definition in order: value and separator columns, the value field, the sum field and
// the header frame. The value field's row grows when the value wraps. With ramkaKolumny each
// definition gets its own record frame from its left neighbour to its separator. Otherwise the
// single RRek frame is stretched, so after the loop it ends at the last separator.
void TOrxRapBase::BudujKolumnyWartosci(DfPrintBuf* definicje, TMPrintBand* b, bool ramkaKolumny) {
  for (int j = 0; j < definicje->GetIlosc(); ++j) {
    DfPrintRec* d = Definicja(*definicje, j);
    TMPrintColumn* ramka;
    TMPrintColumn* v = KolumnaWartosci(b, d, j, ramka);
    PoleWartosci(b, "WartBase", d, d->NazwaPola, v)->SetAdjustRows(d->ZawijajWartosc);
    TMPrintColumn* lewa = SumaIRamka(b, d, j, v, ramka);
    if (ramkaKolumny) Kolumny(Klon(b, "RRek"), lewa, ramka);
    else b->FieldByName("RRek")->SetColEnd(ramka);
  }
}

// Works like BudujKolumnyWartosci without per-column frames, but each column holds two value
// fields. The second is cloned from WartBase1 and named with a trailing '1'. Neither field adjusts
// the row.
void TOrxRapBase::BudujKolumnyDwochWartosci(DfPrintBuf* definicje, TMPrintBand* b) {
  for (int j = 0; j < definicje->GetIlosc(); ++j) {
    DfPrintRec* d = Definicja(*definicje, j);
    TMPrintColumn* ramka;
    TMPrintColumn* v = KolumnaWartosci(b, d, j, ramka);
    PoleWartosci(b, "WartBase", d, d->NazwaPola, v);
    PoleWartosci(b, "WartBase1", d, d->NazwaPola + "1", v);
    SumaIRamka(b, d, j, v, ramka);
    b->FieldByName("RRek")->SetColEnd(ramka);
  }
}

// Splits the definitions into passes that each fit the width. Przebieg -1 marks a definition not
// yet placed, and a pass number marks a placed one. przebiegi receives the number of passes.
void TOrxRapBase::BaseBWartosci(TMPrintDocument* doc, int& przebiegi) {
  int ile = KolumnyWydruku.GetIlosc();
  for (int j = 0; j < ile; ++j) Definicja(KolumnyWydruku, j)->Przebieg = -1;
  bool tekst = doc->GetTextMode();
  // Text mode measures the value band against the text width. Otherwise the line band is measured
  // against the page width.
  TMPrintBand* b = tekst ? PasmoWartosci : PasmoLinia;
  int limit = tekst ? doc->GetTextWidth() : doc->GetPageWidth();
  for (int p = 0;; ++p) {
    // Each pass starts from the leading column alone: the templates and every cloned value and
    // separator column are switched off.
    b->ColumnByName("HSLp")->SetActive(true);
    b->ColumnByName("HSWartBase")->SetActive(false);
    b->ColumnByName("_CRWartBase")->SetActive(false);
    for (int j = 0; j < ile; ++j) {
      b->ColumnByName("HSWart" + AnsiString(j))->SetActive(false);
      b->ColumnByName("_CRWart" + AnsiString(j))->SetActive(false);
    }
    bool pierwsza = true, przerwana = false;
    int przypisane = 0;  // columns given this pass
    for (int j = 0; j < ile; ++j) {
      DfPrintRec* d = Definicja(KolumnyWydruku, j);
      // Definitions placed in an earlier pass stay switched off.
      if (d->Przebieg >= 0) continue;
      // The definition's columns are switched on before measuring, so szer is the width with this
      // column added. Text mode uses the members ending in 2.
      Aktywna(tekst ? d->KolPoprzednia2 : d->KolPoprzednia, true);
      Aktywna(tekst ? d->KolWartosci2 : d->KolWartosci, true);
      Aktywna(tekst ? d->KolRamki2 : d->KolRamki, true);
      int szer = tekst ? b->GetTextTotalWidth() : b->GetTotalWidth();
      // A column that does not fit next to the leading ones takes a pass with them alone.
      if (!pierwsza && szer > limit && (przypisane > 0 || d->ZawijajWartosc)) {
        przerwana = true;
        break;
      }
      // The first column of a pass is kept however wide it is.
      pierwsza = false;
      // Wrapping columns are never given a pass, so their Przebieg stays -1, and the row fillers
      // show -1 columns in every pass.
      if (!d->ZawijajWartosc) {
        d->Przebieg = p;
        ++przypisane;
      }
    }
    // A pass that reaches the end without an overflow is the last one. For example, three passes
    // end with p = 2 and przebiegi = 3.
    if (!przerwana) {
      przebiegi = p + 1;
      return;
    }
  }
}

void TOrxRapBase::WypelnijWierszRamki(int ile, TMPrintBand* pasmo, TMPrintDocument* doc,
                                      TMPrintRecordDescription* opis) {
  // The header, skip and frame rows show only on the record that starts a page, PagePosition 0.
  int r = opis->RecordIndex, przebieg = opis->SubpageIndex + 1;
  bool otwiera = opis->PagePosition == 0;
  for (const char* w : {"VSSkip", "VSNagl", "_RRamka1", "_RRamka2", "_RRamka3", "VSSkip1"})
    pasmo->RowByName(w)->SetActive(otwiera);
  // The sum row shows only with the last record; ile = 10 shows it at r = 9. The Lp field counts
  // from 1.
  pasmo->RowByName("VSSuma")->SetActive(r == ile - 1);
  Tekst(pasmo->FieldByName("Lp"), AnsiString(r + 1));
  std::vector<TMPrintField*> zawijane;
  int n = KolumnyWydruku.GetIlosc();
  for (int i = 0; i < n; ++i) {
    DfPrintRec* d = Definicja(KolumnyWydruku, i);
    bool wPrzebiegu = d->Przebieg == przebieg;
    Aktywna(d->KolPoprzednia, wPrzebiegu);
    Aktywna(d->KolWartosci, wPrzebiegu);
    Aktywna(d->KolRamki, wPrzebiegu);
    // Within the shown pass, a definition followed by one of a later pass drops its separator
    // column.
    if (wPrzebiegu && i + 1 < n && Definicja(KolumnyWydruku, i + 1)->Przebieg > d->Przebieg) Aktywna(d->KolRamki, false);
    if (i == n - 1) Aktywna(d->KolRamki, true);
    // The last definition always keeps its separator, and unplaced definitions show all three
    // columns whatever the pass.
    if (d->Przebieg == -1) {
      Aktywna(d->KolPoprzednia, true);
      Aktywna(d->KolWartosci, true);
      Aktywna(d->KolRamki, true);
    }
    WypelnijPolaRamki(*this, pasmo, d, r, i, ile, zawijane);
  }
  DopasujWierszRamki(pasmo, doc, zawijane);
}

void TOrxRapBase::WypelnijWierszRamkiCiaglej(int ile, TMPrintBand* pasmo, TMPrintDocument* doc,
                                             TMPrintRecordDescription* opis) {
  int r = opis->RecordIndex, przebieg = opis->SubpageIndex + 1;
  bool otwiera = opis->PagePosition == 0;
  // The skip row shows only for the first record at a page start. The closing frame row _RRamka3
  // shows only with the last record, so the frame is not closed at each page break.
  pasmo->RowByName("VSSkip")->SetActive(otwiera && r == 0);
  for (const char* w : {"VSNagl", "_RRamka1", "_RRamka2"}) pasmo->RowByName(w)->SetActive(otwiera);
  pasmo->RowByName("_RRamka3")->SetActive(r == ile - 1);
  pasmo->RowByName("VSSuma")->SetActive(r == ile - 1);
  Tekst(pasmo->FieldByName("Lp"), AnsiString(r + 1));
  std::vector<TMPrintField*> zawijane;
  for (int i = 0; i < KolumnyWydruku.GetIlosc(); ++i) {
    DfPrintRec* d = Definicja(KolumnyWydruku, i);
    // Value and separator columns of the text band, the members ending in 2, follow the pass rule
    // of the framed row. Unplaced definitions show in every pass.
    bool wszystkie = d->Przebieg == -1;
    Aktywna(d->KolWartosci2, wszystkie || d->Przebieg == przebieg);
    Aktywna(d->KolRamki2, wszystkie || d->Przebieg == przebieg);
    // The line band's left separators follow the passes as the text band's columns do.
    Aktywna(d->KolPoprzednia, wszystkie || d->Przebieg == przebieg || d->Przebieg == przebieg + 1);
    WypelnijPolaRamki(*this, pasmo, d, r, i, ile, zawijane);
  }
  DopasujWierszRamki(pasmo, doc, zawijane);
}
