// Each macro family over the fixture documents, on SQLite and PostgreSQL.
#include <gtest/gtest.h>

#include "platform/brk/DateTools.h"
#include "print/document/core/ORXPrintError.h"
#include "tests/print/document/SrodowiskoWydruku.h"

namespace {

using namespace kvtest;

// One table row: the fixture document to print, the field text with its macros, the text expected
// after substitution, and the settings the module is built with.
struct Przypadek {
  // A fixture document key such as kFaktura or kPZ; together with ustawienia it picks the module
  // from the environment.
  int dok;
  const char* tekst;
  const char* wynik;
  // Setting flags combined with |, e.g. zKSeF | zUproszczony; 0 asks for the document's module
  // with no extra setting.
  int ustawienia = 0;
};

// Company, shop, counterparties, addresses, numbers and dates.
const Przypadek kFirmaIDaty[] = {
    {kFaktura, "%FirmaNazwa, %FirmaNIP", "Kestrovan Sp. z o.o., 5260001246"},
    {kFaktura, "%KthNazwa (%KthSkrot)", "Hurtownia Alfa (ALFA)"},
    {kFaktura, "%KthAdres", "Długa 5/3, 30-001 Kraków"},
    {kFaktura, "%KthPlatnikNazwa", "Beta S.A."},
    {kFaktura, "%Kth %FirmaNieznane", "%Kth %FirmaNieznane"},
    // The tax number with its label, none without a number; a party's title only with the party.
    {kFaktura, "%FirmaNIPZOpisem|%KthNIPZOpisem|%KthJest{Nabywca:}", "NIP: 5260001246|NIP: 6770065406|Nabywca:"},
    {kDokOsoby, "[%KthNIPZOpisem]", "[]"},
    {kRemanent, "[%KthJest{Nabywca:}%KthNazwa]", "[]"},
    {kPZ, "[%SklepNazwa]", "[Kestrovan Sp. z o.o.]"},  // no issuing shop: the company as a shop
    {kFaktura, "%NumerRejestrowyBDO", "0"},
    {kFaktura, "%KthAdresyNazwa(1)", "Alfa - magazyn"},
    {kFaktura, "%KthAdresyUlica(0)", "Długa 5/3"},
    {kFaktura, "%KthAdresyAdres(1)", "Składowa 12, 30-002 Kraków"},
    {kFaktura, "%KthAdresyKod(0) %KthAdresyMiejscowosc(0)", "30-001 Kraków"},
    {kFaktura, "%KthAdresyEmail(0)|%KthAdresyFax(0)|%KthAdresyKomentarz(0)", "biuro@alfa.pl|12 000 00 01|od 8 do 16"},
    {kFaktura, "[%KthAdresyNazwa(3)][%KthAdresyNazwa(x)]", "[][]"},
    {kDokOsoby, "%KthAdresyKomentarz()|%KthAdresyNrDomu()", "dzwonić|1"},
    {kPZ, "%Faktura z %DataFaktury (%DataDodFaktury, %DzienFaktury.%MiesiacFaktury.%Rok2Faktury)",
     "FV 1/2024 z 2024-03-05 (2024-03-04, 05.03.24)"},
    {kDokOsoby, "%Faktura|%DataFaktury", "FV/CEN/44 *|"},
    {kFaktura, "[%Faktura]", "[]"},
    {kFaktura, "%NrDok %DataDok %DzienDok.%MiesiacDok.%Rok4Dok", "FV 1/2024 2024-03-05 05.03.2024"},
    {kFaktura, "%DataDod|%DzienPom|%Rok2Pom|%Rok4Pom", "2024-03-04|03|05|2005"},
    {kFaktura, "%DataZmiany %CzasZmiany", "2024-03-05 14:28:37"},
    {kFaktura, "%CzasStanStacji", "01:30:00"},
    {kFaktura, "%DataPlatnosci", "-"},
    {kPZ, "%DataPlatnosci", "2024-05-02"},
    {kFaktura, "%DataDodFaktury|%DokZrodNrDok|%Dostawa", "||"},
};

// Contracts, DRS, KSeF, exemptions, users, warehouses and tills.
const Przypadek kKSeFIUzytkownicy[] = {
    {kFaktura, "%RodzajKontraktu", "umowa sprzedaży"},
    {kFaktura, "Sprzedaż: %RodzajSprzedazy (%Priorytet)", "zwolniona z VAT (90)"},
    {kFaktura, "%TypSprzedazy", "hurtowa"},
    {kDokOsoby, "x %TypSprzedazy", "faktura ratalna"},
    {kFaktura, "[%PotwierdzenieKSeF|%NrKSeF|%BladKSeF]", "[||]"},
    {kFaktura, "%NrKSeF|%DataWystKSeF|%StatusWysylkiKSeF|%RodzajWysylkiKSeF|%BladKSeF|%NrUPOKSeF|%PotwierdzenieKSeF",
     "KSeF-123|2024-03-05T10:11:12|przyjęty|online|brak|UPO-9|", zKSeF},
    {kFaktura, "%PotwierdzenieKSeF", "Potwierdzenie zawarcia transakcji ", zKSeF | zUproszczony},
    {kDokOsoby, "%NrKSeF %DataWystKSeF|%PotwierdzenieKSeF", "- -|Potwierdzenie zawarcia transakcji ", zKSeF},
    {kFaktura, "%PodstawaZwolnienia|%PodstawaZwolnZPodatkuVAT", "brak podstawy|art. 43 ust. 1"},
    {kPZ, "[%PodstawaZwolnienia]", "[]"},
    {kFaktura, "%Autor (%Identyfikator), %Uzytkownik", "Anna Nowak (anowak), demo"},
    {kDokOsoby, "[%Autor][%Identyfikator]", "[][]"},
    {kFaktura, "%Magazyn|%MagazynKoncowy|%NrKasy", "Magazyn główny||3"},
    {kDokOsoby, "[%Magazyn][%NrKasy][%KasjerNazwisko]", "[][][]"},
};

// Bank accounts, payments and currencies.
const Przypadek kBankiIWaluty[] = {
    {kFaktura, "%NrKontaBankowegoBezFormatu", "PL61109010140000071219812874"},
    {kFaktura, "%NrKontaBankowego", "PL61 1090 1014 0000 0712 1981 2874"},
    {kDokOsoby, "%NrKontaBankowegoBezFormatu|%NrKontaBankowego|[%NazwaBanku]", "61|PL6X 1|[]"},
    {kFaktura, "%NazwaKontaBankowego|%OpisKontaBankowego|%TypKontaBankowego", "Rachunek główny|Rachunek główny|VAT"},
    {kFaktura, "%NazwaBanku|%SWIFTBanku|%AdresBanku", "Bank Polski|BPKOPLPW|ul. Bankowa 1, Warszawa"},
    {kFaktura, "[%NrKontaBankowego2BezFormatu%SWIFTBanku2%NrKontaBankowego2%NazwaBanku2]", "[]"},
    {kFaktura, "%DataTerminuPlatnosci", "2024-03-19"},
    {kFakturaZakupu, "%DataTerminuPlatnosci", "2024-07-01"},
    {kFaktura, "%OpisPlatnosci (%FormaPlatnosci)", "przelew 14 dni, termin 2024-03-19 (P)"},
    {kFaktura, "%PoziomCen|%KodWalutyDomyslnej|%PlatnoscKodWaluty", "sprzedaży|PLN|EUR"},
    {kFaktura, "%KursyKurs(1)|%KursyKodWaluty(1)|%KursyNrTabeli(1)|%KursyDataKursu(1)", "4.3210|EUR|045/A/NBP/2024|2024-03-04"},
    {kFaktura, "[%KursyKurs(x)|%KursyKodWalutyLubPLN(9)|%KursyKodWaluty(9)|%KursyKodWaluty(3)|%KursyKurs((1))]", "[|PLN|||]"},
    {kFakturaZakupu, "%KursyKurs(1)|%KursyKodWaluty(1)|%KursyNrTabeli(1)|%KursyDataKursu(1)", "1.0000|PLN||2024-06-02"},
    {kPZ, "[%KursyKurs(1)]", "[]"},
    {kFaktura, "%OpisNumerTabeliWal %NumerTabeliWal", "Nr tabel wal.: 045/A/NBP/2024"},
    {kFaktura, "%NumerTabeliWalZData|%DatyKursowWal", "045/A/NBP/2024 z 2024-03-04|2024-03-04"},
    {kPZ, "[%OpisNumerTabeliWal %NumerTabeliWal]", "[ ]"},
    {kFaktura, "%WalutaKurs|%WalutaNazwa|%StawkaRR", "4.3210||0"},  // an invoice prints its first rate
    {kPZ, "%ZaplaconoFormPlatORX|%ZaplaconoFormPlatVARNOK", "2024-05-02 gotówka 20.50|2024-03-05 przelew 1230.00"},
    {kFaktura, "[%ZaplaconoFormPlatORX|%ZaplaconoFormPlatVARNOK]", "[|]"},
};

// Internal invoice, counts, complaints, transport, corrections, receipts; orders and texts;
// vehicle, fleet and envelope texts.
const Przypadek kTekstyIInne[] = {
    {kFaktura, "%WszystkichPozycji|%WydrukowanychPozycji|%PominietychPozycji", "4|0|4"},
    {kFaktura, "[%WszystkichPozycji|%WydrukowanychPozycji|%PominietychPozycji]", "[||]", zCennik},
    {kFaktura, "%RozliczenieSieciowe/%NazwaTypuPlatnosciBank/%NazwaTypuPlatnosci", "tak/polecenie zapłaty/przelew"},
    {kPZ, "%RozliczenieSieciowe", "nie"},
    {kFaktura, "%NaleznoscRodzPlatn", "sklepu wobec kontrahenta"},
    {kFaktura, "%KosztTransportu|%KosztTransportuFormat", "1234.50|1 234,50"},
    {kFaktura, "[%CenaCennika]", "[]"},
    {kFaktura, "[%CenaCennika]", "[sprzedaży na dokumencie]", zCennik},
    {kRemanent, "%WydrukPozZeWzglNaRoznice|%WydrukTylkoStanNieZerowych", "NIEZGODNOŚCI|TAK"},
    {kFaktura, "[%WydrukPozZeWzglNaRoznice|%WydrukTylkoStanNieZerowych]", "[|]"},
    {kFaktura, "%Powod1|%Powod2", "uszkodzenie|"},
    {kFaktura, "[%ZobowNaleznNaWydruku]", "[]"},
    {kPZ, "%ZobowNaleznNaWydruku", "%ZobowNaleznNaWydruku"},
    {kFaktura, "%KorPowod [%PrKorNazwa] %KorPlatnikPowod", "Korekta danych odbiorcy: [] Korekta danych płatnika:"},
    {kFaktura, "%ZamOdb|%Uwagi|%Zamrozenia|%StopkaDokumentu", "ZAM/7|Uwaga||"},
    {kFaktura, "[%Tekst3Opis][%Tekst2Opis][%Tekst10Opis]", "[][Nr zlecenia][Uwagi kierowcy]"},
    {kPZ, "[%Tekst2Opis]", "[Nr dokumentu dostawcy]"},
    {kFaktura, "%TekstKierowca", "Adam Kierowca"},
    {kFaktura, "[%TekstKierowca]", "[]", zBezDanychKontr},
    {kDokOsoby, "%TekstNrDokZewn", "ZEW/1"},
    {kFaktura, "%NazwaFloty %TIDFlotowej|%DataWaznosciKartyFlotowej|%KodAutoryzacjiFlotowej|%NrRejestracyjnyFlota",
     "Flota Plus T-900|2026-12-31|AUT77|KR 12345"},
    {kFaktura, "%KrajTransakcji|%RSNrKoperty|%RSIlosc|%RbProc", " PL |K-7||7.5 %"},
};

// Amounts in words and amount expressions.
const Przypadek kKwoty[] = {
    {kFaktura, "%KwotaSlownie(1234.56)", "tysiąc dwieście trzydzieści cztery złote pięćdziesiąt sześć groszy"},
    {kFaktura, "%EuroSlownie(2)", "dwa € 00/100"},
    {kFaktura, "%PlatnoscKwotaSlownie(2.01)", "dwa euro jeden eurocent"},
    {kPZ, "%PlatnoscKwotaSlownie(22)", "dwadzieścia dwa złote zero groszy"},
    {kFaktura, "%KursyKwotaSlownie{(2);(21)} tekst", "dwadzieścia jeden dolarów zero centów tekst"},
    {kFaktura, "%KursyKwotaSlownie{(2);(1)(2)}", "jeden dolar zero centówdwa dolary zero centów"},
    {kFaktura, "[%KursyKwotaSlownie{(9);(1)}]", "[]"},
    {kFaktura, "[%KursyKwotaSlownie{(1)}]", "[]"},
    {kFaktura, "%Kwota(2.5)|%KwotaFormat(1234.5)|%Ilosc(2.5)|%Prec(1/3)", "2.50|1 234,50|2.500|0.3333"},
    {kFaktura, "[%Prec(1/3)|%VatSumaKwot(1)|%PomSumaKwot(2)]", "[||]", zCennik},
    // The printout's own expression reader knows the document's named amounts.
    {kFaktura, "[%Kwota(BRUTTO)]", "[1230.00]"},
    {kFaktura, "%RozLicznikDok(2) szt.|[%RozLicznikDok(33)]", "1 szt.|[]"},
    {kFaktura, "%KwotaSlowne(1)", "%KwotaSlowne(1)"},
};

// Parameterised over the database engine: KV_INSTANTIATE_BOTH_ENGINES at the end runs every TEST_P
// below once per engine. SetUp builds a new print environment for each run, so no module state
// passes between tests.
class MakraRodzinyTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Created here, after the base setup, over TDb(), the database of this run's engine; the
    // unique_ptr lets it be created at this point instead of in the constructor.
    srodowisko_ = std::make_unique<SrodowiskoWydruku>(TDb());
  }
  // Runs a whole table; the array is taken by reference so its length N is deduced. Each case gets
  // a new TWynikMakr, and the return value of PodstawMakra is not checked, so only the rewritten
  // text is compared. The failure message names the field text and the document key, and EXPECT_EQ
  // lets the remaining cases run after a mismatch.
  template <size_t N>
  void Sprawdz(const Przypadek (&przypadki)[N]) {
    for (const Przypadek& p : przypadki) {
      // The module is owned by the environment and comes back by reference, so nothing is freed
      // here.
      TDmORXWydrukDok& m = srodowisko_->Modul(p.dok, p.ustawienia);
      AnsiString t = p.tekst;
      TWynikMakr w;
      // Rewrites t in place. Names it does not know stay as written: "%Kth %FirmaNieznane" comes
      // back unchanged. A known name with no value for the document gives an empty text, as
      // "[%Faktura]" on the invoice gives "[]".
      m.PodstawMakra(t, w);
      EXPECT_EQ(t.str(), p.wynik) << p.tekst << " (dokument " << p.dok << ")";
    }
  }
  std::unique_ptr<SrodowiskoWydruku> srodowisko_;
};

