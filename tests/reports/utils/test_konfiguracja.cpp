// Stored option formats: sub-values, long texts, parameter removal and column layouts.
#include <gtest/gtest.h>

#include <string>

#include "platform/brk/MConfig.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "reports/utils/KonfiguracjaRap.h"
#include "reports/utils/UkladKolumn.h"

namespace {
AnsiString Powtorz(const char* znak, int ile) {
  AnsiString s;
  for (int i = 0; i < ile; ++i) s += znak;
  return s;
}
}  // namespace

// Sub-values are stored inside one parameter as key:value pairs joined by ";" and appended in call
// order. Reading returns the first pair whose key matches, so the later FTTO:0 never shadows the
// earlier FTTO:1.
TEST(KonfiguracjaRap, SubValuesAppendAndFirstOccurrenceWins) {
  TMConfig cfg;
  EXPECT_TRUE(DodajPodwartosc(&cfg, "FTTO", "P1", "1"));
  EXPECT_EQ(cfg.GetValue("P1"), "FTTO:1");
  EXPECT_TRUE(DodajPodwartosc(&cfg, "FTTU", "P1", "0"));
  EXPECT_EQ(cfg.GetValue("P1"), "FTTO:1;FTTU:0");
  AnsiString v = "nic";
  EXPECT_TRUE(PobierzPodwartosc(&cfg, "FTTU", "P1", v));
  EXPECT_EQ(v, "0");
  v = "nic";
  // A missing key or a missing parameter returns false and leaves v untouched, which is why v is
  // set to "nic" before the calls and checked after them.
  EXPECT_FALSE(PobierzPodwartosc(&cfg, "FTTX", "P1", v));
  EXPECT_FALSE(PobierzPodwartosc(&cfg, "FTTO", "P2", v));
  EXPECT_EQ(v, "nic");
  EXPECT_TRUE(DodajPodwartosc(&cfg, "FTTO", "P1", "0"));
  EXPECT_EQ(cfg.GetValue("P1"), "FTTO:1;FTTU:0;FTTO:0");
  EXPECT_TRUE(PobierzPodwartosc(&cfg, "FTTO", "P1", v));
  EXPECT_EQ(v, "1");
  // Unanchored: the key matches inside a longer key.
  TMConfig c2;
  DodajPodwartosc(&c2, "XFTTO", "P", "7");
  EXPECT_TRUE(PobierzPodwartosc(&c2, "FTTO", "P", v));
  EXPECT_EQ(v, "7");
  // A bare value and an empty value.
  DodajPodwartosc(&c2, "", "P", "bez");
  DodajPodwartosc(&c2, "K", "P", "");
  EXPECT_EQ(c2.GetValue("P"), "XFTTO:7;bez;K:");
  EXPECT_TRUE(PobierzPodwartosc(&c2, "K", "P", v));
  EXPECT_EQ(v, "");
}

// The appended text must keep the parameter under 256 characters. 250 plus ";KK:vv" (6) makes 256,
// so it is refused and the value stays 250 long. 250 plus ";K:vv" (5) makes 255, so it is
// accepted.
TEST(KonfiguracjaRap, SubValueRefusedAt256Characters) {
  TMConfig cfg;
  cfg.SetValue("P", Powtorz("a", 250));
  EXPECT_FALSE(DodajPodwartosc(&cfg, "KK", "P", "vv"));  // ";KK:vv" makes 256
  EXPECT_EQ(cfg.GetValue("P").Length(), 250);
  EXPECT_TRUE(DodajPodwartosc(&cfg, "K", "P", "vv"));  // 255
  // Counted in characters: 250 Polish letters are 500 bytes and still take 5 more.
  TMConfig pl;
  pl.SetValue("P", Powtorz("ż", 250));
  // An empty key gives ";ąęść", which is one separator and four letters, 5 characters in all. So
  // 250 + 5 = 255 passes even though the byte count is far above 255.
  EXPECT_TRUE(DodajPodwartosc(&pl, "", "P", "ąęść"));
  EXPECT_EQ(pl.GetValue("P").Length(), 255);
  // A newly created parameter stays, empty, when the value is refused.
  TMConfig nowy;
  EXPECT_FALSE(DodajPodwartosc(&nowy, "", "N", Powtorz("x", 256)));
  ASSERT_NE(nowy.FindParam("N"), nullptr);
  EXPECT_EQ(nowy.GetValue("N"), "");
}

