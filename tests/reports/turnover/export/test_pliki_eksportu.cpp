// The recipient's files: line formats, names, code pages, questions and failures.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

#include "platform/brk/TxTools.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWartosci.h"
#include "platform/win/CodePage.h"
#include "reports/data/Narzedzia.h"
#include "reports/turnover/core/RapObrMag.h"
#include "tests/reports/turnover/Skrypt.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// The process may write no file beyond `bajty` while the object lives; a longer write fails
// with EFBIG instead of raising SIGXFSZ.
class OgraniczenieRozmiaruPliku {
public:
  // Only the soft limit changes; the hard limit is copied from the saved one. SIGXFSZ is ignored
  // first, so a write past the limit gets EFBIG back instead of ending the process.
  explicit OgraniczenieRozmiaruPliku(rlim_t bajty) {
    getrlimit(RLIMIT_FSIZE, &stare_);
    stary_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = stare_;
    r.rlim_cur = bajty;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  // The limit is restored before the handler, so there is never a moment with the low limit in
  // force and SIGXFSZ back on its default action.
  ~OgraniczenieRozmiaruPliku() {
    setrlimit(RLIMIT_FSIZE, &stare_);
    std::signal(SIGXFSZ, stary_);
  }

private:
  // Holds the process's soft and hard file size limits as they were before the constructor ran.
  rlimit stare_{};
  // Holds the SIGXFSZ handler that was in place before the constructor set SIG_IGN.
  void (*stary_)(int);
};

// Builds a row where only the code, the name and the three quantities vary. Every other field is
// fixed, which is why each expected line ends in the same ",szt,6,12,Napoje,Żywiec," pattern and a
// gross price of 12.30.
ObrMagRec Wiersz(const char* kod, const char* nazwa, double przych, double kon, double rozch) {
  ObrMagRec w;
  w.Kod = kod;
  w.Nazwa = nazwa;
  w.JMNazwa = "szt";
  w.IleWZgrzewce = 6;
  w.AsId = 12;
  w.Asort = "Napoje";
  w.Producent = "Żywiec";
  w.IloscPrzych = przych;
  w.IloscKon = kon;
  w.IloscRozch = rozch;
  w.Stawka = 2300;
  w.CenaDet = 10;
  return w;
}

TEST(LiniaPlikuDat, FieldsInOrderTrimmedWithoutCommas) {
  struct Przypadek {
    ObrMagRec w;
    const char* oczekiwana;
  };
  // Commas become blanks and the other fields are trimmed. " Sok, jabłkowy " gives "Sok
  // jabłkowy", with two blanks: one for the comma and the blank that followed it.
  ObrMagRec zPrzecinkami = Wiersz("59,01", " Sok, jabłkowy ", 3, -1.5, 0);
  zPrzecinkami.JMNazwa = " l ";
  zPrzecinkami.Asort = "Soki,nektary";
  zPrzecinkami.Producent = "Firma, S.A. ";
  // The code keeps its outer blanks (" 590 "), unlike the other text fields. A pack size of 0
  // prints as "0", and a price of 2.5 prints as "2.50".
  ObrMagRec zera = Wiersz(" 590 ", "Woda", 0, 0, 0);
  zera.IleWZgrzewce = 0;
  zera.Stawka = -1;  // exempt: the gross price is the net one
  zera.CenaDet = 2.5;
  // Values with binary noise must still print as plain hundredths. 0.1 + 0.2 gives "0.30" and
  // 1.2344 gives "1.23".
  ObrMagRec szum = Wiersz("1", "Mąka", 0.1 + 0.2, 2.0049999999, 1.2344);
  Przypadek przypadki[] = {
      {Wiersz("5901", "Piwo", 12, 5, 7), "5901,Piwo,szt,6,12,Napoje,Żywiec,12.00,5.00,7.00,12.30"},
      {zPrzecinkami, "59 01,Sok  jabłkowy,l,6,12,Soki nektary,Firma  S.A.,3.00,-1.50,0.00,12.30"},
      {zera, " 590 ,Woda,szt,0,12,Napoje,Żywiec,0.00,0.00,0.00,2.50"},
      {szum, "1,Mąka,szt,6,12,Napoje,Żywiec,0.30,2.00,1.23,12.30"},
  };
  // Each case is checked on its own, so one wrong line does not hide the rest.
  for (const auto& p : przypadki) EXPECT_EQ(LiniaPlikuDat(p.w).str(), p.oczekiwana);
}

// A line break or another control character inside a field would split the recipient's line.
// A quantity from whole thousandths reads as the same sum in a double does: every value of
// 0 to 2000.000 either way, halves whose double lies below, above or on the half, large ones.
TEST(LiniaPlikuDat, QuantityFromThousandthsAsFromTheDouble) {
  // The reference path divides by 1000 into a double, rounds it to thousandths with KvRound, and
  // prints it fixed with two decimals using to_chars.
  auto zDouble = [](int64_t k) {
    char buf[64];
    const auto w = std::to_chars(buf, buf + sizeof buf, KvRound(static_cast<double>(k) / 1000.0, 3),
                                 std::chars_format::fixed, 2);
    return std::string(buf, w.ptr);
  };
  std::vector<int64_t> wartosci;
  // The step is 1 between -1.999 and 1.999 and 7 outside that range. This gives about 575 000
  // values.
  for (int64_t k = -2000000; k <= 2000000; k += k > -2000 && k < 2000 ? 1 : 7) wartosci.push_back(k);
  // These extra values add exact ties (125 is 0.125), thousandths whose double is not exactly on
  // the half (1005, 1015, 2675), and values past 2^53, where k itself no longer converts exactly
  // to a double.
  for (int64_t k : {int64_t{125}, int64_t{-125}, int64_t{1005}, int64_t{1015}, int64_t{2675}, int64_t{999999995},
                    int64_t{123456789012345}, int64_t{-987654321098765}, (int64_t{1} << 53) + 5, -(int64_t{1} << 53) - 5})
    wartosci.push_back(k);
  // ASSERT stops at the first mismatch and reports the k that caused it.
  for (int64_t k : wartosci) ASSERT_EQ(IloscPlikuDat(k).str(), zDouble(k)) << k;
}

TEST(LiniaPlikuDat, ControlCharactersInFieldsBecomeBlanks) {
  // The "\x01" "C" literal is split so that C is not read as part of the hex escape.
  struct {
    const char* nazwa;
    const char* oczekiwana;
  } przypadki[] = {
      {"Sok\r\njabłkowy", "1,Sok  jabłkowy,szt,6,12,Napoje,Żywiec,0.00,0.00,0.00,12.30"},
      {"Sok\njabłkowy", "1,Sok jabłkowy,szt,6,12,Napoje,Żywiec,0.00,0.00,0.00,12.30"},
      {"Sok\rjabłkowy\x7f", "1,Sok jabłkowy ,szt,6,12,Napoje,Żywiec,0.00,0.00,0.00,12.30"},  // DEL is no blank
      {"A\tB\x01" "C\x1f", "1,A B C,szt,6,12,Napoje,Żywiec,0.00,0.00,0.00,12.30"},
      {"Zł\xC5\nx", nullptr},  // broken UTF-8 goes the string tools' way, still without the break
  };
  // Each control character becomes one blank, so "\r\n" gives two blanks. Replacement happens
  // after trimming, so a trailing DEL leaves a trailing blank.
  for (const auto& p : przypadki) {
    ObrMagRec w = Wiersz("1", p.nazwa, 0, 0, 0);
    w.Producent = p.nazwa;
    std::string linia = LiniaPlikuDat(w).str();
    // These checks also cover the broken UTF-8 case, which has no exact expected line. There must
    // be no line break, and ten commas mean exactly eleven fields.
    EXPECT_EQ(linia.find_first_of("\r\n"), std::string::npos) << p.nazwa;
    EXPECT_EQ(std::count(linia.begin(), linia.end(), ','), 10) << linia;
    // Here only the name carries the test text; the producer stays "Żywiec", as the expected lines
    // show.
    ObrMagRec tylkoNazwa = Wiersz("1", p.nazwa, 0, 0, 0);
    if (p.oczekiwana) { EXPECT_EQ(LiniaPlikuDat(tylkoNazwa).str(), p.oczekiwana); }
  }
  // The code field is not trimmed, but it does get the same replacement of control characters.
  ObrMagRec kod = Wiersz("59\n01", "Piwo", 0, 0, 0);
  EXPECT_EQ(LiniaPlikuDat(kod).str(), "59 01,Piwo,szt,6,12,Napoje,Żywiec,0.00,0.00,0.00,12.30");
}

// The line as printf and the class library's string tools give it, for comparison.
std::string LiniaWzorcowa(const ObrMagRec& w) {
  // The separator set is the comma, DEL and every byte from 0x01 to 0x1f, plus a NUL byte. The NUL
  // is appended to the std::string on its own, because a literal would end at it.
  std::string rozdzielajace = ",\x7f";
  for (char c = 1; c < 0x20; ++c) rozdzielajace += c;
  rozdzielajace += '\0';
  // Text fields are trimmed first and have their separators replaced second. The code at the next
  // line skips the trim.
  auto pole = [&](const AnsiString& t) { return TxTools::AnyChar2Char(t.Trim(), rozdzielajace, ' '); };
  // The result is trimmed because "%2.lf" pads to width 2 with no decimals, so a pack size of 6
  // comes out as " 6" and then "6".
  auto liczba = [](const char* f, double v) { return AnsiString::Format(f, v).Trim(); };
  AnsiString l = TxTools::AnyChar2Char(w.Kod, rozdzielajace, ' ');
  l += "," + pole(w.Nazwa) + "," + pole(w.JMNazwa) + "," + liczba("%2.lf", w.IleWZgrzewce);
  l += "," + AnsiString::Format("%i", w.AsId) + "," + pole(w.Asort) + "," + pole(w.Producent);
  // Each quantity is rounded to thousandths first and then printed to hundredths.
  for (double q : {w.IloscPrzych, w.IloscKon, w.IloscRozch}) l += "," + liczba("%2.2lf", KvRound(q, 3));
  // The rate is narrowed to int16_t before the gross price is worked out.
  l += "," + liczba("%2.2lf", NettoDoBrutto(static_cast<int16_t>(w.Stawka), w.CenaDet));
  return l.str();
}

// Rows with numbers at rounding ties and limits, and text that is broken UTF-8, blank-edged or
// has characters CP852 lacks.
std::vector<ObrMagRec> TrudneWiersze() {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // These numbers include halves, negative zero, values too large for a 64-bit integer, NaN and
  // infinities of both signs.
  const double liczby[] = {0.125, 0.375, 2.5, 3.5, -0.0, -0.004, 0.005, 1.005, 2.675, 1e15 + 0.5, 123456789.125,
                           1e300, -1e-300, nan, -nan, inf, -inf, 4.35, 0.045, 99.995};
  const char* teksty[] = {"Zwykły", "  ,Ąę, ", "\xC5", "ab\xC5", "\xE2\x82", "x\xE2\x82,y", "\xC0\x80",
                          "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88", "\x80\xBF", "€ 😀 ™",
                          "\t tab \x01", "", " ", "śćźż\xE9ń"};
  // There are 20 numbers × 16 texts, which makes 320 rows.
  std::vector<ObrMagRec> wiersze;
  int n = 0;
  for (double v : liczby) {
    for (const char* t : teksty) {
      ObrMagRec w = Wiersz(t, t, v, -v, v * 3);
      const char* t2 = teksty[(n++) % std::size(teksty)];
      w.JMNazwa = t2;
      w.Asort = t;
      w.Producent = t2;
      // The pack size and the net price take the same tricky value as the quantities, including
      // NaN and infinity.
      w.IleWZgrzewce = v;
      // n runs from 1 to 320 here, so AsId spans -92081 to 2434080 and covers both signs.
      w.AsId = n * 7919 - 100000;
      w.CenaDet = v;
      // Every third row has rate -1; the rest use 800.
      w.Stawka = n % 3 == 0 ? -1 : 800;
      wiersze.push_back(w);
    }
  }
  return wiersze;
}

TEST(LiniaPlikuDat, SameTextAsPrintfAndTheStringToolsOnTrickyRows) {
  for (const ObrMagRec& w : TrudneWiersze()) EXPECT_EQ(LiniaPlikuDat(w).str(), LiniaWzorcowa(w)) << w.Kod.str();
}

// The pack size and the gross price as printf prints them, around every rounding edge: whole
// numbers and hundredths, a thousandth either side, the halves, both signs, the zeros of small
// negative values, and values too large for whole numbers.
TEST(LiniaPlikuDat, NumbersAsPrintfAroundTheRoundingEdges) {
  // 1e19 and 9.2e18 lie at or past the range of a 64-bit integer.
  std::vector<double> liczby = {0.0, -0.0, 1e-300, -1e-300, 0.0049, -0.0049, 0.005, -0.005, 0.4999, -0.4999, 0.5, -0.5,
                                1e15, -1e15, 1e15 + 1, 9.2e18, 1e19, -1e19, 1e300};
  // This adds 6001 × 8 offsets × 3 scalings, which is 144 024 values, to the 19 listed above.
  for (int k = -3000; k <= 3000; ++k)
    for (double d : {0.0, 0.001, -0.001, 0.005, 0.0025, -0.0025, 0.25, 0.5})
      liczby.push_back(k / 100.0 + d), liczby.push_back(k + d), liczby.push_back((k * 997) / 100.0 + d);
  for (double v : liczby) {
    ObrMagRec w = Wiersz("1", "x", 0, 0, 0);
    w.IleWZgrzewce = v;
    w.CenaDet = v;
    w.Stawka = -1;  // the net price is the gross one
    ASSERT_EQ(LiniaPlikuDat(w).str(), LiniaWzorcowa(w)) << v;
  }
}

// Dates are written as day/month/year, with zero padding.
TEST(LiniaPlikuInf, ShopCodeAndPeriod) {
  EXPECT_EQ(LiniaPlikuInf("S01", EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31)).str(), "S01,01/03/2024,31/03/2024");
}

