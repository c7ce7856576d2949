// Turnover rows: the 60 sort keys as one table, per-warehouse split, totals, merging.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "reports/data/ObrMagBuf.h"

namespace {

using R = ObrMagRec;
using Ustaw = std::function<void(R& a, R& b)>;

// One table row per sort key 1 to 60. A negative key asks for the reverse direction of that key.
struct Przypadek {
  int klucz;
  Ustaw ustaw;  // makes the rows differ in the key's own comparison
  int wynik;    // Porownaj(klucz, a, b)
  int odwrot;   // Porownaj(-klucz, a, b)
  int remis;    // Porownaj(klucz, a, b) for the base rows alone
  int remisOdwrot;
};

// Base rows: a is named "B" with Klucz 1 and the later DataDok; b is "A" with Klucz 2.
void Baza(R& a, R& b) {
  a.Nazwa = "B";
  b.Nazwa = "A";
  a.Klucz = 1;
  b.Klucz = 2;
  a.DataDok = 45000.5;
  b.DataDok = 44000.5;
}

// Builds a setter that writes x into a's member P and y into b's. x is the value the table expects
// to sort first under the positive key.
template <auto P, class T>
Ustaw Mniej(T x, T y) {
  return [=](R& a, R& b) { a.*P = x; b.*P = y; };
}

// T (name in the key's direction, then Klucz ascending): names B/A give 1 / -1.
constexpr int T1 = 1, Tm = -1;

// Keys 9, 18, 26, 32, 48 and 49 expect 0 for the base rows, so they have no name or Klucz
// tie-break. Most other keys fall back to the name in the key's direction, then Klucz ascending.
const Przypadek kKlucze[] = {
    {1, [](R& a, R& b) { a.Nazwa = "Ala"; b.Nazwa = "Łan"; }, -1, 1, T1, Tm},
    {2, Mniej<&R::Kod>(AnsiString("ćma"), AnsiString("dom")), -1, 1, T1, Tm},
    {3, Mniej<&R::IloscPocz>(1.0, 2.0), -1, 1, T1, Tm},
    {4, Mniej<&R::MarzaProc>(1.0, 2.0), -1, 1, T1, Tm},
    {5, Mniej<&R::WartPrzych>(1.0, 2.0), -1, 1, T1, Tm},
    {6, Mniej<&R::WartPrzychBrt>(1.0, 2.0), -1, 1, T1, Tm},
    {7, Mniej<&R::WartRozch>(1.0, 2.0), -1, 1, T1, Tm},
    {8, Mniej<&R::WartRozchBrt>(1.0, 2.0), -1, 1, T1, Tm},
    {9, Mniej<&R::Stawka>(2300, 800), -1, 1, 0, 0},  // greater code first
    {10, Mniej<&R::JMNazwa>(AnsiString("kg"), AnsiString("szt")), -1, 1, T1, Tm},
    {11, Mniej<&R::Klucz>(5, 6), -1, 1, -1, 1},
    {12, Mniej<&R::MarzaKwota>(1.0, 2.0), -1, 1, T1, Tm},
    {13, [](R& a, R& b) { a.WartRozch = 100; a.WartRozchBrt = 105; b.WartRozch = 1; b.WartRozchBrt = 10; }, -1, 1, T1, Tm},
    {14, [](R& a, R& b) { a.WartPrzych = 100; a.WartPrzychBrt = 105; b.WartPrzych = 1; b.WartPrzychBrt = 10; }, -1, 1, T1, Tm},
    {15, Mniej<&R::IloscPrzych>(1.0, 2.0), -1, 1, T1, Tm},
    {16, Mniej<&R::IloscRozch>(1.0, 2.0), -1, 1, T1, Tm},
    {17, Mniej<&R::IloscKon>(1.0, 2.0), -1, 1, T1, Tm},
    {18, Mniej<&R::WartPocz>(1.0, 2.0), -1, 1, 0, 0},
    {19, Mniej<&R::WartKon>(1.0, 2.0), -1, 1, T1, Tm},
    {20, Mniej<&R::StanIlosc>(1.0, 2.0), -1, 1, T1, Tm},
    {21, Mniej<&R::StanWart>(1.0, 2.0), -1, 1, T1, Tm},
    {22, Mniej<&R::StanVAT>(1.0, 2.0), -1, 1, T1, Tm},
    {23, Mniej<&R::StanCena>(1.0, 2.0), -1, 1, T1, Tm},
    {24, Mniej<&R::Pkwiu>(AnsiString("10.1"), AnsiString("10.2")), -1, 1, T1, Tm},
    {25, Mniej<&R::NazwaSkr>(AnsiString("a"), AnsiString("b")), -1, 1, T1, Tm},
    {26, Mniej<&R::MagId>(1, 2), -1, 1, 0, 0},
    {27, [](R& a, R& b) { a.MagNazwa = b.MagNazwa = "M"; a.NrDok = "FV/1"; b.NrDok = "FV/2"; }, -1, 1, 1, -1},
    {28, [](R& a, R& b) { a.MagNazwa = b.MagNazwa = "M"; a.Asort = "Napoje"; b.Asort = "Owoce"; }, -1, 1, 1, -1},
    {29, Mniej<&R::Asort>(AnsiString("Napoje"), AnsiString("Owoce")), -1, 1, T1, Tm},
    {30, [](R& a, R& b) { a.MagId = b.MagId = 3; }, -1, 1, -1, 1},  // then Klucz in the direction
    {31, Mniej<&R::WartPrzec>(1.0, 2.0), -1, 1, T1, Tm},
    {32, Mniej<&R::Sww>(AnsiString("a"), AnsiString("b")), -1, 1, 0, 0},
    {33, Mniej<&R::RabatNetto>(1.0, 2.0), -1, 1, T1, Tm},
    {34, [](R& a, R& b) { a.Nazwa = b.Nazwa = "X"; }, -1, -1, 1, -1},  // Klucz ascending both ways
    {35, [](R& a, R& b) { a.Kod = b.Kod = "X"; a.Klucz = b.Klucz = 4; }, -1, -1, -1, -1},  // newest first
    {36, Mniej<&R::NrDok>(AnsiString("1"), AnsiString("2")), -1, 1, T1, Tm},
    {37, [](R& a, R& b) { a.DataDok = 1.0; b.DataDok = 2.0; }, -1, 1, 1, -1},
    {38, [](R& a, R& b) { a.DataDok = 44000.9; b.DataDok = 44000.1; }, 0 + 1, -1, -1, 1},
    {39, Mniej<&R::VatMarzy>(1.0, 2.0), -1, 1, T1, Tm},
    {40, Mniej<&R::RabatBrutto>(1.0, 2.0), -1, 1, T1, Tm},
    {41, Mniej<&R::Kwota4>(1.0, 2.0), -1, 1, T1, Tm},
    {42, Mniej<&R::Opis1>(AnsiString("a"), AnsiString("b")), -1, 1, T1, Tm},
    {43, Mniej<&R::Opis2>(AnsiString("a"), AnsiString("b")), -1, 1, T1, Tm},
    {44, Mniej<&R::Opis3>(AnsiString("a"), AnsiString("b")), -1, 1, T1, Tm},
    {45, Mniej<&R::Opis4>(AnsiString("a"), AnsiString("b")), -1, 1, T1, Tm},
    {46, Mniej<&R::Kat>(AnsiString("a"), AnsiString("b")), -1, 1, T1, Tm},
    {47, [](R& a, R& b) { a.Nazwa = b.Nazwa = "X"; a.Klucz = b.Klucz = 1; }, -1, -1, T1, Tm},  // T equal: newest
    {48, Mniej<&R::ArtId>(1, 2), -1, 1, 0, 0},
    {49, Mniej<&R::AsId>(1, 2), -1, 1, 0, 0},
    {50, Mniej<&R::StanMin>(1.0, 2.0), -1, 1, T1, Tm},
    {51, Mniej<&R::StanMax>(1.0, 2.0), -1, 1, T1, Tm},
    {52, [](R& a, R& b) { a.StanIlosc = 10; a.StanMin = 9; b.StanIlosc = 5; b.StanMin = 2; }, -1, 1, T1, Tm},
    {53, [](R& a, R& b) { a.StanIlosc = 10; a.StanMax = 9; b.StanIlosc = 5; b.StanMax = 2; }, -1, 1, T1, Tm},
    {54, Mniej<&R::AktCenaEw>(1.0, 2.0), -1, 1, T1, Tm},
    // Each row grossed up at its own rate: 10 at 23 % = 12.30 < 12.50 at the zero rate.
    {55, [](R& a, R& b) { a.Stawka = 2300; a.CenaDet = 10; b.Stawka = 0; b.CenaDet = 12.5; }, -1, 1, T1, Tm},
    {56, Mniej<&R::Producent>(AnsiString("Alfa"), AnsiString("Beta")), -1, 1, T1, Tm},
    {57, Mniej<&R::Stawka>(2, 1), -1, 1, T1, Tm},
    {58, Mniej<&R::IleWZgrzewce>(1.0, 2.0), -1, 1, T1, Tm},
    {59, Mniej<&R::IleKgL>(1.0, 2.0), -1, 1, T1, Tm},
    {60, Mniej<&R::StanWMagCentr>(1.0, 2.0), -1, 1, T1, Tm},
};

}  // namespace

