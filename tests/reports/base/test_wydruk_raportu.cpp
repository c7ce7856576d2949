// The report base's printout: a report printing the shared bands (header, version line,
// company, parameters, highlight filter, comment) and a framed table of value columns over
// horizontal subpages with page numbers, to PDF (read back with pdftotext) and to the text
// output (against a golden file); the preview and the print-layout dialog offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>

#include <QDialog>

#include "TestowyRaport.h"
#include "platform/brk/MExeVersion.h"
#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrintPreview.h"
#include "platform/print/MPrintProject.h"
#include "platform/print/MPrintRender.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXMail.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/StatusButtonBar.h"
#include "print/FmORXWydrukRap.h"
#include "reports/base/FiltrWyroznienRec.h"
#include "reports/support/KolumnyWydruku.h"
#include "tests/support/KontoSmtp.h"
#include "tests/support/ServerEnv.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestDatabase.h"

namespace {


// Strips blanks so page labels such as "1 / 3" in pdftotext output can be matched as "1/3",
// whatever spacing the layout produced.
std::string BezSpacji(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c != ' ') r += c;
  return r;
}

// A report that prints the shared bands and twelve value columns in three passes.
class RaportWydruku : public TestowyRaport {
public:
  using TestowyRaport::TestowyRaport;
  // 70 records of twelve value columns. With these widths BaseBWartosci splits them into three
  // passes, as the PDF test asserts.
  static constexpr int kWiersze = 70;
  static constexpr int kKolumny = 12;

  // The company, filter, parameter and comment bands are optional. A missing band raises
  // EMPrintError, which becomes a false flag, and BudujWydruk then skips that band. The header,
  // footer and line bands must exist, so their errors propagate.
  void PrzygotujWydruk() override {
    TMPrintProject p;
    p.SetPath(FolderWydruku + PlikProjektuWydruku);
    auto czytaj = [&](TMPrintBand* b, const char* nazwa) {
      try {
        p.ReadBand(b, nazwa, true);
        return true;
      } catch (const EMPrintError&) {
        return false;
      }
    };
    JestFirma = czytaj(PasmoFirma, "Firma");
    JestFiltr = czytaj(PasmoFiltr, "FiltrWyroznienia");
    // Parameters print only when both the list band and the chart's parameter band can be read
    // from "Parametry".
    JestParametry = czytaj(PasmoParametry, "Parametry") && czytaj(PasmoParametryWykresu, "Parametry");
    JestKomentarz = czytaj(PasmoKomentarz, "Komentarz");
    p.ReadBand(PasmoNaglowek, "Naglowek", true);
    p.ReadBand(PasmoStopka, "Stopka", true);
    p.ReadBand(PasmoLinia, "LiniaWartosci", true);
    // A second copy of the same line band, used for the text output (see BudujWydruk). The frame
    // band PasmoLinia is used for graphics.
    p.ReadBand(PasmoWartosci, "LiniaWartosci", true);
    using namespace std::placeholders;
    // The footer's modification handler writes the page label ("1", "1a", "1b" and so on, over the
    // total) that the PDF test reads back.
    PasmoStopka->OnModification = std::bind(&TOrxRapBase::BaseBNrStrony, this, _1, _2, _3);
    PasmoNaglowek->FieldByName("Nazwa")->GetLines()->SetText(TytulWydruku);
    PasmoNaglowek->FieldByName("Data")->GetLines()->SetText("2026-12-01 - 2026-12-12");
    PasmoNaglowek->FieldByName("LTyp")->GetLines()->SetText("Rodzaj:");
    PasmoNaglowek->FieldByName("Typ")->GetLines()->SetText("zestawienie wartości");
    for (int i = 1; i <= 5; ++i) PasmoNaglowek->RowByName("VUwaga" + AnsiString(i))->SetActive(false);
    // Cleared first so the list holds exactly these twelve columns, whatever it held before.
    KolumnyWydruku.Czysc();
    for (int j = 0; j < kKolumny; ++j) {
      DfPrintRec d;
      d.NazwaPola = "W" + AnsiString(j);
      d.Tytul = "Kol " + AnsiString(j + 1);
      d.RodzajKolumny = 5;
      d.Szerokosc = 400;
      d.SzerokoscTekstu = 22;
      KolumnyWydruku.Dodaj(d);
    }
    // The same column list builds the frame line for graphic output and the value columns of the
    // text band.
    BudujKolumnyWartosci(&KolumnyWydruku, PasmoLinia, true);
    UtworzKolumnyWartosci(&KolumnyWydruku, PasmoWartosci, true);
  }

  // BaseBWartosci reports the number of horizontal passes, and it is stored so the test can assert
  // it. Text mode chooses the continuous-frame filler and its own band; graphic mode uses the
  // framed band.
  void BudujWydruk(TMPrintDocument* doc, TFmORXProgress*) override {
    int przebiegi = 0;
    BaseBWartosci(doc, przebiegi);
    Przebiegi = przebiegi;
    bool tekst = doc->GetTextMode();
    TMPrintBand* linia = tekst ? PasmoWartosci : PasmoLinia;
    linia->OnPlacement = [this, tekst](TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
      if (tekst) WypelnijWierszRamkiCiaglej(kWiersze, b, d, o);
      else WypelnijWierszRamki(kWiersze, b, d, o);
    };
    using namespace std::placeholders;
    // Called at the start of each page, so the shared header and page bands appear on every sheet.
    TMPageBeginEvent strona = std::bind(&TOrxRapBase::DodajPasmaStrony, this, _1, _2, _3, _4, _5, _6);
    int a = 0, b = 0;
    if (JestParametry && ParametryRaportu.GetIlosc() > 0)
      doc->AddRecordsInOneColumnEx(ParametryRaportu.GetIlosc(), PasmoParametry, 0, strona, 0, "", a, b, true, 0);
    if (JestFiltr) doc->AddRecordsInOneColumnEx(1, PasmoFiltr, 0, strona, 0, "", a, b, true, 0);
    if (JestKomentarz && !Komentarz.IsEmpty()) doc->AddRecordsInOneColumnEx(1, PasmoKomentarz, 0, strona, 0, "", a, b, true, 0);
    // With three passes the first argument is 2. The test expects three sheets per page: the page
    // plus its "a" and "b" subpages.
    doc->AddMultipageRecords(przebiegi - 1, kWiersze, linia, 0, strona, 0, "", a, b, true, 0);
    // Called last, after every record has been placed; it applies the footer handler bound above.
    doc->CountAndModifyRecords(PasmoStopka);
  }

