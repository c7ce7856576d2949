// Kind 2 summed by the server: the turnover positions query of a pass (UstawSqlObrotow) as a
// derived table, each position classed and valued by the reader's rules
// (RapObrMagObrotyPozycje.cpp, the positions object's valuations) and its figures summed per
// goods item, class and treatment; the client adds each group into the goods item's row as
// the reader adds each of its positions. Sale and purchase values only (CenaObrMag 0 and 1);
// PostgreSQL SQL.
//
// Quantities are taken in whole thousandths and values in whole ten-thousandths, rounded per
// position as the reader rounds them, so that the sums are sums of integers (exact in float8
// below 2^53); the client divides them, which gives the double nearest the decimal sum. The
// values are computed in numeric, where the reader computes in double and rounds the 15-digit
// decimal form: the same figures while the products have at most 15 significant digits.
//
// Each group's row carries a bound of its partial sums (Zakres: the sum of each position's
// largest magnitude); a goods item whose groups' bounds pass the range where doubles add whole
// numbers exactly is summed again with the integers' own sums (SqlSumObrotow's `dokladnie`).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/db/PolaczenieObok.h"
#include "platform/dizod/DizodDates.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXTypyTowaru.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/DmPomBuf.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/RapSklepBO.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"

namespace {

using S = AnsiString;

// A quantity column in numeric, null as 0, as the positions object reads it.
const char* const kPlus = "COALESCE(P.IloscPlus, 0)";
const char* const kMinus = "COALESCE(P.IloscMinus, 0)";
const char* const kEfekt = "(COALESCE(P.IloscPlus, 0) - COALESCE(P.IloscMinus, 0))";
// The effective quantity is not 0.
const char* const kRozne = "COALESCE(P.IloscPlus, 0) <> COALESCE(P.IloscMinus, 0)";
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

// A valuation as an amount in the direction of its quantity rounded to 3 places, as the reader
// takes it: a shop may store its amounts unsigned.
S Kierunek(const S& wartosc, Wariant w) {
  return "((CASE WHEN " + Ilosc(w) + " <= -0.0005 THEN -1 ELSE 1 END) * abs(" + wartosc + "))";
}

// The price after discount, null as 0, as the positions object reads the column.
S CenaPoRabacie() { return "COALESCE(P.CenaPoRabacie, 0)"; }

// Net, or net + tax (cena 0), of a valuation, rounded to 2 places: the positions object's
// NettoIPodatek, net and tax each in the direction of the quantity.
S WycenaSumy(Podstawa p, Wariant w, int cena) {
  const S q = Ilosc(w);
  const S r = kStawka;
  if (p == Podstawa::Zakup) {
    const S zapisana = "(P.Netto IS NOT NULL AND " + S(kRozne) + ")";
    const S netto = "(CASE WHEN " + zapisana + " THEN " + Udzial("P.Netto", w) + " ELSE round(" + q + " * " +
                    CenaPoRabacie() + ", 2) END)";
    if (cena != 0) return Kierunek(netto, w);
    const S podatek = "(CASE WHEN " + zapisana + " AND P.Podatek IS NOT NULL THEN " + Udzial("P.Podatek", w) +
                      " ELSE round(" + netto + " * " + r + ", 2) END)";
    return "(" + Kierunek(netto, w) + " + " + Kierunek(podatek, w) + ")";
  }
  const S netto = "(CASE WHEN P.Wartosc IS NOT NULL AND " + S(kRozne) + " THEN " + Udzial("P.Wartosc", w) +
                  " ELSE round(" + q + " * " + CenaPoRabacie() + ", 2) END)";
  if (cena != 0) return Kierunek(netto, w);
  const S podatek = "(CASE WHEN " + r + " > 0 THEN round(" + r + " * round(" + netto + " * (1 + " + r + "), 2) / (1 + " +
                    r + "), 2) ELSE 0 END)";
  return "(" + Kierunek(netto, w) + " + " + Kierunek(podatek, w) + ")";
}

// A value in whole ten-thousandths: every valuation is rounded to 2 places or a stored amount
// (4 places), so the integer is exact.
S Grosze(const S& wartosc) { return "((" + wartosc + ") * 10000)::bigint"; }

// A valuation in whole ten-thousandths, in the direction of its quantity. A net one is cast
// branch by branch: a price product in
// whole hundredths (the cast rounds as round does) times 100, a stored amount as it is; fewer
// numeric steps than rounding first.
S WycenaJednostki(Podstawa p, Wariant w, int cena) {
  if (cena == 0) return Grosze(WycenaSumy(p, w, cena));
  const S q = Ilosc(w);
  const bool zakup = p == Podstawa::Zakup;
  const S kolumna = zakup ? "P.Netto" : "P.Wartosc";
  const S cenaJedn = CenaPoRabacie();
  return Kierunek("(CASE WHEN " + kolumna + " IS NOT NULL AND " + S(kRozne) + " THEN " + Grosze(Udzial(kolumna, w)) +
                      " ELSE (" + q + " * " + cenaJedn + " * 100)::bigint * 100 END)",
                  w);
}
// A quantity in whole thousandths, rounded as the reader rounds it (a numeric cast to bigint
// rounds half away from zero, as round does).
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

namespace {

// How the reader's accumulation treats a group's positions, from its document type and the
// bits the query keys it by.
enum FlagaGrupy {
  fRabat = 1,       // classes 1 and 4: valued at purchase, the sale's excess a discount
  fKorekta = 2,     // a quantity correction (25, 73, 78)
  fTyp35 = 4,       // a document 35: its issues flip once more
  fOpakSprz = 8,    // packaging of documents 1 and 88: valued at sale
  fTyp1 = 16,       // a document 1 (packaging on receipts)
  fZPlusa = 32,     // class 3 from its plus quantity (opening balances, closing stocktakings)
  fZakupem3 = 64,   // class 3 valued at purchase (price level 1, not an opening balance)
  fUjemna = 128,    // the effective quantity, rounded to 3 places, is negative
};
// The bits of the group key beside the document type.
enum BitGrupy { bOpcja1Zero = 1, bPoziomCen1 = 2, bOpcja2 = 4, bUjemna = 8 };
// Document types the key holds (0..126); any other is keyed 127, a type no rule names.
constexpr int kTypInny = 127;

}  // namespace

// The positions of a pass that the reader's accumulation counts, each with its class, the
// flags of its treatment and its figures in whole units (each computed once, where needed).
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
  const S typPoz = "COALESCE(P.TypPoz, 0)";
  const S ujemna = "(" + S(kEfekt) + " <= -0.0005)";
  const bool korektaWydaniem = r.Param1 != 1;
  // The class: the position type, but quantity corrections by their sign (issues only when
  // Param1 is not 1) and, in the entry-date mode, services and deposits of invoices as issues.
  S klasa = "CASE WHEN " + t + " IN (25, 73, 78) THEN " +
            (korektaWydaniem ? "CASE WHEN " + ujemna + " THEN 4 ELSE 1 END" : S("1"));
  if (r.Param3 == 2)
    klasa += " WHEN " + t + " IN (33, 35, 34) AND COALESCE(P.TypTowaru, 0) IN (" + TypyTowaruNieZmieniajaceStanuSQL() +
             ") THEN 4";
  // A position type the accumulation does not know (outside 0..15) adds nothing: class 15.
  klasa += " WHEN P.TypPoz BETWEEN 0 AND 15 THEN P.TypPoz ELSE 15 END";
  // The types discounted whatever their Opcja1 (the reader's rule) as a table indexed by the
  // type: one step per position, where a list compares each entry.
  S tablica = "'{";
  for (int i = 0; i <= kTypInny; ++i) {
    int k = 0;
    tablica += S(i ? "," : "") + (i != kTypInny && r.CzyRabatPozycji(i, 1, 0, &k) ? "t" : "f");
  }
  tablica += "}'::boolean[]";
  const S rabat = "(COALESCE((" + tablica + ")[" + t + " + 1], false) OR (" + t +
                  " IN (6, 7, 80) AND COALESCE(P.Opcja1, 0) = 0))";
  const S zPlusa = "(" + t + " = 14" + (r.RemZamykaOkres ? S(" OR COALESCE(P.Opcja2, 0) <> 0") : S()) + ")";
  const S zakupem3 = "(COALESCE(P.PoziomCen, 0) = 1 AND " + t + " <> 14)";
  const S opakSprz = "(" + t + " IN (1, 88))";
  auto bit = [](const S& warunek, int b) { return "CASE WHEN " + warunek + " THEN " + S(b) + " ELSE 0 END"; };
  // The group key: goods id, before the period, class, document type and the bits the
  // treatment reads besides (the client derives the rest from the type).
  S bity = bit("COALESCE(P.Opcja1, 0) = 0", bOpcja1Zero) + " + " + bit("COALESCE(P.PoziomCen, 0) = 1", bPoziomCen1);
  if (r.RemZamykaOkres) bity += " + " + bit("COALESCE(P.Opcja2, 0) <> 0", bOpcja2);
  bity += " + " + bit("(" + typPoz + " = 3 OR " + t + " IN (25, 73, 78)) AND " + ujemna, bUjemna);
  const S typ = "CASE WHEN " + t + " BETWEEN 0 AND " + S(kTypInny - 1) + " THEN " + t + " ELSE " + S(kTypInny) + " END";
  // Types 2 and 7 read their plus and minus figures, unless a correction's type makes them
  // class 1 or 4.
  const S przeklasowana = "(" + t + " IN (25, 73, 78, 33, 34, 35))";
  const S zakJ = WycenaJednostki(Podstawa::Zakup, Wariant::Efekt, c);
  const S sprzJ = WycenaJednostki(Podstawa::Sprzedaz, Wariant::Efekt, c);

