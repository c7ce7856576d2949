// The turnover table of every kind over holders filled by small fixtures: the dispatch and its
// defaults, columns, titles and keys, cell and totals texts, objects, colours, list changes and
// sort orders.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/brk/MacSetOfCoords.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXAsTreeNode.h"
#include "platform/vcl/Header.h"
#include "reports/base/RapDescRec.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/table/TabelaRodzajow.h"
#include "reports/utils/RapTowarRec.h"

namespace {

using TUstaw = std::function<void(TRapObrMag&)>;

// Raport builds a report of the given kind with the six data holders (turnover, stock,
// slow-moving, stock-on-a-day, ranking, packaging balance) created empty, then runs the optional
// setter. The holders exist before the setter runs, so a fixture can fill them directly without
// creating them itself.
std::unique_ptr<TRapObrMag> Raport(int rodzaj, const TUstaw& ustaw = {}) {
  auto r = std::make_unique<TRapObrMag>(nullptr);
  r->RodzajRaportu = rodzaj;
  // PrawoMarzy starts true, so a case that expects margin or purchase values to be hidden must
  // clear it itself, as bezPrawa does.
  r->PrawoMarzy = true;
  r->DaneObrotow = std::make_unique<DaneObrotowMag>();
  r->DaneIlWart = std::make_unique<DaneStanowIlWart>();
  r->DaneZaleg = std::make_unique<DaneTowZaleg>();
  r->DaneStanow = std::make_unique<DaneStanowNaDzien>();
  r->Ranking = std::make_unique<DaneRankingu>();
  r->BilansOpak = std::make_unique<OpakZalegBuf>();
  // The setter runs last, so it can override any default set above, for example turning PrawoMarzy
  // off or changing RodzajRaportu-dependent options such as Wybor.
  if (ustaw) ustaw(*r);
  return r;
}

// The keys of the header's sections, joined by ",".
AnsiString Kolumny(TRapObrMag& r) {
  // A fresh header on every call means the result holds only what createColumns adds. Calling this
  // twice on one report shows whether the columns depend on the report's settings alone.
  TMHeader h(nullptr);
  r.createColumns(&h);
  AnsiString t;
  // The separator goes only between items: sections Nazwa and Kod give "Nazwa,Kod", and an empty
  // header gives "".
  for (int i = 0; i < h.GetSections()->GetCount(); ++i)
    t += (i ? "," : "") + h.GetSections()->GetItem(i)->GetName();
  return t;
}
// Tytul returns "?" when createColumns made no section with that key, which the title cases use to
// mark a column absent for the kind.
AnsiString Tytul(TRapObrMag& r, const char* klucz) {
  TMHeader h(nullptr);
  r.createColumns(&h);
  TMSection* s = h.FindSection(klucz);
  return s ? s->GetTitle() : AnsiString("?");
}
AnsiString Komorka(TRapObrMag& r, int wiersz, const char* klucz) {
  // The text is seeded with "x" so an expected "" proves getCellText wrote an empty text rather
  // than leaving the argument untouched.
  AnsiString t = "x";
  r.getCellText(t, wiersz, klucz);
  return t;
}
AnsiString Suma(TRapObrMag& r, int wiersz, const char* klucz) {
  // Seeded with "x" for the same reason as Komorka, here for the totals rows.
  AnsiString t = "x";
  r.getSummaryText(t, wiersz, klucz);
  return t;
}
// The names of the rows in their table order.
AnsiString Kolejnosc(TRapObrMag& r, const char* klucz = "Nazwa") {
  AnsiString t;
  // Reads the chosen column of each row from 0 to getRowCount() - 1, so the string follows the
  // table order. After sorting three rows by name ascending it reads "A,B,C".
  for (int i = 0; i < r.getRowCount(); ++i) t += (i ? "," : "") + Komorka(r, i, klucz);
  return t;
}

// Only the key and the name are set; every other field keeps the ObrMagRec default.
ObrMagRec Wiersz(int klucz, const char* nazwa) {
  ObrMagRec w;
  w.Klucz = klucz;
  w.Nazwa = nazwa;
  return w;
}

// ---- dispatch

TEST(TabelaRodzajow, KeysTitlesTotalsAndOptionsOfEveryKind) {
  // Each case gives a kind, its setup, and the expected table key, title, number of totals rows
  // and option text.
  struct Przypadek {
    int rodzaj;
    TUstaw ustaw;
    const char* klucz;
    const char* tytul;
    int sumy;
    const char* opcje;
  };
  // The setup changes more than the columns. Kind 2 has four totals rows with Wybor 3 but one with
  // CenaObrMag 2. Kind 9 has three rows once ZeroweMarzaKwota is 0.0001, but still one with
  // ZeroweWart at 0.00005. Wybor leads the option text ("3_____", "12_0____"). Kinds 11, 13, 14
  // and 16 give no option text, and kind 16 shares kind 14's key under another title.
  const Przypadek przypadki[] = {
      {2, [](TRapObrMag& r) { r.Wybor = 3; }, "Okna\\Raporty\\ObrMag\\ObrotyMag\\Tabela\\", "Obroty magazynowe", 4,
       "3_____"},
      {2, [](TRapObrMag& r) { r.CenaObrMag = 2; }, "Okna\\Raporty\\ObrMag\\ObrotyMag\\Tabela\\", "Obroty magazynowe", 1,
       "0_____"},
      {3, {}, "", "", 0, ""},
      {4, {}, "Okna\\Raporty\\ObrMag\\SprzKas\\Tabela\\", "Sprzedaż towarów na kasach", 1, "0_____"},
      {4, [](TRapObrMag& r) { r.LiczOdchylenia = true; }, "Okna\\Raporty\\ObrMag\\SprzKas\\Tabela\\",
       "Sprzedaż towarów na kasach", 2, "0_____"},
      {5, [](TRapObrMag& r) { r.RozbijWgDostaw = true, r.OdchyleniaStanow = 1, r.KodNaWydruku = 2; },
       "Okna\\Raporty\\ObrMag\\StanyIlWart\\Tabela\\", "Stany ilościowo - wartościowe", 1, "0_1_0_2__"},
      {8, [](TRapObrMag& r) { r.Wybor = 1; }, "Okna\\Raporty\\ObrMag\\TowZalegajace\\Tabela\\", "Towary zalegające", 1,
       "1_0_0_0__"},
      {9, [](TRapObrMag& r) { r.KodNaWydruku = 1; }, "Okna\\Raporty\\StanyNaDzien\\Tabela\\", "Stany na dzień", 1,
       "0_1____"},
      {9, [](TRapObrMag& r) { r.DaneStanow->Sumy[DaneStanowNaDzien::ZeroweWart] = 0.00005; }, "Okna\\Raporty\\StanyNaDzien\\Tabela\\",
       "Stany na dzień", 1, "0_0____"},
      {9, [](TRapObrMag& r) { r.DaneStanow->Sumy[DaneStanowNaDzien::ZeroweMarzaKwota] = 0.0001; }, "Okna\\Raporty\\StanyNaDzien\\Tabela\\",
       "Stany na dzień", 3, "0_0____"},
      {9, [](TRapObrMag& r) { r.Wybor = 12, r.DaneStanow->Sumy[DaneStanowNaDzien::ZeroweWart] = 5; }, "Okna\\Raporty\\StanyNaDzien\\Tabela\\",
       "Stany na dzień", 1, "12_0____"},
      {10, {}, "Okna\\Raporty\\HistoriaStanu\\Tabela\\", "Historia stanu", 1, "0_____"},
      {11, {}, "Okna\\Raporty\\ObrMag\\OpakZalegajace\\Tabela\\", "Opakowania zalegające", 1, ""},
      {12, {}, "Okna\\Raporty\\KartaMag\\Tabela\\", "Karta magazynowa", 2, "0_0____"},
      {12, [](TRapObrMag& r) { r.KartaWgDni = r.KartaMinKolumn = true; }, "Okna\\Raporty\\KartaMagMinKolumn\\Tabela\\",
       "Obroty", 2, "1_1____"},
      {12, [](TRapObrMag& r) { r.KartaDaneFaktur = true; }, "Okna\\Raporty\\KartaMag\\Tabela\\", "Karta magazynowa", 2,
       "0_2____"},
      {12, [](TRapObrMag& r) { r.KartaZakup = r.KartaSprzedaz = true; }, "Okna\\Raporty\\KartaMag\\Tabela\\", "Rozchody",
       2, "0_0____"},
      {13, {}, "Okna\\Raporty\\ObrMag\\WymianaOpakowan\\Tabela\\", "Bilans wymiany opakowań", 1, ""},
      {14, {}, "Okna\\Raporty\\ObrMag\\RankingDostawcow\\Tabela\\", "Ranking dostawców", 1, ""},
      {16, {}, "Okna\\Raporty\\ObrMag\\RankingDostawcow\\Tabela\\", "Ranking producentów", 1, ""},
  };
  // Every case starts from a new report with empty holders, so no kind may report data or rows.
  for (const Przypadek& p : przypadki) {
    auto r = Raport(p.rodzaj, p.ustaw);
    SCOPED_TRACE(p.rodzaj);
    EXPECT_EQ(r->getTableKey().str(), p.klucz);
    EXPECT_EQ(r->getRapTitle().str(), p.tytul);
    EXPECT_EQ(r->getSummaryRowCount(), p.sumy);
    AnsiString opcje;
    r->getOpcjeTekst(opcje);
    EXPECT_EQ(opcje.str(), p.opcje);
    // The fixtures add no rows, so CzySaDane must be false whatever options were set.
    EXPECT_FALSE(r->CzySaDane());
    EXPECT_EQ(r->getRowCount(), 0);
  }
}

// Kinds with no table of their own, including a negative and a large number, are expected to fall
// back to defaults in every table method. Kind 3 is in this list although it has a dispatch entry;
// it still reads BufObrotow (see eksport below).
TEST(TabelaRodzajow, KindsWithoutATableGetTheDefaults) {
  for (int rodzaj : {0, 1, 3, 6, 7, 15, 17, -1, 1002}) {
    SCOPED_TRACE(rodzaj);
    auto r = Raport(rodzaj);
    // One row in BufObrotow gives kind 3 something to show, while the other kinds here must ignore
    // this buffer.
    r->BufObrotow.Dodaj(Wiersz(7, "Mąka"));
    TMHeader h(nullptr);
    // A section that already exists checks that createColumns neither adds nor removes anything
    // for these kinds.
    h.GetSections()->Add()->SetName("Stare");
    r->createColumns(&h);
    EXPECT_EQ(h.GetSections()->GetCount(), 1);  // nothing added, nothing removed
    EXPECT_TRUE(r->getTableKey().IsEmpty());
    EXPECT_TRUE(r->getRapTitle().IsEmpty());
    EXPECT_EQ(r->getSummaryRowCount(), 0);
    RapDescRec opis;
    // The caption is seeded so that a false return can also be checked as leaving the description
    // unwritten.
    opis.DescCaption = "bez zmian";
    EXPECT_FALSE(r->getRapDesc("Lista11", &opis));
    EXPECT_EQ(opis.DescCaption.str(), "bez zmian");
    TStringList serie;
    serie.Add("bez zmian");
    r->getChartParams(&serie);
    // The point count, title and y are seeded, so the chart calls are checked for writing nothing
    // at all.
    int punkty = 9;
    AnsiString tytul = "t";
    r->getChartCaption(0, punkty, tytul);
    double y = 3;
    r->getChartY(0, 0, y, tytul);
    EXPECT_EQ(serie.Count(), 1);
    EXPECT_EQ(punkty, 9);
    EXPECT_EQ(y, 3);
    EXPECT_FALSE(r->CzyStalyTypWykresu());
    // The default direction for these kinds is 1, and no column is the default sort column.
    EXPECT_EQ(r->getDomyslnyKierunekSortowania(), 1);
    EXPECT_FALSE(r->CzyDomyslnaKolumnaSortowania("Nazwa"));
    // texts, sorting and sortability of the default rules
    EXPECT_EQ(r->getColumnKind("IloscKon"), 5);
    EXPECT_TRUE(r->CzySortowalna("IloscKon"));
    EXPECT_FALSE(r->CzySortowalna("AktCenaEw"));
    EXPECT_EQ(Komorka(*r, 0, "Nazwa").str(), "Mąka");
    EXPECT_EQ(Komorka(*r, 0, "AktCenaEw").str(), "");
    EXPECT_EQ(Suma(*r, 0, "Nazwa").str(), "Razem:");
    // All three outputs are seeded: a type of -5, an id pair already in the set, and "x". A false
    // return must empty the set and the text but leave the type as it was.
    int rodzajObiektu = -5;
    TMacSetOfCoords ids;
    ids.Add(1, 1);
    AnsiString t = "x";
    EXPECT_FALSE(r->getObiektKomorki(0, "Nazwa", rodzajObiektu, &ids, t));
    EXPECT_EQ(ids.GetCount(), 0);
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_EQ(rodzajObiektu, -5);
    // Of these kinds only kind 3 reads BufObrotow, so only it has data and one row.
    const bool eksport = rodzaj == 3;
    EXPECT_EQ(r->CzySaDane(), eksport);
    EXPECT_EQ(r->getRowCount(), eksport ? 1 : 0);
  }
}

// Sortuj records the column and direction on the report even for kinds with no rows, which
// SortOrders and the card test rely on.
TEST(TabelaRodzajow, SortRequestIsRecordedForEveryKind) {
  for (int rodzaj : {3, 8, 14}) {
    auto r = Raport(rodzaj);
    r->Sortuj("WartSprzNet", -1);
    EXPECT_EQ(r->KolumnaSortowania.str(), "WartSprzNet");
    EXPECT_EQ(r->KierunekSortowania, -1);
  }
}

// Kind 5 with Wybor 2 shows a tree. IndeksWidocznych holds the visible nodes, and WidocznyNaWezel
// maps a display row to a data row. The report reads cells through both.
TEST(TabelaRodzajow, AssortmentTreeRowsMapToDataRows) {
  auto r = Raport(5, [](TRapObrMag& r) { r.Wybor = 2; });
  ObrMagBuf w;
  ObrMagRec a = Wiersz(1, "Grupa"), b = Wiersz(2, "Towar");
  // Distinct prices, 3 and 4, show which data row a display row reads.
  a.StanCena = 3, b.StanCena = 4;
  w.Dodaj(a), w.Dodaj(b);
  r->DaneIlWart->UstawWiersze(w);
  TORXAsTreeNode grupa(1, "G", 0), wezel(2, "W", 2);
  // Three display rows but only two mapping entries. The third row reuses the second node but has
  // no mapping, so its cells are empty and it has no object.
  r->IndeksWidocznych = new TORXAsIdxList{new TORXAsIdxNode(&grupa, 0, false), new TORXAsIdxNode(&wezel, 1, false),
                                          new TORXAsIdxNode(&wezel, 1, false)};
  r->WidocznyNaWezel.Add(0, 0);  // display row 0 is data row 0, display row 1 data row 1
  r->WidocznyNaWezel.Add(1, 1);
  // The row count follows the visible index (3), not the data rows (2).
  EXPECT_EQ(r->getRowCount(), 3);
  EXPECT_EQ(Komorka(*r, 0, "StanCena").str(), "");  // a group level of the tree shows no price
  EXPECT_EQ(Komorka(*r, 0, "Nazwa").str(), "Grupa");
  // Display row 1 maps to data row 1, whose StanCena of 4 prints with two decimals as "4.00".
  EXPECT_EQ(Komorka(*r, 1, "StanCena").str(), "4.00");
  EXPECT_EQ(Komorka(*r, 2, "Nazwa").str(), "");  // not mapped
  int typ = 0;
  TMacSetOfCoords ids;
  AnsiString t;
  EXPECT_FALSE(r->getObiektKomorki(2, "Nazwa", typ, &ids, t));
  EXPECT_TRUE(r->CzyDomyslnaKolumnaSortowania("Nazwa"));
  // With BezDrzewa set, display row 0 reads data row 0 directly, so its price shows as "3.00"
  // instead of the empty group cell. The row count is still taken from the index while one is set.
  r->BezDrzewa = true;  // printouts read data rows
  EXPECT_EQ(Komorka(*r, 0, "StanCena").str(), "3.00");
  EXPECT_EQ(r->getRowCount(), 3);
  // The index was allocated here, so it is emptied and deleted here. The pointer is reset
  // afterwards so that the report no longer refers to the freed list.
  TORXAsIdxNode::WyczyscIndeks(r->IndeksWidocznych);
  delete r->IndeksWidocznych;
  r->IndeksWidocznych = nullptr;
}

// ---- columns

TEST(TabelaRodzajow, ColumnsOfEveryKind) {
  // Each case names the kind and setup and lists the expected section keys in order.
  struct Przypadek {
    const char* opis;
    int rodzaj;
    TUstaw ustaw;
    const char* kolumny;
  };
  // The settings shape the column list. Wybor -1 drops the name column, and a history by
  // warehouses has no columns at all. A warehouse split adds one MagId_<id>_StanIlosc column per
  // BufMagazynow entry, in buffer order, before the stock columns.
  const Przypadek przypadki[] = {
      {"goods turnover of goods", 2, {},
       "Nazwa,Kod,JMNazwa,Stawka,Asort,Kat,IloscPocz,WartPocz,IloscPrzych,WartPrzych,IloscRozch,WartRozch,IloscKon,"
       "WartKon,Opis1,Opis2,Opis3,Opis4"},
      {"goods turnover of categories", 2, [](TRapObrMag& r) { r.Wybor = 3; },
       "Nazwa,IloscPocz,WartPocz,IloscPrzych,WartPrzych,IloscRozch,WartRozch,IloscKon,WartKon"},
      {"goods turnover by users", 2, [](TRapObrMag& r) { r.Wybor = -1; },
       "IloscPocz,WartPocz,IloscPrzych,WartPrzych,IloscRozch,WartRozch,IloscKon,WartKon"},
      {"till sales by warehouses", 4, [](TRapObrMag& r) { r.Wybor = 17; },
       "Ilosc,WartSprzNet,WartSprzVAT,WartSprzBrt,WartZakNet,WartZakVAT,WartZakBrt,MarzaProc,MarzaKwota,RabatNetto,"
       "RabatBrutto,Opis1,Opis2,Opis3,Opis4"},
      {"till sales of goods with prices and stock", 4, [](TRapObrMag& r) { r.AktualneCeny = r.WyliczWartPocz = true; },
       "Nazwa,Kod,IdTowaru,JMNazwa,Stawka,Asort,Kat,Producent,AktCenaEw,AktCenaDet,StanIlosc,StanWMagCentr,Ilosc,"
       "WartSprzNet,WartSprzVAT,WartSprzBrt,WartZakNet,WartZakVAT,WartZakBrt,MarzaProc,MarzaKwota,RabatNetto,"
       "RabatBrutto,Opis1,Opis2,Opis3,Opis4"},
      {"till sales by months", 4, [](TRapObrMag& r) { r.Wybor = 10; },
       "Miesiac,Ilosc,WartSprzNet,WartSprzVAT,WartSprzBrt,WartZakNet,WartZakVAT,WartZakBrt,MarzaProc,MarzaKwota,"
       "RabatNetto,RabatBrutto,Opis1,Opis2,Opis3,Opis4"},
      {"stock by parameters", 5, [](TRapObrMag& r) { r.Wybor = 11, r.CenaIlWart = 2, r.MarzaNetBrt = 2; },
       "Nazwa,StanIlosc,StanWart,StanVAT"},
      {"stock split into warehouses", 5,
       [](TRapObrMag& r) {
         // OdchyleniaStanow 3 brings both the OdchMin/StanMin and the OdchMax/StanMax pairs. The
         // colour cases show that 1 drives the minimum side and 2 the maximum side.
         r.Wybor = 6, r.RozbijNaMagazyny = r.RozbijWgDostaw = true, r.CenaIlWart = 8, r.OdchyleniaStanow = 3;
         MagRec m;
         m.MagId = 2, m.Nazwa = "B";
         // m is changed between the two Dodaj calls; the expected keys MagId_2 and MagId_9 show
         // that each entry kept its own values.
         r.BufMagazynow.Dodaj(m);
         m.MagId = 9, m.Nazwa = "C";
         r.BufMagazynow.Dodaj(m);
       },
       "MagId_2_StanIlosc,MagId_9_StanIlosc,StanIlosc,StanVAT,MarzaKwota,OdchMin,StanMin,OdchMax,StanMax"},
      {"stock of goods by deliveries", 5, [](TRapObrMag& r) { r.RozbijWgDostaw = true, r.KodNaWydruku = 3, r.CenaIlWart = 5; },
       "Nazwa,JMNazwa,Stawka,Asort,Kat,Sww,Producent,Opis1,Opis2,Opis3,Opis4,IleKgL,IleWZgrzewce,DataDok,NrDok,"
       "StanIlosc,StanCena,StanWart,StanVAT,MarzaKwota"},
      {"slow-moving goods with every option", 8,
       [](TRapObrMag& r) { r.Wybor = 1, r.TowZalegRozbicieNaDostawy = r.TowZalegPokazStan = r.TowZalegPokazProcent = true; },
       "Nazwa,Kod,JMNazwa,Stawka,Asort,Kat,NrDok,DataDok,IleDniZalega,Ilosc,StanIlosc,WartSprzBrt,WartPrzec"},
      {"slow-moving categories", 8, [](TRapObrMag& r) { r.Wybor = 3, r.TowZalegRozbicieNaDostawy = true; },
       "Nazwa,Ilosc,WartSprzBrt"},
      {"stock on a day of goods", 9, {},
       "Nazwa,Producent,Kod,JMNazwa,Stawka,Asort,Kat,StanIlosc,Sww,IleKgL,IleWZgrzewce,StanCena,StanWart,StanVAT,"
       "MarzaKwota,MarzaProc,Opis1,Opis2,Opis3,Opis4"},
      {"stock on a day by parameters", 9, [](TRapObrMag& r) { r.Wybor = 11, r.MarzaNetBrt = 2, r.CenaIlWart = -1; },
       "Nazwa,StanIlosc,StanVAT,MarzaProc"},
      {"history of goods by days", 10,
       [](TRapObrMag& r) { r.HistoriaStanuRob->UstawDni(StrToDate("2025-03-01"), StrToDate("2025-03-03")); },
       "Nazwa,Kod,JMNazwa,Asort,Kat,Stan_0,Stan_1,Stan_2,Opis1,Opis2,Opis3,Opis4"},
      {"history by warehouses", 10, [](TRapObrMag& r) { r.Wybor = 17; }, ""},
      {"overdue packaging", 11, {}, "Nazwa,KodKreskowy,Asort,Kat,Ilosc,StanIlosc,WartSpBrt"},
      {"full stock card", 12, {},
       "UzId,NrDok,Data,IloscPrzychod,IloscRozchod,StanKonc,WartPrzych,WartRozch,CenaPrzych,CenaRozch,WartKonc,"
       "Kontrahent,Adres,Nip"},
      {"reduced stock card by days", 12,
       [](TRapObrMag& r) { r.KartaMinKolumn = r.KartaWgDni = r.KartaZakup = r.KartaKomentarzePozycji = true; },
       "Data,Dzien,IloscPrzychod,IloscRozchod,StanKonc,WartPrzych,WartRozch,WartKonc"},
      {"reduced stock card of purchases", 12,
       [](TRapObrMag& r) { r.KartaMinKolumn = r.KartaZakup = r.KartaDaneFaktur = true; },
       "Data,UzId,NrDok,Magazyn,Ilosc,CenaPrzych,CenaDet,Kontrahent,NrFaktury,PlatnikNazwa"},
      {"reduced stock card of sales", 12, [](TRapObrMag& r) { r.KartaMinKolumn = r.KartaSprzedaz = true; },
       "Data,UzId,NrDok,Magazyn,Ilosc,CenaMag,CenaRozch,Kontrahent"},
      {"packaging balance", 13, {}, "Nazwa,KodKreskowy,Asort,Kat,Przychod,Rozchod,PrzychodFakt,RozchodFakt"},
      {"supplier ranking", 14, {}, "Nazwa,UdzialWSprzed,WartSprzNet,MarzaProc,MarzaKwota"},
  };
  // Every case builds its own report, so options set by one case never reach the next.
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    auto r = Raport(p.rodzaj, p.ustaw);
    EXPECT_EQ(Kolumny(*r).str(), p.kolumny);
    // Building the columns a second time on the same report must give the same keys, with no
    // sections left over from the first build.
    EXPECT_EQ(Kolumny(*r).str(), p.kolumny);  // built again, not added twice
  }
}

