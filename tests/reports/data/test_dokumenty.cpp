// The whole-document readers on both engines: columns, texts, VAT split, currencies,
// follow-up and correcting documents, settled documents, shop documents, progress and abort.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/KMQuery.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/DmPomBuf.h"
#include "platform/suite/RapPostep.h"
#include "tests/support/TestDatabase.h"

namespace {

// Progress sink for the reader tests. It records only the first two text setters, each prefixed
// "1:" or "2:". It counts how often the reader asks whether to abort and answers with przerwij.
struct Postep : IRapPostep {
  void UstawTekst1(const AnsiString& t) override { linie.push_back("1:" + t.str()); }
  void UstawTekst2(const AnsiString& t) override { linie.push_back("2:" + t.str()); }
  void UstawTekst3(const AnsiString&) override {}
  void UstawProgress(int) override {}
  bool CzyPrzerwac() override {
    ++pytania;
    return przerwij;
  }
  std::vector<std::string> linie;
  int pytania = 0;
  bool przerwij = false;
};

// Shorthand used when building SQL text from integer ids, types and counters.
std::string S(int v) { return std::to_string(v); }

// Fixture run once per database engine through TEST_P. Each test gets a fresh module built on that
// engine's database, and each document the reader hands over lands in dok.
class Dokumenty : public kvtest::EngineTest {
protected:
  // Order matters. The engine comes up first so Db() is valid for wykazy, and wykazy exists before
  // modul, which keeps its raw pointer. The factory lambda gives the reader this fixture's Postep
  // each time it asks.
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, 0, Db(), 0);
    modul = std::make_unique<TDmPomBuf>(nullptr, [this]() -> IRapPostep* { return &postep; }, wykazy.get());
    // 1000 is exactly the number of documents the abort test pushes, so references returned by
    // Dok(int) stay valid for every test here.
    dok.reserve(1000);  // the record's copy constructor leaves Rozliczane out: no reallocation
    // The reader's record is copied rather than kept by pointer, so dok owns its records.
    // Returning 0 is what every test here hands back to the reader.
    naDok = [this](TDmPomBuf*, NormNaglDokRec* d) {
      dok.push_back(*d);  // the record's assignment leaves these two out
      dok.back().Uzytkownik = d->Uzytkownik;
      dok.back().Rozliczane.Kopiuj(d->Rozliczane);
      return 0;
    };
  }
  // Teardown runs in the reverse order of SetUp. modul goes before the wykazy it points to, and
  // both go before the engine drops the database.
  void TearDown() override {
    modul.reset();
    wykazy.reset();
    kvtest::EngineTest::TearDown();
  }

  // Inserts one active document numbered "D<id>". The detail and warehouse columns are fixed at 1,
  // 0.1, 2 and 0.2. Doubles go through std::to_string, so 9.2 becomes "9.200000" in the SQL.
  void Dok(int id, int typ, double netto, double podatek, int opcja1 = 0, const char* data = "2026-03-01", int kol = 1) {
    Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, Opcja1, Netto, Podatek, NettoDet, "
         "PodatekDet, NettoMag, PodatekMag, Razem, CenySpBrutto) VALUES (" + S(id) + "," + S(typ) + ",'" + data + "'," +
         S(kol) + ",'D" + S(id) + "',1," + S(opcja1) + "," + std::to_string(netto) + "," + std::to_string(podatek) +
         ",1,0.1,2,0.2,0,1)");
  }
  // One row of a document's rate split. The detail columns are always zero here.
  void Split(int id, int stawka, double netto, double podatek) {
    Exec("INSERT INTO RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) VALUES (" + S(id) + "," +
         S(stawka) + "," + std::to_string(netto) + "," + std::to_string(podatek) + ",0,0)");
  }
  // Records that document id follows document poprz. Chains such as 5 -> 6 -> 7 are built from
  // several calls.
  void Nast(int id, int poprz) { Exec("INSERT INTO Zaleznosc (DokId, PoprzedniDokId) VALUES (" + S(id) + "," + S(poprz) + ")"); }
  // The closure captures the text by value, so it outlives the caller's string. Each time the
  // reader prepares its query, the closure appends the text.
  TPomBufDokSQLEvent Sql(const std::string& tekst) {
    return [tekst](TDmPomBuf*, TKMQuery* q) { q->GetSQL()->Add(tekst.c_str()); };
  }
  // Linear search over the copies. A missing id logs a non-fatal failure and returns one shared
  // blank record, so the following expectations fail instead of crashing.
  const NormNaglDokRec& Dok(int id) {
    for (const auto& d : dok)
      if (d.DokId == id) return d;
    static NormNaglDokRec brak;
    ADD_FAILURE() << "no document " << id;
    return brak;
  }
  // -999 stands for "rate absent", so it fails any expectation of a real amount, including zero.
  static double StawkaNetto(const RozbicieDokBuf& b, int stawka) {
    RozbicieDokRec r;
    return b.ZnajdzStawke(stawka, r) ? r.Netto : -999;
  }
  // The seven flags go to WczytajDokumenty positionally. The label "Dokumenty" is what later shows
  // up as progress line "1:Dokumenty".
  bool Czytaj(const std::string& sql, bool teksty, bool rozbicie, bool odejmij, bool korekta, bool waluty, bool sklep,
              bool rozliczane) {
    TPomBufDokSQLEvent s = Sql(sql);
    return modul->WczytajDokumenty(s, naDok, nullptr, "Dokumenty", teksty, rozbicie, odejmij, korekta, waluty, sklep,
                                   rozliczane, sqlTekstow);
  }

  std::unique_ptr<TDmORXWDWykazy> wykazy;
  std::unique_ptr<TDmPomBuf> modul;
  Postep postep;
  TPomBufDokEvent naDok;
  // Left empty unless a test assigns it. The shop test uses it to learn which document id texts
  // are requested for.
  TPomBufTekstSQLEvent sqlTekstow;
  std::vector<NormNaglDokRec> dok;
};

