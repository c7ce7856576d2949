// The line bands of the turnover printout. Every handler follows one scheme: the header rows
// by the record's place on the page, the record line, the closing rows and sums at the last
// record. Texts that mirror the table come from the table's own cell and totals texts, so the
// printout shows what the table shows; each band names its fields and their columns.
#include <cmath>
#include <vector>

#include "platform/brk/NumberTools.h"
#include "platform/dizod/DizodDates.h"
#include "platform/dizod/DizodNumbers.h"
#include "platform/print/MPrintDocument.h"
#include "platform/rtl/Format.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/HeaderSections.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/turnover/kinds/HistoriaStanu.h"
#include "reports/utils/SumyOkresow.h"

namespace {

// A field of a line band and the table column whose texts it prints ("" the ordinal number).
struct TPoleLinii {
  // Pole is the band field's name: the closing rows write its sum into "S" plus this name, and a
  // hidden table column switches off the band columns "HS" and "_CR" plus this name.
  const char* Pole;
  // Kolumna is the table column passed to CzyKolumnaTabeli, getCellText and getSummaryText, so the
  // line and its sum show exactly the table's cell and totals texts.
  const char* Kolumna;
};

// The turnover fields, used for kind 2 by UkryjKolumnyPozaTabela and BLiniaRapObrotowPlacement.
const TPoleLinii kPolaObrotow[] = {
    {"Nazwa", "Nazwa"},          {"Kod", "Kod"},          {"Jm", "JMNazwa"},       {"SpVatProc", "Stawka"},
    {"IloscPocz", "IloscPocz"},   {"WagaIloscPocz", "WagaIloscPocz"}, {"WartPocz", "WartPocz"},
    {"IloscPrzych", "IloscPrzych"}, {"WagaIloscPrzych", "WagaIloscPrzych"}, {"WartPrzych", "WartPrzych"},
    {"IloscRozch", "IloscRozch"}, {"WagaIloscRozch", "WagaIloscRozch"}, {"WartRozch", "WartRozch"},
    {"IloscKon", "IloscKon"},     {"WagaIloscKon", "WagaIloscKon"},   {"WartKon", "WartKon"},
};
// The sales fields, used for kind 4 and by BLiniaTowarowPlacement for every kind other than 8.
const TPoleLinii kPolaSprzedazy[] = {
    {"Nazwa", "Nazwa"},         {"Kod", "Kod"},           {"Jm", "JMNazwa"},          {"SpVatProc", "Stawka"},
    {"Ilosc", "Ilosc"},         {"SpNetto", "WartSprzNet"}, {"SpVat", "WartSprzVAT"}, {"SpBrutto", "WartSprzBrt"},
    {"ZakNetto", "WartZakNet"}, {"ZakVat", "WartZakVAT"},  {"ZakBrutto", "WartZakBrt"}, {"MarzaNetto", "MarzaKwota"},
    {"MarzaProc", "MarzaProc"}, {"RabatNetto", "RabatNetto"}, {"RabatBrutto", "RabatBrutto"},
    {"StanIlosc", "StanIlosc"}, {"AktCenaEw", "AktCenaEw"}, {"AktCenaDet", "AktCenaDet"},
};
// The overdue-goods fields of kind 8; the band field "DataIleDni" takes the text of the table
// column "IleDniZalega".
const TPoleLinii kPolaZaleglych[] = {
    {"Nazwa", "Nazwa"},       {"Kod", "Kod"},         {"Jm", "JMNazwa"},           {"NrDok", "NrDok"},
    {"DataDok", "DataDok"},   {"DataIleDni", "IleDniZalega"}, {"Ilosc", "Ilosc"}, {"StanIlosc", "StanIlosc"},
    {"SpBrutto", "WartSprzBrt"}, {"ProcStanu", "WartPrzec"},
};
// The stock fields of kinds 5 and 9; callers replace the "Kod" entry's column through KolumnaKodu
// before use.
const TPoleLinii kPolaStanow[] = {
    {"Nazwa", "Nazwa"},         {"Kod", "Kod"},           {"Jm", "JMNazwa"},      {"SpVatProc", "Stawka"},
    {"DataDok", "DataDok"},     {"NrDok", "NrDok"},       {"StanIlosc", "StanIlosc"}, {"WagaIlosc", "WagaIlosc"},
    {"StanCena", "StanCena"},   {"StanWart", "StanWart"}, {"StanVat", "StanVAT"}, {"MarzaNetto", "MarzaKwota"},
    {"MarzaProc", "MarzaProc"}, {"Producent", "Producent"},
    // the stock limits and the deviations from them, with the deviation choice
    {"OdchMin", "OdchMin"},     {"StanMin", "StanMin"},   {"OdchMax", "OdchMax"}, {"StanMax", "StanMax"},
};
const TPoleLinii kPolaOpakowan[] = {
    {"Nazwa", "Nazwa"}, {"Kod", "KodKreskowy"}, {"Ilosc", "Ilosc"}, {"StanIlosc", "StanIlosc"}, {"SpBrutto", "WartSpBrt"},
};
const TPoleLinii kPolaWymiany[] = {
    {"Nazwa", "Nazwa"},   {"Kod", "KodKreskowy"}, {"Przychod", "Przychod"},
    {"Rozchod", "Rozchod"}, {"PrzychodFakt", "PrzychodFakt"}, {"RozchodFakt", "RozchodFakt"},
};

// The table column whose text the code column prints, by the code choice: bar code, PKWiU,
// short name, SWW / central index.
const char* KolumnaKodu(int kod) {
  // The order matches kEtykietyKodu and KodWiersza, so the label, the table column and the row's
  // code agree. Any choice outside 0 to 3 falls back to "Kod": for example kod 2 gives "NazwaSkr",
  // and kod 7 gives "Kod".
  static const char* const kKolumny[] = {"Kod", "Pkwiu", "NazwaSkr", "Sww"};
  return kod >= 0 && kod <= 3 ? kKolumny[kod] : "Kod";
}

template <size_t N>
std::vector<TPoleLinii> Pola(const TPoleLinii (&t)[N]) {
  // The table is copied into a vector, so a caller can change an entry's Kolumna without touching
  // the constant table.
  return std::vector<TPoleLinii>(t, t + N);
}

// These rows are switched together on every record: on unless the record description asks to skip
// the header. RowByName is called on each name without a guard.
const char* const kWierszeNaglowka[] = {"RNadNaglowkiem", "VSNagl", "VSNagl1", "RPodNaglowkiem",
                                        "VSSkip",         "VSSkip1", "RNadRekordem"};

void Tekst(TMPrintField* f, const AnsiString& t) {
  // The field's lines are cleared first, so the field holds exactly one line with the new text
  // whatever it held from an earlier record.
  TStringList* l = f->GetLines();
  l->Clear();
  l->Add(t);
}

// Writes a field by name; a field the template lacks is skipped.
void Wpisz(TMPrintBand* b, const AnsiString& pole, const AnsiString& t) {
  // The catch swallows every exception raised here, including any from writing the lines, not only
  // a missing field.
  try {
    Tekst(b->FieldByName(pole), t);
  } catch (...) {
  }
}

// Switches an optional row; a row the template lacks is ignored.
void Wiersz(TMPrintBand* b, const char* nazwa, bool aktywny) {
  // Used for rows only some templates have, such as the deviation, price-change and discount rows.
  try {
    b->RowByName(nazwa)->SetActive(aktywny);
  } catch (...) {
  }
}

// Fixed two decimals: 3 prints as "3.00", and 12.5 prints as "12.50".
AnsiString Kwota(double v) { return FormatFloat("0.00", v); }

// One record of a line band by the scheme: rows, fields from the table, sums at the last.
struct TRekordLinii {
  // Filled fresh by each handler; Schemat::Pola writes these fields and Schemat::Zamkniecie writes
  // their "S" sums, so both stay in step.
  std::vector<TPoleLinii> pola;
  std::vector<const char*> opcjonalne;  // the band's own sum rows, shown at the last record
  bool lpWgWiersza = false;             // "Lp" numbers the data row, not the print position
};

// Binds one record of a band to its table row and record count. Callers use Naglowek, Pola and
// Zamkniecie in that order, or Drukuj for all three. Handlers that print their own line in between
// call the steps one by one.
class Schemat {
public:
  Schemat(TRapObrMag& r, TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) : r_(r), b_(b), d_(d), o_(o) {
    // With Wybor 2 the print record index is turned into the table row by getIndeksWezla, and the
    // count comes from WierszNaWezel. Otherwise the record and the row are the same number and the
    // count is the table's row count.
    indeks_ = o->RecordIndex;
    if (r.Wybor == 2) {
      wiersz_ = r.getIndeksWezla(indeks_);
      ile_ = r.WierszNaWezel.GetCount();
    } else {
      wiersz_ = indeks_;
      ile_ = r.getRowCount();
    }
  }
  int DanyWiersz() const { return wiersz_; }
  int Ile() const { return ile_; }
  // Lets a caller count a record beyond the table rows. Ostatni then moves to that extra record,
  // and the sums go with it.
  void UstawIle(int ile) { ile_ = ile; }
  // Example: with 10 records, index 9 is the last. After UstawIle(11), index 9 is not the last and
  // index 10 is.
  bool Ostatni() const { return ile_ == indeks_ + 1; }

