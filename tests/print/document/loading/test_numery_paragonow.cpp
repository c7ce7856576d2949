// The till's numbers and the flight data the printout module loads for the demo receipt, its
// return and small fixtures.
#include <gtest/gtest.h>

#include "platform/brk/DateTools.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "tests/print/document/DemoWydruku.h"

namespace {

// DaneLotu turns flight data on through a Konfig row, and Tekst adds a TekstDok row. The tests
// rebuild wykazy_ after DaneLotu before making modules that should see it.
class NumeryParagonowTest : public kvtest::DemoWydrukuTest {
protected:
  void DaneLotu() {
    Db()->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc) values ('Instalacja', 'DaneLotu', '1', 0)");
  }
  void Tekst(int dok, int znaczenie, const char* t) {
    Db()->ExecSQL(AnsiString("insert into TekstDok (DokId, Znaczenie, Tekst) values (") + IntToStr(dok) + ", " +
                  IntToStr(znaczenie) + ", '" + t + "')");
  }
};

TEST_P(NumeryParagonowTest, ReturnToAReceiptAndTheReceipt) {
  int par = Id("PAR 1/DEMO"), zwp = Id("ZWP 1/DEMO");
  TDmORXDokument p(nullptr, wykazy_.get());
  p.Czytaj(par);
  // The receipt's date, formatted this way, follows the fiscal number in FNrParagonowZDatami.
  std::string data = TdtTools(p.GetData()).ToString(1).str();
  {
    // Flight data off: the return has the till's numbers, no flight data.
    TDmORXWydrukDok& m = Modul(zwp);
    // The return carries the till's unique number and the system and fiscal numbers of the receipt
    // it returns.
    EXPECT_EQ(m.FNrUnikatowyKasy.str(), "ABC1234567");
    EXPECT_EQ(m.FNrSystemowyParagonu.str(), "S-000123");
    EXPECT_EQ(m.FNrFiskParagonu.str(), "0");
    // The format is the fiscal number, then " z ", then the receipt's date.
    EXPECT_EQ(m.FNrParagonowZDatami.str(), "0 z " + data);
    EXPECT_EQ(m.FLotnisko.str(), "");
  }
  TDmORXWydrukDok& r = Modul(par);
  EXPECT_EQ(r.FNrSystemowyParagonu.str(), "S-000123");
  EXPECT_EQ(r.FNrFiskParagonu.str(), "0");
  // The WZ document has no system receipt number of its own, so its own id is printed as text.
  EXPECT_EQ(Modul("WZ 1/DEMO").FNrSystemowyParagonu.str(), std::to_string(Id("WZ 1/DEMO")));

  DaneLotu();
  wykazy_ = std::make_unique<TDmORXWDWykazy>(nullptr, 0, Db(), 0);
  TDmORXWydrukDok& m = Modul(zwp);
  EXPECT_EQ(m.FLotnisko.str(), "WAW Warszawa Chopin");
  EXPECT_EQ(m.FNrLotu.str(), "LO 3921");
  EXPECT_EQ(m.FNrKartyPokladowej.str(), "KP-77");
  // Even with flight data on, the receipt itself prints no airport; only the return does.
  EXPECT_TRUE(Modul(par).FLotnisko.IsEmpty());  // a receipt prints none
}

TEST_P(NumeryParagonowTest, FlightDataEdgeCases) {
  DaneLotu();
  wykazy_ = std::make_unique<TDmORXWDWykazy>(nullptr, 0, Db(), 0);
  int zwp = Id("ZWP 1/DEMO");
  struct Przypadek {
    const char* numer;  // text 29 of the return
    const char* lotnisko;
    const char* lot;
  };
  // An unknown airport prints its code; an undecodable text, an unknown receipt or a number
  // with a quote print nothing; "%" matches as a pattern.
  Tekst(9301, 87, "W6;1234;XYZ;1;2;KP-1");
  Tekst(9302, 87, "zepsute");
  Db()->ExecSQL("insert into Dok (DokId, TypDok, Data, DataDod, KolejnyWDniu, NrDok, Aktywny, MagId, UzId) values "
                "(9301, 21, '2024-05-06', '2024-05-06', 1, 'PAR X', 1, 1, 1), "
                "(9302, 21, '2024-05-06', '2024-05-06', 2, 'PAR Y', 1, 1, 1)");
  const Przypadek przypadki[] = {
      {"PAR X", "XYZ", "W6 1234"}, {"PAR Y", "", ""}, {"PAR Z", "", ""},
      {"PAR 1/DEM%", "WAW Warszawa Chopin", "LO 3921"}, {"X' or '1'='1", "", ""},
  };
  for (const Przypadek& c : przypadki) {
    // ZapiszTekst replaces text 29 of the return on each pass, and the module is rebuilt right
    // after so it reads the new value.
    orxsuite::ZapiszTekst(wykazy_.get(), "TekstDok", "DokId", zwp, 29, c.numer);
    TDmORXWydrukDok& m = Modul(zwp);
    EXPECT_EQ(m.FLotnisko.str(), c.lotnisko) << c.numer;
    EXPECT_EQ(m.FNrLotu.str(), c.lot) << c.numer;
  }
}

