// Small records (orders of the id-name pair and the two-text key) and the text helpers:
// prefix test, elapsed-time text, appending a line to a file, reference dates.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <unistd.h>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "reports/utils/FunkcjeTekstowe.h"
#include "reports/utils/RekordyProste.h"
#include "tests/support/TestFiles.h"

namespace {

// The record defaults are as follows. TWartoscDatowana starts with main value 1.0 and a zero date
// and extra value. Its three-argument constructor still leaves the extra value 0, and only the
// fourth argument sets it. TParaIdNazwa starts with id -1. Both TKluczTekstowy numbers are 999
// whether or not texts and flags are passed.
TEST(RekordyProste, DefaultsAndConstructors) {
  TWartoscDatowana w;
  EXPECT_EQ(w.WartoscGlowna, 1.0);
  EXPECT_EQ(w.DataWartosci.Val, 0.0);
  EXPECT_EQ(w.WartoscDodatkowa, 0.0);
  TWartoscDatowana w3("x", 2.5, EncodeDate(2024, 1, 2));
  EXPECT_EQ(w3.WartoscDodatkowa, 0.0);
  EXPECT_EQ(TWartoscDatowana("x", 2.5, 0, 4).WartoscDodatkowa, 4.0);
  EXPECT_EQ(TParaIdNazwa().IdPary, -1);
  TKluczTekstowy k("a", "b", true, false);
  EXPECT_EQ(k.Numer1, 999);
  EXPECT_EQ(k.Numer2, 999);
  EXPECT_EQ(TKluczTekstowy().Numer1, 999);
  TDwaZbioryKluczy z;
  EXPECT_TRUE(z.Zbior1.empty() && z.Zbior2.empty());
}

// The pair compares ids first and looks at names only when the ids tie, so "Zeta" with id 1 sorts
// before "Alfa" with id 2.
TEST(RekordyProste, IdNamePairOrdersByIdThenName) {
  EXPECT_LT(TParaIdNazwa(1, "Zeta"), TParaIdNazwa(2, "Alfa"));
  EXPECT_LT(TParaIdNazwa(3, "Alfa"), TParaIdNazwa(3, "Beta"));
  EXPECT_FALSE(TParaIdNazwa(3, "Beta") < TParaIdNazwa(3, "Alfa"));
  // The order is strict: a pair is never less than an equal pair, which is what std::set and
  // std::map require.
  EXPECT_FALSE(TParaIdNazwa(3, "A") < TParaIdNazwa(3, "A"));
}

// The fields are compared in the order Tekst1, Tekst2, Numer1, Numer2, Flaga1, Flaga2. For each
// flag, the key with the flag set sorts first. The constructor's arguments are the two texts, then
// the two flags, then the two numbers.
TEST(RekordyProste, TextKeyOrderDecidesAtTheFirstDifferentField) {
  struct Przypadek {
    TKluczTekstowy a, b;
    bool aMniejsze, bMniejsze;
  };
  const Przypadek przypadki[] = {
      {{"a", "z", false, false, 9, 9}, {"b", "a", true, true, 1, 1}, true, false},   // Tekst1 first
      {{"a", "a", false, false, 9, 9}, {"a", "b", true, true, 1, 1}, true, false},   // then Tekst2
      {{"a", "a", false, false, 1, 9}, {"a", "a", true, true, 2, 1}, true, false},   // then Numer1
      {{"a", "a", false, false, 1, 1}, {"a", "a", true, true, 1, 2}, true, false},   // then Numer2
      {{"a", "a", true, false, 1, 1}, {"a", "a", false, true, 1, 1}, true, false},   // a set Flaga1 first
      {{"a", "a", false, true, 1, 1}, {"a", "a", false, false, 1, 1}, true, false},  // then Flaga2
      {{"a", "a", true, true, 1, 1}, {"a", "a", true, true, 1, 1}, false, false},    // equal
  };
  // Each row is checked in both directions, so the equal row must give false both ways and the
  // other rows exactly one true.
  for (const auto& p : przypadki) {
    // The trace joins a's first text with b's second text so that a failing row can be told apart.
    SCOPED_TRACE(p.a.Tekst1.str() + p.b.Tekst2.str());
    EXPECT_EQ(p.a < p.b, p.aMniejsze);
    EXPECT_EQ(p.b < p.a, p.bMniejsze);
  }
  // Two keys that differ only in Flaga1 both stay in the set, and the one with the flag set is
  // ordered first.
  std::set<TKluczTekstowy> zbior{{"k", "", false, false}, {"k", "", true, false}};
  EXPECT_EQ(zbior.size(), 2u);
  EXPECT_TRUE(zbior.begin()->Flaga1);
}

// SprawdzPrefiks answers whether the text begins with exactly the prefix. When usun is true and it
// does, the prefix is cut from the text in place. A failed match, or usun false, leaves the text
// unchanged.
TEST(SprawdzPrefiks, MatchesAndCutsOnlyAWholePrefix) {
  struct Przypadek {
    const char* tekst;
    const char* prefiks;
    bool usun;
    bool wynik;
    const char* potem;
  };
  const Przypadek przypadki[] = {
      {"Sprz_Ilosc", "Sprz_", true, true, "Ilosc"},
      {"Sprz_Ilosc", "Sprz_", false, true, "Sprz_Ilosc"},
      {"Sprz_Ilosc", "sprz_", true, false, "Sprz_Ilosc"},  // exact comparison
      {"Sprz", "Sprz_", true, false, "Sprz"},              // prefix longer than the text
      {"Sprz", "Sprz", true, true, ""},                    // the whole text
      {"Ilość", "", true, true, "Ilość"},                  // empty prefix
      {"Żółw_x", "Żółw_", true, true, "x"},                // characters, not bytes
      {"", "", true, true, ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.tekst) + " / " + p.prefiks);
    // The text is copied into a modifiable AnsiString because SprawdzPrefiks may shorten it.
    AnsiString t = p.tekst;
    EXPECT_EQ(SprawdzPrefiks(t, p.prefiks, p.usun), p.wynik);
    EXPECT_EQ(t, AnsiString(p.potem));
  }
}