class ZapisPlikow : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and the test name keep separate runs apart. The folder is removed before it
    // is created, so files left by an earlier run cannot answer the "already exists" questions.
    katalog = fs::temp_directory_path() / ("kv_eksport_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(katalog);
    fs::create_directories(katalog);
    rap.RodzajRaportu = 3;
    rap.KodSklepu = "S01";
    rap.KatalogEksportu = katalog.string();
    rap.DataPocz = EncodeDate(2024, 3, 1);
    rap.DataKon = EncodeDate(2024, 3, 31);
  }
  void TearDown() override { fs::remove_all(katalog); }
  // Names are the shop code plus month and day from the fixed clock (5 March), so "S01" gives
  // "S010305".
  fs::path Plik(const char* rozszerzenie) { return katalog / (std::string("S010305.") + rozszerzenie); }

  fs::path katalog;
  // The clock stands at 5 March 2024 plus 0.75 of a day.
  kvtest::StalyZegar zegar{EncodeDate(2024, 3, 5) + 0.75};
  kvtest::SkryptDialogow dialogi;
  TRapObrMag rap{nullptr};
};

TEST_F(ZapisPlikow, NamesByTheDayOfWritingAndBytesForWindows) {
  rap.BufObrotow.Dodaj(Wiersz("5901", "Łódka żółta", 2, 1, 1));
  rap.BufObrotow.Dodaj(Wiersz("5902", "Ćma", 0, 0, 0));
  rap.KodSklepu = "Ś01";
  EXPECT_EQ(rap.ZapiszPlikiEksportu(false).str(), "");
  EXPECT_TRUE(rap.PlikiZapisane);
  // A folder given without a trailing slash gets one.
  EXPECT_EQ(rap.TRapObrMag::KatalogEksportu.str(), katalog.string() + "/");
  EXPECT_EQ(rap.NazwaPlikuInf.str(), (katalog / "Ś010305.inf").string());
  EXPECT_EQ(rap.NazwaPlikuDat.str(), (katalog / "Ś010305.dat").string());
  // The .inf file is in code page 1250 and the .dat file in 852, and both end their lines with
  // CRLF.
  EXPECT_EQ(kvtest::ReadAll(rap.NazwaPlikuInf.str()), win::Utf8ToCp1250("Ś01,01/03/2024,31/03/2024") + "\r\n");
  EXPECT_EQ(kvtest::ReadAll(rap.NazwaPlikuDat.str()),
            win::Utf8ToCp852("5901,Łódka żółta,szt,6,12,Napoje,Żywiec,2.00,1.00,1.00,12.30") + "\r\n" +
                win::Utf8ToCp852("5902,Ćma,szt,6,12,Napoje,Żywiec,0.00,0.00,0.00,12.30") + "\r\n");
  // Attended mode ends with exactly one closing message.
  ASSERT_EQ(dialogi.teksty.size(), 1u);
  EXPECT_EQ(dialogi.teksty[0], "Eksport danych zakończony");
}