// The query names only some columns, so the rest keep their cleared defaults: PoziomCen 6,
// PoprzTypDok 999 and Kurs 1.0. Tekst1, Tekst3 and Powod1 each turn into a "number=text" line, in
// that order. Tekst2 is not selected and gives no line.
TEST_P(Dokumenty, AbsentColumnsKeepTheirClearedValuesAndTextColumnsBecomeLines) {
  Dok(1, 2, 100, 23);
  const std::string sql =
      "SELECT DokId, 'A' AS Tekst1, 'C' AS Tekst3, 'Zwrot' AS Powod1, NULL AS OrgDokId, ' 0 ' AS AkceptacjaDokumentu, "
      "NULL AS WalIdPlatnosci, 5 AS PoprzDokId, NULL AS PoprzKontrId, 'x' AS CzyPoprawaFifo FROM Dok";
  ASSERT_TRUE(Czytaj(sql, false, false, false, false, false, false, false));
  ASSERT_EQ(dok.size(), 1u);
  const NormNaglDokRec& d = dok[0];
  EXPECT_EQ(d.TypDok, 2);
  EXPECT_EQ(d.PoziomCen, 6);
  EXPECT_EQ(d.PoprzTypDok, 999);
  EXPECT_DOUBLE_EQ(d.Kurs, 1.0);
  EXPECT_EQ(d.Teksty, (std::vector<AnsiString>{"71=A", "73=C", "17=Zwrot"}));
  EXPECT_EQ(d.Powod1, "Zwrot");
  // NULL OrgDokId leaves CzyDokOrg false. The padded ' 0 ' text still yields true for
  // AkceptacjaDokumentu, and 'x' yields true for CzyPoprawaFifo.
  EXPECT_FALSE(d.CzyDokOrg);
  EXPECT_TRUE(d.AkceptacjaDokumentu);
  // The NULL id columns come back as -1, while the selected literal 5 for PoprzDokId is kept.
  EXPECT_EQ(d.WalIdPlatnosci, -1);
  EXPECT_EQ(d.PoprzDokId, 5);
  EXPECT_EQ(d.PoprzKontrId, -1);
  EXPECT_TRUE(d.CzyPoprawaFifo);
  // The second line shows the starting count 0. With a single document no later count line is
  // written.
  EXPECT_EQ(postep.linie, (std::vector<std::string>{"1:Dokumenty", "2:0"}));

  // An empty documents query calls no closure.
  dok.clear();
  // Every option except the shop flag is switched on, yet an empty result still reaches no
  // closure.
  ASSERT_TRUE(Czytaj("SELECT * FROM Dok WHERE DokId = 0", true, true, true, true, true, false, true));
  EXPECT_TRUE(dok.empty());
}