// For every key, the check first runs on the tie-break alone, then on the rows the key itself
// tells apart. Swapping the arguments must negate the result. SCOPED_TRACE tags each failure with
// the key.
TEST(ObrMagBuf, SixtySortKeys) {
  ObrMagBuf buf;
  ASSERT_EQ(std::size(kKlucze), 60u);
  for (const Przypadek& p : kKlucze) {
    SCOPED_TRACE(p.klucz);
    R a, b;
    Baza(a, b);
    EXPECT_EQ(buf.Porownaj(p.klucz, &a, &b), p.remis);
    EXPECT_EQ(buf.Porownaj(-p.klucz, &a, &b), p.remisOdwrot);
    p.ustaw(a, b);
    EXPECT_EQ(buf.Porownaj(p.klucz, &a, &b), p.wynik);
    EXPECT_EQ(buf.Porownaj(-p.klucz, &a, &b), p.odwrot);
    EXPECT_EQ(buf.Porownaj(p.klucz, &b, &a), -p.wynik);
  }
}

// a and b share the name "Woda" and differ only in Klucz, 7 and 9.
TEST(ObrMagBuf, KeyEdgeCases) {
  ObrMagBuf buf;
  R a, b;
  // Key 3 with equal quantities and names: Klucz ascending for -3 too.
  a.Nazwa = b.Nazwa = "Woda";
  a.Klucz = 7;
  b.Klucz = 9;
  EXPECT_EQ(buf.Porownaj(3, &a, &b), -1);
  EXPECT_EQ(buf.Porownaj(-3, &a, &b), -1);
  // Key 18 without a tie-break, whatever the names.
  b.Nazwa = "Zupa";
  // Key 18 returns 0 even with different names, so it has no name fallback.
  EXPECT_EQ(buf.Porownaj(18, &a, &b), 0);
  // Key 57: code 2 before code 1, and after it reversed.
  a.Stawka = 2;
  b.Stawka = 1;
  EXPECT_EQ(buf.Porownaj(57, &a, &b), -1);
  EXPECT_EQ(buf.Porownaj(-57, &a, &b), 1);
  // Keys 0 and 61.
  EXPECT_EQ(buf.Porownaj(0, &a, &b), 0);
  EXPECT_EQ(buf.Porownaj(61, &a, &b), 0);
  EXPECT_EQ(buf.Porownaj(-61, &a, &b), 0);
}

