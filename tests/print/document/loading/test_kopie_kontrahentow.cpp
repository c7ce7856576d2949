// The counterparty and payer data a correction printout compares: each document's own stored
// texts, hidden for forgotten persons and for natural persons without the right to see them.
#include <gtest/gtest.h>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXKontrahent.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "tests/print/document/DemoWydruku.h"

namespace {

// SetUp stores text rows on the demo invoice and on its correction. Modul(kor_) then builds the
// correction's printout module, and the tests compare its before and after copies against those
// texts.
class KopieKontrahentowTest : public kvtest::DemoWydrukuTest {
protected:
  void SetUp() override {
    kvtest::DemoWydrukuTest::SetUp();
    fv_ = Id("FV 1/DEMO");
    kor_ = Id("FK 1/DEMO");
    // The correction follows the invoice (as the demo has it); both keep the parties' data as
    // they were issued.
    Tekst(fv_, 88, "Odbiorca Stary");
    // The assertions read these invoice texts back as follows: counterparty name (88), NIP (93),
    // country code (154), country name (153) and description 167 (318), then the payer's name
    // (157) and NIP (162).
    Tekst(fv_, 93, "111-111-11-11");
    Tekst(fv_, 154, "PL");
    Tekst(fv_, 153, "Polska");
    Tekst(fv_, 318, "opis 167");
    Tekst(fv_, 157, "Płatnik Stary");
    Tekst(fv_, 162, "222-222-22-22");
    // The correction has only counterparty texts, read back as name (88), street (89) and fax
    // (369), and no payer texts at all.
    Tekst(kor_, 88, "Odbiorca Nowy");
    Tekst(kor_, 89, "Nowa");
    Tekst(kor_, 369, "fax 1");
  }
  static std::string S(int i) { return std::to_string(i); }
  // Each call inserts a row and replaces none, so a case that rewrites a text deletes the old row
  // first.
  void Tekst(int dok, int z, const std::string& t) {
    Exec("insert into TekstDok (DokId, Znaczenie, Tekst) values (" + S(dok) + ", " + S(z) + ", '" + t + "')");
  }
  // Returns the first column of the query's first row as an integer.
  int Pole(const char* sql) {
    auto q = orxsuite::Otworz(wykazy_.get(), sql);
    return q->GetField(0)->GetAsInteger();
  }
  int fv_ = 0, kor_ = 0;
};

TEST_P(KopieKontrahentowTest, CopiesOfTheCorrectedAndTheCorrectingDocument) {
  TDmORXWydrukDok& m = Modul(kor_);
  // Both copies keep the same counterparty id. Only their stored texts differ: the old name on the
  // invoice, and the new name, street and fax on the correction.
  int odbiorca = dok_->GetKontrId();
  EXPECT_EQ(m.FKontrIdPrzed, odbiorca);
  EXPECT_EQ(m.FKontrIdPo, odbiorca);
  EXPECT_EQ(m.FKontrahentPrzed->Nazwa.str(), "Odbiorca Stary");
  EXPECT_EQ(m.FKontrahentPrzed->NIP.str(), "111-111-11-11");
  EXPECT_EQ(m.FKontrahentPrzed->KodKraju.str(), "PL");
  EXPECT_EQ(m.FKontrahentPrzed->NazwaKraju.str(), "Polska");
  EXPECT_EQ(m.FKontrahentPrzed->GetOpisy(167).str(), "opis 167");
  EXPECT_EQ(m.FKontrahentPo->Nazwa.str(), "Odbiorca Nowy");
  EXPECT_EQ(m.FKontrahentPo->Ulica.str(), "Nowa");
  EXPECT_EQ(m.FKontrahentPo->Fax.str(), "fax 1");
  // The invoice has a payer with texts of its own; the correction has neither.
  int platnik = Pole(("select PlatnikId from DokDane where DokId = " + S(fv_)).c_str());
  EXPECT_EQ(m.FPlatnikIdPrzed, platnik);
  EXPECT_TRUE(m.FDanePlatnikaWDokPrzed);
  EXPECT_EQ(m.FPlatnikPrzed->Nazwa.str(), "Płatnik Stary");
  EXPECT_EQ(m.FPlatnikPrzed->NIP.str(), "222-222-22-22");
  // The correction stores no payer texts, so this flag is false while its before counterpart is
  // true.
  EXPECT_FALSE(m.FDanePlatnikaWDok);
  // With no payer of its own, the after copy of the payer takes the counterparty's id and the
  // correction's counterparty name.
  EXPECT_EQ(m.FPlatnikIdPo, odbiorca);
  EXPECT_EQ(m.FPlatnikPo->Nazwa.str(), "Odbiorca Nowy");
  // The current payer of a document without one is its counterparty.
  EXPECT_EQ(m.FPlatnik->GetId(), odbiorca);
  // Neither role flag is set, because the correction has no text 140; RolesTheCorrectionChanges
  // fills that text in.
  EXPECT_FALSE(m.FKorektaDanychOdbiorcy);
  EXPECT_FALSE(m.FKorektaDanychPlatnika);
}

TEST_P(KopieKontrahentowTest, DocumentWithoutAPreviousOne) {
  TDmORXWydrukDok& m = Modul(fv_);
  // Ids of -1 and empty copies mark a document with no previous one. The current payer is then the
  // invoice's stored payer, loaded rather than new.
  EXPECT_EQ(m.FKontrIdPrzed, -1);
  EXPECT_EQ(m.FKontrIdPo, -1);
  EXPECT_EQ(m.FPlatnikIdPrzed, -1);
  EXPECT_EQ(m.FPlatnikIdPo, -1);
  EXPECT_TRUE(m.FKontrahentPrzed->Nazwa.IsEmpty());
  EXPECT_TRUE(m.FPlatnikPo->Nazwa.IsEmpty());
  EXPECT_EQ(m.FPlatnik->GetId(), dok_->GetPlatnikId());
  EXPECT_FALSE(m.FPlatnik->GetNowy());
}

TEST_P(KopieKontrahentowTest, HiddenPersons) {
  // The counterparty's flags are rewritten directly in Kontrahent for each case.
  int odbiorca = Pole(("select KontrId from DokKontr where DokId = " + S(fv_)).c_str());
  struct P {
    const char* opis;
    int fizyczna, zapomniana;
    bool prawo;
    const char* nazwa;
  };
  // A natural person is shown only with the right, while a forgotten person stays hidden even with
  // it.
  const P przypadki[] = {
      {"company", 0, 0, false, "Odbiorca Stary"},
      {"natural person without the right", 1, 0, false, "<osoba fizyczna>"},
      {"natural person with the right", 1, 0, true, "Odbiorca Stary"},
      {"forgotten person with the right", 0, 1, true, "<osoba fizyczna>"},
  };
  for (const P& p : przypadki) {
    Exec("update Kontrahent set OsobaFizyczna = " + S(p.fizyczna) + ", Zapomniana = " + S(p.zapomniana) +
         " where KontrId = " + S(odbiorca));
    // Rights are cleared, granted to the suite's user only when the case needs them, and reloaded
    // so the next module sees the change.
    Exec("delete from Uprawnienie where Rodzaj = 268");
    if (p.prawo) Exec("insert into Uprawnienie (UzId, Rodzaj) values (" + S(Db()->GetUzId()) + ", 268)");
    Db()->OdswiezUprawnienia();
    // GTEST_SKIP ends the whole test, so every case after the first one that needs the right is
    // skipped too.
    if (p.prawo && Db()->GetUzId() == 0) GTEST_SKIP() << "no suite user to hold the right";
    TDmORXWydrukDok& m = Modul(kor_);
    // A hidden person also has the NIP and country code cleared from the before copy and
    // FPokazKontrPrzed cleared. The name is hidden in the after copy as well.
    bool widoczny = std::string(p.nazwa) != "<osoba fizyczna>";
    EXPECT_EQ(m.FKontrahentPrzed->Nazwa.str(), p.nazwa) << p.opis;
    EXPECT_EQ(m.FKontrahentPrzed->NIP.IsEmpty(), !widoczny) << p.opis;
    EXPECT_EQ(m.FKontrahentPrzed->KodKraju.IsEmpty(), !widoczny) << p.opis;
    EXPECT_EQ(m.FPokazKontrPrzed, widoczny) << p.opis;
    EXPECT_EQ(m.FKontrahentPo->Nazwa.str(), widoczny ? "Odbiorca Nowy" : "<osoba fizyczna>") << p.opis;
  }
}

TEST_P(KopieKontrahentowTest, RolesTheCorrectionChanges) {
  struct P {
    const char* tekst;
    bool odbiorca, platnik;
  };
  // Text 140 lists the changed roles separated by semicolons. As the cases show, "0;1" marks both
  // roles, "1" only the payer, and blanks, as in " 1 ; 0 ", do not matter.
  const P przypadki[] = {
      {"0;1", true, true}, {"1", false, true}, {"x", true, false}, {"5;y", false, false},
      {"   ", false, false}, {"2;0;1", true, false}, {" 1 ; 0 ", true, true},
  };
  for (const P& p : przypadki) {
    // The old text 140 is removed first, so each case's module reads exactly one row.
    Exec("delete from TekstDok where DokId = " + S(kor_) + " and Znaczenie = 140");
    Tekst(kor_, 140, p.tekst);
    // A fresh module is built for each case, so it decodes the text just written.
    TDmORXWydrukDok& m = Modul(kor_);
    EXPECT_EQ(m.FKorektaDanychOdbiorcy, p.odbiorca) << p.tekst;
    EXPECT_EQ(m.FKorektaDanychPlatnika, p.platnik) << p.tekst;
  }
}

KV_INSTANTIATE_BOTH_ENGINES(KopieKontrahentowTest);

}  // namespace
