// Rows, row lists and sort orders of the goods-sales report.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "reports/sales/SprzListaWierszy.h"
#include "reports/sales/SprzSortowanie.h"
#include "reports/utils/MapaInt.h"
#include "reports/utils/RapMapaDwupoziomowa.h"

namespace {

// A fresh row starts with Id and MagId at -1, no source list and empty rate texts; its constructor
// flag decides whether it holds values for two periods or one.
TEST(WierszSprzedazy, NowyWierszJestPusty) {
  for (bool dwa : {false, true}) {
    SprzWierszRec w(dwa);
    EXPECT_EQ(w.Id, -1);
    EXPECT_EQ(w.MagId, -1);
    EXPECT_EQ(w.StanIlosc, 0);
    EXPECT_EQ(w.ListaZrodlowa, nullptr);
    EXPECT_TRUE(w.StawkaNazwa.IsEmpty());
    EXPECT_TRUE(w.Stawki.IsEmpty());
    ASSERT_EQ(w.Wartosci.size(), dwa ? 2u : 1u);
    for (const SprzWartosciRec& v : w.Wartosci) EXPECT_EQ(v.WartSprzNet, 0);
  }
}

TEST(WierszSprzedazy, CzyscOproczParagonowZostawiaParagony) {
  SprzWartosciRec v;
  // The record is walked as 17 doubles laid out from Ilosc. Clearing must zero the first 15, while
  // the two receipt fields, checked by name, keep their 5.
  double* pola = &v.Ilosc;
  for (int i = 0; i < 17; ++i) pola[i] = 5;
  v.CzyscOproczParagonow();
  for (int i = 0; i < 15; ++i) EXPECT_EQ(pola[i], 0) << i;
  EXPECT_EQ(v.NettoParagonow, 5);
  EXPECT_EQ(v.VatParagonow, 5);
}

TEST(WierszSprzedazy, UdzialMarzy) {
  struct Przypadek {
    double podstawa, marza, udzial;
  } przypadki[] = {{0.00009, 25, 0}, {0.0001, 0.0001, 100}, {-250, 25, -10}, {0, 10, 0}};
  for (const auto& p : przypadki) {
    SprzWartosciRec v;
    v.PodstawaUdzialuMarzy = p.podstawa;
    v.MarzaKwota = p.marza;
    EXPECT_NEAR(v.GetUdzialMarzy(), p.udzial, 1e-9) << p.podstawa;
  }
}

// A list of rows with parameter maps; the rows belong to the fixture.
struct Lista {
  explicit Lista(bool dwa) : lista(dwa) {}
  // A parameter of 0 leaves the description without a map. The row takes two periods only when the
  // list keeps two sums. The vectors keep rows and descriptions alive while the list points at
  // them.
  SprzWierszRec* Dodaj(int id, double ilosc, int parametr, int wartosc) {
    auto opis = std::make_unique<TowarOpisRec>();
    opis->Id = id;
    if (parametr) {
      opis->Parametry = new TMapaInt;
      opis->Parametry->Ustaw(parametr, wartosc);
    }
    auto w = std::make_unique<SprzWierszRec>(lista.Sumy.size() == 2);
    w->Id = id;
    w->Opis = opis.get();
    for (auto& v : w->Wartosci) {
      v.Ilosc = ilosc;
      // Net value is ten times the quantity, the margin base is the id and the discount is 7, so
      // sums and last-member values can be told apart after grouping.
      v.WartSprzNet = ilosc * 10;
      v.PodstawaUdzialuMarzy = id;
      v.RabatProcNetto = 7;
    }
    lista.Dodaj(w.get());
    opisy.push_back(std::move(opis));
    wiersze.push_back(std::move(w));
    return wiersze.back().get();
  }
  TSprzListaWierszy lista;
  std::vector<std::unique_ptr<TowarOpisRec>> opisy;
  std::vector<std::unique_ptr<SprzWierszRec>> wiersze;
};

TEST(ListaWierszySprzedazy, GrupowanieWgParametru) {
  Lista l(true);
  l.Dodaj(1, 1, 5, 100);
  l.Dodaj(2, 2, 5, 200);
  l.Dodaj(3, 4, 5, 100);
  l.Dodaj(4, 8, 0, 0);  // no parameter map
  l.Dodaj(5, 16, 6, 1);  // another parameter only
  TowarOpisRec brak, a, b;
  TRapMapaDwupoziomowa mapa;
  mapa.Ustaw(0, -1, &brak);
  mapa.Ustaw(5, 100, &a);
  mapa.Ustaw(5, 200, &b);
  // Rows 1 and 3 share value 100 and sum to quantity 5 and net 50. Rows 4 and 5 have no value of
  // parameter 5, so they fall into group -1 with quantity 24 and the map's (0, -1) description.
  // That group comes last.
  l.lista.Grupuj(5, &mapa, true);
  TSprzWiersze& g = l.lista.GetWiersze();
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0]->Id, 100);
  EXPECT_EQ(g[0]->Opis, &a);
  EXPECT_EQ(g[1]->Id, 200);
  EXPECT_EQ(g[2]->Id, -1);
  EXPECT_EQ(g[2]->Opis, &brak);
  for (int okres : {0, 1}) {
    EXPECT_EQ(g[0]->Wartosci[okres].Ilosc, 5);
    EXPECT_EQ(g[0]->Wartosci[okres].WartSprzNet, 50);
    EXPECT_EQ(g[2]->Wartosci[okres].Ilosc, 24);
    EXPECT_EQ(g[0]->Wartosci[okres].PodstawaUdzialuMarzy, 3);  // the last member's
    EXPECT_EQ(g[0]->Wartosci[okres].RabatProcNetto, 0);
  }
  // While grouped, Znajdz looks up group ids, not member ids.
  EXPECT_EQ(l.lista.Znajdz(100), g[0]);
  EXPECT_EQ(l.lista.Znajdz(1), nullptr);
  // Another parameter discards the groups; ending the grouping shows the rows, unchanged.
  l.lista.Grupuj(6, &mapa, true);
  EXPECT_EQ(l.lista.GetWiersze().size(), 2u);
  l.lista.Grupuj(0, &mapa, true);
  EXPECT_EQ(l.lista.GetWiersze().size(), 5u);
  EXPECT_EQ(l.lista.WierszeGrup, nullptr);
  EXPECT_EQ(l.lista.Znajdz(1), nullptr);
  EXPECT_EQ(l.wiersze[0]->Wartosci[0].Ilosc, 1);
}

