// The report base's printout: the bands it builds and fills (version line, chart placement,
// company, parameters, chart settings, highlight filter, comment), the page callback, print
// and preview through the printer module, and the PDF exports.
#include <cmath>
#include <memory>

#include "platform/brk/DateTools.h"
#include "platform/brk/MExeVersion.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/NumberTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodDates.h"
#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrinter.h"
#include "platform/rtl/Files.h"
#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Header.h"
#include "print/FmORXWydrukRap.h"
#include "reports/base/EksportWspolne.h"
#include "reports/base/FiltrWyroznienRec.h"
#include "reports/base/OrxRapBase.h"

namespace {

// Every printout label is looked up under the section "OrxRap_rapbase" by its id, and the second
// argument is passed along as the default text.
AnsiString Tekst(const char* id, const char* domyslny) { return TMLgTools::GetString("OrxRap_rapbase", id, 0, domyslny); }

// Replaces the text of a band's field (raises when the band lacks it).
void Wpisz(TMPrintBand* pasmo, const char* pole, const AnsiString& tekst) {
  TStringList* l = pasmo->FieldByName(pole)->GetLines();
  // Clearing first leaves the field holding exactly one line.
  l->Clear();
  l->Add(tekst);
}

// A text parameter as it is set; one never set is empty (it is not created with its "0").
AnsiString Param(TDmORXWDWykazy* w, int n) {
  TMCfgParam* p = w ? w->Parametr(n, false) : nullptr;
  // Without wykazy the result is empty too. The trim means a spaces-only value counts as empty in
  // Polacz and Opisana.
  return p ? p->GetAsString().Trim() : AnsiString();
}
// The non-empty texts joined by the separator.
AnsiString Polacz(std::initializer_list<AnsiString> czesci, const char* separator) {
  AnsiString s;
  for (const AnsiString& c : czesci) {
    // Empty parts add no separator. For example, {"A", "", "B"} with ", " gives "A, B".
    if (c.IsEmpty()) continue;
    if (!s.IsEmpty()) s += separator;
    s += c;
  }
  return s;
}
// A label before a value; nothing without the value.
AnsiString Opisana(const AnsiString& etykieta, const AnsiString& wartosc) {
  return wartosc.IsEmpty() ? AnsiString() : etykieta + wartosc;
}
// Unlike Param, this asks for the parameter with true. The result is 0 when the value is not an
// integer or when wykazy is absent.
int ParamInt(TDmORXWDWykazy* w, int n) { return w ? w->Parametr(n, true)->GetAsIntegerDef(0) : 0; }

// The waste-registry number line under the company band's first non-empty field: added on the
// first call, its text renewed on later ones.
void DodajNumerBDO(TMPrintBand* pasmo, TDmORXWDWykazy* wykazy) {
  AnsiString tekst = Tekst("RapBFirmaNumerBDO", "Numer rejestrowy BDO: ") + Param(wykazy, 555);
  // An existing line only has its text replaced, so repeated calls never add a second row.
  if (TMPrintField* f = pasmo->FindField("NumerBDO")) {
    f->GetLines()->Clear();
    f->GetLines()->Add(tekst);
    return;
  }
  TMPrintField* wzor = nullptr;
  // The template is the first field that has non-blank text and an end row. The new row is
  // inserted directly below that end row.
  for (const auto& f : pasmo->Fields())
    if (!f->Lines().Text().Trim().IsEmpty() && f->GetRowEnd()) {
      wzor = f.get();
      break;
    }
  // A band with no such field gets no number line.
  if (!wzor) return;
  TMPrintRow* r = pasmo->GetRows()->Insert(wzor->GetRowEnd()->GetIndex() + 1);
  r->SetName("RNumerBDO");
  r->SetHeight(wzor->GetRowEnd()->GetDefaultHeight());
  r->SetTextHeight(1);
  TMPrintField* f = pasmo->GetFields()->Add();
  // The new field copies the template's look, then moves to the new row. Auto-break is off, which
  // keeps the number on one line.
  f->Assign(*wzor);
  f->SetName("NumerBDO");
  f->SetRowBegin(r);
  f->SetRowEnd(r);
  f->SetAutoBreak(false);
  f->GetLines()->Clear();
  f->GetLines()->Add(tekst);
}

// Events of the printer object, set for one print and cleared after it, also on failure.
class ZdarzeniaPodgladu {
public:
  // Installed for one print and cleared in the destructor. The printer therefore keeps no callback
  // capturing r after the print ends, whether it returns or throws.
  ZdarzeniaPodgladu(TMPrinter* d, TOrxRapBase* r) : d_(d) {
    d_->SetOnSendPdfInEmail([r](TMPrinter* p, const AnsiString& pdf) { r->WyslijPdfZPodgladu(p, pdf); });
    d_->OnPrintRights = [r](bool& a, bool& b, bool& c, bool& e) { r->UprawnieniaWydruku(a, b, c, e); };
  }
  ~ZdarzeniaPodgladu() {
    d_->SetOnSendPdfInEmail(nullptr);
    d_->OnPrintRights = nullptr;
  }

private:
  TMPrinter* d_;
};

}  // namespace