// Each case pairs a text length with the expected chunk lengths. Text is cut into chunks of at
// most 255 characters, one parameter per chunk, named by NazwaCzesci. For example 600 gives 255,
// 255 and 90, and the parameter count equals the number of chunks.
TEST(KonfiguracjaRap, LongTextChunksRoundTrip) {
  struct Case {
    int dlugosc;
    std::vector<int> czesci;
  } cases[] = {{255, {255}}, {256, {255, 1}}, {510, {255, 255}}, {600, {255, 255, 90}}, {1, {1}}};
  // Both a one-byte and a two-byte letter are used, so chunk sizes must come out the same whether
  // or not characters take more than one byte.
  for (const char* znak : {"x", "ł"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << znak << " " << c.dlugosc);
      TMConfig cfg;
      AnsiString tekst;
      // Every seventh character is "7", so the round trip also checks that character order is kept
      // across chunk boundaries, not just the length.
      for (int i = 0; i < c.dlugosc; ++i) tekst += (i % 7 == 0) ? AnsiString("7") : AnsiString(znak);
      EXPECT_TRUE(ZapiszDlugiTekst(&cfg, "T", tekst));
      ASSERT_EQ(cfg.GetCount(), static_cast<int>(c.czesci.size()));
      for (std::size_t i = 0; i < c.czesci.size(); ++i)
        EXPECT_EQ(cfg.GetValue(NazwaCzesci("T", static_cast<int>(i))).Length(), c.czesci[i]);
      // A successful read replaces the earlier content of odczyt ("stare") entirely.
      AnsiString odczyt = "stare";
      EXPECT_TRUE(WczytajDlugiTekst(&cfg, "T", odczyt));
      EXPECT_EQ(odczyt, tekst);
    }
  }
}

// An empty text writes no parameters. Reading it then returns false, yet still clears the output
// to "".
TEST(KonfiguracjaRap, EmptyAndClearedLongTexts) {
  TMConfig cfg;
  EXPECT_TRUE(ZapiszDlugiTekst(&cfg, "T", ""));
  EXPECT_EQ(cfg.GetCount(), 0);
  AnsiString odczyt = "stare";
  EXPECT_FALSE(WczytajDlugiTekst(&cfg, "T", odczyt));
  EXPECT_EQ(odczyt, "");
  ZapiszDlugiTekst(&cfg, "T", Powtorz("a", 300));
  // Clearing keeps both chunk parameters of the 300-character text (the count stays 2) and only
  // empties them, so a later read succeeds and gives "".
  CzyscDlugiTekst(&cfg, "T");
  EXPECT_EQ(cfg.GetCount(), 2);
  EXPECT_TRUE(WczytajDlugiTekst(&cfg, "T", odczyt));
  EXPECT_EQ(odczyt, "");
  // Rewriting after clearing gives the new text (the chunk writer only appends).
  ZapiszDlugiTekst(&cfg, "T", "nowy");
  EXPECT_TRUE(WczytajDlugiTekst(&cfg, "T", odczyt));
  EXPECT_EQ(odczyt, "nowy");
}

// Every function accepts a null configuration. The readers and writers return false without
// touching v, and the void ones must simply return.
TEST(KonfiguracjaRap, NullConfigurationDoesNothing) {
  AnsiString v = "bez zmian";
  EXPECT_FALSE(PobierzParametr(nullptr, "P", v));
  EXPECT_FALSE(PobierzPodwartosc(nullptr, "K", "P", v));
  EXPECT_FALSE(DodajPodwartosc(nullptr, "K", "P", "1"));
  EXPECT_FALSE(ZapiszDlugiTekst(nullptr, "T", "x"));
  EXPECT_FALSE(WczytajDlugiTekst(nullptr, "T", v));
  EXPECT_EQ(v, "bez zmian");
  CzyscDlugiTekst(nullptr, "T");
  UsunParametry(nullptr, "T");
}

