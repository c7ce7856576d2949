// Who issued the printed document: the company as a shop, the shop keeping the warehouse,
// the issuer's data as they stood on the document's day, the two texts that override the
// issuer's bank, and the records of a shop copy.
#include <gtest/gtest.h>

#include "platform/suite/ORXElementyDok.h"
#include "platform/suite/ORXKontrahent.h"
#include "tests/print/document/DokumentyReczne.h"

namespace {

class WystawcaTest : public kvtest::DokumentyReczneTest {
protected:
  void SetUp() override {
    DokumentyReczneTest::SetUp();
    const char* const sql[] = {
        "delete from KontrHist",  // the demo shop's records give way to these
        "insert into Kontrahent (KontrId, Nazwa, NIP) values (801, 'Sklep Północ', '111')",
        "insert into Sklep (SklepId, NrSklepu, MagId, Rola) values (801, 1, 61, 0)",
        "insert into Magazyn (MagId, Nazwa) values (61, 'Magazyn sklepu'), (62, 'Magazyn centrali')",
        "insert into SklepMagazyn (SklepId, SklepMagId, MagId, Nazwa) values (801, 5, 62, 'Zaplecze')",
        "insert into SklepUzytkownik (SklepId, SklepUzId, Identyfikator, Nazwisko, NrKasjera) values "
        "(801, 3, 'KASIA', 'Katarzyna Sklepowa', 1)",
        "insert into SklepKasa (SklepId, SklepKasaId, Nazwa) values (801, 2, 'Kasa sklepu 2')",
        // The company's data from 2024-01-01, the shop's from 2024-06-01 and 2024-05-06 itself.
        "insert into KontrHist (HistId, SklepId, OdDnia, Nazwa, NIP, Bank, Konto) values "
        "(1, -1, '2024-01-01', 'Firma 2024', '999', 'Bank F', '00 1'), "
        "(2, 801, '2024-06-01', 'Północ od czerwca', '112', 'Bank S', '11 2'), "
        "(3, 801, '2024-05-06', 'Północ od maja', '113', 'Bank M', '11 3')",
    };
    for (const char* s : sql) Db()->ExecSQL(s);
  }
  void Przelacznik(const char* nazwa) {
    Db()->ExecSQL(AnsiString("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc) values ('Instalacja', '") +
                  nazwa + "', '1', 0)");
    // Switches are read once per lists module: a new one, after the module that used the old.
    modul_.reset();
    dok_.reset();
    wykazy_ = std::make_unique<TDmORXWDWykazy>(nullptr, 0, Db(), 0);
  }
};

TEST_P(WystawcaTest, IssuerByWarehouseAndTheDataOfTheDay) {
  Dokument(9401, 33, {});
  Db()->ExecSQL("update Dok set MagId = 62 where DokId = 9401");
  // Switches off: the company as a shop, with its data of the day.
  TDmORXWydrukDok& m = Modul(9401);
  EXPECT_EQ(m.FSklep->Nazwa.str(), "Firma 2024");
  EXPECT_EQ(m.FKontrahentExt->Nazwa.str(), "Firma 2024");
  EXPECT_EQ(m.FFirma->Nazwa.str(), "Firma 2024");
  // The shop keeps the warehouse among its own: it issued the document; its record of the
  // document's day counts (the day's last moment).
  Przelacznik("WystawcaWgMagazynuSklepu");
  TDmORXWydrukDok& s = Modul(9401);
  EXPECT_EQ(s.FSklep->Nazwa.str(), "Północ od maja");
  EXPECT_EQ(s.FSklep->NIP.str(), "113");
  EXPECT_EQ(s.FKontrahentExt->Nazwa.str(), "Sklep Północ");  // read, so no longer new
  EXPECT_EQ(s.FFirma->Nazwa.str(), "Firma 2024");
  // Before the shop's first record: the first one after the day.
  Db()->ExecSQL("update Dok set Data = '2024-03-01', DataDod = '2024-03-01' where DokId = 9401");
  EXPECT_EQ(Modul(9401).FSklep->Nazwa.str(), "Północ od maja");
  Db()->ExecSQL("delete from KontrHist where HistId = 3");
  EXPECT_EQ(Modul(9401).FSklep->Nazwa.str(), "Północ od czerwca");
}

TEST_P(WystawcaTest, IssuerByTheShopsOwnWarehouseNeedsParameter813) {
  Dokument(9402, 33, {});
  Db()->ExecSQL("update Dok set MagId = 61 where DokId = 9402");
  Przelacznik("WystawcaWgMagazynu");
  EXPECT_EQ(Modul(9402).FSklep->Nazwa.str(), "Firma 2024");
  wykazy_->Parametr(813, true)->SetAsInteger(1);
  EXPECT_EQ(Modul(9402).FSklep->Nazwa.str(), "Północ od maja");
}

TEST_P(WystawcaTest, TextsOverrideTheIssuersBankAndAccount) {
  Dokument(9403, 33, {});
  Db()->ExecSQL("insert into TekstDok (DokId, Znaczenie, Tekst) values (9403, 221, ' Bank z tekstu '), "
                "(9403, 222, '   ')");
  TDmORXWydrukDok& m = Modul(9403);
  EXPECT_EQ(m.FSklep->Bank.str(), " Bank z tekstu ");  // as stored
  EXPECT_EQ(m.FSklep->Konto.str(), "00 1");            // blanks change nothing
}

TEST_P(WystawcaTest, ShopCopyReadsItsRecordsFromTheShop) {
  Dokument(9404, 33, {});
  Db()->ExecSQL("insert into SklepDok (SklepId, SklepDokId, DokId, SklepMagId, SklepKasaId, SklepUzId, TypDok, Data, "
                "KolejnyWDniu, NrDok, Aktywny) values (801, 77, 9404, 5, 2, 3, 33, '2024-05-06', 1, 'S 77', 1)");
  Db()->ExecSQL("insert into DokDane (DokId, KBId, SklepKBId, SklepDaneWystId) values (9404, 1, 4, 2)");
  TDmORXWydrukDok& m = Modul(9404);
  EXPECT_TRUE(m.FDokument->GetKopiaZeSklepu());
  EXPECT_EQ(m.FSklep->Nazwa.str(), "Północ od czerwca");  // the record the copy names
  EXPECT_EQ(m.FUzytkownik->GetNazwisko().str(), "Katarzyna Sklepowa");
  EXPECT_EQ(m.FMagazyn->GetNazwa().str(), "Zaplecze");
  EXPECT_EQ(m.FKasa->GetNazwa().str(), "Kasa sklepu 2");
  EXPECT_TRUE(m.FKontoBankowe->GetNowy());  // no such account in the shop
  EXPECT_TRUE(m.FBank->GetNowy());
  // The same document made locally reads its own account.
  Db()->ExecSQL("delete from SklepDok where DokId = 9404");
  TDmORXWydrukDok& l = Modul(9404);
  EXPECT_FALSE(l.FKontoBankowe->GetNowy());
  EXPECT_FALSE(l.FBank->GetNowy());
}

KV_INSTANTIATE_BOTH_ENGINES(WystawcaTest);

}  // namespace