// Byte order of UTF-8 would put all four accented names after the ASCII ones. The expected list
// puts each after its plain letter instead: C before Ć, L before Ł, and Ż last.
TEST(ObrMagBuf, SortAndSearchByNameKey) {
  ObrMagBuf buf;
  const char* nazwy[] = {"Żurek", "Ananas", "Łosoś", "Cebula", "Ćwikła", "Lody"};
  for (int i = 0; i < 6; ++i) {
    R r;
    r.Nazwa = nazwy[i];
    r.Klucz = i + 1;
    buf.Dodaj(r);
  }
  buf.Sortuj(1, -1);
  std::vector<std::string> po;
  for (int i = 0; i < buf.GetIlosc(); ++i) po.push_back(buf.Rek(i)->Nazwa.str());
  EXPECT_EQ(po, (std::vector<std::string>{"Ananas", "Cebula", "Ćwikła", "Lody", "Łosoś", "Żurek"}));
  R szukany;
  szukany.Klucz = 3;
  int idx = -1;
  // Klucz 3 sits at index 2 after the sort by Klucz. The found row is copied back into szukany,
  // which is why its name can be checked.
  ASSERT_TRUE(buf.Znajdz(11, szukany, idx));  // re-sorts by Klucz first
  EXPECT_EQ(szukany.Nazwa, "Łosoś");
  EXPECT_EQ(idx, 2);
}