// A title of "?" means createColumns made no such section. The column kind is still reported for
// that key, as RabatBrutto shows for kind 2.
TEST(TabelaRodzajow, TitlesAndColumnKinds) {
  struct Przypadek {
    int rodzaj;
    TUstaw ustaw;
    const char* klucz;
    const char* tytul;
    int rodzajKolumny;
  };
  // A key and its title need not match. Kind 4 with Wybor 16 titles Nazwa as "Kasa", and kind 8
  // with TowZalegRodzajCen 0 puts a net purchase title over WartSprzBrt. The same key can be
  // present for one kind and absent for another, as Przychod is for kinds 13 and 11.
  const Przypadek przypadki[] = {
      {2, {}, "Opis1", "Opis1", 256},
      {2, {}, "WagaIloscPocz", "?", 256},
      {2, {}, "RabatBrutto", "?", 5},
      {2, {}, "nazwa", "Nazwa", 256},  // the header finds sections whatever the letter case
      {4, [](TRapObrMag& r) { r.Wybor = 16; }, "Nazwa", "Kasa", 256},
      {5, [](TRapObrMag& r) { r.CenaIlWart = 7; }, "StanCena", "Cena net.", 5},
      {5, {}, "xMagId_3", "?", 5},
      {5, {}, "IleKgL", "Ilość kg/l", 5},  // numbers an export keeps as numbers
      {5, {}, "IleWZgrzewce", "Il. w opak. zbiorczym", 5},
      {5, {}, "Stawka", "Stawka", 3},
      {5, [](TRapObrMag& r) { r.OdchyleniaStanow = 3; }, "OdchMin", "Odchylenia od min.", 5},
      {5, [](TRapObrMag& r) { r.OdchyleniaStanow = 3; }, "StanMax", "Stan maks.", 5},
      {8, [](TRapObrMag& r) { r.TowZalegRodzajCen = 0; }, "WartSprzBrt", "Wartość zak. net.", 5},
      {8, {}, "DataDok", "?", 7},
      {9, [](TRapObrMag& r) { r.Wybor = 3; }, "StanIlosc", "Stan", 5},
      {10, {}, "xStan_12", "?", 5},
      {10, {}, "Asort", "Asortyment", 256},
      {11, {}, "KodKreskowy", "Kod", 256},
      {11, {}, "Przychod", "?", 256},
      {13, {}, "Przychod", "Przychód", 5},
      {13, {}, "Ilosc", "?", 256},
      {12, {}, "StanKonc", "Stan końcowy", 256},
      {12, [](TRapObrMag& r) { r.WyliczWartPocz = true; }, "WartKonc", "Wartość końcowa", 5},
      {14, {}, "KontrahentSkrot", "?", 256},
      {14, {}, "UdzialWSprzed", "Udział w sprzedaży [%]", 5},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(AnsiString(p.rodzaj) + " " + p.klucz);
    auto r = Raport(p.rodzaj, p.ustaw);
    EXPECT_EQ(Tytul(*r, p.klucz).str(), p.tytul);
    EXPECT_EQ(r->getColumnKind(p.klucz), p.rodzajKolumny);
  }
}

