// The band fillers over the fixture documents: page and copy macros, the VAT-breakdown rows,
// and the band questions about the printed document.
#include <gtest/gtest.h>

#include <string>

#include "print/document/core/ORXPrintError.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXStawkiVat.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "tests/print/document/SrodowiskoWydruku.h"

namespace {

using namespace kvtest;

// Fixture for the page, copy, VAT-breakdown and band-question tests over the print environment.
class WypelniaczePasm : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    s_ = std::make_unique<SrodowiskoWydruku>(TDb());
  }
  std::unique_ptr<SrodowiskoWydruku> s_;
};

TEST_P(WypelniaczePasm, PageAndCopyMacros) {
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  // Page number and page count are passed as text. "%Stronax" gives "2x", an unknown "%Inne" and
  // the lowercase "%strona" stay, and adjacent macros run together: "%IleStron%Strona%" gives
  // "52%".
  const std::pair<const char*, const char*> strony[] = {
      {"Strona %Strona z %IleStron", "Strona 2 z 5"},
      {"%Stronax %Inne 100%", "2x %Inne 100%"},
      {"%IleStron%Strona%", "52%"},
      {"%strona", "%strona"},
  };
  for (const auto& [t, wynik] : strony) {
    AnsiString tekst = t;
    p.WypelnijNaglowekStopke(tekst, "2", "5");
    EXPECT_EQ(tekst.str(), wynik) << t;
  }
  struct C {
    const char* tekst;
    int kopia;
    const char* wynik;
  };
  // %KopiaN{...} keeps its text only on copy N and drops it otherwise. The longest number is
  // matched, so %Kopia10 is not %Kopia1 followed by "0". Inner braces are kept, an unclosed brace
  // keeps the rest of the text, and no brace leaves the macro as written.
  const C kopie[] = {
      {"[%Kopia1{ORYGINAŁ}%Kopia2{KOPIA}]", 1, "[ORYGINAŁ]"},
      {"[%Kopia1{ORYGINAŁ}%Kopia2{KOPIA}]", 2, "[KOPIA]"},
      {"[%Kopia1{ORYGINAŁ}%Kopia2{KOPIA}]", 3, "[]"},
      {"%Kopia0{zero}", 0, "zero"},
      {"%Kopia0{zero}", 1, ""},
      {"%Kopia10{dziesiąta}%Kopia1{pierwsza}", 10, "dziesiąta"},
      {"%Kopia3{a{b}c}!", 3, "a{b}c!"},
      {"%Kopia3{bez końca", 3, "bez końca"},
      {"%Kopia1 bez nawiasu", 1, "%Kopia1 bez nawiasu"},
  };
  for (const C& c : kopie) {
    AnsiString tekst = c.tekst;
    p.WypelnijKopie(tekst, c.kopia);
    EXPECT_EQ(tekst.str(), c.wynik) << c.tekst << " " << c.kopia;
  }
}

TEST_P(WypelniaczePasm, RowsOfTheVatBreakdown) {
  // Three rates for the fixture invoice; the index used below counts them in rate order, so index
  // 0 is rate 0 and index 1 is 8 %.
  Exec("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) values "
       "(100, 0, 50, 0, 50, 0), (100, 800, 300, 24, 330, 26.4), (100, 2300, 650, 149.5, 700, 161)");
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  const std::string szablon = "%VatLP. %VatStawka: %VatKwota(NETTO) + %VatKwotaFormat(PODATEK*1000) %VatKwota";
  const std::string stawka8 = NazwaStawkiVat(800, false).str(), stawka0 = NazwaStawkiVat(0, false).str();
  struct C {
    int wiersz, lp;
    const char* korekta;
    std::string wynik;
  };
  // VatKwotaFormat(PODATEK*1000) on the 8 % row formats 24 x 1000 = 24000, and the bare %VatKwota
  // stays as written. The correction rate text replaces the rate name only on the rate-0 row.
  const C przypadki[] = {
      {1, 1, "", "1. " + stawka8 + ": 300.00 + " + TekstKwoty(24000, true).str() + " %VatKwota"},
      {1, 2, "zw/np", "2. " + stawka8 + ": 300.00 + " + TekstKwoty(24000, true).str() + " %VatKwota"},
      {0, 3, "", "3. " + stawka0 + ": 50.00 + " + TekstKwoty(0, true).str() + " %VatKwota"},
      {0, 3, "zw/np", "3. zw/np: 50.00 + " + TekstKwoty(0, true).str() + " %VatKwota"},
  };
  for (const C& c : przypadki) {
    w.IndeksStawkiVat = c.wiersz;
    p.TekstStawkiKorekty = c.korekta;
    AnsiString tekst = szablon;
    p.WypelnijRozbicieVat(tekst, c.lp);
    EXPECT_EQ(tekst.str(), c.wynik);
    // The filler must leave the selected row index as it found it.
    EXPECT_EQ(w.IndeksStawkiVat, c.wiersz);
  }
  // A fault of the expression stops the row.
  AnsiString tekst = "%VatKwota(NETTO";
  EXPECT_THROW(p.WypelnijRozbicieVat(tekst, 1), EORXPrintError);
}