TEST(ListaWierszySprzedazy, JedenOkresIPustaLista) {
  Lista l(false);
  TRapMapaDwupoziomowa mapa;
  // An empty list groups into nothing. With an empty map the one group still forms, with one
  // period and no description.
  l.lista.Grupuj(5, &mapa, false);
  EXPECT_TRUE(l.lista.GetWiersze().empty());
  l.lista.Grupuj(0, &mapa, false);
  l.Dodaj(1, 3, 5, 1);
  l.lista.Grupuj(5, &mapa, false);
  ASSERT_EQ(l.lista.GetWiersze().size(), 1u);
  EXPECT_EQ(l.lista.GetWiersze()[0]->Wartosci.size(), 1u);
  EXPECT_EQ(l.lista.GetWiersze()[0]->Opis, nullptr);
}

// Sort orders: values, texts, tie-breaks, exact doubles, 16-bit keys.
struct Sortowanie : ::testing::Test {
  SprzWierszRec* Wiersz(int id, double wartosc, const char* nazwa, int16_t stawka = 0) {
    auto o = std::make_unique<TowarOpisRec>();
    o->Id = id;
    o->Nazwa = nazwa;
    o->Stawka = stawka;
    o->CenaEw = wartosc;
    auto w = std::make_unique<SprzWierszRec>(false);
    w->Id = id;
    w->Pozycja = id;
    // One number feeds WartoscSortowania, StanIlosc and the description's CenaEw, so all three
    // keys must give the same order.
    w->WartoscSortowania = wartosc;
    w->StanIlosc = wartosc;
    w->Opis = o.get();
    opisy.push_back(std::move(o));
    wiersze.push_back(std::move(w));
    return wiersze.back().get();
  }
  static std::vector<int> Idy(const TSprzWiersze& v) {
    std::vector<int> r;
    for (auto* w : v) r.push_back(w->Id);
    return r;
  }
  std::vector<std::unique_ptr<TowarOpisRec>> opisy;
  std::vector<std::unique_ptr<SprzWierszRec>> wiersze;
};

TEST_F(Sortowanie, TabelaPrzypadkow) {
  TSprzWiersze v{Wiersz(1, 5, "x"), Wiersz(2, 12, "y"), Wiersz(3, 7, "z")};
  struct Przypadek {
    int tryb;
    std::vector<int> oczekiwane;
  } przypadki[] = {{1, {2, 3, 1}}, {-1, {1, 3, 2}}, {0, {1, 3, 2}}};
  // Mode 1 sorts descending (12, 7, 5) and -1 ascending. Each case sorts what the previous one
  // left, so mode 0 only meets an order that is already ascending.
  for (const auto& p : przypadki) {
    SortujWiersze(v, SprzSortowanie<SprzWierszRec>(&SprzWierszRec::StanIlosc, p.tryb));
    EXPECT_EQ(Idy(v), p.oczekiwane) << p.tryb;
    SortujWiersze(v, SprzSortowanieOpisu(&SprzWierszRec::WartoscSortowania, p.tryb, &TowarOpisRec::Nazwa));
    EXPECT_EQ(Idy(v), p.oczekiwane) << p.tryb;
    SortujWiersze(v, SprzSortowanieOpisu(&TowarOpisRec::CenaEw, p.tryb));
    EXPECT_EQ(Idy(v), p.oczekiwane) << p.tryb;
  }
}

