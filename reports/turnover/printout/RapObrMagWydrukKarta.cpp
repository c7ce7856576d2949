// The stock card's printout bands: the document or day lines of a card with the card's totals,
// the goods header of the collective printout, and the summaries of receipts and issues per
// document type.
#include <cmath>

#include "platform/brk/NumberTools.h"
#include "platform/print/MPrintDocument.h"
#include "platform/rtl/Format.h"
#include "platform/suite/ORXOpisTypuTowaru.h"
#include "platform/suite/ORXSkrotyTypowDok.h"
#include "platform/suite/ORXStawkiVat.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "platform/suite/ORXTypyTowaru.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"

namespace {

using rapobrmag::Tekst;

// Clears the field before adding, so it holds exactly one line.
void Ustaw(TMPrintField* f, const AnsiString& t) {
  TStringList* l = f->GetLines();
  l->Clear();
  l->Add(t);
}

// The field is fetched with FieldByName. WpiszJesliJest wraps this for bands that may lack the
// field.
void Wpisz(TMPrintBand* b, const char* pole, const AnsiString& t) { Ustaw(b->FieldByName(pole), t); }

// A write that a missing field or a failed write passes over.
void WpiszJesliJest(TMPrintBand* b, const char* pole, const AnsiString& t) {
  try {
    Wpisz(b, pole, t);
  } catch (...) {
  }
}

// Quantities are printed with three decimal places via TfTools, amounts with two fixed decimals
// via FormatFloat.
AnsiString Ilosc3(double v) { return TfTools(v).ToString(0, 3); }
AnsiString Kwota(double v) { return FormatFloat("0.00", v); }
// A quantity rounded to 3 places as plain decimal text.
AnsiString IloscZaokraglona(double v) { return TxfTools(TxfTools(v).Round(3)).ToString(0, 3); }

// These rows are shown only on a record at the top of a page. The rows in kKoniecKarty are shown
// only on the card's last line.
const char* const kNaglowekKarty[] = {"VSSkip", "RowNadNaglowkiem", "RowNaglowek", "RowNaglowek1", "RowPodNaglowkiem",
                                      "RowNadRekordem"};
const char* const kKoniecKarty[] = {"RowPodOstatnimRekordem", "RowPodsumowanie", "RowPrzeceny", "RowPodPodsumowaniem"};

}  // namespace

// The goods type of the card being printed, from the report goods buffer.
static int TypTowaru(TRapObrMag& r) {
  TRapBuforTowarow* bufor = r.GetBuforTowarow();
  // Without a current card or a buffer, or when the buffer cannot position on the card's goods,
  // the card's stored type is used.
  if (!r.KartaMagAktualna || !bufor || !bufor->UstawNaTowarze(r.KartaMagAktualna->TowId)) return r.TypTowaruKarty;
  return bufor->GetTypTowaru();
}

AnsiString TRapObrMag::OpisStanuPoczatkowegoKarty(const char* idBrak, const char* idBezStanu, const char* idWartosc,
                                                  const char* idRabat) {
  KartaMagTow* k = KartaMagAktualna;
  // When the opening state was not computed or there is no card, the "not computed" text is
  // returned.
  if (!WyliczWartPocz || !k) return Tekst(idBrak, "nie wyliczony");
  // Goods types that do not change stock show a dash for both quantity and value.
  if (!CzyTypTowaruZmieniaStan(TypTowaru(*this))) return Tekst(idBezStanu, "-, wartość: -");
  // Opening quantity and value are receipts minus issues. Magnitudes under 0.0001 are set to 0, so
  // a remainder such as 0.00003 prints as zero.
  double ilosc = k->BO.GetIloscPrzychod() - k->BO.GetIloscRozchod();
  double wart = k->BO.GetWartPrzych() - k->BO.GetWartRozch();
  if (std::fabs(ilosc) < 0.0001) ilosc = 0;
  if (std::fabs(wart) < 0.0001) wart = 0;
  AnsiString t = Ilosc3(ilosc) + Tekst(idWartosc, ", wartość: ") + Ilosc3(wart);
  const double rabat = k->BO.KorektaPrzych - k->BO.KorektaRozch;
  // The discount is appended only when its magnitude reaches 0.0001, with two decimal places.
  if (std::fabs(rabat) >= 0.0001) t += Tekst(idRabat, ", rabat: ") + TfTools(rabat).ToString(0, 2);
  return t;
}