  // One-based "row,column": row 0, column 0 gives "1,01", and row 69, column 11 gives "70,12",
  // which is checked on the last sheet.
  void getWartoscRamki(AnsiString& t, int wiersz, int kolumna) override {
    t = AnsiString::Format("%d,%02d", wiersz + 1, kolumna + 1);
  }
  // One total per column, "S1" to "S12"; "S12" is expected on the last sheet.
  void getSumaRamki(AnsiString& t, int kolumna) override { t = AnsiString::Format("S%d", kolumna + 1); }

  // The table of the grid printout: a name and an amount column.
  void createColumns(TMMaster* naglowek) override {
    // The header is cleared first, so the grid printout has exactly these two columns.
    naglowek->GetSections()->Clear();
    const std::tuple<const char*, const char*, int, TMAlignment> kolumny[] = {{"Nazwa", "Nazwa towaru", 200, maLeft},
                                                                            {"Kwota", "Kwota", 80, maRight}};
    for (const auto& [nazwa, tytul, rozmiar, wyr] : kolumny) {
      TMSection* s = naglowek->GetSections()->Add();
      s->SetName(nazwa);
      s->SetTitle(tytul);
      s->SetSize(rozmiar);
      s->SetAlignment(wyr);
    }
  }
  void getCellText(AnsiString& t, int wiersz, const AnsiString& kolumna) override {
    // Amount = (row+1)×3 with ",50" appended: row 0 gives "3,50", row 33 gives "102,50" and row 39
    // gives "120,50".
    t = kolumna == "Nazwa" ? AnsiString::Format("Towar %d", wiersz + 1) : AnsiString::Format("%d,50", (wiersz + 1) * 3);
  }
  // A single summary row, with "Suma 999" under the amount column only.
  int getSummaryRowCount() override { return 1; }
  void getSummaryText(AnsiString& t, int, const AnsiString& kolumna) override { t = kolumna == "Kwota" ? "Suma 999" : ""; }

  int Przebiegi = 0;
};

// Fixture: a pinned clock and a fixed executable version make the version line predictable. The
// company parameters are saved and reread, PDFs go to the temporary folder, and the report is
// given three parameters, a comment and the value filter "> 10.5" on W0.
class WydrukRaportu : public ::testing::Test {
protected:
  void SetUp() override {
    vcl::EnsureQt();
    rtl::SetClock([] { return TDateTime(EncodeDate(2026, 12, 12).Val + EncodeTime(10, 30, 0, 0).Val); });
    TMExeVersion::SetInfo("Kestrovan", "1.0.0.0");
    baza = std::make_unique<kvtest::TestDatabase>(kvtest::Engine::SQLite);
    // Project files such as PasmaWspolne.m5p are looked up from this binaries path.
    baza->Db()->UstawSciezkeDoBinariow(AnsiString(std::string(KV_SOURCE_DIR) + "/resources/"));
    TMConfig& c = parametry;
    const std::pair<const char*, const char*> firma[] = {
        {"530", "Sklep Testowy"}, {"531", "Łódź sp. z o.o."}, {"532", "ul. Piotrkowska"}, {"538", "12"},
        {"539", "3"},            {"533", "90-001"},          {"534", "Łódź"},            {"542", "725-000-00-00"},
        {"536", "42 600 00 00"}, {"540", "PKO BP"},          {"541", "00 1020 0000 0000"}};
    for (const auto& [n, v] : firma) c.SetValue(n, v);
    baza->Db()->ZapiszKonfiguracje(&c, "Parametry");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, baza->Db(), nullptr);
    wykazy->WczytajKonfiguracje();
    // Sends PDF exports into the temporary folder, and EksportujDoPdfPliku is expected to return a
    // path inside it.
    wykazy->GetDmDrukarka()->KatalogPdf = AnsiString(dir.Path() + "/");
    raport = std::make_unique<RaportWydruku>(wykazy.get());
    raport->PlikProjektuWydruku = "PasmaWspolne.m5p";
    raport->IdWydruku = "RAPTEST";
    raport->TytulOkna = "Raport testowy";
    raport->TytulWydruku = "Zestawienie wartości";
    raport->DodajParametrRaportu("Okres:", "2026-12-01 - 2026-12-12");
    raport->DodajParametrRaportu("Magazyn:", "Główny");
    raport->DodajParametrRaportu("Dokumenty:", "FV, PA");
    raport->UstawKomentarz("Ceny sprawdzone ręcznie.");
    FiltrWyroznienRec* f = raport->GetAktualnyFiltrWyroznien();
    f->FKolumna = 0;
    f->FKolumnyWartosci[0] = "W0";
    // Action 1 with value 10.5 prints as "> 10.5" in the filter band, with the unused second
    // condition shown as "<brak> 0".
    f->FAkcja1 = 1;
    f->FWartosc1 = 10.5;
  }
  // Restores the real clock so later tests are not affected by the pinned time.
  void TearDown() override { rtl::SetClock(nullptr); }

  // Declared first, so it is destroyed last, after the report and lists module that wrote into it.
  kvtest::TempDir dir;
  TMConfig parametry;  // the configuration parameters of the shop
  std::unique_ptr<kvtest::TestDatabase> baza;
  std::unique_ptr<TDmORXWDWykazy> wykazy;
  std::unique_ptr<RaportWydruku> raport;
};