  S sql = "SELECT P.TowId, P.Stawka, P.Data, COALESCE(P.KolejnyWDniu, 0) AS Kolejny, P.TowId::bigint * 65536 + CASE WHEN "
          "P.Data >= " +
          Data2SQLString(TDateTime(std::floor(r.DataPocz.Val))) + " THEN 0 ELSE 32768 END + (" + klasa + ") * 2048 + (" +
          typ + ") * 16 + " + bity + " AS Grupa, " + Tysieczne(kEfekt) + " AS QE, ";
  sql += "CASE WHEN " + typPoz + " IN (2, 3, 7) THEN " + Tysieczne(kPlus) + " END AS QP, ";
  sql += "CASE WHEN " + typPoz + " IN (2, 3, 7) THEN " + Tysieczne(kMinus) + " END AS QM, ";
  sql += "CASE WHEN " + rabat + " OR " + typPoz + " IN (3, 6) THEN " + zakJ + " END AS VZ, ";
  sql += "CASE WHEN " + typPoz + " IN (2, 7) AND NOT " + przeklasowana + " THEN NULL ELSE " + sprzJ + " END AS VS, ";
  sql += "CASE WHEN " + typPoz + " = 2 THEN CASE WHEN " + opakSprz + " THEN " + WycenaJednostki(Podstawa::Sprzedaz, Wariant::Plus, c) + " ELSE " +
         WycenaJednostki(Podstawa::Zakup, Wariant::Plus, c) + " END WHEN " + typPoz + " = 3 AND " + zPlusa + " THEN CASE WHEN " + zakupem3 + " THEN " +
         WycenaJednostki(Podstawa::Zakup, Wariant::Plus, c) + " ELSE " + WycenaJednostki(Podstawa::Sprzedaz, Wariant::Plus, c) + " END END AS VPL, ";
  sql += "CASE WHEN " + typPoz + " = 2 THEN CASE WHEN " + opakSprz + " THEN " + WycenaJednostki(Podstawa::Sprzedaz, Wariant::Minus, c) + " ELSE " +
         WycenaJednostki(Podstawa::Zakup, Wariant::Minus, c) + " END WHEN " + typPoz + " = 7 THEN " + WycenaJednostki(Podstawa::Sprzedaz, Wariant::Minus, c) + " END AS VMI, ";
  // The value's magnitude where the reader adds it so: corrections issued, stocktaking losses.
  sql += "CASE";
  if (korektaWydaniem) sql += " WHEN " + t + " IN (25, 73, 78) AND " + ujemna + " THEN abs(" + sprzJ + ")";
  sql += " WHEN " + typPoz + " = 3 AND NOT " + zPlusa + " AND " + ujemna + " THEN abs(CASE WHEN " + zakupem3 + " THEN " +
         zakJ + " ELSE " + sprzJ + " END) END AS VA ";
  sql += "FROM (\n" + zrodlo + ") P" + warunki;
  return sql;
}