// ---- cells and totals

// Kind 2: a described goods row, a group row and the totals.
void Obroty(TRapObrMag& r) {
  // The description is static so that the w.Towar pointer still points to it after Obroty returns
  // and the cells are read. Each call assigns the same values again.
  static RapTowarRec opis;
  // A rate stored as 2300 prints as "23". IleWCalosci 0.5 is the factor behind the weight cells.
  opis.TowId = 7, opis.Stawka = 2300, opis.IleWCalosci = 0.5;
  opis.Slowniki.Ustaw(TTekstySlownikowTowaru::JM, "szt");
  opis.Wlasne.Ustaw(TTekstyWlasneTowaru::Kod, "K7");
  opis.Wlasne.Ustaw(TTekstyWlasneTowaru::Indeks1, "S1");
  ObrMagMiniRec w;
  // An opening quantity of -0.0001 is expected to print "0". The weight cells trace the factor:
  // WagaIloscPrzych is 3 × 0.5 = 1.5. WagaIloscKon is (-0.0001 + 3 - 1) × 0.5 ≈ 1, shown as "1".
  w.Towar = &opis, w.Klucz = 7, w.Nazwa = "Mąka", w.IloscPocz = -0.0001, w.IloscPrzych = 3, w.IloscRozch = 1;
  w.WartPocz = 1234.5;
  r.DaneObrotow->Wiersze.Dodaj(w);
  ObrMagMiniRec g;
  // A row with key 0 and no goods description prints no code and "-" for weight. Its closing
  // quantity is 0 + 2 - 0, shown as "2".
  g.Klucz = 0, g.Nazwa = "Grupa", g.IloscPrzych = 2;
  r.DaneObrotow->Wiersze.Dodaj(g);
  // The totals cases read these values: SumWartKon 10.004 shows as "10.00" in totals row 3, and
  // SumWagaIloscPocz 1.5 shows as "1.50" in row 0.
  r.DaneObrotow->Sumy[DaneObrotowMag::SumWartKon] = 10.004, r.DaneObrotow->Sumy[DaneObrotowMag::SumRabatKon] = 0.001, r.DaneObrotow->Sumy[DaneObrotowMag::SumWagaIloscPocz] = 1.5;
}

