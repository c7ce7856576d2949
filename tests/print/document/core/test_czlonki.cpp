// The printout module's members: option names, date parts, weighed codes, the argument
// readers, the exchange-rate list, the option record, the texts asked for the printout and
// the cash-shift currency table.
#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXKontrahent.h"
#include "platform/suite/ORXOknaWydruku.h"
#include "platform/suite/ORXZapytanie.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "print/document/core/ORXOpcjeWydrukuDok.h"
#include "print/document/core/ORXPrintError.h"
#include "tests/print/document/SrodowiskoWydruku.h"

namespace {

using namespace kvtest;

// Named option values and their fallbacks: any price level outside 1 to 5 reads "sprzedaży na
// dokumencie". Any difference kind from 3 upward reads "WSZYSTKIE POZYCJE". Any state other than 0
// or 2 reads "TAK".
TEST(NazwyOpcji, PriceLevelsDifferencesAndNonZeroStates) {
  const std::pair<int, const char*> poziomy[] = {{1, "detaliczna"}, {2, "hurtowa"}, {3, "nocna"}, {4, "dodatkowa"},
                                                 {5, "zakupu na dokumencie"}, {0, "sprzedaży na dokumencie"},
                                                 {7, "sprzedaży na dokumencie"}, {-1, "sprzedaży na dokumencie"}};
  for (const auto& [v, t] : poziomy) EXPECT_EQ(NazwaPoziomuCennika(v).str(), t) << v;
  const std::pair<int, const char*> roznice[] = {{0, "TYLKO MANKO"}, {1, "TYLKO SUPERATA"}, {2, "NIEZGODNOŚCI"},
                                                 {3, "WSZYSTKIE POZYCJE"}, {9, "WSZYSTKIE POZYCJE"}};
  for (const auto& [v, t] : roznice) EXPECT_EQ(NazwaWydrukuRoznic(v).str(), t) << v;
  const std::pair<int, const char*> stany[] = {{0, "NIE"}, {1, "TAK"}, {2, "TAK z Nadwyżkami"}, {5, "TAK"}};
  for (const auto& [v, t] : stany) EXPECT_EQ(NazwaWydrukuRemanentu(v).str(), t) << v;
}

// Part 0 is the two-digit day, 1 the month, 2 the two-digit year and 3 the four-digit year. Part 7
// also gives the four-digit year. Year 99 pads to "0099", and TDateTime(0.0), 30 December 1899,
// gives "30", "12", "99" and "1899".
TEST(TekstDaty, PartsOfADate) {
  struct C {
    TDateTime data;
    int czesc;
    const char* wynik;
  };
  const C przypadki[] = {
      {TDateTime(2024, 3, 5), 0, "05"}, {TDateTime(2024, 3, 5), 1, "03"}, {TDateTime(2024, 3, 5), 2, "24"},
      {TDateTime(2024, 3, 5), 3, "2024"}, {TDateTime(2000, 1, 1), 2, "00"}, {TDateTime(99, 6, 1), 3, "0099"},
      {TDateTime(0.0), 0, "30"}, {TDateTime(0.0), 1, "12"}, {TDateTime(0.0), 2, "99"}, {TDateTime(0.0), 3, "1899"},
      {TDateTime(2024, 3, 5), 7, "2024"},
  };
  for (const C& c : przypadki) EXPECT_EQ(TekstDaty(c.data, c.czesc).str(), c.wynik) << c.czesc;
}

TEST(KodBezWagi, WeighedCodes) {
  struct C {
    const char* kod;
    const char* wynik;
    bool zWaga;
  };
  const C przypadki[] = {
      {"2712345?????", "2712345?????", false},  // 12 characters
      {" 5901234123457 ", "5901234123457", false},
      {"270001234????", "1234", true},
      {"2700000??????", "0", true},
      {"29?????000000", "0", true},
  };
  for (const C& c : przypadki) {
    // The flag starts at the opposite of the expected value, so each case proves the call writes
    // it.
    bool zWaga = !c.zWaga;
    EXPECT_EQ(KodBezWagi(c.kod, &zWaga).str(), c.wynik) << c.kod;
    EXPECT_EQ(zWaga, c.zWaga) << c.kod;
  }
}

// Reading starts at index 1, the inner '(', and p ends on the closing ')', as in "((3G)" giving 4.
// Without a ')' it ends on the last character, as in "((12" giving 3. Width takes at most nine
// digits: "1234567890" gives 123456789. A minus sign keeps width 0. Spaces, commas and other
// letters are dropped from the text, and digits after a space are ignored, so "12 5V" gives width
// 12.
TEST(CzytnikiArgumentow, FieldFormatReader) {
  struct C {
    const char* tekst;
    const char* wynik;
    bool g, v;
    int szerokosc, pozycja;
  };
  const C przypadki[] = {
      {"((3G)", "3G)", true, false, 3, 4},       {"((12 5V)", "12V)", false, true, 12, 7},
      {"((-4)", "-4)", false, false, 0, 4},       {"((1234567890)", "123456789)", false, false, 123456789, 12},
      {"((12xG)", "12G)", true, false, 12, 6},    {"((-3,V)", "-3V)", false, true, 0, 6},
      {"((12", "12", false, false, 12, 3},        {"(()", ")", false, false, 0, 2},
  };
  for (const C& c : przypadki) {
    int p = 1;
    bool g = !c.g, v = !c.v;
    // Width starts at -5, so the cases that expect 0 prove it is written.
    int sz = -5;
    EXPECT_EQ(TDmORXWydrukDok::CzytajFormatPola(c.tekst, p, g, v, sz).str(), c.wynik) << c.tekst;
    EXPECT_EQ(g, c.g) << c.tekst;
    EXPECT_EQ(v, c.v) << c.tekst;
    EXPECT_EQ(sz, c.szerokosc) << c.tekst;
    EXPECT_EQ(p, c.pozycja) << c.tekst;
  }
}

TEST(CzytnikiArgumentow, ParenthesisedArgumentsAndNumbers) {
  int p = 0;
  // The argument runs from the first '(' up to and including its matching ')'. In "(A+(B))x" that
  // is index 6, where p is left.
  EXPECT_EQ(TDmORXWydrukDok::CzytajArgumentWNawiasie("(A+(B))x", p).str(), "A+(B))");
  EXPECT_EQ(p, 6);
  p = 0;
  EXPECT_EQ(TDmORXWydrukDok::CzytajArgumentDwochWyrazen("(A+(B))x", p).str(), "A+(B))");
  EXPECT_EQ(p, 6);
  // An unclosed argument throws EORXPrintError, with code 4006 from the single-argument reader and
  // 4014 from the two-expression reader.
  for (auto [tekst, kod] : {std::pair{"(A+(B)", 4006}}) {
    p = 0;
    try {
      TDmORXWydrukDok::CzytajArgumentWNawiasie(tekst, p);
      ADD_FAILURE();
    } catch (const EORXPrintError& e) {
      EXPECT_EQ(e.GetCode(), kod);
    }
    p = 0;
    try {
      TDmORXWydrukDok::CzytajArgumentDwochWyrazen(tekst, p);
      ADD_FAILURE();
    } catch (const EORXPrintError& e) {
      EXPECT_EQ(e.GetCode(), 4014);
    }
  }
  p = 0;
  // Spaces around the number are skipped, and p stops on the ')' at index 5.
  EXPECT_EQ(TDmORXWydrukDok::CzytajLiczbeWNawiasie("( 33 ) szt.", p), 33);
  EXPECT_EQ(p, 5);
}

// Rate-list ordering and its text columns for the invoice with EUR and USD amounts.
TEST(ListaKursow, OrderOfTheHomeCurrencyEuroAndOthers) {
  TestDatabase db(Engine::SQLite);
  SrodowiskoWydruku s(db);
  TDmORXDokument d(nullptr, s.Wykazy());
  d.Czytaj(kFaktura);
  struct C {
    int pozycjaKrajowej;
    const char* kody;
  };
  // A home-currency position of -1 puts PLN first, 1 puts it last, and 0 leaves it out.
  for (const C& c : {C{-1, "PLN,EUR,USD"}, C{1, "EUR,USD,PLN"}, C{0, "EUR,USD"}}) {
    TListaKursow lista;
    ASSERT_TRUE(PrzygotujListeKursow(s.Wykazy(), &lista, d.GetWaluty(), d.GetKursy(), d.GetData(), true,
                                     c.pozycjaKrajowej, 631.48, -5, "złoty polski", "PLN"));
    EXPECT_EQ(TekstKodowWalut(&lista, ",").str(), c.kody);
  }
  TListaKursow lista;
  PrzygotujListeKursow(s.Wykazy(), &lista, d.GetWaluty(), d.GetKursy(), d.GetData(), true, -1, 631.48, -5, "złoty polski", "PLN");
  EXPECT_EQ(TekstKursowWalut(&lista, "|").str(), "-|4.3210|3.9877");
  EXPECT_EQ(TekstDatKursow(&lista, "|").str(), "-|2024-03-04|2024-03-04");
  EXPECT_EQ(TekstKwotWalut(&lista, "|").str(), "-|100,00|50,00");
  // The home currency shows the given total, 631,48. EUR gives 100,00 × 4.3210 = 432,10, and USD
  // gives 50,00 × 3.9877 = 199,385, printed 199,38.
  EXPECT_EQ(TekstKwotDokumentu(&lista, "|").str(), "631,48|432,10|199,38");
  // Two table numbers differing in case and the home currency's empty one.
  EXPECT_EQ(TekstTabelKursow(&lista, ", ", true).str(), "045/A/NBP/2024");
  EXPECT_EQ(TekstTabelKursow(&lista, ", ", false).str(), "-, 045/A/NBP/2024, 045/a/nbp/2024");
  // Without the document's rate table the latest rate of the currency gives table and date.
  TListaKursow bezKursow;
  PrzygotujListeKursow(s.Wykazy(), &bezKursow, d.GetWaluty(), nullptr, d.GetData(), true, 0, 0, 3, "", "");
  EXPECT_EQ(TekstKodowWalut(&bezKursow, ",").str(), "EUR");
  EXPECT_EQ(TekstTabelKursow(&bezKursow, ",", false).str(), "045/A/NBP/2024");
  EXPECT_EQ(IloscNaLiscie(&bezKursow), 1);
  // One entry, so index 1 is past the end and gives null.
  EXPECT_EQ(ElementNaLiscie(&bezKursow, 1), nullptr);
  CzyscListeKursow(&bezKursow);
  EXPECT_EQ(IloscNaLiscie(&bezKursow), 0);
  // A null list prints an empty text.
  EXPECT_EQ(TekstKodowWalut(nullptr, ",").str(), "");
  // A document without currency amounts leaves the list as it was.
  TDmORXDokument pz(nullptr, s.Wykazy());
  pz.Czytaj(kPZ);
  TListaKursow pusta;
  // The receipt has no currency amounts: the call answers false and adds nothing.
  EXPECT_FALSE(PrzygotujListeKursow(s.Wykazy(), &pusta, pz.GetWaluty(), pz.GetKursy(), pz.GetData(), true, -1, 0, -1, "", ""));
  EXPECT_EQ(IloscNaLiscie(&pusta), 0);
}

TEST(ListaKorekt, LinesMarkWhatChanged) {
  TListaKorekt l;
  // A line is marked changed only when its two values differ and its last argument is true. Equal
  // values, or differing values with false, stay unmarked.
  DodajLinieKorekty(&l, "Nazwa", "A", "B", true);
  DodajLinieKorekty(&l, "NIP", "1", "1", true);
  DodajLinieKorekty(&l, "Miasto", "X", "Y", false);
  EXPECT_TRUE(ElementNaLiscie(&l, 0)->Zmieniono);
  EXPECT_FALSE(ElementNaLiscie(&l, 1)->Zmieniono);
  EXPECT_FALSE(ElementNaLiscie(&l, 2)->Zmieniono);
  CzyscListeKorekt(&l);
  // Clearing a null list is accepted without an error.
  CzyscListeKorekt(nullptr);
  EXPECT_EQ(IloscNaLiscie(&l), 0);
}

TEST(OpcjeWydrukuDok, StoresAndCopiesTheDialogsChoice) {
  TestDatabase db(Engine::SQLite);
  SrodowiskoWydruku s(db);
  // The stock-taking module's own starting options, which the record must overwrite.
  TDmORXWydrukDok& m = s.Modul(kRemanent);
  EXPECT_EQ(m.FRodzajRoznic, 2);
  EXPECT_EQ(m.FTylkoZmiany, 1);
  EXPECT_EQ(m.FMarginesy[2], -1);
  OpcjeWydrukuDok o;
  EXPECT_FALSE(o.Ustawione);
  o.DokumentySerii.Add(7);
  // From the expected values: the three flags, orientation 1, four margins 5 to 8 (first plus
  // fourth: 5 + 8 = 13), form position 9 and 10, price level 3, then change, difference and
  // non-zero-state options 0, 1 and 2.
  o.Ustaw(true, true, true, 1, 5, 6, 7, 8, 9, 10, 3, 0, 1, 2, true, "faktura.m5p", "EN");
  EXPECT_TRUE(o.Ustawione);
  // Ustaw keeps the series list filled before it, and does not mark the record as applied.
  EXPECT_EQ(o.DokumentySerii.GetCount(), 1);
  EXPECT_FALSE(o.Zastosowano);
  o.KopiujDo(&m);
  EXPECT_TRUE(m.FZnacznikB && m.FUstawOrientacje && m.FDuplikat);
  EXPECT_EQ(m.FOrientacja, 1);
  EXPECT_EQ(m.FMarginesy[0] + m.FMarginesy[3], 13);
  EXPECT_EQ(m.FFormularzX, 9);
  EXPECT_EQ(m.FFormularzY, 10);
  EXPECT_EQ(m.FPoziomCennika, 3);
  EXPECT_EQ(m.FTylkoZmiany, 0);
  EXPECT_EQ(m.FRodzajRoznic, 1);
  EXPECT_EQ(m.FTylkoNiezerowe, 2);
  AnsiString t = "%WydrukPozZeWzglNaRoznice %WydrukTylkoStanNieZerowych";
  TWynikMakr w;
  m.PodstawMakra(t, w);
  // Difference kind 1 and state option 2 give their names from the tables checked above.
  EXPECT_EQ(t.str(), "TYLKO SUPERATA TAK z Nadwyżkami");
}

// A scripted loose-text window: answers with a set text (or cancels) and counts its calls.
class OknaSkryptowe : public IOknaWydrukuDok {
public:
  // Installing the script as the printout window keeps the one it replaces, so the destructor can
  // restore it when the object leaves scope.
  OknaSkryptowe() { stare_ = UstawOknaWydrukuDok(this); }
  ~OknaSkryptowe() override { UstawOknaWydrukuDok(stare_); }
  // Records what was offered, with its label and title. A cancel returns false and leaves the text
  // as offered; otherwise the scripted answer replaces it.
  bool LuznyTekst(AnsiString& tekst, const AnsiString& etykieta, const AnsiString& tytul) override {
    ++wywolania;
    oferta = tekst;
    this->etykieta = etykieta;
    this->tytul = tytul;
    if (anuluj) return false;
    tekst = odpowiedz;
    return true;
  }
  // The chosen number is written even on a cancel; only the return value reports the cancel.
  bool WyborAdresu(const TDmORXKontrahent&, int& nr) override {
    ++wyboryAdresu;
    nr = adres;
    return !anuluj;
  }
  int wywolania = 0, wyboryAdresu = 0, adres = 1;
  bool anuluj = false;
  AnsiString odpowiedz, oferta, etykieta, tytul;

private:
  IOknaWydrukuDok* stare_;
};

class TekstyWydrukuTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    s_ = std::make_unique<SrodowiskoWydruku>(TDb());
  }
  AnsiString Rozwin(TDmORXWydrukDok& m, const char* tekst, bool zagniezdzony = false) {
    AnsiString t = tekst;
    TWynikMakr w;
    m.PodstawMakra(t, w, zagniezdzony);
    return t;
  }
  // "(brak)" marks a missing row, so it cannot be confused with a stored empty text.
  AnsiString TekstWBazie(int dok, int znaczenie) {
    auto q = orxsuite::Otworz(s_->Wykazy(), "select Tekst from TekstDok where DokId = ? and Znaczenie = ?", {dok, znaczenie});
    return q->Eof() ? AnsiString("(brak)") : q->FieldByName("Tekst")->GetAsString();
  }
  std::unique_ptr<SrodowiskoWydruku> s_;
};