// One test per table, so a failure report names the macro family; within a table every case runs
// even after a mismatch.
TEST_P(MakraRodzinyTest, CompanyCounterpartiesNumbersAndDates) { Sprawdz(kFirmaIDaty); }
TEST_P(MakraRodzinyTest, ContractsKSeFUsersWarehousesTills) { Sprawdz(kKSeFIUzytkownicy); }
TEST_P(MakraRodzinyTest, BankAccountsPaymentsCurrencies) { Sprawdz(kBankiIWaluty); }
TEST_P(MakraRodzinyTest, CountsCorrectionsTextsVehiclesFleet) { Sprawdz(kTekstyIInne); }
TEST_P(MakraRodzinyTest, AmountsInWordsAndExpressions) { Sprawdz(kKwoty); }

// A deleted document printed as a duplicate, with both settings on the kDokOsoby fixture. %NrDok
// grows into three lines joined by CRLF: the number, the duplicate line with the date of the run,
// and the deleted line. Both flags in w are set, and the call reports a substitution.
TEST_P(MakraRodzinyTest, DuplicateAndDeletedDocumentNumber) {
  TDmORXWydrukDok& m = srodowisko_->Modul(kDokOsoby, zDuplikat | zUsuniety);
  AnsiString t = "%NrDok";
  TWynikMakr w;
  EXPECT_TRUE(m.PodstawMakra(t, w));
  // The date is today's, formatted by TdtTools(...).ToString(1), so the expected text is built
  // when the test runs rather than written out.
  EXPECT_EQ(t.str(), "FV 2/2024\r\nDUPLIKAT z dnia " + TdtTools(Date()).ToString(1).str() + "\r\nDOKUMENT USUNIĘTY");
  EXPECT_TRUE(w.czyDuplikat);
  EXPECT_TRUE(w.czyUsuniety);
  // An active document printed as a duplicate gets no deleted line.
  TDmORXWydrukDok& m2 = srodowisko_->Modul(kFaktura, zUsuniety);
  t = "%NrDok";
  // w is reused from the first call, which set czyUsuniety; expecting false here shows the call
  // writes the flag afresh instead of keeping the earlier value.
  m2.PodstawMakra(t, w);
  EXPECT_EQ(t.str(), "FV 1/2024");
  EXPECT_FALSE(w.czyUsuniety);
}