TEST_F(ZapisPlikow, NoRowsGiveAnEmptyDatFileAndAFolderWithSlashStaysAsItIs) {
  rap.TRapObrMag::KatalogEksportu = katalog.string() + "/";
  EXPECT_EQ(rap.ZapiszPlikiEksportu(true).str(), "");
  EXPECT_EQ(rap.TRapObrMag::KatalogEksportu.str(), katalog.string() + "/");
  EXPECT_EQ(kvtest::ReadAll(Plik("dat")), "");
  EXPECT_EQ(kvtest::ReadAll(Plik("inf")), "S01,01/03/2024,31/03/2024\r\n");
  EXPECT_TRUE(dialogi.teksty.empty());  // unattended: no closing message
}

TEST_F(ZapisPlikow, ExistingFilesAreAskedAboutOrReplacedUnattended) {
  kvtest::WriteAll(Plik("inf"), "stary inf");
  kvtest::WriteAll(Plik("dat"), "stary dat");
  rap.BufObrotow.Dodaj(Wiersz("1", "A", 1, 1, 0));

  // Declining the ".inf" question writes nothing.
  dialogi.odpowiedzi = {dlg::IDNO};
  EXPECT_EQ(rap.ZapiszPlikiEksportu(false).str(), "");
  EXPECT_FALSE(rap.PlikiZapisane);
  EXPECT_EQ(kvtest::ReadAll(Plik("inf")), "stary inf");
  ASSERT_EQ(dialogi.teksty.size(), 1u);
  // The question names the full path and is the only text shown, because declining ".inf" stops
  // everything.
  EXPECT_EQ(dialogi.teksty[0], "Plik: " + Plik("inf").string() + "\njuż istnieje. Czy usunąć stary plik?");
  EXPECT_EQ(dialogi.tytuly[0], "Pytanie");

  // Declining the ".dat" question leaves a new ".inf" and the old ".dat": not to be packed.
  dialogi.odpowiedzi = {dlg::IDYES, dlg::IDNO};
  EXPECT_EQ(rap.ZapiszPlikiEksportu(false).str(), "");
  EXPECT_FALSE(rap.PlikiZapisane);
  EXPECT_EQ(kvtest::ReadAll(Plik("inf")), "S01,01/03/2024,31/03/2024\r\n");
  EXPECT_EQ(kvtest::ReadAll(Plik("dat")), "stary dat");

  // Unattended: replaced without a question.
  dialogi.teksty.clear();
  EXPECT_EQ(rap.ZapiszPlikiEksportu(true).str(), "");
  EXPECT_TRUE(rap.PlikiZapisane);
  EXPECT_TRUE(dialogi.teksty.empty());
  // Unattended mode overwrote the old ".dat" file with the new row.
  EXPECT_EQ(kvtest::ReadAll(Plik("dat")), win::Utf8ToCp852("1,A,szt,6,12,Napoje,Żywiec,1.00,1.00,0.00,12.30\r\n"));
}