void TRapObrMag::KartaMagDrukujLinie(TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
  KartaMagTow* k = KartaMagAktualna;
  const int i = o->RecordIndex;
  // PagePosition 0 marks the record at the top of a page. The header rows are switched on then, so
  // each page's first line repeats the card's header.
  const bool naglowek = o->PagePosition == 0;
  for (const char* n : kNaglowekKarty) b->RowByName(n)->SetActive(naglowek);
  b->RowByName("RowRekord")->SetActive(true);
  try {
    // The discount row starts off on every record and is switched on only for the last line. The
    // try passes over bands without that row.
    b->RowByName("RowRabat")->SetActive(false);
  } catch (...) {
  }
  // Stock columns show values only when the opening state is computed and the goods type changes
  // stock. Otherwise they show "-".
  const bool stan = WyliczWartPocz && CzyTypTowaruZmieniaStan(TypTowaru(*this));
  auto komorka = [&](const char* kolumna) {
    AnsiString t;
    getCellText(t, i, kolumna);
    return t;
  };
  auto pole = [&](const char* nazwa) { return b->FindField(nazwa); };
  // Both helpers pass over fields the band lacks. wpisz replaces a field's text, dodaj appends a
  // line below it.
  auto wpisz = [&](const char* nazwa, const AnsiString& t) {
    if (TMPrintField* f = pole(nazwa)) Ustaw(f, t);
  };
  auto dodaj = [&](const char* nazwa, const AnsiString& t) {
    if (TMPrintField* f = pole(nazwa)) f->GetLines()->Add(t);
  };
  wpisz("Lp", AnsiString(i + 1));
  wpisz("Dok", komorka("NrDok"));
  wpisz("Magazyn", komorka("Magazyn"));
  // The document date goes in as a second line under the document number.
  dodaj("Dok", komorka("Data"));
  wpisz("Dzien", komorka("Dzien"));
  wpisz("Kth", komorka("Kontrahent"));
  // Address and NIP are appended under the contractor only when they are not empty.
  for (const char* kolumna : {"Adres", "Nip"}) {
    AnsiString t = komorka(kolumna);
    if (!t.IsEmpty()) dodaj("Kth", t);
  }
  for (const char* n : {"NrFaktury", "PlatnikNazwa", "Komentarz1", "Komentarz2"}) wpisz(n, komorka(n));
  wpisz("Przych", komorka("IloscPrzychod"));
  // The receipt price and value are blank without PrawoMarzy, while issue prices and values print
  // either way.
  wpisz("CenaPrzych", PrawoMarzy ? komorka("CenaPrzych") : AnsiString());
  wpisz("WartPrzych", PrawoMarzy ? komorka("WartPrzych") : AnsiString());
  wpisz("Rozch", komorka("IloscRozchod"));
  wpisz("CenaRozch", komorka("CenaRozch"));
  wpisz("WartRozch", komorka("WartRozch"));
  wpisz("StanKonc", stan ? komorka("StanKonc") : AnsiString("-"));
  // The closing value shows "-" when stock is not shown, blank without PrawoMarzy, and the value
  // otherwise.
  wpisz("WartKonc", stan ? (PrawoMarzy ? komorka("WartKonc") : AnsiString()) : AnsiString("-"));

  // The line count comes from days or document lines, depending on KartaWgDni. Without a card it
  // is 0, so no record counts as last.
  const int linie = k ? (KartaWgDni ? k->Dni.GetIlosc() : k->Wiersze.GetIlosc()) : 0;
  // For example, with 4 lines, record index 3 is the last and shows the end rows and totals.
  const bool ostatnia = i == linie - 1;
  for (const char* n : kKoniecKarty) b->RowByName(n)->SetActive(ostatnia);
  if (ostatnia && k) {
    // The discount row is shown when any of the three corrections reaches 0.0001 in magnitude.
    const bool rabat = std::fabs(k->KorektaPrzych) >= 0.0001 || std::fabs(k->KorektaRozch) >= 0.0001 ||
                       std::fabs(k->KorektaSaldo) >= 0.0001;
    try {
      b->RowByName("RowRabat")->SetActive(rabat);
    } catch (...) {
    }
    const bool wartosc = stan && PrawoMarzy;
    WpiszJesliJest(b, "S_Przych", Ilosc3(k->IloscPrzychod));
    WpiszJesliJest(b, "S_WartPrzych", PrawoMarzy ? Kwota(k->WartPrzych) : AnsiString());
    WpiszJesliJest(b, "S_Rozch", Ilosc3(k->IloscRozchod));
    WpiszJesliJest(b, "S_WartRozch", Kwota(k->WartRozch));
    WpiszJesliJest(b, "S_RabatPrzych", PrawoMarzy ? Kwota(k->KorektaPrzych) : AnsiString());
    WpiszJesliJest(b, "S_Rabat", Kwota(k->KorektaRozch));
    WpiszJesliJest(b, "S_PrzecPrzych", PrawoMarzy ? Kwota(k->WartPoz6Plus) : AnsiString());
    WpiszJesliJest(b, "S_PrzecRozch", Kwota(k->WartPoz6Minus));
    WpiszJesliJest(b, "S_StanKonc", stan ? Ilosc3(k->StanKonc) : AnsiString("-"));
    WpiszJesliJest(b, "S_WartKonc", wartosc ? Kwota(k->WartKonc) : AnsiString("-"));
    WpiszJesliJest(b, "S_RabatKonc", wartosc ? Kwota(k->KorektaSaldo) : AnsiString("-"));
  }
  // The record row's height is fitted to fields that can hold several lines, such as the document
  // field (number and date) and the contractor field (address and NIP).
  TMPrintField* dopasuj[] = {b->FieldByName("LP"), b->FieldByName("Kth"), b->FieldByName("Dok")};
  b->RowByName("RowRekord")->AdjustToFields(dopasuj, 3, d->GetTextMode(), true);
  // Cards by days have no contractor or price columns.
  if (KartaWgDni)
    for (const char* c : {"ColRKth", "ColKth", "ColCenaPrzych", "ColRCenaPrzych", "ColCenaRozch", "ColRCenaRozch"})
      b->ColumnByName(c)->SetActive(false);
}