// ---- version line, chart placement, company band and page images

void TOrxRapBase::UstawPasmoWersji() {
  // The band is skipped only when hiding is allowed and parameter 820 is 0. Otherwise it is
  // cleared and rebuilt, so repeated calls never stack rows.
  if (DmWykazy && DmWykazy->CzyMoznaUkrycPasmoWersja() && ParamInt(DmWykazy, 820) == 0) return;
  PasmoWersja->Clear();
  TMExeVersion wersja(nullptr);
  TORXBazaDanych* baza = DmWykazy ? DmWykazy->GetBazaDanych() : nullptr;
  // The line holds the run date, the program description and version, then user and station.
  // Without a database, the user and station are empty.
  AnsiString tekst = Tekst("RapBWersjaDataWykonania", "Data wykonania: ") + TdtTools(Now()).ToString(6) + " " +
                     wersja.GetFileDescription() + Tekst("RapBWersjaWersja", " wersja: ") + wersja.GetFileVersion() +
                     Tekst("RapBWersjaAutor", " Autor: ") + (baza ? baza->GetNazwaUzytkownika() : AnsiString()) +
                     Tekst("RapBWersjaStanowisko", " Stanowisko: ") + (baza ? baza->GetNazwaStacji() : AnsiString());
  // The band is one row, one column and one field with a fixed width of 1975.
  TMPrintRow* r = PasmoWersja->GetRows()->Add();
  r->SetName("RWersja");
  r->SetActive(true);
  r->SetHeight(40);
  r->SetTextHeight(1);
  TMPrintColumn* c = PasmoWersja->GetColumns()->Add();
  c->SetName("CWersja");
  c->SetActive(true);
  c->SetWidth(1975);
  c->SetDefaultWidth(1975);
  c->SetTextWidth(130);
  c->SetDefaultTextWidth(130);
  TMPrintStyle* s = PasmoWersja->GetStyles()->Add();
  s->SetName("Arial");
  s->GetFont()->SetSize(9);
  s->GetFont()->SetCharset(238);
  s->GetFont()->SetColor(clWindowText);
  s->GetFont()->Style = mfsItalic;
  TMPrintField* f = PasmoWersja->GetFields()->Add();
  f->SetName("Wersja");
  f->SetColBegin(c);
  f->SetColEnd(c);
  f->SetRowBegin(r);
  f->SetRowEnd(r);
  f->SetAlignmentH(maCenter);
  f->SetAlignmentV(maCenter);
  f->SetStyle(s);
  f->GetLines()->Add(tekst);
}

namespace {
// The chart's width in 0.1 mm without a printer, and its height to width.
constexpr double kSzerokoscWykresu = 500;
constexpr double kWysokoscWykresu = 0.6;
}  // namespace

void TOrxRapBase::UstawPasmoWykresu() {
  const double w = kSzerokoscWykresu;
  PasmoWykres->Clear();
  TMPrintRow* margines = PasmoWykres->GetRows()->Add();
  margines->SetName("HMargin");
  margines->SetHeight(30);
  TMPrintRow* wykres = PasmoWykres->GetRows()->Add();
  wykres->SetName("VWykres");
  // A 30-high margin row sits above the chart row. With the default width of 500 the chart row is
  // 300 high.
  wykres->SetHeight(static_cast<int>(w * kWysokoscWykresu));
  TMPrintColumn* c = PasmoWykres->GetColumns()->Add();
  c->SetName("HWykres");
  c->SetWidth(static_cast<int>(w));
  c->SetDefaultWidth(static_cast<int>(w));
  TMPrintField* f = PasmoWykres->GetFields()->Add();
  f->SetName("Wykres");
  f->SetColBegin(c);
  f->SetColEnd(c);
  f->SetRowBegin(wykres);
  f->SetRowEnd(wykres);
  f->SetAlignmentH(maCenter);
  f->SetAlignmentV(maCenter);
}