TEST_P(TekstyWydrukuTest, FreeTextIsAskedOncePerPrintoutAndStored) {
  OknaSkryptowe okna;
  okna.odpowiedz = "  Numer 12  ";
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  // Text 3 exists: it is offered; the label and the title come from the argument and the slot.
  EXPECT_EQ(Rozwin(m, "[%Tekst3{Numer zamówienia;brak}]").str(), "[Numer 12]");
  EXPECT_EQ(okna.oferta.str(), "Tekst trzy");
  EXPECT_EQ(okna.etykieta.str(), "Numer zamówienia");
  EXPECT_EQ(okna.tytul.str(), "Tekst 3");
  // Slot 3 and the counterparty form of slot 3 both reuse the stored answer, so the window is
  // still asked only once.
  EXPECT_EQ(Rozwin(m, "%Tekst3{inne;x}/%TekstKth3{;}").str(), "Numer 12/Numer 12");
  EXPECT_EQ(okna.wywolania, 1);
  // The answer is written to the document's texts as well as kept for the printout.
  EXPECT_EQ(TekstWBazie(kFaktura, 73).str(), "Numer 12");
  // An empty text offers the default; an empty label falls back to the title.
  EXPECT_EQ(Rozwin(m, "%Tekst1{;brak}").str(), "Numer 12");
  EXPECT_EQ(okna.oferta.str(), "brak");
  EXPECT_EQ(okna.etykieta.str(), "Tekst 1");
  // Inside braces an unasked slot yields nothing and asks nothing.
  EXPECT_EQ(Rozwin(m, "[%Tekst5{x;y}]", true).str(), "[]");
  EXPECT_EQ(okna.wywolania, 2);
  // A counterparty text offers the counterparty's description and keeps it up to date.
  okna.odpowiedz = "Nowy opis";
  EXPECT_EQ(Rozwin(m, "%TekstKth4{Opis;}").str(), "Nowy opis");
  EXPECT_EQ(okna.oferta.str(), "Opis czwarty Alfy");
  // The new answer also replaces the counterparty's stored description.
  auto q = orxsuite::Otworz(s_->Wykazy(), "select Tekst from KontrOpis where KontrId = 2 and Znaczenie = 24");
  EXPECT_EQ(q->FieldByName("Tekst")->GetAsString().str(), "Nowy opis");
  // Clearing the slots asks again; a cancel stops the printout silently.
  m.CzyscTeksty();
  okna.anuluj = true;
  AnsiString t = "%Tekst3{a;b}";
  TWynikMakr w;
  // After clearing, slot 3 is asked again. The cancel surfaces as EAbort.
  EXPECT_THROW(m.PodstawMakra(t, w), EAbort);
}