// Kind 4: a goods row with purchase figures.
void Sprzedaz(TRapObrMag& r) {
  // Net and gross pairs give the VAT cells. WartZakVAT is 12.3 - 10 = "2.30", and WartSprzVAT is
  // 24.6 - 20 = "4.60". The Ilosc cell shows the 2 set here as IloscPocz.
  ObrMagRec w = Wiersz(7, "Mąka");
  w.IloscPocz = 2, w.WartPrzych = 10, w.WartPrzychBrt = 12.3, w.WartRozch = 20, w.WartRozchBrt = 24.6;
  // AktCenaDet is CenaDet 10 raised by the 23% rate, shown as "12.30". A stock of -0.0001 prints
  // "0".
  w.MarzaKwota = 10, w.AktCenaEw = 4.5, w.CenaDet = 10, w.Stawka = 2300, w.StanIlosc = -0.0001;
  r.BufObrotow.Dodaj(w);
  // These report-level sums feed the kind 4 totals. Purchase VAT is 12.3 - 10 = "2.30", and
  // OdchylenieNetto appears as "-0.02" in the deviation row once LiczOdchylenia is on.
  r.SumaIlosc = 2, r.SumaWartZakNet = 10, r.SumaWartZakBrt = 12.3, r.OdchylenieNetto = -0.02;
}

TEST(TabelaRodzajow, CellTextsOfEveryKind) {
  struct Przypadek {
    int rodzaj;
    TUstaw ustaw;
    int wiersz;
    const char* klucz;
    const char* tekst;
  };
  // Both wrappers run the fixture first and then change one setting, so the fixture cannot
  // overwrite it. bezPrawa clears PrawoMarzy, and cenyZak2 sets CenyZak to 2.
  auto bezPrawa = [](TUstaw u) { return [u](TRapObrMag& r) { u(r), r.PrawoMarzy = false; }; };
  auto cenyZak2 = [](TUstaw u) { return [u](TRapObrMag& r) { u(r), r.CenyZak = 2; }; };
  // The first row sets the stock of warehouse 3 to 2.5. Its minimum of 10 against a stock of 4
  // gives OdchMin "-6.00", and its weight is 4 × 0.25 = "1". The second row's IleKgL of 0.0005
  // yields "-" for weight.
  auto stany = [](TRapObrMag& r) {
    ObrMagRec w = Wiersz(7, "Mąka");
    w.StanMin = 10, w.StanIlosc = 4, w.IleKgL = 0.25, w.StanWart = 1234.5, w.MarzaKwota = 3;
    ObrMagMagRec m;
    // PobierzMag reads the row's entry for warehouse 3 into m. UstawMag writes it back after the
    // change, so only that warehouse has stock. Warehouse 7 and a key with a non-numeric id both
    // read "0".
    w.PobierzMag(3, m);
    m.StanIlosc = 2.5;
    w.UstawMag(3, m);
    ObrMagRec bez = Wiersz(8, "Cukier");
    bez.IleKgL = 0.0005;
    ObrMagBuf b;
    b.Dodaj(w), b.Dodaj(bez);
    r.DaneIlWart->UstawWiersze(b);
  };
  // WagaIlosc is 4 × 0.5 = "2", and MarzaProc 12.345 rounds to "12.35". The second row, with no
  // stock, shows "-" as its price unless CenaIlWart is 1, which gives "0.00".
  auto naDzien = [](TRapObrMag& r) {
    ObrMagRec w = Wiersz(7, "Mąka");
    w.StanCena = 2, w.IleKgL = 0.5, w.StanIlosc = 4, w.MarzaProc = 12.345, w.StawkaVatTekst = "8/23 %";
    ObrMagBuf b;
    b.Dodaj(w);
    b.Dodaj(Wiersz(8, "Bez stanu"));
    r.DaneStanow->Wiersze.UstawBuf(b);
  };
  // Three deliveries of goods key 7, split into deliveries. Name and code show only on the first
  // row, while Asort and stock show on every row.
  auto zaleg = [](TRapObrMag& r) {
    r.TowZalegRozbicieNaDostawy = true;
    for (int i = 0; i < 3; ++i) {
      ObrMagRec w = Wiersz(7, "Mąka");
      // DataDok goes back 0, 10 and 20 days from today. IleDniZalega counts from today, so row 1
      // reads "10" and row 0 reads "0".
      w.Kod = "K7", w.Asort = "A", w.DataDok = Date() - 10 * i, w.IloscPocz = 1.5, w.StanIlosc = 6;
      r.DaneZaleg->Wiersze.Dodaj(w);
    }
  };
  // The card's first row shows CenaPrzych as 10 / 4 = "2.50". Its StanKonc of 4.00049 prints "-"
  // unless WyliczWartPocz is set, and then "4".
  auto karta = [](TRapObrMag& r) {
    auto k = std::make_unique<KartaMagTow>();
    k->TowId = 7;
    KartaMagRec w;
    // UzId 3 and the date are read back unchanged as cell texts.
    w.NrDok = "FV 1", w.IloscPrzychod = 4, w.WartPrzych = 10, w.StanKonc = 4.00049, w.WartKonc = 10, w.UzId = 3;
    w.Data = StrToDate("2025-03-03");
    k->Wiersze.Dodaj(w);
    KartaMagRec rabat;
    // A correction row with a negative WartRozch is labelled "(rabat)" after its document number.
    // Its IloscRozchod cell stays empty.
    rabat.NrDok = "FV 1", rabat.Korekta = true, rabat.WartRozch = -2, rabat.IloscRozchod = 1;
    k->Wiersze.Dodaj(rabat);
    // The copy keeps Korekta but adds a negative WartPrzych, and it is labelled "(narzut)"
    // instead.
    KartaMagRec narzut = rabat;
    narzut.WartPrzych = -1;
    k->Wiersze.Dodaj(narzut);
    KartaMagRec nieliczony;
    // A row marked NieLiczony still shows its IloscPrzychod of 5, while its Ilosc cell reads "0".
    nieliczony.NieLiczony = true, nieliczony.IloscPrzychod = 5;
    k->Wiersze.Dodaj(nieliczony);
    // The raw pointer is taken before ownership moves into KartyMagazynowe. Moving a unique_ptr
    // does not move the object, so KartaMagAktualna stays valid.
    r.KartaMagAktualna = k.get();
    r.KartyMagazynowe.push_back(std::move(k));
  };
  // DodajWiersz takes an id, a name and a short name. The share and margin are set afterwards on
  // row 0.
  auto ranking = [](TRapObrMag& r) {
    r.Ranking->DodajWiersz(5, "Hurtownia", "Hurt");
    r.Ranking->GetWiersz(0)->UdzialWSprzed = 12.5;
    r.Ranking->GetWiersz(0)->MarzaKwota = 3;
  };
  // UstawDni over two days gives the day columns Stan_0 and Stan_1. Stan_2 is past the range and
  // Stan_x has no number, so both read "".
  auto historia = [](TRapObrMag& r) {
    HistStanuRec h;
    h.Nazwa = "Mąka";
    h.UstawDni(StrToDate("2025-03-01"), StrToDate("2025-03-02"));
    h.Zmiany.Rek(1)->Stan = 2.5;
    r.HistoriaStanow->Dodaj(h);
  };
  // The same section goes to both holders: OpakZalegObrot serves kind 11 and BilansOpak serves
  // kind 13, so one fixture covers both kinds.
  auto opak = [](TRapObrMag& r) {
    OpakZalegRec k;
    k.Nazwa = "Sklep";
    ObrMagRec w = Wiersz(3, "Skrzynka");
    w.Kod = "5900", w.IloscPocz = 4, w.WartRozchBrt = 12.5, w.IloscKon = 2;
    k.Wiersze.Dodaj(w);
    r.OpakZalegObrot.Dodaj(k);
    r.BilansOpak->Dodaj(k);
  };
  // Each case reads one cell of a fresh report. Row indexes past the data, unknown keys and
  // columns the kind does not own are expected to give "".
  const Przypadek przypadki[] = {
      {2, Obroty, 0, "IloscPocz", "0"},
      {2, Obroty, 0, "WartPocz", "1234.50"},
      {2, Obroty, 0, "WagaIloscPrzych", "1.5"},
      {2, Obroty, 0, "WagaIloscKon", "1"},
      {2, Obroty, 0, "Sww", "S1"},
      {2, Obroty, 0, "Stawka", "23"},
      {2, Obroty, 1, "Kod", ""},
      {2, Obroty, 1, "WagaIloscPrzych", "-"},
      {2, Obroty, 1, "IloscKon", "2"},
      {2, Obroty, 0, "Nazwa", "Mąka"},
      {2, Obroty, 0, "Kod", "K7"},
      {2, Obroty, 0, "JMNazwa", "szt"},
      {2, Obroty, 0, "WartKon", "1234.50"},
      {2, Obroty, 1, "WartKon", "0.00"},
      {2, Obroty, 0, "Nieznana", ""},
      {2, Obroty, 2, "Nazwa", ""},
      {2, [](TRapObrMag& r) { Obroty(r), r.StawkiZPozycji = true; }, 0, "Stawka", ""},
      {4, Sprzedaz, 0, "Ilosc", "2"},
      {4, Sprzedaz, 0, "StanIlosc", "0"},
      {4, Sprzedaz, 0, "WartZakVAT", "2.30"},
      {4, Sprzedaz, 0, "WartSprzVAT", "4.60"},
      {4, Sprzedaz, 0, "IdTowaru", "7"},
      {4, Sprzedaz, 0, "Stawka", "23"},
      {4, Sprzedaz, 0, "AktCenaEw", "4.50"},
      {4, Sprzedaz, 0, "AktCenaDet", "12.30"},
      {4, bezPrawa(Sprzedaz), 0, "MarzaKwota", ""},
      {4, bezPrawa(Sprzedaz), 0, "AktCenaEw", ""},
      {4, bezPrawa(Sprzedaz), 0, "AktCenaDet", "12.30"},
      {4, cenyZak2(Sprzedaz), 0, "WartZakNet", ""},
      {4, cenyZak2(Sprzedaz), 0, "AktCenaEw", "4.50"},
      {4, Sprzedaz, 1, "Nazwa", ""},
      {3, Sprzedaz, 0, "AktCenaDet", ""},
      {5, stany, 0, "MagId_3_StanIlosc", "2.5"},
      {5, stany, 0, "MagId_7_StanIlosc", "0"},
      {5, stany, 0, "MagId_x_StanIlosc", "0"},
      {5, stany, 0, "WagaIlosc", "1"},
      {5, stany, 1, "WagaIlosc", "-"},
      {5, stany, 0, "DataDok", "-"},
      {5, stany, 0, "OdchMin", "-6.00"},
      {5, stany, 0, "StanWart", "1234.50"},
      {5, cenyZak2(stany), 0, "MarzaKwota", ""},
      {8, zaleg, 0, "Nazwa", "Mąka"},
      {8, zaleg, 1, "Nazwa", ""},
      {8, zaleg, 2, "Kod", ""},
      {8, zaleg, 2, "Asort", "A"},
      {8, zaleg, 2, "StanIlosc", "6"},
      {8, zaleg, 1, "IleDniZalega", "10"},
      {8, zaleg, 0, "IleDniZalega", "0"},
      {9, naDzien, 0, "WagaIlosc", "2"},
      {9, naDzien, 1, "StanCena", "-"},
      {9, [&](TRapObrMag& r) { naDzien(r), r.CenaIlWart = 1; }, 1, "StanCena", "0.00"},
      {9, naDzien, 0, "MarzaProc", "12.35"},
      {9, bezPrawa(naDzien), 0, "MarzaProc", ""},
      {9, [&](TRapObrMag& r) { naDzien(r), r.StawkiZPozycji = true; }, 0, "Stawka", "8/23 %"},
      {10, historia, 0, "Stan_1", "2.5"},
      {10, historia, 0, "Stan_2", ""},
      {10, historia, 0, "Stan_x", ""},
      {11, opak, 0, "KodKreskowy", "5900"},
      {11, opak, 0, "WartSpBrt", "12.50"},
      {11, opak, 0, "Przychod", ""},
      {11, [&](TRapObrMag& r) { opak(r), r.SekcjaOpakZaleg = 2; }, 0, "Nazwa", ""},
      {13, opak, 0, "Rozchod", "2"},
      {13, opak, 0, "Ilosc", ""},
      {12, karta, 0, "UzId", "3"},
      {12, karta, 0, "Data", "2025-03-03"},
      {12, karta, 0, "StanKonc", "-"},
      {12, [&](TRapObrMag& r) { karta(r), r.WyliczWartPocz = true; }, 0, "StanKonc", "4"},
      {12, [&](TRapObrMag& r) { karta(r), r.WyliczWartPocz = true; }, 0, "WartKonc", "10.00"},
      {12, [&](TRapObrMag& r) { karta(r), r.WyliczWartPocz = true, r.PrawoMarzy = false; }, 0, "WartKonc", "-"},
      {12, bezPrawa(karta), 0, "WartPrzych", ""},
      {12, bezPrawa(karta), 0, "CenaPrzych", ""},
      {12, karta, 0, "CenaPrzych", "2.50"},
      {12, karta, 1, "NrDok", "FV 1 (rabat)"},
      {12, karta, 2, "NrDok", "FV 1 (narzut)"},
      {12, karta, 1, "IloscRozchod", ""},
      {12, karta, 1, "WartRozch", "-2.00"},
      {12, karta, 3, "IloscPrzychod", "5"},
      {12, karta, 3, "Ilosc", "0"},
      {14, ranking, 0, "Nazwa", "Hurtownia"},
      {14, ranking, 0, "KontrahentSkrot", "Hurt"},
      {14, ranking, 0, "UdzialWSprzed", "12.50"},
      {14, bezPrawa(ranking), 0, "MarzaKwota", ""},
      {14, ranking, 1, "Nazwa", ""},
  };
  // Every cell is checked twice, once through getCellText and once through the column reader, so
  // both paths must agree.
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(AnsiString(p.rodzaj) + " " + AnsiString(p.wiersz) + " " + p.klucz);
    auto r = Raport(p.rodzaj, p.ustaw);
    EXPECT_EQ(Komorka(*r, p.wiersz, p.klucz).str(), p.tekst);
    // The column's reader, as the text export reads the column row after row, gives the same.
    AnsiString t = "x";
    // CzytnikKolumny picks a reader for the key once; the reader then fills the text for any row
    // index it is given.
    r->CzytnikKolumny(p.klucz)(t, p.wiersz);
    EXPECT_EQ(t.str(), p.tekst);
  }
}