TEST_F(ZapisPlikow, DatBytesEqualTheLinesConvertedOneByOne) {
  std::string oczekiwane;
  for (const ObrMagRec& w : TrudneWiersze()) {
    rap.BufObrotow.Dodaj(w);
    // The expected bytes are built line by line with CharToOem and CRLF, so the whole file must
    // equal the per-line conversion.
    oczekiwane += win::CharToOem(LiniaWzorcowa(w)) + "\r\n";
  }
  EXPECT_EQ(rap.ZapiszPlikiEksportu(true).str(), "");
  EXPECT_EQ(kvtest::ReadAll(Plik("dat")), oczekiwane);
}

TEST_F(ZapisPlikow, ManyRowsAreWrittenInPiecesWithTheBytesOfOneByOne) {
  std::string oczekiwane;
  const std::vector<ObrMagRec> trudne = TrudneWiersze();
  // Rows are added from the 320 tricky rows again and again until the expected text reaches 1200
  // KiB.
  for (int i = 0; oczekiwane.size() < 1200 * 1024; ++i) {
    const ObrMagRec& w = trudne[static_cast<std::size_t>(i) % trudne.size()];
    rap.BufObrotow.Dodaj(w);
    oczekiwane += win::CharToOem(LiniaWzorcowa(w)) + "\r\n";
  }
  EXPECT_EQ(rap.ZapiszPlikiEksportu(true).str(), "");
  // EXPECT_TRUE with == avoids printing megabytes of text when the check fails.
  EXPECT_TRUE(kvtest::ReadAll(Plik("dat")) == oczekiwane);
}