TEST_P(TekstyWydrukuTest, TextsWithoutTheWindow) {
  OknaSkryptowe okna;
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  m.FOpcjaBezPodgladu = true;
  // With no preview nothing is asked: slot 3 prints its stored text, and the unclosed slot 1
  // prints nothing.
  EXPECT_EQ(Rozwin(m, "%Tekst3{a;b}|%Tekst1{Numer").str(), "Tekst trzy|");
  EXPECT_EQ(okna.wywolania, 0);
}

TEST_P(TekstyWydrukuTest, AddressChoiceIsMadeOncePerPrintout) {
  OknaSkryptowe okna;
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  // The first address macro asks once; later ones, including an explicit number 2, reuse the
  // choice or ask nothing.
  EXPECT_EQ(Rozwin(m, "%KthAdresyNazwa()|%KthAdresyKomentarz()|%KthAdresyNazwa(2)").str(), "Alfa - magazyn|rampa 2|Alfa - sklep");
  EXPECT_EQ(okna.wyboryAdresu, 1);
  TDmORXWydrukDok& m2 = s_->Modul(kFaktura);
  okna.anuluj = true;
  // A fresh module asks again; a cancelled choice leaves every address field empty.
  EXPECT_EQ(Rozwin(m2, "[%KthAdresyNazwa()][%KthAdresyKod()]").str(), "[][]");
  EXPECT_EQ(okna.wyboryAdresu, 2);
}

