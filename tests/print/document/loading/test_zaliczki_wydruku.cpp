// The advances and payment splits a sale invoice or its correction prepares for its printout,
// on the demo shop's order paid in advance (both engines): which advances are read, which
// breakdown the VAT band prints, the rates a correction and its second document share, the
// zero-rate text and the currency texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/suite/ORXDokumentWalutowy.h"
#include "platform/suite/ORXFakturyZaliczkowe.h"
#include "platform/suite/ORXRozbicieDok.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "tests/print/document/DemoWydruku.h"

namespace {

using namespace kvtest;

// A breakdown as "rate:net/tax" rows.
std::string Opis(const TDmORXRozbicieDok& r) {
  std::string s;
  char b[64];
  for (int i = 0; i < r.GetIloscStawek(); ++i) {
    std::snprintf(b, sizeof b, "%s%d:%.2f/%.2f", s.empty() ? "" : " ", r.GetStawka(i), r.GetNetto(i), r.GetPodatek(i));
    s += b;
  }
  return s;
}
// Its rates only.
std::string Stawki(const TDmORXRozbicieDok& r) {
  std::string s;
  for (int i = 0; i < r.GetIloscStawek(); ++i) s += (s.empty() ? "" : " ") + std::to_string(r.GetStawka(i));
  return s;
}

class ZaliczkiWydrukuTest : public DemoWydrukuTest {
public:
  void Sql(const std::string& s) { Exec(s); }
  std::string I(const char* nr) { return std::to_string(Id(nr)); }
  // The second document of a correction (its following document of kind 35).
  std::string Drugi(const char* nr) {
    auto q = orxsuite::Otworz(wykazy_.get(), "select min(DokId) as Id from Zaleznosc where PoprzedniDokId = ?",
                              {Id(nr)});
    return std::to_string(q->FieldByName("Id")->GetAsInteger());
  }
};

TEST_P(ZaliczkiWydrukuTest, AdvancesAndTheBreakdownTheVatBandPrints) {
  struct Przypadek {
    const char* opis;
    const char* nr;
    std::function<void(ZaliczkiWydrukuTest&)> zmiana;
    int zaliczki;
    const char* rozbicie;        // the printed document's breakdown after preparation
    const char* drugie;          // the second document's (kind 34), "" for none
    bool rozbicieZaplaty;
  };
  using T = ZaliczkiWydrukuTest;
  const Przypadek przypadki[] = {
      {"an invoice without advances keeps its own breakdown", "FV 1/DEMO", nullptr, 0,
       "500:32.00/1.60 800:62.50/5.00 2300:200.00/46.00", "", false},
      {"an advance invoice prints its stored split", "FZAL 2/DEMO",
       [](T& t) { t.Sql("update RozbicieZaplaty set Netto = 10, Podatek = 0.8 where Stawka = 800 and DokId = " + t.I("FZAL 2/DEMO")); },
       0, "800:10.00/0.80 2300:66.67/15.33", "", true},
      {"without a stored split the split of its amount to pay", "FZAL 2/DEMO",
       [](T& t) {
         t.Sql("delete from RozbicieZaplaty where DokId = " + t.I("FZAL 2/DEMO"));
         t.Sql("update Dok set DoZaplaty = 60 where DokId = " + t.I("FZAL 2/DEMO"));
       },
       0, "800:10.00/0.80 2300:40.00/9.20", "", true},
      {"the final invoice: its advance, the split of what is left", "FV 3/DEMO", nullptr, 1,
       "800:33.33/2.67 2300:133.33/30.67", "", true},
      // An advance invoice's correction keeps the breakdowns it stores: before, the advance's
      // split; after, the paprika's 13.50 less at 8 %.
      {"a correction of an advance invoice reads its advances and nothing else", "FKZ 1/DEMO", nullptr, 1,
       "800:4.17/0.33 2300:66.67/15.33", "800:16.67/1.33 2300:66.67/15.33", false},
      // The final invoice's correction holds the paprika line after (3 packs) and before (4 packs).
      // A final invoice's correction: before, what the invoice left to pay by rate; after, that
      // moved by the lines' change (the paprika's -12.50/-1.00).
      {"a correction of a final invoice: the original's split for the copy", "FK 2/DEMO", nullptr, 1,
       "800:20.83/1.67 2300:133.33/30.67", "800:33.33/2.67 2300:133.33/30.67", true},
      {"rates a, b against a, c end as a, b, c on both", "FK 2/DEMO",
       [](T& t) {
         t.Sql("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) values (" + t.I("FK 2/DEMO") +
               ", 500, 1, 0.05, 1, 0.05)");
       },
       1, "800:20.83/1.67 2300:133.33/30.67 500:1.00/0.05", "800:33.33/2.67 2300:133.33/30.67 500:0.00/0.00", true},
      {"the second document's stored split agreeing with its amount to pay", "FK 2/DEMO",
       [](T& t) {
         t.Sql("insert into RozbicieZaplaty (DokId, Stawka, Netto, Podatek) values (" + t.Drugi("FK 2/DEMO") +
               ", 800, 30, 2.4), (" + t.Drugi("FK 2/DEMO") + ", 2300, 125.28, 28.82)");
       },
       1, "800:17.50/1.40 2300:125.28/28.82", "800:30.00/2.40 2300:125.28/28.82", true},
      {"a stored split that no longer agrees: the original's again", "FK 2/DEMO",
       [](T& t) {
         t.Sql("insert into RozbicieZaplaty (DokId, Stawka, Netto, Podatek) values (" + t.Drugi("FK 2/DEMO") +
               ", 800, 30, 2.4)");
       },
       1, "800:20.83/1.67 2300:133.33/30.67", "800:33.33/2.67 2300:133.33/30.67", true},
      {"without the corrected invoice no advances and no split", "FK 2/DEMO",
       [](T& t) { t.Sql("delete from Zaleznosc where DokId = " + t.I("FK 2/DEMO")); }, 0,
       "800:37.50/3.00", "800:50.00/4.00", false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Db()->StartTransakcji();
    if (p.zmiana) p.zmiana(*this);
    TDmORXWydrukDok& m = Modul(p.nr);
    m.PrzygotujDanePasm();
    EXPECT_EQ(m.FFakturyZaliczkowe->GetIleZaliczek(), p.zaliczki);
    EXPECT_EQ(Opis(*m.FDokument->GetRozbicie()), p.rozbicie);
    if (*p.drugie) {
      ASSERT_TRUE(m.FDokumentBiezacy);
      EXPECT_EQ(Opis(*m.FDokumentBiezacy->GetRozbicie()), p.drugie);
    }
    EXPECT_EQ(m.FFakturyZaliczkowe->CzyJestRozbicieZaplaty(), p.rozbicieZaplaty);
    EXPECT_EQ(m.FTekstRozbicia.str(), "");
    // The VAT band prints every row of the breakdown as prepared.
    EXPECT_EQ(m.FStawkiRozbicia.GetCount(), m.FDokument->GetRozbicie()->GetIloscStawek());
    modul_.reset();
    Db()->WycofTransakcji();
  }
}

TEST_P(ZaliczkiWydrukuTest, PreparationClearsWhatAnEarlierOneLeft) {
  TDmORXWydrukDok& m = Modul("FV 3/DEMO");
  m.FFakturyZaliczkowe->DodajZaliczke({"X", TDateTime(2024, 1, 1), 5});
  m.PrzygotujDanePasm();
  m.PrzygotujDanePasm();
  ASSERT_EQ(m.FFakturyZaliczkowe->GetIleZaliczek(), 1);
  EXPECT_EQ(m.FFakturyZaliczkowe->GetNumeryZaliczek(0).str(), "FZAL 2/DEMO");
  // The advance names: their sum, in the currency at the module's rate (the evaluator ends
  // before the module does: its destructor detaches itself from the module).
  {
    TORXWyrazeniaWydrukuDok w(&m);
    m.FKurs = 4;
    EXPECT_DOUBLE_EQ(w.GetWartoscZmiennej("ZALICZKI", 6, false), 100);
    EXPECT_DOUBLE_EQ(w.GetWartoscZmiennej("WALZALICZKI", 6, false), 25);
  }
  // A plain invoice's preparation leaves neither advances nor a split.
  TDmORXWydrukDok& f = Modul("FV 1/DEMO");
  f.FFakturyZaliczkowe->DodajZaliczke({"X", TDateTime(2024, 1, 1), 5});
  f.FFakturyZaliczkowe->GetRozbicieZaplaty()->ZnajdzLubDodajStawke(2300);
  f.PrzygotujDanePasm();
  EXPECT_EQ(f.FFakturyZaliczkowe->GetIleZaliczek(), 0);
  EXPECT_FALSE(f.FFakturyZaliczkowe->CzyJestRozbicieZaplaty());
  // A price list taken from the document touches no advance.
  TDmORXWydrukDok& c = Modul(Id("FV 3/DEMO"), true);
  c.FFakturyZaliczkowe->DodajZaliczke({"X", TDateTime(2024, 1, 1), 5});
  c.PrzygotujDanePasm();
  EXPECT_EQ(c.FFakturyZaliczkowe->GetIleZaliczek(), 1);
  EXPECT_EQ(c.FFakturyZaliczkowe->GetNumeryZaliczek(0).str(), "X");
}

TEST_P(ZaliczkiWydrukuTest, ZeroRateTextOfACorrectionAndCurrencyTexts) {
  struct Przypadek {
    int opcja5Korekty, opcja5Drugiego;
    const char* tekst;
  };
  for (const Przypadek& p : {Przypadek{0, 0, ""}, Przypadek{2, 2, ""}, Przypadek{2, 0, "0/0 EXP"},
                             Przypadek{0, 1, "0 WDT/0"}}) {
    Sql("update Dok set Opcja5 = " + std::to_string(p.opcja5Korekty) + " where DokId = " + I("FK 2/DEMO"));
    Sql("update Dok set Opcja5 = " + std::to_string(p.opcja5Drugiego) + " where DokId = " + Drugi("FK 2/DEMO"));
    TDmORXWydrukDok& m = Modul("FK 2/DEMO");
    m.PrzygotujDanePasm();
    EXPECT_EQ(m.FTekstRozbicia.str(), p.tekst) << p.opcja5Korekty << " " << p.opcja5Drugiego;
  }
  // A sale in euro: the invoice takes the code of its first rate's currency, the correction
  // its text 121.
  Sql("update DokDane set WalId = 2 where DokId = " + I("FV 3/DEMO"));
  Sql("insert into DokKurs (DokId, Znaczenie, WalId, Kurs) values (" + I("FV 3/DEMO") + ", 1, 2, 4.3)");
  TDmORXWydrukDok& f = Modul("FV 3/DEMO");
  f.PrzygotujDanePasm();
  EXPECT_EQ(f.FSymbolWaluty.str(), "EUR");
  EXPECT_EQ(f.FKodWaluty.str(), "EUR");
  Sql("insert into DokDane (DokId, WalId) values (" + I("FK 2/DEMO") + ", 2)");
  Sql("insert into TekstDok (DokId, Znaczenie, Tekst) values (" + I("FK 2/DEMO") + ", 121, '€')");
  TDmORXWydrukDok& k = Modul("FK 2/DEMO");
  k.PrzygotujDanePasm();
  EXPECT_EQ(k.FSymbolWaluty.str(), "€");
  // In the home currency neither changes.
  TDmORXWydrukDok& z = Modul("FZAL 2/DEMO");
  const std::string symbol = z.FSymbolWaluty.str(), kod = z.FKodWaluty.str();
  z.PrzygotujDanePasm();
  EXPECT_EQ(z.FSymbolWaluty.str(), symbol);
  EXPECT_EQ(z.FKodWaluty.str(), kod);
}

// In euro the currency views print the split too: a final invoice's view takes the split's rows
// in the currency; a correction of one gives its second document's view that split and lines
// both views up with the correction's rates.
TEST_P(ZaliczkiWydrukuTest, CurrencyViewsTakeTheSplitInTheCurrency) {
  Sql("update DokDane set WalId = 2 where DokId = " + I("FV 3/DEMO"));
  Sql("insert into DokKurs (DokId, Znaczenie, WalId, Kurs) values (" + I("FV 3/DEMO") + ", 1, 2, 4.3)");
  TDmORXWydrukDok& f = Modul("FV 3/DEMO");
  f.PrzygotujDanePasm();
  ASSERT_TRUE(f.FDokument->CzyZainicjowanoDokumentWalutowy());
  const std::string split = Opis(*f.FFakturyZaliczkowe->GetRozbicieZaplaty()->GetRozbicieDodDok(rddWWalucie, true));
  EXPECT_EQ(Opis(*f.FDokument->GetDokumentWalutowy()->GetDokument()->GetRozbicie()), split);
  EXPECT_NE(split, Opis(*f.FDokument->GetRozbicie()));  // the euro rows, not the złoty ones
  EXPECT_EQ(Stawki(*f.FDokument->GetRozbicie()), "800 2300");

  // The correction of the final invoice and its second document, both in euro, the correction
  // listing a rate the split has not.
  const std::string k = I("FK 2/DEMO"), k2 = Drugi("FK 2/DEMO");
  for (const std::string& id : {k, k2}) {
    Sql("delete from DokDane where DokId = " + id);
    Sql("insert into DokDane (DokId, WalId, FakturaZaliczkowa) values (" + id + ", 2, " + (id == k2 ? "2" : "0") + ")");
    Sql("insert into DokKurs (DokId, Znaczenie, WalId, Kurs) values (" + id + ", 1, 2, 4.3)");
  }
  Sql("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) values (" + k +
      ", 500, 1, 0.05, 1, 0.05)");
  // The construction builds the views of the correction and of its second document (whose
  // lines print before the correction's in the currency); the second document's view takes
  // the split.
  TDmORXWydrukDok& m = Modul("FK 2/DEMO");
  ASSERT_TRUE(m.FDokumentBiezacy);
  ASSERT_TRUE(m.FDokument->CzyZainicjowanoDokumentWalutowy());
  ASSERT_TRUE(m.FDokumentBiezacy->CzyZainicjowanoDokumentWalutowy());
  const TDmORXRozbicieDok liniePo(*m.FDokument->GetDokumentWalutowy()->GetDokument()->GetRozbicie());
  const TDmORXRozbicieDok liniePrzed(*m.FDokumentBiezacy->GetDokumentWalutowy()->GetDokument()->GetRozbicie());
  m.PrzygotujDanePasm();
  const TDmORXRozbicieDok& widokDrugiego = *m.FDokumentBiezacy->GetDokumentWalutowy()->GetDokument()->GetRozbicie();
  const TDmORXRozbicieDok& widokKorekty = *m.FDokument->GetDokumentWalutowy()->GetDokument()->GetRozbicie();
  const std::string splitK = Opis(*m.FFakturyZaliczkowe->GetRozbicieZaplaty()->GetRozbicieDodDok(rddWWalucie, true));
  // The split's euro rows first, then the correction's rate it lacked, at 0; the correction's
  // view lists every rate of the correction.
  EXPECT_EQ(Opis(widokDrugiego), splitK + " 500:0.00/0.00");
  for (const char* stawka : {"500", "800", "2300"})
    EXPECT_NE((" " + Stawki(widokKorekty) + " ").find(std::string(" ") + stawka + " "), std::string::npos) << stawka;
  // At each rate the correction's view is its second document's moved by what the lines
  // changed in the currency, so the rows' differences add up to the change.
  auto wiersz = [](const TDmORXRozbicieDok& r, int16_t s) {
    const int i = r.IndeksStawki(s);
    return i < 0 ? TDmORXRozbicieDok::Wiersz{s} : *r.GetWiersz(i);
  };
  for (int i = 0; i < widokKorekty.GetIloscStawek(); ++i) {
    const int16_t s = widokKorekty.GetStawka(i);
    SCOPED_TRACE(s);
    EXPECT_NEAR(wiersz(widokKorekty, s).Netto - wiersz(widokDrugiego, s).Netto,
                wiersz(liniePo, s).Netto - wiersz(liniePrzed, s).Netto, 1e-9);
    EXPECT_NEAR(wiersz(widokKorekty, s).Podatek - wiersz(widokDrugiego, s).Podatek,
                wiersz(liniePo, s).Podatek - wiersz(liniePrzed, s).Podatek, 1e-9);
  }
  EXPECT_NE(Opis(liniePo), Opis(liniePrzed));
}

KV_INSTANTIATE_BOTH_ENGINES(ZaliczkiWydrukuTest);

}  // namespace
