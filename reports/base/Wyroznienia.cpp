/*
 * Applies highlight filters to a report table. The text condition needs every blank-separated word
 * somewhere in the cell, ignoring case. The value condition reads the cell as a number and tests
 * it with up to two comparison codes joined by AND or OR. WierszeWyroznione asks the report,
 * through CzyWyroznic, about each row's two conditions and collects the matching rows.
 */
#include "reports/base/Wyroznienia.h"

#include <cmath>
#include <string>
#include <string_view>

#include "platform/brk/NumberTools.h"
#include "reports/base/FiltrWyroznienRec.h"
#include "reports/base/OrxRapOutput.h"

namespace {

// Comparison codes 1 ">", 2 ">=", 3 "<", 4 "<=", 5 "=", 6 "<>"; equality within 0.0001.
bool Porownanie(double v, int akcja, double prog) {
  switch (akcja) {
    case 1: return v > prog;
    case 2: return v >= prog;
    case 3: return v < prog;
    case 4: return v <= prog;
    case 5: return std::fabs(v - prog) < 0.0001;
    case 6: return std::fabs(v - prog) >= 0.0001;
    // Any other code, including 0 for a condition that is switched off, is never met.
    default: return false;
  }
}

bool WarunekWartosci(const FiltrWyroznienRec& f, const AnsiString& komorka) {
  // A cell that is no number reads as 0, as the number tool does on error.
  const double v = static_cast<double>(TxfTools().FromString(komorka, 10, true).Value);
  const bool w1 = Porownanie(v, f.FAkcja1, f.FWartosc1);
  const bool w2 = Porownanie(v, f.FAkcja2, f.FWartosc2);
  // A code of 0 switches its condition off, so the other condition decides alone. With both on,
  // FCzyWarunekLub picks OR over AND. Example: codes 2 with 10 and 3 with 20 under AND pass "15"
  // and fail "25".
  if (f.FAkcja2 == 0) return w1;
  if (f.FAkcja1 == 0) return w2;
  return f.FCzyWarunekLub ? (w1 || w2) : (w1 && w2);
}

// Every word of the filter text, split at blanks, occurs somewhere in the cell; case does not
// matter, nor does the order of the words.
bool WarunekTekstu(const FiltrWyroznienRec& f, const AnsiString& komorka) {
  const std::string tekst = komorka.LowerCase().str();
  // An empty cell never matches.
  if (tekst.empty()) return false;
  const std::string slowa = f.FTekst.LowerCase().str();
  std::size_t od = 0;
  // Each pass takes the text up to the next blank, and od runs past the end after the last word.
  // Runs of blanks give empty segments, which the do_ > od test skips, so "ab  cd" needs only "ab"
  // and "cd".
  while (od <= slowa.size()) {
    std::size_t do_ = slowa.find(' ', od);
    if (do_ == std::string::npos) do_ = slowa.size();
    if (do_ > od && tekst.find(std::string_view(slowa).substr(od, do_ - od)) == std::string::npos) return false;
    od = do_ + 1;
  }
  return true;
}

}  // namespace

bool KomorkaWyrozniona(const FiltrWyroznienRec& f, bool tekstowy, const AnsiString& kolumna,
                       const AnsiString& tekstKomorki) {
  if (tekstowy) {
    // The text condition needs its switch on, a non-empty text and the filter's own text column
    // key.
    if (!f.FWyroznijTekst || f.FTekst.IsEmpty() || kolumna != f.KluczKolumnyTekstu()) return false;
    return WarunekTekstu(f, tekstKomorki);
  }
  if (!f.FWyroznijWartosci || (f.FAkcja1 == 0 && f.FAkcja2 == 0) || kolumna != f.KluczKolumnyWartosci())
    return false;
  return WarunekWartosci(f, tekstKomorki);
}

void WierszeWyroznione(IOrxRapOutput& raport, FiltrWyroznienRec* filtr, std::map<int, int>& wiersze) {
  wiersze.clear();
  const int ile = raport.getRowCount();
  // With no filter, or no column for either condition, every row maps to itself.
  if (!filtr || (filtr->FKolumna < 0 && filtr->FKolumnaTekst < 0)) {
    for (int i = 0; i < ile; ++i) wiersze[i] = i;
    return;
  }
  const AnsiString kWart = filtr->FKolumna >= 0 ? filtr->KluczKolumnyWartosci() : AnsiString();
  const AnsiString kTekst = filtr->FKolumnaTekst >= 0 ? filtr->KluczKolumnyTekstu() : AnsiString();
  // True joins the row's two conditions by OR, false by AND; the text condition is asked only when
  // the value result leaves the row undecided.
  const bool lub = filtr->CzyPokazac();
  int nast = 0;
  for (int i = 0; i < ile; ++i) {
    const bool wartosc = raport.CzyWyroznic(filtr, false, i, kWart);
    const bool wybrany = lub ? (wartosc || raport.CzyWyroznic(filtr, true, i, kTekst))
                             : (wartosc && raport.CzyWyroznic(filtr, true, i, kTekst));
    // Keys run consecutively from 0 and values are report rows: selecting rows 2 and 5 gives {0:2,
    // 1:5}.
    if (wybrany) wiersze[nast++] = i;
  }
}
