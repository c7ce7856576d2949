// The groups of named amounts of the printout's expressions: each group is a table of
// name -> value in its order of testing, with the rights check a name makes first, and an
// optional rule for the names that begin with a prefix. GetWartoscZmiennej picks the group
// by the context kind.
#pragma once

#include <cstddef>
#include <string>

class TORXWyrazeniaWydrukuDok;
class TDmORXDokument;

// How a name checks the rights before its value: none, amounts (magazynowa false),
// warehouse amounts (magazynowa true), or the user's right to see the stock.
enum TPrawaNazwy { bezPraw, prawaKwot, prawaMagazynowe, prawoStanow };

using TWartoscNazwy = double (*)(TORXWyrazeniaWydrukuDok& w, int kontekst, bool wWalucie);

struct TNazwaKwoty {
  const char* nazwa;
  TPrawaNazwy prawa;
  TWartoscNazwy wartosc;
  // When set and false, the name is passed over as if it were not in the table.
  bool (*dostepna)(TORXWyrazeniaWydrukuDok& w) = nullptr;
};

struct TGrupaNazwKwot {
  const TNazwaKwoty* nazwy;
  size_t ilosc;
  // The prefix rule tested after the table ("" when none) and its value from the rest of
  // the name.
  const char* przedrostek;
  double (*zPrzedrostkiem)(TORXWyrazeniaWydrukuDok& w, const std::string& reszta, int kontekst, bool wWalucie);
};

TGrupaNazwKwot NazwyKwotDokumentu();
TGrupaNazwKwot NazwyKwotStawkiVat();
TGrupaNazwKwot NazwyKwotPozycji();
TGrupaNazwKwot NazwyKwotRozliczen();
TGrupaNazwKwot NazwyKwotDokDoZaplaty();
TGrupaNazwKwot NazwyKwotCennika();
TGrupaNazwKwot NazwyKwotWierszaCennika();
// Part of the position group: the names of the original's line and of the currency lines.
TGrupaNazwKwot NazwyKwotPozycjiOryginalu();
// Part of the position group: the fuel-delivery, tank-state and batch-line names.
TGrupaNazwKwot NazwyKwotPaliwaIPartii();

// The regular net retail price of the current position of `pozycje`: its regular price text
// (meaning 7) when above 0, else the retail price before a price change (meaning 63) when
// above 0, else its retail price.
double GetCenaDetRegularna(class TDmORXPozycjeDok* pozycje);

// The amount of the printed document or a following one named by the rest of an "RZK" name
// ("NETTO_2"): 0 without an underscore after the amount name, EORXPrintError 4006 for a
// number, document or amount it does not know.
double GetKwotaDokumentuNastepnego(TORXWyrazeniaWydrukuDok& w, const std::string& nazwa, int kontekst,
                                   bool wWalucie);

// A payment-currency amount in the home currency at the rate, and back (0 at a zero rate);
// both rounded to 2 places.
double KwotaWgKursu(double kurs, double kwota);
double KwotaWgKursuOdwrotnego(double kurs, double kwota);

// Interest on an amount from a due date to a date at a yearly rate in percent: the whole days
// between them (none when not after the due date) at rate / 365 a day, rounded to 2.
double ObliczOdsetkiOdDokumentu(double kwota, class TDateTime termin, class TDateTime data, double stopa);
