// The currency view of a document in a foreign currency and its readers: the view's lines,
// breakdown and totals, the module's currency positions and document of amounts, the WAL and
// ORYGWAL names on the demo invoice in euro and its correction, the euro rate repair, and
// what the printout's construction does with the views.
#include <gtest/gtest.h>

#include <functional>

#include "platform/brk/DateTools.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXDokumentWalutowy.h"
#include "platform/suite/ORXListaWalut.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXRozbicieDok.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "tests/print/document/DokumentyReczne.h"

namespace {

using Poz = kvtest::PozReczna;

class DokumentWalutowyTest : public kvtest::DokumentyReczneTest {
protected:
  void Exec(const std::string& sql) { Db()->ExecSQL(AnsiString(sql)); }
  // A document in euro (DokDane.WalId 2) with a rate of meaning 1 (none when kurs < 0).
  void WEuro(int id, double kurs, const char* data = "2024-05-05") {
    Exec("insert into DokDane (DokId, WalId) values (" + std::to_string(id) + ", 2)");
    if (kurs >= 0)
      Exec("insert into DokKurs (DokId, Znaczenie, WalId, Kurs, Data, NrTabeli) values (" + std::to_string(id) +
           ", 1, 2, " + std::to_string(kurs) + ", '" + data + "', 'T" + std::to_string(id) + "')");
  }
  std::unique_ptr<TDmORXDokument> Czytaj(int id) {
    auto d = std::make_unique<TDmORXDokument>(nullptr, wykazy_.get());
    d->Czytaj(id);
    return d;
  }
  // A sale of two lines: 2 at 20 (23 %, warehouse price 8) and 5 at 10 (8 %, warehouse 4),
  // its breakdown stored in rate order.
  void Sprzedaz(int id) {
    Dokument(id, 33, {{0, 2, 8, 20, 0, 2300}, {0, 5, 4, 10, 0, 800}});
    Stawka(id, 800, 50, 4);
    Stawka(id, 2300, 40, 9.2);
    Exec("update Dok set Netto = 90, Podatek = 13.2, Razem = 103.2, DoZaplaty = 103.2 where DokId = " + std::to_string(id));
  }
};

// The view of a hand sale: every line converted at the rate, the breakdown summed from the
// lines in the order of the stored breakdown, the totals from the breakdown; the sources of
// the rate and the views that are not built.
TEST_P(DokumentWalutowyTest, ViewConvertsLinesAndSumsItsBreakdown) {
  struct Wiersz {
    int16_t stawka;
    double netto, podatek, nettoDet, podatekDet;
  };
  struct Przypadek {
    const char* opis;
    std::function<void(int)> przygotuj;
    bool wzor, bezPozycji;
    double kurs;  // 0: no view
    std::vector<Wiersz> rozbicie;
    double razem, doZaplaty;
  };
  const std::vector<Wiersz> zLinii = {{800, 5, 0.4, 12.5, 1}, {2300, 4, 0.92, 10, 2.3}};
  const Przypadek przypadki[] = {
      {"rate of the rate list", [&](int id) { WEuro(id, 4); }, false, false, 4, zLinii, 10.32, 25.8},
      {"rate of DokWaluta", [&](int id) {
         WEuro(id, -1);
         Exec("insert into DokWaluta (DokId, WalId, WalKwota, DokKwota, Kurs) values (" + std::to_string(id) +
              ", 2, 25.8, 103.2, 4)");
       }, false, false, 4, zLinii, 10.32, 25.8},
      {"paid in euro", [&](int id) {
         WEuro(id, 4);
         Exec("update DokDane set WalIdPlatnosci = 2 where DokId = " + std::to_string(id));
       }, false, false, 4, zLinii, 10.32, 103.2},
      {"rate of 0", [&](int id) { WEuro(id, 0); }, false, false, 0, {}, 0, 0},
      {"no rate at all", [&](int id) { WEuro(id, -1); }, false, false, 0, {}, 0, 0},
      {"home document with a pattern's rate", [&](int) { WEuro(9909, 4); }, true, false, 4, zLinii, 10.32, 25.8},
      {"totals only", [&](int id) { WEuro(id, 4); }, false, true, 4,
       {{800, 12.5, 1, 0, 0}, {2300, 10, 2.3, 0, 0}}, 25.8, 25.8},
  };
  Dokument(9909, 33, {});
  int id = 9910;
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.opis);
    Sprzedaz(++id);
    c.przygotuj(id);
    auto d = Czytaj(id);
    auto wzor = Czytaj(9909);
    d->InicjujDokumentWalutowy(c.wzor ? wzor.get() : nullptr, false, c.bezPozycji);
    ASSERT_EQ(d->CzyZainicjowanoDokumentWalutowy(), c.kurs > 0);
    if (c.kurs == 0) {
      EXPECT_EQ(d->GetDokumentWalutowy(), nullptr);
      continue;
    }
    TORXDokumentWalutowy* v = d->GetDokumentWalutowy();
    EXPECT_DOUBLE_EQ(v->GetKurs(), c.kurs);
    EXPECT_EQ(v->GetWalId(), 2);
    TDmORXDokument* w = v->GetDokument();
    EXPECT_TRUE(w->CzyWidokWalutowy());
    EXPECT_EQ(w->GetTypDok(), 33);
    EXPECT_EQ(w->GetNrDok().str(), "H" + std::to_string(id));
    EXPECT_EQ(w->GetWalId(), 2);
    TDmORXRozbicieDok* r = w->GetRozbicie();
    ASSERT_EQ(r->GetIloscStawek(), static_cast<int>(c.rozbicie.size()));
    for (int i = 0; i < r->GetIloscStawek(); ++i) {
      const Wiersz& e = c.rozbicie[static_cast<size_t>(i)];
      EXPECT_EQ(r->GetStawka(i), e.stawka) << i;
      EXPECT_NEAR(r->GetNetto(i), e.netto, 1e-9) << i;
      EXPECT_NEAR(r->GetPodatek(i), e.podatek, 1e-9) << i;
      EXPECT_NEAR(r->GetNettoDet(i), e.nettoDet, 1e-9) << i;
      EXPECT_NEAR(r->GetPodatekDet(i), e.podatekDet, 1e-9) << i;
    }
    EXPECT_NEAR(w->GetRazem(), c.razem, 1e-9);
    EXPECT_NEAR(w->GetNetto() + w->GetPodatek(), c.razem, 1e-9);
    EXPECT_NEAR(w->GetDoZaplaty(), c.doZaplaty, 1e-9);
    TDmORXPozycjeDok* p = w->GetPozycje();
    ASSERT_EQ(p->GetIloscPozycji(), c.bezPozycji ? 0 : 2);
    if (c.bezPozycji) continue;
    p->SetIndeks(0);
    EXPECT_DOUBLE_EQ(p->GetCenaPoRabacie(), 5);
    EXPECT_DOUBLE_EQ(p->GetCenaMag(), 2);
    EXPECT_DOUBLE_EQ(p->GetCenaDet(), 3.75);
    EXPECT_DOUBLE_EQ(p->GetWartoscJakWpisano(), -10);
    EXPECT_DOUBLE_EQ(p->GetIloscMinus(), 2);
    // The source's positions stay in złoty.
    d->GetPozycje()->SetIndeks(0);
    EXPECT_DOUBLE_EQ(d->GetPozycje()->GetCenaPoRabacie(), 20);
  }
}

