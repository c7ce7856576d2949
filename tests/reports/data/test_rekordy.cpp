// Record/buffer pairs: parameter lines, document headers, VAT split, currencies, users,
// sale/receipt movements, per-goods rows and the goods buffer.
#include <gtest/gtest.h>

#include "reports/data/DokBuf.h"
#include "reports/data/DokWaluta.h"
#include "reports/data/NormNaglDok.h"
#include "reports/data/ObrMagTowBuf.h"
#include "reports/data/ParamRapBuf.h"
#include "reports/data/RozbicieDok.h"
#include "reports/data/SprzedBuf.h"
#include "reports/data/TowBuf.h"
#include "reports/data/UzytkBuf.h"
#include "reports/data/ZakupBuf.h"

TEST(ParamRapBuf, LinesKeepTheirOrderAndAreNeverFound) {
  ParamRapBuf b;
  ParamRapRec r;
  r.NazwaParam = "Okres";
  // After the first add the caller's record still has Kolejnosc 0; keys 0, 5 and -3 below all
  // leave the lines in the order they were added, and Znajdz never finds one.
  b.DodajParam(r);
  EXPECT_EQ(r.Kolejnosc, 0);
  for (const char* n : {"Magazyn", "Asortyment"}) {
    r.NazwaParam = n;
    b.DodajParam(r);
  }
  for (int k : {0, 5, -3}) {
    b.Sortuj(k, -1);
    EXPECT_EQ(static_cast<ParamRapRec*>(b[0])->NazwaParam, "Okres");
    EXPECT_EQ(static_cast<ParamRapRec*>(b[2])->NazwaParam, "Asortyment");
  }
  ParamRapRec kopia;
  b.Pobierz(1, kopia);
  int idx;
  EXPECT_FALSE(b.Znajdz(0, kopia, idx));
  EXPECT_TRUE(b.CzySaParametry());
  b.Czysc();
  EXPECT_FALSE(b.CzySaParametry());
}

TEST(NormNaglDokRec, ClearSetsEmptyValuesAndKeepsUserAndSettled) {
  NormNaglDokRec h;
  h.TypDok = 7;
  h.PoziomCen = 1;
  h.Kurs = 4.3;
  h.CenySpBrutto = false;
  h.Uzytkownik.UzId = 12;
  NormNaglDokRec rozl;
  rozl.DokId = 3;
  h.Rozliczane.Dodaj(rozl);
  h.DodajTekst(7, "abc");
  h.DodajStawke(2300, 1, 2, 3, 4);
  h.DodajWalute(1, "EUR", 1, 4, 4);
  // Czysc sets the empty values (TypDok 2, PoziomCen 6, both previous types 999, Kurs 1, gross
  // sale prices, SklepDokId -1) and empties texts, split and currencies, yet keeps Uzytkownik and
  // the settled documents.
  h.Czysc();
  EXPECT_EQ(h.TypDok, 2);
  EXPECT_EQ(h.PoziomCen, 6);
  EXPECT_EQ(h.PoprzTypDok, 999);
  EXPECT_EQ(h.PoprzRozlTypDok, 999);
  EXPECT_EQ(h.Kurs, 1.0);
  EXPECT_TRUE(h.CenySpBrutto);
  EXPECT_EQ(h.SklepDokId, -1);
  EXPECT_EQ(h.Uzytkownik.UzId, 12);
  EXPECT_EQ(h.Rozliczane.GetIlosc(), 1);
  EXPECT_TRUE(h.Teksty.empty());
  EXPECT_EQ(h.Rozbicie.GetIlosc(), 0);
  EXPECT_EQ(h.Waluty.GetIlosc(), 0);
}