// Document 1 has texts, two rates, three currency rows and three settled documents. Document 4
// follows document 1 and has nothing of its own.
TEST_P(Dokumenty, TextsSplitCurrenciesAndSettledDocuments) {
  Dok(1, 2, 150, 27);
  // The text of document 2 must not leak into document 1. It surfaces only on the settled copy of
  // document 2.
  Exec("INSERT INTO TekstDok (DokId, Znaczenie, Tekst) VALUES (1, 5, 'Uwagi'), (2, 5, 'Paragon')");
  Split(1, 2300, 100, 23);
  Split(1, 800, 50, 4);
  // Waluta rows 1 and 2 differ only in the case of their code, so their amounts are merged further
  // down.
  Exec("INSERT INTO Waluta (WalId, Kod, Nazwa, Znaczenie, Aktywny) VALUES (1, 'EUR', 'euro', 0, 1), "
       "(2, 'eur', 'euro bis', 0, 1), (3, 'USD', 'dolar', 0, 1)");
  Exec("INSERT INTO DokWaluta (DokId, WalId, WalKwota, DokKwota, Kurs) VALUES (1, 1, 10, 43, 4.3), "
       "(1, 2, 5, 21.5, 4.3), (1, 3, 2, 8, 4), (2, 1, 1, 4.3, 4.3)");
  Dok(2, 1, 40, 9.2, 0, "2026-02-02", 1);
  Dok(3, 30, 1, 0);
  Dok(13, 4, 5, 1, 0, "2026-02-01", 2);
  Exec("INSERT INTO Rozlicza (DokId, RozliczanyDokId) VALUES (1, 2), (1, 3), (1, 13)");
  Dok(4, 12, 0, 0);
  Nast(4, 1);
  ASSERT_TRUE(Czytaj("SELECT * FROM Dok WHERE DokId IN (1, 4) ORDER BY DokId", true, true, false, false, true, false,
                     true));
  ASSERT_EQ(dok.size(), 2u);
  const NormNaglDokRec& d = Dok(1);
  EXPECT_EQ(d.Teksty, (std::vector<AnsiString>{"5=Uwagi"}));
  EXPECT_DOUBLE_EQ(StawkaNetto(d.Rozbicie, 2300), 100);
  EXPECT_DOUBLE_EQ(StawkaNetto(d.Rozbicie, 800), 50);
  // Rows for currencies 1 and 2 give 10+5=15 and 43+21.5=64.5. USD stays separate, which makes two
  // entries.
  ASSERT_EQ(d.Waluty.GetIlosc(), 2);  // rows of one currency name are summed
  DokWalutaRec* eur = static_cast<DokWalutaRec*>(d.Waluty[0]);
  EXPECT_DOUBLE_EQ(eur->WalKwota, 15);
  EXPECT_DOUBLE_EQ(eur->DokKwota, 64.5);
  // Settled: types 1 and 4 only, in date order, with texts and currencies but no split.
  ASSERT_EQ(d.Rozliczane.GetIlosc(), 2);
  NormNaglDokRec* r0 = static_cast<NormNaglDokRec*>(d.Rozliczane[0]);
  NormNaglDokRec* r1 = static_cast<NormNaglDokRec*>(d.Rozliczane[1]);
  EXPECT_EQ(r0->DokId, 13);
  EXPECT_EQ(r1->DokId, 2);
  EXPECT_EQ(r1->Teksty, (std::vector<AnsiString>{"5=Paragon"}));
  EXPECT_EQ(r1->Waluty.GetIlosc(), 1);
  EXPECT_EQ(r1->Rozbicie.GetIlosc(), 0);
  // The query orders by DokId, so the last document read, 4, is what RozliczajacyDokId holds
  // afterwards. The module's own list is empty by then.
  EXPECT_EQ(modul->RozliczajacyDokId, 4);
  EXPECT_EQ(modul->Rozliczane.GetIlosc(), 0);
  // Type 12 takes the texts of its previous document.
  EXPECT_EQ(Dok(4).Teksty, (std::vector<AnsiString>{"5=Uwagi"}));
  // Document 4 has no Rozlicza rows of its own, even though it borrows texts from document 1.
  EXPECT_EQ(Dok(4).Rozliczane.GetIlosc(), 0);
}