TEST_P(DokumentWalutowyTest, ViewIsKeptUnlessBuiltAgain) {
  Sprzedaz(9931);
  WEuro(9931, 4);
  auto d = Czytaj(9931);
  d->InicjujDokumentWalutowy(nullptr, false, false);
  TDmORXDokument* pierwszy = d->GetDokumentWalutowy()->GetDokument();
  d->GetKursy()->Czysc();
  d->GetKursy()->Dodaj({1, 2, 5, TDateTime(), AnsiString()});
  d->InicjujDokumentWalutowy(nullptr, false, false);
  EXPECT_EQ(d->GetDokumentWalutowy()->GetDokument(), pierwszy);
  EXPECT_DOUBLE_EQ(d->GetDokumentWalutowy()->GetKurs(), 4);
  d->InicjujDokumentWalutowy(nullptr, true, false);
  EXPECT_DOUBLE_EQ(d->GetDokumentWalutowy()->GetKurs(), 5);
  EXPECT_NEAR(d->GetDokumentWalutowy()->GetDokument()->GetRazem(), 8.26, 1e-9);
  // Built again without a usable rate: no view.
  d->GetKursy()->Czysc();
  d->InicjujDokumentWalutowy(nullptr, true, false);
  EXPECT_FALSE(d->CzyZainicjowanoDokumentWalutowy());
  // The date whose rate applies: the rate's own, else the day before the document.
  auto z = Czytaj(9931);
  EXPECT_EQ(TdtTools(TORXDokumentWalutowy::UstalDateKursuDlaDokumentu(z.get())).ToString(1).str(), "2024-05-05");
  EXPECT_EQ(TdtTools(TORXDokumentWalutowy::UstalDateKursuDlaDokumentu(d.get())).ToString(1).str(), "2024-05-05");
}