TEST(NormNaglDokRec, AssignmentCopiesMembersButNotUserOrSettled) {
  NormNaglDokRec a, b;
  a.NrDok = "FV/1";
  a.Uzytkownik.UzId = 5;
  a.DodajTekst(7, "abc");
  a.DodajStawke(800, 10, 0.8, 12, 0.96);
  NormNaglDokRec r;
  a.Rozliczane.Dodaj(r);
  b.Rozliczane.Dodaj(r);
  b.Rozliczane.Dodaj(r);
  // Assignment copies the number, the texts stored as "id=text" and the VAT split, but b keeps a
  // default user and its own two settled documents.
  b = a;
  EXPECT_EQ(b.NrDok, "FV/1");
  EXPECT_EQ(b.Uzytkownik.UzId, 0);
  ASSERT_EQ(b.Teksty.size(), 1u);
  EXPECT_EQ(b.Teksty[0], "7=abc");
  EXPECT_EQ(b.Rozbicie.GetIlosc(), 1);
  EXPECT_EQ(b.Rozliczane.GetIlosc(), 2);
}

TEST(NormNaglDokRec, FollowUpDocumentValues) {
  NormNaglDokRec h;
  h.Netto = 80;
  h.Podatek = 20;
  h.NettoMag = 50;
  h.NettoDet = 90;
  h.Razem = 100;
  h.NettoNastepnego = 40;
  h.PodatekNastepnego = 10;
  EXPECT_EQ(h.GetNettoMag(), 50);
  EXPECT_EQ(h.GetRazem(), 100);
  // With the follow-up flag, GetNetto and GetRazem use the follow-up figures, 40 and 40 + 10 = 50,
  // and the warehouse and retail nets scale by that share of Netto + Podatek: 50 × 50 / (80 + 20)
  // = 25 and 90 × 0.5 = 45.
  h.CzyDokNastepny = true;
  EXPECT_EQ(h.GetNetto(), 40);
  EXPECT_EQ(h.GetRazem(), 50);
  EXPECT_EQ(h.GetDoZaplaty(), 50);
  EXPECT_DOUBLE_EQ(h.GetNettoMag(), 25);  // share 50 / 100
  EXPECT_DOUBLE_EQ(h.GetNettoDet(), 45);
  // A zero base yields 0 instead of dividing, although Razem is still 100.
  h.Netto = h.Podatek = 0;
  EXPECT_EQ(h.GetNettoMag(), 0);
  RozbicieDokRec s;
  h.DodajStawke(2300, 1, 2, 3, 4);
  // DodajStawke filled the document's own split, so the rate is found only once the flag is
  // cleared.
  EXPECT_FALSE(h.ZnajdzStawke(2300, s));  // looks in the follow-up split
  h.CzyDokNastepny = false;
  EXPECT_TRUE(h.ZnajdzStawke(2300, s));
  EXPECT_EQ(s.Podatek, 2);
}

TEST(NormNaglDokBuf, Keys) {
  NormNaglDokBuf b;
  NormNaglDokRec x, y;
  x.Netto = 10; x.Podatek = 5;
  y.Netto = 12; y.Podatek = 1;
  EXPECT_EQ(b.Porownaj(7, &x, &y), 1);
  EXPECT_EQ(b.Porownaj(5, &x, &y), -1);
  EXPECT_EQ(b.Porownaj(-5, &x, &y), 0);
  EXPECT_EQ(b.Porownaj(12, &x, &y), 0);
  x.OrgDokId = y.OrgDokId = 4;
  x.TypDok = 9; y.TypDok = 3;
  EXPECT_EQ(b.Porownaj(11, &x, &y), 1);
  x.NrDok = "Ćma"; y.NrDok = "Dom";
  // Key 3 puts "Ćma" before "Dom", so the accented letter sorts beside C rather than by its byte
  // value.
  EXPECT_EQ(b.Porownaj(3, &x, &y), -1);
}