TEST_F(WydrukRaportu, PdfPrintsEveryBandInOrderWithPageNumbersOfSubpages) {
  AnsiString sciezka;
  EXPECT_EQ(raport->EksportujDoPdfPliku("WydrukTestowy.pdf", sciezka), 0);
  ASSERT_EQ(sciezka.str(), dir.Path() + "/WydrukTestowy.pdf");
  const TMPrintDocument* doc = wykazy->GetDmDrukarka()->GetOstatniDokument();
  // Three passes mean every page has two subpages, so the sheet count is three times the page
  // count.
  ASSERT_EQ(raport->Przebiegi, 3);
  int strony = doc->GetPageCount();
  ASSERT_GE(strony, 2);
  ASSERT_EQ(doc->GetSheetCount(), 3 * strony);

  // pdfinfo cross-checks the file itself: its page count must equal the document's sheet count.
  std::string info = kvtest::CommandOutput("pdfinfo '" + sciezka.str() + "'");
  size_t p = info.find("Pages:");
  ASSERT_NE(p, std::string::npos) << info;
  EXPECT_EQ(std::stoi(info.substr(p + 6)), 3 * strony);

  if (const char* k = std::getenv("KV_SCREENSHOT_DIR")) std::filesystem::copy_file(sciezka.str(), std::string(k) + "/wydruk.pdf", std::filesystem::copy_options::overwrite_existing);
  std::string tekst = kvtest::CommandOutput("pdftotext -layout '" + sciezka.str() + "' -");
  // pdftotext ends each page with a form feed, so the text up to the first one is the first sheet.
  std::string pierwsza = tekst.substr(0, tekst.find('\f'));
  // Company and header, parameters, filter, comment, table and version line in this order.
  const char* kolejno[] = {"Sklep Testowy Łódź sp. z o.o.", "ul. Piotrkowska 12/3, 90-001 Łódź", "NIP: 725-000-00-00",
                           "Zestawienie wartości", "Okres:", "Rodzaj:", "Parametry raportu:", "Magazyn:",
                           "Dokumenty:", "Wyróżnij wartości: > 10.5 i <brak> 0", "Komentarz:",
                           "Ceny sprawdzone ręcznie.", "Lp.", "Kol 1", "Kol 4", "1,01", "2,01",
                           "Data wykonania: 2026-12-12 10:30:00 Kestrovan wersja: 1.0.0.0"};
  // Each search starts where the previous text was found, so the list must appear in this order.
  size_t od = 0;
  for (const char* t : kolejno) {
    size_t gdzie = pierwsza.find(t, od);
    ASSERT_NE(gdzie, std::string::npos) << "missing or out of order: " << t << "\n" << pierwsza;
    od = gdzie;
  }
  EXPECT_EQ(pierwsza.find("Kol 5"), std::string::npos);  // the second pass is on the subpage
  // The subpages of the first page: the next columns, the same record numbers.
  std::vector<std::string> arkusze;
  // Splits the output into sheets on form feeds. A trailing form feed ends the loop without
  // producing an empty last sheet.
  for (size_t a = 0, b; a < tekst.size(); a = b + 1) {
    b = tekst.find('\f', a);
    if (b == std::string::npos) b = tekst.size();
    arkusze.push_back(tekst.substr(a, b - a));
  }
  ASSERT_GE(arkusze.size(), 3u);
  EXPECT_NE(arkusze[1].find("Kol 5"), std::string::npos);
  EXPECT_EQ(arkusze[1].find("Kol 4"), std::string::npos);
  EXPECT_NE(arkusze[2].find("Kol 12"), std::string::npos);
  std::string n = std::to_string(strony);
  // The first pass has a plain number, the second "a" and the third "b", all over the page count;
  // the last sheet is "nb/n".
  EXPECT_NE(BezSpacji(arkusze[0]).find("1/" + n), std::string::npos);
  EXPECT_NE(BezSpacji(arkusze[1]).find("1a/" + n), std::string::npos);
  EXPECT_NE(BezSpacji(arkusze[2]).find("1b/" + n), std::string::npos);
  EXPECT_NE(BezSpacji(arkusze[arkusze.size() - 1]).find(n + "b/" + n), std::string::npos);
  // The totals at the end of the last page of every pass.
  EXPECT_NE(arkusze[arkusze.size() - 3].find("Razem"), std::string::npos);
  EXPECT_NE(arkusze[arkusze.size() - 1].find("S12"), std::string::npos);
  EXPECT_NE(arkusze[arkusze.size() - 1].find("70,12"), std::string::npos);
}

TEST_F(WydrukRaportu, TextOutputMatchesTheGoldenFile) {
  // Preparation is done by hand here, so the folder must be resolved first; the project is read
  // from FolderWydruku plus the file name.
  raport->FolderWydruku = raport->KatalogWydruku(raport->PlikProjektuWydruku);
  raport->PrzygotujWydruk();
  TDmORXDrukarka* d = wykazy->GetDmDrukarka();
  auto doc = d->Zbuduj(mpoTekst, [&](TMPrintDocument* doc, TFmORXProgress* p) { raport->BudujWydruk(doc, p); },
                       "Zestawienie");
  ASSERT_TRUE(doc->GetTextMode());
  std::string tekst = kvprint::Tekst(*doc).str();
  // The workstation is the machine's name.
  std::string stacja = baza->Db()->GetNazwaStacji().str();
  // The empty-name guard matters because find of an empty string always succeeds, which would loop
  // forever.
  for (size_t i; !stacja.empty() && (i = tekst.find(stacja)) != std::string::npos;)
    tekst.replace(i, stacja.size(), "STANOWISKO");
  std::string plik = std::string(KV_SOURCE_DIR) + "/tests/reports/base/golden/WydrukTekstowy.txt";
  // With KV_UPDATE_GOLDEN set, the file is rewritten before being read, so the comparison then
  // passes by construction.
  if (std::getenv("KV_UPDATE_GOLDEN")) std::ofstream(plik, std::ios::binary) << tekst;
  std::ifstream wzor(plik, std::ios::binary);
  std::stringstream s;
  s << wzor.rdbuf();
  EXPECT_EQ(tekst, s.str());
}