// The sums query over a pass's positions (PozycjeObrotow).
static S SqlSum(const S& pozycje, const AnsiString& dokladnieTowary) {
  const bool dokladnie = !dokladnieTowary.IsEmpty();
  // One integer key per group, cheaper to hash than its parts: the goods id times 2^16, then one
  // bit (before the period), four (class), seven (document type) and four (BitGrupy).
  // The integers summed as float8, exact below 2^53: its running sum is a plain value, which the
  // workers' partial sums hand on and combine far more cheaply than a bigint sum's state.
  static const char* const kSumy[] = {"QE", "QP", "QM", "VZ", "VS", "VPL", "VMI", "VA"};
  S sql = "SELECT X.Grupa, MIN(X.Stawka) AS StawkaMin, MAX(X.Stawka) AS StawkaMax";
  for (const char* k : kSumy) sql += ", SUM(X." + S(k) + (dokladnie ? S("") : S("::float8")) + ") AS " + k;
  if (!dokladnie)
    sql += ", SUM(greatest(abs(X.QE), abs(X.QP), abs(X.QM), abs(X.VZ), abs(X.VS), abs(X.VPL), abs(X.VMI), "
           "X.VA)::float8) AS Zakres";
  // OFFSET 0 keeps the positions a derived table of their own: the parallel workers compute each
  // figure once per position and the grouping reads it. Pulled up into the grouping, a figure
  // named twice (its sum and the bound) is computed twice: 2.4 s of server time at 100 000 goods
  // where this takes 1.5 s (1.9 s without the bound). The goods summed again keep their
  // condition beside the positions, where an index finds them.
  sql += " FROM (" + pozycje + (dokladnie ? ") X" : " OFFSET 0) X");
  if (dokladnie) sql += " WHERE 1 = 1" + dokladnieTowary;
  return sql + " GROUP BY X.Grupa";
}

