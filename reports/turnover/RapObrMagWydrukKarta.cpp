// The stock card's printout bands: the document or day lines of a card, the goods header of
// the collective printout, and the summaries of receipts and issues per document type.
#include <cmath>

#include "platform/brk/NumberTools.h"
#include "platform/print/MPrintDocument.h"
#include "reports/turnover/RapObrMag.h"
#include "reports/turnover/RapObrMagWspolne.h"

namespace {

void Wpisz(TMPrintBand* b, const char* pole, const AnsiString& t) {
  TStringList* l = b->FieldByName(pole)->GetLines();
  l->Clear();
  l->Add(t);
}

// Values within 0.0001 of zero are set to exactly 0 before formatting with three decimals.
AnsiString Liczba(double v) {
  if (std::fabs(v) < 0.0001) v = 0;
  return TfTools(v).ToString(0, 3);
}

// A card line's fields and the table columns they print (day mode: the date in "Dok").
struct TPoleKarty {
  const char* Pole;
  const char* Kolumna;
  const char* Suma;  // null: no total
};
// Every field is filled from its column's cell text. The fields with a Suma also get that column's
// summary text on the card's last record.
const TPoleKarty kPolaKarty[] = {
    {"Dzien", "Dzien", nullptr},
    {"Kth", "Kontrahent", nullptr},
    {"Przych", "IloscPrzychod", "S_Przych"},
    {"CenaPrzych", "CenaPrzych", nullptr},
    {"WartPrzych", "WartPrzych", "S_WartPrzych"},
    {"Rozch", "IloscRozchod", "S_Rozch"},
    {"CenaRozch", "CenaRozch", nullptr},
    {"WartRozch", "WartRozch", "S_WartRozch"},
    {"StanKonc", "StanKonc", "S_StanKonc"},
    {"WartKonc", "WartKonc", "S_WartKonc"},
};

}  // namespace

// Prints one card record. The header rows are shown unless SkipHeader is set, and VSSkip only on
// the first record. The summary rows appear only on the last record: with 5 records, that is the
// one at index 4.
void TRapObrMag::KartaMagDrukujLinie(TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
  const int i = o->RecordIndex, ile = getRowCount();
  const bool ostatni = ile == i + 1;
  b->RowByName("VSSkip")->SetActive(!o->SkipHeader && i == 0);
  for (const char* n : {"RowNadNaglowkiem", "RowNaglowek", "RowNaglowek1", "RowPodNaglowkiem", "RowNadRekordem"})
    b->RowByName(n)->SetActive(!o->SkipHeader);
  b->RowByName("RowRekord")->SetActive(true);
  // Day rows have no counterparty and no prices.
  for (const char* k : {"ColRKth", "ColKth", "ColCenaPrzych", "ColRCenaPrzych", "ColCenaRozch", "ColRCenaRozch"})
    b->ColumnByName(k)->SetActive(!KartaWgDni);
  Wpisz(b, "LP", AnsiString(i + 1));
  AnsiString t;
  getCellText(t, i, KartaWgDni ? "Data" : "NrDok");
  Wpisz(b, "Dok", t);
  for (const TPoleKarty& p : kPolaKarty) {
    getCellText(t, i, p.Kolumna);
    // FindField lets layouts without a field skip it, where Wpisz would call FieldByName.
    if (TMPrintField* f = b->FindField(p.Pole)) {
      f->GetLines()->Clear();
      f->GetLines()->Add(t);
    }
  }
  TMPrintField* lp = b->FieldByName("LP");
  TMPrintField* kth = b->FieldByName("Kth");
  TMPrintField* dok = b->FieldByName("Dok");
  TMPrintField* dopasuj[] = {lp, kth, dok};
  // The record row's height is fitted to the LP, Kth and Dok fields.
  b->RowByName("RowRekord")->AdjustToFields(dopasuj, 3, d->GetTextMode(), true);
  for (const char* n : {"RowPodOstatnimRekordem", "RowPodsumowanie", "RowPrzeceny", "RowPodPodsumowaniem"})
    b->RowByName(n)->SetActive(ostatni);
  KartaMagTow* k = KartaMagAktualna;
  // Any exception while showing RowRabat is ignored, so the line still prints.
  try {
    b->RowByName("RowRabat")->SetActive(ostatni && k && std::fabs(k->KorektaSaldo) >= 0.0001);
  } catch (...) {
  }
  // Totals are written only on the last record.
  if (!ostatni) return;
  for (const TPoleKarty& p : kPolaKarty)
    if (p.Suma) {
      getSummaryText(t, 0, p.Kolumna);
      if (TMPrintField* f = b->FindField(p.Suma)) {
        f->GetLines()->Clear();
        f->GetLines()->Add(t);
      }
    }
  if (TMPrintField* f = b->FindField("S_RabatKonc")) {
    f->GetLines()->Clear();
    f->GetLines()->Add(k ? AnsiString::Format("%.2f", k->KorektaSaldo) : AnsiString());
  }
  // The revaluation row appears when WartPoz6Plus minus WartPoz6Minus is at least 0.0001 away from
  // zero.
  b->RowByName("RowPrzeceny")->SetActive(ostatni && k && std::fabs(k->WartPoz6Plus - k->WartPoz6Minus) >= 0.0001);
  if (TMPrintField* f = b->FindField("S_Przeceny")) {
    f->GetLines()->Clear();
    f->GetLines()->Add(k ? AnsiString::Format("%.2f", k->WartPoz6Plus - k->WartPoz6Minus) : AnsiString());
  }
}

