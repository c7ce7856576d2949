// The demo shop's documents printed end to end through the print entry: one document of every
// family to the text output (against golden files, KV_UPDATE_GOLDEN=1 rewrites them) and to
// PDF read back with pdftotext; a correction with its before and after lines; a long invoice
// over several pages.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <sstream>
#include <vector>
#include <map>
#include <regex>
#include <string>

#include "db/DemoDokumentyWydrukow.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrintMetrics.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/core/ORXOpcjeWydrukuDok.h"
#include "print/document/core/ORXPrintError.h"
#include "tests/print/document/DemoWydruku.h"
#include "tests/support/MalyDysk.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"

namespace {

class WydrukDokumentuTest : public kvtest::DemoWydrukuTest {
protected:
  void SetUp() override {
    DemoWydrukuTest::SetUp();
    Db()->UstawSciezkeDoBinariow(AnsiString(std::string(KV_SOURCE_DIR) + "/resources/"));
  }
  int Id(const std::string& nr) { return DemoWydrukuTest::Id(nr.c_str()); }
  std::unique_ptr<TDmORXDokument> Dokument(const std::string& nr) {
    auto d = std::make_unique<TDmORXDokument>(nullptr, wykazy_.get());
    d->Czytaj(Id(nr));
    return d;
  }
  std::string Tekst(TDmORXDokument* d, bool cennik = false) {
    std::string plik = dir_.Path() + "/wydruk.txt";
    AnsiString w = TDmORXWydrukDok::Wydrukuj(d, cennik, nullptr, Policz(), 1, AnsiString(plik), AnsiString(), true,
                                             nullptr, nullptr);
    EXPECT_TRUE(w.IsEmpty());
    return kvtest::ReadAll(plik);
  }
  std::string Pdf(TDmORXDokument* d, bool cennik = false) {
    std::string plik = dir_.Path() + "/wydruk.pdf";
    AnsiString w = TDmORXWydrukDok::Wydrukuj(d, cennik, nullptr, Policz(), 5, AnsiString(plik), AnsiString(), true,
                                             nullptr, nullptr);
    EXPECT_EQ(w.str(), plik);
    if (const char* z = std::getenv("KV_ZRZUT_PDF")) std::filesystem::copy_file(plik, z, std::filesystem::copy_options::overwrite_existing);
    return kvtest::CommandOutput("pdftotext -layout '" + plik + "' -");
  }
  // Counts the records of every band of the printout once it is built (while its bands live).
  std::function<void(TObject*)> Policz() {
    return [this](TObject*) {
      rekordy_.clear();
      const TMPrintDocument* doc = wykazy_->GetDmDrukarka()->GetOstatniDokument();
      strony_ = doc->GetPageCount();
      for (int i = 0; i < doc->GetSheetCount(); ++i)
        for (const auto& img : doc->GetSheet(i)->Images()) ++rekordy_[img.band->GetName().str()];
    };
  }
  int LiniePozycji(const char* pasmo) { return rekordy_[pasmo]; }
  std::map<std::string, int> rekordy_;
  int strony_ = 0;
  kvtest::TempDir dir_;
};

struct Rodzina {
  const char* nr;
  const char* plik;       // golden file
  const char* strona;     // a party the printout names ("" for none)
  bool vat;               // the VAT breakdown prints
  int linie = 0;          // records of the first position band when not one per position; -1: the
                          // project has none (its empty records leave no image on the page)
  bool slownie = true;    // the amount prints in words (not a shift's settlement in several currencies)
};

const Rodzina kRodziny[] = {
    {"FV 1/DEMO", "faktura", "Restauracja Pod Wawelem", true},
    {"FZAL 1/DEMO", "faktura_zaliczkowa", "Restauracja Pod Wawelem", true},
    {"FZAL 2/DEMO", "faktura_zaliczkowa_rozbicie", "Restauracja Pod Wawelem", true},
    {"FV 3/DEMO", "faktura_koncowa", "Restauracja Pod Wawelem", true},
    {"FKZ 1/DEMO", "korekta_zaliczkowej", "Restauracja Pod Wawelem", true},
    {"FK 2/DEMO", "korekta_koncowej", "Restauracja Pod Wawelem", true},
    {"FP 1/DEMO", "faktura_do_paragonu", "Restauracja Pod Wawelem", true},
    {"FZ 1/DEMO", "faktura_zakupu", "", false, 2},  // the positions of the receipt it settles
    {"FK 1/DEMO", "korekta", "Restauracja Pod Wawelem", true},
    {"PAR 1/DEMO", "paragon", "", true},
    {"ZWP 1/DEMO", "zwrot_do_paragonu", "", true},
    {"PZ 1/DEMO", "pz", "", true},
    {"WZ 1/DEMO", "wz", "Restauracja Pod Wawelem", true},
    {"ZW 1/DEMO", "zwrot_od_odbiorcy", "Restauracja Pod Wawelem", true},
    {"ZD 1/DEMO", "zwrot_do_dostawcy", "", true},
    {"RD 1/DEMO", "rozbicie_dostawy", "", true},
    {"MM 1/DEMO", "mm", "", false},
    {"REM 1/DEMO", "remanent", "", true},
    {"OP 1/DEMO", "obrot_opakowaniami", "Restauracja Pod Wawelem", true},
    {"ZO 1/DEMO", "zamowienie_od_odbiorcy", "Restauracja Pod Wawelem", true},
    {"ZAM 1/DEMO", "zamowienie_do_dostawcy", "", true},
    {"RZ 1/DEMO", "rozliczenie_zmiany", "", false, -1, false},
    {"PR 1/DEMO", "dostawa_prasy", "", true},
    {"RP 1/DEMO", "rozliczenie_prasy", "", true},
    {"KW 2/DEMO", "wyplata_wynagrodzenia", "Jan Kowalski", false, -1},
    {"FG 1/DEMO", "faktura_gastronomiczna", "Restauracja Pod Wawelem", true},
    {"PZ 2/DEMO", "pz_akcyza", "", true},
    {"KAL 1/DEMO", "kalkulacja", "", false, 1},  // the product; its components print below
    // Purchase invoices print the positions of the receipts they settle.
    {"FZ 2/DEMO", "faktura_zakupu_dostawy", "Hurtownia Spożywcza Kowalski i Syn", true, 3},
    {"FZ 3/DEMO", "faktura_zakupu_import", "Hurtownia Spożywcza Kowalski i Syn", true, 1},
    {"FZK 1/DEMO", "korekta_zakupu", "Hurtownia Spożywcza Kowalski i Syn", true, 1},
    {"FRR 1/DEMO", "faktura_vat_rr", "Hurtownia Spożywcza Kowalski i Syn", true, 1},
};

TEST_P(WydrukDokumentuTest, EveryFamilyPrintsToTextAndPdf) {
  const std::string katalog = std::string(KV_SOURCE_DIR) + "/tests/print/golden/";
  for (const Rodzina& r : kRodziny) {
    SCOPED_TRACE(r.nr);
    auto d = Dokument(r.nr);
    std::string tekst = Tekst(d.get());
    // One line per position the printout holds (a restaurant's positions folded into
    // services), or the lines a family names.
    const int pozycje = d->GetPozycje()->GetIloscPozycji();
    const int linie = r.linie < 0 ? 0 : r.linie ? r.linie : std::max(pozycje, 1);
    EXPECT_EQ(LiniePozycji("TLinie"), linie);
    std::string plik = katalog + r.plik + ".txt";
    if (std::getenv("KV_UPDATE_GOLDEN")) kvtest::WriteAll(plik, tekst);
    EXPECT_EQ(tekst, kvtest::ReadAll(plik));

    std::string pdf = Pdf(d.get());
    EXPECT_EQ(LiniePozycji("GLinie"), linie);
    EXPECT_NE(pdf.find(d->GetNrDok().str()), std::string::npos);
    EXPECT_NE(pdf.find("Sklep Demonstracyjny Sp. z o.o."), std::string::npos);
    if (*r.strona) { EXPECT_NE(pdf.find(r.strona), std::string::npos); }
    if (r.slownie) { EXPECT_NE(pdf.find("Słownie:"), std::string::npos); }
    EXPECT_NE(pdf.find("złot"), std::string::npos) << pdf;
    if (r.vat) { EXPECT_NE(pdf.find("Rozliczenie podatku VAT:"), std::string::npos); }
  }
}

TEST_P(WydrukDokumentuTest, InvoiceShowsItsVatBreakdownAndTotalInWords) {
  auto d = Dokument("FV 1/DEMO");
  std::string pdf = Pdf(d.get());
  for (const char* t : {"Faktura VAT nr FV 1/DEMO", "Nabywca:", "NIP: 7712684949", "ORYGINAŁ", "62.50", "46.00",
                        "246.00", "347.10 zł", "trzysta czterdzieści siedem złotych dziesięć groszy", "Strona 1 z 1"})
    EXPECT_NE(pdf.find(t), std::string::npos) << t << "\n" << pdf;
}

// The rate column of the VAT summary rows of a text printout, one name a line.
struct TLinieWydrukuVat {
  std::string nazwy;
};
TLinieWydrukuVat StawkiVat(const std::string& tekst) {
  std::istringstream in(tekst);
  TLinieWydrukuVat w;
  bool wStawkach = false;
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("Rozliczenie podatku VAT:", 0) == 0) {
      wStawkach = true;
      continue;
    }
    if (!wStawkach) continue;
    std::istringstream slowa(l);
    std::vector<std::string> s{std::istream_iterator<std::string>(slowa), std::istream_iterator<std::string>()};
    if (s.size() < 4) break;
    std::string nazwa;
    for (size_t i = 0; i + 3 < s.size(); ++i) nazwa += (nazwa.empty() ? "" : " ") + s[i];
    w.nazwy += nazwa + "\n";
  }
  return w;
}