void TRapObrMag::KartaMagTowarDrukujLinie(TMPrintBand* b, TMPrintDocument*, TMPrintRecordDescription*) {
  KartaMagTow* k = KartaMagAktualna;
  TRapBuforTowarow* bufor = GetBuforTowarow();
  // The goods code, SWW, PKWiU and VAT rate are filled only when the buffer positions on the
  // card's goods. Otherwise they are blank.
  const bool jest = k && bufor && bufor->UstawNaTowarze(k->TowId);
  const int typ = TypTowaru(*this);
  Wpisz(b, "LTowNazwa", OpisTypuTowaru(typ, true, true, false) + Tekst("TRapObrMLiniaKaropis", " [JM]:"));
  Wpisz(b, "TowNazwa", k ? k->Nazwa + " [" + k->JM + "]" : AnsiString());
  Wpisz(b, "LTowKod", Tekst("TRapObrMLiniaKaropis_00014", "KOD / SWW / PKWiU:"));
  Wpisz(b, "TowKod", jest ? bufor->GetKod() + " / " + bufor->GetIndeks1() + " / " + bufor->GetIndeks2() : AnsiString());
  Wpisz(b, "LTowStawka", Tekst("TRapObrMLiniaKaropis_00015", "STAWKA VAT:"));
  Wpisz(b, "TowStawka", jest ? NazwaStawkiVat(static_cast<int16_t>(bufor->GetStawka()), true) : AnsiString());
  Wpisz(b, "LTowStanPocz", Tekst("RapObrMLiniaKarLinesText_00001", "Stan początkowy:"));
  // The four text ids passed here select the texts for the not-computed case, the no-stock case,
  // the value label and the discount label.
  Wpisz(b, "TowStanPocz", OpisStanuPoczatkowegoKarty("TRapObrMLiniaKaropis_00019", "TRapObrMLiniaKaropis_00018",
                                                     "TRapObrMLiniaKaropis_00016", "TRapObrMLiniaKaropis_00017"));
}

