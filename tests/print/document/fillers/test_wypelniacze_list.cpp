// The fillers of the list bands over the fixture invoice on both engines: payments per day,
// interest rows, the KSeF acknowledgment, advance and corrected invoices, excise groups, GTU
// marks and correction reasons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXFakturyZaliczkowe.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "tests/print/document/SrodowiskoWydruku.h"

namespace {

using namespace kvtest;

// Fixture for the list-band fillers; each test sets the list data on the expressions or filler and
// checks one row at a time.
class WypelniaczeList : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    s_ = std::make_unique<SrodowiskoWydruku>(TDb());
  }
  std::unique_ptr<SrodowiskoWydruku> s_;
};

// lp is the row number given to the filler; rows past the list print only it.
struct PrzypadekListy {
  int lp;
  const char* szablon;
  const char* wynik;
};

using Wypelniacz = void (TORXWypelniaczePasm::*)(AnsiString&, int);

// Calls a band filler through a member pointer, so every filler taking (text, row) shares the same
// check and failure message.
void Sprawdz(TORXWypelniaczePasm& p, Wypelniacz f, const PrzypadekListy& c) {
  AnsiString t = c.szablon;
  (p.*f)(t, c.lp);
  EXPECT_EQ(t.str(), c.wynik) << c.szablon << " " << c.lp;
}

// Two euro documents: row 1 is an obligation of 300 with 120 left and 12 days late, row 2 a
// receivable of 1500.50 with no delay. Each row prints only its own side's amounts, and zero late
// days print nothing.
TEST_P(WypelniaczeList, PaymentsPerDayAndInterest) {
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  TORXDokDoZaplatyWWalucie eur;
  eur.KodWaluty = "EUR";
  eur.Dokumenty = {{false, TDateTime(2024, 1, 10), TDateTime(2024, 1, 24), "FZ 7", 12, 300, 120},
                   {true, TDateTime(2024, 2, 1), TDateTime(2024, 2, 15), "FV 9", 0, 1500.5, 1500.5}};
  w.DokDoZaplaty.Waluty = {eur};
  w.DokDoZaplaty.Ustawiona = 0;
  w.JestListaDokDoZaplaty = true;
  // A longer name that begins with a macro name prints the macro and the rest of the name.
  const char* strony = "%PNDWartoscZobow|%PNDPozostaloZobow|%PNDWartoscNaleznosci%PNDWartoscNalez|%PNDPozostaloNalezFormat";
  // Row 2's SumaKwot adds over the currency's documents: 1500.50 receivable left + 120 obligation
  // left = 1620.50. "%PNDWartoscNaleznosci" prints the value of PNDWartoscNalez followed by
  // "nosci", empty on the obligation row.
  const PrzypadekListy przypadki[] = {
      {1, "%PNDLP %PNDKodWaluty %PNDNrDok %PNDData %PNDTermin [%PNDDniSpoznienia]", "1 EUR FZ 7 2024-01-10 2024-01-24 [12]"},
      {1, strony, "300.00|120.00|nosci|"},
      {2, strony, "||1500.50nosci1500.50|1 500,50"},
      {2, "[%PNDDniSpoznienia] %PNDKwota(WARTOSCNALEZNOSCI) %PNDSumaKwot(POZOSTALONALEZNOSCI + POZOSTALOZOBOWIAZAN) %PNDNrDok",
       "[] 1500.50 1620.50 FV 9"},
  };
  for (const PrzypadekListy& c : przypadki) {
    // The row number picks the current document, one-based against the zero-based list.
    w.BiezacyDokDoZaplaty = w.DokDoZaplaty.GetDokDoZaplatyWWalucie(c.lp - 1);
    Sprawdz(p, &TORXWypelniaczePasm::WypelnijPlatnosciNaDzien, c);
  }
  w.BiezacyDokDoZaplaty = nullptr;
  // With no current document and no currency chosen, only the row number prints.
  w.DokDoZaplaty.Ustawiona = -1;
  Sprawdz(p, &TORXWypelniaczePasm::WypelnijPlatnosciNaDzien, {3, "%PNDLP|%PNDKodWaluty|%PNDNrDok|%PNDWartoscZobow", "3|||"});

  // ODLP prints the record's own number 7, not the row argument. Days count both ends: March 1 to
  // 31 gives 31 and a single day gives 1. ZadlIOdsetki adds debt and interest: 1000 + 10.27 =
  // 1010.27, and 100.005 + 0.001 rounds to 100.01.
  TORXWyliczoneOdsetki marzec{7, 12.5, 1000, 10.27, TDateTime(2024, 3, 1), TDateTime(2024, 3, 31), "FV 3", "zwłoka"};
  TORXWyliczoneOdsetki dzien{8, 10, 100.005, 0.001, TDateTime(2024, 4, 2), TDateTime(2024, 4, 2), "", ""};
  p.BiezaceOdsetki = &marzec;
  Sprawdz(p, &TORXWypelniaczePasm::WypelnijOdsetki,
          {1, "%ODLP %ODNrDok %ODDataOd-%ODDataDo %ODDni %ODZadluzenieFormat %ODOdsetki %ODZadlIOdsetki %ODProcent %ODNazwa",
           "7 FV 3 2024-03-01-2024-03-31 31 1 000,00 10.27 1010.27 12.50 zwłoka"});
  p.BiezaceOdsetki = &dzien;
  Sprawdz(p, &TORXWypelniaczePasm::WypelnijOdsetki, {1, "%ODDni %ODZadlIOdsetki", "1 100.01"});
  p.BiezaceOdsetki = nullptr;
  // Without a current interest record only the row number prints.
  Sprawdz(p, &TORXWypelniaczePasm::WypelnijOdsetki, {4, "%ODLP|%ODNrDok|%ODDni|%ODOdsetki", "4|||"});
}

