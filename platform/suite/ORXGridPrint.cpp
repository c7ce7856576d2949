/*
 * Lays a grid report out into a print document and hands the builder to the printer module for
 * preview or PDF export. Zbuduj adds bands in order: the caller's parameter, filter and comment
 * bands; then, per part, an optional heading band and a grid band with one record per row; then
 * the chart bands. The page-begin callback puts the header on the first page and the footer on
 * every page. Each grid band fills its fields per record in OnPlacement from its
 * TORXDaneDoWydruku, so the parts must stay alive while the document is built.
 */
#include "platform/suite/ORXGridPrint.h"

#include <memory>

#include "platform/print/MPrintDocument.h"
#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXWDWykazy.h"

AnsiString TORXDaneDoWydruku::Tekst(int kolumna, int wiersz, bool txt) const {
  // Cells are keyed (row, column), as Komorka stores them; a cell that was never set gives an
  // empty text.
  auto it = komorki_.find({wiersz, kolumna});
  if (it == komorki_.end()) return AnsiString();
  // The text-output text replaces the plain one only when text output is asked for and
  // UstawTekstTXT set it for this cell.
  return txt && it->second.maTxt ? it->second.tekstTxt : it->second.tekst;
}

int TORXDaneDoWydruku::Kolor(int kolumna, int wiersz) const {
  auto it = komorki_.find({wiersz, kolumna});
  return it == komorki_.end() ? -1 : it->second.kolor;
}

namespace {

TMPrintStyle* Styl(TMPrintBand* b, const char* nazwa, double rozmiar, bool pogrubiony) {
  TMPrintStyle* s = b->GetStyles()->Add();
  s->SetName(nazwa);
  s->GetFont()->SetSize(rozmiar);
  s->GetFont()->Style = pogrubiony ? mfsBold : 0;
  return s;
}

TMPrintColumn* Kolumna(TMPrintBand* b, const AnsiString& nazwa, int szer, int szerTekstu) {
  TMPrintColumn* c = b->GetColumns()->Add();
  c->SetName(nazwa);
  c->SetWidth(szer);
  c->SetDefaultWidth(szer);
  c->SetTextWidth(szerTekstu);
  c->SetDefaultTextWidth(szerTekstu);
  return c;
}

TMPrintRow* Wiersz(TMPrintBand* b, const char* nazwa, int wys, int wysTekstu) {
  TMPrintRow* r = b->GetRows()->Add();
  r->SetName(nazwa);
  r->SetHeight(wys);
  r->SetTextHeight(wysTekstu);
  return r;
}

TMPrintField* Pole(TMPrintBand* b, const AnsiString& nazwa, TMPrintColumn* k0, TMPrintColumn* k1, TMPrintRow* w0,
                   TMPrintRow* w1, TMPrintStyle* s) {
  TMPrintField* f = b->GetFields()->Add();
  f->SetName(nazwa);
  f->SetColBegin(k0);
  f->SetColEnd(k1);
  f->SetRowBegin(w0);
  f->SetRowEnd(w1);
  f->SetStyle(s);
  return f;
}

// One line of text across the page: the part's heading and the page footer.
void PasmoTekstu(TMPrintBand* b, const char* pole, int szer, int szerTekstu, double rozmiar, bool pogrubiony, int wyr) {
  TMPrintStyle* s = Styl(b, "Tekst", rozmiar, pogrubiony);
  TMPrintColumn* c = Kolumna(b, "CTekst", szer, szerTekstu);
  TMPrintRow* r = Wiersz(b, "RTekst", 55, 1);
  Pole(b, pole, c, c, r, r, s)->SetAlignmentH(wyr);
}

// The band of a part: a framed column per definition, the titles row over the rows.
void PasmoSiatki(TMPrintBand* b, const TORXDaneDoWydruku& dane, TMPrintDocument* doc) {
  TMPrintStyle* tytuly = Styl(b, "Tytuly", 8, true);
  TMPrintStyle* wartosci = Styl(b, "Dane", 8, false);
  // Five rows: the title block (_RGora 3, Tytuly 45, _RPod 3) and the data block (Wiersz 42, _RDol
  // 3). OnPlacement in Zbuduj switches the title block on or off by these names.
  TMPrintRow* gora = Wiersz(b, "_RGora", 3, 1);
  TMPrintRow* tyt = Wiersz(b, "Tytuly", 45, 1);
  TMPrintRow* pod = Wiersz(b, "_RPod", 3, 1);
  TMPrintRow* wiersz = Wiersz(b, "Wiersz", 42, 1);
  TMPrintRow* dol = Wiersz(b, "_RDol", 3, 0);
  tyt->SetActive(dane.Flaga2 != 0);
  int n = dane.Kolumny.PodajIlosc();
  // The band's columns interleave n+1 separators, each 3 wide, with the n data columns; for n = 2
  // they run _R0, A, _R1, B, _R2.
  std::vector<TMPrintColumn*> sep(static_cast<size_t>(n) + 1), kol(static_cast<size_t>(n));
  sep[0] = Kolumna(b, "_R0", 3, 1);
  for (int j = 0; j < n; ++j) {
    const DfGrPrintRec& d = dane.Kolumny.Rec(j);
    kol[j] = Kolumna(b, d.NazwaKolumny, d.SzerokoscDruku, d.SzerokoscTekstu);
    sep[j + 1] = Kolumna(b, "_R" + AnsiString(j + 1), 3, 1);
  }
  for (int j = 0; j < n; ++j) {
    const DfGrPrintRec& d = dane.Kolumny.Rec(j);
    // Each field spans from the separator before its column to the one after it, so neighbouring
    // fields share the separator between them. The title field covers the three title rows and the
    // value field the data rows.
    TMPrintField* t = Pole(b, "T" + d.NazwaKolumny, sep[j], sep[j + 1], gora, pod, tytuly);
    t->GetLines()->Add(d.TytulKolumny);
    t->SetAlignmentH(maCenter);
    for (int s = 0; s < 4; ++s) t->SetFrame(s, 1);
    TMPrintField* w = Pole(b, d.NazwaKolumny, sep[j], sep[j + 1], wiersz, dol, wartosci);
    w->SetAlignmentH(d.RodzajWartosci == 5 ? maRight : maLeft);
    w->SetFrame(0, 1);
    w->SetFrame(2, 1);
    w->SetFrame(3, 1);
  }
  // Only graphic output shrinks the columns when the band is wider than the page; text output
  // keeps the widths.
  if (!doc->GetTextMode() && b->GetTotalWidth() > doc->GetPageWidth()) b->AdjustColumnsToNewWidth(doc->GetPageWidth());
}

}  // namespace