// Removal matches the given text anywhere inside a name, but with case: "XTowIdsyZHarmonogramuY"
// is removed while lower-case "towidsyzharmonogramu_2" stays. Surviving parameters keep their
// relative order.
TEST(KonfiguracjaRap, RemoveParametersByPartOfName) {
  TMConfig cfg;
  for (const char* n : {"TowIdsyZHarmonogramu_0", "Inny", "TowIdsyZHarmonogramu_1", "XTowIdsyZHarmonogramuY",
                        "towidsyzharmonogramu_2"})
    cfg.SetValue(n, "1");
  UsunParametry(&cfg, "TowIdsyZHarmonogramu");
  ASSERT_EQ(cfg.GetCount(), 2);
  EXPECT_EQ(cfg.GetParam(0)->GetName(), "Inny");
  EXPECT_EQ(cfg.GetParam(1)->GetName(), "towidsyzharmonogramu_2");
}

// Layout text is entries of "name:width:position:visible" separated by ";". The short entry "X:1"
// is dropped. Writing orders entries by position, so Nazwa (0) comes before Kod (1).
TEST(UkladKolumn, ReadAndWriteLayoutText) {
  TUkladKolumn k;
  WczytajKolumny(k, "Kod:80:1:1;Nazwa:200:0:0;X:1");
  ASSERT_EQ(k.size(), 2u);
  EXPECT_EQ(k["Nazwa"].Szerokosc, 200);
  EXPECT_EQ(k["Nazwa"].Pozycja, 0);
  EXPECT_FALSE(k["Nazwa"].Widoczna);
  EXPECT_EQ(k["Kod"].Szerokosc, 80);
  EXPECT_TRUE(k["Kod"].Widoczna);
  AnsiString tekst;
  ZapiszKolumny(k, tekst);
  EXPECT_EQ(tekst, "Nazwa:200:0:0;Kod:80:1:1");

  // Reading replaces the whole layout. Fields that are empty or not numeric fall back to width 50,
  // position 0 and visible true.
  WczytajKolumny(k, "Kod:abc::");
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k["Kod"].Szerokosc, 50);
  EXPECT_EQ(k["Kod"].Pozycja, 0);
  EXPECT_TRUE(k["Kod"].Widoczna);

  // " Cena" is written back as "Cena", fields after the fourth are dropped, and the repeated name
  // A keeps its last entry (11:4:1). Output follows position order: 2, 3, 4.
  WczytajKolumny(k, "A:10:2:1;B:20:2:0; Cena:5:3:1:extra;A:11:4:1");
  ZapiszKolumny(k, tekst);
  EXPECT_EQ(tekst, "B:20:2:0;Cena:5:3:1;A:11:4:1");

  k.clear();
  ZapiszKolumny(k, tekst);
  EXPECT_EQ(tekst, "");
  // With an empty suffix the layout name is the bare prefix; otherwise it is the prefix, an
  // underscore and the suffix.
  EXPECT_EQ(NazwaUkladuKolumn(""), "KonfKol");
  EXPECT_EQ(NazwaUkladuKolumn("Sprz"), "KonfKol_Sprz");
}

// Thirty columns with Polish letters in their names give more than 510 characters, so the layout
// must survive being split into at least three chunks and joined again.
TEST(UkladKolumn, LayoutThroughLongTextRoundTrips) {
  TUkladKolumn k;
  for (int i = 0; i < 30; ++i) {
    KolumnaKonfRec r;
    r.Nazwa = "Kolumna_żółta_" + IntToStr(i);
    r.Szerokosc = 40 + i;
    r.Pozycja = 29 - i;
    r.Widoczna = i % 3 != 0;
    k[r.Nazwa] = r;
  }
  AnsiString tekst;
  ZapiszKolumny(k, tekst);
  ASSERT_GT(tekst.Length(), 510);
  TMConfig cfg;
  ZapiszDlugiTekst(&cfg, NazwaUkladuKolumn(""), tekst);
  AnsiString odczyt;
  // The literal "KonfKol" is the same name that NazwaUkladuKolumn("") produced when writing.
  ASSERT_TRUE(WczytajDlugiTekst(&cfg, "KonfKol", odczyt));
  TUkladKolumn k2;
  WczytajKolumny(k2, odczyt);
  ASSERT_EQ(k2.size(), k.size());
  for (const auto& [n, r] : k) {
    EXPECT_EQ(k2[n].Szerokosc, r.Szerokosc) << n;
    EXPECT_EQ(k2[n].Pozycja, r.Pozycja) << n;
    EXPECT_EQ(k2[n].Widoczna, r.Widoczna) << n;
  }
}