TEST_P(WypelniaczeList, KsefAcknowledgment) {
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  TORXDaneUPOZKSeF upo;
  upo.Jest = true;
  upo.NazwaPodmiotu = "Ministerstwo Finansów";
  upo.NumerReferencyjnySesji = "20240305-SE-1";
  upo.TypKontekstu = "onip";
  upo.IdentyfikatorKontekstu = "5260001246";
  upo.NazwaStrukturyLogicznej = "schemat_FA(2)_v1-0E.xsd";
  upo.KodFormularza = "FA (2)";
  upo.Dokumenty = {{"5260001246-20240305-ABC", "FV 1/2024", "5260001246", TDateTime(2024, 3, 5),
                    TDateTime(45356.5), TDateTime(45356.75), "FA"}};
  p.DaneUPO = &upo;
  p.BiezacyDokumentUPO = &upo.Dokumenty[0];
  // The issue date prints as a date, the transmission and numbering moments with their time of
  // day; "%UKFSkrotdokumentu" differs in case and stays unreplaced.
  const PrzypadekListy przypadki[] = {
      {1, "%UKFNazwaPodmiotuPrzyjmujacego|%UKFNumerReferencyjnySesji|%UKFLiczbaDokumentow|%UKFTypKontekstu|"
          "%UKFIdentyfikatorKontekstu|%UKFNazwaStrukturyLogicznej|%UKFKodFormularza",
       "Ministerstwo Finansów|20240305-SE-1|1|onip|5260001246|schemat_FA(2)_v1-0E.xsd|FA (2)"},
      {1, "%UKFLP %UKFNumerKSeFDokumentu %UKFNIPSprzedawcy %UKFNumerFaktury", "1 5260001246-20240305-ABC 5260001246 FV 1/2024"},
      {1, "%UKFDataWystawieniaFaktury %UKFDataPrzeslaniaDokumentu %UKFDataNadaniaNumeruKSeF",
       "2024-03-05 2024-03-05T12:00:00 2024-03-05T18:00:00"},
      {1, "%UKFSkrotDokUwierz|%UKFSkrotDokumentu|%UKFSkrotdokumentu", "FA|FA|%UKFSkrotdokumentu"},
  };
  for (const PrzypadekListy& c : przypadki) Sprawdz(p, &TORXWypelniaczePasm::WypelnijUPOzKSeF, c);
  // Of three documents the short name of one is "-"; without an entry the entry macros are empty.
  upo.Dokumenty.resize(3);
  // resize can move the vector's storage, so the pointer to the first entry is taken again before
  // use.
  p.BiezacyDokumentUPO = &upo.Dokumenty[0];
  Sprawdz(p, &TORXWypelniaczePasm::WypelnijUPOzKSeF, {1, "%UKFSkrotDokUwierz %UKFLiczbaDokumentow", "- 3"});
  p.BiezacyDokumentUPO = nullptr;
  Sprawdz(p, &TORXWypelniaczePasm::WypelnijUPOzKSeF, {2, "%UKFLP[%UKFNumerFaktury]", "2[]"});
}

// The module's advances become these rows.
void UstawZaliczki(TDmORXWydrukDok& m, const std::vector<TORXFakturaZaliczkowa>& z) {
  m.FFakturyZaliczkowe->UsunZaliczki();
  for (const TORXFakturaZaliczkowa& r : z) m.FFakturyZaliczkowe->DodajZaliczke(r);
}