// OnShown runs once the preview window is up: it records the sheets, grabs page 1 as an image and
// closes. The hook is cleared afterwards so later previews run without it.
TEST_F(WydrukRaportu, PreviewOpensWithThePrintout) {
  int arkusze = 0;
  QImage obraz;
  TMPrintPreview::OnShown = [&](TMPrintPreview* p) {
    arkusze = p->GetPageCount();
    p->ShowPage(1);
    obraz = p->Window()->grab().toImage();
    p->Close();
  };
  raport->Drukuj(0);
  TMPrintPreview::OnShown = nullptr;
  // The flags as left by Drukuj(0): table printed, no chart, no mail.
  EXPECT_TRUE(raport->DrukujTabele);
  EXPECT_FALSE(raport->DrukujWykres);
  EXPECT_FALSE(raport->PdfDoEmail);
  EXPECT_EQ(arkusze, wykazy->GetDmDrukarka()->GetOstatniDokument()->GetSheetCount());
  EXPECT_FALSE(obraz.isNull());
  if (const char* k = std::getenv("KV_SCREENSHOT_DIR")) obraz.save(QString::fromUtf8(k) + "/podglad_raportu.png");
}

// The scripted dialogs cancel the first mail request and address the second. A process id and
// random number in the title make the sent message findable among others in the mail directory.
TEST_F(WydrukRaportu, PreviewMailsItsPdfWithTheHeaderAsText) {
  ASSERT_TRUE(kvtest::ZapiszKontoSmtp(baza->Db()));
  const auto smtp = kvtest::ReadServerEnv("smtp");
  vcl::ScriptedDialogs okna;
  okna.Install();
  okna.CancelMail();  // the first message is given up, the second addressed and sent
  okna.AnswerMail("biuro@example.com");
  const std::string znacznik = "Zestawienie " + std::to_string(::getpid()) + "-" + std::to_string(std::rand());
  raport->TytulWydruku = znacznik;
  bool widoczny = false;
  TMPrintPreview::OnShown = [&](TMPrintPreview* p) {
    widoczny = p->MailAction()->isVisible();
    p->MailAction()->trigger();
    p->MailAction()->trigger();
    p->Close();
  };
  raport->Drukuj(0);
  TMPrintPreview::OnShown = nullptr;
  EXPECT_TRUE(widoczny);
  EXPECT_TRUE(okna.Boxes.empty());  // giving the message up shows nothing
  ASSERT_EQ(okna.MailRequests.size(), 2u);
  EXPECT_EQ(okna.MailRequests[1].Subject.str(), znacznik);
  EXPECT_NE(okna.MailRequests[1].Body.str().find("Okres: 2026-12-01 - 2026-12-12"), std::string::npos)
      << okna.MailRequests[1].Body.str();
  ASSERT_EQ(okna.MailRequests[1].Attachments.size(), 1u);
  // The PDF attached to the mail was temporary and must be deleted once sending ends.
  EXPECT_FALSE(std::filesystem::exists(okna.MailRequests[1].Attachments[0].str()));  // the temporary PDF is gone
  EXPECT_FALSE(static_cast<bool>(wykazy->GetDmDrukarka()->GetPrinter()->GetOnSendPdfInEmail()));  // cleared after
  int wyslane = 0;
  std::string list;
  // Scans every file in the test server's mail directory for the unique marker; exactly one sent
  // message may carry it.
  for (auto& e : std::filesystem::recursive_directory_iterator(smtp["MAILDIR"]))
    if (e.is_regular_file()) {
      std::string t = kvtest::ReadAll(e.path());
      if (t.find(znacznik) != std::string::npos) list = t, ++wyslane;
    }
  ASSERT_EQ(wyslane, 1);
  EXPECT_NE(list.find("biuro@example.com"), std::string::npos);
  EXPECT_NE(list.find("filename=\"Wydruk"), std::string::npos) << list;  // the attachment
}

// With no mail account saved, the mail action fails. One message box reports the failure, no mail
// request is made, and the preview window stays visible.
TEST_F(WydrukRaportu, PreviewShowsAFailedMailAndStaysOpen) {
  vcl::ScriptedDialogs okna;
  okna.Install();
  bool otwarty = false;
  TMPrintPreview::OnShown = [&](TMPrintPreview* p) {
    p->MailAction()->trigger();  // no mail account: the failure is shown, the preview goes on
    otwarty = p->Window()->isVisible();
    p->Close();
  };
  raport->Drukuj(0);
  TMPrintPreview::OnShown = nullptr;
  EXPECT_TRUE(otwarty);
  ASSERT_EQ(okna.Boxes.size(), 1u);
  EXPECT_TRUE(okna.MailRequests.empty());
}

// Page index is zero-based. Subpage -1 adds no letter, 0 adds "a" and 1 adds "b", so page 2,
// subpage 1 of 10 gives "3b / 10". The total comes from the document handed in.
TEST_F(WydrukRaportu, PageNumberNamesTheSubpageByLetter) {
  TMPrintBand b;
  TMPrintProject p;
  p.SetPath(AnsiString(std::string(KV_SOURCE_DIR) + "/resources/Raporty/PasmaWspolne.m5p"));
  p.ReadBand(&b, "Stopka", true);
  struct Przypadek {
    int strona, podstrona, stron;
    const char* tekst;
  };
  // Each case builds a document whose page count equals c.stron by adding that many rows of height
  // 3000, one per page.
  for (const Przypadek& c : {Przypadek{2, 1, 10, "3b / 10"}, Przypadek{2, -1, 10, "3 / 10"}, Przypadek{0, 0, 1, "1a / 1"}}) {
    // A document of that many pages: records taller than a page, one a page.
    TMPrintDocument wiele;
    TMPrintBand wysoki;
    wysoki.GetRows()->Add()->SetHeight(3000);
    wysoki.GetColumns()->Add();
    int a = 0, e = 0;
    wiele.AddRecordsInOneColumnEx(c.stron, &wysoki, 0, nullptr, 0, "", a, e);
    ASSERT_EQ(wiele.GetPageCount(), c.stron);
    TMPrintRecordDescription o;
    o.PageIndex = c.strona;
    o.SubpageIndex = c.podstrona;
    raport->BaseBNrStrony(&b, &wiele, &o);
    EXPECT_EQ(b.FieldByName("NrStrony")->Lines().Text().Trim(), c.tekst);
  }
}