TEST_P(NumeryParagonowTest, PaymentsOfTillDocuments) {
  // The receipt: 50 paid, 20 by card, 2 euro worth 8.62; the loyalty card.
  TDmORXWydrukDok& par = Modul("PAR 1/DEMO");
  // The cash amount prints with a point (21.38), while card and currency amounts print with a
  // comma.
  EXPECT_EQ(par.FFormyPlatnosci.str(), "gotówką 21.38; kartą 20,00; EURO 2,00 € (8,62)");
  EXPECT_EQ(par.FNrKarty.str(), "Numer karty stałego klienta:  KLIENT-0042");
  // The invoice made from receipts: cash 12.50 and card 30.00, vouchers and cheques skipped.
  TDmORXWydrukDok& fp = Modul("FP 1/DEMO");
  EXPECT_EQ(fp.FFormyPlatnosci.str(), "W tym płatności w kasie: gotówką 12,50; kartą 30,00");
  EXPECT_EQ(fp.FNrSystemowyParagonu.str(), "S-000123");
  EXPECT_EQ(fp.FNrFiskParagonu.str(), "1/0001");
  // The return: its refund in cash.
  EXPECT_EQ(Modul("ZWP 1/DEMO").FFormyPlatnosci.str(), "gotówką 4.50");

  struct Przypadek {
    int typ;
    const char* tekst27;
    const char* tekst33;
    double doZaplaty, zaplacono, kwota4, kwota6;
    const char* formy;
    const char* karta;
  };
  // Traced cases: kind 21 with 30 paid, Kwota4 10 and Kwota6 20 prints vouchers 20,00 and a cheque
  // 10,00. Kind 8 with -20 to pay prints "P 20.00". Text 27 "1;0;0;0;0;2.5;0;3;12.9;7" prints a
  // cheque 1,00, 3 euro worth 12,90 and 2,50 in another form. A text of zeros with a -5 prints
  // nothing.
  const Przypadek przypadki[] = {
      {36, "", "", 0, 0, 0, 0, "", ""},
      {36, "0;-5;0;0;0;0;0;0;0;0", "", 0, 0, 0, 0, "", ""},
      {21, "", "", 0, 30, 10, 20, "bonami 20,00; czekiem 10,00", "Numer karty stałego klienta:  "},
      {8, "", "", -20, 0, 0, 0, "P 20.00", ""},
      {8, "", "", 0, 0, 0, 0, "", ""},
      {8, "1;0;0;0;0;2.5;0;3;12.9;7", "", 0, 0, 0, 0, "czekiem 1,00; EURO 3,00 € (12,90); inną formą płatności 2,50", ""},
  };
  int id = 9400;
  for (const Przypadek& c : przypadki) {
    ++id;
    Db()->ExecSQL(AnsiString("insert into Dok (DokId, TypDok, Data, DataDod, KolejnyWDniu, NrDok, Aktywny, MagId, UzId, "
                             "DoZaplaty, Zaplacono, Kwota4, Kwota6) values (") +
                  IntToStr(id) + ", " + IntToStr(c.typ) + ", '2024-05-06', '2024-05-06', 1, 'K', 1, 1, 1, " +
                  TekstKwoty(c.doZaplaty, false) + ", " + TekstKwoty(c.zaplacono, false) + ", " +
                  TekstKwoty(c.kwota4, false) + ", " + TekstKwoty(c.kwota6, false) + ")");
    // Every case has the same FormaPlat, so only the kind, the amounts and text 27 vary.
    Db()->ExecSQL(AnsiString("insert into DokDane (DokId, FormaPlat) values (") + IntToStr(id) + ", 2)");
    // Text 27 is written only when the case has one.
    if (*c.tekst27) orxsuite::ZapiszTekst(wykazy_.get(), "TekstDok", "DokId", id, 27, c.tekst27);
    TDmORXWydrukDok& m = Modul(id);
    EXPECT_EQ(m.FFormyPlatnosci.str(), c.formy) << c.typ << " " << c.tekst27;
    // Kind 21 prints the loyalty-card label even when it has no number; the other kinds print
    // none.
    EXPECT_EQ(m.FNrKarty.str(), c.karta) << c.typ;
  }
}

KV_INSTANTIATE_BOTH_ENGINES(NumeryParagonowTest);

}  // namespace
