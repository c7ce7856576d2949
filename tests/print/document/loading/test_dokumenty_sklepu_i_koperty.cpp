// What the printout module reads besides the document, on both engines: the envelope of a
// safe operation (local and a shop's copy), a shop copy's bank account and bank, the account
// of id 0, the previous document of a shop's copy read as that shop's copy, the source
// document of an automatic packaging turnover, the external counterparty, the numbering of
// stocktaking lines, the free-text captions of a counterparty or payer, the extra address of
// a shop's order and the code for orders.
#include <gtest/gtest.h>

#include <string>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXListyTekstowDok.h"
#include "platform/suite/ORXNominaly.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "print/document/fillers/ORXDaneTowarowWydruku.h"
#include "print/document/fillers/ORXLogistykaTowarow.h"
#include "tests/print/document/SrodowiskoWydruku.h"

namespace {

using namespace kvtest;

constexpr int kSejfFilii = 300, kSejf = 301, kZwrotFilii = 302, kFakturaFilii = 303, kObrot = 304,
              kZwrotBezPoprzedniego = 305, kZamowienieFilii = 306;

class DokumentySklepu : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    s_ = std::make_unique<SrodowiskoWydruku>(TDb());
    const char* const sql[] = {
        "insert into Kontrahent (KontrId, Nazwa, Skrot, Miasto) values (9, 'Sklep Filia', 'FILIA', 'Kraków')",
        "insert into Sklep (SklepId, NrSklepu, MagId, Rola) values (9, 2, 2, 0)",
        "insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, UzId) values "
        "(300, 140, '2024-05-06', 1, 'SW 3/FILIA', 1, 2, 1), (301, 140, '2024-05-06', 2, 'SW 1/2024', 1, 1, 1), "
        "(302, 76, '2024-05-07', 1, 'ZWW 4/FILIA', 1, 2, 1), (303, 33, '2024-05-01', 1, 'FV 7/FILIA', 1, 2, 1), "
        "(304, 1, '2024-03-05', 3, 'OP 4/2024', 1, 1, 1), (305, 76, '2024-05-07', 2, 'ZWW 5/FILIA', 1, 2, 1), "
        "(306, 49, '2024-05-08', 1, 'ZO 2/FILIA', 1, 2, 1)",
        "insert into SklepDok (SklepId, SklepDokId, DokId, SklepMagId, SklepUzId, TypDok, Data, KolejnyWDniu, NrDok, "
        "Aktywny) values (9, 30, 300, 1, 1, 140, '2024-05-06', 1, 'SW 3/FILIA', 1), "
        "(9, 32, 302, 1, 1, 76, '2024-05-07', 1, 'ZWW 4/FILIA', 1), (9, 31, 303, 1, 1, 33, '2024-05-01', 1, 'FV 7/FILIA', 1), "
        "(9, 35, 305, 1, 1, 76, '2024-05-07', 2, 'ZWW 5/FILIA', 1), (9, 36, 306, 1, 1, 49, '2024-05-08', 1, 'ZO 2/FILIA', 1)",
        // The copy names the shop's account 5 of the shop's bank 7; the local one account 0.
        "insert into DokDane (DokId, TypOperacjiSejfowej, SklepKBId, KBId, ObrOpakAutomatyczny) values "
        "(300, 4, 5, null, 0), (301, 1, null, 0, 0), (304, 0, null, null, 1)",
        "insert into SklepKontoBankowe (SklepId, SklepKBId, SklepBankId, Numer, Nazwa, Typ) values "
        "(9, 5, 7, 'PL00 1111 2222', 'Rachunek filii', 0)",
        "insert into SklepBank (SklepId, SklepBankId, Nazwa, Adres, SWIFT) values (9, 7, 'Bank Filii', 'Kraków', 'BFILPLPK')",
        "insert into KontoBankowe (KBId, BankId, Numer, Nazwa, Typ) values (0, 1, 'PL12 0000 3333', 'Rachunek zerowy', 0)",
        // The envelopes: the copy's in euro (a local row of its id must not be read), the
        // local one in złoty with an empty denomination.
        "insert into SklepDokNominal (SklepId, SklepDokId, Waluta, Nominal, Ilosc) values "
        "(9, 30, 'EUR', 100, 1), (9, 30, 'EUR', 10, 4)",
        "insert into DokNominal (DokId, Waluta, Nominal, Ilosc) values (300, 'zł', 500, 9), "
        "(301, 'zł', 200, 2), (301, 'zł', 100, 0), (301, 'zł', 50, 3)",
        "insert into TekstDok (DokId, Znaczenie, Tekst) values (301, 283, ' K-2024/0007 '), "
        "(306, 178, 'dostawa na adres'), (306, 188, 'Magazyn klienta')",
        // The copy's local link names another document; the shop's link names the shop's invoice.
        "insert into Zaleznosc (DokId, PoprzedniDokId) values (302, 100), (305, 100), (304, 100)",
        "insert into SklepZaleznosc (SklepId, SklepDokId, PoprzedniSklepId, PoprzedniSklepDokId) values "
        "(9, 32, 9, 31), (9, 35, -1, 31)",
        "insert into Towar (TowId, Nazwa, Kod, KodDlaZamowien) values (12, 'Napój', 'S-12', 'ZAM-12'), "
        "(13, 'Wódka', 'W-13', '  ')",
    };
    for (const char* q : sql) Exec(q);
  }
  std::string Makra(TDmORXWydrukDok& m, const char* tekst) {
    AnsiString t = tekst;
    TWynikMakr w;
    m.PodstawMakra(t, w);
    return t.str();
  }
  void Kod(TDmORXWydrukDok& m) {
    int rodzaj = 0, scalanie = 0;
    AnsiString kod;
    m.KodWydruku(rodzaj, kod, scalanie);
  }
  std::unique_ptr<SrodowiskoWydruku> s_;
};