// The module's currency positions and document of amounts on the demo invoice in euro and on
// a home-currency invoice.
TEST_P(DokumentWalutowyTest, ModuleGivesTheViewsPositionsAndAmounts) {
  TDmORXWydrukDok& m = Modul("FE 1/DEMO");
  ASSERT_TRUE(m.FDokument->CzyZainicjowanoDokumentWalutowy());
  EXPECT_DOUBLE_EQ(m.FKurs, 4.321);
  TDmORXPozycjeDok* w = m.GetPozycjeWalutowe();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w, m.FDokument->GetDokumentWalutowy()->GetDokument()->GetPozycje());
  ASSERT_EQ(w->GetIloscPozycji(), 3);
  const double ceny[] = {20, 12.5, 3.2};
  for (int i = 0; i < 3; ++i) {
    w->SetIndeks(i);
    EXPECT_NEAR(w->GetCenaPoRabacie(), ceny[i], 0.005) << i;
  }
  TDmORXDokument* a = m.GetDokumentKwot();
  EXPECT_TRUE(a->CzyWidokWalutowy());
  EXPECT_NEAR(a->GetRazem(), 150.30, 1e-9);
  EXPECT_NEAR(a->GetNetto(), 134.50, 1e-9);
  EXPECT_NEAR(a->GetDoZaplaty(), 150.30, 1e-9);  // paid in euro: kept as stored
  // A document whose positions print instead has no view.
  TDmORXDokument inny(nullptr, wykazy_.get());
  inny.Czytaj(Id("FV 1/DEMO"));
  m.FDokumentZastepczy = &inny;
  EXPECT_EQ(m.GetPozycjeWalutowe(), nullptr);
  m.FDokumentZastepczy = nullptr;
  // A second document of amounts without a view is taken as it is.
  m.FDokumentZbiorczy = &inny;
  EXPECT_EQ(m.GetDokumentKwot(), &inny);
  m.FDokumentZbiorczy = nullptr;

  TDmORXWydrukDok& h = Modul("FV 1/DEMO");
  EXPECT_FALSE(h.FDokument->CzyZainicjowanoDokumentWalutowy());
  EXPECT_EQ(h.GetPozycjeWalutowe(), nullptr);
  EXPECT_EQ(h.GetDokumentKwot(), h.FDokument);
}

// The WAL and ORYGWAL names of the document, its VAT rows and its lines on the invoice in euro
// and on its correction (before and after the correction's second document has a view).
TEST_P(DokumentWalutowyTest, CurrencyNamesReadTheViews) {
  struct C {
    const char* nazwa;
    int kontekst, wiersz;
    double wynik;
  };
  auto sprawdz = [](TORXWyrazeniaWydrukuDok& w, const std::vector<C>& przypadki) {
    for (const C& c : przypadki) {
      w.IndeksStawkiVat = c.wiersz;
      if (c.kontekst == 10) w.GetModul()->GetPozycje()->SetIndeks(c.wiersz);
      EXPECT_NEAR(w.GetWartoscZmiennej(c.nazwa, c.kontekst, false), c.wynik, 1e-9) << c.nazwa << " " << c.wiersz;
    }
  };
  {
    TDmORXWydrukDok& m = Modul("FE 1/DEMO");
    TORXWyrazeniaWydrukuDok w(&m);
    EXPECT_EQ(w.DokumentOryginalny, nullptr);
    sprawdz(w, {
        {"NETTO", 6, -1, 581.17},     {"WALNETTO", 6, -1, 134.5},   {"WALPODATEK", 6, -1, 15.8},
        {"WALBRUTTO", 6, -1, 150.3},  {"WALRAZEM", 6, -1, 150.3},   {"WALBRUTTODET", 6, -1, 150.3},
        {"ORYGWALNETTO", 6, -1, 0},   {"KURS", 9, 0, 4.321},
        {"NETTO", 9, 2, 172.84},      {"WALNETTO", 9, 2, 40},       {"WALPODATEK", 9, 2, 9.2},
        {"WALBRUTTODET", 9, 0, 33.6}, {"WALNETTO", 9, 3, 0},        {"ORYGWALNETTO", 9, 0, 0},
        {"NETTO", 10, 0, 172.84},     {"WALNETTO", 10, 0, 40},      {"WALBRUTTO", 10, 0, 49.2},
        {"WALCENAN", 10, 1, 12.5},    {"WALCENAB", 10, 1, 13.5},    {"WALNETTODET", 10, 2, 32},
        {"WALCENANBEZRB", 10, 2, 3.2}, {"ORYGWALNETTO", 10, 0, 0},
    });
  }
  {
    TDmORXWydrukDok& m = Modul("FKE 1/DEMO");
    TORXWyrazeniaWydrukuDok w(&m);
    ASSERT_EQ(w.DokumentOryginalny, m.GetDokumentDrugi());
    // The correction holds the line after it (1 bottle), its second document the line before
    // (2); the second document has the view the printed one has.
    sprawdz(w, {
        {"WALNETTO", 6, -1, 20},        {"WALRAZEM", 6, -1, 24.6},     {"ORYGNETTO", 6, -1, 172.84},
        {"ORYGWALNETTO", 6, -1, 40},    {"ORYGWALRAZEM", 6, -1, 49.2}, {"ORYGWALNETTO", 9, 0, 40},
        {"ORYGWALPODATEK", 9, 0, 9.2},  {"ORYGWALNETTO", 10, 0, 40},   {"ORYGWALCENAN", 10, 0, 20},
        {"ORYGNETTO", 10, 0, 172.84},   {"WALNETTO", 9, 0, 20},        {"WALPODATEK", 10, 0, 4.6},
    });
  }
}