  void Naglowek() {
    for (const char* w : kWierszeNaglowka) b_->RowByName(w)->SetActive(!o_->SkipHeader);
  }
  void Pola(const TRekordLinii& opis) {
    b_->RowByName("VSLinia")->SetActive(true);
    // Lp is the print position plus one, or the table row plus one with lpWgWiersza. Under Wybor
    // 2, record 3 mapped to row 7 prints 4 by default and 8 by row.
    Wpisz(b_, "Lp", AnsiString((opis.lpWgWiersza ? wiersz_ : indeks_) + 1));
    for (const TPoleLinii& p : opis.pola) {
      AnsiString t;
      // A column the table does not show is not printed either.
      if (!r_.CzyKolumnaTabeli(p.Kolumna)) {
        // Both the header column and the frame column of the field are switched off, and no text
        // is written for it.
        for (const char* przedrostek : {"HS", "_CR"})
          if (TMPrintColumn* k = b_->GetColumns()->Find(AnsiString(przedrostek) + p.Pole)) k->SetActive(false);
        continue;
      }
      // Texts are read by the table row, not the print record, so grouped printouts show the
      // node's own row.
      r_.getCellText(t, wiersz_, p.Kolumna);
      if (AnsiString(p.Pole) == "Nazwa" && r_.Wybor == 2) {
        // Under Wybor 2 the name gets the record's tree-line codes. In text mode they are turned
        // into characters by getZnakiLiniiDrzewa. In graphic mode the raw codes are joined to the
        // name with "_". The codes are read by the print index, not the table row.
        AnsiString kody = r_.getKodyLiniiDrzewa(indeks_);
        t = d_->GetTextMode() ? TOrxRapBase::getZnakiLiniiDrzewa(kody) + t : kody + "_" + t;
      }
      Wpisz(b_, p.Pole, t);
    }
  }
  void Zamkniecie(const TRekordLinii& opis) {
    // The under-record row, the sum rows and the band's optional rows are shown only on the last
    // record. The sums come from the table's first totals row, and columns hidden in the table are
    // skipped as in Pola.
    if (Ostatni()) {
      for (const char* w : {"VSPodRekordem", "VSSuma", "RPodSuma"}) b_->RowByName(w)->SetActive(true);
      for (const char* w : opis.opcjonalne) Wiersz(b_, w, true);
      for (const TPoleLinii& p : opis.pola) {
        AnsiString t;
        if (!r_.CzyKolumnaTabeli(p.Kolumna)) continue;
        r_.getSummaryText(t, 0, p.Kolumna);
        Wpisz(b_, AnsiString("S") + p.Pole, t);
      }
    } else {
      // The under-record row is switched off on other records only in text mode; in graphic mode
      // it stays as it was.
      if (d_->GetTextMode()) b_->RowByName("VSPodRekordem")->SetActive(false);
      for (const char* w : {"VSSuma", "RPodSuma"}) b_->RowByName(w)->SetActive(false);
      for (const char* w : opis.opcjonalne) Wiersz(b_, w, false);
    }
  }
  // The full scheme for bands that need nothing between the line and its closing rows.
  void Drukuj(const TRekordLinii& opis) {
    Naglowek();
    Pola(opis);
    Zamkniecie(opis);
  }

private:
  TRapObrMag& r_;
  TMPrintBand* b_;
  TMPrintDocument* d_;
  TMPrintRecordDescription* o_;
  // indeks_ is the print record index, wiersz_ the table row it shows, and ile_ the record count
  // that decides the last record.
  int indeks_ = 0, wiersz_ = 0, ile_ = 0;
};

}  // namespace

// ---- columns the table does not show

void TRapObrMag::UkryjKolumnyPozaTabela(TMPrintBand* b) {
  // Only kinds 2, 4, 5, 8 and 9 are handled; any other kind returns without touching the band.
  std::vector<TPoleLinii> pola;
  switch (RodzajRaportu) {
    case 2: pola = Pola(kPolaObrotow); break;
    case 4: pola = Pola(kPolaSprzedazy); break;
    case 8: pola = Pola(kPolaZaleglych); break;
    case 5: case 9:
      pola = Pola(kPolaStanow);
      for (TPoleLinii& p : pola)
        if (AnsiString(p.Pole) == "Kod") p.Kolumna = KolumnaKodu(KodNaWydruku);
      break;
    default: return;
  }
  for (const TPoleLinii& p : pola) {
    // Unlike Schemat::Pola this walks all fields at once and hides each field's "HS" and "_CR"
    // columns when the table does not show its column.
    if (CzyKolumnaTabeli(p.Kolumna)) continue;
    for (const char* przedrostek : {"HS", "_CR"})
      if (TMPrintColumn* k = b->GetColumns()->Find(AnsiString(przedrostek) + p.Pole)) k->SetActive(false);
  }
}

// ---- goods-turnover bands (kinds 2, 4, 8 and the default)

namespace {
// Declared here because they are defined below, after the band handler that calls them.
void PodpisNazwy(TRapObrMag& r);
void PodpisMarzy(TRapObrMag& r);
}  // namespace

void TRapObrMag::BLiniaTowarowPlacement(TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
  Schemat s(*this, b, d, o);
  TRekordLinii opis;
  // Kind 8 prints the overdue-goods fields; every other kind goes through this band with the sales
  // fields.
  opis.pola = RodzajRaportu == 8 ? Pola(kPolaZaleglych) : Pola(kPolaSprzedazy);
  // For kind 4 with WszystkieTowary one record is added past the table rows to carry the
  // deviation. With 5 rows, records 0 to 4 are lines and record 5 is the deviation record with the
  // sums.
  const bool odchylenie = RodzajRaportu == 4 && WszystkieTowary;
  if (odchylenie) s.UstawIle(s.Ile() + 1);
  // The header is set on its own here, because the line between header and closing differs on the
  // deviation record.
  s.Naglowek();
  if (!o->SkipHeader && RodzajRaportu == 8) {
    // For kind 8 with price kind 0, the value column's header reads as two lines. FieldByName is
    // used without a guard, so the field must exist on this band.
    if (TowZalegRodzajCen == 0) {
      TStringList* l = b->FieldByName("LDetBrt")->GetLines();
      l->Clear();
      l->Add(rapobrmag::Tekst("LinesAdd", "Wartość"));
      l->Add(rapobrmag::Tekst("LinesAdd_00001", "zak. net."));
    }
    // The stock and percent columns, both header and frame, follow the two options on every record
    // that prints the header.
    for (const char* k : {"HSStan", "_CRamka4"})
      if (TMPrintColumn* c = b->GetColumns()->Find(k)) c->SetActive(TowZalegPokazStan);
    for (const char* k : {"HSProcStanu", "_CRBrtMag"})
      if (TMPrintColumn* c = b->GetColumns()->Find(k)) c->SetActive(TowZalegPokazProcent);
  } else if (!o->SkipHeader) {
    // Every kind other than 8 gets the margin caption when the header is printed.
    PodpisMarzy(*this);
  }
  // Runs on every record, even when the header is skipped.
  PodpisNazwy(*this);
  // On the deviation record Pola is not called, so no Lp or goods fields are written; only the net
  // and VAT deviations are printed, with two decimals.
  if (odchylenie && s.Ostatni()) {
    // The closing record of the deviation between the documents' VAT breakdown and the goods.
    b->RowByName("VSLinia")->SetActive(false);
    Wiersz(b, "VSOdch", true);
    Wiersz(b, "RPodOdch", true);
    Wpisz(b, "OdchNetto", Kwota(OdchylenieNetto));
    Wpisz(b, "OdchPodatek", Kwota(OdchylenieVat));
  } else {
    // Every other record hides the deviation rows, so they cannot linger from an earlier record.
    Wiersz(b, "VSOdch", false);
    Wiersz(b, "RPodOdch", false);
    s.Pola(opis);
  }
  // Runs for both cases, so when the deviation record is the last it also carries the sums.
  s.Zamkniecie(opis);
}

