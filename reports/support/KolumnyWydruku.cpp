/*
 * Builds one value column per printout definition by cloning columns and fields from a band's
 * template objects. For each definition it adds a value column and a frame column, then places
 * label, value, optional second-value, optional record-frame, sum and header fields on them. It
 * also stores the new columns back into the definition. Each header starts from the previous
 * definition's frame column, so definitions are handled in buffer order. Labels that wrap are
 * collected so the header row can be resized at the end.
 */
#include "reports/support/KolumnyWydruku.h"

#include <vector>

#include "platform/print/MPrintBand.h"

void KopiujUstawieniaKolumny(TMPrintColumn* cel, TMPrintColumn* wzor) {
  cel->SetActive(wzor->GetActive());
  cel->SetTextWidth(wzor->GetTextWidth());
  cel->SetDefaultTextWidth(wzor->GetDefaultTextWidth());
  cel->SetWidth(wzor->GetWidth());
  cel->SetDefaultWidth(wzor->GetDefaultWidth());
}

void KopiujUstawieniaPola(TMPrintField* cel, TMPrintField* wzor) { cel->Assign(*wzor); }

namespace {

// Alignment of a value field by the column kind: right for numbers, left for text, the
// template's for any other kind.
void WyrownajWgRodzaju(TMPrintField* f, int rodzaj) {
  // Kinds 3 and 5 are aligned right, and 256, DfPrintRec's default kind, is aligned left. Any
  // other kind keeps the alignment the template copy carried.
  if (rodzaj == 3 || rodzaj == 5) f->SetAlignmentH(maRight);
  else if (rodzaj == 256) f->SetAlignmentH(maLeft);
}

TMPrintField* Klon(TMPrintBand* pasmo, TMPrintField* wzor) {
  TMPrintField* f = pasmo->GetFields()->Add();
  KopiujUstawieniaPola(f, wzor);
  return f;
}

void Tekst(TMPrintField* f, const AnsiString& t) {
  f->GetLines()->Clear();
  f->GetLines()->Add(t);
}

void NaKolumnie(TMPrintField* f, TMPrintColumn* c) {
  f->SetColBegin(c);
  f->SetColEnd(c);
}

}  // namespace

void UtworzKolumnyWartosci(DfPrintBuf* definicje, TMPrintBand* pasmo, bool wgTekstu) {
  // The two templates fetched with FindField may be absent and are tested before use; the rest are
  // looked up by name.
  TMPrintColumn* wzorKolumny = pasmo->ColumnByName("HSWartBase");
  TMPrintColumn* wzorRamki = pasmo->ColumnByName("_CRWartBase");
  TMPrintField* wzorEtykiety = pasmo->FieldByName("LblWartBase");
  TMPrintField* wzorWartosci = pasmo->FieldByName("WartBase");
  TMPrintField* wzorWartosciB = pasmo->FindField("WartBaseB");
  TMPrintField* wzorRamkiRekordu = pasmo->FindField("RWartBase");
  TMPrintField* wzorSumy = pasmo->FieldByName("SWartBase");
  TMPrintField* wzorNaglowka = pasmo->FieldByName("RNaglWart");
  std::vector<TMPrintField*> etykiety;
  for (int i = 0; i < definicje->GetIlosc(); ++i) {
    DfPrintRec* d = nullptr;
    definicje->PobierzWsk(i, d);
    // The definition's index, as text, ends each new name: definition 2 gives HSWart2 and
    // _CRWart2.
    AnsiString n(i);
    TMPrintColumn* v = pasmo->GetColumns()->Add();
    KopiujUstawieniaKolumny(v, wzorKolumny);
    v->SetName("HSWart" + n);
    if (wgTekstu) {
      v->SetTextWidth(d->SzerokoscTekstu);
      v->SetDefaultTextWidth(d->SzerokoscTekstu);
    } else {
      v->SetWidth(d->Szerokosc);
      v->SetDefaultWidth(d->Szerokosc);
    }
    TMPrintColumn* r = pasmo->GetColumns()->Add();
    KopiujUstawieniaKolumny(r, wzorRamki);
    r->SetName("_CRWart" + n);

    TMPrintField* etykieta = Klon(pasmo, wzorEtykiety);
    etykieta->SetName("LblWart" + n);
    etykieta->SetAutoBreak(d->ZawijajTytul);
    Tekst(etykieta, d->Tytul);
    NaKolumnie(etykieta, v);
    // Only labels that wrap take part in the header row's height adjustment, and at most 1024 of
    // them are kept.
    if (etykieta->GetAutoBreak() && etykiety.size() < 1024) etykiety.push_back(etykieta);

    // The value and sum fields follow the definition's own alignment when it has one; the
    // second-value field always goes by the column kind.
    auto wyrownaj = [d](TMPrintField* f) {
      if (d->WlasneWyrownanie) f->SetAlignmentH(d->Wyrownanie);
      else WyrownajWgRodzaju(f, d->RodzajKolumny);
    };
    TMPrintField* wartosc = Klon(pasmo, wzorWartosci);
    wartosc->SetAutoBreak(d->ZawijajWartosc);
    wartosc->SetName(d->NazwaPola);
    Tekst(wartosc, d->NazwaPola);
    NaKolumnie(wartosc, v);
    wyrownaj(wartosc);
    if (wzorWartosciB) {
      TMPrintField* b = Klon(pasmo, wzorWartosciB);
      b->SetAutoBreak(d->ZawijajWartosc);
      b->SetName(d->NazwaPola + "B");
      Tekst(b, d->NazwaPola);
      NaKolumnie(b, v);
      WyrownajWgRodzaju(b, d->RodzajKolumny);
    }
    if (wzorRamkiRekordu) {
      TMPrintField* rr = Klon(pasmo, wzorRamkiRekordu);
      rr->SetName("RWartBase" + n);
      rr->GetLines()->Clear();
      NaKolumnie(rr, r);
    }
    TMPrintField* suma = Klon(pasmo, wzorSumy);
    suma->SetAutoBreak(d->ZawijajWartosc);
    suma->SetName("S" + d->NazwaPola);
    Tekst(suma, "S" + d->NazwaPola);
    NaKolumnie(suma, v);
    wyrownaj(suma);

    TMPrintField* naglowek = Klon(pasmo, wzorNaglowka);
    // The first header starts at _CRamka2. Each later one starts at the frame column added in the
    // previous pass, so this lookup depends on that earlier name.
    TMPrintColumn* poprzednia = pasmo->ColumnByName(i == 0 ? AnsiString("_CRamka2") : "_CRWart" + AnsiString(i - 1));
    // Text-width layout starts the header at the previous frame column and fills the second set of
    // column slots. The other layout starts it at the value column and fills the first set.
    if (wgTekstu) {
      d->KolPoprzednia2 = poprzednia;
      d->KolRamki2 = r;
      d->KolWartosci2 = v;
      naglowek->SetColBegin(poprzednia);
    } else {
      d->KolPoprzednia = poprzednia;
      d->KolRamki = r;
      d->KolWartosci = v;
      naglowek->SetColBegin(v);
    }
    naglowek->SetColEnd(r);
    // RRek's end moves to each new frame column, so after the loop it ends at the last one.
    pasmo->FieldByName("RRek")->SetColEnd(r);
  }
  if (!etykiety.empty())
    pasmo->RowByName("VSNagl")->AdjustToFields(etykiety.data(), static_cast<int>(etykiety.size()), wgTekstu, true);
}