// For record 0 the parameter handler shows the heading row and puts the two short parameters side
// by side in one row. Record 1 is therefore the long one: it gets its own long-value field, and
// the margin row is switched off.
TEST_F(WydrukRaportu, ParameterFilterAndCommentHandlersFillTheirFields) {
  raport->FolderWydruku = raport->KatalogWydruku(raport->PlikProjektuWydruku);
  raport->PrzygotujWydruk();
  auto pole = [](TMPrintBand* b, const char* n) { return b->FieldByName(n)->Lines().Text().Trim().str(); };
  raport->ParametryRaportu.Czysc();
  raport->DodajParametrRaportu("Krótki:", "a");
  raport->DodajParametrRaportu("Drugi:", "b");
  TOrxRapBase& r = *raport;
  ParamRapRec dlugi;
  dlugi.NazwaParam = "Długi:";
  dlugi.WartoscParam = std::string(50, 'x');
  dlugi.WartoscDluga = true;
  r.ParametryRaportu.DodajParam(dlugi);
  TMPrintRecordDescription o;
  TMPrintDocument doc;
  o.RecordIndex = 0;
  r.PasmoParametry->OnPlacement(r.PasmoParametry, &doc, &o);
  EXPECT_TRUE(r.PasmoParametry->RowByName("RowNaglowek")->GetActive());
  EXPECT_EQ(pole(r.PasmoParametry, "NazwaParam"), "Krótki:");
  EXPECT_EQ(pole(r.PasmoParametry, "WartoscParamDluga"), "");
  EXPECT_EQ(pole(r.PasmoParametry, "NazwaParam2"), "Drugi:");  // two short parameters share a row
  o.RecordIndex = 1;
  r.PasmoParametry->OnPlacement(r.PasmoParametry, &doc, &o);
  EXPECT_FALSE(r.PasmoParametry->RowByName("RowMargin")->GetActive());
  EXPECT_TRUE(r.PasmoParametry->RowByName("RowRekord")->GetActive());
  EXPECT_EQ(pole(r.PasmoParametry, "NazwaParam"), "Długi:");
  EXPECT_EQ(pole(r.PasmoParametry, "WartoscParam"), "");
  EXPECT_EQ(pole(r.PasmoParametry, "NazwaParam2"), "");
  EXPECT_EQ(pole(r.PasmoParametry, "WartoscParamDluga"), std::string(50, 'x'));

  // A new filter of other options: both conditions none.
  raport->BiezacyFiltr = nullptr;
  r.FiltryWyroznien.clear();
  FiltrWyroznienRec* f = r.getFiltrWyroznien("inne");
  r.BiezacyFiltr = f;
  f->FKlucz = "";  // the report's options text
  f->FCzyTekstLub = true;
  r.PasmoFiltr->OnPlacement(r.PasmoFiltr, &doc, &o);
  EXPECT_EQ(pole(r.PasmoFiltr, "FiltrWartosc"), "Wyróżnij wartości:  <brak> 0 i <brak> 0");
  EXPECT_EQ(pole(r.PasmoFiltr, "FiltrTekst"), "lub wyróżnij tekst:  <brak tekstu> Ukryj pozostałe: nie");
  EXPECT_EQ(pole(r.PasmoFiltr, "KolorWartoscOpis"), "Kolor wartość:");
  EXPECT_TRUE(r.PasmoFiltr->FieldByName("KolorWartosc")->GetBackground());
  // In text mode the handler empties the colour label and does not turn the colour field's
  // background back on.
  doc.SetTextMode(true);
  r.PasmoFiltr->FieldByName("KolorWartosc")->SetBackground(false);
  r.PasmoFiltr->OnPlacement(r.PasmoFiltr, &doc, &o);
  EXPECT_EQ(pole(r.PasmoFiltr, "KolorWartoscOpis"), "");
  EXPECT_FALSE(r.PasmoFiltr->FieldByName("KolorWartosc")->GetBackground());

  // A comment band without its field prints as designed.
  r.PasmoKomentarz->GetFields()->Clear();
  EXPECT_NO_THROW(r.PasmoKomentarz->OnPlacement(r.PasmoKomentarz, &doc, &o));
}

TEST_F(WydrukRaportu, VersionLineIsRebuiltAndCompanyLinesFollowTheConfiguration) {
  TOrxRapBase& r = *raport;
  // Calling UstawPasmoWersji twice still leaves one row and one field, so the band is rebuilt
  // rather than extended.
  r.UstawPasmoWersji();
  r.UstawPasmoWersji();
  EXPECT_EQ(r.PasmoWersja->Rows().GetCount(), 1);
  EXPECT_EQ(r.PasmoWersja->Fields().GetCount(), 1);
  EXPECT_EQ(r.PasmoWersja->FieldByName("Wersja")->Lines().Text().Trim().SubString(1, 36),
            "Data wykonania: 2026-12-12 10:30:00 ");
  // The chart placement without a printer: 50 mm by 30 mm.
  EXPECT_EQ(r.PasmoWykres->ColumnByName("HWykres")->GetWidth(), 500);
  EXPECT_EQ(r.PasmoWykres->RowByName("VWykres")->GetHeight(), 300);
  // Hiding allowed by the installation and switched off by parameter 820.
  TMConfig inst;
  inst.SetValue("UkrywaniePasmaWersji", "1");
  // Saved under "Instalacja". The value is read per connection, so a fresh lists module is needed
  // to see it, and a report built on that module gets a version band with no fields.
  baza->Db()->ZapiszKonfiguracje(&inst, "Instalacja");
  // The switches are read once per connection: a new lists module sees the new value.
  TDmORXWDWykazy noweWykazy(nullptr, nullptr, baza->Db(), nullptr);
  noweWykazy.WczytajKonfiguracje();
  RaportWydruku bez(&noweWykazy);
  EXPECT_EQ(bez.PasmoWersja->Fields().GetCount(), 0);

  raport->FolderWydruku = raport->KatalogWydruku(raport->PlikProjektuWydruku);
  raport->PrzygotujWydruk();
  // With 539 cleared, the address loses its "/3" part after the street number. The new 555 value
  // appears in the BDO line.
  parametry.SetValue("539", "");
  parametry.SetValue("836", "3");
  parametry.SetValue("555", "000012345");
  baza->Db()->ZapiszKonfiguracje(&parametry, "Parametry");
  wykazy->WczytajKonfiguracje();
  TMPrintRecordDescription o;
  // Placed twice to show that the BDO row and field are added only once; the loop below counts
  // exactly one such field.
  r.PasmoFirma->OnPlacement(r.PasmoFirma, nullptr, &o);
  r.PasmoFirma->OnPlacement(r.PasmoFirma, nullptr, &o);
  EXPECT_EQ(r.PasmoFirma->FieldByName("Adres")->Lines().Text().Trim(), "ul. Piotrkowska 12, 90-001 Łódź");
  EXPECT_EQ(r.PasmoFirma->FieldByName("NumerBDO")->Lines().Text().Trim(), "Numer rejestrowy BDO: 000012345");
  EXPECT_EQ(r.PasmoFirma->Rows().Find("RNumerBDO") != nullptr, true);
  int bdo = 0;
  for (const auto& f : r.PasmoFirma->Fields()) bdo += f->GetName() == "NumerBDO";
  EXPECT_EQ(bdo, 1);
}