TEST_P(WydrukDokumentuTest, AdvanceAndFinalInvoicesPrintTheirAdvancesAndPaymentSplit) {
  struct P {
    const char* nr;
    std::vector<const char*> teksty;
  };
  const P przypadki[] = {
      {"FZAL 2/DEMO", {"Zaliczka do zapłaty: 100.00 zł", "16.67", "1.33", "18.00", "66.67", "15.33", "82.00",
                       "100.00 zł", "sto złotych zero groszy"}},
      {"FV 3/DEMO", {"Zaliczki:", "1. FZAL 2/DEMO", "2024-03-31", "Zaliczki razem:", "Pozostało do zapłaty:", "33.33",
                     "2.67", "36.00", "133.33", "30.67", "164.00", "200.00 zł", "dwieście złotych zero groszy"}},
      {"FK 2/DEMO", {"Faktura korygująca nr FK 2/DEMO", "1. FZAL 2/DEMO", "Zaliczki razem:", "Do zwrotu:", "13.50 zł"}},
  };
  for (const P& p : przypadki) {
    SCOPED_TRACE(p.nr);
    auto d = Dokument(p.nr);
    std::string pdf = Pdf(d.get());
    for (const char* t : p.teksty) EXPECT_NE(pdf.find(t), std::string::npos) << t << "\n" << pdf;
    EXPECT_EQ(LiniePozycji("GZaliczki"), 1);
  }
  // The advance invoice's own lines still print the whole order.
  EXPECT_NE(Pdf(Dokument("FZAL 2/DEMO").get()).find("246.00"), std::string::npos);
}

TEST_P(WydrukDokumentuTest, CorrectionNamesTheZeroRateOfBothDocumentsWhereTheyDiffer) {
  // The correction exports (option 5 = 2), its second document sells at home; a zero-rate row.
  const std::string id = std::to_string(Id("FK 2/DEMO"));
  Exec("update Dok set Opcja5 = 2 where DokId = " + id);
  Exec("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) values (" + id + ", 0, 7, 0, 7, 0)");
  auto d = Dokument("FK 2/DEMO");
  const TLinieWydrukuVat w = StawkiVat(Tekst(d.get()));
  EXPECT_NE(w.nazwy.find("0/0 EXP"), std::string::npos) << w.nazwy;
  EXPECT_NE(w.nazwy.find("23"), std::string::npos) << w.nazwy;
  // The same texts on both: the rate's own name.
  Exec("update Dok set Opcja5 = 0 where DokId = " + id);
  auto d2 = Dokument("FK 2/DEMO");
  EXPECT_EQ(StawkiVat(Tekst(d2.get())).nazwy.find("EXP"), std::string::npos);
}