AnsiString TRapObrMag::SqlSumObrotow(int przebieg, const AnsiString& dokladnieTowary) {
  return SqlSum(PozycjeObrotow(*this, przebieg), dokladnieTowary);
}

AnsiString TRapObrMag::SqlStawekObrotow(int przebieg, const AnsiString& towary) {
  return "SELECT X.TowId, X.Stawka FROM (" + PozycjeObrotow(*this, przebieg) + ") X WHERE X.TowId IN (" + towary +
         ") GROUP BY X.TowId, X.Stawka ORDER BY X.TowId, MIN(X.Data), MIN(X.Kolejny), X.Stawka";
}

namespace {

// A goods item's figures as the reader adds them per class; the VAT codes of its positions.
struct SumyTowaru {
  double IloscPocz = 0, IloscPrzych = 0, IloscRozch = 0;
  double WartPocz = 0, WartPrzych = 0, WartRozch = 0, MarzaPocz = 0, MarzaPrzych = 0, MarzaRozch = 0, WartKorekt = 0;
  double Zakres = 0;  // the sum of its groups' bounds (Zakres)
  int StawkaMin = 0, StawkaMax = 0;
  bool Stawki = false;
};

// The sums of one classed group: QE, QP, QM, VZ, VS, VPL, VMI, VA.
struct Grupa {
  bool przed;
  int klasa, flagi;
  double qE, qP, qM, vZ, vS, vPl, vMi, vA;
};

// One group added as the reader adds each of its positions.
void DodajGrupe(SumyTowaru& w, const Grupa& g, bool opakNaPrzychod, bool remNaPrzychod) {
  const bool rabat = g.flagi & fRabat;
  const double v = rabat ? g.vZ : g.vS, d = rabat ? g.vS - g.vZ : 0;
  switch (g.klasa) {
    case 1:
      if (g.przed) w.IloscPocz += g.qE, w.WartPocz += v + d, w.MarzaPocz += d;
      else w.IloscPrzych += g.qE, w.WartPrzych += v + d, w.MarzaPrzych += d;
      break;
    case 4:
      if (g.flagi & fKorekta) {  // every position issued has a negative quantity
        if (g.przed) w.IloscPocz += g.qE, w.WartPocz -= g.vA;
        else w.IloscRozch -= g.qE, w.WartRozch += g.vA;
      } else {
        const double z = (g.flagi & fTyp35) ? 1 : -1;
        if (g.przed) w.IloscPocz -= z * g.qE, w.WartPocz -= z * (v + d), w.MarzaPocz -= z * d;
        else w.IloscRozch += z * g.qE, w.WartRozch += z * (v + d), w.MarzaRozch += z * d;
      }
      break;
    case 2:
      if (g.przed) w.IloscPocz += g.qP - g.qM, w.WartPocz += g.vPl - g.vMi;
      else if ((g.flagi & fTyp1) && opakNaPrzychod) w.IloscPrzych += g.qP - g.qM, w.WartPrzych += g.vPl - g.vMi;
      else w.IloscPrzych += g.qP, w.IloscRozch += g.qM, w.WartPrzych += g.vPl, w.WartRozch += g.vMi;
      break;
    case 3: {
      if (g.flagi & fZPlusa) {
        if (g.przed) w.IloscPocz += g.qP, w.WartPocz += g.vPl;
        else w.IloscPrzych += g.qP, w.WartPrzych += g.vPl;
        break;
      }
      const double v3 = (g.flagi & fZakupem3) ? g.vZ : g.vS;
      if (g.przed) w.IloscPocz += g.qE, w.WartPocz += v3;
      else if (!(g.flagi & fUjemna) || remNaPrzychod) w.IloscPrzych += g.qE, w.WartPrzych += v3;
      else w.IloscRozch -= g.qE, w.WartRozch += g.vA;
      break;
    }
    case 6: {
      const double v6 = g.vZ - g.vS;
      if (g.przed) w.WartPocz += v6;
      else w.WartPrzych += v6, w.WartKorekt += v6;
      break;
    }
    case 7:
      if (g.przed) w.IloscPocz -= g.qM, w.WartPocz -= g.vMi;
      else w.IloscRozch += g.qM, w.WartRozch += g.vMi;
      break;
    default:
      break;
  }
}

}  // namespace

