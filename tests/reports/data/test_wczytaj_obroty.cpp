// The position reader on both engines: movements, passes, progress and abort, optional
// columns, rounding, and the position view's defaults.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/db/KMQuery.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/DmPomBuf.h"
#include "reports/data/NormalnaPozDok.h"
#include "reports/data/ObrMagTowBuf.h"
#include "platform/suite/RapPostep.h"
#include "tests/support/TestDatabase.h"

namespace {

// Records what the reader reports and answers the abort question as told.
struct Postep : IRapPostep {
  // Each callback appends a tagged entry, so one vector records the reader's calls and their
  // order: 1:, 2: and 3: for the three text lines, P: for progress, and ? for each abort check.
  void UstawTekst1(const AnsiString& t) override { zdarzenia.push_back("1:" + t.str()); }
  void UstawTekst2(const AnsiString& t) override { zdarzenia.push_back("2:" + t.str()); }
  void UstawTekst3(const AnsiString& t) override { zdarzenia.push_back("3:" + t.str()); }
  void UstawProgress(int p) override { zdarzenia.push_back("P:" + std::to_string(p)); }
  // Logs the check before answering, so tests can count checks even when no stop is asked.
  bool CzyPrzerwac() override {
    zdarzenia.push_back("?");
    return przerwij;
  }
  std::vector<std::string> zdarzenia;
  bool przerwij = false;
};

// Query giving every column the reader uses. The LEFT JOIN with COALESCE yields KontrId 0 for a
// document without DokKontr, and inactive documents are left out. Opcja3 and DataPom are renamed
// to the CzyLuznaFKor and DataDodFKor columns the reader looks for.
const char* kPelneSQL =
    "SELECT PD.*, D.TypDok, D.Data, D.KolejnyWDniu, D.Opcja1, D.Opcja2, D.DataDod, D.MagId, D.UzId, "
    "D.PoziomCen, COALESCE(DK.KontrId, 0) AS KontrId, "
    "(SELECT K.Nazwa FROM Kontrahent K WHERE K.KontrId = DK.KontrId) AS KontrNazwa, "
    "D.Opcja3 AS CzyLuznaFKor, D.DataPom AS DataDodFKor "
    "FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId LEFT OUTER JOIN DokKontr DK ON DK.DokId = D.DokId "
    "WHERE D.Aktywny <> 0 ORDER BY D.Data, D.KolejnyWDniu, PD.Kolejnosc";

// Fixture with one TDmPomBuf per test. Its progress provider reads sink each time it is called, so
// a test can point sink at a Postep after the module exists.
class Czytnik : public kvtest::EngineTest {
protected:
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, 0, Db(), 0);
    modul = std::make_unique<TDmPomBuf>(nullptr, [this]() -> IRapPostep* { return sink; }, wykazy.get());
  }

  // Inserts a document with MagId 1, UzId 7, PoziomCen 1 and Opcja2 0. dataDod and dataPom are
  // pasted as SQL text, so each is NULL or a quoted timestamp. A DokKontr row is added only for a
  // nonzero kontr.
  void Dok(int id, int typ, const char* data, int kolejny, int opcja1 = 0, const char* dataDod = "NULL",
           int kontr = 0, int opcja3 = 0, const char* dataPom = "NULL", int aktywny = 1) {
    Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, Opcja1, Opcja2, Opcja3, DataDod, DataPom, MagId, "
         "UzId, PoziomCen, Aktywny) VALUES (" +
         std::to_string(id) + "," + std::to_string(typ) + ",'" + data + "'," + std::to_string(kolejny) + "," +
         std::to_string(opcja1) + ",0," + std::to_string(opcja3) + "," + dataDod + "," + dataPom + ",1,7,1," +
         std::to_string(aktywny) + ")");
    if (kontr) Exec("INSERT INTO DokKontr (DokId, KontrId) VALUES (" + std::to_string(id) + "," + std::to_string(kontr) + ")");
  }
  // Inserts a position with CenaDet 5, CenaPoRabacie 4.5, TypTowaru 0 and a NULL Podatek. The
  // quantity, price and value arguments are SQL text: NULL, or a number written as a string.
  void Poz(int dok, int kol, int tow, const char* plus, const char* minus, const char* cenaMag, int stawka = 2300,
           const char* wartosc = "NULL", const char* netto = "NULL", int typPoz = 1) {
    Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, Wartosc, "
         "CenaDet, CenaMag, Netto, Podatek, CenaPoRabacie) VALUES (" +
         std::to_string(dok) + "," + std::to_string(kol) + "," + std::to_string(tow) + "," + std::to_string(typPoz) +
         ",0," + std::to_string(stawka) + "," + plus + "," + minus + "," + wartosc + ",5," + cenaMag + "," + netto +
         ",NULL,4.5)");
  }

  // Captures the text by value, so the event still holds it after the caller's string is gone. It
  // clears the module's SQL before adding the text, so each pass starts from the same query.
  TPomBufSQLEvent Sql(std::string tekst) {
    return [tekst](TDmPomBuf* m) {
      m->CzyscSQL();
      m->DodajSQL(tekst.c_str());
    };
  }

  bool Czytaj(TPomBufSQLEvent sql, ObrMagTowBuf* towary, TPomBufPozEvent zak, TPomBufPozEvent sprz,
              TPomBufPozEvent wlasny = nullptr, TPomBufWierszEvent poWierszu = nullptr, int przebiegi = 1,
              bool linia3 = false, int co = 1000) {
    return modul->WczytajObroty(sql, 0.0, 0.0, towary, zak, sprz, wlasny, poWierszu, nullptr, "Wczytanie obrotów",
                                przebiegi, linia3, co);
  }

  std::unique_ptr<TDmORXWDWykazy> wykazy;
  std::unique_ptr<TDmPomBuf> modul;
  IRapPostep* sink = nullptr;
};

