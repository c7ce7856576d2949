// Every document printout of the demo shop read back from its PDF (pdftotext -layout) as its
// reader reads it: what a correction corrects and by how much, what an invoice asks to pay,
// to whom and by when, titles by the document's kind, parties without empty labels, totals
// that agree with the database. KV_ZRZUT_PDF_KATALOG=<folder> keeps each PDF there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "db/DemoDokumentyWydrukow.h"
#include "platform/db/KMQuery.h"
#include "platform/print/MPrintDocument.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/core/ORXPrintError.h"
#include "tests/print/document/DemoWydruku.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"

namespace {

class WydrukiDemoTest : public kvtest::DemoWydrukuTest {
protected:
  void SetUp() override {
    DemoWydrukuTest::SetUp();
    Db()->UstawSciezkeDoBinariow(AnsiString(std::string(KV_SOURCE_DIR) + "/resources/"));
    wykazy_->WczytajKonfiguracje();
  }
  // The PDF of a document read back; strony_ gets its page count.
  std::string Pdf(int dokId, const std::string& nazwa) {
    TDmORXDokument d(nullptr, wykazy_.get());
    d.Czytaj(dokId);
    const std::string plik = dir_.Path() + "/wydruk.pdf";
    std::filesystem::remove(plik);
    AnsiString w = TDmORXWydrukDok::Wydrukuj(
        &d, false, nullptr,
        [this](TObject*) { strony_ = wykazy_->GetDmDrukarka()->GetOstatniDokument()->GetPageCount(); }, 5,
        AnsiString(plik), AnsiString(), true, nullptr, nullptr);
    EXPECT_EQ(w.str(), plik) << nazwa;
    if (const char* k = std::getenv("KV_ZRZUT_PDF_KATALOG")) {
      std::string n = nazwa;
      for (char& c : n)
        if (c == ' ' || c == '/') c = '_';
      std::filesystem::copy_file(plik, std::string(k) + "/" + n + ".pdf",
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return kvtest::CommandOutput("pdftotext -layout '" + plik + "' -");
  }
  std::string Pdf(const std::string& nr) { return Pdf(Id(nr.c_str()), nr); }
  double Liczba(const std::string& sql) {
    auto q = orxsuite::Otworz(wykazy_.get(), sql.c_str());
    return q->Eof() ? 0 : q->GetField(0)->GetAsFloat();
  }
  std::string Tekst(const std::string& sql) {
    auto q = orxsuite::Otworz(wykazy_.get(), sql.c_str());
    return q->Eof() ? std::string() : q->GetField(0)->GetAsString().str();
  }
  // A value of a document of that number and kind.
  double Kolumna(const char* kolumna, const std::string& nr, int typ) {
    return Liczba(std::string("select ") + kolumna + " from Dok where NrDok = '" + nr + "' and TypDok = " + std::to_string(typ));
  }
  kvtest::TempDir dir_;
  int strony_ = 0;
};

std::string Kwota(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

// The printed line holding `tekst` (empty when none), with its runs of blanks made one.
std::string Linia(const std::string& pdf, const std::string& tekst) {
  const size_t p = pdf.find(tekst);
  if (p == std::string::npos) return std::string();
  const size_t od = pdf.rfind('\n', p) + 1, doo = pdf.find('\n', p);
  return std::regex_replace(pdf.substr(od, doo - od), std::regex(" +"), " ");
}

// The faults every printout is read for: a label with nothing after it, a number whose kind
// prefix is printed twice, a title that does not name the document's kind.
void SprawdzOgolne(const std::string& nr, const std::string& pdf) {
  SCOPED_TRACE(nr);
  std::istringstream in(pdf);
  for (std::string l; std::getline(in, l);) {
    EXPECT_FALSE(std::regex_search(l, std::regex("(^| )(NIP|Nr VAT|[Ff]orma płatności):\\s*$"))) << l;
    EXPECT_FALSE(std::regex_search(l, std::regex("ważna do\\s*$|wewnętrzna:\\s+z dnia"))) << l;
    EXPECT_FALSE(std::regex_search(l, std::regex("\\b([A-Z]{1,6}) \\1 [0-9]+/"))) << l;
  }
  for (const char* t : {"Dokument magazynowy", "Dokument kasowy", "Magazyn:\n"})
    EXPECT_EQ(pdf.find(t), std::string::npos) << t;
  EXPECT_NE(pdf.find(nr), std::string::npos);
  EXPECT_NE(pdf.find("Strona 1 z "), std::string::npos);
}

// Every document of the demo shop prints but the three kinds without a print form (a shift's
// closing, its settlement and its deposit), and reads as a whole.
TEST_P(WydrukiDemoTest, EveryDemoDocumentPrintsAndReadsBack) {
  auto q = orxsuite::Otworz(wykazy_.get(),
                            "select min(DokId) as Id, NrDok from Dok where NrDok like '%/DEMO' and TypDok not in (35) "
                            "group by NrDok order by min(DokId)");
  std::set<int> bezFormy;
  int wydrukow = 0;
  for (; !q->Eof(); q->Next()) {
    const int id = q->FieldByName("Id")->GetAsInteger();
    const std::string nr = q->FieldByName("NrDok")->GetAsString().str();
    try {
      SprawdzOgolne(nr, Pdf(id, nr));
      ++wydrukow;
    } catch (const EORXPrintError& e) {
      EXPECT_EQ(e.GetCode(), 4003) << nr;
      bezFormy.insert(static_cast<int>(Liczba("select TypDok from Dok where DokId = " + std::to_string(id))));
    }
  }
  EXPECT_EQ(bezFormy, (std::set<int>{57, 58, 95}));
  EXPECT_GE(wydrukow, 50);
}

// A correction names the invoice it corrects with its dates, prints each line before and
// after with the difference, and asks to refund a negative difference; the amounts are the
// database's: the correction's totals less those of its second document (the lines before).
TEST_P(WydrukiDemoTest, CorrectionPrintsTheInvoiceBeforeAfterAndDifference) {
  struct P {
    const char* nr;
    const char* faktura;
    std::vector<std::string> linie;  // before, after, difference (the printed line of each)
    const char* doZwrotu;            // "Do zwrotu:" or "Do zapłaty:"
    const char* slownie;
  };
  const P przypadki[] = {
      {"FK 1/DEMO", "FV 1/DEMO",
       {"przed korektą 2 100.00 23 200.00 46.00 246.00", "po korekcie 1 100.00 23 100.00 23.00 123.00",
        "różnica -1 0.00 -100.00 -23.00 -123.00"},
       "Do zwrotu:", "sto dwadzieścia trzy złote zero groszy"},
      // An advance invoice's correction: its VAT rows are what the advance invoice invoiced
      // (its split of 100.00 by rate), before and after.
      {"FKZ 1/DEMO", "FZAL 2/DEMO",
       {"przed korektą 4 12.50 8 50.00 4.00 54.00", "po korekcie 3 12.50 8 37.50 3.00 40.50",
        "różnica -1 0.00 -12.50 -1.00 -13.50", "przed korektą 8 16.67 1.33 18.00", "po korekcie 8 4.17 0.33 4.50",
        "różnica 8 -12.50 -1.00 -13.50", "przed korektą 23 66.67 15.33 82.00", "po korekcie 23 66.67 15.33 82.00",
        "różnica 23 0.00 0.00 0.00"},
       "Do zwrotu:", "trzynaście złotych pięćdziesiąt groszy"},
      // A final invoice's correction: its VAT rows are what the invoice left to pay after the
      // advance (200.00 by rate), before and after the change of its lines.
      {"FK 2/DEMO", "FV 3/DEMO",
       {"różnica -1 0.00 -12.50 -1.00 -13.50", "przed korektą 8 33.33 2.67 36.00", "po korekcie 8 20.83 1.67 22.50",
        "różnica 8 -12.50 -1.00 -13.50", "przed korektą 23 133.33 30.67 164.00", "po korekcie 23 133.33 30.67 164.00",
        "różnica 23 0.00 0.00 0.00"},
       "Do zwrotu:", "trzynaście złotych pięćdziesiąt groszy"},
      // A correction of the seller's data only: its lines did not change.
      {"FK 3/DEMO", "FV 2/DEMO", {"(pozycje bez zmian)", "różnica 23 0.00 0.00 0.00"}, "Do zapłaty:",
       "zero złotych zero groszy"},
  };
  for (const P& p : przypadki) {
    SCOPED_TRACE(p.nr);
    const std::string pdf = Pdf(p.nr);
    const std::string data = Tekst(std::string("select Data from Dok where NrDok = '") + p.faktura + "' and TypDok = 33");
    EXPECT_NE(pdf.find(std::string("Korekta faktury nr ") + p.faktura + " z dnia " + data.substr(0, 10)),
              std::string::npos) << pdf;
    const std::string zwiezle = std::regex_replace(pdf, std::regex(" +"), " ");
    for (const std::string& l : p.linie) EXPECT_NE(zwiezle.find(l), std::string::npos) << l << "\n" << pdf;
    const double roznica = Kolumna("Razem", p.nr, 34) - Kolumna("Razem", p.nr, 35);
    EXPECT_EQ(Linia(pdf, p.doZwrotu), std::string(p.doZwrotu) + " " + Kwota(std::fabs(roznica)) + " zł") << pdf;
    EXPECT_NE(Linia(pdf, "Słownie:").find(p.slownie), std::string::npos) << pdf;
    // The difference's VAT sums agree with the database and with what is paid or refunded.
    const std::string razem = Linia(pdf, "Razem różnica:");
    EXPECT_NE(razem.find(Kwota(Kolumna("Netto", p.nr, 34) - Kolumna("Netto", p.nr, 35))), std::string::npos) << pdf;
    EXPECT_NE(razem.find(Kwota(Kolumna("Podatek", p.nr, 34) - Kolumna("Podatek", p.nr, 35)) + " " + Kwota(roznica)),
              std::string::npos) << pdf;
  }
  // The seller's data before and after.
  const std::string fk3 = Pdf("FK 3/DEMO");
  EXPECT_NE(fk3.find("Adres: Stara 5"), std::string::npos);
  EXPECT_NE(fk3.find("Adres: Handlowa 1"), std::string::npos);
  // In euro: refunded in euro, the difference in złoty beside it.
  const std::string fke = Pdf("FKE 1/DEMO");
  EXPECT_EQ(Linia(fke, "Do zwrotu:"), "Do zwrotu: 24.60 EUR") << fke;
  // The difference in euro at the document's rate, as the document stores its amounts
  // (-4.60 EUR x 4.3210 = -19.88), not the difference of each side's rounded tax.
  EXPECT_NE(fke.find("netto -86.42 zł, VAT -19.88 zł, brutto -106.30 zł"), std::string::npos) << fke;
  EXPECT_NE(fke.find("Korekta faktury nr FE 1/DEMO"), std::string::npos);
}

// A sales invoice: payment form by name, the account to pay to, the date of sale, the payer,
// rates with their unit, the VAT rows summed up ("Razem") as the database holds the invoice,
// and why the packaging settled with it is not in the amount to pay.
TEST_P(WydrukiDemoTest, InvoiceTellsWhatToPayToWhomAndWhy) {
  const std::string pdf = Pdf("FV 1/DEMO");
  const std::string platnik =
      Tekst("select K.Nazwa from Kontrahent K join DokDane D on D.PlatnikId = K.KontrId join Dok on Dok.DokId = D.DokId "
            "where Dok.NrDok = 'FV 1/DEMO'");
  ASSERT_FALSE(platnik.empty());
  const std::string zwiezle = std::regex_replace(pdf, std::regex(" +"), " ");
  for (const std::string& t : {std::string("Forma płatności: przelew 14 dni, termin 2024-04-14"),
                              std::string("Rachunek bieżący PL61 1090 1014 0000 0712 1981 2874 Bank Demonstracyjny S.A."),
                              std::string("Data sprzedaży: 2024-03-31"), std::string("Płatnik:"), platnik,
                              std::string("VAT %"), std::string("nie wchodzi do kwoty do zapłaty")})
    EXPECT_NE(zwiezle.find(t), std::string::npos) << t << "\n" << pdf;
  EXPECT_EQ(zwiezle.find("Forma płatności: P"), std::string::npos);
  // An invoice paid in cash that names no account prints no account row.
  const std::string fg = std::regex_replace(Pdf("FG 1/DEMO"), std::regex(" +"), " ");
  EXPECT_NE(fg.find("Forma płatności: gotówka"), std::string::npos) << fg;
  EXPECT_EQ(fg.find("Rachunek"), std::string::npos) << fg;
  const std::string razem = Linia(pdf, "Razem:");
  EXPECT_EQ(razem, " Razem: " + Kwota(Kolumna("Netto", "FV 1/DEMO", 33)) + " " + Kwota(Kolumna("Podatek", "FV 1/DEMO", 33)) +
                       " " + Kwota(Kolumna("Razem", "FV 1/DEMO", 33))) << pdf;
}

// What an invoice lacks prints no label: no payment form, no batch expiry date, no internal
// invoice of a purchase; an advance invoice is titled as one; a euro invoice names the euro
// account.
TEST_P(WydrukiDemoTest, InvoiceLabelsOnlyWhatItHas) {
  // The batch without an expiry date prints its number and quantity only.
  const std::string fv4 = Pdf("FV 4/DEMO");
  EXPECT_EQ(Linia(fv4, "partia L-2301"), " partia L-2301, ważna do 2024-09-27 2") << fv4;
  EXPECT_EQ(Linia(fv4, "partia L-2302"), " partia L-2302 1") << fv4;
  // A purchase invoice's internal invoice only where there is one.
  EXPECT_EQ(Linia(Pdf("FZ 1/DEMO"), "Faktura wewnętrzna:"), "Faktura wewnętrzna: FW 1/DEMO z dnia 2024-03-31");
  const std::string fzk = Pdf("FZK 1/DEMO");
  EXPECT_EQ(fzk.find("wewnętrzna"), std::string::npos) << fzk;
  // Advance invoices, and a final invoice that is not one.
  for (const char* nr : {"FZAL 1/DEMO", "FZAL 2/DEMO"})
    EXPECT_NE(Pdf(nr).find(std::string("Faktura zaliczkowa nr ") + nr), std::string::npos) << nr;
  const std::string fv3 = Pdf("FV 3/DEMO");
  EXPECT_NE(fv3.find("Faktura VAT nr FV 3/DEMO"), std::string::npos) << fv3;
  EXPECT_EQ(fv3.find("Faktura zaliczkowa nr"), std::string::npos) << fv3;
  // Paid in euro into the euro account.
  const std::string fe = Pdf("FE 1/DEMO");
  EXPECT_EQ(Linia(fe, "Rachunek"), "Rachunek walutowy EUR PL27 1090 1014 0000 0712 1981 3001 Bank Demonstracyjny S.A.") << fe;
  // Without a payment form: a sales, a purchase and a VAT RR invoice print neither the
  // caption nor an empty payment text.
  for (const char* nr : {"FV 1/DEMO", "FZ 1/DEMO", "FRR 1/DEMO"}) {
    SCOPED_TRACE(nr);
    const int id = Id(nr);
    Exec("update DokDane set FormaPlat = 0 where DokId = " + std::to_string(id));
    const std::string pdf = Pdf(id, std::string(nr) + " bez formy platnosci");
    EXPECT_EQ(pdf.find("łatności"), std::string::npos) << pdf;
    EXPECT_EQ(pdf.find("przelew"), std::string::npos) << pdf;
  }
}

// Page 2 and later of a long invoice repeat the column headings above their lines.
TEST_P(WydrukiDemoTest, LongInvoiceRepeatsColumnHeadingsOnEveryPage) {
  const int id = Id("FV 1/DEMO");
  for (int k = 10; k < 140; ++k)
    Exec("insert into PozDok (DokId, Kolejnosc, TowId, IloscPlus, IloscMinus, CenaMag, CenaDet, CenaPoRabacie, "
         "Wartosc, Stawka) select DokId, " + std::to_string(k) + ", TowId, IloscPlus, IloscMinus, CenaMag, CenaDet, "
         "CenaPoRabacie, Wartosc, Stawka from PozDok where DokId = " + std::to_string(id) + " and Kolejnosc = 1");
  const std::string pdf = Pdf(id, "FV 1/DEMO dlugi");
  ASSERT_GE(strony_, 3);
  int naglowkow = 0;
  for (size_t p = pdf.find("Nazwa towaru"); p != std::string::npos; p = pdf.find("Nazwa towaru", p + 1)) ++naglowkow;
  EXPECT_EQ(naglowkow, strony_) << pdf;
}

// Cash documents are titled by their direction, say what they are for and name the settled
// document once.
TEST_P(WydrukiDemoTest, CashDocumentsByDirection) {
  const std::string kw = Pdf("KW 2/DEMO");
  EXPECT_NE(kw.find("KW - Kasa wypłaci nr KW 2/DEMO"), std::string::npos) << kw;
  EXPECT_NE(kw.find("wynagrodzenie za marzec"), std::string::npos);
  EXPECT_NE(Linia(kw, "LP 1/DEMO").find(" LP 1/DEMO "), std::string::npos) << kw;
  EXPECT_NE(Linia(kw, "Kwota:").find(Kwota(Kolumna("Razem", "KW 2/DEMO", 51))), std::string::npos);
  const std::string kp = Pdf("KP 1/DEMO");
  EXPECT_NE(kp.find("KP - Kasa przyjmie nr KP 1/DEMO"), std::string::npos) << kp;
  EXPECT_NE(kp.find("zapłata za fakturę"), std::string::npos);
  EXPECT_NE(Linia(kp, "Kwota:").find(Kwota(Kolumna("Razem", "KP 1/DEMO", 51))), std::string::npos);
}

// Warehouse documents are titled by their kind; their net lines add up to a net total that
// says it is net; a transfer names both warehouses and no counterparty.
TEST_P(WydrukiDemoTest, WarehouseDocumentsByKind) {
  struct P {
    const char* nr;
    int typ;
    const char* tytul;
  };
  for (const P& p : {P{"PZ 1/DEMO", 2, "Przyjęcie zewnętrzne nr PZ 1/DEMO"}, P{"WZ 1/DEMO", 5, "Wydanie zewnętrzne nr WZ 1/DEMO"},
                     P{"MM 1/DEMO", 11, "Przesunięcie międzymagazynowe nr MM 1/DEMO"}}) {
    SCOPED_TRACE(p.nr);
    const std::string pdf = Pdf(p.nr);
    EXPECT_NE(pdf.find(p.tytul), std::string::npos) << pdf;
    EXPECT_EQ(Linia(pdf, "Wartość netto razem:"),
              "Wartość netto razem: " + Kwota(std::fabs(Kolumna("Netto", p.nr, p.typ))) + " zł") << pdf;
    EXPECT_EQ(pdf.find("Wartość razem:"), std::string::npos);
  }
  const std::string mm = Pdf("MM 1/DEMO");
  EXPECT_NE(mm.find("Z magazynu: Magazyn główny"), std::string::npos) << mm;
  EXPECT_NE(mm.find("Do magazynu: Magazyn sklepowy"), std::string::npos) << mm;
  EXPECT_EQ(mm.find("Kontrahent"), std::string::npos);
  EXPECT_EQ(mm.find("NIP"), std::string::npos);
  EXPECT_NE(Linia(Pdf("PZ 1/DEMO"), "Wartość brutto razem:").find(Kwota(Kolumna("Razem", "PZ 1/DEMO", 2))),
            std::string::npos);
}

// The cash shift's settlement totals what its table settles, in each currency, and its
// takings count the payments in apart.
TEST_P(WydrukiDemoTest, ShiftSettlementTotalsWhatItSettles) {
  const std::string pdf = Pdf("RZ 1/DEMO");
  const std::string razem = Linia(pdf, "Rozliczono razem:");
  EXPECT_NE(razem.find("1650.40 [PLN] złoty polski"), std::string::npos) << pdf;
  EXPECT_NE(std::regex_replace(pdf, std::regex(" +"), " ").find("50.00 [EUR] euro"), std::string::npos) << pdf;
  EXPECT_EQ(pdf.find("0.00 zł"), std::string::npos);
  // Opening 200.00 + payments in 150.00 + takings 1500.40 = closing 1850.40; settled 1650.40.
  EXPECT_NE(Linia(pdf, "[PLN] złoty polski").find("200.00 150.00 1500.40 1850.40 1650.40 0.00"),
            std::string::npos) << pdf;
}

// A foreign buyer's VAT number is not called NIP; a receipt without a client names none.
TEST_P(WydrukiDemoTest, PartiesWithoutWrongOrEmptyLabels) {
  const std::string fe = Pdf("FE 1/DEMO");
  EXPECT_NE(fe.find("Nr VAT: DE811234567"), std::string::npos) << fe;
  EXPECT_EQ(fe.find("NIP: DE"), std::string::npos);
  EXPECT_NE(fe.find("NIP: 5250001009"), std::string::npos);
  // A return to a receipt says so and what goes back.
  const std::string zwp = Pdf("ZWP 1/DEMO");
  EXPECT_NE(zwp.find("Zwrot do paragonu nr ZWP 1/DEMO"), std::string::npos) << zwp;
  EXPECT_EQ(Linia(zwp, "Do zwrotu:"), "Do zwrotu: " + Kwota(Kolumna("Razem", "ZWP 1/DEMO", 8)) + " zł") << zwp;
  const std::string par = Pdf("PAR 1/DEMO");
  EXPECT_EQ(par.find("Klient"), std::string::npos) << par;
  EXPECT_EQ(Linia(par, "NIP:"), "NIP: 5250001009") << par;
}

// The rate tables the demo documents name: one number a day, counted over the publishing days
// of the year, on a publishing day (never a weekend), wherever the demo's days fall.
TEST_P(WydrukiDemoTest, RateTablesAreNumberedByTheirDay) {
  auto q = orxsuite::Otworz(wykazy_.get(), "select distinct Data, NrTabeli from DokKurs order by Data");
  std::set<std::string> dni, numery;
  int wierszy = 0;
  for (; !q->Eof(); q->Next(), ++wierszy) {
    const TDateTime data = q->FieldByName("Data")->GetAsDateTime();
    const std::string numer = q->FieldByName("NrTabeli")->GetAsString().str();
    EXPECT_NE(DayOfWeek(data), 1);
    EXPECT_NE(DayOfWeek(data), 7);
    dni.insert(FormatDateTime("yyyy-mm-dd", data).str());
    numery.insert(numer);
    EXPECT_TRUE(std::regex_match(numer, std::regex("[0-9]{3}/A/NBP/" + FormatDateTime("yyyy", data).str()))) << numer;
  }
  EXPECT_EQ(dni.size(), numery.size());
  EXPECT_EQ(dni.size(), 2u);
  // 2024: the documents' day is Sunday, March 31; Thursday 28 and Friday 29 are the 63rd and
  // 64th publishing days of the year (January 1 off).
  EXPECT_EQ(numery, (std::set<std::string>{"063/A/NBP/2024", "064/A/NBP/2024"}));

  // A shop whose days fall elsewhere: documents of Tuesday, July 29, 2025 take the tables of
  // Monday 28 and Friday 25 (Easter Monday, May 1 and Corpus Christi off).
  kvtest::TestDatabase inny(kvtest::Engine::SQLite);
  kvschema::TParametryDemo p;
  p.Towary = 30;
  p.Dokumenty = 10;
  p.DataPoczatkowa = EncodeDate(2025, 4, 30);
  kvschema::GenerujSklepDemo(inny.Db(), p);
  kvschema::GenerujDokumentyWydrukow(inny.Db(), p);
  TKMQuery k;
  inny.Db()->PowiazQuery(&k);
  k.GetSQL()->Add("select distinct Data, NrTabeli from DokKurs order by Data");
  k.Open();
  std::vector<std::string> tabele;
  for (; !k.Eof(); k.Next())
    tabele.push_back(FormatDateTime("yyyy-mm-dd", k.GetField(0)->GetAsDateTime()).str() + " " +
                     k.GetField(1)->GetAsString().str());
  EXPECT_EQ(tabele, (std::vector<std::string>{"2025-07-25 143/A/NBP/2025", "2025-07-28 144/A/NBP/2025"}));
}

KV_INSTANTIATE_BOTH_ENGINES(WydrukiDemoTest);

}  // namespace