namespace {

// The caption of the name column by the goods choice (kinds 2, 4 and 8).
struct TPodpisNazwy {
  // Wybor is the goods choice value matched against TRapObrMag::Wybor; Id and Tekst are the text
  // identifier and its default.
  int Wybor;
  const char* Id;
  const char* Tekst;
};
const TPodpisNazwy kPodpisyNazwy[] = {
    {2, "FLTowarLinesText_00019", "Asortyment"}, {15, "FLTowarLinesText_00020", "Artykuł"},
    {3, "FLTowarLinesText_00021", "Kategoria"},  {4, "FLTowarLinesText_00022", "Producent"},
    {6, "FLTowarLinesText_00023", "Użytkownik"}, {8, "FLTowarLinesText_00024", "Dzień"},
    {9, "FLTowarLinesText_00025", "Tydzień od dnia"}, {10, "FLTowarLinesText_00026", "Miesiąc"},
    {16, "FLTowarLinesText_00008", "Kasa"},
};

void PodpisNazwy(TRapObrMag& r) {
  // A null field means this printout has no goods caption, and nothing is done.
  TMPrintField* f = r.PoleWydruku("LTowar");
  if (!f) return;
  AnsiString t = rapobrmag::Tekst("FLTowarLinesText_00027", "Nazwa towaru");
  for (const TPodpisNazwy& p : kPodpisyNazwy)
    if (p.Wybor == r.Wybor && (p.Wybor != 16 || r.RodzajRaportu == 4)) t = rapobrmag::Tekst(p.Id, p.Tekst);
  Tekst(f, t);
}

void PodpisMarzy(TRapObrMag& r) {
  TMPrintField* f = r.PoleWydruku("LMarza");
  if (!f) return;
  // A MarzaNetBrt other than 0 or 1 leaves the caption as the template has it.
  if (r.MarzaNetBrt == 0) Tekst(f, rapobrmag::Tekst("FLMarzaLinesText_00006", "Marża netto"));
  else if (r.MarzaNetBrt == 1) Tekst(f, rapobrmag::Tekst("FLMarzaLinesText_00007", "Marża brutto"));
}

}  // namespace

void TRapObrMag::BLiniaRapObrotowPlacement(TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
  TRekordLinii opis;
  opis.pola = Pola(kPolaObrotow);
  Schemat s(*this, b, d, o);
  s.Naglowek();
  // The turnover band never has the deviation record, so these rows are always hidden.
  Wiersz(b, "VSOdch", false);
  Wiersz(b, "RPodOdch", false);
  if (!o->SkipHeader) PodpisMarzy(*this);
  PodpisNazwy(*this);
  s.Pola(opis);
  s.Zamkniecie(opis);
  // The discount rows apply only with price choice 0 or 1. Each row is set on every record, so a
  // row turned on at the last record is never left on elsewhere.
  const bool rabaty = CenaObrMag == 0 || CenaObrMag == 1;
  Wiersz(b, "RowRabaty", s.Ostatni() && rabaty);
  Wiersz(b, "VSPrzec", s.Ostatni());
  Wiersz(b, "VSPoRabacie", s.Ostatni() && rabaty);
  if (!s.Ostatni()) return;
  // The table's totals rows below "Razem:": discounts, price changes, values after discounts.
  const struct {
    const char *Pole, *Kolumna;
    int Wiersz;
  } kSumy[] = {{"SRabatPocz", "WartPocz", 1},       {"SRabatPrzych", "WartPrzych", 1},
               {"SRabatNetto", "WartRozch", 1},     {"SRabatKon", "WartKon", 1},
               {"SPrzecKon", "WartPrzych", 2},      {"SWartPoczPoRab", "WartPocz", 3},
               {"SWartPrzychPoRab", "WartPrzych", 3}, {"SWartRozchPoRab", "WartRozch", 3},
               {"SWartKonPoRab", "WartKon", 3}};
  // Each field takes the totals row named in kSumy: 1 for discounts, 2 for price changes, 3 for
  // after discounts. Row 0 ("Razem:") was already written by Zamkniecie. Hidden columns are not
  // checked here.
  for (const auto& p : kSumy) {
    AnsiString t;
    getSummaryText(t, p.Wiersz, p.Kolumna);
    Wpisz(b, p.Pole, t);
  }
}

void TRapObrMag::TowZalegDostawyDrukujLinie(TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
  // "Asortyment" and "Asort" both read the "Asort" column, so a template with either field name
  // gets the text.
  static const TPoleLinii kPola[] = {{"Nazwa", "Nazwa"}, {"Kod", "Kod"},           {"Asortyment", "Asort"},
                                     {"Asort", "Asort"}, {"Kat", "Kat"},           {"NrDok", "NrDok"},
                                     {"Ilosc", "Ilosc"}, {"StanIlosc", "StanIlosc"}, {"SpBrutto", "WartSprzBrt"},
                                     {"ProcStanu", "WartPrzec"}};
  TRekordLinii opis;
  opis.pola = Pola(kPola);
  // Lp follows the table row rather than the print position.
  opis.lpWgWiersza = true;
  Schemat s(*this, b, d, o);
  s.Naglowek();
  if (!o->SkipHeader && TowZalegRodzajCen == 0) {
    TStringList* l = b->FieldByName("LDetBrt")->GetLines();
    l->Clear();
    l->Add(rapobrmag::Tekst("LinesAdd_00002", "Wartość"));
    l->Add(rapobrmag::Tekst("LinesAdd_00003", "zak. net."));
  }
  s.Pola(opis);
  // The date and the days overdue share one field, read by the table row. Cells "A" and "12" give
  // "A / 12". The field is not in kPola, so it is never hidden.
  AnsiString data, dni;
  getCellText(data, s.DanyWiersz(), "DataDok");
  getCellText(dni, s.DanyWiersz(), "IleDniZalega");
  Wpisz(b, "DataIleDni", data + " / " + dni);
  s.Zamkniecie(opis);
  // Overwrites the stock-quantity sum Zamkniecie wrote, so the last record prints that sum empty.
  if (s.Ostatni()) Wpisz(b, "SStanIlosc", AnsiString());
}

// ---- stock bands (kinds 5 and 9)