TEST_P(DokumentySklepu, EnvelopeDenominationsFromTheHighest) {
  TDmORXWydrukDok& m = s_->Modul(kSejf);
  Kod(m);
  // 200 x 2 and 50 x 3; 100 has no count and no line.
  EXPECT_EQ(Makra(m, "%RSNrKoperty|%RSIlosc|%RSNominal|%RSWaluta|%RSKwota"),
            "K-2024/0007|2\r\n3\r\n|200.00\r\n50.00\r\n|zł\r\nzł\r\n|400.00\r\n150.00\r\n");
  EXPECT_EQ(Makra(m, "%RSWalutaFormat"), "zł\r\nzł\r\nFormat");
  // A document that is no safe operation has none.
  TDmORXWydrukDok& f = s_->Modul(kFaktura);
  Kod(f);
  EXPECT_EQ(f.FNominalyWaluty, nullptr);
  EXPECT_EQ(Makra(f, "[%RSIlosc]"), "[]");
}

TEST_P(DokumentySklepu, ShopCopyReadsTheShopsEnvelopeAccountAndBank) {
  TDmORXWydrukDok& m = s_->Modul(kSejfFilii);
  Kod(m);
  EXPECT_EQ(Makra(m, "%RSIlosc|%RSKwota|%RSWaluta"), "1\r\n4\r\n|100.00\r\n40.00\r\n|EUR\r\nEUR\r\n");
  EXPECT_EQ(Makra(m, "%NrKontaBankowego|%NazwaBanku"), "PL00 1111 2222|Bank Filii");
  // An account the shop does not keep leaves both empty.
  Exec("delete from SklepKontoBankowe");
  TDmORXWydrukDok& bez = s_->Modul(kSejfFilii);
  EXPECT_EQ(Makra(bez, "[%NrKontaBankowego|%NazwaBanku]"), "[|]");
  // The local document's account of id 0 is read.
  TDmORXWydrukDok& lok = s_->Modul(kSejf);
  EXPECT_EQ(Makra(lok, "%NrKontaBankowego|%NazwaBanku"), "PL12 0000 3333|Bank Polski");
}

TEST_P(DokumentySklepu, ShopCopyNamesTheShopsPreviousDocument) {
  // Read as the shop's copy, not by the local link that names FV 1/2024.
  EXPECT_EQ(Makra(s_->Modul(kZwrotFilii), "[%Faktura]"), "[FV 7/FILIA]");
  // A negative previous shop id reads nothing, the local link notwithstanding.
  EXPECT_EQ(Makra(s_->Modul(kZwrotBezPoprzedniego), "[%Faktura]"), "[]");
  // A local document reads its previous document by id.
  Exec("delete from SklepDok where DokId = 302");
  EXPECT_EQ(Makra(s_->Modul(kZwrotFilii), "[%Faktura]"), "[FV 1/2024]");
}