// The arguments are pointers to two millisecond counts. The description is whole minutes as HH:MM,
// with a day count added once the span reaches a day. For example, 90000000 ms is 25 h, which
// gives "1 dzień 01:00". The large case ends at 4259320000, which still fits in uint32_t and spans
// 259320000 ms, or 3 days and 2 minutes.
TEST(UstalOpisCzasu, DaysThenHoursAndMinutes) {
  struct Przypadek {
    uint32_t start, koniec;
    const char* opis;
  };
  const Przypadek przypadki[] = {
      {1000, 6000, "00:00"},                                      // five seconds
      {0, 3599999, "00:59"},                                      // seconds are cut, not rounded
      {0, 86399000, "23:59"},                                     // below a day: no day count
      {0, 90000000, "1 dzień 01:00"},                             // one day and one hour
      {0, 172800000, "2 dni 00:00"},                              // exactly two days
      {4000000000u, 4000000000u + 3 * 86400000u + 120000, "3 dni 00:02"},  // large counts
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    EXPECT_EQ(UstalOpisCzasu(&p.start, &p.koniec), AnsiString(p.opis));
  }
}

TEST(DopiszLinie, AppendsToTheEndAndCreatesAMissingFile) {
  // The directory name carries the process id, so parallel runs do not share a file.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("kv_dopisz_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string plik = (dir / "log.txt").string();
  kvtest::WriteAll(plik, "stara linia\r\n");
  DopiszLinie("Zażółć", plik.c_str());
  DopiszLinie("", plik.c_str());
  // Each appended line gets a CRLF ending, an empty line adds a bare CRLF, and earlier content is
  // kept.
  EXPECT_EQ(kvtest::ReadAll(plik), "stara linia\r\nZażółć\r\n\r\n");
  const std::string nowy = (dir / "nowy.txt").string();
  DopiszLinie("pierwsza", nowy.c_str());
  EXPECT_EQ(kvtest::ReadAll(nowy), "pierwsza\r\n");
  // When the directory is missing, the file cannot be created, and the failure surfaces as
  // Exception.
  EXPECT_THROW(DopiszLinie("x", (dir / "brak" / "x.txt").string().c_str()), Exception);
  std::filesystem::remove_all(dir);
}

// Both reference dates are fixed values, compared through their Val fields.
TEST(DatyProgu, FixedDates) {
  EXPECT_EQ(DataProgu1().Val, EncodeDate(2012, 5, 5).Val);
  EXPECT_EQ(DataProgu2().Val, EncodeDate(2012, 8, 4).Val);
}

}  // namespace