namespace {

// A header label by an option value: the field, the values it stands for, the default text
// and the text's identifier on each stock band (kind 9, kind 5, kind 5 by deliveries).
struct TEtykieta {
  const char* Pole;
  // Od and Do bound the option values the label covers, both inclusive. Id is picked by the band
  // index pasmo.
  int Od, Do;
  const char* Tekst;
  const char* Id[3];
};
// Price kind 0 to 3 gives the gross captions and 4 to 7 the net ones; any other value leaves both
// labels as they are. The field name "LCema" is matched as it stands.
const TEtykieta kEtykietyStanow[] = {
    {"LCema", 0, 3, "Cena\nbrutto", {"FLCenaLinesText_00006", "FLCenaLinesText_00004", "FLCenaLinesText_00002"}},
    {"LWartosc", 0, 3, "Wartość\nbrutto",
     {"FLWartosLinesText_00006", "FLWartosLinesText_00004", "FLWartosLinesText_00002"}},
    {"LCema", 4, 7, "Cena\nnetto", {"FLCenaLinesText_00007", "FLCenaLinesText_00005", "FLCenaLinesText_00003"}},
    {"LWartosc", 4, 7, "Wartość\nnetto",
     {"FLWartosLinesText_00007", "FLWartosLinesText_00005", "FLWartosLinesText_00003"}},
};
const TEtykieta kEtykietyMarzy[] = {
    {"LMarza", 0, 0, "Marża\nnetto", {"FLMarzaLinesText_00012", "FLMarzaLinesText_00010", "FLMarzaLinesText_00008"}},
    {"LMarza", 1, 1, "Marża\nbrutto", {"FLMarzaLinesText_00013", "FLMarzaLinesText_00011", "FLMarzaLinesText_00009"}},
};
// Code choice 0 to 3, in the same order as KolumnaKodu and KodWiersza.
const TEtykieta kEtykietyKodu[] = {
    {"LKod", 0, 0, "Kod\nkreskowy", {"FLKodLinesText_00012", "FLKodLinesText_00008", "FLKodLinesText_00004"}},
    {"LKod", 1, 1, "PKWiU", {"FLKodLinesText_00013", "FLKodLinesText_00009", "FLKodLinesText_00005"}},
    {"LKod", 2, 2, "Nazwa\nskrócona", {"FLKodLinesText_00014", "FLKodLinesText_00010", "FLKodLinesText_00006"}},
    {"LKod", 3, 3, "SWW / Indeks\ncentralny", {"FLKodLinesText_00015", "FLKodLinesText_00011", "FLKodLinesText_00007"}},
};
// The goods column's caption; the last entry stands for every other goods choice.
const TEtykieta kEtykietyTowaru[] = {
    {"LTowar", 2, 2, "Asortyment", {"FLTowarLinesText_00048", "FLTowarLinesText_00038", "FLTowarLinesText_00028"}},
    {"LTowar", 3, 3, "Kategoria", {"FLTowarLinesText_00050", "FLTowarLinesText_00040", "FLTowarLinesText_00030"}},
    {"LTowar", 4, 4, "Producent", {"FLTowarLinesText_00051", "FLTowarLinesText_00041", "FLTowarLinesText_00031"}},
    {"LTowar", 6, 6, "Użytkownik", {"FLTowarLinesText_00052", "FLTowarLinesText_00042", "FLTowarLinesText_00032"}},
    {"LTowar", 8, 8, "Dzień", {"FLTowarLinesText_00053", "FLTowarLinesText_00043", "FLTowarLinesText_00033"}},
    {"LTowar", 9, 9, "Tydzień od dnia", {"FLTowarLinesText_00054", "FLTowarLinesText_00044", "FLTowarLinesText_00034"}},
    {"LTowar", 10, 10, "Miesiąc", {"FLTowarLinesText_00055", "FLTowarLinesText_00045", "FLTowarLinesText_00035"}},
    {"LTowar", 11, 11, "Nazwa", {"FLTowarLinesText_00056", "FLTowarLinesText_00046", "FLTowarLinesText_00036"}},
    {"LTowar", 15, 15, "Artykuł", {"FLTowarLinesText_00049", "FLTowarLinesText_00039", "FLTowarLinesText_00029"}},
    {"LTowar", -1, -1, "Nazwa towaru", {"FLTowarLinesText_00057", "FLTowarLinesText_00047", "FLTowarLinesText_00037"}},
};

// Sets the labels whose values hold the option's value; answers whether one did.
template <size_t N>
bool Etykiety(TMPrintBand* b, const TEtykieta (&t)[N], int wartosc, int pasmo) {
  bool jest = false;
  // Every matching entry is applied, not just the first. A match counts even when the band lacks
  // the field, so the fallback is not used in that case.
  for (const TEtykieta& e : t)
    if (wartosc >= e.Od && wartosc <= e.Do) {
      if (TMPrintField* f = b->FindField(e.Pole)) f->GetLines()->SetText(rapobrmag::Tekst(e.Id[pasmo], e.Tekst));
      jest = true;
    }
  return jest;
}

// The header labels of the stock bands by the price kind, margin basis and code (pasmo: 0 kind
// 9, 1 kind 5, 2 kind 5 by deliveries).
void EtykietyStanow(TRapObrMag& r, TMPrintBand* b, int pasmo) {
  Etykiety(b, kEtykietyStanow, r.CenaIlWart, pasmo);
  Etykiety(b, kEtykietyMarzy, r.MarzaNetBrt, pasmo);
  Etykiety(b, kEtykietyKodu, r.KodNaWydruku, pasmo);
}

// The goods column's caption by the goods choice, on every record.
void PodpisTowaruStanow(TRapObrMag& r, TMPrintBand* b, int pasmo) {
  // A goods choice with no entry of its own, such as 0 or 12, gets the default caption "Nazwa
  // towaru".
  if (!Etykiety(b, kEtykietyTowaru, r.Wybor, pasmo)) Etykiety(b, kEtykietyTowaru, -1, pasmo);
}

}  // namespace

namespace {

// The code of a row by the code choice; another choice keeps the bar code.
AnsiString KodWiersza(const ObrMagRec& w, int kod) {
  switch (kod) {
    case 1: return w.Pkwiu;
    case 2: return w.NazwaSkr;
    case 3: return w.Sww;
    default: return w.Kod;
  }
}

// The stock row a record of kinds 5 and 9 prints (with suppliers, the current supplier's).
ObrMagRec* WierszStanow(TRapObrMag& r, int wiersz) {
  ObrMagGrupBuf* bufor = nullptr;
  // Kind 5 reads DaneIlWart. Kind 9 with Wybor 12 reads the chosen supplier group, only when its
  // index is in range. Other kind-9 choices read DaneStanow. Any other case, a negative row or a
  // failed PobierzWsk gives null.
  if (r.RodzajRaportu == 5 && r.DaneIlWart) bufor = &r.DaneIlWart->Wiersze;
  else if (r.RodzajRaportu == 9 && r.Wybor == 12) {
    if (r.WybranyDostawca >= 0 && r.WybranyDostawca < r.GrupyDostawcow.GetIlosc())
      bufor = &r.GrupyDostawcow.Rek(r.WybranyDostawca)->Wiersze1;
  } else if (r.RodzajRaportu == 9 && r.DaneStanow) {
    bufor = &r.DaneStanow->Wiersze;
  }
  ObrMagRec* w = nullptr;
  return bufor && wiersz >= 0 && bufor->PobierzWsk(wiersz, w) ? w : nullptr;
}

// Every quantity on the stock bands goes through this one format, so lines and sums look alike.
AnsiString Ilosc3(double v) { return TfTools(v).ToString(0, 3); }

// The line fields the stock bands take from their row rather than from a table column: the
// descriptions, stock levels and their deviations, discount, weight, the code by the code
// choice and the purchase values under the purchase rule.
void PolaWierszaStanow(TRapObrMag& r, TMPrintBand* b, int rekord, int wiersz, bool wgDostaw) {
  const ObrMagRec* w = WierszStanow(r, wiersz);
  // Without a row the fields keep the texts Schemat wrote from the table.
  if (!w) return;
  auto wpisz = [&](const char* pole, const AnsiString& t) {
    // FindField is used, so a field the template lacks is skipped without an exception.
    if (TMPrintField* f = b->FindField(pole)) Tekst(f, t);
  };
  wpisz("MagNazwa", w->MagNazwa);
  wpisz("Asortyment", w->Asort);
  // Assortment and category are read from the table by the print record index, not by the row
  // looked up above.
  if (wgDostaw || r.RodzajRaportu == 9) {
    for (const char* k : {"Asort", "Kat"}) {
      AnsiString t;
      r.getCellText(t, rekord, k);
      wpisz(k, t);
    }
  }
  wpisz("Sww", w->Sww);
  const AnsiString* opisy[] = {&w->Opis1, &w->Opis2, &w->Opis3, &w->Opis4};
  for (int i = 0; i < 4; ++i) wpisz(("Opis" + AnsiString(i + 1)).c_str(), *opisy[i]);
  // Overwrites the code Schemat took from the table with the row's own code for the chosen code
  // kind.
  wpisz("Kod", KodWiersza(*w, r.KodNaWydruku));
  wpisz("StanMin", Ilosc3(w->StanMin));
  wpisz("StanMax", Ilosc3(w->StanMax));
  // Deviation is stock minus limit. Stock 4 with minimum 10 gives -6, and with maximum 8 gives -4.
  wpisz("OdchMin", Ilosc3(w->StanIlosc - w->StanMin));
  wpisz("OdchMax", Ilosc3(w->StanIlosc - w->StanMax));
  wpisz("ProcStanu", Kwota(w->WartPrzec));
  wpisz("RabatNetto", Kwota(w->RabatNetto));
  // Weight is quantity times kilograms per unit: 20 times 0.5 prints 10. A factor below 0.001
  // prints "-", and the by-deliveries band leaves the field alone.
  if (!wgDostaw) wpisz("WagaIlosc", w->IleKgL < 0.001 ? AnsiString("-") : Ilosc3(w->StanIlosc * w->IleKgL));
  // Purchase values and margins: none with "brak" purchase prices; the plain kind-5 band also
  // needs the right to see purchase prices.
  const bool zakup = r.CenyZak != 2 && (wgDostaw || r.RodzajRaportu == 9 || r.PrawoMarzy);
  // Clears the purchase and margin texts that Schemat copied from the table.
  if (!zakup)
    for (const char* pole : {"ZakNetto", "ZakBrutto", "ZakVat", "MarzaNetto", "MarzaProc"}) wpisz(pole, AnsiString());
}

}  // namespace