// The printer is asked only here: a report that prints nothing opens no printer (nor the
// graphics system the printer needs).
void TOrxRapBase::DopasujPasmoWykresu() {
  double w;
  try {
    TMSystemPrinter* p = Printer();
    p->GetHandle();
    double dpi = p->GetDpiX();
    double bok = p->GetLandscape() ? p->GetPageHeight() : p->GetPageWidth();
    // The page side in pixels divided by pixels per cm gives cm, and times 100 gives 0.1 mm, minus
    // 10. For example, a side of 4960 pixels at 600 dpi gives about 2090 wide and 1253 high. The
    // side is the page height in landscape and the width otherwise.
    w = bok / (dpi / 2.54) * 100 - 10;
  } catch (...) {
    // Any failure, such as having no printer, falls back to the default width.
    w = kSzerokoscWykresu;
  }
  // The row and column are looked up by name, so a band lacking them is left as it is.
  if (TMPrintRow* wykres = PasmoWykres->RowByName("VWykres")) wykres->SetHeight(static_cast<int>(w * kWysokoscWykresu));
  if (TMPrintColumn* c = PasmoWykres->ColumnByName("HWykres")) {
    c->SetWidth(static_cast<int>(w));
    c->SetDefaultWidth(static_cast<int>(w));
  }
}

void TOrxRapBase::BaseBFirma(TMPrintBand*, TMPrintDocument*, TMPrintRecordDescription*) {
  TDmORXWDWykazy* w = DmWykazy;
  // The address is the street with its number, or "number/second number", then the two further
  // parts, joined by ", ". For example, "A", "5", "2", "B", "C" gives "A 5/2, B C".
  Wpisz(PasmoFirma, "Nazwa", Polacz({Param(w, 530), Param(w, 531)}, " "));
  AnsiString numer = Param(w, 538);
  if (!Param(w, 539).IsEmpty()) numer += "/" + Param(w, 539);
  Wpisz(PasmoFirma, "Adres",
        Polacz({Polacz({Param(w, 532), numer}, " "), Polacz({Param(w, 533), Param(w, 534)}, " ")}, ", "));
  Wpisz(PasmoFirma, "NIP", Opisana(Tekst("RapBFirmaNIP", "NIP: "), Param(w, 542)));
  Wpisz(PasmoFirma, "Tel", Opisana(Tekst("RapBFirmaTel", "Tel: "), Param(w, 536)));
  Wpisz(PasmoFirma, "BankKonto", Polacz({Param(w, 540), Param(w, 541)}, " "));
  // The number line is added only when parameter 836 is 1 or 3.
  if (ParamInt(w, 836) == 1 || ParamInt(w, 836) == 3) DodajNumerBDO(PasmoFirma, w);
}

void TOrxRapBase::DodajPasmaStrony(TMPrintDocument*, TMPrintPage* strona, int liczba, const AnsiString& tekst,
                                   int& gora, int& dol) {
  // Only the first page gets the company band (when JestFirma is set) and the header band, in that
  // order. Every page gets the version and footer bands. gora and dol are passed on by reference.
  if (strona->GetPageIndex() == 0) {
    if (JestFirma) strona->AddHeaderBandImage(PasmoFirma, gora, dol, maCenter, liczba, tekst, true);
    strona->AddHeaderBandImage(PasmoNaglowek, gora, dol, maCenter, liczba, tekst, true);
  }
  strona->AddFooterBandImage(PasmoWersja, gora, dol, maCenter, liczba, tekst, true);
  strona->AddFooterBandImage(PasmoStopka, gora, dol, maCenter, liczba, tekst, true);
}

void TOrxRapBase::UstawOrientacjeDrukarki(TObject*) {
  try {
    // A failure while setting the orientation, for example with no printer, is ignored.
    Printer()->SetLandscape(Poziomo);
  } catch (...) {
  }
}

// The current date and time are appended with no separators, giving each export a time-stamped
// name.
AnsiString TOrxRapBase::NazwaPlikuZCzasem(const AnsiString& nazwa) { return nazwa + DataCzas2StringNoSep(Now()); }

