// Print forms of the document kinds, and what the module derives for the printed document.
#include <gtest/gtest.h>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/core/KodWydrukuDok.h"
#include "print/document/core/ORXPrintError.h"
#include "tests/print/document/DemoWydruku.h"

namespace {

using C = TCechyKoduWydruku;

// One expected outcome per row. ustaw changes flags on a default TCechyKoduWydruku, and kompensata
// and listaKursow default to false, so most rows leave them out.
struct Przypadek {
  const char* opis;
  void (*ustaw)(C&);
  int typDok, rodzaj;
  const char* kod;
  int scalanie;
  bool kompensata = false, listaKursow = false;
};

// Nic leaves every flag at its default value.
void Nic(C&) {}

// Lambdas such as c.ZakupWalutowy = true, c.RodzajZakupu = 4 use the comma operator, so both
// assignments run. Only the purchase currency picks PZWAL. ZakupMW merges as scZakup for kinds 6,
// 7 and 80 but not for central kind 63. A domestic purchase gives rwBrak with an empty code, while
// transport card kind 2 gives rwDokument with an empty code. Plain KP and KW carry a rate list;
// compensation forms set Kompensata; form 1 gives PLP or PLW with neither. WalIdPlatnosci = 0
// counts as a currency.
const Przypadek kPrzypadki[] = {
    {"packaging turnover", Nic, 1, rwDokument, "OBROPAK", scBrak},
    {"automatic packaging turnover in a currency", [](C& c) { c.ObrOpakAutomatyczny = c.WalutaObca = true; }, 1,
     rwDokument, "AUTOOBROPWAL", scBrak},
    {"goods receipt", Nic, 2, rwPrzyjecie, "PZ", scZakup},
    {"goods receipt in a currency", [](C& c) { c.WalutaZakupu = true; }, 2, rwPrzyjecie, "PZWAL", scZakup},
    {"goods receipt: sale currency does not count", [](C& c) { c.WalutaSprzedazy = c.WalutaObca = true; }, 2,
     rwPrzyjecie, "PZ", scZakup},
    {"MW of a purchase merges", [](C& c) { c.ZakupMW = true; }, 6, rwDokument, "MWZAK", scZakup},
    {"MW of a sale", Nic, 6, rwDokument, "MWSP", scBrak},
    {"customer return of a purchase MW", [](C& c) { c.ZakupMW = true; }, 7, rwDokument, "ZWODBZAK", scZakup},
    {"receipt return interpreted 5", [](C& c) { c.InterpretacjaZwrotu = 5; }, 8, rwDokument, "ZWPAR450", scBrak},
    {"receipt return interpreted 4", [](C& c) { c.InterpretacjaZwrotu = 4; }, 8, rwDokument, "ZWPAR", scBrak},
    {"production receipt from a plan", [](C& c) { c.ZPlanuProdukcji = true; }, 9, rwDokument, "PWProd", scZakup},
    {"production issue", Nic, 10, rwDokument, "RW", scZakup},
    {"opening balance", Nic, 14, rwBilansOtwarcia, "BO", scBrak},
    {"settlement paid in", [](C& c) { c.Wplata = true; }, 15, rwDokument, "ROZL_OBC", scBrak},
    {"settlement paid out", Nic, 15, rwDokument, "ROZL_UZN", scBrak},
    {"stocktaking 17", Nic, 17, rwBilansOtwarcia, "REM", scBrak},
    {"retail receipt", [](C& c) { c.Detaliczny = true; }, 21, rwDokument, "SPDET", scBrak},
    {"receipt", Nic, 21, rwDokument, "ZAMDF", scBrak},
    {"delivery breakdown in a currency", [](C& c) { c.WalutaZakupu = true; }, 26, rwRozbicieDostawy, "ROZBDOSTWAL",
     scZakup},
    {"VAT RR without the parties' texts", [](C& c) { c.FakturaVatRR = c.WydrukVatRR02 = true; }, 31, rwDokument,
     "VATRR_02", scBrak},
    {"VAT RR with texts", [](C& c) { c.FakturaVatRR = true; }, 31, rwDokument, "VATRR", scBrak},
    {"VAT RR third form", [](C& c) { c.FakturaVatRR03 = true; }, 31, rwDokument, "VATRR_03", scBrak},
    {"currency purchase 4", [](C& c) { c.ZakupWalutowy = true, c.RodzajZakupu = 4; }, 31, rwDokument, "FW_V0", scBrak},
    {"currency purchase 5", [](C& c) { c.ZakupWalutowy = true, c.RodzajZakupu = 5; }, 31, rwDokument, "FWIMP", scBrak},
    {"currency purchase 2", [](C& c) { c.ZakupWalutowy = true, c.RodzajZakupu = 2; }, 31, rwDokument, "FWEWN", scBrak},
    {"purchase 6", [](C& c) { c.RodzajZakupu = 6; }, 31, rwDokument, "FDOO", scBrak},
    {"domestic purchase invoice has no form", Nic, 31, rwBrak, "", scBrak},
    {"purchase correction 7", [](C& c) { c.RodzajZakupu = 7; }, 32, rwDokument, "FKORDPP", scBrak},
    {"purchase correction RR", [](C& c) { c.FakturaVatRR = true; }, 32, rwDokument, "KORRR", scBrak},
    {"domestic purchase correction has no form", Nic, 32, rwBrak, "", scBrak},
    {"sale invoice", Nic, 33, rwDokument, "FODB", scFakturaSprzedazy},
    {"sale invoice 7 in a currency", [](C& c) { c.RodzajSprzedazy = 7, c.WalutaSprzedazy = true; }, 33, rwDokument,
     "FODBWAL", scFakturaSprzedazy},
    {"retail invoice in a currency", [](C& c) { c.RodzajSprzedazy = 1, c.WalutaSprzedazy = true; }, 33, rwDokument,
     "RODBWAL", scFakturaSprzedazy},
    {"OO invoice has no currency form", [](C& c) { c.RodzajSprzedazy = 4, c.WalutaSprzedazy = true; }, 33,
     rwDokument, "FODBOO", scFakturaSprzedazy},
    {"export with zero VAT in a currency", [](C& c) { c.RodzajSprzedazy = 5, c.ZerowyVAT = c.WalutaSprzedazy = true; },
     33, rwDokument, "FODBEXPTWSADWAL", scFakturaSprzedazy},
    {"export", [](C& c) { c.RodzajSprzedazy = 5; }, 33, rwDokument, "FODBEXPT", scFakturaSprzedazy},
    {"sale invoice 9", [](C& c) { c.RodzajSprzedazy = 9; }, 33, rwDokument, "FODB", scFakturaSprzedazy},
    {"sale correction of a retail invoice", [](C& c) { c.RodzajSprzedazy = 1; }, 34, rwKorektaFaktury, "FKORODB",
     scBrak},
    {"EU correction has no currency form", [](C& c) { c.RodzajSprzedazy = 2, c.WalutaSprzedazy = true; }, 34,
     rwKorektaFaktury, "FKOREU", scBrak},
    {"PP correction in a currency", [](C& c) { c.RodzajSprzedazy = 6, c.WalutaSprzedazy = true; }, 34,
     rwKorektaFaktury, "FKORODBPPWAL", scBrak},
    {"export correction with zero VAT", [](C& c) { c.RodzajSprzedazy = 5, c.ZerowyVAT = true; }, 34, rwKorektaFaktury,
     "FKOREXPTWSAD", scBrak},
    {"invoice to receipts with text 214", [](C& c) { c.Tekst214 = 3; }, 36, rwDokument, "FZBITEPAR", scBrak},
    {"invoice to receipts", Nic, 36, rwDokument, "FPAR", scBrak},
    {"receipt invoice correction", Nic, 37, rwKorektaFaktury, "FKORPAR", scBrak},
    {"pro forma in a currency", [](C& c) { c.WalutaSprzedazy = true; }, 40, rwDokument, "PROFORMAWAL", scBrak},
    {"note paid in", [](C& c) { c.Wplata = true; }, 43, rwDokument, "NOTA_OBC", scBrak},
    {"transport card", Nic, 44, rwDokument, "KT_PRZEW", scBrak},
    {"DRS bag issue", [](C& c) { c.RodzajKartyPrzewozu = 1; }, 44, rwDokument, "WYDWORDRS", scBrak},
    {"transport card of another kind", [](C& c) { c.RodzajKartyPrzewozu = 2; }, 44, rwDokument, "", scBrak},
    {"order confirmation", Nic, 48, rwPotwierdzenieZamowienia, "POTWZAM", scBrak},
    {"customer order in a currency", [](C& c) { c.WalutaSprzedazy = true; }, 49, rwDokument, "ZAMODBWAL", scBrak},
    {"cash receipt form 1", [](C& c) { c.Wplata = true, c.FormaPlatnosci = 1; }, 51, rwDokument, "PLP", scBrak},
    {"cash receipt by compensation", [](C& c) { c.Wplata = c.FormaKompensaty = true, c.FormaPlatnosci = 4; }, 51,
     rwDokument, "KKP", scBrak, true},
    {"cash receipt", [](C& c) { c.Wplata = true; }, 51, rwDokument, "KP", scBrak, false, true},
    {"cash payment", Nic, 51, rwDokument, "KW", scBrak, false, true},
    {"cash payment by compensation", [](C& c) { c.FormaKompensaty = true; }, 51, rwDokument, "KKW", scBrak, true},
    {"cash payment form 1", [](C& c) { c.FormaPlatnosci = 1; }, 51, rwDokument, "PLW", scBrak},
    {"till payment in home currency", Nic, 54, rwDokument, "KWdf", scBrak},
    {"till payment in a currency", [](C& c) { c.WalIdPlatnosci = 0; }, 54, rwDokument, "KWdfWal", scBrak},
    {"till receipt", [](C& c) { c.Wplata = true; }, 54, rwDokument, "KPdf", scBrak},
    {"shift settlement", Nic, 56, rwDokument, "ROZZMKAS", scBrak},
    {"shift settlement O and K", [](C& c) { c.Parametr735 = c.Parametr736 = true; }, 56, rwDokument, "ROZZMKASOK", scBrak},
    {"shift settlement K", [](C& c) { c.Parametr735 = true; }, 56, rwDokument, "ROZZMKASK", scBrak},
    {"shift settlement O", [](C& c) { c.Parametr736 = true; }, 56, rwDokument, "ROZZMKASO", scBrak},
    {"central order 138", Nic, 138, rwDokument, "CENTRZAM", scBrak},
    {"central MW of a purchase does not merge", [](C& c) { c.ZakupMW = true; }, 63, rwDokument, "CENTRMWZAK", scBrak},
    {"issue breakdown of a purchase MW", [](C& c) { c.ZakupMW = true; }, 80, rwDokument, "ROZBWYDZAK", scZakup},
    {"calculation as a recipe", [](C& c) { c.KalkulacjaJakoReceptura = true; }, 115, rwDokument, "KALKREC", scBrak},
    {"central warehouse MW of a sale", Nic, 117, rwDokument, "MWMAGCENTRSP", scBrak},
    {"bank compensation", [](C& c) { c.TypPlatnosciBank = 5; }, 121, rwDokument, "BKom", scBrak, true},
    {"bank transfer", [](C& c) { c.TypPlatnosciBank = 2; }, 121, rwDokument, "BT", scBrak},
    {"bank receipt split", [](C& c) { c.SplitPayment = true; }, 121, rwDokument, "BPSP", scBrak},
    {"bank payment", [](C& c) { c.RodzajPlatnosciBank = 1; }, 121, rwDokument, "BW", scBrak},
    {"bank payment split", [](C& c) { c.RodzajPlatnosciBank = 1, c.SplitPayment = true; }, 121, rwDokument, "BWSP",
     scBrak},
    {"safe issue", [](C& c) { c.TypOperacjiSejfowej = 4; }, 140, rwDokument, "SW", scBrak},
    {"safe receipt in a currency", [](C& c) { c.TypOperacjiSejfowej = 3, c.WalIdPlatnosci = 2; }, 140, rwDokument,
     "SPW", scBrak},
    {"safe settlement in a currency", [](C& c) { c.TypOperacjiSejfowej = 2, c.WalIdPlatnosci = 0; }, 140, rwDokument,
     "SRW", scBrak},
    {"safe operation of another type", [](C& c) { c.TypOperacjiSejfowej = 5; }, 140, rwBrak, "", scBrak},
    {"interest note", Nic, 142, rwDokument, "NOTA_ODSET", scBrak},
    {"kind without a form", Nic, 12, rwBrak, "", scBrak},
    {"kind 139", Nic, 139, rwBrak, "", scBrak},
    {"kind 0", Nic, 0, rwBrak, "", scBrak},
    {"kind past the last", Nic, 143, rwBrak, "", scBrak},
};

// Each row starts from a fresh C so flags from one row never leak into the next.
TEST(KodWydrukuTest, FormsOfTheDocumentKinds) {
  for (const Przypadek& p : kPrzypadki) {
    C c;
    c.TypDok = p.typDok;
    p.ustaw(c);
    TKodWydruku k = KodWydrukuDokumentu(c);
    EXPECT_EQ(k.Rodzaj, p.rodzaj) << p.opis;
    EXPECT_EQ(k.Kod.str(), p.kod) << p.opis;
    EXPECT_EQ(k.Scalanie, p.scalanie) << p.opis;
    EXPECT_EQ(k.Kompensata, p.kompensata) << p.opis;
    EXPECT_EQ(k.ListaKursow, p.listaKursow) << p.opis;
  }
}

// The module over the demo shop's documents: the document's own values choose the form.
class KodWydrukuModulTest : public kvtest::DemoWydrukuTest {
protected:
  // The -1 defaults make it visible when KodWydruku leaves an output unset.
  struct Wynik {
    int rodzaj = -1;
    std::string kod;
    int scalanie = -1;
  };
  // The fixture's Modul prepares the module for the document, as a price list or UPO when asked.
  // KodWydruku fills all three outputs by reference.
  Wynik Kod(int dokId, bool cennik = false, bool upo = false) {
    TDmORXWydrukDok& m = Modul(dokId, cennik, upo);
    Wynik w;
    AnsiString kod;
    m.KodWydruku(w.rodzaj, kod, w.scalanie);
    w.kod = kod.str();
    return w;
  }
};

// A price list gives CENDOST for a receipt and CEN for an invoice, while UPO wins over the price
// list and gives UPOKSEF even for a receipt with no price list.
TEST_P(KodWydrukuModulTest, DemoDocumentsGetTheirForms) {
  // Parameter 77 set to 1 lets merging through; the next test shows 0 turning it off.
  wykazy_->Parametr(77, true)->SetAsInteger(1);
  struct D {
    const char* nr;
    bool cennik, upo;
    int rodzaj;
    const char* kod;
    int scalanie;
  };
  const D przypadki[] = {
      {"FV 1/DEMO", false, false, rwDokument, "FODB", scFakturaSprzedazy},
      {"FK 1/DEMO", false, false, rwKorektaFaktury, "FKORODB", scBrak},
      {"PZ 1/DEMO", false, false, rwPrzyjecie, "PZ", scZakup},
      {"FZ 1/DEMO", false, false, rwDokument, "FWEWN", scBrak},
      {"MM 1/DEMO", false, false, rwDokument, "MM", scBrak},
      {"RZ 1/DEMO", false, false, rwDokument, "ROZZMKAS", scBrak},
      {"ZO 1/DEMO", false, false, rwDokument, "ZAMODB", scBrak},
      {"OP 1/DEMO", false, false, rwDokument, "OBROPAK", scBrak},
      {"PZ 1/DEMO", true, false, rwCennik, "CENDOST", scBrak},
      {"FV 1/DEMO", true, false, rwCennik, "CEN", scBrak},
      {"FV 1/DEMO", true, true, rwUPO, "UPOKSEF", scBrak},
      {"PAR 1/DEMO", false, true, rwUPO, "UPOKSEF", scBrak},
  };
  for (const D& c : przypadki) {
    Wynik w = Kod(Id(c.nr), c.cennik, c.upo);
    EXPECT_EQ(w.rodzaj, c.rodzaj) << c.nr;
    EXPECT_EQ(w.kod, c.kod) << c.nr;
    EXPECT_EQ(w.scalanie, c.scalanie) << c.nr;
  }
}

// With parameter 77 at 0, even the kinds that merge in the table give scBrak.
TEST_P(KodWydrukuModulTest, MergingOffWhenTheConfigurationSaysSo) {
  wykazy_->Parametr(77, true)->SetAsInteger(0);
  EXPECT_EQ(Kod(Id("PZ 1/DEMO")).scalanie, scBrak);
  EXPECT_EQ(Kod(Id("FV 1/DEMO")).scalanie, scBrak);
}

// A shift settlement has no positions, so its price list fails with 4013 and carries no extra
// text.
TEST_P(KodWydrukuModulTest, PriceListOfADocumentWithoutPositions) {
  try {
    Kod(Id("RZ 1/DEMO"), true);
    FAIL() << "no error";
  } catch (const EORXPrintError& e) {
    EXPECT_EQ(e.GetCode(), 4013);
    EXPECT_TRUE(e.GetTekstDodatkowy().IsEmpty());
  }
}

// A cash receipt of 500 is paid 50 in currency 2 at 4.3125, which is 215.63 in the document's
// currency. The rate list holds two entries, and the last is the remainder, 500 - 215.63 = 284.37.
TEST_P(KodWydrukuModulTest, CashDocumentsPrintTheirRatesAndCompensation) {
  TDmORXWDWykazy& w = *wykazy_;
  auto exec = [&](const std::string& sql) { Exec(sql); };
  int kp = Id("RZ 1/DEMO") + 1000;
  exec("insert into Dok (DokId, TypDok, Data, NrDok, Aktywny, MagId, UzId, Zaplacono) values (" + std::to_string(kp) +
       ", 51, '2024-03-01', 'KP 9/T', 1, 1, 1, 500)");
  exec("insert into DokDane (DokId, FormaPlat, RodzajPlatnosci) values (" + std::to_string(kp) + ", 2, 0)");
  exec("insert into DokWaluta (DokId, WalId, WalKwota, DokKwota, Kurs) values (" + std::to_string(kp) +
       ", 2, 50, 215.63, 4.3125)");
  TDmORXDokument d(nullptr, &w);
  d.Czytaj(kp);
  TDmORXWydrukDok m(&w, &d);
  int rodzaj = 0, scalanie = 0;
  AnsiString kod;
  // KodWydruku fills the rate list and the compensation switch as it chooses the code.
  m.KodWydruku(rodzaj, kod, scalanie);
  EXPECT_EQ(kod.str(), "KP");
  ASSERT_TRUE(m.FListaKursow);
  ASSERT_EQ(m.FListaKursow->size(), 2u);
  EXPECT_NEAR(m.FListaKursow->back()->KwotaDok, 284.37, 1e-9);
  EXPECT_FALSE(m.FKompensata);

  // Once form 2 is a compensation form, the same document prints as KKP with Kompensata set and no
  // rate list.
  exec("update FormaPlatnosci set Kompensata = 1 where FormaId = 2");
  TDmORXWydrukDok m2(&w, &d);
  // kod is cleared so the check below cannot pass on the value left from the first call.
  kod = AnsiString();
  m2.KodWydruku(rodzaj, kod, scalanie);
  EXPECT_EQ(kod.str(), "KKP");
  EXPECT_TRUE(m2.FKompensata);
  EXPECT_FALSE(m2.FListaKursow);
}

// A text 93 that is blank counts as absent, so VAT RR02 stays chosen; a real text switches to the
// form with the parties' texts.
TEST_P(KodWydrukuModulTest, VatRRTextsOfTheCounterpartyOrThePayer) {
  TDmORXDokument d(nullptr, wykazy_.get());
  d.Czytaj(Id("FZ 1/DEMO"));
  TDmORXWydrukDok m(wykazy_.get(), &d);
  EXPECT_TRUE(m.CzyWydrukVatRR02());
  d.SetTekst(93, "   ");
  EXPECT_TRUE(m.CzyWydrukVatRR02());
  d.SetTekst(93, "dowód AB123");
  EXPECT_FALSE(m.CzyWydrukVatRR02());
  EXPECT_TRUE(m.CzySaTekstyKontrahentaRR());
}

// TEST_P tests run only once instantiated; this macro supplies their parameters.
KV_INSTANTIATE_BOTH_ENGINES(KodWydrukuModulTest);

}  // namespace