void TRapObrMag::LiniaStanyIlWartDrukuj(TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
  // The three entries differ only in wgDostaw; the band index follows from RodzajRaportu and
  // wgDostaw inside LiniaStanow.
  LiniaStanow(b, d, o, false);
}

void TRapObrMag::LiniaStanyIlWartWgDostawDrukuj(TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
  LiniaStanow(b, d, o, true);
}

void TRapObrMag::StanyNaDzienDrukujLinie(TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
  LiniaStanow(b, d, o, false);
}

void TRapObrMag::LiniaStanow(TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o, bool wgDostaw) {
  TRekordLinii opis;
  opis.pola = Pola(kPolaStanow);
  // The code column shows the code chosen for the printout, under its own label.
  for (TPoleLinii& p : opis.pola)
    if (AnsiString(p.Pole) == "Kod") p.Kolumna = KolumnaKodu(KodNaWydruku);
  // The price-change row is the stock bands' own sum row, so Zamkniecie shows it only on the last
  // record.
  opis.opcjonalne = {"VSPrzec"};
  // The deviation rows are off on every record; only kind 9 turns them on, at its last record.
  Wiersz(b, "VSOchylenia", false);
  Wiersz(b, "VSRazem", false);
  // Kind 9 gives band 0; kind 5 gives 1, or 2 by deliveries. This picks each label's text
  // identifier.
  const int pasmo = RodzajRaportu == 9 ? 0 : (wgDostaw ? 2 : 1);
  // Labels are set before Schemat prints, and only when the header shows; the goods caption is set
  // on every record.
  if (!o->SkipHeader) EtykietyStanow(*this, b, pasmo);
  PodpisTowaruStanow(*this, b, pasmo);
  Schemat s(*this, b, d, o);
  // By deliveries every record is its own row, whatever the grouping.
  const int wiersz = wgDostaw ? o->RecordIndex : s.DanyWiersz();
  s.Drukuj(opis);
  // Runs after Drukuj, so the row's own values replace the table texts written there.
  PolaWierszaStanow(*this, b, o->RecordIndex, wiersz, wgDostaw);
  if (!s.Ostatni()) return;
  if (RodzajRaportu == 9) {
    // The values left on rows without stock, and the totals with them (the table's second and
    // third totals rows); not by suppliers.
    const bool odchylenia = Wybor != 12 && DaneStanow &&
                            (std::fabs(DaneStanow->Sumy[DaneStanowNaDzien::ZeroweWart]) >= 0.0001 ||
                             std::fabs(DaneStanow->Sumy[DaneStanowNaDzien::ZeroweVat]) >= 0.0001 ||
                             std::fabs(DaneStanow->Sumy[DaneStanowNaDzien::ZeroweMarzaKwota]) >= 0.0001);
    Wiersz(b, "VSOchylenia", odchylenia);
    Wiersz(b, "VSRazem", odchylenia);
    const struct {
      const char *Pole, *Kolumna;
      int Wiersz;
    } kOdchylenia[] = {{"SOdchWartosc", "StanWart", 1},    {"SOdchVat", "StanVAT", 1},
                       {"SOdchMarzaKwot", "MarzaKwota", 1}, {"SWartoscRazem", "StanWart", 2},
                       {"SVatRazem", "StanVAT", 2},         {"SMarzaKwotRazem", "MarzaKwota", 2}};
    // Totals rows 1 and 2 of the table give the deviations and the grand totals, in the same
    // columns as the sums.
    for (const auto& p : kOdchylenia) {
      AnsiString t;
      getSummaryText(t, p.Wiersz, p.Kolumna);
      Wpisz(b, p.Pole, t);
    }
    // With purchase choice 2 under supplier grouping, the margin sum is printed empty.
    if (CenyZak == 2 && Wybor == 12) Wpisz(b, "SMarzaNetto", AnsiString());
    return;
  }
  if (RodzajRaportu != 5) return;
  // Kind 5 prints the stock totals its summary fills (the table's turnover totals stay empty).
  const bool zakup = CenyZak != 2 && (wgDostaw || PrawoMarzy);
  Wpisz(b, "SStanIlosc", TfTools(SumaStanIlosc).ToString(0, 3));
  Wpisz(b, "SStanWart", Kwota(SumaStanWart));
  Wpisz(b, "SStanWartosc", Kwota(SumaStanWart));
  Wpisz(b, "SStanVat", Kwota(SumaStanVAT));
  Wpisz(b, "SZakNetto", zakup ? Kwota(SumaWartZakNet) : AnsiString());
  Wpisz(b, "SMarzaNetto", zakup ? Kwota(SumaMarzaKwota) : AnsiString());
  Wpisz(b, "SMarzaProc", zakup ? FormatFloat("0.0", SumaMarzaProc) : AnsiString());
  Wpisz(b, "SWagaIlosc", Kwota(SumaWaga));
}

void TRapObrMag::VatStanyDrukujLinie(TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
  // Records follow the rate list StawkiVatStanow, not the table, so Schemat is not used here.
  const int i = o->RecordIndex, ile = StawkiVatStanow.GetIlosc();
  ObrMagRec w;
  StawkiVatStanow.Pobierz(i, w);
  for (const char* n : kWierszeNaglowka) b->RowByName(n)->SetActive(!o->SkipHeader);
  b->RowByName("VSLinia")->SetActive(true);
  Wpisz(b, "Nazwa", w.Nazwa);
  Wpisz(b, "Netto", Kwota(w.StanWart));
  Wpisz(b, "Podatek", Kwota(w.StanVAT));
  // Gross is net plus VAT: 100.00 and 23.00 give 123.00.
  Wpisz(b, "Brutto", Kwota(w.StanWart + w.StanVAT));
  // Records before the last hide the closing and deviation rows. The under-record row is turned
  // off only in text mode.
  if (ile != i + 1) {
    if (d->GetTextMode()) b->RowByName("VSPodRekordem")->SetActive(false);
    for (const char* n : {"VSSuma", "RPodSuma"}) b->RowByName(n)->SetActive(false);
    Wiersz(b, "VSOdchylenia", false);
    Wiersz(b, "VSRazem", false);
    return;
  }
  for (const char* n : {"VSPodRekordem", "VSSuma", "RPodSuma"}) b->RowByName(n)->SetActive(true);
  Wpisz(b, "SNetto", Kwota(SumaNettoStawek));
  Wpisz(b, "SPodatek", Kwota(SumaVatStawek));
  Wpisz(b, "SBrutto", Kwota(SumaNettoStawek + SumaVatStawek));
  // Only kind 9 with stock data can carry the deviation rows.
  if (RodzajRaportu != 9 || !DaneStanow) {
    Wiersz(b, "VSOdchylenia", false);
    Wiersz(b, "VSRazem", false);
    return;
  }
  const double d1 = DaneStanow->Sumy[DaneStanowNaDzien::ZeroweWart];
  const double d2 = DaneStanow->Sumy[DaneStanowNaDzien::ZeroweVat];
  const bool pokaz = std::fabs(d1) >= 0.0001 || std::fabs(d2) >= 0.0001;
  Wiersz(b, "VSOdchylenia", pokaz);
  Wiersz(b, "VSRazem", pokaz);
  // Net prices hold the net value and the VAT apart; gross prices hold the VAT inside the value.
  const bool netto = CenaIlWart >= 4 && CenaIlWart <= 7;
  // With net prices d1 is the net value. With gross prices d1 already holds the VAT. In net mode,
  // d1 100 and d2 23 give net 100, VAT 23 and gross 123; in gross mode, d1 123 and d2 23 give the
  // same three figures.
  const double odchNetto = netto ? d1 : d1 - d2, odchVat = d2, odchBrutto = netto ? d1 + d2 : d1;
  Wpisz(b, "SNettoRazem", Kwota(SumaNettoStawek + odchNetto));
  Wpisz(b, "SVatRazem", Kwota(SumaVatStawek + odchVat));
  Wpisz(b, "SBruttoRazem", Kwota(SumaNettoStawek + SumaVatStawek + odchBrutto));
  Wpisz(b, "SOdchNetto", Kwota(odchNetto));
  Wpisz(b, "SOdchVat", Kwota(odchVat));
  Wpisz(b, "SOdchBrutto", Kwota(odchBrutto));
}