TEST_P(TekstyWydrukuTest, CashShiftCurrencyTable) {
  TDmORXWydrukDok& m = s_->Modul(kZmiana);
  TDmORXDokument zam(nullptr, s_->Wykazy()), wpl(nullptr, s_->Wykazy());
  zam.Czytaj(kZamkniecie);
  wpl.Czytaj(kWplata);
  m.DokNastepny(57) = &zam;
  m.DokNastepny(95) = &wpl;
  // Currencies are gathered from the shift and both following documents; every column lists EUR,
  // then CZK.
  for (TDmORXDokument* d : {m.FDokument, &zam, &wpl}) m.DodajWalutyDokumentu(d);
  struct C {
    const char* tekst;
    const char* wynik;
  };
  const C przypadki[] = {
      {"%RZKWalutyNazwy", "[EUR] euro\r\n[CZK] korona czeska"},
      {"%RZKWalutyKurs", "4.3000\r\n0.1720"},
      {"%RZKWalutyOtw", "10.00\r\n0.00"},
      {"%RZKWalutyZam|%RZKWalutyBil", "25.00\r\n0.00|15.00\r\n0.00"},
      {"%RZKWalutyWpl", "5.00\r\n100.00"},
      {"%RZKWalutyPlnWplFormat", "21,50\r\n17,20"},
      {"%RZKWalutyKursFormat", "4.3000\r\n0.1720Format"},
      {"[%RZKWalutyZap][%RZKWalutyWplMR]", "[][]"},
      {"%RZKWalutySpDet", "10.00\r\n-100.00"},
  };
  for (const C& c : przypadki) EXPECT_EQ(Rozwin(m, c.tekst).str(), c.wynik) << c.tekst;
}