// The values some kinds compute print through the PDF: the excise groups of a goods receipt,
// the vouchers, cards and currencies of a shift with its cashier, the yield of a calculation.
TEST_P(WydrukDokumentuTest, KindValuesPrintToPdf) {
  const std::pair<const char*, std::vector<const char*>> przypadki[] = {
      {"PZ 2/DEMO", {"Akcyza:", "2208", "Wyroby spirytusowe", "98.7650", "2203", "21.6000", "zestawy", "15.7000",
                     "Akcyza razem: 136.07 zł"}},
      {"RZ 1/DEMO", {"Rozliczenie zmiany kasowej nr RZ 1/DEMO", "Kasjer: ", "- bony: Bon Sodexo", "- bony: Bon Edenred",
                     "- karty: Visa", "830.50", "- karty: Mastercard", "[EUR] euro", "1650.40", "Wpłaty", "150.00"}},
      {"KAL 1/DEMO", {"Kalkulacja nr KAL 1/DEMO", "Gramatura wyrobu: 600 g", "składnik główny: 25 kg",
                      "wydajność przypiekowa (%): 120", "Przyjęto:", "50.00 szt.", "Rozchodowano:", "27.00"}},
  };
  for (const auto& [nr, teksty] : przypadki) {
    SCOPED_TRACE(nr);
    auto d = Dokument(nr);
    std::string pdf = Pdf(d.get());
    for (const char* t : teksty) EXPECT_NE(pdf.find(t), std::string::npos) << t << "\n" << pdf;
  }
}

// The safe operation prints its envelope's denominations, highest first, and the invoice of
// drinks its fees per line and in the summary.
TEST_P(WydrukDokumentuTest, EnvelopeDenominationsAndBeverageFeesPrintToPdf) {
  // The demo switches the fees on per line and in the summary (parameter 108).
  wykazy_->WczytajKonfiguracje();
  // No line of the envelope for the denomination without a count: 100.00 prints once, as the
  // amount of 5 x 20.00.
  const std::string sejf = Pdf(Dokument("SW 1/DEMO").get());
  const size_t sto = sejf.find("100.00");
  ASSERT_NE(sto, std::string::npos);
  EXPECT_EQ(sejf.find("100.00", sto + 1), std::string::npos) << sejf;
  // The text printout has the same columns.
  const std::string tekst = Tekst(Dokument("SW 1/DEMO").get());
  for (const char* t : {"K-2024/0007", "200.00", "400.00", "50.00", "150.00", "2.00", "20.00"})
    EXPECT_NE(tekst.find(t), std::string::npos) << t << "\n" << tekst;
  const std::pair<const char*, std::vector<const char*>> przypadki[] = {
      {"SW 1/DEMO", {"K-2024/0007", "200.00", "50.00", "20.00", "2.00", "400.00", "150.00", "100.00", "zł"}},
      {"FV 5/DEMO", {"w tym opłata cukrowa: stała 6.00, za cukier 1.80, za cukier z soku 0.00, za kofeinę 1.20",
                     "9.00", "w tym opłata cukrowa: stała 7.50, za cukier 0.00, za cukier z soku 5.25, za kofeinę 0.00",
                     "12.75", "w tym opłata od napojów alkoholowych do 300 ml", "40.00",
                     "W tym opłata cukrowa:", "21.75 zł", "W tym opłata alkoholowa:", "40.00 zł"}},
  };
  for (const auto& [nr, teksty] : przypadki) {
    SCOPED_TRACE(nr);
    auto d = Dokument(nr);
    std::string pdf = Pdf(d.get());
    for (const char* t : teksty) EXPECT_NE(pdf.find(t), std::string::npos) << t << "\n" << pdf;
  }
}

// A duplicate of a document that is no longer active is marked deleted; the first print is not.
TEST_P(WydrukDokumentuTest, DuplicateOfADeletedDocumentSaysSo) {
  Exec("update Dok set Aktywny = 0 where DokId = " + std::to_string(Id("FV 1/DEMO")));
  auto d = Dokument("FV 1/DEMO");
  std::string plik = dir_.Path() + "/usuniety.txt";
  EXPECT_EQ(Tekst(d.get()).find("DOKUMENT USUNIĘTY"), std::string::npos);
  OpcjeWydrukuDok opcje;
  opcje.Ustawione = opcje.DlaSerii = opcje.Duplikat = true;
  opcje.PlikWydruku = AnsiString(std::string(KV_SOURCE_DIR) + "/resources/Dokumenty/Faktura.m5p");
  TDmORXWydrukDok::Wydrukuj(d.get(), false, nullptr, nullptr, 1, AnsiString(plik), AnsiString(), true, &opcje, nullptr);
  const std::string t = kvtest::ReadAll(plik);
  EXPECT_NE(t.find("DUPLIKAT z dnia"), std::string::npos) << t;
  EXPECT_NE(t.find("DOKUMENT USUNIĘTY"), std::string::npos) << t;
}