// The buffer sorted with Porownaj itself on every comparison.
class ObrMagBufPorownaj : public ObrMagBuf {
protected:
  // Goes past ObrMagBuf's own sorting to the base routine. That gives the reference order the
  // precomputed-key sort is compared against.
  void SortujElementy(int klucz) override { DataBufBase::SortujElementy(klucz); }
};

// Random Polish names with duplicates, case variants, blanks and empty ones.
std::string LosowaNazwa(std::mt19937& los) {
  static const char* const slowa[] = {"żółw", "Żółw", "ŻÓŁW", "zolw", "łódź", "Łódź", "lodz", "ćma", "Ćma", "cma",
                                      "ąę", "ĄĘ", "ae", "źdźbło", "Źdźbło", "śledź", "Śledź", "sledz", "ńa", "na",
                                      "Mleko", "mleko", "MLEKO", "masło", "Masło", "chleb", "Chleb", "ser", "Ser",
                                      "3,2%", "1L", "10", "9", "-", "e\xcc\x81", "\xc3\xa9", "\xff"};
  const int n = static_cast<int>(los() % 4);
  std::string t;
  for (int i = 0; i < n; ++i) {
    if (i > 0 || los() % 8 == 0) t += los() % 6 == 0 ? "  " : " ";
    t += slowa[los() % (sizeof(slowa) / sizeof(slowa[0]))];
  }
  if (los() % 10 == 0) t += " ";
  return t;
}

// Fixed seeds make the data repeatable. 2000 rows draw on 150 names, so many names repeat. Every
// key from -61 to 61, including 0 and out-of-range ones, must give the reference sort's exact row
// order, tracked by Liczba1.
TEST(ObrMagBuf, SortWithPrecomputedKeysGivesTheSameOrderForEveryKey) {
  std::mt19937 los(20240611);
  ObrMagBuf wzor;
  std::vector<std::string> nazwy;
  for (int i = 0; i < 150; ++i) nazwy.push_back(LosowaNazwa(los));
  for (int i = 0; i < 2000; ++i) {
    R r;
    r.Liczba1 = i;  // the record's identity, in no key
    r.Nazwa = nazwy[los() % nazwy.size()];
    r.Kod = los() % 3 ? AnsiString(std::to_string(5900 + los() % 40)) : AnsiString(LosowaNazwa(los));
    r.JMNazwa = los() % 2 ? "szt" : "Szt";
    r.Pkwiu = r.NazwaSkr = r.Asort = r.Sww = r.NrDok = r.MagNazwa = LosowaNazwa(los);
    r.Opis1 = r.Opis2 = r.Opis3 = r.Opis4 = r.Kat = r.Tekst3 = r.Producent = LosowaNazwa(los);
    r.Klucz = static_cast<int32_t>(los() % 700);
    r.MagId = static_cast<int32_t>(los() % 3);
    r.Stawka = static_cast<int32_t>(los() % 4);
    r.IloscPocz = r.WartKon = r.StanIlosc = static_cast<double>(los() % 3);
    r.DataDok = 45000.0 + los() % 4;
    wzor.Dodaj(r);
  }
  for (int klucz = -61; klucz <= 61; ++klucz) {
    ObrMagBuf nowy;
    ObrMagBufPorownaj stary;
    nowy = wzor;
    // The cast uses ObrMagBuf's assignment to fill the derived reference buffer.
    static_cast<ObrMagBuf&>(stary) = wzor;
    nowy.Sortuj(klucz, -1);
    stary.Sortuj(klucz, -1);
    ASSERT_EQ(nowy.GetIlosc(), stary.GetIlosc());
    int rozne = 0;
    for (int i = 0; i < nowy.GetIlosc(); ++i) rozne += nowy.Rek(i)->Liczba1 != stary.Rek(i)->Liczba1;
    EXPECT_EQ(rozne, 0) << "key " << klucz;
    EXPECT_EQ(nowy.KluczSortowania, klucz);
  }
}