// Linear search by TowId; null when the goods have no row.
ObrMagTowRec* Wiersz(ObrMagTowBuf& b, int towId) {
  for (int i = 0; i < b.GetIlosc(); ++i) {
    auto* w = static_cast<ObrMagTowRec*>(b[i]);
    if (w->TowId == towId) return w;
  }
  return nullptr;
}

// Adds a row; the reader skips positions for goods without one.
void DodajTowar(ObrMagTowBuf& b, int towId, int magId = 0) {
  ObrMagTowRec r;
  r.TowId = towId;
  r.MagId = magId;
  b.Dodaj(r);
}

}  // namespace

// Receipt and sale are routed by the classifiers: zak returns kind 1 for type 10 and sets the
// index to 7, and sprz returns kind 3 for type 21. The row callback gets the matching row, or null
// with 3 for the position of goods 300, which has no row. The inactive document never reaches it.
TEST_P(Czytnik, ReceiptsAndSalesByClassifier) {
  Exec("INSERT INTO Kontrahent (KontrId, Nazwa) VALUES (3, 'Hurtownia Łódź')");
  Dok(1, 10, "2026-03-02", 1, 0, "NULL", 3);  // receipt
  Poz(1, 1, 100, "2.00049", "0", "10.555", 2300);
  Poz(1, 2, 200, "1", "0", "3", 800);
  Poz(1, 3, 300, "5", "0", "1");  // goods without a row: skipped
  Dok(2, 21, "2026-03-03", 1);    // sale of 0.5 at 4.5 net
  Poz(2, 1, 100, "0", "0.5", "10.555", 2300, "-2.25");
  Dok(3, 21, "2026-03-04", 1, 0, "NULL", 0, 0, "NULL", 0);  // inactive
  Poz(3, 1, 100, "0", "9", "1");

  ObrMagTowBuf towary;
  DodajTowar(towary, 200);
  DodajTowar(towary, 100);
  std::vector<int> wiersze;
  auto zak = [](TDmPomBuf*, NormalnaPozDok* p, int* idx, int*) {
    *idx = 7;
    return p->GetTypDok() == 10 ? 1 : 0;
  };
  auto sprz = [](TDmPomBuf*, NormalnaPozDok* p, int* idx, int*) {
    EXPECT_EQ(*idx, p->GetTypDok() == 10 ? 7 : 7);  // not reset between the sides
    return p->GetTypDok() == 21 ? 3 : 0;
  };
  auto poWierszu = [&](TDmPomBuf*, int n, ObrMagTowRec* w) { wiersze.push_back(w ? w->TowId : -n); };
  ASSERT_TRUE(Czytaj(Sql(kPelneSQL), &towary, zak, sprz, nullptr, poWierszu));
  EXPECT_EQ(wiersze, (std::vector<int>{100, 200, -3, 100}));

  ObrMagTowRec* w = Wiersz(towary, 100);
  ASSERT_EQ(w->Zakupy.GetIlosc(), 1);
  auto* z = static_cast<ZakupRec*>(w->Zakupy[0]);
  EXPECT_DOUBLE_EQ(z->Ilosc, 2.0);  // 2.00049 rounded to 3 places
  EXPECT_DOUBLE_EQ(z->IloscPozostala, 2.0);
  EXPECT_DOUBLE_EQ(z->IloscDok, 2.0);
  EXPECT_DOUBLE_EQ(z->WartoscZakNetto, 21.13);  // round(2.00049 x 10.56, 2)
  // 23% of 21.13 is 4.8599, rounded to 4.86.
  EXPECT_DOUBLE_EQ(z->WartoscZakBrutto, 21.13 + 4.86);
  EXPECT_DOUBLE_EQ(z->WartoscNetto, z->WartoscZakNetto);
  // Unit price is the rounded value over the unrounded quantity.
  EXPECT_NEAR(z->CenaNetto, 21.13 / 2.00049, 1e-9);
  EXPECT_EQ(z->Indeks, 7);
  EXPECT_EQ(z->KontrId, 3);
  EXPECT_EQ(z->KontrNazwa, "Hurtownia Łódź");
  EXPECT_EQ(z->UzId, 7);
  EXPECT_EQ(z->Kolejnosc, 1);
  EXPECT_EQ(z->Data.Val, TDateTime(2026, 3, 2).Val);
  ASSERT_EQ(w->Sprzedaze.GetIlosc(), 1);
  auto* s = static_cast<SprzedRec*>(w->Sprzedaze[0]);
  EXPECT_DOUBLE_EQ(s->Ilosc, 0.5);  // kind 3 reverses the issue's -0.5
  EXPECT_DOUBLE_EQ(s->WartoscSprzNetto, 2.25);
  EXPECT_DOUBLE_EQ(s->WartoscSprzBrutto, 2.77);  // 2.25 + round(0.23 x 2.77 / 1.23, 2) = 2.25 + 0.52
  // Stock value: 0.5 × 10.555 = 5.2775, rounded to 5.28.
  EXPECT_DOUBLE_EQ(s->WartoscZakNetto, 5.28);
  EXPECT_DOUBLE_EQ(s->CenaPoRabacie, 4.5);
  EXPECT_EQ(s->Stawka, 2300);
  EXPECT_FALSE(s->Pomocniczy);
  EXPECT_EQ(Wiersz(towary, 200)->Sprzedaze.GetIlosc(), 0);
  // Goods 200: 1 × 3 = 3 net, plus 8% tax of 0.24.
  EXPECT_DOUBLE_EQ(static_cast<ZakupRec*>(Wiersz(towary, 200)->Zakupy[0])->WartoscZakBrutto, 3.24);
}