TEST(RozbicieDokBuf, RatesAndSums) {
  RozbicieDokBuf b;
  EXPECT_EQ(b.SumaNetto(), 0);
  b.Dodaj(RozbicieDokRec(800, 10, 0.8, 20, 1.6));
  b.Dodaj(RozbicieDokRec(2300, 100, 23, 200, 46));
  RozbicieDokRec r(500, 1, 1, 1, 1);
  // UstawStawke replaces the record holding the given rate: rate 500 is absent, so it returns
  // false and adds nothing; rate 800 is then overwritten by the rate-500 record.
  EXPECT_FALSE(b.UstawStawke(500, r));
  EXPECT_EQ(b.GetIlosc(), 2);
  EXPECT_TRUE(b.UstawStawke(800, r));
  EXPECT_EQ(b.ZnajdzWskStawki(800), nullptr);
  ASSERT_NE(b.ZnajdzWskStawki(500), nullptr);
  b.PomnozKwoty(-1);
  b.PomnozKwoty(-1);
  // Two sign flips restore the amounts: netto 1 + 100 = 101, and the last constructor argument
  // sums to 1 + 46 = 47.
  EXPECT_DOUBLE_EQ(b.SumaNetto(), 101);
  EXPECT_DOUBLE_EQ(b.SumaPodatekDet(), 47);
  b.Sortuj(-1, -1);
  EXPECT_EQ(static_cast<RozbicieDokRec*>(b[0])->Stawka, 2300);
  RozbicieDokRec x(2300, 1, 1, 1, 1), y(800, 5, 5, 5, 5);
  // Dolicz adds only a record of the same rate: rate 800 leaves Netto at 1, then rate 2300 gives 1
  // + 5 = 6.
  x.Dolicz(y);
  EXPECT_EQ(x.Netto, 1);
  y.Stawka = 2300;
  x.Dolicz(y);
  EXPECT_EQ(x.Netto, 6);
}

TEST(DokWalutaBuf, AddByNameOrIdMerges) {
  DokWalutaBuf b;
  EXPECT_FALSE(b.DodajWgNazwy(1, "EUR", 10, 43, 4.3));
  // Names match regardless of case; true means merged, summing 10 + 5 and 43 + 21, while the first
  // record's rate and id stay.
  EXPECT_TRUE(b.DodajWgNazwy(2, "eur", 5, 21, 4.2));
  ASSERT_EQ(b.GetIlosc(), 1);
  auto* r = static_cast<DokWalutaRec*>(b[0]);
  EXPECT_EQ(r->WalKwota, 15);
  EXPECT_EQ(r->DokKwota, 64);
  EXPECT_EQ(r->Kurs, 4.3);
  EXPECT_EQ(r->WalId, 1);
  EXPECT_FALSE(b.DodajWgId(7, "USD", 1, 4, 4));
  // Matching by id keeps the first name; the document sum becomes 64 + 4 + 4 = 72.
  EXPECT_TRUE(b.DodajWgId(7, "dolar", 1, 4, 4));
  DokWalutaRec* u = nullptr;
  ASSERT_TRUE(b.ZnajdzWgId(7, u));
  EXPECT_EQ(u->NazwaWaluty, "USD");
  EXPECT_EQ(b.SumaDokKwota(), 72);
  b.Sortuj(-1, -1);
  EXPECT_EQ(static_cast<DokWalutaRec*>(b[0])->NazwaWaluty, "USD");
}

TEST(UzytkBuf, KeysAndReverse) {
  UzytkBuf b;
  for (int id : {3, 1, 2}) {
    UzytkRec r;
    r.UzId = id;
    r.Nazwisko = id == 1 ? "Łukasz" : (id == 2 ? "Adam" : "Zenon");
    b.Dodaj(r);
  }
  // Key -1 puts UzId 3 first; key 2 orders surnames so that "Łukasz" falls between "Adam" and
  // "Zenon".
  b.Sortuj(-1, -1);
  EXPECT_EQ(static_cast<UzytkRec*>(b[0])->UzId, 3);
  b.Sortuj(2, -1);
  EXPECT_EQ(static_cast<UzytkRec*>(b[1])->Nazwisko, "Łukasz");
  EXPECT_EQ(b.Porownaj(0, b[0], b[1]), 0);
}