// After a stable sort, adjacent rows must not compare greater. Rows that compare equal must keep
// their original order, which is their Liczba1.
TEST(ObrMagBuf, StableSortKeepsTheOrderOfEqualRowsForEveryKey) {
  std::mt19937 los(20261213);
  ObrMagBuf wzor;
  for (int i = 0; i < 600; ++i) {
    R r;
    r.Liczba1 = i;  // the record's place before the sort
    r.Nazwa = r.Kod = r.NrDok = LosowaNazwa(los);
    r.Klucz = static_cast<int32_t>(los() % 50);
    r.StanIlosc = r.IloscPocz = static_cast<double>(los() % 3);
    r.DataDok = 45000.0 + los() % 3;
    wzor.Dodaj(r);
  }
  for (int klucz = -61; klucz <= 61; ++klucz) {
    ObrMagBuf b;
    b = wzor;
    b.SortujStabilnie(klucz);
    ASSERT_EQ(b.GetIlosc(), wzor.GetIlosc());
    int zle = 0;
    for (int i = 1; i < b.GetIlosc(); ++i) {
      const int r = b.Porownaj(klucz, b.Rek(i - 1), b.Rek(i));
      zle += r > 0 || (r == 0 && b.Rek(i - 1)->Liczba1 > b.Rek(i)->Liczba1);
    }
    EXPECT_EQ(zle, 0) << "key " << klucz;
    EXPECT_EQ(b.KluczSortowania, klucz);
  }
}

// PobierzMag adds an entry for a missing warehouse, 5 here. UstawMag only updates an existing one:
// warehouse 8 is never added.
TEST(ObrMagRec, PerWarehouseRecords) {
  R w;
  ObrMagMagRec m;
  w.PobierzMag(5, m);
  EXPECT_EQ(m.MagId, 5);
  EXPECT_EQ(w.Magazyny.GetIlosc(), 1);
  m.StanIlosc = 3;
  w.UstawMag(5, m);
  ObrMagMagRec m2;
  w.PobierzMag(5, m2);
  EXPECT_EQ(m2.StanIlosc, 3);
  EXPECT_EQ(w.Magazyny.GetIlosc(), 1);
  ObrMagMagRec inny;
  inny.MagId = 8;
  w.UstawMag(8, inny);
  EXPECT_EQ(w.Magazyny.GetIlosc(), 1);
}

// StanCena is preset to 99 so an overwrite is visible. Running SumujMagazyny twice must give the
// same price.
TEST(ObrMagRec, StockPriceRatioRule) {
  struct Mag {
    double cena, ilosc, wart;
  };
  struct P {
    std::vector<Mag> mag;
    double cena;
  } przypadki[] = {
      {{{6, 0, 0}, {0, 0, 0}, {3, 0, 0}}, 3.0},  // no stock: plain mean, zero price included
      {{{6, 1, 4}, {0, 3, 6}}, 2.5},            // 10 / 4
      {{{7, 0, 0}}, 7.0},
      {{}, 0.0},
  };
  for (const P& p : przypadki) {
    R w;
    w.StanCena = 99;
    int id = 1;
    for (const Mag& m : p.mag) {
      ObrMagMagRec r;
      w.PobierzMag(id, r);
      r.StanCena = m.cena;
      r.StanIlosc = m.ilosc;
      r.StanWart = m.wart;
      w.UstawMag(id++, r);
    }
    w.SumujMagazyny();
    EXPECT_DOUBLE_EQ(w.StanCena, p.cena);
    w.SumujMagazyny();
    EXPECT_DOUBLE_EQ(w.StanCena, p.cena);
  }
}