void TRapObrMag::KontrahentDrukujLinie(TMPrintBand* b, TMPrintDocument*, TMPrintRecordDescription*) {
  // Prints the name of the supplier group chosen by WybranyDostawca.
  SprzZakKontrRec k;
  GrupyDostawcow.Pobierz(WybranyDostawca, k);
  Wpisz(b, "KontrNazwa", k.Nazwa);
}

// ---- VAT-rate breakdown of kind 4

void TRapObrMag::BSpNaKasPlacement(TMPrintBand* b, TMPrintDocument*, TMPrintRecordDescription* o) {
  const int i = o->RecordIndex;
  const bool naglowek = !o->SkipHeader;
  // The title, margin and header rows all follow SkipHeader, and the title text is written only
  // when they show.
  for (const char* n : {"TOpis", "TMargin", "RNadNaglowkiem", "RNaglowek1", "RNaglowek2", "RPodNaglowkiem"})
    b->RowByName(n)->SetActive(naglowek);
  if (naglowek)
    Tekst(b->FieldByName("Opis"), rapobrmag::Tekst("RapObrMBSpNaKasLinesText_00001", "Rozbicie na stawki VAT"));
  // The last record is decided by the record description's own count. The page-end row also closes
  // every page.
  const bool ostatni = o->RecordCount == i + 1;
  b->RowByName("RRekord")->SetActive(true);
  b->RowByName("RKoniecStrony")->SetActive(o->PageEnd || ostatni);
  b->RowByName("RSumy")->SetActive(ostatni);
  // Amounts are rounded to cents before formatting: 1.006 becomes 101 hundredths, which prints
  // "1.01".
  auto kwota = [](double v) { return Kwota(std::round(v * 100) / 100); };
  // The record index walks that many entries from the start, so records follow the container's
  // order and each step is linear.
  auto wpis = SumyOkresow->Wpisy.begin();
  std::advance(wpis, i);
  const SumyOkresowRec* e = wpis->second;
  Tekst(b->FieldByName("Stawka"), LkVatNaS(e->Klucz));
  const char* zak[] = {"ZakNetto", "ZakPodatek", "ZakBrutto"};
  const char* sprz[] = {"SprzNetto", "SprzPodatek", "SprzBrutto"};
  // Purchase values are columns 0 to 2 and sales values 3 to 5. Purchase values and their sums
  // print empty without PrawoMarzy.
  for (int k = 0; k < 3; ++k) {
    Tekst(b->FieldByName(zak[k]), PrawoMarzy ? kwota(e->Wartosc(k, 0)) : AnsiString());
    Tekst(b->FieldByName(sprz[k]), kwota(e->Wartosc(k + 3, 0)));
    if (ostatni) {
      Tekst(b->FieldByName(AnsiString("S_") + zak[k]), PrawoMarzy ? kwota(SumyOkresow->Suma(k, 0)) : AnsiString());
      Tekst(b->FieldByName(AnsiString("S_") + sprz[k]), kwota(SumyOkresow->Suma(k + 3, 0)));
    }
  }
}

// ---- value-column bands (kind 5 by warehouses, kind 10)

namespace {

// A column of the value-column printouts: key, title's text identifier and default, kind
// (256 text, 5 number), width, text width, and whether the title and the value wrap.
struct TKolumnaWartosci {
  // Klucz becomes the definition's NazwaPola and is what getWartoscRamki and getSumaRamki look up.
  const char* Klucz;
  const char* Id;
  const char* Tytul;
  int Rodzaj, Szerokosc, SzerokoscTekstu;
  bool ZawijajTytul, ZawijajWartosc;
};

void DodajKolumne(DfPrintBuf& kolumny, const TKolumnaWartosci& k, const AnsiString& tytul) {
  DfPrintRec d;
  d.NazwaPola = k.Klucz;
  d.Tytul = tytul;
  d.RodzajKolumny = k.Rodzaj;
  d.Szerokosc = k.Szerokosc;
  d.SzerokoscTekstu = k.SzerokoscTekstu;
  d.ZawijajTytul = k.ZawijajTytul;
  d.ZawijajWartosc = k.ZawijajWartosc;
  kolumny.Dodaj(d);
}

void DodajKolumne(DfPrintBuf& kolumny, const TKolumnaWartosci& k) {
  // A column without a text identifier keeps its default title as it stands.
  DodajKolumne(kolumny, k, k.Id ? rapobrmag::Tekst(k.Id, k.Tytul) : AnsiString(k.Tytul));
}

// Goods choices get name, code and unit columns; group choices get a name and unit; choice 11 gets
// the parameter name.
bool WyborTowarow(int wybor) { return wybor == 0 || wybor == 1 || wybor == 5; }
bool WyborGrup(int wybor) { return wybor == 2 || wybor == 3 || wybor == 4 || wybor == 15; }

const TKolumnaWartosci kTowaryMagazynow[] = {
    {"Nazwa", "dprTytulPol", "Nazwa towaru", 256, 550, 30, true, false},
    {"Kod", "dprTytulPol_00001", "Kod", 256, 240, 15, false, false},
    {"JM", "dprTytulPol_00002", "JM", 256, 110, 7, false, false},
};
const TKolumnaWartosci kGrupyMagazynow[] = {
    {"Nazwa", "dprTytulPol_00003", "Nazwa", 256, 550, 35, false, true},
    {"JM", "dprTytulPol_00004", "JM", 256, 110, 7, false, false},
};
const TKolumnaWartosci kParametrMagazynow = {"Nazwa", "dprTytulPol_00005", "Nazwa Towaru", 256, 550, 35, false, true};
// A pattern for the per-warehouse stock columns; its key and title are replaced for each
// warehouse.
const TKolumnaWartosci kStanMagazynu = {"", "dprTytulPolmrNazwa", " Stan", 5, 180, 12, true, false};
const TKolumnaWartosci kRazemMagazynow[] = {
    {"StanIlosc", "dprTytulPol_00006", "Razem Ilość", 5, 180, 12, true, false},
    {"StanWart", "dprTytulPol_00007", "Razem Wartość", 5, 180, 12, true, false},
};
// OdchyleniaStanow 1 adds the minimum pair, 2 the maximum pair and 3 both.
const TKolumnaWartosci kOdchMin[] = {
    {"OdchMin", "pObrMStanyIlWdprTytulPol", "Odch. od min.", 5, 150, 12, true, false},
    {"StanMin", "pObrMStanyIlWdprTytulPol_00001", "Stan min.", 5, 150, 12, true, false},
};
const TKolumnaWartosci kOdchMax[] = {
    {"OdchMax", "pObrMStanyIlWdprTytulPol_00002", "Odch. od maks.", 5, 150, 12, true, false},
    {"StanMax", "pObrMStanyIlWdprTytulPol_00003", "Stan maks.", 5, 150, 12, true, false},
};

const TKolumnaWartosci kTowaryHistorii[] = {
    {"Nazwa", "dprTytulPol_00008", "Nazwa towaru", 256, 380, 35, false, true},
    {"Kod", "dprTytulPol_00009", "Kod", 256, 220, 15, false, false},
};
const TKolumnaWartosci kGrupaHistorii = {"Nazwa", "dprTytulPol_00010", "Nazwa towaru", 256, 350, 35, false, true};

// The band's own name column gives way to a name column among the definitions (which then
// holds the field "Nazwa"); without one the band keeps its own.
void WlasnaNazwa(TMPrintBand* b, const DfPrintBuf& kolumny) {
  // Every definition is scanned for a "Nazwa" key before anything on the band changes.
  bool zDefinicji = false;
  for (int i = 0; i < kolumny.GetIlosc(); ++i) {
    DfPrintRec d;
    kolumny.Pobierz(i, d);
    zDefinicji = zDefinicji || d.NazwaPola == "Nazwa";
  }
  if (!zDefinicji) return;
  for (const char* pole : {"Nazwa", "LNazwa", "SNazwa"})
    for (int i = 0; i < b->GetFields()->GetCount(); ++i)
      if (b->GetFields()->GetItem(i)->GetName() == pole) {
        // The loop breaks after each deletion, so shifted indices are never reused; only the first
        // field of each name goes.
        b->GetFields()->Delete(i);
        break;
      }
  for (const char* k : {"HSNazwa", "_CRamka3"})
    if (TMPrintColumn* c = b->GetColumns()->Find(k)) {
      // Zero widths hide the band's own name column without removing it.
      c->SetWidth(0);
      c->SetDefaultWidth(0);
      c->SetTextWidth(0);
    }
}

}  // namespace