TEST_F(ZapisPlikow, EveryCharacterConvertsAsTheOemConversion) {
  // The length constructor keeps the NUL byte in the middle. The loop then adds every code point
  // from 1 to U+10FFFF except the surrogates, which is 1 112 063 characters.
  std::string wszystkie("a\0b", 3);
  for (char32_t c = 1; c <= 0x10FFFF; ++c)
    if (c < 0xD800 || c > 0xDFFF) wszystkie += rtl::FromU32(std::u32string(1, c));
  // The name starts empty and gets the whole string through AnsiString, keeping the NUL.
  ObrMagRec w = Wiersz("1", "", 0, 0, 0);
  w.Nazwa = AnsiString(wszystkie);
  rap.BufObrotow.Dodaj(w);
  EXPECT_EQ(rap.ZapiszPlikiEksportu(true).str(), "");
  // Character by character: the conversion of a long run of unmappable text is slow.
  std::string oczekiwane;
  for (char32_t c : rtl::ToU32(LiniaWzorcowa(w))) oczekiwane += win::CharToOem(rtl::FromU32(std::u32string(1, c)));
  EXPECT_TRUE(kvtest::ReadAll(Plik("dat")) == oczekiwane + "\r\n");
}

TEST_F(ZapisPlikow, LongLinesAreWrittenWhole) {
  // A 300-character name must be written whole and not cut at some line length.
  const std::string nazwa(300, 'x');
  rap.BufObrotow.Dodaj(Wiersz("1", nazwa.c_str(), 0, 0, 0));
  EXPECT_EQ(rap.ZapiszPlikiEksportu(true).str(), "");
  EXPECT_EQ(kvtest::ReadAll(Plik("dat")),
            win::Utf8ToCp852("1," + nazwa + ",szt,6,12,Napoje,Żywiec,0.00,0.00,0.00,12.30") + "\r\n");
}