// The euro rate repair: only a rate of exactly 0 is repaired, with the euro's newest rate.
TEST_P(DokumentWalutowyTest, EuroRateRepair) {
  Dokument(9941, 33, {});
  Dokument(9942, 33, {});
  Dokument(9943, 33, {});
  Exec("delete from DokKurs");
  struct C {
    const char* opis;
    std::function<void()> przygotuj;
    double kurs, wynik;
    bool jestEuro, naprawiono;
    const char* tabela;
  };
  const C przypadki[] = {
      {"no euro rate known", [] {}, 0, 0, true, false, ""},
      {"newest rate by date", [&] {
         WEuro(9941, 4.1, "2024-05-01");
         WEuro(9942, 4.3, "2024-05-03");
         Exec("insert into DokKurs (DokId, Znaczenie, WalId, Kurs, Data) values (9943, 1, 2, 0, '2024-05-04')");
       }, 0, 4.3, true, true, "T9942"},
      {"a rate other than 0 stays", [] {}, 3.99, 3.99, true, false, ""},
      {"a negative rate is no 0", [] {}, -1, -1, true, false, ""},
      {"no euro currency", [&] { Exec("update Waluta set Kod = 'EUX' where Kod = 'EUR'"); }, 0, 0, false, false, ""},
  };
  for (const C& c : przypadki) {
    SCOPED_TRACE(c.opis);
    c.przygotuj();
    int walId = 7;
    AnsiString kod("x"), tabela("x");
    double kurs = c.kurs, odwrotny = 9;
    bool jestEuro = false, naprawiono = true;
    TDmORXListaWalut::NaprawiajEURO(wykazy_.get(), walId, kod, tabela, kurs, odwrotny, jestEuro, naprawiono);
    EXPECT_DOUBLE_EQ(kurs, c.wynik);
    EXPECT_EQ(jestEuro, c.jestEuro);
    EXPECT_EQ(naprawiono, c.naprawiono);
    EXPECT_EQ(walId, c.jestEuro ? 2 : -1);
    EXPECT_EQ(kod.str(), c.jestEuro ? "EUR" : "");
    EXPECT_EQ(tabela.str(), c.tabela);
    EXPECT_DOUBLE_EQ(odwrotny, c.wynik != 0 ? 1 / c.wynik : 0);
  }
}