void TRapObrMag::KartaMagTowarDrukujLinie(TMPrintBand* b, TMPrintDocument*, TMPrintRecordDescription*) {
  KartaMagTow* k = KartaMagAktualna;
  if (!k) return;
  // The goods header shows the name with its unit in brackets and the goods id as the code, and
  // leaves the VAT field empty.
  Wpisz(b, "TowNazwa", k->Nazwa + " [" + k->JM + "]");
  Wpisz(b, "TowKod", AnsiString(k->TowId));
  Wpisz(b, "TowStawka", AnsiString());
  const KartaMagRec& bo = k->BO;
  // The opening stock is the opening balance's receipts minus its issues, for quantity and value.
  // It is printed only when WyliczWartPocz is set.
  Wpisz(b, "TowStanPocz",
        WyliczWartPocz ? Liczba(bo.GetIloscPrzychod() - bo.GetIloscRozchod()) + rapobrmag::Tekst("opis_00007", ", wartość: ") +
                             Liczba(bo.GetWartPrzych() - bo.GetWartRozch())
                       : rapobrmag::Tekst("opis_00009", "nie wyliczony"));
}

// Records run over the receipt summaries first, then the issue summaries. With 3 receipt types and
// 2 issue types, ile is 5, and i = 3 gives the issue side with j = 0. The receipt side's last
// record is i = 2, and the issue side's is i = 4.
void TRapObrMag::KartaMagPodsumDrukujLinie(TMPrintBand* b, TMPrintDocument*, TMPrintRecordDescription* o) {
  KartaMagTow* k = KartaMagAktualna;
  if (!k) return;
  const int przych = k->PodsPrzych.GetIlosc(), ile = przych + k->PodsRozch.GetIlosc();
  const int i = o->RecordIndex;
  const bool strona = i < przych;  // receipts, then issues
  const int j = strona ? i : i - przych;
  const bool pierwszy = j == 0, ostatni = strona ? j == przych - 1 : i == ile - 1;
  KartaMagRec w;
  (strona ? k->PodsPrzych : k->PodsRozch).Pobierz(j, w);
  // Each side's title and headers open at its own first record, and the headers repeat on later
  // records unless SkipHeader is set.
  b->RowByName("VSSkip")->SetActive(pierwszy);
  b->RowByName("RowTytul")->SetActive(pierwszy);
  for (const char* n : {"RowNadNaglowkiem", "RowNaglowek", "RowNaglowek1", "RowPodNaglowkiem", "RowNadRekordem"})
    b->RowByName(n)->SetActive(pierwszy || !o->SkipHeader);
  b->RowByName("VSSkip1")->SetActive(false);
  // The opening stock rows appear only before the very first record, and the closing stock rows
  // only at the last record of both sides.
  b->RowByName("RowNadStanPocz")->SetActive(i == 0);
  b->RowByName("RowStanPocz")->SetActive(i == 0);
  b->RowByName("RowRekord")->SetActive(true);
  for (const char* n : {"RowPodRekordem", "RowSuma", "RowPodSuma"}) b->RowByName(n)->SetActive(ostatni);
  b->RowByName("RowPodStanKon")->SetActive(i == ile - 1);
  b->RowByName("RowStanKon")->SetActive(i == ile - 1);
  Wpisz(b, "Tytul", strona ? rapobrmag::Tekst("KartaPodsPrzych", "Przychody wg rodzajów dokumentów")
                           : rapobrmag::Tekst("KartaPodsRozch", "Rozchody wg rodzajów dokumentów"));
  Wpisz(b, "PoczIlosc", Liczba(k->BO.GetIloscPrzychod() - k->BO.GetIloscRozchod()));
  Wpisz(b, "PoczWartosc", Liczba(k->BO.GetWartPrzych() - k->BO.GetWartRozch()));
  Wpisz(b, "Lp", AnsiString(j + 1));
  Wpisz(b, "Nazwa", rapobrmag::Tekst("KartaTypDok", "Dokumenty typu ") + AnsiString(w.TypDok));
  Wpisz(b, "Ilosc", Liczba(strona ? w.IloscPrzychod : w.IloscRozchod));
  Wpisz(b, "Wartosc", AnsiString::Format("%.2f", strona ? w.WartPrzych : w.WartRozch));
  Wpisz(b, "Rabat", AnsiString::Format("%.2f", strona ? w.KorektaPrzych : w.KorektaRozch));
  // The side's totals are written only on that side's last record.
  if (ostatni) {
    Wpisz(b, "SNazwa", strona ? rapobrmag::Tekst("KartaSumaPrzych", "Razem przychody:")
                              : rapobrmag::Tekst("KartaSumaRozch", "Razem rozchody:"));
    Wpisz(b, "SIlosc", Liczba(strona ? k->IloscPrzychod : k->IloscRozchod));
    Wpisz(b, "SWartosc", AnsiString::Format("%.2f", strona ? k->WartPrzych : k->WartRozch));
    Wpisz(b, "SRabat", AnsiString::Format("%.2f", strona ? k->KorektaPrzych : k->KorektaRozch));
  }
  Wpisz(b, "KonIlosc", Liczba(k->StanKonc));
  Wpisz(b, "KonWartosc", AnsiString::Format("%.2f", k->WartKonc));
  Wpisz(b, "KonRabat", AnsiString::Format("%.2f", k->KorektaSaldo));
}