void TRapObrMag::StanyIlWartUstawWydruk() {
  DfPrintBuf& k = KolumnyWydruku;
  // The definitions are rebuilt in order: name columns, one stock column per warehouse, the
  // totals, then the chosen deviation pairs.
  k.Czysc();
  if (WyborTowarow(Wybor))
    for (const auto& c : kTowaryMagazynow) DodajKolumne(k, c);
  else if (WyborGrup(Wybor))
    for (const auto& c : kGrupyMagazynow) DodajKolumne(k, c);
  else if (Wybor == 11)
    DodajKolumne(k, kParametrMagazynow);
  const AnsiString stan = rapobrmag::Tekst(kStanMagazynu.Id, kStanMagazynu.Tytul);
  MagRec m;
  for (int i = 0; i < BufMagazynow.GetIlosc(); ++i) {
    BufMagazynow.Pobierz(i, m);
    TKolumnaWartosci c = kStanMagazynu;
    // For example warehouse 7 gives "MagId_7_StanIlosc". The pointer into klucz is used only while
    // DodajKolumne copies it into NazwaPola within this pass.
    const AnsiString klucz = "MagId_" + AnsiString(m.MagId) + "_StanIlosc";
    c.Klucz = klucz.c_str();
    DodajKolumne(k, c, m.Nazwa + stan);
  }
  for (const auto& c : kRazemMagazynow) DodajKolumne(k, c);
  if (OdchyleniaStanow == 1 || OdchyleniaStanow == 3)
    for (const auto& c : kOdchMin) DodajKolumne(k, c);
  if (OdchyleniaStanow == 2 || OdchyleniaStanow == 3)
    for (const auto& c : kOdchMax) DodajKolumne(k, c);
  WlasnaNazwa(PasmoRapExt.get(), k);
}

void TRapObrMag::HistoriaUstawWydruk() {
  DfPrintBuf& k = KolumnyWydruku;
  k.Czysc();
  if (WyborTowarow(Wybor))
    for (const auto& c : kTowaryHistorii) DodajKolumne(k, c);
  else if (WyborGrup(Wybor))
    DodajKolumne(k, kGrupaHistorii);
  // One value column per change in the working history, keyed "Stan_0", "Stan_1" and so on; with
  // no history there are none.
  const ZmStanuBuf* dni = HistoriaStanuRob ? &HistoriaStanuRob->Zmiany : nullptr;
  for (int n = 0; dni && n < dni->GetIlosc(); ++n) {
    const AnsiString klucz = "Stan_" + AnsiString(n);
    // Titles carry the change's date only with Param1 0 or 1, otherwise they are empty.
    const AnsiString tytul = Param1 == 0 || Param1 == 1 ? Data2String(dni->Rek(n)->Data) : AnsiString();
    DodajKolumne(k, {klucz.c_str(), nullptr, "", 5, 180, 13, false, false}, tytul);
  }
  WlasnaNazwa(PasmoLinia, k);
}

void TRapObrMag::getWartoscRamki(AnsiString& tekst, int wiersz, int kolumna) {
  DfPrintRec* d = nullptr;
  KolumnyWydruku.PobierzWsk(kolumna, d);
  // The printout's row is mapped to the table row under Wybor 2, as in Schemat.
  const int w = Wybor == 2 ? getIndeksWezla(wiersz) : wiersz;
  const AnsiString& k = d->NazwaPola;
  // For kind 5 the stock limits and their deviations come from the row; they print empty when
  // there is no row.
  if (RodzajRaportu == 5 && (k == "StanMin" || k == "StanMax" || k == "OdchMin" || k == "OdchMax")) {
    // Stock levels and their deviations are quantities.
    const ObrMagRec* r = WierszStanow(*this, w);
    tekst = AnsiString();
    if (!r) return;
    const double v = k == "StanMin" ? r->StanMin : k == "StanMax" ? r->StanMax
                   : k == "OdchMin" ? r->StanIlosc - r->StanMin : r->StanIlosc - r->StanMax;
    tekst = Ilosc3(v);
    return;
  }
  // The "JM" key reads the unit name column; every other key is used as the table column name.
  getCellText(tekst, w, k == "JM" ? AnsiString("JMNazwa") : k);
}

void TRapObrMag::getSumaRamki(AnsiString& tekst, int kolumna) {
  DfPrintRec* d = nullptr;
  KolumnyWydruku.PobierzWsk(kolumna, d);
  // The name column carries the total's caption, and code and unit stay empty.
  if (d->NazwaPola == "Nazwa") {
    tekst = rapobrmag::Tekst("TRapObrMSumaRamki", "Razem:");
    return;
  }
  if (d->NazwaPola == "Kod" || d->NazwaPola == "JM") {
    tekst = AnsiString();
    return;
  }
  if (RodzajRaportu == 5) {
    // The stock totals of kind 5 are its summary's; the stock levels have no total.
    const AnsiString& k = d->NazwaPola;
    // The summary sums for kind 5 replace the table's totals; the limit columns print no total.
    if (k == "StanIlosc") tekst = TfTools(SumaStanIlosc).ToString(0, 3);
    else if (k == "StanWart") tekst = Kwota(SumaStanWart);
    else if (k == "StanVAT") tekst = Kwota(SumaStanVAT);
    else if (k == "WagaIlosc") tekst = Kwota(SumaWaga);
    else if (k == "StanMin" || k == "StanMax" || k == "OdchMin" || k == "OdchMax") tekst = AnsiString();
    else getSummaryText(tekst, 0, k);
    return;
  }
  getSummaryText(tekst, 0, d->NazwaPola);
}

void TRapObrMag::StanyIlWartDrukujLinie(TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
  // Both value-column printouts share one line handler driven by KolumnyWydruku.
  HistoriaDrukujLinie(b, d, o);
}

void TRapObrMag::HistoriaDrukujLinie(TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
  Schemat s(*this, b, d, o);
  // Called with the record count Schemat derived, so grouping under Wybor 2 is counted as in the
  // other bands.
  WypelnijWierszRamki(s.Ile(), b, d, o);
  TRekordLinii opis;
  // Only the name goes through Schemat, giving Lp and, under Wybor 2, the tree codes; header and
  // closing rows are not touched here.
  opis.pola = {{"Nazwa", "Nazwa"}};
  s.Pola(opis);
  // The header row grows to the titles that wrap (a warehouse's name and " Stan") among the
  // columns of this subpage.
  if (o->PagePosition != 0) return;
  std::vector<TMPrintField*> etykiety;
  // At most 32 labels are gathered. A label counts only when it wraps and its value column is
  // active on this subpage.
  for (int i = 0; i < KolumnyWydruku.GetIlosc() && etykiety.size() < 32; ++i) {
    DfPrintRec* k = nullptr;
    KolumnyWydruku.PobierzWsk(i, k);
    TMPrintField* f = b->FindField("LblWart" + AnsiString(i));
    if (f && f->GetAutoBreak() && k->KolWartosci && k->KolWartosci->GetActive()) etykiety.push_back(f);
  }
  if (!etykiety.empty())
    b->RowByName("VSNagl")->AdjustToFields(etykiety.data(), static_cast<int>(etykiety.size()), d->GetTextMode(), true);
}