// A shop without company settings prints an empty company band: no "0" for a parameter never
// set, no label or separator without its value.
TEST_F(WydrukRaportu, CompanyBandIsEmptyWithoutCompanySettings) {
  // A separate database whose company settings hold only the town. Every other company field must
  // print empty.
  kvtest::TestDatabase pusta(kvtest::Engine::SQLite);
  pusta.Db()->UstawSciezkeDoBinariow(AnsiString(std::string(KV_SOURCE_DIR) + "/resources/"));
  TMConfig c;
  c.SetValue("534", "Łódź");  // the town alone
  pusta.Db()->ZapiszKonfiguracje(&c, "Parametry");
  TDmORXWDWykazy w(nullptr, nullptr, pusta.Db(), nullptr);
  w.WczytajKonfiguracje();
  RaportWydruku r(&w);
  r.PlikProjektuWydruku = "PasmaWspolne.m5p";
  r.FolderWydruku = r.KatalogWydruku(r.PlikProjektuWydruku);
  r.PrzygotujWydruk();
  TMPrintRecordDescription o;
  r.PasmoFirma->OnPlacement(r.PasmoFirma, nullptr, &o);
  const std::pair<const char*, const char*> pola[] = {
      {"Nazwa", ""}, {"Adres", "Łódź"}, {"NIP", ""}, {"Tel", ""}, {"BankKonto", ""}};
  for (const auto& [pole, tekst] : pola)
    EXPECT_EQ(r.PasmoFirma->FieldByName(pole)->Lines().Text().Trim().str(), tekst) << pole;
}

// Forty rows for the grid printout. DrukujDynamicznie writes Siatka.pdf into the given folder and
// returns true.
TEST_F(WydrukRaportu, GridPrintoutWritesTheTableAsShownToPdf) {
  for (int i = 0; i < 40; ++i) raport->Wiersze.push_back({i + 1, "Towar"});
  raport->FolderWydruku = raport->KatalogWydruku(raport->PlikProjektuWydruku);
  raport->DrukujTabele = true;
  EXPECT_TRUE(raport->DrukujDynamicznie("", true, AnsiString(dir.Path()), "Siatka"));
  EXPECT_FALSE(raport->PdfDoEmail);
  std::string tekst = kvtest::CommandOutput("pdftotext -layout '" + dir.Path() + "/Siatka.pdf' -");
  // Without a placement handler of the header band the grid printout heads itself with the title.
  const char* kolejno[] = {"Raport testowy", "Parametry raportu:", "Komentarz:", "Nazwa towaru", "Kwota",
                           "Towar 1", "3,50", "Towar 40", "120,50", "Suma 999"};
  size_t od = 0;
  for (const char* t : kolejno) {
    size_t gdzie = tekst.find(t, od);
    ASSERT_NE(gdzie, std::string::npos) << "missing or out of order: " << t << "\n" << tekst;
    od = gdzie;
  }
  // Only highlighted rows: the value condition "> 100" on the amounts keeps rows 34 to 40.
  FiltrWyroznienRec* f = raport->GetAktualnyFiltrWyroznien();
  f->FKolumna = 1;
  f->FKolumnyWartosci[1] = "Kwota";
  f->FAkcja1 = 1;
  // Row index 32 gives 99,50 and fails "> 100"; index 33 gives 102,50 and passes. That is why
  // "Towar 33" is absent and "Towar 34" present below.
  f->FWartosc1 = 100;
  f->TylkoWyroznione = true;
  f->FWyroznijTekst = false;  // the value condition alone decides
  EXPECT_TRUE(raport->DrukujDynamicznie("", true, AnsiString(dir.Path()), "Wyroznione"));
  tekst = kvtest::CommandOutput("pdftotext -layout '" + dir.Path() + "/Wyroznione.pdf' -");
  EXPECT_EQ(tekst.find("Towar 33 "), std::string::npos);
  EXPECT_NE(tekst.find("Towar 34"), std::string::npos);
  EXPECT_EQ(tekst.find("Suma 999"), std::string::npos);  // no totals while only highlighted rows show
}