TEST_P(DokumentySklepu, SourceDocumentOfAnAutomaticTurnover) {
  EXPECT_EQ(Makra(s_->Modul(kObrot), "%DokZrodNrDok z %DokZrodData"), "FV 1/2024 z 2024-03-05");
  EXPECT_EQ(Makra(s_->Modul(kFaktura), "[%DokZrodNrDok%DokZrodData]"), "[]");
}

TEST_P(DokumentySklepu, ExternalCounterpartyAndStocktakingNumbering) {
  Exec("update DokDane set ExtKontrId = 4 where DokId = 100");
  EXPECT_EQ(Makra(s_->Modul(kFaktura), "%ExtKontrNazwa"), "Beta S.A.");
  EXPECT_TRUE(s_->Modul(kRemanent).FBezCen);
  EXPECT_FALSE(s_->Modul(kFaktura).FBezCen);
  EXPECT_TRUE(s_->Modul(kFaktura, zCennik).FBezCen);
}

TEST_P(DokumentySklepu, FreeTextCaptionsOfTheCounterpartyThenThePayer) {
  // Invoice 100: counterparty 2, payer 4; the kind's own caption of text 2 otherwise.
  EXPECT_EQ(s_->Modul(kFaktura).GetListyTekstow()->NazwaOpisu(1).str(), "Nr zlecenia");
  Exec("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('TekstyDok', 'K4.2', 'Nr umowy płatnika')");
  EXPECT_EQ(s_->Modul(kFaktura).GetListyTekstow()->NazwaOpisu(1).str(), "Nr umowy płatnika");
  Exec("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('TekstyDok', 'K2.2', 'Nr umowy klienta')");
  EXPECT_EQ(s_->Modul(kFaktura).GetListyTekstow()->NazwaOpisu(1).str(), "Nr umowy klienta");
  EXPECT_EQ(TORXListyTekstowDok::UstalCzyTekstyDokDlaKontrahentaLubPlatnika(s_->Wykazy(), 33, -1, 0), 0);
}

TEST_P(DokumentySklepu, ExtraAddressOfAShopsOrderNeedsItsAddressText) {
  EXPECT_TRUE(s_->Modul(kZamowienieFilii).CzyDokSklepuZAdresem());
  EXPECT_TRUE(s_->Modul(kZamowienieFilii).CzyAdresDodatkowy());
  Exec("update TekstDok set Tekst = '   ' where DokId = 306 and Znaczenie = 178");
  EXPECT_FALSE(s_->Modul(kZamowienieFilii).CzyTekstyDodatkowe());
  EXPECT_FALSE(s_->Modul(kZamowienieFilii).CzyAdresDodatkowy());
}

TEST_P(DokumentySklepu, CodeForOrdersFallsBackToTheMainCode) {
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  TORXLogistykaTowarow logistyka(m.GetWykazy());
  TORXDaneTowarowWydruku d(m.GetWykazy(), &logistyka);
  EXPECT_EQ(d.GetKodDlaZamowien(12).str(), "ZAM-12");
  EXPECT_EQ(d.GetKodDlaZamowien(13).str(), "W-13");
}

// The fee of an interest note: a missing fee prints empty, a fee the database cannot read
// stops the printout with the database's reason.
TEST_P(DokumentySklepu, InterestNoteFeeErrorIsReported) {
  Exec("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, UzId, Param1) values "
       "(307, 142, '2024-05-09', 1, 'NO 2/2024', 1, 1, 1, 3)");
  EXPECT_TRUE(s_->Modul(307).FOplataNazwa.IsEmpty());
  Exec("insert into Oplata (OplataId, Nazwa, Komentarz) values (3, 'Opłata windykacyjna', 'za wezwanie')");
  EXPECT_EQ(s_->Modul(307).FOplataNazwa.str(), "Opłata windykacyjna");
  Exec("drop table Oplata");
  try {
    s_->Modul(307);
    ADD_FAILURE() << "no error";
  } catch (const std::exception& e) {
    // The database's reason names the table.
    std::string komunikat = AnsiString(e.what()).LowerCase().str();
    EXPECT_NE(komunikat.find("oplata"), std::string::npos) << e.what();
  }
}

KV_INSTANTIATE_BOTH_ENGINES(DokumentySklepu);

}  // namespace