namespace {

// The report's rules a group's treatment reads, taken once: the helper thread reads them
// without the report.
struct RegulyGrup {
  std::array<std::array<bool, kTypInny>, 2> rabat{};  // by Opcja1 not 0, then document type
  bool remZamyka = false, opakNaPrzychod = false, remNaPrzychod = false;
  bool operator==(const RegulyGrup&) const = default;
};

RegulyGrup Reguly(const TRapObrMag& r) {
  RegulyGrup g;
  for (int o = 0; o < 2; ++o)
    for (int t = 0; t < kTypInny; ++t) {
      int k = 0;
      g.rabat[o][t] = r.CzyRabatPozycji(t, o, 0, &k);
    }
  g.remZamyka = r.RemZamykaOkres;
  g.opakNaPrzychod = r.OpakowaniaNaPrzychod;
  g.remNaPrzychod = r.RemanentyNaPrzychod;
  return g;
}

// A pass's figures by goods id, hashed: the server's groups come in no order, and a tree's
// lookups miss the cache at every level. The rows are made in goods order (WgId).
using SumyPrzebiegu = std::unordered_map<int, SumyTowaru>;

std::vector<std::pair<int, const SumyTowaru*>> WgId(const SumyPrzebiegu& sumy) {
  std::vector<std::pair<int, const SumyTowaru*>> w;
  w.reserve(sumy.size());
  for (const auto& [id, s] : sumy) w.emplace_back(id, &s);
  std::sort(w.begin(), w.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return w;
}

// The open query's groups added to their goods items' sums; `co1000` after each 1000 groups.
void CzytajGrupy(TKMQuery& q, const RegulyGrup& r, SumyPrzebiegu& sumy, const std::function<void(int)>& co1000) {
  TMField* grupa = q.FieldByName("Grupa");
  TMField* min = q.FieldByName("StawkaMin");
  TMField* max = q.FieldByName("StawkaMax");
  TMField* zakres = q.FindField("Zakres");
  TMField* pola[8];
  const char* const nazwy[8] = {"QE", "QP", "QM", "VZ", "VS", "VPL", "VMI", "VA"};
  for (int i = 0; i < 8; ++i) pola[i] = q.FieldByName(nazwy[i]);
  auto liczba = [](TMField* f) { return f->IsNull() ? 0.0 : f->GetAsFloat(); };
  int licznik = 0;
  for (; !q.Eof(); q.Next()) {
    const int64_t klucz = grupa->GetAsLargeInt();
    SumyTowaru& w = sumy[static_cast<int>(klucz >> 16)];
    const int typ = static_cast<int>((klucz >> 4) & 127), b = static_cast<int>(klucz & 15);
    int f = 0;
    if (typ != kTypInny && r.rabat[(b & bOpcja1Zero) ? 0 : 1][typ]) f |= fRabat;
    if (typ == 25 || typ == 73 || typ == 78) f |= fKorekta;
    if (typ == 35) f |= fTyp35;
    if (typ == 1 || typ == 88) f |= fOpakSprz;
    if (typ == 1) f |= fTyp1;
    if (typ == 14 || (r.remZamyka && (b & bOpcja2))) f |= fZPlusa;
    if ((b & bPoziomCen1) && typ != 14) f |= fZakupem3;
    if (b & bUjemna) f |= fUjemna;
    // In whole units, as summed: the figures below are sums and differences of integers.
    const Grupa g{(klucz & 32768) != 0, static_cast<int>((klucz >> 11) & 15), f, liczba(pola[0]),
                  liczba(pola[1]), liczba(pola[2]), liczba(pola[3]), liczba(pola[4]), liczba(pola[5]),
                  liczba(pola[6]), liczba(pola[7])};
    DodajGrupe(w, g, r.opakNaPrzychod, r.remNaPrzychod);
    if (zakres) w.Zakres += zakres->GetAsFloat();
    const int lo = min->GetAsInteger(), hi = max->GetAsInteger();
    w.StawkaMin = w.Stawki ? std::min(w.StawkaMin, lo) : lo;
    w.StawkaMax = w.Stawki ? std::max(w.StawkaMax, hi) : hi;
    w.Stawki = true;
    if (++licznik % 1000 == 0) co1000(licznik);
  }
  q.Close();
}

// The valuation expressions are long: compiling them (JIT) costs many times their plain
// evaluation over a million positions. Off for these queries, and memory enough to group the
// positions without spilling them to disk; the session's settings after.
struct UstawieniaSum {
  TORXBazaDanych* db;
  explicit UstawieniaSum(TORXBazaDanych* b) : db(b) {
    db->ExecSQL("SET jit = off");
    db->ExecSQL("SET work_mem = '256MB'");
  }
  ~UstawieniaSum() {
    try {
      db->ExecSQL("RESET jit");
      db->ExecSQL("RESET work_mem");
    } catch (...) {
    }
  }
};

}  // namespace

// Kind 2's sums summed by the server while the goods are read: every pass's groups, read in the
// helper thread of `obok` into `sumy`.
struct SumyObrotowObok {
  std::vector<AnsiString> pozycje;  // the passes' positions queries, as started
  RegulyGrup reguly;
  std::vector<SumyPrzebiegu> sumy;
  TPolaczenieObok obok;  // after what its thread fills