// Totals cases follow the same pattern as the cells, but call getSummaryText with a totals row
// index.
TEST(TabelaRodzajow, TotalsOfEveryKind) {
  struct Przypadek {
    int rodzaj;
    TUstaw ustaw;
    int wiersz;
    const char* klucz;
    const char* tekst;
  };
  // Wybor 12 groups the stock on a day by supplier, with one group whose sums drive the margin
  // totals. With MarzaWStu set, the percentage changes from 25.00 to 20.00.
  auto dostawcy = [](TRapObrMag& r) {
    r.Wybor = 12;
    SprzZakKontrRec d;
    d.Sumy[3] = 80, d.Sumy[16] = 20, d.Sumy[22] = 4;
    r.GrupyDostawcow.Dodaj(d);
  };
  // The card totals are read from the card's own counters, not from its rows; this card has none.
  auto karta = [](TRapObrMag& r) {
    auto k = std::make_unique<KartaMagTow>();
    k->IloscPrzychod = 5, k->IloscRozchod = 2, k->KorektaRozch = -0.0001, k->WartPoz6Minus = 1;
    r.KartaMagAktualna = k.get();
    r.KartyMagazynowe.push_back(std::move(k));
  };
  // Totals rows outside the range, -1 or 4 for kind 2, give "". For kind 9 row 2, RazemWart 1.004
  // plus ZeroweWart 0.002 is 1.006, shown as "1.01". CenyZak 2 keeps MarzaKwota visible without
  // PrawoMarzy for kind 9, yet hides it for kind 14. The kind 8 stock total disappears once split
  // into deliveries.
  const Przypadek przypadki[] = {
      {2, Obroty, 3, "WartKon", "10.00"},
      {2, Obroty, 0, "WagaIloscPocz", "1.50"},
      {2, Obroty, 1, "Nazwa", "W tym rabaty:"},
      {2, Obroty, 2, "WartPocz", ""},
      {2, Obroty, 4, "Nazwa", ""},
      {2, Obroty, -1, "Nazwa", ""},
      {4, Sprzedaz, 0, "WartZakVAT", "2.30"},
      {4, [](TRapObrMag& r) { Sprzedaz(r), r.PrawoMarzy = false; }, 0, "WartZakNet", ""},
      {4, [](TRapObrMag& r) { Sprzedaz(r), r.LiczOdchylenia = true; }, 1, "Nazwa", "Odchylenia:"},
      {4, [](TRapObrMag& r) { Sprzedaz(r), r.LiczOdchylenia = true; }, 1, "WartSprzNet", "-0.02"},
      {4, Sprzedaz, 1, "Nazwa", "W tym przeceny:"},
      {5, [](TRapObrMag& r) { r.SumaWaga = 2; }, 0, "WagaIlosc", "2.00"},
      {5, [](TRapObrMag& r) { r.SumaStanVAT = 3, r.SumaWartPocz = 9; }, 0, "StanVAT", "3.00"},
      {5, [](TRapObrMag& r) { r.SumaStanIlosc = 4.5, r.SumaIloscKon = 9; }, 0, "StanIlosc", "4.5"},
      {5, [](TRapObrMag& r) { r.SumaStanWart = 6, r.SumaWartKon = 9; }, 0, "StanWart", "6.00"},
      {5, [](TRapObrMag& r) { r.SumaMarzaKwota = 7; }, 0, "MarzaKwota", "7.00"},
      {4, [](TRapObrMag& r) { Sprzedaz(r), r.SumaMarzaKwota = 0.5, r.SumaStanWart = 9; }, 0, "MarzaKwota", "0.50"},
      {5, {}, 0, "StanCena", ""},
      {8, [](TRapObrMag& r) { r.DaneZaleg->Sumy[DaneTowZaleg::SumaStan] = 6; }, 0, "StanIlosc", "6"},
      {8, [](TRapObrMag& r) { r.DaneZaleg->Sumy[DaneTowZaleg::SumaStan] = 6, r.TowZalegRozbicieNaDostawy = true; }, 0, "StanIlosc", ""},
      {8, {}, 0, "WartPrzec", "0.00"},
      {9, [](TRapObrMag& r) { r.DaneStanow->Sumy[DaneStanowNaDzien::RazemWart] = 1.004, r.DaneStanow->Sumy[DaneStanowNaDzien::ZeroweWart] = 0.002; }, 2, "StanWart",
       "1.01"},
      {9, [](TRapObrMag& r) { r.DaneStanow->Sumy[DaneStanowNaDzien::RazemMarzaKwota] = 5, r.PrawoMarzy = false; }, 0, "MarzaKwota", ""},
      {9, [](TRapObrMag& r) { r.DaneStanow->Sumy[DaneStanowNaDzien::RazemMarzaKwota] = 5, r.PrawoMarzy = false, r.CenyZak = 2; }, 0, "MarzaKwota",
       "5.00"},
      {9, [](TRapObrMag& r) { r.DaneStanow->Sumy[DaneStanowNaDzien::RazemMarzaProc] = 7, r.PrawoMarzy = false; }, 0, "MarzaProc", "7.00"},
      {9, [](TRapObrMag& r) { r.DaneStanow->Sumy[DaneStanowNaDzien::RazemWaga] = 2; }, 0, "WagaIlosc", ""},
      {9, dostawcy, 0, "MarzaProc", "25.00"},
      {9, [&](TRapObrMag& r) { dostawcy(r), r.MarzaWStu = 1; }, 0, "MarzaProc", "20.00"},
      {9, [&](TRapObrMag& r) { dostawcy(r), r.PrawoMarzy = false; }, 0, "MarzaProc", ""},
      {9, [&](TRapObrMag& r) { dostawcy(r), r.PrawoMarzy = false; }, 0, "MarzaKwota", "20.00"},
      {9, [&](TRapObrMag& r) { dostawcy(r), r.WybranyDostawca = 1; }, 0, "Nazwa", ""},
      {10, [](TRapObrMag& r) { r.HistoriaStanuRob->UstawDni(StrToDate("2025-03-01"), StrToDate("2025-03-01")); }, 0,
       "Stan_0", "0"},
      {10, {}, 1, "Nazwa", ""},
      {11, [](TRapObrMag& r) { r.SekcjaOpakZaleg = 2; }, 0, "Nazwa", "Razem:"},
      {13, {}, 0, "Nazwa", ""},
      {12, karta, 0, "NrDok", "Razem:"},
      {12, karta, 0, "Data", ""},
      {12, [&](TRapObrMag& r) { karta(r), r.KartaSprzedaz = true; }, 0, "Ilosc", "-3"},
      {12, karta, 0, "StanKonc", "-"},
      {12, karta, 1, "WartRozch", "1.00"},
      {12, karta, 2, "Nazwa", ""},
      {12, karta, 2, "NrDok", "Rabaty:"},
      {14, [](TRapObrMag& r) { r.Ranking->Sumy[DaneRankingu::SumaMarzaKwota] = 4, r.CenyZak = 2; }, 0, "MarzaKwota", ""},
      {14, [](TRapObrMag& r) { r.Ranking->Sumy[DaneRankingu::SumaWartSprzNet] = 4; }, 0, "WartSprzNet", "4.00"},
      {14, [](TRapObrMag& r) { r.Ranking->Sumy[DaneRankingu::SumaWartSprzNet] = 4; }, 1, "WartSprzNet", ""},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(AnsiString(p.rodzaj) + " " + AnsiString(p.wiersz) + " " + p.klucz);
    auto r = Raport(p.rodzaj, p.ustaw);
    EXPECT_EQ(Suma(*r, p.wiersz, p.klucz).str(), p.tekst);
  }
  // A card report is expected to keep three totals rows; the rabat row is the third.
  auto r = Raport(12, karta);
  EXPECT_EQ(r->getSummaryRowCount(), 3);
}