// What the construction does with the views: a sale's rate of 0 repaired, a correction's VAT
// rows aligned in both views, a packaging turnover in euro with its view, the packaging a
// euro sale settles shown at the sale's rate.
TEST_P(DokumentWalutowyTest, ConstructionBuildsAndAlignsTheViews) {
  // A sale in euro whose rate is 0 takes the euro's newest rate; its view is not built.
  Sprzedaz(9951);
  WEuro(9951, 0);
  TDmORXWydrukDok& m0 = Modul(9951);
  EXPECT_DOUBLE_EQ(m0.FKurs, 4.321);  // the demo invoice's rate
  EXPECT_FALSE(m0.FDokument->CzyZainicjowanoDokumentWalutowy());
  Exec("delete from DokKurs where Kurs > 0");
  EXPECT_DOUBLE_EQ(Modul(9951).FKurs, 0);  // nothing to repair with
  // A home-currency sale has no view.
  Sprzedaz(9952);
  EXPECT_FALSE(Modul(9952).FDokument->CzyZainicjowanoDokumentWalutowy());

  // A correction in euro whose second document has another rate: the printed document's view
  // gets the rates of both breakdowns in their order; the second document gets its view too,
  // with the same rates.
  Dokument(9961, 34, {{1, 0, 8, 20, 0, 2300}});
  Dokument(9962, 35, {{0, 1, 4, 10, 0, 800}}, 9961);
  Stawka(9961, 2300, 20, 4.6);
  Stawka(9962, 800, -10, -0.8);
  WEuro(9961, 4);
  WEuro(9962, 4);
  TDmORXWydrukDok& k = Modul(9961);
  TDmORXRozbicieDok* r = k.FDokument->GetRozbicie();
  TDmORXRozbicieDok* rw = k.FDokument->GetDokumentWalutowy()->GetDokument()->GetRozbicie();
  ASSERT_EQ(r->GetIloscStawek(), 2);
  ASSERT_EQ(rw->GetIloscStawek(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(rw->GetStawka(i), r->GetStawka(i)) << i;
  EXPECT_NEAR(rw->GetNetto(rw->IndeksStawki(2300)), -2, 1e-9);
  EXPECT_DOUBLE_EQ(rw->GetNetto(rw->IndeksStawki(800)), 0);
  ASSERT_TRUE(k.GetDokumentDrugi()->CzyZainicjowanoDokumentWalutowy());
  TDmORXRozbicieDok* rw2 = k.GetDokumentDrugi()->GetDokumentWalutowy()->GetDokument()->GetRozbicie();
  ASSERT_EQ(rw2->GetIloscStawek(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_GE(rw2->IndeksStawki(r->GetStawka(i)), 0) << i;

  // A packaging turnover in euro (kind 1) prints its rate and has its view.
  Dokument(9971, 1, {{0, 3, 0.5, 0.5, 0, 2300}});
  WEuro(9971, 4.2);
  TDmORXWydrukDok& o = Modul(9971);
  EXPECT_DOUBLE_EQ(o.FKurs, 4.2);
  EXPECT_TRUE(o.FDokument->CzyZainicjowanoDokumentWalutowy());

  // An automatic packaging turnover in euro that a home-currency sale generated gets its view.
  Dokument(9991, 33, {{0, 1, 8, 20, 0, 2300}});
  Dokument(9992, 1, {{0, 2, 0.5, 0.5, 0, 2300}}, 9991);
  WEuro(9992, 4.2);
  Exec("update DokDane set ObrOpakAutomatyczny = 1 where DokId = 9992");
  TDmORXWydrukDok& a = Modul(9991);
  ASSERT_NE(a.FDokument->GetAutoObrOpak(false), nullptr);
  EXPECT_TRUE(a.FDokument->GetAutoObrOpak(false)->CzyZainicjowanoDokumentWalutowy());
  EXPECT_FALSE(a.FDokument->CzyZainicjowanoDokumentWalutowy());

  // The packaging a sale in euro settles is held with a view at the sale's rate; the one a
  // home-currency sale settles has none.
  Sprzedaz(9981);
  WEuro(9981, 4);
  Dokument(9982, 1, {{0, 4, 0.5, 0.5, 0, 2300}});
  Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (9981, 9982), (9952, 9982)");
  TDmORXWydrukDok& s = Modul(9981);
  s.PrzygotujRozliczenieOpakowan();
  TDmORXDokument* op = s.GetDokumentOpakowan(0);
  ASSERT_NE(op, nullptr);
  ASSERT_TRUE(op->CzyZainicjowanoDokumentWalutowy());
  EXPECT_DOUBLE_EQ(op->GetDokumentWalutowy()->GetKurs(), 4);
  TDmORXPozycjeDok* pw = op->GetDokumentWalutowy()->GetDokument()->GetPozycje();
  EXPECT_DOUBLE_EQ(pw->GetCenaPoRabacie(), 0.125);
  EXPECT_EQ(s.FWspolrzedne.GetCount(), 1);
  TDmORXWydrukDok& h = Modul(9952);
  h.PrzygotujRozliczenieOpakowan();
  ASSERT_NE(h.GetDokumentOpakowan(0), nullptr);
  EXPECT_FALSE(h.GetDokumentOpakowan(0)->CzyZainicjowanoDokumentWalutowy());
}

// A restaurant invoice in euro: its view follows the lines the gastronomy services fold.
TEST_P(DokumentWalutowyTest, ViewFollowsTheFoldedGastronomyLines) {
  const int id = Id("FG 1/DEMO");
  Exec("update DokDane set WalId = 2 where DokId = " + std::to_string(id));
  Exec("insert into DokKurs (DokId, Znaczenie, WalId, Kurs, Data) values (" + std::to_string(id) +
       ", 1, 2, 4, '2024-05-05')");
  TDmORXWydrukDok& m = Modul(id);
  TDmORXPozycjeDok* p = m.FDokument->GetPozycje();
  TDmORXPozycjeDok* w = m.GetPozycjeWalutowe();
  ASSERT_NE(w, nullptr);
  ASSERT_LT(p->GetIloscPozycji(), 3);  // folded
  ASSERT_EQ(w->GetIloscPozycji(), p->GetIloscPozycji());
  for (int i = 0; i < p->GetIloscPozycji(); ++i) {
    p->SetIndeks(i);
    w->SetIndeks(i);
    EXPECT_EQ(w->GetTowId(), p->GetTowId()) << i;
    EXPECT_NEAR(w->GetWartoscJakWpisano(), p->GetWartoscJakWpisano() / 4, 0.0051) << i;
  }
}

// The currency of purchase printouts: a receipt in a foreign currency, a return and a delivery
// breakdown that take the rates of the receipt they follow, and one with nothing to take.
TEST_P(DokumentWalutowyTest, PurchaseDocumentsTakeTheirCurrency) {
  Exec("insert into Waluta (WalId, Kod, Nazwa, Skrot1, Skrot100, Znaczenie, Aktywny) values "
       "(3, 'USD', 'dolar', 'USD', 'c', 0, 1)");
  Dokument(9701, 2, {{3, 0, 10, 12, 0, 2300}});
  WEuro(9701, 4.3);
  Db()->ExecSQL("insert into TekstDok (DokId, Znaczenie, Tekst) values (9701, 111, 'tabela NBP')");
  Dokument(9702, 2, {{1, 0}});
  Exec("insert into DokDane (DokId, WalId) values (9702, 3)");
  Exec("insert into DokKurs (DokId, Znaczenie, WalId, Kurs, Data) values (9702, 1, 3, 3.9, '2024-05-04')");
  Dokument(9703, 4, {{0, 1, 10, 12, 0, 2300}}, 9701);
  Dokument(9704, 26, {{0, 1}}, 9701);
  Dokument(9705, 26, {{0, 1}});
  Dokument(9706, 2, {{1, 0}});  // in złoty
  struct C {
    int id;
    bool widok;
    double kurs;
    const char *kod, *symbol, *tekst111;
  };
  const C przypadki[] = {
      {9701, true, 4.3, "EUR", "€", "tabela NBP"},  {9702, true, 3.9, "USD", "USD", ""},
      {9703, true, 4.3, "EUR", "€", "tabela NBP"},  {9704, true, 4.3, "EUR", "€", "tabela NBP"},
      {9705, false, 1, "", "€", ""},                {9706, false, 1, "", "€", ""},
  };
  for (const C& c : przypadki) {
    SCOPED_TRACE(c.id);
    TDmORXWydrukDok& m = Modul(c.id);
    EXPECT_EQ(m.FDokument->CzyZainicjowanoDokumentWalutowy(), c.widok);
    EXPECT_DOUBLE_EQ(m.FKurs, c.kurs);
    EXPECT_EQ(m.FKodWaluty.str(), c.kod);
    EXPECT_EQ(m.FSymbolWaluty.str(), c.symbol);
    EXPECT_EQ(m.FDokument->GetTekst(111).str(), c.tekst111);
  }
  // The return's view values its line at the receipt's rate.
  TDmORXWydrukDok& m = Modul(9703);
  TDmORXPozycjeDok* w = m.GetPozycjeWalutowe();
  ASSERT_NE(w, nullptr);
  EXPECT_NEAR(w->GetCenaMag(), 2.3256, 1e-9);
}

KV_INSTANTIATE_BOTH_ENGINES(DokumentWalutowyTest);

}  // namespace