TEST_F(Sortowanie, TekstyBezWielkosciLiter) {
  TSprzWiersze v{Wiersz(1, 0, "beta"), Wiersz(2, 0, "Alfa"), Wiersz(3, 0, "alfa"), Wiersz(4, 0, "Żaba")};
  // Mode 2 sorts text ascending without regard to case, so beta follows both spellings of alfa; -2
  // reverses it.
  SortujWiersze(v, SprzSortowanieOpisu(&TowarOpisRec::Nazwa, 2));
  EXPECT_EQ(v[2]->Id, 1);
  EXPECT_EQ(v[3]->Id, 4);  // a letter with a diacritic in its alphabetical place
  SortujWiersze(v, SprzSortowanieOpisu(&TowarOpisRec::Nazwa, -2));
  EXPECT_EQ(v[0]->Id, 4);
  EXPECT_EQ(v[1]->Id, 1);
}

TEST_F(Sortowanie, RemisRozstrzygaNazwa) {
  TSprzWiersze v{Wiersz(1, 3, "B"), Wiersz(2, 3, "A")};
  // On equal values the name decides, in the same direction as the value: A before B descending, B
  // before A ascending.
  SortujWiersze(v, SprzSortowanieOpisu(&SprzWierszRec::WartoscSortowania, 1, &TowarOpisRec::Nazwa));
  EXPECT_EQ(Idy(v), (std::vector<int>{2, 1}));
  SortujWiersze(v, SprzSortowanieOpisu(&SprzWierszRec::WartoscSortowania, -1, &TowarOpisRec::Nazwa));
  EXPECT_EQ(Idy(v), (std::vector<int>{1, 2}));
}

TEST_F(Sortowanie, DoubleDokladnieIKlucz16Bitowy) {
  // In doubles 0.1 + 0.2 exceeds 0.3, so no tolerance is applied.
  TSprzWiersze v{Wiersz(1, 0.3, "A"), Wiersz(2, 0.1 + 0.2, "B")};
  SortujWiersze(v, SprzSortowanieOpisu(&SprzWierszRec::WartoscSortowania, 1, &TowarOpisRec::Nazwa));
  EXPECT_EQ(Idy(v), (std::vector<int>{2, 1}));  // 0.1 + 0.2 is the larger, the name is not consulted
  TSprzWiersze s{Wiersz(3, 0, "a", -1), Wiersz(4, 0, "b", 2300), Wiersz(5, 0, "c", 800)};
  // Stawka compares as a signed value: 2300, then 800, then -1.
  SortujWiersze(s, SprzSortowanieOpisu(&TowarOpisRec::Stawka, 1, &TowarOpisRec::Nazwa));
  EXPECT_EQ(Idy(s), (std::vector<int>{4, 5, 3}));
}

// Empty and single-row vectors come back unchanged.
TEST_F(Sortowanie, PustaIJednoelementowaBezZmian) {
  TSprzWiersze pusta;
  SortujWiersze(pusta, SprzSortowanie<SprzWierszRec>(&SprzWierszRec::Pozycja, -1));
  EXPECT_TRUE(pusta.empty());
  TSprzWiersze jedna{Wiersz(9, 1, "a")};
  SortujWiersze(jedna, SprzSortowanie<SprzWierszRec>(&SprzWierszRec::Pozycja, -1));
  EXPECT_EQ(jedna[0]->Id, 9);
}

TEST(SortowanieList, WgNazwy) {
  TSprzListaWierszy a(false), b(false), c(false);
  a.Nazwa = "Zaplecze";
  b.Nazwa = " <wszystkie>";
  c.Nazwa = "Sklep";
  std::vector<TSprzListaWierszy*> listy{&a, &b, &c};
  // The leading space puts " <wszystkie>" ahead of the other names in ascending order.
  SortujWiersze(listy, SprzSortowanie<TSprzListaWierszy>(&TSprzListaWierszy::Nazwa, 2));
  EXPECT_EQ(listy[0], &b);
  EXPECT_EQ(listy[1], &c);
  EXPECT_EQ(listy[2], &a);
}

}  // namespace