// Each case asks for the object under row 0 of one column. It checks the return value, the type
// written and the single id pair added.
TEST(TabelaRodzajow, ObjectsUnderCells) {
  struct Przypadek {
    int rodzaj;
    TUstaw ustaw;
    const char* klucz;
    bool jest;
    int typ;  // -1: not written
    int id1, id2;
  };
  // One row is put into every holder, with a ranking row for id 5, so any kind finds a row 0. JMId
  // 4 and the two numbers let the cases see which fields become ids.
  auto wiersz = [](int wybor, int klucz, int asId) {
    return [=](TRapObrMag& r) {
      r.Wybor = wybor;
      ObrMagRec w = Wiersz(klucz, "W");
      // Liczba1 2 and Liczba2 9 come back as the pair (9, 2) for NrDok in kind 8. JMId 4 comes
      // back as (4, -1) for JMNazwa.
      w.AsId = asId, w.JMId = 4, w.Liczba1 = 2, w.Liczba2 = 9;
      r.BufObrotow.Dodaj(w);
      r.DaneZaleg->Wiersze.Dodaj(w);
      ObrMagBuf b;
      b.Dodaj(w);
      r.DaneIlWart->UstawWiersze(b);
      r.Ranking->DodajWiersz(5, "D", "d");
    };
  };
  // DokId 11 and SklepId 1 give the NrDok object (11, 1), and DokIdFaktury 12 gives (12, 1) for
  // NrFaktury. KontrId 0 leaves Kontrahent without an object.
  auto karta = [](TRapObrMag& r) {
    auto k = std::make_unique<KartaMagTow>();
    KartaMagRec w;
    w.DokId = 11, w.SklepId = 1, w.KontrId = 0, w.DokIdFaktury = 12;
    k->Wiersze.Dodaj(w);
    r.KartaMagAktualna = k.get();
    r.KartyMagazynowe.push_back(std::move(k));
  };
  // A false return can still write a type and an id. With Wybor 3 and key 0, kind 4 reports type 3
  // with (0, -1). With BezDrzewa, an AsId of -3 becomes id 3 under type 2.
  const Przypadek przypadki[] = {
      {4, wiersz(0, 7, 1), "Nazwa", true, 0, 7, -1},
      {4, [&](TRapObrMag& r) { wiersz(2, 7, -3)(r), r.BezDrzewa = true; }, "Nazwa", true, 2, 3, -1},
      {4, wiersz(2, 7, -3), "Nazwa", false, -1, 0, 0},  // a display row the tree does not map
      {4, wiersz(3, 0, 1), "Nazwa", false, 3, 0, -1},
      {4, wiersz(16, 7, 1), "Nazwa", false, -1, 0, 0},
      {4, wiersz(0, 7, 1), "Kat", false, -1, 0, 0},
      {4, wiersz(0, 7, 1), "IdTowaru", true, 0, 7, -1},
      {4, wiersz(0, 7, 1), "JMNazwa", true, 4, 4, -1},
      {5, wiersz(11, 7, 1), "Nazwa", false, -1, 0, 0},
      {5, wiersz(0, 7, 1), "IdTowaru", false, -1, 0, 0},
      {8, wiersz(4, 0, 1), "Nazwa", false, 1, 0, -1},
      {8, wiersz(0, 7, 1), "NrDok", true, 8, 9, 2},
      {8, wiersz(0, 7, 1), "Producent", false, -1, 0, 0},
      {14, wiersz(0, 7, 1), "Nazwa", true, 1, 5, -1},
      {14, wiersz(0, 7, 1), "UdzialWSprzed", false, -1, 0, 0},
      {12, karta, "NrDok", true, 8, 11, 1},
      {12, karta, "Kontrahent", false, -1, 0, 0},
      {12, karta, "NrFaktury", true, 8, 12, 1},
      {3, wiersz(0, 7, 1), "Nazwa", false, -1, 0, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(AnsiString(p.rodzaj) + " " + p.klucz);
    auto r = Raport(p.rodzaj, p.ustaw);
    // The type is seeded with -1, matching the case value that means the method must not write it.
    int typ = -1;
    TMacSetOfCoords ids;
    AnsiString t = "x";
    // The result is compared through != 0 so that it can be matched against the bool in the case.
    EXPECT_EQ(r->getObiektKomorki(0, p.klucz, typ, &ids, t) != 0, p.jest);
    EXPECT_EQ(typ, p.typ);
    // ASSERT stops the case before Contains when the set has the wrong size, since a wrong count
    // makes the pair check meaningless.
    ASSERT_EQ(ids.GetCount(), p.typ < 0 ? 0 : 1);
    if (p.typ >= 0) {
      EXPECT_TRUE(ids.Contains(p.id1, p.id2));
    }
  }
}

// Each case sets one stock row and the deviation option, then reads the colours of one column. The
// backgrounds are compared as the numbers given.
TEST(TabelaRodzajow, StockDeviationColours) {
  struct Przypadek {
    double stan, min, max;
    int odchylenia;
    const char* klucz;
    bool zaznaczona;
    int tlo;
  };
  // A stock of 4 under a minimum of 10 colours OdchMin only when OdchyleniaStanow covers the
  // minimum, and selection gives another background. A stock equal to the minimum, a maximum of 0,
  // option 0 or another column all leave the seeded colours.
  const Przypadek przypadki[] = {
      {4, 10, 0, 1, "OdchMin", false, 0x2211FF}, {4, 10, 0, 3, "OdchMin", true, 0x2200DD},
      {4, 4, 0, 1, "OdchMin", false, 7},         {50, 0, 0, 2, "OdchMax", false, 7},
      {50, 0, 20, 2, "OdchMax", false, 0x2211FF}, {50, 0, 20, 1, "OdchMax", false, 7},
      {4, 10, 0, 0, "OdchMin", false, 7},         {4, 10, 0, 1, "StanIlosc", false, 7},
  };
  for (const Przypadek& p : przypadki) {
    auto r = Raport(5, [&](TRapObrMag& r) {
      r.OdchyleniaStanow = p.odchylenia;
      ObrMagRec w;
      w.StanIlosc = p.stan, w.StanMin = p.min, w.StanMax = p.max;
      ObrMagBuf b;
      b.Dodaj(w);
      r.DaneIlWart->UstawWiersze(b);
    });
    // The seeds 7 and 8 show untouched output. Whenever the background changes, the text colour
    // must change with it.
    int tlo = 7, tekst = 8;
    r->getCellColors(0, p.klucz, tlo, tekst, p.zaznaczona);
    EXPECT_EQ(tlo, p.tlo);
    EXPECT_EQ(tekst, p.tlo == 7 ? 8 : 0xFFFFFF);
  }
  // Kind 8 with no rows must leave the colours as they were.
  auto r = Raport(8);
  int tlo = 7, tekst = 8;
  r->getCellColors(0, "OdchMin", tlo, tekst, false);
  EXPECT_EQ(tlo, 7);
}

// ---- lists

TEST(TabelaRodzajow, ListsAndTheirChoices) {
  // kind 11: sections and counterparties
  auto r = Raport(11, [](TRapObrMag& r) {
    OpakZalegRec k;
    // k is reused for three sections, and its rows are emptied each time so that each section
    // holds only its own row.
    for (const char* n : {"<sklep>", "A", "B"}) {
      k.Nazwa = n;
      k.Wiersze.Czysc();
      k.Wiersze.Dodaj(Wiersz(1, n));
      r.OpakZalegInne.Dodaj(k);
    }
    r.DniZalegania = 30;
  });
  RapDescRec opis;
  // The Uwaga12 description carries DniZalegania as the text "30".
  ASSERT_TRUE(r->getRapDesc("Uwaga12", &opis));
  EXPECT_EQ(opis.DescValues.Strings(0).str(), "30");
  opis.Czysc();
  EXPECT_FALSE(r->getRapDesc("Lista12", &opis));  // section 0 is empty
  // A section is chosen through Lista12 and then item 1 through Lista11. KontrOpakZaleg is still
  // expected to be 0 afterwards.
  r->ZmianaListy("Lista12", "2");
  r->ZmianaListy("Lista11", "1");
  EXPECT_EQ(r->KontrOpakZaleg, 0);
  opis.Czysc();
  ASSERT_TRUE(r->getRapDesc("Lista12", &opis));
  EXPECT_EQ(opis.DescValues.Text().str(), "<sklep>\r\nA\r\nB\r\n");
  // A non-numeric choice "x" falls back to the first section, "<sklep>", while "2" selects "B".
  r->ZmianaListy("Lista12", "x");
  EXPECT_EQ(Komorka(*r, 0, "Nazwa").str(), "<sklep>");
  r->ZmianaListy("Lista12", "2");
  EXPECT_EQ(Komorka(*r, 0, "Nazwa").str(), "B");
  // An unknown list name returns false.
  EXPECT_FALSE(r->getRapDesc("Lista21", &opis));

  // kind 9: suppliers
  auto d = Raport(9, [](TRapObrMag& r) {
    // Two supplier groups: the first has no rows and the second has one. Until a supplier is
    // chosen the report has no data.
    r.Wybor = 12;
    SprzZakKontrRec s;
    s.Nazwa = "<dostawca nieznany>";
    r.GrupyDostawcow.Dodaj(s);
    s.Nazwa = "Hurt";
    s.Wiersze1.Dodaj(Wiersz(1, "Mąka"));
    r.GrupyDostawcow.Dodaj(s);
  });
  // No supplier is chosen yet, so no data is shown even though the second group holds a row.
  EXPECT_FALSE(d->CzySaDane());
  opis.Czysc();
  ASSERT_TRUE(d->getRapDesc("Lista11", &opis));
  EXPECT_EQ(opis.DescCaption.str(), "Dostawca:");
  d->ZmianaListy("Lista11", "1");
  EXPECT_TRUE(d->CzySaDane());
  EXPECT_EQ(d->getRowCount(), 1);
  // Choosing "2", past the two groups, leaves no rows. Setting WybranyDostawca to -1 directly also
  // gives zero rows.
  d->ZmianaListy("Lista11", "2");
  EXPECT_EQ(d->getRowCount(), 0);
  EXPECT_FALSE(d->CzySaDane());
  d->WybranyDostawca = -1;
  EXPECT_EQ(d->getRowCount(), 0);

  // kind 12: the card chosen, and the sort request after it skipped
  auto k = Raport(12, [](TRapObrMag& r) {
    // Three cards, each holding rows with documents B then A, so sorting by NrDok can be seen on
    // any card.
    for (int id : {1, 2, 3}) {
      auto c = std::make_unique<KartaMagTow>();
      c->TowId = id;
      c->Nazwa = "T=" + AnsiString(id);
      KartaMagRec w;
      w.NrDok = "B";
      c->Wiersze.Dodaj(w);
      w.NrDok = "A";
      c->Wiersze.Dodaj(w);
      r.KartyMagazynowe.push_back(std::move(c));
    }
    r.KartaMagAktualna = r.KartyMagazynowe[0].get();
  });
  opis.Czysc();
  ASSERT_TRUE(k->getRapDesc("Lista11", &opis));
  EXPECT_EQ(opis.DescValues.Strings(2).str(), "T-3");
  // The choice is a zero-based index: "2" selects the third card, TowId 3. An out-of-range or
  // non-numeric choice selects the first card.
  k->ZmianaListy("Lista11", "2");
  EXPECT_EQ(k->KartaMagAktualna->TowId, 3);
  // Each of these choices is expected to land on the first card, TowId 1.
  for (const char* w : {"7", "abc", "-1"}) {
    k->ZmianaListy("Lista11", w);
    EXPECT_EQ(k->KartaMagAktualna->TowId, 1);
  }
  // After the list change the first sort request leaves B,A as it was, and the second sorts to
  // A,B. Moving to another card then shows it already sorted.
  k->Sortuj("NrDok", 1);
  EXPECT_EQ(Kolejnosc(*k, "NrDok").str(), "B,A");
  k->Sortuj("NrDok", 1);
  EXPECT_EQ(Kolejnosc(*k, "NrDok").str(), "A,B");
  k->ZmianaListy("Lista11", "1");
  EXPECT_EQ(Kolejnosc(*k, "NrDok").str(), "A,B");  // every card was sorted
  // A card sorts descending by default. SortujPoDacieRosnaco makes it ascending, and
  // ZTekstuParametrow turns it back to -1.
  EXPECT_EQ(k->getDomyslnyKierunekSortowania(), -1);
  k->SortujPoDacieRosnaco = true;
  EXPECT_EQ(k->getDomyslnyKierunekSortowania(), 1);
  k->ZTekstuParametrow = true;
  EXPECT_EQ(k->getDomyslnyKierunekSortowania(), -1);
}

// ---- sorting

TEST(TabelaRodzajow, SortOrders) {
  // Each case sorts a fresh report of one kind by one key and direction, then reads the names in
  // table order.
  struct Przypadek {
    int rodzaj;
    const char* klucz;
    int kierunek;
    const char* kolejnosc;
  };
  // Three rows: (key 3, "B", 5), (key 1, "A", 5), (key 2, "C", 1) in the column's field.
  auto wypelnij = [](TRapObrMag& r) {
    struct {
      int klucz;
      const char* nazwa;
      double liczba;
    } dane[] = {{3, "B", 5}, {1, "A", 5}, {2, "C", 1}};
    // The same value goes into several numeric fields, so a single fixture covers the sort column
    // of each kind.
    ObrMagBuf b;
    for (const auto& d : dane) {
      ObrMagRec w = Wiersz(d.klucz, d.nazwa);
      // A and B tie at 5. Ascending gives A before B, and descending reverses the whole order to
      // B,A,C, tie included.
      w.IloscPocz = w.WartRozch = w.StanWart = w.WartPrzec = d.liczba;
      b.Dodaj(w);
      ObrMagMiniRec m;
      m.Klucz = d.klucz, m.Nazwa = d.nazwa, m.IloscPrzych = d.liczba;
      r.DaneObrotow->Wiersze.Dodaj(m);
      r.Ranking->DodajWiersz(d.klucz, d.nazwa, "");
      r.Ranking->GetWiersz(r.Ranking->GetIlosc() - 1)->WartRozch = d.liczba;
      HistStanuRec h;
      h.Nazwa = d.nazwa;
      r.HistoriaStanow->Dodaj(h);
    }
    // The same three rows are copied into every holder, so each kind sorts identical data.
    r.BufObrotow = b;
    r.DaneZaleg->Wiersze = b;
    r.DaneIlWart->UstawWiersze(b);
    r.DaneStanow->Wiersze.UstawBuf(b);
  };
  // Columns that cannot be sorted, such as Opis1 or the weight columns, keep the input order
  // B,A,C. Kind 4 by IdTowaru ascending follows the keys 1, 2, 3, giving A,C,B.
  const Przypadek przypadki[] = {
      {2, "IloscPrzych", 1, "C,A,B"},  {2, "IloscPrzych", -1, "B,A,C"}, {2, "Opis1", 1, "B,A,C"},
      {2, "WagaIloscPocz", 1, "B,A,C"}, {3, "IloscPocz", -1, "B,A,C"}, {4, "WartSprzNet", -1, "B,A,C"},
      {4, "Nazwa", -1, "C,B,A"},      {4, "IdTowaru", 1, "A,C,B"},     {5, "StanWart", 1, "C,A,B"},
      {5, "WagaIlosc", 1, "B,A,C"},   {8, "WartPrzec", -1, "B,A,C"},   {9, "Nazwa", 1, "A,B,C"},
      {9, "WagaIlosc", 1, "B,A,C"},   {10, "Nazwa", -1, "C,B,A"},      {10, "Stan_0", 1, "B,A,C"},
      {14, "WartSprzNet", -1, "A,B,C"}, {14, "KontrahentSkrot", 1, "B,A,C"}, {14, "Nazwa", 1, "A,B,C"},
  };
  // A fresh report per case keeps one sort from affecting the next.
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(AnsiString(p.rodzaj) + " " + p.klucz + " " + AnsiString(p.kierunek));
    auto r = Raport(p.rodzaj, wypelnij);
    r->Sortuj(p.klucz, p.kierunek);
    EXPECT_EQ(Kolejnosc(*r).str(), p.kolejnosc);
  }
}