void TDmORXGridPrint::Zbuduj(TMPrintDocument* doc, std::deque<TORXDaneDoWydruku*>& czesci, const AnsiString& tytul,
                             ParamRapGridPrint* p) {
  // With no parameters every flag is 0, so none of the bands below is added and the document gets
  // only the empty page at the end.
  ParamRapGridPrint domyslne;
  if (!p) p = &domyslne;
  int gora = 0, dol = 0;
  TMPrintBand stopka, naglowekDok;
  std::deque<std::unique_ptr<TMPrintBand>> pasma;  // the parts' bands live while the images are made
  PasmoTekstu(&stopka, "NrStrony", doc->GetPageWidth(), doc->GetTextWidth(), 8, false, maRight);
  // Writes "Strona i / n" from the record's 0-based page index and the document's page count.
  // stopka is handed to CountAndModifyRecords last, after every band has been added.
  stopka.OnModification = [](TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
    TStringList* l = b->FieldByName("NrStrony")->GetLines();
    l->Clear();
    l->Add("Strona " + AnsiString(o->PageIndex + 1) + " / " + AnsiString(d->GetPageCount()));
  };
  PasmoTekstu(&naglowekDok, "Tytul", doc->GetPageWidth(), doc->GetTextWidth(), 12, true, maCenter);
  naglowekDok.FieldByName("Tytul")->GetLines()->Add(tytul);
  TMPageBeginEvent poczatek = [&](TMPrintDocument*, TMPrintPage* s, int t, const AnsiString& x, int& a, int& b) {
    if (s->GetPageIndex() == 0)
      s->AddHeaderBandImage(p->PasmoNaglowek ? p->PasmoNaglowek : &naglowekDok, a, b, maCenter, t, x, true);
    s->AddFooterBandImage(&stopka, a, b, maCenter, t, x, true);
  };
  auto dodaj = [&](TMPrintBand* b, int ile) {
    if (b && ile > 0) doc->AddRecordsInOneColumnEx(ile, b, maLeft, poczatek, 0, AnsiString(), gora, dol, true, 0);
  };
  if (p->JestParametry) dodaj(p->PasmoParametry, p->IleParametrow);
  if (p->FiltrAktywny) dodaj(p->PasmoFiltr, 1);
  if (p->JestKomentarz) dodaj(p->PasmoKomentarz, 1);
  if (p->DrukujTabele) {
    for (TORXDaneDoWydruku* dane : czesci) {
      // The heading prints whenever FlagaNaglowka is set and the text is not empty, even for a
      // part that is then skipped for having no columns or no rows.
      if (dane->FlagaNaglowka && !dane->Naglowek.IsEmpty()) {
        TMPrintBand& naglowek = *pasma.emplace_back(std::make_unique<TMPrintBand>());
        PasmoTekstu(&naglowek, "Naglowek", doc->GetPageWidth(), doc->GetTextWidth(), 10, true, maLeft);
        naglowek.FieldByName("Naglowek")->GetLines()->Add(dane->Naglowek);
        dodaj(&naglowek, 1);
      }
      if (dane->Kolumny.PodajIlosc() == 0 || dane->LiczbaWierszy() == 0) continue;
      TMPrintBand& siatka = *pasma.emplace_back(std::make_unique<TMPrintBand>());
      PasmoSiatki(&siatka, *dane, doc);
      bool tytuly = dane->Flaga2 != 0;
      siatka.OnPlacement = [dane, tytuly](TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
        // The three title rows are active only for the record at PagePosition 0 and only with
        // Flaga2 set; every other record hides them. The record index is the row number.
        bool otwiera = o->PagePosition == 0 && tytuly;
        for (const char* w : {"_RGora", "Tytuly", "_RPod"}) b->RowByName(w)->SetActive(otwiera);
        for (int j = 0; j < dane->Kolumny.PodajIlosc(); ++j) {
          TMPrintField* f = b->FieldByName(dane->Kolumny.Rec(j).NazwaKolumny);
          f->GetLines()->Clear();
          f->GetLines()->Add(dane->Tekst(j, o->RecordIndex, d->GetTextMode()));
          int kolor = dane->Kolor(j, o->RecordIndex);
          // The highlight fills only in graphic output. A cell without a colour switches the
          // background off, which also clears what an earlier record set on this same field.
          f->SetBackground(kolor >= 0 && !d->GetTextMode());
          if (kolor >= 0) f->SetBackgroundColor(static_cast<TMColor>(kolor));
        }
      };
      dodaj(&siatka, dane->LiczbaWierszy());
    }
  }
  if (p->DrukujWykres) {
    dodaj(p->PasmoWykres, 1);
    if (p->JestParametry) dodaj(p->PasmoParametryWykresu, p->IleParametrowWykresu);
  }
  if (doc->GetSheetCount() == 0) {  // nothing to print: a page with the header alone
    TMPrintBand pusty;
    dodaj(&pusty, 1);
  }
  doc->CountAndModifyRecords(&stopka);
}

AnsiString TDmORXGridPrint::Drukuj(TDmORXWDWykazy* wykazy, std::deque<TORXDaneDoWydruku*>& czesci,
                                   const AnsiString& tytul, const AnsiString&, const AnsiString&, const AnsiString&,
                                   const AnsiString&, const AnsiString&, const AnsiString&, bool doPliku,
                                   ParamRapGridPrint* parametry, ParamDokGridPrint*) {
  TDmORXDrukarka* drukarka = wykazy->GetDmDrukarka();
  auto buduj = [&](TMPrintDocument* doc, TFmORXProgress*) { Zbuduj(doc, czesci, tytul, parametry); };
  // A PDF is written only when doPliku is set and parameters are given; otherwise the preview is
  // shown, so doPliku without parameters also previews.
  if (doPliku && parametry)
    return drukarka->EksportujDoPDFORX(mpoGrafika, buduj, tytul, parametry->NazwaPliku, 1, nullptr, nullptr,
                                       parametry->Katalog);
  drukarka->PokazIDrukuj(mpoGrafika, buduj, tytul, tytul, 1, nullptr, nullptr);
  return AnsiString();
}