TEST_F(ZapisPlikow, MissingFolderOrShopCodeIsRefusedInsteadOfWritingToTheRoot) {
  // An empty folder is refused, and no file name is recorded.
  rap.TRapObrMag::KatalogEksportu = "";
  AnsiString blad = rap.ZapiszPlikiEksportu(true);
  EXPECT_FALSE(blad.IsEmpty());
  EXPECT_FALSE(rap.PlikiZapisane);
  EXPECT_TRUE(rap.NazwaPlikuInf.IsEmpty());
  rap.TRapObrMag::KatalogEksportu = katalog.string();
  // A shop code of blanks is refused. In attended mode this shows one message.
  rap.KodSklepu = "  ";
  EXPECT_FALSE(rap.ZapiszPlikiEksportu(false).IsEmpty());
  EXPECT_EQ(dialogi.teksty.size(), 1u);
  // Codes that contain path parts, commas or control characters are each refused.
  for (const char* kod : {"../S01", "a\\b", "..", "S,01", "S01\r\n", "S\t1"}) {
    rap.KodSklepu = kod;
    EXPECT_FALSE(rap.ZapiszPlikiEksportu(true).IsEmpty()) << kod;
  }
  // Nothing may be created, either in the folder or in the folder above it.
  EXPECT_TRUE(fs::is_empty(katalog));
  EXPECT_FALSE(fs::exists(katalog.parent_path() / "S010305.inf"));
}

