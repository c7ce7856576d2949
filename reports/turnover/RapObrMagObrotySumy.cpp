// Kind 2 summed by the server: the turnover positions query of a pass (UstawSqlObrotow) as a
// derived table, each position classed and valued by the reader's rules
// (RapObrMagObrotyPozycje.cpp, the positions object's valuations) and the figures summed per
// goods item; the client adds each goods item's sums into its row as the reader adds a
// position. Sale and purchase values only (CenaObrMag 0 and 1); PostgreSQL SQL.
//
// Quantities are taken in whole thousandths and values in whole hundredths, rounded per
// position as the reader rounds them, so that the sums are integer sums; the client divides
// them, which gives the double nearest the decimal sum. The values are computed in numeric,
// where the reader computes in double and rounds the 15-digit decimal form: the same figures
// while the products have at most 15 significant digits.
#include <cmath>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodDates.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXTypyTowaru.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/DmPomBuf.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/RapSklepBO.h"
#include "reports/turnover/RapObrMag.h"
#include "reports/turnover/RapObrMagWspolne.h"

namespace {

using S = AnsiString;

// A quantity column in numeric, null as 0, as the positions object reads it.
const char* const kPlus = "COALESCE(P.IloscPlus, 0)";
const char* const kMinus = "COALESCE(P.IloscMinus, 0)";
const char* const kEfekt = "(COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0))";
// The VAT rate as a fraction (a code in hundredths of a percent; none at or below 0).
const char* const kStawka = "(CASE WHEN P.Stawka > 0 THEN P.Stawka / 10000.0 ELSE 0 END)";

// The valuations the kind reads: basis (purchase or sale) and quantity (effective, plus, minus).
enum class Podstawa { Zakup, Sprzedaz };
enum class Wariant { Efekt, Plus, Minus };

S Ilosc(Wariant w) { return w == Wariant::Efekt ? kEfekt : (w == Wariant::Plus ? kPlus : kMinus); }

// A stored whole-position value carried by the quantity's share of the effective quantity.
S Udzial(const S& zapisana, Wariant w) {
  if (w == Wariant::Efekt) return zapisana;
  const S q = Ilosc(w);
  return "(CASE WHEN " + q + " = " + kEfekt + " THEN " + zapisana + " ELSE round(" + zapisana + " * " + q + " / " +
         kEfekt + ", 2) END)";
}

// Net, or net + tax (cena 0), of a valuation, rounded to 2 places: the positions object's
// NettoIPodatek.
S Wycena(Podstawa p, Wariant w, int cena) {
  const S q = Ilosc(w);
  const S r = kStawka;
  if (p == Podstawa::Zakup) {
    const S zapisana = "(P.Netto IS NOT NULL AND " + S(kEfekt) + " <> 0)";
    const S netto = "(CASE WHEN " + zapisana + " THEN " + Udzial("P.Netto", w) + " ELSE round(" + q +
                    " * round(COALESCE(P.CenaMag, 0), 2), 2) END)";
    if (cena != 0) return netto;
    const S podatek = "(CASE WHEN " + zapisana + " AND P.Podatek IS NOT NULL THEN " + Udzial("P.Podatek", w) +
                      " ELSE round(" + netto + " * " + r + ", 2) END)";
    return "(" + netto + " + " + podatek + ")";
  }
  const S netto = "(CASE WHEN P.Wartosc IS NOT NULL AND " + S(kEfekt) + " <> 0 THEN " + Udzial("P.Wartosc", w) +
                  " ELSE round(" + q + " * COALESCE(P.CenaPoRabacie, 0), 2) END)";
  if (cena != 0) return netto;
  const S podatek = "(CASE WHEN " + r + " > 0 THEN round(" + r + " * round(" + netto + " * (1 + " + r + "), 2) / (1 + " +
                    r + "), 2) ELSE 0 END)";
  return "(" + netto + " + " + podatek + ")";
}

// In whole hundredths.
S Grosze(const S& wartosc) { return "((" + wartosc + ") * 100)::bigint"; }
// In whole thousandths.
S Tysieczne(const S& ilosc) { return "((" + ilosc + ") * 1000)::bigint"; }

// The positions of the warehouses' earlier part: before the start point of each warehouse the
// register names (day, then the sequence within the day), as one condition or empty.
S PrzedGranicami(TORXRapSklepBO* r, bool (TORXRapSklepBO::*granica)(int, TDateTime&, int&) const, bool dodatnia) {
  if (!r) return S();
  S w;
  for (int i = 0; i < r->GetIloscMagazynow(); ++i) {
    const int mag = r->GetMagazyn(i);
    TDateTime data;
    int kolejny = -1;
    if (!(r->*granica)(mag, data, kolejny) || (dodatnia && data.Val <= 0)) continue;
    const S d = Data2SQLString(TDateTime(std::floor(data.Val)));
    const S nast = Data2SQLString(TDateTime(std::floor(data.Val) + 1));
    w += " WHEN " + S(mag) + " THEN P.Data < " + d + " OR (P.Data < " + nast + " AND COALESCE(P.KolejnyWDniu, 0) < " +
         S(kolejny) + ")";
  }
  return w.IsEmpty() ? w : "(CASE COALESCE(P.MagId, 0)" + w + " ELSE false END)";
}

}  // namespace