bool TOrxRapBase::CzyKontrolaWgFIFO() { return CzyKontrolaJakKalkorn(DmWykazy) == 1; }

// ---- parameter, chart-settings, filter and comment bands

namespace {

void WypelnijParametry(TMPrintBand* wiersze, TMPrintBand* pola, const ParamRapBuf& lista, int r, const AnsiString* tytul) {
  // The margin and heading rows are active only for record 0, so the heading appears once, above
  // the first parameter.
  wiersze->RowByName("RowMargin")->SetActive(r == 0);
  wiersze->RowByName("RowNaglowek")->SetActive(r == 0);
  wiersze->RowByName("RowRekord")->SetActive(true);
  ParamRapRec rek;
  lista.Pobierz(r, rek);
  if (tytul) Wpisz(pola, "ParametryRaportu", *tytul);
  Wpisz(pola, "NazwaParam", rek.NazwaParam);
  Wpisz(pola, "WartoscParam", rek.WartoscParam);
  // A long value moves into WartoscParamDluga and the two-column fields are blanked. Otherwise the
  // long field is blanked.
  if (rek.WartoscDluga) {
    Wpisz(pola, "NazwaParam2", AnsiString());
    Wpisz(pola, "WartoscParam", AnsiString());
    Wpisz(pola, "WartoscParam2", AnsiString());
    Wpisz(pola, "WartoscParamDluga", rek.WartoscParam);
  } else {
    Wpisz(pola, "NazwaParam2", rek.NazwaParam2);
    Wpisz(pola, "WartoscParam2", rek.WartoscParam2);
    Wpisz(pola, "WartoscParamDluga", AnsiString());
  }
}

AnsiString TekstWarunku(int kod) {
  static const char* const kZnaki[] = {nullptr, ">", ">=", "<", "<=", "=", "<>"};
  // Codes 1 to 6 become comparison signs. 0 and any other value give the "none" label, so slot 0
  // is never read.
  if (kod >= 1 && kod <= 6) return kZnaki[kod];
  return Tekst("RapBFiltrBrak", "<brak>");
}

}  // namespace

void TOrxRapBase::BaseBParametryRaportu(TMPrintBand* pasmo, TMPrintDocument*, TMPrintRecordDescription* opis) {
  // RecordIndex chooses which parameter row this band instance shows.
  WypelnijParametry(pasmo, PasmoParametry, ParametryRaportu, opis->RecordIndex, nullptr);
}

void TOrxRapBase::BaseBParametry(TMPrintBand* pasmo, TMPrintDocument*, TMPrintRecordDescription* opis) {
  AnsiString tytul = Tekst("RapBParametryWykresu", "Parametry ustawień wykresu:");
  // Unlike the report-parameter band, this band also gets a title.
  WypelnijParametry(pasmo, PasmoParametryWykresu, ParametryWykresu, opis->RecordIndex, &tytul);
}