KV_INSTANTIATE_BOTH_ENGINES(TekstyWydrukuTest);

}  // namespace

namespace {

TEST(PozycjeWydruku, PositionsOfThePrintedOrTheSubstituteDocument) {
  kvtest::TestDatabase db(kvtest::Engine::SQLite);
  kvtest::SrodowiskoWydruku s(db);
  TDmORXWydrukDok& m = s.Modul(kvtest::kFaktura);
  TDmORXPozycjeDok* p = m.GetPozycje();
  double suma = 0;
  for (int i = 0; i < p->GetIloscPozycji(); ++i) {
    p->SetIndeks(i);
    // Quantity minus over all four positions of the invoice.
    suma += p->GetIloscMinus();
  }
  EXPECT_EQ(p->GetIloscPozycji(), 4);
  EXPECT_DOUBLE_EQ(suma, 10);
  TDmORXDokument pz(nullptr, s.Wykazy());
  pz.Czytaj(kvtest::kPZ);
  m.FDokumentZastepczy = &pz;
  // While a substitute document is set, GetPozycje serves its positions: the receipt has none.
  EXPECT_EQ(m.GetPozycje()->GetIloscPozycji(), 0);
  m.FDokumentZastepczy = nullptr;
  // The printed document's positions keep their current position meanwhile.
  EXPECT_EQ(m.GetPozycje(), p);
  // The loop above left the printed document's positions on their last index, 3.
  EXPECT_EQ(p->GetIndeks(), 3);
}

}  // namespace