TEST(SprzedBuf, ChronologicalKeyPutsTwinCorrectionFirst) {
  SprzedBuf b;
  SprzedRec a34, a35;
  a34.TypDok = 34;
  a34.DokId = 500;
  a34.Data = 100;
  a35.TypDok = 35;
  a35.DokId = 501;
  a35.Data = 200;
  // Under key 1 a type 35 document whose id follows a type 34 one goes before it despite the later
  // date; with ids 500 and 502 the dates decide again.
  EXPECT_EQ(b.Porownaj(1, &a34, &a35), 1);
  EXPECT_EQ(b.Porownaj(1, &a35, &a34), -1);
  EXPECT_EQ(b.Porownaj(-1, &a34, &a35), -1);
  a35.DokId = 502;
  EXPECT_EQ(b.Porownaj(1, &a34, &a35), -1);
  SprzedRec x, y;
  x.Data = y.Data = 5;
  x.KolejnyWDniu = y.KolejnyWDniu = 2;
  x.Kolejnosc = -1;
  y.Kolejnosc = 4;
  // With equal date and position in the day, key 1 ignores Kolejnosc, and key 2 with equal DokId
  // finds -1 equal to 4 but puts 5 after 4.
  EXPECT_EQ(b.Porownaj(1, &x, &y), 0);
  x.DokId = y.DokId = 9;
  EXPECT_EQ(b.Porownaj(2, &x, &y), 0);
  x.Kolejnosc = 5;
  EXPECT_EQ(b.Porownaj(2, &x, &y), 1);
  EXPECT_EQ(b.Porownaj(3, &x, &y), 0);
}

TEST(ZakupBuf, KeysAndEmptyValues) {
  ZakupBuf b;
  for (double d : {1.0, 3.0, 2.0}) {
    ZakupRec r;
    r.Data = d;
    b.Dodaj(r);
  }
  b.Sortuj(-1, -1);
  EXPECT_EQ(static_cast<ZakupRec*>(b[0])->Data.Val, 3.0);
  EXPECT_EQ(b.Porownaj(3, b[0], b[1]), 0);
  ZakupRec z;
  z.TypDok = 9;
  z.Indeks = 4;
  z.Czysc();
  EXPECT_EQ(z.TypDok, 2);
  EXPECT_EQ(z.Indeks, -1);
}

TEST(SprzedRec, CopyIsDeepAndClearResets) {
  SprzedRec s;
  ZakupRec partia;
  partia.Ilosc = 1;
  s.Partie.Dodaj(partia);
  s.Partie.Dodaj(partia);
  s.KontrNazwa = "Hurtownia";
  s.Pomocniczy = true;
  // The copy owns its batches: clearing them leaves the source's two, and Dodaj stores a copy
  // carrying the batches and the supplier name.
  SprzedRec k(s);
  EXPECT_EQ(k.Partie.GetIlosc(), 2);
  EXPECT_TRUE(k.Pomocniczy);
  k.Partie.Czysc();
  EXPECT_EQ(s.Partie.GetIlosc(), 2);
  SprzedBuf b;
  b.Dodaj(s);
  auto* w = static_cast<SprzedRec*>(b[0]);
  EXPECT_EQ(w->Partie.GetIlosc(), 2);
  EXPECT_EQ(w->KontrNazwa, "Hurtownia");
  s.Czysc();
  EXPECT_EQ(s.TypDok, 2);
  EXPECT_EQ(s.Indeks, -1);
  EXPECT_FALSE(s.Pomocniczy);
  EXPECT_EQ(s.Partie.GetIlosc(), 0);
}

TEST(ObrMagTowBuf, KeysAndCopy) {
  ObrMagTowBuf b;
  ObrMagTowRec x, y;
  x.TowId = y.TowId = 7;
  x.MagId = 2;
  y.MagId = 1;
  // Key 1 ignores MagId, which key 2 compares, 2 after 1; key 0 finds the records equal.
  EXPECT_EQ(b.Porownaj(1, &x, &y), 0);
  EXPECT_EQ(b.Porownaj(2, &x, &y), 1);
  EXPECT_EQ(b.Porownaj(-2, &x, &y), -1);
  EXPECT_EQ(b.Porownaj(0, &x, &y), 0);
  SprzedRec s;
  x.Sprzedaze.Dodaj(s);
  x.Producent = 4;
  ObrMagTowRec z;
  z = x;
  EXPECT_EQ(z.Sprzedaze.GetIlosc(), 1);
  // Assignment copies the sales into records of its own, so z's first sale is a different pointer.
  EXPECT_NE(z.Sprzedaze[0], x.Sprzedaze[0]);
  z.Czysc();
  EXPECT_EQ(z.Producent, -1);
  EXPECT_EQ(z.Sprzedaze.GetIlosc(), 0);
}

