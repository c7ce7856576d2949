// What the printout module loads for a document of each family of the demo shop.
#include <gtest/gtest.h>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXElementyDok.h"
#include "platform/suite/ORXKontrahent.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "tests/print/document/DemoWydruku.h"

namespace {

// Fixture with nothing of its own; `Modul` and `dok_` come from `kvtest::DemoWydrukuTest`, and
// every test here runs once per engine through the instantiation at the end.
class WczytanieDemoTest : public kvtest::DemoWydrukuTest {};

// The demo invoice has a payer different from its buyer, so both are checked against the
// document's own ids rather than the payer matching the buyer.
TEST_P(WczytanieDemoTest, InvoiceWithPayerAndBankAccount) {
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  EXPECT_EQ(m.FTypDok, 33);
  EXPECT_EQ(m.FKontrahent->GetId(), dok_->GetKontrId());
  EXPECT_EQ(m.FPlatnik->GetId(), dok_->GetPlatnikId());
  EXPECT_NE(m.FPlatnik->GetId(), m.FKontrahent->GetId());
  EXPECT_EQ(m.FFirma->GetNazwa().str(), "Sklep Demonstracyjny Sp. z o.o.");
  EXPECT_EQ(m.FKontoBankowe->GetId(), 1);
  EXPECT_EQ(m.FBank->GetSWIFT().str(), "BDEMPLPW");
  EXPECT_EQ(m.FWalutaDomKod.str(), "PLN");
  EXPECT_GE(m.FWalutaDomId, 0);
  // `FKontrIdPrzed` stays -1 for this invoice.
  EXPECT_EQ(m.FKontrIdPrzed, -1);
  // The packaging turnover it settles is counted by kind.
  int ile = 0;
  // `IndexOf` gives a non-negative index when kind 1 is found and writes that kind's count into
  // `ile`, which must be exactly 1.
  EXPECT_GE(m.FLicznikiRozliczanych.IndexOf(1, ile), 0);
  EXPECT_EQ(ile, 1);
}

// Loading the correction also fills `FDokumentBiezacy` with a document of type 35 whose number
// equals the correction's own.
TEST_P(WczytanieDemoTest, CorrectionAndItsSecondDocument) {
  TDmORXWydrukDok& m = Modul("FK 1/DEMO");
  ASSERT_TRUE(m.FDokumentBiezacy);
  EXPECT_EQ(m.FDokumentBiezacy->GetTypDok(), 35);
  EXPECT_EQ(m.FDokumentBiezacy->GetNrDok().str(), "FK 1/DEMO");
}

// The receipt's settling document is the purchase invoice; that invoice is then loaded on its own
// to check its rate, currency code and currency document number.
TEST_P(WczytanieDemoTest, ReceiptSettledByAForeignCurrencyInvoice) {
  TDmORXWydrukDok& pz = Modul("PZ 1/DEMO");
  ASSERT_TRUE(pz.FDokumentRozliczajacy);
  EXPECT_EQ(pz.FDokumentRozliczajacy->GetNrDok().str(), "FZ 1/DEMO");
  TDmORXWydrukDok& fz = Modul("FZ 1/DEMO");
  EXPECT_DOUBLE_EQ(fz.FKurs, 4.3125);
  EXPECT_EQ(fz.FKodWaluty.str(), "EUR");
  EXPECT_EQ(fz.FNrDokWaluty.str(), "FW 1/DEMO");
}

// The transfer has a second warehouse that is stored and distinct from the first; the till receipt
// has till 1 and a new, unsaved customer that is still shown.
TEST_P(WczytanieDemoTest, TransferTillAndShiftSettlement) {
  TDmORXWydrukDok& mm = Modul("MM 1/DEMO");
  EXPECT_FALSE(mm.FMagazyn2->GetNowy());
  EXPECT_NE(mm.FMagazyn2->GetId(), mm.FMagazyn->GetId());
  TDmORXWydrukDok& par = Modul("PAR 1/DEMO");
  EXPECT_EQ(par.FKasa->GetNumer(), 1);
  EXPECT_TRUE(par.FKontrahent->GetNowy());
  EXPECT_TRUE(par.FPokazKontr);
  TDmORXWydrukDok& rz = Modul("RZ 1/DEMO");
  EXPECT_EQ(rz.FTypDok, 56);
  EXPECT_EQ(rz.FKasa->GetNumer(), 1);
  EXPECT_TRUE(rz.FNiezaplacone.IsEmpty());
}

KV_INSTANTIATE_BOTH_ENGINES(WczytanieDemoTest);

}  // namespace