bool TRapObrMag::CzySumyObrotowWBazie() {
  return CenaObrMag != 2 && SumowanieObrotow != TSumowanieEksportu::Czytnikiem &&
         DmWykazy->GetBazaDanych()->GetSilnik() == TORXBazaDanych::silnikPostgreSQL;
}

// The positions of a pass that the reader's accumulation counts, with their class and figures.
static S PozycjeObrotow(TRapObrMag& r, int przebieg) {
  r.DmPomBuf->UstawNrPrzebiegu(przebieg);
  r.UstawSqlObrotow(r.DmPomBuf.get());
  const std::vector<AnsiString>& linie = r.DmPomBuf->GetSQL();
  S zrodlo;
  for (size_t i = 0; i < linie.size(); ++i) {
    // The closing order of the reader's query does not belong in a derived table.
    if (i + 1 == linie.size() && linie[i].str().find(" order by ") == 0) break;
    zrodlo += linie[i] + "\n";
  }
  r.DmPomBuf->CzyscSQL();

  TORXRapSklepBO* rejestr = r.GetRejestrBO()->GetDomyslny();
  S warunki = " WHERE COALESCE(P.TypDok, 0) NOT IN (59, 60, 66) AND P.TowId > 0";
  const S przedStartem = PrzedGranicami(rejestr, &TORXRapSklepBO::GetBO, false);
  if (!przedStartem.IsEmpty()) warunki += " AND NOT " + przedStartem;
  if (r.RemZamykaOkres) {
    const S przedRemanentem = PrzedGranicami(rejestr, &TORXRapSklepBO::GetRemanent, true);
    if (!przedRemanentem.IsEmpty()) warunki += " AND NOT " + przedRemanentem;
  }

  const int c = r.CenaObrMag;
  const S t = "COALESCE(P.TypDok, 0)";
  const S qE = Tysieczne(kEfekt);
  // The class: the position type, but corrections of quantity by the sign (unless Param1 is 1)
  // and, in the entry-date mode, services and deposits of corrections as issues.
  S klasa = "CASE WHEN " + t + " IN (25, 73, 78) THEN " + (r.Param1 == 1 ? S("1") : "CASE WHEN " + qE + " >= 0 THEN 1 ELSE 4 END");
  if (r.Param3 == 2)
    klasa += " WHEN " + t + " IN (33, 35, 34) AND COALESCE(P.TypTowaru, 0) IN (" + TypyTowaruNieZmieniajaceStanuSQL() +
             ") THEN 4";
  klasa += " ELSE COALESCE(P.TypPoz, 0) END";
  const S rabat = "(" + t + " IN (5, 8, 20, 21, 24, 33, 34, 35, 36, 37, 38, 75, 76) OR (" + t +
                  " IN (6, 7, 80) AND COALESCE(P.Opcja1, 0) = 0))";
  const S zPlusa = "(" + t + " = 14" + (r.RemZamykaOkres ? S(" OR COALESCE(P.Opcja2, 0) <> 0") : S()) + ")";
  const S zak = Wycena(Podstawa::Zakup, Wariant::Efekt, c), sprz = Wycena(Podstawa::Sprzedaz, Wariant::Efekt, c);
  // Class 3 at the purchase value only for price level 1 and not for an opening balance.
  const S zakupem3 = "(COALESCE(P.PoziomCen, 0) = 1 AND " + t + " <> 14)";
  const S wart3 = "CASE WHEN " + zPlusa + " THEN CASE WHEN " + zakupem3 + " THEN " +
                  Wycena(Podstawa::Zakup, Wariant::Plus, c) + " ELSE " + Wycena(Podstawa::Sprzedaz, Wariant::Plus, c) +
                  " END WHEN " + zakupem3 + " THEN " + zak + " ELSE " + sprz + " END";
  const S sprzOpak = "(" + t + " IN (1, 88))";
  S sql = "SELECT P.TowId, " + t + " AS T, " + klasa + " AS K, COALESCE(P.Data < " + Data2SQLString(TDateTime(std::floor(r.DataPocz.Val))) +
          ", true) AS Przed, " + zPlusa + " AS ZPlusa, P.Stawka, P.Data, COALESCE(P.KolejnyWDniu, 0) AS Kolejny, " + qE + " AS QE, " +
          Tysieczne(kPlus) + " AS QP, " + Tysieczne(kMinus) + " AS QM, ";
  // V: the class's value (1, 4: purchase when discounted, else sale; 3; 6: purchase - sale;
  // 7: minus at sale); D: the discount of classes 1 and 4; WP, WM: class 2's plus and minus.
  sql += "CASE " + klasa + " WHEN 1 THEN CASE WHEN " + rabat + " THEN " + Grosze(zak) + " ELSE " + Grosze(sprz) +
         " END WHEN 4 THEN CASE WHEN " + rabat + " THEN " + Grosze(zak) + " ELSE " + Grosze(sprz) + " END WHEN 3 THEN " +
         Grosze(wart3) + " WHEN 6 THEN " + Grosze(zak + " - " + sprz) + " WHEN 7 THEN " +
         Grosze(Wycena(Podstawa::Sprzedaz, Wariant::Minus, c)) + " ELSE 0 END AS V, ";
  sql += "CASE WHEN " + rabat + " THEN " + Grosze(sprz + " - " + zak) + " ELSE 0 END AS D, ";
  sql += "CASE WHEN " + sprzOpak + " THEN " + Grosze(Wycena(Podstawa::Sprzedaz, Wariant::Plus, c)) + " ELSE " +
         Grosze(Wycena(Podstawa::Zakup, Wariant::Plus, c)) + " END AS WP, ";
  sql += "CASE WHEN " + sprzOpak + " THEN " + Grosze(Wycena(Podstawa::Sprzedaz, Wariant::Minus, c)) + " ELSE " +
         Grosze(Wycena(Podstawa::Zakup, Wariant::Minus, c)) + " END AS WM ";
  sql += "FROM (\n" + zrodlo + ") P" + warunki;
  return sql;
}