TEST(ObrMagRec, TotalsAreTheSumOverWarehouses) {
  R w;
  for (int mag = 1; mag <= 2; ++mag) {
    ObrMagMagRec r;
    w.PobierzMag(mag, r);
    r.IloscPrzych = mag;
    r.WartRozch = 10 * mag;
    r.StanMax = 100;
    r.CenaUstalona = true;
    w.UstawMag(mag, r);
  }
  // The preset 1000 is replaced by the sum over warehouses, 1+2 = 3, not added to.
  w.IloscPrzych = 1000;
  w.SumujMagazyny();
  EXPECT_DOUBLE_EQ(w.IloscPrzych, 3);
  EXPECT_DOUBLE_EQ(w.WartRozch, 30);
  EXPECT_DOUBLE_EQ(w.StanMax, 200);
}

// Both copy paths copy names, dates and warehouses, with their own warehouse records. They leave
// Tekst2, Zbior and both Ustalona flags out, in different ways.
TEST(ObrMagRec, ClearAndAssignmentKeepTheirExceptions) {
  R src;
  src.Nazwa = "Mleko";
  src.Tekst2 = "2300";
  src.Zbior.Add(2300);
  src.CenaDetUstalona = src.CenaEwUstalona = true;
  src.DataDok = 45000;
  src.InniDostawcy = 1;
  ObrMagMagRec m;
  src.PobierzMag(3, m);
  R kopia(src);  // as a new record given the assignment
  EXPECT_EQ(kopia.Nazwa, "Mleko");
  // A copy-constructed record starts with an empty Tekst2, while assignment leaves the
  // destination's Tekst2 alone.
  EXPECT_TRUE(kopia.Tekst2.IsEmpty());
  EXPECT_EQ(kopia.Zbior.GetCount(), 0);
  EXPECT_FALSE(kopia.CenaDetUstalona || kopia.CenaEwUstalona);
  EXPECT_EQ(kopia.DataDok.Val, 45000);
  EXPECT_EQ(kopia.InniDostawcy, 1);
  ASSERT_EQ(kopia.Magazyny.GetIlosc(), 1);
  EXPECT_NE(kopia.Magazyny.Rek(0), src.Magazyny.Rek(0));
  R dst;
  dst.Tekst2 = "stary";
  dst = src;
  EXPECT_EQ(dst.Nazwa, "Mleko");
  EXPECT_EQ(dst.Tekst2, "stary");
  EXPECT_EQ(dst.Zbior.GetCount(), 0);
  EXPECT_FALSE(dst.CenaDetUstalona);
  EXPECT_FALSE(dst.CenaEwUstalona);
  EXPECT_EQ(dst.DataDok.Val, 45000);
  EXPECT_EQ(dst.Magazyny.GetIlosc(), 1);
  EXPECT_NE(dst.Magazyny.Rek(0), src.Magazyny.Rek(0));
  // Czysc keeps DataDok and InniDostawcy. It resets Stawka to -3 and JMId to -1 and empties Zbior,
  // the warehouses and Nazwa.
  src.Czysc();
  EXPECT_EQ(src.DataDok.Val, 45000);
  EXPECT_EQ(src.InniDostawcy, 1);
  EXPECT_EQ(src.Stawka, -3);
  EXPECT_EQ(src.JMId, -1);
  EXPECT_EQ(src.Zbior.GetCount(), 0);
  EXPECT_EQ(src.Magazyny.GetIlosc(), 0);
  EXPECT_TRUE(src.Nazwa.IsEmpty());
}

