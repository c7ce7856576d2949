// The band fillers over the demo shop's documents on both engines: the settled documents of
// a bank payment, the vouchers and cards of a cash-shift settlement, a fuel delivery and a
// tank state.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/KMQuery.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXFakturyZaliczkowe.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "tests/print/document/DemoWydruku.h"

namespace {

using namespace kvtest;

// The demo data and Modul come from DemoWydrukuTest; this fixture adds nothing.
class DemoPasma : public DemoWydrukuTest {};

// The filler works on a copy of the template and takes a position number. A member pointer lets
// one helper drive the settlement, advance and invoice fillers alike.
std::string Wypelnij(TORXWypelniaczePasm& p, void (TORXWypelniaczePasm::*f)(AnsiString&, int), const char* t, int lp) {
  AnsiString s = t;
  (p.*f)(s, lp);
  return s.str();
}

TEST_P(DemoPasma, BankPaymentSettlesTheInvoices) {
  TDmORXWydrukDok& m = Modul("WB 1/DEMO");
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  // The bank payment settles two documents; both list rows are registered before filling.
  TDmORXListaDokumentowRozliczanych* l = w.GetListaRozliczanych();
  ASSERT_EQ(l->GetIlosc(), 2);
  w.WierszeRozliczen.Add(0);
  w.WierszeRozliczen.Add(1);
  const char* szablon = "%RozLP %RozNrDok %RozTypDok %RozKwota(ROZLICZENIE) %RozZaCo %RozKomentarz";
  // SetPozycja picks which settled document the macros read.
  l->SetPozycja(0);
  // The trailing space is left by an empty %RozKomentarz.
  EXPECT_EQ(Wypelnij(p, &TORXWypelniaczePasm::WypelnijRozliczenie, szablon, 1), "1 FV 1/DEMO faktura 500.00 za towar ");
  // The euro row at the payment's own rate.
  l->SetPozycja(1);
  EXPECT_EQ(Wypelnij(p, &TORXWypelniaczePasm::WypelnijRozliczenie, szablon, 2), "2 FZ 1/DEMO FZ -889.19 FW 1/DEMO przelew SEPA");
  // Combining amounts inside %RozKwota yields 0.00 for the euro row.
  EXPECT_EQ(Wypelnij(p, &TORXWypelniaczePasm::WypelnijRozliczenie, "%RozKwota(SUMDODROZLICZENIE + ZAPLACONOPODATEK)", 2), "0.00");
}

TEST_P(DemoPasma, ShiftVouchersAndCards) {
  // The band preparation reads the shift's documents and fills the breakdowns from them.
  TDmORXWydrukDok& m = Modul("RZ 1/DEMO");
  // Preparation attaches the shift's following documents of kinds 57 and 58, and the list macros
  // below read them.
  m.PrzygotujDanePasm();
  ASSERT_NE(m.DokNastepny(57), nullptr);
  ASSERT_NE(m.DokNastepny(58), nullptr);
  m.FPrawo74 = true;
  // Each list macro yields one CR LF-terminated line per voucher or card. The bar separates the
  // four macros in the result.
  AnsiString t = "%RZKBonyNazwy|%RZKBonyBil|%RZKKartyZap|%RZKKartyR";
  TWynikMakr wynik;
  m.PodstawMakra(t, wynik);
  EXPECT_EQ(t.str(),
            "- bony: Bon Sodexo\r\n- bony: Bon Edenred\r\n|70.00\r\n40.00\r\n|830.50\r\n210.00\r\n|0.00\r\n0.00\r\n");
}

TEST_P(DemoPasma, FuelDeliveryAndTankState) {
  {
    TDmORXWydrukDok& m = Modul("DP 1/DEMO");
    TORXWyrazeniaWydrukuDok w(&m);
    TORXWypelniaczePasm p(&m, &w);
    // The variables are read for the first position.
    m.GetPozycje()->SetIndeks(0);
    EXPECT_DOUBLE_EQ(w.GetWartoscZmiennej("ILOSCNORMATYWNA", 10, false), -10);
    EXPECT_DOUBLE_EQ(w.GetWartoscZmiennej("ILOSCPONADNORMATYWNA", 10, false), 0);
    int towId = m.GetPozycje()->GetTowId();
    TORXBuforTowarow* b = wykazy_->GetBuforTowarow();
    wykazy_->WczytajWszystkieTowaryDoBufora(false, 0);
    // The goods buffer is pinned to this position's goods while WypelnijPozycje runs, and released
    // right after.
    b->ZablokujNaTowarze(towId);
    AnsiString t = "%PozKodZbiornika %PozDataPoDost %PozCzasPoDost";
    p.WypelnijPozycje(nullptr, t, 1, towId);
    b->Odblokuj();
    EXPECT_EQ(t.str(), "ZB2 2024-04-01 06:45:00");
  }

  TDmORXWydrukDok& z = Modul("SZ 1/DEMO");
  TORXWyrazeniaWydrukuDok wz(&z);
  z.GetPozycje()->SetIndeks(0);
  EXPECT_DOUBLE_EQ(wz.GetWartoscZmiennej("POZIOMPALIWA", 10, false), 1620);
  EXPECT_DOUBLE_EQ(wz.GetWartoscZmiennej("ILOSCPALIWA", 10, false), 15120);
}

TEST_P(DemoPasma, AdvancesOfTheFinalInvoice) {
  // The final invoice lists its one advance. The advance invoice itself has none, so the loop
  // never runs and the text stays empty.
  for (const auto& [nr, wynik] : {std::pair{"FV 2/DEMO", "1. FZAL 1/DEMO 615.00|"}, std::pair{"FZAL 1/DEMO", ""}}) {
    TDmORXWydrukDok& m = Modul(nr);
    TORXWyrazeniaWydrukuDok w(&m);
    TORXWypelniaczePasm p(&m, &w);
    m.PrzygotujDanePasm();
    std::string t;
    for (int lp = 1; lp <= m.FFakturyZaliczkowe->GetIleZaliczek(); ++lp)
      t += Wypelnij(p, &TORXWypelniaczePasm::WypelnijZaliczki, "%ZalLP. %ZalNrDok %ZalKwota|", lp);
    EXPECT_EQ(t, wynik) << nr;
  }
}

TEST_P(DemoPasma, InvoicesACorrectionCorrects) {
  for (const auto& [nr, wynik] : {std::pair{"FK 1/DEMO", "1. FV 1/DEMO|"}, std::pair{"FV 1/DEMO", ""}}) {
    TDmORXWydrukDok& m = Modul(nr);
    TORXWyrazeniaWydrukuDok w(&m);
    TORXWypelniaczePasm p(&m, &w);
    p.WczytajFakturyKorygowane();
    std::string t;
    // The loop bound comes from the list WczytajFakturyKorygowane filled. A non-correction yields
    // an empty list and an empty text.
    for (int lp = 1; lp <= static_cast<int>(p.FakturyKorygowane.size()); ++lp)
      t += Wypelnij(p, &TORXWypelniaczePasm::WypelnijFaktury, "%FaktLP. %FaktNrDok|", lp);
    EXPECT_EQ(t, wynik) << nr;
  }
}

KV_INSTANTIATE_BOTH_ENGINES(DemoPasma);

}  // namespace
