// The payments-per-day filler (a document still to be paid of the chosen currency, its
// liability or receivable amounts, amounts of expressions over it and over all of them) and
// the interest filler (a row of an interest note).
#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

namespace {
namespace pasmaplatnosci {

using M = TMakroWPasmie;

// Appends a text to the macro's output; every macro here only ever adds to `m.wynik`, so a macro
// with nothing to print leaves the output as it was.
void Dodaj(M& m, const AnsiString& t) { m.wynik += t.str(); }
AnsiString Data1(TDateTime d) { return TdtTools(d).ToString(1); }
// The expressions' current document to pay, which can be null; each macro that reads it checks for
// null first and prints nothing when it is.
const TORXDokDoZaplaty* D(M& m) { return m.w.GetWyrazenia()->BiezacyDokDoZaplaty; }
// An amount of one side: `naleznosc` picks the receivable's, else the liability's.
void Strona(M& m, bool naleznosc, bool pozostalo) {
  // Prints only when the current document's side matches the requested one: PNDWartoscZobow on a
  // receivable document prints nothing, and neither does PNDWartoscNalez on a liability.
  const TORXDokDoZaplaty* d = D(m);
  if (d && d->Naleznosc == naleznosc) Dodaj(m, TekstKwoty(pozostalo ? d->Pozostalo : d->Wartosc, m.format));
}

const std::vector<TMakroPasma> kPlatnosci = {
    {"PNDLP", false, [](M& m) { Dodaj(m, IntToStr(m.w.Lp)); }},
    {"PNDKodWaluty", false,
     [](M& m) {
       // The currency code of the list that is set; when no list is set the macro prints nothing.
       if (const TORXDokDoZaplatyWWalucie* l = m.w.GetWyrazenia()->DokDoZaplaty.GetUstawionaLista()) Dodaj(m, l->KodWaluty);
     }},
    {"PNDNrDok", false, [](M& m) { if (D(m)) Dodaj(m, D(m)->NrDok); }},
    {"PNDData", false, [](M& m) { if (D(m)) Dodaj(m, Data1(D(m)->Data)); }},
    {"PNDTermin", false, [](M& m) { if (D(m)) Dodaj(m, Data1(D(m)->Termin)); }},
    {"PNDDniSpoznienia", false, [](M& m) { if (D(m) && D(m)->DniSpoznienia > 0) Dodaj(m, IntToStr(D(m)->DniSpoznienia)); }},
    {"PNDWartoscZobow", true, [](M& m) { Strona(m, false, false); }},
    {"PNDPozostaloZobow", true, [](M& m) { Strona(m, false, true); }},
    {"PNDWartoscNalez", true, [](M& m) { Strona(m, true, false); }},
    {"PNDPozostaloNalez", true, [](M& m) { Strona(m, true, true); }},
    {"PNDKwota(", true,
     [](M& m) {
       double v = 0;
       // The amount is printed only when the expression evaluates; on a failed evaluation the
       // output is left unchanged.
       if (m.w.GetModul()->WyliczWyrazenie(v, m.zrodlo, m.pozycja, 25)) Dodaj(m, TekstKwoty(v, m.format));
     }},
    {"PNDSumaKwot(", true,
     [](M& m) {
       // Evaluating the sum can move the current document to pay across the documents it adds up.
       TORXWyrazeniaWydrukuDok* w = m.w.GetWyrazenia();
       // The row's own document to pay is current again after the sum, whatever it gave.
       struct Przywroc {
         const TORXDokDoZaplaty*& d;
         const TORXDokDoZaplaty* zapis;
         // The reference member writes the saved pointer back into the expressions' own field, and
         // the destructor runs on every exit from the lambda, including an exception from
         // WyliczWyrazenie.
         ~Przywroc() { d = zapis; }
       } przywroc{w->BiezacyDokDoZaplaty, w->BiezacyDokDoZaplaty};
       double v = 0;
       if (m.w.GetModul()->WyliczWyrazenie(v, m.zrodlo, m.pozycja, 26)) Dodaj(m, TekstKwoty(v, m.format));
     }},
};

// The filler's current interest row, which can be null; every interest macro checks it.
const TORXWyliczoneOdsetki* O(M& m) { return m.w.BiezaceOdsetki; }

const std::vector<TMakroPasma> kOdsetki = {
    {"ODLP", false, [](M& m) { Dodaj(m, IntToStr(O(m) ? O(m)->Numer : m.w.Lp)); }},
    {"ODNrDok", false, [](M& m) { if (O(m)) Dodaj(m, O(m)->NrDok); }},
    {"ODDataOd", false, [](M& m) { if (O(m)) Dodaj(m, Data1(O(m)->DataOd)); }},
    {"ODDataDo", false, [](M& m) { if (O(m)) Dodaj(m, Data1(O(m)->DataDo)); }},
    {"ODDni", false,
     [](M& m) {
       // The day count is inclusive, with trunc dropping the time of day: DataOd on day 100 and
       // DataDo on day 109 give 109 - 100 + 1 = 10.
       if (O(m)) Dodaj(m, IntToStr(static_cast<int>(std::trunc(O(m)->DataDo.Val) - std::trunc(O(m)->DataOd.Val)) + 1));
     }},
    {"ODZadluzenie", true, [](M& m) { if (O(m)) Dodaj(m, TekstKwoty(O(m)->Zadluzenie, m.format)); }},
    {"ODOdsetki", true, [](M& m) { if (O(m)) Dodaj(m, TekstKwoty(O(m)->Odsetki, m.format)); }},
    {"ODZadlIOdsetki", true,
     [](M& m) { if (O(m)) Dodaj(m, TekstKwoty(static_cast<long double>(O(m)->Zadluzenie) + O(m)->Odsetki, m.format)); }},
    {"ODProcent", true, [](M& m) { if (O(m)) Dodaj(m, TekstKwoty(O(m)->Procent, m.format)); }},
    {"ODNazwa", false, [](M& m) { if (O(m)) Dodaj(m, O(m)->Nazwa); }},
};

}  // namespace pasmaplatnosci
}  // namespace

void TORXWypelniaczePasm::WypelnijPlatnosciNaDzien(AnsiString& tekst, int lp) {
  // Lp must be set before Wypelnij, since PNDLP and ODLP read it while the macros run.
  Lp = lp;
  Wypelnij(tekst, pasmaplatnosci::kPlatnosci);
}

void TORXWypelniaczePasm::WypelnijOdsetki(AnsiString& tekst, int lp) {
  Lp = lp;
  Wypelnij(tekst, pasmaplatnosci::kOdsetki);
}