// Each malformed text must throw EORXPrintError with the listed code. The fault's extra text is
// the whole field text as passed in, not only the faulty macro: "a %KursyKurs(1" keeps its leading
// "a ".
TEST_P(MakraRodzinyTest, ArgumentFaultsCarryTheFieldText) {
  struct Blad {
    const char* tekst;
    int kod;
  };
  const Blad bledy[] = {
      {"a %KursyKurs(1", 4007}, {"%KthAdresyKod(0", 4007}, {"%RozLicznikDok(x)", 4006}, {"%RozLicznikDok(-1)", 4006},
      {"%VatKwota(NETTO", 4006}, {"%PozMarza(2", 4014}, {"%Gdy(1)x", 4007}, {"%Gdy(1<2<3){x}", 4008},
      {"%Gdy(>1){x}", 4008}, {"%Kwota(2+)", 4006},
  };
  // One module serves every case, so the cases after the first fault also show that the module
  // still reads text after throwing.
  TDmORXWydrukDok& m = srodowisko_->Modul(kFaktura);
  for (const Blad& b : bledy) {
    AnsiString t = b.tekst;
    TWynikMakr w;
    try {
      m.PodstawMakra(t, w);
      // Reached only when no exception came; ADD_FAILURE records it and the loop goes on to the
      // next text.
      ADD_FAILURE() << b.tekst << ": no fault";
    } catch (const EORXPrintError& e) {
      EXPECT_EQ(e.GetCode(), b.kod) << b.tekst;
      EXPECT_EQ(e.GetTekstDodatkowy().str(), b.tekst);
    }
  }
}