// Document 5 has follower 6, and 6 has follower 7. Documents 9 and 11 each have one follower, and
// document 8 has none. Only 5, 8, 9 and 11 are read, with subtraction and correction switched on.
TEST_P(Dokumenty, FollowingAndCorrectingDocuments) {
  Dok(5, 34, 100, 23);
  Split(5, 2300, 100, 23);
  Dok(6, 37, 30, 6.9, 9);
  Nast(6, 5);
  Split(6, 2300, 20, 4.6);
  Split(6, 500, 10, 0.5);
  Dok(7, 42, -5, -1.15);
  Nast(7, 6);
  Split(7, 2300, -5, -1.15);
  Dok(8, 34, 40, 9.2);  // no following document
  Dok(9, 33, 60, 13.8);
  Dok(10, 41, -10, -2.3);
  Nast(10, 9);
  Split(10, 2300, -10, -2.3);
  Dok(11, 35, 20, 4.6);
  Dok(12, 41, -1, 0);  // follows 11 but is not of type 42
  Nast(12, 11);
  ASSERT_TRUE(Czytaj("SELECT * FROM Dok WHERE DokId IN (5, 8, 9, 11) ORDER BY DokId", false, true, true, true, false,
                     false, false));
  const NormNaglDokRec& d5 = Dok(5);
  // Document 6 is subtracted from document 5: 100-30=70 and 23-6.9=16.1. NettoDet becomes 1-1=0.
  // EXPECT_NEAR allows for the rounding in 23-6.9.
  EXPECT_NEAR(d5.Netto, 70, 1e-9);
  EXPECT_NEAR(d5.Podatek, 16.1, 1e-9);
  EXPECT_NEAR(d5.NettoDet, 0, 1e-9);
  // Opcja1 is taken from the follower, which was inserted with 9.
  EXPECT_EQ(d5.Opcja1, 9);
  // Per rate: 2300 gives 100-20=80, and 500, which exists only on document 6, gives 0-10=-10.
  EXPECT_NEAR(StawkaNetto(d5.Rozbicie, 2300), 80, 1e-9);
  EXPECT_NEAR(StawkaNetto(d5.Rozbicie, 500), -10, 1e-9);
  EXPECT_TRUE(d5.CzyDokNastepny);
  // Document 7 is reached through document 6. It stores -5 and -1.15, but appears on document 5
  // with the sign flipped.
  EXPECT_NEAR(d5.NettoNastepnego, 5, 1e-9);
  EXPECT_NEAR(d5.PodatekNastepnego, 1.15, 1e-9);
  EXPECT_NEAR(StawkaNetto(d5.RozbicieNastepnego, 2300), 5, 1e-9);

  const NormNaglDokRec& d8 = Dok(8);
  EXPECT_DOUBLE_EQ(d8.Netto, 40);
  EXPECT_FALSE(d8.CzyDokNastepny);
  EXPECT_DOUBLE_EQ(d8.NettoNastepnego, 0);

  const NormNaglDokRec& d9 = Dok(9);
  EXPECT_TRUE(d9.CzyDokNastepny);
  // Here document 10 keeps its own sign, -10, and document 9's own Netto stays 60.
  EXPECT_DOUBLE_EQ(d9.NettoNastepnego, -10);
  EXPECT_NEAR(StawkaNetto(d9.RozbicieNastepnego, 2300), -10, 1e-9);
  EXPECT_DOUBLE_EQ(d9.Netto, 60);

  const NormNaglDokRec& d11 = Dok(11);
  EXPECT_FALSE(d11.CzyDokNastepny);
  EXPECT_EQ(d11.RozbicieNastepnego.GetIlosc(), 0);
}

// With exactly 1000 documents, the reader asks about aborting once and its last count line is
// "2:1000".
TEST_P(Dokumenty, TheThousandthDocumentIsHandedOnBeforeTheAbortQuestion) {
  std::string sql = "INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, Aktywny) VALUES ";
  for (int i = 1; i <= 1000; ++i) sql += "(" + S(i) + ",2,'2026-03-01'," + S(i) + ",1)" + (i < 1000 ? "," : "");
  Exec(sql);
  ASSERT_TRUE(Czytaj("SELECT DokId FROM Dok", false, false, false, false, false, false, false));
  EXPECT_EQ(postep.linie.back(), "2:1000");
  EXPECT_EQ(postep.pytania, 1);
  dok.clear();
  postep.przerwij = true;
  EXPECT_THROW(Czytaj("SELECT DokId FROM Dok", false, false, false, false, false, false, false), EAbort);
  // Even with an abort answer, all 1000 copies arrive. The thousandth document is handed on before
  // the question that throws EAbort.
  EXPECT_EQ(dok.size(), 1000u);
}