void TOrxRapBase::BaseBFiltr(TMPrintBand*, TMPrintDocument* doc, TMPrintRecordDescription*) {
  AnsiString tytulWart, tytulTekstu;
  FiltrWyroznienRec* f = nullptr;
  {
    // The header is built only to find the titles of the filter's columns. Any failure leaves
    // those titles empty and the band is still filled. The header is freed at the end of this
    // scope.
    std::unique_ptr<TMHeader> naglowek;
    try {
      naglowek = std::make_unique<TMHeader>(nullptr);
      createColumns(naglowek.get());
      f = GetAktualnyFiltrWyroznien();
      AnsiString kluczWart = f->FKolumna >= 0 ? f->KluczKolumnyWartosci() : AnsiString();
      AnsiString kluczTekstu = f->FKolumnaTekst >= 0 ? f->KluczKolumnyTekstu() : AnsiString();
      for (int i = 0; i < naglowek->GetActiveSectionCount(); ++i) {
        TMSection* s = naglowek->GetActiveSections(i);
        if (s->GetName() == kluczWart) tytulWart = s->GetTitle();
        if (s->GetName() == kluczTekstu) tytulTekstu = s->GetTitle();
      }
    } catch (...) {
    }
  }
  // This fetches the filter again if the block above failed before getting it.
  if (!f) f = GetAktualnyFiltrWyroznien();
  AnsiString lub = Tekst("RapBFiltrLub", "lub"), i = Tekst("RapBFiltrI", "i");
  AnsiString wartosci = Tekst("RapBFiltrWyroznijWartosci", "Wyróżnij wartości: ") + tytulWart + " " +
                        TekstWarunku(f->FAkcja1) + " " + TxfTools(f->FWartosc1).ToString(0, 3) + " " +
                        (f->FCzyWarunekLub ? lub : i) + " " + TekstWarunku(f->FAkcja2) + " " +
                        TxfTools(f->FWartosc2).ToString(0, 3);
  bool drzewo = CzyTrybDrzewa() || TrybDrzewa;
  AnsiString tekst = (f->FCzyTekstLub ? Tekst("RapBFiltrLub2", "lub") : Tekst("RapBFiltrI2", "i")) + " " +
                     Tekst("RapBFiltrWyroznijTekst", "wyróżnij tekst: ") + tytulTekstu + " " +
                     (f->FTekst.IsEmpty() ? Tekst("RapBFiltrBrakTekstu", "<brak tekstu>") : f->FTekst) + " " +
                     Tekst("RapBFiltrUkryjPozostale", "Ukryj pozostałe: ") +
                     (!drzewo && f->TylkoWyroznione ? Tekst("RapBFiltrTak", "tak") : Tekst("RapBFiltrNie", "nie"));
  Wpisz(PasmoFiltr, "FiltrWartosc", wartosci);
  Wpisz(PasmoFiltr, "FiltrTekst", tekst);
  Wpisz(PasmoFiltr, "KolorWartosc", AnsiString());
  Wpisz(PasmoFiltr, "KolorTekst", AnsiString());
  // A text-mode document gets blank colour labels and returns before any background is set.
  if (doc && doc->GetTextMode()) {
    Wpisz(PasmoFiltr, "KolorWartoscOpis", AnsiString());
    Wpisz(PasmoFiltr, "KolorTekstOpis", AnsiString());
    return;
  }
  Wpisz(PasmoFiltr, "KolorWartoscOpis", Tekst("RapBFiltrKolorWartosc", "Kolor wartość:"));
  TMPrintField* kw = PasmoFiltr->FieldByName("KolorWartosc");
  // The swatch fields stay empty and show the filter's colours as backgrounds.
  kw->SetBackground(true);
  kw->SetBackgroundColor(static_cast<TMColor>(f->FKolor));
  Wpisz(PasmoFiltr, "KolorTekstOpis", Tekst("RapBFiltrKolorTekst", "Kolor tekst:"));
  TMPrintField* kt = PasmoFiltr->FieldByName("KolorTekst");
  kt->SetBackground(true);
  kt->SetBackgroundColor(static_cast<TMColor>(f->FKolorTekst));
}

void TOrxRapBase::BaseBKomentarz(TMPrintBand*, TMPrintDocument*, TMPrintRecordDescription*) {
  try {
    // If the band lacks the field, the comment is not printed.
    TStringList* l = PasmoKomentarz->FieldByName("Komentarz")->GetLines();
    l->Clear();
    l->Add(Komentarz);
  } catch (...) {
  }
}

FiltrWyroznienRec* TOrxRapBase::GetAktualnyFiltrWyroznien() {
  AnsiString klucz;
  getOpcjeTekst(klucz);
  // The filter is cached by its option-text key and fetched again only when the key changes or
  // nothing is cached.
  if (BiezacyFiltr && BiezacyFiltr->FKlucz == klucz) return BiezacyFiltr;
  BiezacyFiltr = getFiltrWyroznien(klucz);
  return BiezacyFiltr;
}

// ---- page numbers

void TOrxRapBase::BaseBNrStrony(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis) {
  AnsiString t(opis->PageIndex + 1);
  // SubpageIndex 0 gives "a". For example, page index 2, subpage 1 of 10 reads "3b / 10".
  if (opis->SubpageIndex >= 0) t += AnsiString(static_cast<char>(97 + opis->SubpageIndex));
  t += " / " + AnsiString(doc->GetPageCount());
  Wpisz(pasmo, "NrStrony", t);
}

// ---- print, preview and PDF

void TOrxRapBase::UstawTrybWydruku(int tryb) {
  // Any value other than 0, 1 or 2 keeps the current flags.
  switch (tryb) {
    case 0: DrukujTabele = true, DrukujWykres = false; break;
    case 1: DrukujTabele = true, DrukujWykres = true; break;
    case 2: DrukujTabele = false, DrukujWykres = true; break;
    default: break;
  }
}