TEST_P(WypelniaczeList, AdvanceAndCorrectedInvoices) {
  // The fixture invoice is paid in euro at 4.5; the natural person's invoice in the home
  // currency.
  const std::vector<TORXFakturaZaliczkowa> zaliczkiDokumentu = {{"FZAL 1/2024", TDateTime(2021, 3, 5), 100},
                                                               {"FZAL 2/2024", TDateTime(2024, 12, 31), 1000}};
  {
    // In the home currency.
    TDmORXWydrukDok& dom = s_->Modul(kDokOsoby);
    dom.FKurs = 4;
    // At rate 4 in the home-currency document the advance of 100 prints as 100.00 and its currency
    // value as 100 / 4 = 25.00.
    TORXWyrazeniaWydrukuDok w2(&dom);
    TORXWypelniaczePasm p2(&dom, &w2);
    UstawZaliczki(dom, zaliczkiDokumentu);
    Sprawdz(p2, &TORXWypelniaczePasm::WypelnijZaliczki, {1, "%ZalKwota|%WalZalKwota", "100.00|25.00"});
  }
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  m.FKurs = 4.5;
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  UstawZaliczki(m, zaliczkiDokumentu);
  // In the euro invoice ZalKwota is the amount times the rate (100 x 4.5 = 450.00) and WalZalKwota
  // the amount itself; row 3 is past the two advances and prints only its number.
  const PrzypadekListy zaliczki[] = {
      {1, "%ZalLP %ZalNrDok %ZalDataDok %ZalDzienDok.%ZalMiesiacDok.%ZalRok2Dok/%ZalRok4Dok", "1 FZAL 1/2024 2021-03-05 05.03.21/2021"},
      {1, "%ZalKwota|%WalZalKwota|%ZalKwotaFormat", "450.00|100.00|450,00"},
      {2, "%ZalKwotaFormat|%WalZalKwotaFormat", "4 500,00|1 000,00"},
      {3, "%ZalLP|%ZalNrDok|%ZalKwota", "3||"},
  };
  for (const PrzypadekListy& c : zaliczki) Sprawdz(p, &TORXWypelniaczePasm::WypelnijZaliczki, c);

  // The first flag decides whether an entry prints: the second entry is false, so its row shows
  // only "2" even though it has a number.
  p.FakturyKorygowane = {{true, "FV 7/2021", TDateTime(2021, 3, 10), TDateTime(2021, 3, 5)}, {false, "FV 8/2021", {}, {}}};
  const PrzypadekListy faktury[] = {
      {1, "%FaktLP %FaktNrDok %FaktDataDok %FaktDzienDok.%FaktMiesiacDok.%FaktRok2Dok %FaktRok4Dok",
       "1 FV 7/2021 2021-03-10 10.03.21 2021"},
      {1, "%FaktDataReal %FaktDzienReal.%FaktMiesiacReal.%FaktRok2Real %FaktRok4Real", "2021-03-05 05.03.21 2021"},
      {2, "%FaktLP|%FaktNrDok|%FaktDataDok", "2||"},
  };
  for (const PrzypadekListy& c : faktury) Sprawdz(p, &TORXWypelniaczePasm::WypelnijFaktury, c);
}

TEST_P(WypelniaczeList, ExciseGtuAndCorrectionReasons) {
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  // The group with id -1 prints the name "zestawy" and an empty code, though its code field is
  // "X". Values print with four decimals, so 0.12345 becomes 0.1235, and row 3, past the list,
  // prints nothing at all.
  const std::vector<TORXWartoscWGrupieAkcyzowej> grupy = {{3, "Wyroby spirytusowe", "2208", 2, 12.5},
                                                           {-1, "", "X", 4, 0.12345}};
  const PrzypadekListy akcyza[] = {
      {1, "%AkcLP. %AkcKod %AkcNazwa (%AkcIlePoz) %AkcWartosc", "1. 2208 Wyroby spirytusowe (2) 12.5000"},
      {2, "%AkcLP. [%AkcKod] %AkcNazwa (%AkcIlePoz) %AkcWartosc", "2. [] zestawy (4) 0.1235"},
      {3, "tekst %AkcLP", ""},
  };
  // Without excise groups every row is empty, its plain text too.
  for (const PrzypadekListy& c : akcyza) Sprawdz(p, &TORXWypelniaczePasm::WypelnijAkcyze, {c.lp, c.szablon, ""});
  p.GrupyAkcyzowe = &grupy;
  for (const PrzypadekListy& c : akcyza) Sprawdz(p, &TORXWypelniaczePasm::WypelnijAkcyze, c);

  // GrupyGTU prints the document's text under meaning 235 as stored; the purchase mark is unset
  // and prints empty.
  m.FDokument->SetTekst(235, "GTU_06, GTU_12");
  m.FOznaczenieDowoduSprzedazy = "FP";
  Sprawdz(p, &TORXWypelniaczePasm::WypelnijGTU,
          {1, "%GrupyGTU|%OznaczenieDowoduSprzedazy|%OznaczenieDowoduZakupu", "GTU_06, GTU_12|FP|"});

  const std::vector<TORXPowodKorekty> powody = {{"Zmiana ceny", "10,00", "9,50", true}};
  p.BiezacyPowodKorekty = &powody[0];
  Sprawdz(p, &TORXWypelniaczePasm::WypelnijPowodKorekty, {1, "%PowKorOpis: %PowKorPrzed -> %PowKorPo", "Zmiana ceny: 10,00 -> 9,50"});
  // Without a current correction reason the macros print empty and the surrounding text is kept.
  p.BiezacyPowodKorekty = nullptr;
  Sprawdz(p, &TORXWypelniaczePasm::WypelnijPowodKorekty, {2, "%PowKorOpis: %PowKorPrzed -> %PowKorPo", ":  -> "});
}

KV_INSTANTIATE_BOTH_ENGINES(WypelniaczeList);

}  // namespace