AnsiString TRapObrMag::SqlSumObrotow(int przebieg) {
  // Sums over the classed positions X: the reader's additions per class, before the period
  // (Przed) into the opening figures, in it into receipts and issues.
  const S korekta = "X.T IN (25, 78, 73)";
  const S naPrzychod3 = RemanentyNaPrzychod ? S("true") : S("X.QE >= 0");
  const S opakNaPrzychod = OpakowaniaNaPrzychod ? S("X.T = 1") : S("false");
  // The issued amount of class 4: the opposite of the effective one (once more for a document 35).
  auto wydane = [](const S& x) { return "CASE WHEN X.T = 35 THEN " + x + " ELSE -(" + x + ") END"; };
  auto suma = [](const S& przed, const S& wOkresie) {
    S s = "SUM(CASE WHEN X.Przed THEN ";
    s += przed.IsEmpty() ? S("NULL") : przed;
    s += " ELSE ";
    s += wOkresie.IsEmpty() ? S("NULL") : wOkresie;
    return s + " END)";
  };
  S sql = "SELECT X.TowId, COUNT(*) AS Pozycji, MIN(X.Stawka) AS StawkaMin, MAX(X.Stawka) AS StawkaMax, ";
  sql += suma("CASE X.K WHEN 1 THEN X.QE WHEN 4 THEN CASE WHEN " + korekta + " THEN -abs(X.QE) ELSE -(" + wydane("X.QE") +
                  ") END WHEN 2 THEN X.QP - X.QM WHEN 3 THEN CASE WHEN X.ZPlusa THEN X.QP ELSE X.QE END WHEN 7 THEN -X.QM END",
              "") +
         " AS IloscPocz, ";
  sql += suma("", "CASE X.K WHEN 1 THEN X.QE WHEN 2 THEN CASE WHEN " + opakNaPrzychod +
                      " THEN X.QP - X.QM ELSE X.QP END WHEN 3 THEN CASE WHEN X.ZPlusa THEN X.QP WHEN " + naPrzychod3 +
                      " THEN X.QE END END") +
         " AS IloscPrzych, ";
  sql += suma("", "CASE X.K WHEN 4 THEN CASE WHEN " + korekta + " THEN abs(X.QE) ELSE " + wydane("X.QE") +
                      " END WHEN 2 THEN CASE WHEN NOT " + opakNaPrzychod +
                      " THEN X.QM END WHEN 3 THEN CASE WHEN NOT X.ZPlusa AND NOT " + naPrzychod3 +
                      " THEN abs(X.QE) END WHEN 7 THEN X.QM END") +
         " AS IloscRozch, ";
  sql += suma("CASE X.K WHEN 1 THEN X.V + X.D WHEN 4 THEN CASE WHEN " + korekta + " THEN -abs(X.V) ELSE -(" +
                  wydane("X.V + X.D") + ") END WHEN 2 THEN X.WP - X.WM WHEN 3 THEN X.V WHEN 6 THEN X.V WHEN 7 THEN -X.V END",
              "") +
         " AS WartPocz, ";
  sql += suma("", "CASE X.K WHEN 1 THEN X.V + X.D WHEN 2 THEN CASE WHEN " + opakNaPrzychod +
                      " THEN X.WP - X.WM ELSE X.WP END WHEN 3 THEN CASE WHEN X.ZPlusa OR " + naPrzychod3 +
                      " THEN X.V END WHEN 6 THEN X.V END") +
         " AS WartPrzych, ";
  sql += suma("", "CASE X.K WHEN 4 THEN CASE WHEN " + korekta + " THEN abs(X.V) ELSE " + wydane("X.V + X.D") +
                      " END WHEN 2 THEN CASE WHEN NOT " + opakNaPrzychod +
                      " THEN X.WM END WHEN 3 THEN CASE WHEN NOT X.ZPlusa AND NOT " + naPrzychod3 +
                      " THEN abs(X.V) END WHEN 7 THEN X.V END") +
         " AS WartRozch, ";
  sql += suma("CASE X.K WHEN 1 THEN X.D WHEN 4 THEN CASE WHEN NOT " + korekta + " THEN -(" + wydane("X.D") + ") END END", "") +
         " AS MarzaPocz, ";
  sql += suma("", "CASE X.K WHEN 1 THEN X.D END") + " AS MarzaPrzych, ";
  sql += suma("", "CASE X.K WHEN 4 THEN CASE WHEN NOT " + korekta + " THEN " + wydane("X.D") + " END END") +
         " AS MarzaRozch, ";
  sql += suma("", "CASE X.K WHEN 6 THEN X.V END") + " AS WartKorekt ";
  sql += "FROM (" + PozycjeObrotow(*this, przebieg) + ") X GROUP BY X.TowId ORDER BY X.TowId";
  return sql;
}