// The numbers a printed line ends with ("" and non-numbers stop the run from the right).
std::vector<double> LiczbyNaKoncu(const std::string& linia) {
  std::istringstream in(linia);
  std::vector<std::string> slowa{std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
  std::vector<double> liczby;
  for (auto it = slowa.rbegin(); it != slowa.rend(); ++it) {
    char* koniec = nullptr;
    double v = std::strtod(it->c_str(), &koniec);
    if (koniec != it->c_str() + it->size()) break;
    liczby.insert(liczby.begin(), v);
  }
  return liczby;
}

// The printed position lines (between the rules under the "Ilość" heading, without the goods
// description row under a warehouse line and the batch lines under a position) and the VAT
// summary rows of a document printout, each as its trailing numbers.
struct TLinieWydruku {
  std::vector<std::vector<double>> pozycje, stawki;
};
// A position's own line: not the goods description row of a warehouse line ("CN: ...") nor a
// batch line under its position ("partia ...").
bool CzyLiniaPozycji(const std::string& linia) {
  if (linia.find("CN: ") != std::string::npos) return false;
  size_t p = linia.find_first_not_of(' ');
  return p == std::string::npos || linia.compare(p, 7, "partia ") != 0;
}

TLinieWydruku LinieWydruku(const std::string& tekst) {
  std::istringstream in(tekst);
  std::vector<std::string> linie;
  for (std::string l; std::getline(in, l);) linie.push_back(l);
  TLinieWydruku w;
  for (size_t i = 0; i < linie.size(); ++i) {
    if (linie[i].find("Ilość") != std::string::npos && i + 1 < linie.size() && linie[i + 1].find("-----") != std::string::npos)
      for (i += 2; i < linie.size() && linie[i].find("-----") == std::string::npos; ++i)
        if (CzyLiniaPozycji(linie[i])) w.pozycje.push_back(LiczbyNaKoncu(linie[i]));
    if (linie[i].rfind("Rozliczenie podatku VAT:", 0) == 0)
      for (++i; i < linie.size() && !LiczbyNaKoncu(linie[i]).empty(); ++i) w.stawki.push_back(LiczbyNaKoncu(linie[i]));
  }
  return w;
}

// Every sales document of the demo shop prints its lines as sold: no negative quantity on a
// plain sale, and an invoice's line values add up to its VAT summary (an advance or final
// invoice's summary is its payment split, adding up to its amount to pay).
TEST_P(WydrukDokumentuTest, SalesLinesPrintAsSoldAndAddUpToTheVatSummary) {
  auto q = orxsuite::Otworz(wykazy_.get(),
                            "select DokId, TypDok, NrDok from Dok where TypDok in (5, 21, 33, 36) and not exists "
                            "(select 1 from PozDok P where P.DokId = Dok.DokId and P.IloscPlus <> 0) order by DokId");
  int faktur = 0;
  for (; !q->Eof(); q->Next()) {
    const int typ = q->FieldByName("TypDok")->GetAsInteger();
    SCOPED_TRACE(q->FieldByName("NrDok")->GetAsString().str());
    auto d = std::make_unique<TDmORXDokument>(nullptr, wykazy_.get());
    d->Czytaj(q->FieldByName("DokId")->GetAsInteger());
    const TLinieWydruku w = LinieWydruku(Tekst(d.get()));
    ASSERT_EQ(static_cast<int>(w.pozycje.size()), d->GetPozycje()->GetIloscPozycji());
    for (const auto& l : w.pozycje) {
      ASSERT_FALSE(l.empty());
      EXPECT_GT(l.front(), 0);  // the quantity
      EXPECT_GE(l.back(), 0);   // the line's last value
    }
    if (typ != 33 && typ != 36) continue;
    ++faktur;
    // Lines: quantity, net price, rate, net, tax, gross; summary rows: rate, net, tax, gross.
    double netto = 0, podatek = 0, brutto = 0, sNetto = 0, sPodatek = 0, sBrutto = 0;
    for (const auto& l : w.pozycje) {
      ASSERT_EQ(l.size(), 6u);
      netto += l[3], podatek += l[4], brutto += l[5];
    }
    ASSERT_FALSE(w.stawki.empty());
    for (const auto& s : w.stawki) {
      ASSERT_EQ(s.size(), 4u);
      sNetto += s[1], sPodatek += s[2], sBrutto += s[3];
    }
    EXPECT_GT(netto, 0);
    if (typ == 33 && d->GetFakturaZaliczkowa() != 0) {
      // An advance or final invoice prints its payment split: what it is paid, by rate.
      EXPECT_NEAR(sBrutto, d->GetDoZaplaty(), 0.005);
      EXPECT_NEAR(sNetto + sPodatek, sBrutto, 0.005);
      continue;
    }
    EXPECT_NEAR(netto, sNetto, 0.005);
    EXPECT_NEAR(podatek, sPodatek, 0.005);
    EXPECT_NEAR(brutto, sBrutto, 0.005);
  }
  EXPECT_GE(faktur, 3);
}

TEST_P(WydrukDokumentuTest, CorrectionListsItsReasonsBeforeAndAfter) {
  auto d = Dokument("FK 1/DEMO");
  d->SetTekst(17, "zwrot towaru; zmiana rodzaju sprzedaży; zmiana typu sprzedaży");
  std::string tekst = Tekst(d.get());
  // One correction-reason record per changed item (sale kind, sale type), under the band's
  // titles; the reason text itself prints in the description.
  EXPECT_NE(tekst.find("Przyczyna korekty: zwrot towaru; zmiana rodzaju sprzedaży"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("Przed korektą"), std::string::npos);
  EXPECT_NE(tekst.find("Po korekcie"), std::string::npos);
  EXPECT_EQ(LiniePozycji("TPowodKorekty"), 2);
  // Without a reason the correction prints no reason lines.
  d->SetTekst(17, "zwrot towaru");
  tekst = Tekst(d.get());
  EXPECT_EQ(tekst.find("Przed korektą"), std::string::npos);
  EXPECT_EQ(LiniePozycji("TPowodKorekty"), 0);
}

TEST_P(WydrukDokumentuTest, LongInvoiceNumbersItsPages) {
  const int id = Id("FV 1/DEMO");
  for (int k = 10; k < 140; ++k)
    Exec("insert into PozDok (DokId, Kolejnosc, TowId, IloscPlus, IloscMinus, CenaMag, CenaDet, CenaPoRabacie, "
         "Wartosc, Stawka) select DokId, " + std::to_string(k) + ", TowId, IloscPlus, IloscMinus, CenaMag, CenaDet, "
         "CenaPoRabacie, Wartosc, Stawka from PozDok where DokId = " + std::to_string(id) + " and Kolejnosc = 1");
  auto d = Dokument("FV 1/DEMO");
  std::string tekst = Tekst(d.get());
  EXPECT_EQ(LiniePozycji("TLinie"), 133);
  const int strony = strony_;
  ASSERT_GE(strony, 3);
  for (int s = 1; s <= strony; ++s)
    EXPECT_NE(tekst.find("Strona " + std::to_string(s) + " z " + std::to_string(strony)), std::string::npos) << s;
  // The company line of the header prints on the first page only.
  size_t pierwsza = tekst.find("Sklep Demonstracyjny Sp. z o.o.      ");
  EXPECT_NE(pierwsza, std::string::npos);
  EXPECT_EQ(tekst.find("Warszawa, 2024", pierwsza + 40), std::string::npos);
}

TEST_P(WydrukDokumentuTest, SeriesOptionsChooseTheProjectWithoutTheDialog) {
  auto d = Dokument("FV 1/DEMO");
  std::string plik = dir_.Path() + "/seria.txt";
  OpcjeWydrukuDok opcje;
  opcje.Ustawione = true;
  AnsiString projekt;
  // Set options without a project: marked used, nothing printed.
  TDmORXWydrukDok::Wydrukuj(d.get(), false, nullptr, nullptr, 1, AnsiString(plik), AnsiString(), true, &opcje,
                            &projekt);
  EXPECT_TRUE(opcje.Zastosowano);
  EXPECT_FALSE(std::filesystem::exists(plik));
  EXPECT_TRUE(projekt.IsEmpty());
  // Options kept for the series: their project prints, however often.
  opcje.DlaSerii = true;
  opcje.PlikWydruku = AnsiString(std::string(KV_SOURCE_DIR) + "/resources/Dokumenty/KorektaFaktury.m5p");
  for (int i = 0; i < 2; ++i) {
    TDmORXWydrukDok::Wydrukuj(d.get(), false, nullptr, nullptr, 1, AnsiString(plik), AnsiString(), true, &opcje,
                              &projekt);
    EXPECT_NE(kvtest::ReadAll(plik).find("Faktura korygująca nr FV 1/DEMO"), std::string::npos);
    EXPECT_EQ(projekt.str(), "KorektaFaktury.m5p");
  }
}

// With merging switched on (parameter 77), an invoice's positions of one article and rate
// print as one line: the caller's document is merged in memory, the stored positions stay.
// Options without a project merge all the same and print nothing.
TEST_P(WydrukDokumentuTest, ArticlePositionsMergeIntoOneLine) {
  const int id = Id("FV 1/DEMO");
  const std::string dok = std::to_string(id);
  Exec("insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, Stawka, IloscPlus, IloscMinus, Wartosc, CenaDet, CenaMag, "
       "Netto, Podatek, CenaPoRabacie, CenaPrzedRabatem, CenaDomyslna) select DokId, 10, TowId, TypPoz, Stawka, "
       "IloscPlus, IloscMinus, Wartosc, CenaDet, CenaMag, Netto, Podatek, CenaPoRabacie, CenaPrzedRabatem, CenaDomyslna "
       "from PozDok where DokId = " + dok + " and Kolejnosc = 1");
  Exec("update Towar set ArtId = 1 where TowId = (select TowId from PozDok where DokId = " + dok + " and Kolejnosc = 1)");
  wykazy_->WczytajWszystkieTowaryDoBufora(false, 0);
  wykazy_->Parametr(77, true)->SetAsInteger(1);
  auto ile = [&] {
    auto q = orxsuite::Otworz(wykazy_.get(), "select count(*) as Ile from PozDok where DokId = ?", {id});
    return q->FieldByName("Ile")->GetAsInteger();
  };
  std::string plik = dir_.Path() + "/scalona.txt";
  OpcjeWydrukuDok opcje;
  opcje.Ustawione = true;
  auto d = Dokument("FV 1/DEMO");
  TDmORXWydrukDok::Wydrukuj(d.get(), false, nullptr, nullptr, 1, AnsiString(plik), AnsiString(), true, &opcje, nullptr);
  EXPECT_FALSE(std::filesystem::exists(plik));
  EXPECT_EQ(d->GetPozycje()->GetIloscPozycji(), 3);

  d = Dokument("FV 1/DEMO");
  opcje.DlaSerii = true;
  opcje.PlikWydruku = AnsiString(std::string(KV_SOURCE_DIR) + "/resources/Dokumenty/Faktura.m5p");
  TDmORXWydrukDok::Wydrukuj(d.get(), false, nullptr, Policz(), 1, AnsiString(plik), AnsiString(), true, &opcje,
                            nullptr);
  EXPECT_EQ(LiniePozycji("TLinie"), 3);
  const TLinieWydruku w = LinieWydruku(kvtest::ReadAll(plik));
  ASSERT_EQ(w.pozycje.size(), 3u);
  EXPECT_EQ(w.pozycje[0], (std::vector<double>{4, 100, 23, 400, 92, 492}));
  EXPECT_EQ(ile(), 4);
}

TEST_P(WydrukDokumentuTest, KindWithoutPrintFormRaises4003) {
  auto d = Dokument("KW 1/DEMO");
  try {
    Tekst(d.get());
    FAIL() << "no error";
  } catch (const EORXPrintError& e) {
    EXPECT_EQ(e.GetCode(), 4003);
  }
}

// The invoice in euro and its correction print their lines, VAT rows and total in euro from
// their currency views, with the rate and the VAT in złoty, to text (golden files) and PDF.
TEST_P(WydrukDokumentuTest, EuroInvoiceAndItsCorrectionPrintInEuro) {
  const std::string katalog = std::string(KV_SOURCE_DIR) + "/tests/print/golden/";
  struct Przypadek {
    const char* nr;
    const char* plik;
    std::vector<const char*> pdf;
  };
  const Przypadek przypadki[] = {
      {"FE 1/DEMO", "faktura_w_euro",
       {"Faktura VAT nr FE 1/DEMO", "20.00", "40.00", "9.20", "62.50", "5.00", "32.00", "1.60", "150.30 EUR", "sto pięćdziesiąt euro trzydzieści eurocentów", "4.3210 PLN/EUR", "064/A/NBP/2024",
        "netto 581.17 zł, VAT 68.26 zł, brutto 649.43 zł"}},
      {"FKE 1/DEMO", "korekta_w_euro",
       {"Faktura korygująca nr FKE 1/DEMO", "-20.00", "-4.60", "Do zwrotu:", "24.60 EUR", "dwadzieścia cztery euro",
        "netto -86.42 zł, VAT -19.88 zł, brutto -106.30 zł"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nr);
    auto d = Dokument(p.nr);
    std::string tekst = Tekst(d.get());
    EXPECT_EQ(LiniePozycji("TLinie"), d->GetIloscPozycji());
    std::string plik = katalog + p.plik + ".txt";
    if (std::getenv("KV_UPDATE_GOLDEN")) kvtest::WriteAll(plik, tekst);
    EXPECT_EQ(tekst, kvtest::ReadAll(plik));
    std::string pdf = Pdf(d.get());
    for (const char* t : p.pdf) EXPECT_NE(pdf.find(t), std::string::npos) << t << "\n" << pdf;
    // The amount in words is in euro only.
    const size_t slownie = pdf.find("Słownie:");
    ASSERT_NE(slownie, std::string::npos);
    const std::string linia = pdf.substr(slownie, pdf.find('\n', slownie) - slownie);
    EXPECT_NE(linia.find("euro"), std::string::npos) << linia;
    EXPECT_EQ(linia.find("zło"), std::string::npos) << linia;
  }
}

TEST_P(WydrukDokumentuTest, PurchaseInvoicePdfShowsTheSettledReceiptsAndTotals) {
  struct Przypadek {
    const char* nr;
    std::vector<const char*> teksty;
  };
  const Przypadek przypadki[] = {
      // The lines of both receipts, the VAT rows, the total and the internal invoice.
      {"FZ 2/DEMO", {"Papryka słodka Łąkowa", "Woda mineralna 1,5 l Aromat", "Płyn do naczyń 1 l Beskidzkie", "150.00",
                     "63.00", "308.97", "FV/2024/0331/77"}},
      // The receipt in euro, the rate and the date of the internal invoice.
      {"FZ 3/DEMO", {"Płyn do naczyń 1 l Beskidzkie", "414.82", "510.23", "EUR, kurs 4.3210", "FW 2/DEMO"}},
      // The breakdown the correction settles, negated, and the invoice it corrects.
      {"FZK 1/DEMO", {"-9.00", "-9.72", "korekta faktury FZ 2/DEMO"}},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nr);
    auto d = Dokument(c.nr);
    std::string pdf = Pdf(d.get());
    for (const char* t : c.teksty) EXPECT_NE(pdf.find(t), std::string::npos) << t << "\n" << pdf;
  }
}

KV_INSTANTIATE_BOTH_ENGINES(WydrukDokumentuTest);

}  // namespace

namespace {

// The printouts of the page build's further blocks: each to text against its golden file and
// to PDF, with what its block prints and how many records its bands got.
struct Blok {
  const char* nr;
  const char* plik;
  bool cennik, upo;
  std::vector<std::string> teksty;           // in the PDF
  std::map<std::string, int> rekordy;        // records of bands of the text printout
};

const Blok kBloki[] = {
    {"FV 4/DEMO", "faktura_opakowania_partie", false, false,
     {"partia L-2301, ważna do 2024-09-27", "partia L-2302", "Opakowania (DRS) wydane z dokumentem OPA 1/DEMO",
      "Opakowania zwrotne przyjęto dokumentem OPZ 1/DEMO"},
     {{"TLinie", 4}, {"TAutoObrOpak", 1}, {"TAutoObrOpakPodsumowanie", 1}}},
    {"FV 1/DEMO", "faktura", false, false, {"Rozliczenie opakowań:", "OP 1/DEMO"}, {{"TRozlOpak", 1}}},
    {"WEZ 1/DEMO", "wezwanie_do_zaplaty", false, false,
     {"Wezwanie do zapłaty nr WEZ 1/DEMO", "Dokumenty do zapłaty (PLN):", "FV 2/DEMO", "Odsetki za opóźnienie:",
      "11.25"},
     {{"TOdsetki", 2}}},
    {"NO 1/DEMO", "nota_odsetkowa", false, false, {"Nota odsetkowa nr NO 1/DEMO", "Odsetki za opóźnienie:"},
     {{"TOdsetki", 2}, {"TPlatNaDzien", 0}}},
    {"FV 1/DEMO", "upo_ksef", false, true,
     {"Ministerstwo Finansów", "20240331-SE-2A1B3C4D5E-6F7A8B9C0D-1E", "5250001009-20240331-0A1B2C-3D4E5F-6A"},
     {{"TUPOzKSeFOpis", 1}, {"TUPOzKSeFLinie", 1}}},
    {"FK 3/DEMO", "korekta_danych_sprzedawcy", false, false,
     {"korekta danych sprzedawcy", "Adres: Stara 5", "Adres: Handlowa 1", "Konto: PL10105000997603123456789123"},
     {{"TPowodKorekty", 3}}},
    {"FV 1/DEMO", "cennik", true, false, {"Cennik z dokumentu", "Razem brutto:"}, {{"TLinie", 3}}},
};

}  // namespace

TEST_P(WydrukDokumentuTest, FurtherBlocksPrintToTextAndPdf) {
  const std::string katalog = std::string(KV_SOURCE_DIR) + "/tests/print/golden/";
  wykazy_->WczytajKonfiguracje();  // the demo's parameters, as the program reads them at its start
  for (const Blok& b : kBloki) {
    SCOPED_TRACE(b.plik);
    auto d = Dokument(b.nr);
    d->FWydrukUPO = b.upo;
    std::string tekst = Tekst(d.get(), b.cennik);
    for (const auto& [pasmo, ile] : b.rekordy) EXPECT_EQ(rekordy_[pasmo], ile) << pasmo;
    std::string plik = katalog + b.plik + ".txt";
    if (std::getenv("KV_UPDATE_GOLDEN")) kvtest::WriteAll(plik, tekst);
    EXPECT_EQ(tekst, kvtest::ReadAll(plik));
    std::string pdf = Pdf(d.get(), b.cennik);
    for (const std::string& t : b.teksty) EXPECT_NE(pdf.find(t), std::string::npos) << t << "\n" << pdf;
  }
}

namespace {

// The families printed with their own projects: a bank payment with the invoices it settles,
// a tank state, a payroll list, a cash shift's operations.
struct Rodzina2 {
  const char* nr;
  const char* plik;
  std::vector<std::string> teksty;     // in the PDF
  std::map<std::string, int> rekordy;  // records of bands of the text printout
  int parametr = 0;                    // a configuration parameter set to 1 for the printout
};

const Rodzina2 kRodziny2[] = {
    {"WB 1/DEMO", "dokument_bankowy", {"Dokument bankowy nr WB 1/DEMO", "FV 1/DEMO", "Słownie:"}, {{"TRozliczenie", 2}}},
    {"SZ 1/DEMO", "stan_stacji", {"Stan stacji nr SZ 1/DEMO", "Zbiornik"}, {{"TLinie", 1}}},
    {"LP 1/DEMO", "lista_plac", {"Lista płac nr LP 1/DEMO", "(brak rozliczonych wypłat)", "7320.00"}, {}},
    {"RZ 1/DEMO", "rozliczenie_zmiany_operacje", {"Rozliczenie zmiany kasowej nr RZ 1/DEMO", "Do banku", "Utarg"}, {}, 736},
};

}  // namespace

TEST_P(WydrukDokumentuTest, FamiliesOfTheirOwnProjectsPrintToTextAndPdf) {
  const std::string katalog = std::string(KV_SOURCE_DIR) + "/tests/print/golden/";
  for (const Rodzina2& r : kRodziny2) {
    SCOPED_TRACE(r.plik);
    if (r.parametr) wykazy_->Parametr(r.parametr)->SetAsInteger(1);
    auto d = Dokument(r.nr);
    std::string tekst = Tekst(d.get());
    for (const auto& [pasmo, ile] : r.rekordy) EXPECT_EQ(rekordy_[pasmo], ile) << pasmo;
    std::string plik = katalog + r.plik + ".txt";
    if (std::getenv("KV_UPDATE_GOLDEN")) kvtest::WriteAll(plik, tekst);
    EXPECT_EQ(tekst, kvtest::ReadAll(plik));
    std::string pdf = Pdf(d.get());
    for (const std::string& t : r.teksty) EXPECT_NE(pdf.find(t), std::string::npos) << t << "\n" << pdf;
    if (r.parametr) wykazy_->Parametr(r.parametr)->SetAsInteger(0);
  }
}

namespace {

// Every printed line of every cell of the built document lies inside its field.
std::string TekstPozaPolem(const TMPrintDocument& doc) {
  for (int i = 0; i < doc.GetSheetCount(); ++i)
    for (const TMPrintBandImage& img : doc.GetSheet(i)->Images())
      for (const TMPrintCell& c : img.cells) {
        if (c.lines.empty() || c.ownerDrawn) continue;
        const TMPrintStyle* st = c.style.get();
        kvprint::StyleMeasures m = kvprint::Measure(st);
        double w = c.w - (st ? m.charWidth * (st->GetMargin(0) + st->GetMargin(2)) : 0);
        double h = c.h - (st ? m.lineHeight * (st->GetMargin(1) + st->GetMargin(3)) : 0);
        if (m.lineHeight + m.lineStep * double(c.lines.size() - 1) > h + 0.5 && c.lines.size() > 1)
          return img.band->GetName().str() + ": " + std::to_string(c.lines.size()) + " lines in " + std::to_string(h);
        for (const QString& l : c.lines)
          if (kvprint::TextWidth(st, l) > w + 0.01)
            return img.band->GetName().str() + ": \"" + l.toStdString() + "\" wider than " + std::to_string(w);
      }
  return "";
}

}  // namespace

// A goods name of 61 and of 200 characters (the column's limit) and one with a line break:
// each stays inside the name column of its own position, wrapped whole (its row grows), and
// the amounts beside it still print.
TEST_P(WydrukDokumentuTest, LongGoodsNamesStayInsideTheirColumn) {
  const int id = Id("FV 1/DEMO");
  std::vector<int> towary;
  for (auto q = orxsuite::Otworz(wykazy_.get(), "select TowId from PozDok where DokId = ? order by Kolejnosc", {id});
       !q->Eof(); q->Next())
    towary.push_back(q->FieldByName("TowId")->GetAsInteger());
  ASSERT_GE(towary.size(), 3u);
  const std::string n61 = "Czekolada gorzka z orzechami laskowymi i skórką pomarańczy kg";
  std::string n200 = "Zestaw";
  while (n200.size() < 200) n200 += " Zestaw";
  n200.resize(200);
  const std::string dwie = "Kawa ziarnista\nAROMATYCZNA 1 kg";
  ASSERT_EQ(QString::fromStdString(n61).size(), 61);
  const std::string nazwy[] = {n61, n200, dwie};
  for (size_t i = 0; i < 3; ++i)
    Exec("update Towar set Nazwa = '" + nazwy[i] + "' where TowId = " + std::to_string(towary[i]));
  auto d = Dokument("FV 1/DEMO");
  std::string blad = "not built";
  const std::string plik = dir_.Path() + "/dlugie.pdf";
  TDmORXWydrukDok::Wydrukuj(d.get(), false, nullptr,
                            [&](TObject*) { blad = TekstPozaPolem(*wykazy_->GetDmDrukarka()->GetOstatniDokument()); },
                            5, AnsiString(plik), AnsiString(), true, nullptr, nullptr);
  EXPECT_EQ(blad, "");
  if (const char* z = std::getenv("KV_ZRZUT_PDF")) std::filesystem::copy_file(plik, z, std::filesystem::copy_options::overwrite_existing);
  const std::string tekst = kvtest::CommandOutput("pdftotext -layout '" + plik + "' -");
  EXPECT_EQ(tekst.find(n61), std::string::npos) << tekst;  // never in full on one line
  EXPECT_EQ(tekst.find(n200.substr(0, 120)), std::string::npos) << tekst;
  EXPECT_EQ(tekst.find("\xE2\x80\xA6"), std::string::npos) << tekst;  // nothing cut
  // Every word of the names is there: 30 words "Zestaw" of the long one.
  for (const char* s : {"Czekolada", "gorzka", "laskowymi", "pomarańczy", "Kawa ziarnista", "AROMATYCZNA 1 kg"})
    EXPECT_NE(tekst.find(s), std::string::npos) << s << "\n" << tekst;
  size_t zestawy = 0;
  for (size_t i = tekst.find("Zestaw"); i != std::string::npos; i = tekst.find("Zestaw", i + 1)) ++zestawy;
  EXPECT_EQ(zestawy, 28u) << tekst;  // 200 characters hold 28 whole words and "Zest"
  // Each position's row still ends with its gross value: three rows with an amount at the end
  // between the table's heading and the VAT breakdown.
  std::istringstream linie(tekst);
  int zKwota = 0;
  bool tabela = false;
  for (std::string l; std::getline(linie, l);) {
    if (l.find("Nazwa towaru") != std::string::npos) tabela = true;
    if (l.find("Rozliczenie podatku VAT") != std::string::npos) tabela = false;
    if (tabela && std::regex_search(l, std::regex("[0-9]+\\.[0-9][0-9] *$"))) ++zKwota;
  }
  EXPECT_EQ(zKwota, 3) << tekst;
}

// The document's PDF on a really full disk: the printout raises, naming the file and the
// reason, and leaves no file (neither the PDF nor a temporary one).
TEST_P(WydrukDokumentuTest, APdfOnAFullDiskRaisesAndLeavesNoFile) {
  std::filesystem::path dysk = kvtest::MalyDysk(64);
  if (dysk.empty()) return;
  std::filesystem::create_directories(dysk / "wydruki");
  kvtest::ZapelnijDysk(dysk / "zapelniacz");
  auto d = Dokument("FV 1/DEMO");
  const std::string plik = (dysk / "wydruki" / "faktura.pdf").string();
  try {
    AnsiString w = TDmORXWydrukDok::Wydrukuj(d.get(), false, nullptr, nullptr, 5, AnsiString(plik), AnsiString(), true,
                                             nullptr, nullptr);
    ADD_FAILURE() << "the printout answered " << w.str();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message.str().rfind("Nie można zapisać pliku PDF " + plik + ": ", 0), 0u) << e.Message.str();
    // The system's reason, in Polish.
    EXPECT_TRUE(e.Message.str().ends_with(": Brak wolnego miejsca na urządzeniu")) << e.Message.str();
  }
  EXPECT_TRUE(std::filesystem::is_empty(dysk / "wydruki")) << kvtest::FileNames(dysk / "wydruki").front();
}