// Only type 25 gets a variant. Every type not named in zak gets kind 5, so the loose correction of
// type 35 keeps its DokId but no quantity or value. sprz gives kind 2 to every position.
TEST_P(Czytnik, ReceiptVariantsKindsAndDocumentTypes) {
  Dok(1, 1, "2026-03-02", 1, 2);                      // type 1, Opcja1 2
  Poz(1, 1, 100, "4", "1", "2");
  Dok(2, 18, "2026-03-02", 2);                        // type 18
  Poz(2, 1, 100, "2", "0", "3", 0, "10");
  Dok(3, 35, "2026-03-03", 1, 0, "'2026-03-05 10:00:00'", 0, 1, "'2026-02-20 00:00:00'");  // loose correction
  Poz(3, 1, 100, "0", "1", "2");
  Dok(4, 25, "2026-03-04", 1);                        // quantity correction upwards
  Poz(4, 1, 100, "3", "0", "2");
  ObrMagTowBuf towary;
  DodajTowar(towary, 100);
  auto zak = [](TDmPomBuf*, NormalnaPozDok* p, int*, int* wariant) {
    if (p->GetTypDok() == 1) return 1;
    if (p->GetTypDok() == 18) return 1;
    if (p->GetTypDok() == 25) {
      *wariant = 1;
      return 3;
    }
    return 5;  // a record without quantity or values
  };
  auto sprz = [](TDmPomBuf*, NormalnaPozDok*, int*, int*) { return 2; };
  ASSERT_TRUE(Czytaj(Sql(kPelneSQL), &towary, zak, sprz));
  ObrMagTowRec* w = Wiersz(towary, 100);
  ASSERT_EQ(w->Zakupy.GetIlosc(), 4);
  auto* z1 = static_cast<ZakupRec*>(w->Zakupy[0]);
  EXPECT_DOUBLE_EQ(z1->Ilosc, 4);  // the plus quantity
  // IloscDok is plus minus minus: 4 − 1.
  EXPECT_DOUBLE_EQ(z1->IloscDok, 3);
  EXPECT_DOUBLE_EQ(z1->WartoscZakNetto, 8);
  EXPECT_DOUBLE_EQ(z1->WartoscSprzBrutto, -(18 + 4.14));  // gross of kind 4 negated
  auto* z18 = static_cast<ZakupRec*>(w->Zakupy[1]);
  EXPECT_EQ(z18->WartoscNetto, 0);
  EXPECT_DOUBLE_EQ(z18->WartoscSprzNetto, 6 - 10);  // purchase minus sale
  auto* z35 = static_cast<ZakupRec*>(w->Zakupy[2]);
  EXPECT_EQ(z35->Ilosc, 0);
  EXPECT_EQ(z35->WartoscZakNetto, 0);
  EXPECT_EQ(z35->DokId, 3);
  auto* z25 = static_cast<ZakupRec*>(w->Zakupy[3]);
  // Kind 3 negates the upward correction of 3: Ilosc −3, IloscPozostala 3, and stock value −3 × 2
  // = −6.
  EXPECT_DOUBLE_EQ(z25->Ilosc, -3);
  EXPECT_DOUBLE_EQ(z25->IloscPozostala, 3);
  EXPECT_EQ(z25->IloscDok, 0);  // variant 1
  EXPECT_DOUBLE_EQ(z25->WartoscMagNetto, -6);
  // Sale side (kind 2, kept only for FIFO): type 1 takes the minus quantity, the quantity
  // correction upwards is not added, the loose correction is dated by DataDodFKor.
  ASSERT_EQ(w->Sprzedaze.GetIlosc(), 3);
  auto* s1 = static_cast<SprzedRec*>(w->Sprzedaze[0]);
  EXPECT_TRUE(s1->Pomocniczy);
  EXPECT_DOUBLE_EQ(s1->Ilosc, 1);
  EXPECT_DOUBLE_EQ(s1->WartoscZakNetto, 2);
  auto* s35 = static_cast<SprzedRec*>(w->Sprzedaze[2]);
  EXPECT_EQ(s35->Data.Val, TDateTime(2026, 2, 20).Val);
  EXPECT_DOUBLE_EQ(s35->Ilosc, -1);
}