void TOrxRapBase::Drukuj(int tryb) {
  UstawTrybWydruku(tryb);
  DrukujRaport();
}

AnsiString TOrxRapBase::KatalogWydruku(const AnsiString& plik) {
  TORXBazaDanych* baza = DmWykazy ? DmWykazy->GetBazaDanych() : nullptr;
  AnsiString podstawa = (baza ? baza->WczytajSciezkeDoZasobow("Raporty") : AnsiString()) + "Raporty/";
  AnsiString jezyk = baza ? baza->LangUsed() : AnsiString();
  if (jezyk.IsEmpty()) jezyk = "PL";
  AnsiString kandydat = podstawa + jezyk + "/";
  // The language folder, "PL" by default, is used only when it holds the file. For example, "EN"
  // with the file present gives ".../Raporty/EN/", and otherwise the base folder is used.
  return FileExists(kandydat + plik) ? kandydat : podstawa;
}

int TOrxRapBase::DrukujRaport() {
  struct Koniec {
    TOrxRapBase* r;
    // PdfDoEmail is reset on every return, including one by exception.
    ~Koniec() { r->PdfDoEmail = false; }
  } koniec{this};
  OpcjeWydrukuRap opcje;
  opcje.Pionowo = !Poziomo;
  opcje.Poziomo = Poziomo;
  AnsiString plik = TFmORXWydrukRap::Pokaz(&opcje, Tekst("RapBDrukujRaportDefinicje", "Definicje raportu"), IdWydruku,
                                         DmWykazy ? DmWykazy->GetBazaDanych() : nullptr);
  // If definitions were offered and no file was chosen, nothing is printed.
  if (opcje.SaDefinicje && plik.Trim().IsEmpty()) return 0;  // the user cancelled
  TDmORXDrukarka* drukarka = DmWykazy->GetDmDrukarka();
  auto buduj = [this](TMPrintDocument* d, TFmORXProgress* p) { BudujWydruk(d, p); };
  auto podglad = [&] {
    // The preview events live only while PokazIDrukuj runs.
    ZdarzeniaPodgladu zdarzenia(drukarka->GetPrinter(), this);
    drukarka->PokazIDrukuj(mpoGrafika, buduj, TytulOkna, TytulWydruku, 1, nullptr, nullptr);
  };
  // Without definitions the print uses the current project file and orientation.
  if (!opcje.SaDefinicje) {
    FolderWydruku = KatalogWydruku(PlikProjektuWydruku);
    PdfDoEmail = true;
    drukarka->OnUstawDrukarke = [this](TObject* s) { UstawOrientacjeDrukarki(s); };
    DopasujPasmoWykresu();
    PrzygotujWydruk();
    podglad();
    return 0;
  }
  // A chosen definition holds for this print only.
  struct Przywroc {
    TOrxRapBase* r;
    bool poziomo;
    AnsiString plik;
    ~Przywroc() {
      r->Poziomo = poziomo;
      r->PlikProjektuWydruku = plik;
    }
  } przywroc{this, Poziomo, PlikProjektuWydruku};
  // The folder is found from the chosen file. Poziomo is set after preparing, and
  // UstawOrientacjeDrukarki reads it when the printer is set up.
  FolderWydruku = KatalogWydruku(plik);
  PlikProjektuWydruku = plik;
  PdfDoEmail = true;
  drukarka->OnUstawDrukarke = [this](TObject* s) { UstawOrientacjeDrukarki(s); };
  DopasujPasmoWykresu();
  PrzygotujWydruk();
  if (opcje.Poziomo) Poziomo = true;
  else if (opcje.Pionowo) Poziomo = false;
  // Printing without a preview installs no preview events.
  if (opcje.ZnacznikB) drukarka->DrukujBezPodgladu(mpoGrafika, buduj, TytulOkna, TytulWydruku, 1, nullptr, nullptr);
  else podglad();
  return 0;
}