TEST_P(Dokumenty, ShopTablesWithSettledShopDocuments) {
  // Inserts one active shop document. Warehouse and user ids are fixed at 1, and Podatek is 1.
  auto sdok = [&](int sklep, int id, int typ, double netto, const char* data) {
    Exec("INSERT INTO SklepDok (SklepId, SklepDokId, SklepMagId, SklepUzId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, "
         "Netto, Podatek) VALUES (" + S(sklep) + "," + S(id) + ",1,1," + S(typ) + ",'" + data + "',1,'S" + S(id) +
         "',1," + std::to_string(netto) + ",1)");
  };
  sdok(3, 50, 2, 100, "2026-03-05");
  sdok(3, 51, 1, 20, "2026-03-01");
  // Shop 4 reuses shop document id 50, so texts, split and currencies must be matched on both
  // SklepId and SklepDokId.
  sdok(4, 50, 2, 999, "2026-03-05");  // another shop, same shop document id
  Exec("INSERT INTO SklepTekstDok (SklepId, SklepDokId, Znaczenie, Tekst) VALUES (3, 50, 5, 'sklep 3'), "
       "(4, 50, 5, 'sklep 4'), (3, 51, 6, 'rozliczany')");
  Exec("INSERT INTO SklepRozbicieDok (SklepId, SklepDokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) VALUES "
       "(3, 50, 2300, 100, 23, 0, 0)");
  Exec("INSERT INTO SklepWaluta (SklepId, SklepWalId, Kod) VALUES (3, 1, 'EUR')");
  Exec("INSERT INTO SklepDokWaluta (SklepId, SklepDokId, SklepWalId, WalKwota, DokKwota, Kurs) VALUES "
       "(3, 50, 1, 10, 43, 4.3), (3, 51, 1, 1, 4.3, 4.3)");
  Exec("INSERT INTO SklepRozlicza (SklepId, SklepDokId, RozliczanySklepId, RozliczanySklepDokId) VALUES (3, 50, 3, 51)");
  int tekstyDla = 0;
  // Records the document id it is called with and adds nothing to the query.
  sqlTekstow = [&](TDmPomBuf*, TKMQuery*, int id) { tekstyDla = id; };
  // SklepDokId is aliased to DokId, so the document reads as DokId 50. The shop flag is on
  // together with texts, split, currencies and settled documents.
  ASSERT_TRUE(Czytaj("SELECT SklepDokId AS DokId, SklepId, TypDok, Netto FROM SklepDok WHERE SklepId = 3 AND "
                     "SklepDokId = 50",
                     true, true, false, false, true, true, true));
  ASSERT_EQ(dok.size(), 1u);
  const NormNaglDokRec& d = dok[0];
  EXPECT_EQ(tekstyDla, 50);
  EXPECT_EQ(d.Teksty, (std::vector<AnsiString>{"5=sklep 3"}));
  EXPECT_DOUBLE_EQ(StawkaNetto(d.Rozbicie, 2300), 100);
  ASSERT_EQ(d.Waluty.GetIlosc(), 1);
  // The currency name on the record is the shop currency's Kod.
  EXPECT_EQ(static_cast<DokWalutaRec*>(d.Waluty[0])->NazwaWaluty, "EUR");
  EXPECT_EQ(modul->RozliczajacySklepId, 3);
  ASSERT_EQ(d.Rozliczane.GetIlosc(), 1);
  NormNaglDokRec* r = static_cast<NormNaglDokRec*>(d.Rozliczane[0]);
  EXPECT_EQ(r->DokId, 51);
  EXPECT_EQ(r->SklepId, 3);  // settled shop documents know their shop
  EXPECT_EQ(r->Teksty, (std::vector<AnsiString>{"6=rozliczany"}));
  EXPECT_EQ(r->Waluty.GetIlosc(), 1);
}

