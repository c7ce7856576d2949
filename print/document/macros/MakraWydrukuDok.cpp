// The macro vocabulary of document print layouts, family by family in the order the names
// are tried. Each row: the name, its options, its handler and what the handler reads.
#include "print/document/macros/MakraWydrukuDok.h"

#include <array>
#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/brk/NumberTools.h"
#include "platform/brk/TxTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXKontrahent.h"
#include "platform/suite/ORXKwotaSlownie.h"
#include "platform/suite/ORXListyTekstowDok.h"
#include "platform/suite/ORXNazwyWyliczen.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXRozliczenieFaktury.h"
#include "platform/suite/ORXStawkiVat.h"
#include "platform/suite/ORXSzczegoloweFormyPlatnosci.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "print/document/core/ORXOpcjeWydrukuDok.h"

namespace makra {
namespace {

using M = TDmORXWydrukDok;

// ---------------------------------------------------------------- handlers

// Row constructors.
TMakro W(const char* nazwa, Wartosc w, uint16_t opcje = 0) { return {nazwa, opcje, &Dopisz, w}; }
// A date row: the getter's date is printed whole (-1), as a time (4), or as part 0 to 3 (day,
// month, two- or four-digit year) through DopiszDate.
TMakro D(const char* nazwa, Data d, int czesc) { return {nazwa, 0, &DopiszDate, nullptr, d, czesc}; }
// A band row for Pasmo. A name ending in "(" gets CzytArg unless CzytDwa or CzytFormat already
// names its reader: "PozPrec(" gets CzytArg, while "PozRb(" keeps CzytDwa.
TMakro P(const char* nazwa, bool TWynikMakr::*flaga, uint16_t opcje = 0) {
  std::string n = nazwa;
  uint16_t czyt = n.back() == '(' && !(opcje & (CzytDwa | CzytFormat)) ? CzytArg : 0;
  return {nazwa, static_cast<uint16_t>(opcje | czyt), &Pasmo, nullptr, nullptr, 0, flaga};
}
// A row with its own handler and an int `arg` that the handler decodes.
TMakro X(const char* nazwa, Obsluga o, uint16_t opcje = 0, int arg = 0) { return {nazwa, opcje, o, nullptr, nullptr, arg}; }

// Text of the printed document, chosen by its meaning number.
AnsiString Tekst(M& m, int znaczenie) { return m.FDokument->GetTekst(znaczenie); }
AnsiString Liczba(long long v) { return IntToStr(v); }
AnsiString Data1(TDateTime d) { return TdtTools(d).ToString(1); }
// The printed document's automatic packaging-turnover document of the DRS or the returnable
// kind (null: none).
const TDmORXDokument* AutoObrOpak(TDmORXWydrukDok& m, bool drs) { return m.FDokument->GetAutoObrOpak(drs); }
AnsiString Czas(TDateTime d) { return TdtTools(d).ToString(3); }
// The element rule: a user, warehouse, till, account or bank never read yields nothing.
template <class E, class F>
AnsiString Z(const std::unique_ptr<E>& e, F pole) {
  // A null pointer counts like an empty element, so the getter is called only on an element that
  // was read.
  return !e || e->CzyPusty() ? AnsiString() : AnsiString(pole(*e));
}

// The five counterparty prefixes, handed to the document model's counterparty macros.
bool Kontrahent(TKrok& k, const TMakro& w) {
  // Picks the party by `arg` (0 company, 1 shop, 2 external counterparty, 3 counterparty, 4
  // payer). The counterparty model then gets the source, position and row name and fills `v`. Only
  // 3 and 4 pass the document, and only 4 passes true for the last argument.
  const TDmORXKontrahent* kontr = nullptr;
  const TDmORXDokument* dok = nullptr;
  switch (w.arg) {
    case 0: kontr = k.m.FFirma.get(); break;
    case 1: kontr = k.m.FSklep.get(); break;
    case 2: kontr = k.m.FKontrahentExt.get(); break;
    case 3: kontr = k.m.FKontrahent.get(), dok = k.m.FDokument; break;
    default: kontr = k.m.FPlatnik.get(), dok = k.m.FDokument; break;
  }
  AnsiString v;
  // A false result declines the name, so later rows with the same first letter are tried; on true
  // the model has moved `k.poz` past what it read.
  if (!TDmORXKontrahent::ObsluzTekstSpecWydrukuDlaKontrahenta(kontr, v, k.zrodlo, k.poz, w.nazwa, dok, w.arg == 4))
    return false;
  k.wynik += v;
  return true;
}

// Address fields: arg = field * 4 + whole address * 2 + street with numbers.
bool Adres(TKrok& k, const TMakro& w) {
  // Example: "KthAdresyUlica(" is packed as 2 * 4 + 0 * 2 + 1 = 9 and decoded as field 9 / 4 = 2,
  // whole address 9 & 2 = 0, street with numbers 9 & 1 = 1.
  k.wynik += k.m.PodstawAdresKontrahenta(k.zrodlo, k.poz, w.arg / 4, (w.arg & 2) != 0, (w.arg & 1) != 0);
  return true;
}

// Prints the settling document's number. When there is no settling document, or its number is
// empty, the number part of text 20 is added with " *" instead.
bool Faktura(TKrok& k, const TMakro&) {
  TDmORXDokument* f = k.m.FDokumentRozliczajacy.get();
  if (f) k.wynik += f->GetNrDok();
  if (!f || f->GetNrDok().IsEmpty()) {
    // An invoice issued in the head office: "date;number" in text 20.
    AnsiString t = Tekst(k.m, 20).Trim();
    // Pos is 1-based and returns 0 when absent. `sr` > 1 needs a non-empty part before ";" and
    // `sr` < Length a non-empty part after it. For "d;F/12", `sr` is 2 and "F/12 *" is printed.
    int sr = t.Pos(";");
    if (sr > 1 && sr < t.Length()) k.wynik += t.SubString(sr + 1, t.Length() - sr).Trim() + " *";
  }
  return true;
}

// Prints the document number without control codes. A duplicate adds a line with today's date; a
// deleted document, when marking is on, adds a line saying so. Each case also sets its flag for
// the caller.
bool NrDok(TKrok& k, const TMakro&) {
  k.wynik += TxTools(k.m.FDokument->GetNrDok()).DelControlCodes().GetText();
  if (k.m.FDuplikat) {
    k.wynik += "\r\nDUPLIKAT z dnia " + Data1(Date());
    k.out.czyDuplikat = true;
  }
  if (k.m.FZaznaczUsuniety && !k.m.FDokument->GetAktywny()) {
    k.wynik += "\r\nDOKUMENT USUNIĘTY";
    k.out.czyUsuniety = true;
  }
  return true;
}

// The document of the sale macros: the correction's following document when there is one.
TDmORXDokument& Sprzedaz(M& m) { return m.FDokumentBiezacy ? *m.FDokumentBiezacy : *m.FDokument; }

// Tried only for some document kinds (arg: 33 or 5/49); skipped for the others.
bool ZobowNalezn(TKrok& k, const TMakro& w) {
  bool faktura = w.arg == 33;
  // There are two rows with this name. On kind 33 the first row handles it; otherwise it declines
  // and the second row (arg 5) takes kinds 5 and 49. On any other kind both decline, and
  // "%ZobowNaleznNaWydruku" stays in the printout as text.
  if (faktura ? k.m.FTypDok != 33 : (k.m.FTypDok != 5 && k.m.FTypDok != 49)) return false;
  // Parameter 433 serves the invoice row and 434 the other one. Value 1 prints receivables, 2
  // prints both, and anything else prints nothing while still consuming the macro.
  int v = faktura ? k.m.FParametr433 : k.m.FParametr434;
  if (v == 1) k.wynik += "należności";
  else if (v == 2) k.wynik += "zobowiązania i należności";
  return true;
}

// The model reads from `k.poz` and decodes `arg`, which the Kursy rows set from 0 to 4.
bool Kursy(TKrok& k, const TMakro& w) {
  k.wynik += k.m.PodstawDaneKursu(k.zrodlo, k.poz, w.arg);
  return true;
}

// Currency tables of the document: arg 0 the label, 1 table numbers with dates, 2 table
// numbers, 3 dates. Each table number (compared without regard to case) and each date once,
// in the order of the rates' meanings; rates without a table number are left out.
bool TabeleWalut(TKrok& k, const TMakro& w) {
  TDmORXDokKursy* kursy = k.m.FDokument->GetKursy();
  std::vector<AnsiString> teksty;
  auto dodaj = [&](const AnsiString& t) {
    for (const AnsiString& b : teksty)
      if (b.SameText(t)) return;
    teksty.push_back(t);
  };
  // Meanings are probed from 0 upward until as many rates have been found as the list holds. The
  // 100000 cap ends the walk if the count and the meanings disagree.
  for (int z = 0, znalezione = 0; znalezione < kursy->GetIlosc() && z < 100000; ++z) {
    // A negative result means there is no rate with this meaning, and it is not counted.
    if (kursy->ZnajdzZnaczenie(z) < 0) continue;
    ++znalezione;
    AnsiString nr = kursy->GetNrTabeli(z).Trim();
    // A rate without a table number still counts towards `znalezione` but adds no text, not even
    // its date for arg 3.
    if (nr.IsEmpty()) continue;
    if (w.arg == 3) dodaj(Data1(kursy->GetData(z)));
    else dodaj(nr + (w.arg == 1 ? " z " + Data1(kursy->GetData(z)) : AnsiString()));
  }
  // When no rate has a table number, nothing is printed, not even the label.
  if (teksty.empty()) return true;
  if (w.arg == 0) {
    k.wynik += "Nr tabel wal.:";
    return true;
  }
  // Joined with ", ": two tables print "A/1, B/2".
  for (size_t i = 0; i < teksty.size(); ++i) k.wynik += (i ? ", " : "") + teksty[i];
  return true;
}

bool TekstWolny(TKrok& k, const TMakro& w) {
  // `arg` % 100 + 70 is the text's meaning, and `arg` >= 100 selects the counterparty's texts.
  // "Tekst3{" has arg 3 and reads meaning 73; "TekstKth3{" has arg 103 and reads meaning 73 from
  // the counterparty. The nesting state is passed on.
  k.wynik += k.m.PobierzTekstDokumentu(k.zrodlo, k.poz, 70 + w.arg % 100, w.arg >= 100, k.zagniezdzony);
  return true;
}

// Envelope lines, one per denomination with a count, the highest first: arg 0 count,
// 1 denomination, 2 currency, 3 amount.
bool Koperta(TKrok& k, const TMakro& w) {
  // With no denominations loaded, nothing is printed.
  if (!k.m.FNominalyWaluty) return true;
  for (auto it = k.m.FNominalyWaluty->rbegin(); it != k.m.FNominalyWaluty->rend(); ++it) {
    // Denominations with a count of 0 get no line.
    if (it->second == 0) continue;
    switch (w.arg) {
      case 0: k.wynik += Liczba(it->second); break;
      case 1: k.wynik += TekstKwoty(it->first, k.czyFormat); break;
      case 2: k.wynik += k.m.FSymbolWalutyNominalow; break;
      // The amount is denomination times count, so three 50s print 150.
      default: k.wynik += TekstKwoty(it->first * it->second, k.czyFormat); break;
    }
    k.wynik += "\r\n";
  }
  return true;
}

// Fleet-card parameters of text 375: "fleet;expiry yyyy-mm-dd;authorisation;terminal;registration".
bool Flota(TKrok& k, const TMakro& w) {
  AnsiString t = Tekst(k.m, 375);
  std::vector<std::string> czesci(5);
  size_t i = 0;
  // Splits at ";" into five parts, and any semicolons after the fourth stay in the last part:
  // "A;x;B;C;D;E" gives "D;E" as the registration. Missing parts are empty.
  for (char c : t.str()) {
    if (c == ';' && i < 4) ++i;
    else czesci[i] += c;
  }
  if (w.arg == 1) {
    TdtTools d;
    // An unreadable expiry date prints the default TDateTime instead of failing the printout.
    try {
      d.FromString(AnsiString(czesci[1]).Trim(), 1);
    } catch (...) {
      d.Value = TDateTime();
    }
    k.wynik += Data1(d.Value);
  } else {
    // Arguments 0, 2, 3 and 4 index the parts directly.
    k.wynik += AnsiString(czesci[static_cast<size_t>(w.arg)]).Trim();
  }
  return true;
}

// ---- amounts and expressions

// Expression rows: arg = context * 100 + price-list context (99: dropped in price-list
// mode) ; the text kind in the handler's name table.
enum Postac { Slownie, SlownieEuro, SlowniePlatnosci, Kwota, Ilosc3, Prec, Ilosc0, KwotaBezFlagi };
// One expression macro: its name, its evaluation context, and the form its value is printed in.
struct Wyrazenie {
  const char* nazwa;
  int kontekst, kontekstCennika;  // -1: dropped in price-list mode
  Postac postac;
};
// Indexed by the rows' `arg`: 0 to 2 are the words forms, 3 to 12 amounts, quantities and
// precisions, and 13 and 14 the packaging sums. Zbuduj adds the rows using 0 to 12 in one place
// and 13 and 14 with the packaging-settlement band.
const Wyrazenie kWyrazenia[] = {
    {"KwotaSlownie(", 6, 0, Slownie},       {"EuroSlownie(", 6, 0, SlownieEuro},
    {"PlatnoscKwotaSlownie(", 6, 0, SlowniePlatnosci},
    {"Kwota(", 6, 0, Kwota},                {"Ilosc(", 7, 1, Ilosc3},
    {"Prec(", 8, -1, Prec},                 {"VatSumaKwot(", 19, -1, Kwota},
    {"PozSumaKwot(", 13, 4, Kwota},         {"PozSumaIlosci(", 14, 5, Ilosc0},
    {"PozSumaPrec(", 15, -1, Prec},         {"PomSumaKwot(", 16, -1, Kwota},
    {"PomSumaIlosci(", 17, -1, Ilosc0},     {"PomSumaPrec(", 18, -1, Prec},
    {"RozOpSumaKwot(", 23, -1, Kwota},      {"RozOpSumaIlosci(", 24, -1, Ilosc0},
};

// Evaluates the parenthesised expression after the name in the row's context (its price-list
// context in price-list mode) and prints the value in the row's form.
bool WyrazenieKwoty(TKrok& k, const TMakro& w) {
  const Wyrazenie& r = kWyrazenia[w.arg];
  // A row dropped in price-list mode, such as "Prec(", still has its argument read and thrown
  // away, so the argument does not leak into the printout.
  if (k.m.FCennik && r.kontekstCennika < 0) {
    TDmORXWydrukDok::CzytajArgumentWNawiasie(k.zrodlo, k.poz);
    return true;
  }
  double v = 0;
  // A failed evaluation prints nothing, but the macro still counts as handled.
  if (!k.m.WyliczWyrazenie(v, k.zrodlo, k.poz, k.m.FCennik ? r.kontekstCennika : r.kontekst)) return true;
  switch (r.postac) {
    // Words use the home currency's two texts; EuroSlownie uses the document currency's symbol and
    // an empty second text.
    case Slownie: k.wynik += TekstKwotySlownie(v, k.m.FWalutaDomTekst3, k.m.FWalutaDomTekst4); break;
    case SlownieEuro: k.wynik += TekstKwotySlownie(v, k.m.FSymbolWaluty, ""); break;
    case SlowniePlatnosci: k.wynik += k.m.KwotaSlowniePlatnosci(v); break;
    case Kwota: case KwotaBezFlagi: k.wynik += TekstKwoty(v, k.czyFormat); break;
    // Ilosc3 prints with 3 as the digits argument and Ilosc0 with 0. The Format flag is set only
    // when the row matched its Format form.
    case Ilosc3: k.wynik += TekstIlosci(v, 3, false, k.czyFormat); break;
    case Ilosc0: k.wynik += TekstIlosci(v, 0, false, k.czyFormat); break;
    case Prec: k.wynik += TxfTools(v).ToString(4, 4); break;
  }
  return true;
}

// Context 0 for a price list and 6 otherwise, the same pair the plain words rows use.
bool KwotaSlownieWgKursu(TKrok& k, const TMakro&) {
  k.wynik += k.m.PodstawKwoteSlownieWgKursu(k.zrodlo, k.poz, k.m.FCennik ? 0 : 6);
  return true;
}

bool LicznikRozliczanych(TKrok& k, const TMakro&) {
  // The argument is a document type; it is always consumed, even when nothing is printed.
  int typ = TDmORXWydrukDok::CzytajLiczbeWNawiasie(k.zrodlo, k.poz);
  int ile = 0;
  // Prints the counter for that type only when the list holds it; prints nothing in price-list
  // mode or for an unknown type.
  if (!k.m.FCennik && k.m.FLicznikiRozliczanych.IndexOf(typ, ile) >= 0) k.wynik += Liczba(ile);
  return true;
}

// ---- after the stop

bool Strona(TKrok& k, const TMakro& w) {
  // Written back unchanged, so "%Strona" or "%IleStron" stays in the text for a later stage; the
  // flag tells the caller that one is present.
  k.wynik += AnsiString("%") + w.nazwa;
  k.out.czyStrona = true;
  return true;
}

bool KopiaEtykieta(TKrok& k, const TMakro& w) {
  // Written back as "%KopiaN{" followed by the expanded inner text and "}". The inner text is
  // expanded as nested and passes no flags up.
  k.wynik += AnsiString("%") + w.nazwa;
  k.wynik += k.m.CzytajTekstWKlamrach(k.zrodlo, k.poz, nullptr, nullptr, nullptr);
  k.wynik += "}";
  // `nrKopii` keeps the highest N seen, so "Kopia2{" followed by "Kopia1{" leaves 2.
  if (k.out.nrKopii < w.arg) k.out.nrKopii = w.arg;
  return true;
}

bool Gdy(TKrok& k, const TMakro&) {
  // Context 6 is the default; SprawdzWarunek changes it to 0 in price-list mode. The braced text
  // is read in both branches, so the walk continues after its "}"; only a true condition prints
  // the text and passes its flags up.
  if (k.m.SprawdzWarunek(k.zrodlo, k.poz, 6))
    k.wynik += k.m.CzytajTekstWKlamrach(k.zrodlo, k.poz, &k.out.czyVat, &k.out.czyPozycje, &k.out.czyRozliczenie);
  else
    k.m.CzytajTekstWKlamrach(k.zrodlo, k.poz, nullptr, nullptr, nullptr);
  return true;
}

bool PozGdy(TKrok& k, const TMakro&) {
  // The argument is read first, so it is consumed even when price-list mode drops the macro.
  AnsiString arg = TDmORXWydrukDok::CzytajArgumentWNawiasie(k.zrodlo, k.poz);
  if (k.m.FCennik) return true;
  // Passed on as "%PozGdy(" followed by the argument, for the position lines, and sets the
  // position flag.
  k.wynik += "%PozGdy(" + arg;
  k.out.czyPozycje = true;
  return true;
}

// arg 1: gross sale prices.
bool CenySp(TKrok& k, const TMakro& w) {
  // A document's sale prices are gross when the Dok row says so.
  auto q = orxsuite::Otworz(k.m.GetWykazy(), "select CenySpBrutto from Dok where DokId = ?", {k.m.FDokument->GetId()});
  // When there is no Dok row, the prices count as net.
  bool brutto = !q->Eof() && q->FieldByName("CenySpBrutto")->GetAsInteger() != 0;
  // In price-list mode neither form prints its text, though the text is still read past.
  if (!k.m.FCennik && brutto == (w.arg == 1))
    k.wynik += k.m.CzytajTekstWKlamrach(k.zrodlo, k.poz, &k.out.czyVat, &k.out.czyPozycje, &k.out.czyRozliczenie);
  else
    k.m.CzytajTekstWKlamrach(k.zrodlo, k.poz, nullptr, nullptr, nullptr);
  return true;
}

// The braced text when the document has what the macro names, else nothing: arg 0 a payment
// form, 1 an internal invoice number, 2 the advance-invoice kind, 3 any other invoice kind.
bool Jesli(TKrok& k, const TMakro& w) {
  TDmORXDokument& d = *k.m.FDokument;
  bool jest = false;
  switch (w.arg) {
    case 0:
      // A payment form counts only when its id exists in FormaPlatnosci.
      jest = !orxsuite::Otworz(k.m.GetWykazy(), "select 1 from FormaPlatnosci where FormaId = ?", {d.GetFormaPlatnosci()})->Eof();
      break;
    case 1: jest = !k.m.FNrDokWaluty.Trim().IsEmpty(); break;
    case 2: jest = d.GetFakturaZaliczkowa() == 1; break;
    case 3: jest = d.GetFakturaZaliczkowa() != 1; break;
    default: {  // the amounts have a view in a foreign currency
      const TDmORXDokument* kwoty = k.m.GetDokumentKwot();
      // The amounts document counts as foreign only when it is neither the document itself nor the
      // collective one.
      jest = kwoty && kwoty != k.m.FDokument && kwoty != k.m.FDokumentZbiorczy;
      break;
    }
  }
  // Only a true case prints the braced text and passes its three flags up; otherwise the text is
  // still read past.
  if (jest)
    k.wynik += k.m.CzytajTekstWKlamrach(k.zrodlo, k.poz, &k.out.czyVat, &k.out.czyPozycje, &k.out.czyRozliczenie);
  else
    k.m.CzytajTekstWKlamrach(k.zrodlo, k.poz, nullptr, nullptr, nullptr);
  return true;
}

bool CzasParametru(TKrok& k, const TMakro& w) {
  // Param1 and Param2 are read as minutes and Param3 as seconds, indexed by `arg` in the select's
  // column order.
  auto q = orxsuite::Otworz(k.m.GetWykazy(), "select Param1, Param2, Param3 from Dok where DokId = ?", {k.m.FDokument->GetId()});
  int v = q->Eof() ? 0 : q->GetField(w.arg)->GetAsInteger();
  // Only the part within one day is printed: 1500 minutes is 1500 / 1440 = 1.0417 days, which
  // leaves 0.0417, one hour. With no Dok row the value is 0, which prints midnight.
  double dni = w.arg == 2 ? v / 86400.0 : v / 1440.0;
  k.wynik += Czas(TDateTime(dni - std::floor(dni)));
  return true;
}

// A column of the vouchers (arg < 100) or cards breakdown of a cash-shift settlement; arg % 100
// is the suffix's code (as the currency columns number them).
bool FormyZmiany(TKrok& k, const TMakro& w) {
  int suffiks = w.arg % 100;
  bool karty = w.arg >= 100;
  // Suffixes 4, 5 and 13 include the settled amount and print nothing without right 74.
  if ((suffiks == 4 || suffiks == 5 || suffiks == 13) && !k.m.FPrawo74) return true;
  // Kind 1 is the cards breakdown and 0 the vouchers; when there is no breakdown, nothing is
  // printed.
  const TORXSzczegoloweFormyPlatnosci* r = k.m.GetRozliczenieFormPlatnosci(karty ? 1 : 0);
  if (!r) return true;
  for (int i = 0; i < r->GetIleSkladnikow(); ++i) {
    double o = r->GetOtwarcie(i), z = r->GetZamkniecie(i), rozl = r->GetRozliczenie(i), od = r->GetOdbiory(i),
           wpl = r->GetWplaty(i), wyp = r->GetWyplaty(i), zw = r->GetWyplatyZwroty(i), bank = r->GetWyplatyBank(i);
    double v = 0;
    switch (suffiks) {
      case 0:
        // The names column: one line per kind with no amount, hence the continue.
        k.wynik += AnsiString(karty ? "- karty: " : "- bony: ") + r->GetNazwa(i) + "\r\n";
        continue;
      case 1: v = o; break;
      case 2: v = z; break;
      case 3: v = z - o; break;
      case 4: v = rozl; break;
      case 5: v = z - o - rozl; break;
      case 6: v = od; break;
      case 7: v = rozl - od; break;
      case 9: v = wpl; break;
      case 10: v = wyp; break;
      case 11: v = zw; break;
      case 12: v = bank; break;
      case 13: v = rozl + o; break;
      // Example for suffix 14: z 250, o 100, wpl 50, zw 0, bank 0, wyp 20 and od 30 give 250 - 100
      // - 50 + 0 + 0 + 20 - 30 = 90.
      case 14: v = z - o - wpl + zw + bank + wyp - od; break;
      case 15: v = z - o - wpl + bank + wyp - od; break;
      // Suffixes not listed, such as 8, print 0 on each line.
      default: break;
    }
    // Each kind gets its own line, so the column lines up with the names column.
    k.wynik += TekstKwoty(v, k.czyFormat) + "\r\n";
  }
  return true;
}

bool WalutyRZK(TKrok& k, const TMakro& w) {
  // `arg` % 100 is the column kind and `arg` >= 100 asks for the home-currency sums; the model
  // builds the whole column.
  k.wynik += k.m.PodstawWalutyRZK(k.czyFormat, w.arg % 100, w.arg >= 100);
  return true;
}

// The payer prints in a frame of its own: frames without the payer, or a payer other than
// the counterparty.
bool OsobnyPlatnik(M& m) {
  // A payer id of 0 or less means there is no payer.
  int p = m.FDokument->GetPlatnikId();
  return m.FParametr816 || (p > 0 && p != m.FDokument->GetKontrId());
}

// The document's bank account and bank (arg < 10) or the second ones (arg >= 10); arg % 10:
// 0 the number's letters and digits, 1 the number formatted, 2 the name, 3 the type, 4 the
// bank's name, 5 its address, 6 its SWIFT code.
bool KontoBankowe(TKrok& k, const TMakro& w) {
  // These bind to the owning pointers themselves, so Z sees a null account as well as an unread
  // one.
  const auto& konto = w.arg >= 10 ? k.m.FKontoBankowe2 : k.m.FKontoBankowe;
  const auto& bank = w.arg >= 10 ? k.m.FBank2 : k.m.FBank;
  switch (w.arg % 10) {
    case 0: k.wynik += Z(konto, [](auto& e) { return TxTools(e.GetNumer()).DelAnyOtherChar("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").GetText(); }); break;
    case 1: k.wynik += Z(konto, [](auto& e) { return TDmORXKontoBankowe::FormatujNrKonta(e.GetNumer()); }); break;
    case 2: k.wynik += Z(konto, [](auto& e) { return e.GetNazwa(); }); break;
    case 3: k.wynik += Z(konto, [](auto& e) { return NazwaTypuKontaBankowego(e.GetTyp()); }); break;
    case 4: k.wynik += Z(bank, [](auto& e) { return e.GetNazwa(); }); break;
    case 5: k.wynik += Z(bank, [](auto& e) { return e.GetAdres(); }); break;
    default: k.wynik += Z(bank, [](auto& e) { return e.GetSWIFT(); }); break;
  }
  return true;
}
// One bank field under its second- and first-account names; `pole` is the `arg` % 10 code of
// KontoBankowe.
struct PoleKonta {
  const char* nazwa2;  // the second account's name
  const char* nazwa;
  int pole;
};
// Matching is by prefix and the first row wins, so longer names must come first. Each
// "…BezFormatu" name precedes its plain one, and the second-account rows are pushed before the
// first-account ones; otherwise "%NrKontaBankowego2" would match "NrKontaBankowego" and print "2"
// as text. The name and the description both read field 2.
const PoleKonta kPolaKonta[] = {
    {"NrKontaBankowego2BezFormatu", "NrKontaBankowegoBezFormatu", 0}, {"NrKontaBankowego2", "NrKontaBankowego", 1},
    {"NazwaKontaBankowego2", "NazwaKontaBankowego", 2}, {"OpisKontaBankowego2", "OpisKontaBankowego", 2},
    {"TypKontaBankowego2", "TypKontaBankowego", 3}, {"NazwaBanku2", "NazwaBanku", 4},
    {"AdresBanku2", "AdresBanku", 5}, {"SWIFTBanku2", "SWIFTBanku", 6},
};

// ---------------------------------------------------------------- the table

std::vector<TMakro> Zbuduj() {
  // The order of rows is the order names are tried within a first letter, so a name that begins
  // another must come after it.
  std::vector<TMakro> t;
  // Appends the given rows in their listed order.
  auto dodaj = [&](std::initializer_list<TMakro> w) { t.insert(t.end(), w); };

  // Dates of one stem: date text, day, month, two- and four-digit year.
  auto daty = [&](const char* data, const char* dzien, const char* miesiac, const char* rok2, const char* rok4, Data d) {
    // Five rows sharing one getter: the whole date, then parts 0 to 3.
    dodaj({D(data, d, -1), D(dzien, d, 0), D(miesiac, d, 1), D(rok2, d, 2), D(rok4, d, 3)});
  };

  // Company, shop, counterparties, addresses, numbers and dates.
  dodaj({X("Firma", &Kontrahent, BezDopasowania, 0),
         W("NumerRejestrowyBDO", +[](M& m, bool) { return m.GetWykazy()->Parametr(555)->GetAsString(); }),
         X("Sklep", &Kontrahent, BezDopasowania, 1), X("ExtKontr", &Kontrahent, BezDopasowania, 2)});
  // `pole` is the address field code, `caly` the whole-address flag and `ulica` the
  // street-with-numbers flag; they are packed by Adres's rule.
  struct PoleAdr { const char* n; int pole; int caly; int ulica; };
  const PoleAdr adresy[] = {{"KthAdresyAdres(", 1, 1, 0}, {"KthAdresyNazwa(", 1, 0, 0}, {"KthAdresyUlica(", 2, 0, 1},
                            {"KthAdresyNazwaUlicy(", 2, 0, 0}, {"KthAdresyNrDomu(", 14, 0, 0},
                            {"KthAdresyNrLokalu(", 15, 0, 0}, {"KthAdresyKod(", 3, 0, 0},
                            {"KthAdresyMiejscowosc(", 4, 0, 0}, {"KthAdresyFax(", 5, 0, 0},
                            {"KthAdresyTelefon(", 6, 0, 0}, {"KthAdresyEmail(", 7, 0, 0},
                            {"KthAdresyKomentarz(", 8, 0, 0}};
  // The address rows come before "Kth". The "Kth" rows skip the name check and are reached for any
  // name after "%K", so the longer address names are tried first.
  for (const PoleAdr& a : adresy) t.push_back(X(a.n, &Adres, 0, a.pole * 4 + a.caly * 2 + a.ulica));
  // FakturaDostawy is listed before Faktura, which begins it, so the longer name is tried first.
  dodaj({X("Kth", &Kontrahent, BezDopasowania, 3), X("KthPlatnik", &Kontrahent, BezDopasowania, 4),
         W("Dostawa", +[](M& m, bool) { return m.FNumeryDokNastepnych; }),
         W("Zwrot", +[](M& m, bool) { return m.FNumerDokPoprzedniego; }),
         W("FakturaDostawy", +[](M& m, bool) { return m.FNumeryDokRozliczajacych; }),
         W("ListaWZ", +[](M& m, bool) { return m.FListaWZ; }),
         W("ListaZwrotow", +[](M& m, bool) { return m.FListaZwrotow; }),
         W("ListaRozbieznosci", +[](M& m, bool) { return m.FListaRozbieznosci; }),
         W("NrWydania", +[](M& m, bool) { return m.FNumerDokPoprzedniego2; }), X("Faktura", &Faktura)});
  // The settling invoice's date rows print nothing when there is no settling document. They are
  // added before DataDod and DataPom, whose names begin DataDodFaktury and DataPomFaktury.
  daty("DataFaktury", "DzienFaktury", "MiesiacFaktury", "Rok2Faktury", "Rok4Faktury", +[](M& m, bool& jest) {
    jest = m.FDokumentRozliczajacy != nullptr;
    return jest ? m.FDokumentRozliczajacy->GetData() : TDateTime();
  });
  daty("DataDodFaktury", "DzienDodFaktury", "MiesiacDodFaktury", "Rok2DodFaktury", "Rok4DodFaktury", +[](M& m, bool& jest) {
    jest = m.FDokumentRozliczajacy != nullptr;
    return jest ? m.FDokumentRozliczajacy->GetDataDod() : TDateTime();
  });
  daty("DataPomFaktury", "DzienPomFaktury", "MiesiacPomFaktury", "Rok2PomFaktury", "Rok4PomFaktury", +[](M& m, bool& jest) {
    jest = m.FDokumentRozliczajacy != nullptr;
    return jest ? m.FDokumentRozliczajacy->GetDataPom() : TDateTime();
  });
  // The source document: the previous document of an automatic packaging turnover.
  dodaj({W("DokZrodNrDok", +[](M& m, bool) { return m.FDokumentPoprzedniSklepu ? m.FDokumentPoprzedniSklepu->GetNrDok() : AnsiString(); }),
         D("DokZrodData", +[](M& m, bool& jest) {
           // When there is no previous document, the date row prints nothing, just as the number
           // row does.
           jest = m.FDokumentPoprzedniSklepu != nullptr;
           return jest ? m.FDokumentPoprzedniSklepu->GetData() : TDateTime();
         }, -1),
         X("NrDok", &NrDok)});
  // The printed document always has these dates, so `jest` is set to true.
  daty("DataDok", "DzienDok", "MiesiacDok", "Rok2Dok", "Rok4Dok", +[](M& m, bool& jest) { return jest = true, m.FDokument->GetData(); });
  daty("DataDod", "DzienDod", "MiesiacDod", "Rok2Dod", "Rok4Dod", +[](M& m, bool& jest) { return jest = true, m.FDokument->GetDataDod(); });
  daty("DataPom", "DzienPom", "MiesiacPom", "Rok2Pom", "Rok4Pom", +[](M& m, bool& jest) { return jest = true, m.FDokument->GetDataPom(); });
  dodaj({W("DataPlatnosci", +[](M& m, bool) {
    // A zero date means no payment yet and prints "-".
    TDateTime d = m.GetRozliczenieFaktury()->DataOstatniejPlatnosci();
    return d.Val == 0 ? AnsiString("-") : Data1(d);
  })});
  daty("DataWydr", "DzienWydr", "MiesiacWydr", "Rok2Wydr", "Rok4Wydr", +[](M& m, bool& jest) { return jest = true, m.FDataWydruku; });
  // The time of printing, part 4.
  t.push_back(D("CzasWydr", +[](M& m, bool& jest) { return jest = true, m.FDataWydruku; }, 4));
  daty("DataZmiany", "DzienZmiany", "MiesiacZmiany", "Rok2Zmiany", "Rok4Zmiany", +[](M& m, bool& jest) { return jest = true, m.FDokument->GetZmiana(); });
  dodaj({D("CzasZmiany", +[](M& m, bool& jest) { return jest = true, m.FDokument->GetZmiana(); }, 4),
         D("CzasStanStacji", +[](M& m, bool& jest) {
           // Param1 is read as minutes into a day, and the fraction keeps it within one day. A
           // negative value wraps: -60 gives -0.0417 - floor(-0.0417) = 0.9583, an hour before
           // midnight.
           int min = m.FDokument->GetParam1();
           jest = true;
           return TDateTime(min / 1440.0 - std::floor(min / 1440.0));
         }, 4)});

  // Contracts, DRS, KSeF, exemptions, users, warehouses and tills.
  dodaj({
      W("RodzajKontraktu", +[](M& m, bool) { return GetNazwaRodzajuKontraktu(m.FDokument->GetRodzajKontraktu()); }),
      W("StatusWydaniaWorkowDRS", +[](M& m, bool) { return NazwaStatusuWydaniaWorkowDRS(m.FDokument->GetStatusWydaniaWorkowDRS()); }),
      W("TypOpakowanAutoObr", +[](M& m, bool) { return NazwaTypOpakowan(m.FDokument->GetOpcja8()); }),
      W("OOPDRSNrDok", +[](M& m, bool) { return AutoObrOpak(m, true) ? AutoObrOpak(m, true)->GetNrDok() : AnsiString(); }),
      W("OOPDRSData", +[](M& m, bool) { return AutoObrOpak(m, true) ? Data1(AutoObrOpak(m, true)->GetData()) : AnsiString(); }),
      W("OOPZwrNrDok", +[](M& m, bool) { return AutoObrOpak(m, false) ? AutoObrOpak(m, false)->GetNrDok() : AnsiString(); }),
      W("OOPZwrData", +[](M& m, bool) { return AutoObrOpak(m, false) ? Data1(AutoObrOpak(m, false)->GetData()) : AnsiString(); }),
      W("RodzajRachunkuKlienta", +[](M& m, bool) { return NazwaRodzajuRachunkuKlienta(Sprzedaz(m).GetRodzajRachunkuKlienta()); }, Zastepuje),
      W("RodzajSprzedazy", +[](M& m, bool) { return NazwaRodzajuSprzedazy(Sprzedaz(m).GetRodzajSprzedazy()); }, Zastepuje),
      W("TypSprzedazy", +[](M& m, bool) {
        // An installment invoice prints that text in place of the sale type. Like the other sale
        // rows, this row replaces the output built so far (Zastepuje).
        return Sprzedaz(m).GetFakturaRatalna() ? AnsiString("faktura ratalna") : NazwaTypuSprzedazy(Sprzedaz(m).GetTypSprzedazy());
      }, Zastepuje),
      W("TypSprzKlienta", +[](M& m, bool) { return NazwaTypuSprzedazyFKL(Sprzedaz(m).GetTypSprzedazyKlienta()); }, Zastepuje),
      W("PotwierdzenieKSeF", +[](M& m, bool) {
        // Printed for a KSeF document that has no KSeF number in text 311, or on a simplified
        // printout.
        return m.FCzyKSeF && (Tekst(m, 311).IsEmpty() || m.FWydrukUproszczony) ? AnsiString("Potwierdzenie zawarcia transakcji ") : AnsiString();
      }),
      W("NrUPOKSeF", +[](M& m, bool) { return m.FCzyKSeF ? Tekst(m, 328) : AnsiString(); }),
      W("NrKSeF", +[](M& m, bool) { return !m.FCzyKSeF ? AnsiString() : Tekst(m, 311).IsEmpty() ? AnsiString("-") : Tekst(m, 311); }),
      W("DataWystKSeF", +[](M& m, bool) {
        // With no KSeF number, "-" is printed instead of the date.
        return !m.FCzyKSeF ? AnsiString() : Tekst(m, 311).IsEmpty() ? AnsiString("-") : TdtTools(m.FDokument->GetDataWystKSeF()).ToString(7);
      }),
      W("StatusWysylkiKSeF", +[](M& m, bool) { return m.FCzyKSeF ? NazwaStatusuWysylkiDoKSeF(m.FDokument->GetStatusWysylkiDoKSeF()) : AnsiString(); }),
      W("RodzajWysylkiKSeF", +[](M& m, bool) { return m.FCzyKSeF ? NazwaRodzajuWysylkiDoKSeF(m.FDokument->GetRodzajWysylkiDoKSeF()) : AnsiString(); }),
      W("BladKSeF", +[](M& m, bool) { return m.FCzyKSeF ? Tekst(m, 326) : AnsiString(); }),
      W("SzczegolyBladuKSeF", +[](M& m, bool) { return m.FCzyKSeF ? Tekst(m, 327) : AnsiString(); }),
      W("PodstawaZwolnienia", +[](M& m, bool) {
        // Applies only to kinds 33 and 34 with sale kind 8. Text 324 holds the basis code, read as
        // 0 when it is not a number.
        bool ok = (m.FTypDok == 33 || m.FTypDok == 34) && m.FDokument->GetRodzajSprzedazy() == 8;
        return ok ? NazwaPodstawyZwolnienia(Tekst(m, 324).Trim().ToIntDef(0)) : AnsiString();
      }),
      W("PodstawaZwolnZPodatkuVAT", +[](M& m, bool) {
        bool ok = (m.FTypDok == 33 || m.FTypDok == 34) && m.FDokument->GetRodzajSprzedazy() == 8;
        return ok ? Tekst(m, 315) : AnsiString();
      }),
      W("Priorytet", +[](M& m, bool) { return Liczba(m.FDokument->GetParam1()); }),
      W("Autor", +[](M& m, bool) { return Z(m.FUzytkownik, [](auto& u) { return u.GetNazwisko(); }); }),
      W("Identyfikator", +[](M& m, bool) { return Z(m.FUzytkownik, [](auto& u) { return u.GetIdentyfikator(); }); }),
      W("Uzytkownik", +[](M& m, bool) { return m.GetWykazy()->GetBazaDanych()->GetNazwaUzytkownika(); }),
      W("KasjerNazwisko", +[](M& m, bool) {
        // Uses the next document's user when one was read; otherwise text 31, for kind 54 only.
        if (m.FUzytkownikDokNastepnego && !m.FUzytkownikDokNastepnego->CzyPusty()) return m.FUzytkownikDokNastepnego->GetNazwisko();
        return m.FTypDok == 54 ? Tekst(m, 31).Trim() : AnsiString();
      }),
      W("KasjerIdentyfikator", +[](M& m, bool) { return Z(m.FUzytkownikDokNastepnego, [](auto& u) { return u.GetIdentyfikator(); }); }),
      W("MagazynKoncowy", +[](M& m, bool) { return Z(m.FMagazyn2, [](auto& e) { return e.GetNazwa(); }); }),
      W("Magazyn", +[](M& m, bool) { return Z(m.FMagazyn, [](auto& e) { return e.GetNazwa(); }); }),
      W("NrKasy", +[](M& m, bool) { return Z(m.FKasa, [](auto& e) { return Liczba(e.GetNumer()); }); }),
  });

  // Bank accounts, payments and currencies.
  for (int drugie : {1, 0})
    for (const PoleKonta& r : kPolaKonta) t.push_back(X(drugie ? r.nazwa2 : r.nazwa, &KontoBankowe, 0, drugie * 10 + r.pole));
  // Within this list, NumerTabeliWalZData comes before NumerTabeliWal, which begins it.
  dodaj({
      W("DataTerminuPlatnosci", +[](M& m, bool) {
        TDmORXDokument& d = *m.FDokument;
        // The due date follows from the document's kind, its two dates and its term, by the
        // document model's rule.
        return Data1(TDmORXDokument::UstalDatePlatnosci(d.GetTypDok(), d.GetData(), d.GetDataDod(), d.GetTerminPlatnosci()));
      }),
      W("OpisPlatnosci", +[](M& m, bool) {
        TDmORXDokument& d = *m.FDokument;
        auto q = orxsuite::Otworz(m.GetWykazy(), "select Nazwa, ZTerminem from FormaPlatnosci where FormaId = ?", {d.GetFormaPlatnosci()});
        // An unknown payment form prints nothing.
        if (q->Eof()) return AnsiString();
        AnsiString out = q->FieldByName("Nazwa")->GetAsString();
        if (q->FieldByName("ZTerminem")->GetAsInteger() != 0) {
          // Kinds 31 and 32 count the term from DataDod, the others from the document date. floor
          // drops the time, so a term of 14 prints " 14 dni, termin " and the date 14 days after
          // the base day.
          TDateTime od = m.FTypDok == 31 || m.FTypDok == 32 ? d.GetDataDod() : d.GetData();
          out += " " + Liczba(d.GetTerminPlatnosci()) + " dni, termin " + Data1(TDateTime(std::floor(od.Val) + d.GetTerminPlatnosci()));
        }
        return out;
      }),
      W("FormaPlatnosci", +[](M& m, bool) {
        auto q = orxsuite::Otworz(m.GetWykazy(), "select Skrot from FormaPlatnosci where FormaId = ?", {m.FDokument->GetFormaPlatnosci()});
        // The short name of the form; when there is none, nothing is printed.
        return q->Eof() ? AnsiString() : q->FieldByName("Skrot")->GetAsString();
      }),
      W("ZaplaconoFormPlatORX", +[](M& m, bool) { return m.GetRozliczenieFaktury()->FormyPlatnosciWgDniDlaWydruku(true); }),
      W("ZaplaconoFormPlatVARNOK", +[](M& m, bool) { return m.GetRozliczenieFaktury()->FormyPlatnosciWgDniDlaWydruku(false); }),
      W("PlatnosciNaKasie", +[](M& m, bool) { return m.FFormyPlatnosci; }),
      W("PoziomCen", +[](M& m, bool) {
        int p = m.FDokument->GetPoziomCen();
        // Level 6 passes its default name through NazwaPoziomuCenMag with the suite's lists; the
        // other levels print their name directly.
        return p == 6 ? NazwaPoziomuCenMag(m.GetWykazy(), NazwaPoziomuCen(6)) : NazwaPoziomuCen(p);
      }),
      W("StawkaRR", +[](M& m, bool) { return NazwaStawkiVat(m.FStawkaVat, false); }),
      W("WalutaKurs", +[](M& m, bool) { return TekstKursu(m.FKurs, true); }),
      D("WalutaDataKursu", +[](M& m, bool& jest) { return jest = true, m.FDataKursu; }, -1),
      D("WalutaDzienKursu", +[](M& m, bool& jest) { return jest = true, m.FDataKursu; }, 0),
      D("WalutaMiesiacKursu", +[](M& m, bool& jest) { return jest = true, m.FDataKursu; }, 1),
      D("WalutaRok2Kursu", +[](M& m, bool& jest) { return jest = true, m.FDataKursu; }, 2),
      D("WalutaRok4Kursu", +[](M& m, bool& jest) { return jest = true, m.FDataKursu; }, 3),
      W("WalutaNazwa", +[](M& m, bool) { return m.FKodWaluty.Trim(); }),
      W("KodWalutyDomyslnej", +[](M& m, bool) { return m.FWalutaDomKod; }),
      X("KursyKodWalutyLubPLN(", &Kursy, 0, 2),
      W("PlatnoscKodWaluty", +[](M& m, bool) { return m.FDokument->GetKodWalutyPlatnosci(); }),
      X("KursyKodWaluty(", &Kursy, 0, 1), X("KursyKurs(", &Kursy, 0, 0), X("KursyNrTabeli(", &Kursy, 0, 3),
      X("KursyDataKursu(", &Kursy, 0, 4),
      X("OpisNumerTabeliWal", &TabeleWalut, 0, 0), X("NumerTabeliWalZData", &TabeleWalut, 0, 1),
      X("NumerTabeliWal", &TabeleWalut, 0, 2), X("DatyKursowWal", &TabeleWalut, 0, 3),
  });

  // Internal invoice, position counts, complaints, transport, corrections and receipts.
  daty("FaktWewnData", "FaktWewnDzien", "FaktWewnMiesiac", "FaktWewnRok2", "FaktWewnRok4",
       +[](M& m, bool& jest) { return jest = true, m.FDataDokWaluty; });
  // Inserted before the five FaktWewn date rows just pushed.
  t.insert(t.end() - 5, W("FaktWewnNr", +[](M& m, bool) { return m.FNrDokWaluty.Trim(); }));
  dodaj({
      W("WydrukowanychPozycji", +[](M& m, bool) {
        // The printed positions are counted from the second-line list when FDrugieLinie is set;
        // nothing is printed in price-list mode.
        return m.FCennik ? AnsiString() : Liczba((m.FDrugieLinie ? m.FPozycjeLinii2 : m.FPozycjeLinii).GetCount());
      }),
      W("WszystkichPozycji", +[](M& m, bool) { return m.FCennik ? AnsiString() : Liczba(m.GetPozycje()->GetIloscPozycji()); }),
      W("PominietychPozycji", +[](M& m, bool) {
        // All positions minus the printed ones: 12 positions with 9 printed gives 3.
        return m.FCennik ? AnsiString()
                         : Liczba(m.GetPozycje()->GetIloscPozycji() - (m.FDrugieLinie ? m.FPozycjeLinii2 : m.FPozycjeLinii).GetCount());
      }),
      W("StatusReklamacjiTekst", +[](M& m, bool) { return m.FCennik ? AnsiString() : NazwaStatusuReklamacji(m.FDokument->GetStatusReklamacji()); }),
      W("StatusWezwaniaDoZaplaty", +[](M& m, bool) { return m.FCennik ? AnsiString() : NazwaStatusuWezwaniaDoZaplaty(m.FDokument->GetStatusWezwaniaDoZaplaty()); }),
      W("DokumentyNaReklamacji", +[](M& m, bool) { return m.FCennik ? AnsiString() : m.FDokumentyRozliczane; }),
      W("RozliczenieSieciowe", +[](M& m, bool) { return AnsiString(m.FDokument->GetRozliczenieSieciowe() ? "tak" : "nie"); }),
      W("NazwaTypuPlatnosciBank", +[](M& m, bool) { return NazwaTypuPlatnosciBank(m.FDokument->GetTypPlatnosciBank()); }),
      W("NazwaTypuPlatnosci", +[](M& m, bool) { return NazwaTypuPlatnosci(m.FDokument->GetTypPlatnosci()); }),
      W("NaleznoscRodzPlatn", +[](M& m, bool) {
        return AnsiString(m.FDokument->GetRodzajPlatnosci() != 0 ? "sklepu wobec kontrahenta" : "kontrahenta wobec sklepu");
      }),
      W("KosztTransportu", +[](M& m, bool f) { return TekstKwoty(m.FDokument->GetKwota2(), f); }, F),
      W("GrupyGTU", +[](M& m, bool) { return Tekst(m, 235); }),
      W("NrTaryfyCelnej", +[](M& m, bool) { return Tekst(m, 262); }),
      W("MiejsceZaladunku", +[](M& m, bool) { return Tekst(m, 263); }),
      W("MiejsceDocelowe", +[](M& m, bool) { return Tekst(m, 264); }),
      W("OznaczenieDowoduSprzedazy", +[](M& m, bool) { return m.FOznaczenieDowoduSprzedazy; }),
      W("OznaczenieDowoduZakupu", +[](M& m, bool) { return m.FOznaczenieDowoduZakupu; }),
      W("CenaCennika", +[](M& m, bool) { return m.FCennik ? NazwaPoziomuCennika(m.FPoziomCennika) : AnsiString(); }),
      W("WydrukPozZeWzglNaRoznice", +[](M& m, bool) { return m.FTypDok == 16 ? NazwaWydrukuRoznic(m.FRodzajRoznic) : AnsiString(); }),
      W("WydrukTylkoStanNieZerowych", +[](M& m, bool) { return m.FTypDok == 16 ? NazwaWydrukuRemanentu(m.FTylkoNiezerowe) : AnsiString(); }),
      W("Osoba", +[](M& m, bool) { return Tekst(m, 32); }),
      W("Powod1", +[](M& m, bool) {
        // Kinds 32, 39, 4 and 26 join text 144 and text 17 with ", " when both are set, so "A" and
        // "B" give "A, B"; other kinds print text 17 alone.
        int k = m.FTypDok;
        if (k != 32 && k != 39 && k != 4 && k != 26) return Tekst(m, 17);
        AnsiString out = Tekst(m, 144);
        if (!Tekst(m, 17).IsEmpty()) out += (out.IsEmpty() ? "" : ", ") + Tekst(m, 17);
        return out;
      }),
      W("Powod2", +[](M& m, bool) { return Tekst(m, 18); }),
      X("ZobowNaleznNaWydruku", &ZobowNalezn, 0, 33),
      X("ZobowNaleznNaWydruku", &ZobowNalezn, 0, 5),
      W("KorPowod", +[](M& m, bool) { return AnsiString("Korekta danych odbiorcy:"); }),
      W("PrKorNazwa", +[](M& m, bool) { return m.FKontrahentPrzed->GetNazwa(); }),
      W("PrKorAdres", +[](M& m, bool) { return m.FKontrahentPrzed->GetAdres(); }),
      W("PrKorNIP", +[](M& m, bool) { return m.FKontrahentPrzed->GetNIP(); }),
      W("PKorNazwa", +[](M& m, bool) { return m.FKontrahentPo->GetNazwa(); }),
      W("PKorAdres", +[](M& m, bool) { return m.FKontrahentPo->GetAdres(); }),
      W("PKorNIP", +[](M& m, bool) { return m.FKontrahentPo->GetNIP(); }),
      W("KorPlatnikPowod", +[](M& m, bool) { return AnsiString("Korekta danych płatnika:"); }),
      W("PrKorPlatnikNazwa", +[](M& m, bool) { return m.FPlatnikPrzed->GetNazwa(); }),
      W("PrKorPlatnikAdres", +[](M& m, bool) { return m.FPlatnikPrzed->GetAdres(); }),
      W("PrKorPlatnikNIP", +[](M& m, bool) { return m.FPlatnikPrzed->GetNIP(); }),
      W("PKorPlatnikNazwa", +[](M& m, bool) { return m.FPlatnikPo->GetNazwa(); }),
      W("PKorPlatnikAdres", +[](M& m, bool) { return m.FPlatnikPo->GetAdres(); }),
      W("PKorPlatnikNIP", +[](M& m, bool) { return m.FPlatnikPo->GetNIP(); }),
      W("NrParagonu", +[](M& m, bool) { return Tekst(m, 29); }),
      W("NrUnikatowyKasy", +[](M& m, bool) { return m.FNrUnikatowyKasy; }),
      W("InterpretacjaParagonu", +[](M& m, bool) { return NazwaInterpretacjiZwrotu(m.FDokument->GetInterpretacjaZwrotu(), false); }),
  });

  // Orders, notes and texts.
  dodaj({W("ZamOdb", +[](M& m, bool) { return Tekst(m, 30); }), W("Zamrozenia", +[](M& m, bool) { return Tekst(m, 19); }),
         W("DotyczyDok", +[](M& m, bool) { return Tekst(m, 28); }),
         W("StopkaDokumentu", +[](M& m, bool) { return Tekst(m, 314); }), W("Uwagi", +[](M& m, bool) { return Tekst(m, 8); })});
  // Listed from 10 down to 1, with `arg` set to 10 - i, so "Tekst10Opis" has arg 10 and asks for
  // description index 9.
  static const char* const kOpisy[] = {"Tekst10Opis", "Tekst9Opis", "Tekst8Opis", "Tekst7Opis", "Tekst6Opis",
                                       "Tekst5Opis",  "Tekst4Opis", "Tekst3Opis", "Tekst2Opis", "Tekst1Opis"};
  static const char* const kTeksty[] = {"Tekst10{", "Tekst9{", "Tekst8{", "Tekst7{", "Tekst6{",
                                        "Tekst5{",  "Tekst4{", "Tekst3{", "Tekst2{", "Tekst1{"};
  static const char* const kTekstyKth[] = {"TekstKth10{", "TekstKth9{", "TekstKth8{", "TekstKth7{", "TekstKth6{",
                                           "TekstKth5{",  "TekstKth4{", "TekstKth3{", "TekstKth2{", "TekstKth1{"};
  for (int i = 0; i < 10; ++i)
    t.push_back(X(kOpisy[i], +[](TKrok& k, const TMakro& w) {
      k.wynik += k.m.GetListyTekstow()->NazwaOpisu(w.arg - 1);
      return true;
    }, 0, 10 - i));
  // Free-text rows, with arg from 10 down to 1 (see TekstWolny).
  for (int i = 0; i < 10; ++i) t.push_back(X(kTeksty[i], &TekstWolny, 0, 10 - i));
  // Counterparty free-text rows, with arg from 110 down to 101.
  for (int i = 0; i < 10; ++i) t.push_back(X(kTekstyKth[i], &TekstWolny, 0, 110 - i));

  // Vehicle, fleet-card, flight, receipt and other texts.
  dodaj({
      W("TekstKierowca", +[](M& m, bool) { return m.FPokazKontr ? Tekst(m, 12) : AnsiString(); }),
      W("TekstNrRejestracyjny", +[](M& m, bool) { return m.FPokazKontr ? Tekst(m, 11) : AnsiString(); }),
      W("TekstStanLicznika", +[](M& m, bool) { return m.FPokazKontr ? Tekst(m, 9) : AnsiString(); }),
      W("TekstRodzajSam", +[](M& m, bool) { return m.FPokazKontr ? Tekst(m, 10) : AnsiString(); }),
      W("TekstNrDokZewn", +[](M& m, bool) { return Tekst(m, 15); }),
      W("NrKartyFlotowej", +[](M& m, bool) { return Tekst(m, 278); }),
      X("NazwaFloty", &Flota, 0, 0), X("DataWaznosciKartyFlotowej", &Flota, 0, 1), X("KodAutoryzacjiFlotowej", &Flota, 0, 2),
      X("TIDFlotowej", &Flota, 0, 3), X("NrRejestracyjnyFlota", &Flota, 0, 4),
      W("Lotnisko", +[](M& m, bool) { return m.FLotnisko; }), W("NrLotu", +[](M& m, bool) { return m.FNrLotu; }),
      W("NrKartyPokladowej", +[](M& m, bool) { return m.FNrKartyPokladowej; }),
      W("NumerSystemowy", +[](M& m, bool) { return m.FNrSystemowyParagonu; }),
      W("NrFiskPar", +[](M& m, bool) { return m.FNrFiskParagonu; }),
      W("NrParagonowZDatami", +[](M& m, bool) { return m.FNrParagonowZDatami; }),
      W("NrKartyKlienta", +[](M& m, bool) { return m.FNrKarty; }),
      W("KrajTransakcji", +[](M& m, bool) { return Tekst(m, 111); }),
      W("NazwaKrajuTransakcji", +[](M& m, bool) { return m.FNazwaKraju; }),
      W("WydajnoscPrzypiekowa", +[](M& m, bool) { return TxfTools(m.FWydajnoscPrzypiekowa).ToString(0, 2); }),
      W("IloscGlSklKalkulacji", +[](M& m, bool) { return TxfTools(m.FWspolczynnikProdukcji).ToString(0, 3); }),
      W("GramaturaProduktu", +[](M& m, bool) { return TxfTools(m.FGramatura).ToString(0, 3); }),
      W("FaktZblizTermPlatn", +[](M& m, bool) { return m.FNiezaplacone; }),
      W("NrFakturOryginalnych", +[](M& m, bool) { return Tekst(m, 155); }),
      W("StatusPlanuProdukcji", +[](M& m, bool) { return NazwaStatusuPlanuProdukcji(m.FDokument->GetStatusPlanuProdukcji()); }),
      W("NazwaOdsetek", +[](M& m, bool) { return m.FOplataNazwa; }),
      W("KomentarzOdsetek", +[](M& m, bool) { return m.FOplataKomentarz; }),
      W("RbProc", +[](M& m, bool) { return TxfTools(m.FDokument->GetRabatProcentowy()).ToString(0, 2) + " %"; }),
  });

  // Amounts in words and amount expressions.
  for (int i = 0; i < 3; ++i) t.push_back(X(kWyrazenia[i].nazwa, &WyrazenieKwoty, 0, i));
  // Inserted before PlatnoscKwotaSlownie(, the last row pushed. Rows are grouped by first letter,
  // so this only places it among the "K" rows, after KwotaSlownie( and before Kwota(.
  t.insert(t.end() - 1, X("KursyKwotaSlownie{", &KwotaSlownieWgKursu));
  // Expression rows 3 to 12: amounts, quantities and precisions.
  for (int i = 3; i < 13; ++i) {
    // Every expression row except the Prec ones gets a Format form.
    bool format = kWyrazenia[i].postac != Prec;
    t.push_back(X(kWyrazenia[i].nazwa, &WyrazenieKwoty, format ? F : 0, i));
  }
  // The settled-documents counter, by document type.
  t.push_back(X("RozLicznikDok(", &LicznikRozliczanych));

  // VAT breakdown and settlement lines.
  const uint16_t O = Osobowe;
  // VAT-breakdown lines, passed on with the VAT flag; only VatKwota( has a Format form.
  dodaj({P("VatLP", &TWynikMakr::czyVat), P("VatStawka", &TWynikMakr::czyVat), P("VatKwota(", &TWynikMakr::czyVat, F)});
  // Settlement lines, passed on for the settlement band.
  for (const char* n : {"RozLP", "RozNrDok", "RozTypDok", "RozDataDok", "RozDzienDok", "RozMiesiacDok", "RozRok2Dok",
                        "RozRok4Dok", "RozDataKsiegowania", "RozDataTerminuPlatnosci", "RozZaCo", "RozKomentarz"})
    t.push_back(P(n, &TWynikMakr::czyRozliczenie));
  dodaj({P("RozKwota(", &TWynikMakr::czyRozliczenie, F), P("RozIlosc(", &TWynikMakr::czyRozliczenie, F)});
  // Osobowe rows are written only when counterparty data is shown, but their flag is set in any
  // case.
  for (const char* n : {"RozFormaPlatnosci", "RozNrRejestr", "RozKierowca"}) t.push_back(P(n, &TWynikMakr::czyRozliczenie, O));
  for (const char* n : {"RozRodzSam", "RozStanLicznika", "RozUwagi", "RozCzasTank", "RozDataCzasTank", "RozTowary"})
    t.push_back(P(n, &TWynikMakr::czyRozliczenie));
  for (const char* n : {"RozIlosci", "RozCeny", "RozNCeny", "RozWartosci", "RozNWartosci"}) t.push_back(P(n, &TWynikMakr::czyRozliczenie, F));
  for (const char* n : {"RozOpisWartosci", "RozKwotyWynagrodzenia", "RozLiPlKomentarz", "RozNrPlomby", "RozNrWorka"})
    t.push_back(P(n, &TWynikMakr::czyRozliczenie));
  // Counterparty fields of a settlement line, also Osobowe.
  for (const char* n : {"RozKthNazwa", "RozKthNaPrzelewie1", "RozKthNaPrzelewie2", "RozKthUlica", "RozKthKod", "RozKthMiasto",
                        "RozKthAdres", "RozKthNIP", "RozKthTelefon", "RozKthFax", "RozKthBank", "RozKthKonto", "RozKthEMail",
                        "RozKthNrAnal", "RozKthKartaKod"})
    t.push_back(P(n, &TWynikMakr::czyRozliczenie, O));
  dodaj({P("RozKthKontrKod", &TWynikMakr::czyRozliczenie), P("RozKthPesel", &TWynikMakr::czyRozliczenie, O)});
  for (const char* n : {"ZobowRozNrDok", "NalezRozNrDok", "ZobowRozDataDok", "NalezRozDataDok"}) t.push_back(P(n, &TWynikMakr::czyRozliczenie));
  // Compensation sums with a Format form; the two rows after them read a plain argument.
  for (const char* n : {"ZobowSumaKwot", "NalezSumaKwot", "KompensataPozostalo"}) t.push_back(P(n, &TWynikMakr::czyRozliczenie, F));
  dodaj({P("ZobowRozKwota(", &TWynikMakr::czyRozliczenie), P("NalezRozKwota(", &TWynikMakr::czyRozliczenie)});

  // Envelope lines.
  dodaj({W("RSNrKoperty", +[](M& m, bool) { return Tekst(m, 283).Trim(); }), X("RSIlosc", &Koperta, 0, 0),
         X("RSNominal", &Koperta, F, 1), X("RSWaluta", &Koperta, 0, 2), X("RSKwota", &Koperta, F, 3)});

  // Advance invoices and corrected invoices.
  for (const char* n : {"ZalLP", "ZalNrDok", "ZalDataDok", "ZalDzienDok", "ZalMiesiacDok", "ZalRok2Dok", "ZalRok4Dok"})
    t.push_back(P(n, &TWynikMakr::czyZaliczki));
  // Advance-invoice lines, with the two amounts in Format form.
  dodaj({P("ZalKwota", &TWynikMakr::czyZaliczki, F), P("WalZalKwota", &TWynikMakr::czyZaliczki, F)});
  // Lines of the corrected invoices.
  for (const char* n : {"FaktLP", "FaktNrDok", "FaktDataDok", "FaktDzienDok", "FaktMiesiacDok", "FaktRok2Dok", "FaktRok4Dok",
                        "FaktDataReal", "FaktDzienReal", "FaktMiesiacReal", "FaktRok2Real", "FaktRok4Real"})
    t.push_back(P(n, &TWynikMakr::czyFaktury));

  // Position lines and the batches of a position.
  const auto poz = &TWynikMakr::czyPozycje;
  // PozNazwaWSI comes before PozNazwa, which begins it.
  for (const char* n : {"PozLP", "PozId", "PozNazwaWSI", "PozNazwa", "PozOrygNazwa", "PozArtNazwa", "PozAsortyment", "PozSkrot",
                        "PozKodTow", "PozKodZWaga", "PozKodBezWagi", "PozKodAuto", "PozKodDlaZamowien"})
    t.push_back(P(n, poz));
  // The argument is filtered by CzytajFormatPola: "%PozKody(12g)" passes on as "%PozKody(12g)",
  // and other letters are dropped.
  t.push_back(P("PozKody(", poz, CzytFormat));
  for (const char* n : {"PozIndeks1", "PozIndeks2", "PozOpis1", "PozOpis2", "PozOpis3", "PozOpis4", "PozCKU", "PozKodCN", "PozNotatki",
                        "PozJM", "PozOrygJM", "PozKategoria", "PozLokalizacja", "PozSkladowanie", "PozIleNaPalecie", "PozIleNaWarstwie",
                        "PozNrKatalogowyDost", "PozStawka", "PozOrygStawka", "PozRbProc", "PozWalRbProc", "PozOrygRbProc",
                        "PozWalOrygRbProc", "PozSubsys", "PozNrParagonu", "PozNrSysParagonu", "PozNrFiskParagonu", "PozDataParagonu",
                        "PozKodSklepu", "PozKrajPochodzenia", "PozProducentNazwa", "PozProducentSkrot"})
    t.push_back(P(n, poz));
  // These take two expressions as "a:b", read by CzytajArgumentDwochWyrazen.
  for (const char* n : {"PozRb(", "PozMarza(", "PozMarzaNB("}) t.push_back(P(n, poz, CzytDwa));
  // PozPrec( has no Format form and reads its argument with CzytArg.
  dodaj({P("PozIlosc(", poz, F), P("PozPrec(", poz)});
  for (const char* n : {"PozZgrzewki(", "PozZawszeZgrzewki(", "PozTylkoZgrzewki(", "PozKwota("}) t.push_back(P(n, poz, F));
  for (const char* n : {"PozNrWyd", "PozDodatek", "PozNrDostawy", "PozDataDostawy", "PozDzienDostawy", "PozMiesiacDostawy",
                        "PozRok2Dostawy", "PozRok4Dostawy", "PozDataPrzedDost", "PozDataPoDost", "PozCzasPrzedDost", "PozCzasPoDost",
                        "PozKodZbiornika", "PozDystrybutor", "PozKodWeza", "PozKomentarz1", "PozKomentarz2", "PozTerminWaznosci",
                        "PozIloscZZamowienia", "PozDniZapasuPoZam"})
    t.push_back(P(n, poz));
  t.push_back(P("PozIloscProponowana", poz, F));
  // PrtJestDataWaznosci{ is passed on by name only. Pasmo reads an argument only for a name ending
  // in "(", so the text after its "{" is walked on as usual.
  for (const char* n : {"PozDataZamowienia", "PozGrupaGTU", "PozOrygGrupaGTU", "PozNKGrupaGTU", "PozOrygNKGrupaGTU", "PozCNPKWiU",
                        "PozOrygCNPKWiU", "PozPowNumeryPartii", "PozOrygPowNumeryPartii", "PrtDataDostawy", "PrtDzienDostawy",
                        "PrtMiesiacDostawy", "PrtRok2Dostawy", "PrtRok4Dostawy", "PrtNrDostawy", "PrtNrPartii", "PrtDataWaznosci",
                        "PrtDzienWaznosci", "PrtMiesiacWaznosci", "PrtRok2Waznosci", "PrtRok4Waznosci", "PrtJestDataWaznosci{"})
    t.push_back(P(n, poz));
  // Supplier data of a batch, written only when counterparty data is shown.
  dodaj({P("PrtDostawca", poz, O), P("PrtNIPDostawcy", poz, O)});
  for (const char* n : {"PrtDodOpis1", "PrtDodOpis2", "PrtDodOpis3", "PrtDodOpis4"}) t.push_back(P(n, poz));

  // Packaging settlement, automatic packaging turnover, payments per day, correction
  // reason, interest, KSeF acknowledgement, excise.
  for (const char* n : {"RozOpLP", "RozOpNrDok", "RozOpData", "RozOpId", "RozOpNazwa", "RozOpAsortyment", "RozOpSkrot", "RozOpKodZWaga",
                        "RozOpIndeks1", "RozOpIndeks2", "RozOpJM", "RozOpKategoria", "RozOpStawka", "RozOpOpis1", "RozOpOpis2",
                        "RozOpOpis3", "RozOpOpis4", "RozOpCKU", "RozOpKodCN", "RozOpNotatki"})
    t.push_back(P(n, &TWynikMakr::czyRozOpak));
  // The packaging sums, expression rows 13 and 14, sit with the packaging-settlement band.
  dodaj({P("RozOpIlosc(", &TWynikMakr::czyRozOpak, F), P("RozOpKwota(", &TWynikMakr::czyRozOpak, F),
         X(kWyrazenia[13].nazwa, &WyrazenieKwoty, F, 13), X(kWyrazenia[14].nazwa, &WyrazenieKwoty, F, 14)});
  // AutoObrOpKodZWaga and AutoObrOpKodCN come before AutoObrOpKod, which begins them.
  for (const char* n : {"AutoObrOpTyp", "AutoObrOpNrDok", "AutoObrOpData", "AutoObrOpKodZWaga", "AutoObrOpKodCN", "AutoObrOpKod",
                        "AutoObrOpLP", "AutoObrOpNazwa", "AutoObrOpAsortyment", "AutoObrOpSkrot", "AutoObrOpIndeks1",
                        "AutoObrOpIndeks2", "AutoObrOpJM", "AutoObrOpKategoria", "AutoObrOpStawka", "AutoObrOpOpis1",
                        "AutoObrOpOpis2", "AutoObrOpOpis3", "AutoObrOpOpis4", "AutoObrOpCKU", "AutoObrOpNotatki"})
    t.push_back(P(n, &TWynikMakr::czyAutoObrOpak));
  for (const char* n : {"AutoObrOpIlosc(", "AutoObrOpKwota(", "AutoObrOpSumaKwot(", "AutoObrOpSumaIlosci("})
    t.push_back(P(n, &TWynikMakr::czyAutoObrOpak, F));
  // Payments-per-day lines; the amount rows that follow have a Format form.
  for (const char* n : {"PNDLP", "PNDKodWaluty", "PNDNrDok", "PNDData", "PNDTermin", "PNDDniSpoznienia"})
    t.push_back(P(n, &TWynikMakr::czyPlatnosciNaDzien));
  for (const char* n : {"PNDWartoscZobow", "PNDPozostaloZobow", "PNDWartoscNalez", "PNDPozostaloNalez", "PNDKwota(", "PNDSumaKwot("})
    t.push_back(P(n, &TWynikMakr::czyPlatnosciNaDzien, F));
  // Lines of the correction reason.
  for (const char* n : {"PowKorOpis", "PowKorPrzed", "PowKorPo"}) t.push_back(P(n, &TWynikMakr::czyPowodKorekty));
  // Interest lines; the four amounts have a Format form.
  for (const char* n : {"ODLP", "ODNrDok", "ODDataOd", "ODDataDo", "ODDni"}) t.push_back(P(n, &TWynikMakr::czyOdsetki));
  for (const char* n : {"ODZadluzenie", "ODOdsetki", "ODZadlIOdsetki", "ODProcent"}) t.push_back(P(n, &TWynikMakr::czyOdsetki, F));
  t.push_back(P("ODNazwa", &TWynikMakr::czyOdsetki));
  // KSeF acknowledgement lines.
  for (const char* n : {"UKFNazwaPodmiotuPrzyjmujacego", "UKFNumerReferencyjnySesji", "UKFLiczbaDokumentow", "UKFTypKontekstu",
                        "UKFIdentyfikatorKontekstu", "UKFSkrotDokUwierz", "UKFNazwaStrukturyLogicznej", "UKFKodFormularza", "UKFLP",
                        "UKFNumerKSeFDokumentu", "UKFNIPSprzedawcy", "UKFNumerFaktury", "UKFDataWystawieniaFaktury",
                        "UKFDataPrzeslaniaDokumentu", "UKFDataNadaniaNumeruKSeF", "UKFSkrotDokumentu"})
    t.push_back(P(n, &TWynikMakr::czyUPO));
  // Excise lines.
  for (const char* n : {"AkcLP", "AkcKod", "AkcNazwa", "AkcIlePoz", "AkcWartosc"}) t.push_back(P(n, &TWynikMakr::czyAkcyza));

  // Price list taken from a document (passed on in price-list mode only).
  for (const char* n : {"CenLP", "CenNazwa", "CenArtNazwa", "CenAsortyment", "CenKategoria", "CenSkrot", "CenKodZWaga",
                        "CenKodBezWagi", "CenKodAuto"})
    t.push_back(P(n, poz, WCenniku));
  // Cen rows are passed on only in price-list mode (WCenniku) and use the position flag.
  t.push_back(P("CenKody(", poz, WCenniku | CzytFormat));
  for (const char* n : {"CenIndeks1", "CenIndeks2", "CenOpis1", "CenOpis2", "CenOpis3", "CenOpis4", "CenCKU", "CenKodCN",
                        "CenNotatki", "CenJM", "CenStawka"})
    t.push_back(P(n, poz, WCenniku));
  dodaj({P("CenIlosc(", poz, WCenniku | F), P("CenKwota(", poz, WCenniku | F)});

  // ---- the stop for nested texts: what follows is not tried inside a brace argument.
  size_t stop = t.size();
  // Rows from here on are marked PoStopie at the end of Zbuduj and are not tried inside a brace
  // argument.
  dodaj({X("Strona", &Strona), X("IleStron", &Strona)});
  static const char* const kKopie[] = {"Kopia0{", "Kopia1{", "Kopia2{", "Kopia3{", "Kopia4{", "Kopia5{",
                                       "Kopia6{", "Kopia7{", "Kopia8{", "Kopia9{", "Kopia10{"};
  // Copy labels 0 to 10, with `arg` set to the copy number.
  for (int i = 0; i <= 10; ++i) t.push_back(X(kKopie[i], &KopiaEtykieta, 0, i));
  // Conditional texts and the times of the Dok parameters. All of them are handled at the top
  // level only.
  dodaj({X("Gdy(", &Gdy), X("PozGdy(", &PozGdy), X("CenySpNetto{", &CenySp, 0, 0), X("CenySpBrutto{", &CenySp, 0, 1),
         X("CzasParam1", &CzasParametru, 0, 0), X("CzasParam2", &CzasParametru, 0, 1),
         X("CzasSekundyParam3", &CzasParametru, 0, 2), X("JestFormaPlatnosci{", &Jesli, 0, 0),
         X("JestFakturaWewnetrzna{", &Jesli, 0, 1), X("JestFakturaZaliczkowa{", &Jesli, 0, 2), X("NieFakturaZaliczkowa{", &Jesli, 0, 3),
         X("JestWalutaObca{", &Jesli, 0, 4)});

  // Vouchers and cards of a cash-shift settlement: a column of lines, one per kind; the
  // settled amounts only for a user with right 74.
  struct KolumnaForm { const char* n; int suffiks; bool format; };
  // WypZwr and WypBank come before Wyp, which begins them.
  static const KolumnaForm kKolumnyForm[] = {
      {"Nazwy", 0, false}, {"Otw", 1, true},  {"Zam", 2, true},  {"Bil", 3, true},    {"Zap", 4, true},
      {"R", 5, true},      {"Od", 6, true},   {"T", 7, true},    {"Wpl", 9, true},    {"SpDet", 14, true},
      {"Utarg", 15, true}, {"WypZwr", 11, true}, {"WypBank", 12, true}, {"Wyp", 10, true}, {"StanFakt", 13, true}};
  // The names live in a static vector, and the rows keep their c_str pointers. Reserving the exact
  // count (2 × 15) first stops push_back from reallocating and moving earlier strings. Zbuduj runs
  // once, through Tabela.
  static std::vector<std::string> nazwyForm;
  nazwyForm.reserve(2 * std::size(kKolumnyForm));
  for (int karty = 0; karty < 2; ++karty)
    for (const KolumnaForm& c : kKolumnyForm) {
      // Example: "RZKKartyOtw" gets arg 100 + 1 = 101.
      nazwyForm.push_back(std::string(karty ? "RZKKarty" : "RZKBony") + c.n);
      t.push_back(X(nazwyForm.back().c_str(), &FormyZmiany, c.format ? F : 0, karty * 100 + c.suffiks));
    }

  // The cash-shift currency table: amount columns (Format form), rates and names; the "Pln"
  // names sum the amounts in the home currency.
  struct Kolumna { const char* n; int rodzaj; bool format; };
  // Every longer Wpl… and Wyp… name comes before the bare Wpl and Wyp that begin it.
  static const Kolumna kKolumny[] = {
      {"Otw", 1, true}, {"Zam", 2, true}, {"Bil", 3, true}, {"Zap", 4, true}, {"R", 5, true}, {"Od", 6, true},
      {"T", 7, true}, {"Kurs", 8, false}, {"WplMR", 16, true}, {"WplBC", 18, true}, {"WplNRB", 19, true},
      {"WplPS", 20, true}, {"WplGC", 21, true}, {"WplZF", 22, true}, {"WplDE", 24, true}, {"Wpl", 9, true},
      {"SpDet", 14, true}, {"Utarg", 15, true}, {"WypCB", 17, true}, {"WypZwr", 11, true}, {"WypBank", 12, true},
      {"WypZFK", 23, true}, {"Wyp", 10, true}, {"StanFakt", 13, true}};
  // 24 columns plus one names row in each of the two passes: 2 × 24 + 2 = 50 names, all reserved
  // up front for the same pointer reason.
  static std::vector<std::string> nazwyRZK;  // the names live as long as the table
  nazwyRZK.reserve(2 * std::size(kKolumny) + 2);
  for (int pln = 0; pln < 2; ++pln) {
    for (const Kolumna& c : kKolumny) {
      nazwyRZK.push_back(std::string(pln ? "RZKWalutyPln" : "RZKWaluty") + c.n);
      // The rate column (8) never gets the +100: "RZKWalutyPlnKurs" has arg 8 like
      // "RZKWalutyKurs", while "RZKWalutyPlnOtw" has 101.
      t.push_back(X(nazwyRZK.back().c_str(), &WalutyRZK, c.format ? F : 0, c.rodzaj + (pln && c.rodzaj != 8 ? 100 : 0)));
    }
    nazwyRZK.push_back(pln ? "RZKWalutyPlnNazwy" : "RZKWalutyNazwy");
    // The names column has arg 0 in both passes.
    t.push_back(X(nazwyRZK.back().c_str(), &WalutyRZK, 0, 0));
  }
  // The exchange-rate list, the additional payment form, the frame titles, the fiscal
  // payment type.
  dodaj({
      W("WalKody", +[](M& m, bool) { return TekstKodowWalut(m.FListaKursow.get(), "\r\n"); }),
      W("WalKursy", +[](M& m, bool) { return TekstKursowWalut(m.FListaKursow.get(), "\r\n"); }),
      W("WalDatyKursow", +[](M& m, bool) { return TekstDatKursow(m.FListaKursow.get(), "\r\n"); }),
      W("WalKwotyWal", +[](M& m, bool) { return TekstKwotWalut(m.FListaKursow.get(), "\r\n"); }),
      W("WalKwotyPLN", +[](M& m, bool) { return TekstKwotDokumentu(m.FListaKursow.get(), "\r\n"); }),
      W("WalTabele", +[](M& m, bool) { return TekstTabelKursow(m.FListaKursow.get(), "\r\n", false); }),
      W("WalUnikalneTabele", +[](M& m, bool) { return TekstTabelKursow(m.FListaKursow.get(), ", ", true); }),
      W("DodFPlatNazwa", +[](M& m, bool) {
        // The default label, which KorygujNazweDodFPlatWgKonfiguracji may change from the
        // configuration.
        AnsiString n = "Dod. forma płatności";
        KorygujNazweDodFPlatWgKonfiguracji(m.GetWykazy(), n);
        return n;
      }),
      W("TytRamkaKth", +[](M& m, bool) {
        // Kinds 31, 32, 39 and 49 drop the joint part of the title when the payer has a frame of
        // its own. Kinds 33, 34, 36, 37 and 40 always print the joint title, and other kinds print
        // nothing. The row replaces the output built so far.
        bool osobnyPlatnik = OsobnyPlatnik(m);
        switch (m.FTypDok) {
          case 31: case 32: case 39: return AnsiString(osobnyPlatnik ? "sprzedawca" : "sprzedawca/płatnik");
          case 33: case 34: case 36: case 37: case 40: return AnsiString("nabywca/płatnik");
          case 49: return AnsiString(osobnyPlatnik ? "płatnik" : "zamawiający/płatnik");
          default: return AnsiString();
        }
      }, Zastepuje),
      W("TytRamkaSkl", +[](M& m, bool) {
        // Applies only to kinds 31 and 32 with purchase kind 6.
        if ((m.FTypDok != 31 && m.FTypDok != 32) || m.FDokument->GetRodzajZakupu() != 6) return AnsiString();
        return AnsiString(OsobnyPlatnik(m) ? "nabywca" : "nabywca/podatnik");
      }, Zastepuje),
      W("TypPlatnosciTesmaro", +[](M& m, bool) { return NazwaTypuPlatnosciTesmaro(m.FDokument->GetTypPlatnosciTesmaro(), false); }),
  });
  // Marks every row added since the stop.
  for (size_t i = stop; i < t.size(); ++i) t[i].opcje |= PoStopie;
  return t;
}

}  // namespace

// Appends the getter's date unless the getter reports none: the whole date for -1, the time for 4,
// and otherwise part `arg` through TekstDaty.
bool DopiszDate(TKrok& k, const TMakro& w) {
  bool jest = false;
  TDateTime d = w.data(k.m, jest);
  if (!jest) return true;
  if (w.arg == -1) k.wynik += Data1(d);
  else if (w.arg == 4) k.wynik += Czas(d);
  else k.wynik += TekstDaty(d, w.arg);
  return true;
}

const std::vector<TMakro>& Tabela() {
  // A function-local static is initialised once, even with concurrent callers. The vector is never
  // changed afterwards, so pointers to its rows stay valid.
  static const std::vector<TMakro> t = Zbuduj();
  return t;
}

// The rows grouped by the first character of their name, keeping table order. PodstawMakra asks
// with the character after "%", so "%K…" tries only the rows beginning with K.
const std::vector<const TMakro*>& Wiersze(unsigned char c) {
  static const std::array<std::vector<const TMakro*>, 256> kubelki = [] {
    std::array<std::vector<const TMakro*>, 256> out;
    // The cast makes names starting with bytes above 127 land in slots 128 to 255 instead of
    // producing a negative index.
    for (const TMakro& r : Tabela()) out[static_cast<unsigned char>(r.nazwa[0])].push_back(&r);
    return out;
  }();
  return kubelki[c];
}

}  // namespace makra