// A second row with the same Klucz merges into the held one instead of adding a row.
TEST(ObrMagBuf, AddingIntoHeldRowOfSameKey) {
  ObrMagBuf buf;
  R a;
  a.Klucz = 1;
  a.Nazwa = "Pierwszy";
  a.IloscPrzych = 2;
  a.CenaDet = 3;
  a.IleKgL = 1;
  ObrMagMagRec m;
  a.PobierzMag(1, m);
  m.StanIlosc = 4;
  a.UstawMag(1, m);
  buf.DodajSumujac(a);
  R b;
  b.Klucz = 1;
  b.Nazwa = "Drugi";
  b.IloscPrzych = 5;
  b.CenaDet = 4;
  b.IleKgL = 0.5;
  b.StanWMagCentr = 9;
  b.PobierzMag(1, m);
  m.StanIlosc = 6;
  b.UstawMag(1, m);
  b.PobierzMag(5, m);  // no partner on the held side: not added
  m.StanIlosc = 100;
  b.UstawMag(5, m);
  buf.DodajSumujac(b);
  ASSERT_EQ(buf.GetIlosc(), 1);
  R* h = buf.Rek(0);
  EXPECT_EQ(h->Nazwa, "Pierwszy");
  // IloscPrzych and CenaDet are summed: 2+5 = 7 and 3+4 = 7. IleKgL takes the incoming 0.5,
  // StanWMagCentr keeps the held 0, and the name stays "Pierwszy".
  EXPECT_DOUBLE_EQ(h->IloscPrzych, 7);
  EXPECT_DOUBLE_EQ(h->CenaDet, 7);
  EXPECT_DOUBLE_EQ(h->IleKgL, 0.5);
  EXPECT_DOUBLE_EQ(h->StanWMagCentr, 0);
  ASSERT_EQ(h->Magazyny.GetIlosc(), 1);
  // Warehouse 1 sums 4+6 = 10. Warehouse 5 exists only on the incoming row and is dropped.
  EXPECT_DOUBLE_EQ(h->Magazyny.Rek(0)->StanIlosc, 10);
  b.Klucz = 2;
  buf.DodajSumujac(b);
  EXPECT_EQ(buf.GetIlosc(), 2);
}

// Adding the same fixed-price warehouse twice sets CenaUstalona, counts 2 fixed prices and sums
// IloscPocz to 2+2 = 4.
TEST(ObrMagMagBuf, AddValuesCountsFixedPrices) {
  ObrMagMagBuf moj, inny;
  ObrMagMagRec r;
  moj.PobierzMag(1, r);
  inny.PobierzMag(1, r);
  r.CenaUstalona = true;
  r.IloscPocz = 2;
  inny.UstawMag(1, r);
  moj.DodajWartosci(inny);
  moj.DodajWartosci(inny);
  EXPECT_TRUE(moj.Rek(0)->CenaUstalona);
  EXPECT_DOUBLE_EQ(moj.Rek(0)->IleCenUstalonych, 2);
  EXPECT_DOUBLE_EQ(moj.Rek(0)->IloscPocz, 4);
}

TEST(TowParamBuf, FindAndKeys) {
  TowParamBuf b;
  TowParamRec r;
  r.ParId = 5;
  r.Wartosc = 50;
  b.Dodaj(r);
  r.ParId = 2;
  r.Wartosc = 20;
  b.Dodaj(r);
  // Lookup is by ParId, and an absent id returns nullptr.
  ASSERT_NE(b.ZnajdzParametr(5), nullptr);
  EXPECT_EQ(b.ZnajdzParametr(5)->Wartosc, 50);
  EXPECT_EQ(b.ZnajdzParametr(7), nullptr);
  // Key -1 puts ParId 5 before ParId 2. Key 2 does not tell these two rows apart.
  b.Sortuj(-1, -1);
  EXPECT_EQ(static_cast<TowParamRec*>(b[0])->ParId, 5);
  EXPECT_EQ(b.Porownaj(2, b[0], b[1]), 0);
}