// ---- packaging (kinds 11 and 13)

namespace {

// Rows and fields of one packaging record: the header rows on the first record of a run on a
// page, the line, the sums under the counterparty's last row.
void LiniaOpakowan(TRapObrMag& r, TMPrintBand* b, TMPrintRecordDescription* o, const OpakZalegRec& k,
                   const char* const* naglowek, size_t ile, bool podKazdym, const TPoleLinii* pola, size_t polaIle) {
  const bool pierwszy = o->PagePosition == 0;
  // Header rows show on the first record of a page and are hidden on the others.
  for (size_t n = 0; n < ile; ++n) b->RowByName(naglowek[n])->SetActive(pierwszy);
  b->RowByName("VSLinia")->SetActive(true);
  b->RowByName("VSPodRekordem")->SetActive(podKazdym);
  const int i = o->RecordIndex;
  // The last record is the counterparty's last row. It always shows the sum rows and the
  // under-record row, whatever podKazdym says.
  const bool ostatni = i == k.Wiersze.GetIlosc() - 1;
  for (const char* n : {"VSSuma", "RPodSuma"}) b->RowByName(n)->SetActive(ostatni);
  if (ostatni) b->RowByName("VSPodRekordem")->SetActive(true);
  Wpisz(b, "Lp", AnsiString(i + 1));
  for (size_t n = 0; n < polaIle; ++n) {
    AnsiString t;
    // Cells are read by the print record index with no grouping map, and sums by totals row 0 with
    // no hidden-column check.
    r.getCellText(t, i, pola[n].Kolumna);
    Wpisz(b, pola[n].Pole, t);
    if (ostatni) {
      r.getSummaryText(t, 0, pola[n].Kolumna);
      Wpisz(b, AnsiString("S") + pola[n].Pole, t);
    }
  }
}

// "Asort" and "Asortyment" both read the "Asort" column, so either field name in the template gets
// the text.
const TPoleLinii kPolaOpakowanLinii[] = {
    {"Nazwa", "Nazwa"}, {"Asort", "Asort"}, {"Asortyment", "Asort"}, {"Kat", "Kat"}, {"Sww", "Sww"},
    {"Kod", "KodKreskowy"}, {"Ilosc", "Ilosc"}, {"StanIlosc", "StanIlosc"}, {"SpBrutto", "WartSpBrt"},
};
const TPoleLinii kPolaWymianyLinii[] = {
    {"Nazwa", "Nazwa"}, {"Asortyment", "Asort"}, {"Asort", "Asort"}, {"Kat", "Kat"}, {"Sww", "Sww"},
    {"Kod", "KodKreskowy"}, {"Przychod", "Przychod"}, {"Rozchod", "Rozchod"}, {"PrzychodFakt", "PrzychodFakt"},
    {"RozchodFakt", "RozchodFakt"},
};

}  // namespace

void TRapObrMag::OpakZalegDrukujLinie(TMPrintBand* b, TMPrintDocument*, TMPrintRecordDescription* o) {
  // SekcjaOpakZaleg 0 prints the turnover buffer and any other value the other buffer;
  // KontrOpakZaleg picks the counterparty.
  const OpakZalegBuf& bufor = SekcjaOpakZaleg == 0 ? OpakZalegObrot : OpakZalegInne;
  OpakZalegRec k;
  bufor.Pobierz(KontrOpakZaleg, k);
  static const char* const kNaglowek[] = {"VSSkip",         "VSOpis1", "VSOpis2", "RNadNaglowkiem", "VSNagl",
                                          "VSNagl1",        "RPodNaglowkiem", "VSSkip1", "RNadRekordem"};
  // The counterparty and type lines are written only with the page's first record, where the
  // header rows show.
  if (o->PagePosition == 0) {
    Wpisz(b, "KontrNazwa", rapobrmag::Tekst("LinesTextAnsiStri_00015", "Kontrahent: ") + k.Nazwa);
    Wpisz(b, "StrumienOpak", rapobrmag::Tekst("LinesTextAnsiStri_00016", "Typ: ") + OpakZalegStrumien);
  }
  LiniaOpakowan(*this, b, o, k, kNaglowek, std::size(kNaglowek), false, kPolaOpakowanLinii,
                std::size(kPolaOpakowanLinii));
}

void TRapObrMag::WymOpakDrukujLinie(TMPrintBand* b, TMPrintDocument*, TMPrintRecordDescription* o) {
  OpakZalegRec k;
  // Without a balance, k stays as constructed and the name prints after the caption alone.
  if (BilansOpak) BilansOpak->Pobierz(KontrahentBilansuOpak, k);
  static const char* const kNaglowek[] = {"VSSkip",         "VSOpis1", "RNadNaglowkiem", "VSNagl",
                                          "RPodNaglowkiem", "VSNagl1", "VSSkip1",        "RNadRekordem"};
  // This band's header list lacks VSOpis2, so the row is switched off here on every record.
  b->RowByName("VSOpis2")->SetActive(false);
  if (o->PagePosition == 0) Wpisz(b, "KontrNazwa", rapobrmag::Tekst("LinesTextAnsiStri_00017", "Kontrahent: ") + k.Nazwa);
  LiniaOpakowan(*this, b, o, k, kNaglowek, std::size(kNaglowek), true, kPolaWymianyLinii, std::size(kPolaWymianyLinii));
}

// ---- rankings (kinds 14 and 16)

void TRapObrMag::RankingDrukujLinie(TMPrintBand* b, TMPrintDocument*, TMPrintRecordDescription* o) {
  // The header rows show only on the first record of each page.
  const int i = o->RecordIndex;
  const bool pierwszy = o->PagePosition == 0;
  for (const char* n : {"TMargin", "RNadNaglowkiem", "RNaglowek1", "RNaglowek2", "RPodNaglowkiem"})
    b->RowByName(n)->SetActive(pierwszy);
  // The column caption is "Dostawca" for kind 14 and "Producent" for kind 16.
  if (pierwszy && (RodzajRaportu == 14 || RodzajRaportu == 16))
    Wpisz(b, "N_Dostawca", RodzajRaportu == 14 ? rapobrmag::Tekst("FN_DostaLinesText", "Dostawca")
                                               : rapobrmag::Tekst("FN_DostaLinesText_00001", "Producent"));
  b->RowByName("RRekord")->SetActive(true);
  // Both margin fields read the "MarzaKwota" column, so either field name in the template gets the
  // amount.
  static const TPoleLinii kPola[] = {{"Dostawca", "Nazwa"},           {"KontrahentSkrot", "KontrahentSkrot"},
                                     {"Udzial", "UdzialWSprzed"},     {"SprzedazNetto", "WartSprzNet"},
                                     {"MarzaProc", "MarzaProc"},      {"MarzaKwota", "MarzaKwota"},
                                     {"MarzaNetto", "MarzaKwota"}};
  Wpisz(b, "Lp", AnsiString(i + 1));
  for (const TPoleLinii& p : kPola) {
    AnsiString t;
    getCellText(t, i, p.Kolumna);
    Wpisz(b, p.Pole, t);
  }
  // Without a ranking no record is last, so the page-end and sum rows never show.
  const bool ostatni = Ranking && Ranking->GetIlosc() == i + 1;
  b->RowByName("RKoniecStrony")->SetActive(ostatni);
  b->RowByName("RSumy")->SetActive(ostatni);
  if (!ostatni) return;
  Wiersz(b, "VSPrzec", true);
  // Three sums come from the table's first totals row.
  for (const TPoleLinii& p : {TPoleLinii{"S_SprzedazNetto", "WartSprzNet"}, TPoleLinii{"S_MarzaProc", "MarzaProc"},
                              TPoleLinii{"S_MarzaKwota", "MarzaKwota"}}) {
    AnsiString t;
    getSummaryText(t, 0, p.Kolumna);
    Wpisz(b, p.Pole, t);
  }
}