void TRapObrMag::KartaMagPodsumDrukujLinie(TMPrintBand* b, TMPrintDocument*, TMPrintRecordDescription* o) {
  KartaMagTow* k = KartaMagAktualna;
  if (!k) return;
  const int przych = k->PodsPrzych.GetIlosc(), rozch = k->PodsRozch.GetIlosc();
  const int i = o->RecordIndex;
  const bool strona = i < przych;  // receipts, then issues
  const KartaMagBuf& pods = strona ? k->PodsPrzych : k->PodsRozch;
  // j is the index within its own list. For example, with 3 receipts and 2 issues, record 4 is
  // issue index 1.
  const int j = strona ? i : i - przych;
  const bool naglowek = o->PagePosition == 0;
  for (const char* n : {"VSSkip", "RowTytul", "RowNadNaglowkiem", "RowNaglowek", "RowNaglowek1", "RowPodNaglowkiem",
                        "RowNadRekordem", "VSSkip1"})
    b->RowByName(n)->SetActive(naglowek);
  // The discount column is shown only with KartaPozycjeRabatowe set and CenaObrMag other than 2.
  // The try passes over bands lacking the column.
  const bool rabaty = KartaPozycjeRabatowe && CenaObrMag != 2;
  for (const char* c : {"_CRamka6", "HSRabat"}) {
    try {
      b->ColumnByName(c)->SetActive(rabaty);
    } catch (...) {
    }
  }
  // Opening-stock and total rows start off on each record. The total rows are switched on below
  // for the last record of each list.
  for (const char* n : {"RowNadStanPocz", "RowStanPocz", "RowSuma", "RowPodSuma"}) b->RowByName(n)->SetActive(false);
  b->RowByName("RowRekord")->SetActive(true);
  // The row under the record is shown at a page end, and at the last record of each list.
  b->RowByName("RowPodRekordem")->SetActive(o->PageEnd);

  KartaMagRec w;
  pods.Pobierz(j, w);
  auto wpisz = [&](const char* nazwa, const AnsiString& t) {
    // Fields are resolved through PoleWydruku, which KartaMagBudujWydruk has pointed at this band.
    if (TMPrintField* f = PoleWydruku(nazwa)) Ustaw(f, t);
  };
  // Amounts with a decimal point, as on the card's lines.
  auto kwota = [this](double v) { return PrawoMarzy ? Kwota(v) : AnsiString(); };
  wpisz("Lp", AnsiString(j + 1));
  AnsiString rodzaj = SkrotTypuDokumentu(w.TypDok, nullptr, nullptr);
  // When a document type has no abbreviation, its raw type number is shown instead.
  wpisz("Nazwa", (rodzaj.IsEmpty() ? AnsiString(w.TypDok) : rodzaj) + ":");
  wpisz("Ilosc", IloscZaokraglona(strona ? w.IloscPrzychod : w.IloscRozchod));
  wpisz("Wartosc", kwota(strona ? w.WartPrzych : w.WartRozch));
  wpisz("Rabat", kwota(strona ? w.KorektaPrzych : w.KorektaRozch));
  // The last record of each list (receipts or issues) carries that list's total row. The total
  // covers the whole list, including entries printed on earlier pages.
  const bool ostatniStrony = j == pods.GetIlosc() - 1;
  if (ostatniStrony) {
    double ilosc = 0, wart = 0, rabat = 0;
    for (int n = 0; n < pods.GetIlosc(); ++n) {
      const KartaMagRec* p = pods.Rek(n);
      ilosc += strona ? p->IloscPrzychod : p->IloscRozchod;
      wart += strona ? p->WartPrzych : p->WartRozch;
      rabat += strona ? p->KorektaPrzych : p->KorektaRozch;
    }
    for (const char* n : {"RowSuma", "RowPodSuma", "RowPodRekordem"}) b->RowByName(n)->SetActive(true);
    WpiszJesliJest(b, "SIlosc", IloscZaokraglona(ilosc));
    WpiszJesliJest(b, "SWartosc", kwota(wart));
    WpiszJesliJest(b, "SRabat", kwota(rabat));
    WpiszJesliJest(b, "SNazwa", strona ? Tekst("LinesText_00081", "Przychody razem:")
                                       : Tekst("LinesText_00082", "Rozchody razem:"));
  }
  // The closing stock follows the last issue, or the last receipt when there are no issues, and is
  // shown only for goods types that change stock. For example, with 3 receipts and no issues,
  // record 2 shows it.
  const bool koniec = (strona ? (rozch == 0 && ostatniStrony) : ostatniStrony) &&
                      CzyTypTowaruZmieniaStan(TypTowaru(*this));
  b->RowByName("RowPodStanKon")->SetActive(koniec);
  b->RowByName("RowStanKon")->SetActive(koniec);
  if (koniec) {
    WpiszJesliJest(b, "KonIlosc", IloscZaokraglona(k->StanKonc));
    WpiszJesliJest(b, "KonWartosc", kwota(k->WartKonc));
    WpiszJesliJest(b, "KonRabat", kwota(k->KorektaSaldo));
  }
}
