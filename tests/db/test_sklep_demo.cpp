// The demo shop as an accountant reads it, on both engines: every invoice and receipt has its
// VAT breakdown and amount to pay, every sales correction its second document, receipts carry
// purchase prices with the markup of their assortment, and the stored stock is what the
// positions leave, never below zero for goods.
#include <gtest/gtest.h>

#include <string>

#include "db/DemoShop.h"
#include "platform/db/KMQuery.h"
#include "tests/support/TestDatabase.h"

namespace {

class SklepDemoTest : public kvtest::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    kvschema::TParametryDemo p;
    p.Towary = 80;
    p.Dokumenty = 600;
    kvschema::GenerujSklepDemo(Db(), p);
  }
  double Liczba(const std::string& sql) {
    TKMQuery q;
    Db()->PowiazQuery(&q);
    q.GetSQL()->Add(AnsiString(sql));
    q.Open();
    const double w = q.GetField(0)->GetAsFloat();
    q.Close();
    return w;
  }
};

// Each case counts the documents that break a rule; the last counts those it applies to.
struct Regula {
  const char* opis;
  const char* bledne;
  const char* wszystkie;
};

const Regula kReguly[] = {
    {"faktury i paragony bez rozbicia VAT równego sumie dokumentu",
     "select count(*) from Dok D where D.TypDok in (20, 21, 33, 36) and abs(D.Razem - coalesce((select sum(R.Netto + "
     "R.Podatek) from RozbicieDok R where R.DokId = D.DokId), 0)) > 0.005",
     "select count(*) from Dok where TypDok in (20, 21, 33, 36)"},
    {"faktury i paragony bez kwoty do zapłaty",
     "select count(*) from Dok where TypDok in (20, 21, 33, 36) and (DoZaplaty = 0 or abs(DoZaplaty - Razem) > 0.005)",
     "select count(*) from Dok where TypDok in (20, 21, 33, 36)"},
    {"korekty bez drugiego dokumentu z tym samym numerem",
     "select count(*) from Dok K where K.TypDok = 34 and not exists (select 1 from Zaleznosc Z join Dok P on P.DokId = "
     "Z.DokId where Z.PoprzedniDokId = K.DokId and P.TypDok = 35 and P.NrDok = K.NrDok)",
     "select count(*) from Dok where TypDok = 34"},
    {"korekty bez korygowanej faktury",
     "select count(*) from Dok K where K.TypDok = 34 and not exists (select 1 from Zaleznosc Z join Dok F on F.DokId = "
     "Z.PoprzedniDokId where Z.DokId = K.DokId and F.TypDok = 33)",
     "select count(*) from Dok where TypDok = 34"},
    {"korekty, których kwota do zapłaty nie jest różnicą po i przed korektą albo nie jest zwrotem",
     "select count(*) from Dok K join Zaleznosc Z on Z.PoprzedniDokId = K.DokId join Dok P on P.DokId = Z.DokId "
     "where K.TypDok = 34 and P.TypDok = 35 and (abs(K.DoZaplaty - (K.Razem - P.Razem)) > 0.005 or K.DoZaplaty >= 0)",
     "select count(*) from Dok where TypDok = 34"},
    {"pozycje przyjęć z ceną zakupu nie niższą od ceny sprzedaży",
     "select count(*) from PozDok P join Dok D on D.DokId = P.DokId join Towar T on T.TowId = P.TowId where "
     "D.TypDok = 2 and T.TypTowaru = 0 and (P.CenaPoRabacie >= P.CenaDet or P.CenaPoRabacie <= 0)",
     "select count(*) from PozDok P join Dok D on D.DokId = P.DokId where D.TypDok = 2"},
    {"stany magazynowe różne od sumy pozycji",
     "select count(*) from Istw I where abs(I.StanMag - (select sum(case when D.TypDok = 35 then P.IloscMinus - "
     "P.IloscPlus else P.IloscPlus - P.IloscMinus end) from PozDok P join Dok D on D.DokId = P.DokId where "
     "P.TowId = I.TowId and D.MagId = I.MagId and D.Aktywny <> 0 and D.TypDok not in (59, 60, 100) and P.TypPoz in "
     "(1, 2, 3, 4))) > 0.0005",
     "select count(*) from Istw"},
    {"ujemne stany towarów",
     "select count(*) from Istw I join Towar T on T.TowId = I.TowId where T.TypTowaru = 0 and I.StanMag < 0",
     "select count(*) from Istw"},
};

TEST_P(SklepDemoTest, EveryDocumentAndStockIsComplete) {
  for (const Regula& r : kReguly) {
    EXPECT_GT(Liczba(r.wszystkie), 0) << r.opis;
    EXPECT_EQ(Liczba(r.bledne), 0) << r.opis;
  }
}

// The markup differs by assortment: spices are sold at a higher one than spirits, and
// returnable packaging at its deposit.
TEST_P(SklepDemoTest, MarkupVariesByAssortment) {
  auto narzut = [&](const char* asortyment) {
    return Liczba(std::string("select avg(P.CenaDet / P.CenaPoRabacie) from PozDok P join Dok D on D.DokId = "
                              "P.DokId join Towar T on T.TowId = P.TowId join Asort A on A.AsId = T.AsId where "
                              "D.TypDok = 2 and P.CenaPoRabacie > 0 and A.Nazwa = '") +
                  asortyment + "'");
  };
  const double przyprawy = narzut("Przyprawy"), alkohole = narzut("Alkohole"), nabial = narzut("Nabiał");
  EXPECT_GT(przyprawy, 1.35);
  EXPECT_LT(alkohole, 1.25);
  EXPECT_GT(alkohole, 1.05);
  EXPECT_GT(przyprawy, nabial);
}

KV_INSTANTIATE_BOTH_ENGINES(SklepDemoTest);

}  // namespace