// An id set is written as comma-separated decimal ids under name_0, name_1 and so on. A small set
// fits in S_0, in insertion order.
TEST(KonfiguracjaRap, IdSetsRoundTripAndCutBetweenIds) {
  TMConfig cfg;
  TMacSetOfIntegers z;
  for (int id : {1, 22, 333}) z.Add(id);
  ZapiszZbior(&cfg, "S", &z);
  EXPECT_EQ(cfg.GetValue("S_0"), "1,22,333");

  TMConfig duzy;
  TMacSetOfIntegers d;
  // 120 ids, mixing seven-digit positives with small negatives, overflow one chunk. Each chunk
  // must stay within 255 characters and never start or end with a comma, so every cut falls
  // between two ids.
  for (int i = 0; i < 120; ++i) d.Add(i % 2 ? 1000000 + i : -i);
  ZapiszZbior(&duzy, "D", &d);
  ASSERT_GE(duzy.GetCount(), 2);
  for (int i = 0; i < duzy.GetCount(); ++i) {
    const AnsiString v = duzy.GetParam(i)->GetValue();
    EXPECT_LE(v.Length(), 255);
    EXPECT_NE(v.ByteAt(1), ',');
    EXPECT_NE(v.ByteAt(static_cast<int>(v.Bytes())), ',');
  }
  // Reading first empties the set (the preloaded 777 is gone), then gathers ids from all chunks in
  // order.
  TMacSetOfIntegers odczyt;
  odczyt.Add(777);
  EXPECT_TRUE(WczytajZbior(&duzy, "D", &odczyt));
  EXPECT_EQ(odczyt.Values(), d.Values());

  // An empty set still writes an empty E_0, so reading finds the parameter, returns true and
  // leaves the set empty.
  TMConfig pusty;
  TMacSetOfIntegers brak;
  ZapiszZbior(&pusty, "E", &brak);
  ASSERT_NE(pusty.FindParam("E_0"), nullptr);
  EXPECT_EQ(pusty.GetValue("E_0"), "");
  odczyt.Add(5);
  EXPECT_TRUE(WczytajZbior(&pusty, "E", &odczyt));
  EXPECT_EQ(odczyt.GetCount(), 0);
}

// Each comma-separated token is taken on its own with surrounding spaces allowed. Tokens that do
// not come through, here "x", the empty ones and -99999999, are skipped, so only 5, 7 and -3
// remain.
TEST(KonfiguracjaRap, IdSetReaderSkipsWhatDoesNotConvert) {
  TMConfig cfg;
  cfg.SetValue("S_0", " 5, x ,7");
  cfg.SetValue("S_1", ",-99999999,-3,");
  TMacSetOfIntegers z;
  EXPECT_TRUE(WczytajZbior(&cfg, "S", &z));
  EXPECT_EQ(z.Values(), (std::vector<int>{5, 7, -3}));
  z.Add(1);
  // A missing parameter or a null configuration returns false but still empties the set, unlike
  // PobierzPodwartosc, which leaves its output alone.
  EXPECT_FALSE(WczytajZbior(&cfg, "Brak", &z));
  EXPECT_EQ(z.GetCount(), 0);
  z.Add(1);
  EXPECT_FALSE(WczytajZbior(nullptr, "S", &z));
  EXPECT_EQ(z.GetCount(), 0);
}
