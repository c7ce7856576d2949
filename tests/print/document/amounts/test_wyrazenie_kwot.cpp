// The amount expressions of the printout: reading, precedence, functions, rounding, the
// record limit and the faults; then over the fixture documents on both engines the names of
// a context kind, the hidden amounts and the walks over the positions.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/ORXBazaDanych.h"
#include "print/document/core/ORXPrintError.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "print/document/amounts/ORXWyrazenieKwot.h"
#include "tests/print/document/SrodowiskoWydruku.h"

namespace {

using namespace kvtest;

// Reads the text from just after pozycja with Czytaj, then reduces the resulting records with
// Redukuj; the text passed to Redukuj is what a fault carries in TekstDodatkowy.
double Wartosc(const std::string& tekst, int pozycja = -1) {
  TORXWyrazenieKwot w;
  w.Czytaj(AnsiString(tekst), pozycja);
  return TORXWyrazenieKwot::Redukuj(w.GetTablica(), AnsiString(tekst));
}

// Returns 0 when the text evaluates without a fault, otherwise the fault's code, after checking
// that the fault carries the whole text.
int KodBledu(const std::string& tekst) {
  try {
    Wartosc(tekst);
  } catch (const EORXPrintError& e) {
    EXPECT_EQ(e.TekstDodatkowy.str(), tekst);
    return e.GetCode();
  }
  return 0;
}

// Every text ends with the ")" that closes the expression; a decimal comma reads like a point, and
// names and spaces may be in any case or spacing. RND(-2.5;0) gives -3, so a half rounds away from
// zero.
TEST(WyrazenieKwot, OperatorsPrecedenceAndFunctions) {
  const std::pair<const char*, double> przypadki[] = {
      {"2+3*4)", 14},          {"(1+2)*3)", 9},        {"10-4-3)", 3},          {"8/4/2)", 1},
      {"-2*3)", -6},           {"2*-3)", -3},          {"MIN(5;3)+1)", 4},      {"max(1;2;3))", 3},
      {"RND(2.3456;2))", 2.35}, {"rnd( 2.3456 ; 0 ))", 2}, {"1/3)", 0.333333},  {"2,5*2)", 5},
      {" ( 1 + 2 ) )", 3},     {"MAX(MIN(4;9);2)*2)", 8}, {"1+MIN(2;3)*4)", 9}, {"\t7\r\n)", 7},
      {"-(2+3))", -5},         {"RND(-2.5;0))", -3},   {"min(3;1;2))", 1},      {"RND(1.23456789;6))", 1.234568},
  };
  for (const auto& [tekst, wynik] : przypadki) {
    SCOPED_TRACE(tekst);
    // With a tolerance of 1e-9, 1/3 must come out as 0.333333, so results keep six decimals, like
    // RND(...;6).
    EXPECT_NEAR(Wartosc(tekst), wynik, 1e-9);
  }
}

// Every kind of fault gives the same code 4006: a missing final ")", an empty text, RND places
// outside 0..6 or not a whole number, an unknown name, division by zero, unbalanced brackets and
// characters outside the grammar.
TEST(WyrazenieKwot, FaultsAreTheExpressionError) {
  const char* const bledy[] = {
      "FOO(1))", "())", "1;2)", "1 2)", "1+2", "", "RND(2.5;7))", "RND(2.5;2.0))", "RND(2.5;-1))",
      "RND(2.5;2 3))", "MIN 5)", "MIN(5;3", "1+)", "-)", "2*-)", "- -1)", "1.2.3)", ".)", "1+#)",
      "(((1)", "1/0)", "5/(2-2))", "a(1))", "MAX;1)", "1+;)", "ąę)",
  };
  for (const char* t : bledy) EXPECT_EQ(KodBledu(t), 4006) << t;
}

// The start position is the last character before the expression, so -1 means from the beginning.
TEST(WyrazenieKwot, PositionAndRecordLimit) {
  int p = 5;  // the "(" that ends the macro name
  TORXWyrazenieKwot w;
  w.Czytaj("Kwota(1+2)+3)xyz", p);
  // Index 9 is the ")" after "1+2", so reading stops there and leaves ")+3)xyz" unread; the value
  // is 3.
  EXPECT_EQ(p, 9);
  EXPECT_DOUBLE_EQ(TORXWyrazenieKwot::Redukuj(w.GetTablica(), "x"), 3);
  // Every number, unary minus and RND digit takes a record: 200 fit, a 201st does not.
  std::string dwiescie;
  // 199 "1+" plus the final "1" make 200 numbers, exactly the limit; one more number or a unary
  // minus makes 201.
  for (int i = 0; i < 199; ++i) dwiescie += "1+";
  EXPECT_DOUBLE_EQ(Wartosc(dwiescie + "1)"), 200);
  EXPECT_EQ(KodBledu(dwiescie + "1+1)"), 4006);
  EXPECT_EQ(KodBledu(dwiescie + "-1)"), 4006);
  std::string minusy;
  // 99 unary minuses and one number take 100 records; the odd count of minuses gives -1.
  for (int i = 0; i < 99; ++i) minusy += "-(";
  minusy += "1";
  for (int i = 0; i < 99; ++i) minusy += ")";
  EXPECT_DOUBLE_EQ(Wartosc(minusy + ")"), -1);
}

class WyrazeniaDokumentu : public EngineTest {};

// Kind 6 rounds 1/3 as in the plain expression, kind 7 to three places and kind 8 to four. The
// currency amounts are multiplied by KURS: DOZAPLATY 200 x 4.5 = 900 and ZAPLACONO 50 x 4.5 = 225.
TEST_P(WyrazeniaDokumentu, NamesOfTheDocumentAndThePosition) {
  SrodowiskoWydruku s(TDb());
  Exec("update Dok set DoZaplaty = 200, Zaplacono = 50 where DokId = 100");
  TDmORXWydrukDok& m = s.Modul(kFaktura);
  m.FKurs = 4.5;
  TORXWyrazeniaWydrukuDok w(&m);
  struct C {
    const char* tekst;
    int kontekst;
    double wynik;
  };
  const C przypadki[] = {
      {"netto)", 6, 1000},          {" NeTTo +PODATEK)", 6, 1230}, {"BRUTTO/3)", 6, 410},
      {"BRUTTO/3)", 7, 410},        {"1/3)", 8, 0.3333},          {"1/3)", 7, 0.333},
      {"DOZAPLATY)", 6, 900},       {"WALDOZAPLATY)", 6, 200},    {"ZAPLACONO)", 6, 225},
      {"KURS*2)", 6, 9},            {"RBPROC)", 6, 7.5},          {"PARAM1)", 6, 90},
      {"WART_EU)", 6, 0},           {"ILOSC*2)", 10, 2},           {"ILOSCMINUS)", 11, 1},
      {"JAKZMSTAN)", 12, 0},        {"KURS)", 11, 4.5},
  };
  for (const C& c : przypadki) {
    SCOPED_TRACE(c.tekst);
    double v = -1;
    int p = -1;
    EXPECT_TRUE(m.WyliczWyrazenie(v, c.tekst, p, c.kontekst));
    EXPECT_NEAR(v, c.wynik, 1e-9);
    // On success the position is left on the final ")", the last index of the text.
    EXPECT_EQ(p, static_cast<int>(std::string(c.tekst).size()) - 1);
  }
}

// A name can be valid in one kind and unknown in another, as with ILOSC in 6 or RAZEM in 10.
TEST_P(WyrazeniaDokumentu, UnknownNamesAndKindsFailWithTheNameInside) {
  SrodowiskoWydruku s(TDb());
  TDmORXWydrukDok& m = s.Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  const std::pair<const char*, int> przypadki[] = {
      {"netto1", 6}, {"NETTODETX", 6}, {"ILOSC", 6}, {"RAZEM", 10}, {"RAZEM", 2}, {"OPCJA7", 7}, {"CENAN", 20},
      {"KURS", 25},
  };
  for (const auto& [nazwa, kontekst] : przypadki) {
    SCOPED_TRACE(nazwa);
    std::string tekst = std::string("1+") + nazwa + ")";
    double v = 0;
    int p = -1;
    try {
      m.WyliczWyrazenie(v, tekst, p, kontekst);
      ADD_FAILURE() << "no fault";
    } catch (const EORXPrintError& e) {
      EXPECT_EQ(e.GetCode(), 4006);
      EXPECT_EQ(e.TekstDodatkowy.str(), tekst);
      ASSERT_TRUE(e.Wewnetrzny);
      // The outer fault 4006 carries the whole text, and its inner fault 4009 carries only the
      // name.
      try {
        std::rethrow_exception(e.Wewnetrzny);
      } catch (const EORXPrintError& w) {
        EXPECT_EQ(w.GetCode(), 4009);
        EXPECT_EQ(w.TekstDodatkowy.str(), nazwa);
      }
    }
    EXPECT_THROW(w.GetWartoscZmiennej(nazwa, kontekst, false), EORXPrintError);
  }
  // A kind that walks a collection has no names of its own.
  for (int kontekst : {4, 5, 13, 19, 26, 29, 30}) EXPECT_THROW(w.GetWartoscZmiennej("NETTO", kontekst, false), EORXPrintError);
}

TEST_P(WyrazeniaDokumentu, HiddenAmountsStillCountButTheCallSaysFalse) {
  SrodowiskoWydruku s(TDb());
  // The purchase receipt (kind 2) shows its amounts only with right 233.
  TORXBazaDanych* baza = TDb().Db();
  ASSERT_NE(baza->GetUzId(), 0);
  std::string uz = std::to_string(baza->GetUzId());
  Exec("delete from Uprawnienie where UzId = " + uz + " and Rodzaj = 233");
  baza->OdswiezUprawnienia();
  TDmORXWydrukDok& m = s.Modul(kPZ);
  TORXWyrazeniaWydrukuDok w(&m);
  double v = 0;
  int p = -1;
  // Without the right the value is still computed, 500 + 1, and only the return value says the
  // amounts are hidden.
  EXPECT_FALSE(m.WyliczWyrazenie(v, "NETTO+1)", p, 6));
  EXPECT_DOUBLE_EQ(v, 501);
  p = -1;
  EXPECT_TRUE(m.WyliczWyrazenie(v, "KURS+1)", p, 6)) << "a name without a check leaves the amounts shown";
  EXPECT_FALSE(w.CzyPokazacKwoty(false));
  Exec("insert into Uprawnienie (UzId, Rodzaj) values (" + uz + ", 233)");
  baza->OdswiezUprawnienia();
  p = -1;
  EXPECT_TRUE(m.WyliczWyrazenie(v, "NETTO+1)", p, 6));
  EXPECT_TRUE(w.CzyPokazacKwoty(true));
}

// FPozycjeLinii lists the positions of the first lines band and FPozycjeLinii2 those of the
// second; FDrugieLinie chooses which list the walk kinds use.
TEST_P(WyrazeniaDokumentu, WalksOverThePositionsOfTheLinesBand) {
  SrodowiskoWydruku s(TDb());
  TDmORXWydrukDok& m = s.Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  m.FPozycjeLinii.Add(2);
  m.FPozycjeLinii.Add(0);
  m.FPozycjeLinii2.Add(3);
  struct C {
    const char* tekst;
    int kontekst;
    bool drugie;
    double wynik;
  };
  // Summing 1/3 over two positions gives 0.66 in kind 13 and 0.6666 in kinds 15 and 18, so each
  // walk kind has its own rounding; kind 19 with no VAT rows gives 0.
  const C przypadki[] = {
      {"ILOSCMINUS)", 13, false, 4},  // positions 2 and 0: 3 + 1
      {"ILOSCMINUS)", 16, false, 6},  // the others: 2 + 4
      {"ILOSCMINUS)", 14, true, 4},   {"ILOSCMINUS)", 17, true, 6},
      {"1/3)", 13, false, 0.66},      {"1/3)", 15, false, 0.6666}, {"1/3)", 18, false, 0.6666},
      {"1)", 19, false, 0},           {"-ILOSC)", 15, false, -4},
  };
  for (const C& c : przypadki) {
    SCOPED_TRACE(std::string(c.tekst) + " " + std::to_string(c.kontekst));
    m.FDrugieLinie = c.drugie;
    double v = -1;
    int p = -1;
    EXPECT_TRUE(m.WyliczWyrazenie(v, c.tekst, p, c.kontekst));
    EXPECT_NEAR(v, c.wynik, 1e-9);
  }
  // The VAT-breakdown rows: the row is current while its expression is evaluated.
  w.WierszeStawekVat.Add(4);
  w.WierszeStawekVat.Add(1);
  double v = 0;
  int p = -1;
  // Two rows each give 2.004, and the sum comes out as 4.
  EXPECT_TRUE(m.WyliczWyrazenie(v, "2.004)", p, 19));
  EXPECT_DOUBLE_EQ(v, 4);
  // The walk leaves the last row visited, index 1, as current.
  EXPECT_EQ(w.IndeksStawkiVat, 1);
  // A fault inside a walk puts the batch line back.
  w.LiniaPartii = true;
  p = -1;
  EXPECT_THROW(m.WyliczWyrazenie(v, "RAZEM)", p, 13), EORXPrintError);
  EXPECT_TRUE(w.LiniaPartii);
}

// Runs every test of the fixture on both database engines.
KV_INSTANTIATE_BOTH_ENGINES(WyrazeniaDokumentu);

}  // namespace