// A print project without the band of the positions, or whose rows have no height, is an
// error naming the project, the band and the field, not a printout without positions.
TEST_P(WydrukDokumentuTest, AProjectLackingWhatThePrintoutNeedsIsAnError) {
  const std::string zasoby = dir_.Path() + "/zasoby";
  std::filesystem::copy(std::string(KV_SOURCE_DIR) + "/resources", zasoby, std::filesystem::copy_options::recursive);
  Db()->UstawSciezkeDoBinariow(AnsiString(zasoby + "/"));
  const std::string projekt = zasoby + "/Dokumenty/Faktura.m5p";
  const std::string oryginal = kvtest::ReadAll(projekt);
  auto zmien = [&](const std::function<void(QJsonArray&)>& zmiana) {
    QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(oryginal)).object();
    QJsonArray pasma = o.value("bands").toArray();
    zmiana(pasma);
    o.insert("bands", pasma);
    kvtest::WriteAll(projekt, QJsonDocument(o).toJson().toStdString());
  };
  auto blad = [&](bool pdf) -> std::string {
    auto d = Dokument("FV 1/DEMO");
    try {
      if (pdf) Pdf(d.get());
      else Tekst(d.get());
    } catch (const Exception& e) {
      return e.Message.str();
    }
    return "no error";
  };
  // No band of the positions.
  zmien([](QJsonArray& pasma) {
    for (qsizetype i = pasma.size() - 1; i >= 0; --i)
      if (pasma[i].toObject().value("name").toString().endsWith("Linie")) pasma.removeAt(i);
  });
  for (bool pdf : {false, true}) {
    std::string m = blad(pdf);
    EXPECT_EQ(m.rfind("Projekt wydruku " + projekt + " nie ma pasma pozycji dokumentu (\"Linie\"", 0), 0u) << m;
  }
  // The rows of the positions' band of height 0.
  zmien([](QJsonArray& pasma) {
    for (qsizetype i = 0; i < pasma.size(); ++i) {
      QJsonObject b = pasma[i].toObject();
      if (!b.value("name").toString().endsWith("Linie")) continue;
      QJsonArray wiersze = b.value("rows").toArray();
      for (qsizetype k = 0; k < wiersze.size(); ++k) {
        QJsonObject w = wiersze[k].toObject();
        w.insert("height", 0);
        w.insert("textHeight", 0);
        wiersze[k] = w;
      }
      b.insert("rows", wiersze);
      pasma[i] = b;
    }
  });
  for (bool pdf : {false, true}) {
    std::string m = blad(pdf);
    EXPECT_EQ(m.rfind("Projekt wydruku " + projekt + ": pasmo \"", 0), 0u) << m;
    EXPECT_NE(m.find("\": pole \""), std::string::npos) << m;
    EXPECT_NE(m.find("\" leży w wierszach o wysokości 0"), std::string::npos) << m;
  }
}

// The text printout to a device that takes no byte (/dev/full, always full): the printout
// raises naming the device and the reason, and the device stays a device.
TEST_P(WydrukDokumentuTest, ATextPrintoutToAFullDeviceRaises) {
  auto d = Dokument("FV 1/DEMO");
  try {
    TDmORXWydrukDok::Wydrukuj(d.get(), false, nullptr, nullptr, 1, AnsiString("/dev/full"), AnsiString(), true, nullptr,
                              nullptr);
    ADD_FAILURE() << "the printout reported success";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message.str(), "Nie można zapisać pliku /dev/full: Brak wolnego miejsca na urządzeniu");
  }
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}