namespace {

class OstatnieMakraTest : public kvtest::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    s_ = std::make_unique<kvtest::SrodowiskoWydruku>(TDb());
  }
  std::string Rozwin(TDmORXWydrukDok& m, const char* tekst) {
    AnsiString t = tekst;
    TWynikMakr w;
    m.PodstawMakra(t, w);
    return t.str();
  }
  std::unique_ptr<kvtest::SrodowiskoWydruku> s_;
};

TEST_P(OstatnieMakraTest, ExchangeRateListColumns) {
  TDmORXWydrukDok& m = s_->Modul(kvtest::kFaktura);
  // Before a list exists, both macros print nothing.
  EXPECT_EQ(Rozwin(m, "[%WalKody|%WalUnikalneTabele]"), "[|]");
  m.FListaKursow = std::make_unique<TListaKursow>();
  PrzygotujListeKursow(s_->Wykazy(), m.FListaKursow.get(), m.FDokument->GetWaluty(), m.FDokument->GetKursy(),
                       m.FDokument->GetData(), true, -1, 631.48, 3, "złoty polski", "PLN");
  // With these arguments only PLN and EUR appear, one per line.
  EXPECT_EQ(Rozwin(m, "%WalKody"), "PLN\r\nEUR");
  EXPECT_EQ(Rozwin(m, "%WalKursy|%WalDatyKursow"), "-\r\n4.3210|-\r\n2024-03-04");
  EXPECT_EQ(Rozwin(m, "%WalKwotyWal|%WalKwotyPLN"), "-\r\n100,00|631,48\r\n432,10");
  // The home currency's table prints "-", and the unique column leaves it out.
  EXPECT_EQ(Rozwin(m, "%WalTabele|%WalUnikalneTabele"), "-\r\n045/A/NBP/2024|045/A/NBP/2024");
  // Inside braces these names stay as they are.
  EXPECT_EQ(Rozwin(m, "%Kopia1{%WalKody}"), "%Kopia1{%WalKody}");
}