TEST(TowBuf, KeyTable) {
  // Each key paired with the field it compares; keys 19 and 20 have no entry.
  struct P {
    int klucz;
    void (*ustaw)(TowRec&, TowRec&);
  } klucze[] = {
      {1, [](TowRec& a, TowRec& b) { a.Tekst1 = "a"; b.Tekst1 = "b"; }},
      {2, [](TowRec& a, TowRec& b) { a.Tekst3 = "a"; b.Tekst3 = "b"; }},
      {3, [](TowRec& a, TowRec& b) { a.Tekst4 = "a"; b.Tekst4 = "b"; }},
      {4, [](TowRec& a, TowRec& b) { a.Tekst5 = "a"; b.Tekst5 = "b"; }},
      {5, [](TowRec& a, TowRec& b) { a.Tekst8 = "a"; b.Tekst8 = "b"; }},
      {6, [](TowRec& a, TowRec& b) { a.Liczba11 = 1; b.Liczba11 = 2; }},
      {7, [](TowRec& a, TowRec& b) { a.Kwota5 = 1; b.Kwota5 = 2; }},
      {8, [](TowRec& a, TowRec& b) { a.Kwota7 = 1; b.Kwota7 = 2; }},
      {9, [](TowRec& a, TowRec& b) { a.Kwota6 = 1; b.Kwota6 = 2; }},
      {10, [](TowRec& a, TowRec& b) { a.Tekst6 = "a"; b.Tekst6 = "b"; }},
      {11, [](TowRec& a, TowRec& b) { a.Kwota11 = 1; b.Kwota11 = 2; }},
      {12, [](TowRec& a, TowRec& b) { a.Kwota10 = 1; b.Kwota10 = 2; }},
      {13, [](TowRec& a, TowRec& b) { a.Liczba1 = 1; b.Liczba1 = 2; }},
      {14, [](TowRec& a, TowRec& b) { a.Kwota2 = 1; b.Kwota2 = 2; }},
      {15, [](TowRec& a, TowRec& b) { a.Kwota1 = 1; b.Kwota1 = 2; }},
      {16, [](TowRec& a, TowRec& b) { a.Tekst7 = "a"; b.Tekst7 = "b"; }},
      {17, [](TowRec& a, TowRec& b) { a.Kwota9 = 1; b.Kwota9 = 2; }},
      {18, [](TowRec& a, TowRec& b) { a.Kwota8 = 1; b.Kwota8 = 2; }},
      {21, [](TowRec& a, TowRec& b) { a.Kwota12 = 1; b.Kwota12 = 2; }},
  };
  TowBuf buf;
  for (const P& p : klucze) {
    SCOPED_TRACE(p.klucz);
    TowRec a, b;
    EXPECT_EQ(buf.Porownaj(p.klucz, &a, &b), 0);
    p.ustaw(a, b);
    EXPECT_EQ(buf.Porownaj(p.klucz, &a, &b), -1);
    EXPECT_EQ(buf.Porownaj(-p.klucz, &a, &b), 1);
    // Only in the key-1 pass, where just Tekst1 differs, are keys 0, 19, 20 and 22 checked to give
    // 0.
    for (int inny : {0, 19, 20, 22})
      if (p.klucz == 1) {
        EXPECT_EQ(buf.Porownaj(inny, &a, &b), 0);
      }
  }
}

TEST(DokBuf, KeyOne) {
  DokBuf b;
  DokRec x, y;
  x.Id = 2;
  y.Id = 1;
  EXPECT_EQ(b.Porownaj(1, &x, &y), 1);
  EXPECT_EQ(b.Porownaj(2, &x, &y), 0);
}
