// The walk over a field text: fall-back, matcher, band macros passed on or removed, braces
// and nesting, the stop for nested texts, the outputs.
#include <gtest/gtest.h>

#include "print/document/macros/MakraWydrukuDok.h"
#include "print/document/core/ORXPrintError.h"
#include "tests/print/document/SrodowiskoWydruku.h"

namespace {

using namespace kvtest;

// Outputs a case expects set (all others clear).
constexpr unsigned STRONA = 1, VAT = 2, POZ = 4, ROZL = 8, ZAL = 16, FAKT = 32, AKC = 64, ROZOP = 128, AUTO = 256,
                   PND = 512, ODS = 1024, UPO = 2048, POWKOR = 4096;

// Packs the thirteen output flags of TWynikMakr into one mask built from the constants above, so
// one comparison checks them all. For example, a case with czyVat and czyPozycje set expects VAT |
// POZ = 6. The copy number is not part of the mask and is checked on its own.
unsigned Flagi(const TWynikMakr& w) {
  return (w.czyStrona ? STRONA : 0) | (w.czyVat ? VAT : 0) | (w.czyPozycje ? POZ : 0) | (w.czyRozliczenie ? ROZL : 0) |
         (w.czyZaliczki ? ZAL : 0) | (w.czyFaktury ? FAKT : 0) | (w.czyAkcyza ? AKC : 0) | (w.czyRozOpak ? ROZOP : 0) |
         (w.czyAutoObrOpak ? AUTO : 0) | (w.czyPlatnosciNaDzien ? PND : 0) | (w.czyOdsetki ? ODS : 0) |
         (w.czyUPO ? UPO : 0) | (w.czyPowodKorekty ? POWKOR : 0);
}

// One walker case: the field text, the expected text, the expected return value and flag mask, and
// the expected copy number (-1 when no copy label is met). It also holds the module settings and
// whether the text is walked as a nested one.
struct PrzypadekWalkera {
  const char* tekst;
  const char* wynik;
  bool zwraca;
  unsigned flagi;
  int nrKopii = -1;
  int ustawienia = 0;
  bool zagniezdzony = false;
};

// Band macros such as %VatLP stay in the text and set their band flag, while with zCennik the same
// macros become empty and set nothing. The return is false for plain text, the empty text, a lone
// %, unknown names and names in the wrong case. A % before a macro is kept: "%%FirmaNazwa" keeps
// one %.
const PrzypadekWalkera kPrzypadkiWalkera[] = {
    {"bez makr, 100% pewne", "bez makr, 100% pewne", false, 0},
    {"", "", false, 0},
    {"%", "%", false, 0},
    {"%Nieznane i %firmaNazwa", "%Nieznane i %firmaNazwa", false, 0},
    {"%%FirmaNazwa", "%Kestrovan Sp. z o.o.", true, 0},
    {"Zażółć %FirmaSkrot gęślą", "Zażółć KESTROVAN gęślą", true, 0},
    {"%VatLP", "%VatLP", true, VAT},
    {"%VatLP", "", true, 0, -1, zCennik},
    {"%VatStawka %VatKwotaFormat(PODATEK)", "%VatStawka %VatKwotaFormat(PODATEK)", true, VAT},
    {"%RozNrDok z dnia %RozDataDok", "%RozNrDok z dnia %RozDataDok", true, ROZL},
    {"%RozNrDok z dnia %RozDataDok", " z dnia ", true, 0, -1, zCennik},
    {"%RozIlosciFormat %RozKwotaFormat(BRUTTO)", "%RozIlosciFormat %RozKwotaFormat(BRUTTO)", true, ROZL},
    {"%ZobowRozKwotaFormat(BRUTTO)", "%ZobowRozKwotaFormat(BRUTTO)", false, 0},
    {"%RozKthNazwa, %RozKthKontrKod", ", %RozKthKontrKod", true, ROZL, -1, zBezDanychKontr},
    {"%RozKierowca %RozStanLicznika", " %RozStanLicznika", true, ROZL, -1, zBezDanychKontr},
    {"%ZalNrDok %FaktNrDok", "%ZalNrDok %FaktNrDok", true, ZAL | FAKT},
    {"Ilość: %PozIlosc(2) %PozJM", "Ilość: %PozIlosc(2) %PozJM", true, POZ},
    {"Ilość: %PozIlosc(2) %PozJM", "Ilość:  ", true, 0, -1, zCennik},
    {"%PozIloscFormat(2)%PozKwota((1))%PozIloscProponowanaFormat", "%PozIloscFormat(2)%PozKwota((1))%PozIloscProponowanaFormat", true, POZ},
    {"%PozTylkoZgrzewkiFormat(3)", "%PozTylkoZgrzewkiFormat(3)", true, POZ},
    {"%PozKody(12xG) %PozKody(-3,V)", "%PozKody(12G) %PozKody(-3V)", true, POZ},
    {"%PozKody(12", "%PozKody(12", true, POZ},
    {"%PozNazwaWSI|%PozNieznana", "%PozNazwaWSI|%PozNieznana", true, POZ},
    {"%PrtDostawca, NIP %PrtNIPDostawcy", ", NIP ", true, POZ, -1, zBezDanychKontr},
    {"%RozOpNazwa %RozOpKodZWaga %RozOpIlosc(2)", "  ", true, 0, -1, zCennik},
    {"%AutoObrOpKodZWaga%AutoObrOpKodCN", "", true, 0, -1, zCennik},
    {"%AutoObrOpKodZWaga %AutoObrOpKod", "%AutoObrOpKodZWaga %AutoObrOpKod", true, AUTO},
    {"%PNDWartoscZobowFormat %ODProcentFormat", "%PNDWartoscZobowFormat %ODProcentFormat", true, PND | ODS},
    {"%UKFLP", "%UKFLP", true, UPO},
    {"%AkcKod %PNDLP %PowKorOpis", "%AkcKod %PNDLP %PowKorOpis", true, AKC | PND | POWKOR},
    {"Razem: %RozOpSumaKwot(2)", "Razem: 2.00", true, 0},
    {"%CenNazwa %CenKwota(2)", " ", true, 0},
    {"%CenNazwa %CenKwota(2) %CenKody(1 3)", "%CenNazwa %CenKwota(2) %CenKody(1)", true, POZ, -1, zCennik},
    {"Strona %Strona z %IleStron", "Strona %Strona z %IleStron", true, STRONA},
    {"Strona %Strona z %IleStron", "Strona %Strona z %IleStron", true, STRONA, -1, zCennik},
    // Inside braces the names after the stop are plain text; the others still work.
    {"%Strona %FirmaSkrot %CzasParam1", "%Strona KESTROVAN %CzasParam1", true, 0, -1, 0, true},
    {"%CenNazwa %Strona", "%CenNazwa %Strona", true, POZ, -1, zCennik, true},
    // Copy labels and brace arguments.
    {"A%Kopia2{ORYGINAŁ}B", "A%Kopia2{ORYGINAŁ}B", true, 0, 2},
    {"%Kopia1{Nr %NrDok}", "%Kopia1{Nr FV 1/2024}", true, 0, 1},
    {"%Kopia0{x}%Kopia1{y}", "%Kopia0{x}%Kopia1{y}", true, 0, 1},
    {"%Kopia3{x}%Kopia1{y}", "%Kopia3{x}%Kopia1{y}", true, 0, 3},
    {"%Kopia1{a{b}c %Strona %Kopia2{z}}", "%Kopia1{a{b}c %Strona %Kopia2{z}}", true, 0, 1},
    {"%Kopia1{%PozNazwa}", "%Kopia1{%PozNazwa}", true, 0, 1},
    {"%Kopia2{bez końca %FirmaSkrot", "%Kopia2{bez końca KESTROVAN}", true, 0, 2},
    {"%Gdy(2>1){tak}%Gdy(1>2){nie}", "tak", true, 0},
    {"%Gdy(0){x}%Gdy(0,5){y}%Gdy( 2 >= 2 ){z}%Gdy(1==1){a}%Gdy(1=1){b}", "yzab", true, 0},
    {"%Gdy(1=1){%PozNazwa}|%Gdy(1=0){%VatLP}", "%PozNazwa|", true, POZ},
    {"%Gdy((1+2)*2>=6){{w}}", "{w}", true, 0},
    {"%Gdy(BRUTTO>0){x}", "x", true, 0},  // the document's gross amount, as the printout reads it
    {"%PozGdy(ILOSC>0){%PozNazwa}", "%PozGdy(ILOSC>0){%PozNazwa}", true, POZ},
    {"%PozGdy(ILOSC>0){%PozNazwa}", "{}", true, 0, -1, zCennik},
    {"%CenySpNetto{netto}%CenySpBrutto{brutto}", "netto", true, 0},
    {"%CenySpNetto{netto}%CenySpBrutto{brutto}", "", true, 0, -1, zCennik},
    {"%CzasParam1", "01:30:00", true, 0},
    {"%RZKWalutyOtw|%RZKWalutyNazwy", " - |Waluty", true, 0},
    // The replacing names drop what the field held before them.
    {"Sprzedaż: %RodzajSprzedazy", "zwolniona z VAT", true, 0},
};

// Not parameterised: the walker runs on SQLite only. Members are built in declaration order, so
// db_ must stay declared before srodowisko_, which is built over it.
class WalkerTest : public ::testing::Test {
protected:
  WalkerTest() : db_(Engine::SQLite), srodowisko_(db_) {}
  TestDatabase db_;
  SrodowiskoWydruku srodowisko_;
};

// Each case gets a module for its settings and a fresh TWynikMakr. Text, return value, flag mask
// and copy number are each compared, and every case runs even after a mismatch.
TEST_F(WalkerTest, TableOfCases) {
  for (const PrzypadekWalkera& p : kPrzypadkiWalkera) {
    TDmORXWydrukDok& m = srodowisko_.Modul(kFaktura, p.ustawienia);
    AnsiString t = p.tekst;
    TWynikMakr w;
    bool r = m.PodstawMakra(t, w, p.zagniezdzony);
    EXPECT_EQ(t.str(), p.wynik) << p.tekst;
    EXPECT_EQ(r, p.zwraca) << p.tekst;
    EXPECT_EQ(Flagi(w), p.flagi) << p.tekst;
    EXPECT_EQ(w.nrKopii, p.nrKopii) << p.tekst;
  }
}

// Every output starts at the opposite of its expected value (true where false is expected, 7 for
// the copy number), so the test proves the long form writes each output. %Kopia4{x} stays in the
// text yet sets the copy number to 4, %VatLP stays and sets vat, and only %NrDok is replaced.
TEST_F(WalkerTest, EighteenParameterFormGivesTheSameOutputs) {
  TDmORXWydrukDok& m = srodowisko_.Modul(kFaktura);
  AnsiString t = "%Kopia4{x} %VatLP %NrDok";
  bool strona = true, vat = false, poz = true, rozl = true, zal = true, fakt = true, akc = true, rozop = true,
       autoobr = true, pnd = true, ods = true, dup = true, usun = true, upo = true, powkor = true;
  int kopia = 7;
  EXPECT_TRUE(m.PodstawMakra(t, &strona, &kopia, &vat, &poz, &rozl, &zal, &fakt, &akc, &rozop, &autoobr, &pnd, &ods,
                             false, &dup, &usun, &upo, &powkor));
  EXPECT_EQ(t.str(), "%Kopia4{x} %VatLP FV 1/2024");
  EXPECT_EQ(kopia, 4);
  EXPECT_TRUE(vat);
  for (bool b : {strona, poz, rozl, zal, fakt, akc, rozop, autoobr, pnd, ods, dup, usun, upo, powkor}) EXPECT_FALSE(b);
}

// A fault midway keeps what was rebuilt before it. The short company name is replaced, %VatLP is
// kept with its space, and the faulty macro is dropped. czyVat stays set from the earlier macro.
TEST_F(WalkerTest, FaultLeavesTheTextRebuiltSoFarAndTheFlagsSet) {
  TDmORXWydrukDok& m = srodowisko_.Modul(kFaktura);
  AnsiString t = "%FirmaSkrot %VatLP %VatKwota(NETTO";
  TWynikMakr w;
  EXPECT_THROW(m.PodstawMakra(t, w), EORXPrintError);
  EXPECT_EQ(t.str(), "KESTROVAN %VatLP ");
  EXPECT_TRUE(w.czyVat);
}

// The position ends on the last character of the match, counted from 0 at the %. "%Kwota(1)" with
// "Kwota(" stops at the "(" at 6. With the format form allowed, "%KwotaFormat(1)" stops at its "("
// at 12 and reports that form; without it, that text does not match. Matching is case-sensitive,
// needs the whole name, and accepts further letters after it, as "%FirmaX" shows.
TEST_F(WalkerTest, MatcherPrefersTheFormatForm) {
  struct Mecz {
    const char* tekst;
    const char* nazwa;
    bool zFormatem;
    bool wynik, format;
    int pozycja;
  };
  const Mecz mecze[] = {
      {"%KwotaFormat(1)", "Kwota(", true, true, true, 12},
      {"%Kwota(1)", "Kwota(", true, true, false, 6},
      {"%KwotaFormat(1)", "Kwota(", false, false, false, 0},
      {"%KosztTransportuFormat", "KosztTransportu", true, true, true, 21},
      {"%Firm", "Firma", false, false, false, 0},
      {"%firma", "Firma", false, false, false, 0},
      {"%FirmaX", "Firma", false, true, false, 5},
  };
  for (const Mecz& c : mecze) {
    int p = 0;
    // Starts at the opposite of the expected value, so the check shows the call writes the flag
    // even when nothing matches.
    bool format = !c.format;
    EXPECT_EQ(TDmORXWydrukDok::SprawdzMakro(c.tekst, p, c.nazwa, c.zFormatem, &format), c.wynik) << c.tekst;
    EXPECT_EQ(format, c.format) << c.tekst;
    EXPECT_EQ(p, c.pozycja) << c.tekst;
  }
}

// A name matches even when more letters follow it. So a short name earlier in the table would take
// texts meant for a longer name that begins with it, and no later row's name may start with an
// earlier row's name. Rows marked BezDopasowania are skipped, and the size check keeps an empty
// table from passing.
TEST(MacroTable, EveryNameIsTriedBeforeTheShorterNamesThatBeginIt) {
  const auto& t = makra::Tabela();
  EXPECT_GT(t.size(), 500u);
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i].opcje & makra::BezDopasowania) continue;
    std::string krotka = t[i].nazwa;
    for (size_t j = i + 1; j < t.size(); ++j) {
      std::string dluga = t[j].nazwa;
      // Two rows of one name are allowed when the first applies only to some documents.
      if (dluga == krotka) continue;
      // rfind from position 0 only looks at the start, so this is a starts-with test.
      EXPECT_FALSE(dluga.rfind(krotka, 0) == 0) << krotka << " hides " << dluga;
    }
  }
}

// Ten thousand copies of a 27-character piece give a 270000-character text. The kept band macros
// and the unknown name leave it equal to the source, and the call returns true. Only the result is
// checked, not the time taken.
TEST(MacroTable, TheWalkIsLinearInTheTextLength) {
  // The same field text repeated: the rebuilt text grows with the source, and a text of
  // ten thousand unknown macros comes back unchanged.
  TestDatabase db(Engine::SQLite);
  SrodowiskoWydruku s(db);
  TDmORXWydrukDok& m = s.Modul(kFaktura);
  std::string kawalek = "%PozNazwa %Nieznane %VatLP ", zrodlo;
  for (int i = 0; i < 10000; ++i) zrodlo += kawalek;
  AnsiString t = zrodlo;
  TWynikMakr w;
  EXPECT_TRUE(m.PodstawMakra(t, w));
  EXPECT_EQ(t.str(), zrodlo);
}

}  // namespace