// A printout of an assortment tree: the leading field is painted by the tree-field painter
// from the row's tree-line codes, and each column carries two value fields.
class RaportDrzewa : public RaportWydruku {
public:
  using RaportWydruku::RaportWydruku;
  // Each entry is a tree-line code, an underscore and a name. The painter draws the code as lines
  // and prints only the name.
  static constexpr const char* kDrzewo[] = {"15_Nabiał", "315_Mleko", "32_Mleko 2%", "32_Mleko 3,2%", "2_Pieczywo"};
  void PrzygotujWydruk() override {
    TMPrintProject p;
    p.SetPath(FolderWydruku + PlikProjektuWydruku);
    p.ReadBand(PasmoNaglowek, "Naglowek", true);
    p.ReadBand(PasmoStopka, "Stopka", true);
    p.ReadBand(PasmoLinia, "LiniaWartosci", true);
    PasmoNaglowek->FieldByName("Nazwa")->GetLines()->SetText(TytulWydruku);
    for (int i = 1; i <= 5; ++i) PasmoNaglowek->RowByName("VUwaga" + AnsiString(i))->SetActive(false);
    KolumnyWydruku.Czysc();
    for (int j = 0; j < 2; ++j) {
      DfPrintRec d;
      d.NazwaPola = "W" + AnsiString(j);
      d.Tytul = j == 0 ? "Ilość" : "Wartość";
      d.RodzajKolumny = 5;
      d.Szerokosc = 400;
      d.SzerokoscTekstu = 22;
      KolumnyWydruku.Dodaj(d);
    }
    // Each value column gets a second field named after it with "1" appended, such as W0 and W01,
    // checked for the same start column and alignment.
    BudujKolumnyDwochWartosci(&KolumnyWydruku, PasmoLinia);
    // The leading column is widened and made owner-drawn, so RysujPoleDrzewa paints it instead of
    // printing the raw text.
    PasmoLinia->ColumnByName("HSLp")->SetWidth(600);
    PasmoLinia->FieldByName("Lp")->SetOwnerDraw(true);
    PasmoLinia->FieldByName("Lp")->SetAlignmentH(maLeft);
    using namespace std::placeholders;
    PasmoLinia->OnOwnerDrawField = std::bind(&TOrxRapBase::RysujPoleDrzewa, this, _1, _2, _3, _4, _5, _6, _7, _8);
  }
  void BudujWydruk(TMPrintDocument* doc, TFmORXProgress*) override {
    const int n = static_cast<int>(std::size(kDrzewo));
    // The heading and frame rows are active only for record 0, and the sum row is always off.
    // Record 4 gets "5 szt." and "50,00 zł".
    PasmoLinia->OnPlacement = [n](TMPrintBand* b, TMPrintDocument*, TMPrintRecordDescription* o) {
      const int r = o->RecordIndex;
      for (const char* w : {"VSSkip", "VSNagl", "_RRamka1", "_RRamka2", "_RRamka3", "VSSkip1"})
        b->RowByName(w)->SetActive(r == 0);
      b->RowByName("VSSuma")->SetActive(false);
      b->FieldByName("Lp")->GetLines()->SetText(kDrzewo[r]);
      b->FieldByName("W0")->GetLines()->SetText(AnsiString::Format("%d szt.", r + 1));
      b->FieldByName("W01")->GetLines()->SetText("");
      b->FieldByName("W1")->GetLines()->SetText(AnsiString::Format("%d,00 zł", (r + 1) * 10));
      b->FieldByName("W11")->GetLines()->SetText("");
    };
    using namespace std::placeholders;
    TMPageBeginEvent strona = std::bind(&TOrxRapBase::DodajPasmaStrony, this, _1, _2, _3, _4, _5, _6);
    int a = 0, b = 0;
    doc->AddRecordsInOneColumnEx(n, PasmoLinia, 0, strona, 0, "", a, b, true, 0);
  }
};

TEST_F(WydrukRaportu, TreeFieldAndTwoValueColumnsInAPdf) {
  RaportDrzewa r(wykazy.get());
  r.PlikProjektuWydruku = "PasmaWspolne.m5p";
  r.TytulWydruku = "Sprzedaż wg asortymentów";
  // Writes Drzewo.pdf into the temporary PDF folder set by the fixture.
  r.EksportujDoPdf("Drzewo");
  // Each value column: its value field and the second one in the same column, named after it.
  for (const char* k : {"W0", "W1"}) {
    TMPrintField* v = r.PasmoLinia->FieldByName(k);
    TMPrintField* v2 = r.PasmoLinia->FieldByName(AnsiString(k) + "1");
    EXPECT_EQ(v2->GetColBegin(), v->GetColBegin()) << k;
    EXPECT_EQ(v2->GetAlignmentH(), v->GetAlignmentH()) << k;
  }
  const std::string pdf = dir.Path() + "/Drzewo.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string tekst = kvtest::CommandOutput("pdftotext -layout '" + pdf + "' -");
  // The codes never print: the names follow the lines and markers the painter draws.
  const char* kolejno[] = {"Ilość", "Wartość", "Nabiał", "1 szt.", "10,00 zł", "Mleko", "Mleko 2%", "Mleko 3,2%",
                           "Pieczywo", "50,00 zł"};
  size_t od = 0;
  for (const char* t : kolejno) {
    size_t gdzie = tekst.find(t, od);
    ASSERT_NE(gdzie, std::string::npos) << "missing or out of order: " << t << "\n" << tekst;
    od = gdzie;
  }
  // None of the code prefixes may reach the PDF text.
  for (const char* kod : {"15_", "315_", "32_", "2_P"}) EXPECT_EQ(tekst.find(kod), std::string::npos) << kod;
  if (const char* png = std::getenv("KV_PNG_DRZEWA"))
    kvtest::CommandOutput("pdftoppm -png -r 60 -f 1 -l 1 '" + pdf + "' '" + png + "'");
}

TEST(CzesciRaportu, TreeLineCharactersHeadingsAndDecimalCommas) {
  const std::pair<const char*, const char*> znaki[] = {{"24", "-"}, {"301", "| ~"}, {"1", "~"}, {"0", " "},
                                                       {"15", "+"}, {"3325", "||+"}, {"", ""}};
  // Each code maps to its line characters as listed; an empty code gives an empty string.
  for (const auto& [kod, oczek] : znaki) EXPECT_EQ(TOrxRapBase::getZnakiLiniiDrzewa(kod), oczek) << kod;
  const std::tuple<const char*, const char*, const char*, const char*> naglowki[] = {
      {"A", "B", "C", "A - B - C"}, {"", "B", "C", "B - C"}, {"A", " ", "C", "A  - C"}, {"", "", "", ""}, {"A", "", "", "A"}};
  // Empty parts are dropped and the rest are joined with " - ". A blank counts as a part, so "A",
  // " ", "C" gives "A  - C".
  for (const auto& [t0, t1, t2, oczek] : naglowki) EXPECT_EQ(TOrxRapBase::NaglowekCzesci(t0, t1, t2), oczek);
  // Every dot is replaced, not just the last one; text without dots is returned unchanged.
  EXPECT_EQ(TOrxRapBase::KropkaNaPrzecinek("1.234.5"), "1,234,5");
  EXPECT_EQ(TOrxRapBase::KropkaNaPrzecinek("abc"), "abc");
  EXPECT_EQ(TOrxRapBase::NazwaPlikuZCzasem("").Length(), 14);
}