TEST_F(ZapisPlikow, AFileThatCannotBeCreatedFailsByMode) {
  // The subfolder "brak" does not exist, so creating the .inf file fails.
  rap.TRapObrMag::KatalogEksportu = (katalog / "brak").string();
  const std::string tekst =
      "Błąd utworzenia pliku: " + (katalog / "brak" / "S010305.inf").string() + " (Brak pliku lub katalogu)";
  EXPECT_EQ(rap.ZapiszPlikiEksportu(true).str(), tekst);
  EXPECT_FALSE(rap.PlikiZapisane);
  try {
    rap.ZapiszPlikiEksportu(false);
    FAIL() << "no exception";
  } catch (const EInOutError& e) {  // not the silent EAbort: the user reads the file and the reason
    EXPECT_EQ(e.Message.str(), tekst);
  }
}

// A write that fails half-way (the file size limit stands in for a full disk): the error names
// the file and the system's reason, and neither file of the pair stays, nor a private one.
TEST_F(ZapisPlikow, AFailedWriteRemovesWhatItWroteAndSaysWhy) {
  // 400 rows of about 60 bytes each far exceed the 4096-byte limit. The small .inf file fits, so
  // the failure happens in the .dat file.
  for (int i = 0; i < 400; ++i) rap.BufObrotow.Dodaj(Wiersz(std::to_string(5900000 + i).c_str(), "Piwo jasne", i, 1, 2));
  for (bool bezPytan : {true, false}) {
    SCOPED_TRACE(bezPytan);
    AnsiString blad;
    {
      // The limit lives only in this block, so the checks below, and the other test files, are
      // written without it.
      OgraniczenieRozmiaruPliku limit(4096);
      try {
        // Unattended mode returns the text, while attended mode throws EInOutError. Both are
        // caught here as one message.
        blad = rap.ZapiszPlikiEksportu(bezPytan);
      } catch (const EInOutError& e) {
        blad = e.Message;
      }
    }
    // The message names the .dat file and gives strerror(EFBIG) as the reason.
    EXPECT_EQ(blad.str(), "Błąd zapisu pliku: " + Plik("dat").string() + " (" + std::strerror(EFBIG) + ")");
    EXPECT_FALSE(rap.PlikiZapisane);
    // If the folder is not empty, the first leftover file name is printed.
    EXPECT_TRUE(fs::is_empty(katalog)) << kvtest::FileNames(katalog).front();
  }
}

}  // namespace