// A module asked for an amount before its fillers exist reads it with the printout's own
// expression reader: a division by zero is the expression error, never 0.00, and deeply
// nested brackets are no crash.
TEST_P(MakraRodzinyTest, ExpressionsBeforeTheFillersAreReadLikeThePrintoutsOwn) {
  // The invoice module before PrzygotujDanePasm has run. The amount macro reads its argument as an
  // expression, so 2*(1+2) prints as 6.00 with two decimals.
  TDmORXWydrukDok& m = srodowisko_->Modul(kFaktura);
  AnsiString t = "%Kwota(2*(1+2))";
  TWynikMakr w;
  EXPECT_TRUE(m.PodstawMakra(t, w));
  EXPECT_EQ(t.str(), "6.00");
  // Brackets take no record of the reader: a hundred thousand of them are read, not a crash.
  AnsiString glebokie = ("%Kwota(" + std::string(100000, '(') + "1" + std::string(100000, ')') + ")").c_str();
  EXPECT_TRUE(m.PodstawMakra(glebokie, w));
  EXPECT_EQ(glebokie.str(), "1.00");
  // A zero divisor, written directly or reached through a bracketed sub-expression, must throw
  // code 4006 rather than print an amount. Messages are cut to 40 characters to keep them short.
  for (const std::string& tekst : {std::string("%Kwota(1/0)"), std::string("%Kwota(5/(2-2))")}) {
    AnsiString u = tekst;
    try {
      m.PodstawMakra(u, w);
      // Reached only when the call returned; it shows the start of the rewritten text so the
      // printed value can be seen.
      ADD_FAILURE() << tekst.substr(0, 40) << ": " << u.str().substr(0, 40);
    } catch (const EORXPrintError& e) {
      EXPECT_EQ(e.GetCode(), 4006) << tekst.substr(0, 40);
    }
  }
}

// Registers every TEST_P of the fixture for both engines.
KV_INSTANTIATE_BOTH_ENGINES(MakraRodzinyTest);

}  // namespace