TEST_P(WypelniaczePasm, HiddenAmountsOfAVatRowPrintNothing) {
  // The goods receipt (kind 2) shows its amounts only with right 233.
  Exec("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) values (101, 2300, 500, 115, 600, 138)");
  // Removing right 233 and refreshing the rights makes the goods receipt hide its amounts: NETTO
  // and any expression with PODATEK print empty, while NETTODET still prints 600.00.
  Exec("delete from Uprawnienie where Rodzaj = 233");
  TDb().Db()->OdswiezUprawnienia();
  TDmORXWydrukDok& m = s_->Modul(kPZ);
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  w.IndeksStawkiVat = 0;
  AnsiString tekst = "[%VatKwota(NETTO)|%VatKwota(NETTODET)|%VatKwota(NETTODET+PODATEK)]";
  p.WypelnijRozbicieVat(tekst, 1);
  EXPECT_EQ(tekst.str(), "[|600.00|]");
}

TEST_P(WypelniaczePasm, BandQuestions) {
  Exec("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, UzId) values "
       "(150, 1, '2024-03-01', 9, 'OP 1/2024', 1, 1, 1), (151, 34, '2024-03-06', 9, 'FK 1/2024', 1, 1, 1), "
       "(152, 35, '2024-03-06', 10, 'FK 1/2024/2', 1, 1, 1)");
  // Document 151 (type 34) is followed by 152 (type 35), linked as the correction's second
  // document.
  Exec("insert into Zaleznosc (DokId, PoprzedniDokId) values (152, 151)");  // the correction's second document
  struct C {
    int dokId;
    bool rozliczaOpakowania, cennik, korekta;
  };
  const C przypadki[] = {
      {kFaktura, false, false, false},
      {kFakturaZakupu, false, false, false},
      {151, false, false, true},
      {151, false, true, false},
  };
  // CzyDrukowacLinie2 holds for every case, and the type-34 question is true only for 151 when it
  // is not opened as a price list.
  for (const C& c : przypadki) {
    TDmORXWydrukDok& m = s_->Modul(c.dokId, c.cennik ? zCennik : 0);
    TORXWyrazeniaWydrukuDok w(&m);
    TORXWypelniaczePasm p(&m, &w);
    EXPECT_TRUE(p.CzyDrukowacLinie2());
    EXPECT_EQ(p.CzyRozliczaDokumentTypu1Lub120(), c.rozliczaOpakowania) << c.dokId;
    EXPECT_EQ(p.CzyDokumentTypu34Lub37(), c.korekta) << c.dokId;
  }
  // The invoice that also settles a packaging turnover.
  Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (100, 150), (107, 150)");
  for (const auto& [dokId, wynik] : {std::pair{int(kFaktura), true}, std::pair{int(kFakturaZakupu), false}}) {
    TDmORXWydrukDok& m = s_->Modul(dokId);
    TORXWyrazeniaWydrukuDok w(&m);
    EXPECT_EQ(TORXWypelniaczePasm(&m, &w).CzyRozliczaDokumentTypu1Lub120(), wynik) << dokId;
  }
}

KV_INSTANTIATE_BOTH_ENGINES(WypelniaczePasm);

}  // namespace