AnsiString TOrxRapBase::TrescEmaila() {
  AnsiString t;
  // A missing field or row throws. Each block has its own try, so only that part of the text is
  // dropped.
  auto tekstPola = [this](const char* pole) { return PasmoNaglowek->FieldByName(pole)->Lines().Text().Trim(); };
  auto wiersz = [this](const char* nazwa) {
    TMPrintRow* r = PasmoNaglowek->RowByName(nazwa);
    return r->GetActive();
  };
  try {
    if (wiersz("VNazwa")) t += tekstPola("Nazwa") + "     ";
  } catch (...) {
  }
  try {
    if (wiersz("VData")) {
      t += tekstPola("LData");
      t += " " + tekstPola("Data") + "    ";
    }
  } catch (...) {
  }
  try {
    if (wiersz("VTyp")) {
      t += tekstPola("LTyp");
      t += " " + tekstPola("Typ") + "    ";
    }
  } catch (...) {
  }
  try {
    // A missing row for one note ends the loop, which drops the remaining notes.
    for (int i = 1; i <= 5; ++i) {
      AnsiString n(i);
      if (!wiersz(("VUwaga" + n).c_str())) continue;
      t += tekstPola(("LUwaga" + n).c_str());
      t += " " + tekstPola(("Uwaga" + n).c_str()) + "    ";
    }
  } catch (...) {
  }
  for (int i = 0; i < ParametryRaportu.GetIlosc(); ++i) {
    ParamRapRec r;
    ParametryRaportu.Pobierz(i, r);
    // Each parameter row adds both name/value pairs, skipping pairs whose name is empty.
    if (!r.NazwaParam.IsEmpty()) t += r.NazwaParam.Trim() + " " + r.WartoscParam.Trim() + "    ";
    if (!r.NazwaParam2.IsEmpty()) t += r.NazwaParam2.Trim() + " " + r.WartoscParam2.Trim() + "    ";
  }
  return t;
}

void TOrxRapBase::WyslijPdfZPodgladu(TMPrinter*, const AnsiString& pdf) {
  eksport::WyslijPlikEmailem(*this, pdf, TrescEmaila());
}

void TOrxRapBase::UprawnieniaWydruku(bool& a, bool& b, bool& c, bool& d) {
  TORXBazaDanych* baza = DmWykazy ? DmWykazy->GetBazaDanych() : nullptr;
  // All four rights are granted together, and only when the database rights contain 239. Without a
  // database all four are false.
  a = b = c = d = baza && baza->GetUprawnienia()->Contains(239);
}

// This is the shared preparation for the three PDF exports: folder, orientation handler, chart
// size and bands.
TDmORXDrukarka* TOrxRapBase::PrzygotujWydrukPdf() {
  FolderWydruku = KatalogWydruku(PlikProjektuWydruku);
  TDmORXDrukarka* drukarka = DmWykazy->GetDmDrukarka();
  drukarka->OnUstawDrukarke = [this](TObject* s) { UstawOrientacjeDrukarki(s); };
  DopasujPasmoWykresu();
  PrzygotujWydruk();
  return drukarka;
}

int TOrxRapBase::EksportujDoPdf(const AnsiString& plik) {
  TDmORXDrukarka* drukarka = PrzygotujWydrukPdf();
  drukarka->EksportujDoPDF(mpoGrafika, [this](TMPrintDocument* d, TFmORXProgress* p) { BudujWydruk(d, p); },
                           TytulOkna, plik, 1, nullptr, nullptr, false, true);
  return 0;
}

int TOrxRapBase::EksportujDoPdfZalacznik(const AnsiString& plik, AnsiString& sciezka, const AnsiString& katalog) {
  TDmORXDrukarka* drukarka = PrzygotujWydrukPdf();
  // This goes through the ORX variant with a target folder and returns the resulting path. Like
  // the other exports it returns 0.
  sciezka = drukarka->EksportujDoPDFORX(mpoGrafika, [this](TMPrintDocument* d, TFmORXProgress* p) { BudujWydruk(d, p); },
                                        TytulOkna, plik, 1, nullptr, nullptr, katalog);
  return 0;
}

int TOrxRapBase::EksportujDoPdfPliku(const AnsiString& plik, AnsiString& sciezka) {
  TDmORXDrukarka* drukarka = PrzygotujWydrukPdf();
  sciezka = drukarka->EksportujDoPDF(mpoGrafika, [this](TMPrintDocument* d, TFmORXProgress* p) { BudujWydruk(d, p); },
                                     TytulOkna, plik, 1, nullptr, nullptr, true, true);
  return 0;
}

// The file name is the report name with a timestamp appended.
void TOrxRapBase::EksportPdf() { EksportujDoPdf(NazwaPlikuZCzasem(NazwaRaportu)); }