TEST_P(OstatnieMakraTest, FrameTitlesReplaceTheTextBuiltSoFar) {
  struct C {
    int dok;
    const char* tekst;
    const char* wynik;
    bool ramkiBezPlatnika;
  };
  // The title drops everything before it but keeps what follows, as with the colon on the invoice.
  // A purchase gets "sprzedawca/płatnik", or "sprzedawca" when the switch is set. A receipt and
  // TytRamkaSkl give an empty title. The payment name falls back to a default, and only the exact
  // "Tesmaro" name expands.
  const C przypadki[] = {
      {kvtest::kFaktura, "Nabywca: %TytRamkaKth:", "nabywca/płatnik:", false},
      {kvtest::kFakturaZakupu, "%TytRamkaKth", "sprzedawca/płatnik", false},
      {kvtest::kFakturaZakupu, "%TytRamkaKth", "sprzedawca", true},
      {kvtest::kPZ, "x %TytRamkaKth y", " y", false},
      {kvtest::kFaktura, "x %TytRamkaSkl", "", false},
      {kvtest::kFaktura, "%DodFPlatNazwa|%TypPlatnosciTesmaro|%TypPlatnosciTesmar", "Dod. forma płatności|Gotówka|%TypPlatnosciTesmar", false},
  };
  for (const C& c : przypadki) {
    TDmORXWydrukDok& m = s_->Modul(c.dok);
    m.FParametr816 = c.ramkiBezPlatnika;
    EXPECT_EQ(Rozwin(m, c.tekst), c.wynik) << c.tekst;
  }
  // A configured name replaces the default payment-form label.
  TDb().Exec("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('FormyPlatnosci', 'DodFPlatNazwa', 'Bon podarunkowy')");
  EXPECT_EQ(Rozwin(s_->Modul(kvtest::kFaktura), "%DodFPlatNazwa"), "Bon podarunkowy");
}

KV_INSTANTIATE_BOTH_ENGINES(OstatnieMakraTest);

}  // namespace