// ---- the report print-layout dialog

class DefinicjeWydrukow : public ::testing::Test {
protected:
  void SetUp() override {
    vcl::EnsureQt();
    std::filesystem::create_directories(dir / "Raporty/EN");
    baza.UstawSciezkeDoBinariow(AnsiString(dir.Path() + "/"));
    baza.UstawJezyk("");
  }
  // Written in binary mode so the "\r\n" line ends reach the file unchanged.
  void Plik(const std::string& nazwa, const std::string& tekst) { std::ofstream(dir / nazwa, std::ios::binary) << tekst; }
  kvtest::TempDir dir;
  TORXBazaDanych baza;
};

TEST_F(DefinicjeWydrukow, LinesOfTheReportGiveTheLayoutAndItsSwitches) {
  struct Przypadek {
    const char* linie;
    bool saDefinicje;
    const char* plik;
    bool bezPodgladu, pionowo, poziomo;
  };
  // The caller prints in portrait.
  const Przypadek przypadki[] = {
      {"ROBRMAG;robrmag;Obroty\r\n", false, "", false, true, false},
      {"raptest ; uklad1 ; Układ pierwszy \r\n", true, "uklad1.m5p", false, true, false},
      {"RAPTEST;uklad2;Opis;b;L\r\n", true, "uklad2.m5p", true, false, true},
      {"RAPTEST;uklad3;Opis;Tak;P\r\n", true, "uklad3.m5p", false, true, false},
      {"RAPTEST;uklad4\r\nRAPTEST;uklad5;;B\r\n\r\n  \r\nRAPTEST;uklad6;Opis;;X", true, "uklad6.m5p", false, true, false},
      {"", false, "", false, true, false},
  };
  for (const Przypadek& c : przypadki) {
    Plik("Raporty/RapDruki.def", c.linie);
    OpcjeWydrukuRap o;
    o.Pionowo = true;
    AnsiString wynik = TFmORXWydrukRap::Pokaz(&o, "Definicje raportu", "RAPTEST", &baza);
    EXPECT_EQ(wynik, c.plik) << c.linie;
    EXPECT_EQ(o.SaDefinicje, c.saDefinicje) << c.linie;
    EXPECT_EQ(o.ZnacznikB, c.bezPodgladu) << c.linie;
    EXPECT_EQ(o.Pionowo, c.pionowo) << c.linie;
    EXPECT_EQ(o.Poziomo, c.poziomo) << c.linie;
  }
  // The language's own file wins; without it the default file is read.
  Plik("Raporty/RapDruki.def", "RAPTEST;domyslny;Opis\r\n");
  Plik("Raporty/EN/RapDruki.def", "RAPTEST;angielski;Opis\r\n");
  OpcjeWydrukuRap o;
  baza.UstawJezyk("EN");
  EXPECT_EQ(TFmORXWydrukRap::Pokaz(&o, "", "RAPTEST", &baza), "angielski.m5p");
  baza.UstawJezyk("DE");
  EXPECT_EQ(TFmORXWydrukRap::Pokaz(&o, "", "RAPTEST", &baza), "domyslny.m5p");
  std::filesystem::remove(dir / "Raporty/RapDruki.def");
  EXPECT_EQ(TFmORXWydrukRap::Pokaz(&o, "", "RAPTEST", &baza), "");
  EXPECT_FALSE(o.SaDefinicje);
}

TEST_F(DefinicjeWydrukow, DialogOffersTheLayoutsAndAnswersTheChoice) {
  Plik("Raporty/RapDruki.def", "RAPTEST;pionowy;Układ pionowy;;P\r\nRAPTEST;poziomy;Układ poziomy;B;L\r\n");
  std::vector<AnsiString> pozycje;
  QImage obraz;
  // The hook records the combo items, grabs the dialog, selects the second layout and presses OK.
  // Its flag "B" and landscape orientation then replace the caller's portrait.
  TFmORXWydrukRap::OnPokazany = [&](TFmORXWydrukRap* d) {
    for (int i = 0; i < d->CbPlik->Items()->Count(); ++i) pozycje.push_back(d->CbPlik->Items()->Strings(i));
    EXPECT_EQ(d->GetCaption(), "Definicje raportu");
    obraz = d->Peer()->grab().toImage();
    d->CbPlik->SetItemIndex(1);
    bool obsluzony = false;
    d->StatBarButtonClick(d->StatBar, d->StatBar->FindButton("OK"), obsluzony);
    EXPECT_TRUE(obsluzony);
  };
  OpcjeWydrukuRap o;
  o.Pionowo = true;
  EXPECT_EQ(TFmORXWydrukRap::Pokaz(&o, "Definicje raportu", "RAPTEST", &baza), "poziomy.m5p");
  EXPECT_EQ(pozycje, (std::vector<AnsiString>{"Układ pionowy", "Układ poziomy"}));
  EXPECT_TRUE(o.ZnacznikB);
  EXPECT_TRUE(o.Poziomo);
  EXPECT_FALSE(o.Pionowo);
  EXPECT_FALSE(obraz.isNull());
  if (const char* k = std::getenv("KV_SCREENSHOT_DIR")) obraz.save(QString::fromUtf8(k) + "/definicje_raportu.png");

  // Cancel: nothing to print, the definitions were there.
  TFmORXWydrukRap::OnPokazany = [](TFmORXWydrukRap* d) {
    bool obsluzony = false;
    d->StatBarButtonClick(d->StatBar, d->StatBar->FindButton("Anuluj"), obsluzony);
  };
  OpcjeWydrukuRap o2;
  o2.Pionowo = true;
  EXPECT_EQ(TFmORXWydrukRap::Pokaz(&o2, "Definicje raportu", "RAPTEST", &baza), "");
  EXPECT_TRUE(o2.SaDefinicje);
  TFmORXWydrukRap::OnPokazany = nullptr;
}

}  // namespace