AnsiString TRapObrMag::SqlStawekObrotow(int przebieg, const AnsiString& towary) {
  return "SELECT X.TowId, X.Stawka FROM (" + PozycjeObrotow(*this, przebieg) + ") X WHERE X.TowId IN (" + towary +
         ") GROUP BY X.TowId, X.Stawka ORDER BY X.TowId, MIN(X.Data), MIN(X.Kolejny), X.Stawka";
}

void TRapObrMag::SumujObrotyWBazie(TFmORXProgress* okno) {
  const int przebiegi = LiczbaPrzebiegow();
  TKMQuery q(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.SetCalyWynik(true);  // one row per goods item; the server may sum in parallel
  int licznik = 0;
  for (int p = 0; p < przebiegi; ++p) {
    q.GetSQL()->Clear();
    q.GetSQL()->Add(SqlSumObrotow(p));
    q.Open();
    TMField* towId = q.FieldByName("TowId");
    TMField* min = q.FieldByName("StawkaMin");
    TMField* max = q.FieldByName("StawkaMax");
    TMField* pola[10];
    const char* const nazwy[10] = {"IloscPocz", "IloscPrzych", "IloscRozch", "WartPocz", "WartPrzych",
                                   "WartRozch", "MarzaPocz", "MarzaPrzych", "MarzaRozch", "WartKorekt"};
    for (int i = 0; i < 10; ++i) pola[i] = q.FieldByName(nazwy[i]);
    S mieszane;  // goods whose positions carry more than one VAT code
    for (; !q.Eof(); q.Next()) {
      const int id = towId->GetAsInteger();
      if (ObrMagMiniRec* w = WierszObrotow(id)) {
        double* cel[10] = {&w->IloscPocz, &w->IloscPrzych, &w->IloscRozch, &w->WartPocz,  &w->WartPrzych,
                           &w->WartRozch, &w->MarzaPocz,   &w->MarzaPrzych, &w->MarzaRozch, &w->WartKorekt};
        for (int i = 0; i < 10; ++i)
          if (!pola[i]->IsNull()) *cel[i] += pola[i]->GetAsFloat() / (i < 3 ? 1000.0 : 100.0);
        if (WierszeTowarowe) {
          if (min->GetAsInteger() == max->GetAsInteger()) w->Zbior.Add(min->GetAsInteger());
          else mieszane += S(mieszane.IsEmpty() ? "" : ",") + S(id);
        }
      }
      if (++licznik % 1000 == 0) {
        if (CzyPrzerwac(okno)) Abort();
        UstawTekst2(okno, IntToStr(licznik));
      }
    }
    q.Close();
    if (mieszane.IsEmpty()) continue;
    q.GetSQL()->Clear();
    q.GetSQL()->Add(SqlStawekObrotow(p, mieszane));
    q.Open();
    for (; !q.Eof(); q.Next())
      if (ObrMagMiniRec* w = WierszObrotow(q.FieldByName("TowId")->GetAsInteger()))
        w->Zbior.Add(q.FieldByName("Stawka")->GetAsInteger());
    q.Close();
  }
}