// Each case checks whether a column can be sorted and whether it is the default sort column for
// the kind and setup.
TEST(TabelaRodzajow, SortabilityAndDefaultColumns) {
  struct Przypadek {
    int rodzaj;
    TUstaw ustaw;
    const char* klucz;
    bool sortowalna;
    bool domyslna;
  };
  // Sortability depends on the kind and settings: AktCenaEw sorts in kind 4 but not kind 2, and
  // StanKonc on a card sorts only with WyliczWartPocz. The default column is Nazwa for kinds 8 and
  // 9, Data for the card and Miesiac for kind 4 with Wybor 10.
  const Przypadek przypadki[] = {
      {2, {}, "AktCenaEw", false, false},  {4, {}, "AktCenaEw", true, false},
      {2, {}, "RabatBrutto", false, false}, {2, {}, "Nazwa", true, false},
      {4, [](TRapObrMag& r) { r.Wybor = 10; }, "Miesiac", true, true},
      {4, [](TRapObrMag& r) { r.Wybor = 10; }, "Nazwa", true, false},
      {5, {}, "OdchMax", true, false},      {5, {}, "WagaIlosc", false, false},
      {5, {}, "MagId_2_StanIlosc", false, false},
      {8, {}, "IleDniZalega", true, false}, {8, {}, "Nazwa", true, true},
      {9, {}, "WagaIlosc", false, false},   {9, {}, "Nazwa", true, true},
      {10, {}, "Stan_0", false, false},     {10, {}, "Kod", true, false},
      {11, {}, "WartSpBrt", true, false},   {11, {}, "Asort", false, false},
      {13, {}, "RozchodFakt", true, false}, {13, {}, "Ilosc", false, false},
      {12, {}, "StanKonc", false, false},   {12, [](TRapObrMag& r) { r.WyliczWartPocz = true; }, "StanKonc", true, false},
      {12, {}, "UzId", false, false},       {12, {}, "Data", true, true},
      {14, {}, "KontrahentSkrot", false, false}, {16, {}, "Nazwa", true, false},
      {2, [](TRapObrMag& r) { r.Wybor = 2; }, "Nazwa", true, true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(AnsiString(p.rodzaj) + " " + p.klucz);
    auto r = Raport(p.rodzaj, p.ustaw);
    EXPECT_EQ(r->CzySortowalna(p.klucz), p.sortowalna);
    EXPECT_EQ(r->CzyDomyslnaKolumnaSortowania(p.klucz), p.domyslna);
  }
  // Only kinds 5 and 9 are checked for a fixed chart type here.
  for (int rodzaj : {5, 9}) EXPECT_TRUE(Raport(rodzaj)->CzyStalyTypWykresu());
}

// ---- charts

TEST(TabelaRodzajow, ChartSeriesAndPoints) {
  // Without PrawoMarzy, kind 2 charts only quantity series. The values after "=" are compared as
  // given.
  auto r = Raport(2, [](TRapObrMag& r) {
    r.PrawoMarzy = false;
    r.DataPocz = StrToDate("2025-03-01"), r.DataKon = StrToDate("2025-03-31");
    ObrMagMiniRec w;
    w.Nazwa = "Mąka", w.IloscPrzych = 3;
    r.DaneObrotow->Wiersze.Dodaj(w);
  });
  TStringList serie;
  r->getChartParams(&serie);
  // Each series is written as a title and a value joined by "=", one per line.
  EXPECT_EQ(serie.Text().str(), "Ilość początkowa=0\r\nIlość przychód=2\r\nIlość rozchód=4\r\nIlość końcowa=6\r\n");
  int punkty = 0;
  AnsiString tytul, etykieta;
  // Series 1 covers the period, so its caption holds both dates, while series 0 names only the
  // start date. One point per data row.
  r->getChartCaption(1, punkty, tytul);
  EXPECT_EQ(tytul.str(), "Ilość przychód 2025-03-01 - 2025-03-31");
  EXPECT_EQ(punkty, 1);
  r->getChartCaption(0, punkty, tytul);
  EXPECT_EQ(tytul.str(), "Ilość początkowa 2025-03-01");
  double y = 0;
  r->getChartY(1, 0, y, etykieta);
  EXPECT_EQ(y, 3);
  EXPECT_EQ(etykieta.str(), "Mąka");

  // Kind 4 with Wybor 16 charts by till. Series 1 reads IloscPocz, shown as 7.
  auto s = Raport(4, [](TRapObrMag& r) {
    r.PrawoMarzy = false, r.Wybor = 16;
    ObrMagRec w = Wiersz(1, "Kasa 1");
    w.IloscPocz = 7;
    r.BufObrotow.Dodaj(w);
  });
  s->getChartCaption(1, punkty, tytul);
  // The "wg kas" suffix follows the end date with no space between them.
  EXPECT_EQ(tytul.str(), "Ilość sprzedana " + DateToStr(s->DataPocz).str() + " - " + DateToStr(s->DataKon).str() +
                             "wg kas");
  s->getChartY(1, 0, y, etykieta);
  EXPECT_EQ(y, 7);
  double x = 0;
  etykieta = "x";
  // getChartX returns the point index itself as x, here 5, and clears the label.
  s->getChartX(0, 5, x, etykieta);
  EXPECT_EQ(x, 5);
  EXPECT_TRUE(etykieta.IsEmpty());

  // The ranking without PrawoMarzy has two series, the second being the share of sales.
  // getChartType is expected to be 1.
  auto k = Raport(14, [](TRapObrMag& r) {
    r.PrawoMarzy = false;
    r.Ranking->DodajWiersz(5, "Hurt", "");
    r.Ranking->GetWiersz(0)->UdzialWSprzed = 40;
  });
  k->getChartParams(&serie);
  EXPECT_EQ(serie.Count(), 2);
  k->getChartY(1, 0, y, etykieta);  // the second line is the share of sales
  EXPECT_EQ(y, 40);
  EXPECT_EQ(etykieta.str(), "Hurt");
  EXPECT_EQ(k->getChartType(), 1);

  // A history with Param1 2 and one goods row spread over two days.
  auto h = Raport(10, [](TRapObrMag& r) {
    r.Param1 = 2;
    HistStanuRec w;
    w.Nazwa = "Mąka";
    w.UstawDni(StrToDate("2025-03-01"), StrToDate("2025-03-02"));
    r.HistoriaStanow->Dodaj(w);
  });
  // The caption ends with " dla: " and the goods name. Series 1 is expected to have no points.
  h->getChartCaption(0, punkty, tytul);
  EXPECT_EQ(tytul.str(), " dla: Mąka");
  h->getChartCaption(1, punkty, tytul);
  EXPECT_EQ(punkty, 0);
  h->getChartX(0, 1, x, etykieta);
  EXPECT_EQ(x, 1);
  EXPECT_TRUE(etykieta.IsEmpty());
}

// ---- texts shared by the kinds

TEST(TabelaRodzajow, ParameterValueTranslation) {
  // A table row begins with the parameter name and lists its value texts after it. A row holding
  // only nullptr ends the table.
  static const char* const kTabela[][11] = {
      {"Strona", "Zakup", "Sprzedaz", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
      {nullptr},
  };
  struct Przypadek {
    const char* wartosc;
    const char* tekst;
  };
  // The value is a zero-based index past the name, so "1" picks "Sprzedaz". An empty slot ("7") or
  // a place past the row ("12") returns the value unchanged, and so do "1,5" and "-1". A date
  // value is re-ordered day first with dots.
  const Przypadek przypadki[] = {
      {"1", "Sprzedaz"}, {"7", "7"}, {"12", "12"}, {"2025-03-31", "31.03.2025"}, {"1,5", "1,5"}, {"-1", "-1"},
  };
  for (const Przypadek& p : przypadki) EXPECT_EQ(TRapObrMag::TlumaczWartoscParametru("Strona", p.wartosc, kTabela).str(), p.tekst);
  // A parameter name missing from the table returns the value as it was.
  EXPECT_EQ(TRapObrMag::TlumaczWartoscParametru("Inny", "1", kTabela).str(), "1");
  // A text that is neither a number nor a date raises EConvertError.
  EXPECT_THROW(TRapObrMag::TlumaczWartoscParametru("Strona", "abc", kTabela), EConvertError);
}

TEST(TabelaRodzajow, VatRateWithEarlierRates) {
  struct Przypadek {
    int tryb;
    int towId;
    const char* tekst;
  };
  // Goods 7 has an earlier rate of 8%. Mode 1 shows both rates as "8/23", mode 2 only the earlier
  // one, and modes 0 and 5 only the current one. Goods without an earlier rate show "23", and id
  // -1 in mode 1 shows "".
  const Przypadek przypadki[] = {
      {0, 7, "23"}, {1, 7, "8/23"}, {1, 9, "23"}, {2, 7, "8"}, {2, 9, "23"}, {1, -1, ""}, {5, 7, "23"},
  };
  for (const Przypadek& p : przypadki) {
    // Each case gets its own report, so the earlier rate added below exists once per case.
    auto r = Raport(4);
    r->PoprzStawkiVat.Add(7, 800);
    r->TrybPoprzStawekVat = p.tryb;
    EXPECT_EQ(TekstStawkiVat(*r, p.towId, 2300).str(), p.tekst);
  }
}

TEST(TabelaRodzajow, SecondPeriodColumns) {
  struct Przypadek {
    double a, b, zmiana;
  };
  // The change is (a - b) / b × 100 rounded to two places: 1 against 3 gives -66.67. Values this
  // small count as zero, and a zero base gives 100 whatever the sign of a.
  const Przypadek przypadki[] = {{150, 100, 50},  {50, 100, -50},    {1, 3, -66.67}, {0, 0, 0},
                                 {0.00005, 0.00002, 0}, {5, 0, 100}, {-5, 0, 100}};
  for (const Przypadek& p : przypadki) EXPECT_DOUBLE_EQ(TOrxRapBase::ZmianaProcentowa(p.a, p.b), p.zmiana);
  // Both arrays are indexed by kinds 0 to 5. Kind 4 has no key suffix but does have a prefix, and
  // kind 5 has neither.
  const char* przyrostki[] = {"", "Okr2", "ZmOkr2", "ZmPOkr2", "", ""};
  const char* prefiksy[] = {"", "Okr. 2: ", "Zm.: ", "Zm. %:", "Dwa okr.: ", ""};
  // Kind -1 is also checked, and a negative kind gives an empty key and an empty prefix.
  for (int rodzaj = -1; rodzaj <= 5; ++rodzaj) {
    EXPECT_EQ(TOrxRapBase::getKluczOkresu2(rodzaj).str(), rodzaj < 0 ? "" : przyrostki[rodzaj]);
    EXPECT_EQ(TOrxRapBase::getPrefix(rodzaj).str(), rodzaj < 0 ? "" : prefiksy[rodzaj]);
  }
}

}  // namespace