  explicit SumyObrotowObok(TORXBazaDanych* baza) : obok(baza) {}
};

// One pass's figures from the server: its groups, then the goods whose bounds pass the safe range
// summed again as integers. A goods item's figures combine its groups' sums, each within its
// group's bound; no step passes three times the sum of the bounds (a discount: the purchase plus
// the sale minus the purchase), so all is exact while that stays below 2^53. Past a quarter of it,
// the goods item's groups are summed again.
static void SumujPrzebieg(TRapObrMag& r, TKMQuery& q, const AnsiString& pozycje, const RegulyGrup& reguly,
                          SumyPrzebiegu& sumy, const std::function<void(int)>& co1000) {
  q.GetSQL()->Clear();
  q.GetSQL()->Add(SqlSum(pozycje, AnsiString()));
  q.Open();
  CzytajGrupy(q, reguly, sumy, co1000);
  constexpr double kBezpieczne = 2251799813685248.0;  // 2^51
  std::vector<int> pozaZakresem;
  for (auto it = sumy.begin(); it != sumy.end();)
    if (it->second.Zakres < kBezpieczne) {
      ++it;
    } else {
      pozaZakresem.push_back(it->first);
      it = sumy.erase(it);
    }
  std::sort(pozaZakresem.begin(), pozaZakresem.end());
  const int ile = static_cast<int>(pozaZakresem.size()), c = r.getMaxIdWZapytaniu();
  for (int k = 0; k * c < ile; ++k) {
    q.GetSQL()->Clear();
    q.GetSQL()->Add(SqlSum(pozycje, r.TowaryPrzebiegu(k, ile, [&](int i) { return pozaZakresem[i]; }, "X.TowId")));
    q.Open();
    CzytajGrupy(q, reguly, sumy, co1000);
  }
}

void TRapObrMag::ZacznijSumyObrotow() {
  SumyObok.reset();
  if (RodzajRaportu != 2 || !DmWykazy || !DmPomBuf || !CzySumyObrotowWBazie()) return;
  TORXBazaDanych* baza = DmWykazy->GetBazaDanych();
  if (baza->GetWTransakcji()) return;
  const int przebiegi = LiczbaPrzebiegow();
  if (przebiegi <= 0) return;
  auto s = std::make_shared<SumyObrotowObok>(baza);
  {
    // On the start point WczytajDane takes from the register; the run compares the queries.
    struct Przywroc {
      TRapObrMag& r;
      TDateTime data;
      int kolejny;
      ~Przywroc() { r.DataOstBO = data, r.KolejnyOstBO = kolejny; }
    } przywroc{*this, DataOstBO, KolejnyOstBO};
    if (TORXRapSklepBO* r = GetRejestrBO()->GetDomyslny()) r->GetOstatnieBO(DataOstBO, KolejnyOstBO);
    for (int p = 0; p < przebiegi; ++p) s->pozycje.push_back(PozycjeObrotow(*this, p));
  }
  s->reguly = Reguly(*this);
  s->sumy.resize(s->pozycje.size());
  for (SumyPrzebiegu& p : s->sumy) p.reserve(std::min(TowaryRaportu.GetCount() + 1, 1 << 20));
  SumyObrotowObok* o = s.get();
  s->obok.Uruchom([this, o](TORXBazaDanych& widok) {
    UstawieniaSum ustawienia(&widok);
    TKMQuery q(nullptr);
    widok.PowiazQuery(&q);
    q.SetForwardOnly(true);
    // Read as the server sends them: a stop that missed a query ends its reading.
    q.SetWierszeNaBiezaco(true);
    for (size_t p = 0; p < o->pozycje.size(); ++p) {
      if (o->obok.Zatrzymana()) return;  // before the server had the query: a cancel would miss it
      SumujPrzebieg(*this, q, o->pozycje[p], o->reguly, o->sumy[p], [o](int) {
        if (o->obok.Zatrzymana()) throw EAbort(AnsiString());
      });
    }
  });
  SumyObok = std::move(s);
}

void TRapObrMag::SumujObrotyWBazie(TFmORXProgress* okno) {
  const int przebiegi = LiczbaPrzebiegow();
  std::vector<AnsiString> pozycje;
  for (int p = 0; p < przebiegi; ++p) pozycje.push_back(PozycjeObrotow(*this, p));
  const RegulyGrup reguly = Reguly(*this);
  // The sums started before the goods were read serve when they are these passes' sums.
  // Else they are stopped; either way the report's object has its own connection back here.
  std::vector<SumyPrzebiegu> obok;
  bool zObok = false;
  if (const std::shared_ptr<SumyObrotowObok> s = std::move(SumyObok);
      s && s->pozycje == pozycje && s->reguly == reguly) {
    s->obok.Dolacz();
    obok = std::move(s->sumy);
    zObok = true;
  }
  std::unique_ptr<UstawieniaSum> ustawienia;
  if (!zObok) ustawienia = std::make_unique<UstawieniaSum>(DmWykazy->GetBazaDanych());
  TKMQuery q(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.SetCalyWynik(true);  // a few rows per goods item; the server may sum in parallel
  SumyPrzebiegu sumy;
  if (!zObok) sumy.reserve(std::min(TowaryRaportu.GetCount() + 1, 1 << 20));
  for (int p = 0; p < przebiegi; ++p) {
    if (!zObok) {
      sumy.clear();
      SumujPrzebieg(*this, q, pozycje[p], reguly, sumy, [this, okno](int licznik) {
        if (CzyPrzerwac(okno)) Abort();
        UstawTekst2(okno, IntToStr(licznik));
      });
    } else {
      sumy = std::move(obok[p]);
      if (CzyPrzerwac(okno)) Abort();
    }
    S mieszane;  // goods whose positions carry more than one VAT code
    for (const auto& [id, wsk] : WgId(sumy)) {
      const SumyTowaru& s = *wsk;
      ObrMagMiniRec* w = WierszObrotow(id);
      if (!w) continue;
      w->IloscPocz += s.IloscPocz / 1000.0;
      w->IloscPrzych += s.IloscPrzych / 1000.0;
      w->IloscRozch += s.IloscRozch / 1000.0;
      w->WartPocz += s.WartPocz / 10000.0;
      w->WartPrzych += s.WartPrzych / 10000.0;
      w->WartRozch += s.WartRozch / 10000.0;
      w->MarzaPocz += s.MarzaPocz / 10000.0;
      w->MarzaPrzych += s.MarzaPrzych / 10000.0;
      w->MarzaRozch += s.MarzaRozch / 10000.0;
      w->WartKorekt += s.WartKorekt / 10000.0;
      if (!WierszeTowarowe) continue;
      if (s.StawkaMin == s.StawkaMax) w->Zbior.Add(s.StawkaMin);
      else mieszane += S(mieszane.IsEmpty() ? "" : ",") + S(id);
    }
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