// One document of 600 positions, built with a recursive CTE that both engines accept. Two passes
// run the SQL event twice, with pass numbers 0 and 1, and the own-row closure sees every position
// of both passes with index −1 and variant 0. The row count runs on across passes, so with
// interval 1000 the only abort check and count line come at row 1000, in the second pass.
TEST_P(Czytnik, PassesProgressAndAbortEveryInterval) {
  Dok(1, 10, "2026-03-02", 1);
  Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
       "INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, CenaMag) "
       "SELECT 1, i, i, 1, 0, 0, 1, 0, 1 FROM n");
  Postep p;
  sink = &p;
  std::vector<int> przebiegi;
  int wywolania = 0;
  auto sql = [&](TDmPomBuf* m) {
    przebiegi.push_back(m->GetNrPrzebiegu());
    m->CzyscSQL();
    m->DodajSQL(kPelneSQL);
  };
  auto wlasny = [&](TDmPomBuf*, NormalnaPozDok*, int* idx, int* w) {
    EXPECT_EQ(*idx, -1);
    EXPECT_EQ(*w, 0);
    ++wywolania;
    return 0;
  };
  ASSERT_TRUE(Czytaj(sql, nullptr, nullptr, nullptr, wlasny, nullptr, 2, false, 1000));
  EXPECT_EQ(przebiegi, (std::vector<int>{0, 1}));
  EXPECT_EQ(wywolania, 1200);
  EXPECT_EQ(p.zdarzenia,
            (std::vector<std::string>{"1:Wczytanie obrotów", "2:", "2:0", "2:0", "?", "2:1000"}));

  // Line-3 mode, and the user's stop at the check.
  p.zdarzenia.clear();
  p.przerwij = true;
  wywolania = 0;
  EXPECT_THROW(Czytaj(sql, nullptr, nullptr, nullptr, wlasny, nullptr, 1, true, 250), EAbort);
  EXPECT_EQ(wywolania, 250);
  EXPECT_EQ(p.zdarzenia, (std::vector<std::string>{"3:Wczytanie obrotów 0", "?"}));
}