// The shop reader takes the user from SklepUzytkownik by shop and user id. It takes the
// original-document fields from the row and the head-office split from DokId 5, whose chain is 5
// -> 6 -> 7.
TEST_P(Dokumenty, ShopDocumentReaderWithUserTextsAndHeadOfficeSplit) {
  Exec("INSERT INTO SklepUzytkownik (SklepId, SklepUzId, Identyfikator, Nazwisko, NrKasjera) VALUES "
       "(3, 7, 'ewa', 'Nowak', 12)");
  Exec("INSERT INTO SklepTekstDok (SklepId, SklepDokId, Znaczenie, Tekst) VALUES (3, 50, 5, 'opis')");
  Dok(5, 34, 100, 23);
  Split(5, 2300, 100, 23);
  Dok(6, 37, 30, 6.9, 9);
  Nast(6, 5);
  Split(6, 2300, 30, 6.9);
  Dok(7, 42, -5, -1.15);
  Nast(7, 6);
  const std::string sql =
      "SELECT 3 AS SklepId, 50 AS SklepDokId, 5 AS DokId, 7 AS SklepUzId, 34 AS TypDok, 100 AS Netto, 23 AS Podatek, "
      "'FV/9' AS NrDokOrg, 12 AS OrgDokId, 'Zwrot' AS Powod1, 'T' AS Tekst1 "
      "UNION ALL SELECT 3, 51, 0, 8, 2, 1, 0, NULL, NULL, NULL, NULL ORDER BY 2";
  TPomBufDokSQLEvent s = Sql(sql);
  ASSERT_TRUE(modul->WczytajDokumentySklepu(s, naDok, nullptr, "Sklep", true, true, true, true, sqlTekstow, true));
  ASSERT_EQ(dok.size(), 2u);
  const NormNaglDokRec& d = dok[0];
  EXPECT_EQ(d.Uzytkownik.UzId, 7);
  EXPECT_EQ(d.Uzytkownik.Nazwisko, "Nowak");
  EXPECT_EQ(d.Uzytkownik.NrKasjera, 12);
  EXPECT_EQ(d.Teksty, (std::vector<AnsiString>{"5=opis"}));  // no lines for Powod1 or Tekst1
  EXPECT_TRUE(d.CzyDokOrg);
  EXPECT_EQ(d.OrgDokId, 12);
  EXPECT_EQ(d.NrDokOrg, "FV/9");
  EXPECT_EQ(d.Opcja1, 0);  // not taken from the following document
  // Document 6 is subtracted again: 100-30=70, and rate 2300 is 100-30=70. Document 7's -5 shows
  // up as +5 on NettoNastepnego.
  EXPECT_NEAR(d.Netto, 70, 1e-9);
  EXPECT_NEAR(StawkaNetto(d.Rozbicie, 2300), 70, 1e-9);
  EXPECT_TRUE(d.CzyDokNastepny);
  EXPECT_NEAR(d.NettoNastepnego, 5, 1e-9);
  // A document without a user row has no user, not the previous one's.
  EXPECT_EQ(dok[1].Uzytkownik.UzId, 0);
  EXPECT_EQ(dok[1].Uzytkownik.Nazwisko, "");
  // The second row has DokId 0, so there is no head-office document to give it a split.
  EXPECT_EQ(dok[1].Rozbicie.GetIlosc(), 0);

  // Absent key columns keep their cleared values; abort after every 100th document.
  std::string wiele = "INSERT INTO SklepDok (SklepId, SklepDokId, SklepMagId, SklepUzId, TypDok, Data, KolejnyWDniu, "
                      "Aktywny) VALUES ";
  for (int i = 1; i <= 100; ++i) wiele += "(3," + S(100 + i) + ",1,1,2,'2026-03-01',1,1)" + (i < 100 ? "," : "");
  Exec(wiele);
  dok.clear();
  postep.przerwij = true;
  // Only TypDok is selected, so the 100 fresh shop rows carry no ids. The UNION rows above are not
  // in SklepDok and are not read here.
  TPomBufDokSQLEvent s2 = Sql("SELECT TypDok FROM SklepDok");
  EXPECT_THROW(modul->WczytajDokumentySklepu(s2, naDok, nullptr, "Sklep", true, true, false, false, sqlTekstow, true),
               EAbort);
  // The abort fires after exactly the hundredth document has been handed on.
  ASSERT_EQ(dok.size(), 100u);
  EXPECT_EQ(dok[0].SklepDokId, -1);
  EXPECT_EQ(dok[0].DokId, 0);
  EXPECT_EQ(dok[0].SklepUzId, 0);
}

// Instantiates every TEST_P above once for each engine.
KV_INSTANTIATE_BOTH_ENGINES(Dokumenty);

}  // namespace