TEST_P(Czytnik, ZeroPassesRunNoQuery) {
  Postep p;
  sink = &p;
  bool wolane = false;
  auto sql = [&](TDmPomBuf*) { wolane = true; };
  EXPECT_TRUE(Czytaj(sql, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
  EXPECT_FALSE(wolane);
  EXPECT_EQ(p.zdarzenia, (std::vector<std::string>{"1:Wczytanie obrotów", "2:"}));
}

// Here the own-row closure returns 1. The test expects the classifiers to be skipped, the row
// callback to get null instead of goods 100's row, and no purchase to be recorded.
TEST_P(Czytnik, OwnRowClosureBypassesRowsAndClassifiers) {
  Dok(1, 10, "2026-03-02", 1);
  Poz(1, 1, 100, "1", "0", "1");
  ObrMagTowBuf towary;
  DodajTowar(towary, 100);
  int klasyfikacje = 0;
  auto klas = [&](TDmPomBuf*, NormalnaPozDok*, int*, int*) { ++klasyfikacje; return 1; };
  std::vector<ObrMagTowRec*> wiersze;
  auto wlasny = [](TDmPomBuf*, NormalnaPozDok*, int*, int*) { return 1; };
  auto po = [&](TDmPomBuf*, int, ObrMagTowRec* w) { wiersze.push_back(w); };
  ASSERT_TRUE(Czytaj(Sql(kPelneSQL), &towary, klas, klas, wlasny, po));
  EXPECT_EQ(klasyfikacje, 0);
  EXPECT_EQ(wiersze, (std::vector<ObrMagTowRec*>{nullptr}));
  EXPECT_EQ(Wiersz(towary, 100)->Zakupy.GetIlosc(), 0);
}

// A query with only the required columns and the quantities. Every optional field reads as its
// default: PoprzTypDok 999, PoziomCen 1, CzyRozliczony true, PoprzKasaId −1, advance share 1 and
// DokId 0.
TEST_P(Czytnik, MissingColumnsKeepEmptyValuesAndRequiredOnesRaise) {
  Dok(1, 21, "2026-03-02", 4);
  Poz(1, 1, 100, "0", "1.2345", "2");
  ObrMagTowRec wzor;
  ObrMagTowBuf towary;
  DodajTowar(towary, 100);
  // Only the required columns and the quantities.
  const std::string minimalne =
      "SELECT PD.TowId, D.TypDok, PD.TypPoz, PD.TypTowaru, D.Opcja1, D.Opcja2, D.Data, D.KolejnyWDniu, "
      "PD.IloscPlus, PD.IloscMinus, PD.CenaMag FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId";
  std::map<std::string, double> v;
  auto wlasny = [&](TDmPomBuf*, NormalnaPozDok* p, int*, int*) {
    v["poprzTyp"] = p->GetPoprzTypDok();
    v["poziom"] = p->GetPoziomCen();
    v["rozl"] = p->GetCzyRozliczony();
    v["kasa"] = p->GetPoprzKasaId();
    v["udzial"] = p->UdzialZaliczki();
    v["dok"] = p->GetDokId();
    v["ilosc"] = p->GetIloscEfektywna();
    v["kolejny"] = p->GetKolejnyWDniu();
    return 0;
  };
  ASSERT_TRUE(Czytaj(Sql(minimalne), &towary, nullptr, nullptr, wlasny));
  EXPECT_EQ(v["poprzTyp"], 999);
  EXPECT_EQ(v["poziom"], 1);
  EXPECT_EQ(v["rozl"], 1);
  EXPECT_EQ(v["kasa"], -1);
  EXPECT_EQ(v["udzial"], 1);
  EXPECT_EQ(v["dok"], 0);
  EXPECT_DOUBLE_EQ(v["ilosc"], -1.235);  // rounded half away from zero
  EXPECT_EQ(v["kolejny"], 4);

  // As a sale, the effective quantity 0 − 1.2345 = −1.2345 is stored as −1.235, and the absent
  // texts and ids stay empty or 0.
  auto sprz = [](TDmPomBuf*, NormalnaPozDok*, int*, int*) { return 1; };
  ASSERT_TRUE(Czytaj(Sql(minimalne), &towary, nullptr, sprz));
  auto* s = static_cast<SprzedRec*>(Wiersz(towary, 100)->Sprzedaze[0]);
  EXPECT_EQ(s->DokId, 0);
  EXPECT_EQ(s->Kolejnosc, 0);
  EXPECT_EQ(s->UzId, 0);
  EXPECT_TRUE(s->KontrNazwa.IsEmpty());
  EXPECT_TRUE(s->CzyRozliczony);
  EXPECT_DOUBLE_EQ(s->Ilosc, -1.235);

  const std::string bezTypPoz =
      "SELECT PD.TowId, D.TypDok, PD.TypTowaru, D.Opcja1, D.Opcja2, D.Data, D.KolejnyWDniu "
      "FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId";
  // Without TypPoz the reader throws instead of using a default.
  EXPECT_ANY_THROW(Czytaj(Sql(bezTypPoz), &towary, nullptr, sprz));
}

// NULLs differ from missing columns: a NULL PoprzKasaId gives −1 and a NULL CzyRozliczony gives
// false, while a missing CzyRozliczony gave true above. An advance of 2 on gross 0 gives share 0,
// and a NULL advance on gross 10 gives 1.
TEST_P(Czytnik, PositionViewNullsAndAdvanceShare) {
  Dok(1, 21, "2026-03-02", 1);
  Poz(1, 1, 100, "0", "1", "2");
  std::vector<double> udzialy;
  std::vector<int> kasy;
  std::vector<bool> rozl;
  auto wlasny = [&](TDmPomBuf*, NormalnaPozDok* p, int*, int*) {
    udzialy.push_back(p->UdzialZaliczki());
    kasy.push_back(p->GetPoprzKasaId());
    rozl.push_back(p->GetCzyRozliczony());
    return 0;
  };
  const std::string sql =
      "SELECT PD.TowId, D.TypDok, PD.TypPoz, PD.TypTowaru, D.Opcja1, D.Opcja2, D.Data, D.KolejnyWDniu, "
      "CAST(NULL AS INTEGER) AS PoprzKasaId, CAST(NULL AS INTEGER) AS CzyRozliczony, "
      "2 AS WartoscZaliczki, 0 AS WartoscBrt FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId "
      "UNION ALL SELECT PD.TowId, D.TypDok, PD.TypPoz, PD.TypTowaru, D.Opcja1, D.Opcja2, D.Data, D.KolejnyWDniu, "
      "5, 1, CAST(NULL AS INTEGER), 10 FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId";
  ASSERT_TRUE(Czytaj(Sql(sql), nullptr, nullptr, nullptr, wlasny));
  EXPECT_EQ(udzialy, (std::vector<double>{0.0, 1.0}));
  EXPECT_EQ(kasy, (std::vector<int>{-1, 5}));
  EXPECT_EQ(rozl, (std::vector<bool>{false, true}));
  // Without WartoscBrt the share is 1 even with an advance.
  const std::string bezBrt =
      "SELECT PD.TowId, D.TypDok, PD.TypPoz, PD.TypTowaru, D.Opcja1, D.Opcja2, D.Data, D.KolejnyWDniu, "
      "2 AS WartoscZaliczki FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId";
  udzialy.clear();
  ASSERT_TRUE(Czytaj(Sql(bezBrt), nullptr, nullptr, nullptr, wlasny));
  EXPECT_EQ(udzialy, (std::vector<double>{1.0}));
}

KV_INSTANTIATE_BOTH_ENGINES(Czytnik);

// An unbound position matches only its own class name. Its value methods raise EAbort with a text
// and leave their outputs as they were.
TEST(NormalnaPozDok, UnboundValuesRaiseSilentAbortWithText) {
  NormalnaPozDok p;
  EXPECT_TRUE(p.CzyKlasa("NormalnaPozDok"));
  EXPECT_FALSE(p.CzyKlasa("Inna"));
  long double n = 7, v = 7;
  try {
    p.NettoIPodatekZak(n, v);
    FAIL();
  } catch (const EAbort& e) {
    EXPECT_EQ(e.Message, "Brak obiektu: Pozycje Dokumentu");
  }
  EXPECT_EQ(n, 7);
  double a = 1, b = 1;
  EXPECT_THROW(p.WartoscWCenieMag(a, b), EAbort);
}

// Without a provider the module reports no progress, never asks to stop and ignores texts. With
// one, every call goes to whatever the provider returns at that moment, so setting aktualny later
// still routes the calls.
TEST(TDmPomBuf, ProgressRoutingAndQueryPreparation) {
  Postep p;
  IRapPostep* aktualny = nullptr;
  TDmPomBuf bez(nullptr, nullptr, nullptr);
  EXPECT_EQ(bez.GetPostep(), nullptr);
  EXPECT_FALSE(bez.CzyPrzerwac(nullptr));
  bez.UstawTekst1(nullptr, "x");
  TDmPomBuf m(nullptr, [&]() { return aktualny; }, nullptr);
  EXPECT_EQ(m.GetPostep(), nullptr);
  aktualny = &p;
  m.UstawTekst2(nullptr, "abc");
  p.przerwij = true;
  EXPECT_TRUE(m.CzyPrzerwac(nullptr));
  m.UstawPostep(nullptr, 5);
  EXPECT_EQ(p.zdarzenia, (std::vector<std::string>{"2:abc", "?", "P:5"}));

  // PrzygotujQuery replaces the query's SQL with the module's own lines, which are empty at first,
  // so select 1 is cleared. It also forces forward-only with cached updates off.
  TKMQuery q(nullptr);
  q.GetSQL()->Add("select 1");
  q.SetForwardOnly(false);
  q.SetCachedUpdates(true);
  m.PrzygotujQuery(nullptr, &q);
  EXPECT_EQ(q.GetSQL()->GetCount(), 0);
  EXPECT_TRUE(q.GetForwardOnly());
  EXPECT_FALSE(q.GetCachedUpdates());
  m.DodajSQL("select 2");
  m.DodajSQL("from x");
  // After two DodajSQL calls the query gets both lines.
  m.PrzygotujQuery(nullptr, &q);
  EXPECT_EQ(q.GetSQL()->GetCount(), 2);
  m.CzyscSQL();
  EXPECT_TRUE(m.GetSQL().empty());
}
